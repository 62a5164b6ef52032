-- The mail settings the document e-mail sends with: each company's mail server (SMTP host and port,
-- POP3 port, secure connection, server login), its address and telephone, and, on the entity of an
-- employee, the address mail is sent from and the remembered login password (as the mail library
-- enciphered it) with its remember flag.
ALTER TABLE NOVRA_FIS.EMPRESA ADD (
    POP3                          NUMBER(6),
    POSSUI_CONEXAO_SEGURA_SSL     NUMBER(1),
    UTILIZA_AUTENTICACAO_SERVIDOR NUMBER(1),
    E_MAIL                        VARCHAR2(200)
)
/
ALTER TABLE NOVRA_VEN.ENTIDADE ADD (
    E_MAIL                         VARCHAR2(200),
    SENHA_AUTENTICACAO_MAIL        VARCHAR2(255),
    GRAVAR_SENHA_AUTENTICACAO_MAIL NUMBER(1)
)
/
