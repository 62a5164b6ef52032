// The order's read-only financial views: their statements, the parameters set before each opens, the
// display formats set after, their grids, and the payment order's details following its grid.
#include "export/orders/ConsultasFinanceiro.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"

#include "platform/data/Field.h"
#include "platform/rtl/TextEdit.h"

#include <tuple>
#include <utility>
#include <vector>

namespace exportorders {

namespace finvisoes {

// Connects the order's financial queries to their grids and keeps the payment order's details in
// step with the selected row. Setup gives each query its statement, hangs parameter and format
// handlers on its opening, then builds the grid columns. From then on the handlers do the work: an
// opening query pulls the order id from the main table and, where it needs one, the payment order
// id from the current row of Q_OrdensPagamento. That query must therefore be open and on the
// wanted row before the detail queries open.
struct FormatoFinanceiro {
    // Both pointers are borrowed, not copied; the callers here pass string literals, which live as
    // long as the program.
    const char* campo;
    const char* formato;
};

// Sets the display formats once the query is open (its fields are made by every opening).
void formataFinanceiro(data::TDataSet& dados, const std::vector<FormatoFinanceiro>& formatos) {
    // A column that the result lacks is skipped without an error, so a list may name a field the
    // statement does not return.
    for (const FormatoFinanceiro& f : formatos)
        if (data::TField* campo = dados.FindField(f.campo)) campo->setDisplayFormat(f.formato);
}

} // namespace finvisoes

// Handlers capture this window and are only stored here; no query is opened. Levels and columns
// are created on each call, so this belongs to the window's one-time setup.
void TF_OrdemVendaExportacaoDetalhe::ligaVisoesFinanceiro() {
    const std::pair<data::TQuery*, std::string> sqls[] = {
        {Q_ContratoCambio.get(), SelectContratoCambioFinanceiro()},
        {Q_ResumoFinanceiro.get(), SelectResumoFinanceiro()},
        {Q_TitulosPagarJurosContrato.get(), SelectTitulosPagarJurosContrato()},
        {Q_OrdensPagamento.get(), SelectOrdensPagamentoFinanceiro()},
        {qryMovimentacaoFinanceira.get(), SelectMovimentacaoFinanceira()},
        {qryOPInvoice.get(), SelectOPInvoice()},
        {qryInvoiceContrato.get(), SelectInvoiceContratoFinanceiro()},
        {qryResumoFinanceiroHistorico.get(), SelectResumoFinanceiroHistorico()},
    };
    // The statements go in before any handler can run, because parametrosOrdemPagamento looks its
    // parameters up by name in the query being opened.
    for (const auto& [q, sql] : sqls)
        q->SQL().setText(sql);

    // These three depend on both the order and the selected payment order. The parameters are read
    // again at each opening, so closing and reopening a query is enough to follow a new selection.
    for (data::TQuery* q : {qryOPInvoice.get(), qryInvoiceContrato.get(), qryMovimentacaoFinanceira.get()})
        q->BeforeOpen = [this](data::TDataSet& d) {
            parametrosOrdemPagamento(static_cast<data::TQuery&>(d), true);
        };
    // The history is asked for the order alone; passing true would make it look up a payment order
    // parameter as well.
    qryResumoFinanceiroHistorico->BeforeOpen = [this](data::TDataSet& d) {
        parametrosOrdemPagamento(static_cast<data::TQuery&>(d), false);
    };

    using finvisoes::formataFinanceiro;
    Q_ContratoCambio->AfterOpen = [this](data::TDataSet& d) {
        // Amounts show two decimals and the rate four: 1234.5 reads 1,234.50 and a rate of 5.4321
        // keeps all its digits, with the separators of the locale.
        formataFinanceiro(d, {{"VALOR", ",0.00"},
                              {"VALOR_TOTAL_APLICADO", ",0.00"},
                              {"VALOR_REAIS", ",0.00"},
                              {"VALOR_TAXA", ",0.0000"}});
        // Active is tested first, so a closed parameter query is not asked whether it has rows.
        const bool temParametro = Q_ParametroExportacao->Active() && !Q_ParametroExportacao->IsEmpty();
        // Without the column or a parameter row, the contract number keeps the edit mask it had.
        if (data::TField* contrato = d.FindField("NUMERO_CONTRATO"); contrato != nullptr && temParametro)
            contrato->setEditMask(
                rtl::Trim(Q_ParametroExportacao->FieldByName("MASCARA_CONTRATO_CAMBIO").AsString()));
    };
    Q_ResumoFinanceiro->AfterOpen = [](data::TDataSet& d) {
        std::vector<finvisoes::FormatoFinanceiro> formatos;
        // All these columns share one format, so the list is built in a loop. The blank at the end
        // of the format is displayed too, after the last digit.
        for (const char* campo :
             {"VALOR_ESTIMADO_PREVISTO", "VALOR_ADTO_PREVISTO", "VALOR_ADTO_RECEBIDO", "VALOR_SLD_RECEBIDO",
              "VALOR_MOV_DEBITO", "VALOR_MOV_CREDITO", "VALOR_SALDO_PREVISTO", "VALOR_SALDO_RECEBIDO",
              "VALOR_TOTAL_LIQUIDO", "VALOR_TOTAL_LIQUIDO_OP"})
            formatos.push_back({campo, ",0.00 "});
        formataFinanceiro(d, formatos);
    };
    Q_TitulosPagarJurosContrato->AfterOpen = [](data::TDataSet& d) {
        formataFinanceiro(d, {{"VALOR", ",0.00"}, {"VALOR_ABERTO", ",0.00"}, {"VALOR_LIQUIDADO", ",0.00"}});
    };
    // One handler serves the three queries because VALOR is the only column each of them formats.
    // It captures nothing and works on the dataset it is handed.
    for (data::TQuery* q :
         {Q_OrdensPagamento.get(), qryMovimentacaoFinanceira.get(), qryResumoFinanceiroHistorico.get()})
        q->AfterOpen = [](data::TDataSet& d) { formataFinanceiro(d, {{"VALOR", ",0.00"}}); };
    qryOPInvoice->AfterOpen = [](data::TDataSet& d) {
        formataFinanceiro(d, {{"VALOR_VINCULADO_INVOICE", ",0.00"}});
    };
    qryInvoiceContrato->AfterOpen = [](data::TDataSet& d) {
        formataFinanceiro(d, {{"VALOR_VINCULADO_CONTRATO", ",0.00"}});
    };

    // The payment orders' grid is not in this list: only its columns, options and click handler
    // are set in this method.
    const std::tuple<ui::TcxGrid*, ui::TcxGridDBTableView*, data::TDataSource*> grades[] = {
        {grdContratoCambio, grdContratoCambioDBTableView1, DS_ContratoCambio.get()},
        {grdResumoFinanceiro, grdResumoFinanceiroDBTableView1, DS_ResumoFinanceiro.get()},
        {grdTitulosPagar, grdTitulosPagarDBTableView1, DS_TitulosPagarJurosContrato.get()},
        {grdMovimentacao, grdMovimentacaoDBTableView1, DS_MovimentacaoFinanceira.get()},
        {grdInvoice, grdInvoiceDBTableView1, DS_OPInvoice.get()},
        {grdInvoiceContrato, grdInvoiceContratoDBTableView1, DS_InvoiceContrato.get()},
        {grdResumoHistorico, grdResumoHistoricoDBTableView1, DS_ResumoFinanceiroHistorico.get()},
    };
    // The grid displays a view through a level, and the view takes its rows from the data source,
    // so both links are needed for anything to appear.
    for (auto [grade, visao, dados] : grades) {
        grade->createLevel()->setGridView(visao);
        visao->dataController().setDataSource(dados);
    }
    using Colunas = std::vector<std::pair<const char*, const char*>>;
    // Each entry pairs a field name with its caption, and columns are created in the order listed.
    // The field name must match the statement's column, while the caption can change freely.
    const std::pair<ui::TcxGridDBTableView*, Colunas> colunas[] = {
        {grdContratoCambioDBTableView1,
         {{"DATA_MOVIMENTO", "Data"},
          {"NUMERO_INVOICE", "Invoice"},
          {"VALOR", "Valor"},
          {"ADIANTAMENTO", "Adiantamento"},
          {"NUMERO_CONTRATO", "Contrato"},
          {"VALOR_TAXA", "Taxa"},
          {"VALOR_REAIS", "Valor Reais"},
          {"NOME_BANCO", "Banco"},
          {"DATA_LIQUIDACAO", "Data Liquidação"},
          {"VALOR_LIQUIDADO", "Valor Liquidado"},
          {"VALOR_LIQUIDACAO_MOEDA", "Valor Liquidação"},
          {"VARIACAO_CAMBIO", "Variação Cambial"}}},
        {grdResumoFinanceiroDBTableView1,
         {{"VALOR_ESTIMADO_PREVISTO", "Estimado"},
          {"VALOR_ADTO_PREVISTO", "Adiantamento Previsto"},
          {"VALOR_SALDO_PREVISTO", "Saldo Previsto"},
          {"VALOR_ADTO_RECEBIDO", "Adiantamento Recebido"},
          {"VALOR_SLD_RECEBIDO", "Saldo Recebido"},
          {"VALOR_SALDO_RECEBIDO", "A Receber"},
          {"VALOR_MOV_DEBITO", "Débitos"},
          {"VALOR_MOV_CREDITO", "Créditos"},
          {"VALOR_TOTAL_LIQUIDO", "Total Líquido"},
          {"VALOR_TOTAL_LIQUIDO_OP", "Total Líquido OP"}}},
        {grdTitulosPagarDBTableView1,
         {{"ESPECIE", "Espécie"},
          {"NUMERO_TITULO", "Título"},
          {"NOME", "Fornecedor/Cliente"},
          {"CODIGO_EMPRESA", "Empresa"},
          {"MOEDA", "Moeda"},
          {"VALOR", "Valor"},
          {"VALOR_ABERTO", "Valor Aberto"},
          {"VALOR_LIQUIDADO", "Valor Liquidado"}}},
        {cxGridOrdensPagamentoDBBandedTableView1,
         {{"DATA_ORDEM_PAGAMENTO", "Data"},
          {"NUMERO_ORDEM_PAGAMENTO", "Número"},
          {"CODIGO_BANCO", "Banco"},
          {"NOME_BANCO", "Nome Banco"},
          {"MOEDA", "Moeda"},
          {"VALOR", "Valor"},
          {"NOME_CONTA", "Nome Conta"}}},
        {grdMovimentacaoDBTableView1,
         {{"HISTORICO", "Histórico"},
          {"TIPO", "Tipo"},
          {"DATA_MOVIMENTO", "Data"},
          {"CONTA", "Conta"},
          {"VALOR", "Valor"}}},
        {grdInvoiceDBTableView1,
         {{"NUMERO_INVOICE", "Invoice"},
          {"CLASSE", "Classe"},
          {"VALOR_VINCULADO_INVOICE", "Valor Vinculado"}}},
        {grdInvoiceContratoDBTableView1,
         {{"NUMERO_CONTRATO", "Contrato"}, {"VALOR_VINCULADO_CONTRATO", "Valor Vinculado"}}},
        {grdResumoHistoricoDBTableView1, {{"HISTORICO", "Histórico"}, {"TIPO", "Tipo"}, {"VALOR", "Valor"}}},
    };
    // One options value is shared by all the views listed above, the payment orders' included, so
    // their cells cannot be edited nor rows added or removed through the grid.
    ui::TcxGridOptionsData somenteLeitura;
    somenteLeitura.editing = false;
    somenteLeitura.inserting = false;
    somenteLeitura.deleting = false;
    for (const auto& [visao, lista] : colunas) {
        for (auto [campo, titulo] : lista) {
            // VALOR and other fields occur in several views, so the view's name is put in front to
            // keep the column names distinct.
            ui::TcxGridDBColumn* coluna = visao->createColumn(visao->name() + campo);
            coluna->setFieldName(campo);
            coluna->setCaption(titulo);
        }
        visao->setOptionsData(somenteLeitura);
    }

    // A click on the row that is already current does not move the dataset, so the click calls the
    // refresh itself.
    cxGridOrdensPagamentoDBBandedTableView1->OnCellClick =
        [this](ui::TcxGridDBTableView&, ui::TcxGridDBColumn&) { AbreMovimentosOrdemPagamento(); };
    // This covers moves made without a click. The changed field is ignored, so a change of any
    // field refreshes the details as well.
    DS_OrdensPagamento->OnDataChange = [this](data::TDataSource&, data::TField*) {
        AbreMovimentosOrdemPagamento();
    };
}

// Runs from BeforeOpen, so the values set here are those the opening uses. The flag must be true
// only for a statement that has the ID_ORDEM_PAGAMENTO parameter.
void TF_OrdemVendaExportacaoDetalhe::parametrosOrdemPagamento(data::TQuery& consulta,
                                                              bool comOrdemPagamento) {
    // With no main table the parameters stay as they were and the opening still goes ahead.
    if (MainTable == nullptr) return;
    consulta.ParamByName("ID_ORDEM_VENDA").setValue(MainTable->FieldValues("ID_ORDEM_VENDA"));
    if (!comOrdemPagamento) return;
    const data::TQuery& ordens = *Q_OrdensPagamento;
    data::TParam& ordem = consulta.ParamByName("ID_ORDEM_PAGAMENTO");
    // The type is stated explicitly because a Null value carries none of its own.
    ordem.setDataType(data::TFieldType::ftFloat);
    // With the payment orders open on id 57 the parameter is 57; when they are closed or empty it
    // is Null, which an SQL equality matches to no row.
    ordem.setValue(ordens.Active() && !ordens.IsEmpty() ? ordens.FieldValues("ID_ORDEM_PAGAMENTO")
                                                        : rtl::Null());
}

} // namespace exportorders
