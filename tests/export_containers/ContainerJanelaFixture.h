// Scaffolding of the container window's tests: the invoice window's order 11 of company 1 with
// invoice 5 and its container 7 (one item), plus warehouses, carriers and suppliers active and
// inactive, entry invoices of a supplier, a shipping order and a freight title; the real order window
// opened on the order and the container window shown on a container as the order window's buttons
// open it.
#pragma once

#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "frame/RotinasBanco.h"

#include <functional>
#include <string>
#include <vector>

namespace containertest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;

class ContainerJanelaFixture : public invoicetest::InvoiceJanelaFixture {
protected:
    using AcaoContainer =
        std::function<void(TF_OrdemVendaExportacaoDetalheContainer&, TF_OrdemVendaExportacaoDetalhe&)>;

    ContainerJanelaFixture() {
        for (const char* linha : linhasContainer())
            exec(linha);
    }

    // Warehouse 3; carriers 61 (active entity 41) and 62 (inactive 42); supplier 71 (active, tax
    // number) with entry invoices 801 (finished, model 55), 802 (open), 803 (model 01) and 804
    // (finished, model 55); shipping order 900 (finished, invoice note 4711) and 901 (open); freight
    // title 950.
    static std::vector<const char*> linhasContainer() {
        return {
            "INSERT INTO NOVRA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME) VALUES (3, 'PORTO SECO')",
            "INSERT INTO NOVRA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
            " VALUES (61, 'RODA VIVA', 41)",
            "INSERT INTO NOVRA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
            " VALUES (62, 'PARADA', 42)",
            "UPDATE NOVRA_MAT.FORNECEDOR SET CGC = '12.345.678/0001-90' WHERE CODIGO_FORNECEDOR = 71",
            "INSERT INTO NOVRA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
            " VALUES (1, '55', 'NF-e')",
            "INSERT INTO NOVRA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
            " VALUES (2, '01', 'NF')",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " CODIGO_FORNECEDOR, DATA_ENTRADA, ESPECIE, SITUACAO, ID_MODELO_DOCUMENTO_EFD)"
            " VALUES (801, 1, 1001, '1', 71, TO_DATE('01/03/2024', 'DD/MM/YYYY'), 'NFE', 'F', 1)",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " CODIGO_FORNECEDOR, DATA_ENTRADA, ESPECIE, SITUACAO, ID_MODELO_DOCUMENTO_EFD)"
            " VALUES (802, 1, 1002, '1', 71, TO_DATE('02/03/2024', 'DD/MM/YYYY'), 'NFE', 'A', 1)",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " CODIGO_FORNECEDOR, DATA_ENTRADA, ESPECIE, SITUACAO, ID_MODELO_DOCUMENTO_EFD)"
            " VALUES (803, 1, 1003, '1', 71, TO_DATE('03/03/2024', 'DD/MM/YYYY'), 'NF', 'F', 2)",
            "INSERT INTO NOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, "
            "SERIE,"
            " CODIGO_FORNECEDOR, DATA_ENTRADA, ESPECIE, SITUACAO, ID_MODELO_DOCUMENTO_EFD)"
            " VALUES (804, 1, 1004, '2', 71, TO_DATE('04/03/2024', 'DD/MM/YYYY'), 'NFE', 'F', 1)",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (900, 1, 'F')",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (901, 1, 'A')",
            "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA,"
            " CODIGO_EMPRESA) VALUES (1, 900, 4711, 1)",
            "INSERT INTO NOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO,"
            " DATA_VENCIMENTO) VALUES (950, 1, 'FR-950', TO_DATE('15/04/2024', 'DD/MM/YYYY'))",
            "UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'L', CAMBIO = 'M' WHERE ID_CONTAINER = 7",
            "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET CODIGO_EMPRESA = 1 WHERE ID_CONTAINER = 7",
        };
    }

    // Installs the stand-ins where the real statements are missing, then reopens the order's
    // invoices and containers.
    void preparaContainers(TF_OrdemVendaExportacaoDetalhe& d) {
        preparaInvoice(d);
        data::TQuery& c = *d.Q_Container;
        c.Close();
        c.ParamByName("id_ordem_venda").setValue(11);
        c.Open();
    }

    // Opens the order window on order 11 and runs `acao` in the container window shown on container
    // `idContainer` (0: a new container of invoice 5); `antes` runs in the order window first;
    // `integracao` and `editavel` as the side panel passes them. The order window is left without
    // saving.
    void abreContainer(int idContainer, const AcaoContainer& acao,
                       const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& antes = nullptr,
                       bool integracao = false, bool editavel = true) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaContainers(d);
            if (antes) antes(d);
            mostraContainer(d, idContainer, acao, integracao, editavel);
            d.Q_Container->Cancel();
            d.Q_Container->CancelUpdates();
            d.Q_Invoice->Cancel();
            d.Q_Invoice->CancelUpdates();
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    // Shows the container window as the order window's side panel does; `acao` leaves it (closed
    // without saving unless it closes it itself).
    void mostraContainer(TF_OrdemVendaExportacaoDetalhe& d, int idContainer, const AcaoContainer& acao,
                         bool integracao = false, bool editavel = true) {
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 5));
        if (idContainer != 0) {
            ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", idContainer));
        }
        script.window("TF_OrdemVendaExportacaoDetalheContainer", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer&>(f);
            acao(w, d);
            if (w.modalResult() == 0) {
                d.Q_Container->Cancel();
                d.Q_Container->CancelUpdates();
                w.setModalResult(ui::mrCancel);
            }
        });
        d.AbreJanelaContainer({idContainer == 0, integracao, editavel});
    }
};

} // namespace containertest
