// Components: names, tags, owners that free what they own in creation order, observer references
// that clear when their component is freed, and change notification for a front end.
#pragma once

#include "platform/ui/ClassInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class TComponent;
class TApplication;

// Deleter of every component: runs the framework's destruction steps (destroy events, freeing of
// owned components, clearing of references) while the whole object is still alive, then deletes.
struct Free {
    void operator()(TComponent* component) const;
};
template <class T> using Owned = std::unique_ptr<T, Free>;

namespace detail {
// The part of a ComponentRef its component knows about; cleared when the component is freed.
class RefBase {
protected:
    RefBase() = default;
    void attach(TComponent* target);
    void detach();
    TComponent* target_ = nullptr;
    friend class ui::TComponent;
};
} // namespace detail

using TNotifyEvent = std::function<void(TComponent* sender)>;

class TComponent {
public:
    TComponent() = default;
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const ClassInfo& staticClass() {
        static const ClassInfo info{"TComponent", nullptr};
        return info;
    }
    virtual const ClassInfo& classInfo() const { return staticClass(); }
    std::string className() const { return std::string(classInfo().name); }
    // Exact framework name of this class or a base: "TButtonControl" for a TCheckBox.
    bool inheritsFrom(std::string_view className) const { return classInfo().inheritsFrom(className); }
    // The framework's ClassNameIs: this very class, compared without case.
    bool classNameIs(std::string_view className) const;

    const std::string& name() const { return name_; }
    // A name is empty or an identifier, unique (without case) among the owner's components;
    // otherwise rtl::Error.
    void setName(std::string name);
    std::intptr_t tag() const { return tag_; }
    void setTag(std::intptr_t tag) { tag_ = tag; }

    TComponent* owner() const { return owner_; }
    // Owned components in creation (insertion) order.
    std::size_t componentCount() const { return components_.size(); }
    TComponent* component(std::size_t index) const { return components_.at(index).get(); }
    std::vector<TComponent*> components() const;
    // By name, without case, among the owned components (not recursive); nothing when absent.
    TComponent* findComponent(std::string_view name) const;
    template <class T> T* find(std::string_view name) const { return dynamic_cast<T*>(findComponent(name)); }

    // Takes ownership: the component is freed with this one (in creation order) unless taken back.
    void insertComponent(Owned<TComponent> component);
    // Gives ownership back to the caller.
    Owned<TComponent> removeComponent(TComponent& component);
    // Frees an owned component now; it still knows its owner during its destruction steps.
    void freeOwned(TComponent& component);

    // The application at the top of the owner chain; nothing when there is none.
    virtual TApplication* application() const;
    // As above, raising rtl::Error naming the component when there is none.
    TApplication& requireApplication() const;

    // True from the start of the destruction steps.
    bool destroying() const { return destroying_; }

    // Change notification: every change of a property a front end shows calls the listeners of the
    // component and then those of its owners up the chain, with the property's name.
    using ChangeListener = std::function<void(TComponent& component, std::string_view property)>;
    int addChangeListener(ChangeListener listener);
    void removeChangeListener(int id);

    // A short text naming the component for messages: "TEdit edtSenha".
    std::string displayName() const;

protected:
    void changed(std::string_view property);
    // Kinds whose instances may repeat under one owner (windows) take "Name_1", "Name_2"... when
    // their name is taken; the others are refused.
    virtual bool renamesOnClash() const { return false; }
    // The destruction steps; overrides run their own steps first, then call the base.
    virtual void beforeDestruction();
    // For the destructor of every class that has destruction steps or members its components use:
    // a component deleted without Free (on the stack, in a plain unique_ptr) runs its steps here,
    // from this class down, while this class's members still live; the parts of more derived
    // classes are gone by then, so their steps and their events do not run.
    void destroyInPlace();
    // True when the steps run from a destructor rather than from Free.
    bool destroyedInPlace() const { return inPlace_; }

private:
    friend struct Free;
    friend class detail::RefBase;

    std::string name_;
    std::intptr_t tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<Owned<TComponent>> components_;
    std::vector<detail::RefBase*> refs_;
    std::vector<std::pair<int, ChangeListener>> listeners_;
    int nextListener_ = 1;
    bool destroying_ = false;
    bool inPlace_ = false;
};

// Makes a component owned by `owner`, built with `args`, and returns it; the owner frees it.
template <class T, class... Args> T* make(TComponent& owner, Args&&... args) {
    Owned<T> made(new T(std::forward<Args>(args)...));
    T* raw = made.get();
    owner.insertComponent(Owned<TComponent>(made.release()));
    return raw;
}

// Makes a component owned by `owner` under `name` (an empty name keeps the one its constructor gave).
template <class T> T* create(TComponent& owner, std::string name = {}) {
    Owned<T> made(new T());
    T* raw = made.get();
    if (!name.empty()) raw->setName(std::move(name));
    owner.insertComponent(Owned<TComponent>(made.release()));
    return raw;
}

// Frees a component through its owner (the framework's Free); a component without owner belongs to
// whoever holds its Owned pointer and cannot be freed here (rtl::Error).
void freeComponent(TComponent* component);

} // namespace ui
