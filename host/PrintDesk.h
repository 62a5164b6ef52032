// The host's print desk: builds and fills its certificate windows from the database, opens the job on
// the layout's component, calls a print export and writes the job as page text, ESC/P and PDF.
#pragma once

#include "host/PlugIn.h"
#include "host/Script.h"
#include "host/certificates/U_CertificadoInspecao.h"
#include "host/certificates/U_CertificadoInspecaoAvulsa.h"
#include "platform/data/Database.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/Application.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace host {

class PrintDesk {
public:
    explicit PrintDesk(db::Connection& connection);
    ~PrintDesk();

    // The orders of a certificate step; BadInput when there is none or one is not a number.
    static std::vector<std::int64_t> orders(const Step& step);

    // "certificate [avulsa] ORDER...": key list 0 holds the orders; the window is built, its queries
    // opened and the fields the host sets before a call are set. The last one built is printed.
    void certificate(const Step& step, std::ostream& out);
    // The words after OUTBASE: the component (RDprint1 when not given) and a page of LINESxCOLUMNS
    // (the host design when not given); BadInput for any other word.
    struct PrintOptions {
        std::string component = "RDprint1";
        std::optional<int> lines;
        std::optional<int> columns;
    };
    static PrintOptions printOptions(const Step& step);

    // "print EXPORT OUTBASE [COMPONENT] [LINESxCOLUMNS]": the job is closed even when the export raises; the
    // files are written for whatever it printed, and each refusal is listed.
    void print(PlugIn& plugIn, const Step& step, std::ostream& out);
    // The same up to the closed job, which is handed over instead of written.
    std::unique_ptr<dotmatrix::PrintJob> printJob(PlugIn& plugIn, const Step& step, std::ostream& out);

private:
    void fillCertificate(int orders);
    void fillLoose();

    db::Connection& connection_;
    ui::TApplication app_;
    data::TDatabase database_;
    TF_CertificadoInspecao* janela_ = nullptr;
    TF_CertificadoInspecaoAvulsa* avulsa_ = nullptr;
};

} // namespace host
