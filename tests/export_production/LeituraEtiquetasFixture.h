// Scaffolding of the label reading window's tests: an origin order (10) and a destination order (20)
// with boxes and pallets of the origin in every state the window checks, the 14-character bar-code
// layout (box number at 5 with 6 digits, factory code 3 digits after it), and the window shown on them.
#pragma once

#include "export/production/U_OrdemVendaLeituraEtiquetas.h"
#include "tests/common/RefDbWindows.h"

#include "frame/NomeEstacao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace leituratest {

using exportorders::TF_ImpressaoEtiquetasMensagem;
using exportorders::TF_OrdemVendaLeituraEtiquetas;

// The window's destination refusals.
inline constexpr const char* kProdutoForaDestino =
    "Operação não Permitida! O Produto da Etiqueta selecionada não pertence à Ordem de Venda Destino!";
inline constexpr const char* kEmpresaForaDestino =
    "Operação não Permitida! A Empresa de Produção da Etiqueta selecionada não possui permissão de "
    "produção na Ordem de Venda Destino!";

// The constructor only fills the database, and the window is opened later by abre(). A test can
// therefore change settings with exec() in between and have the window open on them. connection,
// app, script and errors are used here and in the tests without being declared in this class: they
// come with the base.
class LeituraEtiquetasFixture : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    LeituraEtiquetasFixture() : RefDbWindows(false) {
        // The rows go in one statement at a time, in the order of the list, through the same
        // connection the tests later query and count statements on.
        for (const char* linha : linhasBase())
            exec(linha);
        // The station's name is known only at run time, so this row cannot be one of the fixed
        // texts of linhasBase(). It is bound as a parameter, which ties the reader port COM9 to
        // whatever machine runs the tests.
        db::Params estacao{{"ESTACAO", db::Value(frame::NomeEstacao())}};
        connection->execute("INSERT INTO NOVRA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, PORTA_LEITOR) "
                            "VALUES (:ESTACAO, 1, 'COM9')",
                            estacao);
    }

    // Adjacent literals join into one statement and only the comma ends it, so a lost comma would
    // merge two inserts. The bar-code layout applies to codes of 14 characters: in
    // "99990001230017", six digits from position 5 give box 000123 and three from position 11 give
    // factory code 001; the last 7 belongs to neither.
    static std::vector<const char*> linhasBase() {
        return {
            "INSERT INTO NOVRA.SESSAO_NOVRA (ID_SESSAO, CODIGO_EMPRESA) VALUES (1, 1)",
            "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Alfa')",
            "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Beta')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) VALUES (10, 1, "
            "'Origem')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) VALUES (20, 1, "
            "'Destino')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) VALUES (30, 1, "
            "'Outra')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (501, 101, "
            "'Picanha')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (502, 102, "
            "'Alcatra')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
            "SEQUENCIAL_PRODUTO) "
            "VALUES (1, 20, 501)",
            "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) "
            "VALUES (1, 1, 'Linha Alfa', 1)",
            "INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) "
            "VALUES (2, 2, 'Linha Beta', 1)",
            "INSERT INTO NOVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (7, 1)",
            "INSERT INTO NOVRA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (8, 2)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
            "ID_ORDEM_VENDA, "
            "CODIGO_EMPRESA) VALUES (1, 20, 1)",
            "INSERT INTO NOVRA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, "
            "CAMPO_CHAVE) "
            "VALUES (1, 'Caixa', 14)",
            "INSERT INTO NOVRA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
            "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES (1, 1, "
            "'NUMERO_CAIXA', 5, 6)",
            "INSERT INTO NOVRA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
            "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES (2, 1, "
            "'CODIGO_FABRICA', 11, 3)",
            "INSERT INTO NOVRA_PCP.PARAMETRO_NUMERO_ETIQUETA (CODIGO_EMPRESA, IMPRIME_EMPRESA) VALUES (1, 0)",
            "INSERT INTO NOVRA_PCP.PARAMETROS (CODIGO_EMPRESA, MENSAGEM_AUTOMATICA) VALUES (1, 0)",
            // Loose boxes: 1001 of the origin (1002 has the same number in another order), 1003 without
            // order, 1004 of another order, 1005 shipped, 1006 cancelled, 1007 of a product the
            // destination lacks, 1008 made by a company not released for it, 1009 of the origin through
            // its production plan and warehouse.
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, EXPEDIDO, CANCELADO) VALUES (1001, '000123', 501, 10, 1, 0, 0)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, EXPEDIDO, CANCELADO) VALUES (1002, '000123', 501, 30, 1, 0, 0)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_LINHA_PRODUCAO) VALUES (1003, '000130', 501, 1)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO) VALUES (1004, '000140', 501, 30, 1)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, EXPEDIDO) VALUES (1005, '000150', 501, 10, 1, 1)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, EXPEDIDO, CANCELADO) VALUES (1006, '000160', 501, 10, 1, 0, 1)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO) VALUES (1007, '000170', 502, 10, 1)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO) VALUES (1008, '000180', 501, 10, 2)",
            "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_ORDEM_VENDA) VALUES (1, 1, "
            "10)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_TABELA_PCP, "
            "CODIGO_ALMOXARIFADO) VALUES (1009, '000190', 501, 1, 7)",
            // Pallets: 5001 open with three boxes, 5002 closed, 5003 stored away, 5004 of another
            // order, 5005 with a box of a company not released for the destination.
            "INSERT INTO NOVRA_PCP.PALLET (ID_PALLET, TIPO, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, SITUACAO) "
            "VALUES (5001, 'N', 501, 10, 'A')",
            "INSERT INTO NOVRA_PCP.PALLET (ID_PALLET, TIPO, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, SITUACAO) "
            "VALUES (5002, 'N', 501, 10, 'E')",
            "INSERT INTO NOVRA_PCP.PALLET (ID_PALLET, TIPO, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, SITUACAO, "
            "ID_ENDERECO_ALMOXARIFADO) VALUES (5003, 'N', 501, 10, 'A', 90)",
            "INSERT INTO NOVRA_PCP.PALLET (ID_PALLET, TIPO, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, SITUACAO) "
            "VALUES (5004, 'N', 501, 30, 'A')",
            "INSERT INTO NOVRA_PCP.PALLET (ID_PALLET, TIPO, SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, SITUACAO) "
            "VALUES (5005, 'N', 501, 10, 'A')",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, ID_PALLET) VALUES (1010, '000200', 501, 10, 1, 5001)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, ID_PALLET) VALUES (1011, '000201', 501, 10, 1, 5001)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, ID_PALLET) VALUES (1012, '000202', 501, 10, 1, 5001)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, ID_PALLET) VALUES (1020, '000300', 501, 10, 1, 5002)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, ID_PALLET) VALUES (1030, '000310', 501, 10, 1, 5003)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "ID_LINHA_PRODUCAO, ID_PALLET) VALUES (1050, '000500', 501, 10, 1, 5005)",
            "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, "
            "ID_ORDEM_VENDA, "
            "CODIGO_ALMOXARIFADO, ID_PALLET) VALUES (1051, '000501', 501, 10, 8, 5005)",
        };
    }

    void exec(const std::string& sql) { connection->execute(sql); }

    // The 14-character bar code of a box number of 6 digits.
    static std::string codigoCaixa(const std::string& numero) { return "9999" + numero + "0017"; }

    // The window as the transfer window leaves it, shown.
    TF_OrdemVendaLeituraEtiquetas& abre(std::string produto = "101") {
        // The code is kept in the fixture because the window asks for it through the callback set
        // below. A test can assign another product later without opening the window again.
        produtoTransferencia = std::move(produto);
        // janela is overwritten here, so a test that opens several windows in turn frees the
        // previous one with ui::freeComponent first.
        app.createForm(janela);
        // Orders, product label and callback are all set before the window becomes visible, so
        // whatever runs on showing finds them in place.
        janela->OrdemVendaOrigem = 10;
        janela->OrdemVendaDestino = 20;
        // Only the code follows the argument: "101" gives "101-Picanha", and another code would
        // still be followed by Picanha.
        janela->lblProduto->setCaption(produtoTransferencia + "-Picanha");
        // The lambda holds the fixture's address and returns the member's value at the moment of
        // the call, not the value abre() was given.
        janela->codigoProdutoTransferencia = [this] { return produtoTransferencia; };
        janela->setVisible(true);
        return *janela;
    }

    // The next message window: its panel's (or label's) text is recorded and "&OK" pressed.
    void esperaMensagem() {
        // This only registers the handler, so it has to be called before the reading that brings
        // the message up. One call answers one window; a test expecting two messages calls it
        // twice.
        script.window("TF_ImpressaoEtiquetasMensagem", [this](ui::TCustomForm& f) {
            auto& m = static_cast<TF_ImpressaoEtiquetasMensagem&>(f);
            // The panel's text wins and the label's is taken only when the panel is empty.
            // "Etiqueta não localizada!", for instance, comes in the panel with the label empty.
            // The text is recorded before the button is pressed.
            mensagens.push_back(m.Panel1->caption().empty() ? m.Label1->caption() : m.Panel1->caption());
            m.SpeedButton1->click();
        });
    }

    // Every label's order, and every pallet's, as one text.
    std::string ordens() {
        // The result looks like "1001:10 1002:30 1003:0 ... 5001:10 ", boxes first and pallets
        // after, with a blank behind each pair. NVL turns a missing order into 0, so box 1009,
        // which reaches its order through the plan, starts as "1009:0". Box and pallet numbers do
        // not overlap in the base rows, so a search for "5001:" finds the pallet.
        std::string texto;
        // Both queries are sorted, which lets two snapshots be compared as plain text. They also
        // count as two statements on the connection, so a test that counts statements has to call
        // ordens() outside the counted stretch.
        for (const char* sql :
             {"SELECT ID_LOTE_ENTRADA, NVL(ID_ORDEM_VENDA, 0) FROM NOVRA_PCP.LOTE_ENTRADA "
              "ORDER BY ID_LOTE_ENTRADA",
              "SELECT ID_PALLET, NVL(ID_ORDEM_VENDA, 0) FROM NOVRA_PCP.PALLET ORDER BY ID_PALLET"})
            for (const auto& linha : connection->execute(sql).rows)
                texto += linha[0].asText() + ":" + linha[1].asText() + " ";
        return texto;
    }

    // The product code the window's callback returns; abre() sets it and a test may change it
    // between readings.
    std::string produtoTransferencia;
    // The window opened last, null until abre() has run.
    TF_OrdemVendaLeituraEtiquetas* janela = nullptr;
    // Texts of the answered messages in order of appearance. esperaMensagem() only appends, so a
    // test that compares the whole list after several readings clears it before each one.
    std::vector<std::string> mensagens;
};

} // namespace leituratest
