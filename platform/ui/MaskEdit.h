// The masked edit: an edit mask ("!99/99/9999;1;_") fixes which character each position takes,
// literals stay in place, and leaving with a required position blank is refused.
#pragma once

#include "platform/ui/Edit.h"

#include <string>
#include <vector>

namespace ui {

class TCustomMaskEdit : public Derive<"TCustomMaskEdit", TCustomEdit> {
public:
    const std::string& editMask() const { return mask_; }
    // Mask characters: 0 digit, 9 optional digit, # optional digit or sign, L letter, l optional
    // letter, A letter or digit, a optional one, C any character, c optional one; > upper case,
    // < lower case, <> as typed, \ makes the next character a literal, ! is accepted and ignored;
    // anything else is a literal. Sections after ';': 1/0 keep or drop literals in Text, then the
    // blank character (default '_').
    void setEditMask(std::string mask);
    bool isMasked() const { return !slots_.empty(); }

    // The text as shown: literals in place, blank positions as the blank character.
    std::string editText() const { return TCustomEdit::text(); }
    // Masked: the typed characters (blank positions as spaces), with the literals when the mask
    // keeps them.
    std::string text() const override;
    // Masked: the value is laid into the positions (literals in it are matched and skipped).
    void setText(std::string text) override;

    // Raises "Invalid input value.  Use escape key to abandon changes" when a required position is
    // blank.
    void validateEdit() const;

protected:
    void doEnter() override;
    void doExit() override;
    void defaultKeyPress(char32_t& ch) override;
    void typeChar(char32_t ch) override;
    void deleteChar(bool backward) override;

private:
    struct Slot {
        char32_t literal = 0; // a literal position when not 0
        char32_t kind = 0;    // the mask character of an input position
        int caseMode = 0;     // 1 upper, -1 lower
        char32_t value = 0;   // typed character, 0 blank
    };
    bool fits(const Slot& slot, char32_t ch) const;
    void show();

    std::string mask_;
    std::vector<Slot> slots_;
    bool saveLiterals_ = true;
    char32_t blank_ = U'_';
    std::string textOnEnter_;
};

class TMaskEdit : public Derive<"TMaskEdit", TCustomMaskEdit> {};

} // namespace ui
