// The order's document models ("Documentos" tab): their grid, buttons and menu, the model search and
// the check of a typed code, and the shipping documents window.
#include "export/documents/ConsultasAnexos.h"
#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/MessageBox.h"

#include <charconv>
#include <string>

namespace exportorders {

namespace modelosordem {

// Never returns: the abort ends the caller's work after the message. ValidaModeloDocumento relies
// on this when it uses the code right after the check for a missing one.
[[noreturn]] void recusaModelo(const char* mensagem) {
    frame::Application().messageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

// The typed code as a whole number; nothing for any other text.
std::optional<long long> codigoModelo(const rtl::Variant& valor) {
    if (valor.isNull() || valor.isEmpty()) return std::nullopt;
    const std::string texto = rtl::Trim(valor.asString());
    long long codigo = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), codigo);
    // The whole text has to be consumed: " 12 " is trimmed and gives 12, while "12a" and "12.0"
    // stop early and give nothing. "+5" is refused because from_chars takes no plus sign, and a
    // number too large for long long comes back as an error.
    if (erro != std::errc() || fim != texto.data() + texto.size() || texto.empty()) return std::nullopt;
    return codigo;
}

// Only "R" is a report; a null or any other value is shown as a document.
std::string tipoModelo(const rtl::Variant& tipo) {
    return !tipo.isNull() && tipo.asString() == "R" ? "Relatório" : "Documento";
}

} // namespace modelosordem

void TF_OrdemVendaExportacaoDetalhe::ligaModelosDocumento() {
    data::TQuery& modelos = *Q_OrdemVendaDocumento;
    modelos.SQL().setText(SelectDocumentosOrdem());
    modelos.setUpdateObject(Upd_OrdemVendaDocumento.get());
    Upd_OrdemVendaDocumento->InsertSQL().setText(InsertDocumentoOrdem());
    Upd_OrdemVendaDocumento->ModifySQL().setText(UpdateDocumentoOrdem());
    Upd_OrdemVendaDocumento->DeleteSQL().setText(DeleteDocumentoOrdem());
    modelos.BeforeInsert = [this](data::TDataSet& d) { Q_OrdemVendaDocumentoBeforeInsert(d); };
    modelos.AfterInsert = [this](data::TDataSet& d) { Q_OrdemVendaDocumentoAfterInsert(d); };
    modelos.AfterPost = [this](data::TDataSet& d) { Q_OrdemVendaDocumentoAfterPost(d); };
    // The view button follows whether the list has rows. Opening is covered here; deleting and
    // posting set it again in their own handlers.
    modelos.AfterOpen = [this](data::TDataSet& d) { B_ImprimeDocumento->setEnabled(!d.IsEmpty()); };

    cxGrid6->setAlign(ui::TAlign::alClient);
    cxGrid6->createLevel()->setGridView(cxGrid6DBTableView1);
    cxGrid6->setPopupMenu(PopupMenuDocumento);
    cxGrid6DBTableView1->dataController().setDataSource(DS_OrdemVendaDocumento.get());
    ui::TcxGridOptionsData dados = cxGrid6DBTableView1->optionsData();
    dados.deleting = false; // through "Exclui", which asks and writes at once
    cxGrid6DBTableView1->setOptionsData(dados);
    const std::tuple<Coluna*, const char*, const char*> colunas[] = {
        {cxGrid6DBTableView1ID_MODELO_DOCUMENTO, "ID_MODELO_DOCUMENTO", "Código"},
        {cxGrid6DBTableView1MODELO, "MODELO", "Modelo"},
        {cxGrid6DBTableView1TIPO, "TIPO", "Tipo"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    // The model's name and type are not typed: they are filled from the query once a code is
    // searched for or validated.
    cxGrid6DBTableView1MODELO->setOptionsEditing(false);
    cxGrid6DBTableView1TIPO->setOptionsEditing(false);
    ui::TcxColumnProperties& codigo = cxGrid6DBTableView1ID_MODELO_DOCUMENTO->properties();
    codigo.setKind(ui::TcxEditorKind::ButtonEdit);
    codigo.OnButtonClick = [this](ui::TcxGridDBColumn&, int) { PesquisaModeloDocumento(); };
    // The value is passed by reference because the validation rewrites it as well as checking it.
    codigo.OnValidate = [this](ui::TcxGridDBColumn&, rtl::Variant& valor, std::string&, bool&) {
        ValidaModeloDocumento(valor);
    };
    cxGrid6DBTableView1->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        // F3 acts only in the code column, where it does the same as the cell's button and so
        // opens the model search. Other keys and columns keep their usual effect.
        if (key != ui::VK_F3 ||
            cxGrid6DBTableView1->focusedColumn() != cxGrid6DBTableView1ID_MODELO_DOCUMENTO)
            return;
        // Clearing the key marks it as handled, so that nothing else reacts to the same press.
        key = 0;
        cxGrid6DBTableView1->clickEditButton();
    };

    B_AdicionaDocumento->setHint("Inclui Anexo");
    B_ExcluiDocumento->setHint("Exclui Anexo");
    B_ImprimeDocumento->setHint("Visualizar o Anexo");
    B_AdicionaDocumento->OnClick = [this](ui::TComponent* sender) { B_AdicionaDocumentoClick(sender); };
    B_ExcluiDocumento->OnClick = [this](ui::TComponent* sender) { B_ExcluiDocumentoClick(sender); };
    B_ImprimeDocumento->OnClick = [this](ui::TComponent* sender) { B_ImprimeDocumentoClick(sender); };
    for (auto [item, botao] :
         {std::pair{Adiciona1Documento, B_AdicionaDocumento}, std::pair{Exclui1Documento, B_ExcluiDocumento}})
        item->OnClick = [botao](ui::TComponent*) {
            // The menu goes through the button, so a disabled button also disables its menu item.
            if (botao->enabled()) botao->click();
        };
}

// Insert runs the handlers that save the order and fill the keys; the model is then chosen in the
// code column, by typing or by search.
void TF_OrdemVendaExportacaoDetalhe::B_AdicionaDocumentoClick(ui::TComponent*) {
    if (!Q_OrdemVendaDocumento->Active()) reabrePorOrdem(*Q_OrdemVendaDocumento, "ID_ORDEM_VENDA");
    if (cxGrid6->canFocus()) cxGrid6->setFocus();
    Q_OrdemVendaDocumento->Insert();
}

void TF_OrdemVendaExportacaoDetalhe::B_ExcluiDocumentoClick(ui::TComponent*) {
    excluiLinhaAgora(*Q_OrdemVendaDocumento);
    // A delete can empty the list, and neither the open nor the post handler runs for it here, so
    // the button is set again.
    B_ImprimeDocumento->setEnabled(!Q_OrdemVendaDocumento->IsEmpty());
}

void TF_OrdemVendaExportacaoDetalhe::B_ImprimeDocumentoClick(ui::TComponent*) {
    // The window lives for one showing. The guard frees it on return and on exception alike, but
    // only if the reference still holds one.
    ui::ComponentRef<TF_OrdemVendaExportacaoDocumentos> documentos(
        ui::createForm<TF_OrdemVendaExportacaoDocumentos>(*this));
    struct Libera {
        ui::ComponentRef<TF_OrdemVendaExportacaoDocumentos>& janela;
        ~Libera() {
            if (janela) ui::freeComponent(janela.get());
        }
    } libera{documentos};
    documentos->showModal();
}

// Picks a model from the search and fills the row's code, name and type together. The row goes
// into edit only after both the choice and the lookup succeed, so a cancelled search or a model
// not found leaves it unchanged.
void TF_OrdemVendaExportacaoDetalhe::PesquisaModeloDocumento() {
    data::TQuery& modelos = *Q_OrdemVendaDocumento;
    const rtl::Variant escolha =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaModeloDocumento(), 1, 2, 3, forms::pgWordSearch, "",
                                       {{"ID_ORDEM_VENDA", cabecalho().FieldValues("ID_ORDEM_VENDA")},
                                        {"USUARIO", rtl::Variant(rtl::Trim(frame::UsuarioBanco()))}});
    if (escolha.isNull()) return;
    auto modelo = consulta<data::TQuery>("Q_ModeloEscolhido");
    modelo->SQL().setText(SelectModeloDocumentoOrdem());
    modelo->ParamByName("ID_MODELO_DOCUMENTO").setValue(escolha);
    modelo->ParamByName("USUARIO").setAsString(rtl::Trim(frame::UsuarioBanco()));
    modelo->ParamByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    // The type is given explicitly because a null value carries none of its own for the parameter.
    modelo->ParamByName("ID_ORDEM_VENDA_DOCUMENTO").setDataType(data::TFieldType::ftFloat);
    modelo->ParamByName("ID_ORDEM_VENDA_DOCUMENTO").setValue(rtl::Null());
    modelo->Open();
    if (modelo->IsEmpty()) return;
    if (!forms::EmEdicao(modelos)) modelos.Edit();
    modelos.FieldByName("ID_MODELO_DOCUMENTO").setValue(escolha);
    modelos.FieldByName("MODELO").setValue(modelo->FieldValues("DESCRICAO"));
    modelos.FieldByName("TIPO").setAsString(modelosordem::tipoModelo(modelo->FieldValues("TIPO")));
}

// Checks run in a fixed order and the first failure decides the message: not a whole number, not
// found, not granted to the user, already chosen. A model that is both ungranted and already
// chosen is therefore reported as not released.
void TF_OrdemVendaExportacaoDetalhe::ValidaModeloDocumento(rtl::Variant& valor) {
    data::TQuery& modelos = *Q_OrdemVendaDocumento;
    const std::optional<long long> codigo = modelosordem::codigoModelo(valor);
    if (!codigo) modelosordem::recusaModelo("Modelo de documento não encontrado!");
    auto modelo = consulta<data::TQuery>("Q_ModeloDigitado");
    modelo->SQL().setText(SelectModeloDocumentoOrdem());
    // A double holds whole numbers exactly up to 2^53, so a code below that reaches the query
    // unchanged.
    modelo->ParamByName("ID_MODELO_DOCUMENTO").setValue(static_cast<double>(*codigo));
    modelo->ParamByName("USUARIO").setAsString(rtl::Trim(frame::UsuarioBanco()));
    modelo->ParamByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    // The row's own key goes along with the code, which the search cannot do for its choice; it is
    // null when the list is closed.
    modelo->ParamByName("ID_ORDEM_VENDA_DOCUMENTO")
        .setValue(modelos.Active() ? modelos.FieldValues("ID_ORDEM_VENDA_DOCUMENTO") : rtl::Null());
    modelo->Open();
    if (modelo->IsEmpty()) modelosordem::recusaModelo("Modelo de documento não encontrado!");
    if (modelo->FieldByName("CONCEDIDO").AsFloat() < 1)
        modelosordem::recusaModelo("Modelo de documento não liberado para o seu usuário!");
    if (modelo->FieldByName("ESCOLHIDO").AsFloat() > 0)
        modelosordem::recusaModelo("Modelo de documento já escolhido para esta ordem de venda!");
    // Reached only after all the checks, so a refused code does not change the name or type shown.
    if (!forms::EmEdicao(modelos)) modelos.Edit();
    modelos.FieldByName("MODELO").setValue(modelo->FieldValues("DESCRICAO"));
    modelos.FieldByName("TIPO").setAsString(modelosordem::tipoModelo(modelo->FieldValues("TIPO")));
    // The code field is not set here; the accepted code goes back to the grid through the value,
    // in plain digits: " 007 " becomes "7".
    valor = rtl::Variant(std::to_string(*codigo));
}

// A model row needs the order's key in the database, so an order not yet stored is saved and then
// returned to edit. A failed save throws and stops the insert.
void TF_OrdemVendaExportacaoDetalhe::Q_OrdemVendaDocumentoBeforeInsert(data::TDataSet&) {
    if (!ordemNaoGravada()) return;
    Grava();
    cabecalho().Edit();
}

// The row's key comes from the sequence as soon as it is inserted, so validation can already pass
// it to the query before the row is written.
void TF_OrdemVendaExportacaoDetalhe::Q_OrdemVendaDocumentoAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_ORDEM_VENDA_DOCUMENTO")
        .setValue(frame::ProximoSequencial("novra_ven.sq_ordem_venda_documento"));
    DataSet.FieldByName("ID_ORDEM_VENDA").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
}

// The write comes first: if it fails, gravaLinhaAgora puts the row back into edit and throws, and
// the view button keeps its state.
void TF_OrdemVendaExportacaoDetalhe::Q_OrdemVendaDocumentoAfterPost(data::TDataSet& DataSet) {
    gravaLinhaAgora(*Q_OrdemVendaDocumento);
    B_ImprimeDocumento->setEnabled(!DataSet.IsEmpty());
}

} // namespace exportorders
