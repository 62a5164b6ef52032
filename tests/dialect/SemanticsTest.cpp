// Printed SQL run on SQLite: the rewrites keep Oracle's meaning of (+), ROWNUM, CONNECT BY and MINUS.
#include "StandIns.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using dialect_test::Rows;
using dialect_test::StandInDb;

class Semantics : public ::testing::Test {
protected:
    StandInDb db;

    void SetUp() override {
        db.exec(R"(CREATE TABLE "NOVRA.A" (K INTEGER, X TEXT);
                   INSERT INTO "NOVRA.A" VALUES (1, 'a'), (2, 'b'), (3, 'c');
                   CREATE TABLE "NOVRA.B" (K INTEGER, Y TEXT, Z INTEGER, J INTEGER);
                   INSERT INTO "NOVRA.B" VALUES (1, 'p', 1, 10), (2, 'q', 0, 20), (3, 'r', 1, 30);
                   CREATE TABLE "NOVRA.C" (J INTEGER, W TEXT);
                   INSERT INTO "NOVRA.C" VALUES (10, 'u'), (30, 'v');
                   CREATE TABLE "NOVRA.T" (N INTEGER);
                   INSERT INTO "NOVRA.T" VALUES (5), (3), (9), (1), (7);
                   CREATE TABLE "NOVRA.TREE" (ID INTEGER, PARENT INTEGER, MATERIAL INTEGER);
                   INSERT INTO "NOVRA.TREE" VALUES (1, NULL, 100), (2, 1, 200), (3, 1, 300), (4, 2, 400),
                                                   (5, 3, 500), (6, 4, 600), (7, NULL, 700);
                   CREATE TABLE "NOVRA.MATERIAL" (CODIGO INTEGER, NOME TEXT);
                   INSERT INTO "NOVRA.MATERIAL" VALUES (200, 'caixa'), (400, 'filme'), (600, 'etiqueta');)");
    }
};

TEST_F(Semantics, OuterJoinsKeepTheRowsWithoutAMatch) {
    EXPECT_EQ(
        db.run("SELECT a.x, b.y FROM NOVRA.A a, NOVRA.B b WHERE a.k = b.k(+) AND b.z(+) = 1 ORDER BY a.x"),
        (Rows{{"a", "p"}, {"b", "NULL"}, {"c", "r"}}));
    // Without the marker on the constant, the condition filters the joined rows.
    EXPECT_EQ(db.run("SELECT a.x, b.y FROM NOVRA.A a, NOVRA.B b WHERE a.k = b.k(+) AND b.z = 1 ORDER BY a.x"),
              (Rows{{"a", "p"}, {"c", "r"}}));
    // A chain listed out of order: C hangs on B, B on A.
    EXPECT_EQ(db.run("SELECT a.x, c.w FROM NOVRA.C c, NOVRA.B b, NOVRA.A a "
                     "WHERE a.k = b.k(+) AND b.j = c.j(+) AND b.z(+) = 1 ORDER BY 1"),
              (Rows{{"a", "u"}, {"b", "NULL"}, {"c", "v"}}));
}

TEST_F(Semantics, RownumCountsRowsBeforeTheyAreSorted) {
    // Oracle takes the first two rows as they come (5 and 3), then sorts them.
    EXPECT_EQ(db.run("SELECT n FROM NOVRA.T WHERE ROWNUM <= 2 ORDER BY n"), (Rows{{"3"}, {"5"}}));
    EXPECT_EQ(db.run("SELECT t.n FROM NOVRA.T t, NOVRA.A a WHERE a.k = 1 AND ROWNUM < 3 ORDER BY t.n DESC"),
              (Rows{{"5"}, {"3"}}));
    EXPECT_EQ(db.run("SELECT COUNT(*), MAX(n) FROM NOVRA.T WHERE n > 1 AND ROWNUM <= 3"), (Rows{{"3", "9"}}));
    EXPECT_EQ(db.run("SELECT n FROM NOVRA.T WHERE ROWNUM = 1"), (Rows{{"5"}}));
    EXPECT_EQ(db.run("SELECT n FROM NOVRA.T WHERE ROWNUM = 2"), (Rows{}));
    EXPECT_EQ(db.run("SELECT n FROM NOVRA.T WHERE ROWNUM <= :max", {{"MAX", "2"}}), (Rows{{"5"}, {"3"}}));
    // The first row of a sorted sub-select: the usual way to ask for the smallest.
    EXPECT_EQ(db.run("SELECT * FROM (SELECT n FROM NOVRA.T ORDER BY n) WHERE ROWNUM = 1"), (Rows{{"1"}}));
    EXPECT_EQ(db.run("SELECT ROWNUM, n FROM NOVRA.T WHERE n > 4"),
              (Rows{{"1", "5"}, {"2", "9"}, {"3", "7"}}));
}

TEST_F(Semantics, ConnectByWalksTheTreeDepthFirst) {
    const auto rows = db.run("SELECT id, parent, LEVEL FROM NOVRA.TREE START WITH parent IS NULL "
                             "CONNECT BY PRIOR id = parent");
    ASSERT_EQ(rows.size(), 7u);
    std::map<std::string, std::string> levelOf{{"NULL", "0"}};
    std::vector<std::string> path; // ancestors of the current row, for the depth-first check
    for (const auto& r : rows) {
        ASSERT_TRUE(levelOf.count(r[1])) << "parent " << r[1] << " of " << r[0] << " came after it";
        EXPECT_EQ(std::stoi(r[2]), std::stoi(levelOf[r[1]]) + 1) << "level of " << r[0];
        levelOf[r[0]] = r[2];
        while (!path.empty() && path.back() != r[1])
            path.pop_back();
        if (r[1] != "NULL") {
            EXPECT_FALSE(path.empty()) << r[0] << " does not follow its parent's subtree";
        }
        path.push_back(r[0]);
    }
    EXPECT_EQ(
        db.run(
            "SELECT id, LEVEL FROM NOVRA.TREE CONNECT BY PRIOR id = parent START WITH id = :root ORDER BY id",
            {{"ROOT", "2"}}),
        (Rows{{"2", "1"}, {"4", "2"}, {"6", "3"}}));
    // Joined to a lookup table: the hierarchy is walked, then joined.
    EXPECT_EQ(db.run("SELECT m.nome FROM NOVRA.TREE t, NOVRA.MATERIAL m WHERE m.codigo = t.material "
                     "START WITH t.id = 2 CONNECT BY PRIOR t.id = t.parent ORDER BY m.nome"),
              (Rows{{"caixa"}, {"etiqueta"}, {"filme"}}));
}

TEST_F(Semantics, MinusAndOtherCompounds) {
    EXPECT_EQ(db.run("SELECT k FROM NOVRA.A MINUS SELECT k FROM NOVRA.B WHERE z = 1 ORDER BY 1"),
              (Rows{{"2"}}));
    EXPECT_EQ(
        db.run("SELECT k FROM NOVRA.A WHERE ROWNUM = 1 UNION ALL SELECT j FROM NOVRA.C ORDER BY k DESC"),
        (Rows{{"30"}, {"10"}, {"1"}}));
}

TEST_F(Semantics, HeadOfficeOfACompany) {
    db.run("CREATE TABLE NOVRA_FIS.FILIAL (CODIGO_EMPRESA NUMBER(4), CODIGO_EMPRESA_FILIAL NUMBER(4))");
    db.run("CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4))");
    db.exec(
        R"(INSERT INTO "NOVRA_FIS.FILIAL" VALUES (1, 2); INSERT INTO "NOVRA_FIS.EMPRESA" VALUES (1), (2);)");
    const std::string matriz = " select codigo_empresa from ( \n"
                               "                   select codigo_empresa \n"
                               "                     from novra_fis.filial \n"
                               "                    where codigo_empresa_filial = :codigo_empresa \n"
                               "      union all \n"
                               "                   select codigo_empresa \n"
                               "                     from novra_fis.empresa \n"
                               "                    where codigo_empresa = :codigo_empresa \n"
                               " ) where rownum = 1 ";
    EXPECT_EQ(db.run(matriz, {{"CODIGO_EMPRESA", "2"}}), (Rows{{"1"}}));
    EXPECT_EQ(db.run(matriz, {{"CODIGO_EMPRESA", "1"}}), (Rows{{"1"}}));
    EXPECT_EQ(db.run(matriz, {{"CODIGO_EMPRESA", "9"}}), (Rows{}));
}

TEST_F(Semantics, NullsSortAsInOracle) {
    db.exec(R"(INSERT INTO "NOVRA.A" VALUES (NULL, 'z'))");
    EXPECT_EQ(db.run("SELECT x FROM NOVRA.A ORDER BY k"), (Rows{{"a"}, {"b"}, {"c"}, {"z"}}));
    EXPECT_EQ(db.run("SELECT x FROM NOVRA.A ORDER BY k DESC"), (Rows{{"z"}, {"c"}, {"b"}, {"a"}}));
    EXPECT_EQ(
        db.run("SELECT x, COUNT(*) OVER () FROM NOVRA.A WHERE k > 1 OR k IS NULL ORDER BY k NULLS FIRST"),
        (Rows{{"z", "3"}, {"b", "3"}, {"c", "3"}}));
}

} // namespace
