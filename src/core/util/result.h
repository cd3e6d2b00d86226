// Errors that a person must see travel up to the window as values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace bail {

// What kind of failure an error reports, for the callers whose message
// depends on it (a file that cannot be read is not one that cannot be written).
enum class failure { other, read, write, damaged };

struct error {
    std::string message;
    failure kind = failure::other;
};

// The outcome of an operation that produces nothing but may fail.
class [[nodiscard]] status {
public:
    status() = default;
    status(error e) : error_(std::move(e)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return error_->message; }
    const bail::error& err() const { return *error_; }

private:
    std::optional<bail::error> error_;
};

// A value or the error that kept it from being made.
template <class T>
class [[nodiscard]] result {
public:
    result(T value) : v_(std::move(value)) {}
    result(error e) : v_(std::move(e)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    // By value, so that `for (auto& x : f().value())` never dangles.
    T value() && { return std::get<0>(std::move(v_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const bail::error& err() const { return std::get<1>(v_); }
    const std::string& message() const { return err().message; }
    // Passes the failure on to a caller that returns a status.
    operator status() const { return ok() ? status{} : status{err()}; }

private:
    std::variant<T, bail::error> v_;
};

// An error's message is a clause that other messages can take in ("cannot
// save rep.txt: it is a folder"): it starts with a lower-case word, never a
// name, and has no full stop. Where it reaches a person on its own it reads
// as a sentence: its first letter a capital, a full stop at its end (unless
// it ends a sentence already). Each line of a message of several lines is
// made a sentence of its own; an empty line stays empty.
std::string sentence(std::string_view clause);

}  // namespace bail
