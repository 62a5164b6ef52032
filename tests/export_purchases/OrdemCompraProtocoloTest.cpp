// The purchase-order windows as the export order drives them: the list made by its constructor on the
// existing purchase connection, its show step on the sales order's orders, one operation of the record
// window on the newest order, and the release that frees the connection.
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "platform/ui/ModalResult.h"

namespace {

using ordemcompratest::JanelaOrdemCompra;

class ProtocoloOrdemCompra : public JanelaOrdemCompra {
protected:
    exportsettings::TF_OrdemCompraDireta& criaComoOrdemVenda() {
        auto* janela = exportsettings::TF_OrdemCompraDireta::Create(app, "/demo.db", "NOVRA", "segredo", "1");
        janela->OrigemOrdemCompra = "O";
        janela->IdOrdemVenda = 801;
        janela->vCodEmpresa = 1;
        janela->FormShow(janela);
        return *janela;
    }
};

TEST_F(ProtocoloOrdemCompra, ChangeShowsTheRecordWindowOnTheNewestOrderAndTheReleaseFreesTheConnection) {
    connection->execute(
        "INSERT INTO NOVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
        "ID_ORDEM_VENDA, DATA_EMISSAO) VALUES (2026, 951, 2, 801, TRUNC(SYSDATE) - 400)");
    ui::freeComponent(lista);
    exportsettings::TF_OrdemCompraDireta& janela = criaComoOrdemVenda();
    lista = &janela;
    EXPECT_EQ(janela.MainTable->RecordCount(), 2);
    EXPECT_EQ(janela.MainTable->FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 951);
    std::string caption;
    script.window("TF_OrdemCompraDiretaDetalhe", [&caption](ui::TCustomForm& form) {
        caption = form.caption();
        auto& detalheAberto = static_cast<exportsettings::TF_OrdemCompraDiretaDetalhe&>(form);
        detalheAberto.B_Sair->click();
    });
    exportsettings::F_OrdemCompraDiretaDetalhe->AlteraRegistro(*janela.MainTable);
    script.verifyDone();
    EXPECT_EQ(caption, "Detalhes Compra Direta");
    EXPECT_EQ(janela.MainTable->State(), data::TDataSetState::dsBrowse);

    script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
    exportsettings::F_OrdemCompraDiretaDetalhe->ExcluiRegistro(*janela.MainTable, true, 0);
    script.verifyDone();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 951"), "0");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 900"), "1");

    ui::freeComponent(lista);
    lista = nullptr;
    EXPECT_EQ(frame::Global_Library, nullptr);
    EXPECT_EQ(exportsettings::F_OrdemCompraDiretaDetalhe, nullptr);
}

} // namespace
