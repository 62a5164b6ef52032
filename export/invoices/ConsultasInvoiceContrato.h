// Statements of the invoice window's exchange-contract tab: the invoice's advances and applications,
// their writes, and the banks and contracts a row may take.
#pragma once

#include <string>

namespace exportorders {

// The movements of :ID_INVOICE of one kind (advances or applications) with their contract and bank;
// applications also carry the contract's rate and the value in national currency.
std::string SelectMovimentosContratoInvoice(bool adiantamento);
std::string InsertMovimentoContratoInvoice();
std::string UpdateMovimentoContratoInvoice();
std::string DeleteMovimentoContratoInvoice();

// The contract of bank :CODIGO_BANCO numbered :NUMERO_CONTRATO among the contracts of the company
// group of :CODIGO_EMPRESA (the company, its head offices and their branches).
std::string SelectContratoGrupoInvoice();
// The search of banks ("Código", "Nome").
std::string PesquisaBancosContratoInvoice();
// The search of the contracts of bank :CODIGO_BANCO within the company group of :CODIGO_EMPRESA
// ("Número", "Operação").
std::string PesquisaContratosGrupoInvoice();
// The contract numbered :NUMERO_CONTRATO of bank :CODIGO_BANCO with its rate and its bank's name.
std::string SelectContratoBancoInvoice();
// The contracts numbered :NUMERO_CONTRATO of :CODIGO_EMPRESA or of a branch of one of its head
// offices, with their rate and their bank's name.
std::string SelectContratoNumeroInvoice();

} // namespace exportorders
