// The order header's save steps of the export order list: the validation sequence before a post and
// the proforma item rebuild after it. The steps that need the order detail window's controls or
// datasets run only when the list's detail window is that window.
#include "export/orders/ConsultasCabecalho.h"
#include "export/orders/ConsultasCamposCabecalho.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "frame/Application.h"
#include "frame/Controles.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace exportorders {

namespace {

// Null is tested before the value is read as text. A value of blanks alone, such as "   ", counts
// as unfilled just like null, so a typed space does not satisfy a required field.
bool cabecalhoPreenchido(const rtl::Variant& valor) {
    return !valor.isNull() && !valor.isEmpty() && !rtl::Trim(valor.asString()).empty();
}

// Null reads as empty text, so a comparison made through this function sees no difference between
// a null field and an empty one.
std::string cabecalhoTexto(const rtl::Variant& valor) {
    return valor.isNull() ? std::string() : valor.asString();
}

// A code that names a row: not null and not 0.
bool cabecalhoCodigo(const rtl::Variant& valor) {
    // The filled test comes first, so null or blank text never reaches the numeric conversion.
    return cabecalhoPreenchido(valor) && valor.asDouble() != 0;
}

// Unfilled counts as 0 and a fraction is cut toward zero, so 2.9 gives 2. Flags, counts, years and
// weeks are read through here, which makes a missing flag "off" and a missing count or year 0.
int cabecalhoInteiro(const rtl::Variant& valor) {
    return cabecalhoPreenchido(valor) ? static_cast<int>(valor.asDouble()) : 0;
}

using ValoresCabecalho = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// Opens `sql` with each value bound to its parameter.
std::unique_ptr<data::TQuery> abreRegraCabecalho(const std::string& sql, ValoresCabecalho valores) {
    // The query belongs to the caller through the returned pointer and must stay alive while its
    // fields are read; it closes with the pointer's scope.
    auto q = std::make_unique<data::TQuery>("Q_RegraCabecalho");
    q->setDatabaseName("Data_Base");
    q->SQL().setText(sql);
    for (const auto& [nome, valor] : valores) {
        data::TParam& parametro = q->ParamByName(nome);
        // A null brings no type with it, so the parameter is declared as text before null is bound
        // to it. Filled values are bound without setting a type here.
        if (valor.isNull()) parametro.setDataType(data::TFieldType::ftString);
        parametro.setValue(valor);
    }
    q->Open();
    return q;
}

// Shows the message, runs the focus action, then ends the post silently.
[[noreturn]] void recusaCabecalho(const std::string& texto, ui::TMsgDlgType tipo,
                                  const std::function<void()>& foco = {}) {
    frame::Application().messageDlg(texto, tipo, ui::mbOKOnly);
    if (foco) foco();
    // The abort leaves by exception, so code after a call to this function does not run and the
    // post is not carried out. Callers rely on that and write no return after a refusal.
    rtl::abort();
}

// The same ending as recusaCabecalho, but with a titled box. The caller passes the icon alone and
// the OK button is added here.
[[noreturn]] void recusaCaixaCabecalho(const std::string& texto, const std::string& titulo, int icone,
                                       const std::function<void()>& foco = {}) {
    frame::Application().messageBox(texto, titulo, icone | ui::MB_OK);
    if (foco) foco();
    rtl::abort();
}

// A control that cannot take the focus, for instance because it is hidden or disabled, is passed
// over instead of being asked for it.
void focaSePuder(ui::TWinControl& controle) {
    if (controle.canFocus()) controle.setFocus();
}

// The sale tab in front, as a click on its tab leaves it.
void mostraAbaVenda(TF_OrdemVendaExportacaoDetalhe& d) {
    d.PageControl1->setActivePage(d.TabDados);
    // The handler is called directly, which runs the sale tab's loading through TabDadosShow:
    // parameters, invoices and the commission fields are refreshed along with the page switch.
    d.PageControl1Change(d.PageControl1);
}

// One row of the partner check: the header field holding the code, the table and key column in
// which the code is looked up, and the message shown when the partner is inactive.
struct ParceiroCabecalho {
    const char* campo;
    const char* tabela;
    const char* chave;
    const char* erro;
};

// The entity of a partner code is active; a code without a row or without an entity counts inactive.
bool parceiroAtivo(const ParceiroCabecalho& parceiro, const rtl::Variant& codigo) {
    // Two lookups in a row: the partner code gives ID_ENTIDADE, and that id is asked for its
    // state. When the first finds nothing, the result is false without asking the second.
    const rtl::Variant entidade =
        frame::BuscaCampo(parceiro.tabela, "ID_ENTIDADE", parceiro.chave, "", codigo);
    return cabecalhoPreenchido(entidade) && frame::EntidadeAtiva(entidade.asDouble()) != 0;
}

bool clienteBloqueado(const rtl::Variant& codigo) {
    // A customer without a row counts as not blocked, and so does one whose TIPO is anything but
    // exactly "B". The first row returned decides.
    const auto q = abreRegraCabecalho(SelectBloqueioCliente(), {{"CODIGO_CLIENTE", codigo}});
    return !q->IsEmpty() && q->FieldByName("TIPO").AsString() == "B";
}

} // namespace

// Sets the statements first and types their parameters afterwards, because the parameters are
// looked up by name in the statement just set. It has to run before the handlers below bind values
// to these queries.
void TF_OrdemVendaExportacao::PreparaConsultasCabecalho() {
    Q_AtualizaDistribuicao->SQL().setText(BlocoAtualizaDistribuicao());
    Q_VerificaDistribuicao->SQL().setText(SelectVerificaDistribuicao());
    Q_InseriProdutosProforma->SQL().setText(BlocoInseriProdutosProforma());
    Q_AtualizaDistribuicao->ParamByName("id_ordem_venda").setDataType(data::TFieldType::ftFloat);
    Q_VerificaDistribuicao->ParamByName("id_ordem_venda").setDataType(data::TFieldType::ftFloat);
    // NUMERO_PROFORMA_OLD is bound as null in MainTableAfterPost when the order had no proforma.
    // The type declared here is what such a null goes by.
    for (auto [nome, tipo] : {std::pair{"CODIGO_EMPRESA", data::TFieldType::ftFloat},
                              std::pair{"NUMERO_PROFORMA_OLD", data::TFieldType::ftString},
                              std::pair{"NUMERO_PROFORMA", data::TFieldType::ftString},
                              std::pair{"ID_ORDEM_VENDA", data::TFieldType::ftFloat}})
        Q_InseriProdutosProforma->ParamByName(nome).setDataType(tipo);
}

// The steps run in order and the first refusal ends the post, so a later step can count on the
// earlier ones: the country id in step 5 is looked up only after step 4 has found a country code.
// Fields written before a refusal keep their new values in the record being edited.
void TF_OrdemVendaExportacao::MainTableBeforePost(data::TDataSet& DataSet) {
    // The cast gives null both when there is no detail window and when the window is of another
    // type. The focus actions capture this pointer, so those that can run without the window test
    // it again.
    auto* d = dynamic_cast<TF_OrdemVendaExportacaoDetalhe*>(F_OrdemVendaExportacaoDetalhe.janela);
    auto campo = [&DataSet](const char* nome) -> data::TField& { return DataSet.FieldByName(nome); };
    auto valor = [&DataSet](const char* nome) { return DataSet.FieldValues(nome); };
    using ui::TMsgDlgType;

    // 1. Description.
    if (!cabecalhoPreenchido(valor("DESCRICAO")))
        recusaCabecalho("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.",
                        TMsgDlgType::mtWarning, [d] {
                            if (d != nullptr) frame::FocaControle(*d->DBEdit1);
                        });

    // 2. Incoterms, for a company that integrates.
    if (cabecalhoInteiro(valor("utiliza_integracao_osgt")) == 1 && campo("codigo_incoterms").IsNull())
        recusaCabecalho("ATENÇÃO: É necessário informar o código Incoterms.", TMsgDlgType::mtWarning, [d] {
            if (d != nullptr) frame::FocaControle(*d->DBEdit8);
        });

    // 3. Derived texts.
    campo("descricao_tipo_consignatario")
        .setAsString(campo("tipo_consignatario").AsString().starts_with("N") ? "Nominal" : "Ao Portador");
    static const std::pair<const char*, const char*> comissoes[] = {
        {"D", "Deduzido da Fatura"},
        {"G", "Conta Gráfica"},
        {"P", "Pago em Território Nacional"},
        {"R", "Remeter"},
        {"S", "Sem Comissão"},
    };
    // The matching letter decides the text, for example "D" gives "Deduzido da Fatura". A type
    // that matches no row leaves the description as it was.
    for (auto [tipo, descricao] : comissoes)
        if (campo("tipo_comissao").AsString() == tipo)
            campo("descricao_tipo_comissao").setAsString(descricao);

    // 4. Country.
    if (campo("codigo_pais").IsNull())
        recusaCabecalho("ATENÇÃO: É necessário informar o País.", TMsgDlgType::mtWarning, [d] {
            if (d == nullptr) return;
            // The page has to be in front before the focus is tried: a control on a hidden page
            // cannot take it, and focaSePuder would then do nothing.
            mostraAbaVenda(*d);
            focaSePuder(*d->DBEdit6);
        });

    // 5. Ids from codes.
    campo("pais_destino")
        .setValue(frame::BuscaCampo("NOVRA_FIS.PAIS", "ID_PAIS", "CODIGO_PAIS", "", valor("codigo_pais")));
    // Like the other ids of this step, this one is looked up again from its code at each post that
    // gets this far, so a changed code does not keep the id of the previous one.
    campo("id_forma_pagamento_exportacao")
        .setValue(frame::BuscaCampo("NOVRA_VEN.FORMA_PAGAMENTO_EXPORTACAO", "ID_FORMA_PAGAMENTO_EXPORTACAO",
                                    "CODIGO_FORMA_PAGAMENTO", "", valor("codigo_forma_pagamento")));
    campo("id_incoterms")
        .setValue(frame::BuscaCampo("NOVRA_VEN.INCOTERMS", "ID_INCOTERMS", "CODIGO_INCOTERMS", "",
                                    valor("codigo_incoterms")));

    // 6. Preferred exchange contract, within the company's group.
    if (rtl::Trim(campo("numero_contrato_preferencia").AsString()).empty()) {
        // With no number typed, an id left from an earlier contract is removed, so number and id
        // do not disagree.
        campo("id_contrato_cambio_preferencia").Clear();
    } else {
        const rtl::Variant banco = valor("codigo_banco_preferencia");
        // The bank is optional. The same flag picks the statement and decides whether CODIGO_BANCO
        // is bound, so those two uses must change together.
        const bool porBanco = !banco.isNull();
        auto q = std::make_unique<data::TQuery>("Q_ContratoPreferencia");
        q->setDatabaseName("Data_Base");
        q->SQL().setText(SelectContratoPreferencia(porBanco));
        q->ParamByName("NUMERO_CONTRATO").setValue(valor("numero_contrato_preferencia"));
        q->ParamByName("CODIGO_EMPRESA").setValue(valor("CODIGO_EMPRESA"));
        if (porBanco) q->ParamByName("CODIGO_BANCO").setValue(banco);
        q->Open();
        // The id is written before the emptiness is tested for the refusal, so an unknown contract
        // number leaves null in the record under edit and not the id of the contract chosen
        // before.
        campo("id_contrato_cambio_preferencia")
            .setValue(q->IsEmpty() ? rtl::Null() : q->FieldValues("ID_CONTRATO_CAMBIO"));
        if (q->IsEmpty())
            recusaCabecalho(porBanco ? "Contrato câmbio preferêncial inexistente nesta empresa para o banco "
                                       "preferêncial informado !"
                                     : "Contrato câmbio preferêncial inexistente nesta empresa!",
                            TMsgDlgType::mtError);
    }

    // 7. An importer once there are invoices.
    if (d != nullptr && campo("CODIGO_CLIENTE").IsNull() && d->Q_Invoice->Active() &&
        !d->Q_Invoice->IsEmpty())
        recusaCabecalho("O importador não pode ser nulo se existir invoice cadastrada!",
                        TMsgDlgType::mtInformation, [d] {
                            d->PageControl1->setActivePage(d->TabDados);
                            // The importer field can be locked; the focus is tried only when it is
                            // enabled, and the message alone is shown otherwise.
                            if (d->DBEdit4->enabled()) focaSePuder(*d->DBEdit4);
                        });

    // 8. Production companies and the distribution of the items among them.
    if (d != nullptr && d->TabLinhaProducao->tabVisible()) {
        const rtl::Variant id = valor("ID_ORDEM_VENDA");
        // The temporary query lives until the end of this whole expression, so the value is
        // already converted when it is destroyed. A null count reads as 0 and is refused like a
        // real 0.
        if (cabecalhoInteiro(abreRegraCabecalho(SelectQuantidadeEmpresasProducao(), {{"ID_ORDEM_VENDA", id}})
                                 ->FieldValues("QUANTIDADE")) == 0)
            recusaCabecalho("É necessário selecionar pelo menos uma empresa para liberar a produção!",
                            TMsgDlgType::mtWarning, [d] {
                                d->PageControl1->setActivePage(d->TabLinhaProducao);
                                d->PageControl1Change(d->PageControl1);
                            });
        {
            // The distribution is updated before it is verified; the check further down would
            // otherwise read quantities from before this post.
            Q_AtualizaDistribuicao->ParamByName("id_ordem_venda").setValue(id);
            Q_AtualizaDistribuicao->Prepare();
            // Unprepares the statement when the block is left, including when ExecSQL throws, so a
            // failed update does not leave it prepared for the next post.
            struct Desprepara {
                data::TQuery& q;
                ~Desprepara() { q.Unprepare(); }
            } desprepara{*Q_AtualizaDistribuicao};
            Q_AtualizaDistribuicao->ExecSQL();
        }
        // The query object is kept from one post to the next. Closing it before binding the id
        // makes the open read the distribution just updated and not an earlier result.
        Q_VerificaDistribuicao->Close();
        Q_VerificaDistribuicao->ParamByName("id_ordem_venda").setValue(id);
        Q_VerificaDistribuicao->Open();
        if (!Q_VerificaDistribuicao->IsEmpty()) {
            const rtl::Variant diferenca = Q_VerificaDistribuicao->FieldValues("quantidade");
            // This is a notice and not a refusal: the post goes on after the message. A difference
            // of 120 or of -5 brings it up, while 0, null or no row passes silently.
            if (cabecalhoPreenchido(diferenca) && diferenca.asDouble() != 0)
                frame::Application().messageDlg(
                    "ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.",
                    TMsgDlgType::mtInformation, ui::mbOKOnly);
        }
    }

    // 9. The agent must carry a commission type, unless there is no commission.
    if (d != nullptr && cabecalhoPreenchido(valor("codigo_agente")) &&
        campo("tipo_comissao").AsString() != "S" && !d->AgentePossuiTipoComissao(valor("codigo_agente")))
        recusaCaixaCabecalho("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\r"
                             "Somente agentes com Tipo de Comissão serão aceitos!",
                             ".:: Advertência ::.", ui::MB_ICONWARNING);

    // 10. The destination market of a stored order with produced labels stays. A new order posted again
    // (after a refused rebuild question) is edited but not stored yet.
    if (DataSet.State() == data::dsEdit && DataSet.UpdateStatus() != data::TUpdateStatus::usInserted) {
        // Both sides go through cabecalhoTexto, so a field going from null to empty text is not
        // taken for a change.
        auto mudou = [&campo](const char* nome) {
            return cabecalhoTexto(campo(nome).Value()) != cabecalhoTexto(campo(nome).OldValue());
        };
        // The new pais_destino was written from the country code in step 5, which is why this
        // comparison has to come after it. A change of country is caught here even if the
        // slaughter destination stayed the same.
        if (mudou("ID_DESTINO_ABATE") || mudou("pais_destino")) {
            // The labels are counted by the old value of the order id, the one the stored order
            // has. The count is read only after a change of market, so an ordinary post does not
            // run this query.
            const int etiquetas =
                cabecalhoInteiro(abreRegraCabecalho(SelectQuantidadeEtiquetas(),
                                                    {{"ID_ORDEM_VENDA", campo("ID_ORDEM_VENDA").OldValue()}})
                                     ->FieldValues("QUANTIDADE"));
            // With 12 labels the change is refused and the message names the 12. With 0, or a null
            // count read as 0, the new market is accepted.
            if (etiquetas > 0)
                recusaCaixaCabecalho("Alteração do \"Mercado Destino\" não é permitida pois já existem " +
                                         std::to_string(etiquetas) + " etiquetas produzidas!",
                                     ".:: Advertência ::.", ui::MB_ICONWARNING);
        }
    }

    // 11. The destination market, where the livestock parameters ask for it.
    const rtl::Variant empresaLista = DBLookupComboBox1->keyVariant();
    {
        // The company comes from the list's company box and not from the order's own field; step
        // 17 uses the same value. A company without a parameter row is not asked for a
        // destination.
        const auto ue = abreRegraCabecalho(SelectHabilitadoUe(), {{"CODIGO_EMPRESA", empresaLista}});
        if (!ue->IsEmpty() && cabecalhoInteiro(ue->FieldValues("HABILITADO_UE")) == 1 &&
            campo("id_destino_abate").IsNull())
            recusaCaixaCabecalho("É Necessário Informar o Destino do Abate !", "", ui::MB_ICONWARNING, [d] {
                if (d != nullptr) frame::FocaControle(*d->dbedtDestinoAbate);
            });
    }

    // 12. The shipping window: the end not before the start.
    if (!campo("SHIP_ANO_INICIO").IsNull() || !campo("SHIP_ANO_FINAL").IsNull()) {
        // One filled year is enough to start the check, and a missing one counts as 0. A start of
        // 2024 with no end gives 0 < 2024 and is refused; an end of 2024 with no start passes.
        const int anoInicio = cabecalhoInteiro(valor("SHIP_ANO_INICIO"));
        const int anoFinal = cabecalhoInteiro(valor("SHIP_ANO_FINAL"));
        if (anoFinal < anoInicio)
            recusaCaixaCabecalho(
                "O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish",
                "Ordem Venda de Exportação", ui::MB_ICONERROR);
        // Weeks are compared only within the same year. Week 50 of 2024 to week 3 of 2025 passes,
        // while week 10 to week 8 of 2024 is refused. A missing final week counts as 0.
        if (anoFinal == anoInicio &&
            cabecalhoInteiro(valor("SHIP_SEMANA_FINAL")) < cabecalhoInteiro(valor("SHIP_SEMANA_INICIO")))
            recusaCaixaCabecalho(
                "A semana do Shipments Date não pode ser maior que a semana do Shipments Date "
                "Finish",
                "Ordem Venda de Exportação", ui::MB_ICONERROR);
    }

    // 13. Partners active, the importer not blocked.
    static const ParceiroCabecalho importador{
        "codigo_cliente", "NOVRA_FIN.CLIENTE", "CODIGO_CLIENTE",
        "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "};
    // The notified party and the consignee are looked up in the customer table, like the importer;
    // the forwarder and the agent have their own tables. The loop below follows this order, so
    // with two inactive partners the earlier row gives the message.
    static const ParceiroCabecalho outros[] = {
        {"codigo_notificado", "NOVRA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"codigo_consignatario", "NOVRA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"codigo_despachante", "NOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"codigo_agente", "NOVRA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    // A missing code or a code of 0 skips both checks. Inactivity is tested before blocking, so a
    // customer that is both is reported as inactive. The block test applies to the importer and
    // not to the partners in the table above.
    if (const rtl::Variant cliente = valor(importador.campo); cabecalhoCodigo(cliente)) {
        if (!parceiroAtivo(importador, cliente)) recusaCabecalho(importador.erro, TMsgDlgType::mtError);
        if (clienteBloqueado(cliente))
            recusaCabecalho("Não é possível realizar esta operação com um Cliente Bloqueado!",
                            TMsgDlgType::mtError);
    }
    for (const ParceiroCabecalho& parceiro : outros)
        if (const rtl::Variant codigo = valor(parceiro.campo);
            cabecalhoCodigo(codigo) && !parceiroAtivo(parceiro, codigo))
            recusaCabecalho(parceiro.erro, TMsgDlgType::mtError);

    // 14. The proforma stays once production orders use the order.
    vNumeroProformaOld = cabecalhoTexto(campo("NUMERO_PROFORMA").OldValue());
    // The old number assigned just above outlives this handler: MainTableAfterPost compares the
    // posted number with it to decide on the item rebuild. The window is asked for permission only
    // when the number differs from the stored one.
    if (d != nullptr && campo("NUMERO_PROFORMA").AsString() != vNumeroProformaOld &&
        !d->permiteAlterarProforma()) {
        frame::Application().messageDlg(
            "Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem "
            "de Venda já está relacionada a uma Ordem de Produção.",
            TMsgDlgType::mtWarning, ui::mbOKOnly);
        // The stored number is put back before the abort, so the record stays in edit with its
        // former proforma and the next attempt sees no change here.
        campo("NUMERO_PROFORMA").setAsString(vNumeroProformaOld);
        rtl::abort();
    }

    // 15. A proforma where the company and the category require one.
    if (d != nullptr && d->obrigaInformarProforma && !cabecalhoPreenchido(valor("NUMERO_PROFORMA")))
        recusaCabecalho("Atenção! É Obrigatório informar a Proforma. Por favor verifique! ",
                        TMsgDlgType::mtError);

    // 16. The proforma's id.
    {
        const rtl::Variant numero = valor("NUMERO_PROFORMA");
        // Starting from null means that a blank number, or one not found for the order's company,
        // clears an id left from another proforma. A number that is not found does not stop the
        // post in this step.
        rtl::Variant id = rtl::Null();
        if (cabecalhoPreenchido(numero)) {
            const auto q =
                abreRegraCabecalho(SelectIdProforma(), {{"NUMERO_PROFORMA", numero},
                                                        {"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}});
            if (!q->IsEmpty()) id = q->FieldValues("ID_PROFORMA");
        }
        campo("ID_PROFORMA").setValue(id);
    }

    // 17. A buyer, where the export parameters ask for one.
    const auto comprador = abreRegraCabecalho(SelectObrigaComprador(), {{"CODIGO_EMPRESA", empresaLista}});
    // The requirement holds only with a parameter row whose flag is 1; no row or a null flag
    // leaves the buyer optional.
    if (!comprador->IsEmpty() &&
        cabecalhoInteiro(comprador->FieldValues("OBRIGA_COMPRADOR_ORDEM_VENDA")) == 1 &&
        campo("codigo_comprador").IsNull())
        recusaCabecalho("É necessário informar o campo Comprador!", TMsgDlgType::mtWarning, [d] {
            if (d != nullptr) focaSePuder(*d->dbeComprador);
        });
}

// Runs after the record has been posted and relies on vNumeroProformaOld as set by the before-post
// handler of the same post. The base handler runs first, whether or not the proforma changed.
void TF_OrdemVendaExportacao::MainTableAfterPost(data::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    const std::string numero = DataSet.FieldByName("NUMERO_PROFORMA").AsString();
    // Removing the proforma also ends here: going from "10" to "" leaves the order's items as they
    // are and asks nothing.
    if (numero == vNumeroProformaOld || numero.empty()) return;
    if (frame::Application().messageDlg("O número do proforma foi alterado, essa alteração irá alterar os "
                                        "produtos conforme a nova Proforma, deseja continuar? ",
                                        ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes) {
        // The post has ended the edit, so the record must be put back into edit before its field
        // can be assigned. The order then stays open with the former number and the items are not
        // rebuilt.
        DataSet.Edit();
        DataSet.FieldByName("NUMERO_PROFORMA").setAsString(vNumeroProformaOld);
        return;
    }
    // The header's change is written with the items and forgotten by the cache only once the block has
    // committed both: a failure leaves it cached, to be saved again.
    data::TDatabase& banco = MainTable->database();
    // If the caller already has a transaction open, this handler joins it and leaves commit and
    // rollback to that caller. Starting, committing and rolling back here all depend on this one
    // flag.
    const bool transacaoPropria = !banco.InTransaction();
    if (transacaoPropria) banco.StartTransaction();
    try {
        // The header goes to the database first, so the block that rebuilds the items works on the
        // order with its new proforma inside the same transaction.
        MainTable->ApplyUpdates();
        Q_InseriProdutosProforma->ParamByName("CODIGO_EMPRESA")
            .setValue(DataSet.FieldValues("CODIGO_EMPRESA"));
        // An order that had no proforma passes null as the old number, not empty text.
        Q_InseriProdutosProforma->ParamByName("NUMERO_PROFORMA_OLD")
            .setValue(vNumeroProformaOld.empty() ? rtl::Null() : rtl::Variant(vNumeroProformaOld));
        Q_InseriProdutosProforma->ParamByName("NUMERO_PROFORMA").setValue(numero);
        Q_InseriProdutosProforma->ParamByName("ID_ORDEM_VENDA")
            .setValue(DataSet.FieldValues("ID_ORDEM_VENDA"));
        Q_InseriProdutosProforma->ExecSQL();
        if (transacaoPropria && banco.InTransaction()) banco.Commit();
    } catch (...) {
        // The transaction is tested again because it may already have ended by the time the error
        // arrives here; a rollback without one would raise a second error and hide the first.
        if (transacaoPropria && banco.InTransaction()) banco.Rollback();
        // A record that fell back to browsing returns to edit so the user can save again. In other
        // states it is left alone, and the original error then goes on to the caller.
        if (DataSet.Active() && DataSet.State() == data::dsBrowse) DataSet.Edit();
        throw;
    }
    MainTable->CommitUpdates();
}

} // namespace exportorders
