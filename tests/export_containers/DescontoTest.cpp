// The order's discounts on the real order window: the financial tab's grid over the order's
// discounts, a new discount's defaults, the national value, the invoice and title numbers resolved or
// refused before a post, the searches, the discount window, the delete, and the write and delete
// failed by the database at each of their statements in turn.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/containers/U_OrdemVendaExportacaoDetalheDesconto.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Database.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/DBGrid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using exportorders::TF_OrdemVendaExportacaoDetalheDesconto;
using orderstest::OrdemVendaFixture;
using ui::BoxKind;

constexpr const char* kInvoiceRecusada = "Invoice inexistente ou não pertence a esta ordem de venda !";
constexpr const char* kTituloRecusado = "Título inexistente ou não pertence a invoice informada !";

class Desconto : public OrdemVendaFixture {
protected:
    Desconto() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        // Order 11 in dollars has invoices A (titles T-A, and T-C billing two of its containers) and B
        // (T-B, and a second T-A); order 12's invoice X has T-X. The dollar has a value today. Order 11
        // has one live discount; one whose title is gone and one of order 12 are not its list.
        for (
            const char* linha : {
                "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_MOEDA = 2",
                "INSERT INTO NOVRA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, "
                "TRUNC(SYSDATE), 5.1234)",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, NUMERO_RESERVA, "
                "NOME_NAVIO, NUMERO_BL) VALUES (101, 'INV-A', 11, 'R-A', 'MV ALFA', 'BL-A')",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (102, "
                "'INV-B', 11)",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (201, "
                "'INV-X', 12)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (1, "
                "101, "
                "501)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (2, "
                "101, "
                "504)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (3, "
                "102, "
                "502)",
                "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (4, "
                "201, "
                "503)",
                "INSERT INTO NOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
                "DATA_EMISSAO, DATA_VENCIMENTO) VALUES (1, 'T-A', 100, TO_DATE('01/04/2024', 'DD/MM/YYYY'), "
                "TO_DATE('01/06/2024', 'DD/MM/YYYY'))",
                "INSERT INTO NOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR) "
                "VALUES "
                "(2, 'T-B', 200)",
                "INSERT INTO NOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR) "
                "VALUES "
                "(3, 'T-X', 300)",
                "INSERT INTO NOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR) "
                "VALUES "
                "(4, 'T-A', 400)",
                "INSERT INTO NOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR) "
                "VALUES "
                "(5, 'T-C', 500)",
                "INSERT INTO NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO) VALUES (1, 501)",
                "INSERT INTO NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO) VALUES (5, 501)",
                "INSERT INTO NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO) VALUES (5, 504)",
                "INSERT INTO NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO) VALUES (2, 502)",
                "INSERT INTO NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO) VALUES (4, 502)",
                "INSERT INTO NOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_PEDIDO) VALUES (3, 503)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DESCONTO (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, "
                "ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, DATA_TAXA_CAMBIO, VALOR_TAXA_CAMBIO, MOTIVO) "
                "VALUES (51, 11, 101, 1, 1.15, TO_DATE('02/04/2024', 'DD/MM/YYYY'), 100, 'avaria')",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DESCONTO (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, "
                "ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, VALOR_TAXA_CAMBIO) VALUES (52, 11, 102, 9, 5, "
                "1)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DESCONTO (ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, "
                "ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, VALOR_TAXA_CAMBIO) VALUES (53, 12, 201, 3, 7, "
                "1)",
            })
            exec(linha);
    }
    ~Desconto() override {
        conexao().setStatementObserver(nullptr);
        conexao().clearStatementFailure();
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` on the financial tab of order 11's window, then leaves it without saving the header.
    void abreFinanceiro(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            d.TabFinanceiro->setTabVisible(true); // shown by the payment-order control, off here
            d.PageControl1->selectTab(*d.TabFinanceiro);
            acao(d);
            tabela().Cancel();
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // The order's stored discounts (only discount `id` when given): key|invoice|title|value|day and
    // time|rate|reason, by key.
    std::string armazenado(int id = 0) {
        db::Params params{{"id", id == 0 ? db::Value() : db::Value(id)}};
        const db::Result r = connection->execute(
            "SELECT ID_ORDEM_VENDA_DESCONTO, ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR,"
            " TO_CHAR(DATA_TAXA_CAMBIO, 'DD/MM/YYYY HH24:MI'), VALOR_TAXA_CAMBIO, MOTIVO"
            " FROM NOVRA_VEN.ORDEM_VENDA_DESCONTO WHERE ID_ORDEM_VENDA = 11"
            " AND ID_ORDEM_VENDA_DESCONTO = NVL(:id, ID_ORDEM_VENDA_DESCONTO) ORDER BY 1",
            params);
        std::string texto;
        for (const auto& linha : r.rows) {
            texto += texto.empty() ? "" : ";";
            for (std::size_t i = 0; i < linha.size(); ++i)
                texto += (i == 0 ? "" : "|") + (linha[i].isNull() ? std::string("~") : linha[i].asText());
        }
        return texto;
    }
    // The discount row's fields, "~" for null.
    static std::string linha(data::TQuery& q, const std::vector<const char*>& campos) {
        std::string texto;
        for (const char* campo : campos) {
            const data::TField& f = q.FieldByName(campo);
            texto += (texto.empty() ? "" : "|") + (f.IsNull() ? std::string("~") : f.AsString());
        }
        return texto;
    }
    // A new discount through the grid's new-item row, with its numbers, value and reason typed.
    static void novoDesconto(TF_OrdemVendaExportacaoDetalhe& d, const char* invoice, const char* titulo) {
        d.cxGrdDesconto->clickNewItemRow();
        d.Q_Desconto->FieldByName("NUMERO_INVOICE").setAsString(invoice);
        d.Q_Desconto->FieldByName("NUMERO_TITULO").setAsString(titulo);
        d.Q_Desconto->FieldByName("VALOR").setAsFloat(20);
        d.Q_Desconto->FieldByName("DATA_TAXA_CAMBIO").setAsDateTime(45387.65); // 05/04/2024 15:36
        d.Q_Desconto->FieldByName("MOTIVO").setAsString("quebra");
    }
    // Expects the search window: its titles and first column go to `visto`; the row whose first column
    // reads `escolha` is confirmed, or the search is cancelled.
    void pesquisa(std::string& visto, const std::optional<std::string>& escolha) {
        script.window("TF_PesquisaGlobal5", [&visto, escolha](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            visto.clear();
            for (const std::string& titulo : p.ComboBox1->items())
                visto += titulo + ";";
            visto += ":";
            int linha = 0, escolhida = -1;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                visto += " " + p.Query.Fields()[0].AsString();
                if (escolha && p.Query.Fields()[0].AsString() == *escolha) escolhida = linha;
            }
            if (escolhida < 0) {
                f.sendKey(ui::VK_ESCAPE);
                return;
            }
            p.DBGrid1->clickCell(escolhida, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    static void digita(ui::TCustomForm& f, ui::TDBEdit& edit, const std::string& texto) {
        edit.setFocus();
        edit.selectAll();
        f.typeText(texto);
    }
};

TEST_F(Desconto, TheTabListsTheDiscountsWhoseInvoiceAndTitleExistWithTheirNationalValue) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.GroupBoxDesconto->caption(), " Descontos ");
        ASSERT_TRUE(d.Q_Desconto->Active());
        // 1.15 * 100 on decimals: 115, where a binary product gives 114.99999999999999.
        EXPECT_EQ(d.DTV_Desconto->describe(),
                  "   [Invoice] | Título | Valor | Data Câmbio | Valor Câmbio | Valor Nacional | Motivo\n"
                  "+  Clique aqui para incluir um novo registro\n"
                  ">  INV-A | T-A | 1,15 | 02/04/2024 | 100,00000 | 115,000 | avaria\n"
                  "=   |  | 1,15 |  |  | 115,00 | \n");
        EXPECT_EQ(d.Q_Desconto->FieldByName("VALOR_MOEDA_NACIONAL").AsString(), "115");
        exec("DELETE FROM NOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1");
        d.Q_Desconto->Close();
        d.Q_Desconto->Open();
        EXPECT_TRUE(d.Q_Desconto->IsEmpty());
    });
    EXPECT_EQ(errors, "");
}

// The defaults come from the sequence, the order and the server's rate of the order's currency today.
TEST_F(Desconto, ANewDiscountTakesTodaysRateOfTheOrdersCurrencyOrZero) {
    const std::string hoje = valor("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY HH24:MI') FROM DUAL");
    struct Case {
        const char* name;
        int moeda;
        std::string esperado; // key|order|value|rate|national|day
    };
    const std::vector<Case> cases = {
        {"RateToday", 2, "1|11|0|5,1234|0|" + hoje},
        {"NoRateToday", 3, "2|11|0|0|0|" + hoje},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
            tabela().FieldByName("CODIGO_MOEDA").setAsInteger(c.moeda);
            d.cxGrdDesconto->clickNewItemRow();
            ASSERT_EQ(d.Q_Desconto->State(), data::dsInsert);
            const std::string dia = rtl::FormatDateTime(
                "dd/mm/yyyy hh:nn", d.Q_Desconto->FieldByName("DATA_TAXA_CAMBIO").AsDateTime());
            EXPECT_EQ(linha(*d.Q_Desconto, {"ID_ORDEM_VENDA_DESCONTO", "ID_ORDEM_VENDA", "VALOR",
                                            "VALOR_TAXA_CAMBIO", "VALOR_MOEDA_NACIONAL"}) +
                          "|" + dia,
                      c.esperado);
            d.Q_Desconto->Cancel();
        });
    }
    EXPECT_EQ(errors, "");
}

// The grid's value and rate validators store the typed text, then the national value follows; the
// window's exits change nothing on a row that is not being edited.
TEST_F(Desconto, TypedValueAndRateGiveTheNationalValueOnlyWhileEditing) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        auto& janela = *d.F_OrdemVendaExportacaoDetalheDesconto;
        janela.MainTable = d.Q_Desconto.get();
        janela.ValorMoedaNacional();
        EXPECT_EQ(d.Q_Desconto->State(), data::dsBrowse);
        EXPECT_EQ(d.Q_Desconto->FieldByName("VALOR_MOEDA_NACIONAL").AsString(), "115");

        // A cell's text is written when the focus moves to another cell.
        auto digitaCelula = [&](ui::TcxGridDBColumn* coluna, const char* texto) {
            d.DTV_Desconto->setFocusedColumn(coluna);
            d.typeText(texto);
            d.DTV_Desconto->setFocusedColumn(d.DTV_DescontoMOTIVO);
        };
        d.cxGrdDesconto->setFocus();
        digitaCelula(d.DTV_DescontoVALOR, "100");
        EXPECT_EQ(d.Q_Desconto->State(), data::dsEdit);
        digitaCelula(d.DTV_DescontoVALOR_TAXA_CAMBIO, "4,5");
        EXPECT_EQ(linha(*d.Q_Desconto, {"VALOR", "VALOR_TAXA_CAMBIO", "VALOR_MOEDA_NACIONAL"}),
                  "100|4,5|450");
        digitaCelula(d.DTV_DescontoVALOR, "1,15");
        digitaCelula(d.DTV_DescontoVALOR_TAXA_CAMBIO, "100");
        // On decimals: a binary product gives 114.99999999999999.
        EXPECT_EQ(d.Q_Desconto->FieldByName("VALOR_MOEDA_NACIONAL").AsFloat(), 115.0);
        d.Q_Desconto->Cancel();
    });
    EXPECT_EQ(errors, "");
}

// Before a post the typed numbers become keys of this order's invoice and of a title of that invoice;
// a refused number keeps the row in insert and stores nothing. The day is stored without its time.
TEST_F(Desconto, ThePostResolvesTheInvoiceAndTitleNumbersOrRefusesThem) {
    struct Case {
        const char* name;
        const char* invoice;
        const char* titulo;
        const char* caixa;  // nothing: stored
        std::string chaves; // ID_INVOICE|SEQUENCIAL_TITULO_RECEBER after the post
    };
    const std::vector<Case> cases = {
        {"InvoiceOfAnotherOrder", "INV-X", "T-X", kInvoiceRecusada, ""},
        {"UnknownInvoice", "INV-Z", "T-A", kInvoiceRecusada, ""},
        {"TitleOfAnotherInvoiceOfTheOrder", "INV-A", "T-B", kTituloRecusado, ""},
        {"UnknownTitle", "INV-A", "T-9", kTituloRecusado, ""},
        {"TitleOfTheInvoice", "INV-A", "T-A", nullptr, "101|1"},
        {"SameNumberUnderTheOtherInvoice", "INV-B", "T-A", nullptr, "102|4"},
        {"TitleBillingTwoContainersOfTheInvoice", "INV-A", "T-C", nullptr, "101|5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string antes = armazenado();
            novoDesconto(d, c.invoice, c.titulo);
            const int id = d.Q_Desconto->FieldByName("ID_ORDEM_VENDA_DESCONTO").AsInteger();
            if (c.caixa != nullptr) {
                script.box(BoxKind::Error, c.caixa);
                EXPECT_THROW(d.Q_Desconto->Post(), rtl::Abort);
                EXPECT_EQ(d.Q_Desconto->State(), data::dsInsert);
                EXPECT_EQ(armazenado(), antes);
                d.Q_Desconto->Cancel();
                return;
            }
            d.Q_Desconto->Post();
            EXPECT_FALSE(d.Q_Desconto->UpdatesPending());
            EXPECT_EQ(linha(*d.Q_Desconto, {"ID_INVOICE", "SEQUENCIAL_TITULO_RECEBER"}), c.chaves);
            EXPECT_EQ(armazenado(id),
                      std::to_string(id) + "|" + c.chaves + "|20|05/04/2024 00:00|5.1234|quebra");
        });
    }
    EXPECT_EQ(errors, "");
}

// The searches list what belongs to the row's order and invoice (values bound, never pasted), and the
// choice is written into the row, which is put into edit. F3 in the number's cell opens them.
TEST_F(Desconto, TheSearchesOfferTheOrdersInvoicesAndTheInvoicesTitles) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        d.cxGrdDesconto->setFocus();
        d.DTV_Desconto->setFocusedColumn(d.DTV_DescontoNUMERO_INVOICE);
        std::string visto;
        pesquisa(visto, "INV-B");
        d.sendKey(ui::VK_F3);
        script.verifyDone();
        EXPECT_EQ(visto, "Invoice;Reserva;Navio;No. BL;: INV-A INV-B");
        EXPECT_EQ(d.Q_Desconto->State(), data::dsEdit);
        EXPECT_EQ(d.Q_Desconto->FieldByName("NUMERO_INVOICE").AsString(), "INV-B");

        d.DTV_Desconto->setFocusedColumn(d.DTV_DescontoNUMERO_TITULO);
        pesquisa(visto, "T-B");
        d.DTV_Desconto->clickEditButton();
        EXPECT_EQ(visto, "Número;Emissão;Vencimento;Valor;: T-A T-B");
        EXPECT_EQ(d.Q_Desconto->FieldByName("NUMERO_TITULO").AsString(), "T-B");

        // A cancelled search changes nothing; a number that is text for SQL finds nothing.
        d.Q_Desconto->FieldByName("NUMERO_INVOICE").setAsString("INV-A' OR 'x' = 'x");
        pesquisa(visto, std::nullopt);
        d.DTV_Desconto->clickEditButton();
        EXPECT_EQ(visto, "Número;Emissão;Vencimento;Valor;:");
        EXPECT_EQ(d.Q_Desconto->FieldByName("NUMERO_TITULO").AsString(), "T-B");
        d.Q_Desconto->Cancel();
    });
    EXPECT_EQ(errors, "");
}

// The buttons open the discount window on a new or the current discount; it saves through the same
// rules; the menu entries act only while their button is enabled.
TEST_F(Desconto, TheDiscountWindowAddsAndChangesDiscounts) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = armazenado();
        std::string visto;
        script.window("TF_OrdemVendaExportacaoDetalheDesconto", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<TF_OrdemVendaExportacaoDetalheDesconto&>(f);
            EXPECT_EQ(w.caption(), "Detalhes Desconto");
            EXPECT_EQ(f.activeControl(), w.DBEdit1);
            EXPECT_EQ(w.DBTextMoeda->caption(), "US$");
            pesquisa(visto, "INV-A");
            w.DBEdit1->setFocus();
            f.sendKey(ui::VK_F3);
            digita(f, *w.DBEdit2, "T-A");
            digita(f, *w.DBEdit3, "100");
            digita(f, *w.DBEdit4, "4,5");
            w.DBMemo1->setFocus(); // leaving the rate
            EXPECT_EQ(w.DBEdit6->text(), "450,000");
            f.typeText("desconto comercial");
            f.clickControl(*w.B_Grava);
        });
        d.clickControl(*d.b_AdicionaDesconto);
        script.verifyDone();
        EXPECT_EQ(visto, "Invoice;Reserva;Navio;No. BL;: INV-A INV-B");
        EXPECT_EQ(armazenado(1), "1|101|1|100|" +
                                     valor("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY HH24:MI') FROM DUAL") +
                                     "|4.5|desconto comercial");
        // Changed in the window: the update writes the row by its key.
        ASSERT_TRUE(d.Q_Desconto->Locate("ID_ORDEM_VENDA_DESCONTO", 51));
        script.window("TF_OrdemVendaExportacaoDetalheDesconto", [&](ui::TCustomForm& f) {
            auto& w = dynamic_cast<TF_OrdemVendaExportacaoDetalheDesconto&>(f);
            digita(f, *w.DBEdit3, "2,3");
            w.DBEdit4->setFocus(); // leaving the value
            EXPECT_EQ(w.DBEdit6->text(), "230,000");
            f.clickControl(*w.B_Grava);
        });
        d.Modifica1Desconto->click();
        script.verifyDone();
        EXPECT_EQ(armazenado(51), "51|101|1|2.3|02/04/2024 00:00|100|avaria");
        d.b_ModificaDesconto->setEnabled(false);
        d.Modifica1Desconto->click(); // no window
        d.b_AdicionaDesconto->setEnabled(false);
        d.Adiciona1Desconto->click();
    });
    EXPECT_EQ(errors, "");
}

TEST_F(Desconto, TheDeleteAsksAndNoKeepsTheDiscount) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = armazenado();
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        d.clickControl(*d.b_ExcluiDesconto);
        EXPECT_EQ(armazenado(), antes);
        EXPECT_EQ(d.Q_Desconto->RecordCount(), 1);
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        d.Exclui1Desconto->click();
        EXPECT_EQ(armazenado(51), "");
        EXPECT_TRUE(d.Q_Desconto->IsEmpty());
        d.clickControl(*d.b_ExcluiDesconto); // nothing to delete: no question
    });
    EXPECT_EQ(errors, "");
}

// The discount window's save of a new and of a changed discount, failed at each statement in turn:
// nothing is stored, the typed values stay in the window, and a retry stores them.
TEST_F(Desconto, EachStatementOfTheSaveFailsInTurnAndTheRetryStoresTheTypedValues) {
    struct Case {
        const char* name;
        bool novo;
        std::vector<std::string> passos; // each statement's first word: the rights, the invoice, the title...
        int id;                          // the discount saved
        std::string depois;              // how the retry stores it, from its start
    };
    const std::vector<Case> cases = {
        {"New", true, {"SELECT", "SELECT", "SELECT", "INSERT", "COMMIT"}, 1, "1|101|1|33|"},
        {"Change",
         false,
         {"SELECT", "SELECT", "SELECT", "UPDATE", "COMMIT"},
         51,
         "51|101|1|33|02/04/2024 00:00|100|avaria"},
    };
    std::vector<std::string> recebidos;
    conexao().setStatementObserver([&](const std::string& texto, const db::Params&) {
        recebidos.push_back(texto.substr(0, texto.find(' ')));
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string antes = armazenado();
            script.window("TF_OrdemVendaExportacaoDetalheDesconto", [&](ui::TCustomForm& f) {
                auto& w = dynamic_cast<TF_OrdemVendaExportacaoDetalheDesconto&>(f);
                for (std::size_t passo = 1; passo <= c.passos.size(); ++passo) {
                    SCOPED_TRACE("failing statement " + std::to_string(passo));
                    errors.clear();
                    digita(f, *w.DBEdit1, "INV-A");
                    digita(f, *w.DBEdit2, "T-A");
                    digita(f, *w.DBEdit3, "33");
                    recebidos.clear();
                    const int inicio = conexao().statementsReceived();
                    conexao().failStatement(static_cast<int>(passo));
                    f.clickControl(*w.B_Grava);
                    if (conexao().statementsReceived() - inicio > static_cast<int>(recebidos.size()))
                        recebidos.push_back("COMMIT");
                    ASSERT_EQ(recebidos.size(), passo);
                    EXPECT_EQ(recebidos.back(), c.passos[passo - 1]);
                    EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                    EXPECT_EQ(armazenado(), antes);
                    EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                    EXPECT_TRUE(f.visible());
                    EXPECT_EQ(w.DBEdit3->text(), "33,00");
                    EXPECT_EQ(d.Q_Desconto->FieldByName("NUMERO_TITULO").AsString(), "T-A");
                }
                conexao().clearStatementFailure();
                errors.clear();
                f.clickControl(*w.B_Grava);
            });
            if (c.novo) {
                d.clickControl(*d.b_AdicionaDesconto);
            } else {
                ASSERT_TRUE(d.Q_Desconto->Locate("ID_ORDEM_VENDA_DESCONTO", 51));
                d.clickControl(*d.b_ModificaDesconto);
            }
            script.verifyDone();
            EXPECT_EQ(errors, "");
            EXPECT_FALSE(d.Q_Desconto->UpdatesPending());
            EXPECT_EQ(armazenado(c.id).substr(0, c.depois.size()), c.depois);
        });
    }
}

// A post whose write failed keeps the row and its change in the grid; the next post writes both.
TEST_F(Desconto, AFailedWriteKeepsTheRowForTheNextPost) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        novoDesconto(d, "INV-A", "T-A");
        conexao().failStatementContaining("INTO NOVRA_VEN.ORDEM_VENDA_DESCONTO");
        EXPECT_THROW(d.Q_Desconto->Post(), rtl::DatabaseError);
        conexao().clearStatementFailure();
        EXPECT_EQ(armazenado(1), "");
        EXPECT_TRUE(d.Q_Desconto->UpdatesPending());
        EXPECT_EQ(d.Q_Desconto->FieldByName("MOTIVO").AsString(), "quebra");
        d.Q_Desconto->Edit();
        d.Q_Desconto->FieldByName("MOTIVO").setAsString("quebra total");
        d.Q_Desconto->Post();
        EXPECT_FALSE(d.Q_Desconto->UpdatesPending());
        EXPECT_EQ(armazenado(1), "1|101|1|20|05/04/2024 00:00|5.1234|quebra total");
    });
    EXPECT_EQ(errors, "");
}

// The rights read, the delete and its commit.
TEST_F(Desconto, EachStatementOfTheDeleteFailsInTurnAndTheDiscountComesBack) {
    abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = armazenado();
        for (int passo = 1; passo <= 3; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            conexao().failStatement(passo);
            if (passo > 1) script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            d.clickControl(*d.b_ExcluiDesconto);
            script.verifyDone();
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            EXPECT_EQ(armazenado(), antes);
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_EQ(d.Q_Desconto->RecordCount(), 1);
            EXPECT_FALSE(d.Q_Desconto->UpdatesPending());
        }
        conexao().clearStatementFailure();
        errors.clear();
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        d.clickControl(*d.b_ExcluiDesconto);
        EXPECT_EQ(armazenado(51), "");
    });
    EXPECT_EQ(errors, "");
}

// A change the user has no right to is refused with a warning and stores nothing. Without the update
// right the order window is read-only but its discount grid still takes typing: the post refuses it.
// (The read-only mode's disabled buttons stay so until a new order is opened: the update case is last.)
TEST_F(Desconto, ChangesNeedTheUsersRights) {
    struct Case {
        const char* name;
        const char* direito;
        std::function<void(TF_OrdemVendaExportacaoDetalhe&)> acao;
        const char* aviso;
    };
    const std::vector<Case> cases = {
        {"Insert", "NO_INSERT",
         [](TF_OrdemVendaExportacaoDetalhe& d) {
             novoDesconto(d, "INV-A", "T-A");
             EXPECT_THROW(d.Q_Desconto->Post(), rtl::Abort);
             EXPECT_EQ(d.Q_Desconto->State(), data::dsInsert);
         },
         "Você não tem permissão para incluir registros."},
        {"Delete", "NO_DELETE",
         [](TF_OrdemVendaExportacaoDetalhe& d) { d.clickControl(*d.b_ExcluiDesconto); },
         "Você não tem permissão para excluir registros."},
        {"Update", "NO_UPDATE",
         [](TF_OrdemVendaExportacaoDetalhe& d) {
             d.Q_Desconto->Edit();
             d.Q_Desconto->FieldByName("VALOR").setAsFloat(99);
             EXPECT_THROW(d.Q_Desconto->Post(), rtl::Abort);
             EXPECT_EQ(d.Q_Desconto->State(), data::dsEdit);
         },
         "Você não tem permissão para alterar registros."},
    };
    exec("INSERT INTO NOVRA.DIREITO_USUARIO (USUARIO) VALUES ('NOVRA')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA.DIREITO_USUARIO SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0");
        exec(std::string("UPDATE NOVRA.DIREITO_USUARIO SET ") + c.direito + " = 1");
        abreFinanceiro([&](TF_OrdemVendaExportacaoDetalhe& d) {
            const std::string antes = armazenado();
            script.box(BoxKind::Warning, c.aviso);
            c.acao(d);
            script.verifyDone();
            EXPECT_EQ(armazenado(), antes);
            d.Q_Desconto->Cancel();
        });
    }
    EXPECT_EQ(errors, "");
}

} // namespace
