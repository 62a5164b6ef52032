// Stand-ins, for the container windows' tests and benchmark, of the order window's container
// statements and the container window's item statement while those are not installed: the container
// row with the columns the container window reads, its writes, a new container's keys, and the items
// with their count without id. Each is installed only where nothing is. Header only, no test framework.
#pragma once

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/orders/U_OrdemVendaExportacaoDetalheContainer.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

#include <string>

namespace containertest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;

// The order window's container row as its rules read it.
inline std::string selectContainerTeste() {
    // The invoice is an inner join, so a container without one gives no row. Supplier, warehouse,
    // carrier, notes and title are outer joins (+), so a container that has none of them still
    // comes back, with nulls in those columns. The two note aliases differ: NR is reached through
    // SEQUENCIAL_NOTA_REMESSA, NS through the shipping order, and the latter expects at most one
    // exit note per order, since a second would repeat the container.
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

// Installs the stand-ins where the real statements are missing.
inline void instalaConsultasContainerTeste(TF_OrdemVendaExportacaoDetalhe& d) {
    data::TQuery& c = *d.Q_Container;
    // The test looks for a column name, not for an empty text, so a shorter statement without
    // TIPO_ESTUFAGEM is replaced too. The select above contains that name, so a second call leaves
    // it alone.
    if (c.SQL().Text().find("TIPO_ESTUFAGEM") == std::string::npos) c.SQL().setText(selectContainerTeste());
    // The update statement answers for all three: when it is filled, the insert, the delete and
    // the cached updates are left as found.
    if (d.Upd_Container->ModifySQL().Text().empty()) {
        c.setCachedUpdates(true);
        c.setUpdateObject(d.Upd_Container.get());
        // Twelve columns are written, fewer than the select reads, so a VALOR_FRETE or SITUACAO
        // set on a new row does not reach the table through this insert.
        d.Upd_Container->InsertSQL().setText(
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, TIPO_ESTUFAGEM,"
            " CAMBIO, EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO,"
            " ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_TRANSPORTADORA, LACRE) VALUES (:ID_CONTAINER, "
            ":ID_INVOICE,"
            " :NUMERO_CONTAINER, :TIPO_ESTUFAGEM, :CAMBIO, :EXPORTACAO_INDIRETA, :CODIGO_FORNECEDOR_IND,"
            " :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :ID_ARMAZEM_EXPORTACAO, :SEQUENCIAL_TRANSPORTADORA,"
            " :LACRE)");
        // ID_INVOICE is not among the columns set, so an edit cannot move a container to another
        // invoice. The row is found by OLD_ID_CONTAINER, the key as it was read.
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
    // An existing handler is kept. The lambda holds d by reference, so the order window has to
    // outlive the use of the handler.
    if (!c.OnNewRecord)
        c.OnNewRecord = [&d](data::TDataSet& novo) {
            novo.FieldByName("ID_CONTAINER").setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER"));
            // The invoice is the one Q_Invoice stands on when the container is added, so the
            // caller positions it first.
            novo.FieldByName("ID_INVOICE").setValue(d.Q_Invoice->FieldValues("ID_INVOICE"));
        };
    TF_OrdemVendaExportacaoDetalheContainer& w = *d.F_OrdemVendaExportacaoDetalheContainer;
    // Here an empty text is the condition, and the whole block hangs on it: an item query that
    // already has a statement keeps its own settings and delete handler.
    if (w.Q_ContainerProduto->SQL().Text().empty()) {
        // TOTAL_SEM_ID is counted by a subquery and repeated on each item row: three items of
        // which one has a null id give 1 three times. A container without items gives no row and
        // so no count.
        w.Q_ContainerProduto->SQL().setText(
            "SELECT CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA, CP.SEQUENCIAL_PRODUTO,"
            " CP.QUANTIDADE, CP.VALOR, CP.LOCAL_EXPEDICAO, (SELECT COUNT(*) FROM "
            "NOVRA_VEN.CONTAINER_PRODUTO X"
            " WHERE X.ID_CONTAINER = :id_container AND X.ID_CONTAINER_PRODUTO IS NULL) TOTAL_SEM_ID\n"
            "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP WHERE CP.ID_CONTAINER = :id_container\n"
            " ORDER BY CP.ID_CONTAINER_PRODUTO");
        w.Q_ContainerProduto->setCachedUpdates(true);
        w.Q_ContainerProduto->setUpdateObject(w.Upd_ContainerProduto.get());
        w.Upd_ContainerProduto->DeleteSQL().setText("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE "
                                                    "ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO");
        // With cached updates on, a deletion would wait in memory, so the handler passes the query
        // on to be written at once. The cast holds because the handler is set on a TQuery.
        w.Q_ContainerProduto->AfterDelete = [](data::TDataSet& q) {
            forms::GravaAlteracoesAgora(static_cast<data::TQuery&>(q));
        };
    }
}

} // namespace containertest
