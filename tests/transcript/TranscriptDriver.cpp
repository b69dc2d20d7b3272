/*
 * Turns a text script into commands and plays them against a GameEngine wired to a PlainBoard and
 * a ScriptedRandom, printing a record for each press and newgame. runScript first parses the whole
 * input. parse reads bounded lines with readLine, splits them with words and hands each
 * non-comment line to parseCommand. Any error makes runScript print the errors and return 2 before
 * a fresh driver plays anything. execute sends rnd values into the random queue, and clears the
 * board's records before a press so the printed sounds, texts and poofs belong to that press
 * alone. printable escapes the script bytes quoted in error messages.
 */
#include "tests/transcript/TranscriptDriver.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

namespace {

// Splitting with >> skips runs of whitespace, so leading, trailing and repeated spaces, tabs and a
// trailing \r vanish; a blank line gives an empty vector.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// The text with every byte that would not show as itself written as \xNN: control
// characters, DEL, and bytes that are not part of a well-formed UTF-8 character. A
// backslash is doubled, so an escape can't be mistaken for text.
std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte. Continuation bytes 0x80 to 0xBF, 0xC0, 0xC1 and
        // 0xF5 upward give 0, because none of them starts a character; 0xE9, for example, gives 3.
        const std::size_t length = byte < 0x80                   ? 1
                                   : byte >= 0xC2 && byte < 0xE0 ? 2
                                   : byte >= 0xE0 && byte < 0xF0 ? 3
                                   : byte >= 0xF0 && byte < 0xF5 ? 4
                                                                 : 0;
        // An ASCII byte passes unless it is a control byte or DEL; a longer character must also
        // fit wholly inside the text.
        bool wellFormed =
            length == 1 ? byte >= 0x20 && byte != 0x7F : length != 0 && i + length <= text.size();
        // Each following byte must have the form 10xxxxxx. E9 BB 92 passes, but E9 BB followed by
        // a space fails at k == 2 because 0x20 & 0xC0 is 0.
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // The backslash is tested first because it is printable ASCII and would otherwise be
        // copied unchanged.
        if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (wellFormed) {
            out.append(text, i, length);
            i += length;
        } else {
            // Only the one byte is escaped and i advances by one, so the bytes after a broken lead
            // are judged afresh. For 0x1B, 0x1B >> 4 is 1 and 0x1B & 0xF is B, giving \x1B.
            static constexpr std::string_view kHex = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            ++i;
        }
    }
    return out;
}

// The whole token must be consumed. "1.5" read as a whole number stops at the dot and is refused,
// and 99999999999999999999 gives result_out_of_range for int64.
template <typename Number> bool parseWhole(const std::string& token, Number& value) {
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

// The separator goes between items only, so an empty list prints as nothing at all.
template <typename List, typename Write>
void writeList(std::ostream& out, const char* label, const List& items, const char* separator, Write write) {
    out << label << ':';
    bool first = true;
    for (const auto& item : items) {
        // The first item follows the colon after one space, so two sounds print as "sounds: a,b".
        out << (first ? " " : separator);
        write(item);
        first = false;
    }
    out << '\n';
}

void writeField(std::ostream& out, const char* label, const std::string& value) {
    out << label << ':';
    // An empty value leaves "label:" with no trailing space, as writeList does for an empty list.
    if (!value.empty()) {
        out << ' ' << value;
    }
    out << '\n';
}

enum class LineRead { Line, TooLong, End, Unreadable };

// Reads one line without its newline. A line longer than the bound is passed over
// whole, so no line can take more memory than the bound.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // The extra slot holds the NUL that getline stores, so a line of exactly kMaxLineLength
    // characters fits, and a longer one fills the buffer and sets failbit.
    std::array<char, TranscriptDriver::kMaxLineLength + 1> buffer{};
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // A read error, including an exception thrown by the stream buffer, sets badbit without
    // rethrowing.
    if (in.bad()) {
        return LineRead::Unreadable;
    }
    // failbit without eof means the bound was reached before a newline. Clearing and ignoring
    // through the next newline makes the next call start on the following line.
    if (in.fail() && !in.eof()) {
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return in.bad() ? LineRead::Unreadable : LineRead::TooLong;
    }
    // A last line without a newline has got > 0 and is still returned; an empty line has got == 1,
    // counting its newline, so it is not taken as the end.
    if (got == 0 && in.eof()) {
        return LineRead::End;
    }
    // gcount counts the newline when there was one; the line may hold NUL bytes.
    line.assign(buffer.data(), in.eof() ? got : got - 1);
    return LineRead::Line;
}

// Why the words are no command, or empty when they make one into `c`.
std::string parseCommand(const std::vector<std::string>& w, TranscriptDriver::Command& c) {
    using Kind = TranscriptDriver::Command::Kind;
    // w is never empty here, because parse only calls this for lines with a word. Any int64 is
    // accepted, negative or off the board.
    if (w[0] == "press") {
        if (w.size() != 2 || !parseWhole(w[1], c.cell)) {
            return "press takes one argument, the cell: a whole number such as 113 (0 to 224 lie on the "
                   "board)";
        }
        c.kind = Kind::Press;
        return {};
    }
    if (w[0] == "rnd") {
        // A double read by from_chars also accepts "inf" and "nan", hence isfinite; "rnd 1" fails
        // the < 1 bound.
        if (w.size() != 2 || !parseWhole(w[1], c.random) || !std::isfinite(c.random) || c.random < 0.0 ||
            c.random >= 1.0) {
            return "rnd takes one argument, a number from 0 up to but not including 1, such as 0.55";
        }
        c.kind = Kind::Rnd;
        return {};
    }
    if (w[0] == "newgame") {
        if (w.size() != 1) {
            return "newgame takes no argument";
        }
        c.kind = Kind::NewGame;
        return {};
    }
    // The unknown word is escaped because it is echoed back. Matching is case-sensitive, so
    // "PRESS" is refused.
    return "not a command: \"" + printable(w[0]) + "\" (the commands are press, rnd and newgame)";
}

} // namespace

TranscriptDriver::TranscriptDriver() {
    // Rnd is set before OpenGame so the engine draws from the scripted queue from its first call
    // on.
    m_engine.Rnd = m_randoms.source();
    m_engine.OpenGame();
}

std::vector<TranscriptDriver::Command> TranscriptDriver::parse(std::istream& in,
                                                               std::vector<ScriptError>& errors) {
    std::vector<Command> commands;
    std::size_t number = 0;
    std::string line;
    for (;;) {
        const LineRead read = readLine(in, line);
        if (read == LineRead::End) {
            break;
        }
        // Every line read counts, including comments, blank and overlong lines, so the reported
        // numbers match the script. The count also rises before the Unreadable check, so that
        // error names the line that could not be read.
        ++number;
        if (read == LineRead::Unreadable) {
            errors.push_back({number, "the script could not be read to its end", {}});
            break;
        }
        if (read == LineRead::TooLong) {
            errors.push_back({number, "longer than " + std::to_string(kMaxLineLength) + " characters", {}});
        } else if (const std::vector<std::string> w = words(line); !w.empty() && w.front().front() != '#') {
            Command c;
            if (const std::string reason = parseCommand(w, c); reason.empty()) {
                commands.push_back(c);
            } else {
                // line is not empty here because it has a word. The \r is dropped only from the
                // quoted text, since words already ignored it, so "PRESS 113\r" is quoted as
                // "PRESS 113".
                if (line.back() == '\r') {
                    line.pop_back();
                }
                errors.push_back({number, reason, line});
            }
        }
        // Each line adds at most one error, so the count meets kMaxErrors exactly. The notice is
        // added as one more entry, giving kMaxErrors + 1.
        if (errors.size() == kMaxErrors) {
            errors.push_back({number, "too many mistakes; the rest of the script was not read", {}});
            break;
        }
        // Reading stops as soon as the count reaches kMaxCommands, without looking at later lines.
        // The entry makes errors non-empty, so runScript refuses the script.
        if (commands.size() == kMaxCommands) {
            errors.push_back({number, "more than " + std::to_string(kMaxCommands) + " commands", {}});
            break;
        }
    }
    return commands;
}

void TranscriptDriver::execute(const Command& command, std::ostream& out) {
    switch (command.kind) {
    case Command::Kind::Rnd:
        m_randoms.push(command.random);
        return;
    case Command::Kind::NewGame:
        m_engine.NewGame();
        m_board.clearRecords();
        out << "newgame\n";
        writeBoardAndState(out);
        return;
    case Command::Kind::Press:
        break;
    }

    // Clearing first leaves only what this press produced in the lists printed below.
    m_board.clearRecords();
    const bool kept = m_engine.Stone_MouseDown(command.cell, 0, 0);
    // The engine's answer prints as True or False.
    out << "press " << command.cell << " -> " << (kept ? "True" : "False") << '\n';
    writeList(out, "sounds", m_board.sounds, ",", [&](SoundName s) { out << soundName(s); });
    writeList(out, "texts", m_board.texts, " | ", [&](const std::string& t) { out << t; });
    writeList(out, "poof", m_board.poofs, " | ",
              [&](const PlainBoard::Poof& p) { out << p.x << ',' << p.y; });
    writeBoardAndState(out);
    writeField(out, "lineString", m_engine.lineString);
    writeField(out, "selectString", m_engine.selectString);
    writeField(out, "putAbleStone", m_engine.putAbleStone);
    writeField(out, "noStringAll", m_engine.noStringAll);
    writeField(out, "selectStringAll", m_engine.selectStringAll);
}

void TranscriptDriver::writeBoardAndState(std::ostream& out) const {
    out << "board: " << m_board.digits() << '\n';
    out << "state: playing=" << (m_engine.playing ? 1 : 0) << " oldThree=" << m_engine.oldThree << '\n';
}

int TranscriptDriver::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
    std::vector<ScriptError> errors;
    const std::vector<Command> commands = parse(in, errors);
    if (!errors.empty()) {
        for (const auto& e : errors) {
            // Each error prints as "line N: reason", followed by ": text" with the text escaped
            // when a line is quoted.
            err << "line " << e.line << ": " << e.reason;
            if (!e.text.empty()) {
                err << ": " << printable(e.text);
            }
            err << '\n';
        }
        return 2;
    }
    // A new driver means play always starts from the opening position, whatever the caller holds.
    TranscriptDriver driver;
    for (const auto& c : commands) {
        driver.execute(c, out);
    }
    return 0;
}
