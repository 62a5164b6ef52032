// The Drovan scheme of a print run, shared by that client's certificates and guides: items, the
// observation reserved at the foot of the first and the last page body, filler rows of "x", a footer
// at fixed rows on every page and no "CONTINUA...".
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/RodapeDrovan.h"

#include <functional>

namespace printing {

// The page body of one layout; columns as printed.
struct LayoutDrovan {
    int primeiraLinha;
    int capacidade;
    int colunaDescricao;
    int colunaPeso;
    int colunaQuantidade;
    int colunaNatureza;
    int colunaObservacao = 8;    // observation and filler rows
    int larguraObservacao = 120; // characters of one observation or filler row
};

// The issue date when edit_data_emissao holds none: the computer's date or the first row's DATA_EMISSAO.
enum class EmissaoDrovan { hoje, doRelatorio };
// Which report rows run the per-product lot stamp: the first one, once before the items, or each
// one right before it prints.
enum class CarimboDrovan { primeiraLinha, cadaLinha };
// How Memo1 enters the observation: trimmed before the blank and the order's text are added, or as
// typed (its trailing blanks and line breaks stay inside; only the whole is trimmed).
enum class MemoDrovan { aparado, comoDigitado };

// What a footer closes: a page the item loop breaks, or the certificate (the last footer, which no
// page break follows).
struct OcasiaoRodape {
    bool quebraNosItens = false;
    bool fechamento = false;
};

struct EsquemaDrovan {
    LayoutDrovan layout;
    EmissaoDrovan emissao;
    CarimboDrovan carimbo;
    const char* programaSelect = ""; // program comments of the lot stamp
    const char* programaUpdate = "";
    // The footer with the run's totals.
    std::function<void(CorridaImpressao& corrida, const CabecalhoDrovan& cabecalho, OcasiaoRodape ocasiao)>
        rodape;
    MemoDrovan memo = MemoDrovan::aparado;
    // Runs once at the report's first row, after the header values are taken; may replace them.
    std::function<void(CabecalhoDrovan& cabecalho, const data::TDataSet& relatorio)> ajustaCabecalho = {};
};

// The run after the edible check: from the report's first row to its end, on RDprint1. Writes nothing
// into the window but what AvaliaDiversos stores; never commits.
void ImprimeEsquemaDrovan(host::TF_CertificadoInspecao& janela, const EsquemaDrovan& esquema);

} // namespace printing
