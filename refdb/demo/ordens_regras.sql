-- Demo rows the order header's rules read beyond the header lookups: a second branch of the head office
-- with an exchange contract of its own, which an order of the first branch may take as its preferred
-- contract (a contract of the same group). The blocked importer (5004) and the proforma with two items of
-- one product at different values (PF-62) are among the header lookups' rows.
INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CIDADE, UF)
VALUES (5, 'Frigorífico Tarvena Ltda - Filial Rondonópolis', 'Tarvena Rondonópolis', 'Rondonópolis', 'MT')
/
INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 5)
/
INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, CODIGO_BANCO)
VALUES (5, 5, '000160001', 2)
/
