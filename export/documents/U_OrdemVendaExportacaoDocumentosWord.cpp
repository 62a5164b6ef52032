// The shipping documents window: word-processor models filled into a new file of the private folder,
// and the word processor started on the file and waited on.
#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "platform/data/Field.h"
#include "platform/office/FillTemplate.h"
#include "platform/os/ExecutableFile.h"
#include "platform/os/IniFile.h"
#include "platform/os/NewFile.h"
#include "platform/os/Programs.h"
#include "platform/os/Registry.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"

#include <optional>

namespace exportorders {

namespace documentosword {

constexpr const char* kProgramaPadrao = "C:\\Arquivos de programas\\Microsoft Office\\Office\\WINWORD.EXE";

// The settings file "ABRE.INI" of the user's own configuration folder (made private when missing).
os::TIniFile arquivoAbre() {
    const std::string preferencias = os::preferencesFile();
    const std::string pasta = os::PrivateFolder(preferencias.substr(0, preferencias.rfind('/') + 1)).path();
    return os::TIniFile(pasta + "ABRE.INI");
}

} // namespace documentosword

void TF_OrdemVendaExportacaoDocumentos::GeraDocumentoWord(const std::string& destino) {
    data::TQuery& modelo = *Q_ModeloDocumento;
    const std::string comando = modelo.FieldByName("comando_sql").AsString();
    confereConsulta(comando);
    data::TQuery& dados = *Q_Temp;
    dados.Close();
    dados.SQL().setText(comando);
    dados.ParamByName("id_invoice").setValue(Q_Invoices->FieldValues("id_invoice"));
    dados.Open();
    const db::Bytes blob = modelo.FieldByName("modelo").AsBytes();
    // Each placeholder takes the value of the column the query names exactly so; without a row every
    // column's value is empty.
    const std::string preenchido =
        office::FillTemplate(std::string(blob.begin(), blob.end()),
                             [&dados](std::string_view coluna) -> std::optional<std::string> {
                                 for (const auto& campo : dados.Fields())
                                     if (campo->FieldName() == coluna)
                                         return dados.IsEmpty() ? std::string() : campo->AsString();
                                 return std::nullopt;
                             });
    dados.Close();
    NomeArquivo =
        os::createNewFile(os::userFilesFolder(), modelo.FieldByName("nome_arquivo").AsString(), preenchido);
    if (destino == "Impressora" && !AbreArquivoWord(NomeArquivo)) rtl::abort();
}

bool TF_OrdemVendaExportacaoDocumentos::AbreArquivoWord(const std::string& arquivo) {
    const std::string programa = programaWord();
    if (programa.empty()) return false;
    // The program's start failing is not waited on; the file stays where it was written.
    os::runProgramAndWait({programa, arquivo});
    return true;
}

std::string TF_OrdemVendaExportacaoDocumentos::programaWord() {
    os::TIniFile abre = documentosword::arquivoAbre();
    const std::string lido = abre.ReadString("Editor", "WinWord", documentosword::kProgramaPadrao);
    if (os::isExecutableFile(lido)) return lido;
    OpenDialog2->setFileName("WINWORD.EXE");
    if (!OpenDialog2->execute()) return {};
    const std::string escolhido = OpenDialog2->fileName();
    if (!os::isExecutableFile(escolhido))
        throw rtl::Error("O arquivo escolhido não é um programa que possa ser executado: " + escolhido);
    abre.WriteString("Editor", "WinWord", escolhido);
    return escolhido;
}

} // namespace exportorders
