// The multi-selection search window: a word search over the caller's SELECT with an optional check
// column whose marks stay in the query's cache, an optional filter on an active flag, and the chosen
// rows' values as a list of texts. Made once at load; each Open starts from the parameters the caller
// set and leaves them reset.
#pragma once

#include "forms/base/PesquisaGlobal.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/StringList.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <array>
#include <memory>
#include <string>

namespace dispatcher {

using forms::pgStyle;

// What the caller asks of one Open. With utilizaMultiplasSelecao the statement's first column must be
// the selection flag SEL (1 selected, 0 not); nomeCampoAtivo names a column holding 1 (active) or 0,
// expected last.
struct TParametrosPesquisa {
    std::string Sql;
    rtl::Variant ResultField{1};     // 1-based column of the returned values, counted after SEL
    rtl::Variant DefaultField{2};    // 1-based entry of the search-field list preselected
    rtl::Variant DefaultOperator{3}; // 1-based entry of the operator list preselected
    std::string nomeCampoAtivo;      // empty: no active filter
    pgStyle Style = forms::pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// A comparison of the word search: the text that follows the column expression, naming the bound
// parameter, and the value the parameter carries (wildcards included).
struct TComparacao {
    std::string texto;
    std::string valor;
};

class TF_PesquisaGlobal5Report : public ui::Derive<"TF_PesquisaGlobal5Report", ui::TForm> {
    // First of the members: the grid and Query bind to them.
    std::unique_ptr<data::TQuery> query_ = std::make_unique<data::TQuery>("Query");
    std::unique_ptr<data::TDataSource> DataSource1 = std::make_unique<data::TDataSource>(*query_);

public:
    TF_PesquisaGlobal5Report();
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TSpeedButton* B_OK = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_OK");
    ui::TSpeedButton* B_Cancela = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Cancela");
    ui::TSpeedButton* B_Localiza = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Localiza");
    ui::TSpeedButton* B_Tabela = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Tabela");
    ui::TPanel* Panel1 = ui::create<ui::TPanel>(*this, this, "Panel1");
    ui::TRadioButton* RadioMaiuscula = ui::create<ui::TRadioButton>(*this, Panel1, "RadioMaiuscula");
    ui::TRadioButton* RadioMinuscula = ui::create<ui::TRadioButton>(*this, Panel1, "RadioMinuscula");
    ui::TRadioButton* RadioIdentico = ui::create<ui::TRadioButton>(*this, Panel1, "RadioIdentico");
    ui::TComboBox* ComboBox1 = ui::create<ui::TComboBox>(*this, Panel1, "ComboBox1");
    ui::TComboBox* ComboBox2 = ui::create<ui::TComboBox>(*this, Panel1, "ComboBox2");
    ui::TEdit* Word_Search = ui::create<ui::TEdit>(*this, Panel1, "Word_Search");
    ui::TPanel* pnlAtivo = ui::create<ui::TPanel>(*this, this, "pnlAtivo");
    ui::TCheckBox* chkAtivos = ui::create<ui::TCheckBox>(*this, pnlAtivo, "chkAtivos");
    ui::TCheckBox* chkInativos = ui::create<ui::TCheckBox>(*this, pnlAtivo, "chkInativos");
    ui::TPanel* pnlMultiplasSelecao = ui::create<ui::TPanel>(*this, this, "pnlMultiplasSelecao");
    ui::TSpeedButton* B_SelecionarTodos =
        ui::create<ui::TSpeedButton>(*this, pnlMultiplasSelecao, "B_SelecionarTodos");
    ui::TSpeedButton* B_DesmarcarTodos =
        ui::create<ui::TSpeedButton>(*this, pnlMultiplasSelecao, "B_DesmarcarTodos");
    ui::TSpeedButton* B_InverterSelecao =
        ui::create<ui::TSpeedButton>(*this, pnlMultiplasSelecao, "B_InverterSelecao");
    ui::TcxGrid* cxGrid1 = ui::create<ui::TcxGrid>(*this, this, "cxGrid1");
    ui::TcxGridDBTableView* cxGrid1DBTableView1 =
        ui::create<ui::TcxGridDBTableView>(*this, "cxGrid1DBTableView1");
    // The check column, nine data columns (grdColuna1 ... grdColuna9) and the hidden active flag.
    ui::TcxGridDBColumn* grdColunSelecionado = cxGrid1DBTableView1->createColumn("grdColunSelecionado");
    std::array<ui::TcxGridDBColumn*, 9> grdColunas;
    ui::TcxGridDBColumn* grdAtivo = nullptr;
    // The window's menu and the search text's menu.
    ui::TPopupMenu* PopupMenu1 = ui::create<ui::TPopupMenu>(*this, "PopupMenu1");
    ui::TMenuItem* Localizar1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Localizar1", "&Localizar", ui::shortCut(ui::VK_F3));
    ui::TMenuItem* OK1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "OK1", "OK", ui::shortCut(ui::VK_RETURN));
    ui::TMenuItem* Cancela1 =
        ui::addMenuItem(*this, PopupMenu1->items(), "Cancela1", "Cancela", ui::shortCut(ui::VK_ESCAPE));
    ui::TPopupMenu* PopupMenu2 = ui::create<ui::TPopupMenu>(*this, "PopupMenu2");
    ui::TMenuItem* Localizar2 =
        ui::addMenuItem(*this, PopupMenu2->items(), "Localizar2", "Localizar", ui::shortCut(ui::VK_RETURN));

    // The statement's query on "Data_Base", with cached updates: selection marks never reach the
    // database.
    data::TQuery& Query = *query_;

    // Shows the rows of parametrosPesquisa.Sql modally. On OK: with multi-selection the values of the
    // rows marked (of the only row when there is one), else the value of the current row, as texts;
    // the parameters are reset. On cancel: nothing. Any error inside is swallowed: the parameters are
    // reset and nothing is returned.
    std::unique_ptr<data::TStringList> Open();
    // The comparison for an operator of the list and a value (trimmed by the caller); the value is
    // bound as `parametro`, never pasted. Raises for a name that is not one of the operators.
    static TComparacao Predicado(const std::string& operador, const std::string& valor,
                                 const std::string& parametro = "PESQUISA");
    // Closes Query and opens it again on the caller's statement between the marker lines.
    void MontaConsultaPesquisa();
    void LimpaParametrosPesquisa();

    void FormShow(ui::TComponent* sender);
    void FormClose(ui::TComponent* sender, ui::TCloseAction& action);
    void B_OKClick(ui::TComponent* sender);
    void B_CancelaClick(ui::TComponent* sender);
    // The word search; one row found confirms it, more put the cursor on the first.
    void B_LocalizaClick(ui::TComponent* sender);
    void Word_SearchChange(ui::TComponent* sender);
    void SelecionarTodosClick(ui::TComponent* sender);
    void DesmarcarTodosClick(ui::TComponent* sender);
    void InverterSelecaoClick(ui::TComponent* sender);
    void cxGrid1DBTableView1DblClick(ui::TComponent* sender);
    void cxGrid1DBTableView1CustomDrawCell(ui::TcxGridDBTableView& view, ui::TcxCustomDrawCell& cell);

private:
    // Each control's place, the labels of the search bar and the tab order.
    void desenha();
    enum class Marca { Todos, Nenhum, Inverte };
    void marca(Marca como);
    void ligaColunas();
    std::unique_ptr<data::TStringList> resultado();

    std::string nomeBusca_ = "PESQUISA";
    bool pesquisaPalavra_ = false;
    bool mostrando_ = false; // FormShow sets the situation boxes: their clicks run no search
};

// The library's single instance (made by the start-up, freed by LibExit).
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace dispatcher
