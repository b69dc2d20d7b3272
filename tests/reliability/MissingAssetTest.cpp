// The game with one of its pictures or sounds missing or unusable: it still starts
// and plays. A missing picture shows nothing; a missing sound is reported where it
// is played, as an unhandled NilObjectException that ends that one handler. A file
// that is no regular file (a named pipe would block a reader forever), a sound far
// too large, or a file that does not decode counts as missing. The first failure of
// each file is named on stderr with its reason, and so is a missing Resources folder.
//
// Each case runs app_scenario's walk (which asks for every asset at least once) from
// a folder laid out like the build: bin/<program> beside Resources/ with one file
// damaged. All cases run side by side as child processes, started once for the suite.

#include "engine/StatusTexts.h"
#include "tests/app/ChildProcess.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kCenter = 112;

// The 17 pictures and 4 sounds of the catalogue.
const std::vector<std::string> kAssets = {
    "Black.png",   "White.png",    "Backpicture.png", "WoodButton0.png", "WoodButton1.png", "gButton.png",
    "rButton.png", "rButtonX.png", "yButton.png",     "yButtonD.png",    "poof0.png",       "poof1.png",
    "poof2.png",   "poof3.png",    "poof4.png",       "SliderHead",      "SliderLine",      "Pinpon.aiff",
    "Boo.aiff",    "Pchin.aiff",   "Wea.aiff"};

// What is done to one file of the Resources folder.
enum class Damage { None, Removed, Pipe, Huge, Garbage, NoResourcesFolder };

struct AssetCase {
    std::string file;
    Damage damage;
    const char* reason; // the start of the reason given on stderr
};

// Every asset removed in turn, then other ways a file can be unusable.
const std::vector<AssetCase>& assetCases() {
    static const std::vector<AssetCase> cases = [] {
        std::vector<AssetCase> all{{"", Damage::None, ""}};
        for (const auto& file : kAssets) {
            all.push_back({file, Damage::Removed, "no such file"});
        }
        all.push_back({"Backpicture.png", Damage::Pipe, "not a regular file"});
        all.push_back({"Black.png", Damage::Pipe, "not a regular file"});
        all.push_back({"quorvel.png", Damage::Pipe, "not a regular file"});
        all.push_back({"Help/index.html", Damage::Pipe, "not a regular file"});
        all.push_back({"Pchin.aiff", Damage::Pipe, "not a regular file"});
        all.push_back({"Pchin.aiff", Damage::Huge, "too large"});
        // SDL_mixer's reason once it has read the AIFF header; a file it cannot tell
        // as AIFF at all gets "Unrecognized file type" instead.
        all.push_back({"Wea.aiff", Damage::Garbage, "Bad AIFF"});
        all.push_back({"White.png", Damage::Garbage, ""});
        all.push_back({"", Damage::NoResourcesFolder, ""});
        return all;
    }();
    return cases;
}

std::string caseName(const AssetCase& c) {
    static const std::map<Damage, std::string> kDamage = {
        {Damage::None, "Nothing"},        {Damage::Removed, ""},
        {Damage::Pipe, "PipeFor_"},       {Damage::Huge, "HugeFileFor_"},
        {Damage::Garbage, "GarbageFor_"}, {Damage::NoResourcesFolder, "NoResourcesFolder"}};
    std::string name = kDamage.at(c.damage) + c.file;
    for (char& ch : name) {
        if (ch == '.' || ch == '/') {
            ch = '_';
        }
    }
    return name;
}

// Whether the case leaves the catalogue without that asset.
bool lacks(const AssetCase& c, const std::string& file) {
    return c.damage == Damage::NoResourcesFolder || (c.damage != Damage::None && c.file == file);
}

void damage(const AssetCase& c, const fs::path& resources) {
    const fs::path file = resources / c.file;
    switch (c.damage) {
    case Damage::None:
        break;
    case Damage::Removed:
        fs::remove(file);
        break;
    case Damage::Pipe:
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
        break;
    case Damage::Huge:
        // Sparse: a gigabyte that takes no room on the disk.
        fs::resize_file(file, std::uintmax_t{1} << 30);
        break;
    case Damage::Garbage: {
        // An AIFF file's header, then text: a reader gets past the header before it
        // fails. The whole sequence, zero bytes included, is written.
        using namespace std::string_view_literals;
        static constexpr std::string_view kGarbage = "FORM\0\0\0\4AIFF this is no sound or picture"sv;
        static_assert(kGarbage.size() == 40);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(kGarbage.data(), kGarbage.size());
        break;
    }
    case Damage::NoResourcesFolder:
        fs::remove_all(resources);
        break;
    }
}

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
        for (const auto& c : assetCases()) {
            const fs::path root = fs::path(m_dir.path().toStdString()) / caseName(c);
            fs::create_directories(root / "bin");
            fs::copy(resources, root / "Resources", fs::copy_options::recursive);
            damage(c, root / "Resources");
            const fs::path copy = root / "bin" / program.filename();
            std::error_code linkError;
            fs::create_hard_link(program, copy, linkError);
            if (linkError) {
                fs::copy_file(program, copy);
            }
            commands.push_back({copy.string(), {"walk"}});
            m_roots[caseName(c)] = root;
        }
        const std::vector<ChildRun> runs = RunChildren(commands, 60000);
        for (std::size_t i = 0; i < assetCases().size(); ++i) {
            m_runs[caseName(assetCases()[i])] = runs[i];
        }
    }

    const ChildRun& run(const AssetCase& c) const { return m_runs.at(caseName(c)); }
    const fs::path& root(const AssetCase& c) const { return m_roots.at(caseName(c)); }

private:
    QTemporaryDir m_dir;
    std::map<std::string, ChildRun> m_runs;
    std::map<std::string, fs::path> m_roots;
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
void expectPicturesAgree(const std::string& board, const std::string& pictures, const AssetCase& c) {
    ASSERT_EQ(board.size(), 225u);
    ASSERT_EQ(pictures.size(), 225u);
    for (std::size_t i = 0; i < board.size(); ++i) {
        char expected = 0;
        switch (board[i]) {
        case '1':
            expected = lacks(c, "Black.png") ? '-' : 'b';
            break;
        case '2':
            expected = lacks(c, "White.png") ? '-' : 'w';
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

// The program's own lines about its assets ("quorvel: ..." on stderr).
std::vector<std::string> assetReports(const std::string& err) {
    std::vector<std::string> reports;
    for (const auto& line : Lines(err)) {
        if (line.starts_with("quorvel: ")) {
            reports.push_back(line);
        }
    }
    return reports;
}

class MissingAsset : public testing::TestWithParam<AssetCase> {};

TEST_P(MissingAsset, StartsPlaysAndReportsOnlyAMissingSoundWhereItIsPlayed) {
    const AssetCase& c = GetParam();
    const ChildRun& run = layouts().run(c);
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
    std::set<std::string> expectedParts;
    for (const auto& [sound, parts] : kReportedIn) {
        if (lacks(c, sound)) {
            expectedParts.insert(parts.begin(), parts.end());
        }
    }
    EXPECT_EQ(reportedParts, expectedParts) << run.err;

    // One line names the damaged file and why it failed; a missing folder is named
    // once at start-up instead, with nothing said of each file in it.
    const auto reports = assetReports(run.err);
    const fs::path resources = layouts().root(c) / "Resources";
    switch (c.damage) {
    case Damage::None:
        EXPECT_TRUE(reports.empty()) << run.err;
        break;
    case Damage::NoResourcesFolder:
        ASSERT_EQ(reports.size(), 1u) << run.err;
        EXPECT_EQ(reports[0], "quorvel: the data folder is missing: looked for " +
                                  (layouts().root(c) / "share/games/quorvel").string() + " and " +
                                  resources.string() + ": no pictures or sounds");
        EXPECT_LT(run.err.find(reports[0]), run.err.find("== opened")) << "said at start-up";
        break;
    default: {
        ASSERT_EQ(reports.size(), 1u) << run.err;
        const std::string prefix = "quorvel: cannot load " + (resources / c.file).string() + ": ";
        EXPECT_TRUE(reports[0].starts_with(prefix + c.reason)) << reports[0];
        EXPECT_GT(reports[0].size(), prefix.size()) << "a reason is given";
        break;
    }
    }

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
    if (lacks(c, "Pchin.aiff")) {
        EXPECT_EQ(afterMove[kCenter + 1], '0');
        EXPECT_EQ(blacks, 1);
    } else {
        EXPECT_EQ(afterMove[kCenter + 1], '2');
        EXPECT_EQ(blacks, 2);
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        expectPicturesAgree(boards[i], pictures[i], c);
    }

    // The endings set their texts before their sounds, so a missing ending sound
    // still leaves the right text.
    const bool turnsRun = !lacks(c, "Pchin.aiff");
    EXPECT_EQ(Field(run.out, "user-five status"), turnsRun ? StatusText::UserWins : StatusText::GameStart);
    EXPECT_EQ(Field(run.out, "mac-five status"),
              turnsRun ? StatusText::MacWinsByFive : StatusText::GameStart);
}

INSTANTIATE_TEST_SUITE_P(EachAsset, MissingAsset, testing::ValuesIn(assetCases()),
                         [](const testing::TestParamInfo<AssetCase>& info) { return caseName(info.param); });

} // namespace
