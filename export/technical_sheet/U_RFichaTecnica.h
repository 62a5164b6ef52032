// The technical data sheet window: a product chosen by code, the layouts ticked, and one preview or
// printout of the sheet per ticked layout. The export order windows drive it without showing it.
#pragma once

#include "export/technical_sheet/U_RFichaTecnicaConsultas.h"
#include "export/technical_sheet/U_RFichaTecnicaFiscal.h"
#include "export/technical_sheet/U_RFichaTecnicaLayout.h"
#include "forms/base/C_Print_Form5.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/NumEdit.h"

#include <string>

namespace exportsettings {

// The five layouts, in the order of their codes 'C', 'E', 'F', 'P', 'I'.
enum class TLayoutType { ltComercial, ltExportacao, ltFabrica, ltPD, ltFiscal };
using enum TLayoutType;

class TF_RFichaTecnica : public ui::Derive<"TF_RFichaTecnica", forms::TF_Print_Form5> {
public:
    TF_RFichaTecnica();

    ui::TPanel* pnlProduto = ui::create<ui::TPanel>(*this, this, "pnlProduto");
    ui::TLabel* lblProduto = ui::create<ui::TLabel>(*this, pnlProduto, "lblProduto");
    ui::TNumEdit* edtProduto = ui::create<ui::TNumEdit>(*this, pnlProduto, "edtProduto");
    ui::TSpeedButton* btnProduto = ui::create<ui::TSpeedButton>(*this, pnlProduto, "btnProduto");
    ui::TLabel* txtProduto = ui::create<ui::TLabel>(*this, pnlProduto, "txtProduto");
    // The layout boxes, in the order the layouts are produced.
    ui::TPanel* pnlTipoRelatorio = ui::create<ui::TPanel>(*this, this, "pnlTipoRelatorio");
    ui::TCheckBox* ckbLayoutComercial =
        ui::create<ui::TCheckBox>(*this, pnlTipoRelatorio, "ckbLayoutComercial");
    ui::TCheckBox* ckbLayoutExportacao =
        ui::create<ui::TCheckBox>(*this, pnlTipoRelatorio, "ckbLayoutExportacao");
    ui::TCheckBox* ckbLayoutFabrica = ui::create<ui::TCheckBox>(*this, pnlTipoRelatorio, "ckbLayoutFabrica");
    ui::TCheckBox* ckbLayoutPD = ui::create<ui::TCheckBox>(*this, pnlTipoRelatorio, "ckbLayoutPD");
    ui::TCheckBox* ckbLayoutFiscal = ui::create<ui::TCheckBox>(*this, pnlTipoRelatorio, "ckbLayoutFiscal");

    ConsultasFichaTecnica consultas;
    data::TQuery* const Q_ProdutoPrincipal = consultas.Q_ProdutoPrincipal.get();
    data::TQuery* const Q_Produto = consultas.Q_Produto.get();
    data::TQuery* const Q_ProdutoFiscal = consultas.Q_ProdutoFiscal.get();
    data::TQuery* const Q_ProdutoFiscalLog = consultas.Q_ProdutoFiscalLog.get();
    RelatorioFichaTecnica relatorio;
    report::Report& ppRelatorio;
    RelatorioFichaFiscal relatorioFiscal;
    report::Report& ppReportFiscal;

    // The chosen product's key; 0 when none.
    rtl::Variant vSequencialProduto = 0;
    // The code of the layout being produced: 'C', 'E', 'F', 'P' or 'I'.
    std::string tipoRelatorio;

    // Shows (height 266) or hides (266 less the panel's height) the product panel and clears the product.
    void habilitaPesquisaProduto(bool habilita);
    void setSequencialProduto(const rtl::Variant& pSequencialProduto);
    // While the button is enabled: the product search; a choice fills the code and runs its exit.
    void btnProdutoClick(ui::TComponent* sender);
    // F3 clicks btnProduto.
    void edtProdutoKeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    // Writes layout `layout` of product `pSequencialProduto` (with the products under key 1 for the
    // layouts of the main report) as "Produto<key>.pdf" in the user's private folder, replacing a file
    // of that name; returns its full name. Raises rtl::Error when that folder cannot be used.
    std::string gerarPDF(const rtl::Variant& pSequencialProduto, TLayoutType layout);
    // The folder gerarPDF writes into (the user's private folder, ending with '/'); empty when it
    // cannot be used.
    std::string RetornaDiretorioTemporario();
    // Looks the typed code up; an unknown code warns and aborts silently.
    void edtProdutoExit(ui::TComponent* sender);
    // Preview when the sender is B_Visualiza, print otherwise; once per ticked layout.
    void B_VisualizaClick(ui::TComponent* sender);
    void ppRelatorioBeforePrint();
    void ppGroupHeaderBand1BeforePrint();
    void ppReportFiscalBeforePrint();
    void ppDetailBand16BeforePrint();

private:
    // Each control's place, the product's label naming its code and the tab order.
    void desenha();
    // Reopens the product of the current main row and the lists of layout `codigo`.
    void ConfiguraLayout(const std::string& codigo);
    void produz(report::Report& relatorio, ui::TComponent* sender);
    // The chosen product's main rows (with key 1 of the buffer) or, for 'I', its fiscal row.
    void abreProdutos(const std::string& codigo);
};

} // namespace exportsettings
