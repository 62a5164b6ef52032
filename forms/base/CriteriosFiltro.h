// The criteria of the filter dialog turned into a WHERE clause whose values are all bound
// parameters, and the cached criteria rows that the dialog and the list windows keep.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Variant.h"

#include <string>
#include <vector>

namespace forms {

// One criterion as typed: connector ("E", "OU"; ignored for the first), field, operator, values.
struct TCriterio {
    std::string CONECTOR;
    std::string CAMPO;
    std::string OPERADOR;
    std::string VALOR1;
    std::string VALOR2;
};

// The twelve operators in the order the operator list shows them.
const std::vector<std::string>& OperadoresFiltro();

// A value of the clause, bound to the parameter of that name.
struct TValorFiltro {
    std::string Nome;
    rtl::Variant Valor;
};

struct TClausulaFiltro {
    // The WHERE marker, "WHERE " and one line per criterion; nothing when there is no criterion.
    std::vector<std::string> Linhas;
    std::vector<TValorFiltro> Valores;
};

// A value that is not a date for a date-time field.
class EDataInvalida : public rtl::Error {
public:
    explicit EDataInvalida(const std::string& valor) : rtl::Error("'" + valor + "' is not a valid date") {}
};

// A criterion the database could not compare: an unknown operator, a value that is not a number for
// a number field.
class ECriterioInvalido : public rtl::Error {
public:
    explicit ECriterioInvalido(const std::string& message) : rtl::Error(message) {}
};

// The clause for `criterios` over the fields of `consulta` (each CAMPO found by name: a missing field
// raises the dataset's field-not-found error). Parameters are named `prefixo` followed by a number;
// the caller makes the prefix free of the statement's own names. LIKE operators bind text (a date
// field reads its value as a date all the same); "DENTRO" binds one parameter per element of its
// comma-separated list (each trimmed, one pair of surrounding single quotes taken off); a date-time
// field reads dd/mm/yyyy and keeps the date alone.
TClausulaFiltro MontaClausulaFiltro(const data::TDataSet& consulta, const std::vector<TCriterio>& criterios,
                                    const std::string& prefixo);

// Sets up a criteria query: the statement on dual that yields no row, cached updates, and the update
// object whose statements are only comments, so that rows live in the cache alone.
void PreparaCriterios(data::TQuery& consulta, data::TUpdateSQL& atualizacao);
// The rows of an open criteria dataset, in order (a pending edit is posted first).
std::vector<TCriterio> LeCriterios(data::TDataSet& criterios);
// Empties `destino` (closing and opening it) and appends every row of `origem`, each field copied by
// position, posted.
void CopiaCriterios(data::TDataSet& origem, data::TDataSet& destino);

} // namespace forms
