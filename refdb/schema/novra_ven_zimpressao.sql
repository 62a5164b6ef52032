-- What the order print reads beyond the order's own columns: the contract layout switch ('A' the A4
-- layout with the trader block, anything else or none the Letter layout), the company's country, and
-- the agent's address.
ALTER TABLE NOVRA.CONFIG_NOVRA ADD (
    LAYOUT_ORDEM_VENDA VARCHAR2(1)
)
/
ALTER TABLE NOVRA_FIS.EMPRESA ADD (
    ID_PAIS NUMBER(6)
)
/
ALTER TABLE NOVRA_FIN.REPRESENTANTE ADD (
    ENDERECO VARCHAR2(60),
    BAIRRO   VARCHAR2(40),
    CIDADE   VARCHAR2(40)
)
/
