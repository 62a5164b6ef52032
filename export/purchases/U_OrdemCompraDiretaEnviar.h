// The purchase-order sending window: the suppliers of the selected approved orders, how each is sent
// ("Impresso", "E-Mail" or "Web"), the order as a PDF queued in an e-mail notification for every
// supplier sent by e-mail or web, and the preview of the printed orders. An order is marked sent only
// when its e-mail was queued or its printed batch went to the printer.
#pragma once

#include "export/purchases/U_OrdemCompraDiretaEnviarRelatorio.h"
#include "forms/base/C_Global_FormXE.h"
#include "frame/U_NotifyXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/FDQuery.h"
#include "platform/os/PrivateFolder.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/MessageBox.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace exportsettings {

class TF_OrdemCompraDireta;

// Keys of NOVRA.CLAUSULA_IN for the send: the printed orders and the e-mailed ones ("year/number").
inline constexpr int ChaveOrdensImpressas = 1;
inline constexpr int ChaveOrdensEmail = 2;

class TF_OrdemCompraDiretaEnviar : public ui::Derive<"TF_OrdemCompraDiretaEnviar", forms::TCF_Global_FormXE> {
public:
    // The orders are the ones under ChaveOrdensSelecionadas.
    explicit TF_OrdemCompraDiretaEnviar(TF_OrdemCompraDireta* lista = nullptr);
    ~TF_OrdemCompraDiretaEnviar() override;

    TF_OrdemCompraDireta* lista;

    std::unique_ptr<data::TFDQuery> Q_FornecedorGrid = std::make_unique<data::TFDQuery>("Q_FornecedorGrid");
    std::unique_ptr<data::TDataSource> DS_FornecedorGrid =
        std::make_unique<data::TDataSource>(*Q_FornecedorGrid);
    std::unique_ptr<data::TFDQuery> Q_Fornecedor = std::make_unique<data::TFDQuery>("Q_Fornecedor");
    std::unique_ptr<data::TFDQuery> qryRemetente = std::make_unique<data::TFDQuery>("qryRemetente");
    std::unique_ptr<data::TDataSource> dsRemetente = std::make_unique<data::TDataSource>(*qryRemetente);
    std::unique_ptr<data::TFDQuery> Q_Dados_Empresa = std::make_unique<data::TFDQuery>("Q_Dados_Empresa");
    std::unique_ptr<data::TFDQuery> qryDadosEmail = std::make_unique<data::TFDQuery>("qryDadosEmail");
    std::unique_ptr<data::TFDQuery> qryEntidade = std::make_unique<data::TFDQuery>("qryEntidade");
    std::unique_ptr<data::TFDQuery> Q_Relatorio = std::make_unique<data::TFDQuery>("Q_Relatorio");
    std::unique_ptr<data::TFDQuery> Q_PagamentoCompra = std::make_unique<data::TFDQuery>("Q_PagamentoCompra");
    std::unique_ptr<data::TFDQuery> Q_Solicitacao = std::make_unique<data::TFDQuery>("Q_Solicitacao");
    std::unique_ptr<data::TFDQuery> Q_CondicaoFE = std::make_unique<data::TFDQuery>("Q_CondicaoFE");
    std::unique_ptr<data::TFDQuery> Q_CondicaoF = std::make_unique<data::TFDQuery>("Q_CondicaoF");

    ui::TSpeedButton* B_Sair = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Sair");
    ui::TSpeedButton* b_Enviar = ui::create<ui::TSpeedButton>(*this, ToolBar1, "b_Enviar");
    ui::TSpeedButton* b_SelecionarTodos = ui::create<ui::TSpeedButton>(*this, ToolBar1, "b_SelecionarTodos");
    // The sender, on a panel of its own above the grid.
    ui::TPanel* pnlRemetente = ui::create<ui::TPanel>(*this, this, "pnlRemetente");
    ui::TDBLookupComboBox* cmbRemetente =
        ui::create<ui::TDBLookupComboBox>(*this, pnlRemetente, "cmbRemetente");
    ui::TcxGrid* cxGridFornecedor = ui::create<ui::TcxGrid>(*this, this, "cxGridFornecedor");
    ui::TcxGridDBTableView* DBTVFornecedor = ui::create<ui::TcxGridDBTableView>(*this, "DBTVFornecedor");
    ui::TcxGridDBColumn* DBTVFornecedorCODIGO_FORNECEDOR = nullptr;
    ui::TcxGridDBColumn* DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR = nullptr;
    ui::TcxGridDBColumn* DBTVFornecedorFORMATO_ENVIO = nullptr;
    ui::TcxGridDBColumn* DBTVFornecedorENVIAR_ORDEM = nullptr;

    // Where the order PDFs are written; the user's private folder unless a caller sets another.
    std::function<os::PrivateFolder()> pastaArquivos;
    // Shows the printed batch and tells whether the user printed it; a preview window by default.
    std::function<bool(report::Report&)> visualiza;

    void FormShow(ui::TComponent* sender);
    void Q_FornecedorGridAfterOpen(data::TDataSet& DataSet);
    void b_SelecionarTodosClick(ui::TComponent* sender);
    // The grid's "Enviar" box of the current supplier changed: every order of the supplier follows.
    void DBTVFornecedorENVIAR_ORDEMPropertiesValidate(bool marcado);
    // The grid's "Formato Envio" of the current supplier changed to `forma`.
    void DBTVFornecedorFORMATO_ENVIOPropertiesValidate(const std::string& forma);
    void b_EnviarClick(ui::TComponent* sender);
    // Queues the current Q_Fornecedor order's e-mail with `arquivo` attached; true when queued. A
    // refusal shows its box and ends with the silent abort.
    bool EnviarEmailOrdemCompra(std::unique_ptr<frame::TEntidade> entidade, const std::string& arquivo);
    std::string RetornaEmailsEntidade(const rtl::Variant& idEntidade);
    void AtualizarOrdemCompra(double Numero, double Ano);
    // Q_Relatorio for the orders under `chave` (only `ordem`, "year/number", when not empty).
    void abreRelatorio(int chave, const std::string& ordem);
    // The report of the open Q_Relatorio, in `idioma` (0: the window's language).
    std::unique_ptr<RelatorioOrdemCompra> relatorio(int idioma = 0);

private:
    int idioma_ = 1;
    // The company's logo, read once for the window's reports.
    report::PictureRef logotipo_;
    bool logotipoLido_ = false;
    // The supplier grid: code and name read-only, the sending form and the tick posted at once, each
    // followed by every order of the supplier.
    void montaGrade();
    // The places and sizes of the controls, the sender's label and the tab order.
    void desenha();
    std::string arquivoOrdem();
    [[noreturn]] void recusa(const std::string& texto, ui::TMsgDlgType tipo = ui::TMsgDlgType::mtError);
};

// The list's send: the sending window on the list's selection, shown modally and released.
void EnviaOrdensCompra(TF_OrdemCompraDireta& lista);

// Writes the report of the orders ("year/number" pairs) as a PDF file, through the purchase
// connection; the demo's look at the order report.
void GravaOrdensCompraPdf(const std::vector<std::pair<double, double>>& ordens,
                          const std::filesystem::path& arquivo, int idioma = 1);

} // namespace exportsettings
