// Building message-box requests with the framework's buttons, captions and answers.
#include "platform/ui/MessageBox.h"

#include "platform/lang/StringTable.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

struct ButtonFacts {
    BoxButton button;
    const char* dialogCaption; // the framework's message dialog
    const char* systemCaption; // the system message box
    int result;
    lang::DialogButton text;
};

constexpr std::array<ButtonFacts, 11> buttonFacts{{
    {BoxButton::Yes, "&Yes", "&Yes", mrYes, lang::DialogButton::Yes},
    {BoxButton::No, "&No", "&No", mrNo, lang::DialogButton::No},
    {BoxButton::OK, "OK", "OK", mrOk, lang::DialogButton::OK},
    {BoxButton::Cancel, "Cancel", "Cancel", mrCancel, lang::DialogButton::Cancel},
    {BoxButton::Abort, "&Abort", "&Abort", mrAbort, lang::DialogButton::Abort},
    {BoxButton::Retry, "&Retry", "&Retry", mrRetry, lang::DialogButton::Retry},
    {BoxButton::Ignore, "&Ignore", "&Ignore", mrIgnore, lang::DialogButton::Ignore},
    {BoxButton::All, "&All", "&All", mrAll, lang::DialogButton::All},
    {BoxButton::NoToAll, "N&o to All", "N&o to All", mrNoToAll, lang::DialogButton::NoToAll},
    {BoxButton::YesToAll, "Yes to &All", "Yes to &All", mrYesToAll, lang::DialogButton::YesToAll},
    {BoxButton::Help, "&Help", "&Help", mrNone, lang::DialogButton::Help},
}};

const ButtonFacts& facts(BoxButton button) {
    return buttonFacts[static_cast<std::size_t>(button)];
}

} // namespace

const char* boxKindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Error:
        return "Error";
    case BoxKind::Warning:
        return "Warning";
    case BoxKind::Information:
        return "Information";
    case BoxKind::Confirmation:
        return "Confirmation";
    case BoxKind::Plain:
        break;
    }
    return "Plain";
}

int MessageBoxRequest::defaultResult() const {
    return defaultButton < buttons.size() ? buttons[defaultButton].result : mrNone;
}

bool MessageBoxRequest::offers(int result) const {
    return std::any_of(buttons.begin(), buttons.end(),
                       [result](const auto& b) { return b.result == result; });
}

std::string MessageBoxRequest::describe() const {
    std::string out = "[" + std::string(boxKindName(kind)) + "] \"" + caption + "\": " + text + " (";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0) out += ", ";
        out += buttons[i].caption;
        if (i == defaultButton) out += "*";
    }
    return out + ")";
}

MessageBoxRequest systemBox(const std::string& text, const std::string& caption, int flags) {
    MessageBoxRequest box;
    box.text = text;
    box.caption = caption;
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        box.kind = BoxKind::Error;
        break;
    case MB_ICONQUESTION:
        box.kind = BoxKind::Confirmation;
        break;
    case MB_ICONWARNING:
        box.kind = BoxKind::Warning;
        break;
    case MB_ICONINFORMATION:
        box.kind = BoxKind::Information;
        break;
    default:
        box.kind = BoxKind::Plain;
    }
    std::vector<BoxButton> buttons;
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        buttons = {BoxButton::OK, BoxButton::Cancel};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {BoxButton::Abort, BoxButton::Retry, BoxButton::Ignore};
        break;
    case MB_YESNOCANCEL:
        buttons = {BoxButton::Yes, BoxButton::No, BoxButton::Cancel};
        break;
    case MB_YESNO:
        buttons = {BoxButton::Yes, BoxButton::No};
        break;
    case MB_RETRYCANCEL:
        buttons = {BoxButton::Retry, BoxButton::Cancel};
        break;
    default:
        buttons = {BoxButton::OK};
    }
    for (BoxButton b : buttons)
        box.buttons.push_back({b, facts(b).systemCaption, facts(b).result});
    std::size_t wanted = static_cast<std::size_t>((flags >> 8) & 0xF);
    box.defaultButton = wanted < box.buttons.size() ? wanted : 0;
    return box;
}

MessageBoxRequest messageDialog(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                const std::string& applicationTitle, const lang::StringTable* texts) {
    MessageBoxRequest box;
    box.text = text;
    auto title = [&](lang::DialogTitle which, const char* fallback) {
        const std::string* given = texts != nullptr ? texts->title(which) : nullptr;
        return given != nullptr ? *given : std::string(fallback);
    };
    switch (type) {
    case TMsgDlgType::mtWarning:
        box.kind = BoxKind::Warning;
        box.caption = title(lang::DialogTitle::Warning, "Warning");
        break;
    case TMsgDlgType::mtError:
        box.kind = BoxKind::Error;
        box.caption = title(lang::DialogTitle::Error, "Error");
        break;
    case TMsgDlgType::mtInformation:
        box.kind = BoxKind::Information;
        box.caption = title(lang::DialogTitle::Information, "Information");
        break;
    case TMsgDlgType::mtConfirmation:
        box.kind = BoxKind::Confirmation;
        box.caption = title(lang::DialogTitle::Confirmation, "Confirm");
        break;
    case TMsgDlgType::mtCustom:
        box.kind = BoxKind::Plain;
        box.caption = applicationTitle;
        break;
    }
    for (const ButtonFacts& f : buttonFacts) {
        if (std::find(buttons.begin(), buttons.end(), f.button) == buttons.end()) continue;
        const std::string* given = texts != nullptr ? texts->button(f.text) : nullptr;
        box.buttons.push_back({f.button, given != nullptr ? *given : f.dialogCaption, f.result});
    }
    auto position = [&](BoxButton b) {
        for (std::size_t i = 0; i < box.buttons.size(); ++i)
            if (box.buttons[i].button == b) return i;
        return box.buttons.size();
    };
    for (BoxButton preferred : {BoxButton::OK, BoxButton::Yes, BoxButton::Retry}) {
        box.defaultButton = position(preferred);
        if (box.defaultButton < box.buttons.size()) break;
    }
    if (box.defaultButton >= box.buttons.size()) box.defaultButton = 0;
    return box;
}

} // namespace ui
