// The purchase flow of the demo export order 801, driven through its real windows: the purchase list
// opened as the export order's tab opens it, a new order of supplier 8003 with a stock item and a
// direct-application item distributed over two accounts and cost objects, its installments from a
// payment condition, its save, its closing (approved by the demo user's authority) and its sending by
// e-mail with the order's PDF. Every box and window it meets is scripted: anything unexpected stops it
// with what showed. Header only: the demo program and its test share it.
#pragma once

#include "export/purchases/demo/DemoOrdemCompraConta.h"
#include "export/purchases/demo/DemoOrdemCompraLinhas.h"
#include "export/purchases/demo/DemoOrdemCompraPassos.h"

#include "frame/Application.h"
#include "frame/DataModule.h"
#include "frame/DataModule_Library.h"
#include "frame/Global_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace purchasedemo {

// Runs the flow on the database file `banco` (a demo database), writing the order's PDF in the private
// folder `saida`/ordem-compra and printing each step and then the stored rows on `out`. Errors raise;
// what was stored before stays stored.
inline TResultadoDemoCompra ExecutaDemoCompra(const std::string& banco, const std::filesystem::path& saida,
                                              std::ostream& out) {
    if (!std::filesystem::exists(banco)) throw std::runtime_error("Banco de dados não encontrado: " + banco);
    refdb::registerRoutines(*db::Server::shared());
    std::unique_ptr<db::Connection> conexao = db::Connection::open(banco);
    auto defineEmpresa = [](db::Connection& c) {
        db::Params empresa{{"EMPRESA", EmpresaDemo}};
        c.execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:EMPRESA); END;", empresa);
    };
    defineEmpresa(*conexao);
    PreparaContaFretes(*conexao, out);

    ui::TApplication app;
    ui::ScriptedDriver roteiro;
    app.setTitle("Orvalis");
    app.setModalDriver(&roteiro);
    std::string erros;
    app.OnException = [&erros](ui::TComponent*, const std::exception& e) { erros += e.what(); };
    frame::SetApplication(&app);
    // The purchase connection: a connection of its own to the same database with the order
    // connection's user and company. It is made here, without the role step of a deployed connection
    // (the role password is a deployment setting the demo has none of), and the export order's
    // constructor then finds it and uses it unchanged.
    db::ConnectionOptions opcoes;
    opcoes.user = conexao->user();
    std::unique_ptr<db::Connection> conexaoCompra = db::Connection::open(banco, opcoes);
    conexaoCompra->execute("BEGIN NOVRA.SET_NLS_PARAMETERS; END;");
    defineEmpresa(*conexaoCompra);
    auto libera = [] {
        frame::LiberaGlobalLibrary();
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    };
    TResultadoDemoCompra resultado;
    try {
        frame::CreateDataModule(app, frame::DataModule_Library, std::string("/nonexistent/"));
        frame::DataModule_Library->Database1().attach(*conexao);
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app);
        modulo->DBXConnection().attach(*conexaoCompra);
        frame::Global_Library = modulo;
        TPassosDemoCompra passos(app, roteiro, banco, conexao->user(), out);
        passos.criaOrdem();
        passos.fechaOrdem();
        resultado = passos.enviaOrdem(std::filesystem::absolute(saida) / "ordem-compra");
    } catch (...) {
        libera();
        throw;
    }
    libera();
    if (!erros.empty()) throw std::runtime_error(erros);
    out << "PDF da ordem: " << resultado.pdf << "\n";
    ImprimeLinhasOrdemCompra(*conexao, resultado.ano, resultado.numero, out);
    return resultado;
}

} // namespace purchasedemo
