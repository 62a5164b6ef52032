// Scaffolding of the paged certificate tests: a report table with every column the three layouts
// and their footers read, one order with the plant's and a foreign lot, the window's company, print
// flag and plant data sets, and a job on a page wide and long enough for every footer.
#pragma once

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <map>
#include <string>
#include <vector>

namespace printingtest {

class PaginadoFixture : public PrintFixture {
protected:
    PaginadoFixture() {
        exec(
            "CREATE TABLE NOVRA.TESTE_PAGINADO (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
            "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
            "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), EMBARCADOR VARCHAR2(60), "
            "PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(30), ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF "
            "VARCHAR2(10), PLACA_VEICULO VARCHAR2(10), NUMERO_LACRE VARCHAR2(20), MEIO_TRANSPORTE "
            "VARCHAR2(60), CIDADE VARCHAR2(60), DATA_EMISSAO DATE, OBSERVACAO_CERTIFICADO VARCHAR2(2000), "
            "PRODUCAO_VALIDADE_PRODUTO VARCHAR2(300))");
        data::TDatabase& banco = frame::Database1();
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_PAGINADO ORDER BY ORDEM");
        janela->Q_Empresa->setDatabase(&banco);
        janela->Q_Empresa->SQL().Add("SELECT 'CHAPECO - SC' CIDADE, 'FRIGO LORQUET' NOME_EMPRESA FROM DUAL");
        janela->Q_Verifica_Imprime_Dados->setDatabase(&banco);
        imprimeDados(1);
        janela->RDprint1->setTamanhoQteLinhas(66);
        janela->RDprint1->setTamanhoQteColunas(160);
        janela->RDprint1->Fechar(); // the job takes the page size when it opens
        janela->RDprint1->Abrir();

        exec("INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'Frigo', 1234)");
        exec("INSERT INTO NOVRA_VEN.PEDIDO VALUES (1, 1)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO VALUES (11, 1, 501)");
        exec("INSERT INTO NOVRA_VEN.ITEM_PEDIDO_LOTE VALUES (111, 11)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (1, 111, '1234', NULL, NULL)");
        exec("INSERT INTO NOVRA_PCP.LOTE_ENTRADA VALUES (2, 111, '9999', NULL, NULL)");
        pedidoSelecionado(1);
        janela->NumeroDocumento = 4321;
        janela->QuantidadePedidos = 1;
        janela->RadioGroup1->setItems({"Guia de Trânsito", "Certificado Sanitário", "Certificado Adicional"});
        janela->RadioGroup1->setItemIndex(1);
    }

    // A report row; the footer's row values carry the row number where rows differ.
    void item(int ordem, const std::string& descricao, double peso, double quantidade,
              const std::string& validade = "", const std::string& observacao = "") {
        exec("INSERT INTO NOVRA.TESTE_PAGINADO VALUES (:O, :D, :PE, :Q, 'CAIXAS', '101/102', 'CLIENTE UM', "
             "'PORTO - SC', 'FRIGO', 'FRIGO EMB', 'CHAPECO - SC', 'BOI', NULL, '1234', 'ABC1234', :L, "
             "'CAMINHAO ABC1234', 'CHAPECO', :DT, :OBS, :V)",
             {{"O", db::Value(ordem)},
              {"D", db::Value(descricao)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"L", db::Value("L-" + std::to_string(ordem))},
              {"DT", db::Value(emissao)},
              {"OBS", observacao.empty() ? db::Value() : db::Value(observacao)},
              {"V", validade.empty() ? db::Value() : db::Value(validade)}});
    }
    // `quantos` rows "ITEM 1" ... of weight i and quantity 1.
    void itens(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            item(i, "ITEM " + std::to_string(i), i, 1);
    }
    void abre() {
        abreRelatorio();
        janela->Q_Empresa->Open();
    }
    void imprimeDados(int flag) {
        janela->Q_Verifica_Imprime_Dados->Close();
        janela->Q_Verifica_Imprime_Dados->SQL().Clear();
        janela->Q_Verifica_Imprime_Dados->SQL().Add("SELECT " + std::to_string(flag) +
                                                    " IMPRIME_DADOS_CERTIFICADO FROM DUAL");
        janela->Q_Verifica_Imprime_Dados->Open();
    }
    void metodoC() {
        exec("INSERT INTO NOVRA.CONFIG_NOVRA (ID_CONFIG, CALCULO_FATURAMENTO) VALUES (1, 'METODO_C')");
    }
    void novoJob() {
        janela->RDprint1->Fechar();
        janela->RDprint1->Abrir();
    }
    int paginas() const { return janela->RDprint1->job()->pageCount(); }
    // Every row of the page against the expected ones; rows not named must be blank.
    void esperaPagina(int numero, const std::map<int, std::string>& esperado) const {
        const std::vector<std::string> p = linhasPagina(*janela->RDprint1, numero, 70);
        for (int row = 1; row < static_cast<int>(p.size()); ++row) {
            const auto it = esperado.find(row);
            EXPECT_EQ(p[static_cast<std::size_t>(row)], it == esperado.end() ? "" : it->second)
                << "page " << numero << " row " << row;
        }
    }
    std::string lotes() {
        return rows("SELECT ID_LOTE_ENTRADA, TIPO_DOCUMENTO, NUMERO_DOCUMENTO FROM NOVRA_PCP.LOTE_ENTRADA "
                    "ORDER BY ID_LOTE_ENTRADA");
    }

    const double emissao = rtl::encodeDate(2026, 2, 5);
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
