#pragma once

#include <algorithm>
#include <memory>

/// The first item that `matches`, or null.
template <class List, class Predicate>
auto* FindFirst(List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : std::to_address(found);
}

/// The first item with that `id`, or null.
template <class List, class Id>
auto* FindById(List& list, const Id& id) {
    return FindFirst(list, [&](const auto& item) { return item.id == id; });
}

/// The last item that `matches`, or null.
template <class List, class Predicate>
auto* FindLast(List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list.rbegin(), list.rend(), matches);
    return found == list.rend() ? nullptr : &*found;
}

/// Null for an empty list.
template <class List>
auto* FirstOf(List& list) {
    return list.empty() ? nullptr : &list.front();
}

/// A stored index, or 0 when it is not a position in `list`.
template <class List>
size_t ValidIndex(int index, const List& list) {
    return index >= 0 && index < std::ssize(list) ? static_cast<size_t>(index) : 0;
}
