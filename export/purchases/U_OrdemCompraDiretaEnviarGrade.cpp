// The sending window's supplier grid.
#include "export/purchases/U_OrdemCompraDiretaEnviar.h"

#include "platform/data/Field.h"

namespace exportsettings {

// Creates the four columns first and then configures the two editable ones, because the editor and
// handler setup goes through the column pointers that the loop fills. Rows can be changed but
// neither inserted nor deleted here.
void TF_OrdemCompraDiretaEnviar::montaGrade() {
    cxGridFornecedor->createLevel()->setGridView(DBTVFornecedor);
    DBTVFornecedor->dataController().setDataSource(DS_FornecedorGrid.get());
    ui::TcxGridOptionsData dados = DBTVFornecedor->optionsData();
    dados.inserting = dados.deleting = false;
    DBTVFornecedor->setOptionsData(dados);
    ui::TcxGridOptionsView vista = DBTVFornecedor->optionsView();
    vista.groupByBox = false;
    vista.footer = true;
    DBTVFornecedor->setOptionsView(vista);
    const bool espanhol = idioma_ == 2;
    struct Coluna {
        // A reference to the window's own pointer member, so that assigning it in the loop sets
        // the member itself.
        ui::TcxGridDBColumn*& coluna;
        const char* campo;
        const char* titulo;
        bool editavel;
    };
    const Coluna colunas[] = {
        {DBTVFornecedorCODIGO_FORNECEDOR, "CODIGO_FORNECEDOR", espanhol ? "Codigo" : "Código", false},
        {DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR, "RAZAO_SOCIAL_FORNECEDOR",
         espanhol ? "Proveedor" : "Fornecedor", false},
        {DBTVFornecedorFORMATO_ENVIO, "FORMA_ENVIO", "Formato Envio", true},
        {DBTVFornecedorENVIAR_ORDEM, "ENVIAR_ORDEM", "Enviar", true},
    };
    for (const Coluna& c : colunas) {
        c.coluna = DBTVFornecedor->createColumn(std::string("DBTVFornecedor") + c.campo);
        c.coluna->setFieldName(c.campo);
        c.coluna->setCaption(c.titulo);
        c.coluna->setOptionsEditing(c.editavel);
    }
    ui::TcxColumnProperties& forma = DBTVFornecedorFORMATO_ENVIO->properties();
    forma.setKind(ui::TcxEditorKind::ComboBox);
    // These texts do not vary with the language, because the handler passes the stored value on as
    // the sending form.
    forma.setItems({"Impresso", "E-Mail", "Web"});
    forma.setImmediatePost(true);
    ui::TcxColumnProperties& enviar = DBTVFornecedorENVIAR_ORDEM->properties();
    enviar.setKind(ui::TcxEditorKind::CheckBox);
    // Ticked stores 1 and cleared stores 0; the handler below compares with 1.
    enviar.setCheckValues(1, 0);
    enviar.setImmediatePost(true);
    // Once the grid row holds the new value, the supplier's orders follow it.
    forma.OnChange = [this](ui::TcxGridDBColumn&) {
        // Reads the query's current row and not the editor, which is why the column posts
        // immediately.
        DBTVFornecedorFORMATO_ENVIOPropertiesValidate(
            Q_FornecedorGrid->FieldByName("FORMA_ENVIO").AsString());
    };
    // Anything other than 1 in the row is passed on as unticked.
    enviar.OnChange = [this](ui::TcxGridDBColumn&) {
        DBTVFornecedorENVIAR_ORDEMPropertiesValidate(
            Q_FornecedorGrid->FieldByName("ENVIAR_ORDEM").AsInteger() == 1);
    };
}

} // namespace exportsettings
