-- Exchange contracts the invoices of demo order 801 can link: one of the head office (the order's
-- company) with balance under bank 2, and one of its branch under the same bank (a head
-- office's group is itself alone, so its orders cannot use the branch's contract).
INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, CODIGO_BANCO, OPERACAO,
                                       MOEDA, VALOR_CAMBIO, VALOR)
VALUES (24, 1, '0004/2024', 2, 'C', 2, 5.25, 60000)
/
INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, CODIGO_BANCO, OPERACAO,
                                       MOEDA, VALOR_CAMBIO, VALOR)
VALUES (25, 2, '0005/2024', 2, 'P', 2, 5.3, 25000)
/
