#include "platform/storage/RecordJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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
        if (!json.Json().is_number_integer())
            json.Fail("must be a whole number");
        *value = json.Json().get<int64_t>();
    }
    void operator()(const EnumField& field) const { field.set(ReadEnum(json, field.names)); }
    void operator()(const RecordField& field) const { ReadJson(json, field.open()); }
    void operator()(const ListField& list) const {
        const auto items = json.Items();
        list.reset(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            ReadJson(items[i], list.item(i));
    }
};

bool IsOptional(const RecordView::Value& value) {
    const auto* record = std::get_if<RecordField>(&value);
    return record && record->optional;
}

} // namespace

std::string WriteJson(const RecordView& record) {
    return FieldWriter::Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(const Content& json, const RecordView& record) {
    if (!json.Json().is_object())
        json.Fail("must be an object");
    for (const auto& field : record.fields) {
        const Content member = json[std::string(field.name)];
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
