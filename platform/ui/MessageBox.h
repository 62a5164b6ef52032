// Message boxes as data: the system message box (text, caption, flags) and the framework's message
// dialog (text, type, buttons), both made into one request the modal driver answers.
#pragma once

#include "platform/ui/ModalResult.h"

#include <string>
#include <vector>

namespace lang {
class StringTable;
}

namespace ui {

enum class BoxKind { Plain, Error, Warning, Information, Confirmation };
enum class BoxButton { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };

struct BoxButtonInfo {
    BoxButton button;
    std::string caption;
    int result;
};

// One box to show: what the user sees and the answers the buttons give.
struct MessageBoxRequest {
    BoxKind kind = BoxKind::Plain;
    std::string caption;
    std::string text;
    std::vector<BoxButtonInfo> buttons;
    std::size_t defaultButton = 0;

    int defaultResult() const;
    bool offers(int result) const;
    // [Warning] "Atenção": Categoria não cadastrada! (OK*) — the default button starred.
    std::string describe() const;
};

const char* boxKindName(BoxKind kind);

// Flags of the system message box.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_ICONASTERISK = 0x40;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;

// The system box: buttons and icon from the flags (no icon: a plain box), captions as the system
// writes them; answers IDOK, IDCANCEL, IDYES, IDNO...
MessageBoxRequest systemBox(const std::string& text, const std::string& caption, int flags);

// The framework's message dialog.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using TMsgDlgButtons = std::vector<BoxButton>;
inline const TMsgDlgButtons mbOKCancel{BoxButton::OK, BoxButton::Cancel};
inline const TMsgDlgButtons mbYesNoCancel{BoxButton::Yes, BoxButton::No, BoxButton::Cancel};
inline const TMsgDlgButtons mbYesNo{BoxButton::Yes, BoxButton::No};
inline const TMsgDlgButtons mbOKOnly{BoxButton::OK};

// Buttons in the framework's order whatever order they were given in; the default is OK, else Yes,
// else Retry, else the first. Titles ("Warning", "Error", "Information", "Confirm"; a custom box
// takes `applicationTitle`) and button captions ("&Yes", "&No", "OK", "Cancel"...) come from `texts`
// in its active language where it has them. Answers are modal results (mrYes = 6...).
MessageBoxRequest messageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                const std::string& applicationTitle,
                                const lang::StringTable* texts = nullptr);

} // namespace ui
