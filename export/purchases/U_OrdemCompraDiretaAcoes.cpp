// The purchase-order list's own actions.
#include "export/purchases/U_OrdemCompraDiretaAcoes.h"

#include "platform/ui/Application.h"

#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaEnviar.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/ui/MessageBox.h"

namespace exportsettings {
namespace {

// Both refusal texts are shared by the tick check and the send button, so the user reads the same
// words in either case.
constexpr const char* kSemPrevisao =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da "
    "Ordem de Compra. Por favor verifique.";
constexpr const char* kSemItens = "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de "
                                  "Compra. Por favor verifique.";

// The comparison is exact, including case and accents, so a situation renamed in the database
// would stop being barred here. Any other text, even an empty one, passes.
bool acoesSituacaoImpede(const std::string& situacao) {
    return situacao == "Pendente" || situacao == "Liberado Aprovação" || situacao == "Reprovado";
}

} // namespace

std::string ChaveOrdemCompra(double ano, double numero) {
    return rtl::FloatToStr(ano) + "/" + rtl::FloatToStr(numero);
}

// The new controls have the list as owner. Their handlers capture this object, so it has to stay
// at the same address while the buttons can be clicked; the list holds it in Acoes.
TAcoesOrdemCompraDireta::TAcoesOrdemCompraDireta(TF_OrdemCompraDireta& janela)
    : lista(janela), pnlSelecao(ui::create<ui::TPanel>(janela, &janela, "pnlSelecao")),
      b_SelecionarTodos(ui::create<ui::TButton>(janela, pnlSelecao, "b_SelecionarTodos")),
      b_DesmarcarTodos(ui::create<ui::TButton>(janela, pnlSelecao, "b_DesmarcarTodos")),
      b_InverterSelecao(ui::create<ui::TButton>(janela, pnlSelecao, "b_InverterSelecao")),
      btnEnviarOrdemCompra(ui::create<ui::TSpeedButton>(janela, janela.ToolBar1, "btnEnviarOrdemCompra")) {
    b_SelecionarTodos->setCaption("Selecionar Todos");
    b_DesmarcarTodos->setCaption("Desmarcar Todos");
    b_InverterSelecao->setCaption("Inverter Seleção");
    btnEnviarOrdemCompra->setCaption("En&viar O.C.");
    btnEnviarOrdemCompra->setHint("Enviar a(s) orden(s) de compra do processo selecionado");
    b_SelecionarTodos->OnClick = [this](ui::TComponent*) { SelecionaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](ui::TComponent*) { SelecionaTodos(0); };
    b_InverterSelecao->OnClick = [this](ui::TComponent*) { InverterSelecao(); };
    btnEnviarOrdemCompra->OnClick = [this](ui::TComponent* s) { btnEnviarOrdemCompraClick(s); };
    lista.btnNovo->OnClick = [this](ui::TComponent* s) { B_NovoClick(s); };
    lista.btnAltera->OnClick = [this](ui::TComponent* s) { B_AlteraClick(s); };
    lista.btnExclui->OnClick = [this](ui::TComponent* s) { B_ExcluiClick(s); };
}

// Like change and delete, this does nothing when the list was created without a record window.
void TAcoesOrdemCompraDireta::B_NovoClick(ui::TComponent*) {
    if (auto* detalhe = lista.F_OrdemCompraDiretaDetalhe.janela) detalhe->NovoRegistro(*lista.MainTable);
}

void TAcoesOrdemCompraDireta::B_AlteraClick(ui::TComponent*) {
    if (auto* detalhe = lista.F_OrdemCompraDiretaDetalhe.janela) detalhe->AlteraRegistro(*lista.MainTable);
}

void TAcoesOrdemCompraDireta::B_ExcluiClick(ui::TComponent*) {
    if (auto* detalhe = lista.F_OrdemCompraDiretaDetalhe.janela)
        detalhe->ExcluiRegistro(*lista.MainTable, true, ui::mrNone);
}

// The checks all run and each failure overwrites the text before it. A "Pendente" order without a
// forecast but with items reports the forecast; if it has no items either, it reports the items.
std::string TAcoesOrdemCompraDireta::motivoRecusa() {
    data::TDataSet& tabela = *lista.MainTable;
    std::string motivo;
    const std::string situacao = tabela.FieldByName("SITUACAO_COMPRA").AsString();
    if (acoesSituacaoImpede(situacao))
        motivo = "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação " +
                 situacao + ". Por favor verifique!";
    data::TField& previsao = tabela.FieldByName("PREVISAO_ENTREGA");
    if (previsao.IsNull() || previsao.AsFloat() <= 0) motivo = kSemPrevisao;
    // This asks the database each time, so checking a list of 200 orders costs 200 statements.
    if (!lista.possuiItens(tabela.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat(),
                           tabela.FieldByName("ANO_ORDEM_COMPRA").AsFloat()))
        motivo = kSemItens;
    return motivo;
}

bool TAcoesOrdemCompraDireta::elegivel() {
    return motivoRecusa().empty();
}

// The post goes through the list's MainTableBeforePost, so a header that fails there shows its box
// and aborts even though only the tick changed. The row is in edit and not in insert, so it is not
// renumbered.
void TAcoesOrdemCompraDireta::marca(int valor) {
    data::TDataSet& tabela = *lista.MainTable;
    tabela.Edit();
    tabela.FieldByName("SELECIONADO").setAsFloat(valor);
    tabela.Post();
}

void TAcoesOrdemCompraDireta::SelecionaTodos(int selecao) {
    data::TDataSet& tabela = *lista.MainTable;
    if (!tabela.Active() || tabela.IsEmpty()) return;
    // Declared before the walk, so it is still in force when the current row is restored on either
    // way out.
    data::DisabledControls semControles(tabela);
    const int atual = tabela.RecNo();
    try {
        // Rows already in the wanted state are skipped without a post. The eligibility test stands
        // last because it queries the database, and it is made only for ticking: selecao 0 clears
        // a row whatever its situation.
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            if (tabela.FieldByName("SELECIONADO").AsInteger() != selecao && (selecao == 0 || elegivel()))
                marca(selecao);
    } catch (...) {
        // The user's row is restored before the exception goes on. Rows handled before the failure
        // keep their new tick.
        tabela.setRecNo(atual);
        throw;
    }
    tabela.setRecNo(atual);
}

void TAcoesOrdemCompraDireta::InverterSelecao() {
    data::TDataSet& tabela = *lista.MainTable;
    if (!tabela.Active() || tabela.IsEmpty()) return;
    data::DisabledControls semControles(tabela);
    const int atual = tabela.RecNo();
    try {
        // Eligibility is asked in both directions here, unlike in SelecionaTodos: a row that fails
        // the checks keeps the tick it has. For the others 1 becomes 0 and any other value becomes
        // 1.
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            if (elegivel()) marca(tabela.FieldByName("SELECIONADO").AsInteger() == 1 ? 0 : 1);
    } catch (...) {
        tabela.setRecNo(atual);
        throw;
    }
    tabela.setRecNo(atual);
}

// Removing a tick needs no check. A refused tick returns before marca, so the row is neither
// edited nor posted.
bool TAcoesOrdemCompraDireta::cxGridPrincipalDBTVSELECIONADOPropertiesValidate(bool marcado) {
    if (marcado) {
        const std::string motivo = motivoRecusa();
        if (!motivo.empty()) {
            lista.requireApplication().messageDlg(motivo, ui::TMsgDlgType::mtError, ui::mbOKOnly);
            return false;
        }
    }
    marca(marcado ? 1 : 0);
    return true;
}

// Walks the whole table and then returns to the starting row, which btnEnviarOrdemCompraClick
// relies on for its further checks. A closed or empty table counts as 0.
int TAcoesOrdemCompraDireta::QuantidadeSelecionada() {
    data::TDataSet& tabela = *lista.MainTable;
    if (!tabela.Active() || tabela.IsEmpty()) return 0;
    data::DisabledControls semControles(tabela);
    const int atual = tabela.RecNo();
    int quantidade = 0;
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        if (tabela.FieldByName("SELECIONADO").AsString() == "1") ++quantidade;
    tabela.setRecNo(atual);
    return quantidade;
}

void TAcoesOrdemCompraDireta::CarregaOrdensSelecionadas() {
    data::TDataSet& tabela = *lista.MainTable;
    // The clearing comes before the empty-table return, so a list without rows does not leave the
    // keys of an earlier selection behind.
    frame::LimpaClausulaInXE(ChaveOrdensSelecionadas);
    if (!tabela.Active() || tabela.IsEmpty()) return;
    data::DisabledControls semControles(tabela);
    const int atual = tabela.RecNo();
    try {
        // Each ticked row adds one key: orders 10 of 2019 and 11 of 2020 give "2019/10" and
        // "2020/11".
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            if (tabela.FieldByName("SELECIONADO").AsString() == "1")
                frame::InsereClausulaInXE(
                    ChaveOrdensSelecionadas,
                    ChaveOrdemCompra(tabela.FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
                                     tabela.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat()));
    } catch (...) {
        tabela.setRecNo(atual);
        throw;
    }
    tabela.setRecNo(atual);
}

// Ends in an exception like the list's own recusa, so the send handler stops at the first failing
// check.
void TAcoesOrdemCompraDireta::recusa(const std::string& texto) {
    lista.requireApplication().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

void TAcoesOrdemCompraDireta::btnEnviarOrdemCompraClick(ui::TComponent*) {
    if (QuantidadeSelecionada() <= 0)
        recusa("OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de Compra. Por favor "
               "verifique.");
    data::TDataSet& tabela = *lista.MainTable;
    // The forecast and item checks read the current row, which the count above has put back.
    data::TField& previsao = tabela.FieldByName("PREVISAO_ENTREGA");
    if (previsao.IsNull() || previsao.AsFloat() <= 0) recusa(kSemPrevisao);
    if (!lista.possuiItens(tabela.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat(),
                           tabela.FieldByName("ANO_ORDEM_COMPRA").AsFloat()))
        recusa(kSemItens);
    // The keys are written only after the checks have passed, so a refused click leaves the stored
    // list as it was. They have to be in place before the sending starts.
    CarregaOrdensSelecionadas();
    EnviaOrdensCompra(lista);
}

} // namespace exportsettings
