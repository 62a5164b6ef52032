// The order item window's files and save: the template's label file stored only into the item that
// accepted it, the save failed at each of its statements in turn, the label-file buttons, the print
// image's view and the technical sheet's preview.
#include "tests/export_production/ProdutoJanelaFixture.h"

#include "tests/common/TempFolder.h"

#include "platform/data/Database.h"
#include "platform/os/Environment.h"
#include "platform/os/FileReplace.h"
#include "platform/os/Programs.h"
#include "platform/rtl/Error.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using produtojanelatest::ProdutoJanelaFixture;
using produtojanelatest::TF_OrdemVendaExportacaoDetalhe;
using ui::BoxKind;
using Janela = produtojanelatest::TF_OrdemVendaExportacaoDetalheProduto;

class ProdutoJanelaArquivo : public ProdutoJanelaFixture {
protected:
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();

    // Each stored item: key, product, quantity, label file name and content.
    std::string itensGravados() {
        return linhas("SELECT ID_ORDEM_VENDA_ITEM, SEQUENCIAL_PRODUTO, QUANTIDADE, NOME_ARQUIVO_ETIQUETA,"
                      " ARQUIVO_ETIQUETA FROM NOVRA_VEN.ORDEM_VENDA_ITEM ORDER BY ID_ORDEM_VENDA_ITEM");
    }
    std::string arquivo(const std::string& nome, const std::string& conteudo) {
        const std::string caminho = pasta.file(nome);
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }
    // Saves the window's item with statement 1, 2, ... failing in turn until a save goes through;
    // after each failure nothing is half stored and the window keeps the item as typed.
    void gravaFalhandoCadaComando(Janela& w, data::TQuery& itens, const std::function<void()>& grava,
                                  const std::string& antes, const std::string& depois,
                                  const std::string& digitado) {
        int falhas = 0;
        for (int passo = 1; passo < 60; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            conexao.failStatement(passo);
            grava();
            conexao.clearStatementFailure();
            if (errors.empty()) break;
            ++falhas;
            EXPECT_EQ(errors, db::Connection::kInjectedFailure);
            const std::string gravado = itensGravados();
            EXPECT_TRUE(gravado == antes) << "half stored: " << gravado;
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_TRUE(w.visible());
            EXPECT_TRUE(forms::EmEdicao(itens));
            EXPECT_EQ(campo(itens, "CODIGO_PRODUTO") + " " + campo(itens, "QUANTIDADE") + " " +
                          campo(itens, "NOME_ARQUIVO_ETIQUETA"),
                      digitado);
        }
        EXPECT_GT(falhas, 1);
        EXPECT_EQ(itensGravados(), depois);
    }

    testfiles::TempFolder pasta{"item-janela-"};
    os::EnvOverride runtime{"XDG_RUNTIME_DIR", pasta.path().string()};
    os::ProgramRecorder programas;
};

constexpr const char* kGravados = "101|1|100|~|~;102|2|5|antiga.jpg|JPG-ANTIGA";

// The template's file goes into the new item that took it; a template applied and then dropped, or
// another item posted from the grid afterwards, receives nothing.
TEST_F(ProdutoJanelaArquivo, TemplateFileGoesOnlyToTheItemThatAcceptedIt) {
    abreOrdem([&](TF_OrdemVendaExportacaoDetalhe&, Janela& w, data::TQuery& itens) {
        mostra(w, itens, 0, [&](Janela& j, data::TQuery&) {
            digita(j, *j.DBEdit1, *j.edtQuantidade, "20");
            j.clickControl(*j.B_Grava);
        });
        EXPECT_EQ(itensGravados(), std::string(kGravados) + ";1001|2|0|etiqueta.bmp|BMP-TEMPLATE");
        mostra(w, itens, 0, [&](Janela& j, data::TQuery&) {
            digita(j, *j.DBEdit1, *j.edtQuantidade, "20");
            script.box(BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
            j.clickControl(*j.B_Sair);
        });
        ASSERT_TRUE(itens.Locate("ID_ORDEM_VENDA_ITEM", 101));
        itens.Edit();
        itens.FieldByName("QUANTIDADE").setValue(150);
        itens.Post();
    });
    EXPECT_EQ(itensGravados(),
              "101|1|150|~|~;102|2|5|antiga.jpg|JPG-ANTIGA;1001|2|0|etiqueta.bmp|BMP-TEMPLATE");
    EXPECT_EQ(errors, "");
}

// The item and its file are one save: failing at each statement in turn stores neither and keeps
// the item as typed with its file; the retry stores both. The same holds for a loaded file.
TEST_F(ProdutoJanelaArquivo, SaveFailedAtEachStatementStoresItemAndFileTogether) {
    abreItem(0, [&](Janela& w, data::TQuery& itens) {
        digita(w, *w.DBEdit1, *w.edtQuantidade, "20");
        digita(w, *w.edtQuantidade, *w.edtValorUnitario, "7");
        gravaFalhandoCadaComando(
            w, itens, [&] { w.clickControl(*w.B_Grava); }, kGravados,
            std::string(kGravados) + ";1001|2|7|etiqueta.bmp|BMP-TEMPLATE", "20 7 etiqueta.bmp");
        EXPECT_NE(w.modalResult(), 0) << "the retry saved and closed";
    });
    const std::string depois = itensGravados();
    const std::string jpg = arquivo("nova.jpg", "JPG-NOVA");
    abreItem(101, [&](Janela& w, data::TQuery& itens) {
        gravaFalhandoCadaComando(
            w, itens,
            [&] {
                script.openFile(jpg);
                w.clickControl(*w.SpeedButton2);
            },
            depois,
            "101|1|100|nova.jpg|JPG-NOVA;102|2|5|antiga.jpg|JPG-ANTIGA;1001|2|7|etiqueta.bmp|BMP-TEMPLATE",
            "10 100 nova.jpg");
        EXPECT_EQ(itens.State(), data::dsEdit) << "the item is in edit again after the load";
        EXPECT_TRUE(w.SpeedButton3->enabled());
    });
    EXPECT_EQ(errors, "");
}

// Only the exact extensions load; the view writes the stored file into the user's folder and opens
// it; clearing drops the name and disables view and clear, the stored content stays.
TEST_F(ProdutoJanelaArquivo, LabelFileButtonsLoadViewAndClear) {
    const std::string misto = arquivo("mista.Bmp", "X");
    const std::string png = arquivo("imagem.png", "X");
    abreItem(102, [&](Janela& w, data::TQuery& itens) {
        EXPECT_TRUE(w.SpeedButton3->enabled());
        EXPECT_TRUE(w.SpeedButton4->enabled());
        for (const std::string& recusado : {misto, png}) {
            SCOPED_TRACE(recusado);
            script.openFile(recusado);
            script.box(BoxKind::Error, " Tipo de Arquivo inválido! ");
            w.clickControl(*w.SpeedButton2);
            EXPECT_EQ(campo(itens, "NOME_ARQUIVO_ETIQUETA"), "antiga.jpg");
        }
        script.cancelOpenFile();
        w.clickControl(*w.SpeedButton2);

        w.clickControl(*w.SpeedButton3);
        const std::string gravado = pasta.file("orvalis/files/antiga.jpg");
        std::string conteudo;
        ASSERT_TRUE(os::readWholeFile(gravado, conteudo));
        EXPECT_EQ(conteudo, "JPG-ANTIGA");
        ASSERT_EQ(programas.calls().size(), 1u);
        EXPECT_EQ(programas.calls()[0].argv.back(), gravado);

        w.clickControl(*w.SpeedButton4);
        EXPECT_EQ(campo(itens, "NOME_ARQUIVO_ETIQUETA") + " " + campo(itens, "ARQUIVO"), "~ ~");
        EXPECT_FALSE(w.SpeedButton3->enabled());
        EXPECT_FALSE(w.SpeedButton4->enabled());
        w.clickControl(*w.B_Grava);
    });
    EXPECT_EQ(linhas("SELECT NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA FROM NOVRA_VEN.ORDEM_VENDA_ITEM"
                     " WHERE ID_ORDEM_VENDA_ITEM = 102"),
              "~|JPG-ANTIGA");
    EXPECT_EQ(errors, "");
}

// The print image opens from the user's folder under its stored name's last component, with an image
// extension; an item without image opens nothing.
TEST_F(ProdutoJanelaArquivo, PrintImageOpensUnderAnImageName) {
    abreItem(102, [&](Janela& w, data::TQuery& itens) {
        struct Case {
            int imagem;
            const char* nome;
            const char* conteudo;
        };
        const Case cases[] = {{5, "selo.jpg", "JPG-5"}, {6, "marca.PNG", "PNG-6"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nome);
            itens.FieldByName("ID_IMAGEM_ETIQUETA").setValue(c.imagem);
            w.clickControl(*w.SpeedButton5);
            std::string conteudo;
            ASSERT_TRUE(os::readWholeFile(pasta.file(std::string("orvalis/files/") + c.nome), conteudo));
            EXPECT_EQ(conteudo, c.conteudo);
            EXPECT_EQ(programas.calls().back().argv.back(),
                      pasta.file(std::string("orvalis/files/") + c.nome));
        }
        itens.FieldByName("ID_IMAGEM_ETIQUETA").Clear();
        w.clickControl(*w.SpeedButton5);
        EXPECT_EQ(programas.calls().size(), 2u);
    });
    EXPECT_EQ(errors, "");
}

// The technical sheet's link clears key 1 of the key list and drives the sheet window, whose own
// message refuses an item without product; the window is released either way.
TEST_F(ProdutoJanelaArquivo, TechnicalSheetLinkDrivesTheSheetWindow) {
    abreItem(0, [&](Janela& w, data::TQuery&) {
        frame::InsereClausulaIn(1, rtl::Variant(5));
        script.box(BoxKind::Warning, "Atenção! É necessário informar um produto. Por favor verifique!");
        const std::size_t janelas = app.components().size();
        EXPECT_THROW(w.lblVisualizarFichaTecnicaClick(w.lblVisualizarFichaTecnica), rtl::Abort);
        EXPECT_EQ(app.components().size(), janelas) << "the sheet window was released";
        EXPECT_EQ(
            conexao.execute("SELECT COUNT(*) FROM NOVRA.CLAUSULA_IN WHERE CHAVE = 1").rows[0][0].asText(),
            "0");
        EXPECT_EQ(w.lblVisualizarFichaTecnica->cursor(), ui::TCursor::crHandPoint);
        w.lblVisualizarFichaTecnica->mouseEnter();
        EXPECT_TRUE(w.lblVisualizarFichaTecnica->look().bold);
        w.lblVisualizarFichaTecnica->mouseLeave();
        EXPECT_FALSE(w.lblVisualizarFichaTecnica->look().bold);
    });
    EXPECT_EQ(errors, "");
}

} // namespace
