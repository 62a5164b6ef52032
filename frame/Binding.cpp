// The binding of the library to the host's connection.
#include "frame/Binding.h"

#include "platform/data/Query.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/StrConv.h"
#include "platform/rtl/TextEdit.h"

namespace frame {

std::string LeParametrosSessao(data::TDatabase& database) {
    auto query = std::make_unique<data::TQuery>();
    query->setDatabaseName("data_base");
    query->setDatabase(&database);
    query->SQL().Add("select * from novra.novra_session where name like '*BDE*%' order by n_value");
    query->Open();
    data::TStringList linhas;
    for (; !query->Eof(); query->Next())
        linhas.Add(rtl::StringReplace(query->FieldByName("NAME").AsString(), "*BDE*", "", rtl::rfReplaceAll) +
                   "=" + query->FieldByName("C_VALUE").AsString());
    const std::string texto = linhas.Text();
    query->Close();
    query->SQL().Clear();
    query->SQL().Add("delete novra.novra_session where name like '*BDE*%'");
    query->ExecSQL();
    return texto;
}

void DBSync(ui::TApplication& application, TDataModule_Library& module, db::Connection* handle,
            ui::TExceptionEvent errorHandler) {
    application.createHandle();
    application.OnException = std::move(errorHandler);
    data::TDatabase& database = module.Database1();
    database.CloseDataSets();
    database.Close();
    if (handle == nullptr) throw rtl::DatabaseError("Invalid database handle");
    database.attach(*handle);
    const std::string parametros = LeParametrosSessao(database);
    database.detach();
    database.Params().setText(parametros);
    database.attach(*handle);
    module.siLangDispatcher_Main().setActiveLanguage(
        rtl::StrToIntDef(database.Params().Values("LANGUAGE"), 1));
}

} // namespace frame
