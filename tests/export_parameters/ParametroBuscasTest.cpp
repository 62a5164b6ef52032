// The lookups of the export parameter record window on the demo database: each search's rows,
// columns and preselection with what a pick writes; typed codes looked up when the edit is left, with
// the boxes that refuse them; F3; and the trade-integration lookups the opening runs.
#include "tests/export_parameters/JanelaParametroTeste.h"

#include "platform/ui/ScriptedDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using parametrotest::TCustomForm;

// The window, the script and the SQL helpers are inherited, and the tests below reach the controls
// by component name because their case tables hold the names as plain strings.
class ParametroBuscas : public ::testing::Test, protected parametrotest::JanelaParametro {
protected:
    // The name has to belong to a TDBEdit of the window: the result of the search is dereferenced
    // straight away.
    ui::TDBEdit& edit(const std::string& nome) { return *janela->find<ui::TDBEdit>(nome); }
    // Searching by the base class lets one table column name buttons of differing classes, such as
    // b_especie and SpeedButton5.
    ui::TControl& controle(const std::string& nome) { return *janela->find<ui::TControl>(nome); }
};

// Each case scripts the answer to a search, starts the search by button or F3, and compares two
// texts: a summary of what the search showed and the row's fields after the pick. In the summary
// the column captions end in semicolons, the preselected column stands in brackets before its
// operator, and the rows follow by the value of their first column. "Código;Descrição; [Descrição]
// Iniciado: 700" is thus two columns, a search on the second, and one row.
TEST_F(ParametroBuscas, EachSearchListsItsRowsAndAPickWritesTheCodeAndItsDescription) {
    // Price table 200 belongs to company 2. It has to be listed while the tables are centralised
    // and drop out once company 1 has decentralised them, so without this row the two price table
    // cases would list the same thing.
    exec("INSERT INTO NOVRA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, "
         "CODIGO_EMPRESA) "
         "VALUES (2, 200, 'Tabela filial', 2)");
    // Auto text 3 hangs on process 7. The auto text case expects rows 1 and 2, so this row shows
    // that the search filters by process.
    exec(
        "INSERT INTO NOVRA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, NOME) VALUES (3, 7, 'Outro')");
    // One search: how it is started, what it has to show, what is chosen in it and what the row
    // holds afterwards.
    struct Case {
        const char* name;
        // One value is not an assignment: TABELA_PRECO_DESCENTRALIZADA is compared literally in
        // the loop and sends the update to another table.
        std::string sets; // assignments to company 1's stored row first, or nothing
        const char* edit;
        const char* botao; // nothing: F3 in the edit
        // The summary expected from the search, compared whole, so the order of columns and rows
        // counts too.
        std::string resumo;
        std::optional<std::string> escolha; // nothing: cancelled
        // In the company search, "2" is looked for in column 1, because column 0 holds the company
        // name and column 1 the code.
        int coluna;                         // where the choice is found, 0-based
        // Columns of the edited row to read back after the search, in the order in which they
        // appear in esperado.
        std::vector<std::string> campos;
        // NAME=value pairs parted by a space, with ~ for a null field.
        std::string esperado;
    };
    // The order matters, because updates made through sets stay in the database for the cases
    // after them. The centralised price table case therefore comes before the decentralised one,
    // and the case without an API before the one that sets it to 1. Picks do not carry over:
    // AdvanceSpecies writes DPE, yet the cancelled search after it still expects ADT.
    const std::vector<Case> cases = {
        {"CompanyByF3",
         "",
         "DBEdit1",
         nullptr,
         "Razão Social;Código; [Razão Social] Contendo: Frigorífico Tarvena Ltda Frigorífico Tarvena Ltda - "
         "Filial "
         "Ribeirão",
         "2",
         1,
         {"CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA"},
         "CODIGO_EMPRESA=2 RAZAO_SOCIAL_EMPRESA=Frigorífico Tarvena Ltda - Filial Ribeirão"},
        {"AdvanceSpecies",
         "",
         "DBEdit2",
         "b_especie",
         "Descrição;Código; [Descrição] Contendo: Adiantamento de exportação Duplicata de exportação "
         "Contrato de "
         "câmbio",
         "DPE",
         1,
         {"CODIGO_ESPECIE_TITULO", "DESCRICAO_ESPECIE_TITULO"},
         "CODIGO_ESPECIE_TITULO=DPE DESCRICAO_ESPECIE_TITULO=Duplicata de exportação"},
        {"CancelChangesNothing",
         "",
         "DBEdit2",
         "b_especie",
         "Descrição;Código; [Descrição] Contendo: Adiantamento de exportação Duplicata de exportação "
         "Contrato de "
         "câmbio",
         std::nullopt,
         0,
         {"CODIGO_ESPECIE_TITULO", "DESCRICAO_ESPECIE_TITULO"},
         "CODIGO_ESPECIE_TITULO=ADT DESCRICAO_ESPECIE_TITULO=Adiantamento de exportação"},
        {"ProvisionAccountOfTheHeadOfficeFillsItsKey",
         "",
         "DBE_ProvisaoCC",
         "B_ProvisaoCC",
         "Conta Contábil;Descrição;Classificação; [Conta Contábil] Iniciado: 3 31 31101 31102 41201 21501",
         "31101",
         0,
         {"CONTA_PROVISAO", "CONTA_CONTABIL_PROVISAO", "DESC_CC_PROVISAO"},
         "CONTA_PROVISAO=31101 CONTA_CONTABIL_PROVISAO=1002 DESC_CC_PROVISAO=Variação cambial ativa"},
        {"ProvisionHistoryFillsItsKey",
         "",
         "DBE_ProvisaoHistorico",
         "B_ProvisaoHistorico",
         "Código;Descrição; [Descrição] Iniciado: 700",
         "700",
         0,
         {"COD_HISTORICO_PROVISAO", "HISTORICO_PROVISAO", "DESC_HISTORICO_PROVISAO"},
         "COD_HISTORICO_PROVISAO=700 HISTORICO_PROVISAO=1 DESC_HISTORICO_PROVISAO=Provisão de despesas"},
        {"EveryPriceTableWhileCentralised",
         "",
         "DBEdit8",
         "b_tabelaPreco",
         "Descrição;Tabela; [Descrição] Contendo: Tabela exportação Tabela filial",
         "200",
         1,
         {"NUMERO_TABELA", "SEQUENCIAL_TABELA_PRECO", "DESCRICAO_TABELA_PRECO"},
         "NUMERO_TABELA=200 SEQUENCIAL_TABELA_PRECO=2 DESCRICAO_TABELA_PRECO=Tabela filial"},
        {"AgentsByName",
         "",
         "DBEdit24",
         "SpeedButton5",
         "Código;Nome; [Nome] Iniciado: 303 301 302",
         "301",
         0,
         {"CODIGO_AGENTE_PADRAO", "RAZAO_SOCIAL"},
         "CODIGO_AGENTE_PADRAO=301 RAZAO_SOCIAL=LINDQVIST MEAT AGENCY AB"},
        {"AutoTextsOfTheProformaProcess",
         "",
         "edtAutoTexto",
         "btnAutoTexto",
         "Código;Descrição;Assunto; [Descrição] Finalizado: 1 2",
         "2",
         0,
         {"ID_AUTO_TEXTO", "DESC_AUTO_TEXTO"},
         "ID_AUTO_TEXTO=2 DESC_AUTO_TEXTO=Aceite web de proforma"},
        {"PayableSpeciesFillsItsKey",
         "",
         "DBEEspecieTitulo",
         "BTNEspecieTitulo",
         "Código;Descrição; [Descrição] Iniciado: ADT DPE CC",
         "DPE",
         0,
         {"COD_ESP_PAGAR", "ESPECIE_TITULO_PAGAR", "DESC_ESP_PAGAR"},
         "COD_ESP_PAGAR=DPE ESPECIE_TITULO_PAGAR=2 DESC_ESP_PAGAR=Duplicata de exportação"},
        {"ExchangeVariationAccountsOfTheLastLevel",
         "",
         "edtVariacaoCambialAtivaInvoice",
         "btnVariacaoCambialAtivaInvoice",
         "Conta Contábil;  Descrição; [Conta Contábil] Iniciado: 31101 31102 41201 21501",
         "31102",
         0,
         {"CONTA_REC_ACRESCIMO", "DESCRICAO_REC_ACRESCIMO"},
         "CONTA_REC_ACRESCIMO=31102 DESCRICAO_REC_ACRESCIMO=Variação cambial passiva"},
        {"CreditReleaseHistoriesByCode",
         "",
         "edtAcc",
         "btnHistoricoACC",
         "Código;Descrição; [Descrição] Iniciado: 101 102 103 110 111 120",
         "120",
         0,
         {"HISTORICO_LIBERACAO_ACC", "HISTORICO_ACC_DESC"},
         "HISTORICO_LIBERACAO_ACC=120 HISTORICO_ACC_DESC=Tarifa bancária"},
        {"BalanceHistoriesAreCreditsAndBringTheirSpecies",
         "",
         "dbeHistoricoInvoiceSaldo",
         "btnHistoricoInvoiceSaldo",
         "Código;Descrição; [Descrição] Iniciado: 101 102 103 110 111",
         "111",
         0,
         {"CODIGO_HISTORICO_SALDO", "HISTORICO_DESC_OP_SALDO", "ESPECIE_MOVIMENTO_SALDO"},
         "CODIGO_HISTORICO_SALDO=111 HISTORICO_DESC_OP_SALDO=Recebimento de adiantamento "
         "ESPECIE_MOVIMENTO_SALDO=1"},
        {"AdvanceSettlementTypesAreBankOnes",
         "",
         "edTipoBaixaAdiantamento",
         "btnTipoBaixaAdiantamento",
         "Código;Descrição; [Descrição] Iniciado: 1 4",
         "1",
         0,
         {"TIPO_BAIXA_ADIANTAMENTO", "DESC_BAIXA_ADIANTAMENTO"},
         "TIPO_BAIXA_ADIANTAMENTO=1 DESC_BAIXA_ADIANTAMENTO=Liquidação de invoice"},
        {"OnlyTheCompanysPriceTablesWhenDecentralised",
         "TABELA_PRECO_DESCENTRALIZADA",
         "DBEdit8",
         "b_tabelaPreco",
         "Descrição;Tabela; [Descrição] Contendo: Tabela exportação",
         "100",
         1,
         {"NUMERO_TABELA", "SEQUENCIAL_TABELA_PRECO", "DESCRICAO_TABELA_PRECO"},
         "NUMERO_TABELA=100 SEQUENCIAL_TABELA_PRECO=1 DESCRICAO_TABELA_PRECO=Tabela exportação"},
        {"NoApiChosenListsNoPartnerResource",
         "UTILIZA_INTEGRACAO_OSGT = 1",
         "edtCodigoParceiros",
         "btnBuscaParceiros",
         "ID;API;Recurso; [API] Finalizado:",
         std::nullopt,
         0,
         {"ID_INTEGRACAO_RECURSO_PARCEIRO", "NOME_RECURSO"},
         "ID_INTEGRACAO_RECURSO_PARCEIRO=~ NOME_RECURSO=~"},
        {"PartnerResourcesOfTheRowsApi",
         "UTILIZA_INTEGRACAO_OSGT = 1, INTEGRACAO_API_OSGT = 1",
         "edtCodigoParceiros",
         "btnBuscaParceiros",
         "ID;API;Recurso; [API] Finalizado: 1",
         "1",
         0,
         {"ID_INTEGRACAO_RECURSO_PARCEIRO", "NOME_RECURSO"},
         "ID_INTEGRACAO_RECURSO_PARCEIRO=1 NOME_RECURSO=Cadastro de parceiros"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This flag lives in PARAMETROS and not on the row the window edits, so it needs a
        // statement of its own and no rereading of the list.
        if (c.sets == "TABELA_PRECO_DESCENTRALIZADA") {
            exec("UPDATE NOVRA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1 WHERE CODIGO_EMPRESA = 1");
        } else if (!c.sets.empty()) {
            // The assignments are spliced in as SQL text, so a case can set several columns at
            // once by parting them with commas.
            exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET " + c.sets + " WHERE CODIGO_EMPRESA = 1");
            // The list read its row before the update, and without reopening it the window would
            // still show the old flags.
            reabre();
        }
        abre([&](TCustomForm& f) {
            std::string visto;
            // The answer is scripted before the click or key that opens the search, since the
            // search runs inside that call. The summary reaches visto by reference, so it is empty
            // until then.
            pesquisa(visto, c.escolha, c.coluna);
            if (c.botao == nullptr) {
                // F3 goes to whichever control has the focus, so the edit is clicked first.
                clica(f, edit(c.edit));
                f.sendKey(ui::VK_F3);
            } else {
                clica(f, controle(c.botao));
            }
            // A search that never opened leaves visto empty and fails here, which covers the
            // cancelled cases too, where the fields alone would prove nothing.
            EXPECT_EQ(visto, c.resumo);
            // Read while the window still shows, because the pick is at this point a change on the
            // row being edited and has not been saved.
            EXPECT_EQ(campos(c.campos), c.esperado);
        });
    }
    EXPECT_EQ(errors, "");
}

// Each case replaces the text of one edit and leaves it with Tab. The edits differ in what an
// unknown code does: some keep it silently with an empty description, some show an error, clear
// the code and hold the focus, and the exchange variation account warns but lets the focus go. The
// table pins down which edit behaves in which way.
TEST_F(ParametroBuscas, LeavingAnEditLooksTheTypedCodeUpAndARefusedCodeKeepsTheFocus) {
    // The code typed later exists in the table but belongs to process 7, so its refusal proves
    // that the lookup checks the process as well as the id.
    exec(
        "INSERT INTO NOVRA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, NOME) VALUES (3, 7, 'Outro')");
    // Account 55501 exists for company 2 alone, which makes it unknown to company 1, whose row the
    // window edits.
    exec("INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
         "VALUES "
         "(9100, 2, '55501', 'Conta da filial')");
    // History 130 is a credit that is also marked as indefinite. Two cases type it: the advance
    // history refuses it and the balance history accepts it, which sets their filters apart.
    exec("INSERT INTO NOVRA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
         "CODIGO_ESPECIE_MOVIMENTO, "
         "GERA_CREDITO_INDEFINIDO) VALUES (130, 'Crédito indefinido', 1, 1)");
    // Several edits share this text word for word, while the account, provision history and auto
    // text edits have messages of their own.
    const std::string naoEncontrado = "Código não encontrado, por favor verifique!";
    struct Case {
        const char* name;
        const char* edit;
        // An empty text stands for clearing the edit, which the loop does with a key of its own.
        std::string texto;
        // Nothing means that leaving the edit has to pass without any box.
        std::optional<ui::BoxKind> caixa;
        std::string mensagem;
        bool fica; // the focus stays in the edit
        std::vector<std::string> campos;
        std::string esperado;
    };
    // What stays behind after a refusal differs by edit. Unknown account 99999 empties the code
    // and description but leaves key 1005, while an empty account clears the key too. Auto text 3
    // stays in its field after the warning, whereas an unknown provision history loses both its
    // code and its key. Key 1005 comes back after the case that wrote 1003, so each case starts
    // from the stored row again.
    const std::vector<Case> cases = {
        {"UnknownSpeciesIsSilent",
         "DBEdit2",
         "XYZ",
         std::nullopt,
         "",
         false,
         {"CODIGO_ESPECIE_TITULO", "DESCRICAO_ESPECIE_TITULO"},
         "CODIGO_ESPECIE_TITULO=XYZ DESCRICAO_ESPECIE_TITULO=~"},
        {"EmptyCategoryKeepsItsDescription",
         "DBEdit7",
         "",
         std::nullopt,
         "",
         false,
         {"SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA_PEDIDO"},
         "SEQUENCIAL_CATEGORIA_PEDIDO=~ DESCRICAO_CATEGORIA_PEDIDO=Mercado externo"},
        {"ProvisionAccountTyped",
         "DBE_ProvisaoCC",
         "31102",
         std::nullopt,
         "",
         false,
         {"CONTA_PROVISAO", "CONTA_CONTABIL_PROVISAO", "DESC_CC_PROVISAO"},
         "CONTA_PROVISAO=31102 CONTA_CONTABIL_PROVISAO=1003 DESC_CC_PROVISAO=Variação cambial passiva"},
        {"UnknownProvisionAccountStops",
         "DBE_ProvisaoCC",
         "99999",
         ui::BoxKind::Error,
         "Conta Contábil não localizada. Por favor, verifique!",
         true,
         {"CONTA_PROVISAO", "CONTA_CONTABIL_PROVISAO", "DESC_CC_PROVISAO"},
         "CONTA_PROVISAO=~ CONTA_CONTABIL_PROVISAO=1005 DESC_CC_PROVISAO=~"},
        {"EmptyProvisionAccountClearsItsKey",
         "DBE_ProvisaoCC",
         "",
         std::nullopt,
         "",
         false,
         {"CONTA_PROVISAO", "CONTA_CONTABIL_PROVISAO", "DESC_CC_PROVISAO"},
         "CONTA_PROVISAO=~ CONTA_CONTABIL_PROVISAO=~ DESC_CC_PROVISAO=~"},
        {"UnknownProvisionHistoryStops",
         "DBE_ProvisaoHistorico",
         "999",
         ui::BoxKind::Error,
         "Histórico não encontrado. Por favor, verifique!",
         true,
         {"COD_HISTORICO_PROVISAO", "HISTORICO_PROVISAO", "DESC_HISTORICO_PROVISAO"},
         "COD_HISTORICO_PROVISAO=~ HISTORICO_PROVISAO=~ DESC_HISTORICO_PROVISAO=~"},
        {"AutoTextOfAnotherProcessIsRefused",
         "edtAutoTexto",
         "3",
         ui::BoxKind::Warning,
         "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
         true,
         {"ID_AUTO_TEXTO", "DESC_AUTO_TEXTO"},
         "ID_AUTO_TEXTO=3 DESC_AUTO_TEXTO=~"},
        {"EmptyAutoTextEmptiesItsName",
         "edtAutoTexto",
         "",
         std::nullopt,
         "",
         false,
         {"ID_AUTO_TEXTO", "DESC_AUTO_TEXTO"},
         "ID_AUTO_TEXTO=~ DESC_AUTO_TEXTO=~"},
        {"PayableSpeciesTypedFillsItsKey",
         "DBEEspecieTitulo",
         "ADT",
         std::nullopt,
         "",
         false,
         {"ESPECIE_TITULO_PAGAR", "DESC_ESP_PAGAR"},
         "ESPECIE_TITULO_PAGAR=1 DESC_ESP_PAGAR=Adiantamento de exportação"},
        {"UnknownPayableSpeciesStopsAndClearsTheKey",
         "DBEEspecieTitulo",
         "ZZ",
         ui::BoxKind::Error,
         naoEncontrado,
         true,
         {"ESPECIE_TITULO_PAGAR", "DESC_ESP_PAGAR"},
         "ESPECIE_TITULO_PAGAR=~ DESC_ESP_PAGAR=~"},
        {"AnAccountOfTheBranchOnlyWarnsAndLetsGo",
         "edtVariacaoCambialAtivaInvoice",
         "55501",
         ui::BoxKind::Warning,
         "Conta não cadastrada para esta empresa!",
         false,
         {"CONTA_REC_ACRESCIMO", "DESCRICAO_REC_ACRESCIMO"},
         "CONTA_REC_ACRESCIMO=55501 DESCRICAO_REC_ACRESCIMO=~"},
        {"UnknownCreditReleaseHistoryIsSilent",
         "edtAce",
         "999",
         std::nullopt,
         "",
         false,
         {"HISTORICO_LIBERACAO_ACE", "HISTORICO_ACE_DESC"},
         "HISTORICO_LIBERACAO_ACE=999 HISTORICO_ACE_DESC=~"},
        {"EmptyCreditReleaseHistoryClearsItsDescription",
         "edtHistoricoPronto",
         "",
         std::nullopt,
         "",
         false,
         {"HISTORICO_LIBERACAO_PRONTO", "HISTORICO_DESC"},
         "HISTORICO_LIBERACAO_PRONTO=~ HISTORICO_DESC=~"},
        {"APayingTypeIsNoBalanceSettlement",
         "dbeTipoBaixaInvoiceSaldo",
         "3",
         ui::BoxKind::Error,
         naoEncontrado,
         true,
         {"TIPO_BAIXA_INVOICE", "DESC_BAIXA_OP"},
         "TIPO_BAIXA_INVOICE=~ DESC_BAIXA_OP=~"},
        {"ADebitHistoryIsRefusedWithItsSpecies",
         "dbeHistoricoInvoiceSaldo",
         "120",
         ui::BoxKind::Error,
         naoEncontrado,
         true,
         {"CODIGO_HISTORICO_SALDO", "HISTORICO_DESC_OP_SALDO", "ESPECIE_MOVIMENTO_SALDO"},
         "CODIGO_HISTORICO_SALDO=~ HISTORICO_DESC_OP_SALDO=~ ESPECIE_MOVIMENTO_SALDO=~"},
        {"EmptyBalanceHistoryClearsTheSpecies",
         "dbeHistoricoInvoiceSaldo",
         "",
         std::nullopt,
         "",
         false,
         {"CODIGO_HISTORICO_SALDO", "ESPECIE_MOVIMENTO_SALDO"},
         "CODIGO_HISTORICO_SALDO=~ ESPECIE_MOVIMENTO_SALDO=~"},
        {"AnIndefiniteCreditIsNoAdvanceHistory",
         "dbeHistoricoInvoiceAdiantamento",
         "130",
         ui::BoxKind::Error,
         naoEncontrado,
         true,
         {"CODIGO_HISTORICO_ADIANTAMENTO", "ESPECIE_MOVIMENTO_ADIANTAMENTO"},
         "CODIGO_HISTORICO_ADIANTAMENTO=~ ESPECIE_MOVIMENTO_ADIANTAMENTO=~"},
        {"TheSameHistoryIsABalanceOne",
         "dbeHistoricoInvoiceSaldo",
         "130",
         std::nullopt,
         "",
         false,
         {"HISTORICO_DESC_OP_SALDO", "ESPECIE_MOVIMENTO_SALDO"},
         "HISTORICO_DESC_OP_SALDO=Crédito indefinido ESPECIE_MOVIMENTO_SALDO=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre([&](TCustomForm& f) {
            ui::TDBEdit& e = edit(c.edit);
            clica(f, e);
            // Selecting the old text makes the typing replace it; otherwise the code would be
            // added to what the row already held.
            e.selectAll();
            // Typing an empty string would send no key and leave the old code in place, so the
            // selection is deleted instead.
            if (c.texto.empty())
                f.sendKey(ui::VK_DELETE);
            else
                f.typeText(c.texto);
            // The box appears while Tab is being handled, so its answer has to be waiting before
            // the key is sent.
            if (c.caixa) script.box(*c.caixa, c.mensagem);
            f.sendKey(ui::VK_TAB);
            // An announced box that never came would still be waiting in the script, and this
            // catches it.
            EXPECT_TRUE(script.done());
            // Compares addresses: a refusal has to leave this very edit focused, and an accepted
            // or silently kept code must let the focus move on.
            EXPECT_EQ(f.focusedControl() == &e, c.fica);
            EXPECT_EQ(campos(c.campos), c.esperado);
        });
    }
    EXPECT_EQ(errors, "");
}

// Each case focuses an edit, disables a button and presses F3, which shows whether the edit's key
// handling looks at the state of its button.
TEST_F(ParametroBuscas, F3SearchesOnlyWhileItsButtonIsEnabledWhereTheEditSaysSo) {
    struct Case {
        const char* name;
        const char* edit;
        const char* botao;
        bool abre; // the search opens with the button disabled
    };
    // DBEdit2 ignores F3 while b_especie is disabled and DBEdit16 searches regardless of
    // SpeedButton2. edtPrevisaoSaida opens nothing on F3, so b_especie is there just to fill the
    // column.
    const std::vector<Case> cases = {
        {"WhenEnabled", "DBEdit2", "b_especie", false},
        {"Always", "DBEdit16", "SpeedButton2", true},
        {"NoneInADayCount", "edtPrevisaoSaida", "b_especie", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abre([&](TCustomForm& f) {
            clica(f, edit(c.edit));
            controle(c.botao).setEnabled(false);
            std::string visto;
            // Scripted only where a search is due, since an answer nobody collects would fail the
            // check after the key.
            if (c.abre) pesquisa(visto, std::nullopt, 0);
            f.sendKey(ui::VK_F3);
            EXPECT_TRUE(script.done());
            // A search that opened has put at least its captions into visto, so an empty text
            // means that none did.
            EXPECT_EQ(!visto.empty(), c.abre);
            // The window object is used again by the next case, and b_especie appears twice in the
            // table, so its state is put back.
            controle(c.botao).setEnabled(true);
        });
    }
    EXPECT_EQ(errors, "");
}

// The opening looks the API and resource names up again. To tell a fresh lookup from a name the
// list had already read, each case renames both between reading the list and opening the window.
TEST_F(ParametroBuscas, TheOpeningShowsTheIntegrationNamesOrWarnsOfAMissingOne) {
    // Gives the cases that find their resource an id other than 1, with a name of its own.
    exec("INSERT INTO NOVRA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
         "VALUES "
         "(2, 1, 'Cadastro de clientes')");
    struct Case {
        const char* name;
        std::string sets;
        std::string aviso; // the warning the opening shows, or nothing
        std::string nomes; // DESC_API and NOME_RECURSO while the window shows
        bool seguinte;     // the opening steps after the integration ran (the insurance value is editable)
    };
    // The names were changed after the list read them: "novo" is what a lookup of the opening finds.
    const std::vector<Case> cases = {
        {"BothFound", "INTEGRACAO_API_OSGT = 1, ID_INTEGRACAO_RECURSO_PARCEIRO = 2", "",
         "DESC_API=API novo NOME_RECURSO=Recurso novo", true},
        {"AMissingApiStopsTheOpeningSteps", "INTEGRACAO_API_OSGT = 8, ID_INTEGRACAO_RECURSO_PARCEIRO = 2",
         "ATENÇÃO! API não localizada. Por favor verifique.", "DESC_API=~ NOME_RECURSO=Cadastro de clientes",
         false},
        {"AMissingResource", "INTEGRACAO_API_OSGT = 1, ID_INTEGRACAO_RECURSO_PARCEIRO = 9",
         "ATENÇÃO! Integração não localizada. Por favor verifique.", "DESC_API=API novo NOME_RECURSO=~",
         false},
        {"NoResourceYet", "INTEGRACAO_API_OSGT = 1, ID_INTEGRACAO_RECURSO_PARCEIRO = NULL", "",
         "DESC_API=API novo NOME_RECURSO=~", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the new names behind. Restoring them before the list is reopened
        // keeps old and new apart in each round.
        exec("UPDATE NOVRA_MAT.INTEGRACAO_API SET NOME = 'OSGT Thomson Reuters'");
        exec("UPDATE NOVRA_MAT.INTEGRACAO_RECURSO SET NOME_RECURSO = 'Cadastro de clientes'");
        // The insurance flag is set in each case, so a later step of the opening has a reason to
        // enable the insurance value.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_OSGT = 1, "
             "INCLUI_VALOR_CONTAINER_XML = 1, " +
             c.sets + " WHERE CODIGO_EMPRESA = 1");
        // The list takes in the old names here, and has to do so before the next two statements
        // change them.
        reabre();
        exec("UPDATE NOVRA_MAT.INTEGRACAO_API SET NOME = 'API novo'");
        exec("UPDATE NOVRA_MAT.INTEGRACAO_RECURSO SET NOME_RECURSO = 'Recurso novo'");
        // Disabled by hand, so finding it enabled afterwards proves that the opening got as far as
        // the step that governs it.
        janela->dbeValorCoberturaContainer->setEnabled(false);
        // The warning comes up during the opening itself, before the step given to abre runs, so
        // it is scripted first.
        if (!c.aviso.empty()) script.box(ui::BoxKind::Warning, c.aviso);
        abre([&](TCustomForm&) {
            // With API 8 missing, the resource still reads "Cadastro de clientes", the name from
            // the list: the opening stopped before looking it up. With resource 9 missing, the API
            // already reads "API novo", so the API is looked up first.
            EXPECT_EQ(campos({"DESC_API", "NOME_RECURSO"}), c.nomes);
            EXPECT_EQ(janela->dbeValorCoberturaContainer->enabled(), c.seguinte);
        });
    }
    EXPECT_EQ(errors, "");
}

} // namespace
