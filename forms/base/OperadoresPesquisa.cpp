// The word search's operator table.
#include "forms/base/OperadoresPesquisa.h"

namespace forms {

namespace {

constexpr OperadorPesquisa operadoresOperadoresPesquisa[] = {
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
    return operadoresOperadoresPesquisa;
}

std::vector<std::string> NomesOperadores() {
    std::vector<std::string> nomes;
    for (const OperadorPesquisa& op : operadoresOperadoresPesquisa)
        nomes.emplace_back(op.nome);
    return nomes;
}

const OperadorPesquisa* OperadorPorNome(std::string_view nome) {
    for (const OperadorPesquisa& op : operadoresOperadoresPesquisa)
        if (nome == op.nome) return &op;
    return nullptr;
}

} // namespace forms
