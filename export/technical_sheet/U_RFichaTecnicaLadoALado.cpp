// Rows of several pipelines read side by side.
#include "export/technical_sheet/U_RFichaTecnicaLadoALado.h"

#include <charconv>
#include <utility>

namespace exportsettings {

// Joins several pipelines into one whose rows hold numbered slots, so that a band can print lists
// next to each other. first() reads each source to its end into linhas_; next() and eof() then
// only walk that grid, and the readers look into the row at atual_. Until first() has run the grid
// is empty and eof() is true.
PipelineLadoALado::PipelineLadoALado(std::string name, std::vector<Fonte> fontes)
    : Pipeline(std::move(name)), fontes_(std::move(fontes)) {
    for (const Fonte& f : fontes_)
        totalVagas_ += f.vagas;
}

void PipelineLadoALado::first() {
    linhas_.clear();
    atual_ = 0;
    int primeira = 0;
    for (const Fonte& f : fontes_) {
        std::size_t indice = 0;
        for (f.pipeline->first(); !f.pipeline->eof(); f.pipeline->next(), ++indice) {
            // `vagas` must be at least 1, as it divides the row index. With 2 slots, source row 3
            // lands in row 3 / 2 = 1, slot primeira + 1.
            const std::size_t linha = indice / static_cast<std::size_t>(f.vagas);
            if (linhas_.size() <= linha) linhas_.resize(linha + 1, std::vector<Vaga>(totalVagas_));
            Vaga& v = linhas_[linha][primeira + static_cast<int>(indice % static_cast<std::size_t>(f.vagas))];
            v.ocupada = true;
            for (const std::string& c : f.campos)
                v.valores[c] = f.pipeline->value(c);
            for (const std::string& c : f.dados)
                v.dados[c] = f.pipeline->bytes(c);
        }
        primeira += f.vagas;
    }
}

// Splits "1.DESCRICAO" into slot 1 and `campo` DESCRICAO. A missing dot, a prefix that is no
// number or a slot out of range goes to unknownField; past the last row the result is null.
const PipelineLadoALado::Vaga* PipelineLadoALado::vaga(std::string_view field,
                                                       std::string_view& campo) const {
    const std::size_t ponto = field.find('.');
    int indice = -1;
    if (ponto == std::string_view::npos ||
        std::from_chars(field.data(), field.data() + ponto, indice).ec != std::errc() || indice < 0 ||
        indice >= totalVagas_)
        unknownField(field);
    campo = field.substr(ponto + 1);
    return eof() ? nullptr : &linhas_[atual_][static_cast<std::size_t>(indice)];
}

rtl::Variant PipelineLadoALado::value(std::string_view field) const {
    std::string_view campo;
    const Vaga* v = vaga(field, campo);
    if (!v || !v->ocupada) return rtl::Null();
    const auto it = v->valores.find(campo);
    if (it == v->valores.end()) {
        // A field listed only in `dados` is known but has no plain value, so it reads null.
        if (v->dados.count(campo)) return rtl::Null();
        unknownField(field);
    }
    return it->second;
}

std::vector<std::uint8_t> PipelineLadoALado::bytes(std::string_view field) const {
    std::string_view campo;
    const Vaga* v = vaga(field, campo);
    if (!v || !v->ocupada) return {};
    const auto it = v->dados.find(campo);
    return it == v->dados.end() ? Pipeline::bytes(field) : it->second;
}

bool PipelineLadoALado::ocupada(int vaga) const {
    return !eof() && vaga >= 0 && vaga < totalVagas_ &&
           linhas_[atual_][static_cast<std::size_t>(vaga)].ocupada;
}

} // namespace exportsettings
