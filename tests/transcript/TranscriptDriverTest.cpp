// The driver's answers to scripts it must refuse: each mistake named with its reason,
// quoted bytes made printable, and input of any size or kind read within fixed bounds.

#include "tests/transcript/TranscriptDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Both output streams are captured with the status, so a test can check that a refused script
// wrote nothing to out.
Outcome run(std::istream& script) {
    std::ostringstream out, err;
    const int status = TranscriptDriver::runScript(script, out, err);
    return {status, out.str(), err.str()};
}

Outcome run(const std::string& script) {
    std::istringstream in(script);
    return run(in);
}

constexpr const char* kPressReason =
    "press takes one argument, the cell: a whole number such as 113 (0 to 224 lie on the board)";
constexpr const char* kRndReason =
    "rnd takes one argument, a number from 0 up to but not including 1, such as 0.55";

TEST(TranscriptDriverErrors, EachBadLineIsNamedWithItsReason) {
    const struct Case {
        std::string line;
        std::string message; // after "line 1: "
    } cases[] = {
        {"press", std::string(kPressReason) + ": press"},
        {"press 1.5", std::string(kPressReason) + ": press 1.5"},
        {"press 99999999999999999999", std::string(kPressReason) + ": press 99999999999999999999"},
        {"rnd 1", std::string(kRndReason) + ": rnd 1"},
        {"rnd inf", std::string(kRndReason) + ": rnd inf"},
        {"rnd 0.5 0.5", std::string(kRndReason) + ": rnd 0.5 0.5"},
        {"newgame now", "newgame takes no argument: newgame now"},
        {"PRESS 113\r", "not a command: \"PRESS\" (the commands are press, rnd and newgame): PRESS 113"},
        // Control bytes, a broken UTF-8 sequence and a backslash are escaped; Japanese is kept.
        {"pr\x1b[2Jess",
         "not a command: \"pr\\x1B[2Jess\" (the commands are press, rnd and newgame): pr\\x1B[2Jess"},
        {std::string("\xE9\xBB\x92 \xE9\xBB x\0y\\", 11),
         "not a command: \"黒\" (the commands are press, rnd and newgame): 黒 \\xE9\\xBB x\\x00y\\\\"},
    };
    for (const auto& c : cases) {
        const Outcome r = run("# a comment\n" + c.line + "\npress 113\n");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.out, "") << "a refused script plays nothing: " << c.line;
        EXPECT_EQ(r.err, "line 2: " + c.message + "\n") << c.line;
    }
}

TEST(TranscriptDriverErrors, ALineIsBoundedInLength) {
    // Exactly kMaxLineLength characters fit the buffer. As comment lines these are skipped, and
    // the off-board press -1 is still played and answers False.
    const std::string longest(TranscriptDriver::kMaxLineLength, '#');
    const Outcome fits = run(longest + "\n" + longest + "\npress -1\n");
    EXPECT_EQ(fits.status, 0) << fits.err;
    EXPECT_EQ(fits.out.substr(0, fits.out.find('\n')), "press -1 -> False");

    const Outcome tooLong = run("press 113\n" + longest + "#\npress 114\n" + longest + "##");
    EXPECT_EQ(tooLong.status, 2);
    EXPECT_EQ(tooLong.err, "line 2: longer than 4096 characters\nline 4: longer than 4096 characters\n");
}

TEST(TranscriptDriverErrors, ReadingStopsAtTooManyMistakesOrCommands) {
    std::string garbage;
    // Each "x" line is an unknown command, so each one is a mistake.
    for (int i = 0; i < 1000; ++i) {
        garbage += "x\n";
    }
    const Outcome r = run(garbage);
    EXPECT_EQ(r.status, 2);
    std::istringstream lines(r.err);
    std::string line, last;
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        last = line;
        ++count;
    }
    EXPECT_EQ(count, TranscriptDriver::kMaxErrors + 1);
    EXPECT_EQ(last, "line 20: too many mistakes; the rest of the script was not read");

    std::string many;
    // The <= makes kMaxCommands + 1 lines. parse is called directly so that a million commands are
    // not played.
    for (std::size_t i = 0; i <= TranscriptDriver::kMaxCommands; ++i) {
        many += "rnd 0\n";
    }
    std::istringstream in(many);
    std::vector<TranscriptDriver::ScriptError> errors;
    const auto commands = TranscriptDriver::parse(in, errors);
    EXPECT_EQ(commands.size(), TranscriptDriver::kMaxCommands);
    // ASSERT rather than EXPECT guards the errors[0] access below.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].reason, "more than 1000000 commands");
}

// A source that gives one good line and then fails, as a folder or a vanishing disk does.
class FailingSource : public std::streambuf {
    std::string m_text = "press 113\n";
    bool m_gave = false;

protected:
    int_type underflow() override {
        if (m_gave) {
            throw std::ios_base::failure("read error");
        }
        m_gave = true;
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
        return traits_type::to_int_type(m_text[0]);
    }
};

TEST(TranscriptDriverErrors, AScriptThatCannotBeReadIsRefused) {
    FailingSource source;
    std::istream in(&source);
    const Outcome r = run(in);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "line 2: the script could not be read to its end\n");
}

} // namespace
