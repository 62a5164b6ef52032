// The list of the online accounting's inconsistencies.
#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/DataModule_Library.h"
#include "frame/RotinasBanco.h"
#include "platform/rtl/FormatDateTime.h"

namespace forms {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia() {
    setName("F_ProcessarContabilizacaoInconsistencia");
    setCaption("Inconsistências Contábeis");
    setBounds(0, 0, 885, 560);
    Q_Inconsistencia->setDatabaseName("Data_Base");
    Q_Inconsistencia->setDatabase(&frame::Database1());
    for (const char* linha :
         {"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
          "  from novra_fis.inconsistencia_contabilizacao i", "order by i.data,", "         i.especie"})
        Q_Inconsistencia->SQL().Add(linha);
    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TComponent* sender) {
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = frame::RazaoSocialEmpresa(frame::EmpresaAtual().asDouble());
    sPeriodoContabil =
        rtl::DateToStr(frame::DataHoraServidor()) + " a " + rtl::DateToStr(frame::DataHoraServidor());
}

} // namespace forms
