// Containers that hold other controls: panel, group box, scroll box, tool bar and status bar.
#pragma once

#include "platform/ui/Control.h"

#include <string>
#include <vector>

namespace ui {

class TCustomControl : public Derive<"TCustomControl", TWinControl> {};

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public Derive<"TCustomPanel", TCustomControl> {
public:
    TBevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut cut) { bevelOuter_ = cut; }

private:
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};

class TPanel : public Derive<"TPanel", TCustomPanel> {};

class TCustomGroupBox : public Derive<"TCustomGroupBox", TCustomControl> {};
class TGroupBox : public Derive<"TGroupBox", TCustomGroupBox> {};

class TScrollingWinControl : public Derive<"TScrollingWinControl", TWinControl> {};
class TScrollBox : public Derive<"TScrollBox", TScrollingWinControl> {};

class TToolWindow : public Derive<"TToolWindow", TWinControl> {};

// A tool bar lays its buttons out in a row of ButtonWidth x ButtonHeight cells.
class TToolBar : public Derive<"TToolBar", TToolWindow> {
public:
    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    void setButtonSize(int width, int height) {
        buttonWidth_ = width;
        buttonHeight_ = height;
    }

private:
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
};

struct TStatusPanel {
    std::string text;
    int width = 50;
};

class TCustomStatusBar : public Derive<"TCustomStatusBar", TWinControl> {
public:
    std::vector<TStatusPanel>& panels() { return panels_; }
    const std::vector<TStatusPanel>& panels() const { return panels_; }
    // With SimplePanel the bar shows SimpleText only.
    bool simplePanel() const { return simplePanel_; }
    void setSimplePanel(bool simple) { simplePanel_ = simple; }
    const std::string& simpleText() const { return simpleText_; }
    void setSimpleText(std::string text);
    std::string describeValue() const override;

private:
    std::vector<TStatusPanel> panels_;
    bool simplePanel_ = false;
    std::string simpleText_;
};

class TStatusBar : public Derive<"TStatusBar", TCustomStatusBar> {};

} // namespace ui
