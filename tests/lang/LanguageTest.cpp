// The language dispatcher and string tables switching window texts.
#include "platform/lang/Dispatcher.h"
#include "platform/lang/StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using lang::Property;

// A table with a recording applier: what the window would show, by "component.property".
struct Window {
    lang::StringTable table;
    std::map<std::string, std::string> shown;
    Window() {
        table.set("B_Novo", Property::Caption, {"&Novo", "&Nuevo", "&New"});
        table.set("B_Grava", Property::Caption, {"&Grava", "", ""});
        table.set("B_Novo", Property::Hint, {"Cria um novo registro"});
        table.setString("IDS_0",
                        {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
        table.setTitle(lang::DialogTitle::Warning, {"Advertência", "", "Warning"});
        table.setButton(lang::DialogButton::Yes, {"&Sim", "&Si", "&Yes"});
        table.setApplier([this](const std::string& c, Property p, const std::string& text) {
            shown[c + (p == Property::Hint ? ".Hint" : ".Caption")] = text;
        });
    }
};

TEST(Language, DispatcherSwitchesRegisteredTables) {
    struct Case {
        int language;
        const char* novo;
        const char* grava;
        const char* ids0;
        const char* warning;
    };
    const Case cases[] = {
        {lang::Spanish, "&Nuevo", "&Grava", "Desea borrar el registro?", "Advertência"},
        {lang::English, "&New", "&Grava", "Do you delete record?", "Warning"},
        {lang::Portuguese, "&Novo", "&Grava", "Deseja excluir registro?", "Advertência"},
        {7, "&Novo", "&Grava", "Deseja excluir registro?", "Advertência"}, // no texts: the design ones
    };
    lang::Dispatcher dispatcher;
    Window window;
    dispatcher.add(window.table);
    for (const Case& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(dispatcher.activeLanguage(), c.language);
        EXPECT_EQ(window.shown["B_Novo.Caption"], c.novo) << c.language;
        EXPECT_EQ(window.shown["B_Grava.Caption"], c.grava) << c.language;
        EXPECT_EQ(window.shown["B_Novo.Hint"], "Cria um novo registro") << c.language;
        EXPECT_EQ(window.table.string("IDS_0"), c.ids0) << c.language;
        EXPECT_EQ(*window.table.title(lang::DialogTitle::Warning), c.warning) << c.language;
    }
    EXPECT_EQ(window.table.title(lang::DialogTitle::Error), nullptr);
    EXPECT_EQ(window.table.string("IDS_9"), "");
}

TEST(Language, LateTablesFollowAndGoneTablesAreForgotten) {
    lang::Dispatcher dispatcher;
    dispatcher.setActiveLanguage(lang::English);
    auto late = std::make_unique<Window>();
    dispatcher.add(late->table);
    EXPECT_EQ(late->shown["B_Novo.Caption"], "&New"); // switched when registered
    EXPECT_EQ(*late->table.button(lang::DialogButton::Yes), "&Yes");
    late.reset();
    dispatcher.setActiveLanguage(lang::Spanish); // must not touch the freed table

    Window removed;
    dispatcher.add(removed.table);
    dispatcher.remove(removed.table);
    dispatcher.setActiveLanguage(lang::English);
    EXPECT_EQ(removed.shown["B_Novo.Caption"], "&Nuevo");

    auto outlived = std::make_unique<Window>();
    {
        lang::Dispatcher shortLived;
        shortLived.add(outlived->table);
    }
    outlived.reset(); // the table no longer points at the dispatcher
}

} // namespace
