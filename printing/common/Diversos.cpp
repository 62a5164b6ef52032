// The "DIVERSOS" decision and the line-break removal.
#include "printing/common/Diversos.h"

#include "frame/RotinasBanco.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/VariantConvert.h"

namespace printing {

bool metodoC() {
    const rtl::Variant valor = frame::ValorConfiguracao("calculo_faturamento");
    return !valor.isNull() && rtl::VarToStr(valor) == "METODO_C";
}

void AvaliaDiversos(host::TF_CertificadoInspecao& janela) {
    if (metodoC()) {
        janela.ConsignatarioAnterior = janela.UltimoConsignatario;
        janela.DestinoAnterior = janela.UltimoDestino;
    }
    janela.ConsignatarioAtual = janela.Q_RelatorioFrig->FieldByName("CONSIGNATARIO").AsString();
    janela.DestinoAtual = janela.Q_RelatorioFrig->FieldByName("DESTINO").AsString();
    if (janela.DiversosVerificado) return;
    janela.ImprimeDiversos = janela.ConsignatarioAnterior != janela.ConsignatarioAtual &&
                             janela.DestinoAnterior != janela.DestinoAtual && janela.QuantidadePedidos > 1;
    janela.DiversosVerificado = true;
}

std::string removeQuebras(std::string_view texto) {
    std::u32string letras = rtl::utf8::decode(texto);
    const std::size_t alcance = rtl::utf8::length(rtl::utf8::trim(texto));
    for (std::size_t i = 0; i < alcance && i < letras.size(); ++i)
        if (letras[i] == U'\r' || letras[i] == U'\n') letras[i] = U' ';
    return rtl::utf8::encode(letras);
}

std::string RemoveQuebraLinha(host::TF_CertificadoInspecao&, std::string_view texto) {
    return removeQuebras(texto);
}

std::string RemoveQuebraLinhaAvulsa(host::TF_CertificadoInspecaoAvulsa&, std::string_view texto) {
    return removeQuebras(texto);
}

} // namespace printing
