// Creating the reference database and loading its demo data.
#include "refdb/DemoDocumentos.h"
#include "refdb/DemoLogo.h"
#include "refdb/RefDb.h"
#include "refdb/Script.h"
#include "refdb/Scripts.h"

namespace refdb {
namespace {

// Runs `work` in one transaction: a database is made whole or not at all.
template <class Work> void inTransaction(db::Connection& connection, Work work) {
    connection.startTransaction();
    try {
        work();
        connection.commit();
    } catch (...) {
        if (connection.inTransaction()) connection.rollback();
        throw;
    }
}

void runAll(db::Connection& connection, const std::vector<Script>& scripts) {
    for (const auto& script : scripts)
        runScript(connection, script.name, script.text);
}

} // namespace

void createSchema(db::Connection& connection) {
    inTransaction(connection, [&] { runAll(connection, schemaScripts()); });
}

void loadDemo(db::Connection& connection) {
    inTransaction(connection, [&] {
        runAll(connection, demoScripts());
        // Stored pictures go by a separate update with a blob parameter, as the system writes them.
        for (int empresa : {1, 2}) {
            db::Params params{{"LOGOTIPO", db::Value(demoLogo(empresa))},
                              {"CODIGO_EMPRESA", db::Value(empresa)}};
            connection.execute(
                "UPDATE NOVRA_FIS.EMPRESA SET LOGOTIPO = :LOGOTIPO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                params);
        }
        for (auto [modelo, id] : {std::pair{demoPackingList(), 71}, std::pair{demoCartaEmbarque(), 72}}) {
            db::Params params{{"MODELO", db::Value(modelo)}, {"ID_MODELO_DOCUMENTO", db::Value(id)}};
            connection.execute("UPDATE NOVRA.MODELO_DOCUMENTO SET MODELO = :MODELO"
                               " WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO",
                               params);
        }
    });
}

} // namespace refdb
