// The dispatcher report window: a company and an invoice chosen, the first container's dates refreshed
// when missing, and the report previewed or printed.
#pragma once

#include "forms/base/C_Print_Form5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "reports/dispatcher/ConsultasRDavroSif.h"
#include "reports/dispatcher/RelatorioDespachante.h"

#include <memory>

namespace forms {
class TF_Preview;
}

namespace dispatcher {

class TF_RDavroSif : public ui::Derive<"TF_RDavroSif", forms::TF_Print_Form5> {
public:
    TF_RDavroSif();

    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, this, "Label2");
    ui::TDBLookupComboBox* DBLookupComboBox1 =
        ui::create<ui::TDBLookupComboBox>(*this, this, "DBLookupComboBox1");
    ui::TLabel* Label3 = ui::create<ui::TLabel>(*this, this, "Label3");
    ui::TEdit* EdtInvoice = ui::create<ui::TEdit>(*this, this, "EdtInvoice");
    ui::TSpeedButton* b_invoice = ui::create<ui::TSpeedButton>(*this, this, "b_invoice");
    ui::TCheckBox* CheckBox1 = ui::create<ui::TCheckBox>(*this, this, "CheckBox1");

    // The data components and the report over them.
    ConsultasRDavroSif consultas;
    data::TQuery* const Q_Empresa = consultas.Q_Empresa.get();
    data::TQuery* const Q_Invoice = consultas.Q_Invoice.get();
    data::TQuery* const Q_ProdutosInvoice = consultas.Q_ProdutosInvoice.get();
    data::TQuery* const Q_Container = consultas.Q_Container.get();
    data::TQuery* const Q_RelatorioShippingDetails = consultas.Q_RelatorioShippingDetails.get();
    data::TQuery* const Q_Atualiza_Datas = consultas.Q_Atualiza_Datas.get();
    RelatorioDespachante relatorio;
    report::Report& ppRelatorio;

    void FormShow(ui::TComponent* sender);
    void b_invoiceClick(ui::TComponent* sender);
    void edtInvoiceKeyDown(ui::TComponent* sender, ui::Key& key, ui::ShiftState shift);
    // Preview when the sender is B_Visualiza, print when it is B_Imprime.
    void B_VisualizaClick(ui::TComponent* sender);
    void ppRelatorioBeforePrint();
    void ppGroupFooterBand1BeforePrint();

private:
    // Each control's place, the labels naming their controls and the tab order.
    void desenha();
    double empresaEscolhida() const;
    void abreShippingDetails();
    void atualizaDatasPrimeiroContainer();
};

// The window most recently created by the window export.
extern TF_RDavroSif* F_RDavroSif;

} // namespace dispatcher
