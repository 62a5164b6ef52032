// The lookup steps the order windows' code fields share.
#include "export/orders/CamposBusca.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

namespace exportorders::cabcampos {

// Text made only of blanks counts as empty; a number does not, not even 0.
bool vazio(const rtl::Variant& v) {
    return v.isNull() || v.isEmpty() || (v.isText() && rtl::Trim(v.rawText()).empty());
}

bool vazioOuZero(const rtl::Variant& v) {
    if (vazio(v)) return true;
    // Text is zero when it holds nothing but the digit 0: "000" is, but "0.0" is not, because of
    // its point.
    if (v.isText()) return rtl::Trim(v.rawText()).find_first_not_of('0') == std::string::npos;
    return v.asDouble() == 0;
}

// Turns blank text into null, so callers have one form of "no value" to test.
rtl::Variant valor(const data::TQuery& cabecalho, const char* campo) {
    const data::TField& f = cabecalho.FieldByName(campo);
    return f.IsNull() || vazio(f.Value()) ? rtl::Null() : f.Value();
}

// Writes only a real change. The comparison is made on text, so a value that differs just in type
// leaves the field alone.
void atribui(data::TQuery& cabecalho, const char* campo, const rtl::Variant& novo) {
    data::TField& f = cabecalho.FieldByName(campo);
    if (vazio(novo)) {
        if (!f.IsNull()) f.Clear();
        return;
    }
    if (!f.IsNull() && f.AsString() == novo.asString()) return;
    f.setValue(novo);
}

// Does not return to its caller: the abort after the message stops the step in progress, which
// verificaAtivo relies on.
void recusa(const std::string& mensagem, ui::TMsgDlgType tipo) {
    frame::Application().messageDlg(mensagem, tipo, ui::mbOKOnly);
    rtl::abort();
}

bool pesquisa(ui::TDBEdit& edit, data::TQuery& cabecalho, const std::string& sql, const char* coluna,
              const forms::TParametrosPesquisa& parametros) {
    if (edit.canFocus()) edit.setFocus();
    const rtl::Variant escolhido =
        forms::F_PesquisaGlobal5->Open(sql, 1, 2, 3, forms::pgWordSearch, "", parametros);
    // Null means nothing was chosen; the field keeps its value and the caller learns it from
    // false.
    if (escolhido.isNull()) return false;
    cabecalho.FieldByName(coluna).setValue(escolhido);
    return true;
}

void teclaPesquisa(ui::Key key, ui::TSpeedButton& botao) {
    if (key == ui::VK_F3 && botao.enabled()) botao.click();
}

rtl::Variant verificaAtivo(const char* tabela, const char* chave, const rtl::Variant& codigo,
                           const rtl::Variant& descricao, const char* mensagem) {
    // A missing or zero code, or one without a description, is not checked, and null is returned.
    if (vazioOuZero(codigo) || vazio(descricao)) return rtl::Null();
    const rtl::Variant entidade = frame::BuscaCampo(tabela, "ID_ENTIDADE", chave, "", codigo);
    // A code without an entity is refused just like an inactive one.
    if (vazio(entidade) || frame::EntidadeAtiva(entidade.asDouble()) == 0) recusa(mensagem);
    return entidade;
}

rtl::Variant descreve(data::TQuery& cabecalho, const char* codigo, const char* descricao, const char* tabela,
                      const char* coluna, const char* chave, const std::string& condicao,
                      const db::Params& parametros) {
    const rtl::Variant c = valor(cabecalho, codigo);
    const rtl::Variant achado =
        vazio(c) ? rtl::Null() : frame::BuscaCampo(tabela, coluna, chave, condicao, c, parametros);
    // Also runs for an empty code or a null result, clearing the description so that the previous
    // code's name does not remain.
    atribui(cabecalho, descricao, achado);
    return achado;
}

void saidaDespachante(data::TQuery& tabela, const char* codigo, const char* razaoSocial) {
    const rtl::Variant nome =
        descreve(tabela, codigo, razaoSocial, "NOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR");
    // Runs after the name is written, so a refused code already shows its name; a code whose name
    // was not found is not checked.
    verificaAtivo("NOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", valor(tabela, codigo), nome,
                  "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de "
                  "Entidades! ");
}

} // namespace exportorders::cabcampos
