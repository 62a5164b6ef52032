-- Receiving divergences of purchase orders: the occurrences opened when a received invoice
-- (NOTA_ENTRADA) differs from its purchase order or from what was physically received, their items
-- (each with its divergence type 'NO' invoice x order or 'NF' invoice x physical, and its situation
-- 'P' pending, 'N' awaiting approval, 'A' approved, 'R' refused), the kind of resolution chosen for an
-- occurrence (with its operation and whether it needs a justification and an approval), and the log
-- of what happened to each occurrence. Occurrence situation: 'P' pending, 'A' awaiting approval,
-- 'R' resolved.
CREATE TABLE NOVRA_MAT.OCORRENCIAS_COMPRAS (
    ID_OCORRENCIAS_COMPRAS  NUMBER(10) NOT NULL,
    DESCRICAO               VARCHAR2(100) NOT NULL,
    OPERACAO                VARCHAR2(60),
    NECESSITA_JUSTIFICATIVA NUMBER(1),
    NECESSITA_APROVACAO     NUMBER(1),
    CONSTRAINT PK_OCORRENCIAS_COMPRAS PRIMARY KEY (ID_OCORRENCIAS_COMPRAS)
)
/
CREATE TABLE NOVRA_MAT.NOTA_ENTRADA_OCORRENCIA (
    ID_NOTA_ENTRADA_OCORRENCIA NUMBER(10) NOT NULL,
    ANO_ORDEM_COMPRA           NUMBER(4) NOT NULL,
    NUMERO_ORDEM_COMPRA        NUMBER(10) NOT NULL,
    SEQUENCIAL_NOTA_ENTRADA    NUMBER(10),
    ID_OCORRENCIAS_COMPRAS     NUMBER(10),
    SITUACAO                   VARCHAR2(1),
    JUSTIFICATIVA              VARCHAR2(500),
    DATA_CRIACAO               DATE,
    USUARIO_CRIACAO            VARCHAR2(30),
    DATA_APROVACAO             DATE,
    USUARIO_APROVACAO          VARCHAR2(30),
    CONSTRAINT PK_NOTA_ENTRADA_OCORRENCIA PRIMARY KEY (ID_NOTA_ENTRADA_OCORRENCIA)
)
/
CREATE TABLE NOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA (
    ID_NOTA_ENTRADA_DIVERGENCIA NUMBER(10) NOT NULL,
    TIPO_DIVERGENCIA            VARCHAR2(2) NOT NULL,
    DESCRICAO                   VARCHAR2(100) NOT NULL,
    CONSTRAINT PK_NOTA_ENTRADA_DIVERGENCIA PRIMARY KEY (ID_NOTA_ENTRADA_DIVERGENCIA)
)
/
CREATE TABLE NOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (
    ID_NOTA_ENTRADA_OCORR_ITEM  NUMBER(10) NOT NULL,
    ID_NOTA_ENTRADA_OCORRENCIA  NUMBER(10) NOT NULL,
    ID_NOTA_ENTRADA_DIVERGENCIA NUMBER(10) NOT NULL,
    CODIGO_MATERIAL             NUMBER(10),
    QUANTIDADE_ORDEM            NUMBER(15,4),
    QUANTIDADE_NOTA             NUMBER(15,4),
    VALOR_ORDEM                 NUMBER(15,4),
    VALOR_NOTA                  NUMBER(15,4),
    SITUACAO                    VARCHAR2(1),
    CONSTRAINT PK_NOTA_ENTRADA_OCORR_ITEM PRIMARY KEY (ID_NOTA_ENTRADA_OCORR_ITEM)
)
/
CREATE TABLE NOVRA_MAT.NOTA_ENTRADA_OCORR_LOG (
    ID_NOTA_ENTRADA_OCORR_LOG  NUMBER(10) NOT NULL,
    ID_NOTA_ENTRADA_OCORRENCIA NUMBER(10) NOT NULL,
    DATA                       DATE NOT NULL,
    USUARIO                    VARCHAR2(30),
    TIPO_DIVERGENCIA           VARCHAR2(2),
    OPERACAO                   VARCHAR2(60),
    TERMINAL                   VARCHAR2(60),
    DESCRICAO                  VARCHAR2(500),
    SITUACAO                   VARCHAR2(1),
    CONSTRAINT PK_NOTA_ENTRADA_OCORR_LOG PRIMARY KEY (ID_NOTA_ENTRADA_OCORR_LOG)
)
/
