// The order print on the demo order: the layout the configuration chooses, the header's unsaved edits
// written first (and a failure at each statement of that write), the free address of one party, the
// insurance block, the technical sheets chained to a preview, an order without items, and the
// contract's text in the PDF.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/documents/U_OrdemVendaImpressao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_Preview.h"
#include "platform/data/Database.h"
#include "platform/report/Devices.h"
#include "tests/report/OutputFixture.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaImpressao;
using orderstest::OrdemVendaFixture;

// What a preview showed: the report's name, its paper and the names and texts of every element.
struct Visto {
    std::string relatorio;
    // The starting value stands for "no preview seen": neither layout uses it, so an unfilled
    // Visto fails the paper checks.
    report::PaperSize papel = report::PaperSize::custom;
    // A multiset because names repeat: four elements called lblCity must count as four.
    std::multiset<std::string> nomes;
    std::string textos;
    report::Document documento;
};

class OrdemVendaImpressao : public OrdemVendaFixture {
protected:
    OrdemVendaImpressao() : OrdemVendaFixture(true) {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OBRIGA_COMPRADOR_ORDEM_VENDA = 0");
    }
    ~OrdemVendaImpressao() override {
        // The armed failure goes first: a test that ended early on an ASSERT may have left one,
        // and it must not hit a statement run while the list is freed.
        conexao().clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` in the window of order `id` (category `categoria`), then leaves it without saving.
    void abreDetalhe(int id, const char* categoria,
                     const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        // The list is opened once per test and reused, since some tests enter the order window
        // several times.
        if (lista == nullptr) abre();
        filtra(1, "AB", categoria);
        // Inside this helper a failed ASSERT leaves the helper but not the test, so callers must
        // allow for `acao` not having run.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        // Registered before the click, because the window is opened and handled inside
        // clickControl.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            acao(dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f));
            // Cancel drops the row being edited, CancelUpdates the changes still held back, so
            // closing saves nothing and the next visit starts from the stored order.
            tabela().Cancel();
            tabela().CancelUpdates();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // What the next preview shows; it is left by "&Sair".
    void esperaPreview(Visto& visto) {
        // `visto` is captured by reference and filled later, when the preview opens; the caller's
        // object must live until then and must not move.
        script.window("TF_Preview", [&visto](ui::TCustomForm& f) {
            report::Viewer& viewer = *forms::F_Preview->ppViewer1;
            // "~" marks a preview without a report, which no expected name matches.
            visto.relatorio = viewer.report() != nullptr ? viewer.report()->name : "~";
            visto.documento = viewer.document();
            visto.papel = visto.documento.setup.paper;
            for (const report::Page& page : visto.documento.pages)
                for (const report::Element& e : page.elements) {
                    visto.nomes.insert(e.name);
                    // A line break ends every line, so a search cannot match text that runs across
                    // two lines.
                    for (const std::string& l : e.lines)
                        visto.textos += l + "\n";
                }
            f.clickControl(*forms::F_Preview->B_Sair);
        });
    }
    // Presses "&Imprimir" of the order window and "&Visualiza" in the print window (the sheets ticked
    // when asked), then leaves it; `vistos` receives the previews in order.
    void visualiza(TF_OrdemVendaExportacaoDetalhe& d, std::vector<Visto>& vistos, bool fichas = false,
                   const std::function<void()>& depois = {}) {
        script.window("TF_OrdemVendaImpressao", [&](ui::TCustomForm& f) {
            auto& janela = dynamic_cast<TF_OrdemVendaImpressao&>(f);
            EXPECT_EQ(janela.caption(), "Impressão Ordem Venda Exportação");
            janela.chkImpressaoFichaTecnica->setChecked(fichas);
            // The previews keep references to their entries.
            vistos.reserve(vistos.size() + 2);
            // The entry is added when the print window opens, not when the preview shows; the
            // script queues the contract first, then the sheet.
            esperaPreview(vistos.emplace_back());
            if (fichas) esperaPreview(vistos.emplace_back());
            // Runs with the print window open and nothing pressed in it yet: the header's save is
            // over, the preview not begun.
            if (depois) depois();
            janela.clickControl(*janela.B_Visualiza);
            janela.close();
        });
        // Pressed last: by now the script knows the print window, whose own handler queues the
        // previews.
        d.clickControl(*d.B_Imprimir);
    }
    // When the order window was not reached, the empty Visto makes the caller's checks fail
    // instead of reading an entry that does not exist.
    Visto visualizaUm(int id = 801, const char* categoria = "C") {
        std::vector<Visto> vistos;
        abreDetalhe(id, categoria, [&](TF_OrdemVendaExportacaoDetalhe& d) { visualiza(d, vistos); });
        return vistos.empty() ? Visto{} : vistos.front();
    }
};

TEST_F(OrdemVendaImpressao, TheConfigurationChoosesTheLayout) {
    struct Caso {
        const char* nome;
        const char* valor;
        const char* relatorio;
        report::PaperSize papel;
        bool trader;
    };
    // Just a capital 'A' chooses RB_Relatorio on A4 paper; NULL, 'B' and a small 'a' end at
    // ppRep_LayoutB on letter paper.
    const Caso casos[] = {
        {"sem valor", nullptr, "ppRep_LayoutB", report::PaperSize::letter, false},
        {"A", "A", "RB_Relatorio", report::PaperSize::a4, true},
        {"B", "B", "ppRep_LayoutB", report::PaperSize::letter, false},
        {"a minúsculo", "a", "ppRep_LayoutB", report::PaperSize::letter, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(std::string("UPDATE NOVRA.CONFIG_NOVRA SET LAYOUT_ORDEM_VENDA = ") +
             (c.valor ? std::string("'") + c.valor + "'" : "NULL"));
        const Visto v = visualizaUm();
        EXPECT_EQ(v.relatorio, c.relatorio);
        EXPECT_EQ(v.papel, c.papel);
        EXPECT_EQ(v.nomes.count("trader_nome") > 0, c.trader);
        EXPECT_EQ(v.textos.find("LINDQVIST MEAT AGENCY AB") != std::string::npos, c.trader);
        // For layout B the search is looser: it asks for the currency sign alone, while A must
        // show the full heading.
        EXPECT_NE(v.textos.find(c.trader ? "UNIT PRICE US$" : "US$"), std::string::npos);
        // Both layouts take the company's logo.
        EXPECT_GT(v.nomes.count(c.trader ? "ppImage1" : "ppImage3"), 0u);
    }
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaImpressao, OnlyThePartyWithAFreeAddressShowsItInPlaceOfItsLines) {
    const Visto v = visualizaUm();
    // The consignee's free text (three lines) replaces its structured lines.
    EXPECT_NE(v.textos.find("RUA DO PORTO 220, ARMAZEM 4"), std::string::npos);
    // The free text sits in one element of its own, and the elements of the structured lines are
    // gone rather than blank: their count is 0.
    EXPECT_EQ(v.nomes.count("endereco_consignatario"), 1u);
    EXPECT_EQ(v.nomes.count("consignee_cidade"), 0u);
    EXPECT_EQ(v.nomes.count("consignee_email"), 0u);
    // Buyer and notify party keep theirs, with their captions; no memo.
    for (const char* nome : {"importer_endereco", "importer_cidade", "importer_pais", "notify_endereco",
                             "notify_cidade", "notify_pais"})
        EXPECT_EQ(v.nomes.count(nome), 1u) << nome;
    EXPECT_EQ(v.nomes.count("endereco_cliente"), 0u);
    EXPECT_EQ(v.nomes.count("endereco_notificado"), 0u);
    // Exporter, buyer and notify party: three "City" captions, the consignee's gone (and the
    // trader's in layout 'A').
    EXPECT_EQ(v.nomes.count("lblCity"), 4u);
    EXPECT_NE(v.textos.find("HAMBURG"), std::string::npos);
    EXPECT_NE(v.textos.find("LECA DA PALMEIRA"), std::string::npos);
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaImpressao, WithoutInsuranceTheObservationTakesItsPlaceAndGrows) {
    Visto com = visualizaUm();
    // Guards the comparison: without an insurance block in the first print, its absence in the
    // second would prove nothing.
    ASSERT_EQ(com.nomes.count("insurance"), 1u);
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET INSURANCE = NULL WHERE ID_ORDEM_VENDA = 801");
    std::vector<Visto> vistos;
    // Not visualizaUm: the report's controls belong to the order window and have to be read before
    // it closes.
    abreDetalhe(801, "C", [&](TF_OrdemVendaExportacaoDetalhe& d) {
        visualiza(d, vistos);
        const exportorders::RelatorioOrdemVenda& r = d.RB_Relatorio;
        EXPECT_EQ(r.lblObservation->top, r.lblInsurance->top);
        EXPECT_EQ(r.observacao->top, r.insurance->top);
        EXPECT_EQ(r.observacao->height, 3 * r.insurance->height);
    });
    ASSERT_EQ(vistos.size(), 1u);
    const Visto& sem = vistos.front();
    EXPECT_EQ(sem.nomes.count("lblINSURANCE"), 0u);
    EXPECT_EQ(sem.nomes.count("insurance"), 0u);
    EXPECT_EQ(com.textos.find("COVERED BY THE BUYER") != std::string::npos, true);
    EXPECT_EQ(sem.textos.find("COVERED BY THE BUYER"), std::string::npos);
    // The observation caption stands where the insurance caption stood.
    auto topo = [](const Visto& v, const std::string& nome) {
        for (const report::Page& page : v.documento.pages)
            for (const report::Element& e : page.elements)
                if (e.name == nome) return e.box.y;
        return report::Length(-1);
    };
    EXPECT_EQ(topo(sem, "lblOBSERVATION"), topo(com, "lblINSURANCE"));
    // y grows down the page: with insurance printed, the observation caption stands below it, so
    // the equality above shows a real move.
    EXPECT_GT(topo(com, "lblOBSERVATION"), topo(com, "lblINSURANCE"));
    EXPECT_NE(sem.textos.find("PARTIAL SHIPMENTS ALLOWED."), std::string::npos);
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaImpressao, UnsavedHeaderEditsAreWrittenFirstAndTheHeaderStaysInEdit) {
    const std::string seguro = "SELECT INSURANCE FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 801";
    abreDetalhe(801, "C", [&](TF_OrdemVendaExportacaoDetalhe& d) {
        tabela().Edit();
        tabela().FieldByName("INSURANCE").setAsString("INSURED BY THE SELLER");
        // The save's statements, counted up to the print window.
        const int antes = conexao().statementsReceived();
        int passos = 0;
        std::vector<Visto> vistos;
        visualiza(d, vistos, false, [&] {
            // Counted before `valor` runs, which could add a statement of its own to the total.
            passos = conexao().statementsReceived() - antes;
            EXPECT_EQ(valor(seguro), "INSURED BY THE SELLER");
        });
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_NE(vistos[0].textos.find("INSURED BY THE SELLER"), std::string::npos);
        EXPECT_TRUE(forms::EmEdicao(tabela()));
        EXPECT_FALSE(tabela().UpdatesPending());
        // With a count of 0 the loop below would run no round and still pass.
        ASSERT_GT(passos, 0);

        // A failure at each statement before the window: nothing stored, the value stays in edit, no
        // window.
        for (int n = 1; n <= passos; ++n) {
            SCOPED_TRACE("falha no comando " + std::to_string(n));
            // Written again in each round and different from the stored SELLER, so there is
            // something to save and a wrongly stored BUYER would show.
            tabela().FieldByName("INSURANCE").setAsString("INSURED BY THE BUYER");
            errors.clear();
            // Statement n after this call fails. If 5 were counted above, round 3 lets two through
            // and breaks the third, so each stage of the write is tried once.
            conexao().failStatement(n);
            // The script logs the windows it handles; an unchanged size means the print window did
            // not open.
            const std::size_t janelas = script.log().size();
            d.clickControl(*d.B_Imprimir);
            // Disarmed before the checks, as `valor` needs the connection to query what is stored.
            conexao().clearStatementFailure();
            EXPECT_EQ(script.log().size(), janelas);
            EXPECT_NE(errors, "");
            EXPECT_EQ(valor(seguro), "INSURED BY THE SELLER");
            EXPECT_TRUE(forms::EmEdicao(tabela()));
            EXPECT_EQ(tabela().FieldByName("INSURANCE").AsString(), "INSURED BY THE BUYER");
        }
        errors.clear();
        // A retry writes it.
        vistos.clear();
        visualiza(d, vistos);
        EXPECT_EQ(valor(seguro), "INSURED BY THE BUYER");
        EXPECT_TRUE(forms::EmEdicao(tabela()));
    });
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaImpressao, ThePreviewWithTheSheetsTickedPreviewsTheExportSheetOfTheOrdersProducts) {
    std::vector<Visto> vistos;
    // `true` ticks the sheets, so two previews are queued and arrive in the order contract, sheet.
    abreDetalhe(801, "C", [&](TF_OrdemVendaExportacaoDetalhe& d) { visualiza(d, vistos, true); });
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0].relatorio, "RB_Relatorio");
    EXPECT_EQ(vistos[1].relatorio, "ppRelatorio");
    EXPECT_NE(vistos[1].textos.find("1031"), std::string::npos);
    // Key 1 holds the order's two products; no print box showed (the script allows none).
    EXPECT_EQ(valor("SELECT COUNT(*) || ':' || MIN(NUMERO) || ',' || MAX(NUMERO) FROM NOVRA.CLAUSULA_IN "
                    "WHERE CHAVE = 1"),
              "2:31,32");
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaImpressao, AnOrderWithoutItemsPrintsAnEmptyContractAndTheSheetAsksForAProduct) {
    // Checks the demo data first: an item on order 803 would turn this into another test.
    ASSERT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 803"), "0");
    // What the header's save asks of this order: a producing company.
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
         "CODIGO_EMPRESA) VALUES (803, 803, 1)");
    std::vector<Visto> vistos;
    abreDetalhe(803, "S", [&](TF_OrdemVendaExportacaoDetalhe& d) {
        // Scripted by hand because `visualiza` expects two previews once the sheets are ticked;
        // here one preview is followed by a warning.
        script.window("TF_OrdemVendaImpressao", [&](ui::TCustomForm& f) {
            auto& janela = dynamic_cast<TF_OrdemVendaImpressao&>(f);
            janela.chkImpressaoFichaTecnica->setChecked(true);
            esperaPreview(vistos.emplace_back());
            script.box(ui::BoxKind::Warning,
                       "Atenção! É necessário informar um produto. Por favor verifique!");
            janela.clickControl(*janela.B_Visualiza);
            janela.close();
        });
        d.clickControl(*d.B_Imprimir);
        EXPECT_TRUE(d.Q_Relatorio->IsEmpty());
    });
    ASSERT_EQ(vistos.size(), 1u);
    // The fixed heading shows that a contract was printed; the party name that order 801 prints
    // must not turn up on this one.
    EXPECT_NE(vistos[0].textos.find("INCLUDED PRODUCTS"), std::string::npos);
    EXPECT_EQ(vistos[0].textos.find("CARNES D'OURO"), std::string::npos);
    // With no product nothing was written under key 1, where the test above finds two rows.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA.CLAUSULA_IN WHERE CHAVE = 1"), "0");
    // The sheet's refusal is silent: nothing reached the error window.
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaImpressao, TheContractsPdfReadsTheOrder) {
    if (!reporttest::haveTool("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
    exec("UPDATE NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO SET PERCENTUAL_ADIANTAMENTO = 30 "
         "WHERE ID_FORMA_PAGAMENTO_EXPORTACAO = 2");
    // The stored name is Portuguese, but the contract has to print BRAZIL; the last text check
    // makes sure that Brasil does not appear.
    exec("UPDATE NOVRA_FIS.PAIS SET DESCRICAO = 'Brasil' WHERE ID_PAIS = 55");
    // The process id keeps two runs at the same time from writing the same PDF.
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("orv-contrato-" + std::to_string(getpid()) + ".pdf");
    std::vector<Visto> vistos;
    abreDetalhe(801, "C", [&](TF_OrdemVendaExportacaoDetalhe& d) {
        visualiza(d, vistos);
        report::Report& r = d.RB_Relatorio.relatorio;
        // The report already previewed is sent again, this time to a PDF, while its window and
        // data are still there.
        r.deviceType = report::DeviceType::pdfFile;
        r.textFileName = pdf;
        report::print(r);
    });
    const std::string texto = reporttest::capture("pdftotext -layout '" + pdf.string() + "' -");
    std::filesystem::remove(pdf);
    // The amounts belong together: 12000 x 4.85 = 58200, 8000 x 5.20 = 41600, the sum is 99800 for
    // a quantity of 20000, and 30% of 99800 is 29940.
    for (const char* esperado : {"REFERENCE:",
                                 "KFI-2024-31",
                                 "Contract Nº: 0118/24",
                                 "Frigorífico Tarvena Ltda",
                                 "Campo Verde - BRAZIL",
                                 "KESSEL FLEISCHIMPORT GMBH",
                                 "HAFENSTRASSE 18",
                                 "GERMANY",
                                 "+49 40 3190 2200",
                                 "RUA DO PORTO 220, ARMAZEM 4",
                                 "CARNES D'OURO COMERCIO LDA",
                                 "LINDQVIST MEAT AGENCY AB",
                                 "KUNGSGATAN 44",
                                 "12.000,000",
                                 "8.000,000",
                                 "4,85",
                                 "5,20",
                                 "58.200,00",
                                 "41.600,00",
                                 "20.000,000",
                                 "99.800,00",
                                 "29.940,00",
                                 "COST AND FREIGHT",
                                 "30% IN ADVANCE, BALANCE AGAINST COPY OF DOCUMENTS",
                                 "Week 14",
                                 "Week 16",
                                 "PARTIAL SHIPMENTS ALLOWED.",
                                 "EXIGENCES:",
                                 "NO",
                                 "SELLER",
                                 "BUYER"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    EXPECT_EQ(texto.find("Brasil"), std::string::npos);
    EXPECT_EQ(errors, "");
}

} // namespace
