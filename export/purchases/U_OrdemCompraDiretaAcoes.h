// The purchase-order list's own actions: new, change and delete through the record window, the
// selection of orders to send (tick, select all, clear all, invert) with its checks, the key list of
// the selected orders, and the send button that opens the sending window.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"

#include <string>

namespace exportsettings {

class TF_OrdemCompraDireta;

// Key of NOVRA.CLAUSULA_IN that holds the selected orders, one row per order with its key text
// "year/number" (CARACTER): a year and its number travel together, so ticking 10/2019 and 11/2020
// never brings in 10/2020 or 11/2019.
inline constexpr int ChaveOrdensSelecionadas = 20;

// The key text of an order in the key lists: "2019/10".
std::string ChaveOrdemCompra(double ano, double numero);

class TAcoesOrdemCompraDireta {
public:
    // Adds the bottom panel with its buttons and the send button to the list and binds the toolbar.
    explicit TAcoesOrdemCompraDireta(TF_OrdemCompraDireta& lista);

    TF_OrdemCompraDireta& lista;
    ui::TPanel* pnlSelecao;
    ui::TButton* b_SelecionarTodos;
    ui::TButton* b_DesmarcarTodos;
    ui::TButton* b_InverterSelecao;
    ui::TSpeedButton* btnEnviarOrdemCompra;

    void B_NovoClick(ui::TComponent* sender);
    void B_AlteraClick(ui::TComponent* sender);
    void B_ExcluiClick(ui::TComponent* sender);
    // Ticks every eligible order (1) or unticks every order (0), walking the rows; the current row is
    // kept. A refused post stops the walk.
    void SelecionaTodos(int selecao);
    void InverterSelecao();
    // The user ticks (true) or unticks the current row's box. A tick is checked first: the text of the
    // last failing check shows in an error box and the box stays unticked (false returned).
    bool cxGridPrincipalDBTVSELECIONADOPropertiesValidate(bool marcado);
    int QuantidadeSelecionada();
    // Writes the selected orders under ChaveOrdensSelecionadas (cleared first).
    void CarregaOrdensSelecionadas();
    void btnEnviarOrdemCompraClick(ui::TComponent* sender);

    // The first failing check's text of the current row for a tick, in the checks' order; the last
    // one found wins. Empty when the order may be ticked.
    std::string motivoRecusa();
    bool elegivel();

private:
    void marca(int valor);
    [[noreturn]] void recusa(const std::string& texto);
};

} // namespace exportsettings
