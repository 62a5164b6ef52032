// The Morvit transit guide: its report statement, header values, item rows with the observation
// block at the foot of each page, and its footer as a table of page rows and columns.
#include "printing/guides/GuiaMorvit.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"
#include "printing/guides/GuiaMorvitComum.h"
#include "printing/guides/GuiaMorvitRelatorio.h"

namespace printing {

using namespace morvitguia;

namespace {

constexpr int primeiraLinha = 12;
constexpr int capacidade = 15;
constexpr int colunaCorpo = 5;
constexpr int larguraObservacao = 126;
constexpr int larguraEnchimento = 74;

// The text that the window's edit holds when, trimmed, it is not empty; else the row's column.
std::string edicaoOuRelatorio(const ui::TEdit& edicao, const data::TDataSet& r, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(r, campo) : edicao.text();
}

class CorridaGuiaMorvit {
public:
    explicit CorridaGuiaMorvit(host::TF_CertificadoInspecao& janela)
        : janela_(janela), r_(*janela.Q_RelatorioImpressao),
          corrida_(*janela.RDprint2, primeiraLinha, capacidade) {
        corrida_.rodape = [this] { rodape(); };
    }

    void executa() {
        memo_ = rtl::Trim(janela_.Memo1->text());
        observacao_ = textoObservacao();
        const auto comprimento = static_cast<int>(rtl::utf8::length(observacao_));
        linhasObservacao_ = memo_.empty() ? 0 : (comprimento + larguraObservacao - 1) / larguraObservacao;
        RecarregaConsultaGuiaMorvit(*janela_.Q_RelatorioImpressao);
        r_.First();
        cabecalho();
        const std::vector<ColunaItem> colunas = colunasItem(colunaCorpo, 76, 96, 115);
        while (!r_.Eof()) {
            corrida_.quebraSeCheia();
            for (const auto& coluna : colunas)
                corrida_.imprime(corrida_.linha, coluna.coluna, coluna.texto(r_));
            corrida_.quantidadePagina += numero(r_, "QUANTIDADE");
            corrida_.pesoPagina += numero(r_, "PESO");
            ++corrida_.linha;
            if (linhasObservacao_ > 0 && corrida_.linhasUsadas() == capacidade - linhasObservacao_) {
                while (!observacao_.empty())
                    imprimeFatia();
                observacao_ = textoObservacao();
            }
            r_.Next();
            AvaliaDiversos(janela_);
        }
        fechaUltimaPagina();
        corrida_.finaliza();
    }

private:
    // 126 "*", then "Obs:" and the memo's trimmed text at this moment.
    std::string textoObservacao() const {
        return frame::ReplicaTexto("*", larguraObservacao) + "Obs:" + rtl::Trim(janela_.Memo1->text());
    }

    void cabecalho() {
        consignatario_ = edicaoOuRelatorio(*janela_.edit_consignatario, r_, "CONSIGNATARIO");
        const rtl::TDateTime emissao = janela_.edit_data_emissao->date();
        emissao_ = emissao > 0 ? emissao : rtl::Date();
        if (const auto velqueria = remetentesVelqueria(r_)) {
            remetentes_ = *velqueria;
            return;
        }
        remetentes_.remetente = edicaoOuRelatorio(*janela_.edit_remetente, r_, "REMETENTE");
        remetentes_.embarcador = edicaoOuRelatorio(*janela_.edit_embarcador, r_, "EMBARCADOR");
    }

    // One body row of the observation: the text filled up with "X" to a whole slice, the slice
    // trimmed and without line breaks, then removed from the text.
    void imprimeFatia() {
        if (rtl::utf8::length(observacao_) < larguraObservacao)
            observacao_ += frame::ReplicaTexto(
                "X", larguraObservacao - static_cast<long long>(rtl::utf8::length(observacao_)));
        const std::string fatia = rtl::Trim(rtl::utf8::copy(observacao_, 1, larguraObservacao));
        corrida_.imprime(corrida_.linha, colunaCorpo, RemoveQuebraLinha(janela_, fatia));
        observacao_ = rtl::utf8::copy(observacao_, larguraObservacao + 1,
                                      static_cast<long long>(rtl::utf8::length(observacao_)));
        ++corrida_.linha;
    }

    // Without a memo a row of "*" closes the items of a page that is not full; with one, the rest of
    // the page gets the observation and then rows of "X". Never breaks the page.
    void fechaUltimaPagina() {
        if (memo_.empty()) {
            if (corrida_.linhasUsadas() > 0 && corrida_.linhasUsadas() < capacidade) {
                corrida_.imprime(corrida_.linha, colunaCorpo,
                                 frame::ReplicaCaractere(U'*', larguraEnchimento), estiloData);
                ++corrida_.linha;
            }
            return;
        }
        while (corrida_.linhasUsadas() < capacidade)
            imprimeFatia();
    }

    bool transferencia() const { return janela_.CheckBox2->checked(); }

    std::string origem() const {
        if (transferencia()) return janela_.edtEstabelecimentoOrigem->text();
        const std::string estabelecimento = texto(r_, "ESTABELECIMENTO_ORIGEM");
        return estabelecimento.empty() ? "S.I.F " + texto(r_, "SIF") : estabelecimento;
    }

    // The footer of every page, on the report's current row.
    void rodape() {
        const host::TF_CertificadoInspecao& j = janela_;
        const PartesData data = partesData(emissao_, FormaAno::YYYY);
        const std::vector<ElementoRodape> elementos = {
            {27, 18, [&] { return texto(r_, "NOTAS"); }},
            {27, 58, [&] { return j.edSerie->text(); }},
            {27, 122, [&] { return graus(j); }},
            {27, 76, [&] { return formataPeso(corrida_.pesoPagina, 15); }},
            {27, 96, [&] { return formataQuantidade(corrida_.quantidadePagina, 9); }},
            {29, 28,
             [&] { return transferencia() ? j.edtPontoEmbarque->text() : texto(r_, "PONTO_EMBARQUE"); }},
            {29, 84, [&] { return transferencia() ? j.edtRemetente->text() : remetentes_.remetente; }},
            {31, 28, [] { return std::string("CARIMBO OFICIAL"); }},
            {31, 84, [&] { return diversosOu(j, consignatario_); }},
            {32, 35, [&] { return origem(); }},
            {32, 86, [&] { return transferencia() ? j.edtEmbarcador->text() : remetentes_.embarcador; }},
            {34, 33, [&] { return texto(r_, "MEIO_TRANSPORTE"); }},
            {34, j.ImprimeDiversos ? 86 : 84, [&] { return diversosOu(j, texto(r_, "DESTINO")); }},
            {35, 35, [&] { return formataHora(j.DateTimeEdit3->time()); }},
            {35, 84, [&] { return texto(r_, "NUMERO_LACRE") + " / S.I.F " + texto(r_, "SIF"); }},
            {37, 74, [&] { return j.edVias->value() > 0 ? formataVias(j.edVias->value()) : std::string(); }},
            {39, 72, [&] { return texto(r_, "CIDADE"); }},
            {39, 98, [&] { return data.dia; }, estiloData},
            {39, 110, [&] { return data.mes; }, estiloData},
            {39, 128, [&] { return data.ano; }, estiloData},
        };
        corrida_.imprimeElementos(0, elementos);
    }

    host::TF_CertificadoInspecao& janela_;
    data::TDataSet& r_;
    CorridaImpressao corrida_;
    std::string memo_; // Memo1's trimmed text at the start
    std::string observacao_;
    int linhasObservacao_ = 0;
    std::string consignatario_;
    Remetentes remetentes_;
    rtl::TDateTime emissao_ = 0;
};

} // namespace

void RecarregaConsultaGuiaMorvit(data::TQuery& dados) {
    dados.Close();
    std::string sql;
    for (const auto& linha : linhasRelatorioGuiaMorvit())
        sql += linha + "\n";
    dados.SQL().Clear();
    dados.SQL().Add(sql);
    dados.Open();
}

void ImprimeGuiaMorvit(host::TF_CertificadoInspecao& janela) {
    CorridaGuiaMorvit(janela).executa();
}

} // namespace printing
