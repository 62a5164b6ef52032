-- The configuration switch of the supplies product registry: 1 gives the order item window its
-- reduced details panel.
ALTER TABLE NOVRA.CONFIG_NOVRA ADD (
    ATIVA_CAD_PRODUTO_SUPRIMENTO NUMBER(1)
)
/
