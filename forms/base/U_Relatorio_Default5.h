// The default page layout of the listings: A4 portrait, a page header with the company logo and the
// title, a page footer with the system's name, the issue date and time and the page number.
#pragma once

#include "platform/report/Report.h"
#include "platform/ui/Picture.h"

#include <functional>
#include <memory>

namespace forms {

class TF_Relatorio_Default5 : public report::Report {
public:
    using FonteLogotipo = std::function<std::unique_ptr<ui::TPicture>()>;

    TF_Relatorio_Default5();

    // Positions and sizes are in screen pixels.
    report::Band& QRBand2;
    report::Item& QRImage1;
    report::Item& QRLabel1;
    report::Item& QRShape2;
    report::Band& QRBand4;
    report::Item& QRLabel4;
    report::Item& QRLabel5;
    report::Item& QRSysData1;
    report::Item& QRLabel6;
    report::Item& QRSysData2;
    report::Item& ShapeRodape;

    // Where the logo comes from: the current company's logo unless replaced.
    FonteLogotipo logotipo;

    // Loads the logo into QRImage1 once per report (its tag remembers it); no logo or an error
    // leaves the header without one.
    void CarregaLogotipo();
};

} // namespace forms
