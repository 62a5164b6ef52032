// The statements of the copy-items window.
#include "export/production/ConsultasCopiaItens.h"

namespace exportorders {

// Supplies the SQL for choosing a source order and copying its items. The three queries repeat the
// bind pair :codigo_empresa and :id_ordem_venda_atual, so an order typed by hand passes the same
// limits as one picked from the search; only the final block changes data.
std::string SelectPesquisaOrdemCopia() {
    // Quoted aliases keep their case and accents, so the result's columns carry exactly these
    // names.
    return "SELECT o.id_ordem_venda \"Código\", o.descricao \"Descrição\"\n"
           "  FROM novra_ven.ordem_venda o\n"
           " WHERE o.codigo_empresa = :codigo_empresa\n"
           "   AND o.id_ordem_venda <> :id_ordem_venda_atual\n"
           " ORDER BY o.id_ordem_venda DESC";
}

std::string SelectDescricaoOrdemCopia() {
    // An order outside the limits gives no row, not an error.
    return "SELECT o.descricao\n"
           "  FROM novra_ven.ordem_venda o\n"
           " WHERE o.id_ordem_venda = :id_ordem_venda\n"
           "   AND o.codigo_empresa = :codigo_empresa\n"
           "   AND o.id_ordem_venda <> :id_ordem_venda_atual";
}

std::string SelectItensOrdemCopia() {
    // The items are joined to their order just to test its company. SELECIONADO is a constant, so
    // each row starts unticked.
    return "SELECT p.codigo_produto, p.descricao, i.id_ordem_venda, i.id_ordem_venda_item, 0 SELECIONADO\n"
           "  FROM novra_ven.ordem_venda_item i, novra_ven.produto p, novra_ven.ordem_venda o\n"
           " WHERE p.sequencial_produto = i.sequencial_produto\n"
           "   AND o.id_ordem_venda = i.id_ordem_venda\n"
           "   AND o.codigo_empresa = :codigo_empresa\n"
           "   AND o.id_ordem_venda <> :id_ordem_venda_atual\n"
           "   AND i.id_ordem_venda = :id_ordem_venda\n"
           " ORDER BY i.id_ordem_venda_item";
}

std::string BlocoCopiaItensOrdem() {
    // Only the target order is a parameter; the chosen items reach the package by another route.
    return "begin\n"
           "novra_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino);\n"
           "end;";
}

} // namespace exportorders
