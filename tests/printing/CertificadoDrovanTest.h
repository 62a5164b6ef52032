// Scaffolding of the Drovan certificate tests: a report table with every column the layouts and
// their footer read, one order with stamped and foreign lots, and a job wide enough for the footer.
#pragma once

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <string>

namespace printingtest {

class DrovanFixture : public PrintFixture {
protected:
    DrovanFixture() {
        exec(
            "CREATE TABLE NOVRA.TESTE_DROVAN (ORDEM NUMBER(4), SEQUENCIAL_PEDIDO NUMBER(10), "
            "SEQUENCIAL_PRODUTO NUMBER(10), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), QUANTIDADE "
            "NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), CONSIGNATARIO VARCHAR2(60), REMETENTE VARCHAR2(60), "
            "EMBARCADOR VARCHAR2(60), DATA_EMISSAO DATE, OBSERVACAO_CERTIFICADO VARCHAR2(2000), NOTAS "
            "VARCHAR2(40), PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(30), ESTABELECIMENTO_ORIGEM "
            "VARCHAR2(60), SIF VARCHAR2(10), PLACAS VARCHAR2(20), PLACA_VEICULO VARCHAR2(20), DESTINO "
            "VARCHAR2(60), NUMERO_LACRE VARCHAR2(20))");
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_DROVAN ORDER BY ORDEM");
        janela->Q_Empresa->setDatabase(&frame::Database1());
        janela->Q_Empresa->SQL().Add("SELECT 'CHAPECO' CIDADE FROM DUAL");
        janela->RDprint1->setTamanhoQteLinhas(66);
        janela->RDprint1->setTamanhoQteColunas(160);
        janela->RDprint1->Fechar(); // the job takes the page size when it opens
        janela->RDprint1->Abrir();

        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigo', 1234)");
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (1, 1)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (11, 1, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (12, 1, 502)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (111, 11)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (121, 12)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (1, 111, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (2, 111, '9999', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (3, 121, '1234', NULL, NULL)");
        janela->NumeroDocumento = 4321;
        janela->QuantidadePedidos = 1;
    }

    // A report row of order 1; the texts the footer reads carry the row number where rows differ.
    void item(int ordem, const std::string& descricao, double peso, double quantidade, int produto = 501,
              const std::string& observacao = "") {
        exec("INSERT INTO NOVRA.TESTE_DROVAN VALUES (:O, 1, :PR, :D, :PE, :Q, 'CAIXAS', 'CLIENTE UM', "
             "'FRIGO', "
             "'FRIGO EMB', :DT, :OBS, '101/102', 'CHAPECO - SC', 'BOI', NULL, '1234', 'ABC1234', 'XYZ9876', "
             "'PORTO - SC', :L)",
             {{"O", db::Value(ordem)},
              {"PR", db::Value(produto)},
              {"D", db::Value(descricao)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"DT", db::Value(emissao)},
              {"OBS", observacao.empty() ? db::Value() : db::Value(observacao)},
              {"L", db::Value("L-" + std::to_string(ordem))}});
    }
    void abre() {
        abreRelatorio();
        janela->Q_Empresa->Open();
    }
    int paginas() const { return janela->RDprint1->job()->pageCount(); }

    const double emissao = rtl::encodeDate(2026, 2, 5);
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
