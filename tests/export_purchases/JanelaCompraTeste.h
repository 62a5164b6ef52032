// The ground of the purchase windows' tests: the reference database with its demo rows, the purchase
// connection's module on the same connection (company 1), and the stored rows read as text.
#pragma once

#include "tests/common/RefDbWindows.h"

#include "frame/Global_Library.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <string>

namespace compratest {

// The controls Tab visits from `primeiro` until it comes back to it, names joined by blanks.
inline std::string ordemTab(const ui::TCustomForm& janela, ui::TWinControl& primeiro) {
    std::string nomes = primeiro.name();
    for (ui::TWinControl* c = janela.findNextControl(&primeiro, true, true, false);
         c != nullptr && c != &primeiro && nomes.size() < 1000;
         c = janela.findNextControl(c, true, true, false))
        nomes += " " + c->name();
    return nomes;
}

class JanelaCompra : public ::testing::Test, public refdbtest::RefDbWindows {
protected:
    JanelaCompra() {
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app);
        modulo->DBXConnection().attach(*connection);
        frame::Global_Library = modulo;
        connection->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
    }
    ~JanelaCompra() override {
        connection->clearStatementFailure();
        frame::LiberaGlobalLibrary();
    }

    // Rows as text: values joined by '|', rows by ';', null as "~".
    std::string rows(const std::string& sql) {
        std::string text;
        for (const auto& row : connection->execute(sql).rows) {
            if (!text.empty()) text += ';';
            for (std::size_t i = 0; i < row.size(); ++i)
                text += (i ? "|" : "") + (row[i].isNull() ? std::string("~") : row[i].asText());
        }
        return text;
    }
    // Focuses the edit of `form`, selects its text and types over it.
    static void digita(ui::TCustomForm& form, ui::TCustomEdit& edit, const std::string& texto) {
        form.focusControl(&edit);
        edit.selectAll();
        form.typeText(texto);
    }
};

} // namespace compratest
