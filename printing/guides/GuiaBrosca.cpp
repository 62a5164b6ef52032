// The Brosca transit guide and its footer, as tables of page rows, columns and texts.
#include "printing/guides/GuiaBrosca.h"

#include "frame/DataModule_Library.h"
#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"

#include <memory>

namespace printing {

namespace brosca {

namespace {

constexpr int primeiraLinha = 19;
// Rows 19 to 37 (19 + 19 - 1), which leaves row 38 free before the footer's first row, 39.
constexpr int capacidade = 19;
constexpr int colunaDescricao = 4;
constexpr int estiloDestaque = 128;
constexpr int larguraMemo = 74;
// From column 66, 20 characters end at column 85, clear of the date, which starts at column 97.
constexpr int larguraCidade = 20;

// Component settings written at entry, in this order.
constexpr int passoPadrao = 3; // 17 characters per inch
constexpr int espacamentoLinhas = 1;
constexpr int linhasPagina = 68;

// Taken while the report stands on its first row, so every page carries the same values as the
// data set moves on. `emissao` stays zero until ImprimeGuiaBrosca stores the answer of
// dataEmissao.
struct Cabecalho {
    std::string consignatario, remetente, embarcador;
    rtl::TDateTime emissao = 0;
};

// The edit's whole text when it holds more than blanks, else the first row's column.
std::string sobrepoe(const ui::TEdit& edicao, const data::TDataSet& relatorio, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(relatorio, campo) : edicao.text();
}

// Mixes the fixed values of `c` with columns such as NOTAS and DESTINO, which come from the row on
// which the data set stands when the page closes.
void imprimeRodape(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida, const Cabecalho& c) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    // Hides a typed consignee as well, since `c.consignatario` may hold the edit's text. The flag
    // is read when the footer prints, not when the run starts.
    const auto diversosOu = [&](std::string proprio) {
        return janela.ImprimeDiversos ? std::string("DIVERSOS") : proprio;
    };
    const std::vector<ElementoRodape> elementos = {
        {39, 19, [&] { return texto(r, "NOTAS"); }},
        {39, 56, [&] { return janela.edSerie->text(); }},
        {39, 73, [&] { return formataPeso(corrida.pesoPagina, 15); }},
        {39, 95, [&] { return formataQuantidade(corrida.quantidadePagina, 10); }},
        {42, 23, [&] { return texto(r, "PONTO_EMBARQUE"); }, estiloDestaque},
        {42, 84, [&] { return c.remetente; }, estiloDestaque},
        {44, 23, [] { return std::string("BROSCA"); }, estiloDestaque},
        {44, 88, [&] { return diversosOu(c.consignatario); }, estiloDestaque},
        {46, 33, [] { return std::string("S.I.F.: 4736"); }, estiloDestaque},
        {46, 88, [&] { return c.embarcador; }, estiloDestaque},
        {48, 26, [&] { return texto(r, "MEIO_TRANSPORTE"); }, estiloDestaque},
        {48, 84, [&] { return diversosOu(texto(r, "DESTINO")); }, estiloDestaque},
        {50, 23,
         [&] { return janela.DateTimeEdit3->time() != 0 ? formataHora(janela.DateTimeEdit3->time()) : ""; },
         estiloDestaque},
        {50, 84,
         [&] {
             // Without a seal number nothing prints, the S.I.F. part included; "123" with SIF "45"
             // gives "123 / S.I.F 45".
             const std::string lacre = texto(r, "NUMERO_LACRE");
             return lacre.empty() ? lacre : lacre + " / S.I.F " + texto(r, "SIF");
         },
         estiloDestaque},
        {51, 71, [&] { return formataVias(janela.edVias->value()); }},
        {54, 66, [&] { return rtl::utf8::copy(texto(r, "CIDADE"), 1, larguraCidade); }},
    };
    corrida.imprimeElementos(0, elementos);
    corrida.imprimeLinhaData({54, 97, 107, 127, FormaAno::YYYY, estiloTexto}, c.emissao);
}

// Items, the "*" row and the memo lines follow one another through `corrida.linha`. Memo1 must
// already hold the certificate observation on entry, because its lines are read once, after the
// items.
void imprimeCorpo(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida) {
    const std::vector<ColunaItem> colunas = {
        {colunaDescricao, [](const data::TDataSet& d) { return texto(d, "DESCRICAO"); }},
        {73, [](const data::TDataSet& d) { return formataPeso(numero(d, "PESO"), 15); }},
        {95, [](const data::TDataSet& d) { return formataQuantidade(numero(d, "NUMERO_VOLUMES"), 9); }},
        {115, [](const data::TDataSet& d) { return texto(d, "EMBALAGEM"); }},
    };
    corrida.imprimeItens(*janela.Q_RelatorioImpressao, colunas, "NUMERO_VOLUMES", "PESO",
                         [&] { AvaliaDiversos(janela); });

    const std::vector<std::string> linhasMemo = janela.Memo1->lines();
    // A page filled by items with no memo lines to follow needs neither a break nor a "*" row.
    if (!linhasMemo.empty() || corrida.linhasUsadas() < capacidade) {
        corrida.quebraSeCheia();
        // Still being on the first row means no items or a fresh page, so there is nothing above
        // to separate.
        if (corrida.linha != primeiraLinha) {
            corrida.imprime(corrida.linha, 2, frame::ReplicaCaractere(U'*', 78), estiloData);
            ++corrida.linha;
        }
    }
    for (std::size_t i = 0; i < linhasMemo.size(); ++i) {
        corrida.quebraSeCheia();
        // The label returns at the top of each page. After 17 items the "*" row takes row 36 and
        // the first memo line row 37; the second memo line opens the next page on row 19 with its
        // own "OBS:".
        if (i == 0 || corrida.linha == primeiraLinha) corrida.imprime(corrida.linha, colunaDescricao, "OBS:");
        // "OBS:" fills columns 4 to 7, so the line starts at column 8 with a blank between the
        // two.
        corrida.imprime(corrida.linha, 8, " " + frame::JustificaTexto(linhasMemo[i], larguraMemo));
        ++corrida.linha;
    }
    corrida.finaliza();
}

// The issue date: edit_data_emissao when above zero, else the company's billing date from the
// database (a null answer is the zero date), else today; a failing lookup counts as no answer.
rtl::TDateTime dataEmissao(const host::TF_CertificadoInspecao& janela, const std::string& empresa) {
    // A typed date ends the search before any database access.
    if (janela.edit_data_emissao->date() > 0) return janela.edit_data_emissao->date();
    try {
        auto consulta = std::make_unique<data::TQuery>();
        consulta->setDatabase(&frame::Database1());
        consulta->SQL().Add(
            "SELECT NOVRA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(:CODIGO_EMPRESA) Data_Faturamento");
        consulta->SQL().Add("  FROM DUAL");
        consulta->ParamByName("CODIGO_EMPRESA").setAsString(empresa);
        consulta->Open();
        // No row at all differs from a null answer: it leaves the block and ends at today's date.
        if (!consulta->IsEmpty()) {
            const data::TField& faturamento = consulta->FieldByName("Data_Faturamento");
            return faturamento.IsNull() ? rtl::TDateTime(0) : faturamento.AsDateTime();
        }
    } catch (...) {
        // Any failure of the billing-date lookup falls back to today, unreported.
    }
    return rtl::Date();
}

} // namespace

} // namespace brosca

void ImprimeGuiaBrosca(host::TF_CertificadoInspecao& janela) {
    dotmatrix::TRDprint& componente = *janela.RDprint2;
    // These settings are written before the run is built, and this method puts back only Memo1,
    // not them.
    componente.setFonteTamanhoPadrao(brosca::passoPadrao);
    componente.setTamanhoQteLPP(brosca::espacamentoLinhas);
    componente.setTamanhoQteLinhas(brosca::linhasPagina);
    CorridaImpressao corrida(componente, brosca::primeiraLinha, brosca::capacidade);

    data::TDataSet& relatorio = *janela.Q_RelatorioImpressao;
    relatorio.First();
    brosca::Cabecalho cabecalho{brosca::sobrepoe(*janela.edit_consignatario, relatorio, "CONSIGNATARIO"),
                                brosca::sobrepoe(*janela.edit_remetente, relatorio, "REMETENTE"),
                                brosca::sobrepoe(*janela.edit_embarcador, relatorio, "EMBARCADOR")};

    const std::string observacaoSalva = janela.Memo1->text();
    try {
        const std::string certificado = texto(relatorio, "OBSERVACAO_CERTIFICADO");
        // The outer Trim removes the joining blank when Memo1 was empty: "" and "A" give "A", not
        // " A".
        if (!rtl::Trim(certificado).empty())
            janela.Memo1->setText(rtl::Trim(observacaoSalva + " " + certificado));
        // Has to come before imprimeCorpo, which moves the data set off the first row and prints
        // footers that need the date.
        cabecalho.emissao = brosca::dataEmissao(janela, texto(relatorio, "CODIGO_EMPRESA"));
        corrida.rodape = [&] { brosca::imprimeRodape(janela, corrida, cabecalho); };
        brosca::imprimeCorpo(janela, corrida);
    } catch (...) {
        // Memo1 may have been changed inside the try, so a failure restores it before the error
        // goes on; the two flags stay as they are.
        janela.Memo1->setText(rtl::Trim(observacaoSalva));
        throw;
    }
    // Cleared only after the body has finished, since its footers still read ImprimeDiversos.
    janela.ImprimeDiversos = false;
    janela.DiversosVerificado = false;
    janela.Memo1->setText(rtl::Trim(observacaoSalva));
}

} // namespace printing
