// The label transfer window: its controls, the edits' rules, the searches, the checks and the transfer.
#include "export/production/U_OrdemVendaExportacaoTransferenciaEtq.h"

#include "export/orders/CamposBusca.h"
#include "export/production/ConsultasTransferenciaEtq.h"
#include "export/production/U_OrdemVendaLeituraEtiquetas.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/rtl/DecimalArith.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

#include <exception>
#include <set>
#include <utility>

namespace exportorders {

namespace transfetq {

constexpr const char* kAdvertencia = ".:: Advertência ::.";
constexpr const char* kOrdemValida = "\nInforme uma Ordem de Venda válida!";
constexpr const char* kProdutoForaDestino = "Operação não Permitida! O Produto da Etiqueta selecionada não "
                                            "pertence à Ordem de Venda Destino!";

// The warning box, then the silent abort; `foco` gets the focus first when given.
[[noreturn]] void recusa(const std::string& texto, ui::TWinControl* foco = nullptr) {
    frame::Application().messageBox(texto, kAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
    // The focus moves after the box is answered and before the abort, because the abort leaves
    // this function and its caller by exception. Callers therefore need no return after a refusal.
    if (foco != nullptr && foco->canFocus()) foco->setFocus();
    rtl::abort();
}

// Plain ASCII digits count; digits of other scripts are refused as letters are.
bool digito(char32_t key) {
    return key >= U'0' && key <= U'9';
}

// Null becomes empty text, so captions and messages can be joined without a null test at the call.
std::string texto(const rtl::Variant& v) {
    return v.isNull() ? std::string() : v.asString();
}

std::string numero(double v) {
    return rtl::FloatToStr(v);
}

} // namespace transfetq

// Static because the member initialisers call it while the window is still being built. The query
// leaves here without SQL; the constructor body supplies that.
std::unique_ptr<data::TQuery> TF_OrdemVendaExportacaoTransferenciaEtq::consultaEtq(const char* nome) {
    auto q = std::make_unique<data::TQuery>(nome);
    q->setDatabaseName("Data_Base");
    return q;
}

// The queries and controls already exist when the body starts, made by the member initialisers.
// The body gives the queries their SQL, sets the captions, connects the events and finally calls
// desenha.
TF_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(data::TQuery& etiquetas)
    : etiquetas_(etiquetas) {
    setName("F_OrdemVendaExportacaoTransferenciaEtq");
    setCaption("Transferência de Etiquetas entre Ordens de Venda");
    Q_ExecutaTransferencia->SQL().setText(UpdateTransferenciaEtq());
    Q_VerificaTransfEmpresa->SQL().setText(SelectVerificaTransfEmpresaEtq());
    Q_VerficaProdtoOVDestino->SQL().setText(SelectProdutosOrdemDestinoEtq());
    Q_ValidaFormaPgtoOvDestino->SQL().setText(SelectValidaFormaPgtoEtq());
    Q_ValidaValorAdiantamento->SQL().setText(SelectValidaValorAdiantamentoEtq());
    Q_ValidaValorAdPago->SQL().setText(SelectValidaValorAdPagoEtq());
    // The parameters belong to the SQL text set above, so this loop has to follow it. Declaring
    // the types here leaves moveEtiquetas with nothing but values to assign.
    for (const char* nome : {"ID_ORDEM_VENDA_DESTINO", "ID_LOTE_ENTRADA", "ID_ORDEM_VENDA_ORIGEM"})
        Q_ExecutaTransferencia->ParamByName(nome).setDataType(data::TFieldType::ftFloat);

    B_Transferencia->setCaption("&Transferir");
    // "&Sair" stays the last button.
    B_Sair->setParent(nullptr);
    // Taking the button out and adding it again places it after B_Transferencia, which was added
    // to ToolBar1 later than it.
    B_Sair->setParent(ToolBar1);

    pnlDados->setAlign(ui::TAlign::alClient);
    lblOrdemVenda->setCaption("Ordem Venda Destino");
    lblProdutoTitulo->setCaption("Produto");
    rgCriterio->setCaption("Critério");
    // The position in this list is the criterion number tested throughout the window: 0 by count,
    // 1 by weight, 2 ticked labels, 3 reading window. Reordering the items would change which
    // rules and which move are run.
    rgCriterio->setItems({"Quantidade Etiquetas", "Peso Líquido", "Selecionadas", "Ler Etiqueta"});
    lblQtdEtq->setCaption("Quantidade Etiquetas");
    edtQtdEtq->setText("0");
    lblPesoEtq->setCaption("Peso Líquido");
    edtPesoEtq->setText("0");
    lblKg->setCaption("Kg");
    lblOVDestino->setCaption("< Nenhuma >");
    lblProduto->setCaption("< Nenhum >");
    for (ui::TSpeedButton* botao : {psqOrdemVenda, psqProduto})
        botao->setHint("Pesquisa");

    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnKeyPress = [this](ui::TComponent* sender, char32_t& key) { FormKeyPress(sender, key); };
    rgCriterio->OnClick = [this](ui::TComponent* sender) { rgCriterioClick(sender); };
    edtOrdemVenda->OnKeyPress = [this](ui::TComponent* s, char32_t& k) { edtOrdemVendaKeyPress(s, k); };
    edtQtdEtq->OnKeyPress = [this](ui::TComponent* s, char32_t& k) { edtQtdEtqKeyPress(s, k); };
    edtPesoEtq->OnKeyPress = [this](ui::TComponent* s, char32_t& k) { edtPesoEtqKeyPress(s, k); };
    edtOrdemVenda->OnExit = [this](ui::TComponent* sender) { edtOrdemVendaExit(sender); };
    edtProduto->OnExit = [this](ui::TComponent* sender) { edtProdutoExit(sender); };
    edtQtdEtq->OnExit = [this](ui::TComponent* sender) { edtQtdEtqExit(sender); };
    edtPesoEtq->OnExit = [this](ui::TComponent* sender) { edtPesoEtqExit(sender); };
    edtOrdemVenda->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        cabcampos::teclaPesquisa(key, *psqOrdemVenda);
    };
    edtProduto->OnKeyDown = [this](ui::TComponent*, ui::Key& key, ui::ShiftState) {
        cabcampos::teclaPesquisa(key, *psqProduto);
    };
    psqOrdemVenda->OnClick = [this](ui::TComponent* sender) { psqOrdemVendaClick(sender); };
    psqProduto->OnClick = [this](ui::TComponent* sender) { psqProdutoClick(sender); };
    B_Transferencia->OnClick = [this](ui::TComponent* sender) { B_TransferenciaClick(sender); };
    desenha();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::FormShow(ui::TComponent* sender) {
    TF_Single_Form5::FormShow(sender);
    // The amounts restart at zero, a value that verificaTransferencia refuses for criteria 0 and 1
    // until a positive number has been taken from the edit.
    QuantidadeCaixas = 0;
    PesoCaixas = 0;
    // Both panels are hidden directly, which matches the criterion 2 chosen below, so the opening
    // state does not rest on the group's click event being raised.
    pnlQtdEtq->setVisible(false);
    pnlPesoEtq->setVisible(false);
    rgCriterio->setItemIndex(2);
    if (edtOrdemVenda->canFocus()) edtOrdemVenda->setFocus();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::FormKeyPress(ui::TComponent* sender, char32_t& key) {
    // Enter is noted before the base handler runs, because that handler may clear the key. A key
    // that was Enter and is now 0 was consumed there; if the focus is then on the criterion group,
    // it is moved on once more.
    const bool enter = key == U'\r';
    TF_Single_Form5::FormKeyPress(sender, key);
    if (enter && key == 0 && activeControl() == rgCriterio) selectNext(rgCriterio, true, true);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::rgCriterioClick(ui::TComponent*) {
    const int criterio = rgCriterio->itemIndex();
    // The panel is shown before its edit is asked for the focus, since a control inside a hidden
    // panel cannot take it. Criteria 2 and 3 hide both panels.
    pnlQtdEtq->setVisible(criterio == 0);
    pnlPesoEtq->setVisible(criterio == 1);
    if (criterio == 0 && edtQtdEtq->canFocus()) edtQtdEtq->setFocus();
    if (criterio == 1 && edtPesoEtq->canFocus()) edtPesoEtq->setFocus();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtOrdemVendaKeyPress(ui::TComponent*, char32_t& key) {
    // Setting the key to 0 swallows the character. Backspace is let through by name because it
    // arrives here as a character too; other control characters are dropped.
    if (!transfetq::digito(key) && key != U'\b') key = 0;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtQtdEtqKeyPress(ui::TComponent* sender, char32_t& key) {
    // A count of boxes is a whole number, so it shares the order number's rule: no separator and
    // no sign.
    edtOrdemVendaKeyPress(sender, key);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtPesoEtqKeyPress(ui::TComponent*, char32_t& key) {
    const auto separador = static_cast<char32_t>(rtl::formatSettings().DecimalSeparator);
    // A second separator is not stopped here; whether the whole text is a number is decided by
    // numeroDigitado when the edit is left.
    if (!transfetq::digito(key) && key != U'\b' && key != separador) key = 0;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtOrdemVendaExit(ui::TComponent*) {
    const std::string numero = rtl::Trim(edtOrdemVenda->text());
    if (numero.empty()) {
        lblOVDestino->setCaption("< Nenhuma >");
        return;
    }
    // The result is for display: B_TransferenciaClick looks the order up again from the edit. The
    // condition takes the origin order as a parameter, so vIdOrdemVendaOrigem must be set by then.
    // An order not found under it leaves the caption empty, unlike an empty edit, which shows "<
    // Nenhuma >".
    const rtl::Variant descricao =
        frame::BuscaCampo("NOVRA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", kCondicaoOrdemDestinoEtq,
                          rtl::Variant(numero), {{"ID_ORDEM_VENDA_ORIGEM", db::Value(vIdOrdemVendaOrigem)}});
    lblOVDestino->setCaption(transfetq::texto(descricao));
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtProdutoExit(ui::TComponent*) {
    const std::string codigo = rtl::Trim(edtProduto->text());
    if (codigo.empty()) {
        lblProduto->setCaption("< Nenhum > ");
        return;
    }
    // An unknown code leaves the caption empty. The caption is also reused by abreLeitura as the
    // product description in the reading window.
    lblProduto->setCaption(transfetq::texto(
        frame::BuscaCampo("NOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", "", rtl::Variant(codigo))));
}

double TF_OrdemVendaExportacaoTransferenciaEtq::numeroDigitado(ui::TEdit& edit) {
    const auto lido = rtl::parseNumber(rtl::Trim(edit.text()));
    if (!lido) {
        frame::Application().messageBox("Informe um valor numérico válido!", transfetq::kAdvertencia,
                                        ui::MB_OK | ui::MB_ICONWARNING);
        // The abort leaves the calling exit handler before its assignment, so QuantidadeCaixas or
        // PesoCaixas keeps its previous value when the text is not a number.
        rtl::abort();
    }
    return lido->real;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtQtdEtqExit(ui::TComponent*) {
    // A blank count is read as 0 and raises no warning here. It is refused later by
    // verificaTransferencia, and then just for criterion 0.
    if (rtl::Trim(edtQtdEtq->text()).empty()) edtQtdEtq->setText("0");
    QuantidadeCaixas = numeroDigitado(*edtQtdEtq);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtPesoEtqExit(ui::TComponent*) {
    PesoCaixas = numeroDigitado(*edtPesoEtq);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::psqOrdemVendaClick(ui::TComponent* sender) {
    // A speed button does not take the focus when clicked, so it is put in the edit that the
    // search will fill.
    if (edtOrdemVenda->canFocus()) edtOrdemVenda->setFocus();
    const rtl::Variant escolhido = forms::F_PesquisaGlobal5->Open(
        SelectPesquisaOrdemDestinoEtq(), 1, 2, 3, forms::pgWordSearch, "Descrição",
        {{"ID_ORDEM_VENDA_ORIGEM", rtl::Variant(vIdOrdemVendaOrigem)}});
    // A null answer means nothing was chosen: the text and the description already there are kept.
    if (escolhido.isNull()) return;
    edtOrdemVenda->setText(escolhido.asString());
    // Changing the text does not raise the edit's exit event, so the handler is called directly to
    // refresh the description.
    edtOrdemVendaExit(sender);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::psqProdutoClick(ui::TComponent* sender) {
    if (edtProduto->canFocus()) edtProduto->setFocus();
    // This search works as the order search does, but takes no parameters because it does not
    // depend on the origin order.
    const rtl::Variant escolhido =
        forms::F_PesquisaGlobal5->Open(SelectPesquisaProdutoEtq(), 1, 2, 3, forms::pgWordSearch, "");
    if (escolhido.isNull()) return;
    edtProduto->setText(escolhido.asString());
    edtProdutoExit(sender);
}

bool TF_OrdemVendaExportacaoTransferenciaEtq::EmpresaPermitidaDestino(const rtl::Variant& codigoEmpresa,
                                                                      double ordem) {
    // Labels without a company share the key -1, so they too are looked up once per transfer. The
    // key holds the company and not the order, which is why moveEtiquetas empties the map before
    // each pass. With 500 labels from two companies the query runs twice.
    const double chave = codigoEmpresa.isNull() ? -1 : codigoEmpresa.asDouble();
    if (const auto visto = empresasPermitidas_.find(chave); visto != empresasPermitidas_.end())
        return visto->second;
    bool permitida = false;
    try {
        data::TQuery& q = *Q_VerificaTransfEmpresa;
        // Closing first also covers an earlier call that failed with the query still open.
        q.Close();
        q.ParamByName("id_ordem_venda").setValue(ordem);
        // The type is declared because the company may be null, and a null value carries no type
        // of its own.
        q.ParamByName("codigo_empresa").setDataType(data::TFieldType::ftFloat);
        q.ParamByName("codigo_empresa").setValue(codigoEmpresa);
        q.Open();
        // The existence of a row is the whole answer; its contents are not read.
        permitida = !q.IsEmpty();
        q.Close();
    } catch (const std::exception&) {
        permitida = false; // a company that cannot be confirmed is not permitted
    }
    // A failed lookup is remembered as a refusal as well, so the company is not tried again in the
    // same pass.
    empresasPermitidas_[chave] = permitida;
    return permitida;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::verificaTransferencia(int criterio, const rtl::Variant& destino,
                                                                    const rtl::Variant& produto) {
    // An empty destination would take the boxes out of every order: it is refused as an unknown one.
    if (destino.isNull())
        transfetq::recusa(std::string("A Ordem de Venda destino não existe.") + transfetq::kOrdemValida);
    // The null test above must stay first, since this comparison needs a number.
    if (destino.asDouble() == vIdOrdemVendaOrigem)
        transfetq::recusa(std::string("A Ordem de Venda destino não deve ser a mesma de origem.") +
                          transfetq::kOrdemValida);
    // By number or weight the boxes are those of one product: it must be given and known.
    if (criterio != 2 && produto.isNull()) transfetq::recusa("Informe um produto válido!", edtProduto);
    // A typed 0 is refused here with "Quantidade Informada = 0". The value comes from the edit's
    // exit handler, which B_TransferenciaClick forces to run before these checks.
    if (criterio == 0 && QuantidadeCaixas <= 0)
        transfetq::recusa("Informe uma quantidade válida!\n\nQuantidade Informada = " +
                              transfetq::numero(QuantidadeCaixas),
                          edtQtdEtq);
    if (criterio == 1 && PesoCaixas <= 0)
        transfetq::recusa("Informe um peso válido!\n\nPeso Informado = " + transfetq::numero(PesoCaixas),
                          edtPesoEtq);
    // The payment check comes last because it queries the database and needs a destination that is
    // already known to exist. It applies to all four criteria.
    verificaPrePagamento(destino, produto);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::verificaPrePagamento(const rtl::Variant& destino,
                                                                   const rtl::Variant& produto) {
    data::TQuery& forma = *Q_ValidaFormaPgtoOvDestino;
    forma.Close();
    forma.ParamByName("ID_ORDEM_VENDA").setValue(destino);
    forma.Open();
    // No row means refusal, so an order that may receive boxes has to give a row here. The query
    // is closed before the refusal, which leaves by exception.
    const bool semAdiantamento = forma.IsEmpty();
    forma.Close();
    if (semAdiantamento)
        transfetq::recusa(
            "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e a mesma "
            "não possui uma ordem de pagamento de adiantamento vinculada!");

    data::TQuery& devido = *Q_ValidaValorAdiantamento;
    devido.Close();
    devido.ParamByName("id_ordem_venda").setValue(destino);
    // With criterion 2 the product may be null, so the parameter's type is declared instead of
    // being left to the value.
    devido.ParamByName("sequencial_produto").setDataType(data::TFieldType::ftFloat);
    devido.ParamByName("sequencial_produto").setValue(produto);
    devido.Open();
    // Without a row there is no advance to compare, and the order passes.
    if (devido.IsEmpty()) {
        devido.Close();
        return;
    }
    // The values are copied out while the query is open, because they are needed for the message
    // after it is closed.
    const rtl::Variant calculado = devido.FieldValues("TOTAL_ITEM_ADIANTAMENTO");
    const std::string percentual = transfetq::numero(devido.FieldByName("PERCENTUAL_ADIANTAMENTO").AsFloat());
    const std::string calculadoTexto = rtl::Trim(transfetq::texto(devido.FieldValues("TOTAL_ITEM_MASC")));
    devido.Close();

    data::TQuery& pago = *Q_ValidaValorAdPago;
    pago.Close();
    pago.ParamByName("id_ordem_venda").setValue(destino);
    pago.Open();
    // No row and a null total are treated alike: both count as 0 paid and are shown as "0".
    const rtl::Variant vinculado = pago.IsEmpty() ? rtl::Null() : pago.FieldValues("TOTAL_VALOR_VINCULADO");
    const std::string pagoTexto =
        vinculado.isNull() ? "0" : rtl::Trim(transfetq::texto(pago.FieldValues("TOTAL_MASCARA")));
    pago.Close();
    const double valorPago = vinculado.isNull() ? 0 : vinculado.asDouble();
    // Equality passes: with 1000.00 due, 1000.00 paid is accepted and 999.99 is refused. A null
    // calculated amount also passes.
    if (!calculado.isNull() && calculado.asDouble() > valorPago)
        transfetq::recusa(
            "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor "
            "referente ao Adiantamento pago não corresponde aos " +
            percentual + "% conforme condição de pagamento! Valor Adiantamento Calculado R$" +
            calculadoTexto + " Valor Adiantamento Pago R$" + pagoTexto);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::B_TransferenciaClick(ui::TComponent*) {
    // Clicking a speed button does not leave the edit being typed in. Clearing the active control
    // does, so its exit handler runs and the count or weight just typed is stored before the
    // checks read it.
    setActiveControl(nullptr);
    const int criterio = rgCriterio->itemIndex();
    const std::string numeroDestino = rtl::Trim(edtOrdemVenda->text());
    // The order is looked up by its own number to learn whether it exists; both an empty edit and
    // an unknown number end as null, which verificaTransferencia refuses.
    const rtl::Variant destino = numeroDestino.empty()
                                     ? rtl::Null()
                                     : frame::BuscaCampo("NOVRA_VEN.ORDEM_VENDA", "ID_ORDEM_VENDA",
                                                         "ID_ORDEM_VENDA", "", rtl::Variant(numeroDestino));
    const std::string codigo = rtl::Trim(edtProduto->text());
    // The checks work with the product's sequential number, while the labels and the destination's
    // items are matched by code. The code is read back below from the product found, so the
    // comparisons use the stored value and not the typed text.
    const rtl::Variant produto = codigo.empty()
                                     ? rtl::Null()
                                     : frame::BuscaCampo("NOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO",
                                                         "CODIGO_PRODUTO", "", rtl::Variant(codigo));
    verificaTransferencia(criterio, destino, produto);
    // Criterion 3 ends here. The transaction, the rereading and the modal result below belong to
    // criteria 0 to 2.
    if (criterio == 3) {
        abreLeitura();
        return;
    }
    const rtl::Variant codigoProduto =
        produto.isNull()
            ? rtl::Null()
            : frame::BuscaCampo("NOVRA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", "", produto);
    // Ticked labels may be of several products, so for criterion 2 the same rule is applied label
    // by label in moveEtiquetas.
    if (criterio != 2) {
        // The boxes of one product go only to an order that has that product among its items.
        data::TQuery& itens = *Q_VerficaProdtoOVDestino;
        itens.Close();
        itens.ParamByName("id_ordem_venda").setValue(destino);
        itens.Open();
        const bool temProduto = itens.Locate("CODIGO_PRODUTO", codigoProduto);
        itens.Close();
        if (!temProduto) transfetq::recusa(transfetq::kProdutoForaDestino);
    }

    data::TDatabase& banco = etiquetas_.database();
    // If a transaction is already open, the transfer joins it and neither commits nor rolls back:
    // that stays with whoever opened it.
    const bool propria = !banco.InTransaction();
    // The position is kept as a label id because the dataset is closed and reopened below. If that
    // label was moved away, there may be no row to return to.
    const rtl::Variant atual = etiquetas_.IsEmpty() ? rtl::Null() : etiquetas_.FieldValues("ID_LOTE_ENTRADA");
    const data::TDataSet::FilterEvent filtroAnterior = etiquetas_.OnFilterRecord;
    const bool filtradaAntes = etiquetas_.Filtered();
    // The pass's filter reads the dataset's current fields: it goes before the dataset is read again.
    const auto tiraFiltro = [&] {
        // Filtering is switched off before the handler is exchanged, then put back as it was
        // found.
        etiquetas_.setFiltered(false);
        etiquetas_.OnFilterRecord = filtroAnterior;
        etiquetas_.setFiltered(filtradaAntes);
    };
    const auto volta = [&] {
        if (!atual.isNull() && etiquetas_.Active()) etiquetas_.Locate("ID_LOTE_ENTRADA", atual);
    };
    std::string mensagem;
    // The first failure: of the transfer (undone, its text completed) or of the rereading after it.
    std::exception_ptr falha;
    {
        // The grid is frozen while the pass walks the dataset. The inner block ends this before
        // the error or the final message is shown.
        const data::DisabledControls congelada(etiquetas_);
        try {
            if (propria) banco.StartTransaction();
            mensagem = moveEtiquetas(criterio, destino.asDouble(), codigoProduto);
            // The filter is removed before the commit, so that a failure in removing it still
            // leads to the rollback.
            tiraFiltro();
            if (propria) banco.Commit();
        } catch (const std::exception& e) {
            // The failure may have come from StartTransaction itself, in which case there is
            // nothing to roll back.
            if (propria && banco.InTransaction()) banco.Rollback();
            tiraFiltro();
            // The error is stored, not thrown, so that the rereading below still takes place.
            falha =
                std::make_exception_ptr(rtl::Error(std::string(e.what()) + "\n\nOperação não concluída!"));
        }
        // Done or not, the list shows the labels as they are now: a label moved by someone else since
        // it was read is not offered again.
        try {
            etiquetas_.Close();
            etiquetas_.Open();
        } catch (...) {
            // A failure in the rereading does not replace the transfer's own error, which tells
            // the user more.
            if (!falha) falha = std::current_exception();
        }
        volta();
    }
    if (falha) {
        // The result is set before the error is raised again, because nothing after the rethrow
        // would run.
        setModalResult(ui::mrCancel);
        std::rethrow_exception(falha);
    }
    frame::Application().messageBox(mensagem, ".:: Informação ::.", ui::MB_OK | ui::MB_ICONINFORMATION);
    setModalResult(ui::mrOk);
}

std::string TF_OrdemVendaExportacaoTransferenciaEtq::moveEtiquetas(int criterio, double destino,
                                                                   const rtl::Variant& codigoProduto) {
    // The remembered answers hold for one destination, and this call may have another.
    empresasPermitidas_.clear();
    // The labels of the product only (all of them without one), as a filter; the fields and the move's
    // parameters are looked up once for the whole pass.
    etiquetas_.setFiltered(false);
    data::TField& codigo = etiquetas_.FieldByName("CODIGO_PRODUTO");
    data::TField& empresa = etiquetas_.FieldByName("CODIGO_EMPRESA");
    data::TField& lote = etiquetas_.FieldByName("ID_LOTE_ENTRADA");
    data::TField& peso = etiquetas_.FieldByName("PESO_LIQUIDO");
    data::TField& selecionado = etiquetas_.FieldByName("SELECIONADO");
    const bool porProduto = !codigoProduto.isNull();
    const double produto = porProduto ? codigoProduto.asDouble() : 0;
    if (porProduto) {
        // The field is captured by reference, so this handler is valid until the dataset is
        // closed. Labels without a code are left out. With criterion 2 and a product given, ticked
        // labels of other products are skipped here without an error.
        etiquetas_.OnFilterRecord = [&codigo, produto](data::TDataSet&, bool& aceita) {
            aceita = !codigo.IsNull() && codigo.AsFloat() == produto;
        };
        etiquetas_.setFiltered(true);
    }
    std::set<std::string> produtosDestino;
    if (criterio == 2) {
        data::TQuery& itens = *Q_VerficaProdtoOVDestino;
        itens.Close();
        itens.ParamByName("id_ordem_venda").setValue(destino);
        itens.Open();
        // The first column of the query must be the product code, since it is read by position and
        // compared as text with the label's code.
        for (itens.First(); !itens.Eof(); itens.Next())
            produtosDestino.insert(transfetq::texto(itens.Fields()[0].Value()));
        itens.Close();
    }
    data::TQuery& move = *Q_ExecutaTransferencia;
    // Both orders stay the same for the whole pass; the loop changes just the label's id.
    move.ParamByName("ID_ORDEM_VENDA_DESTINO").setValue(destino);
    move.ParamByName("ID_ORDEM_VENDA_ORIGEM").setValue(vIdOrdemVendaOrigem);
    data::TParam& loteMovido = move.ParamByName("ID_LOTE_ENTRADA");
    int movidas = 0;
    int rejeitadas = 0;
    // In plain doubles ten boxes of 0.1 add up to 0.9999999999999999, and a target of 1 would take
    // an eleventh box.
    rtl::DecimalSum pesoMovido;
    rtl::DecimalSum pesoRejeitado;
    for (etiquetas_.First(); !etiquetas_.Eof(); etiquetas_.Next()) {
        // Rejected labels do not count towards the target. With 3 asked and the second of four
        // labels rejected, the first, third and fourth are moved. If the labels run out first,
        // fewer are moved and the final message gives the real number.
        if (criterio == 0 && movidas >= QuantidadeCaixas) break;
        // The weight is tested before a box is added, so the last one may pass the target: asking
        // for 100 with boxes of 30 moves four of them, 120 in all.
        if (criterio == 1 && pesoMovido.total().real >= PesoCaixas) break;
        if (criterio == 2) {
            // The tick is tested first, so an unticked label of a product foreign to the
            // destination does not stop the transfer. A ticked one does, and the error makes the
            // caller undo the boxes already moved if the transaction is its own.
            if (selecionado.AsInteger() != 1) continue;
            if (produtosDestino.count(codigo.AsString()) == 0)
                throw rtl::Error(transfetq::kProdutoForaDestino);
        }
        const rtl::Number pesoCaixa = rtl::Number::of(peso.AsFloat());
        // A company without permission is not an error: its label stays in the origin order and is
        // added to the rejected totals.
        if (EmpresaPermitidaDestino(empresa.Value(), destino)) {
            loteMovido.setValue(lote.Value());
            move.ExecSQL();
            // A box shipped, cancelled or moved by someone else since the labels were read stops the
            // transfer.
            if (move.RowsAffected() != 1)
                throw rtl::Error("A etiqueta " + etiquetas_.FieldByName("NUMERO_CAIXA").AsString() +
                                 " não está mais disponível na Ordem de Venda de origem.");
            ++movidas;
            pesoMovido.add(pesoCaixa);
        } else {
            ++rejeitadas;
            pesoRejeitado.add(pesoCaixa);
        }
    }

    // The lookups for the message run before the commit, so a failure in one of them undoes the
    // transfer as well.
    const std::string descricaoProduto =
        codigoProduto.isNull() ? std::string()
                               : transfetq::texto(frame::BuscaCampo("NOVRA_VEN.PRODUTO", "DESCRICAO",
                                                                    "CODIGO_PRODUTO", "", codigoProduto));
    // Without a product this is just "-", but it is used for criteria 0 and 1 alone, where a
    // product is required.
    const std::string produtoTexto = transfetq::texto(codigoProduto) + "-" + descricaoProduto;
    std::string texto = "Processo finalizado!";
    if (rejeitadas > 0) {
        texto +=
            "\n\nPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de produção\n"
            "na Ordem de Venda Destino, ";
        // Rejections are given in the unit the user asked in: weight for criterion 1, number of
        // labels otherwise.
        texto += criterio == 1 ? transfetq::numero(pesoRejeitado.total().real) + " Kg´s foram rejeitados."
                               : transfetq::numero(rejeitadas) + " etiquetas foram rejeitadas.";
        texto += "\n\n";
    }
    texto += "\n\n";
    if (criterio == 0)
        texto += "Foram transferidas " + transfetq::numero(movidas) + " etiquetas do produto " + produtoTexto;
    else if (criterio == 1)
        texto += "Foram transferidos " + transfetq::numero(pesoMovido.total().real) + " Kg´s do produto " +
                 produtoTexto;
    else
        texto += "Foram transferidas " + transfetq::numero(movidas) + " etiquetas ";
    const rtl::Variant descricaoDestino =
        frame::BuscaCampo("NOVRA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", "", rtl::Variant(destino));
    texto += "\npara a Ordem de Venda " + transfetq::numero(destino) + "-" +
             transfetq::texto(descricaoDestino) + ".";
    return texto;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::abreLeitura() {
    ui::ComponentRef<TF_OrdemVendaLeituraEtiquetas> leitura =
        ui::createForm<TF_OrdemVendaLeituraEtiquetas>(frame::Application());
    try {
        leitura->OrdemVendaOrigem = vIdOrdemVendaOrigem;
        // The result is used without a test because verificaTransferencia has already accepted an
        // order found by this same text.
        leitura->OrdemVendaDestino = rtl::parseNumber(rtl::Trim(edtOrdemVenda->text()))->real;
        leitura->lblProduto->setCaption(rtl::Trim(edtProduto->text()) + "-" + lblProduto->caption());
        // The code is read from the edit at the time of the call. Capturing this window is valid
        // because showModal does not return until the reading window is closed.
        leitura->codigoProdutoTransferencia = [this] { return rtl::Trim(edtProduto->text()); };
        leitura->showModal();
    } catch (...) {
        // The reading window is freed on both ways out, and the reference is tested first in case
        // the window is already gone.
        if (leitura) ui::freeComponent(leitura.get());
        throw;
    }
    if (leitura) ui::freeComponent(leitura.get());
}

} // namespace exportorders
