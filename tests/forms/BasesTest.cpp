// The single-window, dialog and purchase-window bases: closing, the dialog buttons with an edit that
// refuses its value, pending messages at creation, and the purchase queries' field flags.
#include "forms/base/C_Filter5.h"
#include "forms/base/C_Form5.h"
#include "forms/base/C_Global_FormXE.h"

#include "platform/data/MemDataSet.h"
#include "platform/ui/Edit.h"
#include "tests/ui/UiFixture.h"

namespace {

using namespace ui;

using Bases = uitest::AppFixture;

TEST_F(Bases, EscAndSairCloseASingleWindow) {
    for (const bool byKey : {true, false}) {
        auto* form = createForm<forms::TF_Single_Form5>(app);
        script.window("TF_Single_Form5", [&](TCustomForm& f) {
            if (byKey)
                f.sendKey(VK_ESCAPE);
            else
                f.clickControl(*form->B_Sair);
        });
        EXPECT_EQ(form->showModal(), mrCancel);
        freeComponent(form);
    }
    script.verifyDone();
}

TEST_F(Bases, ASingleWindowLetsPendingMessagesRunAsItIsCreated) {
    bool ran = false;
    app.post([&] { ran = true; });
    freeComponent(createForm<forms::TF_Single_Form5>(app));
    EXPECT_TRUE(ran);
}

TEST_F(Bases, DialogButtonsEndTheRunOnlyOnceTheFocusedEditLetsItsValueGo) {
    auto* dialog = createForm<forms::TFilter5>(app);
    auto* edit = create<TEdit>(*dialog, dialog, "Edit1");
    bool refuse = true;
    edit->OnExit = [&](TComponent*) {
        if (refuse) throw rtl::Error("Valor inválido");
    };
    script.window("Filter5", [&](TCustomForm& f) {
        f.clickControl(*dialog->SpeedButton2);
        EXPECT_EQ(f.modalResult(), mrNone);
        EXPECT_EQ(f.focusedControl(), edit);
        refuse = false;
        f.clickControl(*dialog->SpeedButton2);
    });
    EXPECT_EQ(dialog->showModal(), mrOk);
    EXPECT_EQ(errors, "Valor inválido");
    script.window("Filter5", [&](TCustomForm& f) { f.clickControl(*dialog->SpeedButton1); });
    EXPECT_EQ(dialog->showModal(), mrCancel);
    EXPECT_EQ(dialog->caption(), "Filter5");
}

std::string flags(const data::TDataSet& dataSet) {
    std::string text;
    for (const data::TField* field : dataSet.Fields()) {
        text += field->FieldName() + ":";
        for (auto [flag, letter] :
             {std::pair{data::pfInUpdate, 'u'}, {data::pfInWhere, 'w'}, {data::pfInKey, 'k'}})
            if (field->ProviderFlags().contains(flag)) text += letter;
        text += field->Required() ? "! " : " ";
    }
    return text;
}

TEST_F(Bases, PurchaseWindowsMarkKeyFieldsAndFieldsNeverWritten) {
    auto* form = createForm<forms::TCF_Global_FormXE>(app);
    data::TMemDataSet dataSet;
    for (const char* name : {"NUMERO", "ANO", "EMPRESA", "DESCRICAO", "NOME_FORNECEDOR"})
        dataSet.FieldDefs().Add(name, data::ftString, 20, true);
    dataSet.CreateDataSet();
    form->SetFlagKey(dataSet, {"NUMERO", "ANO", "EMPRESA", "numero", "INEXISTENTE"});
    EXPECT_EQ(flags(dataSet), "NUMERO:uwk! ANO:uwk! EMPRESA:uwk! DESCRICAO:u! NOME_FORNECEDOR:u! ");
    form->SetFlagField(dataSet, {"NOME_FORNECEDOR"}, {});
    EXPECT_EQ(flags(dataSet), "NUMERO:uwk! ANO:uwk! EMPRESA:uwk! DESCRICAO:u! NOME_FORNECEDOR: ");
    EXPECT_THROW(
        form->SetFlagField(dataSet, {"DESCRICAO", "INEXISTENTE"}, {data::pfInUpdate, data::pfInWhere}),
        rtl::Error);
    EXPECT_EQ(flags(dataSet), "NUMERO:uwk! ANO:uwk! EMPRESA:uwk! DESCRICAO:uw NOME_FORNECEDOR: ");
    freeComponent(form);
}

} // namespace
