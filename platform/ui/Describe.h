// A form as readable text: its controls as a tree (class, name, value, states), then its other
// components (menus with their items and shortcuts, timers, dialogs). Stable for tests and the demo.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class TCustomForm;
class TControl;

// One line per control, indented two blanks per level, e.g.
//   TF_AutenticaSenha F_AutenticaSenha "Autenticação da Senha de Email"
//     TEdit edtSenha "****" [focused]
//     TCheckBox cbGravaSenha "Lembrar Senha" unchecked [disabled]
//     TEdit edtEmail "vendas@alvorada.com.br" [disabled] label "E-mail"
// States appear only when they differ from the usual: [hidden] [inactive tab] (a tab sheet that is not
// its page control's active one) [disabled] [read-only] [focused]. A control a label names (its focus
// control) ends with that label's text as a person reads it. A grid's line is followed by its
// titles and its first `describedGridRows` rows, each after its number as a click counts it ("0: ",
// '>' the current one, cells separated by " | "; a cx grid's group rows, '+' collapsed and '-'
// expanded, and the detail rows of an expanded master, indented), then "(N more rows)" for the rest.
inline constexpr int describedGridRows = 5;
std::string describeForm(const TCustomForm& form);
std::string describeControl(const TControl& control, int depth = 0);

// The text in double quotes, with \ " and line breaks written as \\ \" \n.
std::string quoteText(std::string_view text);

} // namespace ui
