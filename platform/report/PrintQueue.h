// The system's print queues as the printer device sees them: which queue to use, and handing a PDF
// to it. SystemPrintQueue asks CUPS through `lpstat` and `lp` (run directly, never through a shell,
// with the environment less its secrets); tests put a fake in its place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace report {

class PrintQueue {
public:
    virtual ~PrintQueue() = default;
    // `wanted` when that queue exists; with `wanted` empty, the default queue; empty when none.
    virtual std::string find(const std::string& wanted) = 0;
    // Hands the PDF's bytes to the queue; false with the reason when it is refused.
    virtual bool submit(const std::string& queue, const std::vector<std::uint8_t>& pdf,
                        const std::string& title, std::string& error) = 0;
};

class SystemPrintQueue final : public PrintQueue {
public:
    std::string find(const std::string& wanted) override;
    // The bytes reach `lp` on its standard input: no spool file is ever written.
    bool submit(const std::string& queue, const std::vector<std::uint8_t>& pdf, const std::string& title,
                std::string& error) override;
};

PrintQueue& systemPrintQueue();

} // namespace report
