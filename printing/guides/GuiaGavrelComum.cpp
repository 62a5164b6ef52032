// What the Gavrel and Lorquet guides share.
#include "printing/guides/GuiaGavrelComum.h"

#include "platform/dotmatrix/RdOperations.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/Utf8.h"
#include "printing/common/Diversos.h"

namespace printing::gavrel {

namespace {

constexpr std::uint32_t corPadrao = 0x1FFFFFFF;
constexpr int passoSif = 5;
constexpr int larguraParteObservacao = 82;

bool valeMetodo(Metodo metodo) {
    switch (metodo) {
    case Metodo::qualquer:
        return true;
    case Metodo::C:
        return metodoC();
    case Metodo::outro:
        return !metodoC();
    }
    return false;
}

// Sets the value back to what it held at construction, however the scope ends.
class RestauraAoSair {
public:
    explicit RestauraAoSair(int& valor) : valor_(valor), antes_(valor) {}
    ~RestauraAoSair() { valor_ = antes_; }
    RestauraAoSair(const RestauraAoSair&) = delete;
    RestauraAoSair& operator=(const RestauraAoSair&) = delete;

private:
    int& valor_;
    const int antes_;
};

} // namespace

void imprimeElementos(const std::vector<ElementoFaturamento>& elementos, const ImprimeEm& imprime) {
    for (const auto& elemento : elementos) {
        if (!valeMetodo(elemento.metodo)) continue;
        if (elemento.acao) elemento.acao();
        if (elemento.texto) imprime(elemento.linha, elemento.coluna, elemento.texto(), elemento.estilo);
    }
}

void imprimeNaJanela(host::TF_CertificadoInspecao& janela, int linha, int coluna, const std::string& texto,
                     int estilo) {
    dotmatrix::RdImprimeTextoFormatado(*janela.RDprint1, linha, janela.DeslocamentoColuna + coluna, texto,
                                       estilo, corPadrao);
}

void imprimeListaSifJanela(host::TF_CertificadoInspecao& janela, int linha, int coluna,
                           const std::string& prefixo) {
    const RestauraAoSair restaura(janela.DeslocamentoColuna);
    data::TDataSet& sif = *janela.Q_SIF;
    sif.First();
    while (!sif.Eof()) {
        imprimeNaJanela(janela, linha, coluna, prefixo + texto(sif, "SIF"));
        janela.DeslocamentoColuna += passoSif;
        sif.Next();
    }
}

void reabreSif(host::TF_CertificadoInspecao& janela) {
    janela.Q_SIF->Close();
    janela.Q_SIF->Open();
}

bool rodapeResumido(const host::TF_CertificadoInspecao& janela) {
    const data::TDataSet& dados = *janela.Q_Verifica_Imprime_Dados;
    return numero(dados, "IMPRIME_DADOS_CERTIFICADO") == 1 && numero(dados, "SOMA_FRETE_NOTA") == 0;
}

void imprimeObservacaoMemo(CorridaImpressao& corrida, const std::vector<std::string>& linhas,
                           const std::string& separador, int colunaSeparador, int colunaMemo) {
    if (!linhas.empty() || !corrida.paginaCheia()) {
        corrida.quebraSeCheia();
        if (corrida.linha != corrida.primeiraLinha) {
            corrida.imprime(corrida.linha, colunaSeparador, separador, estiloData);
            ++corrida.linha;
        }
    }
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        corrida.quebraSeCheia();
        if (i == 0 || corrida.linha == corrida.primeiraLinha)
            corrida.imprime(corrida.linha, colunaMemo, "OBS : ", estiloData);
        corrida.imprime(corrida.linha, colunaMemo, "      " + linhas[i], estiloData);
        ++corrida.linha;
    }
}

std::string regraDiversos(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& proprio) {
    if (!edicao.text().empty()) return edicao.text();
    return janela.ImprimeDiversos ? "DIVERSOS" : proprio;
}

std::string transferencia(const host::TF_CertificadoInspecao& janela, const ui::TEdit& edicao,
                          const std::string& outro) {
    return janela.CheckBox2->checked() ? edicao.text() : outro;
}

std::string notas(const host::TF_CertificadoInspecao& janela) {
    const std::string edicao = janela.edit_notas->text();
    return edicao.empty() ? texto(*janela.Q_RelatorioImpressao, "NOTAS") : edicao;
}

std::string graus(const host::TF_CertificadoInspecao& janela) {
    return janela.edGrau1->text() + " " + janela.edGrau2->text();
}

std::string origemOuMarcaSif(const data::TDataSet& relatorio) {
    const std::string origem = texto(relatorio, "ESTABELECIMENTO_ORIGEM");
    return !origem.empty() ? origem : texto(relatorio, "MARCA") + " - S.I.F " + texto(relatorio, "SIF");
}

std::string horaLacre(const host::TF_CertificadoInspecao& janela) {
    const double hora = janela.DateTimeEdit3->time();
    return hora != 0 ? formataHora(hora) : std::string();
}

std::string edicaoOuCampo(const ui::TEdit& edicao, const data::TDataSet& relatorio, std::string_view campo) {
    return rtl::Trim(edicao.text()).empty() ? texto(relatorio, campo) : edicao.text();
}

PartesObservacao partesObservacao(host::TF_CertificadoInspecao& janela) {
    const std::string observacao = texto(*janela.Q_RelatorioImpressao, "OBSERVACAO_CERTIFICADO");
    PartesObservacao partes;
    if (rtl::Trim(observacao).empty()) return partes;
    const auto parte = [&](std::string_view de) {
        return RemoveQuebraLinha(janela, rtl::Trim(rtl::utf8::copy(de, 1, larguraParteObservacao)));
    };
    partes.primeira = parte(observacao);
    const std::string resto = rtl::utf8::copy(observacao, larguraParteObservacao + 1,
                                              static_cast<long long>(rtl::utf8::length(observacao)));
    if (!rtl::Trim(resto).empty()) partes.segunda = parte(resto);
    return partes;
}

} // namespace printing::gavrel
