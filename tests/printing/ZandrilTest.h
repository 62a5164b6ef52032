// Scaffolding of the Zandril guide and certificate tests: a report table with every column they read
// (the texts the footers read carry the row number), one order with a lot of the plant and one of
// another, and a classification of a page's body rows.
#pragma once

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <string>

namespace printingtest {

class ZandrilFixture : public PrintFixture {
protected:
    ZandrilFixture() {
        exec("CREATE TABLE NOVRA.TESTE_ZANDRIL (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
             "PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(30), ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF "
             "VARCHAR2(10), PLACA_VEICULO VARCHAR2(10), NUMERO_LACRE VARCHAR2(20), CIDADE VARCHAR2(60))");
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_ZANDRIL ORDER BY ORDEM");
        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigo', 1234)");
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (1, 1)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (11, 1, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (111, 11)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (1, 111, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (2, 111, '9999', NULL, NULL)");
        pedidoSelecionado(1);
        janela->NumeroDocumento = 4321;
        janela->QuantidadePedidos = 1;
    }

    void item(int ordem, double peso = 1, double quantidade = 1) {
        const std::string n = std::to_string(ordem);
        exec("INSERT INTO NOVRA.TESTE_ZANDRIL VALUES (:O, :D, :PE, :Q, 'CAIXAS', :NF, 'CLIENTE UM', 'PORTO - "
             "SC', :R, :E, 'CHAPECO - SC', 'BOI', NULL, '1234', :PL, :L, 'CHAPECO')",
             {{"O", db::Value(ordem)},
              {"D", db::Value("ITEM " + n)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"NF", db::Value("NF-" + n)},
              {"R", db::Value("REM " + n)},
              {"E", db::Value("EMB " + n)},
              {"PL", db::Value("ABC-" + n)},
              {"L", db::Value("L-" + n)}});
    }
    void itens(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            item(i);
    }
    // A fresh report, a fresh job and fresh run values, for table rows that print again.
    void reinicia() {
        exec("DELETE FROM NOVRA.TESTE_ZANDRIL");
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = NULL, NUMERO_DOCUMENTO = NULL");
        janela->Q_RelatorioFrig->Close();
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
        janela->DiversosVerificado = false;
        janela->ImprimeDiversos = false;
    }
    int paginas() const { return janela->RDprint1->job()->pageCount(); }
    std::vector<std::string> pagina(int numero) const { return linhasPagina(*janela->RDprint1, numero, 50); }
    std::string lotes() {
        return rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                    "ORDER BY ID_LOTE_ENTRADA");
    }
    // The body rows of a page as one letter per row: I item, O observation, * filler, . blank.
    std::string corpo(int numero, int primeira, int capacidade) const {
        const auto p = pagina(numero);
        std::string letras;
        for (int row = primeira; row < primeira + capacidade; ++row) {
            const std::string t = rtl::utf8::trimLeft(p[static_cast<std::size_t>(row)]);
            letras += t.empty()                 ? '.'
                      : t.rfind("ITEM", 0) == 0 ? 'I'
                      : t.rfind("OBS:", 0) == 0 ? 'O'
                      : t[0] == '*'             ? '*'
                                                : '?';
        }
        return letras;
    }
    // The row of the page that holds "CONTINUA..." at column 125; 0 when none does.
    int linhaContinua(int numero) const {
        const auto p = pagina(numero);
        for (std::size_t row = 0; row < p.size(); ++row)
            if (p[row].find("CONTINUA...") != std::string::npos)
                return p[row].substr(124, 11) == "CONTINUA..." ? static_cast<int>(row) : -1;
        return 0;
    }

    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
