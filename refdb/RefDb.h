// The reference database the system runs on: its schema, its demo data and its server routines.
#pragma once

#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/Server.h"

namespace refdb {

// Creates every table, temporary table and sequence, and the reference rows the routines need (the
// texts of database errors), in one transaction. The connection's server must carry the routines.
void createSchema(db::Connection& connection);

// Adds the demo data to a database made by createSchema: two companies (a head office and its branch),
// the configuration row, order categories, entities, rights and company permissions of the users
// "NOVRA", "CONSULTA" and "VENDAS", accounting inconsistencies, an export invoice with its contract,
// parties and containers, a shipment of two orders, and the companies' logos.
void loadDemo(db::Connection& connection);

// Registers the server packages and functions (NOVRA.PKG_NOVRA, NOVRA.SET_NLS_PARAMETERS,
// NOVRA.PKG_ERRO, NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL, NOVRA.PERMISSAO_EMPRESA,
// NOVRA_VEN.NOTAS_PEDIDO, NOVRA_VEN.PKG_CONTAINER, NOVRA_VEN.PKG_PEDIDO, NOVRA_FIS.PKG_CONTA_CONTABIL,
// NOVRA_FRO.DESCRICAO_EQUIPAMENTO, NOVRA_VEN.PKG_NOTA_SAIDA), replacing routines of the same names.
void registerRoutines(db::Server& server);

} // namespace refdb
