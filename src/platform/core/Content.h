#pragma once

#include "platform/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// A missing or malformed asset. The message is one line that names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of a file. Throws ContentError.
std::string ReadFile(const std::filesystem::path& file);

/// A read-only value inside a JSON document that knows where it came from, so that a wrong or
/// missing value throws a ContentError naming the file and the field. Cheap to copy.
class Content {
public:
    /// An absent value: it has no members, and `Or` gives the fallback.
    Content() = default;

    static Content Read(const std::filesystem::path& file);
    static Content Parse(const std::string& text, const std::string& sourceName);

    /// A member. A missing one is absent, which is only an error once it is read.
    Content operator[](const std::string& key) const;
    bool Exists() const { return m_value != nullptr; }
    bool Has(const std::string& key) const { return (*this)[key].Exists(); }

    std::vector<Content> Items() const;
    /// The members of an object, sorted by name.
    std::vector<std::pair<std::string, Content>> Members() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string String() const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// From "#rrggbb" or "#rrggbbaa".
    Color AsColor() const;

    bool Or(bool fallback) const { return Exists() ? Bool() : fallback; }
    int Or(int fallback) const { return Exists() ? Int() : fallback; }
    float Or(float fallback) const { return Exists() ? Float() : fallback; }
    Vec2 Or(Vec2 fallback) const { return Exists() ? AsVec2() : fallback; }
    Vec3 Or(Vec3 fallback) const { return Exists() ? AsVec3() : fallback; }
    Color Or(Color fallback) const { return Exists() ? AsColor() : fallback; }
    std::string Or(const char* fallback) const { return Exists() ? String() : fallback; }

    /// Throws "<file>: <field>: <problem>".
    [[noreturn]] void Fail(const std::string& problem) const;

    /// The value itself, for the few readers that need the full JSON library.
    const nlohmann::json& Json() const;

private:
    Content Child(const nlohmann::json* value, const std::string& step) const;
    std::vector<Content> Items(size_t count) const;

    std::shared_ptr<const nlohmann::json> m_value; ///< Shares ownership of the whole document.
    std::string m_source;
    std::string m_field;
};
