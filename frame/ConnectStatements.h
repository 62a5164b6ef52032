// The statements both database modules run on a connection of their own as soon as it opens: the
// role of the system's users, the session's language settings and the current company.
#pragma once

#include "platform/data/Query.h"
#include "platform/data/StringList.h"

#include <memory>

namespace frame {

// "DEFAULT COMPANY" of a parameter list as a number; `fallback` when it is missing or not a number.
double DefaultCompany(const data::TStringList& params, double fallback);

// Runs, on the query's database and in this order, "SET ROLE NOVRA_USER IDENTIFIED BY" and the role
// password (RolePassword), "BEGIN NOVRA.SET_NLS_PARAMETERS; END;" and
// "BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(:empresa); END;" with the company as a floating-point number.
// The query is freed at the end, also on error; errors reach the caller and never show the password.
void RunConnectStatements(std::unique_ptr<data::TQuery> query, double company);

} // namespace frame
