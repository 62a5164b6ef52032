// orvalis-host opening the dispatcher report of the second library: the window modal and modeless,
// the demo invoice previewed, and the window export's clock check.
#include "tests/host/HostRunFixture.h"

namespace {

using hosttest::HostRun;

class DispatcherHost : public hosttest::HostRunFixture {
protected:
    DispatcherHost() : HostRunFixture("orvalis-dispatcher-") {}
};

TEST_F(DispatcherHost, TheDemoInvoiceIsPreviewedInTheModalWindow) {
    const HostRun result = runHost("load $LIB/libOrvalis_2.so\n"
                                   "bind\n"
                                   "call Ex_F_RDavroSif 0 modal\n"
                                   "type EdtInvoice EX-2024/017\n"
                                   "press CheckBox1\n"
                                   "press B_Visualiza\n"
                                   "press B_Sair\n"
                                   "press B_Sair\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "load libOrvalis_2.so\n"
                          "bind libOrvalis_2.so: 4 hand-over rows\n"
                          "call Ex_F_RDavroSif 0 modal\n"
                          "window TF_RDavroSif F_RDavroSif opens\n"
                          "window TF_Preview F_Preview opens\n"
                          "window TF_Preview F_Preview closes: mrCancel\n"
                          "window TF_RDavroSif F_RDavroSif closes: mrCancel\n"
                          "unload libOrvalis_2.so\n");
}

TEST_F(DispatcherHost, TwoModelessCallsOpenTwoWindows) {
    const HostRun result = runHost("load $LIB/libOrvalis_2.so\n"
                                   "bind\n"
                                   "call Ex_F_RDavroSif 0 modeless\n"
                                   "call Ex_F_RDavroSif 0 modeless\n"
                                   "close\n"
                                   "close\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "load libOrvalis_2.so\n"
                          "bind libOrvalis_2.so: 4 hand-over rows\n"
                          "call Ex_F_RDavroSif 0 modeless\n"
                          "window TF_RDavroSif F_RDavroSif stays open\n"
                          "call Ex_F_RDavroSif 0 modeless\n"
                          "window TF_RDavroSif F_RDavroSif_1 stays open\n"
                          "unload libOrvalis_2.so\n");
}

} // namespace
