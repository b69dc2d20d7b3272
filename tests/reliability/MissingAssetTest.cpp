// The game with one of its pictures or sounds missing: it still starts and plays.
// A missing picture shows nothing; a missing sound is reported where it is played,
// as an unhandled NilObjectException that ends that one handler.
//
// Each case runs app_scenario's walk (which asks for every asset at least once) from
// a folder laid out like the build: bin/<program> beside Resources/ minus one file.
// All cases run side by side as child processes, started once for the whole suite.

#include "engine/StatusTexts.h"
#include "tests/app/ChildProcess.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kNothingMissing = "";
constexpr int kCentre = 112;

// The 17 pictures and 4 sounds of the catalogue.
const std::vector<std::string> kAssets = {
    "Black.png",   "White.png",    "Backpicture.png", "WoodButton0.png", "WoodButton1.png", "gButton.png",
    "rButton.png", "rButtonX.png", "yButton.png",     "yButtonD.png",    "poof0.png",       "poof1.png",
    "poof2.png",   "poof3.png",    "poof4.png",       "SliderHead",      "SliderLine",      "Pinpon.aiff",
    "Boo.aiff",    "Pchin.aiff",   "Wea.aiff"};

// The parts of the walk in which each sound is played.
const std::map<std::string, std::set<std::string>> kReportedIn = {
    {"Boo.aiff", {"refused"}},
    {"Pchin.aiff", {"move", "user-five", "mac-five"}},
    {"Pinpon.aiff", {"user-five"}},
    {"Wea.aiff", {"mac-five"}},
};

// One temporary install per case, made before the children start.
class Layouts {
public:
    Layouts() {
        const fs::path program = APP_SCENARIO;
        const fs::path resources = program.parent_path().parent_path() / "Resources";
        std::vector<ChildCommand> commands;
        std::vector<std::string> cases = kAssets;
        cases.insert(cases.begin(), kNothingMissing);
        for (const auto& missing : cases) {
            const fs::path root =
                fs::path(m_dir.path().toStdString()) / (missing.empty() ? "complete" : missing);
            fs::create_directories(root / "bin");
            fs::copy(resources, root / "Resources", fs::copy_options::recursive);
            if (!missing.empty()) {
                fs::remove(root / "Resources" / missing);
            }
            const fs::path copy = root / "bin" / program.filename();
            std::error_code linkError;
            fs::create_hard_link(program, copy, linkError);
            if (linkError) {
                fs::copy_file(program, copy);
            }
            commands.push_back({copy.string(), {"walk"}});
        }
        const std::vector<ChildRun> runs = RunChildren(commands, 60000);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            m_runs[cases[i]] = runs[i];
        }
    }

    const ChildRun& run(const std::string& missing) const { return m_runs.at(missing); }

private:
    QTemporaryDir m_dir;
    std::map<std::string, ChildRun> m_runs;
};

const Layouts& layouts() {
    static const Layouts instance;
    return instance;
}

// The parts of the walk ("== part" on stderr) in which an unhandled exception was reported.
std::map<std::string, std::vector<std::string>> reportsByPart(const std::string& err) {
    std::map<std::string, std::vector<std::string>> reports;
    std::string part = "start-up";
    for (const auto& line : Lines(err)) {
        if (line.starts_with("== ")) {
            part = line.substr(3);
        } else if (line.starts_with("Unhandled")) {
            reports[part].push_back(line);
        }
    }
    return reports;
}

// Every cell's picture agrees with its value; a missing stone picture shows nothing.
void expectPicturesAgree(const std::string& board, const std::string& pictures, const std::string& missing) {
    ASSERT_EQ(board.size(), 225u);
    ASSERT_EQ(pictures.size(), 225u);
    for (std::size_t i = 0; i < board.size(); ++i) {
        char expected = 0;
        switch (board[i]) {
        case '1':
            expected = missing == "Black.png" ? '-' : 'b';
            break;
        case '2':
            expected = missing == "White.png" ? '-' : 'w';
            break;
        case '0':
            EXPECT_TRUE(pictures[i] == '-' || pictures[i] == 'o')
                << "cell " << i << " empty but shows a stone";
            continue;
        default:
            ADD_FAILURE() << "cell " << i << " holds " << board[i];
            continue;
        }
        EXPECT_EQ(pictures[i], expected) << "cell " << i;
    }
}

class MissingAsset : public testing::TestWithParam<std::string> {};

TEST_P(MissingAsset, StartsPlaysAndReportsOnlyAMissingSoundWhereItIsPlayed) {
    const std::string& missing = GetParam();
    const ChildRun& run = layouts().run(missing);
    ASSERT_TRUE(run.finished) << "did not end\n" << run.err;
    ASSERT_FALSE(run.crashed) << run.err;
    EXPECT_EQ(run.exitStatus, 0);

    // Started, walked to its end, quit.
    const auto lines = Lines(run.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "step RuntimeRun"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "step RuntimeExit"), lines.end());
    EXPECT_NE(run.err.find("== end"), std::string::npos) << run.err;

    std::set<std::string> reportedParts;
    for (const auto& [part, reports] : reportsByPart(run.err)) {
        reportedParts.insert(part);
        for (const auto& report : reports) {
            EXPECT_EQ(report, "Unhandled NilObjectException in MouseDown") << "in " << part;
        }
    }
    const auto expected = kReportedIn.find(missing);
    EXPECT_EQ(reportedParts, expected == kReportedIn.end() ? std::set<std::string>{} : expected->second)
        << run.err;

    // The first move: without the placing sound the turn ends before the user's
    // stone is shown; otherwise the stone stands and the computer has answered.
    std::vector<std::string> boards;
    std::vector<std::string> pictures;
    for (const auto& line : lines) {
        if (line.starts_with("board ")) {
            boards.push_back(line.substr(6));
        } else if (line.starts_with("pictures ")) {
            pictures.push_back(line.substr(9));
        }
    }
    ASSERT_EQ(boards.size(), 2u) << run.out;
    ASSERT_EQ(pictures.size(), 2u) << run.out;
    const std::string& afterMove = boards[0];
    const auto blacks = std::count(afterMove.begin(), afterMove.end(), '1');
    if (missing == "Pchin.aiff") {
        EXPECT_EQ(afterMove[kCentre + 1], '0');
        EXPECT_EQ(blacks, 1);
    } else {
        EXPECT_EQ(afterMove[kCentre + 1], '2');
        EXPECT_EQ(blacks, 2);
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        expectPicturesAgree(boards[i], pictures[i], missing);
    }

    // The endings set their texts before their sounds, so a missing ending sound
    // still leaves the right text.
    const bool turnsRun = missing != "Pchin.aiff";
    EXPECT_EQ(Field(run.out, "user-five status"), turnsRun ? StatusText::UserWins : StatusText::GameStart);
    EXPECT_EQ(Field(run.out, "mac-five status"),
              turnsRun ? StatusText::MacWinsByFive : StatusText::GameStart);
}

INSTANTIATE_TEST_SUITE_P(EachAsset, MissingAsset, testing::ValuesIn([] {
                             std::vector<std::string> cases = kAssets;
                             cases.insert(cases.begin(), kNothingMissing);
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.empty() ? "Nothing" : info.param;
                             for (char& c : name) {
                                 if (c == '.') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

} // namespace
