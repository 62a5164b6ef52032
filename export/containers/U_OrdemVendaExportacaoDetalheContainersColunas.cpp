// Container rows of the order: the container and product grids' columns, editors, formats and footers,
// the stuffing-type change, and the column and button states of the current container.
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/rtl/TextCase.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace exportorders {

namespace {

// Sets up the container and product grids once, then keeps their columns in step with the current
// container. ligaColunasContainers binds fields, editors, footers and event handlers, and must run
// first, because the later state changes look at the editor kind it assigns. From then on
// Q_ContainerAfterScroll, on a row change, and the stuffing-type handler, on an edit, decide which
// columns are open. Both go through estadoColunaContainer, which records cell styles in
// estilosContainer_, and the draw handler of both grids reads that list at paint time. This helper
// treats null, empty and zero-length text alike as "not filled".
bool vazioColunasContainer(const rtl::Variant& valor) {
    return valor.isNull() || valor.isEmpty() || valor.asString().empty();
}

} // namespace

// Walks one table for both grids, then adds what the table cannot express: hidden columns, lookup
// lists, footers and events. The editing flags given here are only starting values, since
// Q_ContainerAfterScroll and the stuffing-type handler override several of them for each
// container.
void TF_OrdemVendaExportacaoDetalhe::ligaColunasContainers() {
    using K = ui::TcxEditorKind;
    using T = TF_OrdemVendaExportacaoDetalhe;
    // In grid order: column, field, caption, editor, display format, editable.
    const std::tuple<Coluna*, const char*, const char*, K, const char*, bool> colunas[] = {
        {DTVContainerNUMERO_CONTAINER, "NUMERO_CONTAINER", "No. Container", K::Text, "", true},
        {DTVContainerDATA_CARREGAMENTO, "DATA_CARREGAMENTO", "Data Estufagem", K::DateEdit, "", true},
        {DTVContainerTIPO_ESTUFAGEM, "DESC_TIPO_ESTUFAGEM", "Tipo Estufagem", K::ComboBox, "", true},
        {DTVContainerID_ARMAZEM_EXPORTACAO, "ID_ARMAZEM_EXPORTACAO", "Armazem", K::ButtonEdit, "", true},
        {DTVContainerDESCRICAO_ARMAZEM, "DESCRICAO_ARMAZEM", "Nome Armazem", K::Text, "", false},
        {DTVContainerNOTA_SAIDA, "NOTA_SAIDA", "NF Remessa", K::ButtonEdit, "", true},
        {DTVContainerSEQUENCIAL_TRANSPORTADORA, "SEQUENCIAL_TRANSPORTADORA", "Transportadora", K::ButtonEdit,
         "", true},
        {DTVContainerRAZAO_SOCIAL_TRANSPORTADORA, "RAZAO_SOCIAL_TRANSPORTADORA",
         "Razão Social Transportadora", K::Text, "", false},
        {DTVContainerPLACA_VEICULO, "PLACA_VEICULO", "Placa Veículo", K::Text, "", true},
        {DTVContainerLACRE, "LACRE", "Lacre", K::Text, "", true},
        {DTVContainerLACRE_SIF, "LACRE_SIF", "Lacre SIF", K::Text, "", true},
        {DTVContainerDATA_TAXA_CAMBIO, "DATA_TAXA_CAMBIO", "Data Câmbio", K::DateEdit, "", true},
        {DTVContainerVALOR_TAXA_CAMBIO, "VALOR_TAXA_CAMBIO", "Valor Câmbio", K::Text, ",0.0000;(,0.0000)",
         true},
        {DTVContainerOBSERVACAO_EXPEDICAO, "OBSERVACAO_EXPEDICAO", "Observação Expedição", K::PopupMemo, "",
         true},
        {DTVContainerVALOR_FRETE, "VALOR_FRETE", "Frete", K::Text, ",0.000;(,0.000)", true},
        {DTVContainerSEQUENCIAL_PEDIDO, "SEQUENCIAL_PEDIDO", "Pedido Venda", K::Text, "", false},
        {DTVContainerNUMERO_NOTA, "NUMERO_NOTA", "No. NF Venda", K::Text, "", false},
        {DTVContainerPEDIDO_REFATURAMENTO, "PEDIDO_REFATURAMENTO", "Pedido Refaturamento", K::Text, "",
         false},
        {DTVContainerNOTA_REFATURAMENTO, "nota_refaturamento", "No. NF Refaturamento", K::Text, "", false},
        {DTVContainerDESCRICAO_SITUACAO, "DESCRICAO_SITUACAO", "Situação", K::Text, "", true},
        {DTVContainerID_CONTAINER, "ID_CONTAINER", "ID_CONTAINER", K::Text, "", true},
        {DTVContainerID_INVOICE, "ID_INVOICE", "ID_INVOICE", K::Text, "", true},
        {DTVContainerINICIOU_EXPEDICAO, "INICIOU_EXPEDICAO", "INICIOU_EXPEDICAO", K::Text, "", true},
        {DTVContainerProdutoCODIGO_EMPRESA, "CODIGO_EMPRESA", "Empresa", K::ButtonEdit, "", true},
        {DTVContainerProdutoSEQUENCIA_EMBARQUE, "SEQUENCIA_EMBARQUE", "Seq.", K::Text, "", true},
        {DTVContainerProdutoCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto", K::ButtonEdit, "", true},
        {DTVContainerProdutoDESCRICAO_PRODUTO, "DESCRICAO_PRODUTO", "Descrição", K::Text, "", false},
        {DTVContainerProdutoDESCRICAO_TIPO_UNIDADE, "DESCRICAO_TIPO_UNIDADE", "Und", K::ComboBox, "", false},
        {DTVContainerProdutoQUANTIDADE, "QUANTIDADE", "Quantidade Pedido", K::Text, ",0.000", true},
        {DTVContainerProdutoQUANTIDADE_EXPEDIDO, "QUANTIDADE_EXPEDIDO", "Estufado (Und)", K::Text, "", true},
        {DTVContainerProdutoPESO_EXPEDIDO, "PESO_EXPEDIDO", "Estufado (Peso Liq.)", K::Text, ",0.000", true},
        {DTVContainerProdutoPESO_BRUTO_EXPEDIDO, "PESO_BRUTO_EXPEDIDO", "Estufado (Peso Bruto)", K::Text,
         ",0.000", true},
        {DTVContainerProdutoVALOR, "VALOR", "Valor", K::LookupComboBox, "", true},
        {DTVContainerProdutoVALOR_UNITARIO_FOB, "VALOR_UNITARIO_FOB", "Unitário FOB", K::LookupComboBox, "",
         true},
        {DTVContainerProdutoVALOR_TOTAL_FOB, "VALOR_TOTAL_FOB", "Total FOB", K::Text, "", false},
        {DTVContainerProdutoVALOR_FRETE, "VALOR_FRETE", "Frete", K::Text, "", false},
        {DTVContainerProdutoVALOR_TOTAL, "VALOR_TOTAL", "Total Geral", K::Text, "", false},
    };
    for (auto [coluna, campo, titulo, editor, formato, editavel] : colunas) {
        // The component name alone picks the grid. DTVContainerVALOR_FRETE and
        // DTVContainerProdutoVALOR_FRETE both bind VALOR_FRETE, and only the "DTVContainerProduto"
        // prefix sends the second to the product grid, so a new product column must carry that
        // prefix.
        coluna->setGridView(coluna->name().starts_with("DTVContainerProduto") ? DTVContainerProduto
                                                                              : DTVContainer);
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->properties().setKind(editor);
        // An empty format leaves the column's own display untouched. Where a second section is
        // given it formats negatives, so -12.5 in the container freight column shows as (12.500).
        if (*formato != '\0') coluna->setDisplayFormat(formato);
        coluna->setOptionsEditing(editavel);
    }
    // These stay bound although hidden; ID_CONTAINER is also the key field given to the data
    // controller below.
    for (Coluna* oculta : {DTVContainerID_CONTAINER, DTVContainerID_INVOICE, DTVContainerINICIOU_EXPEDICAO})
        oculta->setVisible(false);
    // The item text matters to the code: DTVContainerTIPO_ESTUFAGEMPropertiesChange compares it
    // literally with "Terceirizado", so rewording an item here needs the same change there.
    DTVContainerTIPO_ESTUFAGEM->properties().setItems({"Local", "Terceirizado"});
    DTVContainerProdutoDESCRICAO_TIPO_UNIDADE->properties().setItems({"Peso", "Unidade"});
    DTVContainerProdutoDESCRICAO_TIPO_UNIDADE->properties().setReadOnly(true);
    // Key and list field are the same, so the value picked in the drop-down is the very value
    // stored in the product row, not an id standing for it.
    const std::tuple<Coluna*, data::TDataSource*, const char*> listas[] = {
        {DTVContainerProdutoVALOR, DS_LocalizaItem.get(), "VALOR"},
        {DTVContainerProdutoVALOR_UNITARIO_FOB, dsLocalizaProduto.get(), "VALOR_UNITARIO_FOB"},
    };
    for (auto [coluna, lista, chave] : listas) {
        coluna->properties().setListSource(lista);
        coluna->properties().setKeyFieldNames(chave);
        coluna->properties().setListFieldNames(chave);
        coluna->properties().setImmediatePost(true);
    }

    // The options are fetched as a copy, changed and set back. Without the set call the change
    // would be lost, and starting from the current options keeps those not named here.
    ui::TcxGridOptionsView vista = DTVContainer->optionsView();
    vista.newItemRow = true;
    vista.newItemRowInfoText = "Clique aqui para incluir um novo registro";
    DTVContainer->setOptionsView(vista);
    DTVContainer->dataController().setKeyFieldNames("ID_CONTAINER");
    ui::TcxGridOptionsSelection selecao = DTVContainer->optionsSelection();
    selecao.multiSelect = true;
    DTVContainer->setOptionsSelection(selecao);
    ui::TcxGridOptionsView vistaProduto = DTVContainerProduto->optionsView();
    vistaProduto.footer = true;
    DTVContainerProduto->setOptionsView(vistaProduto);
    // The sums appear in the footer switched on just above. The formatted ones show three
    // decimals; the stuffed units are added separately without a format, as their column has none
    // either.
    for (Coluna* soma :
         {DTVContainerProdutoQUANTIDADE, DTVContainerProdutoVALOR_TOTAL, DTVContainerProdutoVALOR_TOTAL_FOB,
          DTVContainerProdutoPESO_EXPEDIDO, DTVContainerProdutoPESO_BRUTO_EXPEDIDO})
        DTVContainerProduto->addFooterSummary(*soma, ui::TcxSummaryKind::skSum, ",0.000");
    DTVContainerProduto->addFooterSummary(*DTVContainerProdutoQUANTIDADE_EXPEDIDO, ui::TcxSummaryKind::skSum);

    // One handler serves both grids, as a column pointer belongs to just one of them. Selected
    // cells return early and so keep the selection look, and a column with no entry in the list
    // keeps its default style.
    auto desenha = [this](ui::TcxGridDBTableView&, ui::TcxCustomDrawCell& celula) {
        if (celula.selected) return;
        for (const auto& [coluna, estilo] : estilosContainer_)
            if (coluna == &celula.column) celula.style = estilo;
    };
    DTVContainer->OnCustomDrawCell = desenha;
    DTVContainerProduto->OnCustomDrawCell = desenha;

    DTVContainerTIPO_ESTUFAGEM->properties().OnChange = [this](ui::TcxGridDBColumn& c) {
        DTVContainerTIPO_ESTUFAGEMPropertiesChange(c);
    };
    using Botao = void (T::*)(ui::TcxGridDBColumn&, int);
    using Validacao = void (T::*)(ui::TcxGridDBColumn&, rtl::Variant&, std::string&, bool&);
    // Each of these columns accepts a code either typed, which goes through the validate method,
    // or searched with its button, so a new code column needs both handlers in its row.
    const std::tuple<Coluna*, Botao, Validacao> buscas[] = {
        {DTVContainerID_ARMAZEM_EXPORTACAO, &T::DTVContainerID_ARMAZEM_EXPORTACAOPropertiesButtonClick,
         &T::DTVContainerID_ARMAZEM_EXPORTACAOPropertiesValidate},
        {DTVContainerNOTA_SAIDA, &T::DTVContainerNOTA_SAIDAPropertiesButtonClick,
         &T::DTVContainerNOTA_SAIDAPropertiesValidate},
        {DTVContainerSEQUENCIAL_TRANSPORTADORA,
         &T::DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesButtonClick,
         &T::DTVContainerSEQUENCIAL_TRANSPORTADORAPropertiesValidate},
        {DTVContainerProdutoCODIGO_EMPRESA, &T::DTVContainerProdutoCODIGO_EMPRESAPropertiesButtonClick,
         &T::DTVContainerProdutoCODIGO_EMPRESAPropertiesValidate},
        {DTVContainerProdutoCODIGO_PRODUTO, &T::DTVContainerProdutoCODIGO_PRODUTOPropertiesButtonClick,
         &T::DTVContainerProdutoCODIGO_PRODUTOPropertiesValidate},
    };
    // The member pointers are captured by value because the loop variables and the table are gone
    // when the events fire.
    for (auto [coluna, botao, validacao] : buscas) {
        coluna->properties().OnButtonClick = [this, botao](ui::TcxGridDBColumn& c, int i) {
            (this->*botao)(c, i);
        };
        coluna->properties().OnValidate = [this, validacao](ui::TcxGridDBColumn& c, rtl::Variant& v,
                                                            std::string& e, bool& erro) {
            (this->*validacao)(c, v, e, erro);
        };
    }
    // F3 presses the search button of the focused code column while it is enabled; the views' own key
    // handling (expand and collapse) follows.
    const std::tuple<ui::TcxGridDBTableView*, std::vector<Coluna*>> teclas[] = {
        {DTVContainer,
         {DTVContainerID_ARMAZEM_EXPORTACAO, DTVContainerNOTA_SAIDA, DTVContainerSEQUENCIAL_TRANSPORTADORA}},
        {DTVContainerProduto, {DTVContainerProdutoCODIGO_PRODUTO}},
    };
    for (const auto& [visao, codigos] : teclas) {
        // The previous handler is copied into the capture before the assignment replaces it, and
        // is called last with the key unchanged, so it sees F3 as well. The column list is copied
        // too, since the table is local. The button test is the one estadoColunaContainer
        // controls, so F3 does nothing on a column closed for the current container.
        visao->OnKeyDown = [v = visao, codigos, anterior = visao->OnKeyDown](ui::TComponent* s, ui::Key& k,
                                                                             ui::ShiftState sh) {
            Coluna* focada = v->focusedColumn();
            if (k == ui::VK_F3 && focada != nullptr && std::ranges::find(codigos, focada) != codigos.end() &&
                focada->properties().buttonEnabled(0))
                v->clickEditButton(0);
            if (anterior) anterior(s, k, sh);
        };
    }
    // The plate is typed in upper case.
    DTVContainerPLACA_VEICULO->properties().OnValidate = [](ui::TcxGridDBColumn&, rtl::Variant& texto,
                                                            std::string&, bool&) {
        // Null and empty values pass through as they are, so clearing the plate does not turn a
        // null into text; "abc1d23" becomes "ABC1D23".
        if (!texto.isNull() && !texto.isEmpty()) texto = rtl::Variant(rtl::AnsiUpperCase(texto.asString()));
    };
    DTVContainerProdutoVALOR_UNITARIO_FOB->properties().OnInitPopup = [this](ui::TcxGridDBColumn& c) {
        DTVContainerProdutoVALOR_UNITARIO_FOBPropertiesInitPopup(c);
    };
}

// The single place where editing, search button and style change together. The button needs its
// own call because the editing option does not cover it.
void TF_OrdemVendaExportacaoDetalhe::estadoColunaContainer(ui::TcxGridDBColumn& coluna, bool editavel,
                                                           const ui::TcxCellStyle* estilo) {
    coluna.setOptionsEditing(editavel);
    if (coluna.properties().kind() == ui::TcxEditorKind::ButtonEdit)
        coluna.properties().setButtonEnabled(0, editavel);
    // Removing the old entry first keeps at most one style per column, so the list does not grow
    // as the user scrolls. A null style therefore just returns the column to its default look.
    std::erase_if(estilosContainer_, [&coluna](const auto& par) { return par.first == &coluna; });
    if (estilo != nullptr) estilosContainer_.emplace_back(&coluna, *estilo);
}

void TF_OrdemVendaExportacaoDetalhe::abreColunaContainer(ui::TcxGridDBColumn& coluna, bool aberta) {
    estadoColunaContainer(coluna, aberta, aberta ? &estiloAbertoContainer : &estiloConteudoContainer);
}

// Opens or closes the warehouse, carrier and plate columns as a group.
void TF_OrdemVendaExportacaoDetalhe::colunasArmazemContainer(bool abre) {
    for (Coluna* coluna : {DTVContainerID_ARMAZEM_EXPORTACAO, DTVContainerSEQUENCIAL_TRANSPORTADORA,
                           DTVContainerPLACA_VEICULO})
        abreColunaContainer(*coluna, abre);
    // The outgoing note is closed with the group but not opened with it, because opening also
    // depends on the products; callers that pass true must settle that column themselves
    // afterwards.
    if (!abre) abreColunaContainer(*DTVContainerNOTA_SAIDA, false);
}

// Stores the code for the chosen text, then sets the columns from the code. Choosing
// "Terceirizado" writes "T", which opens the warehouse group.
void TF_OrdemVendaExportacaoDetalhe::DTVContainerTIPO_ESTUFAGEMPropertiesChange(ui::TcxGridDBColumn&) {
    data::TQuery& q = *Q_Container;
    const std::string escolhido = q.FieldByName("DESC_TIPO_ESTUFAGEM").AsString();
    if (escolhido == "Terceirizado" || escolhido == "Armazem") {
        // The row must be in edit state before a field is assigned; a row already being edited or
        // inserted is left in that state.
        if (!forms::EmEdicao(q)) q.Edit();
        q.FieldByName("tipo_estufagem").setAsString("T");
    }
    // Read after the assignment above, so a choice just made counts at once.
    const std::string tipo = q.FieldByName("tipo_estufagem").AsString();
    if (tipo != "T" && tipo != "A") {
        colunasArmazemContainer(false);
        return;
    }
    colunasArmazemContainer(true);
    // Has to follow the group call, which leaves this column alone when opening. With no products
    // in the container the note can be entered; with 3 it is closed.
    abreColunaContainer(*DTVContainerNOTA_SAIDA, produtosContainer() == 0);
}

// Recomputes the column and button states for the row just reached. The main switch is whether the
// container already has a sales note number: once it does, product code, quantity and values are
// locked.
void TF_OrdemVendaExportacaoDetalhe::Q_ContainerAfterScroll(data::TDataSet& d) {
    // With no current row there is nothing to judge by, so the states stay as they were.
    if (!d.Active() || d.IsEmpty()) return;
    const bool semNota = vazioColunasContainer(d.FieldValues("numero_nota"));
    const std::string tipo = d.FieldByName("tipo_estufagem").AsString();
    estadoColunaContainer(*DTVContainerDATA_CARREGAMENTO, semNota,
                          semNota ? &estiloConteudoContainer : &estiloAbertoContainer);

    colunasArmazemContainer(tipo == "T");
    // For type "T" the outgoing note and the stuffed quantities depend on each other. With 4
    // products and no note, the note is closed and the stuffed units and net weight can be typed;
    // with 4 products and a note, the note is open and those two are locked. With no products the
    // note is open.
    if (tipo == "T") {
        const int produtos = produtosContainer();
        const bool semRemessa = vazioColunasContainer(d.FieldValues("NOTA_SAIDA"));
        abreColunaContainer(*DTVContainerNOTA_SAIDA, produtos == 0 || !semRemessa);
        if (produtos > 0)
            for (Coluna* estufado :
                 {DTVContainerProdutoQUANTIDADE_EXPEDIDO, DTVContainerProdutoPESO_EXPEDIDO})
                estufado->setOptionsEditing(semRemessa);
    }

    for (Coluna* coluna : {DTVContainerProdutoCODIGO_PRODUTO, DTVContainerProdutoQUANTIDADE,
                           DTVContainerProdutoVALOR_UNITARIO_FOB, DTVContainerProdutoVALOR})
        coluna->setOptionsEditing(semNota);
    // Changing the editing option does not touch the search button, so it is disabled separately;
    // otherwise the button and F3 would still work on a locked product code.
    DTVContainerProdutoCODIGO_PRODUTO->properties().setButtonEnabled(0, semNota);
    const bool valoresLivres = semNota && parametro("permite_alterar_vlr_container") == 1;
    // Null drops the column's style entry, which happens only when there is no sales note and the
    // parameter is 1; in the other cases the open style is drawn.
    for (Coluna* valor : {DTVContainerProdutoVALOR_UNITARIO_FOB, DTVContainerProdutoVALOR})
        estadoColunaContainer(*valor, semNota, valoresLivres ? nullptr : &estiloAbertoContainer);

    // The integration locks adding and deleting only when it is in use and neither permission is
    // 1. With values 1, 0, 0 it locks; a 1 in either permission is enough to release it.
    const bool integracaoTrava = parametro("utiliza_integracao_osgt") != 0 &&
                                 parametro("OSGT_PERMITE_EDITAR_INVOICE") != 1 &&
                                 parametro("OSGT_PERMITE_EDITAR_CONTAINER") != 1;
    if (integracaoTrava) {
        b_adiciona->setEnabled(false);
        b_exclui->setEnabled(false);
    } else {
        // With a sales note the add button still works while the focus is outside the product
        // grid, so another container can be started but no product added to this one. Deleting
        // needs a container without a note in either grid.
        b_adiciona->setEnabled(semNota || cxGrid1->focusedView() != DTVContainerProduto);
        b_exclui->setEnabled(semNota);
    }

    // The container window may not exist, hence the pointer test. Its quantity column is hidden
    // only for type "L" when the current product row has stuffed units or net weight: with 10
    // units it hides, with both fields empty it shows.
    if (!semNota && Q_ContainerProduto->Active() && F_OrdemVendaExportacaoDetalheContainer != nullptr) {
        const bool semEstufado =
            vazioColunasContainer(Q_ContainerProduto->FieldValues("QUANTIDADE_EXPEDIDO")) &&
            vazioColunasContainer(Q_ContainerProduto->FieldValues("PESO_EXPEDIDO"));
        F_OrdemVendaExportacaoDetalheContainer->DTVProdutoQUANTIDADE->setVisible(semEstufado || tipo != "L");
    }

    // Runs for each current row, whichever branches were taken above. The raw field values are
    // passed, so a null arrives as a null rather than as empty text.
    setaBotaoLiberarExpedicao(d.FieldValues("tipo_estufagem"), d.FieldValues("iniciou_expedicao"),
                              d.FieldValues("numero_nota"), d.FieldValues("sequencial_pedido"));
}

} // namespace exportorders
