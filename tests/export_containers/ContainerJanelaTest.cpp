// The container window shown on a container of the real order window: the opening (the states the
// container's notes, release, exchange, freight and the export parameters give), the stuffing-type
// and exchange rules, and leaving with a negotiated exchange.
#include "tests/export_containers/ContainerJanelaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "platform/data/Field.h"
#include "platform/ui/Design.h"
#include "tests/common/Labels.h"

#include <string>
#include <vector>

namespace {

using containertest::ContainerJanelaFixture;
using containertest::TF_OrdemVendaExportacaoDetalhe;
using containertest::TF_OrdemVendaExportacaoDetalheContainer;
using ui::BoxKind;

// Opens the container window over the real order window against prepared rows and checks what it
// shows, stores and refuses. A test first changes rows with exec, then passes abreContainer a
// callback that works on both windows while they are open. Boxes and windows that a click will
// raise must be put in script before that click, and verifyDone afterwards proves they came up.
// Rows changed by one opening are still there for the next one in the same test, so loops over
// cases either reset them or depend on the order of the cases. The errors text is compared with
// empty after openings, so a failure inside a window does not pass unnoticed.
class ContainerJanela : public ContainerJanelaFixture {};

// The states the opening sets, as one line: enabled (1/0) or shown (v/-).
std::string estados(TF_OrdemVendaExportacaoDetalheContainer& w) {
    // Returns a literal, so the digits of several controls can be chained into one group:
    // "cambio=100" means the exchange choice is open while its date and rate are closed.
    auto e = [](const ui::TControl* c) { return c->enabled() ? "1" : "0"; };
    auto v = [](bool visivel) { return visivel ? "v" : "-"; };
    std::string s;
    // The std::string around the first literal is needed: e returns a const char*, and C++ cannot
    // add two of those.
    s += std::string("data=") + e(w.edtDataEstufagem);
    s += std::string(" itens=") + e(w.b_adiciona) + e(w.b_exclui);
    s += std::string(" cambio=") + e(w.rgCambio) + e(w.edtDataTaxaCambio) + e(w.edtValorTaxaCambio);
    s += std::string(" danfe=") + e(w.cbDestacaValores) + e(w.edtValorSeguro);
    s += std::string(" armazem=") + e(w.edtArmazem) + e(w.btnArmazem);
    // The caption is appended whether or not the label is shown, so "titulo=-" also demands an
    // empty caption on the hidden label, while a linked title reads "titulo=vFR-950".
    s += std::string(" titulo=") + v(w.lblTituloPagar->visible()) + w.txtNumeroTitulo->caption();
    s += std::string(" frete=") + v(w.edtValorFrete->visible()) + " " + w.lblFreteCompanhia->caption();
    // The marks stand for FOB unit value, value, shipping sequence, quantity and dispatch place,
    // in that order. "-v--v" therefore means that only the value and the dispatch place are shown.
    s += std::string(" colunas=") + v(w.DTVProdutoVALOR_UNITARIO_FOB->visible()) +
         v(w.DTVProdutoVALOR->visible()) + v(w.DTVProdutoSEQUENCIA_EMBARQUE->visible()) +
         v(w.DTVProdutoQUANTIDADE->visible()) + v(w.DTVProdutoLOCAL_EXPEDICAO->visible());
    s += std::string(" indireta=") + e(w.grpNotasReferenciadas) + e(w.edtFornecedor) + e(w.B_IncluiNota);
    return s;
}

// One row per kind of container: what its notes, release, exchange and freight lock or show.
TEST_F(ContainerJanela, TheOpeningSetsTheControlsTheContainerAndTheParametersAllow) {
    struct Case {
        const char* name;
        // Statements run in order on top of the loop's reset, so a row lists only what differs
        // from a local, unreleased container with sea freight.
        std::vector<const char*> sql;
        std::string esperado;
    };
    // The second and third rows both release the container with exchange 'N' but differ in order:
    // 900 is finished and gives cambio=000, 901 is open and gives cambio=111. The item buttons
    // stay locked in both (itens=00). The last row sets a warehouse, yet armazem=00 because the
    // stuffing type is still 'L'.
    const std::vector<Case> cases = {
        {"LocalStuffingNegotiable",
         {},
         "data=1 itens=11 cambio=100 danfe=11 armazem=00 titulo=- frete=v Frete Marítimo colunas=-v-v- "
         "indireta=000"},
        {"BilledReleasedAndFinished",
         {"UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 900, CAMBIO = 'N', DATA_LIBERACAO_EXPEDICAO = "
          "SYSDATE, TIPO_ESTUFAGEM = 'T' WHERE ID_CONTAINER = 7"},
         "data=0 itens=00 cambio=000 danfe=00 armazem=11 titulo=- frete=v Frete Marítimo colunas=-v---"
         " indireta=000"},
        {"ReleasedToAnOpenOrderBothPlaces",
         {"UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 901, CAMBIO = 'N', DATA_LIBERACAO_EXPEDICAO = "
          "SYSDATE, TIPO_ESTUFAGEM = 'A' WHERE ID_CONTAINER = 7"},
         "data=1 itens=00 cambio=111 danfe=11 armazem=11 titulo=- frete=v Frete Marítimo colunas=-v--v"
         " indireta=000"},
        {"FobBasisTransferSequenceAndFreightTitle",
         {"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 1, TIPO_TRANSFERENCIA = 'F'"
          " WHERE CODIGO_EMPRESA = 1",
          "UPDATE NOVRA_VEN.CONTAINER SET FRETE_COMPANHIA = 120, TITULO_PAGAR_FRETE = 950, CAMBIO = 'N'"
          " WHERE ID_CONTAINER = 7",
          "UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'A' WHERE ID_INVOICE = 5"},
         "data=1 itens=11 cambio=111 danfe=11 armazem=00 titulo=vFR-950 frete=- Frete Aéreo colunas=vvvv-"
         " indireta=000"},
        {"IndirectExport",
         {"UPDATE NOVRA_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1, CODIGO_FORNECEDOR_IND = 71,"
          " ID_ARMAZEM_EXPORTACAO = 3 WHERE ID_CONTAINER = 7",
          "INSERT INTO NOVRA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER,"
          " SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7, 801)",
          "UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'X' WHERE ID_INVOICE = 5"},
         "data=1 itens=11 cambio=100 danfe=11 armazem=00 titulo=- frete=v Frete Companhia colunas=-v-v-"
         " indireta=111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what earlier rows changed on container 7. The supplier, warehouse and inserted
        // entry note of the indirect export row are not undone, so a row added after it would
        // start with them.
        exec("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL, CAMBIO = 'M', "
             "DATA_LIBERACAO_EXPEDICAO ="
             " NULL, TIPO_ESTUFAGEM = 'L', FRETE_COMPANHIA = 0, TITULO_PAGAR_FRETE = NULL, "
             "EXPORTACAO_INDIRETA ="
             " NULL WHERE ID_CONTAINER = 7");
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 0, TIPO_TRANSFERENCIA = "
             "NULL");
        // Mode 'M' gives the "Frete Marítimo" caption; the rows that expect another caption change
        // the mode themselves.
        exec("UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'M'");
        for (const char* linha : c.sql)
            exec(linha);
        // Filled inside the callback and compared after the window closes. If the callback did not
        // run, it stays empty and the comparison fails.
        std::string visto;
        abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
            // An existing container opens already in edit state, with no click needed to start
            // changing it.
            EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
            EXPECT_EQ(w.edtNumeroContainer->text(), "CONT-7");
            EXPECT_EQ(w.Q_ContainerProduto->RecordCount(), 1);
            visto = estados(w);
        });
        EXPECT_EQ(visto, c.esperado);
        EXPECT_EQ(errors, "");
        // Cleared so that an error in one row is not reported again for the rows after it;
        // EXPECT_EQ does not stop the loop.
        errors.clear();
    }
}

// Each field a clerk types into is named by its label, with the caption the clerk knows it by.
TEST_F(ContainerJanela, EachFieldIsNamedByItsLabel) {
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
        // The pairs tie a field to its caption, not to its member name: edtMarca, for one, is
        // expected under "Health Certificate".
        labelstest::expectLabels({
            {w.edtNumeroContainer, "No. Container"},
            {w.edtDataEstufagem, "Data Estufagem"},
            {w.edtMarca, "Health Certificate"},
            {w.edtArmazem, "Armazem"},
            {w.edtTransportadora, "Transportadora"},
            {w.edtPlacaVeiculo, "Placa Veículo"},
            {w.edtLacre, "Lacre"},
            {w.edtLacreSif, "Lacre SIF"},
            {w.edtNumeroRiex, "Número RIEX"},
            {w.edtDataTaxaCambio, "Câmbio Faturamento"},
            {w.edtValorTaxaCambio, "Valor Câmbio"},
            {w.edtValorFrete, "Frete"},
            {w.edtValorSeguro, "Valor Seguro"},
            {w.edtFreteCompanhia, "Frete Marítimo"},
            {w.edtFornecedor, "Fornecedor"},
            {w.memoObservacaoExpedicao, "Observação Expedição"},
        });
    });
    EXPECT_EQ(errors, "");
}

// Each stuffing type clicked: the warehouse and carrier controls, the kept description and the
// quantity and place columns.
TEST_F(ContainerJanela, TheStuffingTypeOpensTheWarehouseAndNamesTheType) {
    struct Case {
        int item;
        std::string esperado;
    };
    // Item 0 comes last, so it has to close the warehouse and carrier controls that items 1 and 2
    // opened and bring the quantity column back.
    const std::vector<Case> cases = {
        {1, "Armazem 111 qtd=- expedir=-"},
        {2, "Ambos 111 qtd=- expedir=v"},
        {0, "Local 000 qtd=v expedir=-"},
    };
    // A single window takes the three clicks, so each case starts from the state the previous one
    // left.
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            w.rgTipoEstufagem->clickItem(c.item);
            auto e = [](const ui::TControl* x) { return x->enabled() ? "1" : "0"; };
            // The description is read from the container's dataset, not from the radio group,
            // which shows that the click also wrote it there. For item 2 the line reads "Ambos 111
            // qtd=- expedir=v".
            const std::string visto = d.Q_Container->FieldByName("DESC_TIPO_ESTUFAGEM").AsString() + " " +
                                      e(w.edtArmazem) + e(w.btnTransportadora) + e(w.edtPlacaVeiculo) +
                                      " qtd=" + (w.DTVProdutoQUANTIDADE->visible() ? "v" : "-") +
                                      " expedir=" + (w.DTVProdutoLOCAL_EXPEDICAO->visible() ? "v" : "-");
            EXPECT_EQ(visto, c.esperado);
            // The stored letter follows the item's position: 0 gives 'L', 1 gives 'T' and 2 gives
            // 'A'.
            EXPECT_EQ(d.Q_Container->FieldByName("TIPO_ESTUFAGEM").AsString(), c.item == 0   ? "L"
                                                                               : c.item == 1 ? "T"
                                                                                             : "A");
        }
    });
    EXPECT_EQ(errors, "");
}

// The exchange clicked: negotiated opens date and rate unless the released container's order is
// finished; the index movement closes them. "&Sair" refuses a negotiated exchange without a rate.
TEST_F(ContainerJanela, TheExchangeRuleAndLeavingWithANegotiatedExchange) {
    struct Case {
        const char* name;
        const char* sql;
        int item;
        // Expected state of both the date and the rate once the item is clicked.
        bool aberto;
    };
    const std::vector<Case> cases = {
        {"NegotiatedNotReleased", "", 0, true},
        {"Index", "", 1, false},
        {"NegotiatedReleasedOpenOrder",
         "UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 901, DATA_LIBERACAO_EXPEDICAO = SYSDATE", 0,
         true},
        {"NegotiatedReleasedFinishedOrder",
         "UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 900, DATA_LIBERACAO_EXPEDICAO = SYSDATE", 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the release off before each case, since the cases with an order set both columns
        // again.
        exec("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL, DATA_LIBERACAO_EXPEDICAO = NULL");
        // An empty statement means the case runs on the reset rows alone.
        if (*c.sql != 0) exec(c.sql);
        abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
            // The opening can lock this group, as cambio=000 shows for a finished order. Enabling
            // it here lets the click test the exchange rule itself.
            w.rgCambio->setEnabled(true);
            w.rgCambio->clickItem(c.item);
            EXPECT_EQ(w.edtDataTaxaCambio->enabled(), c.aberto);
            EXPECT_EQ(w.edtValorTaxaCambio->enabled(), c.aberto);
            // The rate box also shows its state by colour: the window colour when open, the menu
            // colour when closed.
            EXPECT_EQ(w.edtValorTaxaCambio->color(), c.aberto ? ui::clWindow : ui::clMenu);
        });
        EXPECT_EQ(errors, "");
    }

    // Container 7 still carries the last case's release to order 900 here. The date and rate are
    // written through the dataset's fields, not typed into the controls.
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        w.rgCambio->clickItem(0);
        d.Q_Container->FieldByName("DATA_TAXA_CAMBIO").setAsString("01/03/2024");
        // The date is filled in and only the rate is zero, so the refusal shows that zero counts
        // as not informed.
        d.Q_Container->FieldByName("VALOR_TAXA_CAMBIO").setValue(0);
        script.box(BoxKind::Warning,
                   "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do "
                   "câmbio! Por favor, verifique!");
        w.clickControl(*w.B_Sair);
        // A modal result of 0 means the window stays open after the warning.
        EXPECT_EQ(w.modalResult(), 0);
        // Checked before the next box is scripted, so the warning is proved to belong to the first
        // click.
        script.verifyDone();
        d.Q_Container->FieldByName("VALOR_TAXA_CAMBIO").setValue(5.25);
        script.box(BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrYes);
        w.clickControl(*w.B_Sair);
        EXPECT_NE(w.modalResult(), 0);
    });
    EXPECT_EQ(errors, "");
    // Read back from the table, which proves that answering yes stored both the choice and the
    // rate before the window closed.
    EXPECT_EQ(
        valor("SELECT CAMBIO || ' ' || VALOR_TAXA_CAMBIO FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"),
        "N 5.25");
}

// The item buttons: the item window prepared for the container (its release flag and, under the
// integration without the container switch, its locked controls), a new container saved before its
// first item, and a delete asked first.
TEST_F(ContainerJanela, TheItemButtonsPrepareTheItemWindowAndSaveANewContainerFirst) {
    struct Case {
        const char* name;
        std::vector<const char*> sql;
        std::string esperado; // released, integration, description, save button, popup entry
    };
    // In "1 1 000" the container counts as released, the integration is on, and the description,
    // save button and popup entry are locked. The statements set only an order number, no release
    // date, and the release flag still becomes 1.
    const std::vector<Case> cases = {
        {"Plain", {}, "0 0 111"},
        {"ReleasedUnderLockedIntegration",
         {"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_OSGT = 1, "
          "OSGT_PERMITE_EDITAR_CONTAINER = 0"
          " WHERE CODIGO_EMPRESA = 1",
          "UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 901 WHERE ID_CONTAINER = 7"},
         "1 1 000"},
    };
    // There is no reset between these cases, so the plain one has to run before the one that
    // changes the parameters and the container.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* linha : c.sql)
            exec(linha);
        abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
            std::string visto;
            script.window("TF_OrdemVendaExportacaoDetalheContainerProduto", [&](ui::TCustomForm& f) {
                auto& item = dynamic_cast<exportorders::TF_OrdemVendaExportacaoDetalheContainerProduto&>(f);
                // The item window works directly on the container window's product dataset, so an
                // edit or cancel in one is seen by the other.
                EXPECT_EQ(item.MainTable, w.Q_ContainerProduto.get());
                EXPECT_EQ(w.Q_ContainerProduto->FieldByName("ID_CONTAINER_PRODUTO").AsInteger(), 9);
                auto e = [](bool x) { return x ? "1" : "0"; };
                visto = std::string(e(item.containerLiberadoExpedicao)) + " " + e(item.Parametro_OSGT == 1) +
                        " " + e(item.edtDescricaoCliente->enabled()) + e(item.B_Grava->enabled()) +
                        e(item.Grava1->enabled());
                // Ends the edit on the shared dataset before closing, so the container window gets
                // it back with nothing pending.
                item.MainTable->Cancel();
                f.setModalResult(ui::mrCancel);
            });
            w.PageControl1->selectTab(*w.tabProdutos);
            w.clickControl(*w.b_altera);
            script.verifyDone();
            EXPECT_EQ(visto, c.esperado);
            // The cancelled edit leaves the cursor on the same item.
            EXPECT_EQ(w.Q_ContainerProduto->FieldByName("ID_CONTAINER_PRODUTO").AsInteger(), 9);
        });
        EXPECT_EQ(errors, "");
    }

    // Takes the release off again, because a released container has its add and delete buttons
    // locked and the delete further down uses container 7.
    exec("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL");
    // Id 0 opens the window on a new container instead of an existing one.
    abreContainer(0, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        d.Q_Container->FieldByName("NUMERO_CONTAINER").setAsString("NOVO-2");
        script.window("TF_OrdemVendaExportacaoDetalheContainerProduto", [&](ui::TCustomForm& f) {
            EXPECT_EQ(w.Q_ContainerProduto->State(), data::dsInsert);
            w.Q_ContainerProduto->Cancel();
            f.setModalResult(ui::mrCancel);
        });
        w.PageControl1->selectTab(*w.tabProdutos);
        w.clickControl(*w.b_adiciona);
        script.verifyDone();
        // The item was cancelled, but the container was already saved: it is back in edit state
        // and its row is in the table.
        EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE NUMERO_CONTAINER = 'NOVO-2'"), "1");
    });
    EXPECT_EQ(errors, "");

    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
        w.PageControl1->selectTab(*w.tabProdutos);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        w.clickControl(*w.b_exclui);
        script.verifyDone();
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 7"), "0");
    });
    EXPECT_EQ(errors, "");
}

// The advanced search's container: the list moves to its order and the container window edits it
// with "&Novo" disabled while shown; a container the order no longer has opens nothing.
TEST_F(ContainerJanela, TheAdvancedSearchOpensTheLocatedContainer) {
    // Order 11 gets a second invoice by air with its own container, so finding container 8 means
    // moving the invoice as well.
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE) VALUES "
         "(6, 'I-6',"
         " 11, 'A')");
    exec("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, FRETE_COMPANHIA) "
         "VALUES (8, 6,"
         " 'CONT-8', 0)");
    abre();
    filtra(1, "A", "C");
    auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(*lista->F_OrdemVendaExportacaoDetalhe.janela);
    preparaContainers(d);
    TF_OrdemVendaExportacaoDetalheContainer& w = *d.F_OrdemVendaExportacaoDetalheContainer;
    // Scripts the search window to return a chosen container of order 11, invoice 6. The id is
    // captured by value because the handler runs at the later click, after this lambda has
    // returned.
    auto escolhe = [&](int container) {
        script.window("TF_LocalizadorTeste", [=, this](ui::TCustomForm& f) {
            localizador->escolha = {"Container", 1, 11, 6, container};
            f.setModalResult(ui::mrYes);
        });
    };
    escolhe(8);
    script.window("TF_OrdemVendaExportacaoDetalheContainer", [&](ui::TCustomForm& f) {
        EXPECT_FALSE(w.B_Novo->enabled());
        EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
        EXPECT_EQ(w.edtNumeroContainer->text(), "CONT-8");
        // The invoice dataset must have moved to the container's invoice too; the "Frete Aéreo"
        // caption below follows from that invoice's mode 'A'.
        EXPECT_EQ(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), 6);
        EXPECT_EQ(w.lblFreteCompanhia->caption(), "Frete Aéreo");
        d.Q_Container->Cancel();
        f.setModalResult(ui::mrCancel);
    });
    lista->clickControl(*lista->B_LocalizaInvoice);
    script.verifyDone();
    // The window object outlives its showing, so the restored button can be checked after it
    // closes.
    EXPECT_TRUE(w.B_Novo->enabled());

    // No container has id 999, so only the warning is scripted and no container window is
    // expected.
    escolhe(999);
    script.box(BoxKind::Warning, "O Container não pertence mais à Ordem de Venda 11.");
    lista->clickControl(*lista->B_LocalizaInvoice);
    script.verifyDone();
    EXPECT_TRUE(w.B_Novo->enabled());
    EXPECT_EQ(errors, "");
}

// Under the trade integration without the container switch the editing controls are locked, the item
// buttons too (the opening's own rule does not open them again); the next opening without the
// integration (another company's order) opens them again.
TEST_F(ContainerJanela, TheIntegrationLocksTheEditingControlsForThatOpeningOnly) {
    auto estado = [](TF_OrdemVendaExportacaoDetalheContainer& w) {
        std::string s;
        // The element type is spelled out because the controls belong to different classes and no
        // common pointer type would be deduced. Grava1 is added separately, which makes ten digits
        // in all.
        for (const ui::TControl* c : std::initializer_list<const ui::TControl*>{
                 w.B_Novo, w.B_Grava, w.pnlCabecalho, w.b_adiciona, w.b_exclui, w.tabObservacaoExpedicao,
                 w.tabCertificados, w.tabExportacaoIndireta, w.tabShipingMarks})
            s += c->enabled() ? "1" : "0";
        return s + (w.Grava1->enabled() ? "1" : "0");
    };
    std::string travado, livre;
    // The last two arguments turn the integration on and the container switch off for this
    // opening; the second call leaves them out.
    abreContainer(
        7,
        [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
            travado = estado(w);
        },
        nullptr, true, false);
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
        livre = estado(w);
    });
    // The fourth and fifth digits are the item buttons, which the opening would otherwise enable
    // for this unreleased container.
    EXPECT_EQ(travado, "0000000000");
    EXPECT_EQ(livre, "1111111111");
    EXPECT_EQ(errors, "");
}

} // namespace
