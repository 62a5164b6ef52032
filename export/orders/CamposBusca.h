// The lookup steps the order windows' code fields share: blank tests, reading and writing a row's
// column, the search of a code, F3, the refusal with its message, the description by code and the
// activity check of a partner's entity.
#pragma once

#include "forms/base/PesquisaGlobal.h"
#include "platform/data/Query.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"

#include <cstddef>
#include <string>

namespace exportorders::cabcampos {

// Null, empty, or blank text.
bool vazio(const rtl::Variant& v);
// Empty, or a code that reads as the number 0.
bool vazioOuZero(const rtl::Variant& v);
// The row's column value; null for null and for blank text.
rtl::Variant valor(const data::TQuery& tabela, const char* campo);
// Writes the column only when the value differs, so that a lookup that finds what the row already
// holds leaves the row unchanged.
void atribui(data::TQuery& tabela, const char* campo, const rtl::Variant& novo);
// Shows `mensagem` (OK) and aborts silently.
[[noreturn]] void recusa(const std::string& mensagem, ui::TMsgDlgType tipo = ui::TMsgDlgType::mtError);
// Focuses the field's edit and lets the user pick a row (result column 1, default column 2, operator
// 3, word search); the chosen code goes into `coluna`. False when the search was cancelled (nothing
// changes then).
bool pesquisa(ui::TDBEdit& edit, data::TQuery& tabela, const std::string& sql, const char* coluna,
              const forms::TParametrosPesquisa& parametros = {});
// F3 presses the search button while it is enabled.
void teclaPesquisa(ui::Key key, ui::TSpeedButton& botao);

// A window's lookup field: its code edit, its search button and the window's members the button's
// click and the edit's exit run.
template <class T> struct CampoBusca {
    ui::TDBEdit* edit;
    ui::TSpeedButton* botao;
    void (T::*clique)(ui::TComponent*);
    void (T::*saida)(ui::TComponent*);
};

// Wires each field: the click and the exit to the window's members, and F3 in the edit to the button
// while the button is enabled (so a locked field stays locked).
template <class T, std::size_t N> void ligaCamposBusca(T& janela, const CampoBusca<T> (&campos)[N]) {
    for (const CampoBusca<T>& c : campos) {
        c.botao->OnClick = [&janela, f = c.clique](ui::TComponent* sender) { (janela.*f)(sender); };
        c.edit->OnExit = [&janela, f = c.saida](ui::TComponent* sender) { (janela.*f)(sender); };
        c.edit->OnKeyDown = [botao = c.botao](ui::TComponent*, ui::Key& key, ui::ShiftState) {
            teclaPesquisa(key, *botao);
        };
    }
}
// The partner's activity, once its code found a description: the entity behind the code of `tabela`
// must be active (a partner without an entity counts as inactive). Refuses with `mensagem`; gives the
// entity id, null when nothing was checked.
rtl::Variant verificaAtivo(const char* tabela, const char* chave, const rtl::Variant& codigo,
                           const rtl::Variant& descricao, const char* mensagem);
// `descricao` := `coluna` of the row of `tabela` whose `chave` is the row's `codigo` (null when there
// is no code or no row); gives what it wrote. The condition's values are bound from `parametros`.
rtl::Variant descreve(data::TQuery& tabela, const char* codigo, const char* descricao, const char* origem,
                      const char* coluna, const char* chave, const std::string& condicao = {},
                      const db::Params& parametros = {});
// The dispatcher's exit: its name by code into `razaoSocial`, then the activity check with the
// dispatcher's message.
void saidaDespachante(data::TQuery& tabela, const char* codigo, const char* razaoSocial);

} // namespace exportorders::cabcampos
