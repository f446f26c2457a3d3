#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The finite number that is the whole of `text`, in any locale.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string lowerCase(std::string_view text);

bool equalIgnoringCase(std::string_view a, std::string_view b);

std::string inQuotes(std::string_view text);

/// The texts with commas between them.
std::string joined(const std::vector<std::string>& texts);

} // namespace host
