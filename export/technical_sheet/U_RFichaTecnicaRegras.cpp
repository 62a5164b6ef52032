// The technical sheet's height, picture type and layout rules.
#include "export/technical_sheet/U_RFichaTecnicaRegras.h"

#include "platform/rtl/Error.h"

#include <cctype>
#include <utility>

namespace exportsettings {
namespace {

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t caracteres(std::string_view linha) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have 10 as their top two bits, which the mask isolates. "Ação" has
    // 6 bytes, two of them continuation bytes, so it counts as 4.
    for (unsigned char c : linha)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

double retornaTamanhoMemo(std::string_view pTexto, int pTamanhoLinha, double pAlturaLinha) {
    // Zero would divide by zero below, and a negative length would turn into a huge unsigned
    // divisor.
    if (pTamanhoLinha <= 0) throw rtl::Error("Tamanho de linha inválido.");
    std::size_t linhas = 0;
    std::size_t inicio = 0;
    // Empty text never enters the loop and gives height 0. A break at the very end adds no line,
    // because the next start is then the text's size.
    while (inicio < pTexto.size()) {
        std::size_t fim = pTexto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) fim = pTexto.size();
        const std::size_t n = caracteres(pTexto.substr(inicio, fim - inicio));
        // Integer division rounded up: with 80 characters to a line, 80 give 159 / 80 = 1 line, 81
        // give 160 / 80 = 2, and an empty line gives 79 / 80 = 0.
        linhas += (n + static_cast<std::size_t>(pTamanhoLinha) - 1) / static_cast<std::size_t>(pTamanhoLinha);
        // CR LF is one break.
        if (fim < pTexto.size() && pTexto[fim] == '\r' && fim + 1 < pTexto.size() && pTexto[fim + 1] == '\n')
            ++fim;
        // On the last line, when no break was found, this passes the end of the text and stops the
        // loop.
        inicio = fim + 1;
    }
    return static_cast<double>(linhas) * pAlturaLinha;
}

std::string tipoImagem(std::string_view nomeArquivo) {
    // The last dot counts, so "foto.v2.jpg" is read as ".JPG"; the dot stays in the extension and
    // in the comparisons below.
    const std::size_t ponto = nomeArquivo.rfind('.');
    std::string extensao;
    if (ponto != std::string_view::npos)
        for (char c : nomeArquivo.substr(ponto))
            extensao += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extensao == ".BMP") return "Bitmap";
    if (extensao == ".GIF") return "GIF";
    if (extensao == ".ICO") return "Icon";
    if (extensao == ".JPEG" || extensao == ".JPG") return "JPEG";
    if (extensao == ".PNG") return "PNG";
    return "MetaFile";
}

bool secoesDoLayout(char codigo, SecoesLayout& secoes) {
    const std::vector<std::string> comercial = {"Q_PadraoMicrobiologico",     "Q_PadraoQualidade",
                                                "Q_InformacaoNutricional",    "Q_ImagensProduto",
                                                "Q_ImagensEmbalagemPrimaria", "Q_ImagensEmbalagemSecundaria"};
    const std::vector<std::string> fabrica = {"Q_PadraoMicrobiologico",       "Q_PadraoQualidade",
                                              "Q_InformacaoNutricional",      "Q_ImagensProduto",
                                              "Q_EmbalagemPrimaria",          "Q_ImagensEmbalagemPrimaria",
                                              "Q_ImagensEmbalagemSecundaria", "Q_EmbalagemSecundaria"};
    // Filled locally and moved to the caller only for a known code, so on false the caller's value
    // keeps what it had.
    SecoesLayout s;
    switch (codigo) {
    case 'C':
        s.regiaoProduto = s.tabelaNutricional = true;
        s.caracteristicasAbaixoDe = "ppSubReportTabelaNutricional";
        s.consultas = comercial;
        break;
    case 'E':
        // The export layout has no nutrition table, so its characteristics hang below another
        // section and Q_InformacaoNutricional is not opened.
        s.idiomas = true;
        s.caracteristicasAbaixoDe = "RegionPadraoProduto";
        s.consultas = {"Q_PadraoMicrobiologico",     "Q_DescricaoIdiomas",
                       "Q_PadraoQualidade",          "Q_ImagensProduto",
                       "Q_ImagensEmbalagemPrimaria", "Q_ImagensEmbalagemSecundaria"};
        break;
    case 'F':
    // Both codes share the packaging material sections; 'P' alone adds the revision, whose query
    // is appended last and so opens after the others.
    case 'P':
        s.regiaoProduto = s.tabelaNutricional = s.materiaisEmbalagem = true;
        s.revisao = codigo == 'P';
        s.caracteristicasAbaixoDe = "ppSubReportTabelaNutricional";
        s.fotosAbaixoDosMateriais = true;
        s.consultas = fabrica;
        if (s.revisao) s.consultas.push_back("Q_Revisao");
        break;
    default:
        return false;
    }
    secoes = std::move(s);
    return true;
}

} // namespace exportsettings
