// The label reading window's pallet labels: the pallet's checks and the move of the pallet with its
// boxes in one transaction.
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"

#include "platform/data/Database.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/StrConv.h"
#include "platform/rtl/Utf8.h"

#include <exception>

namespace exportorders {

// Turns a pallet label reading into a move of the whole pallet from one sales order to another.
// LeEtiquetaPallet takes the number from the reading, loads the pallet, refuses it with a message
// at the first check that fails and asks for confirmation before calling TransferePallet. That
// method relies on numero_pallet and the still open Q_BuscaPallet left by the reading, and adds
// the boxes to the count only after the move has succeeded.
rtl::Variant TF_OrdemVendaLeituraEtiquetas::numeroPalletParametro() const {
    // Raises for a number that is not one, before anything reaches the database.
    return rtl::Variant(static_cast<double>(rtl::StrToInt64(rtl::utf8::trim(numero_pallet))));
}

void TF_OrdemVendaLeituraEtiquetas::LeEtiquetaPallet() {
    numero_pallet = rtl::utf8::copy(DadosEntrada, 2, 14);
    const rtl::Variant idPallet = numeroPalletParametro();
    Q_BuscaPallet->Close();
    Q_BuscaPallet->ParamByName("ID_PALLET").setValue(idPallet);
    Q_BuscaPallet->Open();
    if (Q_BuscaPallet->IsEmpty()) return mostraMensagem("Pallet não encontrado !");
    if (Q_BuscaPallet->FieldByName("CODIGO_PRODUTO").AsString() != produtoTransferencia())
        return mostraMensagem("O Produto informado não pertence ao Pallet Lido!");
    const data::TField& ordem = Q_BuscaPallet->FieldByName("ID_ORDEM_VENDA");
    // A pallet without an order counts as order 0, so it passes only when the source order is 0
    // too.
    if ((ordem.IsNull() ? 0 : ordem.AsFloat()) != OrdemVendaOrigem)
        return mostraMensagem("Este Pallet não pertence a Ordem de Venda Origem !");
    if (Q_BuscaPallet->FieldByName("SITUACAO").AsString() == "E") return mostraMensagem("Pallet encerrado! ");
    const std::string recusa = recusaDestinoPallet();
    if (!recusa.empty()) return mostraMensagem(recusa);
    if (!perguntaSimNao("Este Pallet possui: " + Q_BuscaPallet->FieldByName("QUANTIDADE_CAIXAS").AsString() +
                        " caixas. \nDeseja transferir todas as caixas deste pallet?"))
        return;
    TransferePallet();
}

void TF_OrdemVendaLeituraEtiquetas::TransferePallet() {
    const rtl::Variant idPallet = numeroPalletParametro();
    data::TDatabase& banco = Q_TransferePallet->database();
    // A transaction already open is joined: commit and rollback then stay with whoever started it.
    const bool propria = !banco.InTransaction();
    bool movido = false;
    try {
        if (propria) banco.StartTransaction();
        // The box statement gets no source order, so it cannot notice a pallet that changed order
        // since it was read. The pallet statement does bind the source, and its row count decides
        // for both.
        Q_TransfereCaixasPallet->ParamByName("ID_ORDEM_VENDA_DESTINO").setAsFloat(OrdemVendaDestino);
        Q_TransfereCaixasPallet->ParamByName("ID_PALLET").setValue(idPallet);
        Q_TransfereCaixasPallet->ExecSQL();
        Q_TransferePallet->ParamByName("ID_ORDEM_VENDA_DESTINO").setAsFloat(OrdemVendaDestino);
        Q_TransferePallet->ParamByName("ID_PALLET").setValue(idPallet);
        Q_TransferePallet->ParamByName("ID_ORDEM_VENDA_ORIGEM").setAsFloat(OrdemVendaOrigem);
        Q_TransferePallet->ExecSQL();
        // A pallet moved meanwhile by someone else leaves its boxes where they were.
        if (Q_TransferePallet->RowsAffected() != 1)
            throw rtl::Error("Pallet " + numero_pallet + " alterado.");
        if (propria) banco.Commit();
        movido = true;
    } catch (const std::exception&) {
        // InTransaction is asked again because StartTransaction itself may have failed, leaving
        // nothing to roll back.
        if (propria && banco.InTransaction()) banco.Rollback();
    }
    if (!movido) return mostraMensagem("Erro na transferência do pallet para a nova ordem de venda !");
    AcumulaCaixas(Q_BuscaPallet->FieldByName("QUANTIDADE_CAIXAS").AsInteger());
}

} // namespace exportorders
