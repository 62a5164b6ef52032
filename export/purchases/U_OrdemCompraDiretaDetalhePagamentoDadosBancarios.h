// The supplier's payment preference and bank data: how the supplier is paid (deposit, boleto or PIX)
// and the bank data or PIX key that needs, checked by the rules of each form and written straight
// into the supplier row by one committed update.
#pragma once

#include "forms/base/C_DetailGridXE.h"
#include "platform/data/DataSource.h"
#include "platform/data/FDQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCxChoices.h"
#include "platform/ui/DBEdits.h"

#include <memory>
#include <string>

namespace exportsettings {

class TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios
    : public ui::Derive<"TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios", forms::TCF_DetailGridXE> {
public:
    TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios();
    ~TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios() override;

    // Parameter CODIGO_FORNECEDOR; the caller opens it before showing the window.
    std::unique_ptr<data::TFDQuery> Qr_FornecedorDadosBancario =
        std::make_unique<data::TFDQuery>("Qr_FornecedorDadosBancario");
    std::unique_ptr<data::TDataSource> DS_FornecedorDadosBancario =
        std::make_unique<data::TDataSource>(*Qr_FornecedorDadosBancario);

    ui::TDBText* DBT_NomeFornecedor = ui::create<ui::TDBText>(*this, this, "DBT_NomeFornecedor");
    ui::TcxDBRadioGroup* DBRG_FormaLancamento =
        ui::create<ui::TcxDBRadioGroup>(*this, this, "DBRG_FormaLancamento");
    ui::TDBEdit* DBE_Banco = ui::create<ui::TDBEdit>(*this, this, "DBE_Banco");
    ui::TSpeedButton* SB_Banco = ui::create<ui::TSpeedButton>(*this, this, "SB_Banco");
    ui::TDBText* DBText2 = ui::create<ui::TDBText>(*this, this, "DBText2");
    ui::TDBEdit* DBE_Agencia = ui::create<ui::TDBEdit>(*this, this, "DBE_Agencia");
    ui::TDBEdit* DBE_DigitoAgencia = ui::create<ui::TDBEdit>(*this, this, "DBE_DigitoAgencia");
    ui::TDBEdit* DBE_ContaCorrente = ui::create<ui::TDBEdit>(*this, this, "DBE_ContaCorrente");
    ui::TDBEdit* DBE_DigitoConta = ui::create<ui::TDBEdit>(*this, this, "DBE_DigitoConta");
    ui::TcxDBRadioGroup* DBRG_TipoChavePix =
        ui::create<ui::TcxDBRadioGroup>(*this, this, "DBRG_TipoChavePix");
    ui::TDBMemo* DBM_ChavePix = ui::create<ui::TDBMemo>(*this, this, "DBM_ChavePix");

    void FormShow(ui::TComponent* sender);
    void Qr_FornecedorDadosBancarioAfterScroll(data::TDataSet& DataSet);
    void DBRG_FormaLancamentoClick(ui::TComponent* sender);
    void DBRG_TipoChavePixClick(ui::TComponent* sender);
    void DBRG_TipoChavePixPropertiesChange(ui::TComponent* sender);
    void DBM_ChavePixKeyPress(ui::TComponent* sender, char32_t& Key);
    void DBM_ChavePixExit(ui::TComponent* sender);
    void DBE_BancoExit(ui::TComponent* sender);
    void DBE_BancoKeyDown(ui::TComponent* sender, ui::Key& Key, ui::ShiftState Shift);
    void SB_BancoClick(ui::TComponent* sender);
    // Focuses the form of payment (the field being left runs its exit check), checks and saves; a
    // refusal or an error leaves the window open with the typed values, the row back in edit.
    void B_GravaClick(ui::TComponent* sender);
    // Every check of the chosen form of payment; a refusal shows its box, focuses its field and ends
    // with the silent abort. Clears the fields the chosen form does not use.
    void ValidaDadosBancarios();
    // The update of the supplier row, committed by its own block.
    void GravaDadosBancarios();

private:
    // The places and sizes of the controls, their labels and the tab order.
    void desenha();
    void regrasHabilitacao(const std::string& forma);
    [[noreturn]] void recusa(const std::string& texto, ui::TWinControl* campo);
    void exigeNumero(ui::TDBEdit& edit, const char* nome, int digitos);
};

// The window while it exists.
extern TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios* F_OrdemCompraDiretaDetalhePagamentoDadosBancarios;

// What the closing check of an order runs when its supplier's payment data is pending: the window for
// the supplier, shown modally and released.
void EditaDadosBancariosFornecedor(ui::TComponent& owner, double codigoFornecedor);

} // namespace exportsettings
