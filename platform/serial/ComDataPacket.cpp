// The packet framer: bytes in any pieces cut into packets by start and stop strings, delivered one at
// a time through the application's queue.
#include "platform/serial/ComPort.h"

#include "platform/ui/Application.h"

namespace serial {

namespace {

// Where a search for `needle` must start again in a text already searched up to `scanned`: a match
// may have begun in its last needle.size() - 1 bytes.
std::size_t comPacketResume(std::size_t scanned, const std::string& needle) {
    return scanned >= needle.size() ? scanned - (needle.size() - 1) : 0;
}

} // namespace

TComDataPacket::TComDataPacket() = default;

TComDataPacket::~TComDataPacket() {
    destroyInPlace();
}

void TComDataPacket::beforeDestruction() {
    if (destroying()) return;
    setComPort(nullptr);
    ui::TComponent::beforeDestruction();
}

void TComDataPacket::setComPort(TComPort* port) {
    if (port_.get() == port) return;
    if (port_) std::erase_if(port_->packets_, [this](const auto& ref) { return !ref || ref.get() == this; });
    port_.reset(port);
    if (port != nullptr) port->packets_.emplace_back(this);
    discardPartial();
}

void TComDataPacket::setStartString(std::string start) {
    start_ = std::move(start);
    discardPartial();
}

void TComDataPacket::setStopString(std::string stop) {
    stop_ = std::move(stop);
    discardPartial();
}

void TComDataPacket::discardPartial() {
    buffer_.clear();
    started_ = false;
    skipping_ = false;
    scanned_ = 0;
}

void TComDataPacket::received(const char* bytes, std::size_t size) {
    if (size == 0) return;
    buffer_.append(bytes, size);
    frame();
    schedule();
}

void TComDataPacket::frame() {
    while (!buffer_.empty()) {
        if (start_.empty() && stop_.empty()) {
            packetFramed(std::move(buffer_));
            buffer_.clear();
            return;
        }
        if (skipping_) {
            // After an overlong packet, its rest up to the stop string is dropped too.
            const std::size_t end = buffer_.find(stop_, comPacketResume(scanned_, stop_));
            if (end == std::string::npos) {
                if (buffer_.size() >= stop_.size()) buffer_.erase(0, buffer_.size() - (stop_.size() - 1));
                scanned_ = buffer_.size();
                return;
            }
            buffer_.erase(0, end + stop_.size());
            skipping_ = false;
            scanned_ = 0;
            continue;
        }
        if (!start_.empty() && !started_) {
            const std::size_t begin = buffer_.find(start_, comPacketResume(scanned_, start_));
            if (begin == std::string::npos) {
                // Bytes before a start string belong to no packet; only a start's beginning is kept.
                if (buffer_.size() >= start_.size()) buffer_.erase(0, buffer_.size() - (start_.size() - 1));
                scanned_ = buffer_.size();
                return;
            }
            buffer_.erase(0, begin + start_.size());
            started_ = true;
            scanned_ = 0;
            continue;
        }
        // The packet's bytes: they end at the stop string, or at the next start when there is none.
        const std::string& end = stop_.empty() ? start_ : stop_;
        const std::size_t at = buffer_.find(end, comPacketResume(scanned_, end));
        if (at == std::string::npos) {
            scanned_ = buffer_.size();
            if (buffer_.size() > maxSize_) {
                const bool rest = start_.empty();
                discardPartial();
                skipping_ = rest;
            }
            return;
        }
        std::string packet = buffer_.substr(0, at);
        buffer_.erase(0, stop_.empty() ? at : at + stop_.size());
        started_ = false;
        scanned_ = 0;
        packetFramed(std::move(packet));
    }
}

void TComDataPacket::packetFramed(std::string packet) {
    ready_.push_back(std::move(packet));
}

void TComDataPacket::schedule() {
    if (scheduled_ || delivering_ || ready_.empty()) return;
    ui::TApplication* app = application();
    if (app == nullptr) {
        while (!ready_.empty() && !delivering_)
            deliverNext();
        return;
    }
    scheduled_ = true;
    app->post([self = ui::ComponentRef<TComDataPacket>(this)] {
        if (self) self->deliverNext();
    });
}

void TComDataPacket::deliverNext() {
    scheduled_ = false;
    if (delivering_ || ready_.empty()) return;
    // The handler may run modal windows whose message loops poll the port again: packets framed
    // meanwhile wait for it to return, and the next one is posted then, also when it raised.
    struct Delivering {
        ui::ComponentRef<TComDataPacket> self;
        ~Delivering() {
            if (!self) return;
            self->delivering_ = false;
            // Without an application the caller's loop delivers the rest.
            if (self->application() != nullptr) self->schedule();
        }
    } delivering{this};
    delivering_ = true;
    const std::string packet = std::move(ready_.front());
    ready_.pop_front();
    if (OnPacket) OnPacket(this, packet);
}

} // namespace serial
