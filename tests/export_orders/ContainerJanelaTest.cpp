// The container window shown on a container of the real order window: the opening (the states the
// container's notes, release, exchange, freight and the export parameters give), the stuffing-type
// and exchange rules, and leaving with a negotiated exchange.
#include "tests/export_orders/ContainerJanelaFixture.h"

#include "platform/data/Field.h"

#include <string>
#include <vector>

namespace {

using containertest::ContainerJanelaFixture;
using containertest::TF_OrdemVendaExportacaoDetalhe;
using containertest::TF_OrdemVendaExportacaoDetalheContainer;
using ui::BoxKind;

// Checks what the container window enables and shows when it opens, by a table of cases. For each
// case the test puts the shared rows back, applies the case's statements, opens the window on
// container 7 and lets estados condense the controls into one line; the comparison follows once
// the windows are closed. The rows have to be in place before abreContainer, since the window is
// opened on them there.
class ContainerJanela : public ContainerJanelaFixture {};

// The states the opening sets, as one line: enabled (1/0) or shown (v/-).
std::string estados(TF_OrdemVendaExportacaoDetalheContainer& w) {
    // The lambdas return plain character pointers, so each chain in this function starts from a
    // std::string; two pointers could not be joined with +.
    auto e = [](const ui::TControl* c) { return c->enabled() ? "1" : "0"; };
    auto v = [](bool visivel) { return visivel ? "v" : "-"; };
    std::string s;
    s += std::string("data=") + e(w.edtDataEstufagem);
    s += std::string(" itens=") + e(w.b_adiciona) + e(w.b_exclui);
    s += std::string(" cambio=") + e(w.rgCambio) + e(w.edtDataTaxaCambio) + e(w.edtValorTaxaCambio);
    s += std::string(" danfe=") + e(w.cbDestacaValores) + e(w.edtValorSeguro);
    s += std::string(" armazem=") + e(w.edtArmazem) + e(w.btnArmazem);
    // The caption follows the flag without a space: a shown title gives vFR-950, and a lone - in
    // an expected line also says that the caption is empty.
    s += std::string(" titulo=") + v(w.lblTituloPagar->visible()) + w.txtNumeroTitulo->caption();
    // The caption is read even when the field is hidden, as in "- Frete Aéreo".
    s += std::string(" frete=") + v(w.edtValorFrete->visible()) + " " + w.lblFreteCompanhia->caption();
    // The order is FOB unit value, value, shipping sequence, quantity, dispatch place, so -v-v-
    // means that value and quantity are shown.
    s += std::string(" colunas=") + v(w.DTVProdutoVALOR_UNITARIO_FOB->visible()) +
         v(w.DTVProdutoVALOR->visible()) + v(w.DTVProdutoSEQUENCIA_EMBARQUE->visible()) +
         v(w.DTVProdutoQUANTIDADE->visible()) + v(w.DTVProdutoLOCAL_EXPEDICAO->visible());
    s += std::string(" indireta=") + e(w.grpNotasReferenciadas) + e(w.edtFornecedor) + e(w.B_IncluiNota);
    return s;
}

// One row per kind of container: what its notes, release, exchange and freight lock or show.
TEST_F(ContainerJanela, TheOpeningSetsTheControlsTheContainerAndTheParametersAllow) {
    struct Case {
        const char* name;
        std::vector<const char*> sql;
        std::string esperado;
    };
    // CAMBIO M leaves only the exchange choice enabled (100); N opens date and rate as well (111),
    // unless the container is billed on finished order 900 (000). Stuffing type L shows the
    // quantity, T neither quantity nor place, A the place. With a release date the item buttons
    // are locked even while order 901 is open, though the stuffing date stays enabled.
    const std::vector<Case> cases = {
        {"LocalStuffingNegotiable",
         {},
         "data=1 itens=11 cambio=100 danfe=11 armazem=00 titulo=- frete=v Frete Marítimo colunas=-v-v- "
         "indireta=000"},
        {"BilledReleasedAndFinished",
         {"UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 900, CAMBIO = 'N', DATA_LIBERACAO_EXPEDICAO = "
          "SYSDATE, TIPO_ESTUFAGEM = 'T' WHERE ID_CONTAINER = 7"},
         "data=0 itens=00 cambio=000 danfe=00 armazem=11 titulo=- frete=v Frete Marítimo colunas=-v---"
         " indireta=000"},
        {"ReleasedToAnOpenOrderBothPlaces",
         {"UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 901, CAMBIO = 'N', DATA_LIBERACAO_EXPEDICAO = "
          "SYSDATE, TIPO_ESTUFAGEM = 'A' WHERE ID_CONTAINER = 7"},
         "data=1 itens=00 cambio=111 danfe=11 armazem=11 titulo=- frete=v Frete Marítimo colunas=-v--v"
         " indireta=000"},
        {"FobBasisTransferSequenceAndFreightTitle",
         {"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 1, TIPO_TRANSFERENCIA = 'F'"
          " WHERE CODIGO_EMPRESA = 1",
          "UPDATE NOVRA_VEN.CONTAINER SET FRETE_COMPANHIA = 120, TITULO_PAGAR_FRETE = 950, CAMBIO = 'N'"
          " WHERE ID_CONTAINER = 7",
          "UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'A' WHERE ID_INVOICE = 5"},
         "data=1 itens=11 cambio=111 danfe=11 armazem=00 titulo=vFR-950 frete=- Frete Aéreo colunas=vvvv-"
         " indireta=000"},
        {"IndirectExport",
         {"UPDATE NOVRA_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1, CODIGO_FORNECEDOR_IND = 71,"
          " ID_ARMAZEM_EXPORTACAO = 3 WHERE ID_CONTAINER = 7",
          "INSERT INTO NOVRA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER,"
          " SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7, 801)",
          "UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'X' WHERE ID_INVOICE = 5"},
         "data=1 itens=11 cambio=100 danfe=11 armazem=00 titulo=- frete=v Frete Companhia colunas=-v-v-"
         " indireta=111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share container 7, so each starts from these values. The supplier, the
        // warehouse and the row of CONTAINER_EXPORT_INDIRETA are not put back; only the last case
        // writes them, so a case added behind it would inherit them.
        exec("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL, CAMBIO = 'M', "
             "DATA_LIBERACAO_EXPEDICAO ="
             " NULL, TIPO_ESTUFAGEM = 'L', FRETE_COMPANHIA = 0, TITULO_PAGAR_FRETE = NULL, "
             "EXPORTACAO_INDIRETA ="
             " NULL WHERE ID_CONTAINER = 7");
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = 0, TIPO_TRANSFERENCIA = "
             "NULL");
        exec("UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = 'M'");
        for (const char* linha : c.sql)
            exec(linha);
        // Stays empty if the window never opens, and the comparison below then fails.
        std::string visto;
        abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
            EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
            EXPECT_EQ(w.edtNumeroContainer->text(), "CONT-7");
            EXPECT_EQ(w.Q_ContainerProduto->RecordCount(), 1);
            visto = estados(w);
        });
        EXPECT_EQ(visto, c.esperado);
        EXPECT_EQ(errors, "");
        // Messages of one case must not count against the next.
        errors.clear();
    }
}

} // namespace
