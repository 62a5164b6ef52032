// The e-mail notification queue on the reference database: tags and the attachment list filled in,
// the rows it queues, a failure at each of its statements leaving nothing half queued, and the file
// sizes it reports.
#include "frame/Global_Library.h"
#include "frame/U_NotifyXE.h"
#include "tests/common/RefDbWindows.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using frame::TAnexo;
using frame::TF_NotifyXE;
using frame::TNotificacoes;

std::string notifyRows(db::Connection& c, const std::string& sql) {
    std::string text;
    for (const auto& row : c.execute(sql).rows) {
        if (!text.empty()) text += ';';
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "|" : "") + (row[i].isNull() ? std::string("~") : row[i].asText());
    }
    return text;
}

class Notify : public ::testing::Test, public refdbtest::RefDbWindows {
protected:
    Notify() : RefDbWindows(false) {
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app);
        modulo->DBXConnection().attach(*connection);
        frame::Global_Library = modulo;
        janela = ui::createForm<TF_NotifyXE>(app);
    }
    ~Notify() override {
        connection->clearStatementFailure();
        ui::freeComponent(janela);
        frame::LiberaGlobalLibrary();
    }

    std::string arquivo(const std::string& nome, const std::string& conteudo) {
        const std::string caminho = pasta.file(nome);
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }
    static TAnexo anexo(const std::string& nome, const std::string& caminho, rtl::Variant entidade = {}) {
        TAnexo a;
        a.nomeArquivo = nome;
        a.caminhoArquivo = caminho;
        a.idEntidade = entidade;
        return a;
    }
    // An order's e-mail for entity 7 with two files for it and one for entity 8.
    TNotificacoes pedido() {
        TNotificacoes n;
        n.chave = 202611;
        n.tabela = "NOVRA_MAT.ORDEM_COMPRA";
        n.remetente = "compras@tolvarin.test";
        n.destinatario = "a@forn.test;b@forn.test";
        n.assunto = "Ordem <numero_ordem_compra>";
        n.mensagem = "Segue a ordem <NUMERO_ORDEM_COMPRA> (<Numero_Ordem_Compra>). Anexos: <LISTA_ANEXO>.";
        n.codigoEmpresa = 1;
        n.idProcesso = 2;
        n.Entidade->idEntidade = 7;
        n.Entidade->adicionarTag("<LISTA_ANEXO>", "ORDEM_COMPRA.PDF");
        n.Entidade->adicionarTag("<NUMERO_ORDEM_COMPRA>", "2026/11");
        n.ListaAnexos.emplace_back("ORDEM_COMPRA.PDF",
                                   anexo("ORDEM_COMPRA.PDF", arquivo("oc.pdf", "%PDF-oc")));
        n.ListaAnexos.emplace_back("outra.txt", anexo("outra.txt", arquivo("outra.txt", "x"), 8));
        n.ListaAnexos.emplace_back("termos.txt", anexo("termos.txt", arquivo("termos.txt", "termos"), 7));
        return n;
    }
    std::string fila() {
        return notifyRows(
                   *connection,
                   "SELECT ID_PROCESSO_NOTIFICACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, "
                   "ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA, USUARIO_CRIACAO, "
                   "TRUNC(DATA_CRIACAO) - TRUNC(SYSDATE) FROM NOVRA.NOTIFICACAO ORDER BY ID_NOTIFICACAO") +
               " / " +
               notifyRows(*connection, "SELECT N.CHAVE, A.NOME_ARQUIVO, LENGTH(A.ANEXO) FROM "
                                       "NOVRA.NOTIFICACAO_ANEXO A, NOVRA.NOTIFICACAO N WHERE "
                                       "N.ID_NOTIFICACAO = A.ID_NOTIFICACAO ORDER BY A.ID_NOTIFICACAO_ANEXO");
    }

    testfiles::TempFolder pasta{"orvalis-notify-"};
    TF_NotifyXE* janela = nullptr;
};

TEST_F(Notify, QueuesTheTextsWithTheirTagsAndTheEntitysAttachments) {
    TNotificacoes n = pedido();
    EXPECT_TRUE(janela->notificar({&n}));
    EXPECT_EQ(fila(), "2|E|compras@tolvarin.test|a@forn.test;b@forn.test|Ordem 2026/11|Segue a ordem 2026/11 "
                      "(2026/11). Anexos: ORDEM_COMPRA.PDF; termos.txt.|0|NOVRA_MAT.ORDEM_COMPRA|202611|1|"
                      "NOVRA|0 / 202611|ORDEM_COMPRA.PDF|7;202611|termos.txt|6");
    EXPECT_TRUE(script.log().empty());
}

TEST_F(Notify, AFailureAtEachStatementQueuesNothingOfThatNotificationAndARetryQueuesIt) {
    std::vector<std::string> enviados; // the statements of a queueing that succeeds; the commit is not one
    connection->setStatementObserver(
        [&enviados](const std::string& texto, const db::Params&) { enviados.push_back(texto); });
    TNotificacoes n = pedido();
    const int antes = connection->statementsReceived();
    ASSERT_TRUE(janela->notificar({&n}));
    connection->setStatementObserver(nullptr);
    const int passos = connection->statementsReceived() - antes;
    ASSERT_EQ(passos, static_cast<int>(enviados.size()) + 1) << "the statements, then the commit";
    const std::string esperado = fila();
    connection->execute("DELETE FROM NOVRA.NOTIFICACAO_ANEXO");
    connection->execute("DELETE FROM NOVRA.NOTIFICACAO");
    for (int passo = 1; passo <= passos; ++passo) {
        SCOPED_TRACE("failing statement " + std::to_string(passo));
        const bool doAnexo =
            passo <= static_cast<int>(enviados.size()) &&
            enviados[static_cast<std::size_t>(passo - 1)].find("NOTIFICACAO_ANEXO") != std::string::npos;
        script.box(ui::BoxKind::Error, std::string(doAnexo ? "Erro ao gerar Anexo Notificação. Erro: "
                                                           : "Erro ao gerar Notificação. Erro: ") +
                                           db::Connection::kInjectedFailure);
        TNotificacoes outra = pedido();
        connection->failStatement(passo);
        EXPECT_FALSE(janela->notificar({&outra}));
        script.verifyDone();
        EXPECT_EQ(fila(), " / ");
        EXPECT_FALSE(frame::DBXConnection().InTransaction());
    }
    TNotificacoes ultima = pedido();
    EXPECT_TRUE(janela->notificar({&ultima}));
    EXPECT_EQ(fila(), esperado);
}

TEST_F(Notify, AnUnreadableAttachmentRefusesItsNotificationButNotTheNext) {
    TNotificacoes semArquivo = pedido();
    semArquivo.ListaAnexos[0].second.caminhoArquivo = pasta.file("sumiu.pdf");
    TNotificacoes boa = pedido();
    boa.Entidade->idEntidade = 8;
    script.box(ui::BoxKind::Error,
               "Erro ao gerar Anexo Notificação. Erro: Arquivo não encontrado: " + pasta.file("sumiu.pdf"));
    EXPECT_FALSE(janela->notificar({&semArquivo, &boa}));
    script.verifyDone();
    EXPECT_EQ(notifyRows(*connection, "SELECT COUNT(*) FROM NOVRA.NOTIFICACAO"), "1");
    EXPECT_EQ(notifyRows(*connection, "SELECT NOME_ARQUIVO FROM NOVRA.NOTIFICACAO_ANEXO ORDER BY 1"),
              "ORDEM_COMPRA.PDF;outra.txt");
}

TEST(NotifyTamanho, SizesInBytesAndTheirFormattedText) {
    testfiles::TempFolder pasta("orvalis-notify-");
    struct Case {
        std::uintmax_t bytes;
        const char* texto;
    };
    const Case cases[] = {
        {0, " bytes"},           {1024, "1024 bytes"}, {1536, "1,5 Kb"},
        {1048576, "1024 Kb"},    {1048577, "1 Mb"},    {3 * 1048576 + 1048576 / 4, "3,25 Mb"},
        {1073741824, "1024 Mb"}, {1073741825, "1 Gb"}, {5368709120, "5 Gb"},
    };
    const std::string caminho = pasta.file("f.bin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        { std::ofstream criado(caminho, std::ios::binary | std::ios::trunc); }
        std::filesystem::resize_file(caminho, c.bytes);
        EXPECT_EQ(TF_NotifyXE::TamanhoArquivoBytes(caminho), static_cast<std::int64_t>(c.bytes));
        EXPECT_EQ(TF_NotifyXE::getTamanhoArquivoFormatado(caminho), c.texto);
    }
    EXPECT_EQ(TF_NotifyXE::TamanhoArquivoBytes(pasta.file("nenhum")), -1);
    EXPECT_EQ(TF_NotifyXE::TamanhoArquivoBytes(pasta.path().string()), -1) << "a folder is no file";
}

} // namespace
