#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

/// Remembers one item of a vector by its position, so that it survives a copy of both and cannot
/// dangle.
class Selection {
public:
    template <class T>
    T* In(std::vector<T>& items) const {
        return m_position && *m_position < items.size() ? &items[*m_position] : nullptr;
    }

    /// Null selects nothing. Throws when `item` is not one of `items`.
    template <class T>
    T* Select(std::vector<T>& items, T* item) {
        std::optional<size_t> position;
        for (size_t i = 0; i < items.size(); ++i)
            if (&items[i] == item)
                position = i;
        if (item && !position)
            throw std::invalid_argument("the selected item belongs to another list");
        m_position = position;
        return item;
    }

private:
    std::optional<size_t> m_position;
};
