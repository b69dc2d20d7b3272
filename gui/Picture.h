#pragma once

#include "gui/Graphics.h"
#include "gui/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace gui {

// A picture shown by a canvas or a window. Pictures are shared: every control that
// shows the same catalogue picture holds the same object.
class Picture {
public:
    // An empty picture with an alpha channel: fully transparent.
    Picture(std::int64_t width, std::int64_t height);
    explicit Picture(QImage image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    static Ref<Picture> Create(std::int64_t width, std::int64_t height);

    // The picture of that file name in the application's Resources folder, or nil
    // when the folder or the file is missing or the file is no readable picture.
    // The format is found from the content, so names without an extension load too.
    //
    // For a screen whose device pixel ratio is above 1 the picture drawn at twice the
    // size is taken where there is one: the file of the same name with `@2x` before
    // its extension (`Black@2x.png`, `SliderHead@2x`), exactly twice the size of the
    // named file. It keeps the named picture's Width and Height, so it takes the same
    // place on the screen, with more pixels; between 1 and 2 it is scaled down
    // smoothly to the screen's pixels. A missing or broken `@2x` file is no fault:
    // the named file is loaded instead, and only a problem with that one is reported.
    // At a ratio of 1 no `@2x` file is looked at.
    //
    // The file is decoded here, at the request: a file that does not decode gives nil,
    // and its path and the reason are reported on stderr.
    static Ref<Picture> OpenFromApp(std::string_view name, double pixelRatio = 1.0);

    // The file name of the picture drawn at twice the size of the named one.
    static std::string SharpName(std::string_view name);

    std::int64_t Width() const { return m_width; }
    std::int64_t Height() const { return m_height; }
    gui::Graphics& Graphics() { return m_graphics; }

    // True for an empty picture: nothing is drawn into pictures here, so it stays
    // fully transparent, and painting it can be skipped.
    bool IsBlank() const { return m_blank; }

    // The pixels. An empty picture gets them only when asked: the board's 225 blank
    // cell pictures then cost no memory. A picture from a `@2x` file carries its
    // device pixel ratio, so Qt draws it at Width x Height.
    const QImage& image() const;
    // The ratio of the image's pixels to the picture's size: 1, or that of the screen
    // it was loaded for.
    double PixelRatio() const;

private:
    // Held apart so that the picture's users need no Qt header.
    mutable std::unique_ptr<QImage> m_image;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    bool m_blank = false;
    gui::Graphics m_graphics;
};

} // namespace gui
