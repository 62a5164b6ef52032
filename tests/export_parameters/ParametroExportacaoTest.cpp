// The export parameter list window on the demo database: one row per company, a new row's starting
// values, the delete, a changed company code, and the save checks with their boxes, focus and the keys
// they fill, through a small record window of the test that carries the controls the checks name.
#include "export/parameters/U_ParametroExportacao.h"
#include "tests/common/RefDbWindows.h"

#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using exportsettings::TF_ParametroExportacao;
using ui::TCustomForm;

// The record window's controls that the save checks focus or read, the payment-order ones on a
// first tab and the proforma and integration ones on a second.
class TF_DetalheTeste : public ui::Derive<"TF_DetalheTeste", forms::TF_DetailGrid5> {
public:
    // The pages and the check box already exist when this body runs, since the member initialisers
    // below come first; the edits are created here because nothing reads them through a member,
    // just by component name.
    TF_DetalheTeste() {
        setName("F_DetalheTeste");
        Paginas->setAlign(ui::TAlign::alClient);
        Geral->setPageControl(Paginas);
        Proforma->setPageControl(Paginas);
        Proforma->setCaption("Proforma");
        // These names are a contract with the save checks: the failing cases further down expect
        // the focused control to carry one of them, so renaming an edit here breaks the focus
        // expectation and not the build.
        for (const char* nome :
             {"DBEdit7", "dbeEmail", "dbeValorCoberturaContainer", "dbeTipoBaixaInvoiceSaldo",
              "dbeHistoricoInvoiceSaldo", "dbeEspecieInvoiceSaldo", "dbeHistoricoInvoiceAdiantamento",
              "dbeEspecieInvoiceAdiantamento"})
            ui::create<ui::TEdit>(*this, Geral, nome)->setTabStop(true);
        for (const char* nome : {"edtURLCriptograficaProforma", "edtURLAplicacaoWEBProforma",
                                 "edtAutoTextoProcessoWEBProforma", "edtCodigoAPI", "edtCodigoParceiros"})
            ui::create<ui::TEdit>(*this, Proforma, nome)->setTabStop(true);
        // Starting on the first tab means that a check focusing a control on Proforma has to
        // change the page as well.
        Paginas->setActivePage(Geral);
    }

    // Declaration order matters for these members: Paginas is handed to the initialisers of both
    // sheets, and Proforma to that of the check box, so each has to be declared after the one it
    // uses.
    ui::TPageControl* Paginas = ui::create<ui::TPageControl>(*this, this, "Paginas");
    ui::TTabSheet* Geral = ui::create<ui::TTabSheet>(*this, Paginas, "Geral");
    ui::TTabSheet* Proforma = ui::create<ui::TTabSheet>(*this, Paginas, "Proforma");
    ui::TCheckBox* cxUtilizaIntegracaoOSGT =
        ui::create<ui::TCheckBox>(*this, Proforma, "cxUtilizaIntegracaoOSGT");

    // Handed to the list window through a callback that reads it at each call, so a test can
    // change it while the record window is open. The cases for the unified chart set 1, and the
    // loops put it back to 0.
    int plano = 0;
    // The account of the expense item as the window's own query would give it.
    std::string contaContabil =
        "SELECT 0 possui_centro_custo, 0 possui_objeto_custo, 0 codigo_conta_contabil "
        "FROM DUAL";
    // Held as a member because the verification callback returns a reference to it; a query local
    // to the callback would be gone before the caller could read the account.
    std::unique_ptr<data::TQuery> Q_ContaContabil = std::make_unique<data::TQuery>("Q_ContaContabil");
    std::vector<std::string> verificacoes; // the expense items verified
};

// Ties the list window to the test's record window through a replaceable factory. The database
// connection, the scripted dialogs, the application object and the collected error text are
// inherited, and each test opens the list itself with abre().
class ParametroExportacao : public ::testing::Test, public refdbtest::RefDbWindows {
public:
    // Installs the factory before a test can open the list. It hands over three things: the record
    // window, a callback giving plano, and a callback that answers an expense item with an open
    // dataset. The lambda keeps this fixture's address, which is why the destructor has to take it
    // out again.
    ParametroExportacao() {
        exportsettings::FabricaDetalheParametro() = [this](TF_ParametroExportacao& dona) {
            detalhe = ui::createForm<TF_DetalheTeste>(dona);
            TF_DetalheTeste* d = detalhe;
            return exportsettings::TDetalheParametro{
                d, [d] { return d->plano; },
                [d](const rtl::Variant& empenho) -> data::TDataSet& {
                    // A null expense item is noted as "~", the same mark that valor() uses, so it
                    // stays distinct from an empty text.
                    d->verificacoes.push_back(rtl::VarIsNull(empenho) ? "~" : rtl::VarToStr(empenho));
                    // The query is closed before its text is replaced and opened again at every
                    // call. A case that assigns contaContabil after the window has opened
                    // therefore still gets its own account row.
                    d->Q_ContaContabil->Close();
                    d->Q_ContaContabil->setDatabaseName("Data_Base");
                    d->Q_ContaContabil->SQL().setText(d->contaContabil);
                    d->Q_ContaContabil->Open();
                    return *d->Q_ContaContabil;
                }};
        };
    }
    // The list goes first, while the factory is still in place, and then the factory is emptied:
    // left installed, it would point to a destroyed fixture when the next list asks for a record
    // window. The null test covers a test that ends before abre().
    ~ParametroExportacao() override {
        if (lista != nullptr) ui::freeComponent(lista);
        exportsettings::FabricaDetalheParametro() = nullptr;
    }

    // Overwrites lista without freeing the earlier window, so a test that opens the list twice has
    // to free the first one itself, as the listing test does.
    TF_ParametroExportacao& abre() {
        lista = ui::createForm<TF_ParametroExportacao>(app);
        lista->show();
        return *lista;
    }
    // Usable after abre() only, as it goes through lista; the same holds for campo() and
    // codigos().
    data::TQuery& tabela() { return *lista->MainTable; }
    data::TField& campo(const char* nome) { return tabela().FieldByName(nome); }
    // Reads the first column of the first row straight from the database, past the window's
    // dataset, so it shows what was really stored. No row and a NULL both give "~"; an expected
    // "~" alone does not prove that the row exists.
    std::string valor(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? "~" : r.rows[0][0].asText();
    }
    // Joins the listed company codes in the dataset's order: rows 1 and 2 give "1,2", and an empty
    // list gives an empty text. The cursor is put back on the first row, so field reads that
    // follow do not start from the end of the data.
    std::string codigos() {
        std::string texto;
        for (tabela().First(); !tabela().Eof(); tabela().Next())
            texto += (texto.empty() ? "" : ",") + campo("CODIGO_EMPRESA").AsString();
        tabela().First();
        return texto;
    }
    // Leaves the record window without saving.
    void descarta(TCustomForm& f) {
        // The answer has to be scripted before the click, because the click is what raises the
        // question. The question speaks of altered data, so the row must have been changed by
        // then.
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
        f.clickControl(*detalhe->B_Sair);
    }

    // Freed by the destructor; null until abre() has run.
    TF_ParametroExportacao* lista = nullptr;
    // Set by the factory and never freed by the fixture. Tests still use it after the record
    // window has closed, so the window object must outlive its closing.
    TF_DetalheTeste* detalhe = nullptr;
};

// Each case leaves company 1 in place and adds at most one row. Company 2 with species 2 is
// listed, while company 2 with species 0 and company 9 with species 2 are not: one missing match
// is enough to keep a row out.
TEST_F(ParametroExportacao, ListsARowPerCompanyWhoseCompanyAndAdvanceSpeciesExist) {
    struct Case {
        const char* name;
        const char* linha; // the values of a second row: company, advance species
        std::string codigos;
    };
    const std::vector<Case> cases = {
        {"HeadOfficeOnly", nullptr, "1"},
        {"BranchWithSpecies", "2, 2", "1,2"},
        {"BranchWithSpeciesZero", "2, 0", "1"},
        {"UnknownCompany", "9, 2", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the row of the previous case, so the cases do not depend on one another and
        // company 2 can be inserted more than once.
        connection->execute("DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA <> 1");
        if (c.linha != nullptr)
            connection->execute(std::string("INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, "
                                            "SEQUENCIAL_ESPECIE_TITULO) VALUES (") +
                                c.linha + ")");
        // The table was changed behind the window's back, so a new list is opened to read it
        // afresh. The old one is freed first because abre() would lose its pointer.
        if (lista != nullptr) ui::freeComponent(lista);
        abre();
        EXPECT_EQ(codigos(), c.codigos);
    }
    // The checks from here on look at the list left by the last case, which shows company 1 alone;
    // codigos() left the cursor on that row.
    EXPECT_EQ(lista->caption(), "Parâmetros do Módulo Exportação");
    EXPECT_FALSE(lista->B_Localiza->visible());
    EXPECT_EQ(lista->DBGrid1->columns().count(), 2);
    EXPECT_EQ(lista->DBGrid1->columns()[1].caption(), "Razão Social");
    EXPECT_EQ(lista->DBGrid1->columns()[1].displayText(), "Frigorífico Tarvena Ltda");
    EXPECT_EQ(campo("codigo_equipe_venda").AsString(), "EXP");
    EXPECT_EQ(campo("conta_rec_acrescimo").AsString(), "31101");
    // The display text follows the Brazilian form, with a point for thousands, a comma for
    // decimals and two decimal places.
    EXPECT_EQ(campo("VALOR_COBERTURA_CONTAINER").DisplayText(), "250.000,00");
    EXPECT_EQ(campo("PESO_TOLERANCIA_EXPEDICAO").DisplayText(), "150,00");
    EXPECT_EQ(errors, "");
}

// Follows one row from insert to delete. The user enters nothing but the company code, so every
// other value found in the stored row comes from the program or the table.
TEST_F(ParametroExportacao, ANewRowWithOnlyTheCompanyStoresTheStartingValuesAndTheDeleteRemovesIt) {
    abre();
    // The handler is registered before the click on B_Novo that opens the window, and runs while
    // that window is up; the field calls inside it act on the list's own dataset.
    script.window("TF_DetalheTeste", [&](TCustomForm& f) {
        EXPECT_EQ(tabela().State(), data::dsInsert);
        campo("CODIGO_EMPRESA").setAsInteger(2);
        f.clickControl(*detalhe->B_Grava);
        EXPECT_EQ(errors, "");
    });
    lista->clickControl(*lista->B_Novo);
    script.verifyDone();
    const db::Result r =
        connection->execute("SELECT * FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 2");
    // Stops the test here if the row is missing, since the code below indexes the first row.
    ASSERT_EQ(r.rows.size(), 1u);
    std::string preenchidos;
    // Builds one text of all the non-null columns in table order. A column missing from the
    // expected text must therefore be NULL, and adding a column with a starting value, or changing
    // the column order, means updating that text.
    for (std::size_t i = 0; i < r.columns.size(); ++i)
        if (!r.rows[0][i].isNull()) preenchidos += r.columns[i].name + "=" + r.rows[0][i].asText() + " ";
    EXPECT_EQ(
        preenchidos,
        "CODIGO_EMPRESA=2 UTILIZA_VALOR_BASE_FOB=0 UTILIZA_ESPECIFICACAO_PRODUTO=0 "
        "DISTRIBUI_PRODUCAO_ENCOMENDADA=0 OBRIGA_COMPRADOR_ORDEM_VENDA=0 INFORMAR_ORDEM_COMPRA=0 "
        "ID_EQUIPE_VENDA=0 SEQUENCIAL_ESPECIE_TITULO=0 VALIDA_PRE_PAGTO_FATURAMENTO=1 DIAS_PREVISAO_SAIDA=0 "
        "DIAS_GATILHO_PAGAMENTO=0 IMPRIMI_VALOR_FATURA_DANF_EXP=0 UTILIZA_MOEDA_ORDEM_VENDA=0 "
        "ATIVA_VENDA_FINS_EXPORTACAO=0 TIPO_TRANSFERENCIA=I COMPORTAMENTO_NUMERO_CONTAINER=A "
        "TIPO_TOLERANCIA_EXPEDICAO=P PERCENT_TOLERANCIA_EXPEDICAO=0 PESO_TOLERANCIA_EXPEDICAO=0 "
        "PERMITE_ALTERAR_VLR_CONTAINER=0 INCLUI_VALOR_CONTAINER_XML=0 VALOR_COBERTURA_CONTAINER=0 "
        "ATIVA_CALCULO_FRETE_MARITIMO=0 UTILIZA_PROFORMA=0 UTILIZA_WORKFLOW_PROFORMA=0 "
        "UTILIZA_PROCESSO_WEB_PROFORMA=0 NUMERACAO_AUTOMATICA_PROFORMA=0 DESCRICAO_PRODUTO_PROFORMA=E "
        "NUMERACAO_AUTOMATICA_INVOICE=0 PERMITE_VINC_CONTRATO_INVOICE=0 PERMITE_LIQ_CONTRATO_INVOICE=0 "
        "UTILIZA_LIQ_INVOICE_CONTRATO=0 PERMITE_INVOICE_OUTRA_EMPRESA=0 GERAR_TIT_MOEDA_CONTRATO=0 "
        "UTILIZA_INTEGRACAO_OSGT=0 OSGT_PERMITE_EDITAR_INVOICE=0 OSGT_PERMITE_EDITAR_CONTAINER=0 "
        "OSGT_PERMITE_EDITAR_CONTRATO=0 OSGT_ENVIO_EXPEDICAO=S OSGT_ENVIO_EXPEDICAO_PACOTE=V "
        "ATIVA_CONTROLE_FINANCEIRO_OP=0 ");
    // After the save the dataset must hold no change that still waits to be written.
    EXPECT_FALSE(tabela().UpdatesPending());

    // The new row has species 0, which a freshly opened list leaves out, as the
    // BranchWithSpeciesZero case shows. It can be found here because this is still the dataset it
    // was inserted into; reopening the list before this line would lose it.
    ASSERT_TRUE(tabela().Locate("CODIGO_EMPRESA", 2));
    // Refusing the question first proves that the delete waits for the answer: the count stays at
    // 2 after No and drops to 1 after Yes.
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
    lista->clickControl(*lista->B_Exclui);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"), "2");
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    lista->clickControl(*lista->B_Exclui);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 2"), "0");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"), "1");
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(ParametroExportacao, AChangedCompanyCodeMovesTheRowAndLeavesTheSignatureAsStored) {
    // Writes the image through the connection and not through the window. The update has no WHERE
    // clause and so touches every row, which suits this test because the table holds a single one.
    auto assina = [&](db::Bytes imagem) {
        db::Params params{{"ASSINATURA_PROFORMA", db::Value(std::move(imagem))}};
        connection->execute(
            "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ASSINATURA_PROFORMA = :ASSINATURA_PROFORMA", params);
    };
    // The save checks the expense item against the company. The row carries item 41201, so company
    // 2 needs its own link to that item and to cost object 1, or the changed code would be
    // refused.
    connection->execute(
        "INSERT INTO NOVRA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) "
        "VALUES (2, 41201, 1)");
    // Four bytes are stored before the list loads the row and five after it. The length tells the
    // two apart at the end: 4 would mean that the save wrote back the stale image it had loaded.
    assina({0x89, 'P', 'N', 'G'});
    abre();
    assina({0xFF, 0xD8, 0xFF, 0xE0, 0x00}); // written meanwhile, as the signature button does
    script.window("TF_DetalheTeste", [&](TCustomForm& f) {
        campo("CODIGO_EMPRESA").setAsInteger(2);
        f.clickControl(*detalhe->B_Grava);
        EXPECT_EQ(errors, "");
    });
    lista->DBGrid1->doubleClick();
    script.verifyDone();
    // "2/1" means that the one row now has company 2. A save that inserted a second row and kept
    // the first would give "1/2".
    EXPECT_EQ(valor("SELECT MIN(CODIGO_EMPRESA) || '/' || COUNT(*) FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"),
              "2/1");
    EXPECT_EQ(valor("SELECT LENGTH(ASSINATURA_PROFORMA) FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"), "5");
    EXPECT_EQ(errors, "");
}

// A failing check: its box, the focus on its control (and its tab), the row still in editing and
// nothing written.
TEST_F(ParametroExportacao, EachSaveCheckStopsWithItsBoxAndFocus) {
    // One failing save: altera spoils the row through the fixture, and the box and focus that must
    // follow stand beside it.
    struct Case {
        const char* name;
        std::function<void(ParametroExportacao&)> altera;
        ui::BoxKind caixa;
        std::string texto;
        std::string foco; // the focused control, empty when the check moves no focus
    };
    using T = ParametroExportacao;
    // The closure keeps the bare name pointer, which is fine for string literals but would dangle
    // for a temporary text. Later cases can be added with one line as long as one field is enough
    // to make the check fail.
    auto muda = [](const char* nome, rtl::Variant v) {
        return [nome, v](T& t) { t.campo(nome).setValue(v); };
    };
    // Sets the field to NULL, which the checks may treat differently from the 0 that muda can
    // store.
    auto limpa = [](const char* nome) { return [nome](T& t) { t.campo(nome).Clear(); }; };
    const std::string obrigatorio =
        "Ao marcar \"Ativa Controle Financeiro na Ordem de Pagamento\", é obrigatório ";
    // Every case starts from the same stored row, which passes the checks as it stands, so the
    // change it makes is what brings up the box. An added case must spoil one check and leave
    // those that run before it satisfied.
    const std::vector<Case> cases = {
        {"UnknownCategory", muda("SEQUENCIAL_CATEGORIA_PEDIDO", 99), ui::BoxKind::Warning,
         "Categoria não cadastrada!", "DBEdit7"},
        {"InactiveCategory", muda("SEQUENCIAL_CATEGORIA_PEDIDO", 3), ui::BoxKind::Error,
         "Atenção! Esta categoria está desativada!", "DBEdit7"},
        {"NoRecipientForTheClosingText", limpa("EMAIL_PROFORMA"), ui::BoxKind::Error,
         "Não foi informado o e-mail para o destinatário da proforma! ", "dbeEmail"},
        {"NoInsuranceValue", muda("VALOR_COBERTURA_CONTAINER", 0), ui::BoxKind::Error,
         "Ao marcar \"Inclui Valor do Seguro de Carga do Container no XML da Nota de Venda\", é obrigatório "
         "informar o \"Valor Cobertura Container\"! ",
         "dbeValorCoberturaContainer"},
        {"NoBalanceSettlementType", limpa("TIPO_BAIXA_INVOICE"), ui::BoxKind::Error,
         obrigatorio + "informar o \"Tipo de Baixa\" em \"Liquidação Invoices - Saldo\".",
         "dbeTipoBaixaInvoiceSaldo"},
        {"PayingSettlementTypeForTheBalance", muda("TIPO_BAIXA_INVOICE", 3), ui::BoxKind::Error,
         "O \"Tipo Baixa Invoice\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor "
         "verifique!",
         "dbeTipoBaixaInvoiceSaldo"},
        {"DebitHistoryForTheBalance", muda("CODIGO_HISTORICO_SALDO", 120), ui::BoxKind::Error,
         "O \"Histórico\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor verifique!",
         "dbeHistoricoInvoiceSaldo"},
        {"DebitSpeciesForTheBalance", muda("ESPECIE_MOVIMENTO_SALDO", 2), ui::BoxKind::Warning,
         "A \"Espécie\" informada em \"Liquidação Invoices - Saldo\" é inválida, por favor verifique!",
         "dbeEspecieInvoiceSaldo"},
        {"NoAdvanceSpecies", limpa("ESPECIE_MOVIMENTO_ADIANTAMENTO"), ui::BoxKind::Error,
         obrigatorio + "informar a \"Espécie\" em \"Liquidação Invoices - Adiantamentos\".",
         "dbeEspecieInvoiceAdiantamento"},
        {"DebitSpeciesForTheAdvance", muda("ESPECIE_MOVIMENTO_ADIANTAMENTO", 2), ui::BoxKind::Warning,
         "A \"Espécie\" informada em \"\"Liquidação Invoices - Adiantamentos\" é inválida, por favor "
         "verifique!",
         "dbeEspecieInvoiceAdiantamento"},
        {"ExpenseItemOfNoCompany", muda("CODIGO_EMPENHO", 99), ui::BoxKind::Error,
         "Empenho inválido!\rVerifique se o mesmo está ativo para esta empresa, se é do tipo financeiro e se "
         "pertence a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais'.",
         ""},
        {"ExpenseItemWithoutAPostingAccount",
         [](T& t) {
             // Neither plano nor the account update alters the parameter row. PACKING is changed
             // so that the row counts as modified, which the question answered in descarta()
             // depends on.
             t.detalhe->plano = 1;
             t.campo("PACKING").setAsString("Bulk");
             // Makes 1005 a child of 1004. This is written to the database and not undone by
             // leaving the window, so the loop sets the parent back to NULL after each case.
             t.connection->execute("UPDATE NOVRA_FIS.CONTA_CONTABIL SET CODIGO_CONTA_PAI = 1004 "
                                   "WHERE CODIGO_CONTA_CONTABIL = 1005");
         },
         ui::BoxKind::Error,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
         "necessário "
         "configurá-la no cadastro de Plano de Contas! ",
         ""},
        {"CostObjectNotOfTheExpenseItem", muda("CODIGO_OBJETO_CUSTO", 2), ui::BoxKind::Error,
         "Objeto custo inválido!\rVerifique se o mesmo está habilitado para o empenho e empresa informados e "
         "se "
         "está ativo.",
         ""},
        {"DiscountInstructionAsBlInstruction", muda("INSTRUCAO_PRORROGACAO_BL", 12), ui::BoxKind::Error,
         "Instrução de correçao de vencimento inválida!\rVerifique na configuraçao do complemento da mesma, "
         "se o "
         "tipo é data, campo = data vencimento e operação = sobrepor.",
         ""},
        {"BlInstructionAsDiscount", muda("INSTRUCAO_DESCONTO", 10), ui::BoxKind::Error,
         "Instrução de desconto inválida!\rVerifique na configuraçao do complemento da mesma, se o tipo é "
         "número, campo = abatimento e operação = somar.",
         ""},
        {"PayingTypeForReceiving", muda("TIPO_BAIXA_REC_CONTRATO_CAMBIO", 3), ui::BoxKind::Error,
         "Tipo de Baixa Título Receber Invoce não localizado. Por favor verifique!", ""},
        {"AccountWithChildren", muda("conta_rec_desconto", "31"), ui::BoxKind::Error,
         "Variação Cambial Passiva (Liquidação Invoice) não é do último nível !", ""},
        {"WebAcceptanceWithoutAutoText",
         [](T& t) {
             // Both addresses are filled so that the missing auto text is what remains. The next
             // case sets the flag alone and gets the box about the encryption address, which shows
             // that the address is checked ahead of the auto text.
             t.campo("UTILIZA_PROCESSO_WEB_PROFORMA").setAsInteger(1);
             t.campo("URL_CRIPTOGRAFIA_PROFORMA").setAsString("https://cripto.example");
             t.campo("URL_PROCESSO_WEB_PROFORMA").setAsString("https://aceite.example");
         },
         ui::BoxKind::Warning,
         "Atenção! É obrigatório informar o Auto Texto do Processo Aceite WEB. Por favor verifique.",
         "edtAutoTextoProcessoWEBProforma"},
        {"WebAcceptanceWithoutEncryptionUrl", muda("UTILIZA_PROCESSO_WEB_PROFORMA", 1), ui::BoxKind::Warning,
         "Atenção! É obrigatório informar a URL Criptografia do Processo Aceite WEB. Por favor verifique.",
         "edtURLCriptograficaProforma"},
        {"IntegrationWithoutPartnerResource",
         [](T& t) {
             // The check for this case also empties the partner edit, which the loop has filled
             // with "7" beforehand.
             t.campo("UTILIZA_INTEGRACAO_OSGT").setAsInteger(1);
             t.campo("INTEGRACAO_API_OSGT").setAsInteger(1);
         },
         ui::BoxKind::Warning, "Atenção! É obrigatório informar o recurso de parceiros. Por favor verifique.",
         "edtCodigoParceiros"},
        {"UnknownAccHistory", muda("HISTORICO_LIBERACAO_ACC", 999), ui::BoxKind::Error,
         "Código Histórico Bancário do Contrato ACC Não Cadastrado. Por favor verifique!", ""},
    };
    abre();
    // Company, category and e-mail joined into one text as a sample of the stored row, taken
    // before the first case and compared after each one.
    const std::string antes =
        valor("SELECT TO_CHAR(CODIGO_EMPRESA) || '|' || TO_CHAR(SEQUENCIAL_CATEGORIA_PEDIDO) || "
              "'|' || EMAIL_PROFORMA FROM NOVRA_VEN.PARAMETRO_EXPORTACAO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.window("TF_DetalheTeste", [&](TCustomForm& f) {
            // Back to the first tab before each save, so a Proforma page found active afterwards
            // was brought up by the check and not left over from the case before.
            detalhe->Paginas->setActivePage(detalhe->Geral);
            // Filled in every case, so that the empty text expected for the partner check can come
            // from nothing but the check.
            static_cast<ui::TControl*>(detalhe->findComponent("edtCodigoParceiros"))->setText("7");
            c.altera(*this);
            // The box is scripted after the change and before the click, since the save raises it
            // during the click.
            script.box(c.caixa, c.texto);
            f.clickControl(*detalhe->B_Grava);
            EXPECT_TRUE(forms::EmEdicao(tabela()));
            const ui::TWinControl* focado = f.focusedControl();
            if (!c.foco.empty()) {
                // A failure here returns from the handler alone, not from the test, and so skips
                // descarta() and leaves the record window without its exit.
                ASSERT_NE(focado, nullptr);
                EXPECT_EQ(focado->name(), c.foco);
                if (focado->parent() == detalhe->Proforma) {
                    EXPECT_EQ(detalhe->Paginas->activePage(), detalhe->Proforma);
                }
                if (c.foco == "edtCodigoParceiros") {
                    EXPECT_EQ(focado->text(), "");
                }
            }
            // A refused save keeps the window open, so the handler has to leave it; answering No
            // throws the change away and gives the next case an untouched row.
            descarta(f);
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
        // Both resets run after every case, whether or not it used them, so the order of the cases
        // does not matter.
        detalhe->plano = 0;
        connection->execute("UPDATE NOVRA_FIS.CONTA_CONTABIL SET CODIGO_CONTA_PAI = NULL "
                            "WHERE CODIGO_CONTA_CONTABIL = 1005");
        EXPECT_FALSE(tabela().UpdatesPending());
        EXPECT_EQ(
            valor("SELECT TO_CHAR(CODIGO_EMPRESA) || '|' || TO_CHAR(SEQUENCIAL_CATEGORIA_PEDIDO) || '|' || "
                  "EMAIL_PROFORMA FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"),
            antes);
    }
    EXPECT_EQ(errors, "");
}

// A passing save: what the checks write into the row besides what the user changed.
TEST_F(ParametroExportacao, ASuccessfulSaveFillsAndClearsTheColumnsTheChecksOwn) {
    struct Case {
        const char* name;
        std::function<void(ParametroExportacao&)> altera;
        const char* coluna;
        std::string gravado;
    };
    using T = ParametroExportacao;
    auto muda = [](const char* nome, rtl::Variant v) {
        return [nome, v](T& t) { t.campo(nome).setValue(v); };
    };
    auto limpa = [](const char* nome) { return [nome](T& t) { t.campo(nome).Clear(); }; };
    // The team cases show the dependence on order: " ASIA " is matched without its blanks and
    // stores key 2, the unknown code keeps that 2, and the cleared code stores 0. An unknown
    // account number behaves differently and stores NULL in place of the old key.
    const std::vector<Case> cases = {
        {"TeamCodeGivesItsKey", muda("codigo_equipe_venda", " ASIA "), "ID_EQUIPE_VENDA", "2"},
        {"UnknownTeamCodeKeepsTheKey", muda("codigo_equipe_venda", "NENHUMA"), "ID_EQUIPE_VENDA", "2"},
        {"EmptyTeamCodeStoresZero", limpa("codigo_equipe_venda"), "ID_EQUIPE_VENDA", "0"},
        {"SpeciesCodeGivesItsKey", muda("codigo_especie_titulo", "DPE"), "SEQUENCIAL_ESPECIE_TITULO", "2"},
        {"AccountNumberGivesItsKey", muda("conta_pag_acrescimo", "31102"), "CONTA_CONTABIL_PAG_ACRESCIMO",
         "1003"},
        {"UnknownAccountNumberStoresNull", muda("conta_rec_acrescimo", "99999"),
         "CONTA_CONTABIL_REC_ACRESCIMO", "~"},
        {"EmptyAccountNumberStoresNull", limpa("conta_pag_desconto"), "CONTA_CONTABIL_PAG_DESCONTO", "~"},
        {"UntickedIntegrationClearsTheApi", muda("INTEGRACAO_API_OSGT", 1), "INTEGRACAO_API_OSGT", "~"},
        {"UntickedIntegrationClearsTheResource", muda("ID_INTEGRACAO_RECURSO_PARCEIRO", 1),
         "ID_INTEGRACAO_RECURSO_PARCEIRO", "~"},
        {"NullFlagWrittenAsZero", limpa("PERMITE_INVOICE_OUTRA_EMPRESA"), "PERMITE_INVOICE_OUTRA_EMPRESA",
         "0"},
        {"ClearedHistoryStaysCleared", limpa("HISTORICO_LIBERACAO_PRONTO"), "HISTORICO_LIBERACAO_PRONTO",
         "~"},
        {"PaymentOrderOffChecksNothing",
         [](T& t) {
             // Type 3 is refused in the failing cases while the payment-order control is on; with
             // the flag at 0 the same value is stored. Flag and type both stay that way, so the
             // cases below run with those checks off, and turning the flag on again would make
             // them fail.
             t.campo("ATIVA_CONTROLE_FINANCEIRO_OP").setAsInteger(0);
             t.campo("TIPO_BAIXA_INVOICE").setAsInteger(3);
         },
         "TIPO_BAIXA_INVOICE", "3"},
        {"UnchangedInactiveCategoryIsNotChecked",
         [](T& t) {
             // Deactivates the row's category directly in the database and changes another column.
             // The save must pass, because the category is checked when it changes and not on
             // every save.
             t.connection->execute(
                 "UPDATE NOVRA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
             t.campo("PACKING").setAsString("Bulk");
         },
         "PACKING", "Bulk"},
        {"UnifiedChartClearsTheCostObjectOfAnAccountWithoutCostCentre",
         [](T& t) {
             // With plano at 1 the save asks the callback for the account. The answer has
             // possui_centro_custo 0, so the cost object in the row is cleared and NULL is stored,
             // though the user did not touch it.
             t.detalhe->plano = 1;
             t.detalhe->contaContabil = "SELECT 0 possui_centro_custo, 1 possui_objeto_custo, 1004 "
                                        "codigo_conta_contabil FROM DUAL";
         },
         "CODIGO_OBJETO_CUSTO", "~"},
    };
    abre();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No box is scripted here, as a passing save asks nothing and closes the window by itself.
        script.window("TF_DetalheTeste", [&](TCustomForm& f) {
            c.altera(*this);
            f.clickControl(*detalhe->B_Grava);
            EXPECT_EQ(errors, "");
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
        // Needs no WHERE clause because the table holds one row throughout this test.
        EXPECT_EQ(valor(std::string("SELECT ") + c.coluna + " FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"),
                  c.gravado);
        detalhe->plano = 0;
    }
    // One call with item 41201 is expected, which fits the last case being the only one that sets
    // plano to 1; with plano at 0 the account is not asked for.
    EXPECT_EQ(detalhe->verificacoes, std::vector<std::string>{"41201"});
    EXPECT_TRUE(campo("historico_desc").IsNull());
    EXPECT_EQ(errors, "");
}

// Counterpart of the case that clears the cost object: here the account answers 1 for
// possui_centro_custo, so the cost object is kept and checked against the account.
TEST_F(ParametroExportacao, UnderTheUnifiedChartACostObjectNotLinkedToTheAccountIsRefused) {
    abre();
    script.window("TF_DetalheTeste", [&](TCustomForm& f) {
        detalhe->plano = 1;
        detalhe->contaContabil =
            "SELECT 1 possui_centro_custo, 2 possui_objeto_custo, 1004 codigo_conta_contabil "
            "FROM DUAL";
        campo("CODIGO_OBJETO_CUSTO").setAsInteger(2);
        // One box is scripted for two saves. Cost object 2 uses it up, the window stays open, and
        // the second save with cost object 1 has to pass without a message.
        script.box(ui::BoxKind::Error,
                   "Objeto de Custo não permitido para este Empenho! Verificar Tabela de Rateio! ");
        f.clickControl(*detalhe->B_Grava);
        campo("CODIGO_OBJETO_CUSTO").setAsInteger(1);
        f.clickControl(*detalhe->B_Grava);
    });
    lista->clickControl(*lista->B_Altera);
    script.verifyDone();
    // The stored 1 shows that the corrected value was written and the refused 2 was not.
    EXPECT_EQ(valor("SELECT CODIGO_OBJETO_CUSTO FROM NOVRA_VEN.PARAMETRO_EXPORTACAO"), "1");
    EXPECT_EQ(errors, "");
}

} // namespace
