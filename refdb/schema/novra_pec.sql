-- Schema NOVRA_PEC: slaughter destinations (the destination markets of export orders) with the countries
-- each serves, and the livestock parameters of each company.
-- TIPO_DESTINO 'D': a destination market an export order may name; ATIVO null counts as active;
-- EXIGE_CONTROLE_CONTRA_MARCA 1: orders to this destination keep counter marks within the maximums.
CREATE TABLE NOVRA_PEC.DESTINO_ABATE (
    ID_DESTINO_ABATE            NUMBER(10) NOT NULL,
    DESCRICAO                   VARCHAR2(60) NOT NULL,
    SIGLA                       VARCHAR2(10),
    TIPO_DESTINO                VARCHAR2(1),
    ATIVO                       NUMBER(1),
    EXIGE_CONTROLE_CONTRA_MARCA NUMBER(1),
    VOLUME_MAXIMO_CONTRA_MARCA  NUMBER(10),
    PESO_MAXIMO_CONTRA_MARCA    NUMBER(15,3),
    CONSTRAINT PK_DESTINO_ABATE PRIMARY KEY (ID_DESTINO_ABATE)
)
/
CREATE TABLE NOVRA_PEC.DESTINO_ABATE_PAIS (
    ID_DESTINO_ABATE NUMBER(10) NOT NULL,
    ID_PAIS          NUMBER(6) NOT NULL,
    CONSTRAINT PK_DESTINO_ABATE_PAIS PRIMARY KEY (ID_DESTINO_ABATE, ID_PAIS)
)
/
-- HABILITADO_UE 1: the company slaughters for the European Union, so every export order names its
-- destination market.
CREATE TABLE NOVRA_PEC.PARAMETROS (
    CODIGO_EMPRESA NUMBER(4) NOT NULL,
    HABILITADO_UE  NUMBER(1),
    CONSTRAINT PK_PARAMETROS_PEC PRIMARY KEY (CODIGO_EMPRESA)
)
/
