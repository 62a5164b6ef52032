// The container window's statements: its certificates, shipping marks and referenced entry invoices
// with their writes, the freight title, the shipping order's situation, the places of shipment, and
// its searches. Every value is a bound parameter.
#pragma once

#include <string>

namespace exportorders {

// Rows of one container (:ID_CONTAINER), with DESCRICAO_TIPO "Sanitário" for the type "SA".
std::string SelectCertificadosContainerJanela();
std::string InsertCertificadoContainerJanela();
std::string ModifyCertificadoContainerJanela();
std::string DeleteCertificadoContainerJanela();

std::string SelectShipingMarksContainerJanela();
std::string InsertShipingMarkContainerJanela();
std::string ModifyShipingMarkContainerJanela();
std::string DeleteShipingMarkContainerJanela();

// The referenced entry invoices of one container, with the supplier (when it has a tax number) or
// the client as its partner.
std::string SelectExportIndiretaContainerJanela();
std::string InsertExportIndiretaContainerJanela();
std::string ModifyExportIndiretaContainerJanela();
std::string DeleteExportIndiretaContainerJanela();
// Every referenced entry invoice of :ID_CONTAINER.
std::string DeleteTodasExportIndiretaContainerJanela();

// The container's freight title: NUMERO_TITULO, DATA_VENCIMENTO.
std::string SelectTituloPagarContainerJanela();
// The stored container's shipping order and that order's SITUACAO.
std::string SelectPedidoContainerJanela();
// The two places of shipment: CODIGO, DESCRICAO.
std::string SelectDescricaoLocalContainerJanela();

// Searches: code in column 1, name in column 2.
std::string SelectPesquisaArmazemContainerJanela();
std::string SelectPesquisaTransportadoraContainerJanela();
std::string SelectPesquisaFornecedorContainerJanela();
// Finished model-55 entry invoices of :CODIGO_FORNECEDOR not yet referenced by :ID_CONTAINER, newest
// first; the key is column 5.
std::string SelectPesquisaNotaEntradaContainerJanela();

} // namespace exportorders
