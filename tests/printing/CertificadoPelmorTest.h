// Scaffolding of the Pelmor, Pelmor Para and Sarvint certificate tests: a report table with the
// columns these layouts read, the order's certificate observation, the company, and jobs on both
// components with pages wide enough for every footer.
#pragma once

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "tests/printing/PrintingDatabase.h"

#include <map>
#include <string>
#include <vector>

namespace printingtest {

class CertificadoPelmorFixture : public PrintFixture {
protected:
    CertificadoPelmorFixture() {
        exec("CREATE TABLE NOVRA.TESTE_PELMOR (ORDEM NUMBER(4), DESCRICAO VARCHAR2(100), PESO NUMBER(15,3), "
             "QUANTIDADE NUMBER(15,2), NATUREZA_VOLUME VARCHAR2(20), NOTAS VARCHAR2(40), CONSIGNATARIO "
             "VARCHAR2(60), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(60), NOME_FANTASIA VARCHAR2(60), "
             "SIF_EMPRESA VARCHAR2(10), SIF VARCHAR2(10), ESTABELECIMENTO_ORIGEM VARCHAR2(60), PLACA_VEICULO "
             "VARCHAR2(10), NUMERO_LACRE VARCHAR2(20), PONTO_EMBARQUE VARCHAR2(60), DATA_EMISSAO DATE, "
             "CODIGO_EMPRESA NUMBER(4))");
        exec("CREATE TABLE NOVRA.TESTE_PEDIDO_OBS (OBSERVACAO_CERTIFICADO VARCHAR2(2000))");
        data::TDatabase& banco = frame::Database1();
        janela->Q_RelatorioFrig->SQL().Clear();
        janela->Q_RelatorioFrig->SQL().Add("SELECT * FROM NOVRA.TESTE_PELMOR ORDER BY ORDEM");
        janela->Q_Pedidos->SQL().Clear();
        janela->Q_Pedidos->SQL().Add(
            "SELECT 1 SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO FROM NOVRA.TESTE_PEDIDO_OBS");
        janela->Q_Empresa->setDatabase(&banco);
        janela->Q_Empresa->SQL().Add(
            "SELECT 'PORTO - SC' CIDADE, 'FRIGO SARVINT LTDA' NOME_EMPRESA FROM DUAL");
        janela->QuantidadePedidos = 1;
        janela->edGrau1->setText("-18");
        janela->edGrau2->setText("C");
        janela->RDprint2->setTamanhoQteColunas(136);
        novosJobs();
    }

    // A report row; the seal number carries the row number, so the footer shows which row is current.
    void item(int ordem, const std::string& descricao, double peso, double quantidade) {
        exec("INSERT INTO NOVRA.TESTE_PELMOR VALUES (:O, :D, :PE, :Q, 'CAIXAS', '101/102', 'CLIENTE UM', "
             "'PORTO - SC', 'FRIGO', 'BOI LTDA', '1234', '777', 'ESTAB 9', 'ABC1234', :L, 'CHAPECO - SC', "
             ":DT, 3)",
             {{"O", db::Value(ordem)},
              {"D", db::Value(descricao)},
              {"PE", db::Value(peso)},
              {"Q", db::Value(quantidade)},
              {"L", db::Value("L-" + std::to_string(ordem))},
              {"DT", db::Value(emissao)}});
    }
    // `quantos` rows "ITEM 1" ... of weight i and quantity 1.
    void itens(int quantos) {
        for (int i = 1; i <= quantos; ++i)
            item(i, "ITEM " + std::to_string(i), i, 1);
    }
    void observacaoPedido(const std::string& texto) {
        exec("INSERT INTO NOVRA.TESTE_PEDIDO_OBS VALUES (:T)", {{"T", db::Value(texto)}});
    }
    void abre() {
        janela->Q_RelatorioFrig->Close();
        janela->Q_Pedidos->Close();
        abreRelatorio();
        janela->Q_Empresa->Open();
    }
    void novosJobs() {
        for (auto* componente : {janela->RDprint1.get(), janela->RDprint2.get()}) {
            componente->Fechar(); // the job takes the page size when it opens
            componente->Abrir();
        }
    }
    static int paginas(const dotmatrix::TRDprint& componente) { return componente.job()->pageCount(); }
    // Every row of the page against the expected ones; rows not named must be blank.
    static void esperaPagina(const dotmatrix::TRDprint& componente, int numero,
                             const std::map<int, std::string>& esperado) {
        const std::vector<std::string> p = linhasPagina(componente, numero, 50);
        for (int row = 1; row < static_cast<int>(p.size()); ++row) {
            const auto it = esperado.find(row);
            EXPECT_EQ(p[static_cast<std::size_t>(row)], it == esperado.end() ? "" : it->second)
                << "page " << numero << " row " << row;
        }
    }
    static std::string linhaDe(const dotmatrix::TRDprint& componente, int numero, int row) {
        return linhasPagina(componente, numero, 50)[static_cast<std::size_t>(row)];
    }

    const double emissao = rtl::encodeDate(2026, 2, 5);
    rtl::FixedClock relogio{rtl::encodeDate(2026, 3, 7) + 0.5};
};

} // namespace printingtest
