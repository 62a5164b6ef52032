// The list of the online accounting's inconsistencies.
#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"

#include "forms/base/RelatorioInconsistencias.h"
#include "frame/DataModule_Library.h"
#include "frame/RotinasBanco.h"
#include "platform/report/Devices.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/Application.h"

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
    B_Imprime->setCaption("&Imprime");
    B_Imprime->setHint("Imprimir o relatório");
    B_Imprime->setShowHint(true);
    B_Imprime->setBounds(0, 0, 70, 26);
    B_Imprime->OnClick = [this](ui::TComponent* sender) { B_ImprimeClick(sender); };
    DBGrid1->setAlign(ui::TAlign::alClient);
    DBGrid1->setDataSource(DS_Inconsistencia.get());
    struct Coluna {
        const char* campo;
        const char* titulo;
    };
    for (const Coluna& coluna :
         {Coluna{"CODIGO_EMPRESA", "Empresa"}, Coluna{"DATA", "Data"}, Coluna{"CHAVE", "Chave"},
          Coluna{"ESPECIE", "Espécie"}, Coluna{"DOCUMENTO", "Documento"}, Coluna{"DESCRICAO", "Descrição"}}) {
        ui::TColumn& nova = DBGrid1->columns().add();
        nova.setFieldName(coluna.campo);
        nova.setCaption(coluna.titulo);
    }
    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TComponent* sender) {
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = frame::RazaoSocialEmpresa(frame::EmpresaAtual().asDouble());
    sPeriodoContabil =
        rtl::DateToStr(frame::DataHoraServidor()) + " a " + rtl::DateToStr(frame::DataHoraServidor());
}

std::string TF_ProcessarContabilizacaoInconsistencia::RodapeEmpresa() const {
    const int linhas = Q_Inconsistencia->Active() ? Q_Inconsistencia->RecordCount() : 0;
    return rtl::FormatFloat("Total:,0", linhas);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TComponent*) {
    TRelatorioInconsistencias Relatorio(*Q_Inconsistencia, sEmpresaContabil, sPeriodoContabil);
    Relatorio.deviceType = report::DeviceType::printer;
    Relatorio.printer = impressora;
    const report::PrintOutcome resultado = report::print(Relatorio, *filaImpressao);
    // Never a silent loss: the user learns where the pages went.
    requireApplication().messageDlg(resultado.message, ui::TMsgDlgType::mtInformation, ui::mbOKOnly);
}

} // namespace forms
