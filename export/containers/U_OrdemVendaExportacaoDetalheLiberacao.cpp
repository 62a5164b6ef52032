// Shipping and billing release of a container and its undo, the order's currency lock, and the side
// panel's move and copy of a container.
#include "export/containers/ConsultasLiberacao.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheMoverContainer.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"
#include "platform/ui/Application.h"

#include <exception>
#include <tuple>

namespace exportorders {

namespace {

// The first character of the value as text, upper-cased; empty for null.
std::string letraEstufagemLiberacao(const rtl::Variant& tipo) {
    if (tipo.isNull() || tipo.isEmpty()) return {};
    // Only the first letter decides, whatever its case: "truck" gives "T". The result feeds the L,
    // T and A tests of setaBotaoLiberarExpedicao.
    const std::string texto = tipo.asString();
    return texto.empty() ? std::string() : rtl::UpperCase(texto.substr(0, 1));
}

bool nuloLiberacao(const rtl::Variant& valor) {
    return valor.isNull() || valor.isEmpty();
}

// The value equals 0 (a number, or a text that reads as one).
bool zeroLiberacao(const rtl::Variant& valor) {
    // Null is not zero here, so a container whose iniciou_expedicao is unknown keeps its shipping
    // button off.
    if (nuloLiberacao(valor)) return false;
    try {
        return valor.asDouble() == 0;
    } catch (const std::exception&) {
        // Text that does not read as a number counts as not zero instead of raising an error.
        return false;
    }
}

std::string textoErroLiberacao(const std::exception& erro) {
    return erro.what();
}

} // namespace

// Connects the release, move and copy buttons, their menu items, the glyphs and the two dialogs.
// The hints set here are the "not released" ones; setaBotaoLiberarExpedicao swaps them per
// container.
void TF_OrdemVendaExportacaoDetalhe::ligaLiberacao() {
    const std::tuple<ui::TSpeedButton*, const char*,
                     void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)>
        botoes[] = {
            {b_LiberarExpedicao, "Liberar para expedição",
             &TF_OrdemVendaExportacaoDetalhe::b_LiberarExpedicaoClick},
            {b_LiberarFaturamento, "Liberar para o Faturamento",
             &TF_OrdemVendaExportacaoDetalhe::b_LiberarFaturamentoClick},
            {b_MoverContainer, "Mover container para outra invoice",
             &TF_OrdemVendaExportacaoDetalhe::b_MoverContainerClick},
            {b_CopiarContainer, "Copiar container", &TF_OrdemVendaExportacaoDetalhe::b_CopiarContainerClick},
        };
    for (auto [botao, dica, acao] : botoes) {
        botao->setHint(dica);
        // The member pointer is captured by value, since the table and the loop variables are gone
        // by the time the button is clicked.
        botao->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    }
    const std::tuple<ui::TMenuItem*, void (TF_OrdemVendaExportacaoDetalhe::*)(ui::TComponent*)> itens[] = {
        {LiberarDesfazerLiberaodaExpedio1,
         &TF_OrdemVendaExportacaoDetalhe::LiberarDesfazerLiberaodaExpedio1Click},
        {LiberarDesfazerLiberaodaFaturamento,
         &TF_OrdemVendaExportacaoDetalhe::LiberarDesfazerLiberaodaFaturamentoClick},
        {MoverContainer1, &TF_OrdemVendaExportacaoDetalhe::MoverContainer1Click},
        {CopiarContainer1, &TF_OrdemVendaExportacaoDetalhe::CopiarContainer1Click},
    };
    for (auto [item, acao] : itens)
        item->OnClick = [this, acao](ui::TComponent* sender) { (this->*acao)(sender); };
    // Each glyph holder carries its own picture: the buttons show which one they took.
    const std::tuple<ui::TImage*, std::uint8_t> imagens[] = {
        {Image1, 1}, {Image2, 2}, {Image3, 3}, {Image4, 4}};
    for (auto [imagem, marca] : imagens) {
        // The images only store pictures for the buttons and are never meant to be seen on the
        // window.
        imagem->setVisible(false);
        imagem->picture().loadFromBytes({'G', 'L', 'Y', 'P', 'H', marca});
    }
    // Image1 and Image3 are the release pictures; Image2 and Image4 replace them when the click
    // would undo a release.
    b_LiberarExpedicao->glyph() = Image1->picture();
    b_LiberarFaturamento->glyph() = Image3->picture();
    DTVContainerProduto->OnCanFocusRecord = [this](ui::TcxGridDBTableView& v, int r, bool& a) {
        DTVContainerProdutoCanFocusRecord(v, r, a);
    };
    F_OrdemVendaExportacaoDetalheMoverContainer =
        ui::createForm<TF_OrdemVendaExportacaoDetalheMoverContainer>(*this, *this);
    F_OrdemVendaExportacaoDetalheCopiarContainer =
        ui::createForm<TF_OrdemVendaExportacaoDetalheCopiarContainer>(*this, *this);
}

void TF_OrdemVendaExportacaoDetalhe::setaBotaoLiberarExpedicao(const rtl::Variant& vTipoEstufagem,
                                                               const rtl::Variant& vIniciouExpedicao,
                                                               const rtl::Variant& vNumeroNota,
                                                               const rtl::Variant& vSequencialPedido) {
    // A filled sequencial_pedido is what marks a container as released. Both buttons share this
    // state, so they switch to their undo hint and glyph together.
    const bool liberado = !nuloLiberacao(vSequencialPedido);
    b_LiberarExpedicao->setHint(liberado ? "Desfazer liberação para expedição" : "Liberar para expedição");
    b_LiberarFaturamento->setHint(liberado ? "Desfazer liberação para o Faturamento"
                                           : "Liberar para o Faturamento");
    b_LiberarExpedicao->glyph() = (liberado ? Image2 : Image1)->picture();
    b_LiberarFaturamento->glyph() = (liberado ? Image4 : Image3)->picture();
    // Type L allows only shipping, T only billing and A either; another or an empty type turns
    // both buttons off.
    const std::string tipo = letraEstufagemLiberacao(vTipoEstufagem);
    const bool aberto = Q_Container->Active();
    // Shipping can be released or undone only while iniciou_expedicao is 0, and billing only while
    // there is no invoice note number. For type "A", 0, no note and order 1234, both buttons are
    // on and both offer the undo.
    b_LiberarExpedicao->setEnabled(aberto && (tipo == "L" || tipo == "A") &&
                                   zeroLiberacao(vIniciouExpedicao));
    b_LiberarFaturamento->setEnabled(aberto && (tipo == "T" || tipo == "A") && nuloLiberacao(vNumeroNota));
}

void TF_OrdemVendaExportacaoDetalhe::setaBotaoFocoContainer(ui::TcxGridDBTableView& Sender, int ARecord) {
    try {
        // Stays false when the callback does not run or fails partway, so the buttons are never
        // set from partly read values.
        bool lido = false;
        rtl::Variant valores[4];
        const data::TQuery& q = *Q_Container;
        Sender.core().data().readRow(ARecord, [&] {
            const char* campos[] = {"tipo_estufagem", "iniciou_expedicao", "numero_nota",
                                    "sequencial_pedido"};
            // The order of the field names matches the parameters of setaBotaoLiberarExpedicao;
            // changing one means changing the other.
            for (int i = 0; i < 4; ++i)
                valores[i] = q.FieldByName(campos[i]).Value();
            lido = true;
        });
        if (lido) {
            setaBotaoLiberarExpedicao(valores[0], valores[1], valores[2], valores[3]);
            return;
        }
    } catch (const std::exception&) {
        // a row whose values cannot be read: both buttons stay off below
    }
    // Reached for a row that could not be read. Off is the fallback because a click acts on the
    // current container.
    b_LiberarExpedicao->setEnabled(false);
    b_LiberarFaturamento->setEnabled(false);
}

void TF_OrdemVendaExportacaoDetalhe::DTVContainerProdutoCanFocusRecord(ui::TcxGridDBTableView&, int, bool&) {
    // Both buttons go off when a product row is asked whether it may take focus, and stay off
    // until a container's state is evaluated again. The focus permission itself is not changed.
    b_LiberarExpedicao->setEnabled(false);
    b_LiberarFaturamento->setEnabled(false);
}

// Locks the order's currency while the count query reports a QUANTIDADE above 0 for the order.
// Both release clicks call it at the end, so a release can set the lock and an undo can lift it.
void TF_OrdemVendaExportacaoDetalhe::HabilitaMoeda(const rtl::Variant& vIdOrdemVenda) {
    auto q = consulta<data::TQuery>("Q_ContainerLiberadoFaturado");
    q->SQL().setText(SelectContainerLiberadoFaturado());
    // An empty value is turned into a real null for the parameter, as for an order that has no id
    // yet.
    q->ParamByName("id_ordem_venda").setValue(nuloLiberacao(vIdOrdemVenda) ? rtl::Null() : vIdOrdemVenda);
    q->Open();
    const bool travada = !q->IsEmpty() && q->FieldByName("QUANTIDADE").AsInteger() > 0;
    DBEdit11->setEnabled(!travada);
    // A linked proforma fixes the currency as well (the edit read-only): lifting this lock leaves that
    // one in place.
    b_moeda->setEnabled(!travada && !DBEdit11->readOnly());
    // The colour follows the same priority: the release lock first, then the read-only edit, and
    // the normal window colour only when neither applies.
    DBEdit11->setColor(travada ? ui::clMenu : DBEdit11->readOnly() ? ui::clBtnFace : ui::clWindow);
}

void TF_OrdemVendaExportacaoDetalhe::ReabreContainersOrdem(const rtl::Variant& idContainer) {
    reabrePorOrdem(*Q_Container, "id_ordem_venda");
    // Reopening loses the position, so the container is found again by id; without an id the query
    // stays where the opening left it.
    if (!nuloLiberacao(idContainer)) Q_Container->Locate("ID_CONTAINER", idContainer);
    reabrePorOrdem(*Q_ContainerProduto, "id_ordem_venda");
    // Called by hand once both queries are open, so that what depends on the current container is
    // refreshed with its products already loaded.
    if (Q_Container->AfterScroll) Q_Container->AfterScroll(*Q_Container);
}

void TF_OrdemVendaExportacaoDetalhe::gravaCabecalhoLiberacao() {
    // Leaving the edit that has focus lets it pass its typed text to the field before the header
    // is saved.
    if (cxGrid1->canFocus()) cxGrid1->setFocus();
    data::TQuery& h = cabecalho();
    // Only a header being edited is saved. In browse there is nothing to store, and a header still
    // being inserted is left alone.
    if (h.State() != data::dsEdit) return;
    Grava();
    // The header is put back into edit so the user can go on working in the window after the save.
    h.Edit();
}

void TF_OrdemVendaExportacaoDetalhe::executaLiberacao(const std::string& bloco, bool comInvoice) {
    // Copied before the statement runs, because the reopening closes Q_Container and the id is
    // needed to find the row again.
    const rtl::Variant idContainer = Q_Container->FieldValues("ID_CONTAINER");
    auto q = consulta<data::TQuery>("Q_LiberaContainer");
    q->SQL().setText(bloco);
    // Only the release blocks take the invoice; the undo block is run with the container id alone.
    if (comInvoice) q->ParamByName("id_invoice").setValue(Q_Container->FieldValues("ID_INVOICE"));
    q->ParamByName("id_container").setValue(idContainer);
    q->ExecSQL();
    // The stored container is what the release changed: the rows are read again, on the same container.
    struct Reabertura {
        TF_OrdemVendaExportacaoDetalhe& janela;
        const rtl::Variant& id;
        ~Reabertura() {
            // Acts only when an exception is leaving this method and at least one of the two
            // queries was left closed, that is, when the reopening below failed halfway. On
            // success, or with both still open, it does nothing.
            if (std::uncaught_exceptions() == 0 ||
                (janela.Q_Container->Active() && janela.Q_ContainerProduto->Active()))
                return;
            // The second attempt runs during unwinding, where an exception escaping the destructor
            // would end the program, so a standard exception is swallowed here.
            try {
                janela.ReabreContainersOrdem(id);
            } catch (const std::exception&) {
                // the first error is the one reported; the grid stays closed until the next reopening
            }
        }
    } reabertura{*this, idContainer};
    ReabreContainersOrdem(idContainer);
}

void TF_OrdemVendaExportacaoDetalhe::b_LiberarExpedicaoClick(ui::TComponent*) {
    data::TQuery& c = *Q_Container;
    // The state is read again from the database, since the grid's row may be older than a release
    // or shipment made elsewhere.
    auto leitura = consulta<data::TQuery>("Q_LiberacaoContainer");
    leitura->SQL().setText(SelectLiberacaoContainer());
    // With no current container the parameter is null, which leads to an empty result and a
    // disabled button.
    leitura->ParamByName("id_container")
        .setValue(c.Active() && !c.IsEmpty() ? c.FieldValues("ID_CONTAINER") : rtl::Null());
    leitura->Open();
    // Zero stands for "not released" and is replaced only by a filled sequencial_pedido; it later
    // picks between release and undo.
    rtl::Variant vSequencialPedido = 0;
    if (leitura->IsEmpty()) {
        b_LiberarExpedicao->setEnabled(false);
    } else {
        const rtl::Variant pedido = leitura->FieldValues("sequencial_pedido");
        setaBotaoLiberarExpedicao(leitura->FieldValues("tipo_estufagem"),
                                  leitura->FieldValues("iniciou_expedicao"), leitura->FieldValues("nota"),
                                  pedido);
        if (!nuloLiberacao(pedido)) vSequencialPedido = pedido;
    }
    // The enabled flag set from the fresh values above is the permission check: a container whose
    // shipping has started meanwhile ends here without a question.
    if (!b_LiberarExpedicao->enabled()) return;
    // The header is saved before the question, so the release works on stored data; answering no
    // does not take that save back.
    gravaCabecalhoLiberacao();
    ui::TApplication& app = requireApplication();
    const std::string numero = c.FieldByName("NUMERO_CONTAINER").AsString();
    const bool desfaz = vSequencialPedido.asDouble() != 0;
    if (desfaz) {
        if (app.messageDlg("Deseja cancelar a liberação da expedição do container " + numero + " ?",
                           ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
            try {
                executaLiberacao(BlocoDesfazerLiberacao(), false);
                app.messageDlg("Cancelado a liberação da expedição com sucesso !",
                               ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
            } catch (const rtl::Abort&) {
                // Abort is passed on before the general handler, because it is a silent stop and
                // must not appear as a problem message.
                throw;
            } catch (const std::exception& erro) {
                app.messageDlg("Problemas ao cancelar a liberação da expedição!\r" + textoErroLiberacao(erro),
                               ui::TMsgDlgType::mtError, ui::mbOKOnly);
            }
        }
    } else if (app.messageDlg("Deseja liberar para expedição o container " + numero + " ?",
                              ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
        try {
            executaLiberacao(BlocoLiberarExpedicao(), true);
            app.messageDlg("Liberado para expedição com sucesso !", ui::TMsgDlgType::mtInformation,
                           ui::mbOKOnly);
        } catch (const rtl::Abort&) {
            throw;
        } catch (const std::exception& erro) {
            app.messageDlg("Problemas ao Liberar o Container para expedição !\r" + textoErroLiberacao(erro),
                           ui::TMsgDlgType::mtError, ui::mbOKOnly);
        }
    }
    // Runs after a yes, a no or a reported error alike, so the lock reflects what is stored; only
    // an abort skips it.
    HabilitaMoeda(cabecalho().FieldValues("id_ordem_venda"));
}

void TF_OrdemVendaExportacaoDetalhe::b_LiberarFaturamentoClick(ui::TComponent*) {
    // Runs before the container is tested, so the header is saved even when there is no container
    // to release.
    gravaCabecalhoLiberacao();
    data::TQuery& c = *Q_Container;
    if (!c.Active() || c.IsEmpty()) return;
    ui::TApplication& app = requireApplication();
    const std::string numero = c.FieldByName("NUMERO_CONTAINER").AsString();
    // Unlike the shipping click, the choice between release and undo uses the grid's current row,
    // not a fresh read.
    if (c.FieldByName("sequencial_pedido").IsNull()) {
        if (app.messageDlg("Deseja liberar para o faturamento o container " + numero + " ?",
                           ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
            // The invoice must have its origin before billing. It is asked only after the user
            // confirms, and undoing a release does not need it.
            if (Q_Invoice->FieldByName("PORTO_ORIGEM").IsNull()) {
                // The mode only picks the wording: "M" asks for the port, "A" for the airport,
                // anything else for the place of loading.
                const std::string modo = Q_Invoice->FieldByName("MODO_TRANSPORTE").AsString();
                const char* origem = modo == "M"   ? "o Porto Origem"
                                     : modo == "A" ? "o Aeroporto Origem"
                                                   : "o Local de Embarque";
                app.messageDlg(
                    std::string("Antes de liberar o container para o faturamento, é necessário informar ") +
                        origem + " da invoice!",
                    ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
                // Leaves before the release and before HabilitaMoeda, as nothing about the
                // container has changed.
                rtl::abort();
            }
            executaLiberacao(BlocoLiberarFaturamento(), true);
            app.messageDlg("Liberado para o faturamento com sucesso !", ui::TMsgDlgType::mtInformation,
                           ui::mbOKOnly);
        }
    } else if (app.messageDlg("Deseja cancelar a liberação do faturamento do container " + numero + " ?",
                              ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
        // Undoing billing runs the same block as undoing shipping, since both releases are marked
        // by the one sequencial_pedido.
        executaLiberacao(BlocoDesfazerLiberacao(), false);
        app.messageDlg("Cancelado a liberação do faturamento com sucesso !", ui::TMsgDlgType::mtInformation,
                       ui::mbOKOnly);
    }
    HabilitaMoeda(cabecalho().FieldValues("id_ordem_venda"));
}

void TF_OrdemVendaExportacaoDetalhe::LiberarDesfazerLiberaodaExpedio1Click(ui::TComponent*) {
    // The menu item obeys the button's state, so it cannot start a release that the current
    // container does not allow.
    if (b_LiberarExpedicao->enabled()) b_LiberarExpedicao->click();
}

void TF_OrdemVendaExportacaoDetalhe::LiberarDesfazerLiberaodaFaturamentoClick(ui::TComponent*) {
    if (b_LiberarFaturamento->enabled()) b_LiberarFaturamento->click();
}

void TF_OrdemVendaExportacaoDetalhe::b_MoverContainerClick(ui::TComponent*) {
    // The dialog works on the current container, so it does not open without one.
    if (!Q_Container->Active() || Q_Container->IsEmpty()) return;
    F_OrdemVendaExportacaoDetalheMoverContainer->showModal();
}

void TF_OrdemVendaExportacaoDetalhe::b_CopiarContainerClick(ui::TComponent*) {
    if (!Q_Container->Active() || Q_Container->IsEmpty()) return;
    F_OrdemVendaExportacaoDetalheCopiarContainer->showModal();
}

void TF_OrdemVendaExportacaoDetalhe::MoverContainer1Click(ui::TComponent*) {
    if (b_MoverContainer->enabled()) b_MoverContainer->click();
}

void TF_OrdemVendaExportacaoDetalhe::CopiarContainer1Click(ui::TComponent*) {
    if (b_CopiarContainer->enabled()) b_CopiarContainer->click();
}

} // namespace exportorders
