// Scaffolding of the produced labels' tests: order 11 of company 1 (the origin) with boxes of two
// products on two lines of company 1 and one line of company 2, order 15 of company 1 (a destination
// with the first product and company 1 released), and the label dataset as the order window reads it.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/production/ConsultasEtiquetas.h"
#include "forms/base/U_PesquisaGlobal5.h"

#include <memory>
#include <string>
#include <vector>

namespace etiquetastest {

class EtiquetasFixture : public orderstest::OrdemVendaFixture {
protected:
    EtiquetasFixture() {
        app.createForm(forms::F_PesquisaGlobal5);
        for (const std::string& linha : linhasEtiquetas())
            exec(linha);
    }
    ~EtiquetasFixture() override {
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        etiquetas.reset();
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Products 10 CUPIM (key 1) and 20 PICANHA (key 2); lines 1 and 2 of company 1, line 3 of company 2.
    // Order 11 has boxes 1001-1004 of product 10 on line 1 (40 kg each, the last of company 2's line 3),
    // 1005 of product 20 on line 2 and 1006 of product 10 on line 2. Order 15 has product 10 as its item
    // and company 1 released, and pre-pays at billing; order 16 (pre-paying at billing too) has product 20
    // and no company.
    static std::vector<std::string> linhasEtiquetas() {
        std::vector<std::string> linhas = {
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, "
            "PESO_LIQUIDO) VALUES (1, 10, 'CUPIM', 22, 20)",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 20, "
            "'PICANHA')",
            "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) "
            "VALUES (1, 1, 'DESOSSA', 1)",
            "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) "
            "VALUES (2, 1, 'MIUDOS', 1)",
            "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) "
            "VALUES (3, 2, 'FILIAL', 1)",
            // Company 1 checks pre-payment: order 15 pre-pays at billing, which lets transfers pass.
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
            "PAIS_DESTINO, PRE_PAGAMENTO) VALUES (15, 1, 'DESTINO', 'C', 55, 'F')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
            "PAIS_DESTINO, PRE_PAGAMENTO) VALUES (16, 1, 'OUTRO', 'C', 55, 'F')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
            "SEQUENCIAL_PRODUTO, "
            "VALOR_UNITARIO) VALUES (151, 15, 1, 5)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
            "SEQUENCIAL_PRODUTO) "
            "VALUES (161, 16, 2)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
            "ID_ORDEM_VENDA, "
            "CODIGO_EMPRESA) VALUES (151, 15, 1)",
        };
        const struct {
            int id, linha, produto;
            const char* peso;
        } caixas[] = {{1001, 1, 1, "40"}, {1002, 1, 1, "40"},   {1003, 1, 1, "40"},
                      {1004, 3, 1, "40"}, {1005, 2, 2, "12.5"}, {1006, 2, 1, "7.25"}};
        for (const auto& c : caixas)
            linhas.push_back("INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, "
                             "ID_LINHA_PRODUCAO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO, "
                             "DATA_PRODUCAO, EXPEDIDO, CANCELADO) VALUES (" +
                             std::to_string(c.id) + ", 11, " + std::to_string(c.linha) + ", " +
                             std::to_string(c.produto) + ", 'CX" + std::to_string(c.id) + "', 2, " + c.peso +
                             ", TO_DATE('01/03/2024', 'DD/MM/YYYY') + " + std::to_string(c.id - 1000) +
                             ", 0, 0)");
        return linhas;
    }

    // The label dataset of order `ordem`, cached as the order window keeps it.
    data::TQuery& abreEtiquetas(int ordem = 11) {
        etiquetas = std::make_unique<data::TQuery>("Q_EtqOv");
        etiquetas->setDatabaseName("Data_Base");
        etiquetas->setCachedUpdates(true);
        etiquetas->SQL().setText(exportorders::SelectEtiquetasOrdem());
        etiquetas->ParamByName("ID_ORDEM_VENDA").setValue(ordem);
        etiquetas->Open();
        return *etiquetas;
    }
    // The boxes of `ordem`, by key ("1001,1002").
    std::string caixasDe(int ordem) {
        return valor("SELECT WM_CONCAT(ID_LOTE_ENTRADA) FROM (SELECT ID_LOTE_ENTRADA FROM "
                     "NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = " +
                     std::to_string(ordem) + " ORDER BY ID_LOTE_ENTRADA)");
    }

    std::unique_ptr<data::TQuery> etiquetas;
};

} // namespace etiquetastest
