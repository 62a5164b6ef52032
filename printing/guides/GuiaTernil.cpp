// The Ternil transit guide and its nested footer, as tables of page rows, columns and texts. Columns
// are as printed (the layout's own column offset of -5 included).
#include "printing/guides/GuiaTernil.h"

#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/guides/GuiaGavrelComum.h"

namespace printing {

namespace ternil {
namespace {

constexpr int primeiraLinha = 15;
// Body rows of a page before an observation slice; items break one row earlier.
constexpr int capacidade = 22;
constexpr int capacidadeItens = 21;
constexpr int larguraObservacao = 150;
constexpr int colunaDescricao = 7;
constexpr int colunaContinua = 135;
constexpr int larguraCidade = 24;

// Read once from the first report row, before the lot stamp.
struct Cabecalho {
    std::string consignatario;
    std::string remetente;
    std::string embarcador;
    std::string destino;
    rtl::TDateTime emissao;
};

Cabecalho cabecalho(const host::TF_CertificadoInspecao& janela) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const double digitada = janela.edit_data_emissao->date();
    return {gavrel::edicaoOuCampo(*janela.edit_consignatario, r, "CONSIGNATARIO"),
            gavrel::edicaoOuCampo(*janela.edit_remetente, r, "REMETENTE"),
            gavrel::edicaoOuCampo(*janela.edit_embarcador, r, "EMBARCADOR"), texto(r, "DESTINO"),
            digitada > 0 ? digitada : rtl::Date()};
}

void ImprimeRodapeGuiaTernil(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                             const Cabecalho& cab) {
    using namespace gavrel;
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const std::vector<ElementoRodape> elementos = {
        {38, 20, [&] { return notas(janela); }},
        {38, 78, [&] { return janela.edSerie->text(); }},
        {38, 93, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {38, 130, [&] { return graus(janela); }},
        {41, 29, [&] { return transferencia(janela, *janela.edtPontoEmbarque, texto(r, "PONTO_EMBARQUE")); }},
        {41, 96, [&] { return transferencia(janela, *janela.edtRemetente, cab.remetente); }},
        {42, 28, [&] { return transferencia(janela, *janela.edtMarca, texto(r, "MARCA")); }},
        {42, 98, [&] { return regraDiversos(janela, *janela.edit_consignatario, cab.consignatario); }},
        {43, 35,
         [&] {
             if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
             return metodoC() ? std::string() : origemOuMarcaSif(r);
         }},
        {0, 0, {}, estiloTexto, [&] { reabreSif(janela); }},
        {43, 95, [&] { return transferencia(janela, *janela.edtEmbarcador, cab.embarcador); }},
        {44, 28, [&] { return texto(r, "MEIO_TRANSPORTE"); }},
        {44, 93, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {46, 25, [&] { return texto(r, "NUMERO_LACRE"); }},
        {45, 43, [&] { return horaLacre(janela); }},
        {47, 94, [&] { return janela.edVias->value() > 0 ? formataVias(janela.edVias->value()) : ""; }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({51, 115, 124, 152, FormaAno::YYYY, estiloData, 67, larguraCidade}, cab.emissao,
                             texto(r, "CIDADE"));
}

// The item rows' page break, at 21 used rows or more (a production line may leave 22).
void quebraAntesDoItem(CorridaImpressao& corrida) {
    if (corrida.linhasUsadas() < capacidadeItens) return;
    corrida.rodape();
    corrida.imprime(corrida.linha, colunaContinua, "CONTINUA...");
    dotmatrix::RdNovaPagina(corrida.componente);
    corrida.linha = primeiraLinha;
    corrida.quantidadePagina = 0;
    corrida.pesoPagina = 0;
}

// The trimmed production and validity text padded with "*" to the observation width; empty when
// there is none or the box is not checked.
std::string linhaValidade(const host::TF_CertificadoInspecao& janela) {
    const std::string validade = rtl::Trim(texto(*janela.Q_RelatorioImpressao, "producao_validade_produto"));
    if (validade.empty() || !janela.CheckBox1->checked()) return {};
    return rtl::utf8::padRight(validade, larguraObservacao, U'*');
}

} // namespace
} // namespace ternil

void ImprimeGuiaTernil(host::TF_CertificadoInspecao& janela) {
    using namespace ternil;
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    const Cabecalho cab = cabecalho(janela);
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    corrida.rodape = [&] { ImprimeRodapeGuiaTernil(janela, corrida, cab); };
    corrida.colunaContinua = colunaContinua;

    while (!relatorio.Eof()) {
        quebraAntesDoItem(corrida);
        corrida.imprime(corrida.linha, colunaDescricao, texto(relatorio, "DESCRICAO"));
        corrida.imprime(corrida.linha, 93, formataPeso(numero(relatorio, "PESO"), 15));
        corrida.imprime(corrida.linha, 113, formataQuantidade(numero(relatorio, "QUANTIDADE"), 9));
        corrida.imprime(corrida.linha, 130, texto(relatorio, "NATUREZA_VOLUME"));
        corrida.quantidadePagina += numero(relatorio, "QUANTIDADE");
        corrida.pesoPagina += numero(relatorio, "PESO");
        const std::string validade = linhaValidade(janela);
        if (!validade.empty()) {
            ++corrida.linha;
            corrida.imprime(corrida.linha, colunaDescricao, validade);
        }
        relatorio.Next();
        ++corrida.linha;
        janela.UltimoConsignatario = cab.consignatario;
        janela.UltimoDestino = cab.destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    }
    corrida.imprimeObservacao(textoObservacao({}, janela.Memo1->text(), {}), larguraObservacao, U'*',
                              colunaDescricao);
    corrida.imprimeEnchimento(std::string(larguraObservacao, '*'), colunaDescricao);
    corrida.finaliza();
}

} // namespace printing
