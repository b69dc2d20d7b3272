#pragma once

#include "gui/Graphics.h"
#include "gui/Ref.h"

#include <QImage>

#include <cstdint>
#include <string_view>

namespace gui {

// A picture shown by a canvas or a window. Pictures are shared: every control that
// shows the same catalogue picture holds the same object.
class Picture {
public:
    // An empty picture with an alpha channel: fully transparent.
    Picture(std::int64_t width, std::int64_t height);
    explicit Picture(QImage image);

    static Ref<Picture> Create(std::int64_t width, std::int64_t height);

    // The picture of that file name in the application's Resources folder, or nil
    // when the folder or the file is missing or the file is no readable picture.
    // The format is found from the content, so names without an extension load too.
    static Ref<Picture> OpenFromApp(std::string_view name);

    std::int64_t Width() const { return m_image.width(); }
    std::int64_t Height() const { return m_image.height(); }
    gui::Graphics& Graphics() { return m_graphics; }

    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    gui::Graphics m_graphics;
};

} // namespace gui
