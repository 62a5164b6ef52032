// The label reading window: its controls, showing, the reader's port, manual mode, the handling of a
// code and the messages.
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"

#include "export/production/ConsultasLeituraEtiquetas.h"
#include "frame/NomeEstacao.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"

#include <exception>
#include <optional>
#include <utility>

namespace exportorders {

namespace {

// Number + "-" + the order's description.
std::string leituraEtiquetasOrdem(double idOrdemVenda) {
    // A null description leaves the number and the dash, so order 123 shows as "123-".
    const rtl::Variant descricao = frame::BuscaCampo("NOVRA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA",
                                                     "", rtl::Variant(idOrdemVenda));
    return rtl::FloatToStr(idOrdemVenda) + "-" + (descricao.isNull() ? std::string() : descricao.asString());
}

// The reader's setting as a whole number, or nothing when it is null or not one.
std::optional<double> leituraEtiquetasNumero(const data::TField& campo) {
    // Null is tested before the conversion. Fractions come through unchanged, which the stop-bit
    // setting 1.5 relies on.
    if (campo.IsNull()) return std::nullopt;
    try {
        // Text that does not convert raises here, and the catch turns it into "no setting", so one
        // bad column does not keep the other settings from being applied.
        return campo.AsFloat();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Copies the reader's parameter row to the port before it is opened. A speed, data size or flow
// control that matches no known value leaves what the port already had, while stop bits and parity
// fall back to a fixed choice.
void leituraEtiquetasAjustaPorta(serial::TComPort& porta, const data::TDataSet& parametro) {
    porta.setPort(parametro.FieldByName("PORTA_LEITOR").AsString());
    static const std::pair<double, serial::TBaudRate> velocidades[] = {
        {2400, serial::TBaudRate::br2400},   {4800, serial::TBaudRate::br4800},
        {9600, serial::TBaudRate::br9600},   {14400, serial::TBaudRate::br14400},
        {19200, serial::TBaudRate::br19200}, {38400, serial::TBaudRate::br38400},
    };
    // 9600 selects br9600. A value outside the table, such as 57600, matches no entry and the
    // current speed stays.
    if (const auto bits = leituraEtiquetasNumero(parametro.FieldByName("BITS_SEGUNDOS_LEITOR")))
        for (auto [valor, velocidade] : velocidades)
            if (*bits == valor) porta.setBaudRate(velocidade);
    static const std::pair<double, serial::TDataBits> dados[] = {
        {5, serial::TDataBits::dbFive},
        {6, serial::TDataBits::dbSix},
        {7, serial::TDataBits::dbSeven},
        {8, serial::TDataBits::dbEight},
    };
    if (const auto bits = leituraEtiquetasNumero(parametro.FieldByName("BITS_DADOS_LEITOR")))
        for (auto [valor, tamanho] : dados)
            if (*bits == valor) porta.setDataBits(tamanho);
    // An empty optional equals neither 1.0 nor 1.5, so a null or unreadable setting ends as two
    // stop bits, just as 2 does.
    const auto parada = leituraEtiquetasNumero(parametro.FieldByName("BITS_PARADA_LEITOR"));
    porta.setStopBits(parada == 1.0   ? serial::TStopBits::sbOneStopBit
                      : parada == 1.5 ? serial::TStopBits::sbOne5StopBits
                                      : serial::TStopBits::sbTwoStopBits);
    // The comparison is exact, accent and capitals included. Whatever is not one of the four
    // names, an empty field too, becomes space parity.
    const std::string paridade = parametro.FieldByName("PARIDADE_LEITOR").AsString();
    porta.setParity(paridade == "Nenhum"  ? serial::TParityBits::prNone
                    : paridade == "Par"   ? serial::TParityBits::prEven
                    : paridade == "Ímpar" ? serial::TParityBits::prOdd
                    : paridade == "Marca" ? serial::TParityBits::prMark
                                          : serial::TParityBits::prSpace);
    // There is no final else: another text keeps the port's present flow control, which is
    // hardware after construction.
    const std::string fluxo = parametro.FieldByName("CONTROLE_FLUXO_LEITOR").AsString();
    if (fluxo == "Nenhum")
        porta.setFlowControl(serial::TFlowControl::fcNone);
    else if (fluxo == "Hardware")
        porta.setFlowControl(serial::TFlowControl::fcHardware);
    else if (fluxo == "Software")
        porta.setFlowControl(serial::TFlowControl::fcSoftware);
}

} // namespace

// Builds a query tied to the database alias with its SQL set but not run. The methods that use it
// set the parameters and then open or execute it.
std::unique_ptr<data::TQuery> TF_OrdemVendaLeituraEtiquetas::consulta(const char* nome,
                                                                      const std::string& texto) {
    auto q = std::make_unique<data::TQuery>(nome);
    q->setDatabaseName("Data_Base");
    q->SQL().setText(texto);
    return q;
}

// The controls are made by the member initializers in the class, so they already exist when this
// body sets captions and handlers. No query is opened here.
TF_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas()
    : Q_ParametroLeitor(consulta("Q_ParametroLeitor", SelectParametroLeitorEtiquetas())),
      Q_Parametros(consulta("Q_Parametros", SelectParametrosMensagemEtiquetas())),
      Q_ParametroCodigoBarras(consulta("Q_ParametroCodigoBarras", SelectLayoutCodigoBarrasLeitura())),
      Q_LoteEntrada(consulta("Q_LoteEntrada", SelectLoteEntradaLeitura())),
      Q_BuscaPallet(consulta("Q_BuscaPallet", SelectPalletLeitura())),
      Q_CaixasPallet(consulta("Q_CaixasPallet", SelectCaixasPalletLeitura())),
      Q_ProdutoDestino(consulta("Q_ProdutoDestino", SelectProdutoOrdemDestinoLeitura())),
      Q_EmpresaDestino(consulta("Q_EmpresaDestino", SelectEmpresaOrdemDestinoLeitura())),
      Q_TransfereCaixa(consulta("Q_TransfereCaixa", UpdateCaixaLeitura())),
      Q_TransfereCaixasPallet(consulta("Q_TransfereCaixasPallet", UpdateCaixasPalletLeitura())),
      Q_TransferePallet(consulta("Q_TransferePallet", UpdatePalletLeitura())) {
    setName("F_OrdemVendaLeituraEtiquetas");
    setCaption("Leitura de Etiquetas paraTransferência entre Ordens de Venda");
    // Codes are typed into the code field; Enter there handles the code, it does not move on.
    setKeyPreview(false);
    for (ui::TSpeedButton* botao : {B_Novo, B_Grava})
        botao->setVisible(false);
    // Without a record to save their shortcuts must not reach the hidden buttons.
    for (ui::TMenuItem* item : {Novo1, Grava1}) {
        item->setVisible(false);
        item->setEnabled(false);
    }
    B_Configurar->setCaption("&Configurar");
    const std::pair<ui::TLabel*, const char*> rotulos[] = {
        {Label1, "Ordem de Venda Origem"},
        {Label2, "Ordem de Venda Destino"},
        {Label3, "Produto"},
        {Label5, "Código "},
    };
    for (auto [rotulo, texto] : rotulos)
        rotulo->setCaption(texto);
    // The code field starts disabled and grey, in step with the manual box unticked.
    // checkManualClick changes both properties together.
    EdtCodBar->setEnabled(false);
    EdtCodBar->setColor(ui::clBtnFace);
    checkManual->setCaption("Manual");
    Label4->setCaption("Total de Caixas transferidas: 0");
    // These values remain in force wherever the parameter row gives no usable speed, data size or
    // flow control.
    ComPortLeitor->setPort("COM1");
    ComPortLeitor->setBaudRate(serial::TBaudRate::br9600);
    ComPortLeitor->setParity(serial::TParityBits::prNone);
    ComPortLeitor->setStopBits(serial::TStopBits::sbOneStopBit);
    ComPortLeitor->setDataBits(serial::TDataBits::dbEight);
    ComPortLeitor->setFlowControl(serial::TFlowControl::fcHardware);
    ComDataPacketLeitor->setComPort(ComPortLeitor);
    ComDataPacketLeitor->setStartString("");
    // A carriage return and line feed end a packet, so OnPacket receives a whole code rather than
    // pieces of it.
    ComDataPacketLeitor->setStopString("\r\n");
    ComDataPacketLeitor->OnPacket = [this](ui::TComponent* sender, const std::string& str) {
        ComDataPacketLeitorPacket(sender, str);
    };
    // The timer rests until mostraMensagem starts it for messages that close themselves.
    Timer2->setEnabled(false);
    Timer2->setInterval(3000);
    Timer2->OnTimer = [this](ui::TComponent* sender) { Timer2Timer(sender); };

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    B_Configurar->OnClick = [this](ui::TComponent* sender) { B_ConfigurarClick(sender); };
    checkManual->OnClick = [this](ui::TComponent* sender) { checkManualClick(sender); };
    EdtCodBar->OnExit = [this](ui::TComponent* sender) { EdtCodBarExit(sender); };
    EdtCodBar->OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { EdtCodBarKeyPress(sender, key); };
    desenha();
}

TF_OrdemVendaLeituraEtiquetas::~TF_OrdemVendaLeituraEtiquetas() {
    // The application owns the message window, so destroying this window would not remove it
    // without this call.
    if (F_ImpressaoEtiquetasMensagem) ui::freeComponent(F_ImpressaoEtiquetasMensagem.get());
}

// Creates the message window at the first call and hands back the same one afterwards, so what an
// earlier message set on it must be overwritten by the next.
TF_ImpressaoEtiquetasMensagem& TF_OrdemVendaLeituraEtiquetas::janelaMensagem() {
    if (!F_ImpressaoEtiquetasMensagem) {
        TF_ImpressaoEtiquetasMensagem* feita = nullptr;
        requireApplication().createForm(feita);
        F_ImpressaoEtiquetasMensagem = feita;
    }
    return *F_ImpressaoEtiquetasMensagem;
}

void TF_OrdemVendaLeituraEtiquetas::FormCreate(ui::TComponent* sender) {
    TF_DetailGrid5::FormCreate(sender);
    // Both orders are reset here, so the caller has to set them after the form's creation and
    // before showing it.
    OrdemVendaOrigem = 0;
    OrdemVendaDestino = 0;
}

void TF_OrdemVendaLeituraEtiquetas::FormShow(ui::TComponent* sender) {
    TF_DetailGrid5::FormShow(sender);
    // Both parameter queries must be open before ConfiguraPortaLeitor runs: it reads the port
    // settings from the first, and a message it shows reads the closing rule from the second.
    const rtl::Variant empresa = frame::EmpresaAtual();
    Q_ParametroLeitor->Close();
    Q_ParametroLeitor->ParamByName("ESTACAO").setAsString(rtl::utf8::upper(frame::NomeEstacao()));
    Q_ParametroLeitor->ParamByName("CODIGO_EMPRESA").setValue(empresa);
    Q_ParametroLeitor->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").setValue(empresa);
    Q_Parametros->Open();
    // The count covers one showing of the window; showing it again starts from zero.
    tot_caixas = 0;
    Label4->setCaption("Total de Caixas transferidas: 0");
    janelaMensagem();
    ConfiguraPortaLeitor();
    lblOrigem->setCaption(leituraEtiquetasOrdem(OrdemVendaOrigem));
    lblDestino->setCaption(leituraEtiquetasOrdem(OrdemVendaDestino));
}

void TF_OrdemVendaLeituraEtiquetas::ConfiguraPortaLeitor() {
    // A port already open keeps its settings, so changed parameters take effect only at a showing
    // that finds it closed.
    if (ComPortLeitor->connected()) return;
    if (Q_ParametroLeitor->FieldByName("PORTA_LEITOR").IsNull()) {
        mostraMensagem("É necessário configurar a porta do Leitor\nnos \"Parâmetros de Produção\"!", true);
        return;
    }
    try {
        // The settings go in before the port is opened. If one of these steps raises, the rest are
        // skipped.
        leituraEtiquetasAjustaPorta(*ComPortLeitor, *Q_ParametroLeitor);
        ComDataPacketLeitor->setStartString("");
        ComDataPacketLeitor->setStopString("\r\n");
        ComPortLeitor->open();
        // Discards what the port was holding, so codes from before the window was ready are not
        // handled as labels.
        ComPortLeitor->clearBuffer(true, true);
    } catch (const std::exception&) {
        // Without a port the window still works by hand and through "&Configurar".
    }
}

void TF_OrdemVendaLeituraEtiquetas::B_ConfigurarClick(ui::TComponent*) {
    // The port is closed while its settings change and reopened with them. Nothing here writes to
    // Q_ParametroLeitor, so the choices live in the port component alone.
    ComPortLeitor->close();
    ComPortLeitor->showSetupDialog();
    ComPortLeitor->open();
    LimpaBufferLeitor();
}

// Drops what arrived while a label was being handled or its message stood open, so those codes are
// not processed afterwards. With the port closed, as when codes are only typed, there is nothing
// to do.
void TF_OrdemVendaLeituraEtiquetas::LimpaBufferLeitor() {
    if (!ComPortLeitor->connected()) return;
    try {
        ComPortLeitor->clearBuffer(true, true);
    } catch (const std::exception&) {
        // What was waiting stays; the next code is handled all the same.
    }
}

// Manual mode only opens the field for typing; the reader's port is left as it is and its codes
// are still handled.
void TF_OrdemVendaLeituraEtiquetas::checkManualClick(ui::TComponent*) {
    const bool manual = checkManual->checked();
    EdtCodBar->setEnabled(manual);
    EdtCodBar->setColor(manual ? ui::clWindow : ui::clBtnFace);
}

void TF_OrdemVendaLeituraEtiquetas::EdtCodBarKeyPress(ui::TComponent* sender, char32_t& key) {
    if (key != U'\r') return;
    // Clearing the key keeps the edit control from processing Enter as well.
    key = 0;
    EdtCodBarExit(sender);
}

// Runs both on Enter and when the field loses focus. Enter leaves the field empty, so the later
// loss of focus stops at the empty test and does not handle the code twice.
void TF_OrdemVendaLeituraEtiquetas::EdtCodBarExit(ui::TComponent* sender) {
    const std::string codigo = rtl::utf8::trim(EdtCodBar->text());
    if (codigo.empty()) return;
    // The field is emptied also when the code was refused or failed, ready for the next one.
    struct Limpa {
        TF_OrdemVendaLeituraEtiquetas& janela;
        ~Limpa() {
            janela.EdtCodBar->setText("");
            if (janela.EdtCodBar->canFocus()) janela.EdtCodBar->setFocus();
        }
    } limpa{*this};
    ComDataPacketLeitorPacket(sender, codigo);
}

// Common entry for read and typed codes. A leading P means a pallet; another code needs a bar-code
// layout registered for its length and is then treated as a box.
void TF_OrdemVendaLeituraEtiquetas::ComDataPacketLeitorPacket(ui::TComponent*, const std::string& Str) {
    DadosEntrada = rtl::utf8::trim(Str);
    // TransfereCaixa takes the pallet path whenever numero_pallet holds text, so a number left
    // from the previous label would send a loose box that way.
    numero_pallet.clear();
    numero_caixa.clear();
    // With no column named, this only asks whether a layout exists for the length: a code of 12
    // characters looks for key 12.
    AbreLayoutCodigoBarras("", static_cast<int>(rtl::utf8::length(DadosEntrada)));
    if (checkManual->checked() && EdtCodBar->text().empty()) EdtCodBar->setText(DadosEntrada);
    // The pallet test comes before the layout test, so pallet labels need no layout. The empty
    // check must come first because front() requires a character.
    if (!DadosEntrada.empty() && (DadosEntrada.front() == 'P' || DadosEntrada.front() == 'p')) {
        LeEtiquetaPallet();
        LimpaBufferLeitor();
        DadosEntrada.clear();
    } else if (!Q_ParametroCodigoBarras->IsEmpty()) {
        LeEtiquetaCaixa();
        LimpaBufferLeitor();
        DadosEntrada.clear();
    } else {
        mostraMensagem("Código de Barras não parametrizado!");
    }
}

// Reopens the one shared layout query, so the row of the previous call is gone. Values still
// needed must be copied out first.
void TF_OrdemVendaLeituraEtiquetas::AbreLayoutCodigoBarras(const std::string& coluna, int tamanho) {
    Q_ParametroCodigoBarras->Close();
    Q_ParametroCodigoBarras->ParamByName("CAMPO_CHAVE").setAsInteger(tamanho);
    // An empty column name is sent as null, not as an empty text.
    Q_ParametroCodigoBarras->ParamByName("COLUNA_RELACIONADA")
        .setValue(coluna.empty() ? rtl::Null() : rtl::Variant(coluna));
    Q_ParametroCodigoBarras->Open();
}

void TF_OrdemVendaLeituraEtiquetas::AcumulaCaixas(int quantidade) {
    tot_caixas += quantidade;
    // The format groups thousands, so 1234 boxes show with a separator after the 1.
    Label4->setCaption("Total de Caixas transferidas: " + rtl::FormatFloat("0,", tot_caixas));
}

void TF_OrdemVendaLeituraEtiquetas::Timer2Timer(ui::TComponent*) {
    // Stopping first makes this a single press per message instead of one every three seconds.
    Timer2->setEnabled(false);
    if (F_ImpressaoEtiquetasMensagem) F_ImpressaoEtiquetasMensagem->SpeedButton1->click();
}

// The window is reused, so the text goes to one control and the other is emptied; otherwise an
// earlier message could remain beside the new one.
void TF_OrdemVendaLeituraEtiquetas::mostraMensagem(const std::string& texto, bool longa) {
    TF_ImpressaoEtiquetasMensagem& mensagem = janelaMensagem();
    mensagem.Label1->setCaption(longa ? texto : std::string());
    mensagem.Panel1->setCaption(longa ? std::string() : texto);
    mensagem.SpeedButton1->setVisible(true);
    mensagem.SpeedButton2->setVisible(false);
    mensagem.SpeedButton3->setVisible(false);
    // Started before showModal because that call does not return until the message closes. A value
    // of 1 turns automatic closing on; another value, or no parameter row, waits for the user.
    if (!Q_Parametros->IsEmpty() && Q_Parametros->FieldByName("MENSAGEM_AUTOMATICA").AsInteger() == 1)
        Timer2->setEnabled(true);
    // A timer still counting after the window closed by hand would press "&OK" of the next message.
    struct Para {
        ui::TTimer& timer;
        ~Para() { timer.setEnabled(false); }
    } para{*Timer2};
    mensagem.showModal();
}

bool TF_OrdemVendaLeituraEtiquetas::perguntaSimNao(const std::string& texto) {
    // Anything but an explicit yes counts as no.
    return requireApplication().messageDlg(texto, ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

std::string TF_OrdemVendaLeituraEtiquetas::produtoTransferencia() const {
    // Calling an unset std::function would throw, so without a supplier the product code is simply
    // empty.
    return codigoProdutoTransferencia ? rtl::utf8::trim(codigoProdutoTransferencia()) : std::string();
}

} // namespace exportorders
