#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

/// What an object and the handles to it share. It lasts until the last of them is gone.
struct Anchor {
    Object* object = nullptr;  // null once destroyed
    std::uint32_t holders = 0;
};

/// The untyped part of `Ref`.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : m_Anchor(other.m_Anchor) { Hold(); }
    RefBase(RefBase&& other) noexcept : m_Anchor(std::exchange(other.m_Anchor, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(m_Anchor, other.m_Anchor);
        return *this;
    }
    ~RefBase() {
        if (m_Anchor) Release();
    }

    explicit operator bool() const { return GetObject() != nullptr; }
    Object* GetObject() const { return m_Anchor ? m_Anchor->object : nullptr; }
    /// Asks for the anchor's cache line ahead of `GetObject`, in a walk over handles whose anchors lie apart.
    void PrefetchAnchor() const { __builtin_prefetch(m_Anchor); }

protected:
    explicit RefBase(const Object* object);
    Object& Require() const;

private:
    friend class Object;

    void Hold() {
        if (m_Anchor) ++m_Anchor->holders;
    }
    void Release();

    Anchor* m_Anchor = nullptr;
};

/// A weak handle to an `Object`: false once its target is destroyed, and then `->` and `*` throw
/// `MissingReferenceError`. All false handles are equal, so key a table by `GetInstanceID()` instead. Main thread only.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) : RefBase(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& object) : RefBase(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    /// Null when there is no target. The pointer stays readable until the frame's end, whatever is destroyed.
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return &**this; }
    T& operator*() const { return static_cast<T&>(Require()); }

    /// None when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return GetObject() == other.GetObject();
    }
    bool operator==(const Object* other) const { return GetObject() == other; }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
