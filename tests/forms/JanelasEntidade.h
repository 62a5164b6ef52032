// A list window and its record window written for the tests on NOVRA_VEN.ENTIDADE, as every list
// and record window of the system uses the bases: the statement and the update statements, keys from
// the sequence, a before-post check, an exit rule on the name, and the calls of the list/record
// protocol.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "forms/base/C_EntryGrid5.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBGrid.h"

namespace liststest {

class TF_EntidadeDetalhe : public ui::Derive<"TF_EntidadeDetalhe", forms::TF_DetailGrid5> {
public:
    explicit TF_EntidadeDetalhe(data::TDataSource& fonte) {
        setName("F_EntidadeDetalhe");
        setCaption("Entidade");
        for (auto [edit, campo] : {std::pair{edtNome, "NOME"}, std::pair{edtAtiva, "ATIVA"}}) {
            edit->setTabStop(true);
            edit->setDataSource(&fonte);
            edit->setDataField(campo);
        }
        DBGrid1->setDataSource(&fonte);
        setActiveControl(edtNome);
        edtNome->OnExit = [this](ui::TComponent* sender) { edtNomeExit(sender); };
    }

    ui::TDBEdit* edtNome = ui::create<ui::TDBEdit>(*this, this, "edtNome");
    ui::TDBEdit* edtAtiva = ui::create<ui::TDBEdit>(*this, this, "edtAtiva");
    ui::TDBGrid* DBGrid1 = ui::create<ui::TDBGrid>(*this, this, "DBGrid1");
    int saidasNome = 0;

    // Refuses a name with "PROIBIDO": the rule's box, then the silent abort.
    void edtNomeExit(ui::TComponent*) {
        ++saidasNome;
        if (MainTable->FieldByName("NOME").AsString().find("PROIBIDO") == std::string::npos) return;
        requireApplication().messageDlg("Nome não permitido.", ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
        rtl::abort();
    }
};

class TF_Entidades : public ui::Derive<"TF_Entidades", forms::TF_EntryGrid5> {
public:
    TF_Entidades() {
        setName("F_Entidades");
        setCaption("Entidades");
        MainTable->SQL().setText("SELECT ID_ENTIDADE, NOME, ATIVA FROM NOVRA_VEN.ENTIDADE");
        UPD_MainTable->InsertSQL().setText("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) "
                                           "VALUES (:ID_ENTIDADE, :NOME, :ATIVA)");
        UPD_MainTable->ModifySQL().setText("UPDATE NOVRA_VEN.ENTIDADE SET NOME = :NOME, ATIVA = :ATIVA WHERE "
                                           "ID_ENTIDADE = :OLD_ID_ENTIDADE");
        UPD_MainTable->DeleteSQL().setText(
            "DELETE FROM NOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
        DBGrid1->setDataSource(DS_MainTable.get());
        DBGrid1->setReadOnly(true);
        DBGrid1->OnTitleClick = [this](ui::TColumn& column) { CliqueTitulo(column); };
        DBGrid1->OnDblClick = [this](ui::TComponent*) { B_Altera->click(); };
        OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
        OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
        B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
        B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
        B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
        MainTable->AfterInsert = [this](data::TDataSet&) {
            MainTable->FieldByName("ID_ENTIDADE")
                .setAsFloat(frame::ProximoSequencial("NOVRA_VEN.SQ_ENTIDADE"));
            MainTable->FieldByName("ATIVA").setAsInteger(1);
        };
        MainTable->BeforePost = [this](data::TDataSet&) {
            const data::TField& ativa = MainTable->FieldByName("ATIVA");
            if (ativa.IsNull() || ativa.AsInteger() == 0 || ativa.AsInteger() == 1) return;
            requireApplication().messageDlg("Ativa deve ser 0 ou 1.", ui::TMsgDlgType::mtWarning,
                                            ui::mbOKOnly);
            rtl::abort();
        };
    }

    ui::TDBGrid* DBGrid1 = ui::create<ui::TDBGrid>(*this, this, "DBGrid1");
    TF_EntidadeDetalhe* detalhe = nullptr;

    void FormCreate(ui::TComponent* sender) {
        TF_EntryGrid5::FormCreate(sender);
        detalhe = ui::createForm<TF_EntidadeDetalhe>(*this, *DS_MainTable);
    }
    void FormDestroy(ui::TComponent* sender) {
        TF_EntryGrid5::FormDestroy(sender);
        ui::freeComponent(detalhe);
        detalhe = nullptr;
    }
    void B_NovoClick(ui::TComponent*) { detalhe->NovoRegistro(*MainTable); }
    void B_AlteraClick(ui::TComponent* sender) {
        TF_EntryGrid5::B_AlteraClick(sender);
        detalhe->AlteraRegistro(*MainTable);
    }
    void B_ExcluiClick(ui::TComponent* sender) {
        TF_EntryGrid5::B_ExcluiClick(sender);
        detalhe->ExcluiRegistro(*MainTable, true, 0);
    }
};

} // namespace liststest
