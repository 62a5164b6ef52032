// The discount window of an export order: one discount row of the order window's discount dataset,
// its invoice and title (typed or searched), value, exchange day and rate, and the national value.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheDesconto
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheDesconto", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its discount dataset is the main table, whose
    // rules give the defaults, resolve the numbers and write each post.
    explicit TF_OrdemVendaExportacaoDetalheDesconto(TF_OrdemVendaExportacaoDetalhe& ordem);

private:
    template <class T> T* cria(const char* nome) { return ui::create<T>(*this, this, nome); }
    // The window's design: places, sizes, labels and tab order (its own file).
    void desenha();

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;

    ui::TLabel* Label1 = cria<ui::TLabel>("Label1");
    ui::TDBEdit* DBEdit1 = cria<ui::TDBEdit>("DBEdit1");
    ui::TSpeedButton* b_invoice = cria<ui::TSpeedButton>("b_invoice");
    ui::TLabel* Label2 = cria<ui::TLabel>("Label2");
    ui::TDBEdit* DBEdit2 = cria<ui::TDBEdit>("DBEdit2");
    ui::TSpeedButton* b_titulo = cria<ui::TSpeedButton>("b_titulo");
    ui::TLabel* Label3 = cria<ui::TLabel>("Label3");
    ui::TDBEdit* DBEdit3 = cria<ui::TDBEdit>("DBEdit3");
    ui::TDBText* DBTextMoeda = cria<ui::TDBText>("DBTextMoeda");
    ui::TLabel* Label4 = cria<ui::TLabel>("Label4");
    ui::TDBEdit* DBEdit5 = cria<ui::TDBEdit>("DBEdit5");
    ui::TDBEdit* DBEdit4 = cria<ui::TDBEdit>("DBEdit4");
    ui::TLabel* Label5 = cria<ui::TLabel>("Label5");
    ui::TDBEdit* DBEdit6 = cria<ui::TDBEdit>("DBEdit6");
    ui::TDBText* DBTextMoedaNacional = cria<ui::TDBText>("DBTextMoedaNacional");
    ui::TLabel* Label6 = cria<ui::TLabel>("Label6");
    ui::TDBMemo* DBMemo1 = cria<ui::TDBMemo>("DBMemo1");

    // The searches: the focus moves to the number's edit, then the order window's search runs.
    void b_invoiceClick(ui::TComponent* sender);
    void b_tituloClick(ui::TComponent* sender);
    // F3 presses the edit's search button while that button is enabled.
    void DBEdit1KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void DBEdit2KeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    // Leaving the value or the rate recomputes the national value (only while the row is edited).
    void ValorMoedaNacional();
    // Posts the row, whose post writes it at once; a row already posted whose write failed is written
    // again. No transaction is opened around the post: the write's own is the save's.
    void Grava() override;
};

} // namespace exportorders
