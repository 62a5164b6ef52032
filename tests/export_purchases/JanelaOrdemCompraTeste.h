// The purchase-order windows on the demo database as the export order opens them: the purchase
// connection on the test's connection, the list of the export order 801 (its order 2026/900 of
// supplier 8001 with two stock items worth 1100 and 100, freight 150) and the record window on its row,
// opened for a change. Header only.
#pragma once

#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"
#include "tests/common/RefDbWindows.h"

#include "frame/Global_Library.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

#include <string>

namespace ordemcompratest {

class JanelaOrdemCompra : public ::testing::Test, public refdbtest::RefDbWindows {
protected:
    JanelaOrdemCompra() {
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app);
        modulo->DBXConnection().attach(*connection);
        frame::Global_Library = modulo;
        connection->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        exportsettings::InstalaOrdemCompraDiretaDetalhe();
        lista = ui::createForm<exportsettings::TF_OrdemCompraDireta>(app);
        lista->OrigemOrdemCompra = "O";
        lista->IdOrdemVenda = 801;
        lista->vCodEmpresa = 1;
        lista->FormShow(lista);
        detalhe = exportsettings::F_OrdemCompraDiretaDetalhe;
        item = detalhe->F_OrdemCompraDiretaDetalheItem;
    }
    ~JanelaOrdemCompra() override {
        if (lista != nullptr) ui::freeComponent(lista);
        exportsettings::FabricaDetalheOrdemCompra() = nullptr;
        frame::LiberaGlobalLibrary();
    }

    // The record window shown on the list's current row, as AlteraRegistro leaves it.
    void abre() {
        detalhe->MainTable = lista->MainTable.get();
        if (!lista->MainTable->IsEmpty()) lista->MainTable->Edit();
        if (detalhe->visible())
            detalhe->FormShow(detalhe);
        else
            detalhe->show();
    }
    data::TField& cabecalho(const char* nome) { return lista->MainTable->FieldByName(nome); }
    data::TField& itens(const char* nome) { return detalhe->Q_ItemCompra->FieldByName(nome); }
    std::string valor(const std::string& sql) {
        const auto resultado = connection->execute(sql);
        return resultado.rows.empty() || resultado.rows[0][0].isNull() ? "null"
                                                                       : resultado.rows[0][0].asText();
    }

    exportsettings::TF_OrdemCompraDireta* lista = nullptr;
    exportsettings::TF_OrdemCompraDiretaDetalhe* detalhe = nullptr;
    exportsettings::TF_OrdemCompraDiretaDetalheItem* item = nullptr;
};

} // namespace ordemcompratest
