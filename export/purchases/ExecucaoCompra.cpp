// One-statement queries of the purchase windows.
#include "export/purchases/ExecucaoCompra.h"

#include "frame/Global_Library.h"
#include "platform/data/FDQuery.h"
#include "platform/data/Field.h"

#include <memory>

namespace exportsettings::compra {

namespace {

// TemLinha, PrimeiroValor and Executa all come through here, the first two by way of Abre. A new
// object per call means that no SQL or parameter of an earlier statement is left over.
std::unique_ptr<data::TQuery> preparaCompra(const std::string& sql, const TParametros& parametros,
                                            data::TDatabase* banco) {
    std::unique_ptr<data::TQuery> query;
    // The query type follows the connection: a given database gets a plain TQuery, and without one
    // a TFDQuery runs on the purchase connection.
    if (banco != nullptr) {
        query = std::make_unique<data::TQuery>();
        query->setDatabase(banco);
    } else {
        query = std::make_unique<data::TFDQuery>();
        query->setDatabase(&frame::DBXConnection());
    }
    query->SQL().setText(sql);
    // Binding goes by name, so the text must already be set, and each name in `parametros` has to
    // occur in it.
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).setValue(valor);
    return query;
}

} // namespace

std::unique_ptr<data::TQuery> Abre(const std::string& sql, const TParametros& parametros,
                                   data::TDatabase* banco) {
    auto query = preparaCompra(sql, parametros, banco);
    query->Open();
    return query;
}

bool TemLinha(const std::string& sql, const TParametros& parametros, data::TDatabase* banco) {
    return !Abre(sql, parametros, banco)->IsEmpty();
}

rtl::Variant PrimeiroValor(const std::string& sql, const TParametros& parametros, data::TDatabase* banco) {
    auto query = Abre(sql, parametros, banco);
    // A row whose first column is null also gives null, so a caller that must tell the two apart
    // needs TemLinha.
    if (query->IsEmpty()) return rtl::Null();
    return query->Fields()[0].Value();
}

void Executa(const std::string& sql, const TParametros& parametros, data::TDatabase* banco) {
    preparaCompra(sql, parametros, banco)->ExecSQL();
}

} // namespace exportsettings::compra
