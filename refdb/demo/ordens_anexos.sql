-- Order 801's files: the carton mark as an image attachment and the shipping instructions as an
-- attached document.
INSERT INTO NOVRA_VEN.ORDEM_VENDA_ANEXO (ID_ORDEM_VENDA_ANEXO, ID_ORDEM_VENDA, DESCRICAO, NOME_ARQUIVO, ARQUIVO)
VALUES (NOVRA_VEN.SQ_ORDEM_VENDA_ANEXO.NEXTVAL, 801, 'Marca da caixa', 'marca_caixa.bmp', 'BM')
/
INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO (ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA, NOME_ARQUIVO,
                                                  OBSERVACAO, ANEXO)
VALUES (NOVRA_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO.NEXTVAL, 801, 'instrucoes_embarque.txt',
        'Instruções de embarque enviadas pelo cliente',
        'Embarque em contêiner reefer a -18 °C; documentos originais ao banco do cliente.')
/
