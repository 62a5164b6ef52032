-- The invoice rows of an order: the freight each container and each container product carries, and
-- the agents' commission calculation history that the commission check of a billed invoice reads.
ALTER TABLE NOVRA_VEN.CONTAINER ADD (
    VALOR_FRETE NUMBER(15,3)
)
/
ALTER TABLE NOVRA_VEN.CONTAINER_PRODUTO ADD (
    VALOR_FRETE NUMBER(15,6)
)
/
-- One commission calculation of an agent (CODIGO_REPRESENTANTE), closed on DATA_FECHAMENTO;
-- LIBEROU_COMISSAO_BLOQUEADA 1 when a blocked commission was released.
CREATE TABLE NOVRA_FIN.HISTORICO_CALCULO_COMISSAO (
    ID_HISTORICO_CALCULO_COMISSAO NUMBER(10) NOT NULL,
    CODIGO_REPRESENTANTE          NUMBER(10),
    DATA                          DATE,
    DATA_FECHAMENTO               DATE,
    LIBEROU_COMISSAO_BLOQUEADA    NUMBER(1),
    CONSTRAINT PK_HISTORICO_CALCULO_COMISSAO PRIMARY KEY (ID_HISTORICO_CALCULO_COMISSAO)
)
/
