// The container item window: one item of the container window's item dataset with its producing
// company, product, planned quantity, sale, FOB and freight values, transfer discount, stuffed units and
// weight, place of shipment and the product's description for the client; its button opens the item's
// shipping criteria.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/PesquisaGlobal.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalheContainer;

class TF_OrdemVendaExportacaoDetalheContainerProduto
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheContainerProduto", forms::TF_DetailGrid5> {
public:
    // The container window owns this window and outlives it; its item dataset is the main table.
    explicit TF_OrdemVendaExportacaoDetalheContainerProduto(
        TF_OrdemVendaExportacaoDetalheContainer& container);
    ~TF_OrdemVendaExportacaoDetalheContainerProduto() override;

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    using Edit = ui::TDBEdit;
    using Busca = ui::TSpeedButton;
    using Rotulo = ui::TLabel;
    using Texto = ui::TDBText;

public:
    TF_OrdemVendaExportacaoDetalheContainer& container;

    // Set by the container window before each opening: the container has a shipping order (the item's
    // main fields are then locked), and the company's trade-integration parameter (1 keeps the criteria
    // button enabled).
    bool containerLiberadoExpedicao = false;
    double Parametro_OSGT = 0;

    ui::TPanel* pnlItem = cria<ui::TPanel>(this, "pnlItem");
    Rotulo* lblEmpresa = cria<Rotulo>(pnlItem, "lblEmpresa");
    Edit* edtEmpresa = cria<Edit>(pnlItem, "edtEmpresa");
    Busca* btnEmpresa = cria<Busca>(pnlItem, "btnEmpresa");
    Texto* txtRazaoSocialEmpresa = cria<Texto>(pnlItem, "txtRazaoSocialEmpresa");
    // "Sequência": the order item's sequence, shown only for the transfer type "F".
    ui::TPanel* pnlSequencia = cria<ui::TPanel>(pnlItem, "pnlSequencia");
    Rotulo* lblSequencia = cria<Rotulo>(pnlSequencia, "lblSequencia");
    Edit* edtSequencia = cria<Edit>(pnlSequencia, "edtSequencia");
    Rotulo* lblProduto = cria<Rotulo>(pnlItem, "lblProduto");
    Edit* edtProduto = cria<Edit>(pnlItem, "edtProduto");
    Busca* btnProduto = cria<Busca>(pnlItem, "btnProduto");
    Texto* txtDescricaoProduto = cria<Texto>(pnlItem, "txtDescricaoProduto");
    Rotulo* lblDescricaoCliente = cria<Rotulo>(pnlItem, "lblDescricaoCliente");
    // The client's description of the product; the container window disables it under the trade
    // integration when containers may not be edited.
    Edit* edtDescricaoCliente = cria<Edit>(pnlItem, "edtDescricaoCliente");
    // The unit type follows the order item: always disabled.
    ui::TcxDBRadioGroup* rgTipoUnidade = cria<ui::TcxDBRadioGroup>(pnlItem, "rgTipoUnidade");
    ui::TcxDBRadioGroup* rgLocalExpedicao = cria<ui::TcxDBRadioGroup>(pnlItem, "rgLocalExpedicao");
    Rotulo* lblQuantidade = cria<Rotulo>(pnlItem, "lblQuantidade");
    Edit* edtQuantidade = cria<Edit>(pnlItem, "edtQuantidade");
    Rotulo* lblValor = cria<Rotulo>(pnlItem, "lblValor");
    Edit* edtValor = cria<Edit>(pnlItem, "edtValor");
    Busca* btnValor = cria<Busca>(pnlItem, "btnValor");
    ui::TGroupBox* gbEstufado = cria<ui::TGroupBox>(pnlItem, "gbEstufado");
    Rotulo* lblQuantidadeExpedido = cria<Rotulo>(gbEstufado, "lblQuantidadeExpedido");
    Edit* edtQuantidadeExpedido = cria<Edit>(gbEstufado, "edtQuantidadeExpedido");
    Rotulo* lblPesoExpedido = cria<Rotulo>(gbEstufado, "lblPesoExpedido");
    Edit* edtPesoExpedido = cria<Edit>(gbEstufado, "edtPesoExpedido");
    // The FOB price and the unit freight, shown only with the FOB base.
    ui::TPanel* pnlFob = cria<ui::TPanel>(pnlItem, "pnlFob");
    Rotulo* lblValorFob = cria<Rotulo>(pnlFob, "lblValorFob");
    Edit* edtValorFob = cria<Edit>(pnlFob, "edtValorFob");
    Busca* btnValorFob = cria<Busca>(pnlFob, "btnValorFob");
    Rotulo* lblValorFrete = cria<Rotulo>(pnlFob, "lblValorFrete");
    Edit* edtValorFrete = cria<Edit>(pnlFob, "edtValorFrete");
    Rotulo* lblValorDesconto = cria<Rotulo>(pnlItem, "lblValorDesconto");
    Edit* edtValorDesconto = cria<Edit>(pnlItem, "edtValorDesconto");
    // The totals: the sale and the sale less the transfer discounts; the FOB row only with the FOB base.
    ui::TPanel* pnlTotais = cria<ui::TPanel>(pnlItem, "pnlTotais");
    Rotulo* lblValorTotal = cria<Rotulo>(pnlTotais, "lblValorTotal");
    Rotulo* lblValorTotalFob = cria<Rotulo>(pnlTotais, "lblValorTotalFob");
    ui::TGroupBox* gbVenda = cria<ui::TGroupBox>(pnlTotais, "gbVenda");
    Texto* txtValorTotal = cria<Texto>(gbVenda, "txtValorTotal");
    Texto* txtValorTotalFob = cria<Texto>(gbVenda, "txtValorTotalFob");
    ui::TGroupBox* gbVendaTransferencia = cria<ui::TGroupBox>(pnlTotais, "gbVendaTransferencia");
    Texto* txtValorTotalTransferencia = cria<Texto>(gbVendaTransferencia, "txtValorTotalTransferencia");
    Texto* txtValorTotalFobTransferencia = cria<Texto>(gbVendaTransferencia, "txtValorTotalFobTransferencia");
    Busca* btnCriterios = cria<Busca>(this, "btnCriterios");

    // True when order `idOV` has an item of product `codProduto` whose column `campo` equals `valor`.
    // `campo` is "valor_unitario" or "valor_unitario_fob" (anything else is refused); every value is
    // bound; a null value equals nothing.
    bool verificaValorCampoOVItem(const rtl::Variant& idOV, const rtl::Variant& codProduto,
                                  const std::string& campo, const rtl::Variant& valor);
    // The item's main fields open while the container has no invoice note (the place of shipment only
    // for a container stuffed both ways), all closed with one; the criteria button open as well under
    // the trade integration.
    void habilitaCampos();
    // Locks the item's main fields (a released container); the criteria button keeps its state.
    void desabilitarCampos();

    // The opening: the base's, then the enabling, the parameters' panels and locks, the focus, the
    // shipment number's mask and the place of shipment the stuffing type forces.
    void FormShow(ui::TComponent* sender);
    // Posts the item, whose post writes it at once; a change still in the cache (written by nothing,
    // or whose write failed) is written then, in a transaction of its own. A failure leaves the item in
    // edit with the typed values and the change kept, so that the next save writes it.
    void Grava() override;

    // The searches: the chosen value goes into the item (put into edit when needed) and the code's exit
    // rule runs; a cancelled search changes nothing.
    void btnEmpresaClick(ui::TComponent* sender);
    void btnProdutoClick(ui::TComponent* sender);
    void btnValorClick(ui::TComponent* sender);
    void btnValorFobClick(ui::TComponent* sender);
    // The company's name; on a new item its shipping sequence (cleared with the company).
    void edtEmpresaExit(ui::TComponent* sender);
    // Refuses another product for an item with shipping criteria and an unknown code; fills the
    // description and the values of the order's item of that product.
    void edtProdutoExit(ui::TComponent* sender);
    // The item's totals.
    void edtQuantidadeExit(ui::TComponent* sender);
    void edtValorDescontoExit(ui::TComponent* sender);
    // Saves the item, then shows its shipping criteria; the item is in edit again afterwards, also when
    // the criteria window fails.
    void btnCriteriosClick(ui::TComponent* sender);

private:
    // Fills the item from the first of order `idOrdemVenda`'s items of product `codigoProduto`, with
    // the product's description in the order's language; nothing without one.
    void BuscaDadosItemOrdemVenda(const rtl::Variant& codigoProduto, const rtl::Variant& idOrdemVenda);

    // The window's design: places, sizes, labels and tab order (its own file).
    void desenha();
    data::TQuery& item() const;
    // The item, put into edit when it is not.
    data::TQuery& itemEmEdicao() const;
    // The container of the order window's container dataset has an invoice note.
    bool containerComNota() const;
    // The export parameter row's column: its text, and as an integer (0 for null or no row).
    std::string parametroTexto(const char* coluna) const;
    int parametro(const char* coluna) const;
    // Lets the user pick a value of `sql`'s first column into `campo` (focus first on `edit`); false
    // when cancelled.
    bool pesquisa(Edit& edit, const std::string& sql, const char* campo,
                  const forms::TParametrosPesquisa& parametros = {});
    void habilita(bool habilitado);
};

extern TF_OrdemVendaExportacaoDetalheContainerProduto* F_OrdemVendaExportacaoDetalheContainerProduto;

} // namespace exportorders
