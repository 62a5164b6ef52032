// The technical sheet's pure rules: the printed height of a text field, the graphic type of a picture
// by its file name, and the sections and queries of each layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exportsettings {

// The text split at its line breaks; each line takes its length in characters divided by
// `pTamanhoLinha`, rounded up (an empty line takes none), of height `pAlturaLinha`. Raises rtl::Error
// when `pTamanhoLinha` is not positive.
double retornaTamanhoMemo(std::string_view pTexto, int pTamanhoLinha, double pAlturaLinha);

// "Bitmap", "GIF", "Icon", "JPEG", "PNG" by the upper-cased extension of the file name; "MetaFile"
// for any other extension or none.
std::string tipoImagem(std::string_view nomeArquivo);

// What a layout shows and opens, by its code ('C', 'E', 'F', 'P').
struct SecoesLayout {
    bool regiaoProduto = false;
    bool idiomas = false;
    bool tabelaNutricional = false;
    bool materiaisEmbalagem = false;
    bool revisao = false;
    // The section the characteristics follow.
    std::string caracteristicasAbaixoDe;
    // The packaging photos follow their material list; else they keep the position the band handlers
    // give them.
    bool fotosAbaixoDosMateriais = false;
    // The queries to open, in order.
    std::vector<std::string> consultas;
};

// False for any other code: nothing is set.
bool secoesDoLayout(char codigo, SecoesLayout& secoes);

} // namespace exportsettings
