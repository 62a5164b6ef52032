// Scaffolding of the container items' tests: the real order window on order 11 of company 1 with
// invoice 5 (billing company 1), its container 7 holding item 9 of company 1 (sequence 1) and item 10
// of company 2 (sequence 2), both of product 10 (an item of the order at 10.5 / FOB 9.25), product 20
// outside the order, and the step that runs a test in the container window with its items open.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include <functional>
#include <string>

namespace containeritenstest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;

class ContainerItensFixture : public orderstest::OrdemVendaFixture {
protected:
    using Acao =
        std::function<void(TF_OrdemVendaExportacaoDetalheContainer&, TF_OrdemVendaExportacaoDetalhe&)>;

    ContainerItensFixture() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        for (const char* linha : {
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
                 " PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (1, 10, 'CUPIM', 1)",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
                 " PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (2, 20, 'PICANHA', 0)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO,"
                 " VALOR_UNITARIO, VALOR_UNITARIO_FOB) VALUES (1, 11, 1, 10.5, 9.25)",
                 "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE,"
                 " CODIGO_EMPRESA_FATURAMENTO) VALUES (5, 'I-5', 11, 'M', 1)",
                 "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, "
                 "FRETE_COMPANHIA)"
                 " VALUES (7, 5, 'CONT-7', 0)",
                 "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, "
                 "FRETE_COMPANHIA)"
                 " VALUES (8, 5, 'CONT-8', 0)",
                 "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                 "SEQUENCIAL_PRODUTO,"
                 " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, TIPO_UNIDADE, QUANTIDADE, VALOR, LOCAL_EXPEDICAO)"
                 " VALUES (9, 7, 1, 1, 1, 'P', 100, 10.5, 'L')",
                 "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
                 "SEQUENCIAL_PRODUTO,"
                 " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, TIPO_UNIDADE, QUANTIDADE, VALOR, LOCAL_EXPEDICAO)"
                 " VALUES (10, 7, 1, 2, 2, 'P', 50, 10.5, 'L')",
                 "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 1,"
                 " UTILIZA_VALOR_BASE_FOB = 0, TIPO_TRANSFERENCIA = 'F', ATIVA_CALCULO_FRETE_MARITIMO = 0"
                 " WHERE CODIGO_EMPRESA = 1",
             })
            exec(linha);
    }
    ~ContainerItensFixture() override {
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
    }

    // Runs `acao` in the order window's container window with invoice 5 and container `idContainer`
    // current in the order window and the container's items open; nothing is saved afterwards.
    void naJanela(const Acao& acao, int idContainer = 7) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            data::TQuery& invoice = *d.Q_Invoice;
            invoice.Close();
            invoice.ParamByName("id_ordem_venda").setValue(11);
            invoice.ParamByName("utiliza_valor_base_fob").setValue(0);
            invoice.ParamByName("id_invoice").setDataType(data::TFieldType::ftFloat);
            invoice.ParamByName("id_invoice").setValue(rtl::Null());
            invoice.Open();
            ASSERT_TRUE(invoice.Locate("ID_INVOICE", 5));
            data::TQuery& container = *d.Q_Container;
            container.Close();
            if (data::TParam* ordemVenda = container.Params().FindParam("id_ordem_venda"))
                ordemVenda->setValue(11);
            container.Open();
            ASSERT_TRUE(container.Locate("ID_CONTAINER", idContainer));
            d.buscaParametrosExp();
            TF_OrdemVendaExportacaoDetalheContainer& c = *d.F_OrdemVendaExportacaoDetalheContainer;
            c.AbreItens(idContainer);
            acao(c, d);
            c.Q_ContainerProduto->Cancel();
            c.Q_ContainerProduto->CancelUpdates();
            invoice.Cancel();
            invoice.CancelUpdates();
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }
};

} // namespace containeritenstest
