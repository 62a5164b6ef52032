// The Zandril transit guide: its two page forms and the run over them.
#include "printing/guides/GuiaZandril.h"

#include "printing/common/ConsultasImpressao.h"
#include "printing/guides/GuiaZandrilRodape.h"

namespace printing {

namespace {

using Rodape = void (*)(host::TF_CertificadoInspecao&, CorridaImpressao&, const zandril::Cabecalho&);

struct FormaPagina {
    int primeiraLinha;
    int capacidade;
    zandril::ColunasItem colunas;
    Rodape rodape;
};

// Nine-row page; "CONTINUA..." falls on row 26, the row its footer leaves.
constexpr FormaPagina novaLinhas{15, 9, {8, 70, 90, 110}, zandril::ImprimeRodapeGuiaZandril};
// Twelve-row page; "CONTINUA..." on row 30.
constexpr FormaPagina dozeLinhas{16, 12, {8, 70, 90, 114}, zandril::ImprimeRodapeGuiaZandrilPlaca};

constexpr int larguraObservacao = 128;
constexpr int colunaContinua = 125;

} // namespace

void ImprimeGuiaZandril(host::TF_CertificadoInspecao& janela) {
    const FormaPagina& forma = janela.LayoutAlternativo == 0 ? novaLinhas : dozeLinhas;
    CorridaImpressao corrida(*janela.RDprint1, forma.primeiraLinha, forma.capacidade);
    const zandril::Cabecalho cabecalho = zandril::leCabecalho(janela);
    if (!janela.Q_RelatorioImpressao->IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    corrida.rodape = [&] { forma.rodape(janela, corrida, cabecalho); };
    corrida.colunaContinua = colunaContinua;
    const std::string observacao =
        textoObservacao(janela.edObsGeral->text(), janela.Memo1->text(), janela.DBMemo1->text());
    zandril::imprimeCorpo(janela, corrida, cabecalho, forma.colunas, observacao, larguraObservacao);
}

} // namespace printing
