// The error window as the handler of uncaught errors: the database's text shown with the technical one
// kept to copy, and the accounting errors, whose inconsistencies are listed and always cleared.
#include "forms/base/U_Erro.h"
#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/RotinasBanco.h"
#include "platform/os/Clipboard.h"
#include "platform/report/PrintQueue.h"
#include "tests/frame/FrameDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using frametest::FrameFixture;

// One queue that takes every job and keeps the text of the printed PDF.
class TextQueue final : public report::PrintQueue {
public:
    int jobs = 0;
    std::string text;
    std::string find(const std::string&) override { return "Contabilidade"; }
    bool submit(const std::string&, const std::vector<std::uint8_t>& pdf, const std::string&,
                std::string&) override {
        ++jobs;
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("orvalis-error-window-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
        if (FILE* pipe = popen(("pdftotext '" + file.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            while (std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
                text.append(buffer, read);
            pclose(pipe);
        }
        std::filesystem::remove(file);
        return true;
    }
};

class ErrorWindow : public FrameFixture {
protected:
    std::string calls; // the accounting routines run, ';'-separated
    bool inconsistencies = false;
    db::RoutineOverride mensagem{*db::Server::shared(),
                                 {"NOVRA.PKG_ERRO.MENSAGEM_ERRO",
                                  [](db::RoutineCall& call) {
                                      return db::Value("Não foi possível gravar.\nDetalhe: " +
                                                       call.args.at(0).asText());
                                  },
                                  false, 1, 1}};
    db::RoutineOverride grava{
        *db::Server::shared(),
        {"NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
         [this](db::RoutineCall& call) {
             calls += "grava;";
             if (inconsistencies)
                 call.connection.execute(
                     "INSERT INTO NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO (ID_INCONSISTENCIA, "
                     "CODIGO_EMPRESA, DATA, ESPECIE, DESCRICAO_ERRO) VALUES (1, 1, SYSDATE, "
                     "'NF', RPAD('x', 300, 'y'))");
             return db::Value();
         },
         false, 0, 0}};
    db::RoutineOverride zera{*db::Server::shared(),
                             {"NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                              [this](db::RoutineCall&) {
                                  calls += "zera;";
                                  return db::Value();
                              },
                              false, 0, 0}};

    ErrorWindow() {
        app.createForm(forms::F_Erro);
        app.OnException = [](ui::TComponent* sender, const std::exception& error) {
            forms::F_Erro->Translate(sender, error);
        };
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico "
             "Alvorada')");
        frametest::serverState().companies[host.get()] = db::Value(1);
    }
    ~ErrorWindow() override { frame::FreeGlobal(forms::F_Erro); }

    void raise(const std::string& message) {
        app.dispatch(nullptr, [&] { throw rtl::DatabaseError(message); });
    }
};

TEST_F(ErrorWindow, ShowsTheDatabasesTextInLinesAndCopiesTheLastErrorsTexts) {
    std::vector<std::string> shown;
    const auto read = [&](ui::TCustomForm&) { shown = forms::F_Erro->Memo1->lines(); };
    script.window("F_Erro", [](ui::TCustomForm&) { forms::F_Erro->SpeedButton1->click(); })
        .window("F_Erro", [&](ui::TCustomForm& form) {
            read(form);
            form.clickControl(*forms::F_Erro->Memo1);
            form.sendKey(ui::VK_RETURN); // "Fechar" on the message's menu
        });
    raise("ORA-00001: primeira");
    raise("ORA-02291: segunda");
    script.verifyDone();
    EXPECT_EQ(shown, (std::vector<std::string>{"Não foi possível gravar.", "Detalhe: ORA-02291: segunda"}));
    EXPECT_EQ(forms::F_Erro->sMensagemTecnica, "ORA-02291: segunda");
    forms::F_Erro->CopiarInformacoesTecnicas1->click();
    EXPECT_EQ(os::clipboard().text(),
              "****** Mensagem Exibida ******\r\nNão foi possível gravar.\r\nDetalhe: ORA-02291: "
              "segunda\r\n\r\n****** Mensagem Técnica ******\r\nORA-02291: segunda");
}

TEST_F(ErrorWindow, TheSilentAbortNeverOpensIt) {
    app.dispatch(nullptr, [] { rtl::abort(); });
    EXPECT_TRUE(script.log().empty());
}

TEST_F(ErrorWindow, AnAccountingErrorWithoutInconsistenciesShowsNothingAndStillClears) {
    raise("ORA-20001: CTB_ONLINE: lançamento sem conta");
    EXPECT_TRUE(script.log().empty());
    EXPECT_EQ(calls, "grava;zera;");
    EXPECT_EQ(forms::F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_EQ(forms::F_Erro->sMensagemTecnica, ""); // neither translated nor kept
}

TEST_F(ErrorWindow, AnAccountingErrorListsTheInconsistenciesThenClearsThem) {
    inconsistencies = true;
    db::Server::shared()->setFixedTime(rtl::encodeDate(2024, 5, 17));
    std::string seen;
    script.window("TF_ProcessarContabilizacaoInconsistencia", [&](ui::TCustomForm& form) {
        auto& window = static_cast<forms::TF_ProcessarContabilizacaoInconsistencia&>(form);
        seen = window.caption() + "|" + window.sEmpresaContabil + "|" + window.sPeriodoContabil + "|" +
               std::to_string(window.Q_Inconsistencia->RecordCount()) + "|" +
               std::to_string(window.Q_Inconsistencia->FieldByName("DESCRICAO").AsString().size());
        form.clickControl(*window.B_Sair);
    });
    raise("CTB_ONLINE");
    db::Server::shared()->setFixedTime(std::nullopt);
    script.verifyDone();
    EXPECT_EQ(seen, "Inconsistências Contábeis|FRIGORÍFICO ALVORADA|17/05/2024 a 17/05/2024|1|250");
    EXPECT_EQ(calls, "grava;zera;");
    EXPECT_EQ(rows("select count(*) from novra_fis.inconsistencia_contabilizacao"), "0");
    EXPECT_EQ(forms::F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErrorWindow, TheListShowsItsGridAndPrintsStraightToThePrinter) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    inconsistencies = true;
    db::Server::shared()->setFixedTime(rtl::encodeDate(2024, 5, 17));
    TextQueue queue;
    std::string columns;
    std::string footer;
    script
        .window("TF_ProcessarContabilizacaoInconsistencia",
                [&](ui::TCustomForm& form) {
                    auto& window = static_cast<forms::TF_ProcessarContabilizacaoInconsistencia&>(form);
                    for (ui::GridColumn* column : window.DBGrid1->columns().all())
                        columns += column->caption() + "=" + column->displayText() + ";";
                    footer = window.RodapeEmpresa();
                    window.filaImpressao = &queue;
                    form.clickControl(*window.B_Imprime);
                    form.clickControl(*window.B_Sair);
                })
        .box(ui::BoxKind::Information, "Relatório (1 página) enviado para a impressora \"Contabilidade\".");
    raise("CTB_ONLINE");
    db::Server::shared()->setFixedTime(std::nullopt);
    script.verifyDone();
    EXPECT_EQ(columns.substr(0, columns.find("Descrição=")),
              "Empresa=1;Data=17/05/2024;Chave=;Espécie=NF;Documento=;");
    EXPECT_EQ(footer, "Total:1");
    EXPECT_EQ(queue.jobs, 1);
    for (const char* expected : {"Relação Inconsistências Contabilização", "FRIGORÍFICO ALVORADA",
                                 "17/05/2024 a 17/05/2024", "Espécie", "yyyyyyyy"})
        EXPECT_NE(queue.text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(calls, "grava;zera;");
}

TEST_F(ErrorWindow, AFailingRecordingLeavesBeforeTheWindowAndClearsNothing) {
    db::RoutineOverride failing{
        *db::Server::shared(),
        {"NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
         [](db::RoutineCall&) -> db::Value { throw rtl::DatabaseError("ORA-20002: sem período"); }, false, 0,
         0}};
    EXPECT_THROW(forms::F_Erro->Translate(nullptr, rtl::Error("CTB_ONLINE")), rtl::DatabaseError);
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(script.log().empty());
}

TEST_F(ErrorWindow, AnErrorWhileTheListShowsStillReleasesItAndClears) {
    inconsistencies = true;
    script.window("TF_ProcessarContabilizacaoInconsistencia",
                  [](ui::TCustomForm&) { throw rtl::Error("a janela falhou"); });
    EXPECT_THROW(forms::F_Erro->Translate(nullptr, rtl::Error("CTB_ONLINE")), rtl::Error);
    EXPECT_EQ(calls, "grava;zera;");
    EXPECT_EQ(forms::F_ProcessarContabilizacaoInconsistencia, nullptr);
}

} // namespace
