// The Lorquet sanitary certificate: the paged item rows, then its closing block (finished mark, a
// row of "*", up to three slices of Memo1) and the window's footer on every page.
#include "frame/Rotinas.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/certificates/CertificadoPaginado.h"
#include "printing/certificates/CertificadoPaginadoCorrida.h"
#include "printing/certificates/CertificadoPaginadoLorquetRodape.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace {

using namespace paginado;

constexpr int colunaMarca = 140;
constexpr int colunaFechamento = 15;
constexpr int larguraEstrelas = 89;
constexpr int larguraFatia = 126;
constexpr int fatias = 3;

// S, −10 under "METODO_C", moves every column the routine prints itself.
LayoutPaginado layoutLorquet(int s) {
    return {
        12,
        10,
        s,
        {
            {20, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
            {98, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
            {117, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 12); }},
            {137, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
        },
        colunaMarca,
        std::nullopt,
        false,
    };
}

// After the items: the finished mark beside the tenth item row or later, a row of "*" under the
// items (none at the top of a page), then slices of 126 characters of Memo1 while its trimmed text
// is longer than 1, 126 and 252 characters.
void fechamento(CorridaPaginada& run) {
    host::TF_CertificadoInspecao& j = run.janela;
    CorridaImpressao& c = run.corrida;
    if (run.itens >= 10) c.imprime(c.ultimaLinhaItem, colunaMarca, "FINALIZADO   ");
    if (!j.Memo1->lines().empty() || c.linhasUsadas() < run.layout.capacidade) {
        run.quebraSeCheia();
        if (c.linha != c.primeiraLinha) {
            c.imprime(c.linha, colunaFechamento, frame::ReplicaCaractere(U'*', larguraEstrelas), estiloData);
            ++c.linha;
        }
    }
    const std::string memo = j.Memo1->text();
    const auto comprimento = static_cast<long long>(rtl::utf8::length(rtl::Trim(memo)));
    for (int i = 0; i < fatias && comprimento > (i == 0 ? 1 : i * larguraFatia); ++i) {
        run.quebraSeCheia();
        const std::string fatia = rtl::Trim(rtl::utf8::copy(memo, i * larguraFatia + 1, larguraFatia));
        c.imprime(c.linha, colunaFechamento, RemoveQuebraLinha(j, fatia));
        ++c.linha;
    }
}

} // namespace

void ImprimeCertificadoLorquet(host::TF_CertificadoInspecao& janela) {
    CorridaPaginada run(janela, layoutLorquet(metodoC() ? -10 : 0));
    data::TDataSet& r = *janela.Q_RelatorioFrig;
    r.First();
    run.consignatario = texto(r, "CONSIGNATARIO");
    run.destino = texto(r, "DESTINO");
    if (!r.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos(), "/*PRG# 6111*/");
    run.rodape = [&] { ImprimeRodapeCertificadoLorquet(janela); };

    run.imprimeItens();
    fechamento(run);
    ImprimeRodapeCertificadoLorquet(janela);
}

} // namespace printing
