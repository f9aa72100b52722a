/*
 * Turns a RecordView into JSON text and fills one from parsed JSON, both by visiting the variant
 * that each field holds. Writing walks nested records and lists into one JSON tree and dumps it.
 * Reading takes two steps: ParseRecord refuses text that repeats a name within an object, then
 * ReadJson assigns through the view, calling itself for nested records and list items. The view
 * holds references, so the record must stay alive throughout.
 */
#include "platform/storage/RecordJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>

namespace {

using Json = nlohmann::json;

struct FieldWriter {
    static Json Write(const RecordView& record) {
        Json json = Json::object();
        for (const auto& field : record.fields)
            json[std::string(field.name)] = std::visit(FieldWriter{}, field.value);
        return json;
    }

    Json operator()(auto* value) const { return *value; }
    Json operator()(const EnumField& field) const { return field.names.Name(field.get()); }
    Json operator()(const RecordField& field) const {
        // An absent record is not opened, since open() would create it in the very record being
        // written.
        return field.present ? Write(field.open()) : Json();
    }
    Json operator()(const ListField& list) const {
        Json items = Json::array();
        for (size_t i = 0; i < list.size; ++i)
            items.push_back(Write(list.item(i)));
        return items;
    }
};

struct FieldReader {
    const Content& json;

    void operator()(bool* value) const { *value = json.Bool(); }
    void operator()(int* value) const { *value = json.Int(); }
    void operator()(std::string* value) const { *value = json.String(); }
    void operator()(float* value) const { *value = json.Float(); }
    void operator()(int64_t* value) const {
        // get<int64_t>() alone would silently cut 2.5 to 2, so any number in floating-point form
        // is refused first, 3.0 included.
        if (!json.Json().is_number_integer())
            json.Fail("must be a whole number");
        *value = json.Json().get<int64_t>();
    }
    void operator()(const EnumField& field) const { field.set(ReadEnum(json, field.names)); }
    void operator()(const RecordField& field) const { ReadJson(json, field.open()); }
    void operator()(const ListField& list) const {
        const auto items = json.Items();
        // Resizing comes before any item is viewed, because item(i) refers into the vector. Old
        // items are replaced by default ones, not merged with the new.
        list.reset(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            ReadJson(items[i], list.item(i));
    }
};

/// Reads a JSON text for the names of each object alone, and stops at the first one given twice.
class RepeatedNameFinder : public nlohmann::json_sax<Json> {
public:
    std::optional<std::string> repeated;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override {
        m_names.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        // Names are compared within one object: {"a":{"x":1},"b":{"x":2}} passes, while
        // {"x":1,"x":2} stops at the second x.
        if (!m_names.back().insert(name).second)
            repeated = name;
        return !repeated;
    }
    bool end_object() override {
        m_names.pop_back();
        return true;
    }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    // The full parse that follows gives the error its place.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    std::vector<std::set<std::string>> m_names; ///< Of each object still open.
};

bool IsOptional(const RecordView::Value& value) {
    const auto* record = std::get_if<RecordField>(&value);
    return record && record->optional;
}

} // namespace

std::string WriteJson(const RecordView& record) {
    // Bytes that are not valid UTF-8 are written as U+FFFD; the library's default handler would
    // throw on them.
    return FieldWriter::Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Content ParseRecord(const std::string& text, const std::string& sourceName) {
    RepeatedNameFinder finder;
    Json::sax_parse(text, &finder);
    Content json = Content::Parse(text, sourceName);
    // A JSON object holds one value per name, so the parsed tree no longer shows the repeat and
    // the finder's result is needed here.
    if (finder.repeated)
        json.Fail(fmt::format("names \"{}\" twice", *finder.repeated));
    return json;
}

void ReadJson(const Content& json, const RecordView& record) {
    if (!json.Json().is_object())
        json.Fail("must be an object");
    for (const auto& field : record.fields) {
        const Content member = json[std::string(field.name)];
        // A missing member, or null for an optional record, leaves the field as it was, so values
        // set before reading stand.
        if (!member.Exists() || (member.Json().is_null() && IsOptional(field.value)))
            continue;
        if (member.Json().is_null())
            member.Fail("must not be null");
        std::visit(FieldReader{member}, field.value);
    }
}

int ReadEnum(const Content& json, const EnumNames& names) {
    const auto value = names.Value(json.String());
    if (!value)
        json.Fail(fmt::format("must be one of: {}", names.enumerators));
    return *value;
}
