// What the Zandril guide and certificate share.
#include "printing/guides/GuiaZandrilComum.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "printing/common/Diversos.h"
#include "printing/common/Formatacao.h"

namespace printing::zandril {

namespace {

std::string edicaoOuCampo(const ui::TEdit& edicao, const data::TDataSet& dados, std::string_view nome) {
    return !rtl::Trim(edicao.text()).empty() ? edicao.text() : texto(dados, nome);
}

} // namespace

Cabecalho leCabecalho(host::TF_CertificadoInspecao& janela) {
    data::TDataSet& r = *janela.Q_RelatorioImpressao;
    r.First();
    Cabecalho cabecalho;
    cabecalho.consignatario = edicaoOuCampo(*janela.edit_consignatario, r, "CONSIGNATARIO");
    cabecalho.remetente = edicaoOuCampo(*janela.edit_remetente, r, "REMETENTE");
    cabecalho.embarcador = edicaoOuCampo(*janela.edit_embarcador, r, "EMBARCADOR");
    const rtl::TDateTime digitada = janela.edit_data_emissao->date();
    cabecalho.emissao = digitada > 0 ? digitada : rtl::Date();
    cabecalho.destino = texto(r, "DESTINO");
    return cabecalho;
}

void imprimeCorpo(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida, const Cabecalho& cabecalho,
                  const ColunasItem& colunas, const std::string& observacao, int largura) {
    const std::vector<ColunaItem> item = {
        {colunas.descricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {colunas.peso, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {colunas.quantidade,
         [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {colunas.natureza, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(*janela.Q_RelatorioImpressao, item, "QUANTIDADE", "PESO", [&] {
        janela.UltimoConsignatario = cabecalho.consignatario;
        janela.UltimoDestino = cabecalho.destino;
        janela.QuantidadePagina = corrida.quantidadePagina;
        janela.PesoPagina = corrida.pesoPagina;
        AvaliaDiversos(janela);
    });
    corrida.imprimeObservacao(observacao, largura, U'*', colunas.descricao);
    corrida.imprimeEnchimento(std::string(static_cast<std::size_t>(largura), '*'), colunas.descricao);
    corrida.finaliza();
}

std::string notas(const host::TF_CertificadoInspecao& janela) {
    const std::string digitadas = janela.edit_notas->text();
    return !digitadas.empty() ? digitadas : campo(janela, "NOTAS");
}

std::string graus(const host::TF_CertificadoInspecao& janela) {
    return janela.edGrau1->text() + " " + janela.edGrau2->text();
}

std::string pesoPagina(const CorridaImpressao& corrida) {
    return formataPeso(corrida.pesoPagina, 15);
}

std::string quantidadePagina(const CorridaImpressao& corrida) {
    return formataNumero(",0.000", corrida.quantidadePagina, 9);
}

std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio) {
    return janela.CheckBox2->checked() ? edicao.text() : proprio;
}

std::string origem(const host::TF_CertificadoInspecao& janela) {
    if (janela.CheckBox2->checked()) return janela.edtEstabelecimentoOrigem->text();
    const std::string estabelecimento = campo(janela, "ESTABELECIMENTO_ORIGEM");
    return !estabelecimento.empty() ? estabelecimento
                                    : campo(janela, "MARCA") + " - S.I.F " + campo(janela, "SIF");
}

std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio) {
    if (!edicao.text().empty()) return edicao.text();
    return janela.ImprimeDiversos ? "DIVERSOS" : proprio;
}

std::string horaLacre(const host::TF_CertificadoInspecao& janela) {
    const double hora = janela.DateTimeEdit3->time();
    return hora != 0 ? formataHora(hora) : std::string();
}

std::string vias(const host::TF_CertificadoInspecao& janela) {
    const double valor = janela.edVias->value();
    return valor > 0 ? formataVias(valor) : std::string();
}

std::string campo(const host::TF_CertificadoInspecao& janela, std::string_view nome) {
    return texto(*janela.Q_RelatorioImpressao, nome);
}

ElementoRodape avancaLinha(CorridaImpressao& corrida) {
    return {0, 0, {}, estiloTexto, [&corrida] { ++corrida.linha; }};
}

} // namespace printing::zandril
