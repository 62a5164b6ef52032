// The field link's cycle between a data-aware control and its field.
#include "platform/ui/DBFieldLink.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/Control.h"

namespace ui {

namespace {

// Marks the link as showing the field while it lives, so the control's change is not the user's.
class ShowingScope {
public:
    explicit ShowingScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~ShowingScope() { flag_ = previous_; }
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

} // namespace

FieldLink::FieldLink(TControl& control, FieldClient& client) : control_(control), client_(client) {
    link_.OnDataChange = [this](data::TFieldDataLink&) { show(); };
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

void FieldLink::show() {
    ++shows_;
    ShowingScope scope(showing_);
    data::TField* shown = field();
    client_.showField(shown, focused_ && shown != nullptr && link_.CanModify());
}

void FieldLink::reset() {
    // The data link shows the field (through OnDataChange) and forgets the pending value.
    link_.Reset();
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
    if (!showing_) link_.Modified();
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
