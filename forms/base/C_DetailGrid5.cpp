// The base of the record windows on Database1.
#include "forms/base/C_DetailGrid5.h"

#include "forms/base/EnterRules.h"
#include "frame/DataModule_Library.h"
#include "frame/RegistroAlterado.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <memory>
#include <tuple>
#include <utility>

namespace forms {

namespace {

// Texts are given in the order Portuguese, Spanish, English; an entry with a single text sets the
// first language only.
void traducoes(lang::StringTable& t) {
    using lang::Property;
    // The tool bar button and its menu entry share one caption, so both names get the same texts.
    for (const char* nome : {"B_Novo", "Novo1"})
        t.set(nome, Property::Caption, {"&Novo", "&Nuevo", "&New"});
    for (const char* nome : {"B_Sair", "Sair1"})
        t.set(nome, Property::Caption, {"&Sair", "&Salir", "E&xit"});
    t.set("Exclui1", Property::Caption, {"&Exclui", "&Borra", "&Delete"});
    t.set("Adiciona1", Property::Caption, {"&Adiciona", "&Añade", "&Adds"});
    t.set("B_Grava", Property::Caption, {"&Grava"});
    t.set("Grava1", Property::Caption, {"&Grava"});
    t.set("Modifica1", Property::Caption, {"&Modifica"});
    t.setString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    t.setString("IDS_1", {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
                          "Do you save record?"});
    // The box texts of this window carry the English words in the design language only.
    t.setTitle(lang::DialogTitle::Confirmation, {"Confirm"});
    t.setTitle(lang::DialogTitle::Error, {"Error"});
    t.setTitle(lang::DialogTitle::Information, {"Information"});
    t.setTitle(lang::DialogTitle::Warning, {"Warning"});
    t.setButton(lang::DialogButton::Yes, {"&Yes"});
    t.setButton(lang::DialogButton::No, {"&No"});
    t.setButton(lang::DialogButton::Cancel, {"Cancel"});
    t.setButton(lang::DialogButton::OK, {"OK"});
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5() {
    setName("F_DetailGrid5");
    setBorderStyle(ui::TBorderStyle::bsSingle);
    setPosition(ui::TPosition::poScreenCenter);
    // The form receives keys before the focused control does, which FormKeyPress needs to apply
    // the Enter rule across the window.
    setKeyPreview(true);
    setPopupMenu(PopupMenu1);
    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    Panel_ToolBar->setColor(ui::clWhite);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setShowHint(true);
    const std::tuple<ui::TSpeedButton*, const char*, const char*> botoes[] = {
        {B_Novo, "&Novo", "Gravar e inserir um registro"},
        {B_Grava, "&Grava", "Gravar e fechar a tela"},
        {B_Sair, "&Sair", "Fechar a janela"},
    };
    // Each button is 70 wide and starts where the last one ended, so the three sit at 0, 70 and
    // 140 in the order of the list.
    int esquerda = 0;
    for (auto [botao, texto, dica] : botoes) {
        botao->setCaption(texto);
        botao->setHint(dica);
        botao->setBounds(esquerda, 0, 70, 26);
        esquerda += 70;
    }
    traducoes(siLang_F_DetailGrid5->table());
    // Without the data module the window can still be built; it then does not follow the main
    // language dispatcher.
    if (frame::DataModule_Library != nullptr)
        siLang_F_DetailGrid5->follow(frame::DataModule_Library->siLangDispatcher_Main());

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    // The handler is a replaceable value, not a fixed call: the read-only mode moves it out of
    // OnShow and later puts it back.
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnActivate = [this](ui::TComponent* sender) { FormActivate(sender); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Grava->OnClick = [this](ui::TComponent* sender) { B_GravaClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
    Novo1->OnClick = [this](ui::TComponent* sender) { Novo1Click(sender); };
    Grava1->OnClick = [this](ui::TComponent* sender) { Grava1Click(sender); };
    Sair1->OnClick = [this](ui::TComponent* sender) { Sair1Click(sender); };
}

void TF_DetailGrid5::leDireitos() {
    // The query is created on the first reading of the rights, then used again.
    if (!consultaDireitos_) {
        consultaDireitos_ = std::make_unique<data::TQuery>("QryDireitos");
        consultaDireitos_->setDatabaseName("Data_Base");
    }
    const TDireitos direitos = LeDireitos(*consultaDireitos_);
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid5::restauraEstados() {
    // Undoes what FormActivate did. The saved class name picks the cast, so it must be the exact
    // name that FormActivate compared.
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& salvo = SavedObjects[static_cast<std::size_t>(i)];
        if (i == 0) {
            // AlteraRegistro may already have handed the handler back, leaving this entry empty;
            // copying it without the test would wipe the live handler.
            if (salvo.OnShow) OnShow = std::move(salvo.OnShow);
            salvo.OnShow = nullptr;
            continue;
        }
        ui::TComponent* objeto = salvo.SavedObject.get();
        // An entry whose reference no longer points to a component has nothing to restore.
        if (objeto == nullptr) continue;
        if (salvo.SavedClass == "TSpeedButton")
            static_cast<ui::TSpeedButton*>(objeto)->setEnabled(salvo.Enabled);
        else if (salvo.SavedClass == "TMenuItem")
            static_cast<ui::TMenuItem*>(objeto)->setEnabled(salvo.Enabled);
        else if (salvo.SavedClass == "TDBGrid")
            static_cast<ui::TDBGrid*>(objeto)->setReadOnly(salvo.ReadOnly);
        else if (salvo.SavedClass == "TcxGridDBTableView")
            static_cast<ui::TcxGridDBTableView*>(objeto)->setOptionsData(salvo.OptionsData);
    }
    // With the list empty, the next read-only opening records the states afresh.
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TF_DetailGrid5::cancelaPendente() {
    // Drops only the row still being inserted or edited; a query that is closed or merely browsing
    // is left alone.
    if (MainTable != nullptr && MainTable->Active() && EmEdicao(*MainTable)) MainTable->Cancel();
}

void TF_DetailGrid5::NovoRegistro(data::TQuery& MTable) {
    MainTable = &MTable;
    // The rights are read before the row is inserted, so an error here leaves the query out of
    // insert mode.
    leDireitos();
    // The window may last have been shown read-only, so its controls are put back before it is
    // used for a new row.
    restauraEstados();
    SaveObjectsNow = false;
    somenteLeitura_ = false;
    Novo();
    try {
        showModal();
    } catch (...) {
        // An error that escapes the modal loop must not leave the caller's query in insert mode;
        // the pending row is dropped and the error passed on.
        cancelaPendente();
        throw;
    }
    cancelaPendente();
}

void TF_DetailGrid5::AlteraRegistro(data::TQuery& MTable) {
    MainTable = &MTable;
    leDireitos();
    // An earlier read-only opening took the show handler away. It is handed back so that this
    // showing runs it, and FormActivate removes it again if the window is still read-only. The
    // saved control states stay where they are.
    if (!OnShow && SavedObjectsCount > 0) {
        OnShow = std::move(SavedObjects[0].OnShow);
        SavedObjects[0].OnShow = nullptr;
    }
    // This flag is a request that FormActivate clears once it has acted, while somenteLeitura_
    // keeps its value for the whole showing.
    SaveObjectsNow = NO_Update;
    somenteLeitura_ = NO_Update;
    Altera();
    try {
        showModal();
    } catch (...) {
        cancelaPendente();
        throw;
    }
    cancelaPendente();
}

void TF_DetailGrid5::ExcluiRegistro(data::TQuery& MTable, bool Pergunta, int Retorno) {
    // The user's answer replaces the preset. Without the question the caller's value decides, so
    // Pergunta false with mrYes deletes at once.
    if (Pergunta)
        Retorno = requireApplication().messageDlg(siLang_F_DetailGrid5->string("IDS_0"),
                                                  ui::TMsgDlgType::mtConfirmation, ui::mbYesNo,
                                                  &siLang_F_DetailGrid5->table());
    if (Retorno != ui::mrYes) return;
    // Set only after a Yes, so a refused deletion leaves MainTable as it was.
    MainTable = &MTable;
    ExcluiRegistroAtual(*MainTable, Aplicacao::PrimeiroErro, [this] { OnCommit(true); });
}

void TF_DetailGrid5::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid5::Altera() {
    MainTable->Edit();
}

void TF_DetailGrid5::Grava() {
    // The lambda reads OnCommit when it is called, so a handler assigned at any time before the
    // save is the one that runs.
    GravaRegistro(*MainTable, Aplicacao::PrimeiroErro, [this] { OnCommit(false); });
}

void TF_DetailGrid5::Cancela() {
    // Discards the query's cached changes as a whole, unlike cancelaPendente, which drops only the
    // open edit.
    MainTable->CancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    // A speed button does not take the focus when clicked, so the focused edit's exit handler has
    // not run by itself when a save starts.
    ExecutaSaidaPendente(*this);
}

void TF_DetailGrid5::FormCreate(ui::TComponent*) {
    // Replaces whatever OnCommit held, so a window that needs its own handler must assign it after
    // this runs.
    OnCommit = [](bool excluindo) { OnCommitPadrao(excluindo); };
    FirstTabField = activeControl();
}

void TF_DetailGrid5::FormShow(ui::TComponent*) {
    // The test avoids focusing a control that cannot take it, such as a disabled one.
    if (FirstTabField && FirstTabField->canFocus()) FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate(ui::TComponent*) {
    // A window is activated again whenever it regains the focus; only the first activation after a
    // request does the work.
    if (!SaveObjectsNow) return;
    // Entry 0 is reserved for the show handler, so component entries start at 1.
    if (SavedObjects.empty()) SavedObjects.resize(1);
    if (OnShow) SavedObjects[0].OnShow = std::exchange(OnShow, nullptr);
    // Tells whether a component already has an entry. On a second read-only opening a button is
    // already disabled; recording it again would store Enabled as false and restauraEstados would
    // then leave it disabled for good.
    auto salvo = [this](ui::TComponent* objeto) {
        for (const TSavedObject& s : SavedObjects)
            if (s.SavedObject.get() == objeto) return true;
        return false;
    };
    for (ui::TComponent* objeto : components()) {
        const std::string classe = objeto->className();
        TSavedObject estado;
        estado.SavedObject = objeto;
        estado.SavedClass = classe;
        // B_Sair stays enabled so that the user can still leave the window; Sair1 is spared below
        // for the same reason.
        if (classe == "TSpeedButton" && objeto != B_Sair) {
            auto* botao = static_cast<ui::TSpeedButton*>(objeto);
            estado.Enabled = botao->enabled();
            if (!salvo(objeto)) SavedObjects.push_back(std::move(estado));
            botao->setEnabled(false);
        } else if (classe == "TMenuItem" && objeto != Sair1) {
            auto* item = static_cast<ui::TMenuItem*>(objeto);
            estado.Enabled = item->enabled();
            if (!salvo(objeto)) SavedObjects.push_back(std::move(estado));
            item->setEnabled(false);
        } else if (classe == "TDBGrid") {
            auto* grade = static_cast<ui::TDBGrid*>(objeto);
            estado.ReadOnly = grade->readOnly();
            if (!salvo(objeto)) SavedObjects.push_back(std::move(estado));
            grade->setReadOnly(true);
        } else if (classe == "TcxGridDBTableView") {
            auto* visao = static_cast<ui::TcxGridDBTableView*>(objeto);
            estado.OptionsData = visao->optionsData();
            if (!salvo(objeto)) SavedObjects.push_back(std::move(estado));
            // Works on a copy and clears three options, so the view's other data options keep
            // their values.
            ui::TcxGridOptionsData leitura = visao->optionsData();
            leitura.editing = leitura.inserting = leitura.deleting = false;
            visao->setOptionsData(leitura);
        }
    }
    // Includes entry 0: two buttons and one grid give 4.
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(ui::TComponent*, ui::TCloseAction& Action) {
    // Without the update right there is nothing to save, so the window closes without a question.
    if (MainTable == nullptr || NO_Update || !MainTable->Active()) return;
    // The exit rule can still change the row, so it runs before the test for changes.
    if (EmEdicao(*MainTable)) ExecutaOnExit();
    // A query without cached updates has no stored changes to keep or discard. Otherwise a change
    // in the cache or in the current row is enough to ask.
    if (!MainTable->CachedUpdates() || !(MainTable->UpdatesPending() || frame::RegistroAlterado(MainTable)))
        return;
    const int resposta = requireApplication().messageDlg(siLang_F_DetailGrid5->string("IDS_1"),
                                                         ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel,
                                                         &siLang_F_DetailGrid5->table());
    // Any answer other than Yes or No, such as closing the box, counts as Cancel and keeps the
    // window open with its changes.
    if (resposta == ui::mrYes)
        Grava();
    else if (resposta == ui::mrNo)
        Cancela();
    else
        Action = ui::TCloseAction::caNone;
}

void TF_DetailGrid5::FormKeyPress(ui::TComponent*, char32_t& key) {
    // The key is passed by reference, so the rule is able to change or swallow it.
    ApplyEnterRule(EnterRule::SingleWindow, *this, key);
}

void TF_DetailGrid5::B_NovoClick(ui::TComponent* sender) {
    // The order matters: the exit rule completes the row, the save stores it, and only then is a
    // new one inserted. An error in the save stops here and leaves the user on the unsaved row.
    ExecutaOnExit();
    Grava();
    Novo();
    // The window is already visible, so its show handler is called by hand to prepare the new row
    // and return the focus to the first field.
    if (OnShow) OnShow(sender);
}

void TF_DetailGrid5::B_GravaClick(ui::TComponent*) {
    ExecutaOnExit();
    Grava();
    // Closing still passes through FormClose, which asks only if changes remain after the save. If
    // the save raises an error, this line is not reached and the window stays open.
    close();
}

void TF_DetailGrid5::B_SairClick(ui::TComponent*) {
    // Saves nothing itself; the question about unsaved changes comes from FormClose.
    close();
}

void TF_DetailGrid5::Novo1Click(ui::TComponent*) {
    // The menu entries press the matching button, so shortcut and click share one path and a
    // derived window needs to change only the button's handler.
    B_Novo->click();
}

void TF_DetailGrid5::Grava1Click(ui::TComponent*) {
    B_Grava->click();
}

void TF_DetailGrid5::Sair1Click(ui::TComponent*) {
    B_Sair->click();
}

} // namespace forms
