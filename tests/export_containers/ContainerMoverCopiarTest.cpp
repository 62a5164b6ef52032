// The move and copy of a container on the real order window: the dialogs' start, the target invoice
// resolved among the open order's invoices only (typed or chosen in the search, whose key wins), the
// refusals, the move's post refused or failing, the copy's block with its quantity, its failure and
// the routine's copies stored whole or not at all.
#include "tests/export_containers/ContainerLiberacaoFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"
#include "platform/data/sqlite/Server.h"
#include "platform/rtl/Error.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalheCopiarContainer;
using exportorders::TF_OrdemVendaExportacaoDetalheMoverContainer;
using orderstest::ContainerLiberacaoFixture;
using ui::BoxKind;

constexpr const char* kInvalida = "Invoice inválida !";

class ContainerMoverCopiar : public ContainerLiberacaoFixture {
protected:
    // Unreleased, and the warehouse-stuffed containers hold the warehouse, active carrier, plate and
    // seal their post requires.
    ContainerMoverCopiar() {
        exec("UPDATE NOVRA_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = NULL");
        exec("INSERT INTO NOVRA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME) VALUES (91, 'ARMAZEM')");
        exec("INSERT INTO NOVRA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
             " VALUES (92, 'TRANSPORTES', 1)");
        exec("UPDATE NOVRA_VEN.CONTAINER SET ID_ARMAZEM_EXPORTACAO = 91, SEQUENCIAL_TRANSPORTADORA = 92,"
             " PLACA_VEICULO = 'ABC1234', LACRE = 'LC-T' WHERE TIPO_ESTUFAGEM = 'T'");
    }

    // The invoice each post of Q_Container carries, recorded before the window's own checks run.
    void registraPosts(Detalhe& d) {
        auto anterior = d.Q_Container->BeforePost;
        d.Q_Container->BeforePost = [this, anterior](data::TDataSet& q) {
            posts.push_back(q.FieldByName("ID_CONTAINER").AsString() + ">" +
                            q.FieldByName("ID_INVOICE").AsString());
            if (anterior) anterior(q);
        };
    }
    // Expects the search window: its first column's values go to `visto`; the row whose last column
    // (the key) reads `chave` is confirmed, or the search is cancelled.
    void pesquisa(std::string& visto, const std::optional<std::string>& chave) {
        script.window("TF_PesquisaGlobal5", [&visto, chave](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            visto.clear();
            int linha = 0, escolhida = -1;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                visto += (visto.empty() ? "" : " ") + p.Query.Fields()[0].AsString();
                if (chave && p.Query.FieldByName("Código").AsString() == *chave) escolhida = linha;
            }
            if (escolhida < 0) {
                f.sendKey(ui::VK_ESCAPE);
                return;
            }
            p.DBGrid1->clickCell(escolhida, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    std::string containersDe(int invoice) {
        return armazenado("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER WHERE ID_INVOICE = " +
                          std::to_string(invoice));
    }

    std::vector<std::string> posts;
};

TEST_F(ContainerMoverCopiar, TheMoveTakesTheTypedInvoiceOfTheOpenOrderAndReopensTheGrid) {
    naOrdem([&](Detalhe& d) {
        registraPosts(d);
        noContainer(d, 2);
        script.window("TF_OrdemVendaExportacaoDetalheMoverContainer", [&](ui::TCustomForm& f) {
            auto& m = dynamic_cast<TF_OrdemVendaExportacaoDetalheMoverContainer&>(f);
            EXPECT_EQ(m.caption(), "Mover Container...");
            EXPECT_EQ(m.edInvoice->text(), "");
            m.edInvoice->setText(" 902/24");
            script.box(BoxKind::Information, "Container movido de invoice com sucesso !");
            f.clickControl(*m.SpeedButton2);
        });
        d.MoverContainer1->click();
        EXPECT_EQ(posts, (std::vector<std::string>{"2>902"}));
        EXPECT_EQ(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), 902);
        EXPECT_TRUE(d.Q_Container->Active() && d.Q_ContainerProduto->Active());
        EXPECT_EQ(d.Q_Container->State(), data::dsBrowse);
        // Shown again: empty.
        script.window("TF_OrdemVendaExportacaoDetalheMoverContainer", [&](ui::TCustomForm& f) {
            EXPECT_EQ(dynamic_cast<TF_OrdemVendaExportacaoDetalheMoverContainer&>(f).edInvoice->text(), "");
            f.setModalResult(ui::mrCancel);
        });
        d.b_MoverContainer->click();
    });
}

// Unknown numbers, numbers of another order's invoices only, and the container's own invoice (whose
// number another order also has) are refused; the dialog stays open and nothing is posted.
TEST_F(ContainerMoverCopiar, TheMoveRefusesAnInvoiceNotOfTheOpenOrderAndTheContainersOwn) {
    struct Case {
        const char* name;
        const char* numero;
        const char* mensagem;
    };
    const Case cases[] = {
        {"Unknown", "999/24", kInvalida},
        {"OnlyInAnotherOrder", "SO-13", kInvalida},
        {"Empty", "  ", kInvalida},
        {"OwnInvoiceAlsoNumberedInAnotherOrder", "901/24", "Este container já pertence a esta invoice !"},
    };
    naOrdem([&](Detalhe& d) {
        registraPosts(d);
        noContainer(d, 1);
        auto& m = *d.F_OrdemVendaExportacaoDetalheMoverContainer;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            m.edInvoice->setText(c.numero);
            script.box(BoxKind::Error, c.mensagem);
            EXPECT_THROW(m.SpeedButton2Click(m.SpeedButton2), rtl::Abort);
            EXPECT_EQ(m.modalResult(), ui::mrNone);
        }
        EXPECT_TRUE(posts.empty());
        EXPECT_EQ(d.Q_Container->State(), data::dsBrowse);
    });
}

// Two invoices of the order share a number: typed, it names no single invoice; chosen in the search
// (which lists the open order's invoices only), the chosen key is the target.
TEST_F(ContainerMoverCopiar, TheSearchesKeyDecidesBetweenInvoicesOfTheSameNumber) {
    exec("INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (904, '902/24', "
         "11)");
    naOrdem([&](Detalhe& d) {
        registraPosts(d);
        noContainer(d, 1);
        std::string visto;
        script.window("TF_OrdemVendaExportacaoDetalheMoverContainer", [&](ui::TCustomForm& f) {
            auto& m = dynamic_cast<TF_OrdemVendaExportacaoDetalheMoverContainer&>(f);
            m.edInvoice->setText("902/24");
            script.box(BoxKind::Error, kInvalida);
            f.clickControl(*m.SpeedButton2);
            pesquisa(visto, std::nullopt);
            m.edInvoice->setFocus();
            f.sendKey(ui::VK_F3);
            EXPECT_EQ(visto, "901/24 902/24 902/24 903/24");
            EXPECT_EQ(m.edInvoice->text(), "902/24");
            pesquisa(visto, "904");
            f.clickControl(*m.b_invoice);
            EXPECT_EQ(m.edInvoice->text(), "902/24");
            script.box(BoxKind::Information, "Container movido de invoice com sucesso !");
            f.clickControl(*m.SpeedButton2);
        });
        d.b_MoverContainer->click();
        EXPECT_EQ(posts, (std::vector<std::string>{"1>904"}));
    });
}

// A refusal by the container's checks, or a failure at each statement of the post in turn (the write,
// the item count, the invoice totals, the commit): the container stays in edit on the typed target,
// the dialog open, nothing stored or reopened and no success shown; after a failure posting the container
// again moves it.
TEST_F(ContainerMoverCopiar, AMovesRefusedOrFailingPostLeavesTheContainerInEditAndTheDialogOpen) {
    constexpr int kPassosPost = 4;
    for (int falha = 0; falha <= kPassosPost; ++falha) {
        const bool refusa = falha == 0;
        SCOPED_TRACE(refusa ? "refused" : "failing statement " + std::to_string(falha));
        naOrdem([&](Detalhe& d) {
            noContainer(d, 1);
            auto anterior = d.Q_Container->BeforePost;
            if (refusa)
                d.Q_Container->BeforePost = [anterior](data::TDataSet& q) {
                    if (anterior) anterior(q);
                    rtl::abort();
                };
            auto& m = *d.F_OrdemVendaExportacaoDetalheMoverContainer;
            m.edInvoice->setText("903/24");
            const int antes = connection->statementsReceived();
            if (refusa) {
                EXPECT_THROW(m.SpeedButton2Click(m.SpeedButton2), rtl::Abort);
            } else {
                connection->failStatement(1 + falha); // after the target's look-up
                EXPECT_THROW(m.SpeedButton2Click(m.SpeedButton2), rtl::DatabaseError);
                connection->clearStatementFailure();
            }
            // The target's look-up, then the post's statements up to the failing one.
            EXPECT_EQ(connection->statementsReceived() - antes, 1 + falha);
            EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
            EXPECT_EQ(d.Q_Container->FieldByName("ID_INVOICE").AsInteger(), 903);
            EXPECT_EQ(m.modalResult(), ui::mrNone);
            EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), 1);
            EXPECT_EQ(containersDe(901), "5");
            d.Q_Container->BeforePost = anterior;
            if (refusa) return;
            // The container still in edit on the target: the dialog's OK again moves it.
            script.box(BoxKind::Information, "Container movido de invoice com sucesso !");
            m.SpeedButton2Click(m.SpeedButton2);
            EXPECT_EQ(containersDe(903), "2");
            m.setModalResult(ui::mrNone); // as its next showing starts
        });
        exec("UPDATE NOVRA_VEN.CONTAINER SET ID_INVOICE = 901 WHERE ID_CONTAINER = 1");
    }
    EXPECT_EQ(containersDe(901), "5");
}

TEST_F(ContainerMoverCopiar, TheCopyStoresTheCopiesUnderTheTargetAndRecomputesItsTotals) {
    naOrdem([&](Detalhe& d) {
        noContainer(d, 1);
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 902));
        EXPECT_EQ(d.Q_Invoice->FieldByName("VALOR_MOEDA_VENDA").AsString(), "0");
        noContainer(d, 1);
        script.window("TF_OrdemVendaExportacaoDetalheCopiarContainer", [&](ui::TCustomForm& f) {
            auto& c = dynamic_cast<TF_OrdemVendaExportacaoDetalheCopiarContainer&>(f);
            EXPECT_EQ(c.caption(), "Copiar Container...");
            EXPECT_EQ(c.edInvoice->text() + "|" + std::to_string(c.edQuantidade->value()), "|1");
            c.edInvoice->setText("902/24");
            c.edQuantidade->setText("2");
            script.box(BoxKind::Information, "Cópia efetuada com sucesso !");
            f.clickControl(*c.SpeedButton2);
        });
        d.CopiarContainer1->click();
        EXPECT_EQ(armazenado(
                      "SELECT COUNT(DISTINCT C.ID_CONTAINER) || ' ' || COUNT(*) || ' ' ||"
                      " NVL(MAX(C.NUMERO_CONTAINER), '~') || NVL(MAX(C.LACRE), '~') || ' ' ||"
                      " MIN(C.FRETE_COMPANHIA) || ' ' || MIN(C.TIPO_ESTUFAGEM) || ' ' || SUM(P.QUANTIDADE) ||"
                      " ' ' || NVL(SUM(P.QUANTIDADE_EXPEDIDO), 0) || ' ' || MIN(P.ID_CONTAINER_PRODUTO)"
                      " FROM NOVRA_VEN.CONTAINER C, NOVRA_VEN.CONTAINER_PRODUTO P"
                      " WHERE P.ID_CONTAINER = C.ID_CONTAINER AND C.ID_INVOICE = 902"),
                  "2 4 ~~ 10 L 28 0 5001");
        EXPECT_EQ(armazenado("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 1"), "2");
        EXPECT_EQ(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), 902);
        EXPECT_NE(d.Q_Invoice->FieldByName("VALOR_MOEDA_VENDA").AsString(), "0");
        EXPECT_TRUE(d.Q_Container->Locate("ID_CONTAINER", 5002)); // the second copy
    });
}

// The quantity reaches the block within 1 to 9999; the own invoice is a valid target of a copy.
TEST_F(ContainerMoverCopiar, TheCopysQuantityIsKeptWithinItsBoundsAndItsOwnInvoiceIsATarget) {
    std::vector<std::string> chamadas;
    db::RoutineOverride copia(connection->server(), {"NOVRA_VEN.PKG_CONTAINER.COPIAR",
                                                     [&](db::RoutineCall& call) {
                                                         chamadas.push_back(call.args.at(0).asText() + " " +
                                                                            call.args.at(1).asText() + " " +
                                                                            call.args.at(2).asText());
                                                         return db::Value();
                                                     },
                                                     false, 3, 3});
    const struct {
        const char* texto;
        const char* chamada;
    } cases[] = {{"3", "1 901 3"}, {"0", "1 901 1"}, {"12000", "1 901 9999"}, {"x", "1 901 1"}};
    naOrdem([&](Detalhe& d) {
        auto& c = *d.F_OrdemVendaExportacaoDetalheCopiarContainer;
        for (const auto& caso : cases) {
            SCOPED_TRACE(caso.texto);
            noContainer(d, 1);
            c.FormShow(&c);
            c.edInvoice->setText("901/24");
            c.edQuantidade->setText(caso.texto);
            script.box(BoxKind::Information, "Cópia efetuada com sucesso !");
            c.SpeedButton2Click(c.SpeedButton2);
            ASSERT_FALSE(chamadas.empty());
            EXPECT_EQ(chamadas.back(), caso.chamada);
            EXPECT_EQ(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), 901);
            c.setModalResult(ui::mrNone);
        }
        c.edInvoice->setText("SO-13");
        script.box(BoxKind::Error, kInvalida);
        EXPECT_THROW(c.SpeedButton2Click(c.SpeedButton2), rtl::Abort);
        EXPECT_EQ(chamadas.size(), 4u);
    });
}

// The copy block failing: its error reaches the caller with nothing stored, the dialog open and the
// containers not reopened. The routine failing midway (a copied item's key already taken) stores
// nothing either; and it refuses what it cannot copy.
TEST_F(ContainerMoverCopiar, AFailingCopyStoresNothing) {
    naOrdem([&](Detalhe& d) {
        noContainer(d, 1);
        auto& c = *d.F_OrdemVendaExportacaoDetalheCopiarContainer;
        c.FormShow(&c);
        c.edInvoice->setText("903/24");
        connection->failStatementContaining("PKG_CONTAINER.COPIAR");
        const int antes = connection->statementsReceived();
        EXPECT_THROW(c.SpeedButton2Click(c.SpeedButton2), rtl::DatabaseError);
        EXPECT_EQ(connection->statementsReceived() - antes, 2); // the look-up and the block
        EXPECT_EQ(c.modalResult(), ui::mrNone);
        EXPECT_EQ(d.Q_Container->FieldByName("ID_CONTAINER").AsInteger(), 1);
    });
    exec("INSERT INTO NOVRA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO) "
         "VALUES (5002, 7, 1)");
    EXPECT_THROW(exec("BEGIN NOVRA_VEN.PKG_CONTAINER.COPIAR(1, 903, 1); END;"), rtl::DatabaseError);
    EXPECT_EQ(containersDe(903), "1");
    EXPECT_EQ(armazenado("SELECT COUNT(*) FROM NOVRA_VEN.CONTAINER_PRODUTO"), "3");
    for (const char* recusada :
         {"COPIAR(1, 903, 0)", "COPIAR(1, 903, 10000)", "COPIAR(99, 903, 1)", "COPIAR(1, 999, 1)"}) {
        SCOPED_TRACE(recusada);
        EXPECT_THROW(exec(std::string("BEGIN NOVRA_VEN.PKG_CONTAINER.") + recusada + "; END;"),
                     rtl::DatabaseError);
    }
    EXPECT_EQ(containersDe(903), "1");
}

TEST_F(ContainerMoverCopiar, TheButtonsShowTheirDialogOnlyOnAContainer) {
    naOrdem([&](Detalhe& d) {
        EXPECT_EQ(d.b_MoverContainer->hint(), "Mover container para outra invoice");
        EXPECT_EQ(d.b_CopiarContainer->hint(), "Copiar container");
        d.b_CopiarContainer->setEnabled(false);
        d.CopiarContainer1->click(); // the button is off: nothing shows
        d.b_CopiarContainer->setEnabled(true);
        d.Q_Container->Close();
        d.b_CopiarContainer->click();
        d.b_MoverContainer->click();
    });
}

} // namespace
