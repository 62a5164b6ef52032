-- Sending purchase orders to their suppliers: how each supplier takes its orders (FORMA_ENVIO_COTACAO
-- 'F' printed, 'W' web, anything else e-mail) and its seller, the company's mail parameters
-- (LINK_COTACAO_WEB, TAMANHO_MAXIMO_ANEXO in megabytes, the company's phone), and how the order report
-- counts the delivery term (METODO_CALC_PRAZO_ENTREGA_OC 'A' from the approval, 'V' from today,
-- else from the emission).
ALTER TABLE NOVRA_MAT.FORNECEDOR ADD (
    FORMA_ENVIO_COTACAO VARCHAR2(1),
    NOME_VENDEDOR       VARCHAR2(60),
    ENDERECO            VARCHAR2(60),
    FONE                VARCHAR2(30),
    FAX                 VARCHAR2(30)
)
/
ALTER TABLE NOVRA_MAT.PARAMETRO_MATERIAIS ADD (
    LINK_COTACAO_WEB             VARCHAR2(200),
    TAMANHO_MAXIMO_ANEXO         NUMBER(6),
    METODO_CALC_PRAZO_ENTREGA_OC VARCHAR2(1),
    FORMATO_CONDICAO_PAGAMENTO   NUMBER(1)
)
/
ALTER TABLE NOVRA_FIS.EMPRESA ADD (
    FONE VARCHAR2(30),
    FAX  VARCHAR2(30)
)
/
-- The accounts a material group allows for direct-application purchases: the group's own account
-- (CODIGO_EMPENHO), the accounts listed for its family and group, or every consumption account
-- (PERMITE_TODAS_CONTAS_CONSUMO 1).
ALTER TABLE NOVRA_MAT.GRUPO ADD (
    CODIGO_EMPENHO               NUMBER(10),
    PERMITE_TODAS_CONTAS_CONSUMO NUMBER(1)
)
/
CREATE TABLE NOVRA_MAT.GRUPO_OBJETO_EMPENHO (
    CODIGO_FAMILIA NUMBER(6) NOT NULL,
    CODIGO_GRUPO   NUMBER(6) NOT NULL,
    CODIGO_EMPENHO NUMBER(10) NOT NULL,
    CONSTRAINT PK_GRUPO_OBJETO_EMPENHO PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO)
)
/
-- The cost objects an employee may charge.
CREATE TABLE NOVRA_GER.OBJETO_CUSTO_FUNCIONARIO (
    CODIGO_OBJETO_CUSTO NUMBER(10) NOT NULL,
    ID_FUNCIONARIO      NUMBER(10) NOT NULL,
    CONSTRAINT PK_OBJETO_CUSTO_FUNCIONARIO PRIMARY KEY (CODIGO_OBJETO_CUSTO, ID_FUNCIONARIO)
)
/
