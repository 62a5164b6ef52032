// The export order header's statements (lookups, header checks, the proforma link and the blocks that
// rebuild from it, the integration queue, the requirement texts), each with its parameters and the rows
// it gives on the demo database: proof that the demo database holds what the order header reads,
// writes and calls.
#include "tests/refdb/StatementCase.h"

#include <gtest/gtest.h>

namespace {

using refdb::testing::StatementCase;

db::Value n(double value) {
    return db::Value(value);
}

db::Value t(const char* value) {
    return db::Value(std::string(value));
}

// --- header checks
const std::string kContratoPreferencia =
    "SELECT /*PRG #7314*/ ID_CONTRATO_CAMBIO, CODIGO_BANCO, NUMERO_CONTRATO\n"
    "  FROM NOVRA_FIN.CONTRATO_CAMBIO\n"
    " WHERE NUMERO_CONTRATO = :NUMERO_CONTRATO\n"
    "   AND CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = "
    ":CODIGO_EMPRESA\n"
    "                           UNION\n"
    "                          SELECT F.CODIGO_EMPRESA_FILIAL FROM NOVRA_FIS.FILIAL F\n"
    "                           WHERE F.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM NOVRA_FIS.FILIAL M\n"
    "                                                       WHERE M.CODIGO_EMPRESA_FILIAL = "
    ":CODIGO_EMPRESA))\n"
    "   AND (:CODIGO_BANCO IS NULL OR CODIGO_BANCO = :CODIGO_BANCO)\n"
    " ORDER BY ID_CONTRATO_CAMBIO";
const std::string kContratoHeader = "ID_CONTRATO_CAMBIO\tCODIGO_BANCO\tNUMERO_CONTRATO\n";
// A second branch of the head office, with a contract of its own, and an unrelated company.
const std::vector<std::string> kOutrasEmpresas = {
    "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Filial Pelotas')",
    "INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 3)",
    "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Frigorífico Alheio')",
    "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
    "CODIGO_BANCO) VALUES (10, 3, '000140001', 2)",
    "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
    "CODIGO_BANCO) VALUES (11, 9, '000150001', 2)",
};

const std::string kVerificaDistribuicao =
    "SELECT (SELECT SUM(I.QUANTIDADE) FROM NOVRA_VEN.ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA = "
    "O.ID_ORDEM_VENDA)\n"
    "     - (SELECT SUM(D.QUANTIDADE) FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO D\n"
    "         WHERE D.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) QUANTIDADE\n"
    "  FROM NOVRA_VEN.ORDEM_VENDA O\n"
    " WHERE O.ID_ORDEM_VENDA = :id_ordem_venda";

// One pass over the order's products when the order has exactly one production company, each product
// with its summed quantity; the block commits after each product. The choices are conditions of the
// statements, as the engine's blocks take no IF.
const std::string kAtualizaDistribuicao =
    "BEGIN /*PRG #7314*/\n"
    "  FOR R IN (SELECT * FROM (\n"
    "            SELECT I.SEQUENCIAL_PRODUTO, SUM(I.QUANTIDADE) QUANTIDADE,\n"
    "                   (SELECT MIN(L.CODIGO_EMPRESA) FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L\n"
    "                     WHERE L.ID_ORDEM_VENDA = :id_ordem_venda) CODIGO_EMPRESA,\n"
    "                   (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO L\n"
    "                     WHERE L.ID_ORDEM_VENDA = :id_ordem_venda) QUANTIDADE_EMPRESAS\n"
    "              FROM NOVRA_VEN.ORDEM_VENDA_ITEM I\n"
    "             WHERE I.ID_ORDEM_VENDA = :id_ordem_venda\n"
    "             GROUP BY I.SEQUENCIAL_PRODUTO)\n"
    "             WHERE QUANTIDADE_EMPRESAS = 1) LOOP\n"
    "    DELETE FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = :id_ordem_venda\n"
    "       AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO AND CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "       AND R.QUANTIDADE = 0;\n"
    "    UPDATE NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO SET QUANTIDADE = R.QUANTIDADE\n"
    "     WHERE ID_ORDEM_VENDA = :id_ordem_venda AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\n"
    "       AND CODIGO_EMPRESA = R.CODIGO_EMPRESA AND R.QUANTIDADE <> 0;\n"
    "    INSERT INTO NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, ID_ORDEM_VENDA,\n"
    "           SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA)\n"
    "    SELECT novra_ven.sq_item_distribuicao_producao.NEXTVAL, :id_ordem_venda, R.SEQUENCIAL_PRODUTO,\n"
    "           R.QUANTIDADE, R.CODIGO_EMPRESA FROM DUAL\n"
    "     WHERE R.QUANTIDADE <> 0\n"
    "       AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO D\n"
    "                        WHERE D.ID_ORDEM_VENDA = :id_ordem_venda AND D.SEQUENCIAL_PRODUTO = "
    "R.SEQUENCIAL_PRODUTO\n"
    "                          AND D.CODIGO_EMPRESA = R.CODIGO_EMPRESA);\n"
    "    COMMIT;\n"
    "  END LOOP;\n"
    "END;";
const std::string kDistribuicao =
    "SELECT ID_ITEM_DISTRIBUICAO_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA\n"
    "  FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 801\n"
    " ORDER BY SEQUENCIAL_PRODUTO";
const std::string kDistribuicaoHeader =
    "ID_ITEM_DISTRIBUICAO_PRODUCAO\tSEQUENCIAL_PRODUTO\tQUANTIDADE\tCODIGO_EMPRESA\n";

const std::string kBloqueio =
    "SELECT /*PRG# 0263*/ H.TIPO\n"
    "  FROM NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
    " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND H.ID_HISTORICO_BLOQUEIO =\n"
    "       (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) FROM NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2\n"
    "         WHERE H2.CODIGO_CLIENTE = H.CODIGO_CLIENTE\n"
    "           AND H2.DATA = (SELECT MAX(H3.DATA) FROM NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3\n"
    "                           WHERE H3.CODIGO_CLIENTE = H.CODIGO_CLIENTE))";

const std::string kAgenteTipoComissao =
    "SELECT R.CODIGO_REPRESENTANTE, T.DESCRICAO\n"
    "  FROM NOVRA_FIN.REPRESENTANTE R, NOVRA_FIN.TIPO_COMISSAO T\n"
    " WHERE T.ID_TIPO_COMISSAO(+) = R.ID_TIPO_COMISSAO\n"
    "   AND R.CODIGO_REPRESENTANTE = :CodigoAgente AND R.ID_TIPO_COMISSAO IS NOT NULL";

// The partner's entity id as the lookup by one key reads it, then its activity.
const std::string kEntidadeAgente = "SELECT E.ATIVA FROM NOVRA_VEN.ENTIDADE E\n"
                                    " WHERE E.ID_ENTIDADE = (SELECT ID_ENTIDADE FROM NOVRA_FIN.REPRESENTANTE "
                                    "WHERE CODIGO_REPRESENTANTE = :1)";

// --- the proforma link
const std::string kProforma =
    "SELECT P.ID_PROFORMA, P.NUMERO_PROFORMA, NVL(P.IMPORTADOR, E.NOME) IMPORTADOR_PROFORMA,\n"
    "       P.CODIGO_IMPORTADOR, PA.CODIGO_PAIS, FP.CODIGO_FORMA_PAGAMENTO, IC.CODIGO_INCOTERMS,\n"
    "       PO.DESCRICAO DESCRICAO_PORTO_ORIGEM, PD.DESCRICAO DESCRICAO_PORTO_DESTINO,\n"
    "       NVL(P.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO, NVL(P.REGULARIZADO, 'N') REGULARIZADO,\n"
    "       NVL(P.SITUACAO, 'A') SITUACAO, NVL(P.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO,\n"
    "       (SELECT COUNT(*) FROM NOVRA_VEN.PROFORMA_ITEM I WHERE I.ID_PROFORMA = P.ID_PROFORMA) "
    "QTDE_ITENS,\n"
    "       (SELECT COUNT(*) FROM NOVRA_VEN.PROFORMA_ITEM I WHERE I.ID_PROFORMA = P.ID_PROFORMA\n"
    "           AND I.SEQUENCIAL_PRODUTO IS NULL) QTDE_ITENS_SEM_PRODUTO,\n"
    "       (SELECT COUNT(*) FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO L WHERE L.ID_PROFORMA = P.ID_PROFORMA)"
    " QTDE_EMPRESAS_PRODUCAO\n"
    "  FROM NOVRA_VEN.PROFORMA P, NOVRA_VEN.ENTIDADE E, NOVRA_FIS.PAIS PA, "
    "NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO "
    "FP,\n"
    "       NOVRA_VEN.INCOTERMS IC, NOVRA_VEN.PORTO PO, NOVRA_VEN.PORTO PD, NOVRA_VEN.PARAMETRO_EXPORTACAO "
    "PE\n"
    " WHERE E.CODIGO_ENTIDADE(+) = P.CODIGO_IMPORTADOR AND PA.ID_PAIS = P.PAIS_DESTINO\n"
    "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = P.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
    "   AND IC.ID_INCOTERMS(+) = P.ID_INCOTERMS AND PO.SEQUENCIAL_PORTO(+) = P.PORTO_ORIGEM\n"
    "   AND PD.SEQUENCIAL_PORTO(+) = P.PORTO_DESTINO AND PE.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA\n"
    "   AND (P.SITUACAO = 'V' OR P.SITUACAO = DECODE(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 1, 'O', 'F'))\n"
    "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA O WHERE O.ID_PROFORMA = P.ID_PROFORMA\n"
    "                      AND O.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA_PROFORMA OP WHERE OP.ID_PROFORMA = "
    "P.ID_PROFORMA\n"
    "                      AND OP.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)";
const std::string kProformaHeader =
    "ID_PROFORMA\tNUMERO_PROFORMA\tIMPORTADOR_PROFORMA\tCODIGO_IMPORTADOR\tCODIGO_PAIS\tCODIGO_FORMA_"
    "PAGAMENTO\t"
    "CODIGO_INCOTERMS\tDESCRICAO_PORTO_ORIGEM\tDESCRICAO_PORTO_DESTINO\tSITUACAO_APROVACAO\tREGULARIZADO\t"
    "SITUACAO\tPRE_PAGAMENTO\tQTDE_ITENS\tQTDE_ITENS_SEM_PRODUTO\tQTDE_EMPRESAS_PRODUCAO\n";

const std::string kPesquisaProforma =
    "SELECT P.ID_PROFORMA \"Código\", P.NUMERO_PROFORMA \"Proforma\", NVL(P.IMPORTADOR, E.NOME) "
    "\"Importador\"\n"
    "  FROM NOVRA_VEN.PROFORMA P, NOVRA_VEN.ENTIDADE E, NOVRA_VEN.PARAMETRO_EXPORTACAO PE\n"
    " WHERE E.CODIGO_ENTIDADE(+) = P.CODIGO_IMPORTADOR AND PE.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND (P.SITUACAO = 'V' OR P.SITUACAO = DECODE(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 1, 'O', 'F'))\n"
    "   AND NVL(P.SITUACAO_APROVACAO, 'A') = 'A' AND NVL(P.REGULARIZADO, 'N') = 'S'\n"
    "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA O WHERE O.ID_PROFORMA = P.ID_PROFORMA\n"
    "                      AND O.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA_PROFORMA OP WHERE OP.ID_PROFORMA = "
    "P.ID_PROFORMA\n"
    "                      AND OP.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)\n"
    " ORDER BY P.ID_PROFORMA";

const std::string kAtualizaEmpresaProducaoProforma =
    "BEGIN\n"
    "  DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;\n"
    "  INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_LINHA_PRODUCAO,\n"
    "         ID_ORDEM_VENDA, CODIGO_EMPRESA)\n"
    "  SELECT NOVRA_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL, NULL, :ID_ORDEM_VENDA, L.CODIGO_EMPRESA\n"
    "    FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO L WHERE L.ID_PROFORMA = :ID_PROFORMA;\n"
    "  COMMIT;\n"
    "END;";

const std::string kInseriProdutosProforma =
    "BEGIN\n"
    "  FOR R IN (SELECT DISTINCT I.SEQUENCIAL_PRODUTO FROM NOVRA_VEN.PROFORMA_ITEM I, NOVRA_VEN.PROFORMA P\n"
    "             WHERE I.ID_PROFORMA = P.ID_PROFORMA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "               AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA_OLD) LOOP\n"
    "    DELETE FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    "       AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO;\n"
    "  END LOOP;\n"
    "  FOR R IN (SELECT I.SEQUENCIAL_PRODUTO, PR.ID_FICHA_TECNICA, PR.TIPO_UNIDADE_EMBARQUE, I.VALOR,\n"
    "                   I.DESCRICAO_PRODUTO, SUM(NVL(I.PESO_LIQUIDO, 0)) PESO_LIQUIDO\n"
    "              FROM NOVRA_VEN.PROFORMA_ITEM I, NOVRA_VEN.PROFORMA P, NOVRA_VEN.PRODUTO PR\n"
    "             WHERE I.ID_PROFORMA = P.ID_PROFORMA AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "               AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA\n"
    "               AND NOT EXISTS (SELECT 1 FROM NOVRA_VEN.ORDEM_VENDA_ITEM OI\n"
    "                                WHERE OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    "                                  AND OI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
    "             GROUP BY I.SEQUENCIAL_PRODUTO, PR.ID_FICHA_TECNICA, PR.TIPO_UNIDADE_EMBARQUE, I.VALOR,\n"
    "                      I.DESCRICAO_PRODUTO\n"
    "             ORDER BY I.SEQUENCIAL_PRODUTO, I.VALOR) LOOP\n"
    "    INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,\n"
    "           TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME,\n"
    "           ID_FICHA_TECNICA)\n"
    "    VALUES (novra_ven.sq_ordem_venda_item.NEXTVAL, :ID_ORDEM_VENDA, R.SEQUENCIAL_PRODUTO, 'P',\n"
    "            1000 * R.PESO_LIQUIDO, R.VALOR / 1000, R.VALOR / 1000, 0, 0, R.DESCRICAO_PRODUTO,\n"
    "            R.ID_FICHA_TECNICA);\n"
    "  END LOOP;\n"
    "  COMMIT;\n"
    "END;";
const std::string kItensOrdem = "SELECT ID_ORDEM_VENDA_ITEM, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE,\n"
                                "       VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME\n"
                                "  FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1001\n"
                                " ORDER BY ID_ORDEM_VENDA_ITEM";
const std::string kItensHeader = "ID_ORDEM_VENDA_ITEM\tSEQUENCIAL_PRODUTO\tTIPO_UNIDADE\tQUANTIDADE\t"
                                 "VALOR_UNITARIO\tVALOR_UNITARIO_FOB\tVALOR_FRETE\tRESUMIDO\tNOME\n";
const std::string kNovaOrdem = "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, "
                               "DESCRICAO, CATEGORIA, TIPO, ID_PROFORMA)"
                               " VALUES (NOVRA_VEN.SQ_ORDEM_VENDA.NEXTVAL, 1, 'CT-2024/140', 'C', 'ED', 7)";

// --- the header field lookups
const std::string kPesquisaCliente =
    "select /*PRG# 7313*/ C.codigo_cliente \"Código\", C.razao_social \"Razão Social\"\n"
    "  from novra_fin.cliente C, novra_ven.v_entidade e\n"
    " where C.id_entidade = e.id_entidade";
const std::string kPesquisaAgente =
    "select /*PRG# 7313*/ R.codigo_representante \"Código\", R.razao_social \"Razão Social\"\n"
    "  from novra_fin.representante R, novra_ven.v_entidade e\n"
    " where R.id_entidade = e.id_entidade\n"
    " order by R.razao_social";
const std::string kPesquisaDespachante =
    "select /*PRG# 7313*/ F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\"\n"
    "  from novra_mat.fornecedor F, novra_ven.v_entidade e\n"
    " where F.id_entidade = e.id_entidade";
const std::string kPesquisaFormaPagamento =
    "select /*PRG# 7313*/ codigo_forma_pagamento \"Código\", descricao \"Descrição\"\n"
    "  from novra_ven.forma_pagamento_exportacao f\n"
    " where (NVL(F.TODAS_EMPRESAS,1) = 1\n"
    "        or exists (select 1 from novra_ven.forma_pagamento_exportacao_emp fe\n"
    "                    where fe.id_forma_pagamento_exportacao = f.id_forma_pagamento_exportacao\n"
    "                      and fe.codigo_empresa = :codigo_empresa))";
const std::string kMoeda =
    "select /*PRG# 7313*/ descricao, cifra from novra_fin.indice where codigo_indice = "
    ":codigo_indice";
const std::string kObrigaComprador =
    "select nvl(OBRIGA_COMPRADOR_ORDEM_VENDA,0) OBRIGA_COMPRADOR_ORDEM_VENDA "
    "from NOVRA_VEN.PARAMETRO_EXPORTACAO t \n"
    " where codigo_empresa = :codigo_empresa ";
const std::string kMercadosPais = "select d.id_destino_abate, d.descricao, count(1) over() qtde\n"
                                  "  from novra_pec.destino_abate_pais dp, novra_pec.destino_abate d, "
                                  "novra_fis.pais p\n"
                                  " where d.ativo = 1\n"
                                  "   and d.id_destino_abate = dp.id_destino_abate\n"
                                  "   and p.id_pais = dp.id_pais\n"
                                  "   and p.codigo_pais = :codigo_pais\n"
                                  " order by d.id_destino_abate";

// --- destination market, port, language and buyer
const std::string kPesquisaMercado =
    "select /*PRG# 7313*/ d.id_destino_abate \"Código\", d.descricao \"Descrição\", d.sigla \"Sigla\"\n"
    "  from novra_pec.destino_abate d, novra_pec.destino_abate_pais dp, novra_fis.pais p\n"
    " where d.tipo_destino = 'D' and nvl(d.ativo, 1) = 1\n"
    "   and dp.id_destino_abate = d.id_destino_abate and p.id_pais = dp.id_pais\n"
    "   and p.codigo_pais = :codigo_pais\n"
    " order by d.id_destino_abate";
const std::string kMercado =
    "SELECT D.DESCRICAO, D.EXIGE_CONTROLE_CONTRA_MARCA, D.VOLUME_MAXIMO_CONTRA_MARCA, "
    "D.PESO_MAXIMO_CONTRA_MARCA\n"
    "  FROM NOVRA_PEC.DESTINO_ABATE D WHERE D.ID_DESTINO_ABATE = :1\n"
    "AND (D.TIPO_DESTINO = 'D' AND NVL(D.ATIVO, 1) = 1 AND EXISTS (SELECT 1 FROM "
    "NOVRA_PEC.DESTINO_ABATE_PAIS "
    "DP,\n"
    " NOVRA_FIS.PAIS P WHERE DP.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE AND P.ID_PAIS = DP.ID_PAIS\n"
    " AND P.CODIGO_PAIS = :CODIGO_PAIS))";
const std::string kPesquisaPorto =
    "select /*PGR# 8564*/ p.sequencial_porto \"Código\", p.descricao \"Porto\"\n"
    "  from novra_ven.porto p, novra_fis.pais c\n"
    " where c.id_pais = p.id_pais and c.codigo_pais = :codigo_pais\n"
    " order by p.sequencial_porto";
const std::string kPesquisaIdioma =
    "select id_idioma \"Código\", descricao \"Descrição\" from novra_pcp.idioma "
    "order by id_idioma";

// --- the integration queue and the requirement texts
const std::string kVerificaIntegracaoFila = "SELECT 1 FROM NOVRA_VEN.INTEGRACAO_OSGT\n"
                                            " WHERE TABELA = 'ORDEM_VENDA' AND TIPO_TRANSACAO = 'U'\n"
                                            "   AND STATUS_INTEGRACAO = 'P' AND CHAVE = :CHAVE";
const std::string kInclusaoRealizada = "SELECT STATUS_INTEGRACAO FROM NOVRA_VEN.INTEGRACAO_OSGT\n"
                                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND TABELA = 'ORDEM_VENDA'\n"
                                       "   AND CHAVE = :CHAVE AND TIPO_TRANSACAO = 'I'";
const std::string kUltimaIntegracao =
    "SELECT Q.ID_INTEGRACAO_OSGT, DECODE(Q.TIPO_TRANSACAO, 'I', 'INCLUSÃO', 'U', 'ATUALIZAÇÃO', 'D', "
    "'REMOÇÃO')"
    " TIPO_TRANSACAO,\n"
    "       DECODE(Q.STATUS_INTEGRACAO, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO') STATUS_INTEGRACAO\n"
    "  FROM NOVRA_VEN.INTEGRACAO_OSGT Q\n"
    " WHERE Q.TABELA = 'ORDEM_VENDA' AND Q.CHAVE = :chave AND Q.CODIGO_EMPRESA = :codigo_empresa\n"
    "   AND Q.DATA_TRANSACAO = (SELECT MAX(Q2.DATA_TRANSACAO) FROM NOVRA_VEN.INTEGRACAO_OSGT Q2\n"
    "                            WHERE Q2.TABELA = Q.TABELA AND Q2.CHAVE = Q.CHAVE\n"
    "                              AND Q2.CODIGO_EMPRESA = Q.CODIGO_EMPRESA)";
const std::string kInsereIntegracao =
    "insert into novra_ven.integracao_osgt (id_integracao_osgt, chave, data_transacao, tabela, "
    "tipo_transacao,\n"
    " status_integracao, codigo_empresa, usuario)\n"
    "values (:id_integracao_osgt, :chave, :data_transacao, :tabela, :tipo_transacao, :status_integracao,\n"
    " :codigo_empresa, :usuario)";

// --- the financial views the order window opens with the order
const std::string kResumoFinanceiro =
    "SELECT V.*, V.VALOR_ESTIMADO_PREVISTO - V.VALOR_ADTO_PREVISTO VALOR_SALDO_PREVISTO,\n"
    "       V.VALOR_ESTIMADO_PREVISTO - V.VALOR_ADTO_RECEBIDO - V.VALOR_SLD_RECEBIDO VALOR_SALDO_RECEBIDO,\n"
    "       V.VALOR_ADTO_RECEBIDO + (V.VALOR_ESTIMADO_PREVISTO - V.VALOR_ADTO_RECEBIDO) - "
    "V.VALOR_MOV_DEBITO\n"
    "         + V.VALOR_MOV_CREDITO VALOR_TOTAL_LIQUIDO,\n"
    "       V.VALOR_ADTO_RECEBIDO + V.VALOR_SLD_RECEBIDO - V.VALOR_MOV_DEBITO + V.VALOR_MOV_CREDITO"
    " VALOR_TOTAL_LIQUIDO_OP\n"
    "  FROM (SELECT NVL(T.VALOR, 0) VALOR_ESTIMADO_PREVISTO,\n"
    "               ROUND(NVL(T.VALOR, 0) * NVL(FP.PERCENTUAL_ADIANTAMENTO, 0) / 100, 2) "
    "VALOR_ADTO_PREVISTO,\n"
    "               NVL((SELECT SUM(I.VALOR_VINCULADO) FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM I\n"
    "                     WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND NVL(I.CLASSE, 'A') = 'A'), 0)"
    " VALOR_ADTO_RECEBIDO,\n"
    "               NVL((SELECT SUM(I.VALOR_VINCULADO) FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM I\n"
    "                     WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND I.CLASSE = 'S'), 0) "
    "VALOR_SLD_RECEBIDO,\n"
    "               NVL((SELECT SUM(M.VALOR) FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO M\n"
    "                     WHERE M.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND M.TIPO_MOVIMENTO = 'D'), 0)"
    " VALOR_MOV_DEBITO,\n"
    "               NVL((SELECT SUM(M.VALOR) FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO M\n"
    "                     WHERE M.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND M.TIPO_MOVIMENTO = 'C'), 0)"
    " VALOR_MOV_CREDITO\n"
    "          FROM NOVRA_VEN.ORDEM_VENDA O, NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO FP,\n"
    "               (SELECT SUM(QUANTIDADE * VALOR_UNITARIO) VALOR FROM NOVRA_VEN.ORDEM_VENDA_ITEM\n"
    "                 WHERE ID_ORDEM_VENDA = :id_ordem_venda) T\n"
    "         WHERE FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
    "           AND O.ID_ORDEM_VENDA = :id_ordem_venda) V";
const std::string kResumoHeader = "VALOR_ESTIMADO_PREVISTO\tVALOR_ADTO_PREVISTO\tVALOR_ADTO_RECEBIDO\tVALOR_"
                                  "SLD_RECEBIDO\tVALOR_MOV_DEBITO\t"
                                  "VALOR_MOV_CREDITO\tVALOR_SALDO_PREVISTO\tVALOR_SALDO_RECEBIDO\tVALOR_"
                                  "TOTAL_LIQUIDO\tVALOR_TOTAL_LIQUIDO_OP\n";
const std::string kResumoHistorico =
    "SELECT H.DESCRICAO, DECODE(M.TIPO_MOVIMENTO, 'D', 'DEB', 'CRE') TIPO, SUM(M.VALOR) VALOR\n"
    "  FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO M, NOVRA_FIN.HISTORICO_BANCARIO H\n"
    " WHERE H.CODIGO_HISTORICO_BANCARIO(+) = M.CODIGO_HISTORICO_BANCARIO AND M.ID_ORDEM_VENDA = "
    ":ID_ORDEM_VENDA\n"
    " GROUP BY H.DESCRICAO, M.TIPO_MOVIMENTO\n"
    " ORDER BY H.DESCRICAO";
const std::string kOrdensPagamento =
    "SELECT OP.ID_ORDEM_PAGAMENTO, OP.NUMERO_ORDEM_PAGAMENTO, B.NOME, I.CIFRA || ' - ' || I.DESCRICAO MOEDA, "
    "OP.VALOR,\n"
    "       DECODE(C.ID_CONTA_CORRENTE, NULL, '0', C.NUMERO_CONTA || '-' || C.DIGITO_CONTA) NUMERO_CONTA,"
    " C.DESCRICAO\n"
    "  FROM NOVRA_FIN.ORDEM_PAGAMENTO OP, NOVRA_FIN.BANCO B, NOVRA_FIN.INDICE I, NOVRA_FIN.CONTA_CORRENTE C\n"
    " WHERE B.CODIGO_BANCO(+) = OP.CODIGO_BANCO AND I.CODIGO_INDICE(+) = OP.CODIGO_MOEDA\n"
    "   AND C.ID_CONTA_CORRENTE(+) = OP.ID_CONTA_CORRENTE\n"
    "   AND (EXISTS (SELECT 1 FROM NOVRA_FIN.ORDEM_PAGAMENTO_ITEM OI WHERE OI.ID_ORDEM_PAGAMENTO = "
    "OP.ID_ORDEM_PAGAMENTO\n"
    "                   AND OI.ID_ORDEM_VENDA = :id_ordem_venda)\n"
    "        OR EXISTS (SELECT 1 FROM NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO M WHERE M.ID_ORDEM_PAGAMENTO = "
    "OP.ID_ORDEM_PAGAMENTO\n"
    "                      AND M.ID_ORDEM_VENDA = :id_ordem_venda))";

const std::string kMoedaTravada =
    "select c.id_container\n"
    "  from novra_ven.container c, novra_ven.invoice i, novra_ven.ordem_venda o\n"
    " where c.id_invoice = i.id_invoice and o.id_ordem_venda = i.id_ordem_venda\n"
    "   and i.id_ordem_venda = :vIdOrdemVenda\n"
    "   and c.data_liberacao_expedicao is not null and c.situacao = 'F'";

// The activity of each partner of the demo order, and its proforma and buyer: what its save checks read.
const std::string kParceirosDemo =
    "SELECT (SELECT E.ATIVA FROM NOVRA_FIN.CLIENTE C, NOVRA_VEN.ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = O.CODIGO_CLIENTE) IMPORTADOR,\n"
    "       (SELECT E.ATIVA FROM NOVRA_FIN.CLIENTE C, NOVRA_VEN.ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = O.CODIGO_NOTIFICADO) NOTIFICADO,\n"
    "       (SELECT E.ATIVA FROM NOVRA_FIN.CLIENTE C, NOVRA_VEN.ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = O.CODIGO_CONSIGNATARIO) "
    "CONSIGNATARIO,\n"
    "       (SELECT E.ATIVA FROM NOVRA_MAT.FORNECEDOR F, NOVRA_VEN.ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = O.CODIGO_DESPACHANTE) "
    "DESPACHANTE,\n"
    "       (SELECT E.ATIVA FROM NOVRA_FIN.REPRESENTANTE R, NOVRA_VEN.ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.CODIGO_REPRESENTANTE = O.CODIGO_AGENTE) AGENTE,\n"
    "       (SELECT E.ATIVA FROM NOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = O.CODIGO_COMPRADOR) COMPRADOR,\n"
    "       P.NUMERO_PROFORMA\n"
    "  FROM NOVRA_VEN.ORDEM_VENDA O, NOVRA_VEN.PROFORMA P\n"
    " WHERE P.ID_PROFORMA(+) = O.ID_PROFORMA AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA";

const StatementCase kOrderHeaderCases[] = {
    // The preferred exchange contract: the company, and the branches of the head offices it belongs to.
    {.name = "ContractOfTheCompany",
     .sql = kContratoPreferencia,
     .params = {{"NUMERO_CONTRATO", t("000123456")}, {"CODIGO_EMPRESA", n(1)}, {"CODIGO_BANCO", db::Value()}},
     .expected = kContratoHeader + "1\t1\t000123456\n"},
    {.name = "ContractOfTheBranchItself",
     .sql = kContratoPreferencia,
     .params = {{"NUMERO_CONTRATO", t("000123456")}, {"CODIGO_EMPRESA", n(2)}, {"CODIGO_BANCO", db::Value()}},
     .expected = kContratoHeader + "2\t1\t000123456\n"},
    {.name = "ContractOfTheOtherBank",
     .sql = kContratoPreferencia,
     .params = {{"NUMERO_CONTRATO", t("000130777")}, {"CODIGO_EMPRESA", n(1)}, {"CODIGO_BANCO", n(1)}},
     .expected = kContratoHeader},
    {.name = "ContractOfThePreferredBank",
     .sql = kContratoPreferencia,
     .params = {{"NUMERO_CONTRATO", t("000130777")}, {"CODIGO_EMPRESA", n(1)}, {"CODIGO_BANCO", n(2)}},
     .expected = kContratoHeader + "3\t2\t000130777\n"},
    {.name = "ContractOfASiblingBranch",
     .sql = kContratoPreferencia,
     .params = {{"NUMERO_CONTRATO", t("000140001")}, {"CODIGO_EMPRESA", n(2)}, {"CODIGO_BANCO", db::Value()}},
     .expected = kContratoHeader + "10\t2\t000140001\n",
     .setup = kOutrasEmpresas},
    {.name = "ContractOfAnUnrelatedCompany",
     .sql = kContratoPreferencia,
     .params = {{"NUMERO_CONTRATO", t("000150001")}, {"CODIGO_EMPRESA", n(2)}, {"CODIGO_BANCO", db::Value()}},
     .expected = kContratoHeader,
     .setup = kOutrasEmpresas},

    // Production distribution: balanced for the demo order; one company follows the items.
    {.name = "DistributionBalanced",
     .sql = kVerificaDistribuicao,
     .params = {{"id_ordem_venda", n(801)}},
     .expected = "QUANTIDADE\n0\n"},
    {.name = "DistributionWithoutRowsIsNull",
     .sql = kVerificaDistribuicao,
     .params = {{"id_ordem_venda", n(803)}},
     .expected = "QUANTIDADE\n\\N\n"},
    {.name = "DistributionFollowsTheItemsOfTheOneCompany",
     .sql = kAtualizaDistribuicao,
     .params = {{"id_ordem_venda", n(801)}},
     .expected = kDistribuicaoHeader + "9001\t31\t12500\t1\n10001\t32\t8000\t1\n",
     .setup = {"UPDATE NOVRA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 12500 WHERE ID_ORDEM_VENDA_ITEM = 1",
               "DELETE FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ITEM_DISTRIBUICAO_PRODUCAO = 9002"},
     .check = kDistribuicao},
    {.name = "DistributionOfAProductWithoutQuantityGoes",
     .sql = kAtualizaDistribuicao,
     .params = {{"id_ordem_venda", n(801)}},
     .expected = kDistribuicaoHeader + "9001\t31\t12000\t1\n",
     .setup = {"UPDATE NOVRA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 0 WHERE ID_ORDEM_VENDA_ITEM = 2"},
     .check = kDistribuicao},
    {.name = "DistributionOfSeveralCompaniesStays",
     .sql = kAtualizaDistribuicao,
     .params = {{"id_ordem_venda", n(801)}},
     .expected = kDistribuicaoHeader + "9001\t31\t12000\t1\n9002\t32\t8000\t1\n",
     .setup =
         {"UPDATE NOVRA_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 12500 WHERE ID_ORDEM_VENDA_ITEM = 1",
          "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
          "CODIGO_EMPRESA) VALUES (9100, 801, 2)"},
     .check = kDistribuicao},

    // The importer's latest blocking row: by date, then by key.
    {.name = "ClientReleasedAfterABlock",
     .sql = kBloqueio,
     .params = {{"CODIGO_CLIENTE", n(5002)}},
     .expected = "TIPO\nL\n"},
    {.name = "ClientBlockedOnTheDayOfItsRelease",
     .sql = kBloqueio,
     .params = {{"CODIGO_CLIENTE", n(5004)}},
     .expected = "TIPO\nB\n"},
    {.name = "ClientNeverBlocked",
     .sql = kBloqueio,
     .params = {{"CODIGO_CLIENTE", n(5001)}},
     .expected = "TIPO\n"},

    {.name = "DemoOrderPassesThePartnerChecks",
     .sql = kParceirosDemo,
     .params = {{"ID_ORDEM_VENDA", n(801)}},
     .expected = "IMPORTADOR\tNOTIFICADO\tCONSIGNATARIO\tDESPACHANTE\tAGENTE\tCOMPRADOR\tNUMERO_PROFORMA\n"
                 "1\t1\t1\t1\t1\t1\tPF-57\n"},
    {.name = "AgentWithCommissionType",
     .sql = kAgenteTipoComissao,
     .params = {{"CodigoAgente", n(301)}},
     .expected = "CODIGO_REPRESENTANTE\tDESCRICAO\n301\tPercentual sobre o valor FOB\n"},
    {.name = "AgentIsAnActiveEntity",
     .sql = kEntidadeAgente,
     .params = {{"1", t("301")}},
     .expected = "ATIVA\n1\n"},
    {.name = "LabelsProducedForTheOrder",
     .sql = "SELECT COUNT(*) QTDE FROM NOVRA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA",
     .params = {{"ID_ORDEM_VENDA", n(801)}},
     // The three lots of its shipment and the fourteen boxes produced for it since.
     .expected = "QTDE\n17\n"},
    {.name = "HeadOfficeRequiresTheMarket",
     .sql = "select habilitado_ue from novra_pec.parametros where codigo_empresa = :codigo_empresa",
     .params = {{"codigo_empresa", n(1)}},
     .expected = "HABILITADO_UE\n1\n"},
    {.name = "ProductionOrderTiesTheProforma",
     .sql = "SELECT ID_ORDEM_VENDA, COUNT(*) QTDE FROM NOVRA_PCP.ITEM_TABELA_PCP\n"
            " WHERE ID_ORDEM_VENDA IN (801, 802) GROUP BY ID_ORDEM_VENDA",
     .expected = "ID_ORDEM_VENDA\tQTDE\n802\t1\n"},
    {.name = "ProformaIdByNumberInTheCompany",
     .sql = "SELECT ID_PROFORMA FROM NOVRA_VEN.PROFORMA WHERE NUMERO_PROFORMA = :1\nAND (CODIGO_EMPRESA = 1)",
     .params = {{"1", t("PF-57")}},
     .expected = "ID_PROFORMA\n2\n"},

    // The proforma of a number, with its terms and its counts, unless another order uses it.
    {.name = "ProformaEligible",
     .sql = kProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"NUMERO_PROFORMA", t("PF-62")}, {"ID_ORDEM_VENDA", n(0)}},
     .expected = kProformaHeader +
                 "7\tPF-62\tKessel Fleischimport GmbH\t5001\tDE\tCAD\tCFR\tPARANAGUA - PR - "
                 "BRAZIL\tHAMBURG - GERMANY\tA\tS\tV\tF\t3\t0\t2\n"},
    {.name = "ProformaOfAnotherOrder",
     .sql = kProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"NUMERO_PROFORMA", t("PF-56")}, {"ID_ORDEM_VENDA", n(801)}},
     .expected = kProformaHeader},
    {.name = "ProformaOfTheOrderItself",
     .sql = kProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"NUMERO_PROFORMA", t("PF-56")}, {"ID_ORDEM_VENDA", n(802)}},
     .expected = kProformaHeader +
                 "1\tPF-56\tKessel Fleischimport GmbH\t5001\tDE\tCAD\tCIF\tPARANAGUA - PR - "
                 "BRAZIL\tHAMBURG - GERMANY\tA\tS\tF\tP\t1\t0\t1\n"},
    {.name = "ProformaGatheredByAnotherOrder",
     .sql = kProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"NUMERO_PROFORMA", t("PF-61")}, {"ID_ORDEM_VENDA", n(801)}},
     .expected = kProformaHeader},
    {.name = "ProformaWithoutImporterCode",
     .sql = kProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"NUMERO_PROFORMA", t("PF-59")}, {"ID_ORDEM_VENDA", n(0)}},
     .expected = kProformaHeader + "4\tPF-59\tNORDFLEISCH HANDELS GMBH\t\\N\tDE\t\\N\t\\N\t\\N\tHAMBURG - "
                                   "GERMANY\tA\tN\tV\tP\t1\t0\t0\n"},
    {.name = "ProformaWithAnItemWithoutProduct",
     .sql = kProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"NUMERO_PROFORMA", t("PF-60")}, {"ID_ORDEM_VENDA", n(0)}},
     .expected = kProformaHeader + "5\tPF-60\tKessel Fleischimport GmbH\t5001\tDE\t\\N\tCFR\t\\N\tHAMBURG - "
                                   "GERMANY\tA\tS\tV\tP\t2\t1\t0\n"},
    {.name = "ProformaSearchOfANewOrder",
     .sql = kPesquisaProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"ID_ORDEM_VENDA", n(0)}},
     .expected = "Código\tProforma\tImportador\n5\tPF-60\tKessel Fleischimport GmbH\n"
                 "7\tPF-62\tKessel Fleischimport GmbH\n120\tPF-63\tKessel Fleischimport GmbH\n"
                 "122\tPF-65\tKessel Fleischimport GmbH\n124\tPF-67\tKessel Fleischimport GmbH\n"},
    {.name = "ProformaSearchKeepsTheOrdersOwn",
     .sql = kPesquisaProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"ID_ORDEM_VENDA", n(802)}},
     .expected = "Código\tProforma\tImportador\n1\tPF-56\tKessel Fleischimport GmbH\n"
                 "5\tPF-60\tKessel Fleischimport GmbH\n7\tPF-62\tKessel Fleischimport GmbH\n"
                 "120\tPF-63\tKessel Fleischimport GmbH\n122\tPF-65\tKessel Fleischimport GmbH\n"
                 "124\tPF-67\tKessel Fleischimport GmbH\n"},
    {.name = "ProformaSearchWithTheWebProcess",
     .sql = kPesquisaProforma,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"ID_ORDEM_VENDA", n(802)}},
     .expected = "Código\tProforma\tImportador\n5\tPF-60\tKessel Fleischimport GmbH\n"
                 "7\tPF-62\tKessel Fleischimport GmbH\n120\tPF-63\tKessel Fleischimport GmbH\n"
                 "121\tPF-64\tCarnes D'Ouro Comércio Lda\n124\tPF-67\tKessel Fleischimport GmbH\n",
     .setup = {"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROCESSO_WEB_PROFORMA = 1 WHERE "
               "CODIGO_EMPRESA = 1"}},
    {.name = "ProductionCompaniesBecomeTheProformas",
     .sql = kAtualizaEmpresaProducaoProforma,
     .params = {{"ID_ORDEM_VENDA", n(801)}, {"ID_PROFORMA", n(7)}},
     .expected = "ID_LINHA_PRODUCAO\tID_ORDEM_VENDA\tCODIGO_EMPRESA\n\\N\t801\t1\n\\N\t801\t2\n",
     .check = "SELECT ID_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA FROM "
              "NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO\n"
              " WHERE ID_ORDEM_VENDA = 801 ORDER BY CODIGO_EMPRESA"},
    // Two items of one product at different values give two order items.
    {.name = "ItemsRebuiltFromANewProforma",
     .sql = kInseriProdutosProforma,
     .params = {{"CODIGO_EMPRESA", n(1)},
                {"NUMERO_PROFORMA_OLD", db::Value()},
                {"NUMERO_PROFORMA", t("PF-62")},
                {"ID_ORDEM_VENDA", n(1001)}},
     .expected = kItensHeader + "1001\t31\tP\t10000\t4.85\t4.85\t0\t0\tFROZEN BEEF HUMP\n"
                                "1002\t31\tP\t5000\t5.1\t5.1\t0\t0\tFROZEN BEEF HUMP - PREMIUM\n"
                                "1003\t32\tP\t8500\t5.2\t5.2\t0\t0\tFROZEN BEEF RUMP\n",
     .setup = {kNovaOrdem},
     .check = kItensOrdem},
    {.name = "ItemsOfTheOldProformaReplaced",
     .sql = kInseriProdutosProforma,
     .params = {{"CODIGO_EMPRESA", n(1)},
                {"NUMERO_PROFORMA_OLD", t("PF-62")},
                {"NUMERO_PROFORMA", t("PF-58")},
                {"ID_ORDEM_VENDA", n(1001)}},
     .expected = kItensHeader + "1001\t32\tP\t12000\t5.15\t5.15\t0\t0\tFROZEN BEEF RUMP\n",
     .setup =
         {kNovaOrdem,
          "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, "
          "QUANTIDADE) VALUES (900, 1001, 31, 15000)",
          "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, "
          "QUANTIDADE) VALUES (901, 1001, 32, 8500)"},
     .check = kItensOrdem},

    // The searches and exits of the header fields.
    {.name = "ClientSearch",
     .sql = kPesquisaCliente + "\n order by C.codigo_cliente",
     .expected = "Código\tRazão Social\n5001\tKESSEL FLEISCHIMPORT GMBH\n5002\tCARNES D'OURO COMERCIO LDA\n"
                 "5003\tHARBIN MEAT TRADING CO\n5004\tAL NOOR FOODSTUFF TRADING LLC\n"},
    {.name = "BuyerSearch",
     .sql = "select e.id_entidade \"Código\", e.nome \"Nome\" from novra_ven.v_entidade e order by "
            "e.id_entidade",
     .expected =
         "Código\tNome\n101\tKessel Fleischimport GmbH\n102\tCarnes D'Ouro Comércio Lda\n"
         "103\tHarbin Meat Trading Co\n104\tDespachos Aduaneiros Portela\n105\tLindqvist Meat Agency "
         "AB\n106\tHanseatische Fleischeinkauf GmbH\n"
         "107\tBaltic Protein Traders OU\n108\tAl Noor Foodstuff Trading LLC\n"
         "109\tNordic Reefer Agents AS\n110\tAdriatic Meat Brokers SRL\n111\tComissária Porto Seco Ltda\n"},
    {.name = "DispatcherSearch",
     .sql = kPesquisaDespachante,
     .expected =
         "Código\tRazão Social\n7001\tDESPACHOS ADUANEIROS PORTELA\n7002\tCOMISSARIA PORTO SECO LTDA\n"},
    {.name = "AgentSearch",
     .sql = kPesquisaAgente,
     .expected = "Código\tRazão Social\n303\tADRIATIC MEAT BROKERS SRL\n301\tLINDQVIST MEAT AGENCY AB\n"
                 "302\tNORDIC REEFER AGENTS AS\n"},
    {.name = "PaymentFormsOfTheHeadOffice",
     .sql = kPesquisaFormaPagamento,
     .params = {{"codigo_empresa", n(1)}},
     .expected =
         "Código\tDescrição\nCAD\tCASH AGAINST DOCUMENTS\nADV30\t30% IN ADVANCE, BALANCE AGAINST COPY OF "
         "DOCUMENTS\n"},
    {.name = "PaymentFormsOfTheBranch",
     .sql = kPesquisaFormaPagamento,
     .params = {{"codigo_empresa", n(2)}},
     .expected = "Código\tDescrição\nCAD\tCASH AGAINST DOCUMENTS\n"},
    {.name = "Currency",
     .sql = kMoeda,
     .params = {{"codigo_indice", n(2)}},
     .expected = "DESCRICAO\tCIFRA\nDOLAR AMERICANO\tUS$\n"},
    {.name = "BuyerRequired",
     .sql = kObrigaComprador,
     .params = {{"codigo_empresa", n(1)}},
     .expected = "OBRIGA_COMPRADOR_ORDEM_VENDA\n1\n"},
    {.name = "BuyerRuleWithoutParameterRow",
     .sql = kObrigaComprador,
     .params = {{"codigo_empresa", n(2)}},
     .expected = "OBRIGA_COMPRADOR_ORDEM_VENDA\n"},
    {.name = "CountryWithOneMarket",
     .sql = kMercadosPais,
     .params = {{"codigo_pais", t("PT")}},
     .expected = "ID_DESTINO_ABATE\tDESCRICAO\tQTDE\n1\tUNIÃO EUROPEIA\t1\n"},
    {.name = "CountryWithTwoMarkets",
     .sql = kMercadosPais,
     .params = {{"codigo_pais", t("DE")}},
     .expected = "ID_DESTINO_ABATE\tDESCRICAO\tQTDE\n1\tUNIÃO EUROPEIA\t2\n3\tLISTA GERAL\t2\n"},
    {.name = "CountryWithAnInactiveMarketOnly",
     .sql = kMercadosPais,
     .params = {{"codigo_pais", t("RU")}},
     .expected = "ID_DESTINO_ABATE\tDESCRICAO\tQTDE\n"},

    {.name = "MarketSearchOfACountry",
     .sql = kPesquisaMercado,
     .params = {{"codigo_pais", t("DE")}},
     .expected = "Código\tDescrição\tSigla\n1\tUNIÃO EUROPEIA\tUE\n3\tLISTA GERAL\tLG\n"},
    {.name = "MarketWithoutActiveFlagCounts",
     .sql = kPesquisaMercado,
     .params = {{"codigo_pais", t("SA")}},
     .expected = "Código\tDescrição\tSigla\n5\tHALAL\tHL\n"},
    {.name = "MarketWithCounterMarks",
     .sql = kMercado,
     .params = {{"1", n(1)}, {"CODIGO_PAIS", t("PT")}},
     .expected =
         "DESCRICAO\tEXIGE_CONTROLE_CONTRA_MARCA\tVOLUME_MAXIMO_CONTRA_MARCA\tPESO_MAXIMO_CONTRA_MARCA\n"
         "UNIÃO EUROPEIA\t1\t1200\t27000\n"},
    {.name = "MarketOfAnotherCountry",
     .sql = kMercado,
     .params = {{"1", n(2)}, {"CODIGO_PAIS", t("PT")}},
     .expected =
         "DESCRICAO\tEXIGE_CONTROLE_CONTRA_MARCA\tVOLUME_MAXIMO_CONTRA_MARCA\tPESO_MAXIMO_CONTRA_MARCA\n"},
    {.name = "PortsOfTheCountry",
     .sql = kPesquisaPorto,
     .params = {{"codigo_pais", t("PT")}},
     .expected = "Código\tPorto\n2\tLEIXOES - PORTUGAL\n5\tLISBOA - PORTUGAL\n"},
    {.name = "Languages",
     .sql = kPesquisaIdioma,
     .expected = "Código\tDescrição\n1\tPORTUGUÊS\n2\tENGLISH\n3\tESPAÑOL\n4\tDEUTSCH\n"},

    // The integration queue: the latest row, a pending update, a new row keyed by the sequence.
    {.name = "LatestQueueRow",
     .sql = kUltimaIntegracao,
     .params = {{"chave", n(802)}, {"codigo_empresa", n(1)}},
     .expected = "ID_INTEGRACAO_OSGT\tTIPO_TRANSACAO\tSTATUS_INTEGRACAO\n9002\tATUALIZAÇÃO\tERRO\n"},
    {.name = "InclusionProcessed",
     .sql = kInclusaoRealizada,
     .params = {{"CODIGO_EMPRESA", n(1)}, {"CHAVE", n(802)}},
     .expected = "STATUS_INTEGRACAO\nI\n"},
    {.name = "NoPendingUpdate",
     .sql = kVerificaIntegracaoFila,
     .params = {{"CHAVE", n(802)}},
     .expected = "1\n"},
    {.name = "UpdateQueued",
     .sql = kInsereIntegracao,
     .params = {{"id_integracao_osgt", n(1)},
                {"chave", n(802)},
                {"data_transacao", db::Value(refdb::testing::date(2024, 5, 17).asReal() + 0.5)},
                {"tabela", t("ORDEM_VENDA")},
                {"tipo_transacao", t("U")},
                {"status_integracao", t("P")},
                {"codigo_empresa", n(1)},
                {"usuario", t("NOVRA")}},
     .expected = "1\n1\n",
     .check = "SELECT 1 FROM NOVRA_VEN.INTEGRACAO_OSGT\n"
              " WHERE TABELA = 'ORDEM_VENDA' AND TIPO_TRANSACAO = 'U' AND STATUS_INTEGRACAO = 'P' AND CHAVE "
              "= 802"},
    {.name = "QueueKeyFromTheSequence",
     .sql = "SELECT novra_ven.sq_integracao_osgt.NEXTVAL SEQUENCIAL FROM DUAL",
     .expected = "SEQUENCIAL\n10001\n"},

    // The financial views: summary, movement history and payment orders of the order.
    {.name = "FinancialSummary",
     .sql = kResumoFinanceiro,
     .params = {{"id_ordem_venda", n(801)}},
     .expected = kResumoHeader + "99800\t29940\t15000\t10000\t0\t25000\t69860\t74800\t124800\t50000\n"},
    {.name = "FinancialSummaryOfAnOrderWithoutPrices",
     .sql = kResumoFinanceiro,
     .params = {{"id_ordem_venda", n(803)}},
     .expected = kResumoHeader + "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"},
    {.name = "MovementHistory",
     .sql = kResumoHistorico,
     .params = {{"ID_ORDEM_VENDA", n(801)}},
     .expected = "DESCRICAO\tTIPO\tVALOR\nLiberação de contrato pronto\tCRE\t15000\n"
                 "Recebimento do saldo de invoice\tCRE\t10000\n"},
    {.name = "PaymentOrders",
     .sql = kOrdensPagamento,
     .params = {{"id_ordem_venda", n(801)}},
     .expected = "ID_ORDEM_PAGAMENTO\tNUMERO_ORDEM_PAGAMENTO\tNOME\tMOEDA\tVALOR\tNUMERO_CONTA\tDESCRICAO\n"
                 "1\tOP-2024/0012\tBANCO DO COMERCIO EXTERIOR S.A.\tUS$ - DOLAR AMERICANO\t25000\t44107-3\t"
                 "CONTA MOVIMENTO EXPORTAÇÃO\n"},
    {.name = "CurrencyFreeWhileNoContainerIsBilled",
     .sql = kMoedaTravada,
     .params = {{"vIdOrdemVenda", n(801)}},
     .expected = "ID_CONTAINER\n"},
    {.name = "CurrencyLockedByABilledContainer",
     .sql = kMoedaTravada,
     .params = {{"vIdOrdemVenda", n(801)}},
     .expected = "ID_CONTAINER\n1002\n",
     .setup = {"UPDATE NOVRA_VEN.CONTAINER SET SITUACAO = 'F', DATA_LIBERACAO_EXPEDICAO = SYSDATE WHERE "
               "ID_CONTAINER = 1002"}},
    {.name = "RequirementTexts",
     .sql = "select * from novra_ven.ordem_venda_exigencia",
     .expected =
         "ID_ORDEM_VENDA_EXIGENCIA\tOBSERVACAO\n1\tCertificado sanitário internacional em inglês e "
         "alemão.\n2\tData de produção e de validade impressas em cada caixa.\n3\tInspeção pré-embarque "
         "pelo importador.\n"},
    {.name = "RequirementKeyFromItsSequence",
     .sql = "SELECT NOVRA_VEN.SQ_PERMISSAO_PRODUTO.NEXTVAL SEQUENCIAL FROM DUAL",
     .expected = "SEQUENCIAL\n1001\n"},
};

class OrderHeaderStatements : public testing::TestWithParam<StatementCase> {};

TEST_P(OrderHeaderStatements, RunOnTheDemoDatabase) {
    refdb::testing::runStatementCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Demo, OrderHeaderStatements, testing::ValuesIn(kOrderHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
