// The data-aware twin of a windowed control kind: the kind itself under the twin's framework name,
// holding a field link (the data source and field) that runs the focus, key, change, exit and Esc
// cycle. The twin only says how its value shows and how it is written (FieldClient).
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/DBFieldLink.h"

#include <memory>
#include <string>

namespace ui {

template <ClassName Name, class Base> class DBControl : public Derive<Name, Base>, protected FieldClient {
public:
    DBControl() {
        // The link sits in the control's hook, where focus and keys reach it; it is the control's
        // for its whole life and must not be replaced.
        FieldClient& client = *this;
        auto link = std::make_unique<FieldLink>(*this, client);
        link_ = link.get();
        this->setLink(std::move(link));
    }

    data::TDataSource* dataSource() const { return link_->dataSource(); }
    void setDataSource(data::TDataSource* source) { link_->setDataSource(source); }
    const std::string& dataField() const { return link_->dataField(); }
    void setDataField(std::string name) { link_->setDataField(std::move(name)); }
    data::TField* field() const { return link_->field(); }
    FieldLink& fieldLink() const { return *link_; }

    // Esc reaches the control (instead of the form's cancel button) while it has a pending value.
    bool wantsKey(Key key, ShiftState shift) const override {
        return (key == VK_ESCAPE && shift.none() && link_->modified()) ||
               Derive<Name, Base>::wantsKey(key, shift);
    }

protected:
    void beforeDestruction() override {
        if (!this->destroying()) link_->detach();
        Derive<Name, Base>::beforeDestruction();
    }

private:
    FieldLink* link_ = nullptr;
};

} // namespace ui
