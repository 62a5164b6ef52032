// The library's database module: Database1 (database name "Data_Base"), on which every query of the
// library runs, the window-language dispatcher and the grid controls' localizer.
#pragma once

#include "frame/CxLocalizer.h"
#include "frame/DataModule.h"
#include "platform/data/Database.h"
#include "platform/lang/Dispatcher.h"

#include <memory>
#include <string>

namespace frame {

class TDataModule_Library : public ui::Derive<"TDataModule_Library", TDataModule> {
public:
    // `programFolder` (ending with '/') is where the grid translation file is looked for.
    explicit TDataModule_Library(std::string programFolder);
    TDataModule_Library();

    data::TDatabase& Database1() { return *database1_; }
    lang::Dispatcher& siLangDispatcher_Main() { return dispatcher_; }
    TcxLocalizer& cxLocalizer() { return *cxLocalizer_; }

    // Loads "traducaodevexpress.ini" from the program folder when it exists, activating its second
    // language (or its last, when it has one); a load error goes to the application's error box and
    // the grid controls keep their built-in texts.
    void DataModuleCreate(ui::TComponent* sender);
    // Runs the connect statements with "DEFAULT COMPANY" (1 when missing or not a number); only for a
    // connection Database1 opens itself, never for the host's attached one.
    void Database1AfterConnect(data::TDatabase& database);

private:
    std::string programFolder_;
    std::unique_ptr<data::TDatabase> database1_;
    lang::Dispatcher dispatcher_;
    TcxLocalizer* cxLocalizer_;
};

// The library's module (made by the start-up, emptied by the shutdown).
extern TDataModule_Library* DataModule_Library;

// The database of the library's queries: DataModule_Library's Database1 while the module exists, else
// the database object named "Data_Base". Raises when there is none.
data::TDatabase& Database1();

} // namespace frame
