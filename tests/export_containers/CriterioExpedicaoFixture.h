// Scaffolding of the shipping criteria window's tests: order 11's window with container 7 of invoice 5
// holding six items (9: company 1, CUPIM x 100; 10: company 1, PICANHA x 50; 11 and 12: company 2, ACEM
// twice; a company 2 FRALDA without id; 14: company 2, CUPIM), item 9 with a stored criterion of 40
// (71, 10/05 to 20/05) that item 10 shares (72),
// and the step that shows the criteria window on an item of the container window, as the item window's
// button does.
#pragma once

#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "frame/DataModule_Library.h"
#include "platform/data/sqlite/Connection.h"

#include <functional>
#include <string>

namespace criteriotest {

using exportorders::TF_OrdemVendaExportacaoCriterioExpedicaoContainer;
using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;
using ui::BoxKind;

class CriterioExpedicaoFixture : public invoicetest::InvoiceJanelaFixture {
protected:
    using Janela = TF_OrdemVendaExportacaoCriterioExpedicaoContainer;
    using Acao = std::function<void(Janela&, TF_OrdemVendaExportacaoDetalheContainer&)>;

    CriterioExpedicaoFixture() {
        for (const char* linha : linhasCriterio())
            exec(linha);
    }
    ~CriterioExpedicaoFixture() override {
        conexao().setStatementObserver(nullptr);
        conexao().clearStatementFailure();
    }

    static std::vector<const char*> linhasCriterio() {
        return {
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 20, "
            "'PICANHA')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, 30, "
            "'ACEM')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (4, 40, "
            "'FRALDA')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " QUANTIDADE, VALOR_UNITARIO) VALUES (111, 11, 1, 100, 10)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " QUANTIDADE, VALOR_UNITARIO) VALUES (112, 11, 2, 50, 20)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " QUANTIDADE, VALOR_UNITARIO) VALUES (113, 11, 3, 60, 5)",
            "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET CODIGO_EMPRESA = 1, SEQUENCIA_EMBARQUE = 1,"
            " LOCAL_EXPEDICAO = 'L', PERMITE_CARREGAR_PRODUCAO_DIA = 0, DESATIVAR_CONTRATO = 0,"
            " DESATIVAR_TOLERANCIA_EXPEDICAO = 0 WHERE ID_CONTAINER_PRODUTO = 9",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
            " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, LOCAL_EXPEDICAO, QUANTIDADE, VALOR) VALUES (10, 7, 2, 1, 1,"
            " 'L', 50, 20)",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
            " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, LOCAL_EXPEDICAO, QUANTIDADE, VALOR) VALUES (11, 7, 3, 2, 2,"
            " 'L', 30, 5)",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
            " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, LOCAL_EXPEDICAO, QUANTIDADE, VALOR) VALUES (12, 7, 3, 2, 2,"
            " 'A', 30, 5)",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
            " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, LOCAL_EXPEDICAO, QUANTIDADE, VALOR) VALUES (NULL, 7, 4, 2, "
            "2,"
            " 'L', 10, 5)",
            "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO,"
            " CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, LOCAL_EXPEDICAO, QUANTIDADE, VALOR) VALUES (14, 7, 1, 2, 2,"
            " 'L', 20, 10)",
            "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER,"
            " ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA_INICIAL, "
            "DATA_FINAL,"
            " QUANTIDADE, USUARIO_CRIACAO) VALUES (71, 9, 7, 1, 1, TO_DATE('10/05/2024', 'DD/MM/YYYY'),"
            " TO_DATE('20/05/2024', 'DD/MM/YYYY'), 40, 'VENDAS')",
            "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER,"
            " ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, DATA_INICIAL, "
            "DATA_FINAL,"
            " QUANTIDADE, USUARIO_CRIACAO) VALUES (72, 10, 7, 1, 2, TO_DATE('10/05/2024', 'DD/MM/YYYY'),"
            " TO_DATE('20/05/2024', 'DD/MM/YYYY'), 40, 'VENDAS')",
        };
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // The stored criteria, one "id|item|container|company|product|start|end|quantity|user" line each
    // ("~" for null), by key.
    std::string criterios() {
        const db::Result r = connection->execute(
            "SELECT ID_CRITERIO_EXP_CONTAINER, NVL(TO_CHAR(ID_CONTAINER_PRODUTO), '~'), ID_CONTAINER,"
            " CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, TO_CHAR(DATA_INICIAL, 'DD/MM'), TO_CHAR(DATA_FINAL, "
            "'DD/MM'),"
            " QUANTIDADE, NVL(USUARIO_CRIACAO, '~') FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER"
            " ORDER BY ID_CRITERIO_EXP_CONTAINER");
        std::string texto;
        for (const auto& linha : r.rows) {
            std::string campos;
            for (const auto& v : linha)
                campos += (campos.empty() ? "" : "|") + v.asText();
            texto += campos + "\n";
        }
        return texto;
    }

    // The container window's item dataset, with its own statement and writes, opened on container 7
    // without the id repair of the opening, so that the item without id stays without one.
    static void abreItens(TF_OrdemVendaExportacaoDetalheContainer& c) {
        data::TQuery& q = *c.Q_ContainerProduto;
        q.Close();
        q.ParamByName("id_container").setValue(7);
        q.Open();
    }

    // Opens order 11's window, puts item `idItem` of the container window into edit, and runs `acao`
    // in the criteria window shown on it as the item window shows it (made with the item window as
    // owner, shown modally, released). When `acao` leaves it open it is closed as "&Sair" closes it.
    // `depois` runs in the order window once the criteria window is gone.
    void
    abreCriterios(int idItem, const Acao& acao,
                  const std::function<void(TF_OrdemVendaExportacaoDetalheContainer&)>& depois = nullptr) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            TF_OrdemVendaExportacaoDetalheContainer& c = *d.F_OrdemVendaExportacaoDetalheContainer;
            abreItens(c);
            ASSERT_TRUE(c.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", idItem));
            c.Q_ContainerProduto->Edit();
            mostra(c, acao);
            if (depois) depois(c);
            c.Q_ContainerProduto->Cancel();
            c.Q_ContainerProduto->CancelUpdates();
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    void mostra(TF_OrdemVendaExportacaoDetalheContainer& c, const Acao& acao) {
        auto& itemJanela = *c.F_OrdemVendaExportacaoDetalheContainerProduto;
        auto* w = ui::createForm<Janela>(itemJanela, itemJanela);
        script.window("TF_OrdemVendaExportacaoCriterioExpedicaoContainer", [&](ui::TCustomForm& f) {
            acao(dynamic_cast<Janela&>(f), c);
            if (f.visible() && dynamic_cast<Janela&>(f).modalResult() == 0) f.close();
        });
        w->showModal();
        ui::freeComponent(w);
    }

    // Types a new criterion into the grid's row, as a person does, without posting it.
    static void digitaCriterio(Janela& w, const char* inicial, const char* final_, const char* quantidade) {
        const std::tuple<ui::TcxGridDBColumn*, const char*> campos[] = {
            {w.DTVCriterioDATA_INICIAL, inicial},
            {w.DTVCriterioDATA_FINAL, final_},
            {w.DTVCriterioQUANTIDADE, quantidade},
        };
        for (auto [coluna, texto] : campos) {
            data::TField& campo = *coluna->field();
            if (std::string(texto).empty())
                campo.Clear();
            else
                campo.setText(texto);
        }
    }

    // The product grid: "company|product|ALTERAR" per row, by row; "closed" when it is closed.
    static std::string produtos(Janela& w) {
        data::TQuery& q = *w.Q_Produtos;
        if (!q.Active()) return "closed";
        std::string texto;
        const data::TBookmark marca = q.GetBookmark();
        for (q.First(); !q.Eof(); q.Next())
            texto += q.FieldByName("CODIGO_EMPRESA").AsString() + "|" +
                     q.FieldByName("CODIGO_PRODUTO").AsString() + "|" + q.FieldByName("ALTERAR").AsString() +
                     " ";
        q.GotoBookmark(marca);
        return texto;
    }

    // Clicks the ALTERAR box of the first product row of company `empresa` and product `codigo`.
    static void clicaAlterar(Janela& w, int empresa, int codigo) {
        data::TQuery& q = *w.Q_Produtos;
        ASSERT_TRUE(q.Locate("CODIGO_EMPRESA;CODIGO_PRODUTO", std::vector<rtl::Variant>{empresa, codigo}));
        const int linha = w.DTVProdutos->focusedRecordIndex();
        int coluna = 0;
        while (w.DTVProdutos->column(coluna) != w.DTVProdutosALTERAR)
            ++coluna;
        w.cxGridProdutos->clickCell(linha, coluna);
    }
};

} // namespace criteriotest
