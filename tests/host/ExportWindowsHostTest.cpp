// orvalis-host opening the export module's windows of the first library on the demo database: the
// export parameters with the detail window of a row, saved, the export order list, and the grid of the
// shipping documents window grouped by folder, worked row by row, and a file attached to an order
// through its file dialog.
#include "tests/host/HostRunFixture.h"

namespace {

using hosttest::HostRun;

class ExportWindowsHost : public hosttest::HostRunFixture {
protected:
    ExportWindowsHost() : HostRunFixture("orvalis-export-windows-") {}
};

TEST_F(ExportWindowsHost, ParametersOpenTheirDetailWindowAndTheOrderListShowsTheCompanysOrders) {
    const HostRun result = runHost("load $LIB/libOrvalis.so\n"
                                   "bind\n"
                                   "call Ex_F_ParametroExportacao 0 modal\n"
                                   "press B_Altera\n"
                                   "press B_Sair\n"
                                   "press B_Sair\n"
                                   "call Ex_F_OrdemVendaExportacao 0 modeless\n"
                                   "press RdBtnAmbas\n"
                                   "close\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "load libOrvalis.so\n"
              "bind libOrvalis.so: 4 hand-over rows\n"
              "call Ex_F_ParametroExportacao 0 modal\n"
              "window TF_ParametroExportacao F_ParametroExportacao opens\n"
              "window TF_ParametroExportacaoDetalhe F_ParametroExportacaoDetalhe opens\n"
              "window TF_ParametroExportacaoDetalhe F_ParametroExportacaoDetalhe closes: mrCancel\n"
              "window TF_ParametroExportacao F_ParametroExportacao closes: mrCancel\n"
              "call Ex_F_OrdemVendaExportacao 0 modeless\n"
              "window TF_OrdemVendaExportacao F_OrdemVendaExportacao stays open\n"
              "unload libOrvalis.so\n");
}

// A record window closed by "&Grava" ends its modal run without a result, as the framework gives for
// a form that closes itself: mrCancel, with the change stored.
TEST_F(ExportWindowsHost, ARecordSavedByGravaClosesWithoutAModalResult) {
    const HostRun result = runHost("load $LIB/libOrvalis.so\n"
                                   "bind\n"
                                   "call Ex_F_ParametroExportacao 0 modal\n"
                                   "press B_Altera\n"
                                   "press TabSheet1\n"
                                   "type edtPrevisaoSaida 12\n"
                                   "press B_Grava\n"
                                   "press B_Sair\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("window TF_ParametroExportacaoDetalhe F_ParametroExportacaoDetalhe closes: "
                              "mrCancel\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(
        query("SELECT DIAS_PREVISAO_SAIDA FROM NOVRA_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 1"),
        "DIAS_PREVISAO_SAIDA\n12\n");
}

// The documents grid groups its rows by folder, collapsed: a click opens the folder, each document is
// ticked in its own row, and "&Selecionar Todos" then ticks the documents (the grid last clicked), not
// the invoices.
TEST_F(ExportWindowsHost, TheDocumentsGroupedByFolderAreTickedRowByRow) {
    const std::string opened = "load $LIB/libOrvalis.so\nbind\ncall Ex_F_OrdemVendaExportacao 0 modeless\n"
                               "press B_Altera\npress TabDocumento\npress B_ImprimeDocumento\n";
    const std::string closed = "press B_Sair\nclose\nclose\n";
    HostRun result = runHost(opened + "describe\n" + closed);
    EXPECT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_NE(result.out.find("            [Descrição] | Envio | Usuário | Forma | Enviar\n"
                              "      0:    + Pasta : DOCUMENTOS DE EMBARQUE\n"
                              "components:\n"),
              std::string::npos)
        << result.out;
    result = runHost(opened +
                     "click cxGrid2 0\nclick cxGrid2 1 4\nclick cxGrid2 2 4\nclick cxGrid1 0 1\ndescribe\n"
                     "click cxGrid2 2\npress B_SelecionaTodos\ndescribe\n" +
                     closed);
    EXPECT_EQ(result.status, 0) << result.err << result.out;
    const std::string unticked =
        "      0: >  EX-2024/017 | [ ]\n"
        "  TGroupBox GroupBox2 \"Documentos\"\n"
        "    TcxGrid cxGrid2 cxGrid2DBTableView1 row 2 of 2 column \"Enviar\" grouped by "
        "\"Pasta\"\n"
        "            Descrição | Envio | Usuário | Forma | [Enviar]\n"
        "      0:    - Pasta : DOCUMENTOS DE EMBARQUE\n"
        "      1:      PACKING LIST |  |  |  | [ ]\n"
        "      2: >    CARTA DE EMBARQUE |  |  |  | [ ]\n";
    const std::string allTicked =
        "      0: >  EX-2024/017 | [ ]\n"
        "  TGroupBox GroupBox2 \"Documentos\"\n"
        "    TcxGrid cxGrid2 cxGrid2DBTableView1 row 1 of 2 column \"Descrição\" grouped "
        "by \"Pasta\" [focused]\n"
        "            [Descrição] | Envio | Usuário | Forma | Enviar\n"
        "      0:    - Pasta : DOCUMENTOS DE EMBARQUE\n"
        "      1: >    PACKING LIST |  |  |  | [x]\n"
        "      2:      CARTA DE EMBARQUE |  |  |  | [x]\n";
    const std::size_t first = result.out.find(unticked);
    EXPECT_NE(first, std::string::npos) << result.out;
    EXPECT_NE(result.out.find(allTicked, first), std::string::npos) << result.out;
}

// The attachment window's file dialog is answered by the script: a name of no file gets the window's
// message; a file chosen is stored with its name and content.
TEST_F(ExportWindowsHost, AnOrdersAttachmentIsChosenThroughItsFileDialog) {
    std::ofstream(folder + "/anexo.txt") << "conteudo\n";
    const HostRun result =
        runHost("load $LIB/libOrvalis.so\nbind\ncall Ex_F_OrdemVendaExportacao 0 modeless\n"
                "press B_Altera\npress TabDocsAnexos\npress btnAdicionarDoc\n"
                "type mmObservacao \"Certificado\"\npress btnAnexarDocumento\n"
                "choose nada.txt\nanswer OK\npress btnAnexarDocumento\nchoose anexo.txt\n"
                "press B_Sair\npress B_Grava\nclose\n");
    EXPECT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_NE(result.out.find("file dialog \"\" -> nada.txt\n"
                              "box [Error] \"Error\": O arquivo não foi encontrado! (OK*) -> OK\n"
                              "file dialog \"\" -> anexo.txt\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(
        query("SELECT NOME_ARQUIVO, OBSERVACAO, LENGTH(ANEXO) N FROM NOVRA_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO "
              "WHERE NOME_ARQUIVO = 'anexo.txt'"),
        "NOME_ARQUIVO\tOBSERVACAO\tN\nanexo.txt\tCertificado\t9\n");
}

} // namespace
