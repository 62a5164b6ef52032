// What the Kresto guide and certificate share: their header values, footer rules and page body run.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"

#include <optional>
#include <string>

namespace printing::kresto {

// Read once from the report's first row (empty texts on an empty report), before the lot stamp.
struct Cabecalho {
    std::string consignatario;
    std::string remetente;
    std::string embarcador;
    rtl::TDateTime emissao = 0;
    std::string destino;
};

// An edit whose trimmed text is not empty wins, with its blanks; else the first row's column. The
// consignee keeps at most `limiteConsignatario` characters when a limit is given. The issue date is
// edit_data_emissao when greater than zero, else today.
Cabecalho leCabecalho(host::TF_CertificadoInspecao& janela, std::optional<long long> limiteConsignatario);

// The consignee's "DIVERSOS" rule: edit_consignatario (untrimmed, cut to 34 characters) when not
// empty; else "DIVERSOS" under the flag; else `proprio`.
std::string consignatarioRodape(const host::TF_CertificadoInspecao& janela, const std::string& proprio);
// The destination's rule: edit_destino whole when not empty; else "DIVERSOS" under the flag; else
// DESTINO of the current row.
std::string destinoRodape(const host::TF_CertificadoInspecao& janela);
// With CheckBox2 ticked the transfer edit, else `proprio`.
std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio);
// With CheckBox2 ticked edtEstabelecimentoOrigem; else ESTABELECIMENTO_ORIGEM when not empty; else
// MARCA + " - S.I.F " + SIF.
std::string origem(const host::TF_CertificadoInspecao& janela);
// The seal time when DateTimeEdit3 holds one; the copies when edVias is above zero; else empty.
std::string horaLacre(const host::TF_CertificadoInspecao& janela);
std::string vias(const host::TF_CertificadoInspecao& janela);

// Where a layout's body prints: the four item columns, and the width of its observation slices and
// filler rows (at the description column, pad "*").
struct Corpo {
    int colunaDescricao;
    int colunaPeso;
    int colunaQuantidade;
    int colunaNatureza;
    int largura;
};

// The run after the header: lot stamp of all orders (non-empty report only), item rows with their
// stored values, the observation slices, the filler rows and the last footer.
void imprimeCorpo(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida, const Cabecalho& cabecalho,
                  const Corpo& corpo, const std::string& observacao);

} // namespace printing::kresto
