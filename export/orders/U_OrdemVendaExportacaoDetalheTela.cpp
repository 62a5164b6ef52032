// The layout of the export order detail window: captions, tabs, bindings of the header controls to
// the list's sources, the order datasets' statements, and the grids the tabs show.
#include "export/orders/ConsultasOrdemVendaDetalhe.h"
#include "export/orders/U_OrdemVendaExportacao.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include <tuple>
#include <utility>

namespace exportorders {

// Sets captions, bindings and grid structure without opening a dataset, so the controls are
// attached before any rows arrive. The remaining header controls are bound in ligaCabecalho and
// most of the statements behind the grids are set in montaConsultas and the other setup methods.
void TF_OrdemVendaExportacaoDetalhe::montaTela() {
    setName("F_OrdemVendaExportacaoDetalhe");
    setCaption("Detalhes Ordem Venda de Exportação");
    setBounds(0, 0, 1000, 640);
    B_Imprimir->setCaption("&Imprimir");
    B_Integrar_OSGT->setCaption("Integrar OSGT");
    // "&Sair" stays the last button.
    B_Sair->setParent(nullptr);
    // Detaching the button and attaching it again places it after the buttons the toolbar already
    // holds.
    B_Sair->setParent(ToolBar1);
    // The header panel takes its height at the top and the page controls fill what is left of
    // their own parents.
    pnlCabecalho->setAlign(ui::TAlign::alTop);
    PageControl1->setAlign(ui::TAlign::alClient);
    PageControl2->setAlign(ui::TAlign::alClient);

    // This source belongs to the list window, so the header controls edit the list's current row
    // directly and there is no second copy of the header to keep in step.
    data::TDataSource* fonte = lista_.DS_MainTable.get();
    // Binds one control to a column of the list's source unless another source is given, as for
    // the company name and the integration status.
    auto liga = [fonte](auto* controle, const char* campo, data::TDataSource* outra = nullptr) {
        controle->setDataSource(outra != nullptr ? outra : fonte);
        controle->setDataField(campo);
    };
    liga(dbtEmpresa, "RAZAO_SOCIAL", lista_.DS_Empresa.get());
    liga(dbtOrdemVenda, "ID_ORDEM_VENDA");
    liga(DBEdit1, "DESCRICAO");
    liga(dbtUsuario, "usuario_criacao");
    liga(rgCategoria, "CATEGORIA");
    // Each pair is the caption shown and the value stored: choosing "Com Contrato" writes "C" to
    // CATEGORIA. A stored value outside the pairs matches no button, so captions may be reworded
    // freely but the codes must agree with the data.
    rgCategoria->setPropertiesItems({{"Com Contrato", "C"}, {"Sem Contrato", "S"}});
    liga(rdgTipo, "TIPO");
    rdgTipo->setColumns(4);
    rdgTipo->setPropertiesItems({{"Exportação Direta", "ED"},
                                 {"Exportação Indireta (Estoque)", "IE"},
                                 {"Exportação Indireta (Compra)", "IC"},
                                 {"Venda Fins Exportação", "FE"}});
    lblIntegracao->setCaption("Integração");
    liga(dbIntegracao, "STATUS_INTEGRACAO", DS_Integracao_OSGT.get());
    lblOperacao->setCaption("Operação");
    liga(dbOperacao, "TIPO_TRANSACAO", DS_Integracao_OSGT.get());

    const std::pair<ui::TTabSheet*, const char*> abas[] = {
        {TabDados, "Venda"},
        {TabProdutos, "Produtos"},
        {tbContraMarca, "Contra Marca"},
        {TabLinhaProducao, "Produção"},
        {tabOrdemCompra, "Ordem Compra"},
        {TabInvoices, "Invoices"},
        {TabFinanceiro, "Financeiro"},
        {TabDocumento, "Documentos"},
        {TabDocsAnexos, "Documentos Anexos"},
        {tabOrdensPagamento, "Ordens Pagamento"},
        {tabNegociacao, "Negociação"},
        {tabCondicao, "Condições"},
        {tabDadosBancarios, "Dados Bancários"},
        {tabExigencias, "Exigências"},
    };
    for (auto [aba, titulo] : abas) {
        // The page control is taken from the tab's parent by an unchecked cast, so every tab in
        // the table must already have a TPageControl as its parent.
        aba->setPageControl(static_cast<ui::TPageControl*>(aba->parent()));
        aba->setCaption(titulo);
    }

    // The header fields; their lookups are the fields' own steps.
    const std::tuple<ui::TDBEdit*, ui::TSpeedButton*, const char*> campos[] = {
        {DBEdit4, b_cliente, "codigo_cliente"},
        {dbeComprador, b_Comprador, "codigo_comprador"},
        {DBEdit5, b_consignatario, "codigo_consignatario"},
        {DBEdit15, b_notificado, "codigo_notificado"},
        {DBEdit14, b_despachante, "codigo_despachante"},
        {DBEdit6, b_pais, "codigo_pais"},
        {dbedtDestinoAbate, btnDestinoAbate, "ID_DESTINO_ABATE"},
        {DBEdit8, b_incoterms, "codigo_incoterms"},
        {DBEdit10, b_FormaPagamento, "codigo_forma_pagamento"},
        {DBEdit11, b_moeda, "codigo_moeda"},
        {edtProforma, btnProforma, "NUMERO_PROFORMA"},
        {DBEdit12, b_agente, "codigo_agente"},
    };
    // The table keeps each edit beside its own search button. Only the binding and the hint are
    // set here, so a new lookup field also needs its click and exit steps wired elsewhere.
    for (auto [edit, botao, campo] : campos) {
        liga(edit, campo);
        botao->setHint("Pesquisa");
    }
    liga(txtProforma, "IMPORTADOR_PROFORMA");
    liga(DBEdit13, "PERCENTUAL_COMISSAO");
    liga(DBMemo1, "DADOS_BANCO");
    liga(edtObservacaoExigencia, "OBSERVACAO_EXIGENCIA");
    GroupBoxComissao->setCaption("Comissão");
    liga(rgTipoComissao, "TIPO_COMISSAO");
    // The stored letters are not always the captions' initials, as "G" for "Conta Gráfica" shows,
    // so a new option needs a code that is still free.
    rgTipoComissao->setPropertiesItems({{"Conta Gráfica", "G"},
                                        {"Remeter", "R"},
                                        {"Sem Comissão", "S"},
                                        {"Pago em Território Nacional", "P"},
                                        {"Deduzido da Fatura", "D"}});
    liga(rgPrePagamento, "PRE_PAGAMENTO");
    rgPrePagamento->setPropertiesItems({{"Produção", "P"}, {"Faturamento", "F"}});
    lblTipoExportacao->setCaption("Tipo Exportação");
    liga(dbTipoExportacao, "TIPO_EXPORTACAO_OSGT");
    // The lookup uses two sources: the choices come from DS_TipoExportacao, while the chosen code
    // goes to the order's TIPO_EXPORTACAO_OSGT. The user sees DESC_TP_EXPORTACAO and the order
    // stores COD_TP_EXPORTACAO.
    dbTipoExportacao->setListSource(DS_TipoExportacao.get());
    dbTipoExportacao->setKeyField("COD_TP_EXPORTACAO");
    dbTipoExportacao->setListField("DESC_TP_EXPORTACAO");
    liga(cmbValidity, "VALIDITY");
    liga(cmbTemperature, "TEMPERATURE");
    liga(cmbPacking, "PACKING");

    // Grids of the tabs: the columns this window's rules switch.
    const std::tuple<ui::TcxGrid*, ui::TcxGridDBTableView*, data::TDataSource*> grades[] = {
        {cxGrdProduto, DTVProduto, DS_Produto.get()},
        {cxGrdProducao, DbtvProducao, DS_OrdemLinhaOP.get()},
        {cxGridOrdensPagamento, cxGridOrdensPagamentoDBBandedTableView1, DS_OrdensPagamento.get()},
    };
    // These grids have a single table each, so one new level per grid is enough. The invoice grid
    // below uses levels that already exist, because its tables are nested.
    for (auto [grade, visao, dados] : grades) {
        grade->createLevel()->setGridView(visao);
        visao->dataController().setDataSource(dados);
    }
    // The invoices' grid: containers under each invoice, products under each container.
    const std::tuple<ui::TcxGridLevel*, ui::TcxGridDBTableView*, data::TDataSource*, const char*> niveis[] = {
        {cxGrid1Level1, DTVInvoice, DS_Invoice.get(), ""},
        {cxGrid1Level2, DTVContainer, DS_Container.get(), "ID_INVOICE"},
        {cxGrid1Level3, DTVContainerProduto, DS_ContainerProduto.get(), "ID_CONTAINER"},
    };
    for (auto [nivel, visao, dados, chave] : niveis) {
        nivel->setGridView(visao);
        visao->dataController().setDataSource(dados);
        // The invoice level has an empty key because it has no level above it, so it gets no
        // master and detail columns.
        if (*chave == '\0') continue;
        // The same column name serves both sides: a container whose ID_INVOICE is 7 appears under
        // invoice 7, and its products follow by ID_CONTAINER. Both datasets of a pair must
        // therefore return the column under that name.
        visao->dataController().setMasterKeyFieldNames(chave);
        visao->dataController().setDetailKeyFieldNames(chave);
    }
    // Gives each invoice row its identity in the view, the same column its containers refer to.
    DTVInvoice->dataController().setKeyFieldNames("ID_INVOICE");
    // Invoices are typed in the invoice window: every column here is read-only.
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*, const char*> colunasInvoice[] = {
        {DTVInvoiceNUMERO_INVOICE, "NUMERO_INVOICE", "Invoice", ""},
        {DTVInvoiceNUMERO_RESERVA, "NUMERO_RESERVA", "No. Reserva", ""},
        {DTVInvoiceDESC_MODO_TRANSPORTE, "DESC_MODO_TRANSPORTE", "Modo de Transporte", ""},
        {DTVInvoiceNOME_NAVIO, "NOME_NAVIO", "Navio", ""},
        {DTVInvoiceDEAD_LINE_CARGA, "DEAD_LINE_CARGA", "Dead Line", ""},
        {DTVInvoiceNUMERO_BL, "NUMERO_BL", "No. BL", ""},
        {DTVInvoiceDATA_BL, "DATA_BL", "Data BL", ""},
        {DTVInvoiceDATA_EXPECTATIVA_SAIDA, "DATA_EXPECTATIVA_SAIDA", "Expectativa Saída", ""},
        {DTVInvoiceDATA_EXPECTATIVA_CHEGADA, "DATA_EXPECTATIVA_CHEGADA", "Expectativa Chegada", ""},
        {DTVInvoiceVALOR_FRETE, "VALOR_FRETE", "Frete", ",0.000;(,0.000)"},
        {DTVInvoiceVALOR_MOEDA_VENDA, "VALOR_MOEDA_VENDA", "Valor Moeda Venda", ",0.00;(,0.00)"},
        {DTVInvoiceVALOR_MOEDA_NACIONAL, "VALOR_MOEDA_NACIONAL", "Valor Moeda Nacional", ",0.00;(,0.00)"},
    };
    for (auto [coluna, campo, titulo, formato] : colunasInvoice) {
        // Attaching a column to the view also fixes its position, so reordering the table above
        // reorders the grid.
        coluna->setGridView(DTVInvoice); // in the order above
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        coluna->setOptionsEditing(false);
        // An empty format keeps the column's default. In the others, the part after the semicolon
        // is for negative values: with two decimals, -12.5 is shown as 12.50 in parentheses.
        if (*formato != '\0') coluna->setDisplayFormat(formato);
    }
    DTVInvoiceDESC_MODO_TRANSPORTE->properties().setKind(ui::TcxEditorKind::ComboBox);
    DTVInvoiceDESC_MODO_TRANSPORTE->properties().setItems({"Marítimo", "Aéreo", "Rodoviário"});
    for (ui::TcxGridDBColumn* data : {DTVInvoiceDEAD_LINE_CARGA, DTVInvoiceDATA_BL,
                                      DTVInvoiceDATA_EXPECTATIVA_SAIDA, DTVInvoiceDATA_EXPECTATIVA_CHEGADA})
        data->properties().setKind(ui::TcxEditorKind::DateEdit);
    // The view options are read, changed and written back as a whole, so the options not named
    // here keep their values. The footer must be on for the sum added further down to be seen.
    ui::TcxGridOptionsView vistaInvoice = DTVInvoice->optionsView();
    vistaInvoice.groupByBox = false;
    vistaInvoice.footer = true;
    DTVInvoice->setOptionsView(vistaInvoice);
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> colunas[] = {
        {DTVContainerVALOR_FRETE, "VALOR_FRETE", "Frete"},
        {DTVContainerProdutoVALOR, "VALOR", "Valor"},
        {DTVContainerProdutoVALOR_UNITARIO_FOB, "VALOR_UNITARIO_FOB", "Unitário FOB"},
        {DTVContainerProdutoVALOR_TOTAL_FOB, "VALOR_TOTAL_FOB", "Total FOB"},
        {DTVContainerProdutoVALOR_FRETE, "VALOR_FRETE", "Frete"},
        {cxGridOrdensPagamentoDBBandedTableView1NUMERO_CONTA, "NUMERO_CONTA", "Conta"},
    };
    for (auto [coluna, campo, titulo] : colunas) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
    }
    // Runs for each cell painted and matches the column by address. A selected cell is left alone
    // so that the selection colours stay visible. The style is read from the window at paint time,
    // so a later change to it shows on the next repaint.
    DTVProduto->OnCustomDrawCell = [this](ui::TcxGridDBTableView&, ui::TcxCustomDrawCell& celula) {
        if (&celula.column == DTVProdutoVALOR_UNITARIO && !celula.selected)
            celula.style = estiloValorUnitario;
    };
    btnCopiar->setCaption("Copia Itens");
    btnAddObservacaoExigencia->setHint("Exigências Ordem Venda");
    b_adiciona->setCaption("Inclui");
    b_modifica->setCaption("Altera");
    b_exclui->setCaption("Exclui");
    B_ImprimeDocumento->setCaption("Visualizar o Anexo");
    cxGrid1->setPopupMenu(PopupMenuInvoice);
    // The returned summary is kept in a member so that the window can refer to this total later
    // without searching the footer for it.
    somaValorMoedaVenda =
        DTVInvoice->addFooterSummary(*DTVInvoiceVALOR_MOEDA_VENDA, ui::TcxSummaryKind::skSum, ",0.00");
    // Puts the starting focus on the order's description, after the edit has been bound.
    setActiveControl(DBEdit1);
}

// Sets the statements first and the parameters afterwards, because a query's parameters come from
// its statement text: setting a text later could discard the types and nulls given below. The
// datasets missing from this table get their statements elsewhere, such as Q_Produto in
// ligaProdutos and Q_OrdemLinhaOP in ligaProducao.
void TF_OrdemVendaExportacaoDetalhe::montaConsultas() {
    const std::pair<data::TQuery*, std::string> sqls[] = {
        {Q_ParametroExportacao.get(), SelectParametroExportacao()},
        {Q_ParametroMatriz.get(), SelectParametroMatriz()},
        {Q_Integracao_OSGT.get(), SelectIntegracao()},
        {Q_TipoExportacao.get(), SelectTipoExportacao()},
        {Q_Invoice.get(), SelectInvoice()},
    };
    for (const auto& [q, sql] : sqls)
        q->SQL().setText(sql);
    // With cached updates, edits in these datasets stay in memory until they are applied, so a
    // save can write them together and a cancel can drop them. A dataset added to the tabs for
    // editing belongs in this list too.
    for (data::TQuery* q :
         {Q_Integracao_OSGT.get(), Q_Produto.get(), Q_Anexos.get(), Q_ContraMarca.get(), Q_OrdemLinhaOP.get(),
          Q_EtqOv.get(), Q_OrdemCompra.get(), Q_Invoice.get(), Q_Container.get(), Q_ContainerProduto.get(),
          Q_Desconto.get(), Q_OrdemVendaDocumento.get(), qryDocsAnexos.get()})
        q->setCachedUpdates(true);
    // The update object supplies the statements used when the cached rows are applied. Only insert
    // and delete are given here, so a queue row is added or removed and not rewritten in place.
    Q_Integracao_OSGT->setUpdateObject(upd_Integracao_OSGT.get());
    upd_Integracao_OSGT->InsertSQL().setText(InsertIntegracao());
    upd_Integracao_OSGT->DeleteSQL().setText(DeleteIntegracao());
    // Null until the list or the opening gives them: a new order has no queue row.
    for (auto [nome, tipo] : {std::pair{"chave", data::TFieldType::ftFloat},
                              std::pair{"codigo_empresa", data::TFieldType::ftFloat}}) {
        // A null carries no type of its own, so the parameter is declared as a number before the
        // null is bound.
        Q_Integracao_OSGT->ParamByName(nome).setDataType(tipo);
        Q_Integracao_OSGT->ParamByName(nome).setValue(rtl::Null());
    }
    // Starts as a typed null like the parameters above, so the statement can be opened before an
    // invoice number is given.
    Q_Invoice->ParamByName("id_invoice").setDataType(data::TFieldType::ftFloat);
    Q_Invoice->ParamByName("id_invoice").setValue(rtl::Null());
}

} // namespace exportorders

namespace exportorders {

// Binds the header controls that montaTela does not, to the same list source, so both groups show
// and edit the same row. It touches only controls and can run before any dataset is open.
void TF_OrdemVendaExportacaoDetalhe::ligaCabecalho() {
    data::TDataSource* fonte = lista_.DS_MainTable.get();
    const std::pair<ui::TDBText*, const char*> nomes[] = {
        {txtRazaoSocialCliente, "RAZAO_SOCIAL_CLIENTE"},
        {txtRazaoSocialConsignatario, "RAZAO_SOCIAL_CONSIGNATARIO"},
        {txtRazaoSocialNotificado, "RAZAO_SOCIAL_NOTIFICADO"},
        {txtRazaoSocialDespachante, "RAZAO_SOCIAL_DESPACHANTE"},
        {txtDescricaoPais, "DESCRICAO_PAIS"},
        {txtDescricaoIncoterms, "DESCRICAO_INCOTERMS"},
        {txtDescricaoFormaPagamento, "DESCRICAO_FORMA_PAGAMENTO"},
        {txtDescricaoMoeda, "DESCRICAO_MOEDA"},
        {txtRazaoSocialAgente, "RAZAO_SOCIAL_AGENTE"},
        {txtNomeBancoPreferencia, "NOME_BANCO_PREFERENCIA"},
    };
    // These texts only display: each shows the name that belongs to a code edited elsewhere, taken
    // from a column of the same header row. The list's statement has to return these columns along
    // with the codes.
    for (auto [nome, campo] : nomes) {
        nome->setDataSource(fonte);
        nome->setDataField(campo);
    }
    const std::pair<ui::TDBEdit*, const char*> edits[] = {
        {edtMarca, "MARCA"},
        {edtReferenciaFrigorifico, "NUMERO_REFERENCIA_FRIGORIFICO"},
        {edtReferenciaCliente, "NUMERO_REFERENCIA_CLIENTE"},
        {edtObservacaoIncoterms, "OBSERVACAO_INCOTERMS"},
        {edtValorAdiantamento, "VALOR_ADIANTAMENTO"},
        {edtContratoPreferencia, "NUMERO_CONTRATO_PREFERENCIA"},
        {edtBancoPreferencia, "CODIGO_BANCO_PREFERENCIA"},
        {edtShipperBL, "SHIPPER_BL"},
        {edtShippingMarks, "SHIPPING_MARKS"},
        {edtShipAnoInicio, "SHIP_ANO_INICIO"},
        {edtShipAnoFinal, "SHIP_ANO_FINAL"},
        {edtShipmentsDate, "SHIPMENTS_DATE"},
        {edtInsurance, "INSURANCE"},
        {edtInspetor, "INSPETOR"},
        {edtLicencaImportacao, "LICENCA_IMPORTACAO"},
    };
    // Plain fields bound by column name alone. A new one needs just a line in the table, provided
    // the header dataset has the column.
    for (auto [edit, campo] : edits) {
        edit->setDataSource(fonte);
        edit->setDataField(campo);
    }
    const std::pair<ui::TDBMemo*, const char*> memos[] = {
        {memObservacaoCondicao, "OBSERVACAO_CONDICAO"},
        {memOutrasInstrucoes, "OUTRAS_INSTRUCOES"},
    };
    for (auto [memo, campo] : memos) {
        memo->setDataSource(fonte);
        memo->setDataField(campo);
    }
    // The weeks the list offers, shown as "Week 01" and stored as their number.
    for (auto [semana, campo] : {std::pair{cmbShipSemanaInicio, "SHIP_SEMANA_INICIO"},
                                 std::pair{cmbShipSemanaFinal, "SHIP_SEMANA_FINAL"}}) {
        semana->setDataSource(fonte);
        semana->setDataField(campo);
        // The weeks come from a source of the list window, so both windows share one set of rows
        // and the list window must stay alive while this one is bound to it.
        semana->setListSource(lista_.dsSemanas.get());
        semana->setKeyField("NUMERO_SEMANA");
        semana->setListField("SEMANA");
    }
    rgTipoConsignatario->setDataSource(fonte);
    rgTipoConsignatario->setDataField("TIPO_CONSIGNATARIO");
    // TIPO_CONSIGNATARIO stores "N" or "O", not the caption.
    rgTipoConsignatario->setPropertiesItems({{"Nominal", "N"}, {"Ao Portador", "O"}});
    for (auto [caixa, campo, titulo] :
         {std::tuple{chkExigencia, "EXIGENCIA", "Exigência"},
          std::tuple{chkRequerInspecao, "REQUER_INSPECAO", "Requer Inspeção"}}) {
        caixa->setDataSource(fonte);
        caixa->setDataField(campo);
        caixa->setCaption(titulo);
        // A tick is stored as the number 1 and its absence as 0. A null column equals neither
        // value, so code that reads these columns should not take null for a stored 0.
        caixa->setValueChecked(1);
        caixa->setValueUnchecked(0);
    }
    gbBancoBeneficiario->setCaption("Banco Beneficiário");
    gbBancoCliente->setCaption("Banco do Cliente");
    gbBancoCoResponsavel->setCaption("Banco Co-responsável");
}

} // namespace exportorders
