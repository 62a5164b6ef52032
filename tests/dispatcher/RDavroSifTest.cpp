// The dispatcher report window on the demo database: the company box at show, the invoice search by
// button and F3, the report run with its queries and the first container's date refresh, the preview
// released afterwards, the shipping details on request, and an unknown invoice.
#include "reports/dispatcher/U_RDavroSif.h"
#include "tests/common/RefDbWindows.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "forms/base/U_Preview.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using dispatcher::TF_RDavroSif;
using ui::TCustomForm;

constexpr const char* kInvoice = "EX-2024/017";

class RDavroSif : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    RDavroSif() {
        connection->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        app.createForm(forms::F_PesquisaGlobal5);
        janela = app.createForm(dispatcher::F_RDavroSif);
        janela->show();
    }
    ~RDavroSif() override {
        ui::freeComponent(janela);
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    std::string valor(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? "~" : r.rows[0][0].asText();
    }
    // Presses "&Visualiza" and leaves the preview by its "&Sair".
    void visualiza() {
        script.window("TF_Preview", [&](TCustomForm& preview) {
            EXPECT_EQ(&preview, forms::F_Preview);
            preview.clickControl(*forms::F_Preview->B_Sair);
        });
        janela->clickControl(*janela->B_Visualiza);
        script.verifyDone();
        EXPECT_EQ(forms::F_Preview, nullptr);
    }

    TF_RDavroSif* janela = nullptr;
};

TEST_F(RDavroSif, ShowsTheConnectionsCompanyAndAChoiceMovesTheCompanyList) {
    EXPECT_EQ(janela->caption(), "Relatório Despachante - Exportação");
    EXPECT_EQ(janela->DBLookupComboBox1->keyValue(), "1");
    EXPECT_EQ(janela->DBLookupComboBox1->displayText(), "( 01) Frigorífico Tarvena Ltda");
    EXPECT_FALSE(janela->CheckBox1->checked());
    janela->DBLookupComboBox1->selectRow(1);
    EXPECT_EQ(janela->Q_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(errors, "");
}

TEST_F(RDavroSif, InvoiceSearchListsTheChosenCompanysInvoicesAndCancelKeepsTheText) {
    janela->EdtInvoice->setText("typed");
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        EXPECT_NE(forms::F_PesquisaGlobal5->Query.SQL().Text().find("/*RB# 365*/"), std::string::npos);
        EXPECT_EQ(forms::F_PesquisaGlobal5->ComboBox1->text(), "Número Invoice");
        EXPECT_EQ(forms::F_PesquisaGlobal5->ComboBox2->text(), "Iniciado");
        f.clickControl(*forms::F_PesquisaGlobal5->B_Cancela);
    });
    janela->clickControl(*janela->b_invoice);
    EXPECT_EQ(janela->EdtInvoice->text(), "typed");

    // F3 in the edit opens the same search; the company's one invoice is taken.
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        EXPECT_EQ(forms::F_PesquisaGlobal5->Query.RecordCount(), 1);
        f.clickControl(*forms::F_PesquisaGlobal5->B_OK);
    });
    janela->EdtInvoice->setFocus();
    janela->sendKey(ui::VK_F3);
    script.verifyDone();
    EXPECT_EQ(janela->EdtInvoice->text(), kInvoice);

    // Another company has no invoice.
    janela->DBLookupComboBox1->selectRow(1);
    script.window("TF_PesquisaGlobal5", [&](TCustomForm& f) {
        EXPECT_EQ(forms::F_PesquisaGlobal5->Query.RecordCount(), 0);
        f.clickControl(*forms::F_PesquisaGlobal5->B_Cancela);
    });
    janela->clickControl(*janela->b_invoice);
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(RDavroSif, PreviewRunsTheQueriesRefreshesTheFirstContainerAndLoadsTheLogoOnce) {
    const std::string datas = "SELECT TO_CHAR(DATA_PRODUCAO, 'DD/MM/YYYY') FROM NOVRA_VEN.CONTAINER WHERE "
                              "ID_CONTAINER = (SELECT MIN(ID_CONTAINER) FROM NOVRA_VEN.CONTAINER WHERE "
                              "ID_INVOICE = 901 AND NVL(SITUACAO, ' ') NOT IN ('C', 'D'))";
    EXPECT_EQ(valor(datas), "~");
    janela->EdtInvoice->setText(kInvoice);
    visualiza();
    EXPECT_EQ(janela->Q_Invoice->FieldByName("INVOICE").AsString(), kInvoice);
    EXPECT_GT(janela->Q_ProdutosInvoice->RecordCount(), 0);
    EXPECT_GT(janela->Q_Container->RecordCount(), 0);
    // The refreshed dates are in the database and in the reopened container query.
    EXPECT_NE(valor(datas), "~");
    EXPECT_FALSE(janela->Q_Container->FieldByName("DATA_PRODUCAO").AsString().empty());
    EXPECT_EQ(janela->relatorio.ppLogo->tag, 1);
    // Without "Imprimir Shipping Details" the window leaves the shipping-details query alone: the
    // report opened it without an invoice, so it holds no row.
    EXPECT_TRUE(janela->Q_RelatorioShippingDetails->IsEmpty());

    janela->CheckBox1->setChecked(true);
    visualiza();
    EXPECT_TRUE(janela->Q_RelatorioShippingDetails->Active());
    EXPECT_GT(janela->Q_RelatorioShippingDetails->RecordCount(), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(RDavroSif, AnUnknownInvoiceGivesAnEmptyReport) {
    janela->EdtInvoice->setText("NAO-EXISTE");
    visualiza();
    EXPECT_TRUE(janela->Q_Invoice->IsEmpty());
    EXPECT_TRUE(janela->Q_ProdutosInvoice->IsEmpty());
    EXPECT_TRUE(janela->Q_Container->IsEmpty());
    EXPECT_EQ(errors, "");
}

} // namespace
