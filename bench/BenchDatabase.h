// The benchmarks' database: 10,000 orders joined to a small company table, in a file of its own.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <memory>
#include <string>

namespace bench {

// The key lookup and the scan with a join, in the Oracle dialect.
inline const std::string kLookup = "SELECT P.ID_PEDIDO, P.NUMERO, P.VALOR, P.DATA_EMISSAO "
                                   "FROM NOVRA_VEN.PEDIDO P WHERE P.ID_PEDIDO = :ID";
inline const std::string kScan =
    "SELECT P.ID_PEDIDO, P.NUMERO, P.VALOR, E.RAZAO_SOCIAL FROM NOVRA_VEN.PEDIDO P, NOVRA_FIS.EMPRESA E "
    "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
// A typical statement of the windows, for the cold translation.
inline const std::string kTypical =
    "SELECT /*PRG# 8159*/ P.ID_PEDIDO, P.NUMERO, NVL(P.VALOR, 0) AS VALOR, "
    "DECODE(P.SITUACAO, 'A', 'Aberto', 'F', 'Fechado', 'Outro') AS SITUACAO, "
    "TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY') AS EMISSAO, E.RAZAO_SOCIAL "
    "FROM NOVRA_VEN.PEDIDO P, NOVRA_FIS.EMPRESA E "
    "WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :EMPRESA "
    "AND P.DATA_EMISSAO >= TRUNC(SYSDATE) - 30 AND UPPER(P.NUMERO) LIKE :NUMERO || '%' "
    "ORDER BY P.DATA_EMISSAO DESC, P.NUMERO";

constexpr int kOrders = 10000;

// Made on first use, removed at exit.
class BenchDatabase {
public:
    static BenchDatabase& get();
    ~BenchDatabase();
    db::Connection& connection() { return *connection_; }

private:
    BenchDatabase();
    std::string path_;
    std::unique_ptr<db::Connection> connection_;
};

} // namespace bench
