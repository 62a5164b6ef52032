// The binding of a library to the host's database connection (DBSync), with the reading of the host's
// hand-over rows.
#pragma once

#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/Application.h"

#include <string>

namespace frame {

// The hand-over rows of NOVRA.NOVRA_SESSION whose name begins with "*BDE*", in N_VALUE order, as the
// text of lines NAME=C_VALUE (every "*BDE*" taken out of the name, a null value empty), each ended by
// a line break; then deletes those rows (no transaction, no commit of its own). Runs on `database`.
std::string LeParametrosSessao(data::TDatabase& database);

// Binds the library: makes the application's window handle, installs `errorHandler` as its handler of
// uncaught errors, closes Database1's datasets and Database1, attaches the host's connection, reads
// and deletes the hand-over rows, detaches, makes those lines Database1's parameter list, attaches
// again and sets the dispatcher's language from "LANGUAGE" (1 when missing or not an integer). Catches
// nothing; steps done before an error stay done. A null handle raises before anything is attached.
void DBSync(ui::TApplication& application, TDataModule_Library& module, db::Connection* handle,
            ui::TExceptionEvent errorHandler);

} // namespace frame
