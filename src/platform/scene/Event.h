#pragma once

#include "platform/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// A list of handlers, run in the order they were added. Each has an owner and ends with it.
/// A handler may add, remove or raise again: one added during a raise waits for the next, and one
/// removed during a raise no longer runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Ref<Object> owner, Handler handler) {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->owner; });
        m_entries.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(handler)}));
    }

    /// `button.onClick.Add(pause, &UIPause::ClickContinue)`
    template <class Owner, class Result, class Class, class... Params>
    void Add(Owner&& owner, Result (Class::*method)(Params...)) {
        const Ref<Class> target(owner);
        Add(target, [target, method](Args... args) { ((*target).*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Remove(const Ref<Object>& owner) {
        for (const auto& entry : m_entries)
            if (entry->owner == owner)
                entry->owner = nullptr;
    }

    void Clear() {
        for (const auto& entry : m_entries)
            entry->owner = nullptr;
        m_entries.clear();
    }

    /// Whether a raise would reach anyone.
    bool HasHandlers() const {
        return std::ranges::any_of(m_entries, [](const auto& entry) { return bool(entry->owner); });
    }

    void Raise(Args... args) const {
        const auto entries = m_entries;
        for (const auto& entry : entries)
            if (entry->owner)
                entry->handler(args...);
    }

private:
    struct Entry {
        Ref<Object> owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};
