// The invoice window's statements.
#include "export/invoices/ConsultasInvoiceJanela.h"

namespace exportorders {

// Supplies the SQL text behind the invoice window; each function builds and returns a string and
// keeps no state. The window's montaConsultasJanela loads five of the SELECTs and the dispatch
// writes into its datasets, and AtualizaSituacaoInvoice runs the stored-situation read. The
// searches are whole SELECTs whose quoted aliases serve as column titles, while the Condicao
// functions return bare predicates without WHERE. A search and its condition apply the same rule,
// so a change to one belongs in the other too.
std::string SelectOrdemVendaInvoice() {
    return "SELECT /*PRG #7309*/ E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA, O.CODIGO_EMPRESA,\n"
           "       O.ID_ORDEM_VENDA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO, "
           "O.NUMERO_REFERENCIA_CLIENTE,\n"
           "       O.SHIPPING_MARKS\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA O, NOVRA_FIS.EMPRESA E\n"
           " WHERE E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
           "   AND O.ID_ORDEM_VENDA = :id_ordem_venda";
}

// Invoice 1000, advance 200, commission 5 and applications 300 give net 800, commission 40, total
// 760 and balance 460. Each NVL wraps a whole expression, so one null operand zeroes the entire
// result: with a null percentage the total is 0, not the net value. Callers must pass 0 for
// amounts that merely do not exist.
std::string SelectTotalInvoice() {
    return "SELECT NVL(:VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,\n"
           "       NVL(:VALOR_INVOICE - :VALOR_ADIANTAMENTO, 0) VALOR_LIQUIDO,\n"
           "       NVL((:VALOR_INVOICE - :VALOR_ADIANTAMENTO) * :PERCENTUAL_COMISSAO / 100, 0) "
           "VALOR_COMISSAO,\n"
           "       NVL((:VALOR_INVOICE - :VALOR_ADIANTAMENTO)\n"
           "           - (:VALOR_INVOICE - :VALOR_ADIANTAMENTO) * :PERCENTUAL_COMISSAO / 100, 0) "
           "VALOR_TOTAL,\n"
           "       NVL((:VALOR_INVOICE - :VALOR_ADIANTAMENTO)\n"
           "           - (:VALOR_INVOICE - :VALOR_ADIANTAMENTO) * :PERCENTUAL_COMISSAO / 100\n"
           "           - :VALOR_APLICACAO, 0) VALOR_SALDO\n"
           "  FROM DUAL";
}

// Only the first SELECT names the columns; the window's combo looks them up as "Código" and
// "Descrição", so these aliases must stay as they are.
std::string SelectTipoExportacaoInvoice() {
    return "SELECT 0 \"Código\", 'Declaração de Exportação' \"Descrição\" FROM DUAL\n"
           "UNION ALL SELECT 1, 'Declaração Simplificada de Exportação' FROM DUAL\n"
           "UNION ALL SELECT 2, 'Declaração Única de Exportação' FROM DUAL";
}

// With SELECT * the dataset takes on whatever columns the table has, while the insert and update
// name theirs explicitly.
std::string SelectInvoiceEnvioBanco() {
    return "SELECT /*PROG# 7309*/ *\n"
           "  FROM NOVRA_VEN.INVOICE_ENVIO_BANCO\n"
           " WHERE Id_Invoice = :Id_Invoice";
}

std::string InsertInvoiceEnvioBanco() {
    return "INSERT INTO NOVRA_VEN.INVOICE_ENVIO_BANCO\n"
           "  (ID_INVOICE_ENVIO_BANCO, ID_INVOICE, NUMERO_COURRIER, DETALHES)\n"
           "VALUES (:ID_INVOICE_ENVIO_BANCO, :ID_INVOICE, :NUMERO_COURRIER, :DETALHES)";
}

// ID_INVOICE is not in the SET list, so an update cannot move a dispatch to another invoice.
std::string ModifyInvoiceEnvioBanco() {
    return "UPDATE NOVRA_VEN.INVOICE_ENVIO_BANCO\n"
           "   SET NUMERO_COURRIER = :NUMERO_COURRIER, DETALHES = :DETALHES\n"
           " WHERE ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO";
}

std::string DeleteInvoiceEnvioBanco() {
    return "DELETE FROM NOVRA_VEN.INVOICE_ENVIO_BANCO\n"
           " WHERE ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO";
}

// Two routes lead to an order: through the container's product rows to the order item, or through
// the order linked to the container itself. UNION, not UNION ALL, drops identical rows, so an item
// reached both ways with the same company appears once.
std::string SelectPedidosGeradosInvoice() {
    // The columns of both branches, from the order P, its item IP, the container C and the product.
    const std::string colunas =
        "C.ID_CONTAINER, C.NUMERO_CONTAINER, NS.NOTA_SAIDA, P.DATA_EMISSAO, P.SEQUENCIAL_ROMANEIO,\n"
        "       {EMPRESA} CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.CODIGO_REPRESENTANTE,\n"
        "       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, P.CODIGO_CLIENTE, CL.RAZAO_SOCIAL "
        "RAZAO_SOCIAL_CLIENTE,\n"
        "       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,\n"
        "       PR.DESCRICAO DESCRICAO_PRODUTO, IP.QUANTIDADE, IP.QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO,\n"
        "       IP.TIPO_UNIDADE_MEDIDA\n";
    // These lookups are outer joins, so an item still appears when its order has no outgoing
    // invoice, representative or customer, or when its product is not found.
    const std::string juncoes = "   AND NS.SEQUENCIAL_PEDIDO(+) = P.SEQUENCIAL_PEDIDO\n"
                                "   AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE\n"
                                "   AND CL.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE\n"
                                "   AND PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO\n";
    const std::string tabelas =
        "NOVRA_VEN.PEDIDO P, NOVRA_VEN.ITEM_PEDIDO IP, NOVRA_MAT.NOTA_SAIDA NS,\n"
        "       NOVRA_FIN.REPRESENTANTE R, NOVRA_FIN.CLIENTE CL, NOVRA_VEN.PRODUTO PR";
    // The two branches differ in one column only: the company comes from the container's product
    // row in the first and from the order in the second. The 9 is the length of "{EMPRESA}" and
    // must follow any change to that marker.
    auto com = [&](const char* empresa) {
        std::string texto = colunas;
        texto.replace(texto.find("{EMPRESA}"), 9, empresa);
        return texto;
    };
    // The outer SELECT over V allows the combined rows to be sorted by column name.
    return "SELECT /*PRG #7309*/ V.* FROM (\n"
           "SELECT " +
           com("CP.CODIGO_EMPRESA") + "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.CONTAINER_PRODUTO CP, " +
           tabelas +
           "\n WHERE C.ID_INVOICE = :id_invoice\n"
           "   AND CP.ID_CONTAINER = C.ID_CONTAINER\n"
           "   AND IP.SEQUENCIAL_ITEM_PEDIDO = CP.SEQUENCIAL_ITEM_PEDIDO\n"
           "   AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n" +
           juncoes +
           "UNION\n"
           "SELECT " +
           com("P.CODIGO_EMPRESA") + "  FROM NOVRA_VEN.CONTAINER C, " + tabelas +
           "\n WHERE C.ID_INVOICE = :id_invoice\n"
           "   AND P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
           "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n" +
           juncoes +
           ") V\n"
           " ORDER BY V.DATA_EMISSAO";
}

// The inner join yields no row for a null situation, and AtualizaSituacaoInvoice relies on that to
// leave its row untouched.
std::string SelectSituacaoInvoiceGravada() {
    return "SELECT /*PRG #7309*/ I.ID_SITUACAO_INVOICE, S.DESCRICAO\n"
           "  FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.SITUACAO_INVOICE S\n"
           " WHERE S.ID_SITUACAO_INVOICE = I.ID_SITUACAO_INVOICE\n"
           "   AND I.ID_INVOICE = :ID_INVOICE";
}

std::string SelectAgentePadraoEmpresa() {
    return "SELECT CODIGO_AGENTE_PADRAO\n"
           "  FROM NOVRA_VEN.PARAMETRO_EXPORTACAO\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// A null :MODO_TRANSPORTE matches nothing, so without a transport mode the search is empty.
std::string SelectPesquisaCompanhiaTransporteModo() {
    return "SELECT Id_Companhia_Transporte \"Código\", descricao \"Companhia de Transporte\"\n"
           "  FROM NOVRA_VEN.COMPANHIA_TRANSPORTE\n"
           " WHERE tipo = :MODO_TRANSPORTE";
}

std::string SelectPesquisaPortoModo() {
    return "SELECT sequencial_porto \"Código\", descricao \"Porto\"\n"
           "  FROM NOVRA_VEN.PORTO\n"
           " WHERE modo_transporte = :MODO_TRANSPORTE";
}

std::string SelectPesquisaEmpresaFaturamento() {
    return "SELECT codigo_empresa \"Código\", razao_social \"Razão Social\"\n"
           "  FROM NOVRA_FIS.EMPRESA\n"
           " WHERE NOVRA.PERMISSAO_EMPRESA(codigo_empresa) = 1\n"
           " ORDER BY razao_social";
}

// The parameter has the name that the window's parametroModo supplies, and the port condition
// shares it.
std::string CondicaoCompanhiaTransporteModo() {
    return "TIPO = :MODO_TRANSPORTE";
}

std::string CondicaoPortoModo() {
    return "MODO_TRANSPORTE = :MODO_TRANSPORTE";
}

std::string CondicaoEmpresaPermitida() {
    return "NOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1";
}

} // namespace exportorders
