// The host's certificate window: the print components, data sets, controls and run fields that the
// certificate and guide print routines read and write.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/RadioGroup.h"

#include <memory>
#include <string>

namespace host {

// The host design of the certificate windows' print components; the host sets it again before every
// print, since some layouts change the settings for good.
inline constexpr dotmatrix::PageSettings desenhoRDprint1{44, 136, 1, 1};
inline constexpr dotmatrix::PageSettings desenhoRDprint2{66, 92, 1, 1};

class TF_CertificadoInspecao : public ui::Derive<"TF_CertificadoInspecao", ui::TForm> {
public:
    TF_CertificadoInspecao();

    // Print components, in the host design.
    std::unique_ptr<dotmatrix::TRDprint> RDprint1 = std::make_unique<dotmatrix::TRDprint>("RDprint1");
    std::unique_ptr<dotmatrix::TRDprint> RDprint2 = std::make_unique<dotmatrix::TRDprint>("RDprint2");

    // The report data set, one query under both names the routines use (never reset: the second
    // name holds the first one's query).
    std::unique_ptr<data::TQuery> Q_RelatorioFrig = std::make_unique<data::TQuery>("Q_RelatorioFrig");
    data::TQuery* const Q_RelatorioImpressao = Q_RelatorioFrig.get();
    std::unique_ptr<data::TQuery> Q_Empresa = std::make_unique<data::TQuery>("Q_Empresa");
    std::unique_ptr<data::TQuery> Q_Pedidos = std::make_unique<data::TQuery>("Q_Pedidos");
    std::unique_ptr<data::TDataSource> DS_Pedidos = std::make_unique<data::TDataSource>(*Q_Pedidos);
    std::unique_ptr<data::TQuery> Q_Verifica_Imprime_Dados =
        std::make_unique<data::TQuery>("Q_Verifica_Imprime_Dados");
    std::unique_ptr<data::TQuery> Q_SIF = std::make_unique<data::TQuery>("Q_SIF");

    ui::TDBGrid* DBGrid2 = ui::create<ui::TDBGrid>(*this, this, "DBGrid2");
    ui::TRadioGroup* RadioGroup1 = ui::create<ui::TRadioGroup>(*this, this, "RadioGroup1");
    ui::TEdit* edSerie = ui::create<ui::TEdit>(*this, this, "edSerie");
    ui::TEdit* edGrau1 = ui::create<ui::TEdit>(*this, this, "edGrau1");
    ui::TEdit* edGrau2 = ui::create<ui::TEdit>(*this, this, "edGrau2");
    ui::TNumEdit* edVias = ui::create<ui::TNumEdit>(*this, this, "edVias");
    ui::TEdit* edit_notas = ui::create<ui::TEdit>(*this, this, "edit_notas");
    ui::TEdit* edit_consignatario = ui::create<ui::TEdit>(*this, this, "edit_consignatario");
    ui::TEdit* edit_destino = ui::create<ui::TEdit>(*this, this, "edit_destino");
    ui::TEdit* edit_remetente = ui::create<ui::TEdit>(*this, this, "edit_remetente");
    ui::TEdit* edit_embarcador = ui::create<ui::TEdit>(*this, this, "edit_embarcador");
    // Issue date; zero or less (or empty) means none.
    ui::TcxDateEdit* edit_data_emissao = ui::create<ui::TcxDateEdit>(*this, this, "edit_data_emissao");
    ui::TEdit* EdtSIF = ui::create<ui::TEdit>(*this, this, "EdtSIF");
    // Seal time; zero means none.
    ui::TcxTimeEdit* DateTimeEdit3 = ui::create<ui::TcxTimeEdit>(*this, this, "DateTimeEdit3");
    ui::TCheckBox* CheckBox1 = ui::create<ui::TCheckBox>(*this, this, "CheckBox1");
    ui::TCheckBox* CheckBox2 = ui::create<ui::TCheckBox>(*this, this, "CheckBox2");
    ui::TEdit* edtPontoEmbarque = ui::create<ui::TEdit>(*this, this, "edtPontoEmbarque");
    ui::TEdit* edtMarca = ui::create<ui::TEdit>(*this, this, "edtMarca");
    ui::TEdit* edtEstabelecimentoOrigem = ui::create<ui::TEdit>(*this, this, "edtEstabelecimentoOrigem");
    ui::TEdit* edtRemetente = ui::create<ui::TEdit>(*this, this, "edtRemetente");
    ui::TEdit* edtEmbarcador = ui::create<ui::TEdit>(*this, this, "edtEmbarcador");
    ui::TMemo* Memo1 = ui::create<ui::TMemo>(*this, this, "Memo1");
    ui::TEdit* edObsGeral = ui::create<ui::TEdit>(*this, this, "edObsGeral");
    // The current order's certificate observation.
    ui::TDBMemo* DBMemo1 = ui::create<ui::TDBMemo>(*this, this, "DBMemo1");

    // Set by the host before a print call.
    int DeslocamentoColuna = 0;
    int NumeroDocumento = 0;
    int QuantidadePedidos = 0;
    int LayoutAlternativo = 0;
    double TotalQuantidadeRodape = 0;
    double TotalPesoRodape = 0;

    // Run values: the "DIVERSOS" decision and what the routines store after each item row.
    bool ImprimeDiversos = false;
    bool DiversosVerificado = false;
    std::string ConsignatarioAnterior;
    std::string ConsignatarioAtual;
    std::string DestinoAnterior;
    std::string DestinoAtual;
    std::string UltimoConsignatario;
    std::string UltimoDestino;
    double QuantidadePagina = 0;
    double PesoPagina = 0;
};

} // namespace host
