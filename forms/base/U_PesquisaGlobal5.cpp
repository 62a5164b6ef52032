// The search window on Database1.
#include "forms/base/U_PesquisaGlobal5.h"

namespace forms {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5()
    : Derive(std::make_unique<data::TQuery>("Query")), Query(consulta()) {
    setName("F_PesquisaGlobal5");
    setBounds(0, 0, 640, 420);
    Query.setDatabaseName("Data_Base");
    desenha();
}

} // namespace forms
