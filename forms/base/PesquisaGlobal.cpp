// The search dialog shared by both search windows.
#include "forms/base/PesquisaGlobal.h"

#include "forms/base/ClausulasSql.h"
#include "forms/base/OperadoresPesquisa.h"
#include "platform/data/Field.h"
#include "platform/data/SqlText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"

namespace forms {

namespace {

// Closes the statement's query when Open ends, whatever way it ends.
class FechaAoSair {
public:
    explicit FechaAoSair(std::function<void()> fecha) : fecha_(std::move(fecha)) {}
    ~FechaAoSair() {
        try {
            fecha_();
        } catch (...) {
            // closing a fetched query cannot fail in a way the caller could act on
        }
    }
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    std::function<void()> fecha_;
};

} // namespace

TPesquisaGlobal::TPesquisaGlobal(std::unique_ptr<data::TQuery> consulta)
    : consulta_(std::move(consulta)), linhas_(consulta_.get()),
      fonte_(std::make_unique<data::TDataSource>(*consulta_)) {
    setCaption("Pesquisa ");
    setBorderStyle(ui::TBorderStyle::bsSizeable);
    setPosition(ui::TPosition::poScreenCenter);
    setKeyPreview(true);
    setPopupMenu(PopupMenu1);
    Panel_ToolBar->setAlign(ui::TAlign::alTop);
    ToolBar1->setAlign(ui::TAlign::alTop);
    ToolBar1->setShowHint(true);
    B_OK->setCaption("&OK");
    B_Cancela->setCaption("&Cancela");
    B_Localiza->setCaption("&Localizar");
    B_Localiza->setHint("Localiza um registro");
    B_Localiza->setEnabled(false);
    Panel1->setAlign(ui::TAlign::alTop);
    ComboBox1->setStyle(ui::TComboBoxStyle::csDropDown);
    ComboBox2->setStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2->setItems(NomesOperadores());
    Word_Search->setPopupMenu(PopupMenu2);
    RadioMaiuscula->setCaption("&Maiúsculas");
    RadioMinuscula->setCaption("Mi&núsculas");
    RadioIdentico->setCaption("&Idêntico");
    RadioMaiuscula->setChecked(true);
    DBGrid1->setAlign(ui::TAlign::alClient);
    DBGrid1->setReadOnly(true);
    DBGrid1->setPopupMenu(PopupMenu1);
    DBGrid1->setDataSource(fonte_.get());
    for (ui::TWinControl* controle : std::initializer_list<ui::TWinControl*>{
             ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico, DBGrid1})
        controle->setTabStop(true);

    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    B_OK->OnClick = [this](ui::TComponent* sender) { B_OKClick(sender); };
    OK1->OnClick = [this](ui::TComponent* sender) { B_OKClick(sender); };
    B_Cancela->OnClick = [this](ui::TComponent* sender) { B_CancelaClick(sender); };
    Cancela1->OnClick = [this](ui::TComponent* sender) { B_CancelaClick(sender); };
    B_Localiza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    Localizar1->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    Localizar2->OnClick = [this](ui::TComponent* sender) { Localizar2Click(sender); };
    Word_Search->OnChange = [this](ui::TComponent* sender) { Word_SearchChange(sender); };
    DBGrid1->OnTitleClick = [this](ui::TColumn& column) { DBGrid1TitleClick(column); };
    DBGrid1->OnDblClick = [this](ui::TComponent* sender) { DBGrid1DblClick(sender); };
}

TPesquisaGlobal::~TPesquisaGlobal() = default;

void TPesquisaGlobal::mostraLinhas(data::TDataSet& linhas) {
    linhas_ = &linhas;
    fonte_->setDataSet(&linhas);
}

void TPesquisaGlobal::abre() {
    for (const TParametroPesquisa& parametro : parametros_)
        consulta().ParamByName(parametro.Nome).setValue(parametro.Valor);
    consulta().Open();
    if (aposAbrir) aposAbrir();
    if (ui::TColumn* rowid = DBGrid1->columns().find("ROWID")) rowid->setVisible(false);
}

void TPesquisaGlobal::fecha() {
    if (linhas_ != consulta_.get()) linhas().Close();
    consulta().Close();
}

rtl::Variant TPesquisaGlobal::Open(const std::string& SQL, int ResultField, int DefaultField,
                                   int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                   const TParametrosPesquisa& Params) {
    consulta().Close();
    data::TStringList linhasSql{"SELECT * FROM (", SQL, ")", std::string(MarcadorWhere),
                                std::string(MarcadorOrderBy)};
    if (!rtl::Trim(OrderField).empty())
        linhasSql.Add("ORDER BY " + IdentificadorEntreAspas(rtl::Trim(OrderField)));
    consulta().SQL().Assign(linhasSql);
    parametros_ = Params;
    nomeBusca_ = PrefixoLivre("PESQUISA", data::parameterNames(SQL));
    estilo_ = Style;
    FechaAoSair fechaAoSair([this] { fecha(); });
    abre();

    const int colunas = linhas().FieldCount();
    if (ResultField < 1 || ResultField > colunas)
        throw rtl::Error("Pesquisa: a coluna de resultado " + std::to_string(ResultField) +
                         " não existe (o comando tem " + std::to_string(colunas) + " colunas)");
    const bool busca = Style == pgWordSearch;
    Panel1->setVisible(busca);
    B_Localiza->setVisible(busca);
    Localizar1->setEnabled(busca);
    if (busca) {
        std::vector<std::string> campos;
        for (const data::TField* campo : linhas().Fields())
            campos.push_back(campo->FieldName());
        const std::string escolhido =
            DefaultField >= 1 && DefaultField <= colunas ? campos[DefaultField - 1] : std::string();
        std::erase_if(campos, [](const std::string& nome) { return rtl::UpperCase(nome) == "ROWID"; });
        ComboBox1->setItems(campos);
        ComboBox1->setText(rtl::UpperCase(escolhido) == "ROWID" ? std::string() : escolhido);
        const int operadores = static_cast<int>(ComboBox2->items().size());
        ComboBox2->setItemIndex(DefaultOperator >= 1 && DefaultOperator <= operadores ? DefaultOperator - 1
                                                                                      : -1);
        setActiveControl(Word_Search);
    } else {
        setActiveControl(DBGrid1);
    }

    if (showModal() != ui::mrOk || linhas().IsEmpty()) return rtl::Variant::null();
    return linhas().Fields()[ResultField - 1].Value();
}

void TPesquisaGlobal::FormShow(ui::TComponent*) {
    if (estilo_ == pgWordSearch) Word_Search->selectAll();
}

void TPesquisaGlobal::B_OKClick(ui::TComponent*) {
    setModalResult(ui::mrOk);
}

void TPesquisaGlobal::B_CancelaClick(ui::TComponent*) {
    setModalResult(ui::mrCancel);
}

void TPesquisaGlobal::B_LocalizaClick(ui::TComponent*) {
    const int indice = ComboBox2->itemIndex();
    if (indice < 0) throw rtl::Error("Escolha o operador da pesquisa.");
    const OperadorPesquisa& op = OperadoresPesquisa()[static_cast<std::size_t>(indice)];
    // The field list may be typed into: only a field of the query reaches the statement.
    const data::TField& campo = linhas().FieldByName(ComboBox1->text());
    std::string coluna = IdentificadorEntreAspas(campo.FieldName());
    std::string texto = rtl::Trim(Word_Search->text());
    if (RadioMaiuscula->checked()) {
        coluna = "Upper(" + coluna + ")";
        texto = rtl::AnsiUpperCase(texto);
    } else if (RadioMinuscula->checked()) {
        coluna = "Lower(" + coluna + ")";
        texto = rtl::AnsiLowerCase(texto);
    }
    std::erase_if(parametros_, [&](const TParametroPesquisa& p) { return p.Nome == nomeBusca_; });
    parametros_.push_back({nomeBusca_, rtl::Variant(op.antes + texto + op.depois)});
    TrocaCondicao(consulta().SQL(), "WHERE " + coluna + " " + op.predicado + " :" + nomeBusca_);
    abre();
    const int encontradas = linhas().RecordCount();
    if (encontradas == 1) {
        B_OKClick(B_OK);
    } else if (encontradas > 1) {
        linhas().First();
        rtl::abort();
    }
}

void TPesquisaGlobal::Localizar2Click(ui::TComponent* sender) {
    B_LocalizaClick(sender);
    if (DBGrid1->canFocus()) DBGrid1->setFocus();
}

void TPesquisaGlobal::Word_SearchChange(ui::TComponent*) {
    B_Localiza->setEnabled(!Word_Search->text().empty());
}

void TPesquisaGlobal::DBGrid1TitleClick(ui::TColumn& Column) {
    const data::TField& campo = linhas().FieldByName(Column.fieldName());
    TrocaOrdenacao(consulta().SQL(), campo.FieldName(), false);
    abre();
}

void TPesquisaGlobal::DBGrid1DblClick(ui::TComponent* sender) {
    B_OKClick(sender);
}

} // namespace forms
