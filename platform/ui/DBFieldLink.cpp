// The field link's cycle between a data-aware control and its field.
#include "platform/ui/DBFieldLink.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Control.h"

namespace ui {

namespace {

// Raises a flag of the link while it lives (showing the field: the control's change is not the user's;
// resetting: the field is shown whatever the notice).
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

} // namespace

FieldLink::FieldLink(TControl& control, FieldClient& client) : control_(control), client_(client) {
    link_.OnDataChange = [this](data::TFieldDataLink&) {
        if (!showsAlready()) show();
    };
    link_.OnUpdateData = [this](data::TFieldDataLink& link) { client_.writeField(*link.Field()); };
    link_.OnFocusControl = [this](data::TFieldDataLink&) {
        if (!control_.isWindowed()) return;
        auto& windowed = static_cast<TWinControl&>(control_);
        if (windowed.canFocus()) windowed.setFocus();
    };
}

FieldLink::~FieldLink() {
    detach();
}

void FieldLink::detach() {
    link_.OnDataChange = nullptr;
    link_.OnUpdateData = nullptr;
    link_.OnFocusControl = nullptr;
    link_.setDataSource(nullptr);
}

// A change that showed the field already is not shown twice.
void FieldLink::setDataSource(data::TDataSource* source) {
    const std::uint64_t shows = shows_;
    link_.setDataSource(source);
    if (shows_ == shows) show();
}

void FieldLink::setDataField(std::string name) {
    const std::uint64_t shows = shows_;
    link_.setFieldName(std::move(name));
    if (shows_ == shows) show();
}

bool FieldLink::editingNow(const data::TField* field) const {
    return focused_ && field != nullptr && link_.CanModify();
}

void FieldLink::show() {
    ++shows_;
    FlagScope scope(showing_);
    data::TField* shown = field();
    const bool editing = editingNow(shown);
    outdated_ = true; // until the show is done
    client_.showField(shown, editing);
    shownField_ = shown;
    if (shown != nullptr) {
        shownValues_ = shown->DataSet().valuesStamp();
        shownRevision_ = shown->textRevision();
    }
    shownEditing_ = editing;
    outdated_ = false;
}

bool FieldLink::showsAlready() const {
    const data::TField* now = field();
    return !resetting_ && !outdated_ && now != nullptr && now == shownField_ &&
           client_.showsItsFieldAlone() && !now->OnGetText && now->DataSet().valuesStamp() == shownValues_ &&
           now->textRevision() == shownRevision_ && editingNow(now) == shownEditing_;
}

void FieldLink::reset() {
    // The data link shows the field (through OnDataChange) and forgets the pending value.
    FlagScope scope(resetting_);
    link_.Reset();
}

void FieldLink::controlChanged() {
    if (showing_) return;
    outdated_ = true;
}

void FieldLink::refresh() {
    show();
}

void FieldLink::enter(TWinControl&) {
    focused_ = true;
    reset();
}

void FieldLink::exit(TWinControl&) {
    // A refusal raises here: the focus stays and the pending value with it.
    link_.UpdateRecord();
    focused_ = false;
    reset();
}

void FieldLink::keyPress(TWinControl&, char32_t& ch) {
    if (ch != 27 || link_.DataSource() == nullptr) return;
    reset();
    ch = 0;
}

bool FieldLink::edit(TWinControl&) {
    if (link_.DataSource() == nullptr) return unboundEditable_;
    return link_.Edit();
}

bool FieldLink::readOnly() const {
    return field() != nullptr && !link_.CanModify();
}

void FieldLink::changed(TWinControl&) {
    if (showing_) return;
    link_.Modified();
    controlChanged();
}

std::string fieldText(const data::TField* field, bool editing) {
    if (field == nullptr) return {};
    if (data::isBlobType(field->DataType())) return field->AsString();
    return editing ? field->Text() : field->DisplayText();
}

void writeFieldText(data::TField& field, const std::string& text) {
    if (data::isBlobType(field.DataType())) {
        if (text != field.AsString()) field.setAsString(text);
    } else if (text != field.Text()) {
        field.setText(text);
    }
}

} // namespace ui
