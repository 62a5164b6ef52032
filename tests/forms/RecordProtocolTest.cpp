// The list/record protocol on a test list of entities: new, change and delete with and without the
// question, a save refused before posting and one the database refuses (rolled back, then saved
// once), an exit rule that refuses, a delete that fails, "&Novo" in the record window, and the save
// question with each answer.
#include "tests/forms/JanelasEntidade.h"
#include "tests/forms/ListasFixture.h"

namespace {

using liststest::TF_Entidades;
using ui::TCustomForm;

const std::string kEntidades = "1|Açougue Central|1;2|Frigorífico Sul|1;3|Casa D'Oeste|0;4|Mercado 100%|~;"
                               "5|frigorífico norte|1";

class RecordProtocol : public liststest::ListasFixture {
protected:
    TF_Entidades* lista = ui::createForm<TF_Entidades>(app);

    RecordProtocol() { lista->show(); }
    ~RecordProtocol() override { ui::freeComponent(lista); }

    liststest::TF_EntidadeDetalhe& detalhe() { return *lista->detalhe; }
    data::TQuery& tabela() { return *lista->MainTable; }
    std::string entidades() {
        return rows("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE ORDER BY ID_ENTIDADE");
    }
    bool emTransacao() { return frame::DataModule_Library->Database1().InTransaction(); }
    // Replaces the text of an edit of the record window as a person does.
    void digita(TCustomForm& f, ui::TDBEdit& edit, const std::string& texto) {
        edit.setFocus();
        edit.selectAll();
        f.typeText(texto.empty() ? "\b" : texto);
    }
};

TEST_F(RecordProtocol, NewChangeAndDeleteWithAndWithoutTheQuestion) {
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(f.focusedControl(), detalhe().edtNome);
        f.typeText("Charqueada Leste");
        f.clickControl(*detalhe().B_Grava);
    });
    lista->clickControl(*lista->B_Novo);
    EXPECT_EQ(entidades(), kEntidades + ";1001|Charqueada Leste|1");
    EXPECT_EQ(tabela().FieldByName("ID_ENTIDADE").AsInteger(), 1001);

    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        EXPECT_EQ(detalhe().edtNome->text(), "Frigorífico Sul");
        digita(f, *detalhe().edtNome, "Frigorífico Sul Ltda");
        f.sendKey('S', ui::Ctrl);
    });
    tabela().Locate("ID_ENTIDADE", 2);
    lista->DBGrid1->doubleClick();
    EXPECT_NE(entidades().find("2|Frigorífico Sul Ltda|1"), std::string::npos);

    tabela().Locate("ID_ENTIDADE", 3);
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
    lista->clickControl(*lista->B_Exclui);
    EXPECT_FALSE(tabela().UpdatesPending());
    EXPECT_EQ(tabela().RecordCount(), 6);
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    lista->clickControl(*lista->B_Exclui);
    EXPECT_EQ(entidades().find("3|Casa"), std::string::npos);

    detalhe().ExcluiRegistro(tabela(), false, 0);
    EXPECT_EQ(tabela().RecordCount(), 5);
    detalhe().ExcluiRegistro(tabela(), false, ui::mrYes);
    EXPECT_EQ(tabela().RecordCount(), 4);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA_VEN.ENTIDADE"), "4");
    EXPECT_FALSE(emTransacao());
    EXPECT_FALSE(tabela().UpdatesPending());
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(RecordProtocol, ARefusedSaveRollsBackKeepsTheRowAndTheNextSaveWritesItOnce) {
    struct Case {
        const char* name;
        std::string nome, ativa;
        const char* caixa; // the refusal's box, or nothing for an error of the database
    };
    const std::vector<Case> cases = {
        {"RefusedBeforePost", "Nova", "5", "Ativa deve ser 0 ou 1."},
        {"RefusedByTheDatabase", "", "1", nullptr},
    };
    int chave = 1001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        const std::string antes = entidades();
        script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
            digita(f, *detalhe().edtNome, c.nome);
            digita(f, *detalhe().edtAtiva, c.ativa);
            if (c.caixa != nullptr) script.box(ui::BoxKind::Warning, c.caixa);
            f.clickControl(*detalhe().B_Grava);
            EXPECT_TRUE(c.caixa != nullptr ? errors.empty() : errors.find("NOME") != std::string::npos)
                << errors;
            EXPECT_FALSE(emTransacao());
            EXPECT_TRUE(forms::EmEdicao(tabela()));

            EXPECT_EQ(entidades(), antes);
            digita(f, *detalhe().edtNome, "Nova " + std::to_string(chave));
            digita(f, *detalhe().edtAtiva, "0");
            f.clickControl(*detalhe().B_Grava);
        });
        lista->clickControl(*lista->B_Novo);
        EXPECT_EQ(rows("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE > 5"),
                  c.caixa != nullptr ? "1001|Nova 1001|0" : "1001|Nova 1001|0;1002|Nova 1002|0");
        EXPECT_FALSE(tabela().UpdatesPending());
        ++chave;
    }
    script.verifyDone();
}

TEST_F(RecordProtocol, AnExitRuleThatRefusesStopsTheSaveWithTheFocusInItsEdit) {
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        f.typeText("Nome PROIBIDO");
        script.box(ui::BoxKind::Warning, "Nome não permitido.");
        f.clickControl(*detalhe().B_Grava);
        EXPECT_EQ(detalhe().saidasNome, 1);
        EXPECT_EQ(f.focusedControl(), detalhe().edtNome);
        EXPECT_EQ(tabela().State(), data::dsInsert);
        EXPECT_EQ(tabela().FieldByName("NOME").AsString(), "Nome PROIBIDO");
        digita(f, *detalhe().edtNome, "Nome aceito");
        f.clickControl(*detalhe().B_Grava);
    });
    lista->clickControl(*lista->B_Novo);
    EXPECT_EQ(detalhe().saidasNome, 2);
    EXPECT_EQ(entidades(), kEntidades + ";1001|Nome aceito|1");
    EXPECT_EQ(errors, "");
    script.verifyDone();
}

TEST_F(RecordProtocol, ADeleteTheDatabaseRefusesIsRolledBackAndTheRowComesBack) {
    lista->DBGrid1->clickCell(2, 0);
    exec("DELETE FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 3"); // someone else was first
    EXPECT_THROW(detalhe().ExcluiRegistro(tabela(), false, ui::mrYes), rtl::Error);
    EXPECT_FALSE(emTransacao());
    EXPECT_FALSE(tabela().UpdatesPending());
    EXPECT_EQ(coluna(tabela()), "1,2,3,4,5");
}

TEST_F(RecordProtocol, NovoSavesTheRowAndStartsTheNextWithTheFocusOnTheFirstField) {
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
        f.typeText("Primeira");
        detalhe().edtAtiva->setFocus();
        f.sendKey(ui::VK_INSERT);
        EXPECT_EQ(f.focusedControl(), detalhe().edtNome);
        EXPECT_EQ(tabela().State(), data::dsInsert);
        f.typeText("Segunda");
        f.clickControl(*detalhe().B_Grava);
    });
    lista->clickControl(*lista->B_Novo);
    EXPECT_EQ(rows("SELECT ID_ENTIDADE, NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE > 5"),
              "1001|Primeira;1002|Segunda");
    script.verifyDone();
}

TEST_F(RecordProtocol, ClosingWithChangesAsksAndFollowsTheAnswer) {
    struct Case {
        const char* name;
        int resposta;
        std::string nome; // stored afterwards
    };
    const std::vector<Case> cases = {
        {"YesSaves", ui::mrYes, "Salvo"},
        {"NoDiscards", ui::mrNo, "Salvo"},
        {"CancelKeepsTheWindowOpen", ui::mrCancel, "Salvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabela().Locate("ID_ENTIDADE", 1);
        // Steps in the order they show: a box asked from inside a window step comes after the steps
        // already queued.
        script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
            digita(f, *detalhe().edtNome, c.resposta == ui::mrYes ? "Salvo" : "Descartado");
            f.clickControl(*detalhe().B_Sair);
        });
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", c.resposta);
        if (c.resposta == ui::mrCancel) {
            script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) {
                EXPECT_EQ(tabela().FieldByName("NOME").AsString(), "Descartado");
                f.sendKey(ui::VK_ESCAPE);
            });
            script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
        }
        lista->clickControl(*lista->B_Altera);
        EXPECT_EQ(rows("SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 1"), c.nome);
        EXPECT_EQ(tabela().FieldByName("NOME").AsString(), c.nome);
        EXPECT_FALSE(tabela().UpdatesPending());
        script.verifyDone();
    }
    script.window("TF_EntidadeDetalhe", [&](TCustomForm& f) { f.clickControl(*detalhe().B_Sair); });
    lista->clickControl(*lista->B_Altera); // nothing changed: no question
    auto* semTabela = ui::createForm<forms::TF_DetailGrid5>(app);
    script.window("TF_DetailGrid5", [&](TCustomForm& f) { f.sendKey(ui::VK_ESCAPE); });
    semTabela->showModal(); // never handed a query: no question
    ui::freeComponent(semTabela);
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

} // namespace
