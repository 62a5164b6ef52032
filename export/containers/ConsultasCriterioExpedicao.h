// The statements of a container item's shipping criteria in the Oracle dialect: the item's criteria and
// their writes, the quantity already given to the item's other criteria, the container's products
// against the current criterion, and the copy of a criterion to another item of the container.
#pragma once

#include <string>

namespace exportorders {

// Q_CriterioExpedicao: the criteria of item :id_container_produto, by start date and key.
std::string SelectCriteriosExpedicaoItem();
// Upd_CriterioExpedicao: the insert of every column, the update of the dates, the quantity and the
// user by the old key, and the delete by the old key.
std::string InsertCriterioExpedicaoItem();
std::string UpdateCriterioExpedicaoItem();
std::string DeleteCriterioExpedicaoItem();
// One row, TOTAL: the quantities stored for item :id_container_produto other than criterion
// :id_criterio_exp_container (none counts 0) plus :quantidade.
std::string SelectTotalCriteriosExpedicaoItem();
// Q_Produtos: one row per item of container :id_container with its company, product code and
// description, and ALTERAR 1 when that item holds a criterion from :data_inicial to :data_final of
// :quantidade (with that criterion's dates and quantity), else 0; by container, company and
// description.
std::string SelectProdutosCriterioExpedicao();
// The ids of the items of container :id_container of company :codigo_empresa and product
// :sequencial_produto.
std::string SelectItensDestinoCriterioExpedicao();
// The copy of a criterion to item :id_container_produto (container, company and product given), its
// key from the criteria sequence; and the removal of that item's criteria equal to it.
std::string InsertCopiaCriterioExpedicao();
std::string DeleteCopiasCriterioExpedicao();

} // namespace exportorders
