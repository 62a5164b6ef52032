// The page footer of the Drovan scheme.
#include "printing/common/RodapeDrovan.h"

#include "frame/Rotinas.h"
#include "platform/rtl/TextEdit.h"

namespace printing {

namespace {

constexpr int larguraCidade = 30;

// The window's text when not empty (blanks count as text), else `outro`.
std::string ouEntao(const ui::TEdit& edicao, const std::string& outro) {
    return edicao.text().empty() ? outro : edicao.text();
}

} // namespace

// Values come from three places: the window's fields, the row on which Q_RelatorioImpressao
// stands, and the page totals in `corrida`. The totals are read here, so the call must come before
// they are reset for the next page.
void ImprimeRodapeDrovan(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                         const PosicoesRodapeDrovan& p, std::string_view campoPlaca,
                         const CabecalhoDrovan& cabecalho) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    // When ticked, boarding point, sender, brand, origin and shipper come from their window fields
    // even if those are empty; consignee and destination do not follow it.
    const bool transferencia = janela.CheckBox2->checked();
    auto imprime = [&](PosicaoRodape posicao, const std::string& valor) {
        corrida.imprime(posicao.linha, posicao.coluna, valor);
    };

    imprime(p.notas, ouEntao(*janela.edit_notas, texto(r, "NOTAS")));
    imprime(p.serie, janela.edSerie->text());
    imprime(p.peso, formataPeso(corrida.pesoPagina, 15));
    imprime(p.quantidade, formataQuantidade(corrida.quantidadePagina, 10));
    // Compared as text, so only exactly "0" leaves both edits out; "00" would still print.
    if (janela.edGrau1->text() != "0")
        imprime(p.temperatura, janela.edGrau1->text() + " " + janela.edGrau2->text());
    imprime(p.pontoEmbarque, transferencia ? janela.edtPontoEmbarque->text() : texto(r, "PONTO_EMBARQUE"));
    imprime(p.remetente, transferencia ? janela.edtRemetente->text() : cabecalho.remetente);
    imprime(p.marca, transferencia ? janela.edtMarca->text() : texto(r, "MARCA"));
    // Typed text wins over "DIVERSOS", which in turn wins over the header's consignee; the
    // destination below keeps the same order.
    imprime(p.consignatario, ouEntao(*janela.edit_consignatario,
                                     janela.ImprimeDiversos ? "DIVERSOS" : cabecalho.consignatario));
    // Without the tick, the row's ESTABELECIMENTO_ORIGEM goes first, then a non-blank EdtSIF, then
    // the row's SIF. Trim serves the test alone: "12" in EdtSIF gives "SIF - 12", while blanks
    // fall through to the row.
    std::string origem;
    if (transferencia)
        origem = janela.edtEstabelecimentoOrigem->text();
    else if (!texto(r, "ESTABELECIMENTO_ORIGEM").empty())
        origem = texto(r, "ESTABELECIMENTO_ORIGEM");
    else if (!rtl::Trim(janela.EdtSIF->text()).empty())
        origem = "SIF - " + janela.EdtSIF->text();
    else
        origem = "SIF - " + texto(r, "SIF");
    imprime(p.origem, origem);
    imprime(p.embarcador, transferencia ? janela.edtEmbarcador->text() : cabecalho.embarcador);
    imprime(p.transporte, "ROD: " + texto(r, campoPlaca));
    imprime(p.destino,
            ouEntao(*janela.edit_destino, janela.ImprimeDiversos ? "DIVERSOS" : texto(r, "DESTINO")));
    // Zero stands for no time, so midnight prints nothing either.
    if (janela.DateTimeEdit3->time() != 0) imprime(p.horaLacre, formataHora(janela.DateTimeEdit3->time()));
    imprime(p.numeroLacre, texto(r, "NUMERO_LACRE"));
    if (janela.edVias->value() > 0) imprime(p.vias, formataVias(janela.edVias->value()));

    imprime(p.cidade, frame::AlinhaDireita(texto(*janela.Q_Empresa, "CIDADE"), larguraCidade));
    const PartesData data = partesData(cabecalho.emissao, FormaAno::YYYY);
    imprime(p.dia, data.dia);
    imprime(p.mes, data.mes);
    imprime(p.ano, data.ano);
}

} // namespace printing
