// The order window's bank data and requirement searches, the address complements, the shipment
// closing (each of its statements failed in turn) and the financial views with the payment order's
// follow-up, on the real order window.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/documents/U_OrdemVendaExportacaoComplemento.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/ui/Buttons.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;

// Drives the real order window through the list, as a user would, and compares what it displays
// with what the database holds. abreDetalhe opens an order, runs a test's steps inside it and
// leaves without saving, so what remains stored afterwards is what the window wrote by itself.
// pesquisa scripts the search window before the click that opens it, while linhas and campo turn
// datasets and fields into short comparable strings. The list window is kept between openings in
// `lista`, and a test that changes rights or resets rows behind it frees it and sets it to null
// first.
class Financeiro : public OrdemVendaFixture {
protected:
    // Bank 1 gets two remarks and bank 2 one, so the searches can show both a choice within a bank
    // and a list across banks. The search form is created here because pesquisa reads it through
    // the global pointer.
    Financeiro() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : {
                 "INSERT INTO NOVRA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
                 "INSERT INTO NOVRA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (2, 'BANCO DOIS')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, "
                 "OBSERVACAO) VALUES (1, 1, 'SWIFT UM PRIMEIRA')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, "
                 "OBSERVACAO) VALUES (2, 1, 'SWIFT UM SEGUNDA')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_OBS_BANCO (ID_ORDEM_VENDA_OBS_BANCO, CODIGO_BANCO, "
                 "OBSERVACAO) VALUES (3, 2, 'SWIFT DOIS')",
             })
            exec(linha);
    }
    // An armed failure is cleared first, so that no statement run while the windows are freed can
    // hit it. The list goes before the search form, and `lista` is set to null because the base
    // fixture's destructor still runs after this one.
    ~Financeiro() override {
        conexao.clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Runs `acao` in the order window opened on order `id` of company 1 (open and closed orders
    // listed), then leaves it without saving.
    void abreDetalhe(int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        // A null `lista` makes this reopen the list, which is how tests force a fresh read after
        // changing data directly.
        if (lista == nullptr) abre();
        filtra(1, "AB", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            acao(dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f));
            // Cancel is called only when the header is being edited. Some steps leave it so, such
            // as the shipment closing, and others never begin an edit.
            if (forms::EmEdicao(tabela())) tabela().Cancel();
            f.close();
        });
        // The click shows the window and returns after the scripted handler has closed it, so
        // `acao` has finished by the next line.
        lista->clickControl(*lista->B_Altera);
        // Steps that provoke an error on purpose must clear `errors` before they end, or this
        // check fails.
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }
    // The search window's titles and rows (columns joined by "|"); the row `linha` is confirmed, or
    // the search is cancelled.
    void pesquisa(std::string& visto, std::optional<int> linha) {
        // This only registers the handler, and the caller must then open the search. `visto` is
        // held by reference and filled later, so it has to outlive the window, while `linha` is
        // copied.
        script.window("TF_PesquisaGlobal5", [&visto, linha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            visto.clear();
            // Each title is followed by a semicolon and each row is preceded by a space, which
            // gives for example "Código;Nome; 1|BANCO UM 2|BANCO DOIS".
            for (const std::string& titulo : p.ComboBox1->items())
                visto += titulo + ";";
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) {
                visto += " ";
                for (int c = 0; c < p.Query.Fields().Count(); ++c)
                    visto += (c == 0 ? "" : "|") + p.Query.Fields()[c].AsString();
            }
            // The rows are recorded before this branch, so a cancelled search still reports what
            // it offered.
            if (!linha) {
                f.sendKey(ui::VK_ESCAPE);
                return;
            }
            // The loop above has left the query at its end, so the click is also what makes the
            // wanted row current before Return confirms it. Rows count from 0.
            p.DBGrid1->clickCell(*linha, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    // Reads the header's field in the open dataset, which may differ from what is stored, with a
    // tilde for null. fechamentoGravado is the counterpart that asks the database.
    std::string campo(const char* nome) {
        const data::TField& f = tabela().FieldByName(nome);
        return f.IsNull() ? "~" : f.AsString();
    }
    // The dataset's rows, the named fields' display texts joined by "|", rows by ";".
    static std::string linhas(data::TDataSet& d, const std::vector<const char*>& nomes) {
        std::string texto;
        for (d.First(); !d.Eof(); d.Next()) {
            // The separator is added once the text holds something. Naming two or more fields
            // guarantees this after the first row, even if all its values are empty, because of
            // the bar between them.
            texto += texto.empty() ? "" : ";";
            for (std::size_t i = 0; i < nomes.size(); ++i)
                texto += (i == 0 ? "" : "|") + d.FieldByName(nomes[i]).DisplayText();
        }
        // The dataset is put back on its first row, so later checks and dependent datasets start
        // from there and not from the end.
        d.First();
        return texto;
    }
    // The closing time differs in each run, so the date is reduced to the word 'data', or a tilde
    // when null. A closed shipment thus reads "NOVRA data 1" and a reopened one "~ ~ 0". The query
    // goes to the database, so it shows what was written even while the window is still open.
    std::string fechamentoGravado(int id) {
        return valor("SELECT NVL(USUARIO_CONCLUSAO_EXPEDICAO, '~') || ' ' || DECODE(DATA_CONCLUSAO_EXPEDICAO,"
                     " NULL, '~', 'data') || ' ' || NVL(SITUACAO_CONCLUSAO_EXPEDICAO, '~')"
                     " FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " +
                     std::to_string(id));
    }

    // The payment-order control on: the financial tab shows; orders 11 and 12 have the production
    // company their saves ask for.
    void mostraFinanceiro() {
        // Call this before abreDetalhe, so that the window opens with the setting already on.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CONTROLE_FINANCEIRO_OP = 1 WHERE "
             "CODIGO_EMPRESA = 1");
        // The order's id serves as the key of its production row too, so a second call in one test
        // would insert the same keys again.
        for (const char* id : {"11", "12"})
            exec(std::string(
                     "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                     "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (") +
                 id + ", " + id + ", 1)");
    }

    // Members are initialised after the base fixture and before this constructor's body, so the
    // data module must already exist when the base constructor returns.
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
};

// A bank code typed and left, or picked in the search: the bank's name, empty for an unknown code; a
// cancelled search changes nothing.
TEST_F(Financeiro, TheBankCodeFillsTheBanksNameOrEmptiesIt) {
    struct Case {
        const char* name;
        std::string digitado;          // typed into DBEdit16 (with `linha` unset)
        // An inner optional cannot say both "no search" and "search cancelled", so unset means
        // typing and a negative row means cancelling.
        std::optional<int> linha = {}; // the search's row picked; -1 cancels
        std::string esperado;          // CODIGO_BANCO NOME_BANCO
    };
    // Each case starts from bank 2. A cancelled search must therefore still show BANCO DOIS,
    // whereas row 0 of the search switches to BANCO UM. The unknown code 99 stays in its field and
    // only the name becomes null.
    const std::vector<Case> cases = {
        {"KnownCode", "2", {}, "2 BANCO DOIS"},
        {"UnknownCode", "99", {}, "99 ~"},
        {"Erased", "", {}, "~ ~"},
        {"Picked", "", 0, "1 BANCO UM"},
        {"PickedWithF3", "F3", 0, "1 BANCO UM"},
        {"Cancelled", "", -1, "2 BANCO DOIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_BANCO = 2 WHERE ID_ORDEM_VENDA = 11");
        abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            d.PageControl2->setActivePage(d.tabDadosBancarios);
            if (c.linha) {
                std::string visto;
                // The table's -1 becomes an empty optional, which pesquisa takes as the order to
                // press Escape.
                pesquisa(visto, *c.linha < 0 ? std::optional<int>() : c.linha);
                // F3 acts on the focused control, so the bank's edit gets the focus first. The
                // button needs no such step, and both ways must offer the same rows.
                if (c.digitado == "F3") {
                    d.DBEdit16->setFocus();
                    d.sendKey(ui::VK_F3);
                } else {
                    d.clickControl(*d.b_banco);
                }
                EXPECT_EQ(visto, "Código;Nome; 1|BANCO UM 2|BANCO DOIS");
            } else {
                d.DBEdit16->setFocus();
                // Nothing is selected explicitly here, so the expected results rest on the edit
                // selecting its content when it gains the focus: typing 99 over the stored 2 has
                // to give 99, not 299. For the same reason one backspace is enough to empty it.
                d.typeText(c.digitado.empty() ? "\b" : c.digitado);
                // Clicking another edit takes the focus away from the bank code, and the name is
                // compared only after that.
                d.clickControl(*d.DBEdit1);
            }
            EXPECT_EQ(campo("CODIGO_BANCO") + " " + campo("NOME_BANCO"), c.esperado);
            const std::string nome = campo("NOME_BANCO");
            // The label has no mark for null, so the tilde is turned back into an empty caption
            // before comparing.
            EXPECT_EQ(d.dbtNomeBanco->caption(), nome == "~" ? "" : nome);
        });
    }
    EXPECT_EQ(errors, "");
}

// Each text search: the rows it offers, and the header text a pick writes (the memo shows it); the
// beneficiary's text needs a bank; a cancelled search changes nothing.
TEST_F(Financeiro, TextSearchesFillTheBankAndRequirementTexts) {
    // The requirement is longer than the search displays: 300 characters are stored, the list
    // shows the first 250, and the pick must write all 300.
    const std::string longa(300, 'x');
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_EXIGENCIA (ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO) VALUES (7, '" +
         longa + "')");
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_EXIGENCIA (ID_ORDEM_VENDA_EXIGENCIA, OBSERVACAO) VALUES (8, "
         "'LAUDO')");
    // Two orders share HANDELSBANK, yet the co-responsible search is expected to list it once.
    // With 'antes' from order 11 and NORDBANK from order 14 that makes three rows, the last being
    // row 2.
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET BANCO_EXTERIOR = 'HANDELSBANK' WHERE ID_ORDEM_VENDA IN (12, 13)");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET BANCO_EXTERIOR = 'NORDBANK' WHERE ID_ORDEM_VENDA = 14");
    using Botao = ui::TSpeedButton* TF_OrdemVendaExportacaoDetalhe::*;
    using Memo = ui::TDBMemo* TF_OrdemVendaExportacaoDetalhe::*;
    using T = TF_OrdemVendaExportacaoDetalhe;
    // The button and the memo are pointers to members, because the table is built before any order
    // window exists. They are applied to the open window with `d.*`.
    struct Case {
        const char* name;
        Botao botao;
        Memo memo;
        const char* coluna;
        const char* banco;        // the header's CODIGO_BANCO ("" null)
        std::optional<int> linha; // picked row; nothing: the search is cancelled
        std::string pesquisa;     // what the search offers ("" none shows)
        std::string esperado;     // the column afterwards
    };
    // The beneficiary search lists only the remarks of the header's bank, so bank 1 gives two
    // rows. The client search runs with no bank and offers all three, and there the picked row
    // itself is written: row 2 gives SWIFT DOIS.
    const std::vector<Case> cases = {
        // Whichever remark of the bank is picked, the first one by key is written.
        {"BeneficiaryOfTheBank", &T::SpeedButton13, &T::DBMemo6, "BANCO_BRASIL", "1", 1,
         "Banco;Observação; 1|SWIFT UM PRIMEIRA 1|SWIFT UM SEGUNDA", "SWIFT UM PRIMEIRA"},
        {"BeneficiaryWithoutBank", &T::SpeedButton13, &T::DBMemo6, "BANCO_BRASIL", "", 0, "", "antes"},
        {"BeneficiaryCancelled", &T::SpeedButton13, &T::DBMemo6, "BANCO_BRASIL", "1", std::nullopt,
         "Banco;Observação; 1|SWIFT UM PRIMEIRA 1|SWIFT UM SEGUNDA", "antes"},
        {"ClientOfEveryBank", &T::btnBancoCliente, &T::DBMemo3, "BANCO_EXTERIOR", "", 2,
         "Banco;Observação; 1|SWIFT UM PRIMEIRA 1|SWIFT UM SEGUNDA 2|SWIFT DOIS", "SWIFT DOIS"},
        {"CoResponsibleUsedByOrders", &T::SpeedButton14, &T::DBMemo4, "BANCO_CO_RESPONSAVEL", "", 2,
         "Observação; antes HANDELSBANK NORDBANK", "NORDBANK"},
        {"RequirementWhole", &T::btnObservacaoExigencia, &T::edtObservacaoExigencia, "OBSERVACAO_EXIGENCIA",
         "", 0, "Código;Observação; 7|" + std::string(250, 'x') + " 8|LAUDO", longa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `*c.banco` looks at the first character, so an empty string stores NULL and "1" stores
        // the number. The four texts go back to 'antes' before each case, so an untouched column
        // can be told from a written one.
        exec(std::string("UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_BANCO = ") + (*c.banco ? c.banco : "NULL") +
             ", BANCO_BRASIL = 'antes', BANCO_EXTERIOR = 'antes', BANCO_CO_RESPONSAVEL = 'antes',"
             " OBSERVACAO_EXIGENCIA = 'antes' WHERE ID_ORDEM_VENDA = 11");
        abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            // The sheet the memo is on (a bank's memo is in its bank's group).
            ui::TWinControl* folha = (d.*c.memo)->parent();
            // The parents are climbed until one is a tab sheet, which relies on each memo in the
            // table having a sheet among its ancestors. The cast below can then be static, since
            // the loop has just proved the type.
            while (dynamic_cast<ui::TTabSheet*>(folha) == nullptr)
                folha = folha->parent();
            d.PageControl2->setActivePage(static_cast<ui::TTabSheet*>(folha));
            std::string visto;
            // Without a bank no search opens, only the warning. `visto` then stays empty, just as
            // the case expects.
            if (c.pesquisa.empty())
                script.box(ui::BoxKind::Warning, "Informe o Banco.", std::nullopt, ".:: Advertência ::.");
            else
                pesquisa(visto, c.linha);
            d.clickControl(*(d.*c.botao));
            EXPECT_EQ(visto, c.pesquisa);
            EXPECT_EQ(campo(c.coluna), c.esperado);
            // Both the field and the memo are compared, so a text that reached the dataset without
            // being displayed would be noticed.
            EXPECT_EQ((d.*c.memo)->text(), c.esperado);
            // The focus has to end on the memo in each case, also after a cancelled search or the
            // warning.
            EXPECT_EQ(d.activeControl(), d.*c.memo);
        });
    }
    EXPECT_EQ(errors, "");
}

// Opens the complement window once from each address button. Each pass checks that a single group
// is visible and fills the window, that its memo holds the order's own text, and that the window's
// height follows the group's.
TEST_F(Financeiro, TheComplementShowsOnlyTheChosenGroupAndFollowsItsHeight) {
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ENDERECO_CLIENTE = 'RUA A', ENDERECO_CONSIGNATARIO = 'RUA C' "
         "WHERE ID_ORDEM_VENDA = 11");
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        // The complement form is a global that exists before it is shown, so its controls can be
        // named in the table below and its caption read at once.
        auto& c = *exportorders::F_OrdemVendaExportacaoComplemento;
        EXPECT_EQ(c.caption(), "Complemento Ordem Venda Exportação");
        EXPECT_EQ(d.SpeedButton11->hint(), "Endereço Consignatário");
        struct Passo {
            ui::TSpeedButton* botao;
            ui::TGroupBox* grupo;
            ui::TDBMemo* memo;
            const char* texto;
        };
        // The steps hold plain pointers into both open windows, so the table is built inside the
        // handler and does not outlast it.
        for (const Passo& p : {Passo{d.SpeedButton9, c.GroupBox2, c.DBMemo2, "RUA A"},
                               Passo{d.SpeedButton11, c.GroupBox3, c.DBMemo3, "RUA C"}}) {
            SCOPED_TRACE(p.texto);
            script.window("TF_OrdemVendaExportacaoComplemento", [&](ui::TCustomForm& f) {
                // One digit per group, 1 for visible. The client's address must give "010" and the
                // consignee's "001", so a group left over from the previous pass would show up as
                // a second 1.
                EXPECT_EQ(std::string(c.GroupBox1->visible() ? "1" : "0") +
                              (c.GroupBox2->visible() ? "1" : "0") + (c.GroupBox3->visible() ? "1" : "0"),
                          p.grupo == c.GroupBox2 ? "010" : "001");
                // The 65 is what the window needs beyond its group. Because the group is aligned
                // to the client area, a change in the window's height changes the group's as well,
                // and the two must be altered together.
                EXPECT_EQ(f.height(), p.grupo->height() + 65);
                EXPECT_EQ(p.grupo->align(), ui::TAlign::alClient);
                EXPECT_EQ(p.memo->text(), p.texto);
                EXPECT_EQ(p.memo->maxLength(), 500);
                f.clickControl(*c.B_Sair);
            });
            d.clickControl(*p.botao);
            // Checked in each pass, so a button that opened no window fails in its own step and
            // not in the next one.
            script.verifyDone();
        }
        // The two groups must differ in height, otherwise a window of one fixed height would also
        // satisfy the check made in the loop.
        EXPECT_NE(c.GroupBox2->height(), c.GroupBox3->height());
    });
    EXPECT_EQ(errors, "");
}

// Closing stores the user, the time and 1 with the display; reopening at once stores null, null, 0
// and empties the display; the caption follows, also at the next opening.
TEST_F(Financeiro, ClosingAndReopeningTheShipmentAtOnce) {
    mostraFinanceiro();
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        d.PageControl1->selectTab(*d.TabFinanceiro);
        EXPECT_EQ(d.SpeedButton15->caption(), "&Encerrar Expedição");
        d.clickControl(*d.SpeedButton15);
        // The window is still open and nothing has been saved by the user, so finding the values
        // in the database shows that the click itself stored them.
        EXPECT_EQ(fechamentoGravado(11), "NOVRA data 1");
        EXPECT_EQ(d.SpeedButton15->caption(), "&Desfazer Encerramento Expedição");
        // The expected time is read back from the database, so the display must match the stored
        // value to the second instead of a clock reading taken separately.
        EXPECT_EQ(d.DBText16->caption(),
                  "NOVRA - " + valor("SELECT TO_CHAR(DATA_CONCLUSAO_EXPEDICAO, 'DD/MM/YYYY HH24:MI:SS') FROM "
                                     "NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"));
        // The header stays in edit after the closing was stored. abreDetalhe therefore cancels it
        // on leaving, without undoing the closing.
        EXPECT_EQ(tabela().State(), data::dsEdit);
        // The same button reverses itself. The situation becomes 0 and not null, so a reopened
        // shipment reads "~ ~ 0" where a never closed one reads "~ ~ ~".
        d.clickControl(*d.SpeedButton15);
        EXPECT_EQ(fechamentoGravado(11), "~ ~ 0");
        EXPECT_EQ(d.DBText16->caption(), "");
        EXPECT_EQ(d.SpeedButton15->caption(), "&Encerrar Expedição");
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
    });
    // Order 12 was closed earlier by another user, so caption and display have to come from the
    // stored columns at opening and not from a click.
    abreDetalhe(12, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.SpeedButton15->caption(), "&Desfazer Encerramento Expedição");
        EXPECT_EQ(d.DBText16->caption(), "VENDAS - 28/02/2024 17:40:05");
    });
    // Without the update right the window is read-only: the closing and the searches cannot write.
    exec("DELETE FROM NOVRA.DIREITO_USUARIO");
    // The columns are prohibitions: the 1 in NO_UPDATE takes the right away, and the zeros leave
    // inserting and deleting allowed.
    exec("INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('NOVRA', 0, "
         "1, 0)");
    // Freeing the list makes the next abreDetalhe build it anew, after the rights were changed.
    ui::freeComponent(lista);
    lista = nullptr;
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        d.PageControl1->selectTab(*d.TabFinanceiro);
        for (ui::TSpeedButton* b : {d.SpeedButton15, d.b_banco, d.SpeedButton13, d.btnObservacaoExigencia})
            EXPECT_FALSE(b->enabled()) << b->name();
        // The click on the disabled button must do nothing. The expected "~ ~ 0" is what the
        // reopening above left stored, since that was written at once and survived the window
        // being left without saving.
        d.clickControl(*d.SpeedButton15);
        EXPECT_EQ(fechamentoGravado(11), "~ ~ 0");
    });
    EXPECT_EQ(errors, "");
}

// Each statement of the closing and of the reopening (the header's save before, the UPDATE, the
// header's save with the display) fails in turn: the stored columns, the display and the caption
// stay as they were and no transaction is left; the retry stores the change.
TEST_F(Financeiro, EachStatementOfTheClosingFailsInTurnAndNothingIsClaimed) {
    // One direction of the button: the order it is tried on, the stored columns before and after,
    // and what the window shows before the click. After a failure the "before" values must still
    // hold.
    struct Sentido {
        const char* name;
        int ordem;
        std::string antes, depois;    // stored closing columns
        std::string legenda, exibido; // caption and display before
    };
    // Order 12 counts as closed with a user and a date although its situation is null, so the
    // caption cannot be depending on that column alone.
    const std::vector<Sentido> sentidos = {
        {"Close", 11, "~ ~ ~", "NOVRA data 1", "&Encerrar Expedição", ""},
        {"Reopen", 12, "VENDAS data ~", "~ ~ 0", "&Desfazer Encerramento Expedição",
         "VENDAS - 28/02/2024 17:40:05"},
    };
    mostraFinanceiro();
    for (const Sentido& s : sentidos) {
        SCOPED_TRACE(s.name);
        // Puts both orders back to their starting state whichever direction is tested. It has to
        // run before each attempt, because the attempt before it ended by storing the change.
        auto restaura = [&] {
            exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET USUARIO_CONCLUSAO_EXPEDICAO = NULL, "
                 "DATA_CONCLUSAO_EXPEDICAO ="
                 " NULL, SITUACAO_CONCLUSAO_EXPEDICAO = NULL WHERE ID_ORDEM_VENDA = 11");
            exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET USUARIO_CONCLUSAO_EXPEDICAO = 'VENDAS', "
                 "DATA_CONCLUSAO_EXPEDICAO = TO_DATE('28/02/2024 17:40:05', 'DD/MM/YYYY HH24:MI:SS'),"
                 " SITUACAO_CONCLUSAO_EXPEDICAO = NULL WHERE ID_ORDEM_VENDA = 12");
        };
        restaura();
        // A first run without any failure measures how many statements one click sends. The loop
        // below then needs no fixed number and follows the code if a statement is added.
        int passos = 0;
        abreDetalhe(s.ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            d.PageControl1->selectTab(*d.TabFinanceiro);
            // The counter is read just before and just after the click, so the statements that
            // open the window are not counted.
            const int antes = conexao.statementsReceived();
            d.clickControl(*d.SpeedButton15);
            passos = conexao.statementsReceived() - antes;
        });
        // The measured number is of use only if the click succeeded. These are ASSERTs because a
        // wrong count would make the loop below meaningless.
        ASSERT_EQ(errors, "");
        ASSERT_EQ(fechamentoGravado(s.ordem), s.depois);
        // More than the two header saves and the UPDATE are expected, so a click that stopped
        // early or skipped a save does not pass as a short loop.
        ASSERT_GT(passos, 3);
        // With five statements, for example, there are five rounds, failing the first, then the
        // second, up to the fifth. Each round has a window of its own and data put back to the
        // start.
        for (int passo = 1; passo <= passos; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            restaura();
            // The old list was loaded before the rows were restored, so it is discarded and read
            // again.
            ui::freeComponent(lista);
            lista = nullptr;
            abreDetalhe(s.ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
                d.PageControl1->selectTab(*d.TabFinanceiro);
                errors.clear();
                // Armed right before the click, at the same point where the counting began, so
                // number `passo` means the same statement as in the measuring run.
                conexao.failStatement(passo, "falha injetada");
                d.clickControl(*d.SpeedButton15);
                // The checks below send queries of their own, so the failure is disarmed before
                // them.
                conexao.clearStatementFailure();
                EXPECT_NE(errors.find("falha injetada"), std::string::npos) << errors;
                // Statements before the failing one had already succeeded, so unchanged columns
                // show that their effect was undone too.
                EXPECT_EQ(fechamentoGravado(s.ordem), s.antes);
                EXPECT_EQ(d.SpeedButton15->caption(), s.legenda);
                EXPECT_EQ(d.DBText16->caption(), s.exibido);
                // The header must still be in edit, so the user can try again or go on working
                // after the error.
                EXPECT_TRUE(forms::EmEdicao(tabela()));
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                // The injected error is forgotten here, for the retry's own check and for the one
                // abreDetalhe makes after the window closes.
                errors.clear();
                d.clickControl(*d.SpeedButton15);
                EXPECT_EQ(errors, "");
                EXPECT_EQ(fechamentoGravado(s.ordem), s.depois);
                // The caption has to change only now, together with the stored columns.
                EXPECT_NE(d.SpeedButton15->caption(), s.legenda);
            });
        }
    }
}

// The financial tab on an order with contract movements (one settled by a receipt at another rate),
// items under a payment form with advance, payment-order items and movements, and payables in the
// national and in a foreign currency.
TEST_F(Financeiro, TheFinancialTabShowsContractsSummaryAndPayables) {
    mostraFinanceiro();
    // The rows for orders 12 and 13 are there to be left out: invoice 6 with its 999, payment item
    // 4 with its 9000 and payable 3 must not reach any figure of order 11. The payment item with a
    // null class does belong to it and counts as an advance below.
    for (const std::string& linha : std::vector<std::string>{
             "INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
             "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_ADIANTAMENTO) VALUES (1, 'ADV', 30)",
             "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_FORMA_PAGAMENTO_EXPORTACAO = 1 WHERE ID_ORDEM_VENDA = 11",
             "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 10, "
             "'CUPIM')",
             "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
             "SEQUENCIAL_PRODUTO, "
             "QUANTIDADE, VALOR_UNITARIO) VALUES (1, 11, 1, 1000, 2.5)",
             "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (5, 'I-5', "
             "11)",
             "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (6, 'I-6', "
             "13)",
             "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
             "CODIGO_BANCO, VALOR_CAMBIO) VALUES (3, 1, '123456', 2, 5.1234)",
             "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
             "ADIANTAMENTO, DATA_MOVIMENTO, VALOR, ID_CONTRATO_CAMBIO, DATA_LIQUIDACAO) VALUES (1, 5, 1, "
             "TO_DATE('02/04/2024', 'DD/MM/YYYY'), 100.10, 3, TO_DATE('20/04/2024', 'DD/MM/YYYY'))",
             "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
             "ADIANTAMENTO, DATA_MOVIMENTO, VALOR, ID_CONTRATO_CAMBIO) VALUES (2, 5, 0, "
             "TO_DATE('01/04/2024', 'DD/MM/YYYY'), 200, 3)",
             "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
             "ADIANTAMENTO, DATA_MOVIMENTO, VALOR, ID_CONTRATO_CAMBIO) VALUES (3, 6, 0, SYSDATE, 999, 3)",
             "INSERT INTO NOVRA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO, "
             "ID_MOVIMENTO_CONTRATO_CAMBIO, "
             "VALOR_MOEDA, TAXA_RECEBIMENTO) VALUES (1, 1, 100.10, 5.5)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO (ID_ORDEM_PAGAMENTO, CODIGO_EMPRESA, "
             "NUMERO_ORDEM_PAGAMENTO) "
             "VALUES (1, 1, 'OP-1')",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (1, 1, 11, 'A', 700)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (2, 1, 11, NULL, 50)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (3, 1, 11, 'S', 300)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (4, 1, 13, 'S', 9000)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO (ID_ORDEM_PAGAMENTO_MOVIMENTO, "
             "ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, TIPO_MOVIMENTO, VALOR) VALUES (1, 1, 11, 'D', 20)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO (ID_ORDEM_PAGAMENTO_MOVIMENTO, "
             "ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, TIPO_MOVIMENTO, VALOR) VALUES (2, 1, 11, 'C', 5)",
             "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (7, 'FORNECEDOR "
             "SETE')",
             "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (4, 'Kessel')",
             "INSERT INTO NOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ID_ORDEM_VENDA, "
             "ESPECIE, NUMERO_TITULO, CODIGO_FORNECEDOR, CODIGO_MOEDA, VALOR) VALUES (1, 1, 11, 'JUR', "
             "'T-1', 7, "
             "1, 1000)",
             "INSERT INTO NOVRA_FIN.BAIXA_TITULO_PAGAR (SEQUENCIAL_BAIXA, SEQUENCIAL_TITULO_PAGAR, VALOR) "
             "VALUES (1, 1, 400)",
             "INSERT INTO NOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ID_ORDEM_VENDA, "
             "ESPECIE, NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_MOEDA, VALOR) VALUES (2, 1, 11, 'JUR', 'T-2', "
             "4, 2, "
             "1000)",
             "INSERT INTO NOVRA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), "
             "5)",
             "INSERT INTO NOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ID_ORDEM_VENDA, "
             "NUMERO_TITULO, VALOR) VALUES (3, 1, 12, 'OUTRA', 1)",
         })
        exec(linha);
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        ASSERT_TRUE(d.TabFinanceiro->tabVisible());
        d.PageControl1->selectTab(*d.TabFinanceiro);
        data::TQuery& contratos = *d.Q_ContratoCambio;
        ASSERT_TRUE(contratos.Active());
        // The rows come by date, so movement 2 stands before movement 1. In national currency 200
        // x 5.1234 is 1024.68 and 100.10 x 5.1234 is 512.85. Both rows carry the total applied,
        // 200 + 100.10 = 300.10. The settled one was received at 5.5, which gives 550.55, and
        // 550.55 - 512.85 leaves a variation of 37.70. The unsettled row shows 0 settled and
        // leaves the last two columns empty.
        EXPECT_EQ(linhas(contratos, {"NUMERO_INVOICE", "DATA_MOVIMENTO", "VALOR", "VALOR_TAXA", "VALOR_REAIS",
                                     "NOME_BANCO", "VALOR_TOTAL_APLICADO", "VALOR_LIQUIDADO",
                                     "VALOR_LIQUIDACAO_MOEDA", "VARIACAO_CAMBIO"}),
                  "I-5|01/04/2024|200,00|5,1234|1.024,68|BANCO DOIS|300,10|0||;"
                  "I-5|02/04/2024|100,10|5,1234|512,85|BANCO DOIS|300,10|100,1|550,55|37,7");
        EXPECT_EQ(contratos.FieldByName("NUMERO_CONTRATO").EditMask(), "999.999 ;0");
        // The advance flag reads as a check box: the application of 01/04 unchecked, the advance checked.
        const ui::TcxGridDBColumn* adiantamento = nullptr;
        // The column is searched by its field name, so the test does not depend on the order of
        // the grid's columns.
        for (int i = 0; i < d.grdContratoCambioDBTableView1->columnCount(); ++i)
            if (d.grdContratoCambioDBTableView1->column(i)->fieldName() == "ADIANTAMENTO")
                adiantamento = d.grdContratoCambioDBTableView1->column(i);
        ASSERT_NE(adiantamento, nullptr);
        ASSERT_TRUE(adiantamento->isCheckBox());
        std::string marcas;
        // The check box state belongs to the current row, so the dataset is moved and the same
        // column is asked again. The result follows the row order, the application first and the
        // advance second.
        for (contratos.First(); !contratos.Eof(); contratos.Next())
            marcas += adiantamento->checked() ? "S" : "N";
        EXPECT_EQ(marcas, "NS");
        // The balance is the total applied, 300.10, with a negative sign.
        EXPECT_EQ(d.lbSaldoAplicacaoContrato->caption(), "-300,10");

        // 1000 x 2.5 is 2500, and the 30 percent advance makes 750, leaving 1750 planned. Advances
        // received are 700 + 50 = 750 and the balance payment is 300, so 1750 - 300 = 1450 is
        // still to come. Debits of 20 and credits of 5 turn 2500 into a net 2485. The payment
        // orders' net is 750 + 300 - 20 + 5 = 1035.
        EXPECT_EQ(
            linhas(*d.Q_ResumoFinanceiro,
                   {"VALOR_ESTIMADO_PREVISTO", "VALOR_ADTO_PREVISTO", "VALOR_ADTO_RECEBIDO",
                    "VALOR_SLD_RECEBIDO", "VALOR_MOV_DEBITO", "VALOR_MOV_CREDITO", "VALOR_SALDO_PREVISTO",
                    "VALOR_SALDO_RECEBIDO", "VALOR_TOTAL_LIQUIDO", "VALOR_TOTAL_LIQUIDO_OP"}),
            "2.500,00 |750,00 |750,00 |300,00 |20,00 |5,00 |1.750,00 |1.450,00 |2.485,00 |1.035,00 ");

        // T-1 has 400 paid of its 1000, which leaves 600 open. T-2 is in currency 2, whose index
        // for today is 5, and its 1000 shows as 200 open, that is 1000 / 5. The name comes from
        // the supplier in the first and from the client in the second. The index row is dated with
        // the current day because the conversion looks for a rate near the present.
        EXPECT_EQ(
            linhas(*d.Q_TitulosPagarJurosContrato,
                   {"ESPECIE", "NUMERO_TITULO", "NOME", "MOEDA", "VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}),
            "JUR|T-1|FORNECEDOR SETE|R$|1.000,00|600,00|400,00;JUR|T-2|Kessel|US$|1.000,00|200,00|0,00");
        EXPECT_FALSE(d.grdContratoCambioDBTableView1->optionsData().editing);
    });
    // An order without any of it: every sum reads 0.
    abreDetalhe(12, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        d.PageControl1->selectTab(*d.TabFinanceiro);
        // The summary must still return its one row with zeros, not null and not an empty result,
        // when there is nothing to add up.
        EXPECT_EQ(linhas(*d.Q_ResumoFinanceiro,
                         {"VALOR_ESTIMADO_PREVISTO", "VALOR_SALDO_RECEBIDO", "VALOR_TOTAL_LIQUIDO_OP"}),
                  "0,00 |0,00 |0,00 ");
        EXPECT_EQ(d.Q_ContratoCambio->RecordCount(), 0);
    });
    EXPECT_EQ(errors, "");
}

// The payment orders of the order, once each, through an item or a movement; choosing one shows its
// own invoices, contracts and movements for this order only; the history sums the order's movements.
TEST_F(Financeiro, ChoosingAPaymentOrderShowsItsOwnDetails) {
    // OP-2 is tied to order 11 only by a movement, since its item is for order 13, and OP-OUTRA
    // has nothing of order 11 at all. Contract 3 is linked both to OP-1's first item and to the
    // foreign item of OP-2, so a filter by payment order alone would show 9000 under OP-2.
    for (const char* linha : {
             "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (5, 'I-5', "
             "11)",
             "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO) "
             "VALUES (3, 1, 'C-3')",
             "INSERT INTO NOVRA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA, "
             "DIGITO_CONTA, "
             "DESCRICAO) VALUES (1, 1, '44107', '3', 'MOVIMENTO')",
             "INSERT INTO NOVRA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO) VALUES (1, "
             "'TARIFA')",
             "INSERT INTO NOVRA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO) VALUES (2, "
             "'JUROS')",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO (ID_ORDEM_PAGAMENTO, CODIGO_EMPRESA, "
             "NUMERO_ORDEM_PAGAMENTO, "
             "DATA_ORDEM_PAGAMENTO, CODIGO_BANCO, CODIGO_MOEDA, VALOR, ID_CONTA_CORRENTE) VALUES (1, 1, "
             "'OP-1', "
             "TO_DATE('01/03/2024', 'DD/MM/YYYY'), 1, 2, 1000, 1)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO (ID_ORDEM_PAGAMENTO, CODIGO_EMPRESA, "
             "NUMERO_ORDEM_PAGAMENTO, "
             "DATA_ORDEM_PAGAMENTO, CODIGO_MOEDA, VALOR) VALUES (2, 1, 'OP-2', TO_DATE('02/03/2024', "
             "'DD/MM/YYYY'), 2, 5)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO (ID_ORDEM_PAGAMENTO, CODIGO_EMPRESA, "
             "NUMERO_ORDEM_PAGAMENTO) "
             "VALUES (3, 1, 'OP-OUTRA')",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, ID_INVOICE, CLASSE, VALOR_VINCULADO) VALUES (1, 1, 11, 5, 'A', 700)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, ID_INVOICE, CLASSE, VALOR_VINCULADO) VALUES (2, 1, 11, 5, 'S', 250)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (3, 1, 11, NULL, 50)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (4, 2, 13, 'S', 9000)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CLASSE, VALOR_VINCULADO) VALUES (5, 3, 13, 'S', 1)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_CONTRATO, "
             "ID_ORDEM_PAGAMENTO_ITEM, "
             "ID_CONTRATO_CAMBIO, VALOR_VINCULADO) VALUES (1, 1, 3, 700)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_CONTRATO, "
             "ID_ORDEM_PAGAMENTO_ITEM, "
             "ID_CONTRATO_CAMBIO, VALOR_VINCULADO) VALUES (2, 4, 3, 9000)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO (ID_ORDEM_PAGAMENTO_MOVIMENTO, "
             "ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CODIGO_HISTORICO_BANCARIO, TIPO_MOVIMENTO, ID_CONTA_CORRENTE, VALOR) "
             "VALUES (1, 1, 11, 1, 'D', 1, 20)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO (ID_ORDEM_PAGAMENTO_MOVIMENTO, "
             "ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CODIGO_HISTORICO_BANCARIO, TIPO_MOVIMENTO, VALOR) VALUES (2, 2, 11, 2, 'C', 5)",
             "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_MOVIMENTO (ID_ORDEM_PAGAMENTO_MOVIMENTO, "
             "ID_ORDEM_PAGAMENTO, "
             "ID_ORDEM_VENDA, CODIGO_HISTORICO_BANCARIO, TIPO_MOVIMENTO, VALOR) VALUES (3, 1, 11, 1, 'D', "
             "2.5)",
         })
        exec(linha);
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        // The history sums by description and type over both payment orders: 20 + 2.5 gives 22.50
        // of TARIFA, all on OP-1, and JUROS has the 5 of OP-2. A movement of type D reads DEB and
        // one of type C reads CRE.
        EXPECT_EQ(linhas(*d.qryResumoFinanceiroHistorico, {"HISTORICO", "TIPO", "VALOR"}),
                  "JUROS|CRE|5,00;TARIFA|DEB|22,50");
        d.PageControl1->selectTab(*d.tabOrdensPagamento);
        // OP-1 has three items and two movements for this order and must still appear once.
        // Account and digit are joined as 44107-3, while OP-2, which has neither bank nor account,
        // shows an empty bank name and a 0 for the number.
        EXPECT_EQ(linhas(*d.Q_OrdensPagamento, {"NUMERO_ORDEM_PAGAMENTO", "NOME_BANCO", "MOEDA", "VALOR",
                                                "NUMERO_CONTA", "NOME_CONTA"}),
                  "OP-1|BANCO UM|US$ - DOLAR|1.000,00|44107-3|MOVIMENTO;OP-2||US$ - DOLAR|5,00|0|");
        EXPECT_EQ(d.lblAdiantamentos->caption(), "Adiantamentos (US$)");
        // Called again after each selection, so it reads whatever the three detail datasets hold
        // at that moment. The slashes keep the parts apart even when one of them is empty.
        const auto detalhes = [&] {
            return linhas(*d.qryOPInvoice, {"NUMERO_INVOICE", "CLASSE", "VALOR_VINCULADO_INVOICE"}) + " / " +
                   linhas(*d.qryInvoiceContrato, {"NUMERO_CONTRATO", "VALOR_VINCULADO_CONTRATO"}) + " / " +
                   linhas(*d.qryMovimentacaoFinanceira, {"HISTORICO", "TIPO", "CONTA", "VALOR"});
        };
        // The first payment order is selected without a click. Its item without invoice and class
        // is kept, with both texts empty and its 50, so the details must not demand an invoice.
        // The movement without an account is kept in the same way.
        EXPECT_EQ(detalhes(), "I-5|Adiantamento|700,00;I-5|Saldo|250,00;||50,00 / C-3|700,00 / "
                              "TARIFA|DEB|44107|20,00;TARIFA|DEB||2,50");
        d.cxGridOrdensPagamento->clickCell(1, 0);
        EXPECT_EQ(d.Q_OrdensPagamento->FieldByName("NUMERO_ORDEM_PAGAMENTO").AsString(), "OP-2");
        // The only item of OP-2 is for order 13, so invoices and contracts are empty and just the
        // movement of order 11 remains.
        EXPECT_EQ(detalhes(), " /  / JUROS|CRE||5,00");
        d.cxGridOrdensPagamento->clickCell(0, 0);
        // Going back to the first row has to load its three items again, which shows that the
        // details follow the selection in both directions.
        EXPECT_EQ(d.qryOPInvoice->RecordCount(), 3);
    });
    EXPECT_EQ(errors, "");
}

} // namespace
