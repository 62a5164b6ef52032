// The print run every layout follows.
#include "printing/common/CorridaImpressao.h"

#include "frame/JuntaLinhas.h"
#include "frame/Rotinas.h"
#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"

namespace printing {

namespace {
constexpr std::uint32_t corPadrao = 0x1FFFFFFF;
}

CorridaImpressao::CorridaImpressao(dotmatrix::TRDprint& componente, int primeiraLinha, int capacidade,
                                   int deslocamento)
    : componente(componente), primeiraLinha(primeiraLinha), capacidade(capacidade),
      deslocamento(deslocamento), linha(primeiraLinha), ultimaLinhaItem(primeiraLinha) {}

void CorridaImpressao::imprime(int linhaTexto, int coluna, std::string_view texto, int estilo) {
    dotmatrix::RdImprimeTextoFormatado(componente, linhaTexto, coluna + deslocamento, texto, estilo,
                                       corPadrao);
}

void CorridaImpressao::imprimeSimples(int linhaTexto, int coluna, std::string_view texto) {
    dotmatrix::RdImprimeTexto(componente, linhaTexto, coluna + deslocamento, texto, corPadrao);
}

void CorridaImpressao::quebraPagina() {
    if (rodape) rodape();
    if (colunaContinua)
        imprime(linhaContinua == LinhaContinua::aposRodape ? linha : ultimaLinhaItem, *colunaContinua,
                "CONTINUA...");
    dotmatrix::RdNovaPagina(componente);
    linha = primeiraLinha;
    quantidadePagina = 0;
    pesoPagina = 0;
}

void CorridaImpressao::quebraSeCheia() {
    if (paginaCheia()) quebraPagina();
}

void CorridaImpressao::imprimeItens(data::TDataSet& dados, const std::vector<ColunaItem>& colunas,
                                    std::string_view campoQuantidade, std::string_view campoPeso,
                                    const std::function<void()>& aposItem) {
    while (!dados.Eof()) {
        quebraSeCheia();
        for (const auto& coluna : colunas)
            imprime(linha, coluna.coluna, coluna.texto(dados));
        quantidadePagina += numero(dados, campoQuantidade);
        pesoPagina += numero(dados, campoPeso);
        dados.Next();
        ultimaLinhaItem = linha;
        ++linha;
        if (aposItem) aposItem();
    }
}

void CorridaImpressao::imprimeObservacao(std::string texto, int largura, char32_t enchimento, int coluna,
                                         int estilo,
                                         const std::function<std::string(std::string)>& trataFatia) {
    while (!texto.empty()) {
        quebraSeCheia();
        std::string fatia = rtl::utf8::copy(texto, 1, largura);
        texto = rtl::utf8::copy(texto, largura + 1, static_cast<long long>(rtl::utf8::length(texto)));
        fatia = rtl::utf8::padRight(fatia, static_cast<std::size_t>(largura), enchimento);
        imprime(linha, coluna, trataFatia ? trataFatia(fatia) : fatia, estilo);
        ++linha;
    }
}

void CorridaImpressao::imprimeEnchimento(std::string_view texto, int coluna, int estilo) {
    while (linhasUsadas() < capacidade) {
        imprime(linha, coluna, texto, estilo);
        ++linha;
    }
}

void CorridaImpressao::imprimeElementos(int base, const std::vector<ElementoRodape>& elementos) {
    for (const auto& elemento : elementos) {
        if (elemento.acao) elemento.acao();
        if (!elemento.texto) continue;
        if (elemento.estilo)
            imprime(base + elemento.linha, elemento.coluna, elemento.texto(), *elemento.estilo);
        else
            imprimeSimples(base + elemento.linha, elemento.coluna, elemento.texto());
    }
}

void CorridaImpressao::imprimeLinhaData(const LinhaData& posicao, rtl::TDateTime data,
                                        std::string_view cidade) {
    if (posicao.colunaCidade)
        imprime(posicao.linha, *posicao.colunaCidade, frame::AlinhaDireita(cidade, posicao.larguraCidade),
                posicao.estilo);
    const PartesData partes = partesData(data, posicao.ano);
    imprime(posicao.linha, posicao.colunaDia, partes.dia, posicao.estilo);
    imprime(posicao.linha, posicao.colunaMes, partes.mes, posicao.estilo);
    imprime(posicao.linha, posicao.colunaAno, partes.ano, posicao.estilo);
}

void CorridaImpressao::finaliza() {
    if (rodape) rodape();
}

std::string textoObservacao(std::string_view obsGeral, std::string_view memo, std::string_view dbMemo) {
    std::string texto = frame::JuntaLinhas(rtl::Trim(obsGeral) + rtl::Trim(memo) + rtl::Trim(dbMemo));
    if (!rtl::Trim(texto).empty()) texto = "OBS: " + texto;
    return texto;
}

std::string texto(const data::TDataSet& dados, std::string_view campo) {
    return dados.FieldByName(campo).AsString();
}

double numero(const data::TDataSet& dados, std::string_view campo) {
    return dados.FieldByName(campo).AsFloat();
}

} // namespace printing
