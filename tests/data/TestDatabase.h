// A database object "Data_Base" attached to a private in-memory engine connection, with helpers to run
// statements and read table rows as text.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/sqlite/Connection.h"

#include <memory>
#include <string>

namespace data::test {

class TestDatabase {
public:
    TestDatabase();

    // Runs statements separated by ';' at line ends.
    void exec(const std::string& statements);
    // Every row of the query, cells joined by '|' (null as "~"), rows by ';'.
    std::string rows(const std::string& select);

    // The table NOVRA_VEN.T (ID, NOME, VALOR, DATA, FOTO) with rows 1 "Ana" 10.5, 2 "Bruno" 20,
    // 3 "Carla" null.
    void createSampleTable();

    std::unique_ptr<db::Connection> connection;
    TDatabase database{"Data_Base"};
};

} // namespace data::test
