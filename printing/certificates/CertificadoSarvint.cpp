// The Sarvint sanitary certificate: items, stars and observation rows as plain text (the description
// and the place name styled), the page break with "CONTINUA..." under the last item, the footer.
#include "printing/certificates/CertificadoSarvint.h"

#include "frame/DataModule_Library.h"
#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/CorridaImpressao.h"
#include "printing/common/Diversos.h"

#include <exception>
#include <memory>

namespace printing {

namespace {

// Prints a certificate from the report data set: it sets up the page, fixes the header values from
// the first row, loops over the items, then adds the stars, the observation slices and the closing
// footer. The run object keeps the current row and the last item row, while the page break is done
// here by quebraSeCheia. Each body row follows the same order: test for a full page, print at
// corrida.linha, advance it. The header must be complete before the loop, because the loop moves
// the data set to its end.
constexpr dotmatrix::PageSettings paginaSarvint{44, 94, 1, 1};
constexpr int primeiraLinha = 12;
// Ten rows from row 12 end at row 21, which leaves row 22 for "CONTINUA..." and row 23 free above
// the footer's first row, 24. With a capacity of 12 the "CONTINUA..." line would land on the
// footer.
constexpr int capacidade = 10;
constexpr int colunaTexto = 4; // description, "CONTINUA..." and observation
constexpr long long larguraDescricao = 50;
constexpr long long larguraObservacao = 86;
constexpr int fatiasObservacao = 3;
constexpr long long larguraLocal = 21;

// The company's billing date for the first report row's company; today's when the lookup returns no
// row or fails in any way (nothing is shown).
rtl::TDateTime dataFaturamento(const host::TF_CertificadoInspecao& janela) {
    try {
        auto query = std::make_unique<data::TQuery>();
        query->setDatabase(&frame::Database1());
        // Selecting the function from dual returns its value as one row. The company code is bound
        // from the row the report stands on, so this has to run before the item loop.
        query->SQL().Add("SELECT Novra_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento "
                         "FROM dual");
        query->ParamByName("CODIGO_EMPRESA")
            .setValue(janela.Q_RelatorioFrig->FieldByName("CODIGO_EMPRESA").AsVariant());
        query->Open();
        if (query->IsEmpty()) return rtl::Date();
        return query->FieldByName("Data_Faturamento").AsDateTime();
    } catch (const std::exception&) {
        return rtl::Date();
    }
}

// Values taken from the first row and the window before the loop, so that every page's footer
// shows the same ones.
struct Cabecalho {
    std::string remetente;
    std::string consignatario;
    rtl::TDateTime emissao = 0;
};

// An edit holding only blanks falls back to the column; other typed text is returned untrimmed.
std::string digitadoOuCampo(const ui::TEdit& edicao, const data::TDataSet& r, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(r, campo) : edicao.text();
}

// Columns taken from `r` come from its current row. At a break inside the item loop that is
// already the next page's first item, because r.Next() ran after the last printed one; values that
// must stay fixed belong in Cabecalho.
void imprimeRodape(host::TF_CertificadoInspecao& j, CorridaImpressao& corrida, const Cabecalho& c) {
    const data::TDataSet& r = *j.Q_RelatorioFrig;
    const PartesData data = partesData(c.emissao, FormaAno::YY);
    auto diversosOu = [&](const std::string& valor) { return j.ImprimeDiversos ? "DIVERSOS" : valor; };
    const std::vector<ElementoRodape> elementos = {
        {24, 12, [&] { return texto(r, "NOTAS"); }, simples},
        {24, 45, [&] { return j.edSerie->text(); }, simples},
        {24, 75, [&] { return j.edGrau1->text() + " " + j.edGrau2->text(); }, simples},
        {26, 18, [&] { return c.remetente; }, simples},
        {26, 56, [&] { return diversosOu(c.consignatario); }, simples},
        {27, 17, [&] { return "SARVINT - SIF " + texto(r, "SIF"); }, simples},
        {28, 23, [] { return std::string("SARVINT"); }, simples},
        {28, 56, [&] { return texto(*j.Q_Empresa, "NOME_EMPRESA"); }, simples},
        {29, 18, [&] { return texto(r, "PLACA_VEICULO"); }, simples},
        {29, 53, [&] { return diversosOu(texto(r, "DESTINO")); }, simples},
        {30, 24,
         [&] { return j.DateTimeEdit3->time() != 0 ? formataHora(j.DateTimeEdit3->time()) : std::string(); },
         simples},
        {31, 13, [&] { return texto(r, "NUMERO_LACRE"); }, simples},
        {32, 55, [&] { return j.edVias->value() > 0 ? j.edVias->text() : std::string(); }, simples},
        {34, 47, [&] { return rtl::utf8::copy(texto(r, "PONTO_EMBARQUE"), 1, larguraLocal); }, estiloTexto},
        {34, 66, [&] { return data.dia; }, simples},
        {34, 71, [&] { return data.mes; }, simples},
        {34, 89, [&] { return data.ano; }, simples},
    };
    corrida.imprimeElementos(0, elementos);
}

// The page-full step: the footer, the first row again, "CONTINUA..." under the last item row, a new page.
void quebraSeCheia(host::TF_CertificadoInspecao& j, CorridaImpressao& corrida, const Cabecalho& c) {
    // Testing before a row is printed, not after it, avoids an empty last page: ten items without
    // an observation get only the closing footer.
    if (!corrida.paginaCheia()) return;
    imprimeRodape(j, corrida, c);
    // Without this reset the next page would go on below the old rows. "CONTINUA..." is not
    // affected, as it is placed from ultimaLinhaItem.
    corrida.linha = primeiraLinha;
    corrida.imprimeSimples(corrida.ultimaLinhaItem + 1, colunaTexto, "CONTINUA...");
    dotmatrix::RdNovaPagina(corrida.componente);
}

} // namespace

void ImprimeCertificadoSarvint(host::TF_CertificadoInspecao& janela) {
    janela.RDprint1->setTamanhoQteLinhas(paginaSarvint.lines);
    janela.RDprint1->setTamanhoQteColunas(paginaSarvint.columns);
    janela.RDprint1->setFonteTamanhoPadrao(paginaSarvint.defaultPitch);
    data::TDataSet& r = *janela.Q_RelatorioFrig;
    // The header values and the billing date lookup read the current row, so the data set has to
    // be on the first one from here.
    r.First();

    Cabecalho c;
    const rtl::TDateTime digitada = janela.edit_data_emissao->date();
    // The database is asked only when no date was typed.
    c.emissao = digitada > 0 ? digitada : dataFaturamento(janela);
    // The trim removes the joining blank when both sources are empty; the test for the stars
    // relies on the result being empty then.
    const std::string observacao =
        rtl::Trim(janela.Memo1->text() + " " + texto(*janela.Q_Pedidos, "OBSERVACAO_CERTIFICADO"));
    c.remetente = digitadoOuCampo(*janela.edit_remetente, r, "REMETENTE");
    c.consignatario = digitadoOuCampo(*janela.edit_consignatario, r, "CONSIGNATARIO");

    CorridaImpressao corrida(*janela.RDprint1, primeiraLinha, capacidade);
    while (!r.Eof()) {
        quebraSeCheia(janela, corrida, c);
        // Counted in plain columns, a full description of 50 characters from column 4 ends at 53,
        // before the weight at 55.
        corrida.imprime(corrida.linha, colunaTexto,
                        rtl::utf8::copy(texto(r, "DESCRICAO"), 1, larguraDescricao));
        corrida.imprimeSimples(corrida.linha, 55, formataPeso(numero(r, "PESO"), 10));
        corrida.imprimeSimples(corrida.linha, 66, formataQuantidade(numero(r, "QUANTIDADE"), 7));
        corrida.imprimeSimples(corrida.linha, 78, texto(r, "NATUREZA_VOLUME"));
        r.Next();
        // Stored before the row advances, so it names the row just printed: after an item on row
        // 21 "CONTINUA..." goes to row 22.
        corrida.ultimaLinhaItem = corrida.linha;
        ++corrida.linha;
        AvaliaDiversos(janela);
    }

    // The stars close the items when an observation follows or rows are left over. Seven items
    // without an observation put them on row 19; ten items without one get none.
    if (!observacao.empty() || corrida.linhasUsadas() < capacidade) {
        quebraSeCheia(janela, corrida, c);
        // After a break the row is back at the top, so a new page starts with the observation and
        // not with stars. A report without items gets none either.
        if (corrida.linha != primeiraLinha) {
            corrida.imprimeSimples(corrida.linha, 3, std::string(90, '*'));
            ++corrida.linha;
        }
    }
    // Slice n prints when the text is longer than the characters before it (the first: longer than 1).
    const auto tamanho = static_cast<long long>(rtl::utf8::length(observacao));
    // A text of 200 characters prints as 1 to 86, 87 to 172 and 173 to 200. Three slices hold 258
    // characters; what lies beyond is not printed.
    for (int n = 0; n < fatiasObservacao; ++n) {
        const long long antes = static_cast<long long>(n) * larguraObservacao;
        // Exactly 86 characters give one slice, since the second needs more than the 86 before it.
        if (tamanho <= (n == 0 ? 1 : antes)) continue;
        quebraSeCheia(janela, corrida, c);
        corrida.imprimeSimples(
            corrida.linha, colunaTexto,
            RemoveQuebraLinha(janela, rtl::Trim(rtl::utf8::copy(observacao, antes + 1, larguraObservacao))));
        ++corrida.linha;
    }
    // Runs unconditionally: breaks print the footer of full pages only, so the last page, or the
    // single page of an empty report, gets its footer here.
    imprimeRodape(janela, corrida, c);
}

} // namespace printing
