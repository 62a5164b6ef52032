-- The rows the purchase demo of the export order buys with: a supplier of shipping materials paid by
-- bank deposit (its bank data complete) and sent its orders by e-mail, a purchase category of direct
-- application, and a group of shipping supplies whose direct purchases are charged to the export
-- expenses. The demo adds the group's second account itself (see export/purchases/demo): the company's
-- chart and its expense accounts are listed whole elsewhere.
INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, CGC, CIDADE, CEP,
                                  E_MAIL, FORMA_LANCAMENTO, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA,
                                  CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, FORMA_ENVIO_COTACAO,
                                  NOME_VENDEDOR, ENDERECO, FONE)
VALUES (8003, 9003, 'PALETES PORTO NORTE LTDA', 'Porto Norte', '44.555.666/0001-77', 'Várzea Grande', '78110-000',
        'comercial@portonorte.example', 'D', 237, 1234, '5', 456789, '0', 'E', 'Marta Porto',
        'Rod. dos Imigrantes, 1200', '(65) 3311-2200')
/
INSERT INTO NOVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE, SEQUENCIAL, EMAIL, TIPO) VALUES (9003, 1, 'comercial@portonorte.example', 'CP')
/
INSERT INTO NOVRA_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO, SOLICITA_JUSTIFICATIVA,
                                               APLICACAO)
VALUES (4, 'EMB', 'Embarque', 0, 'A')
/
INSERT INTO NOVRA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (10, 2, 'Paletes')
/
INSERT INTO NOVRA_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, PERMITE_COMPRA_DIRETA)
VALUES (10, 2, 'NOVRA', 1)
/
INSERT INTO NOVRA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, CODIGO_GRUPO,
                                SITUACAO, FORMA_COMPRA)
VALUES (503, 'PALETE PBR 1,00 X 1,20 M', 'UN', 10, 2, 'D', 'DI')
/
INSERT INTO NOVRA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) VALUES (10, 2, 41201)
/
