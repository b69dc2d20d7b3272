#include "window/MW.h"

#include "app/MainMenuBar.h"
#include "app/ZaveruModule.h"
#include "gui/AttachHandler.h"
#include "gui/MouseCursor.h"
#include "gui/Runtime.h"
#include "window/Resources.h"

namespace {

constexpr std::int64_t kCellSize = 40;
constexpr std::int64_t kBoardLeft = 25;
constexpr std::int64_t kBoardTop = 20;
// The window's own style: no title bar, no close or zoom button, no resizing, but
// still minimisable (the double press and the minimise button rely on it).
constexpr std::int64_t kMiniaturizableOnly = 4;
constexpr double kDoublePressTicks = 30.0;

} // namespace

MW::MW() : GameEngine(static_cast<BoardView&>(*this)) {}

MW& MW::Instance() {
    if (MW* existing = gui::GetImplicitWindow<MW>()) {
        return *existing;
    }
    // Windows live until the process ends.
    auto* window = new MW;
    window->Constructor();
    return *window;
}

void MW::Layout() {
    // Every picture is shown in this window or over it, so it is drawn for this window's screen.
    SetPicturePixelRatio([] {
        const MW* board = gui::GetImplicitWindow<MW>();
        return board ? board->PixelRatio() : 1.0;
    });
    setBackdrop(Backpicture());
    setMenuBar(MainMenuBar::Instance());
    setWidth(650);
    setHeight(680);
    MinWidth = 64;
    MinHeight = 64;
    MaxWidth = 32000;
    MaxHeight = 32000;
    setFrame(4);
    setTitle("五目並べ");
    CloseButton = false;
    Resizeable = true;
    MaximizeButton = true;
    MinimizeButton = true;
    FullScreenButton = true;
    Composite = false;
    MacProcID = 0;
    FullScreen = false;
    LiveResize = true;
    Placement = 1;
    setVisible(true);
    setHasBackColor(true);
    setBackColor(gui::RGB(255, 255, 255, 0));
    MenuBarVisible = true;
}

void MW::applyLabelSettings(gui::Label& label) {
    label.setVisible(true);
    label.setEnabled(true);
    label.Transparent = true;
    label.setTextFont("System");
    label.setTextSize(14);
    label.TextUnit = 0;
    label.setTextColor(gui::RGB(0, 0, 0, 0));
    label.TextAlign = 0;
    label.setBold(false);
    label.setItalic(false);
    label.setUnderline(false);
    label.Multiline = false;
    label.Selectable = false;
    label.HelpTag.clear();
    label.LockLeft = label.LockTop = true;
    label.LockRight = label.LockBottom = false;
}

namespace {
template <class C> void applyCanvasSettings(C& canvas) {
    canvas.setVisible(true);
    canvas.setEnabled(true);
    canvas.Transparent = true;
    canvas.EraseBackground = true;
    canvas.DoubleBuffer = false;
    canvas.AcceptFocus = false;
    canvas.AcceptTabs = false;
    canvas.AutoDeactivate = true;
    canvas.HelpTag.clear();
    canvas.LockLeft = canvas.LockTop = true;
    canvas.LockRight = canvas.LockBottom = false;
}

} // namespace

void MW::createCell(std::int64_t i) {
    StoneCV& cell = NewControl(Stone, i);
    cell.setLeft(kBoardLeft + kCellSize * (i % 15));
    cell.setTop(kBoardTop + kCellSize * (i / 15));
    cell.setWidth(kCellSize);
    cell.setHeight(kCellSize);
    applyCanvasSettings(cell);
    cell.m = cell.n = cell.value = 0;
    gui::AttachHandler(cell, &gui::Canvas::MouseDown, this, &MW::Stone_MouseDown);
    gui::AttachHandler(cell, &gui::Canvas::Paint, this, &MW::Stone_Paint);
    gui::AttachHandler(cell, &gui::Canvas::MouseUp, this, &MW::Stone_MouseUp);
    gui::AttachHandler(cell, &gui::Canvas::MouseDrag, this, &MW::Stone_MouseDrag);
    gui::AttachHandler(cell, &gui::Control::Open, this, &MW::Stone_Open);
}

void MW::createButton(std::int64_t index, std::int64_t left, std::int64_t top, std::int64_t width,
                      std::int64_t height, gui::Ref<gui::Picture> picture) {
    ButtonCanvas& button = NewControl(BCanvas, index);
    button.setBackdrop(std::move(picture));
    button.setLeft(left);
    button.setTop(top);
    button.setWidth(width);
    button.setHeight(height);
    applyCanvasSettings(button);
    gui::AttachHandler(button, &gui::Canvas::MouseDown, this, &MW::BCanvas_MouseDown);
    gui::AttachHandler(button, &gui::Canvas::MouseUp, this, &MW::BCanvas_MouseUp);
    gui::AttachHandler(button, &gui::RectControl::MouseEnter, this, &MW::BCanvas_MouseEnter);
    gui::AttachHandler(button, &gui::RectControl::MouseExit, this, &MW::BCanvas_MouseExit);
    gui::AttachHandler(button, &gui::Control::Open, this, &MW::BCanvas_Open);
}

void MW::CreateControls() {
    // The status label spans the free strip between the slider and the reset button:
    // the longest status text is about twice as wide as a 100-pixel label.
    gui::Label& status = NewControl(Lavels, 0);
    status.setLeft(277);
    status.setTop(632);
    status.setWidth(200);
    status.setHeight(20);
    applyLabelSettings(status);
    status.setText("黒が先手です");

    for (std::int64_t i = 0; i < kCellCount; ++i) {
        createCell(i);
    }

    poofTimer = &NewControl<gui::Timer>("poofTimer");
    poofTimer->setMode(gui::Timer::ModeOff);
    poofTimer->setPeriod(350);
    gui::AttachHandler(*poofTimer, &gui::Timer::Action, this, &MW::poofTimer_Action);

    createButton(3, 477, 632, 111, 28, WoodButton0());

    // The reset button's caption is a child of the button: a press on it is the button's.
    gui::Label& caption = NewControl(Lavels, 1);
    caption.setLeft(505);
    caption.setTop(634);
    caption.setWidth(60);
    caption.setHeight(20);
    applyLabelSettings(caption);
    caption.setText("リセット");
    caption.setParent(*BCanvas(3));

    createButton(0, 23, 13, 18, 20, rButton());
    createButton(1, 41, 13, 18, 20, yButton());
    createButton(2, 60, 13, 20, 20, gButton());

    CustomSulider1 = &NewControl<CustomSulider>("CustomSulider1");
    CustomSulider1->setLeft(77);
    CustomSulider1->setTop(627);
    CustomSulider1->setWidth(100);
    CustomSulider1->setHeight(27);
    CustomSulider1->LockLeft = CustomSulider1->LockTop = true;
    CustomSulider1->LockRight = CustomSulider1->LockBottom = false;
    CustomSulider1->TabIndex = 232;
    CustomSulider1->TabPanelIndex = 0;
    CustomSulider1->AcceptTabs = true;
    CustomSulider1->HasBackColor = false;
    CustomSulider1->BackColor = gui::RGB(0xFE, 0xFE, 0xFF, 0x00);
    CustomSulider1->Transparent = false;
    CustomSulider1->SliderX = 0;
    CustomSulider1->Value = 0;
    gui::AttachHandler(*CustomSulider1, &gui::Control::Open, this, &MW::CustomSulider1_Open);
    gui::AttachHandler(*CustomSulider1, &CustomSulider::ValueChange, this, &MW::CustomSulider1_ValueChange);
}

void MW::Event_Open() {
    Handle().setStyleMask(kMiniaturizableOnly);
    setBackColor(gui::RGB(0, 0, 0, 255));
    OpenGame();
    setMouseCursor(gui::MouseCursor::FingerPointer);
    setUpKeyboard();
}

void MW::Event_Close() {}

bool MW::Event_MouseDown(std::int64_t x, std::int64_t y) {
    downX = x;
    downY = y;
    if (static_cast<double>(gui::Ticks()) - doubleClick < kDoublePressTicks) {
        Minimize();
    }
    doubleClick = static_cast<double>(gui::Ticks());
    return true;
}

// The pressed point of the background stays under the pointer: the vertical move
// first, then the horizontal one. Where the window manager offers to move the window
// (some, like weston's XWayland, ignore a program that moves its own window), the drag
// is handed to it at the first real motion, and it moves the window from the pressed
// point on; a press that does not move hands nothing over and moves nothing.
void MW::Event_MouseDrag(std::int64_t x, std::int64_t y) {
    if ((x == downX && y == downY) || StartSystemMove()) {
        return;
    }
    setTop(Top() + (y - downY));
    setLeft(Left() + (x - downX));
}

void MW::Event_MouseUp(std::int64_t /*x*/, std::int64_t /*y*/) {}

void MW::Event_Paint(gui::Graphics& /*g*/, const std::vector<gui::Rect>& /*areas*/) {}

// --- the engine's view of the board

std::int64_t MW::cellValue(CellIndex cell) const { return Stone(cell)->value; }

void MW::setCellValue(CellIndex cell, std::int64_t value) {
    const bool changed = Stone(cell)->value != value;
    Stone(cell)->value = value;
    if (value != code(StoneColor::Empty)) {
        m_lastStone = cell;
    }
    if (value == code(StoneColor::BlackStone)) {
        m_computerStone = cell;
    }
    if (m_grid && changed) {
        m_grid->cellChanged(static_cast<int>(cell));
    }
}

void MW::setCellBackdrop(CellIndex cell, CellPicture picture) {
    switch (picture) {
    case CellPicture::Black:
        Stone(cell)->setBackdrop(Black());
        break;
    case CellPicture::White:
        Stone(cell)->setBackdrop(White());
        break;
    case CellPicture::None:
        Stone(cell)->setBackdrop(nullptr);
        break;
    }
}

void MW::refreshCell(CellIndex cell) { Stone(cell)->Refresh(true); }

void MW::setStatusText(std::string_view text) {
    Lavels(0)->setText(std::string(text));
    m_statusChange = std::string(text);
}

void MW::playSound(SoundName sound) {
    switch (sound) {
    case SoundName::Pchin:
        Pchin()->Play();
        break;
    case SoundName::Boo:
        Boo()->Play();
        break;
    case SoundName::Pinpon:
        Pinpon()->Play();
        break;
    case SoundName::Wea:
        Wea()->Play();
        break;
    }
}

void MW::showPoofAnimation(std::int64_t x, std::int64_t y) { ZaveruModule::ShowsPoofAnimation(x, y); }

std::int64_t MW::windowWidth() const { return Width(); }

std::int64_t MW::windowHeight() const { return Height(); }
