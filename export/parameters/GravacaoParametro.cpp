// The save checks of an export parameter row: the order category, the keys behind displayed codes,
// the required companions of ticked settings, the payment-order settings, the expense item and the
// cost object.
#include "export/parameters/GravacaoParametro.h"

#include "frame/Application.h"
#include "frame/Controles.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/MessageBox.h"

namespace exportsettings {

namespace {

// The condition under which a bank history's movement species is a credit.
constexpr const char* kHistoricoCredito =
    " EXISTS (SELECT 1 FROM NOVRA_FIN.ESPECIE_MOVIMENTO ESP WHERE ESP.CODIGO_ESPECIE_MOVIMENTO = "
    "H.CODIGO_ESPECIE_MOVIMENTO AND ESP.TIPO = 'C') ";

// The companies whose accounts a company may use: its own and those that have it as a branch.
constexpr const char* kEmpresaOuMatriz =
    "(CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
    "NOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))";

} // namespace

// Nothing is checked at construction. The checks read the row when executa runs, so they judge the
// values present at the moment of saving.
GravacaoParametro::GravacaoParametro(data::TDataSet& linha, const TDetalheParametro& detalhe,
                                     data::TQuery& validaConta)
    : linha_(linha), detalhe_(detalhe), validaConta_(validaConta) {}

// Runs the checks in a fixed order. A failing check leaves through rtl::abort, so the later ones
// do not run and the user sees one problem per attempt to save. Returning normally means that no
// check objected.
void GravacaoParametro::executa() {
    categoriaPedido();
    // This step also writes to the row: it sets the keys that belong to the displayed codes. Those
    // changes stay in the row's fields even if a later check stops the save.
    chavesPorCodigo();
    notificacaoEmail();
    seguroContainer();
    controleFinanceiroOrdemPagamento();
    // The expense item is checked before the cost object because objetoCusto uses the item as part
    // of its own search.
    empenho();
    objetoCusto();
    instrucoesCobranca();
    planoContasUnificado();
    tiposBaixaContrato();
    contasVariacaoCambial();
    processoWeb();
    integracaoOsgt();
    historicosLiberacao();
}

// Shows the message, moves the focus to the named control and then aborts, in that order, so the
// user has read the text before the cursor moves. It does not return, and callers count on that:
// they go straight on to code that assumes the tested value is good.
void GravacaoParametro::falha(Caixa caixa, const std::string& texto, const std::string& nome, bool comAba) {
    // The kind of box changes only the icon. A warning stops the save just as an error does.
    frame::Application().messageDlg(
        texto, caixa == Caixa::Erro ? ui::TMsgDlgType::mtError : ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    // The cast gives null for an empty name, an unknown control or one that cannot take the focus,
    // such as a plain label. The focus step is then skipped, but the save is still aborted.
    if (auto* alvo = dynamic_cast<ui::TWinControl*>(controle(nome))) {
        if (comAba)
            frame::FocaControle(*alvo);
        else if (alvo->canFocus())
            alvo->setFocus();
    }
    rtl::abort();
}

// Finds a control of the detail window by its component name. Null is a normal answer here, so
// callers have to test it; a renamed control costs only the focus, not the check itself.
ui::TControl* GravacaoParametro::controle(const std::string& nome) const {
    if (nome.empty() || detalhe_.janela == nullptr) return nullptr;
    return dynamic_cast<ui::TControl*>(detalhe_.janela->findComponent(nome));
}

// Without a function from the caller the answer is 0, which sends empenho and objetoCusto to their
// searches by company link.
int GravacaoParametro::plano() const {
    return detalhe_.planoContasUnificado ? detalhe_.planoContasUnificado() : 0;
}

// Reads the tick from the screen control and not from the row. The box may belong to either of two
// unrelated check box classes, so both are tried, and a missing control counts as not ticked.
bool GravacaoParametro::caixaOsgtMarcada() const {
    ui::TControl* caixa = controle("cxUtilizaIntegracaoOSGT");
    if (auto* vcl = dynamic_cast<ui::TCustomCheckBox*>(caixa)) return vcl->checked();
    if (auto* cx = dynamic_cast<ui::TcxCustomCheckBox*>(caixa)) return cx->checked();
    return false;
}

// Text made only of spaces counts as empty, but a 0 does not, since its text is "0". Use
// zeroOuNulo where 0 also means not filled in.
bool GravacaoParametro::vazio(const char* nome) const {
    const data::TField& f = campo(nome);
    return f.IsNull() || rtl::Trim(f.AsString()).empty();
}

bool GravacaoParametro::zeroOuNulo(const char* nome) const {
    const data::TField& f = campo(nome);
    return f.IsNull() || f.AsFloat() == 0;
}

// Runs one select and hands the open query to the caller, who owns it and closes it by letting it
// go. The parameters are set after the text is complete, because they come from the names found in
// the SQL.
std::unique_ptr<data::TQuery> GravacaoParametro::abre(const std::vector<std::string>& linhas,
                                                      const Parametros& parametros) {
    auto query = std::make_unique<data::TQuery>();
    query->setDatabaseName("Data_Base");
    query->SQL().BeginUpdate();
    for (const std::string& linha : linhas)
        query->SQL().Add(linha);
    query->SQL().EndUpdate();
    for (const auto& [nome, valor] : parametros)
        query->ParamByName(nome).setValue(valor);
    query->Open();
    return query;
}

// True when the select returns at least one row. The query is a temporary, so it is gone by the
// end of this line.
bool GravacaoParametro::encontra(const std::vector<std::string>& linhas, const Parametros& parametros) {
    return !abre(linhas, parametros)->IsEmpty();
}

void GravacaoParametro::categoriaPedido() {
    data::TField& categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO");
    const bool nova = linha_.State() == data::TDataSetState::dsInsert;
    // An existing row whose category was not touched is let through, even if that category has
    // since become inactive. A new row is always checked, and a null category is passed on as 0.
    if (!nova && categoria.OldValue() == categoria.Value()) return;
    if (!frame::CategoriaPedidoAtiva(categoria.IsNull() ? 0.0 : categoria.AsFloat())) {
        if (auto* alvo = dynamic_cast<ui::TWinControl*>(controle("DBEdit7")); alvo && alvo->canFocus())
            alvo->setFocus();
        rtl::abort();
    }
}

// The sales team and the advance species are shown by code; the key follows the code when a row has
// it, stays when none has, and is 0 without a code.
void GravacaoParametro::chavesPorCodigo() {
    // Each entry names the displayed code field, the key field to fill, and the table and column
    // where the code is looked up. The key field has the same name in the row and in the table, so
    // one member serves both.
    struct Chave {
        const char* codigo;
        const char* chave;
        const char* tabela;
        const char* colunaCodigo;
    };
    for (const Chave& c :
         {Chave{"codigo_equipe_venda", "ID_EQUIPE_VENDA", "NOVRA_VEN.EQUIPE_VENDA", "CODIGO_EQUIPE_VENDA"},
          Chave{"codigo_especie_titulo", "SEQUENCIAL_ESPECIE_TITULO", "NOVRA_FIN.ESPECIE_TITULO",
                "CODIGO_ESPECIE"}}) {
        const std::string codigo = rtl::Trim(campo(c.codigo).AsString());
        if (codigo.empty()) {
            campo(c.chave).setAsInteger(0);
            continue;
        }
        // With the code " 12 " the search is for "12"; if the team found has the key 7,
        // ID_EQUIPE_VENDA becomes 7. A null result means that no row has the code, and the key is
        // left as it was.
        const rtl::Variant chave = frame::BuscaCampo(c.tabela, c.chave, c.colunaCodigo, "", codigo);
        if (!chave.isNull()) campo(c.chave).setValue(chave);
    }
}

void GravacaoParametro::notificacaoEmail() {
    if (!campo("ID_AUTO_TEXTO").IsNull() && campo("EMAIL_PROFORMA").IsNull())
        falha(Caixa::Erro, "Não foi informado o e-mail para o destinatário da proforma! ", "dbeEmail");
}

void GravacaoParametro::seguroContainer() {
    // With the flag at 1, a coverage value of 0 or null is refused; with the flag at 0, the value
    // is not looked at.
    if (campo("INCLUI_VALOR_CONTAINER_XML").AsFloat() > 0 && zeroOuNulo("VALOR_COBERTURA_CONTAINER"))
        falha(Caixa::Erro,
              "Ao marcar \"Inclui Valor do Seguro de Carga do Container no XML da Nota de Venda\", é "
              "obrigatório informar o \"Valor Cobertura Container\"! ",
              "dbeValorCoberturaContainer");
}

void GravacaoParametro::controleFinanceiroOrdemPagamento() {
    if (!(campo("ATIVA_CONTROLE_FINANCEIRO_OP").AsFloat() > 0)) return;
    const std::string obrigatorio =
        "Ao marcar \"Ativa Controle Financeiro na Ordem de Pagamento\", é obrigatório ";
    if (zeroOuNulo("TIPO_BAIXA_INVOICE"))
        falha(Caixa::Erro, obrigatorio + "informar o \"Tipo de Baixa\" em \"Liquidação Invoices - Saldo\".",
              "dbeTipoBaixaInvoiceSaldo");
    // Looks the key up by itself with an extra condition, so a result that is not null proves that
    // the settlement type exists, has receber = 1 and is of type B or N.
    if (frame::BuscaCampo("NOVRA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", "CODIGO_TIPO_BAIXA",
                          "receber = 1 and tipo in ('B','N')", campo("TIPO_BAIXA_INVOICE").Value())
            .isNull())
        falha(Caixa::Erro,
              "O \"Tipo Baixa Invoice\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor "
              "verifique!",
              "dbeTipoBaixaInvoiceSaldo");

    // Holds what differs between the balance and the advance settings, so that both pass through
    // the same checks in the loop below.
    struct Grupo {
        const char* historico;
        const char* especie;
        const char* nomeGrupo;
        const char* edtHistorico;
        const char* edtEspecie;
        const char* especieInvalida;
    };
    const Grupo grupos[] = {
        {"CODIGO_HISTORICO_SALDO", "ESPECIE_MOVIMENTO_SALDO", "Liquidação Invoices - Saldo",
         "dbeHistoricoInvoiceSaldo", "dbeEspecieInvoiceSaldo",
         "A \"Espécie\" informada em \"Liquidação Invoices - Saldo\" é inválida, por favor verifique!"},
        {"CODIGO_HISTORICO_ADIANTAMENTO", "ESPECIE_MOVIMENTO_ADIANTAMENTO",
         "Liquidação Invoices - Adiantamentos", "dbeHistoricoInvoiceAdiantamento",
         "dbeEspecieInvoiceAdiantamento",
         "A \"Espécie\" informada em \"\"Liquidação Invoices - Adiantamentos\" é inválida, por favor "
         "verifique!"},
    };
    for (const Grupo& g : grupos) {
        const std::string grupo = std::string(" em \"") + g.nomeGrupo + "\".";
        if (zeroOuNulo(g.historico))
            falha(Caixa::Erro, obrigatorio + "informar o \"Histórico\"" + grupo, g.edtHistorico);
        // The shared condition refers to the history by the alias H, so this FROM has to use that
        // alias. An unknown history and one whose species is not a credit both give no row and the
        // same message.
        if (!encontra({"SELECT H.CODIGO_HISTORICO_BANCARIO FROM NOVRA_FIN.HISTORICO_BANCARIO H",
                       "WHERE H.CODIGO_HISTORICO_BANCARIO = :1",
                       std::string("AND (") + kHistoricoCredito + ")"},
                      {{"1", campo(g.historico).Value()}}))
            falha(Caixa::Erro,
                  std::string("O \"Histórico\" informado em \"") + g.nomeGrupo +
                      "\" é inválido, por favor verifique!",
                  g.edtHistorico);
        // Tests with vazio and not zeroOuNulo, so a species of 0 counts as filled in and is judged
        // by the lookup that follows.
        if (vazio(g.especie))
            falha(Caixa::Erro, obrigatorio + "informar a \"Espécie\"" + grupo, g.edtEspecie);
        if (frame::BuscaCampo("NOVRA_FIN.ESPECIE_MOVIMENTO", "CODIGO_ESPECIE_MOVIMENTO",
                              "CODIGO_ESPECIE_MOVIMENTO", "TIPO = 'C'", campo(g.especie).Value())
                .isNull())
            falha(Caixa::Aviso, g.especieInvalida, g.edtEspecie);
    }
}

void GravacaoParametro::empenho() {
    if (campo("CODIGO_EMPENHO").IsNull()) return;
    const Parametros parametros = {{"codigo_empresa", campo("CODIGO_EMPRESA").Value()},
                                   {"codigo_empenho", campo("CODIGO_EMPENHO").Value()}};
    // With a unified chart of accounts, the item code must also be the number of an account that
    // the company may use and for which POSSUI_FILHOS gives 0. Without one, the item must be
    // linked to the company in EMPENHO_CONTA. Both searches want an active, financial item in a
    // group of type D or I.
    if (plano() != 0) {
        if (!encontra({"SELECT /*PRG #7306*/ E.CODIGO_EMPENHO",
                       "  FROM NOVRA_GER.EMPENHO E, NOVRA_FIS.CONTA_CONTABIL CC, NOVRA_GER.GRUPO_EMPENHO G",
                       " WHERE E.CODIGO_EMPENHO = CC.CONTA",
                       "   AND E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO", "   AND E.ATIVO = 1",
                       "   AND E.TIPO_EMPENHO_FINANCEIRO = 1", "   AND G.TIPO IN ('D','I')",
                       std::string("   AND ") + kEmpresaOuMatriz,
                       "   AND NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
                       "   AND E.CODIGO_EMPENHO = :codigo_empenho"},
                      parametros))
            falha(Caixa::Erro, "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                               "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
        return;
    }
    if (!encontra({"SELECT /*PRG# 7306*/ p.codigo_empenho",
                   "  FROM NOVRA_GER.EMPENHO_CONTA e, NOVRA_GER.EMPENHO p, NOVRA_GER.GRUPO_EMPENHO g",
                   " WHERE e.codigo_empresa = :codigo_empresa", "   AND e.codigo_empenho = p.codigo_empenho",
                   "   AND p.codigo_grupo_empenho = g.codigo_grupo_empenho", "   AND g.tipo IN ('D','I')",
                   "   AND p.ativo = 1", "   AND p.tipo_empenho_financeiro = 1",
                   "   AND p.codigo_empenho = :codigo_empenho"},
                  parametros))
        falha(Caixa::Erro,
              "Empenho inválido!\rVerifique se o mesmo está ativo para esta empresa, se é do tipo "
              "financeiro e se pertence a um grupo de empenho do tipo 'Despesas' ou 'Não "
              "Operacionais'.");
}

void GravacaoParametro::objetoCusto() {
    if (campo("CODIGO_OBJETO_CUSTO").IsNull()) return;
    // Under the unified chart it is enough that the cost object is active; the item and the
    // company play no part.
    if (plano() != 0) {
        if (!encontra({"SELECT O.CODIGO_OBJETO_CUSTO FROM NOVRA_GER.OBJETO_CUSTO O",
                       " WHERE O.Ativo = 1 AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"},
                      {{"codigo_objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value()}}))
            falha(Caixa::Erro, "Objeto custo inválido!\rVerifique se o mesmo está ativo.");
        return;
    }
    // A single EMPENHO_CONTA row must tie the object, the item and the company together. If the
    // item is null, the comparison matches nothing, so a cost object without an item is refused
    // here although empenho let the null pass.
    if (!encontra({"SELECT O.CODIGO_OBJETO_CUSTO FROM NOVRA_GER.OBJETO_CUSTO O, NOVRA_GER.EMPENHO_CONTA E",
                   " WHERE O.Ativo = 1 AND E.Codigo_Objeto_Custo = O.CODIGO_OBJETO_CUSTO",
                   "   AND E.Codigo_Objeto_Custo = :codigo_objeto_custo",
                   "   AND E.Codigo_Empenho = :codigo_empenho AND E.Codigo_Empresa = :codigo_empresa"},
                  {{"codigo_objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value()},
                   {"codigo_empenho", campo("CODIGO_EMPENHO").Value()},
                   {"codigo_empresa", campo("CODIGO_EMPRESA").Value()}}))
        falha(Caixa::Erro, "Objeto custo inválido!\rVerifique se o mesmo está habilitado para o empenho e "
                           "empresa informados e se está ativo.");
}

} // namespace exportsettings
