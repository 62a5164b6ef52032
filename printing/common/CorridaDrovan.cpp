// The Drovan scheme of a print run.
#include "printing/common/CorridaDrovan.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/ConsultasImpressao.h"
#include "printing/common/Diversos.h"

#include <algorithm>

namespace printing {

namespace {

constexpr int reservaMaxima = 8;

// The window's text when, trimmed, it is not empty; else the column of the current row.
std::string doCampoOuRelatorio(const ui::TEdit& edicao, const data::TDataSet& r, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(r, campo) : edicao.text();
}

// Rows reserved for an observation: one per started line, at most 8. A longer text goes on after
// the reserved rows at the foot of further pages, so that the printing still ends.
int reserva(const std::string& texto, int largura) {
    const auto l = static_cast<int>(rtl::utf8::length(texto));
    return std::min((l + largura - 1) / largura, reservaMaxima);
}

class Corrida {
public:
    Corrida(host::TF_CertificadoInspecao& janela, const EsquemaDrovan& esquema)
        : janela_(janela), r_(*janela.Q_RelatorioImpressao), esquema_(esquema), layout_(esquema.layout),
          corrida_(*janela.RDprint1, layout_.primeiraLinha, layout_.capacidade) {
        corrida_.rodape = [this] { esquema_.rodape(corrida_, cabecalho_, {nosItens_, fechamento_}); };
    }

    void executa() {
        r_.First();
        cabecalho_.consignatario = doCampoOuRelatorio(*janela_.edit_consignatario, r_, "CONSIGNATARIO");
        cabecalho_.embarcador = doCampoOuRelatorio(*janela_.edit_embarcador, r_, "EMBARCADOR");
        cabecalho_.remetente = doCampoOuRelatorio(*janela_.edit_remetente, r_, "REMETENTE");
        cabecalho_.emissao = janela_.edit_data_emissao->date() > 0 ? janela_.edit_data_emissao->date()
                             : esquema_.emissao == EmissaoDrovan::doRelatorio
                                 ? r_.FieldByName("DATA_EMISSAO").AsDateTime()
                                 : rtl::Date();
        if (esquema_.ajustaCabecalho) esquema_.ajustaCabecalho(cabecalho_, r_);
        observacao_ = formaObservacao();
        reserva_ = reserva(observacao_, layout_.larguraObservacao);
        fimReserva_ = fimItens() - 1 - reserva_;
        if (esquema_.carimbo == CarimboDrovan::primeiraLinha && !r_.IsEmpty()) carimba();

        const int itensPrimeiraPagina = layout_.capacidade - reserva_;
        int n = 0;
        nosItens_ = true;
        while (!r_.Eof()) {
            ++n;
            if (esquema_.carimbo == CarimboDrovan::cadaLinha) carimba();
            corrida_.quebraSeCheia();
            imprimeItem();
            r_.Next();
            ++corrida_.linha;
            AvaliaDiversos(janela_);
            if (reserva_ > 0 && n == itensPrimeiraPagina)
                while (!observacao_.empty() && !corrida_.paginaCheia())
                    linhaObservacao();
        }
        nosItens_ = false;
        if (n != itensPrimeiraPagina) observacao_ = formaObservacao();

        // A text formed again without reserved rows would never fit above the filler rows: its
        // following pages take it from their first row.
        while (!observacao_.empty() || corrida_.linha < fimItens()) {
            if (corrida_.paginaCheia()) {
                corrida_.quebraSeCheia();
                if (reserva_ == 0) fimReserva_ = layout_.primeiraLinha - 1;
            }
            if (corrida_.linha <= fimReserva_) {
                corrida_.imprime(corrida_.linha, layout_.colunaObservacao,
                                 frame::ReplicaCaractere(U'x', layout_.larguraObservacao));
                ++corrida_.linha;
            }
            if (corrida_.linha > fimReserva_ && corrida_.linha < fimItens()) linhaObservacao();
        }
        fechamento_ = true;
        corrida_.finaliza();
    }

private:
    int fimItens() const { return layout_.primeiraLinha + layout_.capacidade; }

    std::string formaObservacao() const {
        const std::string memo = janela_.Memo1->text();
        return rtl::Trim((esquema_.memo == MemoDrovan::aparado ? rtl::Trim(memo) : memo) + " " +
                         texto(r_, "OBSERVACAO_CERTIFICADO"));
    }

    void carimba() {
        CarimbaLotes(janela_,
                     {r_.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(),
                      r_.FieldByName("SEQUENCIAL_PRODUTO").AsInteger()},
                     esquema_.programaSelect, esquema_.programaUpdate);
    }

    void imprimeItem() {
        const int linha = corrida_.linha;
        const double peso = numero(r_, "PESO");
        const double quantidade = numero(r_, "QUANTIDADE");
        corrida_.imprime(linha, layout_.colunaDescricao, texto(r_, "DESCRICAO"));
        corrida_.imprime(linha, layout_.colunaPeso, formataPeso(peso, 15));
        corrida_.imprime(linha, layout_.colunaQuantidade, formataQuantidade(quantidade, 10));
        corrida_.imprime(linha, layout_.colunaNatureza, texto(r_, "NATUREZA_VOLUME"));
        corrida_.quantidadePagina += quantidade;
        corrida_.pesoPagina += peso;
    }

    // The next line of the observation, trimmed and without line breaks, at the current row; an
    // empty one still takes its row.
    void linhaObservacao() {
        const int largura = layout_.larguraObservacao;
        const std::string fatia = rtl::Trim(rtl::utf8::copy(observacao_, 1, largura));
        observacao_ =
            rtl::utf8::copy(observacao_, largura + 1, static_cast<long long>(rtl::utf8::length(observacao_)));
        corrida_.imprime(corrida_.linha, layout_.colunaObservacao, RemoveQuebraLinha(janela_, fatia));
        ++corrida_.linha;
    }

    host::TF_CertificadoInspecao& janela_;
    data::TDataSet& r_;
    const EsquemaDrovan& esquema_;
    const LayoutDrovan& layout_;
    CorridaImpressao corrida_;
    CabecalhoDrovan cabecalho_;
    std::string observacao_;
    int reserva_ = 0;
    int fimReserva_ = 0; // the last body row above the reserved ones
    bool nosItens_ = false;
    bool fechamento_ = false;
};

} // namespace

void ImprimeEsquemaDrovan(host::TF_CertificadoInspecao& janela, const EsquemaDrovan& esquema) {
    Corrida(janela, esquema).executa();
}

} // namespace printing
