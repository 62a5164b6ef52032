// orvalis-sheet-demo DB OUTDIR: the technical sheet of demo product 1184 in each of its five layouts,
// written by the sheet window's PDF output and copied to OUTDIR/ficha-tecnica-<layout>.pdf.
#include "export/technical_sheet/U_RFichaTecnica.h"

#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/os/FileReplace.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

constexpr double kProdutoDemoFicha = 184;

void executaDemoFicha(const std::string& banco, const std::filesystem::path& saida) {
    // Checked first, so a wrong path ends the run with its name in the message before any
    // connection is opened.
    if (!std::filesystem::exists(banco)) throw std::runtime_error("Banco de dados não encontrado: " + banco);
    // The routines go on the shared server before the connection opens, ahead of the package call
    // made through it.
    refdb::registerRoutines(*db::Server::shared());
    std::unique_ptr<db::Connection> conexao = db::Connection::open(banco);
    conexao->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
    ui::TApplication app;
    ui::ScriptedDriver roteiro; // the sheet shows nothing; any box would stop the run
    app.setModalDriver(&roteiro);
    frame::SetApplication(&app);
    // Locals are destroyed in reverse order: the window first, then the data module and the
    // application pointer, then the application, and the connection last. Moving a declaration
    // changes that order and could free something still in use.
    struct Libera {
        ~Libera() {
            frame::FreeGlobal(frame::DataModule_Library);
            frame::SetApplication(nullptr);
        }
    } libera;
    frame::CreateDataModule(app, frame::DataModule_Library, std::string("/nonexistent/"));
    // The connection is attached before the window is created, so the window finds a working
    // Database1 from the start.
    frame::DataModule_Library->Database1().attach(*conexao);
    auto* janela = ui::createForm<exportsettings::TF_RFichaTecnica>(app);
    // Frees the window on every way out, including an exception from one of the layouts.
    struct Janela {
        exportsettings::TF_RFichaTecnica* janela;
        ~Janela() { ui::freeComponent(janela); }
    } guarda{janela};
    const struct {
        exportsettings::TLayoutType layout;
        const char* nome;
    } layouts[] = {{exportsettings::ltComercial, "comercial"},
                   {exportsettings::ltExportacao, "exportacao"},
                   {exportsettings::ltFabrica, "fabrica"},
                   {exportsettings::ltPD, "pd"},
                   {exportsettings::ltFiscal, "fiscal"}};
    std::filesystem::create_directories(saida);
    // Each PDF is read and copied before the next layout runs, because gerarPDF uses the same file
    // name for all layouts of a product. An error ends the loop, and the copies already made stay
    // in the output folder.
    for (const auto& l : layouts) {
        const std::string gerado = janela->gerarPDF(kProdutoDemoFicha, l.layout);
        std::string pdf;
        if (!os::readWholeFile(gerado, pdf)) throw std::runtime_error("PDF não lido: " + gerado);
        const std::filesystem::path destino = saida / ("ficha-tecnica-" + std::string(l.nome) + ".pdf");
        os::replaceFile(destino.string(), pdf);
        std::cout << "Layout " << l.nome << ": " << destino.string() << " (" << pdf.size() << " bytes)\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    // The program name plus two arguments makes 3. Wrong usage returns 2, a failed run returns 1
    // and success returns 0, so a script can tell them apart.
    if (argc != 3) {
        std::cerr << "uso: orvalis-sheet-demo BANCO PASTA_SAIDA\n";
        return 2;
    }
    try {
        executaDemoFicha(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& e) {
        // By now unwinding has already freed the window and the data module.
        std::cerr << "orvalis-sheet-demo: " << e.what() << "\n";
        return 1;
    }
}
