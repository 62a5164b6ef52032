// The steps of the purchase demo in the purchase windows: each step queues the boxes and windows it
// expects on the scripted driver, acts in the windows as the user would (values into the bound fields,
// the controls' exit steps, the buttons) and prints what it did. Header only.
#pragma once

#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaAcoes.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"
#include "export/purchases/U_OrdemCompraDiretaEnviar.h"

#include "platform/data/Field.h"
#include "platform/os/PrivateFolder.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/ScriptedDriver.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace purchasedemo {

// The export order whose purchases the demo enters, and its company.
inline constexpr double OrdemVendaDemo = 801;
inline constexpr int EmpresaDemo = 1;

struct TResultadoDemoCompra {
    double ano = 0;
    double numero = 0;
    std::string pdf; // the order's PDF as the sending window wrote it
};

class TPassosDemoCompra {
public:
    // Opens the purchase list of the demo export order as its "Ordem Compra" tab does: the export
    // order's constructor with the order connection's database and user, the list as the global the
    // purchase windows reach it through, then the order, its company and the show step.
    TPassosDemoCompra(ui::TApplication& app, ui::ScriptedDriver& roteiro, const std::string& banco,
                      const std::string& usuario, std::ostream& out)
        : roteiro_(roteiro), out_(out) {
        exportsettings::InstalaOrdemCompraDiretaDetalhe();
        lista_ = exportsettings::TF_OrdemCompraDireta::Create(app, banco, usuario, "",
                                                              std::to_string(EmpresaDemo));
        exportsettings::F_OrdemCompraDireta = lista_;
        try {
            lista_->OrigemOrdemCompra = std::string("O");
            lista_->IdOrdemVenda = OrdemVendaDemo;
            lista_->vCodEmpresa = EmpresaDemo;
            lista_->FormShow(lista_);
            detalhe_ = exportsettings::F_OrdemCompraDiretaDetalhe;
            if (detalhe_ == nullptr) throw rtl::Error("A lista de compras não criou a janela de detalhe.");
        } catch (...) {
            ui::freeComponent(lista_);
            exportsettings::FabricaDetalheOrdemCompra() = nullptr;
            throw;
        }
        out_ << "Lista de compras da ordem de exportação 801: " << lista_->MainTable->RecordCount()
             << " ordem(ns) de compra\n";
    }
    ~TPassosDemoCompra() {
        ui::freeComponent(lista_);
        exportsettings::FabricaDetalheOrdemCompra() = nullptr;
    }
    TPassosDemoCompra(const TPassosDemoCompra&) = delete;
    TPassosDemoCompra& operator=(const TPassosDemoCompra&) = delete;

    // The new order in the record window shown by NovoRegistro on the list's MainTable: supplier,
    // category, delivery forecast and note, the two items, the payment condition with its
    // installments, then "&Grava".
    void criaOrdem() {
        roteiro_.window("TF_OrdemCompraDiretaDetalhe", [this](ui::TCustomForm&) {
            ano_ = cabecalho("ANO_ORDEM_COMPRA").AsFloat();
            numero_ = cabecalho("NUMERO_ORDEM_COMPRA").AsFloat();
            out_ << "Nova ordem de compra " << cabecalho("NUMERO_ORDEM").AsString()
                 << " da ordem de exportação " << cabecalho("ID_ORDEM_VENDA").AsString() << ", situação "
                 << cabecalho("SITUACAO_COMPRA").AsString() << "\n";
            cabecalho("CODIGO_FORNECEDOR").setAsFloat(8003);
            detalhe_->edtFornecedorExit(detalhe_->edtFornecedor);
            cabecalho("CODIGO_CATEGORIA").setAsString("EMB");
            detalhe_->edtCategoriaExit(detalhe_->edtCategoria);
            cabecalho("PREVISAO_ENTREGA").setAsFloat(cabecalho("DATA_EMISSAO").AsFloat() + 20);
            cabecalho("OBSERVACAO")
                .setAsString("Paletes e caixas para o embarque da ordem de exportação 801.");
            out_ << "Fornecedor " << cabecalho("CODIGO_FORNECEDOR").AsString() << " - "
                 << cabecalho("RAZAO_SOCIAL_FORNECEDOR").AsString() << ", categoria "
                 << cabecalho("CODIGO_CATEGORIA").AsString() << " - "
                 << cabecalho("DESCRICAO_CATEGORIA").AsString() << ", previsão de entrega em 20 dias\n";
            adicionaItemEstoque();
            adicionaItemAplicacaoDireta();
            out_ << "Total da compra: " << valor(cabecalho("VALOR_TOTAL").AsFloat()) << "\n";
            geraParcelas();
            detalhe_->B_GravaClick(detalhe_->B_Grava);
            out_ << "Ordem gravada\n";
        });
        detalhe_->NovoRegistro(*lista_->MainTable);
        roteiro_.verifyDone();
    }

    // The list's change button on the new order, then "&Fechar" in the record window, confirmed.
    void fechaOrdem() {
        localizaOrdem();
        roteiro_.window("TF_OrdemCompraDiretaDetalhe", [this](ui::TCustomForm& janela) {
            roteiro_.box(ui::BoxKind::Confirmation, "Confirma o Fechamento da Ordem de Compra Direta?",
                         ui::mrYes);
            detalhe_->B_FecharReabrirClick(detalhe_->B_FecharReabrir);
            out_ << "Ordem fechada: situação " << cabecalho("SITUACAO_COMPRA").AsString() << ", botão "
                 << detalhe_->B_FecharReabrir->caption() << "\n";
            janela.close();
        });
        lista_->Acoes->B_AlteraClick(lista_->btnAltera);
        roteiro_.verifyDone();
    }

    // The order ticked in the list and sent through the list's sending window by e-mail, its PDF
    // written in `pasta`.
    TResultadoDemoCompra enviaOrdem(const std::filesystem::path& pasta) {
        localizaOrdem();
        if (!lista_->Acoes->cxGridPrincipalDBTVSELECIONADOPropertiesValidate(true))
            throw rtl::Error("A ordem de compra não pôde ser selecionada para o envio.");
        out_ << "Ordem selecionada para o envio (" << lista_->Acoes->QuantidadeSelecionada()
             << " selecionada)\n";
        TResultadoDemoCompra resultado{ano_, numero_, (pasta / "ORDEM_COMPRA.PDF").string()};
        roteiro_.window("TF_OrdemCompraDiretaEnviar", [this, &pasta](ui::TCustomForm& janela) {
            auto& envio = dynamic_cast<exportsettings::TF_OrdemCompraDiretaEnviar&>(janela);
            envio.pastaArquivos = [pasta] { return os::PrivateFolder(pasta.string()); };
            // The approval marked the order sent, so its supplier starts unticked: the user ticks its
            // "Enviar" box in the supplier grid.
            data::TDataSet& fornecedores = *envio.Q_FornecedorGrid;
            for (fornecedores.First(); !fornecedores.Eof(); fornecedores.Next()) {
                if (fornecedores.FieldByName("ENVIAR_ORDEM").AsInteger() != 1)
                    envio.DBTVFornecedorENVIAR_ORDEMPropertiesValidate(true);
                out_ << "Envio ao fornecedor " << fornecedores.FieldByName("CODIGO_FORNECEDOR").AsString()
                     << " - " << fornecedores.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString() << " por "
                     << fornecedores.FieldByName("FORMA_ENVIO").AsString() << "\n";
            }
            roteiro_.box(ui::BoxKind::Confirmation,
                         "Deseja enviar o E-Mail para todos os fornecedores selecionados ?", ui::mrYes);
            envio.b_EnviarClick(envio.b_Enviar);
            janela.close();
        });
        lista_->Acoes->btnEnviarOrdemCompraClick(lista_->Acoes->btnEnviarOrdemCompra);
        roteiro_.verifyDone();
        out_ << "Ordem enviada\n";
        return resultado;
    }

private:
    data::TField& cabecalho(const char* nome) { return lista_->MainTable->FieldByName(nome); }
    data::TField& item(const char* nome) { return detalhe_->Q_ItemCompra->FieldByName(nome); }
    static std::string valor(double v) { return rtl::FormatFloat("###,###,##0.00", v); }

    void localizaOrdem() {
        lista_->B_LocalizaClick(nullptr);
        if (!lista_->MainTable->Locate("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA",
                                       std::vector<rtl::Variant>{ano_, numero_}))
            throw rtl::Error("A ordem de compra da demonstração não está na lista.");
    }

    // The item window's fields of one item: material (with its exit step), quantity and unit price.
    void preencheItem(exportsettings::TF_OrdemCompraDiretaDetalheItem& janela, double material,
                      double quantidade, double unitario) {
        item("CODIGO_MATERIAL").setAsFloat(material);
        janela.edtMaterialExit(janela.edtMaterial);
        item("QUANTIDADE").setAsFloat(quantidade);
        item("VALOR_UNITARIO").setAsFloat(unitario);
        janela.CalculaValoresItem();
        out_ << "Item " << item("CODIGO_MATERIAL").AsString() << " - "
             << item("DESCRICAO_MATERIAL").AsString() << " ("
             << (item("TIPO_APLICACAO").AsString() == "A" ? "Aplicação Direta" : "Estoque")
             << "): " << item("QUANTIDADE").AsString() << " x " << item("VALOR_UNITARIO").AsString() << " = "
             << valor(item("VALOR_TOTAL").AsFloat()) << "\n";
    }

    exportsettings::TF_OrdemCompraDiretaDetalheItem& janelaItem(ui::TCustomForm& janela) {
        return dynamic_cast<exportsettings::TF_OrdemCompraDiretaDetalheItem&>(janela);
    }

    // "Inclui Itens Compra": a stock item, the category's direct application turned to "Estoque".
    void adicionaItemEstoque() {
        roteiro_.window("TF_OrdemCompraDiretaDetalheItem", [this](ui::TCustomForm& f) {
            auto& janela = janelaItem(f);
            item("TIPO_APLICACAO").setAsString("E");
            janela.rgAplicacao->setItemIndex(0);
            janela.ConfiguraDistribuicao();
            preencheItem(janela, 501, 300, 5.5);
            janela.B_GravaClick(janela.B_Grava);
        });
        detalhe_->B_AdicionaClick(detalhe_->B_Adiciona);
    }

    // A direct-application item whose value is distributed over two shares before it is saved again.
    void adicionaItemAplicacaoDireta() {
        roteiro_.window("TF_OrdemCompraDiretaDetalheItem", [this](ui::TCustomForm& f) {
            auto& janela = janelaItem(f);
            preencheItem(janela, 503, 40, 45);
            distribui(janela, 1200, 41201, 1);
            distribui(janela, 600, 41202, 2);
            janela.B_GravaClick(janela.B_Grava);
        });
        detalhe_->B_AdicionaClick(detalhe_->B_Adiciona);
    }

    // "Inclui" in the item's distribution: one share in the distribution window, then its "&Grava".
    void distribui(exportsettings::TF_OrdemCompraDiretaDetalheItem& janelaItem, double parte, double conta,
                   double objeto) {
        roteiro_.window("TF_OrdemCompraDiretaDetalheItemDistribuicao", [this, &janelaItem, parte, conta,
                                                                        objeto](ui::TCustomForm& f) {
            auto& janela = dynamic_cast<exportsettings::TF_OrdemCompraDiretaDetalheItemDistribuicao&>(f);
            data::TDataSet& share = *janelaItem.Q_Distrib;
            share.FieldByName("VALOR").setAsFloat(parte);
            share.FieldByName("CODIGO_EMPENHO").setAsFloat(conta);
            janela.dbEmpenhoExit(janela.dbEmpenho);
            share.FieldByName("CODIGO_OBJETO_CUSTO").setAsFloat(objeto);
            janela.dbObjCustoExit(janela.dbObjCusto);
            out_ << "  Distribuição: " << valor(parte) << " na conta "
                 << share.FieldByName("CODIGO_EMPENHO").AsString() << " - "
                 << share.FieldByName("DESCRICAO_EMPENHO").AsString() << ", objeto de custo "
                 << share.FieldByName("CODIGO_OBJETO_CUSTO").AsString() << " - "
                 << share.FieldByName("DESCRICAO_OBJ").AsString() << "\n";
            janela.B_GravaClick(janela.B_Grava);
        });
        janelaItem.B_AdicionaClick(janelaItem.B_Adiciona);
    }

    // The payment condition "30/60 dias" picked in its combo box, which regenerates the installments.
    void geraParcelas() {
        detalhe_->cmbPrazoPagamentoEnter(detalhe_->cmbPrazoPagamento);
        cabecalho("ID_CONDICAO_PAGAMENTO_COMPRA").setAsFloat(1);
        roteiro_.box(ui::BoxKind::Confirmation, "Esta mudança irá regerar as parcelas! Deseja prosseguir?",
                     ui::mrYes);
        detalhe_->cmbPrazoPagamentoCloseUp(detalhe_->cmbPrazoPagamento);
        out_ << "Condição de pagamento 30/60 dias: " << detalhe_->Q_CondicaoPagamento->RecordCount()
             << " parcelas somando " << valor(detalhe_->TotalParcelas()) << "\n";
    }

    ui::ScriptedDriver& roteiro_;
    std::ostream& out_;
    exportsettings::TF_OrdemCompraDireta* lista_ = nullptr;
    exportsettings::TF_OrdemCompraDiretaDetalhe* detalhe_ = nullptr;
    double ano_ = 0;
    double numero_ = 0;
};

} // namespace purchasedemo
