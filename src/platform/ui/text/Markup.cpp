/*
 * Splits marked-up text into symbols that carry their own look. ParseMarkup and StripMarkup offer
 * the front of the text to Parser::TakeTag and, when that refuses, take one character or byte off
 * themselves, so each round shortens the text. The parser holds the open tags as state, which Add
 * stamps on a symbol as it arrives. A tag that is unknown or has a bad value thus stays in the
 * text as written.
 */
#include "platform/ui/text/Markup.h"

#include "platform/core/HexColor.h"

#include <charconv>
#include <map>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Takes one UTF-8 character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    // The leading ones of the first byte give the length, and the bits after them are data. For
    // the bytes C3 A9 the length is 2, C3 leaves 3, and 3 << 6 | 0x29 is E9.
    char32_t character = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is left in place and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
    }
    return character;
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, unsigned> kNamed{
        {"black", 0x000000}, {"blue", 0x4db8ff},  {"cyan", 0x5cf0ff},
        {"green", 0x7be33c}, {"grey", 0xaab4c8},  {"orange", 0xffa02e},
        {"red", 0xff5548},   {"white", 0xffffff}, {"yellow", 0xffe03b}};
    if (const auto named = kNamed.find(value); named != kNamed.end())
        return Rgb(named->second);
    return ParseHexColor(value);
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    value.remove_suffix(percent);
    float size = 0;
    // The whole value must be a number, so 12px fails. Writing the range as a negated test refuses
    // NaN as well.
    if (std::from_chars(value.begin(), value.end(), size).ptr != value.end() ||
        !(size > 0 && size < 1e4f))
        return std::nullopt;
    // The base is the style's size, not that of an enclosing tag, so 50% inside 50% is still half.
    return percent ? baseSize * size / 100 : size;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : m_style(style) {}

    /// When a tag starts `text`, applies it and takes it off.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.front() == '<' ? text.find('>') : text.npos;
        if (end == text.npos)
            return false;
        const std::string_view tag = text.substr(1, end - 1);
        const size_t equals = tag.find('=');
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (!Apply(tag.substr(0, equals), value))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void Add(Symbol symbol) {
        symbol.size = m_sizes.empty() ? m_style.size : m_sizes.back();
        symbol.bold = m_style.bold || m_bold;
        symbol.italic = (m_style.italic || m_italic) && symbol.kind == Symbol::Kind::Character;
        symbol.colored = !m_colors.empty();
        symbol.color = symbol.colored ? m_colors.back() : kWhite;
        symbols.push_back(std::move(symbol));
    }

    std::vector<Symbol> symbols;

private:
    // Bold and italic are switches, so one closing tag ends however many were opened. Colours and
    // sizes nest: after red, blue and one closing tag, the colour is red again.
    bool Apply(std::string_view name, std::string_view value) {
        if (name == "b" || name == "/b")
            m_bold = name == "b";
        else if (name == "i" || name == "/i")
            m_italic = name == "i";
        else if (name == "color")
            return Push(m_colors, ParseColor(value));
        else if (name == "/color")
            Pop(m_colors);
        else if (name == "size")
            return Push(m_sizes, ParseSize(value, m_style.size));
        else if (name == "/size")
            Pop(m_sizes);
        else if ((name == "icon" || name == "sprite") && !value.empty())
            Add({.kind = name == "icon" ? Symbol::Kind::Icon : Symbol::Kind::Sprite,
                 .name = std::string(value)});
        else
            return false;
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is dropped from the text without effect.
        if (!stack.empty())
            stack.pop_back();
    }

    // Held by reference, so the style must outlive the parser.
    const TextStyle& m_style;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    bool m_bold = false;
    bool m_italic = false;
};

} // namespace

std::vector<Symbol> ParseMarkup(std::string_view markup, const TextStyle& style) {
    Parser parser(style);
    while (!markup.empty())
        if (!parser.TakeTag(markup))
            parser.Add({.character = TakeCharacter(markup)});
    return std::move(parser.symbols);
}

std::string StripMarkup(std::string_view markup) {
    const TextStyle style;
    Parser parser(style);
    std::string plain;
    while (!markup.empty()) {
        if (!parser.TakeTag(markup)) {
            // Copying single bytes is enough here, as no byte of a longer UTF-8 character can
            // equal '<'. Icon and sprite tags leave nothing behind.
            plain += markup.front();
            markup.remove_prefix(1);
        }
    }
    return plain;
}
