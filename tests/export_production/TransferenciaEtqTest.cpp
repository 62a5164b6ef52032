// The label transfer window on order 11's labels: the checks that refuse with their warnings, the
// transfer by number, weight and tick with the companies refused and reported, a ticked box of a product
// the destination lacks undoing the whole transfer, the reading window for the fourth criterion, and the
// transfer failed by the database at each of its statements in turn.
#include "tests/export_production/EtiquetasFixture.h"

#include "export/production/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoTransferenciaEtq;
using ui::BoxKind;

// Two paths end in this text. A typed product foreign to the destination shows it in a Warning box
// before anything starts; a ticked box of such a product raises it during the transfer, and
// "Operação não concluída!" follows it.
constexpr const char* kForaDestino =
    "Operação não Permitida! O Produto da Etiqueta selecionada não pertence à Ordem de Venda Destino!";

// What the user gives the window: destination, product, criterion, number or weight, ticked boxes.
struct Pedido {
    const char* destino;
    const char* produto;
    // The index clicked in rgCriterio: 0 by number, 1 by weight, 2 by ticked boxes, 3 by the
    // reading window. It also decides which of the two amounts below is typed, so with 2 or 3 both
    // are ignored.
    int criterio;
    const char* quantidade = "";
    const char* peso = "";
    // Values of ID_LOTE_ENTRADA, ticked in the labels dataset before anything is typed.
    std::vector<int> marcadas = {};
};

class TransferenciaEtq : public etiquetastest::EtiquetasFixture {
protected:
    using Janela = TF_OrdemVendaExportacaoTransferenciaEtq;

    // Shows the window on order 11's labels; `acao` runs in it as the user.
    void mostra(const std::function<void(Janela&)>& acao) {
        data::TQuery& q = abreEtiquetas();
        ui::ComponentRef<Janela> janela = ui::createForm<Janela>(app, q);
        // The origin must be set before the window shows, because the typed destination is
        // compared with it: typing "11" has to be refused as the same order.
        janela->vIdOrdemVendaOrigem = 11;
        // Registered before showModal, which does not return until the window closes, so `acao`
        // has to run from inside it. For the same reason `acao` can be captured by reference.
        script.window("TF_OrdemVendaExportacaoTransferenciaEtq", [&](ui::TCustomForm&) { acao(*janela); });
        resultado = janela->showModal();
        // Tests that loop call mostra once per case, so each case gets a new window and must
        // release it. The reference is tested first because the form may already be gone when
        // showModal returns.
        if (janela) ui::freeComponent(janela.get());
        script.verifyDone();
    }
    void digita(Janela& j, ui::TEdit& edit, const char* texto) {
        // Moving the focus first runs the exit handler of the field being left, as it would for a
        // user. setText then replaces the whole text at once; the filtering of single keys is
        // tested with typeText in the last test.
        j.focusControl(&edit);
        edit.setText(texto);
    }
    // Fills the window as `p` says and presses "&Transferir" (unless told not to).
    void preenche(Janela& j, const Pedido& p, bool pressiona = true) {
        for (int caixa : p.marcadas) {
            // ASSERT_TRUE returns from preenche only. If a box is missing, nothing is typed or
            // pressed, but the calling lambda still goes on with its own checks.
            ASSERT_TRUE(etiquetas->Locate("ID_LOTE_ENTRADA", caixa));
            etiquetas->Edit();
            etiquetas->FieldByName("SELECIONADO").setValue(1);
            etiquetas->Post();
        }
        digita(j, *j.edtOrdemVenda, p.destino);
        digita(j, *j.edtProduto, p.produto);
        // Clicking the group takes the focus out of the product edit, so the product is looked up
        // before the criterion changes.
        j.clickControl(*j.rgCriterio);
        j.rgCriterio->clickItem(p.criterio);
        // The amount comes after the criterion because the window opens on criterion 2 with
        // pnlQtdEtq hidden; the field has to be made available before it can take the focus.
        if (p.criterio == 0) digita(j, *j.edtQtdEtq, p.quantidade);
        if (p.criterio == 1) digita(j, *j.edtPesoEtq, p.peso);
        if (pressiona) j.clickControl(*j.B_Transferencia);
    }
    // Builds the closing report. With an empty first argument, mensagem("", "Foram transferidas 2
    // etiquetas do produto 10-CUPIM") gives "Processo finalizado!", a blank line, that sentence,
    // and the line naming order 15. The destination is fixed, so this serves only transfers to 15.
    static std::string mensagem(const char* rejeitadas, const char* transferidas) {
        std::string texto = "Processo finalizado!";
        // The paragraph on refused boxes appears only when there are some. It ends in two line
        // breaks and the return adds two more, so four separate it from the transferred line.
        if (*rejeitadas != '\0')
            texto +=
                std::string("\n\nPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão "
                            "de produção\nna Ordem de Venda Destino, ") +
                rejeitadas + "\n\n";
        return texto + "\n\n" + transferidas + "\npara a Ordem de Venda 15-DESTINO.";
    }

    // What the last showModal returned: mrOk after a finished transfer, mrCancel after leaving
    // with Sair.
    ui::TModalResult resultado = ui::mrNone;
};

// Each row of the table spoils one condition and expects the warning of that check alone. An empty
// number or a weight of "0" is reported as 0, so blank and zero are refused alike.
TEST_F(TransferenciaEtq, EachCheckRefusesWithItsWarningAndMovesNothing) {
    const struct {
        const char* nome;
        // SQL run before the window opens, as statements separated by ';', or empty for none.
        // Nothing in the loop undoes it, so the rows that alter order 15 stand last, where no
        // other check can trip over their changes.
        const char* preparo;
        Pedido pedido;
        // In the advance row the message's R$150,00 at 30% means a base of R$500,00, and the
        // R$10,00 inserted as VALOR_VINCULADO falls short of it.
        std::string aviso;
    } casos[] = {
        {"no destination",
         "",
         {"", "10", 0, "1"},
         "A Ordem de Venda destino não existe.\nInforme uma Ordem de Venda válida!"},
        {"unknown destination",
         "",
         {"999", "10", 0, "1"},
         "A Ordem de Venda destino não existe.\nInforme uma Ordem de Venda válida!"},
        {"the origin",
         "",
         {"11", "10", 0, "1"},
         "A Ordem de Venda destino não deve ser a mesma de origem.\nInforme uma Ordem de Venda válida!"},
        {"no product by number", "", {"15", "", 0, "1"}, "Informe um produto válido!"},
        {"unknown product by weight", "", {"15", "99", 1, "", "5"}, "Informe um produto válido!"},
        {"no number", "", {"15", "10", 0, ""}, "Informe uma quantidade válida!\n\nQuantidade Informada = 0"},
        {"no weight", "", {"15", "10", 1, "", "0"}, "Informe um peso válido!\n\nPeso Informado = 0"},
        {"product not of the destination", "", {"15", "20", 0, "1"}, std::string(kForaDestino)},
        {"pre-payment for production without an advance",
         "UPDATE NOVRA_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = NULL WHERE ID_ORDEM_VENDA = 15",
         {"15", "", 2, "", "", {1001}},
         "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma "
         "ordem de pagamento de adiantamento vinculada!"},
        {"advance paid below the due one",
         "INSERT INTO NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
         "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_ADIANTAMENTO) VALUES (3, 'ADT', 30);"
         "UPDATE NOVRA_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = 'P', ID_FORMA_PAGAMENTO_EXPORTACAO = 3 "
         "WHERE ID_ORDEM_VENDA = 15;"
         "INSERT INTO NOVRA_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO, "
         "ID_ORDEM_VENDA, TIPO, VALOR_VINCULADO) VALUES (1, 1, 15, 'A', 10);"
         "INSERT INTO NOVRA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_ORDEM_VENDA) VALUES (80, 15);"
         "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA, "
         "SEQUENCIAL_PRODUTO, QUANTIDADE_PRODUZIR, QUANTIDADE_PRODUZIDA, SITUACAO) VALUES (801, 80, 15, 1, "
         "100, 90, 'a')",
         {"15", "10", 0, "1"},
         "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao "
         "Adiantamento pago não corresponde aos 30% conforme condição de pagamento! Valor Adiantamento "
         "Calculado R$150,00 Valor Adiantamento Pago R$10,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string preparo = c.preparo;
        // Splits `preparo` at each ';'. For "A;B" the first pass runs "A" and leaves "B"; the
        // second finds no ';', so substr takes the rest and the text becomes empty, which ends the
        // loop. `fim` is set in the body before the loop's step reads it. A ';' inside a quoted
        // SQL value would be split too, so none may appear there.
        for (std::size_t fim; !preparo.empty();
             preparo = fim == std::string::npos ? "" : preparo.substr(fim + 1)) {
            fim = preparo.find(';');
            exec(preparo.substr(0, fim));
        }
        mostra([&](Janela& j) {
            // The box must be scripted before the fields are filled, since the warning comes up
            // while preenche is still pressing the button.
            script.box(BoxKind::Warning, c.aviso, std::nullopt, ".:: Advertência ::.");
            preenche(j, c.pedido);
            // A refused check is a warning and not an error, so `errors` stays empty. The window
            // also stays open, and without the click on Sair showModal would not return.
            EXPECT_EQ(errors, "");
            EXPECT_TRUE(j.visible());
            j.clickControl(*j.B_Sair);
        });
        // "~" is the answer for an order that holds no boxes. Order 16 is looked at as well, so a
        // box sent to the wrong order would be noticed.
        EXPECT_EQ(caixasDe(15), "~");
        EXPECT_EQ(caixasDe(16), "~");
    }
}

// The weights explain the expected texts: 1001 to 1003 weigh 120 Kg together, so asking for 100
// moves 120. Box 1006 adds 7,25, which gives the 127,25 of the 130 Kg case, while the 40 Kg of box
// 1004 are reported as refused and are not made up from elsewhere.
TEST_F(TransferenciaEtq, ByNumberWeightOrTickThePermittedBoxesMoveAndTheRefusedAreReported) {
    const struct {
        const char* nome;
        Pedido pedido;
        // Without a product the sentence stops after "etiquetas " and keeps its trailing space,
        // which the comparison needs.
        std::string informacao;
        // The boxes expected in order 15 afterwards, written as caixasDe lists them: ascending and
        // separated by commas.
        const char* movidas;
    } casos[] = {
        {"two of the product",
         {"15", "10", 0, "2"},
         mensagem("", "Foram transferidas 2 etiquetas do produto 10-CUPIM"),
         "1001,1002"},
        {"more than there are, one box of a company not released",
         {"15", "10", 0, "10"},
         mensagem("1 etiquetas foram rejeitadas.", "Foram transferidas 4 etiquetas do produto 10-CUPIM"),
         "1001,1002,1003,1006"},
        {"the box crossing the weight moves whole",
         {"15", "10", 1, "", "100"},
         mensagem("", "Foram transferidos 120 Kg´s do produto 10-CUPIM"),
         "1001,1002,1003"},
        {"the weight of the refused boxes",
         {"15", "10", 1, "", "130"},
         mensagem("40 Kg´s foram rejeitados.", "Foram transferidos 127,25 Kg´s do produto 10-CUPIM"),
         "1001,1002,1003,1006"},
        {"ticked, without a product",
         {"15", "", 2, "", "", {1002, 1004}},
         mensagem("1 etiquetas foram rejeitadas.", "Foram transferidas 1 etiquetas "),
         "1002"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case committed its transfer, so every label goes back to order 11 before
        // the window opens again.
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = 11");
        mostra([&](Janela& j) {
            script.box(BoxKind::Information, c.informacao, std::nullopt, ".:: Informação ::.");
            // No click on Sair follows: a finished transfer closes the window by itself with mrOk.
            preenche(j, c.pedido);
        });
        EXPECT_EQ(errors, "");
        EXPECT_EQ(resultado, ui::mrOk);
        EXPECT_EQ(caixasDe(15), c.movidas);
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        // The labels are read again: the moved ones have left the origin.
        for (etiquetas->First(); !etiquetas->Eof(); etiquetas->Next())
            EXPECT_EQ(std::string(c.movidas).find(etiquetas->FieldByName("ID_LOTE_ENTRADA").AsString()),
                      std::string::npos);
    }
}

TEST_F(TransferenciaEtq, ATickedBoxOfAProductTheDestinationLacksUndoesTheTransferAndKeepsTheTicks) {
    mostra([&](Janela& j) {
        // Box 1001 could move alone. With the product left blank, the foreign box 1005 is met only
        // once the transfer is running, so the move of 1001 has to be rolled back with it.
        preenche(j, {"15", "", 2, "", "", {1001, 1005}});
        // This refusal reaches the user as an error, so no box is scripted for it.
        EXPECT_EQ(errors, std::string(kForaDestino) + "\n\nOperação não concluída!");
        EXPECT_EQ(caixasDe(15), "~");
        EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
        EXPECT_TRUE(j.visible());
        // A filter left on after the failure would hide labels from the user, and the list must
        // look as it did before the button was pressed.
        EXPECT_FALSE(etiquetas->Filtered());
        // The ticks are kept: without the foreign box the retry moves the other.
        ASSERT_TRUE(etiquetas->Locate("ID_LOTE_ENTRADA", 1005));
        etiquetas->Edit();
        etiquetas->FieldByName("SELECIONADO").setValue(0);
        etiquetas->Post();
        // The text of the first refusal is still held here; clearing it lets the check at the end
        // speak for the retry alone.
        errors.clear();
        script.box(BoxKind::Information, mensagem("", "Foram transferidas 1 etiquetas "));
        j.clickControl(*j.B_Transferencia);
    });
    EXPECT_EQ(errors, "");
    EXPECT_EQ(caixasDe(15), "1001");
}

// Criterion 0 moving 1001-1003 and 1006 and refusing 1004 of company 2, failed at each statement in turn.
// A failure before the commit leaves everything where it was and the window as it was typed, and the
// retry moves them; a company check that fails counts its boxes as refused; a failure of the rereading
// after the commit leaves the transfer stored.
TEST_F(TransferenciaEtq, EachStatementOfTheTransferFailsInTurnAndNothingIsHalfMoved) {
    // Asking for 10 boxes takes in more than the product has, so a single run covers both the
    // moved boxes and the refused one.
    const Pedido pedido{"15", "10", 0, "10"};
    const std::string completa =
        mensagem("1 etiquetas foram rejeitadas.", "Foram transferidas 4 etiquetas do produto 10-CUPIM");
    const char* todas = "1001,1002,1003,1006";
    // The texts of the dry run in the order sent. They let the loop below tell which statement it
    // is about to fail.
    std::vector<std::string> textos;
    int enviados = 0;
    mostra([&](Janela& j) {
        // Filled without pressing, so the lookups made while typing are neither recorded nor
        // counted.
        preenche(j, pedido, false);
        connection->setStatementObserver(
            [&](const std::string& texto, const db::Params&) { textos.push_back(texto); });
        const int antes = connection->statementsReceived();
        script.box(BoxKind::Information, completa);
        j.clickControl(*j.B_Transferencia);
        enviados = connection->statementsReceived() - antes;
        // The observer is removed at once, otherwise the later runs would add to `textos` and
        // shift its positions.
        connection->setStatementObserver({});
    });
    ASSERT_EQ(errors, "");
    // The commit is received but not observed: it comes right before the rereading of the labels.
    std::size_t releitura = textos.size();
    // Walks back to the last statement that reads the labels. `releitura` ends as its place
    // counted from 1 among the observed texts. If the rereading is the 7th observed, six
    // statements went before it and the unobserved commit was the 7th received, so the same number
    // is also the commit's place.
    while (releitura > 0 && textos[releitura - 1].find("LOTE_ENTRADA L") == std::string::npos)
        --releitura;
    // Zero would mean that no rereading was found, and the commit's place could not be worked out.
    ASSERT_GT(releitura, 0u);
    // Exactly one received statement may be missing from the texts, the commit. Any other
    // unobserved statement would make the step numbers below point at the wrong text.
    ASSERT_EQ(enviados, static_cast<int>(textos.size()) + 1);
    const int passoCommit = static_cast<int>(releitura);
    int verificacoesEmpresa = 0;
    for (int passo = 1; passo <= enviados; ++passo) {
        SCOPED_TRACE("failing statement " + std::to_string(passo));
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = 11");
        errors.clear();
        // After the commit the texts lag one behind the steps. With the commit at step 7, step 6
        // is textos[5] and step 8 is textos[6].
        const std::string texto = passo == passoCommit  ? "COMMIT"
                                  : passo < passoCommit ? textos[static_cast<std::size_t>(passo - 1)]
                                                        : textos[static_cast<std::size_t>(passo - 2)];
        mostra([&](Janela& j) {
            preenche(j, pedido, false);
            // The count starts from this call, so it has to come after the filling; step 1 is then
            // the first statement sent by the button.
            connection->failStatement(passo);
            // A failed company check is no error: the transfer goes on and closes the window. When
            // the first check fails, the four boxes of company 1 join the one of company 2, which
            // makes 5 refused and 0 moved. When the second fails, company 2 is refused as it would
            // be anyway, so the usual report is expected.
            if (texto.find("ORDEM_VENDA_LINHA_PRODUCAO") != std::string::npos) {
                // Company 1 first: unconfirmed, its boxes are refused with company 2's.
                script.box(BoxKind::Information,
                           ++verificacoesEmpresa == 1
                               ? mensagem("5 etiquetas foram rejeitadas.",
                                          "Foram transferidas 0 etiquetas do produto 10-CUPIM")
                               : completa);
                j.clickControl(*j.B_Transferencia);
                EXPECT_EQ(errors, "");
                return;
            }
            j.clickControl(*j.B_Transferencia);
            EXPECT_NE(errors.find(db::Connection::kInjectedFailure), std::string::npos);
            EXPECT_FALSE(frame::DataModule_Library->Database1().InTransaction());
            EXPECT_TRUE(j.visible());
            // Past the commit the error is still shown and the window stays open, yet the boxes
            // already belong to order 15.
            if (passo > passoCommit) {
                EXPECT_EQ(caixasDe(15), todas);
                j.clickControl(*j.B_Sair);
                return;
            }
            // A failure of the commit itself also comes through here and must count as nothing
            // moved.
            EXPECT_EQ(caixasDe(15), "~");
            EXPECT_EQ(j.edtOrdemVenda->text(), "15");
            EXPECT_EQ(j.edtQtdEtq->text(), "10");
            // The retry uses the same window with nothing typed again. An injected failure strikes
            // once, so it does not need to be cleared first.
            script.box(BoxKind::Information, completa);
            errors.clear();
            j.clickControl(*j.B_Transferencia);
            EXPECT_EQ(errors, "");
            EXPECT_EQ(caixasDe(15), todas);
        });
    }
    // One check for each company, not for each box, although company 1 has four boxes. The count
    // also proves that the branch above was really taken.
    EXPECT_EQ(verificacoesEmpresa, 2);
}

TEST_F(TransferenciaEtq, AShippedOrMovedBoxStopsTheTransfer) {
    mostra([&](Janela& j) {
        // Done after the window has opened, so its list still shows box 1002 as available and only
        // the transfer itself can find out that it was shipped.
        exec("UPDATE NOVRA_PCP.LOTE_ENTRADA SET EXPEDIDO = 1 WHERE ID_LOTE_ENTRADA = 1002");
        // Three boxes would be 1001, 1002 and 1003. The second one stops the transfer, and 1001
        // must not stay moved.
        preenche(j, {"15", "10", 0, "3"});
        EXPECT_EQ(errors, "A etiqueta CX1002 não está mais disponível na Ordem de Venda de origem.\n\n"
                          "Operação não concluída!");
        EXPECT_EQ(caixasDe(15), "~");
        j.clickControl(*j.B_Sair);
    });
}

TEST_F(TransferenciaEtq, ReadingLabelsOpensTheReadingWindowAndChangesNothingHere) {
    mostra([&](Janela& j) {
        // The fixture's station has no reader set up: the reading window says so as it shows.
        script.window("TF_ImpressaoEtiquetasMensagem", [](ui::TCustomForm& f) { f.close(); });
        script.window("TF_OrdemVendaLeituraEtiquetas", [&](ui::TCustomForm& f) {
            // The cast is to a reference, so a form of another class would throw here instead of
            // giving a null pointer.
            auto& leitura = dynamic_cast<exportorders::TF_OrdemVendaLeituraEtiquetas&>(f);
            EXPECT_EQ(leitura.OrdemVendaOrigem, 11);
            EXPECT_EQ(leitura.OrdemVendaDestino, 15);
            EXPECT_EQ(leitura.lblProduto->caption(), "10-CUPIM");
            EXPECT_EQ(leitura.codigoProdutoTransferencia(), "10");
            // The reading window belongs to the application and not to the transfer window that
            // opened it.
            EXPECT_EQ(f.owner(), &app);
            f.close();
        });
        // Criterion 3 needs neither number nor weight. The transfer window waits behind the
        // reading window and is still open when that one closes.
        preenche(j, {"15", "10", 3});
        EXPECT_EQ(errors, "");
        EXPECT_TRUE(j.visible());
        j.clickControl(*j.B_Sair);
    });
    EXPECT_EQ(resultado, ui::mrCancel);
    EXPECT_EQ(caixasDe(15), "~");
}

TEST_F(TransferenciaEtq, TheEditsTakeOnlyNumbersAndLeavingAnEmptyWeightWarns) {
    mostra([&](Janela& j) {
        // The opening state: ticked boxes as the criterion, the number panel hidden, and the focus
        // in the destination, so the typing below needs no focusControl.
        EXPECT_FALSE(j.pnlQtdEtq->visible());
        EXPECT_EQ(j.rgCriterio->itemIndex(), 2);
        EXPECT_EQ(j.activeControl(), j.edtOrdemVenda);
        j.typeText("1a5-");
        EXPECT_EQ(j.edtOrdemVenda->text(), "15");
        // Leaving the field is what looks up the order and shows its name; the next Tab does the
        // same for the product, where an empty code gives the "none" caption.
        j.typeText("\t");
        EXPECT_EQ(j.lblOVDestino->caption(), "DESTINO");
        j.typeText("\t");
        EXPECT_EQ(j.lblProduto->caption(), "< Nenhum > ");
        j.rgCriterio->clickItem(1);
        EXPECT_EQ(j.activeControl(), j.edtPesoEtq);
        j.edtPesoEtq->setText("");
        // The comma is kept as the decimal separator, while a letter is dropped.
        j.typeText("12,5x");
        EXPECT_EQ(j.edtPesoEtq->text(), "12,5");
        j.edtPesoEtq->setText("");
        // Only one box is scripted for this click: leaving the empty weight warns and takes the
        // focus back, and the transfer's own checks are not reached.
        script.box(BoxKind::Warning, "Informe um valor numérico válido!");
        j.clickControl(*j.B_Transferencia);
        EXPECT_EQ(j.activeControl(), j.edtPesoEtq);
        // The weight is still empty, yet leaving by Sair brings no second warning.
        j.clickControl(*j.B_Sair);
    });
}

} // namespace
