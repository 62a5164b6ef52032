// The test database object on an in-memory connection.
#include "tests/data/TestDatabase.h"

namespace data::test {

TestDatabase::TestDatabase() : connection(db::Connection::openMemory()) {
    database.attach(*connection);
}

void TestDatabase::exec(const std::string& statements) {
    std::size_t start = 0;
    while (start < statements.size()) {
        std::size_t end = statements.find(";\n", start);
        std::string one =
            statements.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (one.find_first_not_of(" \n") != std::string::npos) connection->execute(one);
        if (end == std::string::npos) break;
        start = end + 2;
    }
}

std::string TestDatabase::rows(const std::string& select) {
    db::Result result = connection->execute(select);
    std::string out;
    for (const auto& row : result.rows) {
        if (!out.empty()) out += ';';
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += '|';
            out += row[i].isNull() ? std::string("~") : row[i].asText();
        }
    }
    return out;
}

void TestDatabase::createSampleTable() {
    exec("CREATE TABLE NOVRA_VEN.T (ID NUMBER(9,0) PRIMARY KEY, NOME VARCHAR2(60), VALOR NUMBER(15,2), "
         "DATA DATE, FOTO BLOB);\n"
         "INSERT INTO NOVRA_VEN.T (ID, NOME, VALOR, DATA) VALUES (1, 'Ana', 10.5, 45000);\n"
         "INSERT INTO NOVRA_VEN.T (ID, NOME, VALOR, DATA) VALUES (2, 'Bruno', 20, 45001.5);\n"
         "INSERT INTO NOVRA_VEN.T (ID, NOME, VALOR) VALUES (3, 'Carla', NULL)");
}

} // namespace data::test
