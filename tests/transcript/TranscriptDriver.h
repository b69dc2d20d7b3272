#pragma once

#include "engine/GameEngine.h"
#include "tests/support/PlainBoard.h"
#include "tests/support/ScriptedRandom.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Plays a scripted game through the engine on a plain board and prints one canonical
// record per press, so a whole game can be read, diffed and kept as a golden file.
//
// @code
//   std::istringstream script("rnd 0.5\npress 113\n");
//   std::ostringstream out, err;
//   const int status = TranscriptDriver::runScript(script, out, err); // 0, or 2 for a bad script
// @endcode
//
// Script, one command a line (blank lines and lines starting with "#" are skipped):
//   press K    a press on cell K (any integer: off-board indices are pressed as well)
//   rnd R      queue R (0 <= R < 1) as the next value the random move draws; an empty
//              queue draws 0
//   newgame    the engine's side of the new-game button
class TranscriptDriver {
public:
    struct Command {
        enum class Kind { Press, Rnd, NewGame };
        Kind kind = Kind::Press;
        std::int64_t cell = 0;
        double random = 0.0;
    };

    struct ScriptError {
        std::size_t line = 0; // 1-based
        std::string reason;
        std::string text; // the line as written, empty when the reason says it all
    };

    // Bounds on what a script may be, so no input can exhaust memory: a longer line is
    // a mistake, and reading stops at the first of too many mistakes or commands.
    static constexpr std::size_t kMaxLineLength = 4096;
    static constexpr std::size_t kMaxErrors = 20;
    static constexpr std::size_t kMaxCommands = 1'000'000;

    // Starts the game as the window opens it: black on the centre, game on.
    TranscriptDriver();

    // Reads a whole script. Every line that is no command is reported in `errors` with
    // the reason; the commands of the good lines are returned either way.
    static std::vector<Command> parse(std::istream& in, std::vector<ScriptError>& errors);

    // Runs one command and writes its record (nothing for "rnd").
    void execute(const Command& command, std::ostream& out);

    // The whole program: parse, refuse a bad or unreadable script with exit status 2
    // before playing any of it, else play it and answer 0.
    static int runScript(std::istream& in, std::ostream& out, std::ostream& err);

    const PlainBoard& board() const { return m_board; }
    const GameEngine& engine() const { return m_engine; }

private:
    PlainBoard m_board;
    GameEngine m_engine{m_board};
    ScriptedRandom m_randoms;

    void writeBoardAndState(std::ostream& out) const;
};
