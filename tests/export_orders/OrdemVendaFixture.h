// Scaffolding of the export order list's tests: a reference database with three companies (1 checks
// pre-payment and has masks, 2 integrates, 3 has no export parameter row) and their orders, the
// library's module on it, a record window of the test that stands in for the order detail window and
// records what the list asks of it, and a locator window of the test.
#pragma once

#include "export/orders/U_OrdemVendaExportacao.h"
#include "tests/common/RefDbWindows.h"

#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDriver.h"
#include "refdb/RefDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orderstest {

using exportorders::TF_OrdemVendaExportacao;

class TF_DetalheOrdemTeste : public ui::Derive<"TF_DetalheOrdemTeste", forms::TF_DetailGrid5> {
public:
    TF_DetalheOrdemTeste() {
        setName("F_DetalheOrdemTeste");
        Q_Integracao_OSGT->setDatabaseName("Data_Base");
        Q_Integracao_OSGT->SQL().setText("SELECT STATUS_INTEGRACAO FROM NOVRA_VEN.INTEGRACAO_OSGT"
                                         " WHERE CHAVE = :chave AND CODIGO_EMPRESA = :codigo_empresa");
    }
    std::unique_ptr<data::TQuery> Q_Integracao_OSGT = std::make_unique<data::TQuery>("Q_Integracao_OSGT");
    rtl::Variant tipoExportacao;
    std::vector<std::string> chamadas; // "reinicia", "invoice 901", "container 77"
};

class TF_LocalizadorTeste : public ui::Derive<"TF_LocalizadorTeste", ui::TForm> {
public:
    TF_LocalizadorTeste() { setName("F_LocalizadorTeste"); }
    exportorders::TEscolhaLocalizador escolha;
};

class OrdemVendaFixture : public ::testing::Test, protected refdbtest::RefDbWindows {
protected:
    // With `demo`, the reference demo data (the head office current) instead of the test's rows;
    // `usuario` is the database user.
    explicit OrdemVendaFixture(bool demo = false, const std::string& usuario = "NOVRA")
        : RefDbWindows(demo, usuario) {
        if (demo) {
            exec("INSERT INTO NOVRA.SESSAO_NOVRA (ID_SESSAO, CODIGO_EMPRESA) VALUES (1, 1)");
        } else {
            for (const char* linha : linhasBase())
                exec(linha);
        }
        exportorders::FabricaDetalheOrdemVenda() = [this](TF_OrdemVendaExportacao&) {
            detalhe = ui::createForm<TF_DetalheOrdemTeste>(app);
            TF_DetalheOrdemTeste* d = detalhe;
            return exportorders::TDetalheOrdemVenda{
                d,
                d->Q_Integracao_OSGT.get(),
                [d] { d->chamadas.push_back("reinicia"); },
                [d] { return d->tipoExportacao; },
                [d](const exportorders::TEscolhaLocalizador& e) {
                    d->chamadas.push_back("invoice " + e.idInvoice.asString());
                    if (e.idInvoice.asInteger() == 0) throw rtl::Error("invoice window failed");
                },
                [d](const exportorders::TEscolhaLocalizador& e) {
                    d->chamadas.push_back("container " + e.idContainer.asString());
                }};
        };
        exportorders::FabricaLocalizadorInvoice() = [this](TF_OrdemVendaExportacao& lista) {
            localizador = ui::createForm<TF_LocalizadorTeste>(lista);
            TF_LocalizadorTeste* l = localizador.get();
            return exportorders::TLocalizadorInvoice{l, [l] { return l->escolha; }};
        };
    }
    ~OrdemVendaFixture() override {
        if (lista != nullptr) ui::freeComponent(lista);
        exportorders::FabricaDetalheOrdemVenda() = nullptr;
        exportorders::FabricaLocalizadorInvoice() = nullptr;
    }

    // Companies, users' permissions and rights, the national currency, a country and an Incoterms, and
    // the orders (each with the country):
    // company 1: 11 open and 12 closed with a contract, 13 open and 14 closed without; 21 of company 2;
    // 31 of company 3.
    static std::vector<const char*> linhasBase() {
        return {
            "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (1, 'Alfa', "
            "'A')",
            "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (2, 'Beta', "
            "'B')",
            "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (3, 'Gama', "
            "'G')",
            "INSERT INTO NOVRA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (4, 'Delta', "
            "'D')",
            "INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 1)",
            "INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 2)",
            "INSERT INTO NOVRA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOVRA', 3)",
            "INSERT INTO NOVRA.SESSAO_NOVRA (ID_SESSAO, CODIGO_EMPRESA) VALUES (1, 1)",
            "INSERT INTO NOVRA.CONFIG_NOVRA (ID_CONFIG, MOEDA_NACIONAL) VALUES (1, 1)",
            "INSERT INTO NOVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$')",
            "INSERT INTO NOVRA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'DOLAR', 'US$')",
            "INSERT INTO NOVRA_FIS.PAIS (ID_PAIS, DESCRICAO, CODIGO_PAIS) VALUES (55, 'BRASIL', 'BR')",
            "INSERT INTO NOVRA_VEN.INCOTERMS (ID_INCOTERMS, CODIGO_INCOTERMS, DESCRICAO) VALUES (1, 'FOB', "
            "'FREE ON BOARD')",
            "INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, VALIDA_PRE_PAGTO_FATURAMENTO, "
            "UTILIZA_INTEGRACAO_OSGT, MASCARA_REFERENCIA_FRIGORIFICO, MASCARA_CONTRATO_CAMBIO) "
            "VALUES (1, 1, 0, '9999/99', ' 999.999 ')",
            "INSERT INTO NOVRA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, VALIDA_PRE_PAGTO_FATURAMENTO, "
            "UTILIZA_INTEGRACAO_OSGT, MASCARA_REFERENCIA_FRIGORIFICO) VALUES (2, 0, 1, '  ')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA) "
            "VALUES (11, 1, 'aberta C', 'C')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
            "USUARIO_CONCLUSAO_EXPEDICAO, DATA_CONCLUSAO_EXPEDICAO) VALUES (12, 1, 'fechada C', 'C', "
            "'VENDAS', TO_DATE('28/02/2024 17:40:05', 'DD/MM/YYYY HH24:MI:SS'))",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA) "
            "VALUES (13, 1, 'aberta S', 'S')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, "
            "DATA_CONCLUSAO_EXPEDICAO) VALUES (14, 1, 'fechada S', 'S', TO_DATE('01/03/2024', 'DD/MM/YYYY'))",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA) "
            "VALUES (21, 2, 'integrada', 'C')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA) "
            "VALUES (31, 3, 'sem parâmetros', 'C')",
            // What every save asks of a header: a country; with integration an Incoterms; with the
            // production tab a production company.
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET PAIS_DESTINO = 55",
            // Direct exports: the production tab shows.
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'ED'",
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_INCOTERMS = 1 WHERE ID_ORDEM_VENDA = 21",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
            "ID_ORDEM_VENDA, "
            "CODIGO_EMPRESA) VALUES (21, 21, 2)",
        };
    }

    TF_OrdemVendaExportacao& abre() {
        lista = ui::createForm<TF_OrdemVendaExportacao>(app);
        lista->show();
        return *lista;
    }
    data::TQuery& tabela() { return *lista->MainTable; }
    void exec(const std::string& sql) { connection->execute(sql); }
    std::string valor(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? "~" : r.rows[0][0].asText();
    }
    // The listed order ids, newest first; the cursor ends on the first row.
    std::string ids() {
        std::string texto;
        for (tabela().First(); !tabela().Eof(); tabela().Next())
            texto += (texto.empty() ? "" : ",") + tabela().FieldByName("ID_ORDEM_VENDA").AsString();
        tabela().First();
        return texto;
    }
    // Picks the company as a person does in the box (rows ordered by code here).
    void escolheEmpresa(int codigo) {
        lista->DBLookupComboBox1->selectRow(static_cast<std::size_t>(codigo - 1));
    }
    // Sets the three filters as a person does: the company last.
    void filtra(int empresa, const char* situacao, const char* categoria) {
        ui::TRadioButton* s = std::string(situacao) == "A"   ? lista->RdBtnAbertas
                              : std::string(situacao) == "F" ? lista->RdBtnFechadas
                                                             : lista->RdBtnAmbas;
        lista->clickControl(*s);
        lista->clickControl(std::string(categoria) == "C" ? *lista->rbComContrato : *lista->rbSemContrato);
        escolheEmpresa(empresa);
    }

    TF_OrdemVendaExportacao* lista = nullptr;
    TF_DetalheOrdemTeste* detalhe = nullptr;
    ui::ComponentRef<TF_LocalizadorTeste> localizador;
};

} // namespace orderstest
