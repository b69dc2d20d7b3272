#pragma once

namespace gui {

// The keys the game acts on; every other key is Other. A modifier pressed alone is
// Modifier, so that it can be told apart from a key that means something.
enum class Key { Other, Modifier, Left, Right, Up, Down, Home, End, Space, Return };

struct KeyPress {
    Key key = Key::Other;
    // The letter of a letter key, lower case whatever the modifiers ('n' for Ctrl+N);
    // 0 for any other key.
    char letter = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
};

} // namespace gui
