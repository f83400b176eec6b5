#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

// Errors raised by the platform services. A command that meets one ends, and the window reports it
// with its general error report; errors found by the planners' own logic are messages instead.
class EPlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number where one is read.
class EConvertError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// A file that cannot be created, opened, read or written, or is shorter than its records.
class EInOutError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// A broken invariant of the system's own logic (a caller that broke a precondition, a structure
// that lost its shape): the condition and its place go to stderr and the process aborts, for going
// on would compute from a corrupt state. On in every build type, unlike assert; it costs the
// comparison it stands for.
[[noreturn]] void PorusenyPredpoklad(const char* predpoklad, const char* soubor, int radek);
#define PREDPOKLAD(podminka)                                                                       \
    ((podminka) ? static_cast<void>(0) : PorusenyPredpoklad(#podminka, __FILE__, __LINE__))

// The system's reason for an error in Czech ("na disku není místo"), for messages that name it.
std::string CeskyDuvod(std::error_code kod);
