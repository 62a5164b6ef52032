// The criteria filter dialog.
#include "forms/base/C_FiltroGlobal2.h"

#include "forms/base/ClausulasSql.h"
#include "platform/data/Field.h"
#include "platform/data/SqlText.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/ModalDriver.h"

namespace forms {

namespace {

const char* const DataInvalida = "Data Inválida!\nFormato válido : DD/MM/AAAA";
const char* const ErroCriterio = "Erro no Critério de Seleção!";

// Empties a list when the scope ends, whatever way it ends.
class Esvazia {
public:
    explicit Esvazia(std::vector<TValorFiltro>& lista) : lista_(lista) {}
    ~Esvazia() { lista_.clear(); }
    Esvazia(const Esvazia&) = delete;
    Esvazia& operator=(const Esvazia&) = delete;

private:
    std::vector<TValorFiltro>& lista_;
};

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2() {
    setName("F_FiltroGlobal2");
    setCaption("Filtro");
    setBorderStyle(ui::TBorderStyle::bsSingle);
    setPosition(ui::TPosition::poScreenCenter);
    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setShowHint(true);
    B_OK->setCaption("&OK");
    B_Cancela->setCaption("&Cancela");
    Panel1->setAlign(ui::TAlign::alTop);
    Label1->setCaption("Critério de Seleção");
    Label2->setCaption("Campo");
    Label3->setCaption("Operador");
    Label4->setCaption("Valor");
    DBNavigator1->setDataSource(DS_Criterio.get());
    DBNavigator1->setVisibleButtons({TNavigateBtn::nbInsert, TNavigateBtn::nbDelete});
    DBNavigator1->setConfirmDelete(false);
    DBCtrlGrid1->setAlign(ui::TAlign::alClient);
    DBCtrlGrid1->setDataSource(DS_Criterio.get());
    DBCtrlGrid1->setPanelCount(8);
    DBComboBox3->setStyle(ui::TComboBoxStyle::csDropDownList);
    DBComboBox3->setItems({"E", "OU"});
    DBComboBox1->setStyle(ui::TComboBoxStyle::csDropDownList);
    DBComboBox2->setStyle(ui::TComboBoxStyle::csDropDownList);
    DBComboBox2->setItems(OperadoresFiltro());
    const std::pair<ui::TWinControl*, const char*> campos[] = {
        {DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"}, {DBComboBox2, "OPERADOR"},
        {DBEdit1, "VALOR1"},       {DBEdit2, "VALOR2"},
    };
    for (auto [controle, campo] : campos) {
        controle->setTabStop(true);
        if (auto* combo = dynamic_cast<ui::TDBComboBox*>(controle)) {
            combo->setDataSource(DS_Criterio.get());
            combo->setDataField(campo);
        } else {
            auto* edit = static_cast<ui::TDBEdit*>(controle);
            edit->setDataSource(DS_Criterio.get());
            edit->setDataField(campo);
        }
    }
    QryTeste->setDatabaseName("Data_Base");
    PreparaCriterios(*Q_Criterio, *Upd_Criterio);
    B_OK->OnClick = [this](ui::TComponent* sender) { B_OK1Click(sender); };
    B_Cancela->OnClick = [this](ui::TComponent* sender) { B_Cancela1Click(sender); };
    Q_Criterio->AfterInsert = [this](data::TDataSet& dataSet) { Q_CriterioAfterInsert(dataSet); };
    DBComboBox2->OnChange = [this](ui::TComponent* sender) { DBComboBox2Change(sender); };
    DBEdit1->OnClick = [this](ui::TComponent* sender) { DBEdit1Click(sender); };
    DBEdit2->OnClick = [this](ui::TComponent* sender) { DBEdit2Click(sender); };
    DBEdit2->OnEnter = [this](ui::TComponent* sender) { DBEdit2Click(sender); };
    desenha();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::B_OK1Click(ui::TComponent*) {
    setModalResult(ui::mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click(ui::TComponent*) {
    setModalResult(ui::mrCancel);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(data::TDataSet& dataSet) {
    dataSet.FieldByName("CONECTOR").setAsString("E");
    dataSet.FieldByName("OPERADOR").setAsString("IGUAL");
    if (DBComboBox1->itemIndex() < 0) dataSet.FieldByName("CAMPO").setAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(ui::TComponent*) {
    const std::string operador = rtl::Trim(DBComboBox2->text());
    if (!Q_Criterio->Active()) return;
    if (Q_Criterio->State() == data::dsBrowse) {
        if (Q_Criterio->IsEmpty()) return;
        Q_Criterio->Edit();
    }
    if (operador == "NULO") Q_Criterio->FieldByName("VALOR1").Clear();
    if (operador != "ENTRE") Q_Criterio->FieldByName("VALOR2").Clear();
}

void TF_FiltroGlobal2::DBEdit1Click(ui::TComponent*) {
    DBEdit1->setReadOnly(rtl::Trim(DBComboBox2->text()) == "NULO");
}

void TF_FiltroGlobal2::DBEdit2Click(ui::TComponent*) {
    DBEdit2->setReadOnly(rtl::Trim(DBComboBox2->text()) != "ENTRE");
}

void TF_FiltroGlobal2::atribuiParametros(data::TQuery& consulta, const TClausulaFiltro& clausula) const {
    for (const TValorFiltro& valor : ParametersValues)
        if (data::TParam* param = consulta.Params().FindParam(valor.Nome)) param->setValue(valor.Valor);
    for (const TValorFiltro& valor : clausula.Valores)
        consulta.ParamByName(valor.Nome).setValue(valor.Valor);
}

bool TF_FiltroGlobal2::testa(const data::TStringList& sql, const TClausulaFiltro& clausula) {
    data::TStringList teste = sql;
    teste.Add(clausula.Linhas.empty() ? "WHERE 1 = 0" : "AND 1 = 0");
    try {
        QryTeste->Close();
        QryTeste->SQL().Assign(teste);
        atribuiParametros(*QryTeste, clausula);
        QryTeste->Open();
        QryTeste->Close();
        return true;
    } catch (const ui::ScriptFailure&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

void TF_FiltroGlobal2::Filtro(data::TQuery& consulta) {
    std::vector<std::string> campos;
    for (const data::TField* campo : consulta.Fields())
        campos.push_back(campo->FieldName());
    DBComboBox1->setItems(campos);
    DBComboBox1->fieldLink().reset();
    CampoDefault = campos.empty() ? std::string() : campos.front();
    Esvazia esvazia(ParametersValues);
    ParametersValues.clear();
    for (const auto& param : consulta.Params())
        ParametersValues.push_back({param->Name(), param->Value()});

    data::TStringList trabalho = consulta.SQL();
    data::TStringList cauda;
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (showModal() != ui::mrOk) return;

    if (const int ordem = UltimaLinhaCom(trabalho, MarcadorOrderBy); ordem >= 0)
        while (trabalho.Count() > ordem) {
            cauda.Insert(0, trabalho[trabalho.Count() - 1]);
            trabalho.Delete(trabalho.Count() - 1);
        }
    if (const int where = UltimaLinhaCom(trabalho, MarcadorWhere); where >= 0)
        while (trabalho.Count() > where)
            trabalho.Delete(trabalho.Count() - 1);

    // The previous filter's lines are gone: the prefix needs to be free only of the statement's own
    // names, and stays the same from one filter to the next.
    const std::string prefixo = PrefixoLivre("FILTRO_", data::parameterNames(trabalho.Text() + cauda.Text()));
    ui::TApplication& app = requireApplication();
    TClausulaFiltro clausula;
    try {
        clausula = MontaClausulaFiltro(consulta, LeCriterios(*Q_Criterio), prefixo);
    } catch (const EDataInvalida&) {
        app.messageDlg(DataInvalida, ui::TMsgDlgType::mtError, ui::mbOKOnly);
        rtl::abort();
    } catch (const ECriterioInvalido&) {
        app.messageDlg(ErroCriterio, ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return;
    }
    for (const std::string& linha : clausula.Linhas)
        trabalho.Add(linha);

    if (!testa(trabalho, clausula)) {
        app.messageDlg(ErroCriterio, ui::TMsgDlgType::mtError, ui::mbOKOnly);
        return;
    }

    consulta.Close();
    consulta.SQL().BeginUpdate();
    consulta.SQL().Assign(trabalho);
    consulta.SQL().AddStrings(cauda);
    consulta.SQL().EndUpdate();
    atribuiParametros(consulta, clausula);
    consulta.Open();
    OK = true;
}

} // namespace forms
