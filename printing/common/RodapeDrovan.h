// The page footer of the Drovan scheme (certificates and guides): shipment data and the closing
// line, printed at the positions of one layout's table.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "printing/common/CorridaImpressao.h"

#include <string>
#include <string_view>

namespace printing {

// What the layout hands over: header values taken once from the first row or the window.
struct CabecalhoDrovan {
    std::string consignatario;
    std::string remetente;
    std::string embarcador;
    rtl::TDateTime emissao = 0;
};

struct PosicaoRodape {
    int linha;
    int coluna;
};

// The positions of one layout, in the order the elements print.
struct PosicoesRodapeDrovan {
    PosicaoRodape notas, serie, peso, quantidade, temperatura, pontoEmbarque, remetente, marca, consignatario,
        origem, embarcador, transporte, destino, horaLacre, numeroLacre, vias, cidade, dia, mes, ano;
};

// Prints the footer with the run's page totals; row-dependent values come from the row on which the
// report data set stands now; the transport is "ROD: " + `campoPlaca`. Writes nothing into the window.
void ImprimeRodapeDrovan(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                         const PosicoesRodapeDrovan& posicoes, std::string_view campoPlaca,
                         const CabecalhoDrovan& cabecalho);

} // namespace printing
