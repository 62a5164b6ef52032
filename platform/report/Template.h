// Report templates as text: a design (page, bands, groups, items, sub-reports) written and read in the
// versioned format described in this folder's README, so that reports can be stored as data (a
// database column) and built at run time. Events are code and are not part of a template.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace report {

class Pipeline;
class Report;

// The pipeline a template names (the report's, a group's, an item's), found by that name while the
// template is read; null when there is none (reading then fails naming it).
using PipelineResolver = std::function<Pipeline*(std::string_view name)>;

// The report a template describes. Raises rtl::Error with the line number and the reason when the text
// is not a template of a version this code reads, or names an unknown pipeline, property or value.
std::unique_ptr<Report> readTemplate(std::string_view text, const PipelineResolver& pipelines);

// The template of a design; readTemplate of the result gives back the same design (pipelines by name).
std::string writeTemplate(const Report& report);

} // namespace report
