// The word search's operator table.
#include "forms/base/OperadoresPesquisa.h"

namespace forms {

namespace {

constexpr OperadorPesquisa operadores[] = {
    {"Iniciado", "LIKE", "", "%"},
    {"Finalizado", "LIKE", "%", ""},
    {"Contendo", "LIKE", "%", "%"},
    {"=", "=", "", ""},
    {"<", "<", "", ""},
    {"<=", "<=", "", ""},
    {">", ">", "", ""},
    {">=", ">=", "", ""},
    {"<>", "<>", "", ""},
};

} // namespace

std::span<const OperadorPesquisa> OperadoresPesquisa() {
    return operadores;
}

std::vector<std::string> NomesOperadores() {
    std::vector<std::string> nomes;
    for (const OperadorPesquisa& op : operadores)
        nomes.emplace_back(op.nome);
    return nomes;
}

const OperadorPesquisa* OperadorPorNome(std::string_view nome) {
    for (const OperadorPesquisa& op : operadores)
        if (nome == op.nome) return &op;
    return nullptr;
}

} // namespace forms
