// The dataset benchmarks' database: 50,000 shipments of ten columns and an empty twin table for
// inserts, in a file of its own, with a database object attached to its connection.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/sqlite/Connection.h"

#include <memory>
#include <string>

namespace bench {

constexpr int kShipments = 50000;

// All ten columns of every shipment, in key order.
inline const std::string kShipmentScan =
    "SELECT ID_EMBARQUE, CODIGO_EMPRESA, NUMERO, CLIENTE, DESTINO, SITUACAO, DATA_EMISSAO, DATA_EMBARQUE, "
    "PESO_LIQUIDO, VALOR FROM NOVRA_VEN.EMBARQUE ORDER BY ID_EMBARQUE";
// The twin table, empty between runs; the dataset that inserts opens it.
inline const std::string kNewShipments =
    "SELECT ID_EMBARQUE, CODIGO_EMPRESA, NUMERO, CLIENTE, DESTINO, SITUACAO, DATA_EMISSAO, DATA_EMBARQUE, "
    "PESO_LIQUIDO, VALOR FROM NOVRA_VEN.EMBARQUE_NOVO";
inline const std::string kInsertNewShipment =
    "INSERT INTO NOVRA_VEN.EMBARQUE_NOVO (ID_EMBARQUE, CODIGO_EMPRESA, NUMERO, CLIENTE, DESTINO, SITUACAO, "
    "DATA_EMISSAO, DATA_EMBARQUE, PESO_LIQUIDO, VALOR) VALUES (:ID_EMBARQUE, :CODIGO_EMPRESA, :NUMERO, "
    ":CLIENTE, :DESTINO, :SITUACAO, :DATA_EMISSAO, :DATA_EMBARQUE, :PESO_LIQUIDO, :VALOR)";

// The shipment number of a key ("EMB-100001" for 1), the text that Locate looks for.
std::string shipmentNumber(int id);
// The ten values of shipment `id`, in column order (the shipping date is null for every third one).
db::Params shipmentParams(int id);

// Made on first use, removed at exit.
class DataBenchDatabase {
public:
    static DataBenchDatabase& get();
    ~DataBenchDatabase();
    db::Connection& connection() { return *connection_; }
    data::TDatabase& database() { return database_; }

private:
    DataBenchDatabase();
    std::string path_;
    std::unique_ptr<db::Connection> connection_;
    data::TDatabase database_{"Bench_Data"}; // attached to connection_; detached before it closes
};

} // namespace bench
