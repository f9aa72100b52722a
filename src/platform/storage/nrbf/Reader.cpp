/*
 * Copies a parsed graph into the caller's records. Fill looks up each field by name and leaves the
 * conversion to the Assign overload for its type; those for records and lists call Fill again. One
 * Budget covers the whole walk, because many references may lead to the same object and each visit
 * costs anew. A mismatch throws Error at once, so fields assigned before it stay changed.
 */
#include "platform/storage/nrbf/Graph.h"
#include "platform/storage/nrbf/Nrbf.h"

#include <fmt/format.h>

#include <algorithm>

namespace Nrbf {
namespace {

/// A unit is a member looked at or a byte of text copied.
constexpr size_t kMaxWork = 1 << 23;
/// Charged for each list item before it is made: about the size of a record.
constexpr size_t kItemCost = 512;

/// Copies a graph into records. It follows our field lists, never the graph's own shape, so a
/// reference cycle ends at the first object whose class is not the one that the field holds.
class Reader {
public:
    explicit Reader(const Graph& graph) : m_graph(graph) {}

    void Fill(const RecordView& record, const Graph::Value& value) {
        const Graph::Object& object = Instance(value, record.type);
        for (const auto& field : record.fields) {
            const Graph::Value member = Member(object, field.name);
            // Skipped before Assign, so a null record is not opened and a null list is not reset.
            if (std::holds_alternative<Graph::Null>(member))
                continue;
            try {
                std::visit([&](const auto& target) { Assign(target, member); }, field.value);
            } catch (const Error& error) {
                // Each level puts its field in front, so the message reads as a path from the root
                // inwards.
                throw Error(fmt::format("{}: {}", field.name, error.what()));
            }
        }
    }

private:
    using Kind = Graph::Object::Kind;

    // Takes the exact type, without conversion: an int32_t in the stream does not fit an int64_t
    // field.
    template <class T>
    static T As(const Graph::Value& value) {
        if (const T* typed = std::get_if<T>(&value))
            return *typed;
        throw Error("a value has the wrong type");
    }

    const Graph::Object& Resolve(const Graph::Value& value, Kind kind) const {
        const auto found = m_graph.objects.find(As<Graph::Reference>(value).id);
        if (found == m_graph.objects.end() || found->second.kind != kind)
            throw Error("an object is missing or of the wrong kind");
        return found->second;
    }

    const Graph::Object& Instance(const Graph::Value& value, std::string_view type) const {
        const Graph::Object& object = Resolve(value, Kind::Instance);
        if (object.type->name != type)
            throw Error(fmt::format("an object is not a {}", type));
        return object;
    }

    /// Null when the object has no such member.
    Graph::Value Member(const Graph::Object& object, std::string_view name) {
        const auto& names = object.type->members;
        // The search is linear, so its cost is the number of names, found or not.
        m_budget.Spend(names.size());
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? Graph::Null{} : object.values[found - names.begin()];
    }

    template <class T>
    void Assign(T* number, const Graph::Value& value) {
        *number = As<T>(value);
    }

    void Assign(std::string* text, const Graph::Value& value) {
        const std::string_view stored = Resolve(value, Kind::String).text;
        m_budget.Spend(stored.size());
        *text = stored;
    }

    void Assign(const EnumField& field, const Graph::Value& value) {
        // Here a missing number is an error: Member gives Null, which is no int32_t.
        field.set(As<int32_t>(Member(Instance(value, field.names.type), "value__")));
    }

    void Assign(const RecordField& field, const Graph::Value& value) { Fill(field.open(), value); }

    void Assign(const ListField& list, const Graph::Value& value) {
        const Graph::Object& object = Resolve(value, Kind::Instance);
        // The comma ends the item type, so a list of `ItemSet` does not pass for one of `Item`.
        if (!object.type->name.starts_with(fmt::format("{}{},", kListPrefix, list.itemType)))
            throw Error(fmt::format("an object is not a list of {}", list.itemType));
        const auto& items = Resolve(Member(object, "_items"), Kind::Array).values;
        // A negative size turns into a huge one, which the next check refuses. Items past the size
        // are spare room in the array and are ignored.
        const size_t size = static_cast<uint32_t>(As<int32_t>(Member(object, "_size")));
        if (size > items.size())
            throw Error("a list is longer than its array");

        // At 512 units each, 8388608 units pay for at most 16384 items in one read, over all lists
        // together.
        m_budget.Spend(size * kItemCost);
        list.reset(size);
        for (size_t i = 0; i < size; ++i)
            Fill(list.item(i), items[i]);
    }

    const Graph& m_graph;
    Budget m_budget{kMaxWork};
};

} // namespace

bool Read(std::string_view bytes, const RecordView& root) {
    const Graph graph = Graph::Parse(bytes);
    if (graph.rootId == 0)
        return false;
    Reader(graph).Fill(root, Graph::Reference{graph.rootId});
    return true;
}

} // namespace Nrbf
