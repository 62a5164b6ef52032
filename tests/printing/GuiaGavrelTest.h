// Scaffolding of the Gavrel and Lorquet guide tests: a report table with every column the layouts and
// their footers read, the plants' S.I.F. list, the company's print flags, the billing method, one
// order with lots of the plant and of another, and a classification of the page body's rows.
#pragma once

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <string>

namespace printingtest {

// A test puts in its rows with item(), sif() or faturamento(), opens the data sets with abre(),
// runs a guide and then reads the result through paginas(), corpo() and lotes(). The constructor
// points the report and S.I.F. queries at tables of its own, so a guide prints just the rows that
// the test inserted.
class GavrelFixture : public PrintFixture {
protected:
    GavrelFixture() {
        exec("CREATE TABLE NOVRA.TESTE_GAVREL (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
             "PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(30), ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF "
             "VARCHAR2(10), MEIO_TRANSPORTE VARCHAR2(60), NUMERO_LACRE VARCHAR2(20), HORA_LACRE "
             "VARCHAR2(10), CIDADE VARCHAR2(60), OBSERVACAO_CERTIFICADO VARCHAR2(2000))");
        exec("CREATE TABLE NOVRA.TESTE_SIF (ORDEM NUMBER(4), SIF NUMBER(6))");
        exec("CREATE TABLE NOVRA.TESTE_IMPRIME (IMPRIME_DADOS_CERTIFICADO NUMBER(1), SOMA_FRETE_NOTA "
             "NUMBER(5))");
        // The flags table needs this one row from the start, because dadosImpressao() changes it
        // with an UPDATE that would touch nothing in an empty table.
        exec("INSERT INTO NOVRA.TESTE_IMPRIME VALUES (0, 0)");
        data::TDatabase& banco = frame::Database1();
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_GAVREL ORDER BY ORDEM");
        janela->Q_SIF->SQL().Clear();
        janela->Q_SIF->SQL().Add("SELECT SIF FROM NOVRA.TESTE_SIF ORDER BY ORDEM");
        // This query gets its database here along with its text, whereas for the two above just
        // the SQL is replaced.
        janela->Q_Verifica_Imprime_Dados->setDatabase(&banco);
        janela->Q_Verifica_Imprime_Dados->SQL().Add(
            "SELECT IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA FROM NOVRA.TESTE_IMPRIME");

        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigo', 1234)");
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (1, 1)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (11, 1, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (111, 11)");
        // Both lots hang from item lot 111 of order 1. The first carries 1234, the company's own
        // S.I.F., and the second 9999, so a test can see that printing stamps one and leaves the
        // other alone.
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (1, 111, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (2, 111, '9999', NULL, NULL)");
        pedidoSelecionado(1);
        janela->NumeroDocumento = 4321;
        // With a single order the guides print the row's own consignee. A test that wants DIVERSOS
        // raises this to 2 and sets a different previous consignee.
        janela->QuantidadePedidos = 1;
    }

    // A report row; the texts the footers read carry the row number where rows differ.
    void item(int ordem, double peso = 1, double quantidade = 1, const std::string& observacao = "") {
        // Notes, transport and seal take the row number, so item(2) gives NF-2, RODOVIARIO 2 and
        // L-2 and a footer line reveals which row it was read from. The INSERT names no columns,
        // so its values must keep the order of the CREATE TABLE above. An empty observation is
        // stored as NULL.
        const std::string n = std::to_string(ordem);
        exec("INSERT INTO NOVRA.TESTE_GAVREL VALUES (:O, :D, :PE, :Q, 'CAIXAS', :NF, 'CLIENTE UM', 'PORTO - "
             "SC', 'FRIGO', 'FRIGO EMB', 'CHAPECO - SC', 'BOI', NULL, '1234', :MT, :L, '08:30', 'CHAPECO', "
             ":OBS)",
             {{"O", db::Value(ordem)},
              {"D", db::Value("ITEM " + n)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"NF", db::Value("NF-" + n)},
              {"MT", db::Value("RODOVIARIO " + n)},
              {"L", db::Value("L-" + n)},
              {"OBS", observacao.empty() ? db::Value() : db::Value(observacao)}});
    }
    void itens(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            item(i);
    }
    // ORDEM is the index in the list, so the query returns the plants in the order given. A second
    // call counts from 0 again, so empty the table first.
    void sif(const std::vector<int>& numeros) {
        for (std::size_t i = 0; i < numeros.size(); ++i)
            exec("INSERT INTO NOVRA.TESTE_SIF VALUES (:O, :S)",
                 {{"O", db::Value(static_cast<int>(i))}, {"S", db::Value(numeros[i])}});
    }
    // The query is closed and opened again so that it reads the updated row. It stays open
    // afterwards.
    void dadosImpressao(int imprime, int somaFrete) {
        exec("UPDATE NOVRA.TESTE_IMPRIME SET IMPRIME_DADOS_CERTIFICADO = :I, SOMA_FRETE_NOTA = :S",
             {{"I", db::Value(imprime)}, {"S", db::Value(somaFrete)}});
        janela->Q_Verifica_Imprime_Dados->Close();
        janela->Q_Verifica_Imprime_Dados->Open();
    }
    void faturamento(const std::string& metodo) {
        exec("DELETE FROM NOVRA.CONFIG_NOVRA");
        exec("INSERT INTO NOVRA.CONFIG_NOVRA (ID_CONFIG, CALCULO_FATURAMENTO) VALUES (1, :M)",
             {{"M", db::Value(metodo)}});
    }
    // The data sets as the host opens them before the call.
    void abre() {
        abreRelatorio();
        janela->Q_SIF->Open();
        janela->Q_Verifica_Imprime_Dados->Open();
    }
    // The LINHA prefix is what corpo() recognises as memo text. Zero leaves the memo without
    // lines.
    void memo(int linhas) {
        std::vector<std::string> texto;
        for (int i = 1; i <= linhas; ++i)
            texto.push_back("LINHA " + std::to_string(i));
        janela->Memo1->setLines(texto);
    }
    int paginas() const { return janela->RDprint1->job()->pageCount(); }
    std::string lotes() {
        return rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                    "ORDER BY ID_LOTE_ENTRADA");
    }

    // The body rows of a page as one letter per row: I item, * separator, O "OBS : " with its memo
    // line, m memo line alone, . blank.
    std::string corpo(int numero, int primeira, int capacidade) const {
        // The body's last row has index primeira + capacidade - 1, so that many rows are requested
        // from the page: 13 + 9 = 22 rows reach index 21.
        const auto p =
            linhasPagina(*janela->RDprint1, numero, static_cast<std::size_t>(primeira + capacidade));
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            // Items, separator and notes start at different columns, so the leading blanks go
            // before the prefixes are compared. Text of no known kind becomes a question mark,
            // which makes the comparison fail visibly.
            const std::string t = rtl::utf8::trimLeft(p[static_cast<std::size_t>(row)]);
            letras += t.empty()                        ? '.'
                      : t.rfind("ITEM", 0) == 0        ? 'I'
                      : t.rfind("OBS : LINHA", 0) == 0 ? 'O'
                      : t.rfind("LINHA", 0) == 0       ? 'm'
                      : t[0] == '*'                    ? '*'
                                                       : '?';
        }
        return letras;
    }

    // Noon on 7 March 2026: the whole part of the value counts days and 0.5 is half of one. The
    // 07, Março and 2026 in the Lorquet footers rest on this date.
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
