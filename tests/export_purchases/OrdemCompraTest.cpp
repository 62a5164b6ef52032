// The direct purchase-order list on the demo database (category 2 "EXP", default place 3): the orders it
// lists for a company's period and for a sales order, a new order's defaults, the numbering at posting, the
// header checks, and the purchase connection the export order's constructor leaves to the window to free.
#include "export/purchases/U_OrdemCompraDireta.h"
#include "tests/common/RefDbWindows.h"

#include "frame/Global_Library.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Error.h"
#include "platform/ui/ModalResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using exportsettings::TF_OrdemCompraDireta;

// Tests the direct purchase-order list against the demo database, from what it shows to what it
// fills in, checks and numbers when an order is added. The fixture empties the order tables, and
// each test then inserts its own rows, opens the window with an origin, a sales order and a
// company, and works on its main dataset as the user would. The window, the global library module
// and the detail factory are shared state that outlives a single call, so the window is freed
// before the module is released. Two tests need no list window of the fixture: one creates its
// windows itself to follow who frees the connection, the other reads the database view directly.
class OrdemCompra : public ::testing::Test, public refdbtest::RefDbWindows {
protected:
    OrdemCompra() {
        auto* modulo = ui::createForm<frame::TGlobal_Library>(app);
        // The module works on the test's own connection, so rows inserted here are visible to the
        // window and the other way round.
        modulo->DBXConnection().attach(*connection);
        frame::Global_Library = modulo;
        // Makes company 1 the connection's company, which the list falls back on when no other is
        // chosen.
        connection->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        // Today comes from the database clock, not from the machine running the test, and is cut
        // to midnight so that it can be compared with date fields and moved by whole days.
        hoje = std::floor(connection->execute("SELECT SYSDATE FROM DUAL").rows[0][0].asReal());
        ano = rtl::YearOf(hoje);
        // Items go first because they refer to the orders.
        connection->execute("DELETE NOVRA_MAT.ITEM_COMPRA");
        connection->execute("DELETE NOVRA_MAT.ORDEM_COMPRA");
    }
    ~OrdemCompra() override {
        // A test that frees the window itself sets lista to null, otherwise it would be freed
        // twice here.
        if (lista != nullptr) ui::freeComponent(lista);
        // The factory is global and may hold a lambda that refers to local variables of the
        // finished test; left in place, it would be called by the next window with dangling
        // references.
        exportsettings::FabricaDetalheOrdemCompra() = nullptr;
        frame::LiberaGlobalLibrary();
    }

    // The window as the export order drives it, its company list with a row for "every company".
    TF_OrdemCompraDireta& abre(const std::string& origem = "C", double ordemVenda = 0, int empresa = 0) {
        lista = ui::createForm<TF_OrdemCompraDireta>(app);
        // The query is replaced before FormShow so that the window works with the extra row 0 from
        // the start.
        lista->qryEmpresa->SQL().setText(
            "SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, 5 CODIGO_INDICE, "
            "E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO_EMPRESA FROM NOVRA_FIS.EMPRESA E "
            "UNION ALL SELECT 0, 'Todas', 5, 'Todas' FROM DUAL");
        // These three decide what is listed and the defaults of a new order, so they are set
        // before FormShow runs the first search.
        lista->OrigemOrdemCompra = origem;
        lista->IdOrdemVenda = ordemVenda;
        lista->vCodEmpresa = empresa;
        lista->FormShow(lista);
        return *lista;
    }
    // diasAtras counts back from today for the issue date. ordemVenda is pasted in as SQL text, so
    // "NULL" gives an order without a sales order and "77" a linked one.
    void ordem(int anoOrdem, int numero, int empresa, int diasAtras, const char* ordemVenda) {
        connection->execute("INSERT INTO NOVRA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                            "CODIGO_EMPRESA, DATA_EMISSAO, ID_ORDEM_VENDA) VALUES (" +
                            std::to_string(anoOrdem) + ", " + std::to_string(numero) + ", " +
                            std::to_string(empresa) + ", TRUNC(SYSDATE) - " + std::to_string(diasAtras) +
                            ", " + ordemVenda + ")");
    }
    // Reads the rows in the window's own order as "year/number" and returns to the first row, so
    // the caller finds the dataset as after a search. An empty list gives an empty vector.
    std::vector<std::string> numeros() {
        std::vector<std::string> lidos;
        data::TDataSet& tabela = *lista->MainTable;
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            lidos.push_back(tabela.FieldByName("ANO_ORDEM_COMPRA").AsString() + "/" +
                            tabela.FieldByName("NUMERO_ORDEM_COMPRA").AsString());
        tabela.First();
        return lidos;
    }
    data::TField& campo(const char* nome) { return lista->MainTable->FieldByName(nome); }

    TF_OrdemCompraDireta* lista = nullptr;
    double hoje = 0;
    int ano = 0;
};

TEST_F(OrdemCompra, ListsTheCompanysPeriodOrTheSalesOrdersOrdersNewestFirst) {
    // The five orders differ in company, age and link. 2025/9 is 60 days old and falls outside the
    // 30-day period, so it can appear only where the dates are not applied.
    ordem(2026, 5, 1, 0, "NULL");
    ordem(2026, 3, 2, 10, "77");
    ordem(2025, 9, 1, 60, "77");
    ordem(2026, 4, 2, 5, "NULL");
    ordem(2026, 8, 1, 2, "78");
    struct Case {
        const char* name;
        const char* origem;
        double ordemVenda;
        int empresa; // the window's company; 0 for the connection's (company 1)
        std::vector<std::string> expected;
    };
    // Newest means the highest year and number, not the latest date: 2026/8, two days old, stands
    // before 2026/5 of today. For origin "O" neither the period nor the company filters, so sales
    // order 77 brings 2025/9 of company 1 even when company 2 is passed; without a sales order the
    // unlinked 5 and 4 drop out.
    for (const Case& c : std::vector<Case>{
             {"CompanyOfTheConnectionInThePeriod", "C", 0, 0, {"2026/8", "2026/5"}},
             {"SalesOrderCompanyUnusedForOriginC", "C", 0, 2, {"2026/8", "2026/5"}},
             {"SalesOrderAnyCompanyAnyDate", "O", 77, 0, {"2026/3", "2025/9"}},
             {"SalesOrderSetsTheCompanyOnly", "O", 77, 2, {"2026/3", "2025/9"}},
             {"NoSalesOrderListsEveryLinkedOrder", "O", 0, 0, {"2026/8", "2026/3", "2025/9"}},
         }) {
        SCOPED_TRACE(c.name);
        abre(c.origem, c.ordemVenda, c.empresa);
        EXPECT_EQ(numeros(), c.expected);
        EXPECT_EQ(lista->edtDateFinal->date(), hoje);
        EXPECT_EQ(lista->edtDateInicial->date(), hoje - 30);
        EXPECT_EQ(lista->btnAltera->enabled(), !c.expected.empty());
        ui::freeComponent(lista);
        lista = nullptr;
    }
    abre("C");
    // Both the combo and its query are moved to the row of key 0, so that they agree before the
    // search. Company 2's orders 4 and 3 then join the list, while the period still leaves out
    // 2025/9.
    lista->cmbEmpresa->setKeyVariant(0);
    lista->qryEmpresa->Locate("CODIGO_EMPRESA", 0);
    lista->B_LocalizaClick(nullptr);
    EXPECT_EQ(numeros(), (std::vector<std::string>{"2026/8", "2026/5", "2026/4", "2026/3"}));
}

TEST_F(OrdemCompra, ANewOrderStartsWithItsNumberCompanyCategoryAndPlace) {
    int moeda = 0;
    // The factory returns no detail window, only a callback that counts its calls; adding one
    // order must call it exactly once.
    exportsettings::FabricaDetalheOrdemCompra() = [&moeda](TF_OrdemCompraDireta&) {
        return exportsettings::TDetalheOrdemCompra{nullptr, [&moeda] { ++moeda; }};
    };
    abre("O", 77, 2);
    lista->MainTable->Append();
    const std::string numero = std::to_string(ano) + "/1";
    struct Esperado {
        const char* campo;
        std::string valor;
    };
    for (const Esperado& e : std::vector<Esperado>{
             {"SELECIONADO", "0"},
             {"SEQUENCIAL_ORDEM_COMPRA", "1"},
             {"NUMERO_ORDEM_COMPRA", "1"},
             {"ANO_ORDEM_COMPRA", std::to_string(ano)},
             {"NUMERO_ORDEM", numero},
             {"DIRETA", "1"},
             {"WORKFLOW", "0"},
             {"ENVIADA", "0"},
             {"TIPO_ACRESCIMO", "P"},
             {"TIPO_DESCONTO", "P"},
             {"TIPO_FRETE", "C"},
             {"CODIGO_INDICE", "5"},
             {"SITUACAO_COMPRA", "Pendente"},
             {"CODIGO_EMPRESA", "2"},
             {"ORIGEM", "O"},
             {"ORIGEM_DESCRICAO", "Ordem Venda"},
             {"ID_ORDEM_VENDA", "77"},
             {"ID_CATEGORIA_COMPRA_DIRETA", "2"},
             {"CODIGO_CATEGORIA", "EXP"},
             {"DESCRICAO_CATEGORIA", "Exportação"},
             {"SEQUENCIAL_LOCAL_ENTREGA", "3"},
             {"LOCAL_ENTREGA", "Almoxarifado"},
             {"REDESPACHO", "0"},
             {"FRETE", "0"},
             {"DESCONTO2", "0"},
         }) {
        SCOPED_TRACE(e.campo);
        EXPECT_EQ(campo(e.campo).AsString(), e.valor);
    }
    // The issue date is the bare day, without a time of day.
    EXPECT_EQ(campo("DATA_EMISSAO").AsFloat(), hoje);
    EXPECT_FALSE(campo("USUARIO_CRIACAO").IsNull());
    EXPECT_EQ(moeda, 1);
    // Dropping the row does not give its number back, which the second new order below shows.
    lista->MainTable->Cancel();

    // Without a category or a place to find, the defaults stay null instead of stopping the new
    // order.
    connection->execute("DELETE NOVRA_MAT.CATEGORIA_COMPRA_DIRETA");
    connection->execute("DELETE NOVRA_MAT.LOCAL_ENTREGA");
    lista->OrigemOrdemCompra = "C";
    lista->MainTable->Append();
    EXPECT_EQ(campo("ORIGEM_DESCRICAO").AsString(), "Cadastro");
    // IdOrdemVenda is still 77 from the opening, but origin "C" must not carry it into the order.
    EXPECT_TRUE(campo("ID_ORDEM_VENDA").IsNull());
    EXPECT_TRUE(campo("ID_CATEGORIA_COMPRA_DIRETA").IsNull());
    EXPECT_TRUE(campo("SEQUENCIAL_LOCAL_ENTREGA").IsNull());
    // The cancelled order used up 1, so this one starts with 2.
    EXPECT_EQ(campo("NUMERO_ORDEM_COMPRA").AsString(), "2");
}

TEST_F(OrdemCompra, PostingDrawsNumbersUntilThePairIsFree) {
    // Numbers 1 and 2 of this year are taken before the window opens, while the sequence still
    // starts at 1.
    for (int numero : {1, 2})
        connection->execute(
            "INSERT INTO NOVRA_MAT.ORDEM_COMPRA (CODIGO_EMPRESA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) "
            "VALUES (1, " +
            std::to_string(ano) + ", " + std::to_string(numero) + ")");
    abre();
    lista->MainTable->Append();
    // The number shown on a new row is provisional: 1 already exists, and this is noticed only at
    // posting.
    EXPECT_EQ(campo("NUMERO_ORDEM_COMPRA").AsString(), "1");
    lista->MainTable->Post();
    // Posting finds 1 taken, draws 2, finds it taken as well, and keeps 3. The sequence field and
    // the "year/number" text have to follow the final number.
    EXPECT_EQ(campo("NUMERO_ORDEM_COMPRA").AsString(), "3");
    EXPECT_EQ(campo("SEQUENCIAL_ORDEM_COMPRA").AsString(), "3");
    EXPECT_EQ(campo("NUMERO_ORDEM").AsString(), std::to_string(ano) + "/3");
    // A row being changed keeps its number.
    lista->MainTable->Edit();
    campo("NUMERO_ORDEM_COMPRA").setAsFloat(1);
    lista->MainTable->Post();
    EXPECT_EQ(campo("NUMERO_ORDEM_COMPRA").AsString(), "1");
    // This query draws a value itself. Getting 4 proves that the new order used 1 to 3 and that
    // posting the edit drew none.
    EXPECT_EQ(
        connection->execute("SELECT NOVRA_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL FROM DUAL").rows[0][0].asText(),
        "4");
}

TEST_F(OrdemCompra, HeaderChecksRefuseWithTheirMessageAndKeepTheRow) {
    struct Case {
        const char* name;
        std::function<void(data::TDataSet&)> prepare;
        std::string message; // empty: the post passes
        std::function<void(data::TDataSet&)> check;
    };
    // Builds a step that sets one field. Name and value are captured by copy because the step runs
    // long after this call has returned.
    auto define = [](const char* nome, const rtl::Variant& valor) {
        return [nome, valor](data::TDataSet& d) { d.FieldByName(nome).setValue(valor); };
    };
    const double dia = hoje;
    for (const Case& c : std::vector<Case>{
             {"NoCategory",
              define("ID_CATEGORIA_COMPRA_DIRETA", rtl::Null()),
              "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique.",
              {}},
             {"NoIssueDate",
              define("DATA_EMISSAO", rtl::Null()),
              "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique.",
              {}},
             {"ForecastADayEarlier",
              define("PREVISAO_ENTREGA", dia - 1),
              "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor "
              "verifique.",
              {}},
             {"ForecastSameDay", define("PREVISAO_ENTREGA", dia), "",
              [](data::TDataSet& d) { EXPECT_EQ(d.FieldByName("PRAZO_ENTREGA").AsInteger(), 0); }},
             {"ForecastInTenDays", define("PREVISAO_ENTREGA", dia + 10), "",
              [](data::TDataSet& d) {
                  // Ten days ahead counts as 10 from midnight but as 9 whole days from a moment
                  // later today, so both are accepted.
                  const int prazo = d.FieldByName("PRAZO_ENTREGA").AsInteger();
                  EXPECT_TRUE(prazo == 9 || prazo == 10) << prazo;
              }},
             {"UnknownPlace", define("SEQUENCIAL_LOCAL_ENTREGA", 99),
              "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.",
              [](data::TDataSet& d) { EXPECT_TRUE(d.FieldByName("LOCAL_ENTREGA").IsNull()); }},
             {"NoPlace", define("SEQUENCIAL_LOCAL_ENTREGA", rtl::Null()), "", {}},
             {"WorkflowSkipsTheChecks",
              [](data::TDataSet& d) {
                  // With this flag set, the missing category, the missing date and the unknown
                  // place, each refused or looked up otherwise, must all pass.
                  d.FieldByName("WORKFLOW").setAsFloat(1);
                  d.FieldByName("ID_CATEGORIA_COMPRA_DIRETA").Clear();
                  d.FieldByName("DATA_EMISSAO").Clear();
                  d.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").setAsFloat(99);
              },
              "",
              [](data::TDataSet& d) {
                  // The name is still the default place's: place 99 was not looked up, whereas the
                  // checked case above clears the name.
                  EXPECT_EQ(d.FieldByName("LOCAL_ENTREGA").AsString(), "Almoxarifado");
              }},
         }) {
        SCOPED_TRACE(c.name);
        abre();
        data::TDataSet& tabela = *lista->MainTable;
        // The new row brings valid defaults, so each case spoils only what it sets and any refusal
        // comes from that.
        tabela.Append();
        c.prepare(tabela);
        if (c.message.empty()) {
            tabela.Post();
            EXPECT_EQ(tabela.State(), data::TDataSetState::dsBrowse);
        } else {
            // The box has to be scripted before Post, which opens it while it runs.
            script.box(ui::BoxKind::Error, c.message, ui::mrOk);
            EXPECT_THROW(tabela.Post(), rtl::Abort);
            // After a refusal the row is still being inserted, so the user can correct it and post
            // again.
            EXPECT_EQ(tabela.State(), data::TDataSetState::dsInsert);
        }
        // Cases without a further check hold an empty function, and calling that would throw.
        if (c.check) c.check(tabela);
        script.verifyDone();
        ui::freeComponent(lista);
        lista = nullptr;
    }
}

TEST_F(OrdemCompra, ExistenceOfAnOrderAndOfItsItems) {
    connection->execute(
        "INSERT INTO NOVRA_MAT.ORDEM_COMPRA (CODIGO_EMPRESA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) "
        "VALUES (1, 2026, 12)");
    connection->execute(
        "INSERT INTO NOVRA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) "
        "VALUES (1, 2026, 12)");
    // Needs no window, only the global module. Year and number must both match: the same number in
    // 2025 and the next number in 2026 are not found.
    EXPECT_TRUE(exportsettings::ExisteOrdemCompra(2026, 12));
    EXPECT_FALSE(exportsettings::ExisteOrdemCompra(2025, 12));
    EXPECT_FALSE(exportsettings::ExisteOrdemCompra(2026, 13));
    abre();
    EXPECT_TRUE(lista->possuiItens(12, 2026));
    EXPECT_FALSE(lista->possuiItens(2026, 12)); // number first, then year
}

TEST_F(OrdemCompra, TheExportOrdersConstructorLeavesTheConnectionToTheWindow) {
    // Kept only to compare addresses; after the last release below it must not be dereferenced.
    frame::TGlobal_Library* modulo = frame::Global_Library;
    bool detalheLiberado = false;
    // A detail window that reports its own destruction. The pointer has to be set right after
    // creation, because the destructor writes through it unconditionally.
    struct Detalhe : ui::Derive<"TDetalheTeste", forms::TCF_DetailGridXE> {
        bool* liberado = nullptr;
        ~Detalhe() override { *liberado = true; }
    };
    exportsettings::FabricaDetalheOrdemCompra() = [&detalheLiberado](TF_OrdemCompraDireta& dona) {
        // The list window owns the detail window, so freeing the list is expected to free this one
        // as well.
        auto* janela = ui::createForm<Detalhe>(dona);
        janela->liberado = &detalheLiberado;
        return exportsettings::TDetalheOrdemCompra{janela, {}};
    };
    auto* plain = ui::createForm<TF_OrdemCompraDireta>(app);
    // A plainly created window leaves the connection alone, so the module must survive its
    // release.
    EXPECT_FALSE(plain->destroiConexao());
    EXPECT_EQ(plain->OrigemOrdemCompra, "C");
    ui::freeComponent(plain);
    EXPECT_TRUE(detalheLiberado);
    EXPECT_EQ(frame::Global_Library, modulo);

    // The arguments name another database on purpose: with a module already present they must not
    // replace it.
    auto* criada = TF_OrdemCompraDireta::Create(app, "/outro.db", "OUTRO", "outra", "5");
    EXPECT_TRUE(criada->destroiConexao());
    EXPECT_EQ(frame::Global_Library, modulo); // the existing module is used unchanged
    ui::freeComponent(criada);
    // This window took over the duty to free the connection, so the module goes with it even
    // though the window did not create it.
    EXPECT_EQ(frame::Global_Library, nullptr);
}

} // namespace

// Each case inserts one order and reads the situation text back from the view. NULL flags count
// like 0, an order under approval is told apart by APROVADO, and a sent one by its forecast: due
// today or without a date it is awaited, due yesterday it is late.
TEST_F(OrdemCompra, TheViewDerivesTheSituationFromTheFlags) {
    struct Case {
        const char* flags; // WORKFLOW, ENVIADA, APROVADO, PREVISAO_ENTREGA relative to today
        const char* expected;
    };
    int numero = 0;
    for (const Case& c : std::vector<Case>{
             {"0, 0, NULL, 5", "Pendente"},
             {"NULL, NULL, NULL, NULL", "Pendente"},
             {"1, 0, NULL, 5", "Liberado Aprovação"},
             {"1, 0, 'N', 5", "Reprovado"},
             {"1, 0, 'S', 5", "Aprovado"},
             {"0, 1, 'S', 0", "Aguardando Recebimento"},
             {"0, 1, 'S', NULL", "Aguardando Recebimento"},
             {"0, 1, 'S', -1", "Recebimento em Atraso"},
         }) {
        SCOPED_TRACE(c.flags);
        // A fresh number for each case, so that the query below finds this case's row only.
        ++numero;
        // The flags text ends with the forecast offset, and the added date completes that last
        // value: "5" becomes today plus five days, "-1" yesterday, and NULL plus a date stays
        // NULL.
        connection->execute("INSERT INTO NOVRA_MAT.ORDEM_COMPRA (CODIGO_EMPRESA, ANO_ORDEM_COMPRA, "
                            "NUMERO_ORDEM_COMPRA, WORKFLOW, ENVIADA, APROVADO, PREVISAO_ENTREGA) "
                            "SELECT 1, 2026, " +
                            std::to_string(numero) + ", " + c.flags + " + TRUNC(SYSDATE) FROM DUAL");
        EXPECT_EQ(connection
                      ->execute("SELECT SITUACAO_COMPRA FROM NOVRA_MAT.V_ORDEM_COMPRA_DIRETA WHERE "
                                "NUMERO_ORDEM_COMPRA = " +
                                std::to_string(numero))
                      .rows[0][0]
                      .asText(),
                  c.expected);
    }
}
