/*
 * Checks the runtime's exception handling and run lifecycle. CallFunctionWithExceptionHandling
 * returns runtime exceptions as an exception_ptr and lets others propagate. Dispatch runs a named
 * handler, reports anything that escapes to stderr under that name, and returns false. An
 * installed helper is used by Dispatch until it is cleared, and Quit before the loop sets the exit
 * status.
 */
#include "gui/Runtime.h"
#include "gui/EventDispatch.h"
#include "gui/RuntimeException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Gives a null exception_ptr when nothing throws, while std::logic_error propagates out of the
// call.
TEST(Runtime, TheExceptionHelperReturnsRuntimeExceptionsAndPassesOthersOn) {
    EXPECT_EQ(gui::CallFunctionWithExceptionHandling([] {}), nullptr);
    const auto caught = gui::CallFunctionWithExceptionHandling([] { throw gui::NilObjectException(); });
    EXPECT_THROW(std::rethrow_exception(caught), gui::NilObjectException);
    EXPECT_THROW(gui::CallFunctionWithExceptionHandling([] { throw std::logic_error("x"); }),
                 std::logic_error);
}

TEST(Runtime, DispatchReportsWhateverEscapesAndGivesTheDefaultResult) {
    struct Case {
        std::function<bool()> handler;
        bool result;
        std::string report;
    };
    // A report reads "Unhandled <type> in <name>", with ": " and what() added for standard
    // exceptions. A thrown int is reported as a plain "exception".
    const Case cases[] = {
        {[] { return true; }, true, ""},
        {[]() -> bool { throw gui::NilObjectException(); }, false,
         "Unhandled NilObjectException in MouseDown\n"},
        {[]() -> bool { throw std::out_of_range("index 300"); }, false,
         "Unhandled std::out_of_range in MouseDown: index 300\n"},
        {[]() -> bool { throw 42; }, false, "Unhandled exception in MouseDown\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(gui::Dispatch("MouseDown", c.handler), c.result);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    }
}

// The helper is counted once: after SetExceptionHelper(nullptr), the second Dispatch no longer
// calls it.
TEST(Runtime, DispatchGoesThroughTheInstalledHelper) {
    int calls = 0;
    gui::SetExceptionHelper([&calls](const std::function<void()>& f) {
        ++calls;
        return gui::CallFunctionWithExceptionHandling(f);
    });
    gui::Dispatch("Action", [] {});
    gui::SetExceptionHelper(nullptr);
    gui::Dispatch("Action", [] {});
    EXPECT_EQ(calls, 1);
}

TEST(Runtime, QuitBeforeTheLoopKeepsItFromRunningAndSetsTheExitStatus) {
    gui::RuntimePerformInitializers();
    gui::Quit(3);
    gui::RuntimeRun(); // returns at once
    EXPECT_EQ(gui::RuntimeExit(), 3);
    // Running the initializers again resets the exit status to 0.
    gui::RuntimePerformInitializers();
    EXPECT_EQ(gui::RuntimeExit(), 0);
}

} // namespace
