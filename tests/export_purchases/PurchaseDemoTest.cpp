// The purchase demo on a fresh demo database with the demo order session's rows: the order it enters
// for export order 801 is stored approved and sent, with its two items, the shares of the
// direct-application item, the installments of its payment condition, its queued e-mail and its PDF.
#include "export/purchases/demo/DemoOrdemCompra.h"
#include "tests/common/TempFolder.h"

#include "refdb/Tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the purchase demo once on a newly built database and checks what it leaves in the tables,
// the mail queue, the output folder and its printed text. The constructor prepares the database;
// `conexao` stays empty until the demo has returned, and `rows` needs it open. Results are
// compared as one joined string, so each expected literal fixes values, column order and nulls
// together. The year and number returned by the demo tie the later queries to the order it
// entered.
class PurchaseDemo : public ::testing::Test {
protected:
    // A throw here fails the test before its body, so a database that was not built or rows that
    // did not load are told with the tool's own text instead of as wrong values.
    PurchaseDemo() {
        refdb::registerRoutines(*db::Server::shared());
        std::ostringstream erro;
        if (refdb::createDatabase(banco, true, erro) != 0) throw std::runtime_error(erro.str());
        // Without ORVALIS_SOURCE the script is looked for from the current folder, which must then
        // hold host/.
        const char* fonte = std::getenv("ORVALIS_SOURCE");
        std::ifstream ordem(std::string(fonte != nullptr ? fonte : ".") + "/host/demo-order.sql");
        if (!ordem) throw std::runtime_error("host/demo-order.sql não encontrado");
        std::ostringstream saida;
        if (refdb::runTool({"sql", banco}, ordem, saida, erro) != 0) throw std::runtime_error(erro.str());
    }

    // Rows as text: values joined by '|', rows by ';', null as "~".
    std::string rows(const std::string& sql) {
        std::string text;
        for (const auto& row : conexao->execute(sql).rows) {
            if (!text.empty()) text += ';';
            for (std::size_t i = 0; i < row.size(); ++i)
                text += (i ? "|" : "") + (row[i].isNull() ? std::string("~") : row[i].asText());
        }
        return text;
    }

    // The order of the members matters: banco is made from pasta, and the connection, declared
    // last, is destroyed before the folder that holds its file.
    testfiles::TempFolder pasta{"orvalis-compra-demo-"};
    std::string banco = pasta.file("demo.db");
    std::unique_ptr<db::Connection> conexao;
};

TEST_F(PurchaseDemo, StoresTheApprovedAndSentOrderWithItsItemsSharesInstallmentsEMailAndPdf) {
    std::ostringstream saida;
    const purchasedemo::TResultadoDemoCompra r =
        purchasedemo::ExecutaDemoCompra(banco, pasta.path() / "out", saida);
    conexao = db::Connection::open(banco);
    // The casts keep the key in whole digits; to_string of a floating value would add six
    // decimals.
    const std::string chave = "ANO_ORDEM_COMPRA = " + std::to_string(static_cast<int>(r.ano)) +
                              " AND NUMERO_ORDEM_COMPRA = " + std::to_string(static_cast<int>(r.numero));

    EXPECT_EQ(
        rows("SELECT ID_ORDEM_VENDA, ORIGEM, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA, VALOR_TOTAL, "
             "APROVADO, ENVIADA, ID_CONDICAO_PAGAMENTO_COMPRA FROM NOVRA_MAT.ORDEM_COMPRA WHERE " +
             chave),
        "801|O|8003|4|3450|S|1|1");
    EXPECT_EQ(rows("SELECT SITUACAO_COMPRA FROM NOVRA_MAT.V_ORDEM_COMPRA_DIRETA WHERE " + chave),
              "Aguardando Recebimento");
    // The two item totals add up to the order's: 1650 + 1800 = 3450.
    EXPECT_EQ(rows("SELECT CODIGO_MATERIAL, TIPO_APLICACAO, QUANTIDADE, VALOR_TOTAL, APROVADO FROM "
                   "NOVRA_MAT.ITEM_COMPRA WHERE " +
                   chave + " ORDER BY ID_ITEM_COMPRA"),
              "501|E|300|1650|1;503|A|40|1800|1");
    // Only item 503, applied directly ('A'), has shares, and they cover its total: 1200 + 600 =
    // 1800.
    EXPECT_EQ(
        rows("SELECT C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR FROM NOVRA_MAT.ITEM_COMPRA_CUSTO C, "
             "NOVRA_MAT.ITEM_COMPRA I WHERE I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA AND I." +
             chave + " ORDER BY C.ID_ITEM_COMPRA_CUSTO"),
        "41201|1|1200;41202|2|600");
    // Each installment is 50% of 3450, that is 1725.
    EXPECT_EQ(rows("SELECT CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO, VALOR_PARCELA FROM "
                   "NOVRA_MAT.PAGAMENTO_ORDEM WHERE " +
                   chave + " ORDER BY DATA_VENCIMENTO"),
              "30|50|1725;60|50|1725");
    // CHAVE is the year followed by the number with nothing between. SIGN(LENGTH()) gives 1 for an
    // attachment of any size above zero.
    EXPECT_EQ(rows("SELECT N.DESTINATARIO, A.NOME_ARQUIVO, SIGN(LENGTH(A.ANEXO)) FROM NOVRA.NOTIFICACAO N, "
                   "NOVRA.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = " +
                   std::to_string(static_cast<int>(r.ano)) + std::to_string(static_cast<int>(r.numero))),
              "comercial@portonorte.example|ORDEM_COMPRA.PDF|1");

    EXPECT_EQ(r.pdf, (pasta.path() / "out" / "ordem-compra" / "ORDEM_COMPRA.PDF").string());
    // If the file cannot be read, inicio keeps its five zero bytes and the comparison fails.
    std::ifstream pdf(r.pdf, std::ios::binary);
    std::string inicio(5, '\0');
    pdf.read(inicio.data(), 5);
    EXPECT_EQ(inicio, "%PDF-");
    for (const std::string& linha :
         {std::string("Ordem fechada: situação Aguardando Recebimento"), std::string("Ordem enviada"),
          "PDF da ordem: " + r.pdf, std::string("Notificação:")})
        EXPECT_NE(saida.str().find(linha), std::string::npos) << linha << "\n" << saida.str();
}

} // namespace
