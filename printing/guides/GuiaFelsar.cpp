// The Felsar transit guide and its footer.
#include "printing/guides/GuiaFelsar.h"

#include "platform/rtl/Clock.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace {

constexpr int primeiraLinha = 15;
constexpr int capacidade = 10;
constexpr int larguraObservacao = 132;
constexpr int colunaDescricao = 5;

// The override edit when not empty; else "DIVERSOS" under the flag; else the layout's own value.
std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio) {
    if (!edicao.text().empty()) return edicao.text();
    return janela.ImprimeDiversos ? "DIVERSOS" : proprio;
}

// The transfer edit when CheckBox2 is ticked, else the report column.
std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          std::string_view campo) {
    return janela.CheckBox2->checked() ? edicao.text() : texto(*janela.Q_RelatorioImpressao, campo);
}

void ImprimeRodapeGuiaFelsar(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                             const std::string& consignatario) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    corrida.linha += 1;
    const std::vector<ElementoRodape> elementos = {
        {0, 20,
         [&] { return janela.edit_notas->text().empty() ? texto(r, "NOTAS") : janela.edit_notas->text(); }},
        {0, 53, [&] { return janela.edSerie->text(); }},
        {0, 77, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {0, 97, [&] { return formataNumero(",0.000", corrida.quantidadePagina, 9); }},
        {0, 114, [&] { return janela.edGrau1->text() + " " + janela.edGrau2->text(); }},
        {2, 34, [&] { return transferencia(janela, *janela.edtPontoEmbarque, "PONTO_EMBARQUE"); }},
        {3, 34, [&] { return transferencia(janela, *janela.edtMarca, "MARCA"); }},
        {4, 34,
         [&] {
             if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
             const std::string origem = texto(r, "ESTABELECIMENTO_ORIGEM");
             return !origem.empty() ? origem : texto(r, "MARCA") + " - S.I.F " + texto(r, "SIF");
         }},
        {5, 34, [&] { return "RODOVIARIO - " + texto(r, "PLACA_VEICULO"); }},
        {6, 34,
         [&] { return janela.DateTimeEdit3->time() != 0 ? formataHora(janela.DateTimeEdit3->time()) : ""; }},
        {6, 90, [&] { return texto(r, "NUMERO_LACRE"); }},
        {2, 90, [&] { return transferencia(janela, *janela.edtRemetente, "REMETENTE"); }},
        {3, 90, [&] { return regraDiversos(janela, *janela.edit_consignatario, consignatario); }},
        {0,
         0,
         {},
         estiloTexto,
         [&] {
             janela.Q_SIF->Close();
             janela.Q_SIF->Open();
         }},
        {4, 90, [&] { return transferencia(janela, *janela.edtEmbarcador, "EMBARCADOR"); }},
        {5, 90, [&] { return regraDiversos(janela, *janela.edit_destino, texto(r, "DESTINO")); }},
        {8, 70, [&] { return formataVias(janela.edVias->value()); }},
    };
    const int base = corrida.linha;
    corrida.imprimeElementos(base, elementos);
    corrida.imprimeLinhaData({base + 10, 95, 108, 131}, rtl::Date());
}

} // namespace

void ImprimeGuiaFelsar(host::TF_CertificadoInspecao& janela) {
    VerificaComestivel("/*PRG#8637*/", EscopoPedidos::todos());
    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    const std::string consignatario = texto(relatorio, "CONSIGNATARIO");
    const std::string destino = texto(relatorio, "DESTINO");
    if (!relatorio.IsEmpty()) CarimbaLotes(janela, EscopoPedidos::todos());
    corrida.rodape = [&] { ImprimeRodapeGuiaFelsar(janela, corrida, consignatario); };
    corrida.colunaContinua = 125;

    const std::vector<ColunaItem> colunas = {
        {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {77, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {97, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {114, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(relatorio, colunas, "QUANTIDADE", "PESO", [&] {
        janela.UltimoConsignatario = consignatario;
        janela.UltimoDestino = destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    });
    corrida.imprimeObservacao(
        textoObservacao(janela.edObsGeral->text(), janela.Memo1->text(), janela.DBMemo1->text()),
        larguraObservacao, U'*', colunaDescricao);
    corrida.imprimeEnchimento(std::string(larguraObservacao, '*'), colunaDescricao);
    corrida.finaliza();
}

} // namespace printing
