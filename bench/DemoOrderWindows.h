// The ground of the order windows' benchmarks: the demo database in memory with the benchmark's own
// rows, the library's module on it, the search window and the export order list of the head office,
// in a database session and frame objects of their own. Header only.
#pragma once

#include "bench/FrameGlobals.h"
#include "bench/RecordedStatements.h"

#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/Server.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

class DemoOrderWindows {
    data::Session session_; // first made, last gone: the windows' databases register in it
    FrameGlobals globals_;

public:
    // `prepara` adds the benchmark's rows to the demo database before the windows are made.
    explicit DemoOrderWindows(const std::function<void(db::Connection&)>& prepara) {
        const data::Session::Scope inSession(&session_);
        app_.setSession(&session_);
        FrameGlobals{}.install();
        refdb::registerRoutines(*server_);
        db::ConnectionOptions options;
        options.server = server_;
        connection_ = db::Connection::openMemory(options);
        refdb::createSchema(*connection_);
        refdb::loadDemo(*connection_);
        // The host's hand-over: the head office is the session's company.
        connection_->execute("INSERT INTO NOVRA.SESSAO_NOVRA (ID_SESSAO, CODIGO_EMPRESA) VALUES (1, 1)");
        prepara(*connection_);
        app_.setTitle("Orvalis");
        app_.setModalDriver(&script_);
        app_.OnException = [this](ui::TComponent*, const std::exception& e) {
            if (error_.empty()) error_ = e.what();
        };
        frame::SetApplication(&app_);
        frame::CreateDataModule(app_, frame::DataModule_Library, std::string("/nonexistent/"));
        frame::DataModule_Library->Database1().attach(*connection_);
        app_.createForm(forms::F_PesquisaGlobal5);
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        lista_ = ui::createForm<exportorders::TF_OrdemVendaExportacao>(app_);
        lista_->show();
        lista_->clickControl(*lista_->RdBtnAmbas); // the demo orders' shipping may be closed
        globals_.capture();
    }
    ~DemoOrderWindows() {
        const auto entry = enter();
        ui::freeComponent(lista_);
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
        frame::FreeGlobal(frame::DataModule_Library);
        frame::SetApplication(nullptr);
    }
    DemoOrderWindows(const DemoOrderWindows&) = delete;
    DemoOrderWindows& operator=(const DemoOrderWindows&) = delete;

    // The windows' session and objects, while the result lives.
    FrameGlobals::Entry enter() { return {globals_, session_}; }
    db::Connection& connection() { return *connection_; }
    exportorders::TF_OrdemVendaExportacao& lista() { return *lista_; }
    ui::ScriptedDriver& script() { return script_; }

    // Opens order `id` in its window, runs `acao` there (it leaves the window as the script says) and
    // raises the first error that reached the application meanwhile.
    void naJanela(int id, const std::function<void(exportorders::TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (!lista_->MainTable->Locate("ID_ORDEM_VENDA", id))
            throw std::runtime_error(
                "the list lacks the benchmark's order (" + std::to_string(lista_->MainTable->RecordCount()) +
                " rows, company " +
                lista_->MainTable->Params().ParamByName("codigo_empresa").Value().asString() + ")");
        script_.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            acao(dynamic_cast<exportorders::TF_OrdemVendaExportacaoDetalhe&>(f));
        });
        lista_->clickControl(*lista_->B_Altera);
        script_.verifyDone();
        if (!error_.empty()) throw std::runtime_error(error_);
    }

    // As naJanela, on the window's invoice tab; afterwards the window is left, its opening's header
    // change dropped (the close question answered No), also when `acao` raised, whose error is then
    // raised again.
    void naAbaInvoices(int id,
                       const std::function<void(exportorders::TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        std::string falha;
        naJanela(id, [&](exportorders::TF_OrdemVendaExportacaoDetalhe& d) {
            try {
                d.PageControl1->selectTab(*d.TabInvoices);
                acao(d);
            } catch (const std::exception& e) {
                falha = e.what();
            }
            script_.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
            d.clickControl(*d.B_Sair);
        });
        if (!falha.empty()) throw std::runtime_error(falha);
    }

private:
    std::shared_ptr<db::Server> server_ = std::make_shared<db::Server>();
    std::unique_ptr<db::Connection> connection_;
    ui::TApplication app_;
    ui::ScriptedDriver script_;
    std::string error_;
    exportorders::TF_OrdemVendaExportacao* lista_ = nullptr;
};

// The two halves of an order window's benchmark on `windows` (a type with enter(), connection() and
// naJanela(acao) running `acao` in the order's window): `passo` timed there, and its statements
// recorded there once and replayed alone on the engine. `confere`, when given, checks afterwards what
// the step stored. Any error skips the benchmark with its text.
template <class W>
void medePassoNaJanela(benchmark::State& state, W& windows,
                       const std::function<void(exportorders::TF_OrdemVendaExportacaoDetalhe&)>& passo,
                       const std::function<void()>& confere = {}) {
    const auto entry = windows.enter();
    try {
        windows.naJanela([&](exportorders::TF_OrdemVendaExportacaoDetalhe& d) {
            for (auto _ : state)
                passo(d);
        });
        if (confere) confere();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

template <class W>
void medeComandosNaJanela(benchmark::State& state, W& windows,
                          const std::function<void(exportorders::TF_OrdemVendaExportacaoDetalhe&)>& passo,
                          const std::function<void()>& confere = {}) {
    const auto entry = windows.enter();
    try {
        std::vector<RecordedStatement> enviados;
        windows.naJanela([&](exportorders::TF_OrdemVendaExportacaoDetalhe& d) {
            enviados = recordStatements(windows.connection(), [&] { passo(d); });
        });
        if (confere) confere();
        replayStatements(state, windows.connection(), enviados);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace bench
