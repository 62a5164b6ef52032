// The statement of the order print.
#include "export/documents/ConsultasImpressao.h"

namespace exportorders {

namespace {

// The printed name of a country: the contract is in English.
std::string paisImpressao(const std::string& alias) {
    // UPPER makes the match ignore case, so 'Brasil' also prints as BRAZIL, while other names pass
    // as stored. When the outer join found no country, the result is null. The alias is pasted
    // into the text, so it must name a PAIS join of the statement.
    return "DECODE(UPPER(" + alias + ".DESCRICAO), 'BRASIL', 'BRAZIL', " + alias + ".DESCRICAO)";
}

// Street and ",number" when there is a number.
std::string enderecoImpressao(const std::string& alias) {
    // DECODE treats two nulls as equal, which makes the missing number testable, and Oracle
    // concatenates null as nothing. Street 'Rua A' with number 12 gives 'Rua A,12', and without a
    // number just 'Rua A'. A party that is missing altogether gives null.
    return alias + ".ENDERECO || DECODE(" + alias + ".NUMERO, NULL, NULL, ',' || " + alias + ".NUMERO)";
}

// One e-mail address of the entity, the first by its order.
std::string emailImpressao(const std::string& entidade) {
    // MIN keeps the subquery to one value: two addresses would otherwise make Oracle refuse it as
    // a single-row subquery, and joining the table instead would repeat every item line. The first
    // address is the first in sort order, and an entity without one gives null.
    return "(SELECT MIN(EE.EMAIL) FROM NOVRA_VEN.ENTIDADE_EMAIL EE WHERE EE.ID_ENTIDADE = " + entidade +
           ".ID_ENTIDADE)";
}

// The structured columns of a party: its client row, entity and country, under the prefix.
std::string parteImpressao(const std::string& prefixo, const std::string& nome, const std::string& cliente,
                           const std::string& entidade, const std::string& pais) {
    // The output names are prefix plus column, so "importer_" and "nome" give importer_nome,
    // importer_endereco and so on. The report layout composes its field names the same way, so a
    // change here has to be made there too. The name's suffix is a parameter because the notify
    // party uses razao_social. Name, street, district and city come from the client row, the
    // telephone from the entity. The text ends in a comma, so another column must follow it.
    return "       " + cliente + ".RAZAO_SOCIAL " + prefixo + nome + ", " + enderecoImpressao(cliente) + " " +
           prefixo + "endereco,\n       " + cliente + ".BAIRRO " + prefixo + "bairro, " + cliente +
           ".CIDADE " + prefixo + "cidade, " + paisImpressao(pais) + " " + prefixo + "pais,\n       " +
           emailImpressao(entidade) + " " + prefixo + "email, " + entidade + ".FONE " + prefixo + "fone,\n";
}

// The week of a shipment bound, as "Week N"; nothing when there is none.
std::string semanaImpressao(const std::string& coluna) {
    // Week 32 becomes 'Week 32'. The null test is needed because concatenating a null would still
    // leave the bare word 'Week '.
    return "DECODE(OV." + coluna + ", NULL, NULL, 'Week ' || OV." + coluna + ")";
}

} // namespace

// Pastes the helpers' fragments into one select whose row count is set by the items. Company, item
// and product are inner joins, so a row needs all three; the parties, conditions, port and
// countries are outer joins and only leave their columns null. Each party is a chain of client,
// entity and country with a common alias ending, such as CL, ECL and PCL, and the aliases handed
// to the helpers must match those in the FROM part. E-mail, sales name and item total are
// subqueries with an aggregate, so they cannot multiply the rows.
std::string SelectRelatorioOrdemVenda() {
    // The advance is worked out over the whole order and repeated on each row, so it must be
    // printed once and not summed. Items of 10 at 2000 and 5 at 3000 make 35000, and at 30 percent
    // the advance is 10500; without a payment form it is 0. The item's own description wins over
    // the product's. A null EXIGENCIA reads NO, any value but 0 reads YES. The item key as second
    // sort column keeps lines of the same product in a fixed order.
    return "SELECT /*PRG# 7313*/ OV.ID_ORDEM_VENDA id_ordem_venda,\n"
           "       OV.NUMERO_REFERENCIA_CLIENTE reference,\n"
           "       'Contract Nº: ' || OV.NUMERO_REFERENCIA_FRIGORIFICO number_contract,\n"
           "       " +
           paisImpressao("PD") +
           " destiantion_country,\n"
           "       E.RAZAO_SOCIAL empresa_razao,\n"
           "       E.ENDERECO || DECODE(E.NUMERO, NULL, NULL, ', ' || E.NUMERO) "
           "empresa_endereco_simplificado,\n"
           "       E.CIDADE || ' - ' || " +
           paisImpressao("PE") + " empresa_cidade_pais,\n       E.CIDADE empresa_cidade, " +
           paisImpressao("PE") +
           " empresa_pais,\n"
           "       E.CNPJ empresa_cnpj,\n"
           "       OV.CODIGO_CLIENTE codigo_cliente, OV.ENDERECO_CLIENTE endereco_cliente,\n" +
           parteImpressao("importer_", "nome", "CL", "ECL", "PCL") +
           "       OV.CODIGO_CONSIGNATARIO codigo_consignatario, OV.ENDERECO_CONSIGNATARIO "
           "endereco_consignatario,\n" +
           parteImpressao("consignee_", "nome", "CO", "ECO", "PCO") +
           "       OV.CODIGO_NOTIFICADO codigo_notificado, OV.ENDERECO_NOTIFICADO endereco_notificado,\n" +
           parteImpressao("notify_", "razao_social", "NT", "ENT", "PNT") +
           "       RP.RAZAO_SOCIAL trader_nome, RP.ENDERECO trader_endereco, RP.BAIRRO trader_bairro,\n"
           "       RP.CIDADE trader_cidade, ERP.FONE trader_fone, " +
           paisImpressao("PRP") +
           " trader_pais,\n"
           "       NVL((SELECT MIN(F.NOME) FROM NOVRA_RH.FUNCIONARIO F WHERE F.USERNAME = "
           "OV.USUARIO_CRIACAO),\n"
           "           OV.USUARIO_CRIACAO) sales_nome,\n"
           "       OV.BANCO_EXTERIOR banco_exterior_ov, OV.BANCO_BRASIL banco_brasil,\n"
           "       E.NOME_FANTASIA brand, UPPER(OV.MARCA) marca, " +
           paisImpressao("PD") +
           " destination,\n"
           "       OV.VALIDITY validity, OV.TEMPERATURE temperature, OV.PACKING packing,\n"
           "       OV.SHIPMENTS_DATE shipments_date, E.CIDADE || ' - ' || " +
           paisImpressao("PE") +
           " origin,\n"
           "       FP.DESCRICAO payment_conditions, OV.INSURANCE insurance,\n"
           "       REPLACE(REPLACE(OV.OBSERVACAO_CONDICAO, CHR(13)), CHR(10)) observacao_condicao,\n"
           "       INC.DESCRICAO freight_conditions, PT.DESCRICAO descricao_porto,\n"
           "       ROUND((SELECT SUM(I2.QUANTIDADE * I2.VALOR_UNITARIO) FROM NOVRA_VEN.ORDEM_VENDA_ITEM I2\n"
           "               WHERE I2.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA)\n"
           "             * NVL(FP.PERCENTUAL_ADIANTAMENTO, 0) / 100, 2) valor_adiantamento,\n"
           "       DECODE(NVL(OV.EXIGENCIA, 0), 0, 'NO', 'YES') exigencia, OV.REQUER_INSPECAO "
           "requer_inspecao,\n"
           "       OV.INSPETOR inspetor, OV.LICENCA_IMPORTACAO licenca_importacao,\n"
           "       OV.OUTRAS_INSTRUCOES outras_instrucoes, OV.OBSERVACAO_EXIGENCIA observacao_exigencia,\n"
           "       I.QUANTIDADE quantidade_tonelada, P.CODIGO_PRODUTO codigo_produto,\n"
           "       NVL(I.DESCRICAO_PRODUTO, P.DESCRICAO) descricao_produto, I.VALOR_UNITARIO "
           "valor_unitario,\n"
           "       I.QUANTIDADE * I.VALOR_UNITARIO valor_total,\n"
           "       OV.SHIP_ANO_INICIO ship_ano_inicio, " +
           semanaImpressao("SHIP_SEMANA_INICIO") +
           " ship_semana_inicio,\n"
           "       OV.SHIP_ANO_FINAL ship_ano_final, " +
           semanaImpressao("SHIP_SEMANA_FINAL") +
           " ship_semana_final\n"
           "  FROM NOVRA_VEN.ORDEM_VENDA OV\n"
           "  JOIN NOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OV.CODIGO_EMPRESA\n"
           "  JOIN NOVRA_VEN.ORDEM_VENDA_ITEM I ON I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA\n"
           "  JOIN NOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  LEFT JOIN NOVRA_FIS.PAIS PE ON PE.ID_PAIS = E.ID_PAIS\n"
           "  LEFT JOIN NOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = OV.CODIGO_CLIENTE\n"
           "  LEFT JOIN NOVRA_VEN.ENTIDADE ECL ON ECL.ID_ENTIDADE = CL.ID_ENTIDADE\n"
           "  LEFT JOIN NOVRA_FIS.PAIS PCL ON PCL.ID_PAIS = ECL.ID_PAIS\n"
           "  LEFT JOIN NOVRA_FIN.CLIENTE CO ON CO.CODIGO_CLIENTE = OV.CODIGO_CONSIGNATARIO\n"
           "  LEFT JOIN NOVRA_VEN.ENTIDADE ECO ON ECO.ID_ENTIDADE = CO.ID_ENTIDADE\n"
           "  LEFT JOIN NOVRA_FIS.PAIS PCO ON PCO.ID_PAIS = ECO.ID_PAIS\n"
           "  LEFT JOIN NOVRA_FIN.CLIENTE NT ON NT.CODIGO_CLIENTE = OV.CODIGO_NOTIFICADO\n"
           "  LEFT JOIN NOVRA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = NT.ID_ENTIDADE\n"
           "  LEFT JOIN NOVRA_FIS.PAIS PNT ON PNT.ID_PAIS = ENT.ID_PAIS\n"
           "  LEFT JOIN NOVRA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = OV.CODIGO_AGENTE\n"
           "  LEFT JOIN NOVRA_VEN.ENTIDADE ERP ON ERP.ID_ENTIDADE = RP.ID_ENTIDADE\n"
           "  LEFT JOIN NOVRA_FIS.PAIS PRP ON PRP.ID_PAIS = ERP.ID_PAIS\n"
           "  LEFT JOIN NOVRA_VEN.INCOTERMS INC ON INC.ID_INCOTERMS = OV.ID_INCOTERMS\n"
           "  LEFT JOIN NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\n"
           "    ON FP.ID_FORMA_PAGAMENTO_EXPORTACAO = OV.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
           "  LEFT JOIN NOVRA_FIS.PAIS PD ON PD.ID_PAIS = OV.PAIS_DESTINO\n"
           "  LEFT JOIN NOVRA_VEN.PORTO PT ON PT.SEQUENCIAL_PORTO = OV.PORTO_DESTINO\n"
           " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
           " ORDER BY P.CODIGO_PRODUTO, I.ID_ORDEM_VENDA_ITEM";
}

} // namespace exportorders
