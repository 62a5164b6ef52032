// The framework's exception kinds: a base error with a message, the database error, the silent abort,
// conversion and variant errors.
#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// Base of every error the system raises; the message is UTF-8 text meant for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// An error reported by the database engine. `code` is the engine's error number when one is known
// (Oracle style, such as 1 for a unique key), 0 otherwise.
class DatabaseError : public Error {
public:
    explicit DatabaseError(const std::string& message, int code = 0) : Error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// The silent abort: ends the current action; the application's error handler never shows it.
class Abort : public Error {
public:
    Abort() : Error("Operation aborted") {}
};

// A text that does not read as the number, date or Boolean asked for (the framework's EConvertError).
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string& message) : Error(message) {}
};

// A variant operation the framework refuses (EVariantError and its kinds below).
class VariantError : public Error {
public:
    explicit VariantError(const std::string& message) : Error(message) {}
};

// A variant that cannot take the kind asked for: "Could not convert variant of type (Null) into type
// (Double)".
class VariantTypeCastError : public VariantError {
public:
    explicit VariantTypeCastError(const std::string& message) : VariantError(message) {}
};

// A variant value outside the range of the kind asked for.
class VariantOverflowError : public VariantError {
public:
    explicit VariantOverflowError(const std::string& message) : VariantError(message) {}
};

// Raises the silent abort.
[[noreturn]] inline void abort() {
    throw Abort();
}

} // namespace rtl
