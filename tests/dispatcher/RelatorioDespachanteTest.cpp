// The dispatcher report laid out into pages over in-memory datasets: positions and texts, growing party
// rows, goods totals, container lines, the shipping-details section, the page footer, empty data, and
// one PDF written out.
#include "reports/dispatcher/RelatorioDespachante.h"

#include "platform/data/Field.h"
#include "platform/data/MemDataSet.h"
#include "platform/report/Output.h"
#include "platform/report/ReportRunner.h"
#include "platform/report/TextMeasurer.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using report::Document;
using report::Element;
using report::Length;
using report::mm;
using report::Page;
using Valores = std::vector<std::pair<const char*, rtl::Variant>>;

// Page coordinates of a position from the left margin and from the top of the page's body (below the
// 16.1 mm page header), margins 6.35 mm.
constexpr double margem = 6.35;
// Works out at 22.45 mm from the top of the sheet. Positions in the page footer are counted from
// the bottom instead, as 297 - margem - 5.6.
constexpr double corpo = margem + 16.1;

// Gives a dataset its fields, then creates it, which leaves it open and empty for linha(). All
// fields must be defined before CreateDataSet. Ids and counts are floats too, so the tests can
// pass them as plain numbers.
void campos(data::TMemDataSet& ds, std::initializer_list<const char*> textos,
            std::initializer_list<const char*> numeros, std::initializer_list<const char*> datas = {}) {
    for (const char* nome : textos)
        ds.FieldDefs().Add(nome, data::ftString, 400);
    for (const char* nome : numeros)
        ds.FieldDefs().Add(nome, data::ftFloat);
    for (const char* nome : datas)
        ds.FieldDefs().Add(nome, data::ftDateTime);
    ds.CreateDataSet();
}

// Appends one record and posts it. Fields not named in valores stay null, which is how the tests
// leave columns blank without listing them.
void linha(data::TDataSet& ds, const Valores& valores) {
    ds.Append();
    for (const auto& [campo, valor] : valores)
        ds.FieldByName(campo).setValue(valor);
    ds.Post();
}

// Holds four in-memory datasets and one report bound to them. A test adds rows through the helpers
// below and then calls imprime(). GoogleTest builds a new fixture for each test, so rows never
// pass from one test to the next, but loops inside a test must empty the datasets themselves.
class RelatorioDespachanteTest : public ::testing::Test {
protected:
    void SetUp() override {
        campos(invoice,
               {"INVOICE",
                "CONTRACT",
                "PORT_OF_LOADING",
                "PORT_OF_DISCHARGE",
                "IMPORTER",
                "CONSIGNEE",
                "SHIPPER",
                "SHIPPER_BL",
                "SHIPPING_MARKS",
                "FORMA_PAGTO",
                "COND_VENDA",
                "RESERVA",
                "AGENCIA",
                "NAVIO",
                "BANCO_EXTERIOR",
                "MARCA_HC",
                "CONSIGNEE_BL",
                "NOTIFY",
                "OBSERVACAO_INVOICE",
                "DADOS_COMISSAO_1",
                "DADOS_COMISSAO_2",
                "TIPO_COMISSAO"},
               {"ID_INVOICE", "ADV", "FREIGHT", "VALOR_SEGURO", "PERCERT_COMAG", "COMAG"}, {"DEAD_LINE"});
        campos(produtos, {"DESCRICAO_PRODUTO"},
               {"CODIGO_PRODUTO", "QUANTIDADE", "PESO", "PESO_BRUTO", "VALOR", "VALOR_TOTAL",
                "VALOR_TOTAL_FOB"});
        // The container dates are text, unlike DEAD_LINE in the invoice, because one field may
        // hold two joined dates such as "01/03/2024 - 05/03/2024".
        campos(containers,
               {"NUMERO_CONTAINER", "LACRE", "LACRE_SIF", "NF", "HC", "DATA_ABATE", "DATA_PRODUCAO",
                "DATA_VALIDADE", "DESC_SITUACAO"},
               {"ID_CONTAINER", "VALOR_SEGURO", "FREIGHT", "SEQUENCIAL_PEDIDO"});
        // The shipping rows carry their own container id and number, so they can be filled without
        // a matching row in containers.
        campos(shipping, {"NUMCONTAINER", "CODE", "PRODUCT"},
               {"IDCONTAINER", "CARTONS", "NETWEIGHT", "GROSSWEIGHT", "UNITPRICE", "TOTAL"});
    }

    // Adds the one invoice row. VALOR_SEGURO is a real zero, not null, so that a test can see it
    // printed as "0,00". Columns left out, such as SHIPPER_BL and CONSIGNEE_BL, are null.
    void fatura(const std::string& importer = "ACME IMPORTS") {
        linha(invoice, {{"ID_INVOICE", 77},
                        {"INVOICE", "INV-001"},
                        {"CONTRACT", "CT-9"},
                        {"DEAD_LINE", rtl::VarFromDateTime(rtl::encodeDate(2024, 3, 15))},
                        {"PORT_OF_LOADING", "SANTOS"},
                        {"PORT_OF_DISCHARGE", "ROTTERDAM"},
                        {"IMPORTER", importer},
                        {"CONSIGNEE", "CONSIG LTD"},
                        {"SHIPPER", "NOVRA SA"},
                        {"SHIPPING_MARKS", "MARKS"},
                        {"ADV", 1500},
                        {"FREIGHT", 2500.5},
                        {"VALOR_SEGURO", 0},
                        {"PERCERT_COMAG", 2},
                        {"COMAG", 310.25},
                        {"NOTIFY", "NOTIFY CO"},
                        {"OBSERVACAO_INVOICE", "OBS"}});
    }

    // fob is a Variant so that a case can pass null. The gross weight is the net weight plus 100,
    // so two lines of 2000 and 500.25 total 2500.25 net and 2700.25 gross. The total is passed in
    // and not calculated from VALOR.
    void produto(double codigo, const char* descricao, double quantidade, double peso, rtl::Variant fob,
                 double total) {
        linha(produtos, {{"CODIGO_PRODUTO", codigo},
                         {"DESCRICAO_PRODUTO", descricao},
                         {"QUANTIDADE", quantidade},
                         {"PESO", peso},
                         {"PESO_BRUTO", peso + 100},
                         {"VALOR", 4500},
                         {"VALOR_TOTAL_FOB", fob},
                         {"VALOR_TOTAL", total}});
    }

    // Each container gets the same request number and status, so the footer texts don't depend on
    // which container row is current. The seal, NF and HC columns stay null.
    void container(double id, const char* numero, const char* producao = "01/03/2024") {
        linha(containers, {{"ID_CONTAINER", id},
                           {"NUMERO_CONTAINER", numero},
                           {"DATA_PRODUCAO", producao},
                           {"FREIGHT", 1250},
                           {"SEQUENCIAL_PEDIDO", 5001},
                           {"DESC_SITUACAO", "Faturado"}});
    }

    // The weights follow from the cartons: 100 cartons give 1000 net and 1100 gross. Expected
    // weight totals are therefore the carton totals times 10 and 11.
    void detalhe(double idContainer, const char* numero, const char* code, double cartons, double total) {
        linha(shipping, {{"IDCONTAINER", idContainer},
                         {"NUMCONTAINER", numero},
                         {"CODE", code},
                         {"PRODUCT", "BEEF"},
                         {"CARTONS", cartons},
                         {"NETWEIGHT", cartons * 10},
                         {"GROSSWEIGHT", cartons * 11},
                         {"UNITPRICE", 4500},
                         {"TOTAL", total}});
    }

    // Every character 1.5 mm wide and lines 2.5 mm apart, so a one-line text never outgrows its box.
    Document imprime() {
        // Fixed widths make line breaks and growth independent of installed fonts, so expected
        // positions can be worked out by hand. A box of 26.7 mm, for example, holds 17 characters.
        static const report::FixedMeasurer measurer(mm(1.5), mm(2.5));
        // Runs the report over the rows present at the time of the call. The same report object
        // can be run again after the datasets change, as several tests do.
        return report::ReportRunner(relatorio.ppRelatorio, measurer).run();
    }

    // The datasets are declared before relatorio because members are built in declaration order
    // and destroyed in reverse: the report receives them in its constructor and reads rows added
    // to them later.
    data::TMemDataSet invoice{"Q_Invoice"};
    data::TMemDataSet produtos{"Q_ProdutosInvoice"};
    data::TMemDataSet containers{"Q_Container"};
    data::TMemDataSet shipping{"Q_RelatorioShippingDetails"};
    dispatcher::RelatorioDespachante relatorio{invoice, produtos, containers, shipping};
};

// Returns each element with exactly this name, in the order of page.elements. The pointers refer
// into the page, so the caller must keep that page alive while using them.
std::vector<const Element*> nomeados(const Page& page, const std::string& name) {
    std::vector<const Element*> found;
    for (const Element& e : page.elements)
        if (e.name == name) found.push_back(&e);
    return found;
}

const Element* nomeado(const Page& page, const std::string& name) {
    const auto found = nomeados(page, name);
    return found.empty() ? nullptr : found.front();
}

// Compares only the first line of a text element, so a wrapped text is found by its first line
// alone. Captions are looked up this way when their element name isn't given.
std::vector<const Element*> textos(const Page& page, const std::string& text) {
    std::vector<const Element*> found;
    for (const Element& e : page.elements)
        if (e.kind == report::ElementKind::text && !e.lines.empty() && e.lines.front() == text)
            found.push_back(&e);
    return found;
}

// The first match, or null when the text isn't on the page. Tests that dereference the result
// directly rely on the text being present.
const Element* textoRelatorioDespachanteTest(const Page& page, const std::string& text) {
    const auto found = textos(page, text);
    return found.empty() ? nullptr : found.front();
}

// The text of the named element; empty when it printed nothing.
std::string textoDe(const Page& page, const std::string& name) {
    // Skips shapes and elements without lines that share the name. A missing element and a blank
    // one both give an empty string, so tests that need the difference count the elements with
    // nomeados().
    for (const Element* e : nomeados(page, name))
        if (e->kind == report::ElementKind::text && !e->lines.empty()) return e->lines.front();
    return {};
}

// Converts the expected millimetres to the report's length unit and allows a difference of 2 such
// units, which leaves room for rounding when several heights are added.
void perto(Length actual, double expected) {
    EXPECT_NEAR(actual, mm(expected), 2);
}

// Checks one page from top to bottom. The expected offsets are cumulative: goods take 11.6 + 2 ×
// 4.0 + 4.0 = 23.6 mm, so the terms start at 14.8 + 23.6 = 38.4, and the containers start at 64.1.
// Adding a row to the data moves everything below it.
TEST_F(RelatorioDespachanteTest, PlacesEachSectionsTextsInOrder) {
    fatura();
    produto(10, "PICANHA", 100, 2000, 1200.5, 9000);
    produto(11, "ALCATRA", 50, 500, 300, 2250);
    container(1, "MSCU1234567");
    const Document d = imprime();
    // Without shipping rows there is no second section, so everything must fit on one page.
    ASSERT_EQ(d.pageCount(), 1);
    const Page& page = d.pages[0];
    struct Caso {
        const char* name; // the element's name, or none: found by its text
        const char* text;
        double x, y, width;
    } casos[] = {
        {nullptr, "INVOICE:", margem + 52.1, margem + 1.1, 12.4},
        {"INVOICE", "INV-001", margem + 65.4, margem + 1.1, 38.4},
        {"DEAD_LINE", "15/03/2024", margem + 65.4, margem + 6.9, 27.3},
        {"PORT_OF_DISCHARGE", "ROTTERDAM", margem + 75.9, margem + 12.7, 121.2},
        {"IMPORTER", "ACME IMPORTS", margem + 26.7, corpo + 0.3, 170.7},
        {nullptr, "SHIPPER:", margem + 9.3, corpo + 10.1, 16.7},
        // The goods start below the shipper row (14.8): title 11.6, two lines and the total of 4.0.
        {nullptr, "DESCRIPTION OF THE GOODS", margem + 70.6, corpo + 14.8 + 2.9, 60.9},
        {"DESCRICAO_PRODUTO", "PICANHA", margem + 0.8, corpo + 14.8 + 11.6 + 0.5, 74.6},
        {"TotalValor", "11.250,00", margem + 177.3, corpo + 14.8 + 11.6 + 8 + 0.5, 19.1},
        // The terms below the goods (38.4), the containers below the terms (64.1).
        {nullptr, "SHIPPING MARKS:", margem + 1.3, corpo + 38.4 + 1.6, 24.3},
        {"ADV", "1.500,00", margem + 26.5, corpo + 38.4 + 16.4, 37.6},
        {"FREIGHT", "2.500,50", margem + 84.1, corpo + 38.4 + 16.4, 25.1},
        {"Container.NUMERO_CONTAINER", "MSCU1234567", margem + 1.1, corpo + 64.1 + 6.3 + 0.5, 22.8},
        {"Container.FREIGHT", "1.250,00", margem + 101.9, corpo + 64.1 + 6.3 + 0.5, 12.2},
        // The closing block after the one container line (4.5).
        {nullptr, "PERCENT COMISSION:", margem + 0.3, corpo + 74.9 + 0.5, 29.1},
        {"COMAG", "310,25", margem + 94.2, corpo + 74.9 + 0.8, 29.6},
        {nullptr, "BL", margem + 101.3, corpo + 74.9 + 24.1, 5.0},
        {"OBSERVACAO_INVOICE", "OBS", margem + 26.7, corpo + 74.9 + 42.9, 170.4},
        {"SEQUENCIAL_PEDIDO", "5001", margem + 21.9, 297 - margem - 5.6 + 1.1, 27.3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.text);
        const Element* e = c.name ? nomeado(page, c.name) : textoRelatorioDespachanteTest(page, c.text);
        ASSERT_NE(e, nullptr);
        // Stops the test here if the text wrapped or is blank, because lines[0] is read next.
        ASSERT_EQ(e->lines.size(), 1u);
        EXPECT_EQ(e->lines[0], c.text);
        perto(e->box.y, c.y);
        // Captions are as wide as their texts, from their aligned edge; fields keep their boxes.
        if (c.name) perto(e->box.w, c.width);
        // A caption's box shrinks to its text, so only its aligned edge can be compared.
        // "INVOICE:" is 8 × 1.5 = 12 mm wide in a 12.4 mm space and is right-aligned, so its right
        // edge is fixed at margem + 64.5 while its left edge is not.
        switch (e->alignment) {
        case report::Alignment::left:
            perto(e->box.x, c.x);
            break;
        case report::Alignment::right:
            perto(e->box.right(), c.x + c.width);
            break;
        case report::Alignment::center:
            perto(e->box.x + e->box.w / 2, c.x + c.width / 2);
            break;
        }
    }
    const Element* invoiceNo = nomeado(page, "INVOICE");
    EXPECT_TRUE(invoiceNo->font.bold && invoiceNo->font.underline);
    EXPECT_EQ(textoRelatorioDespachanteTest(page, "INVOICE:")->alignment, report::Alignment::right);
    EXPECT_FALSE(textoRelatorioDespachanteTest(page, "INVOICE:")->font.bold);
    // A stored zero is printed. This differs from the FOB total, which goes blank when it sums to
    // zero.
    EXPECT_EQ(textoDe(page, "VALOR_SEGURO"), "0,00");
    // The bar must still be present as an element, only with its outline hidden.
    EXPECT_EQ(nomeado(page, "BarraBL")->pen.visible, false);
}

TEST_F(RelatorioDespachanteTest, PartyOfSeveralLinesPushesTheRowsBelowDown) {
    // Mixes captions and element names. The lambda below tries each entry as a name first and then
    // as a text.
    const std::vector<std::string> seguintes = {"CONSIGNEE:", "CONSIGNEE", "SHIPPER:", "ProdutosTitulo"};
    // Prints the invoice with the given importer and returns the top of each following row,
    // together with the importer's lines. The dataset is emptied first so that the second call
    // doesn't print the first call's invoice.
    auto tops = [&](const std::string& importer) {
        invoice.EmptyDataSet();
        fatura(importer);
        const Document d = imprime();
        std::vector<Length> out;
        for (const std::string& s : seguintes) {
            const Element* e = nomeado(d.pages[0], s) ? nomeado(d.pages[0], s)
                                                      : textoRelatorioDespachanteTest(d.pages[0], s);
            // -1 marks an entry that wasn't found. If it is missing from both runs the difference
            // is 0 rather than 9.1, so the comparison below still fails.
            out.push_back(e ? e->box.y : -1);
        }
        // The lines are copied into the pair because the document they belong to ends with this
        // call.
        return std::pair{out, nomeado(d.pages[0], "IMPORTER")->lines};
    };
    const auto [umaLinha, _] = tops("ACME");
    const auto [cinco, linhas] =
        tops("ACME IMPORTS\rMAIN STREET 1  CENTRE\rROTTERDAM\rNETHERLANDS\r+31 10 555 - +31 10 556");
    // A carriage return starts a new line, and the double space inside an address line is kept.
    EXPECT_EQ(linhas, (std::vector<std::string>{"ACME IMPORTS", "MAIN STREET 1  CENTRE", "ROTTERDAM",
                                                "NETHERLANDS", "+31 10 555 - +31 10 556"}));
    // Five lines of 2.5 mm in a field of 3.4 mm: every later row moves 9.1 mm down.
    for (std::size_t i = 0; i < seguintes.size(); ++i) {
        SCOPED_TRACE(seguintes[i]);
        perto(cinco[i] - umaLinha[i], 9.1);
    }
}

// Uses the same two products with different FOB values. The other totals are the same in each
// case, which shows that a blank FOB column doesn't disturb them.
TEST_F(RelatorioDespachanteTest, GoodsLinesAndTotals) {
    struct Caso {
        const char* name;
        rtl::Variant fob1, fob2;
        std::vector<std::string> fobs; // per line
        std::string totalFob;
    } casos[] = {
        {"cfr", 1200.5, 300, {"1.200,50", "300,00"}, "1.500,50"},
        {"fob_has_no_fob_values", rtl::Null(), rtl::Null(), {"", ""}, ""},
        {"fob_summing_to_zero_prints_blank", 100, -100, {"100,00", "(100,00)"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        // The cases share one dataset, so the previous case's two rows have to go first.
        produtos.EmptyDataSet();
        produto(10, "PICANHA", 100, 2000, c.fob1, 9000);
        produto(11, "ALCATRA", 50, 500.25, c.fob2, 2250.75);
        // Copies the page out, because the document returned by imprime() is a temporary and the
        // element pointers below need a page that stays alive.
        const Page page = imprime().pages.at(0);
        std::vector<std::string> fobs;
        for (const Element* e : nomeados(page, "VALOR_TOTAL_FOB"))
            fobs.push_back(e->lines.empty() ? "" : e->lines[0]);
        // Blanks are added at the end. In these cases either both rows print a value or neither
        // does, so the order still matches the expected list.
        while (fobs.size() < 2)
            fobs.push_back(""); // an empty field leaves no text
        EXPECT_EQ(fobs, c.fobs);
        // textoDe() gives the first printed element, so these three values belong to the first
        // product.
        EXPECT_EQ(textoDe(page, "QUANTIDADE"), "100");
        EXPECT_EQ(textoDe(page, "PESO"), "2.000,000");
        EXPECT_EQ(textoDe(page, "VALOR"), "4.500,00");
        EXPECT_EQ(textoDe(page, "TotalQuantidade"), "150");
        // Weights print with three decimals and money with two: 2000 + 500.25 gives "2.500,250",
        // and 9000 + 2250.75 gives "11.250,75".
        EXPECT_EQ(textoDe(page, "TotalPeso"), "2.500,250");
        EXPECT_EQ(textoDe(page, "TotalPesoBruto"), "2.700,250");
        EXPECT_EQ(textoDe(page, "TotalFob"), c.totalFob);
        EXPECT_EQ(textoDe(page, "TotalValor"), "11.250,75");
        // Each product keeps its line frame even when its FOB field is blank.
        EXPECT_EQ(nomeados(page, "ProdutosLinha").size(), 2u);
    }
}

// The first container's joined dates have 23 characters, or 34.5 mm, and must wrap, while the
// second container's single date fits. The two rows show that growth applies per line.
TEST_F(RelatorioDespachanteTest, ContainerLinesGrowWithTheirTallestField) {
    container(1, "MSCU1", "01/03/2024 - 05/03/2024");
    container(2, "MSCU2");
    const Page page = imprime().pages.at(0);
    const auto datas = nomeados(page, "Container.DATA_PRODUCAO");
    ASSERT_EQ(datas.size(), 2u);
    // 26.7 mm hold 17 characters: the joined dates wrap after the " - ".
    EXPECT_EQ(datas[0]->lines, (std::vector<std::string>{"01/03/2024 -", "05/03/2024"}));
    EXPECT_EQ(datas[1]->lines, std::vector<std::string>{"01/03/2024"});
    const auto frames = nomeados(page, "ContainersLinha");
    ASSERT_EQ(frames.size(), 2u);
    // Two lines of 2.5 mm from 0.5 mm down outgrow the 2.975 mm field by 2.025 mm.
    perto(frames[0]->box.h, 6.525);
    perto(frames[1]->box.h, 4.5);
    // The second line starts exactly where the grown first line ends, without gap or overlap.
    perto(frames[1]->box.y - frames[0]->box.y, 6.525);
    // Rules are matched to the first line by their top edge. They must stretch with the frame, or
    // the column lines would stop 2.025 mm short.
    for (const Element* rule : nomeados(page, "ContainersRegua"))
        if (rule->box.y == frames[0]->box.y) perto(rule->box.h, 6.525);
    EXPECT_EQ(textoRelatorioDespachanteTest(page, "MSCU2")->box.y, frames[1]->box.y + mm(0.5));
}

// Two detail rows for container 1 and one for container 2 give groups of different size. Container
// 2 has no row in the containers dataset, and its details are still printed.
TEST_F(RelatorioDespachanteTest, ShippingDetailsStartOnANewPageWithHeadingsAndTotals) {
    fatura();
    container(1, "MSCU1");
    detalhe(1, "MSCU1", "10", 100, 9000);
    detalhe(1, "MSCU1", "11", 50, 2250.5);
    detalhe(2, "MSCU2", "10", 20, 1800);
    const Document d = imprime();
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(textoRelatorioDespachanteTest(d.pages[0], "Shipping Details"), nullptr);
    const Page& page = d.pages[1];
    ASSERT_EQ(nomeados(page, "BarraShipping").size(), 1u);
    perto(nomeado(page, "BarraShipping")->box.y, corpo);
    perto(textoRelatorioDespachanteTest(page, "Shipping Details")->box.y, corpo + 0.8);
    // The column headings are printed once for each container, not once for the section.
    EXPECT_EQ(textos(page, "Container").size(), 2u);
    std::vector<std::string> numeros;
    for (const Element* e : nomeados(page, "NUMCONTAINER"))
        numeros.push_back(e->lines.at(0));
    // The container number appears once per group, although the first group has two rows.
    EXPECT_EQ(numeros, (std::vector<std::string>{"MSCU1", "MSCU2"}));
    // Bar 5.8, heading 12.4, two lines of 3.2: the first container's total.
    const auto totais = textos(page, "Total Container");
    ASSERT_EQ(totais.size(), 2u);
    perto(totais[0]->box.y, corpo + 5.8 + 12.4 + 6.4 + 0.5);
    // Collected field by field, and within each field container by container. The list therefore
    // reads 150 and 20 cartons, then the two net weights, the two gross weights and the two
    // amounts.
    std::vector<std::string> somas;
    for (const char* campo : {"CARTONS", "NETWEIGHT", "GROSSWEIGHT", "TOTAL"})
        for (const Element* e : nomeados(page, std::string("TotalContainer.") + campo))
            somas.push_back(e->lines.at(0));
    EXPECT_EQ(somas, (std::vector<std::string>{"150,00", "20,00", "1.500,000", "200,000", "1.650,000",
                                               "220,000", "11.250,50", "1.800,00"}));
    ASSERT_NE(textoRelatorioDespachanteTest(page, "Total Geral"), nullptr);
    // The grand totals add up both groups: 150 + 20 cartons, and 11250.50 + 1800 = 13050.50.
    EXPECT_EQ(textoDe(page, "TotalGeral.CARTONS"), "170,00");
    EXPECT_EQ(textoDe(page, "TotalGeral.NETWEIGHT"), "1.700,000");
    EXPECT_EQ(textoDe(page, "TotalGeral.GROSSWEIGHT"), "1.870,000");
    EXPECT_EQ(textoDe(page, "TotalGeral.TOTAL"), "13.050,50");
    EXPECT_EQ(textoDe(page, "UNITPRICE"), "4.500,00");
}

// Ninety lines of 3.2 mm need 288 mm, but the body has only 297 - 12.7 - 16.1 - 5.6 = 262.6 mm, so
// the one group must continue on another page. The first of the three pages is the main section,
// printed even though its datasets are empty.
TEST_F(RelatorioDespachanteTest, ContainerHeadingRepeatsOnANewPageButTheBarDoesNot) {
    for (int i = 0; i < 90; ++i)
        detalhe(1, "MSCU1", "10", 1, 1);
    const Document d = imprime();
    ASSERT_EQ(d.pageCount(), 3);
    EXPECT_EQ(nomeados(d.pages[1], "BarraShipping").size(), 1u);
    EXPECT_TRUE(nomeados(d.pages[2], "BarraShipping").empty());
    ASSERT_EQ(textos(d.pages[2], "Container").size(), 1u);
    // With no bar above it, the repeated heading starts at the top of the body, and its caption
    // lies 3.4 mm inside it.
    perto(textoRelatorioDespachanteTest(d.pages[2], "Container")->box.y, corpo + 3.4);
    EXPECT_EQ(textoDe(d.pages[2], "NUMCONTAINER"), "MSCU1");
    // The total covers the rows of both pages, not just those on the last one.
    EXPECT_EQ(textoDe(d.pages[2], "TotalGeral.CARTONS"), "90,00");
}

// The footer reads the containers dataset even on the shipping-details page, where the printed
// rows come from another dataset. The container's values must still be available there.
TEST_F(RelatorioDespachanteTest, PageFooterShowsTheContainersCurrentRowOnEveryPage) {
    fatura();
    container(1, "MSCU1");
    detalhe(1, "MSCU1", "10", 1, 1);
    const Document d = imprime();
    ASSERT_EQ(d.pageCount(), 2);
    for (const Page& page : d.pages) {
        SCOPED_TRACE(page.absolute);
        EXPECT_EQ(textoDe(page, "SEQUENCIAL_PEDIDO"), "5001");
        EXPECT_EQ(textoDe(page, "DESC_SITUACAO"), "Faturado");
        perto(textoRelatorioDespachanteTest(page, "STATUS: ")->box.y, 297 - margem - 5.6 + 1.1);
        // Its rules along the top and the bottom edge.
        const auto rules = nomeados(page, "ppFooterBand1");
        // The band is 5.6 mm high and ends at the bottom margin, so the rules lie at 285.05 and
        // 290.65 mm. The top rule must come first in page.elements.
        ASSERT_EQ(rules.size(), 2u);
        perto(rules[0]->box.y, 297 - margem - 5.6);
        perto(rules[1]->box.y, 297 - margem);
    }
}

TEST_F(RelatorioDespachanteTest, EmptyDataPrintsCaptionsWithEmptyFieldsAndNoLines) {
    // The open case has to run first, because the second pass closes the datasets and nothing
    // reopens them. Both states must give the same page.
    for (bool fechados : {false, true}) {
        SCOPED_TRACE(fechados ? "closed" : "open and empty");
        if (fechados)
            for (data::TDataSet* ds : {&invoice, &produtos, &containers, &shipping})
                ds->Close();
        const Document d = imprime();
        // Empty shipping details must not add a page.
        ASSERT_EQ(d.pageCount(), 1);
        const Page& page = d.pages[0];
        for (const char* caption : {"INVOICE:", "IMPORTER:", "SHIPPING MARKS:", "PERCENT COMISSION:", "P.S.:",
                                    "REQUEST#: ", "CONTAINER", "DESCRIPTION OF THE GOODS"})
            EXPECT_NE(textoRelatorioDespachanteTest(page, caption), nullptr) << caption;
        for (const char* field : {"INVOICE", "DEAD_LINE", "IMPORTER", "SHIPPING_MARKS", "ADV", "FREIGHT",
                                  "COMAG", "PERCERT_COMAG", "NOTIFY", "SEQUENCIAL_PEDIDO", "DESC_SITUACAO"})
            EXPECT_EQ(textoDe(page, field), "") << field;
        // These are looked up by element and not by text, since a line printed with blank fields
        // would also give empty text.
        for (const char* line : {"ProdutosLinha", "ContainersLinha", "DESCRICAO_PRODUTO",
                                 "Container.NUMERO_CONTAINER", "BarraShipping"})
            EXPECT_TRUE(nomeados(page, line).empty()) << line;
        EXPECT_EQ(textoDe(page, "TotalFob"), "");
    }
}

TEST_F(RelatorioDespachanteTest, WritesAPdf) {
    fatura();
    produto(10, "PICANHA", 100, 2000, 1200.5, 9000);
    container(1, "MSCU1");
    detalhe(1, "MSCU1", "10", 1, 1);
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto pasta = std::filesystem::temp_directory_path() / ("despachante-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    const auto arquivo = pasta / "Report.pdf";
    // Goes through produce() without the fixed measurer, so this test checks no positions, only
    // that a file is written.
    report::writePdf(report::produce(relatorio.ppRelatorio), arquivo);
    std::ifstream in(arquivo, std::ios::binary);
    // Filled with zero bytes beforehand, so a missing or too short file can't match the signature.
    std::string inicio(4, '\0');
    in.read(inicio.data(), 4);
    EXPECT_EQ(inicio, "%PDF");
    // A failed EXPECT doesn't end the test, so the folder is removed even when the signature is
    // wrong.
    std::filesystem::remove_all(pasta);
}

} // namespace
