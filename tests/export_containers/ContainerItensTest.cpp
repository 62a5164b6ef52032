// The container window's items: the item query, the shipping sequence, the new-item defaults, the
// checks before posting, writing at once (with the freight apportionment) under injected failures,
// deleting, the totals, the id repair and the item grid.
#include "tests/export_containers/ContainerItensFixture.h"

#include "platform/data/Field.h"
#include "platform/data/sqlite/Server.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace containeritenstest {
namespace {

class ContainerItensTest : public ContainerItensFixture {
protected:
    // The freight apportionment of the tests: writes 7 into the item's VALOR_FRETE and keeps the call.
    void instalaRateio() {
        server->addRoutine({"NOVRA_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO",
                            [this](db::RoutineCall& call) {
                                std::string texto;
                                for (const db::Value& v : call.args)
                                    texto += (texto.empty() ? "" : ",") + v.asText();
                                rateios.push_back(texto);
                                db::Params id{{"ID", call.args.at(2)}};
                                call.connection.execute(
                                    "UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET VALOR_FRETE = 7"
                                    " WHERE ID_CONTAINER_PRODUTO = :ID",
                                    id);
                                return db::Value();
                            },
                            false, 3, 3});
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = 1,"
             " UTILIZA_VALOR_BASE_FOB = 1 WHERE CODIGO_EMPRESA = 1");
    }
    // A new item of product 10 of company 1 typed in, not posted.
    static void novoItem(TF_OrdemVendaExportacaoDetalheContainer& c) {
        data::TQuery& q = *c.Q_ContainerProduto;
        q.Append();
        q.FieldByName("CODIGO_PRODUTO").setValue(10);
        q.FieldByName("QUANTIDADE").setValue(20);
        q.FieldByName("VALOR").setValue(10.5);
        q.FieldByName("VALOR_UNITARIO_FOB").setValue(9.25);
    }
    std::string item(int id, const std::string& colunas) {
        return valor("SELECT " + colunas +
                     " FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = " + std::to_string(id));
    }
    std::vector<std::string> rateios;
};

TEST_F(ContainerItensTest, QueryShowsTheContainersItemsWithTotalsTextsAndFormats) {
    exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET PESO_EXPEDIDO = 12.3456, VALOR_UNITARIO_FOB = 9.25,"
         " VALOR_DESCONTO_TRANSFERENCIA = 0.333 WHERE ID_CONTAINER_PRODUTO = 9");
    exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET TIPO_UNIDADE = 'U', QUANTIDADE_EXPEDIDO = 3,"
         " LOCAL_EXPEDICAO = 'A' WHERE ID_CONTAINER_PRODUTO = 10");
    exec(
        "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO,"
        " ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (1, 10, 7, 2, 1)");
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery& q = *c.Q_ContainerProduto;
        ASSERT_EQ(q.RecordCount(), 2);
        q.First();
        // Weight 12.346 (rounded) x 10.5 = 129.633; the transfer total on 10.5 - 0.333.
        EXPECT_EQ(q.FieldByName("PESO_EXPEDIDO").AsString(), "12,346");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsString(), "129,63");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL_FOB").AsString(), "114,2");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL_TRANSFERENCIA").AsString(), "125,52");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL_FOB_TRANSFERENCIA").AsString(), "110,09");
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO_UNIDADE").AsString(), "Peso");
        EXPECT_EQ(q.FieldByName("DESCRICAO_LOCAL_EXPEDICAO").AsString(), "Local");
        EXPECT_EQ(q.FieldByName("CRITERIOS").AsString(), "Não");
        EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Alfa");
        EXPECT_EQ(q.FieldByName("ID_ORDEM_VENDA").AsString(), "11");
        EXPECT_TRUE(q.FieldByName("NUMERO_NOTA").IsNull());
        EXPECT_EQ(q.FieldByName("TOTAL_SEM_ID").AsString(), "0");
        EXPECT_EQ(q.FieldByName("VALOR").DisplayText(), "10,50000");
        EXPECT_EQ(q.FieldByName("QUANTIDADE").DisplayText(), "100,000");
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayText(), "129,63");
        q.Next();
        // Units: 3 x 10.5.
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsString(), "31,5");
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO_UNIDADE").AsString(), "Unidade");
        EXPECT_EQ(q.FieldByName("DESCRICAO_LOCAL_EXPEDICAO").AsString(), "Terceiro");
        EXPECT_EQ(q.FieldByName("CRITERIOS").AsString(), "Sim");
    });
}

TEST_F(ContainerItensTest, ReleasedContainerShowsOnlyTheItemsOfItsShippingOrderWithItsNotes) {
    exec("UPDATE NOVRA_VEN.CONTAINER SET USUARIO_LIBERACAO_EXPEDICAO = 'VENDAS', SEQUENCIAL_PEDIDO = 500"
         " WHERE ID_CONTAINER = 7");
    exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_PEDIDO = 500 WHERE ID_CONTAINER_PRODUTO = 10");
    exec("INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (801, 500)");
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery& q = *c.Q_ContainerProduto;
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("ID_CONTAINER_PRODUTO").AsString(), "10");
        EXPECT_EQ(q.FieldByName("NUMERO_NOTA").AsString(), "801");
    });
}

TEST_F(ContainerItensTest, ShippingSequenceOfACompany) {
    struct Caso {
        const char* nome;
        int container;
        int empresa;
        int esperada;
    };
    const Caso casos[] = {
        {"company already in the container keeps its sequence", 7, 2, 2},
        {"first item of another company: largest plus 1", 7, 3, 3},
        {"container without items", 8, 1, 1},
    };
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        for (const Caso& caso : casos)
            EXPECT_EQ(c.SugereSequenciaEmpresa(caso.container, caso.empresa, "F"), caso.esperada)
                << caso.nome;
        // A null sequence counts 0 for the largest.
        exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET SEQUENCIA_EMBARQUE = NULL");
        EXPECT_EQ(c.SugereSequenciaEmpresa(7, 3, "F"), 1);
    });
}

TEST_F(ContainerItensTest, NewItemDefaults) {
    for (const char* calculo : {"METODO_J", "METODO_A"}) {
        exec(std::string("UPDATE NOVRA.CONFIG_NOVRA SET CALCULO_FATURAMENTO = '") + calculo + "'");
        naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
            data::TQuery& q = *c.Q_ContainerProduto;
            q.Append();
            std::string texto;
            for (const char* campo :
                 {"ID_CONTAINER", "ID_ORDEM_VENDA", "ID_INVOICE", "CODIGO_EMPRESA", "SEQUENCIA_EMBARQUE",
                  "QUANTIDADE", "VALOR", "VALOR_DESCONTO_TRANSFERENCIA", "DESATIVAR_CONTRATO",
                  "DESATIVAR_TOLERANCIA_EXPEDICAO", "TIPO_UNIDADE", "DESCRICAO_TIPO_UNIDADE",
                  "PERMITE_CARREGAR_PRODUCAO_DIA", "LOCAL_EXPEDICAO"})
                texto += q.FieldByName(campo).AsString() + ";";
            EXPECT_EQ(texto,
                      std::string("7;11;5;1;1;0;0;0;0;0;P;Peso;") + (calculo[7] == 'J' ? "1" : "0") + ";L;")
                << calculo;
            EXPECT_GE(q.FieldByName("ID_CONTAINER_PRODUTO").AsInteger(), 5001);
            q.Cancel();
        });
    }
}

TEST_F(ContainerItensTest, PostRefusesEachFailedCheckAndKeepsTheItemInEdit) {
    struct Caso {
        const char* nome;
        std::function<void(data::TQuery&)> digita;
        ui::BoxKind tipo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"unknown company", [](data::TQuery& q) { q.FieldByName("CODIGO_EMPRESA").setValue(9); },
         ui::BoxKind::Warning, "Informe uma empresa válida !"},
        {"no sequence", [](data::TQuery& q) { q.FieldByName("SEQUENCIA_EMBARQUE").Clear(); },
         ui::BoxKind::Warning, "Informe uma sequência de produção válida !"},
        {"product not in the order", [](data::TQuery& q) { q.FieldByName("CODIGO_PRODUTO").setValue(20); },
         ui::BoxKind::Error, "Produto inexistente nesta ordem de venda !"},
        {"sequence of another company",
         [](data::TQuery& q) { q.FieldByName("SEQUENCIA_EMBARQUE").setValue(2); }, ui::BoxKind::Warning,
         "A sequência 2 já foi informada para a empresa 2 - Beta\nInforme uma seqência posterior ainda não "
         "usada!"},
    };
    for (const Caso& caso : casos) {
        naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
            novoItem(c);
            data::TQuery& q = *c.Q_ContainerProduto;
            caso.digita(q);
            if (caso.tipo == ui::BoxKind::Warning)
                script.box(caso.tipo, caso.mensagem, ui::mrOk, ".:: Advertência ::.");
            else
                script.box(caso.tipo, caso.mensagem, ui::mrOk);
            EXPECT_THROW(q.Post(), rtl::Abort) << caso.nome;
            EXPECT_EQ(q.State(), data::dsInsert) << caso.nome;
            EXPECT_EQ(q.FieldByName("QUANTIDADE").AsString(), "20") << caso.nome;
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO"), "2") << caso.nome;
        });
    }
}

// Where prices may not be changed, the typed sale and FOB prices must each be the price of one of the
// order's items of the product (10.5 / 9.25 and 11.25 / 9.5 here); a difference in the last decimal
// is refused. Where they may, any price is stored.
TEST_F(ContainerItensTest, PricesMustBeAnOrderItemsPricesUnlessTheyMayBeChanged) {
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO,"
         " VALOR_UNITARIO, VALOR_UNITARIO_FOB) VALUES (2, 11, 1, 11.25, 9.5)");
    const std::string venda =
        "Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.";
    const std::string fob =
        "Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.";
    struct Caso {
        const char* nome;
        int permite;
        const char* valor;
        const char* valorFob;
        std::string mensagem; // empty: stored
    };
    const Caso casos[] = {
        {"the first item's prices", 0, "10.5", "9.25", ""},
        {"the prices of another item", 0, "11.25", "9.5", ""},
        {"sale price off in the last decimal", 0, "10.500001", "9.25", venda},
        {"sale price between the items'", 0, "11", "9.25", venda},
        {"FOB price off in the last decimal", 0, "10.5", "9.250001", fob},
        {"both off: the sale price first", 0, "10.500001", "9.250001", venda},
        {"any price where it may be changed", 1, "10.500001", "9.250001", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = " +
             std::to_string(caso.permite) + " WHERE CODIGO_EMPRESA = 1");
        naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
            novoItem(c);
            data::TQuery& q = *c.Q_ContainerProduto;
            q.FieldByName("VALOR").setValue(std::stod(caso.valor));
            q.FieldByName("VALOR_UNITARIO_FOB").setValue(std::stod(caso.valorFob));
            const int id = q.FieldByName("ID_CONTAINER_PRODUTO").AsInteger();
            if (caso.mensagem.empty()) {
                q.Post();
                EXPECT_EQ(item(id, "VALOR || ';' || VALOR_UNITARIO_FOB"),
                          std::string(caso.valor) + ";" + caso.valorFob);
                exec("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = " +
                     std::to_string(id));
            } else {
                script.box(ui::BoxKind::Warning, caso.mensagem, ui::mrOk, ".:: Advertência ::.");
                EXPECT_THROW(q.Post(), rtl::Abort);
                EXPECT_EQ(q.State(), data::dsInsert);
                EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), std::stod(caso.valor));
            }
            EXPECT_EQ(valor("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO"), "2");
        });
    }
}

TEST_F(ContainerItensTest, PostedItemIsStoredAtOnceWithItsProductsFlagAndTheInvoiceTotals) {
    exec("UPDATE NOVRA.CONFIG_NOVRA SET CALCULO_FATURAMENTO = 'METODO_A'");
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe& d) {
        novoItem(c);
        data::TQuery& q = *c.Q_ContainerProduto;
        const int id = q.FieldByName("ID_CONTAINER_PRODUTO").AsInteger();
        q.Post();
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_EQ(item(id,
                       "ID_CONTAINER || ';' || SEQUENCIAL_PRODUTO || ';' || CODIGO_EMPRESA || ';' ||"
                       " SEQUENCIA_EMBARQUE || ';' || TIPO_UNIDADE || ';' || QUANTIDADE || ';' || VALOR ||"
                       " ';' || PERMITE_CARREGAR_PRODUCAO_DIA || ';' || LOCAL_EXPEDICAO"),
                  "7;1;1;1;P;20;10.5;1;L");
        // The invoice's total now counts the new item: (100 + 50 + 20) x 10.5.
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_MOEDA_VENDA").AsString(), "1785");
    });
}

TEST_F(ContainerItensTest, EditTouchesExactlyThatItem) {
    // Two items of the same container, company and product.
    exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET CODIGO_EMPRESA = 1, SEQUENCIA_EMBARQUE = 1");
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery& q = *c.Q_ContainerProduto;
        ASSERT_TRUE(q.Locate("ID_CONTAINER_PRODUTO", 10));
        q.Edit();
        q.FieldByName("QUANTIDADE").setValue(55);
        q.Post();
        EXPECT_EQ(item(10, "QUANTIDADE"), "55");
        EXPECT_EQ(item(9, "QUANTIDADE"), "100");
    });
}

TEST_F(ContainerItensTest, FailedWriteAtEachStatementStoresNothingHalfAndTheRetryStoresIt) {
    instalaRateio();
    int statements = 0;
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        novoItem(c);
        const int antes = connection->statementsReceived();
        c.Q_ContainerProduto->Post();
        statements = connection->statementsReceived() - antes;
        c.Q_ContainerProduto->Delete();
    });
    ASSERT_GT(statements, 2);
    ASSERT_EQ(rateios.size(), 1U);
    EXPECT_EQ(rateios[0].substr(0, 4), "1,7,");
    for (int n = 1; n <= statements; ++n) {
        exec("DELETE FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 7 AND ID_CONTAINER_PRODUTO > 10");
        naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
            novoItem(c);
            data::TQuery& q = *c.Q_ContainerProduto;
            const int id = q.FieldByName("ID_CONTAINER_PRODUTO").AsInteger();
            connection->failStatement(n);
            EXPECT_ANY_THROW(q.Post()) << "statement " << n;
            connection->clearStatementFailure();
            const std::string guardado = item(id, "QUANTIDADE || ';' || VALOR_FRETE");
            // Either nothing or the whole item with its freight.
            EXPECT_TRUE(guardado == "~" || guardado == "20;7") << "statement " << n << ": " << guardado;
            if (guardado == "~") {
                EXPECT_TRUE(forms::EmEdicao(q)) << "statement " << n;
                EXPECT_EQ(q.FieldByName("QUANTIDADE").AsString(), "20") << "statement " << n;
                q.Post();
            }
            EXPECT_EQ(item(id, "QUANTIDADE || ';' || VALOR_FRETE"), "20;7") << "statement " << n;
            EXPECT_FALSE(q.UpdatesPending()) << "statement " << n;
        });
    }
}

TEST_F(ContainerItensTest, DeleteRefusesAnItemWithCriteriaAndWritesOthersAtOnceUnderFailures) {
    exec(
        "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER_PRODUTO,"
        " ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (1, 9, 7, 1, 1)");
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery& q = *c.Q_ContainerProduto;
        ASSERT_TRUE(q.Locate("ID_CONTAINER_PRODUTO", 9));
        script.box(ui::BoxKind::Warning,
                   "Existe \"critério de expedição\" lançado para esse Item!\nRemova os critérios para poder "
                   "excluir o Item.",
                   ui::mrOk, ".:: advertência ::.");
        EXPECT_THROW(q.Delete(), rtl::Abort);
        EXPECT_EQ(item(9, "ID_CONTAINER"), "7");
        // Each statement of the delete fails in turn until one run stores it: before that the item is
        // back, nothing pending.
        int n = 1;
        for (; n < 20; ++n) {
            ASSERT_TRUE(q.Locate("ID_CONTAINER_PRODUTO", 10)) << "statement " << n;
            connection->failStatement(n);
            bool falhou = false;
            try {
                q.Delete();
            } catch (const std::exception&) {
                falhou = true;
            }
            connection->clearStatementFailure();
            if (item(10, "ID_CONTAINER") == "~") break;
            EXPECT_TRUE(falhou) << "statement " << n;
            EXPECT_FALSE(q.UpdatesPending()) << "statement " << n;
            EXPECT_EQ(q.RecordCount(), 2) << "statement " << n;
        }
        EXPECT_GT(n, 1);
        EXPECT_EQ(item(10, "ID_CONTAINER"), "~");
        EXPECT_EQ(q.RecordCount(), 1);
    });
}

TEST_F(ContainerItensTest, TotalsOfTheEditedItem) {
    struct Caso {
        const char* nome;
        const char* tipo;
        rtl::Variant unidades;
        rtl::Variant peso;
        int baseFob;
        const char*
            esperado; // VALOR_TOTAL;VALOR_TOTAL_TRANSFERENCIA;VALOR_TOTAL_FOB;VALOR_TOTAL_FOB_TRANSFERENCIA
    };
    const Caso casos[] = {
        {"weight", "P", 3, 12.5, 1, "26,25;25;23,75;22,5"},
        {"units", "U", 3, 12.5, 1, "6,3;6;5,7;5,4"},
        {"nothing stuffed: the planned quantity", "P", rtl::Null(), rtl::Null(), 1, "21;20;19;18"},
        {"without the FOB basis", "P", 3, 12.5, 0, "26,25;25;0;0"},
    };
    for (const Caso& caso : casos) {
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = " +
             std::to_string(caso.baseFob));
        naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
            data::TQuery& q = *c.Q_ContainerProduto;
            c.CalculaTotalProduto(); // browsing: nothing changes
            EXPECT_FALSE(q.Modified());
            q.Edit();
            q.FieldByName("TIPO_UNIDADE").setAsString(caso.tipo);
            q.FieldByName("QUANTIDADE").setValue(10);
            q.FieldByName("QUANTIDADE_EXPEDIDO").setValue(caso.unidades);
            q.FieldByName("PESO_EXPEDIDO").setValue(caso.peso);
            q.FieldByName("VALOR").setValue(2.1);
            q.FieldByName("VALOR_UNITARIO_FOB").setValue(1.9);
            q.FieldByName("VALOR_DESCONTO_TRANSFERENCIA").setValue(0.1);
            c.CalculaTotalProduto();
            std::string texto;
            for (const char* campo : {"VALOR_TOTAL", "VALOR_TOTAL_TRANSFERENCIA", "VALOR_TOTAL_FOB",
                                      "VALOR_TOTAL_FOB_TRANSFERENCIA"})
                texto += (texto.empty() ? "" : ";") + q.FieldByName(campo).AsString();
            EXPECT_EQ(texto, caso.esperado) << caso.nome;
            q.Cancel();
        });
    }
}

TEST_F(ContainerItensTest, SequenceFollowsACompanyChangeOnlyWhenTheCompanyChanged) {
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery& q = *c.Q_ContainerProduto;
        ASSERT_TRUE(q.Locate("ID_CONTAINER_PRODUTO", 9));
        q.Edit();
        q.FieldByName("SEQUENCIA_EMBARQUE").setValue(5);
        c.setaSequenciaEmbarque();
        EXPECT_EQ(q.FieldByName("SEQUENCIA_EMBARQUE").AsString(), "5");
        q.FieldByName("CODIGO_EMPRESA").setValue(2);
        c.setaSequenciaEmbarque();
        EXPECT_EQ(q.FieldByName("SEQUENCIA_EMBARQUE").AsString(), "2");
        q.Cancel();
    });
}

class ContainerItensIdTest : public ContainerItensTest {
protected:
    ContainerItensIdTest() {
        // Container 8: two stored items without id of product 10 and company 1 (one with no place of
        // shipment) and one of company 2; criteria without id for both companies.
        for (
            const char* linha : {
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA,"
                " SEQUENCIA_EMBARQUE, QUANTIDADE, LOCAL_EXPEDICAO) VALUES (8, 1, 1, 1, 10, 'L')",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA,"
                " SEQUENCIA_EMBARQUE, QUANTIDADE) VALUES (8, 1, 1, 1, 20)",
                "INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA,"
                " SEQUENCIA_EMBARQUE, QUANTIDADE, LOCAL_EXPEDICAO) VALUES (8, 1, 2, 2, 30, 'L')",
                "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER,"
                " CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (1, 8, 1, 1)",
                "INSERT INTO NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER (ID_CRITERIO_EXP_CONTAINER, ID_CONTAINER,"
                " CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (2, 8, 2, 1)",
            })
            exec(linha);
    }
    // Each item of container 8 as quantity:id-given, and each criterion's item quantity.
    std::string estado() {
        return valor("SELECT WM_CONCAT(T) FROM (SELECT CP.QUANTIDADE || ':' || NVL2(CP.ID_CONTAINER_PRODUTO, "
                     "'id',"
                     " '-') T FROM NOVRA_VEN.CONTAINER_PRODUTO CP WHERE CP.ID_CONTAINER = 8 ORDER BY"
                     " CP.QUANTIDADE)") +
               " / " +
               valor("SELECT WM_CONCAT(T) FROM (SELECT CE.ID_CRITERIO_EXP_CONTAINER || ':' || NVL(TO_CHAR("
                     "CP.QUANTIDADE), '-') T FROM NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER CE,"
                     " NOVRA_VEN.CONTAINER_PRODUTO CP WHERE CP.ID_CONTAINER_PRODUTO(+) = "
                     "CE.ID_CONTAINER_PRODUTO"
                     " ORDER BY CE.ID_CRITERIO_EXP_CONTAINER)");
    }
    static constexpr const char* kSemItem = "Os critérios de expedição abaixo não foram ligados a um item do "
                                            "container, pois não há um único item do "
                                            "mesmo produto e empresa:\nProduto 10 - Empresa 1";
};

TEST_F(ContainerItensIdTest, RepairGivesEachRowItsOwnIdLinksUniqueMatchesAndListsTheRest) {
    EXPECT_EQ(estado(), "10:-,20:-,30:- / 1:-,2:-");
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        script.box(ui::BoxKind::Warning, kSemItem, ui::mrOk, ".:: Advertência ::.");
        c.AbreItens(8);
        EXPECT_EQ(c.Q_ContainerProduto->RecordCount(), 3);
        EXPECT_EQ(c.Q_ContainerProduto->FieldByName("TOTAL_SEM_ID").AsString(), "0");
    });
    EXPECT_EQ(estado(), "10:id,20:id,30:id / 1:-,2:30");
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT ID_CONTAINER_PRODUTO) FROM NOVRA_VEN.CONTAINER_PRODUTO"
                    " WHERE ID_CONTAINER = 8"),
              "3");
    const std::string ids = valor("SELECT WM_CONCAT(ID_CONTAINER_PRODUTO) FROM NOVRA_VEN.CONTAINER_PRODUTO");
    // Opening again changes nothing and reports nothing.
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer&, TF_OrdemVendaExportacaoDetalhe&) {}, 8);
    EXPECT_EQ(valor("SELECT WM_CONCAT(ID_CONTAINER_PRODUTO) FROM NOVRA_VEN.CONTAINER_PRODUTO"), ids);
}

TEST_F(ContainerItensIdTest, RepairFailingAtEachStatementLeavesAllOrNothingAndTheRetryRepairs) {
    for (int n = 1; n <= 3; ++n) {
        exec("UPDATE NOVRA_VEN.CONTAINER_PRODUTO SET ID_CONTAINER_PRODUTO = NULL WHERE ID_CONTAINER = 8");
        exec("UPDATE NOVRA_VEN.CRITERIO_EXPEDICAO_CONTAINER SET ID_CONTAINER_PRODUTO = NULL");
        naJanela(
            [&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
                connection->failStatement(1 + n); // the statement after the reopening
                EXPECT_ANY_THROW(c.AbreItens(8)) << "statement " << n;
                connection->clearStatementFailure();
                // The block fails whole; a failure after it leaves the repair done.
                const std::string meio = estado();
                EXPECT_EQ(meio, n == 1 ? "10:-,20:-,30:- / 1:-,2:-" : "10:id,20:id,30:id / 1:-,2:30")
                    << "statement " << n;
                if (meio == "10:-,20:-,30:- / 1:-,2:-")
                    script.box(ui::BoxKind::Warning, kSemItem, ui::mrOk, ".:: Advertência ::.");
                c.AbreItens(8);
                EXPECT_EQ(estado(), "10:id,20:id,30:id / 1:-,2:30") << "statement " << n;
                EXPECT_EQ(c.Q_ContainerProduto->RecordCount(), 3) << "statement " << n;
            },
            7);
    }
}

TEST_F(ContainerItensTest, GridBandsColumnsFooterAndTheExpedirList) {
    naJanela([&](TF_OrdemVendaExportacaoDetalheContainer& c, TF_OrdemVendaExportacaoDetalhe&) {
        data::TQuery local("Q_DescricaoLocal");
        local.setDatabaseName("Data_Base");
        local.SQL().setText("SELECT 'L' CODIGO, 'Local' DESCRICAO FROM DUAL UNION ALL"
                            " SELECT 'A', 'Armazem' FROM DUAL");
        local.Open();
        c.AbreItens(7);
        ui::TcxGridDBBandedTableView& v = *c.DTVProduto;
        std::string bandas;
        for (int b = 0; b < v.bandCount(); ++b) {
            bandas += "<" + v.band(b).caption + ">";
            for (ui::TcxGridDBColumn* coluna : v.bandColumns(b))
                bandas += " " + coluna->caption();
        }
        EXPECT_EQ(bandas, "<> Empresa Seq. Produto Descrição Und Quantidade Expedir"
                          "<Estufado> Und Peso Liq. Peso Bruto"
                          "<Venda> Vlr Unitário FOB Vlr Unitário Vlr Total FOB Vlr Frete Vlr Total Venda"
                          "<Venda (Descontos Transferência)> Vlr Desconto Vlr  Total Fob Vlr Total"
                          "<> Critérios");
        std::string rodape;
        for (int i = 0; i < static_cast<int>(v.footerSummaryItems().size()); ++i)
            rodape += v.footerSummaryText(i) + ";";
        // Quantities 100 + 50; totals 1050 + 525.
        EXPECT_EQ(rodape, "150,000;;;;1.575,00;;;;");
        EXPECT_EQ(c.DTVProdutoVALOR->displayText(), "10,50000");
        EXPECT_EQ(c.DTVProdutoLOCAL_EXPEDICAO->displayText(), "Local");
        EXPECT_TRUE(c.DTVProdutoLOCAL_EXPEDICAO->optionsEditing());
        EXPECT_FALSE(c.DTVProdutoVALOR->optionsEditing());
        // The chosen place is written at once and stored when the row is posted.
        ASSERT_TRUE(c.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", 9));
        v.setFocusedColumn(c.DTVProdutoLOCAL_EXPEDICAO);
        EXPECT_EQ(v.dropDown(), (std::vector<std::string>{"Local", "Armazem"}));
        v.chooseItem(1);
        EXPECT_EQ(c.Q_ContainerProduto->State(), data::dsEdit);
        c.Q_ContainerProduto->Post();
        EXPECT_EQ(item(9, "LOCAL_EXPEDICAO"), "A");
        c.DS_DescricaoLocalItens->setDataSet(nullptr);
    });
}

} // namespace
} // namespace containeritenstest
