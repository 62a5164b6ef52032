// The copy-items window: source order, ticks and the copy.
#include "export/production/U_OrdemVendaExportacaoCopia.h"

#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasCopiaItens.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/MessageBox.h"

#include <exception>
#include <string>
#include <tuple>

namespace exportorders {

namespace copiaitens {

// Copies ticked items of a source order into the open one. Leaving the order field, or choosing in
// the search, looks the source up and reopens its items; the selection buttons and the grid then
// change the ticks, which are held as cached edits of qryOrdemVendas. The copy button stores a new
// header first, puts the ticked ids in the key list and runs the server's block, which gets the
// target order as its parameter. The order 0 stands for no source throughout, and the window
// returns to it after a copy and on leaving.
void informa(const std::string& mensagem, ui::TMsgDlgType tipo) {
    frame::Application().messageDlg(mensagem, tipo, ui::mbOKOnly);
}

// The current tick is ignored; the parameter is there because marcaItens takes one function shape
// for its three uses.
int marcaTodos(int) {
    return 1;
}
int desmarcaTodos(int) {
    return 0;
}
// Only 1 counts as ticked: 1 gives 0 and every other value gives 1. A null tick reaches this as 0
// and so becomes ticked.
int inverte(int atual) {
    return atual == 1 ? 0 : 1;
}

} // namespace copiaitens

TF_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia(TF_OrdemVendaExportacaoDetalhe& o,
                                                           TF_OrdemVendaExportacao& l)
    : ordem(o), lista(l) {
    setName("F_OrdemVendaExportacaoCopia");
    setCaption("Copiar Itens");
    B_Novo->setCaption("&Copiar");
    B_Novo->setHint("Copiar itens");
    B_Grava->setVisible(false);
    // Nothing of this window is saved: Ctrl+S does nothing.
    Grava1->setEnabled(false);
    Grava1->OnClick = nullptr;
    B_Sair->setCaption("&Sair");
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };

    Panel1->setAlign(ui::TAlign::alTop);
    Label1->setCaption("Ordem Venda Origem");
    edtOrdemVenda->setDecimals(0);
    edtOrdemVenda->setValue(0);
    edtOrdemVenda->OnExit = [this](ui::TComponent* sender) { edtOrdemVendaExit(sender); };
    edtOrdemVenda->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        edtOrdemVendaKeyDown(sender, key, shift);
    };
    btnOrdem_Venda->setHint("Pesquisa");
    btnOrdem_Venda->OnClick = [this](ui::TComponent* sender) { btnOrdem_VendaClick(sender); };
    txtOrdemVenda->setCaption("");
    pnlSelecao->setAlign(ui::TAlign::alRight);
    const std::tuple<ui::TSpeedButton*, const char*, void (TF_OrdemVendaExportacaoCopia::*)(ui::TComponent*)>
        selecao[] = {
            {b_SelecionarTodosEtqOV, "Marcar todas etiquetas da Linha de Produção",
             &TF_OrdemVendaExportacaoCopia::b_SelecionarTodosEtqOVClick},
            {b_DesmarcarTodosEtqOv, "Desmarcar todas etiquetas da Linha de Produção",
             &TF_OrdemVendaExportacaoCopia::b_DesmarcarTodosEtqOvClick},
            {b_InverterSelecaoEtqOV, "Inverter marcação das etiquetas da Linha de Produção",
             &TF_OrdemVendaExportacaoCopia::b_InverterSelecaoEtqOVClick},
        };
    for (auto [botao, dica, acao] : selecao) {
        botao->setHint(dica);
        // The member pointer is captured by value, as the loop variable is gone by the time the
        // button is clicked.
        botao->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    }

    qryOrdemVendas->setDatabaseName("Data_Base");
    qryOrdemVendas->SQL().setText(SelectItensOrdemCopia());
    // Cached updates let marcaItens and the grid edit and post the ticks without writing to the
    // database.
    qryOrdemVendas->setCachedUpdates(true);
    qryOrdemVendas->setUpdateObject(updOrdemVenda.get());

    cxGrdProducao->setAlign(ui::TAlign::alClient);
    cxGrdProducao->createLevel()->setGridView(DbtvProducao);
    DbtvProducao->dataController().setDataSource(dsOrdemVendas.get());
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {DbtvProducaoCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto"},
        {DbtvProducaoDESCRICAO, "DESCRICAO", "Descrição"},
        {DbtvProducaoSELECIONADO, "SELECIONADO", "Copiar"},
        {DbtvProducaoID_ORDEM_VENDA_ITEM, "ID_ORDEM_VENDA_ITEM", "ID_ORDEM_VENDA_ITEM"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    // With product and description locked and the id hidden, the tick is the only column the user
    // can change.
    DbtvProducaoCODIGO_PRODUTO->setOptionsEditing(false);
    DbtvProducaoDESCRICAO->setOptionsEditing(false);
    DbtvProducaoID_ORDEM_VENDA_ITEM->setVisible(false);
    // The same 1 and 0 that marcaItens writes and B_NovoClick looks for; a change here must be
    // made there too.
    DbtvProducaoSELECIONADO->setCheckBox("1", "0");
    ui::TcxGridOptionsData dados = DbtvProducao->optionsData();
    dados.inserting = false;
    dados.deleting = false;
    DbtvProducao->setOptionsData(dados);
    ui::TcxGridOptionsView vista = DbtvProducao->optionsView();
    vista.footer = true;
    DbtvProducao->setOptionsView(vista);
    ui::TcxGridOptionsBehavior comportamento = DbtvProducao->optionsBehavior();
    comportamento.goToNextCellOnEnter = true;
    DbtvProducao->setOptionsBehavior(comportamento);
    setActiveControl(edtOrdemVenda);
    desenha();
}

void TF_OrdemVendaExportacaoCopia::abreItens(const rtl::Variant& id) {
    const data::TQuery& h = *ordem.MainTable;
    data::TQuery& itens = *qryOrdemVendas;
    // Ticks of the previous source are pending cached edits, so they are dropped before the query
    // closes and is opened for another order.
    if (itens.Active()) itens.CancelUpdates();
    itens.Close();
    itens.ParamByName("id_ordem_venda").setValue(id);
    itens.ParamByName("codigo_empresa").setValue(h.FieldValues("CODIGO_EMPRESA"));
    itens.ParamByName("id_ordem_venda_atual").setValue(h.FieldValues("ID_ORDEM_VENDA"));
    itens.Open();
}

void TF_OrdemVendaExportacaoCopia::limpa() {
    edtOrdemVenda->setValue(0);
    txtOrdemVenda->setCaption("");
    // Reopened on 0 instead of left closed, so the grid stays bound to an open query.
    abreItens(0);
}

void TF_OrdemVendaExportacaoCopia::btnOrdem_VendaClick(ui::TComponent*) {
    if (edtOrdemVenda->canFocus()) edtOrdemVenda->setFocus();
    const data::TQuery& h = *ordem.MainTable;
    const rtl::Variant escolha =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaOrdemCopia(), 1, 2, 3, forms::pgWordSearch, "",
                                       {{"codigo_empresa", h.FieldValues("CODIGO_EMPRESA")},
                                        {"id_ordem_venda_atual", h.FieldValues("ID_ORDEM_VENDA")}});
    // A search left without a choice keeps the current source and its ticks.
    if (escolha.isNull()) return;
    edtOrdemVenda->setValue(escolha.asDouble());
    // Setting the value does not leave the field, so the exit handler is called here to look the
    // order up and load its items.
    edtOrdemVendaExit(btnOrdem_Venda);
}

void TF_OrdemVendaExportacaoCopia::edtOrdemVendaKeyDown(ui::TComponent*, ui::Key& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && btnOrdem_Venda->enabled()) btnOrdem_Venda->click();
}

void TF_OrdemVendaExportacaoCopia::edtOrdemVendaExit(ui::TComponent*) {
    const double id = edtOrdemVenda->value();
    const data::TQuery& h = *ordem.MainTable;
    bool achou = false;
    std::string descricao;
    // An order of 0 skips the lookup and ends with an empty description, a list opened on 0 and no
    // warning.
    if (id != 0) {
        data::TQuery origem("Q_OrdemOrigemCopia");
        origem.setDatabaseName("Data_Base");
        origem.SQL().setText(SelectDescricaoOrdemCopia());
        origem.ParamByName("id_ordem_venda").setValue(id);
        origem.ParamByName("codigo_empresa").setValue(h.FieldValues("CODIGO_EMPRESA"));
        origem.ParamByName("id_ordem_venda_atual").setValue(h.FieldValues("ID_ORDEM_VENDA"));
        origem.Open();
        achou = !origem.IsEmpty();
        if (achou) descricao = origem.Fields()[0].AsString();
    }
    txtOrdemVenda->setCaption(descricao);
    // Description and list are renewed before the warning, so a refused number never stays beside
    // the items of the order before it. The list is reopened on every exit, even with the number
    // unchanged, and the ticks start over.
    abreItens(achou ? rtl::Variant(id) : rtl::Variant(0));
    if (id == 0 || achou) return;
    copiaitens::informa("Ordem de Venda origem não encontrada nesta empresa ou é a própria Ordem de Venda.",
                        ui::TMsgDlgType::mtWarning);
    // The silent exception ends the exit without a second message; a caller such as the search
    // button is stopped as well.
    rtl::abort();
}

void TF_OrdemVendaExportacaoCopia::marcaItens(int (*marca)(int atual)) {
    data::TQuery& itens = *qryOrdemVendas;
    // The reads of the current row below need an open query with at least one row.
    if (!itens.Active() || itens.IsEmpty()) return;
    const data::TBookmark atual = itens.GetBookmark();
    const rtl::Variant ordemAtual = itens.FieldValues("id_ordem_venda");
    {
        // Both locks live in this inner block, so they are released before the bookmark is
        // restored and the grid can follow the cursor back to its row.
        ui::TcxGridUpdateLock redesenho(*DbtvProducao);
        data::DisabledControls parado(itens);
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // Only rows of the order under the cursor at the start are changed.
            if (itens.FieldValues("id_ordem_venda") != ordemAtual) continue;
            if (!forms::EmEdicao(itens)) itens.Edit();
            const rtl::Variant tick = itens.FieldValues("SELECIONADO");
            // A null tick is passed on as 0, so the marking functions need not deal with null.
            const int valor = tick.isNull() ? 0 : static_cast<int>(tick.asDouble());
            itens.FieldByName("SELECIONADO").setValue(marca(valor));
            itens.Post();
        }
    }
    if (itens.BookmarkValid(atual)) itens.GotoBookmark(atual);
}

void TF_OrdemVendaExportacaoCopia::b_SelecionarTodosEtqOVClick(ui::TComponent*) {
    marcaItens(copiaitens::marcaTodos);
}

void TF_OrdemVendaExportacaoCopia::b_DesmarcarTodosEtqOvClick(ui::TComponent*) {
    marcaItens(copiaitens::desmarcaTodos);
}

void TF_OrdemVendaExportacaoCopia::b_InverterSelecaoEtqOVClick(ui::TComponent*) {
    marcaItens(copiaitens::inverte);
}

void TF_OrdemVendaExportacaoCopia::B_NovoClick(ui::TComponent*) {
    // Key 1 is emptied first, or ids listed by an earlier copy would be copied again with the new
    // ones.
    frame::LimpaClausulaIn(1);
    if (edtOrdemVenda->canFocus()) edtOrdemVenda->setFocus();
    data::TQuery& h = *lista.MainTable;
    // A new order, also one whose insert the order window has posted into the cache, is stored before
    // items are copied into it; forgotten by the cache, the order's next save updates the row.
    if (h.State() == data::dsInsert || h.UpdateStatus() == data::TUpdateStatus::usInserted) {
        // Post moves the row from the edit buffer into the cache, which is what ApplyUpdates
        // sends; a row already posted skips this step.
        if (forms::EmEdicao(h)) h.Post();
        try {
            h.ApplyUpdates();
        } catch (...) {
            // After a failed store the posted row is put back in edit, so the user can correct it,
            // and the rethrown error stops the copy.
            if (h.State() == data::dsBrowse) h.Edit();
            throw;
        }
        h.CommitUpdates();
        // The header goes back to edit, so the user can continue with the order; a second copy
        // finds it neither in insert nor marked as inserted and skips this block.
        h.Edit();
    }
    data::TQuery& itens = *qryOrdemVendas;
    // A tick still in the edit buffer is posted so that the loop below reads it from its row.
    if (forms::EmEdicao(itens)) itens.Post();
    int marcados = 0;
    if (itens.Active())
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const rtl::Variant tick = itens.FieldValues("SELECIONADO");
            // Null is tested before the number is read. Ticks of 1, 0 and null list one id and
            // leave marcados at 1; a closed query leaves it at 0 and ends in the message below.
            if (tick.isNull() || tick.asDouble() != 1) continue;
            frame::InsereClausulaIn(1, itens.FieldValues("ID_ORDEM_VENDA_ITEM").asDouble());
            ++marcados;
        }
    if (marcados == 0) {
        copiaitens::informa(
            "ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.",
            ui::TMsgDlgType::mtInformation);
        rtl::abort();
    }
    // The block is one statement: the server's copy is stored whole or not at all.
    try {
        data::TQuery copia("Q_CopiaItens");
        copia.setDatabaseName("Data_Base");
        copia.SQL().setText(BlocoCopiaItensOrdem());
        copia.ParamByName("p_id_ordem_venda_destino")
            .setValue(ordem.MainTable->FieldValues("ID_ORDEM_VENDA"));
        copia.ExecSQL();
        // Cleared only after the block has run, so a failed copy keeps the source and its ticks
        // for another try.
        limpa();
        copiaitens::informa("Produto(s) copiado(s) com sucesso!", ui::TMsgDlgType::mtInformation);
    } catch (const rtl::Abort&) {
        // Caught ahead of the general handler so that a silent abort is passed on and not reported
        // as a copy error.
        throw;
    } catch (const std::exception& erro) {
        copiaitens::informa(
            std::string("ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ") +
                erro.what(),
            ui::TMsgDlgType::mtError);
    }
}

// The base window's exit runs first; if it raises, the source and ticks stay as they are.
void TF_OrdemVendaExportacaoCopia::B_SairClick(ui::TComponent* sender) {
    TF_DetailGrid5::B_SairClick(sender);
    limpa();
}

} // namespace exportorders
