// Scaffolding of the Kresto guide and certificate tests: a report table with every column the two
// layouts read, one order with a lot of the plant and one of another, a fixed clock, and the rows
// of a page of RDprint1.
#pragma once

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <string>
#include <vector>

namespace printingtest {

// One expected row of one page.
struct Esperada {
    int pagina;
    int linha;
    std::string texto;
};

class KrestoFixture : public PrintFixture {
protected:
    KrestoFixture() {
        exec("CREATE TABLE NOVRA.TESTE_KRESTO (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
             "PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(30), ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF "
             "VARCHAR2(10), PLACA_VEICULO VARCHAR2(10), NUMERO_LACRE VARCHAR2(20), CIDADE VARCHAR2(60))");
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_KRESTO ORDER BY ORDEM");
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

    // A report row; the texts a footer reads from the current row carry the row number.
    void item(int ordem, double peso = 1, double quantidade = 1,
              const std::string& consignatario = "CLIENTE UM", const std::string& destino = "PORTO - SC",
              const std::string& origem = "") {
        const std::string n = std::to_string(ordem);
        exec("INSERT INTO NOVRA.TESTE_KRESTO VALUES (:O, :D, :PE, :Q, 'CAIXAS', :NF, :C, :DE, 'FRIGO', "
             "'FRIGO EMB', 'CHAPECO - SC', :M, :EO, '1234', :PL, :L, 'CHAPECO')",
             {{"O", db::Value(ordem)},
              {"D", db::Value("ITEM " + n)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"NF", db::Value("NF-" + n)},
              {"C", db::Value(consignatario)},
              {"DE", db::Value(destino + (ordem > 1 ? " " + n : ""))},
              {"M", db::Value("BOI " + n)},
              {"EO", origem.empty() ? db::Value() : db::Value(origem)},
              {"PL", db::Value("ABC" + n)},
              {"L", db::Value("L-" + n)}});
    }
    void itens(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            item(i);
    }
    // Reopens the report on a fresh job, as the host does for each print.
    void abre() {
        janela->Q_RelatorioFrig->Close();
        abreRelatorio();
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
    }
    std::string lotes() {
        return rows(
            "SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA ORDER BY "
            "ID_LOTE_ENTRADA");
    }
    int paginas() const { return janela->RDprint1->job()->pageCount(); }
    std::vector<std::string> pagina(int numero) const { return linhasPagina(*janela->RDprint1, numero, 37); }

    void confere(const std::vector<Esperada>& esperadas) const {
        for (const auto& e : esperadas)
            EXPECT_EQ(pagina(e.pagina)[static_cast<std::size_t>(e.linha)], e.texto)
                << "page " << e.pagina << " row " << e.linha;
    }

    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
