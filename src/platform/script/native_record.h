#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/object.h"

namespace engine::script {

/// What keeps a piece of native memory valid while a script refers to it. Empty for what lasts the whole run.
struct Lifetime {
    std::shared_ptr<const void> owner;
    std::optional<Ref<Object>> object;  // the memory is a part of this object, and goes with it

    bool IsAlive() const { return !object || *object; }
};

/// A native value that is no engine object, on its way to a script.
struct NativeRecord {
    struct View {
        void* pointer;
        const std::type_info* type;
    };

    template <class T>
    NativeRecord(const T* record, Lifetime lifetime)
        : declared{const_cast<T*>(record), &typeid(T)}, actual(declared), lifetime(std::move(lifetime)) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (record) actual = {dynamic_cast<void*>(const_cast<T*>(record)), &typeid(*record)};
        }
    }

    template <class T>
    explicit NativeRecord(const std::shared_ptr<T>& record) : NativeRecord(record.get(), Lifetime{record}) {}

    View declared;
    View actual;  // the most derived class, which scripts get when it is bound
    Lifetime lifetime;
};

}  // namespace engine::script
