// Scaffolding of the container window's tests: the invoice window's order 11 of company 1 with
// invoice 5 and its container 7 (one item), plus warehouses, carriers and suppliers active and
// inactive, entry invoices of a supplier, a shipping order and a freight title; the real order window
// opened on the order and the container window shown on a container as the order window's buttons
// open it. Until the order window's own container statements and the container window's item
// statement are in place, statements of the test stand in for them (only where none is installed).
#pragma once

#include "tests/export_orders/InvoiceJanelaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalheContainer.h"
#include "frame/RotinasBanco.h"

#include <functional>
#include <string>
#include <vector>

namespace containertest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;

// Drives the real windows from the order list down to the container window. The constructor adds
// its rows to those of the invoice fixture; abreContainer then registers a script for the order
// window, clicks the list's B_Altera button and, inside that window, prepares the statements,
// hands over to mostraContainer and drops the pending edits. Each script is registered before the
// call that opens its window. Repeated calls within one test share the database and the list, so a
// test that opens several containers has to reset the rows itself.
class ContainerJanelaFixture : public invoicetest::InvoiceJanelaFixture {
protected:
    using AcaoContainer =
        std::function<void(TF_OrdemVendaExportacaoDetalheContainer&, TF_OrdemVendaExportacaoDetalhe&)>;

    ContainerJanelaFixture() {
        // The base constructor has run by now, which the updates in the list need: they change
        // supplier 71, container 7 and its item, rows this list does not insert.
        for (const char* linha : linhasContainer())
            exec(linha);
    }

    // Warehouse 3; carriers 61 (active entity 41) and 62 (inactive 42); supplier 71 (active, tax
    // number) with entry invoices 801 (finished, model 55), 802 (open), 803 (model 01) and 804
    // (finished, model 55); shipping order 900 (finished, invoice note 4711) and 901 (open); freight
    // title 950.
    static std::vector<const char*> linhasContainer() {
        // Rows that others point to come first: the document models before the entry invoices,
        // order 900 before its exit note. Invoice 802 differs from 801 by its open state and 803
        // by its kind and model, while 804 matches 801 in all of these and has series 2.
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

    // The order window's container row as its rules read it.
    static std::string selectContainerTeste() {
        // Container 7 with order 900 gets 4711 as NUMERO_NOTA through NS; with order 901, which
        // has no exit note here, the row stays and the number is null. DECODE gives 'Local' for L
        // and 'Armazem' for T; everything else, null included, reads 'Ambos'. The title is joined
        // on SEQUENCIAL_TITULO_ADIANTAMENTO, not on TITULO_PAGAR_FRETE, so a freight title set in
        // the latter does not arrive through this select.
        return "SELECT C.ID_CONTAINER, C.ID_INVOICE, I.NUMERO_INVOICE, C.NUMERO_CONTAINER, "
               "C.DATA_CARREGAMENTO,"
               " C.LACRE, C.LACRE_SIF, C.DATA_TAXA_CAMBIO, C.VALOR_TAXA_CAMBIO, C.SEQUENCIAL_PEDIDO,"
               " C.DATA_LIBERACAO_EXPEDICAO, C.OBSERVACAO_EXPEDICAO, C.VALOR_FRETE, C.TIPO_ESTUFAGEM,"
               " C.ID_ARMAZEM_EXPORTACAO, C.SEQUENCIAL_NOTA_REMESSA, C.SEQUENCIAL_TRANSPORTADORA, "
               "C.PLACA_VEICULO,"
               " C.NUMERO_RIEX, C.CAMBIO, C.FRETE_COMPANHIA, C.TITULO_PAGAR_FRETE, C.SITUACAO, C.MARCA,"
               " C.DATA_ABATE, C.DATA_ABATE_FINAL, C.DATA_PRODUCAO, C.DATA_PRODUCAO_FINAL, C.DATA_VALIDADE,"
               " C.DATA_VALIDADE_FINAL, C.VALOR_SEGURO, C.FATURAMENTO_ANTECIPADO,"
               " NVL(C.DESTACA_FRETE_SEGURO_NOTA, 0) DESTACA_FRETE_SEGURO_NOTA, C.EXPORTACAO_INDIRETA,"
               " C.CODIGO_FORNECEDOR_IND, F.RAZAO_SOCIAL RAZAO_FORNECEDOR_IND, A.NOME DESCRICAO_ARMAZEM,"
               " T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,"
               " DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'T', 'Armazem', 'Ambos') DESC_TIPO_ESTUFAGEM,"
               " I.MODO_TRANSPORTE, NR.NOTA_SAIDA, NS.NOTA_SAIDA NUMERO_NOTA, TP.NUMERO_TITULO,"
               " TP.DATA_VENCIMENTO, T.RAZAO_SOCIAL RAZAO_TRANSPORTADORA_CONTAINER,"
               " C.PLACA_VEICULO PLACA_VEICULO_CONTAINER, F.NOME_FANTASIA MOTORISTA,"
               " C.PLACA_VEICULO PLACA_CARRETA\n"
               "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I, NOVRA_MAT.FORNECEDOR F,"
               " NOVRA_VEN.ARMAZEM_EXPORTACAO A, NOVRA_VEN.TRANSPORTADORA T, NOVRA_MAT.NOTA_SAIDA NR,"
               " NOVRA_MAT.NOTA_SAIDA NS, NOVRA_FIN.TITULO_PAGAR TP\n"
               " WHERE I.ID_INVOICE = C.ID_INVOICE AND I.ID_ORDEM_VENDA = :id_ordem_venda\n"
               "   AND F.CODIGO_FORNECEDOR(+) = C.CODIGO_FORNECEDOR_IND\n"
               "   AND A.ID_ARMAZEM_EXPORTACAO(+) = C.ID_ARMAZEM_EXPORTACAO\n"
               "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = C.SEQUENCIAL_TRANSPORTADORA\n"
               "   AND NR.SEQUENCIAL_NOTA_SAIDA(+) = C.SEQUENCIAL_NOTA_REMESSA\n"
               "   AND NS.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO\n"
               "   AND TP.SEQUENCIAL_TITULO_PAGAR(+) = C.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
               " ORDER BY C.ID_INVOICE, C.ID_CONTAINER";
    }

    // Installs the stand-ins where the real statements are missing, then reopens the order's
    // invoices and containers.
    void preparaContainers(TF_OrdemVendaExportacaoDetalhe& d) {
        preparaInvoice(d);
        data::TQuery& c = *d.Q_Container;
        // A text without TIPO_ESTUFAGEM counts as not installed, even one that is not empty. A
        // repeated call finds the name and leaves the text alone.
        if (c.SQL().Text().find("TIPO_ESTUFAGEM") == std::string::npos)
            c.SQL().setText(selectContainerTeste());
        // One filled update statement is taken as proof that insert, delete and update object are
        // in place too, so real and test statements are not mixed within Upd_Container.
        if (d.Upd_Container->ModifySQL().Text().empty()) {
            // The select joins several tables, so the update object names CONTAINER alone as the
            // one to write. Posted rows wait in the query until applied or cancelled, which
            // abreContainer relies on to leave without saving.
            c.setCachedUpdates(true);
            c.setUpdateObject(d.Upd_Container.get());
            d.Upd_Container->InsertSQL().setText(
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM,"
                " CAMBIO, EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO,"
                " ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, LACRE) VALUES (:ID_CONTAINER, "
                ":ID_INVOICE,"
                " :NUMERO_CONTAINER, :TIPO_ESTUFAGEM, :CAMBIO, :EXPORTACAO_INDIRETA, :CODIGO_FORNECEDOR_IND,"
                " :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :ID_ARMAZEM_EXPORTACAO, :SEQUENCIAL_TRANSPORTADORA,"
                " :LACRE)");
            d.Upd_Container->ModifySQL().setText(
                "UPDATE NOVRA_VEN.CONTAINER SET NUMERO_CONTAINER = :NUMERO_CONTAINER, TIPO_ESTUFAGEM ="
                " :TIPO_ESTUFAGEM, CAMBIO = :CAMBIO, EXPORTACAO_INDIRETA = :EXPORTACAO_INDIRETA,"
                " CODIGO_FORNECEDOR_IND = :CODIGO_FORNECEDOR_IND, DATA_TAXA_CAMBIO = :DATA_TAXA_CAMBIO,"
                " VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO, ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO,"
                " SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, LACRE = :LACRE"
                " WHERE ID_CONTAINER = :OLD_ID_CONTAINER");
            d.Upd_Container->DeleteSQL().setText(
                "DELETE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = :OLD_ID_CONTAINER");
        }
        if (!c.OnNewRecord)
            c.OnNewRecord = [&d](data::TDataSet& novo) {
                // The key is fetched as the row begins, not at the insert, so the window already
                // works with the final id.
                novo.FieldByName("ID_CONTAINER").setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER"));
                novo.FieldByName("ID_INVOICE").setValue(d.Q_Invoice->FieldValues("ID_INVOICE"));
            };
        TF_OrdemVendaExportacaoDetalheContainer& w = *d.F_OrdemVendaExportacaoDetalheContainer;
        if (w.Q_ContainerProduto->SQL().Text().empty()) {
            // The parameter id_container appears twice, for the item rows and for the count. For
            // container 7, if its one item has an id, the result is one row with TOTAL_SEM_ID 0.
            w.Q_ContainerProduto->SQL().setText(
                "SELECT CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA, CP.SEQUENCIAL_PRODUTO,"
                " CP.QUANTIDADE, CP.VALOR, CP.LOCAL_EXPEDICAO, (SELECT COUNT(*) FROM "
                "NOVRA_VEN.CONTAINER_PRODUTO X"
                " WHERE X.ID_CONTAINER = :id_container AND X.ID_CONTAINER_PRODUTO IS NULL) TOTAL_SEM_ID\n"
                "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP WHERE CP.ID_CONTAINER = :id_container\n"
                " ORDER BY CP.ID_CONTAINER_PRODUTO");
            w.Q_ContainerProduto->setCachedUpdates(true);
            w.Q_ContainerProduto->setUpdateObject(w.Upd_ContainerProduto.get());
            // Only the deletion is given a statement here. It matches by the item's own id, so an
            // item whose id is null is not deleted by it.
            w.Upd_ContainerProduto->DeleteSQL().setText("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE "
                                                        "ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO");
            w.Q_ContainerProduto->AfterDelete = [](data::TDataSet& q) {
                forms::GravaAlteracoesAgora(static_cast<data::TQuery&>(q));
            };
        }
        // The query may have been opened with its former text or order, so it is closed before the
        // parameter is set and then read again.
        c.Close();
        c.ParamByName("id_ordem_venda").setValue(11);
        c.Open();
    }

    // Opens the order window on order 11 and runs `acao` in the container window shown on container
    // `idContainer` (0: a new container of invoice 5); `antes` runs in the order window first. The
    // order window is left without saving.
    void abreContainer(int idContainer, const AcaoContainer& acao,
                       const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& antes = nullptr) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        // A failed assertion leaves this helper only, not the test, so the caller goes on although
        // acao never ran. The filter above has to let order 11 through.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        // The handler captures by reference, which holds because it is meant to run inside the
        // click below, before this method returns.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaContainers(d);
            // Runs after the statements are installed and before the container window opens, so it
            // can change what that window will find.
            if (antes) antes(d);
            mostraContainer(d, idContainer, acao);
            // Cancel gives up the row still being edited, CancelUpdates the posted rows waiting in
            // the cache; both are needed to leave nothing pending when the window closes.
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
        // Invoice 5 is looked up even for a new container, whose ID_INVOICE is copied from the
        // current invoice row.
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 5));
        if (idContainer != 0) {
            ASSERT_TRUE(d.Q_Container->Locate("ID_CONTAINER", idContainer));
        }
        script.window("TF_OrdemVendaExportacaoDetalheContainer", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer&>(f);
            acao(w, d);
            // A result of 0 means acao left the window open, so its edits are dropped and it ends
            // with mrCancel. A result set by acao is kept, and edits still pending then are left
            // for abreContainer to drop.
            if (w.modalResult() == 0) {
                d.Q_Container->Cancel();
                d.Q_Container->CancelUpdates();
                w.setModalResult(ui::mrCancel);
            }
        });
        // The flags are new, integration and editable: through abreContainer, container 0 gives
        // true, false, true and container 7 gives false, false, true. The script above must be in
        // place before this call.
        d.AbreJanelaContainer({idContainer == 0, integracao, editavel});
    }
};

} // namespace containertest
