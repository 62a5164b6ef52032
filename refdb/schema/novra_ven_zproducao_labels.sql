-- The kind of a payment-order item as the label transfer's pre-payment checks read it: TIPO 'A' an
-- advance.
ALTER TABLE NOVRA_FIN.ORDEM_PAGAMENTO_ITEM ADD (
    TIPO VARCHAR2(1)
)
/
