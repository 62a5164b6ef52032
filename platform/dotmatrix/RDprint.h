// The dot-matrix print component: page settings, the print job it holds open between Abrir and
// Fechar, plain and styled text at a row and column, new page, and its error event.
#pragma once

#include "platform/dotmatrix/PageSettings.h"
#include "platform/dotmatrix/PrintJob.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dotmatrix {

// Error numbers the component reports.
enum class RdError { alreadyOpen = 2, newPageWithoutJob = 4, textWithoutJob = 6, invalidPosition = 9 };

class TRDprint {
public:
    explicit TRDprint(std::string name = {});
    TRDprint(const TRDprint&) = delete;
    TRDprint& operator=(const TRDprint&) = delete;

    const std::string& name() const { return name_; }

    // Page settings. A change reaches the open job's current page while that page holds no write,
    // otherwise the next page; out-of-range values raise rtl::Error and change nothing.
    int TamanhoQteLinhas() const { return settings_.lines; }
    void setTamanhoQteLinhas(int lines);
    int TamanhoQteColunas() const { return settings_.columns; }
    void setTamanhoQteColunas(int columns);
    int TamanhoQteLPP() const { return settings_.lineSpacing; }
    void setTamanhoQteLPP(int code);
    int FonteTamanhoPadrao() const { return settings_.defaultPitch; }
    void setFonteTamanhoPadrao(int code);
    const PageSettings& settings() const { return settings_; }
    // All four settings at once, each checked first (nothing changes when one is out of range).
    void setSettings(const PageSettings& settings);
    // The default attributes that plain text prints with and that complete a style without pitch.
    Style defaultStyle() const { return dotmatrix::defaultStyle(settings_); }

    // Opens a job on page 1 with the current settings; refused (error 2, false) when one is open.
    bool Abrir();
    // Ends the job and hands it over; nothing when none is open.
    std::unique_ptr<PrintJob> Fechar();
    bool isOpen() const { return job_ != nullptr; }
    // The open job, for looking at; nothing when none is open.
    const PrintJob* job() const { return job_.get(); }

    // Text at a 1-based row and column of the current page. Refused, writing nothing, when no job
    // is open (error 6) or the row is outside 1 to 999 or the column outside 1 to the page's
    // columns (error 9, kept in the job); an empty text writes nothing. True when accepted.
    bool Imp(int row, int column, std::string_view text, std::uint32_t colour = defaultColour);
    bool ImpF(int row, int column, std::string_view text, Style style, std::uint32_t colour = defaultColour);
    // Ends the current page and starts the next with the current settings; its number, or 0 when no
    // job is open (error 4).
    int Novapagina();

    // Receives every error the component reports, refusals included; when it is not assigned,
    // refusals pass silently and the errors of a call without a job go to ErrorBox.
    std::function<void(TRDprint& sender, RdError error, const std::string& message)> OnError;
    // Shows an error box with an OK button (the host wires its message box here).
    std::function<void(const std::string& message)> ErrorBox;
    // After each page starts, page 1 included; the handler may write on it.
    std::function<void(TRDprint& sender, int page)> OnNewPage;

private:
    bool write(int row, int column, std::string_view text, Style style, Operation operation,
               std::uint32_t colour);
    void changeSettings(const PageSettings& settings);
    void report(RdError error, const std::string& message, bool boxWithoutEvent);

    std::string name_;
    PageSettings settings_;
    std::unique_ptr<PrintJob> job_;
};

} // namespace dotmatrix
