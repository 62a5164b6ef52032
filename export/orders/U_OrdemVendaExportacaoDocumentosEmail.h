// The document e-mail dialog: one produced shipping document sent as the attachment of one e-mail,
// from the current database user's employee address through the order company's mail server.
#pragma once

#include "forms/base/C_Filter5.h"

#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDocumentosEmail
    : public ui::Derive<"TF_OrdemVendaExportacaoDocumentosEmail", forms::TFilter5> {
public:
    TF_OrdemVendaExportacaoDocumentosEmail();

    // The full name of the attachment file; set by the caller before the dialog is shown.
    std::string arquivo;
    // Whether the mail library reported the e-mail sent; read by the caller after the dialog closes.
    bool Enviou = false;
};

} // namespace exportorders
