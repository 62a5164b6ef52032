// The order's attached documents ("Documentos Anexos" tab): their grid and buttons, the attachment
// window, and the rules of the rows it saves.
#include "export/documents/ConsultasAnexos.h"
#include "export/documents/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <tuple>

namespace exportorders {

// Unlike the other two lists, this one gets no AfterPost handler: a post does not write by itself,
// and saving is left to the attachment window. BeforePost still checks the row.
void TF_OrdemVendaExportacaoDetalhe::ligaDocsAnexos() {
    data::TQuery& docs = *qryDocsAnexos;
    docs.SQL().setText(SelectDocsAnexosOrdem());
    docs.setUpdateObject(updDocsAnexos.get());
    updDocsAnexos->InsertSQL().setText(InsertDocAnexoOrdem());
    updDocsAnexos->ModifySQL().setText(UpdateDocAnexoOrdem());
    updDocsAnexos->DeleteSQL().setText(DeleteDocAnexoOrdem());
    docs.AfterInsert = [this](data::TDataSet& d) { qryDocsAnexosAfterInsert(d); };
    docs.BeforePost = [this](data::TDataSet& d) { qryDocsAnexosBeforePost(d); };

    cxGrdDocsAnexos->setAlign(ui::TAlign::alClient);
    cxGrdDocsAnexos->createLevel()->setGridView(grdDocsAnexos);
    grdDocsAnexos->dataController().setDataSource(DS_DocsAnexos.get());
    ui::TcxGridOptionsData dados = grdDocsAnexos->optionsData();
    // Rows are neither added nor removed in the grid itself; both go through the buttons and the
    // attachment window, which also handles the file.
    dados.deleting = false;
    dados.appending = false;
    dados.inserting = false;
    grdDocsAnexos->setOptionsData(dados);
    grdDocsAnexosNOME_ARQUIVO->setFieldName("NOME_ARQUIVO");
    grdDocsAnexosNOME_ARQUIVO->setCaption("Nome Arquivo");
    grdDocsAnexosNOME_ARQUIVO->properties().setKind(ui::TcxEditorKind::HyperLink);
    grdDocsAnexosNOME_ARQUIVO->properties().OnStartClick = [this](ui::TcxGridDBColumn&) {
        AbreDocumentoAnexo();
    };
    grdDocsAnexosOBSERVACAO->setFieldName("OBSERVACAO");
    grdDocsAnexosOBSERVACAO->setCaption("Observação");
    grdDocsAnexosOBSERVACAO->properties().setKind(ui::TcxEditorKind::PopupMemo);
    grdDocsAnexosOBSERVACAO->properties().setReadOnly(true);
    grdDocsAnexos->OnDblClick = [this](ui::TComponent*) {
        // Going through the button makes a double click obey the same enabled state as the button.
        if (btnAlterarDoc->enabled()) btnAlterarDoc->click();
    };

    const std::tuple<Busca*, const char*, void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)>
        botoes[] = {
            {btnAdicionarDoc, "Adicionar Documento", &TF_OrdemVendaExportacaoDetalhe::btnAdicionarDocClick},
            {btnAlterarDoc, "Alterar Documento", &TF_OrdemVendaExportacaoDetalhe::btnAlterarDocClick},
            {btnExcluirDoc, "Excluir Documento", &TF_OrdemVendaExportacaoDetalhe::btnExcluirDocClick},
        };
    for (auto [botao, titulo, acao] : botoes) {
        botao->setCaption(titulo);
        botao->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    }
    // One window is created here and serves each later add, change and delete, so state kept from
    // one showing has to be cleared at the next; its FormShow does that for the pending file.
    F_OrdemVendaExportacaoDetalheDocsAnexos =
        ui::createForm<TF_OrdemVendaExportacaoDetalheDocsAnexos>(*this, *this);
}

// Common path of the add and change buttons: the order is stored if needed, the list opened, and
// the window called on the new or the current row.
void TF_OrdemVendaExportacaoDetalhe::abreJanelaDocAnexo(bool novo) {
    if (!btnAdicionarDoc->enabled() && novo) return;
    data::TQuery& docs = *qryDocsAnexos;
    // A document row carries the order's key, so the order has to exist in the database first; it
    // is then put back into edit.
    if (ordemNaoGravada()) {
        Grava();
        cabecalho().Edit();
    }
    if (!docs.Active()) reabrePorOrdem(docs, "ID_ORDEM_VENDA");
    // With no row there is nothing to change. This returns before the guard below exists, so the
    // list is not read again.
    if (!novo && docs.IsEmpty()) return;
    struct Releitura {
        TF_OrdemVendaExportacaoDetalhe& janela;
        ~Releitura() {
            try {
                janela.reabrePorOrdem(*janela.qryDocsAnexos, "ID_ORDEM_VENDA");
            } catch (...) { // the window's own outcome is the one to report
            }
        }
    };
    // Built before the window is called, so the list is read again however the call ends, by
    // return or by exception. An error in that reading is swallowed, since one leaving a
    // destructor during unwinding would end the program.
    const Releitura rele{*this};
    if (novo)
        F_OrdemVendaExportacaoDetalheDocsAnexos->NovoRegistro(docs);
    else
        F_OrdemVendaExportacaoDetalheDocsAnexos->AlteraRegistro(docs);
}

void TF_OrdemVendaExportacaoDetalhe::btnAdicionarDocClick(ui::TComponent*) {
    abreJanelaDocAnexo(true);
}

void TF_OrdemVendaExportacaoDetalhe::btnAlterarDocClick(ui::TComponent*) {
    // The enabled state is tested here because abreJanelaDocAnexo tests it only for a new row.
    if (btnAlterarDoc->enabled()) abreJanelaDocAnexo(false);
}

void TF_OrdemVendaExportacaoDetalhe::btnExcluirDocClick(ui::TComponent*) {
    data::TQuery& docs = *qryDocsAnexos;
    if (!btnExcluirDoc->enabled() || !docs.Active() || docs.IsEmpty()) return;
    // Deleting goes through the window's ExcluiRegistro and not through excluiLinhaAgora, which
    // the other two lists use.
    F_OrdemVendaExportacaoDetalheDocsAnexos->ExcluiRegistro(docs, true, 0);
}

// Both keys are filled at insert because the attachment window later uses the pair to find the row
// when it writes the file's content.
void TF_OrdemVendaExportacaoDetalhe::qryDocsAnexosAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_ORDEM_VENDA_DOCUMENTO_ANEXO")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_ORDEM_VENDA_DOCUMENTO_ANEXO"));
    DataSet.FieldByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
}

// A name made only of blanks counts as no file. The abort stops the post after the message, so the
// row is not accepted and stays with the user.
void TF_OrdemVendaExportacaoDetalhe::qryDocsAnexosBeforePost(data::TDataSet& DataSet) {
    if (!rtl::Trim(DataSet.FieldByName("NOME_ARQUIVO").AsString()).empty()) return;
    frame::Application().messageDlg("É necessário anexar um arquivo! Por favor verifique!",
                                    ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

} // namespace exportorders
