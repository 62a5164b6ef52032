// Deleting a row the windows delete takes the rows that hang under it along: after each such delete
// on the demo database no row of a dependent relation points at a row that is gone, and what is not
// the deleted row's (another parent's rows, other modules' rows, criteria a copy shares, criteria of
// items still without an id) stays.
#include "refdb/ResultText.h"
#include "tests/refdb/DemoDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using refdb::testing::DemoDatabase;

// A child's columns that name a row of its parent, matched column by column.
struct Relation {
    const char* child;
    std::vector<const char*> columns;
    const char* parent;
    std::vector<const char*> parentColumns; // the child's names when empty
};

const Relation kRelations[] = {
    {"NOVRA_VEN.ORDEM_VENDA_ITEM", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.INVOICE", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_DESCONTO", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_DESCONTO", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM",
     {"ID_ORDEM_VENDA_CONTRA_MARCA"},
     "NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA",
     {}},
    {"NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", {"ID_ORDEM_VENDA_ITEM"}, "NOVRA_VEN.ORDEM_VENDA_ITEM", {}},
    {"NOVRA_VEN.ORDEM_VENDA_ANEXO", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_DOCUMENTO", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.ORDEM_VENDA_PROFORMA", {"ID_ORDEM_VENDA"}, "NOVRA_VEN.ORDEM_VENDA", {}},
    {"NOVRA_VEN.CONTAINER", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.INVOICE_ENVIO_BANCO", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.ORDEM_VENDA_HISTORICO", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.INVOICE_DESPESA_PREVISAO", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.PROFORMA_INVOICE", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE", {"ID_INVOICE"}, "NOVRA_VEN.INVOICE", {}},
    {"NOVRA_VEN.CONTAINER_PRODUTO", {"ID_CONTAINER"}, "NOVRA_VEN.CONTAINER", {}},
    {"NOVRA_VEN.CONTAINER_CERTIFICADO", {"ID_CONTAINER"}, "NOVRA_VEN.CONTAINER", {}},
    {"NOVRA_VEN.CONTAINER_SHIPING", {"ID_CONTAINER"}, "NOVRA_VEN.CONTAINER", {}},
    {"NOVRA_VEN.CONTAINER_EXPORT_INDIRETA", {"ID_CONTAINER"}, "NOVRA_VEN.CONTAINER", {}},
    {"NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER", {"ID_CONTAINER"}, "NOVRA_VEN.CONTAINER", {}},
    // A criterion belongs to the item of its company and product in its container (its item id may be
    // another's, or none yet).
    {"NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER",
     {"ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"},
     "NOVRA_VEN.CONTAINER_PRODUTO",
     {}},
    {"NOVRA_MAT.ITEM_COMPRA", {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"}, "NOVRA_MAT.ORDEM_COMPRA", {}},
    {"NOVRA_MAT.PAGAMENTO_ORDEM", {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"}, "NOVRA_MAT.ORDEM_COMPRA", {}},
    {"NOVRA_MAT.ITEM_COMPRA_CUSTO", {"ID_ITEM_COMPRA"}, "NOVRA_MAT.ITEM_COMPRA", {}},
    {"NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA", {"CODIGO_EMPRESA"}, "NOVRA_VEN.PARAMETRO_EXPORTACAO", {}},
};

// "CHILD (COLUMNS) -> PARENT: n" for each relation with rows whose parent is gone.
std::string orphans(db::Connection& connection) {
    std::string out;
    for (const Relation& r : kRelations) {
        std::string filled, match, columns;
        for (std::size_t i = 0; i < r.columns.size(); ++i) {
            const std::string parentColumn = r.parentColumns.empty() ? r.columns[i] : r.parentColumns[i];
            filled += std::string(i ? " AND " : "") + "C." + r.columns[i] + " IS NOT NULL";
            match += std::string(i ? " AND " : "") + "P." + parentColumn + " = C." + r.columns[i];
            columns += std::string(i ? ", " : "") + r.columns[i];
        }
        const auto count =
            connection.execute(std::string("SELECT COUNT(*) FROM ") + r.child + " C WHERE " + filled +
                               " AND NOT EXISTS (SELECT 1 FROM " + r.parent + " P WHERE " + match + ")");
        const auto n = count.rows.at(0).at(0).asInteger();
        if (n > 0)
            out +=
                std::string(r.child) + " (" + columns + ") -> " + r.parent + ": " + std::to_string(n) + "\n";
    }
    return out;
}

struct Case {
    const char* name;
    std::vector<const char*> rows; // added to the demo first
    const char* remove;            // the window's delete: the parent row by its key
    const char* kept;              // a query of what must stay
    const char* keptText;
};

// A container of invoice EX-2024/017 not yet released (the demo's are), with an item, an item
// without an id, a certificate, a shipping mark, an indirect-export invoice and criteria: the item's
// own, one copied to the second product carrying the first item's id, and one of the item without id.
const std::vector<const char*> kContainer = {
    "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (1004, 901)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
    "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (10041, 1004, 1, 31, 10)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
    "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (10042, 1004, 1, 32, 10)",
    "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
    "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (NULL, 1004, 2, 31, 5)",
    "INSERT INTO NOVRA_VEN.CONTAINER_CERTIFICADO (ID_CONTAINER_CERTIFICADO, ID_CONTAINER, TIPO, "
    "NUMERO) VALUES (7001, 1004, 'SA', '123')",
    "INSERT INTO NOVRA_VEN.CONTAINER_SHIPING (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK) "
    "VALUES (7002, 1004, 'MARK')",
    "INSERT INTO NOVRA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER, "
    "SEQUENCIAL_NOTA_ENTRADA) VALUES (7003, 1004, 1)",
    "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, "
    "ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES "
    "(7011, 10041, 1004, 1, 31, 4)",
    "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, "
    "ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES "
    "(7012, 10041, 1004, 1, 32, 4)",
    "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, "
    "ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES "
    "(7013, NULL, 1004, 2, 31, 2)",
};

// An invoice of order 801 without containers (the windows refuse to delete one with), with its
// courier dispatch, history, expense forecast, discount, print log, proforma link and an exchange
// movement (a financial row, not the invoice's to take along).
const std::vector<const char*> kInvoice = {
    "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (902, 801, "
    "'EX-902')",
    "INSERT INTO NOVRA_VEN.INVOICE_ENVIO_BANCO (ID_INVOICE_ENVIO_BANCO, ID_INVOICE) VALUES (7021, "
    "902)",
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA_HISTORICO (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO) "
    "VALUES (7022, 902, 'x')",
    "INSERT INTO NOVRA_VEN.INVOICE_DESPESA_PREVISAO (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, "
    "CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL) VALUES (7023, 902, 1, 1)",
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DESCONTO (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, "
    "ID_INVOICE, SEQUENCIAL_TITULO_RECEBER) VALUES (7024, 801, 902, 1)",
    "INSERT INTO NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE) "
    "VALUES (7025, 902)",
    "INSERT INTO NOVRA_VEN.PROFORMA_INVOICE (ID_PROFORMA_INVOICE, ID_INVOICE, ID_PROFORMA) VALUES "
    "(7026, 902, 1)",
    "INSERT INTO NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_INVOICE, "
    "ADIANTAMENTO, VALOR) VALUES (7027, 902, 0, 10)",
};

// A counter mark of order 801 over both of its items.
const std::vector<const char*> kContraMarca = {
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA (ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA) "
    "VALUES (7031, 801)",
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, "
    "ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM) VALUES (7032, 7031, 1)",
    "INSERT INTO NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM (ID_OV_CONTRA_MARCA_ITEM, "
    "ID_ORDEM_VENDA_CONTRA_MARCA, ID_ORDEM_VENDA_ITEM) VALUES (7033, 7031, 2)",
};

// Cost shares of the items of purchase orders 2026/900 and 2026/901.
const std::vector<const char*> kCustos = {
    "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES "
    "(7041, 1, 5)",
    "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES "
    "(7042, 11, 5)",
    "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, VALOR) VALUES "
    "(7043, 12, 5)",
};

std::vector<const char*> joined(std::initializer_list<std::vector<const char*>> parts) {
    std::vector<const char*> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(RefDbCascades, EachDeleteOfTheWindowsTakesTheRowsUnderItAndLeavesTheRest) {
    const Case cases[] = {
        {"Container", kContainer, "DELETE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 1004",
         "SELECT (SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO) ITENS,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER) CRITERIOS FROM DUAL",
         "ITENS\tCRITERIOS\n6\t0\n"},
        {"ContainerItem", kContainer,
         "DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 10041",
         "SELECT ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER"
         " ORDER BY 1",
         "ID_CRITERIO_EXP_CONTAINER\tID_CONTAINER_PRODUTO\n7012\t10041\n7013\t\\N\n"},
        {"Invoice", kInvoice, "DELETE FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = 902",
         "SELECT (SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_DESPESA_PREVISAO) PREVISOES,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_HISTORICO) HISTORICO,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.INVOICE_ENVIO_BANCO) ENVIOS,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_DESCONTO) DESCONTOS,"
         " (SELECT COUNT(*) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_INVOICE = 902) MOVIMENTOS"
         " FROM DUAL",
         "PREVISOES\tHISTORICO\tENVIOS\tDESCONTOS\tMOVIMENTOS\n2\t1\t1\t1\t1\n"},
        {"Order", joined({kContainer, kContraMarca}),
         "DELETE FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 801",
         "SELECT (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_ITEM) ITENS,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER) CONTAINERS,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO) LINHAS,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.INTEGRACAO_OSGT) FILA,"
         " (SELECT COUNT(*) FROM NOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO) MOVIMENTOS FROM DUAL",
         "ITENS\tCONTAINERS\tLINHAS\tFILA\tMOVIMENTOS\n1\t0\t1\t3\t5\n"},
        {"OrderItem", kContraMarca, "DELETE FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 1",
         "SELECT ID_OV_CONTRA_MARCA_ITEM FROM NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM",
         "ID_OV_CONTRA_MARCA_ITEM\n7033\n"},
        {"CounterMark", kContraMarca,
         "DELETE FROM NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA WHERE ID_ORDEM_VENDA_CONTRA_MARCA = 7031",
         "SELECT (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM) ITENS,"
         " (SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA_ITEM) ITENS_ORDEM FROM DUAL",
         "ITENS\tITENS_ORDEM\n0\t3\n"},
        {"PurchaseOrder", kCustos,
         "DELETE FROM NOVRA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 900",
         "SELECT (SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA) ITENS,"
         " (SELECT COUNT(*) FROM NOVRA_MAT.PAGAMENTO_ORDEM) PARCELAS,"
         " (SELECT COUNT(*) FROM NOVRA_MAT.ITEM_COMPRA_CUSTO) CUSTOS FROM DUAL",
         "ITENS\tPARCELAS\tCUSTOS\n3\t1\t2\n"},
        {"PurchaseItem", kCustos, "DELETE FROM NOVRA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 11",
         "SELECT ID_ITEM_COMPRA_CUSTO FROM NOVRA_MAT.ITEM_COMPRA_CUSTO ORDER BY 1",
         "ID_ITEM_COMPRA_CUSTO\n7041\n7043\n"},
        {"ExportParameters",
         {},
         "DELETE FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 1",
         "SELECT COUNT(*) USUARIOS FROM NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA",
         "USUARIOS\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoDatabase demo;
        db::Connection& connection = *demo.connection;
        for (const char* row : c.rows)
            connection.execute(row);
        ASSERT_EQ(orphans(connection), "") << "before the delete";
        EXPECT_EQ(connection.execute(c.remove).rowsAffected, 1);
        EXPECT_EQ(orphans(connection), "");
        EXPECT_EQ(refdb::resultText(connection.execute(c.kept)), c.keptText);
    }
}

} // namespace
