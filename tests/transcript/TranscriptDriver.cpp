#include "tests/transcript/TranscriptDriver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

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
        out << (first ? " " : separator);
        write(item);
        first = false;
    }
    out << '\n';
}

void writeField(std::ostream& out, const char* label, const std::string& value) {
    out << label << ':';
    if (!value.empty()) {
        out << ' ' << value;
    }
    out << '\n';
}

} // namespace

TranscriptDriver::TranscriptDriver() {
    m_engine.Rnd = [this] {
        if (m_randoms.empty()) {
            return 0.0;
        }
        const double r = m_randoms.front();
        m_randoms.pop_front();
        return r;
    };
    m_engine.OpenGame();
}

std::vector<TranscriptDriver::Command> TranscriptDriver::parse(std::istream& in,
                                                               std::vector<ScriptError>& errors) {
    std::vector<Command> commands;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> w = words(line);
        if (w.empty() || w.front().front() == '#') {
            continue;
        }
        Command c;
        if (w.size() == 2 && w[0] == "press" && parseWhole(w[1], c.cell)) {
            c.kind = Command::Kind::Press;
        } else if (w.size() == 2 && w[0] == "rnd" && parseWhole(w[1], c.random) && std::isfinite(c.random) &&
                   c.random >= 0.0 && c.random < 1.0) {
            c.kind = Command::Kind::Rnd;
        } else if (w.size() == 1 && w[0] == "newgame") {
            c.kind = Command::Kind::NewGame;
        } else {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            errors.push_back({number, line});
            continue;
        }
        commands.push_back(c);
    }
    return commands;
}

void TranscriptDriver::execute(const Command& command, std::ostream& out) {
    switch (command.kind) {
    case Command::Kind::Rnd:
        m_randoms.push_back(command.random);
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

    m_board.clearRecords();
    const bool kept = m_engine.Stone_MouseDown(command.cell, 0, 0);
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
            err << "line " << e.line << ": not a command: " << e.text << '\n';
        }
        return 2;
    }
    TranscriptDriver driver;
    for (const auto& c : commands) {
        driver.execute(c, out);
    }
    return 0;
}
