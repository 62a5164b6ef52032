// The page footer of the Lorquet certificate: its groups of elements in print order, each in the
// variant the configuration names when the group prints.
#include "printing/certificates/CertificadoPaginadoLorquetRodape.h"

#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/certificates/CertificadoPaginadoCorrida.h"
#include "printing/common/Diversos.h"

namespace printing {

namespace {

using namespace paginado;

// Width of one slice of the order's observation; two slices print, so at most 164 characters
// appear.
constexpr int larguraObservacaoPedido = 82;
constexpr int passoSif = 5;

using Janela = host::TF_CertificadoInspecao;

// Every element's column is moved by DeslocamentoColuna as it stands when the element prints.
void imprimeGrupo(Janela& j, const std::vector<ElementoRodape>& elementos) {
    // Base 0 makes the rows in the lists absolute page rows. A new run is built on each call so
    // that a change to DeslocamentoColuna between two calls takes effect, which listaSif depends
    // on.
    CorridaImpressao(*j.RDprint1, 0, 0, j.DeslocamentoColuna).imprimeElementos(0, elementos);
}

const data::TDataSet& relatorio(const Janela& j) {
    return *j.Q_RelatorioFrig;
}

// Four groups ask this: the city and company row, the S.I.F. row, the transport row and the date
// row. Only the value 1 means yes.
bool imprimeDados(const Janela& j) {
    return j.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger() == 1;
}

// A date of 0 in the edit counts as not typed, and the report's DATA_EMISSAO is used instead.
rtl::TDateTime dataEmissao(const Janela& j) {
    const rtl::TDateTime digitada = j.edit_data_emissao->date();
    return digitada > 0 ? digitada : relatorio(j).FieldByName("DATA_EMISSAO").AsDateTime();
}

// The edit is tested untrimmed, so blanks typed there replace the report's notes.
std::string notas(const Janela& j) {
    return j.edit_notas->text().empty() ? texto(relatorio(j), "NOTAS") : j.edit_notas->text();
}

// With both edits empty the result is still one blank, not an empty text.
std::string graus(const Janela& j) {
    return j.edGrau1->text() + " " + j.edGrau2->text();
}

// The fallback is the window's ConsignatarioAnterior, not the value the paged run stores in
// UltimoConsignatario.
std::string consignatario(const Janela& j) {
    return regraDiversos(j, *j.edit_consignatario, j.ConsignatarioAnterior);
}

std::string destino(const Janela& j) {
    return regraDiversos(j, *j.edit_destino, texto(relatorio(j), "DESTINO"));
}

std::string cidadeEmpresa(const Janela& j) {
    return texto(*j.Q_Empresa, "CIDADE");
}

std::string nomeEmpresa(const Janela& j) {
    return texto(*j.Q_Empresa, "NOME_EMPRESA");
}

std::string sifRelatorio(const Janela& j) {
    return "S.I.F. " + texto(relatorio(j), "SIF");
}

// Must run before any other use of the footer totals in the same footer, because under "METODO_C"
// it is what sets them.
void totaisENotas(Janela& j) {
    if (metodoC()) {
        // imprimeItens stores the page values in the window after each item row, so copying them
        // here makes the footer show the totals of the page being closed. The plain variant leaves
        // both footer totals as it finds them and prints those.
        j.TotalQuantidadeRodape = j.QuantidadePagina;
        j.TotalPesoRodape = j.PesoPagina;
        imprimeGrupo(
            j, {
                   {22, 80, [] { return std::string("Totais"); }},
                   {22, 88, [&] { return formataPeso(j.TotalPesoRodape, 15); }},
                   {22, 107, [&] { return formataQuantidade(j.TotalQuantidadeRodape, 12); }},
                   {23, 25, [&] { return notas(j); }},
                   {23, 75, [&] { return j.edSerie->text(); }},
                   {23, 129, [&] { return graus(j); }},
                   {24, 5, [&] { return j.edObsGeral->text(); }, 8},
                   {25, 28, [&] { return valorTransferencia(j, *j.edtPontoEmbarque, "PONTO_EMBARQUE"); }},
                   {25, 92,
                    [&] {
                        // A ticked CheckBox2 settles the sender, even with an empty edit.
                        // Otherwise the typed sender wins over the report's column.
                        if (j.CheckBox2->checked()) return j.edtRemetente->text();
                        if (!j.edit_remetente->text().empty()) return j.edit_remetente->text();
                        return texto(relatorio(j), "REMETENTE");
                    }},
               });
        return;
    }
    // The plain variant has no "Totais" label: weight and quantity share row 23 with the notes,
    // the series and the grades, and the quantity is 10 wide instead of 12.
    imprimeGrupo(j, {
                        {23, 30, [&] { return notas(j); }},
                        {23, 60, [&] { return j.edSerie->text(); }},
                        {23, 77, [&] { return formataPeso(j.TotalPesoRodape, 15); }},
                        {23, 97, [&] { return formataQuantidade(j.TotalQuantidadeRodape, 10); }},
                        {23, 113, [&] { return graus(j); }},
                        {25, 15, [&] { return j.edObsGeral->text(); }, 8},
                    });
}

// When the configuration turns this off, the city is not lost: linhaData then prints it on the
// date row. Keep the two conditions opposite, or the city prints twice or not at all.
void cidadeEFirma(Janela& j) {
    if (!imprimeDados(j)) return;
    if (metodoC()) {
        imprimeGrupo(j, {{26, 37, [&] { return cidadeEmpresa(j); }}});
        return;
    }
    imprimeGrupo(j, {
                        {26, 37, [&] { return cidadeEmpresa(j); }},
                        {26, 103, [&] { return nomeEmpresa(j); }},
                    });
}

// Under "METODO_C" the brand is the fixed text "LORQUET" unless CheckBox2 is ticked, so the
// report's MARCA column is not read. The origin and the shipper belong to that variant alone.
void marcaEConsignatario(Janela& j) {
    if (metodoC()) {
        imprimeGrupo(
            j, {
                   {26, 27,
                    [&] { return j.CheckBox2->checked() ? j.edtMarca->text() : std::string("LORQUET"); }},
                   {26, 96, [&] { return consignatario(j); }},
                   {27, 36,
                    [&] {
                        return valorTransferencia(j, *j.edtEstabelecimentoOrigem, "ESTABELECIMENTO_ORIGEM");
                    }},
                   {27, 93, [&] { return valorTransferencia(j, *j.edtEmbarcador, "EMBARCADOR"); }},
               });
        return;
    }
    imprimeGrupo(j, {
                        {27, 33, [&] { return valorTransferencia(j, *j.edtMarca, "MARCA"); }},
                        {27, 103, [&] { return consignatario(j); }},
                    });
}

// This is the plant number of the current report row; the numbers of Q_SIF are printed apart by
// listaSif.
void sif(Janela& j) {
    if (!imprimeDados(j)) return;
    if (metodoC()) {
        imprimeGrupo(j, {{28, 47, [&] { return sifRelatorio(j); }}});
        return;
    }
    imprimeGrupo(j, {
                        {28, 47, [&] { return sifRelatorio(j); }},
                        {28, 103, [&] { return nomeEmpresa(j); }},
                    });
}

// Restores DeslocamentoColuna when the S.I.F. list ends, also when reading a number fails.
class DeslocamentoGuardado {
public:
    // Takes the value at construction, so it has to be created before the first change to
    // DeslocamentoColuna.
    explicit DeslocamentoGuardado(Janela& j) : janela_(j), guardado_(j.DeslocamentoColuna) {}
    // The destructor also runs when an exception leaves the loop. Without it the shift would stay
    // in the window and move every later group and the next page's footer to the right.
    ~DeslocamentoGuardado() { janela_.DeslocamentoColuna = guardado_; }
    // Not copyable, so one saved value is put back by one object only.
    DeslocamentoGuardado(const DeslocamentoGuardado&) = delete;
    DeslocamentoGuardado& operator=(const DeslocamentoGuardado&) = delete;

private:
    Janela& janela_;
    const int guardado_;
};

// Q_SIF reopened; each plant number after a blank, 5 columns further than the one before.
void listaSif(Janela& j) {
    const bool c = metodoC();
    if (c) imprimeGrupo(j, {{27, 52, [] { return std::string("S.I.F."); }}});
    // Opening a data set that is already open does not run its query again, so it is closed first;
    // each page's footer then lists the current result.
    j.Q_SIF->Close();
    j.Q_SIF->Open();
    const int linha = c ? 27 : 28;
    const int coluna = c ? 58 : 52;
    const DeslocamentoGuardado guarda(j);
    for (j.Q_SIF->First(); !j.Q_SIF->Eof(); j.Q_SIF->Next()) {
        imprimeGrupo(j, {{linha, coluna, [&] { return " " + texto(*j.Q_SIF, "SIF"); }}});
        // `coluna` stays fixed and the shift grows instead. From a shift of 0 under "METODO_C" the
        // texts go to columns 58, 63 and 68. Each begins with a blank, so a number has room for
        // four characters before the next one; nothing limits how far right the list runs.
        j.DeslocamentoColuna += passoSif;
    }
}

// Only the plain variant with IMPRIME_DADOS_CERTIFICADO at 1 adds the "Rodoviário - " prefix, and
// it starts at column 39 instead of 35.
void transporte(Janela& j) {
    if (metodoC()) {
        imprimeGrupo(j, {{28, 27, [&] { return texto(relatorio(j), "MEIO_TRANSPORTE"); }}});
        return;
    }
    if (imprimeDados(j))
        imprimeGrupo(j, {{29, 39, [&] { return "Rodoviário - " + texto(relatorio(j), "MEIO_TRANSPORTE"); }}});
    else
        imprimeGrupo(j, {{29, 35, [&] { return texto(relatorio(j), "MEIO_TRANSPORTE"); }}});
}

void destinoGrupo(Janela& j) {
    if (metodoC())
        imprimeGrupo(j, {{28, 88, [&] { return destino(j); }}});
    else
        imprimeGrupo(j, {{29, 96, [&] { return destino(j); }}});
}

// Two slices of 82 characters of the order's observation, each trimmed and printed when there is
// text left to print.
void observacaoPedido(Janela& j) {
    // The plain variant has no place for this text and prints none of it.
    if (!metodoC()) return;
    const std::string observacao = texto(relatorio(j), "OBSERVACAO_CERTIFICADO");
    // The start is 1-based and the count is the whole length, more than enough to reach the end.
    // With 200 characters this holds 83 to 200; the second row prints 83 to 164 and the remaining
    // 36 are left out.
    const std::string resto = rtl::utf8::copy(observacao, larguraObservacaoPedido + 1,
                                              static_cast<long long>(rtl::utf8::length(observacao)));
    // Cut first, trimmed second, so blanks at the edge of a slice do not pull characters over from
    // the next one.
    auto fatia = [&](const std::string& t) {
        return RemoveQuebraLinha(j, rtl::Trim(rtl::utf8::copy(t, 1, larguraObservacaoPedido)));
    };
    imprimeGrupo(j, {
                        {29, 74, quando(!rtl::Trim(observacao).empty(), [&] { return fatia(observacao); })},
                        {30, 74, quando(!rtl::Trim(resto).empty(), [&] { return fatia(resto); })},
                    });
}

// An unset seal time or a copy count of 0 gives an empty text, while the seal number comes
// straight from the report row.
void lacreEVias(Janela& j) {
    if (metodoC()) {
        imprimeGrupo(j, {
                            {29, 39, [&] { return horaLacre(j); }},
                            {30, 20, [&] { return texto(relatorio(j), "NUMERO_LACRE"); }},
                            {31, 93, [&] { return viasSePositivo(j); }},
                        });
        return;
    }
    imprimeGrupo(j, {
                        {30, 47, [&] { return horaLacre(j); }},
                        {30, 100, [&] { return texto(relatorio(j), "NUMERO_LACRE"); }},
                        {31, 87, [&] { return viasSePositivo(j); }},
                    });
}

void linhaData(Janela& j) {
    CorridaImpressao impressao(*j.RDprint1, 0, 0, j.DeslocamentoColuna);
    const bool dados = imprimeDados(j);
    const rtl::TDateTime data = dataEmissao(j);
    if (metodoC()) {
        // The city is already on row 26 in this case, so the date stands alone on row 34.
        // Otherwise city and date share row 33, with the date columns moved 25 to the right (84 to
        // 109, 96 to 121, 125 to 150) to make room for the city.
        if (dados) {
            impressao.imprimeLinhaData({34, 84, 96, 125, FormaAno::YYYY}, data);
            return;
        }
        impressao.imprime(33, 71, cidadeEmpresa(j), estiloData);
        impressao.imprimeLinhaData({33, 109, 121, 150, FormaAno::YYYY}, data);
        return;
    }
    // Here the date keeps its row and columns either way; only the city at column 55 comes and
    // goes.
    if (!dados) impressao.imprime(34, 55, cidadeEmpresa(j), estiloData);
    impressao.imprimeLinhaData({34, 94, 106, 135, FormaAno::YYYY}, data);
}

} // namespace

// Called at each page break and once more for the last page. All rows are absolute, so the run's
// current row has no effect. The calls do not go strictly down the page: under "METODO_C" listaSif
// prints on row 27 after sif has printed on row 28.
void ImprimeRodapeCertificadoLorquet(host::TF_CertificadoInspecao& janela) {
    totaisENotas(janela);
    cidadeEFirma(janela);
    marcaEConsignatario(janela);
    sif(janela);
    listaSif(janela);
    transporte(janela);
    destinoGrupo(janela);
    observacaoPedido(janela);
    lacreEVias(janela);
    linhaData(janela);
}

} // namespace printing
