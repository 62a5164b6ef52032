// The proforma sub-tabs of the export parameter record window: the users' rights (add, remove, tick)
// and the signature image, each written to the database at once, apart from the row's save.
#include "export/parameters/U_ParametroExportacaoDetalhe.h"

#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace exportsettings {

namespace {

// The active employees with a user name and no rights row for the company yet.
constexpr const char* kUsuariosSemDireito =
    "SELECT f.username \"Usuário\", f.nome \"Nome\" FROM NOVRA_RH.FUNCIONARIO f WHERE f.situacao = 'A' AND "
    "f.username IS NOT NULL AND f.username NOT IN (SELECT p.usuario FROM "
    "NOVRA_VEN.PARAMETRO_EXPORTACAO_PROFORMA "
    "p WHERE p.codigo_empresa = :codigo_empresa) ORDER BY f.username";

// Marks the rights row as written by the window itself for as long as it lives.
class Gravando {
public:
    // Keeps the earlier value and sets the flag in one step. Restoring that value instead of plain
    // false lets one instance live inside another, and the destructor does so on an exception too.
    explicit Gravando(bool& flag) : flag_(flag), antes_(std::exchange(flag, true)) {}
    ~Gravando() { flag_ = antes_; }
    Gravando(const Gravando&) = delete;
    Gravando& operator=(const Gravando&) = delete;

private:
    bool& flag_;
    bool antes_;
};

// Reads the whole file into memory. Binary mode and the stream buffer iterators keep each byte as
// it is, line ends and blanks included; an empty file gives an empty result.
db::Bytes leArquivo(const std::string& nome) {
    std::ifstream arquivo(nome, std::ios::binary);
    if (!arquivo) throw rtl::Error("Não foi possível abrir o arquivo \"" + nome + "\".");
    return db::Bytes(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

} // namespace

// Connects the events of the rights grid and the signature buttons. Ticks arrive through the data
// source's change event, which passes the field on to direitoAlterado.
void TF_ParametroExportacaoDetalhe::montaProforma() {
    Q_ProformaUsuario->AfterInsert = [this](data::TDataSet& d) { Q_ProformaUsuarioAfterInsert(d); };
    DS_ProformaUsuario->OnDataChange = [this](data::TDataSource&, data::TField* campo) {
        direitoAlterado(campo);
    };
    b_addUsuario->OnClick = [this](ui::TComponent* s) { b_addUsuarioClick(s); };
    b_excUsuario->OnClick = [this](ui::TComponent* s) { b_excUsuarioClick(s); };
    btnAdicionaAssinatura->OnClick = [this](ui::TComponent* s) { btnAdicionaAssinaturaClick(s); };
    btnExcluiAssinatura->OnClick = [this](ui::TComponent* s) { btnExcluiAssinaturaClick(s); };
    OpenImageAssinatura->setFilter("All (*.png;*.jpg;*.jpeg)|*.png;*.jpg;*.jpeg|PNG Image (*.png)|*.png|"
                                   "JPEG Image (*.jpg;*.jpeg)|*.jpg;*.jpeg");
}

// Runs inside Append, before the caller fills in the user. The rights start at 0 instead of null,
// and b_addUsuarioClick then raises "MANUTENCAO" to 1.
void TF_ParametroExportacaoDetalhe::Q_ProformaUsuarioAfterInsert(data::TDataSet& DataSet) {
    DataSet.FieldByName("ID_PARAMETRO_EXP_PROFORMA")
        .setAsFloat(frame::ProximoSequencial("NOVRA_VEN.SQ_PARAMETRO_EXP_PROFORMA"));
    DataSet.FieldByName("CODIGO_EMPRESA").setValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    for (const char* direito : {"MANUTENCAO", "FECHAR", "REABRIR", "RETIFICAR"})
        DataSet.FieldByName(direito).setAsInteger(0);
}

// Does nothing unless the main row is new. Afterwards the row is back in edit state, so the clerk
// can go on typing; if Grava throws, the caller's work stops there too.
void TF_ParametroExportacaoDetalhe::gravaLinhaNova() {
    if (MainTable->State() != data::dsInsert) return;
    Grava();
    MainTable->Edit();
}

// Sends the current rights row to the database and leaves it in edit state. The column handlers
// rely on that: they set more fields right after this call and then call it again.
void TF_ParametroExportacaoDetalhe::gravaDireito() {
    data::TQuery& direitos = *Q_ProformaUsuario;
    if (forms::EmEdicao(direitos)) direitos.Post();
    direitos.ApplyUpdates();
    direitos.CommitUpdates();
    direitos.Edit();
}

void TF_ParametroExportacaoDetalhe::b_addUsuarioClick(ui::TComponent*) {
    // Comes before the search, so a new main row stays saved even if the clerk then picks nobody.
    gravaLinhaNova();
    const rtl::Variant usuario = forms::F_PesquisaGlobal5->Open(
        kUsuariosSemDireito, 1, 1, 3, forms::pgWordSearch, "",
        {{"codigo_empresa", MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
    if (usuario.isNull()) return;
    data::TQuery& direitos = *Q_ProformaUsuario;
    // Append and the assignments below can raise change events. Without the flag, direitoAlterado
    // would save the row before it is complete.
    const Gravando gravando(gravandoDireito_);
    try {
        direitos.Append();
        direitos.FieldByName("USUARIO").setValue(usuario);
        direitos.FieldByName("MANUTENCAO").setAsInteger(1);
        gravaDireito();
    } catch (...) {
        // A row whose key could not be taken is not added.
        if (direitos.State() == data::dsInsert) direitos.Cancel();
        throw;
    }
}

void TF_ParametroExportacaoDetalhe::b_excUsuarioClick(ui::TComponent*) {
    data::TQuery& direitos = *Q_ProformaUsuario;
    if (!direitos.Active() || direitos.IsEmpty()) return;
    if (frame::Application().messageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                        ui::mbYesNo) != ui::mrYes)
        return;
    // Loads the grid again from the database, after a failed deletion as well as a successful one,
    // so it shows what is really stored.
    const auto reabre = [&direitos] {
        direitos.Close();
        direitos.Open();
    };
    try {
        forms::ExcluiRegistroAtual(direitos, forms::Aplicacao::PrimeiroErro, nullptr);
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
}

void TF_ParametroExportacaoDetalhe::direitoAlterado(data::TField* campo) {
    // The flag stops the handlers from answering their own changes. Without it, clearing
    // "MANUTENCAO" would set "FECHAR" to 0, whose handler would find "MANUTENCAO" at 0 and set it
    // back to 1.
    if (campo == nullptr || gravandoDireito_) return;
    const std::string nome = campo->FieldName();
    if (nome == "MANUTENCAO")
        cxGrid2DBTableView1ColumnManutencaoPropertiesChange(cxGrid2DBTableView1ColumnManutencao);
    else if (nome == "FECHAR")
        cxGrid2DBTableView1ColumnFecharPropertiesChange(cxGrid2DBTableView1ColumnFechar);
    else if (nome == "REABRIR")
        cxGrid2DBTableView1ColumnReabrirPropertiesChange(cxGrid2DBTableView1ColumnReabrir);
    else if (nome == "RETIFICAR")
        cxGrid2DBTableView1RETIFICARPropertiesChange(cxGrid2DBTableView1RETIFICAR);
}

void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnManutencaoPropertiesChange(ui::TComponent*) {
    const Gravando gravando(gravandoDireito_);
    // The clerk's own tick is saved first. If it took "MANUTENCAO" from 1 to 0, "FECHAR" and
    // "REABRIR" are then set to 0 and the row is saved a second time.
    gravaDireito();
    data::TQuery& direitos = *Q_ProformaUsuario;
    if (direitos.FieldByName("MANUTENCAO").AsInteger() != 0) return;
    direitos.FieldByName("FECHAR").setAsInteger(0);
    direitos.FieldByName("REABRIR").setAsInteger(0);
    gravaDireito();
}

// "Fechar", "Reabrir" and "Retificar" are given only together with "Manutenção".
void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnFecharPropertiesChange(ui::TComponent*) {
    const Gravando gravando(gravandoDireito_);
    gravaDireito();
    data::TQuery& direitos = *Q_ProformaUsuario;
    // Ticking "FECHAR" while "MANUTENCAO" is 0 thus takes two saves: one for the tick, one for the
    // right it depends on.
    if (direitos.FieldByName("MANUTENCAO").AsInteger() != 0) return;
    direitos.FieldByName("MANUTENCAO").setAsInteger(1);
    gravaDireito();
}

void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1ColumnReabrirPropertiesChange(ui::TComponent* sender) {
    cxGrid2DBTableView1ColumnFecharPropertiesChange(sender);
}

void TF_ParametroExportacaoDetalhe::cxGrid2DBTableView1RETIFICARPropertiesChange(ui::TComponent* sender) {
    cxGrid2DBTableView1ColumnFecharPropertiesChange(sender);
}

// Writes just the picture column of the company's row, taking the value from the main row's field.
// Callers must therefore set or clear that field first.
void TF_ParametroExportacaoDetalhe::gravaAssinatura() {
    const data::TField& imagem = MainTable->FieldByName("ASSINATURA_PROFORMA");
    data::TQuery atualiza("QryAssinatura");
    atualiza.setDatabaseName("Data_Base");
    if (imagem.IsNull()) {
        atualiza.SQL().Add("UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ASSINATURA_PROFORMA = NULL ");
    } else {
        atualiza.SQL().Add(
            "UPDATE NOVRA_VEN.PARAMETRO_EXPORTACAO SET ASSINATURA_PROFORMA = :ASSINATURA_PROFORMA ");
    }
    atualiza.SQL().Add("  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ");
    // Must use the same test as the choice of statement above: the NULL form has no such parameter
    // to fill.
    if (!imagem.IsNull()) atualiza.ParamByName("ASSINATURA_PROFORMA").setAsBlob(imagem.AsBytes());
    atualiza.ParamByName("CODIGO_EMPRESA").setValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    atualiza.ExecSQL();
}

void TF_ParametroExportacaoDetalhe::btnAdicionaAssinaturaClick(ui::TComponent*) {
    if (!showing()) return;
    if (!OpenImageAssinatura->execute()) return;
    // Read before anything is changed, so a file that cannot be opened leaves the row as it was.
    const db::Bytes imagem = leArquivo(OpenImageAssinatura->fileName());
    // A row never saved has no row for the direct statement to write: it is saved first.
    gravaLinhaNova();
    if (!emEdicao()) MainTable->Edit();
    MainTable->FieldByName("ASSINATURA_PROFORMA").setAsBytes(imagem);
    gravaAssinatura();
    MainTable->Post();
    MainTable->Edit();
    // Stored already: closing the window has no change of the picture to ask about.
    MainTable->FieldByName("ASSINATURA_PROFORMA").setModified(false);
}

void TF_ParametroExportacaoDetalhe::btnExcluiAssinaturaClick(ui::TComponent*) {
    if (!showing()) return;
    if (frame::Application().messageDlg("Deseja remover a Assinatura Proforma ?",
                                        ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    if (!emEdicao()) MainTable->Edit();
    // A cleared field is null, which makes gravaAssinatura choose the statement that sets the
    // column to NULL.
    MainTable->FieldByName("ASSINATURA_PROFORMA").Clear();
    gravaAssinatura();
    MainTable->Post();
    MainTable->Edit();
    // Stored already: closing the window has no change of the picture to ask about.
    MainTable->FieldByName("ASSINATURA_PROFORMA").setModified(false);
}

} // namespace exportsettings
