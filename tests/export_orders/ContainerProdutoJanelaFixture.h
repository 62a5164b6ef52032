// Scaffolding of the container item window's tests: order 11 (language 2) with items of two products
// (CUPIM twice at different prices, PICANHA once) and a product outside it, invoice 5 with container 7
// holding item 9 of company 1, and the step that shows the item window on that container's items
// through the detail base, as the container window's buttons do.
#pragma once

#include "tests/export_orders/InvoiceJanelaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

#include <functional>
#include <string>
#include <vector>

namespace containerprodutotest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheContainer;
using exportorders::TF_OrdemVendaExportacaoDetalheContainerProduto;

// Seeds container item 9 and walks the windows down to it. The constructor runs the SQL rows,
// abreOrdem prepares invoice, container and item datasets from the outside in, and mostra shows
// the item window over the innermost one. A test's own work travels inward as callbacks that run
// while the scripted windows are open, so each window is scripted before the click or call that
// shows it. The keys 11, 5, 7 and 9 are repeated in rows, parameters and new-item defaults, so a
// change to one of them has to be made in all these places.
class ContainerProdutoJanelaFixture : public invoicetest::InvoiceJanelaFixture {
protected:
    using Janela = TF_OrdemVendaExportacaoDetalheContainerProduto;
    using Acao = std::function<void(Janela&, data::TQuery& itens)>;

    // The base fixture is constructed first, so its rows are in place when these run. That matters
    // for the UPDATEs in the list: one that matches no row changes nothing and raises no error.
    ContainerProdutoJanelaFixture() {
        for (const char* linha : linhasItens())
            exec(linha);
    }
    // A statement failure that a test armed and did not use up would strike a later statement.
    // This destructor runs before the base fixture's, so whatever the base executes while being
    // torn down is not hit by it.
    ~ContainerProdutoJanelaFixture() override {
        frame::DataModule_Library->Database1().connection().clearStatementFailure();
    }

    static std::vector<const char*> linhasItens() {
        // Order 11, product 1, container 7 and item 9 are used here but not inserted, so they must
        // come from the base fixture. In each priced row VALOR is the FOB price plus freight: 9.5
        // + 0.62345 = 10.12345, 10 + 1 = 11 and 7 + 0.5 = 7.5. Container item 9 repeats the prices
        // of order item 101, not those of 102, although both are of product 1. Neighbouring
        // literals join into one statement, so a comma belongs only at the end of a whole
        // statement.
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

    // The order window's containers with the columns the item window reads, when its own statement
    // does not give them yet: the shipping order's notes and the remittance note.
    static std::string selectContainers() {
        // The outer join on NOTA_SAIDA keeps a container without a remittance note in the result,
        // with a null note. Without the (+) such a container would vanish and the Locate in
        // preparaContainer would fail. DECODE treats two nulls as equal, so a container with no
        // shipping order gets a null NUMERO_NOTA without calling the function. Any TIPO_ESTUFAGEM
        // other than L or T, null included, reads 'Ambos'.
        return "SELECT C.ID_CONTAINER, C.ID_INVOICE, C.NUMERO_CONTAINER, C.TIPO_ESTUFAGEM,\n"
               "       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'T', 'Armazem', 'Ambos') DESC_TIPO_ESTUFAGEM,\n"
               "       C.SEQUENCIAL_PEDIDO,\n"
               "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,"
               " SUBSTR(NOVRA_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,\n"
               "       NS.NOTA_SAIDA\n"
               "  FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I, NOVRA_MAT.NOTA_SAIDA NS\n"
               " WHERE I.ID_INVOICE = C.ID_INVOICE AND NS.SEQUENCIAL_NOTA_SAIDA(+) = "
               "C.SEQUENCIAL_NOTA_REMESSA\n"
               "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\n"
               " ORDER BY C.ID_INVOICE, C.ID_CONTAINER";
    }
    // The container window's items, when its own statement is not there yet.
    static std::string selectItens() {
        // Product and company are outer joined, so an item that has neither yet is still listed.
        // The totals are computed with nulls taken as 0 and rounded to cents: a quantity of 100 at
        // 10.12345 gives 1012.35, and 950 at the FOB price of 9.5. The two transfer totals are
        // constant zeros that only make the columns exist. ID_INVOICE and ID_ORDEM_VENDA come from
        // the join and are not stored in the item's own row.
        return "SELECT CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA,"
               " E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
               "       CP.SEQUENCIA_EMBARQUE, CP.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
               " P.DESCRICAO DESCRICAO_PRODUTO,\n"
               "       CP.TIPO_UNIDADE, DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') "
               "DESCRICAO_TIPO_UNIDADE,\n"
               "       CP.QUANTIDADE, CP.VALOR, CP.SEQUENCIAL_ITEM_PEDIDO, CP.VALOR_UNITARIO_FOB, "
               "CP.VALOR_FRETE,\n"
               "       CP.QUANTIDADE_EXPEDIDO, CP.PESO_EXPEDIDO, CP.PESO_BRUTO_EXPEDIDO,\n"
               "       CP.PERMITE_CARREGAR_PRODUCAO_DIA, CP.DESATIVAR_CONTRATO, "
               "CP.DESATIVAR_TOLERANCIA_EXPEDICAO,\n"
               "       CP.VALOR_DESCONTO_TRANSFERENCIA, CP.DESCRICAO_CLIENTE, CP.NUMERO_RE, CP.DRAWBACK,\n"
               "       CP.LOCAL_EXPEDICAO, I.ID_INVOICE, I.ID_ORDEM_VENDA,\n"
               "       ROUND(NVL(CP.QUANTIDADE, 0) * NVL(CP.VALOR, 0), 2) VALOR_TOTAL,\n"
               "       ROUND(NVL(CP.QUANTIDADE, 0) * NVL(CP.VALOR_UNITARIO_FOB, 0), 2) VALOR_TOTAL_FOB,\n"
               "       0 VALOR_TOTAL_TRANSFERENCIA, 0 VALOR_TOTAL_FOB_TRANSFERENCIA,\n"
               "       DECODE((SELECT COUNT(1) FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER CE\n"
               "                WHERE CE.ID_CONTAINER_PRODUTO = CP.ID_CONTAINER_PRODUTO), 0, 'Não', 'Sim')"
               " CRITERIOS\n"
               "  FROM NOVRA_VEN.CONTAINER_PRODUTO CP, NOVRA_VEN.CONTAINER C, NOVRA_VEN.INVOICE I,"
               " NOVRA_VEN.PRODUTO P, NOVRA_FIS.EMPRESA E\n"
               " WHERE C.ID_CONTAINER = CP.ID_CONTAINER AND I.ID_INVOICE = C.ID_INVOICE\n"
               "   AND P.SEQUENCIAL_PRODUTO(+) = CP.SEQUENCIAL_PRODUTO AND E.CODIGO_EMPRESA(+) = "
               "CP.CODIGO_EMPRESA\n"
               "   AND CP.ID_CONTAINER = :id_container\n"
               " ORDER BY CP.ID_CONTAINER_PRODUTO";
    }
    // Each parameter bears its column's name, the convention by which an update object fills it
    // from the dataset's field of that name. Columns that selectItens joins or computes, such as
    // the product's description and the totals, are left out because the table does not hold them.
    // A column added here needs its counterpart in modifyItem and in the select.
    static std::string insertItem() {
        return "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
               "SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, "
               "QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO, "
               "DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, "
               "VALOR_DESCONTO_TRANSFERENCIA, PESO_BRUTO_EXPEDIDO, DESCRICAO_CLIENTE, NUMERO_RE, "
               "DRAWBACK, LOCAL_EXPEDICAO) VALUES (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, "
               ":SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, "
               ":VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO, :PERMITE_CARREGAR_PRODUCAO_DIA, "
               ":DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO, :SEQUENCIA_EMBARQUE, "
               ":CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA, :PESO_BRUTO_EXPEDIDO, "
               ":DESCRICAO_CLIENTE, :NUMERO_RE, :DRAWBACK, :LOCAL_EXPEDICAO)";
    }
    // The row is found by the OLD_ value of the key, which is the value read from the database,
    // and the key itself is not among the columns set.
    static std::string modifyItem() {
        return "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET ID_CONTAINER = :ID_CONTAINER, SEQUENCIAL_PRODUTO "
               "= :SEQUENCIAL_PRODUTO, TIPO_UNIDADE = :TIPO_UNIDADE, QUANTIDADE = :QUANTIDADE, VALOR = "
               ":VALOR, VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB, VALOR_FRETE = :VALOR_FRETE, "
               "QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO = :PESO_EXPEDIDO, "
               "PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO = "
               ":DESATIVAR_CONTRATO, DESATIVAR_TOLERANCIA_EXPEDICAO = :DESATIVAR_TOLERANCIA_EXPEDICAO, "
               "SEQUENCIA_EMBARQUE = :SEQUENCIA_EMBARQUE, CODIGO_EMPRESA = :CODIGO_EMPRESA, "
               "VALOR_DESCONTO_TRANSFERENCIA = :VALOR_DESCONTO_TRANSFERENCIA, PESO_BRUTO_EXPEDIDO = "
               ":PESO_BRUTO_EXPEDIDO, DESCRICAO_CLIENTE = :DESCRICAO_CLIENTE, NUMERO_RE = :NUMERO_RE, "
               "DRAWBACK = :DRAWBACK, LOCAL_EXPEDICAO = :LOCAL_EXPEDICAO WHERE ID_CONTAINER_PRODUTO = "
               ":OLD_ID_CONTAINER_PRODUTO";
    }

    // The container window's item dataset on container 7: its own statement, update object and new-item
    // defaults where it has them, else the test's.
    void preparaItens(TF_OrdemVendaExportacaoDetalheContainer& cw) {
        data::TQuery& q = *cw.Q_ContainerProduto;
        // The dataset is closed before its statement, caching mode and parameter are changed,
        // since these are settings of a closed query.
        q.Close();
        if (q.SQL().Text().empty()) q.SQL().setText(selectItens());
        // With cached updates a posted item stays in memory until it is applied, which is what
        // lets mostra discard a test's changes with CancelUpdates.
        q.setCachedUpdates(true);
        data::TUpdateSQL& u = *cw.Upd_ContainerProduto;
        if (q.UpdateObject() == nullptr) q.setUpdateObject(&u);
        // The insert statement stands for all three: when it is empty, the modify and delete
        // statements are replaced as well, so the set comes from one source.
        if (u.InsertSQL().Text().empty()) {
            u.InsertSQL().setText(insertItem());
            u.ModifySQL().setText(modifyItem());
            u.DeleteSQL().setText("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = "
                                  ":OLD_ID_CONTAINER_PRODUTO");
        }
        // Either handler counts as the window's own defaults. Only when both are missing is this
        // one attached, so new-item values are not set twice.
        if (!q.AfterInsert && !q.OnNewRecord)
            q.AfterInsert = [](data::TDataSet& d) {
                // The key is taken from the sequence at once, so the new row has its identity
                // before anything is posted.
                d.FieldByName("ID_CONTAINER_PRODUTO")
                    .setValue(frame::ProximoSequencial("NOVRA_VEN.SQ_CONTAINER_PRODUTO"));
                // These three ids must agree with the container, invoice and order that abreOrdem
                // has located.
                d.FieldByName("ID_CONTAINER").setValue(7);
                d.FieldByName("ID_INVOICE").setValue(5);
                d.FieldByName("ID_ORDEM_VENDA").setValue(11);
                d.FieldByName("TIPO_UNIDADE").setValue("P");
                // The description is a DECODE in the select, which does not run for a row not yet
                // stored, so it is written by hand next to its code.
                d.FieldByName("DESCRICAO_TIPO_UNIDADE").setValue("Peso");
                d.FieldByName("LOCAL_EXPEDICAO").setValue("L");
                for (const char* zero :
                     {"QUANTIDADE", "VALOR", "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO",
                      "DESATIVAR_TOLERANCIA_EXPEDICAO", "PERMITE_CARREGAR_PRODUCAO_DIA"})
                    d.FieldByName(zero).setValue(0);
            };
        q.ParamByName("id_container").setValue(7);
        q.Open();
        // ASSERT_TRUE needs a function that returns void, and it leaves only that function. Item 9
        // has to be the current row because AlteraRegistro in mostra is given this dataset.
        ASSERT_TRUE(q.Locate("ID_CONTAINER_PRODUTO", 9));
    }

    // The order window's containers reopened on container 7 (with the test's statement when the window's
    // own gives not the columns the item window reads).
    void preparaContainer(TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_Container;
        q.Close();
        q.ParamByName("id_ordem_venda").setValue(11);
        q.Open();
        // FindField yields null for a missing column where FieldByName would raise, so the
        // window's own statement can be probed after it is opened. One missing column of the three
        // is enough to replace the whole statement.
        if (q.FindField("NOTA_SAIDA") == nullptr || q.FindField("NUMERO_NOTA") == nullptr ||
            q.FindField("DESC_TIPO_ESTUFAGEM") == nullptr) {
            q.Close();
            q.SQL().setText(selectContainers());
            // The replacement text has a parameter of its own, so the order's id is given again
            // before opening.
            q.ParamByName("id_ordem_venda").setValue(11);
            q.Open();
        }
        ASSERT_TRUE(q.Locate("ID_CONTAINER", 7));
    }

    using Sessao = std::function<void(TF_OrdemVendaExportacaoDetalhe&,
                                      TF_OrdemVendaExportacaoDetalheContainer&, Janela&)>;
    // Opens the order window on order 11, its invoice 5 and container 7 with their items, and runs
    // `sessao` there; the order window is left without saving.
    void abreOrdem(const Sessao& sessao) {
        // The list window is opened once and reused, so a test may call abreOrdem several times.
        if (lista == nullptr) abre();
        filtra(1, "A", "C");
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        // The handler is only registered here and runs during the click on B_Altera below.
        // Capturing by reference is sound because that click returns only after the handler has
        // closed the window.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            preparaInvoice(d);
            ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 5));
            preparaContainer(d);
            TF_OrdemVendaExportacaoDetalheContainer& cw = *d.F_OrdemVendaExportacaoDetalheContainer;
            preparaItens(cw);
            Janela& w = *cw.F_OrdemVendaExportacaoDetalheContainerProduto;
            // Both values are set before the session, so it starts from a known state whatever ran
            // earlier. A test that needs others changes them on the window it receives.
            w.containerLiberadoExpedicao = false;
            w.Parametro_OSGT = 0;
            sessao(d, cw, w);
            // Cancel drops the row being edited and CancelUpdates the rows already cached. The
            // order's header is cancelled after its invoices, so the window closes with nothing of
            // theirs pending.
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
                // An omitted `antes` is an empty std::function, and calling that would throw,
                // hence the test.
                if (antes) antes(d, w);
                mostra(w, cw, novo, acao);
            });
    }

    // Shows the item window once more in the open order window.
    void mostra(Janela& w, TF_OrdemVendaExportacaoDetalheContainer& cw, bool novo, const Acao& acao) {
        data::TQuery& itens = *cw.Q_ContainerProduto;
        // `acao` may close the window itself through one of its buttons, or leave it open. The
        // script has to be in place before NovoRegistro or AlteraRegistro below, since those calls
        // show the window.
        script.window("TF_OrdemVendaExportacaoDetalheContainerProduto", [&](ui::TCustomForm&) {
            acao(w, itens);
            // A modal result of 0 means that `acao` has not ended the window. The item is then
            // cancelled and the window closed here, because otherwise the call that showed it
            // would not return. After a confirm or cancel by the test the dataset is left as the
            // window left it.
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
        // Selecting the whole content makes the typed text replace it, and makes a single
        // backspace erase it. Controls other than TDBEdit receive the keys without a selection.
        if (auto* e = dynamic_cast<ui::TDBEdit*>(&edit)) e->selectAll();
        w.typeText(texto.empty() ? "\b" : texto);
        // The click moves the focus away, which is when an edit's exit handling runs. Without it
        // the typed text might not have reached the field.
        w.clickControl(destino);
    }
    static std::string campo(const data::TQuery& itens, const char* nome) {
        // The tilde tells a null from an empty text in the expected strings.
        const data::TField& f = itens.FieldByName(nome);
        return f.IsNull() ? "~" : f.AsString();
    }
};

} // namespace containerprodutotest
