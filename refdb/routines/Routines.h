// The server routines of the reference database, one function per package adding its routines.
#pragma once

#include "platform/data/sqlite/Server.h"

namespace refdb::routines {

void addPkgNovra(db::Server& server);                  // NOVRA.PKG_NOVRA, NOVRA.SET_NLS_PARAMETERS
void addPermissaoEmpresa(db::Server& server);          // NOVRA.PERMISSAO_EMPRESA
void addPkgErro(db::Server& server);                   // NOVRA.PKG_ERRO
void addPkgInconsistenciaContabil(db::Server& server); // NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL

} // namespace refdb::routines
