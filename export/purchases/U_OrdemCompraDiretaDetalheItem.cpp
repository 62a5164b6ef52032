// The purchase-order item window: item values, opening and editability, material and distribution-table
// lookups, and the check that a direct-application item's value is fully distributed.
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"

#include "export/purchases/CalculoCompra.h"
#include "export/purchases/ConsultasOrdemCompraItem.h"
#include "export/purchases/ExecucaoCompra.h"
#include "export/purchases/GradesCompra.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobalXE.h"
#include "frame/Application.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/StrConv.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalResult.h"

#include <utility>

namespace exportsettings {

// Binds the window to two sets of data. The item's fields work on the data source of the order
// window, so what is typed here goes straight into the row that window shows; the distribution
// queries belong to this window and are opened for one item at a time.
TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(TF_OrdemCompraDiretaDetalhe& dono)
    : detalhe(dono) {
    setName("F_OrdemCompraDiretaDetalheItem");
    setCaption("Detalhes Itens Compra Direta");
    gbDistribuicao->setCaption("Distribuição Financeira");
    for (data::TFDQuery* consulta : {Q_Distrib.get(), Q_TotalDistrib.get(), Q_TipoAcrescimoDesconto.get()})
        consulta->setConnection(&frame::DBXConnection());
    Q_Distrib->SQL().setText(compra::SelectDistribuicao());
    // Changes to the shares are held in memory until they are applied, and the table that receives
    // them is named, since the query also brings descriptions.
    Q_Distrib->setCachedUpdates(true);
    Q_Distrib->setUpdateTableName("NOVRA_MAT.ITEM_COMPRA_CUSTO");
    Q_TotalDistrib->SQL().setText(compra::SelectTotalDistribuicao());
    // Two fixed rows serve as the choices for the IPI: P for a percentage and V for an amount, the
    // codes that CalculaValoresItem tests.
    Q_TipoAcrescimoDesconto->SQL().setText("SELECT 'P' TIPO, '%' DESCRICAO FROM DUAL UNION ALL "
                                           "SELECT 'V' TIPO, '$' DESCRICAO FROM DUAL");
    data::TDataSource* fonte = detalhe.DS_ItemCompra.get();
    rgAplicacao->setCaption("Aplicação");
    rgAplicacao->setColumns(2);
    rgAplicacao->setItems({"Estoque", "Aplicação Direta"});
    // The values run parallel to the captions above, and aplicacaoDireta relies on "A" being the
    // second. The group stays disabled until FormShow knows what the order allows.
    rgAplicacao->setValues({"E", "A"});
    rgAplicacao->setEnabled(false);
    rgAplicacao->setDataSource(fonte);
    rgAplicacao->setDataField("TIPO_APLICACAO");
    // The field IPI holds what the user typed, which is a percentage or an amount depending on
    // TIPO_IPI. CalculaValoresItem derives PERCENTUAL_IPI and VALOR_IPI from it.
    const std::pair<ui::TDBEdit*, const char*> edits[] = {
        {edtMaterial, "CODIGO_MATERIAL"},
        {edtQuantidade, "QUANTIDADE"},
        {edtValorUnitario, "VALOR_UNITARIO"},
        {edtIPI, "IPI"},
        {edtST, "VALOR_ICMS_ST"},
        {edtAcrescimo, "ACRESCIMO_VALOR"},
        {edtDesconto, "DESCONTO_VALOR"},
    };
    for (auto [edit, nome] : edits) {
        edit->setDataSource(fonte);
        edit->setDataField(nome);
    }
    for (auto [texto, nome] :
         {std::pair{txtMaterial, "DESCRICAO_MATERIAL"}, std::pair{txtUnidade, "CODIGO_UNIDADE_MEDIDA"},
          std::pair{txtValorTotal, "VALOR_TOTAL"}}) {
        texto->setDataSource(fonte);
        texto->setDataField(nome);
    }
    cmbTipo->setDataSource(fonte);
    cmbTipo->setDataField("TIPO_IPI");
    cmbTipo->setListSource(DS_TipoAcrescimoDesconto.get());
    cmbTipo->setKeyField("TIPO");
    cmbTipo->setListField("DESCRICAO");
    compra::visaoSomenteLeitura(*cxGridItem, *cxGridItemDBTV, *DS_Distrib);
    compra::colunasCompra(*cxGridItemDBTV, {{"CODIGO_OBJETO_CUSTO", "Objeto Custo"},
                                            {"DESCRICAO_OBJ", "Descrição"},
                                            {"CODIGO_EMPENHO", "Conta Contábil"},
                                            {"DESCRICAO_EMPENHO", "Descrição"},
                                            {"VALOR", "Valor"}});
    B_Adiciona->setHint("Inclui Itens Pedido");
    B_Altera->setHint("Altera Itens Pedido");
    B_Exclui->setHint("Exclui Itens Pedido");

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    OnCloseQuery = [this](ui::TComponent* sender, bool& podeFechar) { FormCloseQuery(sender, podeFechar); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& acao) { FormClose(sender, acao); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Grava->OnClick = [this](ui::TComponent* sender) { B_GravaClick(sender); };
    B_Adiciona->OnClick = [this](ui::TComponent* sender) { B_AdicionaClick(sender); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    btnMaterial->OnClick = [this](ui::TComponent* sender) { btnMaterialClick(sender); };
    edtMaterial->OnExit = [this](ui::TComponent* sender) { edtMaterialExit(sender); };
    // F3 goes through the button, so the key and the mouse share one handler, which tests by
    // itself whether the button is enabled.
    edtMaterial->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        if (key == ui::VK_F3) btnMaterial->click();
    };
    btnTabelaDistribuicao->OnClick = [this](ui::TComponent* sender) { btnTabelaDistribuicaoClick(sender); };
    edtTabelaDistribuicao->OnExit = [this](ui::TComponent* sender) { edtTabelaDistribuicaoExit(sender); };
    edtTabelaDistribuicao->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        if (key == ui::VK_F3) btnTabelaDistribuicao->click();
    };
    btnGerarDistribuicao->OnClick = [this](ui::TComponent* sender) { btnGerarDistribuicaoClick(sender); };
    for (ui::TDBEdit* edit : {edtQuantidade, edtValorUnitario, edtIPI, edtST, edtAcrescimo, edtDesconto})
        edit->OnExit = [this](ui::TComponent*) { CalculaValoresItem(); };
    // The list closing recalculates as soon as a type is picked; leaving the field covers a type
    // changed without opening the list.
    cmbTipo->OnCloseUp = [this](ui::TComponent*) { CalculaValoresItem(); };
    cmbTipo->OnExit = [this](ui::TComponent*) { CalculaValoresItem(); };
    // Another kind of application shows or hides the distribution, which also changes the window's
    // height.
    rgAplicacao->OnExit = [this](ui::TComponent*) { ConfiguraDistribuicao(); };
    Q_Distrib->AfterOpen = [this](data::TDataSet& d) { Q_DistribAfterOpen(d); };
    // Valor_Antigo_Distrib keeps a share's value from before the change: 0 for a new share and the
    // present value for an existing one. A share edited from 40 to 60 leaves 40 here.
    Q_Distrib->BeforeInsert = [this](data::TDataSet&) { Valor_Antigo_Distrib = 0; };
    Q_Distrib->BeforeEdit = [this](data::TDataSet& d) {
        Valor_Antigo_Distrib = d.FieldByName("VALOR").AsFloat();
    };
    Q_Distrib->AfterInsert = [this](data::TDataSet& d) { Q_DistribAfterInsert(d); };
    Q_Distrib->BeforePost = [this](data::TDataSet& d) { Q_DistribBeforePost(d); };
    Q_TotalDistrib->AfterOpen = [this](data::TDataSet& d) { Q_TotalDistribAfterOpen(d); };
    // A stock item has no distribution: its shares go with the save that stores it as such, and stay
    // when that save fails or the changes are dropped.
    AntesDoCommit = [this] {
        if (item().FieldByName("TIPO_APLICACAO").AsString() == "E")
            ExcluiDistribuicaoItem(item().FieldByName("ID_ITEM_COMPRA").AsFloat());
    };
    desenha();
}

TF_OrdemCompraDiretaDetalheItem::~TF_OrdemCompraDiretaDetalheItem() {
    liberaDistribuicao();
}

// The order window's own item row, not a copy, so an edit left open here is open there as well.
data::TDataSet& TF_OrdemCompraDiretaDetalheItem::item() {
    return *detalhe.Q_ItemCompra;
}

bool TF_OrdemCompraDiretaDetalheItem::aplicacaoDireta() const {
    // Follows the radio group on the screen, whereas the material lookups and the step before the
    // commit read TIPO_APLICACAO from the row.
    return rgAplicacao->itemIndex() == 1;
}

// Shares refer to the item by its ID, so a pending item is saved before they are entered or
// generated, then put back in edit. It calls Grava directly and not B_GravaClick, whose
// distribution check would refuse a direct item that has no shares yet.
void TF_OrdemCompraDiretaDetalheItem::gravaItemPendente() {
    if (!forms::EmEdicao(item())) return;
    MainTable = detalhe.Q_ItemCompra.get();
    Grava();
    Altera();
}

void TF_OrdemCompraDiretaDetalheItem::liberaDistribuicao() {
    // The member is set to null before the window is freed, so a second call finds nothing to
    // free. That matters because both FormDestroy and the destructor come through here.
    if (TF_OrdemCompraDiretaDetalheItemDistribuicao* janela =
            std::exchange(F_OrdemCompraDiretaDetalheItemDistribuicao, nullptr))
        ui::freeComponent(janela);
}

void TF_OrdemCompraDiretaDetalheItem::FormCreate(ui::TComponent* sender) {
    TCF_DetailGridXE::FormCreate(sender);
    // Both heights are measured once, before the distribution is first hidden, and
    // ConfiguraDistribuicao computes from them and not from the current height. A window of 600
    // with a group of 200 thus becomes 400 however often it is called.
    tamanhoOriginalTela = height();
    tamanhoOriginalGrupoDistribuicao = gbDistribuicao->height();
}

void TF_OrdemCompraDiretaDetalheItem::FormDestroy(ui::TComponent*) {
    liberaDistribuicao();
}

// Derives the IPI and the total from what was typed. With 3 units at 10.50 the base is 31.50; an
// IPI of 10 as a percentage gives an amount of 3.15, and an IPI of 3.15 as an amount gives 10
// percent.
void TF_OrdemCompraDiretaDetalheItem::CalculaValoresItem() {
    if (!detalhe.permiteAlteracao) return;
    data::TDataSet& d = item();
    auto valor = [&d](const char* nome) { return d.FieldByName(nome).AsFloat(); };
    // The base is rounded to cents first, and the IPI and the total both start from that rounded
    // value.
    const double base = compra::Arredonda2(compra::Multiplica(valor("QUANTIDADE"), valor("VALOR_UNITARIO")));
    const double ipi = valor("IPI");
    const std::string tipo = d.FieldByName("TIPO_IPI").AsString();
    // Merely leaving a field must not put the row in edit, so nothing is written unless it already
    // is.
    if (!forms::EmEdicao(d)) return;
    // A type not chosen yet counts as a percentage.
    if (tipo == "P" || tipo.empty()) {
        d.FieldByName("VALOR_IPI")
            .setAsFloat(compra::Arredonda2(compra::Divide(compra::Multiplica(ipi, base), 100)));
        d.FieldByName("PERCENTUAL_IPI").setAsFloat(ipi);
    } else {
        // An amount over a base of 0 (no quantity or price yet) is no percentage: 0.
        d.FieldByName("PERCENTUAL_IPI")
            .setAsFloat(compra::Arredonda2(compra::Multiplica(compra::Divide(ipi, base), 100)));
        d.FieldByName("VALOR_IPI").setAsFloat(ipi);
    }
    // The base of 31.50 with an increase of 2.00 and a discount of 1.50 gives 32.00. IPI and ST
    // are not part of this value, which is the one the distribution has to match.
    d.FieldByName("VALOR_TOTAL")
        .setAsFloat(compra::Arredonda2(
            compra::Subtrai(compra::Soma(base, valor("ACRESCIMO_VALOR")), valor("DESCONTO_VALOR"))));
}

void TF_OrdemCompraDiretaDetalheItem::FormShow(ui::TComponent* sender) {
    FirstTabField = edtMaterial;
    TCF_DetailGridXE::FormShow(sender);
    // Reset on each showing, so that a check waived for one item does not stay waived for the
    // next.
    vNaoValidarDistribuicao = false;
    Q_TipoAcrescimoDesconto->Close();
    Q_TipoAcrescimoDesconto->Open();
    // The order's own application decides. With "A" the user may choose for each item; with "E"
    // the item is forced to stock, and with any other value to direct application. The forced
    // value is written only when the row is in edit.
    const std::string aplicacao = detalhe.lista.MainTable->FieldByName("APLICACAO").AsString();
    if (aplicacao == "A") {
        rgAplicacao->setEnabled(true);
    } else {
        rgAplicacao->setEnabled(false);
        if (forms::EmEdicao(item()))
            item().FieldByName("TIPO_APLICACAO").setAsString(aplicacao == "E" ? "E" : "A");
    }
    ConfiguraDistribuicao();
    // Has to come last: it can take away the choice of application enabled above but does not give
    // it back.
    AplicaPermissaoEdicao();
}

void TF_OrdemCompraDiretaDetalheItem::ConfiguraDistribuicao() {
    // The entry window is tied to the item it was made for, so it is dropped first and made again
    // below when the item is a direct one.
    liberaDistribuicao();
    if (aplicacaoDireta()) {
        Q_Distrib->Close();
        // Binds the current item before opening, which also discards the rows of the item shown
        // before.
        Q_Distrib->ParamByName("ID_ITEM_COMPRA").setValue(item().FieldByName("ID_ITEM_COMPRA").Value());
        Q_Distrib->Open();
        auto* janela = ui::createForm<TF_OrdemCompraDiretaDetalheItemDistribuicao>(*this);
        // The entry window is given the item and the two data sources before it is kept in the
        // member through which the buttons reach it.
        janela->ItemCompra = &item();
        janela->Liga(*DS_Distrib, *DS_TotalDistrib);
        F_OrdemCompraDiretaDetalheItemDistribuicao = janela;
        gbDistribuicao->setVisible(true);
        setHeight(tamanhoOriginalTela);
    } else {
        gbDistribuicao->setVisible(false);
        // A stock item has no distribution, so the window gives up the height of the hidden group.
        setHeight(tamanhoOriginalTela - tamanhoOriginalGrupoDistribuicao);
    }
    // Lets the window be redrawn in its new size before the code goes on.
    frame::Application().processMessages();
}

// Puts the whole window in step with the order's permiteAlteracao. The buttons disabled here
// matter beyond the mouse: several handlers test their button's state to know whether changes are
// allowed.
void TF_OrdemCompraDiretaDetalheItem::AplicaPermissaoEdicao() {
    const bool sim = detalhe.permiteAlteracao;
    for (ui::TDBEdit* edit :
         {edtMaterial, edtQuantidade, edtValorUnitario, edtIPI, edtST, edtAcrescimo, edtDesconto}) {
        edit->setReadOnly(!sim);
        edit->setColor(sim ? ui::clWindow : ui::clBtnFace);
    }
    edtTabelaDistribuicao->setReadOnly(!sim);
    edtTabelaDistribuicao->setColor(sim ? ui::clWindow : ui::clBtnFace);
    cmbTipo->setEnabled(sim);
    for (ui::TSpeedButton* botao : {btnMaterial, btnTabelaDistribuicao, btnGerarDistribuicao, B_Adiciona,
                                    B_Altera, B_Exclui, B_Novo, B_Grava})
        botao->setEnabled(sim);
    // One direction only, because whether the group may be enabled depends on the order and was
    // settled in FormShow.
    if (!sim) rgAplicacao->setEnabled(false);
}

void TF_OrdemCompraDiretaDetalheItem::btnMaterialClick(ui::TComponent*) {
    if (!btnMaterial->enabled() || forms::F_PesquisaGlobalXE == nullptr) return;
    if (edtMaterial->canFocus()) edtMaterial->setFocus();
    // The kind of application selects the search, so the material offered fits the item;
    // edtMaterialExit applies the same distinction when it looks the code up.
    const bool direta = item().FieldByName("TIPO_APLICACAO").AsString() == "A";
    const rtl::Variant codigo =
        forms::F_PesquisaGlobalXE->Open(compra::PesquisaMaterial(direta), 1, 2, 1, forms::pgWordSearch, "");
    // Null means that nothing was chosen, and the item is left as it was.
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(item())) item().Edit();
    item().FieldByName("CODIGO_MATERIAL").setValue(codigo);
    // Setting the field from code does not fire the edit's exit event, so the lookup is called
    // here to fill in the description and the unit.
    edtMaterialExit(edtMaterial);
}

void TF_OrdemCompraDiretaDetalheItem::edtMaterialExit(ui::TComponent*) {
    data::TDataSet& d = item();
    // The button's state stands for the permission to change the item. A row that is not in edit
    // has no new code to look up.
    if (!btnMaterial->enabled() || !forms::EmEdicao(d)) return;
    // The order is fixed: the loop at the end copies the query's first four columns into these
    // fields by position, so this list and the columns of SelectMaterialItem must change together.
    const char* campos[] = {"DESCRICAO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "ID_TIPO_MATERIAL_BRC",
                            "DESCRICAO_TIPO_MATERIAL_BRC"};
    const data::TField& codigo = d.FieldByName("CODIGO_MATERIAL");
    // A missing or zero code is accepted without a message; it just empties the material's data.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        for (const char* nome : campos)
            d.FieldByName(nome).Clear();
        return;
    }
    const bool direta = d.FieldByName("TIPO_APLICACAO").AsString() == "A";
    auto material = compra::Abre(compra::SelectMaterialItem(direta), {{"CODIGO_MATERIAL", codigo.Value()}});
    if (material->IsEmpty()) {
        frame::Application().messageDlg("ATENÇÃO! Material não localizada. Por favor verifique.",
                                        ui::TMsgDlgType::mtError, ui::mbOKOnly);
        // Emptied before the abort, so that the description and unit of the previous material do
        // not remain beside a code that was not found.
        for (const char* nome : campos)
            d.FieldByName(nome).Clear();
        rtl::abort();
    }
    for (int i = 0; i < 4; ++i)
        d.FieldByName(campos[i]).setValue(material->Fields()[i].Value());
}

void TF_OrdemCompraDiretaDetalheItem::btnTabelaDistribuicaoClick(ui::TComponent*) {
    if (!btnTabelaDistribuicao->enabled() || forms::F_PesquisaGlobalXE == nullptr) return;
    if (edtTabelaDistribuicao->canFocus()) edtTabelaDistribuicao->setFocus();
    const rtl::Variant tabela =
        forms::F_PesquisaGlobalXE->Open(compra::PesquisaTabelaRateio(), 1, 2, 1, forms::pgWordSearch, "");
    if (tabela.isNull()) return;
    edtTabelaDistribuicao->setText(rtl::VarToStr(tabela));
    // As with the material, the text set from code needs the exit handler to be called to bring
    // the description.
    edtTabelaDistribuicaoExit(edtTabelaDistribuicao);
}

void TF_OrdemCompraDiretaDetalheItem::edtTabelaDistribuicaoExit(ui::TComponent*) {
    if (!btnTabelaDistribuicao->enabled()) return;
    // The old description goes first, so an empty or unknown table number leaves none behind.
    txtTabelaDistribuicao->setCaption("");
    const std::string texto = rtl::Trim(edtTabelaDistribuicao->text());
    if (texto.empty()) return;
    // A text that is not a whole number makes the conversion throw; the description then stays
    // blank and no message is shown. An unknown number, on the other hand, is reported.
    try {
        const rtl::Variant descricao = frame::BuscaCampoXE("NOVRA_GER.TABELA_RATEIO", "DESCRICAO",
                                                           "ID_TABELA_RATEIO", "", rtl::StrToInt(texto));
        if (descricao.isNull())
            frame::Application().messageDlg(
                "ATENÇÃO! Tabela Distribuição não localizada. Por favor verifique.", ui::TMsgDlgType::mtError,
                ui::mbOKOnly);
        else
            txtTabelaDistribuicao->setCaption(rtl::VarToStr(descricao));
    } catch (const std::exception&) {
        txtTabelaDistribuicao->setCaption("");
    }
}

void TF_OrdemCompraDiretaDetalheItem::btnGerarDistribuicaoClick(ui::TComponent*) {
    if (!btnGerarDistribuicao->enabled()) return;
    // The block below works in the database from the item's ID, so the item as typed has to be
    // stored before it runs.
    gravaItemPendente();
    const std::string texto = rtl::Trim(edtTabelaDistribuicao->text());
    if (texto.empty()) return;
    // The question shows the description found when the table field was left, so the user confirms
    // the table by its name and not by its number.
    if (frame::Application().messageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " +
                                            txtTabelaDistribuicao->caption() + "?",
                                        ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    compra::Executa(compra::BlocoGeraDistribuicao(),
                    {{"P_ID_TABELA_RATEIO", rtl::StrToInt(texto)},
                     {"P_ID_ITEM_COMPRA", item().FieldByName("ID_ITEM_COMPRA").Value()}});
    // The block writes the shares in the database behind the query's back; reopening it brings
    // them to the grid.
    Q_Distrib->Close();
    Q_Distrib->Open();
}

// Reads what is distributed and what is left for the current item. The callers save the item
// first, so the amount left reflects the value just typed.
void TF_OrdemCompraDiretaDetalheItem::AtualizaTotalDistribuicao() {
    Q_TotalDistrib->Close();
    Q_TotalDistrib->ParamByName("ID_ITEM_COMPRA").setValue(item().FieldByName("ID_ITEM_COMPRA").Value());
    Q_TotalDistrib->Open();
}

void TF_OrdemCompraDiretaDetalheItem::B_AdicionaClick(ui::TComponent*) {
    if (!B_Adiciona->enabled()) return;
    gravaItemPendente();
    AtualizaTotalDistribuicao();
    // The entry window exists only while ConfiguraDistribuicao has the item as a direct one; for a
    // stock item the button does nothing more than save.
    if (F_OrdemCompraDiretaDetalheItemDistribuicao != nullptr)
        F_OrdemCompraDiretaDetalheItemDistribuicao->NovoRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_AlteraClick(ui::TComponent*) {
    if (!B_Altera->enabled()) return;
    // Same order as when adding: item saved, totals read again, and then the entry window, which
    // shows those totals.
    gravaItemPendente();
    AtualizaTotalDistribuicao();
    if (F_OrdemCompraDiretaDetalheItemDistribuicao != nullptr)
        F_OrdemCompraDiretaDetalheItemDistribuicao->AlteraRegistro(*Q_Distrib);
}

void TF_OrdemCompraDiretaDetalheItem::B_ExcluiClick(ui::TComponent*) {
    if (!B_Exclui->enabled()) return;
    // Removing a share needs neither the item saved nor the totals read beforehand, unlike adding
    // or changing one.
    if (F_OrdemCompraDiretaDetalheItemDistribuicao != nullptr)
        F_OrdemCompraDiretaDetalheItemDistribuicao->ExcluiRegistro(*Q_Distrib, true, 0);
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribAfterOpen(data::TDataSet& d) {
    // The share's own number is the key by which its row is found when changes are written; the
    // descriptions get an empty set of flags.
    SetFlagKey(d, {"ID_ITEM_COMPRA_CUSTO"});
    SetFlagField(d, {"DESCRICAO_OBJ", "DESCRICAO_EMPENHO"}, {});
    d.FieldByName("VALOR").setDisplayFormat("###,###,##0.00");
}

void TF_OrdemCompraDiretaDetalheItem::Q_TotalDistribAfterOpen(data::TDataSet& d) {
    d.FieldByName("VALOR_DISTRIBUIDO").setDisplayFormat("###,###,##0.00");
    d.FieldByName("VALOR_A_DISTRIBUIR").setDisplayFormat("###,###,##0.00");
}

void TF_OrdemCompraDiretaDetalheItem::Q_DistribAfterInsert(data::TDataSet& d) {
    // The key is drawn from the sequence when the row is inserted, not when it is saved, so a
    // share that is given up leaves a gap in the numbers.
    d.FieldByName("ID_ITEM_COMPRA_CUSTO")
        .setAsFloat(frame::ProximoSequencialXE("NOVRA_MAT.SQ_ITEM_COMPRA_CUSTO"));
    d.FieldByName("ID_ITEM_COMPRA").setValue(item().FieldByName("ID_ITEM_COMPRA").Value());
    // Starts at 0 and not null, in line with the old value of 0 that BeforeInsert records.
    d.FieldByName("VALOR").setAsFloat(0);
}

// Answers whether the item may be left or saved. A stock item passes at once; a direct one passes
// when its stored shares add up to its value.
bool TF_OrdemCompraDiretaDetalheItem::ValidaDistribuicao() {
    if (aplicacaoDireta()) {
        // A user who cannot change the order could not correct the distribution either, so the
        // check must not keep the window open.
        if (!detalhe.permiteAlteracao) return true;
        // The sum comes from the database and not from the grid, while the item's value below
        // comes from the row, including what is typed and not yet saved.
        auto soma = compra::Abre(compra::SelectSomaDistribuicao(),
                                 {{"ID_ITEM_COMPRA", item().FieldByName("ID_ITEM_COMPRA").Value()}});
        const double distribuido = soma->FieldByName("VALOR").AsFloat();
        const double valorItem = item().FieldByName("VALOR_TOTAL").AsFloat();
        // Compared as the decimal texts of the rounded values, which leaves binary residues out:
        // shares of 33.33, 33.33 and 33.34 match an item of 100.00, while three of 33.33 make
        // 99.99 and do not.
        if (rtl::shortestDecimal(compra::Arredonda2(distribuido)) ==
            rtl::shortestDecimal(compra::Arredonda2(valorItem)))
            return true;
        frame::Application().messageDlg(
            "Valor da distribuição divergente!\rValor do Item: " +
                rtl::FormatFloat("##,###,###,##0.00", valorItem) +
                " , Valor distribuido: " + soma->FieldByName("VALOR_FORMATADO").AsString(),
            ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return false;
    }
    return true;
}

void TF_OrdemCompraDiretaDetalheItem::FormCloseQuery(ui::TComponent*, bool& CanClose) {
    // The flag is tested first, so when it is set neither the query nor the message comes up.
    CanClose = vNaoValidarDistribuicao || ValidaDistribuicao();
}

void TF_OrdemCompraDiretaDetalheItem::B_NovoClick(ui::TComponent* sender) {
    // The current item has to be fully distributed before another is started. After a refusal the
    // user stays on it, with the message already shown by the check.
    if (ValidaDistribuicao()) TCF_DetailGridXE::B_NovoClick(sender);
}

void TF_OrdemCompraDiretaDetalheItem::B_GravaClick(ui::TComponent* sender) {
    // The base class saves only after the check has passed; the removal of a stock item's shares
    // then happens in AntesDoCommit, within that save.
    if (ValidaDistribuicao()) TCF_DetailGridXE::B_GravaClick(sender);
}

} // namespace exportsettings
