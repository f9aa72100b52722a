#pragma once

#include "platform/storage/RecordJson.h"

/// A catalogue with the items of a file in content/data/catalogues, numbered in order. An item
/// needs a name and an id; its other fields have their defaults. Throws ContentError.
template <class Catalogue>
std::shared_ptr<Catalogue> ReadCatalogue(const Content& json) {
    auto catalogue = std::make_shared<Catalogue>();
    for (const Content& row : json["list"].Items()) {
        auto& item = catalogue->list.emplace_back();
        ReadJson(row, RecordView::Of(item));
        if (item.name.empty() || item.id.empty())
            row.Fail("must have a name and an id");
        if constexpr (requires { item.color; }) {
            item.color = row["color"].AsColor();
            item.material = {row["material"].Or("")};
        }
    }
    catalogue->UpdateIndex();
    return catalogue;
}
