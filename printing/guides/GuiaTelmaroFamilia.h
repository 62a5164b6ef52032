// The single-routine guide family (Telmaro, Pelmor, Pelmor Para) on RDprint2: items, one "*" line,
// the memo lines with their "OBS:" label, and a footer printed in place at fixed rows from four places.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"

#include <functional>
#include <string>

namespace printing::telmaro {

// Where the footer is printed from: a page break among the items, the break after the items, a
// break among the observation lines, or the end of the document.
enum class Ocasiao { itens, aposItens, observacao, fim };

struct LayoutFamilia {
    int primeiraLinha;
    int capacidade; // item rows and observation lines alike
    int colunaDescricao;
    int colunaPeso;
    int colunaQuantidade;
    int colunaNatureza;
    int colunaEnchimento; // the one line of 74 "*", style 16
    int colunaRotulo;     // "OBS:"
    int estiloRotulo;
    int colunaObservacao; // one blank and the line
    int estiloObservacao;
    // The memo line as printed after the blank (cut or justified).
    std::function<std::string(const std::string&)> linhaObservacao;
    // Header values, read while the report stands on its first row, before the memo is extended.
    std::function<void(const data::TDataSet&)> cabecalho;
    // The closing date, decided after the memo is extended and before the first item.
    std::function<void(const data::TDataSet&)> dataFechamento;
    // The footer at fixed page rows; it never moves the run's row and reads its page totals.
    std::function<void(CorridaImpressao&, Ocasiao)> rodape;
    // The text Memo1 gets back at the end from the one it had before the run.
    std::function<std::string(const std::string&)> memoFinal;
};

// The run: character size 3 on RDprint2, no edible check, no lot stamp, nothing stored on the window
// but Memo1's text (extended by the first row's OBSERVACAO_CERTIFICADO for the run and given back at
// the end; an error on the way leaves it extended). AvaliaDiversos after every item row.
void ImprimeGuiaFamilia(host::TF_CertificadoInspecao& janela, const LayoutFamilia& layout);

// The line without its leading blank: the first 72 characters.
std::string corta72(const std::string& linha);

// "Temp.: " + edGrau1 + " " + edGrau2.
std::string temperatura(const host::TF_CertificadoInspecao& janela);
// NUMERO_LACRE + " / S.I.F " + SIF of the report's current row.
std::string lacreSif(const data::TDataSet& relatorio);
// The seal time in the long time format; empty when DateTimeEdit3 is at zero.
std::string horaLacre(const host::TF_CertificadoInspecao& janela);
// "DIVERSOS" when ImprimeDiversos is set, else the layout's own value (no override edit).
std::string diversos(const host::TF_CertificadoInspecao& janela, const std::string& proprio);
// The transfer edit's text when CheckBox2 is checked and that text is not empty, else `outro`.
std::string transferenciaPreenchida(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                                    const std::string& outro);
// The transfer edit's text whenever CheckBox2 is checked (empty included), else `outro`.
std::string transferenciaMarcada(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                                 const std::string& outro);
// The first `n` characters.
std::string primeiros(const std::string& texto, int n);

} // namespace printing::telmaro
