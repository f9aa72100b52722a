#pragma once

#include "platform/storage/nrbf/Format.h"

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Nrbf {

/// A stream taken apart into inert values, whatever classes it names. Its texts point into the
/// bytes that it was parsed from.
struct Graph {
    struct Null {};
    struct Reference {
        int32_t id;
    };
    /// A primitive of a kind that no record of ours holds.
    struct Foreign {};
    using Value = std::variant<Null, Reference, Foreign, bool, int32_t, int64_t, float>;

    struct Class {
        std::string_view name;
        std::vector<std::string_view> members;
        /// Per member: set when its value is written bare, with no record around it.
        std::vector<std::optional<PrimitiveType>> primitives;
    };

    struct Object {
        enum class Kind { Instance, Array, String } kind;
        std::shared_ptr<const Class> type; ///< Instances only.
        std::vector<Value> values;         ///< Members or items.
        std::string_view text;
    };

    /// Stops at the message-end record. Throws Error.
    static Graph Parse(std::string_view bytes);

    int32_t rootId = 0; ///< 0 for a null root.
    std::map<int32_t, Object> objects;
};

/// What one stream may cost. A few bytes can claim two billion nulls, or name one list a thousand
/// times over, so the size of the input alone bounds nothing.
class Budget {
public:
    explicit Budget(size_t units) : m_left(units) {}
    /// Throws Error once it is used up.
    void Spend(size_t units);

private:
    size_t m_left;
};

} // namespace Nrbf
