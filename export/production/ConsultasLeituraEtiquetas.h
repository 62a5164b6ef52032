// The statements of the label reading window: the reader's station settings, the bar-code layouts,
// the box and pallet read, the destination's checks and the transfers. Every value is a parameter.
#pragma once

#include <string>

namespace exportorders {

// :ESTACAO, :CODIGO_EMPRESA.
std::string SelectParametroLeitorEtiquetas();
// :CODIGO_EMPRESA.
std::string SelectParametrosMensagemEtiquetas();
// The layout items for the code length :CAMPO_CHAVE, of the column :COLUNA_RELACIONADA or, when it is
// null, all of them.
std::string SelectLayoutCodigoBarrasLeitura();
// The box :NUMERO_CAIXA outside loose orders, with its order (its own, else its production plan's)
// and its production company (its line's, else its warehouse's).
std::string SelectLoteEntradaLeitura();
// The pallet :ID_PALLET not stored away, with the number of its boxes for a normal pallet.
std::string SelectPalletLeitura();
// The distinct products and production companies of the boxes on the pallet :ID_PALLET.
std::string SelectCaixasPalletLeitura();
// A row when the product :SEQUENCIAL_PRODUTO is an item of the order :ID_ORDEM_VENDA.
std::string SelectProdutoOrdemDestinoLeitura();
// A row when the company :CODIGO_EMPRESA is released for the order :ID_ORDEM_VENDA.
std::string SelectEmpresaOrdemDestinoLeitura();
// Moves the one box :ID_LOTE_ENTRADA to :ID_ORDEM_VENDA_DESTINO while it still is the origin's.
std::string UpdateCaixaLeitura();
// Moves the boxes of the pallet :ID_PALLET, then the pallet itself while it is the origin's.
std::string UpdateCaixasPalletLeitura();
std::string UpdatePalletLeitura();

} // namespace exportorders
