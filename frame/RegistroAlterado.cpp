// Whether the current record holds changes.
#include "frame/RegistroAlterado.h"

#include "platform/rtl/VariantConvert.h"

namespace frame {

bool RegistroAlterado(const data::TDataSet* query) {
    if (query == nullptr || !query->Active() || query->IsEmpty()) return false;
    const data::TDataSetState state = query->State();
    for (const data::TField* field : query->Fields()) {
        if (data::isBlobType(field->DataType()) && field->Modified()) return true;
        if (state == data::dsEdit && rtl::VarToStr(field->NewValue()) != rtl::VarToStr(field->OldValue()))
            return true;
        if (state == data::dsInsert && !field->IsNull()) return true;
    }
    return false;
}

} // namespace frame
