-- The driver of a loading list, as the invoice locator shows it for a container's shipping order.
ALTER TABLE NOVRA_VEN.ROMANEIO ADD (
    CODIGO_MOTORISTA NUMBER(10)
)
/
