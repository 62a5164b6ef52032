// The save checks of an export parameter row over the financial references: the collection
// instructions, the account of the expense item under the unified chart of accounts, the settlement
// types, the exchange-variation accounts, the web acceptance, the trade integration and the credit
// release histories.
#include "export/parameters/GravacaoParametro.h"

#include "platform/data/Field.h"
#include "platform/rtl/Error.h"

namespace exportsettings {

// Holds the row's references and flags against the database before a post may go on. Each method
// ends at its first problem, because falha does not return. A check that passes may still have
// changed the row: the cost object, the account keys, the integration fields and the history
// descriptions are written or cleared here. Single-use lookups go through encontra and abre, while
// contasVariacaoCambial reuses the list's validaConta_ query. planoContasUnificado also calls back
// into the record window, so the state of that window matters to the save.
void GravacaoParametro::instrucoesCobranca() {
    struct Instrucao {
        const char* coluna;
        const char* campo;
        const char* tipo;
        const char* operacao;
        const char* mensagem;
    };
    const Instrucao instrucoes[] = {
        {"INSTRUCAO_PRORROGACAO_BL", "D", "D", "U",
         "Instrução de correçao de vencimento inválida!\rVerifique na configuraçao do complemento da mesma, "
         "se o "
         "tipo é data, campo = data vencimento e operação = sobrepor."},
        {"INSTRUCAO_VENCIMENTO_ORIGINAL", "O", "D", "U",
         "Instrução de correçao de Vencimento Original inválida!\rVerifique na configuraçao do complemento "
         "da "
         "mesma, se o tipo é data, campo = Vencimento Original e operação = sobrepor."},
        {"INSTRUCAO_DESCONTO", "A", "N", "A",
         "Instrução de desconto inválida!\rVerifique na configuraçao do complemento da mesma, se o tipo é "
         "número, "
         "campo = abatimento e operação = somar."},
    };
    for (const Instrucao& i : instrucoes) {
        if (campo(i.coluna).IsNull()) continue;
        // The key and the three complement settings must match on the same instruction. With 7 in
        // INSTRUCAO_DESCONTO, the lookup succeeds only if instruction 7 has type N, field A and
        // operation A; an instruction that exists with other settings gets the same message as one
        // that does not exist.
        if (!encontra({"SELECT /*PRG# 7306*/ descricao", "  FROM NOVRA_FIN.INSTRUCAO_COBRANCA",
                       " WHERE tipo_complemento = :tipo_complemento",
                       "   AND campo_modificacao = :campo_modificacao",
                       "   AND tipo_modificacao = :tipo_modificacao",
                       "   AND codigo_instrucao_cobranca = :codigo_instrucao_cobranca"},
                      {{"tipo_complemento", i.tipo},
                       {"campo_modificacao", i.campo},
                       {"tipo_modificacao", i.operacao},
                       {"codigo_instrucao_cobranca", campo(i.coluna).Value()}}))
            falha(Caixa::Erro, i.mensagem);
    }
}

// Under the unified chart the expense item is an account: the record window reloads that account, whose
// linked cost objects restrict the row's cost object, and whose lack of a cost centre clears it.
void GravacaoParametro::planoContasUnificado() {
    // Skipped under the plain chart and when the list has no record window, whose function is then
    // empty. The call may itself fill or clear the cost object, so it comes before this method
    // reads that field.
    if (plano() != 1 || !detalhe_.verificaContaContabil) return;
    data::TDataSet& conta = detalhe_.verificaContaContabil(campo("CODIGO_EMPENHO").Value());
    // A closed or empty account query and a null column read as 0, so an account that is not found
    // counts as having neither linked cost objects nor a cost centre.
    auto numero = [&](const char* nome) {
        if (!conta.Active() || conta.IsEmpty()) return 0.0;
        const data::TField& f = conta.FieldByName(nome);
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    const double objetos = numero("possui_objeto_custo");
    if (objetos >= 1) {
        const bool permitido =
            encontra({"SELECT O.CODIGO_OBJETO_CUSTO",
                      "  FROM NOVRA_GER.OBJETO_CUSTO O, novra_fis.conta_contabil_objeto_custo co",
                      " WHERE co.codigo_objeto_custo = O.CODIGO_OBJETO_CUSTO",
                      "   AND co.codigo_conta_contabil = :codigo_conta_contabil", "   AND O.ATIVO = 1",
                      "   AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"},
                     {{"codigo_conta_contabil", numero("codigo_conta_contabil")},
                      {"codigo_objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value()}});
        // A mismatch stops the post only from two linked objects up: with 3 linked, a null,
        // inactive or unlinked cost object fails. With exactly one, the row passes here; the
        // reload fills that object itself when the account's cost centre flag is 1.
        if (!permitido && objetos > 1)
            falha(Caixa::Erro,
                  "Objeto de Custo não permitido para este Empenho! Verificar Tabela de Rateio! ");
    }
    if (numero("possui_centro_custo") == 0 && !campo("CODIGO_OBJETO_CUSTO").IsNull())
        campo("CODIGO_OBJETO_CUSTO").Clear();
}

void GravacaoParametro::tiposBaixaContrato() {
    struct Tipo {
        const char* coluna;
        const char* condicao;
        const char* mensagem;
    };
    const Tipo tipos[] = {
        {"TIPO_BAIXA_REC_CONTRATO_CAMBIO", " WHERE TB.RECEBER = 1 ",
         "Tipo de Baixa Título Receber Invoce não localizado. Por favor verifique!"},
        {"TIPO_BAIXA_PAG_CONTRATO_CAMBIO", " WHERE TB.PAGAR = 1 ",
         "Tipo de Baixa Título Pagar Contrato Câmbio não localizado. Por favor verifique!"},
    };
    for (const Tipo& t : tipos) {
        if (campo(t.coluna).IsNull()) continue;
        // The fragment from the table picks the side and the code is bound. A type that has
        // RECEBER = 1 but not PAGAR = 1 is refused in TIPO_BAIXA_PAG_CONTRATO_CAMBIO as not found.
        if (!encontra({"SELECT TB.DESCRICAO", "  FROM NOVRA_FIN.TIPO_BAIXA TB", t.condicao,
                       "   AND TB.CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA"},
                      {{"CODIGO_TIPO_BAIXA", campo(t.coluna).Value()}}))
            falha(Caixa::Erro, t.mensagem);
    }
}

// The window shows account numbers; the stored key is the company's account of that number.
void GravacaoParametro::contasVariacaoCambial() {
    struct Conta {
        const char* numero;
        const char* coluna;
        const char* nome;
    };
    const Conta contas[] = {
        {"conta_rec_acrescimo", "CONTA_CONTABIL_REC_ACRESCIMO",
         "Variação Cambial Ativa (Liquidação Invoice)"},
        {"conta_rec_desconto", "CONTA_CONTABIL_REC_DESCONTO",
         "Variação Cambial Passiva (Liquidação Invoice)"},
        {"conta_pag_acrescimo", "CONTA_CONTABIL_PAG_ACRESCIMO",
         "Variação Cambial Ativa (Liquidação Contrato Câmbio)"},
        {"conta_pag_desconto", "CONTA_CONTABIL_PAG_DESCONTO",
         "Variação Cambial Passiva (Liquidação Contrato Câmbio)"},
    };
    for (const Conta& c : contas) {
        // An emptied number must take its key with it, or the row would keep pointing at the
        // former account.
        if (campo(c.numero).IsNull()) {
            campo(c.coluna).Clear();
            continue;
        }
        // The query is shared by the four accounts, so it is closed and given both parameters
        // afresh on each turn.
        validaConta_.Close();
        validaConta_.ParamByName("numero_conta").setValue(campo(c.numero).Value());
        validaConta_.ParamByName("codigo_empresa").setValue(campo("CODIGO_EMPRESA").Value());
        validaConta_.Open();
        validaConta_.First();
        const bool achou = !validaConta_.IsEmpty();
        // An account with child accounts is a grouping level and is refused: with possui_filhos at
        // 2 the post stops, at 0 the account's key is stored.
        if (achou && validaConta_.FieldByName("possui_filhos").AsFloat() > 0)
            falha(Caixa::Erro, std::string(c.nome) + " não é do último nível !");
        // An unknown number does not stop the post: the key is cleared while the number in the row
        // stays as it is.
        if (achou)
            campo(c.coluna).setValue(validaConta_.FieldByName("codigo_conta_contabil").Value());
        else
            campo(c.coluna).Clear();
    }
}

void GravacaoParametro::processoWeb() {
    if (campo("UTILIZA_PROCESSO_WEB_PROFORMA").AsFloat() != 1) return;
    // The first missing entry in this order is the one reported. vazio also counts a text of
    // blanks as missing, and the control names must match those of the record window for the focus
    // to move there.
    if (vazio("URL_CRIPTOGRAFIA_PROFORMA"))
        falha(
            Caixa::Aviso,
            "Atenção! É obrigatório informar a URL Criptografia do Processo Aceite WEB. Por favor verifique.",
            "edtURLCriptograficaProforma", true);
    if (vazio("URL_PROCESSO_WEB_PROFORMA"))
        falha(Caixa::Aviso,
              "Atenção! É obrigatório informar a URL Aplicação WEB do Processo Aceite WEB. Por favor "
              "verifique.",
              "edtURLAplicacaoWEBProforma", true);
    if (vazio("ID_AUTO_TEXTO_PROC_WEB_PROFOR"))
        falha(Caixa::Aviso,
              "Atenção! É obrigatório informar o Auto Texto do Processo Aceite WEB. Por favor verifique.",
              "edtAutoTextoProcessoWEBProforma", true);
}

void GravacaoParametro::integracaoOsgt() {
    if (campo("UTILIZA_INTEGRACAO_OSGT").AsFloat() == 1) {
        const std::pair<const char*, const char*> obrigatorios[] = {
            {"INTEGRACAO_API_OSGT", "edtCodigoAPI"},
            {"ID_INTEGRACAO_RECURSO_PARCEIRO", "edtCodigoParceiros"},
        };
        const char* mensagens[] = {
            "Atenção! É obrigatório informar a API para integração. Por favor verifique.",
            "Atenção! É obrigatório informar o recurso de parceiros. Por favor verifique.",
        };
        for (int i = 0; i < 2; ++i) {
            if (!campo(obrigatorios[i].first).IsNull()) continue;
            // The key is null but the edit may still show a typed code, so its text is emptied
            // before the focus goes there.
            if (ui::TControl* edit = controle(obrigatorios[i].second)) edit->setText("");
            falha(Caixa::Aviso, mensagens[i], obrigatorios[i].second, true);
        }
        return;
    }
    // With the flag off in the row but the box still ticked, the fields are kept; they are cleared
    // once both say off.
    if (caixaOsgtMarcada()) return;
    for (const char* coluna :
         {"INTEGRACAO_API_OSGT", "ID_INTEGRACAO_RECURSO_PARCEIRO", "NOME_RECURSO", "DESC_API"})
        campo(coluna).Clear();
}

void GravacaoParametro::historicosLiberacao() {
    struct Historico {
        const char* coluna;
        const char* descricao;
        const char* contrato;
    };
    const Historico historicos[] = {
        {"HISTORICO_LIBERACAO_PRONTO", "historico_desc", "Pronto"},
        {"HISTORICO_LIBERACAO_ACC", "historico_acc_desc", "ACC"},
        {"HISTORICO_LIBERACAO_ACE", "historico_ace_desc", "ACE"},
    };
    for (const Historico& h : historicos) {
        if (vazio(h.coluna)) {
            campo(h.coluna).Clear();
            campo(h.descricao).Clear();
            continue;
        }
        // The parameter is named CODIGO_HISTORICO but is compared with CODIGO_HISTORICO_BANCARIO,
        // so the row must hold the bank history code.
        auto query = abre({"SELECT H.CODIGO_HISTORICO", ",H.CODIGO_HISTORICO_BANCARIO", ",H.DESCRICAO",
                           "FROM NOVRA_FIN.HISTORICO_BANCARIO H",
                           " WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO"},
                          {{"CODIGO_HISTORICO", campo(h.coluna).Value()}});
        if (query->IsEmpty())
            falha(Caixa::Erro, std::string("Código Histórico Bancário do Contrato ") + h.contrato +
                                   " Não Cadastrado. Por favor verifique!");
        // The description is taken afresh from the table on each save, replacing what the row
        // held.
        campo(h.descricao).setValue(query->FieldByName("DESCRICAO").Value());
    }
}

} // namespace exportsettings
