// Scaffolding of the Telmaro and Pelmor guide tests: a report table with every column the three
// layouts read, the company's city, a wide job on RDprint2, the billing-date routine, and a
// classification of the page body's rows.
#pragma once

#include "platform/data/sqlite/Server.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "tests/printing/PrintingDatabase.h"

#include <memory>
#include <string>

namespace printingtest {

class TelmaroFixture : public PrintFixture {
protected:
    TelmaroFixture() {
        exec("CREATE TABLE NOVRA.TESTE_TELMARO (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
             "PONTO_EMBARQUE VARCHAR2(60), ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF VARCHAR2(10), "
             "PLACA_VEICULO VARCHAR2(10), NUMERO_LACRE VARCHAR2(20), OBSERVACAO_CERTIFICADO VARCHAR2(2000), "
             "CODIGO_EMPRESA NUMBER(4), DATA_EMISSAO DATE, SIF_EMPRESA VARCHAR2(10), NOME_FANTASIA "
             "VARCHAR2(60))");
        data::TDatabase& banco = frame::Database1();
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_TELMARO ORDER BY ORDEM");
        janela->Q_Empresa->setDatabase(&banco);
        janela->Q_Empresa->SQL().Add("SELECT 'CHAPECO - SC' CIDADE FROM DUAL");
        janela->QuantidadePedidos = 1;
        // The layouts print up to column 133: a job that wide.
        janela->RDprint2->setTamanhoQteColunas(136);
        janela->RDprint2->Abrir();
    }

    // A report row; the texts the footers read carry the row number.
    void item(int ordem, double peso = 1, double quantidade = 1, const std::string& observacao = "") {
        const std::string n = std::to_string(ordem);
        exec("INSERT INTO NOVRA.TESTE_TELMARO VALUES (:O, :D, :PE, :Q, 'CAIXAS', :NF, 'CLIENTE UM', :DE, "
             "'FRIGO', 'FRIGO EMB', 'CHAPECO - SC', :ORI, '1234', :PL, :L, :OBS, 7, :EM, '5678', 'PELMOR')",
             {{"O", db::Value(ordem)},
              {"D", db::Value("ITEM " + n)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"NF", db::Value("NF-" + n)},
              {"DE", db::Value("PORTO " + n)},
              {"ORI", db::Value("ORIGEM " + n)},
              {"PL", db::Value("ABC-" + n)},
              {"L", db::Value("L-" + n)},
              {"OBS", observacao.empty() ? db::Value() : db::Value(observacao)},
              {"EM", db::Value(rtl::encodeDate(2026, 3, 5))}});
    }
    void itens(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            item(i);
    }
    void memo(int linhas) {
        std::vector<std::string> texto;
        for (int i = 1; i <= linhas; ++i)
            texto.push_back("LINHA " + std::to_string(i));
        janela->Memo1->setLines(texto);
    }
    // The data sets as the host opens them before the call, and a fresh job.
    void abre() {
        janela->Q_RelatorioFrig->Close();
        janela->Q_RelatorioFrig->Open();
        janela->Q_Empresa->Close();
        janela->Q_Empresa->Open();
        janela->RDprint2->Fechar();
        janela->RDprint2->Abrir();
    }
    // The billing-date routine answering a date far from the issue date, recording its argument.
    void faturamentoResponde() {
        faturamento([this](db::RoutineCall& call) {
            argumentoFaturamento = call.args.at(0);
            return db::Value(rtl::encodeDate(2001, 1, 1));
        });
    }
    void faturamentoFalha() {
        faturamento([](db::RoutineCall&) -> db::Value { throw rtl::DatabaseError("ORA-20001: sem nota"); });
    }

    int paginas() const { return janela->RDprint2->job()->pageCount(); }
    std::vector<std::string> pagina(int numero) const { return linhasPagina(*janela->RDprint2, numero, 42); }

    // The body rows of a page as one letter per row: I item, * filler, O "OBS:" with its memo line,
    // m memo line alone, . blank.
    std::string corpo(int numero, int primeira, int capacidade) const {
        const auto p = pagina(numero);
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            const std::string t = rtl::utf8::trimLeft(p[static_cast<std::size_t>(row)]);
            letras += t.empty()                  ? '.'
                      : t.rfind("ITEM", 0) == 0  ? 'I'
                      : t.rfind("OBS:", 0) == 0  ? 'O'
                      : t.rfind("LINHA", 0) == 0 ? 'm'
                      : t[0] == '*'              ? '*'
                                                 : '?';
        }
        return letras;
    }

    db::Value argumentoFaturamento;
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};

private:
    // Overrides of one routine nest: the one in place goes (giving back the stand-in) before the
    // next is made, or the next would give back, when it goes, a routine of a finished test.
    void faturamento(db::RoutineFn resposta) {
        faturamento_.reset();
        faturamento_ = std::make_unique<db::RoutineOverride>(
            *db::Server::shared(),
            db::Routine{"NOVRA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", std::move(resposta), false, 1, 1});
    }
    std::unique_ptr<db::RoutineOverride> faturamento_;
};

} // namespace printingtest
