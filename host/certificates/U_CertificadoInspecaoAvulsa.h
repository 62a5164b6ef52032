// The host's loose-entry certificate window: products and header values typed by hand, read by the
// loose-entry print routines.
#pragma once

#include "host/certificates/U_CertificadoInspecao.h"
#include "platform/data/Query.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <memory>

namespace host {

class TF_CertificadoInspecaoAvulsa : public ui::Derive<"TF_CertificadoInspecaoAvulsa", ui::TForm> {
public:
    TF_CertificadoInspecaoAvulsa();

    std::unique_ptr<dotmatrix::TRDprint> RDprint1 = std::make_unique<dotmatrix::TRDprint>("RDprint1");
    // One row per typed product: DESCRICAO, PESO, VOLUME, NATUREZA.
    std::unique_ptr<data::TQuery> Q_Certificado_Avulsa =
        std::make_unique<data::TQuery>("Q_Certificado_Avulsa");
    // DESCRICAO_CIDADE of the company.
    std::unique_ptr<data::TQuery> Q_Empresa = std::make_unique<data::TQuery>("Q_Empresa");

    ui::TEdit* Edit2 = ui::create<ui::TEdit>(*this, this, "Edit2");   // "Consignatário:"
    ui::TEdit* Edit3 = ui::create<ui::TEdit>(*this, this, "Edit3");   // "Meio de Transporte:"
    ui::TEdit* Edit4 = ui::create<ui::TEdit>(*this, this, "Edit4");   // "Destino:"
    ui::TEdit* Edit5 = ui::create<ui::TEdit>(*this, this, "Edit5");   // "Hora de Lacração do veículo:"
    ui::TEdit* Edit6 = ui::create<ui::TEdit>(*this, this, "Edit6");   // "Nº dop Lacre:"
    ui::TEdit* Edit7 = ui::create<ui::TEdit>(*this, this, "Edit7");   // "Quantidade de via(s):"
    ui::TEdit* Edit8 = ui::create<ui::TEdit>(*this, this, "Edit8");   // "Nota Fiscal Nº "
    ui::TEdit* Edit9 = ui::create<ui::TEdit>(*this, this, "Edit9");   // "Série"
    ui::TEdit* Edit10 = ui::create<ui::TEdit>(*this, this, "Edit10"); // "Graus" value
    ui::TEdit* Edit11 = ui::create<ui::TEdit>(*this, this, "Edit11"); // "Graus" unit
    ui::TEdit* Edit12 = ui::create<ui::TEdit>(*this, this, "Edit12");
    ui::TEdit* Edit13 = ui::create<ui::TEdit>(*this, this, "Edit13"); // "Remetente:"
    ui::TEdit* Edit14 = ui::create<ui::TEdit>(*this, this, "Edit14"); // "Estabelecimento de Origem:"
    ui::TEdit* Edit15 = ui::create<ui::TEdit>(*this, this, "Edit15"); // "Embarcador:"
    ui::TMemo* Memo1 = ui::create<ui::TMemo>(*this, this, "Memo1");   // "Observação"
};

} // namespace host
