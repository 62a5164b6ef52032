// The supplier's payment preference and bank data window on the demo database: what each form of
// payment stores or refuses, the enabling rules, the PIX key typing, the rights, and a failure of the
// update leaving the supplier untouched and the typed values in the window.
#include "export/purchases/U_OrdemCompraDiretaDetalhePagamentoDadosBancarios.h"
#include "tests/export_purchases/JanelaCompraTeste.h"

#include "platform/rtl/Error.h"
#include "platform/ui/ModalResult.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportsettings::TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios;
using TJanela = TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios;

// The order of these columns is the order of each expected text. Values are joined by '|' and a
// NULL is written "~", so "B|237|~|~|~|~|~|~" is a boleto at bank 237 with the other six columns
// empty.
constexpr const char* kColunas = "SELECT FORMA_LANCAMENTO, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
                                 "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX "
                                 "FROM NOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 8002";

class DadosBancarios : public compratest::JanelaCompra {
protected:
    // Reads the table and not the window, so it tells what was really stored.
    std::string fornecedor() { return rows(kColunas); }
    // Opens the window on supplier 8002 as the order's closing check does and runs `acao` in it.
    void abre(const std::function<void(TJanela&)>& acao) {
        script.window("TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios",
                      [&acao](ui::TCustomForm& f) { acao(dynamic_cast<TJanela&>(f)); });
        // Returns only after the window has closed, so the handler has to be registered before
        // this call.
        exportsettings::EditaDadosBancariosFornecedor(app, 8002);
        script.verifyDone();
    }
    // What the user fills in: empty texts are left as they are; -1 leaves a radio group alone.
    struct Preenche {
        // The defaults let a case stop at the last value it needs: {1, "237"} is a boleto with its
        // bank, and {} touches nothing. The values go by position: form, bank, branch, branch
        // digit, account, account digit, key type, key.
        Preenche(int f = -1, std::string b = {}, std::string a = {}, std::string da = {}, std::string c = {},
                 std::string dc = {}, int t = -1, std::string k = {})
            : forma(f), banco(std::move(b)), agencia(std::move(a)), digitoAgencia(std::move(da)),
              conta(std::move(c)), digitoConta(std::move(dc)), tipoChave(t), chave(std::move(k)) {}
        // The index clicked in the radio group; the column stores it as D, B or P.
        int forma; // 0 deposit, 1 boleto, 2 PIX
        std::string banco, agencia, digitoAgencia, conta, digitoConta;
        // The column stores a two-digit code one above the index: phone 0 becomes 01, CPF/CNPJ 2
        // becomes 03 and the random key 3 becomes 04.
        int tipoChave; // 0 phone, 1 e-mail, 2 CPF/CNPJ, 3 random
        std::string chave;
    };
    void preenche(TJanela& j, const Preenche& p) {
        // The form of payment comes first because choosing it enables or locks the other fields
        // and can clear the key type.
        if (p.forma >= 0) j.DBRG_FormaLancamento->clickItem(p.forma);
        const std::pair<ui::TCustomEdit*, const std::string*> textos[] = {
            {j.DBE_Banco, &p.banco},
            {j.DBE_Agencia, &p.agencia},
            {j.DBE_DigitoAgencia, &p.digitoAgencia},
            {j.DBE_ContaCorrente, &p.conta},
            {j.DBE_DigitoConta, &p.digitoConta}};
        // A skipped text keeps what the window loaded. This is how the PIX case started from the
        // old deposit still ends with bank 341.
        for (const auto& [edit, texto] : textos)
            if (!texto->empty()) digita(j, *edit, *texto);
        // The type goes before the key, since it decides which pattern the key is checked against.
        if (p.tipoChave >= 0) j.DBRG_TipoChavePix->clickItem(p.tipoChave);
        if (!p.chave.empty()) digita(j, *j.DBM_ChavePix, p.chave);
    }
};

// The saving rows also show how values are tidied: branch "0012" is stored as 12, digit "x" as X,
// a CPF loses its dots and dash, and the phone 65999887766 gets +55 in front. The refusals sit at
// the limits: an account of 16 digits against the 15 allowed, a CPF of ten digits, a phone of
// nine.
TEST_F(DadosBancarios, EachFormOfPaymentStoresWhatItNeedsOrRefusesWithItsMessage) {
    struct Case {
        const char* name;
        const char* antes; // the supplier's columns set before opening
        Preenche preenche;
        // Also the switch of the loop: null means that the window must store and close, a text
        // means that it must refuse and stay open.
        const char* recusa;   // the box of a refused save; null when it saves
        // Compared only after a save; a refused row is compared with the columns read before the
        // window opened.
        const char* guardado; // the supplier's columns afterwards
    };
    // A complete deposit account, so the rows that use it can show that boleto and PIX empty the
    // branch, the account and their digits instead of leaving them behind.
    const char* const velhoDeposito =
        "FORMA_LANCAMENTO = 'D', CODIGO_BANCO = 341, CODIGO_AGENCIA = 1234, DIGITO_AGENCIA = '5', "
        "CONTA_CORRENTE_FORNECEDOR = 98765, DIGITO_CONTA_CORRENTE = 'X'";
    const char* const nada = "~|~|~|~|~|~|~|~";
    const Case cases[] = {
        {"boleto drops the old deposit account", velhoDeposito, {1, "237"}, nullptr, "B|237|~|~|~|~|~|~"},
        {"deposit",
         "FORMA_LANCAMENTO = NULL",
         {0, "341", "0012", "3", "123456", "x"},
         nullptr,
         "D|341|12|3|123456|X|~|~"},
        {"deposit without the branch digit",
         "FORMA_LANCAMENTO = NULL",
         {0, "341", "12", "", "9", "1"},
         "Atenção! É obrigatório informar o Digito da Agência! Por favor, verifique!!",
         nada},
        {"deposit with an account too long for its column",
         "FORMA_LANCAMENTO = NULL",
         {0, "341", "12", "3", "1234567890123456", "1"},
         "Atenção! A Conta deve ser um número de até 15 dígitos! Por favor, verifique!!",
         nada},
        {"deposit with a zero branch",
         "FORMA_LANCAMENTO = NULL",
         {0, "341", "000", "3", "77", "1"},
         "Atenção! A Agência deve ser um número de até 10 dígitos! Por favor, verifique!!",
         nada},
        {"boleto without a bank",
         "FORMA_LANCAMENTO = NULL",
         {1},
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!",
         nada},
        {"PIX by CPF typed with its dots",
         velhoDeposito,
         {2, "", "", "", "", "", 2, "123.456.789-01"},
         nullptr,
         "P|341|~|~|~|~|03|12345678901"},
        {"PIX by CPF of ten digits",
         "FORMA_LANCAMENTO = NULL",
         {2, "", "", "", "", "", 2, "1234567890"},
         "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!",
         nada},
        {"PIX by phone of eleven digits",
         "FORMA_LANCAMENTO = NULL",
         {2, "", "", "", "", "", 0, "65999887766"},
         nullptr,
         "P|~|~|~|~|~|01|+5565999887766"},
        {"PIX by phone of nine digits",
         "FORMA_LANCAMENTO = NULL",
         {2, "", "", "", "", "", 0, "999887766"},
         "Padrão tipo chave Telefone está incorreto! Por favor, verifique!",
         nada},
        {"PIX by e-mail without @",
         "FORMA_LANCAMENTO = NULL",
         {2, "", "", "", "", "", 1, "compras.forn"},
         "Padrão tipo chave E-mail está incorreto! Por favor, verifique!",
         nada},
        {"PIX by random key",
         "FORMA_LANCAMENTO = NULL",
         {2, "", "", "", "", "", 3, "AB12-CD34-EF56-GH78-IJ90-KL12-MN34-OP56"},
         nullptr,
         "P|~|~|~|~|~|04|AB12-CD34-EF56-GH78-IJ90-KL12-MN34-OP56"},
        {"PIX without a key type",
         "FORMA_LANCAMENTO = NULL",
         {2},
         "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!",
         nada},
        {"no form of payment",
         "FORMA_LANCAMENTO = NULL",
         {},
         "Atenção! É obrigatório informar a Forma de Pagamento! Por favor, verifique!!",
         nada},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All eight columns are emptied first, because a row that saved would otherwise leave its
        // values to the next one.
        connection->execute("UPDATE NOVRA_MAT.FORNECEDOR SET FORMA_LANCAMENTO = NULL, CODIGO_BANCO = NULL, "
                            "CODIGO_AGENCIA = NULL, DIGITO_AGENCIA = NULL, CONTA_CORRENTE_FORNECEDOR = NULL, "
                            "DIGITO_CONTA_CORRENTE = NULL, TIPO_CHAVE = NULL, CHAVE_PIX = NULL WHERE "
                            "CODIGO_FORNECEDOR = 8002");
        // `antes` is pasted in as the SET list, so it must be one or more valid assignments and
        // cannot be empty.
        connection->execute(std::string("UPDATE NOVRA_MAT.FORNECEDOR SET ") + c.antes +
                            " WHERE CODIGO_FORNECEDOR = 8002");
        const std::string antes = fornecedor();
        abre([&](TJanela& j) {
            preenche(j, c.preenche);
            // Scripted after the filling, so a box that came up while typing would not be taken
            // for the refusal of the save.
            if (c.recusa != nullptr) script.box(ui::BoxKind::Error, c.recusa);
            j.clickControl(*j.B_Grava);
            // Both sides are truth values: the window has no modal result exactly when a refusal
            // was expected.
            EXPECT_EQ(j.modalResult() == ui::mrNone, c.recusa != nullptr);
            if (c.recusa == nullptr) return;
            // Read while the window is still open, which shows that the refused save stored
            // nothing before Sair is pressed.
            EXPECT_EQ(fornecedor(), antes) << "nothing stored";
            j.clickControl(*j.B_Sair);
        });
        EXPECT_EQ(fornecedor(), c.recusa == nullptr ? c.guardado : antes);
    }
    EXPECT_EQ(errors, "");
}

TEST_F(DadosBancarios, SwitchingFromPixToDepositClearsTheKeyTypeAndLocksTheKey) {
    abre([&](TJanela& j) {
        // PIX with an e-mail key opens the key field and locks the branch; the click on deposit
        // below has to turn both round.
        preenche(j, {2, "", "", "", "", "", 1, "A@B.C"});
        EXPECT_TRUE(j.DBM_ChavePix->enabled());
        EXPECT_FALSE(j.DBE_Agencia->enabled());
        j.DBRG_FormaLancamento->clickItem(0);
        // Index -1 means that no type is chosen. A type left behind would belong to a form of
        // payment that no longer uses it.
        EXPECT_EQ(j.DBRG_TipoChavePix->itemIndex(), -1);
        EXPECT_FALSE(j.DBRG_TipoChavePix->enabled());
        EXPECT_FALSE(j.DBM_ChavePix->enabled());
        for (ui::TDBEdit* edit : {j.DBE_Agencia, j.DBE_DigitoAgencia, j.DBE_ContaCorrente, j.DBE_DigitoConta})
            EXPECT_TRUE(edit->enabled());
        j.clickControl(*j.B_Sair);
    });
    // The form and key were changed in the window only, so closing with Sair must leave the
    // columns empty.
    EXPECT_EQ(fornecedor(), "~|~|~|~|~|~|~|~") << "leaving stores nothing";
}

TEST_F(DadosBancarios, AnUnknownBankIsRefusedOnLeavingTheField) {
    abre([&](TJanela& j) {
        j.DBRG_FormaLancamento->clickItem(0);
        // Setting the text does not look the bank up yet; the check waits until the focus leaves
        // the field.
        digita(j, *j.DBE_Banco, "999");
        script.box(ui::BoxKind::Error, "Banco não encontrado! Por favor, verifique!");
        // The exit handler shows its box and raises Abort, which stops the change of focus. The
        // test moves the focus itself, so the exception arrives here.
        EXPECT_THROW(j.focusControl(j.DBE_Agencia), rtl::Abort);
        EXPECT_EQ(j.focusedControl(), j.DBE_Banco);
        EXPECT_EQ(j.DBText2->caption(), "");
        // After a refusal the user can correct the code in place: the same move of the focus now
        // passes and fills in the bank's name.
        digita(j, *j.DBE_Banco, "237");
        j.focusControl(j.DBE_Agencia);
        EXPECT_EQ(j.DBText2->caption(), "BANCO BRADESCO S.A.");
        j.clickControl(*j.B_Sair);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(DadosBancarios, WithoutTheUpdateRightTheSaveIsRefused) {
    // Together the two statements work whether or not the user has a rights row: the insert adds
    // one only if none exists, and the update then sets NO_UPDATE on a row that was already there.
    connection->execute(
        "INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
        "SELECT USER, 0, 1, 0 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM NOVRA.DIREITO_USUARIO "
        "WHERE USUARIO = USER)");
    connection->execute("UPDATE NOVRA.DIREITO_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = USER");
    abre([&](TJanela& j) {
        // A complete boleto, so only the missing right can be the cause of the refusal.
        preenche(j, {1, "237"});
        script.box(ui::BoxKind::Warning, "Você não tem permissão para alterar registros.");
        j.clickControl(*j.B_Grava);
        EXPECT_EQ(j.modalResult(), ui::mrNone);
        j.clickControl(*j.B_Sair);
    });
    EXPECT_EQ(fornecedor(), "~|~|~|~|~|~|~|~");
}

TEST_F(DadosBancarios, AFailureOfEachStatementOfTheSaveStoresNothingAndKeepsTheTypedValues) {
    abre([&](TJanela& j) {
        preenche(j, {0, "341", "12", "3", "456", "7"});
        // A dry run counts the save's statements: the rights, then the update block.
        std::vector<int> passos;
        {
            const int inicio = connection->statementsReceived();
            // Calling the steps directly leaves the button's rights query out of the count, and
            // the dataset has to be put into edit state by hand.
            j.Qr_FornecedorDadosBancario->Edit();
            j.ValidaDadosBancarios();
            j.GravaDadosBancarios();
            for (int n = 1; n <= connection->statementsReceived() - inicio; ++n)
                passos.push_back(n);
            // Undoes what the dry run stored, so the checks for an untouched supplier can hold.
            // The two PIX columns are left out because a deposit keeps them empty.
            connection->execute(
                "UPDATE NOVRA_MAT.FORNECEDOR SET FORMA_LANCAMENTO = NULL, CODIGO_BANCO = NULL, "
                "CODIGO_AGENCIA = NULL, DIGITO_AGENCIA = NULL, CONTA_CORRENTE_FORNECEDOR = NULL, "
                "DIGITO_CONTA_CORRENTE = NULL WHERE CODIGO_FORNECEDOR = 8002");
        }
        // With no statement counted, the loop would test the rights query alone and still pass.
        ASSERT_FALSE(passos.empty());
        const int rights = 1; // the rights query runs before the save's own statements
        // The bound adds the rights query to the counted ones: if the dry run sent 2 statements,
        // the button is pressed 3 times, failing at 1, 2 and 3.
        for (int passo = 1; passo <= static_cast<int>(passos.size()) + rights; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            // Counted from this call on, so step 1 is the rights query sent by the next click.
            connection->failStatement(passo);
            j.clickControl(*j.B_Grava);
            EXPECT_NE(errors.find(db::Connection::kInjectedFailure), std::string::npos) << errors;
            EXPECT_EQ(j.modalResult(), ui::mrNone);
            EXPECT_EQ(fornecedor(), "~|~|~|~|~|~|~|~");
            // A transaction left open after the failure would carry over into the next press.
            EXPECT_FALSE(frame::DBXConnection().InTransaction());
            EXPECT_EQ(j.DBE_ContaCorrente->text(), "456");
            EXPECT_EQ(j.DBE_DigitoConta->text(), "7");
        }
        // Removes a failure that may still be pending, so the last press runs undisturbed. It
        // saves the values typed at the start, which no failed attempt may have lost.
        connection->clearStatementFailure();
        errors.clear();
        j.clickControl(*j.B_Grava);
        EXPECT_NE(j.modalResult(), ui::mrNone);
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(fornecedor(), "D|341|12|3|456|7|~|~");
}

// Tab goes through the fields in the order a clerk fills them; the radio groups are left to the mouse.
TEST_F(DadosBancarios, TabGoesBankBranchAccountThenThePixKey) {
    auto* j = ui::createForm<TJanela>(app);
    // No form of payment is chosen here, so the key field is enabled by hand; Tab passes over
    // disabled controls.
    j->DBM_ChavePix->setEnabled(true);
    EXPECT_EQ(compratest::ordemTab(*j, *j->DBE_Banco),
              "DBE_Banco DBE_Agencia DBE_DigitoAgencia DBE_ContaCorrente DBE_DigitoConta DBM_ChavePix");
    ui::freeComponent(j);
}

} // namespace
