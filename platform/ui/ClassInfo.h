// Class names as the framework reports them, with "is a" by name that follows derivation.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ui {

// One class of the model: its framework name and its base (nothing for the root).
struct ClassInfo {
    std::string_view name;
    const ClassInfo* base = nullptr;

    // True when this class or one of its bases has exactly `className`.
    bool inheritsFrom(std::string_view className) const {
        for (const ClassInfo* info = this; info != nullptr; info = info->base)
            if (info->name == className) return true;
        return false;
    }
};

// A class name usable as a template argument.
template <std::size_t N> struct ClassName {
    char text[N];
    constexpr ClassName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// Derives a model class from `Base` under the framework name `Name`: the class reports that name and
// is a `Base` by name as well as by C++ type. Base's constructors are inherited.
//   class TEdit : public Derive<"TEdit", TCustomEdit> {};
template <ClassName Name, class Base> class Derive : public Base {
public:
    using Base::Base;

    static const ClassInfo& staticClass() {
        static const ClassInfo info{std::string_view(Name.text, sizeof(Name.text) - 1), &Base::staticClass()};
        return info;
    }
    const ClassInfo& classInfo() const override { return staticClass(); }
};

} // namespace ui
