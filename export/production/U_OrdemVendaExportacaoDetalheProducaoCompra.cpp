// The order window's purchase-order tab: the order's purchase orders and the buttons that create,
// change and delete them through the purchase windows, or link and unlink informed ones.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProducao.h"
#include "export/production/U_OrdemVendaExportacaoDetalheAbasDesenho.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "forms/base/C_DetailGridXE.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Field.h"

#include <utility>
#include <vector>

namespace exportorders {

namespace {

// Frees the purchase list window (and with it the purchase connection) when the action ends.
struct LiberaJanelaCompra {
    // Borrowed by the guard, which must be the only one to free it. The destructor runs on each
    // way out of the action, early returns and exceptions included.
    exportsettings::TF_OrdemCompraDireta* janela;
    ~LiberaJanelaCompra() { ui::freeComponent(janela); }
};

} // namespace

// Prepares the tab without opening its query: the statement, handlers and columns are set here,
// and the click handlers below refresh the rows through reabrePorOrdem.
void TF_OrdemVendaExportacaoDetalhe::ligaOrdemCompra() {
    Q_OrdemCompra->SQL().setText(SelectOrdemCompraAba());
    Q_OrdemCompra->AfterOpen = [this](data::TDataSet& d) { Q_OrdemCompraAfterOpen(d); };
    b_IncluirOrdemCompra->setCaption("Incluir Ordem Compra");
    b_AlteraOrdemCompra->setCaption("Altera Ordem Compra");
    B_ExcluirOrdemCompra->setCaption("Exclui Ordem Compra");
    b_IncluirOrdemCompra->OnClick = [this](ui::TComponent* sender) { b_IncluirOrdemCompraClick(sender); };
    b_AlteraOrdemCompra->OnClick = [this](ui::TComponent* sender) { b_AlteraOrdemCompraClick(sender); };
    B_ExcluirOrdemCompra->OnClick = [this](ui::TComponent* sender) { B_ExcluirOrdemCompraClick(sender); };

    cxgOrdemCompra->createLevel()->setGridView(cxgOrdemCompraTB);
    cxgOrdemCompraTB->dataController().setDataSource(DS_OrdemCompra.get());
    // Nothing writes the tab's rows: no cell takes typing and no row is added or deleted here.
    ui::TcxGridOptionsData dados = cxgOrdemCompraTB->optionsData();
    // These changes go to a local copy of the options, so they reach the grid only with the
    // setOptionsData call below.
    dados.editing = false;
    dados.inserting = false;
    dados.deleting = false;
    cxgOrdemCompraTB->setOptionsData(dados);
    const std::pair<const char*, const char*> colunas[] = {
        {"ANO_ORDEM_COMPRA", "Ano"},        {"NUMERO_ORDEM_COMPRA", "Número"},
        {"NUMERO_ORDEM", "Documento"},      {"REDESPACHO", "Redespacho"},
        {"DATA_EMISSAO", "Emissão"},        {"USUARIO_CRIACAO", "Usuário"},
        {"SITUACAO_COMPRA", "Situação"},    {"PREVISAO_ENTREGA", "Previsão Entrega"},
        {"LOCAL_ENTREGA", "Local Entrega"}, {"FRETE", "Frete"},
        {"VALOR_TOTAL", "Valor Total"},
    };
    for (auto [campo, titulo] : colunas) {
        // The component's name is the view's name followed by the field's, for example
        // cxgOrdemCompraTBFRETE.
        ui::TcxGridDBColumn* coluna = cxgOrdemCompraTB->createColumn(std::string("cxgOrdemCompraTB") + campo);
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(false);
    }
    // The column is looked up by its field, so this must come after the loop that creates the
    // columns. A stored 1 shows as a ticked box and a 0 as an empty one.
    ui::TcxColumnProperties& redespacho = cxgOrdemCompraTB->getColumnByFieldName("REDESPACHO")->properties();
    redespacho.setKind(ui::TcxEditorKind::CheckBox);
    redespacho.setCheckValues(1, 0);
    redespacho.setReadOnly(true);
    desenhaAbaOrdemCompra(*this);
}

void TF_OrdemVendaExportacaoDetalhe::Q_OrdemCompraAfterOpen(data::TDataSet& DataSet) {
    // Runs after each opening of the query. The statement must return all five columns, although
    // the grid shows only FRETE and VALOR_TOTAL of them. With this format 1234.5 shows two
    // decimals and a thousands separator.
    for (const char* campo : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
        DataSet.FieldByName(campo).setDisplayFormat("###,###,##0.00");
}

// Stores the order's typed changes before a purchase action, then puts the order back in edit so
// that the user can go on typing. An order that is not in edit is left alone, and an exception
// from Grava stops the calling action before it touches any purchase.
void TF_OrdemVendaExportacaoDetalhe::gravaOrdemParaCompra() {
    if (!cabecalhoEmEdicao()) return;
    Grava();
    cabecalho().Edit();
}

void TF_OrdemVendaExportacaoDetalhe::abreJanelaCompra(ui::TComponent* sender, char acao) {
    const data::TStringList& conexao = cabecalho().database().Params();
    auto* janela = exportsettings::TF_OrdemCompraDireta::Create(
        *this, conexao.Values("SERVER NAME"), conexao.Values("USER NAME"), conexao.Values("PASSWORD"),
        conexao.Values("DEFAULT COMPANY"));
    // Declared right after the creation, so that whatever throws from here on still frees the
    // window.
    LiberaJanelaCompra libera{janela};
    // The purchase windows read the list through its global (the distribution's company); the list
    // clears it when freed.
    exportsettings::F_OrdemCompraDireta = janela;
    // The origin, the order and the company must be set before FormShow, which is called directly
    // here to get the list ready for the action.
    janela->OrigemOrdemCompra = "O";
    janela->IdOrdemVenda = cabecalho().FieldByName("ID_ORDEM_VENDA").AsFloat();
    janela->vCodEmpresa = cabecalho().FieldByName("CODIGO_EMPRESA").AsInteger();
    janela->FormShow(sender);
    forms::TCF_DetailGridXE* detalhe = janela->F_OrdemCompraDiretaDetalhe.janela;
    if (detalhe == nullptr) return;
    data::TFDQuery& compras = *janela->MainTable;
    // A new purchase order needs no chosen row, so this branch comes before the key is read: the
    // tab may be empty here.
    if (acao == 'N') {
        detalhe->NovoRegistro(compras);
        return;
    }
    // The purchase list holds the order's purchase orders newest first: the action is for the row the
    // user chose on the tab, wherever the list stands.
    const std::vector<rtl::Variant> chave = {Q_OrdemCompra->FieldValues("ANO_ORDEM_COMPRA"),
                                             Q_OrdemCompra->FieldValues("NUMERO_ORDEM_COMPRA")};
    // Year and number are matched together. When the list has no such row the action ends quietly,
    // and the calling handler still reopens the tab.
    if (!compras.Locate("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA", chave)) return;
    // Any letter other than 'N' and 'A' ends in the deletion; the handlers below pass only 'N',
    // 'A' and 'E'.
    if (acao == 'A')
        detalhe->AlteraRegistro(compras);
    else
        detalhe->ExcluiRegistro(compras, true, 0);
}

// Serves both linking and unlinking, so both statements must take the same two parameters: the
// order's id and the purchase order's number.
void TF_OrdemVendaExportacaoDetalhe::atualizaVinculoCompra(const std::string& sql,
                                                           const rtl::Variant& numeroOrdem) {
    auto q = consulta<data::TQuery>("Q_VinculoOrdemCompra");
    q->SQL().setText(sql);
    q->ParamByName("id_ordem_venda").setValue(cabecalho().FieldValues("ID_ORDEM_VENDA"));
    q->ParamByName("numero_ordem").setValue(numeroOrdem);
    q->ExecSQL();
}

void TF_OrdemVendaExportacaoDetalhe::b_IncluirOrdemCompraClick(ui::TComponent* sender) {
    if (!b_IncluirOrdemCompra->enabled()) return;
    gravaOrdemParaCompra();
    if (parametro("INFORMAR_ORDEM_COMPRA") != 1) {
        abreJanelaCompra(sender, 'N');
    } else {
        // The search gives null when nothing was chosen, and then no link is written.
        const rtl::Variant numero =
            forms::F_PesquisaGlobal5->Open(SelectOrdemCompraSemVenda(), 10, 2, 3, forms::pgWordSearch, "");
        if (!numero.isNull()) atualizaVinculoCompra(UpdateVinculaOrdemCompra(), numero);
    }
    reabrePorOrdem(*Q_OrdemCompra, "ID_ORDEM_VENDA");
}

void TF_OrdemVendaExportacaoDetalhe::b_AlteraOrdemCompraClick(ui::TComponent* sender) {
    // abreJanelaCompra reads the key from the tab's current row, so the query must be open and
    // have one.
    if (!b_AlteraOrdemCompra->enabled() || !Q_OrdemCompra->Active() || Q_OrdemCompra->IsEmpty()) return;
    gravaOrdemParaCompra();
    abreJanelaCompra(sender, 'A');
    reabrePorOrdem(*Q_OrdemCompra, "ID_ORDEM_VENDA");
}

void TF_OrdemVendaExportacaoDetalhe::B_ExcluirOrdemCompraClick(ui::TComponent* sender) {
    if (!B_ExcluirOrdemCompra->enabled() || !Q_OrdemCompra->Active() || Q_OrdemCompra->IsEmpty()) return;
    gravaOrdemParaCompra();
    // When INFORMAR_ORDEM_COMPRA is 1, the purchase order is only unlinked from this order and no
    // purchase window opens; with any other value it is deleted through the purchase window.
    if (parametro("INFORMAR_ORDEM_COMPRA") != 1)
        abreJanelaCompra(sender, 'E');
    else
        atualizaVinculoCompra(UpdateDesvinculaOrdemCompra(), Q_OrdemCompra->FieldValues("NUMERO_ORDEM"));
    reabrePorOrdem(*Q_OrdemCompra, "ID_ORDEM_VENDA");
}

} // namespace exportorders
