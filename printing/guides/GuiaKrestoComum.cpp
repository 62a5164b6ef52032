// What the Kresto guide and certificate share.
#include "printing/guides/GuiaKrestoComum.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"

namespace printing::kresto {

namespace {

// Supplies header values, footer texts and the page body under one set of rules. leCabecalho moves
// the report to its first row and copies the header into strings, which imprimeCorpo then stores
// on the window while the rows run. The footer functions read the window and the report when they
// are called, so their result follows the current row and the flag as it stands then.
constexpr long long larguraConsignatarioEdicao = 34;

// Trimming decides which source wins but is not applied to the result: " SUL " comes back with its
// blanks, while an edit of blanks gives way to the column.
std::string edicaoOuCampo(const ui::TEdit& edicao, const data::TDataSet& dados, std::string_view campo) {
    return !rtl::Trim(edicao.text()).empty() ? edicao.text() : texto(dados, campo);
}

} // namespace

Cabecalho leCabecalho(host::TF_CertificadoInspecao& janela, std::optional<long long> limiteConsignatario) {
    data::TDataSet& r = *janela.Q_RelatorioImpressao;
    // The column texts below come from the current row, so the cursor has to be on the first one
    // before they are read.
    r.First();
    Cabecalho c;
    c.consignatario = edicaoOuCampo(*janela.edit_consignatario, r, "CONSIGNATARIO");
    if (limiteConsignatario) c.consignatario = rtl::utf8::copy(c.consignatario, 1, *limiteConsignatario);
    c.remetente = edicaoOuCampo(*janela.edit_remetente, r, "REMETENTE");
    c.embarcador = edicaoOuCampo(*janela.edit_embarcador, r, "EMBARCADOR");
    const rtl::TDateTime digitada = janela.edit_data_emissao->date();
    c.emissao = digitada > 0 ? digitada : rtl::Date();
    c.destino = texto(r, "DESTINO");
    return c;
}

std::string consignatarioRodape(const host::TF_CertificadoInspecao& janela, const std::string& proprio) {
    const std::string& edicao = janela.edit_consignatario->text();
    // Unlike edicaoOuCampo, this test does not trim, so an edit holding blanks counts as filled
    // and hides both the flag and `proprio`.
    if (!edicao.empty()) return rtl::utf8::copy(edicao, 1, larguraConsignatarioEdicao);
    return janela.ImprimeDiversos ? "DIVERSOS" : proprio;
}

std::string destinoRodape(const host::TF_CertificadoInspecao& janela) {
    const std::string& edicao = janela.edit_destino->text();
    if (!edicao.empty()) return edicao;
    return janela.ImprimeDiversos ? "DIVERSOS" : texto(*janela.Q_RelatorioImpressao, "DESTINO");
}

std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio) {
    return janela.CheckBox2->checked() ? edicao.text() : proprio;
}

std::string origem(const host::TF_CertificadoInspecao& janela) {
    if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const std::string estabelecimento = texto(r, "ESTABELECIMENTO_ORIGEM");
    // With brand SUL and SIF 123 this gives "SUL - S.I.F 123"; an empty brand still leaves the
    // separator in front.
    return !estabelecimento.empty() ? estabelecimento : texto(r, "MARCA") + " - S.I.F " + texto(r, "SIF");
}

std::string horaLacre(const host::TF_CertificadoInspecao& janela) {
    const rtl::TDateTime hora = janela.DateTimeEdit3->time();
    // Zero stands for no time, so an exact midnight prints empty too.
    return hora != 0 ? formataHora(hora) : std::string();
}

std::string vias(const host::TF_CertificadoInspecao& janela) {
    const double valor = janela.edVias->value();
    return valor > 0 ? formataVias(valor) : std::string();
}

void imprimeCorpo(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida, const Cabecalho& cabecalho,
                  const Corpo& corpo, const std::string& observacao) {
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    const std::vector<ColunaItem> colunas = {
        {corpo.colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {corpo.colunaPeso, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {corpo.colunaQuantidade,
         [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {corpo.colunaNatureza, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(relatorio, colunas, "QUANTIDADE", "PESO", [&] {
        // AvaliaDiversos receives just the window, so the consignee, destination and page totals
        // are stored there before it is called.
        janela.UltimoConsignatario = cabecalho.consignatario;
        janela.UltimoDestino = cabecalho.destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    });
    corrida.imprimeObservacao(observacao, corpo.largura, U'*', corpo.colunaDescricao);
    // The filler follows the observation so that it takes the rows the text leaves; finaliza comes
    // last because it closes the page with the final footer.
    corrida.imprimeEnchimento(std::string(static_cast<std::size_t>(corpo.largura), '*'),
                              corpo.colunaDescricao);
    corrida.finaliza();
}

} // namespace printing::kresto
