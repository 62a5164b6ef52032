// The technical sheet's other layouts on the reference database: the nutrition halves, the packaging
// materials of the sheet tree, the revision list, each layout's pages, the fiscal sheet's texts in its
// PDF, the PDF's file in the user's folder, and the product panel.
#include "export/technical_sheet/U_RFichaTecnica.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "forms/base/U_Preview.h"
#include "tests/common/RefDbWindows.h"
#include "tests/common/TempFolder.h"

#include "platform/data/Field.h"
#include "platform/os/Environment.h"
#include "platform/os/FileReplace.h"
#include "platform/os/Programs.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TextMeasurer.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using exportsettings::TF_RFichaTecnica;
using exportsettings::TLayoutType;

// Checks the technical sheet at three levels: the rows of its queries through `linhas`, the
// laid-out pages through `documento` with `textos` and `mostra`, and the written files through
// `gerarPDF` and `textoPdf`. The fixture sets company 1, creates the search form and the window,
// and points the runtime folder at a temporary one, where the PDFs then go. `documento` takes the
// layout as a letter, `gerarPDF` as a TLayoutType. Products listed under key 1 of
// NOVRA.CLAUSULA_IN join those of the main layouts but stay out of the fiscal sheet.
class FichaTecnicaLayouts : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    // The company is set in the session before the window exists, and the search form is created
    // first because the product panel opens it through its global pointer.
    FichaTecnicaLayouts() {
        connection->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        app.createForm(forms::F_PesquisaGlobal5);
        janela = ui::createForm<TF_RFichaTecnica>(app);
    }
    // Frees in the reverse order of creation, while the connection of the base class is still
    // there.
    ~FichaTecnicaLayouts() override {
        ui::freeComponent(janela);
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // The rows of `q` opened for `parametro` = `valor`, each as its columns joined by '|' ('~' for null).
    static std::vector<std::string> linhas(data::TQuery& q, const char* parametro, double valor) {
        // Closed first so that the new value takes effect; the tests open the same query several
        // times with different keys.
        q.Close();
        q.ParamByName(parametro).setAsFloat(valor);
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string linha;
            // A null gives '~' and an empty text gives nothing, so the two stay apart in the
            // expected rows.
            for (int i = 0; i < q.FieldCount(); ++i)
                linha +=
                    (i ? "|" : "") + (q.Fields()[i].IsNull() ? std::string("~") : q.Fields()[i].AsString());
            out.push_back(linha);
        }
        return out;
    }

    // Layout `codigo` of product `chave` laid out with fixed measures, as gerarPDF prepares it.
    report::Document documento(const char* codigo, double chave) {
        janela->setSequencialProduto(chave);
        // The layout letter reaches the report only through this field, so it must be set before
        // the run; the sections to print follow from it.
        janela->tipoRelatorio = codigo;
        data::TQuery& principal = *janela->Q_ProdutoPrincipal;
        principal.Close();
        principal.ParamByName("CODIGO_EMPRESA").setAsFloat(1);
        principal.ParamByName("SEQUENCIAL_PRODUTO").setAsFloat(chave);
        principal.Open();
        // Fixed measures make the line breaks and heights the same on every machine, whatever
        // fonts it has.
        static const report::FixedMeasurer medidas(report::mm(1.5), report::mm(2.5));
        return report::ReportRunner(janela->ppRelatorio, medidas).run();
    }

    // The text of a PDF by pdftotext; empty when the tool is missing.
    std::string textoPdf(const std::string& pdf) {
        const std::string txt = pasta.file("texto.txt");
        // A missing exit code or one other than 0 leaves the text empty. Callers take an empty
        // text as "no pdftotext" and leave out their text checks.
        const std::optional<int> rc = os::runProgramAndWait({"pdftotext", "-layout", pdf, txt});
        std::string texto;
        if (rc && *rc == 0) os::readWholeFile(txt, texto);
        return texto;
    }

    testfiles::TempFolder pasta{"ficha-layouts-"};
    // Takes its value from pasta, so it must be declared after it. As a member it is in force
    // before the constructor's body creates the window.
    os::EnvOverride runtime{"XDG_RUNTIME_DIR", pasta.path().string()};
    TF_RFichaTecnica* janela = nullptr;
};

// Gives the first line of each element called `nome`, in page order. An element without lines
// gives an empty text, so the size of the result is still the number of elements printed.
std::vector<std::string> textos(const report::Document& doc, const std::string& nome) {
    std::vector<std::string> out;
    for (const report::Page& page : doc.pages)
        for (const report::Element& e : page.elements)
            if (e.name == nome) out.push_back(e.lines.empty() ? std::string() : e.lines.front());
    return out;
}

// Compares whole lines, not parts of them: a text that was wrapped over two lines, or printed with
// something before it, is not found.
bool mostra(const report::Document& doc, const std::string& texto) {
    for (const report::Page& page : doc.pages)
        for (const report::Element& e : page.elements)
            for (const std::string& linha : e.lines)
                if (linha == texto) return true;
    return false;
}

TEST_F(FichaTecnicaLayouts, NutritionRowsSplitIntoTwoHalves) {
    data::TQuery& q = *janela->consultas.Q_InformacaoNutricional;
    // Five rows: three lines, rows 1-3 at the left, 4 and 5 at the right.
    EXPECT_EQ(
        linhas(q, "SEQUENCIAL_PRODUTO", 184),
        (std::vector<std::string>{"1|Valor energético|163 kcal = 685 kJ|8|Gorduras saturadas|3,6 g|16",
                                  "2|Proteínas|21 g|28|Sódio|55 mg|2", "3|Gorduras totais|8,8 g|16|~|~|~"}));
    // One row: at the left, the right column empty.
    connection->execute(
        "INSERT INTO NOVRA_VEN.TABELA_NUTRICIONAL (ID_TABELA_NUTRICIONAL, SEQUENCIAL_PRODUTO,"
        " DESCRICAO, QUANTIDADE, PERCENTUAL_DIARIO) VALUES (9001, 31, 'Proteínas', '20 g', '27')");
    EXPECT_EQ(linhas(q, "SEQUENCIAL_PRODUTO", 31), (std::vector<std::string>{"1|Proteínas|20 g|27|~|~|~"}));
    // A product without nutrition rows gives no line at all, not one line of nulls.
    EXPECT_TRUE(linhas(q, "SEQUENCIAL_PRODUTO", 32).empty());

    // The nulls of the right half must print as blank text. The loop below also passes when the
    // right column prints no element.
    const report::Document doc = documento("C", 31);
    EXPECT_EQ(textos(doc, "DESCRICAO_1"), (std::vector<std::string>{"Proteínas"}));
    for (const std::string& direita : textos(doc, "DESCRICAO_2"))
        EXPECT_EQ(direita, "");
}

TEST_F(FichaTecnicaLayouts, PackagingMaterialsComeFromTheWholeSheetTree) {
    data::TQuery& primaria = *janela->consultas.Q_EmbalagemPrimaria;
    data::TQuery& secundaria = *janela->consultas.Q_EmbalagemSecundaria;
    // The label comes from sheet 841, a component of 840; the salt there is no packaging.
    EXPECT_EQ(linhas(primaria, "ID_FICHA_TECNICA", 840),
              (std::vector<std::string>{"7101|SACO TERMOENCOLHÍVEL 300 X 450 MM",
                                        "7102|ETIQUETA DE PEÇA 100 X 60 MM"}));
    EXPECT_EQ(linhas(secundaria, "ID_FICHA_TECNICA", 840),
              (std::vector<std::string>{"7103|CAIXA PAPELÃO ONDULADO 20 KG"}));
    // Asked for by itself, sheet 841 gives only its own label: the tree is followed down to the
    // components, not up to the sheet that uses them.
    EXPECT_EQ(linhas(primaria, "ID_FICHA_TECNICA", 841),
              (std::vector<std::string>{"7102|ETIQUETA DE PEÇA 100 X 60 MM"}));
    EXPECT_TRUE(linhas(secundaria, "ID_FICHA_TECNICA", 841).empty());
}

TEST_F(FichaTecnicaLayouts, RevisionListStartsWithTheInclusionAndJoinsTexts) {
    data::TQuery& q = *janela->consultas.Q_Revisao;
    // Number 10 shows the padding to three digits: it is listed as 010, after 002.
    connection->execute(
        "INSERT INTO NOVRA_PCP.REVISAO_FICHA_TECNICA (ID_REVISAO_FICHA_TECNICA, SEQUENCIAL_PRODUTO,"
        " NUMERO_REVISAO, DESCRITIVO) VALUES (9010, 184, 10, 'Foto nova')");
    connection->execute(
        "INSERT INTO NOVRA_PCP.REVISAO_FICHA_TECNICA (ID_REVISAO_FICHA_TECNICA, SEQUENCIAL_PRODUTO,"
        " NUMERO_REVISAO, DESCRITIVO) VALUES (9011, 184, NULL, 'Sem número')");
    const std::vector<std::string> revisoes = linhas(q, "SEQUENCIAL_PRODUTO", 184);
    // The four lines are 000, 001, 002 and 010. An assert, because the lines below index the
    // result up to 3.
    ASSERT_EQ(revisoes.size(), 4u);
    EXPECT_EQ(revisoes[0], "000|INCLUSÃO");
    // The two texts of revision 1 in either order, joined by ';'.
    EXPECT_TRUE(revisoes[1] == "001|Nova embalagem primária;Tabela nutricional revista" ||
                revisoes[1] == "001|Tabela nutricional revista;Nova embalagem primária")
        << revisoes[1];
    EXPECT_EQ(revisoes[2], "002|Validade de 720 dias");
    EXPECT_EQ(revisoes[3], "010|Foto nova");

    // No revisions: the R&D layout still lists the inclusion.
    EXPECT_EQ(linhas(q, "SEQUENCIAL_PRODUTO", 32), (std::vector<std::string>{"000|INCLUSÃO"}));
    // The inclusion line belongs to no stored revision, so it must also reach the page when the
    // product has none.
    const report::Document doc = documento("P", 32);
    // The header's number is TO_CHAR's ' 000' (sign place); the list has the one row '000'.
    const std::vector<std::string> numeros = textos(doc, "NUMERO_REVISAO");
    EXPECT_EQ(std::count(numeros.begin(), numeros.end(), "000"), 1);
    EXPECT_TRUE(mostra(doc, "INCLUSÃO"));
}

TEST_F(FichaTecnicaLayouts, EachLayoutShowsItsOwnSections) {
    // One flag per section. Each is compared with what the page shows, so a section printed in a
    // layout that should not have it fails just like a missing one.
    const struct {
        const char* codigo;
        bool regiao, nutricao, materiais, revisao, idiomas;
    } casos[] = {
        {"C", true, true, false, false, false},
        {"E", false, false, false, false, true},
        {"F", true, true, true, false, false},
        {"P", true, true, true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const report::Document doc = documento(c.codigo, 184);
        // The first page is read below, so a document without pages must stop here.
        ASSERT_GE(doc.pageCount(), 1);
        EXPECT_EQ(mostra(doc, "Descrição de Tipo:"), c.regiao);
        EXPECT_EQ(mostra(doc, "INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)"), c.nutricao);
        EXPECT_EQ(mostra(doc, "Proteínas"), c.nutricao);
        EXPECT_EQ(mostra(doc, "SACO TERMOENCOLHÍVEL 300 X 450 MM"), c.materiais);
        EXPECT_EQ(mostra(doc, "CAIXA PAPELÃO ONDULADO 20 KG"), c.materiais);
        EXPECT_EQ(mostra(doc, "REVISÃO"), c.revisao);
        EXPECT_EQ(mostra(doc, "Descrição Português"), c.idiomas);
        EXPECT_TRUE(mostra(doc, "CARACTERÍSTICAS PRODUTO"));
        // The latest revision's date, shown as a date.
        EXPECT_EQ(textos(doc, "DATA_REVISAO"), (std::vector<std::string>{"20/02/2024"}));
        // Nothing overlaps the next section: the characteristics follow the nutrition table or the standards.
        const report::Page& pagina = doc.pages.front();
        // Both pointers end at the last match on the first page. For the nutrition table that is
        // its lowest row, the one the next section could overlap. Layout E has no such table, so
        // nutricao stays null and the position check is left out.
        const report::Element *caracteristicas = nullptr, *nutricao = nullptr;
        for (const report::Element& e : pagina.elements) {
            if (!e.lines.empty() && e.lines.front() == "CARACTERÍSTICAS PRODUTO") caracteristicas = &e;
            if (e.name == "DESCRICAO_1") nutricao = &e;
        }
        ASSERT_NE(caracteristicas, nullptr);
        if (nutricao) {
            // y grows down the page: the top of the heading must lie below the bottom of the last
            // nutrition row.
            EXPECT_GT(caracteristicas->box.y, nutricao->box.bottom());
        }
    }
}

TEST_F(FichaTecnicaLayouts, EmptyPackagingListPrintsItsHeaderAboveThePhotos) {
    // Product 32 has no sheet: both lists print only their header, and the photos come below it.
    const report::Document doc = documento("F", 32);
    // No material row is printed in either list, which leaves the column headers as the only mark
    // of where the lists are.
    EXPECT_TRUE(textos(doc, "CODIGO_MATERIAL").empty());
    // Filled in print order, so the same place in both matches after the product's own photo:
    // cabecalhos[0] goes with fotos[1] and cabecalhos[1] with fotos[2].
    std::vector<report::Length> cabecalhos, fotos;
    for (const report::Page& page : doc.pages)
        for (const report::Element& e : page.elements) {
            if (e.lines.empty()) continue;
            if (e.lines.front() == "CÓDIGO") cabecalhos.push_back(e.box.bottom());
            if (e.lines.front() == "FOTOS" || e.lines.front() == "FOTO") fotos.push_back(e.box.y);
        }
    // The exact counts protect the indexes below and the pairing: one more or one less title would
    // compare a photo with the wrong list.
    ASSERT_EQ(cabecalhos.size(), 2u);
    ASSERT_EQ(fotos.size(), 3u); // the product's, the primary and the secondary packaging's
    EXPECT_GT(fotos[1], cabecalhos[0]);
    EXPECT_GT(fotos[2], cabecalhos[1]);
    // The export layout has no lists: its photos are not tied to them.
    documento("E", 32);
    // The same report object has just run as layout F, so an empty `below` also shows that a tie
    // made for one layout does not stay for the next.
    EXPECT_EQ(janela->ppRelatorio.item("ppSubReportImagemEmabagemPrimaria").below, "");
}

TEST_F(FichaTecnicaLayouts, PdfOfEachLayoutInTheUsersFolder) {
    // The name depends on the product's key alone, so the five layouts write to the same path and
    // each check reads the file just written.
    const std::string esperado = (pasta.path() / "orvalis/files/Produto184.pdf").string();
    // The absent text is one that another layout prints, so a PDF made with the wrong layout is
    // noticed. INCLUSÃO, for one, tells the factory sheet from the R&D one.
    const struct {
        TLayoutType layout;
        const char* presente;
        const char* ausente;
    } casos[] = {
        {TLayoutType::ltComercial, "INFORMAÇÃO NUTRICIONAL", "ETIQUETA DE PEÇA"},
        {TLayoutType::ltExportacao, "CARACTERÍSTICAS DA QUALIDADE", "INFORMAÇÃO NUTRICIONAL"},
        {TLayoutType::ltFabrica, "ETIQUETA DE PEÇA", "INCLUSÃO"},
        {TLayoutType::ltPD, "INCLUSÃO", "Produtos - Fiscal"},
        {TLayoutType::ltFiscal, "Produtos - Fiscal", "FICHA TÉCNICA DE CORTES"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.presente);
        // The key as the database gives it, a decimal number.
        EXPECT_EQ(janela->gerarPDF(rtl::Variant(184.0), c.layout), esperado);
        std::string conteudo;
        ASSERT_TRUE(os::readWholeFile(esperado, conteudo));
        EXPECT_EQ(conteudo.substr(0, 5), "%PDF-");
        const std::string texto = textoPdf(esperado);
        if (texto.empty()) continue; // no pdftotext here
        EXPECT_NE(texto.find(c.presente), std::string::npos);
        EXPECT_EQ(texto.find(c.ausente), std::string::npos);
    }
    struct stat info {};
    ASSERT_EQ(stat(esperado.c_str(), &info), 0);
    // 077 covers the rights of group and others: mode 0600 leaves 0, while 0644 would leave 044.
    EXPECT_EQ(info.st_mode & 077, 0u) << "readable by others";
}

TEST_F(FichaTecnicaLayouts, FiscalPdfShowsTheProductsFiscalDataAndPendingChangesOnly) {
    // Products under key 1 are left out of the fiscal sheet.
    connection->execute("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 31)");
    const std::string pdf = janela->gerarPDF(184, TLayoutType::ltFiscal);
    const std::string texto = textoPdf(pdf);
    // The skip ends the test here, so the check of the main layout at the end does not run either.
    if (texto.empty()) GTEST_SKIP() << "pdftotext is not installed";
    // The texts are expected as printed: a comma for decimals, a point for thousands, the day
    // first in dates.
    for (const char* esperado :
         {"Produtos - Fiscal", "1184 - CARNE BOVINA CONGELADA - MAMINHA",
          "02023000 - Carnes desossadas de bovino, congeladas", "12 - Carnes bovinas", "Papel Imune",
          "FATURAMENTO", "MAMINHA BOVINA CONG.", "Carne", "1.234,50", "12,00 %", "04 - Produto acabado",
          "0202 - Carne bovina congelada", "COMBUSTÍVEL", "ALTERAÇÕES",
          "Crédito presumido alterado para 1.234,50", "15/02/2024", "Usuário: "})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
    // Of the product's changes only the pending ones are listed, so this approved one must be
    // missing while "Crédito presumido alterado" above is found.
    EXPECT_EQ(texto.find("Grupo ICMS alterado"), std::string::npos) << "an approved change";
    EXPECT_EQ(texto.find("CUPIM"), std::string::npos) << "a product of key 1";

    // The main layouts take key 1 too: two products, two page groups.
    const report::Document doc = documento("E", 184);
    // Keys and codes differ: keys 31 and 184 are printed as codes 1031 and 1184.
    EXPECT_EQ(textos(doc, "CODIGO_PRODUTO"), (std::vector<std::string>{"1031", "1184"}));
}

TEST_F(FichaTecnicaLayouts, PreviewRunsTheTickedLayoutsInPanelOrderTheFiscalOneOnItsOwnReport) {
    connection->execute("INSERT INTO NOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 31)");
    janela->edtProduto->setValue(1184);
    // Setting the value does not stand for leaving the field; the exit handler is called to look
    // up the product of code 1184.
    janela->edtProdutoExit(janela->edtProduto);
    // Only the fiscal box is ticked here. The commercial sheet seen first comes from a box that
    // was already ticked.
    janela->ckbLayoutFiscal->setChecked(true);
    std::vector<std::string> vistos;
    // Both previews open inside the one click below, so their answers are queued before it. Each
    // one closes its window, which lets the next layout run.
    for (int i = 0; i < 2; ++i)
        script.window("TF_Preview", [&](ui::TCustomForm& preview) {
            report::Viewer& viewer = *forms::F_Preview->ppViewer1;
            std::string visto = viewer.report()->name + ":";
            for (const std::string& codigo : textos(viewer.document(), "CODIGO_PRODUTO"))
                visto += " " + codigo;
            // The fiscal report is recognised by its product heading instead of a CODIGO_PRODUTO
            // element; "?" in the result would mean that the heading is missing.
            if (viewer.report() == &janela->ppReportFiscal)
                visto +=
                    mostra(viewer.document(), "1184 - CARNE BOVINA CONGELADA - MAMINHA") ? " 1184" : " ?";
            vistos.push_back(visto);
            preview.clickControl(*forms::F_Preview->B_Sair);
        });
    janela->B_VisualizaClick(janela->B_Visualiza);
    script.verifyDone();
    // The commercial sheet covers key 1 too; the fiscal one the chosen product alone.
    EXPECT_EQ(vistos, (std::vector<std::string>{"ppRelatorio: 1031 1184", "ppReportFiscal: 1184"}));
    // The fiscal layout runs last, so its letter is the one left in the field.
    EXPECT_EQ(janela->tipoRelatorio, "I");
}

TEST_F(FichaTecnicaLayouts, PdfIsNotWrittenWithoutThePrivateFolder) {
    // A files folder that others may use is refused; nothing is written elsewhere.
    const std::filesystem::path aberta = pasta.path() / "orvalis/files";
    std::filesystem::create_directories(aberta);
    // Set after the folder is created, because the process's umask would limit the rights given at
    // creation.
    std::filesystem::permissions(aberta, std::filesystem::perms::all);
    EXPECT_EQ(janela->RetornaDiretorioTemporario(), "");
    // An empty folder name must stop the PDF. Joined with the file name it would give a relative
    // path, and the file would land in the current folder, which the last check rules out.
    EXPECT_THROW(janela->gerarPDF(184, TLayoutType::ltExportacao), rtl::Error);
    EXPECT_TRUE(std::filesystem::is_empty(aberta));
    EXPECT_FALSE(std::filesystem::exists("Produto184.pdf"));
}

TEST_F(FichaTecnicaLayouts, ProductPanelHidesAndSearches) {
    janela->edtProduto->setValue(1031);
    janela->edtProdutoExit(janela->edtProduto);
    janela->habilitaPesquisaProduto(false);
    EXPECT_FALSE(janela->pnlProduto->visible());
    // Hiding the panel also shortens the window by the panel's height; showing it again brings
    // back the full 266.
    EXPECT_EQ(janela->height(), 266 - janela->pnlProduto->height());
    // With a height of 0 the check above would hold even if the window had not changed.
    EXPECT_GT(janela->pnlProduto->height(), 0);
    janela->habilitaPesquisaProduto(true);
    EXPECT_TRUE(janela->pnlProduto->visible());
    EXPECT_EQ(janela->height(), 266);
    // The product chosen before is forgotten when the panel comes back: its key is 0 again.
    EXPECT_EQ(janela->vSequencialProduto.asDouble(), 0);

    // F3 opens the search; the chosen code is looked up.
    std::string sql;
    // The answer runs while the search window is open, so the SQL is copied out for the check
    // after it has closed.
    script.window("TF_PesquisaGlobal5", [&sql](ui::TCustomForm& f) {
        auto& p = *forms::F_PesquisaGlobal5;
        sql = p.Query.SQL().Text();
        // The grid is clicked by row number, so the rows before code 1184 are counted: the third
        // row would be number 2.
        int linha = 0;
        for (p.Query.First(); !p.Query.Eof() && p.Query.Fields()[0].AsString() != "1184"; p.Query.Next())
            ++linha;
        // A failed assert leaves only this function, before the click; the checks after the key
        // press still run.
        ASSERT_FALSE(p.Query.Eof());
        p.DBGrid1->clickCell(linha, 0);
        f.sendKey(ui::VK_RETURN);
    });
    ui::Key f3 = ui::VK_F3;
    janela->edtProdutoKeyDown(janela->edtProduto, f3, {});
    EXPECT_TRUE(script.done());
    EXPECT_NE(sql.find("ORDER BY PR.DESCRICAO ASC"), std::string::npos) << sql;
    // The chosen code goes through the same lookup as a typed one, which fills the key 184 and the
    // description.
    EXPECT_EQ(janela->edtProduto->value(), 1184);
    EXPECT_EQ(janela->vSequencialProduto.asDouble(), 184);
    EXPECT_EQ(janela->txtProduto->caption(), "CARNE BOVINA CONGELADA - MAMINHA");

    // Disabled: no search.
    janela->btnProduto->setEnabled(false);
    // No window is queued in the script at this point, so the click must return without opening
    // the search.
    janela->btnProdutoClick(janela->btnProduto);
    EXPECT_TRUE(script.done());
}

} // namespace
