#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

namespace host {

/// Everything that can be written to a stream, joined into one string.
std::string concat(const auto&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

/// A failure whose message is for the user: it names what is wrong, and the way out.
class Error : public std::runtime_error {
public:
    explicit Error(const auto&... pieces) : std::runtime_error(concat(pieces...)) {}
};

} // namespace host
