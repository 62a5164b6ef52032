// The "DIVERSOS" decision on the host window and the line-break removal both subsystems share.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "host/certificates/U_CertificadoInspecaoAvulsa.h"

#include <string>
#include <string_view>

namespace printing {

// Under "METODO_C" first copies the layout's last values to the previous ones; then stores the
// report row's CONSIGNATARIO and DESTINO as the current ones; the first call of a print run (while
// DiversosVerificado is false) decides ImprimeDiversos: both texts differ and more than one order.
void AvaliaDiversos(host::TF_CertificadoInspecao& janela);

// Every CR and LF within the first as many characters as the text has without its surrounding
// blanks becomes one blank; length and everything else unchanged.
std::string RemoveQuebraLinha(host::TF_CertificadoInspecao& janela, std::string_view texto);
std::string RemoveQuebraLinhaAvulsa(host::TF_CertificadoInspecaoAvulsa& janela, std::string_view texto);

// The shared rule under both names.
std::string removeQuebras(std::string_view texto);

// True when "calculo_faturamento" is "METODO_C" (read at each call; none compares as different).
bool metodoC();

} // namespace printing
