// Builds the benchmarks' database through the engine.
#include "bench/BenchDatabase.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace bench {

BenchDatabase& BenchDatabase::get() {
    static BenchDatabase database;
    return database;
}

BenchDatabase::BenchDatabase()
    : path_((std::filesystem::temp_directory_path() / ("orvalis-bench-" + std::to_string(::getpid()) + ".db"))
                .string()) {
    connection_ = db::Connection::open(path_);
    auto& c = *connection_;
    c.execute("CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL VARCHAR2(60), "
              "CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA))");
    c.execute(
        "CREATE TABLE NOVRA_VEN.PEDIDO (ID_PEDIDO NUMBER(10) NOT NULL, CODIGO_EMPRESA NUMBER(4) NOT NULL, "
        "NUMERO VARCHAR2(20), VALOR NUMBER(15,2), SITUACAO CHAR(1), DATA_EMISSAO DATE, "
        "CONSTRAINT PK_PEDIDO PRIMARY KEY (ID_PEDIDO))");
    c.startTransaction();
    for (int company = 1; company <= 8; ++company) {
        db::Params params{{"C", company},
                          {"R", "Frigorifico Exportador " + std::to_string(company) + " Ltda"}};
        c.execute("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:C, :R)", params);
    }
    for (int id = 1; id <= kOrders; ++id) {
        db::Params params{{"ID", id},
                          {"C", id % 8 + 1},
                          {"N", "EXP-" + std::to_string(100000 + id)},
                          {"V", 1000.0 + id * 0.25},
                          {"S", id % 3 ? "A" : "F"},
                          {"D", 45000.0 + id % 365}};
        c.execute(
            "INSERT INTO NOVRA_VEN.PEDIDO (ID_PEDIDO, CODIGO_EMPRESA, NUMERO, VALOR, SITUACAO, DATA_EMISSAO) "
            "VALUES (:ID, :C, :N, :V, :S, :D)",
            params);
    }
    c.commit();
}

BenchDatabase::~BenchDatabase() {
    connection_.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((path_ + suffix).c_str());
}

} // namespace bench
