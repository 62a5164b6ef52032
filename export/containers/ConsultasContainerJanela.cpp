// The container window's statements.
#include "export/containers/ConsultasContainerJanela.h"

namespace exportorders {

// Supplies the SQL text of the container window as fixed literals; nothing here runs a statement
// or binds a value, so the caller does both. Certificates, shipping marks and referenced entry
// invoices share one pattern: a read by :ID_CONTAINER, an insert, and an update and a delete of a
// single row. The insert takes the new row's id as a parameter, while update and delete look for
// an :OLD_ id, so the caller must keep the id the row was read with. The remaining functions are
// look-ups and searches.
std::string SelectCertificadosContainerJanela() {
    // DECODE falls back to NULL, so a certificate of another type is still listed, with an empty
    // DESCRICAO_TIPO; a new type needs its own pair here to show a text.
    return "SELECT /*PRG# 7312*/ CC.ID_CONTAINER_CERTIFICADO, CC.ID_CONTAINER, CC.TIPO, CC.NUMERO,\n"
           "       DECODE(CC.TIPO, 'SA', 'Sanitário', NULL) DESCRICAO_TIPO\n"
           "  FROM NOVRA_VEN.CONTAINER_CERTIFICADO CC\n"
           " WHERE CC.ID_CONTAINER = :ID_CONTAINER\n"
           " ORDER BY CC.ID_CONTAINER_CERTIFICADO";
}

std::string InsertCertificadoContainerJanela() {
    return "INSERT /*PRG# 7312*/ INTO NOVRA_VEN.CONTAINER_CERTIFICADO\n"
           "       (ID_CONTAINER_CERTIFICADO, ID_CONTAINER, TIPO, NUMERO)\n"
           "VALUES (:ID_CONTAINER_CERTIFICADO, :ID_CONTAINER, :TIPO, :NUMERO)";
}

// ID_CONTAINER is left out of the SET list, so an edit cannot move a certificate to another
// container. An id that matches no row raises no error in Oracle; the affected row count is the
// only sign.
std::string ModifyCertificadoContainerJanela() {
    return "UPDATE /*PRG# 7312*/ NOVRA_VEN.CONTAINER_CERTIFICADO SET TIPO = :TIPO, NUMERO = :NUMERO\n"
           " WHERE ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO";
}

std::string DeleteCertificadoContainerJanela() {
    return "DELETE /*PRG# 7312*/ FROM NOVRA_VEN.CONTAINER_CERTIFICADO\n"
           " WHERE ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO";
}

std::string SelectShipingMarksContainerJanela() {
    return "SELECT /*PRG# 7312*/ S.ID_CONTAINER_SHIPING, S.ID_CONTAINER, S.SHIPING_MARK\n"
           "  FROM NOVRA_VEN.CONTAINER_SHIPING S\n"
           " WHERE S.ID_CONTAINER = :ID_CONTAINER\n"
           " ORDER BY S.ID_CONTAINER_SHIPING";
}

std::string InsertShipingMarkContainerJanela() {
    return "INSERT /*PRG# 7312*/ INTO NOVRA_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER,"
           " SHIPING_MARK)\n"
           "VALUES (:ID_CONTAINER_SHIPING, :ID_CONTAINER, :SHIPING_MARK)";
}

std::string ModifyShipingMarkContainerJanela() {
    return "UPDATE /*PRG# 7312*/ NOVRA_VEN.CONTAINER_SHIPING SET SHIPING_MARK = :SHIPING_MARK\n"
           " WHERE ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING";
}

std::string DeleteShipingMarkContainerJanela() {
    return "DELETE /*PRG# 7312*/ FROM NOVRA_VEN.CONTAINER_SHIPING\n"
           " WHERE ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING";
}

// The entry invoice is joined outer too: a reference whose invoice is gone still shows and can be
// removed.
std::string SelectExportIndiretaContainerJanela() {
    // DECODE treats NULL as equal to NULL, so F.CGC being null covers both a supplier that was not
    // found and one without a tax number; either way code and name come from the client side. Both
    // DECODEs must test the same column, or the code of one partner would stand beside the name of
    // the other. FORNECEDOR and CLIENTE need their (+) as well: with the invoice gone, the NE
    // codes are null and a plain join would drop the row again.
    return "SELECT /*PRG# 7312*/ CEI.ID_CONTAINER_EXPORT_INDIRETA, CEI.ID_CONTAINER,"
           " CEI.SEQUENCIAL_NOTA_ENTRADA,\n"
           "       NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA, NE.DATA_ENTRADA,\n"
           "       DECODE(F.CGC, NULL, NE.CODIGO_CLIENTE, NE.CODIGO_FORNECEDOR) codigo_cliente_fornecedor,\n"
           "       DECODE(F.CGC, NULL, CL.RAZAO_SOCIAL, F.RAZAO_SOCIAL) nome_cliente_fornecedor\n"
           "  FROM NOVRA_VEN.CONTAINER_EXPORT_INDIRETA CEI, NOVRA_MAT.NOTA_ENTRADA NE,"
           " NOVRA_MAT.FORNECEDOR F, NOVRA_FIN.CLIENTE CL\n"
           " WHERE NE.SEQUENCIAL_NOTA_ENTRADA(+) = CEI.SEQUENCIAL_NOTA_ENTRADA\n"
           "   AND F.CODIGO_FORNECEDOR(+) = NE.CODIGO_FORNECEDOR\n"
           "   AND CL.CODIGO_CLIENTE(+) = NE.CODIGO_CLIENTE\n"
           "   AND CEI.ID_CONTAINER = :ID_CONTAINER\n"
           " ORDER BY CEI.ID_CONTAINER_EXPORT_INDIRETA";
}

std::string InsertExportIndiretaContainerJanela() {
    return "INSERT /*PRG# 7312*/ INTO NOVRA_VEN.CONTAINER_EXPORT_INDIRETA\n"
           "       (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER, SEQUENCIAL_NOTA_ENTRADA)\n"
           "VALUES (:ID_CONTAINER_EXPORT_INDIRETA, :ID_CONTAINER, :SEQUENCIAL_NOTA_ENTRADA)";
}

std::string ModifyExportIndiretaContainerJanela() {
    return "UPDATE /*PRG# 7312*/ NOVRA_VEN.CONTAINER_EXPORT_INDIRETA"
           " SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           " WHERE ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA";
}

std::string DeleteExportIndiretaContainerJanela() {
    return "DELETE /*PRG# 7312*/ FROM NOVRA_VEN.CONTAINER_EXPORT_INDIRETA\n"
           " WHERE ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA";
}

// Unlike the single-row delete this one binds :ID_CONTAINER, and it also succeeds when the
// container has no references.
std::string DeleteTodasExportIndiretaContainerJanela() {
    return "DELETE /*PRG# 7312*/ FROM NOVRA_VEN.CONTAINER_EXPORT_INDIRETA WHERE ID_CONTAINER = :ID_CONTAINER";
}

// The plain join means a container without a freight title gives no row, the same result as an
// unknown id, so the caller must handle an empty result.
std::string SelectTituloPagarContainerJanela() {
    return "SELECT /*PRG# 7312*/ C.TITULO_PAGAR_FRETE, TP.NUMERO_TITULO, TP.DATA_VENCIMENTO\n"
           "  FROM NOVRA_VEN.CONTAINER C, NOVRA_FIN.TITULO_PAGAR TP\n"
           " WHERE TP.SEQUENCIAL_TITULO_PAGAR = C.TITULO_PAGAR_FRETE\n"
           "   AND C.ID_CONTAINER = :ID_CONTAINER";
}

// Reads the order through the stored container row, so a change not yet written to the table is
// not seen. No row comes back while SEQUENCIAL_PEDIDO is null.
std::string SelectPedidoContainerJanela() {
    return "SELECT /*PRG# 7312*/ C.SEQUENCIAL_PEDIDO, P.SITUACAO\n"
           "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.PEDIDO P\n"
           " WHERE P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
           "   AND C.ID_CONTAINER = :ID_CONTAINER";
}

std::string SelectDescricaoLocalContainerJanela() {
    return "SELECT /*PRG# 7312*/ 'L' CODIGO, 'Local' DESCRICAO FROM DUAL\n"
           "UNION ALL\n"
           "SELECT 'A' CODIGO, 'Armazem' DESCRICAO FROM DUAL";
}

std::string SelectPesquisaArmazemContainerJanela() {
    return "SELECT /*PRG# 7312*/ A.ID_ARMAZEM_EXPORTACAO \"Código\", A.NOME \"Armazem Exportação\"\n"
           "  FROM NOVRA_VEN.ARMAZEM_EXPORTACAO A\n"
           " ORDER BY A.NOME";
}

// V_ENTIDADE adds no column; it acts as a filter, leaving out carriers whose ID_ENTIDADE is null
// or absent from that view.
std::string SelectPesquisaTransportadoraContainerJanela() {
    return "SELECT /*PRG# 7312*/ T.SEQUENCIAL_TRANSPORTADORA \"Transportadora\","
           " T.RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM NOVRA_VEN.TRANSPORTADORA T, NOVRA_VEN.V_ENTIDADE E\n"
           " WHERE E.ID_ENTIDADE = T.ID_ENTIDADE\n"
           " ORDER BY T.RAZAO_SOCIAL";
}

// Filtered through V_ENTIDADE in the same way as the carrier search.
std::string SelectPesquisaFornecedorContainerJanela() {
    return "SELECT /*PRG# 7312*/ F.CODIGO_FORNECEDOR \"Fornecedor\", F.RAZAO_SOCIAL \"Razão Social\"\n"
           "  FROM NOVRA_MAT.FORNECEDOR F, NOVRA_VEN.V_ENTIDADE E\n"
           " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE\n"
           " ORDER BY F.RAZAO_SOCIAL";
}

// NOT EXISTS checks rows already in the table, so a reference not yet written is still offered. A
// null :ID_CONTAINER excludes nothing, whereas a null :CODIGO_FORNECEDOR returns no invoice.
std::string SelectPesquisaNotaEntradaContainerJanela() {
    return "SELECT /*PRG# 7312*/ NE.ESPECIE \"Espécie\", NE.SERIE \"Série\", NE.NOTA_ENTRADA \"Documento\",\n"
           "       NE.DATA_ENTRADA \"Data Entrada\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave\"\n"
           "  FROM NOVRA_MAT.NOTA_ENTRADA NE, NOVRA_FIS.MODELO_DOCUMENTO_EFD M\n"
           " WHERE M.ID_MODELO_DOCUMENTO_EFD = NE.ID_MODELO_DOCUMENTO_EFD\n"
           "   AND M.CODIGO = '55'\n"
           "   AND NE.SITUACAO = 'F'\n"
           "   AND NE.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
           "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.CONTAINER_EXPORT_INDIRETA X\n"
           "                    WHERE X.ID_CONTAINER = :ID_CONTAINER\n"
           "                      AND X.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)\n"
           " ORDER BY NE.DATA_ENTRADA DESC";
}

} // namespace exportorders
