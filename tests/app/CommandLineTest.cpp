// The command line read before start-up: the program's two options, the toolkit's
// options passed over with their values, and the faults that end in a usage error.

#include "app/CommandLine.h"
#include "gui/PlatformChoice.h"
#include "gui/ToolkitOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using Request = CommandLine::Request;

struct Case {
    std::vector<const char*> args; // after the program's name
    Request request;
    std::string error;
};

CommandLine parse(const std::vector<const char*>& args) {
    std::vector<const char*> argv = {"quorvel"};
    argv.insert(argv.end(), args.begin(), args.end());
    return CommandLine::Parse(argv);
}

TEST(CommandLine, ReadsItsOwnOptionsAndPassesTheToolkitsOver) {
    const std::vector<Case> cases = {
        {{}, Request::Play, ""},
        {{"-h"}, Request::Help, ""},
        {{"--help"}, Request::Help, ""},
        {{"-v"}, Request::Version, ""},
        {{"--version"}, Request::Version, ""},
        // The toolkit's options, with one or two dashes, their value after them or after "=".
        {{"-display", ":3", "-platform", "xcb", "-qwindowtitle", "Five", "-reverse"}, Request::Play, ""},
        {{"--platform", "offscreen", "-style=fusion", "-geometry", "650x680+0+0"}, Request::Play, ""},
        // A value is never read as an option, even one that looks like ours.
        {{"-qwindowtitle", "-v"}, Request::Play, ""},
        {{"-qwindowtitle", "--bogus", "-h"}, Request::Help, ""},
        {{"-platform", "offscreen", "--version"}, Request::Version, ""},
        // The first word that decides wins.
        {{"-h", "--bogus"}, Request::Help, ""},
        {{"--bogus", "-h"}, Request::UsageError, "quorvel: unknown option '--bogus'"},
        {{"-v", "-h"}, Request::Version, ""},
        // Faults.
        {{"-x"}, Request::UsageError, "quorvel: unknown option '-x'"},
        {{"-hv"}, Request::UsageError, "quorvel: unknown option '-hv'"},
        {{"--help=me"}, Request::UsageError, "quorvel: unknown option '--help=me'"},
        {{"-display"}, Request::UsageError, "quorvel: option '-display' needs a value"},
        {{"-reverse", "-platform"}, Request::UsageError, "quorvel: option '-platform' needs a value"},
        {{"game.sgf"}, Request::UsageError, "quorvel: unexpected argument 'game.sgf'"},
        {{"-"}, Request::UsageError, "quorvel: unexpected argument '-'"},
        {{""}, Request::UsageError, "quorvel: unexpected argument ''"},
        // "--" ends the options; the game takes no other words.
        {{"--"}, Request::Play, ""},
        {{"--", "-h"}, Request::UsageError, "quorvel: unexpected argument '-h'"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* arg : c.args) {
            shown += std::string(" [") + arg + "]";
        }
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.request(), c.request) << shown;
        EXPECT_EQ(line.error(), c.error) << shown;
    }
}

// What each request prints, and where, and the status it ends with.
TEST(CommandLine, AnswersOnTheRightStreamWithTheRightStatus) {
    struct Printed {
        std::optional<int> status;
        std::string out;
        std::string err;
    };
    const auto answer = [](std::initializer_list<const char*> args) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Printed printed{parse(args).Answer(out, err), {}, {}};
        for (auto [file, text] : {std::pair{out, &printed.out}, std::pair{err, &printed.err}}) {
            std::rewind(file);
            for (int c; (c = std::fgetc(file)) != EOF;) {
                text->push_back(static_cast<char>(c));
            }
            std::fclose(file);
        }
        return printed;
    };
    const std::string usage = CommandLine::Usage;
    ASSERT_TRUE(usage.starts_with("Usage: quorvel [OPTION]... [QT-OPTION]...\n"));

    const Printed help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, usage);
    EXPECT_EQ(help.err, "");

    const Printed version = answer({"-v"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quorvel 1.0.0\n");
    EXPECT_EQ(version.err, "");

    const Printed bad = answer({"--bogus"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "quorvel: unknown option '--bogus'\n" + usage);

    const Printed play = answer({"-display", ":0"});
    EXPECT_EQ(play.status, std::nullopt);
    EXPECT_EQ(play.out + play.err, "");
}

// Every option Qt 6.4 documents for QGuiApplication and QApplication, and those its X11
// platform still reads, with how many words each takes: a flag one, an option with its
// value after it two, and one with its value after "=" one. With two dashes alike.
TEST(ToolkitOptions, EveryOptionQtDocumentsIsTheToolkits) {
    struct Option {
        const char* word;
        std::size_t words;
    };
    const Option options[] = {
        // QGuiApplication, every platform.
        {"-platform", 2},
        {"-platformpluginpath", 2},
        {"-platformtheme", 2},
        {"-plugin", 2},
        {"-qmljsdebugger=port:1234", 1},
        {"-qwindowgeometry", 2},
        {"-qwindowicon", 2},
        {"-qwindowtitle", 2},
        {"-reverse", 1},
        {"-session", 2},
        // QGuiApplication on X11.
        {"-display", 2},
        {"-geometry", 2},
        // QApplication.
        {"-style=fusion", 1},
        {"-style", 2},
        {"-stylesheet=a.qss", 1},
        {"-stylesheet", 2},
        {"-widgetcount", 1},
        {"-testability", 1},
        // Read by Qt 6.4 besides: the debugger's port as a word of its own, and X11's older names.
        {"-qmljsdebugger", 2},
        {"-title", 2},
        {"-icon", 2},
        {"-name", 2},
        {"-visual", 2},
        {"-nograb", 1},
        {"-dograb", 1},
    };
    for (const Option& option : options) {
        const std::string doubled = std::string("-") + option.word;
        for (const char* word : {option.word, doubled.c_str()}) {
            const std::vector<const char*> args = {word, "value"};
            EXPECT_EQ(gui::ToolkitOptionLength(args), option.words) << word;
            if (option.words == 2) {
                EXPECT_EQ(gui::ToolkitOptionLength(std::vector<const char*>{word}), std::nullopt) << word;
            }
            EXPECT_EQ(parse({word, "value"}).request(),
                      option.words == 2 ? Request::Play : Request::UsageError)
                << word;
        }
    }
    for (const char* other : {"-testable", "-sync", "-styles", "-qwindow", "-h", "value"}) {
        EXPECT_EQ(gui::ToolkitOptionLength(std::vector<const char*>{other, "value"}), 0U) << other;
    }
}

// The start-up's display check reads the display and platform the toolkit will use.
TEST(ToolkitOptions, ValueIsTheLastOneGivenBeforeTheOptionsEnd) {
    const std::vector<const char*> args = {"quorvel",  "-display",  ":1", "-qwindowtitle",
                                           "-display", "--display", ":2", "-style=fusion",
                                           "--",       "-display",  ":3"};
    EXPECT_EQ(gui::ToolkitOptionValue(args, "display"), ":2");
    EXPECT_EQ(gui::ToolkitOptionValue(args, "platform"), std::nullopt);
    EXPECT_EQ(gui::ToolkitOptionValue(args, "style"), std::nullopt) << "an inline value is Qt's to read";
    const std::vector<const char*> platform = {"quorvel", "-platform", "xcb:nosync"};
    EXPECT_EQ(gui::ToolkitOptionValue(platform, "platform"), "xcb:nosync");
}

// X11 unless the user chose another platform on purpose: a Wayland platform exported for
// every program gives way to xcb, a -platform option or any other name is kept, and the
// display is checked only where xcb alone will open it.
TEST(PlatformChoice, XcbUnlessAnotherPlatformWasChosenOnPurpose) {
    struct Case {
        std::optional<std::string_view> option;
        std::string_view environment;
        std::optional<std::string> becomes;
        bool needsXDisplay;
    };
    const Case cases[] = {
        {std::nullopt, "", "xcb", true},
        {std::nullopt, "wayland", "xcb", true},
        {std::nullopt, "wayland-egl", "xcb", true},
        {std::nullopt, "wayland:option", "xcb", true},
        {std::nullopt, "wayland;xcb", "xcb", true},
        {std::nullopt, "wayland-egl;offscreen", "xcb", true},
        {std::nullopt, "xcb", std::nullopt, true},
        {std::nullopt, "xcb:nosync", std::nullopt, true},
        {std::nullopt, "xcb;wayland", std::nullopt, false},
        {std::nullopt, "offscreen", std::nullopt, false},
        {std::nullopt, "minimal", std::nullopt, false},
        {std::nullopt, "vnc:size=800x600", std::nullopt, false},
        {std::nullopt, "offscreen;wayland", std::nullopt, false},
        {std::nullopt, "waylandish", std::nullopt, false},
        {"wayland", "", std::nullopt, false},
        {"wayland", "offscreen", std::nullopt, false},
        {"offscreen", "wayland", std::nullopt, false},
        {"xcb", "offscreen", std::nullopt, true},
        {"xcb:nosync", "wayland", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "-platform " << c.option.value_or("(none)")
                                        << ", QT_QPA_PLATFORM '" << c.environment << "'");
        const gui::PlatformChoice choice = gui::ChoosePlatform(c.option, c.environment);
        EXPECT_EQ(choice.environment, c.becomes);
        EXPECT_EQ(choice.needsXDisplay, c.needsXDisplay);
    }
}

} // namespace
