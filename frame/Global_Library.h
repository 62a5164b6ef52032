// The purchase windows' database module: DBXConnection, a connection of its own opened with the host
// connection's server, user, password and default company; made by the purchase-order list and freed
// with it.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Form.h"

#include <memory>
#include <string>

namespace frame {

class TGlobal_Library : public ui::Derive<"TGlobal_Library", ui::TForm> {
public:
    TGlobal_Library();

    // Connection name "OracleConnection"; its queries map numbers and dates by the purchase rules.
    data::TFDConnection& DBXConnection() { return *dbxConnection_; }

    // Runs the connect statements with "DEFAULT COMPANY" (0 when missing or not a number).
    void DBXConnectionAfterConnect(data::TFDConnection& connection);

private:
    std::unique_ptr<data::TFDConnection> dbxConnection_;
};

// The module while a purchase-order list lives; nothing otherwise.
extern TGlobal_Library* Global_Library;

// When no module exists: makes Global_Library (owned by `owner`), sets on DBXConnection the server as
// its database, the user, the password and "DEFAULT COMPANY", and opens it. An existing module is used
// as it is, its connection untouched. An error while connecting frees the new module and reaches the
// caller.
TGlobal_Library& CriaGlobalLibrary(ui::TComponent& owner, const std::string& server, const std::string& user,
                                   const std::string& password, const std::string& company);
// Closes DBXConnection, frees the module and empties the global (the purchase-order list's
// destruction); nothing when there is none.
void LiberaGlobalLibrary();

// The purchase connection; raises when Global_Library does not exist.
data::TFDConnection& DBXConnection();

} // namespace frame
