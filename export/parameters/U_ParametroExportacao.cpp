// The export parameter list window.
#include "export/parameters/U_ParametroExportacao.h"

#include "export/parameters/ColunasParametroExportacao.h"
#include "export/parameters/GravacaoParametro.h"
#include "platform/data/Field.h"
#include "platform/data/UpdateSQL.h"

#include <string>
#include <tuple>

namespace exportsettings {

// Sets up the company list and passes its events on to the parts that do the work. FormCreate asks
// CriaDetalhe for the record window, and the new, change and delete buttons then hand it the
// list's own MainTable. A row saved there comes back through this table's events: starting values
// after an insert, the checks before the post, and the write to the database after it. FormDestroy
// releases the window again.
TF_ParametroExportacao* F_ParametroExportacao = nullptr;

TFabricaDetalheParametro& FabricaDetalheParametro() {
    // Being local to the function, the maker exists from the first call, whatever order the units
    // start in.
    static TFabricaDetalheParametro fabricaU_ParametroExportacao;
    return fabricaU_ParametroExportacao;
}

// The maker is copied here, so installing another one later affects new lists only; a caller that
// wants its own for this list sets CriaDetalhe before FormCreate runs.
TF_ParametroExportacao::TF_ParametroExportacao() : CriaDetalhe(FabricaDetalheParametro()) {
    setName("F_ParametroExportacao");
    setCaption("Parâmetros do Módulo Exportação");
    setBounds(0, 0, 808, 398);

    MainTable->SQL().BeginUpdate();
    for (const std::string& linha : SelectParametros())
        MainTable->SQL().Add(linha);
    MainTable->SQL().EndUpdate();
    UPD_MainTable->InsertSQL().setText(InsertParametro());
    UPD_MainTable->ModifySQL().setText(UpdateParametro());
    UPD_MainTable->DeleteSQL().setText(DeleteParametro());

    Q_ValidaConta->setDatabaseName("Data_Base");
    // Finds the numbered account in the company itself or in a company that has it as a branch.
    // contasVariacaoCambial reads both columns by name, so their names must stay.
    Q_ValidaConta->SQL().setText(
        "SELECT c.codigo_conta_contabil,\n"
        "       novra_fis.pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) possui_filhos\n"
        "  FROM NOVRA_FIS.CONTA_CONTABIL c\n"
        " WHERE c.conta = :numero_conta\n"
        "   AND (c.codigo_empresa = :codigo_empresa\n"
        "        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM NOVRA_FIS.FILIAL f\n"
        "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))");

    DBGrid1->setAlign(ui::TAlign::alClient);
    DBGrid1->setDataSource(DS_MainTable.get());
    // Rows are changed through the record window, not in the grid.
    DBGrid1->setReadOnly(true);
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"CODIGO_EMPRESA", "Empresa", 94},
        {"RAZAO_SOCIAL_EMPRESA", "Razão Social", 465},
    };
    for (auto [campo, titulo, largura] : colunas) {
        ui::TColumn& coluna = DBGrid1->columns().add();
        coluna.setFieldName(campo);
        coluna.setCaption(titulo);
        coluna.setWidth(largura);
    }
    B_Novo->setShowHint(true);
    B_Localiza->setVisible(false);

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    B_Novo->OnClick = [this](ui::TComponent* sender) { B_NovoClick(sender); };
    B_Altera->OnClick = [this](ui::TComponent* sender) { B_AlteraClick(sender); };
    B_Exclui->OnClick = [this](ui::TComponent* sender) { B_ExcluiClick(sender); };
    B_Print->OnClick = [this](ui::TComponent* sender) { B_PrintClick(sender); };
    DBGrid1->OnDblClick = [this](ui::TComponent* sender) { DBGrid1DblClick(sender); };
    DBGrid1->OnTitleClick = [this](ui::TColumn& column) { CliqueTitulo(column); };
    MainTable->AfterInsert = [this](data::TDataSet& dataSet) { MainTableAfterInsert(dataSet); };
    MainTable->BeforePost = [this](data::TDataSet& dataSet) { MainTableBeforePost(dataSet); };
    MainTable->AfterOpen = [this](data::TDataSet& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable->AfterPost = [this](data::TDataSet& dataSet) { MainTableAfterPost(dataSet); };
    desenha();
}

TF_ParametroExportacao::~TF_ParametroExportacao() {
    // Cleared only if it still points here, so closing one list does not drop the pointer to
    // another.
    if (F_ParametroExportacao == this) F_ParametroExportacao = nullptr;
}

void TF_ParametroExportacao::FormCreate(ui::TComponent* sender) {
    TF_EntryGrid5::FormCreate(sender);
    if (CriaDetalhe) F_ParametroExportacaoDetalhe = CriaDetalhe(*this);
}

void TF_ParametroExportacao::FormDestroy(ui::TComponent* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    forms::TF_DetailGrid5* detalhe = F_ParametroExportacaoDetalhe.janela;
    // The record is emptied before the window is freed: its functions hold the window's address
    // and must not be called once it is gone.
    F_ParametroExportacaoDetalhe = {};
    if (detalhe != nullptr) ui::freeComponent(detalhe);
}

void TF_ParametroExportacao::B_NovoClick(ui::TComponent*) {
    if (F_ParametroExportacaoDetalhe.janela != nullptr)
        F_ParametroExportacaoDetalhe.janela->NovoRegistro(*MainTable);
}

void TF_ParametroExportacao::B_AlteraClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_AlteraClick(sender);
    if (F_ParametroExportacaoDetalhe.janela != nullptr)
        F_ParametroExportacaoDetalhe.janela->AlteraRegistro(*MainTable);
}

void TF_ParametroExportacao::B_ExcluiClick(ui::TComponent* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    if (F_ParametroExportacaoDetalhe.janela != nullptr)
        F_ParametroExportacaoDetalhe.janela->ExcluiRegistro(*MainTable, true, 0);
}

void TF_ParametroExportacao::B_PrintClick(ui::TComponent* sender) {
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(sender);
}

void TF_ParametroExportacao::DBGrid1DblClick(ui::TComponent*) {
    // Going through the button keeps its rule: when changing is disabled, a double click does
    // nothing.
    if (B_Altera->enabled()) B_Altera->click();
}

void TF_ParametroExportacao::MainTableAfterInsert(data::TDataSet& DataSet) {
    PreencheValoresPadrao(DataSet);
}

void TF_ParametroExportacao::MainTableBeforePost(data::TDataSet& DataSet) {
    // The checker keeps only references, so one is built for each post and dropped at the end of
    // it. An abort raised in executa leaves this handler and so holds back the post.
    GravacaoParametro(DataSet, F_ParametroExportacaoDetalhe, *Q_ValidaConta).executa();
}

void TF_ParametroExportacao::MainTableAfterOpen(data::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    DataSet.FieldByName("PERCENT_TOLERANCIA_EXPEDICAO").setDisplayFormat("##0.00");
    DataSet.FieldByName("PESO_TOLERANCIA_EXPEDICAO").setDisplayFormat("##0.00");
    DataSet.FieldByName("VALOR_COBERTURA_CONTAINER").setDisplayFormat("###,###,##0.00");
}

// A post outside a transaction (a direct post of the record window) writes the row at once. The record
// window's save posts inside its transaction and applies the cache itself right after the post, so the
// row is written once and rolled back with that transaction.
void TF_ParametroExportacao::MainTableAfterPost(data::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    if (MainTable->database().InTransaction()) return;
    // Applying sends the cached change and committing then empties the cache; an error raised by
    // the first skips the second, so the change stays pending.
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

} // namespace exportsettings
