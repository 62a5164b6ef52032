// The criteria filter dialog: the clause each operator writes with its values bound, connectors, the
// kept sort, parameter names apart from the main query's, the dialog's own rules, and bad criteria
// that leave the main query as it was.
#include "forms/base/C_FiltroGlobal2.h"
#include "forms/base/ClausulasSql.h"

#include "tests/forms/ListasFixture.h"

namespace {

using forms::TCriterio;

const std::string kSelect = "SELECT ID_INCONSISTENCIA, CODIGO_EMPRESA, DATA, ESPECIE, DOCUMENTO\n"
                            "  FROM NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO\n";

class CriteriaFilter : public liststest::ListasFixture {
protected:
    data::TQuery main{"MainTable"};
    bool aborted = false;

    CriteriaFilter() {
        main.setDatabaseName("Data_Base");
        main.SQL().setText(kSelect);
        main.Open();
    }

    // Runs the dialog on `criterios` and presses "&OK" (or "&Cancela"), expecting an error box with
    // `box` when given; returns the dialog's OK.
    bool filtra(const std::vector<TCriterio>& criterios, bool confirma = true, const char* box = nullptr) {
        auto* dialog = ui::createForm<forms::TF_FiltroGlobal2>(app);
        dialog->Q_Criterio->Open();
        for (const TCriterio& c : criterios) {
            dialog->Q_Criterio->Append();
            const std::pair<const char*, const std::string*> campos[] = {{"CONECTOR", &c.CONECTOR},
                                                                         {"CAMPO", &c.CAMPO},
                                                                         {"OPERADOR", &c.OPERADOR},
                                                                         {"VALOR1", &c.VALOR1},
                                                                         {"VALOR2", &c.VALOR2}};
            for (auto [nome, valor] : campos)
                dialog->Q_Criterio->FieldByName(nome).setAsString(*valor);
            dialog->Q_Criterio->Post();
        }
        script.window("TF_FiltroGlobal2", [&](ui::TCustomForm& f) {
            f.clickControl(confirma ? *dialog->B_OK : *dialog->B_Cancela);
        });
        if (box != nullptr) script.box(ui::BoxKind::Error, box);
        aborted = false;
        try {
            dialog->Filtro(main);
        } catch (const rtl::Abort&) {
            aborted = true;
        }
        const bool ok = dialog->OK;
        EXPECT_TRUE(dialog->ParametersValues.empty());
        ui::freeComponent(dialog);
        script.verifyDone();
        return ok;
    }
};

TEST_F(CriteriaFilter, EachOperatorWritesItsConditionWithTheValuesBound) {
    struct Case {
        const char* name;
        std::vector<TCriterio> criterios;
        std::string condicao; // the lines after "WHERE "
        std::string ids;
    };
    const std::vector<Case> cases = {
        {"Igual", {{"", "ESPECIE", "IGUAL", "NF", ""}}, "  \"ESPECIE\" = :FILTRO_1\n", "1,3"},
        {"OuJoinsWithOr",
         {{"E", "ESPECIE", "IGUAL", "CT", ""}, {"OU", "ESPECIE", "IGUAL", "RC", ""}},
         "  \"ESPECIE\" = :FILTRO_1\nOR  \"ESPECIE\" = :FILTRO_2\n",
         "2,4"},
        {"FirstConnectorIgnored",
         {{"OU", "CODIGO_EMPRESA", "IGUAL", "2", ""}, {"E", "ESPECIE", "IGUAL", "NF", ""}},
         "  \"CODIGO_EMPRESA\" = :FILTRO_1\nAND  \"ESPECIE\" = :FILTRO_2\n",
         "3"},
        {"EntreDatesIsTheClosedRangeOfDays",
         {{"", "DATA", "ENTRE", " 01/03/2024 ", "31/03/2024"}},
         "  \"DATA\" BETWEEN :FILTRO_1 AND :FILTRO_2\n",
         "1,2,3"},
        {"DentroBindsEachElement",
         {{"", "ID_INCONSISTENCIA", "DENTRO", "1, 3,'4'", ""}},
         "  \"ID_INCONSISTENCIA\" IN (:FILTRO_1, :FILTRO_2, :FILTRO_3)\n",
         "1,3,4"},
        {"DentroQuotedTexts",
         {{"", "ESPECIE", "DENTRO", "'NF','RC'", ""}},
         "  \"ESPECIE\" IN (:FILTRO_1, :FILTRO_2)\n",
         "1,3,4"},
        {"Contendo", {{"", "DOCUMENTO", "CONTENDO", "-", ""}}, "  \"DOCUMENTO\" LIKE :FILTRO_1\n", "1,2"},
        {"Iniciado", {{"", "DOCUMENTO", "INICIADO", "B", ""}}, "  \"DOCUMENTO\" LIKE :FILTRO_1\n", "2"},
        {"Finalizado", {{"", "DOCUMENTO", "FINALIZADO", "1", ""}}, "  \"DOCUMENTO\" LIKE :FILTRO_1\n", "1"},
        {"ContendoOnANumber",
         {{"", "ID_INCONSISTENCIA", "CONTENDO", "3", ""}},
         "  \"ID_INCONSISTENCIA\" LIKE :FILTRO_1\n",
         "3"},
        {"Nulo", {{"", "DOCUMENTO", "NULO", "", ""}}, "  \"DOCUMENTO\" IS NULL\n", "3"},
        {"MaiorIgualNumber",
         {{"", "CODIGO_EMPRESA", "MAIOR IGUAL", "2", ""}},
         "  \"CODIGO_EMPRESA\" >= :FILTRO_1\n",
         "3,4"},
        {"MenorNumber",
         {{"", "ID_INCONSISTENCIA", "MENOR", "3", ""}},
         "  \"ID_INCONSISTENCIA\" < :FILTRO_1\n",
         "1,2"},
        {"MaiorDateKeepsTheTimeOfTheRows",
         {{"", "DATA", "MAIOR", "15/03/2024", ""}},
         "  \"DATA\" > :FILTRO_1\n",
         "2,3,4"},
        {"MenorIgualDate", {{"", "DATA", "MENOR IGUAL", "01/03/2024", ""}}, "  \"DATA\" <= :FILTRO_1\n", "1"},
        {"Diferente", {{"", "ESPECIE", "DIFERENTE", "NF", ""}}, "  \"ESPECIE\" <> :FILTRO_1\n", "2,4"},
        {"AQuoteIsPartOfTheValue",
         {{"", "DOCUMENTO", "IGUAL", "O'Brien", ""}},
         "  \"DOCUMENTO\" = :FILTRO_1\n",
         "4"},
        {"TypedStatementTextIsOnlyAValue",
         {{"", "DOCUMENTO", "IGUAL", "x' OR '1'='1", ""}},
         "  \"DOCUMENTO\" = :FILTRO_1\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.Close();
        main.SQL().setText(kSelect);
        main.Open();
        EXPECT_TRUE(filtra(c.criterios));
        EXPECT_EQ(main.SQL().Text(), kSelect + "/* Clausula WHERE */\nWHERE \n" + c.condicao);
        EXPECT_TRUE(main.Active());
        EXPECT_EQ(coluna(main), c.ids);
    }
}

TEST_F(CriteriaFilter, TheSortStaysAtTheEndAndNoCriterionRemovesTheFilter) {
    forms::TrocaOrdenacao(main.SQL(), "DOCUMENTO", true);
    main.Open();
    EXPECT_TRUE(filtra({{"", "CODIGO_EMPRESA", "IGUAL", "1", ""}}));
    EXPECT_EQ(main.SQL().Text(), kSelect + "/* Clausula WHERE */\nWHERE \n  \"CODIGO_EMPRESA\" = :FILTRO_1\n"
                                           "/* Clausula ORDER BY */\nORDER BY \"DOCUMENTO\"\n");
    EXPECT_EQ(coluna(main, "DOCUMENTO"), "A-1,B-2");
    EXPECT_TRUE(filtra({{"", "CODIGO_EMPRESA", "IGUAL", "2", ""}}));
    EXPECT_EQ(coluna(main, "DOCUMENTO"), "O'Brien,~"); // nulls last, as the server sorts
    EXPECT_TRUE(filtra({}));
    EXPECT_EQ(main.SQL().Text(), kSelect + "/* Clausula ORDER BY */\nORDER BY \"DOCUMENTO\"\n");
    EXPECT_EQ(coluna(main, "DOCUMENTO"), "A-1,B-2,O'Brien,~");
}

TEST_F(CriteriaFilter, FilterParametersNeverTakeTheNamesOfTheMainQuerys) {
    main.Close();
    main.SQL().setText("SELECT * FROM (" + kSelect +
                       " WHERE CODIGO_EMPRESA = :FILTRO_1 OR ID_INCONSISTENCIA = :Id)");
    main.ParamByName("FILTRO_1").setValue(2);
    main.ParamByName("Id").setValue(1);
    main.Open();
    EXPECT_EQ(coluna(main), "1,3,4");
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(filtra({{"", "ESPECIE", "IGUAL", "NF", ""}}));
        EXPECT_EQ(main.SQL()[main.SQL().Count() - 1], "  \"ESPECIE\" = :XFILTRO_1");
        EXPECT_EQ(main.ParamByName("FILTRO_1").AsInteger(), 2);
        EXPECT_EQ(coluna(main), "1,3");
    }
}

TEST_F(CriteriaFilter, BadCriteriaLeaveTheQueryAndTheCriteriaAsTheyWere) {
    struct Case {
        const char* name;
        std::vector<TCriterio> criterios;
        const char* box; // the error box, or nothing when the criterion raises
        bool aborts;
    };
    const char* dataInvalida = "Data Inválida!\nFormato válido : DD/MM/AAAA";
    const char* erroCriterio = "Erro no Critério de Seleção!";
    const std::vector<Case> cases = {
        {"NotADate", {{"", "DATA", "IGUAL", "31/02/2024", ""}}, dataInvalida, true},
        {"SecondDateNotADate", {{"", "DATA", "ENTRE", "01/03/2024", "amanhã"}}, dataInvalida, true},
        {"LikeOnADateReadsADate", {{"", "DATA", "INICIADO", "01/03", ""}}, dataInvalida, true},
        {"NotANumber", {{"", "CODIGO_EMPRESA", "MAIOR", "dois", ""}}, erroCriterio, false},
        {"MalformedList", {{"", "ID_INCONSISTENCIA", "DENTRO", "1,,2", ""}}, erroCriterio, false},
        {"UnknownOperator", {{"", "ESPECIE", "PARECIDO", "NF", ""}}, erroCriterio, false},
        {"NoSuchField", {{"", "INEXISTENTE", "IGUAL", "1", ""}}, nullptr, false},
        {"NoSuchFieldWithQuotes", {{"", "ESPECIE\" = 'NF' OR \"X", "IGUAL", "1", ""}}, nullptr, false},
    };
    main.Close();
    main.SQL().setText(kSelect);
    forms::TrocaOrdenacao(main.SQL(), "ID_INCONSISTENCIA", true);
    main.Open();
    EXPECT_TRUE(filtra({{"", "ESPECIE", "IGUAL", "NF", ""}}));
    const std::string sql = main.SQL().Text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.box != nullptr) {
            EXPECT_FALSE(filtra(c.criterios, true, c.box));
            EXPECT_EQ(aborted, c.aborts);
        } else {
            EXPECT_THROW(filtra(c.criterios), rtl::DatabaseError);
        }
        EXPECT_EQ(main.SQL().Text(), sql);
        EXPECT_TRUE(main.Active());
        EXPECT_EQ(coluna(main), "1,3");
    }
}

TEST_F(CriteriaFilter, AStatementTheDatabaseRefusesIsReportedAndNotApplied) {
    main.Close();
    main.SQL().setText(kSelect + " WHERE CODIGO_EMPRESA = 1");
    main.Open();
    for (const bool comCriterio : {true, false}) {
        EXPECT_FALSE(filtra(comCriterio ? std::vector<TCriterio>{{"", "ESPECIE", "IGUAL", "NF", ""}}
                                        : std::vector<TCriterio>{},
                            true, "Erro no Critério de Seleção!"));
        EXPECT_EQ(main.SQL().Text(), kSelect + " WHERE CODIGO_EMPRESA = 1\n");
        EXPECT_EQ(coluna(main), "1,2");
    }
}

TEST_F(CriteriaFilter, CancellingChangesNothing) {
    EXPECT_FALSE(filtra({{"", "ESPECIE", "IGUAL", "NF", ""}}, false));
    EXPECT_EQ(main.SQL().Text(), kSelect);
    EXPECT_EQ(coluna(main), "1,2,3,4");
}

TEST_F(CriteriaFilter, TheDialogFillsNewCriteriaAndFollowsTheOperator) {
    auto* dialog = ui::createForm<forms::TF_FiltroGlobal2>(app);
    dialog->Q_Criterio->Open();
    script.window("TF_FiltroGlobal2", [&](ui::TCustomForm& f) {
        EXPECT_EQ(dialog->DBComboBox1->items(),
                  (std::vector<std::string>{"ID_INCONSISTENCIA", "CODIGO_EMPRESA", "DATA", "ESPECIE",
                                            "DOCUMENTO"}));
        dialog->DBNavigator1->clickButton(forms::TNavigateBtn::nbInsert);
        EXPECT_EQ(coluna(*dialog->Q_Criterio, "CONECTOR") + coluna(*dialog->Q_Criterio, "OPERADOR") +
                      coluna(*dialog->Q_Criterio, "CAMPO"),
                  "EIGUALID_INCONSISTENCIA");
        f.clickControl(*dialog->DBComboBox1);
        dialog->DBComboBox1->selectItem(3); // ESPECIE
        f.clickControl(*dialog->DBEdit1);
        f.typeText("NF");
        f.clickControl(*dialog->DBEdit2);
        EXPECT_TRUE(dialog->DBEdit2->isReadOnly()); // only "ENTRE" takes a second value
        f.clickControl(*dialog->DBComboBox2);
        dialog->DBComboBox2->selectItem(11); // NULO
        f.clickControl(*dialog->DBEdit1);
        EXPECT_TRUE(dialog->DBEdit1->isReadOnly());
        EXPECT_EQ(dialog->Q_Criterio->FieldByName("VALOR1").AsString(), "");
        f.clickControl(*dialog->DBComboBox2);
        dialog->DBComboBox2->selectItem(6); // INICIADO
        f.clickControl(*dialog->DBEdit1);
        EXPECT_FALSE(dialog->DBEdit1->isReadOnly());
        f.typeText("C");
        dialog->DBNavigator1->clickButton(forms::TNavigateBtn::nbInsert);
        dialog->DBNavigator1->clickButton(forms::TNavigateBtn::nbDelete); // no question
        f.clickControl(*dialog->B_OK);
    });
    dialog->Filtro(main);
    EXPECT_TRUE(dialog->OK);
    EXPECT_EQ(main.SQL()[main.SQL().Count() - 1], "  \"ESPECIE\" LIKE :FILTRO_1");
    EXPECT_EQ(coluna(main), "2");
    EXPECT_EQ(coluna(*dialog->Q_Criterio, "VALOR1"), "C");
    ui::freeComponent(dialog);
    script.verifyDone();
    EXPECT_EQ(errors, "");
}

} // namespace
