// The label reading window: moves boxes and pallets of the origin export order to the destination order
// one label at a time, as their bar codes come from the serial reader or are typed by hand; every
// problem shows in the message window.
#pragma once

#include "export/production/U_ImpressaoEtiquetasMensagem.h"
#include "forms/base/C_DetailGrid5.h"
#include "platform/data/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Timer.h"

#include <functional>
#include <memory>
#include <string>

namespace exportorders {

class TF_OrdemVendaLeituraEtiquetas
    : public ui::Derive<"TF_OrdemVendaLeituraEtiquetas", forms::TF_DetailGrid5> {
public:
    TF_OrdemVendaLeituraEtiquetas();
    // Each control's place, the labels and the tab order.
    void desenha();
    ~TF_OrdemVendaLeituraEtiquetas() override;

private:
    template <class T> T* cria(const char* nome) { return ui::create<T>(*this, this, nome); }
    static std::unique_ptr<data::TQuery> consulta(const char* nome, const std::string& texto);

public:
    // Set by the caller before the window shows.
    double OrdemVendaOrigem = 0;
    double OrdemVendaDestino = 0;
    ui::TLabel* lblProduto = ui::create<ui::TLabel>(*this, this, "lblProduto");
    // The product code typed in the transfer window, read for every label.
    std::function<std::string()> codigoProdutoTransferencia;

    ui::TLabel* Label1 = cria<ui::TLabel>("Label1");
    ui::TLabel* lblOrigem = cria<ui::TLabel>("lblOrigem");
    ui::TLabel* Label2 = cria<ui::TLabel>("Label2");
    ui::TLabel* lblDestino = cria<ui::TLabel>("lblDestino");
    ui::TLabel* Label3 = cria<ui::TLabel>("Label3");
    ui::TLabel* Label5 = cria<ui::TLabel>("Label5");
    ui::TEdit* EdtCodBar = cria<ui::TEdit>("EdtCodBar");
    ui::TCheckBox* checkManual = cria<ui::TCheckBox>("checkManual");
    ui::TLabel* Label4 = cria<ui::TLabel>("Label4");
    ui::TSpeedButton* B_Configurar = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Configurar");
    serial::TComPort* ComPortLeitor = ui::create<serial::TComPort>(*this, "ComPortLeitor");
    serial::TComDataPacket* ComDataPacketLeitor =
        ui::create<serial::TComDataPacket>(*this, "ComDataPacketLeitor");
    // Presses the message window's "&OK" when messages close themselves.
    ui::TTimer* Timer2 = ui::create<ui::TTimer>(*this, "Timer2");

    std::unique_ptr<data::TQuery> Q_ParametroLeitor;
    std::unique_ptr<data::TQuery> Q_Parametros;
    std::unique_ptr<data::TQuery> Q_ParametroCodigoBarras;
    std::unique_ptr<data::TQuery> Q_LoteEntrada;
    std::unique_ptr<data::TQuery> Q_BuscaPallet;
    std::unique_ptr<data::TQuery> Q_CaixasPallet;
    std::unique_ptr<data::TQuery> Q_ProdutoDestino;
    std::unique_ptr<data::TQuery> Q_EmpresaDestino;
    std::unique_ptr<data::TQuery> Q_TransfereCaixa;
    std::unique_ptr<data::TQuery> Q_TransfereCaixasPallet;
    std::unique_ptr<data::TQuery> Q_TransferePallet;

    // Made on the first showing, owned by the application; freed with this window.
    ui::ComponentRef<TF_ImpressaoEtiquetasMensagem> F_ImpressaoEtiquetasMensagem;

    std::string DadosEntrada;
    std::string numero_caixa;
    std::string numero_pallet;
    int tot_caixas = 0;

    void FormCreate(ui::TComponent* sender);
    void FormShow(ui::TComponent* sender);
    void B_ConfigurarClick(ui::TComponent* sender);
    void checkManualClick(ui::TComponent* sender);
    void EdtCodBarExit(ui::TComponent* sender);
    void EdtCodBarKeyPress(ui::TComponent* sender, char32_t& Key);
    void Timer2Timer(ui::TComponent* sender);
    // One label code, from the reader's packet or typed in manual mode.
    void ComDataPacketLeitorPacket(ui::TComponent* sender, const std::string& Str);

    void AbreLayoutCodigoBarras(const std::string& coluna, int tamanho);
    void ConfiguraPortaLeitor();
    void LimpaBufferLeitor();
    void LeEtiquetaCaixa();
    void LeEtiquetaPallet();
    void TransfereCaixa();
    void TransferePallet();
    void AcumulaCaixas(int quantidade);

private:
    // The one rule of every message: the text in the panel (or, with `longa`, in the label), "&OK"
    // alone, closing itself after 3 s when the company's messages do.
    void mostraMensagem(const std::string& texto, bool longa = false);
    bool perguntaSimNao(const std::string& texto);
    std::string produtoTransferencia() const;
    // The destination's checks of a product and a production company: the refusal's text, or empty.
    std::string recusaDestino(const rtl::Variant& sequencialProduto, const rtl::Variant& codigoEmpresa);
    std::string recusaDestinoPallet();
    TF_ImpressaoEtiquetasMensagem& janelaMensagem();
    rtl::Variant numeroPalletParametro() const;
};

} // namespace exportorders
