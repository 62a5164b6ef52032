// The multi-selection search window.
#include "reports/dispatcher/C_PesquisaGlobal5Report.h"

#include "forms/base/ClausulasSql.h"
#include "forms/base/OperadoresPesquisa.h"
#include "platform/data/Field.h"
#include "platform/data/SqlText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace dispatcher {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The selection flag the statement carries first in multi-selection.
constexpr const char* campoSelecao = "SEL";
// The selected row's background: dark blue.
constexpr ui::TColor azulSelecao = ui::rgb(10, 36, 106);

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report() {
    setName("F_PesquisaGlobal5Report");
    setCaption("Pesquisa ");
    setBounds(0, 0, 640, 420);
    setBorderStyle(ui::TBorderStyle::bsSizeable);
    setPosition(ui::TPosition::poScreenCenter);
    setKeyPreview(true);
    setPopupMenu(PopupMenu1);
    Query.setDatabaseName("Data_Base");
    Query.setCachedUpdates(true);

    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setShowHint(true);
    B_OK->setCaption("&OK");
    B_Cancela->setCaption("&Cancela");
    B_Localiza->setCaption("&Localizar");
    B_Localiza->setHint("Localiza um registro");
    B_Localiza->setEnabled(false);
    B_Tabela->setCaption("&Tabela");
    B_Tabela->setVisible(false);

    Panel1->setAlign(ui::TAlign::alTop);
    RadioMaiuscula->setCaption("&Maiúsculas");
    RadioMinuscula->setCaption("Mi&núsculas");
    RadioIdentico->setCaption("&Idêntico");
    RadioMaiuscula->setChecked(true);
    ComboBox1->setStyle(ui::TComboBoxStyle::csDropDown);
    ComboBox2->setStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2->setItems(forms::NomesOperadores());
    Word_Search->setPopupMenu(PopupMenu2);

    pnlAtivo->setAlign(ui::TAlign::alTop);
    chkAtivos->setCaption("Ativos");
    chkAtivos->setChecked(true);
    chkInativos->setCaption("Inativos");
    pnlMultiplasSelecao->setAlign(ui::TAlign::alTop);
    pnlMultiplasSelecao->setShowHint(true);
    B_SelecionarTodos->setHint("Selecionar Todos");
    B_DesmarcarTodos->setHint("Desmarcar Todos");
    B_InverterSelecao->setHint("Inverter Seleção");

    cxGrid1->setAlign(ui::TAlign::alClient);
    cxGrid1->setPopupMenu(PopupMenu1);
    cxGrid1->createLevel("cxGrid1Level1")->setGridView(cxGrid1DBTableView1);
    cxGrid1DBTableView1->dataController().setDataSource(DataSource1.get());
    for (std::size_t i = 0; i < grdColunas.size(); ++i) {
        grdColunas[i] = cxGrid1DBTableView1->createColumn("grdColuna" + std::to_string(i + 1));
        grdColunas[i]->setOptionsEditing(false);
    }
    grdAtivo = cxGrid1DBTableView1->createColumn("grdAtivo");
    grdAtivo->setOptionsEditing(false);
    grdAtivo->setVisible(false);
    grdColunSelecionado->setCheckBox("1", "0");
    grdColunSelecionado->setWidth(41);
    cxGrid1DBTableView1->setOptionsData(
        {.editing = true, .inserting = false, .deleting = false, .appending = false});
    cxGrid1DBTableView1->setOptionsView({.columnAutoWidth = true, .groupByBox = false});
    for (ui::TWinControl* controle :
         std::initializer_list<ui::TWinControl*>{RadioMaiuscula, RadioMinuscula, RadioIdentico, ComboBox1,
                                                 ComboBox2, Word_Search, chkAtivos, chkInativos, cxGrid1})
        controle->setTabStop(true);

    desenha();
    OnCreate = [this](ui::TComponent*) { LimpaParametrosPesquisa(); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    B_OK->OnClick = [this](ui::TComponent* sender) { B_OKClick(sender); };
    B_Cancela->OnClick = [this](ui::TComponent* sender) { B_CancelaClick(sender); };
    B_Localiza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    OK1->OnClick = [this](ui::TComponent*) { B_OK->click(); };
    Cancela1->OnClick = [this](ui::TComponent*) { B_Cancela->click(); };
    Localizar1->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    Localizar2->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    Word_Search->OnChange = [this](ui::TComponent* sender) { Word_SearchChange(sender); };
    auto situacao = [this](ui::TComponent* sender) {
        if (!mostrando_) B_LocalizaClick(sender);
    };
    chkAtivos->OnClick = situacao;
    chkInativos->OnClick = situacao;
    B_SelecionarTodos->OnClick = [this](ui::TComponent* sender) { SelecionarTodosClick(sender); };
    B_DesmarcarTodos->OnClick = [this](ui::TComponent* sender) { DesmarcarTodosClick(sender); };
    B_InverterSelecao->OnClick = [this](ui::TComponent* sender) { InverterSelecaoClick(sender); };
    cxGrid1DBTableView1->OnDblClick = [this](ui::TComponent* sender) { cxGrid1DBTableView1DblClick(sender); };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](ui::TcxGridDBTableView& view,
                                                   ui::TcxCustomDrawCell& cell) {
        cxGrid1DBTableView1CustomDrawCell(view, cell);
    };
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::LimpaParametrosPesquisa() {
    parametrosPesquisa.utilizaMultiplasSelecao = false;
    parametrosPesquisa.nomeCampoAtivo.clear();
    parametrosPesquisa.ResultField = 1;
    parametrosPesquisa.DefaultField = 2;
    parametrosPesquisa.DefaultOperator = 3;
    parametrosPesquisa.Style = forms::pgWordSearch;
    parametrosPesquisa.Sql.clear();
}

void TF_PesquisaGlobal5Report::MontaConsultaPesquisa() {
    Query.Close();
    Query.SQL().Assign({"SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ",
                        std::string(forms::MarcadorWhere), std::string(forms::MarcadorOrderBy)});
    nomeBusca_ = forms::PrefixoLivre("PESQUISA", data::parameterNames(parametrosPesquisa.Sql));
    Query.Open();
}

TComparacao TF_PesquisaGlobal5Report::Predicado(const std::string& operador, const std::string& valor,
                                                const std::string& parametro) {
    const forms::OperadorPesquisa* op = forms::OperadorPorNome(operador);
    if (op == nullptr) throw rtl::Error("Escolha o operador da pesquisa.");
    return {std::string(op->predicado) + " :" + parametro, op->antes + rtl::Trim(valor) + op->depois};
}

std::unique_ptr<data::TStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        pnlMultiplasSelecao->setVisible(p.utilizaMultiplasSelecao);
        grdColunSelecionado->setVisible(p.utilizaMultiplasSelecao);
        if (p.nomeCampoAtivo.empty() && rtl::UpperCase(p.Sql).find("ATIVO") != std::string::npos)
            p.nomeCampoAtivo = "ATIVO";
        pnlAtivo->setVisible(!p.nomeCampoAtivo.empty());
        grdAtivo->setFieldName(p.nomeCampoAtivo);
        MontaConsultaPesquisa();
        Panel1->setVisible(true);
        B_Localiza->setVisible(true);
        Localizar1->setEnabled(true);
        ligaColunas();
        ComboBox1->setItemIndex(p.DefaultField.asInteger() - 1);
        ComboBox2->setItemIndex(p.DefaultOperator.asInteger() - 1);
        pesquisaPalavra_ = true;

        std::unique_ptr<data::TStringList> lista;
        if (showModal() == ui::mrOk) {
            lista = resultado();
            LimpaParametrosPesquisa();
        }
        Query.Close();
        return lista;
    } catch (const ui::ScriptFailure&) {
        throw; // a failure of the modal driver, not of the search
    } catch (...) {
        LimpaParametrosPesquisa();
        return nullptr;
    }
}

// Grid column i shows query column i with multi-selection (SEL in the check column), i - 1 without.
// The active flag and SEL are offered as no search field; the active flag's column, expected last,
// is among the hidden ones.
void TF_PesquisaGlobal5Report::ligaColunas() {
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    const int deslocamento = multipla ? 0 : 1;
    ui::TcxGridDBTableView& vista = *cxGrid1DBTableView1;
    std::vector<std::string> campos;
    for (const data::TField* campo : Query.Fields())
        campos.push_back(campo->FieldName());
    if (static_cast<int>(campos.size()) + deslocamento > vista.columnCount())
        throw rtl::Error("Pesquisa: o comando tem " + std::to_string(campos.size()) +
                         " colunas, mais do que a grade mostra");
    for (int i = 0; i + 1 < vista.columnCount(); ++i)
        vista.column(i)->setFieldName({});
    for (std::size_t i = 0; i < campos.size(); ++i)
        vista.column(static_cast<int>(i) + deslocamento)->setFieldName(campos[i]);

    const std::string& ativo = parametrosPesquisa.nomeCampoAtivo;
    if (!ativo.empty())
        std::erase_if(campos, [&](const std::string& nome) { return rtl::SameText(nome, ativo); });
    const int visiveis = static_cast<int>(campos.size()) + deslocamento;
    for (std::size_t i = 0; i < grdColunas.size(); ++i)
        grdColunas[i]->setVisible(static_cast<int>(i) + 1 < visiveis);
    if (multipla) grdColunSelecionado->setCaption({});

    const bool ajusta = campos.size() > 3;
    vista.setOptionsView({.columnAutoWidth = !ajusta, .groupByBox = false});
    if (ajusta) vista.applyBestFit();

    std::erase_if(campos, [](const std::string& nome) { return rtl::SameText(nome, campoSelecao); });
    ComboBox1->setItems(std::move(campos));
}

std::unique_ptr<data::TStringList> TF_PesquisaGlobal5Report::resultado() {
    auto lista = std::make_unique<data::TStringList>();
    const int coluna = parametrosPesquisa.ResultField.asInteger();
    Query.CheckBrowseMode();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        lista->Add(Query.Fields()[coluna - 1].AsString());
        return lista;
    }
    Query.First();
    if (Query.RecordCount() == 1) {
        lista->Add(Query.Fields()[coluna].AsString());
        return lista;
    }
    const data::TField& selecao = Query.FieldByName(campoSelecao);
    for (; !Query.Eof(); Query.Next())
        if (!selecao.IsNull() && selecao.AsFloat() == 1) lista->Add(Query.Fields()[coluna].AsString());
    return lista;
}

void TF_PesquisaGlobal5Report::FormShow(ui::TComponent*) {
    setActiveControl(pesquisaPalavra_ ? static_cast<ui::TWinControl*>(Word_Search) : cxGrid1);
    if (pesquisaPalavra_) Word_Search->selectAll();
    {
        // Setting the boxes by code clicks them; the search below runs once.
        mostrando_ = true;
        chkInativos->setChecked(false);
        chkAtivos->setChecked(true);
        mostrando_ = false;
    }
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::FormClose(ui::TComponent*, ui::TCloseAction&) {
    if (modalResult() != ui::mrOk) LimpaParametrosPesquisa();
}

void TF_PesquisaGlobal5Report::B_OKClick(ui::TComponent*) {
    setModalResult(ui::mrOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(ui::TComponent*) {
    setModalResult(ui::mrCancel);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(ui::TComponent*) {
    const bool filtroAtivo = pnlAtivo->visible();
    if (filtroAtivo && !chkAtivos->checked() && !chkInativos->checked()) {
        requireApplication().messageDlg("Informe uma das situações \"Ativo\" ou \"Inativo\" !",
                                        ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
        return;
    }
    MontaConsultaPesquisa();
    ui::CursorScope espera(ui::TCursor::crSQLWait);

    // The field list may be typed into: only a field of the query reaches the statement.
    std::string coluna = forms::IdentificadorEntreAspas(Query.FieldByName(ComboBox1->text()).FieldName());
    std::string texto = rtl::Trim(Word_Search->text());
    if (RadioMaiuscula->checked()) {
        coluna = "Upper(" + coluna + ")";
        texto = rtl::AnsiUpperCase(texto);
    } else if (RadioMinuscula->checked()) {
        coluna = "Lower(" + coluna + ")";
        texto = rtl::AnsiLowerCase(texto);
    }
    const TComparacao comparacao = Predicado(ComboBox2->text(), texto, nomeBusca_);
    data::TStringList sql = Query.SQL();
    forms::TrocaCondicao(sql, "WHERE " + coluna + " " + comparacao.texto);
    if (filtroAtivo && chkAtivos->checked() != chkInativos->checked()) {
        const std::string& ativo = parametrosPesquisa.nomeCampoAtivo;
        if (Query.FindField(ativo) == nullptr)
            throw rtl::Error("Pesquisa: a coluna de situação \"" + ativo + "\" não está no comando.");
        sql.Add(" AND " + ativo + " = " + (chkAtivos->checked() ? "1" : "0") + " ");
    }
    Query.SQL().Assign(sql);
    Query.ParamByName(nomeBusca_).setValue(rtl::Variant(comparacao.valor));
    Query.Open();

    const int encontradas = Query.RecordCount();
    if (encontradas == 1)
        B_OKClick(B_OK);
    else if (encontradas > 1)
        Query.First();
}

void TF_PesquisaGlobal5Report::Word_SearchChange(ui::TComponent*) {
    B_Localiza->setEnabled(!Word_Search->text().empty());
}

void TF_PesquisaGlobal5Report::marca(Marca como) {
    if (!Query.Active() || Query.IsEmpty()) return;
    const data::TBookmark atual = Query.GetBookmark();
    {
        data::DisabledControls semControles(Query);
        data::TField& selecao = Query.FieldByName(campoSelecao);
        for (Query.First(); !Query.Eof(); Query.Next()) {
            int valor = como == Marca::Todos ? 1 : 0;
            if (como == Marca::Inverte) valor = selecao.IsNull() || selecao.AsFloat() == 0 ? 1 : 0;
            Query.Edit();
            selecao.setAsInteger(valor);
            Query.Post();
        }
    }
    Query.GotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::SelecionarTodosClick(ui::TComponent*) {
    marca(Marca::Todos);
}

void TF_PesquisaGlobal5Report::DesmarcarTodosClick(ui::TComponent*) {
    marca(Marca::Nenhum);
}

void TF_PesquisaGlobal5Report::InverterSelecaoClick(ui::TComponent*) {
    marca(Marca::Inverte);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(ui::TComponent*) {
    if (!Query.Active() || Query.IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.Edit();
        Query.FieldByName(campoSelecao).setAsInteger(1);
        Query.Post();
    }
    B_OKClick(B_OK);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::TcxGridDBTableView&,
                                                                 ui::TcxCustomDrawCell& cell) {
    if (cell.selected) {
        cell.style = {azulSelecao, ui::clWhite};
        return;
    }
    const bool ativo = !pnlAtivo->visible() || rtl::VarToStr(cell.value(*grdAtivo)) == "1";
    cell.style.textColor = ativo ? ui::clBlack : ui::clRed;
}

} // namespace dispatcher
