// The statements of a container's shipping and billing release, the currency lock and the target
// invoice of a container's move or copy.
#include "export/containers/ConsultasLiberacao.h"

namespace exportorders {

// DECODE treats two nulls as equal, which is how a container without an order gets a null NOTA.
// For such a container the lot count is 0, since the comparison with a null order matches no item.
std::string SelectLiberacaoContainer() {
    return "SELECT /*PROG #7313*/ C.TIPO_ESTUFAGEM, C.SEQUENCIAL_PEDIDO,\n"
           "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,"
           " SUBSTR(NOVRA_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NOTA,\n"
           "       (SELECT COUNT(*) FROM NOVRA_VEN.ITEM_PEDIDO_LOTE L, NOVRA_VEN.ITEM_PEDIDO IP\n"
           "         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
           "           AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) INICIOU_EXPEDICAO\n"
           "  FROM NOVRA_VEN.CONTAINER C\n"
           " WHERE C.ID_CONTAINER = :id_container";
}

// Shipping and billing share one package procedure, and only the last argument tells them apart.
// Swapping the literals of the two blocks would swap the releases.
std::string BlocoLiberarExpedicao() {
    return "BEGIN\n"
           "  novra_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, 1);\n"
           "END;";
}

std::string BlocoLiberarFaturamento() {
    return "BEGIN\n"
           "  novra_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, 0);\n"
           "END;";
}

// The procedure gets no shipping or billing flag and no invoice, only the container.
std::string BlocoDesfazerLiberacao() {
    return "BEGIN\n"
           "  novra_ven.pkg_container.desfazer_liberar_exped_fat(:id_container);\n"
           "END;";
}

// Both conditions must hold for the same container: one that is released but not in situation 'F'
// does not count, nor does the reverse. The count looks at the whole order, across its invoices,
// and is 0 when there is none.
std::string SelectContainerLiberadoFaturado() {
    return "SELECT /*PROG# 7313*/ COUNT(*) QUANTIDADE\n"
           "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O\n"
           " WHERE C.ID_INVOICE = I.ID_INVOICE AND O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\n"
           "   AND C.DATA_LIBERACAO_EXPEDICAO IS NOT NULL AND C.SITUACAO = 'F'";
}

// Can return several rows when a number repeats within the order.
// TInvoiceDestinoContainer::resolve accepts the result only when there is exactly one.
std::string SelectInvoiceDestinoNumero() {
    return "SELECT /*PROG# 7313*/ I.ID_INVOICE, I.NUMERO_INVOICE FROM NOVRA_VEN.INVOICE I\n"
           " WHERE I.NUMERO_INVOICE = :numero_invoice AND I.ID_ORDEM_VENDA = :id_ordem_venda";
}

// Testing the order along with the key makes a remembered key of another order come back empty.
std::string SelectInvoiceDestinoChave() {
    return "SELECT /*PROG# 7313*/ I.NUMERO_INVOICE FROM NOVRA_VEN.INVOICE I\n"
           " WHERE I.ID_INVOICE = :id_invoice AND I.ID_ORDEM_VENDA = :id_ordem_venda";
}

std::string SelectPesquisaInvoiceDestino() {
    return "SELECT /*PROG# 7313*/ I.NUMERO_INVOICE \"Invoice\", I.NUMERO_RESERVA \"Reserva\","
           " I.NOME_NAVIO \"Navio\",\n"
           "       I.NUMERO_BL \"No. BL\", I.ID_INVOICE \"Código\"\n"
           "  FROM NOVRA_VEN.INVOICE I\n"
           " WHERE I.ID_ORDEM_VENDA = :id_ordem_venda\n"
           " ORDER BY I.NUMERO_INVOICE";
}

// The copying itself happens in the database package; the block only passes the source container,
// the target invoice and the quantity.
std::string BlocoCopiarContainer() {
    return "BEGIN\n"
           "  NOVRA_VEN.PKG_CONTAINER.COPIAR(:id_container, :id_invoice_destino, :quantidade);\n"
           "END;";
}

} // namespace exportorders
