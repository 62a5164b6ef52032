// The statements of the purchase-order detail window: its item list with the order's totals, the
// header lookups, the payment conditions and installments, closing and reopening, the purchase
// authorities and the item rules. All run on the purchase connection unless said otherwise.
#pragma once

#include <string>

namespace exportsettings::compra {

// Items of (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA) with their material data and, on every row, the
// order's sums and TOTAL_GERAL with :VALOR_FRETE, :DESCONTO_COMERCIAL and :ACRESCIMO_COMERCIAL.
std::string SelectItemCompra();

std::string SelectListaCondicaoPagamento();
std::string SelectCondicaoPagamento();
// Replaces the order's installments from its payment condition.
std::string BlocoGeraParcelas();

// Approval and reopening of the order :SEQUENCIAL_ORDEM_COMPRA and its items. They do not commit: the
// caller runs them in the transaction that also saves the header.
std::string BlocoAprovacao();
std::string BlocoReabertura();
std::string SelectAlcadaEspecial();
std::string SelectUsuarioAlcadaEspecial();
std::string SelectAlcadaEmpresa();
std::string SelectAprovadorWorkflow();
std::string SelectPendenciaFormaPagto();

std::string SelectFornecedorHomologBRC();
std::string SelectTipoMaterialHomologBRC();
// The first stored item of the order of application type :TIPO, with its material's family and group.
std::string SelectDadosPrimeiroItemIncluido();
// Host connection: the authority rule switch, a material's family and group, the rule rows of a
// family and group, and the distinct rule sets of two families and groups.
std::string SelectAtivarAlcadas();
std::string SelectFamiliaGrupoMaterial();
std::string SelectRegrasGrupo();
std::string SelectUniaoRegrasGrupo();

} // namespace exportsettings::compra
