// orvalis-host opening the export module's windows of the first library on the demo database: the
// export parameters with the detail window of a row, and the export order list.
#include "tests/host/HostRunFixture.h"

namespace {

using hosttest::HostRun;

class ExportWindowsHost : public hosttest::HostRunFixture {
protected:
    ExportWindowsHost() : HostRunFixture("orvalis-export-windows-") {}
};

TEST_F(ExportWindowsHost, ParametersOpenTheirDetailWindowAndTheOrderListShowsTheCompanysOrders) {
    const HostRun result = runHost("load $LIB/libOrvalis.so\n"
                                   "bind\n"
                                   "call Ex_F_ParametroExportacao 0 modal\n"
                                   "press B_Altera\n"
                                   "press B_Sair\n"
                                   "press B_Sair\n"
                                   "call Ex_F_OrdemVendaExportacao 0 modeless\n"
                                   "press RdBtnAmbas\n"
                                   "close\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "load libOrvalis.so\n"
              "bind libOrvalis.so: 4 hand-over rows\n"
              "call Ex_F_ParametroExportacao 0 modal\n"
              "window TF_ParametroExportacao F_ParametroExportacao opens\n"
              "window TF_ParametroExportacaoDetalhe F_ParametroExportacaoDetalhe opens\n"
              "window TF_ParametroExportacaoDetalhe F_ParametroExportacaoDetalhe closes: mrCancel\n"
              "window TF_ParametroExportacao F_ParametroExportacao closes: mrCancel\n"
              "call Ex_F_OrdemVendaExportacao 0 modeless\n"
              "window TF_OrdemVendaExportacao F_OrdemVendaExportacao stays open\n"
              "unload libOrvalis.so\n");
}

} // namespace
