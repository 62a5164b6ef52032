// The label transfer window: moves produced boxes of the open export order to another export order, by
// a number of boxes or a net weight of one product, the boxes ticked in the order's label grid, or one
// by one through the label reading window.
#pragma once

#include "forms/base/C_Form5.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RadioGroup.h"

#include <map>
#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoTransferenciaEtq
    : public ui::Derive<"TF_OrdemVendaExportacaoTransferenciaEtq", forms::TF_Single_Form5> {
public:
    // `etiquetas` is the order window's label dataset (ID_LOTE_ENTRADA, CODIGO_PRODUTO, CODIGO_EMPRESA,
    // PESO_LIQUIDO, SELECIONADO); it outlives the window and is reopened after every transfer.
    explicit TF_OrdemVendaExportacaoTransferenciaEtq(data::TQuery& etiquetas);
    // Each control's place, the labels and the tab order.
    void desenha();

    // Set by the caller before the window shows.
    double vIdOrdemVendaOrigem = 0;
    // The number of boxes and the weight typed, taken when their edits are left.
    double QuantidadeCaixas = 0;
    double PesoCaixas = 0;

    std::unique_ptr<data::TQuery> Q_ExecutaTransferencia = consultaEtq("Q_ExecutaTransferencia");
    std::unique_ptr<data::TQuery> Q_VerificaTransfEmpresa = consultaEtq("Q_VerificaTransfEmpresa");
    std::unique_ptr<data::TQuery> Q_VerficaProdtoOVDestino = consultaEtq("Q_VerficaProdtoOVDestino");
    std::unique_ptr<data::TQuery> Q_ValidaFormaPgtoOvDestino = consultaEtq("Q_ValidaFormaPgtoOvDestino");
    std::unique_ptr<data::TQuery> Q_ValidaValorAdiantamento = consultaEtq("Q_ValidaValorAdiantamento");
    std::unique_ptr<data::TQuery> Q_ValidaValorAdPago = consultaEtq("Q_ValidaValorAdPago");

    ui::TSpeedButton* B_Transferencia = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Transferencia");
    ui::TPanel* pnlDados = ui::create<ui::TPanel>(*this, this, "pnlDados");
    ui::TLabel* lblOrdemVenda = ui::create<ui::TLabel>(*this, pnlDados, "lblOrdemVenda");
    ui::TEdit* edtOrdemVenda = ui::create<ui::TEdit>(*this, pnlDados, "edtOrdemVenda");
    ui::TSpeedButton* psqOrdemVenda = ui::create<ui::TSpeedButton>(*this, pnlDados, "psqOrdemVenda");
    ui::TLabel* lblOVDestino = ui::create<ui::TLabel>(*this, pnlDados, "lblOVDestino");
    ui::TLabel* lblProdutoTitulo = ui::create<ui::TLabel>(*this, pnlDados, "lblProdutoTitulo");
    ui::TEdit* edtProduto = ui::create<ui::TEdit>(*this, pnlDados, "edtProduto");
    ui::TSpeedButton* psqProduto = ui::create<ui::TSpeedButton>(*this, pnlDados, "psqProduto");
    ui::TLabel* lblProduto = ui::create<ui::TLabel>(*this, pnlDados, "lblProduto");
    ui::TRadioGroup* rgCriterio = ui::create<ui::TRadioGroup>(*this, pnlDados, "rgCriterio");
    ui::TPanel* pnlQtdEtq = ui::create<ui::TPanel>(*this, pnlDados, "pnlQtdEtq");
    ui::TLabel* lblQtdEtq = ui::create<ui::TLabel>(*this, pnlQtdEtq, "lblQtdEtq");
    ui::TEdit* edtQtdEtq = ui::create<ui::TEdit>(*this, pnlQtdEtq, "edtQtdEtq");
    ui::TPanel* pnlPesoEtq = ui::create<ui::TPanel>(*this, pnlDados, "pnlPesoEtq");
    ui::TLabel* lblPesoEtq = ui::create<ui::TLabel>(*this, pnlPesoEtq, "lblPesoEtq");
    ui::TEdit* edtPesoEtq = ui::create<ui::TEdit>(*this, pnlPesoEtq, "edtPesoEtq");
    ui::TLabel* lblKg = ui::create<ui::TLabel>(*this, pnlPesoEtq, "lblKg");

    void FormShow(ui::TComponent* sender);
    // Enter moves on, and once more from the criterion group.
    void FormKeyPress(ui::TComponent* sender, char32_t& key);
    void rgCriterioClick(ui::TComponent* sender);
    void edtOrdemVendaKeyPress(ui::TComponent* sender, char32_t& key);
    void edtQtdEtqKeyPress(ui::TComponent* sender, char32_t& key);
    void edtPesoEtqKeyPress(ui::TComponent* sender, char32_t& key);
    void edtOrdemVendaExit(ui::TComponent* sender);
    void edtProdutoExit(ui::TComponent* sender);
    void edtQtdEtqExit(ui::TComponent* sender);
    void edtPesoEtqExit(ui::TComponent* sender);
    void psqOrdemVendaClick(ui::TComponent* sender);
    void psqProdutoClick(ui::TComponent* sender);
    // The checks, then the reading window (criterion 3) or the transfer of criteria 0 to 2 in one
    // transaction. Either way the labels are then reread (the ticks with them) and the window closes:
    // with OK after the final message, or with Cancel when the transfer failed, nothing moved and the
    // error raised with "Operação não concluída!", or the rereading failed.
    void B_TransferenciaClick(ui::TComponent* sender);

private:
    static std::unique_ptr<data::TQuery> consultaEtq(const char* nome);
    // The company may produce for the order; false also when the lookup fails.
    bool EmpresaPermitidaDestino(const rtl::Variant& codigoEmpresa, double ordem);
    // The six checks; each refusal shows its warning and aborts silently.
    void verificaTransferencia(int criterio, const rtl::Variant& destino, const rtl::Variant& produto);
    void verificaPrePagamento(const rtl::Variant& destino, const rtl::Variant& produto);
    // The text of a number edit as a number, or the warning and the focus back in it.
    double numeroDigitado(ui::TEdit& edit);
    void abreLeitura();
    // Moves the labels of criteria 0 to 2 inside the open transaction and gives the final message; an
    // error when a label to move is no longer an open box of the origin.
    std::string moveEtiquetas(int criterio, double destino, const rtl::Variant& codigoProduto);

    data::TQuery& etiquetas_;
    std::map<double, bool> empresasPermitidas_; // for one transfer, by company code (-1 for none)
};

} // namespace exportorders
