// The Drovan sanitary certificates: one run over a table of layout values.
#include "printing/certificates/CertificadoDrovan.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/certificates/CertificadoDrovanRodape.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"

#include <algorithm>

namespace printing {

namespace {

// One column of the layout table.
struct LayoutDrovan {
    int primeiraLinha;
    int capacidade;
    int colunaPeso;
    int colunaQuantidade;
    int colunaNatureza;
    ConjuntoRodapeDrovan conjunto;
    bool emissaoDoRelatorio; // else today's date when edit_data_emissao is empty
    const char* programaSelect;
    const char* programaUpdate;
};

constexpr int colunaDescricao = 8;
constexpr int colunaObservacao = 8;
constexpr int larguraObservacao = 120;
constexpr int reservaMaxima = 8;

// clang-format off
constexpr LayoutDrovan drovanComestivel   {16, 18, 80, 103, 122, ConjuntoRodapeDrovan::D, true,  "/*PRG# 6111*/", ""};
constexpr LayoutDrovan drovanNaoComestivel{19, 14, 78, 100, 119, ConjuntoRodapeDrovan::N, true,  "/*PRG# 6111*/", ""};
constexpr LayoutDrovan corlina            {17, 12, 85, 106, 130, ConjuntoRodapeDrovan::C, false, "/*PRG# 6111*/", ""};
constexpr LayoutDrovan dunsel             {16, 18, 80, 103, 122, ConjuntoRodapeDrovan::D, false, "/*PRG# 8274*/", "/*PRG# 8274*/"};
// clang-format on

// The window's text when, trimmed, it is not empty; else the column of the current row.
std::string doCampoOuRelatorio(const ui::TEdit& edicao, const data::TDataSet& r, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(r, campo) : edicao.text();
}

// Rows reserved for an observation of `texto`: one per started 120 characters, at most 8.
int reserva(const std::string& texto) {
    const auto l = static_cast<int>(rtl::utf8::length(texto));
    return std::min((l + larguraObservacao - 1) / larguraObservacao, reservaMaxima);
}

class CorridaDrovan {
public:
    CorridaDrovan(host::TF_CertificadoInspecao& janela, const LayoutDrovan& layout, bool comestivel)
        : janela_(janela), r_(*janela.Q_RelatorioFrig), layout_(layout), comestivel_(comestivel),
          corrida_(*janela.RDprint1, layout.primeiraLinha, layout.capacidade) {
        corrida_.rodape = [this] {
            ImprimeRodapeCertificadoDrovan(janela_, corrida_, layout_.conjunto, comestivel_, cabecalho_);
        };
    }

    void executa() {
        r_.First();
        cabecalho_.consignatario = doCampoOuRelatorio(*janela_.edit_consignatario, r_, "CONSIGNATARIO");
        cabecalho_.embarcador = doCampoOuRelatorio(*janela_.edit_embarcador, r_, "EMBARCADOR");
        cabecalho_.remetente = doCampoOuRelatorio(*janela_.edit_remetente, r_, "REMETENTE");
        cabecalho_.emissao = janela_.edit_data_emissao->date() > 0 ? janela_.edit_data_emissao->date()
                             : layout_.emissaoDoRelatorio ? r_.FieldByName("DATA_EMISSAO").AsDateTime()
                                                          : rtl::Date();
        observacao_ = formaObservacao();
        reserva_ = reserva(observacao_);
        ultimaAcimaReserva_ = fimItens() - 1 - reserva_;

        const int itensPrimeiraPagina = layout_.capacidade - reserva_;
        int n = 0;
        while (!r_.Eof()) {
            ++n;
            CarimbaLotes(janela_,
                         {r_.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(),
                          r_.FieldByName("SEQUENCIAL_PRODUTO").AsInteger()},
                         layout_.programaSelect, layout_.programaUpdate);
            corrida_.quebraSeCheia();
            imprimeItem();
            r_.Next();
            ++corrida_.linha;
            AvaliaDiversos(janela_);
            if (reserva_ > 0 && n == itensPrimeiraPagina)
                for (int i = 0; i < reserva_; ++i)
                    linhaObservacao();
        }
        if (n != itensPrimeiraPagina) observacao_ = formaObservacao();

        // A text formed again without reserved rows would never fit above the filler lines: its
        // following pages take it from their first row.
        while (!observacao_.empty() || corrida_.linha < fimItens()) {
            if (corrida_.paginaCheia()) {
                corrida_.quebraSeCheia();
                if (reserva_ == 0) ultimaAcimaReserva_ = layout_.primeiraLinha - 1;
            }
            if (corrida_.linha <= ultimaAcimaReserva_) {
                corrida_.imprime(corrida_.linha, colunaObservacao,
                                 frame::ReplicaCaractere(U'x', larguraObservacao));
                ++corrida_.linha;
            }
            if (corrida_.linha > ultimaAcimaReserva_ && corrida_.linha < fimItens()) linhaObservacao();
        }
        corrida_.finaliza();
    }

private:
    int fimItens() const { return layout_.primeiraLinha + layout_.capacidade; }

    std::string formaObservacao() const {
        return rtl::Trim(rtl::Trim(janela_.Memo1->text()) + " " + texto(r_, "OBSERVACAO_CERTIFICADO"));
    }

    void imprimeItem() {
        const int linha = corrida_.linha;
        const double peso = numero(r_, "PESO");
        const double quantidade = numero(r_, "QUANTIDADE");
        corrida_.imprime(linha, colunaDescricao, texto(r_, "DESCRICAO"));
        corrida_.imprime(linha, layout_.colunaPeso, formataPeso(peso, 15));
        corrida_.imprime(linha, layout_.colunaQuantidade, formataQuantidade(quantidade, 10));
        corrida_.imprime(linha, layout_.colunaNatureza, texto(r_, "NATUREZA_VOLUME"));
        corrida_.quantidadePagina += quantidade;
        corrida_.pesoPagina += peso;
    }

    // The next 120 characters of the observation, trimmed and without line breaks, at the current row.
    void linhaObservacao() {
        const std::string fatia = rtl::Trim(rtl::utf8::copy(observacao_, 1, larguraObservacao));
        observacao_ = rtl::utf8::copy(observacao_, larguraObservacao + 1,
                                      static_cast<long long>(rtl::utf8::length(observacao_)));
        corrida_.imprime(corrida_.linha, colunaObservacao, RemoveQuebraLinha(janela_, fatia));
        ++corrida_.linha;
    }

    host::TF_CertificadoInspecao& janela_;
    data::TDataSet& r_;
    const LayoutDrovan& layout_;
    const bool comestivel_;
    CorridaImpressao corrida_;
    CabecalhoDrovan cabecalho_;
    std::string observacao_;
    int reserva_ = 0;
    int ultimaAcimaReserva_ = 0;
};

bool comestivel(const host::TF_CertificadoInspecao& janela) {
    EscopoPedidos escopo;
    escopo.pedido = janela.Q_RelatorioFrig->FieldByName("SEQUENCIAL_PEDIDO").AsInteger();
    return VerificaComestivel("", escopo);
}

} // namespace

void ImprimeCertificadoDrovan(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela);
    CorridaDrovan(janela, c ? drovanComestivel : drovanNaoComestivel, c).executa();
}

void ImprimeCertificadoDrovanCorlina(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela);
    CorridaDrovan(janela, corlina, c).executa();
}

void ImprimeCertificadoDrovanDunsel(host::TF_CertificadoInspecao& janela) {
    const bool c = comestivel(janela);
    CorridaDrovan(janela, dunsel, c).executa();
}

} // namespace printing
