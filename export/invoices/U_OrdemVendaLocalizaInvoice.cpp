// The invoice locator window.
#include "export/invoices/U_OrdemVendaLocalizaInvoice.h"

#include "export/invoices/ConsultasLocalizaInvoice.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/os/Registry.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/MessageBox.h"

#include <array>
#include <exception>
#include <vector>

namespace exportorders {

namespace {

// The origins and the windows, position for position: the stored preference names both.
constexpr std::array<const char*, 3> kOrigensLocalizador = {"ORDEM VENDA", "INVOICE", "CONTAINER"};
constexpr std::array<const char*, 3> kAcoesLocalizador = {"Ordem Venda", "Invoice", "Container"};
// The index of the invoice in all three tables of this block, and the fallback whenever a stored
// or chosen position is unusable.
constexpr int kPosicaoInvoiceLocalizador = 1;

// Per window: the key its row needs, and how the refusal names it ("a Invoice", "Invoice").
struct ChaveAcaoLocalizador {
    const char* campo;
    const char* artigo;
    const char* nome;
};
// Indexed by the item position of cbAcao, so the rows must stay in the order of kAcoesLocalizador;
// a swapped row would make B_ConfirmaClick check the wrong key.
constexpr std::array<ChaveAcaoLocalizador, 3> kChavesAcaoLocalizador = {{
    {"ID_ORDEM_VENDA", "a Ordem de Venda", "Ordem de Venda"},
    {"ID_INVOICE", "a Invoice", "Invoice"},
    {"ID_CONTAINER", "o Container", "Container"},
}};

// Upper-casing makes the test independent of how the database spells its column names. The grid
// and the column box both use it, so they hide the same fields; the keys stay in Q_Pesquisa, where
// the confirmation and the list's choice read them.
bool chaveOcultaLocalizador(const std::string& campo) {
    const std::string nome = rtl::AnsiUpperCase(campo);
    return nome == "ID_ORDEM_VENDA" || nome == "ID_INVOICE" || nome == "ID_CONTAINER";
}

// The quotation marks are part of the stored text: position 2 gives "CONTAINER" with its quotes.
// Reading and writing both go through here, so changing the form makes preferences already stored
// unknown, and they fall back to the invoice.
std::string armazenadaLocalizador(int posicao) {
    return std::string("\"") + kOrigensLocalizador.at(static_cast<std::size_t>(posicao)) + "\"";
}

// The stored preference's position; the invoice for a missing, empty or unknown value or an
// unreadable store.
int leituraPreferenciaLocalizador() {
    try {
        os::TRegistry registro;
        if (!registro.OpenKey(kChavePreferenciaLocalizador, true)) return kPosicaoInvoiceLocalizador;
        const std::string valor = registro.ReadString(kValorPreferenciaLocalizador);
        for (int i = 0; i < static_cast<int>(kOrigensLocalizador.size()); ++i)
            if (valor == armazenadaLocalizador(i)) return i;
    } catch (const std::exception&) {
        // the default applies
    }
    return kPosicaoInvoiceLocalizador;
}

void gravacaoPreferenciaLocalizador(int posicao) {
    // A box with nothing selected gives -1, which is stored as the invoice. Without this, at()
    // would throw inside the try and the old value would silently stay.
    if (posicao < 0 || posicao >= static_cast<int>(kOrigensLocalizador.size()))
        posicao = kPosicaoInvoiceLocalizador;
    try {
        os::TRegistry registro;
        if (registro.OpenKey(kChavePreferenciaLocalizador, true))
            registro.WriteString(kValorPreferenciaLocalizador, armazenadaLocalizador(posicao));
    } catch (const std::exception&) {
        // a store that cannot be written keeps its old value
    }
}

// The company box's key as the number the statements compare; nothing chosen is null.
rtl::Variant empresaLocalizador(const rtl::Variant& chave) {
    // Null, empty and blank text all count as no company, while a key of zero is kept as the
    // number 0.
    if (chave.isNull() || chave.isEmpty() || rtl::Trim(chave.asString()).empty()) return rtl::Null();
    return rtl::Variant(chave.asDouble());
}

} // namespace

// Only prepares controls, statements and handlers; no query is opened here. The first search is
// built by FormCreate, once both boxes have a position.
TF_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice(TF_OrdemVendaExportacao& lista) : lista_(lista) {
    setName("F_OrdemVendaLocalizaInvoice");
    setCaption("Localizar Invoice");

    // These three only store statement text. MontaPesquisa copies one of them into Q_Pesquisa, so
    // the grid and its data source stay bound to a single query whatever the origin.
    Q_OrdemVenda->SQL().setText(SelectLocalizaOrdemVenda());
    Q_Invoice->SQL().setText(SelectLocalizaInvoice());
    Q_Container->SQL().setText(SelectLocalizaContainer());
    for (data::TQuery* consulta : {Q_OrdemVenda.get(), Q_Invoice.get(), Q_Container.get(), Q_Pesquisa.get()})
        consulta->setDatabaseName("Data_Base");

    B_Confirma->setCaption("&Confirma");
    B_Localiza->setCaption("&Localiza");
    int esquerda = 0;
    // The left edges become 0, 70 and 140.
    for (ui::TSpeedButton* botao : {B_Confirma, B_Localiza, B_Sair}) {
        botao->setBounds(esquerda, 0, 70, 26);
        esquerda += 70;
    }
    // "&Sair" stays the last button.
    B_Sair->setParent(nullptr);
    B_Sair->setParent(ToolBar1);

    pnlPesquisa->setAlign(ui::TAlign::alTop);
    lblConteudo->setCaption("Conteúdo");
    lblOrigem->setCaption("Origem");
    cbOrigem->setStyle(ui::TComboBoxStyle::csDropDownList);
    // The items keep the array's order because the selected position, not the text, picks the
    // statement in MontaPesquisa; cbAcao relies on the same rule for its keys and the preference.
    cbOrigem->setItems({kOrigensLocalizador.begin(), kOrigensLocalizador.end()});
    lblCampo->setCaption("Campo");
    cbCampo->setStyle(ui::TComboBoxStyle::csDropDownList);

    pnlAcao->setAlign(ui::TAlign::alBottom);
    lblAcao->setCaption("Abrir Tela");
    cbAcao->setStyle(ui::TComboBoxStyle::csDropDownList);
    cbAcao->setItems({kAcoesLocalizador.begin(), kAcoesLocalizador.end()});

    grdPesquisa->setAlign(ui::TAlign::alClient);
    grdPesquisa->createLevel("grdPesquisaLevel1")->setGridView(DbtvPesquisa);
    DbtvPesquisa->dataController().setDataSource(DS_Pesquisa.get());
    DbtvPesquisa->setOptionsData({.editing = false, .inserting = false, .deleting = false});
    // MontaPesquisa puts each visible column in band 0, so this band has to exist before the first
    // search.
    DbtvPesquisa->addBand();
    desenha();

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
    cbOrigem->OnEnter = [this](ui::TComponent* sender) { cbOrigemEnter(sender); };
    cbOrigem->OnExit = [this](ui::TComponent* sender) { cbOrigemExit(sender); };
    edtConteudo->OnChange = [this](ui::TComponent* sender) { edtConteudoChange(sender); };
    B_Localiza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    B_Confirma->OnClick = [this](ui::TComponent* sender) { B_ConfirmaClick(sender); };
    // The model's grid has one double click, on a cell or not.
    DbtvPesquisa->OnDblClick = [this](ui::TComponent* sender) { DbtvPesquisaCellDblClick(sender); };
    B_Sair->OnClick = [this](ui::TComponent* sender) { B_SairClick(sender); };
}

void TF_OrdemVendaLocalizaInvoice::FormCreate(ui::TComponent* sender) {
    TF_Single_Form5::FormCreate(sender);
    // One stored position serves both boxes, since their lists run in parallel: position 2 selects
    // "CONTAINER" as origin and "Container" as window.
    const int posicao = leituraPreferenciaLocalizador();
    cbOrigem->setItemIndex(posicao);
    cbAcao->setItemIndex(posicao);
    vOrigemVelha = cbOrigem->text();
    vOrigemNova = cbOrigem->text();
    // Must follow the selection above, because the statement is picked from cbOrigem's position.
    MontaPesquisa();
}

void TF_OrdemVendaLocalizaInvoice::FormShow(ui::TComponent* sender) {
    TF_Single_Form5::FormShow(sender);
    if (cbCampo->canFocus()) cbCampo->setFocus();
}

void TF_OrdemVendaLocalizaInvoice::FormClose(ui::TComponent*, ui::TCloseAction&) {
    // The window box is saved, not the origin. Closing with origin "INVOICE" and window
    // "Container" therefore opens the next locator with both boxes on the container.
    gravacaoPreferenciaLocalizador(cbAcao->itemIndex());
}

void TF_OrdemVendaLocalizaInvoice::MontaPesquisa() {
    Q_Pesquisa->Close();
    const int origem = cbOrigem->itemIndex();
    // Position 0 is the order and 2 the container; anything else, including -1 for no selection,
    // searches invoices, the same default as the preference.
    data::TQuery* fonte = origem == 0   ? Q_OrdemVenda.get()
                          : origem == 2 ? Q_Container.get()
                                        : Q_Invoice.get();
    Q_Pesquisa->SQL().setText(fonte->SQL().Text());
    // Parameters are fetched only after the new text is in place, as they belong to that
    // statement. Their types are set explicitly because a null company carries no type of its own.
    data::TParam& situacao = Q_Pesquisa->ParamByName("Situacao");
    situacao.setDataType(data::TFieldType::ftString);
    // "A" goes with RdBtnAbertas, "F" with RdBtnFechadas, and "AB" is sent when neither is
    // checked.
    situacao.setValue(lista_.RdBtnAbertas->checked() ? "A" : lista_.RdBtnFechadas->checked() ? "F" : "AB");
    data::TParam& empresa = Q_Pesquisa->ParamByName("codigo_empresa");
    empresa.setDataType(data::TFieldType::ftFloat);
    empresa.setValue(empresaLocalizador(lista_.DBLookupComboBox1->keyVariant()));
    // Stands outside the try blocks, so a failing statement reaches the caller and the columns are
    // not rebuilt.
    Q_Pesquisa->Open();

    try {
        DbtvPesquisa->beginUpdate();
        // The old columns belong to the previous origin's fields and must go before new ones are
        // created. Taking the last one each time ends the loop as the count falls to zero.
        while (DbtvPesquisa->columnCount() > 0)
            ui::freeComponent(DbtvPesquisa->column(DbtvPesquisa->columnCount() - 1));
        DbtvPesquisa->createAllItems();
        // Runs backwards because freeing a column shifts those after it: with five columns,
        // freeing index 3 leaves indexes 2 to 0 untouched. Counting up would skip the column that
        // moves into the gap.
        for (int i = DbtvPesquisa->columnCount() - 1; i >= 0; --i) {
            ui::TcxGridDBColumn* coluna = DbtvPesquisa->column(i);
            if (chaveOcultaLocalizador(coluna->fieldName()))
                ui::freeComponent(coluna);
            else
                coluna->setBandIndex(0);
        }
        DbtvPesquisa->endUpdate();
        DbtvPesquisa->applyBestFit();
    } catch (const std::exception&) {
        // the grid keeps what it could build
    }

    try {
        std::vector<std::string> campos;
        // The box gets the query's own field names, so B_LocalizaClick can hand its text straight
        // to Locate.
        for (const data::TField* campo : Q_Pesquisa->Fields())
            if (!chaveOcultaLocalizador(campo->FieldName())) campos.push_back(campo->FieldName());
        cbCampo->setItems(std::move(campos));
    } catch (const std::exception&) {
        // the box keeps its columns
    }
}

void TF_OrdemVendaLocalizaInvoice::cbOrigemEnter(ui::TComponent*) {
    // Remembers the origin on entry so that the query reopens once on leaving the box, and only if
    // the text differs, rather than for each item passed through.
    vOrigemVelha = cbOrigem->text();
}

void TF_OrdemVendaLocalizaInvoice::cbOrigemExit(ui::TComponent*) {
    vOrigemNova = cbOrigem->text();
    if (vOrigemVelha != vOrigemNova) MontaPesquisa();
}

void TF_OrdemVendaLocalizaInvoice::edtConteudoChange(ui::TComponent*) {
    // Searches at every change of the text. Blank content is skipped here because B_LocalizaClick
    // would answer it with a warning, for instance while the user clears the box.
    if (!rtl::Trim(edtConteudo->text()).empty()) B_LocalizaClick(edtConteudo);
}

void TF_OrdemVendaLocalizaInvoice::B_LocalizaClick(ui::TComponent*) {
    const std::string campo = rtl::Trim(cbCampo->text());
    const std::string conteudo = rtl::Trim(edtConteudo->text());
    if (rtl::Trim(cbOrigem->text()).empty() || campo.empty() || conteudo.empty()) {
        frame::Application().messageBox("Informe a Origem, Campo, Operador e conteúdo a ser buscado!",
                                        ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
        // Ends the handler after the warning, so Locate does not run with an empty column or
        // content.
        rtl::abort();
    }
    if (!Q_Pesquisa->Active() || Q_Pesquisa->IsEmpty()) return;
    try {
        Q_Pesquisa->Locate(campo, rtl::Variant(conteudo),
                           {data::TLocateOption::loCaseInsensitive, data::TLocateOption::loPartialKey});
    } catch (const std::exception&) {
        // a content the column cannot compare: the cursor stays
    }
}

void TF_OrdemVendaLocalizaInvoice::B_ConfirmaClick(ui::TComponent*) {
    if (!Q_Pesquisa->Active() || Q_Pesquisa->IsEmpty()) {
        setModalResult(ui::mrNo);
        return;
    }
    const int acao = cbAcao->itemIndex();
    // The range test protects the table access; with no window selected there is no key to check
    // and the row is accepted.
    if (acao >= 0 && acao < static_cast<int>(kChavesAcaoLocalizador.size())) {
        const ChaveAcaoLocalizador& chave = kChavesAcaoLocalizador[static_cast<std::size_t>(acao)];
        // Tests that the origin's result has the key column at all, not that the current row has a
        // value in it.
        if (Q_Pesquisa->FindField(chave.campo) == nullptr) {
            frame::Application().messageBox(
                std::string("Não foi encontrado a referência para ") + chave.artigo +
                    " com a \"Origem\" escolhida.\rDê preferência a \"Origem\" " + chave.nome + "!",
                ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
            // Leaves before a modal result is set, so the window stays open and another origin can
            // be chosen.
            rtl::abort();
        }
    }
    setModalResult(ui::mrYes);
}

void TF_OrdemVendaLocalizaInvoice::DbtvPesquisaDblClick(ui::TComponent* sender) {
    B_ConfirmaClick(sender);
}

void TF_OrdemVendaLocalizaInvoice::DbtvPesquisaCellDblClick(ui::TComponent* sender) {
    B_ConfirmaClick(sender);
}

void TF_OrdemVendaLocalizaInvoice::B_SairClick(ui::TComponent* sender) {
    TF_Single_Form5::B_SairClick(sender);
    // Set after the base handler, so cancel is the result that stands.
    setModalResult(ui::mrCancel);
}

void InstalaOrdemVendaLocalizaInvoice() {
    // Only stores the factory; a window is made each time it is called, with the list passed both
    // as owner and as the constructor's argument.
    FabricaLocalizadorInvoice() = [](TF_OrdemVendaExportacao& lista) {
        auto* janela = ui::createForm<TF_OrdemVendaLocalizaInvoice>(lista, lista);
        TLocalizadorInvoice localizador;
        localizador.janela = janela;
        // Reads the current row when called, not when the window is made. It holds a plain
        // pointer, so it must be called while the window still exists.
        localizador.escolha = [janela] {
            data::TQuery& linha = *janela->Q_Pesquisa;
            // A closed search or a column the origin lacks gives null instead of an error.
            auto valor = [&linha](const char* campo) {
                const data::TField* f = linha.Active() ? linha.FindField(campo) : nullptr;
                return f == nullptr ? rtl::Null() : f->Value();
            };
            // The first value is the window's text as shown in cbAcao, so renaming an entry of
            // kAcoesLocalizador changes what the list receives. AbreInvoiceLocalizada takes its
            // company, order and invoice from the next three.
            return TEscolhaLocalizador{janela->cbAcao->text(), valor("Cód. Empresa OV"),
                                       valor("ID_ORDEM_VENDA"), valor("ID_INVOICE"), valor("ID_CONTAINER")};
        };
        return localizador;
    };
}

} // namespace exportorders
