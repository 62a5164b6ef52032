// The edible check and the lot stamp: the two statements a print run may send before its first row.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"

#include <optional>
#include <string>
#include <vector>

namespace printing {

// Which orders a statement covers: every order of key 0 of NOVRA.CLAUSULA_IN, or one order (and,
// for the lot stamp, one product of it).
struct EscopoPedidos {
    std::optional<int> pedido;
    std::optional<int> produto;
    static EscopoPedidos todos() { return {}; }
};

// The statement lines, as sent; `programa` is the layout's program comment ("/*PRG#8637*/").
std::vector<std::string> linhasComestivel(const std::string& programa, const EscopoPedidos& escopo);
// The first-order form as the Drovan layouts write it (one order, their own spacing).
std::vector<std::string> linhasComestivelDrovan(const std::string& programa);
// `programaSelect` goes right after SELECT of the loop, `programaUpdate` right after UPDATE; empty: none.
std::vector<std::string> linhasCarimbo(const EscopoPedidos& escopo, const std::string& programaSelect = {},
                                       const std::string& programaUpdate = {});

// True for an edible shipment. No product: the box "Não há produtos para imprimir!" and the silent
// abort, so nothing is printed or stamped after it.
bool VerificaComestivel(const std::string& programa, const EscopoPedidos& escopo);
// The same check with the given statement lines.
bool VerificaComestivelLinhas(const std::vector<std::string>& linhas, const EscopoPedidos& escopo);
// COMESTIVEL of the check's first row read as an integer, for layouts that tell more values than 1;
// no product as above. ValorComestivel: the all-orders form with the layout's program comment.
int ValorComestivelLinhas(const std::vector<std::string>& linhas, const EscopoPedidos& escopo);
int ValorComestivel(const std::string& programa);

// "G" for item 0 of RadioGroup1 ("Guia de Trânsito"), else "C".
std::string tipoDocumento(const host::TF_CertificadoInspecao& janela);

// Stamps every lot in scope, all in one block so that either all get the kind and number or none
// does; never commits.
void CarimbaLotes(const host::TF_CertificadoInspecao& janela, const EscopoPedidos& escopo,
                  const std::string& programaSelect = {}, const std::string& programaUpdate = {});

} // namespace printing
