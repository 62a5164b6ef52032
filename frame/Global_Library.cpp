// The purchase windows' database module.
#include "frame/Global_Library.h"

#include "frame/Application.h"
#include "frame/ConnectStatements.h"
#include "platform/rtl/Error.h"

namespace frame {

TGlobal_Library* Global_Library = nullptr;

TGlobal_Library::TGlobal_Library()
    : dbxConnection_(std::make_unique<data::TFDConnection>("OracleConnection")) {
    setName("Global_Library");
    dbxConnection_->setName("DBXConnection");
    dbxConnection_->AfterConnect = [this](data::TDatabase& connection) {
        DBXConnectionAfterConnect(connection);
    };
}

void TGlobal_Library::DBXConnectionAfterConnect(data::TFDConnection& connection) {
    auto query = std::make_unique<data::TFDQuery>();
    query->setConnection(&connection);
    RunConnectStatements(std::move(query), DefaultCompany(connection.Params(), 0));
}

TGlobal_Library& CriaGlobalLibrary(ui::TComponent& owner, const std::string& server, const std::string& user,
                                   const std::string& password, const std::string& company) {
    if (Global_Library != nullptr) return *Global_Library;
    auto* module = ui::createForm<TGlobal_Library>(owner);
    data::TStringList& params = module->DBXConnection().Params();
    params.setValues("DATABASE", server);
    params.setValues("USER_NAME", user);
    params.setValues("PASSWORD", password);
    params.setValues("DEFAULT COMPANY", company);
    try {
        module->DBXConnection().Open();
    } catch (...) {
        ui::freeComponent(module);
        throw;
    }
    Global_Library = module;
    return *module;
}

void LiberaGlobalLibrary() {
    if (Global_Library != nullptr) Global_Library->DBXConnection().Close();
    FreeGlobal(Global_Library);
}

data::TFDConnection& DBXConnection() {
    if (Global_Library == nullptr) throw rtl::Error("The purchase connection module does not exist");
    return Global_Library->DBXConnection();
}

} // namespace frame
