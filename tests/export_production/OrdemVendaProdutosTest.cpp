// The order's items on the real order window: the "Produtos" tab's grid over the items with their
// product, advance and footers, a new item's defaults, the typed values and totals, the checks before
// a post with the produced quantity, the product search, and the tab's buttons and menu.
#include "tests/export_production/OrdemVendaProdutosFixture.h"

#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/ui/DBGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using itenstest::OrdemVendaProdutosFixture;
using itenstest::TF_OrdemVendaExportacaoDetalhe;
using ui::BoxKind;

class OrdemVendaProdutos : public OrdemVendaProdutosFixture {
protected:
    // A cell's text is written when the focus moves to another cell.
    static void digitaCelula(TF_OrdemVendaExportacaoDetalhe& d, ui::TcxGridDBColumn* coluna,
                             const char* texto) {
        d.cxGrdProduto->setFocus();
        d.DTVProduto->setFocusedColumn(coluna);
        d.typeText(texto);
        d.DTVProduto->setFocusedColumn(coluna == d.DTVProdutoDESC_PRODUTO ? d.DTVProdutoCODIGO_PRODUTO
                                                                          : d.DTVProdutoDESC_PRODUTO);
    }
};

TEST_F(OrdemVendaProdutos, TheTabListsTheItemsWithProductAdvanceAndFooters) {
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        ASSERT_TRUE(d.Q_Produto->Active());
        EXPECT_TRUE(d.Q_LookupProduto->Active());
        EXPECT_EQ(d.DTVProduto->describe(),
                  "   [Produto] | Descrição | Tipo Und | Quantidade | Unitário Venda | Valor Total\n"
                  "+  Clique aqui para incluir um novo registro\n"
                  ">  10 | CUPIM | Peso | 100,000 | 2,50000 | 250,00000\n"
                  "   20 | PICANHA | Unidade | 10,000 | 7,00000 | 70,00000\n"
                  "=   |  |  | 110,000 |  | 320,00\n");
        // (100 * 2.5 + 10 * 7) * 30 / 100
        EXPECT_EQ(d.dbtAdiantamento->caption(), "96,00");
        EXPECT_EQ(campos(*d.Q_Produto, {"DESCRICAO_LAYOUT_TESTEIRA", "CODIGO_FICHA_TECNICA",
                                        "DESC_FICHA_TECNICA", "ARQUIVO", "DESCRICAO_TIPO_UNIDADE"}),
                  "TESTEIRA UE|FT-7|CUPIM RESFRIADO|<nenhum>|Peso");
        EXPECT_EQ(d.memObservacaoProdutos->maxLength(), 500);
        // Without a payment form there is no advance.
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_FORMA_PAGAMENTO_EXPORTACAO = NULL WHERE ID_ORDEM_VENDA = "
             "11");
        d.Q_Produto->Close();
        d.Q_Produto->Open();
        EXPECT_EQ(d.dbtAdiantamento->caption(), "");
    });
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaProdutos, ANewItemRowTakesItsKeyTheOrderAndTheDefaults) {
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        d.cxGrdProduto->clickNewItemRow();
        ASSERT_EQ(d.Q_Produto->State(), data::dsInsert);
        EXPECT_EQ(campos(*d.Q_Produto, {"ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA", "TIPO_UNIDADE", "QUANTIDADE",
                                        "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE",
                                        "DESCRICAO_TIPO_UNIDADE", "RESUMIDO"}),
                  "1001|11|P|0|0|0|0|Peso|0");
    });
    EXPECT_EQ(errors, "");
}

// The grid's validators store the typed value and the totals follow on decimals; with FOB pricing the
// unit value is the FOB value plus the freight. The product cell brings the description (empty for
// an unknown code).
TEST_F(OrdemVendaProdutos, TypedValuesGiveTheUnitValueAndTotal) {
    struct Case {
        const char* name;
        int fob;
        std::string esperado; // VALOR_UNITARIO|VALOR_TOTAL
    };
    const std::vector<Case> cases = {
        {"SaleValueTyped", 0, "1,15|115"},
        {"FobPlusFreight", 1, "1,2|120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = " + std::to_string(c.fob) +
             " WHERE CODIGO_EMPRESA = 1");
        abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
            ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", 501));
            EXPECT_EQ(d.DTVProdutoVALOR_UNITARIO->optionsEditing(), c.fob == 0);
            digitaCelula(d, d.DTVProdutoQUANTIDADE, "100");
            EXPECT_EQ(d.Q_Produto->State(), data::dsEdit);
            if (c.fob == 0) {
                digitaCelula(d, d.DTVProdutoVALOR_UNITARIO, "1,15");
            } else {
                digitaCelula(d, d.DTVProdutoVALOR_UNITARIO_FOB, "1,1");
                digitaCelula(d, d.DTVProdutoVALOR_FRETE, "0,1");
            }
            EXPECT_EQ(campos(*d.Q_Produto, {"VALOR_UNITARIO", "VALOR_TOTAL"}), c.esperado);
            digitaCelula(d, d.DTVProdutoCODIGO_PRODUTO, "20");
            EXPECT_EQ(d.Q_Produto->FieldByName("DESC_PRODUTO").AsString(), "PICANHA");
            digitaCelula(d, d.DTVProdutoCODIGO_PRODUTO, "99");
            EXPECT_TRUE(d.Q_Produto->FieldByName("DESC_PRODUTO").IsNull());
            d.Q_Produto->Cancel();
            // Outside an edit the totals are left alone.
            d.CalculaTotalProdutoOrdem();
            EXPECT_EQ(d.Q_Produto->State(), data::dsBrowse);
        });
    }
    EXPECT_EQ(errors, "");
}

// The checks before a post, in their order, on a new item: each refusal shows its box, keeps the item
// in insert and stores nothing; a post that passes stores the product key, the total and the sheet.
TEST_F(OrdemVendaProdutos, ThePostResolvesProductAndSheetOrRefuses) {
    struct Case {
        const char* name;
        const char* produto; // "" leaves it empty
        int imagem;          // 0 leaves it empty
        const char* ficha;
        BoxKind caixa;
        const char* mensagem; // nothing: stored
    };
    const std::vector<Case> cases = {
        {"NoProduct", "", 0, "", BoxKind::Warning, "Produto inválido ou não cadastrado."},
        {"UnknownProduct", "99", 0, "", BoxKind::Warning, "Produto inválido ou não cadastrado."},
        {"ImageOfAnotherKind", "30", 2, "", BoxKind::Information,
         "Imagem não cadastrada ou não é do tipo produtos!"},
        {"UnknownImage", "30", 9, "", BoxKind::Information,
         "Imagem não cadastrada ou não é do tipo produtos!"},
        {"UnknownSheet", "30", 1, "FT-9", BoxKind::Error, "Ficha técnica inexistente !"},
        {"SheetNotOfAFinishedProduct", "30", 1, "FT-8", BoxKind::Error,
         "A ficha técnica deve ser do tipo 'Produto Acabado' !"},
        {"Stored", "30", 1, "FT-7", BoxKind::Error, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string antes = armazenados();
            d.cxGrdProduto->clickNewItemRow();
            const std::string id = d.Q_Produto->FieldByName("ID_ORDEM_VENDA_ITEM").AsString();
            d.Q_Produto->FieldByName("CODIGO_PRODUTO").setAsString(c.produto);
            if (c.imagem != 0) d.Q_Produto->FieldByName("ID_IMAGEM_ETIQUETA").setAsInteger(c.imagem);
            d.Q_Produto->FieldByName("CODIGO_FICHA_TECNICA").setAsString(c.ficha);
            d.Q_Produto->FieldByName("QUANTIDADE").setAsFloat(4);
            d.Q_Produto->FieldByName("VALOR_UNITARIO").setAsFloat(2.5);
            if (c.mensagem != nullptr) {
                script.box(c.caixa, c.mensagem);
                EXPECT_THROW(d.Q_Produto->Post(), rtl::Abort);
                script.verifyDone();
                EXPECT_EQ(d.Q_Produto->State(), data::dsInsert);
                EXPECT_EQ(armazenados(), antes);
                return;
            }
            d.Q_Produto->Post();
            EXPECT_EQ(campos(*d.Q_Produto, {"SEQUENCIAL_PRODUTO", "VALOR_TOTAL", "ID_FICHA_TECNICA"}),
                      "3|10|7");
            EXPECT_EQ(armazenados(), antes + ";" + id + "|3|P|4|2.5|7");
        });
    }
    EXPECT_EQ(errors, "");
}

// A stored item's quantity may not go below what production made for the order with the item's code
// before the edit: the weight for "P", the boxes for "U". Exactly the produced value passes; a refusal
// cancels the item's edit. A change that leaves the quantity alone is not checked.
TEST_F(OrdemVendaProdutos, AStoredItemsQuantityMayNotGoBelowWhatWasProduced) {
    struct Case {
        const char* name;
        int item;
        const char* quantidade; // nullptr: left alone
        int produto;            // 0: left alone
        const char* recusa;     // the produced value in the warning; nothing: stored
    };
    const std::vector<Case> cases = {
        {"ExactlyTheProducedWeight", 501, "60,5", 0, nullptr},
        {"BelowTheProducedWeight", 501, "60,4", 0, "60,5"},
        {"ExactlyTheProducedBoxes", 502, "3", 0, nullptr},
        {"BelowTheProducedBoxes", 502, "2", 0, "3"},
        {"TheCodeBeforeTheEditCounts", 501, "50", 30, "60,5"},
        {"OnlyThePriceChanged", 501, nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Item 501 holds less than was produced: only a change of its quantity is checked.
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = DECODE(ID_ORDEM_VENDA_ITEM, 501, 1, 10),"
             " SEQUENCIAL_PRODUTO = DECODE(ID_ORDEM_VENDA_ITEM, 501, 1, 2),"
             " VALOR_UNITARIO = DECODE(ID_ORDEM_VENDA_ITEM, 501, 2.5, 7)");
        abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string antes = armazenados();
            ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", c.item));
            d.Q_Produto->Edit();
            if (c.quantidade != nullptr) d.Q_Produto->FieldByName("QUANTIDADE").setAsString(c.quantidade);
            if (c.produto != 0) d.Q_Produto->FieldByName("CODIGO_PRODUTO").setAsInteger(c.produto);
            d.Q_Produto->FieldByName("VALOR_UNITARIO").setAsFloat(9);
            if (c.recusa != nullptr) {
                script.box(BoxKind::Warning, std::string("Operação não Permitida! A Quantidade da Ordem de "
                                                         "Venda não pode ser menor que a produzida(") +
                                                 c.recusa + ")");
                EXPECT_THROW(d.Q_Produto->Post(), rtl::Abort);
                script.verifyDone();
                EXPECT_EQ(d.Q_Produto->State(), data::dsBrowse);
                EXPECT_EQ(d.Q_Produto->FieldByName("VALOR_UNITARIO").AsString(), c.item == 501 ? "2,5" : "7");
                EXPECT_EQ(armazenados(), antes);
                return;
            }
            d.Q_Produto->Post();
            EXPECT_FALSE(d.Q_Produto->UpdatesPending());
            EXPECT_NE(armazenados(), antes);
        });
    }
    EXPECT_EQ(errors, "");
}

// The product search offers every product; the choice goes into the item (put into edit) with its
// description; F3 in the product cell opens it. With a proforma the search does nothing.
TEST_F(OrdemVendaProdutos, TheGridsProductSearchFillsTheItemUnlessTheOrderHasAProforma) {
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", 502));
        std::string visto;
        script.window("TF_PesquisaGlobal5", [&visto](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            for (const std::string& titulo : p.ComboBox1->items())
                visto += titulo + ";";
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                visto += " " + p.Query.Fields()[0].AsString();
            p.DBGrid1->clickCell(2, 0);
            f.sendKey(ui::VK_RETURN);
        });
        d.cxGrdProduto->setFocus();
        d.DTVProduto->setFocusedColumn(d.DTVProdutoCODIGO_PRODUTO);
        d.sendKey(ui::VK_F3);
        script.verifyDone();
        EXPECT_EQ(visto, "Código;Descrição; 10 20 30");
        EXPECT_EQ(d.Q_Produto->State(), data::dsEdit);
        EXPECT_EQ(campos(*d.Q_Produto, {"CODIGO_PRODUTO", "DESC_PRODUTO"}), "30|FRALDA");
        d.Q_Produto->Cancel();

        tabela().FieldByName("ID_PROFORMA").setAsInteger(5);
        d.DTVProduto->clickEditButton(); // no search window
        EXPECT_EQ(d.Q_Produto->State(), data::dsBrowse);
    });
    EXPECT_EQ(errors, "");
}

// "Inclui Item" and "Altera Item" show the item window on a new or the current item; the menu entries
// act only while their button is enabled; "Exclui Item" asks and No keeps the item.
TEST_F(OrdemVendaProdutos, TheTabsButtonsOpenTheItemWindowAndDelete) {
    abreProdutos([&](TF_OrdemVendaExportacaoDetalhe& d) {
        std::string visto;
        auto janela = [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<exportorders::TF_OrdemVendaExportacaoDetalheProduto&>(f);
            visto += std::string(w.MainTable == d.Q_Produto.get() ? "Q_Produto " : "? ") +
                     (d.Q_Produto->State() == data::dsInsert
                          ? "novo"
                          : d.Q_Produto->FieldByName("ID_ORDEM_VENDA_ITEM").AsString()) +
                     ";";
            d.Q_Produto->Cancel();
            f.close();
        };
        script.window("TF_OrdemVendaExportacaoDetalheProduto", janela);
        d.clickControl(*d.b_AdicionaProduto);
        ASSERT_TRUE(d.Q_Produto->Locate("ID_ORDEM_VENDA_ITEM", 502));
        script.window("TF_OrdemVendaExportacaoDetalheProduto", janela);
        d.Modifica1Produto->click();
        script.window("TF_OrdemVendaExportacaoDetalheProduto", janela);
        d.Adiciona1Produto->click();
        script.verifyDone();
        EXPECT_EQ(visto, "Q_Produto novo;Q_Produto 502;Q_Produto novo;");
        for (ui::TSpeedButton* botao : {d.b_AdicionaProduto, d.SpeedButton8, d.b_ExcluiProduto})
            botao->setEnabled(false);
        d.Adiciona1Produto->click();
        d.Modifica1Produto->click();
        d.Exclui1Produto->click();
        script.verifyDone();

        const std::string antes = armazenados();
        d.b_ExcluiProduto->setEnabled(true);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        d.Exclui1Produto->click();
        script.verifyDone();
        EXPECT_EQ(armazenados(), antes);
        EXPECT_EQ(d.Q_Produto->RecordCount(), 2);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        d.clickControl(*d.b_ExcluiProduto);
        EXPECT_EQ(armazenados(), "501|1|P|100|2.5|7");
    });
    EXPECT_EQ(errors, "");
}

} // namespace
