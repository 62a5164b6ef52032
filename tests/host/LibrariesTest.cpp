// The plug-in libraries as the host's process sees them: the exports unmangled, the frame's objects
// private to each library, and a library unloaded for good, so that loading it again starts it again.
#include "host/PlugIn.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

const std::string kLib = std::string(ORVALIS_BUILD_DIR) + "/lib/";

TEST(Libraries, ExportTheFramesEntryPointsUnmangledAndNothingOfTheFrame) {
    for (const char* name : {"libOrvalis.so", "libOrvalis_2.so"}) {
        SCOPED_TRACE(name);
        host::PlugIn library(kLib + name);
        EXPECT_TRUE(library.hasExport("DBSync"));
        EXPECT_TRUE(library.hasExport("LibExit"));
        EXPECT_FALSE(library.hasExport("_ZN5frame18DataModule_LibraryE")); // frame::DataModule_Library
        EXPECT_FALSE(library.hasExport("_ZN5forms6F_ErroE"));              // forms::F_Erro
        library.unload();
    }
}

TEST(Libraries, EachHasItsOwnApplicationAndStartUpObjectsInCreationOrder) {
    host::PlugIn orvalis(kLib + "libOrvalis.so");
    host::PlugIn orvalis2(kLib + "libOrvalis_2.so");
    ui::TApplication* first = orvalis.application();
    ui::TApplication* second = orvalis2.application();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    const auto names = [](const ui::TApplication& app) {
        std::string text;
        for (const ui::TComponent* c : app.components())
            text += c->name() + ";";
        return text;
    };
    EXPECT_EQ(names(*first), "F_PesquisaGlobal5;F_PesquisaGlobalXE;F_Erro;DataModule_Library;");
    EXPECT_EQ(names(*second),
              "F_PesquisaGlobal;F_PesquisaGlobal2;F_PesquisaGlobal5;F_PesquisaGlobal5Report;F_Erro;"
              "DataModule_Library;");
    EXPECT_EQ(first->title(), "Orvalis");
    orvalis.call("LibExit");
    EXPECT_EQ(names(*first), "");
    orvalis2.call("LibExit"); // the multi-selection search window goes too, though it never showed
    EXPECT_EQ(names(*second), "");
    orvalis2.unload();
    orvalis.unload();
}

TEST(Libraries, UnloadingForGoodMakesTheNextLoadStartAgain) {
    for (int round = 0; round < 2; ++round) {
        host::PlugIn library(kLib + "libOrvalis.so");
        ASSERT_NE(library.application(), nullptr);
        EXPECT_NE(library.application()->findComponent("F_Erro"), nullptr) << "round " << round;
        library.unload();
    }
    EXPECT_EQ(::dlopen((kLib + "libOrvalis.so").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
