// The host's observation memo as it wraps its text.
#include "printing/common/MorvitguiaMemo.h"

#include "platform/rtl/Utf8.h"

namespace printing::morvitguia {

namespace {

// Where each shown line begins and how many characters it holds.
struct Trecho {
    std::size_t inicio;
    std::size_t tamanho;
};

void quebraLinha(const std::u32string& texto, std::size_t inicio, std::size_t fim, std::size_t largura,
                 std::vector<Trecho>& trechos) {
    if (inicio == fim) {
        trechos.push_back({inicio, 0});
        return;
    }
    while (fim - inicio > largura) {
        std::size_t corte = largura;
        for (std::size_t i = largura + 1; i-- > 1;)
            if (texto[inicio + i] == U' ') {
                corte = i + 1;
                break;
            }
        trechos.push_back({inicio, corte});
        inicio += corte;
    }
    if (fim > inicio) trechos.push_back({inicio, fim - inicio});
}

std::vector<Trecho> trechosMemo(const std::u32string& texto, int largura) {
    std::vector<Trecho> trechos;
    const std::size_t limite = largura > 0 ? static_cast<std::size_t>(largura) : 1;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != U'\r' && texto[i] != U'\n') continue;
        quebraLinha(texto, inicio, i, limite, trechos);
        if (texto[i] == U'\r' && i + 1 < texto.size() && texto[i + 1] == U'\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) quebraLinha(texto, inicio, texto.size(), limite, trechos);
    return trechos;
}

} // namespace

std::vector<std::string> linhasMemo(std::string_view texto, int largura) {
    const std::u32string caracteres = rtl::utf8::decode(texto);
    std::vector<std::string> linhas;
    for (const Trecho& t : trechosMemo(caracteres, largura))
        linhas.push_back(rtl::utf8::encode(std::u32string_view(caracteres).substr(t.inicio, t.tamanho)));
    return linhas;
}

void mantemLinhasMemo(ui::TCustomMemo& memo, std::size_t maximo, int largura) {
    std::u32string caracteres = rtl::utf8::decode(memo.text());
    const std::vector<Trecho> trechos = trechosMemo(caracteres, largura);
    if (trechos.size() <= maximo) return;
    std::size_t corte = trechos[maximo].inicio;
    if (corte > 0 && caracteres[corte - 1] == U'\n') --corte;
    if (corte > 0 && caracteres[corte - 1] == U'\r') --corte;
    caracteres.resize(corte);
    memo.setText(rtl::utf8::encode(caracteres));
}

} // namespace printing::morvitguia
