// The kinds of control views, one per family of model controls; makeControlView picks among them.
#pragma once

#include "desk/ControlView.h"
#include "platform/ui/Design.h"

#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRect;
class QString;

namespace desk {

// A caption as a label shows it: "&Grava" is "Grava", "&&" is "&".
using ui::plainCaption;

// Labels, database texts and status bars.
class LabelView final : public ControlView {
public:
    LabelView(ui::TControl& control, QWidget* parent);
    void refresh() override;

private:
    QLabel* label_;
    bool statusBar_;
    std::string appliedText_; // the model's text last shown
};

// Buttons, check boxes and radio buttons: the model toggles and clicks them.
class ButtonView final : public ControlView {
public:
    ButtonView(ui::TControl& control, QWidget* parent);
    void refresh() override;

private:
    QAbstractButton* button_;
    int checkKind_; // which check the model's kind has
    std::string appliedText_;
};

class EditFace;

// Single-line edits of every kind (plain, masked, numeric, date, the data-aware ones): the edit's face
// (EditFace), its line edit made when the edit takes the focus or is asked for.
class EditView final : public ControlView {
public:
    EditView(ui::TControl& control, QWidget* parent);
    QWidget* focusTarget() const override;
    QWidget* fullWidget() const override { return focusTarget(); }
    void refresh() override;
    // The text the edit shows, on its face or its line edit.
    const QString& shownText() const;

private:
    EditFace* face_;
    bool plainEdit_; // a plain edit: its selection and password character show too
    std::string appliedText_;
};

class MemoView final : public ControlView {
public:
    MemoView(ui::TControl& control, QWidget* parent);
    void refresh() override;

private:
    QPlainTextEdit* memo_;
};

// Combo boxes and lookup combo boxes: the list a person picks from, the text the model shows.
class ComboView final : public ControlView {
public:
    ComboView(ui::TControl& control, QWidget* parent);
    void refresh() override;
    bool press(QObject* target, QMouseEvent& event, FormWindow& window) override;

private:
    std::vector<std::string> items() const;
    QComboBox* combo_;
    bool filling_ = false;
};

class PageTabs;
class RadioItemsBox;

// Radio groups: the group's frame with its items painted inside it, in the model's columns, the
// model's item checked; a click on an item's place is that item's.
class RadioGroupView final : public ControlView {
public:
    RadioGroupView(ui::TControl& control, QWidget* parent);
    void refresh() override;
    bool press(QObject* target, QMouseEvent& event, FormWindow& window) override;

    // The items as drawn, the one drawn checked (-1 for none), and where item `index` is drawn.
    const std::vector<QString>& drawnItems() const;
    int drawnChecked() const;
    QRect itemRect(int index) const;

private:
    std::vector<std::string> items() const;
    RadioItemsBox* box_;
};

// Panels, group boxes, tool bars, scroll boxes, tab sheets, any other container, and the graphic
// controls that only take room (bevels, images, splitters).
class ContainerView final : public ControlView {
public:
    ContainerView(ui::TControl& control, QWidget* parent);
    QWidget* childArea() const override { return widget_; }
    void refresh() override;

private:
    QGroupBox* box_ = nullptr;
};

// Page controls: a tab per sheet, the tabs' captions and visibility, the active sheet.
class PageView final : public ControlView {
public:
    PageView(ui::TControl& control, QWidget* parent);
    QWidget* focusTarget() const override;
    bool adopt(ControlView& child) override;
    void refresh() override;
    bool press(QObject* target, QMouseEvent& event, FormWindow& window) override;

private:
    PageTabs* tabs_;
    std::vector<ControlView*> sheets_;
};

} // namespace desk
