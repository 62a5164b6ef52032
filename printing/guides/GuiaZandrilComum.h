// What the Zandril guide and certificate share: header values, the footer's values and the page run.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "platform/rtl/DateTime.h"
#include "printing/common/CorridaImpressao.h"

#include <string>
#include <string_view>

namespace printing::zandril {

// Values read once, before the lot stamp; an edit whose trimmed text is not empty wins, whole.
struct Cabecalho {
    std::string consignatario;
    std::string remetente;
    std::string embarcador;
    rtl::TDateTime emissao = 0; // edit_data_emissao when greater than zero, else today
    std::string destino;
};

// Moves the report data set to its first row and reads the header values (empty on an empty set).
Cabecalho leCabecalho(host::TF_CertificadoInspecao& janela);

struct ColunasItem {
    int descricao;
    int peso;       // ",0.000" right-aligned in 15
    int quantidade; // ",0.00" right-aligned in 9
    int natureza;
};

// The body of the document from where the report data set stands: item rows (page totals, stored
// values and AvaliaDiversos after each), the observation slices and filler rows of `largura` "*" at
// the description column, and the last footer. The run's footer and "CONTINUA..." are set by the caller.
void imprimeCorpo(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida, const Cabecalho& cabecalho,
                  const ColunasItem& colunas, const std::string& observacao, int largura);

// Footer values. Edits and report values count as empty only when they have no characters.
std::string notas(const host::TF_CertificadoInspecao& janela);
std::string graus(const host::TF_CertificadoInspecao& janela);
std::string pesoPagina(const CorridaImpressao& corrida);
// The page quantity with three decimals, right-aligned in 9.
std::string quantidadePagina(const CorridaImpressao& corrida);
// The transfer edit when CheckBox2 is ticked, else `proprio`.
std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio);
// CheckBox2: the origin edit; else ESTABELECIMENTO_ORIGEM when not empty; else MARCA " - S.I.F " SIF.
std::string origem(const host::TF_CertificadoInspecao& janela);
// The override edit when not empty; else "DIVERSOS" under the flag; else `proprio`.
std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio);
// The seal time, empty when zero; the copies "00", empty unless greater than zero.
std::string horaLacre(const host::TF_CertificadoInspecao& janela);
std::string vias(const host::TF_CertificadoInspecao& janela);
// A report column of the current row.
std::string campo(const host::TF_CertificadoInspecao& janela, std::string_view nome);

// A footer step that advances the run's row and prints nothing.
ElementoRodape avancaLinha(CorridaImpressao& corrida);

} // namespace printing::zandril
