// Text layout routines for fixed-column printing: alignment, repetition, month names, date parts,
// widening to a width. Pure; text is UTF-8 counted in characters, and a blank is the space only.
#pragma once

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// The parts of a date-time, in the framework's order.
struct TDataHoraDecodificada {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;

    bool operator==(const TDataHoraDecodificada&) const = default;
};

// Blanks followed by the text trimmed of blanks; the number of blanks is `width` minus the length of the
// untrimmed text, so a text with surrounding blanks comes out shorter and a long one is never cut.
std::string AlinhaDireita(std::string_view texto, long long largura);

// The character (or text) repeated `quantidade` times; empty when the count is 0 or less.
std::string ReplicaCaractere(char32_t caractere, long long quantidade);
std::string ReplicaTexto(std::string_view texto, long long quantidade);

// The Portuguese name of month 1 to 12; empty text for any other number.
std::string NomeMes(int mes);

TDataHoraDecodificada DecodificaDataHora(rtl::TDateTime dataHora);

// The family of the running operating system: "Windows 98", "Windows NT", or empty text elsewhere.
std::string NomeSistemaOperacional();

// The first `largura` characters of a text at least that long; a shorter text without blanks
// unchanged; otherwise widened to exactly `largura` characters by one extra blank per gap from the
// left, the blanks still missing all going where the scan stopped.
std::string JustificaTexto(std::string_view texto, long long largura);

} // namespace frame
