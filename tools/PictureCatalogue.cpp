#include "PictureCatalogue.h"

#include "BoardPainter.h"
#include "ControlPainter.h"
#include "PoofPainter.h"
#include "StonePainter.h"

std::vector<PictureCatalogue::Entry> PictureCatalogue::all() {
    using CP = ControlPainter;
    // The green button's picture is 2 pixels wider than the other two: its circle sits
    // left of the picture's middle, so the three circles stand almost evenly apart.
    std::vector<Entry> entries{
        {"Backpicture.png", BoardPainter::background()},
        {"Black.png", StonePainter::cell(StonePainter::Color::Black)},
        {"White.png", StonePainter::cell(StonePainter::Color::White)},
        {"rButton.png", CP::titleButton(CP::Light::Red, CP::Glyph::None, 18, 9.0)},
        {"rButtonX.png", CP::titleButton(CP::Light::Red, CP::Glyph::Cross, 18, 9.0)},
        {"yButton.png", CP::titleButton(CP::Light::Yellow, CP::Glyph::None, 18, 9.0)},
        {"yButtonD.png", CP::titleButton(CP::Light::Yellow, CP::Glyph::Minus, 18, 9.0)},
        {"gButton.png", CP::titleButton(CP::Light::Green, CP::Glyph::None, 20, 8.6)},
        {"WoodButton0.png", CP::woodButton(false)},
        {"WoodButton1.png", CP::woodButton(true)},
        // The slider's two pictures are asked for by these names, without an extension.
        {"SliderLine", CP::sliderTrack()},
        {"SliderHead", CP::sliderKnob()},
    };
    for (int i = 0; i < PoofPainter::frameCount; ++i) {
        entries.push_back({QStringLiteral("poof%1.png").arg(i), PoofPainter::frame(i)});
    }
    return entries;
}

PictureCatalogue::Entry PictureCatalogue::icon() {
    return {"quorvel.png", BoardPainter::icon(256)};
}

std::vector<PictureCatalogue::Entry> PictureCatalogue::applicationIcons() {
    std::vector<Entry> entries;
    for (const int pixels : BoardPainter::iconSizes) {
        entries.push_back(
            {QStringLiteral("%1x%1/apps/org.quorvel.quorvel.png").arg(pixels), BoardPainter::icon(pixels)});
    }
    return entries;
}
