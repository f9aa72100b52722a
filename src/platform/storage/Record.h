#pragma once

#include "platform/storage/EnumNames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A record is a class that lists its stored fields once, base class first. That one list drives
/// both its JSON form (RecordJson.h) and its binary form (nrbf/Nrbf.h):
///
///     static constexpr auto kTypeName = "Score";
///     void Fields(RecordView& fields) { fields("points", points); }
class RecordView;

template <class T>
concept Record = requires(T record, RecordView& view) {
    record.Fields(view);
};

struct EnumField {
    EnumNames names;
    std::function<int()> get;
    std::function<void(int)> set;
};

/// A nested record.
struct RecordField {
    std::string_view type;
    bool present;
    /// Makes the record first when it is absent.
    std::function<RecordView()> open;
    bool optional = false; ///< May be absent, which its JSON form writes as null.
};

struct ListField {
    std::string_view itemType;
    size_t size;
    /// Replaces the items by that many default ones.
    std::function<void(size_t)> reset;
    std::function<RecordView(size_t)> item;
};

/// The fields of one record, by reference: it must not outlive the record.
class RecordView {
public:
    using Value = std::variant<bool*, int*, int64_t*, float*, std::string*, EnumField, RecordField,
                               ListField>;

    struct Field {
        std::string_view name;
        Value value;
    };

    std::string_view type;
    std::vector<Field> fields;

    template <Record T>
    static RecordView Of(T& record) {
        RecordView view{T::kTypeName};
        record.Fields(view);
        return view;
    }

    template <class T>
    void operator()(std::string_view name, T& member) {
        Add(name, Bind(member));
    }

private:
    void Add(std::string_view name, Value value);

    template <class T>
    static auto Bind(T& member) {
        if constexpr (NamedEnum<T>)
            return EnumField{NamesOf(member), [&member] { return static_cast<int>(member); },
                             [&member](int value) { member = static_cast<T>(value); }};
        else if constexpr (Record<T>)
            return RecordField{T::kTypeName, true, [&member] { return Of(member); }};
        else
            return &member;
    }

    template <Record T>
    static RecordField Bind(std::optional<T>& member) {
        return {T::kTypeName, member.has_value(),
                [&member] { return Of(member ? *member : member.emplace()); }, true};
    }

    template <Record T>
    static ListField Bind(std::vector<T>& member) {
        return {T::kTypeName, member.size(), [&member](size_t size) { member.assign(size, T()); },
                [&member](size_t index) { return Of(member[index]); }};
    }

    /// A shared member must not be null.
    template <class T>
    static auto Bind(std::shared_ptr<T>& member) {
        return Bind(*member);
    }
};
