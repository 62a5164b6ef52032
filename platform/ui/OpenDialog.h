// The file-open dialog: its settings and the chosen file; Execute runs it through the modal driver.
#pragma once

#include "platform/ui/Component.h"

#include <string>

namespace ui {

class TCommonDialog : public Derive<"TCommonDialog", TComponent> {};

class TOpenDialog : public Derive<"TOpenDialog", TCommonDialog> {
public:
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    // "Description|*.ext|..." as the framework writes it.
    const std::string& filter() const { return filter_; }
    void setFilter(std::string filter) { filter_ = std::move(filter); }
    const std::string& initialDir() const { return initialDir_; }
    void setInitialDir(std::string dir) { initialDir_ = std::move(dir); }
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& defaultExt() const { return defaultExt_; }
    void setDefaultExt(std::string ext) { defaultExt_ = std::move(ext); }

    // True when a file was chosen (FileName holds it), false when cancelled.
    bool execute();

private:
    std::string fileName_;
    std::string filter_;
    std::string initialDir_;
    std::string title_;
    std::string defaultExt_;
};

} // namespace ui
