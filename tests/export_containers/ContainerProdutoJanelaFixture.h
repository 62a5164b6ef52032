// Scaffolding of the container item window's tests: order 11 (language 2) with items of two products
// (CUPIM twice at different prices, PICANHA once) and a product outside it, invoice 5 with container 7
// holding item 9 of company 1, and the step that shows the item window on that container's items
// through the detail base, as the container window's buttons do.
#pragma once

#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

#include <functional>
#include <string>
#include <vector>

namespace containerprodutotest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;
using exportorders::TF_OrdemVendaExportacaoDetalheContainerProduto;

class ContainerProdutoJanelaFixture : public invoicetest::InvoiceJanelaFixture {
protected:
    using Janela = TF_OrdemVendaExportacaoDetalheContainerProduto;
    using Acao = std::function<void(Janela&, data::TQuery& itens)>;

    ContainerProdutoJanelaFixture() {
        for (const char* linha : linhasItens())
            exec(linha);
    }
    ~ContainerProdutoJanelaFixture() override {
        frame::DataModule_Library->Database1().connection().clearStatementFailure();
    }

    static std::vector<const char*> linhasItens() {
        return {
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_IDIOMA = 2 WHERE ID_ORDEM_VENDA = 11",
            "INSERT INTO NOVRA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'INGLES')",
            "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 1,"
            " UTILIZA_VALOR_BASE_FOB = 1, TIPO_TRANSFERENCIA = 'F', MASCARA_NUMERO_RE = ' 99/9999999-999'"
            " WHERE CODIGO_EMPRESA = 1",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 20, "
            "'PICANHA')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, 30, "
            "'FRALDINHA')",
            "INSERT INTO NOVRA_VEN.PRODUTO_PCP (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO)"
            " VALUES (1, 1, 2, 'CHUCK TENDER')",
            "INSERT INTO NOVRA_VEN.PRODUTO_PCP (ID_PRODUTO_PCP, SEQUENCIAL_PRODUTO, ID_IDIOMA, DESCRICAO)"
            " VALUES (2, 1, 1, 'CUPIM BOVINO')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE)"
            " VALUES (101, 11, 1, 'P', 10.12345, 9.5, 0.62345)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE)"
            " VALUES (102, 11, 1, 'P', 11, 10, 1)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE)"
            " VALUES (103, 11, 2, 'U', 7.5, 7, 0.5)",
            "UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'A' WHERE ID_CONTAINER = 7",
            "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET CODIGO_EMPRESA = 1, SEQUENCIA_EMBARQUE = 1,"
            " TIPO_UNIDADE = 'P', VALOR = 10.12345, VALOR_UNITARIO_FOB = 9.5, VALOR_FRETE = 0.62345,"
            " VALOR_DESCONTO_TRANSFERENCIA = 0, LOCAL_EXPEDICAO = 'L' WHERE ID_CONTAINER_PRODUTO = 9",
            // A remittance note a container can be given (NOTA_SAIDA), and a shipping order's note.
            "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA)"
            " VALUES (900, 70, 4321)",
        };
    }

    // The container window's item dataset reopened on container 7.
    void preparaItens(TF_OrdemVendaExportacaoDetalheContainer& cw) {
        data::TQuery& q = *cw.Q_ContainerProduto;
        q.Close();
        q.ParamByName("id_container").setValue(7);
        q.Open();
        ASSERT_TRUE(q.Locate("ID_CONTAINER_PRODUTO", 9));
    }

    // The order window's containers reopened on container 7.
    void preparaContainer(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_Container;
        q.Close();
        q.ParamByName("id_ordem_venda").setValue(11);
        q.Open();
        ASSERT_TRUE(q.Locate("ID_CONTAINER", 7));
    }

    using Sessao = std::function<void(TF_OrdemVendaExportacaoDetalhe&,
                                      TF_OrdemVendaExportacaoDetalheContainer&, Janela&)>;
    // Opens the order window on order 11, its invoice 5 and container 7 with their items, and runs
    // `sessao` there; the order window is left without saving.
    void abreOrdem(const Sessao& sessao) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaInvoice(d);
            ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 5));
            preparaContainer(d);
            TF_OrdemVendaExportacaoDetalheContainer& cw = *d.F_OrdemVendaExportacaoDetalheContainer;
            preparaItens(cw);
            Janela& w = *cw.F_OrdemVendaExportacaoDetalheContainerProduto;
            w.containerLiberadoExpedicao = false;
            w.Parametro_OSGT = 0;
            sessao(d, cw, w);
            d.Q_Invoice->Cancel();
            d.Q_Invoice->CancelUpdates();
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    // Runs `acao` in the item window shown on item 9 (or on a new item) of the order window's session;
    // `antes` runs in the order window first.
    void abreItem(bool novo, const Acao& acao,
                  const std::function<void(TF_OrdemVendaExportacaoDetalhe&, Janela&)>& antes = nullptr) {
        abreOrdem(
            [&](TF_OrdemVendaExportacaoDetalhe& d, TF_OrdemVendaExportacaoDetalheContainer& cw, Janela& w) {
                if (antes) antes(d, w);
                mostra(w, cw, novo, acao);
            });
    }

    // Shows the item window once more in the open order window.
    void mostra(Janela& w, TF_OrdemVendaExportacaoDetalheContainer& cw, bool novo, const Acao& acao) {
        data::TQuery& itens = *cw.Q_ContainerProduto;
        script.window("TF_OrdemVendaExportacaoDetalheContainerProduto", [&](ui::TCustomForm&) {
            acao(w, itens);
            if (w.modalResult() == 0) {
                itens.Cancel();
                itens.CancelUpdates();
                w.close();
            }
        });
        if (novo)
            w.NovoRegistro(itens);
        else
            w.AlteraRegistro(itens);
    }

    // Types `texto` into the edit as a person does (nothing: erases it), then leaves it for `destino`.
    static void digita(Janela& w, ui::TWinControl& edit, ui::TWinControl& destino, const std::string& texto) {
        edit.setFocus();
        if (auto* e = dynamic_cast<ui::TDBEdit*>(&edit)) e->selectAll();
        w.typeText(texto.empty() ? "\b" : texto);
        w.clickControl(destino);
    }
    static std::string campo(const data::TQuery& itens, const char* nome) {
        const data::TField& f = itens.FieldByName(nome);
        return f.IsNull() ? "~" : f.AsString();
    }
};

} // namespace containerprodutotest
