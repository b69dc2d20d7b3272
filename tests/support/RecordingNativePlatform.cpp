/*
 * Forwards every call to the created windows and the two classes into the owning platform's
 * message log, with each argument turned into a double. Only the names NSColor and NSApplication
 * resolve; every lookup is logged, and any other name gives null. The colour class hands back a
 * colour built from its arguments. The application class answers the shared-application message
 * with itself.
 */
#include "tests/support/RecordingNativePlatform.h"

namespace gui {

class RecordingNativePlatform::RecordingWindow : public NativeWindow {
public:
    explicit RecordingWindow(RecordingNativePlatform& log) : m_log(log) {}

    void setStyleMask(std::int64_t mask) override {
        m_log.record(this, "setStyleMask:", {static_cast<double>(mask)});
    }
    void setAlphaValue(double alpha) override { m_log.record(this, "setAlphaValue:", {alpha}); }
    void miniaturize() override { m_log.record(this, "miniaturize:"); }
    void setFrameDisplayAnimate(const NSRect& frame, bool display, bool animate) override {
        // A frame of (10, 20, 300, 400) shown but not animated logs {10, 20, 300, 400, 1, 0}.
        m_log.record(this, "setFrame:display:animate:",
                     {frame.x, frame.y, frame.width, frame.height, display ? 1.0 : 0.0, animate ? 1.0 : 0.0});
    }
    void setBackgroundColor(std::optional<NSColor> color) override {
        // A nil colour logs the selector with no arguments.
        m_log.record(this, "setBackgroundColor:",
                     color ? std::vector<double>{color->white, color->alpha} : std::vector<double>{});
    }
    void setOpaque(bool opaque) override { m_log.record(this, "setOpaque:", {opaque ? 1.0 : 0.0}); }
    void invalidateShadow() override { m_log.record(this, "invalidateShadow"); }

private:
    RecordingNativePlatform& m_log;
};

class RecordingNativePlatform::RecordingColorClass : public NativeClass {
public:
    explicit RecordingColorClass(RecordingNativePlatform& log) : NativeClass("NSColor"), m_log(log) {}

    std::optional<NSColor> colorWithCalibratedWhite(double white, double alpha) override {
        m_log.record(this, "colorWithCalibratedWhite:alpha:", {white, alpha});
        return NSColor{white, alpha};
    }

private:
    RecordingNativePlatform& m_log;
};

// One object is both the class and its shared application. The two base subobjects have different
// addresses, so a message to the class and a message to the application get different receivers in
// the log.
class RecordingNativePlatform::RecordingApplicationClass : public NativeClass, public NSApplication {
public:
    explicit RecordingApplicationClass(RecordingNativePlatform& log)
        : NativeClass("NSApplication"), m_log(log) {}

    NSApplication* sharedApplication() override {
        m_log.record(static_cast<NativeClass*>(this), "sharedApplication");
        return this;
    }
    void orderFrontStandardAboutPanel() override {
        m_log.record(static_cast<NSApplication*>(this), "orderFrontStandardAboutPanel:");
    }
    void showHelp() override { m_log.record(static_cast<NSApplication*>(this), "showHelp:"); }

private:
    RecordingNativePlatform& m_log;
};

// Both classes live as long as the platform, and classNamed returns the same pointers on every
// call.
RecordingNativePlatform::RecordingNativePlatform()
    : m_color(std::make_unique<RecordingColorClass>(*this)),
      m_application(std::make_unique<RecordingApplicationClass>(*this)) {}

RecordingNativePlatform::~RecordingNativePlatform() = default;

std::vector<std::string> RecordingNativePlatform::selectors() const {
    std::vector<std::string> result;
    result.reserve(messages.size());
    for (const auto& message : messages) {
        result.push_back(message.selector);
    }
    return result;
}

// The window keeps a reference to this platform, so the platform must outlive it.
std::unique_ptr<NativeWindow> RecordingNativePlatform::createWindow(gui::Window&) {
    return std::make_unique<RecordingWindow>(*this);
}

NativeClass* RecordingNativePlatform::classNamed(std::string_view name) {
    // The lookup is logged even when it fails.
    record(nullptr, "NSClassFromString:" + std::string(name));
    if (name == "NSColor") {
        return m_color.get();
    }
    if (name == "NSApplication") {
        return m_application.get();
    }
    return nullptr;
}

void RecordingNativePlatform::record(const void* receiver, std::string selector, std::vector<double> args) {
    messages.push_back({receiver, std::move(selector), std::move(args)});
}

} // namespace gui
