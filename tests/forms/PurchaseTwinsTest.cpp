// The purchase connection's list and record bases: the button rule without rights, the save flow on
// DBXConnection with generated updates, the refusal of insert, change and delete without the right,
// a failed apply rolled back, and Enter left to a memo.
#include "forms/base/C_DetailGridXE.h"
#include "forms/base/C_EntryGridXE.h"

#include "frame/Global_Library.h"
#include "platform/os/Environment.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Edit.h"
#include "tests/forms/ListasFixture.h"

namespace {

using ui::TCustomForm;

// A purchase record window as the purchase windows make them: it binds creation, showing and closing
// to the base's handlers.
class TF_CompraEntidade : public ui::Derive<"TF_CompraEntidade", forms::TCF_DetailGridXE> {
public:
    explicit TF_CompraEntidade(data::TDataSource& fonte) {
        setName("F_CompraEntidade");
        edtNome->setDataSource(&fonte);
        edtNome->setDataField("NOME");
        edtNome->setTabStop(true);
        Memo1->setTabStop(true);
        setActiveControl(edtNome);
        OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
        OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
        OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    }
    ui::TDBEdit* edtNome = ui::create<ui::TDBEdit>(*this, this, "edtNome");
    ui::TMemo* Memo1 = ui::create<ui::TMemo>(*this, this, "Memo1");
};

class PurchaseTwins : public liststest::ListasFixture {
protected:
    os::EnvOverride senha{"ORVALIS_ROLE_PASSWORD", frametest::serverState().acceptedSecret};
    forms::TCF_EntryGridXE* lista = nullptr;
    TF_CompraEntidade* detalhe = nullptr;

    PurchaseTwins() {
        frame::CriaGlobalLibrary(app, file.path(), "NOVRA", "senha", "1");
        lista = ui::createForm<forms::TCF_EntryGridXE>(app);
        data::TFDQuery& tabela = *lista->MainTable;
        tabela.SQL().setText("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE ORDER BY ID_ENTIDADE");
        tabela.setUpdateTableName("NOVRA_VEN.ENTIDADE");
        tabela.AfterOpen = [this](data::TDataSet& dataSet) {
            lista->SetFlagKey(dataSet, {"ID_ENTIDADE"});
            lista->MainTableAfterOpen(dataSet);
        };
        tabela.AfterInsert = [](data::TDataSet& dataSet) {
            dataSet.FieldByName("ID_ENTIDADE").setAsInteger(2000);
            dataSet.FieldByName("ATIVA").setAsInteger(1);
        };
        detalhe = ui::createForm<TF_CompraEntidade>(*lista, *lista->dsMainTable);
        lista->show();
        tabela.Open();
    }
    ~PurchaseTwins() override {
        ui::freeComponent(lista);
        frame::LiberaGlobalLibrary();
    }
    data::TFDQuery& tabela() { return *lista->MainTable; }
};

TEST_F(PurchaseTwins, TheListFollowsOnlyItsRowsAndHidesTwoEntries) {
    EXPECT_FALSE(lista->Localizar->visible());
    EXPECT_FALSE(lista->LimparFiltro->visible());
    direitos = {1, 1, 1}; // never read by this family
    tabela().Close();
    tabela().Open();
    EXPECT_TRUE(lista->btnNovo->enabled() && lista->btnExclui->enabled() && lista->Exclui1->enabled());
    tabela().Close();
    tabela().SQL().setText("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE WHERE 1 = 0");
    tabela().Open();
    EXPECT_TRUE(lista->btnNovo->enabled());
    EXPECT_FALSE(lista->btnAltera->enabled() || lista->btnExclui->enabled() || lista->btnImprime->enabled() ||
                 lista->Imprime1->enabled());
    lista->clickControl(*lista->btnSair);
    EXPECT_FALSE(lista->visible());
}

TEST_F(PurchaseTwins, TheRecordWindowSavesOnThePurchaseConnection) {
    script.window("TF_CompraEntidade", [&](TCustomForm& f) {
        EXPECT_EQ(f.focusedControl(), detalhe->edtNome);
        f.typeText("Fornecedor Novo");
        f.clickControl(*detalhe->B_Grava);
    });
    detalhe->NovoRegistro(tabela());
    tabela().Locate("ID_ENTIDADE", 2);
    script.window("TF_CompraEntidade", [&](TCustomForm& f) {
        detalhe->edtNome->selectAll();
        f.typeText("Sul Alterado");
        f.clickControl(*detalhe->B_Sair);
    });
    script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrYes);
    detalhe->AlteraRegistro(tabela());
    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    tabela().Locate("ID_ENTIDADE", 3);
    detalhe->ExcluiRegistro(tabela(), true, 0);
    EXPECT_EQ(rows("SELECT ID_ENTIDADE, NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE IN (2, 3, 2000)"),
              "2|Sul Alterado;2000|Fornecedor Novo");
    EXPECT_FALSE(frame::DBXConnection().InTransaction());
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

TEST_F(PurchaseTwins, WithoutTheRightInsertChangeAndDeleteAreRefused) {
    struct Case {
        const char* name;
        liststest::Direitos direitos;
        std::function<void()> acao;
        const char* texto;
    };
    const std::vector<Case> cases = {
        {"NoInsert",
         {1, 0, 0},
         [&] { detalhe->NovoRegistro(tabela()); },
         "Você não tem permissão para incluir registros."},
        {"NoUpdate",
         {0, 1, 0},
         [&] { detalhe->AlteraRegistro(tabela()); },
         "Você não tem permissão para alterar registros."},
        {"NoDelete",
         {0, 0, 1},
         [&] { detalhe->ExcluiRegistro(tabela(), false, ui::mrYes); },
         "Você não tem permissão para excluir registros."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        direitos = c.direitos;
        script.box(ui::BoxKind::Warning, c.texto);
        EXPECT_THROW(c.acao(), rtl::Abort);
        EXPECT_EQ(tabela().State(), data::dsBrowse);
        EXPECT_FALSE(tabela().UpdatesPending());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA_VEN.ENTIDADE"), "5");
        script.verifyDone();
    }
    direitos = {1, 0, 0};
    script.window("TF_CompraEntidade", [&](TCustomForm& f) {
        script.box(ui::BoxKind::Warning, "Você não tem permissão para incluir registros.");
        f.clickControl(*detalhe->B_Novo); // "&Novo" would start a new row
        f.clickControl(*detalhe->B_Sair);
    });
    detalhe->AlteraRegistro(tabela());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM NOVRA_VEN.ENTIDADE"), "5");
    script.verifyDone();
}

TEST_F(PurchaseTwins, AFailedApplyIsRolledBackAndTheRowStaysInEdit) {
    script.window("TF_CompraEntidade", [&](TCustomForm& f) {
        f.clickControl(*detalhe->B_Grava); // NOME is required by the table
        EXPECT_NE(errors.find("NOME"), std::string::npos) << errors;
        EXPECT_FALSE(frame::DBXConnection().InTransaction());
        EXPECT_TRUE(forms::EmEdicao(tabela()));
        f.typeText("Agora com nome");
        f.clickControl(*detalhe->B_Grava);
    });
    detalhe->NovoRegistro(tabela());
    EXPECT_EQ(rows("SELECT NOME FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = 2000"), "Agora com nome");
    script.verifyDone();
}

TEST_F(PurchaseTwins, EnterMovesOnButAMemoKeepsIt) {
    script.window("TF_CompraEntidade", [&](TCustomForm& f) {
        f.sendKey(ui::VK_RETURN);
        EXPECT_EQ(f.focusedControl(), detalhe->Memo1);
        f.typeText("linha 1\nlinha 2");
        EXPECT_EQ(detalhe->Memo1->lines().size(), 2u);
        EXPECT_EQ(f.focusedControl(), detalhe->Memo1);
        f.clickControl(*detalhe->B_Sair);
    });
    script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
    detalhe->NovoRegistro(tabela());
    script.verifyDone();
}

} // namespace
