// The technical data sheet window: the product entry and the report runs per layout.
#include "export/technical_sheet/U_RFichaTecnica.h"

#include "export/technical_sheet/U_RFichaTecnicaRegras.h"
#include "forms/base/LogotipoRelatorio.h"
#include "forms/base/U_Preview.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/report/Devices.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/VariantConvert.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"

#include <memory>
#include <utility>

namespace exportsettings {
namespace {

void aviso(const std::string& texto) {
    frame::Application().messageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
}

// Null and empty are tested before the conversion to a number; zero counts as no product because
// that is the value the window uses for none.
bool vazioU_RFichaTecnica(const rtl::Variant& v) {
    return v.isNull() || v.isEmpty() || v.asDouble() == 0;
}

} // namespace

// Members are initialised in the order the class declares them, so consultas must be declared
// before the reports that take its queries, and each report before the reference bound to it.
TF_RFichaTecnica::TF_RFichaTecnica()
    : relatorio({*consultas.Q_ProdutoPrincipal, *consultas.Q_Produto, *consultas.Q_DescricaoIdiomas,
                 *consultas.Q_PadraoMicrobiologico, *consultas.Q_PadraoQualidade, *consultas.Q_ImagensProduto,
                 *consultas.Q_ImagensEmbalagemPrimaria, *consultas.Q_ImagensEmbalagemSecundaria,
                 *consultas.Q_InformacaoNutricional, *consultas.Q_EmbalagemPrimaria,
                 *consultas.Q_EmbalagemSecundaria, *consultas.Q_Revisao}),
      ppRelatorio(relatorio.ppRelatorio),
      relatorioFiscal(*consultas.Q_ProdutoFiscal, *consultas.Q_ProdutoFiscalLog),
      ppReportFiscal(relatorioFiscal.ppReportFiscal) {
    setName("F_RFichaTecnica");
    setCaption("Ficha Técnica");
    pnlProduto->setCaption("");
    lblProduto->setCaption("Produto");
    edtProduto->setDecimals(0);
    edtProduto->setAlignment(ui::TAlignment::taRightJustify);
    txtProduto->setFontColor(ui::clNavy);
    ckbLayoutComercial->setCaption("Layout Comercial");
    ckbLayoutComercial->setChecked(true);
    ckbLayoutExportacao->setCaption("Layout Exportação");
    ckbLayoutFabrica->setCaption("Layout Fábrica");
    // The ampersand is doubled because a single one in a caption marks the shortcut letter; the
    // box shows "P&D".
    ckbLayoutPD->setCaption("Layout P&&D");
    ckbLayoutFiscal->setCaption("Layout Fiscal");

    edtProduto->OnExit = [this](ui::TComponent* sender) { edtProdutoExit(sender); };
    edtProduto->OnKeyDown = [this](ui::TComponent* sender, ui::Key& key, ui::ShiftState shift) {
        edtProdutoKeyDown(sender, key, shift);
    };
    btnProduto->OnClick = [this](ui::TComponent* sender) { btnProdutoClick(sender); };
    B_Visualiza->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    // Both buttons share one handler, which passes the sender on so that the output step can tell
    // them apart.
    B_Imprime->OnClick = [this](ui::TComponent* sender) { B_VisualizaClick(sender); };
    ppRelatorio.beforePrint = [this](report::Report&) { ppRelatorioBeforePrint(); };
    // Runs for each product group rather than once per report, so the lists are reopened for the
    // product about to be printed.
    relatorio.ppGroupHeaderBand1->beforePrint = [this](report::Band&) { ppGroupHeaderBand1BeforePrint(); };
    ppReportFiscal.beforePrint = [this](report::Report&) { ppReportFiscalBeforePrint(); };
    relatorioFiscal.ppDetailBand16->beforePrint = [this](report::Band&) { ppDetailBand16BeforePrint(); };
    desenha();
    // Comes after desenha() so that the window starts with no product and with the height set
    // here.
    habilitaPesquisaProduto(true);
}

void TF_RFichaTecnica::habilitaPesquisaProduto(bool habilita) {
    pnlProduto->setVisible(habilita);
    if (habilita) {
        edtProduto->setValue(0);
        vSequencialProduto = 0;
        txtProduto->setCaption("");
        setHeight(266);
    } else {
        // Hiding the panel takes its height off the window, so a panel of 60 leaves 206. The
        // product key is kept, whereas showing the panel resets it to 0; a key given through
        // setSequencialProduto must therefore be set after any call with true.
        setHeight(266 - pnlProduto->height());
    }
}

// Stores the key as given, without a lookup and without touching the description label;
// B_VisualizaClick later refuses it only if it is null, empty or zero.
void TF_RFichaTecnica::setSequencialProduto(const rtl::Variant& pSequencialProduto) {
    vSequencialProduto = pSequencialProduto;
}

void TF_RFichaTecnica::edtProdutoExit(ui::TComponent*) {
    // Zero means the field was cleared, so the product is dropped without a query or a warning.
    if (edtProduto->value() == 0) {
        txtProduto->setCaption("");
        vSequencialProduto = 0;
        return;
    }
    auto busca = std::make_unique<data::TQuery>("QBuscaProduto");
    busca->setDatabaseName("Data_Base");
    busca->SQL().Add("SELECT PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO FROM NOVRA_VEN.PRODUTO PR"
                     " WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO");
    busca->ParamByName("CODIGO_PRODUTO").setAsFloat(edtProduto->value());
    busca->Open();
    if (busca->IsEmpty()) {
        aviso("ATENÇÃO! Produto não localizado.");
        // The old product is cleared before the abort, since nothing after it runs; otherwise a
        // mistyped code would leave the previous product ready to print.
        vSequencialProduto = 0;
        txtProduto->setCaption("");
        rtl::abort();
    }
    // Keeps the internal key, not the code typed, because the sheet's queries filter by
    // SEQUENCIAL_PRODUTO.
    vSequencialProduto = busca->FieldByName("SEQUENCIAL_PRODUTO").Value();
    txtProduto->setCaption(busca->FieldByName("DESCRICAO").AsString());
}

void TF_RFichaTecnica::B_VisualizaClick(ui::TComponent* sender) {
    forms::TF_Print_Form5::B_VisualizaClick(sender);
    if (vazioU_RFichaTecnica(vSequencialProduto)) {
        aviso("Atenção! É necessário informar um produto. Por favor verifique!");
        rtl::abort();
    }
    bool algum = false;
    // A first pass only looks for a ticked box, so the warning comes before any query is opened or
    // report produced. Controls of other types are skipped.
    for (ui::TControl* c : pnlTipoRelatorio->controls())
        if (auto* caixa = dynamic_cast<ui::TCheckBox*>(c)) algum = algum || caixa->checked();
    if (!algum) {
        aviso("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!");
        rtl::abort();
    }
    tipoRelatorio.clear();
    for (ui::TControl* c : pnlTipoRelatorio->controls()) {
        auto* caixa = dynamic_cast<ui::TCheckBox*>(c);
        if (!caixa || !caixa->checked()) continue;
        const std::string& nome = caixa->name();
        // Any ticked box not named here falls through to "I", so a new layout box needs its own
        // branch or it will print the fiscal report. The code goes into the member, not a local,
        // because the group header handler reads it while the report runs.
        tipoRelatorio = nome == "ckbLayoutComercial"    ? "C"
                        : nome == "ckbLayoutExportacao" ? "E"
                        : nome == "ckbLayoutFabrica"    ? "F"
                        : nome == "ckbLayoutPD"         ? "P"
                                                        : "I";
        // The main query is reopened for each layout, so every report starts from fresh rows. With
        // the commercial and fiscal boxes ticked, the loop opens Q_ProdutoPrincipal and produces
        // ppRelatorio, then opens Q_ProdutoFiscal and produces ppReportFiscal.
        abreProdutos(tipoRelatorio);
        produz(tipoRelatorio == "I" ? ppReportFiscal : ppRelatorio, sender);
    }
}

// The fiscal layout has a main query of its own that takes no company; the other codes share
// Q_ProdutoPrincipal. Each is closed before its parameters change, so that Open runs it with the
// new values.
void TF_RFichaTecnica::abreProdutos(const std::string& codigo) {
    if (codigo == "I") {
        Q_ProdutoFiscal->Close();
        Q_ProdutoFiscal->ParamByName("SEQUENCIAL_PRODUTO").setValue(vSequencialProduto);
        Q_ProdutoFiscal->Open();
        return;
    }
    Q_ProdutoPrincipal->Close();
    Q_ProdutoPrincipal->ParamByName("CODIGO_EMPRESA").setValue(frame::EmpresaAtual());
    Q_ProdutoPrincipal->ParamByName("SEQUENCIAL_PRODUTO").setValue(vSequencialProduto);
    Q_ProdutoPrincipal->Open();
}

void TF_RFichaTecnica::produz(report::Report& relatorio_, ui::TComponent* sender) {
    ProduzRelatorio(relatorio_, sender);
}

void TF_RFichaTecnica::ppRelatorioBeforePrint() {
    forms::CarregaLogotipoUmaVez(*relatorio.ppImage1);
    relatorio.ppNomeUsuario->text = "Usuário: " + frame::UsuarioBanco();
}

void TF_RFichaTecnica::ppReportFiscalBeforePrint() {
    forms::CarregaLogotipoUmaVez(*relatorioFiscal.ppImage2);
    relatorioFiscal.ppLblNomeUsuarioFiscal->text = "Usuário: " + frame::UsuarioBanco();
}

// The log depends on the fiscal row being printed, so it is reopened before each detail band with
// that row's key.
void TF_RFichaTecnica::ppDetailBand16BeforePrint() {
    Q_ProdutoFiscalLog->Close();
    Q_ProdutoFiscalLog->ParamByName("SEQUENCIAL_PRODUTO")
        .setValue(Q_ProdutoFiscal->FieldByName("SEQUENCIAL_PRODUTO").Value());
    Q_ProdutoFiscalLog->Open();
}

void TF_RFichaTecnica::ppGroupHeaderBand1BeforePrint() {
    ConfiguraLayout(tipoRelatorio);
}

// Reloads everything that belongs to the product of the current main row, then sets the report's
// sections for the layout.
void TF_RFichaTecnica::ConfiguraLayout(const std::string& codigo) {
    // Every list is closed first, so those this layout does not use cannot show rows of the
    // previous product or layout.
    for (data::TQuery* q : consultas.porProduto())
        q->Close();
    Q_Produto->ParamByName("CODIGO_EMPRESA").setValue(frame::EmpresaAtual());
    Q_Produto->ParamByName("SEQUENCIAL_PRODUTO")
        .setValue(Q_ProdutoPrincipal->FieldByName("SEQUENCIAL_PRODUTO").Value());
    Q_Produto->Open();
    SecoesLayout secoes;
    // The length test comes first because codigo[0] is read next. For an unknown code only
    // Q_Produto is left open and the sections stay as they were.
    if (codigo.size() != 1 || !secoesDoLayout(codigo[0], secoes)) return;
    const rtl::Variant chave = Q_Produto->FieldByName("SEQUENCIAL_PRODUTO").Value();
    const rtl::Variant ficha = Q_Produto->FieldByName("ID_FICHA_TECNICA").Value();
    for (const std::string& nome : secoes.consultas) {
        data::TQuery* q = consultas.lista(nome);
        // A name that matches no list is skipped, and the remaining lists still open.
        if (!q) continue;
        // The two packaging lists are keyed by the product's ID_FICHA_TECNICA and the others by
        // the product itself. A new list keyed by the sheet must be added to this test, or the
        // wrong parameter is set.
        const bool embalagem =
            q == consultas.Q_EmbalagemPrimaria.get() || q == consultas.Q_EmbalagemSecundaria.get();
        if (embalagem)
            q->ParamByName("ID_FICHA_TECNICA").setValue(ficha);
        else
            q->ParamByName("SEQUENCIAL_PRODUTO").setValue(chave);
        q->Open();
    }
    relatorio.configuraSecoes(codigo[0]);
}

} // namespace exportsettings
