// The criteria filter dialog of the list windows: the user lists criteria (connector, field,
// operator, values); Filtro turns them into the main query's WHERE clause after its WHERE marker, with
// every value bound, keeps the sort after the ORDER BY marker at the end, tests the statement without
// fetching rows and only then reopens the main query.
#pragma once

#include "forms/base/CriteriosFiltro.h"
#include "forms/base/DBCtrlGrid.h"
#include "forms/base/DBNavigator.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class TF_FiltroGlobal2 : public ui::Derive<"TF_FiltroGlobal2", ui::TForm> {
public:
    TF_FiltroGlobal2();
    ~TF_FiltroGlobal2() override;

    // Declared before the controls that bind to them; the update object outlives its query.
    std::unique_ptr<data::TUpdateSQL> Upd_Criterio = std::make_unique<data::TUpdateSQL>("Upd_Criterio");
    std::unique_ptr<data::TQuery> Q_Criterio = std::make_unique<data::TQuery>("Q_Criterio");
    std::unique_ptr<data::TDataSource> DS_Criterio = std::make_unique<data::TDataSource>(*Q_Criterio);
    std::unique_ptr<data::TQuery> QryTeste = std::make_unique<data::TQuery>("QryTeste");

    ui::TPanel* Panel_ToolBar = ui::create<ui::TPanel>(*this, this, "Panel_ToolBar");
    ui::TToolBar* ToolBar1 = ui::create<ui::TToolBar>(*this, Panel_ToolBar, "ToolBar1");
    ui::TSpeedButton* B_OK = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_OK");
    ui::TSpeedButton* B_Cancela = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Cancela");
    ui::TPanel* Panel1 = ui::create<ui::TPanel>(*this, this, "Panel1");
    ui::TLabel* Label1 = ui::create<ui::TLabel>(*this, Panel1, "Label1");
    ui::TLabel* Label2 = ui::create<ui::TLabel>(*this, Panel1, "Label2");
    ui::TLabel* Label3 = ui::create<ui::TLabel>(*this, Panel1, "Label3");
    ui::TLabel* Label4 = ui::create<ui::TLabel>(*this, Panel1, "Label4");
    // The titles of the connector's and the second value's columns.
    ui::TLabel* lblConector = ui::create<ui::TLabel>(*this, Panel1, "lblConector");
    ui::TLabel* lblValor2 = ui::create<ui::TLabel>(*this, Panel1, "lblValor2");
    TDBNavigator* DBNavigator1 = ui::create<TDBNavigator>(*this, Panel1, "DBNavigator1");
    TDBCtrlGrid* DBCtrlGrid1 = ui::create<TDBCtrlGrid>(*this, this, "DBCtrlGrid1");
    ui::TDBComboBox* DBComboBox3 = ui::create<ui::TDBComboBox>(*this, DBCtrlGrid1, "DBComboBox3");
    ui::TDBComboBox* DBComboBox1 = ui::create<ui::TDBComboBox>(*this, DBCtrlGrid1, "DBComboBox1");
    ui::TDBComboBox* DBComboBox2 = ui::create<ui::TDBComboBox>(*this, DBCtrlGrid1, "DBComboBox2");
    ui::TDBEdit* DBEdit1 = ui::create<ui::TDBEdit>(*this, DBCtrlGrid1, "DBEdit1");
    ui::TDBEdit* DBEdit2 = ui::create<ui::TDBEdit>(*this, DBCtrlGrid1, "DBEdit2");

    // True once a filter was applied.
    bool OK = false;
    // The main query's first field: the field of a new criterion.
    std::string CampoDefault;
    // The main query's parameters, in parameter order, while Filtro runs: the statement's new text
    // and the test query get them back by name.
    std::vector<TValorFiltro> ParametersValues;

    // Runs the dialog over the rows of Q_Criterio (the caller filled them) and, when confirmed and
    // valid, gives `consulta` the new condition and reopens it; sets OK. An invalid date shows its box
    // and ends with the silent abort; a condition the database refuses shows "Erro no Critério de
    // Seleção!"; neither touches `consulta`. A criterion on a field `consulta` lacks raises its
    // field-not-found error.
    void Filtro(data::TQuery& consulta);

    void B_OK1Click(ui::TComponent* sender);
    void B_Cancela1Click(ui::TComponent* sender);
    // A new criterion: connector "E", operator "IGUAL", and CampoDefault when no field is chosen.
    void Q_CriterioAfterInsert(data::TDataSet& dataSet);
    // "NULO" clears both values; any operator but "ENTRE" clears the second.
    void DBComboBox2Change(ui::TComponent* sender);
    // The first value is read-only under "NULO"; the second is editable only under "ENTRE".
    void DBEdit1Click(ui::TComponent* sender);
    void DBEdit2Click(ui::TComponent* sender);

private:
    // Each control's place, the column titles above the criterion's controls and the tab order.
    void desenha();
    bool testa(const data::TStringList& sql, const TClausulaFiltro& clausula);
    void atribuiParametros(data::TQuery& consulta, const TClausulaFiltro& clausula) const;
};

} // namespace forms
