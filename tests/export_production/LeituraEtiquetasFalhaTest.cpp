// The label reading window's moves with a failure injected at each statement in turn: nothing half
// stored, the counter unchanged, and the same label read again moves.
#include "tests/export_production/LeituraEtiquetasFixture.h"

#include "platform/ui/MessageBox.h"

#include <functional>

namespace leituratest {
namespace {

using ui::BoxKind;

class LeituraEtiquetasFalhaTest : public LeituraEtiquetasFixture {};

struct CasoFalha {
    const char* nome;
    std::string codigo;
    std::string gemeo;    // a label that passes the same checks, to count them; empty: answer No instead
    const char* pergunta; // the question before the move; nothing for a loose box
    const char* erro;     // the message of a failed move
    int escritas;         // the move's statements, last of the handling (its commit included)
    std::vector<const char*> movidos;
};

TEST_F(LeituraEtiquetasFalhaTest, AMoveFailingAtAnyStatementStoresNothingAndCanBeRepeated) {
    const CasoFalha casos[] = {
        {"loose box",
         codigoCaixa("000123"),
         codigoCaixa("000190"),
         nullptr,
         "Erro na transferência da caixa para a nova ordem de venda !",
         1,
         {"1001:"}},
        {"pallet label",
         "P5001",
         "",
         "Este Pallet possui: 3 caixas. \nDeseja transferir todas as caixas deste pallet?",
         "Erro na transferência do pallet para a nova ordem de venda !",
         3,
         {"1010:", "1011:", "1012:", "5001:"}},
    };
    for (const CasoFalha& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_OrdemVendaLeituraEtiquetas& w = abre();
        auto le = [&w](const std::string& codigo) {
            w.ComDataPacketLeitorPacket(w.ComDataPacketLeitor, codigo);
        };
        int verificacoes = 0;
        const int inicioContagem = connection->statementsReceived();
        if (caso.gemeo.empty()) {
            script.box(BoxKind::Confirmation, caso.pergunta, ui::mrNo);
            le(caso.codigo);
            verificacoes = connection->statementsReceived() - inicioContagem;
        } else {
            le(caso.gemeo);
            verificacoes = connection->statementsReceived() - inicioContagem - caso.escritas;
        }
        const std::string antes = ordens();
        const std::string contador = w.Label4->caption();
        for (int n = 1; n <= verificacoes + caso.escritas; ++n) {
            SCOPED_TRACE(n);
            const bool escrita = n > verificacoes;
            if (escrita && caso.pergunta != nullptr)
                script.box(BoxKind::Confirmation, caso.pergunta, ui::mrYes);
            if (escrita) esperaMensagem();
            mensagens.clear();
            connection->failStatement(n);
            bool levantou = false;
            try {
                le(caso.codigo);
            } catch (const std::exception&) {
                levantou = true;
            }
            connection->clearStatementFailure();
            script.verifyDone();
            EXPECT_EQ(levantou, !escrita);
            EXPECT_EQ(mensagens, escrita ? std::vector<std::string>{caso.erro} : std::vector<std::string>{});
            EXPECT_EQ(ordens(), antes);
            EXPECT_EQ(w.Label4->caption(), contador);
        }
        if (caso.pergunta != nullptr) script.box(BoxKind::Confirmation, caso.pergunta, ui::mrYes);
        const int inicio = connection->statementsReceived();
        le(caso.codigo);
        script.verifyDone();
        EXPECT_EQ(connection->statementsReceived() - inicio, verificacoes + caso.escritas);
        const std::string depois = ordens();
        for (const char* movido : caso.movidos)
            EXPECT_NE(depois.find(std::string(movido) + "20"), std::string::npos) << movido;
        EXPECT_NE(w.Label4->caption(), contador);
        EXPECT_EQ(errors, "");
        ui::freeComponent(janela);
    }
}

} // namespace
} // namespace leituratest
