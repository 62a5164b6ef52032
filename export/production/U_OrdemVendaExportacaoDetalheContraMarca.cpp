// The counter-mark window of an export order: its lines, the name rule, the check and the save.
#include "export/production/U_OrdemVendaExportacaoDetalheContraMarca.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasContraMarca.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/MessageBox.h"

#include <string>
#include <tuple>

namespace exportorders {

namespace janelacontramarca {

// Shares the quantities of an order's items among its counter-marks, one line for each item in a
// mark. On showing, the mark's stored lines are read and then completed from the order's item
// dataset, new lines starting with what the other marks leave. Saving first checks the lines,
// dropping the unticked ones, and only then writes header and lines. Line edits stay in a cache
// until that write. The item dataset belongs to the order window and its cursor is moved here;
// null quantities count as 0 in the sums and comparisons.
rtl::Number numero(const rtl::Variant& valor) {
    if (valor.isNull() || valor.isEmpty()) return rtl::Number::of(std::int64_t{0});
    return rtl::Number::of(valor.asDouble());
}

// A whole number stays an integer in the variant and the rest go in as double, so 600 is stored as
// 600 and 600.5 keeps its fraction.
rtl::Variant variante(const rtl::Number& n) {
    return n.isInteger ? rtl::Variant(static_cast<long long>(n.integer)) : rtl::Variant(n.real);
}

// The item's column, or its stand-in when the item dataset has no such column; null without either.
rtl::Variant campoItem(const data::TDataSet& itens, const char* nome, const char* substituto) {
    // The first column wins whenever it exists, even with a null value; the substitute serves only
    // when the column is absent.
    if (const data::TField* f = itens.FindField(nome)) return f->Value();
    if (const data::TField* f = itens.FindField(substituto)) return f->Value();
    return rtl::Null();
}

// "Peso" or "Unidade": the item's unit text, or the one its unit code gives.
std::string unidadeItem(const data::TDataSet& itens) {
    if (const data::TField* f = itens.FindField("DESCRICAO_TIPO_UNIDADE")) return f->AsString();
    const data::TField* tipo = itens.FindField("TIPO_UNIDADE");
    // Only the code "P" gives "Peso"; another code or no such column gives "Unidade". Both texts
    // are compared literally by the format and limit checks, so they must change together.
    return tipo != nullptr && tipo->AsString() == "P" ? "Peso" : "Unidade";
}

// Shows the message and raises the silent exception, so it never returns: the checks need no
// return after it, and Grava stops before its write.
[[noreturn]] void recusa(const std::string& mensagem) {
    frame::Application().messageDlg(mensagem, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

} // namespace janelacontramarca

namespace jcm = janelacontramarca;

TF_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca(
    TF_OrdemVendaExportacaoDetalhe& o)
    : ordem(o) {
    setName("F_OrdemVendaExportacaoDetalheContraMarca");
    setCaption("Detalhes Contra Marca");
    Label1->setCaption("Contra Marca");
    edtContraMarca->setDataSource(ordem.DS_ContraMarca.get());
    edtContraMarca->setDataField("CONTRA_MARCA");
    GroupBox1->setCaption("Itens");
    grdItens->setAlign(ui::TAlign::alClient);

    data::TQuery& linhas = *Q_ContraMarcaItem;
    linhas.setDatabaseName("Data_Base");
    linhas.SQL().setText(SelectContraMarcaItem());
    // Edits, new lines and deletions wait in the cache until Grava applies them, so a refused
    // check has written nothing.
    linhas.setCachedUpdates(true);
    linhas.setUpdateObject(upd_ContraMarcaItem.get());
    upd_ContraMarcaItem->InsertSQL().setText(InsertContraMarcaItem());
    upd_ContraMarcaItem->ModifySQL().setText(UpdateContraMarcaItem());
    upd_ContraMarcaItem->DeleteSQL().setText(DeleteContraMarcaItem());

    auto* visao = ui::create<ui::TcxGridDBBandedTableView>(*this, "grdItensDBBandedTableView1");
    grdItensDBBandedTableView1 = visao;
    grdItens->createLevel()->setGridView(visao);
    visao->dataController().setDataSource(DS_ContraMarcaItem.get());
    visao->addBand("");
    // The returned index places the last three columns in this band; the 0 of the others is the
    // untitled band added just before.
    const int quantidade = visao->addBand("Quantidade");
    // Each entry carries the address of a column member, which lets the loop create the column and
    // store it in its member in one pass.
    const std::tuple<ui::TcxGridDBColumn**, const char*, const char*, int> colunas[] = {
        {&grdItensSELECIONADO, "SELECIONADO", "Habilitar", 0},
        {&grdItensCODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto", 0},
        {&grdItensDESCRICAO_PRODUTO, "DESCRICAO_PRODUTO", "Descrição", 0},
        {&grdItensDESC_TIPO_UNIDADE, "DESC_TIPO_UNIDADE", "Tipo", quantidade},
        {&grdItensQUANTIDADE, "QUANTIDADE", "Quantidade", quantidade},
        {&grdItensVOLUME, "VOLUME", "Volume", quantidade},
    };
    for (auto [membro, campo, titulo, banda] : colunas) {
        ui::TcxGridDBColumn* coluna = visao->createColumn(std::string("grdItens") + campo);
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setBandIndex(banda);
        // Every column starts locked; the tick and the quantity are opened again right after the
        // loop.
        coluna->setOptionsEditing(false);
        *membro = coluna;
    }
    grdItensSELECIONADO->setOptionsEditing(true);
    grdItensQUANTIDADE->setOptionsEditing(true);
    // The footer of the quantities shows the boxes: VOLUME is summed, not shown as a column.
    grdItensVOLUME->setVisible(false);
    ui::TcxColumnProperties& habilitar = grdItensSELECIONADO->properties();
    habilitar.setKind(ui::TcxEditorKind::CheckBox);
    habilitar.setCheckValues(1, 0);
    // The tick is posted as soon as it changes, because the OnChange handler looks for ticked
    // lines in the dataset, not in the editor.
    habilitar.setImmediatePost(true);
    habilitar.OnChange = [this](ui::TcxGridDBColumn&) { HabilitaNomeContraMarca(); };
    ui::TcxGridOptionsData dados = visao->optionsData();
    // Lines come only from the order's items, and to take one out the user unticks it.
    dados.inserting = false;
    dados.deleting = false;
    visao->setOptionsData(dados);
    ui::TcxGridOptionsView vista = visao->optionsView();
    vista.footer = true;
    vista.groupByBox = false;
    visao->setOptionsView(vista);
    visao->addFooterSummary(*grdItensVOLUME, ui::TcxSummaryKind::skSum, "#,##0.00");

    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    setActiveControl(edtContraMarca);
    desenha();
}

rtl::Variant TF_OrdemVendaExportacaoDetalheContraMarca::idOrdemVenda() const {
    return MainTable->FieldValues("ID_ORDEM_VENDA");
}

// Quantity of a product held by the order's other marks. The line passed in `fora` is left out, as
// the callers compare or add its own quantity separately. The result can be null, so callers pass
// it through numero.
rtl::Variant
TF_OrdemVendaExportacaoDetalheContraMarca::quantidadeOutrasMarcas(const rtl::Variant& codigoProduto,
                                                                  const rtl::Variant& fora) {
    data::TQuery outras("Q_OutrasContraMarcas");
    outras.setDatabaseName("Data_Base");
    outras.SQL().setText(SelectOutrasContraMarcas());
    outras.ParamByName("id_ordem_venda").setValue(idOrdemVenda());
    outras.ParamByName("codigo_produto").setValue(codigoProduto);
    // The type is set explicitly because `fora` may be null, and a null value tells nothing about
    // the parameter's type.
    outras.ParamByName("id_ov_contra_marca_item").setDataType(data::TFieldType::ftFloat);
    outras.ParamByName("id_ov_contra_marca_item").setValue(fora);
    outras.Open();
    return outras.FieldValues("QUANTIDADE");
}

void TF_OrdemVendaExportacaoDetalheContraMarca::FormShow(ui::TComponent* sender) {
    TF_DetailGrid5::FormShow(sender);
    data::TQuery& linhas = *Q_ContraMarcaItem;
    // Closed and opened at each showing, so the lines are those of the mark now in the header and
    // not of the one shown before.
    linhas.Close();
    linhas.ParamByName("id_ordem_venda_contra_marca")
        .setValue(MainTable->FieldValues("ID_ORDEM_VENDA_CONTRA_MARCA"));
    linhas.Open();
    CarregaItensContraMarca();
}

void TF_OrdemVendaExportacaoDetalheContraMarca::CarregaItensContraMarca() {
    data::TQuery& itens = *ordem.Q_Produto;
    data::TQuery& linhas = *Q_ContraMarcaItem;
    const bool novo = MainTable->State() == data::dsInsert;
    // The line of the tab row the window opened on; a new mark has none.
    const rtl::Variant fora = MainTable->FieldValues("ID_OV_CONTRA_MARCA_ITEM");
    if (itens.Active()) {
        for (itens.First(); !itens.Eof(); itens.Next()) {
            grdItensQUANTIDADE->setCaption(jcm::unidadeItem(itens));
            const rtl::Variant codigo = itens.FieldValues("CODIGO_PRODUTO");
            // With an item of 1000 and 400 in other marks, 600 is left. The decimal subtraction
            // matters for the comparison with 0 below, where a binary remainder would count as
            // something left.
            const rtl::Number resto = rtl::subtractDecimal(jcm::numero(itens.FieldValues("QUANTIDADE")),
                                                           jcm::numero(quantidadeOutrasMarcas(codigo, fora)));
            if (linhas.Locate("CODIGO_PRODUTO", codigo)) {
                // A stored line keeps its own quantity; it is only ticked, and its product data
                // and VOLUME are refreshed below.
                linhas.Edit();
                linhas.FieldByName("SELECIONADO").setValue(1);
            } else {
                // A new mark is offered only what is left of each item.
                if (novo && resto.real == 0) continue;
                linhas.Append();
                linhas.FieldByName("ID_OV_CONTRA_MARCA_ITEM")
                    .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_OV_CONTRA_MARCA_ITEM"));
                linhas.FieldByName("ID_ORDEM_VENDA_CONTRA_MARCA")
                    .setValue(MainTable->FieldValues("ID_ORDEM_VENDA_CONTRA_MARCA"));
                // A new mark starts with its lines ticked. On an existing mark, an item without a
                // line is offered unticked, and the check before saving deletes it unless the user
                // ticks it.
                linhas.FieldByName("SELECIONADO").setValue(novo ? 1 : 0);
                linhas.FieldByName("QUANTIDADE").setValue(jcm::variante(resto));
            }
            // Both branches arrive with the line in edit or insert, so the shared fields are set
            // once here and a single Post closes either case.
            linhas.FieldByName("CODIGO_PRODUTO").setValue(codigo);
            linhas.FieldByName("ID_ORDEM_VENDA_ITEM").setValue(itens.FieldValues("ID_ORDEM_VENDA_ITEM"));
            linhas.FieldByName("SEQUENCIAL_PRODUTO").setValue(itens.FieldValues("SEQUENCIAL_PRODUTO"));
            linhas.FieldByName("DESCRICAO_PRODUTO")
                .setValue(jcm::campoItem(itens, "DESC_PRODUTO", "DESCRICAO_PRODUTO"));
            linhas.FieldByName("DESC_TIPO_UNIDADE").setValue(jcm::unidadeItem(itens));
            linhas.FieldByName("VOLUME").setValue(jcm::variante(resto));
            linhas.Post();
        }
    }
    formataQuantidade();
    // Runs after the lines are filled, since it decides by the ticks just written.
    HabilitaNomeContraMarca();
}

void TF_OrdemVendaExportacaoDetalheContraMarca::formataQuantidade() {
    data::TQuery& itens = *ordem.Q_Produto;
    // The unit is that of the item under the cursor. 1234 then shows two decimals for "Peso" and
    // none for the rest, both with digit grouping.
    const bool peso = itens.Active() && !itens.IsEmpty() && jcm::unidadeItem(itens) == "Peso";
    if (data::TField* f = Q_ContraMarcaItem->FindField("QUANTIDADE"))
        f->setDisplayFormat(peso ? ",0.00" : ",0");
}

void TF_OrdemVendaExportacaoDetalheContraMarca::HabilitaNomeContraMarca() {
    // The name can be typed in a new mark, or when no line is ticked. Locate comes last because it
    // needs an open dataset; when it finds a ticked line, it also moves the cursor there.
    const bool editavel = MainTable->State() == data::dsInsert || !Q_ContraMarcaItem->Active() ||
                          !Q_ContraMarcaItem->Locate("SELECIONADO", 1);
    edtContraMarca->setReadOnly(!editavel);
    edtContraMarca->setColor(editavel ? ui::clWindow : ui::clBtnFace);
}

void TF_OrdemVendaExportacaoDetalheContraMarca::VerificaContraMarca() {
    data::TQuery& linhas = *Q_ContraMarcaItem;
    data::TQuery& itens = *ordem.Q_Produto;
    if (!linhas.Active()) return;
    // A quantity still being typed is posted first, so the checks see it.
    if (forms::EmEdicao(linhas)) linhas.Post();
    rtl::Number total = rtl::Number::of(std::int64_t{0});
    linhas.First();
    while (!linhas.Eof()) {
        if (jcm::numero(linhas.FieldValues("SELECIONADO")).real != 1) {
            linhas.Delete();
            // Delete already brings the following line under the cursor, so Next is skipped: with
            // lines A, B and C and B unticked, moving on after the deletion would leave C
            // unchecked.
            continue;
        }
        const rtl::Number quantidade = jcm::numero(linhas.FieldValues("QUANTIDADE"));
        if (quantidade.real <= 0) jcm::recusa("Atenção! É Necessário informar a quantidade!");
        total = rtl::addDecimal(total, quantidade);

        data::TQuery programado("Q_ProgramadoContraMarca");
        programado.setDatabaseName("Data_Base");
        programado.SQL().setText(SelectProgramadoContraMarca());
        programado.ParamByName("id_ov_contra_marca_item")
            .setValue(linhas.FieldValues("ID_OV_CONTRA_MARCA_ITEM"));
        programado.Open();
        // A mark cannot fall below what production orders already plan for it: with 300 planned,
        // 299 is refused and 300 passes. No plan counts as 0.
        if (quantidade.real < jcm::numero(programado.FieldValues("QUANTIDADE")).real)
            jcm::recusa(
                "Atenção! A Quantidade da Contra Marca não pode ser menor que a programada na Ordem de "
                "Produção (" +
                programado.FieldByName("ORDENS").AsString() + ") ! ");

        const rtl::Variant codigo = linhas.FieldValues("CODIGO_PRODUTO");
        // Puts the item cursor on this line's product; the item's quantity, the message and, after
        // the loop, the unit are read from that row.
        itens.Locate("CODIGO_PRODUTO", codigo);
        const rtl::Number outras =
            jcm::numero(quantidadeOutrasMarcas(codigo, linhas.FieldValues("ID_OV_CONTRA_MARCA_ITEM")));
        // With an item of 1000 and 400 in other marks, 600 passes and 601 is refused.
        if (rtl::addDecimal(quantidade, outras).real > jcm::numero(itens.FieldValues("QUANTIDADE")).real)
            jcm::recusa("Atenção! Peso programado nas contra marcas (" +
                        MainTable->FieldByName("CONTRA_MARCA").AsString() +
                        "), é maior que o informado para o item da O.V, produto (" +
                        itens.FieldByName("CODIGO_PRODUTO").AsString() + " - " +
                        jcm::campoItem(itens, "DESC_PRODUTO", "DESCRICAO_PRODUTO").asString() + ")! ");
        linhas.Next();
    }
    // The limit of the unit of the last ticked line's item; the total adds every unit alike.
    const std::string unidade = itens.Active() && !itens.IsEmpty() ? jcm::unidadeItem(itens) : std::string();
    // A limit left null reads as 0, so a positive total in that unit is then refused.
    const double peso = jcm::numero(MainTable->FieldValues("QUANTIDADE_MAXIMA_PESO")).real;
    const double volume = jcm::numero(MainTable->FieldValues("QUANTIDADE_MAXIMA_VOLUME")).real;
    const data::TQuery& h = *ordem.MainTable;
    const std::string mercado = h.FieldByName("ID_DESTINO_ABATE").AsString() + " - " +
                                h.FieldByName("descricao_destino_abate").AsString();
    // Only the limit of the matching unit is applied, and a total equal to it passes: with 20000,
    // a sum of 20000 is accepted and 20001 refused.
    if (total.real > peso && unidade == "Peso")
        jcm::recusa(
            "Atenção! A soma do Peso dos Itens da Contra Marca é maior que o máximo permitido no mercado de "
            "destino " +
            mercado + ", " + rtl::FormatFloat("#,##0", peso) + " Kg! ");
    if (total.real > volume && unidade == "Unidade")
        jcm::recusa(
            "Atenção! A soma do valume dos Itens da Contra Marca é maior que o máximo permitido no mercado "
            "de destino " +
            mercado + ", " + rtl::FormatFloat("##0", volume) + " Caixas! ");
}

void TF_OrdemVendaExportacaoDetalheContraMarca::Grava() {
    // Comes before the write because a refusal leaves by exception, and because it removes the
    // unticked lines that must not be stored.
    VerificaContraMarca();
    data::TQuery& linhas = *Q_ContraMarcaItem;
    forms::GravaRegistro(*MainTable, forms::Aplicacao::PrimeiroErro, [&linhas] {
        if (linhas.Active()) linhas.ApplyUpdates();
    });
    // The cache is cleared only once the write has returned; if it raises, the line changes are
    // still pending for another save.
    if (linhas.Active()) linhas.CommitUpdates();
}

} // namespace exportorders
