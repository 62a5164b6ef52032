// The technical data sheet: the height and picture type rules, the layout table, the export layout
// laid out into pages over in-memory datasets, and the window's product entry and checks.
#include "export/technical_sheet/U_RFichaTecnica.h"
#include "export/technical_sheet/U_RFichaTecnicaLayout.h"
#include "export/technical_sheet/U_RFichaTecnicaRegras.h"
#include "tests/common/RefDbWindows.h"

#include "platform/data/Field.h"
#include "platform/data/MemDataSet.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TextMeasurer.h"
#include "platform/rtl/Error.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using exportsettings::RelatorioFichaTecnica;
using report::Document;
using report::Element;
using report::mm;
using report::Page;

TEST(FichaTecnicaRegras, TextHeightCountsWrappedLinesOfEachLine) {
    struct Caso {
        const char* nome;
        std::string texto;
        double linhas;
    };
    const Caso casos[] = {
        {"vazio", "", 0},
        {"uma linha curta", "Corte magro", 1},
        {"150 caracteres", std::string(150, 'a'), 1},
        {"151 caracteres", std::string(151, 'a'), 2},
        {"tres linhas vazias", "\r\n\r\n\r\n", 0},
        {"quebras LF e CRLF", "a\nb\r\nc", 3},
        {"linha longa e curta", std::string(301, 'x') + "\n" + "y", 4},
        {"acentos contam um caractere",
         std::string(75, 'a') +
             [] {
                 std::string s;
                 for (int i = 0; i < 75; ++i)
                     s += "ç";
                 return s;
             }(),
         1},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(exportsettings::retornaTamanhoMemo(c.texto, 150, 0.1667), c.linhas * 0.1667, 1e-9)
            << c.nome;
    EXPECT_THROW(exportsettings::retornaTamanhoMemo("a", 0, 0.1667), rtl::Error);
}

TEST(FichaTecnicaRegras, PictureTypeByUpperCasedExtension) {
    const std::pair<const char*, const char*> casos[] = {
        {"logo.bmp", "Bitmap"},    {"a.GIF", "GIF"},
        {"x.ico", "Icon"},         {"foto.jpg", "JPEG"},
        {"foto.Jpeg", "JPEG"},     {"corte.png", "PNG"},
        {"scan.tif", "MetaFile"},  {"semextensao", "MetaFile"},
        {"a.png.txt", "MetaFile"}, {"", "MetaFile"},
    };
    for (const auto& [nome, tipo] : casos)
        EXPECT_EQ(exportsettings::tipoImagem(nome), tipo) << nome;
}

TEST(FichaTecnicaRegras, SectionsAndQueriesOfEachLayout) {
    using exportsettings::SecoesLayout;
    SecoesLayout e;
    ASSERT_TRUE(exportsettings::secoesDoLayout('E', e));
    EXPECT_TRUE(e.idiomas);
    EXPECT_FALSE(e.regiaoProduto || e.tabelaNutricional || e.materiaisEmbalagem || e.revisao ||
                 e.fotosAbaixoDosMateriais);
    EXPECT_EQ(e.caracteristicasAbaixoDe, "RegionPadraoProduto");
    EXPECT_EQ(e.consultas,
              (std::vector<std::string>{"Q_PadraoMicrobiologico", "Q_DescricaoIdiomas", "Q_PadraoQualidade",
                                        "Q_ImagensProduto", "Q_ImagensEmbalagemPrimaria",
                                        "Q_ImagensEmbalagemSecundaria"}));
    SecoesLayout f, p;
    ASSERT_TRUE(exportsettings::secoesDoLayout('F', f));
    ASSERT_TRUE(exportsettings::secoesDoLayout('P', p));
    EXPECT_EQ(f.consultas[4], "Q_EmbalagemPrimaria");
    EXPECT_EQ(f.consultas.back(), "Q_EmbalagemSecundaria");
    EXPECT_FALSE(f.revisao);
    EXPECT_TRUE(p.revisao && p.fotosAbaixoDosMateriais);
    EXPECT_EQ(p.consultas.back(), "Q_Revisao");
    EXPECT_EQ(p.consultas.size(), f.consultas.size() + 1);
    SecoesLayout nada;
    EXPECT_FALSE(exportsettings::secoesDoLayout('I', nada));
    EXPECT_TRUE(nada.consultas.empty());
}

void campos(data::TMemDataSet& ds, std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes)
        ds.FieldDefs().Add(nome, data::ftString, 400);
    ds.CreateDataSet();
}

void linha(data::TDataSet& ds, const std::vector<std::pair<const char*, rtl::Variant>>& valores) {
    ds.Append();
    for (const auto& [campo, valor] : valores)
        ds.FieldByName(campo).setValue(valor);
    ds.Post();
}

class FichaTecnicaLayout : public ::testing::Test {
protected:
    void SetUp() override {
        for (data::TMemDataSet* ds : {&principal, &produto}) {
            campos(*ds, {"CODIGO_PRODUTO",
                         "SEQUENCIAL_PRODUTO",
                         "REGISTRO_ROTULO",
                         "DIAS_VALIDADE",
                         "TEMPERATURA_CONSERVACAO",
                         "CLASSIFICACAO_PESO_PECA",
                         "TIPO_EMBALAGEM_PRIMARIA",
                         "QTDE_PECAS_CAIXA",
                         "PESO_MEDIO_CAIXA",
                         "GTIM_13",
                         "GTIM_14",
                         "INFORMACOES_ADICIONAIS",
                         "CONTRA_MARCA_CLIENTE",
                         "CARACTERISTICA_PRODUTO",
                         "DESCRITIVO_EMBALAGEM_PRIMARIA",
                         "DESCRITIVO_EMB_SECUNDARIA",
                         "DATA_EMISSAO",
                         "DATA_REVISAO",
                         "NUMERO_REVISAO",
                         "NOME_USUARIO_PD",
                         "NOME_USUARIO_APROVA"});
        }
        campos(idiomas, {"NOME_COLUNA", "DESCRICAO_MINISTERIO"});
        campos(micro, {"DESCRICAO", "REFERENCIA"});
        campos(qualidade, {"DESCRICAO", "REFERENCIA"});
        for (data::TMemDataSet* ds : {&fotosProduto, &fotosPrimaria, &fotosSecundaria})
            campos(*ds, {"ARQUIVO", "DESCRICAO", "NOME_ARQUIVO"});
        campos(nutricional, {"DESCRICAO_1", "QUANTIDADE_1", "PERCENTUAL_DIARIO_1", "DESCRICAO_2",
                             "QUANTIDADE_2", "PERCENTUAL_DIARIO_2"});
        for (data::TMemDataSet* ds : {&materiaisPrimaria, &materiaisSecundaria})
            campos(*ds, {"CODIGO_MATERIAL", "NOME"});
        campos(revisoes, {"NUMERO_REVISAO", "DESCRITIVO"});
    }

    void umProduto(const char* caracteristica) {
        const std::vector<std::pair<const char*, rtl::Variant>> valores = {
            {"CODIGO_PRODUTO", "1031"},        {"SEQUENCIAL_PRODUTO", "31"},
            {"DIAS_VALIDADE", "720"},          {"GTIM_13", "7891234500317"},
            {"INFORMACOES_ADICIONAIS", "N/A"}, {"CARACTERISTICA_PRODUTO", caracteristica},
            {"NUMERO_REVISAO", "002"},         {"NOME_USUARIO_PD", "ANA SOUZA"}};
        linha(principal, valores);
        linha(produto, valores);
    }

    Document imprime() {
        relatorio.configuraSecoes('E');
        static const report::FixedMeasurer measurer(mm(1.5), mm(2.5));
        return report::ReportRunner(relatorio.ppRelatorio, measurer).run();
    }

    data::TMemDataSet principal{"Q_ProdutoPrincipal"}, produto{"Q_Produto"}, idiomas{"Q_DescricaoIdiomas"};
    data::TMemDataSet micro{"Q_PadraoMicrobiologico"}, qualidade{"Q_PadraoQualidade"};
    data::TMemDataSet fotosProduto{"Q_ImagensProduto"}, fotosPrimaria{"Q_ImagensEmbalagemPrimaria"},
        fotosSecundaria{"Q_ImagensEmbalagemSecundaria"};
    data::TMemDataSet nutricional{"Q_InformacaoNutricional"}, materiaisPrimaria{"Q_EmbalagemPrimaria"},
        materiaisSecundaria{"Q_EmbalagemSecundaria"}, revisoes{"Q_Revisao"};
    RelatorioFichaTecnica relatorio{{principal, produto, idiomas, micro, qualidade, fotosProduto,
                                     fotosPrimaria, fotosSecundaria, nutricional, materiaisPrimaria,
                                     materiaisSecundaria, revisoes}};
};

std::vector<const Element*> nomeados(const Page& page, const std::string& name) {
    std::vector<const Element*> found;
    for (const Element& e : page.elements)
        if (e.name == name) found.push_back(&e);
    return found;
}

const Element* texto(const Page& page, const std::string& text) {
    for (const Element& e : page.elements)
        if (e.kind == report::ElementKind::text && !e.lines.empty() && e.lines.front() == text) return &e;
    return nullptr;
}

constexpr double margem = 6.35;

TEST_F(FichaTecnicaLayout, ExportLayoutPlacesHeaderGridListsAndSignatures) {
    umProduto("Cupim limpo, sem aponeurose.");
    linha(idiomas, {{"NOME_COLUNA", "Descrição Português"}, {"DESCRICAO_MINISTERIO", "CUPIM BOVINO"}});
    linha(idiomas, {{"NOME_COLUNA", "Descrição English"}, {"DESCRICAO_MINISTERIO", "BEEF HUMP"}});
    linha(micro, {{"DESCRICAO", "Salmonella"}, {"REFERENCIA", "Ausente"}});
    linha(micro, {{"DESCRICAO", "E. coli"}, {"REFERENCIA", "< 10"}});
    linha(qualidade, {{"DESCRICAO", "pH"}, {"REFERENCIA", "5,6"}});
    const Document doc = imprime();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.pages[0];

    ASSERT_NE(texto(page, "FICHA TÉCNICA DE CORTES \"IN NATURA\""), nullptr);
    const Element* codigo = texto(page, "Código Produto:");
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->box.x, mm(margem + 1.1));
    // Below the page header (3.2), the group header (36.2) and the two language rows (5.3 each).
    const report::Length topoGrade = mm(margem + 3.2 + 36.2) + 2 * mm(5.3);
    EXPECT_EQ(codigo->box.y, topoGrade + mm(0.8));
    const auto valores = nomeados(page, "CODIGO_PRODUTO");
    ASSERT_EQ(valores.size(), 1u);
    EXPECT_EQ(valores[0]->lines.front(), "1031");
    EXPECT_EQ(valores[0]->box.x, mm(margem + 44.5));
    EXPECT_EQ(nomeados(page, "DIAS_VALIDADE").at(0)->box.x, mm(margem + 143.1));
    EXPECT_EQ(nomeados(page, "GTIM_13").at(0)->lines.front(), "7891234500317");

    const auto nomesColuna = nomeados(page, "NOME_COLUNA");
    ASSERT_EQ(nomesColuna.size(), 2u);
    EXPECT_EQ(nomesColuna[1]->box.y - nomesColuna[0]->box.y, mm(5.3));

    // Standards side by side: two rows, the quality side of the second one empty.
    const auto esquerda = nomeados(page, "0.DESCRICAO");
    const auto direita = nomeados(page, "1.DESCRICAO");
    ASSERT_EQ(esquerda.size(), 2u);
    ASSERT_EQ(direita.size(), 1u);
    EXPECT_EQ(direita[0]->lines.front(), "pH");
    EXPECT_EQ(direita[0]->box.y, esquerda[0]->box.y);
    EXPECT_EQ(direita[0]->box.x, mm(margem + 104.8 + 1.0));
    ASSERT_NE(texto(page, "PADRÃO MICROBIOLÓGICO"), nullptr);
    ASSERT_NE(texto(page, "CARACTERÍSTICAS DA QUALIDADE"), nullptr);

    EXPECT_EQ(nomeados(page, "ppDBMemoDescritivoProduto").at(0)->lines.front(),
              "Cupim limpo, sem aponeurose.");
    EXPECT_EQ(nomeados(page, "NOME_USUARIO_PD").at(0)->lines.front(), "ANA SOUZA");
    ASSERT_NE(texto(page, "Elaboração:"), nullptr);
    ASSERT_NE(texto(page, "TOLVARIN Software"), nullptr);
}

TEST_F(FichaTecnicaLayout, DescriptionFrameFollowsTextHeightOrDisappears) {
    struct Caso {
        const char* nome;
        std::string texto;
        bool moldura;
        double alturaTexto; // inches
    };
    const Caso casos[] = {
        {"sem texto", "", false, 0},
        {"uma linha", "Corte magro", true, 0.1667},
        {"151 caracteres", std::string(151, 'a'), true, 0.3334},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        principal.EmptyDataSet();
        produto.EmptyDataSet();
        umProduto(c.texto.c_str());
        const Document doc = imprime();
        ASSERT_GE(doc.pageCount(), 1);
        const Page& page = doc.pages[0];
        const auto moldura = nomeados(page, "ppShapeDescritivoProduto");
        const Element* fotos = texto(page, "FOTOS");
        ASSERT_NE(fotos, nullptr);
        const Element* titulo = texto(page, "CARACTERÍSTICAS PRODUTO");
        ASSERT_NE(titulo, nullptr);
        if (!c.moldura) {
            EXPECT_TRUE(moldura.empty());
            EXPECT_TRUE(nomeados(page, "ppDBMemoDescritivoProduto").empty());
            continue;
        }
        ASSERT_EQ(moldura.size(), 1u);
        EXPECT_EQ(moldura[0]->box.h, report::inches(c.alturaTexto + 0.0937));
        // The photos start 0.15 inch below the frame.
        EXPECT_GT(fotos->box.y, moldura[0]->box.bottom());
    }
}

TEST_F(FichaTecnicaLayout, PhotosTwoByTwoTypedByFileName) {
    umProduto("");
    linha(fotosProduto, {{"DESCRICAO", "Peça inteira"}, {"NOME_ARQUIVO", "cupim.jpg"}});
    linha(fotosProduto, {{"DESCRICAO", "Corte"}, {"NOME_ARQUIVO", "corte.PNG"}});
    linha(fotosProduto, {{"DESCRICAO", "Detalhe"}, {"NOME_ARQUIVO", "detalhe.tif"}});
    const Document doc = imprime();
    std::vector<const Element*> descricoes;
    for (const Page& page : doc.pages)
        for (const Element* e : nomeados(page, "0.DESCRICAO"))
            if (e->lines.front() == "Peça inteira" || e->lines.front() == "Detalhe") descricoes.push_back(e);
    ASSERT_EQ(descricoes.size(), 2u);
    const auto& tipos = relatorio.tiposGraficos();
    // The last band typed: the third photo, alone at the left.
    EXPECT_EQ(tipos.at("ppDBImage1"), "MetaFile");
    EXPECT_EQ(tipos.at("ppDBImage1_2"), "PNG");
}

class FichaTecnicaJanela : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    FichaTecnicaJanela() {
        connection->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        janela = ui::createForm<exportsettings::TF_RFichaTecnica>(app);
    }
    ~FichaTecnicaJanela() override { ui::freeComponent(janela); }

    exportsettings::TF_RFichaTecnica* janela = nullptr;
};

TEST_F(FichaTecnicaJanela, CreationClearsTheProductAndTicksTheCommercialLayout) {
    EXPECT_EQ(janela->caption(), "Ficha Técnica");
    EXPECT_EQ(janela->height(), 266);
    EXPECT_TRUE(janela->pnlProduto->visible());
    EXPECT_EQ(janela->vSequencialProduto.asDouble(), 0);
    EXPECT_TRUE(janela->ckbLayoutComercial->checked());
    EXPECT_FALSE(janela->ckbLayoutExportacao->checked());
}

TEST_F(FichaTecnicaJanela, ProductCodeLookup) {
    janela->edtProduto->setValue(1032);
    janela->edtProdutoExit(janela->edtProduto);
    EXPECT_EQ(janela->vSequencialProduto.asDouble(), 32);
    EXPECT_EQ(janela->txtProduto->caption(), "CARNE BOVINA CONGELADA - ALCATRA COMPLETA");

    janela->edtProduto->setValue(9999);
    script.box(ui::BoxKind::Warning, "ATENÇÃO! Produto não localizado.");
    EXPECT_THROW(janela->edtProdutoExit(janela->edtProduto), rtl::Abort);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(janela->vSequencialProduto.asDouble(), 0);
    EXPECT_EQ(janela->txtProduto->caption(), "");

    janela->edtProduto->setValue(0);
    janela->edtProdutoExit(janela->edtProduto);
    EXPECT_EQ(janela->vSequencialProduto.asDouble(), 0);
}

TEST_F(FichaTecnicaJanela, PreviewNeedsAProductAndALayout) {
    script.box(ui::BoxKind::Warning, "Atenção! É necessário informar um produto. Por favor verifique!");
    EXPECT_THROW(janela->B_VisualizaClick(janela->B_Visualiza), rtl::Abort);
    EXPECT_TRUE(script.done());

    janela->edtProduto->setValue(1031);
    janela->edtProdutoExit(janela->edtProduto);
    janela->ckbLayoutComercial->setChecked(false);
    script.box(ui::BoxKind::Warning,
               "Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!");
    EXPECT_THROW(janela->B_VisualizaClick(janela->B_Visualiza), rtl::Abort);
    EXPECT_TRUE(script.done());
}

} // namespace
