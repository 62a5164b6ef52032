// The record window of a direct purchase order: the header bound to the list's current row, the items
// with the order's totals and its commercial discount and addition, the payment condition and its
// installments, the delivery data, the justification, and closing, approval and reopening.
#pragma once

#include "forms/base/C_DetailGridXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBCxGridBands.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"

#include <functional>
#include <memory>
#include <string>

namespace exportsettings {

class TF_OrdemCompraDireta;
class TF_OrdemCompraDiretaDetalheItem;

class TF_OrdemCompraDiretaDetalhe
    : public ui::Derive<"TF_OrdemCompraDiretaDetalhe", forms::TCF_DetailGridXE> {
public:
    // The header controls are bound to the list's `dsMainTable`.
    explicit TF_OrdemCompraDiretaDetalhe(TF_OrdemCompraDireta& lista);
    ~TF_OrdemCompraDiretaDetalhe() override;

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    using Edit = ui::TDBEdit;
    using Busca = ui::TSpeedButton;
    using Aba = ui::TTabSheet;

public:
    TF_OrdemCompraDireta& lista;

    std::unique_ptr<data::TFDQuery> Q_ItemCompra = std::make_unique<data::TFDQuery>("Q_ItemCompra");
    std::unique_ptr<data::TDataSource> DS_ItemCompra = std::make_unique<data::TDataSource>(*Q_ItemCompra);
    std::unique_ptr<data::TFDQuery> Q_TipoAcrescimoDesconto =
        std::make_unique<data::TFDQuery>("Q_TipoAcrescimoDesconto");
    std::unique_ptr<data::TFDQuery> Q_ListaCondicaoPagamento =
        std::make_unique<data::TFDQuery>("Q_ListaCondicaoPagamento");
    std::unique_ptr<data::TDataSource> DS_ListaCondicaoPagamento =
        std::make_unique<data::TDataSource>(*Q_ListaCondicaoPagamento);
    std::unique_ptr<data::TFDQuery> Q_CondicaoPagamento =
        std::make_unique<data::TFDQuery>("Q_CondicaoPagamento");
    std::unique_ptr<data::TDataSource> DS_CondicaoPagamento =
        std::make_unique<data::TDataSource>(*Q_CondicaoPagamento);
    std::unique_ptr<data::TFDQuery> Q_GeraParcelasPagamento =
        std::make_unique<data::TFDQuery>("Q_GeraParcelasPagamento");
    std::unique_ptr<data::TFDQuery> Q_ItensOcorencias = std::make_unique<data::TFDQuery>("Q_ItensOcorencias");
    std::unique_ptr<data::TDataSource> DS_ItensOcorencias =
        std::make_unique<data::TDataSource>(*Q_ItensOcorencias);
    std::unique_ptr<data::TFDQuery> Q_Historico = std::make_unique<data::TFDQuery>("Q_Historico");
    std::unique_ptr<data::TDataSource> DS_Historico = std::make_unique<data::TDataSource>(*Q_Historico);

    Busca* B_FecharReabrir = cria<Busca>(ToolBar1, "B_FecharReabrir");
    ui::TPanel* pnlCabecalho = cria<ui::TPanel>(this, "pnlCabecalho");
    ui::TLabel* lblEmpresa = cria<ui::TLabel>(pnlCabecalho, "lblEmpresa");
    ui::TDBText* txtEmpresa = cria<ui::TDBText>(pnlCabecalho, "txtEmpresa");
    Edit* edtFornecedor = cria<Edit>(pnlCabecalho, "edtFornecedor");
    Busca* btnFornecedor = cria<Busca>(pnlCabecalho, "btnFornecedor");
    ui::TDBText* txtFornecedor = cria<ui::TDBText>(pnlCabecalho, "txtFornecedor");
    Edit* edtCategoria = cria<Edit>(pnlCabecalho, "edtCategoria");
    Busca* btnCategoria = cria<Busca>(pnlCabecalho, "btnCategoria");
    ui::TDBText* txtCategoria = cria<ui::TDBText>(pnlCabecalho, "txtCategoria");
    ui::TcxDBDateEdit* edtDataEmissao = cria<ui::TcxDBDateEdit>(pnlCabecalho, "edtDataEmissao");
    ui::TcxDBDateEdit* edtDataFaturamento = cria<ui::TcxDBDateEdit>(pnlCabecalho, "edtDataFaturamento");
    Edit* edtMoeda = cria<Edit>(pnlCabecalho, "edtMoeda");
    Busca* btnMoeda = cria<Busca>(pnlCabecalho, "btnMoeda");
    ui::TDBText* txtMoeda = cria<ui::TDBText>(pnlCabecalho, "txtMoeda");
    ui::TLabel* lblTotal = cria<ui::TLabel>(pnlCabecalho, "lblTotal");
    ui::TDBText* txtTotal = cria<ui::TDBText>(pnlCabecalho, "txtTotal");
    ui::TDBCheckBox* DBCkB_Redespacho = cria<ui::TDBCheckBox>(pnlCabecalho, "DBCkB_Redespacho");
    ui::TLabel* lblDestino = cria<ui::TLabel>(pnlCabecalho, "lblDestino");
    ui::TLabel* txtDestino = cria<ui::TLabel>(pnlCabecalho, "txtDestino");
    // The order's number, situation, origin and sales order, with the BRC seal.
    ui::TPanel* pnlOrdemCompra = cria<ui::TPanel>(pnlCabecalho, "pnlOrdemCompra");
    ui::TLabel* lblOrdemCompra = cria<ui::TLabel>(pnlOrdemCompra, "lblOrdemCompra");
    ui::TDBText* txtOrdemCompra = cria<ui::TDBText>(pnlOrdemCompra, "txtOrdemCompra");
    ui::TLabel* lblSituacao = cria<ui::TLabel>(pnlOrdemCompra, "lblSituacao");
    ui::TDBText* txtSituacao = cria<ui::TDBText>(pnlOrdemCompra, "txtSituacao");
    ui::TLabel* lblOrigem = cria<ui::TLabel>(pnlOrdemCompra, "lblOrigem");
    ui::TDBText* txtOrigem = cria<ui::TDBText>(pnlOrdemCompra, "txtOrigem");
    ui::TLabel* lblOrdemVenda = cria<ui::TLabel>(pnlOrdemCompra, "lblOrdemVenda");
    ui::TDBText* txtOrdemVenda = cria<ui::TDBText>(pnlOrdemCompra, "txtOrdemVenda");
    ui::TImage* imgBRCFOOD = cria<ui::TImage>(pnlOrdemCompra, "imgBRCFOOD");

    ui::TPageControl* PageControl1 = cria<ui::TPageControl>(this, "PageControl1");
    Aba* tsItens = cria<Aba>(PageControl1, "tsItens");
    Busca* B_Adiciona = cria<Busca>(tsItens, "B_Adiciona");
    Busca* B_Altera = cria<Busca>(tsItens, "B_Altera");
    Busca* B_Exclui = cria<Busca>(tsItens, "B_Exclui");
    ui::TcxGrid* cxGridItens = cria<ui::TcxGrid>(tsItens, "cxGridItens");
    ui::TcxGridDBTableView* cxGridItensDBTV = ui::create<ui::TcxGridDBTableView>(*this, "cxGridItensDBTV");
    // The order's totals, from the item list.
    ui::TPanel* pnlTotais = cria<ui::TPanel>(tsItens, "pnlTotais");
    ui::TLabel* lblSubTotal = cria<ui::TLabel>(pnlTotais, "lblSubTotal");
    ui::TDBText* txtSubTotal = cria<ui::TDBText>(pnlTotais, "txtSubTotal");
    ui::TLabel* lblTotalFrete = cria<ui::TLabel>(pnlTotais, "lblTotalFrete");
    ui::TDBText* txtTotalFrete = cria<ui::TDBText>(pnlTotais, "txtTotalFrete");
    ui::TLabel* lblTotalDesconto = cria<ui::TLabel>(pnlTotais, "lblTotalDesconto");
    ui::TDBText* txtTotalDesconto = cria<ui::TDBText>(pnlTotais, "txtTotalDesconto");
    ui::TLabel* lblTotalAcrescimo = cria<ui::TLabel>(pnlTotais, "lblTotalAcrescimo");
    ui::TDBText* txtTotalAcrescimo = cria<ui::TDBText>(pnlTotais, "txtTotalAcrescimo");
    ui::TLabel* lblTotalIPI = cria<ui::TLabel>(pnlTotais, "lblTotalIPI");
    ui::TDBText* txtTotalIPI = cria<ui::TDBText>(pnlTotais, "txtTotalIPI");
    ui::TLabel* lblTotalST = cria<ui::TLabel>(pnlTotais, "lblTotalST");
    ui::TDBText* txtTotalST = cria<ui::TDBText>(pnlTotais, "txtTotalST");
    ui::TLabel* lblTotalCompra = cria<ui::TLabel>(pnlTotais, "lblTotalCompra");
    ui::TDBText* txtTotalCompra = cria<ui::TDBText>(pnlTotais, "txtTotalCompra");
    Aba* tsCondicoes = cria<Aba>(PageControl1, "tsCondicoes");
    ui::TDBLookupComboBox* cmbPrazoPagamento = cria<ui::TDBLookupComboBox>(tsCondicoes, "cmbPrazoPagamento");
    ui::TcxDBDateEdit* edtPrevisaoEntrega = cria<ui::TcxDBDateEdit>(tsCondicoes, "edtPrevisaoEntrega");
    Edit* edtDesconto = cria<Edit>(tsCondicoes, "edtDesconto");
    ui::TDBLookupComboBox* cmbTipoDesconto = cria<ui::TDBLookupComboBox>(tsCondicoes, "cmbTipoDesconto");
    Edit* edtAcrescimo = cria<Edit>(tsCondicoes, "edtAcrescimo");
    ui::TDBLookupComboBox* cmbTipoAcrescimo = cria<ui::TDBLookupComboBox>(tsCondicoes, "cmbTipoAcrescimo");
    Edit* edtDesconto2 = cria<Edit>(tsCondicoes, "edtDesconto2");
    ui::TGroupBox* gbParcelas = cria<ui::TGroupBox>(tsCondicoes, "gbParcelas");
    Busca* btnGeraParcelas = cria<Busca>(gbParcelas, "btnGeraParcelas");
    Busca* btnAlteraParcela = cria<Busca>(gbParcelas, "btnAlteraParcela");
    ui::TcxGrid* cxGridParcelas = cria<ui::TcxGrid>(gbParcelas, "cxGridParcelas");
    ui::TcxGridDBTableView* cxGridParcelasDBTV =
        ui::create<ui::TcxGridDBTableView>(*this, "cxGridParcelasDBTV");
    // The installment grid's menu: regenerate, edit the current installment, and a delete entry with
    // nothing behind it (installments are only replaced as a whole or edited one by one).
    ui::TPopupMenu* PopupMenuParcelas = ui::create<ui::TPopupMenu>(*this, "PopupMenuParcelas");
    ui::TMenuItem* AdicionaParcela1 = ui::addMenuItem(*this, PopupMenuParcelas->items(), "AdicionaParcela1",
                                                      "&Adiciona", ui::shortCut(ui::VK_INSERT));
    ui::TMenuItem* ModificaParcela1 = ui::addMenuItem(*this, PopupMenuParcelas->items(), "ModificaParcela1",
                                                      "&Modifica", ui::shortCut(ui::VK_RETURN));
    ui::TMenuItem* ExcluiParcela1 = ui::addMenuItem(*this, PopupMenuParcelas->items(), "ExcluiParcela1",
                                                    "&Exclui", ui::shortCut(ui::VK_DELETE, ui::Ctrl));
    Aba* tsEntrega = cria<Aba>(PageControl1, "tsEntrega");
    Edit* edtLocalEntrega = cria<Edit>(tsEntrega, "edtLocalEntrega");
    Busca* btnLocalEntrega = cria<Busca>(tsEntrega, "btnLocalEntrega");
    ui::TDBText* txtLocalEntrega = cria<ui::TDBText>(tsEntrega, "txtLocalEntrega");
    Edit* edtTransportadora = cria<Edit>(tsEntrega, "edtTransportadora");
    Busca* btnTransportadora = cria<Busca>(tsEntrega, "btnTransportadora");
    ui::TDBText* txtTransportadora = cria<ui::TDBText>(tsEntrega, "txtTransportadora");
    ui::TDBRadioGroup* rgTipoFrete = cria<ui::TDBRadioGroup>(tsEntrega, "rgTipoFrete");
    Edit* edtFrete = cria<Edit>(tsEntrega, "edtFrete");
    Aba* tsObservacao = cria<Aba>(PageControl1, "tsObservacao");
    ui::TDBMemo* memoObservacao = cria<ui::TDBMemo>(tsObservacao, "memoObservacao");
    Aba* tsOcorrencias = cria<Aba>(PageControl1, "tsOcorrencias");
    ui::TGroupBox* gbDivergencias = cria<ui::TGroupBox>(tsOcorrencias, "gbDivergencias");
    ui::TcxGrid* cxGridOcorrencias = cria<ui::TcxGrid>(gbDivergencias, "cxGridOcorrencias");
    ui::TcxGridDBBandedTableView* cxGridOcorrenciasDBBTV =
        ui::create<ui::TcxGridDBBandedTableView>(*this, "cxGridOcorrenciasDBBTV");
    ui::TGroupBox* gbHistorico = cria<ui::TGroupBox>(tsOcorrencias, "gbHistorico");
    ui::TcxGrid* cxGridHistorico = cria<ui::TcxGrid>(gbHistorico, "cxGridHistorico");
    ui::TcxGridDBBandedTableView* cxGridHistoricoDBBTV =
        ui::create<ui::TcxGridDBBandedTableView>(*this, "cxGridHistoricoDBBTV");

    // The item window, owned by this window.
    TF_OrdemCompraDiretaDetalheItem* F_OrdemCompraDiretaDetalheItem = nullptr;
    // The order may be edited: exactly while B_FecharReabrir reads "&Fechar".
    bool permiteAlteracao = false;
    // Whether the installment grid takes edits.
    bool edicaoParcelas = false;

    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    void FormDestroy(ui::TComponent* sender);
    void B_AdicionaClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    void B_NovoClick(ui::TComponent* sender);
    void B_GravaClick(ui::TComponent* sender);
    void B_FecharReabrirClick(ui::TComponent* sender);
    void PageControl1Change(ui::TComponent* sender);
    void DBCkB_RedespachoClick(ui::TComponent* sender);
    void Q_ItemCompraAfterInsert(data::TDataSet& DataSet);
    void Q_ItemCompraAfterOpen(data::TDataSet& DataSet);
    // The item save rules; a refusal shows its box and aborts the post.
    void Q_ItemCompraBeforePost(data::TDataSet& DataSet);

    // Header lookups: each exit handler aborts (focus stays) when the code is not found.
    void edtFornecedorExit(ui::TComponent* sender);
    void edtCategoriaExit(ui::TComponent* sender);
    void edtMoedaExit(ui::TComponent* sender);
    void edtLocalEntregaExit(ui::TComponent* sender);
    void edtTransportadoraExit(ui::TComponent* sender);

    void CalculaTotaisCompra();
    void AbreCondicoesPagamento();
    void AtualizaCorSituacao();
    void HabilitaEdicao();

    // Closing checks: every check runs and shows its own message; true when none failed.
    bool ValidaFechamento();
    // The user's purchase authority for the order's value, read on the purchase connection.
    bool PossuiAlcada();
    void ValidaDadosBancariosFornecedor(double codigoFornecedor);
    bool PossuiPendenciaFormaPagto(double codigoFornecedor);

    void GeraParcelas();
    void btnGeraParcelasClick(ui::TComponent* sender);
    void btnAlteraParcelaClick(ui::TComponent* sender);
    void cmbPrazoPagamentoEnter(ui::TComponent* sender);
    void cmbPrazoPagamentoCloseUp(ui::TComponent* sender);
    void Q_CondicaoPagamentoAfterOpen(data::TDataSet& DataSet);
    void Q_CondicaoPagamentoAfterPost(data::TDataSet& DataSet);

    // The divergences tab: both lists reopened for the header's year and number.
    void AbreOcorrencias();

    // The installments' sum as last loaded (0 without installments).
    double TotalParcelas();

private:
    int FItensRastreados = -1;
    double condicaoPagamentoCompraOld = 0;

    data::TFDQuery& cabecalho();
    data::TField& campo(const char* nome);
    // Saves the header when it is being edited or inserted and puts it back in edit.
    void gravaCabecalhoPendente();
    void gravaCabecalhoAlterado();
    void reabreItens(double desconto, double acrescimo);
    void acaoItem(const std::function<void()>& acao);
    void fecha();
    void reabre();
    void aprova();
    void enviaAprovacao();
    void regrasBRC(data::TDataSet& item);
    void regrasAlcada(data::TDataSet& item);
    // Captions, hints and bindings of the header, the order panel, the tabs and the totals.
    void montaTela();
    // The places and sizes of the controls, their labels and the tab order.
    void desenha();
    // The grids: items, installments, and the divergences with their history.
    void montaGrades();
    // Editing in the installment grid on or off.
    void editaParcelas(bool sim);
    void ligaBuscas();
};

// The record window while its list lives.
extern TF_OrdemCompraDiretaDetalhe* F_OrdemCompraDiretaDetalhe;

// Makes the list windows use this record window.
void InstalaOrdemCompraDiretaDetalhe();

} // namespace exportsettings
