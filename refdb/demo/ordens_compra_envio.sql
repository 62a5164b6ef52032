-- Demo rows of the purchase-order sending side: the banks the suppliers are paid through.
INSERT INTO NOVRA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BANCO BRADESCO S.A.')
/
INSERT INTO NOVRA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU UNIBANCO S.A.')
/
