// NOVRA.PKG_ERRO.MENSAGEM_ERRO: the user's text of a technical database message, from the known texts
// of NOVRA.MENSAGEM_ERRO.
#include "refdb/routines/ErrorText.h"
#include "refdb/routines/Routines.h"

#include "platform/data/sqlite/Connection.h"

namespace refdb::routines {
namespace {

db::Value mensagemErro(db::RoutineCall& call) {
    const auto& technical = call.args.at(0);
    if (technical.isNull()) return {};
    const auto known = call.connection.execute(
        "SELECT PADRAO, MENSAGEM FROM NOVRA.MENSAGEM_ERRO ORDER BY PRIORIDADE, ID_MENSAGEM_ERRO");
    std::vector<ErrorText> texts;
    texts.reserve(known.rows.size());
    for (const auto& row : known.rows)
        texts.push_back({row.at(0).asText(), row.at(1).asText()});
    return db::Value(userMessage(technical.asText(), texts));
}

} // namespace

void addPkgErro(db::Server& server) {
    server.addRoutine({"NOVRA.PKG_ERRO.MENSAGEM_ERRO", mensagemErro, false, 1, 1});
}

} // namespace refdb::routines
