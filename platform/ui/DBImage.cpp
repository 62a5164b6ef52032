// The data-aware image's picture and its field.
#include "platform/ui/DBImage.h"

#include "platform/data/Field.h"

namespace ui {

TDBImage::TDBImage() {
    setTabStop(true);
    setColor(clWindow);
}

void TDBImage::loadPicture(std::vector<std::uint8_t> bytes) {
    if (!userCanModify()) return;
    picture_.loadFromBytes(std::move(bytes));
    changed("Picture");
    notifyLinkChanged();
}

void TDBImage::showField(const data::TField* field, bool) {
    if (field != nullptr && !field->IsNull())
        picture_.loadFromBytes(field->AsBytes());
    else
        picture_.clear();
    changed("Picture");
}

void TDBImage::writeField(data::TField& field) {
    if (picture_.empty()) {
        if (!field.IsNull()) field.Clear();
        return;
    }
    if (field.IsNull() || field.AsBytes() != picture_.data) field.setAsBytes(picture_.data);
}

} // namespace ui
