#pragma once

#include "platform/core/Content.h"
#include "platform/storage/Record.h"

/// The record as one line of JSON, with enums by name.
std::string WriteJson(const RecordView& record);

/// Parses a stored record. A name given twice in one object, at any depth, is damage too: only
/// one of the two values could be read. Throws ContentError.
Content ParseRecord(const std::string& text, const std::string& sourceName);

/// Overwrites the fields that `json` has; the others keep their values. A field that is null
/// counts as damage, unless it is an optional record that is absent. Throws ContentError.
void ReadJson(const Content& json, const RecordView& record);

/// The number of the enumerator that `json` names. Throws ContentError.
int ReadEnum(const Content& json, const EnumNames& names);

template <NamedEnum Enum>
Enum ReadEnum(const Content& json) {
    return static_cast<Enum>(ReadEnum(json, NamesOf(Enum{})));
}
