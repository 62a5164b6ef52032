// The header lookups of the purchase-order record window: supplier, category, currency, delivery place
// and carrier, each a search button, F3 in its code edit and a check when the edit is left.
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobalXE.h"
#include "frame/Application.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"

#include <tuple>
#include <vector>

namespace exportsettings {

namespace {

// Checks and completes five coded header fields, each described by one constant record. Two routes
// meet in the edit's exit handler: the user leaves the edit, or the button or F3 opens a search,
// stores the chosen code and calls that handler. The handler looks the code up and copies the row
// into the header, or clears the dependent fields when the code is empty, 0 or unknown. An unknown
// code also shows a message and aborts. Dependent fields are written only while the header is
// being edited or inserted.
struct TBuscaCabecalho {
    const char* pesquisa; // the search statement, its columns titled
    const char* tabela;   // the exit look-up
    const char* colunas;
    const char* chave;
    std::vector<const char*> campos; // filled from the columns, in order
    std::vector<const char*> limpos; // cleared when the code is empty, 0 or unknown
    const char* naoLocalizado;
};

const TBuscaCabecalho buscaFornecedor{
    "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\", CIDADE \"Cidade\" "
    "FROM NOVRA_MAT.FORNECEDOR ORDER BY RAZAO_SOCIAL",
    "NOVRA_MAT.FORNECEDOR",
    "RAZAO_SOCIAL",
    "CODIGO_FORNECEDOR",
    {"RAZAO_SOCIAL_FORNECEDOR"},
    {"RAZAO_SOCIAL_FORNECEDOR"},
    "ATENÇÃO! Fornecedor não localizado. Por favor verifique."};
// The search hides ids up to 1, but the look-up on exit reads the whole table, so a typed code can
// still reach id 1; edtCategoriaExit refuses it. That handler reads the id and description by
// position, so they must stay the first two columns.
const TBuscaCabecalho buscaCategoria{
    "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM NOVRA_MAT.CATEGORIA_COMPRA_DIRETA "
    "WHERE ID_CATEGORIA_COMPRA_DIRETA > 1 ORDER BY CODIGO",
    "NOVRA_MAT.CATEGORIA_COMPRA_DIRETA",
    "ID_CATEGORIA_COMPRA_DIRETA, DESCRICAO, SOLICITA_JUSTIFICATIVA, APLICACAO",
    "CODIGO",
    {"ID_CATEGORIA_COMPRA_DIRETA", "DESCRICAO_CATEGORIA", "SOLICITA_JUSTIFICATIVA", "APLICACAO"},
    {"ID_CATEGORIA_COMPRA_DIRETA", "DESCRICAO_CATEGORIA", "SOLICITA_JUSTIFICATIVA", "APLICACAO"},
    "ATENÇÃO! Categoria não localizada. Por favor verifique."};
// No fields are filled directly, because edtMoedaExit joins both columns into one text; that text
// is still cleared like the others.
const TBuscaCabecalho buscaMoeda{
    "SELECT CODIGO_INDICE \"Código\", CIFRA \"Cifra\", DESCRICAO \"Descrição\" FROM NOVRA_FIN.INDICE "
    "ORDER BY CODIGO_INDICE",
    "NOVRA_FIN.INDICE",
    "CIFRA, DESCRICAO",
    "CODIGO_INDICE",
    {},
    {"DESCRICAO_MOEDA_CIFRA"},
    "ATENÇÃO! Moeda não localizada. Por favor verifique."};
const TBuscaCabecalho buscaLocal{
    "SELECT SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\" FROM NOVRA_MAT.LOCAL_ENTREGA "
    "ORDER BY DESCRICAO_LOCAL",
    "NOVRA_MAT.LOCAL_ENTREGA",
    "DESCRICAO_LOCAL",
    "SEQUENCIAL_LOCAL_ENTREGA",
    {"LOCAL_ENTREGA"},
    {"LOCAL_ENTREGA"},
    "ATENÇÃO! Local de Entrega não localizado. Por favor verifique."};
const TBuscaCabecalho buscaTransportadora{"SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão "
                                          "Social\" FROM NOVRA_VEN.TRANSPORTADORA "
                                          "ORDER BY RAZAO_SOCIAL",
                                          "NOVRA_VEN.TRANSPORTADORA",
                                          "RAZAO_SOCIAL",
                                          "SEQUENCIAL_TRANSPORTADORA",
                                          {"RAZAO_SOCIAL_TRANSPORTADORA"},
                                          {"RAZAO_SOCIAL_TRANSPORTADORA"},
                                          "ATENÇÃO! Transportadora não localizada. Por favor verifique."};

// On a locked order the edits are read-only, so the exit handlers return before any query or
// message.
bool editavelCompra(const ui::TDBEdit& edit) {
    return edit.enabled() && !edit.isReadOnly();
}

void limpaCompra(data::TDataSet& cabecalho, const TBuscaCabecalho& busca) {
    // Clearing a field outside edit or insert state would raise an error, so a browsed header is
    // left alone.
    if (!forms::EmEdicao(cabecalho)) return;
    // The code field itself is not in these lists, so the rejected code stays visible for
    // correction.
    for (const char* nome : busca.limpos)
        cabecalho.FieldByName(nome).Clear();
}

// Ends a look-up that cannot be accepted. The abort is a silent exception: the calling handler
// stops at once and no second message follows.
[[noreturn]] void recusaCompra(data::TDataSet& cabecalho, const TBuscaCabecalho& busca,
                               const std::string& texto) {
    frame::Application().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    limpaCompra(cabecalho, busca);
    rtl::abort();
}

// The looked-up row, or nothing when the code is empty or 0 (then the dependent fields are cleared).
std::unique_ptr<data::TParams> consultaCompra(data::TDataSet& cabecalho, const data::TField& codigo,
                                              const TBuscaCabecalho& busca) {
    const std::string texto = codigo.AsString();
    // A missing code is not an error: the handler receives null and simply has nothing to fill.
    if (codigo.IsNull() || texto.empty() || texto == "0") {
        limpaCompra(cabecalho, busca);
        return nullptr;
    }
    auto registro = frame::BuscaRegistroXE(busca.tabela, busca.colunas, busca.chave, "", codigo.Value());
    // recusaCompra does not return, so a null result from this function means only that there was
    // no code, never that the code was unknown.
    if (!registro) recusaCompra(cabecalho, busca, busca.naoLocalizado);
    return registro;
}

// Copies by position: for the category, column 1 (DESCRICAO) goes to DESCRICAO_CATEGORIA and
// column 2 to SOLICITA_JUSTIFICATIVA. A column inserted in the middle of one list needs its field
// at the same place in the other, and there must be at least as many columns as fields.
void preencheCompra(data::TDataSet& cabecalho, const TBuscaCabecalho& busca, const data::TParams& registro) {
    if (!forms::EmEdicao(cabecalho)) return;
    for (std::size_t i = 0; i < busca.campos.size(); ++i)
        cabecalho.FieldByName(busca.campos[i]).setValue(registro[static_cast<int>(i)].Value());
}

// The search button: the chosen code goes into the field and the edit's exit check runs.
void pesquisaCompra(ui::TDBEdit& edit, ui::TSpeedButton& botao, data::TDataSet& cabecalho,
                    const TBuscaCabecalho& busca) {
    if (!botao.enabled() || forms::F_PesquisaGlobalXE == nullptr) return;
    // A speed button takes no focus when clicked, so the edit is given it by hand.
    if (edit.canFocus()) edit.setFocus();
    const rtl::Variant valor =
        forms::F_PesquisaGlobalXE->Open(busca.pesquisa, 1, 2, 1, forms::pgWordSearch, "");
    // A null value means nothing was chosen; leaving before Edit() keeps a cancelled search from
    // putting the header into edit.
    if (valor.isNull()) return;
    if (!forms::EmEdicao(cabecalho)) cabecalho.Edit();
    cabecalho.FieldByName(edit.dataField()).setValue(valor);
    // Focus is still in the edit, so its exit event has not happened yet; calling the handler
    // directly fills the description at once. Its abort, if the code is refused, passes on to the
    // caller.
    if (edit.OnExit) edit.OnExit(&edit);
}

} // namespace

void TF_OrdemCompraDiretaDetalhe::edtFornecedorExit(ui::TComponent*) {
    if (!editavelCompra(*edtFornecedor)) return;
    if (auto registro = consultaCompra(cabecalho(), campo("CODIGO_FORNECEDOR"), buscaFornecedor)) {
        preencheCompra(cabecalho(), buscaFornecedor, *registro);
        // The available payment conditions belong to the supplier, so they are reloaded once the
        // code is known to exist; an empty code leaves the earlier list open.
        AbreCondicoesPagamento();
    }
}

void TF_OrdemCompraDiretaDetalhe::edtCategoriaExit(ui::TComponent*) {
    if (!editavelCompra(*edtCategoria)) return;
    auto registro = consultaCompra(cabecalho(), campo("CODIGO_CATEGORIA"), buscaCategoria);
    if (!registro) return;
    // The id decides here, not the typed code. The refusal names the code and description, clears
    // the category fields and aborts; FormShow catches that abort so the window can still open.
    if ((*registro)[0].AsString() == "1")
        recusaCompra(cabecalho(), buscaCategoria,
                     "ATENÇÃO! Categoria (" + campo("CODIGO_CATEGORIA").AsString() + " - " +
                         (*registro)[1].AsString() + ") não permitida. Por favor verifique.");
    preencheCompra(cabecalho(), buscaCategoria, *registro);
}

void TF_OrdemCompraDiretaDetalhe::edtMoedaExit(ui::TComponent*) {
    if (!editavelCompra(*edtMoeda)) return;
    auto registro = consultaCompra(cabecalho(), campo("CODIGO_INDICE"), buscaMoeda);
    // The symbol comes first in brackets: CIFRA "US$" with DESCRICAO "Dollar" gives "(US$)
    // Dollar". The column order in buscaMoeda has to match these positions.
    if (registro && forms::EmEdicao(cabecalho()))
        campo("DESCRICAO_MOEDA_CIFRA")
            .setAsString("(" + (*registro)[0].AsString() + ") " + (*registro)[1].AsString());
}

void TF_OrdemCompraDiretaDetalhe::edtLocalEntregaExit(ui::TComponent*) {
    if (!editavelCompra(*edtLocalEntrega)) return;
    // Only the description is filled in; the code stays as typed.
    if (auto registro = consultaCompra(cabecalho(), campo("SEQUENCIAL_LOCAL_ENTREGA"), buscaLocal))
        preencheCompra(cabecalho(), buscaLocal, *registro);
}

void TF_OrdemCompraDiretaDetalhe::edtTransportadoraExit(ui::TComponent*) {
    if (!editavelCompra(*edtTransportadora)) return;
    if (auto registro = consultaCompra(cabecalho(), campo("SEQUENCIAL_TRANSPORTADORA"), buscaTransportadora))
        preencheCompra(cabecalho(), buscaTransportadora, *registro);
}

// The constructor calls this before it assigns the exit handlers. That order is harmless because
// pesquisaCompra reads OnExit only when a search is made.
void TF_OrdemCompraDiretaDetalhe::ligaBuscas() {
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, const TBuscaCabecalho*> buscas[] = {
        {edtFornecedor, btnFornecedor, &buscaFornecedor},
        {edtCategoria, btnCategoria, &buscaCategoria},
        {edtMoeda, btnMoeda, &buscaMoeda},
        {edtLocalEntrega, btnLocalEntrega, &buscaLocal},
        {edtTransportadora, btnTransportadora, &buscaTransportadora},
    };
    for (auto [edit, botao, busca] : buscas) {
        // The lambda keeps pointers to the controls and to a file-level constant, so nothing it
        // uses ends with the local array.
        botao->OnClick = [this, edit, botao, busca](ui::TComponent*) {
            pesquisaCompra(*edit, *botao, cabecalho(), *busca);
        };
        edit->OnKeyDown = [botao](ui::TComponent*, ui::Key& key, ui::ShiftState) {
            // F3 goes through the button, so a disabled button blocks the key as well.
            if (key == ui::VK_F3) botao->click();
        };
    }
}

} // namespace exportsettings
