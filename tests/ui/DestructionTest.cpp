// Freeing whatever way a component goes: it leaves its owner's and parent's lists first, and a form's
// controls go while the form's own lists still live.
#include "platform/ui/Application.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ui;

// A window as the system's windows are built: controls in a panel and on the form itself, made in
// the member initialisers, and a member of its own that its destroy event reads.
class Window : public Derive<"TWindow", TForm> {
public:
    explicit Window(std::string* log = nullptr) : log_(log) {
        OnDestroy = [this](TComponent*) {
            if (log_ != nullptr) *log_ += "Destroy(" + Panel1->name() + ")";
        };
    }
    TPanel* Panel1 = create<TPanel>(*this, this, "Panel1");
    TEdit* Edit1 = create<TEdit>(*this, Panel1, "Edit1");
    TEdit* Edit2 = create<TEdit>(*this, this, "Edit2");
    TMenuItem* Item1 = create<TMenuItem>(*this, "Item1");

private:
    std::string* log_;
};

TEST(Destruction, AControlLeavesItsParentWhateverFreesIt) {
    struct Case {
        const char* name;
        // Places an edit called "E" in `panel` and frees it; the owner may hold it.
        std::function<void(TComponent& owner, TPanel& panel)> placeAndFree;
    };
    const Case cases[] = {
        {"FreeThroughTheOwner",
         [](TComponent& owner, TPanel& panel) { freeComponent(create<TEdit>(owner, &panel, "E")); }},
        {"OwnedPointer",
         [](TComponent&, TPanel& panel) {
             Owned<TEdit> edit(new TEdit);
             edit->setParent(&panel);
         }},
        {"PlainUniquePointer",
         [](TComponent&, TPanel& panel) {
             auto edit = std::make_unique<TEdit>();
             edit->setParent(&panel);
         }},
        {"OnTheStack",
         [](TComponent&, TPanel& panel) {
             TEdit edit;
             edit.setParent(&panel);
         }},
        {"DeletedWhileOwned",
         [](TComponent& owner, TPanel& panel) { delete create<TEdit>(owner, &panel, "E"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TComponent owner;
        TPanel* panel = create<TPanel>(owner, nullptr, "Panel1");
        TEdit* kept = create<TEdit>(owner, panel, "Kept");
        c.placeAndFree(owner, *panel);
        EXPECT_EQ(panel->controls(), (std::vector<TControl*>{kept}));
        EXPECT_EQ(panel->tabList(), (std::vector<TWinControl*>{kept}));
        EXPECT_EQ(owner.components(), (std::vector<TComponent*>{panel, kept}));
    }
}

TEST(Destruction, AParentDeletedInPlaceLetsItsChildrenGo) {
    TComponent owner;
    TEdit* edit = create<TEdit>(owner, "Edit1");
    {
        TPanel panel;
        edit->setParent(&panel);
        TTabSheet* sheet = create<TTabSheet>(owner, "Sheet1");
        TPageControl pages;
        sheet->setPageControl(&pages);
        TMenuItem item;
        TMenuItem* sub = create<TMenuItem>(owner, "Sub1");
        item.add(sub);
    }
    EXPECT_EQ(edit->parent(), nullptr);
    EXPECT_EQ(owner.find<TTabSheet>("Sheet1")->pageControl(), nullptr);
    EXPECT_EQ(owner.find<TMenuItem>("Sub1")->parentItem(), nullptr);
}

TEST(Destruction, ChildrenDeletedInPlaceLeaveTheirContainers) {
    TPageControl pages;
    TMenuItem item;
    {
        TTabSheet sheet;
        sheet.setPageControl(&pages);
        TMenuItem sub;
        item.add(&sub);
    }
    EXPECT_EQ(pages.pageCount(), 0u);
    EXPECT_EQ(pages.controlCount(), 0u);
    EXPECT_EQ(pages.activePage(), nullptr);
    EXPECT_EQ(item.count(), 0u);
}

TEST(Destruction, AWindowGoesSafelyWhateverFreesIt) {
    struct Case {
        const char* name;
        std::function<void(TApplication& app, std::string& log)> makeAndFree;
        std::string log; // the destroy event runs only while the whole window lives
    };
    const Case cases[] = {
        {"FreeComponent", [](TApplication& app, std::string& log) { freeComponent(make<Window>(app, &log)); },
         "Destroy(Panel1)"},
        {"OwnedPointer", [](TApplication&, std::string& log) { Owned<Window> w(new Window(&log)); },
         "Destroy(Panel1)"},
        {"TheOwnersDestruction",
         [](TApplication&, std::string& log) {
             TComponent owner;
             make<Window>(owner, &log);
         },
         "Destroy(Panel1)"},
        {"OnTheStack", [](TApplication&, std::string& log) { Window w(&log); }, ""},
        {"PlainUniquePointer",
         [](TApplication&, std::string& log) { auto w = std::make_unique<Window>(&log); }, ""},
        {"DeletedWhileShownAndOwned",
         [](TApplication& app, std::string& log) {
             Window* w = make<Window>(app, &log);
             w->show();
             w->Edit1->setFocus();
             delete w;
         },
         ""},
        {"ItsParentsDestruction",
         [](TApplication& app, std::string& log) {
             Window* w = make<Window>(app, &log);
             TPanel host;
             w->setParent(&host);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log; // outlives the application, which frees the windows it still owns
        TApplication app;
        c.makeAndFree(app, log);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(app.shownForms().empty());
    }
}

} // namespace
