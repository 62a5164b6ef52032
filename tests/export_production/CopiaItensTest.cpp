// The copy-items window on the real order window: the source order's search and typed id limited to
// the open order's company and never the order itself, the tick buttons, the copy with its messages,
// every statement of the copy failed in turn, and the copy into a new order that the order's save
// then updates.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/U_OrdemVendaExportacaoCopia.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Database.h"
#include "platform/rtl/Error.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoCopia;
using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;
using ui::BoxKind;

constexpr const char* kFalhaCopia = "ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ";
constexpr const char* kCopiado = "Produto(s) copiado(s) com sucesso!";

class CopiaItensOrdem : public OrdemVendaFixture {
protected:
    // Order 13 (company 1) sells products 10, 20 and 30; order 21 (company 2) product 10.
    CopiaItensOrdem() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : {
                 "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, "
                 "1, 1)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, "
                 "CODIGO_EMPRESA) VALUES (11, 11, 1)",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, "
                 "10, "
                 "'CUPIM')",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, "
                 "20, "
                 "'PICANHA')",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, "
                 "30, "
                 "'MOCOTO')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE, VALOR_UNITARIO) VALUES (131, 13, 1, 600, "
                 "'P', 5)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE, VALOR_UNITARIO) VALUES (132, 13, 2, 50, 'U', "
                 "7)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE, VALOR_UNITARIO) VALUES (133, 13, 3, 40, 'P', "
                 "9)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE) VALUES (211, 21, 1, 10, 'P')",
             })
            exec(linha);
    }
    ~CopiaItensOrdem() override {
        conexao().clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` in the copy window of order `id`'s window (0: a new order of company 1), opened by
    // "Copia Itens" on the products tab; `antes` runs in the order window first and `depois` after the
    // copy window closed. The order window is left without saving unless `depois` saves it.
    void copia(int id, const std::function<void(TF_OrdemVendaExportacaoCopia&)>& acao,
               const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& antes = nullptr,
               const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& depois = nullptr) {
        if (lista == nullptr) abre();
        if (id != 0) {
            ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        }
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            if (antes) antes(d);
            d.PageControl1->selectTab(*d.TabProdutos);
            script.window("TF_OrdemVendaExportacaoCopia", [&](ui::TCustomForm& c) {
                auto& w = dynamic_cast<TF_OrdemVendaExportacaoCopia&>(c);
                acao(w);
                if (w.modalResult() == 0) w.clickControl(*w.B_Sair);
            });
            d.clickControl(*d.btnCopiar);
            if (depois) depois(d);
            if (d.modalResult() != 0) return;
            tabela().Cancel();
            tabela().CancelUpdates();
            f.close();
        });
        lista->clickControl(id == 0 ? *lista->B_Novo : *lista->B_Altera);
        script.verifyDone();
    }
    static void digita(TF_OrdemVendaExportacaoCopia& w, const std::string& texto) {
        w.edtOrdemVenda->setFocus();
        w.edtOrdemVenda->selectAll();
        w.typeText(texto);
        w.cxGrdProducao->setFocus();
    }
    // The listed items: "product tick" each.
    static std::string itens(TF_OrdemVendaExportacaoCopia& w) {
        data::TQuery& q = *w.qryOrdemVendas;
        std::string texto;
        for (q.First(); !q.Eof(); q.Next())
            texto += (texto.empty() ? "" : " ") + q.FieldByName("CODIGO_PRODUTO").AsString() + "=" +
                     q.FieldByName("SELECIONADO").AsString();
        return texto;
    }
    static void marca(TF_OrdemVendaExportacaoCopia& w, int produto) {
        ASSERT_TRUE(w.qryOrdemVendas->Locate("CODIGO_PRODUTO", produto));
        w.cxGrdProducao->clickCell(w.qryOrdemVendas->RecNo() - 1, 2);
    }
    // Order `id`'s stored items: "product quantity unit value" each, by key.
    std::string armazenados(int id) {
        const db::Result r = connection->execute(
            "SELECT P.CODIGO_PRODUTO || ' ' || I.QUANTIDADE || ' ' || I.TIPO_UNIDADE || ' ' || "
            "I.VALOR_UNITARIO"
            " FROM NOVRA_VEN.ORDEM_VENDA_ITEM I, NOVRA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = "
            "I.SEQUENCIAL_PRODUTO AND I.ID_ORDEM_VENDA = " +
            std::to_string(id) + " ORDER BY I.ID_ORDEM_VENDA_ITEM");
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : "; ") + linha[0].asText();
        return texto;
    }
};

// The search lists the company's other orders, newest first; the chosen one is loaded unticked.
TEST_F(CopiaItensOrdem, TheSearchOffersTheCompanysOtherOrdersAndLoadsTheChosenOne) {
    copia(11, [&](TF_OrdemVendaExportacaoCopia& w) {
        EXPECT_EQ(w.caption(), "Copiar Itens");
        EXPECT_EQ(w.B_Novo->caption(), "&Copiar");
        EXPECT_FALSE(w.B_Grava->visible());
        std::string visto;
        script.window("TF_PesquisaGlobal5", [&](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                visto += " " + p.Query.Fields()[0].AsString();
            ASSERT_TRUE(p.Query.Locate("Código", 13));
            p.DBGrid1->clickCell(p.Query.RecNo() - 1, 0);
            f.sendKey(ui::VK_RETURN);
        });
        w.edtOrdemVenda->setFocus();
        w.sendKey(ui::VK_F3);
        script.verifyDone();
        EXPECT_EQ(visto, " 14 13 12");
        EXPECT_EQ(w.txtOrdemVenda->caption(), "aberta S");
        EXPECT_EQ(itens(w), "10=0 20=0 30=0");
    });
    EXPECT_EQ(errors, "");
}

// A typed order passes the search's conditions: another company's order or the open order itself
// loads nothing and is refused.
TEST_F(CopiaItensOrdem, ATypedOrderOfAnotherCompanyOrTheOpenOrderLoadsNothing) {
    struct Case {
        const char* digitado;
        bool recusa;
        const char* descricao;
        const char* lista;
    };
    const std::vector<Case> cases = {
        {"21", true, "", ""}, {"11", true, "", ""},
        {"99", true, "", ""}, {"13", false, "aberta S", "10=0 20=0 30=0"},
        {"0", false, "", ""},
    };
    copia(11, [&](TF_OrdemVendaExportacaoCopia& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.digitado);
            if (c.recusa)
                script.box(
                    BoxKind::Warning,
                    "Ordem de Venda origem não encontrada nesta empresa ou é a própria Ordem de Venda.");
            digita(w, c.digitado);
            script.verifyDone();
            EXPECT_EQ(w.txtOrdemVenda->caption(), c.descricao);
            EXPECT_EQ(itens(w), c.lista);
            EXPECT_EQ(w.activeControl() == w.edtOrdemVenda, c.recusa);
        }
    });
    EXPECT_EQ(errors, "");
}

TEST_F(CopiaItensOrdem, TheSelectionButtonsTickAllUntickAllAndInvert) {
    copia(11, [&](TF_OrdemVendaExportacaoCopia& w) {
        digita(w, "13");
        marca(w, 20);
        EXPECT_EQ(itens(w), "10=0 20=1 30=0");
        w.qryOrdemVendas->Locate("CODIGO_PRODUTO", 30);
        w.clickControl(*w.b_InverterSelecaoEtqOV);
        EXPECT_EQ(itens(w), "10=1 20=0 30=1");
        w.clickControl(*w.b_SelecionarTodosEtqOV);
        EXPECT_EQ(itens(w), "10=1 20=1 30=1");
        w.clickControl(*w.b_DesmarcarTodosEtqOv);
        EXPECT_EQ(itens(w), "10=0 20=0 30=0");
    });
    EXPECT_EQ(errors, "");
}

// The ticked items become new items of the open order; the window starts empty again and the order's
// item list shows them. Nothing ticked copies nothing.
TEST_F(CopiaItensOrdem, TheTickedItemsAreCopiedAndTheItemListShowsThem) {
    copia(
        11,
        [&](TF_OrdemVendaExportacaoCopia& w) {
            digita(w, "13");
            script.box(BoxKind::Information,
                       "ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.");
            w.clickControl(*w.B_Novo);
            EXPECT_EQ(armazenados(11), "");
            marca(w, 10);
            marca(w, 30);
            script.box(BoxKind::Information, kCopiado);
            w.clickControl(*w.B_Novo);
            script.verifyDone();
            EXPECT_EQ(armazenados(11), "10 600 P 5; 30 40 P 9");
            EXPECT_EQ(armazenados(13), "10 600 P 5; 20 50 U 7; 30 40 P 9");
            EXPECT_EQ(w.edtOrdemVenda->value(), 0);
            EXPECT_EQ(itens(w), "");
        },
        nullptr, [&](TF_OrdemVendaExportacaoDetalhe& d) { EXPECT_EQ(d.Q_Produto->RecordCount(), 2); });
    EXPECT_EQ(errors, "");
}

// Each statement of the copy fails in turn: no item is copied, the window keeps the source and the
// ticks, and the retry copies each item once.
TEST_F(CopiaItensOrdem, EachStatementOfTheCopyFailsInTurnAndTheRetryCopiesOnce) {
    copia(11, [&](TF_OrdemVendaExportacaoCopia& w) {
        digita(w, "13");
        marca(w, 10);
        marca(w, 20);
        // The copy's statements: clearing the list, the two ids, the block. The reopening of the
        // emptied list follows.
        int inicio = conexao().statementsReceived();
        script.box(BoxKind::Information, kCopiado);
        w.clickControl(*w.B_Novo);
        const int total = conexao().statementsReceived() - inicio - 1;
        exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 11");
        digita(w, "13");
        marca(w, 10);
        marca(w, 20);
        ASSERT_EQ(total, 4);
        for (int passo = 1; passo <= total; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            conexao().failStatement(passo);
            // The key list's own statements raise; the block's failure reaches the box.
            if (passo > 3)
                script.box(BoxKind::Error, std::string(kFalhaCopia) + db::Connection::kInjectedFailure);
            w.clickControl(*w.B_Novo);
            script.verifyDone();
            EXPECT_EQ(errors, passo > 3 ? "" : db::Connection::kInjectedFailure);
            EXPECT_EQ(armazenados(11), "");
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_EQ(w.txtOrdemVenda->caption(), "aberta S");
            EXPECT_EQ(itens(w), "10=1 20=1 30=0");
        }
        conexao().clearStatementFailure();
        errors.clear();
        script.box(BoxKind::Information, kCopiado);
        w.clickControl(*w.B_Novo);
        EXPECT_EQ(armazenados(11), "10 600 P 5; 20 50 U 7");
    });
    EXPECT_EQ(errors, "");
}

// A copy that fails after storing part of the items leaves none of them.
TEST_F(CopiaItensOrdem, ACopyThatFailsHalfWayStoresNoItem) {
    db::RoutineOverride falha(
        connection->server(),
        {"NOVRA_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA",
         [](db::RoutineCall& call) -> db::Value {
             call.connection.execute(
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO) VALUES (999, 11, 1)");
             throw rtl::DatabaseError("ORA-20999: sem espaço", 20999);
         },
         false, 1, 1});
    copia(11, [&](TF_OrdemVendaExportacaoCopia& w) {
        digita(w, "13");
        marca(w, 10);
        script.box(BoxKind::Error, std::string(kFalhaCopia) + "ORA-20999: sem espaço");
        w.clickControl(*w.B_Novo);
        script.verifyDone();
        EXPECT_EQ(armazenados(11), "");
        EXPECT_EQ(itens(w), "10=1 20=0 30=0");
    });
    EXPECT_EQ(errors, "");
}

// A new order is stored before the copy and stays in edit; its save then updates that row with the
// later values instead of inserting it a second time.
TEST_F(CopiaItensOrdem, ANewOrderStoredByTheCopyIsUpdatedByTheOrdersSave) {
    int id = 0;
    copia(
        0,
        [&](TF_OrdemVendaExportacaoCopia& w) {
            digita(w, "13");
            marca(w, 20);
            script.box(BoxKind::Information, kCopiado);
            w.clickControl(*w.B_Novo);
            EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " +
                            std::to_string(id)),
                      "antes");
            EXPECT_EQ(armazenados(id), "20 50 U 7");
        },
        [&](TF_OrdemVendaExportacaoDetalhe& d) {
            id = tabela().FieldByName("ID_ORDEM_VENDA").AsInteger();
            tabela().FieldByName("CODIGO_PAIS").setAsString("BR");
            exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (901, " +
                 std::to_string(id) + ", 1)");
            d.DBEdit1->setFocus();
            d.typeText("antes");
        },
        [&](TF_OrdemVendaExportacaoDetalhe& d) {
            EXPECT_EQ(tabela().State(), data::dsEdit);
            EXPECT_EQ(d.Q_Produto->RecordCount(), 1);
            d.PageControl1->selectTab(*d.TabDados);
            d.DBEdit1->setFocus();
            d.DBEdit1->selectAll();
            d.typeText("depois");
            d.clickControl(*d.B_Grava);
        });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(
        valor("SELECT COUNT(*) || ' ' || MAX(DESCRICAO) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " +
              std::to_string(id)),
        "1 depois");
}

} // namespace
