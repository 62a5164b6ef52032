// The statements of the document e-mail dialog.
#include "export/documents/ConsultasDocumentosEmail.h"

namespace exportorders {

// Reads what the e-mail dialog needs to send as the current user and stores the password back. The
// two statements meet in the entity key: the select returns ID_ENTIDADE, and the update takes it
// to find the row.
std::string SelectDadosEmpresaEmail() {
    // The employee is matched on the session's USER, not on a parameter. The joins are inner, so a
    // user without an employee or entity row gets no row at all, not even the company's data.
    return "SELECT /*PRG# 7522*/ E.CODIGO_EMPRESA, E.E_MAIL, E.FONE, E.RAZAO_SOCIAL, E.ENDERECO,\n"
           "       E.SMTP HOST_SMTP, E.PORTA PORTA_SMTP, E.POSSUI_CONEXAO_SEGURA_SSL,\n"
           "       E.SMTP HOST_POP3, E.POP3 PORTA_POP3, E.UTILIZA_AUTENTICACAO_SERVIDOR,\n"
           "       F.NOME NOME_FUNCIONARIO, EN.ID_ENTIDADE, EN.E_MAIL E_MAIL_FUNCIONARIO,\n"
           "       EN.SENHA_AUTENTICACAO_MAIL SENHA_AUTENTICACAO,\n"
           "       EN.GRAVAR_SENHA_AUTENTICACAO_MAIL GRAVAR_SENHA_AUTENTICACAO\n"
           "  FROM NOVRA_FIS.EMPRESA E, NOVRA_RH.FUNCIONARIO F, NOVRA_VEN.ENTIDADE EN\n"
           " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
           "   AND F.USERNAME = USER\n"
           "   AND EN.ID_ENTIDADE = F.ID_ENTIDADE";
}

std::string UpdateSenhaEmail() {
    return "UPDATE /*PRG# 7522*/ NOVRA_VEN.ENTIDADE\n"
           "   SET SENHA_AUTENTICACAO_MAIL = :senha_autenticacao_mail,\n"
           "       GRAVAR_SENHA_AUTENTICACAO_MAIL = :gravar_senha_autenticacao_mail\n"
           " WHERE id_entidade = :id_entidade";
}

} // namespace exportorders
