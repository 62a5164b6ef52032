// The order's address complements window.
#include "export/documents/U_OrdemVendaExportacaoComplemento.h"

#include "platform/data/DataSource.h"

#include <tuple>

namespace exportorders {

// Edits three address texts of the order header in one window, showing one group at a time. The
// constructor's table ties each group to its memo, caption and field, and `MostraGrupo` picks the
// group for a modal run.
TF_OrdemVendaExportacaoComplemento* F_OrdemVendaExportacaoComplemento = nullptr;

TF_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento(data::TDataSource& cabecalho) {
    setName("F_OrdemVendaExportacaoComplemento");
    setCaption("Complemento Ordem Venda Exportação");
    const std::tuple<ui::TGroupBox*, ui::TDBMemo*, const char*, const char*> grupos[] = {
        {GroupBox1, DBMemo1, "Endereço Notificado", "ENDERECO_NOTIFICADO"},
        {GroupBox2, DBMemo2, "Endereço Importador", "ENDERECO_CLIENTE"},
        {GroupBox3, DBMemo3, "Endereço Consignatário", "ENDERECO_CONSIGNATARIO"},
    };
    for (auto [grupo, memo, titulo, campo] : grupos) {
        grupo->setCaption(titulo);
        memo->setMaxLength(500);
        memo->setDataSource(&cabecalho);
        memo->setDataField(campo);
    }
    desenha();
}

void TF_OrdemVendaExportacaoComplemento::MostraGrupo(ui::TGroupBox& grupo) {
    // Sets all three, so a group left visible by an earlier call is hidden again.
    for (ui::TGroupBox* g : {GroupBox1, GroupBox2, GroupBox3})
        g->setVisible(g == &grupo);
    // The height is taken before the group is aligned, since filling the window changes it: a
    // group 120 high gives a window of 185.
    setHeight(grupo.height() + 65);
    grupo.setAlign(ui::TAlign::alClient);
    showModal();
}

} // namespace exportorders
