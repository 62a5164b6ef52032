// The technical data sheet window: a product chosen by code, the layouts ticked, and one preview or
// printout of the sheet per ticked layout. The export order windows drive it without showing it.
#pragma once

#include "export/settings/U_RFichaTecnicaConsultas.h"
#include "export/settings/U_RFichaTecnicaLayout.h"
#include "forms/base/C_Print_Form5.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/NumEdit.h"

#include <string>

namespace exportsettings {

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
    RelatorioFichaTecnica relatorio;
    report::Report& ppRelatorio;

    // The chosen product's key; 0 when none.
    rtl::Variant vSequencialProduto = 0;
    // The code of the layout being produced: 'C', 'E', 'F', 'P' or 'I'.
    std::string tipoRelatorio;

    // Shows or hides the product panel and clears the product.
    void habilitaPesquisaProduto(bool habilita);
    // Looks the typed code up; an unknown code warns and aborts silently.
    void edtProdutoExit(ui::TComponent* sender);
    // Preview when the sender is B_Visualiza, print otherwise; once per ticked layout.
    void B_VisualizaClick(ui::TComponent* sender);
    void ppRelatorioBeforePrint();
    void ppGroupHeaderBand1BeforePrint();

private:
    // Reopens the product of the current main row and the lists of layout `codigo`.
    void ConfiguraLayout(const std::string& codigo);
    void produz(ui::TComponent* sender);
};

} // namespace exportsettings
