// The rules an item of a purchase order passes before it is posted: the food-safety rule (traced
// materials only from a currently homologated supplier, no mixing of traced and untraced items) and
// the purchase authority rule sets of stock items.
#include "export/purchases/ConsultasOrdemCompra.h"
#include "export/purchases/ExecucaoCompra.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"
#include "export/purchases/U_OrdemCompraDiretaDetalheItem.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "frame/Global_Library.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/MessageBox.h"

#include <memory>

namespace exportsettings {

namespace {

// Decides whether an item may be posted to a purchase order. Q_ItemCompraBeforePost is the entry:
// it copies the quantity, runs regrasBRC when the parameter asks for it, and then regrasAlcada. A
// failed check ends in recusaItemCompra, which shows its message and raises the abort, so the
// later checks do not run and the post does not go through. Both rule methods compare the item
// with what the order already holds, the first through FItensRastreados and the second through the
// first item included.
[[noreturn]] void recusaItemCompra(const std::string& texto,
                                   ui::TMsgDlgType tipo = ui::TMsgDlgType::mtError) {
    frame::Application().messageDlg(texto, tipo, ui::mbOKOnly);
    rtl::abort();
}

} // namespace

void TF_OrdemCompraDiretaDetalhe::Q_ItemCompraBeforePost(data::TDataSet& item) {
    // Overwritten on each post, edits included, and before the rules run, so a refused item
    // already carries the copied quantity.
    item.FieldByName("QUANTIDADE_GERADA").setValue(item.FieldByName("QUANTIDADE").Value());
    // A closed parameter query or an absent column gives null, which leaves the food-safety rule
    // off just as any value other than 1 does.
    const data::TField* brc =
        lista.Q_Parametros->Active() ? lista.Q_Parametros->FindField("UTILIZA_NORMATIVA_BRC") : nullptr;
    if (brc != nullptr && !lista.Q_Parametros->IsEmpty() && brc->AsInteger() == 1) regrasBRC(item);
    regrasAlcada(item);
}

// FItensRastreados steers the mixing checks: above zero the order has traced items, zero means
// untraced ones, and a negative value passes both checks. With 2 traced items, an item of type 0
// is refused; with 0, an item of type 5 is refused; with 2, an item of type 5 goes on to the
// homologation checks.
void TF_OrdemCompraDiretaDetalhe::regrasBRC(data::TDataSet& item) {
    auto consulta = compra::Abre(compra::SelectFornecedorHomologBRC(),
                                 {{"codigo_fornecedor", campo("CODIGO_FORNECEDOR").Value()}});
    // Only a reference: consulta owns the query and has to stay in scope while it is read.
    data::TQuery& homologacoes = *consulta;
    const double tipo = item.FieldByName("ID_TIPO_MATERIAL_BRC").AsFloat();
    if (FItensRastreados > 0 && tipo <= 0)
        recusaItemCompra(
            "ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
            "Por favor verifique.");
    if (FItensRastreados == 0 && tipo > 0)
        recusaItemCompra("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
                         "rastreado. Por favor verifique.");
    // An untraced item that passed the mixing checks needs no homologation.
    if (tipo <= 0) return;
    // The emptiness test comes first so that no field is read without a row. Only the row the
    // query opens on is judged, and letter case does not matter.
    if (homologacoes.IsEmpty() ||
        rtl::UpperCase(homologacoes.FieldByName("DESCRICAO_SITUACAO").AsString()) != "VIGENTE")
        recusaItemCompra(
            "ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique.");
    // The material type is looked up under the very homologation whose status was just accepted.
    if (!compra::TemLinha(
            compra::SelectTipoMaterialHomologBRC(),
            {{"id_homolog_fornecedor", homologacoes.FieldByName("ID_HOMOLOG_FORNECEDOR").Value()},
             {"id_tipo_material_brc", tipo}}))
        recusaItemCompra("ATENÇÃO! O Tipo de Material " + rtl::FloatToStr(tipo) + " - " +
                         item.FieldByName("DESCRICAO_TIPO_MATERIAL_BRC").AsString() +
                         " não está homologado para o fornecedor informado. Por favor verifique.");
}

// Looks up the authority rules for the family and group of the item's material, then checks that
// they agree with those of the order's first item of the same application type. Companies without
// the feature switched on and items whose TIPO_APLICACAO is not "E" leave before any rule is read.
void TF_OrdemCompraDiretaDetalhe::regrasAlcada(data::TDataSet& item) {
    const rtl::Variant empresa = lista.qryEmpresa->FieldByName("CODIGO_EMPRESA").Value();
    auto ativa =
        compra::Abre(compra::SelectAtivarAlcadas(), {{"codigo_empresa", empresa}}, &frame::Database1());
    if (ativa->IsEmpty() || ativa->Fields()[0].AsInteger() != 1) return;
    if (item.FieldByName("TIPO_APLICACAO").AsString() != "E") return;
    auto consulta = compra::Abre(compra::SelectDadosPrimeiroItemIncluido(),
                                 {{"NUMERO_ORDEM_COMPRA", campo("NUMERO_ORDEM_COMPRA").AsFloat()},
                                  {"ANO_ORDEM_COMPRA", campo("ANO_ORDEM_COMPRA").AsFloat()},
                                  {"TIPO", item.FieldByName("TIPO_APLICACAO").AsString()}});
    data::TQuery& primeiro = *consulta;
    // With no item included yet, family and group are both 0, and that pair goes into the union
    // query below.
    const int familiaPrimeiro = primeiro.IsEmpty() ? 0 : primeiro.FieldByName("CODIGO_FAMILIA").AsInteger();
    const int grupoPrimeiro = primeiro.IsEmpty() ? 0 : primeiro.FieldByName("CODIGO_GRUPO").AsInteger();
    auto material =
        compra::Abre(compra::SelectFamiliaGrupoMaterial(),
                     {{"codigo_material", item.FieldByName("CODIGO_MATERIAL").Value()}}, &frame::Database1());
    // A material that is not found also yields 0, so the messages then show "0 - " with no
    // description.
    const double familia = material->IsEmpty() ? 0 : material->FieldByName("codigo_familia").AsFloat();
    const double grupo = material->IsEmpty() ? 0 : material->FieldByName("codigo_grupo").AsFloat();
    const std::string familiaGrupo =
        rtl::FloatToStr(familia) + " - " +
        (material->IsEmpty() ? std::string() : material->FieldByName("descricao_familia").AsString());
    const std::string grupoTexto =
        rtl::FloatToStr(grupo) + " - " +
        (material->IsEmpty() ? std::string() : material->FieldByName("descricao_grupo").AsString());
    auto regras =
        compra::Abre(compra::SelectRegrasGrupo(),
                     {{"codigo_empresa", empresa}, {"codigo_familia", familia}, {"codigo_grupo", grupo}},
                     &frame::Database1());
    if (regras->IsEmpty()) {
        // Set before the refusal because recusaItemCompra does not return. The item window must
        // exist at this point, since its pointer is used directly.
        F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = true;
        recusaItemCompra(
            "Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de "
            "Alçada de compras tipo \"Estoque\" para a Família: " +
                familiaGrupo + " e o Grupo: " + grupoTexto,
            ui::TMsgDlgType::mtWarning);
    }
    auto uniao = compra::Abre(compra::SelectUniaoRegrasGrupo(),
                              {{"codigo_empresa", empresa},
                               {"codigo_familia_1", familia},
                               {"codigo_grupo_1", grupo},
                               {"codigo_familia_2", familiaPrimeiro},
                               {"codigo_grupo_2", grupoPrimeiro}},
                              &frame::Database1());
    // The two family and group pairs may yield at most one row together: 0 or 1 lets the item
    // pass, while 2 means the rules differ and refuses it.
    if (uniao->RecordCount() > 1) {
        F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao = true;
        recusaItemCompra(
            "Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada "
            "para a Família " +
                familiaGrupo + " e o Grupo " + grupoTexto + " diverge da regra dos ítens já incluídos!",
            ui::TMsgDlgType::mtWarning);
    }
}

} // namespace exportsettings
