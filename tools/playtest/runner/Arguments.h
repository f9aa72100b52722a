#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// The words of one script line, taken from left to right. Quotes make one word of several, and
/// `#` outside them starts a comment. A missing or malformed word throws a Failure.
class Arguments {
public:
    explicit Arguments(const std::string& line);

    size_t Left() const { return m_words.size() - m_next; }
    bool NextIsNumber() const;

    std::string Text();
    double Number();
    int Integer();
    Vec3 Vector();
    /// Never negative. Gives `fallback`, when there is one, at the end of the line.
    double Seconds(std::optional<double> fallback = std::nullopt);

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

/// None unless all of `word` is a finite number.
std::optional<double> ParseNumber(const std::string& word);

} // namespace playtest
