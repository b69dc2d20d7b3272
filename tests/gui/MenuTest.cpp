/*
 * Tests the program's menu bar both as a model and as the Qt window shows it. The model test walks
 * the bar that MainMenuBar::Instance builds once, checking it against a table of every menu and
 * item in order. The window fixture binds handlers by item name, registers the application, opens
 * a window with the bar and makes it active. It then drives keys, right presses and double clicks,
 * and reads the popup menu that results. Only bound items are expected to be enabled, and no right
 * press may reach a canvas's MouseDown.
 */
#include "app/MainMenuBar.h"
#include "gui/Application.h"
#include "gui/Canvas.h"
#include "gui/Label.h"
#include "gui/Runtime.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One expected entry: an empty parent marks a menu on the bar itself, and shortcuts are written in
// the model's Cmd form.
struct ItemRow {
    const char* parent;
    const char* name;
    const char* text;
    const char* shortcut;
    gui::MenuItem::Role role;
};

constexpr auto Plain = gui::MenuItem::Role::Plain;

// The whole bar in order: the three menus, then each menu's items.
const ItemRow kRows[] = {
    {"", "FileMenu", "ファイル", "", Plain},
    {"", "EditMenu", "編集", "", Plain},
    {"", "HelpMenu", "ヘルプ", "", Plain},
    {"FileMenu", "FileQuit", "終了", "Cmd+Q", gui::MenuItem::Role::Quit},
    {"EditMenu", "EditUndo", "取り消す", "Cmd+Z", Plain},
    {"EditMenu", "EditSeparator1", "-", "", Plain},
    {"EditMenu", "EditCut", "カット", "Cmd+X", Plain},
    {"EditMenu", "EditCopy", "コピー", "Cmd+C", Plain},
    {"EditMenu", "EditPaste", "貼り付け", "Cmd+V", Plain},
    {"EditMenu", "EditClear", "削除", "", Plain},
    {"EditMenu", "EditSeparator2", "-", "", Plain},
    {"EditMenu", "EditSelectAll", "すべてを選択", "Cmd+A", Plain},
    {"EditMenu", "UntitledSeparator", "-", "", Plain},
    {"HelpMenu", "QuorvelHelp", "Quorvel ヘルプ(HelpViewer)", "Cmd+?", Plain},
    {"HelpMenu", "About", "Quorvel について", "", gui::MenuItem::Role::About},
};

TEST(MainMenuBar, IsBuiltOnceWithEveryMenuAndItemInOrder) {
    const auto bar = MainMenuBar::Instance();
    // A second call must return the same bar, not build another.
    EXPECT_EQ(MainMenuBar::Instance(), bar);
    EXPECT_EQ(bar->Children().size(), 3u);

    std::vector<std::string> seen;
    std::vector<std::string> expected;
    for (const auto& row : kRows) {
        expected.push_back(std::string(row.parent) + "/" + row.name);
    }
    // Menus are listed before any item, with an empty parent, matching the table, where the three
    // menus come first.
    for (const auto& menu : bar->Children()) {
        seen.push_back("/" + menu->Name);
    }
    for (const auto& menu : bar->Children()) {
        for (const auto& item : menu->Children()) {
            seen.push_back(menu->Name + "/" + item->Name);
        }
    }
    EXPECT_EQ(seen, expected);

    for (const auto& row : kRows) {
        // An empty parent looks the name up on the bar itself, passed as a MenuItem reference.
        const auto parent = *row.parent ? bar->Child(row.parent) : gui::Ref<gui::MenuItem>(bar);
        const auto item = parent->Child(row.name);
        // Stops the test here, since the checks below would dereference a missing item.
        ASSERT_TRUE(item) << row.name;
        EXPECT_EQ(item->Text, row.text) << row.name;
        EXPECT_EQ(item->KeyboardShortcut, row.shortcut) << row.name;
        EXPECT_EQ(item->role(), row.role) << row.name;
        EXPECT_TRUE(item->AutoEnable) << row.name;
        EXPECT_TRUE(item->Visible) << row.name;
    }
}

// A 300 × 300 window with a canvas at (40, 40) and a label at (100, 20), both
// 40 × 40, that counts the presses its canvas gets.
class ControlledWindow : public gui::Window {
public:
    int canvasPresses = 0;

protected:
    void CreateControls() override {
        auto& canvas = NewControl<gui::Canvas>("canvas");
        canvas.setLeft(40);
        canvas.setTop(40);
        canvas.setWidth(40);
        canvas.setHeight(40);
        // Counting here shows whether a right press ever reaches the canvas as a mouse-down.
        canvas.MouseDown = [this](gui::Canvas&, std::int64_t, std::int64_t) {
            ++canvasPresses;
            return true;
        };
        auto& label = NewControl<gui::Label>("label");
        label.setLeft(100);
        label.setTop(20);
        label.setWidth(40);
        label.setHeight(40);
        label.setText("label");
    }
};

// A window showing the bar, with the program's three commands bound by name.
class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_shared<gui::Application>();
        // Only these three names get handlers, so every other item, the Edit ones included, has
        // nothing to run.
        for (const char* name : {"FileQuit", "QuorvelHelp", "About"}) {
            app->AddMenuHandler(name, [this, name] {
                ran.push_back(name);
                return true;
            });
        }
        // The application is registered and the bar set before Constructor builds the window. The
        // fixture then waits until the window is active, so the tests' key clicks go to it.
        gui::RuntimeRegisterAppObject(app);
        window.setMenuBar(MainMenuBar::Instance());
        window.Constructor();
        QApplication::setActiveWindow(gui::QtAccess::widget(window));
        ASSERT_TRUE(QTest::qWaitForWindowActive(gui::QtAccess::widget(window)));
    }
    void TearDown() override {
        // A menu left open would still be the active popup in the next test, so it is closed
        // before the application is unregistered.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        gui::RuntimeRegisterAppObject(nullptr);
    }

    // The menus opened by a secondary press, by their titles, then items by text.
    std::map<std::string, QAction*> openContextMenu(QPoint at = {20, 20}) {
        QTest::mousePress(gui::QtAccess::widget(window)->windowHandle(), Qt::RightButton, {}, at);
        // The popup is looked for after the press and before the release, while it is the active
        // popup.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QTest::mouseRelease(gui::QtAccess::widget(window)->windowHandle(), Qt::RightButton, {}, at);
        std::map<std::string, QAction*> found;
        if (!popup) {
            return found;
        }
        // Keys are texts, so titles and items share one map, and a repeated text keeps the last
        // action. Separators are left out.
        for (QAction* top : popup->actions()) {
            found[top->text().toStdString()] = top;
            if (QMenu* menu = top->menu()) {
                for (QAction* item : menu->actions()) {
                    if (!item->isSeparator()) {
                        found[item->text().toStdString()] = item;
                    }
                }
            }
        }
        return found;
    }

    std::shared_ptr<gui::Application> app;
    std::vector<std::string> ran;
    ControlledWindow window;
};

TEST_F(MenuWindowTest, ShortcutsRunTheCommandBoundToTheItemName) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> ran;
    };
    // Ctrl+Q and Ctrl+? run their bound items. Ctrl+C matches an Edit shortcut that has no
    // handler, and a bare Q matches nothing.
    const Case cases[] = {
        {Qt::Key_Q, Qt::ControlModifier, {"FileQuit"}},
        {Qt::Key_Question, Qt::ControlModifier, {"QuorvelHelp"}}, // as X11 reports Ctrl+Shift+/
        {Qt::Key_C, Qt::ControlModifier, {}},                     // Edit items have nothing to act on
        {Qt::Key_Q, Qt::NoModifier, {}},
    };
    for (const auto& c : cases) {
        ran.clear();
        QTest::keyClick(gui::QtAccess::widget(window), c.key, c.modifiers);
        EXPECT_EQ(ran, c.ran) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(MenuWindowTest, SecondaryPressOpensTheMenusWithOnlyBoundItemsEnabled) {
    auto items = openContextMenu();
    ASSERT_FALSE(items.empty()) << "no menu opened";
    for (const char* title : {"ファイル", "編集", "ヘルプ"}) {
        EXPECT_TRUE(items.count(title)) << title;
    }
    for (const char* edit : {"取り消す", "カット", "コピー", "貼り付け", "削除", "すべてを選択"}) {
        // at() throws if a text is missing, and each Edit item must be disabled because no handler
        // is bound to it.
        EXPECT_FALSE(items.at(edit)->isEnabled()) << edit;
    }
    // The model's Cmd+Q is shown as Qt's Ctrl+Q.
    EXPECT_EQ(items.at("終了")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_TRUE(items.at("Quorvel について")->isEnabled());
    // Triggering the action runs the handler bound to the item's name, About.
    items.at("Quorvel について")->trigger();
    EXPECT_EQ(ran, (std::vector<std::string>{"About"}));
}

// Without a global menu bar the menus are found by a right press anywhere in the
// window, on a control as on the background, while the controls still raise no
// events for that button.
TEST_F(MenuWindowTest, ASecondaryPressAnywhereOpensTheMenus) {
    // (200, 200) misses both controls, (60, 60) falls inside the canvas's 40 to 80 square, and
    // (120, 40) falls inside the label's 100 to 140 by 20 to 60 rectangle.
    const struct {
        const char* what;
        QPoint at;
    } cases[] = {{"the background", {200, 200}}, {"a canvas", {60, 60}}, {"a label", {120, 40}}};
    for (const auto& c : cases) {
        const auto items = openContextMenu(c.at);
        EXPECT_TRUE(items.count("ファイル")) << c.what;
        // The menu is closed between cases, so the next press opens a fresh menu instead of
        // landing on the old one.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    EXPECT_EQ(window.canvasPresses, 0);
}

// A second right press soon after the first at the same place (the menus closed at
// once with Esc, say) is a double click to Qt, which then gives it to no widget and
// raises no context menu event: the menus open all the same.
TEST_F(MenuWindowTest, ASecondaryDoubleClickOpensTheMenusToo) {
    QWidget* top = gui::QtAccess::widget(window);
    for (QPoint at : {QPoint(200, 200), QPoint(60, 60), QPoint(120, 40)}) {
        // Built by hand with local and global positions and sent to the QWindow, as the platform
        // would deliver it.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at), top->mapToGlobal(QPointF(at)),
                                Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &doubleClick);
        EXPECT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr)
            << at.x() << "," << at.y();
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    EXPECT_EQ(window.canvasPresses, 0);
}

// The Edit menu ends with a separator in the model, and shows it.
TEST_F(MenuWindowTest, TheEditMenusTrailingSeparatorIsShown) {
    const auto items = openContextMenu();
    ASSERT_TRUE(items.count("編集"));
    QMenu* edit = items.at("編集")->menu();
    ASSERT_NE(edit, nullptr);
    // Shown so that Qt lays the menu out and actionGeometry gives real heights.
    edit->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    const QList<QAction*> actions = edit->actions();
    ASSERT_FALSE(actions.isEmpty());
    ASSERT_TRUE(actions.last()->isSeparator());
    EXPECT_GT(edit->actionGeometry(actions.last()).height(), 0) << "the trailing separator was collapsed";
    edit->close();
}

TEST(MenuModel, ChildOfAMissingNameIsNilAndAppendingNilRaises) {
    gui::MenuBar bar;
    EXPECT_FALSE(bar.Child("FileMenu"));
    // Child returns a nil reference for a missing name, and calling through that reference throws
    // NilObjectException.
    EXPECT_THROW(bar.Child("FileMenu")->Append(nullptr), gui::NilObjectException);
    EXPECT_THROW(bar.Append(nullptr), gui::NilObjectException);
}

} // namespace
