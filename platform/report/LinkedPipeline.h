// Master-detail over pipelines: the rows of a detail pipeline whose link fields equal the master's
// current row. (Queries link to their master through their data source instead.)
#pragma once

#include "platform/report/Pipeline.h"

#include <string>
#include <vector>

namespace report {

struct FieldLink {
    std::string detailField;
    std::string masterField;
};

class LinkedPipeline : public Pipeline {
public:
    // Both pipelines must outlive this one.
    LinkedPipeline(Pipeline& detail, const Pipeline& master, std::vector<FieldLink> links,
                   std::string name = {});

    void first() override;
    void next() override;
    bool eof() const override { return detail_.eof(); }
    rtl::Variant value(std::string_view field) const override { return detail_.value(field); }
    std::string text(std::string_view field) const override { return detail_.text(field); }
    std::vector<std::uint8_t> bytes(std::string_view field) const override { return detail_.bytes(field); }

private:
    void skipOthers();

    Pipeline& detail_;
    const Pipeline& master_;
    std::vector<FieldLink> links_;
    std::vector<rtl::Variant> keys_;
};

} // namespace report
