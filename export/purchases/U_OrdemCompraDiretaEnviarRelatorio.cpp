// The purchase-order report's layout: positions in millimetres from the left margin and the band's top.
#include "export/purchases/U_OrdemCompraDiretaEnviarRelatorio.h"

#include "platform/report/Band.h"

#include <memory>
#include <string>

namespace exportsettings {
namespace {

using report::Alignment;
using report::Band;
using report::BandKind;
using report::Item;
using report::ItemKind;
using report::mm;

// 210 mm of A4 width less 2 x 6.35 mm gives 197.3 mm. The ruled lines and the full-width
// subreports use it, and the item columns end just inside it, at 174 + 23 = 197 mm.
constexpr double kLargura = 197.3; // A4 less margins of 6.35 mm
// The part before the semicolon formats positive values and zero, the part after it negative ones.
// Both group thousands and keep two decimals, so zero prints as 0.00 and not as a blank.
constexpr const char* kValor = "#,0.00;-#,0.00";

// The texts of the report in one language.
struct TextosOrdemCompra {
    // Both tables below fill these pointers by position, so a text added or moved here must be
    // added or moved at the same place in each. One left out at the end would become a null
    // pointer, which cannot be turned into the label's string.
    const char *emissao, *ordem, *fornecedor, *endereco, *cnpj, *cidade, *vendedor, *fone, *frete, *prazo,
        *condicoes, *municipio, *foneFax, *cnpjIe, *faturar, *moeda, *email, *descontos, *acrescimos, *total,
        *data, *aprovacao, *aprovado;
};

// The default texts: the constructor picks them for every language number other than 2.
constexpr TextosOrdemCompra kPortugues{"Emissão:",
                                       "Ordem de Compra Nº",
                                       "Fornecedor:",
                                       "Endereço:",
                                       "CNPJ:",
                                       "Cidade:",
                                       "Vendedor(a):",
                                       "Fone:",
                                       "Frete:",
                                       "Prazo de Entrega:",
                                       "Condições de Pagamento:",
                                       "Município:",
                                       "Fone/Fax:",
                                       "CNPJ / I.E.",
                                       "Faturar para:",
                                       "Moeda:",
                                       "E-Mail:",
                                       "Descontos:",
                                       "Acréscimos:",
                                       "TOTAL:",
                                       "Data",
                                       "Aprovação",
                                       "Aprovado eletronicamente por:"};

// Chosen for language 2. The company's tax label is a plain "RUC:" here because the Spanish layout
// leaves out the state registration that follows it in Portuguese.
constexpr TextosOrdemCompra kEspanhol{"Emisión:",
                                      "Orden de Compra N º",
                                      "Proveedor:",
                                      "Dirección:",
                                      "RUC:",
                                      "Ciudad:",
                                      "Contacto:",
                                      "Teléfono:",
                                      "Flete:",
                                      "Plazo de Entrega:",
                                      "Forma de Pago:",
                                      "Ciudad:",
                                      "Teléfono:",
                                      "RUC:",
                                      "Facturar a:",
                                      "Moneda:",
                                      "Correo:",
                                      "Descuentos:",
                                      "Acumulaciones:",
                                      "Total:",
                                      "Fecha",
                                      "Aprobación",
                                      "Aprobado electrónicamente por:"};

// Every text of the report takes its font from here, so the family is changed in one place.
report::Font relatorioFonte(double size, bool bold = false, bool italic = false) {
    return {.family = "Arial", .size = size, .bold = bold, .italic = italic};
}

// The height follows from the font size: 8 points give 8 x 0.425 = 3.4 mm, a little more than the
// 2.8 mm that 8 points measure. The item is returned so that callers can name it, restyle it or
// keep its address; the constructor stores some of these addresses, so the band must not move its
// items afterwards.
Item& relatorioTexto(Band& band, std::string texto, double left, double top, double width, double size = 8,
                     bool bold = true, Alignment alignment = Alignment::left) {
    Item& item = band.add(ItemKind::label, {}, mm(left), mm(top), mm(width), mm(size * 0.425));
    item.text = std::move(texto);
    item.font = relatorioFonte(size, bold);
    item.alignment = alignment;
    return item;
}

// The field name also serves as the item's name unless the caller sets another. Values are in
// regular weight by default while labels are bold, which is how the two are told apart on paper.
Item& relatorioCampo(Band& band, report::Pipeline& pipeline, const char* field, double left, double top,
                     double width, const char* formato = "", Alignment alignment = Alignment::left,
                     double size = 8) {
    Item& item = band.add(ItemKind::dbText, field, mm(left), mm(top), mm(width), mm(size * 0.425));
    item.pipeline = &pipeline;
    item.field = field;
    item.font = relatorioFonte(size);
    item.alignment = alignment;
    item.displayFormat = formato;
    return item;
}

// A zero-height item with only its top edge drawn, running from the left margin across the whole
// printable width.
void relatorioLinha(Band& band, double top) {
    Item& item = band.add(ItemKind::line, {}, 0, mm(top), mm(kLargura), 0);
    item.edge = report::LineEdge::top;
}

// A label with its field to the right.
void relatorioPar(Band& band, report::Pipeline& pipeline, const char* rotulo, const char* field, double left,
                  double top, double larguraRotulo, double larguraCampo) {
    // The field starts exactly where the label's width ends: left 125 with a label of 30 puts the
    // field at 155. A longer label text therefore needs a larger label width, not a new field
    // position.
    relatorioTexto(band, rotulo, left, top, larguraRotulo);
    relatorioCampo(band, pipeline, field, left + larguraRotulo, top, larguraCampo);
}

// The installments beside the supplier: by due date or by days, or by payment form.
std::unique_ptr<report::Report> relatorioParcelas(report::Pipeline& pagamentos, data::TDataSet& relatorio) {
    // The row is read while the layout is being built, so the order query must already be open on
    // a row for its settings to count. When it is closed or empty both flags are false and the
    // days layout is used. The choice is made once, so all orders of a batch share the one taken
    // from the row current at that moment.
    const bool vazio = !relatorio.Active() || relatorio.IsEmpty();
    const bool porData = !vazio && relatorio.FieldByName("IMPRIME_PRAZO_PGTO_OC").AsString() == "D";
    const bool porForma = !vazio && relatorio.FieldByName("FORMATO_CONDICAO_PAGAMENTO").AsInteger() == 1;
    // The payment form takes precedence over the due date. With format 1 and "D" the title is
    // "Forma Pagamento"; with "D" alone it is "Data Vencimento"; with neither it is "Dias
    // Vencimento".
    const char* titulo = porForma ? "Forma Pagamento" : porData ? "Data Vencimento" : "Dias Vencimento";
    const char* coluna = porForma || porData ? "DATA_VENCIMENTO" : "DIAS";
    auto parcelas = std::make_unique<report::Report>("ppSubReportParcelas");
    parcelas->pipeline = &pagamentos;
    Band& cabecalho = parcelas->addBand(BandKind::title, mm(4));
    relatorioTexto(cabecalho, titulo, 0, 0, 30).name = "ppLabelVencimento";
    relatorioTexto(cabecalho, porForma ? "Valor" : "Valor Parcela", 30, 0, 30, 8, true, Alignment::right)
        .name = "ppLabelValorParcela";
    Band& detalhe = parcelas->addBand(BandKind::detail, mm(4));
    relatorioCampo(detalhe, pagamentos, coluna, 0, 0, 30).name = "ppDBVencimento";
    relatorioCampo(detalhe, pagamentos, "VALOR_PARCELA", 30, 0, 30, kValor, Alignment::right);
    return parcelas;
}

// The purchase requests of one item, each with its observation line when it has one; the account's
// label follows the row's chart of accounts ("Conta Contábil:" with the unified chart, in both languages).
std::unique_ptr<report::Report> relatorioSolicitacoes(report::Pipeline& solicitacoes, bool espanhol) {
    auto sub = std::make_unique<report::Report>("ppSubReportSolicitacao");
    sub->pipeline = &solicitacoes;
    // Grouping by request lets the observation sit in the group's footer, where it prints once
    // after the request's rows and not under each of them.
    report::Group& grupo = sub->addGroup("SOLICITACAO", "ppGroup2");
    Band& detalhe = sub->addBand(BandKind::detail, mm(4));
    detalhe.name = "ppDetailBand2";
    relatorioTexto(detalhe, espanhol ? "Solicitud:" : "Solicitação:", 10, 0, 17, 7);
    relatorioCampo(detalhe, solicitacoes, "SOLICITACAO", 27, 0, 18, "", Alignment::left, 7);
    relatorioTexto(detalhe, espanhol ? "Cantidad:" : "Quantidade:", 45, 0, 15, 7);
    relatorioCampo(detalhe, solicitacoes, "QUANTIDADE", 60, 0, 15, kValor, Alignment::right, 7);
    relatorioTexto(detalhe, "Obj. Custo:", 77, 0, 15, 7);
    relatorioCampo(detalhe, solicitacoes, "OBJETO_CUSTO", 92, 0, 40, "", Alignment::left, 7);
    const char* empenho = espanhol ? "Compromiso:" : "Empenho:";
    Item& conta = relatorioTexto(detalhe, empenho, 132, 0, 20, 7);
    conta.name = "ppLabelConta";
    // The label is decided at print time because the chart of accounts can differ from row to row.
    // A null or any value other than 1 keeps the commitment label of the chosen language. The
    // pipeline is captured by reference, so it must outlive this report.
    conta.onGetText = [&solicitacoes, empenho](Item&, std::string& texto) {
        const rtl::Variant plano = solicitacoes.value("PLANO_CONTAS_UNIFICADO");
        texto = !plano.isNull() && plano.asDouble() == 1 ? "Conta Contábil:" : empenho;
    };
    relatorioCampo(detalhe, solicitacoes, "CONTA", 152, 0, 15, "", Alignment::left, 7);
    relatorioTexto(detalhe, "Solicitante:", 10, 3.5, 17, 7);
    relatorioCampo(detalhe, solicitacoes, "SOLICITANTE", 27, 3.5, 80, "", Alignment::left, 7);
    // Raises the 4 mm given at creation to make room for the second line of text: it starts at 3.5
    // mm and is 7 x 0.425, about 3 mm, high, so it ends near 6.5 mm.
    detalhe.height = mm(7.5);
    Band& observacao = grupo.footer;
    observacao.name = "ppGroupFooterBand2";
    observacao.height = mm(4);
    relatorioTexto(observacao, espanhol ? "Observación:" : "Observação:", 10, 0, 17, 7);
    Item& texto = observacao.add(ItemKind::memo, "OBSERVACAO_SOLICITACAO", mm(27), 0, mm(170), mm(3));
    texto.pipeline = &solicitacoes;
    texto.field = "OBSERVACAO";
    texto.font = relatorioFonte(7);
    // Hides the whole footer band when the request has no observation, so no label is left
    // standing alone. Only null counts: an observation that is an empty string still prints its
    // label.
    observacao.beforePrint = [&solicitacoes](Band& banda) {
        banda.visible = !solicitacoes.value("OBSERVACAO").isNull();
    };
    return sub;
}

} // namespace

// Builds the complete layout up front, while the detail data is opened during printing:
// abreParcelas runs before each order's header and abreSolicitacoes before each item. The data
// sets must therefore stay alive until the report has been printed. The conditions of supply are
// optional and come from a later call to condicoes; without it the footer shows the approval and
// buyer lines.
RelatorioOrdemCompra::RelatorioOrdemCompra(data::TDataSet& relatorio, data::TDataSet& pagamentos, int idioma,
                                           std::function<void()> abreParcelas, data::TDataSet& solicitacoes,
                                           std::function<void()> abreSolicitacoes)
    : ppDBRelatorio(relatorio, "ppDBRelatorio"), ppDBPagamento(pagamentos, "ppDBPagamento"),
      ppDBSolicitacao(solicitacoes, "ppDBSolicitacao") {
    // Only 2 selects Spanish; 0, 1 or any other number gives Portuguese.
    const TextosOrdemCompra& t = idioma == 2 ? kEspanhol : kPortugues;
    const bool espanhol = idioma == 2;
    report::Pipeline& p = ppDBRelatorio;
    ppReport1.title = "Ordem de Compra";
    ppReport1.page.paper = report::PaperSize::a4;
    ppReport1.page.orientation = report::Orientation::portrait;
    ppReport1.page.margins = {mm(6.35), mm(6.35), mm(6.35), mm(6.35)};
    ppReport1.pipeline = &ppDBRelatorio;
    // With no order rows nothing is printed, not even an empty form.
    ppReport1.printIfEmpty = false;
    ppReport1.deviceType = report::DeviceType::pdfFile;

    // A change of ORDEM_COMPRA starts a new group on a new page, so a batch prints one order after
    // another. The rows of one order must come together in the query, or the order would be split
    // into several groups, each with its own header and totals.
    report::Group& grupo = ppReport1.addGroup("ORDEM_COMPRA", "ppGroup1");
    grupo.newPage = true;
    Band& cabecalho = grupo.header;
    cabecalho.name = "ppGroupHeaderBand1";
    cabecalho.height = mm(112);
    // Both steps belong to the start of an order: the item numbers begin again, and the
    // installments are reopened for this order before the subreport in this same header reads
    // them.
    cabecalho.beforePrint = [this, abreParcelas](Band&) {
        sequencia_ = 0;
        if (abreParcelas) abreParcelas();
    };
    // Only the frame is placed here; the pointer is a member so that the picture can be set after
    // construction.
    ppImageLogo = &cabecalho.add(ItemKind::image, "ppImageLogo", mm(2), mm(2), mm(35), mm(20));
    ppImageLogo->fit = report::ImageFit::keepAspect;
    relatorioTexto(cabecalho, t.faturar, 40, 2, 25, 11);
    relatorioCampo(cabecalho, p, "RAZAO_SOCIAL_EMPRESA", 65, 2, 130, "", Alignment::left, 11);
    relatorioPar(cabecalho, p, t.endereco, "ENDERECO_EMPRESA", 40, 8, 20, 130);
    relatorioPar(cabecalho, p, t.municipio, "EMP_MUNICIPIO", 40, 12, 20, 130);
    relatorioPar(cabecalho, p, t.foneFax, "EMP_FONE_FAX", 40, 16, 20, 130);
    relatorioTexto(cabecalho, t.cnpjIe, 40, 20, 20);
    relatorioCampo(cabecalho, p, "EMP_CNPJ", 60, 20, 40);
    // The slash and the state registration complete the "CNPJ / I.E." label, so they are dropped
    // together in Spanish, where the label names one number.
    if (!espanhol) {
        relatorioTexto(cabecalho, "/", 100, 20, 3, 8, false);
        relatorioCampo(cabecalho, p, "EMP_IE", 103, 20, 40);
    }
    relatorioLinha(cabecalho, 25);
    relatorioTexto(cabecalho, t.emissao, 2, 28, 16);
    relatorioCampo(cabecalho, p, "DATA_EMISSAO", 18, 28, 30, "dd/mm/yyyy");
    relatorioTexto(cabecalho, t.ordem, 90, 27, 70, 20);
    relatorioCampo(cabecalho, p, "ORDEM_COMPRA", 160, 27, 37, "", Alignment::left, 20);
    relatorioLinha(cabecalho, 37);
    relatorioPar(cabecalho, p, t.fornecedor, "FORNECEDOR", 2, 40, 20, 100);
    relatorioPar(cabecalho, p, t.prazo, "PREVISAO", 125, 40, 30, 40);
    relatorioPar(cabecalho, p, t.endereco, "ENDERECO_FORNECEDOR", 2, 44, 20, 100);
    relatorioPar(cabecalho, p, t.moeda, "DESCRICAO_MOEDA", 125, 44, 30, 40);
    relatorioPar(cabecalho, p, t.cnpj, "FOR_CGC", 2, 48, 20, 40);
    if (!espanhol) relatorioPar(cabecalho, p, "I.E.:", "FOR_INSCRICAO_ESTADUAL", 64, 48, 10, 40);
    relatorioPar(cabecalho, p, t.condicoes, "CONDICAO_PAGAMENTO", 125, 48, 40, 32);
    relatorioPar(cabecalho, p, t.cidade, "CIDADE_FORNECEDOR", 2, 52, 20, 40);
    if (!espanhol) relatorioPar(cabecalho, p, "Cep:", "CEP_FORNECEDOR", 64, 52, 10, 30);
    relatorioPar(cabecalho, p, t.vendedor, "NOME_VENDEDOR", 2, 56, 20, 80);
    relatorioPar(cabecalho, p, t.fone, "FONE_FORNECEDOR", 2, 60, 20, 40);
    relatorioPar(cabecalho, p, "Fax:", "FAX_FORNECEDOR", 64, 60, 10, 40);
    relatorioPar(cabecalho, p, t.email, "E_MAIL_FORNECEDOR", 2, 64, 20, 100);
    Item& parcelas = cabecalho.add(ItemKind::subReport, "ppSubReport1", mm(125), mm(56), mm(70), mm(20));
    // The order data set is passed besides the pipeline because the column choice needs its fields
    // now, before printing starts. The two 30 mm columns fit in the 70 mm frame.
    parcelas.subReport = relatorioParcelas(ppDBPagamento, relatorio);
    relatorioPar(cabecalho, p, "Local Entrega:", "LOCAL_ENTREGA", 2, 80, 25, 80);
    relatorioPar(cabecalho, p, "Transportadora:", "RAZAO_SOCIAL_TRANSPORTADORA", 2, 84, 25, 80);
    relatorioPar(cabecalho, p, t.frete, "TIPO_FRETE", 2, 88, 25, 40);
    relatorioLinha(cabecalho, 94);
    const struct {
        const char* texto;
        double left, width;
        Alignment alignment;
    } colunas[] = {{"SEQ.", 0, 10, Alignment::left},
                   {"QTDE", 10, 18, Alignment::right},
                   {"UND", 30, 10, Alignment::left},
                   {"COD. INTERNO", 40, 20, Alignment::left},
                   {"MARCA", 60, 20, Alignment::left},
                   {"PRODUTO", 80, 50, Alignment::left},
                   {"VALOR UNITÁRIO", 130, 22, Alignment::right},
                   {"IPI", 152, 10, Alignment::right},
                   {"ST", 162, 12, Alignment::right},
                   {"TOTAL", 174, 23, Alignment::right}};
    // Each title has the same left edge, width and alignment as its field in the detail band, for
    // example 130 and 22 for the unit price. Moving a column means changing both places.
    for (const auto& c : colunas) {
        Item& titulo = relatorioTexto(cabecalho, c.texto, c.left, 96, c.width, 7, true, c.alignment);
        titulo.font.italic = true;
    }

    Band& detalhe = ppReport1.addBand(BandKind::detail, mm(5));
    detalhe.name = "ppDetailBand1";
    Item& contador = relatorioTexto(detalhe, {}, 0, 0, 10, 7, false);
    contador.name = "ppDBCalcSeq";
    // The header sets the counter to 0 and it is raised before use, so the first item of every
    // order is 1. Each request for the text advances it, so the text may be asked for only once
    // per item.
    contador.onGetText = [this](Item&, std::string& texto) { texto = std::to_string(++sequencia_); };
    relatorioCampo(detalhe, p, "QUANTIDADE", 10, 0, 18, kValor, Alignment::right, 7);
    relatorioCampo(detalhe, p, "UNIDADE", 30, 0, 10, "", Alignment::left, 7);
    relatorioCampo(detalhe, p, "CODIGO_MATERIAL", 40, 0, 20, "", Alignment::left, 7);
    relatorioCampo(detalhe, p, "MARCA", 60, 0, 20, "", Alignment::left, 7);
    relatorioCampo(detalhe, p, "MATERIAL", 80, 0, 50, "", Alignment::left, 7);
    // Unit prices keep four decimals, unlike the two of the other amounts, so 0.0125 is not shown
    // rounded to 0.01.
    relatorioCampo(detalhe, p, "VALOR_UNITARIO", 130, 0, 22, "#,0.0000;-#,0.0000", Alignment::right, 7);
    relatorioCampo(detalhe, p, "PERCENTUAL_IPI", 152, 0, 10, kValor, Alignment::right, 7);
    relatorioCampo(detalhe, p, "ST", 162, 0, 12, kValor, Alignment::right, 7);
    relatorioCampo(detalhe, p, "VALOR", 174, 0, 23, kValor, Alignment::right, 7);
    // Runs before the band prints, so the purchase requests are already those of the current item
    // when the subreport at the bottom of this band reads them.
    detalhe.beforePrint = [abreSolicitacoes](Band&) {
        if (abreSolicitacoes) abreSolicitacoes();
    };
    ppSubReportSolicitacao =
        &detalhe.add(ItemKind::subReport, "ppSubReportSolicitacao", 0, mm(4.5), mm(kLargura), mm(1));
    ppSubReportSolicitacao->subReport = relatorioSolicitacoes(ppDBSolicitacao, espanhol);

    Band& rodape = grupo.footer;
    rodape.name = "ppGroupFooterBand1";
    // Kept because condicoes attaches its handler to this band after construction.
    rodape_ = &rodape;
    rodape.height = mm(60);
    relatorioLinha(rodape, 1);
    const struct {
        const char* texto;
        const char* field;
    } totais[] = {{"Sub Total:", "TOTAL_ITEM"},    {t.frete, "FRETE"},
                  {"IPI:", "TOTAL_IPI"},           {"ST:", "TOTAL_ST"},
                  {t.descontos, "VALOR_DESCONTO"}, {t.acrescimos, "VALOR_ACRESCIMO"}};
    // Each of the six rows takes 4 mm, at 3, 7, 11, 15, 19 and 23 mm, which leaves 27 mm for the
    // order total after the loop. A row added to the table moves the total down by itself.
    double topo = 3;
    for (const auto& total : totais) {
        relatorioTexto(rodape, total.texto, 140, topo, 25, 8, true, Alignment::right);
        relatorioCampo(rodape, p, total.field, 167, topo, 30, kValor, Alignment::right);
        topo += 4;
    }
    relatorioTexto(rodape, t.total, 140, topo, 25, 8, true, Alignment::right).name = "ppLabelTotal";
    relatorioCampo(rodape, p, "VALOR_TOTAL_ORDEM", 167, topo, 30, kValor, Alignment::right);
    relatorioTexto(rodape, "Observação:", 2, 3, 20);
    Item& observacao = rodape.add(ItemKind::memo, "OBSERVACAO", mm(22), mm(3), mm(110), mm(12));
    observacao.pipeline = &p;
    observacao.field = "OBSERVACAO";
    observacao.font = relatorioFonte(8);
    Item& titulo = relatorioTexto(rodape,
                                  espanhol ? "LEA CON ATENCION TODOS LOS TÉRMINOS Y CONDICIONES DE LA OFERTA"
                                           : "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO",
                                  2, 33, kLargura - 4, 8, true, Alignment::center);
    titulo.name = "ppLabelCondicoes";
    ppSubReportCondicaoFE_ =
        &rodape.add(ItemKind::subReport, "ppSubReportCondicaoFE", 0, mm(37.5), mm(kLargura), mm(1));
    ppSubReportCondicaoF_ =
        &rodape.add(ItemKind::subReport, "ppSubReportCondicaoF", 0, mm(38.5), mm(kLargura), mm(1));
    // Ties the general conditions to the end of the special ones by name, so their position
    // follows the other subreport and not just the fixed 38.5 mm.
    ppSubReportCondicaoF_->below = ppSubReportCondicaoFE_->name;
    // Both start hidden because they have no report inside until condicoes supplies one.
    ppSubReportCondicaoFE_->visible = ppSubReportCondicaoF_->visible = false;
    // The items that accompany printed conditions: the heading, then the date and signature
    // places. They are held together so that the footer handler can show or hide them as one.
    blocoCondicoes_ = {&titulo,
                       &relatorioTexto(rodape, "       /       /           ", 2, 40, 40, 8, false),
                       &relatorioTexto(rodape, t.data, 2, 45, 40, 8, false, Alignment::center),
                       &rodape.add(ItemKind::line, {}, 0, mm(44), mm(kLargura), 0),
                       &relatorioTexto(rodape, "Gerente", 60, 45, 50, 8, false, Alignment::center),
                       &relatorioTexto(rodape, t.aprovacao, 120, 45, 50, 8, false, Alignment::center)};
    // Starts at 1 to skip the heading, which stands above the conditions. The other items are
    // designed at 40 to 45 mm, where a longer list of conditions would run over them, so they are
    // placed after the last subreport.
    for (std::size_t i = 1; i < blocoCondicoes_.size(); ++i)
        blocoCondicoes_[i]->below = ppSubReportCondicaoF_->name;
    // The approval lines start at 33 mm, the same height as the conditions heading. The two blocks
    // share this space, so only one of them may be visible at a time.
    Item& aprovadores = relatorioCampo(rodape, p, "USUARIO_APROVACAO", 47, 33, 150);
    aprovadores.font.bold = true;
    Item& comprador = relatorioCampo(rodape, p, "FANTASIA", 47, 37, 150);
    comprador.font.bold = true;
    blocoAssinaturas_ = {&relatorioTexto(rodape, t.aprovado, 2, 33, 45), &aprovadores,
                         &relatorioTexto(rodape, "Comprador(a):", 2, 37, 45), &comprador};
    // Sets the state for a report without conditions: the signature block keeps its default
    // visibility and the conditions block is off.
    for (Item* item : blocoCondicoes_)
        item->visible = false;

    Band& pagina = ppReport1.addBand(BandKind::pageFooter, mm(8));
    pagina.name = "ppFooterBand1";
    relatorioLinha(pagina, 1);
    relatorioTexto(pagina, "TOLVARIN Software", 0, 2, 50, 7, false);
    relatorioTexto(pagina, "Usuário", 70, 2, 15, 7, false);
    relatorioCampo(pagina, p, "USUARIO", 85, 2, 30, "", Alignment::left, 7);
    Item& emissao = pagina.add(ItemKind::systemData, {}, mm(140), mm(2), mm(57), mm(3));
    emissao.variable = report::SystemVariable::dateTime;
    emissao.text = "Emissão ";
    // In this format "nn" stands for minutes, since "mm" already means the month.
    emissao.displayFormat = "dd/mm/yyyy hh:nn";
    emissao.font = relatorioFonte(7);
    emissao.alignment = Alignment::right;
}

// Adds the conditions of supply to a layout that is already built; call it before printing. Both
// data sets are captured by reference in the footer's handler, so they must live as long as the
// report is used. The callback may be empty, in which case the data sets are taken as they stand.
void RelatorioOrdemCompra::condicoes(data::TDataSet& especiais, data::TDataSet& gerais,
                                     std::function<void()> abreCondicoes) {
    ppDBCondicaoFE = std::make_unique<report::DataSetPipeline>(especiais, "ppDBCondicaoFE");
    ppDBCondicaoF = std::make_unique<report::DataSetPipeline>(gerais, "ppDBCondicaoF");
    // Both kinds of conditions get the same one-column layout and differ only in the pipeline they
    // read. Each inner report takes the name of the item that holds it.
    for (auto [item, pipeline] : {std::pair{ppSubReportCondicaoFE_, ppDBCondicaoFE.get()},
                                  std::pair{ppSubReportCondicaoF_, ppDBCondicaoF.get()}}) {
        item->subReport = std::make_unique<report::Report>(item->name);
        item->subReport->pipeline = pipeline;
        Band& linha = item->subReport->addBand(BandKind::detail, mm(4));
        relatorioCampo(linha, *pipeline, "CONDICAO", 2, 0, kLargura - 4);
    }
    // Runs before each order's footer, so the choice is made anew for every order. The callback
    // comes first because the tests below must see the conditions of this order and not those of
    // the previous one.
    rodape_->beforePrint = [this, &especiais, &gerais, abreCondicoes](Band&) {
        if (abreCondicoes) abreCondicoes();
        const bool especial = especiais.Active() && !especiais.IsEmpty();
        // Special conditions replace the general ones. With 2 special and 5 general rows only the
        // 2 are printed; with no special rows the 5 general ones are; with neither, both
        // subreports stay hidden. A closed data set counts as empty.
        const bool geral = !especial && gerais.Active() && !gerais.IsEmpty();
        ppSubReportCondicaoFE_->visible = especial;
        ppSubReportCondicaoF_->visible = geral;
        for (Item* item : blocoCondicoes_)
            item->visible = especial || geral;
        // The exact opposite of the test above, so one of the two blocks is shown and they never
        // overlap. Setting both each time also undoes what the previous order left behind.
        for (Item* item : blocoAssinaturas_)
            item->visible = !especial && !geral;
    };
}

} // namespace exportsettings
