// The financial distribution window of a purchase item.
#include "export/purchases/U_OrdemCompraDiretaDetalheItemDistribuicao.h"

#include "export/purchases/ConsultasDistribuicao.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "forms/base/U_PesquisaGlobalXE.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"

namespace exportsettings {
namespace {

// Lets a clerk give one share of a purchase item a value, an account and a cost object, and checks
// the last two against the database. Liga binds the controls to the caller's data sources, and
// FormShow then reads the company and the chart-of-accounts setting that the later checks and
// searches depend on. Leaving the account field or picking from its search ends in the same check,
// which refuses an unsuitable account by aborting. With the unified chart, the account also
// decides whether the cost object is filled in, open for entry or cleared. A free function at the
// end deletes an item's shares inside the caller's transaction.
constexpr const char* kAdvertencia = ".:: Advertência ::.";

} // namespace

TF_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao() {
    setName("F_OrdemCompraDiretaDetalheItemDistribuicao");
    setCaption("Distribuição Financeira");
    Q_ContaContabil->setConnection(&frame::DBXConnection());
    // The SQL is set once here; verifica_conta_contabil only changes the parameters and reopens
    // the query.
    Q_ContaContabil->SQL().setText(SelectContaContabil());
    GroupBox1->setCaption("Destino");
    Label4->setCaption("Empenho");
    for (ui::TDBText* texto : {dbLbl_Distribuido, dbLbl_ADistribuir, dbLbl_Empenho, dbLbl_Objeto})
        texto->setFontColor(ui::clNavy);
    FirstTabField = dbValor;
    OnShow = [this](ui::TComponent* s) { FormShow(s); };
    dbEmpenho->OnExit = [this](ui::TComponent* s) { dbEmpenhoExit(s); };
    dbEmpenho->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        dbEmpenhoKeyDown(s, k, sh);
    };
    dbObjCusto->OnExit = [this](ui::TComponent* s) { dbObjCustoExit(s); };
    dbObjCusto->OnKeyDown = [this](ui::TComponent* s, ui::Key& k, ui::ShiftState sh) {
        dbObjCustoKeyDown(s, k, sh);
    };
    B_Novo->OnClick = [this](ui::TComponent* s) { B_NovoClick(s); };
    b_Empenho->OnClick = [this](ui::TComponent* s) { b_EmpenhoClick(s); };
    b_ObjCusto->OnClick = [this](ui::TComponent* s) { b_ObjCustoClick(s); };
    desenha();
}

// With no item attached this answers false, so the account check and search take the by-material
// branch and pass a null material, rather than failing on the pointer.
bool TF_OrdemCompraDiretaDetalheItemDistribuicao::estoque() const {
    return ItemCompra != nullptr && ItemCompra->FieldByName("TIPO_APLICACAO").AsString() == "E";
}

TF_OrdemCompraDiretaDetalheItemDistribuicao::~TF_OrdemCompraDiretaDetalheItemDistribuicao() = default;

// Only a pointer to the totals source is kept, so the caller goes on owning it and must keep it
// alive while this window uses it. MainTable and ItemCompra are not set here; the field handlers
// use MainTable directly, so it has to be assigned before the clerk can reach them.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::Liga(data::TDataSource& distribuicao,
                                                       data::TDataSource& totais) {
    totais_ = &totais;
    dbLbl_Distribuido->setDataSource(&totais);
    dbLbl_Distribuido->setDataField("VALOR_DISTRIBUIDO");
    dbLbl_ADistribuir->setDataSource(&totais);
    dbLbl_ADistribuir->setDataField("VALOR_A_DISTRIBUIR");
    const std::pair<ui::TDBEdit*, const char*> edits[] = {
        {dbValor, "VALOR"}, {dbEmpenho, "CODIGO_EMPENHO"}, {dbObjCusto, "CODIGO_OBJETO_CUSTO"}};
    for (const auto& [edit, campo] : edits) {
        edit->setDataSource(&distribuicao);
        edit->setDataField(campo);
    }
    dbLbl_Empenho->setDataSource(&distribuicao);
    dbLbl_Empenho->setDataField("DESCRICAO_EMPENHO");
    dbLbl_Objeto->setDataSource(&distribuicao);
    dbLbl_Objeto->setDataField("DESCRICAO_OBJ");
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::FormShow(ui::TComponent* sender) {
    TCF_DetailGridXE::FormShow(sender);
    // Read on each showing, since every account query filters by company; without an open order
    // the company is 0.
    Empresa = F_OrdemCompraDireta != nullptr && F_OrdemCompraDireta->MainTable->Active()
                  ? F_OrdemCompraDireta->MainTable->FieldByName("CODIGO_EMPRESA").AsInteger()
                  : 0;
    // A missing setting counts as 0, which keeps the wording and the queries of the non-unified
    // chart.
    const rtl::Variant plano = frame::ValorConfiguracaoXE("plano_contas_unificado");
    plano_contas_unificado = plano.isNull() ? 0 : plano.asInteger();
    // An existing share already has an account, so the cost object's lock must be restored before
    // the clerk touches anything. A share being inserted gets its lock once an account is entered.
    // This has to follow the reading of Empresa and of the setting, as both are used by the check.
    if (MainTable != nullptr && MainTable->State() == data::TDataSetState::dsEdit &&
        plano_contas_unificado == 1)
        verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO").AsFloat());
    Label4->setCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::travaObjeto(bool travado) {
    b_ObjCusto->setEnabled(!travado);
    dbObjCusto->setReadOnly(travado);
}

// Applies the account's cost-object rule to the current share. An account with POSSUI_CENTRO_CUSTO
// 1 and one object gets that object filled in and locked; with 1 and 3 objects the field is
// unlocked and its present value kept; with 0 the object is cleared and locked. The query stays
// open afterwards because b_ObjCustoClick reads its row.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::verifica_conta_contabil(double codigo_empenho) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").setAsFloat(codigo_empenho);
    Q_ContaContabil->ParamByName("codigo_empresa").setAsFloat(Empresa);
    Q_ContaContabil->Open();
    // Fields can only be written while the dataset is editing or inserting, so a browsing share is
    // put into edit first.
    if (MainTable->State() != data::TDataSetState::dsEdit &&
        MainTable->State() != data::TDataSetState::dsInsert)
        MainTable->Edit();
    // An account the query does not find yields zeros and so falls into the last branch: no cost
    // object allowed.
    const bool achou = !Q_ContaContabil->IsEmpty();
    const double centro = achou ? Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() : 0;
    const double objetos = achou ? Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsFloat() : 0;
    if (centro == 1 && objetos == 1) {
        MainTable->FieldByName("CODIGO_OBJETO_CUSTO")
            .setValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO").Value());
        MainTable->FieldByName("DESCRICAO_OBJ").setValue(Q_ContaContabil->FieldByName("DESCRICAO").Value());
        travaObjeto(true);
    } else if (centro != 0) {
        travaObjeto(false);
    } else {
        MainTable->FieldByName("CODIGO_OBJETO_CUSTO").Clear();
        MainTable->FieldByName("DESCRICAO_OBJ").Clear();
        travaObjeto(true);
    }
}

// Does not return: the abort unwinds the caller silently after the message, so nothing after the
// refusal runs and the description is not looked up.
void TF_OrdemCompraDiretaDetalheItemDistribuicao::recusaConta(const char* texto) {
    requireApplication().messageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    rtl::abort();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbEmpenhoExit(ui::TComponent*) {
    data::TField& empenho = MainTable->FieldByName("CODIGO_EMPENHO");
    // An emptied account is accepted here; only its description goes, so that the label does not
    // show the previous account's text.
    if (empenho.IsNull()) {
        MainTable->FieldByName("DESCRICAO_EMPENHO").Clear();
        return;
    }
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho.AsFloat());
    data::TFDQuery valida("qryValidaEmpenho");
    valida.setConnection(&frame::DBXConnection());
    // Each branch picks its query and its refusal text together, so the message names the
    // conditions of the check that failed. All three queries share the parameter "empenho", bound
    // once below.
    const char* recusa = nullptr;
    if (!estoque()) {
        valida.SQL().setText(SelectEmpenhoMaterial());
        valida.ParamByName("codigo_material")
            .setValue(ItemCompra != nullptr ? ItemCompra->FieldByName("CODIGO_MATERIAL").Value()
                                            : rtl::Null());
        recusa =
            "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo "
            "famila deste material! Verifique o cadastro de Conta Contábil!";
    } else if (plano_contas_unificado != 0) {
        valida.SQL().setText(SelectEmpenhoContaUnificada());
        valida.ParamByName("empresa").setAsFloat(Empresa);
        recusa =
            "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
            "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!";
    } else {
        valida.SQL().setText(SelectEmpenhoUsuario());
        valida.ParamByName("empresa").setAsFloat(Empresa);
        recusa =
            "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
            "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!";
    }
    valida.ParamByName("empenho").setAsFloat(empenho.AsFloat());
    valida.Open();
    if (valida.IsEmpty()) recusaConta(recusa);
    MainTable->FieldByName("DESCRICAO_EMPENHO")
        .setValue(
            frame::BuscaCampoXE("NOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho.AsFloat()));
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbEmpenhoKeyDown(ui::TComponent*, ui::Key& Key,
                                                                   ui::ShiftState) {
    // F3 goes through the button's click, so keyboard and mouse share one search path.
    if (Key == ui::VK_F3) b_Empenho->click();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoKeyDown(ui::TComponent*, ui::Key& Key,
                                                                    ui::ShiftState) {
    // A read-only edit still receives keys, so the button's state is tested to keep F3 from
    // opening the search while travaObjeto has locked the object.
    if (Key == ui::VK_F3 && b_ObjCusto->enabled()) b_ObjCusto->click();
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::dbObjCustoExit(ui::TComponent*) {
    data::TField& objeto = MainTable->FieldByName("CODIGO_OBJETO_CUSTO");
    if (objeto.IsNull()) {
        MainTable->FieldByName("DESCRICAO_OBJ").Clear();
        return;
    }
    data::TFDQuery consulta("qryObjetoCusto");
    consulta.setConnection(&frame::DBXConnection());
    consulta.SQL().setText(SelectObjetoCusto());
    consulta.ParamByName("CODIGO_OBJETO_CUSTO").setAsFloat(objeto.AsFloat());
    consulta.Open();
    // The empty result is tested first because ATIVO can only be read from a found row. An
    // inactive object, for example, gives the text "Objeto de Custo" não ativado!
    const char* problema = consulta.IsEmpty()                               ? " não encontrado!"
                           : consulta.FieldByName("ATIVO").AsInteger() == 0 ? " não ativado!"
                                                                            : nullptr;
    if (problema != nullptr) {
        requireApplication().messageBox(std::string("\"Objeto de Custo\"") + problema, kAdvertencia,
                                        ui::MB_OK | ui::MB_ICONWARNING);
        // Unlike a refused account, this does not abort: the focus goes back to the field and the
        // typed code stays there for correction.
        if (visible() && dbObjCusto->canFocus()) focusControl(dbObjCusto);
        return;
    }
    MainTable->FieldByName("DESCRICAO_OBJ").setValue(consulta.FieldByName("DESCRICAO").Value());
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_EmpenhoClick(ui::TComponent*) {
    if (visible() && dbEmpenho->canFocus()) focusControl(dbEmpenho);
    std::string lista;
    forms::TParametrosPesquisa parametros;
    if (!estoque()) {
        lista = ListaEmpenhoMaterial();
        parametros.push_back({"codigo_material", ItemCompra != nullptr
                                                     ? ItemCompra->FieldByName("CODIGO_MATERIAL").Value()
                                                     : rtl::Null()});
    } else {
        // The search list follows the same split as the check in dbEmpenhoExit; if one changes,
        // the other must too, or the clerk could pick accounts that are then refused.
        lista = plano_contas_unificado != 0 ? ListaEmpenhoContaUnificada() : ListaEmpenhoUsuario();
        parametros.push_back({"empresa", Empresa});
    }
    const rtl::Variant conta =
        forms::F_PesquisaGlobalXE->Open(lista, 2, 2, 1, forms::pgWordSearch, "", parametros);
    // A null result means nothing was chosen, and the share is left as it was, not even put into
    // edit.
    if (conta.isNull()) return;
    if (MainTable->State() != data::TDataSetState::dsEdit &&
        MainTable->State() != data::TDataSetState::dsInsert)
        MainTable->Edit();
    MainTable->FieldByName("CODIGO_EMPENHO").setValue(conta);
    MainTable->FieldByName("DESCRICAO_EMPENHO")
        .setValue(
            frame::BuscaCampoXE("NOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "ATIVO = 1", conta));
    // Writing the field from code does not fire the edit's exit event, so it is called by hand.
    // The chosen account thus passes the same validation as a typed one and has its cost-object
    // rule applied; on success the description is written again from there.
    dbEmpenhoExit(dbEmpenho);
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::b_ObjCustoClick(ui::TComponent*) {
    if (visible() && dbObjCusto->canFocus()) focusControl(dbObjCusto);
    // Rerun so that Q_ContaContabil describes the share's current account before its object count
    // decides the list below.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO").AsFloat());
    std::string lista = ListaObjetosAtivos();
    forms::TParametrosPesquisa parametros;
    // An account with two or more objects of its own, say 3, limits the search to those; with 0
    // the search offers the general list of active objects. The tests for an open, non-empty query
    // come first because the field is read from its row.
    if (plano_contas_unificado == 1 && Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
        Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsFloat() >= 2) {
        lista = ListaObjetosDaConta();
        parametros.push_back(
            {"codigo_conta_contabil", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").Value()});
    }
    const rtl::Variant objeto =
        forms::F_PesquisaGlobalXE->Open(lista, 1, 2, 1, forms::pgWordSearch, "", parametros);
    if (objeto.isNull()) return;
    if (MainTable->State() != data::TDataSetState::dsEdit &&
        MainTable->State() != data::TDataSetState::dsInsert)
        MainTable->Edit();
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO").setValue(objeto);
    MainTable->FieldByName("DESCRICAO_OBJ")
        .setValue(frame::BuscaCampoXE("NOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                      " ATIVO = 1 ", objeto));
}

void TF_OrdemCompraDiretaDetalheItemDistribuicao::B_NovoClick(ui::TComponent* sender) {
    TCF_DetailGridXE::B_NovoClick(sender);
    // The totals come from a query of their own, which does not follow changes to the shares;
    // reopening it refreshes the distributed and remaining amounts on the labels. The guards cover
    // a window that Liga has not yet bound.
    if (totais_ != nullptr && totais_->DataSet() != nullptr) {
        totais_->DataSet()->Close();
        totais_->DataSet()->Open();
    }
}

// Removes every share of the item and leaves commit or rollback to the caller. Requiring an open
// transaction ties the deletion to the item's save: if that save is rolled back, the shares come
// back with it.
void ExcluiDistribuicaoItem(double idItemCompra) {
    data::TFDConnection& conexao = frame::DBXConnection();
    if (!conexao.InTransaction())
        throw rtl::Error("As distribuições do item só são excluídas dentro da gravação do item.");
    data::TFDQuery exclui("qryExcluiDistribuicao");
    exclui.setConnection(&conexao);
    exclui.SQL().setText(DeleteDistribuicaoItem());
    exclui.ParamByName("ID_ITEM_COMPRA").setAsFloat(idItemCompra);
    exclui.ExecSQL();
}

} // namespace exportsettings
