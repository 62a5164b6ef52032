// Scaffolding of the order item window's tests: order 11 of company 1 with two stored items (CUPIM,
// named, and PICANHA with a stored label file), export templates of PICANHA (with a label file and
// every reference) and of CUPIM (without file, date or references), FRALDINHA without template, label
// layouts, print images and technical sheets; and the steps that show the item window on the order
// window's item dataset through the detail base, as the tab's buttons do.
#pragma once

#include "tests/export_invoices/InvoiceJanelaFixture.h"

#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"
#include "forms/base/FluxoRegistro.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace produtojanelatest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheProduto;

class ProdutoJanelaFixture : public invoicetest::InvoiceJanelaFixture {
protected:
    using Janela = TF_OrdemVendaExportacaoDetalheProduto;
    using Acao = std::function<void(Janela&, data::TQuery& itens)>;

    ProdutoJanelaFixture() {
        for (const char* linha : linhasProdutos())
            exec(linha);
    }
    ~ProdutoJanelaFixture() override {
        frame::DataModule_Library->Database1().connection().clearStatementFailure();
    }

    static std::vector<const char*> linhasProdutos() {
        return {
            "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_ESPECIFICACAO_PRODUTO = 1,"
            " UTILIZA_VALOR_BASE_FOB = 0 WHERE CODIGO_EMPRESA = 1",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 20, "
            "'PICANHA')",
            "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, 30, "
            "'FRALDINHA')",
            "INSERT INTO NOVRA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (1, 'TESTEIRA PADRAO')",
            "INSERT INTO NOVRA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (2, 'INTERNA PADRAO')",
            "INSERT INTO NOVRA_VEN.IMAGEM_ETIQUETA (ID_IMAGEM_ETIQUETA, DESCRICAO, TIPO, ARQUIVO_IMAGEM_JPG,"
            " DESCRICAO_ARQUIVO_IMAGEM_JPG) VALUES (5, 'SELO', 'PR', 'JPG-5', 'C:\\img\\selo')",
            "INSERT INTO NOVRA_VEN.IMAGEM_ETIQUETA (ID_IMAGEM_ETIQUETA, DESCRICAO, TIPO, ARQUIVO_IMAGEM_JPG,"
            " DESCRICAO_ARQUIVO_IMAGEM_JPG) VALUES (6, 'MARCA', 'MP', 'PNG-6', '../marca.PNG')",
            "INSERT INTO NOVRA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_FICHA_TECNICA, DESCRICAO, TIPO)"
            " VALUES (7, 'FT-7', 'PICANHA RESFRIADA', 'P')",
            "INSERT INTO NOVRA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_FICHA_TECNICA, DESCRICAO, TIPO)"
            " VALUES (8, 'FT-8', 'INSUMO', 'M')",
            "INSERT INTO NOVRA_VEN.PRODUTO_TEMPLATE_EXPORTACAO (SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO,"
            " EMBALAGEM_PRIMARIA, EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA,"
            " SIF_DIPOA, QUANTIDADE_PECAS, TARA, VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO,"
            " PESO_PADRAO, PREVISAO_EMBARQUE, ID_FICHA_TECNICA, LAYOUT_TESTEIRA, LAYOUT_INTERNA,"
            " ID_IMAGEM_ETIQUETA, NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA) VALUES (2, 'PICANHA EXPORT',"
            " 'VACUO', 'CAIXA', 'INT', 'EXT', 'TST', 'SIF 1', 4, 0.25, '2 anos', 'PADRAO A',"
            " TO_DATE('01/03/2024', 'DD/MM/YYYY'), 20.5, TO_DATE('15/04/2024', 'DD/MM/YYYY'), 7, 1, 2, 5,"
            " 'etiqueta.bmp', 'BMP-TEMPLATE')",
            "INSERT INTO NOVRA_VEN.PRODUTO_TEMPLATE_EXPORTACAO (SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO,"
            " EMBALAGEM_PRIMARIA, ID_FICHA_TECNICA, LAYOUT_TESTEIRA) VALUES (1, 'CUPIM EXPORT', 'FILME', 0,"
            " 0)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME)"
            " VALUES (101, 11, 1, 'P', 100, 10, 0, 0, 1, 'CORTE A')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
            " TIPO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO,"
            " NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA, ID_IMAGEM_ETIQUETA) VALUES (102, 11, 2, 'U', 5, 7, 0,"
            " 0, 0, 'antiga.jpg', 'JPG-ANTIGA', 5)",
        };
    }

    // The order window's item dataset reopened on order 11.
    void preparaItens(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_Produto;
        q.Close();
        q.ParamByName("id_ordem_venda").setValue(11);
        q.Open();
    }

    using Sessao = std::function<void(TF_OrdemVendaExportacaoDetalhe&, Janela&, data::TQuery& itens)>;
    // Opens the order window on order 11 with its items and runs `sessao` there; the order window is
    // left without saving.
    void abreOrdem(const Sessao& sessao) {
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaItens(d);
            sessao(d, *d.F_OrdemVendaExportacaoDetalheProduto, *d.Q_Produto);
            d.Q_Produto->Cancel();
            d.Q_Produto->CancelUpdates();
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }

    // Shows the item window on item `id` (0: on a new item) in the open order window; `acao` leaves it
    // (closed without saving unless it closes it itself).
    void mostra(Janela& w, data::TQuery& itens, int id, const Acao& acao) {
        if (id != 0) {
            ASSERT_TRUE(itens.Locate("ID_ORDEM_VENDA_ITEM", id));
        }
        script.window("TF_OrdemVendaExportacaoDetalheProduto", [&](ui::TCustomForm&) {
            acao(w, itens);
            if (w.modalResult() == 0) {
                itens.Cancel();
                w.close();
            }
        });
        if (id == 0)
            w.NovoRegistro(itens);
        else
            w.AlteraRegistro(itens);
    }
    // The order window on order 11 with the item window shown once on item `id` (0: a new one).
    void abreItem(int id, const Acao& acao) {
        abreOrdem([&](TF_OrdemVendaExportacaoDetalhe&, Janela& w, data::TQuery& itens) {
            mostra(w, itens, id, acao);
        });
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
    // Rows of `sql` as "a|b;c|d", null as "~".
    std::string linhas(const std::string& sql) {
        std::string texto;
        for (const auto& linha : connection->execute(sql).rows) {
            std::string celulas;
            for (const auto& v : linha)
                celulas += (celulas.empty() ? "" : "|") + (v.isNull() ? std::string("~") : v.asText());
            texto += (texto.empty() ? "" : ";") + celulas;
        }
        return texto;
    }
};

} // namespace produtojanelatest
