// Names compare without regard to case, accented letters included, and names of other lengths differ.
#include "platform/data/Names.h"

#include <gtest/gtest.h>

namespace data {
namespace {

struct NameCase {
    const char* name;
    const char* a;
    const char* b;
    bool same;
};

const NameCase kNames[] = {
    {"same case", "DATA_EMISSAO", "DATA_EMISSAO", true},
    {"other case", "Data_Base", "dATA_bASE", true},
    {"both empty", "", "", true},
    {"one empty", "A", "", false},
    {"a prefix", "ID", "ID_EMBARQUE", false},
    {"same length, last letter differs", "NOME", "NOMF", false},
    {"digits and signs are not letters", "A1$#", "a1$#", true},
    {"accented letters", "AÇÃO", "ação", true},
    {"accent against none", "ÁREA", "AREA", false},
    {"y with diaeresis", "Ÿ", "ÿ", true},
    {"differs after an accented letter", "CÓD_1", "cód_2", false},
    {"same after an accented letter", "CÓD_1", "cód_1", true},
    {"long names, other case", "VALOR_MOEDA_NACIONAL_TOTAL", "valor_moeda_nacional_total", true},
    {"long names, one letter differs past eight", "PERCENTUAL_COMISSAO", "percentual_comissaX", false},
    {"signs one case step apart are not letters", "CAMPO_AB@[", "campo_ab`{", false},
    {"letters at the ends of the alphabet", "AZ_AZ_AZ_az", "az_az_az_AZ", true},
    {"accented letter past eight", "DESCRICAO_AÇÃO", "descricao_ação", true},
    {"seven letters, other case", "EMBARQU", "embarqu", true},
    {"eight letters, the last differs", "EMBARQUE", "embarquX", false},
    {"nine letters, the last differs", "EMBARQUES", "embarqueZ", false},
    {"fifteen, one letter differs at the end", "DATA_EMBARQUE_A", "data_embarque_b", false},
    {"fifteen, other case", "DATA_EMBARQUE_A", "data_embarque_a", true},
    {"accented letter in the last bytes only", "NUMERO_NÃO", "numero_não", true},
    {"accented letter against none in the last bytes", "NUMERO_NÃ", "numero_NA!", false},
};

TEST(Names, CompareWithoutRegardToCase) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sameName(c.a, c.b), c.same);
        EXPECT_EQ(sameName(c.b, c.a), c.same);
        EXPECT_EQ(upperName(c.a) == upperName(c.b), c.same);
        if (c.same) {
            EXPECT_EQ(nameHash(c.a), nameHash(c.b));
        }
    }
}

} // namespace
} // namespace data
