-- The keys of the shipping orders a container's release creates (the release's order carries the
-- billing company of the container's invoice).
CREATE SEQUENCE NOVRA_VEN.SQ_PEDIDO START WITH 70001 INCREMENT BY 1
/
