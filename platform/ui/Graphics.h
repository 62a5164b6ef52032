// Graphic controls that show without taking the focus: label, bevel, image, splitter.
#pragma once

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"

namespace ui {

class TCustomLabel : public Derive<"TCustomLabel", TGraphicControl> {
public:
    // The control the label's accelerator focuses.
    TWinControl* focusControl() const { return focusControl_.get(); }
    void setFocusControl(TWinControl* control) { focusControl_ = control; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent) { transparent_ = transparent; }
    TAlignment alignment() const { return alignment_; }
    void setAlignment(TAlignment alignment) {
        alignment_ = alignment;
        changed("Alignment");
    }

private:
    ComponentRef<TWinControl> focusControl_;
    bool transparent_ = false;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TLabel : public Derive<"TLabel", TCustomLabel> {};

class TBevel : public Derive<"TBevel", TGraphicControl> {};
class TSplitter : public Derive<"TSplitter", TGraphicControl> {};

class TImage : public Derive<"TImage", TGraphicControl> {
public:
    TPicture& picture() { return picture_; }
    const TPicture& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch) { stretch_ = stretch; }
    std::string describeValue() const override { return picture_.describe(); }

private:
    TPicture picture_;
    bool stretch_ = false;
};

} // namespace ui
