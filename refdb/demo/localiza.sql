-- The demo invoice EX-2024/017 of order 801 belongs to the order's proforma PF-56: the invoice
-- locator lists it with that proforma.
INSERT INTO NOVRA_VEN.PROFORMA_INVOICE (ID_PROFORMA_INVOICE, ID_INVOICE, ID_PROFORMA) VALUES (1, 901, 1)
/
