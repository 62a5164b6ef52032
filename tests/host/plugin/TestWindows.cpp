// Exports of the test build of Orvalis for the host's tests: a window run by the window runner (with
// tabs, a grid of eight rows, a grid grouped by a hidden column and one with a detail level, controls a
// person cannot reach, a button that opens a file dialog and one that ends a modal run with mrOk), the
// binding's state shown in a box (never a parameter's value), and the two clocks fixed apart.
#include "forms/base/C_Form5.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/ExibeFormulario.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxGrid.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/PageControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A query of the library's database over the rows of DUAL given, in their order.
std::unique_ptr<data::TQuery> testeConsulta(const char* name, const std::vector<std::string>& rows) {
    auto query = std::make_unique<data::TQuery>(name);
    query->setDatabase(&frame::Database1());
    std::string text;
    for (const std::string& row : rows)
        text += (text.empty() ? "SELECT " : " UNION ALL SELECT ") + row + " FROM DUAL";
    query->SQL().Add(text + " ORDER BY 1");
    return query;
}

class TF_Teste : public ui::Derive<"TF_Teste", forms::TF_Single_Form5> {
public:
    ui::TEdit* Edit1 = ui::create<ui::TEdit>(*this, this, "Edit1");
    ui::TSpeedButton* B_Erro = ui::create<ui::TSpeedButton>(*this, ToolBar1, "B_Erro");
    ui::TButton* B_Ok = ui::create<ui::TButton>(*this, this, "B_Ok");
    ui::TButton* B_Bloqueado = ui::create<ui::TButton>(*this, this, "B_Bloqueado");
    ui::TEdit* EdtOculto = ui::create<ui::TEdit>(*this, this, "EdtOculto");
    ui::TPageControl* Paginas = ui::create<ui::TPageControl>(*this, this, "Paginas");
    ui::TTabSheet* TabGeral = ui::create<ui::TTabSheet>(*this, Paginas, "TabGeral");
    ui::TTabSheet* TabItens = ui::create<ui::TTabSheet>(*this, Paginas, "TabItens");
    ui::TEdit* EdtItem = ui::create<ui::TEdit>(*this, TabItens, "EdtItem");
    std::unique_ptr<data::TQuery> Q_Linhas = std::make_unique<data::TQuery>("Q_Linhas");
    std::unique_ptr<data::TDataSource> DS_Linhas = std::make_unique<data::TDataSource>(*Q_Linhas);
    ui::TDBGrid* Grade = ui::create<ui::TDBGrid>(*this, TabGeral, "Grade");
    ui::TButton* B_Arquivo = ui::create<ui::TButton>(*this, this, "B_Arquivo");
    ui::TOpenDialog* OpenDialog1 = ui::create<ui::TOpenDialog>(*this, "OpenDialog1");

    // Documents grouped by their folder, a hidden column; groups start collapsed.
    ui::TTabSheet* TabGrades = ui::create<ui::TTabSheet>(*this, Paginas, "TabGrades");
    std::unique_ptr<data::TQuery> Q_Documentos =
        testeConsulta("Q_Documentos", {"1 ID, 'NOTAS' PASTA, 'nota.pdf' NOME",
                                       "2, 'CONTRATOS', 'contrato.pdf'", "3, 'CONTRATOS', 'aditivo.pdf'"});
    std::unique_ptr<data::TDataSource> DS_Documentos = std::make_unique<data::TDataSource>(*Q_Documentos);
    ui::TcxGrid* cxDocumentos = ui::create<ui::TcxGrid>(*this, TabGrades, "cxDocumentos");
    ui::TcxGridDBTableView* DTVDocumentos = ui::create<ui::TcxGridDBTableView>(*this, "DTVDocumentos");
    // Invoices, each the master of its containers.
    std::unique_ptr<data::TQuery> Q_Invoices =
        testeConsulta("Q_Invoices", {"10 ID_INVOICE, 'INV-10' NUMERO", "20, 'INV-20'"});
    std::unique_ptr<data::TDataSource> DS_Invoices = std::make_unique<data::TDataSource>(*Q_Invoices);
    std::unique_ptr<data::TQuery> Q_Containers =
        testeConsulta("Q_Containers",
                      {"1 ID_CONTAINER, 10 ID_INVOICE, 'MSKU1' NUMERO", "2, 10, 'MSKU2'", "3, 20, 'MSKU3'"});
    std::unique_ptr<data::TDataSource> DS_Containers = std::make_unique<data::TDataSource>(*Q_Containers);
    ui::TcxGrid* cxInvoices = ui::create<ui::TcxGrid>(*this, TabGrades, "cxInvoices");
    ui::TcxGridDBTableView* DTVInvoices = ui::create<ui::TcxGridDBTableView>(*this, "DTVInvoices");
    ui::TcxGridDBTableView* DTVContainers = ui::create<ui::TcxGridDBTableView>(*this, "DTVContainers");

    TF_Teste() {
        setName("F_Teste");
        setCaption("Teste");
        B_Erro->setCaption("&Erro");
        B_Erro->OnClick = [](ui::TComponent*) {
            throw rtl::DatabaseError("ORA-00001: unique constraint (NOVRA_FIS.PK_EMPRESA) violated", 1);
        };
        B_Ok->setCaption("OK");
        B_Ok->setModalResult(ui::mrOk);
        B_Bloqueado->setCaption("Bloqueado");
        B_Bloqueado->setEnabled(false);
        B_Bloqueado->OnClick = [this](ui::TComponent*) { setCaption("clicado"); };
        EdtOculto->setVisible(false);
        TabGeral->setPageControl(Paginas);
        TabGeral->setCaption("Geral");
        TabItens->setPageControl(Paginas);
        TabItens->setCaption("Itens");
        // The tab's own event: what a click on the tab runs, and code setting the page does not.
        Paginas->OnChange = [this](ui::TComponent*) {
            EdtItem->setText("aba " + Paginas->activePage()->caption());
        };
        Grade->setDataSource(DS_Linhas.get());
        Q_Linhas->setDatabase(&frame::Database1());
        std::string linhas;
        for (int n = 1; n <= 8; ++n)
            linhas += (n > 1 ? " UNION ALL " : "") + std::string("SELECT ") + std::to_string(n) +
                      " N, 'linha " + std::to_string(n) + "' TEXTO FROM DUAL";
        Q_Linhas->SQL().Add(linhas + " ORDER BY 1");
        Q_Linhas->Open();
        B_Arquivo->setCaption("Arquivo");
        OpenDialog1->setTitle("Abrir arquivo");
        B_Arquivo->OnClick = [this](ui::TComponent*) {
            Edit1->setText(OpenDialog1->execute() ? OpenDialog1->fileName() : "(nenhum)");
        };
        TabGrades->setPageControl(Paginas);
        TabGrades->setCaption("Grades");
        const auto coluna = [](ui::TcxGridDBTableView& view, const char* field) {
            ui::TcxGridDBColumn* column = view.createColumn(view.name() + field);
            column->setFieldName(field);
            return column;
        };
        cxDocumentos->createLevel()->setGridView(DTVDocumentos);
        DTVDocumentos->dataController().setDataSource(DS_Documentos.get());
        ui::TcxGridDBColumn* pasta = coluna(*DTVDocumentos, "PASTA");
        coluna(*DTVDocumentos, "ID");
        coluna(*DTVDocumentos, "NOME");
        pasta->setVisible(false);
        pasta->setGroupIndex(0);
        ui::TcxGridLevel* invoices = cxInvoices->createLevel();
        invoices->setGridView(DTVInvoices);
        invoices->createLevel()->setGridView(DTVContainers);
        DTVInvoices->dataController().setDataSource(DS_Invoices.get());
        DTVContainers->dataController().setDataSource(DS_Containers.get());
        coluna(*DTVInvoices, "NUMERO");
        coluna(*DTVContainers, "NUMERO");
        DTVContainers->dataController().setMasterKeyFieldNames("ID_INVOICE");
        DTVContainers->dataController().setDetailKeyFieldNames("ID_INVOICE");
        for (data::TQuery* query : {Q_Documentos.get(), Q_Invoices.get(), Q_Containers.get()})
            query->Open();
    }
};

TF_Teste* F_Teste = nullptr;
std::unique_ptr<rtl::FixedClock> relogio;

} // namespace

extern "C" {

void Ex_F_Teste(void*, bool modal) {
    frame::LibraryEntry entrada;
    frame::Application().createForm(F_Teste);
    frame::ExibeFormulario(F_Teste, modal);
}

// The local clock fixed at 17/05/2024 12:00 and the server's `milesimos` thousandths of a day ahead.
void Ex_Teste_Relogio(void*, std::intptr_t milesimos) {
    frame::LibraryEntry entrada;
    const rtl::TDateTime local = rtl::encodeDateTime(2024, 5, 17, 12, 0, 0);
    relogio.reset(); // fixed clocks nest: the previous one ends first
    relogio = std::make_unique<rtl::FixedClock>(local);
    frame::Database1().connection().server().setFixedTime(local + static_cast<double>(milesimos) / 1000);
}

void Ex_Teste_Estado(void*, bool) {
    frame::LibraryEntry entrada;
    data::TDatabase& database = frame::Database1();
    std::string nomes;
    for (int i = 0; i < database.Params().Count(); ++i)
        nomes += (i ? ", " : "") + database.Params().Names(i);
    data::TQuery sessao;
    sessao.setDatabase(&database);
    sessao.SQL().Add("select count(*) linhas from novra.novra_session");
    sessao.Open();
    frame::Application().messageBox(
        "idioma " + std::to_string(frame::DataModule_Library->siLangDispatcher_Main().activeLanguage()) +
            "; parâmetros: " + nomes + "; linhas de sessão: " + sessao.Fields()[0].AsString(),
        "Estado", ui::MB_OK | ui::MB_ICONINFORMATION);
}
}
