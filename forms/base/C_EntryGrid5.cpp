// The base of the list windows on Database1.
#include "forms/base/C_EntryGrid5.h"

#include "forms/base/ClausulasSql.h"
#include "forms/base/EnterRules.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_Listagem5.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"

#include <tuple>
#include <vector>

namespace forms {

namespace {

void traducoesC_EntryGrid5(lang::StringTable& t) {
    using lang::Property;
    const std::tuple<std::vector<const char*>, lang::Texts> textos[] = {
        {{"B_Novo", "Novo1"}, {"&Novo", "&Nuevo", "&New"}},
        {{"B_Altera", "Altera1"}, {"&Altera", "&Edita", "&Edit"}},
        {{"B_Exclui", "Exclui1"}, {"&Exclui", "&Borra", "&Delete"}},
        {{"B_Localiza"}, {"&Localiza", "En&contra", "&Find"}},
        {{"B_Filtro", "Filtro1"}, {"&Filtro", "&Filtro", "&Filter"}},
        {{"B_Print", "Imprime1"}, {"&Imprime", "&Imprime", "&Print"}},
        {{"B_Sair", "Sair1"}, {"&Sair", "&Salir", "E&xit"}},
    };
    for (const auto& [nomes, texto] : textos)
        for (const char* nome : nomes)
            t.set(nome, Property::Caption, texto);
    t.setString("IDS_0", {"Listagem ", "Listado", "Report"});
    t.setTitle(lang::DialogTitle::Confirmation, {"Confirmação", "", "Confirm"});
    t.setTitle(lang::DialogTitle::Error, {"Erro", "Error", "Error"});
    t.setTitle(lang::DialogTitle::Information, {"Informação", "Informacíon", "Information"});
    t.setTitle(lang::DialogTitle::Warning, {"Advertência", "", "Warning"});
    t.setButton(lang::DialogButton::Yes, {"&Sim", "&Si", "&Yes"});
    t.setButton(lang::DialogButton::No, {"&Não", "&No", "&No"});
    t.setButton(lang::DialogButton::Cancel, {"Cancela", "Cancela", "Cancel"});
    t.setButton(lang::DialogButton::OK, {"OK", "OK", "OK"});
    t.setButton(lang::DialogButton::Abort, {"&Aborta", "", "&Abort"});
    t.setButton(lang::DialogButton::All, {"&All", "", "&All"});
    t.setButton(lang::DialogButton::Help, {"&Help", "", "&Help"});
    t.setButton(lang::DialogButton::Ignore, {"&Ignore", "", "&Ignore"});
    t.setButton(lang::DialogButton::NoToAll, {"N&o to All", "", "N&o to All"});
    t.setButton(lang::DialogButton::Retry, {"&Retry", "", "&Retry"});
    t.setButton(lang::DialogButton::YesToAll, {"Yes to &All", "", "Yes to &All"});
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5() {
    setName("F_EntryGrid5");
    setPosition(ui::TPosition::poScreenCenter);
    setPopupMenu(PopupMenu1);
    Template_Panel1->setAlign(ui::TAlign::alTop);
    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    Panel_ToolBar->setColor(ui::clWhite);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setButtonSize(65, 26);
    ToolBar1->setShowHint(true);
    const std::tuple<ui::TSpeedButton*, const char*, const char*> botoes[] = {
        {B_Novo, "&Novo", "Cria um novo registro"},
        {B_Altera, "&Altera", "Altera o registro corrente"},
        {B_Exclui, "&Exclui", "Exclui o registro corrente"},
        {B_Localiza, "&Localiza", "Localiza um registro"},
        {B_Pesquisa_Principal, "&Pesquisa", "Localiza um registro"},
        {B_Filtro, "&Filtro", "Filtra os dados"},
        {B_Print, "&Imprime", "Imprime relatório de conferência"},
        {B_Sair, "&Sair", "Fechar a janela"},
    };
    int esquerda = 0;
    for (auto [botao, texto, dica] : botoes) {
        botao->setCaption(texto);
        botao->setHint(dica);
        botao->setBounds(esquerda, 0, 65, 26);
        esquerda += 65;
    }
    B_Pesquisa_Principal->setVisible(false);
    MainTable->setDatabaseName("Data_Base");
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable.get());
    PreparaCriterios(*Q_Criterio_Filtro2, *Upd_Criterio);
    traducoesC_EntryGrid5(siLang_F_EntryGrid5->table());
    if (frame::DataModule_Library != nullptr)
        siLang_F_EntryGrid5->follow(frame::DataModule_Library->siLangDispatcher_Main());

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    B_Localiza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    B_Filtro->OnClick = [this](ui::TComponent* sender) { B_FiltroClick(sender); };
    B_Print->OnClick = [this](ui::TComponent* sender) { B_PrintClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
    Novo1->OnClick = [this](ui::TComponent* sender) { Novo1Click(sender); };
    Altera1->OnClick = [this](ui::TComponent* sender) { Altera1Click(sender); };
    Exclui1->OnClick = [this](ui::TComponent* sender) { Exclui1Click(sender); };
    Filtro1->OnClick = [this](ui::TComponent* sender) { Filtro1Click(sender); };
    Imprime1->OnClick = [this](ui::TComponent* sender) { Imprime1Click(sender); };
    Sair1->OnClick = [this](ui::TComponent* sender) { Sair1Click(sender); };
    MainTable->AfterOpen = [this](data::TDataSet& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->AfterPost = [this](data::TDataSet& dataSet) { MainTableAfterPost(dataSet); };
    MainTable->AfterDelete = [this](data::TDataSet& dataSet) { MainTableAfterDelete(dataSet); };
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool vazio = !MainTable->Active() || MainTable->IsEmpty();
    if (B_Altera->visible()) B_Altera->setEnabled(!vazio);
    if (B_Print->visible()) B_Print->setEnabled(!vazio);
    if (B_Exclui->visible()) B_Exclui->setEnabled(!vazio && !NO_Delete);
    Novo1->setEnabled(B_Novo->enabled());
    Altera1->setEnabled(B_Altera->enabled());
    Exclui1->setEnabled(B_Exclui->enabled());
    Imprime1->setEnabled(B_Print->enabled());
}

void TF_EntryGrid5::CliqueTitulo(ui::TColumn& Column) {
    data::TField* campo = Column.field();
    auto* consulta = campo != nullptr ? dynamic_cast<data::TQuery*>(&campo->DataSet()) : nullptr;
    if (consulta == nullptr) return;
    TrocaOrdenacao(consulta->SQL(), campo->FieldName(), true);
    consulta->Open();
}

void TF_EntryGrid5::FormShow(ui::TComponent*) {
    Q_Criterio_Filtro2->Open();
    requireApplication().processMessages();
    {
        auto consulta = std::make_unique<data::TQuery>("QryDireitos");
        consulta->setDatabaseName("Data_Base");
        const TDireitos direitos = LeDireitos(*consulta);
        NO_Insert = direitos.NO_Insert;
        NO_Update = direitos.NO_Update;
        NO_Delete = direitos.NO_Delete;
    }
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(ui::TComponent*, ui::TCloseAction&) {
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy(ui::TComponent*) {
    MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(ui::TComponent*, char32_t& key) {
    ApplyEnterRule(EnterRule::PurchaseWindow, *this, key);
}

void TF_EntryGrid5::B_LocalizaClick(ui::TComponent*) {
    setActiveControl(nullptr);
}

void TF_EntryGrid5::B_AlteraClick(ui::TComponent*) {}

void TF_EntryGrid5::B_ExcluiClick(ui::TComponent*) {}

void TF_EntryGrid5::B_FiltroClick(ui::TComponent*) {
    // Released in every case, also when the filter raises.
    struct Libera {
        ui::ComponentRef<TF_FiltroGlobal2>& dialogo;
        ~Libera() {
            TF_FiltroGlobal2* aberto = dialogo.get();
            dialogo.reset();
            if (aberto != nullptr) ui::freeComponent(aberto);
        }
    } libera{F_FiltroGlobal2};
    F_FiltroGlobal2 = ui::createForm<TF_FiltroGlobal2>(*this);
    if (!Q_Criterio_Filtro2->Active()) Q_Criterio_Filtro2->Open();
    CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
    F_FiltroGlobal2->Filtro(*MainTable);
    if (F_FiltroGlobal2->OK) CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(ui::TComponent*) {
    if (!Grid) return;
    ImprimeGrade(requireApplication(), *Grid, siLang_F_EntryGrid5->string("IDS_0") + caption());
}

void TF_EntryGrid5::B_SairClick(ui::TComponent*) {
    close();
}

void TF_EntryGrid5::Novo1Click(ui::TComponent*) {
    B_Novo->click();
}

void TF_EntryGrid5::Altera1Click(ui::TComponent*) {
    B_Altera->click();
}

void TF_EntryGrid5::Exclui1Click(ui::TComponent*) {
    B_Exclui->click();
}

void TF_EntryGrid5::Filtro1Click(ui::TComponent*) {
    B_Filtro->click();
}

void TF_EntryGrid5::Imprime1Click(ui::TComponent*) {
    B_Print->click();
}

void TF_EntryGrid5::Sair1Click(ui::TComponent*) {
    B_Sair->click();
}

void TF_EntryGrid5::MainTableAfterOpen(data::TDataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(data::TDataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(data::TDataSet&) {
    Ativa_Desativa_Botoes();
}

} // namespace forms
