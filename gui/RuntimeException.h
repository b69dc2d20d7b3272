#pragma once

#include <stdexcept>
#include <string>

namespace gui {

// The base of every exception the library raises itself. The event dispatch names
// an escaped exception by its Kind() in its report.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
    virtual const char* Kind() const noexcept { return "RuntimeException"; }
};

// Raised on any use of a nil object: playing a sound that failed to load, asking a
// nil picture for its size, following a control-array lookup that found no member.
class NilObjectException : public RuntimeException {
public:
    NilObjectException() : RuntimeException("NilObjectException") {}
    const char* Kind() const noexcept override { return "NilObjectException"; }
};

} // namespace gui
