// The steps the list and record bases share: reading the user's write rights, saving or deleting the
// current row of a cached query inside its connection's transaction, and running the pending exit
// rule of the focused data edit before a save.
#pragma once

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Form.h"

#include <functional>
#include <memory>

namespace forms {

struct TDireitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Runs the rights statement on `consulta` (a query of the caller's, freed by it): each flag is true
// exactly when its column is 1. Errors of the database reach the caller.
TDireitos LeDireitos(data::TQuery& consulta);

// How the cached updates are applied: the first error raises, or every change is tried and any
// failure then raises (the purchase connection's way).
enum class Aplicacao { PrimeiroErro, SemLimite };

// Saves the row: a transaction is started when none is open, the row posted (when it is being edited
// or inserted), the cached updates applied, `antesDoCommit` run, the transaction committed; then the
// cache forgets the applied changes. On any error the transaction is rolled back, the row put back in
// edit (its typed values kept) and the error raised again.
void GravaRegistro(data::TQuery& tabela, Aplicacao aplicacao, const std::function<void()>& antesDoCommit);

// Deletes the current row in the same way; on error every cached change of the query is discarded
// (the row comes back) and the error raised again.
void ExcluiRegistroAtual(data::TQuery& tabela, Aplicacao aplicacao,
                         const std::function<void()>& antesDoCommit);

// Writes the query's cached changes at once, in a transaction of its own unless one is open (then the
// writes are the caller's work), and forgets them once written. On any error its own transaction is
// rolled back and the error raised again with the changes still in the cache.
void GravaAlteracoesAgora(data::TQuery& tabela);

// Runs the exit handler of the focused data edit exactly once: taken off the edit while the focus
// leaves it (its text reaches its field), run with the edit as sender, then put back, and the focus
// returned when the edit can take it, also when the handler refuses by raising.
void ExecutaSaidaPendente(ui::TCustomForm& janela);

// Insert or edit state.
bool EmEdicao(const data::TDataSet& tabela);

// Makes `tabela` refuse, silently (the silent abort), to insert, post or delete a row while `recusa`
// answers true, before its own before-insert, before-post and before-delete handlers run; a row may
// still be put into edit to be shown. Installed after those handlers are bound.
void RecusaAlteracoesQuando(data::TDataSet& tabela, std::function<bool()> recusa);

} // namespace forms
