// The order header lookups' statements in the Oracle dialect: the search of each code field, the
// conditions the exits add to their one-row lookups, and the few reads the exits make themselves.
// Every value they need is a named parameter.
#pragma once

#include <string>

namespace exportorders {

// Importer, consignee and notify party: clients with an entity; "Código", "Razão Social".
std::string SelectPesquisaCliente();
// Buyer: every entity; "Código", "Nome".
std::string SelectPesquisaComprador();
// Customs dispatcher: suppliers with an entity; "Código", "Razão Social".
std::string SelectPesquisaDespachante();
std::string SelectPesquisaPais();
std::string SelectPesquisaIncoterms();
// The payment forms :codigo_empresa may use; "Código", "Descrição".
std::string SelectPesquisaFormaPagamento();
std::string SelectPesquisaMoeda();
// Agents with an entity, by name; "Código", "Razão Social".
std::string SelectPesquisaAgente();
// The destination markets valid for the country :CODIGO_PAIS; "Código", "Descrição", "Sigla".
std::string SelectPesquisaDestinoAbate();
// The ports of the country :CODIGO_PAIS; "Código", "Porto".
std::string SelectPesquisaPorto();
std::string SelectPesquisaIdioma();

// Condition on NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO: the form serves every company or :codigo_empresa.
std::string CondicaoFormaPagamentoEmpresa();
// Condition on NOVRA_PEC.DESTINO_ABATE: a market of kind "D", active (null counts active), linked to
// the country :CODIGO_PAIS.
std::string CondicaoDestinoValidoPais();
// Condition on NOVRA_VEN.PORTO: the port lies in the country :CODIGO_PAIS.
std::string CondicaoPortoPais();

// DESCRICAO and CIFRA of the currency :codigo_indice.
std::string SelectMoeda();
// OBRIGA_COMPRADOR_ORDEM_VENDA (0 for null) of the export parameters of :codigo_empresa.
std::string SelectObrigaComprador();
// The active markets of kind "D" of the country :codigo_pais (ID_DESTINO_ABATE, DESCRICAO) with their
// number in QTDE, in key order.
std::string SelectDestinosPais();

} // namespace exportorders
