// The base of the purchase connection's record windows.
#include "forms/base/C_DetailGridXE.h"

#include "forms/base/EnterRules.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"

#include <memory>
#include <tuple>

namespace forms {

TCF_DetailGridXE::TCF_DetailGridXE() {
    setName("CF_DetailGridXE");
    const std::tuple<ui::TSpeedButton*, const char*, const char*> botoes[] = {
        {B_Novo, "&Novo", "Gravar e inserir um registro"},
        {B_Grava, "&Grava", "Gravar e fechar a tela"},
        {B_Sair, "&Sair", "Fechar a janela"},
    };
    int esquerda = 0;
    for (auto [botao, texto, dica] : botoes) {
        botao->setCaption(texto);
        botao->setHint(dica);
        botao->setBounds(esquerda, 0, 70, 26);
        esquerda += 70;
    }
    setPopupMenu(Detail_PopupMenu);
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Grava->OnClick = [this](ui::TComponent* sender) { B_GravaClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
}

void TCF_DetailGridXE::leDireitos() {
    if (!consultaDireitos_) consultaDireitos_ = std::make_unique<data::TFDQuery>("QryDireitos");
    consultaDireitos_->setConnection(&frame::DBXConnection());
    const TDireitos direitos = LeDireitos(*consultaDireitos_);
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TCF_DetailGridXE::recusa(const char* acao) {
    requireApplication().messageDlg(std::string("Você não tem permissão para ") + acao + " registros.",
                                    ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

void TCF_DetailGridXE::cancelaPendente() {
    if (MainTable != nullptr && MainTable->Active() && EmEdicao(*MainTable)) MainTable->Cancel();
}

void TCF_DetailGridXE::NovoRegistro(data::TFDQuery& MTable) {
    MainTable = &MTable;
    leDireitos();
    Novo();
    try {
        showModal();
    } catch (...) {
        cancelaPendente();
        throw;
    }
    cancelaPendente();
}

void TCF_DetailGridXE::AlteraRegistro(data::TFDQuery& MTable) {
    MainTable = &MTable;
    leDireitos();
    if (NO_Update) recusa("alterar");
    Altera();
    try {
        showModal();
    } catch (...) {
        cancelaPendente();
        throw;
    }
    cancelaPendente();
}

void TCF_DetailGridXE::ExcluiRegistro(data::TFDQuery& MTable, bool Pergunta, int Retorno) {
    leDireitos();
    if (NO_Delete) recusa("excluir");
    if (Pergunta)
        Retorno = requireApplication().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                                  ui::mbYesNo);
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    ExcluiRegistroAtual(*MainTable, Aplicacao::SemLimite, nullptr);
}

void TCF_DetailGridXE::Novo() {
    if (NO_Insert) recusa("incluir");
    MainTable->Insert();
}

void TCF_DetailGridXE::Altera() {
    MainTable->Edit();
}

void TCF_DetailGridXE::Grava() {
    GravaRegistro(*MainTable, Aplicacao::SemLimite, AntesDoCommit);
}

void TCF_DetailGridXE::Cancela() {
    MainTable->CancelUpdates();
}

void TCF_DetailGridXE::ExecutaOnExit() {
    ExecutaSaidaPendente(*this);
}

void TCF_DetailGridXE::FormCreate(ui::TComponent*) {
    OnCommit = [](bool excluindo) { TF_DetailGrid5::OnCommitPadrao(excluindo); };
    FirstTabField = activeControl();
}

void TCF_DetailGridXE::FormShow(ui::TComponent*) {
    if (FirstTabField && FirstTabField->canFocus()) FirstTabField->setFocus();
}

void TCF_DetailGridXE::FormClose(ui::TComponent*, ui::TCloseAction& Action) {
    if (MainTable == nullptr || NO_Update || !MainTable->Active()) return;
    if (EmEdicao(*MainTable)) ExecutaOnExit();
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || frame::RegistroAlteradoXE(MainTable)))
        return;
    const int resposta = requireApplication().messageDlg("Dados alterados. Deseja gravar o registro?",
                                                         ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel);
    if (resposta == ui::mrYes)
        Grava();
    else if (resposta == ui::mrNo)
        Cancela();
    else
        Action = ui::TCloseAction::caNone;
}

void TCF_DetailGridXE::FormKeyPress(ui::TComponent* sender, char32_t& key) {
    const ui::TWinControl* focado = focusedControl();
    if (key == U'\r' && focado != nullptr &&
        (focado->inheritsFrom("TcxGrid") || focado->inheritsFrom("TCustomMemo") ||
         focado->inheritsFrom("TcxCustomMemo")))
        return;
    TCF_Global_FormXE::FormKeyPress(sender, key);
}

void TCF_DetailGridXE::B_NovoClick(ui::TComponent* sender) {
    if (NO_Insert) recusa("incluir");
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(sender);
}

void TCF_DetailGridXE::B_GravaClick(ui::TComponent*) {
    ExecutaOnExit();
    Grava();
    close();
}

void TCF_DetailGridXE::B_SairClick(ui::TComponent*) {
    close();
}

} // namespace forms
