/*
 * Builds the windowless board from a text picture, refuses sounds listed as missing, and empties
 * its effect records between presses. It also reads the cell codes back as a digit string or a
 * count.
 */
#include "tests/support/PlainBoard.h"

#include <algorithm>

PlainBoard PlainBoard::fromPicture(std::string_view picture) {
    PlainBoard b;
    std::size_t cell = 0;
    for (const char c : picture) {
        // Every other character, such as a space or a newline, is skipped.
        if (c == '.' || c == 'X' || c == 'O') {
            // Checking before the write makes a 226th cell throw instead of writing past the
            // array.
            if (cell >= b.values.size()) {
                throw std::invalid_argument("board picture has more than 225 cells");
            }
            b.values[cell] = c == 'X' ? 1 : c == 'O' ? 2 : 0;
            b.pictures[cell] = c == 'X' ? CellPicture::Black : c == 'O' ? CellPicture::White : CellPicture::None;
            ++cell;
        }
    }
    // A picture with fewer than 225 cells throws.
    if (cell != b.values.size()) {
        throw std::invalid_argument("board picture must have 225 cells");
    }
    return b;
}

void PlainBoard::playSound(SoundName sound) {
    // A missing sound throws MissingSound carrying its name and is not recorded.
    if (std::find(missingSounds.begin(), missingSounds.end(), sound) != missingSounds.end()) {
        throw MissingSound(std::string(soundName(sound)));
    }
    sounds.push_back(sound);
}

// Values and pictures stay; only the effect records are emptied.
void PlainBoard::clearRecords() {
    texts.clear();
    sounds.clear();
    poofs.clear();
    refreshes.clear();
}

// Cell codes 1, 0, 2 give "102".
std::string PlainBoard::digits() const {
    std::string s;
    for (const auto v : values) {
        s += std::to_string(v);
    }
    return s;
}

int PlainBoard::count(std::int64_t value) const {
    return static_cast<int>(std::count(values.begin(), values.end(), value));
}

std::string_view soundName(SoundName s) {
    switch (s) {
    case SoundName::Pchin:
        return "Pchin";
    case SoundName::Boo:
        return "Boo";
    case SoundName::Pinpon:
        return "Pinpon";
    case SoundName::Wea:
        return "Wea";
    }
    return "?";
}
