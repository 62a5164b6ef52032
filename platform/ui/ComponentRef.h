// An observer reference to a component that becomes empty when the component is freed.
#pragma once

#include "platform/ui/Component.h"

namespace ui {

template <class T> class ComponentRef : private detail::RefBase {
public:
    ComponentRef() = default;
    ComponentRef(T* target) { attach(target); }
    ComponentRef(const ComponentRef& other) : RefBase() { attach(other.get()); }
    ComponentRef& operator=(const ComponentRef& other) {
        reset(other.get());
        return *this;
    }
    ComponentRef& operator=(T* target) {
        reset(target);
        return *this;
    }
    ~ComponentRef() { detach(); }

    T* get() const { return static_cast<T*>(target_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset(T* target = nullptr) {
        if (target == get()) return;
        detach();
        attach(target);
    }
};

} // namespace ui
