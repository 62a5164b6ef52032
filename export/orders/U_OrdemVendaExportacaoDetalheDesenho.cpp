// The design of the export order window: the tool bar, the header above the tabs and the four pages
// of the "Venda" tab, each control's place, the labels naming the inputs and the tab order.
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "platform/ui/Design.h"

namespace exportorders {

void TF_OrdemVendaExportacaoDetalhe::desenha() {
    using ui::above;
    using ui::labelFrom;
    setBounds(0, 0, 1200, 700);

    // The tool bar; its buttons follow each other in a row, "&Sair" last, so that the integration's
    // button, hidden for a company that does not integrate, leaves no gap.
    ui::applyDesign({
        {Panel_ToolBar, 0, 0, 1200, 30},
        {ToolBar1, 0, 0, 1200, 28},
    });

    // The header: company, number and typist on the first line, the description below, then the
    // category and the export type; the integration's state on the right.
    ui::applyDesign({
        {pnlCabecalho, 0, 30, 1200, 100},
        {dbtEmpresa, 80, 8, 360, 15, "Empresa"},
        {dbtOrdemVenda, 560, 8, 80, 15, labelFrom(452, "Nº Ordem Venda")},
        {dbtUsuario, 770, 8, 150, 15, labelFrom(660, "Usuário Digitação")},
        {DBEdit1, 80, 28, 360, 21, "Descrição"},
        {rgCategoria, 8, 54, 250, 40},
        {pnlTipo, 266, 54, 780, 40},
        {lblIntegracao, 960, 8, 64, 15},
        {dbIntegracao, 1028, 8, 160, 15},
        {lblOperacao, 960, 28, 64, 15},
        {dbOperacao, 1028, 28, 160, 15},
    });
    rgCategoria->setColumns(2);
    ui::applyDesign({{rdgTipo, 0, 0, 780, 40}});

    // "Negociação": the parties and the destination on the left, each code with its search and the
    // name it fills, the commission below them; the commercial terms and references on the right. The
    // proforma leads into the commission, as a clerk tabs through the page.
    constexpr int direita = 560; // the right column's labels
    ui::applyDesign({
        {DBEdit4, 112, 8, 70, 21, "Importador"},
        {b_cliente, 185, 8, 21, 21},
        {txtRazaoSocialCliente, 210, 11, 270, 15},
        {SpeedButton9, 484, 8, 21, 21},
        {dbeComprador, 112, 33, 70, 21, "Comprador"},
        {b_Comprador, 185, 33, 21, 21},
        {DBTextComprador, 210, 36, 270, 15},
        {DBEdit5, 112, 58, 70, 21, "Consignatário"},
        {b_consignatario, 185, 58, 21, 21},
        {txtRazaoSocialConsignatario, 210, 61, 270, 15},
        {SpeedButton11, 484, 58, 21, 21},
        {rgTipoConsignatario, 112, 83, 300, 38},
        {DBEdit15, 112, 125, 70, 21, "Notificado"},
        {b_notificado, 185, 125, 21, 21},
        {txtRazaoSocialNotificado, 210, 128, 270, 15},
        {SpeedButton10, 484, 125, 21, 21},
        {DBEdit14, 112, 150, 70, 21, "Despachante"},
        {b_despachante, 185, 150, 21, 21},
        {txtRazaoSocialDespachante, 210, 153, 270, 15},
        {DBEdit6, 112, 175, 70, 21, "País Destino"},
        {b_pais, 185, 175, 21, 21},
        {txtDescricaoPais, 210, 178, 270, 15},
        {dbedtDestinoAbate, 112, 200, 70, 21, "Mercado Destino"},
        {btnDestinoAbate, 185, 200, 21, 21},
        {descricao_destino_abate, 210, 203, 270, 15},
        {edtPortoDestino, 112, 225, 70, 21, "Porto Destino"},
        {btnPortoDestino, 185, 225, 21, 21},
        {txtPortoDestino, 210, 228, 270, 15},
        {edtIdioma, 112, 250, 70, 21, "Idioma"},
        {btnIdioma, 185, 250, 21, 21},
        {descricao_idioma, 210, 253, 270, 15},
        {edtProforma, 112, 275, 90, 21, "Proforma"},
        {btnProforma, 205, 275, 21, 21},
        {txtProforma, 230, 278, 250, 15},
        {lblTipoExportacao, 8, 303, 100, 15},
        {dbTipoExportacao, 112, 300, 300, 21},
        {GroupBoxComissao, 8, 330, 580, 144},
        {DBEdit8, 688, 8, 70, 21, labelFrom(direita, "Incoterms")},
        {b_incoterms, 761, 8, 21, 21},
        {txtDescricaoIncoterms, 786, 11, 370, 15},
        {edtObservacaoIncoterms, 688, 33, 418, 21, labelFrom(direita, "Obs. Incoterms")},
        {DBEdit10, 688, 58, 70, 21, labelFrom(direita, "Forma Pagamento")},
        {b_FormaPagamento, 761, 58, 21, 21},
        {txtDescricaoFormaPagamento, 786, 61, 370, 15},
        {rgPrePagamento, 688, 83, 300, 38},
        {DBEdit11, 688, 125, 70, 21, labelFrom(direita, "Moeda")},
        {b_moeda, 761, 125, 21, 21},
        {txtDescricaoMoeda, 786, 128, 370, 15},
        {edtValorAdiantamento, 688, 150, 120, 21, labelFrom(direita, "Valor Adiantamento")},
        {edtContratoPreferencia, 688, 175, 120, 21, labelFrom(direita, "Contrato Preferencial")},
        {edtBancoPreferencia, 854, 175, 60, 21, labelFrom(812, "Banco")},
        {txtNomeBancoPreferencia, 918, 178, 228, 15},
        {edtReferenciaFrigorifico, 688, 200, 200, 21, labelFrom(direita, "Ref. Frigorífico")},
        {edtReferenciaCliente, 688, 225, 300, 21, labelFrom(direita, "Ref. Cliente")},
        {edtShipperBL, 688, 250, 418, 21, labelFrom(direita, "Shipper BL")},
        {edtShippingMarks, 688, 275, 418, 21, labelFrom(direita, "Shipping Marks")},
        {edtMarca, 688, 300, 200, 21, labelFrom(direita, "Marca")},
    });
    lblTipoExportacao->setAlignment(ui::TAlignment::taRightJustify);
    lblTipoExportacao->setFocusControl(dbTipoExportacao);
    rgTipoConsignatario->setCaption("Tipo Consignatário");
    rgTipoConsignatario->setColumns(2);
    rgPrePagamento->setCaption("Pré-Pagamento");
    rgPrePagamento->setColumns(2);
    ui::applyDesign({
        {DBEdit12, 84, 20, 70, 21, "Agente"},
        {b_agente, 157, 20, 21, 21},
        {txtRazaoSocialAgente, 182, 23, 380, 15},
        {DBEdit13, 84, 45, 70, 21, "% Comissão"},
        {rgTipoComissao, 8, 70, 564, 66},
    });
    rgTipoComissao->setCaption("Tipo Comissão");
    rgTipoComissao->setColumns(3);

    // "Condições": the three condition texts, the shipping window by year and week, the shipment
    // date, the insurance and the observation.
    ui::applyDesign({
        {cmbValidity, 136, 8, 700, 21, "Validade"},
        {cmbTemperature, 136, 33, 700, 21, "Temperatura"},
        {cmbPacking, 136, 58, 700, 21, "Embalagem"},
        {edtShipAnoInicio, 136, 83, 50, 21, "Shipments Date"},
        {cmbShipSemanaInicio, 244, 83, 100, 21, labelFrom(192, "Semana")},
        {edtShipAnoFinal, 500, 83, 50, 21, labelFrom(370, "Shipments Date Finish")},
        {cmbShipSemanaFinal, 608, 83, 100, 21, labelFrom(556, "Semana")},
        {edtShipmentsDate, 136, 108, 300, 21, "Data Embarque"},
        {edtInsurance, 136, 133, 700, 21, "Seguro"},
        {memObservacaoCondicao, 136, 158, 700, 160, "Observação"},
    });

    // "Dados Bancários": the beneficiary bank with its name and text, the client's and the
    // co-responsible bank's texts, each with its search; the agent's bank data.
    ui::applyDesign({
        {gbBancoBeneficiario, 8, 8, 570, 230},
        {gbBancoCliente, 590, 8, 570, 230},
        {gbBancoCoResponsavel, 8, 246, 570, 230},
        {DBMemo1, 590, 262, 570, 214, above("Dados Bancários do Agente")},
    });
    ui::applyDesign({
        {DBEdit16, 52, 20, 60, 21, "Banco"},
        {b_banco, 115, 20, 21, 21},
        {dbtNomeBanco, 140, 23, 420, 15},
        {DBMemo6, 52, 47, 482, 172, "Dados"},
        {SpeedButton13, 538, 47, 21, 21},
    });
    ui::applyDesign({
        {DBMemo3, 52, 20, 482, 199, "Dados"},
        {btnBancoCliente, 538, 20, 21, 21},
    });
    ui::applyDesign({
        {DBMemo4, 52, 20, 482, 199, "Dados"},
        {SpeedButton14, 538, 20, 21, 21},
    });

    // "Exigências": whether the order has requirements, the inspection, the licence, the other
    // instructions and the requirements' observation with its searches.
    ui::applyDesign({
        {chkExigencia, 124, 8, 200, 21},
        {chkRequerInspecao, 124, 33, 200, 21},
        {edtInspetor, 124, 58, 400, 21, "Inspetor"},
        {edtLicencaImportacao, 124, 83, 250, 21, "Licença Importação"},
        {memOutrasInstrucoes, 124, 108, 700, 120, "Outras Instruções"},
        {edtObservacaoExigencia, 124, 236, 700, 200, "Observação"},
        {btnObservacaoExigencia, 828, 236, 21, 21},
        {btnAddObservacaoExigencia, 828, 261, 21, 21},
    });
}

} // namespace exportorders
