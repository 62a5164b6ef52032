// The statements of the document e-mail dialog in the Oracle dialect: the company's mail server with
// the sending employee's address and remembered password, and the store of that password.
#pragma once

#include <string>

namespace exportorders {

// Q_Dados_Empresa: one row for company :CODIGO_EMPRESA and the employee whose USERNAME is the database
// user, joined to the employee's entity (none without such an employee): HOST_SMTP, PORTA_SMTP,
// POSSUI_CONEXAO_SEGURA_SSL, HOST_POP3, PORTA_POP3, UTILIZA_AUTENTICACAO_SERVIDOR, ID_ENTIDADE,
// E_MAIL_FUNCIONARIO, SENHA_AUTENTICACAO, GRAVAR_SENHA_AUTENTICACAO, and the company's code, e-mail,
// telephone, name and address and the employee's name.
std::string SelectDadosEmpresaEmail();
// The remembered password of entity :id_entidade: :senha_autenticacao_mail (enciphered, or null) and
// :gravar_senha_autenticacao_mail (1 or 0).
std::string UpdateSenhaEmail();

} // namespace exportorders
