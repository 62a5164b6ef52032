// The technical sheet window's product search and its PDF output of one layout.
#include "export/technical_sheet/U_RFichaTecnica.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "platform/data/Field.h"
#include "platform/os/UserFiles.h"
#include "platform/report/Output.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/VariantConvert.h"

#include <cmath>
#include <string_view>

namespace exportsettings {
namespace {

// The product key as text: a whole number without decimals.
std::string chaveProdutoFicha(const rtl::Variant& chave) {
    // A missing key stops the PDF here, so no file is named after a blank product.
    if (chave.isNull() || chave.isEmpty())
        throw rtl::Error("Produto não informado para o PDF da ficha técnica.");
    const double valor = chave.asDouble();
    // A whole key such as 184.0 becomes "184"; std::to_string on the double itself would give
    // "184.000000". A fractional key goes through VarToStr instead.
    if (valor == std::floor(valor)) return std::to_string(static_cast<long long>(valor));
    return rtl::VarToStr(chave);
}

} // namespace

void TF_RFichaTecnica::btnProdutoClick(ui::TComponent*) {
    if (!btnProduto->enabled()) return;
    if (edtProduto->showing() && edtProduto->canFocus()) edtProduto->setFocus();
    const rtl::Variant codigo = forms::F_PesquisaGlobal5->Open(
        "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\" FROM NOVRA_VEN.PRODUTO PR"
        " ORDER BY PR.DESCRICAO ASC",
        1, 2, 3, forms::pgWordSearch, "");
    // A null result leaves the typed product as it was and skips the lookup.
    if (codigo.isNull()) return;
    edtProduto->setValue(codigo.asDouble());
    // Setting the value from code does not make the edit lose focus, so the exit handler is called
    // by hand and a picked code gets the same handling as a typed one.
    edtProdutoExit(edtProduto);
}

void TF_RFichaTecnica::edtProdutoKeyDown(ui::TComponent*, ui::Key& key, ui::ShiftState) {
    if (key == ui::VK_F3) btnProduto->click();
}

std::string TF_RFichaTecnica::RetornaDiretorioTemporario() {
    try {
        // A failure to get the folder becomes an empty string, which gerarPDF tests in order to
        // raise an error that names the PDF.
        return os::userFilesFolder().path();
    } catch (const std::exception&) {
        return {};
    }
}

std::string TF_RFichaTecnica::gerarPDF(const rtl::Variant& pSequencialProduto, TLayoutType layout) {
    setSequencialProduto(pSequencialProduto);
    static constexpr std::string_view codigos = "CEFPI";
    // The enumerator's value is the index, so the letters must stay in the order of TLayoutType:
    // value 0 gives "C", value 3 gives "P".
    const std::string codigo(1, codigos[static_cast<std::size_t>(layout)]);
    report::Report& relatorio_ = layout == ltFiscal ? ppReportFiscal : ppRelatorio;
    abreProdutos(codigo);
    // The fiscal layout prints from its own report, so the shared report's type and section setup
    // are left alone.
    if (layout != ltFiscal) {
        tipoRelatorio = codigo;
        ConfiguraLayout(codigo);
    }
    // The name holds the product but not the layout, so two layouts of one product get the same
    // file name.
    const std::string nome = "Produto" + chaveProdutoFicha(vSequencialProduto) + ".pdf";
    // Never the shared temporary folder or the current one: without the private folder nothing is written.
    const std::string pasta = RetornaDiretorioTemporario();
    if (pasta.empty())
        throw rtl::Error("A pasta de arquivos do usuário não pode ser usada; o PDF \"" + nome +
                         "\" não foi gravado.");
    relatorio_.deviceType = report::DeviceType::pdfFile;
    // The whole PDF is built in memory first, so an error while producing it comes before any
    // write.
    const std::vector<std::uint8_t> pdf = report::renderPdf(report::produce(relatorio_));
    relatorio_.textFileName = os::PrivateFolder(pasta).writeFile(
        nome, std::string_view(reinterpret_cast<const char*>(pdf.data()), pdf.size()));
    return relatorio_.textFileName.string();
}

} // namespace exportsettings
