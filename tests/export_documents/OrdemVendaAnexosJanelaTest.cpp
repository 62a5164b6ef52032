// The order's attached documents on the real order window and its attachment window: a new document
// stored with its file's last name and content in one transaction, a missing file, a document
// without a file, a change that keeps the name, each save and the delete failed at each of their
// statements in turn, and the document opened from its link.
#include "tests/export_documents/OrdemVendaAnexosFixture.h"

#include "export/documents/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/os/FileReplace.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using anexostest::OrdemVendaAnexosFixture;
using exportorders::TF_OrdemVendaExportacaoDetalhe;
using Janela = exportorders::TF_OrdemVendaExportacaoDetalheDocsAnexos;
using ui::BoxKind;

class OrdemVendaAnexosJanela : public OrdemVendaAnexosFixture {
protected:
    std::string documentos() {
        return linhas("SELECT ID_ORDEM_VENDA_DOCUMENTO_ANEXO, ID_ORDEM_VENDA, NOME_ARQUIVO, OBSERVACAO, ANEXO"
                      " FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO ORDER BY 1");
    }
    // Runs `acao` in the attachment window that `botao` of the tab opens.
    void naJanela(TF_OrdemVendaExportacaoDetalhe& d, ui::TSpeedButton* TF_OrdemVendaExportacaoDetalhe::*botao,
                  const std::function<void(Janela&)>& acao) {
        script.window("TF_OrdemVendaExportacaoDetalheDocsAnexos",
                      [&](ui::TCustomForm& f) { acao(dynamic_cast<Janela&>(f)); });
        d.clickControl(*(d.*botao));
        script.verifyDone();
    }
    static void escreveObservacao(Janela& w, const std::string& texto) {
        w.mmObservacao->setFocus();
        w.mmObservacao->selectAll();
        w.typeText(texto);
    }
};

// A new document: the attach button is on, the file's last name and content are stored with the row,
// the window stays with the row in edit, and "&Grava" saves the remark and closes; the list is read
// again.
TEST_F(OrdemVendaAnexosJanela, ANewDocumentIsStoredWithItsFilesLastNameAndContent) {
    using namespace std::string_literals;
    std::filesystem::create_directory(pasta.path() / "pasta com espaço");
    const std::string pdf = arquivo("pasta com espaço/relatório final.pdf", std::string("PDF\0NOVO", 8));
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocsAnexos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.grdDocsAnexos->describe(),
                  "   [Nome Arquivo] | Observação\n>  contrato.pdf | assinado\n");
        naJanela(d, &TF_OrdemVendaExportacaoDetalhe::btnAdicionarDoc, [&](Janela& w) {
            EXPECT_EQ(w.caption(), "Documentos Anexos");
            EXPECT_TRUE(w.btnAnexarDocumento->enabled());
            EXPECT_TRUE(w.edtArquivo->readOnly());
            escreveObservacao(w, "cópia");
            script.openFile(pdf);
            w.clickControl(*w.btnAnexarDocumento);
            EXPECT_EQ(errors, "");
            EXPECT_EQ(w.edtArquivo->text(), "relatório final.pdf");
            EXPECT_EQ(d.qryDocsAnexos->State(), data::dsEdit);
            EXPECT_EQ(documentos(), "1|11|relatório final.pdf|cópia|PDF"s + '\0' + "NOVO" +
                                        ";700|11|contrato.pdf|assinado|PDF-700");
            escreveObservacao(w, "cópia revista");
            w.clickControl(*w.B_Grava);
            EXPECT_NE(w.modalResult(), 0) << "saved and closed";
        });
        EXPECT_EQ(d.qryDocsAnexos->RecordCount(), 2);
        EXPECT_EQ(linhas("SELECT OBSERVACAO FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO WHERE "
                         "ID_ORDEM_VENDA_DOCUMENTO_ANEXO = 1"),
                  "cópia revista");
    });
    EXPECT_EQ(errors, "");
}

// A file that is not there stores nothing; a document without a file is refused at the save.
TEST_F(OrdemVendaAnexosJanela, AMissingFileOrNoFileStoresNothing) {
    const std::string antes = documentos();
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocsAnexos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        naJanela(d, &TF_OrdemVendaExportacaoDetalhe::btnAdicionarDoc, [&](Janela& w) {
            script.openFile(pasta.file("sumiu.pdf"));
            script.box(BoxKind::Error, "O arquivo não foi encontrado!");
            w.clickControl(*w.btnAnexarDocumento);
            script.box(BoxKind::Error, "É necessário anexar um arquivo! Por favor verifique!");
            w.clickControl(*w.B_Grava);
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(documentos(), antes);
            d.qryDocsAnexos->Cancel();
            w.close();
        });
    });
    EXPECT_EQ(documentos(), antes);
    EXPECT_EQ(errors, "");
}

// A change cannot attach another file: only the remark changes, the name and content stay.
TEST_F(OrdemVendaAnexosJanela, AChangeKeepsTheFileAndChangesOnlyTheRemark) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocsAnexos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        naJanela(d, &TF_OrdemVendaExportacaoDetalhe::btnAlterarDoc, [&](Janela& w) {
            EXPECT_FALSE(w.btnAnexarDocumento->enabled());
            EXPECT_EQ(w.edtArquivo->text(), "contrato.pdf");
            escreveObservacao(w, "assinado e registrado");
            w.clickControl(*w.B_Grava);
        });
    });
    EXPECT_EQ(documentos(), "700|11|contrato.pdf|assinado e registrado|PDF-700");
    EXPECT_EQ(errors, "");
}

// The attach's save fails at each statement in turn: nothing is stored (no row without content), the
// window keeps the name and remark; a failed content write shows its own box; the retry stores both.
TEST_F(OrdemVendaAnexosJanela, EachStatementOfTheAttachFailsInTurnAndTheRetryStoresRowAndContent) {
    const std::string doc = arquivo("carta.odt", "ODT-1");
    const std::string antes = documentos();
    std::vector<std::string> recebidos;
    conexao().setStatementObserver([&](const std::string& texto, const db::Params&) {
        recebidos.push_back(texto.substr(0, texto.find_first_of(" \n")));
    });
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocsAnexos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        naJanela(d, &TF_OrdemVendaExportacaoDetalhe::btnAdicionarDoc, [&](Janela& w) {
            escreveObservacao(w, "carta");
            const std::vector<std::string> passos = {"INSERT", "UPDATE", "COMMIT"};
            for (std::size_t passo = 1; passo <= passos.size(); ++passo) {
                SCOPED_TRACE("failing statement " + std::to_string(passo));
                errors.clear();
                recebidos.clear();
                const int inicio = conexao().statementsReceived();
                conexao().failStatement(static_cast<int>(passo));
                script.openFile(doc);
                if (passos[passo - 1] == "UPDATE")
                    script.box(BoxKind::Error, std::string("Erro ao anexar o documento. Erro: ") +
                                                   db::Connection::kInjectedFailure);
                w.clickControl(*w.btnAnexarDocumento);
                script.verifyDone();
                conexao().clearStatementFailure();
                if (conexao().statementsReceived() - inicio > static_cast<int>(recebidos.size()))
                    recebidos.push_back("COMMIT");
                ASSERT_EQ(recebidos.size(), passo);
                EXPECT_EQ(recebidos.back(), passos[passo - 1]);
                EXPECT_EQ(errors, passos[passo - 1] == "UPDATE" ? "" : db::Connection::kInjectedFailure);
                EXPECT_EQ(documentos(), antes);
                EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
                EXPECT_TRUE(w.visible());
                EXPECT_EQ(w.edtArquivo->text(), "carta.odt");
                EXPECT_EQ(d.qryDocsAnexos->FieldByName("OBSERVACAO").AsString(), "carta");
            }
            errors.clear();
            // "&Grava" retries with the file chosen last.
            w.clickControl(*w.B_Grava);
            EXPECT_EQ(errors, "");
        });
    });
    conexao().setStatementObserver(nullptr);
    EXPECT_EQ(documentos(), "1|11|carta.odt|carta|ODT-1;700|11|contrato.pdf|assinado|PDF-700");
    EXPECT_EQ(errors, "");
}

// A change's save and the delete, failed at each statement in turn.
TEST_F(OrdemVendaAnexosJanela, EachStatementOfAChangeAndOfTheDeleteFailsInTurn) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocsAnexos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = documentos();
        naJanela(d, &TF_OrdemVendaExportacaoDetalhe::btnAlterarDoc, [&](Janela& w) {
            escreveObservacao(w, "revisto");
            EXPECT_GE(falhaCadaComando(
                          [&] {
                              w.clickControl(*w.B_Grava);
                              return !errors.empty();
                          },
                          [&] {
                              EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                              EXPECT_EQ(documentos(), antes);
                              EXPECT_TRUE(w.visible());
                              EXPECT_EQ(d.qryDocsAnexos->FieldByName("OBSERVACAO").AsString(), "revisto");
                          }),
                      2);
        });
        const std::string depois = documentos();
        EXPECT_EQ(depois, "700|11|contrato.pdf|revisto|PDF-700");
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        d.clickControl(*d.btnExcluirDoc);
        EXPECT_EQ(documentos(), depois);
        excluiFalhandoCadaComando(d, *d.btnExcluirDoc, *d.qryDocsAnexos, [&] { return documentos(); });
        EXPECT_EQ(documentos(), "");
    });
    EXPECT_EQ(errors, "");
}

// A click on the name's link writes the document into the user's private folder and opens it.
TEST_F(OrdemVendaAnexosJanela, TheNamesLinkOpensTheDocument) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocsAnexos,
              [&](TF_OrdemVendaExportacaoDetalhe& d) { d.cxGrdDocsAnexos->clickCell(0, 0); });
    std::string conteudo;
    ASSERT_TRUE(os::readWholeFile(pasta.file("orvalis/files/contrato.pdf"), conteudo));
    EXPECT_EQ(conteudo, "PDF-700");
    ASSERT_EQ(programas.calls().size(), 1u);
    EXPECT_EQ(errors, "");
}

} // namespace
