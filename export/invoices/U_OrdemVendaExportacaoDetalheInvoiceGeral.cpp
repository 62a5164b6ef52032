// The invoice window's opening, its locks and agent default, the transport-mode captions, the
// commission-type rule, the tab change, and saving, leaving and closing.
#include "export/invoices/ConsultasInvoiceJanela.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <utility>

namespace exportorders {

void TF_OrdemVendaExportacaoDetalheInvoice::FormShow(ui::TComponent* sender) {
    DS_InvoiceJanela->release();
    ligaRadiosInvoice(ordem.DS_Invoice.get());
    ativacaoDaAbertura = true;
    TF_DetailGrid5::FormShow(sender);
    lbValorMoedaVenda->setCaption("Valor (" + cabecalhoOrdem().FieldByName("CIFRA_MOEDA").AsString() + ")");
    atualiza_labels();
    {
        data::DisabledControls umaMudanca(*Q_OrdemVenda);
        Q_OrdemVenda->Close();
        Q_OrdemVenda->ParamByName("id_ordem_venda").setValue(invoice().FieldValues("ID_ORDEM_VENDA"));
        Q_OrdemVenda->Open();
    }
    reabreInvoice(*Q_NotasDespesa, "id_invoice");
    reabreInvoice(*Q_DespesasPrevisao, "id_invoice");
    reabreInvoice(*Q_Despesas, nullptr);
    reabreInvoice(*Q_TipoExportacao, nullptr);
    // The contract grids last: the re-read of the second refreshes the totals on both grids' sums.
    ReabreContratoCambio(*Q_Adiantamento, false);
    ReabreContratoCambio(*Q_Aplicacao);
    // The locks come before the agent default, the one step that can refuse and end the opening.
    aplicaTravasAbertura();
    for (ui::TcxGridDBTableView* visao : {cxGrid5DBTableView1, cxGridDBResumoDespesas})
        visao->fullExpand();
    // A refused agent ends the opening (its message was shown) and the window opens on the invoice.
    try {
        padraoAgente();
    } catch (const rtl::Abort&) {
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::aplicaTravasAbertura() {
    travaComissao(invoice().FieldByName("TIPO_COMISSAO").AsString() == "S");

    const bool numeracaoAutomatica = parametroExportacao("NUMERACAO_AUTOMATICA_INVOICE") == 1;
    DBEdit3->setReadOnly(numeracaoAutomatica);
    DBEdit3->setColor(numeracaoAutomatica ? ui::clBtnFace : ui::clWindow);

    PermissaoContratoCambio();

    // With proforma use the ports a proforma filled stay as they came; otherwise both are free.
    const bool proforma = parametroExportacao("UTILIZA_PROFORMA") == 1;
    const std::pair<ui::TDBEdit*, ui::TSpeedButton*> portos[] = {{edtPortoOrigem, btnPortoOrigem},
                                                                 {edtPortoDestino, btnPortoDestino}};
    for (auto [edit, busca] : portos) {
        const bool livre =
            !proforma || cabcampos::vazio(cabcampos::valor(invoice(), edit->dataField().c_str()));
        edit->setEnabled(livre);
        busca->setEnabled(livre);
    }

    const bool editavel = parametroExportacao("UTILIZA_INTEGRACAO_OSGT") != 1 ||
                          parametroExportacao("OSGT_PERMITE_EDITAR_INVOICE") == 1;
    for (ui::TcxGridDBTableView* visao :
         {DTVAdiantamento, DTVAplicacao,
          static_cast<ui::TcxGridDBTableView*>(cxGridPedidosGeradosDBBandedTableView1),
          cxGridEnvioBancoDBTableView1, DBTVHistoricoInvoice})
        BloqueiaColunasGrade(*visao, editavel);
}

// The order's agent, else the company's default agent; a refused agent ends the opening.
void TF_OrdemVendaExportacaoDetalheInvoice::padraoAgente() {
    data::TQuery& inv = invoice();
    if (!cabcampos::vazio(cabcampos::valor(inv, "CODIGO_AGENTE"))) return;
    const rtl::Variant agenteOrdem = cabcampos::valor(cabecalhoOrdem(), "CODIGO_AGENTE");
    if (!cabcampos::vazio(agenteOrdem)) {
        inv.FieldByName("CODIGO_AGENTE").setValue(agenteOrdem);
        edtAgenteExit(edtAgente);
    }
    if (!cabcampos::vazio(cabcampos::valor(inv, "CODIGO_AGENTE"))) return;
    const int padrao = BuscaAgentePadrao(cabecalhoOrdem().FieldByName("CODIGO_EMPRESA").AsString());
    if (padrao != 0) {
        inv.FieldByName("CODIGO_AGENTE").setValue(padrao);
        edtAgenteExit(edtAgente);
        return;
    }
    inv.FieldByName("CODIGO_AGENTE").Clear();
    frame::Application().messageDlg("Agente Padrão não parametrizado no Parametros de Exportação!",
                                    ui::TMsgDlgType::mtConfirmation, ui::mbOKOnly);
}

int TF_OrdemVendaExportacaoDetalheInvoice::BuscaAgentePadrao(const std::string& codigoEmpresa) {
    const std::string empresa = rtl::Trim(codigoEmpresa);
    if (empresa.empty()) return 0;
    auto q = consulta<data::TQuery>("Q_AgentePadrao");
    q->SQL().setText(SelectAgentePadraoEmpresa());
    q->ParamByName("CODIGO_EMPRESA").setValue(empresa);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("CODIGO_AGENTE_PADRAO").IsNull()) return 0;
    return q->FieldByName("CODIGO_AGENTE_PADRAO").AsInteger();
}

void TF_OrdemVendaExportacaoDetalheInvoice::atualiza_labels() {
    struct Titulos {
        const char* modo;
        const char* companhia;
        const char* origem;
        const char* destino;
        const char* navio;
        const char* numero;
        const char* data;
        bool deadLine;
    };
    static const Titulos porModo[] = {
        {"M", "Companhia Marítima", "Porto Origem", "Porto Destino", "Navio", "Número BL", "Data BL", true},
        {"A", "Companhia Aérea", "Aeroporto Origem", "Aeroporto Destino", "No. Vôo", "Número AWB", "Data AWB",
         true},
        {"R", "Transportadora", "Local Embarque", "Local Desembarque", "No. Veículo",
         "Número Doc. Transporte", "Data Doc. Transporte", false},
    };
    // Every showing and mode click retitles them: a title already shown is left as it is.
    const auto titula = [](ui::TLabel& rotulo, const char* titulo) {
        if (rotulo.caption() != titulo) rotulo.setCaption(titulo);
    };
    const std::string modo = invoice().FieldByName("MODO_TRANSPORTE").AsString();
    for (const Titulos& t : porModo) {
        if (modo != t.modo) continue;
        titula(*lbCompanhia, t.companhia);
        titula(*lbPortoOrigem, t.origem);
        titula(*lbPortoDestino, t.destino);
        titula(*lbNavio, t.navio);
        titula(*lbNumeroBL, t.numero);
        titula(*lbDataBL, t.data);
        lbDeadLineCarga->setVisible(t.deadLine);
        dtDeadLineCarga->setVisible(t.deadLine);
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::cxDBRadioGroup1Click(ui::TComponent*) {
    static const std::pair<const char*, const char*> modos[] = {
        {"M", "Marítimo"}, {"A", "Aéreo"}, {"R", "Rodoviário"}};
    // Showing a row selects its item too: only a row being edited takes the mode, and no item
    // (a row without mode) writes nothing.
    const int item = cxDBRadioGroup1->itemIndex();
    if (MainTable == nullptr || !MainTable->Active()) return;
    if (item >= 0 && forms::EmEdicao(*MainTable)) {
        const auto& [modo, descricao] = modos[item == 0 || item == 1 ? item : 2];
        cabcampos::atribui(*MainTable, "MODO_TRANSPORTE", modo);
        cabcampos::atribui(*MainTable, "DESC_MODO_TRANSPORTE", descricao);
    }
    atualiza_labels();
}

void TF_OrdemVendaExportacaoDetalheInvoice::RadioGroupTipoComissaoPropertiesChange(ui::TComponent*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    // The chosen type reaches the row first, so that the row's change below shows it and not the old one.
    const std::string tipo = RadioGroupTipoComissao->editValue();
    if (!tipo.empty()) cabcampos::atribui(*MainTable, "TIPO_COMISSAO", tipo);
    const bool semComissao = tipo == "S";
    if (semComissao) {
        cabcampos::atribui(*MainTable, "PERCENTUAL_COMISSAO", 0);
        cabcampos::atribui(*MainTable, "DADOS_BANCO_COMISSAO", rtl::Null());
    }
    travaComissao(semComissao);
}

void TF_OrdemVendaExportacaoDetalheInvoice::travaComissao(bool travada) {
    DBEditPercentInvoice->setReadOnly(travada);
    DBMemoDadosBancInvoirce->setReadOnly(travada);
}

void TF_OrdemVendaExportacaoDetalheInvoice::PageControl1Change(ui::TComponent*) {
    ui::TTabSheet* aba = PageControl1->activePage();
    if (aba == tabEnvioDocumentos) {
        reabreInvoice(*Q_InvoiceEnvioBanco, "Id_Invoice");
    } else if (aba == tabContratoCambio || aba == tabHistorico) {
        Q_OrdemVendaHistorico->Close();
        if (!cabcampos::vazio(Q_OrdemVendaHistorico->SQL().Text())) {
            Q_OrdemVendaHistorico->ParamByName("id_invoice")
                .setValue(invoice().FieldByName("ID_INVOICE").AsInteger());
            Q_OrdemVendaHistorico->Open();
        }
    } else if (aba == tabPedidosGerados) {
        if (!Q_PedidosGerados->Active()) reabreInvoice(*Q_PedidosGerados, "id_invoice");
    } else if (aba == tabDespesas) {
        PageControlDespesas->setActivePage(tabDespesasPrevistas);
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormActivate(ui::TComponent* sender) {
    TF_DetailGrid5::FormActivate(sender);
    // Only the activation of a showing: the one after a message box leaves the user's tab and focus.
    if (std::exchange(ativacaoDaAbertura, false)) PageControl1->setActivePage(TabSheet1);
}

void TF_OrdemVendaExportacaoDetalheInvoice::FormClose(ui::TComponent* sender, ui::TCloseAction& Action) {
    TF_DetailGrid5::FormClose(sender, Action);
    if (Action == ui::TCloseAction::caNone) return;
    Q_PedidosGerados->Close();
    ligaRadiosInvoice(nullptr);
    DS_InvoiceJanela->hold();
}

void TF_OrdemVendaExportacaoDetalheInvoice::ligaRadiosInvoice(data::TDataSource* fonte) {
    for (ui::TcxDBRadioGroup* radio : {cxDBRadioGroup1, RadioGroupTipoComissao})
        radio->setDataSource(fonte);
}

void TF_OrdemVendaExportacaoDetalheInvoice::B_GravaClick(ui::TComponent* sender) {
    setActiveControl(nullptr);
    TF_DetailGrid5::B_GravaClick(sender);
}

void TF_OrdemVendaExportacaoDetalheInvoice::B_NovoClick(ui::TComponent* sender) {
    setActiveControl(nullptr);
    TF_DetailGrid5::B_NovoClick(sender);
}

// Without the integration the row is written before the close, as the save writes it: nothing of it
// half stored, and on failure the window stays with the row in edit.
void TF_OrdemVendaExportacaoDetalheInvoice::B_SairClick(ui::TComponent* sender) {
    setActiveControl(nullptr);
    if (Parametro_OSGT == 0 && MainTable != nullptr && MainTable->Active() && !NO_Update) Grava();
    TF_DetailGrid5::B_SairClick(sender);
}

} // namespace exportorders
