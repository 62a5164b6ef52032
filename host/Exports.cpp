// The host's table of the libraries' exports.
#include "host/Exports.h"

#include <algorithm>

namespace host {

// A print layout's page: its component, and the host design of it (44x136 on RDprint1, 66x92 on
// RDprint2) widened to the lines and columns the layout writes on.
const std::vector<ExportInfo>& knownExports() {
    static const std::vector<ExportInfo> exports = {
        {"DBSync", ExportKind::Connection, "binds the library to the host's database connection", {}},
        {"LibExit",
         ExportKind::NoArguments,
         "frees the library's start-up objects; windows still open stay",
         {}},
        {"LibApplication", ExportKind::Application, "the library's application object, the host's own", {}},
        {"Ex_F_ParametroExportacao", ExportKind::Window, "the export parameter list window", {}},
        {"Ex_F_OrdemVendaExportacao", ExportKind::Window, "the export order list window", {}},
        {"Ex_F_RDavroSif", ExportKind::Window, "the dispatcher report window", {}},
        {"Ex_F_Teste", ExportKind::Window, "the test build's window", {}},
        {"Ex_Teste_Estado", ExportKind::Flag, "the test build's box with the binding's state", {}},
        {"Ex_Teste_Relogio",
         ExportKind::Integer,
         "the test build's clocks: the server N thousandths of a day ahead of 17/05/2024 12:00",
         {}},
        {"ex_ImpressaoGuiaTransitoFelsar", ExportKind::Print, "transit guide, Felsar layout",
         "RDprint1 44x136"},
        {"ex_impressao_guia_transito_drovan", ExportKind::Print, "transit guide, Drovan layout",
         "RDprint1 51x160"},
        {"ex_impressao_guia_transito_drovan_corlina", ExportKind::Print,
         "transit guide, Drovan Corlina layout", "RDprint1 47x160"},
        {"ex_ImpressaoGuiaTransitoDrovanDunsel", ExportKind::Print, "transit guide, Drovan Dunsel layout",
         "RDprint1 50x160"},
        {"ex_impressao_guia_transito_barreira", ExportKind::Print, "transit guide, Barreira layout",
         "RDprint1 44x136"},
        {"ex_ImpressaoGuiaTransitoGavrel", ExportKind::Print, "transit guide, Gavrel layout",
         "RDprint1 44x136"},
        {"ex_impressao_guia_transito_gavrel_tobrina", ExportKind::Print,
         "transit guide, Gavrel Tobrina layout", "RDprint1 44x136"},
        {"ex_impressao_guia_transito_lorquet", ExportKind::Print, "transit guide, Lorquet layout",
         "RDprint1 44x136"},
        {"ex_impressao_guia_transito_zandril", ExportKind::Print, "transit guide, Zandril layout",
         "RDprint1 44x136"},
        {"ex_impressao_guia_transito_kresto_alimentos", ExportKind::Print, "transit guide, Kresto layout",
         "RDprint1 44x136"},
        {"ex_impressao_guia_transito_dunsel", ExportKind::Print, "transit guide, Dunsel layout",
         "RDprint1 44x160"},
        {"ex_impressao_guia_transito_ternil", ExportKind::Print, "transit guide, Ternil layout",
         "RDprint1 51x160"},
        {"ex_impressao_guia_transito_morvit", ExportKind::Print, "transit guide, Morvit layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_morvitnorte", ExportKind::Print, "transit guide, Morvit Norte layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_quandelbeef", ExportKind::Print, "transit guide, Quandel layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_brosca", ExportKind::Print, "transit guide, Brosca layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_telmaro", ExportKind::Print, "transit guide, Telmaro layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_pelmor", ExportKind::Print, "transit guide, Pelmor layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_pelmor_para", ExportKind::Print, "transit guide, Pelmor Para layout",
         "RDprint2 66x136"},
        {"ex_impressao_guia_transito_avulso_quandel", ExportKind::LoosePrint,
         "loose-entry transit guide, Quandel layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_drovan", ExportKind::Print,
         "sanitary certificate, Drovan layout", "RDprint1 50x160"},
        {"ex_impressao_certificado_sanitario_drovan_corlina", ExportKind::Print,
         "sanitary certificate, Drovan Corlina layout", "RDprint1 47x160"},
        {"ex_ImpressaoCertificadoSanitarioDrovanDunsel", ExportKind::Print,
         "sanitary certificate, Drovan Dunsel layout", "RDprint1 50x160"},
        {"ex_impressao_certificado_sanitario_drovan_mestrova", ExportKind::Print,
         "sanitary certificate, Drovan Mestrova layout", "RDprint1 53x160"},
        {"ex_impressao_certificado_sanitario_tarvesk", ExportKind::Print,
         "sanitary certificate, Tarvesk layout", "RDprint1 49x160"},
        {"ex_impressao_certificado_sanitario_vessor", ExportKind::Print,
         "sanitary certificate, Vessor layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_felsar", ExportKind::Print,
         "sanitary certificate, Felsar layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_ternil", ExportKind::Print,
         "sanitary certificate, Ternil layout", "RDprint1 51x160"},
        {"ex_impressao_certificado_sanitario_lorquet", ExportKind::Print,
         "sanitary certificate, Lorquet layout", "RDprint1 44x160"},
        {"ex_impressao_certificado_sanitario_morvit", ExportKind::Print,
         "sanitary certificate, Morvit layout", "RDprint2 66x136"},
        {"ex_impressao_certificado_sanitario_morvitnorte", ExportKind::Print,
         "sanitary certificate, Morvit Norte layout", "RDprint2 66x136"},
        {"ex_impressao_certificado_sanitario_quandel", ExportKind::Print,
         "sanitary certificate, Quandel layout", "RDprint2 66x136"},
        {"ex_impressao_certificado_sanitario_pelmor", ExportKind::Print,
         "sanitary certificate, Pelmor layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_pelmor_para", ExportKind::Print,
         "sanitary certificate, Pelmor Para layout", "RDprint2 66x136"},
        {"ex_impressao_certificado_sanitario_sarvint", ExportKind::Print,
         "sanitary certificate, Sarvint layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_zandril", ExportKind::Print,
         "sanitary certificate, Zandril layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_kresto_alimentos", ExportKind::Print,
         "sanitary certificate, Kresto layout", "RDprint1 44x136"},
        {"ex_impressao_certificado_sanitario_avulso_quandel", ExportKind::LoosePrint,
         "loose-entry sanitary certificate, Quandel layout", "RDprint1 44x136"},
    };
    return exports;
}

std::optional<ExportInfo> findExport(std::string_view name) {
    for (const ExportInfo& info : knownExports())
        if (info.name == name) return info;
    return std::nullopt;
}

std::string exportUsage(const ExportInfo& info) {
    const std::string name(info.name);
    switch (info.kind) {
    case ExportKind::Connection:
        return "bind";
    case ExportKind::Application:
        return "(the host's own)";
    case ExportKind::NoArguments:
        return "call " + name;
    case ExportKind::Window:
        return "call " + name + " 0 modal|modeless";
    case ExportKind::Flag:
        return "call " + name + " 0 true|false";
    case ExportKind::Integer:
        return "call " + name + " 0 N";
    case ExportKind::Print:
    case ExportKind::LoosePrint:
        return "print " + name + " OUTBASE " + std::string(info.page);
    }
    return {};
}

std::string exportListing(const std::string& library, const std::vector<ExportInfo>& exports) {
    std::string out = library + ": " + std::to_string(exports.size()) + " exports the host knows\n";
    for (const ExportInfo& info : exports) {
        std::string line = "  " + exportUsage(info);
        line.resize(std::max<std::size_t>(line.size() + 2, 84), ' ');
        line += info.meaning;
        if (info.kind == ExportKind::Print) line += "; after \"certificate ORDER...\"";
        if (info.kind == ExportKind::LoosePrint) line += "; after \"certificate avulsa ORDER...\"";
        out += line + "\n";
    }
    return out;
}

} // namespace host
