-- What the invoice locator reads beyond the order tables: the proformas linked to an invoice, the
-- export warehouses, the container's stuffing, transport and declaration columns and the shipping
-- order's billing date (the loading list's driver is in novra_ven_romaneio_motorista.sql).
CREATE TABLE NOVRA_VEN.PROFORMA_INVOICE (
    ID_PROFORMA_INVOICE NUMBER(10) NOT NULL,
    ID_INVOICE          NUMBER(10) NOT NULL,
    ID_PROFORMA         NUMBER(10) NOT NULL,
    CONSTRAINT PK_PROFORMA_INVOICE PRIMARY KEY (ID_PROFORMA_INVOICE)
)
/
CREATE TABLE NOVRA_VEN.ARMAZEM_EXPORTACAO (
    ID_ARMAZEM_EXPORTACAO NUMBER(6) NOT NULL,
    NOME                  VARCHAR2(60) NOT NULL,
    CONSTRAINT PK_ARMAZEM_EXPORTACAO PRIMARY KEY (ID_ARMAZEM_EXPORTACAO)
)
/
ALTER TABLE NOVRA_VEN.CONTAINER ADD (
    DATA_CARREGAMENTO         DATE,
    DATA_SAIDA_ARMAZEM        DATE,
    TIPO_ESTUFAGEM            VARCHAR2(1),
    ID_ARMAZEM_EXPORTACAO     NUMBER(6),
    SEQUENCIAL_NOTA_REMESSA   NUMBER(10),
    SEQUENCIAL_TRANSPORTADORA NUMBER(10),
    PLACA_VEICULO             VARCHAR2(10),
    SD_RE_DIFERENTE_INVOICE   NUMBER(1),
    NUMERO_SD                 VARCHAR2(30),
    NUMERO_RE                 VARCHAR2(30),
    NUMERO_RIEX               VARCHAR2(30)
)
/
ALTER TABLE NOVRA_VEN.PEDIDO ADD (
    DATA_FATURAMENTO DATE
)
/
