// The data components of the dispatcher report window: the company list, the invoice's header, goods,
// containers and shipping details, and the refresh of container dates, each query on "Data_Base".
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <memory>

namespace dispatcher {

// Made with every statement and parameter declared (typed, no value yet); nothing is opened. The
// window sets the parameters and opens the queries in the order of its report run.
class ConsultasRDavroSif {
public:
    ConsultasRDavroSif();
    ConsultasRDavroSif(const ConsultasRDavroSif&) = delete;
    ConsultasRDavroSif& operator=(const ConsultasRDavroSif&) = delete;

    // The companies the connected user may use: CODIGO_EMPRESA and RAZAO_SOCIAL as "( 07) name".
    std::unique_ptr<data::TQuery> Q_Empresa;
    // One row for ID_INVOICE of the order company CODIGO_EMPRESA (both float).
    std::unique_ptr<data::TQuery> Q_Invoice;
    // The goods lines of ID_INVOICE (float); INCOTERMS (text) and FRETE (float) give the FOB totals.
    std::unique_ptr<data::TQuery> Q_ProdutosInvoice;
    // The invoice's containers that are neither cancelled nor returned, by ID_INVOICE (float).
    std::unique_ptr<data::TQuery> Q_Container;
    // Every product line of every container of id_invoice of the order company codigo_empresa (float).
    std::unique_ptr<data::TQuery> Q_RelatorioShippingDetails;
    // The block that stores production and validity dates on the containers of sequencial_pedido.
    std::unique_ptr<data::TQuery> Q_Atualiza_Datas;

    // Declared after the queries, so that they go first.
    std::unique_ptr<data::TDataSource> DS_Empresa;
    std::unique_ptr<data::TDataSource> DS_Invoice;
    std::unique_ptr<data::TDataSource> DS_ProdutosInvoice;
    std::unique_ptr<data::TDataSource> DS_Container;
    std::unique_ptr<data::TDataSource> DS_RelatorioShippingDetails;
};

} // namespace dispatcher
