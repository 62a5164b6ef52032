// The order window's invoice rows with every column the invoice window shows (descriptions by
// outer joins, the goods' value), for the tests and benchmarks that run before the invoice dataset
// carries them itself. Parameters as the order window gives them.
#pragma once

#include <string>

namespace invoicetest {

inline std::string SelectInvoiceCompleta() {
    return "SELECT I.*, DECODE(:utiliza_valor_base_fob, 1, 0, 0) VALOR_FRETE,\n"
           "       NVL((SELECT SUM(CP.QUANTIDADE * CP.VALOR) FROM NOVRA_VEN.CONTAINER C,"
           " NOVRA_VEN.CONTAINER_PRODUTO CP WHERE CP.ID_CONTAINER = C.ID_CONTAINER"
           " AND C.ID_INVOICE = I.ID_INVOICE), 0) VALOR_MOEDA_VENDA,\n"
           "       CT.DESCRICAO COMPANHIA_TRANSPORTE, PO.DESCRICAO DESC_PORTO_ORIGEM,"
           " PD.DESCRICAO DESC_PORTO_DESTINO,\n"
           "       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário')"
           " DESC_MODO_TRANSPORTE,\n"
           "       F.RAZAO_SOCIAL RAZAO_SOCIAL_DESPACHANTE, E.RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO,\n"
           "       S.DESCRICAO DESCRICAO_SITUACAO, R.RAZAO_SOCIAL\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.COMPANHIA_TRANSPORTE CT, NOVRA_VEN.PORTO PO,"
           " NOVRA_VEN.PORTO PD, NOVRA_MAT.FORNECEDOR F, NOVRA_FIS.EMPRESA E,"
           " NOVRA_VEN.SITUACAO_INVOICE S, NOVRA_FIN.REPRESENTANTE R\n"
           " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda AND (:id_invoice IS NULL OR I.ID_INVOICE = "
           ":id_invoice)\n"
           "   AND CT.ID_COMPANHIA_TRANSPORTE(+) = I.ID_COMPANHIA_TRANSPORTE"
           " AND PO.SEQUENCIAL_PORTO(+) = I.PORTO_ORIGEM AND PD.SEQUENCIAL_PORTO(+) = I.PORTO_DESTINO\n"
           "   AND F.CODIGO_FORNECEDOR(+) = I.CODIGO_DESPACHANTE"
           " AND E.CODIGO_EMPRESA(+) = I.CODIGO_EMPRESA_FATURAMENTO\n"
           "   AND S.ID_SITUACAO_INVOICE(+) = I.ID_SITUACAO_INVOICE"
           " AND R.CODIGO_REPRESENTANTE(+) = I.CODIGO_AGENTE\n"
           " ORDER BY I.ID_INVOICE";
}

} // namespace invoicetest
