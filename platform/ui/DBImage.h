// The data-aware image: shows the picture stored in a blob field; a picture the user loads (or
// clears) is written into the field like any other pending value.
#pragma once

#include "platform/ui/Containers.h"
#include "platform/ui/DBControl.h"
#include "platform/ui/Picture.h"

#include <cstdint>
#include <vector>

namespace ui {

class TDBImage : public DBControl<"TDBImage", TCustomControl> {
public:
    TDBImage();

    const TPicture& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch) { stretch_ = stretch; }

    // The user loads a picture (from a file or the clipboard) or clears it; refused, doing nothing,
    // when the field cannot be written now.
    void loadPicture(std::vector<std::uint8_t> bytes);
    void clearPicture() { loadPicture({}); }

    bool focusOnClick() const override { return true; }
    std::string describeValue() const override { return picture_.describe(); }

protected:
    void showField(const data::TField* field, bool editing) override;
    void writeField(data::TField& field) override;

private:
    TPicture picture_;
    bool stretch_ = false;
};

} // namespace ui
