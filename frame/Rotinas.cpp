// Text layout routines counted in characters.
#include "frame/Rotinas.h"

#include "frame/Blanks.h"
#include "platform/rtl/Utf8.h"

#include <array>

namespace frame {

std::string AlinhaDireita(std::string_view texto, long long largura) {
    const auto n = largura - static_cast<long long>(rtl::utf8::length(texto));
    return ReplicaCaractere(U' ', n) + std::string(TrimBlanks(texto));
}

std::string ReplicaCaractere(char32_t caractere, long long quantidade) {
    return rtl::utf8::repeat(caractere, quantidade);
}

std::string ReplicaTexto(std::string_view texto, long long quantidade) {
    std::string resultado;
    for (long long i = 0; i < quantidade; ++i)
        resultado += texto;
    return resultado;
}

std::string NomeMes(int mes) {
    static const std::array<const char*, 12> nomes = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                      "Maio",     "Junho",     "Julho",    "Agosto",
                                                      "Setembro", "Outubro",   "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12) return {};
    return nomes[static_cast<std::size_t>(mes - 1)];
}

TDataHoraDecodificada DecodificaDataHora(rtl::TDateTime dataHora) {
    const auto data = rtl::decodeDate(dataHora);
    const auto hora = rtl::decodeTime(dataHora);
    return {static_cast<std::uint16_t>(data.year),       static_cast<std::uint16_t>(data.month),
            static_cast<std::uint16_t>(data.day),        static_cast<std::uint16_t>(hora.hour),
            static_cast<std::uint16_t>(hora.minute),     static_cast<std::uint16_t>(hora.second),
            static_cast<std::uint16_t>(hora.millisecond)};
}

std::string NomeSistemaOperacional() {
    // Neither Windows family runs here.
    return {};
}

std::string JustificaTexto(std::string_view texto, long long largura) {
    auto chars = rtl::utf8::decode(texto);
    const auto tamanho = static_cast<long long>(chars.size());
    if (tamanho >= largura) return rtl::utf8::copy(texto, 1, largura < 0 ? 0 : largura);
    if (chars.find(U' ') == std::u32string::npos) return std::string(texto);
    std::size_t posicao = 0; // the scan position, 0-based
    for (long long falta = largura - tamanho; falta > 0; --falta) {
        const auto branco = chars.find(U' ', posicao);
        if (branco == std::u32string::npos) {
            chars.insert(posicao, 1, U' ');
            posicao += 1;
        } else {
            chars.insert(branco + 1, 1, U' ');
            posicao = branco + 2;
        }
    }
    return rtl::utf8::encode(chars);
}

} // namespace frame
