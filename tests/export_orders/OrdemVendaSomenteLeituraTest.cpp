// The order window of the demo's read-only user (no update right) on order 801: every path of its tabs
// that would add, change or delete a row sends nothing that writes, and the side-panel buttons stay
// off after a tab loads; a user with every right, or lacking only the delete right, still adds an
// invoice and a container through the side panel.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/Buttons.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using Detalhe = TF_OrdemVendaExportacaoDetalhe;

// Shared base of both suites. The constructor opens the session as one user, and naOrdem does the
// rest: it opens the order window, runs a step on one tab and leaves in `escritas` the writing
// statements that step sent, for the test to check afterwards.
class OrdemVendaUsuario : public orderstest::OrdemVendaFixture {
protected:
    explicit OrdemVendaUsuario(const char* usuario) : OrdemVendaFixture(true, usuario) {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
    }
    // The observer goes first because its lambda holds `this` and appends to `escritas`, which
    // dies with this object. `lista` is null when no order was opened, and it is reset after
    // freeing so the base destructor, which runs next, sees no dangling pointer.
    ~OrdemVendaUsuario() override {
        connection->setStatementObserver(nullptr);
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Runs `acao` in order 801's window with `aba` chosen, recording the statements that write (rows
    // changed, blocks run, keys drawn from sequences); then leaves the window.
    void naOrdem(ui::TTabSheet* Detalhe::*aba, const std::function<void(Detalhe&)>& acao) {
        // The list window is opened once and reused by later calls in the same test; only the
        // order window is opened anew each time.
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        // B_Altera opens the order on the current row, so the list must stand on 801 before the
        // click below.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 801));
        // Only registers the handler; it runs while the order window shows, during the B_Altera
        // click. Capturing by reference is fine because that click and verifyDone both finish
        // before this method returns.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<Detalhe&>(f);
            d.PageControl1->selectTab(*(d.*aba));
            // Cleared and observed only after the tab is chosen, so statements sent while the
            // window opens and the tab loads are not counted against the step.
            escritas.clear();
            connection->setStatementObserver([this](const std::string& texto, const db::Params&) {
                const std::string sql = rtl::UpperCase(texto);
                // Leading spaces and line feeds are skipped so that a statement starting on an
                // indented new line is still recognised by its first word; upper case makes the
                // match ignore how it was written.
                const std::size_t inicio = sql.find_first_not_of(" \n");
                // A statement counts when it starts with one of these verbs or draws a sequence
                // key anywhere: "select S.nextval from dual" is recorded although it is a SELECT.
                // The return after the first match keeps it to one entry per statement, stored in
                // its original spelling for the failure message.
                for (const char* verbo : {"INSERT", "UPDATE", "DELETE", "MERGE", "BEGIN", "DECLARE"})
                    if (sql.compare(inicio, std::string(verbo).size(), verbo) == 0 ||
                        sql.find(".NEXTVAL") != std::string::npos) {
                        escritas.push_back(texto);
                        return;
                    }
            });
            acao(d);
            // Stops recording before the window is left, so whatever closing sends is not charged
            // to the step.
            connection->setStatementObserver(nullptr);
            // A step may already have closed the window, which sets a modal result; B_Sair is
            // clicked only while there is none.
            if (d.modalResult() == ui::mrNone) f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        // Fails the test if the order window, or another window the step scripted, never showed.
        script.verifyDone();
    }
    // The argument is pasted after FROM, so it may carry a condition, as in "NOVRA_VEN.CONTAINER
    // WHERE ID_INVOICE = 901". The count comes back as text.
    std::string conta(const std::string& tabela) { return valor("SELECT COUNT(*) FROM " + tabela); }

    std::vector<std::string> escritas;
};

class OrdemVendaSomenteLeitura : public OrdemVendaUsuario {
protected:
    OrdemVendaSomenteLeitura() : OrdemVendaUsuario("CONSULTA") {}
};

// The side-panel buttons whose state each tab's rules set, off in the read-only window.
std::string ligados(const Detalhe& d) {
    // Returns names rather than a flag so that a failed comparison with "" prints which buttons
    // are on, separated by spaces in the order of the list below.
    std::string texto;
    for (const ui::TSpeedButton* botao :
         {d.b_adiciona, d.b_modifica, d.b_exclui, d.b_LiberarExpedicao, d.b_LiberarFaturamento,
          d.b_MoverContainer, d.b_CopiarContainer, d.b_AdicionaProduto, d.SpeedButton8, d.b_ExcluiProduto,
          d.btnCopiar, d.B_Integrar_OSGT})
        if (botao->enabled()) texto += (texto.empty() ? "" : " ") + botao->name();
    return texto;
}

// Each row is one thing a person, a double click or a menu entry does on a tab; a button is pressed
// as a menu entry or a double click presses it, whether it shows enabled or not.
TEST_F(OrdemVendaSomenteLeitura, NoPathOfTheWindowWritesAndTheSidePanelStaysOff) {
    struct Caminho {
        const char* name;
        // A pointer to member, because the table is built before any order window exists; naOrdem
        // applies it to the window once that is open.
        ui::TTabSheet* Detalhe::*aba;
        std::function<void(Detalhe&)> acao;
        const char* parametro = nullptr; // a switch of the company's export parameters, set for the row
    };
    // Tries the edit on the dataset itself, below the grid. The abort may come from Edit, from
    // setting the field or from Post; all three are inside the expectation.
    const auto naoEditada = [](Detalhe& d, const char* campo, const char* texto) {
        EXPECT_THROW(
            {
                data::TQuery& q = *d.Q_Container;
                q.Edit();
                q.FieldByName(campo).setAsString(texto);
                q.Post();
            },
            rtl::Abort);
        // Drops whatever edit state the refused change left, so the window can be left with no row
        // pending.
        d.Q_Container->Cancel();
    };
    const std::vector<Caminho> caminhos = {
        {"InvoiceAdded", &Detalhe::TabInvoices, [](Detalhe& d) { d.b_adiciona->click(); }},
        {"InvoiceChanged", &Detalhe::TabInvoices, [](Detalhe& d) { d.b_modifica->click(); }},
        {"InvoiceDeleted", &Detalhe::TabInvoices, [](Detalhe& d) { d.b_exclui->click(); }},
        {"InvoiceKeys", &Detalhe::TabInvoices,
         [](Detalhe& d) {
             // Keys go to the focused control, so the grid needs the focus before they are sent.
             d.cxGrid1->setFocus();
             d.sendKey(ui::VK_INSERT);
             d.sendKey(ui::VK_DELETE, ui::Ctrl);
             d.sendKey(ui::VK_RETURN);
         }},
        {"ContainerAdded", &Detalhe::TabInvoices,
         [](Detalhe& d) {
             // The side-panel buttons act on the focused view: with DTVContainer focused,
             // b_adiciona is about a container instead of an invoice.
             d.cxGrid1->setFocusedView(d.DTVContainer);
             // Changing the view can set the buttons again, and the loop below looks only before
             // and after the whole step, so the state is checked here too.
             EXPECT_EQ(ligados(d), "");
             d.b_adiciona->click();
         }},
        {"ContainerDeleted", &Detalhe::TabInvoices,
         [](Detalhe& d) {
             d.cxGrid1->setFocusedView(d.DTVContainer);
             d.b_exclui->click();
         }},
        {"ContainerTypedInTheGrid", &Detalhe::TabInvoices,
         [&](Detalhe& d) {
             EXPECT_FALSE(d.DTVContainer->optionsData().editing);
             naoEditada(d, "NUMERO_CONTAINER", "XXXU0000000");
         }},
        {"ContainerReleasedOrItsReleaseUndone", &Detalhe::TabInvoices,
         [](Detalhe& d) {
             d.cxGrid1->setFocusedView(d.DTVContainer);
             d.b_LiberarExpedicao->click();
             d.b_LiberarFaturamento->click();
         }},
        {"ContainerMovedOrCopied", &Detalhe::TabInvoices,
         [](Detalhe& d) {
             d.b_MoverContainer->click();
             d.b_CopiarContainer->click();
         }},
        {"ItemAddedChangedDeletedOrCopied", &Detalhe::TabProdutos,
         [](Detalhe& d) {
             d.b_AdicionaProduto->click();
             d.SpeedButton8->click();
             d.DTVProduto->OnDblClick(d.DTVProduto);
             d.b_ExcluiProduto->click();
             d.btnCopiar->click();
         }},
        {"AttachmentAddedOrDeleted", &Detalhe::TabProdutos,
         [](Detalhe& d) {
             d.SpeedButton6->click();
             d.SpeedButton7->click();
         }},
        {"CounterMarkAddedChangedOrDeleted", &Detalhe::tbContraMarca,
         [](Detalhe& d) {
             d.AddContraMarca->click();
             d.AltContraMarca->click();
             d.ExclContraMarca->click();
         }},
        // Without proformas the companies are ticked in the grid.
        {"ProductionCompanyTicked", &Detalhe::TabLinhaProducao,
         [](Detalhe& d) {
             // Locating company 2 makes its row the focused record, whose index the click then
             // uses.
             ASSERT_TRUE(d.Q_OrdemLinhaOP->Locate("EMPRESA", 2));
             d.DbtvProducao->core().clickCell(d.DbtvProducao->focusedRecordIndex(), 3, {});
         },
         "UTILIZA_PROFORMA"},
        {"LabelsTickedOrTransferred", &Detalhe::TabLinhaProducao,
         [](Detalhe& d) {
             d.b_SelecionarTodosEtqOV->click();
             d.b_InverterSelecaoEtqOV->click();
             d.b_DesmarcarTodosEtqOv->click();
             d.btnTransfEtqOV->click();
         }},
        {"DiscountAddedChangedOrDeleted", &Detalhe::TabFinanceiro,
         [](Detalhe& d) {
             d.b_AdicionaDesconto->click();
             d.b_ModificaDesconto->click();
             d.b_ExcluiDesconto->click();
         }},
        {"ShipmentClosed", &Detalhe::TabFinanceiro, [](Detalhe& d) { d.SpeedButton15->click(); }},
        {"AttachedDocumentAddedChangedOrDeleted", &Detalhe::TabDocsAnexos,
         [](Detalhe& d) {
             d.btnAdicionarDoc->click();
             d.btnAlterarDoc->click();
             d.grdDocsAnexos->OnDblClick(d.grdDocsAnexos);
             d.btnExcluirDoc->click();
         }},
        {"DocumentModelAddedOrDeleted", &Detalhe::TabDados,
         [](Detalhe& d) {
             d.B_AdicionaDocumento->click();
             d.B_ExcluiDocumento->click();
         }},
        {"OrderIntegrated", &Detalhe::TabDados, [](Detalhe& d) { d.B_Integrar_OSGT->click(); }},
    };
    // Totals taken before the first path and compared after the last, which also covers rows
    // written while no observer was set, such as during loading or closing.
    const std::string invoices = conta("NOVRA_VEN.INVOICE");
    const std::string containers = conta("NOVRA_VEN.CONTAINER");
    // Runs outside naOrdem, when no observer is set, so this UPDATE never appears in `escritas`.
    const auto parametro = [this](const char* coluna, int valor) {
        exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ") + coluna + " = " +
             std::to_string(valor) + " WHERE CODIGO_EMPRESA = 1");
    };
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.name);
        // Set before the order window opens, so that the window loads with the switch at 0, and
        // put back to 1 afterwards for the paths that follow.
        if (c.parametro != nullptr) parametro(c.parametro, 0);
        naOrdem(c.aba, [&](Detalhe& d) {
            EXPECT_EQ(ligados(d), "");
            c.acao(d);
            EXPECT_EQ(ligados(d), "");
        });
        if (c.parametro != nullptr) parametro(c.parametro, 1);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the statements that were sent.
        EXPECT_EQ(escritas, std::vector<std::string>{});
        EXPECT_EQ(errors, "");
        // Cleared so that an error from one path is not reported again under the name of the next.
        errors.clear();
    }
    EXPECT_EQ(conta("NOVRA_VEN.INVOICE"), invoices);
    EXPECT_EQ(conta("NOVRA_VEN.CONTAINER"), containers);
}

// With every right (NOVRA) or lacking only the delete right (VENDAS), the side panel adds an invoice to
// order 801 and a container to its invoice EX-2024/017.
class OrdemVendaComDireitos : public OrdemVendaUsuario, public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam is static in GoogleTest, so it can be called here although the parameter base is
    // constructed after OrdemVendaUsuario.
    OrdemVendaComDireitos() : OrdemVendaUsuario(GetParam()) {}
};

// The counterpart of the read-only test: it shows that the same buttons do turn on and write when
// the user may add, so the silence there comes from the missing right.
TEST_P(OrdemVendaComDireitos, TheSidePanelAddsAnInvoiceAndAContainer) {
    const std::string invoices = conta("NOVRA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 801");
    const std::string containers = conta("NOVRA_VEN.CONTAINER WHERE ID_INVOICE = 901");
    naOrdem(&Detalhe::TabInvoices, [&](Detalhe& d) {
        EXPECT_TRUE(d.b_adiciona->enabled());
        // The handler must be registered before the click on b_adiciona that opens the window it
        // drives.
        script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<exportorders::TF_OrdemVendaExportacaoDetalheInvoice&>(f);
            w.clickControl(*w.edtNumeroReserva);
            w.typeText("RSV-5521");
            w.clickControl(*w.edtNavio);
            w.typeText("MSC ORCHESTRA");
            w.clickControl(*w.B_Grava);
        });
        d.b_adiciona->click();
        // The dataset may stand on another invoice after the insertion; moving to 901 makes the
        // container belong to the invoice counted at the start.
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 901));
        d.cxGrid1->setFocusedView(d.DTVContainer);
        EXPECT_TRUE(d.b_adiciona->enabled());
        script.window("TF_OrdemVendaExportacaoDetalheContainer", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<exportorders::TF_OrdemVendaExportacaoDetalheContainer&>(f);
            const std::pair<ui::TDBEdit*, const char*> campos[] = {{w.edtNumeroContainer, "NDM4013110"},
                                                                   {w.edtDataEstufagem, "18/12/2026"},
                                                                   {w.edtLacre, "SL-778812"},
                                                                   {w.edtFreteCompanhia, "3600"}};
            // Each field is clicked first because typed text goes to the focused control.
            for (auto [edit, texto] : campos) {
                w.clickControl(*edit);
                w.typeText(texto);
            }
            w.clickControl(*w.B_Grava);
        });
        d.b_adiciona->click();
    });
    EXPECT_EQ(errors, "");
    // Exactly one more row is expected, so a double insertion fails as well as none: a count of
    // "2" before must read "3" now.
    EXPECT_EQ(conta("NOVRA_VEN.INVOICE WHERE ID_ORDEM_VENDA = 801"), std::to_string(std::stoi(invoices) + 1));
    EXPECT_EQ(conta("NOVRA_VEN.CONTAINER WHERE ID_INVOICE = 901"), std::to_string(std::stoi(containers) + 1));
}

INSTANTIATE_TEST_SUITE_P(Usuarios, OrdemVendaComDireitos, ::testing::Values("NOVRA", "VENDAS"));

} // namespace
