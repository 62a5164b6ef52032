// The print component: settings, job lifetime, the refusal rule and error reporting.
#include "platform/dotmatrix/RDprint.h"

#include <utility>

namespace dotmatrix {

TRDprint::TRDprint(std::string name) : name_(std::move(name)) {}

void TRDprint::setTamanhoQteLinhas(int lines) {
    checkLines(lines);
    auto s = settings_;
    s.lines = lines;
    changeSettings(s);
}

void TRDprint::setTamanhoQteColunas(int columns) {
    checkColumns(columns);
    auto s = settings_;
    s.columns = columns;
    changeSettings(s);
}

void TRDprint::setTamanhoQteLPP(int code) {
    checkLineSpacing(code);
    auto s = settings_;
    s.lineSpacing = code;
    changeSettings(s);
}

void TRDprint::setFonteTamanhoPadrao(int code) {
    checkDefaultPitch(code);
    auto s = settings_;
    s.defaultPitch = code;
    changeSettings(s);
}

void TRDprint::setSettings(const PageSettings& settings) {
    checkLines(settings.lines);
    checkColumns(settings.columns);
    checkLineSpacing(settings.lineSpacing);
    checkDefaultPitch(settings.defaultPitch);
    changeSettings(settings);
}

void TRDprint::changeSettings(const PageSettings& settings) {
    settings_ = settings;
    if (job_ && job_->currentPageBlank()) job_->setCurrentPageSettings(settings_);
}

bool TRDprint::Abrir() {
    if (job_) {
        report(RdError::alreadyOpen, "Erro #02 - (ABRIR) Relatório já está aberto...", true);
        return false;
    }
    job_ = std::make_unique<PrintJob>(settings_);
    if (OnNewPage) OnNewPage(*this, 1);
    return true;
}

std::unique_ptr<PrintJob> TRDprint::Fechar() {
    return std::move(job_);
}

bool TRDprint::Imp(int row, int column, std::string_view text, std::uint32_t colour) {
    return write(row, column, text, 0, Operation::Imp, colour);
}

bool TRDprint::ImpF(int row, int column, std::string_view text, Style style, std::uint32_t colour) {
    return write(row, column, text, style, Operation::ImpF, colour);
}

bool TRDprint::write(int row, int column, std::string_view text, Style style, Operation operation,
                     std::uint32_t colour) {
    if (!job_) {
        report(RdError::textWithoutJob, "Erro #06 - (IMP/IMPF) Relatório não foi aberto...", true);
        return false;
    }
    const int columns = job_->pageSettings(job_->currentPage()).columns;
    if (row < 1 || row > maxRow || column < 1 || column > columns) {
        std::string message = "Erro #09 - (POSIÇÃO INVÁLIDA) Linha " + std::to_string(row) + ", Coluna " +
                              std::to_string(column);
        job_->refuse({0, row, column, std::string(text), style, operation, message});
        report(RdError::invalidPosition, message, false);
        return false;
    }
    if (text.empty()) return true;
    job_->add(
        {0, row, column, std::string(text), style, effectiveStyle(style, defaultStyle()), operation, colour});
    return true;
}

int TRDprint::Novapagina() {
    if (!job_) {
        report(RdError::newPageWithoutJob, "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...", true);
        return 0;
    }
    const int page = job_->newPage(settings_);
    if (OnNewPage) OnNewPage(*this, page);
    return page;
}

void TRDprint::report(RdError error, const std::string& message, bool boxWithoutEvent) {
    if (OnError)
        OnError(*this, error, message);
    else if (boxWithoutEvent && ErrorBox)
        ErrorBox(message);
}

} // namespace dotmatrix
