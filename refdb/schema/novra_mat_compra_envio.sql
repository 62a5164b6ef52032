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
