// Master-detail over pipelines.
#include "platform/report/LinkedPipeline.h"

namespace report {

LinkedPipeline::LinkedPipeline(Pipeline& detail, const Pipeline& master, std::vector<FieldLink> links,
                               std::string name)
    : Pipeline(name.empty() ? detail.name() : std::move(name)), detail_(detail), master_(master),
      links_(std::move(links)) {}

void LinkedPipeline::first() {
    keys_.clear();
    for (const auto& link : links_)
        keys_.push_back(master_.eof() ? rtl::Null() : master_.value(link.masterField));
    detail_.first();
    skipOthers();
}

void LinkedPipeline::next() {
    detail_.next();
    skipOthers();
}

void LinkedPipeline::skipOthers() {
    auto matches = [&] {
        for (std::size_t i = 0; i < links_.size(); ++i) {
            // A null key matches nothing, as a detail query's parameter null finds no rows.
            const rtl::Variant v = detail_.value(links_[i].detailField);
            if (keys_[i].isNull() || v.isNull()) return false;
            try {
                if (!rtl::VarSameValue(v, keys_[i])) return false;
            } catch (const rtl::VariantError&) {
                return false; // values that do not compare (a text against a number) do not match
            }
        }
        return true;
    };
    while (!detail_.eof() && !matches())
        detail_.next();
}

} // namespace report
