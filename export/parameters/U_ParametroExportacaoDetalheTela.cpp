// The layout of the export parameter record window: captions, column bindings, labels, description
// texts and the controls' design states.
#include "export/parameters/U_ParametroExportacaoDetalhe.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace exportsettings {

namespace {

// Fills the window in one pass of montaTela, which walks local tables that pair controls already
// held by the form with captions and column names. Two lambdas do the shared work: rotulo creates
// a label, and liga ties a control to fonte_ and one column. The labels and description texts are
// created here, named after the edit they serve and placed in its parent, so the edits need their
// names and parents beforehand. The user grid alone reads a different source, DS_ProformaUsuario.
// The design states come last because they look up labels made earlier in the same pass.
constexpr int kTagEspecieU_ParametroExportacaoDetalheTela =
    99; // keeps a control out of the payment-order enabling rule

// A code edit with its search button and the description text beside it.
struct CampoBusca {
    // Supplies more than the input: its parent receives the created label and description text,
    // and its name forms theirs, so it must not be null.
    ui::TDBEdit* edit;
    ui::TSpeedButton* botao;
    // Null when the label is a form member of its own, as with DBEdit5 and Label5; no second label
    // is then created.
    const char* rotulo;
    const char* campo;
    // Null creates no text control. Some of these rows have a member text instead, which is bound
    // after the loop.
    const char* descricao; // the display column shown beside, or nothing
};

// An edit with neither search button nor description; a null rotulo again means that the label is
// a form member.
struct Campo {
    ui::TDBEdit* edit;
    const char* rotulo;
    const char* campo;
};

// A template because the form mixes two check box classes, TDBCheckBox and TcxDBCheckBox, which
// need the same three values per row.
template <class T> struct Marca {
    T* caixa;
    const char* rotulo;
    const char* campo;
};

} // namespace

// Expects the member controls to exist, with name and parent set, since both are read here. Meant
// to run once per form: each run creates its labels and description texts anew under the same
// names, and the lookup by name near the end relies on one match.
void TF_ParametroExportacaoDetalhe::montaTela() {
    setName("F_ParametroExportacaoDetalhe");
    setCaption("Detalhes Parâmetro do Módulo Exportação");
    setBounds(0, 0, 803, 618);
    // The panel takes the top strip and the page control fills whatever height is left below it.
    Panel1->setAlign(ui::TAlign::alTop);
    PageControl1->setAlign(ui::TAlign::alClient);

    // Creates a label inside pai and points it at the control it describes. The name is more than
    // decoration: the two species labels are fetched again by name at the end of montaTela.
    auto rotulo = [this](ui::TWinControl* pai, const std::string& nome, const char* texto,
                         ui::TWinControl* alvo) {
        auto* label = ui::create<ui::TLabel>(*this, pai, nome);
        label->setCaption(texto);
        label->setFocusControl(alvo);
        return label;
    };
    // Generic over the control type, so edits, memos, texts, check boxes, radio groups and the
    // image share one binding. It hands out the address of the member fonte_, which must therefore
    // stay alive as long as the controls use it.
    auto liga = [this](auto* controle, const char* campo) {
        controle->setDataSource(&fonte_);
        controle->setDataField(campo);
    };

    // Holds outer and nested sheets together, which is why the caption "Geral" occurs twice: once
    // for tabGeral and once for tsProformaGeral.
    const std::pair<ui::TTabSheet*, const char*> abas[] = {
        {tabGeral, "Geral"},
        {TabSheet1, "Financeiro"},
        {TabSheet2, "Faturamento"},
        {TabSheet3, "Remessa Armazenagem"},
        {TabSheet4, "Máscaras"},
        {TabSheet5, "Fechamento da Expedição"},
        {TabSheet6, "Container"},
        {tabProforma, "Proforma"},
        {TabSheet7, "Comissão"},
        {tabInvoice, "Invoice"},
        {tabContratoCambio, "Contrato Câmbio"},
        {tbIntegracao, "Integração"},
        {tbOrdemPagamento, "Ordem Pagamento"},
        {tsProformaGeral, "Geral"},
        {tsPermissoes, "Permissões"},
        {tsAssinaturas, "Assinaturas"},
        {tbThomson, "Thomson Reuters"},
    };
    for (auto [aba, titulo] : abas) {
        // Each sheet joins the page control that is already its parent, so the table needs no
        // column for the nesting. A parent of another class makes the cast give null, and that
        // null is what the sheet receives.
        aba->setPageControl(dynamic_cast<ui::TPageControl*>(aba->parent()));
        aba->setCaption(titulo);
    }

    const std::pair<ui::TGroupBox*, const char*> grupos[] = {
        {cxGroupBox1, "Valor Padrão para as Condições da Ordem de Venda"},
        {gbAdiantamento, "Adiantamento"},
        {gbVencimentoTituloExportacao, "Vencimento de Títulos de Exportação"},
        {GBX_Provisao, "Provisão Despesas"},
        {GroupBox1, "Frete Companhia"},
        {GroupBox4, "Notificação Fechamento"},
        {GroupBox5, "Liquidação Invoice"},
        {GroupBox6, "Liquidação Contrato Câmbio"},
        {gbHistorico, "Histórico Contábil - Liberação Crédito"},
        {gbThomsonExpedicao, "Integração Expedição"},
        {gbLiquidacaoInvoiceSaldoOrdemPagamento, " Liquidação Invoices - Saldo "},
        {gbLiquidacaoInvoiceAdiantamentosOrdemPagamento, " Liquidação Invoices - Adiantamentos "},
    };
    for (auto [grupo, titulo] : grupos)
        grupo->setCaption(titulo);

    // One row sets up a whole search field. The row of DBEdit2, for example, gives a label
    // lblDBEdit2 reading "Espécie", binds the edit to CODIGO_ESPECIE_TITULO, and creates a text
    // txtDBEdit2 bound to DESCRICAO_ESPECIE_TITULO. The column names must match the dataset behind
    // fonte_; the compiler can't check them.
    const CampoBusca buscas[] = {
        {DBEdit1, b_empresa, "Empresa", "CODIGO_EMPRESA", nullptr},
        {DBEdit15, SpeedButton1, "Equipe de Venda", "CODIGO_EQUIPE_VENDA", "DESCRICAO_EQUIPE_VENDA"},
        {DBEdit2, b_especie, "Espécie", "CODIGO_ESPECIE_TITULO", "DESCRICAO_ESPECIE_TITULO"},
        {DBEdit5, b_empenho, nullptr, "CODIGO_EMPENHO", "DESCRICAO_EMPENHO"},
        {DBEdit4, b_objeto_custo, "Objeto Custo", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO"},
        {DBE_ProvisaoCC, B_ProvisaoCC, "Conta Contábil", "CONTA_PROVISAO", "DESC_CC_PROVISAO"},
        {DBE_ProvisaoHistorico, B_ProvisaoHistorico, "Histórico", "COD_HISTORICO_PROVISAO",
         "DESC_HISTORICO_PROVISAO"},
        {DBEdit3, b_instrucao, "Instr. Correção Venc. Baseado BL", "INSTRUCAO_PRORROGACAO_BL",
         "DESCRICAO_INSTRUCAO_COBRANCA"},
        {DBEdit16, SpeedButton2, "Instr. Correção Venc. Original Baseado BL", "INSTRUCAO_VENCIMENTO_ORIGINAL",
         "DESC_INSTRUCAO_VENC_ORIGINAL"},
        {DBEdit6, b_instrucao_desconto, "Instrução Desconto", "INSTRUCAO_DESCONTO",
         "DESCRICAO_INSTRUCAO_DESCONTO"},
        {DBEdit7, b_categoria, "Categoria Pedido", "SEQUENCIAL_CATEGORIA_PEDIDO",
         "DESCRICAO_CATEGORIA_PEDIDO"},
        {DBEdit8, b_tabelaPreco, "Tabela de Preço", "NUMERO_TABELA", "DESCRICAO_TABELA_PRECO"},
        {DBEdit9, b_condicao, "Condição de Pagamento", "CODIGO_CONDICAO_PAGAMENTO",
         "DESCRICAO_CONDICAO_PAGAMENTO"},
        {DBEdit10, b_cobranca, "Espécie de Cobrança", "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA"},
        {DBEdit19, SpeedButton3, "Ocorrência Correção Venc. Baseado BL", "OCORRENCIA_VENCIMENTO",
         "DESC_OCORRENCIA_VENCIMENTO"},
        {DBEdit20, SpeedButton4, "Ocorrência Correção Venc. Original Baseado BL",
         "OCORRENCIA_VENCIMENTO_ORIGINAL", "DESC_OCORRENCIA_VENC_ORIGINAL"},
        {edtAutoTextoProcessoWEBProforma, btnAutoTextoProcessoWEBProforma, "Auto Texto",
         "ID_AUTO_TEXTO_PROC_WEB_PROFOR", nullptr},
        {edtAutoTexto, btnAutoTexto, "Auto Texto", "ID_AUTO_TEXTO", nullptr},
        {DBEdit24, SpeedButton5, "Agente Padrão", "CODIGO_AGENTE_PADRAO", "RAZAO_SOCIAL"},
        {DBEEspecieTitulo, BTNEspecieTitulo, "Espécie Título Pagar", "COD_ESP_PAGAR", "DESC_ESP_PAGAR"},
        {edtTipoBaixaInvoice, btnTipoBaixaInvoice, "Recebimento Invoice", "TIPO_BAIXA_REC_CONTRATO_CAMBIO",
         "DESC_BAIXA_REC_CONTRATO_CAMBIO"},
        {edtVariacaoCambialAtivaInvoice, btnVariacaoCambialAtivaInvoice, "Variação Cambial Ativa",
         "CONTA_REC_ACRESCIMO", "DESCRICAO_REC_ACRESCIMO"},
        {edtVariacaoCambialPassivaInvoice, btnVariacaoCambialPassivaInvoice, "Variação Cambial Passiva",
         "CONTA_REC_DESCONTO", "DESCRICAO_REC_DESCONTO"},
        {edtTipoBaixaContratoCambio, btnTipoBaixaContratoCambio, "Pagamento Contrato Câmbio",
         "TIPO_BAIXA_PAG_CONTRATO_CAMBIO", "DESC_BAIXA_PAG_CONTRATO_CAMBIO"},
        {edtVariacaoCambialAtivaCambio, btnVariacaoCambialAtivaCambio, "Variação Cambial Ativa",
         "CONTA_PAG_ACRESCIMO", "DESCRICAO_PAG_ACRESCIMO"},
        {edtVariacaoCambialPassivaCambio, btnVariacaoCambialPassivaCambio, "Variação Cambial Passiva",
         "CONTA_PAG_DESCONTO", "DESCRICAO_PAG_DESCONTO"},
        {edtHistoricoPronto, btnHistorico, " Contrato Pronto", "HISTORICO_LIBERACAO_PRONTO",
         "HISTORICO_DESC"},
        {edtAcc, btnHistoricoACC, "Contrato ACC", "HISTORICO_LIBERACAO_ACC", "HISTORICO_ACC_DESC"},
        {edtAce, btnHistoricoACE, "Contrato ACE", "HISTORICO_LIBERACAO_ACE", "HISTORICO_ACE_DESC"},
        {edtCodigoAPI, btnBuscaAPI, "Cadastro API", "INTEGRACAO_API_OSGT", nullptr},
        {edtCodigoParceiros, btnBuscaParceiros, "Recurso Integração Parceiros",
         "ID_INTEGRACAO_RECURSO_PARCEIRO", nullptr},
        {dbeTipoBaixaInvoiceSaldo, btnTipoBaixaInvoiceSaldo, "Tipo Baixa Invoice", "TIPO_BAIXA_INVOICE",
         "DESC_BAIXA_OP"},
        {dbeHistoricoInvoiceSaldo, btnHistoricoInvoiceSaldo, "Histórico", "CODIGO_HISTORICO_SALDO",
         "HISTORICO_DESC_OP_SALDO"},
        {dbeEspecieInvoiceSaldo, btnEspecieInvoiceSaldo, "Espécie", "ESPECIE_MOVIMENTO_SALDO", nullptr},
        {edTipoBaixaAdiantamento, btnTipoBaixaAdiantamento, "Tipo Baixa Adiantamento",
         "TIPO_BAIXA_ADIANTAMENTO", "DESC_BAIXA_ADIANTAMENTO"},
        {dbeHistoricoInvoiceAdiantamento, btnHistoricoInvoiceAdiantamento, "Histórico",
         "CODIGO_HISTORICO_ADIANTAMENTO", "HISTORICO_DESC_OP_ADIANT"},
        {dbeEspecieInvoiceAdiantamento, bntEspecieInvoiceAdiantamento, "Espécie",
         "ESPECIE_MOVIMENTO_ADIANTAMENTO", nullptr},
    };
    for (const CampoBusca& b : buscas) {
        // Taking the container from the edit puts the new label and text on the same tab or group
        // as the edit, wherever that is.
        ui::TWinControl* pai = b.edit->parent();
        if (b.rotulo != nullptr) rotulo(pai, "lbl" + b.edit->name(), b.rotulo, b.edit);
        b.edit->setTabStop(true);
        liga(b.edit, b.campo);
        b.botao->setHint("Pesquisa");
        b.botao->setShowHint(true);
        // The description is a read-only display of a second column of the same record, so it
        // follows the record without code of its own here.
        if (b.descricao != nullptr)
            liga(ui::create<ui::TDBText>(*this, pai, "txt" + b.edit->name()), b.descricao);
    }
    // The row of DBEdit5 has a null rotulo, so the caption and focus link that the loop gives the
    // others are set by hand on the member label.
    Label5->setCaption("Empenho");
    Label5->setFocusControl(DBEdit5);
    // These member texts serve the company, the two auto texts, the API and the partner resource,
    // whose rows have a null descricao. The two species edits of the payment-order groups also
    // have a null there, but get no description text at all.
    liga(DBText2, "RAZAO_SOCIAL_EMPRESA");
    liga(txtAutoTextoProcessoAceiteWEB, "DECR_AUTO_TEXTO_PROC_WEB_PRO");
    liga(txtAutoTexto, "DESC_AUTO_TEXTO");
    liga(TxtNomeAPI, "DESC_API");
    liga(txtParceiros, "NOME_RECURSO");

    // For the two expedition tolerances the label is the unit, "%" or "Kg", since the radio group
    // "Tolerância" further down names the setting itself.
    const Campo campos[] = {
        {edtPrevisaoSaida, "Previsão Saída", "DIAS_PREVISAO_SAIDA"},
        {edtGatilhoPagamento, "Gatilho Pagamento", "DIAS_GATILHO_PAGAMENTO"},
        {DBEdit13, "No. Referência Frigorífico", "MASCARA_REFERENCIA_FRIGORIFICO"},
        {DBEdit14, "Número Invoice", "MASCARA_NUMERO_INVOICE"},
        {DBEdit12, "Número Container", "MASCARA_NUMERO_CONTAINER"},
        {DBEdit11, "Certificado Sanitário", "MASCARA_CERTIFICADO_SANITARIO"},
        {DBEdit21, "Contrato de Câmbio", "MASCARA_CONTRATO_CAMBIO"},
        {DBEdit22, "Número RE", "MASCARA_NUMERO_RE"},
        {DBEdit23, "Número SD", "MASCARA_NUMERO_SD"},
        {DBEdit17, "%", "PERCENT_TOLERANCIA_EXPEDICAO"},
        {DBEdit18, "Kg", "PESO_TOLERANCIA_EXPEDICAO"},
        {dbeValorCoberturaContainer, nullptr, "VALOR_COBERTURA_CONTAINER"},
        {edtURLCriptograficaProforma, "URL Criptografica", "URL_CRIPTOGRAFIA_PROFORMA"},
        {edtURLAplicacaoWEBProforma, "URL Aplicação WEB", "URL_PROCESSO_WEB_PROFORMA"},
        {dbePrefixoProforma, "Prefixo", "PREFIXO_NUMERACAO_PROFORMA"},
        {dbeUltimoProforma, "Último número", "ULTIMO_NUMERO_PROFORMA"},
        {dbeEmail, "E-Mail Destinatário", "EMAIL_PROFORMA"},
        {dbeUltimoInvoice, "Último número", "ULTIMO_NUMERO_INVOICE"},
        {dbeSufixoInvoice, "Sufixo", "SUFIXO_NUMERACAO_INVOICE"},
    };
    for (const Campo& c : campos) {
        if (c.rotulo != nullptr) rotulo(c.edit->parent(), "lbl" + c.edit->name(), c.rotulo, c.edit);
        c.edit->setTabStop(true);
        liga(c.edit, c.campo);
    }
    // Both day counts get a second label for the unit. The prefix lblDias keeps its name apart
    // from the one made in the loop: edtPrevisaoSaida has lbledtPrevisaoSaida and
    // lblDiasedtPrevisaoSaida.
    for (ui::TDBEdit* dias : {edtPrevisaoSaida, edtGatilhoPagamento})
        rotulo(dias->parent(), "lblDias" + dias->name(), "Dias", dias);
    // This label is a form member because its enabled state changes together with the edit: both
    // are switched off at the end of montaTela.
    lblValorCoberturaContainer->setCaption("Valor Cobertura Container");
    lblValorCoberturaContainer->setFocusControl(dbeValorCoberturaContainer);

    // Only the binding is shared here; the memo labels are made separately below, with their
    // containers written out.
    const std::pair<ui::TDBMemo*, const char*> memos[] = {{edtValidity, "VALIDITY"},
                                                          {edtTemperature, "TEMPERATURE"},
                                                          {edtPacking, "PACKING"},
                                                          {DBMemo1, "MENSAGEM_NOTA_FISCAL"}};
    for (auto [memo, campo] : memos) {
        memo->setTabStop(true);
        liga(memo, campo);
    }
    // The parent is explicit in these calls, so moving a memo to another container means changing
    // its label's parent here as well.
    rotulo(cxGroupBox1, "lblValidity", "Validity", edtValidity);
    rotulo(cxGroupBox1, "lblTemperature", "Temperature", edtTemperature);
    rotulo(cxGroupBox1, "lblPacking", "Packing", edtPacking);
    rotulo(TabSheet2, "lblDBMemo1", "Observação Nota Fiscal", DBMemo1);
    b_VariaveisOBS->setHint("Campos de Substituição");
    b_VariaveisOBS->setShowHint(true);

    // Each box stands for one flag column of the parameter record. Spaces at the ends of some
    // captions are part of the displayed text.
    const Marca<ui::TDBCheckBox> caixas[] = {
        {DBCheckBox1, "Utiliza Valor na Base FOB", "UTILIZA_VALOR_BASE_FOB"},
        {DBCheckBox2, "Utiliza Especificação do Produto", "UTILIZA_ESPECIFICACAO_PRODUTO"},
        {DBCheckBox4, "Distribuição de Produção Encomendada", "DISTRIBUI_PRODUCAO_ENCOMENDADA"},
        {DBCheckBox9, "Obrigatório informar o Comprador na Ordem de Venda", "OBRIGA_COMPRADOR_ORDEM_VENDA"},
        {chkInformarOC, "Informar Ordem de Compra na Ordem de Venda", "INFORMAR_ORDEM_COMPRA"},
        {chkValidaPrePgtoProducao, "Valida Pré-Pagamento na Produção ou Faturamento",
         "VALIDA_PRE_PAGTO_FATURAMENTO"},
        {DBCheckBox6, "Imprime dados da fatura no DANFE", "IMPRIMI_VALOR_FATURA_DANF_EXP"},
        {DBCheckBox5, "Utiliza Moeda da Ordem de Venda ", "UTILIZA_MOEDA_ORDEM_VENDA"},
        {DBCheckBox10, "Ativar \"Venda para Fins de Exportação\" na Ordem de Venda",
         "ATIVA_VENDA_FINS_EXPORTACAO"},
        {DBCheckBox3, "Permite alterar o Valor dos Itens do Container", "PERMITE_ALTERAR_VLR_CONTAINER"},
        {cbIncluiValorCoberturaContainer,
         "Inclui Valor do Seguro de Carga do Container no XML da Nota de Venda",
         "INCLUI_VALOR_CONTAINER_XML"},
        {DBCheckBox11,
         "Ativa cálculo automático do Valor do Frete e Valor FOB no Container com base no Frete Marítimo",
         "ATIVA_CALCULO_FRETE_MARITIMO"},
        {ckbUtilizaProforma, "Utiliza Proforma (A ativação desse campo torna obrigatório o uso da Proforma)",
         "UTILIZA_PROFORMA"},
        {chkUtilizaWorkflowProforma, "Utiliza Workflow para Aprovação da Proforma",
         "UTILIZA_WORKFLOW_PROFORMA"},
        {ckbUtilizaProcessoAceiteWeb, "  Utiliza Processo Aceite WEB  ", "UTILIZA_PROCESSO_WEB_PROFORMA"},
        {dbcAutoProforma, "  Numeração Automática Proforma  ", "NUMERACAO_AUTOMATICA_PROFORMA"},
        {dbcAutoInvoice, "Numeração Automática Invoice", "NUMERACAO_AUTOMATICA_INVOICE"},
        {ckbPermVincContrato, "Permitir Vincular Contrato Câmbio através do cadastro de Invoice",
         "PERMITE_VINC_CONTRATO_INVOICE"},
        {ckbPermLiqContrato, "Permitir Liquidar Contrato Câmbio através do cadastro de Invoice",
         "PERMITE_LIQ_CONTRATO_INVOICE"},
        {ckbUtilizaLiqInvoiceCotacao,
         "Utilizar na Liquidação das Invoices Vinculadas a mesma Cotação fechada no Contrato de Câmbio",
         "UTILIZA_LIQ_INVOICE_CONTRATO"},
        {ckbPermiteInvoiceContratoCambio,
         "Permite Vincular Invoices de Empresas diferentes, que não é matriz e nem filial da Empresa do "
         "Contrato de Câmbio",
         "PERMITE_INVOICE_OUTRA_EMPRESA"},
        {chkPermiteEditarInvoice, "Permite Editar Invoice", "OSGT_PERMITE_EDITAR_INVOICE"},
        {DBCheckBox7, "Permite Editar Container", "OSGT_PERMITE_EDITAR_CONTAINER"},
        {DBCheckBox8, "Permite Editar Contrato Cambio", "OSGT_PERMITE_EDITAR_CONTRATO"},
        {cbAtivaContorleOrdemPagamento, " Ativa Controle Financeiro na Ordem de Pagamento ",
         "ATIVA_CONTROLE_FINANCEIRO_OP"},
    };
    for (const auto& c : caixas) {
        c.caixa->setCaption(c.rotulo);
        // The column holds "1" for ticked and "0" for unticked. Both values are set before liga,
        // so the box knows how to read the field when it is connected.
        c.caixa->setValueChecked("1");
        c.caixa->setValueUnchecked("0");
        liga(c.caixa, c.campo);
    }
    // Kept apart from the table above because the row type differs: Marca is instantiated here for
    // TcxDBCheckBox.
    const Marca<ui::TcxDBCheckBox> cxCaixas[] = {
        {cxGerarTituloMoeda, "Gerar Título Pagar na Moeda de Contrato", "GERAR_TIT_MOEDA_CONTRATO"},
        {cxUtilizaIntegracaoOSGT, "Utiliza Integração Sistema OSGT", "UTILIZA_INTEGRACAO_OSGT"},
    };
    for (const auto& c : cxCaixas) {
        c.caixa->setCaption(c.rotulo);
        // These boxes take the numbers 1 and 0 where the TDBCheckBox ones take texts, so the two
        // loops can't be merged as they stand.
        c.caixa->setValueChecked(1);
        c.caixa->setValueUnchecked(0);
        liga(c.caixa, c.campo);
    }

    gbTipoTransferencia->setCaption("Tipo Transferência");
    gbTipoTransferencia->setItems({"Transfere entre Filiais", "Transfere para a Empresa da Invoice"});
    // Values pair with the items by position: "Transfere entre Filiais" stores F and "Transfere
    // para a Empresa da Invoice" stores I. A new option must go into both lists at the same place,
    // or the wrong letter is saved.
    gbTipoTransferencia->setValues({"F", "I"});
    liga(gbTipoTransferencia, "TIPO_TRANSFERENCIA");
    rgDescricaoProduto->setCaption("Descrição Produto");
    rgDescricaoProduto->setItems({"Exportação", "Ministério"});
    // Same pairing by position: "Exportação" stores E and "Ministério" stores M.
    rgDescricaoProduto->setValues({"E", "M"});
    liga(rgDescricaoProduto, "DESCRICAO_PRODUTO_PROFORMA");
    // Row for the radio groups of the other class, whose items carry caption and stored value
    // together, so the two can't slip out of step.
    struct Opcoes {
        ui::TcxDBRadioGroup* grupo;
        const char* titulo;
        const char* campo;
        std::vector<ui::TcxRadioGroupItem> itens;
    };
    // The stored letters have meaning only within their own column: A is "Atualizar a Ordem Venda"
    // in the first group but "Assíncrono" in the process type. In the tolerance group P means
    // "Peso", while "Percentual" is stored as E.
    const Opcoes opcoes[] = {
        {cxDBRadioGroup1,
         "Número Container",
         "COMPORTAMENTO_NUMERO_CONTAINER",
         {{"Atualizar a Ordem Venda", "A"}, {"Conferir com a Ordem de Venda", "C"}}},
        {cxDBRadioGroup2, "Tolerância", "TIPO_TOLERANCIA_EXPEDICAO", {{"Percentual", "E"}, {"Peso", "P"}}},
        {cxDBRadioGroupThomsonExpedicaoProcesso,
         "Tipo Processo",
         "OSGT_ENVIO_EXPEDICAO",
         {{"Síncrono", "S"}, {"Assíncrono", "A"}}},
        {cxDBRadioGroupThomsonExpedicaoPacote,
         "Tamanho Pacote",
         "OSGT_ENVIO_EXPEDICAO_PACOTE",
         {{"Vários", "V"}, {"Único", "U"}}},
    };
    for (const Opcoes& o : opcoes) {
        o.grupo->setCaption(o.titulo);
        // The options are in place before the binding, so a value read from the record already has
        // an item to match.
        o.grupo->setPropertiesItems(o.itens);
        liga(o.grupo, o.campo);
    }
    // With two options, two columns put them side by side on one row.
    cxDBRadioGroup1->setColumns(2);

    // A grid shows a view only through a level, so the level is created first and the view
    // attached to it.
    cxGrid2->createLevel("cxGrid2Level1")->setGridView(cxGrid2DBTableView1);
    // The grid lists users, several rows against the single parameter record, hence its own
    // source. The pointer is only lent by get(), so DS_ProformaUsuario must already be created and
    // keep its ownership.
    cxGrid2DBTableView1->dataController().setDataSource(DS_ProformaUsuario.get());
    cxGrid2DBTableView1USUARIO->setFieldName("USUARIO");
    cxGrid2DBTableView1USUARIO->setCaption("Usuário");
    // The user of a row can't be retyped in the grid.
    cxGrid2DBTableView1USUARIO->setOptionsEditing(false);
    // The rights a user may hold, one flag column each. They take a field name only, since the
    // source was already given to the view's data controller.
    const std::tuple<ui::TcxGridDBColumn*, const char*, const char*> direitos[] = {
        {cxGrid2DBTableView1ColumnManutencao, "Manutenção", "MANUTENCAO"},
        {cxGrid2DBTableView1ColumnFechar, "Fechar", "FECHAR"},
        {cxGrid2DBTableView1ColumnReabrir, "Reabrir", "REABRIR"},
        {cxGrid2DBTableView1RETIFICAR, "Retificar", "RETIFICAR"},
    };
    for (auto [coluna, titulo, campo] : direitos) {
        coluna->setFieldName(campo);
        coluna->setCaption(titulo);
        // Shows the right as a tick with the same "1" and "0" texts as the check boxes of the
        // form.
        coluna->setCheckBox("1", "0");
    }
    b_addUsuario->setHint("Adiciona");
    b_excUsuario->setHint("Exclui");
    liga(imgAssinatura, "ASSINATURA_PROFORMA");
    // The picture is display only; the two buttons that follow are the ones labelled for adding
    // and removing it.
    imgAssinatura->setEnabled(false);
    btnAdicionaAssinatura->setHint("Adicionar imagem da assinatura");
    btnExcluiAssinatura->setHint("Remover imagem da assinatura");

    // Design states: the species of the payment-order groups are only shown, and the package size
    // follows the process type.
    for (ui::TControl* desenho : std::initializer_list<ui::TControl*>{
             DBEdit17, dbeValorCoberturaContainer, lblValorCoberturaContainer,
             cxDBRadioGroupThomsonExpedicaoPacote, btnEspecieInvoiceSaldo, bntEspecieInvoiceAdiantamento})
        desenho->setEnabled(false);
    // The species edits are read-only, not disabled like their search buttons above, so their text
    // keeps its normal look while typing is blocked.
    for (ui::TDBEdit* especie : {dbeEspecieInvoiceSaldo, dbeEspecieInvoiceAdiantamento}) {
        especie->setReadOnly(true);
        // The mark goes on edit, label and button alike. If one of the three lacked it, the
        // enabling rule would treat that control differently from its neighbours.
        especie->setTag(kTagEspecieU_ParametroExportacaoDetalheTela);
        // Depends on the search table having created this label, for example
        // lbldbeEspecieInvoiceSaldo. The result is used without a null test, so the species rows
        // must keep a rotulo, and the "lbl" prefix must stay the same in both places.
        find<ui::TLabel>("lbl" + especie->name())->setTag(kTagEspecieU_ParametroExportacaoDetalheTela);
    }
    btnEspecieInvoiceSaldo->setTag(kTagEspecieU_ParametroExportacaoDetalheTela);
    bntEspecieInvoiceAdiantamento->setTag(kTagEspecieU_ParametroExportacaoDetalheTela);
    // Input starts at the company code, the first row of the search table.
    setActiveControl(DBEdit1);
}

} // namespace exportsettings
