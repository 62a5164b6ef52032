// Rights, the save and delete transactions, and the pending exit rule.
#include "forms/base/FluxoRegistro.h"

#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/DBEdits.h"

#include <utility>

namespace forms {

namespace {

bool negado(const data::TField& campo) {
    return !campo.IsNull() && campo.AsFloat() == 1;
}

void aplica(data::TQuery& tabela, Aplicacao aplicacao) {
    if (aplicacao == Aplicacao::PrimeiroErro) {
        tabela.ApplyUpdates();
        return;
    }
    if (const int falhas = tabela.ApplyUpdates(-1); falhas > 0) {
        const std::string erro = tabela.RowError();
        throw rtl::DatabaseError(
            !erro.empty() ? erro : std::to_string(falhas) + " alteração(ões) não foram gravadas.");
    }
}

void desfazTransacao(data::TDatabase& banco) {
    if (banco.InTransaction()) banco.Rollback();
}

} // namespace

TDireitos LeDireitos(data::TQuery& consulta) {
    static constexpr std::string_view kDireitos = "SELECT NVL(novra.pkg_novra.get_NO_INSERT,0) NO_INSERT, "
                                                  "NVL(novra.pkg_novra.get_NO_UPDATE,0) NO_UPDATE, "
                                                  "NVL(novra.pkg_novra.get_NO_DELETE,0) NO_DELETE from DUAL";
    // A query kept for the rights has the statement already.
    if (consulta.SQL().Count() != 1 || consulta.SQL()[0] != kDireitos) consulta.SQL().setText(kDireitos);
    consulta.Open();
    TDireitos direitos{negado(consulta.FieldByName("NO_INSERT")), negado(consulta.FieldByName("NO_UPDATE")),
                       negado(consulta.FieldByName("NO_DELETE"))};
    consulta.Close();
    return direitos;
}

bool EmEdicao(const data::TDataSet& tabela) {
    return tabela.State() == data::dsEdit || tabela.State() == data::dsInsert;
}

void RecusaAlteracoesQuando(data::TDataSet& tabela, std::function<bool()> recusa) {
    for (data::TDataSet::Event* evento : {&tabela.BeforeInsert, &tabela.BeforePost, &tabela.BeforeDelete})
        *evento = [recusa, proprio = std::move(*evento)](data::TDataSet& d) {
            if (recusa()) rtl::abort();
            if (proprio) proprio(d);
        };
}

void GravaRegistro(data::TQuery& tabela, Aplicacao aplicacao, const std::function<void()>& antesDoCommit) {
    data::TDatabase& banco = tabela.database();
    try {
        if (!banco.InTransaction()) banco.StartTransaction();
        if (EmEdicao(tabela)) tabela.Post();
        aplica(tabela, aplicacao);
        if (antesDoCommit) antesDoCommit();
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        desfazTransacao(banco);
        if (tabela.Active() && !EmEdicao(tabela) && !tabela.IsEmpty()) tabela.Edit();
        throw;
    }
    tabela.CommitUpdates();
}

void ExcluiRegistroAtual(data::TQuery& tabela, Aplicacao aplicacao,
                         const std::function<void()>& antesDoCommit) {
    data::TDatabase& banco = tabela.database();
    // The row deleted: after a failure it comes back as the current row, so that a retry deletes it
    // and not the row the delete had moved on to.
    const data::TBookmark linha = tabela.GetBookmark();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        tabela.Delete();
        aplica(tabela, aplicacao);
        if (antesDoCommit) antesDoCommit();
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        desfazTransacao(banco);
        tabela.CancelUpdates();
        if (tabela.Active() && tabela.BookmarkValid(linha)) tabela.GotoBookmark(linha);
        throw;
    }
    tabela.CommitUpdates();
}

void GravaAlteracoesAgora(data::TQuery& tabela) {
    data::TDatabase& banco = tabela.database();
    const bool propria = !banco.InTransaction();
    try {
        if (propria) banco.StartTransaction();
        tabela.ApplyUpdates();
        if (propria) banco.Commit();
    } catch (...) {
        if (propria) {
            try {
                desfazTransacao(banco);
            } catch (...) { // the write's own error is the one to report
            }
        }
        throw;
    }
    tabela.CommitUpdates();
}

void ExecutaSaidaPendente(ui::TCustomForm& janela) {
    ui::ComponentRef<ui::TWinControl> focado(janela.focusedControl());
    ui::TNotifyEvent saida;
    ui::TWinControl* edit = focado && focado->inheritsFrom("TDBEdit") ? focado.get() : nullptr;
    if (edit != nullptr) saida = std::exchange(edit->OnExit, nullptr);
    ui::ComponentRef<ui::TWinControl> editRef(edit);
    struct Restaura {
        ui::ComponentRef<ui::TWinControl>& edit;
        ui::ComponentRef<ui::TWinControl>& focado;
        ui::TNotifyEvent& saida;
        ~Restaura() {
            if (edit) edit->OnExit = std::move(saida);
            try {
                if (focado && focado->canFocus()) focado->setFocus();
            } catch (...) {
                // the focus stays where the handler left it
            }
        }
    } restaura{editRef, focado, saida};
    janela.setActiveControl(nullptr);
    if (saida) saida(editRef.get());
}

} // namespace forms
