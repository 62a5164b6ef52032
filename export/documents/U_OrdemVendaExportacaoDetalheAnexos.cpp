// The order's image attachments ("Produtos" tab): their grid and buttons, the file loaded into one,
// its view, and the writes the three lists of files and document models share.
#include "export/documents/ConsultasAnexos.h"
#include "export/documents/U_OrdemVendaExportacaoDetalheAnexosDesenho.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/os/FileReplace.h"
#include "platform/os/Programs.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenDialog.h"

#include <string>

namespace exportorders {

namespace anexosordem {

// The extension exactly as typed, from the last dot of the last component; empty without one.
std::string extensaoAnexo(const std::string& nome) {
    // The last component is cut out first, so a dot in a folder name is not taken for an
    // extension: "C:/v1.2/foto" leaves "foto" and gives an empty result, while "C:/v1.2/foto.JPG"
    // gives ".JPG".
    const std::string ultimo =
        nome.substr(nome.find_last_of("/\\") == std::string::npos ? 0 : nome.find_last_of("/\\") + 1);
    const std::size_t ponto = ultimo.find_last_of('.');
    return ponto == std::string::npos ? std::string() : ultimo.substr(ponto);
}

// The comparison is by exact spelling, so "foto.jpg" and "foto.JPG" pass while "foto.Jpg" and
// "foto.jpeg" do not.
bool extensaoAnexoAceita(const std::string& nome) {
    const std::string e = extensaoAnexo(nome);
    return e == ".bmp" || e == ".jpg" || e == ".BMP" || e == ".JPG";
}

// Puts the attachment into edit when it leaves, also when the load stopped or failed.
struct AnexoEmEdicao {
    data::TQuery& anexos;
    // The destructor may run while an exception is already unwinding the load, and a second one
    // leaving it would end the program; hence the catch that swallows everything.
    ~AnexoEmEdicao() {
        try {
            if (anexos.Active() && !forms::EmEdicao(anexos) && !anexos.IsEmpty()) anexos.Edit();
        } catch (...) { // the load's own outcome is the one to report
        }
    }
};

} // namespace anexosordem

// The design comes last because it places buttons on strips beside grids that the three calls
// before it have set up.
void TF_OrdemVendaExportacaoDetalhe::ligaAnexos() {
    ligaAnexosImagem();
    ligaModelosDocumento();
    ligaDocsAnexos();
    desenhaAbasDocumentos(*this);
}

// Sends the row just posted to the database at once. When that fails the row goes back into edit
// before the error is passed on, so the user can correct what was typed and post again.
void TF_OrdemVendaExportacaoDetalhe::gravaLinhaAgora(data::TQuery& q) {
    if (!q.UpdatesPending()) return;
    try {
        forms::GravaAlteracoesAgora(q);
    } catch (...) {
        if (q.Active() && !forms::EmEdicao(q) && !q.IsEmpty()) q.Edit();
        throw;
    }
}

// Shared by the image attachments and the document models. Any answer other than Yes, including
// closing the question, leaves the row alone.
void TF_OrdemVendaExportacaoDetalhe::excluiLinhaAgora(data::TQuery& q) {
    if (!q.Active() || q.IsEmpty()) return;
    if (frame::Application().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    forms::ExcluiRegistroAtual(q, forms::Aplicacao::PrimeiroErro, nullptr);
}

void TF_OrdemVendaExportacaoDetalhe::ligaAnexosImagem() {
    Q_Anexos->SQL().setText(SelectAnexosOrdem());
    Q_Anexos->setUpdateObject(Upd_Anexos.get());
    Upd_Anexos->InsertSQL().setText(InsertAnexoOrdem());
    Upd_Anexos->ModifySQL().setText(UpdateAnexoOrdem());
    Upd_Anexos->DeleteSQL().setText(DeleteAnexoOrdem());
    // These events carry a new row through: BeforeInsert saves an order still in edit, AfterInsert
    // fills the keys, and AfterPost writes the row.
    Q_Anexos->BeforeInsert = [this](data::TDataSet& d) { Q_AnexosBeforeInsert(d); };
    Q_Anexos->AfterInsert = [this](data::TDataSet& d) { Q_AnexosAfterInsert(d); };
    Q_Anexos->AfterPost = [this](data::TDataSet& d) { Q_AnexosAfterPost(d); };
    Q_LocalizaAnexo->SQL().setText(SelectLocalizaAnexoOrdem());

    GroupBoxAnexos->setCaption("Anexos");
    GroupBoxAnexos->setAlign(ui::TAlign::alBottom);
    cxGrid5->setAlign(ui::TAlign::alClient);
    cxGrid5->createLevel()->setGridView(cxGrid5DBTableView1);
    cxGrid5DBTableView1->dataController().setDataSource(DS_Anexos.get());
    ui::TcxGridOptionsData dados = cxGrid5DBTableView1->optionsData();
    dados.deleting = false; // through "Exclui Anexo", which asks and writes at once
    cxGrid5DBTableView1->setOptionsData(dados);
    cxGrid5DBTableView1DESCRICAO->setFieldName("DESCRICAO");
    cxGrid5DBTableView1DESCRICAO->setCaption("Descrição");
    cxGrid5DBTableView1NOME_ARQUIVO->setFieldName("NOME_ARQUIVO");
    cxGrid5DBTableView1NOME_ARQUIVO->setCaption("Nome Arquivo");
    cxGrid5DBTableView1NOME_ARQUIVO->properties().setKind(ui::TcxEditorKind::ButtonEdit);
    // The name is not typed: CarregaArquivoAnexo sets it from the chosen file, which keeps the
    // name and the stored content in step.
    cxGrid5DBTableView1NOME_ARQUIVO->properties().setReadOnly(true);
    cxGrid5DBTableView1NOME_ARQUIVO->properties().OnButtonClick = [this](ui::TcxGridDBColumn&, int) {
        CarregaArquivoAnexo();
    };
    const std::tuple<Busca*, const char*, void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)>
        botoes[] = {
            {SpeedButton6, "Inclui Anexo", &TF_OrdemVendaExportacaoDetalhe::SpeedButton6Click},
            {SpeedButton7, "Exclui Anexo", &TF_OrdemVendaExportacaoDetalhe::SpeedButton7Click},
            {SpeedButton5, "Visualizar o Anexo", &TF_OrdemVendaExportacaoDetalhe::SpeedButton5Click},
        };
    for (auto [botao, dica, acao] : botoes) {
        botao->setHint(dica);
        // The handler is captured by value because the table of buttons is local and is gone by
        // the time a button is clicked.
        botao->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    }
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton6Click(ui::TComponent*) {
    // The list is opened on demand for the current order, since a row cannot be inserted into a
    // closed dataset.
    if (!Q_Anexos->Active()) reabrePorOrdem(*Q_Anexos, "ID_ORDEM_VENDA");
    if (cxGrid5->canFocus()) cxGrid5->setFocus();
    Q_Anexos->Insert();
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton7Click(ui::TComponent*) {
    excluiLinhaAgora(*Q_Anexos);
}

// Uses the current row for its key only: the name and content are fetched by Q_LocalizaAnexo,
// written to a file for the user and handed to the program associated with it.
void TF_OrdemVendaExportacaoDetalhe::SpeedButton5Click(ui::TComponent*) {
    if (!Q_Anexos->Active() || Q_Anexos->IsEmpty()) return;
    data::TQuery& localiza = *Q_LocalizaAnexo;
    // Closed before the key is set, so that Open runs the query again for the current row and does
    // not keep the result of an earlier view.
    localiza.Close();
    localiza.ParamByName("ID_ORDEM_VENDA_ANEXO").setValue(Q_Anexos->FieldValues("ID_ORDEM_VENDA_ANEXO"));
    localiza.Open();
    // A row that the database does not return, such as one not yet written, ends the view without
    // a message.
    if (localiza.IsEmpty()) return;
    const std::string caminho = os::writeUserFile(localiza.FieldByName("NOME_ARQUIVO").AsString(),
                                                  localiza.FieldByName("ARQUIVO").AsString());
    localiza.Close();
    if (!os::openWithAssociatedProgram(caminho))
        throw rtl::Error("Não foi possível abrir o arquivo " + caminho + " com o programa associado.");
}

void TF_OrdemVendaExportacaoDetalhe::CarregaArquivoAnexo() {
    data::TQuery& anexos = *Q_Anexos;
    // A row being inserted into an otherwise empty list still counts, which is why an empty list
    // is refused only when nothing is in edit.
    if (!anexos.Active() || (anexos.IsEmpty() && !forms::EmEdicao(anexos))) return;
    // Declared before the other guards, so it is destroyed last: the flag is reset and the dialog
    // freed before the row goes back into edit. A cancelled dialog passes through here as well.
    anexosordem::AnexoEmEdicao emEdicao{anexos};
    auto* dialogo = ui::create<ui::TOpenDialog>(*this, "OpenDialogAnexo");
    struct Libera {
        ui::TOpenDialog* dialogo;
        ~Libera() { ui::freeComponent(dialogo); }
    } libera{dialogo};
    dialogo->setFilter("*.bmp|*.bmp|*.jpg|*.jpg");
    if (!dialogo->execute()) return;
    const std::string escolhido = dialogo->fileName();
    // The dialog's filter only narrows what is listed, and another name can still be typed, so the
    // extension is checked again here.
    if (!anexosordem::extensaoAnexoAceita(escolhido)) {
        frame::Application().messageDlg(" Tipo de Arquivo inválido! ", ui::TMsgDlgType::mtError,
                                        ui::mbOKOnly);
        rtl::abort();
    }
    std::string conteudo;
    // The file is read before the row is touched, so an unreadable one leaves the attachment's
    // name as it was.
    if (!os::readChosenFile(escolhido, conteudo))
        throw rtl::Error("Não foi possível abrir o arquivo \"" + escolhido + "\".");
    const std::string nome = os::fileNameOf(escolhido);
    if (!forms::EmEdicao(anexos)) anexos.Edit();
    anexos.FieldByName("NOME_ARQUIVO").setAsString(nome);
    // The post writes nothing itself here: the row and its content go in one transaction, and a
    // failure rolls both back with the row in edit as typed.
    gravandoArquivoAnexo = true;
    // Resets the flag on failure too; left set, it would make Q_AnexosAfterPost skip the write of
    // later posts.
    struct Fim {
        bool& gravando;
        ~Fim() { gravando = false; }
    } fim{gravandoArquivoAnexo};
    forms::GravaRegistro(anexos, forms::Aplicacao::PrimeiroErro, [&] {
        auto atualiza = consulta<data::TQuery>("Q_GravaArquivoAnexo");
        atualiza->SQL().setText(UpdateArquivoAnexoOrdem());
        atualiza->ParamByName("ARQUIVO").setAsBlob(db::Bytes(conteudo.begin(), conteudo.end()));
        // The content goes in by the row's key, so the row itself has to be in the database before
        // this statement can find it.
        atualiza->ParamByName("ID_ORDEM_VENDA_ANEXO").setValue(anexos.FieldValues("ID_ORDEM_VENDA_ANEXO"));
        atualiza->ExecSQL();
    });
}

// The new row refers to the order by its key, so an order in edit is saved first and then put back
// into edit for the user to go on. If that save throws, the insert does not take place.
void TF_OrdemVendaExportacaoDetalhe::Q_AnexosBeforeInsert(data::TDataSet&) {
    if (!cabecalhoEmEdicao()) return;
    Grava();
    cabecalho().Edit();
}

void TF_OrdemVendaExportacaoDetalhe::Q_AnexosAfterInsert(data::TDataSet& DataSet) {
    // The key is drawn from the sequence at insert, not at the write, so it is already known when
    // CarregaArquivoAnexo stores the content by it.
    DataSet.FieldByName("ID_ORDEM_VENDA_ANEXO")
        .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_ORDEM_VENDA_ANEXO"));
    DataSet.FieldByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
}

// An ordinary post, such as a changed description, is written here. While a file is being loaded
// the post leaves the write to GravaRegistro, which would otherwise find the row already written
// apart from its content.
void TF_OrdemVendaExportacaoDetalhe::Q_AnexosAfterPost(data::TDataSet&) {
    if (!gravandoArquivoAnexo) gravaLinhaAgora(*Q_Anexos);
}

} // namespace exportorders
