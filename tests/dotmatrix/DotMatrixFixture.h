// Shared test scaffolding: a print component with a small form and an open job.
#pragma once

#include "platform/dotmatrix/RDprint.h"

#include <gtest/gtest.h>

#include <memory>

namespace dmtest {

// A component set to `lines` × `columns` at 6 lines and 10 characters per inch, job open.
inline std::unique_ptr<dotmatrix::TRDprint> openComponent(int lines, int columns) {
    auto rd = std::make_unique<dotmatrix::TRDprint>("RDprint1");
    rd->setTamanhoQteLinhas(lines);
    rd->setTamanhoQteColunas(columns);
    EXPECT_TRUE(rd->Abrir());
    return rd;
}

} // namespace dmtest
