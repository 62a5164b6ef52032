// The base of the purchase connection's list windows.
#include "forms/base/C_EntryGridXE.h"

#include "frame/Global_Library.h"

#include <tuple>

namespace forms {

TCF_EntryGridXE::TCF_EntryGridXE() {
    setName("CF_EntryGridXE");
    setPopupMenu(Main_PopupMenu);
    const std::tuple<ui::TSpeedButton*, const char*, const char*> botoes[] = {
        {btnNovo, "&Novo", "Cria um novo registro"},
        {btnAltera, "&Altera", "Altera o registro corrente"},
        {btnExclui, "&Exclui", "Exclui o registro corrente"},
        {btnLocaliza, "&Localiza", "Localiza um registro"},
        {btnPesquisa, "&Pesquisa", "Localiza um registro"},
        {btnFiltro, "&Filtro", "Filtra os dados"},
        {btnImprime, "&Imprime", "Imprime relatório de conferência"},
        {btnSair, "&Sair", "Fechar a janela"},
    };
    int esquerda = 0;
    for (auto [botao, texto, dica] : botoes) {
        botao->setCaption(texto);
        botao->setHint(dica);
        botao->setBounds(esquerda, 0, 70, 26);
        esquerda += 70;
    }
    btnPesquisa->setVisible(false);
    cxButton1->setVisible(false);
    cxButton1->setAlign(ui::TAlign::alRight);
    MainTable->setCachedUpdates(true);
    qryEmpresa->SQL().setText("select codigo_empresa,\n"
                              "       uf,\n"
                              "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,\n"
                              "       razao_social desc_empresa_faturamento,\n"
                              "       nome_fantasia\n"
                              "  from novra_fis.empresa\n"
                              " where novra.permissao_empresa(codigo_empresa) = 1\n"
                              " order by razao_social");
    if (frame::Global_Library != nullptr) {
        MainTable->setConnection(&frame::DBXConnection());
        qryEmpresa->setConnection(&frame::DBXConnection());
    }
    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    btnSair->OnClick = [this](ui::TComponent* sender) { btnSairClick(sender); };
    MainTable->AfterOpen = [this](data::TDataSet& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->AfterPost = [this](data::TDataSet& dataSet) { MainTableAfterPost(dataSet); };
    MainTable->AfterDelete = [this](data::TDataSet& dataSet) { MainTableAfterDelete(dataSet); };
}

TCF_EntryGridXE::~TCF_EntryGridXE() = default;

void TCF_EntryGridXE::Ativa_Desativa_Botoes() {
    btnNovo->setEnabled(!notInsert);
    const bool vazio = !MainTable->Active() || MainTable->IsEmpty();
    if (btnAltera->visible()) btnAltera->setEnabled(!vazio);
    if (btnImprime->visible()) btnImprime->setEnabled(!vazio);
    if (btnExclui->visible()) btnExclui->setEnabled(!vazio && !notDelete);
    Novo1->setEnabled(btnNovo->enabled());
    Altera1->setEnabled(btnAltera->enabled());
    Exclui1->setEnabled(btnExclui->enabled());
    Imprime1->setEnabled(btnImprime->enabled());
}

void TCF_EntryGridXE::FormCreate(ui::TComponent*) {
    Localizar->setVisible(false);
    LimparFiltro->setVisible(false);
}

void TCF_EntryGridXE::btnSairClick(ui::TComponent*) {
    close();
}

void TCF_EntryGridXE::MainTableAfterOpen(data::TDataSet&) {
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::MainTableAfterPost(data::TDataSet&) {
    Ativa_Desativa_Botoes();
}

void TCF_EntryGridXE::MainTableAfterDelete(data::TDataSet&) {
    Ativa_Desativa_Botoes();
}

} // namespace forms
