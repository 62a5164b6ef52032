// The dispatcher report's statements on "Data_Base", in the Oracle dialect, and their parameters.
#include "reports/dispatcher/ConsultasRDavroSif.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace dispatcher {
namespace {

using data::TFieldType;

// Turns a list of SQL lines and a list of parameter names with types into a query on "Data_Base"
// that is ready to be given values and run. The six functions below each compose one Oracle
// statement and hand it here; the constructor at the end calls each once and keeps the result. The
// parameters are typed but get no value, and nothing is opened, so the owner must set the values
// first. Each name listed in parametros must occur as :name in the lines.
std::unique_ptr<data::TQuery> consulta(const char* nome, std::initializer_list<std::string> linhas,
                                       std::initializer_list<std::pair<const char*, TFieldType>> parametros) {
    auto query = std::make_unique<data::TQuery>(nome);
    query->setDatabaseName("Data_Base");
    // As with other VCL-style string lists, the update bracket makes the lines count as one
    // change, so the text is not processed again after each added line.
    query->SQL().BeginUpdate();
    for (const auto& linha : linhas)
        query->SQL().Add(linha);
    query->SQL().EndUpdate();
    // Runs after EndUpdate because the parameters are looked up by name in the finished statement.
    // An empty list, as for Q_Empresa, leaves the query as it is.
    for (const auto& [parametro, tipo] : parametros) {
        data::TParam& param = query->ParamByName(parametro);
        param.setDataType(tipo);
        param.setParamType(data::ptInput);
    }
    return query;
}

// A party's block: name, address and district, city, country, phone (" - " fax when there is one),
// lines broken by CR; with an address of the order's own, the name and that address.
std::string blocoParte(const std::string& cliente, const std::string& entidade, const std::string& pais,
                       const std::string& endereco) {
    // DECODE treats two NULLs as equal, so the first branch is taken when the order has no address
    // of its own. Phone 123 with fax 456 gives "123 - 456", and without a fax just "123". Oracle
    // joins NULL as empty text, so a party that the outer joins did not find still yields the line
    // breaks and blanks rather than NULL. The first three arguments are table aliases or column
    // expressions pasted into the text, and the calling statement must define them.
    return "DECODE(" + endereco + ", NULL, " + cliente + ".RAZAO_SOCIAL || CHR(13) || " + cliente +
           ".ENDERECO || '  ' || " + cliente + ".BAIRRO || CHR(13) || " + cliente + ".CIDADE || CHR(13) || " +
           pais + ".DESCRICAO || CHR(13) || " + entidade + ".FONE || DECODE(" + entidade +
           ".FAX, NULL, NULL, ' - ' || " + entidade + ".FAX), " + cliente + ".RAZAO_SOCIAL || CHR(13) || " +
           endereco + ")";
}

// The quantity of a container product line: its shipped weight when sold by weight, else its shipped
// units; the planned quantity when nothing was shipped.
const std::string kQuantidadeLinha =
    "NVL(DECODE(CP.TIPO_UNIDADE, 'P', CP.PESO_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE)";

// The goods lines of the invoice: its containers' product lines, cancelled and returned containers
// left out.
const std::string kLinhasDaInvoice =
    "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C, NOVRA_VEN.PRODUTO P"
    " WHERE C.ID_CONTAINER = CP.ID_CONTAINER"
    "   AND P.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO"
    "   AND C.ID_INVOICE = I.ID_INVOICE"
    "   AND NVL(C.SITUACAO, ' ') NOT IN ('C', 'D')";

// A date column as text, followed by " - " and its final date when that is later.
std::string periodo(const std::string& coluna) {
    // A missing final date falls back to the start date, the comparison is then false and one date
    // is printed. A start on the 1st with a final date on the 5th prints both, and a missing start
    // gives NULL. The result ends with the column's own name as alias and a comma, so it can't be
    // the last item of a select list, and the statement must give the container table the alias C.
    return "CASE WHEN NVL(C." + coluna + "_FINAL, C." + coluna + ") > C." + coluna + " THEN TO_CHAR(C." +
           coluna + ", 'DD/MM/YYYY') || ' - ' || TO_CHAR(C." + coluna +
           "_FINAL, 'DD/MM/YYYY') ELSE TO_CHAR(C." + coluna + ", 'DD/MM/YYYY') END " + coluna + ",";
}

// Has no parameters, so it can be opened before anything is chosen. The permission function is
// evaluated per company in the WHERE clause, so rows it does not answer with 1 are never
// delivered.
std::unique_ptr<data::TQuery> empresa() {
    // The mask '09' pads to two digits and keeps a leading blank for the sign, which is why
    // company 7 shows as "( 07)". CODIGO_EMPRESA stays a separate numeric column for use as a key
    // and for the sort.
    return consulta("Q_Empresa",
                    {"SELECT /*PRG# 8561*/ CODIGO_EMPRESA,",
                     "       '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL",
                     "  FROM NOVRA_FIS.EMPRESA", " WHERE NOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1",
                     " ORDER BY CODIGO_EMPRESA"},
                    {});
}

// The inner select X works out one row for the invoice, and the outer one adds COMAG, because a
// column alias can't be used in the select list that defines it. With TOTAL_CFR 10000, FREIGHT
// 1000 and 2 percent, types G and D give (10000 - 1000) * 2 / 100 = 180.00. Other types give 0,
// and a NULL total gives NULL whatever the type.
std::unique_ptr<data::TQuery> invoice() {
    // Taken from E, the company that invoices, while the CODIGO_EMPRESA parameter filters on the
    // company of the order; the two may differ. The same text serves SHIPPER and, with the order's
    // SHIPPER_BL on a further line, the SHIPPER_BL column.
    const std::string shipper =
        "E.RAZAO_SOCIAL || CHR(13) || E.ENDERECO || ', ' || E.BAIRRO || ', ' || E.CIDADE || "
        "' - ' || E.UF || ', ' || E.CEP";
    // Used twice: as CONSIGNEE, and as CONSIGNEE_BL, where an order of consignee type O shows TO
    // ORDER in its place.
    const std::string consignatario = blocoParte("CS", "ECS", "PCS", "O.ENDERECO_CONSIGNATARIO");
    // The sums are correlated subqueries, so several containers do not multiply the invoice's row.
    // TOTAL_CFR counts only lines with no FOB unit price; when every line has one it is NULL, and
    // so is COMAG. Quantity is rounded before the price is applied and the product again: 10.126
    // becomes 10.13, times 2.5 is 25.325, stored as 25.33. Ports, parties, terms and payment form
    // use outer joins, so a missing one leaves its columns without data but keeps the row; the
    // order and the invoicing company must exist. An invoice percentage above 0 wins over the
    // order's.
    return consulta(
        "Q_Invoice",
        {"SELECT /*PRG# 8561*/ X.*,",
         "       CASE WHEN X.TOTAL_CFR IS NULL THEN NULL",
         "            WHEN X.TIPO_COMISSAO IN ('G', 'D') THEN ROUND((X.TOTAL_CFR - X.FREIGHT) * "
         "X.PERCERT_COMAG / 100, 2)",
         "            ELSE 0 END COMAG",
         "  FROM (SELECT I.ID_INVOICE,",
         "               I.NUMERO_INVOICE INVOICE,",
         "               O.DESCRICAO CONTRACT,",
         "               I.DEAD_LINE_DRAFT DEAD_LINE,",
         "               PO.DESCRICAO PORT_OF_LOADING,",
         "               PD.DESCRICAO PORT_OF_DISCHARGE,",
         "               " + blocoParte("CL", "ECL", "PCL", "O.ENDERECO_CLIENTE") + " IMPORTER,",
         "               " + consignatario + " CONSIGNEE,",
         "               " + shipper + " SHIPPER,",
         "               " + shipper + " || CHR(13) || O.SHIPPER_BL SHIPPER_BL,",
         "               O.SHIPPING_MARKS,",
         "               F.CODIGO_FORMA_PAGAMENTO || ' - ' || F.DESCRICAO FORMA_PAGTO,",
         "               IC.CODIGO_INCOTERMS COND_VENDA,",
         "               I.NUMERO_RESERVA RESERVA,",
         "               CT.DESCRICAO AGENCIA,",
         "               NVL((SELECT SUM(M.VALOR) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M",
         "                     WHERE M.ADIANTAMENTO = 1 AND M.ID_INVOICE = I.ID_INVOICE), 0) ADV,",
         "               NVL((SELECT SUM(C.FRETE_COMPANHIA) FROM NOVRA_VEN.CONTAINER C",
         "                     WHERE C.ID_INVOICE = I.ID_INVOICE), 0) FREIGHT,",
         "               I.NOME_NAVIO NAVIO,",
         "               IC.CODIGO_INCOTERMS,",
         "               (SELECT SUM(CASE WHEN IC.CODIGO_INCOTERMS = 'FOB' THEN NULL",
         "                                ELSE ROUND(ROUND(" + kQuantidadeLinha +
             ", 2) * CP.VALOR_UNITARIO_FOB, 2) END)",
         "               " + kLinhasDaInvoice + ") SOMA_TOTAL_FOB,",
         "               (SELECT SUM(CASE WHEN NVL(CP.VALOR_UNITARIO_FOB, 0) = 0",
         "                                THEN ROUND(ROUND(" + kQuantidadeLinha + ", 2) * CP.VALOR, 2) END)",
         "               " + kLinhasDaInvoice + ") TOTAL_CFR,",
         "               NVL((SELECT SUM(C.VALOR_SEGURO) FROM NOVRA_VEN.CONTAINER C",
         "                     WHERE C.ID_INVOICE = I.ID_INVOICE), 0) VALOR_SEGURO,",
         "               I.TIPO_COMISSAO,",
         "               CASE WHEN I.PERCENTUAL_COMISSAO > 0 THEN I.PERCENTUAL_COMISSAO",
         "                    ELSE NVL(O.PERCENTUAL_COMISSAO, 0) END PERCERT_COMAG,",
         "               I.DADOS_BANCO_COMISSAO BANCO_EXTERIOR,",
         "               NOVRA_VEN.PKG_CONTAINER.MARCA_CONTAINER(I.ID_INVOICE) MARCA_HC,",
         "               DECODE(O.TIPO_CONSIGNATARIO, 'O', 'TO ORDER', " + consignatario + ") CONSIGNEE_BL,",
         "               " + blocoParte("CN", "ECN", "PCN", "O.ENDERECO_NOTIFICADO") + " NOTIFY,",
         "               I.OBSERVACAO OBSERVACAO_INVOICE,",
         "               DECODE(O.TIPO_COMISSAO, 'G', 'Conta Gráfica - ' || RE.RAZAO_SOCIAL, ' ') "
         "DADOS_COMISSAO_1,",
         "               DECODE(O.TIPO_COMISSAO, 'G', O.DADOS_BANCO, ' ') DADOS_COMISSAO_2",
         "          FROM NOVRA_VEN.INVOICE I, NOVRA_VEN.ORDEM_VENDA O, NOVRA_FIS.EMPRESA E,",
         "               NOVRA_VEN.PORTO PO, NOVRA_VEN.PORTO PD, NOVRA_VEN.COMPANHIA_TRANSPORTE CT,",
         "               NOVRA_FIN.CLIENTE CL, NOVRA_VEN.ENTIDADE ECL, NOVRA_FIS.PAIS PCL,",
         "               NOVRA_FIN.CLIENTE CS, NOVRA_VEN.ENTIDADE ECS, NOVRA_FIS.PAIS PCS,",
         "               NOVRA_FIN.CLIENTE CN, NOVRA_VEN.ENTIDADE ECN, NOVRA_FIS.PAIS PCN,",
         "               NOVRA_VEN.INCOTERMS IC, NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO F,",
         "               NOVRA_FIN.REPRESENTANTE RE, NOVRA_FIN.BANCO B, NOVRA_FIS.PAIS PDE",
         "         WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
         "           AND E.CODIGO_EMPRESA = I.CODIGO_EMPRESA_FATURAMENTO",
         "           AND PO.SEQUENCIAL_PORTO(+) = I.PORTO_ORIGEM",
         "           AND PD.SEQUENCIAL_PORTO(+) = I.PORTO_DESTINO",
         "           AND CT.ID_COMPANHIA_TRANSPORTE(+) = I.ID_COMPANHIA_TRANSPORTE",
         "           AND CL.CODIGO_CLIENTE(+) = O.CODIGO_CLIENTE",
         "           AND ECL.ID_ENTIDADE(+) = CL.ID_ENTIDADE",
         "           AND PCL.ID_PAIS(+) = ECL.ID_PAIS",
         "           AND CS.CODIGO_CLIENTE(+) = O.CODIGO_CONSIGNATARIO",
         "           AND ECS.ID_ENTIDADE(+) = CS.ID_ENTIDADE",
         "           AND PCS.ID_PAIS(+) = ECS.ID_PAIS",
         "           AND CN.CODIGO_CLIENTE(+) = O.CODIGO_NOTIFICADO",
         "           AND ECN.ID_ENTIDADE(+) = CN.ID_ENTIDADE",
         "           AND PCN.ID_PAIS(+) = ECN.ID_PAIS",
         "           AND IC.ID_INCOTERMS(+) = O.ID_INCOTERMS",
         "           AND F.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO",
         "           AND RE.CODIGO_REPRESENTANTE(+) = O.CODIGO_AGENTE",
         "           AND B.CODIGO_BANCO(+) = O.CODIGO_BANCO",
         "           AND PDE.ID_PAIS(+) = O.PAIS_DESTINO",
         "           AND I.ID_INVOICE = :ID_INVOICE",
         "           AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA) X"},
        {{"ID_INVOICE", TFieldType::ftFloat}, {"CODIGO_EMPRESA", TFieldType::ftFloat}});
}

// Stage 1 groups the lines by code, description and price per 1000; stage 2 takes the freight, spread
// over the invoice's net weight, off each group's price; stage 3 merges the descriptions of a code and
// price and drops what sums to no quantity.
std::unique_ptr<data::TQuery> produtosInvoice() {
    // Units are taken from the order item's shipped figure, then from the container line's, then
    // from the planned quantity if the line is sold by unit. An unshipped line of type P planned
    // at 500 therefore counts 0 units here and 500 in the weight below.
    const std::string quantidade = "NVL(NVL(IP.QUANTIDADE_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO), "
                                   "DECODE(CP.TIPO_UNIDADE, 'U', CP.QUANTIDADE, 0))";
    // The mirror of the units: the planned quantity stands in for a missing weight only on lines
    // sold by weight. This is the net weight over which the freight is spread.
    const std::string peso =
        "NVL(NVL(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO), DECODE(CP.TIPO_UNIDADE, 'P', CP.QUANTIDADE, 0))";
    // A line sold by weight without a recorded gross weight falls back to its shipped net weight
    // and then to the plan; lines sold otherwise fall back to 0.
    const std::string pesoBruto = "NVL(NVL(IP.QUANTIDADE_PESO_BRUTO, CP.PESO_BRUTO_EXPEDIDO), "
                                  "DECODE(CP.TIPO_UNIDADE, 'P', NVL(CP.PESO_EXPEDIDO, CP.QUANTIDADE), 0))";
    // The price is applied to the measure the line is sold by, weight for P and units for the
    // rest, with the plan as last resort. Rounding happens per line, before the sums: 1000.5 at
    // 2.345 is 2346.1725 and counts as 2346.17.
    const std::string valorTotal =
        "ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', NVL(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO), "
        "NVL(IP.QUANTIDADE_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO)), CP.QUANTIDADE) * CP.VALOR, 2)";
    // With a price of 2500 per 1000, freight 1000 and 20000 of net weight, the freight share is 50
    // per 1000, so a group weighing 8000 gets (2500 - 50) * 8000 / 1000 = 19600.00. SUM(SUM(...))
    // OVER () adds up the weight of all groups in stage 1, so groups that HAVING drops later still
    // carry their share. Zero weights are replaced by 1, which keeps the division defined. For FOB
    // the total is NULL. MAX keeps the alphabetically last of several descriptions.
    return consulta(
        "Q_ProdutosInvoice",
        {"SELECT /*PRG #8561*/ G.CODIGO_PRODUTO,",
         "       MAX(G.DESCRICAO_PRODUTO) DESCRICAO_PRODUTO,",
         "       SUM(G.QUANTIDADE) QUANTIDADE,",
         "       SUM(G.PESO) PESO,",
         "       SUM(G.PESO_BRUTO) PESO_BRUTO,",
         "       G.VALOR,",
         "       SUM(G.VALOR_TOTAL) VALOR_TOTAL,",
         "       SUM(G.VALOR_TOTAL_FOB) VALOR_TOTAL_FOB",
         "  FROM (SELECT L.*,",
         "               CASE WHEN :INCOTERMS = 'FOB' THEN NULL",
         "                    ELSE ROUND((L.VALOR - :FRETE / DECODE(NVL(L.TOTAL_PESO_LIQUIDO, 0), 0, 1, "
         "L.TOTAL_PESO_LIQUIDO)",
         "                                * 1000) * DECODE(NVL(L.PESO, 0), 0, 1, L.PESO) / 1000, 2) END "
         "VALOR_TOTAL_FOB",
         "          FROM (SELECT P.CODIGO_PRODUTO,",
         "                       NVL(CP.DESCRICAO_CLIENTE, P.DESCRICAO) DESCRICAO_PRODUTO,",
         "                       SUM(" + quantidade + ") QUANTIDADE,",
         "                       SUM(" + peso + ") PESO,",
         "                       SUM(" + pesoBruto + ") PESO_BRUTO,",
         "                       CP.VALOR * 1000 VALOR,",
         "                       SUM(" + valorTotal + ") VALOR_TOTAL,",
         "                       SUM(SUM(" + peso + ")) OVER () TOTAL_PESO_LIQUIDO",
         "                  FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C, NOVRA_VEN.PRODUTO P,",
         "                       NOVRA_VEN.ITEM_PEDIDO IP, NOVRA_VEN.EMBALAGEM EMB",
         "                 WHERE C.ID_CONTAINER = CP.ID_CONTAINER",
         "                   AND P.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO",
         "                   AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = CP.SEQUENCIAL_ITEM_PEDIDO",
         "                   AND EMB.ID_EMBALAGEM(+) = P.ID_EMBALAGEM",
         "                   AND C.ID_INVOICE = :ID_INVOICE",
         "                   AND NVL(C.SITUACAO, ' ') NOT IN ('C', 'D')",
         "                 GROUP BY P.CODIGO_PRODUTO, NVL(CP.DESCRICAO_CLIENTE, P.DESCRICAO), CP.VALOR * "
         "1000) L) G",
         " GROUP BY G.CODIGO_PRODUTO, G.VALOR",
         "HAVING SUM(G.QUANTIDADE) <> 0",
         " ORDER BY G.CODIGO_PRODUTO, DESCRICAO_PRODUTO"},
        {{"INCOTERMS", TFieldType::ftString},
         {"FRETE", TFieldType::ftFloat},
         {"ID_INVOICE", TFieldType::ftFloat}});
}

// One row per container, also for a container without an order: the outer join then leaves
// SEQUENCIAL_PEDIDO, NF and DESC_SITUACAO NULL. A status letter outside the four listed gives NULL
// as well.
std::unique_ptr<data::TQuery> container() {
    // The NVL around SITUACAO is needed because NULL NOT IN (...) is not true in SQL, and
    // containers with no situation would vanish. The DECODE around NF calls NOTAS_PEDIDO only when
    // there is an order, and SUBSTR cuts its answer to 100 characters. The three periods are
    // texts, not dates, so a date format set on them would have no effect.
    return consulta(
        "Q_Container",
        {"SELECT /*PRG# 8561*/ C.ID_CONTAINER,",
         "       C.NUMERO_CONTAINER,",
         "       C.LACRE,",
         "       C.LACRE_SIF,",
         "       DECODE(P.SEQUENCIAL_PEDIDO, NULL, NULL,",
         "              SUBSTR(NOVRA_VEN.NOTAS_PEDIDO(P.SEQUENCIAL_PEDIDO), 1, 100)) NF,",
         "       NOVRA_VEN.PKG_CONTAINER.CERTIFICADO_CONTAINER(C.ID_CONTAINER) HC,",
         "       " + periodo("DATA_ABATE"),
         "       " + periodo("DATA_PRODUCAO"),
         "       " + periodo("DATA_VALIDADE"),
         "       NVL(C.VALOR_SEGURO, 0) VALOR_SEGURO,",
         "       C.FRETE_COMPANHIA FREIGHT,",
         "       P.SEQUENCIAL_PEDIDO,",
         "       DECODE(P.SITUACAO, 'A', 'Aprovado', 'F', 'Faturado', 'C', 'Cancelado', 'E', 'Pendente',",
         "              NULL) DESC_SITUACAO",
         "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.PEDIDO P",
         " WHERE P.SEQUENCIAL_PEDIDO(+) = C.SEQUENCIAL_PEDIDO",
         "   AND C.ID_INVOICE = :ID_INVOICE",
         "   AND NVL(C.SITUACAO, ' ') NOT IN ('C', 'D')",
         " ORDER BY C.ID_CONTAINER"},
        {{"ID_INVOICE", TFieldType::ftFloat}});
}

// The inner select S yields the product lines; the outer one puts the invoice's totals on each of
// them with window sums. Lines of 1000 and 500 with 300 advanced give TOTAL_INVOICE 1500 and
// BALLANCED 1200 on both rows. ADVANCED is the same figure on each row, so it is subtracted once
// from the sum and must not be summed itself.
std::unique_ptr<data::TQuery> relatorioShippingDetails() {
    // Rounded per line, so that the window sum equals the sum of the line totals a reader sees.
    // The quantity expression refers to the alias CP, which the statement has to keep.
    const std::string total = "ROUND(" + kQuantidadeLinha + " * CP.VALOR, 2)";
    // Company and currency are inner joins, so an order without a matching currency returns no
    // rows at all; destination, port, importer and consignee may be missing. The sort by
    // IDCONTAINER keeps the lines of a container together, which a report grouping on that column
    // depends on.
    return consulta(
        "Q_RelatorioShippingDetails",
        {"SELECT S.*,",
         "       SUM(S.TOTAL) OVER () TOTAL_INVOICE,",
         "       ROUND(SUM(S.TOTAL) OVER () - S.ADVANCED, 2) BALLANCED",
         "  FROM (SELECT CLI.RAZAO_SOCIAL IMPORTER,",
         "               CNS.RAZAO_SOCIAL CONSIGNEE,",
         "               IND.CIFRA MOEDA,",
         "               PAI.DESCRICAO DESTINATION,",
         "               POR.DESCRICAO PORTOFDESTINATION,",
         "               CON.NUMERO_CONTAINER NUMCONTAINER,",
         "               CON.ID_CONTAINER IDCONTAINER,",
         "               EMP.RAZAO_SOCIAL RAZAOSOCIAL,",
         "               I.NUMERO_INVOICE INVOICE,",
         "               I.NOME_NAVIO VESSEL,",
         "               I.DATA_EXPECTATIVA_SAIDA ETD,",
         "               I.DATA_EXPECTATIVA_CHEGADA ETA,",
         "               I.ID_INVOICE,",
         "               I.DEAD_LINE_DRAFT,",
         "               OV.DESCRICAO CONTRACT,",
         "               PRO.CODIGO_PRODUTO CODE,",
         "               NVL(CP.DESCRICAO_CLIENTE, PRO.DESCRICAO) PRODUCT,",
         "               CP.PESO_EXPEDIDO NETWEIGHT,",
         "               CP.PESO_BRUTO_EXPEDIDO GROSSWEIGHT,",
         "               CP.VALOR * 1000 UNITPRICE,",
         "               OV.SHIPPING_MARKS SHIPPINGMARKS,",
         "               OV.ID_ORDEM_VENDA,",
         "               NVL((SELECT SUM(M.VALOR) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO M",
         "                     WHERE M.ADIANTAMENTO = 1 AND M.ID_INVOICE = I.ID_INVOICE), 0) ADVANCED,",
         "               " + total + " TOTAL,",
         "               CP.QUANTIDADE_EXPEDIDO CARTONS",
         "          FROM NOVRA_VEN.ORDEM_VENDA OV, NOVRA_VEN.INVOICE I, NOVRA_VEN.CONTAINER CON,",
         "               NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.PRODUTO PRO, NOVRA_FIS.EMPRESA EMP,",
         "               NOVRA_FIN.INDICE IND, NOVRA_FIS.PAIS PAI, NOVRA_VEN.PORTO POR,",
         "               NOVRA_FIN.CLIENTE CLI, NOVRA_FIN.CLIENTE CNS",
         "         WHERE I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA",
         "           AND CON.ID_INVOICE = I.ID_INVOICE",
         "           AND CP.ID_CONTAINER = CON.ID_CONTAINER",
         "           AND PRO.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO",
         "           AND EMP.CODIGO_EMPRESA = OV.CODIGO_EMPRESA",
         "           AND IND.CODIGO_INDICE = OV.CODIGO_MOEDA",
         "           AND PAI.ID_PAIS(+) = OV.PAIS_DESTINO",
         "           AND POR.SEQUENCIAL_PORTO(+) = I.PORTO_DESTINO",
         "           AND CLI.CODIGO_CLIENTE(+) = OV.CODIGO_CLIENTE",
         "           AND CNS.CODIGO_CLIENTE(+) = OV.CODIGO_CONSIGNATARIO",
         "           AND I.ID_INVOICE = :id_invoice",
         "           AND OV.CODIGO_EMPRESA = :codigo_empresa) S",
         " ORDER BY S.ID_INVOICE, S.IDCONTAINER, S.CODE"},
        {{"id_invoice", TFieldType::ftFloat}, {"codigo_empresa", TFieldType::ftFloat}});
}

// The parameter has no declared type: it takes that of the value the window gives it.
std::unique_ptr<data::TQuery> atualizaDatas() {
    // An anonymous PL/SQL block returns no rows, so it is executed rather than opened. The
    // semicolon after END is part of the block's syntax and has to stay.
    return consulta(
        "Q_Atualiza_Datas",
        {"BEGIN", "  NOVRA_VEN.PKG_PEDIDO.ATUALIZA_DATAS_PROD_CONTAINER(:sequencial_pedido);", "END;"}, {});
}

} // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// The sources dereference the queries, so the queries must stay declared ahead of them. The date
// refresh has no source because it delivers no rows. If one step throws, the members already made
// are freed by their smart pointers.
ConsultasRDavroSif::ConsultasRDavroSif()
    : Q_Empresa(empresa()), Q_Invoice(invoice()), Q_ProdutosInvoice(produtosInvoice()),
      Q_Container(container()), Q_RelatorioShippingDetails(relatorioShippingDetails()),
      Q_Atualiza_Datas(atualizaDatas()), DS_Empresa(std::make_unique<data::TDataSource>(*Q_Empresa)),
      DS_Invoice(std::make_unique<data::TDataSource>(*Q_Invoice)),
      DS_ProdutosInvoice(std::make_unique<data::TDataSource>(*Q_ProdutosInvoice)),
      DS_Container(std::make_unique<data::TDataSource>(*Q_Container)),
      DS_RelatorioShippingDetails(std::make_unique<data::TDataSource>(*Q_RelatorioShippingDetails)) {}

} // namespace dispatcher
