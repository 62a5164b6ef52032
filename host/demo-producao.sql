-- What happens outside the system before the demo's production session: the sales team names the
-- buyer of the samples order 803, which its save requires.
UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_COMPRADOR = 106 WHERE ID_ORDEM_VENDA = 803
/
