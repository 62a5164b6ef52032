// The record window of an export-module parameter row: thirteen tabs of data controls bound to the
// list window's cached row, and the rules that enable them from the row's flags.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/PesquisaGlobal.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/PageControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace exportsettings {

class TF_ParametroExportacao;
struct TDetalheParametro;

class TF_ParametroExportacaoDetalhe
    : public ui::Derive<"TF_ParametroExportacaoDetalhe", forms::TF_DetailGrid5> {
public:
    // Every data control is bound to `DS_MainTable`, the list window's source over its main query;
    // the source outlives the window (the list owns both).
    explicit TF_ParametroExportacaoDetalhe(data::TDataSource& DS_MainTable);

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    using Aba = ui::TTabSheet;
    using Caixa = ui::TDBCheckBox;
    using Edit = ui::TDBEdit;
    using Grupo = ui::TGroupBox;
    using Busca = ui::TSpeedButton;

public:
    ui::TPanel* Panel1 = cria<ui::TPanel>(this, "Panel1");
    Edit* DBEdit1 = cria<Edit>(Panel1, "DBEdit1");
    Busca* b_empresa = cria<Busca>(Panel1, "b_empresa");
    ui::TDBText* DBText2 = cria<ui::TDBText>(Panel1, "DBText2");
    ui::TPageControl* PageControl1 = cria<ui::TPageControl>(this, "PageControl1");

    Aba* tabGeral = cria<Aba>(PageControl1, "tabGeral");
    Caixa* DBCheckBox1 = cria<Caixa>(tabGeral, "DBCheckBox1");
    Caixa* DBCheckBox2 = cria<Caixa>(tabGeral, "DBCheckBox2");
    Caixa* DBCheckBox4 = cria<Caixa>(tabGeral, "DBCheckBox4");
    Caixa* DBCheckBox9 = cria<Caixa>(tabGeral, "DBCheckBox9");
    Caixa* chkInformarOC = cria<Caixa>(tabGeral, "chkInformarOC");
    Edit* DBEdit15 = cria<Edit>(tabGeral, "DBEdit15");
    Busca* SpeedButton1 = cria<Busca>(tabGeral, "SpeedButton1");
    Grupo* cxGroupBox1 = cria<Grupo>(tabGeral, "cxGroupBox1");
    ui::TDBMemo* edtValidity = cria<ui::TDBMemo>(cxGroupBox1, "edtValidity");
    ui::TDBMemo* edtTemperature = cria<ui::TDBMemo>(cxGroupBox1, "edtTemperature");
    ui::TDBMemo* edtPacking = cria<ui::TDBMemo>(cxGroupBox1, "edtPacking");

    Aba* TabSheet1 = cria<Aba>(PageControl1, "TabSheet1");
    Grupo* gbAdiantamento = cria<Grupo>(TabSheet1, "gbAdiantamento");
    Edit* DBEdit2 = cria<Edit>(gbAdiantamento, "DBEdit2");
    Busca* b_especie = cria<Busca>(gbAdiantamento, "b_especie");
    ui::TLabel* Label5 = cria<ui::TLabel>(gbAdiantamento, "Label5");
    Edit* DBEdit5 = cria<Edit>(gbAdiantamento, "DBEdit5");
    Busca* b_empenho = cria<Busca>(gbAdiantamento, "b_empenho");
    Edit* DBEdit4 = cria<Edit>(gbAdiantamento, "DBEdit4");
    Busca* b_objeto_custo = cria<Busca>(gbAdiantamento, "b_objeto_custo");
    Caixa* chkValidaPrePgtoProducao = cria<Caixa>(gbAdiantamento, "chkValidaPrePgtoProducao");
    Grupo* gbVencimentoTituloExportacao = cria<Grupo>(TabSheet1, "gbVencimentoTituloExportacao");
    Edit* edtPrevisaoSaida = cria<Edit>(gbVencimentoTituloExportacao, "edtPrevisaoSaida");
    Edit* edtGatilhoPagamento = cria<Edit>(gbVencimentoTituloExportacao, "edtGatilhoPagamento");
    Grupo* GBX_Provisao = cria<Grupo>(TabSheet1, "GBX_Provisao");
    Edit* DBE_ProvisaoCC = cria<Edit>(GBX_Provisao, "DBE_ProvisaoCC");
    Busca* B_ProvisaoCC = cria<Busca>(GBX_Provisao, "B_ProvisaoCC");
    Edit* DBE_ProvisaoHistorico = cria<Edit>(GBX_Provisao, "DBE_ProvisaoHistorico");
    Busca* B_ProvisaoHistorico = cria<Busca>(GBX_Provisao, "B_ProvisaoHistorico");

    Aba* TabSheet2 = cria<Aba>(PageControl1, "TabSheet2");
    Caixa* DBCheckBox6 = cria<Caixa>(TabSheet2, "DBCheckBox6");
    Caixa* DBCheckBox5 = cria<Caixa>(TabSheet2, "DBCheckBox5");
    Caixa* DBCheckBox10 = cria<Caixa>(TabSheet2, "DBCheckBox10");
    Edit* DBEdit3 = cria<Edit>(TabSheet2, "DBEdit3");
    Busca* b_instrucao = cria<Busca>(TabSheet2, "b_instrucao");
    Edit* DBEdit16 = cria<Edit>(TabSheet2, "DBEdit16");
    Busca* SpeedButton2 = cria<Busca>(TabSheet2, "SpeedButton2");
    Edit* DBEdit6 = cria<Edit>(TabSheet2, "DBEdit6");
    Busca* b_instrucao_desconto = cria<Busca>(TabSheet2, "b_instrucao_desconto");
    ui::TDBMemo* DBMemo1 = cria<ui::TDBMemo>(TabSheet2, "DBMemo1");
    Busca* b_VariaveisOBS = cria<Busca>(TabSheet2, "b_VariaveisOBS");
    ui::TDBRadioGroup* gbTipoTransferencia = cria<ui::TDBRadioGroup>(TabSheet2, "gbTipoTransferencia");

    Aba* TabSheet3 = cria<Aba>(PageControl1, "TabSheet3");
    Edit* DBEdit7 = cria<Edit>(TabSheet3, "DBEdit7");
    Busca* b_categoria = cria<Busca>(TabSheet3, "b_categoria");
    Edit* DBEdit8 = cria<Edit>(TabSheet3, "DBEdit8");
    Busca* b_tabelaPreco = cria<Busca>(TabSheet3, "b_tabelaPreco");
    Edit* DBEdit9 = cria<Edit>(TabSheet3, "DBEdit9");
    Busca* b_condicao = cria<Busca>(TabSheet3, "b_condicao");
    Edit* DBEdit10 = cria<Edit>(TabSheet3, "DBEdit10");
    Busca* b_cobranca = cria<Busca>(TabSheet3, "b_cobranca");

    Aba* TabSheet4 = cria<Aba>(PageControl1, "TabSheet4");
    Edit* DBEdit13 = cria<Edit>(TabSheet4, "DBEdit13");
    Edit* DBEdit14 = cria<Edit>(TabSheet4, "DBEdit14");
    Edit* DBEdit12 = cria<Edit>(TabSheet4, "DBEdit12");
    Edit* DBEdit11 = cria<Edit>(TabSheet4, "DBEdit11");
    Edit* DBEdit21 = cria<Edit>(TabSheet4, "DBEdit21");
    Edit* DBEdit22 = cria<Edit>(TabSheet4, "DBEdit22");
    Edit* DBEdit23 = cria<Edit>(TabSheet4, "DBEdit23");

    Aba* TabSheet5 = cria<Aba>(PageControl1, "TabSheet5");
    ui::TcxDBRadioGroup* cxDBRadioGroup1 = cria<ui::TcxDBRadioGroup>(TabSheet5, "cxDBRadioGroup1");
    ui::TcxDBRadioGroup* cxDBRadioGroup2 = cria<ui::TcxDBRadioGroup>(TabSheet5, "cxDBRadioGroup2");
    Edit* DBEdit17 = cria<Edit>(TabSheet5, "DBEdit17");
    Edit* DBEdit18 = cria<Edit>(TabSheet5, "DBEdit18");

    Aba* TabSheet6 = cria<Aba>(PageControl1, "TabSheet6");
    Caixa* DBCheckBox3 = cria<Caixa>(TabSheet6, "DBCheckBox3");
    Caixa* cbIncluiValorCoberturaContainer = cria<Caixa>(TabSheet6, "cbIncluiValorCoberturaContainer");
    Caixa* DBCheckBox11 = cria<Caixa>(TabSheet6, "DBCheckBox11");
    ui::TLabel* lblValorCoberturaContainer = cria<ui::TLabel>(TabSheet6, "lblValorCoberturaContainer");
    Edit* dbeValorCoberturaContainer = cria<Edit>(TabSheet6, "dbeValorCoberturaContainer");
    Grupo* GroupBox1 = cria<Grupo>(TabSheet6, "GroupBox1");
    Edit* DBEdit19 = cria<Edit>(GroupBox1, "DBEdit19");
    Busca* SpeedButton3 = cria<Busca>(GroupBox1, "SpeedButton3");
    Edit* DBEdit20 = cria<Edit>(GroupBox1, "DBEdit20");
    Busca* SpeedButton4 = cria<Busca>(GroupBox1, "SpeedButton4");

    Aba* tabProforma = cria<Aba>(PageControl1, "tabProforma");
    Caixa* ckbUtilizaProforma = cria<Caixa>(tabProforma, "ckbUtilizaProforma");
    Grupo* gbUtilizaProforma = cria<Grupo>(tabProforma, "gbUtilizaProforma");
    Caixa* chkUtilizaWorkflowProforma = cria<Caixa>(gbUtilizaProforma, "chkUtilizaWorkflowProforma");
    ui::TPageControl* PageControl2 = cria<ui::TPageControl>(gbUtilizaProforma, "PageControl2");
    Aba* tsProformaGeral = cria<Aba>(PageControl2, "tsProformaGeral");
    Caixa* ckbUtilizaProcessoAceiteWeb = cria<Caixa>(tsProformaGeral, "ckbUtilizaProcessoAceiteWeb");
    Grupo* GroupBox2 = cria<Grupo>(tsProformaGeral, "GroupBox2");
    Edit* edtURLCriptograficaProforma = cria<Edit>(GroupBox2, "edtURLCriptograficaProforma");
    Edit* edtURLAplicacaoWEBProforma = cria<Edit>(GroupBox2, "edtURLAplicacaoWEBProforma");
    Edit* edtAutoTextoProcessoWEBProforma = cria<Edit>(GroupBox2, "edtAutoTextoProcessoWEBProforma");
    Busca* btnAutoTextoProcessoWEBProforma = cria<Busca>(GroupBox2, "btnAutoTextoProcessoWEBProforma");
    ui::TDBText* txtAutoTextoProcessoAceiteWEB =
        cria<ui::TDBText>(GroupBox2, "txtAutoTextoProcessoAceiteWEB");
    Caixa* dbcAutoProforma = cria<Caixa>(tsProformaGeral, "dbcAutoProforma");
    Grupo* GroupBox7 = cria<Grupo>(tsProformaGeral, "GroupBox7");
    Edit* dbePrefixoProforma = cria<Edit>(GroupBox7, "dbePrefixoProforma");
    Edit* dbeUltimoProforma = cria<Edit>(GroupBox7, "dbeUltimoProforma");
    Grupo* GroupBox4 = cria<Grupo>(tsProformaGeral, "GroupBox4");
    Edit* edtAutoTexto = cria<Edit>(GroupBox4, "edtAutoTexto");
    Busca* btnAutoTexto = cria<Busca>(GroupBox4, "btnAutoTexto");
    ui::TDBText* txtAutoTexto = cria<ui::TDBText>(GroupBox4, "txtAutoTexto");
    Edit* dbeEmail = cria<Edit>(GroupBox4, "dbeEmail");
    ui::TDBRadioGroup* rgDescricaoProduto = cria<ui::TDBRadioGroup>(tsProformaGeral, "rgDescricaoProduto");
    Aba* tsPermissoes = cria<Aba>(PageControl2, "tsPermissoes");
    ui::TcxGrid* cxGrid2 = cria<ui::TcxGrid>(tsPermissoes, "cxGrid2");
    ui::TcxGridDBTableView* cxGrid2DBTableView1 =
        ui::create<ui::TcxGridDBTableView>(*this, "cxGrid2DBTableView1");
    ui::TcxGridDBColumn* cxGrid2DBTableView1USUARIO =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1USUARIO");
    ui::TcxGridDBColumn* cxGrid2DBTableView1ColumnManutencao =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1ColumnManutencao");
    ui::TcxGridDBColumn* cxGrid2DBTableView1ColumnFechar =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1ColumnFechar");
    ui::TcxGridDBColumn* cxGrid2DBTableView1ColumnReabrir =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1ColumnReabrir");
    ui::TcxGridDBColumn* cxGrid2DBTableView1RETIFICAR =
        cxGrid2DBTableView1->createColumn("cxGrid2DBTableView1RETIFICAR");
    ui::TPanel* Panel13 = cria<ui::TPanel>(tsPermissoes, "Panel13");
    Busca* b_addUsuario = cria<Busca>(Panel13, "b_addUsuario");
    Busca* b_excUsuario = cria<Busca>(Panel13, "b_excUsuario");
    Aba* tsAssinaturas = cria<Aba>(PageControl2, "tsAssinaturas");
    ui::TDBImage* imgAssinatura = cria<ui::TDBImage>(tsAssinaturas, "imgAssinatura");
    ui::TOpenDialog* OpenImageAssinatura = ui::create<ui::TOpenDialog>(*this, "OpenImageAssinatura");
    Busca* btnAdicionaAssinatura = cria<Busca>(tsAssinaturas, "btnAdicionaAssinatura");
    Busca* btnExcluiAssinatura = cria<Busca>(tsAssinaturas, "btnExcluiAssinatura");

    Aba* TabSheet7 = cria<Aba>(PageControl1, "TabSheet7");
    Edit* DBEdit24 = cria<Edit>(TabSheet7, "DBEdit24");
    Busca* SpeedButton5 = cria<Busca>(TabSheet7, "SpeedButton5");

    Aba* tabInvoice = cria<Aba>(PageControl1, "tabInvoice");
    Caixa* dbcAutoInvoice = cria<Caixa>(tabInvoice, "dbcAutoInvoice");
    Grupo* GroupBox3 = cria<Grupo>(tabInvoice, "GroupBox3");
    Edit* dbeUltimoInvoice = cria<Edit>(GroupBox3, "dbeUltimoInvoice");
    Edit* dbeSufixoInvoice = cria<Edit>(GroupBox3, "dbeSufixoInvoice");

    Aba* tabContratoCambio = cria<Aba>(PageControl1, "tabContratoCambio");
    Caixa* ckbPermVincContrato = cria<Caixa>(tabContratoCambio, "ckbPermVincContrato");
    Caixa* ckbPermLiqContrato = cria<Caixa>(tabContratoCambio, "ckbPermLiqContrato");
    Caixa* ckbUtilizaLiqInvoiceCotacao = cria<Caixa>(tabContratoCambio, "ckbUtilizaLiqInvoiceCotacao");
    Caixa* ckbPermiteInvoiceContratoCambio =
        cria<Caixa>(tabContratoCambio, "ckbPermiteInvoiceContratoCambio");
    ui::TcxDBCheckBox* cxGerarTituloMoeda = cria<ui::TcxDBCheckBox>(tabContratoCambio, "cxGerarTituloMoeda");
    Edit* DBEEspecieTitulo = cria<Edit>(tabContratoCambio, "DBEEspecieTitulo");
    Busca* BTNEspecieTitulo = cria<Busca>(tabContratoCambio, "BTNEspecieTitulo");
    Grupo* GroupBox5 = cria<Grupo>(tabContratoCambio, "GroupBox5");
    Edit* edtTipoBaixaInvoice = cria<Edit>(GroupBox5, "edtTipoBaixaInvoice");
    Busca* btnTipoBaixaInvoice = cria<Busca>(GroupBox5, "btnTipoBaixaInvoice");
    Edit* edtVariacaoCambialAtivaInvoice = cria<Edit>(GroupBox5, "edtVariacaoCambialAtivaInvoice");
    Busca* btnVariacaoCambialAtivaInvoice = cria<Busca>(GroupBox5, "btnVariacaoCambialAtivaInvoice");
    Edit* edtVariacaoCambialPassivaInvoice = cria<Edit>(GroupBox5, "edtVariacaoCambialPassivaInvoice");
    Busca* btnVariacaoCambialPassivaInvoice = cria<Busca>(GroupBox5, "btnVariacaoCambialPassivaInvoice");
    Grupo* GroupBox6 = cria<Grupo>(tabContratoCambio, "GroupBox6");
    Edit* edtTipoBaixaContratoCambio = cria<Edit>(GroupBox6, "edtTipoBaixaContratoCambio");
    Busca* btnTipoBaixaContratoCambio = cria<Busca>(GroupBox6, "btnTipoBaixaContratoCambio");
    Edit* edtVariacaoCambialAtivaCambio = cria<Edit>(GroupBox6, "edtVariacaoCambialAtivaCambio");
    Busca* btnVariacaoCambialAtivaCambio = cria<Busca>(GroupBox6, "btnVariacaoCambialAtivaCambio");
    Edit* edtVariacaoCambialPassivaCambio = cria<Edit>(GroupBox6, "edtVariacaoCambialPassivaCambio");
    Busca* btnVariacaoCambialPassivaCambio = cria<Busca>(GroupBox6, "btnVariacaoCambialPassivaCambio");
    Grupo* gbHistorico = cria<Grupo>(tabContratoCambio, "gbHistorico");
    Edit* edtHistoricoPronto = cria<Edit>(gbHistorico, "edtHistoricoPronto");
    Busca* btnHistorico = cria<Busca>(gbHistorico, "btnHistorico");
    Edit* edtAcc = cria<Edit>(gbHistorico, "edtAcc");
    Busca* btnHistoricoACC = cria<Busca>(gbHistorico, "btnHistoricoACC");
    Edit* edtAce = cria<Edit>(gbHistorico, "edtAce");
    Busca* btnHistoricoACE = cria<Busca>(gbHistorico, "btnHistoricoACE");

    Aba* tbIntegracao = cria<Aba>(PageControl1, "tbIntegracao");
    ui::TPageControl* pgIntegracao = cria<ui::TPageControl>(tbIntegracao, "pgIntegracao");
    Aba* tbThomson = cria<Aba>(pgIntegracao, "tbThomson");
    ui::TcxDBCheckBox* cxUtilizaIntegracaoOSGT =
        cria<ui::TcxDBCheckBox>(tbThomson, "cxUtilizaIntegracaoOSGT");
    Grupo* gbThomson = cria<Grupo>(tbThomson, "gbThomson");
    Edit* edtCodigoAPI = cria<Edit>(gbThomson, "edtCodigoAPI");
    Busca* btnBuscaAPI = cria<Busca>(gbThomson, "btnBuscaAPI");
    ui::TDBText* TxtNomeAPI = cria<ui::TDBText>(gbThomson, "TxtNomeAPI");
    Edit* edtCodigoParceiros = cria<Edit>(gbThomson, "edtCodigoParceiros");
    Busca* btnBuscaParceiros = cria<Busca>(gbThomson, "btnBuscaParceiros");
    ui::TDBText* txtParceiros = cria<ui::TDBText>(gbThomson, "txtParceiros");
    Caixa* chkPermiteEditarInvoice = cria<Caixa>(gbThomson, "chkPermiteEditarInvoice");
    Caixa* DBCheckBox7 = cria<Caixa>(gbThomson, "DBCheckBox7");
    Caixa* DBCheckBox8 = cria<Caixa>(gbThomson, "DBCheckBox8");
    Grupo* gbThomsonExpedicao = cria<Grupo>(gbThomson, "gbThomsonExpedicao");
    ui::TcxDBRadioGroup* cxDBRadioGroupThomsonExpedicaoProcesso =
        cria<ui::TcxDBRadioGroup>(gbThomsonExpedicao, "cxDBRadioGroupThomsonExpedicaoProcesso");
    ui::TcxDBRadioGroup* cxDBRadioGroupThomsonExpedicaoPacote =
        cria<ui::TcxDBRadioGroup>(gbThomsonExpedicao, "cxDBRadioGroupThomsonExpedicaoPacote");

    Aba* tbOrdemPagamento = cria<Aba>(PageControl1, "tbOrdemPagamento");
    Caixa* cbAtivaContorleOrdemPagamento = cria<Caixa>(tbOrdemPagamento, "cbAtivaContorleOrdemPagamento");
    Grupo* gbAtivaContorleOrdemPagamento = cria<Grupo>(tbOrdemPagamento, "gbAtivaContorleOrdemPagamento");
    Grupo* gbLiquidacaoInvoiceSaldoOrdemPagamento =
        cria<Grupo>(gbAtivaContorleOrdemPagamento, "gbLiquidacaoInvoiceSaldoOrdemPagamento");
    Edit* dbeTipoBaixaInvoiceSaldo =
        cria<Edit>(gbLiquidacaoInvoiceSaldoOrdemPagamento, "dbeTipoBaixaInvoiceSaldo");
    Busca* btnTipoBaixaInvoiceSaldo =
        cria<Busca>(gbLiquidacaoInvoiceSaldoOrdemPagamento, "btnTipoBaixaInvoiceSaldo");
    Edit* dbeHistoricoInvoiceSaldo =
        cria<Edit>(gbLiquidacaoInvoiceSaldoOrdemPagamento, "dbeHistoricoInvoiceSaldo");
    Busca* btnHistoricoInvoiceSaldo =
        cria<Busca>(gbLiquidacaoInvoiceSaldoOrdemPagamento, "btnHistoricoInvoiceSaldo");
    Edit* dbeEspecieInvoiceSaldo =
        cria<Edit>(gbLiquidacaoInvoiceSaldoOrdemPagamento, "dbeEspecieInvoiceSaldo");
    Busca* btnEspecieInvoiceSaldo =
        cria<Busca>(gbLiquidacaoInvoiceSaldoOrdemPagamento, "btnEspecieInvoiceSaldo");
    Grupo* gbLiquidacaoInvoiceAdiantamentosOrdemPagamento =
        cria<Grupo>(gbAtivaContorleOrdemPagamento, "gbLiquidacaoInvoiceAdiantamentosOrdemPagamento");
    Edit* edTipoBaixaAdiantamento =
        cria<Edit>(gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, "edTipoBaixaAdiantamento");
    Busca* btnTipoBaixaAdiantamento =
        cria<Busca>(gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, "btnTipoBaixaAdiantamento");
    Edit* dbeHistoricoInvoiceAdiantamento =
        cria<Edit>(gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, "dbeHistoricoInvoiceAdiantamento");
    Busca* btnHistoricoInvoiceAdiantamento =
        cria<Busca>(gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, "btnHistoricoInvoiceAdiantamento");
    Edit* dbeEspecieInvoiceAdiantamento =
        cria<Edit>(gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, "dbeEspecieInvoiceAdiantamento");
    Busca* bntEspecieInvoiceAdiantamento =
        cria<Busca>(gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, "bntEspecieInvoiceAdiantamento");

    // The account behind the expense item under the unified chart of accounts, on "Data_Base".
    std::unique_ptr<data::TQuery> Q_ContaContabil;
    // The company's decentralised price-table flag, read by the price-table lookup.
    std::unique_ptr<data::TQuery> Q_Parametro;
    // The company's proforma rights rows, shown by the rights grid.
    std::unique_ptr<data::TQuery> Q_ProformaUsuario;
    std::unique_ptr<data::TUpdateSQL> UPD_ProformaUsuario;
    std::unique_ptr<data::TDataSource> DS_ProformaUsuario;

    // The configuration "plano_contas_unificado" read by the last opening: 1 is the unified chart.
    int plano_contas_unificado = 0;

    void FormShow(ui::TComponent* sender);
    // Under the unified chart the account numbered `empenho` decides the cost object: fixed and
    // locked when it has a cost centre and exactly one linked cost object, free when it has a cost
    // centre, cleared and locked otherwise. Puts the row in edit when it is not.
    void verifica_conta_contabil(const rtl::Variant& empenho);
    // The key ("C") or the description ("D") of the head office's account numbered `conta`; null for no
    // account or another kind.
    rtl::Variant RetornaCC(const std::string& tipo, double matriz, const rtl::Variant& conta);

    void cbAtivaContorleOrdemPagamentoClick(ui::TComponent* sender);
    void cbIncluiValorCoberturaContainerClick(ui::TComponent* sender);
    void ckbUtilizaProformaClick(ui::TComponent* sender);
    void cxDBRadioGroup2Click(ui::TComponent* sender);
    void cxDBRadioGroupThomsonExpedicaoProcessoClick(ui::TComponent* sender);
    void dbcAutoProformaClick(ui::TComponent* sender);
    void dbcAutoInvoiceClick(ui::TComponent* sender);
    void cxUtilizaIntegracaoOSGTClick(ui::TComponent* sender);
    // Opens the field list of the invoice note; the chosen field replaces the memo's selection.
    void b_VariaveisOBSClick(ui::TComponent* sender);
    void DBMemo1KeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);

    // The lookups of the code edits. The search of `edit`, as its button and F3 run it: a picked row
    // writes the code and runs the exit step; a cancelled search changes nothing. Nothing for an edit
    // without a lookup.
    void PesquisaCodigo(ui::TDBEdit& edit);
    // The exit step of `edit`: shows the code's description (and fills the key behind a shown code);
    // a refused code shows its box, puts the focus back and aborts silently.
    void SaidaCodigo(ui::TDBEdit& edit);

    // The proforma rights and the signature, written to the database at once, apart from the row's
    // save.
    void Q_ProformaUsuarioAfterInsert(data::TDataSet& DataSet);
    void b_addUsuarioClick(ui::TComponent* sender);
    void b_excUsuarioClick(ui::TComponent* sender);
    void cxGrid2DBTableView1ColumnManutencaoPropertiesChange(ui::TComponent* sender);
    void cxGrid2DBTableView1ColumnFecharPropertiesChange(ui::TComponent* sender);
    void cxGrid2DBTableView1ColumnReabrirPropertiesChange(ui::TComponent* sender);
    void cxGrid2DBTableView1RETIFICARPropertiesChange(ui::TComponent* sender);
    void btnAdicionaAssinaturaClick(ui::TComponent* sender);
    void btnExcluiAssinaturaClick(ui::TComponent* sender);

    // What a code edit's search shows: the statement, the values bound into it, the column whose value
    // a pick gives, and the initial search column and operator (1-based).
    struct TPesquisaCodigo {
        std::string sql;
        int resultado = 1;
        int coluna = 1;
        int operador = 1;
        forms::TParametrosPesquisa parametros;
    };
    enum class TTeclaF3 { Sempre, QuandoHabilitado, Nenhuma };
    // One code edit's lookup.
    struct TBuscaCodigo {
        ui::TDBEdit* edit = nullptr;
        ui::TSpeedButton* botao = nullptr;
        bool focaEdit = true; // the search focuses the edit first
        TTeclaF3 f3 = TTeclaF3::Sempre;
        // The search now; nothing: no search opens.
        std::function<std::optional<TPesquisaCodigo>()> pesquisa;
        // What a pick writes; empty: the picked value goes into the edit's column.
        std::function<void(const rtl::Variant&)> escolhe;
        bool saidaAposEscolha = true;
        std::function<void()> saida;
    };

private:
    void AplicaRegrasProforma();
    void HabilitaValorCobertura(bool habilita);
    void HabilitaControleOrdemPagamento(bool habilita);

    // The captions, bindings and design states of the controls.
    void montaTela();
    void montaConsultas();
    void montaBuscas();
    void montaProforma();
    // Each control's place and size, the labels beside the fields and the tab order.
    void desenha();
    TBuscaCodigo* buscaDe(const ui::TDBEdit& edit);
    // The box of a refused code, the focus back into `edit` (when given and it can take it), then the
    // silent abort.
    [[noreturn]] void recusa(ui::TDBEdit* edit, ui::TMsgDlgType tipo, const std::string& texto);
    // The row's field value; null for an empty text.
    rtl::Variant valor(const char* campo) const;
    // The rights row: posted, applied to the database and put back in editing.
    void gravaDireito();
    // A tick of a rights column changed (the grid toggled it).
    void direitoAlterado(data::TField* campo);
    // The signature as it now stands in the row, written by a direct statement (null clears it).
    void gravaAssinatura();
    // A new row (inserted, never saved) is saved first and put back in editing.
    void gravaLinhaNova();
    // The row is being edited or inserted.
    bool emEdicao() const;
    // Writes `valor` into the row's field unless it holds it already (a rewrite would notify again).
    void atribui(const char* campo, const rtl::Variant& valor);
    // The row's field as an integer, 0 for null.
    int inteiro(const char* campo) const;

    data::TDataSource& fonte_;
    std::vector<TBuscaCodigo> buscas_;
    // Set while this window writes the rights row itself: its own writes are not ticks.
    bool gravandoDireito_ = false;
};

// Makes the record window of `lista`, owned by it and bound to its DS_MainTable, with the hooks the
// list's save checks call.
TDetalheParametro CriaParametroExportacaoDetalhe(TF_ParametroExportacao& lista);
// Makes CriaParametroExportacaoDetalhe the record-window maker of every list window created after it.
void InstalaParametroExportacaoDetalhe();

} // namespace exportsettings
