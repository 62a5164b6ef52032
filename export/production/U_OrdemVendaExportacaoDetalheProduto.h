// The order item window: one item of the order window's item dataset with its unit, quantity and
// prices and the export details production needs (packaging, label texts and layouts, the label
// file, the print image, the technical sheet, dates), filled from the product's export template for a
// new item.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/Query.h"
#include "platform/data/sqlite/Value.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DBChoices.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBCxEdits.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/OpenDialog.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheProduto
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheProduto", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its item dataset is the main table.
    explicit TF_OrdemVendaExportacaoDetalheProduto(TF_OrdemVendaExportacaoDetalhe& ordem);
    // Each control's place, the labels and the tab order.
    void desenha();

private:
    template <class T> T* cria(ui::TWinControl* pai, const char* nome) {
        return ui::create<T>(*this, pai, nome);
    }
    using Edit = ui::TDBEdit;
    using Busca = ui::TSpeedButton;
    using Rotulo = ui::TLabel;
    using Texto = ui::TDBText;
    using Data = ui::TcxDBDateEdit;

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;

    // Product, unit, quantity, "Resumido" and its name.
    ui::TPanel* pnlProduto = cria<ui::TPanel>(this, "pnlProduto");
    Rotulo* lblProduto = cria<Rotulo>(pnlProduto, "lblProduto");
    Edit* DBEdit1 = cria<Edit>(pnlProduto, "DBEdit1");
    Busca* SpeedButton1 = cria<Busca>(pnlProduto, "SpeedButton1");
    Texto* txtDescProduto = cria<Texto>(pnlProduto, "txtDescProduto");
    ui::TcxDBRadioGroup* rgTipoUnidade = cria<ui::TcxDBRadioGroup>(pnlProduto, "rgTipoUnidade");
    Rotulo* lblQuantidade = cria<Rotulo>(pnlProduto, "lblQuantidade");
    Edit* edtQuantidade = cria<Edit>(pnlProduto, "edtQuantidade");
    ui::TDBCheckBox* chkResumido = cria<ui::TDBCheckBox>(pnlProduto, "chkResumido");
    ui::TDBComboBox* cbNome = cria<ui::TDBComboBox>(pnlProduto, "cbNome");
    // FOB unit value and freight, shown only when the company prices on an FOB basis.
    ui::TPanel* pnlFob = cria<ui::TPanel>(this, "pnlFob");
    Rotulo* lblValorFob = cria<Rotulo>(pnlFob, "lblValorFob");
    Edit* edtValorFob = cria<Edit>(pnlFob, "edtValorFob");
    Rotulo* lblValorFrete = cria<Rotulo>(pnlFob, "lblValorFrete");
    Edit* edtValorFrete = cria<Edit>(pnlFob, "edtValorFrete");
    // Sale unit value and the total.
    ui::TPanel* pnlVenda = cria<ui::TPanel>(this, "pnlVenda");
    Rotulo* lblValorUnitario = cria<Rotulo>(pnlVenda, "lblValorUnitario");
    Edit* edtValorUnitario = cria<Edit>(pnlVenda, "edtValorUnitario");
    Rotulo* lblValorTotal = cria<Rotulo>(pnlVenda, "lblValorTotal");
    Texto* txtValorTotal = cria<Texto>(pnlVenda, "txtValorTotal");

    // "Especificação do Produto".
    ui::TGroupBox* gbEspecificacao = cria<ui::TGroupBox>(this, "gbEspecificacao");
    Edit* edtEmbalagemPrimaria = cria<Edit>(gbEspecificacao, "edtEmbalagemPrimaria");
    Edit* edtEmbalagemSecundaria = cria<Edit>(gbEspecificacao, "edtEmbalagemSecundaria");
    Edit* edtEtiquetaInterna = cria<Edit>(gbEspecificacao, "edtEtiquetaInterna");
    Edit* edtEtiquetaExterna = cria<Edit>(gbEspecificacao, "edtEtiquetaExterna");
    Edit* edtTesteira = cria<Edit>(gbEspecificacao, "edtTesteira");
    Edit* edtQuantidadePecas = cria<Edit>(gbEspecificacao, "edtQuantidadePecas");
    Edit* edtTara = cria<Edit>(gbEspecificacao, "edtTara");
    Edit* edtValidade = cria<Edit>(gbEspecificacao, "edtValidade");
    Edit* edtPadraoLimpeza = cria<Edit>(gbEspecificacao, "edtPadraoLimpeza");
    Data* edtPrevisaoInicioProducao = cria<Data>(gbEspecificacao, "edtPrevisaoInicioProducao");
    Edit* edtPesoPadrao = cria<Edit>(gbEspecificacao, "edtPesoPadrao");
    Edit* edtDescricaoProduto = cria<Edit>(gbEspecificacao, "edtDescricaoProduto");
    Data* edtPrevisaoEmbarque = cria<Data>(gbEspecificacao, "edtPrevisaoEmbarque");
    Edit* edtSifDipoa = cria<Edit>(gbEspecificacao, "edtSifDipoa");
    Edit* edtEtqInterna = cria<Edit>(gbEspecificacao, "edtEtqInterna");
    Busca* btnEtqInterna = cria<Busca>(gbEspecificacao, "btnEtqInterna");
    Texto* txtEtqInterna = cria<Texto>(gbEspecificacao, "txtEtqInterna");
    Edit* edtEtqTesteira = cria<Edit>(gbEspecificacao, "edtEtqTesteira");
    Busca* btnEtqTesteira = cria<Busca>(gbEspecificacao, "btnEtqTesteira");
    Texto* txtEtqTesteira = cria<Texto>(gbEspecificacao, "txtEtqTesteira");
    Edit* edtImagEtiqueta = cria<Edit>(gbEspecificacao, "edtImagEtiqueta");
    Busca* btnImagEtiqueta = cria<Busca>(gbEspecificacao, "btnImagEtiqueta");
    Texto* txtImagEtiqueta = cria<Texto>(gbEspecificacao, "txtImagEtiqueta");
    Busca* SpeedButton5 = cria<Busca>(gbEspecificacao, "SpeedButton5");
    Edit* edtFichaTecnica = cria<Edit>(gbEspecificacao, "edtFichaTecnica");
    Busca* btnFichaTecnica = cria<Busca>(gbEspecificacao, "btnFichaTecnica");
    Texto* txtFichaTecnica = cria<Texto>(gbEspecificacao, "txtFichaTecnica");
    Texto* txtArquivo = cria<Texto>(gbEspecificacao, "txtArquivo");
    Busca* SpeedButton2 = cria<Busca>(gbEspecificacao, "SpeedButton2");
    Busca* SpeedButton3 = cria<Busca>(gbEspecificacao, "SpeedButton3");
    Busca* SpeedButton4 = cria<Busca>(gbEspecificacao, "SpeedButton4");
    ui::TOpenDialog* OpenDialog1 = ui::create<ui::TOpenDialog>(*this, "OpenDialog1");

    // The reduced panel: planned dates and the technical sheet's preview.
    ui::TPanel* pnlReduzido = cria<ui::TPanel>(this, "pnlReduzido");
    Data* edtPrevisaoInicioReduzido = cria<Data>(pnlReduzido, "edtPrevisaoInicioReduzido");
    Data* edtPrevisaoEmbarqueReduzido = cria<Data>(pnlReduzido, "edtPrevisaoEmbarqueReduzido");
    ui::TLinkLabel* lblVisualizarFichaTecnica =
        cria<ui::TLinkLabel>(pnlReduzido, "lblVisualizarFichaTecnica");

    // The distinct names of the order's items offered to "Resumido".
    std::unique_ptr<data::TQuery> Q_Nome = std::make_unique<data::TQuery>("Q_Nome");

    // The opening: the base's, then the FOB panel, "Resumido", the label-file buttons, the template
    // state afresh, and the details panels with the window's height.
    void FormShow(ui::TComponent* sender);
    // Posts the item and writes it, with the label file the window holds for it, in one transaction;
    // a failure keeps the item in edit with the typed values, its change and the file, for a retry.
    void Grava() override;
    // After the window's save: stores the label file a template supplied, into the item that received
    // the template only, when the item's own write did not already (the window's write hook stores it
    // inside the item's transaction), and forgets it.
    void aposGravarItem();
    // The proforma lock: product, unit, quantity, "Resumido", name, sale value and total.
    void HabilitaControles(bool habilita);

    // Copies the export template of `codigoProduto` into the item being inserted, once per code in a
    // row; a product without template clears the details, references and label file.
    void AplicaTemplateProduto(double codigoProduto);

    // The searches: the chosen value goes into the item and the edit's exit runs.
    void SpeedButton1Click(ui::TComponent* sender);
    void btnEtqTesteiraClick(ui::TComponent* sender);
    void btnEtqInternaClick(ui::TComponent* sender);
    void btnImagEtiquetaClick(ui::TComponent* sender);
    void btnFichaTecnicaClick(ui::TComponent* sender);
    // The product code's exit: the description, or the refusal of an unknown code; on a new item the
    // template of the code.
    void DBEdit1Exit(ui::TComponent* sender);
    void edtEtqTesteiraExit(ui::TComponent* sender);
    void edtEtqInternaExit(ui::TComponent* sender);
    void edtImagEtiquetaExit(ui::TComponent* sender);
    void edtFichaTecnicaExit(ui::TComponent* sender);
    void chkResumidoClick(ui::TComponent* sender);

    // The label file: load (exact extensions only), view from the stored row, clear the name.
    void SpeedButton2Click(ui::TComponent* sender);
    void SpeedButton3Click(ui::TComponent* sender);
    void SpeedButton4Click(ui::TComponent* sender);
    // Views the print image stored for the item's image.
    void SpeedButton5Click(ui::TComponent* sender);
    // Previews the export layout of the item product's technical sheet.
    void lblVisualizarFichaTecnicaClick(ui::TComponent* sender);

private:
    // A label file waiting to be stored into one item: the item's key and the showing in which the
    // window accepted it (from the template or the file dialog).
    struct ArquivoPendente {
        rtl::Variant idItem;
        std::optional<db::Bytes> conteudo; // nothing: the item's content is cleared
        int exibicao = 0;
    };

    // Binds each control to its field of the order window's item dataset, the first time the window
    // shows: the item dataset gets its columns from the order window's statement, and a control bound
    // to a column it lacks would refuse its every opening.
    void ligaCampos();
    data::TQuery& item() const;
    data::TQuery& itemEmEdicao() const;
    int parametro(const char* coluna) const;
    // "Resumido": the name box open (window colour) or closed (menu colour, and cleared with `limpa`).
    void aplicaResumido(bool limpa);
    void habilitaBotoesArquivo();
    // Lets the user pick the first column of `sql` into `campo`, focusing `edit` first; false when
    // cancelled.
    bool pesquisa(Edit& edit, const std::string& sql, const char* campo);
    // Stores the pending label file into its item when it belongs to this showing and the item is
    // written; `gravaArquivoEtiqueta` follows. Run inside the item's write, before its commit.
    void gravaArquivoPendente();
    // Drops the pending label file.
    void descartaArquivoPendente();
    // Runs the write of the pending file's content into its item; true when the item's row took it.
    bool escreveArquivoPendente();

    // The product code whose template was applied last in this showing; 0 at each showing.
    double codigoProdutoAntes = 0;
    bool vAtivaCadProdutoSuprimento = false;
    // A label file is waiting to be stored into the item (the pending file below).
    bool gravaArquivoEtiqueta = false;
    std::optional<ArquivoPendente> arquivoPendente;
    // Set when the item's write stored the pending file; cleared when a save starts.
    bool arquivoGravadoNaEscrita = false;
    // Each control and its field, bound by ligaCampos.
    std::vector<std::pair<ui::TControl*, const char*>> ligacoes;
    // Counts the showings, so that a file accepted in one never reaches an item of another.
    int exibicao = 0;
};

} // namespace exportorders
