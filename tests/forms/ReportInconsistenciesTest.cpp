// The printed list of accounting inconsistencies: header texts, every column, and a long description
// that wraps and grows its band instead of being cut.
#include "forms/base/RelatorioInconsistencias.h"

#include "platform/data/MemDataSet.h"
#include "platform/report/Output.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Writes the document as a PDF into a temporary folder and returns the text pdftotext extracts
// from it; the "-" argument sends that text to standard output, where the pipe picks it up. If the
// pipe can't be opened the result is empty, so the caller's expectations on the text fail.
std::string textoDoPdf(const report::Document& documento) {
    const testfiles::TempFolder pasta("orvalis-inconsistencias-");
    const std::filesystem::path arquivo = pasta.file("inconsistencias.pdf");
    report::writePdf(documento, arquivo);
    std::string saida;
    if (FILE* pipe = popen(("pdftotext '" + arquivo.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at the end of the output, which ends the loop; appending exactly `lidos`
        // bytes means the buffer needs no terminator.
        while (std::size_t lidos = fread(buffer, 1, sizeof buffer, pipe))
            saida.append(buffer, lidos);
        pclose(pipe);
    }
    return saida;
}

TEST(RelatorioInconsistencias, PrintsTheHeaderEveryColumnAndTheWholeDescription) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext is not installed";
    data::TMemDataSet dados;
    dados.FieldDefs().Add("CODIGO_EMPRESA", data::TFieldType::ftInteger);
    dados.FieldDefs().Add("DATA", data::TFieldType::ftDate);
    dados.FieldDefs().Add("CHAVE", data::TFieldType::ftInteger);
    dados.FieldDefs().Add("ESPECIE", data::TFieldType::ftString, 10);
    dados.FieldDefs().Add("DOCUMENTO", data::TFieldType::ftString, 20);
    dados.FieldDefs().Add("DESCRICAO_ERRO", data::TFieldType::ftString, 4000);
    dados.CreateDataSet();
    // Forty numbered phrases plus an end marker come to 1045 characters: enough to force wrapping,
    // yet well within the field's 4000.
    std::string longa;
    for (int i = 1; i <= 40; ++i)
        longa += "conta" + std::to_string(i) + " sem contrapartida ";
    longa += "fimdadescricao";
    dados.AppendRecord({rtl::Variant(1), rtl::Variant(45352.0), rtl::Variant(77), rtl::Variant("NF"),
                        rtl::Variant("A-1"), rtl::Variant(longa)});
    // An apostrophe and accented letters must come out of the PDF as they went in.
    dados.AppendRecord({rtl::Variant(2), rtl::Variant(45353.0), rtl::Variant(78), rtl::Variant("CT"),
                        rtl::Variant("O'Brien"), rtl::Variant("Histórico inválido")});

    forms::TRelatorioInconsistencias relatorio(dados, "FRIGORÍFICO MODELO", "01/03/2024 a 31/03/2024");
    const std::string texto = textoDoPdf(report::produce(relatorio));
    // "conta1 " ends in a space so that "conta10" to "conta19" can't match in its place. Finding
    // it along with "conta40" and the end marker shows that the long description was printed
    // through to its end.
    for (const char* esperado : {"Relação Inconsistências Contabilização", "Empresa:", "FRIGORÍFICO MODELO",
                                 "Período:", "01/03/2024 a 31/03/2024", "Espécie", "Documento", "Descrição",
                                 "O'Brien", "Histórico inválido", "conta1 ", "conta40", "fimdadescricao",
                                 "Novra - Sistemas Corporativos - RB", "Emissão:", "Pag.:"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado;
}

} // namespace
