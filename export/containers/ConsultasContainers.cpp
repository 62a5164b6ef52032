// Statements of the order window's container rows.
#include "export/containers/ConsultasContainers.h"

namespace exportorders {

// Builds the statements for the order window's containers and their items, plus the look-ups and
// searches used while editing them. The two main reads take :id_ordem_venda and return stored
// columns together with derived ones. The inserts and updates are generated: a comma-separated
// column list is turned into parameters of the same names, so list and parameters cannot drift
// apart and the caller binds by column name. Updates and deletes find their row by an :OLD_ id.
// Nothing is executed here.
std::string SelectContainerOrdem() {
    // Only INVOICE is joined plainly, since it ties the container to the order; the other joins
    // are outer, so a container without warehouse, carrier or shipping order still shows. They
    // form a chain, PEDIDO to ROMANEIO to carrier TR and driver F, and a missing (+) on one link
    // would drop those containers. Look-ups that can find several rows are subqueries reduced by
    // COUNT, MIN or WM_CONCAT, so they do not multiply containers. INICIOU_EXPEDICAO is a count,
    // not a flag: three lots give 3. A null SITUACAO reads as 'Aberto'.
    return "SELECT /*PROG# 7313*/ C.ID_CONTAINER, C.ID_INVOICE, C.NUMERO_CONTAINER, C.DATA_CARREGAMENTO,"
           " C.LACRE, C.LACRE_SIF,\n"
           "       C.NUMERO_SD, C.NUMERO_RE, C.DATA_TAXA_CAMBIO, C.VALOR_TAXA_CAMBIO, C.VALOR_PREVISTO,"
           " C.DATA_PREVISTA,\n"
           "       C.VALOR_ADIANTAMENTO, C.DATA_ADIANTAMENTO, C.SEQUENCIAL_TITULO_ADIANTAMENTO,"
           " C.SEQUENCIAL_PEDIDO,\n"
           "       C.DATA_LIBERACAO_EXPEDICAO, C.USUARIO_LIBERACAO_EXPEDICAO, C.OBSERVACAO_EXPEDICAO,"
           " C.VALOR_FRETE,\n"
           "       C.TIPO_ESTUFAGEM, C.ID_ARMAZEM_EXPORTACAO, C.SEQUENCIAL_NOTA_REMESSA,"
           " C.SEQUENCIAL_TRANSPORTADORA,\n"
           "       C.PLACA_VEICULO, C.CERTIFICADO_SANITARIO1, C.CERTIFICADO_SANITARIO2,"
           " C.CERTIFICADO_SANITARIO3,\n"
           "       C.CERTIFICADO_SANITARIO4, C.NUMERO_RIEX, C.SD_RE_DIFERENTE_INVOICE, C.DATA_SAIDA_ARMAZEM,"
           " C.CAMBIO,\n"
           "       C.FRETE_COMPANHIA, C.TITULO_PAGAR_FRETE, C.SITUACAO, C.MARCA, C.DATA_ABATE, "
           "C.DATA_PRODUCAO,\n"
           "       C.DATA_VALIDADE, C.VALOR_SEGURO, C.FATURAMENTO_ANTECIPADO, C.EXPORTACAO_INDIRETA,\n"
           "       C.CODIGO_FORNECEDOR_IND, C.DATA_PRODUCAO_FINAL, C.DATA_VALIDADE_FINAL, "
           "C.DATA_ABATE_FINAL,\n"
           "       NVL(C.DESTACA_FRETE_SEGURO_NOTA, 0) DESTACA_FRETE_SEGURO_NOTA,\n"
           "       (SELECT TA.DATA_BAIXA FROM NOVRA_FIN.TITULO_PAGAR TA\n"
           "         WHERE TA.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_ADIANTAMENTO) DATA_FECHAMENTO,\n"
           "       NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(C.SEQUENCIAL_TITULO_ADIANTAMENTO) "
           "VALOR_FECHAMENTO,\n"
           "       (SELECT COUNT(1) FROM NOVRA_VEN.ITEM_PEDIDO IP, NOVRA_VEN.ITEM_PEDIDO_LOTE L\n"
           "         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
           "           AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) INICIOU_EXPEDICAO,\n"
           "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,\n"
           "              (SELECT SUBSTR(WM_CONCAT(DISTINCT NS.NOTA_SAIDA), 1, 100) FROM "
           "NOVRA_MAT.NOTA_SAIDA NS\n"
           "                WHERE NS.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)) NUMERO_NOTA,\n"
           "       A.NOME DESCRICAO_ARMAZEM, NR.NOTA_SAIDA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
           "       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'T', 'Armazem', 'Ambos') DESC_TIPO_ESTUFAGEM,\n"
           "       R.PLACA_VEICULO PLACA_VEICULO_CONTAINER, TR.RAZAO_SOCIAL RAZAO_TRANSPORTADORA_CONTAINER,\n"
           "       F.NOME MOTORISTA, R.PLACA_CARRETA, I.MODO_TRANSPORTE, TF.NUMERO_TITULO, "
           "TF.DATA_VENCIMENTO,\n"
           "       DECODE(C.SITUACAO, 'F', 'Faturado', 'C', 'Cancelado', 'D', 'Devolvido', 'Aberto')"
           " DESCRICAO_SITUACAO,\n"
           "       FO.RAZAO_SOCIAL RAZAO_FORNECEDOR_IND,\n"
           "       (SELECT MIN(BR.SEQUENCIAL_PEDIDO)\n"
           "          FROM NOVRA_VEN.BOLETIM_OCORRENCIA_DEV BO, NOVRA_VEN.BOLETIM_PEDIDO_REFATURADO BR\n"
           "         WHERE BR.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV\n"
           "           AND BO.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) PEDIDO_REFATURAMENTO,\n"
           "       (SELECT MIN(NF.NOTA_SAIDA) FROM NOVRA_MAT.NOTA_SAIDA NF\n"
           "         WHERE NVL(NF.SITUACAO, ' ') <> 'C'\n"
           "           AND NF.SEQUENCIAL_PEDIDO =\n"
           "               (SELECT MIN(BR.SEQUENCIAL_PEDIDO)\n"
           "                  FROM NOVRA_VEN.BOLETIM_OCORRENCIA_DEV BO, NOVRA_VEN.BOLETIM_PEDIDO_REFATURADO "
           "BR\n"
           "                 WHERE BR.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV\n"
           "                   AND BO.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)) NOTA_REFATURAMENTO\n"
           "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I, NOVRA_VEN.ARMAZEM_EXPORTACAO A,"
           " NOVRA_MAT.NOTA_SAIDA NR,\n"
           "       NOVRA_VEN.TRANSPORTADORA T, NOVRA_VEN.PEDIDO P, NOVRA_VEN.ROMANEIO R,"
           " NOVRA_VEN.TRANSPORTADORA TR,\n"
           "       NOVRA_RH.FUNCIONARIO F, NOVRA_FIN.TITULO_PAGAR TF, NOVRA_MAT.FORNECEDOR FO\n"
           " WHERE I.ID_INVOICE = C.ID_INVOICE\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\n"
           "   AND A.ID_ARMAZEM_EXPORTACAO(+) = C.ID_ARMAZEM_EXPORTACAO\n"
           "   AND NR.SEQUENCIAL_NOTA_SAIDA(+) = C.SEQUENCIAL_NOTA_REMESSA\n"
           "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = C.SEQUENCIAL_TRANSPORTADORA\n"
           "   AND P.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO\n"
           "   AND R.SEQUENCIAL_ROMANEIO(+) = P.SEQUENCIAL_ROMANEIO\n"
           "   AND TR.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA\n"
           "   AND F.ID_FUNCIONARIO(+) = R.CODIGO_MOTORISTA\n"
           "   AND TF.SEQUENCIAL_TITULO_PAGAR(+) = C.TITULO_PAGAR_FRETE\n"
           "   AND FO.CODIGO_FORNECEDOR(+) = C.CODIGO_FORNECEDOR_IND\n"
           " ORDER BY C.ID_INVOICE, C.ID_CONTAINER";
}

namespace {

// The container columns both write statements carry, in their order; `insere`: with ID_CONTAINER and
// the production dates, which only the insert writes.
std::string colunasContainerOrdem(bool insere) {
    // The id brings its own trailing separator so that the common list can start without one in
    // both cases.
    std::string lista = insere ? "ID_CONTAINER, " : "";
    // A column added here reaches both the insert and the update, and the caller must then bind a
    // parameter of that name for each.
    lista += "ID_INVOICE, NUMERO_CONTAINER, DATA_CARREGAMENTO, LACRE, LACRE_SIF, NUMERO_SD, NUMERO_RE,"
             " DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, VALOR_PREVISTO, DATA_PREVISTA, VALOR_ADIANTAMENTO,"
             " DATA_ADIANTAMENTO, OBSERVACAO_EXPEDICAO, TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO,"
             " SEQUENCIAL_NOTA_REMESSA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, CERTIFICADO_SANITARIO1,"
             " CERTIFICADO_SANITARIO2, CERTIFICADO_SANITARIO3, CERTIFICADO_SANITARIO4, NUMERO_RIEX,"
             " SD_RE_DIFERENTE_INVOICE, VALOR_FRETE, DATA_SAIDA_ARMAZEM, CAMBIO, FRETE_COMPANHIA, MARCA";
    // The update leaves these dates out, so editing a container through it keeps the stored
    // values. The common list ends without a comma, hence the leading one here.
    if (insere) lista += ", DATA_ABATE, DATA_PRODUCAO, DATA_VALIDADE";
    lista += ", VALOR_SEGURO, DESTACA_FRETE_SEGURO_NOTA, FATURAMENTO_ANTECIPADO, EXPORTACAO_INDIRETA,"
             " CODIGO_FORNECEDOR_IND";
    if (insere) lista += ", DATA_ABATE_FINAL, DATA_PRODUCAO_FINAL, DATA_VALIDADE_FINAL";
    return lista;
}

// "A, B" -> ":A, :B" (insere) or "A = :A, B = :B".
std::string parametrosContainerOrdem(const std::string& colunas, bool insere) {
    // With "A, B" the first pass finds the comma at 1, takes "A" and moves to 2; the second finds
    // none, takes " B", trims it to "B" and moves to 5, past the size of 4. The result is ":A, :B"
    // or "A = :A, B = :B".
    std::string saida;
    std::size_t inicio = 0;
    while (inicio < colunas.size()) {
        std::size_t fim = colunas.find(',', inicio);
        // The last name has no comma after it. Without this line `fim` would stay npos, `fim + 1`
        // would wrap to 0 and the loop would start over without end.
        if (fim == std::string::npos) fim = colunas.size();
        std::string nome = colunas.substr(inicio, fim - inicio);
        // Removes the blank left after each comma. Only leading blanks go, and an entry of blanks
        // alone would become an empty name and leave a bare ":" in the SQL, so the lists must hold
        // no empty entries.
        nome.erase(0, nome.find_first_not_of(' '));
        if (!saida.empty()) saida += ", ";
        saida += insere ? ":" + nome : nome + " = :" + nome;
        inicio = fim + 1;
    }
    return saida;
}

} // namespace

// One string feeds both the column list and the VALUES list, which keeps the nth parameter on the
// nth column.
std::string InsertContainerOrdem() {
    const std::string colunas = colunasContainerOrdem(true);
    return "INSERT /*PROG# 7313*/ INTO NOVRA_VEN.CONTAINER (" + colunas + ")\nVALUES (" +
           parametrosContainerOrdem(colunas, true) + ")";
}

// ID_CONTAINER is not in the SET list, so the key stays fixed and :OLD_ID_CONTAINER is used only
// to find the row.
std::string ModifyContainerOrdem() {
    return "UPDATE /*PROG# 7313*/ NOVRA_VEN.CONTAINER SET " +
           parametrosContainerOrdem(colunasContainerOrdem(false), false) +
           "\n WHERE ID_CONTAINER = :OLD_ID_CONTAINER";
}

std::string DeleteContainerOrdem() {
    return "DELETE /*PROG# 7313*/ FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = :OLD_ID_CONTAINER";
}

// Three query levels are nested because Oracle cannot use a column alias within the select list
// that defines it. The innermost, Z, yields the item with its net stuffed amounts, the middle one
// picks QTDE_TOTAL from them, and the outer one multiplies it by the prices. Since the levels pass
// on Z.* and Y.*, a column added to the innermost select also reaches the caller.
std::string SelectContainerProdutoOrdem() {
    // The stuffed amounts of the billing company's row are net of the transfers: what the container's
    // other companies stuffed of the same product.
    auto liquido = [](const char* coluna) {
        // Say the billing company stuffed 1000 and two others 300 and 200 of the product: its row
        // shows 500, theirs 300 and 200. NVL is needed because SUM over no rows is null and would
        // wipe out the billing amount when there are no transfers. A billing amount that is itself
        // null stays null, which the QTDE_TOTAL fallback relies on.
        const std::string c = coluna;
        // The result keeps the name of the column it replaces, since the middle level reads
        // PESO_EXPEDIDO and QUANTIDADE_EXPEDIDO by those names.
        return "       DECODE(CP.CODIGO_EMPRESA, P.CODIGO_EMPRESA, CP." + c + " - NVL((SELECT SUM(X." + c +
               ") FROM NOVRA_VEN.CONTAINER_PRODUTO X\n"
               "                 WHERE X.ID_CONTAINER = CP.ID_CONTAINER AND X.SEQUENCIAL_PRODUTO ="
               " CP.SEQUENCIAL_PRODUTO\n"
               "                   AND X.CODIGO_EMPRESA <> P.CODIGO_EMPRESA), 0), CP." +
               c + ") " + c;
    };
    // QTDE_TOTAL is the net weight for unit 'P' and the net count otherwise, falling back to the
    // planned QUANTIDADE only when that is null; a net of 0 stays 0. For 1000 at VALOR 2.50 with a
    // transfer discount of 0.10, VALOR_TOTAL is 2500.00 and VALOR_TOTAL_TRANSFERENCIA 2400.00.
    // PEDIDO is joined plainly, so items of a container without a shipping order are not returned.
    // CRITERIOS matches by container, company and product, not by item id, so two items alike in
    // these show the same answer.
    return "SELECT /*PROG# 7313*/ Y.*,\n"
           "       ROUND(Y.QTDE_TOTAL * Y.VALOR, 2) VALOR_TOTAL,\n"
           "       ROUND(Y.QTDE_TOTAL * Y.VALOR_UNITARIO_FOB, 2) VALOR_TOTAL_FOB,\n"
           "       ROUND(Y.QTDE_TOTAL * (Y.VALOR - NVL(Y.VALOR_DESCONTO_TRANSFERENCIA, 0)), 2)"
           " VALOR_TOTAL_TRANSFERENCIA,\n"
           "       ROUND(Y.QTDE_TOTAL * (Y.VALOR_UNITARIO_FOB - NVL(Y.VALOR_DESCONTO_TRANSFERENCIA, 0)), 2)"
           " VALOR_TOTAL_FOB_TRANSFERENCIA\n"
           "  FROM (SELECT Z.*,\n"
           "               NVL(DECODE(Z.TIPO_UNIDADE, 'P', Z.PESO_EXPEDIDO, Z.QUANTIDADE_EXPEDIDO), "
           "Z.QUANTIDADE)"
           " QTDE_TOTAL\n"
           "          FROM (SELECT DECODE(CP.CODIGO_EMPRESA, P.CODIGO_EMPRESA, 'FATURAMENTO', "
           "'TRANSFERENCIA')"
           " TIPO_EXPEDICAO,\n"
           "       CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA, CP.SEQUENCIA_EMBARQUE,\n"
           "       CP.SEQUENCIAL_PRODUTO, CP.TIPO_UNIDADE, CP.QUANTIDADE, CP.VALOR, "
           "CP.SEQUENCIAL_ITEM_PEDIDO,\n"
           "       CP.VALOR_UNITARIO_FOB, CP.VALOR_FRETE, CP.PERMITE_CARREGAR_PRODUCAO_DIA,"
           " CP.DESATIVAR_CONTRATO,\n"
           "       CP.DESATIVAR_TOLERANCIA_EXPEDICAO, CP.VALOR_DESCONTO_TRANSFERENCIA, I.ID_ORDEM_VENDA,\n"
           "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n" +
           liquido("QUANTIDADE_EXPEDIDO") + ",\n" + liquido("PESO_EXPEDIDO") + ",\n" +
           liquido("PESO_BRUTO_EXPEDIDO") +
           ",\n"
           "       DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\n"
           "       DECODE((SELECT COUNT(1) FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER CE\n"
           "                WHERE CE.ID_CONTAINER = CP.ID_CONTAINER AND CE.CODIGO_EMPRESA = "
           "CP.CODIGO_EMPRESA\n"
           "                  AND CE.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO), 0, 'Não', 'Sim') "
           "CRITERIOS\n"
           "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I,"
           " NOVRA_VEN.PEDIDO P,\n"
           "       NOVRA_VEN.PRODUTO PR\n"
           " WHERE C.ID_CONTAINER = CP.ID_CONTAINER AND I.ID_INVOICE = C.ID_INVOICE\n"
           "   AND P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
           "   AND PR.SEQUENCIAL_PRODUTO(+) = CP.SEQUENCIAL_PRODUTO\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda) Z) Y\n"
           " ORDER BY Y.ID_CONTAINER, Y.SEQUENCIA_EMBARQUE, Y.CODIGO_EMPRESA";
}

namespace {

// Shared by the item's insert and update. The item id is left out because only the insert writes
// it, and SEQUENCIA_EMBARQUE must remain in the list because the update searches for its
// assignment.
const char* const kColunasContainerProduto =
    "ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE,"
    " QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO,"
    " DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA,"
    " PESO_BRUTO_EXPEDIDO";

} // namespace

// SEQUENCIA_EMBARQUE goes in as bound: the default of 1 for null exists only in the update, so a
// caller that wants it here must supply it.
std::string InsertContainerProdutoOrdem() {
    const std::string colunas = std::string("ID_CONTAINER_PRODUTO, ") + kColunasContainerProduto;
    return "INSERT /*PROG# 7313*/ INTO NOVRA_VEN.CONTAINER_PRODUTO (" + colunas + ")\nVALUES (" +
           parametrosContainerOrdem(colunas, true) + ")";
}

// The item is found by its own id: a container may hold the same product of the same company twice.
std::string ModifyContainerProdutoOrdem() {
    // The generated text is patched afterwards because the generator can only write plain "A = :A"
    // pairs.
    std::string sets = parametrosContainerOrdem(kColunasContainerProduto, false);
    const std::string sequencia = "SEQUENCIA_EMBARQUE = :SEQUENCIA_EMBARQUE";
    // The search text must match the generator's output to the blank. If it were not found,
    // `replace` would get npos as its position and throw std::out_of_range.
    sets.replace(sets.find(sequencia), sequencia.size(), "SEQUENCIA_EMBARQUE = nvl(:SEQUENCIA_EMBARQUE,1)");
    return "UPDATE /*PROG# 7313*/ NOVRA_VEN.CONTAINER_PRODUTO SET " + sets +
           "\n WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";
}

std::string DeleteContainerProdutoOrdem() {
    return "DELETE /*PROG# 7313*/ FROM NOVRA_VEN.CONTAINER_PRODUTO"
           " WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";
}

// Returns one row in every case, with QUANTIDADE 0 for a container that has no items.
std::string SelectVerificaProdutoContainer() {
    return "SELECT /*PROG# 7313*/ COUNT(1) QUANTIDADE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = "
           ":ID_CONTAINER";
}

// A parameter of 0 switches its filter off; null does not, since null = 0 is not true, and gives
// no rows. Each name appears twice in the text, so it must be bound by name, or twice if by
// position. Items priced 10, 10 and 12 return two rows: 10 with QTDE 2 and 12 with QTDE 1.
std::string SelectLocalizaItemContainer() {
    return "SELECT /*PROG# 7313*/ OI.VALOR_UNITARIO VALOR, COUNT(1) QTDE FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI\n"
           " WHERE (:id_ordem_venda = 0 OR OI.ID_ORDEM_VENDA = :id_ordem_venda)\n"
           "   AND (:sequencial_produto = 0 OR OI.SEQUENCIAL_PRODUTO = :sequencial_produto)\n"
           " GROUP BY OI.VALOR_UNITARIO ORDER BY OI.VALOR_UNITARIO";
}

// Follows the same 0 convention, but groups by all three values: two items with equal FOB price
// and different freight stay separate rows. Rows with the same FOB price have no fixed order
// between them.
std::string SelectLocalizaProdutoContainer() {
    return "SELECT /*PROG# 7313*/ OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE, OI.VALOR_UNITARIO, COUNT(1) QTDE\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI\n"
           " WHERE (:id_ordem_venda = 0 OR OI.ID_ORDEM_VENDA = :id_ordem_venda)\n"
           "   AND (:sequencial_produto = 0 OR OI.SEQUENCIAL_PRODUTO = :sequencial_produto)\n"
           " GROUP BY OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE, OI.VALOR_UNITARIO\n"
           " ORDER BY OI.VALOR_UNITARIO_FOB";
}

// Takes the product's code, not its SEQUENCIAL_PRODUTO. An order with several items of the product
// returns one row for each, lowest item id first.
std::string SelectDadosProdutoContainer() {
    return "select /*PRG# 7313*/ oi.tipo_unidade, oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete\n"
           "  from novra_ven.ordem_venda_item oi, novra_ven.produto p\n"
           " where p.sequencial_produto = oi.sequencial_produto\n"
           "   and oi.id_ordem_venda = :id_ordem_venda\n"
           "   and p.codigo_produto = :codigo_produto\n"
           " order by oi.id_ordem_venda_item";
}

// The invoice is accepted only when its order belongs to a storage shipment of :id_ordem_venda;
// otherwise the result is empty. Prices come from the order items matched by product, so a row
// pairs an invoice line with an order item. Both RI conditions carry (+), so a product missing
// from the shipment's items still appears, with QUANTIDADE_REMESSA null.
std::string SelectProdutosNFRemessa() {
    return "SELECT /*PRG# 7313*/ RA.CODIGO_EMPRESA_ARMAZENAGEM, I.SEQUENCIAL_NOTA_SAIDA, "
           "I.SEQUENCIAL_PRODUTO,\n"
           "       I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
           "       OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE, OI.VALOR_UNITARIO, RI.QUANTIDADE "
           "QUANTIDADE_REMESSA\n"
           "  FROM NOVRA_VEN.REMESSA_ARMAZENAGEM RA, NOVRA_MAT.NOTA_SAIDA N, NOVRA_VEN.ITEM_SAIDA_PRODUTO "
           "I,\n"
           "       NOVRA_VEN.ORDEM_VENDA_ITEM OI, NOVRA_VEN.REMESSA_ARMAZENAGEM_ITEM RI, NOVRA_VEN.PRODUTO "
           "PR\n"
           " WHERE RA.ID_ORDEM_VENDA = :id_ordem_venda\n"
           "   AND N.SEQUENCIAL_PEDIDO = RA.SEQUENCIAL_PEDIDO\n"
           "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
           "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
           "   AND OI.ID_ORDEM_VENDA = RA.ID_ORDEM_VENDA\n"
           "   AND OI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "   AND RI.ID_REMESSA_ARMAZENAGEM(+) = RA.ID_REMESSA_ARMAZENAGEM\n"
           "   AND RI.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO\n"
           "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           " ORDER BY PR.CODIGO_PRODUTO";
}

// The arguments are passed by position, so their order must follow the procedure's signature. The
// block contains no COMMIT of its own.
std::string BlocoRateioFreteMaritimo() {
    return "BEGIN\n"
           "  novra_ven.pkg_container.rateio_valor_frete_maritimo(:codigo_empresa,:id_container,"
           ":id_container_produto); \n"
           "END;";
}

std::string SelectPesquisaArmazemContainer() {
    return "SELECT /*PRG# 7313*/ t.id_armazem_exportacao \"Código\", t.Nome \"Armazem Exportação\"\n"
           "  FROM novra_ven.armazem_exportacao t";
}

// The first column is the invoice number shown to the user; the key, SEQUENCIAL_NOTA_SAIDA, is
// column 6. Both order and warehouse must be bound, as a null in either returns nothing.
std::string SelectPesquisaNotaRemessaContainer() {
    return "SELECT /*PRG# 7313*/ n.nota_saida \"Nota Saída\", n.Data_Emissao \"Emissão\","
           " n.sequencial_pedido \"Pedido\",\n"
           "       n.codigo_cliente \"Cliente\", c.razao_social \"Razão Social\", n.sequencial_nota_saida"
           " \"Código\"\n"
           "  FROM novra_mat.nota_saida n, novra_fin.cliente c, novra_ven.remessa_armazenagem r\n"
           " WHERE c.codigo_cliente = n.codigo_cliente\n"
           "   AND r.sequencial_pedido = n.sequencial_pedido\n"
           "   AND r.id_ordem_venda = :ID_ORDEM_VENDA\n"
           "   AND r.Id_Armazem_Exportacao = :ID_ARMAZEM_EXPORTACAO";
}

// Has no V_ENTIDADE join, unlike SelectPesquisaTransportadoraContainerJanela, so carriers without
// an entity are listed too. Without ORDER BY the row order is not guaranteed.
std::string SelectPesquisaTransportadoraContainer() {
    return "SELECT /*PRG# 7313*/ t.sequencial_transportadora \"Transportadora\", t.razao_social \"Razão "
           "Social\"\n"
           "  FROM novra_ven.transportadora t";
}

std::string SelectPesquisaEmpresaContainer() {
    return "SELECT /*PRG# 7313*/ codigo_empresa \"Código\", razao_social \"Razão Social\" FROM "
           "novra_fis.Empresa";
}

// The EXISTS test keeps each product to one row however many items the order has of it. A null
// :ID_ORDEM_VENDA gives an empty list, not the whole catalogue.
std::string SelectPesquisaProdutoContainer() {
    return "SELECT /*PRG# 7313*/ P.codigo_produto \"Código\", P.descricao \"Descrição\"\n"
           "  FROM novra_ven.produto P\n"
           " WHERE EXISTS (SELECT 1 FROM novra_ven.ordem_venda_item OI\n"
           "                WHERE OI.sequencial_produto = P.sequencial_produto\n"
           "                  AND OI.id_ordem_venda = :ID_ORDEM_VENDA)";
}

} // namespace exportorders
