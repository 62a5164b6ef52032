// The export parameter record window: its opening, the enabling rules driven by the row's flags, the
// unified chart of accounts' cost-object rule and the field list of the invoice note.
#include "export/parameters/U_ParametroExportacaoDetalhe.h"

#include "export/parameters/U_ParametroExportacao.h"

#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Controles.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/Error.h"

namespace exportsettings {

namespace {

// Builds the record window's queries and events and keeps its controls in step with the row's
// flags. FormShow sets the starting state for the row being opened, and later clicks run the same
// enabling rules again one by one. The rules write to the row through atribui, which passes over
// equal values. Under the unified chart, verifica_conta_contabil loads the account into
// Q_ContaContabil, and the list's save checks come back to it through the functions that
// CriaParametroExportacaoDetalhe hands over. Those checks see plano_contas_unificado as the last
// FormShow read it.
constexpr std::intptr_t kTagEspecie = 99;

// The substitution fields the host replaces in the invoice note, as rows of the field search.
constexpr const char* kCamposSubstituicao =
    "SELECT '<incoterms>' \"Campo\", 'Claúsula' \"Significado\" FROM DUAL\n"
    "UNION ALL SELECT '<reserva>', 'Reserva' FROM DUAL\n"
    "UNION ALL SELECT '<referencia>', 'Contrato' FROM DUAL\n"
    "UNION ALL SELECT '<nome navio>', 'Navio' FROM DUAL\n"
    "UNION ALL SELECT '<numero container>', 'Container' FROM DUAL\n"
    "UNION ALL SELECT '<numero lacre agencia>', 'Lacre' FROM DUAL\n"
    "UNION ALL SELECT '<numero invoice>', 'Invoice' FROM DUAL\n"
    "UNION ALL SELECT '<taxa>', 'Indice' FROM DUAL";

// The account numbered :codigo_empenho of the company or of a company that has it as a branch, its
// cost-centre flag, how many cost objects are linked to it, the one linked cost object (when there is
// exactly one) and that cost object's description.
constexpr const char* kContaContabil =
    "SELECT /*PRG# 7307*/ X.CODIGO_EMPENHO, X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO,\n"
    "       X.CODIGO_OBJETO_CUSTO, X.CODIGO_CONTA_CONTABIL, X.CONTA, O.DESCRICAO\n"
    "  FROM (SELECT CC.CONTA CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
    "               (SELECT COUNT(*) FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
    "               (SELECT DECODE(COUNT(*), 1, MAX(CO.CODIGO_OBJETO_CUSTO), NULL)\n"
    "                  FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,\n"
    "               CC.CODIGO_CONTA_CONTABIL, CC.CONTA\n"
    "          FROM NOVRA_FIS.CONTA_CONTABIL CC\n"
    "         WHERE CC.CONTA = :codigo_empenho\n"
    "           AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "                OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NOVRA_FIS.FILIAL F\n"
    "                                          WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X,\n"
    "       NOVRA_GER.OBJETO_CUSTO O\n"
    " WHERE O.CODIGO_OBJETO_CUSTO (+) = X.CODIGO_OBJETO_CUSTO";

std::unique_ptr<data::TQuery> consulta(const char* nome, const std::string& texto) {
    auto q = std::make_unique<data::TQuery>(nome);
    q->setDatabaseName("Data_Base");
    q->SQL().setText(texto);
    return q;
}

// An account number is text in the chart: a whole number is bound without decimals.
std::string textoConta(const rtl::Variant& valor) {
    // Null or empty gives an empty text, and a text passes unchanged, so leading zeros stay:
    // "0045" is bound as it is. A number such as 4101.0 becomes 4101, while 12.5 is not cut to a
    // whole number.
    if (valor.isNull() || valor.isEmpty()) return {};
    if (valor.isText()) return valor.asString();
    const double numero = valor.asDouble();
    if (numero == static_cast<double>(static_cast<long long>(numero)))
        return std::to_string(static_cast<long long>(numero));
    return valor.asString();
}

} // namespace

TF_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe(data::TDataSource& DS_MainTable)
    : fonte_(DS_MainTable) {
    montaConsultas();
    montaTela();
    montaBuscas();
    montaProforma();
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    cbAtivaContorleOrdemPagamento->OnClick = [this](ui::TComponent* s) {
        cbAtivaContorleOrdemPagamentoClick(s);
    };
    cbIncluiValorCoberturaContainer->OnClick = [this](ui::TComponent* s) {
        cbIncluiValorCoberturaContainerClick(s);
    };
    ckbUtilizaProforma->OnClick = [this](ui::TComponent* s) { ckbUtilizaProformaClick(s); };
    cxDBRadioGroup2->OnClick = [this](ui::TComponent* s) { cxDBRadioGroup2Click(s); };
    cxDBRadioGroupThomsonExpedicaoProcesso->OnClick = [this](ui::TComponent* s) {
        cxDBRadioGroupThomsonExpedicaoProcessoClick(s);
    };
    // The web-acceptance box shares the numbering box's handler, which follows the numbering box only.
    dbcAutoProforma->OnClick = [this](ui::TComponent* s) { dbcAutoProformaClick(s); };
    ckbUtilizaProcessoAceiteWeb->OnClick = [this](ui::TComponent* s) { dbcAutoProformaClick(s); };
    dbcAutoInvoice->OnClick = [this](ui::TComponent* s) { dbcAutoInvoiceClick(s); };
    cxUtilizaIntegracaoOSGT->OnChange = [this](ui::TComponent* s) { cxUtilizaIntegracaoOSGTClick(s); };
    b_VariaveisOBS->OnClick = [this](ui::TComponent* s) { b_VariaveisOBSClick(s); };
    DBMemo1->OnKeyDown = [this](ui::TComponent* s, ui::Key& key, ui::ShiftState shift) {
        DBMemo1KeyDown(s, key, shift);
    };
    desenha();
}

void TF_ParametroExportacaoDetalhe::montaConsultas() {
    Q_ContaContabil = consulta("Q_ContaContabil", kContaContabil);
    Q_Parametro = consulta("Q_Parametro", "select tabela_preco_descentralizada\n"
                                          "  from NOVRA_VEN.PARAMETROS\n"
                                          " where codigo_empresa = :empresa");
    Q_ProformaUsuario = consulta("Q_ProformaUsuario", "SELECT P.*\n"
                                                      "FROM NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA P\n"
                                                      "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                      "ORDER BY P.USUARIO");
    // Changes to the users' rows stay in memory until the updates are applied; the three
    // statements below then write them.
    Q_ProformaUsuario->setCachedUpdates(true);
    UPD_ProformaUsuario = std::make_unique<data::TUpdateSQL>("UPD_ProformaUsuario");
    // A new user row without RETIFICAR is stored with 0; the update below binds the field as it
    // stands.
    UPD_ProformaUsuario->InsertSQL().setText(
        "INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA\n"
        "  (ID_PARAMETRO_EXP_PROFORMA, CODIGO_EMPRESA, USUARIO, MANUTENCAO, FECHAR, REABRIR, RETIFICAR)\n"
        "VALUES\n"
        "  (:ID_PARAMETRO_EXP_PROFORMA, :CODIGO_EMPRESA, :USUARIO, :MANUTENCAO, :FECHAR, :REABRIR,\n"
        "   NVL(:RETIFICAR, 0))");
    // The row is found by the key it had when read, so a changed key still reaches the stored row.
    UPD_ProformaUsuario->ModifySQL().setText(
        "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA SET\n"
        "  ID_PARAMETRO_EXP_PROFORMA = :ID_PARAMETRO_EXP_PROFORMA, CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
        "  USUARIO = :USUARIO, MANUTENCAO = :MANUTENCAO, FECHAR = :FECHAR, REABRIR = :REABRIR,\n"
        "  RETIFICAR = :RETIFICAR\n"
        "WHERE ID_PARAMETRO_EXP_PROFORMA = :OLD_ID_PARAMETRO_EXP_PROFORMA");
    UPD_ProformaUsuario->DeleteSQL().setText(
        "DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA\n"
        "WHERE ID_PARAMETRO_EXP_PROFORMA = :OLD_ID_PARAMETRO_EXP_PROFORMA");
    Q_ProformaUsuario->setUpdateObject(UPD_ProformaUsuario.get());
    DS_ProformaUsuario = std::make_unique<data::TDataSource>(*Q_ProformaUsuario);
}

bool TF_ParametroExportacaoDetalhe::emEdicao() const {
    return MainTable != nullptr && MainTable->Active() && forms::EmEdicao(*MainTable);
}

void TF_ParametroExportacaoDetalhe::atribui(const char* campo, const rtl::Variant& valor) {
    data::TField& field = MainTable->FieldByName(campo);
    // Values are compared as text and an equal one is not written, so the row is not changed for
    // nothing. Assigning 0 to a field that holds 0 does nothing, while a null field given 0 is
    // written.
    const bool igual =
        valor.isNull() ? field.IsNull() : !field.IsNull() && field.AsString() == valor.asString();
    if (igual) return;
    if (valor.isNull())
        field.Clear();
    else
        field.setValue(valor);
}

int TF_ParametroExportacaoDetalhe::inteiro(const char* campo) const {
    const data::TField& field = MainTable->FieldByName(campo);
    return field.IsNull() ? 0 : field.AsInteger();
}

// Brings the controls in line with the row each time the window shows, so that nothing is left
// over from the row before. The chart setting is read first, as the cost object rule and the label
// depend on it.
void TF_ParametroExportacaoDetalhe::FormShow(ui::TComponent* sender) {
    TF_DetailGrid5::FormShow(sender);
    if (MainTable == nullptr || !MainTable->Active()) return;
    // A missing configuration row or a value that is no number reads as the plain chart.
    plano_contas_unificado = 0;
    try {
        const rtl::Variant plano = frame::ValorConfiguracao("plano_contas_unificado");
        if (!plano.isNull() && !plano.isEmpty()) plano_contas_unificado = plano.asInteger();
    } catch (const rtl::Error&) {
        plano_contas_unificado = 0;
    }
    // verifica_conta_contabil puts the table into edit state, so it is called here only when the
    // row is already being changed. A new row and a row that is only viewed take the other branch.
    if (MainTable->State() == data::dsEdit && plano_contas_unificado == 1) {
        verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO").Value());
    } else {
        // The cost object of a previous row's account does not stay locked on this one.
        b_objeto_custo->setEnabled(true);
        DBEdit4->setReadOnly(false);
    }
    Label5->setCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
    // The same rule as cxDBRadioGroup2Click, read from the field: P opens DBEdit18, and any other
    // value opens DBEdit17.
    const bool peso = MainTable->FieldByName("TIPO_TOLERANCIA_EXPEDICAO").AsString() == "P";
    DBEdit17->setEnabled(!peso);
    DBEdit18->setEnabled(peso);
    PageControl1->setActivePage(tabGeral);
    GroupBox7->setEnabled(dbcAutoProforma->checked());
    GroupBox3->setEnabled(dbcAutoInvoice->checked());
    // The query is reopened for the company of this row; left open, it would go on showing the
    // users of the previous one.
    Q_ProformaUsuario->Close();
    Q_ProformaUsuario->ParamByName("CODIGO_EMPRESA")
        .setValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    Q_ProformaUsuario->Open();
    AplicaRegrasProforma();
    const bool osgt = inteiro("UTILIZA_INTEGRACAO_OSGT") != 0;
    gbThomson->setEnabled(osgt);
    if (osgt) {
        // A stored API or resource that no longer exists shows its warning; the window still shows,
        // without the steps below.
        try {
            if (!MainTable->FieldByName("INTEGRACAO_API_OSGT").IsNull()) SaidaCodigo(*edtCodigoAPI);
            if (!MainTable->FieldByName("ID_INTEGRACAO_RECURSO_PARCEIRO").IsNull())
                SaidaCodigo(*edtCodigoParceiros);
        } catch (const rtl::Abort&) {
            return;
        }
    }
    HabilitaValorCobertura(inteiro("INCLUI_VALOR_CONTAINER_XML") == 1);
    HabilitaControleOrdemPagamento(inteiro("ATIVA_CONTROLE_FINANCEIRO_OP") == 1);
}

void TF_ParametroExportacaoDetalhe::AplicaRegrasProforma() {
    const bool proforma = ckbUtilizaProforma->checked();
    chkUtilizaWorkflowProforma->setEnabled(proforma);
    ckbUtilizaProcessoAceiteWeb->setEnabled(proforma);
    // The flags that depend on the proforma are zeroed only when the window shows and the row is
    // being edited; opening a row to look at it must not change it.
    if (!proforma && showing() && emEdicao()) {
        atribui("UTILIZA_WORKFLOW_PROFORMA", 0);
        atribui("UTILIZA_PROCESSO_WEB_PROFORMA", 0);
    }
    frame::HabilitaControles(*gbUtilizaProforma, proforma);
    cxGrid2DBTableView1ColumnManutencao->setOptionsEditing(proforma);
    cxGrid2DBTableView1ColumnFechar->setOptionsEditing(proforma);
    cxGrid2DBTableView1ColumnReabrir->setOptionsEditing(proforma);
    // Follows the reopen column, so it has to come after that column is set.
    cxGrid2DBTableView1RETIFICAR->setOptionsEditing(cxGrid2DBTableView1ColumnReabrir->optionsEditing());
}

void TF_ParametroExportacaoDetalhe::HabilitaValorCobertura(bool habilita) {
    lblValorCoberturaContainer->setEnabled(habilita);
    dbeValorCoberturaContainer->setEnabled(habilita);
    dbeValorCoberturaContainer->setColor(habilita ? ui::clWindow : ui::clBtnFace);
}

void TF_ParametroExportacaoDetalhe::HabilitaControleOrdemPagamento(bool habilita) {
    for (ui::TGroupBox* grupo :
         {gbLiquidacaoInvoiceSaldoOrdemPagamento, gbLiquidacaoInvoiceAdiantamentosOrdemPagamento}) {
        for (ui::TControl* controle : grupo->controls()) {
            // Controls carrying this tag keep the state they have.
            if (controle->tag() == kTagEspecie) continue;
            auto* edit = dynamic_cast<ui::TDBEdit*>(controle);
            // Labels, speed buttons, data texts and data edits are switched; other types are
            // passed over. The cast result is kept because the colour changes on edits only.
            if (edit == nullptr && !controle->inheritsFrom("TLabel") &&
                !controle->inheritsFrom("TSpeedButton") && !controle->inheritsFrom("TDBText"))
                continue;
            controle->setEnabled(habilita);
            if (edit != nullptr) edit->setColor(habilita ? ui::clWindow : ui::clBtnFace);
        }
    }
}

void TF_ParametroExportacaoDetalhe::verifica_conta_contabil(const rtl::Variant& empenho) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").setAsString(textoConta(empenho));
    Q_ContaContabil->ParamByName("codigo_empresa").setValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    Q_ContaContabil->Open();
    // The assignments below need a row in edit state. During a save the row is already being
    // edited and its state is left alone.
    if (!emEdicao()) MainTable->Edit();
    // An account that is not found gives 0 for both figures and so ends in the last branch below,
    // which clears and locks the cost object.
    const auto numero = [this](const char* campo) {
        const data::TField& field = Q_ContaContabil->FieldByName(campo);
        return Q_ContaContabil->IsEmpty() || field.IsNull() ? 0 : field.AsInteger();
    };
    const int centroCusto = numero("POSSUI_CENTRO_CUSTO");
    const int objetosCusto = numero("POSSUI_OBJETO_CUSTO");
    // With one linked object there is nothing to choose, so it is filled in and locked. With the
    // flag at 1 and 3 linked objects, the next branch lets the user choose and leaves the present
    // object as it is; planoContasUnificado then tests it against the links at the save.
    if (centroCusto == 1 && objetosCusto == 1) {
        atribui("CODIGO_OBJETO_CUSTO", Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO").Value());
        atribui("DESCRICAO_OBJETO_CUSTO", Q_ContaContabil->FieldByName("DESCRICAO").Value());
        b_objeto_custo->setEnabled(false);
        DBEdit4->setReadOnly(true);
    } else if (centroCusto != 0) {
        b_objeto_custo->setEnabled(true);
        DBEdit4->setReadOnly(false);
    } else {
        atribui("CODIGO_OBJETO_CUSTO", rtl::Null());
        atribui("DESCRICAO_OBJETO_CUSTO", rtl::Null());
        b_objeto_custo->setEnabled(false);
        DBEdit4->setReadOnly(true);
    }
}

// Looks an account number up in exactly the company given, without the branch rule of
// Q_ContaContabil. C gives the key and D the description; another type, like an account that is
// not found, gives null.
rtl::Variant TF_ParametroExportacaoDetalhe::RetornaCC(const std::string& tipo, double matriz,
                                                      const rtl::Variant& conta) {
    if (tipo != "C" && tipo != "D") return rtl::Null();
    auto q =
        consulta("QryRetornaCC", "SELECT CODIGO_CONTA_CONTABIL, DESCRICAO FROM NOVRA_FIS.CONTA_CONTABIL\n"
                                 " WHERE CONTA = :CONTA AND CODIGO_EMPRESA = :MATRIZ");
    q->ParamByName("CONTA").setAsString(textoConta(conta));
    q->ParamByName("MATRIZ").setAsFloat(matriz);
    q->Open();
    if (q->IsEmpty()) return rtl::Null();
    return q->FieldByName(tipo == "C" ? "CODIGO_CONTA_CONTABIL" : "DESCRICAO").Value();
}

void TF_ParametroExportacaoDetalhe::cbAtivaContorleOrdemPagamentoClick(ui::TComponent*) {
    const bool marcado = cbAtivaContorleOrdemPagamento->checked();
    HabilitaControleOrdemPagamento(marcado);
    // Only the flag is set to 0; the values in the closed boxes stay in the row.
    if (emEdicao() && !marcado) atribui("ATIVA_CONTROLE_FINANCEIRO_OP", 0);
}

void TF_ParametroExportacaoDetalhe::cbIncluiValorCoberturaContainerClick(ui::TComponent*) {
    const bool marcado = cbIncluiValorCoberturaContainer->checked();
    HabilitaValorCobertura(marcado);
    // The amount is set to 0 with the box, so a row without the coverage does not keep its former
    // value.
    if (emEdicao() && !marcado) atribui("VALOR_COBERTURA_CONTAINER", 0);
}

void TF_ParametroExportacaoDetalhe::ckbUtilizaProformaClick(ui::TComponent*) {
    AplicaRegrasProforma();
}

void TF_ParametroExportacaoDetalhe::cxDBRadioGroup2Click(ui::TComponent*) {
    // The second choice, index 1, opens the weight; no choice at all is -1 and opens DBEdit17 like
    // the first.
    const bool peso = cxDBRadioGroup2->itemIndex() == 1;
    DBEdit18->setEnabled(peso);
    DBEdit17->setEnabled(!peso);
}

void TF_ParametroExportacaoDetalhe::cxDBRadioGroupThomsonExpedicaoProcessoClick(ui::TComponent*) {
    const int processo = cxDBRadioGroupThomsonExpedicaoProcesso->itemIndex();
    if (processo < 0 || !emEdicao()) return;
    // The group's own choice goes to its field before the dependent field is set, so the row holds
    // both together. The first choice, index 0, gives V and a later one gives U.
    cxDBRadioGroupThomsonExpedicaoProcesso->fieldLink().updateRecord();
    atribui("OSGT_ENVIO_EXPEDICAO_PACOTE", processo == 0 ? "V" : "U");
}

void TF_ParametroExportacaoDetalhe::dbcAutoProformaClick(ui::TComponent*) {
    GroupBox7->setEnabled(dbcAutoProforma->checked());
}

void TF_ParametroExportacaoDetalhe::dbcAutoInvoiceClick(ui::TComponent*) {
    GroupBox3->setEnabled(dbcAutoInvoice->checked());
}

void TF_ParametroExportacaoDetalhe::cxUtilizaIntegracaoOSGTClick(ui::TComponent*) {
    // FormShow sets the group from the row by itself; a change that arrives before the window
    // shows must not zero the row's permissions.
    if (!showing()) return;
    const bool marcado = cxUtilizaIntegracaoOSGT->checked();
    gbThomson->setEnabled(marcado);
    if (marcado || !emEdicao()) return;
    // The API and the partner resource are not touched here: integracaoOsgt clears them at the
    // save, so until then ticking the box again finds them still in the row.
    for (const char* campo :
         {"OSGT_PERMITE_EDITAR_INVOICE", "OSGT_PERMITE_EDITAR_CONTAINER", "OSGT_PERMITE_EDITAR_CONTRATO"})
        atribui(campo, 0);
}

void TF_ParametroExportacaoDetalhe::b_VariaveisOBSClick(ui::TComponent*) {
    DBMemo1->setFocus();
    const rtl::Variant campo =
        forms::F_PesquisaGlobal5->Open(kCamposSubstituicao, 1, 2, 1, forms::pgWordSearch, "");
    // Leaving the search without a choice gives null or an empty value, and the memo's text stays
    // as it is.
    if (campo.isNull() || campo.isEmpty()) return;
    // Replaces the selected text, or inserts at the caret when nothing is selected.
    DBMemo1->setSelText(campo.asString());
}

void TF_ParametroExportacaoDetalhe::DBMemo1KeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState) {
    // The key follows the button, so it does nothing while the button is disabled.
    if (key == ui::VK_F3 && b_VariaveisOBS->enabled()) b_VariaveisOBSClick(sender);
}

TDetalheParametro CriaParametroExportacaoDetalhe(TF_ParametroExportacao& lista) {
    // The list owns the window, and the window is given the list's own data source, so both work
    // on the same row.
    auto* janela = ui::createForm<TF_ParametroExportacaoDetalhe>(lista, *lista.DS_MainTable);
    TDetalheParametro detalhe;
    detalhe.janela = janela;
    // The setting is read when asked for, not copied now: at this point the window has not been
    // shown and has not yet read it.
    detalhe.planoContasUnificado = [janela] { return janela->plano_contas_unificado; };
    // The reference given back is the window's own query, still open on the account just loaded.
    // It holds only while the window exists, so it must not be kept beyond the check.
    detalhe.verificaContaContabil = [janela](const rtl::Variant& empenho) -> data::TDataSet& {
        janela->verifica_conta_contabil(empenho);
        return *janela->Q_ContaContabil;
    };
    return detalhe;
}

void InstalaParametroExportacaoDetalhe() {
    // A list copies the maker in its constructor, so this has to run before the list window is
    // created.
    FabricaDetalheParametro() = CriaParametroExportacaoDetalhe;
}

} // namespace exportsettings
