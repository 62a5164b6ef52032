// The discount window of an export order: its fields, searches and national value.
#include "export/containers/U_OrdemVendaExportacaoDetalheDesconto.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"

#include <tuple>

namespace exportorders {

// Binds the discount window's edits to the order window's discount dataset and passes its actions
// back to that window. The searches, the national value and the repeated write all run in the
// order window, so this one keeps no discount data of its own. The value and rate edits trigger
// the recalculation on exit, and Grava chooses between posting the row and writing it again.
TF_OrdemVendaExportacaoDetalheDesconto::TF_OrdemVendaExportacaoDetalheDesconto(
    TF_OrdemVendaExportacaoDetalhe& o)
    : ordem(o) {
    setName("F_OrdemVendaExportacaoDetalheDesconto");
    setCaption("Detalhes Desconto");
    const std::pair<ui::TLabel*, const char*> rotulos[] = {
        {Label1, "Invoice"}, {Label2, "Título"},         {Label3, "Valor"},
        {Label4, "Câmbio"},  {Label5, "Valor Nacional"}, {Label6, "Motivo"},
    };
    for (auto [rotulo, texto] : rotulos)
        rotulo->setCaption(texto);
    data::TDataSource* desconto = ordem.DS_Desconto.get();
    const std::pair<ui::TDBEdit*, const char*> campos[] = {
        {DBEdit1, "NUMERO_INVOICE"},   {DBEdit2, "NUMERO_TITULO"},     {DBEdit3, "VALOR"},
        {DBEdit5, "DATA_TAXA_CAMBIO"}, {DBEdit4, "VALOR_TAXA_CAMBIO"}, {DBEdit6, "VALOR_MOEDA_NACIONAL"},
    };
    for (auto [edit, campo] : campos) {
        edit->setDataSource(desconto);
        edit->setDataField(campo);
    }
    // The 1 keeps the slashes in the edited text, and the underscore marks positions not yet
    // typed.
    DBEdit5->setEditMask("!99/99/9999;1;_");
    // The national value is calculated from other fields, so it is shown in the button-face colour
    // and cannot be typed.
    DBEdit6->setReadOnly(true);
    DBEdit6->setColor(ui::clBtnFace);
    DBMemo1->setDataSource(desconto);
    DBMemo1->setDataField("MOTIVO");
    // The currency symbols are the order header's, the source the order window's header edits show.
    const std::pair<ui::TDBText*, const char*> cifras[] = {
        {DBTextMoeda, "cifra_moeda"},
        {DBTextMoedaNacional, "cifra_moeda_nacional"},
    };
    for (auto [texto, campo] : cifras) {
        texto->setDataSource(ordem.DBEdit1->dataSource());
        texto->setDataField(campo);
    }
    for (ui::TSpeedButton* busca : {b_invoice, b_titulo})
        busca->setHint("Pesquisa");
    b_invoice->OnClick = [this](ui::TComponent* sender) { b_invoiceClick(sender); };
    b_titulo->OnClick = [this](ui::TComponent* sender) { b_tituloClick(sender); };
    DBEdit1->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        DBEdit1KeyDown(sender, key, shift);
    };
    DBEdit2->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        DBEdit2KeyDown(sender, key, shift);
    };
    // DBEdit3 is the value and DBEdit4 the rate; leaving the date, DBEdit5, does not go through
    // this handler.
    for (ui::TDBEdit* edit : {DBEdit3, DBEdit4})
        edit->OnExit = [this](ui::TComponent*) { ValorMoedaNacional(); };
    setActiveControl(DBEdit1);
    desenha();
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_invoiceClick(ui::TComponent*) {
    // Setting focus on a control that cannot take it would raise an error, so the move is skipped
    // then and the search still runs.
    if (DBEdit1->canFocus()) DBEdit1->setFocus();
    ordem.PesquisaInvoiceDesconto();
}

void TF_OrdemVendaExportacaoDetalheDesconto::b_tituloClick(ui::TComponent*) {
    if (DBEdit2->canFocus()) DBEdit2->setFocus();
    ordem.PesquisaTituloDesconto();
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit1KeyDown(ui::TComponent*, ui::Key& key, ui::ShiftState) {
    if (key == ui::VK_F3 && b_invoice->enabled()) b_invoice->click();
}

void TF_OrdemVendaExportacaoDetalheDesconto::DBEdit2KeyDown(ui::TComponent*, ui::Key& key, ui::ShiftState) {
    if (key == ui::VK_F3 && b_titulo->enabled()) b_titulo->click();
}

void TF_OrdemVendaExportacaoDetalheDesconto::ValorMoedaNacional() {
    ordem.ValorMoedaNacionalDesconto();
}

void TF_OrdemVendaExportacaoDetalheDesconto::Grava() {
    data::TQuery& descontos = *MainTable;
    // The dataset state tells the two cases apart: a successful post leaves edit state, so a later
    // save finds nothing to post and goes to GravaDescontos.
    if (forms::EmEdicao(descontos))
        descontos.Post();
    else
        ordem.GravaDescontos();
}

} // namespace exportorders
