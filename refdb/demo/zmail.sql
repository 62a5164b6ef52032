-- The demo's mail: both companies send through the demo's SMTP server on 127.0.0.1 port 2525, without
-- a login or a secure connection; the demo user NOVRA's employee (5) is the customs broker Portela's
-- entity (104), whose address the shipping documents go from. After the employees of parametros.sql,
-- hence the name.
UPDATE NOVRA_FIS.EMPRESA
   SET SMTP = '127.0.0.1', PORTA = 2525, POP3 = 110, POSSUI_CONEXAO_SEGURA_SSL = 0,
       UTILIZA_AUTENTICACAO_SERVIDOR = 0, E_MAIL = 'exportacao@tarvena.example'
 WHERE CODIGO_EMPRESA IN (1, 2)
/
UPDATE NOVRA_VEN.ENTIDADE SET E_MAIL = 'documentos@portela.example', GRAVAR_SENHA_AUTENTICACAO_MAIL = 0
 WHERE ID_ENTIDADE = 104
/
UPDATE NOVRA_RH.FUNCIONARIO SET ID_ENTIDADE = 104 WHERE ID_FUNCIONARIO = 5
/
