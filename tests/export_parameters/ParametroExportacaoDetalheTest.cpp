// The export parameter record window over a cached query of its own on the reference database: the
// states its opening derives from the row, the rules its boxes and choices apply while it shows, the
// cost object under the unified chart of accounts, saving and discarding, the invoice note's field
// list, and its bindings against the list window's statement.
#include "export/parameters/U_ParametroExportacaoDetalhe.h"
#include "tests/common/RefDbWindows.h"

#include "export/parameters/ColunasParametroExportacao.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportsettings::TF_ParametroExportacaoDetalhe;
using ui::TCustomForm;

// The display columns the window shows beside the stored ones; most stay empty in these tests.
const char* const kExibidas[] = {"CODIGO_EQUIPE_VENDA",
                                 "DESCRICAO_EQUIPE_VENDA",
                                 "CODIGO_ESPECIE_TITULO",
                                 "DESCRICAO_ESPECIE_TITULO",
                                 "DESCRICAO_EMPENHO",
                                 "CONTA_PROVISAO",
                                 "DESC_CC_PROVISAO",
                                 "COD_HISTORICO_PROVISAO",
                                 "DESC_HISTORICO_PROVISAO",
                                 "DESCRICAO_INSTRUCAO_COBRANCA",
                                 "DESC_INSTRUCAO_VENC_ORIGINAL",
                                 "DESCRICAO_INSTRUCAO_DESCONTO",
                                 "DESCRICAO_CATEGORIA_PEDIDO",
                                 "NUMERO_TABELA",
                                 "DESCRICAO_TABELA_PRECO",
                                 "CODIGO_CONDICAO_PAGAMENTO",
                                 "DESCRICAO_CONDICAO_PAGAMENTO",
                                 "DESCRICAO_ESPECIE_COBRANCA",
                                 "DESC_OCORRENCIA_VENCIMENTO",
                                 "DESC_OCORRENCIA_VENC_ORIGINAL",
                                 "RAZAO_SOCIAL",
                                 "COD_ESP_PAGAR",
                                 "DESC_ESP_PAGAR",
                                 "DESC_BAIXA_REC_CONTRATO_CAMBIO",
                                 "CONTA_REC_ACRESCIMO",
                                 "DESCRICAO_REC_ACRESCIMO",
                                 "CONTA_REC_DESCONTO",
                                 "DESCRICAO_REC_DESCONTO",
                                 "DESC_BAIXA_PAG_CONTRATO_CAMBIO",
                                 "CONTA_PAG_ACRESCIMO",
                                 "DESCRICAO_PAG_ACRESCIMO",
                                 "CONTA_PAG_DESCONTO",
                                 "DESCRICAO_PAG_DESCONTO",
                                 "HISTORICO_DESC",
                                 "HISTORICO_ACC_DESC",
                                 "HISTORICO_ACE_DESC",
                                 "DESC_BAIXA_OP",
                                 "HISTORICO_DESC_OP_SALDO",
                                 "DESC_BAIXA_ADIANTAMENTO",
                                 "HISTORICO_DESC_OP_ADIANT",
                                 "DECR_AUTO_TEXTO_PROC_WEB_PRO",
                                 "DESC_AUTO_TEXTO",
                                 "DESC_API",
                                 "NOME_RECURSO"};

// The window edits a cached query, while the helpers can also ask the database directly. Comparing
// the two shows whether a change is merely on the row, has been stored, or was dropped.
class ParametroDetalhe : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    // The order is fixed by what each step needs: the rows first, then the query that reads them,
    // and last the window, which is bound to the query's data source.
    ParametroDetalhe() {
        // Makes company 1 the session's company before any statement that may depend on it.
        exec("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        // Leaves the row inserted below as the sole one, so the query stands on company 1 whenever
        // it is opened.
        exec("DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO");
        // The tests start from the plain chart of accounts; the cost object test switches it by
        // itself.
        exec("UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = 0");
        // Columns not named here start at their defaults or null. The note text ends in a blank,
        // which the note test relies on when it appends a field to it.
        exec("INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, TIPO_TOLERANCIA_EXPEDICAO, "
             "OSGT_ENVIO_EXPEDICAO, OSGT_ENVIO_EXPEDICAO_PACOTE, VALOR_COBERTURA_CONTAINER, "
             "UTILIZA_WORKFLOW_PROFORMA, "
             "UTILIZA_PROCESSO_WEB_PROFORMA, PERMITE_VINC_CONTRATO_INVOICE, MENSAGEM_NOTA_FISCAL) "
             "VALUES (1, 'P', 'S', 'V', 0, 0, 0, 0, 'Frete: ')");
        app.createForm(forms::F_PesquisaGlobal5);
        montaTabela();
        janela = ui::createForm<TF_ParametroExportacaoDetalhe>(app, fonte);
    }
    // The window goes first, while the data source and query it is bound to still exist. The
    // members themselves are destroyed after this body has run.
    ~ParametroDetalhe() override {
        ui::freeComponent(janela);
        tabela.Close();
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // The stored columns and the display columns, written back through statements built from the
    // table's own columns (the signature excepted).
    void montaTabela() {
        // P.* brings the stored columns, and the two joined names are real because tests read
        // them. The remaining display columns are added as NULL so that the bindings find a column
        // of that name.
        std::string select =
            "SELECT P.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, O.DESCRICAO DESCRICAO_OBJETO_CUSTO";
        for (const char* coluna : kExibidas)
            select += std::string(", NULL ") + coluna;
        tabela.setDatabaseName("Data_Base");
        // The outer joins keep a row whose company or cost object is missing, as when the cost
        // object is null. The order puts company 1 first, so a reopened query stands on its row.
        tabela.SQL().setText(select +
                             " FROM NOVRA_VEN.PARAMETRO_EXPORTACAO P, NOVRA_FIS.EMPRESA E, "
                             "NOVRA_GER.OBJETO_CUSTO O WHERE E.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA "
                             "AND O.CODIGO_OBJETO_CUSTO (+) = P.CODIGO_OBJETO_CUSTO "
                             "ORDER BY P.CODIGO_EMPRESA");
        std::string colunas, valores, sets;
        // The statement is run for its column list, so a column added to the table is written back
        // without a change here.
        for (const auto& coluna :
             connection->execute("SELECT * FROM NOVRA_VEN.PARAMETRO_EXPORTACAO").columns) {
            // Leaving the signature out of both statements means that saving does not touch it.
            if (coluna.name == "ASSINATURA_PROFORMA") continue;
            // Three lists grow side by side. Columns A and B give "A, B" for the insert, ":A, :B"
            // for its values and "A = :A, B = :B" for the update; the test for an empty list keeps
            // the first item free of a comma.
            colunas += (colunas.empty() ? "" : ", ") + coluna.name;
            valores += (valores.empty() ? ":" : ", :") + coluna.name;
            sets += (sets.empty() ? "" : ", ") + coluna.name + " = :" + coluna.name;
        }
        upd.InsertSQL().setText("INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (" + colunas + ") VALUES (" +
                                valores + ")");
        // The OLD_ parameter carries the company as it was before the edit, so the row is still
        // found if its company code was changed.
        upd.ModifySQL().setText("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET " + sets +
                                " WHERE CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA");
        upd.DeleteSQL().setText("DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = "
                                ":OLD_CODIGO_EMPRESA");
        // Posted changes wait in the query until they are applied, which is what lets the tests
        // tell a discarded edit from a saved one.
        tabela.setCachedUpdates(true);
        tabela.setUpdateObject(&upd);
        // A new row gets its starting values here. Without them the flags would be null instead of
        // 0, and the new row could not be expected to open in the same state as a stored row with
        // its flags off.
        tabela.AfterInsert = [](data::TDataSet& t) {
            for (const char* flag :
                 {"UTILIZA_PROFORMA", "UTILIZA_WORKFLOW_PROFORMA", "UTILIZA_PROCESSO_WEB_PROFORMA",
                  "NUMERACAO_AUTOMATICA_PROFORMA", "NUMERACAO_AUTOMATICA_INVOICE", "UTILIZA_INTEGRACAO_OSGT",
                  "INCLUI_VALOR_CONTAINER_XML", "ATIVA_CONTROLE_FINANCEIRO_OP", "VALOR_COBERTURA_CONTAINER"})
                t.FieldByName(flag).setAsInteger(0);
            // The same P, S and V as on the row inserted by the constructor.
            t.FieldByName("TIPO_TOLERANCIA_EXPEDICAO").setAsString("P");
            t.FieldByName("OSGT_ENVIO_EXPEDICAO").setAsString("S");
            t.FieldByName("OSGT_ENVIO_EXPEDICAO_PACOTE").setAsString("V");
        };
        // Opened last, once the statement, the write-back statements and the cached mode are in
        // place.
        tabela.Open();
    }

    void exec(const std::string& sql) { connection->execute(sql); }
    // Reads the database and not the query, so changes still in the cache do not show. Fields are
    // joined by a bar and nulls read ~, as in "P|0"; a company without a row gives an empty text.
    std::string valores(const std::string& colunas, int empresa = 1) {
        const db::Result r = connection->execute(
            "SELECT " + colunas +
            " FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = " + std::to_string(empresa));
        std::string texto;
        for (const auto& linha : r.rows)
            for (std::size_t i = 0; i < linha.size(); ++i)
                texto += (i ? "|" : "") + (linha[i].isNull() ? std::string("~") : linha[i].asText());
        return texto;
    }
    // The counterpart of valores: the value on the query's current row, whether or not it has been
    // saved.
    std::string campo(const char* nome) {
        const data::TField& f = tabela.FieldByName(nome);
        return f.IsNull() ? "~" : f.AsString();
    }
    // Enabled (+) or not (-), with "ro" for a read-only edit.
    static std::string estado(const ui::TControl& c) {
        std::string texto = c.name() + (c.enabled() ? "+" : "-");
        // Controls without a read-only property are asked no further. An edit can be enabled and
        // read-only at once, which reads "+ro".
        if (c.hasReadOnly() && c.isReadOnly()) texto += "ro";
        return texto;
    }
    static std::string estados(std::initializer_list<const ui::TControl*> controles) {
        std::string texto;
        for (const ui::TControl* c : controles)
            texto += (texto.empty() ? "" : " ") + estado(*c);
        return texto;
    }
    // Opens the window on company 1's row (or a new row) and runs `passo` while it shows, which closes
    // it; `resposta` answers the save question when one is expected.
    void abre(const std::function<void(TCustomForm&)>& passo, std::optional<int> resposta = std::nullopt,
              bool novo = false) {
        // The steps are scripted in the order they happen: the window shows, then the question
        // comes as it closes. Both must be waiting beforehand, because the call that opens the
        // window returns after it has closed.
        script.window("TF_ParametroExportacaoDetalhe", passo);
        // Without an answer no question is scripted, so calling abre that way also states that
        // closing must not ask.
        if (resposta)
            script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", *resposta);
        if (novo)
            janela->NovoRegistro(tabela);
        else
            janela->AlteraRegistro(tabela);
        // Fails the test if the window or the question never came, which the checks inside the
        // step could not notice.
        script.verifyDone();
    }
    // Clicks a control as a person does: its tab sheets are brought to the front first.
    static void clica(TF_ParametroExportacaoDetalhe& j, ui::TControl& controle) {
        // Sheets are inserted at the front while climbing from the control to the window, so the
        // outermost comes first.
        std::vector<ui::TTabSheet*> folhas;
        for (ui::TWinControl* p = controle.parent(); p != nullptr; p = p->parent())
            if (auto* folha = dynamic_cast<ui::TTabSheet*>(p)) folhas.insert(folhas.begin(), folha);
        // From the outside in, so that an inner page control is already visible when its own sheet
        // is chosen.
        for (ui::TTabSheet* folha : folhas)
            folha->pageControl()->selectTab(*folha);
        j.clickControl(controle);
    }
    // Makes rows changed directly in the database visible to the query. The cursor goes back to
    // the first row, so a test on another company has to locate it again.
    void reabre() {
        tabela.Close();
        tabela.Open();
    }

    // The data source is built from the query and therefore declared after it.
    data::TQuery tabela{"MainTable"};
    data::TUpdateSQL upd{"UPD_MainTable"};
    data::TDataSource fonte{tabela};
    // Owned by the fixture: created in its constructor and freed in its destructor, and reused by
    // every opening in between, so control states carry over from one opening to the next.
    TF_ParametroExportacaoDetalhe* janela = nullptr;
};

// The first half checks fixed texts of the window. The second binds another window to the list
// window's statement, because the fixture's own query supplies the display columns itself and
// could hide one the real statement lacks.
TEST_F(ParametroDetalhe, TheWindowHasItsThirteenTabsAndEveryDataControlFindsItsColumnInTheListStatement) {
    EXPECT_EQ(janela->caption(), "Detalhes Parâmetro do Módulo Exportação");
    // The captions are joined into one text, so a missing, added or moved tab fails the same
    // comparison.
    std::string abas;
    for (std::size_t i = 0; i < janela->PageControl1->pageCount(); ++i)
        abas += janela->PageControl1->page(i)->caption() + ";";
    EXPECT_EQ(abas, "Geral;Financeiro;Faturamento;Remessa Armazenagem;Máscaras;Fechamento da Expedição;"
                    "Container;Proforma;Comissão;Invoice;Contrato Câmbio;Integração;Ordem Pagamento;");
    EXPECT_EQ(janela->DBCheckBox10->caption(), "Ativar \"Venda para Fins de Exportação\" na Ordem de Venda");
    EXPECT_EQ(janela->DBEdit7->dataField(), "SEQUENCIAL_CATEGORIA_PEDIDO");

    // The list window's own statement opens under every binding of the window.
    data::TQuery lista("ListaParametros");
    lista.setDatabaseName("Data_Base");
    for (const std::string& linha : exportsettings::SelectParametros())
        lista.SQL().Add(linha);
    // The second window is bound while the query is still closed, so that its controls have to
    // find their columns during the opening checked below.
    data::TDataSource fonteLista(lista);
    auto* sobreLista = ui::createForm<TF_ParametroExportacaoDetalhe>(app, fonteLista);
    EXPECT_NO_THROW(lista.Open());
    // Freed here because the query and data source it is bound to are locals that end with the
    // test.
    ui::freeComponent(sobreLista);
}

// Each case puts the row into a known state, opens the window and writes the state of the governed
// controls into one text. Four letters after the bar stand for the grid columns: + if they can be
// edited, - if not.
TEST_F(ParametroDetalhe, TheOpeningDerivesEveryEnablingStateFromTheRow) {
    struct Case {
        const char* name;
        std::string sets; // assignments to company 1's row; empty: a new row
        std::string esperado;
    };
    // Not quite everything is off here. With tolerance type P, DBEdit18 is the enabled edit of its
    // pair, and the balance species edit is enabled but read-only, as it is in every case of the
    // table.
    const std::string todosDesligados =
        "DBEdit17- DBEdit18+ GroupBox7- GroupBox3- chkUtilizaWorkflowProforma- ckbUtilizaProcessoAceiteWeb- "
        "edtURLCriptograficaProforma+ro btnAutoTexto- rgDescricaoProduto- cxGrid2- gbThomson- "
        "lblValorCoberturaContainer- dbeValorCoberturaContainer- lbldbeTipoBaixaInvoiceSaldo- "
        "dbeTipoBaixaInvoiceSaldo- btnTipoBaixaInvoiceSaldo- txtdbeHistoricoInvoiceAdiantamento- "
        "dbeEspecieInvoiceSaldo+ro btnEspecieInvoiceSaldo- lbldbeEspecieInvoiceAdiantamento+ | M- F- R- X-";
    // The last case separates rules that the third one switches together. Automatic numbering
    // enables GroupBox7 even with the proforma flag off, while the rest of the proforma controls
    // stay locked. A null tolerance type picks the same edit as E: DBEdit17 enabled, DBEdit18
    // disabled.
    const std::vector<Case> cases = {
        {"NewRowHasEverythingGovernedOff", "", todosDesligados},
        {"StoredRowWithTheFlagsOff", "UTILIZA_PROFORMA = 0", todosDesligados},
        {"EveryGoverningFlagOn",
         "UTILIZA_PROFORMA = 1, NUMERACAO_AUTOMATICA_PROFORMA = 1, NUMERACAO_AUTOMATICA_INVOICE = 1, "
         "UTILIZA_INTEGRACAO_OSGT = 1, INCLUI_VALOR_CONTAINER_XML = 1, ATIVA_CONTROLE_FINANCEIRO_OP = 1, "
         "TIPO_TOLERANCIA_EXPEDICAO = 'E'",
         "DBEdit17+ DBEdit18- GroupBox7+ GroupBox3+ chkUtilizaWorkflowProforma+ ckbUtilizaProcessoAceiteWeb+ "
         "edtURLCriptograficaProforma+ btnAutoTexto+ rgDescricaoProduto+ cxGrid2+ gbThomson+ "
         "lblValorCoberturaContainer+ dbeValorCoberturaContainer+ lbldbeTipoBaixaInvoiceSaldo+ "
         "dbeTipoBaixaInvoiceSaldo+ btnTipoBaixaInvoiceSaldo+ txtdbeHistoricoInvoiceAdiantamento+ "
         "dbeEspecieInvoiceSaldo+ro btnEspecieInvoiceSaldo- lbldbeEspecieInvoiceAdiantamento+ | M+ F+ R+ X+"},
        {"NumberingWithoutProformaAndANullToleranceType",
         "NUMERACAO_AUTOMATICA_PROFORMA = 1, TIPO_TOLERANCIA_EXPEDICAO = NULL",
         "DBEdit17+ DBEdit18- GroupBox7+ GroupBox3- chkUtilizaWorkflowProforma- ckbUtilizaProcessoAceiteWeb- "
         "edtURLCriptograficaProforma+ro btnAutoTexto- rgDescricaoProduto- cxGrid2- gbThomson- "
         "lblValorCoberturaContainer- dbeValorCoberturaContainer- lbldbeTipoBaixaInvoiceSaldo- "
         "dbeTipoBaixaInvoiceSaldo- btnTipoBaixaInvoiceSaldo- txtdbeHistoricoInvoiceAdiantamento- "
         "dbeEspecieInvoiceSaldo+ro btnEspecieInvoiceSaldo- lbldbeEspecieInvoiceAdiantamento+ | M- F- R- X-"},
    };
    // Each opening starts from the states the previous one left: nothing of them may survive.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row takes its values from the query's AfterInsert, so there is nothing to prepare
        // for it.
        if (!c.sets.empty()) {
            // The governing flags go back to off first, so a case has to name just the ones it
            // wants on and inherits none from the case before.
            exec(
                "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 0, "
                "NUMERACAO_AUTOMATICA_PROFORMA = 0, "
                "NUMERACAO_AUTOMATICA_INVOICE = 0, UTILIZA_INTEGRACAO_OSGT = 0, INCLUI_VALOR_CONTAINER_XML = "
                "0, "
                "ATIVA_CONTROLE_FINANCEIRO_OP = 0, TIPO_TOLERANCIA_EXPEDICAO = 'P' WHERE CODIGO_EMPRESA = 1");
            exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET " + c.sets + " WHERE CODIGO_EMPRESA = 1");
            reabre();
        }
        // Starts from a different tab, so finding the general one active afterwards proves that
        // the opening chose it.
        janela->PageControl1->setActivePage(janela->tbOrdemPagamento);
        abre(
            [&](TCustomForm&) {
                const auto& j = *janela;
                std::string texto = estados({j.DBEdit17,
                                             j.DBEdit18,
                                             j.GroupBox7,
                                             j.GroupBox3,
                                             j.chkUtilizaWorkflowProforma,
                                             j.ckbUtilizaProcessoAceiteWeb,
                                             j.edtURLCriptograficaProforma,
                                             j.btnAutoTexto,
                                             j.rgDescricaoProduto,
                                             j.cxGrid2,
                                             j.gbThomson,
                                             j.lblValorCoberturaContainer,
                                             j.dbeValorCoberturaContainer,
                                             j.find<ui::TLabel>("lbldbeTipoBaixaInvoiceSaldo"),
                                             j.dbeTipoBaixaInvoiceSaldo,
                                             j.btnTipoBaixaInvoiceSaldo,
                                             j.find<ui::TDBText>("txtdbeHistoricoInvoiceAdiantamento"),
                                             j.dbeEspecieInvoiceSaldo,
                                             j.btnEspecieInvoiceSaldo,
                                             j.find<ui::TLabel>("lbldbeEspecieInvoiceAdiantamento")});
                texto += " |";
                // Each grid column is paired with the letter that stands for it in the expected
                // text.
                for (auto [letra, coluna] : {std::pair{"M", j.cxGrid2DBTableView1ColumnManutencao},
                                             {"F", j.cxGrid2DBTableView1ColumnFechar},
                                             {"R", j.cxGrid2DBTableView1ColumnReabrir},
                                             {"X", j.cxGrid2DBTableView1RETIFICAR}})
                    texto += std::string(" ") + letra + (coluna->optionsEditing() ? "+" : "-");
                EXPECT_EQ(texto, c.esperado);
                EXPECT_EQ(j.PageControl1->activePage(), j.tabGeral);
                // The colour has to follow the enabled state, so it is derived from the control
                // and needs no column in the table.
                EXPECT_EQ(j.dbeValorCoberturaContainer->color(),
                          j.dbeValorCoberturaContainer->enabled() ? ui::clWindow : ui::clBtnFace);
                // The constructor switched the unified chart off, and this is the label that goes
                // with the plain one.
                EXPECT_EQ(j.Label5->caption(), "Empenho");
                // A stored row closes without a question, so deriving the states has not changed
                // it. A new row counts as changed even with nothing typed, asks, and is answered
                // No.
                janela->clickControl(*janela->B_Sair);
            },
            c.sets.empty() ? std::optional<int>(ui::mrNo) : std::nullopt, c.sets.empty());
    }
    EXPECT_EQ(errors, "");
}

// Each case acts on the open window, saves, and then checks the stored columns and the controls.
// Rules that clear other fields are seen in the database, and rules that lock controls on the
// window, which still exists after closing.
TEST_F(ParametroDetalhe, TheBoxesAndChoicesApplyTheirRulesAtOnceWhileTheWindowShows) {
    // Most flags start on because most cases untick them, and clearing a flag that was already 0
    // would prove nothing. The numbering flags start off, since their case ticks them.
    exec(
        "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1, UTILIZA_WORKFLOW_PROFORMA = 1, "
        "UTILIZA_PROCESSO_WEB_PROFORMA = 1, INCLUI_VALOR_CONTAINER_XML = 1, VALOR_COBERTURA_CONTAINER = 500, "
        "ATIVA_CONTROLE_FINANCEIRO_OP = 1, UTILIZA_INTEGRACAO_OSGT = 1, INTEGRACAO_API_OSGT = 1, "
        "OSGT_PERMITE_EDITAR_INVOICE = 1, OSGT_PERMITE_EDITAR_CONTAINER = 1, OSGT_PERMITE_EDITAR_CONTRATO = "
        "1, "
        "NUMERACAO_AUTOMATICA_INVOICE = 0, NUMERACAO_AUTOMATICA_PROFORMA = 0 WHERE CODIGO_EMPRESA = 1");
    reabre();
    struct Case {
        const char* name;
        // Runs while the window shows; the save button is clicked right after it.
        std::function<void(TF_ParametroExportacaoDetalhe&)> acao;
        // Names parted by single blanks, each read from the database after saving.
        const char* campos; // columns read afterwards
        std::string valores;
        // Called once the window has closed. It may still operate controls to see the opposite
        // choice, because the row is restored afterwards.
        std::function<std::string(TF_ParametroExportacaoDetalhe&)> controles;
        std::string esperado;
    };
    // The rules are not symmetrical. Unticking the proforma box takes its two flags from 1 to 0,
    // and ticking it again unlocks the controls but leaves the flags off, giving "1 0 0".
    // Unticking the integration clears the three edit flags yet keeps the API at 1.
    const std::vector<Case> cases = {
        {"UntickingProformaClearsItsTwoFlagsAndLocksTheGroup",
         [](auto& j) { clica(j, *j.ckbUtilizaProforma); },
         "UTILIZA_PROFORMA UTILIZA_WORKFLOW_PROFORMA UTILIZA_PROCESSO_WEB_PROFORMA", "0 0 0",
         [](auto& j) {
             return estados({j.chkUtilizaWorkflowProforma, j.dbeEmail, j.btnAutoTexto}) +
                    (j.cxGrid2DBTableView1RETIFICAR->optionsEditing() ? " X+" : " X-");
         },
         "chkUtilizaWorkflowProforma- dbeEmail+ro btnAutoTexto- X-"},
        {"TickingProformaAgainUnlocksButKeepsTheFlagsOff",
         [](auto& j) {
             clica(j, *j.ckbUtilizaProforma);
             clica(j, *j.ckbUtilizaProforma);
         },
         "UTILIZA_PROFORMA UTILIZA_WORKFLOW_PROFORMA UTILIZA_PROCESSO_WEB_PROFORMA", "1 0 0",
         [](auto& j) {
             return estados({j.chkUtilizaWorkflowProforma, j.dbeEmail, j.btnAutoTexto}) +
                    (j.cxGrid2DBTableView1RETIFICAR->optionsEditing() ? " X+" : " X-");
         },
         "chkUtilizaWorkflowProforma+ dbeEmail+ btnAutoTexto+ X+"},
        {"UntickingTheInsuranceZeroesItsValue", [](auto& j) { clica(j, *j.cbIncluiValorCoberturaContainer); },
         "INCLUI_VALOR_CONTAINER_XML VALOR_COBERTURA_CONTAINER", "0 0",
         [](auto& j) {
             return estados({j.lblValorCoberturaContainer, j.dbeValorCoberturaContainer});
         },
         "lblValorCoberturaContainer- dbeValorCoberturaContainer-"},
        {"UntickingThePaymentOrderControlLeavesTheSpeciesAsDesigned",
         [](auto& j) { clica(j, *j.cbAtivaContorleOrdemPagamento); }, "ATIVA_CONTROLE_FINANCEIRO_OP", "0",
         [](auto& j) {
             // The balance species edit stays enabled and read-only while its neighbours are
             // disabled, so the rule leaves that edit alone.
             return estados({j.edTipoBaixaAdiantamento, j.btnHistoricoInvoiceAdiantamento,
                             j.dbeEspecieInvoiceSaldo, j.bntEspecieInvoiceAdiantamento});
         },
         "edTipoBaixaAdiantamento- btnHistoricoInvoiceAdiantamento- dbeEspecieInvoiceSaldo+ro "
         "bntEspecieInvoiceAdiantamento-"},
        {"UntickingOsgtClearsTheEditFlagsButNotTheApi", [](auto& j) { clica(j, *j.cxUtilizaIntegracaoOSGT); },
         "UTILIZA_INTEGRACAO_OSGT OSGT_PERMITE_EDITAR_INVOICE OSGT_PERMITE_EDITAR_CONTAINER "
         "OSGT_PERMITE_EDITAR_CONTRATO INTEGRACAO_API_OSGT",
         "0 0 0 0 1", [](auto& j) { return estados({j.gbThomson}); }, "gbThomson-"},
        {"AsynchronousGivesAOnePackageAndSynchronousSeveral",
         [](auto& j) {
             // The click brings the tab that holds the group to the front, so that one of its
             // items can be chosen next.
             clica(j, *j.cxDBRadioGroupThomsonExpedicaoProcesso);
             j.cxDBRadioGroupThomsonExpedicaoProcesso->clickItem(1);
             // Checked before saving, to show that the package changes at once with the choice:
             // item 1 stores A and turns the package into U.
             EXPECT_EQ(j.MainTable->FieldByName("OSGT_ENVIO_EXPEDICAO_PACOTE").AsString(), "U");
         },
         "OSGT_ENVIO_EXPEDICAO OSGT_ENVIO_EXPEDICAO_PACOTE", "A U",
         [](auto& j) {
             // The way back, tried after A and U were saved: item 0 gives S and V again, and the
             // package group is still disabled.
             j.cxDBRadioGroupThomsonExpedicaoProcesso->clickItem(0);
             return j.MainTable->FieldByName("OSGT_ENVIO_EXPEDICAO").AsString() +
                    j.MainTable->FieldByName("OSGT_ENVIO_EXPEDICAO_PACOTE").AsString() + " " +
                    estado(*j.cxDBRadioGroupThomsonExpedicaoPacote);
         },
         "SV cxDBRadioGroupThomsonExpedicaoPacote-"},
        {"TheToleranceTypeChoosesItsEdit",
         [](auto& j) {
             // Item 0 stores E, which the saved column confirms.
             clica(j, *j.cxDBRadioGroup2);
             j.cxDBRadioGroup2->clickItem(0);
         },
         "TIPO_TOLERANCIA_EXPEDICAO", "E",
         [](auto& j) {
             // The states under E are noted before item 1 is chosen, so that one text shows the
             // pair changing over.
             std::string texto = estados({j.DBEdit17, j.DBEdit18});
             j.cxDBRadioGroup2->clickItem(1);
             return texto + " " + estados({j.DBEdit17, j.DBEdit18});
         },
         "DBEdit17+ DBEdit18- DBEdit17- DBEdit18+"},
        {"TheNumberingBoxesGovernTheirGroups",
         [](auto& j) {
             clica(j, *j.dbcAutoInvoice);
             clica(j, *j.dbcAutoProforma);
             clica(j, *j.ckbUtilizaProcessoAceiteWeb); // the web box leaves the numbering group alone
         },
         "NUMERACAO_AUTOMATICA_INVOICE NUMERACAO_AUTOMATICA_PROFORMA", "1 1",
         [](auto& j) {
             return estados({j.GroupBox3, j.GroupBox7});
         },
         "GroupBox3+ GroupBox7+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre([&](TCustomForm& f) {
            // No answer is passed to abre here, so saving has to close the window without asking.
            c.acao(*janela);
            f.clickControl(*janela->B_Grava);
        });
        std::string lidos, nome;
        // Splits the names at blanks. The loop has no end condition because the closing zero still
        // has work to do: it completes the last name, which is read before the break. "A B" is
        // read as A at the blank and B at the end.
        for (const char* p = c.campos;; ++p) {
            if (*p != ' ' && *p != '\0') {
                nome += *p;
                continue;
            }
            // Each column is asked for by itself, which gives values parted by blanks and not by
            // the bar valores puts between columns.
            lidos += (lidos.empty() ? "" : " ") + valores(nome);
            nome.clear();
            if (*p == '\0') break;
        }
        EXPECT_EQ(lidos, c.valores);
        EXPECT_EQ(c.controles(*janela), c.esperado);
        // Back to the starting row for the next case.
        exec(
            "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1, UTILIZA_WORKFLOW_PROFORMA = 1, "
            "UTILIZA_PROCESSO_WEB_PROFORMA = 1, INCLUI_VALOR_CONTAINER_XML = 1, VALOR_COBERTURA_CONTAINER = "
            "500, "
            "ATIVA_CONTROLE_FINANCEIRO_OP = 1, UTILIZA_INTEGRACAO_OSGT = 1, OSGT_PERMITE_EDITAR_INVOICE = 1, "
            "OSGT_PERMITE_EDITAR_CONTAINER = 1, OSGT_PERMITE_EDITAR_CONTRATO = 1, OSGT_ENVIO_EXPEDICAO = "
            "'S', "
            "OSGT_ENVIO_EXPEDICAO_PACOTE = 'V', TIPO_TOLERANCIA_EXPEDICAO = 'P', "
            "NUMERACAO_AUTOMATICA_INVOICE = 0, NUMERACAO_AUTOMATICA_PROFORMA = 0 WHERE CODIGO_EMPRESA = 1");
        // Also drops whatever the control checks left on the open row, such as the second choice
        // in a radio group.
        reabre();
    }
    EXPECT_EQ(errors, "");
}

// Accounts with no, one or two linked cost objects are tried as the expense item. The row starts
// with cost object 73, which no account is linked to, so its staying, being replaced or being
// cleared can be told apart.
TEST_F(ParametroDetalhe, UnderTheUnifiedChartTheExpenseItemsAccountDecidesTheCostObject) {
    exec(
        "INSERT INTO NOVRA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (71, 'Abate', 1)");
    exec("INSERT INTO NOVRA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (72, 'Desossa', "
         "1)");
    exec("INSERT INTO NOVRA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (73, 'Frio', 1)");
    // Each text is the value list of one insert: key, company, account number, description and
    // whether the account has a cost centre.
    const char* contas[] = {
        "9001, 1, '4101', 'Fretes', 1",  // one linked cost object
        "9002, 1, '4102', 'Seguros', 1", // two linked cost objects
        "9003, 1, '4103', 'Taxas', 0",   // no cost centre
        "9004, 2, '4104', 'Filial', 1",  // an account of the branch only
    };
    for (const char* conta : contas)
        exec(
            std::string("INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
                        "DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (") +
            conta + ")");
    // Account 4104 gets a link as well. When company 1 is refused it, the reason is therefore the
    // account's company and not a missing link.
    for (const char* par : {"9001, 71", "9002, 71", "9002, 72", "9004, 72"})
        exec(std::string("INSERT INTO NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, "
                         "CODIGO_OBJETO_CUSTO) VALUES (") +
             par + ")");
    struct Case {
        const char* name;
        int plano;
        // Goes into the SQL as a number, and is matched against the account numbers given above.
        const char* empenho;
        std::string custo;  // CODIGO_OBJETO_CUSTO and its description on the row while the window shows
        std::string estado; // the cost-object edit and its button
        bool alterado;      // the row counts as changed: closing asks
    };
    // 4101 has one link, so 71 replaces 73 and is locked. 4102 has two, so 73 stays and can be
    // changed. 4103 and 4104 clear the field and lock it. Under the plain chart, 4103 has no such
    // effect. Closing asks exactly where the opening changed the row.
    const std::vector<Case> cases = {
        {"OneLinkedCostObjectIsFilledAndLocked", 1, "4101", "71|Abate", "DBEdit4+ro b_objeto_custo-", true},
        {"SeveralLinkedCostObjectsLeaveItFree", 1, "4102", "73|Frio", "DBEdit4+ b_objeto_custo+", false},
        {"NoCostCentreClearsAndLocksIt", 1, "4103", "~|~", "DBEdit4+ro b_objeto_custo-", true},
        {"NoAccountOfTheCompanyClearsAndLocksIt", 1, "4104", "~|~", "DBEdit4+ro b_objeto_custo-", true},
        {"ThePlainChartLeavesItAlone", 0, "4103", "73|Frio", "DBEdit4+ b_objeto_custo+", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the opening, since the window's own plano_contas_unificado is expected to
        // show this value once it is open.
        exec("UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.plano));
        // The cost object goes back to 73 in each round, the value the later check expects to find
        // untouched.
        exec(std::string(
                 "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET CODIGO_OBJETO_CUSTO = 73, CODIGO_EMPENHO = ") +
             c.empenho + " WHERE CODIGO_EMPRESA = 1");
        reabre();
        abre(
            [&](TCustomForm& f) {
                // Read from the row being edited: the opening has already applied the rule,
                // although nothing is stored yet.
                EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO") + "|" + campo("DESCRICAO_OBJETO_CUSTO"), c.custo);
                EXPECT_EQ(estados({janela->DBEdit4, janela->b_objeto_custo}), c.estado);
                EXPECT_EQ(janela->Label5->caption(), c.plano == 1 ? "Conta Contábil" : "Empenho");
                EXPECT_EQ(janela->plano_contas_unificado, c.plano);
                f.clickControl(*janela->B_Sair);
            },
            c.alterado ? std::optional<int>(ui::mrNo) : std::nullopt);
        EXPECT_EQ(valores("CODIGO_OBJETO_CUSTO"), "73"); // discarded
    }
    // The branch's own row finds the head office's account too.
    exec("UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = 1");
    // Company 2 has a row but no cost object, and account 4101 belongs to company 1.
    exec("INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, CODIGO_EMPENHO) VALUES (2, 4101)");
    reabre();
    // Reopening put the query on company 1, and the window edits whichever row is current.
    tabela.Locate("CODIGO_EMPRESA", 2);
    abre(
        [&](TCustomForm& f) {
            EXPECT_EQ(campo("CODIGO_OBJETO_CUSTO"), "71");
            // Saved this time, so the derived 71 has to reach the database and not just the row on
            // screen.
            f.clickControl(*janela->B_Grava);
        },
        std::nullopt);
    EXPECT_EQ(valores("CODIGO_OBJETO_CUSTO", 2), "71");
    // The letter picks what is returned for account 4102: C gives its key 9002 and D its
    // description. The null for company 2 shows that this call looks in the given company alone,
    // and an unknown letter gives null too.
    EXPECT_EQ(janela->RetornaCC("C", 1, 4102).asString(), "9002");
    EXPECT_EQ(janela->RetornaCC("D", 1, 4102).asString(), "Seguros");
    EXPECT_TRUE(janela->RetornaCC("D", 2, 4102).isNull());
    EXPECT_TRUE(janela->RetornaCC("X", 1, 4102).isNull());
    EXPECT_EQ(errors, "");
}

// The same edits are made twice, by typing, ticking and choosing, and end once in a refusal and
// once in saving. Both the database and the query are checked, since a discarded change could
// linger in either.
TEST_F(ParametroDetalhe, SavingWritesTheRowAndDiscardingGivesItBack) {
    // Taken before the window is used, so the discard case is compared with what was really
    // stored.
    const std::string antes =
        valores("MASCARA_NUMERO_INVOICE, TIPO_TRANSFERENCIA, PERMITE_VINC_CONTRATO_INVOICE");
    struct Case {
        const char* name;
        bool grava;         // "&Grava"; else "&Sair" answered No
        std::string depois; // the stored columns afterwards
    };
    // Discarding comes first: once the second case has saved its values, the earlier state would
    // no longer be the right comparison.
    const std::vector<Case> cases = {
        {"NoDiscardsEveryChange", false, antes},
        {"GravaStoresTheTypedTheTickedAndTheChosen", true, "999.999|F|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre(
            [&](TCustomForm& f) {
                clica(*janela, *janela->DBEdit14);
                // The mask already on the row has to be replaced and not added to.
                janela->DBEdit14->selectAll();
                f.typeText("999.999");
                clica(*janela, *janela->ckbPermVincContrato);
                clica(*janela, *janela->gbTipoTransferencia);
                // Item 0 is the choice that stores F, the middle value of the saved text.
                janela->gbTipoTransferencia->clickItem(0);
                // The cast gives both branches of the condition the common base type that
                // clickControl takes.
                f.clickControl(c.grava ? static_cast<ui::TControl&>(*janela->B_Grava) : *janela->B_Sair);
            },
            c.grava ? std::nullopt : std::optional<int>(ui::mrNo));
        EXPECT_EQ(valores("MASCARA_NUMERO_INVOICE, TIPO_TRANSFERENCIA, PERMITE_VINC_CONTRATO_INVOICE"),
                  c.depois);
        // The query has to agree with the database: the new mask is there after saving and gone
        // after the refusal.
        EXPECT_EQ(campo("MASCARA_NUMERO_INVOICE") == "999.999", c.grava);
        // Either way of closing has to empty the cache and leave the edit state, or a later save
        // could write leftovers.
        EXPECT_FALSE(tabela.UpdatesPending());
        EXPECT_EQ(tabela.State(), data::dsBrowse);
    }

    // A new row: its company typed, saved by "&Grava".
    abre(
        [&](TCustomForm& f) {
            // The new row has to open with the focus in the company edit, because the typing below
            // goes there without a click.
            EXPECT_EQ(f.focusedControl(), janela->DBEdit1);
            f.typeText("2");
            f.clickControl(*janela->B_Grava);
            // Checked right after the click and still inside the step, so the saving is known to
            // be complete by the time the button returns.
            EXPECT_EQ(errors, "");
            EXPECT_EQ(tabela.State(), data::dsBrowse);
            EXPECT_FALSE(tabela.UpdatesPending());
        },
        std::nullopt, true);
    // Nobody typed these two values. They come from the defaults of the new row, which shows that
    // those are stored too.
    EXPECT_EQ(valores("TIPO_TOLERANCIA_EXPEDICAO, UTILIZA_PROFORMA", 2), "P|0");
    EXPECT_EQ(errors, "");
}

// The field list is opened from the note by key and by button. The memo's text is checked in the
// window and then in the database after saving.
TEST_F(ParametroDetalhe, TheInvoiceNoteOffersItsSubstitutionFieldsAtTheCursor) {
    struct Case {
        const char* name;
        bool porF3;
        bool escolhe;
        std::string nota;
    };
    // The cases build on one another because each one saves. The second finds "Frete: <taxa>" and
    // adds another field, and the third has to leave that text as it is.
    const std::vector<Case> cases = {
        {"F3ChoosesTaxa", true, true, "Frete: <taxa>"},
        {"TheButtonChoosesTaxaAgain", false, true, "Frete: <taxa><taxa>"},
        {"CancelInsertsNothing", true, false, "Frete: <taxa><taxa>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre([&](TCustomForm& f) {
            clica(*janela, *janela->DBMemo1);
            // Puts the cursor behind the last character, position 7 for "Frete: ", so the chosen
            // field lands at the end.
            janela->DBMemo1->setSelStart(static_cast<int>(janela->DBMemo1->text().size()));
            // Scripted from within the outer window's step, because the list opens on top of the
            // record window and is answered before the key or click returns.
            script.window("TF_PesquisaGlobal5", [&](TCustomForm& pesquisa) {
                EXPECT_EQ(forms::F_PesquisaGlobal5->ComboBox1->text(), "Significado");
                EXPECT_EQ(forms::F_PesquisaGlobal5->ComboBox2->text(), "Iniciado");
                // The list comes up already filled, before anything has been searched for.
                EXPECT_EQ(forms::F_PesquisaGlobal5->Query.RecordCount(), 8);
                if (!c.escolhe) {
                    pesquisa.sendKey(ui::VK_ESCAPE);
                    return;
                }
                // This row holds the field whose choice inserts <taxa>; Return then accepts it.
                forms::F_PesquisaGlobal5->DBGrid1->clickCell(7, 0);
                pesquisa.sendKey(ui::VK_RETURN);
            });
            if (c.porF3)
                f.sendKey(ui::VK_F3);
            else
                f.clickControl(*janela->b_VariaveisOBS);
            // The button must hand the focus back to the note, so that typing can go on where the
            // field was inserted.
            EXPECT_EQ(f.focusedControl(), janela->DBMemo1);
            EXPECT_EQ(janela->DBMemo1->text(), c.nota);
            // Saved even after a cancelled search, to show that the stored text stays the same.
            f.clickControl(*janela->B_Grava);
            EXPECT_EQ(errors, "");
        });
        // Read after the window has closed, so it confirms that the inserted field was stored and
        // not merely shown.
        EXPECT_EQ(valores("MENSAGEM_NOTA_FISCAL"), c.nota);
    }
    EXPECT_EQ(errors, "");
}

} // namespace
