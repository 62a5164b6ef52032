// The filter's clause: connectors, operators, operands and their bound values.
#include "forms/base/CriteriosFiltro.h"

#include "forms/base/ClausulasSql.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateParse.h"
#include "platform/rtl/StrConv.h"
#include "platform/rtl/TextEdit.h"

#include <cmath>

namespace forms {

namespace {

enum class Operando { Um, Lista, Dois, Nenhum };

struct Operador {
    std::string nome;
    std::string escrito;
    Operando operando = Operando::Um;
    bool like = false;
    std::string antes, depois; // the wildcards of a LIKE
};

const std::vector<Operador>& operadores() {
    static const std::vector<Operador> lista = {
        {"CONTENDO", "LIKE", Operando::Um, true, "%", "%"},
        {"DENTRO", "IN", Operando::Lista, false, "", ""},
        {"DIFERENTE", "<>", Operando::Um, false, "", ""},
        {"ENTRE", "BETWEEN", Operando::Dois, false, "", ""},
        {"FINALIZADO", "LIKE", Operando::Um, true, "%", ""},
        {"IGUAL", "=", Operando::Um, false, "", ""},
        {"INICIADO", "LIKE", Operando::Um, true, "", "%"},
        {"MAIOR", ">", Operando::Um, false, "", ""},
        {"MAIOR IGUAL", ">=", Operando::Um, false, "", ""},
        {"MENOR", "<", Operando::Um, false, "", ""},
        {"MENOR IGUAL", "<=", Operando::Um, false, "", ""},
        {"NULO", "IS NULL", Operando::Nenhum, false, "", ""},
    };
    return lista;
}

const Operador& operador(const std::string& nome) {
    for (const Operador& op : operadores())
        if (op.nome == nome) return op;
    throw ECriterioInvalido("Operador de filtro desconhecido: \"" + nome + "\"");
}

rtl::FormatSettings formatoData() {
    rtl::FormatSettings fs = rtl::formatSettings();
    fs.ShortDateFormat = "dd/mm/yyyy";
    fs.DateSeparator = '/';
    return fs;
}

// The value typed for a criterion on `campo`, in the field's kind.
rtl::Variant valorDoCampo(const data::TField& campo, const std::string& texto, bool like) {
    const data::TFieldType tipo = campo.DataType();
    if (data::isDateTimeType(tipo)) {
        rtl::TDateTime data = 0;
        if (!rtl::TryStrToDate(texto, data, formatoData())) throw EDataInvalida(texto);
        return rtl::Variant::fromDateTime(std::floor(data));
    }
    if (like || data::isTextType(tipo) || !data::isNumericType(tipo)) return rtl::Variant(texto);
    if (data::isIntegerType(tipo)) {
        std::int64_t numero = 0;
        if (rtl::TryStrToInt64(rtl::Trim(texto), numero)) return rtl::Variant(static_cast<long long>(numero));
    } else {
        double numero = 0;
        if (rtl::TryStrToFloat(texto, numero)) return rtl::Variant(numero);
    }
    throw ECriterioInvalido("'" + texto + "' não é um número válido para o campo " + campo.FieldName());
}

std::string semAspas(std::string elemento) {
    elemento = rtl::Trim(elemento);
    if (elemento.size() >= 2 && elemento.front() == '\'' && elemento.back() == '\'')
        elemento = elemento.substr(1, elemento.size() - 2);
    return elemento;
}

std::vector<std::string> elementos(const std::string& lista) {
    std::vector<std::string> itens;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t virgula = lista.find(',', inicio);
        itens.push_back(semAspas(lista.substr(inicio, virgula - inicio)));
        if (virgula == std::string::npos) return itens;
        inicio = virgula + 1;
    }
}

class Montagem {
public:
    Montagem(const data::TDataSet& consulta, const std::string& prefixo)
        : consulta_(consulta), prefixo_(prefixo) {}

    std::string linha(const TCriterio& criterio, bool primeiro) {
        const data::TField& campo = consulta_.FieldByName(rtl::Trim(criterio.CAMPO));
        const Operador& op = operador(rtl::Trim(criterio.OPERADOR));
        std::string conector;
        if (!primeiro) conector = rtl::Trim(criterio.CONECTOR) == "OU" ? "OR" : "AND";
        std::string texto =
            conector + "  " + IdentificadorEntreAspas(rtl::Trim(criterio.CAMPO)) + " " + op.escrito;
        const std::string valor1 = rtl::Trim(criterio.VALOR1);
        switch (op.operando) {
        case Operando::Nenhum:
            return texto;
        case Operando::Um:
            return texto + " " + parametro(campo, op.antes + valor1 + op.depois, op.like);
        case Operando::Dois: {
            const std::string primeiro = parametro(campo, valor1, false);
            return texto + " " + primeiro + " AND " + parametro(campo, rtl::Trim(criterio.VALOR2), false);
        }
        case Operando::Lista: {
            std::string lista;
            for (const std::string& elemento : elementos(valor1))
                lista += (lista.empty() ? "" : ", ") + parametro(campo, elemento, false);
            return texto + " (" + lista + ")";
        }
        }
        return texto;
    }

    std::vector<TValorFiltro> valores;

private:
    std::string parametro(const data::TField& campo, const std::string& texto, bool like) {
        TValorFiltro valor{prefixo_ + std::to_string(valores.size() + 1), valorDoCampo(campo, texto, like)};
        valores.push_back(valor);
        return ":" + valor.Nome;
    }

    const data::TDataSet& consulta_;
    std::string prefixo_;
};

} // namespace

const std::vector<std::string>& OperadoresFiltro() {
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> lista;
        for (const Operador& op : operadores())
            lista.push_back(op.nome);
        return lista;
    }();
    return nomes;
}

TClausulaFiltro MontaClausulaFiltro(const data::TDataSet& consulta, const std::vector<TCriterio>& criterios,
                                    const std::string& prefixo) {
    TClausulaFiltro clausula;
    Montagem montagem(consulta, prefixo);
    for (std::size_t i = 0; i < criterios.size(); ++i) {
        if (i == 0) {
            clausula.Linhas.emplace_back(MarcadorWhere);
            clausula.Linhas.emplace_back("WHERE ");
        }
        clausula.Linhas.push_back(montagem.linha(criterios[i], i == 0));
    }
    clausula.Valores = std::move(montagem.valores);
    return clausula;
}

void PreparaCriterios(data::TQuery& consulta, data::TUpdateSQL& atualizacao) {
    consulta.setDatabaseName("Data_base");
    consulta.SQL().setText("select rpad(' ',2) CONECTOR,\n"
                           "       rpad(' ',30) CAMPO,\n"
                           "       rpad(' ',15) OPERADOR,\n"
                           "       rpad(' ',40) VALOR1,\n"
                           "       rpad(' ',40) VALOR2\n"
                           "  from dual\n"
                           " where 1 = 0");
    atualizacao.ModifySQL().setText("/* inserido para permitir alterar */");
    atualizacao.InsertSQL().setText("/* inserido para permitir inserir */");
    atualizacao.DeleteSQL().setText("/* inserido para permitir excluir */");
    consulta.setCachedUpdates(true);
    consulta.setUpdateObject(&atualizacao);
}

std::vector<TCriterio> LeCriterios(data::TDataSet& criterios) {
    std::vector<TCriterio> lista;
    criterios.CheckBrowseMode();
    for (criterios.First(); !criterios.Eof(); criterios.Next()) {
        auto texto = [&](const char* nome) { return criterios.FieldByName(nome).AsString(); };
        lista.push_back(
            {texto("CONECTOR"), texto("CAMPO"), texto("OPERADOR"), texto("VALOR1"), texto("VALOR2")});
    }
    return lista;
}

void CopiaCriterios(data::TDataSet& origem, data::TDataSet& destino) {
    origem.CheckBrowseMode();
    destino.Close();
    destino.Open();
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        const int campos = std::min(origem.FieldCount(), destino.FieldCount());
        for (int i = 0; i < campos; ++i)
            destino.Fields()[i].setValue(origem.Fields()[i].Value());
        destino.Post();
    }
}

} // namespace forms
