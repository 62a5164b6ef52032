// The order's proforma link: the exit checks and their warnings, the search of linkable proformas and
// F3, copying the proforma's terms with the fields' exit steps in order, the production companies
// replaced, the field locks, a new order's companies stored only by its own save, and the link's and
// that save's statements failed by the database in turn.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Colors.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;

class OrdemVendaProforma : public OrdemVendaFixture {
protected:
    OrdemVendaProforma() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : {
                 "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 1",
                 "INSERT INTO NOVRA_FIS.PAIS (ID_PAIS, DESCRICAO, CODIGO_PAIS) VALUES (49, 'GERMANY', 'DE')",
                 "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (101, "
                 "5001, "
                 "'Kessel Fleischimport', 1)",
                 "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (5001, "
                 "101, "
                 "'KESSEL')",
                 "INSERT INTO NOVRA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, ID_PAIS) VALUES (3, 'HAMBURG', "
                 "49)",
                 "INSERT INTO NOVRA_VEN.INCOTERMS (ID_INCOTERMS, CODIGO_INCOTERMS, DESCRICAO) VALUES (3, "
                 "'CFR', "
                 "'Cost and freight')",
                 "INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
                 "CODIGO_FORMA_PAGAMENTO, DESCRICAO) VALUES (1, 'CAD', 'Cash against documents')",
                 // PF-1 can be linked; the others differ from it as named.
                 "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA, "
                 "CODIGO_IMPORTADOR, "
                 "PAIS_DESTINO, PORTO_DESTINO, CODIGO_MOEDA, ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, "
                 "PRE_PAGAMENTO, SITUACAO, SITUACAO_APROVACAO, REGULARIZADO) VALUES (501, 1, 'PF-1', 5001, "
                 "49, 3, "
                 "2, 1, 3, 'F', 'V', NULL, 'S')",
                 "INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO) "
                 "VALUES "
                 "(1, 501, 10)",
                 "INSERT INTO NOVRA_VEN.PROFORMA_LINHA_PRODUCAO (ID_PROFORMA_LINHA_PRODUCAO, ID_PROFORMA, "
                 "CODIGO_EMPRESA) VALUES (1, 501, 1)",
                 "INSERT INTO NOVRA_VEN.PROFORMA_LINHA_PRODUCAO (ID_PROFORMA_LINHA_PRODUCAO, ID_PROFORMA, "
                 "CODIGO_EMPRESA) VALUES (2, 501, 2)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (77, 11, 4)",
             })
            exec(linha);
        conexao.setStatementObserver(
            [this](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
    }
    ~OrdemVendaProforma() override {
        conexao.setStatementObserver(nullptr);
        conexao.clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    // A copy of PF-1 as proforma `id` numbered `numero`, with its item and production company.
    void copia(int id, const std::string& numero) {
        const std::string i = std::to_string(id);
        exec(
            "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA, "
            "CODIGO_IMPORTADOR, "
            "PAIS_DESTINO, PORTO_DESTINO, CODIGO_MOEDA, ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, "
            "PRE_PAGAMENTO, SITUACAO, SITUACAO_APROVACAO, REGULARIZADO) SELECT " +
            i + ", CODIGO_EMPRESA, '" + numero +
            "', CODIGO_IMPORTADOR, PAIS_DESTINO, PORTO_DESTINO, CODIGO_MOEDA, ID_FORMA_PAGAMENTO_EXPORTACAO, "
            "ID_INCOTERMS, PRE_PAGAMENTO, SITUACAO, SITUACAO_APROVACAO, REGULARIZADO FROM NOVRA_VEN.PROFORMA "
            "WHERE ID_PROFORMA = 501");
        exec("INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO) VALUES "
             "(" +
             i + ", " + i + ", 10)");
        exec("INSERT INTO NOVRA_VEN.PROFORMA_LINHA_PRODUCAO (ID_PROFORMA_LINHA_PRODUCAO, ID_PROFORMA, "
             "CODIGO_EMPRESA) VALUES (" +
             i + ", " + i + ", 1)");
    }
    // Runs `acao` in the window on order `id` of company 1 (0: a new order), then leaves it without
    // saving.
    void abreOrdem(int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) {
            abre();
            filtra(1, "A", "C");
        } else {
            lista->B_LocalizaClick(lista->B_Localiza); // the rows as the database has them now
        }
        if (id != 0) {
            ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        }
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            acao(d);
            // Leaves the window without the proforma field's checks of a refused number.
            ui::TNotifyEvent saida = std::exchange(d.edtProforma->OnExit, nullptr);
            f.clickControl(*d.DBEdit1);
            d.edtProforma->OnExit = std::move(saida);
            if (forms::EmEdicao(tabela())) tabela().Cancel();
            tabela().CancelUpdates();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(id == 0 ? *lista->B_Novo : *lista->B_Altera);
        script.verifyDone();
    }
    // Types `numero` in the proforma edit and leaves it for the description.
    void informa(TF_OrdemVendaExportacaoDetalhe& d, const std::string& numero) {
        d.clickControl(*d.edtProforma);
        d.edtProforma->selectAll();
        if (numero.empty())
            d.sendKey(ui::VK_DELETE);
        else
            d.typeText(numero);
        d.clickControl(*d.DBEdit1);
    }
    std::string rows(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : ";") + (linha[0].isNull() ? std::string("~") : linha[0].asText());
        return texto;
    }
    std::string empresasProducao(const std::string& ordem) {
        return rows(
            "SELECT CODIGO_EMPRESA FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = " +
            ordem + " ORDER BY CODIGO_EMPRESA");
    }
    // The header's three proforma columns and the number last accepted.
    std::string vinculo(const TF_OrdemVendaExportacaoDetalhe& d) {
        auto texto = [this](const char* campo) {
            const data::TField& f = tabela().FieldByName(campo);
            return f.IsNull() ? std::string("~") : f.AsString();
        };
        return texto("ID_PROFORMA") + "|" + texto("NUMERO_PROFORMA") + "|" + texto("IMPORTADOR_PROFORMA") +
               "|" + d.numeroProformaOld;
    }
    // "ro" when every field a proforma fixes is locked, "rw" when every one is free, "mixed" else.
    static std::string travas(const TF_OrdemVendaExportacaoDetalhe& d) {
        int travados = 0;
        int total = 0;
        const std::pair<ui::TDBEdit*, ui::TSpeedButton*> campos[] = {
            {d.DBEdit11, d.b_moeda},
            {d.DBEdit6, d.b_pais},
            {d.edtPortoDestino, d.btnPortoDestino},
            {d.DBEdit10, d.b_FormaPagamento},
            {d.DBEdit8, d.b_incoterms},
            {d.DBEdit4, d.b_cliente},
        };
        for (auto [edit, busca] : campos) {
            total += 3;
            travados += edit->readOnly() + (edit->color() == ui::clBtnFace) + !busca->enabled();
        }
        const auto& dados = d.DTVProduto->optionsData();
        total += 8;
        travados += !dados.inserting + !dados.editing + !dados.deleting +
                    !d.DTVProduto->optionsView().newItemRow + !d.b_AdicionaProduto->enabled() +
                    !d.b_ExcluiProduto->enabled() + !d.btnCopiar->enabled() + !d.SpeedButton9->enabled();
        if (!d.SpeedButton8->enabled()) return "change button disabled";
        return travados == total ? "ro" : travados == 0 ? "rw" : "mixed";
    }

    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
    std::vector<std::string> recebidos;
};

// Each row changes PF-1 (or the company's switches) and types a number: the warning of the first check
// that fails, with the proforma columns cleared and the focus kept in the field, or the link.
TEST_F(OrdemVendaProforma, ExitChecksRefuseInTheirOrderOrLinkTheProforma) {
    struct Case {
        const char* name;
        std::vector<std::string> antes;
        const char* numero;
        const char* aviso; // nothing: linked
    };
    const char* naoLocalizada = "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de "
                                "Venda! Por favor, verifique!";
    const char* naoAprovada =
        "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se "
        "encontra Aprovada! Por favor, verifique!";
    const std::vector<Case> cases = {
        {"Eligible", {}, "PF-1", nullptr},
        {"UnknownNumber", {}, "PF-9", naoLocalizada},
        {"OtherCompany", {"UPDATE NOVRA_VEN.PROFORMA SET CODIGO_EMPRESA = 2"}, "PF-1", naoLocalizada},
        {"UsedByAnotherOrder",
         {"UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 501 WHERE ID_ORDEM_VENDA = 13"},
         "PF-1",
         naoLocalizada},
        {"GatheredByAnotherOrder",
         {"INSERT INTO NOVRA_VEN.ORDEM_VENDA_PROFORMA (ID_ORDEM_VENDA_PROFORMA, ID_ORDEM_VENDA, ID_PROFORMA) "
          "VALUES (1, 13, 501)"},
         "PF-1",
         naoLocalizada},
        {"NoDestinationCountry",
         {"UPDATE NOVRA_VEN.PROFORMA SET PAIS_DESTINO = NULL"},
         "PF-1",
         naoLocalizada},
        {"ClosedWithoutWebProcess", {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = 'F'"}, "PF-1", nullptr},
        {"AcceptedWithoutWebProcess",
         {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = 'O'"},
         "PF-1",
         naoLocalizada},
        {"ClosedWithWebProcess",
         {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = 'F'",
          "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROCESSO_WEB_PROFORMA = 1"},
         "PF-1",
         naoLocalizada},
        {"AcceptedWithWebProcess",
         {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = 'O'",
          "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROCESSO_WEB_PROFORMA = 1"},
         "PF-1",
         nullptr},
        {"NoSituation", {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = NULL"}, "PF-1", naoLocalizada},
        {"NoImporter",
         {"UPDATE NOVRA_VEN.PROFORMA SET CODIGO_IMPORTADOR = NULL"},
         "PF-1",
         "Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes "
         "de "
         "prosseguir."},
        {"NoItems",
         {"DELETE FROM NOVRA_VEN.PROFORMA_ITEM"},
         "PF-1",
         "Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de "
         "prosseguir."},
        {"ItemWithoutProduct",
         {"INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA) VALUES (2, 501)"},
         "PF-1",
         "Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro "
         "da "
         "Proforma antes de prosseguir."},
        {"NoProductionCompanyWhileDistributing",
         {"DELETE FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO",
          "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET DISTRIBUI_PRODUCAO_ENCOMENDADA = 1"},
         "PF-1",
         "Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da "
         "Proforma "
         "antes de prosseguir."},
        {"NoProductionCompanyWithoutDistributing",
         {"DELETE FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO"},
         "PF-1",
         nullptr},
        {"PendingWithWorkflow",
         {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO_APROVACAO = 'P'",
          "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_WORKFLOW_PROFORMA = 1"},
         "PF-1",
         naoAprovada},
        {"RefusedWithWorkflow",
         {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO_APROVACAO = 'R'",
          "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_WORKFLOW_PROFORMA = 1"},
         "PF-1",
         naoAprovada},
        {"PendingWithoutWorkflow",
         {"UPDATE NOVRA_VEN.PROFORMA SET SITUACAO_APROVACAO = 'P'"},
         "PF-1",
         nullptr},
        {"NotRegularised",
         {"UPDATE NOVRA_VEN.PROFORMA SET REGULARIZADO = 'N'"},
         "PF-1",
         "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra "
         "Regularizada! Por favor, verifique!"},
        {"RegularisationUnknown",
         {"UPDATE NOVRA_VEN.PROFORMA SET REGULARIZADO = NULL"},
         "PF-1",
         "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra "
         "Regularizada! Por favor, verifique!"},
    };
    const std::vector<std::string> restaura = {
        "DELETE FROM NOVRA_VEN.PROFORMA_ITEM WHERE ID_PROFORMA_ITEM <> 1",
        "DELETE FROM NOVRA_VEN.ORDEM_VENDA_PROFORMA",
        "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL",
        "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROCESSO_WEB_PROFORMA = NULL, "
        "UTILIZA_WORKFLOW_PROFORMA "
        "= NULL, DISTRIBUI_PRODUCAO_ENCOMENDADA = NULL",
        "DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
        "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
        "CODIGO_EMPRESA) VALUES (77, 11, 4)",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA_VEN.PROFORMA");
        exec("DELETE FROM NOVRA_VEN.PROFORMA_ITEM");
        exec("DELETE FROM NOVRA_VEN.PROFORMA_LINHA_PRODUCAO");
        exec(
            "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA, "
            "CODIGO_IMPORTADOR, "
            "PAIS_DESTINO, PORTO_DESTINO, CODIGO_MOEDA, ID_FORMA_PAGAMENTO_EXPORTACAO, ID_INCOTERMS, "
            "PRE_PAGAMENTO, SITUACAO, SITUACAO_APROVACAO, REGULARIZADO) VALUES (501, 1, 'PF-1', 5001, 49, 3, "
            "2, 1, 3, 'F', 'V', NULL, 'S')");
        exec("INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO) VALUES "
             "(1, 501, 10)");
        exec("INSERT INTO NOVRA_VEN.PROFORMA_LINHA_PRODUCAO (ID_PROFORMA_LINHA_PRODUCAO, ID_PROFORMA, "
             "CODIGO_EMPRESA) VALUES (1, 501, 1)");
        for (const std::string& sql : restaura)
            exec(sql);
        for (const std::string& sql : c.antes)
            exec(sql);
        abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            if (c.aviso != nullptr) script.box(ui::BoxKind::Warning, c.aviso);
            informa(d, c.numero);
            EXPECT_EQ(errors, "");
            if (c.aviso != nullptr) {
                EXPECT_EQ(d.activeControl(), d.edtProforma);
                EXPECT_EQ(vinculo(d), "~|~|~|");
                EXPECT_EQ(travas(d), "rw");
                EXPECT_EQ(empresasProducao("11"), "4");
            } else {
                EXPECT_EQ(d.activeControl(), d.DBEdit1);
                EXPECT_EQ(vinculo(d), "501|PF-1|Kessel Fleischimport|PF-1");
                EXPECT_EQ(travas(d), "ro");
            }
        });
    }
}

// The terms are copied in their order, each field's exit step running right after its column; the
// production companies become the proforma's; clearing the number unlocks at once and keeps them.
TEST_F(OrdemVendaProforma, LinkingCopiesTheTermsInOrderAndClearingUnlocks) {
    exec("UPDATE NOVRA_VEN.PROFORMA SET IMPORTADOR = 'KESSEL GMBH (HAMBURG)'");
    // The order holds PF-2, so that the items tab's post of the header before the link meets the
    // company's required proforma.
    copia(502, "PF-2");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 502 WHERE ID_ORDEM_VENDA = 11");
    abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        std::string ordem;
        const std::pair<ui::TDBEdit*, const char*> saidas[] = {
            {d.DBEdit11, "CODIGO_MOEDA"},
            {d.DBEdit4, "CODIGO_CLIENTE"},
            {d.DBEdit6, "CODIGO_PAIS"},
            {d.edtPortoDestino, "PORTO_DESTINO"},
            {d.DBEdit10, "CODIGO_FORMA_PAGAMENTO"},
            {d.DBEdit8, "CODIGO_INCOTERMS"},
        };
        for (auto [edit, campo] : saidas)
            edit->OnExit = [&, edit, campo](ui::TComponent* sender) {
                EXPECT_EQ(sender, edit);
                ordem += edit->name() + "=" + tabela().FieldByName(campo).AsString() + ";";
            };
        EXPECT_EQ(tabela().FieldByName("PRE_PAGAMENTO").AsString(), "P");
        // The items tab loaded before the link reloads on its next visit.
        auto visitaProdutos = [&] {
            d.PageControl1->setActivePage(d.TabProdutos);
            d.PageControl1Change(d.PageControl1);
            d.PageControl1->setActivePage(d.TabDados);
            return d.Q_Produto->RecordCount();
        };
        EXPECT_EQ(visitaProdutos(), 0);
        exec("INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 10, "
             "'CUPIM')");
        exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
             "SEQUENCIAL_PRODUTO, "
             "QUANTIDADE, VALOR_UNITARIO) VALUES (1, 11, 1, 1000, 2.5)");
        EXPECT_EQ(visitaProdutos(), 0);
        informa(d, "PF-1");
        EXPECT_EQ(errors, "");
        EXPECT_EQ(ordem, "DBEdit11=2;DBEdit4=5001;DBEdit6=DE;edtPortoDestino=3;DBEdit10=CAD;DBEdit8=CFR;");
        EXPECT_EQ(tabela().FieldByName("PRE_PAGAMENTO").AsString(), "F");
        EXPECT_EQ(vinculo(d), "501|PF-1|KESSEL GMBH (HAMBURG)|PF-1");
        EXPECT_EQ(empresasProducao("11"), "1;2");
        EXPECT_EQ(travas(d), "ro");
        // The visit posts the changed number: the items rebuild from PF-1 is accepted.
        script.box(ui::BoxKind::Confirmation,
                   "O número do proforma foi alterado, essa alteração irá alterar os produtos conforme a "
                   "nova Proforma, deseja continuar? ",
                   ui::mrYes);
        EXPECT_EQ(visitaProdutos(), 1);

        ordem.clear();
        informa(d, "");
        EXPECT_EQ(errors, "");
        EXPECT_EQ(ordem, "");
        EXPECT_EQ(vinculo(d), "~|~|~|");
        EXPECT_EQ(travas(d), "rw");
        EXPECT_EQ(empresasProducao("11"), "1;2");
        for (auto [edit, campo] : saidas)
            edit->OnExit = nullptr;

        // The order's own stored proforma is no other order's: it links again.
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 501 WHERE ID_ORDEM_VENDA = 11");
        informa(d, "PF-1");
        EXPECT_EQ(errors, "");
        EXPECT_EQ(vinculo(d), "501|PF-1|KESSEL GMBH (HAMBURG)|PF-1");
    });
}

// The importer stays free when the proforma gives none to the header (the code was cleared after).
TEST_F(OrdemVendaProforma, TheImporterIsLockedOnlyWhenTheOrderHasOne) {
    abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        informa(d, "PF-1");
        EXPECT_TRUE(d.DBEdit4->readOnly());
        EXPECT_FALSE(d.SpeedButton9->enabled());
        tabela().FieldByName("CODIGO_CLIENTE").Clear();
        d.BloqueiaCamposProforma();
        EXPECT_FALSE(d.DBEdit4->readOnly());
        EXPECT_EQ(d.DBEdit4->color(), ui::clWindow);
        EXPECT_TRUE(d.b_cliente->enabled());
        EXPECT_TRUE(d.SpeedButton9->enabled());
        EXPECT_TRUE(d.DBEdit11->readOnly());
    });
    EXPECT_EQ(errors, "");
}

// Without the update right the number typed links nothing and writes nothing.
TEST_F(OrdemVendaProforma, AReadOnlyWindowLinksNothing) {
    exec("DELETE FROM NOVRA.DIREITO_USUARIO");
    exec("INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('NOVRA', 0, "
         "1, 0)");
    abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_FALSE(d.B_Grava->enabled());
        EXPECT_FALSE(d.btnProforma->enabled());
        recebidos.clear();
        informa(d, "PF-1");
        EXPECT_EQ(errors, "");
        EXPECT_TRUE(recebidos.empty()) << recebidos.front();
        EXPECT_EQ(vinculo(d).substr(0, 2), "~|");
        EXPECT_EQ(empresasProducao("11"), "4");
        EXPECT_FALSE(d.b_moeda->enabled());
    });
}

// The proforma's importer shows beside its number: on an order opened with one, gone with the number,
// and back when the proforma is linked again.
TEST_F(OrdemVendaProforma, TheProformasImporterShowsBesideItsNumber) {
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 501 WHERE ID_ORDEM_VENDA = 11");
    abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.txtProforma->caption(), "Kessel Fleischimport");
        informa(d, "");
        EXPECT_EQ(d.txtProforma->caption(), "");
        informa(d, "PF-1");
        EXPECT_EQ(d.txtProforma->caption(), "Kessel Fleischimport");
    });
    EXPECT_EQ(errors, "");
}

// The search offers the linkable proformas of the company only; the one chosen is checked as typed.
TEST_F(OrdemVendaProforma, SearchOffersOnlyLinkableProformasAndF3FollowsTheButton) {
    copia(502, "PF-2 usada");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 502 WHERE ID_ORDEM_VENDA = 13");
    copia(503, "PF-3 reunida");
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_PROFORMA (ID_ORDEM_VENDA_PROFORMA, ID_ORDEM_VENDA, ID_PROFORMA) "
         "VALUES (1, 13, 503)");
    copia(504, "PF-4 fechada");
    exec("UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = 'F' WHERE ID_PROFORMA = 504");
    copia(505, "PF-5 aceita");
    exec("UPDATE NOVRA_VEN.PROFORMA SET SITUACAO = 'O' WHERE ID_PROFORMA = 505");
    copia(506, "PF-6 pendente");
    exec("UPDATE NOVRA_VEN.PROFORMA SET SITUACAO_APROVACAO = 'P' WHERE ID_PROFORMA = 506");
    copia(507, "PF-7 irregular");
    exec("UPDATE NOVRA_VEN.PROFORMA SET REGULARIZADO = NULL WHERE ID_PROFORMA = 507");
    copia(508, "PF-8 outra empresa");
    exec("UPDATE NOVRA_VEN.PROFORMA SET CODIGO_EMPRESA = 2 WHERE ID_PROFORMA = 508");
    copia(509, "PF-9 desta ordem");
    exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 509 WHERE ID_ORDEM_VENDA = 11");
    struct Case {
        const char* name;
        const char* web; // UTILIZA_PROCESSO_WEB_PROFORMA
        const char* oferecidas;
    };
    for (const Case& c : {Case{"WithoutWebProcess", "0", "PF-1;PF-4 fechada;PF-9 desta ordem"},
                          Case{"WithWebProcess", "1", "PF-1;PF-5 aceita;PF-9 desta ordem"}}) {
        SCOPED_TRACE(c.name);
        exec(std::string("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROCESSO_WEB_PROFORMA = ") +
             c.web);
        abreOrdem(11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            script.window("TF_PesquisaGlobal5", [&](ui::TCustomForm& pesquisa) {
                data::TQuery& q = forms::F_PesquisaGlobal5->Query;
                std::string texto;
                for (q.First(); !q.Eof(); q.Next())
                    texto += (texto.empty() ? "" : ";") + q.FieldByName("Proforma").AsString();
                EXPECT_EQ(texto, c.oferecidas);
                EXPECT_EQ(q.FieldByName("Importador").AsString(), "Kessel Fleischimport");
                ASSERT_TRUE(q.Locate("Proforma", "PF-1"));
                pesquisa.clickControl(*forms::F_PesquisaGlobal5->B_OK);
            });
            d.clickControl(*d.edtProforma);
            d.sendKey(ui::VK_F3);
            EXPECT_EQ(errors, "");
            EXPECT_EQ(vinculo(d), "501|PF-1|Kessel Fleischimport|PF-1");
            EXPECT_EQ(empresasProducao("11"), "1;2");
        });
    }
    // An order without contract cannot link: F3 opens nothing.
    ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
    filtra(1, "A", "S");
    abreOrdem(13, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_FALSE(d.btnProforma->enabled());
        d.edtProforma->setFocus();
        d.sendKey(ui::VK_F3);
        EXPECT_EQ(errors, "");
    });
}

// A never-saved order's link remembers the proforma's production companies and writes nothing; the
// order's save writes them with the header, once; an order left unsaved, or whose proforma was changed
// or cleared before the save, keeps none of the ones it no longer links.
TEST_F(OrdemVendaProforma, ANewOrderStoresTheLinkedCompaniesOnlyWithItsHeader) {
    copia(502, "PF-2");
    const std::string rebuild = "O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                "conforme a nova Proforma, deseja continuar? ";
    struct Caso {
        const char* nome;
        std::vector<std::string> numeros; // typed in turn in the proforma field
        const char* botao;                // "Grava", "Novo" or "" (left without saving)
        const char* recusa;               // the header rule's warning refusing the save, or ""
        const char* guardada;             // header rows stored
        const char* empresas;             // the order's production companies afterwards
    };
    const Caso casos[] = {
        {"SavedByGrava", {"PF-1"}, "Grava", "", "1", "1;2"},
        {"SavedByNovo", {"PF-1"}, "Novo", "", "1", "1;2"},
        {"LeftUnsaved", {"PF-1"}, "", "", "0", ""},
        {"ChangedThenSaved", {"PF-1", "PF-2"}, "Grava", "", "1", "1"},
        // No company is left for the production rule to count.
        {"ClearedThenSaved",
         {"PF-1", ""},
         "Grava",
         "É necessário selecionar pelo menos uma empresa para liberar a produção!",
         "0",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL");
        std::string id;
        abreOrdem(0, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            id = tabela().FieldByName("ID_ORDEM_VENDA").AsString();
            d.DBEdit1->setFocus();
            d.typeText("nova com proforma");
            for (const std::string& numero : c.numeros)
                informa(d, numero);
            EXPECT_EQ(errors, "");
            EXPECT_EQ(tabela().State(), data::dsInsert);
            EXPECT_EQ(empresasProducao(id), "") << "nothing is written before the save";
            if (std::string(c.botao).empty()) return;
            if (*c.recusa != 0)
                script.box(ui::BoxKind::Warning, c.recusa);
            else
                script.box(ui::BoxKind::Confirmation, rebuild, ui::mrYes);
            d.clickControl(std::string(c.botao) == "Novo" ? *d.B_Novo : *d.B_Grava);
            EXPECT_EQ(errors, "");
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        });
        EXPECT_EQ(errors, "");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + id),
                  c.guardada);
        EXPECT_EQ(empresasProducao(id), c.empresas);
        errors.clear();
    }
}

// The save of a new order linked to a proforma, recorded from a successful save, fails at each of its
// statements in turn: neither the header nor the production companies are stored, the typed values
// stay in the window, and saving again stores the header and the companies once.
TEST_F(OrdemVendaProforma, EachStatementOfANewLinkedOrdersSaveFailsInTurn) {
    const std::string rebuild = "O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                "conforme a nova Proforma, deseja continuar? ";
    // The rebuild question shows only once the header's rules passed: it is offered again whenever the
    // last one was taken.
    auto ofereceRebuild = [&] {
        if (script.done()) script.box(ui::BoxKind::Confirmation, rebuild, ui::mrYes);
    };
    auto novaLigada =
        [&](const std::function<void(TF_OrdemVendaExportacaoDetalhe&, const std::string&)>& acao) {
            exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL");
            abreOrdem(0, [&](TF_OrdemVendaExportacaoDetalhe& d) {
                const std::string id = tabela().FieldByName("ID_ORDEM_VENDA").AsString();
                d.DBEdit1->setFocus();
                d.typeText("nova");
                informa(d, "PF-1");
                ASSERT_EQ(errors, "");
                acao(d, id);
            });
        };
    int total = 0;
    novaLigada([&](TF_OrdemVendaExportacaoDetalhe& d, const std::string&) {
        ofereceRebuild();
        recebidos.clear();
        d.clickControl(*d.B_Grava);
        ASSERT_EQ(errors, "");
        // The items rebuild commits the header with it: the save's statements end there (the window's
        // reloads after it are not the save's).
        for (std::size_t i = 0; i < recebidos.size() && total == 0; ++i)
            if (recebidos[i].find("NOVRA_VEN.PROFORMA_ITEM") != std::string::npos)
                total = static_cast<int>(i) + 1;
    });
    ASSERT_GT(total, 0);
    for (int passo = 1; passo <= total; ++passo) {
        SCOPED_TRACE("failing statement " + std::to_string(passo));
        std::string guardado;
        novaLigada([&](TF_OrdemVendaExportacaoDetalhe& d, const std::string& id) {
            guardado = id;
            ofereceRebuild();
            conexao.failStatement(passo, "falha injetada");
            d.clickControl(*d.B_Grava);
            conexao.clearStatementFailure();
            EXPECT_NE(errors, "");
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + id), "0");
            EXPECT_EQ(empresasProducao(id), "");
            EXPECT_TRUE(forms::EmEdicao(tabela()));
            EXPECT_EQ(tabela().FieldByName("DESCRICAO").AsString(), "nova");
            EXPECT_EQ(vinculo(d), "501|PF-1|Kessel Fleischimport|PF-1");
            errors.clear();
            ofereceRebuild();
            d.clickControl(*d.B_Grava);
            EXPECT_EQ(errors, "") << "the retry";
        });
        EXPECT_EQ(valor("SELECT DESCRICAO || '|' || ID_PROFORMA FROM NOVRA_VEN.ORDEM_VENDA WHERE "
                        "ID_ORDEM_VENDA = " +
                        guardado),
                  "nova|501");
        EXPECT_EQ(empresasProducao(guardado), "1;2");
        errors.clear();
    }
}

// The link's statements, recorded from a successful link, fail in turn for an order already stored and
// for a new one: the typed number stays in the field, the production companies stay as they were,
// nothing of the header is stored, and leaving the field again links the proforma once.
TEST_F(OrdemVendaProforma, EachStatementOfTheLinkFailsInTurnAndLeavingAgainLinksOnce) {
    abre();
    filtra(1, "A", "C");
    // Opens order `ordem` (0: a new one) and runs `acao` on it with the statement count before the link.
    auto naOrdem = [&](int ordem,
                       const std::function<void(TF_OrdemVendaExportacaoDetalhe&, const std::string&)>& acao) {
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = NULL");
        abreOrdem(ordem, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string id = tabela().FieldByName("ID_ORDEM_VENDA").AsString();
            if (ordem == 0) {
                d.DBEdit1->setFocus();
                d.typeText("nova");
            }
            errors.clear();
            recebidos.clear();
            acao(d, id);
        });
        exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA <> 11");
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO SET CODIGO_EMPRESA = 4 WHERE ID_ORDEM_VENDA = 11");
        exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 11 AND "
             "ID_ORDEM_VENDA_LINHA_PRODUCAO <> (SELECT MIN(ID_ORDEM_VENDA_LINHA_PRODUCAO) FROM "
             "NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 11)");
    };
    for (const int ordem : {11, 0}) {
        const char* nome = ordem == 0 ? "NewOrder" : "StoredOrder";
        std::vector<std::string> passos;
        int total = 0;
        naOrdem(ordem, [&](TF_OrdemVendaExportacaoDetalhe& d, const std::string&) {
            const int antes = conexao.statementsReceived();
            informa(d, "PF-1");
            ASSERT_EQ(errors, "");
            ASSERT_EQ(vinculo(d), "501|PF-1|Kessel Fleischimport|PF-1");
            passos = recebidos;
            total = conexao.statementsReceived() - antes;
        });
        ASSERT_GT(total, 0) << nome;
        for (int passo = 1; passo <= total; ++passo) {
            SCOPED_TRACE(std::string(nome) + ", failing statement " + std::to_string(passo));
            naOrdem(ordem, [&](TF_OrdemVendaExportacaoDetalhe& d, const std::string& id) {
                const std::string antes = empresasProducao(id);
                recebidos.clear();
                conexao.failStatement(passo, "falha injetada");
                informa(d, "PF-1");
                conexao.clearStatementFailure();
                EXPECT_NE(errors.find("falha injetada"), std::string::npos) << errors;
                // The statements up to the failing one are the recorded run's.
                const std::size_t vistos = std::min(recebidos.size(), static_cast<std::size_t>(passo));
                EXPECT_EQ(std::vector<std::string>(recebidos.begin(),
                                                   recebidos.begin() + static_cast<long>(vistos)),
                          std::vector<std::string>(passos.begin(),
                                                   passos.begin() +
                                                       static_cast<long>(std::min(vistos, passos.size()))));
                EXPECT_EQ(d.activeControl(), d.edtProforma);
                EXPECT_EQ(d.edtProforma->text(), "PF-1");
                EXPECT_EQ(d.numeroProformaOld, "");
                EXPECT_EQ(empresasProducao(id), antes);
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                const std::string guardada = ordem == 0 ? "0" : "1";
                EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + id),
                          guardada);
                errors.clear();
                recebidos.clear();
                d.clickControl(*d.DBEdit1);
                EXPECT_EQ(errors, "");
                EXPECT_EQ(recebidos, passos) << "the retry";
                EXPECT_EQ(vinculo(d), "501|PF-1|Kessel Fleischimport|PF-1");
                // A new order's companies wait for its save.
                EXPECT_EQ(empresasProducao(id), ordem == 0 ? "" : "1;2");
                EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + id),
                          guardada);
            });
        }
    }
}

} // namespace
