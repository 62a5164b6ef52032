-- The printed purchase order: the mask its tax numbers (CNPJ) are shown with, e.g.
-- "99.999.999/9999-99;0;_" (no mask when empty).
ALTER TABLE NOVRA.CONFIG_NOVRA ADD (
    MASCARA_CNPJ VARCHAR2(30)
)
/
