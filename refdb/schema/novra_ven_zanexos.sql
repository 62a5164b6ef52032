-- The remark typed for each attached document of an order.
ALTER TABLE NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO ADD (
    OBSERVACAO VARCHAR2(2000)
)
/
