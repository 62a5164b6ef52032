// The sales contract's before-print rules: the parties' free addresses and the insurance block.
#include "export/documents/RelatorioOrdemVenda.h"

#include "platform/report/Item.h"
#include "platform/rtl/Variant.h"

namespace exportorders {

namespace {

// Both rules read the pipeline's current row and set the items in either case, so nothing carries
// over from an earlier row. `vazioContrato` treats null, empty and zero-length text alike as not
// filled in. The parties, their memos and the insurance items must have been built first.
bool vazioContrato(const rtl::Variant& v) {
    return v.isNull() || v.isEmpty() || v.asString().empty();
}

} // namespace

void RelatorioOrdemVenda::aplicaEnderecosLivres() {
    for (Parte& parte : partes) {
        const bool livre = !vazioContrato(pipeline.value(parte.campoEnderecoLivre));
        parte.memo->visible = livre;
        for (report::Item* linha : parte.linhas)
            linha->visible = !livre;
    }
}

void RelatorioOrdemVenda::aplicaSeguro() {
    const bool semSeguro = vazioContrato(pipeline.value("insurance"));
    lblInsurance->visible = !semSeguro;
    insurance->visible = !semSeguro;
    if (semSeguro) {
        lblObservation->top = lblInsurance->top;
        observacao->top = insurance->top;
        // With the insurance 3.4 mm high at 52 mm, the observation runs from 52 for 10.2 mm; in
        // the other case it runs from 55.4 for 6.8 mm. Both end at 62.2, inside the region.
        observacao->height = 3 * insurance->height;
    } else {
        lblObservation->top = lblInsurance->top + lblInsurance->height;
        observacao->top = insurance->top + insurance->height;
        observacao->height = 2 * insurance->height;
    }
}

} // namespace exportorders
