// The purchase-order record window's grids: the items with the order's item values, the installments
// with their sum, and the receiving divergences with their history (read-only banded views).
#include "export/purchases/ConsultasOrdemCompraDivergencia.h"
#include "export/purchases/GradesCompra.h"
#include "export/purchases/U_OrdemCompraDiretaDetalhe.h"

#include "frame/Global_Library.h"
#include "platform/data/Field.h"

#include <tuple>

namespace exportsettings {

using compra::colunasCompra;
using compra::visaoSomenteLeitura;

// Sets up the four grids once: data source, then bands where there are any, then columns, and last
// the lock on the installments. The two divergence queries get their text here but are not opened;
// AbreOcorrencias does that for a given order.
void TF_OrdemCompraDiretaDetalhe::montaGrades() {
    visaoSomenteLeitura(*cxGridItens, *cxGridItensDBTV, *DS_ItemCompra);
    colunasCompra(*cxGridItensDBTV, {{"CODIGO_MATERIAL", "Material"},
                                     {"DESCRICAO_MATERIAL", "Descrição"},
                                     {"MARCA", "Marca"},
                                     {"QUANTIDADE", "Qtde"},
                                     {"CODIGO_UNIDADE_MEDIDA", "Und"},
                                     {"VALOR_UNITARIO", "Vlr. Unit."},
                                     {"PERCENTUAL_IPI", "% IPI"},
                                     {"VALOR_ICMS_ST", "ST"},
                                     {"TOTAL_ITEM", "Valor Total"}});
    // A double click on an item does the same as the change button, checks included.
    cxGridItensDBTV->OnDblClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };

    gbParcelas->setCaption("Parcelas");
    // This grid is put together by hand instead of through visaoSomenteLeitura, because its
    // columns can be opened for editing by editaParcelas.
    cxGridParcelas->createLevel()->setGridView(cxGridParcelasDBTV);
    cxGridParcelasDBTV->dataController().setDataSource(DS_CondicaoPagamento.get());
    ui::TcxGridOptionsData opcoesParcelas = cxGridParcelasDBTV->optionsData();
    // Rows cannot be added or removed in the grid itself, even while its columns are editable. The
    // options are a copy, so the changes count only once they are set back on the view.
    opcoesParcelas.inserting = opcoesParcelas.deleting = false;
    cxGridParcelasDBTV->setOptionsData(opcoesParcelas);
    ui::TcxGridOptionsView vistaParcelas = cxGridParcelasDBTV->optionsView();
    vistaParcelas.groupByBox = false;
    vistaParcelas.footer = true;
    cxGridParcelasDBTV->setOptionsView(vistaParcelas);
    colunasCompra(*cxGridParcelasDBTV,
                  {{"DATA_VENCIMENTO", "Data Pagamento"}, {"VALOR_PARCELA", "Valor Parcela"}});
    // Columns are reached by position: 0 is the date and 1 the value, in the order of the list
    // above. A column inserted before them would move the date editor and the sum to the wrong
    // place.
    cxGridParcelasDBTV->column(0)->properties().setKind(ui::TcxEditorKind::DateEdit);
    // The sum appears in the footer that was switched on in the view options above. It adds the
    // grid's own rows and is separate from the TOTAL_PARCELAS that the closing reads.
    cxGridParcelasDBTV->addFooterSummary(*cxGridParcelasDBTV->column(1), ui::TcxSummaryKind::skSum,
                                         "###,###,##0.00");
    cxGridParcelas->setPopupMenu(PopupMenuParcelas);
    // The popup menu's entries call the handlers of the two buttons, so both ways behave alike.
    AdicionaParcela1->OnClick = [this](ui::TComponent* sender) { btnGeraParcelasClick(sender); };
    ModificaParcela1->OnClick = [this](ui::TComponent* sender) { btnAlteraParcelaClick(sender); };

    gbDivergencias->setCaption(" Detalhes das Divergências ");
    gbHistorico->setCaption(" Histórico ");
    for (auto [grade, visao, dados] :
         {std::tuple{cxGridOcorrencias, cxGridOcorrenciasDBBTV, DS_ItensOcorencias.get()},
          std::tuple{cxGridHistorico, cxGridHistoricoDBBTV, DS_Historico.get()}})
        visaoSomenteLeitura(*grade, *visao, *dados);
    // The bands are numbered in the order they are added, from 0 for "Divergência" to 3 for
    // "Aprovação", and they must exist before the columns that refer to them.
    for (const char* banda : {"Divergência", "Ocorrência de Resolução", "Criação", "Aprovação"})
        cxGridOcorrenciasDBBTV->addBand(banda);
    // The number after each title is the column's band. It tells equal titles apart: "Data" in
    // band 2 is the creation date and in band 3 the approval date.
    colunasCompra(*cxGridOcorrenciasDBBTV, {{"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência", 0},
                                            {"TIPO_DIVERGENCIA", "Tipo", 0},
                                            {"DESCRICAO_DIVERGENCIA", "Divergência", 0},
                                            {"CODIGO_MATERIAL", "Material", 0},
                                            {"DESCRICAO_MATERIAL", "Descrição", 0},
                                            {"QUANTIDADE_ORDEM", "Qtde Ordem", 0},
                                            {"QUANTIDADE_NOTA", "Qtde Nota", 0},
                                            {"VALOR_ORDEM", "Valor Ordem", 0},
                                            {"VALOR_NOTA", "Valor Nota", 0},
                                            {"SITUACAO_ITEM", "Situação", 0},
                                            {"DESCRICAO_OCORRENCIA", "Ocorrência", 1},
                                            {"OPERACAO", "Operação", 1},
                                            {"NECESSITA_JUSTIFICATIVA", "Justificar", 1, true},
                                            {"NECESSITA_APROVACAO", "Aprovar", 1, true},
                                            {"JUSTIFICATIVA", "Justificativa", 1},
                                            {"SITUACAO_OCORRENCIA", "Situação", 1},
                                            {"DATA_CRIACAO", "Data", 2},
                                            {"USUARIO_CRIACAO", "Usuário", 2},
                                            {"DATA_APROVACAO", "Data", 3},
                                            {"USUARIO_APROVACAO", "Usuário", 3}});
    // Here band 0 holds what happened and band 1 the terminal it came from.
    for (const char* banda : {"Ocorrência", "Estação de Trabalho"})
        cxGridHistoricoDBBTV->addBand(banda);
    colunasCompra(*cxGridHistoricoDBBTV, {{"DATA", "Data", 0},
                                          {"USUARIO", "Usuário", 0},
                                          {"TIPO_DIVERGENCIA", "Tipo Divergência", 0},
                                          {"OPERACAO", "Operação", 0},
                                          {"DESCRICAO", "Descrição", 0},
                                          {"SITUACAO_OCORRENCIA", "Situação", 0},
                                          {"TERMINAL", "Terminal", 1}});
    // No rows are read at this point, since the order's year and number are not bound yet.
    for (data::TFDQuery* consulta : {Q_ItensOcorencias.get(), Q_Historico.get()})
        consulta->setConnection(&frame::DBXConnection());
    Q_ItensOcorencias->SQL().setText(compra::SelectItensOcorrencias());
    Q_Historico->SQL().setText(compra::SelectHistoricoOcorrencias());
    // The installments start locked. The call has to follow the creation of the columns, because
    // it acts on those that exist at that moment.
    editaParcelas(false);
}

// Keeps the flag and the columns' editing option in step. Setting edicaoParcelas elsewhere on its
// own would leave the grid in the other state.
void TF_OrdemCompraDiretaDetalhe::editaParcelas(bool sim) {
    edicaoParcelas = sim;
    for (int i = 0; i < cxGridParcelasDBTV->columnCount(); ++i)
        cxGridParcelasDBTV->column(i)->setOptionsEditing(sim);
}

void TF_OrdemCompraDiretaDetalhe::AbreOcorrencias() {
    // The year and number come from the current row of the list window, not from this window's
    // header. Inside this method the local name hides the method cabecalho().
    const data::TFDQuery& cabecalho = *lista.MainTable;
    for (data::TFDQuery* consulta : {Q_ItensOcorencias.get(), Q_Historico.get()}) {
        // An open query would keep the rows of the order shown before; closing it first makes it
        // run again with the new parameters. Both queries take the same two parameters, so
        // divergences and history belong to the same order.
        consulta->Close();
        consulta->ParamByName("ano_ordem_compra")
            .setAsFloat(cabecalho.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
        consulta->ParamByName("numero_ordem_compra")
            .setAsFloat(cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
        consulta->Open();
    }
}

} // namespace exportsettings
