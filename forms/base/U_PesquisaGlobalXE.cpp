// The search window on the purchase connection.
#include "forms/base/U_PesquisaGlobalXE.h"

#include "frame/Global_Library.h"
#include "platform/data/Field.h"

namespace forms {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

namespace {

data::TFDQuery& comoCompras(data::TQuery& consulta) {
    return static_cast<data::TFDQuery&>(consulta);
}

} // namespace

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE()
    : Derive(std::make_unique<data::TFDQuery>("query")), query(comoCompras(consulta())) {
    setName("F_PesquisaGlobalXE");
    setBounds(0, 0, 520, 340);
    mostraLinhas(*ClientDataSet1);
    query.BeforeOpen = [this](data::TDataSet&) {
        try {
            query.database();
        } catch (const rtl::Error&) {
            query.setConnection(&frame::DBXConnection());
        }
    };
    aposAbrir = [this] { copiaLinhas(); };
    desenha();
}

TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE() = default;

void TF_PesquisaGlobalXE::copiaLinhas() {
    data::TMemDataSet& cliente = *ClientDataSet1;
    cliente.Close();
    cliente.FieldDefs().Clear();
    for (const data::TField* campo : query.Fields())
        cliente.FieldDefs().Add(campo->FieldName(), campo->DataType(), campo->Size());
    cliente.CreateDataSet();
    std::vector<rtl::Variant> valores;
    data::DisabledControls semControles(cliente);
    for (query.First(); !query.Eof(); query.Next()) {
        valores.clear();
        for (const data::TField* campo : query.Fields())
            valores.push_back(campo->Value());
        cliente.AppendRecord(valores);
    }
    cliente.First();
}

} // namespace forms
