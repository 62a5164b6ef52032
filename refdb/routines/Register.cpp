// Registration of every server routine of the reference database.
#include "refdb/RefDb.h"
#include "refdb/routines/Routines.h"

namespace refdb {

void registerRoutines(db::Server& server) {
    routines::addPkgNovra(server);
    routines::addPermissaoEmpresa(server);
    routines::addPkgErro(server);
    routines::addPkgInconsistenciaContabil(server);
    routines::addNotasPedido(server);
    routines::addPkgContainer(server);
    routines::addPkgContainerLiberacao(server);
    routines::addPkgPedido(server);
    routines::addPkgContaContabil(server);
    routines::addDescricaoEquipamento(server);
    routines::addPkgNotaSaida(server);
    routines::addPkgFinanceiro(server);
    routines::addPkgFornecedor(server);
    routines::addPkgTabelaRateioItem(server);
    routines::addPkgMovimentoContratoCambio(server);
    routines::addPkgInvoiceRateio(server);
    routines::addPkgFinanceiroOrdem(server);
    routines::addPkgContainerFrete(server);
    routines::addPkgOrdemVenda(server);
    routines::addPesoBrutoProduto(server);
    routines::addValidaPrePagto(server);
}

} // namespace refdb
