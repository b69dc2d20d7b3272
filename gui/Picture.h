#pragma once

#include "gui/Graphics.h"
#include "gui/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

class QImage;

namespace gui {

// A picture shown by a canvas or a window. Pictures are shared: every control that
// shows the same catalogue picture holds the same object.
class Picture {
public:
    // An empty picture with an alpha channel: fully transparent.
    Picture(std::int64_t width, std::int64_t height);
    explicit Picture(const QImage& image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    static Ref<Picture> Create(std::int64_t width, std::int64_t height);

    // The picture of that file name in the application's Resources folder, or nil
    // when the folder or the file is missing or the file is no readable picture.
    // The format is found from the content, so names without an extension load too.
    static Ref<Picture> OpenFromApp(std::string_view name);

    std::int64_t Width() const { return m_width; }
    std::int64_t Height() const { return m_height; }
    gui::Graphics& Graphics() { return m_graphics; }

    // True for an empty picture: nothing is drawn into pictures here, so it stays
    // fully transparent, and painting it can be skipped.
    bool IsBlank() const { return m_blank; }

    // The pixels. An empty picture gets them only when asked: the board's 225 blank
    // cell pictures then cost no memory.
    const QImage& image() const;

private:
    // Held apart so that the picture's users need no Qt header.
    mutable std::unique_ptr<QImage> m_image;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    bool m_blank = false;
    gui::Graphics m_graphics;
};

} // namespace gui
