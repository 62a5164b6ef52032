-- The e-mail addresses of entities (TIPO 'CP': purchasing contact) and the entity of an employee, from
-- which the purchase-order sending window offers its senders and reads the buyer.
CREATE TABLE NOVRA_VEN.ENTIDADE_EMAIL (
    ID_ENTIDADE NUMBER(10) NOT NULL,
    SEQUENCIAL  NUMBER(6) NOT NULL,
    EMAIL       VARCHAR2(200) NOT NULL,
    TIPO        VARCHAR2(2),
    CONSTRAINT PK_ENTIDADE_EMAIL PRIMARY KEY (ID_ENTIDADE, SEQUENCIAL)
)
/
ALTER TABLE NOVRA_RH.FUNCIONARIO ADD ID_ENTIDADE NUMBER(10)
/
