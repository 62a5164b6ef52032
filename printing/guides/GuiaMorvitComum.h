// What the Morvit, Morvit Norte and Quandel transit guides share: their item rows, the sender rule
// of the Velqueria plant and the footers' "DIVERSOS" and degrees texts.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"

#include <optional>
#include <string>
#include <vector>

namespace printing::morvitguia {

inline constexpr const char* remetenteVelqueria = "VELQUERIA";

// Description whole, weight ",0.000" in 15, quantity ",0.00" in 9 and packing nature, at the columns.
std::vector<ColunaItem> colunasItem(int descricao, int peso, int quantidade, int natureza);

struct Remetentes {
    std::string remetente;
    std::string embarcador;
};

// When REMETENTE of the current row is exactly "VELQUERIA": company 3's name (empty without that
// company) and "FRIGORIFICO MORVIT LTDA"; otherwise none, and nothing is read.
std::optional<Remetentes> remetentesVelqueria(const data::TDataSet& relatorio);

// "DIVERSOS" when the window's ImprimeDiversos is set, else the layout's own value.
std::string diversosOu(const host::TF_CertificadoInspecao& janela, const std::string& valor);

// edGrau1, one blank, edGrau2.
std::string graus(const host::TF_CertificadoInspecao& janela);

} // namespace printing::morvitguia
