// The edible check and the lot stamp.
#include "printing/common/ConsultasImpressao.h"

#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <memory>

namespace printing {

namespace {

// Composes and runs the SQL for two steps that go with printing: reading whether the invoiced
// products are edible, and stamping document kind and number on the lots. The linhas functions
// only build text, this helper turns the lines into a query on the application's database, and the
// remaining functions bind the parameters and run it. The scope given to a builder must also be
// given to the function that runs its lines, since it decides both which parameters the text
// contains and which are bound. Without a single order, the orders are the NUMERO values in
// CLAUSULA_IN under key 0, which must be there beforehand.
std::unique_ptr<data::TQuery> consulta(const std::vector<std::string>& linhas) {
    auto query = std::make_unique<data::TQuery>();
    query->setDatabase(&frame::Database1());
    query->SQL().BeginUpdate();
    for (const auto& linha : linhas)
        query->SQL().Add(linha);
    query->SQL().EndUpdate();
    return query;
}

// The blank after `programa` is added only with it, so an empty one leaves "SELECT DISTINCT" with
// no extra gap.
std::string comComentario(const std::string& antes, const std::string& programa, const std::string& depois) {
    return antes + (programa.empty() ? "" : programa + " ") + depois;
}

} // namespace

// NVL makes a product without a value count as 0, and DISTINCT reduces the result to one row per
// value, however many items the invoices have.
std::vector<std::string> linhasComestivel(const std::string& programa, const EscopoPedidos& escopo) {
    std::vector<std::string> linhas = {
        comComentario("SELECT ", programa, "DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL "),
        "  FROM NOVRA_MAT.NOTA_SAIDA         NOTA,",
        "       NOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM,",
        "       NOVRA_VEN.PRODUTO            PROD",
        " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    };
    linhas.push_back(escopo.pedido ? "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"
                                   : "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM NOVRA.CLAUSULA_IN "
                                     "WHERE CHAVE=0)");
    return linhas;
}

// This form always contains :SEQUENCIAL_PEDIDO, so it has to be run with a scope that holds an
// order.
std::vector<std::string> linhasComestivelDrovan(const std::string& programa) {
    return {
        comComentario("SELECT ", programa, "DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
        "  FROM NOVRA_MAT.NOTA_SAIDA NOTA ",
        "     , NOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM ",
        "     , NOVRA_VEN.PRODUTO PROD",
        " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO ",
        "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO",
    };
}

// Builds one PL/SQL block: a cursor loop finds the lots and updates each by its id, so a single
// execution stamps them all. Joining on the company's SIF leaves out lots that carry another one;
// TO_CHAR makes that a comparison of texts.
std::vector<std::string> linhasCarimbo(const EscopoPedidos& escopo, const std::string& programaSelect,
                                       const std::string& programaUpdate) {
    std::vector<std::string> linhas = {
        "BEGIN",
        comComentario("FOR REG IN (SELECT ", programaSelect, "LE.ID_LOTE_ENTRADA"),
        "              FROM NOVRA_FIS.EMPRESA E,",
        "                   NOVRA_VEN.PEDIDO P,",
        "                   NOVRA_VEN.ITEM_PEDIDO IP,",
        "                   NOVRA_VEN.ITEM_PEDIDO_LOTE IPL,",
        "                   NOVRA_PCP.LOTE_ENTRADA LE",
        "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
        "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO",
        "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO",
        "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE",
        "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF",
    };
    // The last line of either branch also closes the cursor's SELECT, opened at "FOR REG IN (".
    // The second branch needs two parentheses, one of them for its own subselect. A further
    // condition must go before these lines.
    if (escopo.pedido) {
        linhas.push_back("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
        linhas.push_back("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
    } else {
        linhas.push_back("               AND IP.SEQUENCIAL_PEDIDO IN (select numero from novra.clausula_in "
                         "where chave = 0))");
    }
    const std::vector<std::string> resto = {
        " LOOP",
        comComentario("   UPDATE ", programaUpdate, "NOVRA_PCP.LOTE_ENTRADA"),
        "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,",
        "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO",
        "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;",
        " END LOOP;",
        "END;",
    };
    linhas.insert(linhas.end(), resto.begin(), resto.end());
    return linhas;
}

bool VerificaComestivel(const std::string& programa, const EscopoPedidos& escopo) {
    return VerificaComestivelLinhas(linhasComestivel(programa, escopo), escopo);
}

int ValorComestivelLinhas(const std::vector<std::string>& linhas, const EscopoPedidos& escopo) {
    auto query = consulta(linhas);
    // Bound only when the scope holds an order, because the text for all orders has no such
    // parameter.
    if (escopo.pedido) query->ParamByName("SEQUENCIAL_PEDIDO").setAsInteger(*escopo.pedido);
    query->Open();
    // No row means that no invoice item matched. The abort leaves the calling print routine as
    // well, so nothing after the check runs, and the read below can count on a row.
    if (query->IsEmpty()) {
        frame::Application().messageBox("Não há produtos para imprimir!", "Erro",
                                        ui::MB_OK | ui::MB_ICONERROR);
        rtl::abort();
    }
    return query->FieldByName("COMESTIVEL").AsInteger();
}

bool VerificaComestivelLinhas(const std::vector<std::string>& linhas, const EscopoPedidos& escopo) {
    // Only the value 1 gives true; 0, which also stands for a missing value, and other numbers
    // give false.
    return ValorComestivelLinhas(linhas, escopo) == 1;
}

// Hands back the number itself, where VerificaComestivel only tells 1 from the rest.
int ValorComestivel(const std::string& programa) {
    return ValorComestivelLinhas(linhasComestivel(programa, EscopoPedidos::todos()), EscopoPedidos::todos());
}

// Index 0 gives "G" and every other index "C", so a further choice in the group would be stamped
// "C" too.
std::string tipoDocumento(const host::TF_CertificadoInspecao& janela) {
    return janela.RadioGroup1->itemIndex() == 0 ? "G" : "C";
}

void CarimbaLotes(const host::TF_CertificadoInspecao& janela, const EscopoPedidos& escopo,
                  const std::string& programaSelect, const std::string& programaUpdate) {
    auto query = consulta(linhasCarimbo(escopo, programaSelect, programaUpdate));
    if (escopo.pedido) {
        query->ParamByName("SEQUENCIAL_PEDIDO").setAsInteger(*escopo.pedido);
        // The statement for one order always filters by product, so the parameter needs a value
        // even when the scope has none; 0 is bound then.
        query->ParamByName("SEQUENCIAL_PRODUTO").setAsInteger(escopo.produto.value_or(0));
    }
    query->ParamByName("TIPO_DOCUMENTO").setAsString(tipoDocumento(janela));
    query->ParamByName("NUMERO_DOCUMENTO").setAsInteger(janela.NumeroDocumento);
    // The block returns no rows, so it is executed and not opened.
    query->ExecSQL();
}

} // namespace printing
