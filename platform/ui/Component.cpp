// Ownership, names, references and change notification of components.
#include "platform/ui/Component.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool isIdentifier(std::string_view name) {
    if (name.empty()) return false;
    auto first = static_cast<unsigned char>(name[0]);
    if (!(std::isalpha(first) || first == '_')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || u == '_';
    });
}

} // namespace

void Free::operator()(TComponent* component) const {
    if (component == nullptr) return;
    component->beforeDestruction();
    delete component;
}

void detail::RefBase::attach(TComponent* target) {
    target_ = target;
    if (target_ != nullptr) target_->refs_.push_back(this);
}

void detail::RefBase::detach() {
    if (target_ == nullptr) return;
    auto& refs = target_->refs_;
    refs.erase(std::remove(refs.begin(), refs.end(), this), refs.end());
    target_ = nullptr;
}

TComponent::~TComponent() {
    // Normally the deleter ran the steps; a component deleted otherwise still releases what it holds.
    destroyInPlace();
}

void TComponent::destroyInPlace() {
    if (destroying_) return;
    inPlace_ = true;
    beforeDestruction();
}

bool TComponent::classNameIs(std::string_view className) const {
    return sameText(classInfo().name, className);
}

void TComponent::setName(std::string name) {
    if (name == name_) return;
    if (!name.empty()) {
        if (!isIdentifier(name)) throw rtl::Error("'" + name + "' is not a valid component name");
        if (owner_ != nullptr) {
            TComponent* other = owner_->findComponent(name);
            if (other != nullptr && other != this)
                throw rtl::Error("A component named " + name + " already exists");
        }
    }
    name_ = std::move(name);
    changed("Name");
}

std::vector<TComponent*> TComponent::components() const {
    std::vector<TComponent*> list;
    list.reserve(components_.size());
    for (const auto& c : components_)
        list.push_back(c.get());
    return list;
}

TComponent* TComponent::findComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& c : components_)
        if (sameText(c->name_, name)) return c.get();
    return nullptr;
}

void TComponent::insertComponent(Owned<TComponent> component) {
    if (!component) return;
    if (component->owner_ != nullptr) throw rtl::Error(component->displayName() + " already has an owner");
    if (!component->name_.empty() && findComponent(component->name_) != nullptr) {
        if (!component->renamesOnClash())
            throw rtl::Error("A component named " + component->name_ + " already exists");
        const std::string base = component->name_;
        int n = 1;
        while (findComponent(base + "_" + std::to_string(n)) != nullptr)
            ++n;
        component->name_ = base + "_" + std::to_string(n);
    }
    component->owner_ = this;
    components_.push_back(std::move(component));
}

Owned<TComponent> TComponent::removeComponent(TComponent& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return nullptr;
    Owned<TComponent> taken = std::move(*it);
    components_.erase(it);
    taken->owner_ = nullptr;
    return taken;
}

void TComponent::freeOwned(TComponent& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    Owned<TComponent> taken = std::move(*it);
    components_.erase(it);
    taken.reset();
}

// The application answers itself (it overrides this); any other component asks its owner.
TApplication* TComponent::application() const {
    return owner_ != nullptr ? owner_->application() : nullptr;
}

TApplication& TComponent::requireApplication() const {
    TApplication* app = application();
    if (app == nullptr) throw rtl::Error(displayName() + " belongs to no application");
    return *app;
}

int TComponent::addChangeListener(ChangeListener listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void TComponent::removeChangeListener(int id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
        listeners_.end());
}

std::string TComponent::displayName() const {
    return name_.empty() ? className() : className() + " " + name_;
}

void TComponent::changed(std::string_view property) {
    if (destroying_) return;
    for (const TComponent* c = this; c != nullptr; c = c->owner_)
        for (const auto& listener : c->listeners_)
            listener.second(*this, property);
}

void TComponent::beforeDestruction() {
    if (destroying_) return;
    destroying_ = true;
    while (!components_.empty()) {
        Owned<TComponent> first = std::move(components_.front());
        components_.erase(components_.begin());
        first.reset(); // its owner stays known during its destruction steps
    }
    while (!refs_.empty()) {
        detail::RefBase* ref = refs_.back();
        refs_.pop_back();
        ref->target_ = nullptr;
    }
    if (owner_ != nullptr) {
        // Freed through its owner (already out of the list), or deleted directly while still owned
        // (the owner forgets it without freeing it again).
        auto& siblings = owner_->components_;
        for (auto& c : siblings)
            if (c.get() == this) (void)c.release();
        siblings.erase(std::remove(siblings.begin(), siblings.end(), nullptr), siblings.end());
        owner_ = nullptr;
    }
}

void freeComponent(TComponent* component) {
    if (component == nullptr) return;
    TComponent* owner = component->owner();
    if (owner == nullptr)
        throw rtl::Error(component->displayName() + " has no owner; it is freed by whoever holds it");
    owner->freeOwned(*component);
}

} // namespace ui
