// What the Morvit, Morvit Norte and Quandel transit guides share.
#include "printing/guides/GuiaMorvitComum.h"

#include "frame/DataModule_Library.h"

#include <memory>

namespace printing::morvitguia {

// Building blocks for several guide layouts: item columns placed where the caller asks, a database
// lookup that replaces the senders for one plant, and two short footer texts. The functions keep
// no state; the column callbacks read the row they are handed when they run.
std::vector<ColunaItem> colunasItem(int descricao, int peso, int quantidade, int natureza) {
    return {
        {descricao, [](const data::TDataSet& r) { return texto(r, "DESCRICAO"); }},
        {peso, [](const data::TDataSet& r) { return formataPeso(numero(r, "PESO"), 15); }},
        {quantidade, [](const data::TDataSet& r) { return formataQuantidade(numero(r, "QUANTIDADE"), 9); }},
        {natureza, [](const data::TDataSet& r) { return texto(r, "NATUREZA_VOLUME"); }},
    };
}

std::optional<Remetentes> remetentesVelqueria(const data::TDataSet& relatorio) {
    // An exact, case-sensitive match; a miss returns before a query is created.
    if (texto(relatorio, "REMETENTE") != remetenteVelqueria) return std::nullopt;
    auto empresa = std::make_unique<data::TQuery>();
    empresa->setDatabase(&frame::Database1());
    empresa->SQL().BeginUpdate();
    empresa->SQL().Add("Select Razao_Social");
    empresa->SQL().Add("  from novra_fis.empresa");
    empresa->SQL().Add(" where codigo_empresa = 3");
    empresa->SQL().EndUpdate();
    empresa->Open();
    Remetentes remetentes;
    // Without a row the sender stays empty, yet a value is still returned, so a caller that tests
    // the optional does not fall back to its own sender rule.
    if (!empresa->IsEmpty()) remetentes.remetente = empresa->FieldByName("Razao_Social").AsString();
    remetentes.embarcador = "FRIGORIFICO MORVIT LTDA";
    return remetentes;
}

std::string diversosOu(const host::TF_CertificadoInspecao& janela, const std::string& valor) {
    return janela.ImprimeDiversos ? "DIVERSOS" : valor;
}

// With "-12" and "-18" this gives "-12 -18"; two empty edits still give one blank.
std::string graus(const host::TF_CertificadoInspecao& janela) {
    return janela.edGrau1->text() + " " + janela.edGrau2->text();
}

} // namespace printing::morvitguia
