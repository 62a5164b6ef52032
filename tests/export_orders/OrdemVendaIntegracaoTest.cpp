// The order detail window's trade-integration queue: the "Integrar OSGT" action and its refusal, the
// queue row it writes, the status and operation texts with their colours, the latest row shown, and
// the queue write failed by the database at each of its statements.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateParse.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Colors.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;

// Each test seeds queue rows with fila(), opens order 21 through abreOrdem21(), acts inside the
// window and compares what the window shows (textos()) with what the table holds (armazenado()).
// The statement observer and the injected failures sit on the data module's connection, so the
// destructor has to take both off again.
class OrdemVendaIntegracao : public OrdemVendaFixture {
protected:
    OrdemVendaIntegracao() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        // The callback captures `this`, so the destructor has to remove it before `recebidos` is
        // destroyed; otherwise the next statement on this connection would write into a dead
        // vector.
        conexao.setStatementObserver(
            [this](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
    }
    ~OrdemVendaIntegracao() override {
        conexao.setStatementObserver(nullptr);
        // A failure armed but never reached would otherwise hit a later statement on the same
        // connection.
        conexao.clearStatementFailure();
    }

    // Runs `acao` in the detail window opened on order 21 of company 2 (which integrates), then
    // leaves it without saving.
    void abreOrdem21(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        abre();
        filtra(2, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 21));
        // The handler is registered before the click on B_Altera that opens the window. It runs
        // during that click, which is why capturing `acao` by reference is enough.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            acao(d);
            // The header is taken out of edit first, so that B_Sair does not meet the changes
            // `acao` left open.
            tabela().Cancel();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // Seeds one ORDEM_VENDA row for order 21 of company 2. The user 'OUTRO' tells it apart from
    // rows the window writes, which carry frame::UsuarioBanco(). `data` must follow DD/MM/YYYY
    // HH24:MI:SS.
    void fila(int id, const char* data, const char* tipo, const char* status) {
        exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
             "TIPO_TRANSACAO, STATUS_INTEGRACAO, CODIGO_EMPRESA, USUARIO) VALUES (" +
             std::to_string(id) + ", 21, TO_DATE('" + data + "', 'DD/MM/YYYY HH24:MI:SS'), 'ORDEM_VENDA', '" +
             tipo + "', '" + status + "', 2, 'OUTRO')");
    }
    // The stored queue rows of order 21: "tipo status empresa usuario data" each, by key.
    std::string armazenado() {
        // Filters on the key alone, so a row written under a wrong table or company would still
        // appear in the text and fail the comparison. Rows come by transaction date; two of the
        // same second have no fixed order.
        const db::Result r = connection->execute(
            "SELECT TIPO_TRANSACAO || ' ' || STATUS_INTEGRACAO || ' ' || CODIGO_EMPRESA || ' ' || USUARIO || "
            "' ' || TO_CHAR(DATA_TRANSACAO, 'DD/MM/YYYY HH24:MI:SS') || ' ' || TABELA FROM "
            "NOVRA_VEN.INTEGRACAO_OSGT WHERE CHAVE = 21 ORDER BY DATA_TRANSACAO");
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : ";") + linha[0].asText();
        return texto;
    }
    // Status text, a slash, then operation text; a lone "/" means that both captions are empty.
    static std::string textos(const TF_OrdemVendaExportacaoDetalhe& d) {
        return d.dbIntegracao->caption() + "/" + d.dbOperacao->caption();
    }

    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
    std::vector<std::string> recebidos;
};

TEST_F(OrdemVendaIntegracao, IntegrarSavesTheOrderAndQueuesAPendingInclusionShownAtOnce) {
    // Dates count in days, so 0.4 / 86400.0 adds four tenths of a second. The row is still
    // expected at exactly 14:07:09, which shows that the fraction is dropped before the write.
    rtl::FixedClock relogio(rtl::StrToDateTime("05/03/2024 14:07:09") + 0.4 / 86400.0);
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.B_Integrar_OSGT->caption(), "Integrar OSGT");
        EXPECT_TRUE(d.B_Integrar_OSGT->visible());
        EXPECT_TRUE(d.B_Integrar_OSGT->enabled());
        EXPECT_EQ(d.lblIntegracao->caption(), "Integração");
        EXPECT_EQ(d.lblOperacao->caption(), "Operação");
        EXPECT_EQ(d.lblTipoExportacao->caption(), "Tipo Exportação");
        // An unsaved change, read back from the database below, proves that the button stores the
        // order as well as the queue row.
        tabela().FieldByName("DESCRICAO").setAsString("mudada");
        d.clickControl(*d.B_Integrar_OSGT);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(armazenado(), "I P 2 " + frame::UsuarioBanco() + " 05/03/2024 14:07:09 ORDEM_VENDA");
        // Stored cut to the whole second, not merely shown so.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.INTEGRACAO_OSGT WHERE DATA_TRANSACAO = "
                        "TO_DATE('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS')"),
                  "1");
        EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 21"), "mudada");
        // The row on display must carry the key that was stored, so the window is showing the new
        // row itself and not a copy without its key.
        EXPECT_EQ(valor("SELECT MAX(ID_INTEGRACAO_OSGT) FROM NOVRA_VEN.INTEGRACAO_OSGT WHERE CHAVE = 21"),
                  d.Q_Integracao_OSGT->FieldByName("ID_INTEGRACAO_OSGT").AsString());
        // After its own save the action leaves the order in edit, while the button goes off
        // because the order now has a queue row.
        EXPECT_EQ(tabela().State(), data::dsEdit);
        EXPECT_FALSE(d.B_Integrar_OSGT->enabled());
        EXPECT_FALSE(d.Q_Integracao_OSGT->UpdatesPending());
        EXPECT_EQ(textos(d), "PENDENTE/INCLUSÃO");
        EXPECT_EQ(d.dbIntegracao->fontColor(), ui::clNavy);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaIntegracao, WithoutExportTypeNothingIsQueuedAndTheBoxGetsTheFocus) {
    fila(900, "01/03/2024 10:00:00", "I", "E");
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(textos(d), "ERRO/INCLUSÃO");
        // A queued order's button is off; the action still refuses without a type.
        EXPECT_FALSE(d.B_Integrar_OSGT->enabled());
        tabela().FieldByName("TIPO_EXPORTACAO_OSGT").setValue(rtl::Null());
        // Drops the statements sent while opening the window, so the loop below judges only those
        // of the refused action.
        recebidos.clear();
        script.box(ui::BoxKind::Error, "Informe o tipo exportação!");
        // The handler is called directly because the button is disabled here and the refusal
        // inside the action is what is being tested.
        d.B_Integrar_OSGTClick(d.B_Integrar_OSGT);
        EXPECT_EQ(errors, "");
        for (const std::string& texto : recebidos) {
            const std::string sql = rtl::UpperCase(texto);
            // NEXTVAL is ruled out separately: it is read by a SELECT, yet it advances the
            // sequence, and a rollback does not give the number back.
            EXPECT_TRUE(sql.starts_with("SELECT") && sql.find("NEXTVAL") == std::string::npos) << texto;
        }
        // The refusal blanks both captions, although the seeded row is still stored unchanged, as
        // the last check shows.
        EXPECT_EQ(textos(d), "/");
        EXPECT_EQ(d.activeControl(), d.dbTipoExportacao);
        EXPECT_EQ(armazenado(), "I E 2 OUTRO 01/03/2024 10:00:00 ORDEM_VENDA");
    });
}

TEST_F(OrdemVendaIntegracao, AFailedSaveOfTheOrderQueuesNothing) {
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        tabela().FieldByName("DESCRICAO").setAsString("mudada");
        // Matches by text, so the header's UPDATE fails wherever it falls in the sequence, and the
        // queue insert must not follow it.
        conexao.failStatementContaining("UPDATE", "falha da gravação");
        d.clickControl(*d.B_Integrar_OSGT);
        EXPECT_NE(errors.find("falha da gravação"), std::string::npos) << errors;
        // The expected error is consumed here so that the final check on `errors` sees only
        // unexpected ones.
        errors.clear();
        EXPECT_EQ(armazenado(), "");
        EXPECT_TRUE(d.B_Integrar_OSGT->enabled());
        EXPECT_EQ(tabela().State(), data::dsEdit);
        EXPECT_TRUE(d.Q_Integracao_OSGT->IsEmpty());
        tabela().Cancel();
        tabela().CancelUpdates(); // the failed save keeps its change cached
    });
    EXPECT_EQ(errors, "");
}

// The window shows the latest row of the order, coloured by its status; rows of other orders,
// companies and tables do not count.
TEST_F(OrdemVendaIntegracao, ShowsTheLatestRowColouredByItsStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> linhas; // "data|tipo|status"
        const char* textos;
        ui::TColor cor;
    };
    // UpdateAfterInclusion lists its newer row first: 02/03 gets key 900 and 01/03 gets key 901.
    // Expecting ERRO/ATUALIZAÇÃO therefore proves that the date decides, not the highest key or
    // the last insert.
    const std::vector<Case> cases = {
        {"NeverQueued", {}, "/", ui::clWindowText},
        {"Pending", {"01/03/2024 10:00:00|I|P"}, "PENDENTE/INCLUSÃO", ui::clNavy},
        {"Done", {"01/03/2024 10:00:00|I|I"}, "REALIZADA/INCLUSÃO", ui::clGreen},
        {"Error", {"01/03/2024 10:00:00|I|E"}, "ERRO/INCLUSÃO", ui::clRed},
        {"UpdateAfterInclusion",
         {"02/03/2024 10:00:00|U|E", "01/03/2024 10:00:00|I|I"},
         "ERRO/ATUALIZAÇÃO",
         ui::clRed},
        {"Removal", {"01/03/2024 10:00:00|D|I"}, "REALIZADA/REMOÇÃO", ui::clGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA_VEN.INTEGRACAO_OSGT");
        // This row and the next are decoys with key 21, dated 09/03/2024, later than every case
        // row. One differs in table, the other in company. If either counted, the window would
        // show PENDENTE/ATUALIZAÇÃO, which no case expects.
        exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
             "TIPO_TRANSACAO, STATUS_INTEGRACAO, CODIGO_EMPRESA) VALUES (950, 21, TO_DATE('09/03/2024', "
             "'DD/MM/YYYY'), 'INVOICE', 'U', 'P', 2)");
        exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
             "TIPO_TRANSACAO, STATUS_INTEGRACAO, CODIGO_EMPRESA) VALUES (951, 21, TO_DATE('09/03/2024', "
             "'DD/MM/YYYY'), 'ORDEM_VENDA', 'U', 'P', 1)");
        int id = 900;
        for (const std::string& l : c.linhas) {
            // Type and status are one letter each, at fixed offsets from the first bar. In
            // "02/03/2024 10:00:00|U|E" the bar is at 19, the type at 20 and the status at 22.
            const auto a = l.find('|');
            fila(id++, l.substr(0, a).c_str(), l.substr(a + 1, 1).c_str(), l.substr(a + 3, 1).c_str());
        }
        abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
            EXPECT_EQ(textos(d), c.textos);
            EXPECT_EQ(d.dbIntegracao->fontColor(), c.cor);
        });
        // Each case opens its own list through abre(), so the old one is freed and the pointer
        // cleared to keep it from dangling.
        ui::freeComponent(lista);
        lista = nullptr;
    }
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaIntegracao, TwoRowsOfTheSameSecondShowOneOfThem) {
    fila(900, "01/03/2024 10:00:00", "I", "I");
    fila(901, "01/03/2024 10:00:00", "U", "P");
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        // A tie on the latest date must still yield a single record.
        EXPECT_EQ(d.Q_Integracao_OSGT->RecordCount(), 1);
        const std::string t = textos(d);
        // Either row may win, but both texts must come from the same one; a mix such as
        // REALIZADA/ATUALIZAÇÃO fails.
        EXPECT_TRUE(t == "REALIZADA/INCLUSÃO" || t == "PENDENTE/ATUALIZAÇÃO") << t;
    });
    EXPECT_EQ(errors, "");
}

// The update row the order's save queues: its own type, the same defaults and immediate write.
TEST_F(OrdemVendaIntegracao, AQueuedUpdateIsWrittenAtOnceAndShown) {
    fila(900, "01/03/2024 10:00:00", "I", "I");
    // Later than the seeded row, so the queued update becomes the latest and also comes second in
    // armazenado().
    rtl::FixedClock relogio(rtl::StrToDateTime("06/03/2024 08:00:59"));
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.dbIntegracao->fontColor(), ui::clGreen);
        d.EnfileiraIntegracao("U");
        EXPECT_EQ(armazenado(), "I I 2 OUTRO 01/03/2024 10:00:00 ORDEM_VENDA;U P 2 " + frame::UsuarioBanco() +
                                    " 06/03/2024 08:00:59 ORDEM_VENDA");
        EXPECT_EQ(textos(d), "PENDENTE/ATUALIZAÇÃO");
        EXPECT_EQ(d.dbIntegracao->fontColor(), ui::clNavy);
    });
    EXPECT_EQ(errors, "");
}

// The queue write's statements: the sequence's next value, the database user, the insert, the
// commit. Each fails in turn; nothing is stored, no row stays pending, and the next try stores one row.
TEST_F(OrdemVendaIntegracao, EachStatementOfTheQueueWriteFailsInTurnAndTheRetryStoresIt) {
    rtl::FixedClock relogio(rtl::StrToDateTime("06/03/2024 08:00:00"));
    struct Passo {
        const char* inicio; // the failing statement's first word
        const char* caixa;  // the error box of a failed default, or none: the write raises
    };
    // Position plus one is the number of the statement made to fail. Both SELECT failures show a
    // box, the first with a fixed text about the sequence and the second with the injected
    // message; INSERT and COMMIT show none. All four raise.
    const std::vector<Passo> passos = {
        {"SELECT", "Sequence novra_ven.sq_integracao_osgt não existe!"},
        {"SELECT", "falha injetada"},
        {"INSERT", nullptr},
        {"COMMIT", nullptr},
    };
    abreOrdem21([&](TF_OrdemVendaExportacaoDetalhe& d) {
        for (std::size_t passo = 1; passo <= passos.size(); ++passo) {
            const Passo& p = passos[passo - 1];
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            // Removes the row stored by the previous round's retry, which would otherwise break
            // the check that the failed write stored nothing.
            exec("DELETE FROM NOVRA_VEN.INTEGRACAO_OSGT");
            recebidos.clear();
            const int antes = conexao.statementsReceived();
            conexao.failStatement(static_cast<int>(passo), "falha injetada");
            if (p.caixa != nullptr) script.box(ui::BoxKind::Error, p.caixa);
            EXPECT_THROW(d.EnfileiraIntegracao("U"), rtl::Error);
            // Confirms that the write got as far as the chosen statement, so the exception cannot
            // come from an earlier point.
            ASSERT_GE(conexao.statementsReceived() - antes, static_cast<int>(passo));
            // The commit is counted by the connection but has no text in `recebidos`. In round 4
            // only three texts are there, so the name is supplied here.
            const std::string ultimo = passo <= recebidos.size() ? recebidos[passo - 1] : "COMMIT";
            EXPECT_EQ(rtl::UpperCase(ultimo.substr(0, std::string(p.inicio).size())), p.inicio);
            EXPECT_EQ(armazenado(), "");
            EXPECT_EQ(d.Q_Integracao_OSGT->State(), data::dsBrowse);
            EXPECT_FALSE(d.Q_Integracao_OSGT->UpdatesPending());
            // The injected failure hits once, so the retry needs no clearing. Exactly one row
            // afterwards shows that the failed attempt left nothing behind to be written with it.
            d.EnfileiraIntegracao("U");
            EXPECT_EQ(armazenado(), "U P 2 " + frame::UsuarioBanco() + " 06/03/2024 08:00:00 ORDEM_VENDA");
        }
    });
    EXPECT_EQ(errors, "");
}

} // namespace
