// The label reading window's box labels: the box number from the bar-code layout, the box's checks and
// the move of the one box read.
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"

#include "frame/RotinasBanco.h"
#include "platform/rtl/Utf8.h"

#include <exception>

namespace exportorders {

namespace {

// The order key of a field: null and 0 both mean none.
double leituraEtiquetasOrdemDe(const data::TField& campo) {
    // Folding null into 0 lets callers compare orders as plain numbers.
    return campo.IsNull() ? 0 : campo.AsFloat();
}

} // namespace

// Finds the box number through the layout, loads the box, and runs the checks in order. The first
// refusal shows its message and returns, so nothing is written before TransfereCaixa.
void TF_OrdemVendaLeituraEtiquetas::LeEtiquetaCaixa() {
    const int tamanhoCodigo = static_cast<int>(rtl::utf8::length(DadosEntrada));
    AbreLayoutCodigoBarras("NUMERO_CAIXA", tamanhoCodigo);
    const data::TField& digitos = Q_ParametroCodigoBarras->FieldByName("QTD_DIGITOS");
    const data::TField& posicao = Q_ParametroCodigoBarras->FieldByName("POSICAO");
    // Positions count from 1. Zero digits are accepted, since the factory code's digits may still
    // be added below.
    if (Q_ParametroCodigoBarras->IsEmpty() || digitos.IsNull() || posicao.IsNull() ||
        digitos.AsInteger() < 0 || posicao.AsInteger() < 1) {
        mostraMensagem("Código de barra inválido !");
        return;
    }
    // Both numbers are copied here because digitos and posicao refer to fields of the query that
    // the next call reopens.
    int tamanho = digitos.AsInteger();
    const int inicio = posicao.AsInteger();
    AbreLayoutCodigoBarras("CODIGO_FABRICA", tamanhoCodigo);
    const rtl::Variant imprimeEmpresa =
        frame::BuscaCampo("NOVRA_PCP.PARAMETRO_NUMERO_ETIQUETA", "IMPRIME_EMPRESA", "CODIGO_EMPRESA", "",
                          frame::EmpresaAtual());
    // The factory digits lengthen the cut without moving its start: position 3 with 8 digits, plus
    // 2 for the factory, takes 10 characters from position 3.
    if (!imprimeEmpresa.isNull() && imprimeEmpresa.asString() == "1" && !Q_ParametroCodigoBarras->IsEmpty())
        tamanho += Q_ParametroCodigoBarras->FieldByName("QTD_DIGITOS").AsInteger();
    numero_caixa = rtl::utf8::copy(DadosEntrada, inicio, tamanho);
    // A code too short for its layout ends here without a message: 12 characters cut from position
    // 5 yield 8, fewer than the 10 wanted.
    if (static_cast<int>(rtl::utf8::length(numero_caixa)) < tamanho) return;

    Q_LoteEntrada->Close();
    Q_LoteEntrada->ParamByName("NUMERO_CAIXA").setAsString(numero_caixa);
    Q_LoteEntrada->Open();
    if (Q_LoteEntrada->IsEmpty()) return mostraMensagem("Etiqueta não localizada!");
    const data::TDataSet& caixa = *Q_LoteEntrada;
    if (caixa.FieldByName("COD_PRODUTO").AsString() != produtoTransferencia())
        return mostraMensagem("O Produto informado não pertence a caixa lida!");
    // For a box on a pallet the order is taken from the pallet's record; for a loose box, from its
    // own.
    const bool emPallet = !caixa.FieldByName("ID_PALLET").IsNull();
    if (emPallet) {
        Q_BuscaPallet->Close();
        Q_BuscaPallet->ParamByName("ID_PALLET").setValue(caixa.FieldByName("ID_PALLET").Value());
        Q_BuscaPallet->Open();
        if (Q_BuscaPallet->IsEmpty())
            return mostraMensagem("Esta caixa pertence a um Pallet não localizado!");
        if (leituraEtiquetasOrdemDe(Q_BuscaPallet->FieldByName("ID_ORDEM_VENDA")) != OrdemVendaOrigem)
            return mostraMensagem("Este Pallet não pertence a Ordem de Venda Origem !");
        // A closed pallet moves on neither path.
        if (Q_BuscaPallet->FieldByName("SITUACAO").AsString() == "E")
            return mostraMensagem("Pallet encerrado! ");
        // Set only after the pallet passed its checks. This text is what later makes
        // TransfereCaixa move the whole pallet.
        numero_pallet = Q_BuscaPallet->FieldByName("ID_PALLET").AsString();
    } else {
        const double ordem = leituraEtiquetasOrdemDe(caixa.FieldByName("ID_ORDEM_VENDA"));
        // Tested before the comparison with the origin, so a box without an order gets its own
        // message.
        if (ordem == 0) return mostraMensagem("Esta caixa não pertence a nenhuma Ordem de Venda !");
        if (ordem != OrdemVendaOrigem)
            return mostraMensagem("Esta caixa não pertence a Ordem de Venda Origem !");
    }
    if (caixa.FieldByName("EXPEDIDO").AsString() == "1")
        return mostraMensagem("Esta caixa está expedida no sistema !");
    if (caixa.FieldByName("CANCELADO").AsString() == "1")
        return mostraMensagem("Esta caixa está cancelada no sistema !");
    // Moving a pallet takes all its boxes along, so its product and each of its boxes are checked,
    // not just the one read.
    const std::string recusa = emPallet ? recusaDestinoPallet()
                                        : recusaDestino(caixa.FieldByName("SEQUENCIAL_PRODUTO").Value(),
                                                        caixa.FieldByName("CODIGO_EMPRESA_PRODUCAO").Value());
    if (!recusa.empty()) return mostraMensagem(recusa);
    // Asked last, so the user confirms only a move that passed the checks above. Declining leaves
    // everything as it was.
    if (emPallet && !perguntaSimNao("Esta caixa pertence a um pallet que possui " +
                                    Q_BuscaPallet->FieldByName("QUANTIDADE_CAIXAS").AsString() +
                                    " caixas.\nSomente será possível transferir todas as caixas do pallet.\n"
                                    "Deseja transferir todas as caixas?"))
        return;
    TransfereCaixa();
}

void TF_OrdemVendaLeituraEtiquetas::TransfereCaixa() {
    // The pallet path has its own update, and the single-box query below is not run.
    if (!numero_pallet.empty()) return TransferePallet();
    bool movida = false;
    try {
        // The one box that was checked, and only while it still is the origin's.
        Q_TransfereCaixa->ParamByName("ID_ORDEM_VENDA_DESTINO").setAsFloat(OrdemVendaDestino);
        Q_TransfereCaixa->ParamByName("ID_LOTE_ENTRADA")
            .setValue(Q_LoteEntrada->FieldByName("ID_LOTE_ENTRADA").Value());
        Q_TransfereCaixa->ParamByName("ID_ORDEM_VENDA_ORIGEM").setAsFloat(OrdemVendaOrigem);
        Q_TransfereCaixa->ExecSQL();
        // Exactly one row must change. Zero means the box no longer met the update's conditions,
        // and that is reported like a database error.
        movida = Q_TransfereCaixa->RowsAffected() == 1;
    } catch (const std::exception&) {
        movida = false;
    }
    if (!movida) return mostraMensagem("Erro na transferência da caixa para a nova ordem de venda !");
    // Reached only after a successful update, so refused or failed boxes do not enter the total.
    AcumulaCaixas(1);
}

} // namespace exportorders
