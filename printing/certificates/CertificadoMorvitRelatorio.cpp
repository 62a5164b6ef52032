// The report statement of the Morvit Norte and Quandel layouts.
#include "printing/certificates/CertificadoMorvitRelatorio.h"

namespace printing {

// Builds the query as a list of text lines, which the caller adds one by one to the report's SQL
// before opening it. The inner query joins invoices, orders, items and products and groups them
// into certificate rows; the outer one reduces consignee, destination and address to one value or
// "DIVERSOS". The orders come from key 0 of NOVRA.CLAUSULA_IN, so that key must be filled before
// the query is opened. With `quandel` the same text gains the item count per invoice and the
// order's observation, spliced in between the fixed blocks, whose commas must match.
std::vector<std::string> linhasRelatorioMorvit(bool quandel) {
    // MIN and MAX are equal only when the group holds a single value, and DECODE then returns it;
    // with "A" and "B" they differ and the result is "DIVERSOS". The last column gets its comma
    // only when the count follows, as a comma before FROM is a syntax error.
    std::vector<std::string> linhas = {
        "SELECT TMP.*,",
        "       DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,",
        "       DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,",
        std::string(
            "       DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') "
            "ENDERECO_DESTINO") +
            (quandel ? "," : ""),
    };
    // Counts the rows left after the inner grouping, so an invoice with three printed items
    // carries 3 on each of them. The Quandel run compares its own item counter with this value to
    // find the invoice's last item.
    if (quandel) linhas.emplace_back("       COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    // A product with a composition yields rows with the component's description, its quantity as a
    // multiplier and its share of the weight as a percentage. An item of quantity 10 and weight
    // 200, with component values 2 and 30, gives 20 and 60; null or 0 in either leaves that figure
    // as it is. The OVER() totals run after the grouping, so they cover the whole result and
    // repeat on every row.
    const std::vector<std::string> interna = {
        "  FROM (SELECT DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), "
        "C.DESCRICAO) DESCRICAO,",
        "               PROD.ESPECIE_VOLUME NATUREZA_VOLUME,",
        "               EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,",
        "               EMPRESA.CIDADE CIDADE,",
        "               EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,",
        "               EMPRESA.RAZAO_SOCIAL REMETENTE,",
        "               MAX(NVL(NOTA.MARCA, ' ')) MARCA,",
        "               MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,",
        "               MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,",
        "               EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,",
        "               EMPRESA.RAZAO_SOCIAL EMBARCADOR,",
        "               SUBSTR(NOVRA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||"
        "ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,",
        "               ROMANEIO.PLACA_VEICULO PLACA_VEICULO,",
        "               MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,",
        "               MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,",
        "               MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,",
        "               MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,",
        "               TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,",
        "               ROMANEIO.NUMERO_LACRE NUMERO_LACRE,",
        "               NOTA.NOTA_SAIDA NOTAS,",
        "               DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * "
        "NVL(C.QUANTIDADE,0)) QUANTIDADE,",
        "               DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
        "(SUM(ITEM.PESO) * "
        "NVL(C.PERCENTUAL,0))/100)) PESO,",
        "               COUNT(*) OVER() QUANTIDADE_TOTAL,",
        "               SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), "
        "(SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,",
        "               NOTA.DATA_EMISSAO DATA_EMISSAO,",
        "               PROD.SIF SIF,",
        "               PROD.CODIGO_PRODUTO CODIGO_PRODUTO,",
        std::string("               PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO") + (quandel ? "," : ""),
    };
    linhas.insert(linhas.end(), interna.begin(), interna.end());
    // Not an aggregate, so Oracle accepts it only if the GROUP BY names it too; the two `quandel`
    // additions must stay together.
    if (quandel) linhas.emplace_back("               PED.OBSERVACAO_CERTIFICADO OBSERVACAO_CERTIFICADO");
    const std::vector<std::string> tabelas = {
        "          FROM NOVRA_MAT.NOTA_SAIDA NOTA,",
        "               NOVRA_FIN.CLIENTE,",
        "               NOVRA_FIS.EMPRESA,",
        "               NOVRA_VEN.ROMANEIO,",
        "               NOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM,",
        "               NOVRA_VEN.PRODUTO PROD,",
        "               NOVRA_VEN.PEDIDO PED,",
        "               NOVRA_VEN.COMPOSICAO_CERTIFICADO C",
        "         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
        "           AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
        "           AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
        "           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "           AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
        "           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
        "           AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
        "           AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
        "           AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM NOVRA.CLAUSULA_IN WHERE CHAVE=0)",
        "           AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
        "         GROUP BY PROD.DESCRICAO_CERTIFICADO,",
        "                  PROD.DESCRICAO_FATURAMENTO,",
        "                  PROD.ESPECIE_VOLUME,",
        "                  PROD.CODIGO_PRODUTO,",
        "                  EMPRESA.CIDADE||' - '||EMPRESA.UF,",
        "                  EMPRESA.CIDADE,",
        "                  EMPRESA.ENDERECO||' '||EMPRESA.NUMERO,",
        "                  EMPRESA.RAZAO_SOCIAL,",
        "                  EMPRESA.ESTABELECIMENTO_ORIGEM,",
        "                  EMPRESA.RAZAO_SOCIAL,",
        "                  ROMANEIO.NUMERO_LACRE,",
        "                  ROMANEIO.DATA_SAIDA,",
        "                  ROMANEIO.CODIGO_VEICULO,",
        "                  ROMANEIO.PLACA_VEICULO,",
        "                  NOTA.DATA_EMISSAO,",
        "                  NOTA.NOTA_SAIDA,",
        "                  PED.SEQUENCIAL_PEDIDO,",
    };
    linhas.insert(linhas.end(), tabelas.begin(), tabelas.end());
    if (quandel) linhas.emplace_back("                  PED.OBSERVACAO_CERTIFICADO,");
    // Grouping by the composition's columns keeps components with different values on separate
    // rows. The order by NOTAS is required: the run starts a new page whenever the number changes
    // from one row to the next, so an invoice's rows must be adjacent.
    const std::vector<std::string> fim = {
        "                  PROD.SIF,",     "                  C.QUANTIDADE,",
        "                  C.PERCENTUAL,", "                  C.DESCRICAO) TMP",
        " ORDER BY NOTAS, CODIGO_PRODUTO",
    };
    linhas.insert(linhas.end(), fim.begin(), fim.end());
    return linhas;
}

} // namespace printing
