// The editor a cx grid column shows its cells with (its Properties): text, button edit, fixed
// drop-down list, lookup on a list source, pop-up memo, date-only edit, hyperlink and check box, with
// their settings and events. The column reads them; the view drives them from a person's input.
#pragma once

#include "platform/rtl/Variant.h"

#include <functional>
#include <string>
#include <vector>

namespace data {
class TDataSource;
}

namespace ui {

class TcxGridDBColumn;

enum class TcxEditorKind {
    Text,
    ButtonEdit,     // text with buttons; a button click runs OnButtonClick
    ComboBox,       // a fixed drop-down list of texts; a choice is written to the row at once
    LookupComboBox, // keys from a list source shown by its list field; a choice is written at once
    PopupMemo,      // text of several lines edited in a pop-up
    DateEdit,       // a date without its time
    HyperLink,      // a link opened by a single click (OnStartClick)
    CheckBox,       // ValueChecked / ValueUnchecked, written as given
};

using TcxEditButtonClickEvent = std::function<void(TcxGridDBColumn& sender, int buttonIndex)>;
// Runs on the typed value before it is written: setting `error` refuses it with `errorText`; the
// handler may also change the value written.
using TcxEditValidateEvent = std::function<void(TcxGridDBColumn& sender, rtl::Variant& displayValue,
                                                std::string& errorText, bool& error)>;
using TcxEditNotifyEvent = std::function<void(TcxGridDBColumn& sender)>;

class TcxColumnProperties {
public:
    explicit TcxColumnProperties(TcxGridDBColumn& column) : column_(column) {}

    TcxEditorKind kind() const { return kind_; }
    // The editor kind (the column's PropertiesClass); a check box starts with "1" and "0".
    void setKind(TcxEditorKind kind);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // A toggle or a choice posts the row at once.
    bool immediatePost() const { return immediatePost_; }
    void setImmediatePost(bool immediatePost) { immediatePost_ = immediatePost; }

    // Button edit: the buttons (one at first) and whether each can be clicked.
    int buttonCount() const { return static_cast<int>(buttonsEnabled_.size()); }
    void setButtonCount(int count);
    bool buttonEnabled(int index) const;
    void setButtonEnabled(int index, bool enabled);

    // Fixed drop-down: the texts offered.
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);

    // Lookup: the list's data source, its key field (matched with the column's field) and the field
    // shown.
    data::TDataSource* listSource() const { return listSource_; }
    void setListSource(data::TDataSource* source);
    const std::string& keyFieldNames() const { return keyFieldNames_; }
    void setKeyFieldNames(std::string names);
    const std::string& listFieldNames() const { return listFieldNames_; }
    void setListFieldNames(std::string names);

    // Check box: the values written when ticked and when not ("1"/"0" as text, 1/0 as numbers).
    const rtl::Variant& valueChecked() const { return valueChecked_; }
    const rtl::Variant& valueUnchecked() const { return valueUnchecked_; }
    void setCheckValues(rtl::Variant checked, rtl::Variant unchecked);

    // Pop-up memo: the most characters it takes (0: no limit); a longer text is cut to it, as the
    // memo stops taking characters there.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

    TcxEditButtonClickEvent OnButtonClick;
    TcxEditValidateEvent OnValidate;
    // A value changed through the editor, once it is in the row (and posted when immediatePost).
    TcxEditNotifyEvent OnChange;
    TcxEditNotifyEvent OnEditValueChanged;
    // The drop-down list is about to open (OnInitPopup), then it opens (OnPopup).
    TcxEditNotifyEvent OnInitPopup;
    TcxEditNotifyEvent OnPopup;
    // A hyperlink cell was clicked.
    TcxEditNotifyEvent OnStartClick;

private:
    void changed();

    TcxGridDBColumn& column_;
    TcxEditorKind kind_ = TcxEditorKind::Text;
    bool readOnly_ = false;
    bool immediatePost_ = false;
    std::vector<bool> buttonsEnabled_{true};
    std::vector<std::string> items_;
    data::TDataSource* listSource_ = nullptr;
    std::string keyFieldNames_;
    std::string listFieldNames_;
    rtl::Variant valueChecked_{"1"};
    rtl::Variant valueUnchecked_{"0"};
    int maxLength_ = 0;
};

} // namespace ui
