// Rewriting a statement's condition and sort between its marker lines.
#include "forms/base/ClausulasSql.h"

#include "platform/rtl/TextCase.h"

namespace forms {

int UltimaLinhaCom(const data::TStringList& linhas, std::string_view marcador) {
    for (int i = linhas.Count() - 1; i >= 0; --i)
        if (linhas[i].find(marcador) != std::string::npos) return i;
    return -1;
}

std::string IdentificadorEntreAspas(std::string_view nome) {
    std::string texto = "\"";
    for (char c : nome) {
        texto += c;
        if (c == '"') texto += '"';
    }
    return texto + "\"";
}

void TrocaOrdenacao(data::TStringList& sql, std::string_view campo, bool garanteWhere) {
    // One change for the whole rewrite: parameters whose names stay keep their values.
    sql.BeginUpdate();
    const bool temWhere = UltimaLinhaCom(sql, MarcadorWhere) >= 0;
    if (const int ordem = UltimaLinhaCom(sql, MarcadorOrderBy); ordem >= 0)
        while (sql.Count() > ordem)
            sql.Delete(sql.Count() - 1);
    if (garanteWhere && !temWhere) sql.Add(std::string(MarcadorWhere));
    sql.Add(std::string(MarcadorOrderBy));
    sql.Add("ORDER BY " + IdentificadorEntreAspas(campo));
    sql.EndUpdate();
}

bool TrocaCondicao(data::TStringList& sql, const std::string& condicao) {
    const int where = UltimaLinhaCom(sql, MarcadorWhere);
    const int ordem = UltimaLinhaCom(sql, MarcadorOrderBy);
    if (where < 0 || ordem < 0 || ordem < where) return false;
    sql.BeginUpdate();
    for (int i = where; i < ordem; ++i)
        sql.Delete(where);
    sql.Insert(where, std::string(MarcadorWhere));
    sql.Insert(where + 1, condicao);
    sql.EndUpdate();
    return true;
}

std::string PrefixoLivre(std::string base, const std::vector<std::string>& existentes) {
    for (;;) {
        const std::string prefixo = rtl::UpperCase(base);
        bool livre = true;
        for (const std::string& nome : existentes)
            if (rtl::UpperCase(nome).starts_with(prefixo)) livre = false;
        if (livre) return base;
        base = "X" + base;
    }
}

} // namespace forms
