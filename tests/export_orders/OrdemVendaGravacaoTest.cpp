// The order window's save, save-and-new, leaving and closing: the child rows posted before the header,
// the update row queued for an order whose inclusion was processed (once, also across a failed save),
// every statement of the save failed in turn, and what closing keeps or discards.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/Buttons.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;

class OrdemVendaGravacao : public OrdemVendaFixture {
protected:
    OrdemVendaGravacao() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        exec("INSERT INTO NOVRA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, 1, "
             "1)");
        // The observer runs before the connection counts the statement; the counts it never saw are
        // the connection's commits.
        conexao.setStatementObserver([this](const std::string& texto, const db::Params&) {
            recebidos.push_back(texto);
            posicoes.push_back(conexao.statementsReceived() + 1);
        });
    }
    ~OrdemVendaGravacao() override {
        conexao.setStatementObserver(nullptr);
        conexao.clearStatementFailure();
    }

    // Runs `acao` in the detail window opened on order `id` of `empresa` (0: a new order of company 1);
    // the action leaves the window itself.
    void abreOrdem(int empresa, int id, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        filtra(empresa == 0 ? 1 : empresa, "A", "C");
        if (id != 0) {
            ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        }
        script.window("TF_OrdemVendaExportacaoDetalhe",
                      [&](ui::TCustomForm& f) { acao(dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f)); });
        lista->clickControl(id == 0 ? *lista->B_Novo : *lista->B_Altera);
        script.verifyDone();
    }
    void digita(TF_OrdemVendaExportacaoDetalhe& d, const std::string& texto) {
        d.DBEdit1->setFocus();
        d.DBEdit1->selectAll();
        d.typeText(texto);
    }
    void fila(int id, const char* tipo, const char* status, int chave = 21) {
        exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
             "TIPO_TRANSACAO, STATUS_INTEGRACAO, CODIGO_EMPRESA, USUARIO) VALUES (" +
             std::to_string(id) + ", " + std::to_string(chave) + ", SYSDATE - 1 + " + std::to_string(id) +
             " / 100000, 'ORDEM_VENDA', '" + tipo + "', '" + status + "', 2, 'OUTRO')");
    }
    // The stored queue rows of order `chave` as "tipo status" each, oldest first.
    std::string filaArmazenada(int chave = 21) {
        return rows("SELECT TIPO_TRANSACAO || ' ' || STATUS_INTEGRACAO FROM NOVRA_VEN.INTEGRACAO_OSGT WHERE "
                    "CHAVE = " +
                    std::to_string(chave) + " ORDER BY DATA_TRANSACAO");
    }
    std::string rows(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : ";") + (linha[0].isNull() ? std::string("~") : linha[0].asText());
        return texto;
    }
    // The statements the connection received while `acao` ran, each cut to its first word, the
    // connection's commits as "COMMIT"; `textos` gets the observed statements' whole texts.
    std::vector<std::string> palavras(const std::function<void()>& acao,
                                      std::vector<std::string>* textos = nullptr) {
        recebidos.clear();
        posicoes.clear();
        const int antes = conexao.statementsReceived();
        acao();
        std::vector<std::string> curtas(static_cast<std::size_t>(conexao.statementsReceived() - antes),
                                        "COMMIT");
        for (std::size_t i = 0; i < recebidos.size(); ++i) {
            const std::string& texto = recebidos[i];
            const std::size_t inicio = texto.find_first_not_of(" \n");
            const auto onde = static_cast<std::size_t>(posicoes[i] - antes - 1);
            if (onde < curtas.size())
                curtas[onde] =
                    rtl::UpperCase(texto.substr(inicio, texto.find_first_of(" \n", inicio) - inicio));
        }
        if (textos != nullptr) *textos = recebidos;
        return curtas;
    }

    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
    std::vector<std::string> recebidos;
    std::vector<int> posicoes; // each observed statement's count on the connection
};

// The queue history of order 21 before a changed save, and the rows after it.
TEST_F(OrdemVendaGravacao, AChangedOrderQueuesOneUpdateOnlyOnceItsInclusionIsDone) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> antes; // tipo, status
        const char* depois;
    };
    const std::vector<Case> cases = {
        {"NeverQueued", {}, ""},
        {"InclusionPending", {{"I", "P"}}, "I P"},
        {"InclusionInError", {{"I", "E"}}, "I E"},
        {"InclusionDone", {{"I", "I"}}, "I I;U P"},
        {"UpdateStillPending", {{"I", "I"}, {"U", "P"}}, "I I;U P"},
        {"UpdateProcessed", {{"I", "I"}, {"U", "I"}}, "I I;U I;U P"},
        {"UpdateInError", {{"I", "I"}, {"U", "E"}}, "I I;U E;U P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA_VEN.INTEGRACAO_OSGT");
        int id = 900;
        for (auto [tipo, status] : c.antes)
            fila(id++, tipo, status);
        abreOrdem(2, 21, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            digita(d, std::string("gravada ") + c.name);
            d.clickControl(*d.B_Grava);
        });
        EXPECT_EQ(errors, "");
        EXPECT_EQ(filaArmazenada(), c.depois);
        EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 21"),
                  std::string("gravada ") + c.name);
    }
}

TEST_F(OrdemVendaGravacao, ANewOrderIsNeverQueuedForUpdate) {
    abreOrdem(0, 0, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        const int id = tabela().FieldByName("ID_ORDEM_VENDA").AsInteger();
        exec("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, "
             "TIPO_TRANSACAO, STATUS_INTEGRACAO, CODIGO_EMPRESA) VALUES (900, " +
             std::to_string(id) + ", SYSDATE, 'ORDEM_VENDA', 'I', 'I', 1)");
        // What every save asks: a country, and a production company while the production tab shows.
        tabela().FieldByName("CODIGO_PAIS").setAsString("BR");
        exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
             "ID_ORDEM_VENDA, "
             "CODIGO_EMPRESA) VALUES (901, " +
             std::to_string(id) + ", 1)");
        digita(d, "nova");
        d.clickControl(*d.B_Grava);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(filaArmazenada(id), "I I");
        EXPECT_EQ(
            valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + std::to_string(id)),
            "nova");
    });
}

// The save of a changed order 21 whose inclusion was processed, by "&Grava" and by "&Novo": a
// successful save is recorded (the queue checks, the update row's write, the header's rules and
// write, the commits), then each of its statements fails in turn; the typed description stays in the
// window and the retry stores it with exactly one update row. An update row written before a header
// save that fails stays queued, and the retry sees it pending and writes none.
TEST_F(OrdemVendaGravacao, EachStatementOfTheSaveFailsInTurnAndTheRetryStoresItOnce) {
    auto prepara = [&] {
        exec("DELETE FROM NOVRA_VEN.INTEGRACAO_OSGT");
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET DESCRICAO = 'integrada' WHERE ID_ORDEM_VENDA = 21");
        fila(900, "I", "I");
        errors.clear();
    };
    auto fecha = [&](TF_OrdemVendaExportacaoDetalhe& d, bool novo) {
        if (!novo) return;
        // "&Novo" goes on in a new order.
        EXPECT_EQ(tabela().State(), data::dsInsert);
        tabela().Cancel();
        d.clickControl(*d.B_Sair);
    };
    auto soEscritas = [](const std::vector<std::string>& lista) {
        std::vector<std::string> escritas;
        for (const std::string& e : lista)
            if (e != "SELECT" && e != "COMMIT") escritas.push_back(e);
        return escritas;
    };
    for (const bool novo : {false, true}) {
        ui::TSpeedButton* TF_OrdemVendaExportacaoDetalhe::*botao =
            novo ? &TF_OrdemVendaExportacaoDetalhe::B_Novo : &TF_OrdemVendaExportacaoDetalhe::B_Grava;
        auto salva = [&](TF_OrdemVendaExportacaoDetalhe& d, std::vector<std::string>* textos = nullptr) {
            return palavras([&] { d.clickControl(*(d.*botao)); }, textos);
        };
        std::vector<std::string> passos;
        std::vector<std::string> textos;
        std::vector<std::string> semFila; // the retry once the update row is queued
        prepara();
        abreOrdem(2, 21, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            digita(d, "mudada");
            passos = salva(d, &textos);
            EXPECT_EQ(errors, "");
            fecha(d, novo);
        });
        ASSERT_EQ(filaArmazenada(), "I I;U P");
        ui::freeComponent(lista);
        lista = nullptr;
        // Each statement's role, by its position: the queue row's defaults fail with their own boxes,
        // and from the statement after the queue row's commit on, that row stays.
        // The header's own write: an UPDATE of the order table itself.
        auto gravaCabecalho = [](const std::string& texto) {
            const std::string t = rtl::UpperCase(texto);
            const std::size_t onde = t.find("NOVRA_VEN.ORDEM_VENDA");
            const std::size_t fim = onde + std::string("NOVRA_VEN.ORDEM_VENDA").size();
            return t.starts_with("UPDATE") && onde != std::string::npos && fim < t.size() &&
                   std::isspace(static_cast<unsigned char>(t[fim]));
        };
        std::vector<std::string> caixas(passos.size());
        std::size_t filaGravada = 0;
        std::size_t fim = 0; // the header's commit ends the save ("&Novo" opens the next order after it)
        for (std::size_t i = 0, visto = 0; i < passos.size() && fim == 0; ++i) {
            if (passos[i] == "COMMIT") {
                if (visto > 0 && gravaCabecalho(textos[visto - 1])) fim = i + 1;
                if (filaGravada == 0 && visto > 0 &&
                    rtl::UpperCase(textos[visto - 1]).starts_with("INSERT INTO NOVRA_VEN.INTEGRACAO_OSGT"))
                    filaGravada = i + 2;
                continue;
            }
            const std::string texto = rtl::UpperCase(textos[visto++]);
            if (texto.find("SQ_INTEGRACAO_OSGT.NEXTVAL") != std::string::npos)
                caixas[i] = "Sequence novra_ven.sq_integracao_osgt não existe!";
            else if (i > 0 && !caixas[i - 1].empty() && texto.find("SELECT USER") != std::string::npos)
                caixas[i] = "falha injetada";
        }
        ASSERT_GT(filaGravada, 0U) << "the update row's write and commit";
        ASSERT_GT(fim, filaGravada) << "the header's write and commit";
        for (std::size_t passo = 1; passo <= fim; ++passo) {
            SCOPED_TRACE(std::string(novo ? "Novo" : "Grava") + ", failing statement " +
                         std::to_string(passo) + " " + passos[passo - 1]);
            prepara();
            abreOrdem(2, 21, [&](TF_OrdemVendaExportacaoDetalhe& d) {
                digita(d, "mudada");
                conexao.failStatement(static_cast<int>(passo), "falha injetada");
                const std::string& caixa = caixas[passo - 1];
                if (!caixa.empty()) script.box(ui::BoxKind::Error, caixa);
                const std::vector<std::string> enviados = salva(d);
                ASSERT_GE(enviados.size(), passo);
                // Up to the failing statement, the recorded save (a message box may reopen a query after it).
                EXPECT_EQ(
                    std::vector<std::string>(enviados.begin(), enviados.begin() + static_cast<long>(passo)),
                    std::vector<std::string>(passos.begin(), passos.begin() + static_cast<long>(passo)));
                // The defaults' failures are their boxes; the others reach the error window.
                if (caixa.empty()) {
                    EXPECT_NE(errors.find("falha injetada"), std::string::npos) << errors;
                }
                EXPECT_EQ(d.modalResult(), ui::mrNone);
                EXPECT_TRUE(forms::EmEdicao(tabela()));
                EXPECT_EQ(d.DBEdit1->text(), "mudada");
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 21"),
                          "integrada");
                EXPECT_EQ(filaArmazenada(), passo >= filaGravada ? "I I;U P" : "I I");
                errors.clear();
                const std::vector<std::string> retry = salva(d);
                EXPECT_EQ(errors, "");
                if (passo < filaGravada) {
                    EXPECT_EQ(retry, passos) << "the retry";
                } else {
                    // The queued row is seen pending: the retry writes the header only.
                    if (semFila.empty()) semFila = retry;
                    EXPECT_EQ(retry, semFila) << "the retry";
                    std::vector<std::string> escritas = soEscritas(passos);
                    escritas.erase(escritas.begin()); // the update row's insert
                    EXPECT_EQ(soEscritas(retry), escritas) << "the retry";
                }
                fecha(d, novo);
            });
            EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 21"),
                      "mudada");
            EXPECT_EQ(filaArmazenada(), "I I;U P");
            ui::freeComponent(lista);
            lista = nullptr;
        }
    }
}

// A child row its own rules refuse stops the save before the header; the production companies are
// posted by "&Grava" and by "&Novo" alike.
TEST_F(OrdemVendaGravacao, PendingChildRowsArePostedBeforeTheHeader) {
    struct Case {
        const char* name;
        bool novo; // "&Novo", else "&Grava"
        bool recusa;
    };
    for (const Case c :
         {Case{"Grava", false, false}, Case{"Novo", true, false}, Case{"Refused", false, true}}) {
        SCOPED_TRACE(c.name);
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET DISTRIBUI_PRODUCAO_ENCOMENDADA = 1 WHERE "
             "CODIGO_EMPRESA = 1");
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA SET DESCRICAO = 'aberta C' WHERE ID_ORDEM_VENDA = 11");
        abreOrdem(1, 11, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            d.PageControl1->setActivePage(d.TabLinhaProducao);
            d.PageControl1Change(d.PageControl1);
            data::TQuery& producao = *d.Q_OrdemLinhaOP;
            ASSERT_TRUE(producao.Active());
            ASSERT_FALSE(producao.IsEmpty());
            std::string ordem;
            producao.BeforePost = [&](data::TDataSet&) {
                ordem += "producao;";
                if (!c.recusa) return;
                frame::Application().messageDlg("linha recusada", ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
                rtl::abort();
            };
            tabela().BeforePost = [&](data::TDataSet&) { ordem += "cabecalho;"; };
            producao.Edit();
            producao.FieldByName("LIBERADO").setAsInteger(1);
            digita(d, "mudada");
            if (c.recusa) script.box(ui::BoxKind::Warning, "linha recusada");
            d.clickControl(c.novo ? *d.B_Novo : *d.B_Grava);
            EXPECT_EQ(errors, "");
            EXPECT_EQ(ordem, c.recusa ? "producao;" : "producao;cabecalho;");
            EXPECT_EQ(producao.State(), c.recusa ? data::dsEdit : data::dsBrowse);
            EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"),
                      c.recusa ? "aberta C" : "mudada");
            producao.BeforePost = nullptr;
            if (d.modalResult() == ui::mrNone) {
                tabela().Cancel();
                tabela().CancelUpdates();
                producao.Cancel();
                d.clickControl(*d.B_Sair);
            }
        });
        tabela().BeforePost = nullptr;
        EXPECT_EQ(errors, "");
    }
}

TEST_F(OrdemVendaGravacao, NovoSavesAndStartsTheNextOrderWithCategoryAndTypeFree) {
    fila(900, "I", "I");
    abreOrdem(2, 21, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_FALSE(d.rgCategoria->enabled());
        digita(d, "salva pelo novo");
        d.clickControl(*d.B_Novo);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 21"),
                  "salva pelo novo");
        // An integrated order saved by "&Novo" reaches the trade integration as one saved by "&Grava".
        EXPECT_EQ(filaArmazenada(), "I I;U P");
        EXPECT_EQ(tabela().State(), data::dsInsert);
        EXPECT_NE(tabela().FieldByName("ID_ORDEM_VENDA").AsInteger(), 21);
        EXPECT_EQ(d.activeControl(), d.DBEdit1);
        EXPECT_TRUE(d.rgCategoria->enabled());
        EXPECT_TRUE(d.rdgTipo->enabled());
        EXPECT_TRUE(d.pnlTipo->visible());
        tabela().Cancel();
        d.clickControl(*d.B_Sair);
    });
    EXPECT_EQ(errors, "");
}

// "&Sair" leaves the focused field first (its exit rule runs once), then the close question: Cancel
// keeps the window with every dataset open; a real close closes the invoice, container and document
// datasets, and a document row still being edited is discarded.
TEST_F(OrdemVendaGravacao, SairLeavesTheFieldAndClosingClosesTheInvoiceAndDocumentDatasets) {
    exec("INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO) VALUES (1, 'Packing', "
         "'R')");
    exec("INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
         "ID_MODELO_DOCUMENTO) VALUES (1, 11, 1)");
    abre();
    filtra(1, "A", "C");
    ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
    TF_OrdemVendaExportacaoDetalhe* janela = nullptr;
    int saidas = 0;
    auto datasets = [&] {
        return std::vector<data::TQuery*>{janela->Q_Invoice.get(), janela->Q_Container.get(),
                                          janela->Q_ContainerProduto.get(),
                                          janela->Q_OrdemVendaDocumento.get()};
    };
    script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
        auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
        janela = &d;
        for (ui::TTabSheet* aba : {d.TabInvoices, d.TabDocumento}) {
            d.PageControl1->setActivePage(aba);
            d.PageControl1Change(d.PageControl1);
        }
        d.PageControl1->setActivePage(d.TabDados);
        ASSERT_FALSE(d.Q_OrdemVendaDocumento->IsEmpty());
        d.Q_OrdemVendaDocumento->Edit();
        d.Q_OrdemVendaDocumento->FieldByName("ID_MODELO_DOCUMENTO").setAsInteger(2);
        d.DBEdit12->OnExit = [&](ui::TComponent*) { ++saidas; };
        d.DBEdit12->setFocus();
        d.typeText("7");
        d.clickControl(*d.B_Sair);
        EXPECT_EQ(saidas, 1);
        EXPECT_EQ(d.activeControl(), d.DBEdit1);
    });
    // The question comes as the window closes, after each step.
    script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrCancel);
    script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
        auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
        for (data::TQuery* q : datasets())
            EXPECT_TRUE(q->Active()) << q->Name();
        d.clickControl(*d.B_Sair);
        EXPECT_EQ(saidas, 1);
        d.DBEdit12->OnExit = nullptr;
    });
    script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
    lista->clickControl(*lista->B_Altera);
    script.verifyDone();
    EXPECT_EQ(errors, "");
    for (data::TQuery* q : datasets())
        EXPECT_FALSE(q->Active()) << q->Name();
    EXPECT_EQ(valor("SELECT ID_MODELO_DOCUMENTO FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO"), "1");
    EXPECT_EQ(valor("SELECT CODIGO_AGENTE FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"), "~");
}

} // namespace
