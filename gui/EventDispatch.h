#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace gui {

// Reports an exception that escaped a handler on stderr, naming its kind and the
// event ("Unhandled NilObjectException in MouseDown").
void ReportUnhandled(std::string_view event, std::exception_ptr error);

// Runs one handler through the installed exception helper (see Runtime.h).
// Returns the caught exception, or null when the handler ended normally.
std::exception_ptr CallThroughExceptionHelper(const std::function<void()>& handler);

// Every call from Qt into a handler goes through here: whatever escapes the handler
// is reported and the program goes on with the next event. A handler with a result
// that fails gives the result's default (a MouseDown that fails lets the press go).
template <class F> auto Dispatch(std::string_view event, F&& handler) -> std::invoke_result_t<F> {
    using Result = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<Result>) {
        std::exception_ptr error;
        try {
            error = CallThroughExceptionHelper(std::forward<F>(handler));
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            ReportUnhandled(event, error);
        }
    } else {
        Result result{};
        std::exception_ptr error;
        try {
            error = CallThroughExceptionHelper([&] { result = handler(); });
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            ReportUnhandled(event, error);
            return Result{};
        }
        return result;
    }
}

} // namespace gui
