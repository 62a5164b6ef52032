// The order item window: creation and its bindings, the opening with its panels and locks,
// "Resumido", and the save of the item with its label file.
#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"

#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProdutoJanela.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/Controles.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/ComponentRef.h"

#include <utility>
#include <vector>

namespace exportorders {

namespace janelaitemliga {

// Binds `controle` when it is a `C` not bound yet; false when it is no `C`.
template <class C> bool liga(ui::TControl* controle, const char* campo, data::TDataSource* itens) {
    // The cast doubles as the type test, and a null control fails it too. A control that already
    // has a source still gives true, so repeated calls change nothing and the caller stops trying
    // other types.
    auto* c = dynamic_cast<C*>(controle);
    if (c == nullptr) return false;
    if (c->dataSource() == nullptr) {
        c->setDataField(campo);
        c->setDataSource(itens);
    }
    return true;
}

} // namespace janelaitemliga

// The child controls already exist when this body runs, since the member initializers create them.
// The body sets captions, handlers and the list of bindings, but opens no dataset and binds no
// item field; ligaCampos does that later.
TF_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(
    TF_OrdemVendaExportacaoDetalhe& ordem_)
    : ordem(ordem_) {
    setName("F_OrdemVendaExportacaoDetalheProduto");
    setCaption("Detalhes do Produto");
    for (ui::TControl* painel : std::initializer_list<ui::TControl*>{pnlProduto, pnlFob, pnlVenda})
        painel->setAlign(ui::TAlign::alTop);
    pnlReduzido->setAlign(ui::TAlign::alTop);
    gbEspecificacao->setCaption("Especificação do Produto");
    Q_Nome->setDatabaseName("Data_Base");
    Q_Nome->SQL().setText(SelectNomesJanelaItem());

    const std::pair<ui::TControl*, const char*> textos[] = {
        {lblProduto, "Produto"},
        {rgTipoUnidade, "Tipo Unidade"},
        {lblQuantidade, "Quantidade"},
        {chkResumido, "Resumido"},
        {lblValorFob, "Unitário FOB"},
        {lblValorFrete, "Frete"},
        {lblValorUnitario, "Unitário Venda"},
        {lblValorTotal, "Valor Total"},
        {SpeedButton2, "Carregar Arquivo"},
        {SpeedButton3, "Visualizar Arquivo"},
        {SpeedButton4, "Excluir Arquivo"},
        {SpeedButton5, "Visualizar Arquivo"},
        {lblVisualizarFichaTecnica, "Visualizar Ficha Técnica"},
    };
    for (auto [controle, texto] : textos)
        controle->setCaption(texto);
    // The user sees the first text of each pair and the field holds the second, so choosing "Peso"
    // stores "P".
    rgTipoUnidade->setPropertiesItems({{"Peso", "P"}, {"Unidade", "U"}});
    // These must stay "1" and "0", because aplicaResumido and chkResumidoClick compare the field
    // with 1.
    chkResumido->setValueChecked("1");
    chkResumido->setValueUnchecked("0");
    OpenDialog1->setFilter("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg");

    struct Campo {
        ui::TWinControl* controle;
        const char* campo;
        bool maiusculas;
    };
    // The last column asks for upper-case typing. PREVISAO_INICIO_PRODUCAO and PREVISAO_EMBARQUE
    // appear twice because the full details and the reduced panel each have their own edit for the
    // same field.
    const Campo campos[] = {
        {DBEdit1, "CODIGO_PRODUTO", false},
        {rgTipoUnidade, "TIPO_UNIDADE", false},
        {edtQuantidade, "QUANTIDADE", false},
        {chkResumido, "RESUMIDO", false},
        {cbNome, "NOME", false},
        {edtValorFob, "VALOR_UNITARIO_FOB", false},
        {edtValorFrete, "VALOR_FRETE", false},
        {edtValorUnitario, "VALOR_UNITARIO", false},
        {edtEmbalagemPrimaria, "EMBALAGEM_PRIMARIA", true},
        {edtEmbalagemSecundaria, "EMBALAGEM_SECUNDARIA", true},
        {edtEtiquetaInterna, "ETIQUETA_INTERNA", true},
        {edtEtiquetaExterna, "ETIQUETA_EXTERNA", true},
        {edtTesteira, "TESTEIRA", true},
        {edtQuantidadePecas, "QUANTIDADE_PECAS", false},
        {edtTara, "TARA", false},
        {edtValidade, "VALIDADE", false},
        {edtPadraoLimpeza, "PADRAO_LIMPEZA", true},
        {edtPrevisaoInicioProducao, "PREVISAO_INICIO_PRODUCAO", false},
        {edtPesoPadrao, "PESO_PADRAO", false},
        {edtDescricaoProduto, "DESCRICAO_PRODUTO", true},
        {edtPrevisaoEmbarque, "PREVISAO_EMBARQUE", false},
        {edtSifDipoa, "SIF_DIPOA", true},
        {edtEtqInterna, "LAYOUT_INTERNA", false},
        {edtEtqTesteira, "LAYOUT_TESTEIRA", false},
        {edtImagEtiqueta, "ID_IMAGEM_ETIQUETA", false},
        {edtFichaTecnica, "CODIGO_FICHA_TECNICA", false},
        {edtPrevisaoInicioReduzido, "PREVISAO_INICIO_PRODUCAO", false},
        {edtPrevisaoEmbarqueReduzido, "PREVISAO_EMBARQUE", false},
    };
    for (const Campo& c : campos) {
        ligacoes.emplace_back(c.controle, c.campo);
        // The cast is unchecked, so only rows whose control is an Edit may be marked true; a date
        // edit or combo box marked so would be undefined behaviour.
        if (c.maiusculas) static_cast<Edit*>(c.controle)->setCharCase(ui::TEditCharCase::ecUpperCase);
    }
    const std::pair<Texto*, const char*> exibidos[] = {
        {txtDescProduto, "DESC_PRODUTO"},
        {txtValorTotal, "VALOR_TOTAL"},
        {txtEtqInterna, "DESCRICAO_LAYOUT_INTERNA"},
        {txtEtqTesteira, "DESCRICAO_LAYOUT_TESTEIRA"},
        {txtImagEtiqueta, "DESC_IMAGEM_ETIQUETA"},
        {txtFichaTecnica, "DESC_FICHA_TECNICA"},
        {txtArquivo, "ARQUIVO"},
    };
    for (auto [texto, campo] : exibidos)
        ligacoes.emplace_back(texto, campo);

    using T = TF_OrdemVendaExportacaoDetalheProduto;
    const cabcampos::CampoBusca<T> buscas[] = {
        {DBEdit1, SpeedButton1, &T::SpeedButton1Click, &T::DBEdit1Exit},
        {edtEtqTesteira, btnEtqTesteira, &T::btnEtqTesteiraClick, &T::edtEtqTesteiraExit},
        {edtEtqInterna, btnEtqInterna, &T::btnEtqInternaClick, &T::edtEtqInternaExit},
        {edtImagEtiqueta, btnImagEtiqueta, &T::btnImagEtiquetaClick, &T::edtImagEtiquetaExit},
        {edtFichaTecnica, btnFichaTecnica, &T::btnFichaTecnicaClick, &T::edtFichaTecnicaExit},
    };
    cabcampos::ligaCamposBusca(*this, buscas);
    // The unit value (on the FOB basis) and the total follow each typed quantity and value.
    for (Edit* valor : {edtQuantidade, edtValorFob, edtValorFrete, edtValorUnitario})
        valor->OnExit = [this](ui::TComponent*) { ordem.CalculaTotalProdutoOrdem(); };
    for (const auto& b : buscas)
        b.botao->setHint("Pesquisa");
    using Clique = void (T::*)(ui::TComponent*);
    const std::pair<ui::TControl*, Clique> cliques[] = {
        {chkResumido, &T::chkResumidoClick},
        {SpeedButton2, &T::SpeedButton2Click},
        {SpeedButton3, &T::SpeedButton3Click},
        {SpeedButton4, &T::SpeedButton4Click},
        {SpeedButton5, &T::SpeedButton5Click},
        {lblVisualizarFichaTecnica, &T::lblVisualizarFichaTecnicaClick},
    };
    // The member pointer is copied into each handler, since the loop variable is gone by the time
    // of the click.
    for (auto [controle, clique] : cliques)
        controle->OnClick = [this, f = clique](ui::TComponent* sender) { (this->*f)(sender); };
    lblVisualizarFichaTecnica->setNormalLook({ui::clNavy, false, true});
    lblVisualizarFichaTecnica->setHoverLook({ui::clNavy, true, true});
    lblVisualizarFichaTecnica->setPressedColor(ui::clRed);

    // The label file goes into the item inside the item's own write, so that both are stored or
    // neither is; whatever the dataset ran after applying before still runs first.
    data::TQuery& produtos = *ordem.Q_Produto;
    // The earlier handler is moved into the new one before the assignment, so it is kept and not
    // overwritten. The dataset belongs to the order window and can outlive this one, hence the
    // component reference, tested before use. Each window created on the same dataset adds one
    // more link to this chain.
    produtos.AfterApplyUpdates = [anterior = std::move(produtos.AfterApplyUpdates),
                                  janela = ui::ComponentRef<T>(this)](data::TDataSet& d) {
        if (anterior) anterior(d);
        if (janela) janela->gravaArquivoPendente();
    };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    // The read-only mode takes the show handler away; the activation still binds the controls.
    OnActivate = [this](ui::TComponent* sender) {
        ligaCampos();
        FormActivate(sender);
    };
    setActiveControl(DBEdit1);
    desenha();
}

void TF_OrdemVendaExportacaoDetalheProduto::ligaCampos() {
    data::TDataSource* itens = ordem.DS_Produto.get();
    // The chain stops at the first type that fits. A control of none of these six types stays
    // unbound without any error, so a new kind of control in the tables needs its own line here.
    for (auto [controle, campo] : ligacoes)
        janelaitemliga::liga<Edit>(controle, campo, itens) ||
            janelaitemliga::liga<Data>(controle, campo, itens) ||
            janelaitemliga::liga<ui::TDBCheckBox>(controle, campo, itens) ||
            janelaitemliga::liga<ui::TDBComboBox>(controle, campo, itens) ||
            janelaitemliga::liga<ui::TcxDBRadioGroup>(controle, campo, itens) ||
            janelaitemliga::liga<Texto>(controle, campo, itens);
}

// The single guarded way to the main table: a use before the window has an item raises a clear
// error in place of a null access.
data::TQuery& TF_OrdemVendaExportacaoDetalheProduto::item() const {
    if (MainTable == nullptr) throw rtl::Error("A janela do produto não tem item.");
    return *MainTable;
}

// Starts an edit only when none is under way, so values already typed stay in the same edit.
data::TQuery& TF_OrdemVendaExportacaoDetalheProduto::itemEmEdicao() const {
    data::TQuery& itens = item();
    if (!forms::EmEdicao(itens)) itens.Edit();
    return itens;
}

// A closed or empty parameter query and a null column all give 0, so callers that compare with 1
// take the option as off.
int TF_OrdemVendaExportacaoDetalheProduto::parametro(const char* coluna) const {
    const data::TQuery& p = *ordem.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty() || p.FieldByName(coluna).IsNull()) return 0;
    return p.FieldByName(coluna).AsInteger();
}

// Reaches only these two panels; the FOB panel and the details are not touched.
void TF_OrdemVendaExportacaoDetalheProduto::HabilitaControles(bool habilita) {
    for (ui::TWinControl* painel : {pnlProduto, pnlVenda})
        frame::HabilitaControles(*painel, habilita);
}

// The order matters: the controls are bound before the base's opening, the parameters are loaded
// before they are read, and the general lock comes before the steps that set single controls. The
// window is reused between showings, so state from the last one is reset here.
void TF_OrdemVendaExportacaoDetalheProduto::FormShow(ui::TComponent* sender) {
    ligaCampos();
    TF_DetailGrid5::FormShow(sender);
    ++exibicao;
    descartaArquivoPendente();
    // With 0 here, the first product code of this showing is not taken for a repeat of the last
    // showing's code.
    codigoProdutoAntes = 0;
    if (!ordem.Q_ParametroExportacao->Active()) ordem.buscaParametrosExp();
    const data::TQuery* cabecalho = ordem.MainTable;
    const data::TField* proforma =
        cabecalho != nullptr && cabecalho->Active() ? cabecalho->FindField("ID_PROFORMA") : nullptr;
    // A missing or closed header, a header without the column, and a null or zero value all count
    // as no proforma, which leaves the controls open.
    const bool semProforma = proforma == nullptr || cabcampos::vazioOuZero(proforma->Value());
    HabilitaControles(semProforma);
    const data::TQuery& p = *ordem.Q_ParametroExportacao;
    // Without a parameter row the FOB panel and the unit value's edit keep the state they had.
    if (p.Active() && !p.IsEmpty()) {
        const bool baseFob = parametro("UTILIZA_VALOR_BASE_FOB") == 1;
        pnlFob->setVisible(baseFob);
        edtValorUnitario->setEnabled(!baseFob);
        edtValorUnitario->setColor(baseFob ? ui::clMenu : ui::clWindow);
    }
    aplicaResumido(false);
    if (!semProforma) {
        // Must follow aplicaResumido, which opens the name box for a row marked "Resumido"; with a
        // proforma the box has to end up closed.
        cbNome->setEnabled(false);
        cbNome->setColor(ui::clMenu);
    }
    habilitaBotoesArquivo();
    const rtl::Variant ativa = frame::ValorConfiguracao("ATIVA_CAD_PRODUTO_SUPRIMENTO");
    vAtivaCadProdutoSuprimento = !ativa.isNull() && ativa.asDouble() == 1;
    const bool especificacao = parametro("UTILIZA_ESPECIFICACAO_PRODUTO") == 1;
    // Both are hidden first because an earlier showing may have left one visible. With both
    // settings on, the reduced panel shows at height 300; with only the specification parameter
    // on, the full details show at 700; otherwise neither shows and the height is not changed.
    gbEspecificacao->setVisible(false);
    pnlReduzido->setVisible(false);
    if (vAtivaCadProdutoSuprimento && especificacao) {
        pnlReduzido->setVisible(true);
        setHeight(300);
    } else if (especificacao) {
        setHeight(700);
        gbEspecificacao->setAlign(ui::TAlign::alClient);
        gbEspecificacao->setVisible(true);
    }
}

void TF_OrdemVendaExportacaoDetalheProduto::aplicaResumido(bool limpa) {
    data::TQuery& itens = item();
    // With `limpa` the user has just changed the box and the field still holds the old value, so
    // the box decides; without it the row's field decides.
    const bool marcado = limpa ? chkResumido->checked() : itens.FieldByName("RESUMIDO").AsInteger() == 1;
    cbNome->setEnabled(marcado);
    cbNome->setColor(marcado ? ui::clWindow : ui::clMenu);
    if (marcado) {
        Q_Nome->Close();
        // The parameter is set while the query is closed, so that each opening lists the names of
        // the current item's order.
        Q_Nome->ParamByName("ID_ORDEM_VENDA").setValue(itens.FieldValues("ID_ORDEM_VENDA"));
        Q_Nome->Open();
        std::vector<std::string> nomes;
        for (Q_Nome->First(); !Q_Nome->Eof(); Q_Nome->Next())
            nomes.push_back(Q_Nome->FieldByName("NOME").AsString());
        Q_Nome->Close();
        cbNome->setItems(std::move(nomes));
    } else if (limpa && !itens.FieldByName("NOME").IsNull()) {
        // Reached only when there is a name to clear, so unticking the box on an item without one
        // does not put it in edit.
        itemEmEdicao().FieldByName("NOME").Clear();
    }
}

void TF_OrdemVendaExportacaoDetalheProduto::chkResumidoClick(ui::TComponent*) {
    // The box also "clicks" when it shows the row's value; only a person's change differs from the
    // field, which takes the box's value when the box is left.
    if (MainTable == nullptr || !MainTable->Active()) return;
    // If the field holds 1 and the box is now empty, the user unticked it: aplicaResumido(true)
    // closes the name box and clears the name. If both agree, only the name box's look and list
    // are refreshed.
    const bool campoMarcado = item().FieldByName("RESUMIDO").AsInteger() == 1;
    if (chkResumido->checked() == campoMarcado) {
        aplicaResumido(false);
        return;
    }
    aplicaResumido(true);
}

void TF_OrdemVendaExportacaoDetalheProduto::Grava() {
    data::TQuery& itens = item();
    // Cleared before the write, so that aposGravarItem sees whether this save, and not an earlier
    // one, stored the file.
    arquivoGravadoNaEscrita = false;
    try {
        // Post ends the edit, and the pending change is then written by the next step, during
        // which the hook set in the constructor stores the label file. With no edit and nothing
        // pending both steps are skipped, but aposGravarItem still runs.
        if (forms::EmEdicao(itens)) itens.Post();
        if (itens.UpdatesPending()) forms::GravaAlteracoesAgora(itens);
        aposGravarItem();
    } catch (...) {
        // A failed Post can leave the item in edit, while a failed write comes after the edit has
        // ended, so Edit is called only in the second case and only when there is a row. The
        // original error then goes on to the caller.
        if (itens.Active() && !forms::EmEdicao(itens) && !itens.IsEmpty()) itens.Edit();
        throw;
    }
    habilitaBotoesArquivo();
}

} // namespace exportorders
