// The export order list's statements in the Oracle dialect: the companies the user may use, the order
// header with its display columns, the header's insert, update and delete, and the two lookups the
// list makes after opening and on a new row.
#pragma once

#include <string>
#include <vector>

namespace exportorders {

// The header columns read as stored, in the order the list selects them.
const std::vector<std::string>& ColunasCabecalho();
// The columns the header's insert and update write: the stored ones but the shipment closing and the
// creation date, then the condition texts, the integration export type and the pre-payment flag.
const std::vector<std::string>& ColunasGravadasCabecalho();

// Q_Empresa: CODIGO_EMPRESA, UF, RAZAO_SOCIAL as "(09) name", DESC_EMPRESA_FATURAMENTO, NOME_FANTASIA.
std::vector<std::string> SelectEmpresas();
// MainTable: parameters codigo_empresa, CHAVE (0 lists every order), CATEGORIA and Situacao ("A" open,
// "F" closed, "AB" both); newest order first.
std::vector<std::string> SelectCabecalho();
std::string InsertCabecalho();
// Keyed by the old order id; rewrites the id and the company as well.
std::string UpdateCabecalho();
std::string DeleteCabecalho();

// MASCARA_REFERENCIA_FRIGORIFICO as stored and MASCARA_CONTRATO_CAMBIO trimmed with ";0" appended
// (null when not set) of the company :CODIGO_EMPRESA.
std::string SelectMascaras();
// The symbol (CIFRA) of the national currency named by NOVRA.CONFIG_NOVRA.
std::string SelectCifraMoedaNacional();

} // namespace exportorders
