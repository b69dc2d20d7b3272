/*
 * Builds the bar as three top-level menus. Each title item is appended first and then filled
 * through Child with the Name it was just given. makeItem sets every item's properties in one
 * order and wraps it as a plain MenuItem reference, though the quit and About items are built as
 * their own toolkit types. Instance keeps a function-local static, so the bar is built at the
 * first call and that same bar is returned afterwards.
 */
#include "app/MainMenuBar.h"

#include "gui/ApplicationMenuItem.h"
#include "gui/QuitMenuItem.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// Builds one item, its properties set in a fixed order. The separators' shortcut is
// never set at all (nullopt); the other items without one set it to "".
template <class Item = gui::MenuItem>
gui::Ref<gui::MenuItem> makeItem(const char* name, const char* text, std::optional<const char*> shortcut) {
    auto item = std::make_shared<Item>();
    item->Name = name;
    item->AutoEnable = true;
    item->Text = text;
    item->Visible = true;
    if (shortcut) {
        item->KeyboardShortcut = *shortcut;
    }
    return gui::Ref<gui::MenuItem>(item);
}

constexpr std::optional<const char*> kNotSet = std::nullopt;

} // namespace

MainMenuBar::MainMenuBar() {
    Untitled0();
    Untitled1();
    Untitled2();
}

gui::Ref<MainMenuBar> MainMenuBar::Instance() {
    static gui::Ref<MainMenuBar> implicitInstance;
    if (!implicitInstance) {
        implicitInstance = gui::Ref<MainMenuBar>(std::make_shared<MainMenuBar>());
    }
    return implicitInstance;
}

void MainMenuBar::Untitled0() {
    Append(makeItem("FileMenu", "ファイル", ""));
    // The File title must already be on the bar here, because Child reaches it by its Name.
    Child("FileMenu")->Append(makeItem<gui::QuitMenuItem>("FileQuit", "終了", "Cmd+Q"));
}

void MainMenuBar::Untitled1() {
    Append(makeItem("EditMenu", "編集", ""));
    Child("EditMenu")->Append(makeItem("EditUndo", "取り消す", "Cmd+Z"));
    Child("EditMenu")->Append(makeItem("EditSeparator1", "-", kNotSet));
    Child("EditMenu")->Append(makeItem("EditCut", "カット", "Cmd+X"));
    Child("EditMenu")->Append(makeItem("EditCopy", "コピー", "Cmd+C"));
    Child("EditMenu")->Append(makeItem("EditPaste", "貼り付け", "Cmd+V"));
    Child("EditMenu")->Append(makeItem("EditClear", "削除", ""));
    Child("EditMenu")->Append(makeItem("EditSeparator2", "-", kNotSet));
    Child("EditMenu")->Append(makeItem("EditSelectAll", "すべてを選択", "Cmd+A"));
    Child("EditMenu")->Append(makeItem("UntitledSeparator", "-", kNotSet));
}

void MainMenuBar::Untitled2() {
    Append(makeItem("HelpMenu", "ヘルプ", ""));
    // Start-up binds the help command to this item Name, so renaming the item leaves it without
    // its handler.
    Child("HelpMenu")->Append(makeItem("QuorvelHelp", "Quorvel ヘルプ(HelpViewer)", "Cmd+?"));
    Child("HelpMenu")->Append(makeItem<gui::ApplicationMenuItem>("About", "Quorvel について", ""));
}
