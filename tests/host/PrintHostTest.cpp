// orvalis-host printing the demo shipment's documents: the window filled from the database, the job
// written as page text, ESC/P and PDF, the lots stamped, and the steps' bad input and failures.
#include "host/Exports.h"
#include "tests/host/HostRunFixture.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using hosttest::HostRun;
using hosttest::readFile;
using hosttest::replaced;

// The rows of one page (1-based) of a job's page text; pages end in a form feed.
std::vector<std::string> pageRows(const std::string& jobText, int page) {
    std::vector<std::string> rows{""};
    int current = 1;
    std::string row;
    for (char c : jobText) {
        if (c == '\f') {
            if (++current > page) break;
            continue;
        }
        if (c == '\n') {
            if (current == page) rows.push_back(row);
            row.clear();
        } else {
            row += c;
        }
    }
    return rows;
}

// The demo shipment's fourteen lines (orders 501 and 502), as the item rows show them.
struct Line {
    const char* description;
    const char* weight;
    const char* quantity;
};
const std::vector<Line> kLines = {
    {"CARNE BOVINA CONGELADA - ALCATRA", "1.000,000", "40,00"},
    {"CARNE BOVINA CONGELADA - CONTRAFILE", "1.137,500", "43,00"},
    {"CARNE BOVINA CONGELADA - PICANHA", "1.275,000", "46,00"},
    {"CARNE BOVINA CONGELADA - FRALDINHA", "1.412,500", "49,00"},
    {"CARNE BOVINA CONGELADA - MAMINHA", "1.550,000", "52,00"},
    {"CARNE BOVINA CONGELADA - PATINHO", "1.687,500", "55,00"},
    {"CARNE BOVINA CONGELADA - COXAO MOLE", "1.825,000", "58,00"},
    {"CARNE BOVINA CONGELADA - COXAO DURO", "1.962,500", "61,00"},
    {"CARNE BOVINA CONGELADA - LAGARTO", "2.100,000", "64,00"},
    {"CARNE BOVINA CONGELADA - ACEM", "2.237,500", "67,00"},
    {"CARNE BOVINA CONGELADA - PALETA", "2.375,000", "70,00"},
    {"CARNE BOVINA CONGELADA - MUSCULO", "2.512,500", "73,00"},
    {"MIUDOS BOVINOS CONGELADOS - FIGADO", "2.650,000", "76,00"},
    {"MIUDOS BOVINOS CONGELADOS - LINGUA", "2.787,500", "79,00"},
};

// Text placed at 1-based columns of one row, blanks between.
std::string placed(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row;
    for (const auto& [column, text] : parts) {
        row.resize(static_cast<std::size_t>(column - 1), ' ');
        row += text;
    }
    return row;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

// An item row of the guide: description at column 5, the weight right-aligned in 15 from column 77,
// the quantity right-aligned in 9 from column 97, the nature from column 114.
std::string itemRow(const std::string& description, const std::string& weight, const std::string& quantity) {
    std::string row = std::string(4, ' ') + description;
    row.resize(76, ' ');
    row += std::string(15 - weight.size(), ' ') + weight;
    row.resize(96, ' ');
    row += std::string(9 - quantity.size(), ' ') + quantity;
    row.resize(113, ' ');
    return row + "CAIXAS";
}

class PrintHost : public hosttest::HostRunFixture {
protected:
    PrintHost() : HostRunFixture("orvalis-print-") {}

    // The test's folder reads as "$OUT" in what the host writes.
    HostRun run(const std::string& script) {
        HostRun r = runHost(script);
        return {r.status, replaced(r.out, folder, "$OUT"), replaced(r.err, folder, "$OUT")};
    }

    // The lots of the demo's shipments (the boxes still in production belong to no shipment).
    std::string lots() {
        auto connection = db::Connection::open(database);
        std::string text;
        const db::Result result =
            connection->execute("SELECT TIPO_DOCUMENTO || '/' || NUMERO_DOCUMENTO FROM "
                                "NOVRA_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NOT NULL "
                                "ORDER BY ID_LOTE_ENTRADA");
        for (const auto& row : result.rows)
            text += row[0].asText() + ";";
        return text;
    }
};

TEST_F(PrintHost, FelsarGuideOfTheDemoShipment) {
    const HostRun result = run("load $LIB/libOrvalis.so\n"
                               "bind\n"
                               "certificate 501 502\n"
                               "print ex_ImpressaoGuiaTransitoFelsar $OUT/guia\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "load libOrvalis.so\n"
                          "bind libOrvalis.so: 4 hand-over rows\n"
                          "certificate: orders 501 502\n"
                          "print ex_ImpressaoGuiaTransitoFelsar on RDprint1, 44 lines of 136 columns\n"
                          "wrote $OUT/guia.txt, .prn, .pdf: 2 pages\n"
                          "no refusals\n"
                          "unload libOrvalis.so\n");

    const std::string text = readFile(folder + "/guia.txt");
    const std::vector<std::string> first = pageRows(text, 1);
    ASSERT_GT(first.size(), 24u) << text;
    for (int row = 1; row < 15; ++row)
        EXPECT_EQ(first[row], "") << "page 1, row " << row;
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(first[15 + i], itemRow(kLines[i].description, kLines[i].weight, kLines[i].quantity))
            << "page 1, row " << 15 + i;

    const std::vector<std::string> second = pageRows(text, 2);
    ASSERT_GT(second.size(), 18u) << text;
    for (std::size_t i = 10; i < kLines.size(); ++i)
        EXPECT_EQ(second[5 + i], itemRow(kLines[i].description, kLines[i].weight, kLines[i].quantity))
            << "page 2, row " << 5 + i;

    // Every lot of both orders carries the guide ("G") and its number, the first order's.
    std::string stamped;
    for (int i = 0; i < 14; ++i)
        stamped += "G/501;";
    EXPECT_EQ(lots(), stamped);
    EXPECT_TRUE(readFile(folder + "/guia.prn").starts_with("\x1b@"));
    EXPECT_TRUE(readFile(folder + "/guia.pdf").starts_with("%PDF"));
}

// The edible Drovan layout reads every column of the report data set; all fourteen lines fit on one
// page. Its footer writes the year at column 150, past the host design's 136 columns: that write is
// refused and listed, the rest of the page prints.
TEST_F(PrintHost, DrovanCertificateOfTheDemoShipment) {
    const HostRun result = run("load $LIB/libOrvalis.so\n"
                               "bind\n"
                               "certificate 501 502\n"
                               "print ex_impressao_certificado_sanitario_drovan $OUT/certificado\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "load libOrvalis.so\n"
              "bind libOrvalis.so: 4 hand-over rows\n"
              "certificate: orders 501 502\n"
              "print ex_impressao_certificado_sanitario_drovan on RDprint1, 44 lines of 136 columns\n"
              "wrote $OUT/certificado.txt, .prn, .pdf: 1 pages\n"
              "refusals:\n"
              "Página 1: Erro #09 - (POSIÇÃO INVÁLIDA) Linha 50, Coluna 150: 2026\n"
              "unload libOrvalis.so\n");

    const std::vector<std::string> page = pageRows(readFile(folder + "/certificado.txt"), 1);
    ASSERT_GT(page.size(), 50u);
    for (int row = 1; row < 16; ++row)
        EXPECT_EQ(page[row], "") << "row " << row;
    // Row 16: description at column 8, weight right-aligned in 15 from column 80, quantity in 10 from
    // column 103, nature at column 122.
    EXPECT_EQ(page[16], std::string(7, ' ') + "CARNE BOVINA CONGELADA - ALCATRA" + std::string(46, ' ') +
                            "1.000,000" + std::string(13, ' ') + "40,00" + std::string(9, ' ') + "CAIXAS");
    EXPECT_EQ(page[29].substr(7), "MIUDOS BOVINOS CONGELADOS - LINGUA" + std::string(44, ' ') + "2.787,500" +
                                      std::string(13, ' ') + "79,00" + std::string(9, ' ') + "CAIXAS");
    // The emission date of the rows: day and month name (the year was refused).
    EXPECT_NE(page[50].find("05            Fevereiro"), std::string::npos) << page[50];
}

// The three Drovan layouts through their exports on a page of 50 lines of 160 columns, which holds every
// footer position. The demo lines carry no certificate observation, so no row is reserved: Corlina's
// twelve rows a page leave two lines for page 2 and filler lines below them.
struct DrovanLayout {
    const char* name;
    const char* exportName;
    int firstRow;
    int capacity;
    int weightColumn;
    int quantityColumn;
    int natureColumn;
    int dateRow;
    int cityColumn;
    int monthColumn;
    bool today; // the issue date is today's (else the first line's DATA_EMISSAO, 05/02/2026)
};

void PrintTo(const DrovanLayout& c, std::ostream* os) {
    *os << c.name;
}

class DrovanLayouts : public PrintHost, public ::testing::WithParamInterface<DrovanLayout> {};

TEST_P(DrovanLayouts, PrintTheDemoShipmentOnAWidePage) {
    const DrovanLayout& c = GetParam();
    const HostRun result = run(std::string("load $LIB/libOrvalis.so\nbind\ncertificate 501 502\nprint ") +
                               c.exportName + " $OUT/doc RDprint1 50x160\n");
    EXPECT_EQ(result.status, 0) << result.err;
    const int pages = (14 + c.capacity - 1) / c.capacity;
    EXPECT_EQ(result.out, std::string("load libOrvalis.so\n"
                                      "bind libOrvalis.so: 4 hand-over rows\n"
                                      "certificate: orders 501 502\n"
                                      "print ") +
                              c.exportName + " on RDprint1, 50 lines of 160 columns\n" +
                              "wrote $OUT/doc.txt, .prn, .pdf: " + std::to_string(pages) + " pages\n" +
                              "no refusals\nunload libOrvalis.so\n");
    const std::string text = readFile(folder + "/doc.txt");
    for (int page = 1; page <= pages; ++page) {
        const std::vector<std::string> rows = pageRows(text, page);
        ASSERT_GT(rows.size(), static_cast<std::size_t>(c.dateRow)) << text;
        for (int row = c.firstRow; row < c.firstRow + c.capacity; ++row) {
            const std::size_t i = static_cast<std::size_t>((page - 1) * c.capacity + row - c.firstRow);
            const std::string expected =
                i < kLines.size() ? placed({{8, kLines[i].description},
                                            {c.weightColumn, rightAligned(kLines[i].weight, 15)},
                                            {c.quantityColumn, rightAligned(kLines[i].quantity, 10)},
                                            {c.natureColumn, "CAIXAS"}})
                                  : placed({{8, std::string(120, 'x')}});
            EXPECT_EQ(rows[row], expected) << "page " << page << ", row " << row;
        }
        // The closing line on every page: the plant's city right-aligned in 30, the date.
        std::string day = "05", month = "Fevereiro", year = "2026";
        if (c.today) {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            static const char* const months[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                 "Maio",     "Junho",     "Julho",    "Agosto",
                                                 "Setembro", "Outubro",   "Novembro", "Dezembro"};
            char text2[8];
            std::snprintf(text2, sizeof text2, "%02d", local.tm_mday);
            day = text2;
            month = months[local.tm_mon];
            year = std::to_string(1900 + local.tm_year);
        }
        EXPECT_EQ(rows[c.dateRow], placed({{c.cityColumn, rightAligned("Campo Verde - MT", 30)},
                                           {101, day},
                                           {c.monthColumn, month},
                                           {150, year}}))
            << "page " << page;
    }
    std::string stamped;
    for (int i = 0; i < 14; ++i)
        stamped += "G/501;";
    EXPECT_EQ(lots(), stamped);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, DrovanLayouts,
    ::testing::Values(DrovanLayout{"Drovan", "ex_impressao_certificado_sanitario_drovan", 16, 18, 80, 103,
                                   122, 50, 64, 115, false},
                      DrovanLayout{"Corlina", "ex_impressao_certificado_sanitario_drovan_corlina", 17, 12, 85,
                                   106, 130, 47, 64, 117, true},
                      DrovanLayout{"Dunsel", "ex_ImpressaoCertificadoSanitarioDrovanDunsel", 16, 18, 80, 103,
                                   122, 50, 64, 115, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every print export the host knows runs through orvalis-host on the demo shipment, on the component
// and page the host lists for it, and writes its pages with no refused write; the layouts' own tests
// hold their page text.
TEST_F(PrintHost, EveryPrintExportPrintsTheDemoShipmentOnThePageListedForIt) {
    std::vector<std::string> names;
    // The window is filled again for each print: some layouts replace the report's statement.
    std::string script = "load $LIB/libOrvalis.so\nbind\n";
    for (const host::ExportInfo& e : host::knownExports()) {
        if (e.kind != host::ExportKind::Print && e.kind != host::ExportKind::LoosePrint) continue;
        const std::string name(e.name);
        names.push_back(name);
        script += std::string(e.kind == host::ExportKind::LoosePrint ? "certificate avulsa 501 502\n"
                                                                     : "certificate 501 502\n") +
                  "print " + name + " $OUT/" + name + " " + std::string(e.page) + "\n";
    }
    const HostRun result = run(script);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.find("error:"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("silent abort"), std::string::npos) << result.out;
    for (const std::string& name : names) {
        const std::string wrote = "wrote $OUT/" + name + ".txt, .prn, .pdf: ";
        const std::size_t at = result.out.find(wrote);
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t next = result.out.find('\n', at) + 1;
        EXPECT_EQ(result.out.substr(next, 12), "no refusals\n") << name << "\n" << result.out.substr(at, 400);
    }
}

// The loose-entry window gets the orders' lines as its typed products and the first line's values as
// its typed header; the certificate stamps no lot.
TEST_F(PrintHost, LooseQuandelCertificateOfOneOrder) {
    const HostRun result = run("load $LIB/libOrvalis.so\n"
                               "bind\n"
                               "certificate avulsa 502\n"
                               "print ex_impressao_certificado_sanitario_avulso_quandel $OUT/avulsa\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "load libOrvalis.so\n"
              "bind libOrvalis.so: 4 hand-over rows\n"
              "certificate avulsa: orders 502\n"
              "print ex_impressao_certificado_sanitario_avulso_quandel on RDprint1, 44 lines of 136 columns\n"
              "wrote $OUT/avulsa.txt, .prn, .pdf: 1 pages\n"
              "no refusals\n"
              "unload libOrvalis.so\n");
    const std::vector<std::string> page = pageRows(readFile(folder + "/avulsa.txt"), 1);
    ASSERT_GT(page.size(), 24u);
    // Description from column 9, weight right-aligned in 15 from 76, volume in 10 from 97, nature from 110.
    std::string first = std::string(8, ' ') + "CARNE BOVINA CONGELADA - COXAO DURO";
    first.resize(75, ' ');
    first += "      1.962,500";
    first.resize(96, ' ');
    first += "     61,00";
    first.resize(109, ' ');
    EXPECT_EQ(page[11], first + "CAIXAS");
    const std::string text = readFile(folder + "/avulsa.txt");
    EXPECT_NE(text.find("HALDEN FOODS LTD"), std::string::npos);
    EXPECT_NE(text.find("RODOVIARIO - QRS4E21"), std::string::npos);
    EXPECT_EQ(lots().find('G'), std::string::npos);
}

struct FailureCase {
    const char* name;
    std::string script;
    int status;
    std::string out; // the whole transcript
    std::string err; // a text standard error holds; empty: none is written
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintFailures : public PrintHost, public ::testing::WithParamInterface<FailureCase> {};

// Nothing is printed or stamped, and no file is written.
TEST_P(PrintFailures, StopWithoutFiles) {
    const FailureCase& c = GetParam();
    const HostRun result = run(c.script);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    if (c.err.empty())
        EXPECT_EQ(result.err, "");
    else
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder + "/doc.txt"));
    EXPECT_EQ(lots().find('G'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PrintFailures,
    ::testing::Values(
        FailureCase{
            "UnknownExport", "load $LIB/libOrvalis.so\nbind\ncertificate 501\nprint ex_NaoExiste $OUT/doc\n",
            2, "",
            "line 4: print ex_NaoExiste $OUT/doc: the library libOrvalis.so has no export ex_NaoExiste"},
        FailureCase{"PrintWithoutLibrary", "certificate 501\nprint ex_ImpressaoGuiaTransitoFelsar $OUT/doc\n",
                    2, "", "no library is loaded"},
        FailureCase{"CertificateWithoutOrders", "load $LIB/libOrvalis.so\ncertificate avulsa\n", 2, "",
                    "line 2: certificate avulsa: name at least one order"},
        FailureCase{
            "PrintBeforeCertificate",
            "load $LIB/libOrvalis.so\nprint ex_ImpressaoGuiaTransitoFelsar $OUT/doc\n", 1,
            "load libOrvalis.so\n"
            "failure: line 2: print ex_ImpressaoGuiaTransitoFelsar $OUT/doc: no certificate window is "
            "built\n"
            "unload libOrvalis.so\n",
            ""},
        FailureCase{
            "UnknownComponent",
            "load $LIB/libOrvalis.so\nbind\ncertificate 501\nprint ex_ImpressaoGuiaTransitoFelsar $OUT/doc "
            "RDprint3\n",
            2, "", "\"RDprint3\" is neither RDprint1 nor RDprint2 nor a page of LINESxCOLUMNS"},
        FailureCase{
            "PageOutOfRange",
            "load $LIB/libOrvalis.so\nbind\ncertificate 501\nprint ex_ImpressaoGuiaTransitoFelsar $OUT/doc "
            "44x0\n",
            2, "", "\"44x0\" is neither RDprint1 nor RDprint2 nor a page of LINESxCOLUMNS (1 to 999 each)"},
        FailureCase{
            "LooseWindowHasNoSecondComponent",
            "load $LIB/libOrvalis.so\nbind\ncertificate avulsa 501\nprint "
            "ex_impressao_certificado_sanitario_avulso_quandel $OUT/doc RDprint2\n",
            1,
            "load libOrvalis.so\n"
            "bind libOrvalis.so: 4 hand-over rows\n"
            "certificate avulsa: orders 501\n"
            "failure: line 4: print ex_impressao_certificado_sanitario_avulso_quandel $OUT/doc RDprint2: "
            "the loose-entry window has no RDprint2\n"
            "unload libOrvalis.so\n",
            ""},
        FailureCase{"AFolderThatCannotBeWritten",
                    "load $LIB/libOrvalis.so\nbind\ncertificate 501\nprint ex_ImpressaoGuiaTransitoFelsar "
                    "$OUT/nowhere/doc\n",
                    1,
                    "load libOrvalis.so\n"
                    "bind libOrvalis.so: 4 hand-over rows\n"
                    "certificate: orders 501\n"
                    "failure: line 4: print ex_ImpressaoGuiaTransitoFelsar $OUT/nowhere/doc: cannot write in "
                    "$OUT/nowhere: No such file or directory\n"
                    "unload libOrvalis.so\n",
                    ""},
        FailureCase{"OrderNotANumber", "load $LIB/libOrvalis.so\nbind\ncertificate 501 50x\n", 2, "",
                    "line 3: certificate 501 50x: \"50x\" is not an order number"},
        FailureCase{"ShipmentWithoutProducts",
                    "load $LIB/libOrvalis.so\nbind\ncertificate 999\nprint ex_ImpressaoGuiaTransitoFelsar "
                    "$OUT/doc\nanswer OK\n",
                    0,
                    "load libOrvalis.so\n"
                    "bind libOrvalis.so: 4 hand-over rows\n"
                    "certificate: orders 999\n"
                    "print ex_ImpressaoGuiaTransitoFelsar on RDprint1, 44 lines of 136 columns\n"
                    "box [Error] \"Erro\": Não há produtos para imprimir! (OK*) -> OK\n"
                    "silent abort\n"
                    "unload libOrvalis.so\n",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
