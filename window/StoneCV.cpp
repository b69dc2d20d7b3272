#include "window/StoneCV.h"

#include "gui/Picture.h"
#include "window/MW.h"

void StoneCV::Event_Open() {
    m = Index() % 15;
    n = Index() / 15;
    // Every cell starts with a transparent picture of its own size, so the board shows through.
    setBackdrop(gui::Picture::Create(Width(), Height()));
    // The board window is still being built here: its Open, which changes the back
    // colour, comes after every cell's, so this is the designer colour.
    Backdrop()->Graphics().ForeColor = MW::Instance().BackColor();
    Canvas::Event_Open();
}
