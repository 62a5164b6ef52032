// The single-routine guide family's run and the footer texts its layouts share.
#include "printing/guides/GuiaTelmaroFamilia.h"

#include "frame/Rotinas.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/Diversos.h"

#include <vector>

namespace printing::telmaro {

namespace {

// Runs a whole guide from a LayoutFamilia: header hooks, items, a filler row, memo lines and the
// last footer, and then gives the memo its text back. Page breaks come from CorridaImpressao,
// which calls back into the layout's footer. The small functions after the run choose or format
// footer texts from the window and the report's current row.
constexpr int tamanhoCaractere = 3;
constexpr int larguraEnchimento = 74;

// Step 3: the memo for the run, extended by the first row's certificate observation when not blank.
void estendeMemo(host::TF_CertificadoInspecao& janela, const data::TDataSet& relatorio) {
    const std::string observacao = texto(relatorio, "OBSERVACAO_CERTIFICADO");
    if (rtl::Trim(observacao).empty()) return;
    // The outer trim drops the joining blank when the memo was empty: "" and "ABC" give "ABC".
    janela.Memo1->setText(rtl::Trim(rtl::Trim(janela.Memo1->text()) + " " + observacao));
}

} // namespace

// The order matters: the memo is saved before it is extended, and both hooks run on the first row
// before the items move the dataset.
void ImprimeGuiaFamilia(host::TF_CertificadoInspecao& janela, const LayoutFamilia& layout) {
    janela.RDprint2->setFonteTamanhoPadrao(tamanhoCaractere);
    CorridaImpressao corrida(*janela.RDprint2, layout.primeiraLinha, layout.capacidade);
    Ocasiao ocasiao = Ocasiao::itens;
    // ocasiao is captured by reference, so each phase must set it before a call that may break the
    // page.
    corrida.rodape = [&] { layout.rodape(corrida, ocasiao); };

    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    layout.cabecalho(relatorio);
    const std::string memoSalvo = janela.Memo1->text();
    estendeMemo(janela, relatorio);
    layout.dataFechamento(relatorio);

    const std::vector<ColunaItem> colunas = {
        {layout.colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {layout.colunaPeso, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {layout.colunaQuantidade,
         [](const data::TDataSet& d) { return formataQuantidade(numero(d, "QUANTIDADE"), 9); }},
        {layout.colunaNatureza, [](const data::TDataSet& d) { return texto(d, "NATUREZA_VOLUME"); }},
    };
    corrida.imprimeItens(relatorio, colunas, "QUANTIDADE", "PESO", [&] { AvaliaDiversos(janela); });

    // Read after the memo was extended, so the certificate observation prints with the other
    // lines.
    const std::vector<std::string> linhas = janela.Memo1->lines();
    // With no memo lines and a full page the filler is skipped, as it would open a new page for
    // itself alone.
    if (!linhas.empty() || corrida.linhasUsadas() < corrida.capacidade) {
        ocasiao = Ocasiao::aposItens;
        corrida.quebraSeCheia();
        // On the first row, after a break or with no items, there is nothing above to close off.
        if (corrida.linha != corrida.primeiraLinha) {
            corrida.imprime(corrida.linha, layout.colunaEnchimento,
                            frame::ReplicaCaractere(U'*', larguraEnchimento), estiloData);
            ++corrida.linha;
        }
    }

    ocasiao = Ocasiao::observacao;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        corrida.quebraSeCheia();
        if (i == 0 || corrida.linha == corrida.primeiraLinha)
            corrida.imprime(corrida.linha, layout.colunaRotulo, "OBS:", layout.estiloRotulo);
        corrida.imprime(corrida.linha, layout.colunaObservacao, " " + layout.linhaObservacao(linhas[i]),
                        layout.estiloObservacao);
        ++corrida.linha;
    }

    ocasiao = Ocasiao::fim;
    corrida.finaliza();
    janela.Memo1->setText(layout.memoFinal(memoSalvo));
}

std::string corta72(const std::string& linha) {
    return primeiros(linha, 72);
}

std::string temperatura(const host::TF_CertificadoInspecao& janela) {
    return "Temp.: " + janela.edGrau1->text() + " " + janela.edGrau2->text();
}

std::string lacreSif(const data::TDataSet& relatorio) {
    return texto(relatorio, "NUMERO_LACRE") + " / S.I.F " + texto(relatorio, "SIF");
}

std::string horaLacre(const host::TF_CertificadoInspecao& janela) {
    const double hora = janela.DateTimeEdit3->time();
    // Midnight is held as zero too, so it prints as blank.
    return hora != 0 ? formataHora(hora) : std::string();
}

std::string diversos(const host::TF_CertificadoInspecao& janela, const std::string& proprio) {
    return janela.ImprimeDiversos ? "DIVERSOS" : proprio;
}

std::string transferenciaPreenchida(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                                    const std::string& outro) {
    // The text is not trimmed for the test, so an edit holding only blanks counts as filled.
    return janela.CheckBox2->checked() && !edicao.text().empty() ? edicao.text() : outro;
}

std::string transferenciaMarcada(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                                 const std::string& outro) {
    return janela.CheckBox2->checked() ? edicao.text() : outro;
}

std::string primeiros(const std::string& texto, int n) {
    // Counts characters from position 1, not bytes, so an accented letter is not split.
    return rtl::utf8::copy(texto, 1, n);
}

} // namespace printing::telmaro
