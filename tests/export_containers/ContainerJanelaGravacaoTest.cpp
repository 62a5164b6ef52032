// The container window's writes: certificates and shipping marks written at once (each write failed
// at each of its statements in turn), a new container saved before its first child row, the indirect
// export's referenced entry invoices and their removal on untick, the lookups, and the save.
#include "tests/export_containers/ContainerJanelaFixture.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Field.h"
#include "platform/ui/Keys.h"

#include <string>
#include <vector>

namespace {

using containertest::ContainerJanelaFixture;
using containertest::TF_OrdemVendaExportacaoDetalhe;
using containertest::TF_OrdemVendaExportacaoDetalheContainer;
using ui::BoxKind;

class ContainerJanelaGravacao : public ContainerJanelaFixture {
protected:
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
    ~ContainerJanelaGravacao() override { conexao.clearStatementFailure(); }

    // The first column of each row the search lists; the row whose column `coluna` reads `escolha` is
    // confirmed (none: the search is cancelled).
    void pesquisa(std::string& visto, const std::string& escolha, int coluna = 0) {
        script.window("TF_PesquisaGlobal5", [&visto, escolha, coluna](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            int linha = 0;
            int achada = -1;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                visto += " " + p.Query.Fields()[coluna].AsString();
                if (p.Query.Fields()[coluna].AsString() == escolha) achada = linha;
            }
            if (achada < 0) {
                f.sendKey(ui::VK_ESCAPE);
                return;
            }
            p.DBGrid1->clickCell(achada, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    std::string contagem(const std::string& tabela, const std::string& condicao = "ID_CONTAINER = 7") {
        return valor("SELECT COUNT(*) FROM NOVRA_VEN." + tabela + " WHERE " + condicao);
    }
};

// A certificate and a shipping mark, each posted with its write failed at each statement in turn:
// nothing stored, the row back in edit with the typed value, the next post stores it. Deleting asks
// first; a failed delete brings the row back.
TEST_F(ContainerJanelaGravacao, CertificatesAndShippingMarksAreWrittenAtOnceAndSurviveAFailedWrite) {
    struct Case {
        const char* name;
        const char* tabela;
        const char* campo;
    };
    const std::vector<Case> cases = {
        {"Certificate", "CONTAINER_CERTIFICADO", "NUMERO"},
        {"ShippingMark", "CONTAINER_SHIPING", "SHIPING_MARK"},
    };
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe&) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const bool certificado = std::string(c.tabela) == "CONTAINER_CERTIFICADO";
            data::TQuery& q = certificado ? *w.Q_ContainerCertificado : *w.Q_ShipingMarks;
            ui::TSpeedButton& adiciona = certificado ? *w.btnAddContainerCertificado : *w.btnAddShiping;
            ui::TSpeedButton& exclui = certificado ? *w.btnExcluiContainerCertificado : *w.btnExcluirShiping;
            w.PageControl1->selectTab(certificado ? *w.tabCertificados : *w.tabShipingMarks);
            int falhas = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(n);
                w.clickControl(adiciona);
                ASSERT_EQ(q.State(), data::dsInsert);
                EXPECT_EQ(q.FieldByName("ID_CONTAINER").AsInteger(), 7);
                if (certificado) {
                    EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO").AsString(), "Sanitário");
                }
                const std::string texto = std::string(c.name) + "-" + std::to_string(n);
                q.FieldByName(c.campo).setAsString(texto);
                const std::string antes = contagem(c.tabela);
                conexao.failStatement(n);
                try {
                    q.Post();
                } catch (const std::exception&) {
                    ++falhas;
                    conexao.clearStatementFailure();
                    EXPECT_EQ(contagem(c.tabela), antes);
                    EXPECT_EQ(q.State(), data::dsEdit);
                    EXPECT_EQ(q.FieldByName(c.campo).AsString(), texto);
                    q.Post();
                    EXPECT_EQ(
                        contagem(c.tabela, std::string(c.campo) + " = '" + texto + "' AND ID_CONTAINER = 7"),
                        "1");
                    continue;
                }
                conexao.clearStatementFailure();
                break;
            }
            EXPECT_GE(falhas, 1);
            if (certificado) {
                EXPECT_EQ(valor("SELECT MIN(TIPO) || MAX(TIPO) FROM NOVRA_VEN.CONTAINER_CERTIFICADO"),
                          "SASA");
            }

            const std::string total = contagem(c.tabela);
            script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
            w.clickControl(exclui);
            EXPECT_EQ(contagem(c.tabela), total);
            script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            conexao.failStatement(1);
            w.clickControl(exclui);
            conexao.clearStatementFailure();
            EXPECT_NE(errors, "");
            errors.clear();
            EXPECT_EQ(contagem(c.tabela), total);
            EXPECT_EQ(std::to_string(q.RecordCount()), total);
            script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            w.clickControl(exclui);
            EXPECT_EQ(std::to_string(q.RecordCount() + 1), total);
            EXPECT_EQ(contagem(c.tabela), std::to_string(q.RecordCount()));
            script.verifyDone();
        }
        // An empty shipping mark is refused and stays in the grid to be typed.
        w.clickControl(*w.btnAddShiping);
        script.box(BoxKind::Error, "Informe o Shiping! ");
        EXPECT_THROW(w.Q_ShipingMarks->Post(), rtl::Abort);
        EXPECT_EQ(w.Q_ShipingMarks->State(), data::dsInsert);
        w.Q_ShipingMarks->Cancel();
        script.verifyDone();
    });
    EXPECT_EQ(errors, "");
}

// A certificate added to a new container saves the container first and puts it back into edit, so
// that the certificate refers to a stored container.
TEST_F(ContainerJanelaGravacao, AChildOfANewContainerIsWrittenAfterTheContainer) {
    abreContainer(0, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        ASSERT_EQ(d.Q_Container->State(), data::dsInsert);
        d.Q_Container->FieldByName("NUMERO_CONTAINER").setAsString("NOVO-1");
        w.PageControl1->selectTab(*w.tabCertificados);
        w.clickControl(*w.btnAddContainerCertificado);
        EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
        const std::string id = d.Q_Container->FieldByName("ID_CONTAINER").AsString();
        EXPECT_EQ(valor("SELECT NUMERO_CONTAINER FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = " + id),
                  "NOVO-1");
        w.Q_ContainerCertificado->FieldByName("NUMERO").setAsString("SA-77");
        w.Q_ContainerCertificado->Post();
        EXPECT_EQ(valor("SELECT ID_CONTAINER FROM NOVRA_VEN.CONTAINER_CERTIFICADO WHERE NUMERO = 'SA-77'"),
                  id);
    });
    EXPECT_EQ(errors, "");
}

// The indirect export: the entry-invoice search lists only the supplier's finished model-55
// invoices not yet referenced; without a supplier nothing is searched; a container marked without a
// referenced invoice cannot be closed.
TEST_F(ContainerJanelaGravacao, TheIndirectExportReferencesTheSuppliersFinishedInvoices) {
    exec("UPDATE NOVRA_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1 WHERE ID_CONTAINER = 7");
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_TRUE(w.B_IncluiNota->enabled());
        w.PageControl1->selectTab(*w.tabExportacaoIndireta);
        // Without a supplier the save that comes first refuses the container, so nothing is searched.
        script.box(BoxKind::Error, "Este Container está marcado como Exportação Indireta e não foi informado "
                                   "o Fornecedor! Por favor, verifique! ");
        w.clickControl(*w.B_IncluiNota);
        script.verifyDone();
        EXPECT_EQ(contagem("CONTAINER_EXPORT_INDIRETA"), "0");

        d.Q_Container->FieldByName("CODIGO_FORNECEDOR_IND").setValue(71);
        std::string primeira, segunda;
        pesquisa(primeira, "801", 4);
        w.clickControl(*w.B_IncluiNota);
        pesquisa(segunda, "none", 4);
        w.clickControl(*w.B_IncluiNota);
        script.verifyDone();
        EXPECT_EQ(primeira, " 804 801");
        EXPECT_EQ(segunda, " 804");
        EXPECT_EQ(valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM NOVRA_VEN.CONTAINER_EXPORT_INDIRETA"
                        " WHERE ID_CONTAINER = 7"),
                  "801");
        EXPECT_EQ(valor("SELECT CODIGO_FORNECEDOR_IND FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"),
                  "71");
        EXPECT_EQ(w.Q_ExportIndireta->FieldByName("nome_cliente_fornecedor").AsString(), "DESPACHA");
        EXPECT_TRUE(w.edtFornecedor->enabled());

        // Removing the only reference leaves the container marked without one: it cannot be closed;
        // unticking the box lets it close.
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        w.clickControl(*w.B_ExcluiNota);
        EXPECT_EQ(contagem("CONTAINER_EXPORT_INDIRETA"), "0");
        EXPECT_FALSE(w.edtFornecedor->enabled());
        script.box(BoxKind::Error, "Este Container está marcado como Exportação Indireta e não foi informado "
                                   "nenhuma Nota de Entrada! Por favor, verifique!");
        script.window("TF_OrdemVendaExportacaoDetalheContainer", [&](ui::TCustomForm&) {
            w.PageControl1->selectTab(*w.tabExportacaoIndireta);
            w.clickControl(*w.DBCB_ExportacaoIndireta);
            EXPECT_EQ(valor("SELECT EXPORTACAO_INDIRETA FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"),
                      "0");
            w.clickControl(*w.B_Sair);
        });
        w.clickControl(*w.B_Sair);
    });
    EXPECT_EQ(errors, "");
}

// Unticking saves the container unmarked and deletes every reference in one transaction: failed at
// each statement in turn, nothing changes in the database and the untick stays in the window; the
// retry stores both.
TEST_F(ContainerJanelaGravacao, UntickingDeletesEveryReferenceWithTheSaveOrNothing) {
    exec("UPDATE NOVRA_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1, CODIGO_FORNECEDOR_IND = 71 WHERE "
         "ID_CONTAINER = 7");
    for (int id : {801, 804})
        exec("INSERT INTO NOVRA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER,"
             " SEQUENCIAL_NOTA_ENTRADA) VALUES (" +
             std::to_string(id) + ", 7, " + std::to_string(id) + ")");
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(w.Q_ExportIndireta->RecordCount(), 2);
        w.PageControl1->selectTab(*w.tabExportacaoIndireta);
        int falhas = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            conexao.failStatement(n);
            w.clickControl(*w.DBCB_ExportacaoIndireta);
            conexao.clearStatementFailure();
            // A failure after the commit (re-reading the references) leaves the work stored.
            if (errors.empty() || contagem("CONTAINER_EXPORT_INDIRETA") == "0") break;
            errors.clear();
            ++falhas;
            EXPECT_EQ(contagem("CONTAINER_EXPORT_INDIRETA"), "2");
            EXPECT_EQ(valor("SELECT EXPORTACAO_INDIRETA FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"),
                      "1");
            EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
            EXPECT_EQ(d.Q_Container->FieldByName("EXPORTACAO_INDIRETA").AsInteger(), 0);
            // The person ticks the box again to untick it once more.
            d.Q_Container->FieldByName("EXPORTACAO_INDIRETA").setValue(1);
        }
        EXPECT_GE(falhas, 2);
        EXPECT_EQ(contagem("CONTAINER_EXPORT_INDIRETA"), "0");
        EXPECT_EQ(valor("SELECT NVL(EXPORTACAO_INDIRETA, -1) || '/' || NVL(CODIGO_FORNECEDOR_IND, -1)"
                        " FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"),
                  "0/-1");
        EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
        if (!errors.empty()) {
            errors.clear();
            w.PageControl1->selectTab(*w.tabExportacaoIndireta);
            w.clickControl(*w.DBCB_ExportacaoIndireta);
            w.clickControl(*w.DBCB_ExportacaoIndireta);
        }
        EXPECT_EQ(w.Q_ExportIndireta->RecordCount(), 0);
        EXPECT_FALSE(w.B_IncluiNota->enabled());
        EXPECT_EQ(w.edtFornecedor->color(), ui::clMenu);
        w.clickControl(*w.B_Sair);
        EXPECT_NE(w.modalResult(), 0);
    });
    EXPECT_EQ(errors, "");
}

// Codes typed and left: the names they fill, and the inactive partners refused with the focus kept.
TEST_F(ContainerJanelaGravacao, TypedCodesFillTheirNamesOrAreRefused) {
    const std::string inativ = " encontra-se inativad";
    const std::string cadastro = " no Sistema. Verificar o Cadastro de Entidades! ";
    struct Case {
        const char* name;
        const char* edit;
        const char* texto;
        const char* campo;
        const char* nome;
        std::string erro;
    };
    const std::vector<Case> cases = {
        {"Warehouse", "edtArmazem", "3", "DESCRICAO_ARMAZEM", "PORTO SECO", ""},
        {"UnknownWarehouse", "edtArmazem", "9", "DESCRICAO_ARMAZEM", "", ""},
        {"Carrier", "edtTransportadora", "61", "RAZAO_SOCIAL_TRANSPORTADORA", "RODA VIVA", ""},
        {"InactiveCarrier", "edtTransportadora", "62", "RAZAO_SOCIAL_TRANSPORTADORA", "PARADA",
         "Atenção! Essa Transportadora" + inativ + "a" + cadastro},
        {"Supplier", "edtFornecedor", "71", "RAZAO_FORNECEDOR_IND", "DESPACHA", ""},
        {"InactiveSupplier", "edtFornecedor", "72", "RAZAO_FORNECEDOR_IND", "FECHADA",
         "Atenção! Esse Fornecedor" + inativ + "o" + cadastro},
    };
    exec("UPDATE NOVRA_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1, TIPO_ESTUFAGEM = 'T' WHERE ID_CONTAINER = "
         "7");
    exec("INSERT INTO NOVRA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER,"
         " SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7, 801)");
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto* edit = dynamic_cast<ui::TDBEdit*>(w.findComponent(c.edit));
            ASSERT_NE(edit, nullptr);
            const bool indireta = edit == w.edtFornecedor;
            w.PageControl1->selectTab(indireta ? *w.tabExportacaoIndireta : *w.tabProdutos);
            ui::TWinControl& destino = indireta ? static_cast<ui::TWinControl&>(*w.cxGridNotas)
                                                : static_cast<ui::TWinControl&>(*w.edtLacre);
            if (!c.erro.empty()) script.box(BoxKind::Error, c.erro);
            edit->setFocus();
            w.typeText(c.texto);
            w.clickControl(destino);
            EXPECT_EQ(d.Q_Container->FieldByName(c.campo).AsString(), c.nome);
            EXPECT_EQ(w.activeControl() == edit, !c.erro.empty());
            if (!c.erro.empty()) {
                edit->selectAll();
                w.typeText("\b");
                w.clickControl(destino);
            }
            script.verifyDone();
        }
    });
    EXPECT_EQ(errors, "");
}

// "&Grava" failed at each statement of the save: the window stays with the typed value in edit and
// nothing stored; pressing it again stores it and closes the window.
TEST_F(ContainerJanelaGravacao, TheSaveFailedAtEachStatementKeepsTheValueAndTheRetryStoresIt) {
    int falhas = 0;
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        const std::string lacre = "L-" + std::to_string(n);
        bool falhou = false;
        abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
            d.Q_Container->FieldByName("LACRE").setAsString(lacre);
            conexao.failStatement(n);
            w.clickControl(*w.B_Grava);
            conexao.clearStatementFailure();
            if (errors.empty()) return;
            falhou = true;
            errors.clear();
            EXPECT_EQ(w.modalResult(), 0);
            EXPECT_EQ(d.Q_Container->State(), data::dsEdit);
            EXPECT_EQ(d.Q_Container->FieldByName("LACRE").AsString(), lacre);
            EXPECT_NE(valor("SELECT LACRE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"), lacre);
            w.clickControl(*w.B_Grava);
            EXPECT_NE(w.modalResult(), 0);
        });
        EXPECT_EQ(valor("SELECT LACRE FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"), lacre);
        EXPECT_EQ(errors, "");
        if (!falhou) break;
        ++falhas;
    }
    EXPECT_GE(falhas, 1);
}

// F3 in the carrier code searches the carriers with an entity; a cancelled search changes nothing,
// a chosen one fills code and name. "&Grava" posts a shipping mark being typed and saves.
TEST_F(ContainerJanelaGravacao, TheCarrierSearchAndTheSaveOfATypedShippingMark) {
    // A warehouse container that has what its save requires but the carrier.
    exec("UPDATE NOVRA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T', ID_ARMAZEM_EXPORTACAO = 3, PLACA_VEICULO = "
         "'ABC1D23', LACRE = 'L-1' WHERE ID_CONTAINER = 7");
    abreContainer(7, [&](TF_OrdemVendaExportacaoDetalheContainer& w, TF_OrdemVendaExportacaoDetalhe& d) {
        std::string cancelada, escolhida;
        pesquisa(cancelada, "none");
        w.edtTransportadora->setFocus();
        w.sendKey(ui::VK_F3);
        EXPECT_TRUE(d.Q_Container->FieldByName("SEQUENCIAL_TRANSPORTADORA").IsNull());
        pesquisa(escolhida, "61");
        w.sendKey(ui::VK_F3);
        script.verifyDone();
        EXPECT_EQ(cancelada, " 62 61");
        EXPECT_EQ(d.Q_Container->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 61);
        EXPECT_EQ(d.Q_Container->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "RODA VIVA");

        w.PageControl1->selectTab(*w.tabShipingMarks);
        w.clickControl(*w.btnAddShiping);
        w.Q_ShipingMarks->FieldByName("SHIPING_MARK").setAsString("KSL/HAMBURG");
        w.clickControl(*w.B_Grava);
        EXPECT_NE(w.modalResult(), 0);
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(valor("SELECT SHIPING_MARK FROM NOVRA_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 7"),
              "KSL/HAMBURG");
    EXPECT_EQ(valor("SELECT SEQUENCIAL_TRANSPORTADORA FROM NOVRA_VEN.CONTAINER WHERE ID_CONTAINER = 7"),
              "61");
}

} // namespace
