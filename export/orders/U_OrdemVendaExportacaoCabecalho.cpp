// The order header's save steps of the export order list: the validation sequence before a post and
// the proforma item rebuild after it. Until they are built here, a post runs only the list base's step.
#include "export/orders/U_OrdemVendaExportacao.h"

namespace exportorders {

void TF_OrdemVendaExportacao::PreparaConsultasCabecalho() {}

void TF_OrdemVendaExportacao::MainTableBeforePost(data::TDataSet&) {}

void TF_OrdemVendaExportacao::MainTableAfterPost(data::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterPost(DataSet);
}

} // namespace exportorders
