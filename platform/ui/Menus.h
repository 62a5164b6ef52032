// Menus: items with caption, shortcut, enabled and visible states and click events, in a tree under a
// popup or main menu; a menu dispatches the shortcuts its items carry.
#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Keys.h"

#include <string>
#include <vector>

namespace ui {

class TMenuItem : public Derive<"TMenuItem", TComponent> {
public:
    ~TMenuItem() override;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // A caption of "-" makes a separator line.
    bool isLine() const { return caption_ == "-"; }
    TShortCut shortCut() const { return shortCut_; }
    void setShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool checked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }

    TNotifyEvent OnClick;
    // OnClick when the item is enabled.
    void click();

    // Sub-items (not owned: items belong to their form like any component).
    std::size_t count() const { return items_.size(); }
    TMenuItem* item(std::size_t index) const { return items_.at(index); }
    const std::vector<TMenuItem*>& items() const { return items_; }
    TMenuItem* parentItem() const { return parent_; }
    void add(TMenuItem* item);
    void insert(std::size_t index, TMenuItem* item);
    void remove(TMenuItem* item);

    // The first item of the tree below (depth first, in order) with that shortcut; nothing when none.
    TMenuItem* findShortCut(TShortCut shortCut) const;

protected:
    void beforeDestruction() override;

private:
    std::string caption_;
    std::string hint_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TMenu : public Derive<"TMenu", TComponent> {
public:
    TMenu();
    // The root item; the menu's entries are its sub-items.
    TMenuItem& items() const { return *items_; }
    // A shortcut of an enabled item (whose parents are enabled too) clicks it and is used up; a
    // disabled one leaves the key to the control, as hidden items still answer their shortcuts.
    bool isShortCut(TShortCut shortCut);

private:
    TMenuItem* items_;
};

class TPopupMenu : public Derive<"TPopupMenu", TMenu> {};
class TMainMenu : public Derive<"TMainMenu", TMenu> {};

// Makes an item owned by `owner` under `parent` (a menu's root or another item).
TMenuItem* addMenuItem(TComponent& owner, TMenuItem& parent, std::string name, std::string caption,
                       TShortCut shortCut = 0);

} // namespace ui
