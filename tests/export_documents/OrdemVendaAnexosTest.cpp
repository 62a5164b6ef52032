// The order's image attachments and document models on the real order window: the lists, adding and
// deleting rows written at once, a file loaded with its name and content in one transaction, the
// stored file opened from the user's private folder, the model search and the typed code held to the
// same tests, each write failed at each of its statements in turn, and the documents window.
#include "tests/export_documents/OrdemVendaAnexosFixture.h"

#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "forms/base/FluxoRegistro.h"
#include "platform/data/Field.h"
#include "platform/os/FileReplace.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/DBGrid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using anexostest::OrdemVendaAnexosFixture;
using exportorders::TF_OrdemVendaExportacaoDetalhe;
using ui::BoxKind;

class OrdemVendaAnexos : public OrdemVendaAnexosFixture {
protected:
    std::string anexos() {
        return linhas("SELECT ID_ORDEM_VENDA_ANEXO, ID_ORDEM_VENDA, DESCRICAO, NOME_ARQUIVO, ARQUIVO"
                      " FROM NOVRA_VEN.ORDEM_VENDA_ANEXO ORDER BY 1");
    }
    std::string modelos() {
        return linhas("SELECT ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, ID_MODELO_DOCUMENTO"
                      " FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO ORDER BY 1");
    }
    static std::string campo(data::TQuery& q, const char* nome) {
        const data::TField& f = q.FieldByName(nome);
        return f.IsNull() ? "~" : f.AsString();
    }
    // Presses the "Nome Arquivo" button of the current attachment; whether it raised.
    static bool carrega(TF_OrdemVendaExportacaoDetalhe& d) {
        d.cxGrid5DBTableView1->setFocusedColumn(d.cxGrid5DBTableView1NOME_ARQUIVO);
        try {
            d.cxGrid5DBTableView1->clickEditButton();
        } catch (const rtl::Abort&) {
            return false;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), db::Connection::kInjectedFailure);
            return true;
        }
        return false;
    }
    // Types `codigo` into the current model's "Código" cell and leaves the cell.
    static void digitaCodigo(TF_OrdemVendaExportacaoDetalhe& d, const char* codigo) {
        d.cxGrid6->setFocus();
        d.cxGrid6DBTableView1->setFocusedColumn(d.cxGrid6DBTableView1ID_MODELO_DOCUMENTO);
        d.typeText(codigo);
        try {
            d.cxGrid6DBTableView1->setFocusedColumn(d.cxGrid6DBTableView1MODELO);
        } catch (const rtl::Abort&) { // a refusal: its box was shown
        }
    }
};

// The header being edited is saved before a new attachment; the new one takes its key from the
// sequence and is written when posted; the delete asks first.
TEST_F(OrdemVendaAnexos, AttachmentsAreListedAddedAndDeletedAtOnce) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabProdutos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.GroupBoxAnexos->caption(), "Anexos");
        EXPECT_EQ(d.cxGrid5DBTableView1->describe(),
                  "   [Descrição] | Nome Arquivo\n>  rótulo | rotulo.jpg\n");
        tabela().FieldByName("DESCRICAO").setAsString("cabeçalho salvo");
        d.clickControl(*d.SpeedButton6);
        EXPECT_EQ(valor("SELECT DESCRICAO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"),
                  "cabeçalho salvo");
        EXPECT_EQ(tabela().State(), data::dsEdit);
        ASSERT_EQ(d.Q_Anexos->State(), data::dsInsert);
        d.Q_Anexos->FieldByName("DESCRICAO").setAsString("capa");
        d.Q_Anexos->Post();
        EXPECT_FALSE(d.Q_Anexos->UpdatesPending());
        EXPECT_EQ(anexos(), "1|11|capa|~|~;800|11|rótulo|rotulo.jpg|JPG-800");

        ASSERT_TRUE(d.Q_Anexos->Locate("ID_ORDEM_VENDA_ANEXO", 800));
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrNo);
        d.clickControl(*d.SpeedButton7);
        EXPECT_EQ(anexos(), "1|11|capa|~|~;800|11|rótulo|rotulo.jpg|JPG-800");
        script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
        d.clickControl(*d.SpeedButton7);
        EXPECT_EQ(anexos(), "1|11|capa|~|~");
        EXPECT_EQ(d.Q_Anexos->RecordCount(), 1);
    });
    EXPECT_EQ(errors, "");
}

// Only the exact extensions load; the stored name is the file's last component; the attachment is in
// edit afterwards in every case.
TEST_F(OrdemVendaAnexos, ALoadedFileMustBeBmpOrJpgAndIsStoredUnderItsLastName) {
    std::filesystem::create_directory(pasta.path() / "fotos");
    struct Case {
        const char* name;
        std::string arquivo; // empty: the dialog is cancelled
        bool aceito;
    };
    const std::vector<Case> cases = {
        {"Gif", arquivo("foto.gif", "GIF"), false},
        {"MixedCase", arquivo("foto.Jpg", "JPG?"), false},
        {"NoExtension", arquivo("foto", "X"), false},
        {"Cancelled", "", false},
        {"UpperJpg", arquivo("fotos/foto.JPG", "JPG-NOVO"), true},
        {"LowerBmp", arquivo("fotos/capa.bmp", "BMP-NOVO"), true},
    };
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabProdutos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string antes = anexos();
            if (c.arquivo.empty()) {
                script.cancelOpenFile();
            } else {
                script.openFile(c.arquivo);
                if (!c.aceito) script.box(BoxKind::Error, " Tipo de Arquivo inválido! ");
            }
            EXPECT_FALSE(carrega(d));
            script.verifyDone();
            EXPECT_EQ(d.Q_Anexos->State(), data::dsEdit);
            if (!c.aceito) {
                EXPECT_EQ(anexos(), antes);
            } else {
                const std::string nome = std::filesystem::path(c.arquivo).filename().string();
                std::string conteudo;
                ASSERT_TRUE(os::readWholeFile(c.arquivo, conteudo));
                EXPECT_EQ(anexos(), "800|11|rótulo|" + nome + "|" + conteudo);
            }
            d.Q_Anexos->Cancel();
        }
    });
    EXPECT_EQ(errors, "");
}

// A load fails at each of its statements in turn, into the stored attachment and into a new one:
// neither its name nor its content is stored, the row stays in edit as typed, and the retry stores
// both.
TEST_F(OrdemVendaAnexos, EachStatementOfAFileLoadFailsInTurnAndTheRetryStoresNameAndContent) {
    const std::string bmp = arquivo("nova.bmp", "BMP-NOVA");
    struct Case {
        const char* name;
        bool novo;
        std::string depois;
    };
    const std::vector<Case> cases = {
        {"Stored", false, "800|11|rótulo|nova.bmp|BMP-NOVA"},
        {"New", true, "1|11|selo|nova.bmp|BMP-NOVA;800|11|rótulo|rotulo.jpg|JPG-800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabProdutos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
            if (c.novo) {
                d.clickControl(*d.SpeedButton6);
                d.Q_Anexos->FieldByName("DESCRICAO").setAsString("selo");
            }
            const std::string antes = anexos();
            const int falhas = falhaCadaComando(
                [&] {
                    script.openFile(bmp);
                    return carrega(d);
                },
                [&] {
                    EXPECT_EQ(anexos(), antes);
                    EXPECT_EQ(d.Q_Anexos->State(), data::dsEdit);
                    EXPECT_EQ(campo(*d.Q_Anexos, "DESCRICAO") + "|" + campo(*d.Q_Anexos, "NOME_ARQUIVO"),
                              std::string(c.novo ? "selo" : "rótulo") + "|nova.bmp");
                });
            EXPECT_GE(falhas, 3);
            EXPECT_EQ(anexos(), c.depois);
            EXPECT_FALSE(d.Q_Anexos->UpdatesPending());
            d.Q_Anexos->Cancel();
        });
        exec("DELETE FROM NOVRA_VEN.ORDEM_VENDA_ANEXO WHERE ID_ORDEM_VENDA_ANEXO <> 800");
        exec("UPDATE NOVRA_VEN.ORDEM_VENDA_ANEXO SET NOME_ARQUIVO = 'rotulo.jpg', ARQUIVO = 'JPG-800'");
    }
    EXPECT_EQ(errors, "");
}

// A typed attachment's post and a delete, failed at each statement in turn: the post keeps the row in
// edit as typed, the delete brings the row back; each retry goes through.
TEST_F(OrdemVendaAnexos, EachStatementOfAPostAndOfADeleteFailsInTurn) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabProdutos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        const std::string antes = anexos();
        ASSERT_TRUE(d.Q_Anexos->Locate("ID_ORDEM_VENDA_ANEXO", 800));
        d.Q_Anexos->Edit();
        d.Q_Anexos->FieldByName("DESCRICAO").setAsString("rótulo novo");
        EXPECT_GE(falhaCadaComando(
                      [&] {
                          try {
                              d.Q_Anexos->Post();
                          } catch (const rtl::DatabaseError&) {
                              return true;
                          }
                          return false;
                      },
                      [&] {
                          EXPECT_EQ(anexos(), antes);
                          EXPECT_EQ(d.Q_Anexos->State(), data::dsEdit);
                          EXPECT_EQ(campo(*d.Q_Anexos, "DESCRICAO"), "rótulo novo");
                      }),
                  1);
        EXPECT_EQ(anexos(), "800|11|rótulo novo|rotulo.jpg|JPG-800");

        excluiFalhandoCadaComando(d, *d.SpeedButton7, *d.Q_Anexos, [&] { return anexos(); });
        EXPECT_EQ(anexos(), "");
    });
    EXPECT_EQ(errors, "");
}

// The view writes the stored content into the user's private folder under the stored name, again
// over the first copy the second time, and opens it; an attachment not stored opens nothing.
TEST_F(OrdemVendaAnexos, TheViewWritesTheStoredFileIntoThePrivateFolderAndOpensIt) {
    const std::string gravado = pasta.file("orvalis/files/rotulo.jpg");
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabProdutos, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        for (const char* conteudo : {"JPG-800", "JPG-800-B"}) {
            exec(std::string("UPDATE NOVRA_VEN.ORDEM_VENDA_ANEXO SET ARQUIVO = '") + conteudo + "'");
            d.clickControl(*d.SpeedButton5);
            std::string lido;
            ASSERT_TRUE(os::readWholeFile(gravado, lido));
            EXPECT_EQ(lido, conteudo);
        }
        ASSERT_EQ(programas.calls().size(), 2u);
        EXPECT_EQ(programas.calls()[1].argv.back(), gravado);
        d.clickControl(*d.SpeedButton6);
        d.clickControl(*d.SpeedButton5);
        EXPECT_EQ(programas.calls().size(), 2u);
        d.Q_Anexos->Cancel();
    });
    EXPECT_EQ(errors, "");
}

// The search offers the models of granted groups not yet chosen; the choice brings its description
// and type; "Visualizar o Anexo" follows whether the list has rows.
TEST_F(OrdemVendaAnexos, TheModelSearchOffersGrantedModelsNotYetChosen) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocumento, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        EXPECT_EQ(d.cxGrid6DBTableView1->describe(),
                  "   [Código] | Modelo | Tipo\n>  4 | Fatura | Relatório\n");
        EXPECT_TRUE(d.B_ImprimeDocumento->enabled());
        d.Adiciona1Documento->click();
        ASSERT_EQ(d.Q_OrdemVendaDocumento->State(), data::dsInsert);
        std::string vistos;
        script.window("TF_PesquisaGlobal5", [&](ui::TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            for (const std::string& titulo : p.ComboBox1->items())
                vistos += titulo + ";";
            int linha = 0, escolhida = 0;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next(), ++linha) {
                vistos += " " + p.Query.Fields()[0].AsString();
                if (p.Query.Fields()[0].AsString() == "2") escolhida = linha;
            }
            p.DBGrid1->clickCell(escolhida, 0);
            f.sendKey(ui::VK_RETURN);
        });
        d.cxGrid6->setFocus();
        d.cxGrid6DBTableView1->setFocusedColumn(d.cxGrid6DBTableView1ID_MODELO_DOCUMENTO);
        d.sendKey(ui::VK_F3);
        script.verifyDone();
        EXPECT_EQ(vistos, "Código;Modelo;Tipo; 1 2");
        EXPECT_EQ(campo(*d.Q_OrdemVendaDocumento, "MODELO") + "|" + campo(*d.Q_OrdemVendaDocumento, "TIPO"),
                  "Carta ao Banco|Documento");
        d.Q_OrdemVendaDocumento->Post();
        EXPECT_EQ(modelos(), "1|11|2;900|11|4");

        for (int i = 0; i < 2; ++i) {
            script.box(BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
            d.Exclui1Documento->click();
        }
        EXPECT_EQ(modelos(), "");
        EXPECT_FALSE(d.B_ImprimeDocumento->enabled());
    });
    EXPECT_EQ(errors, "");
}

// A typed code is refused when the search would not offer it, and does not stay; an accepted one
// brings its description and type.
TEST_F(OrdemVendaAnexos, ATypedModelCodePassesTheSearchsTests) {
    struct Case {
        const char* name;
        const char* codigo;
        const char* aviso; // nothing: accepted
        const char* linha; // ID_MODELO_DOCUMENTO|MODELO|TIPO afterwards
    };
    const std::vector<Case> cases = {
        {"Unknown", "9", "Modelo de documento não encontrado!", "~|~|~"},
        {"NotANumber", "1 OR 1=1", "Modelo de documento não encontrado!", "~|~|~"},
        {"Ungranted", "3", "Modelo de documento não liberado para o seu usuário!", "~|~|~"},
        {"AlreadyChosen", "4", "Modelo de documento já escolhido para esta ordem de venda!", "~|~|~"},
        {"Granted", "1", nullptr, "1|Packing List|Relatório"},
    };
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocumento, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            d.clickControl(*d.B_AdicionaDocumento);
            if (c.aviso != nullptr) script.box(BoxKind::Warning, c.aviso);
            digitaCodigo(d, c.codigo);
            script.verifyDone();
            data::TQuery& q = *d.Q_OrdemVendaDocumento;
            EXPECT_EQ(campo(q, "ID_MODELO_DOCUMENTO") + "|" + campo(q, "MODELO") + "|" + campo(q, "TIPO"),
                      c.linha);
            q.Cancel();
        }
        // The stored row may keep its own model.
        ASSERT_TRUE(d.Q_OrdemVendaDocumento->Locate("ID_ORDEM_VENDA_DOCUMENTO", 900));
        digitaCodigo(d, "4");
        EXPECT_EQ(campo(*d.Q_OrdemVendaDocumento, "MODELO"), "Fatura");
        d.Q_OrdemVendaDocumento->Cancel();
    });
    EXPECT_EQ(modelos(), "900|11|4");
    EXPECT_EQ(errors, "");
}

// A model row's post and delete, failed at each statement in turn.
TEST_F(OrdemVendaAnexos, EachStatementOfAModelPostAndDeleteFailsInTurn) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocumento, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        data::TQuery& q = *d.Q_OrdemVendaDocumento;
        d.clickControl(*d.B_AdicionaDocumento);
        digitaCodigo(d, "2");
        const std::string antes = modelos();
        EXPECT_GE(falhaCadaComando(
                      [&] {
                          try {
                              q.Post();
                          } catch (const rtl::DatabaseError&) {
                              return true;
                          }
                          return false;
                      },
                      [&] {
                          EXPECT_EQ(modelos(), antes);
                          EXPECT_TRUE(forms::EmEdicao(q));
                          EXPECT_EQ(campo(q, "ID_MODELO_DOCUMENTO") + "|" + campo(q, "MODELO"),
                                    "2|Carta ao Banco");
                      }),
                  1);
        EXPECT_EQ(modelos(), "1|11|2;900|11|4");
        excluiFalhandoCadaComando(d, *d.B_ExcluiDocumento, *d.Q_OrdemVendaDocumento,
                                  [&] { return modelos(); });
        EXPECT_EQ(modelos(), "900|11|4");
    });
    EXPECT_EQ(errors, "");
}

// "Visualizar o Anexo" runs the documents window owned by the order window and releases it, also
// when it fails.
TEST_F(OrdemVendaAnexos, TheDocumentsButtonRunsTheDocumentsWindowAndReleasesIt) {
    abreOrdem(&TF_OrdemVendaExportacaoDetalhe::TabDocumento, [&](TF_OrdemVendaExportacaoDetalhe& d) {
        for (bool falha : {false, true}) {
            SCOPED_TRACE(falha ? "failing" : "closed");
            errors.clear();
            ui::ComponentRef<ui::TCustomForm> janela;
            script.window("TF_OrdemVendaExportacaoDocumentos", [&](ui::TCustomForm& f) {
                janela = ui::ComponentRef<ui::TCustomForm>(&f);
                EXPECT_EQ(f.owner(), &d);
                if (falha) throw rtl::Error("a janela falhou");
                f.close();
            });
            d.clickControl(*d.B_ImprimeDocumento);
            script.verifyDone();
            EXPECT_FALSE(janela);
            EXPECT_EQ(errors, falha ? "a janela falhou" : "");
        }
        errors.clear();
    });
    EXPECT_EQ(errors, "");
}

} // namespace
