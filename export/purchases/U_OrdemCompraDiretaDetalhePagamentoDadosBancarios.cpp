// The supplier's payment preference and bank data window.
#include "export/purchases/U_OrdemCompraDiretaDetalhePagamentoDadosBancarios.h"

#include "export/purchases/ConsultasDadosBancarios.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobalXE.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"

#include <cstdint>

namespace exportsettings {

// Opens one supplier's row in a modal window, puts it in edit state and lets the chosen payment
// form decide which controls are usable. The radio groups write their choice into the row at once,
// and the exit handlers check the Pix key and look up the bank name. Saving validates the control
// texts, clears the fields that the chosen form does not use, and then sends those texts through a
// separate update statement. Validation must therefore come before the write, which relies on both
// its checks and its clearing. Refusals abort, so the window stays open for correction.
TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios* F_OrdemCompraDiretaDetalhePagamentoDadosBancarios =
    nullptr;

namespace {

// These are the values stored in TIPO_CHAVE, compared as text with their leading zero. The fourth
// choice, the random key, appears directly as "04".
constexpr const char* kTelefone = "01";
constexpr const char* kEmail = "02";
constexpr const char* kCpfCnpj = "03";

// Signs, inner spaces and letters fail, and so does an empty text, so callers trim first and deal
// with emptiness themselves where it is allowed.
bool dadosBancariosSoDigitos(const std::string& texto) {
    if (texto.empty()) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

// The edit's trimmed text as a number for the update; 0 (stored as null) when empty.
std::int64_t dadosBancariosNumero(const std::string& texto) {
    // The conversion throws on text that does not start with a number or exceeds 64 bits, so
    // digits and length are checked beforehand; the longest accepted number, 15 digits, fits.
    // Leading zeros disappear: "012" gives 12.
    return texto.empty() ? 0 : std::stoll(texto);
}

} // namespace

TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios() {
    setName("F_OrdemCompraDiretaDetalhePagamentoDadosBancarios");
    setCaption("Preferência de Pagamento e Dados Bancários");
    F_OrdemCompraDiretaDetalhePagamentoDadosBancarios = this;
    B_Novo->setVisible(false);
    Qr_FornecedorDadosBancario->setConnection(&frame::DBXConnection());
    Qr_FornecedorDadosBancario->SQL().setText(SelectFornecedorDadosBancario());

    // Generic in the control type because edits, radio groups, the key's memo and plain texts are
    // all bound to the same row.
    auto liga = [this](auto* controle, const char* campo) {
        controle->setDataSource(DS_FornecedorDadosBancario.get());
        controle->setDataField(campo);
    };
    liga(DBRG_FormaLancamento, "FORMA_LANCAMENTO");
    liga(DBE_Banco, "CODIGO_BANCO");
    liga(DBE_Agencia, "CODIGO_AGENCIA");
    liga(DBE_DigitoAgencia, "DIGITO_AGENCIA");
    liga(DBE_ContaCorrente, "CONTA_CORRENTE_FORNECEDOR");
    liga(DBE_DigitoConta, "DIGITO_CONTA_CORRENTE");
    liga(DBRG_TipoChavePix, "TIPO_CHAVE");
    liga(DBM_ChavePix, "CHAVE_PIX");
    liga(DBT_NomeFornecedor, "NOME_FORNECEDOR");
    liga(DBText2, "DESCRICAO_BANCO");
    for (ui::TCustomEdit* edit : std::initializer_list<ui::TCustomEdit*>{
             DBE_Banco, DBE_Agencia, DBE_DigitoAgencia, DBE_ContaCorrente, DBE_DigitoConta, DBM_ChavePix})
        edit->setCharCase(ui::TEditCharCase::ecUpperCase);
    // Matches the three digits that the save accepts for the bank, and keeps the number converted
    // on leaving the field short.
    DBE_Banco->setMaxLength(3);
    DBE_DigitoAgencia->setMaxLength(10);
    DBE_DigitoConta->setMaxLength(10);

    DBRG_FormaLancamento->setCaption("Forma de Pagamento");
    DBRG_FormaLancamento->setColumns(3);
    DBRG_FormaLancamento->setTabStop(false);
    // The second text of each pair is the value stored and the one that the enabling rules, the
    // validation and the update compare against.
    DBRG_FormaLancamento->setPropertiesItems({{"Depósito", "D"}, {"Boleto Bancário", "B"}, {"PIX", "P"}});
    DBRG_TipoChavePix->setCaption("Tipo Chave Pix");
    DBRG_TipoChavePix->setColumns(4);
    DBRG_TipoChavePix->setTabStop(false);
    DBRG_TipoChavePix->setPropertiesItems(
        {{"Telefone", kTelefone}, {"E-mail", kEmail}, {"CPF/CNPJ", kCpfCnpj}, {"Chave Aleatória", "04"}});
    // The Pix controls start disabled; the rules run when the query opens and enable them if the
    // row calls for it.
    DBRG_TipoChavePix->setEnabled(false);
    DBM_ChavePix->setEnabled(false);

    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    Qr_FornecedorDadosBancario->AfterScroll = [this](data::TDataSet& d) {
        Qr_FornecedorDadosBancarioAfterScroll(d);
    };
    // Opening runs the same rules as scrolling, so the controls match the supplier's row before
    // the window is shown.
    Qr_FornecedorDadosBancario->AfterOpen = [this](data::TDataSet& d) {
        Qr_FornecedorDadosBancarioAfterScroll(d);
    };
    DBRG_FormaLancamento->OnClick = [this](ui::TComponent* s) { DBRG_FormaLancamentoClick(s); };
    DBRG_TipoChavePix->OnClick = [this](ui::TComponent* s) { DBRG_TipoChavePixClick(s); };
    DBRG_TipoChavePix->OnChange = [this](ui::TComponent* s) { DBRG_TipoChavePixPropertiesChange(s); };
    DBM_ChavePix->OnKeyPress = [this](ui::TComponent* s, char32_t& k) { DBM_ChavePixKeyPress(s, k); };
    DBM_ChavePix->OnExit = [this](ui::TComponent* s) { DBM_ChavePixExit(s); };
    DBE_Banco->OnExit = [this](ui::TComponent* s) { DBE_BancoExit(s); };
    DBE_Banco->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        DBE_BancoKeyDown(s, k, sh);
    };
    SB_Banco->OnClick = [this](ui::TComponent* s) { SB_BancoClick(s); };
    B_Grava->OnClick = [this](ui::TComponent* s) { B_GravaClick(s); };
    FirstTabField = DBE_Banco;
    desenha();
}

TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::~TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios() {
    // Cleared only when it still points to this window, so that destroying an older window does
    // not drop the pointer to a newer one.
    if (F_OrdemCompraDiretaDetalhePagamentoDadosBancarios == this)
        F_OrdemCompraDiretaDetalhePagamentoDadosBancarios = nullptr;
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::FormShow(ui::TComponent* sender) {
    TCF_DetailGridXE::FormShow(sender);
    // The radio handlers write only to a row in edit state; without this call the choices made in
    // the window would not reach their fields.
    Qr_FornecedorDadosBancario->Edit();
}

// Each form enables its own controls: "P" the Pix type, "D" the agency and account fields, and
// anything else neither group. The bank stays out of this because all three forms can carry one.
void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::regrasHabilitacao(const std::string& forma) {
    DBRG_TipoChavePix->setEnabled(forma == "P");
    // The type is unselected before the next line tests it, so leaving Pix also disables the key.
    // Going from "P" to "D", the index becomes -1 and the key goes off with it.
    if (forma != "P" && DBRG_TipoChavePix->itemIndex() >= 0) DBRG_TipoChavePix->setItemIndex(-1);
    DBM_ChavePix->setEnabled(DBRG_TipoChavePix->itemIndex() >= 0);
    const bool deposito = forma == "D";
    for (ui::TDBEdit* edit : {DBE_Agencia, DBE_DigitoAgencia, DBE_ContaCorrente, DBE_DigitoConta}) {
        edit->setEnabled(deposito);
        edit->setColor(deposito ? ui::clWindow : ui::clBtnFace);
    }
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::Qr_FornecedorDadosBancarioAfterScroll(
    data::TDataSet& DataSet) {
    regrasHabilitacao(DataSet.FieldByName("FORMA_LANCAMENTO").AsString());
}

namespace {

// A radio group's choice goes into its field at once, so that a later change of another field, which
// shows the row again, keeps it.
void dadosBancariosEscolha(ui::TcxDBRadioGroup& grupo, data::TDataSet& dados, const char* campo) {
    // While the row is merely being loaded or browsed, the group shows its value without writing
    // it back.
    if (dados.State() != data::TDataSetState::dsEdit) return;
    data::TField& field = dados.FieldByName(campo);
    const std::string valor = grupo.editValue();
    if (valor.empty()) {
        // No choice is stored as null, not as empty text. Both branches write only when the value
        // differs, so a repeated call for the same choice leaves the row alone; this happens
        // because the type's change handler also calls its click handler.
        if (!field.IsNull()) field.Clear();
    } else if (field.IsNull() || field.AsString() != valor) {
        field.setAsString(valor);
    }
}

} // namespace

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBRG_FormaLancamentoClick(ui::TComponent*) {
    dadosBancariosEscolha(*DBRG_FormaLancamento, *Qr_FornecedorDadosBancario, "FORMA_LANCAMENTO");
    // Uses the group's value just stored, so the controls follow the new form at once.
    regrasHabilitacao(DBRG_FormaLancamento->editValue());
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBRG_TipoChavePixClick(ui::TComponent*) {
    dadosBancariosEscolha(*DBRG_TipoChavePix, *Qr_FornecedorDadosBancario, "TIPO_CHAVE");
    DBM_ChavePix->setEnabled(DBRG_TipoChavePix->itemIndex() >= 0);
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBRG_TipoChavePixPropertiesChange(ui::TComponent*) {
    const std::string tipo = DBRG_TipoChavePix->editValue();
    // Fourteen characters hold a CNPJ, or a phone as "+55" plus 11 digits. With no type chosen the
    // earlier limit stays, which does no harm as the key is then disabled.
    if (tipo == kTelefone || tipo == kCpfCnpj)
        DBM_ChavePix->setMaxLength(14);
    else if (tipo == kEmail)
        DBM_ChavePix->setMaxLength(77);
    else if (tipo == "04")
        DBM_ChavePix->setMaxLength(40);
    // A change that comes without a click must also store the type and enable the key.
    DBRG_TipoChavePixClick(nullptr);
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBM_ChavePixKeyPress(ui::TComponent*,
                                                                              char32_t& Key) {
    const std::string tipo = DBRG_TipoChavePix->editValue();
    // E-mail and random keys take any character; the digit filter below is for phones and
    // CPF/CNPJ.
    if (tipo != kTelefone && tipo != kCpfCnpj) return;
    if ((Key < U'0' || Key > U'9') && Key != U'\b') {
        // A zero key drops the character before it reaches the field; backspace is let through so
        // that the text can be corrected.
        Key = 0;
        return;
    }
    const std::string texto = DBM_ChavePix->text();
    // The pressed key is not in the text yet, so the prefix is added when the second character
    // arrives. With "1" in the field, pressing 2 first makes it "+551" and then "+5512".
    if (tipo == kTelefone && texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') {
        DBM_ChavePix->setText("+55" + texto);
        // Replacing the text moves the caret, and the pending character is inserted there, so it
        // has to go back to the end.
        DBM_ChavePix->setSelStart(static_cast<int>(DBM_ChavePix->text().size()));
    }
}

// Ends in an abort, so callers need no return after it and later steps of a save do not run. With
// a null control the focus is left where it is, as the exit handlers need.
void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::recusa(const std::string& texto,
                                                                ui::TWinControl* campo) {
    requireApplication().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    if (campo != nullptr && campo->canFocus()) focusControl(campo);
    rtl::abort();
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBM_ChavePixExit(ui::TComponent*) {
    const std::string chave = rtl::Trim(DBM_ChavePix->text());
    // An empty key may be left while filling in the window; the save demands one for Pix. The
    // phone's length is also left to the save.
    if (chave.empty()) return;
    const std::string tipo = DBRG_TipoChavePix->editValue();
    if (tipo == kEmail && chave.find('@') == std::string::npos)
        recusa("Padrão tipo chave E-mail está incorreto! Por favor, verifique!", nullptr);
    // Length alone decides here: 11 for a CPF or 14 for a CNPJ, as the key filter admits digits
    // only.
    if (tipo == kCpfCnpj && chave.size() != 11 && chave.size() != 14)
        recusa("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!", nullptr);
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBE_BancoExit(ui::TComponent*) {
    data::TField& descricao = Qr_FornecedorDadosBancario->FieldByName("DESCRICAO_BANCO");
    const std::string banco = rtl::Trim(DBE_Banco->text());
    // Empty text and zeros such as "000" mean no bank: the name is cleared and no query runs.
    if (banco.empty() || (dadosBancariosSoDigitos(banco) && dadosBancariosNumero(banco) == 0)) {
        descricao.Clear();
        return;
    }
    // Text with anything but digits is never converted; it counts as a bank not found.
    const rtl::Variant nome = dadosBancariosSoDigitos(banco)
                                  ? frame::BuscaCampoXE("NOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "",
                                                        static_cast<double>(dadosBancariosNumero(banco)))
                                  : rtl::Null();
    if (nome.isNull()) {
        // The old name goes before the refusal, because the abort would otherwise leave it beside
        // a code it does not belong to.
        descricao.Clear();
        recusa("Banco não encontrado! Por favor, verifique!", nullptr);
    }
    descricao.setValue(nome);
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::DBE_BancoKeyDown(ui::TComponent*, ui::Key& Key,
                                                                          ui::ShiftState) {
    if (Key == ui::VK_F3) SB_BancoClick(SB_Banco);
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::SB_BancoClick(ui::TComponent*) {
    // F3 calls this handler directly, so the disabled state of the button has to be tested here as
    // well.
    if (!SB_Banco->enabled()) return;
    focusControl(DBE_Banco);
    const rtl::Variant codigo =
        forms::F_PesquisaGlobalXE->Open(SelectBancos(), 2, 2, 1, forms::pgWordSearch, "");
    // A search closed without a pick leaves the code and name as they were.
    if (codigo.isNull()) return;
    Qr_FornecedorDadosBancario->FieldByName("CODIGO_BANCO").setValue(codigo);
    // Fills the name through the same lookup as a typed code, so both ways end with the same
    // result.
    DBE_BancoExit(DBE_Banco);
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::exigeNumero(ui::TDBEdit& edit, const char* nome,
                                                                     int digitos) {
    const std::string texto = rtl::Trim(edit.text());
    // The order matters: digits and length are tested before the conversion, which could otherwise
    // throw. With a limit of 3, "0012" fails by length and "000" by its zero value.
    if (!dadosBancariosSoDigitos(texto) || static_cast<int>(texto.size()) > digitos ||
        dadosBancariosNumero(texto) == 0)
        recusa(std::string("Atenção! ") + nome + " deve ser um número de até " + std::to_string(digitos) +
                   " dígitos! Por favor, verifique!!",
               &edit);
}

// Checks what the controls show, by payment form, and stops at the first problem with the focus on
// its control. In each form the clearing comes after the checks, so a refusal does not empty any
// field. Clearing the fields also empties their bound edits, whose texts the update reads next;
// skipping it would store data left over from another form.
void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::ValidaDadosBancarios() {
    auto vazio = [](const ui::TCustomEdit& edit) { return rtl::Trim(edit.text()).empty(); };
    auto limpa = [this](std::initializer_list<const char*> campos) {
        for (const char* campo : campos)
            Qr_FornecedorDadosBancario->FieldByName(campo).Clear();
    };
    const std::string forma = DBRG_FormaLancamento->editValue();
    const char* semBanco = "Atenção! É obrigatório informar o Banco! Por favor, verifique!!";
    // A bank slip needs just the bank; account and Pix data are dropped.
    if (forma == "B") {
        if (vazio(*DBE_Banco)) recusa(semBanco, DBE_Banco);
        exigeNumero(*DBE_Banco, "O Banco", 3);
        limpa({"CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_CORRENTE",
               "TIPO_CHAVE", "CHAVE_PIX"});
    } else if (forma == "D") {
        const std::pair<ui::TDBEdit*, const char*> exigidos[] = {
            {DBE_Banco, semBanco},
            {DBE_Agencia, "Atenção! É obrigatório informar a Agência! Por favor, verifique!!"},
            {DBE_DigitoAgencia,
             "Atenção! É obrigatório informar o Digito da Agência! Por favor, verifique!!"},
            {DBE_ContaCorrente, "Atenção! É obrigatório informar a Conta! Por favor, verifique!!"},
            {DBE_DigitoConta, "Atenção! É obrigatório informar o Digito da Conta! Por favor, verifique!!"}};
        // Missing fields are reported one at a time in the order of the table, before any number
        // is checked.
        for (const auto& [edit, texto] : exigidos)
            if (vazio(*edit)) recusa(texto, edit);
        exigeNumero(*DBE_Banco, "O Banco", 3);
        // Bank, agency and account must be numbers, while the two check digits only have to be
        // present and may hold letters.
        exigeNumero(*DBE_Agencia, "A Agência", 10);
        exigeNumero(*DBE_ContaCorrente, "A Conta", 15);
        limpa({"TIPO_CHAVE", "CHAVE_PIX"});
    } else if (forma == "P") {
        const std::string tipo = DBRG_TipoChavePix->editValue();
        const std::string chave = rtl::Trim(DBM_ChavePix->text());
        if (tipo.empty())
            recusa("Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!",
                   DBRG_TipoChavePix);
        if (chave.empty())
            recusa("Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!", DBM_ChavePix);
        if (tipo == kEmail && chave.find('@') == std::string::npos)
            recusa("Padrão tipo chave E-mail está incorreto! Por favor, verifique!", DBM_ChavePix);
        if (tipo == kCpfCnpj && chave.size() != 11 && chave.size() != 14)
            recusa("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!", DBM_ChavePix);
        // The shortest phone accepted is "+55" plus 11 digits, 14 characters, which is also the
        // length limit of the field for this type.
        if (tipo == kTelefone && chave.size() < 14)
            recusa("Padrão tipo chave Telefone está incorreto! Por favor, verifique!", DBM_ChavePix);
        // Pix works without a bank, but one that is filled in must still be a valid number.
        if (!vazio(*DBE_Banco)) exigeNumero(*DBE_Banco, "O Banco", 3);
        limpa({"CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_CORRENTE"});
    } else {
        // Reached when no form is chosen, so a row without a payment form cannot be saved.
        recusa("Atenção! É obrigatório informar a Forma de Pagamento! Por favor, verifique!!",
               DBRG_FormaLancamento);
    }
}

// Writes straight from the controls through its own statement instead of posting the row, and
// expects the validation to have run just before.
void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::GravaDadosBancarios() {
    const std::string forma = DBRG_FormaLancamento->editValue();
    data::TFDQuery grava("qryGravaDadosBancarios");
    grava.setConnection(&frame::DBXConnection());
    grava.SQL().setText(UpdateDadosBancarios());
    auto numero = [&grava](const char* nome, const ui::TDBEdit& edit) {
        // The numbers travel as doubles, which hold integers of up to 15 digits exactly, so the
        // longest account number allowed keeps all its digits.
        grava.ParamByName(nome).setAsFloat(static_cast<double>(dadosBancariosNumero(rtl::Trim(edit.text()))));
    };
    grava.ParamByName("FORMA_LANCAMENTO").setAsString(forma);
    numero("CODIGO_BANCO", *DBE_Banco);
    numero("CODIGO_AGENCIA", *DBE_Agencia);
    grava.ParamByName("DIGITO_AGENCIA").setAsString(rtl::Trim(DBE_DigitoAgencia->text()));
    numero("CONTA_CORRENTE_FORNECEDOR", *DBE_ContaCorrente);
    grava.ParamByName("DIGITO_CONTA_CORRENTE").setAsString(rtl::Trim(DBE_DigitoConta->text()));
    if (forma == "P") {
        grava.ParamByName("TIPO_CHAVE").setAsString(DBRG_TipoChavePix->editValue());
        grava.ParamByName("CHAVE_PIX").setAsString(rtl::Trim(DBM_ChavePix->text()));
    } else {
        // For the other forms type and key are stored as null, whatever the controls hold.
        grava.ParamByName("TIPO_CHAVE").Clear();
        grava.ParamByName("CHAVE_PIX").Clear();
    }
    // The supplier comes from the loaded row, as the window has no control to change it.
    grava.ParamByName("CODIGO_FORNECEDOR")
        .setValue(Qr_FornecedorDadosBancario->FieldByName("CODIGO_FORNECEDOR").Value());
    grava.ExecSQL();
}

void TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios::B_GravaClick(ui::TComponent*) {
    data::TFDQuery direitos("QryDireitos");
    direitos.setConnection(&frame::DBXConnection());
    // The right is read at each save and before anything else, so a user without it triggers
    // neither validation nor clearing.
    if (forms::LeDireitos(direitos).NO_Update) {
        requireApplication().messageDlg("Você não tem permissão para alterar registros.",
                                        ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        rtl::abort();
    }
    // Taking the focus from the current edit makes it run its exit handling, so text still being
    // typed is in place before validation. A refusal raised there happens before the try block.
    focusControl(DBRG_FormaLancamento);
    try {
        ValidaDadosBancarios();
        GravaDadosBancarios();
    } catch (...) {
        // After a failure the row returns to edit state if it has left it, so that the user can
        // correct and save again; rethrowing keeps the close below from running.
        if (Qr_FornecedorDadosBancario->State() != data::TDataSetState::dsEdit)
            Qr_FornecedorDadosBancario->Edit();
        throw;
    }
    close();
}

// The query is closed before its parameter is set, so that opening it loads this supplier. It must
// be open before the window is shown, because showing puts the row in edit state.
void EditaDadosBancariosFornecedor(ui::TComponent& owner, double codigoFornecedor) {
    auto* janela = ui::createForm<TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios>(owner);
    try {
        janela->Qr_FornecedorDadosBancario->Close();
        janela->Qr_FornecedorDadosBancario->ParamByName("CODIGO_FORNECEDOR").setAsFloat(codigoFornecedor);
        janela->Qr_FornecedorDadosBancario->Open();
        // Returns only when the window closes, so it can be freed right after; the handler frees
        // it as well when opening or showing fails.
        janela->showModal();
    } catch (...) {
        ui::freeComponent(janela);
        throw;
    }
    ui::freeComponent(janela);
}

} // namespace exportsettings
