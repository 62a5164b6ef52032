// Scaffolding of the invoice window's tests: the real order window on order 11 of company 1 with
// invoice 5 (a container of 100 x 10.00 of goods), transport companies and ports of each mode, agents
// and dispatchers active and inactive, and the step that shows the invoice window on an invoice
// through the detail base, as the order window's buttons do.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"

#include <functional>
#include <string>

namespace invoicetest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheInvoice;

class InvoiceJanelaFixture : public orderstest::OrdemVendaFixture {
protected:
    using Acao = std::function<void(TF_OrdemVendaExportacaoDetalheInvoice&, TF_OrdemVendaExportacaoDetalhe&)>;

    InvoiceJanelaFixture() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : linhasInvoice())
            exec(linha);
    }
    ~InvoiceJanelaFixture() override {
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    static std::vector<const char*> linhasInvoice() {
        return {
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_MOEDA = 2, PERCENTUAL_COMISSAO = 10, TIPO_COMISSAO = "
            "'G',"
            " CODIGO_CLIENTE = 4, NUMERO_REFERENCIA_FRIGORIFICO = 'REF-11', SHIPPING_MARKS = 'KSL'"
            " WHERE ID_ORDEM_VENDA = 11",
            "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (40, 40, "
            "'Kessel', 1)",
            "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 41, "
            "'Ativo', 1)",
            "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (42, 42, "
            "'Inativo', 0)",
            "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 40, "
            "'Kessel')",
            "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL)"
            " VALUES (301, 41, 'LINDQVIST')",
            "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL)"
            " VALUES (302, 42, 'PARADO')",
            "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (71, 41, "
            "'DESPACHA')",
            "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (72, 42, "
            "'FECHADA')",
            "INSERT INTO NOVRA_VEN.COMPANHIA_TRANSPORTE (ID_COMPANHIA_TRANSPORTE, DESCRICAO, TIPO)"
            " VALUES (1, 'NORDMAR', 'M')",
            "INSERT INTO NOVRA_VEN.COMPANHIA_TRANSPORTE (ID_COMPANHIA_TRANSPORTE, DESCRICAO, TIPO)"
            " VALUES (2, 'AEROCARGA', 'A')",
            "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, MODO_TRANSPORTE) VALUES (1, 'SANTOS', "
            "'M')",
            "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, MODO_TRANSPORTE) VALUES (2, "
            "'GUARULHOS', 'A')",
            "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, MODO_TRANSPORTE) VALUES (3, "
            "'HAMBURG', 'M')",
            "INSERT INTO NOVRA_VEN.SITUACAO_INVOICE (ID_SITUACAO_INVOICE, DESCRICAO) VALUES (2, 'EMBARCADA')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 10, "
            "'CUPIM')",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE,"
            " PERCENTUAL_COMISSAO, TIPO_COMISSAO, CODIGO_AGENTE, PORTO_ORIGEM, CODIGO_EMPRESA_FATURAMENTO)"
            " VALUES (5, 'I-5', 11, 'M', 3, 'G', 301, 1, 1)",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, FRETE_COMPANHIA)"
            " VALUES (7, 5, 'CONT-7', 0)",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
            " QUANTIDADE, VALOR) VALUES (9, 7, 1, 100, 10)",
        };
    }

    // Reopens the order window's invoice dataset on all invoices of order 11.
    void preparaInvoice(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_Invoice;
        q.Close();
        q.ParamByName("id_ordem_venda").setValue(11);
        q.ParamByName("utiliza_valor_base_fob").setValue(0);
        q.ParamByName("id_invoice").setDataType(data::TFieldType::ftFloat);
        q.ParamByName("id_invoice").setValue(rtl::Null());
        q.Open();
    }

    // Opens the order window on order 11 and runs `acao` in the invoice window shown on invoice
    // `idInvoice`; `antes` runs in the order window first. The order window is left without saving.
    void abreInvoice(int idInvoice, const Acao& acao,
                     const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& antes = nullptr) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaInvoice(d);
            if (antes) antes(d);
            mostra(d, idInvoice, acao);
            d.Q_Invoice->Cancel();
            d.Q_Invoice->CancelUpdates();
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }

    // Shows the invoice window on invoice `idInvoice` of the open order window; `acao` leaves it
    // (closed without saving unless it closes it itself).
    void mostra(TF_OrdemVendaExportacaoDetalhe& d, int idInvoice, const Acao& acao) {
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", idInvoice));
        script.window("TF_OrdemVendaExportacaoDetalheInvoice", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<TF_OrdemVendaExportacaoDetalheInvoice&>(f);
            acao(w, d);
            if (w.modalResult() == 0) {
                d.Q_Invoice->Cancel();
                w.close();
            }
        });
        d.F_OrdemVendaExportacaoDetalheInvoice->AlteraRegistro(*d.Q_Invoice);
    }

    // Types `texto` into the edit as a person does (nothing: erases it), then clicks `destino` of the
    // same tab.
    static void digita(TF_OrdemVendaExportacaoDetalheInvoice& w, ui::TWinControl& edit,
                       ui::TWinControl& destino, const std::string& texto) {
        edit.setFocus();
        w.typeText(texto.empty() ? "\b" : texto);
        w.clickControl(destino);
    }
};

} // namespace invoicetest
