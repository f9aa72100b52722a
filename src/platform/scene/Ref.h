#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

/// Anything that can be destroyed while others still refer to it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class>
    friend class Ref;
    friend class World;

    std::shared_ptr<void> m_life = std::make_shared<char>();
};

[[noreturn]] void ThrowAbsentReference(const std::type_info& pointerType);

/// A reference that reads as absent once its target is destroyed. Using an absent one throws.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : m_target(target) {
        if (target)
            m_life = static_cast<const Object*>(target)->m_life;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.Get()), m_life(other.m_life) {}

    /// The target, or null.
    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    explicit operator bool() const { return !m_life.expired(); }

    T* operator->() const {
        if (m_life.expired())
            ThrowAbsentReference(typeid(T*));
        return m_target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* m_target = nullptr;
    std::weak_ptr<void> m_life;
};
