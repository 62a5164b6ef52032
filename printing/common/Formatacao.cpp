// The formatting rules.
#include "printing/common/Formatacao.h"

#include "frame/Rotinas.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"

#include <cstdio>

namespace printing {

std::string formataNumero(const char* picture, double valor, int largura) {
    return frame::AlinhaDireita(rtl::FormatFloat(picture, valor), largura);
}

std::string formataPeso(double peso, int largura) {
    return formataNumero(",0.000", peso, largura);
}

std::string formataQuantidade(double quantidade, int largura) {
    return formataNumero(",0.00", quantidade, largura);
}

std::string formataVias(double vias) {
    return rtl::FormatFloat("00", vias);
}

std::string formataHora(rtl::TDateTime hora) {
    return rtl::TimeToStr(hora);
}

PartesData partesData(rtl::TDateTime data, FormaAno ano) {
    const frame::TDataHoraDecodificada partes = frame::DecodificaDataHora(data);
    char dia[8];
    char texto[8];
    std::snprintf(dia, sizeof dia, "%02u", static_cast<unsigned>(partes.Dia));
    if (ano == FormaAno::YY)
        std::snprintf(texto, sizeof texto, "%02u", static_cast<unsigned>(partes.Ano % 100));
    else
        std::snprintf(texto, sizeof texto, "%04u", static_cast<unsigned>(partes.Ano));
    return {dia, frame::NomeMes(partes.Mes), texto};
}

} // namespace printing
