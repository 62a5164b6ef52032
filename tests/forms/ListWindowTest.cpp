// The list base: buttons and menu entries after the rights and the rows, the title sort and the filter
// together with the criteria remembered while the window shows, and the translated texts.
#include "tests/forms/JanelasEntidade.h"
#include "tests/forms/ListasFixture.h"

#include "frame/DataModule_Library.h"
#include "platform/lang/Dispatcher.h"

namespace {

using liststest::TF_Entidades;
using ui::TCustomForm;

class ListWindow : public liststest::ListasFixture {
protected:
    TF_Entidades* lista = ui::createForm<TF_Entidades>(app);
    ~ListWindow() override { ui::freeComponent(lista); }

    data::TQuery& tabela() { return *lista->MainTable; }
    // "NAME=1" for each button and its menu entry, enabled or not.
    std::string estados() {
        std::string texto;
        const std::tuple<const char*, ui::TSpeedButton*, ui::TMenuItem*> pares[] = {
            {"Novo", lista->B_Novo, lista->Novo1},
            {"Altera", lista->B_Altera, lista->Altera1},
            {"Exclui", lista->B_Exclui, lista->Exclui1},
            {"Imprime", lista->B_Print, lista->Imprime1},
        };
        for (auto [nome, botao, item] : pares)
            texto += std::string(nome) + "=" + (botao->enabled() ? "1" : "0") +
                     (item->enabled() ? "1" : "0") + " ";
        return texto;
    }
};

TEST_F(ListWindow, ButtonsFollowTheRightsReadAtEveryShowingAndTheRows) {
    struct Case {
        const char* name;
        liststest::Direitos direitos;
        bool vazia;
        bool imprimeOculto;
        std::string estados;
    };
    const std::vector<Case> cases = {
        {"AllRights", {0, 0, 0}, false, false, "Novo=11 Altera=11 Exclui=11 Imprime=11 "},
        {"NoInsert", {1, 0, 0}, false, false, "Novo=00 Altera=11 Exclui=11 Imprime=11 "},
        {"NoDeleteWithRows", {0, 0, 1}, false, false, "Novo=11 Altera=11 Exclui=00 Imprime=11 "},
        {"EmptyList", {0, 0, 0}, true, false, "Novo=11 Altera=00 Exclui=00 Imprime=00 "},
        {"HiddenPrintKeepsItsState", {0, 0, 0}, true, true, "Novo=11 Altera=00 Exclui=00 Imprime=11 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        direitos = c.direitos;
        lista->B_Print->setVisible(!c.imprimeOculto);
        lista->B_Print->setEnabled(true);
        tabela().SQL().setText(std::string("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE") +
                               (c.vazia ? " WHERE 1 = 0" : ""));
        const int antes = leiturasDireitos;
        lista->show();
        EXPECT_EQ(leiturasDireitos, antes + 1);
        EXPECT_EQ(estados(), c.estados);
        lista->close();
    }
    direitos = {0, 0, 0};
    lista->B_Print->setVisible(true);
    tabela().SQL().setText("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 1");
    lista->show();
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    lista->sendKey(ui::VK_DELETE, ui::Ctrl);
    EXPECT_EQ(estados(), "Novo=11 Altera=00 Exclui=00 Imprime=00 "); // after the delete
    script.verifyDone();
}

TEST_F(ListWindow, TheTitleSortAndTheFilterWorkTogetherAndTheCriteriaLastWhileTheWindowShows) {
    lista->show();
    lista->DBGrid1->clickTitle(1); // NOME
    EXPECT_EQ(coluna(tabela()), "1,3,2,4,5");
    auto criterio = [&](const char* campo, const char* operador, const char* valor) {
        data::TQuery& q = *lista->F_FiltroGlobal2->Q_Criterio;
        q.Append();
        q.FieldByName("CAMPO").setAsString(campo);
        q.FieldByName("OPERADOR").setAsString(operador);
        q.FieldByName("VALOR1").setAsString(valor);
        q.Post();
    };
    script.window("TF_FiltroGlobal2", [&](TCustomForm& f) {
        EXPECT_EQ(lista->F_FiltroGlobal2->Q_Criterio->RecordCount(), 0);
        criterio("ATIVA", "IGUAL", "1");
        f.clickControl(*lista->F_FiltroGlobal2->B_OK);
    });
    lista->clickControl(*lista->B_Filtro);
    EXPECT_FALSE(lista->F_FiltroGlobal2);
    EXPECT_EQ(coluna(tabela()), "1,2,5");
    EXPECT_EQ(coluna(*lista->Q_Criterio_Filtro2, "VALOR1"), "1");

    lista->DBGrid1->clickTitle(0); // ID_ENTIDADE: the filter stays, one sort line
    EXPECT_EQ(coluna(tabela()), "1,2,5");
    EXPECT_EQ(tabela().SQL().Text(), "SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE\n"
                                     "/* Clausula WHERE */\nWHERE \n  \"ATIVA\" = :FILTRO_1\n"
                                     "/* Clausula ORDER BY */\nORDER BY \"ID_ENTIDADE\"\n");

    script.window("TF_FiltroGlobal2", [&](TCustomForm& f) {
        EXPECT_EQ(coluna(*lista->F_FiltroGlobal2->Q_Criterio, "CAMPO"), "ATIVA");
        criterio("NOME", "CONTENDO", "rig");
        f.clickControl(*lista->F_FiltroGlobal2->B_Cancela);
    });
    lista->sendKey('F', ui::Ctrl);
    EXPECT_EQ(lista->Q_Criterio_Filtro2->RecordCount(), 1); // a cancelled dialog changes nothing
    script.window("TF_FiltroGlobal2", [&](TCustomForm& f) {
        criterio("NOME", "CONTENDO", "rig");
        f.clickControl(*lista->F_FiltroGlobal2->B_OK);
    });
    lista->clickControl(*lista->B_Filtro);
    EXPECT_EQ(coluna(tabela()), "2,5");
    EXPECT_EQ(lista->Q_Criterio_Filtro2->RecordCount(), 2);

    lista->close();
    lista->show();
    EXPECT_EQ(lista->Q_Criterio_Filtro2->RecordCount(), 0); // forgotten with the showing
    EXPECT_EQ(coluna(tabela()), "2,5");                     // the statement keeps its filter
    script.verifyDone();
}

TEST_F(ListWindow, TheTitleSortKeepsTheParameterValues) {
    tabela().SQL().setText("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE WHERE ATIVA = :ATIVA");
    tabela().ParamByName("ATIVA").setValue(1);
    lista->show();
    lista->DBGrid1->clickTitle(1);
    EXPECT_EQ(coluna(tabela()), "1,2,5");
    EXPECT_EQ(errors, "");
}

TEST_F(ListWindow, ImprimeListsTheGridOnlyOnceTheWindowSetsIt) {
    lista->show();
    lista->sendKey('P', ui::Ctrl); // no grid set: nothing shows
    lista->Grid = lista->DBGrid1;
    script.window("TF_Preview", [&](TCustomForm& f) { f.sendKey(ui::VK_ESCAPE); });
    lista->clickControl(*lista->B_Print);
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(ListWindow, TextsFollowTheWindowLanguage) {
    lang::Dispatcher& idioma = frame::DataModule_Library->siLangDispatcher_Main();
    struct Case {
        int language;
        std::string novo, sair, localiza, pergunta;
    };
    for (const Case& c :
         std::vector<Case>{{lang::Spanish, "&Nuevo", "&Salir", "En&contra", "Desea borrar el registro?"},
                           {lang::English, "&New", "E&xit", "&Find", "Do you delete record?"},
                           {lang::Portuguese, "&Novo", "&Sair", "&Localiza", "Deseja excluir registro?"}}) {
        idioma.setActiveLanguage(c.language);
        EXPECT_EQ(lista->B_Novo->caption(), c.novo);
        EXPECT_EQ(lista->Novo1->caption(), c.novo);
        EXPECT_EQ(lista->Sair1->caption(), c.sair);
        EXPECT_EQ(lista->B_Localiza->caption(), c.localiza);
        EXPECT_EQ(lista->B_Novo->hint(), "Cria um novo registro");
        EXPECT_EQ(lista->detalhe->B_Novo->caption(), c.novo);
        lista->show();
        script.box(ui::BoxKind::Confirmation, c.pergunta, ui::mrNo);
        lista->clickControl(*lista->B_Exclui);
        lista->close();
    }
    script.verifyDone();
}

} // namespace
