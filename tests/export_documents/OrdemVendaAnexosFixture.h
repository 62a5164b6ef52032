// Scaffolding of the tests of the order's attachments, document models and attached documents: the
// real order window on order 11, document models in a granted and an ungranted group (model 4
// already chosen for the order), an image attachment and an attached document of the order, the
// user's private folder in a folder of the test, and programs recorded instead of started.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "tests/common/TempFolder.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Database.h"
#include "platform/os/Environment.h"
#include "platform/os/Programs.h"

#include <fstream>
#include <functional>
#include <string>

namespace anexostest {

using exportorders::TF_OrdemVendaExportacaoDetalhe;

class OrdemVendaAnexosFixture : public orderstest::OrdemVendaFixture {
protected:
    OrdemVendaAnexosFixture() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        for (const char* linha : {
                 // A production company: the header posts when the "Produtos" tab is chosen.
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (11, 11, 1)",
                 "INSERT INTO NOVRA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, 'Embarque')",
                 "INSERT INTO NOVRA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (2, 'Diretoria')",
                 "INSERT INTO NOVRA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO, "
                 "DESCRICAO) VALUES (10, 1, 'Embarque')",
                 "INSERT INTO NOVRA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO, "
                 "DESCRICAO) VALUES (20, 2, 'Diretoria')",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                 "ID_GRUPO_DOCUMENTO_PASTA) VALUES (1, 'Packing List', 'R', 10)",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                 "ID_GRUPO_DOCUMENTO_PASTA) VALUES (2, 'Carta ao Banco', 'D', 10)",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                 "ID_GRUPO_DOCUMENTO_PASTA) VALUES (3, 'Margens', 'R', 20)",
                 "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                 "ID_GRUPO_DOCUMENTO_PASTA) VALUES (4, 'Fatura', 'R', 10)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
                 "ID_MODELO_DOCUMENTO) VALUES (900, 11, 4)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ANEXO (ID_ORDEM_VENDA_ANEXO, ID_ORDEM_VENDA, DESCRICAO, "
                 "NOME_ARQUIVO, ARQUIVO) VALUES (800, 11, 'rótulo', 'rotulo.jpg', 'JPG-800')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO (ID_ORDEM_VENDA_DOCUMENTO_ANEXO, "
                 "ID_ORDEM_VENDA, NOME_ARQUIVO, OBSERVACAO, ANEXO) VALUES (700, 11, 'contrato.pdf', "
                 "'assinado', 'PDF-700')",
             })
            exec(linha);
        exec("INSERT INTO NOVRA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, '" +
             valor("SELECT USER FROM DUAL") + "')");
    }
    ~OrdemVendaAnexosFixture() override {
        conexao().clearStatementFailure();
        exportorders::F_OrdemVendaExportacao = nullptr;
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Runs `acao` in order 11's window with `aba` chosen, then leaves it without saving the header.
    void abreOrdem(ui::TTabSheet* TF_OrdemVendaExportacaoDetalhe::*aba,
                   const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& acao) {
        if (lista == nullptr) abre();
        // The windows the order window opens find the list through its global, as the library's
        // export sets it.
        exportorders::F_OrdemVendaExportacao = lista;
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", 11));
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe&>(f);
            (d.*aba)->setTabVisible(true);
            d.PageControl1->selectTab(*(d.*aba));
            acao(d);
            tabela().Cancel();
            // Choosing "Produtos" posted the header into its cache: the close asks about it.
            if (tabela().UpdatesPending())
                script.box(ui::BoxKind::Confirmation, "Dados alterados. Deseja gravar o registro?", ui::mrNo);
            f.close();
        });
        lista->clickControl(*lista->B_Altera);
        script.verifyDone();
    }
    // The rows of `sql`, columns joined by '|', rows by ';', "~" for null.
    std::string linhas(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        std::string texto;
        for (const auto& linha : r.rows) {
            texto += texto.empty() ? "" : ";";
            for (std::size_t i = 0; i < linha.size(); ++i)
                texto += (i == 0 ? "" : "|") + (linha[i].isNull() ? std::string("~") : linha[i].asText());
        }
        return texto;
    }
    std::string arquivo(const std::string& nome, const std::string& conteudo) {
        const std::string caminho = pasta.file(nome);
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }
    // Runs `tentativa` with statement 1, 2, ... failing in turn until one goes through (it returns
    // whether it failed); after each failure nothing may be in a transaction and `verifica` checks
    // that nothing is half stored and the values stay. The number of failures seen.
    int falhaCadaComando(const std::function<bool()>& tentativa, const std::function<void()>& verifica) {
        int falhas = 0;
        for (int passo = 1; passo < 40; ++passo) {
            SCOPED_TRACE("failing statement " + std::to_string(passo));
            errors.clear();
            conexao().failStatement(passo);
            const bool falhou = tentativa();
            conexao().clearStatementFailure();
            script.verifyDone();
            if (!falhou) break;
            ++falhas;
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            verifica();
        }
        errors.clear();
        return falhas;
    }

    // Deletes the current row of `q` through `botao` (answering Yes) with each statement failing in
    // turn: the row comes back each time with nothing stored changed; then the delete goes through.
    void excluiFalhandoCadaComando(TF_OrdemVendaExportacaoDetalhe& d, ui::TSpeedButton& botao,
                                   data::TQuery& q, const std::function<std::string()>& armazenado) {
        const std::string antes = armazenado();
        const int contagem = q.RecordCount();
        EXPECT_GE(falhaCadaComando(
                      [&] {
                          script.box(ui::BoxKind::Confirmation, "Deseja excluir registro?", ui::mrYes);
                          d.clickControl(botao);
                          return !errors.empty();
                      },
                      [&] {
                          EXPECT_EQ(errors, db::Connection::kInjectedFailure);
                          EXPECT_EQ(armazenado(), antes);
                          EXPECT_EQ(q.RecordCount(), contagem);
                      }),
                  2);
        EXPECT_EQ(q.RecordCount(), contagem - 1);
    }

    testfiles::TempFolder pasta{"anexos-ordem-"};
    os::EnvOverride runtime{"XDG_RUNTIME_DIR", pasta.path().string()};
    os::ProgramRecorder programas;
};

} // namespace anexostest
