// The attachment window of an export order: the file chosen for a new row and the save that stores
// the row with the file's content.
#include "export/documents/U_OrdemVendaExportacaoDetalheDocsAnexos.h"

#include "export/documents/ConsultasAnexos.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/os/FileReplace.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <exception>
#include <filesystem>

namespace exportorders {

TF_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos(
    TF_OrdemVendaExportacaoDetalhe& o)
    : ordem(o) {
    setName("F_OrdemVendaExportacaoDetalheDocsAnexos");
    setCaption("Documentos Anexos");
    Label1->setCaption("Nome Arquivo");
    Label2->setCaption("Observação");
    // Both edits are bound to the order window's own source, so they show and change the very row
    // its grid stands on.
    data::TDataSource* fonte = ordem.DS_DocsAnexos.get();
    edtArquivo->setDataSource(fonte);
    edtArquivo->setDataField("NOME_ARQUIVO");
    edtArquivo->setReadOnly(true);
    edtArquivo->setColor(ui::clBtnFace);
    mmObservacao->setDataSource(fonte);
    mmObservacao->setDataField("OBSERVACAO");
    btnAnexarDocumento->setHint("Anexar Documento");
    btnAnexarDocumento->OnClick = [this](ui::TComponent* sender) { btnAnexarDocumentoClick(sender); };
    opdDocAnexo->setFilter("Todos os Arquivos (*.*)|*.*");
    qryInserirAnexo->setDatabaseName("Data_Base");
    // The statement is set once here; escreveConteudo fills its parameters and runs it at each
    // save with a pending file.
    qryInserirAnexo->SQL().setText(UpdateConteudoDocAnexo());
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    setActiveControl(mmObservacao);
    desenha();
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::FormShow(ui::TComponent* sender) {
    // Content kept after a failed save is dropped at each showing; otherwise it could be stored
    // into a different row opened later.
    conteudoPendente.reset();
    TF_DetailGrid5::FormShow(sender);
    // Decided at showing from the row's state at that moment, after the base step; a later change
    // of state in GravaAnexo does not alter the button.
    btnAnexarDocumento->setEnabled(MainTable == nullptr || MainTable->State() != data::dsEdit);
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::btnAnexarDocumentoClick(ui::TComponent*) {
    if (!opdDocAnexo->execute()) return;
    const std::string escolhido = opdDocAnexo->fileName();
    std::error_code erro;
    std::string conteudo;
    // A folder or a missing path is refused before anything is read, and the error code form keeps
    // the test from throwing. The row has not been touched yet.
    if (!std::filesystem::is_regular_file(escolhido, erro) || !os::readChosenFile(escolhido, conteudo)) {
        frame::Application().messageDlg("O arquivo não foi encontrado!", ui::TMsgDlgType::mtError,
                                        ui::mbOKOnly);
        rtl::abort();
    }
    data::TQuery& linha = *MainTable;
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName("NOME_ARQUIVO").setAsString(os::fileNameOf(escolhido));
    // Set before the save, because Grava looks at it to decide whether the content has to be
    // written too.
    conteudoPendente = std::move(conteudo);
    GravaAnexo();
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::GravaAnexo() {
    try {
        Grava();
    } catch (const rtl::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // Only a failure in the content write gets the attachment wording; an error from the row's
        // own save is passed on as it is.
        if (!falhouConteudo) throw;
        frame::Application().messageDlg(std::string("Erro ao anexar o documento. Erro: ") + e.what(),
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    }
    if (MainTable->Active() && !forms::EmEdicao(*MainTable)) MainTable->Edit();
}

void TF_OrdemVendaExportacaoDetalheDocsAnexos::Grava() {
    if (!conteudoPendente) {
        TF_DetailGrid5::Grava();
        return;
    }
    // Cleared before each attempt, so that a content failure from an earlier try does not mislabel
    // an error in this one.
    falhouConteudo = false;
    forms::GravaRegistro(*MainTable, forms::Aplicacao::PrimeiroErro, [this] {
        OnCommit(false);
        escreveConteudo();
    });
    // Reached only when the save has succeeded; an exception skips it, and the content is still
    // there for the next attempt.
    conteudoPendente.reset();
}

// Notes the failure for GravaAnexo and throws it on, so the save around it fails as a whole. The
// bytes are copied into the parameter, leaving the pending content intact for a retry.
void TF_OrdemVendaExportacaoDetalheDocsAnexos::escreveConteudo() {
    try {
        qryInserirAnexo->ParamByName("ANEXO").setAsBlob(
            db::Bytes(conteudoPendente->begin(), conteudoPendente->end()));
        qryInserirAnexo->ParamByName("ID_ORDEM_VENDA").setValue(MainTable->FieldValues("ID_ORDEM_VENDA"));
        qryInserirAnexo->ParamByName("ID_ORDEM_VENDA_DOCUMENTO_ANEXO")
            .setValue(MainTable->FieldValues("ID_ORDEM_VENDA_DOCUMENTO_ANEXO"));
        qryInserirAnexo->ExecSQL();
    } catch (...) {
        falhouConteudo = true;
        throw;
    }
}

} // namespace exportorders
