-- Demo data of the order print: the sales contract in the A4 layout, the head office in Brazil, the
-- agent's address, the parties' telephones, and order 801's insurance, observation and shipment terms
-- (its buyer, consignee with free address text, notify party, agent and items are already there).
UPDATE NOVRA.CONFIG_NOVRA SET LAYOUT_ORDEM_VENDA = 'A'
/
UPDATE NOVRA_FIS.EMPRESA SET ID_PAIS = 55
 WHERE CODIGO_EMPRESA = 1
/
UPDATE NOVRA_FIN.REPRESENTANTE
   SET ENDERECO = 'KUNGSGATAN 44', BAIRRO = 'NORRMALM', CIDADE = 'STOCKHOLM'
 WHERE CODIGO_REPRESENTANTE = 301
/
UPDATE NOVRA_VEN.ENTIDADE
   SET FONE = DECODE(ID_ENTIDADE, 101, '+49 40 3190 2200', 102, '+351 22 995 1400', '+86 451 8253 7700')
 WHERE ID_ENTIDADE IN (101, 102, 103)
/
UPDATE NOVRA_VEN.ORDEM_VENDA
   SET INSURANCE = 'COVERED BY THE BUYER FROM THE PORT OF LOADING.',
       OBSERVACAO_CONDICAO = 'PRICES PER KILOGRAM. ' || CHR(13) || CHR(10) || 'PARTIAL SHIPMENTS ALLOWED.',
       SHIPMENTS_DATE = 'APRIL 2024'
 WHERE ID_ORDEM_VENDA = 801
/
