// The shipping documents window: the document models of the open order produced for its ticked
// invoices, previewed or printed, written as files, or each handed to the e-mail dialog.
#pragma once

#include "forms/base/C_Form5.h"

namespace exportorders {

class TF_OrdemVendaExportacaoDocumentos
    : public ui::Derive<"TF_OrdemVendaExportacaoDocumentos", forms::TF_Single_Form5> {
public:
    TF_OrdemVendaExportacaoDocumentos();
};

} // namespace exportorders
