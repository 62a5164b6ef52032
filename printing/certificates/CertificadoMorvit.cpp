// The Morvit, Morvit Norte and Quandel sanitary certificates: one run, with the points where the
// three layouts differ as small hooks.
#include "printing/certificates/CertificadoMorvit.h"

#include "frame/DataModule_Library.h"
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

#include <memory>
#include <optional>

namespace printing {

namespace {

enum class Layout { Morvit, Norte, Quandel };

constexpr int primeiraLinha = 11;
constexpr int capacidade = 12;
constexpr int colunaDescricao = 9;
constexpr int colunaContinua = 124;
constexpr int larguraObservacao = 126;
constexpr int fatiasMemo = 3;
constexpr int larguraEnchimento = 73;

const std::vector<ColunaItem>& colunasItem() {
    static const std::vector<ColunaItem> colunas = {
        {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {76, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {97, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 10); }},
        {110, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    return colunas;
}

struct Cabecalho {
    std::string consignatario, remetente, embarcador;
};

// The window's text when, trimmed, it is not empty; else the column of the current row.
std::string doCampoOuRelatorio(const ui::TEdit& edicao, const data::TDataSet& r, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(r, campo) : edicao.text();
}

// A sender of "VELQUERIA" ships in the name of company 3 as "FRIGORIFICO MORVIT LTDA"; false (and
// nothing read) for any other sender.
bool remetenteVelqueria(const data::TDataSet& r, Cabecalho& cabecalho) {
    if (texto(r, "REMETENTE") != "VELQUERIA") return false;
    auto empresa = std::make_unique<data::TQuery>();
    empresa->setDatabase(&frame::Database1());
    empresa->SQL().BeginUpdate();
    empresa->SQL().Add("Select Razao_Social");
    empresa->SQL().Add("  from novra_fis.empresa");
    empresa->SQL().Add(" where codigo_empresa = 3");
    empresa->SQL().EndUpdate();
    empresa->Open();
    cabecalho.remetente = empresa->FieldByName("Razao_Social").AsString();
    cabecalho.embarcador = "FRIGORIFICO MORVIT LTDA";
    return true;
}

// Key 0 of NOVRA.CLAUSULA_IN becomes the orders of the rows selected in the order grid.
void reconstroiPedidos(host::TF_CertificadoInspecao& janela) {
    frame::LimpaClausulaIn(0);
    const std::vector<data::TBookmark> selecionados = janela.DBGrid2->selectedRows().items();
    for (const auto& marca : selecionados) {
        janela.Q_Pedidos->GotoBookmark(marca);
        frame::InsereClausulaIn(0,
                                rtl::Variant(janela.Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO").AsFloat()));
    }
}

void trocaRelatorio(host::TF_CertificadoInspecao& janela, bool quandel) {
    data::TQuery& relatorio = *janela.Q_RelatorioFrig;
    relatorio.Close();
    relatorio.SQL().BeginUpdate();
    relatorio.SQL().Clear();
    for (const auto& linha : linhasRelatorioMorvit(quandel))
        relatorio.SQL().Add(linha);
    relatorio.SQL().EndUpdate();
    relatorio.Open();
}

class CorridaMorvit {
public:
    CorridaMorvit(host::TF_CertificadoInspecao& janela, Layout layout)
        : janela_(janela), r_(*janela.Q_RelatorioFrig), layout_(layout),
          corrida_(*janela.RDprint2, primeiraLinha, capacidade) {
        corrida_.rodape = [this] { rodape(); };
        corrida_.colunaContinua = colunaContinua;
        corrida_.linhaContinua =
            layout == Layout::Quandel ? LinhaContinua::aposRodape : LinhaContinua::ultimoItem;
    }

    void executa() {
        r_.First();
        if (layout_ == Layout::Quandel)
            cabecalhoQuandel();
        else
            cabecalhoMorvit();
        while (!r_.Eof()) {
            if (layout_ != Layout::Morvit) trocaNota();
            corrida_.quebraSeCheia();
            imprimeItem();
            if (layout_ == Layout::Quandel) {
                ++itensNota_;
                ++corrida_.linha;
                blocoObservacao();
                r_.Next();
            } else {
                r_.Next();
                corrida_.ultimaLinhaItem = corrida_.linha;
                ++corrida_.linha;
            }
            AvaliaDiversos(janela_);
        }
        if (layout_ == Layout::Quandel) {
            fechaQuandel();
        } else {
            enchimento();
            observacaoMemo();
        }
        corrida_.finaliza();
    }

private:
    void cabecalhoMorvit() {
        cabecalho_.consignatario = texto(r_, "CONSIGNATARIO");
        if (layout_ == Layout::Norte) {
            notaAtual_ = numero(r_, "NOTAS");
            return;
        }
        if (remetenteVelqueria(r_, cabecalho_)) return;
        cabecalho_.remetente = texto(r_, "REMETENTE");
        cabecalho_.embarcador = texto(r_, "EMBARCADOR");
    }

    void cabecalhoQuandel() {
        bloco_ = formaBloco();
        const auto comprimento = static_cast<int>(rtl::utf8::length(bloco_));
        fatiasBloco_ =
            observacaoQuandel().empty() ? 0 : (comprimento + larguraObservacao - 1) / larguraObservacao;
        cabecalho_.consignatario = doCampoOuRelatorio(*janela_.edit_consignatario, r_, "CONSIGNATARIO");
        if (!remetenteVelqueria(r_, cabecalho_)) {
            cabecalho_.remetente = doCampoOuRelatorio(*janela_.edit_remetente, r_, "REMETENTE");
            cabecalho_.embarcador = doCampoOuRelatorio(*janela_.edit_embarcador, r_, "EMBARCADOR");
        }
        const rtl::TDateTime emissao = janela_.edit_data_emissao->date();
        dataCertificado_ = emissao > 0 ? emissao : frame::DataHoraServidor();
        notaAtual_ = numero(r_, "NOTAS");
        itensNota_ = 0;
    }

    void imprimeItem() {
        for (const auto& coluna : colunasItem())
            corrida_.imprime(corrida_.linha, coluna.coluna, coluna.texto(r_));
        corrida_.quantidadePagina += numero(r_, "QUANTIDADE");
        corrida_.pesoPagina += numero(r_, "PESO");
    }

    // A row of another invoice closes the page with the previous invoice's footer (no "CONTINUA...")
    // and opens a new one.
    void trocaNota() {
        const double nota = numero(r_, "NOTAS");
        if (nota == notaAtual_) return;
        notaTrocada_ = notaAtual_;
        rodape();
        notaTrocada_.reset();
        dotmatrix::RdNovaPagina(corrida_.componente);
        corrida_.linha = primeiraLinha;
        corrida_.quantidadePagina = 0;
        corrida_.pesoPagina = 0;
        notaAtual_ = nota;
        itensNota_ = 0;
    }

    // Morvit and Morvit Norte: a row of "*" closes the items when an observation follows or rows are
    // left; none at the top of a page.
    void enchimento() {
        if (janela_.Memo1->lines().empty() && corrida_.linhasUsadas() >= capacidade) return;
        noEnchimento_ = true;
        corrida_.quebraSeCheia();
        noEnchimento_ = false;
        if (corrida_.linha == primeiraLinha) return;
        corrida_.imprime(corrida_.linha, colunaDescricao, frame::ReplicaCaractere(U'*', larguraEnchimento),
                         estiloData);
        ++corrida_.linha;
    }

    // Morvit and Morvit Norte: at most three slices of the trimmed Memo1; the rest is not printed.
    void observacaoMemo() {
        const std::string t = rtl::Trim(janela_.Memo1->text());
        const auto comprimento = static_cast<long long>(rtl::utf8::length(t));
        for (int i = 0; i < fatiasMemo && i * larguraObservacao < comprimento; ++i) {
            corrida_.quebraSeCheia();
            const std::string fatia =
                rtl::Trim(rtl::utf8::copy(t, i * larguraObservacao + 1, larguraObservacao));
            corrida_.imprime(corrida_.linha, colunaDescricao, RemoveQuebraLinha(janela_, fatia));
            ++corrida_.linha;
        }
    }

    std::string observacaoQuandel() const {
        return rtl::Trim(janela_.Memo1->text() + " " + texto(r_, "OBSERVACAO_CERTIFICADO"));
    }

    std::string formaBloco() const {
        return frame::ReplicaTexto("*", larguraObservacao) + "Obs:" + observacaoQuandel();
    }

    // Quandel, after an item row: the block runs when only its rows are left on the page or the
    // invoice's last item was printed, and fills the page with rows of "X". A page that fills while
    // text is left breaks the common way, so that the block never runs into the footer rows.
    void blocoObservacao() {
        if (fatiasBloco_ <= 0) return;
        if (corrida_.linhasUsadas() != capacidade - fatiasBloco_ &&
            itensNota_ != r_.FieldByName("QTDE_ITEM_NOTA").AsInteger())
            return;
        while (rtl::utf8::length(bloco_) > 1 || corrida_.linhasUsadas() < capacidade) {
            corrida_.quebraSeCheia();
            bloco_ = rtl::utf8::padRight(bloco_, larguraObservacao, U'X');
            const std::string fatia = rtl::utf8::copy(bloco_, 1, larguraObservacao);
            bloco_ = rtl::utf8::copy(bloco_, larguraObservacao + 1,
                                     static_cast<long long>(rtl::utf8::length(bloco_)));
            corrida_.imprime(corrida_.linha, colunaDescricao, RemoveQuebraLinha(janela_, rtl::Trim(fatia)));
            ++corrida_.linha;
        }
        bloco_ = formaBloco();
    }

    // Quandel, after the items: without any observation a row of "*" closes them, unless the page
    // is full or has no item.
    void fechaQuandel() {
        if (!observacaoQuandel().empty() || corrida_.linhasUsadas() >= capacidade ||
            corrida_.linha == primeiraLinha)
            return;
        corrida_.imprime(corrida_.linha, colunaDescricao, frame::ReplicaTexto("*", larguraObservacao));
        ++corrida_.linha;
    }

    std::string remetente() const {
        switch (layout_) {
        case Layout::Morvit:
            return janela_.CheckBox2->checked() ? janela_.edtRemetente->text() : cabecalho_.remetente;
        case Layout::Norte:
            return texto(r_, "REMETENTE");
        case Layout::Quandel:
            break;
        }
        return cabecalho_.remetente;
    }

    std::string embarcador() const {
        switch (layout_) {
        case Layout::Morvit:
            return janela_.CheckBox2->checked() ? janela_.edtEmbarcador->text() : cabecalho_.embarcador;
        case Layout::Norte:
            return texto(*janela_.Q_Empresa, "NOME_EMPRESA");
        case Layout::Quandel:
            break;
        }
        return cabecalho_.embarcador;
    }

    std::string diversosOu(const std::string& valor) const {
        return janela_.ImprimeDiversos ? "DIVERSOS" : valor;
    }

    // The footer of every page, on the data set's current row.
    void rodape() {
        const host::TF_CertificadoInspecao& j = janela_;
        const std::vector<ElementoRodape> elementos = {
            {24, 22, [&] { return notaTrocada_ ? rtl::FloatToStr(*notaTrocada_) : texto(r_, "NOTAS"); }},
            {24, 52, [&] { return j.edSerie->text(); }},
            {24, 76, [&] { return formataPeso(corrida_.pesoPagina, 15); }},
            {24, layout_ == Layout::Norte ? 96 : 97,
             [&] { return formataQuantidade(corrida_.quantidadePagina, 10); }},
            {24, 116, [&] { return j.edGrau1->text() + " " + j.edGrau2->text(); }},
            {26, 86, [&] { return remetente(); }},
            {27, 86, [&] { return diversosOu(cabecalho_.consignatario); }},
            {28, 86, [&] { return embarcador(); }},
            {29, 29, [&] { return texto(r_, "MEIO_TRANSPORTE"); }},
            {29, 86, [&] { return diversosOu(texto(r_, "DESTINO")); }},
            {30, 30, [&] { return formataHora(j.DateTimeEdit3->time()); }},
            {30, 86, [&] { return texto(r_, "NUMERO_LACRE"); }},
            {31, 61, [&] { return formataVias(j.edVias->value()); }},
        };
        corrida_.imprimeElementos(0, elementos);
        if (layout_ == Layout::Norte && noEnchimento_)
            corrida_.imprime(28, 30, texto(*j.Q_Empresa, "NOME_EMPRESA"));
        corrida_.imprimeLinhaData({34, 76, 86, 126},
                                  layout_ == Layout::Quandel ? dataCertificado_ : rtl::Date());
    }

    host::TF_CertificadoInspecao& janela_;
    data::TDataSet& r_;
    const Layout layout_;
    CorridaImpressao corrida_;
    Cabecalho cabecalho_;
    double notaAtual_ = 0;
    std::optional<double> notaTrocada_; // set while an invoice change prints its footer
    bool noEnchimento_ = false;         // set while the filler row's page-full test runs
    int itensNota_ = 0;
    std::string bloco_;
    int fatiasBloco_ = 0;
    rtl::TDateTime dataCertificado_ = 0;
};

} // namespace

void ImprimeCertificadoMorvit(host::TF_CertificadoInspecao& janela) {
    CorridaMorvit(janela, Layout::Morvit).executa();
}

void ImprimeCertificadoMorvitNorte(host::TF_CertificadoInspecao& janela) {
    reconstroiPedidos(janela);
    trocaRelatorio(janela, false);
    CorridaMorvit(janela, Layout::Norte).executa();
}

void ImprimeCertificadoQuandel(host::TF_CertificadoInspecao& janela) {
    trocaRelatorio(janela, true);
    CorridaMorvit(janela, Layout::Quandel).executa();
}

} // namespace printing
