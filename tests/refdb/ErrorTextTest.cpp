// The rule that turns technical database messages into the user's text.
#include "refdb/routines/ErrorText.h"

#include <gtest/gtest.h>

namespace {

using refdb::routines::ErrorText;

const std::vector<ErrorText> kTexts = {
    {"FK_FILIAL_EMPRESA_FILIAL", "Filial não cadastrada."},
    {"FK_FILIAL_EMPRESA", "Empresa não cadastrada."},
    {"ORA-00001", "Registro já cadastrado."},
    {"ORA-02291", "Registro relacionado não encontrado."},
};

struct MessageCase {
    const char* name;
    std::string technical;
    std::string user;
};

class UserMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(UserMessage, Translates) {
    EXPECT_EQ(refdb::routines::userMessage(GetParam().technical, kTexts), GetParam().user);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorText, UserMessage,
    testing::Values(
        MessageCase{"OracleCode", "ORA-00001: unique constraint (NOVRA.X) violated",
                    "Registro já cadastrado."},
        MessageCase{
            "ConstraintNameBeforeCode",
            "ORA-02291: integrity constraint (NOVRA_FIS.FK_FILIAL_EMPRESA) violated - parent key not found",
            "Empresa não cadastrada."},
        MessageCase{"FirstTextInOrderWins", "ORA-02291: (NOVRA_FIS.FK_FILIAL_EMPRESA_FILIAL)",
                    "Filial não cadastrada."},
        MessageCase{"PatternsAreCaseSensitive", "ora-00001: unique", "ora-00001: unique"},
        MessageCase{"ApplicationErrorText",
                    "ORA-20010: Container já liberado para faturamento.\nORA-06512: at line 1",
                    "Container já liberado para faturamento."},
        MessageCase{"ApplicationErrorOfSeveralLines",
                    "ORA-20999: Linha um.\nLinha dois.\nORA-06512: at line 9", "Linha um.\nLinha dois."},
        MessageCase{"ApplicationErrorInsideAStack",
                    "ORA-06550: line 1\nORA-20001: Pedido bloqueado.\nORA-06512: at \"NOVRA_VEN.PKG\"",
                    "Pedido bloqueado."},
        MessageCase{"NotAnApplicationCode", "ORA-2001: x", "ORA-2001: x"},
        MessageCase{"UnknownMessageKept", "disk I/O error\nsecond line", "disk I/O error\nsecond line"},
        MessageCase{"EmptyMessage", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
