#pragma once

#include <string>
#include <vector>

// One run of a program as a child process, with what it wrote and how it ended.
struct ChildRun {
    bool finished = false; // false: it did not end in time and was killed
    bool crashed = false;  // ended by a signal
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Runs program with args, offscreen and silent, with a fresh HOME; waits at most
// timeoutMs.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args, int timeoutMs = 20000);

// Runs several children side by side; the results in the order given.
struct ChildCommand {
    std::string program;
    std::vector<std::string> args;
};
std::vector<ChildRun> RunChildren(const std::vector<ChildCommand>& commands, int timeoutMs = 30000);

// The lines of text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// The value after "key " on the first line that starts with it; empty if none.
std::string Field(const std::string& text, const std::string& key);
