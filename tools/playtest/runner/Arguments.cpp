/*
 * Splits a script line into words once, then hands them out from left to right through a single
 * position. The typed readers build on the plain one, so each takes its words for good, even when
 * their content is refused.
 */
#include "playtest/runner/Arguments.h"

#include "playtest/runner/Game.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace playtest {

std::optional<double> ParseNumber(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // `1.5x` stops early and `inf` is not finite, so neither counts as a number.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

Arguments::Arguments(const std::string& line) {
    std::istringstream text(line);
    // Looks at the first character of each word and puts it back. `#` therefore starts a comment
    // only there, and `a#b` stays one word.
    for (char first = 0; text >> first && first != '#';) {
        text.unget();
        if (!(text >> std::quoted(m_words.emplace_back())))
            throw Failure("a quote is not closed");
    }
}

bool Arguments::NextIsNumber() const {
    return Left() > 0 && ParseNumber(m_words[m_next]);
}

std::string Arguments::Text() {
    if (Left() == 0)
        throw Failure("a word is missing");
    return m_words[m_next++];
}

double Arguments::Number() {
    const std::string word = Text();
    const std::optional<double> number = ParseNumber(word);
    if (!number)
        throw Failure("'" + word + "' is not a number");
    return *number;
}

int Arguments::Integer() {
    const double number = Number();
    // `1e3` passes as 1000, while `2.5` does not. The word has been taken already, hence the step
    // back for the message.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw Failure("'" + m_words[m_next - 1] + "' is not a whole number");
    return static_cast<int>(number);
}

Vec3 Arguments::Vector() {
    // Braces fix the order of the three reads as x, y, z.
    return {Number(), Number(), Number()};
}

double Arguments::Seconds(std::optional<double> fallback) {
    const double seconds = Left() == 0 && fallback ? *fallback : Number();
    if (seconds < 0)
        throw Failure("a time cannot be negative");
    return seconds;
}

} // namespace playtest
