// What a report reads its rows from: a cursor over rows with named fields. Adapters put it over a
// dataset (DataSetPipeline), rows in memory (MemoryPipeline) or a master's current row (LinkedPipeline).
#pragma once

#include "platform/rtl/Variant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace report {

class Pipeline {
public:
    explicit Pipeline(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Pipeline() = default;
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // To the first row (opening the source when it is closed); eof at once when there is none.
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // The field's value on the current row; raises rtl::Error naming the pipeline and the field when
    // there is no such field.
    virtual rtl::Variant value(std::string_view field) const = 0;
    // The text shown for the field (the field's display text); by default the value as text, empty
    // for null.
    virtual std::string text(std::string_view field) const;
    // The field's bytes (images); by default the bytes of its text.
    virtual std::vector<std::uint8_t> bytes(std::string_view field) const;

protected:
    [[noreturn]] void unknownField(std::string_view field) const;

private:
    std::string name_;
};

} // namespace report
