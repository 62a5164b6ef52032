// The tour of the windows: the ways to each, and each window written as it shows and sheet by sheet.
#include "desk/Tour.h"

#include "desk/Desk.h"
#include "desk/FormWindow.h"
#include "desk/JobWindow.h"
#include "desk/ModalScript.h"
#include "desk/StartWindow.h"
#include "desk/TourReport.h"
#include "desk/Touring.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

#include <QApplication>
#include <QComboBox>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

namespace desk {

// Takes the desk through the demo's windows and writes each one met, first as it shows and then
// sheet by sheet. TourRun::run visits the start window, the order list, the routes from order 801,
// the parameters, the dispatcher report and the certificate job, in that order. Windows opened by
// a click are handled by a ModalScript, which endWay replaces so that steps left over do not reach
// the next way. guarded turns an exception on a way into an entry of result_.problems and lets the
// tour go on. Names already written are kept in shot_, so a window met on several ways is written
// once for each name.
const std::vector<const char*> tourDistributedItems = {
    "UPDATE NOVRA_MAT.CATEGORIA_COMPRA_DIRETA SET APLICACAO = 'A' WHERE ID_CATEGORIA_COMPRA_DIRETA = 2",
    "UPDATE NOVRA_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A' WHERE NUMERO_ORDEM_COMPRA = 900",
    "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, "
    "CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 1, 41201, 1, 1100)",
    "INSERT INTO NOVRA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, "
    "CODIGO_OBJETO_CUSTO, VALOR) VALUES (2, 2, 41201, 1, 100)",
};

// Run after the two purchase statements, for the one route that ends in the bank data window.
const std::vector<const char*> tourSupplierWithoutBankData = {
    "INSERT INTO NOVRA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, ATIVA_VALIDACAO_PAGAMENTO_OC) VALUES (1, "
    "1)",
    "UPDATE NOVRA_MAT.FORNECEDOR SET FORMA_LANCAMENTO = 'D' WHERE CODIGO_FORNECEDOR = 8001",
};

namespace {

// The order's kinds: the demo's own (an export with production lines), one no proforma fixes (items
// are copied into it), and a purchase-backed one whose purchases are made here.
constexpr const char* tourNoProforma =
    "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'ED', ID_PROFORMA = NULL WHERE ID_ORDEM_VENDA = 801";
constexpr const char* tourPurchases =
    "UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = 'IC' WHERE ID_ORDEM_VENDA = 801";
// Changes the company's parameters and not the order, so keepOrder's undo does not cover it and it
// still holds for the routes that follow.
constexpr const char* tourPurchasesMadeHere =
    "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 1";

// `first` is taken by value, so the caller's list stays as it was. The order is the order of
// execution: {a, b} with {c} runs a, b, c.
std::vector<const char*> tourWith(std::vector<const char*> first, const std::vector<const char*>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A way from order 801's window: the database set up first, then the hops; the last window's picture
// takes the state's name when one is given.
struct TourRoute {
    std::vector<const char*> setup;
    // At least one hop is needed, as the last one's window gives the route its name.
    std::vector<Hop> hops;
    const char* state = "";
};

// For components that need not be controls, such as a grid's view, which Touring::control is not
// used for. A window without a form ends in the same error as a missing name.
ui::TComponent& tourComponent(const FormWindow& window, const char* name) {
    ui::TComponent* found = window.form() != nullptr ? window.form()->findComponent(name) : nullptr;
    if (found == nullptr) throw std::runtime_error(std::string("no ") + name);
    return *found;
}

// The first container of the first invoice focused in the invoices' grid, as a person opens the
// invoice's row and clicks its container.
void tourFocusContainer(FormWindow& detail) {
    auto& grid = static_cast<ui::TcxGrid&>(Touring::control(detail, "cxGrid1"));
    auto& invoices = static_cast<ui::TcxGridDBTableView&>(tourComponent(detail, "DTVInvoice"));
    // The invoice's row is opened before the click, as its containers have no rows to click until
    // then.
    detail.input([&] { invoices.expandRecord(0); });
    grid.clickViewRow(1, 0);
    // The click above is made straight on the grid. The empty input after it takes the window
    // through its input path once, as it would go after a person's click.
    detail.input([] {});
}

// The container's first item focused in its grid, as a person clicks it.
void tourFocusContainerItem(FormWindow& container) {
    static_cast<ui::TcxGrid&>(Touring::control(container, "cxGridProduto")).clickViewRow(0, 0);
    // Empty for the same reason as in tourFocusContainer: the click did not go through the
    // window's input.
    container.input([] {});
}

// The documents window sends by e-mail.
void tourChooseMail(FormWindow& documents) {
    if (auto* destination = qobject_cast<QComboBox*>(&Touring::widget(documents, "ComboBox1")))
        Q_EMIT destination->activated(1);
}

// Types into the control as a person does: a click on it, then the keys.
void tourType(FormWindow& window, const char* name, const std::string& text) {
    Touring::clickOn(window, name);
    // The keys go to whatever has the focus, so the click has to have landed first.
    window.input([&] { window.form()->typeText(text); });
}

// A transfer of order 801's labels to order 802 by reading them at the station's reader.
void tourReadingTransfer(FormWindow& transfer) {
    // Each text ends in a tab, so that the field is left before the next step: first the order,
    // then the product, then the Down key.
    tourType(transfer, "edtOrdemVenda", "802\t");
    tourType(transfer, "edtProduto", "1032\t");
    transfer.input([&] { transfer.form()->sendKey(ui::VK_DOWN); });
}

// F3 in the dispatcher's code edit: its search window.
void tourSearchDispatcher(FormWindow& detail) {
    Touring::clickOn(detail, "DBEdit14");
    detail.input([&] { detail.form()->sendKey(ui::VK_F3); });
}

// An entry gives the statements to run, the hops from the order's window inwards, and sometimes a
// state for the last picture. In a hop come the sheet, the button, the window waited for, the
// answers to boxes and a preparation; a null sheet stays on the one showing, and with a null
// button the preparation opens the window itself, as tourSearchDispatcher does with F3. The order
// of the entries counts: changes to PARAMETRO_EXPORTACAO are not undone between routes.
std::vector<TourRoute> tourRoutes() {
    const Hop invoice{"TabInvoices", "b_modifica", "TF_OrdemVendaExportacaoDetalheInvoice"};
    // Presses the same button as `invoice`. The row focused beforehand makes the difference: with
    // a container focused, b_modifica is expected to open the container's window.
    const Hop container{
        "TabInvoices", "b_modifica", "TF_OrdemVendaExportacaoDetalheContainer", {}, &tourFocusContainer};
    // Used only by routes that first run tourPurchasesMadeHere and tourPurchases.
    const Hop purchase{"tabOrdemCompra", "b_AlteraOrdemCompra", "TF_OrdemCompraDiretaDetalhe"};
    const Hop purchaseItem{"tsItens", "B_Altera", "TF_OrdemCompraDiretaDetalheItem"};
    const Hop transfer{"TabLinhaProducao", "btnTransfEtqOV", "TF_OrdemVendaExportacaoTransferenciaEtq"};
    // Each route starts again from the order's own window, so a shared hop such as `invoice` is
    // walked anew by every route that lists it.
    return {
        {{}, {{"TabProdutos", "SpeedButton8", "TF_OrdemVendaExportacaoDetalheProduto"}}},
        {{tourNoProforma}, {{"TabProdutos", "btnCopiar", "TF_OrdemVendaExportacaoCopia"}}},
        {{}, {{"tbContraMarca", "AddContraMarca", "TF_OrdemVendaExportacaoDetalheContraMarca"}}},
        {{}, {transfer}},
        {{},
         {transfer, {nullptr, "B_Transferencia", "TF_OrdemVendaLeituraEtiquetas", {}, &tourReadingTransfer}}},
        {{"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_VINC_CONTRATO_INVOICE = 1 WHERE CODIGO_EMPRESA "
          "= 1"},
         {invoice,
          {"tabContratoCambio", "btnIncluirAplicacoesContrato", "TF_MovimentoContratoCambioDetalhe"}}},
        {{},
         {invoice,
          {"tabDespesas", "btnInserirDespesasPrevisao",
           "TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao"}}},
        {{},
         {invoice, {"tabHistorico", "b_Add_Documento", "TF_OrdemVendaExportacaoDetalheInvoiceHistorico"}}},
        // The container item's values are not checked against the order's as it is saved on the way.
        {{"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 1 WHERE CODIGO_EMPRESA "
          "= 1"},
         {container,
          {nullptr,
           "b_altera",
           "TF_OrdemVendaExportacaoDetalheContainerProduto",
           {},
           &tourFocusContainerItem},
          {nullptr, "btnCriterios", "TF_OrdemVendaExportacaoCriterioExpedicaoContainer"}}},
        {{},
         {{"TabInvoices",
           "b_MoverContainer",
           "TF_OrdemVendaExportacaoDetalheMoverContainer",
           {},
           &tourFocusContainer}}},
        {{},
         {{"TabInvoices",
           "b_CopiarContainer",
           "TF_OrdemVendaExportacaoDetalheCopiarContainer",
           {},
           &tourFocusContainer}}},
        {{"UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CONTROLE_FINANCEIRO_OP = 1 WHERE CODIGO_EMPRESA = "
          "1"},
         {{"TabFinanceiro", "b_AdicionaDesconto", "TF_OrdemVendaExportacaoDetalheDesconto"}}},
        {{},
         {{"TabDocumento", "B_ImprimeDocumento", "TF_OrdemVendaExportacaoDocumentos"},
          {nullptr, "B_Enviar", "TF_OrdemVendaExportacaoDocumentosEmail", {}, &tourChooseMail}}},
        {{}, {{"TabDocsAnexos", "btnAdicionarDoc", "TF_OrdemVendaExportacaoDetalheDocsAnexos"}}},
        {{}, {{nullptr, "B_Imprimir", "TF_OrdemVendaImpressao"}}},
        {{},
         {{"tabExigencias", "btnAddObservacaoExigencia", "TF_OrdemVendaDetalheExigencia"},
          {nullptr, "B_Novo", "TF_OrdemVendaDetalheExigenciaDetalhe"}}},
        {{}, {{"tabNegociacao", "SpeedButton10", "TF_OrdemVendaExportacaoComplemento"}}},
        {{}, {{"tabNegociacao", nullptr, "TF_PesquisaGlobal5", {}, &tourSearchDispatcher}}},
        {{tourPurchasesMadeHere, tourPurchases},
         {{"tabOrdemCompra", "b_IncluirOrdemCompra", "TF_OrdemCompraDiretaDetalhe"}},
         "novo"},
        {tourWith({tourPurchasesMadeHere, tourPurchases}, tourDistributedItems),
         {purchase, purchaseItem, {nullptr, "B_Adiciona", "TF_OrdemCompraDiretaDetalheItemDistribuicao"}}},
        {tourWith({tourPurchasesMadeHere, tourPurchases}, tourSupplierWithoutBankData),
         {purchase,
          {nullptr,
           "B_FecharReabrir",
           "TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios",
           {&answerYes, &pressDefault}}}},
    };
}

class TourRun {
public:
    // way_ takes *script_, so script_ has to be declared before it: members are initialised in the
    // order of their declaration. The script made here only serves that purpose; newScript
    // replaces it at once by one that also writes unexpected windows.
    TourRun(Desk& desk, std::string folder)
        : desk_(desk), folder_(std::move(folder)), script_(std::make_unique<ModalScript>(desk)),
          way_(desk, *script_) {
        way_.onProblem = [this](const std::string& problem) { result_.problems.push_back(problem); };
        newScript();
    }

    // Good for one call: the result is moved out at the end, and shot_ would still hold the names,
    // so a second run would write nothing.
    TourResult run() {
        std::filesystem::create_directories(folder_);
        startWindow();
        orderWindows();
        for (const TourRoute& route : tourRoutes())
            fromTheOrder(route);
        parameterWindows();
        dispatcherWindows();
        certificateJob();
        return std::move(result_);
    }

private:
    // Writes the window as it shows, once under each name.
    void shoot(QWidget& window, const QJsonObject& report, const std::string& name) {
        // insert tells whether the name is new. It is taken before the writing, so a picture that
        // fails is not tried again when the window is met later.
        if (!shot_.insert(name).second) return;
        writeWindowReport(window, report, folder_, name);
        result_.written.push_back(name);
    }
    void shoot(FormWindow& window, const std::string& name) {
        // Pending events run first, so that the report and the picture both have the window laid
        // out.
        QApplication::processEvents();
        shoot(window, formWindowReport(window, tourScreen.size()), name);
    }
    // The window as it shows, then each other sheet of its page controls chosen by its tab, nested
    // page controls with the sheet they are on.
    void shootAll(FormWindow& window, const std::string& name) {
        shoot(window, name);
        // The form may be gone after the first picture; there are no sheets to go through then.
        if (window.form() != nullptr) shootSheets(window, *window.form(), name);
    }
    void shootSheets(FormWindow& window, const ui::TControl& control, const std::string& name) {
        // Only a TWinControl has children, so the descent ends at the other controls.
        const auto* container = dynamic_cast<const ui::TWinControl*>(&control);
        if (container == nullptr) return;
        for (const ui::TControl* child : container->controls()) {
            const auto* pages = dynamic_cast<const ui::TPageControl*>(child);
            if (pages == nullptr) {
                // A hidden control is passed over with everything inside it, as nothing in it
                // shows.
                if (child->visible()) shootSheets(window, *child, name);
                continue;
            }
            if (!pages->visible()) continue;
            // The sheet found open is already in the window's first picture, so it gets none of
            // its own below, but the page controls inside it are still gone through.
            ui::TTabSheet* first = pages->activePage();
            for (std::size_t i = 0; i < pages->pageCount(); ++i) {
                ui::TTabSheet& sheet = *pages->page(i);
                if (!sheet.tabVisible()) continue;
                // The sheet showing needs no click; for another one the tab is chosen, and a
                // refusal is noted and the sheet left out. activePage is asked anew each time
                // because the choice changes it.
                if (&sheet != pages->activePage() && !Touring::chooseSheet(window, sheet)) {
                    result_.problems.push_back(window.form()->className() + ": the sheet " + sheet.name() +
                                               " cannot be chosen");
                    continue;
                }
                // Sheets inside sheets take the window's name and their own, without the sheet
                // around them: on window W, sheet B inside sheet A is written as "W.B", since the
                // call below passes `name` on unchanged.
                if (&sheet != first) shoot(window, name + "." + sheet.name());
                shootSheets(window, sheet, name);
            }
            // Puts back the sheet that was open, so that the next steps find the window as they
            // would without the pictures. `first` is null when no sheet was active.
            if (first != nullptr && pages->activePage() != first) Touring::chooseSheet(window, *first);
        }
    }

    // A way ends: the windows it waited for showed, and no other did; the next way starts afresh.
    void endWay(const std::string& way) {
        // A window that showed on the way unasked for was written too; only the error window's showing
        // is a problem.
        for (const std::string& problem : way_.windowProblems())
            if (problem.rfind("window ", 0) != 0 || problem == "window TF_Erro")
                result_.problems.push_back(way + ": " + problem);
        // Comes after the loop, so that the problems are gathered before the script changes. In
        // that loop "window TF_Preview" is passed over, while "window TF_Erro" on the order list's
        // way becomes "the order list: window TF_Erro".
        newScript();
    }

    void newScript() {
        // The old script is freed before the new one is made, so the desk does not have two at
        // once. way_ still refers to the old one until useScript, and must not be used in between.
        script_.reset();
        script_ = std::make_unique<ModalScript>(desk_);
        script_->onUnexpected = [this](FormWindow& window) { shootAll(window, window.form()->className()); };
        way_.useScript(*script_);
    }

    // What a way sets up on order 801 is undone after it: the next way finds the order as it was.
    std::vector<std::string> keepOrder() {
        // NVL turns a missing proforma into the word NULL, which fits into the statement below as
        // it stands. A type of ED without a proforma gives "SET TIPO = 'ED', ID_PROFORMA = NULL".
        // Only these two columns are kept, so a route that changes another column of the order
        // needs it added here.
        const db::Result row =
            desk_.connection().execute("SELECT TIPO, NVL(TO_CHAR(ID_PROFORMA), 'NULL') FROM "
                                       "NOVRA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 801");
        // Without the order there is nothing to put back, and the caller's loop over the
        // statements does nothing.
        if (row.rows.empty()) return {};
        return {"UPDATE NOVRA_VEN.ORDEM_VENDA SET TIPO = '" + row.rows[0][0].asText() +
                "', ID_PROFORMA = " + row.rows[0][1].asText() + " WHERE ID_ORDEM_VENDA = 801"};
    }

    void startWindow() {
        StartWindow start(desk_);
        start.show();
        // Placed relative to the tour's screen, the same one whose size goes into the report.
        start.move(tourScreen.topLeft() + QPoint(40, 40));
        QApplication::processEvents();
        shoot(start, widgetWindowReport(start, tourScreen.size()), "StartWindow");
    }

    void orderWindows() {
        // One guard covers the whole visit, so a failure here skips what is left of the order
        // list. endWay stands outside it and still gives the next way a new script.
        guarded("the order list", [&] {
            FormWindow& list = way_.open(desk_.orders(), "Ex_F_OrdemVendaExportacao");
            shootAll(list, "TF_OrdemVendaExportacao");
            way_.walk(list, {{nullptr, "B_LocalizaInvoice", "TF_OrdemVendaLocalizaInvoice"}}, visits());
            way_.walk(list, {{nullptr, "B_Filtro", "TF_FiltroGlobal2"}}, visits());
            // Both buttons open the same kind of window, for an existing order and for a new one.
            for (const char* button : {"B_Altera", "B_Novo"}) {
                // Registered before the click below that opens the window. `button` is copied into
                // the handler, the rest is taken by reference because the handler is meant to run
                // within this round of the loop.
                script_->window("TF_OrdemVendaExportacaoDetalhe", [&, button](FormWindow& detail) {
                    // The suffix keeps the two apart: under one name shot_ would refuse the
                    // second. One side is made a std::string because == on two char pointers would
                    // compare addresses.
                    shootAll(detail, std::string("TF_OrdemVendaExportacaoDetalhe") +
                                         (button == std::string("B_Novo") ? "-novo" : ""));
                    way_.leave(detail);
                });
                Touring::clickOn(list, button);
            }
            Touring::closeWindow(list);
        });
        endWay("the order list");
    }

    void fromTheOrder(const TourRoute& route) {
        const std::string last = route.hops.back().window;
        // The state "novo" after TF_OrdemCompraDiretaDetalhe gives
        // "TF_OrdemCompraDiretaDetalhe-novo", which keeps the new purchase apart from the existing
        // one that other routes pass through.
        const std::string name = *route.state != '\0' ? last + "-" + route.state : last;
        // Read before the set-up runs, or the changed values would be the ones put back.
        const std::vector<std::string> undo = keepOrder();
        guarded(name, [&] {
            for (const char* statement : route.setup)
                desk_.connection().execute(statement);
            way_.inOrder801("", [&](FormWindow& detail) {
                // What the way's set-up shows of the order's window (a sheet of its own) is written too.
                if (!route.setup.empty()) shootAll(detail, "TF_OrdemVendaExportacaoDetalhe");
                way_.walk(detail, route.hops,
                          {[&](FormWindow& window) {
                               const std::string kind = window.form()->className();
                               // Windows passed on the way go by their class; only the last takes
                               // the route's name with its state.
                               shootAll(window, kind == last ? name : kind);
                           },
                           {}});
            });
        });
        // Outside the guard, so the order is put back after a route that failed as well.
        for (const std::string& statement : undo)
            desk_.connection().execute(statement);
        endWay(name);
    }

    void parameterWindows() {
        // The guard is inside the loop here, so B_Novo is still tried when B_Altera fails. The
        // list is opened anew for each button, and its pictures are written only the first time.
        for (const char* button : {"B_Altera", "B_Novo"})
            guarded("the export parameters", [&] {
                FormWindow& list = way_.open(desk_.orders(), "Ex_F_ParametroExportacao");
                shootAll(list, "TF_ParametroExportacao");
                script_->window("TF_ParametroExportacaoDetalhe", [&, button](FormWindow& detail) {
                    shootAll(detail, std::string("TF_ParametroExportacaoDetalhe") +
                                         (button == std::string("B_Novo") ? "-novo" : ""));
                    way_.leave(detail);
                });
                Touring::clickOn(list, button);
                way_.leave(list);
                endWay("the export parameters");
            });
    }

    void dispatcherWindows() {
        guarded("the dispatcher report", [&] {
            FormWindow& report = way_.open(desk_.dispatcher(), "Ex_F_RDavroSif");
            // Typed before the pictures, so that they show the field filled in and the preview
            // below has an invoice to report on.
            tourType(report, "EdtInvoice", "EX-2024/017");
            shootAll(report, "TF_RDavroSif");
            way_.walk(report, {{nullptr, "B_Visualiza", "TF_Preview"}}, visits());
            Touring::closeWindow(report);
        });
        endWay("the dispatcher report");
    }

    void certificateJob() {
        guarded("the certificate job", [&] {
            StartWindow start(desk_);
            JobWindow* job = start.printCertificate("501", false, "ex_ImpressaoGuiaTransitoFelsar");
            // printCertificate has shown its box by now and returned null; throwing makes that a
            // problem of the tour instead of a picture quietly left out.
            if (job == nullptr) throw std::runtime_error("the job window did not open");
            job->move(tourScreen.topLeft() + QPoint(20, 20));
            QApplication::processEvents();
            shoot(*job, widgetWindowReport(*job, tourScreen.size()), "JobWindow");
            // The job window belongs to `start`, so the picture and the close have to happen
            // before the end of this block.
            job->close();
        });
        endWay("the certificate job");
    }

    Visits visits() {
        // Writes each window walked to under its class name, with its sheets. The second member is
        // left empty, as no further action is wanted there.
        return {[this](FormWindow& window) { shootAll(window, window.form()->className()); }, {}};
    }

    // A way that fails to be taken is a problem of the tour; the tour goes on with the next one.
    template <class Action> void guarded(const std::string& way, Action&& action) {
        // The action runs at once, which is why the callers' lambdas may hold their locals by
        // reference. Only exceptions derived from std::exception are kept back.
        try {
            action();
        } catch (const std::exception& error) {
            result_.problems.push_back(way + ": " + error.what());
        }
    }

    Desk& desk_;
    std::string folder_;
    // Held by pointer because every way gets a fresh one.
    std::unique_ptr<ModalScript> script_;
    Touring way_;
    std::set<std::string> shot_;
    TourResult result_;
};

} // namespace

TourResult takeTour(Desk& desk, const std::string& folder) {
    // A new TourRun for each tour, so names and problems do not carry over from an earlier one.
    return TourRun(desk, folder).run();
}

} // namespace desk
