// A new export order entered on the screen as a clerk does: "&Novo" in the order list, the header
// typed and chosen in its pages (each code showing the name it fills), an invoice added in the
// invoice window, a container added to it in the container window, the order saved. The stored rows
// are read back.
#include "tests/desk/DeskFixture.h"

#include "platform/ui/DBCxGrid.h"
#include "platform/ui/RadioGroup.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "desk/GridViews.h"

namespace {

using desktest::DeskFixture;

class NewOrderDesk : public DeskFixture {
protected:
    // The company keeps no proformas: a new contract needs none.
    NewOrderDesk() {
        theDesk().connection().execute(
            "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 0 WHERE CODIGO_EMPRESA = 1");
    }

    std::string stored(const std::string& sql) {
        const db::Result result = theDesk().connection().execute(sql);
        if (result.rows.empty()) return "(no row)";
        std::string text;
        for (const auto& value : result.rows.at(0))
            text += (text.empty() ? "" : "|") + value.asText();
        return text;
    }
    // A click on the edit, the text typed and Tab to leave it, as a person types a code.
    static void typeInto(desk::FormWindow& window, const std::string& name, const std::string& text) {
        clickOn(window, name);
        QTest::keyClicks(&widget(window, name), desk::qText(text));
        QTest::keyClick(&widget(window, name), Qt::Key_Tab);
    }
    // A click on the radio group's item where it is drawn.
    static void chooseItem(desk::FormWindow& window, const std::string& name, int item) {
        const auto* view = dynamic_cast<const desk::RadioGroupView*>(window.viewOf(control(window, name)));
        ASSERT_NE(view, nullptr) << name;
        QTest::mouseClick(view->widget(), Qt::LeftButton, {}, view->itemRect(item).center());
        EXPECT_EQ(control<ui::TCustomRadioGroup>(window, name).itemIndex(), item) << name;
    }
    static std::string shown(const desk::FormWindow& window, const std::string& name) {
        return desk::modelText(painted(window, name).text());
    }
};

TEST_F(NewOrderDesk, ANewOrderWithItsInvoiceAndAContainerIsEnteredAndStored) {
    desk::FormWindow& orders = open(theDesk().orders(), "Ex_F_OrdemVendaExportacao");
    bool invoiced = false;
    bool contained = false;
    modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
        EXPECT_EQ(desktest::disagreements(detail), "");
        typeInto(detail, "DBEdit1", "CT-2025/001");
        chooseItem(detail, "rdgTipo", 1); // "Exportação Indireta (Estoque)": no production companies
        // Each code shows the name its exit fills beside it; the importer also gives the buyer.
        typeInto(detail, "DBEdit4", "5002");
        EXPECT_EQ(shown(detail, "txtRazaoSocialCliente"), "CARNES D'OURO COMERCIO LDA");
        EXPECT_EQ(shown(detail, "DBTextComprador"), "CARNES D'OURO COMERCIO LDA");
        typeInto(detail, "DBEdit5", "5002");
        EXPECT_EQ(shown(detail, "txtRazaoSocialConsignatario"), "CARNES D'OURO COMERCIO LDA");
        typeInto(detail, "DBEdit6", "PT");
        EXPECT_EQ(shown(detail, "descricao_destino_abate"), "UNIÃO EUROPEIA");
        typeInto(detail, "DBEdit14", "7001");
        EXPECT_EQ(shown(detail, "txtRazaoSocialDespachante"), "DESPACHOS ADUANEIROS PORTELA");
        typeInto(detail, "edtReferenciaCliente", "CDO-2025-4");
        chooseItem(detail, "rgTipoComissao", 2); // "Sem Comissão": the invoice needs no agent
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "tabCondicao")));
        typeInto(detail, "edtShipAnoInicio", "2025");
        typeInto(detail, "edtShipAnoFinal", "2025");
        typeInto(detail, "edtInsurance", "COVERED BY THE BUYER");
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "tabExigencias")));
        clickOn(detail, "chkExigencia");
        typeInto(detail, "edtInspetor", "SGS PORTUGAL");
        EXPECT_EQ(desktest::disagreements(detail), "");

        // The invoice: the order is stored first, then the invoice window opens on a new row.
        ASSERT_TRUE(chooseSheet(detail, control<ui::TTabSheet>(detail, "TabInvoices")));
        modal().window("TF_OrdemVendaExportacaoDetalheInvoice", [&](desk::FormWindow& invoice) {
            invoiced = true;
            typeInto(invoice, "edtNumeroReserva", "RSV-7001");
            typeInto(invoice, "edtNavio", "MSC ORCHESTRA");
            clickOn(invoice, "B_Grava");
        });
        clickOn(detail, "b_adiciona");

        // The container: the new invoice opened in the grid shows its empty container level; a click
        // there and "Inclui Item" open the container window on a new container of that invoice.
        auto& invoices = static_cast<ui::TcxGridDBTableView&>(*detail.form()->findComponent("DTVInvoice"));
        detail.input([&] { invoices.expandRecord(0); });
        QApplication::processEvents();
        QTreeWidget& rows =
            *dynamic_cast<desk::GridTreeView&>(*detail.viewOf(control(detail, "cxGrid1"))).tree();
        QTreeWidgetItem* empty = nullptr;
        for (QTreeWidgetItemIterator it(&rows); *it != nullptr; ++it)
            if ((*it)->text(0) == "<Sem dados para exibir>") empty = *it;
        ASSERT_NE(empty, nullptr);
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                          rows.visualItemRect(empty).intersected(rows.viewport()->rect()).center());
        QApplication::processEvents();
        EXPECT_EQ(control<ui::TcxGrid>(detail, "cxGrid1").focusedView()->name(), "DTVContainer");
        modal().window("TF_OrdemVendaExportacaoDetalheContainer", [&](desk::FormWindow& container) {
            contained = true;
            typeInto(container, "edtNumeroContainer", "MSKU7001234");
            typeInto(container, "edtDataEstufagem", "18/12/2026");
            typeInto(container, "edtLacre", "SL-90001");
            clickOn(container, "B_Grava");
        });
        clickOn(detail, "b_adiciona");
        clickOn(detail, "B_Grava");
    });
    clickOn(orders, "B_Novo");
    ASSERT_TRUE(invoiced);
    ASSERT_TRUE(contained);
    EXPECT_EQ(modal().problems(), std::vector<std::string>{});

    const std::string order =
        stored("SELECT ID_ORDEM_VENDA FROM NOVRA_VEN.ORDEM_VENDA WHERE DESCRICAO = 'CT-2025/001'");
    ASSERT_NE(order, "(no row)");
    EXPECT_EQ(stored("SELECT CODIGO_EMPRESA, CATEGORIA, TIPO, CODIGO_CLIENTE, CODIGO_CONSIGNATARIO, "
                     "TIPO_CONSIGNATARIO, CODIGO_COMPRADOR, PAIS_DESTINO, ID_DESTINO_ABATE, "
                     "CODIGO_DESPACHANTE, NUMERO_REFERENCIA_CLIENTE, TIPO_COMISSAO, SHIP_ANO_INICIO, "
                     "SHIP_ANO_FINAL, INSURANCE, EXIGENCIA, INSPETOR FROM NOVRA_VEN.ORDEM_VENDA "
                     "WHERE ID_ORDEM_VENDA = " +
                     order),
              "1|C|IE|5002|5002|N|102|351|1|7001|CDO-2025-4|S|2025|2025|COVERED BY THE BUYER|1|SGS PORTUGAL");
    const std::string invoice =
        stored("SELECT ID_INVOICE FROM NOVRA_VEN.INVOICE WHERE ID_ORDEM_VENDA = " + order);
    ASSERT_NE(invoice, "(no row)");
    EXPECT_EQ(stored("SELECT COUNT(*), MAX(NUMERO_RESERVA), MAX(NOME_NAVIO) FROM NOVRA_VEN.INVOICE "
                     "WHERE ID_ORDEM_VENDA = " +
                     order),
              "1|RSV-7001|MSC ORCHESTRA");
    EXPECT_EQ(stored("SELECT COUNT(*), MAX(NUMERO_CONTAINER), MAX(LACRE) FROM NOVRA_VEN.CONTAINER "
                     "WHERE ID_INVOICE = " +
                     invoice),
              "1|MSKU 700123-4|SL-90001");
    closeWindow(orders);
}

} // namespace
