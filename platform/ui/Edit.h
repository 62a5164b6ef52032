// Text edits: the single-line edit (selection, caret, read-only, maximum length, character case,
// password character, change event) and the multi-line memo with its lines.
#pragma once

#include "platform/ui/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TCustomEdit : public Derive<"TCustomEdit", TWinControl> {
public:
    TCustomEdit();

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // 0: no limit; counted in characters.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }
    TEditCharCase charCase() const { return charCase_; }
    void setCharCase(TEditCharCase charCase);
    // Shown instead of each character (descriptions show it too); 0 shows the text.
    char32_t passwordChar() const { return passwordChar_; }
    void setPasswordChar(char32_t c) { passwordChar_ = c; }
    bool autoSelect() const { return autoSelect_; }
    void setAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

    // Selection in characters; typing replaces it.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int start);
    void setSelLength(int length);
    void selectAll();
    std::string selText() const;
    // Replaces the selection as typing or pasting would, without the user checks.
    void setSelText(std::string_view text);
    void clear() { setText(std::string()); }

    // Set by the user's changes, cleared by code.
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // After every change of the text, by the user or by code.
    TNotifyEvent OnChange;

    bool focusOnClick() const override { return true; }
    bool hasReadOnly() const override { return true; }
    bool isReadOnly() const override { return readOnly_ || (link() != nullptr && link()->readOnly()); }
    std::string describeValue() const override;

protected:
    void textChanged() override;
    void doEnter() override;
    void defaultKeyDown(Key& key, ShiftState shift) override;
    void defaultKeyPress(char32_t& ch) override;
    bool ownReadOnly() const override { return readOnly_; }
    // Kinds that take only some characters (numbers) refuse the others here.
    virtual bool acceptChar(char32_t) const { return true; }
    // The user types a character over the selection (the checks have passed).
    virtual void typeChar(char32_t ch);
    // The user deletes: backward (Backspace) or forward (Del).
    virtual void deleteChar(bool backward);
    void replaceSelection(std::u32string_view with);
    // The characters shown (for a masked edit, its edit text).
    std::u32string chars() const;

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    char32_t passwordChar_ = 0;
    bool autoSelect_ = true;
    int selStart_ = 0;
    int selLength_ = 0;
    bool modified_ = false;
};

class TEdit : public Derive<"TEdit", TCustomEdit> {};

class TCustomMemo : public Derive<"TCustomMemo", TCustomEdit> {
public:
    // Lines as the text holds them, split at CR LF, CR or LF.
    std::vector<std::string> lines() const;
    // The text becomes the lines joined by CR LF.
    void setLines(const std::vector<std::string>& lines);
    void addLine(std::string_view line);
    // Any line break (CR LF, CR, LF) in `text` starts a new line.
    void setLinesText(std::string_view text);

    // Enter starts a new line unless WantReturns is off; Tab is typed only with WantTabs.
    bool wantReturns() const { return wantReturns_; }
    void setWantReturns(bool want) { wantReturns_ = want; }
    bool wantTabs() const { return wantTabs_; }
    void setWantTabs(bool want) { wantTabs_ = want; }

    bool wantsKey(Key key, ShiftState shift) const override;

protected:
    void doEnter() override;
    void defaultKeyPress(char32_t& ch) override;

private:
    bool wantReturns_ = true;
    bool wantTabs_ = false;
};

class TMemo : public Derive<"TMemo", TCustomMemo> {};

} // namespace ui
