#pragma once

#include "gui/NativePlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace gui {

// A native platform for tests: every message to a window handle or a class, and
// every class lookup (as the selector "NSClassFromString:<name>", no receiver), is
// recorded in order with its arguments; nothing happens on screen.
//
// @code
//   gui::RecordingNativePlatform rec;
//   gui::SetNativePlatform(&rec);            // before the window's Handle is first used
//   window.Handle().setAlphaValue(0.5);
//   EXPECT_EQ(rec.messages.back().selector, "setAlphaValue:");
//   gui::SetNativePlatform(nullptr);
// @endcode
class RecordingNativePlatform : public NativePlatform {
public:
    struct Message {
        const void* receiver = nullptr; // the NativeWindow, NativeClass or NSApplication
        std::string selector;           // AppKit's selector, e.g. "setFrame:display:animate:"
        std::vector<double> args;       // numbers, Booleans as 1/0, a rectangle as x, y, w, h,
                                        // a colour as white, alpha; a nil colour gives none
    };

    RecordingNativePlatform();
    ~RecordingNativePlatform() override;

    std::vector<Message> messages;
    // The selectors alone, in order.
    std::vector<std::string> selectors() const;

    std::unique_ptr<NativeWindow> createWindow(gui::Window& window) override;
    NativeClass* classNamed(std::string_view name) override;

    void record(const void* receiver, std::string selector, std::vector<double> args = {});

private:
    class RecordingWindow;
    class RecordingColorClass;
    class RecordingApplicationClass;
    std::unique_ptr<NativeClass> m_color;
    std::unique_ptr<NativeClass> m_application;
};

} // namespace gui
