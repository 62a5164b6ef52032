// The order's counter marks on the real order window: the tab's grouped rows and totals, the mark
// window's lines for a new and a stored mark, the name rule, every refusal of the check, the
// production lock, the delete, and the save of mark and lines failed at each of its statements in turn.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "platform/data/Database.h"
#include "platform/ui/DBCxGrid.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContraMarca;
using orderstest::OrdemVendaFixture;
using ui::BoxKind;
using JanelaContraMarca = TF_OrdemVendaExportacaoDetalheContraMarca;

class ContraMarcaOrdem : public OrdemVendaFixture {
protected:
    // Order 11 goes to market 5 of its country (at most 100 boxes and 1000 kg a mark) and sells 600 kg of
    // product 10 (20 kg a box), 50 boxes of product 20 and 40 kg of product 30. Its mark 71 "LOTE A" holds
    // 200 kg of product 10 (line 712) and the 40 kg of product 30 (line 711).
    ContraMarcaOrdem() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        for (const char* linha : {
                 "INSERT INTO NOVRA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, TIPO_DESTINO, "
                 "EXIGE_CONTROLE_CONTRA_MARCA, VOLUME_MAXIMO_CONTRA_MARCA, PESO_MAXIMO_CONTRA_MARCA)"
                 " VALUES (5, 'CHINA', 'D', 1, 100, 1000)",
                 // What the header's post asks while the production tab shows: a released company.
                 "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, "
                 "1, 1)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, "
                 "CODIGO_EMPRESA) VALUES (11, 11, 1)",
                 "INSERT INTO NOVRA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE, ID_PAIS) VALUES (5, 55)",
                 "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 5 WHERE ID_ORDEM_VENDA = 11",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO)"
                 " VALUES (1, 10, 'CUPIM', 20)",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO)"
                 " VALUES (2, 20, 'PICANHA', 10)",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO)"
                 " VALUES (3, 30, 'MOCOTO', 5)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE) VALUES (111, 11, 1, 600, 'P')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE) VALUES (112, 11, 2, 50, 'U')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE) VALUES (113, 11, 3, 40, 'P')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA (ID_ORDEM_VENDA_CONTRA_MARCA, "
                 "ID_ORDEM_VENDA, CONTRA_MARCA, QUANTIDADE_MAXIMA_VOLUME, QUANTIDADE_MAXIMA_PESO)"
                 " VALUES (71, 11, 'LOTE A', 100, 1000)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, "
                 "ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM, QUANTIDADE) VALUES (711, 71, 113, 40)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, "
                 "ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM, QUANTIDADE) VALUES (712, 71, 111, 200)",
             })
            exec(linha);
    }
    ~ContraMarcaOrdem() override {
        conexao().clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` on the counter-mark tab of order 11's window, then leaves it without saving.
    void abreAba(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            EXPECT_TRUE(d.tbContraMarca->tabVisible());
            d.PageControl1->selectTab(*d.tbContraMarca);
            acao(d);
            // The mark buttons posted the header into the cache: left unsaved.
            tabela().Cancel();
            tabela().CancelUpdates();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // Runs `acao` in the mark window opened by `botao` of the tab (on mark `marca` for a change).
    void janela(const std::function<void(JanelaContraMarca&, TF_OrdemVendaExportacaoDetalhe&)>& acao,
                int marca = 0) {
        abreAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
            script.window("TF_OrdemVendaExportacaoDetalheContraMarca", [&](ui::TCustomForm& f) {
                auto& w = dynamic_cast<JanelaContraMarca&>(f);
                acao(w, d);
                if (w.visible() && w.modalResult() == 0) {
                    d.Q_ContraMarca->Cancel();
                    d.Q_ContraMarca->CancelUpdates();
                    w.close();
                }
            });
            if (marca == 0) {
                d.clickControl(*d.AddContraMarca);
            } else {
                ASSERT_TRUE(d.Q_ContraMarca->Locate("ID_ORDEM_VENDA_CONTRA_MARCA", marca));
                d.clickControl(*d.AltContraMarca);
            }
        });
    }
    // The lines of the window: "product qty tick" each, in order.
    static std::string linhas(JanelaContraMarca& w) {
        data::TQuery& q = *w.Q_ContraMarcaItem;
        std::string texto;
        for (q.First(); !q.Eof(); q.Next())
            texto += (texto.empty() ? "" : "; ") + q.FieldByName("CODIGO_PRODUTO").AsString() + " " +
                     q.FieldByName("QUANTIDADE").AsString() + " " + q.FieldByName("SELECIONADO").AsString();
        return texto;
    }
    // Clicks the "Habilitar" tick of the line of `produto`.
    static void marca(JanelaContraMarca& w, int produto) {
        data::TQuery& q = *w.Q_ContraMarcaItem;
        ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", produto));
        w.grdItens->clickCell(q.RecNo() - 1, 0);
    }
    static void quantidade(JanelaContraMarca& w, int produto, const char* valor) {
        data::TQuery& q = *w.Q_ContraMarcaItem;
        ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", produto));
        q.Edit();
        q.FieldByName("QUANTIDADE").setAsString(valor);
        q.Post();
    }
    static void nomeia(JanelaContraMarca& w, const std::string& nome) {
        w.edtContraMarca->setFocus();
        w.edtContraMarca->selectAll();
        w.typeText(nome);
    }
    // The stored marks of order 11 with their lines: "mark name boxes kg:item=qty,..." by keys.
    std::string armazenado() {
        const db::Result r = connection->execute(
            "SELECT CM.ID_ORDEM_VENDA_CONTRA_MARCA, CM.ID_ORDEM_VENDA_CONTRA_MARCA || ' ' || CM.CONTRA_MARCA "
            "|| "
            "' ' || CM.QUANTIDADE_MAXIMA_VOLUME || ' ' || CM.QUANTIDADE_MAXIMA_PESO FROM "
            "NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA CM WHERE CM.ID_ORDEM_VENDA = 11 ORDER BY 1");
        std::string texto;
        for (const auto& marca : r.rows) {
            texto += (texto.empty() ? "" : "; ") + marca[1].asText() + ":";
            db::Params chave{{"ID", marca[0]}};
            const db::Result l = connection->execute(
                "SELECT ID_ORDEM_VENDA_ITEM || '=' || QUANTIDADE FROM NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM"
                " WHERE ID_ORDEM_VENDA_CONTRA_MARCA = :ID ORDER BY ID_OV_CONTRA_MARCA_ITEM",
                chave);
            for (std::size_t i = 0; i < l.rows.size(); ++i)
                texto += (i == 0 ? "" : ",") + l.rows[i][0].asText();
        }
        return texto;
    }
    void producao() {
        exec("INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA, "
             "SEQUENCIAL_PRODUTO) VALUES (81, 9, 11, 1)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, PESO)"
             " VALUES (91, 9, 1, 20)");
    }
};

TEST_F(ContraMarcaOrdem, TheTabGroupsTheLinesByMarkWithTheirBoxesAndWeightTotals) {
    abreAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.grdContraMarcaDBBandedTableView1->describe(),
                  "   <> Produto Descrição <Quantidade> Tipo Volume Peso Líquido/Caixas\n"
                  "   [Produto] | Descrição | Tipo | Volume | Peso Líquido/Caixas\n"
                  "   - Contra Marca : 71 - LOTE A\n"
                  ">    30 | MOCOTO | Peso | 8 | 40,00\n"
                  "     10 | CUPIM | Peso | 10 | 200,00\n"
                  "=     |  |  | 18 | 240,00\n"
                  "=   |  |  | 18 | 240,00\n");
    });
    EXPECT_EQ(errors, "");
}

// A new mark is offered what is left of each item, ticked (product 30 is all in mark 71), with the
// market's limits; its name is free. Saved with product 20 unticked, it stores the mark and the one
// line, and the tab shows both marks.
TEST_F(ContraMarcaOrdem, ANewMarkOffersWhatIsLeftOfEachItemAndStoresTheTickedLines) {
    janela([&](JanelaContraMarca& w, TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(w.caption(), "Detalhes Contra Marca");
        EXPECT_EQ(linhas(w), "10 400 1; 20 50 1");
        EXPECT_EQ(w.grdItensQUANTIDADE->caption(), "Peso");
        EXPECT_FALSE(w.edtContraMarca->readOnly());
        EXPECT_EQ(d.Q_ContraMarca->FieldByName("QUANTIDADE_MAXIMA_PESO").AsString(), "1000");
        nomeia(w, "LOTE B");
        marca(w, 20);
        EXPECT_EQ(linhas(w), "10 400 1; 20 50 0");
        EXPECT_FALSE(w.edtContraMarca->readOnly());
        w.clickControl(*w.B_Grava);
        EXPECT_NE(w.modalResult(), 0);
        EXPECT_EQ(armazenado(), "1 LOTE B 100 1000:111=400; 71 LOTE A 100 1000:113=40,111=200");
        EXPECT_EQ(d.Q_ContraMarca->RecordCount(), 3);
    });
    EXPECT_EQ(errors, "");
}

// A stored mark shows its own lines ticked and the other items unticked; its name is locked while a
// line is ticked. Unticking its line of product 30 frees the name and the save deletes that line.
TEST_F(ContraMarcaOrdem, AStoredMarkLocksItsNameWhileALineIsTickedAndDropsUntickedLines) {
    janela(
        [&](JanelaContraMarca& w, TF_OrdemVendaExportacaoDetalhe&) {
            EXPECT_EQ(linhas(w), "30 40 1; 10 200 1; 20 50 0");
            EXPECT_TRUE(w.edtContraMarca->readOnly());
            marca(w, 30);
            EXPECT_TRUE(w.edtContraMarca->readOnly());
            marca(w, 10);
            EXPECT_FALSE(w.edtContraMarca->readOnly());
            nomeia(w, "LOTE Z");
            marca(w, 10);
            w.clickControl(*w.B_Grava);
            EXPECT_NE(w.modalResult(), 0);
            EXPECT_EQ(armazenado(), "71 LOTE Z 100 1000:111=200");
        },
        71);
    EXPECT_EQ(errors, "");
}

// Each refusal of the check keeps the window open and stores nothing.
TEST_F(ContraMarcaOrdem, TheCheckRefusesEachBrokenRuleWithItsMessage) {
    exec("INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
         "QUANTIDADE_PRODUZIR, ID_OV_CONTRA_MARCA_ITEM) VALUES (82, 9, 1, 150, 712)");
    struct Case {
        const char* name;
        int marca;
        std::function<void(JanelaContraMarca&, data::TQuery& marca)> acao;
        std::string mensagem;
    };
    const std::vector<Case> cases = {
        {"no quantity", 0,
         [](JanelaContraMarca& w, data::TQuery&) {
             marca(w, 20);
             quantidade(w, 10, "0");
         },
         "Atenção! É Necessário informar a quantidade!"},
        {"more than the item less the other marks", 0,
         [](JanelaContraMarca& w, data::TQuery&) {
             marca(w, 20);
             quantidade(w, 10, "400,5");
         },
         "Atenção! Peso programado nas contra marcas (NOVA), é maior que o informado para o item da O.V, "
         "produto (10 - CUPIM)! "},
        {"below the planned production", 71,
         [](JanelaContraMarca& w, data::TQuery&) { quantidade(w, 10, "149"); },
         "Atenção! A Quantidade da Contra Marca não pode ser menor que a programada na Ordem de Produção (OP "
         "9) ! "},
        {"weight above the mark's limit", 0,
         [](JanelaContraMarca& w, data::TQuery& marca) {
             marca.FieldByName("QUANTIDADE_MAXIMA_PESO").setAsFloat(399);
             ContraMarcaOrdem::marca(w, 20);
         },
         "Atenção! A soma do Peso dos Itens da Contra Marca é maior que o máximo permitido no mercado de "
         "destino 5 - CHINA, 399 Kg! "},
        // The last ticked item is sold in boxes: the 400 kg and the 50 boxes count as 450 boxes.
        {"boxes above the mark's limit", 0, [](JanelaContraMarca&, data::TQuery&) {},
         "Atenção! A soma do valume dos Itens da Contra Marca é maior que o máximo permitido no mercado de "
         "destino 5 - CHINA, 100 Caixas! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string antes = armazenado();
        janela(
            [&](JanelaContraMarca& w, TF_OrdemVendaExportacaoDetalhe& d) {
                if (c.marca == 0) nomeia(w, "NOVA");
                c.acao(w, *d.Q_ContraMarca);
                script.box(BoxKind::Error, c.mensagem);
                w.clickControl(*w.B_Grava);
                script.verifyDone();
                EXPECT_EQ(w.modalResult(), 0);
            },
            c.marca);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(armazenado(), antes);
    }
}

// Once production has produced for the order, marks are neither added, changed nor deleted.
TEST_F(ContraMarcaOrdem, ProductionLocksTheMarks) {
    producao();
    abreAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
        script.box(BoxKind::Error, "Atenção! Ordem de Venda possui itens produzidos! ");
        d.clickControl(*d.AddContraMarca);
        script.box(BoxKind::Error, "Atenção! Ordem de Venda possui itens produzidos! ");
        d.clickControl(*d.AltContraMarca);
        script.box(BoxKind::Error, "Atenção! Ordem de Venda, possui itens produzidos! ");
        d.clickControl(*d.ExclContraMarca);
        script.verifyDone();
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(armazenado(), "71 LOTE A 100 1000:113=40,111=200");
}

// The delete asks first and removes the mark row only; the tab keeps its rows until it is read again.
TEST_F(ContraMarcaOrdem, DeletingAsksAndRemovesTheMarkRow) {
    abreAba([&](TF_OrdemVendaExportacaoDetalhe& d) {
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        d.clickControl(*d.ExclContraMarca);
        EXPECT_EQ(armazenado(), "71 LOTE A 100 1000:113=40,111=200");
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        d.clickControl(*d.ExclContraMarca);
        script.verifyDone();
        EXPECT_EQ(armazenado(), "");
        EXPECT_EQ(d.Q_ContraMarca->RecordCount(), 1);
    });
    EXPECT_EQ(errors, "");
}

// Each statement of a new mark's save fails in turn: nothing is stored, the window keeps the name and
// the lines, and the retry stores the mark with its lines once.
TEST_F(ContraMarcaOrdem, EachStatementOfTheSaveFailsInTurnAndTheRetryStoresMarkAndLinesOnce) {
    janela([&](JanelaContraMarca& w, TF_OrdemVendaExportacaoDetalhe& d) {
        nomeia(w, "LOTE B");
        quantidade(w, 20, "10");
        d.Q_ContraMarca->FieldByName("QUANTIDADE_MAXIMA_VOLUME").setAsFloat(500);
        w.Q_ContraMarcaItem->Locate("CODIGO_PRODUTO", 20);
        const std::string antes = armazenado();
        int passo = 1;
        for (; passo < 40; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            conexao().failStatement(passo);
            w.clickControl(*w.B_Grava);
            if (errors.empty()) break;
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(armazenado(), antes);
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_EQ(w.modalResult(), 0);
            EXPECT_EQ(w.edtContraMarca->text(), "LOTE B");
            EXPECT_EQ(linhas(w), "10 400 1; 20 10 1");
        }
        conexao().clearStatementFailure();
        // The checks' reads, the mark's and the two lines' inserts and the commit were each failed.
        EXPECT_GE(passo, 8);
        EXPECT_NE(w.modalResult(), 0);
        EXPECT_EQ(armazenado(), "1 LOTE B 500 1000:111=400,112=10; 71 LOTE A 100 1000:113=40,111=200");
    });
    EXPECT_EQ(errors, "");
}

// A mark names its order: a new order is stored before the mark window opens, so no mark is left
// naming an order that was never stored.
TEST_F(ContraMarcaOrdem, ANewOrderIsStoredBeforeItsFirstMark) {
    abre();
    int id = 0;
    script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
        auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
        id = tabela().FieldByName("ID_ORDEM_VENDA").AsInteger();
        tabela().FieldByName("CODIGO_PAIS").setAsString("BR");
        exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
             "ID_ORDEM_VENDA, "
             "CODIGO_EMPRESA) VALUES (901, " +
             std::to_string(id) + ", 1)");
        d.DBEdit1->setFocus();
        d.typeText("nova");
        d.tbContraMarca->setTabVisible(true);
        d.PageControl1->selectTab(*d.tbContraMarca);
        script.window("TF_OrdemVendaExportacaoDetalheContraMarca", [&](ui::TCustomForm& j) {
            auto& w = dynamic_cast<JanelaContraMarca&>(j);
            EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " +
                            std::to_string(id)),
                      "nova");
            EXPECT_EQ(linhas(w), "");
            nomeia(w, "PRIMEIRA");
            w.clickControl(*w.B_Grava);
        });
        d.clickControl(*d.AddContraMarca);
        EXPECT_EQ(tabela().State(), data::dsEdit);
        tabela().Cancel();
        f.close();
    });
    lista->clickControl(*lista->B_Novo);
    script.verifyDone();
    EXPECT_EQ(errors, "");
    EXPECT_EQ(
        valor("SELECT CONTRA_MARCA || ' ' || QUANTIDADE_MAXIMA_PESO FROM NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA "
              "WHERE ID_ORDEM_VENDA = " +
              std::to_string(id)),
        "PRIMEIRA 0");
}

} // namespace
