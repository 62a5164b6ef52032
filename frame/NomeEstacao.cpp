// The workstation's name.
#include "frame/NomeEstacao.h"

#include "platform/os/Environment.h"
#include "platform/os/System.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"

namespace frame {

namespace {

bool usavel(const std::string& cliente) {
    const std::string aparado = rtl::Trim(cliente);
    if (aparado.empty() || aparado == "Console" || aparado == "MS Sans Serif") return false;
    if (rtl::utf8::length(aparado) < 4) return false;
    // "ÿ" as UTF-8 or as the single Latin-1 byte a client may send.
    return cliente.find('?') == std::string::npos && cliente.find("ÿ") == std::string::npos &&
           cliente.find('\xFF') == std::string::npos;
}

} // namespace

std::string NomeEstacao() {
    const std::string cliente = os::getEnv("ClientName").value_or("");
    const std::string nome = usavel(cliente) ? cliente : rtl::utf8::copy(os::computerName(), 1, 15);
    return rtl::AnsiUpperCase(nome);
}

} // namespace frame
