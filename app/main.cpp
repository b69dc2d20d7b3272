#include "app/CommandLine.h"
#include "app/Startup.h"
#include "gui/Runtime.h"

#include <cstdio>

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse({argv, static_cast<std::size_t>(argc)});
    if (const std::optional<int> status = line.Answer(stdout, stderr)) {
        return *status;
    }
    // What is left is the toolkit's: it reads its options from here.
    gui::SetArguments(argc, argv);
    return QuorvelMain();
}
