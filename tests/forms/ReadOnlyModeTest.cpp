// The record base without the update right: every speed button but "&Sair", every menu entry but
// Sair1 and every data grid and grid view disabled or read-only, nothing asked and nothing kept on
// closing, and the states given back by the next new record, also after two read-only openings and past
// 512 controls.
#include "tests/forms/JanelasEntidade.h"
#include "tests/forms/ListasFixture.h"

namespace {

using ui::TCustomForm;

class ReadOnlyMode : public liststest::ListasFixture {
protected:
    liststest::TF_Entidades* lista = ui::createForm<liststest::TF_Entidades>(app);

    ReadOnlyMode() { lista->show(); }
    ~ReadOnlyMode() override { ui::freeComponent(lista); }

    liststest::TF_EntidadeDetalhe& detalhe() { return *lista->detalhe; }
    // The enabled state of the buttons and menu entries and the grid's read-only state.
    std::string estados() {
        std::string texto;
        for (ui::TComponent* c : detalhe().components()) {
            if (auto* botao = dynamic_cast<ui::TSpeedButton*>(c))
                texto += botao->name() + (botao->enabled() ? "+ " : "- ");
            else if (auto* item = dynamic_cast<ui::TMenuItem*>(c); item != nullptr && !item->isLine())
                texto += item->name() + (item->enabled() ? "+ " : "- ");
        }
        return texto + (detalhe().DBGrid1->readOnly() ? "grid:ro" : "grid:rw");
    }
};

const std::string kLivre =
    "B_Novo+ B_Grava+ B_Sair+ Novo1+ Grava1+ Sair1+ Adiciona1+ Modifica1+ Exclui1+ grid:rw";
const std::string kSomenteLeitura =
    "B_Novo- B_Grava- B_Sair+ Novo1- Grava1- Sair1+ Adiciona1- Modifica1- Exclui1- grid:ro";

TEST_F(ReadOnlyMode, WithoutTheUpdateRightNothingCanBeSavedUntilTheNextNewRecord) {
    direitos.update = 1;
    detalhe().Exclui1->setEnabled(false); // a state of the window's own, given back as it was
    // A grid view of the window's, which inserts nothing of its own.
    auto* visao = ui::create<ui::TcxGridDBTableView>(detalhe(), "VisaoItens");
    visao->setOptionsData({.editing = true, .inserting = false, .deleting = true});
    const auto opcoes = [visao] {
        const ui::TcxGridOptionsData& o = visao->optionsData();
        return std::string(o.editing ? "e" : "-") + (o.inserting ? "i" : "-") + (o.deleting ? "d" : "-");
    };
    for (int abertura = 0; abertura < 2; ++abertura) {
        SCOPED_TRACE(abertura);
        script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
            EXPECT_EQ(estados(), kSomenteLeitura);
            EXPECT_EQ(opcoes(), "---");
            EXPECT_EQ(f.focusedControl(), detalhe().edtNome); // the first showing ran its show handler
            detalhe().edtNome->setFocus();
            f.typeText("Alterado sem direito");
            f.sendKey('S', ui::Ctrl); // a disabled entry does nothing
            f.clickControl(*detalhe().B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        EXPECT_EQ(rows("SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 1"), "Açougue Central");
        EXPECT_EQ(lista->MainTable->State(), data::dsBrowse);
        EXPECT_FALSE(lista->MainTable->UpdatesPending());
    }
    direitos.update = 0;
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(estados(),
                  "B_Novo+ B_Grava+ B_Sair+ Novo1+ Grava1+ Sair1+ Adiciona1+ Modifica1+ Exclui1- grid:rw");
        EXPECT_EQ(opcoes(), "e-d");
        EXPECT_EQ(f.focusedControl(), detalhe().edtNome);
        f.typeText("Nova");
        f.clickControl(*detalhe().B_Grava);
    });
    lista->clickControl(*lista->B_Novo);
    EXPECT_EQ(rows("SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 1001"), "Nova");
    EXPECT_EQ(detalhe().SavedObjectsCount, 0);
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(ReadOnlyMode, MoreThan512ControlsAreAllSavedAndGivenBack) {
    for (int i = 0; i < 600; ++i) {
        auto* botao =
            ui::create<ui::TSpeedButton>(detalhe(), detalhe().ToolBar1, "Extra" + std::to_string(i));
        botao->setEnabled(i % 3 != 0);
    }
    auto extras = [&] {
        std::string texto;
        for (int i = 0; i < 600; ++i)
            texto += detalhe().find<ui::TSpeedButton>("Extra" + std::to_string(i))->enabled() ? '+' : '-';
        return texto;
    };
    const std::string antes = extras();
    direitos.update = 1;
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(extras(), std::string(600, '-'));
        EXPECT_EQ(detalhe().SavedObjectsCount, 1 + 600 + 2 + 6 + 1); // buttons, entries and a line, the grid
        f.clickControl(*detalhe().B_Sair);
    });
    lista->clickControl(*lista->B_Altera);
    direitos.update = 0;
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(extras(), antes);
        f.clickControl(*detalhe().B_Sair);
    });
    script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
    lista->clickControl(*lista->B_Novo);
    script.verifyDone();
}

} // namespace
