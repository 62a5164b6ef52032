// The order item window: its bindings, the opening's panels, heights and locks, the product code's
// exit with the export template of a new item, the searches and "Resumido".
#include "tests/export_production/ProdutoJanelaFixture.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Design.h"
#include "platform/ui/Keys.h"
#include "tests/common/Labels.h"

#include <string>
#include <vector>

namespace {

using produtojanelatest::ProdutoJanelaFixture;
using produtojanelatest::TF_OrdemVendaExportacaoDetalhe;
using ui::BoxKind;
using Janela = produtojanelatest::TF_OrdemVendaExportacaoDetalheProduto;

class ProdutoJanela : public ProdutoJanelaFixture {
protected:
    // The export details as the item holds them.
    static std::string especificacao(const data::TQuery& itens) {
        std::string texto;
        for (const char* nome :
             {"DESCRICAO_PRODUTO", "EMBALAGEM_PRIMARIA", "TARA", "PREVISAO_EMBARQUE", "ID_FICHA_TECNICA",
              "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA", "LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA",
              "LAYOUT_INTERNA", "ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA", "NOME_ARQUIVO_ETIQUETA",
              "ARQUIVO"})
            texto += (texto.empty() ? "" : " ") + campo(itens, nome);
        return texto;
    }
    // The first column of each row the search shows; the row reading `escolha` is confirmed.
    void pesquisa(std::string& visto, const std::string& escolha) {
        script.window("TF_PesquisaGlobal5", [&visto, escolha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            int linha = 0;
            int achada = -1;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                visto += " " + p.Query.Fields()[0].AsString();
                if (p.Query.Fields()[0].AsString() == escolha) achada = linha;
            }
            p.DBGrid1->clickCell(achada, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
};

// Each edit shows its field of the order window's item dataset.
TEST_F(ProdutoJanela, ControlsBindTheOrderWindowsItemFields) {
    abreItem(102, [&](Janela& w, data::TQuery&) {
        EXPECT_EQ(w.caption(), "Detalhes do Produto");
        const std::pair<ui::TDBEdit*, const char*> edits[] = {
            {w.DBEdit1, "CODIGO_PRODUTO"},
            {w.edtQuantidade, "QUANTIDADE"},
            {w.edtValorFob, "VALOR_UNITARIO_FOB"},
            {w.edtValorFrete, "VALOR_FRETE"},
            {w.edtValorUnitario, "VALOR_UNITARIO"},
            {w.edtEmbalagemPrimaria, "EMBALAGEM_PRIMARIA"},
            {w.edtValidade, "VALIDADE"},
            {w.edtSifDipoa, "SIF_DIPOA"},
            {w.edtEtqInterna, "LAYOUT_INTERNA"},
            {w.edtEtqTesteira, "LAYOUT_TESTEIRA"},
            {w.edtImagEtiqueta, "ID_IMAGEM_ETIQUETA"},
            {w.edtFichaTecnica, "CODIGO_FICHA_TECNICA"},
        };
        for (auto [edit, nome] : edits) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(edit->dataSource(), w.ordem.DS_Produto.get());
            EXPECT_EQ(edit->dataField(), nome);
        }
        EXPECT_EQ(w.edtEmbalagemPrimaria->charCase(), ui::TEditCharCase::ecUpperCase);
        EXPECT_EQ(w.edtValidade->charCase(), ui::TEditCharCase::ecNormal);
        EXPECT_EQ(w.txtDescProduto->caption(), "PICANHA");
        EXPECT_EQ(w.txtArquivo->caption(), "antiga.jpg");
        EXPECT_EQ(w.txtImagEtiqueta->caption(), "SELO");
        EXPECT_EQ(w.rgTipoUnidade->dataField(), "TIPO_UNIDADE");
        EXPECT_EQ(w.chkResumido->caption(), "Resumido");
    });
    EXPECT_EQ(errors, "");
}

// Every field a clerk fills has its caption beside or above it, naming it, so that a click on the
// caption or Alt with its letter reaches the field.
TEST_F(ProdutoJanela, EveryFieldIsNamedByItsCaption) {
    abreItem(102, [&](Janela& w, data::TQuery&) {
        labelstest::expectLabels({
            {w.DBEdit1, "Produto"},
            {w.edtQuantidade, "Quantidade"},
            {w.cbNome, "Nome"},
            {w.edtValorFob, "Unitário FOB"},
            {w.edtValorFrete, "Frete"},
            {w.edtValorUnitario, "Unitário Venda"},
            {w.edtEmbalagemPrimaria, "Embalagem Primária"},
            {w.edtEmbalagemSecundaria, "Embalagem Secundária"},
            {w.edtEtiquetaInterna, "Etiqueta Interna"},
            {w.edtEtiquetaExterna, "Etiqueta Externa"},
            {w.edtTesteira, "Testeira"},
            {w.edtQuantidadePecas, "Quantidade Peças"},
            {w.edtTara, "Tara"},
            {w.edtValidade, "Validade"},
            {w.edtPadraoLimpeza, "Padrão Limpeza"},
            {w.edtPrevisaoInicioProducao, "Previsão Início Produção"},
            {w.edtPesoPadrao, "Peso Padrão"},
            {w.edtDescricaoProduto, "Descrição Produto"},
            {w.edtPrevisaoEmbarque, "Previsão Embarque"},
            {w.edtSifDipoa, "SIF/DIPOA"},
            {w.edtEtqInterna, "Etiqueta Interna"},
            {w.edtEtqTesteira, "Etiqueta Testeira"},
            {w.edtImagEtiqueta, "Arquivo Imagem (Impressão)"},
            {w.edtFichaTecnica, "Ficha Técnica"},
            {w.edtPrevisaoInicioReduzido, "Previsão Início Produção"},
            {w.edtPrevisaoEmbarqueReduzido, "Previsão Embarque"},
        });
        // The unit choice carries its own caption.
        EXPECT_EQ(w.rgTipoUnidade->caption(), "Tipo Unidade");
    });
    EXPECT_EQ(errors, "");
}

// Without the update right the window opens read-only, still showing the item's fields, at every
// opening.
TEST_F(ProdutoJanela, WithoutTheUpdateRightTheWindowIsReadOnlyAndShowsTheItem) {
    exec("INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_UPDATE) VALUES ('NOVRA', 1)");
    abreOrdem([&](TF_OrdemVendaExportacaoDetalhe&, Janela& w, data::TQuery& itens) {
        for (int vez = 0; vez < 2; ++vez)
            mostra(w, itens, 102, [&](Janela& j, data::TQuery&) {
                SCOPED_TRACE(vez);
                EXPECT_FALSE(j.B_Grava->enabled());
                EXPECT_FALSE(j.SpeedButton2->enabled());
                EXPECT_EQ(j.txtDescProduto->caption(), "PICANHA");
                EXPECT_EQ(j.DBEdit1->text(), "20");
            });
    });
    EXPECT_EQ(errors, "");
}

// The opening follows the FOB basis, the product-details parameter and the supplies switch.
TEST_F(ProdutoJanela, OpeningShowsThePanelsAndHeightTheParametersAsk) {
    struct Case {
        const char* name;
        int fob;
        int especificacao;
        int suprimento;
        const char* estado;
    };
    const Case cases[] = {
        {"SaleValueTyped", 0, 0, 0, "fob- venda+ espec- reduzido- 300"},
        {"FobBasis", 1, 0, 1, "fob+ venda- espec- reduzido- 300"},
        {"FullDetails", 0, 1, 0, "fob- venda+ espec+ reduzido- 700"},
        {"ReducedDetails", 0, 1, 1, "fob- venda+ espec- reduzido+ 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = " + std::to_string(c.fob) +
             ", UTILIZA_ESPECIFICACAO_PRODUTO = " + std::to_string(c.especificacao));
        exec("UPDATE NOVRA.CONFIG_NOVRA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = " + std::to_string(c.suprimento));
        abreItem(101, [&](Janela& w, data::TQuery&) {
            const auto mais = [](bool b) { return b ? "+ " : "- "; };
            EXPECT_EQ(std::string("fob") + mais(w.pnlFob->visible()) + "venda" +
                          mais(w.edtValorUnitario->enabled()) + "espec" + mais(w.gbEspecificacao->visible()) +
                          "reduzido" + mais(w.pnlReduzido->visible()) + std::to_string(w.height()),
                      c.estado);
            EXPECT_EQ(w.edtValorUnitario->color(), c.fob == 1 ? ui::clMenu : ui::clWindow);
        });
    }
    EXPECT_EQ(errors, "");
}

// An order linked to a proforma locks the product, unit, quantity, "Resumido", name and sale value;
// the details stay open.
TEST_F(ProdutoJanela, ProformaLocksTheItemsMainFields) {
    abreOrdem([&](TF_OrdemVendaExportacaoDetalhe& d, Janela& w, data::TQuery& itens) {
        data::TQuery& cabecalho = *d.MainTable;
        if (!forms::EmEdicao(cabecalho)) cabecalho.Edit();
        cabecalho.FieldByName("ID_PROFORMA").setValue(9);
        mostra(w, itens, 101, [&](Janela& j, data::TQuery&) {
            EXPECT_TRUE(j.DBEdit1->readOnly());
            EXPECT_TRUE(j.edtQuantidade->readOnly());
            EXPECT_TRUE(j.edtValorUnitario->readOnly());
            EXPECT_FALSE(j.SpeedButton1->enabled());
            EXPECT_FALSE(j.chkResumido->enabled());
            EXPECT_FALSE(j.cbNome->enabled());
            EXPECT_FALSE(j.edtEmbalagemPrimaria->readOnly());
            EXPECT_TRUE(j.btnFichaTecnica->enabled());
        });
        cabecalho.FieldByName("ID_PROFORMA").setValue(0);
        mostra(w, itens, 101, [&](Janela& j, data::TQuery&) {
            EXPECT_FALSE(j.DBEdit1->readOnly());
            EXPECT_TRUE(j.SpeedButton1->enabled());
            EXPECT_TRUE(j.cbNome->enabled()) << "item 101 is ticked";
        });
    });
    EXPECT_EQ(errors, "");
}

// The code's exit: an empty code clears the description, an unknown one warns and keeps the focus, a
// known one describes it; only a new item takes the template.
TEST_F(ProdutoJanela, ProductExitDescribesOrRefusesAndOnlyANewItemTakesTheTemplate) {
    abreItem(101, [&](Janela& w, data::TQuery& itens) {
        script.box(BoxKind::Warning, "Produto inválido ou não cadastrado.");
        digita(w, *w.DBEdit1, *w.edtQuantidade, "99");
        EXPECT_EQ(campo(itens, "DESC_PRODUTO"), "~");
        EXPECT_EQ(w.focusedControl(), w.DBEdit1);
        digita(w, *w.DBEdit1, *w.edtQuantidade, "20");
        EXPECT_EQ(campo(itens, "DESC_PRODUTO"), "PICANHA");
        EXPECT_EQ(campo(itens, "EMBALAGEM_PRIMARIA"), "~") << "a stored item keeps its details";
        digita(w, *w.DBEdit1, *w.edtQuantidade, "");
        EXPECT_EQ(campo(itens, "DESC_PRODUTO"), "~");
    });
    EXPECT_EQ(errors, "");
}

// A new item takes its product's template once per code in a row: every value as the template has it,
// the references only when set; no template clears the details.
TEST_F(ProdutoJanela, NewItemTakesTheTemplateOncePerCode) {
    abreItem(0, [&](Janela& w, data::TQuery& itens) {
        digita(w, *w.DBEdit1, *w.edtQuantidade, "20");
        EXPECT_EQ(especificacao(itens), "PICANHA EXPORT VACUO 0,25 15/04/2024 7 FT-7 PICANHA RESFRIADA 1 "
                                        "TESTEIRA PADRAO 2 5 SELO etiqueta.bmp etiqueta.bmp");
        EXPECT_TRUE(w.SpeedButton3->enabled());
        digita(w, *w.DBEdit1, *w.edtQuantidade, "10");
        EXPECT_EQ(especificacao(itens), "CUPIM EXPORT FILME ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~")
            << "no date, references of 0 and no file are empty";
        EXPECT_FALSE(w.SpeedButton3->enabled());
        itens.FieldByName("EMBALAGEM_PRIMARIA").setAsString("DIGITADA");
        digita(w, *w.DBEdit1, *w.edtQuantidade, "10");
        EXPECT_EQ(campo(itens, "EMBALAGEM_PRIMARIA"), "DIGITADA") << "the same code again applies nothing";
        digita(w, *w.DBEdit1, *w.edtQuantidade, "30");
        EXPECT_EQ(especificacao(itens), "~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~");
        digita(w, *w.DBEdit1, *w.edtQuantidade, "10");
        EXPECT_EQ(campo(itens, "EMBALAGEM_PRIMARIA"), "FILME");
    });
    // A new showing starts afresh: the code last applied before applies again.
    abreOrdem([&](TF_OrdemVendaExportacaoDetalhe&, Janela& w, data::TQuery& itens) {
        for (int vez = 0; vez < 2; ++vez)
            mostra(w, itens, 0, [&](Janela& j, data::TQuery& i) {
                digita(j, *j.DBEdit1, *j.edtQuantidade, "10");
                EXPECT_EQ(campo(i, "EMBALAGEM_PRIMARIA"), "FILME");
            });
    });
    EXPECT_EQ(errors, "");
}

// The searches put the chosen value into the item and run the exits; the sheet search returns its
// second column; a cancelled search changes nothing.
TEST_F(ProdutoJanela, SearchesFillTheItemAndRunTheExits) {
    abreItem(101, [&](Janela& w, data::TQuery& itens) {
        std::string visto;
        pesquisa(visto, "30");
        w.DBEdit1->setFocus();
        w.sendKey(ui::VK_F3);
        EXPECT_EQ(visto, " 10 20 30");
        EXPECT_EQ(campo(itens, "CODIGO_PRODUTO") + " " + campo(itens, "DESC_PRODUTO"), "30 FRALDINHA");
        EXPECT_NE(forms::F_PesquisaGlobal5->Query.SQL().Text().find("/*PROG# 7463*/"), std::string::npos);

        visto.clear();
        pesquisa(visto, "5");
        w.clickControl(*w.btnImagEtiqueta);
        EXPECT_EQ(visto, " 5") << "only product images";
        EXPECT_EQ(campo(itens, "DESC_IMAGEM_ETIQUETA"), "SELO");

        visto.clear();
        pesquisa(visto, "PICANHA RESFRIADA");
        w.clickControl(*w.btnFichaTecnica);
        EXPECT_EQ(visto, " PICANHA RESFRIADA") << "only finished-product sheets";
        EXPECT_EQ(campo(itens, "CODIGO_FICHA_TECNICA") + " " + campo(itens, "DESC_FICHA_TECNICA"),
                  "FT-7 PICANHA RESFRIADA");

        visto.clear();
        pesquisa(visto, "2");
        w.clickControl(*w.btnEtqTesteira);
        EXPECT_EQ(campo(itens, "LAYOUT_TESTEIRA") + " " + campo(itens, "DESCRICAO_LAYOUT_TESTEIRA"),
                  "2 INTERNA PADRAO");
        digita(w, *w.edtEtqInterna, *w.edtQuantidade, "1");
        EXPECT_EQ(campo(itens, "DESCRICAO_LAYOUT_INTERNA"), "TESTEIRA PADRAO");
        digita(w, *w.edtEtqInterna, *w.edtQuantidade, "77");
        EXPECT_EQ(campo(itens, "DESCRICAO_LAYOUT_INTERNA"), "~");

        script.window("TF_PesquisaGlobal5", [](ui::TCustomForm& f) { f.sendKey(ui::VK_ESCAPE); });
        w.clickControl(*w.btnEtqTesteira);
        EXPECT_EQ(campo(itens, "LAYOUT_TESTEIRA"), "2");
    });
    EXPECT_EQ(errors, "");
}

// "Resumido" opens the name box with the order's names; unticking clears and closes it.
TEST_F(ProdutoJanela, ResumidoOffersTheOrdersNamesAndUntickingClearsTheName) {
    abreItem(102, [&](Janela& w, data::TQuery& itens) {
        EXPECT_FALSE(w.cbNome->enabled());
        EXPECT_EQ(w.cbNome->color(), ui::clMenu);
        w.clickControl(*w.chkResumido);
        EXPECT_TRUE(w.cbNome->enabled());
        EXPECT_EQ(w.cbNome->color(), ui::clWindow);
        EXPECT_EQ(w.cbNome->items(), std::vector<std::string>{"CORTE A"});
        digita(w, *w.cbNome, *w.edtQuantidade, "LIVRE");
        EXPECT_EQ(campo(itens, "RESUMIDO") + " " + campo(itens, "NOME"), "1 LIVRE");
        w.clickControl(*w.chkResumido);
        EXPECT_FALSE(w.cbNome->enabled());
        EXPECT_EQ(campo(itens, "NOME"), "~");
    });
    EXPECT_EQ(errors, "");
}

} // namespace
