/*
 * Serialises a record tree into one string that grows only at its end, so the order of the Put
 * calls is the layout of the stream. An object that is referred to gets its id at once, while a
 * job that writes it joins m_waiting; Write runs these jobs until none is left, and they may queue
 * more. A root with one list of two items takes id 1, the list 3, its array 4 and the items 5 and
 * 6, if no other field needs an id.
 */
#include "platform/storage/nrbf/Format.h"
#include "platform/storage/nrbf/Nrbf.h"

#include <fmt/format.h>

#include <map>
#include <queue>

namespace Nrbf {
namespace {

constexpr std::string_view kLibrary =
    "Okandra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

// `kind` decides which of the other two counts: `primitive` for Primitive, `className` for Class
// and SystemClass, neither for String.
struct MemberType {
    BinaryType kind;
    PrimitiveType primitive{};
    std::string className;
};
using Members = std::vector<std::pair<std::string_view, MemberType>>;

MemberType Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type};
}

MemberType Class(std::string_view name) {
    return {.kind = BinaryType::Class, .className = std::string(name)};
}

// Picks a member's declared type from the type of its field alone; the pointers are not followed.
struct TypeOf {
    MemberType operator()(bool*) const { return Primitive(PrimitiveType::Boolean); }
    MemberType operator()(int*) const { return Primitive(PrimitiveType::Int32); }
    MemberType operator()(int64_t*) const { return Primitive(PrimitiveType::Int64); }
    MemberType operator()(float*) const { return Primitive(PrimitiveType::Single); }
    MemberType operator()(std::string*) const { return {BinaryType::String}; }
    MemberType operator()(const EnumField& field) const { return Class(field.names.type); }
    MemberType operator()(const RecordField& field) const { return Class(field.type); }
    MemberType operator()(const ListField& list) const {
        // The two brackets at the end close those that kListPrefix opens. The comma after the item
        // type is what the reader looks for.
        return {.kind = BinaryType::SystemClass,
                .className = fmt::format("{}{}, {}]]", kListPrefix, list.itemType, kLibrary)};
    }
};

/// Writes breadth first: a member that is an object is a reference, and the object follows later.
class Writer {
public:
    std::string Write(const RecordView& root) && {
        // The plain numbers are four-byte ints: the root's id, the header id, then version 1 and
        // 0.
        Put(RecordType::SerializedStreamHeader, kRootId, -1, 1, 0);
        Put(RecordType::BinaryLibrary, kLibraryId, kLibrary);
        WriteRecord(kRootId, root);
        // A job is popped after it has run. Those that it adds go to the back, which leaves the
        // running one where it is.
        for (; !m_waiting.empty(); m_waiting.pop())
            m_waiting.front()();
        Put(RecordType::MessageEnd);
        return std::move(m_bytes);
    }

private:
    // Writes from left to right. The type of an argument sets its width, so sizes are cast to
    // int32_t before they come here.
    void Put(const auto&... values) { (PutOne(values), ...); }

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void PutOne(T value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    void PutOne(std::string_view text) {
        // Low seven bits first, with the top bit set while more follow: 300 becomes AC 02. An
        // empty text is a single zero byte.
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            PutOne(static_cast<uint8_t>(length | 0x80));
        PutOne(static_cast<uint8_t>(length));
        m_bytes += text;
    }

    void PutTypeDetails(const MemberType& type) {
        if (type.kind == BinaryType::Primitive)
            Put(type.primitive);
        else if (type.kind == BinaryType::SystemClass)
            Put(type.className);
        else if (type.kind == BinaryType::Class)
            Put(type.className, kLibraryId);
    }

    /// Only the first object of a class spells out its members.
    void BeginObject(int32_t id, const MemberType& type, const Members& members) {
        // Keeps the id of the first object with this class name. The description goes out in the
        // same call, so it stands ahead of the records that point back to it, as the parser
        // requires.
        const auto [first, isNew] = m_firstOfClass.emplace(type.className, id);
        if (!isNew)
            return Put(RecordType::ClassWithId, id, first->second);

        const bool isSystem = type.kind == BinaryType::SystemClass;
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes
                     : RecordType::ClassWithMembersAndTypes,
            id, type.className, static_cast<int32_t>(members.size()));
        // Three passes, because the format groups the names, then the kinds, then the details; the
        // parser reads them in that order.
        for (const auto& member : members)
            Put(member.first);
        for (const auto& member : members)
            Put(member.second.kind);
        for (const auto& member : members)
            PutTypeDetails(member.second);
        if (!isSystem)
            Put(kLibraryId);
    }

    // The reference goes out now and the object later, under the same id. Jobs hold their fields
    // by copy, as the view that a field came from may be gone by then; the data behind it has to
    // last until Write returns.
    void Refer(std::function<void(int32_t)> writeLater) {
        const int32_t id = m_nextId++;
        Put(RecordType::MemberReference, id);
        m_waiting.push(std::bind_front(std::move(writeLater), id));
    }

    // Names and values come from the same list in the same order, which is how a value finds its
    // member.
    void WriteRecord(int32_t id, const RecordView& record) {
        Members members;
        for (const auto& field : record.fields)
            members.emplace_back(field.name, std::visit(TypeOf{}, field.value));
        BeginObject(id, Class(record.type), members);
        for (const auto& field : record.fields)
            std::visit([this](const auto& value) { WriteValue(value); }, field.value);
    }

    void WriteValue(auto* number) { Put(*number); }
    // The text follows in place and takes an id of its own, even when an equal one was written
    // before.
    void WriteValue(std::string* text) { Put(RecordType::BinaryObjectString, m_nextId++, *text); }

    /// A value type stands in place, under a negative id.
    void WriteValue(const EnumField& field) {
        // The counter moves on as for any object: at 7 this gives -7 and leaves 8.
        BeginObject(-m_nextId++, TypeOf{}(field), {{"value__", Primitive(PrimitiveType::Int32)}});
        Put(field.get());
    }

    void WriteValue(const RecordField& field) {
        if (field.present)
            Refer([this, field](int32_t id) { WriteRecord(id, field.open()); });
        else
            Put(RecordType::ObjectNull);
    }

    // Becomes two objects, the list and its array, also when it is empty.
    void WriteValue(const ListField& list) {
        Refer([this, list](int32_t id) { WriteList(id, list); });
    }

    void WriteList(int32_t id, const ListField& list) {
        BeginObject(id, TypeOf{}(list),
                    {{"_items", Class(fmt::format("{}[]", list.itemType))},
                     {"_size", Primitive(PrimitiveType::Int32)},
                     {"_version", Primitive(PrimitiveType::Int32)}});
        // The values follow the order of the members above: the array, the size, then 0 for
        // `_version`.
        Refer([this, list](int32_t arrayId) { WriteItems(arrayId, list); });
        Put(static_cast<int32_t>(list.size), 0);
    }

    void WriteItems(int32_t id, const ListField& list) {
        constexpr int32_t kRank = 1;
        Put(RecordType::BinaryArray, id, BinaryArrayType::Single, kRank,
            static_cast<int32_t>(list.size), BinaryType::Class);
        PutTypeDetails(Class(list.itemType));
        // The references stand together in the array, so the items get consecutive ids; the items
        // themselves come after it.
        for (size_t i = 0; i < list.size; ++i)
            Refer([this, list, i](int32_t itemId) { WriteRecord(itemId, list.item(i)); });
    }

    std::string m_bytes;
    // Starts at 3, past the ids of the root and the library.
    int32_t m_nextId = kLibraryId + 1;
    std::map<std::string, int32_t> m_firstOfClass;
    std::queue<std::function<void()>> m_waiting;
};

} // namespace

std::string Write(const RecordView& root) {
    return Writer().Write(root);
}

} // namespace Nrbf
