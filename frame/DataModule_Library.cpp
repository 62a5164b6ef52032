// The library's database module.
#include "frame/DataModule_Library.h"

#include "frame/ConnectStatements.h"
#include "frame/HostProgram.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"

#include <filesystem>

namespace frame {

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(std::string programFolder)
    : programFolder_(std::move(programFolder)), database1_(std::make_unique<data::TDatabase>("Data_Base")),
      cxLocalizer_(ui::create<TcxLocalizer>(*this, "cxLocalizer")) {
    setName("DataModule_Library");
    database1_->setName("Database1");
    database1_->AfterConnect = [this](data::TDatabase& database) { Database1AfterConnect(database); };
    OnCreate = [this](ui::TComponent* sender) { DataModuleCreate(sender); };
}

TDataModule_Library::TDataModule_Library() : TDataModule_Library(HostProgramFolder()) {}

void TDataModule_Library::DataModuleCreate(ui::TComponent*) {
    const std::string path = programFolder_ + "traducaodevexpress.ini";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    try {
        cxLocalizer_->LoadFromFile(path);
        cxLocalizer_->setLanguageIndex(1);
        cxLocalizer_->setActive(true);
    } catch (...) {
        requireApplication().handleException(this);
    }
}

void TDataModule_Library::Database1AfterConnect(data::TDatabase& database) {
    auto query = std::make_unique<data::TQuery>();
    query->setDatabase(&database);
    RunConnectStatements(std::move(query), DefaultCompany(database.Params(), 1));
}

data::TDatabase& Database1() {
    if (DataModule_Library != nullptr) return DataModule_Library->Database1();
    return data::Session::named("Data_Base");
}

} // namespace frame
