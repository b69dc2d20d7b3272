// What the window effects send to the native windows, in order and with their arguments.

#include "BoardFixture.h"

#include "app/PoofWindow.h"
#include "app/ZaveruModule.h"

#include <gtest/gtest.h>

namespace {

using WindowEffects = BoardTest;

// The frame is half the window's size, centred where the window was, with its top
// edge on the bottom of the screen whatever the window's height on it.
TEST_F(WindowEffects, TheQuitAnimationsFrameDependsOnLeftOnly) {
    struct Case {
        std::int64_t left, top;
    } cases[] = {{0, 0}, {100, 50}, {-30, 900}, {1234, -20}, {7, 333}};
    for (const Case& c : cases) {
        board.setLeft(c.left);
        board.setTop(c.top);
        Native().messages.clear();
        ZaveruModule::SetFrameDisplayAnimate();
        const auto sent = messagesTo(board.Handle());
        ASSERT_EQ(sent.size(), 1u) << c.left;
        EXPECT_EQ(sent[0].selector, "setFrame:display:animate:");
        EXPECT_EQ(sent[0].args,
                  (std::vector<double>{static_cast<double>(c.left) + 162.5, -340, 325, 340, 1, 1}))
            << c.left << ", " << c.top;
    }
}

TEST_F(WindowEffects, MakeWindowTransparentSendsAClearColorThenNotOpaqueThenTheShadow) {
    PoofWindow& poof = PoofWindow::Instance();
    gui::NativeWindow& handle = poof.Handle();
    const void* colorClass = ZaveruModule::NSClassFromString("NSColor");
    Native().messages.clear();
    ZaveruModule::MakeWindowTransparent(handle);
    ZaveruModule::MakeWindowTransparent(handle); // the same again at every paint
    const std::vector<Message> once{
        {nullptr, "NSClassFromString:NSColor", {}},
        {colorClass, "colorWithCalibratedWhite:alpha:", {1.0, 0.0}},
        {&handle, "setBackgroundColor:", {1.0, 0.0}},
        {&handle, "setOpaque:", {0}},
        {&handle, "invalidateShadow", {}},
    };
    ASSERT_EQ(Native().messages.size(), 2 * once.size());
    for (std::size_t i = 0; i < Native().messages.size(); ++i) {
        const Message& got = Native().messages[i];
        const Message& want = once[i % once.size()];
        EXPECT_EQ(got.receiver, want.receiver) << i;
        EXPECT_EQ(got.selector, want.selector) << i;
        EXPECT_EQ(got.args, want.args) << i;
    }
}

} // namespace
