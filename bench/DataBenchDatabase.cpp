// Builds the dataset benchmarks' database through the engine, in the Oracle dialect.
#include "bench/DataBenchDatabase.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace bench {

namespace {

const std::string kColumns =
    "(ID_EMBARQUE NUMBER(9) NOT NULL, CODIGO_EMPRESA NUMBER(4) NOT NULL, "
    "NUMERO VARCHAR2(20), CLIENTE VARCHAR2(60), DESTINO VARCHAR2(40), SITUACAO CHAR(1), "
    "DATA_EMISSAO DATE, DATA_EMBARQUE DATE, PESO_LIQUIDO NUMBER(12,3), "
    "VALOR NUMBER(15,2), ";

const std::array<const char*, 8> kPorts = {"Roterda",   "Hong Kong", "Xangai",   "Dubai",
                                           "Singapura", "Hamburgo",  "Valencia", "Jeddah"};

} // namespace

std::string shipmentNumber(int id) {
    return "EMB-" + std::to_string(100000 + id);
}

db::Params shipmentParams(int id) {
    const double issued = 45000.0 + id % 700;
    return {{"ID_EMBARQUE", id},
            {"CODIGO_EMPRESA", id % 8 + 1},
            {"NUMERO", shipmentNumber(id)},
            {"CLIENTE", "Importadora " + std::string(kPorts[static_cast<std::size_t>(id % 8)]) + " " +
                            std::to_string(id % 500)},
            {"DESTINO", std::string("Porto de ") + kPorts[static_cast<std::size_t>(id % 8)]},
            {"SITUACAO", id % 3 ? "A" : "F"},
            {"DATA_EMISSAO", issued},
            {"DATA_EMBARQUE", id % 3 ? db::Value(issued + 12) : db::Value()},
            {"PESO_LIQUIDO", 18000.0 + (id % 9000) * 0.125},
            {"VALOR", 52000.0 + id * 0.25}};
}

DataBenchDatabase& DataBenchDatabase::get() {
    static DataBenchDatabase databaseDataBenchDatabase;
    return databaseDataBenchDatabase;
}

DataBenchDatabase::DataBenchDatabase()
    : path_((std::filesystem::temp_directory_path() /
             ("orvalis-databench-" + std::to_string(::getpid()) + ".db"))
                .string()) {
    connection_ = db::Connection::open(path_);
    auto& c = *connection_;
    c.execute("CREATE TABLE NOVRA_VEN.EMBARQUE " + kColumns +
              "CONSTRAINT PK_EMBARQUE PRIMARY KEY (ID_EMBARQUE))");
    c.execute("CREATE TABLE NOVRA_VEN.EMBARQUE_NOVO " + kColumns +
              "CONSTRAINT PK_EMBARQUE_NOVO PRIMARY KEY (ID_EMBARQUE))");
    const std::string insert =
        "INSERT INTO NOVRA_VEN.EMBARQUE (ID_EMBARQUE, CODIGO_EMPRESA, NUMERO, CLIENTE, DESTINO, SITUACAO, "
        "DATA_EMISSAO, DATA_EMBARQUE, PESO_LIQUIDO, VALOR) VALUES (:ID_EMBARQUE, :CODIGO_EMPRESA, :NUMERO, "
        ":CLIENTE, :DESTINO, :SITUACAO, :DATA_EMISSAO, :DATA_EMBARQUE, :PESO_LIQUIDO, :VALOR)";
    c.startTransaction();
    for (int id = 1; id <= kShipments; ++id) {
        db::Params params = shipmentParams(id);
        c.execute(insert, params);
    }
    c.commit();
    database_.attach(c);
}

DataBenchDatabase::~DataBenchDatabase() {
    database_.detach();
    connection_.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((path_ + suffix).c_str());
}

} // namespace bench
