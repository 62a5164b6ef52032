// The page footer of the Drovan certificates.
#include "printing/certificates/CertificadoDrovanRodape.h"

#include "frame/Rotinas.h"
#include "platform/rtl/TextEdit.h"

namespace printing {

namespace {

struct Posicao {
    int linha;
    int coluna;
};

// The positions of one column set, in the order the elements print.
struct PosicoesRodape {
    Posicao notas, serie, peso, quantidade, temperatura, pontoEmbarque, remetente, marca, consignatario,
        origem, embarcador, transporte, destino, horaLacre, numeroLacre, vias, cidade, dia, mes, ano;
};

// clang-format off
constexpr PosicoesRodape conjuntoD{
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106},
    {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101},
    {50, 115}, {50, 150}};
constexpr PosicoesRodape conjuntoN{
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106},
    {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101},
    {49, 115}, {49, 150}};
constexpr PosicoesRodape conjuntoC{
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106},
    {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 64}, {47, 101},
    {47, 117}, {47, 150}};
// clang-format on
constexpr int colunaCidadeCorlinaNaoComestivel = 62;
constexpr int larguraCidade = 30;

PosicoesRodape posicoes(ConjuntoRodapeDrovan conjunto, bool comestivel) {
    switch (conjunto) {
    case ConjuntoRodapeDrovan::D:
        return conjuntoD;
    case ConjuntoRodapeDrovan::N:
        return conjuntoN;
    case ConjuntoRodapeDrovan::C:
        break;
    }
    PosicoesRodape c = conjuntoC;
    if (!comestivel) c.cidade.coluna = colunaCidadeCorlinaNaoComestivel;
    return c;
}

// The window's text when not empty (blanks count as text), else `outro`.
std::string ouEntao(const ui::TEdit& edicao, const std::string& outro) {
    return edicao.text().empty() ? outro : edicao.text();
}

} // namespace

void ImprimeRodapeCertificadoDrovan(host::TF_CertificadoInspecao& janela, CorridaImpressao& corrida,
                                    ConjuntoRodapeDrovan conjunto, bool comestivel,
                                    const CabecalhoDrovan& cabecalho) {
    const data::TDataSet& r = *janela.Q_RelatorioFrig;
    const PosicoesRodape p = posicoes(conjunto, comestivel);
    const bool transferencia = janela.CheckBox2->checked();
    auto imprime = [&](Posicao posicao, const std::string& valor) {
        corrida.imprime(posicao.linha, posicao.coluna, valor);
    };

    imprime(p.notas, ouEntao(*janela.edit_notas, texto(r, "NOTAS")));
    imprime(p.serie, janela.edSerie->text());
    imprime(p.peso, formataPeso(corrida.pesoPagina, 15));
    imprime(p.quantidade, formataQuantidade(corrida.quantidadePagina, 10));
    if (janela.edGrau1->text() != "0")
        imprime(p.temperatura, janela.edGrau1->text() + " " + janela.edGrau2->text());
    imprime(p.pontoEmbarque, transferencia ? janela.edtPontoEmbarque->text() : texto(r, "PONTO_EMBARQUE"));
    imprime(p.remetente, transferencia ? janela.edtRemetente->text() : cabecalho.remetente);
    imprime(p.marca, transferencia ? janela.edtMarca->text() : texto(r, "MARCA"));
    imprime(p.consignatario, ouEntao(*janela.edit_consignatario,
                                     janela.ImprimeDiversos ? "DIVERSOS" : cabecalho.consignatario));
    std::string origem;
    if (transferencia)
        origem = janela.edtEstabelecimentoOrigem->text();
    else if (!texto(r, "ESTABELECIMENTO_ORIGEM").empty())
        origem = texto(r, "ESTABELECIMENTO_ORIGEM");
    else if (!rtl::Trim(janela.EdtSIF->text()).empty())
        origem = "SIF - " + janela.EdtSIF->text();
    else
        origem = "SIF - " + texto(r, "SIF");
    imprime(p.origem, origem);
    imprime(p.embarcador, transferencia ? janela.edtEmbarcador->text() : cabecalho.embarcador);
    imprime(p.transporte,
            "ROD: " + texto(r, conjunto == ConjuntoRodapeDrovan::C ? "PLACA_VEICULO" : "PLACAS"));
    imprime(p.destino,
            ouEntao(*janela.edit_destino, janela.ImprimeDiversos ? "DIVERSOS" : texto(r, "DESTINO")));
    if (janela.DateTimeEdit3->time() != 0) imprime(p.horaLacre, formataHora(janela.DateTimeEdit3->time()));
    imprime(p.numeroLacre, texto(r, "NUMERO_LACRE"));
    if (janela.edVias->value() > 0) imprime(p.vias, formataVias(janela.edVias->value()));

    imprime(p.cidade, frame::AlinhaDireita(texto(*janela.Q_Empresa, "CIDADE"), larguraCidade));
    const PartesData data = partesData(cabecalho.emissao, FormaAno::YYYY);
    imprime(p.dia, data.dia);
    imprime(p.mes, data.mes);
    imprime(p.ano, data.ano);
}

} // namespace printing
