// The stored rows the purchase demo prints after its steps: the order header with its situation, the
// items, the financial distribution, the installments, the supplier's payment data and the queued
// notification. Header only: the demo program and its test share it.
#pragma once

#include "platform/data/sqlite/Connection.h"
#include "refdb/ResultText.h"

#include <ostream>
#include <string>

namespace purchasedemo {

// The header, items, shares and installments of the order (year, number), and its notification.
inline void ImprimeLinhasOrdemCompra(db::Connection& conexao, double ano, double numero, std::ostream& out) {
    // Both key values are bound by name, so each statement passed in must use :ANO and :NUMERO.
    // The title goes out before the statement runs, so if a query raises, the last title printed
    // tells which section failed and the sections before it stay on the stream.
    auto consulta = [&conexao, ano, numero, &out](const char* titulo, const std::string& sql) {
        db::Params chave{{"ANO", ano}, {"NUMERO", numero}};
        out << titulo << ":\n" << refdb::resultText(conexao.execute(sql, chave));
    };
    // Year and number together identify the order, so both are matched between table and view. The
    // join is an inner one: an order the view does not return prints no row here even if its table
    // row exists.
    consulta("Ordem de compra",
             "SELECT O.NUMERO_ORDEM, O.ID_ORDEM_VENDA, O.CODIGO_FORNECEDOR, V.RAZAO_SOCIAL_FORNECEDOR, "
             "V.CODIGO_CATEGORIA, O.VALOR_TOTAL, O.ID_CONDICAO_PAGAMENTO_COMPRA, O.APROVADO, O.ENVIADA, "
             "V.SITUACAO_COMPRA FROM NOVRA_MAT.ORDEM_COMPRA O, NOVRA_MAT.V_ORDEM_COMPRA_DIRETA V WHERE "
             "V.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND V.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND "
             "O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO");
    // An item whose material is not registered drops out of this section, because the material
    // join has no outer mark.
    consulta("Itens",
             "SELECT I.ID_ITEM_COMPRA, I.CODIGO_MATERIAL, M.NOME, I.TIPO_APLICACAO, I.QUANTIDADE, "
             "I.VALOR_UNITARIO, I.VALOR_TOTAL, I.APROVADO FROM NOVRA_MAT.ITEM_COMPRA I, NOVRA_MAT.MATERIAL M "
             "WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND I.ANO_ORDEM_COMPRA = :ANO AND "
             "I.NUMERO_ORDEM_COMPRA = :NUMERO ORDER BY I.ID_ITEM_COMPRA");
    // Shares carry no order key of their own here and are reached through their item. The (+)
    // joins keep a share whose account or cost object has no match, with an empty description. The
    // demo's item of 40 x 45 = 1800 is entered as 1200 on account 41201 and 600 on 41202.
    consulta("Distribuição financeira",
             "SELECT C.ID_ITEM_COMPRA, C.CODIGO_EMPENHO, E.DESCRICAO EMPENHO, C.CODIGO_OBJETO_CUSTO, "
             "O.DESCRICAO OBJETO_CUSTO, C.VALOR FROM NOVRA_MAT.ITEM_COMPRA_CUSTO C, NOVRA_MAT.ITEM_COMPRA I, "
             "NOVRA_GER.EMPENHO E, NOVRA_GER.OBJETO_CUSTO O WHERE I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA AND "
             "E.CODIGO_EMPENHO (+) = C.CODIGO_EMPENHO AND O.CODIGO_OBJETO_CUSTO (+) = C.CODIGO_OBJETO_CUSTO "
             "AND I.ANO_ORDEM_COMPRA = :ANO AND I.NUMERO_ORDEM_COMPRA = :NUMERO ORDER BY "
             "C.ID_ITEM_COMPRA_CUSTO");
    // Installments with the same due date have no fixed order between them.
    consulta("Parcelas",
             "SELECT P.CODIGO_FORMA_PAGAMENTO, F.DESCRICAO, P.PERCENTUAL_PAGAMENTO, P.DATA_VENCIMENTO, "
             "P.VALOR_PARCELA FROM NOVRA_MAT.PAGAMENTO_ORDEM P, NOVRA_MAT.FORMA_PAGAMENTO F WHERE "
             "F.CODIGO_FORMA_PAGAMENTO (+) = P.CODIGO_FORMA_PAGAMENTO AND P.ANO_ORDEM_COMPRA = :ANO AND "
             "P.NUMERO_ORDEM_COMPRA = :NUMERO ORDER BY P.DATA_VENCIMENTO");
    // The supplier is found through the order, and a supplier without a matching bank still
    // prints, with an empty bank name.
    consulta(
        "Pagamento do fornecedor",
        "SELECT F.CODIGO_FORNECEDOR, F.FORMA_LANCAMENTO, F.CODIGO_BANCO, B.NOME BANCO, F.CODIGO_AGENCIA, "
        "F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, "
        "NOVRA_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO(F.CODIGO_FORNECEDOR) PENDENCIA "
        "FROM NOVRA_MAT.FORNECEDOR F, NOVRA_FIN.BANCO B, NOVRA_MAT.ORDEM_COMPRA O WHERE "
        "B.CODIGO_BANCO (+) = F.CODIGO_BANCO AND F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND "
        "O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO");
    // The notification key is the year and number joined as text and turned back into a number:
    // 2024 and 15 give 202415. A notification without an attachment prints once with empty file
    // columns, and one with several prints once for each.
    consulta("Notificação",
             "SELECT N.ID_NOTIFICACAO, N.CHAVE, N.DESTINATARIO, N.ASSUNTO, A.NOME_ARQUIVO, "
             "LENGTH(A.ANEXO) TAMANHO_ANEXO FROM NOVRA.NOTIFICACAO N, NOVRA.NOTIFICACAO_ANEXO A WHERE "
             "A.ID_NOTIFICACAO (+) = N.ID_NOTIFICACAO AND N.CHAVE = TO_NUMBER(:ANO || :NUMERO) "
             "ORDER BY N.ID_NOTIFICACAO");
}

} // namespace purchasedemo
