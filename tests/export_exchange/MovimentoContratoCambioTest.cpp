// The exchange-contract movements of an invoice on the demo database, driven as the invoice window
// drives them: the balances of the server package, the movement view, a new advance or application
// with the invoice's values, the save checks in their order with their boxes, the delete, the rights,
// liquidation allowed or not and its undoing, the rate of the liquidation day, the integration lock,
// and each save and delete failed by the database at each of its statements.
#include "export/exchange/U_MovimentoContratoCambio.h"
#include "export/exchange/U_MovimentoContratoCambioDetalhe.h"
#include "tests/common/RefDbWindows.h"

#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportsettings::TF_MovimentoContratoCambio;
using exportsettings::TF_MovimentoContratoCambioDetalhe;
using ui::BoxKind;
using ui::TCustomForm;

// Members are public because the case tables hold functions that take the fixture as
// MovimentoContratoCambio&; a test class derived from it could not reach protected members through
// such a reference.
class MovimentoContratoCambio : public ::testing::Test, public refdbtest::RefDbWindows {
public:
    enum class Modo { Novo, Altera, Exclui };

    MovimentoContratoCambio() {
        // Sets the session's company to 1, the same value as the default of `empresa` below,
        // before the windows query the data.
        exec("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        // The nota of the shipment of container NDMU4011580 gets its number.
        exec("UPDATE NOVRA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4501, SERIE = '1', VALOR_TOTAL = 58200, "
             "CODIGO_INDICE = 2"
             " WHERE SEQUENCIAL_NOTA_SAIDA = 7010");
        // The search window is a global: escolhe reads it through forms::F_PesquisaGlobal5, so it
        // must exist before the first search, and the destructor frees it.
        app.createForm(forms::F_PesquisaGlobal5);
    }
    ~MovimentoContratoCambio() override {
        // The observer may hold a reference to a test's local vector, which is gone by now, so it
        // is removed before anything here can run a statement.
        conexao().setStatementObserver(nullptr);
        conexao().clearStatementFailure();
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }
    void exec(const std::string& sql) { connection->execute(sql); }
    // Both no row and a null value give "~", so an expected "~" does not tell them apart.
    std::string valor(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? "~" : r.rows[0][0].asText();
    }
    // The stored movements of the contracts: "key:contract:invoice:amount:advance:liquidated:nota" each.
    std::string movimentos() {
        // Movements without a contract are left out, and the order by key puts a new movement
        // last. Movement 101 reads "101:21:901:8000:0:liquidado:7040"; a null, such as the nota of
        // 102, reads "~".
        const db::Result r = connection->execute(
            "SELECT ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, VALOR, ADIANTAMENTO,"
            " DECODE(DATA_LIQUIDACAO, NULL, 'aberto', 'liquidado'), SEQUENCIAL_NOTA_SAIDA"
            " FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_CONTRATO_CAMBIO IS NOT NULL"
            " ORDER BY ID_MOVIMENTO_CONTRATO_CAMBIO");
        std::string texto;
        for (const auto& linha : r.rows) {
            std::string item;
            for (const auto& v : linha)
                item += (item.empty() ? "" : ":") + (v.isNull() ? std::string("~") : v.asText());
            texto += (texto.empty() ? "" : " ") + item;
        }
        return texto;
    }

    // The invoice window's sequence for one movement: the list made and set to invoice mode, restricted
    // to the invoice (and to `movimento`, with every company, when given), opened, its record window
    // laid out for invoice mode, the operation run (`passo` in the record window), the list released.
    void usaInvoice(Modo modo, double movimento, const std::function<void(TCustomForm&)>& passo = {},
                    const std::function<void()>& antesDaOperacao = {}) {
        // Kept in the member `lista`, as campo, janela and sai reach the window through it while
        // `passo` runs.
        lista = ui::createForm<TF_MovimentoContratoCambio>(app);
        // Frees the list on every way out, an exception in the set-up included; the member is
        // emptied before the list is freed, so no later use meets a dead pointer.
        struct Libera {
            TF_MovimentoContratoCambio*& lista;
            ~Libera() { ui::freeComponent(std::exchange(lista, nullptr)); }
        } libera{lista};
        lista->CadastroInvoice = true;
        lista->vId_Invoice = invoice;
        lista->vAdiantamentoInvoice = adiantamento;
        lista->vPermitirLiquidar = permitirLiquidar;
        // Closed while the restriction and the parameters change, and opened again once the dates,
        // the company and the movement are set.
        lista->MainTable->Close();
        lista->RestringeInvoice(invoice);
        lista->Q_Empresa->Close();
        lista->Q_Empresa->Open();
        lista->DBLookupComboBox1->setKeyVariant(empresa);
        data::TQuery& m = *lista->MainTable;
        if (movimento > 0) {
            // The period is narrowed to the movement's own day, or its day of creation when it has
            // no movement date; otherwise the date filter would hide the old demo rows. at(0)
            // throws for an unknown key, which ends the test.
            const double dia =
                connection
                    ->execute("SELECT TRUNC(NVL(DATA_MOVIMENTO, DATA_CRIACAO)) FROM "
                              "NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                              std::to_string(static_cast<int>(movimento)))
                    .rows.at(0)
                    .at(0)
                    .asReal();
            lista->cxDateEdit1->setDate(dia);
            lista->cxDateEdit2->setDate(dia);
            lista->RestringeMovimento(movimento);
            // 0 asks for every company, so a movement is found although `empresa` names another
            // one.
            m.ParamByName("CODIGO_EMPRESA").setAsInteger(0);
        } else {
            // Movement 0 means no particular one: the list covers the last 30 days of the selected
            // company.
            const double hoje = std::trunc(frame::DataHoraServidor());
            lista->cxDateEdit1->setDate(hoje - 30);
            lista->cxDateEdit2->setDate(hoje);
            m.ParamByName("CODIGO_EMPRESA").setAsInteger(empresa);
        }
        m.ParamByName("DATA_INICIAL").setAsDateTime(lista->cxDateEdit1->date());
        m.ParamByName("DATA_FINAL").setAsDateTime(lista->cxDateEdit2->date());
        m.Open();
        lista->InverterCamposInvoiceContratoCambio();
        // Without `passo` no window is scripted: the refusals and deletes must finish without
        // opening one.
        if (passo) script.window("TF_MovimentoContratoCambioDetalhe", passo);
        abortado = false;
        // The hook runs when the list's own queries are done, so a failure armed in it counts from
        // the operation's first statement.
        if (antesDaOperacao) antesDaOperacao();
        try {
            if (modo == Modo::Novo) lista->B_NovoClick(lista);
            if (modo == Modo::Altera) lista->B_AlteraClick(lista);
            if (modo == Modo::Exclui) lista->B_ExcluiClick(lista);
        } catch (const rtl::Abort&) {
            // An Abort is a silent refusal: noted here and kept out of `errors`, so the tests can
            // tell it from a real failure. Its handler stands before the one for std::exception,
            // which could otherwise take it.
            abortado = true;
        } catch (const std::exception& e) {
            errors += e.what(); // as the application's handler of uncaught errors receives it
        }
        conexao().clearStatementFailure();
        script.verifyDone();
    }

    // Valid only while usaInvoice runs, since the window belongs to `lista`.
    TF_MovimentoContratoCambioDetalhe& janela() { return *lista->F_MovimentoContratoCambioDetalhe; }
    data::TField& campo(const char* nome) { return lista->MainTable->FieldByName(nome); }
    // Leaves the record window without saving.
    void sai(TCustomForm& f) {
        // Cancelled first, so the exit button meets a table that is no longer in edit.
        lista->MainTable->Cancel();
        f.clickControl(*janela().B_Sair);
    }
    // A new movement's values that pass every check: contract 22 (20000 free), 1500.
    void preencheValido() {
        campo("ID_CONTRATO_CAMBIO").setAsInteger(22);
        campo("VALOR").setAsFloat(1500);
    }
    // Expects the search window and confirms the row whose first column reads `escolha`.
    void escolhe(const std::string& escolha, std::string* colunas = nullptr, std::string* sql = nullptr) {
        // Queue this before pressing the search button: the handler runs inside that click.
        // `colunas` and `sql` point to the caller's variables and are filled then.
        script.window("TF_PesquisaGlobal5", [this, escolha, colunas, sql](TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            if (sql != nullptr) *sql = p.Query.SQL().Text();
            int linha = 0;
            bool achou = false;
            // `linha` counts along with the query because the grid is clicked by row number: a
            // match in the third row leaves linha at 2, rows counting from 0.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha)
                if (p.Query.Fields()[0].AsString() == escolha) {
                    achou = true;
                    break;
                }
            if (colunas != nullptr)
                for (const std::string& titulo : p.ComboBox1->items())
                    *colunas += titulo + ";";
            ASSERT_TRUE(achou) << escolha;
            p.DBGrid1->clickCell(linha, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }

    // These are the caller's settings; a test changes them before usaInvoice, which copies them
    // into the list.
    double invoice = 901;
    int adiantamento = 1;
    bool permitirLiquidar = true;
    int empresa = 1;
    bool abortado = false;
    TF_MovimentoContratoCambio* lista = nullptr;
};

TEST_F(MovimentoContratoCambio, ThePackageGivesTheOpenAmountsLeavingOutTheMovementPassed) {
    // The movement to leave out is one of the arguments, with 0 for none. 215400 - 42200 = 173200
    // are free on the invoice; without movement 101 its 8000 come back, 181200. Contract 21 has
    // 37000 free, and 42000 once the 5000 of movement 102 are left out. The dated calls count
    // movements up to the day passed: 101, linked on 05/04, lowers 190400 to 182400. An unknown
    // contract or invoice gives null.
    const struct {
        const char* expressao;
        const char* esperado;
    } cases[] = {
        // 215400 of goods on the invoice's shipping containers; 42200 taken by five movements.
        {"RETORNA_SALDO_APLICACAO(901, 0)", "173200"},
        {"RETORNA_SALDO_APLICACAO(901, 101)", "181200"},
        {"RETORNA_SALDO_INVOICE_FINANC(0, 901, TO_DATE('04/04/2024', 'DD/MM/YYYY'))", "190400"},
        {"RETORNA_SALDO_INVOICE_FINANC(0, 901, TO_DATE('05/04/2024 18:30', 'DD/MM/YYYY HH24:MI'))", "182400"},
        {"RETORNA_SALDO_INVOICE(0, 901, TO_DATE('04/04/2024', 'DD/MM/YYYY'), 'C')", "190400"},
        {"RETORNA_SALDO_CONTRATO(0, 21)", "37000"},
        {"RETORNA_SALDO_CONTRATO(102, 21)", "42000"},
        {"RETORNA_SALDO_CONTRATO(0, 22)", "20000"},
        {"RETORNA_SALDO_CONTRATO(0, 99)", "~"},
        {"RETORNA_SALDO_APLICACAO(999, 0)", "~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expressao);
        EXPECT_EQ(valor(std::string("SELECT NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.") + c.expressao +
                        " FROM DUAL"),
                  c.esperado);
    }
    // 15:00 still finds the value of 20/04, so the time of day does not matter; the next day has
    // no value and gives null, not the one of the day before.
    EXPECT_EQ(
        valor(
            "SELECT NOVRA_FIN.VALOR_INDICE(2, TO_DATE('20/04/2024 15:00', 'DD/MM/YYYY HH24:MI')) FROM DUAL"),
        "5.05");
    EXPECT_EQ(valor("SELECT NOVRA_FIN.VALOR_INDICE(2, TO_DATE('21/04/2024', 'DD/MM/YYYY')) FROM DUAL"), "~");
}

TEST_F(MovimentoContratoCambio, InInvoiceModeTheListHoldsTheCallersMovementWhateverItsCompany) {
    empresa = 2; // the selected company is not the movement's
    // The permission is set on company 1, the invoice's own, not on company 2, which the list has
    // selected.
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_INVOICE_OUTRA_EMPRESA = 1 WHERE CODIGO_EMPRESA = "
         "1");
    usaInvoice(Modo::Altera, 101, [&](TCustomForm& f) {
        EXPECT_TRUE(janela().pnlTop2->visible()) << "the invoice's company differs from the selected one";
        data::TQuery& m = *lista->MainTable;
        // One row although company 2 is selected: RestringeMovimento and company 0 let movement
        // 101 through.
        EXPECT_EQ(m.RecordCount(), 1);
        EXPECT_EQ(campo("ID_MOVIMENTO_CONTRATO_CAMBIO").AsString(), "101");
        EXPECT_EQ(campo("NUMERO_CONTRATO").AsString(), "ACC - 0001/2024");
        EXPECT_EQ(campo("CIFRA").AsString(), "US$");
        EXPECT_EQ(campo("ORDEM_VENDA").AsString(), "0118/24");
        EXPECT_EQ(campo("DATA_MOVIMENTO").DisplayText(), "05/04/2024");
        EXPECT_EQ(campo("TAXA_CONVERSAO").DisplayText(), "5,0500");
        EXPECT_EQ(campo("VALOR").DisplayText(), "8.000,00");
        EXPECT_EQ(campo("DESC_NOTA_SAIDA").AsString(), "NF: 4602 Serie: 1 Valor: US$ 12.500,5");
        EXPECT_EQ(campo("EMPRESA_INVOICE_ORDEM").AsString(), "(1) Frigorífico Tarvena Ltda");
        EXPECT_EQ(janela().Label6->caption(), "Valor (US$)");
        // The saldo edits traded places with the contract and invoice rows.
        EXPECT_GT(janela().DBEdit1->top(), janela().DBEdit2->top());
        EXPECT_TRUE(janela().DBEdit2->readOnly());
        // Swapped, the rows still leave each other room.
        for (const ui::TWinControl* painel : {janela().pnlTop, janela().Panel1}) {
            const std::vector<ui::TControl*> filhos = painel->controls();
            for (std::size_t i = 0; i < filhos.size(); ++i)
                for (std::size_t j = i + 1; j < filhos.size(); ++j) {
                    const ui::TControl& a = *filhos[i];
                    const ui::TControl& b = *filhos[j];
                    EXPECT_FALSE(a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
                                 a.top() < b.top() + b.height() && b.top() < a.top() + a.height())
                        << a.name() << " over " << b.name();
                }
        }
        sai(f);
    });
    EXPECT_EQ(errors, "");

    empresa = 1;
    // The change button opens the record window even on an empty list, which is what movement 0
    // and its 30-day period leave here.
    usaInvoice(Modo::Altera, 0, [&](TCustomForm& f) {
        EXPECT_EQ(lista->MainTable->RecordCount(), 0) << "the demo movements are older than 30 days";
        sai(f);
    });
}

TEST_F(MovimentoContratoCambio, ShownTheListFindsTheSelectedCompanysMovementsOfThePeriod) {
    // Made by hand instead of by usaInvoice: this is the list on its own, not in invoice mode, so
    // it is also freed by hand below.
    auto* tela = ui::createForm<TF_MovimentoContratoCambio>(app);
    tela->show();
    EXPECT_EQ(tela->caption(), "Movimento de Contratos de Câmbio");
    EXPECT_FALSE(tela->B_Print->visible());
    EXPECT_EQ(tela->DBLookupComboBox1->displayText(), "( 01) Frigorífico Tarvena Ltda");
    EXPECT_EQ(tela->MainTable->RecordCount(), 0) << "the last 30 days";
    // From January both movements count, 8000 + 5000 = 13000; from 10/04 the liquidated one of
    // 05/04 drops out and 5000 remain. The footer is empty, not 0, when no row is found.
    const struct {
        const char* name;
        int empresa;
        const char* inicio;
        int linhas;
        const char* soma;
    } cases[] = {
        {"head office since January", 1, "01/01/2024", 2, "13.000,00"},
        {"head office from the open one's day", 1, "10/04/2024", 1, "5.000,00"},
        {"branch", 2, "01/01/2024", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tela->DBLookupComboBox1->setKeyVariant(c.empresa);
        tela->cxDateEdit1->setText(c.inicio);
        // The end date gets the focus just to lose it on the next line: leaving it is what starts
        // the search, with company and start date already set.
        tela->cxDateEdit2->setFocus();
        tela->cxDateEdit1->setFocus(); // leaving the end date looks the movements up
        EXPECT_EQ(tela->MainTable->RecordCount(), c.linhas);
        EXPECT_EQ(tela->cxGrid1DBTableView1->footerSummaryText(0), c.soma);
    }
    ui::freeComponent(tela);
    EXPECT_EQ(errors, "");
}

TEST_F(MovimentoContratoCambio,
       ANewMovementTakesTheInvoiceValuesAndTheContractSearchProposesTheSmallerBalance) {
    // The cases build on each other. The first proposes min(173200, 20000) = 20000 and saves it,
    // which leaves the invoice 153200; the second proposes min(153200, 37000) = 37000. Changing
    // their order changes the expected balances.
    const struct {
        const char* name;
        int adiantamento;
        const char* contrato;
        const char* proposto; // the smaller of the invoice's and the contract's balance
        const char* saldoInvoice;
    } cases[] = {
        {"advance on the contract with 20000", 1, "22", "20000", "173.200,00"},
        {"application on the contract with 37000", 0, "21", "37000", "153.200,00"},
    };
    const std::string hoje = std::to_string(static_cast<int>(std::trunc(frame::DataHoraServidor())));
    int chave = 1001;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        adiantamento = c.adiantamento;
        std::string colunas;
        usaInvoice(Modo::Novo, 0, [&](TCustomForm& f) {
            EXPECT_EQ(campo("ID_MOVIMENTO_CONTRATO_CAMBIO").AsString(), std::to_string(chave));
            EXPECT_EQ(campo("CODIGO_EMPRESA").AsString(), "1");
            EXPECT_EQ(std::to_string(static_cast<int>(campo("DATA_MOVIMENTO").AsFloat())), hoje);
            EXPECT_EQ(campo("ID_INVOICE").AsString(), "901");
            EXPECT_EQ(campo("ADIANTAMENTO").AsInteger(), c.adiantamento);
            EXPECT_EQ(campo("NUMERO_INVOICE").AsString(), "EX-2024/017");
            EXPECT_EQ(campo("EMPRESA_INVOICE_ORDEM").AsString(), "(1) Frigorífico Tarvena Ltda");
            EXPECT_TRUE(janela().DBEdit2->readOnly());
            EXPECT_FALSE(janela().pnlTop2->visible());
            EXPECT_EQ(campo("VALOR").AsFloat(), 0);
            EXPECT_FALSE(janela().SpeedButton2->enabled());
            std::string sql;
            escolhe(c.contrato, &colunas, &sql);
            f.clickControl(*janela().SpeedButton1);
            // The movement's own key goes into the balance call, so an amount it already holds is
            // not counted against it.
            EXPECT_NE(sql.find("(:ID_MOVIMENTO,"), std::string::npos) << sql;
            EXPECT_NE(sql.find("C.CODIGO_EMPRESA = :CODIGO_EMPRESA"), std::string::npos) << sql;
            EXPECT_EQ(campo("ID_CONTRATO_CAMBIO").AsString(), c.contrato);
            EXPECT_EQ(campo("VALOR").AsString(), c.proposto);
            // The balance shown is the one before this movement: the proposed amount is not yet
            // subtracted from it.
            EXPECT_EQ(janela().Q_Total->FieldByName("VALOR_SALDO_FINANCEIRO").DisplayText(), c.saldoInvoice);
            f.clickControl(*janela().B_Grava);
            EXPECT_NE(f.modalResult(), ui::mrNone) << "saved and closing";
        });
        EXPECT_EQ(colunas, "Código;Contrato;Saldo;");
        EXPECT_EQ(
            valor("SELECT ID_CONTRATO_CAMBIO || ':' || VALOR || ':' || ADIANTAMENTO || ':' || CODIGO_EMPRESA"
                  " FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                  std::to_string(chave)),
            std::string(c.contrato) + ":" + c.proposto + ":" + std::to_string(c.adiantamento) + ":1");
        ++chave;
        EXPECT_EQ(errors, "");
    }
}

TEST_F(MovimentoContratoCambio, TheSaveChecksRunInOrderAndARefusedMovementStaysInTheWindow) {
    struct Case {
        const char* name;
        const char* sql;    // a change of the database first
        const char* desfaz; // and its undoing
        std::function<void(MovimentoContratoCambio&)> preenche;
        std::optional<BoxKind> tipo;
        const char* mensagem;
        bool grava;
        const char* gravado; // the new movement as stored
    };
    // Starts from values that pass and changes one field, so the check under test is the one that
    // stops the save. A null clears the field.
    const auto define = [](const char* nome, rtl::Variant v) {
        return [nome, v](MovimentoContratoCambio& t) {
            t.preencheValido();
            if (v.isNull())
                t.campo(nome).Clear();
            else
                t.campo(nome).setValue(v);
        };
    };
    // The link date is fixed at day number 45392, 10/04/2024, so 09/04 is one day too early, while
    // 10/04 and 11/04 are accepted.
    const auto liquida = [](const char* dia, rtl::Variant nota) {
        return [dia, nota](MovimentoContratoCambio& t) {
            t.preencheValido();
            t.campo("DATA_MOVIMENTO").setAsDateTime(45392); // 10/04/2024
            t.campo("DATA_LIQUIDACAO").setAsString(dia);
            t.campo("NOTA_SAIDA").setValue(nota);
        };
    };
    // The contract's limit is tried on both sides: 20000.01 is refused and 20000 saved with 20000
    // free. An unknown nota gives the same warning twice but two results: with a liquidation date
    // the save is refused, without one the movement is stored and its nota left empty.
    const Case cases[] = {
        {"no contract", nullptr, nullptr, define("ID_CONTRATO_CAMBIO", rtl::Null()), BoxKind::Error,
         "Não Informado um Contrato de Câmbio, por favor verifique!", false, ""},
        {"the branch's contract", nullptr, nullptr, define("ID_CONTRATO_CAMBIO", 23), BoxKind::Error,
         "Este Contrato de Câmbio não pertence à empresa selecionada! ", false, ""},
        {"liquidated a day before the link", nullptr, nullptr, liquida("09/04/2024", 4501), BoxKind::Error,
         "Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de Movimento. Por "
         "favor "
         "verifique!",
         false, ""},
        {"liquidated without nota", nullptr, nullptr, liquida("10/04/2024", rtl::Null()), BoxKind::Error,
         "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por "
         "favor "
         "verifique!",
         false, ""},
        {"no link date", nullptr, nullptr, define("DATA_MOVIMENTO", rtl::Null()), BoxKind::Error,
         "Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!", false,
         ""},
        {"invoice without goods",
         "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (902, 'X', 801)",
         "DELETE FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 902",
         [](MovimentoContratoCambio& t) { t.preencheValido(); }, BoxKind::Error,
         "A Invoice não possui saldo a ser vinculado.", false, ""},
        {"contract without balance",
         "UPDATE NOVRA_FIN.CONTRATO_CAMBIO SET VALOR = 0 WHERE ID_CONTRATO_CAMBIO = 22",
         "UPDATE NOVRA_FIN.CONTRATO_CAMBIO SET VALOR = 20000 WHERE ID_CONTRATO_CAMBIO = 22",
         [](MovimentoContratoCambio& t) { t.preencheValido(); }, BoxKind::Error,
         "O Contrato Câmbio não possui saldo a ser vinculado.", false, ""},
        {"a cent above the contract's balance", nullptr, nullptr, define("VALOR", 20000.01), BoxKind::Error,
         "O  valor vinculado (20000,01)ultrapassa o Saldo disponível do Contrato (20000).", false, ""},
        {"amount 0 with balances", nullptr, nullptr, define("VALOR", 0.0), BoxKind::Error,
         "Informe o Valor Maior que 0.", false, ""},
        {"liquidated with a nota of another invoice", nullptr, nullptr, liquida("10/04/2024", 9999),
         BoxKind::Warning, "Nota Fiscal não localizada. Por favor verifique.", false, ""},
        {"the whole contract balance", nullptr, nullptr, define("VALOR", 20000.0), std::nullopt, "", true,
         "22:901:20000:1:aberto:~"},
        {"liquidated on the link day with the invoice's nota", nullptr, nullptr, liquida("10/04/2024", 4501),
         std::nullopt, "", true, "22:901:1500:1:liquidado:7010"},
        {"liquidated with the re-invoiced nota", nullptr, nullptr, liquida("11/04/2024", 4602), std::nullopt,
         "", true, "22:901:1500:1:liquidado:7040"},
        {"an unknown nota without liquidation is dropped", nullptr, nullptr, define("NOTA_SAIDA", 9999),
         BoxKind::Warning, "Nota Fiscal não localizada. Por favor verifique.", true,
         "22:901:1500:1:aberto:~"},
    };
    const std::string antes = movimentos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sql != nullptr) exec(c.sql);
        // The case that inserts invoice 902 has to work on it; the UPDATE case and those without
        // SQL stay on 901.
        invoice = c.sql != nullptr && std::string(c.sql).starts_with("INSERT") ? 902 : 901;
        errors.clear();
        usaInvoice(Modo::Novo, 0, [&](TCustomForm& f) {
            // Typed with the focus on the amount: the contract field's own check stays out of the way.
            janela().DBEdit3->setFocus();
            c.preenche(*this);
            // Key and nota are read before the click, because a successful save closes the window.
            const std::string chave = campo("ID_MOVIMENTO_CONTRATO_CAMBIO").AsString();
            const std::string nota = campo("NOTA_SAIDA").AsString();
            if (c.tipo) script.box(*c.tipo, c.mensagem);
            f.clickControl(*janela().B_Grava);
            EXPECT_EQ(f.modalResult() != ui::mrNone, c.grava) << script.log().back();
            if (c.grava) {
                // The new key is higher than those of the demo rows, so its entry stands last: the
                // old text, a blank, the key, then for instance ":22:901:20000:1:aberto:~".
                EXPECT_EQ(movimentos(), antes + " " + chave + ":" + c.gravado);
                // Deleted inside the window's step, so the next case finds the full 20000 on
                // contract 22.
                exec("DELETE FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                     chave);
                // The window is already closing after the save; `sai` is for the refused ones.
                return;
            }
            EXPECT_EQ(movimentos(), antes);
            // A refusal leaves the new record in edit with the values typed, so it can be
            // corrected and saved again.
            EXPECT_TRUE(forms::EmEdicao(*lista->MainTable));
            EXPECT_FALSE(abortado);
            EXPECT_EQ(campo("NOTA_SAIDA").AsString(), nota) << "the typed nota stays";
            sai(f);
        });
        EXPECT_EQ(errors, "");
        if (c.desfaz != nullptr) exec(c.desfaz);
    }
}

TEST_F(MovimentoContratoCambio, TheInsertAndDeleteRightsAndALiquidatedMovementStopTheirOperation) {
    // The order matters: the one delete that succeeds comes last, since the cases before it need
    // movement 102.
    const struct {
        const char* name;
        int semInclusao; // NO_INSERT and NO_DELETE of the user
        int semExclusao;
        Modo modo;
        double movimento;
        // Boxes in order of appearance. Without the right, the refusal comes before the question;
        // a liquidated movement is refused after the Yes.
        std::vector<std::pair<BoxKind, std::string>> caixas;
        int respostaExclusao;
        // The three refusals end in an Abort; answering No just returns.
        bool abortado;
        const char* restantes; // the contract movements left
    } cases[] = {
        {"new without the insert right",
         1,
         0,
         Modo::Novo,
         0,
         {{BoxKind::Warning, "Você não tem permissão para incluir registros."}},
         0,
         true,
         "101,102"},
        {"delete without the delete right",
         0,
         1,
         Modo::Exclui,
         102,
         {{BoxKind::Warning, "Você não tem permissão para excluir registros."}},
         0,
         true,
         "101,102"},
        {"delete of a liquidated movement",
         0,
         0,
         Modo::Exclui,
         101,
         {{BoxKind::Confirmation, "Deseja excluir registro?"},
          {BoxKind::Error, "Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."}},
         ui::mrYes,
         true,
         "101,102"},
        {"delete not confirmed",
         0,
         0,
         Modo::Exclui,
         102,
         {{BoxKind::Confirmation, "Deseja excluir registro?"}},
         ui::mrNo,
         false,
         "101,102"},
        {"delete of an open movement",
         0,
         0,
         Modo::Exclui,
         102,
         {{BoxKind::Confirmation, "Deseja excluir registro?"}},
         ui::mrYes,
         false,
         "101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rights are written in every case, so one case's denial does not carry over to the
        // next.
        exec("UPDATE NOVRA.DIREITO_USUARIO SET NO_INSERT = " + std::to_string(c.semInclusao) +
             ", NO_DELETE = " + std::to_string(c.semExclusao) + " WHERE USUARIO = 'NOVRA'");
        for (const auto& [tipo, texto] : c.caixas) {
            if (tipo == BoxKind::Confirmation)
                script.box(tipo, texto, c.respostaExclusao);
            else
                script.box(tipo, texto);
        }
        errors.clear();
        // No step is passed, so a record window opening after a denied insert would be unexpected.
        usaInvoice(c.modo, c.movimento);
        EXPECT_EQ(abortado, c.abortado);
        std::string restantes;
        for (const auto& linha : connection
                                     ->execute("SELECT ID_MOVIMENTO_CONTRATO_CAMBIO FROM "
                                               "NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE "
                                               "ID_CONTRATO_CAMBIO IS NOT NULL ORDER BY 1")
                                     .rows)
            restantes += (restantes.empty() ? "" : ",") + linha[0].asText();
        EXPECT_EQ(restantes, c.restantes);
        EXPECT_EQ(errors, "");
    }
}

TEST_F(MovimentoContratoCambio, InInvoiceModeLiquidatingAndUndoingFollowThePermission) {
    // Both movement states meet both permissions: a date can be typed just for the open 102, the
    // undo is offered just for the liquidated 101, and both need `permitir`.
    const struct {
        const char* name;
        bool permitir;
        double movimento;
        bool dataLiquidacao; // the liquidation date can be typed
        bool desfaz;
    } cases[] = {
        {"open, liquidation allowed", true, 102, true, false},
        {"open, liquidation not allowed", false, 102, false, false},
        {"liquidated, undo allowed", true, 101, false, true},
        {"liquidated, undo not allowed", false, 101, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        permitirLiquidar = c.permitir;
        usaInvoice(Modo::Altera, c.movimento, [&](TCustomForm& f) {
            auto& d = janela();
            EXPECT_EQ(d.cxDBDateEdit2->enabled() && !d.cxDBDateEdit2->readOnly(), c.dataLiquidacao);
            EXPECT_EQ(d.B_DesfazLiquidacao->enabled(), c.desfaz);
            EXPECT_TRUE(d.DBEdit1->readOnly());
            EXPECT_TRUE(d.B_Grava->enabled());
            // The question is queued just where the button is enabled. Elsewhere the click below
            // lands on a disabled button and must bring up nothing.
            if (c.desfaz)
                script.box(BoxKind::Confirmation,
                           "Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?", ui::mrNo);
            f.clickControl(*d.B_DesfazLiquidacao);
            sai(f);
        });
        EXPECT_EQ(errors, "");
        EXPECT_EQ(movimentos(), "101:21:901:8000:0:liquidado:7040 102:21:901:5000:0:aberto:~");
    }
}

TEST_F(MovimentoContratoCambio, UndoingALiquidationStoresItAtOnceAndTheNextSaveChecksTheBalances) {
    permitirLiquidar = true;
    usaInvoice(Modo::Altera, 101, [&](TCustomForm& f) {
        auto& d = janela();
        EXPECT_EQ(d.oldDataLiquidacao, 45402); // 20/04/2024
        script.box(BoxKind::Confirmation, "Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?",
                   ui::mrNo);
        f.clickControl(*d.B_DesfazLiquidacao);
        EXPECT_EQ(valor("SELECT DATA_LIQUIDACAO FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE "
                        "ID_MOVIMENTO_CONTRATO_CAMBIO = 101") == "~",
                  false);

        // Second try: the UPDATE fails after the Yes. The window shows the database's message in a
        // box of its own, the stored row stays liquidated and the undo stays available.
        conexao().failStatementContaining("UPDATE");
        script.box(BoxKind::Confirmation, "Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?",
                   ui::mrYes);
        script.box(BoxKind::Error, std::string("Falha ao Desfazer a Liquidação! \r\nErro: ") +
                                       db::Connection::kInjectedFailure);
        f.clickControl(*d.B_DesfazLiquidacao);
        conexao().clearStatementFailure();
        EXPECT_EQ(movimentos(), "101:21:901:8000:0:liquidado:7040 102:21:901:5000:0:aberto:~");
        EXPECT_TRUE(d.B_DesfazLiquidacao->enabled());
        // The failed change is thrown away and the record put back in edit, so the third try
        // starts like the first.
        lista->MainTable->CancelUpdates();
        lista->MainTable->Edit();

        script.box(BoxKind::Confirmation, "Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?",
                   ui::mrYes);
        f.clickControl(*d.B_DesfazLiquidacao);
        // Stored without pressing B_Grava: the date is gone while the link to nota 7040 stays.
        EXPECT_EQ(movimentos(), "101:21:901:8000:0:aberto:7040 102:21:901:5000:0:aberto:~");
        // The rate belongs to the liquidation and goes with it; NVL turns the null into a word to
        // compare.
        EXPECT_EQ(
            valor(
                "SELECT NVL(TO_CHAR(TAXA_CONVERSAO), 'nula') FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE "
                "ID_MOVIMENTO_CONTRATO_CAMBIO = 101"),
            "nula");
        EXPECT_EQ(d.oldDataLiquidacao, 0);
        EXPECT_FALSE(d.B_DesfazLiquidacao->enabled());
        EXPECT_TRUE(d.cxDBDateEdit2->enabled() && !d.cxDBDateEdit2->readOnly());

        // Now open again, the change checks the balances: the contract has 45000 free for it.
        campo("VALOR").setAsFloat(45000.01);
        // 45000 is the 37000 free on contract 21 plus this movement's own 8000, which the check
        // leaves out; one cent more is refused.
        script.box(BoxKind::Error,
                   "O  valor vinculado (45000,01)ultrapassa o Saldo disponível do Contrato (45000).");
        f.clickControl(*d.B_Grava);
        EXPECT_TRUE(f.visible());
        sai(f);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(MovimentoContratoCambio, LeavingTheLiquidationDateFetchesTheRateOfThatDay) {
    // For the same day, 21/04, the index gives 0 because it has no value, whereas the contract's
    // rate of 5.1 needs none. The date 31/12/2000 counts as empty, and the rate stays null rather
    // than 0.
    const struct {
        const char* name;
        int contratoComoTaxa; // UTILIZA_LIQ_INVOICE_CONTRATO
        const char* dia;
        const char* taxa;
    } cases[] = {
        {"index value of the day", 0, "20/04/2024", "5,05"},
        {"no index value that day", 0, "21/04/2024", "0"},
        {"the contract's rate", 1, "21/04/2024", "5,1"},
        {"the placeholder date looks nothing up", 0, "31/12/2000", "~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_LIQ_INVOICE_CONTRATO = " +
             std::to_string(c.contratoComoTaxa) + " WHERE CODIGO_EMPRESA = 1");
        usaInvoice(Modo::Altera, 102, [&](TCustomForm& f) {
            auto& d = janela();
            d.DBEdit1->setFocus(); // the contract check learns the contract's currency
            // The rate is fetched when the focus leaves the date, so the day is typed and the
            // focus then moved on to the amount.
            d.cxDBDateEdit2->setFocus();
            f.typeText(c.dia);
            d.DBEdit3->setFocus();
            EXPECT_EQ(campo("TAXA_CONVERSAO").IsNull() ? "~" : campo("TAXA_CONVERSAO").AsString(), c.taxa);
            // Learned from the contract when DBEdit1 was visited: index 2, the one VALOR_INDICE is
            // asked for in the first test.
            EXPECT_EQ(d.codigo_indice, 2);
            sai(f);
        });
        EXPECT_EQ(errors, "");
    }
}

TEST_F(MovimentoContratoCambio, TheIntegrationLockDisablesEditingButNotTheUndo) {
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_OSGT = 1, "
         "OSGT_PERMITE_EDITAR_CONTRATO = 0"
         " WHERE CODIGO_EMPRESA = 1");
    usaInvoice(Modo::Altera, 101, [&](TCustomForm& f) {
        auto& d = janela();
        // Names are collected instead of checked one by one, so a failure lists the controls left
        // enabled.
        std::string habilitados;
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{
                 d.DBEdit1, d.DBEdit2, d.DBEdit3, d.cxDBDateEdit1, d.cxDBDateEdit2, d.SpeedButton1,
                 d.SpeedButton2, d.DBCheckBox1, d.B_Novo, d.B_Grava, d.edtCotacao})
            if (c->enabled()) habilitados += c->name() + " ";
        EXPECT_EQ(habilitados, "");
        EXPECT_FALSE(d.Novo1->enabled());
        EXPECT_FALSE(d.Grava1->enabled());
        // The undo follows the permission given by the caller, which is true here, and not the
        // lock.
        EXPECT_TRUE(d.B_DesfazLiquidacao->enabled());
        sai(f);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(MovimentoContratoCambio, EachStatementOfTheSaveAndTheDeleteFailsInTurnAndTheRetryStores) {
    std::vector<std::string> recebidos;
    conexao().setStatementObserver(
        [&](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
    int falhas = 0;
    // The loop runs inside one window: after a failure the same record is saved again, as a user
    // would do.
    usaInvoice(Modo::Novo, 0, [&](TCustomForm& f) {
        // There is no upper bound, as the number of statements is not known beforehand. Round 1
        // fails the first, round 2 the second, and the first round in which the save gets through
        // ends the loop.
        for (int passo = 1;; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            preencheValido();
            recebidos.clear();
            // Armed after the fields are filled, so statements run by filling them are not
            // counted.
            conexao().failStatement(passo);
            f.clickControl(*janela().B_Grava);
            conexao().clearStatementFailure();
            if (f.modalResult() != ui::mrNone) break; // fewer statements than `passo`: the retry stored it
            ++falhas;
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(movimentos(), "101:21:901:8000:0:liquidado:7040 102:21:901:5000:0:aberto:~");
            // No transaction is left open, so the failed round has been rolled back and the next
            // starts a new one.
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_TRUE(forms::EmEdicao(*lista->MainTable));
            EXPECT_EQ(campo("VALOR").AsString(), "1500");
            EXPECT_EQ(campo("ID_CONTRATO_CAMBIO").AsString(), "22");
        }
    });
    // A floor for the count: without it the loop would also pass if no failure had reached the
    // save.
    EXPECT_GE(falhas, 4) << "the checks' lookups, the insert and the commit";
    EXPECT_EQ(movimentos(),
              "101:21:901:8000:0:liquidado:7040 102:21:901:5000:0:aberto:~ 1001:22:901:1500:1:aberto:~");

    falhas = 0;
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE("failing delete statement " + std::to_string(passo));
        errors.clear();
        // The rights are read first; the question follows.
        if (passo > 1) script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        // Armed once the list is open: only the delete's own statements count.
        usaInvoice(Modo::Exclui, 1001, {}, [&] { conexao().failStatement(passo); });
        // Once `passo` exceeds the delete's statements nothing fails and the row is gone. As long
        // as it is there, the round counts as a failure.
        if (valor("SELECT COUNT(*) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE "
                  "ID_MOVIMENTO_CONTRATO_CAMBIO = 1001") == "0")
            break;
        ++falhas;
        EXPECT_EQ(errors, db::Connection::kInjectedFailure);
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
    }
    EXPECT_GE(falhas, 3) << "the rights, the delete and the commit";
    EXPECT_EQ(movimentos(), "101:21:901:8000:0:liquidado:7040 102:21:901:5000:0:aberto:~");
}

} // namespace
