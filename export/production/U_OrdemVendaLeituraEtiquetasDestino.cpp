// The label reading window's destination checks, the same the transfer window runs: the label's product
// must be an item of the destination order and its production company released for it.
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"

namespace exportorders {

namespace {

constexpr const char* kProdutoForaDestinoLeitura =
    "Operação não Permitida! O Produto da Etiqueta selecionada não pertence à Ordem de Venda Destino!";
constexpr const char* kEmpresaForaDestinoLeitura =
    "Operação não Permitida! A Empresa de Produção da Etiqueta selecionada não possui permissão de "
    "produção na Ordem de Venda Destino!";

bool leituraEtiquetasAchou(data::TQuery& consulta, double ordem, const char* parametro,
                           const rtl::Variant& valor) {
    consulta.Close();
    consulta.ParamByName("ID_ORDEM_VENDA").setAsFloat(ordem);
    consulta.ParamByName(parametro).setValue(valor);
    consulta.Open();
    return !consulta.IsEmpty();
}

} // namespace

std::string TF_OrdemVendaLeituraEtiquetas::recusaDestino(const rtl::Variant& sequencialProduto,
                                                         const rtl::Variant& codigoEmpresa) {
    if (!leituraEtiquetasAchou(*Q_ProdutoDestino, OrdemVendaDestino, "SEQUENCIAL_PRODUTO", sequencialProduto))
        return kProdutoForaDestinoLeitura;
    if (!leituraEtiquetasAchou(*Q_EmpresaDestino, OrdemVendaDestino, "CODIGO_EMPRESA", codigoEmpresa))
        return kEmpresaForaDestinoLeitura;
    return {};
}

std::string TF_OrdemVendaLeituraEtiquetas::recusaDestinoPallet() {
    const rtl::Variant idPallet = Q_BuscaPallet->FieldByName("ID_PALLET").Value();
    if (!leituraEtiquetasAchou(*Q_ProdutoDestino, OrdemVendaDestino, "SEQUENCIAL_PRODUTO",
                               Q_BuscaPallet->FieldByName("SEQUENCIAL_PRODUTO").Value()))
        return kProdutoForaDestinoLeitura;
    Q_CaixasPallet->Close();
    Q_CaixasPallet->ParamByName("ID_PALLET").setValue(idPallet);
    Q_CaixasPallet->Open();
    // The rows are fetched whole at opening: the checks below may reopen the other queries.
    for (Q_CaixasPallet->First(); !Q_CaixasPallet->Eof(); Q_CaixasPallet->Next()) {
        std::string recusa = recusaDestino(Q_CaixasPallet->FieldByName("SEQUENCIAL_PRODUTO").Value(),
                                           Q_CaixasPallet->FieldByName("CODIGO_EMPRESA_PRODUCAO").Value());
        if (!recusa.empty()) return recusa;
    }
    return {};
}

} // namespace exportorders
