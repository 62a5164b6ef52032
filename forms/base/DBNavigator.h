// The data navigator of the filter dialog: buttons that move, insert and delete rows of a data
// source's dataset. Only the buttons made visible answer; the delete question is optional.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/DataTypes.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"

#include <string>

namespace forms {

enum class TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel };
using TNavigateButtons = data::Set<TNavigateBtn>;

class TDBNavigator : public ui::Derive<"TDBNavigator", ui::TCustomPanel> {
public:
    // Width and height of a shown button.
    static constexpr int larguraBotao = 104;
    static constexpr int alturaBotao = 22;

    data::TDataSource* dataSource() const { return dataSource_; }
    void setDataSource(data::TDataSource* source) { dataSource_ = source; }
    TNavigateButtons visibleButtons() const { return visible_; }
    // Shows a speed button for each visible button, side by side in the navigator's order, each
    // named by its hint.
    void setVisibleButtons(TNavigateButtons buttons);
    // "Delete record?" (OK, Cancel) before a delete.
    bool confirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    // Whether the button is visible and has something to do with the dataset as it is now.
    bool buttonEnabled(TNavigateBtn button) const;
    // A person's click on a button: nothing when it is not enabled; errors go to the application's
    // handler.
    void clickButton(TNavigateBtn button);

    std::string describeValue() const override;

private:
    void run(TNavigateBtn button);

    data::TDataSource* dataSource_ = nullptr;
    TNavigateButtons visible_{TNavigateBtn::nbFirst, TNavigateBtn::nbPrior,  TNavigateBtn::nbNext,
                              TNavigateBtn::nbLast,  TNavigateBtn::nbInsert, TNavigateBtn::nbDelete,
                              TNavigateBtn::nbEdit,  TNavigateBtn::nbPost,   TNavigateBtn::nbCancel};
    bool confirmDelete_ = true;
};

} // namespace forms
