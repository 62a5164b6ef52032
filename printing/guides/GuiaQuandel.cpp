// The Quandel transit guide: the key list from the order grid, the shared Morvit report statement,
// the body with its invoice and page breaks, the observation rows and both footers as tables.
#include "printing/guides/GuiaQuandel.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBanco.h"
#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/certificates/CertificadoMorvitRelatorio.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/common/MorvitguiaMemo.h"
#include "printing/guides/GuiaMorvitComum.h"

namespace printing {

using namespace morvitguia;

namespace {

constexpr int primeiraLinha = 12;
constexpr int capacidadeItens = 15;
constexpr int capacidadeObservacao = 12;
constexpr int colunaCorpo = 5;
constexpr int colunaFatia = 9;
constexpr int larguraEnchimento = 74;
constexpr int larguraFatia = 126;
constexpr int fimFatias = 631; // slices start below this character position: five of them
constexpr int paresX = 2016;
constexpr std::size_t linhasObservacao = 10;

// Key 0 becomes the orders of the grid's selected rows, in the order the grid lists them.
void reconstroiChave(host::TF_CertificadoInspecao& janela) {
    data::TQuery& pedidos = *janela.Q_Pedidos;
    frame::LimpaClausulaIn(0);
    const std::vector<data::TBookmark> selecionados = janela.DBGrid2->selectedRows().items();
    if (selecionados.empty()) return;
    const data::TBookmark atual = pedidos.GetBookmark();
    for (const auto& marca : selecionados) {
        pedidos.GotoBookmark(marca);
        frame::InsereClausulaIn(0, rtl::Variant(pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat()));
    }
    pedidos.GotoBookmark(atual);
}

void trocaRelatorio(data::TQuery& relatorio) {
    relatorio.Close();
    relatorio.SQL().BeginUpdate();
    relatorio.SQL().Clear();
    for (const auto& linha : linhasRelatorioMorvit(false))
        relatorio.SQL().Add(linha);
    relatorio.SQL().EndUpdate();
    relatorio.Open();
}

class CorridaGuiaQuandel {
public:
    explicit CorridaGuiaQuandel(host::TF_CertificadoInspecao& janela)
        : janela_(janela), r_(*janela.Q_RelatorioImpressao),
          corrida_(*janela.RDprint2, primeiraLinha, capacidadeItens) {
        corrida_.rodape = [this] { rodapePagina(); };
    }

    void executa() {
        r_.First();
        cabecalho();
        const std::vector<ColunaItem> colunas = colunasItem(colunaCorpo, 76, 96, 115);
        while (!r_.Eof()) {
            if (numero(r_, "NOTAS") != notaAtual_) {
                novaPagina([this] { rodapeNota(); });
                notaAtual_ = numero(r_, "NOTAS");
            }
            corrida_.quebraSeCheia();
            for (const auto& coluna : colunas)
                corrida_.imprime(corrida_.linha, coluna.coluna, coluna.texto(r_));
            corrida_.quantidadePagina += numero(r_, "QUANTIDADE");
            corrida_.pesoPagina += numero(r_, "PESO");
            r_.Next();
            ++corrida_.linha;
            AvaliaDiversos(janela_);
        }
        enchimento();
        observacao();
        corrida_.finaliza();
    }

private:
    void cabecalho() {
        consignatario_ = texto(r_, "CONSIGNATARIO");
        if (const auto velqueria = remetentesVelqueria(r_))
            remetentes_ = *velqueria;
        else
            remetentes_ = {texto(r_, "REMETENTE"), texto(r_, "EMBARCADOR")};
        notaAtual_ = numero(r_, "NOTAS");
    }

    // The given footer, a new page, the first row and zero totals.
    void novaPagina(const std::function<void()>& rodape) {
        rodape();
        dotmatrix::RdNovaPagina(corrida_.componente);
        corrida_.linha = primeiraLinha;
        corrida_.quantidadePagina = 0;
        corrida_.pesoPagina = 0;
    }

    // A row of "*" after the items, when the memo has a line or the page has room; none at the top of
    // a page.
    void enchimento() {
        if (linhasMemo(janela_.Memo1->text()).empty() && corrida_.linhasUsadas() >= capacidadeItens) return;
        corrida_.quebraSeCheia();
        if (corrida_.linha == primeiraLinha) return;
        corrida_.imprime(corrida_.linha, colunaCorpo, frame::ReplicaCaractere(U'*', larguraEnchimento),
                         estiloData);
        ++corrida_.linha;
    }

    // One pass per memo line: the first five print a slice of the memo's text, the others only take
    // their row. Twelve rows close the page.
    void observacao() {
        ui::TMemo& memo = *janela_.Memo1;
        if (!memo.text().empty()) {
            memo.setText(rtl::Trim(memo.text()) + frame::ReplicaTexto(" X", paresX));
            mantemLinhasMemo(memo, linhasObservacao);
        }
        const std::string textoMemo = memo.text();
        const std::size_t passes = linhasMemo(textoMemo).size();
        int posicao = 1;
        for (std::size_t i = 0; i < passes; ++i) {
            if (corrida_.linhasUsadas() == capacidadeObservacao) novaPagina([this] { rodapePagina(); });
            if (i == 0 || corrida_.linha == primeiraLinha)
                corrida_.imprime(corrida_.linha, colunaCorpo, "OBS:");
            if (posicao < fimFatias) {
                const std::string fatia = rtl::Trim(rtl::utf8::copy(textoMemo, posicao, larguraFatia));
                corrida_.imprime(corrida_.linha, colunaFatia, RemoveQuebraLinha(janela_, fatia), estiloData);
            }
            posicao += larguraFatia;
            ++corrida_.linha;
        }
    }

    // Printed before the new page of an invoice break: the number and totals of the invoice just
    // finished, the other dataset values from the next invoice's first row.
    void rodapeNota() {
        const host::TF_CertificadoInspecao& j = janela_;
        const PartesData hoje = partesData(rtl::Date(), FormaAno::YY);
        const std::vector<ElementoRodape> elementos = {
            {24, 22, [&] { return rtl::FloatToStr(notaAtual_); }},
            {24, 52, [&] { return j.edSerie->text(); }},
            {24, 76, [&] { return formataPeso(corrida_.pesoPagina, 15); }},
            {24, 97, [&] { return formataQuantidade(corrida_.quantidadePagina, 10); }},
            {24, 116, [&] { return graus(j); }},
            {26, 86, [&] { return remetentes_.remetente; }},
            {27, 86, [&] { return diversosOu(j, consignatario_); }},
            {28, 86, [&] { return remetentes_.embarcador; }},
            {29, 29, [&] { return texto(r_, "MEIO_TRANSPORTE"); }},
            {29, 86, [&] { return diversosOu(j, texto(r_, "DESTINO")); }},
            {30, 30, [&] { return formataHora(j.DateTimeEdit3->time()); }},
            {30, 86, [&] { return texto(r_, "NUMERO_LACRE"); }},
            {31, 61, [&] { return formataVias(j.edVias->value()); }},
            {34, 76, [&] { return hoje.dia; }, estiloData},
            {34, 86, [&] { return hoje.mes; }, estiloData},
            {34, 126, [&] { return hoje.ano; }, estiloData},
        };
        corrida_.imprimeElementos(0, elementos);
    }

    std::string origem() const {
        const std::string estabelecimento = texto(r_, "ESTABELECIMENTO_ORIGEM");
        return estabelecimento.empty() ? "S.I.F " + texto(r_, "SIF") : estabelecimento;
    }

    // At a page break, before the filler or an observation row of a full page, and at the end.
    void rodapePagina() {
        const host::TF_CertificadoInspecao& j = janela_;
        const PartesData hoje = partesData(rtl::Date(), FormaAno::YYYY);
        const std::vector<ElementoRodape> elementos = {
            {27, 18, [&] { return texto(r_, "NOTAS"); }},
            {27, 58, [&] { return j.edSerie->text(); }},
            {27, 122, [&] { return graus(j); }},
            {27, 76, [&] { return formataPeso(corrida_.pesoPagina, 15); }},
            {27, 96, [&] { return formataQuantidade(corrida_.quantidadePagina, 9); }},
            {29, 28, [&] { return texto(r_, "PONTO_EMBARQUE"); }},
            {29, 84, [&] { return remetentes_.remetente; }},
            {31, 28, [] { return std::string("CARIMBO OFICIAL"); }},
            {31, 84, [&] { return diversosOu(j, consignatario_); }},
            {32, 35, [&] { return origem(); }},
            {32, 86, [&] { return remetentes_.embarcador; }},
            {34, 33, [&] { return texto(r_, "MEIO_TRANSPORTE"); }},
            {34, j.ImprimeDiversos ? 86 : 84, [&] { return diversosOu(j, texto(r_, "DESTINO")); }},
            {35, 35, [&] { return formataHora(j.DateTimeEdit3->time()); }},
            {35, 84, [&] { return texto(r_, "NUMERO_LACRE") + " / S.I.F " + texto(r_, "SIF"); }},
            {37, 74, [&] { return formataVias(j.edVias->value()); }},
            {39, 98, [&] { return hoje.dia; }, estiloData},
            {39, 110, [&] { return hoje.mes; }, estiloData},
            {39, 128, [&] { return hoje.ano; }, estiloData},
        };
        corrida_.imprimeElementos(0, elementos);
    }

    host::TF_CertificadoInspecao& janela_;
    data::TDataSet& r_;
    CorridaImpressao corrida_;
    std::string consignatario_;
    Remetentes remetentes_;
    double notaAtual_ = 0;
};

} // namespace

void ImprimeGuiaQuandel(host::TF_CertificadoInspecao& janela) {
    reconstroiChave(janela);
    trocaRelatorio(*janela.Q_RelatorioImpressao);
    CorridaGuiaQuandel(janela).executa();
}

} // namespace printing
