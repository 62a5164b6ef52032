-- The demo's containers: the export warehouse, the carrier's entity (active), the stuffing, exchange
-- and producing company of the demo invoice's stored containers (their numbers as the company's mask
-- stores them).
INSERT INTO NOVRA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME) VALUES (1, 'TERMINAL ALFANDEGADO SANTOS')
/
UPDATE NOVRA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 109 WHERE SEQUENCIAL_TRANSPORTADORA = 1
/
UPDATE NOVRA_VEN.CONTAINER SET NUMERO_CONTAINER = SUBSTR(NUMERO_CONTAINER, 1, 4) || ' ' ||
                                   SUBSTR(NUMERO_CONTAINER, 5, 6) || '-' || SUBSTR(NUMERO_CONTAINER, 11, 1),
                               TIPO_ESTUFAGEM = 'L', CAMBIO = 'M', DESTACA_FRETE_SEGURO_NOTA = 0,
                               FATURAMENTO_ANTECIPADO = 0, EXPORTACAO_INDIRETA = 0, SD_RE_DIFERENTE_INVOICE = 0
 WHERE ID_INVOICE = 901
/
UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET CODIGO_EMPRESA = 1, SEQUENCIA_EMBARQUE = 1, LOCAL_EXPEDICAO = 'L',
                                       VALOR_DESCONTO_TRANSFERENCIA = 0
 WHERE ID_CONTAINER IN (1001, 1002, 1003)
/
