-- The demo's mail: both companies send through the demo's SMTP server on 127.0.0.1 port 2525, without
-- a login or a secure connection; the demo user NOVRA's employee (5, Administrador) sends from the
-- address of its entity 9101. After the employees of parametros.sql, hence the name.
UPDATE NOVRA_FIS.EMPRESA
   SET SMTP = '127.0.0.1', PORTA = 2525, POP3 = 110, POSSUI_CONEXAO_SEGURA_SSL = 0,
       UTILIZA_AUTENTICACAO_SERVIDOR = 0, E_MAIL = 'exportacao@tarvena.example'
 WHERE CODIGO_EMPRESA IN (1, 2)
/
INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, ID_PAIS, ATIVA, E_MAIL,
                                GRAVAR_SENHA_AUTENTICACAO_MAIL)
VALUES (9101, 9101, 'Administrador Tarvena', 'F', 55, 1, 'administrador@tarvena.example', 0)
/
UPDATE NOVRA_RH.FUNCIONARIO SET ID_ENTIDADE = 9101 WHERE ID_FUNCIONARIO = 5
/
