// The order header's save steps through the order detail window: the rules in their order with their
// messages, focus and tab, the preferred contract within the company's group, the shipping weeks, the
// partners, the production distribution, and the item rebuild from a linked proforma with the save
// failed by the database at each of its statements.
#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/MessageBox.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using exportorders::TF_OrdemVendaExportacaoDetalhe;
using orderstest::OrdemVendaFixture;
using Detalhe = TF_OrdemVendaExportacaoDetalhe;

// Drives the order detail window as a user would: a test sets header fields through the list's
// dataset, presses the save button and then checks the boxes shown, the window's state and the
// stored rows. Control passes through naOrdem, which opens the window from the list, runs the
// test's action inside it and leaves it again. Expected boxes and their answers have to be
// scripted before the click that raises them. Table-driven tests reuse one order, number 11, so
// each case must set or reset what an earlier case stored. The derived fixture adds a known
// starting state for the item rebuild.
class OrdemVendaCabecalho : public OrdemVendaFixture {
protected:
    // Builds on the base fixture's rows, order 11 among them. The statements run in list order
    // with entities before the partners that name them and proformas before their items, so keep a
    // referenced row ahead of the rows that use it.
    OrdemVendaCabecalho() {
        exportorders::InstalaOrdemVendaExportacaoDetalhe();
        // Partner codes fall into groups: 4xx clients, 5xx suppliers, 6xx representatives. In each
        // group one row hangs on inactive entity 42 and at least one on active entity 41. Codes
        // 404 and 604 have no entity, and 601 has no commission type. Tests pick a code for the
        // one rule it breaks, so changing a row here can make another rule answer first.
        for (const char* linha : {
                 "INSERT INTO NOVRA_FIS.PAIS (ID_PAIS, DESCRICAO, CODIGO_PAIS) VALUES (54, 'ARGENTINA', "
                 "'AR')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                 "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (11, 11, 1)",
                 "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 41, "
                 "'Ativa', 1)",
                 "INSERT INTO NOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (42, 42, "
                 "'Inativa', 0)",
                 "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (401, 42, "
                 "'Inativo')",
                 "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (402, 41, "
                 "'Bloqueado')",
                 "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (403, 41, "
                 "'Liberado')",
                 "INSERT INTO NOVRA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (404, "
                 "NULL, "
                 "'Sem entidade')",
                 // 402: released and blocked on the same day, the block last; 403: blocked, then released.
                 "INSERT INTO NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
                 "DATA, "
                 "TIPO) VALUES (1, 402, TO_DATE('10/04/2024', 'DD/MM/YYYY'), 'L')",
                 "INSERT INTO NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
                 "DATA, "
                 "TIPO) VALUES (2, 402, TO_DATE('10/04/2024', 'DD/MM/YYYY'), 'B')",
                 "INSERT INTO NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
                 "DATA, "
                 "TIPO) VALUES (3, 403, TO_DATE('01/02/2024', 'DD/MM/YYYY'), 'B')",
                 "INSERT INTO NOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
                 "DATA, "
                 "TIPO) VALUES (4, 403, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 'L')",
                 "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
                 "(501, "
                 "42, 'Inativo')",
                 "INSERT INTO NOVRA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
                 "(502, "
                 "41, 'Ativo')",
                 "INSERT INTO NOVRA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO) VALUES (1, 'FOB')",
                 "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
                 "ID_TIPO_COMISSAO) VALUES (601, 41, 'Sem tipo', NULL)",
                 "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
                 "ID_TIPO_COMISSAO) VALUES (602, 42, 'Inativo', 1)",
                 "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
                 "ID_TIPO_COMISSAO) VALUES (603, 41, 'Ativo', 1)",
                 "INSERT INTO NOVRA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
                 "ID_TIPO_COMISSAO) VALUES (604, NULL, 'Sem entidade', 1)",
                 "INSERT INTO NOVRA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO) VALUES (1, 'UE')",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                 "ID_FICHA_TECNICA) VALUES (1, 10, 'CUPIM', 77)",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, "
                 "20, "
                 "'ALCATRA')",
                 "INSERT INTO NOVRA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (3, "
                 "30, "
                 "'PICANHA')",
                 // PF-OLD is order 11's; PF-NEW holds product 1 at two values (5000 twice, summed) and
                 // product 2, which order 11 already holds.
                 "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA) VALUES (71, "
                 "1, "
                 "'PF-OLD')",
                 "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA) VALUES (72, "
                 "1, "
                 "'PF-NEW')",
                 "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA) VALUES (73, "
                 "2, "
                 "'PF-NEW')",
                 "INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO, "
                 "DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR) VALUES (1, 71, 3, 'PICANHA', 4, 6000)",
                 "INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO, "
                 "DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR) VALUES (2, 72, 1, 'CUPIM', 10, 5000)",
                 "INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO, "
                 "DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR) VALUES (3, 72, 1, 'CUPIM', 2, 5000)",
                 "INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO, "
                 "DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR) VALUES (4, 72, 1, 'CUPIM PREMIUM', NULL, 5200)",
                 "INSERT INTO NOVRA_VEN.PROFORMA_ITEM (ID_PROFORMA_ITEM, ID_PROFORMA, SEQUENCIAL_PRODUTO, "
                 "DESCRICAO_PRODUTO, PESO_LIQUIDO, VALOR) VALUES (5, 72, 2, 'ALCATRA', 3, 4000)",
             })
            exec(linha);
    }
    // A failure that was armed but never reached would stay on the connection, which this class
    // only refers to. This destructor runs before the base's, so the base's cleanup cannot be hit
    // by it.
    ~OrdemVendaCabecalho() override { conexao.clearStatementFailure(); }

    // Runs `acao` in the detail window opened on order `id` (0: a new order) of company `empresa`; when
    // the window is still open afterwards, leaves it dropping what was not saved.
    void naOrdem(int id, const std::function<void(Detalhe&)>& acao, int empresa = 1) {
        // The list window is opened by the first call in a test and reused by later ones, which is
        // what lets a test loop over its cases.
        if (lista == nullptr) abre();
        filtra(empresa, "A", "C");
        if (id != 0) {
            // ASSERT_TRUE returns from this helper only, not from the test. When the order is not
            // in the filtered list, `acao` never runs and the test goes on to its own checks.
            ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        }
        // The handler is registered before the click below, because the window's work is done
        // while that click is still in progress. Whatever `acao` expects must therefore happen
        // inside it; after the click the window is finished with.
        script.window("TF_OrdemVendaExportacaoDetalhe", [&](ui::TCustomForm& f) {
            auto& d = dynamic_cast<Detalhe&>(f);
            acao(d);
            // A save that went through has already ended the window and has nothing left to drop,
            // so neither the dataset nor the exit button is touched again.
            if (fechou(d)) return;
            // Cancel drops the edit of the current row and CancelUpdates the changes already
            // posted to the cache. Both come before the exit click, so the window is left with
            // nothing pending and the next case does not inherit this one's values.
            tabela().Cancel();
            tabela().CancelUpdates();
            f.clickControl(*d.B_Sair);
        });
        lista->clickControl(id == 0 ? *lista->B_Novo : *lista->B_Altera);
        // Fails the test when something scripted was not used up, for example a box the window was
        // expected to show but did not. This is why a box may only be scripted when it is sure to
        // appear.
        script.verifyDone();
    }
    // The save closed the window.
    static bool fechou(const Detalhe& d) { return d.modalResult() != ui::mrNone; }
    // Sets a header field as its edit would: empty text is null.
    void poe(const char* campo, const std::string& texto) {
        // Only a truly empty text clears the field. Two spaces, as in the BlankNumberClearsIt
        // case, are set as they are, so it is the save that has to treat them as blank.
        if (texto.empty())
            tabela().FieldByName(campo).Clear();
        else
            tabela().FieldByName(campo).setAsString(texto);
    }
    // Presses "&Grava" and gives back the boxes it showed as text.
    std::string grava(Detalhe& d) {
        // The log also holds what earlier steps of the same test showed. Remembering its length
        // before the click limits the result to the boxes of this save, and an empty result means
        // that it showed none.
        const std::size_t antes = script.log().size();
        d.clickControl(*d.B_Grava);
        std::string texto;
        for (std::size_t i = antes; i < script.log().size(); ++i)
            texto += (texto.empty() ? "" : "\n") + script.log()[i];
        return texto;
    }
    // The order's items as "product quantity unit-value name", by product and value.
    std::string itens(int id) {
        // Sorting is done by the database on the numeric columns, which makes the text comparable
        // whatever the order of insertion. In Oracle a null joins as nothing, so a null quantity
        // would leave two spaces in a row, while a real zero shows as 0, as in "1 0 5.2 CUPIM
        // PREMIUM".
        const db::Result r = connection->execute(
            "SELECT SEQUENCIAL_PRODUTO || ' ' || QUANTIDADE || ' ' || VALOR_UNITARIO || ' ' || NOME FROM "
            "NOVRA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = " +
            std::to_string(id) + " ORDER BY SEQUENCIAL_PRODUTO, VALOR_UNITARIO");
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : ";") + linha[0].asText();
        return texto;
    }

    // This is the connection of the program's data module, where the tests place observers and
    // failures; the stored items are read back through the base's `connection`. The reference is
    // bound before this class's constructor body runs, so the base fixture must have created the
    // data module by then.
    db::Connection& conexao = frame::DataModule_Library->Database1().connection();
};

// Every rule broken at once: each save shows the first broken rule's one message with its focus and
// tab, the row's fix lets the next save reach the next rule, and the last save stores the order.
TEST_F(OrdemVendaCabecalho, RulesStopTheSaveOneAtATimeInTheirOrder) {
    // These rows arm the rules that the header's fields alone cannot break. The parameters make
    // proforma and buyer mandatory, the invoice forbids an empty importer, and deleting the
    // production row leaves the order without a producing company. The two LOTE_ENTRADA rows give
    // the "2 etiquetas" of the market message, and the ITEM_TABELA_PCP row ties the order to
    // production.
    for (const char* linha : {
             "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_OSGT = 1, UTILIZA_PROFORMA = 1, "
             "OBRIGA_COMPRADOR_ORDEM_VENDA = 1 WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO NOVRA_PEC.PARAMETROS (CODIGO_EMPRESA, HABILITADO_UE) VALUES (1, 1)",
             "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (5, 'I-5', "
             "11)",
             "DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 11",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA) VALUES (1, 11)",
             "INSERT INTO NOVRA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA) VALUES (2, 11)",
             "INSERT INTO NOVRA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA) "
             "VALUES "
             "(1, 1, 11)",
         })
        exec(linha);
    // One refused save: the box it must show, where the focus and the page must end up, and the
    // change that lifts this rule and no later one. The window is not open yet when the table is
    // built, so controls and pages are held as member pointers or functions and resolved against
    // it later.
    struct Case {
        const char* name;
        ui::BoxKind tipo;
        std::string texto;
        std::optional<std::string> titulo;              // the caption of a plain box
        std::function<ui::TWinControl*(Detalhe&)> foco; // empty: not checked
        ui::TTabSheet* Detalhe::*aba;                   // the page in front afterwards
        std::function<void(Detalhe&)> corrige;
        // Starting on the invoices page makes a rule's page change visible: Incoterms must move to
        // TabDados, while InactiveImporter must leave the page alone. Buyer starts on TabDados and
        // has to stay there.
        ui::TTabSheet* Detalhe::*inicio = &Detalhe::TabInvoices; // the page in front before the save
    };
    using K = ui::BoxKind;
    // The explicit return type turns each control's own pointer type into TWinControl*, so
    // controls of different classes fit the same field of Case.
    auto em = [](auto membro) { return [membro](Detalhe& d) -> ui::TWinControl* { return d.*membro; }; };
    // Name and text are captured by value, because the returned function runs long after this call
    // has ended.
    auto campo = [this](const char* nome, std::string texto) {
        return [this, nome, texto](Detalhe&) { poe(nome, texto); };
    };
    // Lifts a rule through the database while the window stays open. The next save passes only if
    // the rule reads its rows again instead of relying on what was loaded when the window opened.
    auto sql = [this](std::string texto) { return [this, texto](Detalhe&) { exec(texto); }; };
    const char* advertencia = ".:: Advertência ::.";
    // The order of the entries is the order of the rules, so a new rule belongs at its place in
    // the save. Some fixes set up a later case on purpose: the importer goes from none to 401
    // (inactive), 402 (blocked) and 403 (accepted), and the agent from 601 (no commission type) to
    // 602 (inactive) and 603 (accepted). A title of "" expects a plain box with an empty caption,
    // which is not the same as giving no title.
    const std::vector<Case> cases = {
        {"Description",
         K::Warning,
         "ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.",
         {},
         em(&Detalhe::DBEdit1),
         &Detalhe::TabInvoices,
         campo("DESCRICAO", "regras")},
        {"Incoterms",
         K::Warning,
         "ATENÇÃO: É necessário informar o código Incoterms.",
         {},
         em(&Detalhe::DBEdit8),
         &Detalhe::TabDados,
         campo("codigo_incoterms", "FOB")},
        {"Country",
         K::Warning,
         "ATENÇÃO: É necessário informar o País.",
         {},
         em(&Detalhe::DBEdit6),
         &Detalhe::TabDados,
         campo("codigo_pais", "AR")},
        {"PreferredContract",
         K::Error,
         "Contrato câmbio preferêncial inexistente nesta empresa!",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("numero_contrato_preferencia", "")},
        {"ImporterWithInvoices",
         K::Information,
         "O importador não pode ser nulo se existir invoice cadastrada!",
         {},
         em(&Detalhe::DBEdit4),
         &Detalhe::TabDados,
         campo("CODIGO_CLIENTE", "401")},
        {"ProductionCompany",
         K::Warning,
         "É necessário selecionar pelo menos uma empresa para liberar a produção!",
         {},
         nullptr,
         &Detalhe::TabLinhaProducao,
         sql("INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
             "ID_ORDEM_VENDA, "
             "CODIGO_EMPRESA) VALUES (12, 11, 1)")},
        {"AgentCommissionType", K::Warning,
         "Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\rSomente agentes com Tipo de "
         "Comissão serão aceitos!",
         advertencia, nullptr, &Detalhe::TabInvoices, campo("codigo_agente", "602")},
        {"MarketAfterProducedLabels", K::Warning,
         "Alteração do \"Mercado Destino\" não é permitida pois já existem 2 etiquetas produzidas!",
         advertencia, nullptr, &Detalhe::TabInvoices, sql("DELETE FROM NOVRA_PCP.LOTE_ENTRADA")},
        {"MarketRequired", K::Warning, "É Necessário Informar o Destino do Abate !", "",
         em(&Detalhe::dbedtDestinoAbate), &Detalhe::TabDados, campo("id_destino_abate", "1")},
        {"ShippingWeeks", K::Error,
         "A semana do Shipments Date não pode ser maior que a semana do Shipments Date "
         "Finish",
         "Ordem Venda de Exportação", nullptr, &Detalhe::TabInvoices, campo("SHIP_SEMANA_FINAL", "12")},
        {"InactiveImporter",
         K::Error,
         "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("CODIGO_CLIENTE", "402")},
        {"BlockedImporter",
         K::Error,
         "Não é possível realizar esta operação com um Cliente Bloqueado!",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("CODIGO_CLIENTE", "403")},
        {"InactiveNotifyParty",
         K::Error,
         "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("codigo_notificado", "403")},
        {"InactiveConsignee",
         K::Error,
         "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("codigo_consignatario", "403")},
        {"InactiveDispatcher",
         K::Error,
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("codigo_despachante", "502")},
        {"InactiveAgent",
         K::Error,
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("codigo_agente", "603")},
        {"ProformaOfAnOrderInProduction",
         K::Warning,
         "Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está "
         "relacionada a "
         "uma Ordem de Produção.",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         [&](Detalhe& d) {
             // The refusal has already replaced the typed PX by the order's own number, which is
             // null in this test. That empty number is what the next case, ProformaRequired, trips
             // over.
             EXPECT_TRUE(tabela().FieldByName("NUMERO_PROFORMA").IsNull()); // put back
             sql("DELETE FROM NOVRA_PCP.ITEM_TABELA_PCP")(d);
         }},
        {"ProformaRequired",
         K::Error,
         "Atenção! É Obrigatório informar a Proforma. Por favor verifique! ",
         {},
         nullptr,
         &Detalhe::TabInvoices,
         campo("NUMERO_PROFORMA", "PF-NEW")},
        {"Buyer",
         K::Warning,
         "É necessário informar o campo Comprador!",
         {},
         em(&Detalhe::dbeComprador),
         &Detalhe::TabDados,
         [&](Detalhe& d) {
             // Every rule before the last has completed its columns.
             std::string valores;
             // The save fills these columns from codes typed earlier, so reading them at the last
             // refusal shows that the earlier steps did their work even though nothing has been
             // stored yet.
             for (const char* nome :
                  {"descricao_tipo_consignatario", "descricao_tipo_comissao", "pais_destino", "id_incoterms",
                   "id_contrato_cambio_preferencia", "ID_PROFORMA"})
                 valores += tabela().FieldByName(nome).AsString() + "|";
             // Traced in order: the empty consignee type reads as "Ao Portador", commission type P
             // as "Pago em Território Nacional", country AR gives 54 and FOB gives 1. The cleared
             // contract gives an empty part. PF-NEW gives 72, the proforma of company 1, and not
             // 73, which has the same number but belongs to company 2.
             EXPECT_EQ(valores, "Ao Portador|Pago em Território Nacional|54|1||72|");
             campo("codigo_comprador", "41")(d);
         },
         &Detalhe::TabDados},
    };
    naOrdem(11, [&](Detalhe& d) {
        // All values are set before the first save, so many rules are broken together and only
        // their order decides which one speaks. Incoterms, importer, market and buyer are not
        // touched here: order 11 has to come without them for their cases to fire.
        for (auto [nome, texto] : std::vector<std::pair<const char*, const char*>>{
                 {"DESCRICAO", ""},
                 {"codigo_pais", ""},
                 {"numero_contrato_preferencia", "999"},
                 {"codigo_agente", "601"},
                 {"tipo_consignatario", ""},
                 {"tipo_comissao", "P"},
                 {"SHIP_ANO_INICIO", "2025"},
                 {"SHIP_SEMANA_INICIO", "10"},
                 {"SHIP_ANO_FINAL", "2025"},
                 {"SHIP_SEMANA_FINAL", "8"},
                 {"codigo_notificado", "401"},
                 {"codigo_consignatario", "401"},
                 {"codigo_despachante", "501"},
                 {"NUMERO_PROFORMA", "PX"},
             })
            poe(nome, texto);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The page is reset before each save, as the previous refusal may have left another
            // one in front.
            d.PageControl1->setActivePage(d.*c.inicio);
            script.box(c.tipo, c.texto, std::nullopt, c.titulo);
            d.clickControl(*d.B_Grava);
            // The box must have been shown by this very click. Checking here, inside the loop,
            // ties a missing message to the case named by the trace and not to the end of the
            // window.
            EXPECT_TRUE(script.done());
            EXPECT_EQ(errors, "");
            // A refusal must leave the row in edit with the typed values kept, since the fix below
            // and the next save build on them.
            EXPECT_EQ(tabela().State(), data::dsEdit);
            EXPECT_EQ(d.PageControl1->activePage(), d.*c.aba);
            if (c.foco) {
                EXPECT_EQ(d.activeControl(), c.foco(d));
            }
            // The fix is made with the refused field left, as its exit would refuse it before the rule.
            d.DBEdit1->setFocus();
            c.corrige(d);
        }
        // With the last rule lifted the save reaches the question about the items. It is asked
        // because the number went from none to PF-NEW, and the answer is scripted together with
        // the box.
        script.box(ui::BoxKind::Confirmation,
                   "O número do proforma foi alterado, essa alteração irá alterar os "
                   "produtos conforme a nova Proforma, deseja continuar? ",
                   ui::mrYes);
        d.clickControl(*d.B_Grava);
        EXPECT_EQ(errors, "");
        EXPECT_TRUE(fechou(d));
    });
    // Each part is the outcome of a fix made above: importer 403 and agent 603 are the last codes
    // of their chains, 54 comes from country AR and 72 from PF-NEW. A value missing here means
    // that a fix satisfied its rule but did not reach the table.
    EXPECT_EQ(
        valor("SELECT DESCRICAO || '|' || PAIS_DESTINO || '|' || ID_INCOTERMS || '|' || CODIGO_CLIENTE || "
              "'|' || CODIGO_AGENTE || '|' || ID_DESTINO_ABATE || '|' || ID_PROFORMA || '|' || "
              "CODIGO_COMPRADOR FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"),
        "regras|54|1|403|603|1|72|41");
}

// The baseline for the other tests: order 11 as seeded, with one changed text, breaks no rule. A
// message in another test can then be put down to what that test changed. The 55 is the country
// the order already had, which the save must leave as it was.
TEST_F(OrdemVendaCabecalho, AValidHeaderIsStoredWithoutAnyMessage) {
    naOrdem(11, [&](Detalhe& d) {
        poe("DESCRICAO", "mudada");
        EXPECT_EQ(grava(d), "");
        EXPECT_TRUE(fechou(d));
    });
    EXPECT_EQ(
        valor("SELECT DESCRICAO || '|' || PAIS_DESTINO FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 11"),
        "mudada|55");
    EXPECT_EQ(errors, "");
}

// Companies 1 and 2 are branches of head office 4; 3 stands apart.
TEST_F(OrdemVendaCabecalho, ThePreferredContractIsLookedUpInTheCompanysGroup) {
    // The group is found through the shared head office: company 1 is a branch of 4, and so is 2,
    // which makes contract 82 usable for an order of company 1. Contract 84 belongs to 4, which is
    // not listed as anyone's branch, and 83 to a company with no link at all.
    for (const char* linha : {
             "INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (4, 1)",
             "INSERT INTO NOVRA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (4, 2)",
             "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
             "CODIGO_BANCO) VALUES (81, 1, 'C-OWN', 1)",
             "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
             "CODIGO_BANCO) VALUES (82, 2, 'C-SIBLING', 2)",
             "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
             "CODIGO_BANCO) VALUES (83, 3, 'C-OTHER', 1)",
             "INSERT INTO NOVRA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO, "
             "CODIGO_BANCO) VALUES (84, 4, 'C-HEAD', 1)",
         })
        exec(linha);
    // There are two refusals: this one when the number is not found in the group, the next when
    // the number exists there but not at the bank given.
    const std::string semContrato = "Contrato câmbio preferêncial inexistente nesta empresa!";
    const std::string semBanco =
        "Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !";
    struct Case {
        const char* name;
        const char* numero;
        const char* banco;
        std::string erro; // empty: stored
        std::string guardado;
    };
    // The bank narrows the search only when one is given. C-SIBLING is held at bank 2, so it is
    // found with no bank and with 2, while bank 1 gives the second message. The "~" is how the
    // fixture's reader shows a null.
    const std::vector<Case> cases = {
        {"OwnCompany", "C-OWN", "", "", "81"},
        {"SiblingBranch", "C-SIBLING", "", "", "82"},
        {"SiblingBranchAtItsBank", "C-SIBLING", "2", "", "82"},
        {"SiblingBranchAtAnotherBank", "C-SIBLING", "1", semBanco, ""},
        {"UnrelatedCompany", "C-OTHER", "", semContrato, ""},
        {"TheHeadOfficeItself", "C-HEAD", "", semContrato, ""},
        {"BlankNumberClearsIt", "  ", "", "", "~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order starts each case with contract 84, which no case is expected to store. A
        // stored 81, 82 or null must then come from this save and cannot be left over from the
        // case before.
        exec(
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_CONTRATO_CAMBIO_PREFERENCIA = 84 WHERE ID_ORDEM_VENDA = 11");
        naOrdem(11, [&](Detalhe& d) {
            poe("numero_contrato_preferencia", c.numero);
            poe("codigo_banco_preferencia", c.banco);
            if (!c.erro.empty()) {
                script.box(ui::BoxKind::Error, c.erro);
                d.clickControl(*d.B_Grava);
                EXPECT_FALSE(fechou(d));
                // The refusal must also clear the identifier. Otherwise the row would keep 84 next
                // to a typed number that does not belong to it.
                EXPECT_TRUE(tabela().FieldByName("id_contrato_cambio_preferencia").IsNull());
            } else {
                EXPECT_EQ(grava(d), "");
            }
        });
        // A refused save stores nothing new, so only the accepted cases have a result to read
        // back.
        if (c.erro.empty()) {
            EXPECT_EQ(valor("SELECT ID_CONTRATO_CAMBIO_PREFERENCIA FROM NOVRA_VEN.ORDEM_VENDA WHERE "
                            "ID_ORDEM_VENDA = 11"),
                      c.guardado);
        }
    }
    EXPECT_EQ(errors, "");
}

// Years are compared first and weeks only within the same year. So 2025/10 to 2026/1 passes
// although week 1 is below 10, and 2026/1 to 2025/52 is refused for the year although week 52 is
// above 1. Equal weeks are accepted. A missing end counts as year 0, and since 2025 is greater
// than 0 it gives the year message, not one about a missing value.
TEST_F(OrdemVendaCabecalho, TheShippingWindowEndsNoEarlierThanItStarts) {
    const std::string ano = "O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish";
    const std::string semana =
        "A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish";
    struct Case {
        const char* name;
        const char *anoInicio, *semanaInicio, *anoFinal, *semanaFinal;
        std::string erro; // empty: stored
    };
    const std::vector<Case> cases = {
        {"EarlierWeekOfTheSameYear", "2025", "10", "2025", "8", semana},
        {"FirstWeekOfTheNextYear", "2025", "10", "2026", "1", ""},
        {"SameWeek", "2025", "10", "2025", "10", ""},
        {"EarlierYear", "2026", "1", "2025", "52", ano},
        {"NoEndCountsAsZero", "2025", "10", "", "", ano},
        {"NoStartPasses", "", "", "2025", "8", ""},
        {"NoneAtAll", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four fields are set in every case, blanks included, so the dates an accepted case
        // stored on order 11 do not reach the next one.
        naOrdem(11, [&](Detalhe& d) {
            poe("SHIP_ANO_INICIO", c.anoInicio);
            poe("SHIP_SEMANA_INICIO", c.semanaInicio);
            poe("SHIP_ANO_FINAL", c.anoFinal);
            poe("SHIP_SEMANA_FINAL", c.semanaFinal);
            if (c.erro.empty()) {
                EXPECT_EQ(grava(d), "");
                EXPECT_TRUE(fechou(d));
            } else {
                script.box(ui::BoxKind::Error, c.erro, std::nullopt, "Ordem Venda de Exportação");
                d.clickControl(*d.B_Grava);
                EXPECT_FALSE(fechou(d));
            }
        });
    }
    EXPECT_EQ(errors, "");
}

// A partner code without a row, or whose row names no entity, is refused with that partner's message
// (not a conversion error); code 0 means no partner.
TEST_F(OrdemVendaCabecalho, EachPartnerMustBeAnActiveEntity) {
    const std::string importador =
        "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    const std::string agente =
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    struct Case {
        const char* name;
        const char* campo;
        const char* codigo;
        std::string erro; // empty: stored
    };
    // Code 999 has no row, while 404 and 604 have one without an entity; both kinds must end in
    // the same message. Agent 604 does have a commission type, so it passes that earlier rule and
    // really reaches the entity check. Importer 403 was blocked and later released, so its last
    // entry lets it through.
    const std::vector<Case> cases = {
        {"ActiveImporter", "CODIGO_CLIENTE", "403", ""},
        {"ImporterCodeZero", "CODIGO_CLIENTE", "0", ""},
        {"UnknownImporter", "CODIGO_CLIENTE", "999", importador},
        {"ImporterWithoutEntity", "CODIGO_CLIENTE", "404", importador},
        {"NotifyPartyWithoutEntity", "codigo_notificado", "404",
         "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"UnknownDispatcher", "codigo_despachante", "999",
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"AgentWithoutEntity", "codigo_agente", "604", agente},
        {"ActiveAgent", "codigo_agente", "603", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted case stays stored. After ImporterCodeZero the order has no importer to
        // check, which leaves the dispatcher and agent cases to be judged on their own code.
        naOrdem(11, [&](Detalhe& d) {
            poe(c.campo, c.codigo);
            if (c.erro.empty()) {
                EXPECT_EQ(grava(d), "");
            } else {
                script.box(ui::BoxKind::Error, c.erro);
                d.clickControl(*d.B_Grava);
                EXPECT_FALSE(fechou(d));
            }
        });
    }
    EXPECT_EQ(errors, "");
}

// Order 11 holds product 1 (100 + 50) and product 2 (0); company 1 already distributes 80 of product 1
// and 5 of product 2.
TEST_F(OrdemVendaCabecalho, WithOneProductionCompanyTheDistributionFollowsTheItems) {
    const std::string ajustar = "ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.";
    struct Case {
        const char* name;
        const char* outraEmpresa; // a second production company's row, or nothing
        bool comDistribuicao;
        std::string aviso;        // the information shown, or empty
        std::string distribuicao; // "product quantity company" after the save
    };
    // With one company the rows are rewritten from the items: product 1 becomes 100 + 50 = 150 in
    // place of 80, and product 2, whose items add up to 0, loses its row of 5. The result is the
    // same when nothing was distributed before. With a second company the split cannot be derived,
    // so the rows stay and the user is told to adjust them, unless there are none at all.
    const std::vector<Case> cases = {
        {"OneCompany", nullptr, true, "", "1 150 1"},
        {"OneCompanyNothingDistributedYet", nullptr, false, "", "1 150 1"},
        {"SeveralCompanies", "2", true, ajustar, "1 80 1;2 5 1"},
        {"SeveralCompaniesNoDistributionAtAll", "2", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same items and without production row 13, the second
        // company's. Row 11, for company 1, comes from the constructor and stays throughout.
        for (const char* linha : {
                 "DELETE FROM NOVRA_VEN.ORDEM_VENDA_ITEM",
                 "DELETE FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
                 "DELETE FROM NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA_LINHA_PRODUCAO = 13",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, "
                 "QUANTIDADE) VALUES (1, 11, 1, 100)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, "
                 "QUANTIDADE) VALUES (2, 11, 1, 50)",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, "
                 "QUANTIDADE) VALUES (3, 11, 2, 0)",
             })
            exec(linha);
        if (c.comDistribuicao) {
            exec("INSERT INTO NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, "
                 "ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA) VALUES (901, 11, 1, 80, 1)");
            exec("INSERT INTO NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO (ID_ITEM_DISTRIBUICAO_PRODUCAO, "
                 "ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, CODIGO_EMPRESA) VALUES (902, 11, 2, 5, 1)");
        }
        if (c.outraEmpresa != nullptr)
            exec(std::string(
                     "INSERT INTO NOVRA_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, "
                     "ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (13, 11, ") +
                 c.outraEmpresa + ")");
        // A later rule refuses the save: the distribution is stored all the same.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OBRIGA_COMPRADOR_ORDEM_VENDA = 1 WHERE "
             "CODIGO_EMPRESA = 1");
        naOrdem(11, [&](Detalhe& d) {
            // The boxes are scripted in the order they must appear: the notice about the
            // distribution comes before the buyer's refusal, so the distribution step runs ahead
            // of that rule.
            if (!c.aviso.empty()) script.box(ui::BoxKind::Information, c.aviso);
            script.box(ui::BoxKind::Warning, "É necessário informar o campo Comprador!");
            d.clickControl(*d.B_Grava);
            EXPECT_TRUE(script.done());
        });
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET OBRIGA_COMPRADOR_ORDEM_VENDA = 0 WHERE "
             "CODIGO_EMPRESA = 1");
        // Read after the window was left and its pending changes were dropped, so what is found
        // here was written to the database by the refused save itself.
        const db::Result r = connection->execute(
            "SELECT SEQUENCIAL_PRODUTO || ' ' || QUANTIDADE || ' ' || CODIGO_EMPRESA FROM "
            "NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 11 ORDER BY SEQUENCIAL_PRODUTO");
        std::string texto;
        for (const auto& linha : r.rows)
            texto += (texto.empty() ? "" : ";") + linha[0].asText();
        EXPECT_EQ(texto, c.distribuicao);
    }
    EXPECT_EQ(errors, "");
}

// Order 11 was linked to PF-OLD (product 3) and holds product 2 of its own.
class OrdemVendaRecriaItens : public OrdemVendaCabecalho {
protected:
    // Runs after the parent's constructor, whose proformas 71 and 72 the starting state refers to.
    OrdemVendaRecriaItens() {
        // The company links proformas: the window keeps the order's number.
        exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 1");
        inicial();
    }
    // Also puts the order back between the attempts of the failure test, whatever the last one
    // stored. Items are deleted before being inserted because numbers 1 and 2 are used again each
    // time. Item 1 looks as a rebuild from PF-OLD would have made it: weight 4 and value 6000 give
    // quantity 4000 at 6.
    void inicial() {
        for (const char* linha : {
                 "DELETE FROM NOVRA_VEN.ORDEM_VENDA_ITEM",
                 "DELETE FROM NOVRA_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
                 "UPDATE NOVRA_VEN.ORDEM_VENDA SET ID_PROFORMA = 71, DESCRICAO = 'aberta C' WHERE "
                 "ID_ORDEM_VENDA = 11",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, "
                 "QUANTIDADE, VALOR_UNITARIO, NOME) VALUES (1, 11, 3, 4000, 6, 'PICANHA')",
                 "INSERT INTO NOVRA_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                 "SEQUENCIAL_PRODUTO, "
                 "QUANTIDADE, VALOR_UNITARIO, NOME) VALUES (2, 11, 2, 700, 3.5, 'PROPRIA')",
             })
            exec(linha);
    }
    // Header and items in one text, so a single comparison shows whether they changed together or
    // only one of them did.
    std::string estado() {
        return valor("SELECT DESCRICAO || '|' || ID_PROFORMA FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA "
                     "= 11") +
               " " + itens(11);
    }
    const std::string pergunta = "O número do proforma foi alterado, essa alteração irá alterar os produtos "
                                 "conforme a nova Proforma, deseja continuar? ";
    const std::string antes = "aberta C|71 2 700 3.5 PROPRIA;3 4000 6 PICANHA";
    // The new proforma's products the order lacked, one item per value; its own product 2 stays.
    const std::string depois = "mudada|72 1 12000 5 CUPIM;1 0 5.2 CUPIM PREMIUM;2 700 3.5 PROPRIA";
};

// The weight is multiplied by 1000 and the value divided by 1000. Product 1 at 5000 gives (10 + 2)
// * 1000 = 12000 at 5, and at 5200, with no weight, 0 at 5.2. Product 3 came with PF-OLD and goes.
// Product 2 is in PF-NEW too, but the order's own item keeps its 700 at 3.5 and is not replaced by
// 3000 at 4.
TEST_F(OrdemVendaRecriaItens, YesRebuildsTheItemsFromTheNewProforma) {
    naOrdem(11, [&](Detalhe& d) {
        // The old number must be in the field when the window opens, since the save recognises a
        // change by comparing with it.
        EXPECT_EQ(tabela().FieldByName("NUMERO_PROFORMA").AsString(), "PF-OLD");
        poe("DESCRICAO", "mudada");
        poe("NUMERO_PROFORMA", "PF-NEW");
        script.box(ui::BoxKind::Confirmation, pergunta, ui::mrYes);
        d.clickControl(*d.B_Grava);
        EXPECT_TRUE(fechou(d));
    });
    EXPECT_EQ(estado(), depois);
    // Checks the columns that the short item text leaves out. "P5" is the unit type followed by
    // the FOB value, "00" is freight 0 and RESUMIDO 0, and 77 is the ID_FICHA_TECNICA of product
    // 1. The tare stays null and must not become 0. The exact name picks one row, as the other new
    // item is called CUPIM PREMIUM.
    EXPECT_EQ(
        valor("SELECT TIPO_UNIDADE || VALOR_UNITARIO_FOB || '|' || VALOR_FRETE || RESUMIDO || '|' || "
              "ID_FICHA_TECNICA || '|' || NVL(TO_CHAR(TARA), 'null') FROM NOVRA_VEN.ORDEM_VENDA_ITEM WHERE "
              "ID_ORDEM_VENDA = 11 AND NOME = 'CUPIM'"),
        "P5|00|77|null");
    EXPECT_EQ(errors, "");
}

// No refuses only the change of proforma, not the save. The new description is stored, the
// proforma stays 71 and both items are left untouched.
TEST_F(OrdemVendaRecriaItens, NoPutsTheOldNumberBackAndSavesWithIt) {
    naOrdem(11, [&](Detalhe& d) {
        poe("DESCRICAO", "mudada");
        poe("NUMERO_PROFORMA", "PF-NEW");
        script.box(ui::BoxKind::Confirmation, pergunta, ui::mrNo);
        d.clickControl(*d.B_Grava);
        EXPECT_TRUE(fechou(d));
    });
    EXPECT_EQ(estado(), "mudada|71 2 700 3.5 PROPRIA;3 4000 6 PICANHA");
    EXPECT_EQ(errors, "");
}

TEST_F(OrdemVendaRecriaItens, ANewOrderAsksAfterItsFirstSave) {
    struct Case {
        const char* name;
        int resposta;
        std::string guardado; // ID_PROFORMA and items of the new order
    };
    // Without the proforma requirement, so that No saves the order without one.
    exec("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = NULL WHERE CODIGO_EMPRESA = 1");
    // The new order has no items of its own, so product 2 is taken from PF-NEW as well: weight 3
    // and value 4000 give 3000 at 4. After No the proforma is null and there are no items, which
    // leaves "~", the separating space and nothing else.
    const std::vector<Case> cases = {
        {"Yes", ui::mrYes, "72 1 12000 5 CUPIM;1 0 5.2 CUPIM PREMIUM;2 3000 4 ALCATRA"},
        {"NoLeavesItEmpty", ui::mrNo, "~ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string id;
        naOrdem(0, [&](Detalhe& d) {
            // The order has its number as soon as the window opens on it. It is kept here because
            // the rows are looked up by it once the window is gone.
            id = tabela().FieldByName("ID_ORDEM_VENDA").AsString();
            d.TabLinhaProducao->setTabVisible(false); // no production companies to require
            poe("DESCRICAO", "nova");
            poe("codigo_pais", "BR");
            poe("id_destino_abate", "1"); // a new order's market never asks for its produced labels
            poe("NUMERO_PROFORMA", "PF-NEW");
            script.box(ui::BoxKind::Confirmation, pergunta, c.resposta);
            std::vector<std::string> recebidos;
            // Placed right before the click, so only the statements of the save are collected and
            // not those that opened the window.
            conexao.setStatementObserver(
                [&](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
            d.clickControl(*d.B_Grava);
            // The observer refers to `recebidos`, which ends with this block, so it has to be
            // removed before then.
            conexao.setStatementObserver(nullptr);
            EXPECT_TRUE(fechou(d));
            for (const std::string& texto : recebidos)
                EXPECT_EQ(texto.find("LOTE_ENTRADA"), std::string::npos) << texto;
        });
        EXPECT_EQ(valor("SELECT ID_PROFORMA FROM NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + id) + " " +
                      itens(std::stoi(id)),
                  c.guardado);
    }
    EXPECT_EQ(errors, "");
}

// The database fails each statement of the rebuild in turn (the header's write, the block, the commit):
// the error shows, nothing is half stored, the window keeps the user's values, and a retry stores it all.
TEST_F(OrdemVendaRecriaItens, EachStatementOfTheRebuildFailsInTurnAndTheRetryStoresIt) {
    // A first run without failures finds where the rebuild starts and how many statements the save
    // sends. The loop then repeats the same steps and fails one statement per round. Both runs
    // must press the button from the same state, or a number would point at a different statement.
    std::vector<std::string> recebidos;
    conexao.setStatementObserver(
        [&](const std::string& texto, const db::Params&) { recebidos.push_back(texto); });
    int primeiro = 0; // the rebuild's first statement, counted from the press of "&Grava"
    int total = 0;
    naOrdem(11, [&](Detalhe& d) {
        d.TabLinhaProducao->setTabVisible(false); // the distribution is not the rebuild's
        poe("DESCRICAO", "mudada");
        poe("NUMERO_PROFORMA", "PF-NEW");
        script.box(ui::BoxKind::Confirmation, pergunta, ui::mrYes);
        // The list is emptied and the counter read at the same moment, so position i in the list
        // is statement i + 1 after the press. An update found at position 2, for instance, is
        // statement 3.
        recebidos.clear();
        const int inicio = conexao.statementsReceived();
        d.clickControl(*d.B_Grava);
        total = conexao.statementsReceived() - inicio;
        // Stops at the first match. The search relies on the exact start of the update's text, its
        // comment included, so a change to that text in the window's code has to be made here as
        // well; without a match `primeiro` stays 0 and the check below ends the test.
        for (std::size_t i = 0; i < recebidos.size() && primeiro == 0; ++i)
            if (recebidos[i].starts_with("UPDATE /*PROG# 7314*/ NOVRA_VEN.ORDEM_VENDA"))
                primeiro = static_cast<int>(i) + 1;
    });
    conexao.setStatementObserver(nullptr);
    // The numbers are only of use if the measured save really did the whole rebuild, so the test
    // ends here when it did not.
    ASSERT_EQ(estado(), depois);
    ASSERT_GT(primeiro, 0);
    ASSERT_GE(total, primeiro + 2); // the write, the block and the commit at least
    // `total` is included because the save's last statement, the closing commit, has to fail in
    // its turn too.
    for (int n = primeiro; n <= total; ++n) {
        SCOPED_TRACE("statement " + std::to_string(n));
        inicial();
        naOrdem(11, [&](Detalhe& d) {
            d.TabLinhaProducao->setTabVisible(false);
            poe("DESCRICAO", "mudada");
            poe("NUMERO_PROFORMA", "PF-NEW");
            script.box(ui::BoxKind::Confirmation, pergunta, ui::mrYes);
            // Armed after the fields are set and right before the click, so that `n` counts from
            // the press as in the measuring run. It strikes once: the retry below is expected to
            // succeed without the failure being removed.
            conexao.failStatement(n, "ORA-01013: falha injetada");
            d.clickControl(*d.B_Grava);
            EXPECT_NE(errors.find("falha injetada"), std::string::npos) << errors;
            // Emptied so that the check after the retry sees only what the retry itself reports.
            errors.clear();
            EXPECT_FALSE(fechou(d));
            EXPECT_EQ(tabela().State(), data::dsEdit);
            EXPECT_EQ(tabela().FieldByName("DESCRICAO").AsString(), "mudada");
            EXPECT_EQ(tabela().FieldByName("NUMERO_PROFORMA").AsString(), "PF-NEW");
            const std::string guardado = estado();
            // Either nothing or, when only the closing commit failed after the block committed, all.
            EXPECT_TRUE(guardado == antes || guardado == depois) << guardado;
            // When the block had already committed, the order is stored with PF-NEW and the retry
            // has no change left to ask about. A question scripted then would stay unused and fail
            // the window's final check.
            if (guardado == antes) script.box(ui::BoxKind::Confirmation, pergunta, ui::mrYes);
            d.clickControl(*d.B_Grava);
            EXPECT_EQ(errors, "");
            EXPECT_TRUE(fechou(d));
        });
        // Both ways must end in the same rows. After a failed closing commit this also shows that
        // the retry does not add the new items a second time.
        EXPECT_EQ(estado(), depois);
    }
}

} // namespace
