// The after-connect statements of the database modules.
#include "frame/ConnectStatements.h"

#include "frame/RolePassword.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/StrConv.h"

namespace frame {

double DefaultCompany(const data::TStringList& params, double fallback) {
    double company = 0;
    return rtl::TryStrToFloat(params.Values("DEFAULT COMPANY"), company) ? company : fallback;
}

namespace {

void run(data::TQuery& query, std::string text) {
    query.SQL().Clear();
    query.SQL().Add(std::move(text));
    query.ExecSQL();
}

// The role password as a quoted name, so that no character of it can change the statement; a double
// quote or a control character cannot be written so and is refused before anything is sent.
std::string senhaPapelCitada() {
    const std::string senha = RolePassword();
    for (const char c : senha)
        if (c == '"' || static_cast<unsigned char>(c) < ' ')
            throw rtl::Error("The role password cannot hold a double quote or a control character.");
    return '"' + senha + '"';
}

} // namespace

void RunConnectStatements(std::unique_ptr<data::TQuery> query, double company) {
    run(*query, "SET ROLE NOVRA_USER IDENTIFIED BY " + senhaPapelCitada());
    run(*query, "BEGIN NOVRA.SET_NLS_PARAMETERS; END;");
    query->SQL().Clear();
    query->SQL().Add("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;");
    query->ParamByName("empresa").setAsFloat(company);
    query->ExecSQL();
}

} // namespace frame
