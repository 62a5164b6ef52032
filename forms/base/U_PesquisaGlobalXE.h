// The search window of the purchase windows: its statement runs on the purchase connection and its
// rows reach the grid through a client-side dataset, filled again after every change of the
// statement. Made once at load; the purchase-order list gives its query the connection.
#pragma once

#include "forms/base/PesquisaGlobal.h"
#include "platform/data/FDQuery.h"
#include "platform/data/MemDataSet.h"

#include <memory>

namespace forms {

class TF_PesquisaGlobalXE : public ui::Derive<"TF_PesquisaGlobalXE", TPesquisaGlobal> {
public:
    TF_PesquisaGlobalXE();
    ~TF_PesquisaGlobalXE() override;

    // The statement's query; without a connection of its own it takes DBXConnection at the first
    // search (which needs Global_Library).
    data::TFDQuery& query;
    // The rows the grid shows and the result is read from.
    std::unique_ptr<data::TMemDataSet> ClientDataSet1 = std::make_unique<data::TMemDataSet>("ClientDataSet1");

private:
    // The data-set provider: the query's fields and rows copied into the client dataset.
    void copiaLinhas();
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

} // namespace forms
