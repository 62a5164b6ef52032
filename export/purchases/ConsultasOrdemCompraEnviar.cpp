// The purchase-order sending window's statements.
#include "export/purchases/ConsultasOrdemCompraEnviar.h"

namespace exportsettings {
namespace {

// Builds the SQL that picks approved orders for sending, finds sender and recipient addresses,
// fills the e-mail and the printed order, and marks an order sent. The caller must first store the
// chosen orders as year/number text in CLAUSULA_IN: the two supplier queries read key 20 through
// this fragment, while the report takes its key as a bind. The fragment starts with AND and needs
// the order table aliased O, so it can only follow an existing WHERE condition. The approval flag
// is 'S' on an order but 1 on an item.
constexpr const char* kOrdensSelecionadas = "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN "
                                            "(SELECT C.CARACTER FROM NOVRA.CLAUSULA_IN C "
                                            "WHERE C.CHAVE = 20)\n";

// Nests three REPLACE calls to drop dots, slashes and hyphens, so '12.345/67-8' becomes
// '12345678'. Other characters, spaces included, stay.
std::string enviarSemPontuacao(const std::string& coluna) {
    return "REPLACE(REPLACE(REPLACE(" + coluna + ", '.', ''), '/', ''), '-', '')";
}

} // namespace

// MIN over the sent flags tells whether an order is still unsent: flags 1, 1 give 1 and
// ENVIAR_ORDEM 0, while 1, null give 0 and ENVIAR_ORDEM 1. The inner NVL is needed because MIN
// skips nulls and would otherwise count the second supplier as fully sent. GROUP BY has to repeat
// the whole NVL name expression, since Oracle groups by expressions here, not by the alias.
std::string SelectFornecedorGrid() {
    return std::string(
               "SELECT O.CODIGO_FORNECEDOR,\n"
               "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\n"
               "       DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'W','Web','E-Mail') FORMA_ENVIO,\n"
               "       DECODE(MIN(NVL(O.ENVIADA, 0)), 1, 0, 1) ENVIAR_ORDEM\n"
               "  FROM NOVRA_MAT.ORDEM_COMPRA O, NOVRA_MAT.FORNECEDOR F\n"
               " WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
               "   AND O.APROVADO = 'S'\n") +
           kOrdensSelecionadas +
           " GROUP BY O.CODIGO_FORNECEDOR, NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL), F.FORMA_ENVIO_COTACAO\n"
           " ORDER BY 2";
}

// Uses the same selection as the grid but without grouping, so ENVIAR_ORDEM is decided for each
// order: a null ENVIADA falls to the default 1. A supplier whose sending form is neither F nor W,
// or is null, is shown as E-Mail. ORDEM_COMPRA_FORNECEDOR has the same year/number form as the
// stored selection.
std::string SelectFornecedor() {
    return std::string(
               "SELECT O.CODIGO_FORNECEDOR,\n"
               "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\n"
               "       DECODE(F.FORMA_ENVIO_COTACAO, 'F', 'Impresso', 'W','Web','E-Mail') FORMA_ENVIO,\n"
               "       DECODE(O.ENVIADA, 1, 0, 1) ENVIAR_ORDEM,\n"
               "       F.E_MAIL E_MAIL_FORNECEDOR, F.NOME_VENDEDOR, O.CODIGO_EMPRESA,\n"
               "       O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, F.ID_ENTIDADE,\n"
               "       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA_FORNECEDOR\n"
               "  FROM NOVRA_MAT.ORDEM_COMPRA O, NOVRA_MAT.FORNECEDOR F\n"
               " WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
               "   AND O.APROVADO = 'S'\n") +
           kOrdensSelecionadas + " ORDER BY 2, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";
}

// ORDEM exists to keep the process default ahead of the employee's addresses, which then sort
// alphabetically. UNION ALL removes nothing, so an address that is also the default appears twice.
// TRIM on both sides lets a blank-padded user name match, but the comparison stays case-sensitive.
std::string SelectRemetente() {
    return "SELECT P.REMETENTE_DEFAULT, 0 ORDEM\n"
           "  FROM NOVRA.PROCESSO_NOTIFICACAO P\n"
           " WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\n"
           "UNION ALL\n"
           "SELECT EE.EMAIL REMETENTE_DEFAULT, 1 ORDEM\n"
           "  FROM NOVRA_RH.FUNCIONARIO FU, NOVRA_VEN.ENTIDADE_EMAIL EE\n"
           " WHERE EE.ID_ENTIDADE = FU.ID_ENTIDADE\n"
           "   AND TRIM(FU.USERNAME) = TRIM(:USUARIO)\n"
           " ORDER BY 2, 1";
}

// The outer joins keep the company row when it has no materials parameters or when the session
// user is no employee; the columns from those tables are then null. The buyer's name comes from
// the employee, but E_MAIL_COMPRADOR comes from the company.
std::string SelectDadosEmpresa() {
    return "SELECT PM.LINK_COTACAO_WEB, FU.NOME NOME_COMPRADOR, E.E_MAIL_COMPRADOR,\n"
           "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.ENDERECO ENDERECO_EMPRESA, E.FONE FONE_EMPRESA\n"
           "  FROM NOVRA_FIS.EMPRESA E, NOVRA_MAT.PARAMETRO_MATERIAIS PM, NOVRA_RH.FUNCIONARIO FU\n"
           " WHERE PM.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA\n"
           "   AND FU.USERNAME (+) = USER\n"
           "   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// Apart from the null attachment limit, which reads 0, nothing is optional: a missing parameter
// row, text or process 2 link leaves the result empty, and the next two queries help tell which.
// ID_ORDEM_COMPRA joins the digits rather than adding, so year 2024 and number 15 give 202415.
std::string SelectDadosEmail() {
    return "SELECT TO_NUMBER(O.ANO_ORDEM_COMPRA || O.NUMERO_ORDEM_COMPRA) ID_ORDEM_COMPRA,\n"
           "       PM.ID_AUTO_TEXTO_ORDEM_COMPRA, A.ASSUNTO, A.TEXTO MENSAGEM, F.RAZAO_SOCIAL,\n"
           "       A.ID_PROCESSO_NOTIFICACAO, O.CODIGO_EMPRESA, NVL(PM.TAMANHO_MAXIMO_ANEXO, 0) "
           "TAMANHO_MAXIMO_ANEXO\n"
           "  FROM NOVRA_MAT.ORDEM_COMPRA O, NOVRA_MAT.FORNECEDOR F, NOVRA_MAT.PARAMETRO_MATERIAIS PM,\n"
           "       NOVRA.AUTO_TEXTO A, NOVRA.PROCESSO_NOTIFICACAO P\n"
           " WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
           "   AND PM.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
           "   AND A.ID_AUTO_TEXTO = PM.ID_AUTO_TEXTO_ORDEM_COMPRA\n"
           "   AND P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO\n"
           "   AND P.ID_PROCESSO_NOTIFICACAO = 2\n"
           "   AND O.APROVADO = 'S'\n"
           "   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "   AND F.ID_ENTIDADE = :ID_ENTIDADE\n"
           "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// No row means the company has no parameter row; a row with null means the parameters name no
// order text.
std::string SelectAutoTextoEmpresa() {
    return "SELECT PM.ID_AUTO_TEXTO_ORDEM_COMPRA FROM NOVRA_MAT.PARAMETRO_MATERIAIS PM "
           "WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// The (+) on the comparison with 2 is essential. With it, a text tied to another process still
// returns the company's row with a null process; without it, that condition would discard the row
// and look the same as a company without parameters.
std::string SelectProcessoAutoTexto() {
    return "SELECT P.ID_PROCESSO_NOTIFICACAO\n"
           "  FROM NOVRA_MAT.PARAMETRO_MATERIAIS PM, NOVRA.AUTO_TEXTO A, NOVRA.PROCESSO_NOTIFICACAO P\n"
           " WHERE A.ID_AUTO_TEXTO (+) = PM.ID_AUTO_TEXTO_ORDEM_COMPRA\n"
           "   AND P.ID_PROCESSO_NOTIFICACAO (+) = A.ID_PROCESSO_NOTIFICACAO\n"
           "   AND P.ID_PROCESSO_NOTIFICACAO (+) = 2\n"
           "   AND PM.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// SEQUENCIAL fixes the order of the addresses. The sender query reads the same table without the
// TIPO filter.
std::string SelectEmailsEntidade() {
    return "SELECT EE.EMAIL FROM NOVRA_VEN.ENTIDADE_EMAIL EE WHERE EE.ID_ENTIDADE = :id_entidade AND EE.TIPO "
           "= "
           "'CP' ORDER BY EE.SEQUENCIAL";
}

// Order-level values repeat on each item row, so a reader must take them once per order and not
// sum them. The inline view R exists because VALOR_TOTAL_ORDEM uses column aliases, which Oracle
// does not let the same SELECT level reference. For example, items 1000, IPI 100, ST 50, freight
// 30, discount 100 and surcharge 20 give 1100. A null :ORDEM makes its condition compare the order
// with itself; a given one must also be stored under :CHAVE, since both conditions apply.
std::string SelectRelatorio() {
    // DESCONTO is an amount when TIPO_DESCONTO is 'V', otherwise a percentage of the item sum: 10
    // on 1000 gives 100. An item's VALOR adds IPI and ST: 10 units at 5.00 with 10% IPI,
    // VALOR_TOTAL 50 and ST 2 give 57. PREVISAO counts days from approval (method A, approved
    // orders), from today (V), or from issue. TOTAL_QUANTIDADE is null when the items use
    // different units, as quantities in different units cannot be added.
    return "SELECT R.*,\n"
           "       R.TOTAL_ITEM + R.TOTAL_IPI + R.TOTAL_ST + R.FRETE - R.VALOR_DESCONTO + R.VALOR_ACRESCIMO "
           "VALOR_TOTAL_ORDEM\n"
           "  FROM (\n"
           "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,\n"
           "       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,\n"
           "       O.DATA_EMISSAO, O.CODIGO_EMPRESA, O.OBSERVACAO,\n"
           "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.ENDERECO ENDERECO_EMPRESA,\n"
           "       E.CEP || ' ' || E.CIDADE || ' - ' || E.UF EMP_MUNICIPIO,\n"
           "       E.FONE || '  /  ' || E.FAX EMP_FONE_FAX,\n"
           "       " +
           enviarSemPontuacao("E.CNPJ") + " EMP_CNPJ, " + enviarSemPontuacao("E.INSCRICAO_ESTADUAL") +
           " EMP_IE,\n"
           "       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,\n"
           "       F.ENDERECO ENDERECO_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR, F.CEP CEP_FORNECEDOR,\n"
           "       " +
           enviarSemPontuacao("F.CGC") + " FOR_CGC, " + enviarSemPontuacao("F.INSCRICAO_ESTADUAL") +
           " FOR_INSCRICAO_ESTADUAL,\n"
           "       F.NOME_VENDEDOR, F.FONE FONE_FORNECEDOR, F.FAX FAX_FORNECEDOR, F.E_MAIL "
           "E_MAIL_FORNECEDOR,\n"
           "       I.DESCRICAO DESCRICAO_MOEDA,\n"
           "       DECODE(NVL(PM.METODO_CALC_PRAZO_ENTREGA_OC, 'E'),\n"
           "              'A', DECODE(O.APROVADO, 'S', ROUND(O.PREVISAO_ENTREGA - NVL(O.DATA_APROVADO, "
           "O.DATA_EMISSAO)),\n"
           "                          ROUND(O.PREVISAO_ENTREGA - O.DATA_EMISSAO)),\n"
           "              'V', ROUND(O.PREVISAO_ENTREGA - TRUNC(SYSDATE)),\n"
           "              ROUND(O.PREVISAO_ENTREGA - O.DATA_EMISSAO)) || ' Dia(s)' PREVISAO,\n"
           "       SUBSTR(CP.DESCRICAO, 1, 400) CONDICAO_PAGAMENTO,\n"
           "       L.DESCRICAO_LOCAL LOCAL_ENTREGA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
           "       DECODE(O.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', 'R', 'A Retirar') TIPO_FRETE,\n"
           "       IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA UNIDADE, IC.CODIGO_MATERIAL, IC.MARCA,\n"
           "       M.NOME MATERIAL, IC.VALOR_UNITARIO, NVL(IC.PERCENTUAL_IPI, 0) PERCENTUAL_IPI,\n"
           "       NVL(IC.VALOR_ICMS_ST, 0) ST,\n"
           "       IC.VALOR_TOTAL + ROUND(IC.QUANTIDADE * IC.VALOR_UNITARIO * NVL(IC.PERCENTUAL_IPI, 0) / "
           "100, 2)\n"
           "         + NVL(IC.VALOR_ICMS_ST, 0) VALOR,\n"
           "       (SELECT SUM(X.VALOR_TOTAL) FROM NOVRA_MAT.ITEM_COMPRA X WHERE X.ANO_ORDEM_COMPRA = "
           "O.ANO_ORDEM_COMPRA\n"
           "           AND X.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) TOTAL_ITEM,\n"
           "       NVL(O.IPI, 0) TOTAL_IPI,\n"
           "       (SELECT SUM(ROUND(NVL(X.VALOR_ICMS_ST, 0), 2)) FROM NOVRA_MAT.ITEM_COMPRA X\n"
           "         WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = "
           "O.NUMERO_ORDEM_COMPRA) TOTAL_ST,\n"
           "       NVL(O.FRETE, 0) FRETE,\n"
           "       DECODE(O.TIPO_DESCONTO, 'V', NVL(O.DESCONTO, 0),\n"
           "              ROUND((SELECT SUM(X.VALOR_TOTAL) FROM NOVRA_MAT.ITEM_COMPRA X\n"
           "                      WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
           "                        AND X.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) * NVL(O.DESCONTO, 0) "
           "/ "
           "100, 2)) VALOR_DESCONTO,\n"
           "       NVL(O.ACRESCIMOS, 0) VALOR_ACRESCIMO,\n"
           "       DECODE((SELECT COUNT(DISTINCT X.CODIGO_UNIDADE_MEDIDA) FROM NOVRA_MAT.ITEM_COMPRA X\n"
           "                WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = "
           "O.NUMERO_ORDEM_COMPRA), 1,\n"
           "              (SELECT SUM(X.QUANTIDADE) FROM NOVRA_MAT.ITEM_COMPRA X\n"
           "                WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = "
           "O.NUMERO_ORDEM_COMPRA), NULL) TOTAL_QUANTIDADE,\n"
           "       NVL(PM.IMPRIME_PRAZO_PGTO_OC, 'P') IMPRIME_PRAZO_PGTO_OC,\n"
           "       NVL(PM.FORMATO_CONDICAO_PAGAMENTO, 0) FORMATO_CONDICAO_PAGAMENTO,\n"
           "       (SELECT MAX(NVL(FA.NOME, X.USUARIO) || ' (' || X.USUARIO || ') - ' ||\n"
           "                   TO_CHAR(X.DATA_APROVADO, 'DD/MM/YYYY HH24:MI'))\n"
           "          FROM NOVRA_MAT.ITEM_COMPRA X, NOVRA_RH.FUNCIONARIO FA\n"
           "         WHERE X.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND X.NUMERO_ORDEM_COMPRA = "
           "O.NUMERO_ORDEM_COMPRA\n"
           "           AND X.APROVADO = 1 AND X.USUARIO IS NOT NULL AND FA.USERNAME (+) = X.USUARIO) "
           "USUARIO_APROVACAO,\n"
           "       (SELECT MAX(FC.NOME) FROM NOVRA_RH.FUNCIONARIO FC WHERE FC.USERNAME = O.USUARIO_CRIACAO) "
           "FANTASIA,\n"
           "       USER USUARIO\n"
           "  FROM NOVRA_MAT.ORDEM_COMPRA O, NOVRA_MAT.ITEM_COMPRA IC, NOVRA_MAT.MATERIAL M,\n"
           "       NOVRA_MAT.FORNECEDOR F, NOVRA_FIS.EMPRESA E, NOVRA_MAT.PARAMETRO_MATERIAIS PM,\n"
           "       NOVRA_FIN.INDICE I, NOVRA_MAT.LOCAL_ENTREGA L, NOVRA_VEN.TRANSPORTADORA T,\n"
           "       NOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA CP\n"
           " WHERE IC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
           "   AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
           "   AND IC.APROVADO = 1\n"
           "   AND M.CODIGO_MATERIAL (+) = IC.CODIGO_MATERIAL\n"
           "   AND F.CODIGO_FORNECEDOR (+) = O.CODIGO_FORNECEDOR\n"
           "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
           "   AND PM.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA\n"
           "   AND I.CODIGO_INDICE (+) = O.CODIGO_INDICE\n"
           "   AND L.SEQUENCIAL_LOCAL_ENTREGA (+) = O.SEQUENCIAL_LOCAL_ENTREGA\n"
           "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = O.SEQUENCIAL_TRANSPORTADORA\n"
           "   AND CP.ID_CONDICAO_PAGAMENTO_COMPRA (+) = O.ID_CONDICAO_PAGAMENTO_COMPRA\n"
           "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN\n"
           "       (SELECT C.CARACTER FROM NOVRA.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)\n"
           "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = NVL(:ORDEM, O.ANO_ORDEM_COMPRA || "
           "'/' || "
           "O.NUMERO_ORDEM_COMPRA)\n"
           ") R\n"
           " ORDER BY R.ANO_ORDEM_COMPRA, R.NUMERO_ORDEM_COMPRA, R.CODIGO_MATERIAL";
}

// The format bind matches the FORMATO_CONDICAO_PAGAMENTO column of the report. An installment
// without a payment form is kept by the outer join, counts as 0 days and reads A Vista in the days
// format. The sort names P.DATA_VENCIMENTO with its table so that it orders by the real date; the
// bare alias would order the formatted text, putting 01/12 before 02/01.
std::string SelectPagamentoCompra() {
    return "SELECT DECODE(:FORMATO_CONDICAO_PAGAMENTO, 0, TO_CHAR(P.DATA_VENCIMENTO, 'DD/MM/RRRR'),\n"
           "              DECODE(NVL(FP.DIAS, 0), 0, 'A Vista', FP.DIAS || ' DIAS')) DATA_VENCIMENTO,\n"
           "       NVL(FP.DIAS, 0) DIAS, P.VALOR_PARCELA\n"
           "  FROM NOVRA_MAT.PAGAMENTO_ORDEM P, NOVRA_MAT.FORMA_PAGAMENTO FP\n"
           " WHERE FP.CODIGO_FORMA_PAGAMENTO (+) = P.CODIGO_FORMA_PAGAMENTO\n"
           "   AND P.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "   AND P.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           " ORDER BY FP.DIAS, P.DATA_VENCIMENTO";
}

// EXISTS checks that the order still holds the material without joining its items, so several item
// rows of one material do not repeat a request. CONFIG_NOVRA has no join condition: the query
// relies on it holding one row, because no row would empty the result and two would double it.
std::string SelectSolicitacao() {
    // CONTA is the request's EMPENHO unless the unified chart is on and TIPO_ESTOQUE is 1. Then,
    // with UTILIZA_GRUPO_CONTAS 1, the account is looked up by family and group for the request's
    // company, and if that is null, for the company FILIAL links it to; with any other setting it
    // is the group's own account. Both lookups are scalar subqueries, so more than one matching
    // row raises an Oracle error.
    return "/*PRG# 7410*/\n"
           "SELECT R.ANO_REQUISICAO || ' / ' || R.NUMERO_REQUISICAO SOLICITACAO, I.QUANTIDADE,\n"
           "       R.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO OBJETO_CUSTO,\n"
           "       DECODE(C.PLANO_CONTAS_UNIFICADO, 1,\n"
           "              DECODE(R.TIPO_ESTOQUE, 1,\n"
           "                     DECODE(PM.UTILIZA_GRUPO_CONTAS, 1,\n"
           "                            NVL((SELECT GC.CONTA_CONTABIL FROM NOVRA_MAT.GRUPO_CONTA_CONTABIL "
           "GC\n"
           "                                  WHERE GC.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
           "                                    AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
           "                                    AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO),\n"
           "                                (SELECT GC.CONTA_CONTABIL FROM NOVRA_MAT.GRUPO_CONTA_CONTABIL "
           "GC,\n"
           "                                        NOVRA_FIS.FILIAL F\n"
           "                                  WHERE F.CODIGO_EMPRESA_FILIAL = R.CODIGO_EMPRESA\n"
           "                                    AND GC.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
           "                                    AND GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
           "                                    AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO)),\n"
           "                            G.CONTA_CONTABIL),\n"
           "                     R.EMPENHO),\n"
           "              R.EMPENHO) CONTA,\n"
           "       R.OBSERVACAO, R.SOLICITANTE, C.PLANO_CONTAS_UNIFICADO\n"
           "  FROM NOVRA_MAT.ITEM_REQUISICAO_COMPRA I, NOVRA_MAT.REQUISICAO_COMPRA R,\n"
           "       NOVRA_GER.OBJETO_CUSTO OC, NOVRA_MAT.MATERIAL M, NOVRA_MAT.GRUPO G,\n"
           "       NOVRA_MAT.PARAMETRO_MATERIAIS PM, NOVRA.CONFIG_NOVRA C\n"
           " WHERE R.ANO_REQUISICAO = I.ANO_REQUISICAO\n"
           "   AND R.NUMERO_REQUISICAO = I.NUMERO_REQUISICAO\n"
           "   AND OC.CODIGO_OBJETO_CUSTO (+) = R.CODIGO_OBJETO_CUSTO\n"
           "   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
           "   AND G.CODIGO_FAMILIA (+) = M.CODIGO_FAMILIA\n"
           "   AND G.CODIGO_GRUPO (+) = M.CODIGO_GRUPO\n"
           "   AND PM.CODIGO_EMPRESA (+) = R.CODIGO_EMPRESA\n"
           "   AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "   AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
           "   AND EXISTS (SELECT 1 FROM NOVRA_MAT.ITEM_COMPRA IC\n"
           "                WHERE IC.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
           "                  AND IC.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
           "                  AND IC.CODIGO_MATERIAL = I.CODIGO_MATERIAL)\n"
           " ORDER BY R.ANO_REQUISICAO, R.NUMERO_REQUISICAO";
}

// EXISTS depends on the company alone, not on the condition, so the result is all or nothing: one
// authority with IMPRIME_CONDICOES 1 brings out the company's whole list.
std::string SelectCondicaoF() {
    return "SELECT C.CODIGO_CONDICAO, C.CODIGO_CONDICAO || ' - ' || SUBSTR(C.DESCRICAO, 1, 255) CONDICAO\n"
           "  FROM NOVRA_MAT.CONDICAO_FORNECIMENTO C\n"
           " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "   AND EXISTS (SELECT 1 FROM NOVRA_MAT.ALCADA A\n"
           "                WHERE A.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND A.IMPRIME_CONDICOES = 1)\n"
           " ORDER BY C.CODIGO_CONDICAO";
}

// Here EXISTS is tied to each condition, through its authority link, the authority's family and
// group, and the materials on the order. Several matching authorities or items still give the
// condition once, which a plain join would not.
std::string SelectCondicaoFE() {
    return "SELECT C.CODIGO_CONDICAO, C.CODIGO_CONDICAO || ' - ' || SUBSTR(C.DESCRICAO, 1, 255) CONDICAO\n"
           "  FROM NOVRA_MAT.CONDICAO_FORNECIMENTO C\n"
           " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "   AND EXISTS (SELECT 1 FROM NOVRA_MAT.ALCADA_ESPECIAL AE, NOVRA_MAT.ALCADA_ESPECIAL_CONDICAO "
           "AC,\n"
           "                      NOVRA_MAT.ITEM_COMPRA IC, NOVRA_MAT.MATERIAL M\n"
           "                WHERE AC.CODIGO_CONDICAO = C.CODIGO_CONDICAO\n"
           "                  AND AE.SEQUENCIAL_ALCADA_ESPECIAL = AC.SEQUENCIAL_ALCADA_ESPECIAL\n"
           "                  AND AE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
           "                  AND AE.IMPRIME_CONDICOES = 1\n"
           "                  AND IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
           "                  AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
           "                  AND M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
           "                  AND M.CODIGO_FAMILIA = AE.CODIGO_FAMILIA\n"
           "                  AND M.CODIGO_GRUPO = AE.CODIGO_GRUPO)\n"
           " ORDER BY C.CODIGO_CONDICAO";
}

// The block has no commit, so the mark lasts only if the caller commits. It overwrites an earlier
// send date, and an order that does not exist raises no error. Afterwards both supplier queries
// treat the order as sent.
std::string UpdateOrdemEnviada() {
    return "BEGIN\n"
           "update novra_mat.ordem_compra\n"
           "set enviada = 1, data_envio = trunc(sysdate)\n"
           "where ano_ordem_compra    = :ano_ordem_compra\n"
           "and numero_ordem_compra = :numero_ordem_compra;\n"
           "END;";
}

} // namespace exportsettings
