// The data navigator's buttons.
#include "forms/base/DBNavigator.h"

#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"

namespace forms {

namespace {

const char* nomeBotao(TNavigateBtn button) {
    switch (button) {
    case TNavigateBtn::nbFirst:
        return "First";
    case TNavigateBtn::nbPrior:
        return "Prior";
    case TNavigateBtn::nbNext:
        return "Next";
    case TNavigateBtn::nbLast:
        return "Last";
    case TNavigateBtn::nbInsert:
        return "Insert";
    case TNavigateBtn::nbDelete:
        return "Delete";
    case TNavigateBtn::nbEdit:
        return "Edit";
    case TNavigateBtn::nbPost:
        return "Post";
    case TNavigateBtn::nbCancel:
        return "Cancel";
    }
    return "";
}

// What each button does, as its hint says it.
const char* dicaBotao(TNavigateBtn button) {
    switch (button) {
    case TNavigateBtn::nbFirst:
        return "Primeiro registro";
    case TNavigateBtn::nbPrior:
        return "Registro anterior";
    case TNavigateBtn::nbNext:
        return "Próximo registro";
    case TNavigateBtn::nbLast:
        return "Último registro";
    case TNavigateBtn::nbInsert:
        return "Inserir registro";
    case TNavigateBtn::nbDelete:
        return "Excluir registro";
    case TNavigateBtn::nbEdit:
        return "Editar registro";
    case TNavigateBtn::nbPost:
        return "Gravar registro";
    case TNavigateBtn::nbCancel:
        return "Cancelar edição";
    }
    return "";
}

constexpr TNavigateBtn todos[] = {TNavigateBtn::nbFirst, TNavigateBtn::nbPrior,  TNavigateBtn::nbNext,
                                  TNavigateBtn::nbLast,  TNavigateBtn::nbInsert, TNavigateBtn::nbDelete,
                                  TNavigateBtn::nbEdit,  TNavigateBtn::nbPost,   TNavigateBtn::nbCancel};

} // namespace

void TDBNavigator::setVisibleButtons(TNavigateButtons buttons) {
    visible_ = buttons;
    int esquerda = 0;
    for (TNavigateBtn button : todos) {
        const std::string nome = std::string("btn") + nomeBotao(button);
        auto* botao = dynamic_cast<ui::TSpeedButton*>(findComponent(nome));
        if (botao == nullptr && !visible_.contains(button)) continue;
        if (botao == nullptr) {
            botao = ui::create<ui::TSpeedButton>(*this, this, nome);
            botao->setHint(dicaBotao(button));
            botao->setShowHint(true);
            botao->OnClick = [this, button](ui::TComponent*) {
                if (buttonEnabled(button)) run(button);
            };
        }
        botao->setVisible(visible_.contains(button));
        if (!botao->visible()) continue;
        botao->setBounds(esquerda, 0, larguraBotao, alturaBotao);
        esquerda += larguraBotao;
    }
}

bool TDBNavigator::buttonEnabled(TNavigateBtn button) const {
    if (!enabled() || !visible_.contains(button) || dataSource_ == nullptr) return false;
    data::TDataSet* dataSet = dataSource_->DataSet();
    if (dataSet == nullptr || !dataSet->Active()) return false;
    const bool editing = dataSet->State() == data::dsEdit || dataSet->State() == data::dsInsert;
    switch (button) {
    case TNavigateBtn::nbFirst:
    case TNavigateBtn::nbPrior:
    case TNavigateBtn::nbNext:
    case TNavigateBtn::nbLast:
        return !dataSet->IsEmpty();
    case TNavigateBtn::nbInsert:
        return dataSet->CanModify();
    case TNavigateBtn::nbDelete:
    case TNavigateBtn::nbEdit:
        return dataSet->CanModify() && !dataSet->IsEmpty() && !(button == TNavigateBtn::nbEdit && editing);
    case TNavigateBtn::nbPost:
    case TNavigateBtn::nbCancel:
        return editing;
    }
    return false;
}

void TDBNavigator::clickButton(TNavigateBtn button) {
    if (!buttonEnabled(button)) return;
    ui::TApplication* app = application();
    if (app == nullptr) {
        run(button);
        return;
    }
    app->input(this, [&] { run(button); });
}

void TDBNavigator::run(TNavigateBtn button) {
    data::TDataSet& dataSet = *dataSource_->DataSet();
    switch (button) {
    case TNavigateBtn::nbFirst:
        dataSet.First();
        break;
    case TNavigateBtn::nbPrior:
        dataSet.Prior();
        break;
    case TNavigateBtn::nbNext:
        dataSet.Next();
        break;
    case TNavigateBtn::nbLast:
        dataSet.Last();
        break;
    case TNavigateBtn::nbInsert:
        dataSet.Insert();
        break;
    case TNavigateBtn::nbDelete:
        if (confirmDelete_ &&
            requireApplication().messageDlg("Delete record?", ui::TMsgDlgType::mtConfirmation,
                                            ui::mbOKCancel) != ui::mrOk)
            return;
        dataSet.Delete();
        break;
    case TNavigateBtn::nbEdit:
        dataSet.Edit();
        break;
    case TNavigateBtn::nbPost:
        dataSet.Post();
        break;
    case TNavigateBtn::nbCancel:
        dataSet.Cancel();
        break;
    }
}

std::string TDBNavigator::describeValue() const {
    std::string text = "buttons=";
    bool first = true;
    for (TNavigateBtn button : todos) {
        if (!visible_.contains(button)) continue;
        text += (first ? "" : ",") + std::string(nomeBotao(button));
        first = false;
    }
    return text;
}

} // namespace forms
