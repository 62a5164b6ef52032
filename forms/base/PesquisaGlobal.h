// The search dialog that both search windows are: the caller's SELECT wrapped between marker lines,
// shown whole; a word search on any column with its text as a bound parameter; the title sort; and
// the value of one column of the row the user confirms. The window lives from load to shutdown, so
// the search text, the case choice and "&Localizar" carry over from one search to the next.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

enum class pgStyle { pgSingle, pgWordSearch };
using enum pgStyle;

// A value for a named parameter (":NAME") of the caller's statement.
struct TParametroPesquisa {
    std::string Nome;
    rtl::Variant Valor;
};
using TParametrosPesquisa = std::vector<TParametroPesquisa>;

// The search bar's controls, as every search window has them: the field list, the operator list, the
// search text and the case choice.
struct TBarraPesquisa {
    ui::TPanel* painel;
    ui::TComboBox* campos;
    ui::TComboBox* operadores;
    ui::TEdit* texto;
    ui::TRadioButton* maiusculas;
    ui::TRadioButton* minusculas;
    ui::TRadioButton* identico;
};
// Height of the search bar as designed.
inline constexpr int alturaBarraPesquisa = 62;
// Places the bar's panel at `topo` with the width given, and its controls in it: the lists and the
// text with their labels, the case choice in a column on their right; tab order as listed.
void DesenhaBarraPesquisa(const TBarraPesquisa& barra, int topo, int largura);

class TPesquisaGlobal : public ui::Derive<"TPesquisaGlobal", ui::TForm> {
public:
    ~TPesquisaGlobal() override;

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TSpeedButton* B_OK = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_OK");
    ui::TSpeedButton* B_Cancela = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Cancela");
    ui::TSpeedButton* B_Localiza = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Localiza");
    ui::TPanel* Panel1 = ui::create<ui::TPanel>(*this, this, "Panel1");
    ui::TComboBox* ComboBox1 = ui::create<ui::TComboBox>(*this, Panel1, "ComboBox1");
    ui::TComboBox* ComboBox2 = ui::create<ui::TComboBox>(*this, Panel1, "ComboBox2");
    ui::TEdit* Word_Search = ui::create<ui::TEdit>(*this, Panel1, "Word_Search");
    ui::TRadioButton* RadioMaiuscula = ui::create<ui::TRadioButton>(*this, Panel1, "RadioMaiuscula");
    ui::TRadioButton* RadioMinuscula = ui::create<ui::TRadioButton>(*this, Panel1, "RadioMinuscula");
    ui::TRadioButton* RadioIdentico = ui::create<ui::TRadioButton>(*this, Panel1, "RadioIdentico");
    ui::TDBGrid* DBGrid1 = ui::create<ui::TDBGrid>(*this, this, "DBGrid1");
    // The menu of the grid and the window, and the menu of the search text.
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

    // Shows the rows of `SQL` modally and returns the value of column `ResultField` (1-based over every
    // column, a hidden ROWID included) of the row current when the user confirms; null when the user
    // cancels or confirms on no row. `DefaultField` (1-based over every column) and `DefaultOperator`
    // (1-based) preselect the word search; `OrderField` is a column title to sort by at the start.
    // `Params` are bound to the statement's parameters before every opening. An error opening the
    // statement reaches the caller.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const std::string& OrderField, const TParametrosPesquisa& Params = {});

    void FormShow(ui::TComponent* sender);
    void B_OKClick(ui::TComponent* sender);
    void B_CancelaClick(ui::TComponent* sender);
    // The word search: a single row found confirms it; two or more end with the silent abort on the
    // first row; none ends quietly.
    void B_LocalizaClick(ui::TComponent* sender);
    // Enter in the search text: the word search, then the grid takes the focus.
    void Localizar2Click(ui::TComponent* sender);
    void Word_SearchChange(ui::TComponent* sender);
    void DBGrid1TitleClick(ui::TColumn& Column);
    void DBGrid1DblClick(ui::TComponent* sender);

protected:
    // The window's design for its width: the tool bar, the search bar and the grid filling the rest.
    void desenha();

    // `consulta` runs the statement; the rows shown are its own unless the window shows another
    // dataset (mostradas), filled by `aposAbrir` after every opening of the statement.
    explicit TPesquisaGlobal(std::unique_ptr<data::TQuery> consulta);

    data::TQuery& consulta() const { return *consulta_; }
    void mostraLinhas(data::TDataSet& linhas);
    std::function<void()> aposAbrir;

private:
    void abre();
    void fecha();
    data::TDataSet& linhas() const { return *linhas_; }

    std::unique_ptr<data::TQuery> consulta_;
    data::TDataSet* linhas_ = nullptr;
    std::unique_ptr<data::TDataSource> fonte_;
    TParametrosPesquisa parametros_;
    std::string nomeBusca_;
    pgStyle estilo_ = pgWordSearch;
};

} // namespace forms
