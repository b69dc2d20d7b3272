/*
 * Gathers the painters' pictures into pairs of file name and image: the game's pictures at a given
 * scale, the About icon, and the application icon at each theme size. named() builds every game
 * and About file name. For any scale but 1 it adds an @Nx suffix, so the HiDPI copies sit beside
 * the plain ones under matching names.
 */
#include "PictureCatalogue.h"

#include "BoardPainter.h"
#include "ControlPainter.h"
#include "PoofPainter.h"
#include "StonePainter.h"

namespace {

QString named(const char* stem, const char* extension, int scale) {
    return QString::fromLatin1(stem) + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
           QString::fromLatin1(extension);
}

} // namespace

std::vector<PictureCatalogue::Entry> PictureCatalogue::all(int scale) {
    using CP = ControlPainter;
    // The green button's picture is 2 pixels wider than the other two: its circle sits
    // left of the picture's middle, so the three circles stand almost evenly apart.
    std::vector<Entry> entries{
        {named("Backpicture", ".png", scale), BoardPainter::background(scale)},
        {named("Black", ".png", scale), StonePainter::cell(StonePainter::Color::Black, scale)},
        {named("White", ".png", scale), StonePainter::cell(StonePainter::Color::White, scale)},
        {named("rButton", ".png", scale), CP::titleButton(CP::Light::Red, CP::Glyph::None, 18, 9.0, scale)},
        {named("rButtonX", ".png", scale), CP::titleButton(CP::Light::Red, CP::Glyph::Cross, 18, 9.0, scale)},
        {named("yButton", ".png", scale),
         CP::titleButton(CP::Light::Yellow, CP::Glyph::None, 18, 9.0, scale)},
        {named("yButtonD", ".png", scale),
         CP::titleButton(CP::Light::Yellow, CP::Glyph::Minus, 18, 9.0, scale)},
        {named("gButton", ".png", scale), CP::titleButton(CP::Light::Green, CP::Glyph::None, 20, 8.6, scale)},
        {named("WoodButton0", ".png", scale), CP::woodButton(false, scale)},
        {named("WoodButton1", ".png", scale), CP::woodButton(true, scale)},
        // The slider's two pictures are asked for by these names, without an extension.
        {named("SliderLine", "", scale), CP::sliderTrack(scale)},
        {named("SliderHead", "", scale), CP::sliderKnob(scale)},
    };
    // The puff frames follow the fixed pictures, named poof0, poof1 and so on, one per frame
    // index.
    for (int i = 0; i < PoofPainter::frameCount; ++i) {
        const QByteArray stem = QByteArray("poof") + QByteArray::number(i);
        entries.push_back({named(stem.constData(), ".png", scale), PoofPainter::frame(i, scale)});
    }
    return entries;
}

PictureCatalogue::Entry PictureCatalogue::icon(int scale) {
    return {named("quorvel", ".png", scale), BoardPainter::icon(256 * scale)};
}

std::vector<PictureCatalogue::Entry> PictureCatalogue::applicationIcons() {
    std::vector<Entry> entries;
    // Each theme size is drawn for its own pixel count, not scaled from another, so these names
    // carry no @ suffix. The size goes in the folder instead, as in 16x16/apps/.
    for (const int pixels : BoardPainter::iconSizes) {
        entries.push_back(
            {QStringLiteral("%1x%1/apps/org.quorvel.quorvel.png").arg(pixels), BoardPainter::icon(pixels)});
    }
    return entries;
}
