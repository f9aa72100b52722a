/*
 * Turns a stream of bytes into a flat table of objects, keyed by id. Parser pulls records through
 * Cursor, which checks the bounds of what it takes; an object nested in another is read by
 * recursion, while its parent keeps just a Reference. References are not looked up here, so a
 * finished graph may hold cycles and ids that lead nowhere. One Budget is shared by the whole
 * parse.
 */
#include "platform/storage/nrbf/Graph.h"

#include "platform/storage/nrbf/Nrbf.h"

#include <fmt/format.h>

#include <cstring>

namespace Nrbf {
namespace {

// 262144 units for one stream: objects, class members and array items all draw on it.
constexpr size_t kMaxValues = 1 << 18;
// Bounds the recursion, and with it the stack. A top-level record has depth 0; a value at depth 33
// is refused.
constexpr int kMaxDepth = 32;

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_rest(bytes) {}

    std::string_view Take(size_t count) {
        // Compared before anything is cut off, so a huge claimed length ends in an Error and not
        // in a short view.
        if (count > m_rest.size())
            throw Error("the stream ends too early");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Get() {
        T value;
        // Copied byte by byte, since a number may start at an address that does not suit its type.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    int32_t Int() { return Get<int32_t>(); }

    /// Preceded by its length, seven bits to a byte.
    std::string_view String() {
        // The low seven bits come first, and a set top bit means that more follow: AC 02 gives
        // 0x2C + (2 << 7) = 300. After five bytes without an end the length is refused.
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Get<uint8_t>();
            length |= uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80)
                return Take(length);
        }
        throw Error("a string has a malformed length");
    }

private:
    std::string_view m_rest;
};

class Parser {
public:
    explicit Parser(std::string_view bytes) : m_in(bytes) {}

    Graph Parse() && {
        ReadHeader();
        for (auto type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
            ReadValue(type, 0);
        return std::move(m_graph);
    }

private:
    using Value = Graph::Value;
    using Kind = Graph::Object::Kind;
    using BareType = std::optional<PrimitiveType>;

    void ReadHeader() {
        if (m_in.Get<RecordType>() != RecordType::SerializedStreamHeader)
            throw Error("the stream has no header");
        m_graph.rootId = m_in.Int();
        m_in.Int(); // The id of remoting headers.
        if (m_in.Int() != 1 || m_in.Int() != 0)
            throw Error("the stream is not of version 1.0");
    }

    /// Passes over library records: types are told by their names alone.
    RecordType NextRecord() {
        auto type = m_in.Get<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = m_in.Get<RecordType>()) {
            m_in.Int();
            m_in.String();
        }
        return type;
    }

    /// A number of members or items. A negative one comes out huge, and is refused as such.
    size_t ReadCount() {
        // Charged before the caller loops over the count: -1 reads as 4294967295 and fails here.
        const size_t count = m_in.Get<uint32_t>();
        m_budget.Spend(count);
        return count;
    }

    // Nulls, references and typed primitives have no id of their own. Whatever else comes is taken
    // for an object, and ReadObject refuses the types that it does not know.
    Value ReadValue(RecordType type, int depth) {
        if (depth > kMaxDepth)
            throw Error("objects are nested too deeply");
        switch (type) {
        case RecordType::ObjectNull: return Graph::Null{};
        case RecordType::MemberReference: return Graph::Reference{m_in.Int()};
        case RecordType::MemberPrimitiveTyped: return ReadPrimitive(m_in.Get<PrimitiveType>());
        default: return ReadObject(type, depth);
        }
    }

    Value ReadObject(RecordType type, int depth) {
        const int32_t id = m_in.Int();
        m_budget.Spend(1);
        // The id is taken before the body is read, so a nested object that repeats its parent's id
        // is refused too. Nested objects add to this map while `object` is in use; a std::map
        // keeps its elements in place, so the reference holds.
        const auto [entry, isNew] = m_graph.objects.try_emplace(id);
        if (!isNew)
            throw Error(fmt::format("two objects have the id {}", id));

        Graph::Object& object = entry->second;
        switch (type) {
        case RecordType::ClassWithId: ReadInstance(object, ClassOf(m_in.Int()), depth); break;
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            ReadInstance(object, ReadClass(type), depth);
            break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: ReadArray(object, type, depth); break;
        case RecordType::BinaryObjectString:
            object = {.kind = Kind::String, .text = m_in.String()};
            break;
        default: throw Error(fmt::format("unexpected record type {}", static_cast<int>(type)));
        }
        return Graph::Reference{id};
    }

    // Finds the class through an earlier object that has it. ReadInstance sets the type before it
    // reads the members, so a nested object can already name the class of its unfinished parent.
    std::shared_ptr<const Graph::Class> ClassOf(int32_t id) const {
        const auto found = m_graph.objects.find(id);
        if (found == m_graph.objects.end() || !found->second.type)
            throw Error("an object names a class that was not described");
        return found->second.type;
    }

    std::shared_ptr<const Graph::Class> ReadClass(RecordType record) {
        auto type = std::make_shared<Graph::Class>();
        type->name = m_in.String();
        const size_t count = ReadCount();
        while (type->members.size() < count)
            type->members.push_back(m_in.String());
        // The kinds stand together, ahead of their details. Take has moved past them before the
        // loop starts, so ReadTypeDetails reads from the right place.
        for (const char kind : m_in.Take(count))
            type->primitives.push_back(ReadTypeDetails(static_cast<BinaryType>(kind)));
        if (record == RecordType::ClassWithMembersAndTypes)
            m_in.Int(); // Its library.
        return type;
    }

    // What is of no use here still has to be read, or the records after it would be taken from the
    // wrong offset.
    BareType ReadTypeDetails(BinaryType kind) {
        if (kind > BinaryType::PrimitiveArray)
            throw Error("unknown member type");
        if (kind == BinaryType::Primitive)
            return m_in.Get<PrimitiveType>();
        if (kind == BinaryType::PrimitiveArray)
            m_in.Get<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
            m_in.String();
        if (kind == BinaryType::Class)
            m_in.Int();
        return std::nullopt;
    }

    void ReadInstance(Graph::Object& object, std::shared_ptr<const Graph::Class> type, int depth) {
        // The class was paid for once when it was described; each further instance pays for its
        // own values.
        m_budget.Spend(type->members.size());
        object = {Kind::Instance, std::move(type)};
        // Walks `object.type`, as `type` has been moved from. One value is added per member, so
        // both lists share their indexes, which the lookup by name relies on.
        for (const BareType bare : object.type->primitives)
            object.values.push_back(bare ? ReadPrimitive(*bare)
                                         : ReadValue(NextRecord(), depth + 1));
    }

    void ReadArray(Graph::Object& array, RecordType record, int depth) {
        // The shape byte is read first, then the rank; the length that follows counts for one
        // dimension.
        if (record == RecordType::BinaryArray &&
            (m_in.Get<BinaryArrayType>() > BinaryArrayType::Jagged || m_in.Int() != 1))
            throw Error("only arrays of one dimension are read");
        const size_t length = ReadCount();
        BareType bare;
        if (record == RecordType::BinaryArray)
            bare = ReadTypeDetails(m_in.Get<BinaryType>());
        else if (record == RecordType::ArraySinglePrimitive)
            bare = m_in.Get<PrimitiveType>();

        array.kind = Kind::Array;
        // Goes by the size reached, since one call can add a whole run of nulls. A run of zero
        // adds nothing but uses up input, so the loop still ends.
        while (array.values.size() < length) {
            if (bare)
                array.values.push_back(ReadPrimitive(*bare));
            else
                ReadItems(array.values, length - array.values.size(), depth + 1);
        }
    }

    /// One item, or a run of nulls.
    void ReadItems(std::vector<Value>& items, size_t room, int depth) {
        const RecordType type = NextRecord();
        const bool isShortRun = type == RecordType::ObjectNullMultiple256;
        if (!isShortRun && type != RecordType::ObjectNullMultiple)
            return items.push_back(ReadValue(type, depth));
        const size_t nulls = isShortRun ? m_in.Get<uint8_t>() : m_in.Get<uint32_t>();
        // With 10 items declared and 4 read, a run of 6 fits and one of 7 is refused before any
        // memory is taken for it.
        if (nulls > room)
            throw Error("an array overflows");
        // The new items are Null, the first alternative of Value.
        items.resize(items.size() + nulls);
    }

    // Keeps the four kinds that a Value can hold. The others are skipped by their width and become
    // Foreign, which does no harm in an unknown member but fails as the value of a known field.
    Value ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
        case Boolean: return m_in.Get<uint8_t>() != 0;
        case Int32: return m_in.Int();
        case Int64: return m_in.Get<int64_t>();
        case Single: return m_in.Get<float>();
        case Byte:
        case SByte: m_in.Take(1); break;
        case Int16:
        case UInt16: m_in.Take(2); break;
        case UInt32: m_in.Take(4); break;
        case Double:
        case TimeSpan:
        case DateTime:
        case UInt64: m_in.Take(8); break;
        case Decimal: m_in.String(); break;
        // One UTF-8 character, whose first byte tells the length: E2 starts with three set bits,
        // so two more bytes follow; 41 starts with none, so nothing does.
        case Char: m_in.Take(std::max(std::countl_one(m_in.Get<uint8_t>()) - 1, 0)); break;
        default: throw Error("unknown primitive type");
        }
        return Graph::Foreign{};
    }

    Cursor m_in;
    Budget m_budget{kMaxValues};
    Graph m_graph;
};

} // namespace

// The views in the result, names included, need `bytes` to outlive it.
Graph Graph::Parse(std::string_view bytes) {
    return Parser(bytes).Parse();
}

void Budget::Spend(size_t units) {
    // Compared before subtracting, so that the unsigned rest cannot wrap around.
    if (units > m_left)
        throw Error("the graph is too large");
    m_left -= units;
}

} // namespace Nrbf
