// Scaffolding of the container release, move and copy tests: order 11 with three invoices and
// containers of each stuffing type, released or not, loaded or billed; order 13 with an invoice of the
// same number as one of order 11 and one of a number order 11 does not have; the real order window
// opened on order 11's invoice tab.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"

#include <functional>
#include <string>
#include <vector>

namespace orderstest {

class ContainerLiberacaoFixture : public OrdemVendaFixture {
protected:
    using Detalhe = exportorders::TF_OrdemVendaExportacaoDetalhe;

    ContainerLiberacaoFixture() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : linhasContainers())
            exec(linha);
    }
    ~ContainerLiberacaoFixture() override {
        connection->clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // What saving order 11 asks (client, agent, forwarder, a production company), and:
    // invoice 901 '901/24' (sea, origin port, billing company 1): container 1 'L' (two items), 2 'T',
    // 3 'A' released as order 300 with a lot loaded, 4 'L' released as order 400, 5 'L' released as
    // order 500 with an output invoice; invoice 902 '902/24' (air, no origin): container 6 'T';
    // invoice 903 '903/24' (road, no origin): container 7 'T'. Order 13: invoice 931 '901/24' and 932
    // 'SO-13'.
    static std::vector<const char*> linhasContainers() {
        return {
            "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 1, "
            "'ATIVA', 1)",
            "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 1, "
            "'Kessel')",
            "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
            "ID_TIPO_COMISSAO) VALUES (601, 1, 'AGENTE ATIVO', 1)",
            "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (701, 1, "
            "'DESPACHANTE')",
            "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, 2, "
            "1)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
            "ID_ORDEM_VENDA, "
            "CODIGO_EMPRESA) VALUES (3, 11, 2)",
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 4, NUMERO_REFERENCIA_FRIGORIFICO = 'REF-11', "
            "TIPO_COMISSAO = 'G', CODIGO_AGENTE = 601, PERCENTUAL_COMISSAO = 2, DADOS_BANCO = 'BANCO X', "
            "CODIGO_DESPACHANTE = 701, CODIGO_MOEDA = 2 WHERE ID_ORDEM_VENDA = 11",
            "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO) VALUES (1, 'SANTOS')",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "PORTO_ORIGEM, CODIGO_EMPRESA_FATURAMENTO, TIPO_COMISSAO, VALOR_TAXA_CAMBIO) VALUES (901, "
            "'901/24', 11, 'M', 1, 1, 'G', 5)",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "CODIGO_EMPRESA_FATURAMENTO, TIPO_COMISSAO, VALOR_TAXA_CAMBIO) VALUES (902, '902/24', 11, 'A', "
            "2, "
            "'G', 5)",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "CODIGO_EMPRESA_FATURAMENTO, TIPO_COMISSAO, VALOR_TAXA_CAMBIO) VALUES (903, '903/24', 11, 'R', "
            "1, "
            "'G', 5)",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE) "
            "VALUES (931, '901/24', 13, 'M')",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE) "
            "VALUES (932, 'SO-13', 13, 'M')",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM, "
            "LACRE, FRETE_COMPANHIA) VALUES (1, 901, 'CONT-L', 'L', 'LC-1', 10)",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM) "
            "VALUES (2, 901, 'CONT-T', 'T')",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM, "
            "SEQUENCIAL_PEDIDO) VALUES (3, 901, 'CONT-A', 'A', 300)",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM, "
            "SEQUENCIAL_PEDIDO, DATA_LIBERACAO_EXPEDICAO, USUARIO_LIBERACAO_EXPEDICAO) VALUES (4, 901, "
            "'CONT-LR', 'L', 400, TO_DATE('01/03/2024', 'DD/MM/YYYY'), 'VENDAS')",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM, "
            "SEQUENCIAL_PEDIDO) VALUES (5, 901, 'CONT-LF', 'L', 500)",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM) "
            "VALUES (6, 902, 'CONT-AR', 'T')",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM) "
            "VALUES (7, 903, 'CONT-RD', 'T')",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
            "SEQUENCIAL_PRODUTO, "
            "TIPO_UNIDADE, QUANTIDADE, QUANTIDADE_EXPEDIDO, VALOR) VALUES (11, 1, 1, 'U', 4, 3, 2.5)",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
            "SEQUENCIAL_PRODUTO, "
            "TIPO_UNIDADE, QUANTIDADE, VALOR) VALUES (12, 1, 2, 'P', 10, 1.5)",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (300, 1, 'A')",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (400, 1, 'A')",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (500, 1, 'A')",
            "INSERT INTO NOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
            "SEQUENCIAL_PRODUTO) "
            "VALUES (31, 300, 1)",
            "INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, "
            "31)",
            "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, VALOR_TOTAL) VALUES "
            "(51, 500, 100)",
        };
    }

    // The container statement the release reads when the window's own does not carry the release's
    // columns yet: the stuffing type, the shipping order, its output invoices and its loaded lots.
    static std::string containerComLiberacao() {
        return "SELECT C.ID_CONTAINER, C.ID_INVOICE, I.NUMERO_INVOICE, C.NUMERO_CONTAINER, C.LACRE,"
               " C.SITUACAO, C.TIPO_ESTUFAGEM, C.SEQUENCIAL_PEDIDO, C.FRETE_COMPANHIA VALOR_FRETE,"
               " C.VALOR_SEGURO,"
               " DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL, SUBSTR(NOVRA_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), "
               "1,"
               " 100)) NUMERO_NOTA,"
               " (SELECT COUNT(*) FROM NOVRA_VEN.ITEM_PEDIDO_LOTE L, NOVRA_VEN.ITEM_PEDIDO IP"
               " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
               " AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) INICIOU_EXPEDICAO"
               " FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I"
               " WHERE I.ID_INVOICE = C.ID_INVOICE AND I.ID_ORDEM_VENDA = :id_ordem_venda"
               " ORDER BY C.ID_INVOICE, C.ID_CONTAINER";
    }

    // Runs `acao` in order 11's window with the invoice tab loaded, then leaves it dropping what the
    // header did not save.
    void naOrdem(const std::function<void(Detalhe&)>& acao) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<Detalhe&>(f);
            if (d.Q_Container->SQL().Text().find("TIPO_ESTUFAGEM") == std::string::npos)
                d.Q_Container->SQL().setText(containerComLiberacao());
            d.PageControl1->selectTab(*d.TabInvoices);
            acao(d);
            connection->clearStatementFailure();
            if (d.modalResult() != ui::mrNone) return;
            for (data::TQuery* q : {d.Q_Container.get(), d.Q_Invoice.get()})
                if (q->Active()) q->Cancel();
            tabela().Cancel();
            tabela().CancelUpdates();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    static void noContainer(Detalhe& d, int idContainer) {
        ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", idContainer));
    }
    // The stored values of a query's first row joined by '|', "~" for null; "" for no row.
    std::string armazenado(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        std::string texto;
        for (const auto& linha : r.rows) {
            texto += texto.empty() ? "" : ";";
            for (std::size_t i = 0; i < linha.size(); ++i)
                texto += (i == 0 ? "" : "|") + (linha[i].isNull() ? std::string("~") : linha[i].asText());
        }
        return texto;
    }
};

} // namespace orderstest
