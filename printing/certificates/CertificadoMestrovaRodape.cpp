// The page footer of the Mestrova, Tarvesk and Vessor certificates.
#include "printing/certificates/CertificadoMestrovaRodape.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"

namespace printing {

namespace {

// clang-format off
//                                     notas     serie     peso      quantid.   temper.    embarque  remetente  marca     consign.   origem    embarcador transporte destino    horaLacre numLacre   vias      cidade    dia        mes        ano
constexpr PosicoesRodapeDrovan conjuntoM {{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 132}, {40, 37}, {40, 110}, {42, 37}, {42, 112}, {44, 40}, {44, 112}, {46, 34}, {46, 112}, {48, 49}, {48, 112}, {50, 90}, {53, 64}, {53, 101}, {53, 117}, {53, 150}};
// Each pair is line, then column, bound by position to the headings above, so two swapped pairs
// still compile and print one field in the other's place.
constexpr PosicoesRodapeDrovan conjuntoTE{{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110}, {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96}, {49, 112}, {49, 146}};
constexpr PosicoesRodapeDrovan conjuntoTN{{34, 34}, {34, 64}, {34, 82}, {34, 104}, {34, 124}, {36, 41}, {36, 110}, {38, 41}, {38, 110}, {40, 53}, {40, 110}, {42, 40}, {42, 110}, {45, 53}, {45, 110}, {47, 99}, {49, 66}, {49, 105}, {49, 119}, {49, 154}};
constexpr PosicoesRodapeDrovan conjuntoVE{{37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37}, {41, 110}, {43, 49}, {43, 110}, {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88}, {53, 64}, {53, 101}, {53, 115}, {53, 150}};
constexpr PosicoesRodapeDrovan conjuntoVN{{36, 30}, {36, 60}, {36, 78}, {36, 100}, {39, 120}, {39, 37}, {39, 106}, {41, 37}, {41, 106}, {43, 49}, {43, 106}, {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88}, {53, 52}, {53, 86}, {53, 105}, {53, 140}};
// clang-format on
// Set M in the not-edible case moves only these two.
constexpr PosicaoRodape temperaturaMNaoComestivel{38, 130};
constexpr PosicaoRodape cidadeMNaoComestivel{53, 62};

// The city is aligned in a 30-column field: in set VN it starts at column 52 and ends at 81, short
// of the day at 86. A wider field has to be checked against the day's column in every set.
constexpr int larguraCidade = 30;

// What one layout's footer does otherwise than the others.
struct RegrasRodape {
    std::size_t larguraConsignatario; // 0: whole
    const char* semHoraLacre;         // printed when the seal time is 0; null: nothing
    bool sifDaJanela;                 // the origin may come from EdtSIF
    FormaAno ano;
    const char* campoPlaca;    // the plate after "ROD: "
    const char* remetenteFixo; // the sender when the transfer is not ticked; null: the header value
};

// clang-format off
constexpr RegrasRodape regrasMestrova{36, "XXXXXX", true,  FormaAno::YY,   "PLACAS",        nullptr};
constexpr RegrasRodape regrasTarvesk { 0, nullptr,  true,  FormaAno::YYYY, "PLACAS",        nullptr};
// With a fixed sender the header's sender is not used here; only a ticked transfer replaces it.
// The plate comes from PLACA_VEICULO, where the other two layouts read PLACAS.
constexpr RegrasRodape regrasVessor  { 0, nullptr,  false, FormaAno::YYYY, "PLACA_VEICULO", "FRIGORIFICO VESSOR LTDA"};
// clang-format on

PosicoesRodapeDrovan posicoes(ConjuntoRodapeMestrova conjunto, bool comestivel) {
    // `comestivel` matters for M alone; the other sets already carry the edible choice in their
    // name.
    switch (conjunto) {
    case ConjuntoRodapeMestrova::M:
        break;
    case ConjuntoRodapeMestrova::TE:
        return conjuntoTE;
    case ConjuntoRodapeMestrova::TN:
        return conjuntoTN;
    case ConjuntoRodapeMestrova::VE:
        return conjuntoVE;
    case ConjuntoRodapeMestrova::VN:
        return conjuntoVN;
    }
    // Works on a copy, because the set itself is constant. When not edible, the temperature goes
    // from column 132 to 130 and the city from 64 to 62, on the same lines.
    PosicoesRodapeDrovan m = conjuntoM;
    if (!comestivel) {
        m.temperatura = temperaturaMNaoComestivel;
        m.cidade = cidadeMNaoComestivel;
    }
    return m;
}

// The rules belong to the layout, so the edible and not-edible sets of one layout share them. The
// reference stays valid because it points to a constant of the namespace.
const RegrasRodape& regras(ConjuntoRodapeMestrova conjunto) {
    switch (conjunto) {
    case ConjuntoRodapeMestrova::M:
        return regrasMestrova;
    case ConjuntoRodapeMestrova::TE:
    case ConjuntoRodapeMestrova::TN:
        return regrasTarvesk;
    case ConjuntoRodapeMestrova::VE:
    case ConjuntoRodapeMestrova::VN:
        break;
    }
    return regrasVessor;
}

// Today unless the company prints the certificate data (IMPRIME_DADOS_CERTIFICADO 1): the issue date.
rtl::TDateTime dataSegundoParametro(const host::TF_CertificadoInspecao& janela, rtl::TDateTime emissao) {
    return janela.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO").AsInteger() != 1
               ? rtl::Date()
               : emissao;
}

// M and VN carry the issue date on every page, while TE and TN follow the company parameter. VE
// mixes both: with the parameter at 0, a three-page certificate shows today on pages 1 and 2 and
// the issue date on page 3.
rtl::TDateTime dataFechamento(const host::TF_CertificadoInspecao& janela, ConjuntoRodapeMestrova conjunto,
                              bool fechamento, rtl::TDateTime emissao) {
    switch (conjunto) {
    case ConjuntoRodapeMestrova::TE:
    case ConjuntoRodapeMestrova::TN:
        return dataSegundoParametro(janela, emissao);
    case ConjuntoRodapeMestrova::VE:
        return fechamento ? emissao : dataSegundoParametro(janela, emissao);
    case ConjuntoRodapeMestrova::M:
    case ConjuntoRodapeMestrova::VN:
        break;
    }
    return emissao;
}

// The window's text when not empty (blanks count as text), else `outro`.
std::string ouEntao(const ui::TEdit& edicao, const std::string& outro) {
    return edicao.text().empty() ? outro : edicao.text();
}

// Keeps the first `largura` characters, counted from 1: with 36, a name of 40 loses its last 4.
// Width 0 must be tested first, since here it means no limit.
std::string corta(const std::string& texto, std::size_t largura) {
    return largura == 0 ? texto : rtl::utf8::copy(texto, 1, static_cast<long long>(largura));
}

} // namespace

// Picks positions and rules once, then prints field by field. The totals are read from the run and
// not reset here, so the caller must clear them only after this call.
void ImprimeRodapeCertificadoMestrova(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                      ConjuntoRodapeMestrova conjunto, bool comestivel, bool fechamento,
                                      const CabecalhoDrovan& cabecalho) {
    const data::TDataSet& r = *janela.Q_RelatorioImpressao;
    const PosicoesRodapeDrovan p = posicoes(conjunto, comestivel);
    const RegrasRodape& regra = regras(conjunto);
    // A ticked transfer takes the loading place, sender, brand, origin and shipper from the window
    // as they stand, even when empty. Consignee, destination, plate and seal do not depend on it.
    const bool transferencia = janela.CheckBox2->checked();
    auto imprime = [&](PosicaoRodape posicao, const std::string& valor) {
        corrida.imprime(posicao.linha, posicao.coluna, valor);
    };

    imprime(p.notas, ouEntao(*janela.edit_notas, texto(r, "NOTAS")));
    imprime(p.serie, janela.edSerie->text());
    imprime(p.peso, formataPeso(corrida.pesoPagina, 15));
    imprime(p.quantidade, formataQuantidade(corrida.quantidadePagina, 10));
    // Only the exact text "0" in the first field suppresses the temperature; an empty field or
    // "00" still prints, together with the second field.
    if (janela.edGrau1->text() != "0")
        imprime(p.temperatura, janela.edGrau1->text() + " " + janela.edGrau2->text());
    imprime(p.pontoEmbarque, transferencia ? janela.edtPontoEmbarque->text() : texto(r, "PONTO_EMBARQUE"));
    imprime(p.remetente, transferencia         ? janela.edtRemetente->text()
                         : regra.remetenteFixo ? std::string(regra.remetenteFixo)
                                               : cabecalho.remetente);
    imprime(p.marca, transferencia ? janela.edtMarca->text() : texto(r, "MARCA"));
    const std::size_t largura = regra.larguraConsignatario;
    // Text typed in the window wins even over "DIVERSOS". The layout's width applies to the typed
    // text and to the header value: Mestrova cuts both at 36 characters, the others print them
    // whole.
    imprime(p.consignatario, !janela.edit_consignatario->text().empty()
                                 ? corta(janela.edit_consignatario->text(), largura)
                             : janela.ImprimeDiversos ? std::string("DIVERSOS")
                                                      : corta(cabecalho.consignatario, largura));
    // The first source that applies wins: the window on a transfer, the row's establishment,
    // EdtSIF where the layout allows it, and last the row's SIF. Blanks alone in EdtSIF do not
    // count, but text that counts is printed untrimmed. The last case always applies, so outside a
    // transfer the field is never empty.
    std::string origem;
    if (transferencia)
        origem = janela.edtEstabelecimentoOrigem->text();
    else if (!texto(r, "ESTABELECIMENTO_ORIGEM").empty())
        origem = texto(r, "ESTABELECIMENTO_ORIGEM");
    else if (regra.sifDaJanela && !rtl::Trim(janela.EdtSIF->text()).empty())
        origem = "SIF - " + janela.EdtSIF->text();
    else
        origem = "SIF - " + texto(r, "SIF");
    imprime(p.origem, origem);
    imprime(p.embarcador, transferencia ? janela.edtEmbarcador->text() : cabecalho.embarcador);
    // The column name comes from the layout's rules, so the open report must supply that column:
    // PLACAS or PLACA_VEICULO.
    imprime(p.transporte, "ROD: " + texto(r, regra.campoPlaca));
    imprime(p.destino,
            ouEntao(*janela.edit_destino, janela.ImprimeDiversos ? "DIVERSOS" : texto(r, "DESTINO")));
    // A time of 0, which is also 00:00, counts as not filled in: Mestrova then prints "XXXXXX" and
    // the other layouts leave the place blank.
    if (janela.DateTimeEdit3->time() != 0)
        imprime(p.horaLacre, formataHora(janela.DateTimeEdit3->time()));
    else if (regra.semHoraLacre)
        imprime(p.horaLacre, regra.semHoraLacre);
    imprime(p.numeroLacre, texto(r, "NUMERO_LACRE"));
    // A count of 0 or less leaves the place blank.
    if (janela.edVias->value() > 0) imprime(p.vias, formataVias(janela.edVias->value()));

    imprime(p.cidade, frame::AlinhaDireita(texto(*janela.Q_Empresa, "CIDADE"), larguraCidade));
    // Day, month and year are split because each has its own column, such as 101, 117 and 150 in
    // set M. The layout's rule sets the form of the year.
    const PartesData data =
        partesData(dataFechamento(janela, conjunto, fechamento, cabecalho.emissao), regra.ano);
    imprime(p.dia, data.dia);
    imprime(p.mes, data.mes);
    imprime(p.ano, data.ano);
}

} // namespace printing
