/*
 * Fields keep the order of these calls, which a base class opens.
 */
#include "platform/storage/Record.h"

void RecordView::Add(std::string_view name, Value value) {
    fields.push_back({name, std::move(value)});
}
