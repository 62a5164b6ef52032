// The server routines of the reference database, one function per package adding its routines.
#pragma once

#include "platform/data/sqlite/Connection.h"
#include "platform/data/sqlite/Server.h"

#include <string>

namespace refdb::routines {

void addPkgNovra(db::Server& server);                  // NOVRA.PKG_NOVRA, NOVRA.SET_NLS_PARAMETERS
void addPermissaoEmpresa(db::Server& server);          // NOVRA.PERMISSAO_EMPRESA
void addPkgErro(db::Server& server);                   // NOVRA.PKG_ERRO
void addPkgInconsistenciaContabil(db::Server& server); // NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL
void addNotasPedido(db::Server& server);               // NOVRA_VEN.NOTAS_PEDIDO
void addPkgContainer(db::Server& server);              // NOVRA_VEN.PKG_CONTAINER
// NOVRA_VEN.PKG_CONTAINER: LIBERAR_EXPEDICAO_FATURAMENTO, DESFAZER_LIBERAR_EXPED_FAT, COPIAR
void addPkgContainerLiberacao(db::Server& server);
void addPkgPedido(db::Server& server);            // NOVRA_VEN.PKG_PEDIDO
void addPkgContaContabil(db::Server& server);     // NOVRA_FIS.PKG_CONTA_CONTABIL
void addDescricaoEquipamento(db::Server& server); // NOVRA_FRO.DESCRICAO_EQUIPAMENTO
void addPkgNotaSaida(db::Server& server);         // NOVRA_VEN.PKG_NOTA_SAIDA
void addPkgFinanceiro(db::Server& server);        // NOVRA_FIN.PKG_FINANCEIRO
void addPkgFornecedor(db::Server& server);        // NOVRA_MAT.PKG_FORNECEDOR
void addPkgTabelaRateioItem(db::Server& server);  // NOVRA_GER.PKG_TABELA_RATEIO_ITEM
// NOVRA_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO, NOVRA_FIN.VALOR_INDICE
void addPkgMovimentoContratoCambio(db::Server& server);
void addPkgInvoiceRateio(db::Server& server); // NOVRA_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE
// NOVRA_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA, NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO
void addPkgFinanceiroOrdem(db::Server& server);
// NOVRA_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO, NOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO
void addPkgContainerFrete(db::Server& server);
void addPkgOrdemVenda(db::Server& server);    // NOVRA_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA
void addPesoBrutoProduto(db::Server& server); // NOVRA_VEN.PESO_BRUTO_PRODUTO
void addValidaPrePagto(db::Server& server);   // NOVRA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO

// The first column's values of the rows, nulls left out, joined by `separador`; null when none is left.
inline db::Value juntaPrimeiraColuna(const db::Result& result, const std::string& separador) {
    std::string text;
    for (const auto& row : result.rows)
        if (!row.front().isNull()) text += (text.empty() ? "" : separador) + row.front().asText();
    return text.empty() ? db::Value() : db::Value(text);
}

} // namespace refdb::routines
