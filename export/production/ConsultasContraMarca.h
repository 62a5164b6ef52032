// The statements of the order's counter marks in the Oracle dialect: the tab's rows with their writes,
// the mark window's lines with theirs, the production test and the sums the lines are checked with.
#pragma once

#include <string>

namespace exportorders {

// Q_ContraMarca: one row per line of each mark of :id_ordem_venda (a mark without lines gives one row),
// by mark: the mark's columns, DESC_CONTRA_MARCA (id " - " name), the line's ID_OV_CONTRA_MARCA_ITEM,
// the item's product with DESC_TIPO_UNIDADE ("Peso" for unit P, else "Unidade"), VOLUME (the item's
// pieces, else the line's quantity in boxes, whole) and PESO (the line's kilograms). A product without a
// net weight gives no volume of weight or weight of boxes (null, not a division error).
std::string SelectContraMarcaOrdem();
// upd_ContraMarca: the mark row only; the update writes its five columns by the old key.
std::string InsertContraMarcaOrdem();
std::string UpdateContraMarcaOrdem();
std::string DeleteContraMarcaOrdem();
// Q_ContraMarcaItem: the lines of :id_ordem_venda_contra_marca with their product, unit text, VOLUME
// (boxes of weight rounded up), PESO and SELECIONADO 0.
std::string SelectContraMarcaItem();
// upd_ContraMarcaItem: the line's four stored columns.
std::string InsertContraMarcaItem();
std::string UpdateContraMarcaItem();
std::string DeleteContraMarcaItem();
// "quantidade" (lots) and "peso" produced for the production-order items of :id_ordem_venda.
std::string SelectProducaoContraMarca();
// QUANTIDADE: the summed quantity to produce planned for line :id_ov_contra_marca_item (0 without
// plans), ORDENS: "OP " and each production order, joined by commas, at most 100 characters.
std::string SelectProgramadoContraMarca();
// QUANTIDADE: the summed quantity of the lines of :id_ordem_venda's marks for product :codigo_produto,
// line :id_ov_contra_marca_item left out (none when null); 0 without lines.
std::string SelectOutrasContraMarcas();

} // namespace exportorders
