// The "DIVERSOS" decision and the line-break removal shared by every layout.
#include "printing/common/Diversos.h"

#include "tests/printing/PrintingDatabase.h"

namespace {

TEST(RemoveQuebraLinha, ReplacesBreaksWithinTheTrimmedLengthOnly) {
    struct Case {
        const char* name;
        std::string in;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"CrLfBetweenWords", "um\r\ndois", "um  dois"}, {"NoBreak", "texto", "texto"},
        {"LengthUnchanged", "a\nb\rc", "a b c"},        {"BreakPastTrimmedLengthStays", "  a\nb", "  a\nb"},
        {"Accented", "ação\nfeita", "ação feita"},
    };
    host::TF_CertificadoInspecaoAvulsa avulsa;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printing::removeQuebras(c.in), c.expected);
        EXPECT_EQ(printing::RemoveQuebraLinhaAvulsa(avulsa, c.in), c.expected);
    }
}

class AvaliaDiversos : public printingtest::PrintFixture {};

TEST_F(AvaliaDiversos, DecidesOnceFromPreviousAndCurrentValues) {
    struct Case {
        const char* name;
        std::string metodo;
        int pedidos;
        std::string anterior, destinoAnterior, ultimo, ultimoDestino;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"BothDifferTwoOrders", "", 2, "A", "X", "", "", true},
        {"OneOrderNever", "", 1, "A", "X", "", "", false},
        {"SameConsignee", "", 2, "CLIENTE UM", "X", "", "", false},
        {"SameDestination", "", 2, "A", "PORTO - SC", "", "", false},
        {"MetodoCUsesLastValues", "METODO_C", 2, "CLIENTE UM", "PORTO - SC", "B", "Y", true},
        {"MetodoCLastEqual", "METODO_C", 2, "A", "X", "CLIENTE UM", "PORTO - SC", false},
    };
    linhaRelatorio(1, "CARNE", 1, 1);
    abreRelatorio();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM NOVRA.CONFIG_NOVRA");
        exec("INSERT INTO NOVRA.CONFIG_NOVRA (ID_CONFIG, CALCULO_FATURAMENTO) VALUES (1, :M)",
             {{"M", db::Value(c.metodo)}});
        janela->QuantidadePedidos = c.pedidos;
        janela->ConsignatarioAnterior = c.anterior;
        janela->DestinoAnterior = c.destinoAnterior;
        janela->UltimoConsignatario = c.ultimo;
        janela->UltimoDestino = c.ultimoDestino;
        janela->DiversosVerificado = false;
        printing::AvaliaDiversos(*janela);
        EXPECT_EQ(janela->ImprimeDiversos, c.expected);
        EXPECT_EQ(janela->ConsignatarioAtual, "CLIENTE UM");
        EXPECT_TRUE(janela->DiversosVerificado);
        // A second call keeps the decision.
        janela->QuantidadePedidos = c.expected ? 1 : 3;
        printing::AvaliaDiversos(*janela);
        EXPECT_EQ(janela->ImprimeDiversos, c.expected);
    }
}

} // namespace
