// The lookups of the export parameter record window's code edits: the search that each button and F3
// open, what a pick writes, and the exit step that shows the description or refuses the code.
#include "export/parameters/U_ParametroExportacaoDetalhe.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

namespace exportsettings {

namespace {

using TPesquisa = TF_ParametroExportacaoDetalhe::TPesquisaCodigo;
using TTeclaF3 = TF_ParametroExportacaoDetalhe::TTeclaF3;
using ui::TMsgDlgType;

// Shown by exit steps that refuse a typed code for a title species, a payment-order settlement
// type, a payment-order history or its species. The other refusals carry their own wording.
constexpr const char* kNaoEncontrado = "Código não encontrado, por favor verifique!";

// The accounts a company may use: its own and those of the companies that have it as a branch.
constexpr const char* kContaDaEmpresa =
    "CODIGO_EMPRESA = :codigo_empresa OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NOVRA_FIS.FILIAL F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa)";
// The same rule for queries that alias the account table as CC. The parentheses hold the OR
// together, because the text is appended after an AND; without them the second branch would escape
// the leaf-account and number conditions before it.
constexpr const char* kContaCCDaEmpresa =
    "(CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
    "NOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))";

// Bank histories whose movement species is a credit.
constexpr const char* kHistoricoCreditoU_ParametroExportacaoDetalheBuscas =
    "CODIGO_ESPECIE_MOVIMENTO IN (SELECT ESP.CODIGO_ESPECIE_MOVIMENTO FROM NOVRA_FIN.ESPECIE_MOVIMENTO ESP "
    "WHERE ESP.TIPO = 'C')";

// Begins at FROM and stops inside the WHERE, so the caller puts its own select list in front and
// adds further conditions with AND. The aliases P and G are part of the contract: the appended
// EXISTS clauses refer to P.CODIGO_EMPENHO.
constexpr const char* kEmpenhosFinanceiros =
    " FROM NOVRA_GER.EMPENHO P, NOVRA_GER.GRUPO_EMPENHO G"
    " WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND P.ATIVO = 1"
    " AND P.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')";

// Null, unassigned and blank text all count as "no code", so a value of three spaces is treated
// like a cleared edit. The exit steps use this test to tell a cleared code from one that was typed
// but not found.
bool vazio(const rtl::Variant& v) {
    return v.isNull() || v.isEmpty() || rtl::Trim(v.asString()).empty();
}

// The trimmed text of an edit; null when it is empty.
rtl::Variant texto(const ui::TDBEdit& edit) {
    // Reads what the edit shows, whereas valor reads the column of the record. Trimming makes " 15
    // " and "15" the same code in the lookups.
    const std::string t = rtl::Trim(edit.text());
    return t.empty() ? rtl::Null() : rtl::Variant(t);
}

// A number for a bound parameter: null stays null.
db::Value numero(const rtl::Variant& v) {
    // Blank text has to be caught before asDouble, since it holds no number to convert. A null
    // company then reaches the query as a null bind, which equals nothing in SQL, so no account
    // matches it.
    return vazio(v) ? db::Value() : db::Value(v.asDouble());
}

// resultado is the one-based position, in the select list, of the column that a pick hands back: 2
// for `SELECT RAZAO_SOCIAL, CODIGO_EMPRESA`, 1 where the code is listed first. Reordering the
// columns of a query therefore means changing this number too, or the description would be written
// as the code.
TPesquisa pesquisa(std::string sql, int resultado, int coluna, int operador,
                   forms::TParametrosPesquisa parametros = {}) {
    // The braces fill the fields by position, so the order here must follow the declaration of
    // TPesquisaCodigo.
    return {std::move(sql), resultado, coluna, operador, std::move(parametros)};
}

// A search with no restriction that depends on the row.
std::function<std::optional<TPesquisa>()> fixa(std::string sql, int resultado, int coluna, int operador) {
    // The search is built once, while the table of lookups is being filled, and the closure keeps
    // its own copy. A query that depends on the current record can't go through here, as its
    // values would be frozen at that moment.
    return [p = pesquisa(std::move(sql), resultado, coluna, operador)]() -> std::optional<TPesquisa> {
        return p;
    };
}

// campo is raw SQL placed straight after `TIPO_COMPLEMENTO = `. It brings its own quotes and may
// run on with more conditions, as in `'D' AND CAMPO_MODIFICACAO = 'O' AND TIPO_MODIFICACAO = 'U'`.
// Pass literals from the code, not typed text.
std::string instrucoes(const char* campo) {
    return std::string("SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM "
                       "NOVRA_FIN.INSTRUCAO_COBRANCA WHERE TIPO_COMPLEMENTO = ") +
           campo;
}

// Here campo is the quoted literal alone, 'D' or 'O', because another condition follows it. Unlike
// instrucoes, it is compared with CAMPO_MODIFICACAO, and the complement type is fixed.
std::string ocorrencias(const char* campo) {
    return std::string("SELECT DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\" FROM "
                       "NOVRA_FIN.OCORRENCIA_PAGAR WHERE TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = ") +
           campo + " AND TIPO_MODIFICACAO = 'U'";
}

} // namespace

// Gives the column's value in the current record, with blank text turned into null, so callers
// have one form of "nothing" to handle. Text that isn't blank comes back untrimmed.
rtl::Variant TF_ParametroExportacaoDetalhe::valor(const char* campo) const {
    const data::TField& f = MainTable->FieldByName(campo);
    if (f.IsNull() || (f.Value().isText() && rtl::Trim(f.AsString()).empty())) return rtl::Null();
    return f.Value();
}

// Refuses a code: shows the message, puts the focus back and leaves by abort. Callers have no
// return after it and rely on it not coming back; otherwise they would go on to store a null key
// or description. Whatever must be cleared has to be cleared before the call.
void TF_ParametroExportacaoDetalhe::recusa(ui::TDBEdit* edit, ui::TMsgDlgType tipo,
                                           const std::string& texto) {
    frame::Application().messageDlg(texto, tipo, ui::mbOKOnly);
    // A null edit means that the focus stays where it is, as when a pick from the search is
    // refused. canFocus is asked first because focusing a hidden or disabled control fails.
    if (edit != nullptr && edit->canFocus()) edit->setFocus();
    rtl::abort();
}

// Finds the entry by the identity of the control, so two entries for one edit would leave the
// second unreachable. The pointer goes into buscas_ and must not be kept across a change to that
// list.
TF_ParametroExportacaoDetalhe::TBuscaCodigo* TF_ParametroExportacaoDetalhe::buscaDe(const ui::TDBEdit& edit) {
    for (TBuscaCodigo& b : buscas_)
        if (b.edit == &edit) return &b;
    return nullptr;
}

// Shared by the buttons and F3. It builds the search from the current record, opens the window,
// writes the pick and then runs the exit step, so a picked code gets the same checks and
// description as a typed one.
void TF_ParametroExportacaoDetalhe::PesquisaCodigo(ui::TDBEdit& edit) {
    TBuscaCodigo* b = buscaDe(edit);
    if (b == nullptr) return;
    if (b->focaEdit && edit.canFocus()) edit.setFocus();
    const std::optional<TPesquisaCodigo> p = b->pesquisa();
    // The entry may decline to search. The auto text lookup does so while its edit is disabled,
    // and then no window opens.
    if (!p) return;
    const rtl::Variant escolhido = forms::F_PesquisaGlobal5->Open(
        p->sql, p->resultado, p->coluna, p->operador, forms::pgWordSearch, "", p->parametros);
    // Null means that nothing was picked: the code and its description stay as they were and the
    // exit step is not run.
    if (escolhido.isNull()) return;
    // An entry has its own writer when a pick must fill more than the edit's column, for instance
    // the shown account number together with the key behind it. Without one, the value goes to the
    // column the edit is bound to.
    if (b->escolhe)
        b->escolhe(escolhido);
    else
        atribui(edit.dataField().c_str(), escolhido);
    // The focus may still be in the edit after a pick, so OnExit can't be counted on to bring the
    // description up to date. Entries that set saidaAposEscolha to false skip this and are checked
    // when the edit is left.
    if (b->saidaAposEscolha && b->saida) b->saida();
}

// Leaving an edit without an entry, or with an entry that has no exit step, does nothing. The step
// may end in recusa, whose abort passes through here to the caller.
void TF_ParametroExportacaoDetalhe::SaidaCodigo(ui::TDBEdit& edit) {
    if (TBuscaCodigo* b = buscaDe(edit); b != nullptr && b->saida) b->saida();
}

// Fills buscas_ and then hooks the events of each edit and button. The controls must exist before
// the call, since their pointers are copied into the entries and closures. The shared helpers come
// first, as the entries capture them by value.
void TF_ParametroExportacaoDetalhe::montaBuscas() {
    // A function and not a value: the company is read when a search opens or an edit is left, so
    // the lookups follow a company changed after the window was built.
    const auto empresa = [this] { return valor("CODIGO_EMPRESA"); };
    // The same company bind in two forms: this one for the lookups by BuscaCampo, the next for the
    // search window. The name must match `:codigo_empresa` in the SQL text.
    const auto daEmpresa = [this, empresa] { return db::Params{{"codigo_empresa", numero(empresa())}}; };
    const auto parametroEmpresa = [empresa] {
        return forms::TParametrosPesquisa{{"codigo_empresa", vazio(empresa()) ? rtl::Null() : empresa()}};
    };
    // The description column := `coluna` of the row of `tabela` whose `chave` is `codigo` (null when
    // there is no code or no row); gives what it wrote.
    const auto descreve = [this](const char* descricao, const std::string& tabela, const std::string& coluna,
                                 const std::string& chave, const std::string& condicao,
                                 const rtl::Variant& codigo, const db::Params& parametros = {}) {
        // An empty code costs no query and still writes null, which removes the description of the
        // previous code. The result is null both for an empty and for an unknown code, so a caller
        // that refuses only unknown ones must also test the code with vazio.
        const rtl::Variant achado =
            vazio(codigo) ? rtl::Null()
                          : frame::BuscaCampo(tabela, coluna, chave, condicao, codigo, parametros);
        atribui(descricao, achado);
        return achado;
    };
    // A silent member: the description of the code in the edit's column, empty when not found.
    const auto silenciosa = [this, descreve](const char* codigo, const char* descricao, std::string tabela,
                                             std::string coluna, std::string chave, std::string condicao = {},
                                             bool soComCodigo = false) {
        // Everything is captured by value because the parameters are gone when the closure runs.
        // The const char* members are copied as pointers, so they have to be string literals or
        // otherwise outlive the window.
        return [=, this] {
            const rtl::Variant c = valor(codigo);
            // With soComCodigo an empty code leaves the description column untouched. Without it,
            // descreve runs and writes null there.
            if (soComCodigo && vazio(c)) return;
            descreve(descricao, tabela, coluna, chave, condicao, c);
        };
    };
    // Gives the company's code as text when Q_Parametro returns 1 for it, and empty text when
    // price tables are not kept by company. With "12" in DBEdit1 and a 1 in the first field, the
    // result is "12"; with 0, null or no row, it is "".
    const auto tabelaDescentralizada = [this] {
        const std::string texto = rtl::Trim(DBEdit1->text());
        Q_Parametro->Close();
        try {
            Q_Parametro->ParamByName("empresa").setAsFloat(std::stod(texto));
        } catch (const std::exception&) {
            // std::stod throws on text that doesn't start with a number, blank text included. The
            // parameter is then cleared, so the value of an earlier call isn't used again.
            Q_Parametro->ParamByName("empresa").Clear();
        }
        Q_Parametro->Open();
        // The tests go from row to null to value, because the first field can be read only if
        // there is a row. A null flag counts as not decentralised.
        const bool descentralizada = !Q_Parametro->IsEmpty() && !Q_Parametro->Fields()[0].IsNull() &&
                                     Q_Parametro->Fields()[0].AsInteger() == 1;
        // Closed again so that the next call can set the parameter and open it afresh; the answer
        // has already been taken into descentralizada.
        Q_Parametro->Close();
        return descentralizada ? texto : std::string();
    };

    // Each entry is filled by position: edit, button, whether the edit takes the focus first, when
    // F3 works, the search, the writer of a pick (null for the edit's own column), whether the
    // exit step follows a pick, and the exit step. The assignment replaces the whole list, so the
    // later push_back calls must stay after it.
    buscas_ = {
        {DBEdit1, b_empresa, true, TTeclaF3::QuandoHabilitado,
         fixa("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM NOVRA_FIS.EMPRESA", 2, 1,
              3),
         nullptr, true,
         silenciosa("CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", "NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL",
                    "CODIGO_EMPRESA")},
        {DBEdit2, b_especie, true, TTeclaF3::QuandoHabilitado,
         fixa("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM NOVRA_FIN.ESPECIE_TITULO", 2, 1,
              3),
         nullptr, true,
         silenciosa("CODIGO_ESPECIE_TITULO", "DESCRICAO_ESPECIE_TITULO", "NOVRA_FIN.ESPECIE_TITULO",
                    "DESCRICAO", "CODIGO_ESPECIE")},
        {DBEdit5, b_empenho, true, TTeclaF3::QuandoHabilitado,
         [this, parametroEmpresa]() -> std::optional<TPesquisa> {
             // plano_contas_unificado decides how a code is tied to the company, so the select
             // list is shared and the EXISTS clause differs. It is read at each opening.
             const std::string colunas =
                 "SELECT DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código\"";
             // With the unified chart, a code is offered if an account carries it as its number,
             // has no child accounts and belongs to the company or to one that has it as a branch.
             if (plano_contas_unificado == 1)
                 return pesquisa(
                     colunas + kEmpenhosFinanceiros +
                         " AND EXISTS (SELECT 1 FROM NOVRA_FIS.CONTA_CONTABIL CC"
                         " WHERE CC.CONTA = P.CODIGO_EMPENHO"
                         " AND NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
                         " AND " +
                         kContaCCDaEmpresa + ")",
                     2, 1, 3, parametroEmpresa());
             // Otherwise the link comes from EMPENHO_CONTA, for exactly this company. A null
             // company matches no row there, so the list is empty rather than unrestricted.
             return pesquisa(
                 colunas + kEmpenhosFinanceiros +
                     " AND EXISTS (SELECT 1 FROM NOVRA_GER.EMPENHO_CONTA E"
                     " WHERE E.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND E.CODIGO_EMPRESA = :codigo_empresa)",
                 2, 1, 3, parametroEmpresa());
         },
         nullptr, true,
         [this, descreve] {
             const rtl::Variant codigo = valor("CODIGO_EMPENHO");
             // Leaves before the account check, which needs a code. The description is not touched
             // on this path.
             if (vazio(codigo)) return;
             descreve("DESCRICAO_EMPENHO", "NOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", codigo);
             if (plano_contas_unificado == 1) verifica_conta_contabil(codigo);
         }},
        {DBEdit4, b_objeto_custo, true, TTeclaF3::QuandoHabilitado,
         [this, parametroEmpresa]() -> std::optional<TPesquisa> {
             // Ends after a complete condition, so it can be used as it is for the unrestricted
             // list or extended with AND.
             const std::string colunas = "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" "
                                         "FROM NOVRA_GER.OBJETO_CUSTO O"
                                         " WHERE O.ATIVO = 1";
             const rtl::Variant empenho = valor("CODIGO_EMPENHO");
             if (plano_contas_unificado == 1) {
                 // Must run before Q_ContaContabil is read below, so that the account looked at
                 // belongs to the CODIGO_EMPENHO now in the record and not to an earlier one.
                 verifica_conta_contabil(empenho);
                 const data::TField& vinculados = Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO");
                 // The list is narrowed only when the account has more than one linked object.
                 // With POSSUI_OBJETO_CUSTO at 0, 1 or null, or with no account found, all active
                 // objects are offered; with 2, just those linked to the account.
                 if (Q_ContaContabil->IsEmpty() || vinculados.IsNull() || vinculados.AsInteger() <= 1)
                     return pesquisa(colunas, 2, 1, 3);
                 return pesquisa(colunas + " AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO"
                                           " FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                                           " WHERE CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil)",
                                 2, 1, 3,
                                 {{"codigo_conta_contabil",
                                   Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").Value()}});
             }
             // This branch needs both binds. If CODIGO_EMPENHO is empty its bind is null, the
             // subselect finds no row and the search shows nothing.
             forms::TParametrosPesquisa parametros = parametroEmpresa();
             parametros.push_back({"codigo_empenho", vazio(empenho) ? rtl::Null() : empenho});
             return pesquisa(colunas +
                                 " AND O.CODIGO_OBJETO_CUSTO IN (SELECT E.CODIGO_OBJETO_CUSTO"
                                 " FROM NOVRA_GER.EMPENHO_CONTA E WHERE E.CODIGO_EMPENHO = :codigo_empenho"
                                 " AND E.CODIGO_EMPRESA = :codigo_empresa)",
                             2, 1, 3, parametros);
         },
         nullptr, true,
         silenciosa("CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", "NOVRA_GER.OBJETO_CUSTO", "DESCRICAO",
                    "CODIGO_OBJETO_CUSTO")},
        {DBE_ProvisaoCC, B_ProvisaoCC, false, TTeclaF3::Nenhuma,
         [this, empresa]() -> std::optional<TPesquisa> {
             // Provision accounts are looked up in the company that CodigoEmpresaMatriz gives, not
             // in the record's own. The pick and the exit step repeat this call, so the three must
             // stay alike or a listed account would not be found again. An empty company is passed
             // as 0.
             const int matriz = frame::CodigoEmpresaMatriz(vazio(empresa()) ? 0 : empresa().asDouble());
             return pesquisa("SELECT CONTA \"Conta Contábil\", DESCRICAO \"Descrição\", CLASSIFICACAO "
                             "\"Classificação\" FROM NOVRA_FIS.CONTA_CONTABIL WHERE CODIGO_EMPRESA = :matriz",
                             1, 1, 1, {{"matriz", matriz}});
         },
         [this, empresa](const rtl::Variant& conta) {
             const int matriz = frame::CodigoEmpresaMatriz(vazio(empresa()) ? 0 : empresa().asDouble());
             // RetornaCC gives the account's key for "C" and its description for "D". The key is
             // fetched before anything is written, so a refused pick leaves both columns as they
             // were.
             const rtl::Variant chave = RetornaCC("C", matriz, conta);
             if (chave.isNull())
                 recusa(nullptr, TMsgDlgType::mtError,
                        "Conta Contábil não encontrada. Por favor, verifique!");
             atribui("CONTA_CONTABIL_PROVISAO", chave);
             atribui("CONTA_PROVISAO", conta);
         },
         true,
         [this, empresa] {
             const rtl::Variant conta = valor("CONTA_PROVISAO");
             // A cleared account number is valid: the key and the description go with it and no
             // message is shown.
             if (vazio(conta)) {
                 atribui("CONTA_CONTABIL_PROVISAO", rtl::Null());
                 atribui("DESC_CC_PROVISAO", rtl::Null());
                 return;
             }
             const int matriz = frame::CodigoEmpresaMatriz(vazio(empresa()) ? 0 : empresa().asDouble());
             const rtl::Variant descricao = RetornaCC("D", matriz, conta);
             if (descricao.isNull()) {
                 // Cleared ahead of the message because recusa doesn't return. The number goes as
                 // well, so the refused account doesn't stay in the record.
                 atribui("DESC_CC_PROVISAO", rtl::Null());
                 atribui("CONTA_PROVISAO", rtl::Null());
                 recusa(DBE_ProvisaoCC, TMsgDlgType::mtError,
                        "Conta Contábil não localizada. Por favor, verifique!");
             }
             // The key is derived again from the number, since a typed number has not been through
             // the pick's writer. Both columns are written after both lookups have succeeded.
             const rtl::Variant chave = RetornaCC("C", matriz, conta);
             if (chave.isNull())
                 recusa(DBE_ProvisaoCC, TMsgDlgType::mtError,
                        "Conta Contábil não encontrada. Por favor, verifique!");
             atribui("CONTA_CONTABIL_PROVISAO", chave);
             atribui("DESC_CC_PROVISAO", descricao);
         }},
        {DBE_ProvisaoHistorico, B_ProvisaoHistorico, false, TTeclaF3::Nenhuma,
         fixa("SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM NOVRA_FIS.HISTORICO", 1, 2,
              1),
         [this](const rtl::Variant& codigo) {
             // Two columns describe one history: COD_HISTORICO_PROVISAO has the code the user sees
             // and HISTORICO_PROVISAO the ID_HISTORICO behind it. The exit step that follows fills
             // in the description.
             atribui("COD_HISTORICO_PROVISAO", codigo);
             atribui("HISTORICO_PROVISAO", frame::BuscaCampo("NOVRA_FIS.HISTORICO", "ID_HISTORICO",
                                                             "CODIGO_HISTORICO", "", codigo));
         },
         true,
         [this] {
             const rtl::Variant codigo = valor("COD_HISTORICO_PROVISAO");
             if (vazio(codigo)) {
                 atribui("HISTORICO_PROVISAO", rtl::Null());
                 atribui("DESC_HISTORICO_PROVISAO", rtl::Null());
                 return;
             }
             // The description serves as the existence test: a null one is taken as an unknown
             // code and refused, so a history without a description would be refused too.
             const rtl::Variant descricao =
                 frame::BuscaCampo("NOVRA_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", "", codigo);
             if (descricao.isNull()) {
                 // Has to precede recusa, whose abort would otherwise leave the unknown code and
                 // the old description in the record.
                 atribui("DESC_HISTORICO_PROVISAO", rtl::Null());
                 atribui("COD_HISTORICO_PROVISAO", rtl::Null());
                 recusa(DBE_ProvisaoHistorico, TMsgDlgType::mtError,
                        "Histórico não encontrado. Por favor, verifique!");
             }
             atribui("HISTORICO_PROVISAO", frame::BuscaCampo("NOVRA_FIS.HISTORICO", "ID_HISTORICO",
                                                             "CODIGO_HISTORICO", "", codigo));
             atribui("DESC_HISTORICO_PROVISAO", descricao);
         }},
        {DBEdit3, b_instrucao, true, TTeclaF3::QuandoHabilitado,
         fixa(instrucoes("'D' AND CAMPO_MODIFICACAO = 'D' AND TIPO_MODIFICACAO = 'U'"), 2, 1, 3), nullptr,
         true,
         silenciosa("INSTRUCAO_PRORROGACAO_BL", "DESCRICAO_INSTRUCAO_COBRANCA",
                    "NOVRA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA")},
        {DBEdit16, SpeedButton2, true, TTeclaF3::Sempre,
         fixa(instrucoes("'D' AND CAMPO_MODIFICACAO = 'O' AND TIPO_MODIFICACAO = 'U'"), 2, 1, 3), nullptr,
         true,
         silenciosa("INSTRUCAO_VENCIMENTO_ORIGINAL", "DESC_INSTRUCAO_VENC_ORIGINAL",
                    "NOVRA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA")},
        {DBEdit6, b_instrucao_desconto, true, TTeclaF3::QuandoHabilitado,
         fixa(instrucoes("'N' AND CAMPO_MODIFICACAO = 'A' AND TIPO_MODIFICACAO = 'A'"), 2, 1, 3), nullptr,
         true,
         silenciosa("INSTRUCAO_DESCONTO", "DESCRICAO_INSTRUCAO_DESCONTO", "NOVRA_FIN.INSTRUCAO_COBRANCA",
                    "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA")},
        {DBEdit15, SpeedButton1, true, TTeclaF3::QuandoHabilitado,
         fixa("SELECT DESCRICAO \"Descrição\", CODIGO_EQUIPE_VENDA \"Código\" FROM NOVRA_VEN.EQUIPE_VENDA", 2,
              1, 3),
         nullptr, true,
         silenciosa("CODIGO_EQUIPE_VENDA", "DESCRICAO_EQUIPE_VENDA", "NOVRA_VEN.EQUIPE_VENDA", "DESCRICAO",
                    "CODIGO_EQUIPE_VENDA")},
        {DBEdit7, b_categoria, true, TTeclaF3::Sempre,
         fixa("SELECT C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria\" FROM "
              "NOVRA_VEN.CATEGORIA_PEDIDO C WHERE c.ativa = 1",
              2, 1, 3),
         nullptr, true,
         silenciosa("SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA_PEDIDO", "NOVRA_VEN.CATEGORIA_PEDIDO",
                    "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1", true)},
        {DBEdit8, b_tabelaPreco, true, TTeclaF3::Sempre,
         [tabelaDescentralizada]() -> std::optional<TPesquisa> {
             const std::string colunas =
                 "SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Tabela\" FROM NOVRA_VEN.TABELA_PRECO T";
             // Asked at each opening, as the answer depends on the company in DBEdit1 at that
             // moment. Empty text lists the tables of all companies; "12" lists those of company
             // 12.
             const std::string empresa = tabelaDescentralizada();
             if (empresa.empty()) return pesquisa(colunas, 2, 1, 3);
             return pesquisa(colunas + " WHERE T.CODIGO_EMPRESA = :codigo_empresa", 2, 1, 3,
                             {{"codigo_empresa", std::stod(empresa)}});
         },
         nullptr, true,
         [this, descreve, tabelaDescentralizada] {
             const rtl::Variant numeroTabela = valor("NUMERO_TABELA");
             if (vazio(numeroTabela)) return;
             const std::string empresa = tabelaDescentralizada();
             // The condition and its bind go together: `:codigo_empresa` is in the text exactly
             // when parametros has a value for it. The rule is the same as in the search, so a
             // picked table is found again here.
             const std::string condicao = empresa.empty() ? "" : "CODIGO_EMPRESA = :codigo_empresa";
             const db::Params parametros =
                 empresa.empty() ? db::Params{} : db::Params{{"codigo_empresa", std::stod(empresa)}};
             // One lookup for each column, by the same table number: first the sequential key,
             // then the description. An unknown number sets both to null without a message. The
             // first pair names its type so that the compiler can deduce that of the list.
             for (auto [coluna, destino] : {std::pair{"SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO"},
                                            {"DESCRICAO", "DESCRICAO_TABELA_PRECO"}})
                 descreve(destino, "NOVRA_VEN.TABELA_PRECO", coluna, "NUMERO_TABELA", condicao, numeroTabela,
                          parametros);
         }},
        {DBEdit9, b_condicao, true, TTeclaF3::Sempre,
         fixa("SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Condição Pagamento\" FROM "
              "NOVRA_VEN.CONDICAO_PAGAMENTO",
              2, 1, 3),
         nullptr, true,
         [this, descreve] {
             const rtl::Variant codigo = valor("CODIGO_CONDICAO_PAGAMENTO");
             if (vazio(codigo)) return;
             // As with the price table, the code the user sees brings in both the sequential key
             // and the description, and an unknown code clears the two.
             for (auto [coluna, destino] :
                  {std::pair{"SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"},
                   {"DESCRICAO", "DESCRICAO_CONDICAO_PAGAMENTO"}})
                 descreve(destino, "NOVRA_VEN.CONDICAO_PAGAMENTO", coluna, "CODIGO_CONDICAO_PAGAMENTO", "",
                          codigo);
         }},
        {DBEdit10, b_cobranca, true, TTeclaF3::Sempre,
         fixa("SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Espécie Cobrança\" FROM "
              "NOVRA_FIN.ESPECIE_COBRANCA",
              2, 1, 3),
         nullptr, true,
         silenciosa("ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA", "NOVRA_FIN.ESPECIE_COBRANCA",
                    "DESCRICAO", "ID_ESPECIE_COBRANCA", "", true)},
        {DBEdit19, SpeedButton3, true, TTeclaF3::Sempre, fixa(ocorrencias("'D'"), 2, 1, 3), nullptr, true,
         silenciosa("OCORRENCIA_VENCIMENTO", "DESC_OCORRENCIA_VENCIMENTO", "NOVRA_FIN.OCORRENCIA_PAGAR",
                    "DESCRICAO", "ID_OCORRENCIA_PAGAR")},
        {DBEdit20, SpeedButton4, true, TTeclaF3::Sempre, fixa(ocorrencias("'O'"), 2, 1, 3), nullptr, true,
         silenciosa("OCORRENCIA_VENCIMENTO_ORIGINAL", "DESC_OCORRENCIA_VENC_ORIGINAL",
                    "NOVRA_FIN.OCORRENCIA_PAGAR", "DESCRICAO", "ID_OCORRENCIA_PAGAR")},
        {DBEdit24, SpeedButton5, true, TTeclaF3::Sempre,
         fixa("SELECT /*PRG#270*/ CODIGO_REPRESENTANTE \"Código\", RAZAO_SOCIAL \"Nome\" FROM "
              "NOVRA_FIN.REPRESENTANTE ORDER BY RAZAO_SOCIAL",
              1, 2, 1),
         nullptr, true,
         silenciosa("CODIGO_AGENTE_PADRAO", "RAZAO_SOCIAL", "NOVRA_FIN.REPRESENTANTE", "RAZAO_SOCIAL",
                    "CODIGO_REPRESENTANTE")},
    };

    // The auto texts of the proforma notifications, shown by name in the text beside the edit.
    const auto autoTexto = [this](ui::TDBEdit* edit, const char* nome) {
        // The code is taken from the edit's text. The filter on ID_PROCESSO_NOTIFICACAO is the one
        // used by the search list, so an auto text that exists under another process is refused
        // like an unknown one.
        return [this, edit, nome] {
            const rtl::Variant codigo = texto(*edit);
            if (vazio(codigo)) {
                atribui(nome, rtl::Null());
                return;
            }
            const rtl::Variant achado = frame::BuscaCampo("NOVRA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                                                          "ID_PROCESSO_NOTIFICACAO = 4", codigo);
            // Written before the test, so that a refused code has lost the name of the previous
            // auto text by the time recusa aborts.
            atribui(nome, achado);
            if (achado.isNull())
                recusa(edit, TMsgDlgType::mtWarning,
                       "ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
        };
    };
    // Starts with a blank and lacks the SELECT, because each of the two entries puts its own in
    // front.
    const std::string autoTextos =
        " ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\" FROM "
        "NOVRA.AUTO_TEXTO WHERE ID_PROCESSO_NOTIFICACAO = 4 ORDER BY ID_AUTO_TEXTO";
    buscas_.push_back({edtAutoTexto, btnAutoTexto, true, TTeclaF3::Sempre,
                       [this, sql = "SELECT /*PRG #4773*/" + autoTextos]() -> std::optional<TPesquisa> {
                           // F3 is set to work here whatever the state of the button, so the
                           // disabled edit is checked in the search itself; the empty result makes
                           // PesquisaCodigo stop.
                           if (!edtAutoTexto->enabled()) return std::nullopt;
                           return pesquisa(sql, 1, 2, 2);
                       },
                       nullptr, true, autoTexto(edtAutoTexto, "DESC_AUTO_TEXTO")});
    buscas_.push_back({edtAutoTextoProcessoWEBProforma, btnAutoTextoProcessoWEBProforma, true,
                       TTeclaF3::Sempre, fixa("SELECT" + autoTextos, 1, 2, 2), nullptr, true,
                       autoTexto(edtAutoTextoProcessoWEBProforma, "DECR_AUTO_TEXTO_PROC_WEB_PRO")});

    buscas_.push_back(
        {DBEEspecieTitulo, BTNEspecieTitulo, false, TTeclaF3::Nenhuma,
         fixa("SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM NOVRA_FIN.ESPECIE_TITULO", 1, 2,
              1),
         [this](const rtl::Variant& codigo) {
             // ESPECIE_TITULO_PAGAR keeps the sequential key of the species, while COD_ESP_PAGAR
             // keeps the code shown to the user. The pick returns the code, so the key has to be
             // looked up.
             atribui("ESPECIE_TITULO_PAGAR",
                     frame::BuscaCampo("NOVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                       "CODIGO_ESPECIE", "", codigo));
             atribui("COD_ESP_PAGAR", codigo);
         },
         true,
         [this] {
             const rtl::Variant codigo = texto(*DBEEspecieTitulo);
             const rtl::Variant chave =
                 vazio(codigo) ? rtl::Null()
                               : frame::BuscaCampo("NOVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                   "CODIGO_ESPECIE", "", codigo);
             // An empty and an unknown code both clear the key and the description, but just the
             // unknown one is refused. Leaving the edit blank is therefore allowed.
             if (chave.isNull()) {
                 atribui("ESPECIE_TITULO_PAGAR", rtl::Null());
                 atribui("DESC_ESP_PAGAR", rtl::Null());
                 if (!vazio(codigo)) recusa(DBEEspecieTitulo, TMsgDlgType::mtError, kNaoEncontrado);
                 return;
             }
             atribui("ESPECIE_TITULO_PAGAR", chave);
             // Searched by the key found above and not by the code, so the description belongs to
             // the very row that was stored.
             atribui("DESC_ESP_PAGAR", frame::BuscaCampo("NOVRA_FIN.ESPECIE_TITULO", "DESCRICAO",
                                                         "SEQUENCIAL_ESPECIE_TITULO", "", chave));
         }});

    // condicao follows WHERE directly and must be a complete condition. The exit steps pass an
    // equivalent one to their lookup; if the two drift apart, a code picked from the list could
    // come back as not found.
    const auto tiposBaixa = [](const char* condicao) {
        return fixa(std::string("SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"Descrição\" FROM "
                                "NOVRA_FIN.TIPO_BAIXA WHERE ") +
                        condicao,
                    1, 2, 1);
    };
    // An unknown code, or one of a type that isn't for receiving, just empties the description.
    // The payment-order types further down refuse such a code instead.
    buscas_.push_back({edtTipoBaixaInvoice, btnTipoBaixaInvoice, true, TTeclaF3::Sempre,
                       tiposBaixa("RECEBER = 1"), nullptr, true,
                       silenciosa("TIPO_BAIXA_REC_CONTRATO_CAMBIO", "DESC_BAIXA_REC_CONTRATO_CAMBIO",
                                  "NOVRA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "receber = 1")});
    buscas_.push_back({edtTipoBaixaContratoCambio, btnTipoBaixaContratoCambio, true, TTeclaF3::Sempre,
                       tiposBaixa("PAGAR = 1"), nullptr, true,
                       silenciosa("TIPO_BAIXA_PAG_CONTRATO_CAMBIO", "DESC_BAIXA_PAG_CONTRATO_CAMBIO",
                                  "NOVRA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "pagar = 1")});

    // The exchange-variation accounts: last-level accounts of the company; the key behind the shown
    // number is set by the save.
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, const char*, const char*> contas[] = {
        {edtVariacaoCambialAtivaInvoice, btnVariacaoCambialAtivaInvoice, "CONTA_REC_ACRESCIMO",
         "DESCRICAO_REC_ACRESCIMO"},
        {edtVariacaoCambialPassivaInvoice, btnVariacaoCambialPassivaInvoice, "CONTA_REC_DESCONTO",
         "DESCRICAO_REC_DESCONTO"},
        {edtVariacaoCambialAtivaCambio, btnVariacaoCambialAtivaCambio, "CONTA_PAG_ACRESCIMO",
         "DESCRICAO_PAG_ACRESCIMO"},
        {edtVariacaoCambialPassivaCambio, btnVariacaoCambialPassivaCambio, "CONTA_PAG_DESCONTO",
         "DESCRICAO_PAG_DESCONTO"},
    };
    // The bindings are plain pointers copied into the closures, so the entries don't depend on the
    // local array after this method ends. The column names in it are literals for the same reason.
    for (auto [edit, botao, conta, descricao] : contas)
        buscas_.push_back(
            {edit, botao, true, TTeclaF3::Sempre,
             [parametroEmpresa]() -> std::optional<TPesquisa> {
                 return pesquisa(
                     std::string("SELECT CC.CONTA \"Conta Contábil\", CC.DESCRICAO \"  Descrição\" FROM "
                                 "NOVRA_FIS.CONTA_CONTABIL CC WHERE "
                                 "NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 "
                                 "AND ") +
                         kContaCCDaEmpresa,
                     1, 1, 1, parametroEmpresa());
             },
             nullptr, true,
             [this, descreve, daEmpresa, conta, descricao] {
                 const rtl::Variant numeroConta = valor(conta);
                 // Leaves early, so an empty account clears its description without bringing up
                 // the warning below.
                 if (vazio(numeroConta)) {
                     atribui(descricao, rtl::Null());
                     return;
                 }
                 // The null returned by descreve can only mean an unknown account here, as the
                 // empty number has already left. This is a warning and not a refusal: no abort
                 // follows, the focus may move on and the typed number stays.
                 if (descreve(descricao, "NOVRA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", kContaDaEmpresa,
                              numeroConta, daEmpresa())
                         .isNull())
                     frame::Application().messageDlg("Conta não cadastrada para esta empresa!",
                                                     TMsgDlgType::mtWarning, ui::mbOKOnly);
             }});

    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, const char*> historicos[] = {
        {edtHistoricoPronto, btnHistorico, "HISTORICO_DESC"},
        {edtAcc, btnHistoricoACC, "HISTORICO_ACC_DESC"},
        {edtAce, btnHistoricoACE, "HISTORICO_ACE_DESC"},
    };
    // These histories are optional notes to the code: an empty or unknown one clears the
    // description, and the result of descreve is not examined. F3 is not hooked for them.
    for (auto [edit, botao, descricao] : historicos)
        buscas_.push_back({edit, botao, true, TTeclaF3::Nenhuma,
                           fixa("SELECT CODIGO_HISTORICO_BANCARIO \"Código\", DESCRICAO \"Descrição\" FROM "
                                "NOVRA_FIN.HISTORICO_BANCARIO ORDER BY CODIGO_HISTORICO_BANCARIO",
                                1, 2, 1),
                           nullptr, true, [descreve, edit, descricao] {
                               descreve(descricao, "NOVRA_FIN.HISTORICO_BANCARIO", "DESCRICAO",
                                        "CODIGO_HISTORICO_BANCARIO", "", texto(*edit));
                           }});

    // The payment-order settlement types: a code outside the allowed types is refused.
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, const char*, const char*, const char*> baixas[] = {
        {dbeTipoBaixaInvoiceSaldo, btnTipoBaixaInvoiceSaldo, "TIPO_BAIXA_INVOICE", "DESC_BAIXA_OP",
         "receber = 1 and tipo in ('B','N')"},
        {edTipoBaixaAdiantamento, btnTipoBaixaAdiantamento, "TIPO_BAIXA_ADIANTAMENTO",
         "DESC_BAIXA_ADIANTAMENTO", "receber = 1 and tipo in ('B')"},
    };
    // The same condicao feeds the search and the check on exit. A receiving type with tipo 'N' is
    // thus accepted for TIPO_BAIXA_INVOICE but refused for TIPO_BAIXA_ADIANTAMENTO, which allows
    // 'B' alone.
    for (auto [edit, botao, coluna, descricao, condicao] : baixas)
        buscas_.push_back({edit, botao, true, TTeclaF3::Sempre, tiposBaixa(condicao), nullptr, true,
                           [this, descreve, edit, coluna, descricao, condicao] {
                               // Kept in a variable because the column is cleared further down,
                               // and the last test still has to know whether something was typed.
                               const rtl::Variant codigo = texto(*edit);
                               if (!descreve(descricao, "NOVRA_FIN.TIPO_BAIXA", "DESCRICAO",
                                             "CODIGO_TIPO_BAIXA", condicao, codigo)
                                        .isNull())
                                   return;
                               // Reached with an empty or an unknown code. descreve has already
                               // emptied the description, so clearing the code leaves the pair
                               // consistent before a possible refusal.
                               atribui(coluna, rtl::Null());
                               if (!vazio(codigo)) recusa(edit, TMsgDlgType::mtError, kNaoEncontrado);
                           }});

    // The payment-order histories: credit histories; the species follows the history.
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, const char*, const char*, const char*, const char*>
        historicosOrdem[] = {
            {dbeHistoricoInvoiceSaldo, btnHistoricoInvoiceSaldo, "CODIGO_HISTORICO_SALDO",
             "HISTORICO_DESC_OP_SALDO", "ESPECIE_MOVIMENTO_SALDO", ""},
            {dbeHistoricoInvoiceAdiantamento, btnHistoricoInvoiceAdiantamento,
             "CODIGO_HISTORICO_ADIANTAMENTO", "HISTORICO_DESC_OP_ADIANT", "ESPECIE_MOVIMENTO_ADIANTAMENTO",
             " AND NVL(GERA_CREDITO_INDEFINIDO, 0) = 0"},
        };
    for (auto [edit, botao, coluna, descricao, especie, credito] : historicosOrdem) {
        // The rule exists in two spellings: this one without aliases for BuscaCampo, and the one
        // in sql with the alias H. A change to one must be made in the other, or the search would
        // offer histories that the exit step refuses.
        const std::string condicao =
            std::string(kHistoricoCreditoU_ParametroExportacaoDetalheBuscas) + credito;
        // A history without a species has a null ESP.TIPO, so `ESP.TIPO = 'C'` drops it in spite
        // of the outer join, in line with the condition used on exit. NVL makes a null
        // GERA_CREDITO_INDEFINIDO count as 0.
        const std::string sql =
            std::string("SELECT H.CODIGO_HISTORICO_BANCARIO \"Código\", H.DESCRICAO \"Descrição\" FROM "
                        "NOVRA_FIN.HISTORICO_BANCARIO H, NOVRA_FIN.ESPECIE_MOVIMENTO ESP WHERE "
                        "ESP.CODIGO_ESPECIE_MOVIMENTO (+) = H.CODIGO_ESPECIE_MOVIMENTO AND ESP.TIPO = 'C'") +
            (*credito != '\0' ? " AND NVL(H.GERA_CREDITO_INDEFINIDO, 0) = 0" : "") +
            " ORDER BY H.CODIGO_HISTORICO_BANCARIO";
        buscas_.push_back({edit, botao, true, TTeclaF3::Sempre, fixa(sql, 1, 2, 1), nullptr, true,
                           [this, descreve, edit, coluna, descricao, especie, condicao] {
                               const rtl::Variant codigo = texto(*edit);
                               if (vazio(codigo)) {
                                   atribui(especie, rtl::Null());
                                   return;
                               }
                               if (descreve(descricao, "NOVRA_FIN.HISTORICO_BANCARIO", "DESCRICAO",
                                            "CODIGO_HISTORICO_BANCARIO", condicao, codigo)
                                       .isNull()) {
                                   // The code and the species are cleared together before the
                                   // refusal, so the record can't keep a species that came from
                                   // another history.
                                   atribui(coluna, rtl::Null());
                                   atribui(especie, rtl::Null());
                                   recusa(edit, TMsgDlgType::mtError, kNaoEncontrado);
                               }
                               // No credit condition is needed at this point, since descreve has
                               // just found the code under it. The species is overwritten each
                               // time, including one that was picked by hand.
                               atribui(especie, frame::BuscaCampo("NOVRA_FIN.HISTORICO_BANCARIO",
                                                                  "CODIGO_ESPECIE_MOVIMENTO",
                                                                  "CODIGO_HISTORICO_BANCARIO", "", codigo));
                           }});
    }

    // The species of the payment-order groups: shown only; a pick is written without an exit step.
    for (auto [edit, botao] : {std::pair{dbeEspecieInvoiceSaldo, btnEspecieInvoiceSaldo},
                               {dbeEspecieInvoiceAdiantamento, bntEspecieInvoiceAdiantamento}})
        buscas_.push_back({edit, botao, true, TTeclaF3::Nenhuma,
                           fixa("SELECT CODIGO_ESPECIE_MOVIMENTO \"Código Espécie\" FROM "
                                "NOVRA_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'C'",
                                1, 2, 1),
                           nullptr, false, [this, edit] {
                               // Runs when the edit is left, not after a pick: the list already
                               // offers credit species alone, so a picked code needs no check.
                               const rtl::Variant codigo = texto(*edit);
                               if (vazio(codigo)) {
                                   atribui(edit->dataField().c_str(), rtl::Null());
                                   return;
                               }
                               // The code is both the key and the result, so this is a pure
                               // existence test among the credit species. Nothing is written; a
                               // refused code stays in the edit for the user to correct.
                               if (frame::BuscaCampo("NOVRA_FIN.ESPECIE_MOVIMENTO",
                                                     "CODIGO_ESPECIE_MOVIMENTO", "CODIGO_ESPECIE_MOVIMENTO",
                                                     "TIPO = 'C'", codigo)
                                       .isNull())
                                   recusa(edit, TMsgDlgType::mtWarning, kNaoEncontrado);
                           }});

    // The trade integration: the API and the partner resource of that API.
    const auto integracao = [this](ui::TDBEdit* edit, const char* tabela, const char* coluna,
                                   const char* chave, const char* nome, const char* mensagem) {
        return [=, this] {
            const rtl::Variant codigo = texto(*edit);
            // An empty code is accepted without a message, and the name column is left as it is.
            if (vazio(codigo)) return;
            const rtl::Variant achado = frame::BuscaCampo(tabela, coluna, chave, "", codigo);
            // Stored before the refusal, so an unknown code doesn't keep the name of the one
            // before it.
            atribui(nome, achado);
            if (achado.isNull()) recusa(edit, TMsgDlgType::mtWarning, mensagem);
        };
    };
    buscas_.push_back(
        {edtCodigoAPI, btnBuscaAPI, false, TTeclaF3::Nenhuma,
         fixa("SELECT ID_INTEGRACAO_API \"Código\", NOME \"Descrição\" FROM NOVRA_MAT.INTEGRACAO_API "
              "ORDER BY ID_INTEGRACAO_API",
              1, 2, 2),
         nullptr, true,
         integracao(edtCodigoAPI, "NOVRA_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API", "DESC_API",
                    "ATENÇÃO! API não localizada. Por favor verifique.")});
    buscas_.push_back(
        {edtCodigoParceiros, btnBuscaParceiros, false, TTeclaF3::Nenhuma,
         [this]() -> std::optional<TPesquisa> {
             // The resources offered are those of the API now in the record. With no API chosen
             // the bind is null, the comparison matches no row and the list is empty, so the API
             // has to be picked first.
             const rtl::Variant api = valor("INTEGRACAO_API_OSGT");
             return pesquisa(
                 "SELECT R.ID_INTEGRACAO_RECURSO \"ID\", A.NOME \"API\", R.NOME_RECURSO \"Recurso\" FROM "
                 "NOVRA_MAT.INTEGRACAO_RECURSO R, NOVRA_MAT.INTEGRACAO_API A WHERE A.ID_INTEGRACAO_API "
                 "= R.ID_INTEGRACAO_API AND R.ID_INTEGRACAO_API = :api ORDER BY A.NOME, R.NOME_RECURSO",
                 1, 2, 2, {{"api", vazio(api) ? rtl::Null() : api}});
         },
         nullptr, true,
         integracao(edtCodigoParceiros, "NOVRA_MAT.INTEGRACAO_RECURSO", "NOME_RECURSO",
                    "ID_INTEGRACAO_RECURSO", "NOME_RECURSO",
                    "ATENÇÃO! Integração não localizada. Por favor verifique.")});

    // Runs after the last push_back, so that each entry gets its events. An entry added below this
    // loop would have neither a working button nor an exit step.
    for (TBuscaCodigo& b : buscas_) {
        // The handlers capture the control and not the entry b; buscaDe finds the entry again at
        // each event, so they don't hold a reference into the list.
        ui::TDBEdit* edit = b.edit;
        b.botao->OnClick = [this, edit](ui::TComponent*) { PesquisaCodigo(*edit); };
        edit->OnExit = [this, edit](ui::TComponent*) { SaidaCodigo(*edit); };
        // Entries without F3 keep whatever OnKeyDown their edit already has.
        if (b.f3 == TTeclaF3::Nenhuma) continue;
        const bool quandoHabilitado = b.f3 == TTeclaF3::QuandoHabilitado;
        ui::TSpeedButton* botao = b.botao;
        edit->OnKeyDown = [this, edit, botao, quandoHabilitado](ui::TComponent*, ui::Key& key,
                                                                ui::ShiftState) {
            // The button's state is read at the key press, so F3 follows a button enabled or
            // disabled later. With QuandoHabilitado a disabled button blocks the key; with Sempre
            // the search opens regardless.
            if (key == ui::VK_F3 && (!quandoHabilitado || botao->enabled())) PesquisaCodigo(*edit);
        };
    }
}

} // namespace exportsettings
