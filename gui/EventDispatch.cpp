/*
 * Turns an exception that escaped a handler into one stderr line. The kind comes from
 * RuntimeException::Kind or the demangled C++ type name.
 */
#include "gui/EventDispatch.h"

#include "gui/Runtime.h"
#include "gui/RuntimeException.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace gui {
namespace {

std::string demangled(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // If demangling fails, the mangled name is used; freeing a null result does nothing.
    std::string result = (status == 0 && readable) ? readable : name;
    std::free(readable);
    return result;
}

} // namespace

void ReportUnhandled(std::string_view event, std::exception_ptr error) {
    std::string kind = "exception";
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        kind = e.Kind();
        message = e.what();
    } catch (const std::exception& e) {
        kind = demangled(typeid(e).name());
        message = e.what();
    } catch (...) {
    }
    std::string line = "Unhandled " + kind;
    if (!event.empty()) {
        line += " in " + std::string(event);
    }
    // A message equal to the kind is dropped, so the line never reads "Unhandled X: X".
    if (!message.empty() && message != kind) {
        line += ": " + message;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace gui
