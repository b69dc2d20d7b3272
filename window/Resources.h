#pragma once

#include "gui/Picture.h"
#include "gui/Ref.h"
#include "gui/Sound.h"

#include <functional>

// The catalogue of the program's pictures and sounds: one accessor per asset, named
// after it, loading the file from the Resources folder on first use and handing out
// the same shared object from then on.
//
// The two kinds load differently. A sound is tried once: if it fails (missing file,
// no Resources folder) the accessor answers nil for the rest of the run, even once
// the file is back. A picture is tried again at every request until it has loaded.
// Nil means no picture where a picture is shown; playing a nil sound raises
// NilObjectException.

// The device pixel ratio the pictures are loaded for, asked at each load: above 1
// they come from their twice-size files where there are some (gui::Picture). The
// board window names its own before it asks for a picture; without it, 1.
void SetPicturePixelRatio(std::function<double()> ratio);

gui::Ref<gui::Sound> Pinpon(); // the user's line ends the game
gui::Ref<gui::Sound> Boo();    // a refused press, a double three taken back
gui::Ref<gui::Sound> Pchin();  // every stone placed
gui::Ref<gui::Sound> Wea();    // the computer's five

gui::Ref<gui::Picture> Black();       // black stone, 40 × 40
gui::Ref<gui::Picture> White();       // white stone, 40 × 40
gui::Ref<gui::Picture> Backpicture(); // the board window's background, 650 × 680
gui::Ref<gui::Picture> WoodButton0(); // new-game button, 111 × 28
gui::Ref<gui::Picture> WoodButton1(); // new-game button while pressed
gui::Ref<gui::Picture> gButton();     // the inert button, 20 × 20
gui::Ref<gui::Picture> rButton();     // close button, 18 × 20
gui::Ref<gui::Picture> rButtonX();    // close button under the pointer
gui::Ref<gui::Picture> yButton();     // minimise button, 18 × 20
gui::Ref<gui::Picture> yButtonD();    // minimise button under the pointer
gui::Ref<gui::Picture> poof0();       // the five frames of the puff of smoke, 128 × 128
gui::Ref<gui::Picture> poof1();
gui::Ref<gui::Picture> poof2();
gui::Ref<gui::Picture> poof3();
gui::Ref<gui::Picture> poof4();
gui::Ref<gui::Picture> SliderHead(); // the opacity slider's knob, 20 × 20
gui::Ref<gui::Picture> SliderLine(); // the opacity slider's track, 100 × 20
