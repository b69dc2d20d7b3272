// Start-up as a whole process: a clean start and quit, and a failure at each step of
// start-up, which is reported and still ends the process through the finalisers.

#include "tests/app/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kAllSteps = {
    "RuntimeInit", "EarlyStartup",    "NewAppInstance", "ApplicationAddMenuHandlers",
    "LateStartup", "MakeDefaultView", "RuntimeRun",     "RuntimePerformFinalizers",
    "RuntimeExit"};

std::vector<std::string> stepsOf(const ChildRun& run) {
    std::vector<std::string> steps;
    for (const auto& line : Lines(run.out)) {
        if (line.starts_with("step ")) {
            steps.push_back(line.substr(5));
        }
    }
    return steps;
}

// The steps up to and including `last`, then the two that always end the process.
std::vector<std::string> stepsEndingAt(const std::string& last) {
    std::vector<std::string> steps;
    for (const auto& step : kAllSteps) {
        steps.push_back(step);
        if (step == last) {
            break;
        }
    }
    steps.push_back("RuntimePerformFinalizers");
    steps.push_back("RuntimeExit");
    return steps;
}

// File > Quit, and the desktop's close request on the board window (made three times:
// once, again during the quit animation, and after it) take the same road: the Quit
// item's command once, the animation to half the board's size, then status 0.
TEST(StartupProcess, StartsAndQuitsThroughTheFileMenuOrTheDesktopsCloseWithStatusZero) {
    for (const char* mode : {"quit", "close"}) {
        SCOPED_TRACE(mode);
        const ChildRun run = RunChild(APP_SCENARIO, {mode});
        ASSERT_TRUE(run.finished) << run.err;
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(stepsOf(run), kAllSteps);
        const auto lines = Lines(run.out);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("quit command")), 1) << run.out;
        EXPECT_EQ(Field(run.out, "board-size"), "325x340") << "the quit animation did not run";
        EXPECT_EQ(Field(run.out, "windows"), "1");
        EXPECT_EQ(Field(run.out, "toolkit"), "1");
        EXPECT_EQ(run.err.find("Unhandled"), std::string::npos) << run.err;
    }
}

struct FailureCase {
    const char* step;
    const char* kind;   // what the step raises: "nil" (the runtime's own) or "std"
    const char* report; // the line on stderr
    const char* windows;
    const char* toolkit; // "0": start-up failed before the library initialised itself
};

// Names the case by its step in test listings.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.step << " " << c.kind;
}

class StartupFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailure, IsReportedAndEndsThroughTheFinalisersWithStatusZero) {
    const FailureCase& c = GetParam();
    const ChildRun run = RunChild(APP_SCENARIO, {"fail-at", c.step, c.kind});
    ASSERT_TRUE(run.finished) << "the process hung after a failed start-up\n" << run.err;
    EXPECT_FALSE(run.crashed) << run.err;
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(stepsOf(run), stepsEndingAt(c.step));
    const auto lines = Lines(run.err);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.report)), 1) << run.err;
    EXPECT_EQ(Field(run.out, "windows"), c.windows) << "board windows left when start-up failed";
    EXPECT_EQ(Field(run.out, "toolkit"), c.toolkit);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, StartupFailure,
    testing::Values(FailureCase{"EarlyStartup", "nil", "Unhandled NilObjectException", "0", "0"},
                    FailureCase{"NewAppInstance", "nil", "Unhandled NilObjectException", "0", "0"},
                    FailureCase{"ApplicationAddMenuHandlers", "std",
                                "Unhandled std::runtime_error: start-up fault", "0", "0"},
                    FailureCase{"LateStartup", "nil", "Unhandled NilObjectException", "0", "1"},
                    FailureCase{"MakeDefaultView", "std", "Unhandled std::runtime_error: start-up fault", "0",
                                "1"},
                    FailureCase{"RuntimeRun", "nil", "Unhandled NilObjectException", "1", "1"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.step); });

} // namespace
