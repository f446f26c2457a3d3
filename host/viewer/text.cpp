/*
 * Prepares text for messages and compares names without regard to letter case.
 */
#include "host/viewer/text.h"

#include "host/runtime/error.h"

#include <QString>

namespace host {

std::string lowerCase(std::string_view text) {
    // QString lowers by Unicode's rules whatever the locale, so accented letters match in either
    // case too.
    return QString::fromUtf8(text).toLower().toStdString();
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return lowerCase(a) == lowerCase(b);
}

std::string inQuotes(std::string_view text) {
    return concat('"', text, '"');
}

std::string joined(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += list.empty() ? text : ", " + text;
    return list;
}

} // namespace host
