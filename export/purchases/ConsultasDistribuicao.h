// The financial distribution window's statements in the Oracle dialect.
#pragma once

#include <string>

namespace exportsettings {

// Q_ContaContabil: the account :codigo_empenho of company :codigo_empresa (or of a company it is a
// branch of), with its cost-centre flag and its linked cost objects (the one object when exactly one).
std::string SelectContaContabil();
// The account checks of the exit of the account field, all with :empenho: allowed for the material
// :codigo_material (direct application); an active leaf financial account of :empresa (stock item,
// unified chart); a financial commitment of a cost object of the database user in :empresa.
std::string SelectEmpenhoMaterial();
// The account searches of the same three cases, without the :empenho condition (material
// :codigo_material, company :empresa; the material's accounts only of expense groups): columns "Descrição"
// and "Conta Contábil" ("Código Empenho" for the user's commitments).
std::string ListaEmpenhoMaterial();
std::string ListaEmpenhoContaUnificada();
std::string ListaEmpenhoUsuario();
// The cost-object searches: the active objects linked to :codigo_conta_contabil ("Objeto Custo",
// "Descrição"), or every active object ("Código", "Descrição") by code.
std::string ListaObjetosDaConta();
std::string ListaObjetosAtivos();
std::string SelectEmpenhoContaUnificada();
std::string SelectEmpenhoUsuario();
// The cost object :CODIGO_OBJETO_CUSTO with its ATIVO flag.
std::string SelectObjetoCusto();
// A share's cost object :codigo_objeto_custo when it is active and linked to the accounting account
// :codigo_conta_contabil.
std::string SelectObjetoDaConta();
// The commitment :CODIGO_EMPENHO when it is an active financial one whose accounting account is a leaf
// account of the company :empresa or of a company :empresa is a branch of.
std::string SelectContaFinanceiraEmpresa();
// Deletes every share of the item :ID_ITEM_COMPRA.
std::string DeleteDistribuicaoItem();

} // namespace exportsettings
