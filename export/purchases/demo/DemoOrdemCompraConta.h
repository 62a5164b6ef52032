// The second account the demo's direct-application item is charged to: the freight and storage
// expenses with their cost object, added to the company's chart and to the pallet group's accounts
// when missing. It is the demo's own step, not a demo row, because the company's chart and its expense
// accounts are listed whole by other lists of the demo database. Header only.
#pragma once

#include "platform/data/sqlite/Connection.h"

#include <ostream>

namespace purchasedemo {

inline constexpr double ContaFretesDemo = 41202;
inline constexpr double ObjetoCustoFretesDemo = 2;

// Adds what is missing of the account in one transaction on `conexao` (company 1's chart, under the
// parent of the export expenses 41201) and says so on `out`.
inline void PreparaContaFretes(db::Connection& conexao, std::ostream& out) {
    const char* const comandos[] = {
        "INSERT INTO NOVRA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
        "TIPO_EMPENHO_FINANCEIRO) SELECT :CONTA, 'Fretes e armazenagem', 1, 1, 1 FROM DUAL WHERE NOT EXISTS "
        "(SELECT 1 FROM NOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :CONTA)",
        "INSERT INTO NOVRA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
        "CLASSIFICACAO, CODIGO_CONTA_PAI, POSSUI_CENTRO_CUSTO) SELECT (SELECT MAX(M.CODIGO_CONTA_CONTABIL) + "
        "1 "
        "FROM NOVRA_FIS.CONTA_CONTABIL M), 1, TO_CHAR(:CONTA), 'Fretes e armazenagem', '4.1.2.02', "
        "P.CODIGO_CONTA_PAI, 1 FROM NOVRA_FIS.CONTA_CONTABIL P WHERE P.CODIGO_EMPRESA = 1 AND P.CONTA = "
        "'41201' "
        "AND NOT EXISTS (SELECT 1 FROM NOVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = 1 AND C.CONTA = "
        "TO_CHAR(:CONTA))",
        "INSERT INTO NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
        "SELECT "
        "C.CODIGO_CONTA_CONTABIL, :OBJETO FROM NOVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = 1 AND "
        "C.CONTA = TO_CHAR(:CONTA) AND NOT EXISTS (SELECT 1 FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O "
        "WHERE "
        "O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND O.CODIGO_OBJETO_CUSTO = :OBJETO)",
        "INSERT INTO NOVRA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) SELECT "
        "10, 2, "
        ":CONTA FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM NOVRA_MAT.GRUPO_OBJETO_EMPENHO G WHERE "
        "G.CODIGO_FAMILIA = 10 AND G.CODIGO_GRUPO = 2 AND G.CODIGO_EMPENHO = :CONTA)",
    };
    conexao.startTransaction();
    try {
        for (const char* comando : comandos) {
            db::Params valores{{"CONTA", ContaFretesDemo}, {"OBJETO", ObjetoCustoFretesDemo}};
            conexao.execute(comando, valores);
        }
        conexao.commit();
    } catch (...) {
        conexao.rollback();
        throw;
    }
    out << "Conta 41202 - Fretes e armazenagem (objeto de custo 2) no plano de contas e nas contas do grupo "
           "Paletes\n";
}

} // namespace purchasedemo
