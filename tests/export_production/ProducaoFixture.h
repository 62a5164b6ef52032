// Scaffolding of the production tab's and the purchase tab's tests: the real order window opened on an
// order from the list, the search window, and reading the stored rows as text. Header only.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"

#include <functional>
#include <string>

namespace producaotest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;

class ProducaoFixture : public orderstest::OrdemVendaFixture {
protected:
    explicit ProducaoFixture(bool demo = false) : OrdemVendaFixture(demo) {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
    }
    ~ProducaoFixture() override {
        connection->clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // Runs `acao` in the order window opened on order `id` of company 1, then leaves it without saving
    // the header.
    void abreOrdem(int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            acao(d);
            tabela().Cancel();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    // The rows of `sql` (one column or columns joined by the query) joined by ';', null as '~'.
    std::string linhas(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : ";") + (linha[0].isNull() ? std::string("~") : linha[0].asText());
        return texto;
    }
};

} // namespace producaotest
