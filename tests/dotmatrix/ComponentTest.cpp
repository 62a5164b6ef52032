// The print component: the refusal rule and its error event, calls without a job, page settings
// and when they take effect, pages and the record of writes.
#include "DotMatrixFixture.h"

#include "platform/dotmatrix/PageGrid.h"
#include "platform/dotmatrix/PageText.h"
#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/Error.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using dotmatrix::Operation;
using dotmatrix::RdError;
using dotmatrix::TRDprint;

// Records what the component reports, as "code:message" texts.
struct Reports {
    std::vector<std::string> events, boxes;
    void watchEvent(TRDprint& rd) {
        rd.OnError = [this](TRDprint& sender, RdError e, const std::string& message) {
            events.push_back(sender.name() + "#" + std::to_string(static_cast<int>(e)) + ":" + message);
        };
    }
    void watchBox(TRDprint& rd) {
        rd.ErrorBox = [this](const std::string& message) { boxes.push_back(message); };
    }
};

struct PositionCase {
    const char* name;
    int row, column;
    bool accepted;
};

TEST(Refusal, PositionsOutsideTheRangeWriteNothingAndAreKept) {
    const PositionCase cases[] = {
        {"first row and column", 1, 1, true},
        {"row 999", 999, 5, true},
        {"last column", 7, 20, true},
        {"row 0", 0, 5, false},
        {"negative row", -2, 5, false},
        {"row 1000", 1000, 5, false},
        {"column 0", 7, 0, false},
        {"negative column", 7, -1, false},
        {"one past the last column", 7, 21, false},
    };
    for (bool withEvent : {true, false}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (withEvent ? " with event" : " without event");
            auto rd = dmtest::openComponent(44, 20);
            Reports reports;
            if (withEvent) reports.watchEvent(*rd);
            reports.watchBox(*rd);
            EXPECT_EQ(rd->ImpF(c.row, c.column, "TEXTO", 64), c.accepted) << name;
            EXPECT_TRUE(rd->Imp(2, 1, "SEGUE")) << name; // the print goes on either way
            const auto& job = *rd->job();
            const std::string message = "Erro #09 - (POSIÇÃO INVÁLIDA) Linha " + std::to_string(c.row) +
                                        ", Coluna " + std::to_string(c.column);
            if (c.accepted) {
                EXPECT_TRUE(job.refusals().empty()) << name;
                EXPECT_EQ(job.writes().size(), 2u) << name;
                EXPECT_TRUE(reports.events.empty()) << name;
            } else {
                ASSERT_EQ(job.refusals().size(), 1u) << name;
                EXPECT_EQ(job.refusals()[0],
                          (dotmatrix::Refusal{1, c.row, c.column, "TEXTO", 64, Operation::ImpF, message}))
                    << name;
                EXPECT_EQ(job.writes().size(), 1u) << name;
                EXPECT_EQ(reports.events, withEvent ? std::vector<std::string>{"RDprint1#9:" + message}
                                                    : std::vector<std::string>{})
                    << name;
            }
            EXPECT_TRUE(reports.boxes.empty()) << name;
        }
    }
}

TEST(Refusal, EmptyTextIsCheckedButNotRecorded) {
    auto rd = dmtest::openComponent(44, 20);
    EXPECT_TRUE(rd->Imp(1, 1, ""));
    EXPECT_FALSE(rd->Imp(1, 21, ""));
    EXPECT_TRUE(rd->job()->writes().empty());
    EXPECT_EQ(rd->job()->refusals().size(), 1u);
    EXPECT_EQ(dotmatrix::refusalLog(*rd->job()),
              "Página 1: Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1, Coluna 21: \n");
}

struct WithoutJobCase {
    const char* name;
    std::function<bool(TRDprint&)> call; // true when the call reported success
    const char* message;
    RdError error;
};

TEST(Refusal, CallsWithoutAJobGoToTheEventOrElseTheErrorBox) {
    const WithoutJobCase cases[] = {
        {"plain text", [](TRDprint& rd) { return rd.Imp(1, 1, "A"); },
         "Erro #06 - (IMP/IMPF) Relatório não foi aberto...", RdError::textWithoutJob},
        {"styled text", [](TRDprint& rd) { return rd.ImpF(1, 1, "A", 64); },
         "Erro #06 - (IMP/IMPF) Relatório não foi aberto...", RdError::textWithoutJob},
        {"new page", [](TRDprint& rd) { return rd.Novapagina() != 0; },
         "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...", RdError::newPageWithoutJob},
        {"second open",
         [](TRDprint& rd) {
             rd.Abrir();
             return rd.Abrir();
         },
         "Erro #02 - (ABRIR) Relatório já está aberto...", RdError::alreadyOpen},
    };
    for (bool withEvent : {true, false}) {
        for (const auto& c : cases) {
            TRDprint rd("RDprint2");
            Reports reports;
            if (withEvent) reports.watchEvent(rd);
            reports.watchBox(rd);
            EXPECT_FALSE(c.call(rd)) << c.name;
            const std::string expected =
                std::string("RDprint2#") + std::to_string(static_cast<int>(c.error)) + ":" + c.message;
            EXPECT_EQ(reports.events,
                      withEvent ? std::vector<std::string>{expected} : std::vector<std::string>{})
                << c.name;
            EXPECT_EQ(reports.boxes,
                      withEvent ? std::vector<std::string>{} : std::vector<std::string>{c.message})
                << c.name;
        }
    }
    TRDprint unwired; // neither event nor box: nothing to show, nothing fails
    EXPECT_FALSE(unwired.Imp(1, 1, "A"));
    EXPECT_EQ(unwired.Fechar(), nullptr);
}

TEST(Settings, ReachTheBlankCurrentPageOrElseTheNextOne) {
    TRDprint rd;
    rd.setTamanhoQteLinhas(44);
    rd.setTamanhoQteColunas(136);
    ASSERT_TRUE(rd.Abrir());
    const auto& job = *rd.job();
    rd.setTamanhoQteColunas(155); // nothing written yet: page 1 widens
    EXPECT_FALSE(rd.Imp(1, 156, "X"));
    rd.setTamanhoQteLPP(2); // a refusal is no write: still page 1
    EXPECT_TRUE(rd.Imp(36, 150, "24"));
    rd.setTamanhoQteLinhas(57); // after a write: from page 2 on
    rd.setFonteTamanhoPadrao(4);
    EXPECT_EQ(job.pageSettings(1), (dotmatrix::PageSettings{44, 155, 2, 1}));
    EXPECT_EQ(rd.Novapagina(), 2);
    EXPECT_EQ(job.pageSettings(2), (dotmatrix::PageSettings{57, 155, 2, 4}));
}

struct BadSettingCase {
    const char* name;
    std::function<void(TRDprint&)> set;
    const char* message;
};

TEST(Settings, OutOfRangeValuesAreRefusedAndChangeNothing) {
    const BadSettingCase cases[] = {
        {"no lines", [](TRDprint& rd) { rd.setTamanhoQteLinhas(0); },
         "Valor inválido para TamanhoQteLinhas: 0 (de 1 a 999)"},
        {"too many columns", [](TRDprint& rd) { rd.setTamanhoQteColunas(1000); },
         "Valor inválido para TamanhoQteColunas: 1000 (de 1 a 999)"},
        {"unknown line spacing", [](TRDprint& rd) { rd.setTamanhoQteLPP(3); },
         "Valor inválido para TamanhoQteLPP: 3 (de 1 a 2)"},
        {"unknown pitch", [](TRDprint& rd) { rd.setFonteTamanhoPadrao(0); },
         "Valor inválido para FonteTamanhoPadrao: 0 (de 1 a 4)"},
    };
    for (const auto& c : cases) {
        TRDprint rd;
        const auto before = rd.settings();
        try {
            c.set(rd);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const rtl::Error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        EXPECT_EQ(rd.settings(), before) << c.name;
    }
}

TEST(Component, KeepsEveryWriteInOrderWithItsStyleAndOperation) {
    TRDprint rd;
    rd.setFonteTamanhoPadrao(3); // 17 cpi: the default style is 128
    std::vector<int> pagesStarted;
    rd.OnNewPage = [&](TRDprint& sender, int page) {
        pagesStarted.push_back(page);
        sender.ImpF(1, 1, "PAG " + std::to_string(page), 16);
    };
    ASSERT_TRUE(rd.Abrir());
    EXPECT_TRUE(dotmatrix::RdImprimeTextoFormatado(rd, 3, 5, "CORPO", 64, dotmatrix::defaultColour));
    EXPECT_TRUE(dotmatrix::RdImprimeTexto(rd, 4, 5, "SIMPLES", 0x00FF00));
    EXPECT_EQ(dotmatrix::RdNovaPagina(rd), 2);
    EXPECT_TRUE(rd.ImpF(5, 2, "OBS", 8 | 1));
    EXPECT_EQ(rd.Novapagina(), 3);
    EXPECT_EQ(pagesStarted, (std::vector<int>{1, 2, 3}));
    const std::vector<dotmatrix::Write> expected = {
        {1, 1, 1, "PAG 1", 16, 16, Operation::ImpF, dotmatrix::defaultColour},
        {1, 3, 5, "CORPO", 64, 64, Operation::ImpF, dotmatrix::defaultColour},
        {1, 4, 5, "SIMPLES", 0, 128, Operation::Imp, 0x00FF00},
        {2, 1, 1, "PAG 2", 16, 16, Operation::ImpF, dotmatrix::defaultColour},
        {2, 5, 2, "OBS", 9, 9 | 128, Operation::ImpF, dotmatrix::defaultColour},
        {3, 1, 1, "PAG 3", 16, 16, Operation::ImpF, dotmatrix::defaultColour},
    };
    EXPECT_EQ(rd.job()->writes(), expected);
    auto job = rd.Fechar();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->pageCount(), 3);
    EXPECT_FALSE(rd.isOpen());
    EXPECT_EQ(rd.job(), nullptr);
    EXPECT_TRUE(rd.Abrir()); // a closed component opens a fresh job
    EXPECT_EQ(rd.job()->pageCount(), 1);
}

} // namespace
