// The invoice window shown on an invoice of the real order window: the opening (captions by
// transport mode, order summary, totals, agent default, the locks at every showing), the
// commission-type rule and the tab change.
#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "platform/data/Field.h"
#include "platform/ui/Design.h"
#include "tests/common/Labels.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using invoicetest::InvoiceJanelaFixture;
using invoicetest::TF_OrdemVendaExportacaoDetalhe;
using invoicetest::TF_OrdemVendaExportacaoDetalheInvoice;
using ui::BoxKind;

class InvoiceJanela : public InvoiceJanelaFixture {};

std::string totais(TF_OrdemVendaExportacaoDetalheInvoice& w) {
    std::string texto;
    for (ui::TDBText* t :
         {w.txtAdiantamento, w.txtValorLiquido, w.txtComissao, w.txtValorTotal, w.txtSaldoAplicar})
        texto += (texto.empty() ? "" : " ") + t->caption();
    return texto;
}

// One row per transport mode: the captions it gives and whether the dead-line date shows.
TEST_F(InvoiceJanela, TheTransportModeTitlesTheFieldsAndTheOpeningShowsOrderAndTotals) {
    struct Case {
        const char* modo;
        std::string esperado;
    };
    const std::vector<Case> cases = {
        {"M", "Companhia Marítima|Porto Origem|Porto Destino|Navio|Número BL|Data BL|1"},
        {"A", "Companhia Aérea|Aeroporto Origem|Aeroporto Destino|No. Vôo|Número AWB|Data AWB|1"},
        {"R", "Transportadora|Local Embarque|Local Desembarque|No. Veículo|Número Doc. Transporte|Data Doc. "
              "Transporte|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modo);
        exec(std::string("UPDATE NOVRA_VEN.INVOICE SET MODO_TRANSPORTE = '") + c.modo + "'");
        abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
            EXPECT_EQ(w.lbCompanhia->caption() + "|" + w.lbPortoOrigem->caption() + "|" +
                          w.lbPortoDestino->caption() + "|" + w.lbNavio->caption() + "|" +
                          w.lbNumeroBL->caption() + "|" + w.lbDataBL->caption() + "|" +
                          (w.dtDeadLineCarga->visible() ? "1" : "0"),
                      c.esperado);
            EXPECT_EQ(w.lbDeadLineCarga->visible(), w.dtDeadLineCarga->visible());
            EXPECT_EQ(w.lbValorMoedaVenda->caption(), "Valor (US$)");
            EXPECT_EQ(w.txtOrdemVendaEmpresa->caption(), "1 - Alfa");
            EXPECT_EQ(w.txtReferenciaFrigorifico->caption(), "REF-11");
            EXPECT_EQ(w.PageControl1->activePage(), w.TabSheet1);
            // No advances nor applications: the net is the invoice's value; the commission is the
            // order's 10 %, not the invoice's own 3 %.
            EXPECT_EQ(totais(w), "0,00 1.000,00 100,00 900,00 900,00");
        });
    }
    EXPECT_EQ(errors, "");
}

// Every field of the window is named by its label, beside it in the same group, with the caption a
// clerk knows it by (the transport's by the maritime mode).
TEST_F(InvoiceJanela, EveryFieldIsNamedByItsLabel) {
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
        labelstest::expectLabels(
            {
                {w.edtNumeroReserva, "No. Reserva"},
                {w.edtNavio, "Navio"},
                {w.dtDeadLineCarga, "Dead Line Carga"},
                {w.dtExpectativaSaida, "Expectativa Saída"},
                {w.dtExpectativaChegada, "Expectativa Chegada"},
                {w.DBEdit3, "Invoice"},
                {w.edtNumeroBL, "Número BL"},
                {w.dtDataBL, "Data BL"},
                {w.edtCompanhia, "Companhia Marítima"},
                {w.edtPortoOrigem, "Porto Origem"},
                {w.edtPortoDestino, "Porto Destino"},
                {w.memoObservacao, "Observações"},
                {w.edtDespachante, "Despachante"},
                {w.DBEdit10, "Empresa Faturamento"},
                {w.dtDeadLineDraft, "Dead Line Draft"},
                {w.dtDataDocs, "Data Doc`s"},
                {w.edtValorPrevisto, "Valor Previsto"},
                {w.edtNumeroDE, "Número DE"},
                {w.dtDataDE, "Data DE"},
                {w.dbTipoExportacao, "Tipo Exportação"},
                {w.dtDataAverbacao, "Data Averbação"},
                {w.edtNumeroRUC, "Número RUC"},
                {w.DBEditPercentInvoice, "Percentual"},
                {w.DBMemoDadosBancInvoirce, "Dados Bancários"},
                {w.edtAgente, "Comag"},
                {w.dtDataAprovacao, "Data Aprovação"},
                {w.dtDataAssinatura, "Data Assinatura"},
            },
            labelstest::Caption::AsItReads);
    });
    EXPECT_EQ(errors, "");
}

// Clicking a mode writes it with its description and retitles the fields at once.
TEST_F(InvoiceJanela, ChoosingATransportModeWritesItAndRetitles) {
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        w.cxDBRadioGroup1->clickItem(2);
        EXPECT_EQ(d.Q_Invoice->FieldByName("MODO_TRANSPORTE").AsString(), "R");
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_MODO_TRANSPORTE").AsString(), "Rodoviário");
        EXPECT_EQ(w.lbCompanhia->caption(), "Transportadora");
        EXPECT_FALSE(w.dtDeadLineCarga->visible());
        w.cxDBRadioGroup1->clickItem(1);
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_MODO_TRANSPORTE").AsString(), "Aéreo");
        EXPECT_EQ(w.lbNavio->caption(), "No. Vôo");
        EXPECT_TRUE(w.dtDeadLineCarga->visible());
    });
    EXPECT_EQ(errors, "");
}

// The agent default when the invoice has none: the order's agent, else the company's default agent,
// else none with a message; an inactive one is refused.
TEST_F(InvoiceJanela, AnInvoiceWithoutAgentTakesTheOrdersOrTheCompanysDefault) {
    struct Case {
        const char* name;
        const char* agenteOrdem;  // the order's CODIGO_AGENTE
        const char* agentePadrao; // the company's CODIGO_AGENTE_PADRAO
        std::optional<std::pair<BoxKind, std::string>> caixa;
        const char* agente; // the invoice's agent afterwards ("" none) and its name
        const char* nome;
    };
    const std::string inativo =
        "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ";
    const std::vector<Case> cases = {
        {"OrdersAgent", "301", "NULL", std::nullopt, "301", "LINDQVIST"},
        {"CompanyDefault", "NULL", "301", std::nullopt, "301", "LINDQVIST"},
        {"NoDefault", "NULL", "NULL",
         std::pair{BoxKind::Confirmation,
                   std::string("Agente Padrão não parametrizado no Parametros de Exportação!")},
         "", ""},
        {"InactiveDefault", "NULL", "302", std::pair{BoxKind::Error, inativo}, "302", "PARADO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.INVOICE SET CODIGO_AGENTE = NULL");
        exec(std::string("UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_AGENTE = ") + c.agenteOrdem);
        exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET CODIGO_AGENTE_PADRAO = ") +
             c.agentePadrao);
        abreInvoice(
            5,
            [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
                EXPECT_EQ(d.Q_Invoice->FieldByName("CODIGO_AGENTE").AsString(), c.agente);
                EXPECT_EQ(w.txtAgente->caption(), c.nome);
            },
            [&](TF_OrdemVendaExportacaoDetalhe&) {
                if (c.caixa) script.box(c.caixa->first, c.caixa->second);
            });
    }
    // An invoice that has its agent keeps it, inactive or not.
    exec("UPDATE NOVRA_VEN.INVOICE SET CODIGO_AGENTE = 302");
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice&, TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.Q_Invoice->FieldByName("CODIGO_AGENTE").AsInteger(), 302);
    });
    EXPECT_EQ(errors, "");
}

// The number, port and grid locks are set at every showing, both ways, and before the agent default:
// a refused default leaves them applied, and a second showing under other parameters lifts them.
TEST_F(InvoiceJanela, LocksAreSetAtEveryShowingAndSurviveARefusedAgentDefault) {
    exec("UPDATE NOVRA_VEN.INVOICE SET CODIGO_AGENTE = NULL");
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET CODIGO_AGENTE_PADRAO = 302, NUMERACAO_AUTOMATICA_INVOICE "
         "= 1,"
         " UTILIZA_PROFORMA = 1, UTILIZA_INTEGRACAO_OSGT = 1, OSGT_PERMITE_EDITAR_INVOICE = 0 WHERE "
         "CODIGO_EMPRESA = 1");
    auto estado = [](TF_OrdemVendaExportacaoDetalheInvoice& w) {
        std::string texto =
            std::string("numero=") + (w.DBEdit3->readOnly() ? "ro" : "rw") +
            (w.DBEdit3->color() == ui::clBtnFace ? "/face" : "/window") +
            " origem=" + (w.edtPortoOrigem->enabled() && w.btnPortoOrigem->enabled() ? "1" : "0") +
            " destino=" + (w.edtPortoDestino->enabled() && w.btnPortoDestino->enabled() ? "1" : "0") +
            " colunas=";
        for (ui::TcxGridDBTableView* v :
             {static_cast<ui::TcxGridDBTableView*>(w.cxGridEnvioBancoDBTableView1),
              static_cast<ui::TcxGridDBTableView*>(w.cxGridPedidosGeradosDBBandedTableView1)})
            for (int i = 0; i < v->columnCount(); ++i)
                texto += v->column(i)->optionsEditing() ? "e" : "-";
        return texto;
    };
    abreInvoice(
        5,
        [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
            EXPECT_EQ(estado(w), "numero=ro/face origem=0 destino=1 colunas=---------------------");
            // The second showing, without automatic numbering, proforma or integration.
            exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET CODIGO_AGENTE_PADRAO = 301,"
                 " NUMERACAO_AUTOMATICA_INVOICE = 0, UTILIZA_PROFORMA = 0, UTILIZA_INTEGRACAO_OSGT = 0");
            d.Q_ParametroExportacao->Close();
            d.Q_ParametroExportacao->Open();
        },
        [&](TF_OrdemVendaExportacaoDetalhe&) {
            script.box(
                BoxKind::Error,
                "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        });
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
        EXPECT_EQ(estado(w), "numero=rw/window origem=1 destino=1 colunas=eeeeeeeeeeeeeeeeeeeee");
    });
    EXPECT_EQ(errors, "");
}

// "Sem Comissão" zeroes and locks the invoice's commission while it is edited; another type frees it;
// outside an edit nothing changes.
TEST_F(InvoiceJanela, NoCommissionZeroesAndLocksTheCommission) {
    exec("UPDATE NOVRA_VEN.INVOICE SET DADOS_BANCO_COMISSAO = 'CONTA 1'");
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& inv = *d.Q_Invoice;
        w.PageControl1->selectTab(*w.TabSheet2);
        w.RadioGroupTipoComissao->clickItem(2);
        EXPECT_EQ(inv.FieldByName("TIPO_COMISSAO").AsString(), "S");
        EXPECT_EQ(inv.FieldByName("PERCENTUAL_COMISSAO").AsFloat(), 0);
        EXPECT_TRUE(inv.FieldByName("DADOS_BANCO_COMISSAO").IsNull());
        EXPECT_TRUE(w.DBEditPercentInvoice->readOnly());
        EXPECT_TRUE(w.DBMemoDadosBancInvoirce->readOnly());
        w.RadioGroupTipoComissao->clickItem(4);
        EXPECT_EQ(inv.FieldByName("TIPO_COMISSAO").AsString(), "D");
        EXPECT_FALSE(w.DBEditPercentInvoice->readOnly());
        EXPECT_FALSE(w.DBMemoDadosBancInvoirce->readOnly());
        inv.Cancel();
        w.RadioGroupTipoComissao->setEditValue("S");
        EXPECT_EQ(inv.FieldByName("PERCENTUAL_COMISSAO").AsFloat(), 3);
        EXPECT_FALSE(w.DBEditPercentInvoice->readOnly());
    });
    // An invoice stored without commission opens locked.
    exec("UPDATE NOVRA_VEN.INVOICE SET TIPO_COMISSAO = 'S', PERCENTUAL_COMISSAO = 0");
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
        EXPECT_TRUE(w.DBEditPercentInvoice->readOnly());
        EXPECT_TRUE(w.DBMemoDadosBancInvoirce->readOnly());
    });
    EXPECT_EQ(errors, "");
}

// A stored situation is read back into the row; an invoice without one keeps what it shows.
TEST_F(InvoiceJanela, TheSituationIsReadBackFromTheStoredInvoice) {
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe& d) {
        w.AtualizaSituacaoInvoice();
        EXPECT_TRUE(d.Q_Invoice->FieldByName("ID_SITUACAO_INVOICE").IsNull());
        exec("UPDATE NOVRA_VEN.INVOICE SET ID_SITUACAO_INVOICE = 2");
        d.Q_Invoice->Cancel();
        w.AtualizaSituacaoInvoice();
        EXPECT_EQ(d.Q_Invoice->State(), data::dsEdit);
        EXPECT_EQ(d.Q_Invoice->FieldByName("ID_SITUACAO_INVOICE").AsInteger(), 2);
        EXPECT_EQ(w.txtSituacao->caption(), "EMBARCADA");
    });
    EXPECT_EQ(errors, "");
}

// The window dies with the order window, and the global pointer with it.
TEST_F(InvoiceJanela, TheGlobalWindowDoesNotOutliveItsOwner) {
    abreInvoice(5, [&](TF_OrdemVendaExportacaoDetalheInvoice& w, TF_OrdemVendaExportacaoDetalhe&) {
        EXPECT_EQ(exportorders::F_OrdemVendaExportacaoDetalheInvoice, &w);
    });
    ui::freeComponent(lista);
    lista = nullptr;
    EXPECT_EQ(exportorders::F_OrdemVendaExportacaoDetalheInvoice, nullptr);
}

} // namespace
