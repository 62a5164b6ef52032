// The export order detail window on the list's header: opening a new and an existing order, the tabs
// by category, the company's export parameters and the enabling rules they drive, the tabs loaded the
// first time they are chosen, and the condition lists.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/os/Environment.h"
#include "platform/os/FileReplace.h"
#include "platform/os/Programs.h"
#include "platform/ui/Buttons.h"
#include "tests/common/TempFolder.h"

#include <filesystem>

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;

// Each test gets its own fixture object, so list, session and table changes made by one test body
// start over in the next.
class OrdemVendaDetalhe : public OrdemVendaFixture {
protected:
    OrdemVendaDetalhe() { exportorders::InstalaOrdemVendaExportacaoDetalhe(); }

    // Runs `acao` in the detail window opened on a new order (`id` 0) or on order `id`, then leaves it
    // without saving.
    void abreDetalhe(int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        // A test may open and filter the list before calling this helper. A list that is already
        // open is kept with its filter, and repeated calls in one test reuse it.
        if (lista == nullptr) abre();
        if (id != 0) {
            // A failed ASSERT returns only from this helper, so the calling test body carries on
            // with its next statement.
            ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        }
        // The handler is queued before the click that opens the window, because it runs while that
        // click is still in progress. The window reference handed to `acao` is meant for use
        // inside the handler only.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            acao(d);
            // Drops the insert or edit the opening started, so that an untouched order closes
            // without a question. It does not take back a header that was already posted into the
            // cache, so a test that enters "Produtos" must queue an answer to the save question.
            tabela().Cancel();
            f.clickControl(*d.B_Sair);
        });
        // The edit button opens the list's current record, which is why the order is located
        // first.
        lista->clickControl(id == 0 ? *lista->B_Novo : *lista->B_Altera);
        // Checked on each opening, so a failure is tied to the opening that caused it and not only
        // to the end of the test.
        EXPECT_EQ(errors, "");
        script.verifyDone();
    }
    // The captions of the tabs that show, in order.
    static std::string abas(const TF_OrdemVendaExportacaoDetalhe& d) {
        // The comma goes in front of each caption except the first, and hidden pages leave no gap:
        // "Venda,Produtos,Produção" means that the other pages exist but do not show.
        std::string texto;
        for (std::size_t i = 0; i < d.PageControl1->pageCount(); ++i)
            if (d.PageControl1->page(i)->tabVisible())
                texto += (texto.empty() ? "" : ",") + d.PageControl1->page(i)->caption();
        return texto;
    }
};

TEST_F(OrdemVendaDetalhe, OpensANewOrderWithCategoryAndTypeFreeAndTheCompanysBrand) {
    abreDetalhe(0, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.caption(), "Detalhes Ordem Venda de Exportação");
        // The window edits the list's own dataset, so its state can be read through `tabela()`.
        EXPECT_EQ(tabela().State(), data::dsInsert);
        EXPECT_EQ(d.activeControl(), d.DBEdit1);
        EXPECT_EQ(d.PageControl1->activePage(), d.TabDados);
        EXPECT_EQ(d.PageControl2->activePage(), d.tabNegociacao);
        EXPECT_EQ(abas(d), "Venda,Produtos,Produção,Invoices,Documentos,Documentos Anexos,Ordens Pagamento");
        EXPECT_TRUE(d.rgCategoria->enabled());
        EXPECT_TRUE(d.rdgTipo->enabled());
        EXPECT_TRUE(d.pnlTipo->visible());
        // The brand is already filled in although the test typed nothing: the opening itself
        // writes it into the inserted record.
        EXPECT_EQ(tabela().FieldByName("MARCA").AsString(), "A");
        EXPECT_EQ(d.dbtEmpresa->caption(), "( 01) Alfa");
        EXPECT_EQ(d.SpeedButton15->caption(), "&Encerrar Expedição");
        // No invoices yet: the commission may be changed.
        EXPECT_TRUE(d.rgTipoComissao->enabled());
        EXPECT_FALSE(d.DBEdit12->readOnly());
    });
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaDetalhe, AnOrderWithoutContractShowsNoContractTabsAndKeepsItsCategory) {
    abre();
    // Must come before the helper, which locates order 13 among the rows the list holds at that
    // moment.
    filtra(1, "A", "S");
    abreDetalhe(13, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(tabela().State(), data::dsEdit);
        // Compared with a new order, the invoice, document, attachment and payment order tabs are
        // gone.
        EXPECT_EQ(abas(d), "Venda,Produtos,Produção");
        EXPECT_FALSE(d.rgCategoria->enabled());
        EXPECT_FALSE(d.rdgTipo->enabled());
        EXPECT_FALSE(d.pnlTipo->visible());
        EXPECT_TRUE(d.edtProforma->readOnly());
        EXPECT_FALSE(d.btnProforma->enabled());
        EXPECT_FALSE(d.obrigaInformarProforma);
    });
    EXPECT_EQ(errors, "");
}

// One row per parameter setting of company 1: the controls it switches, written as one text.
TEST_F(OrdemVendaDetalhe, ExportParametersDriveTheWindow) {
    // `esperado` is one line of name=value marks, so a mismatch shows the whole state of the
    // window at once.
    struct Case {
        const char* name;
        const char* parametros; // SET clause on company 1's row
        std::string esperado;
    };
    // "Defaults" repeats a value the reset has already set and serves as the baseline. The other
    // rows differ from it only in the marks their parameter drives: the FOB basis turns fob=00
    // into 11, frete=1 into 0 and unit=edit into ro.
    const std::vector<Case> cases = {
        {"Defaults", "UTILIZA_VALOR_BASE_FOB = NULL",
         "fob=00 frete=1 unit=edit proforma=ro obriga=0 integra=0 producao=0 financeiro=0 conta=0"},
        {"FobBasis", "UTILIZA_VALOR_BASE_FOB = 1",
         "fob=11 frete=0 unit=ro proforma=ro obriga=0 integra=0 producao=0 financeiro=0 conta=0"},
        {"Proforma", "UTILIZA_PROFORMA = 1",
         "fob=00 frete=1 unit=edit proforma=rw obriga=1 integra=0 producao=0 financeiro=0 conta=0"},
        {"ProductionDistribution", "DISTRIBUI_PRODUCAO_ENCOMENDADA = 1",
         "fob=00 frete=1 unit=edit proforma=ro obriga=0 integra=0 producao=1 financeiro=0 conta=0"},
        {"PaymentOrderControl", "ATIVA_CONTROLE_FINANCEIRO_OP = 1",
         "fob=00 frete=1 unit=edit proforma=ro obriga=0 integra=0 producao=0 financeiro=1 conta=1"},
        {"Integration", "UTILIZA_INTEGRACAO_OSGT = 1",
         "fob=00 frete=1 unit=edit proforma=ro obriga=0 integra=1 producao=0 financeiro=0 conta=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the five parameters back before each row, since the table keeps what the previous
        // row set and two settings would otherwise act together.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = NULL, UTILIZA_PROFORMA = "
             "NULL,"
             " DISTRIBUI_PRODUCAO_ENCOMENDADA = NULL, ATIVA_CONTROLE_FINANCEIRO_OP = NULL, "
             "UTILIZA_INTEGRACAO_OSGT = 0 WHERE CODIGO_EMPRESA = 1");
        // Runs after the reset and before the opening: the case's value has to win, and the window
        // has to find it when it reads the parameters.
        exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ") + c.parametros +
             " WHERE CODIGO_EMPRESA = 1");
        abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            auto b = [](bool v) { return v ? "1" : "0"; };
            // The two fob digits are the product grid's column and the container grid's column.
            // "edit" needs both an editable column and the editable style. The integra and conta
            // marks join several controls with AND, so a 0 says that at least one of them is
            // hidden, not that all are.
            const std::string texto =
                std::string("fob=") + b(d.DTVProdutoVALOR_UNITARIO_FOB->visible()) +
                b(d.DTVContainerProdutoVALOR_TOTAL_FOB->visible()) +
                " frete=" + b(d.DTVContainerVALOR_FRETE->visible()) + " unit=" +
                (d.DTVProdutoVALOR_UNITARIO->optionsEditing() &&
                         d.estiloValorUnitario == TF_OrdemVendaExportacaoDetalhe::cxStyle20
                     ? "edit"
                     : "ro") +
                " proforma=" + (d.edtProforma->readOnly() ? "ro" : "rw") +
                " obriga=" + b(d.obrigaInformarProforma) + " integra=" +
                b(d.B_Integrar_OSGT->visible() && d.dbTipoExportacao->visible() &&
                  d.lblIntegracao->visible() && d.dbOperacao->visible()) +
                " producao=" + b(d.cxGrdProducao->visible()) +
                " financeiro=" + b(d.TabFinanceiro->tabVisible()) + " conta=" +
                b(d.cxGridOrdensPagamentoDBBandedTableView1NUMERO_CONTA->visible() &&
                  d.pnlResumoFinanceiroOP->visible());
            EXPECT_EQ(texto, c.esperado);
        });
    }
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaDetalhe, IntegrationButtonIsDisabledOnceTheOrderIsQueued) {
    // The session's company is switched before the list is first opened, so that the list and the
    // window both work for company 2, which owns order 21.
    exec("UPDATE NOVRA.SESSAO_NOVRA SET CODIGO_EMPRESA = 2");
    exec(
        "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OSGT_PERMITE_EDITAR_INVOICE = 0 WHERE CODIGO_EMPRESA = 2");
    // With no queue row for the order yet, the button is free. The invoice add and delete controls
    // are already off, because the parameter above forbids editing invoices.
    abreDetalhe(21, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_TRUE(d.B_Integrar_OSGT->visible());
        EXPECT_TRUE(d.B_Integrar_OSGT->enabled());
        EXPECT_FALSE(d.b_adiciona->enabled());
        EXPECT_FALSE(d.Exclui1Invoice->enabled());
    });
    // CHAVE carries the order's id. This row is a day older than the next one and differs from it
    // in both type and status, so the captions checked below show which of the two the window
    // took.
    exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
         "TIPO_TRANSACAO,"
         " STATUS_INTEGRACAO, CODIGO_EMPRESA) VALUES (1, 21, SYSDATE - 1, 'ORDEM_VENDA', 'I', 'I', 2)");
    exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
         "TIPO_TRANSACAO,"
         " STATUS_INTEGRACAO, CODIGO_EMPRESA) VALUES (2, 21, SYSDATE, 'ORDEM_VENDA', 'U', 'P', 2)");
    abreDetalhe(21, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_FALSE(d.B_Integrar_OSGT->enabled());
        EXPECT_EQ(d.dbIntegracao->caption(), "PENDENTE");
        EXPECT_EQ(d.dbOperacao->caption(), "ATUALIZAÇÃO");
    });
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaDetalhe, ReadsTheHeadOfficeRowOnlyForABranch) {
    // A parameter row for company 4 alone does not make it the head office. Until a branch link
    // exists, company 1 counts as its own head office and the second query stays closed.
    exec("INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, ULTIMO_NUMERO_INVOICE) VALUES (4, 77)");
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.empresaMatriz, 1);
        EXPECT_FALSE(d.Q_ParametroMatriz->Active());
    });
    // Makes company 1 a branch of company 4. The next opening picks this up, so the head office is
    // worked out anew each time the window opens.
    exec("INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (4, 1)");
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.empresaMatriz, 4);
        ASSERT_TRUE(d.Q_ParametroMatriz->Active());
        EXPECT_EQ(d.Q_ParametroMatriz->FieldByName("ULTIMO_NUMERO_INVOICE").AsInteger(), 77);
    });
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaDetalhe, TabsLoadTheOrderOnceAndInvoicesLockTheCommission) {
    exec("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 10, "
         "'CUPIM')");
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, "
         "QUANTIDADE, "
         "VALOR_UNITARIO) VALUES (1, 11, 1, 1000, 2.5)");
    // Start of the chain the invoice tab follows: order 11, invoice 5, container 7, container
    // product 9. Each row refers to the one before it by id.
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (5, 'I-5', 11)");
    // An order with invoices has an (active) importer.
    exec("INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (40, 40, "
         "'Kessel', 1)");
    exec(
        "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (4, 40, 'Kessel')");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 4 WHERE ID_ORDEM_VENDA = 11");
    // The order grid lists the products of containers released with a shipping order.
    exec("INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (70, 1)");
    exec("INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, VALOR_FRETE, SEQUENCIAL_PEDIDO) VALUES "
         "(7, 5, "
         "300, 70)");
    // Quantity 100 at a value of 5 gives the 500 expected as the invoice's sale value. The
    // container's freight of 300 is a separate figure and is not added to it.
    exec("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, "
         "QUANTIDADE, VALOR) VALUES (9, 7, 1, 100, 5)");
    exec("INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, 2, 1)");
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
         "CODIGO_EMPRESA) VALUES (3, 11, 2)");
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_FALSE(d.rgTipoComissao->enabled());
        EXPECT_TRUE(d.DBEdit12->readOnly());
        // Queued before the call, because the handler shows the message while it runs.
        script.box(ui::BoxKind::Plain, "Não é possivel aterar a comissão de uma ordem de venda que ja gerou "
                                       "invoices!\rAltere a comissão dentro do detalhe invoice!");
        d.GroupBoxComissaoEnter(d.GroupBoxComissao);

        // Opening the window leaves the product query closed; choosing the tab is what opens it.
        EXPECT_FALSE(d.Q_Produto->Active());
        d.PageControl1->selectTab(*d.TabProdutos);
        ASSERT_TRUE(d.Q_Produto->Active());
        EXPECT_EQ(d.Q_Produto->FieldByName("CODIGO_PRODUTO").AsInteger(), 10);
        EXPECT_EQ(tabela().State(), data::dsEdit); // posted and back in edit
        // Adds a second item behind the window's back. If coming back to the tab queried again,
        // the count below would be 2.
        exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
             "SEQUENCIAL_PRODUTO) "
             "VALUES (2, 11, 1)");
        d.PageControl1->selectTab(*d.TabDados);
        d.PageControl1->selectTab(*d.TabProdutos);
        EXPECT_EQ(d.Q_Produto->RecordCount(), 1); // loaded once per opening

        d.PageControl1->selectTab(*d.TabInvoices);
        ASSERT_TRUE(d.Q_Container->Active());
        // The container query's figures are carried up to the invoice row, so both amounts can be
        // read there once the tab has loaded.
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_FRETE").AsFloat(), 300);
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_MOEDA_VENDA").AsFloat(), 500);
        EXPECT_EQ(d.Q_ContainerProduto->RecordCount(), 1);

        d.PageControl1->selectTab(*d.TabLinhaProducao);
        ASSERT_TRUE(d.Q_OrdemLinhaOP->Active());
        EXPECT_EQ(d.Q_OrdemLinhaOP->FieldByName("EMPRESA").AsInteger(), 2);
        EXPECT_EQ(d.Q_OrdemLinhaOP->FieldByName("LIBERADO").AsInteger(), 1);

        d.TabFinanceiro->setTabVisible(true); // shown by the payment-order control, off here
        d.PageControl1->selectTab(*d.TabFinanceiro);
        // The same 500 as the invoice's sale value, formatted with a decimal comma.
        EXPECT_EQ(d.lbSaldoAplicacaoContrato->caption(), "500,00");
        d.PageControl1->selectTab(*d.TabDocsAnexos);
        EXPECT_TRUE(d.qryDocsAnexos->Active());
        d.PageControl1->selectTab(*d.tabOrdensPagamento);
        EXPECT_EQ(d.lblSaldoBalance->caption(), "Saldo (Balance) ()");
        // The header posted on entering "Produtos" waits in the cache: closing asks.
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
    });
    // A new opening loads the tab afresh.
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        d.PageControl1->selectTab(*d.TabProdutos);
        // The first item and the one inserted during the previous opening. Answering No there
        // discarded the window's cached header, not the row the test wrote by SQL.
        EXPECT_EQ(d.Q_Produto->RecordCount(), 2);
        script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
    });
    EXPECT_EQ(errors, "");
}

// The choice is enabled only when the payment form has an advance above zero and no proforma is
// linked.
TEST_F(OrdemVendaDetalhe, PrePaymentNeedsAPaymentFormWithAdvanceAndNoProforma) {
    exec("INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
         "CODIGO_FORMA_PAGAMENTO, "
         "PERCENTUAL_ADIANTAMENTO) VALUES (1, 'ADV', 30)");
    exec("INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
         "CODIGO_FORMA_PAGAMENTO, "
         "PERCENTUAL_ADIANTAMENTO) VALUES (2, 'CAD', 0)");
    // The company links proformas: otherwise the opening clears the link.
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 1");
    struct Case {
        const char* name;
        const char* atualiza;
        bool habilitado;
    };
    // An ID_PROFORMA of 0 counts as no link, just like NULL, so "WithAdvance" is enabled.
    // "ProformaLinked" uses the same 30 percent form and is disabled by proforma 9 alone;
    // "WithoutAdvance" has no proforma and is disabled by its 0 percent alone.
    const std::vector<Case> cases = {
        {"NoPaymentForm", "ID_FORMA_PAGAMENTO_EXPORTACAO = NULL, ID_PROFORMA = NULL", false},
        {"WithAdvance", "ID_FORMA_PAGAMENTO_EXPORTACAO = 1, ID_PROFORMA = 0", true},
        {"WithoutAdvance", "ID_FORMA_PAGAMENTO_EXPORTACAO = 2, ID_PROFORMA = NULL", false},
        {"ProformaLinked", "ID_FORMA_PAGAMENTO_EXPORTACAO = 1, ID_PROFORMA = 9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(std::string("UPDATE NOVRA_VEN.ORDEM_VENDA SET ") + c.atualiza + " WHERE ID_ORDEM_VENDA = 11");
        // The order was changed by SQL, so a list that is already open has to search again before
        // the window edits its record. In the first round there is no list yet, and the helper
        // opens it after the update.
        if (lista != nullptr) lista->B_Localiza->click();
        abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            EXPECT_EQ(d.rgPrePagamento->enabled(), c.habilitado);
        });
    }
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaDetalhe, ConditionListsOfferTheDefaultThenTheCompanysRecentValues) {
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET VALIDITY = '2 years' WHERE CODIGO_EMPRESA = 1");
    // The surrounding blanks are deliberate: the list must offer the trimmed "1 year".
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET VALIDITY = ' 1 year ', DATA_CRIACAO = SYSDATE - 5 WHERE "
         "ID_ORDEM_VENDA = 12");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET VALIDITY = '6 months', DATA_CRIACAO = SYSDATE - 1 WHERE "
         "ID_ORDEM_VENDA = 13");
    // The newest value equals the company's default, so it must not appear a second time.
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET VALIDITY = '2 years', DATA_CRIACAO = SYSDATE WHERE ID_ORDEM_VENDA "
         "= 14");
    // Order 21 belongs to company 2, so its text must stay out of company 1's list.
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET VALIDITY = 'other firm' WHERE ID_ORDEM_VENDA = 21");
    abreDetalhe(0, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        // The default "2 years" leads, followed by the used values from newest to oldest: "6
        // months" from one day ago, then "1 year" from five days ago.
        EXPECT_EQ(d.cmbValidity->items(), (std::vector<std::string>{"2 years", "6 months", "1 year"}));
        EXPECT_EQ(d.cmbValidity->itemIndex(), 0);
        // A company without defaults nor used values: only the empty default.
        EXPECT_EQ(d.cmbPacking->items(), (std::vector<std::string>{""}));
    });
    EXPECT_EQ(errors, "");
}

} // namespace

// Attached documents are written into the user's private folder under the last component of their
// stored name (a stored path never chooses the folder) and opened with their program.
TEST_F(OrdemVendaDetalhe, AnAttachedDocumentOpensFromTheUsersPrivateFolder) {
    const testfiles::TempFolder base("orvalis-anexo-");
    // Set before the window opens, because the window settles its folder during the opening.
    // Declared after `base`, it is destroyed first, while the folder object still exists.
    const os::EnvOverride runtime("XDG_RUNTIME_DIR", base.path().string());
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO (ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA, "
         "NOME_ARQUIVO, ANEXO) VALUES (1, 11, 'C:\\docs\\..\\..\\contrato.pdf', 'PDF-1')");
    // Ends in a separator, so file names can be appended to it directly.
    const std::string pasta = base.file("orvalis/files/");
    os::ProgramRecorder programas;
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.TempNovra, pasta);
        // Compares the full permission set: the owner has read, write and search, and group and
        // others have nothing.
        EXPECT_EQ(std::filesystem::status(pasta).permissions(), std::filesystem::perms::owner_all);
        // Choosing the tab opens the attachment query, whose current row is the document that gets
        // opened.
        d.PageControl1->selectTab(*d.TabDocsAnexos);
        d.AbreDocumentoAnexo();
        std::string conteudo;
        ASSERT_TRUE(os::readWholeFile(pasta + "contrato.pdf", conteudo));
        EXPECT_EQ(conteudo, "PDF-1");
        // An ASSERT, because the next line indexes the first call.
        ASSERT_EQ(programas.calls().size(), 1u);
        EXPECT_EQ(programas.calls()[0].argv.back(), pasta + "contrato.pdf");

        // A stored name that cannot name a file is refused with nothing written or opened.
        d.qryDocsAnexos->Edit();
        // The last component here is "..", which names a folder and not a file.
        d.qryDocsAnexos->FieldByName("NOME_ARQUIVO").setAsString("C:\\docs\\..");
        EXPECT_THROW(d.AbreDocumentoAnexo(), rtl::Error);
        // Puts the stored name back, so the edit made for this check does not stay pending when
        // the window closes.
        d.qryDocsAnexos->Cancel();
        EXPECT_EQ(programas.calls().size(), 1u);
    });
    // Counted after the window has closed: the folder holds just the one document, so the refused
    // name left no file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta), {}), 1);
}

// The requirements tab's button runs the catalogue of requirement texts modally, owned by the order
// window, and releases it afterwards.
TEST_F(OrdemVendaDetalhe, TheRequirementsButtonRunsTheCatalogueOwnedByTheWindow) {
    abreDetalhe(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        // Kept outside the handler so that the owner can be compared after the catalogue has
        // closed.
        ui::TComponent* dono = nullptr;
        // Queued from inside the order window's own handler, since the catalogue opens on top of
        // it. Closing it lets the button click below return.
        script.window("TF_OrdemVendaDetalheExigencia", [&](ui::TCustomForm& f) {
            dono = f.owner();
            f.close();
        });
        d.PageControl2->selectTab(*d.tabExigencias);
        d.clickControl(*d.btnAddObservacaoExigencia);
        EXPECT_EQ(dono, &d);
        // Looking it up by name among the window's components shows that the catalogue was
        // destroyed and not merely hidden.
        EXPECT_EQ(d.findComponent("F_OrdemVendaDetalheExigencia"), nullptr);
    });
}
