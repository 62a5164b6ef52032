// The purchase-order record window's grids on the demo order: the items and installments as the window
// shows them, and the divergences tab with the order's receiving occurrences and their history.
#include "tests/export_purchases/JanelaOrdemCompraTeste.h"

#include "platform/ui/ModalResult.h"

#include <string>
#include <vector>

namespace {

using ordemcompratest::JanelaOrdemCompra;

// Joins the captions in column order, so one comparison covers the number of columns, their order
// and their texts.
std::string titulosDaVisao(const ui::TcxGridDBTableView& visao) {
    std::string titulos;
    for (int i = 0; i < visao.columnCount(); ++i)
        titulos += (i ? "," : "") + visao.column(i)->caption();
    return titulos;
}

// The named fields of every row, joined by '|', rows by ';', null as "~".
std::string linhasDe(data::TDataSet& dados, std::initializer_list<const char*> campos) {
    // Walks the dataset from the first row and leaves it at the end, so a caller that needs the
    // current row must position it again. An empty result means that no row was written yet, which
    // holds as long as a row gives some text; nulls do, through "~", and so do two or more fields,
    // through "|".
    std::string linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        linhas += linhas.empty() ? "" : ";";
        bool primeiro = true;
        for (const char* campo : campos) {
            const data::TField& f = dados.FieldByName(campo);
            linhas += (primeiro ? "" : "|") + (f.IsNull() ? std::string("~") : f.AsString());
            primeiro = false;
        }
    }
    return linhas;
}

// Follows the grids from display to change: the items are read-only, an installment can be edited
// only between the button and the post, and a double click leads on to the item window.
TEST_F(JanelaOrdemCompra, TheItemAndInstallmentGridsShowTheOrdersRows) {
    abre();
    const ui::TcxGridDBTableView& itens = *detalhe->cxGridItensDBTV;
    EXPECT_EQ(titulosDaVisao(itens), "Material,Descrição,Marca,Qtde,Und,Vlr. Unit.,% IPI,ST,Valor Total");
    EXPECT_EQ(itens.dataController().recordCount(), 2);
    // The columns are checked one by one and the view's options separately, because inserting and
    // deleting are switched off on the view and not on a column.
    for (int i = 0; i < itens.columnCount(); ++i)
        EXPECT_FALSE(itens.column(i)->optionsEditing()) << i;
    EXPECT_FALSE(itens.optionsData().inserting);
    EXPECT_FALSE(itens.optionsData().deleting);

    const ui::TcxGridDBTableView& parcelas = *detalhe->cxGridParcelasDBTV;
    EXPECT_EQ(titulosDaVisao(parcelas), "Data Pagamento,Valor Parcela");
    EXPECT_EQ(parcelas.dataController().recordCount(), 2);
    EXPECT_EQ(parcelas.footerSummaryText(0), "1.350,00");
    EXPECT_FALSE(parcelas.column(1)->optionsEditing()) << "editing waits for \"Altera Parcela\"";
    detalhe->btnAlteraParcelaClick(nullptr);
    EXPECT_TRUE(parcelas.column(1)->optionsEditing());
    // The edit is made on the dataset behind the grid. Posting it does two things: it stores the
    // value and ends the editing that the button allowed, so another change needs the button
    // again.
    detalhe->Q_CondicaoPagamento->FieldByName("VALOR_PARCELA").setAsFloat(600);
    detalhe->Q_CondicaoPagamento->Post();
    EXPECT_FALSE(parcelas.column(1)->optionsEditing());
    // One of the two installments goes from 675 to 600 and the other stays, so the stored sum is
    // 600 + 675 = 1275.
    EXPECT_EQ(
        valor("SELECT SUM(VALOR_PARCELA) FROM NOVRA_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = 900"),
        "1275");

    // A double click on an item opens it in the item window.
    script.window("TF_OrdemCompraDiretaDetalheItem", [&](ui::TCustomForm& f) {
        EXPECT_EQ(item->MainTable, detalhe->Q_ItemCompra.get());
        item->vNaoValidarDistribuicao = true; // leaves without the distribution check
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
        f.clickControl(*item->B_Sair);
    });
    detalhe->cxGridItens->doubleClick();
    script.verifyDone();
}

// The rows are built so that each filter and each translation of a code shows in the expected
// text: two occurrences belong to the order and a third shares only its number.
TEST_F(JanelaOrdemCompra, TheDivergencesTabListsTheOrdersOccurrencesAndTheirHistory) {
    // Occurrences 7 and 8 belong to order 900 of 2026, while 9 belongs to order 900 of 2025 and
    // must stay out together with its item and its log row. Occurrence 8 names no resolution and
    // has the situation 'X', to show what missing and unknown values turn into. Its item 3 is
    // inserted before item 1 of occurrence 7, yet it is listed second.
    const char* linhas[] = {
        "INSERT INTO NOVRA_MAT.OCORRENCIAS_COMPRAS (ID_OCORRENCIAS_COMPRAS, DESCRICAO, OPERACAO, "
        "NECESSITA_JUSTIFICATIVA, NECESSITA_APROVACAO) VALUES (1, 'Aceitar diferença', 'Aceite', 1, NULL)",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, "
        "DESCRICAO) VALUES (1, 'NO', 'Preço divergente')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, "
        "DESCRICAO) VALUES (2, 'NF', 'Quantidade recebida')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, ID_OCORRENCIAS_COMPRAS, SITUACAO, USUARIO_CRIACAO) VALUES (7, 2026, 900, 1, "
        "'A', 'COMPRAS')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, SITUACAO) VALUES (8, 2026, 900, 'X')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA, SITUACAO) VALUES (9, 2025, 900, 'R')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
        "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, CODIGO_MATERIAL, SITUACAO) VALUES (3, 8, "
        "2, 601, 'R')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
        "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, CODIGO_MATERIAL, SITUACAO) VALUES (1, 7, "
        "1, 601, 'N')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
        "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, CODIGO_MATERIAL, SITUACAO) VALUES (2, 9, "
        "1, 601, 'P')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, "
        "ID_NOTA_ENTRADA_OCORRENCIA, "
        "DATA, USUARIO, TIPO_DIVERGENCIA, TERMINAL, SITUACAO) VALUES (1, 7, TO_DATE('02/03/2026', "
        "'DD/MM/YYYY'), 'COMPRAS', 'NO', 'ESTACAO1', 'P')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, "
        "ID_NOTA_ENTRADA_OCORRENCIA, "
        "DATA, USUARIO, TIPO_DIVERGENCIA, TERMINAL, SITUACAO) VALUES (2, 7, TO_DATE('05/03/2026', "
        "'DD/MM/YYYY'), 'GERENTE', 'NF', 'ESTACAO2', 'A')",
        "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, "
        "ID_NOTA_ENTRADA_OCORRENCIA, "
        "DATA, USUARIO, SITUACAO) VALUES (3, 9, TO_DATE('06/03/2026', 'DD/MM/YYYY'), 'OUTRO', 'R')",
    };
    // All rows go in before the window opens, so the order is already complete when its tab is
    // read.
    for (const char* linha : linhas)
        connection->execute(linha);
    abre();
    EXPECT_FALSE(detalhe->Q_ItensOcorencias->Active()) << "read when the tab is chosen";
    // The page is set first and its change handler then called by hand. Until then the query is
    // closed, so opening an order does not pay for a tab that nobody looks at.
    detalhe->PageControl1->setActivePage(detalhe->tsOcorrencias);
    detalhe->PageControl1Change(detalhe->PageControl1);

    const ui::TcxGridDBBandedTableView& ocorrencias = *detalhe->cxGridOcorrenciasDBBTV;
    // The captions are compared band by band, from 0 to 3, so a band moved to another place fails
    // as well.
    EXPECT_EQ(ocorrencias.band(0).caption + "," + ocorrencias.band(1).caption + "," +
                  ocorrencias.band(2).caption + "," + ocorrencias.band(3).caption,
              "Divergência,Ocorrência de Resolução,Criação,Aprovação");
    // Codes come out as texts: NO and NF name the two compared sides, the item's 'N' is awaiting
    // approval and its 'R' refused. A null approval need reads 0, not null, and so do both needs
    // where no resolution is given. OPERACAO then stays null, shown as "~", and the situation 'X'
    // falls back to "Pendente".
    EXPECT_EQ(linhasDe(*detalhe->Q_ItensOcorencias,
                       {"TIPO_DIVERGENCIA", "SITUACAO_ITEM", "OPERACAO", "NECESSITA_JUSTIFICATIVA",
                        "NECESSITA_APROVACAO", "SITUACAO_OCORRENCIA"}),
              "Nota Entrada x Ordem Compra|Aguardando Aprovação|Aceite|1|0|Aguardando Aprovação;"
              "Nota Entrada x Físico|Reprovada|~|0|0|Pendente");
    EXPECT_EQ(ocorrencias.dataController().recordCount(), 2) << "the occurrences of this order only";
    for (int i = 0; i < ocorrencias.columnCount(); ++i)
        EXPECT_FALSE(ocorrencias.column(i)->optionsEditing()) << i;

    const ui::TcxGridDBBandedTableView& historico = *detalhe->cxGridHistoricoDBBTV;
    // The history has its own bands; the terminal sits alone in focus here as the first column of
    // the second one.
    EXPECT_EQ(historico.band(0).caption + "," + historico.band(1).caption, "Ocorrência,Estação de Trabalho");
    EXPECT_EQ(historico.bandColumns(1).at(0)->caption(), "Terminal");
    // The newest entry comes first: 5 March by GERENTE, then 2 March by COMPRAS. Both belong to
    // occurrence 7. The entry of 6 March would lead the list, but it belongs to occurrence 9 of
    // the other year's order.
    EXPECT_EQ(
        linhasDe(*detalhe->Q_Historico, {"USUARIO", "TIPO_DIVERGENCIA", "TERMINAL", "SITUACAO_OCORRENCIA"}),
        "GERENTE|Nota Entrada x Físico|ESTACAO2|Aguardando Aprovação;"
        "COMPRAS|Nota Entrada x Ordem Compra|ESTACAO1|Pendente");
    EXPECT_EQ(historico.dataController().recordCount(), 2);
}

} // namespace
