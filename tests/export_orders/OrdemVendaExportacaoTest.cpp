// The export order list: its filters, the header's ruled columns, a new order's defaults and the
// header's statements, the hand-over to the detail window in each mode, the rights, the advanced
// search and the weeks, on a reference database of the test's own rows.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"

#include <cstdio>
#include <functional>
#include <tuple>

namespace {

using exportorders::TF_OrdemVendaExportacao;
using orderstest::OrdemVendaFixture;
using ui::TCustomForm;

// Adds nothing to the fixture; it gives these tests a suite name of their own, apart from the demo
// database suite below.
class OrdemVendaExportacao : public OrdemVendaFixture {};

TEST_F(OrdemVendaExportacao, FiltersBySituationCategoryAndCompanyOfTheBox) {
    abre();
    EXPECT_EQ(lista->caption(), "Ordem Venda de Exportação");
    EXPECT_EQ(lista->DBLookupComboBox1->keyValue(), "1"); // the current company
    EXPECT_EQ(lista->DBLookupComboBox1->text(), "( 01) Alfa");
    // Before any filter is set, the list shows what company 1, situation A and category C give,
    // the same as the first case below.
    EXPECT_EQ(ids(), "11");
    struct Case {
        const char* name;
        int empresa;
        const char* situacao;
        const char* categoria;
        std::string ids;
    };
    // A selects open orders, F closed ones and AB both: order 11 appears under A, 12 under F, and
    // AB gives "12,11" with the higher id first. Company 3 has no rows and must give an empty list
    // without an error.
    const std::vector<Case> cases = {
        {"OpenWithContract", 1, "A", "C", "11"},
        {"ClosedWithContract", 1, "F", "C", "12"},
        {"BothWithContract", 1, "AB", "C", "12,11"},
        {"OpenWithoutContract", 1, "A", "S", "13"},
        {"BothWithoutContract", 1, "AB", "S", "14,13"},
        {"OtherCompany", 2, "A", "C", "21"},
        {"CompanyWithoutExportParameters", 3, "AB", "C", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filtra(c.empresa, c.situacao, c.categoria);
        EXPECT_EQ(ids(), c.ids);
        // The parameters are checked as well as the rows, so a case cannot pass with the right ids
        // while the query was given other values.
        EXPECT_EQ(tabela().ParamByName("Situacao").Value().asString(), c.situacao);
        EXPECT_EQ(tabela().ParamByName("CATEGORIA").Value().asString(), c.categoria);
        EXPECT_EQ(tabela().ParamByName("codigo_empresa").Value().asInteger(), c.empresa);
        // The box moves the company list: the detail window reads the chosen company's row there.
        EXPECT_EQ(lista->Q_Empresa->FieldValues("CODIGO_EMPRESA").asInteger(), c.empresa);
    }
    EXPECT_EQ(errors, "");
}

// Prepares rows that each feed one computed or defaulted column, then reads the columns back
// through the list. Orders 11 and 12 differ on purpose: one holds the stored value where the other
// shows the default.
TEST_F(OrdemVendaExportacao, ReadsTheRuledColumnsOfTheHeader) {
    // Longer than the 255 characters the list returns, so the cut is visible: 300 go in and 255
    // are expected back.
    const std::string longo(300, 'x');
    exec("INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (5, 'Kessel')");
    exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (7, 70, 'Harbin')");
    // The importer code 70 matches the entity's CODIGO_ENTIDADE, not its ID_ENTIDADE 7, so the
    // name 'Harbin' is found only through the code.
    exec("INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA, CODIGO_IMPORTADOR) "
         "VALUES (1, 1, 'PF-1', 70)");
    exec("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 1, "
         "'CUPIM')");
    exec("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 2, "
         "'PICANHA')");
    // Two items on order 11 with different products, which the list must join into the single text
    // "CUPIM,PICANHA".
    for (const char* item : {"1, 11, 1", "2, 11, 2"})
        exec(std::string("INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                         "SEQUENCIAL_PRODUTO) VALUES (") +
             item + ")");
    for (const char* invoice : {"1, 'I-1', 11", "2, 'I-2', 11"})
        exec(std::string(
                 "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (") +
             invoice + ")");
    // Both containers hang on invoice 2 and none on invoice 1. The order must still count two
    // invoices and two containers, so neither count may multiply or drop rows of the other.
    for (const char* container : {"1, 2", "2, 2"})
        exec(std::string("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (") + container +
             ")");
    // Row 2 has the latest date but row 3 the highest id, so the expected "ERRO" proves that the
    // status is picked by date. The replace puts TO_DATE( before the last quoted text: "1, 'P',
    // '01/03/2024 10:00'" becomes "1, 'P', TO_DATE('01/03/2024 10:00'", and the text appended next
    // supplies the format and the closing bracket.
    for (const char* fila :
         {"1, 'P', '01/03/2024 10:00'", "2, 'E', '02/03/2024 10:00'", "3, 'I', '01/03/2024 11:00'"})
        exec(std::string("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, STATUS_INTEGRACAO, "
                         "DATA_TRANSACAO, "
                         "CHAVE, TABELA, TIPO_TRANSACAO, CODIGO_EMPRESA) VALUES (") +
             std::string(fila).replace(std::string(fila).rfind(", '"), 2, ", TO_DATE(") +
             ", 'DD/MM/YYYY HH24:MI'), 21, 'ORDEM_VENDA', 'I', 2)");
    // PRE_PAGAMENTO is left alone here, so order 11 shows the default P, while order 12 below
    // stores N.
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET VALIDITY = '" + longo +
         "', CODIGO_CLIENTE = 5, TIPO_CONSIGNATARIO = 'O', TIPO_COMISSAO = 'P', PERCENTUAL_COMISSAO = 2.5, "
         "ID_PROFORMA = 1, TIPO_EXPORTACAO_OSGT = '01' WHERE ID_ORDEM_VENDA = 11");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = 'N', TIPO_CONSIGNATARIO = 'N' "
         "WHERE ID_ORDEM_VENDA = 12");
    abre();
    struct Case {
        const char* name;
        int empresa;
        int ordem;
        const char* campo;
        std::string valor; // "~" for null
    };
    // The expected values are display texts, not raw ones: the commission stored as 2.5 reads
    // "2,50", and type codes read as their descriptions. Order 12 has no export type set by this
    // test and shows "08", while order 11 keeps its own "01".
    const std::vector<Case> cases = {
        {"ConditionTextCutAt255", 1, 11, "VALIDITY", std::string(255, 'x')},
        {"ExportTypeAsStored", 1, 11, "TIPO_EXPORTACAO_OSGT", "01"},
        {"ExportTypeDefault", 1, 12, "TIPO_EXPORTACAO_OSGT", "08"},
        {"PrePaymentDefaultWhenChecked", 1, 11, "PRE_PAGAMENTO", "P"},
        {"PrePaymentAsStored", 1, 12, "PRE_PAGAMENTO", "N"},
        {"PrePaymentNullWhenNotChecked", 2, 21, "PRE_PAGAMENTO", "~"},
        {"Importer", 1, 11, "razao_social_cliente", "Kessel"},
        {"ConsigneeTypeToBearer", 1, 11, "descricao_tipo_consignatario", "Ao Portador"},
        {"ConsigneeTypeNominal", 1, 12, "descricao_tipo_consignatario", "Nominal"},
        {"CommissionType", 1, 11, "descricao_tipo_comissao", "Pago em Território Nacional"},
        {"CommissionShown", 1, 11, "percentual_comissao", "2,50"},
        {"Invoices", 1, 11, "qtd_invoice", "2"},
        {"ContainersOfTheInvoices", 1, 11, "container", "2"},
        {"NoContainers", 1, 12, "container", "0"},
        {"ClosingUserAndDate", 1, 12, "fechamento", "VENDAS - 28/02/2024 17:40:05"},
        {"OpenHasNoClosing", 1, 11, "fechamento", "~"},
        {"ProformaImporterFromItsEntity", 1, 11, "importador_proforma", "Harbin"},
        {"Products", 1, 11, "descricao_produto", "CUPIM,PICANHA"},
        {"NationalCurrency", 1, 11, "cifra_moeda_nacional", "R$"},
        {"LatestQueueStatus", 2, 21, "status_integracao", "ERRO"},
        {"CompanyNames", 2, 21, "nome_fantasia", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // AB is needed because order 12 is closed; the company changes too, since order 21 belongs
        // to company 2.
        filtra(c.empresa, "AB", "C");
        // A failed search must end the test here, or the field below would be read from some other
        // order.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", c.ordem));
        const data::TField& campo = tabela().FieldByName(c.campo);
        EXPECT_EQ(campo.IsNull() ? "~" : campo.DisplayText(), c.valor);
    }
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaExportacao, EachOpeningSetsTheMasksAndTheIntegrationColumnFromTheFirstOrdersCompany) {
    abre();
    struct Case {
        const char* name;
        int empresa;
        bool integracao;
        std::string referencia, contrato;
    };
    // The order of the cases matters. Company 1 sets masks that company 2 must clear, and company
    // 2 shows the integration column that the empty list of company 3 must hide again.
    const std::vector<Case> cases = {
        {"MasksOfTheCompany", 1, false, "9999/99", "999.999;0"},
        {"IntegratingCompanyBlankMasks", 2, true, "", ""},
        {"EmptyList", 3, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        escolheEmpresa(c.empresa);
        EXPECT_EQ(lista->grdOVSTATUS_INTEGRACAO->visible(), c.integracao);
        EXPECT_EQ(tabela().FieldByName("NUMERO_REFERENCIA_FRIGORIFICO").EditMask(), c.referencia);
        EXPECT_EQ(tabela().FieldByName("numero_contrato_preferencia").EditMask(), c.contrato);
    }
}

// Follows one order through its whole life: insertion with defaults, an edit that also changes its
// key, and deletion. Each step reads the table directly, so that it does not depend on what the
// list shows.
TEST_F(OrdemVendaExportacao, ANewOrderStartsWithItsDefaultsAndIsStoredChangedAndDeleted) {
    struct Case {
        const char* name;
        rtl::Variant tipoExportacao;
        std::string gravado; // TIPO_EXPORTACAO_OSGT stored
    };
    const std::vector<Case> cases = {
        {"ExportTypeOfTheBox", rtl::Variant("03"), "03"},
        {"EmptyBoxLeavesItNull", rtl::Variant(""), "~"},
    };
    abre();
    // The session stays on company 1, so the leading 2 in the defaults below can come only from
    // the box.
    escolheEmpresa(2); // the box's company, not the current one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        detalhe->chamadas.clear();
        detalhe->tipoExportacao = c.tipoExportacao;
        // Declared outside the window script because the id is taken while the window is open and
        // used again after it has closed.
        std::string id;
        script.window("TF_DetalheOrdemTeste", [&](TCustomForm& f) {
            EXPECT_EQ(tabela().State(), data::dsInsert);
            std::string valores;
            for (const char* campo :
                 {"CODIGO_EMPRESA", "TIPO_CONSIGNATARIO", "TIPO_COMISSAO", "PERCENTUAL_COMISSAO",
                  "VALOR_ADIANTAMENTO", "EXIGENCIA", "USUARIO_CRIACAO", "PRE_PAGAMENTO", "CATEGORIA", "TIPO",
                  "cifra_moeda_nacional"})
                valores += tabela().FieldByName(campo).AsString() + " ";
            // The fields in the order of the loop, each followed by a blank: company 2, consignee
            // N, commission G, three zeros, user NOVRA, prepayment P, category C, type ED and
            // currency R$.
            EXPECT_EQ(valores, "2 N G 0 0 0 NOVRA P C ED R$ ");
            id = tabela().FieldByName("ID_ORDEM_VENDA").AsString();
            // Exactly one call since the clearing above: the detail window is reset once before it
            // is shown.
            EXPECT_EQ(detalhe->chamadas, std::vector<std::string>{"reinicia"});
            tabela().FieldByName("DESCRICAO").setAsString("nova");
            tabela().FieldByName("codigo_pais").setAsString("BR");
            tabela().FieldByName("codigo_incoterms").setAsString("FOB"); // company 2 integrates
            f.clickControl(*detalhe->B_Grava);
        });
        lista->clickControl(*lista->B_Novo);
        script.verifyDone();
        EXPECT_EQ(ids().substr(0, id.size()), id); // reloaded: the new order first
        // A null adds nothing to a text joined with ||, so the "~" of the second case is expected
        // as an empty piece: "nova||P|NOVRA|data".
        EXPECT_EQ(valor("SELECT DESCRICAO || '|' || TIPO_EXPORTACAO_OSGT || '|' || PRE_PAGAMENTO || '|' || "
                        "USUARIO_CRIACAO || '|' || NVL2(DATA_CRIACAO, 'data', 'sem data') "
                        "FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " +
                        id),
                  "nova|" + (c.gravado == "~" ? "" : c.gravado) + "|P|NOVRA|data");
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA IN (1001, 1002)"), "2");

    script.window("TF_DetalheOrdemTeste", [&](TCustomForm& f) {
        EXPECT_EQ(tabela().State(), data::dsEdit);
        // Changing the key makes the update look for the row by its old id. The counts below show
        // the result: 1200 holds the new text and 1002 is gone, so the row was changed and not
        // copied.
        tabela().FieldByName("ID_ORDEM_VENDA").setAsInteger(1200);
        tabela().FieldByName("DESCRICAO").setAsString("alterada");
        f.clickControl(*detalhe->B_Grava);
    });
    lista->clickControl(*lista->B_Altera); // the newest: 1002
    EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1200"), "alterada");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1002"), "0");

    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    lista->clickControl(*lista->B_Exclui);
    script.verifyDone();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1200"), "0");
    EXPECT_EQ(ids(), "1001,21");
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaExportacao, HandsTheOrderToTheDetailWindowInTheModeOfEachAction) {
    // Gives order 11 a queue row with status P. The detail window must receive it when the order
    // is changed, but get nothing for a new order.
    exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
         "TIPO_TRANSACAO, "
         "STATUS_INTEGRACAO, CODIGO_EMPRESA) VALUES (1, 11, SYSDATE, 'ORDEM_VENDA', 'I', 'P', 1)");
    struct Case {
        const char* name;
        std::function<void(TF_OrdemVendaExportacao&)> acao;
        data::TDataSetState estado;
        std::string integracao; // the integration row the detail window was given
        std::string depois;     // the list afterwards
    };
    // Button, double click and Alt+Enter must all end in the same edit of order 11; only the
    // insertion differs, in its state and in the missing integration row.
    const std::vector<Case> cases = {
        {"New", [](auto& l) { l.clickControl(*l.B_Novo); }, data::dsInsert, "", "15,11"},
        {"Change", [](auto& l) { l.clickControl(*l.B_Altera); }, data::dsEdit, "P", "15,11"},
        {"ChangeByDoubleClick", [](auto& l) { l.cxGrid1->doubleClick(); }, data::dsEdit, "P", "15,11"},
        {"ChangeFromTheMenu", [](auto& l) { l.sendKey(ui::VK_RETURN, ui::Alt); }, data::dsEdit, "P", "15,11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Order 15 is inserted inside the window of every case, so it is removed first; the list
        // then starts with 11 alone and the 15 seen afterwards proves a reload.
        exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 15");
        if (lista != nullptr) ui::freeComponent(lista);
        abre();
        script.window("TF_DetalheOrdemTeste", [&](TCustomForm& f) {
            EXPECT_EQ(tabela().State(), c.estado);
            if (c.estado == data::dsEdit) {
                EXPECT_EQ(tabela().FieldByName("ID_ORDEM_VENDA").AsString(), "11");
            }
            data::TQuery& integracao = *detalhe->Q_Integracao_OSGT;
            // A closed query and an open one without rows both count as "no integration row";
            // testing Active first avoids reading a query that was never opened.
            EXPECT_EQ(integracao.Active() && !integracao.IsEmpty()
                          ? integracao.FieldByName("STATUS_INTEGRACAO").AsString()
                          : "",
                      c.integracao);
            // An order made meanwhile shows once the detail window closes.
            exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CATEGORIA) VALUES (15, "
                 "1, 'C')");
            // Drops the insertion or edit before leaving, so the New case adds no order of its own
            // and the list ends as "15,11" in every case.
            tabela().Cancel();
            f.clickControl(*detalhe->B_Sair);
        });
        c.acao(*lista);
        script.verifyDone();
        EXPECT_EQ(ids(), c.depois);
    }
    // A deletion asks first and leaves the list without a reload.
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CATEGORIA) VALUES (16, 1, 'C')");
    // Order 16 was stored behind the list's back. After No the list is still "15,11", and after
    // Yes it is "11", without 16, so the deletion did not reload it. The final count of 1 is order
    // 16 itself.
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
    lista->clickControl(*lista->B_Exclui);
    EXPECT_EQ(ids(), "15,11");
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    lista->clickControl(*lista->B_Exclui);
    script.verifyDone();
    EXPECT_EQ(ids(), "11");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA IN (15, 16)"), "1");
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaExportacao, ButtonsFollowTheRightsAndTheRows) {
    struct Case {
        const char* name;
        const char* direitos; // NO_INSERT, NO_UPDATE, NO_DELETE
        int empresa;
        // Two digits for each action, the button first and then its menu item, 1 meaning enabled.
        // "Novo=00" thus says that both ways to a new order are closed.
        std::string estados;
    };
    // The last case has every right but no rows: a new order stays possible, while change and
    // deletion are disabled for want of an order to act on.
    const std::vector<Case> cases = {
        {"AllRights", "0, 0, 0", 1, "Novo=11 Altera=11 Exclui=11"},
        {"NoInsert", "1, 0, 0", 1, "Novo=00 Altera=11 Exclui=11"},
        {"NoDelete", "0, 0, 1", 1, "Novo=11 Altera=11 Exclui=00"},
        {"EmptyList", "0, 0, 0", 3, "Novo=11 Altera=00 Exclui=00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rights and session company are written before the list is built again, since each case
        // checks the state the list has right after opening.
        exec("DELETE FROM NOVRA.DIREITO_USUARIO");
        exec(std::string("INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                         "VALUES ('NOVRA', ") +
             c.direitos + ")");
        exec("UPDATE NOVRA.SESSAO_NOVRA SET CODIGO_EMPRESA = " + std::to_string(c.empresa));
        if (lista != nullptr) ui::freeComponent(lista);
        abre();
        std::string estados;
        const std::tuple<const char*, ui::TSpeedButton*, ui::TMenuItem*> pares[] = {
            {"Novo", lista->B_Novo, lista->Novo1},
            {"Altera", lista->B_Altera, lista->Altera1},
            {"Exclui", lista->B_Exclui, lista->Exclui1},
        };
        for (auto [nome, botao, item] : pares)
            estados += std::string(estados.empty() ? "" : " ") + nome + "=" + (botao->enabled() ? "1" : "0") +
                       (item->enabled() ? "1" : "0");
        EXPECT_EQ(estados, c.estados);
        EXPECT_FALSE(lista->B_Print->visible());
        EXPECT_FALSE(lista->Imprime1->visible());
        // No window is queued in the script for this double click, which must respect the disabled
        // button although it does not go through it.
        if (!lista->B_Altera->enabled()) lista->cxGrid1->doubleClick(); // opens nothing
    }
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaExportacao, TheAdvancedSearchHandsTheChosenRowOnAndReleasesTheLocator) {
    struct Case {
        const char* name;
        ui::TModalResult resultado;
        exportorders::TEscolhaLocalizador escolha;
        bool abreDetalhe;
        std::string chamadas;
        std::string erro;
    };
    // The kind is matched without regard to case, as "Ordem Venda" and "invoice" show. An order
    // opens the detail window only if the list can hold it: 13 is of category S while the list
    // shows C, so nothing opens. An invoice or container is passed on by its own id, 901 or 77,
    // and anything but mrYes is ignored.
    const std::vector<Case> cases = {
        {"ListedOrder", ui::mrYes, {"Ordem Venda", 1, 11, {}, {}}, true, "", ""},
        {"OrderMadeSinceTheReload", ui::mrYes, {"ORDEM VENDA", 1, 17, {}, {}}, true, "", ""},
        {"OrderOfTheOtherCategory", ui::mrYes, {"ORDEM VENDA", 1, 13, {}, {}}, false, "", ""},
        {"Invoice", ui::mrYes, {"invoice", 1, 11, 901, {}}, false, "invoice 901", ""},
        {"Container", ui::mrYes, {"CONTAINER", 1, 11, 901, 77}, false, "container 77", ""},
        {"HandOverFails", ui::mrYes, {"INVOICE", 1, 11, 0, {}}, false, "invoice 0", "invoice window failed"},
        {"NotYes", ui::mrCancel, {"ORDEM VENDA", 1, 11, {}, {}}, false, "", ""},
    };
    abre();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        detalhe->chamadas.clear();
        script.window("TF_LocalizadorTeste", [&](TCustomForm& f) {
            // An order made while the locator is open is not in the list yet.
            if (c.escolha.idOrdemVenda.asInteger() == 17)
                exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, CATEGORIA) VALUES "
                     "(17, 1, "
                     "'C')");
            localizador->escolha = c.escolha;
            f.setModalResult(c.resultado);
        });
        std::string aberta;
        // Queued after the locator's script, in the order the windows appear, and only for cases
        // that should open it; a script left over would be caught by verifyDone.
        if (c.abreDetalhe)
            script.window("TF_DetalheOrdemTeste", [&](TCustomForm& f) {
                aberta = tabela().FieldByName("ID_ORDEM_VENDA").AsString();
                f.clickControl(*detalhe->B_Sair);
            });
        lista->clickControl(*lista->B_LocalizaInvoice);
        script.verifyDone();
        // Stays empty when no detail window ran, so the same check covers both outcomes.
        EXPECT_EQ(aberta, c.abreDetalhe ? c.escolha.idOrdemVenda.asString() : "");
        std::string chamadas;
        for (const std::string& chamada : detalhe->chamadas)
            chamadas += chamada;
        EXPECT_EQ(chamadas, c.chamadas);
        // In the failing case the error must reach the handler, and the locator must still be
        // released afterwards.
        EXPECT_EQ(errors, c.erro);
        EXPECT_FALSE(localizador); // released in every case
    }
}

TEST_F(OrdemVendaExportacao, EveryShowingFillsTheFiftyTwoWeeksAndPlacesTheExitButton) {
    abre();
    lista->close();
    lista->show();
    data::TMemDataSet& semanas = *lista->cdsSemanas;
    // The list has been shown twice by now, so 52 and not 104 proves that each showing refills the
    // weeks instead of adding to them.
    EXPECT_EQ(semanas.RecordCount(), 52);
    int esperado = 1;
    for (semanas.First(); !semanas.Eof(); semanas.Next(), ++esperado) {
        char texto[16];
        // Two digits with a leading zero: the first row must read "Week 01" and the last "Week
        // 52".
        std::snprintf(texto, sizeof texto, "Week %02d", esperado);
        EXPECT_EQ(semanas.FieldByName("NUMERO_SEMANA").AsFloat(), esperado);
        EXPECT_EQ(semanas.FieldByName("SEMANA").AsString(), texto);
    }
    // The exit button starts one pixel past the right edge of the separator.
    EXPECT_EQ(lista->B_Sair->left(), lista->SeparadorInvoice->left() + lista->SeparadorInvoice->width() + 1);
    EXPECT_EQ(lista->B_LocalizaInvoice->caption(), "Pes&quisa Avançada");
    EXPECT_EQ(lista->B_LocalizaInvoice->hint(), "Localizar Invoice");
}

// The list is maximised once its orders are read, at every showing, whatever state it was left in.
TEST_F(OrdemVendaExportacao, EveryShowingMaximisesTheListAfterItsReload) {
    abre();
    EXPECT_EQ(lista->windowState(), ui::TWindowState::wsMaximized);
    lista->close();
    // Set while the list is closed, so the maximised state at the end can come only from the
    // second showing.
    lista->setWindowState(ui::TWindowState::wsNormal);
    std::vector<ui::TWindowState> aoLer;
    // The existing handler is kept and called from the new one, so the list still does its own
    // work after each opening while the window state is recorded.
    auto depoisDeAbrir = tabela().AfterOpen;
    tabela().AfterOpen = [&](data::TDataSet& d) {
        aoLer.push_back(lista->windowState());
        if (depoisDeAbrir) depoisDeAbrir(d);
    };
    lista->show();
    // One single entry, and it is wsNormal: the showing reads the orders once, and the window is
    // maximised only after that.
    EXPECT_EQ(aoLer, std::vector<ui::TWindowState>{ui::TWindowState::wsNormal});
    EXPECT_EQ(lista->windowState(), ui::TWindowState::wsMaximized);
    EXPECT_EQ(errors, "");
}
TEST_F(OrdemVendaExportacao, TheListAndItsDetailWindowLiveAndGoTogether) {
    abre();
    // This reference turns empty when the window is destroyed, so it can be tested after the plain
    // pointer has become useless.
    ui::ComponentRef<orderstest::TF_DetalheOrdemTeste> janela(detalhe);
    // The application owns the detail window, not the list, so freeing the list does not remove it
    // through ownership; the list has to see to it.
    EXPECT_EQ(detalhe->owner(), &app);
    ui::freeComponent(lista);
    // The pointer would otherwise still refer to the freed list.
    lista = nullptr;
    EXPECT_FALSE(janela);
}

class OrdemVendaDemo : public OrdemVendaFixture {
protected:
    // The flag makes the fixture use the demo database instead of the test's own rows.
    OrdemVendaDemo() : OrdemVendaFixture(true) {}
};

TEST_F(OrdemVendaDemo, TheDemoDatabaseListsTheHeadOfficesOrdersWithTheirLookups) {
    abre();
    struct Case {
        const char* name;
        const char* situacao;
        const char* categoria;
        std::string ids;
    };
    for (const Case& c : std::vector<Case>{{"OpenContracts", "A", "C", "801"},
                                           {"ClosedContracts", "F", "C", "802"},
                                           {"WithoutContract", "AB", "S", "803"}}) {
        SCOPED_TRACE(c.name);
        filtra(1, c.situacao, c.categoria);
        EXPECT_EQ(ids(), c.ids);
    }
    // The loop ended on order 803, so the filter goes back to open contracts to make 801 the
    // current row for the lookups.
    filtra(1, "A", "C");
    std::string valores;
    for (const char* campo : {"qtd_invoice", "container", "codigo_pais", "descricao_porto",
                              "codigo_incoterms", "razao_social_despachante", "descricao_destino_abate",
                              "descricao_idioma", "descricao_produto", "cifra_moeda", "cifra_moeda_nacional"})
        valores += tabela().FieldByName(campo).AsString() + "|";
    // One piece for each field in the order of the loop: one invoice with three containers, then
    // country, port, terms, broker, destination, language, the two products joined by a comma, and
    // both currency signs.
    EXPECT_EQ(valores, "1|3|PT|LEIXOES - PORTUGAL|CFR|DESPACHOS ADUANEIROS PORTELA|UNIÃO EUROPEIA|ENGLISH|"
                       "CARNE BOVINA CONGELADA - CUPIM,CARNE BOVINA CONGELADA - ALCATRA COMPLETA|US$|R$|");
    EXPECT_EQ(errors, "");
}

} // namespace
