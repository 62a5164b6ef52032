// What the Gavrel and Lorquet guides share: the memo observation of the page body, footer tables
// whose elements depend on the billing method, the S.I.F. list, and the footer texts read from the
// window (transfer edits, the "DIVERSOS" rule, origin, the certificate observation in two parts).
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"

#include <functional>
#include <string>
#include <vector>

namespace printing::gavrel {

// Under which billing method an element prints; "calculo_faturamento" is read anew for each element
// that asks.
enum class Metodo { qualquer, C, outro };

// One element of a footer at a fixed page row. An element with `acao` runs it in its place (reopen a
// data set, print the S.I.F. list); one whose text comes back empty writes nothing.
struct ElementoFaturamento {
    int linha;
    int coluna;
    std::function<std::string()> texto;
    int estilo = estiloTexto;
    Metodo metodo = Metodo::qualquer;
    std::function<void()> acao = {};
};

using ImprimeEm = std::function<void(int linha, int coluna, const std::string& texto, int estilo)>;

// The elements in order, each only under its billing method.
void imprimeElementos(const std::vector<ElementoFaturamento>& elementos, const ImprimeEm& imprime);

// Text at a page row and at the column plus the window's DeslocamentoColuna as it is now, on RDprint1.
void imprimeNaJanela(host::TF_CertificadoInspecao& janela, int linha, int coluna, const std::string& texto,
                     int estilo = estiloTexto);

// Prints `prefixo` + SIF for each row of Q_SIF from its first to its end at the column plus the
// window's DeslocamentoColuna, advancing that offset by 5 after each number; the offset is back at its
// value from before the list on return, also when an error ends the list.
void imprimeListaSifJanela(host::TF_CertificadoInspecao& janela, int linha, int coluna,
                           const std::string& prefixo);

// Q_SIF closed and opened again, as the full footers do before their S.I.F. list.
void reabreSif(host::TF_CertificadoInspecao& janela);

// IMPRIME_DADOS_CERTIFICADO 1 with SOMA_FRETE_NOTA 0 (read as numbers) asks for the short footer.
bool rodapeResumido(const host::TF_CertificadoInspecao& janela);

// The body's observation from the memo lines (style 16): unless the page is exactly full with no
// line, the separator at `colunaSeparador` on a row that is not the page's first; then each line as
// "OBS : " (on the first line and at the top of a page) overprinted by six blanks and the line at
// `colunaMemo`, breaking the page when full. No filler rows follow.
void imprimeObservacaoMemo(CorridaImpressao& corrida, const std::vector<std::string>& linhas,
                           const std::string& separador, int colunaSeparador, int colunaMemo);

// The override edit when its text is not empty; else "DIVERSOS" when ImprimeDiversos is set; else
// the layout's own value.
std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio);
// The transfer edit when CheckBox2 is checked, else `outro`.
std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& outro);
// `edit_notas` when not empty, else NOTAS of the report's current row.
std::string notas(const host::TF_CertificadoInspecao& janela);
// `edGrau1`, one blank, `edGrau2`.
std::string graus(const host::TF_CertificadoInspecao& janela);
// ESTABELECIMENTO_ORIGEM of the current row when not empty, else MARCA + " - S.I.F " + SIF.
std::string origemOuMarcaSif(const data::TDataSet& relatorio);
// The seal time in the long time format; empty when the time edit is at zero.
std::string horaLacre(const host::TF_CertificadoInspecao& janela);
// The edit's text when, trimmed, it is not empty; else the column of the report's current row.
std::string edicaoOuCampo(const ui::TEdit& edicao, const data::TDataSet& relatorio, std::string_view campo);

// OBSERVACAO_CERTIFICADO of the current row in two footer lines of 82 characters: each part trimmed,
// its line breaks made blanks; empty when the text (or what follows the first part) is blank; the
// text beyond 164 characters is not printed.
struct PartesObservacao {
    std::string primeira;
    std::string segunda;
};
PartesObservacao partesObservacao(host::TF_CertificadoInspecao& janela);

} // namespace printing::gavrel
