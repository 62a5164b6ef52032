// Scaffolding of the order items' tests: the real order window on order 11 of company 1 (paid 30 % in
// advance, produced by company 1) with two items, products with and without production for the order, print
// images of both kinds, technical sheets of both kinds and the step that runs an action on the "Produtos"
// tab.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Database.h"

#include <functional>
#include <string>
#include <vector>

namespace itenstest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;

class OrdemVendaProdutosFixture : public orderstest::OrdemVendaFixture {
protected:
    OrdemVendaProdutosFixture() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : linhasItens())
            exec(linha);
    }
    ~OrdemVendaProdutosFixture() override {
        conexao().clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Products 10 CUPIM, 20 PICANHA and 30 FRALDA (keys 1 to 3). Order 11 sells 100 kg of 10 at 2.5
    // (item 501) and 10 boxes of 20 at 7 (item 502); production made for it two lots of 10 (60.5 kg)
    // and three boxes of 20; a lot of 10 of order 12 does not count.
    static std::vector<const char*> linhasItens() {
        return {
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 10, "
            "'CUPIM')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 20, "
            "'PICANHA')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, 30, "
            "'FRALDA')",
            "INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_ADIANTAMENTO) VALUES (1, 'ANT30', 30)",
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_FORMA_PAGAMENTO_EXPORTACAO = 1 WHERE ID_ORDEM_VENDA = 11",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA,"
            " CODIGO_EMPRESA) VALUES (11, 11, 1)",
            "INSERT INTO NOVRA_VEN.IMAGEM_ETIQUETA (ID_IMAGEM_ETIQUETA, DESCRICAO, TIPO) VALUES (1, 'LOGO', "
            "'PR')",
            "INSERT INTO NOVRA_VEN.IMAGEM_ETIQUETA (ID_IMAGEM_ETIQUETA, DESCRICAO, TIPO) VALUES (2, 'CAIXA', "
            "'CX')",
            "INSERT INTO NOVRA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_FICHA_TECNICA, DESCRICAO, TIPO)"
            " VALUES (7, 'FT-7', 'CUPIM RESFRIADO', 'P')",
            "INSERT INTO NOVRA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_FICHA_TECNICA, DESCRICAO, TIPO)"
            " VALUES (8, 'FT-8', 'SEBO', 'M')",
            "INSERT INTO NOVRA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (4, 'TESTEIRA UE')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO,"
            " LAYOUT_TESTEIRA, ID_FICHA_TECNICA) VALUES (501, 11, 1, 'P', 100, 2.5, 2, 0.5, 0, 4, 7)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO)"
            " VALUES (502, 11, 2, 'U', 10, 7, 7, 0, 0)",
            "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_ORDEM_VENDA) VALUES (1, 1, "
            "11)",
            "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_ORDEM_VENDA) VALUES (2, 1, "
            "12)",
            "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA,"
            " SEQUENCIAL_PRODUTO) VALUES (1, 1, 11, 1)",
            "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA,"
            " SEQUENCIAL_PRODUTO) VALUES (2, 1, 11, 2)",
            "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA,"
            " SEQUENCIAL_PRODUTO) VALUES (3, 2, 12, 1)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP,"
            " SEQUENCIAL_PRODUTO, PESO) VALUES (1, 11, 1, 1, 40)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP,"
            " SEQUENCIAL_PRODUTO, PESO) VALUES (2, 11, 1, 1, 20.5)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP,"
            " SEQUENCIAL_PRODUTO, PESO) VALUES (3, 11, 1, 2, 9)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP,"
            " SEQUENCIAL_PRODUTO, PESO) VALUES (4, 11, 1, 2, 9)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP,"
            " SEQUENCIAL_PRODUTO, PESO) VALUES (5, 11, 1, 2, 9)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP,"
            " SEQUENCIAL_PRODUTO, PESO) VALUES (6, 12, 2, 1, 500)",
        };
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` on the "Produtos" tab of order 11's window, then leaves it without saving the header.
    void abreProdutos(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            d.PageControl1->selectTab(*d.TabProdutos);
            acao(d);
            d.Q_Produto->Cancel();
            // The tab posted the header into the list's cache: nothing of it is stored.
            tabela().Cancel();
            tabela().CancelUpdates();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    // Order 11's stored items: key|product key|unit|quantity|unit value|sheet, by key.
    std::string armazenados() {
        const db::Result r = connection->execute(
            "SELECT ID_ORDEM_VENDA_ITEM, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO,"
            " ID_FICHA_TECNICA FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 11 ORDER BY 1");
        std::string texto;
        for (const auto& linha : r.rows) {
            texto += texto.empty() ? "" : ";";
            for (std::size_t i = 0; i < linha.size(); ++i)
                texto += (i == 0 ? "" : "|") + (linha[i].isNull() ? std::string("~") : linha[i].asText());
        }
        return texto;
    }
    // The item row's fields, "~" for null.
    static std::string campos(const data::TQuery& q, const std::vector<const char*>& nomes) {
        std::string texto;
        for (const char* nome : nomes) {
            const data::TField& f = q.FieldByName(nome);
            texto += (texto.empty() ? "" : "|") + (f.IsNull() ? std::string("~") : f.AsString());
        }
        return texto;
    }
};

} // namespace itenstest
