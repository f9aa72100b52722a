/*
 * Parses JSON and hands it out as values that remember their path. Each step down goes through
 * `Child`, which lengthens the path, and the typed readers go through `Json`, which is where an
 * absent value becomes an error. They check the type before they convert, so a wrong value ends in
 * `Fail` with its file and field instead of an exception of the library.
 */
#include "platform/core/Content.h"

#include "platform/core/HexColor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(file.string() + ": cannot be opened");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Content Content::Read(const std::filesystem::path& file) {
    return Parse(ReadFile(file), file.string());
}

Content Content::Parse(const std::string& text, const std::string& sourceName) {
    Content root;
    root.m_source = sourceName;
    try {
        root.m_value = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        // The path is still empty here, so the message is the source name and what the parser
        // said.
        root.Fail(error.what());
    }
    return root;
}

Content Content::Child(const nlohmann::json* value, const std::string& step) const {
    Content child;
    // Points at the inner value but owns the whole document, so a child may outlive its root. With
    // a null `value` it still compares equal to null, which is what `Exists` looks at.
    child.m_value = {m_value, value};
    child.m_source = m_source;
    child.m_field = m_field + step;
    return child;
}

Content Content::operator[](const std::string& key) const {
    // `contains` is false for whatever is not an object, so a key asked of a list or a number
    // gives an absent value, not an exception.
    const bool found = Exists() && m_value->contains(key);
    // Only a member below the root gets a dot: "size" and then "x" make "size.x".
    return Child(found ? &m_value->at(key) : nullptr, m_field.empty() ? key : "." + key);
}

std::vector<Content> Content::Items() const {
    if (!Json().is_array())
        Fail("must be a list");
    std::vector<Content> items;
    // The size before the push is the index of the item, so the first one is named "[0]".
    for (const auto& item : *m_value)
        items.push_back(Child(&item, fmt::format("[{}]", items.size())));
    return items;
}

std::vector<Content> Content::Items(size_t count) const {
    auto items = Items();
    if (items.size() != count)
        Fail(fmt::format("must be a list of {} numbers", count));
    return items;
}

std::vector<std::pair<std::string, Content>> Content::Members() const {
    if (!Json().is_object())
        Fail("must be an object");
    std::vector<std::pair<std::string, Content>> members;
    for (const auto& member : m_value->items())
        members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Content::Bool() const {
    if (!Json().is_boolean())
        Fail("must be true or false");
    return m_value->get<bool>();
}

int Content::Int() const {
    // Compared as a double because the conversion to int does not check the range: 3000000000 is
    // an integer to the library but does not fit. A number written as 2.0 is refused too, as it is
    // stored as a float.
    if (!Json().is_number_integer() || m_value->get<double>() > INT32_MAX ||
        m_value->get<double>() < INT32_MIN)
        Fail("must be a whole number");
    return m_value->get<int>();
}

float Content::Float() const {
    if (!Json().is_number())
        Fail("must be a number");
    if (std::abs(m_value->get<double>()) > std::numeric_limits<float>::max())
        Fail("is too large");
    return m_value->get<float>();
}

std::string Content::String() const {
    if (!Json().is_string())
        Fail("must be a text");
    return m_value->get<std::string>();
}

Vec2 Content::AsVec2() const {
    const auto items = Items(2);
    return {items[0].Float(), items[1].Float()};
}

Vec3 Content::AsVec3() const {
    const auto items = Items(3);
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

Color Content::AsColor() const {
    const std::optional<Color> color = ParseHexColor(String());
    if (!color)
        Fail("must be a colour such as \"#ff8800\"");
    return *color;
}

void Content::Fail(const std::string& problem) const {
    throw ContentError(m_source + ": " + (m_field.empty() ? "" : m_field + ": ") + problem);
}

const nlohmann::json& Content::Json() const {
    if (!Exists())
        Fail("is missing");
    return *m_value;
}
