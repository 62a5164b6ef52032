// The purchase-order sending window.
#include "export/purchases/U_OrdemCompraDiretaEnviar.h"

#include "export/purchases/ConsultasOrdemCompraEnviar.h"
#include "export/purchases/U_OrdemCompraDireta.h"
#include "export/purchases/U_OrdemCompraDiretaAcoes.h"
#include "forms/base/U_PreviewXE.h"
#include "frame/DataModule_Library.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/os/UserFiles.h"
#include "platform/report/Output.h"
#include "platform/report/Picture.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/TextEdit.h"
#include "platform/ui/Application.h"

#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace exportsettings {
namespace {

// Lets the user pick suppliers, queues an e-mail with the order's PDF for some, shows the other
// orders in a print preview, and marks what was sent. b_EnviarClick drives it: it files the chosen
// orders under two keys, one for print and one for e-mail, and abreRelatorio later selects by key.
// Q_FornecedorGrid carries the user's choices and Q_Fornecedor is what the sending reads, so each
// change is written to both. The report reopens its detail queries through callbacks that follow
// its current row. GravaOrdensCompraPdf takes the same report path without the window.
constexpr const char* kArquivoOrdem = "ORDEM_COMPRA.PDF";

int enviarIdioma() {
    // Without the data module the language falls back to 1; the constructor takes 2 as Spanish.
    if (frame::DataModule_Library == nullptr) return 1;
    return frame::DataModule_Library->siLangDispatcher_Main().activeLanguage();
}

// The document written as a PDF and read back whole.
std::string enviarPdf(const report::Document& documento, const std::string& pasta) {
    // The process id keeps two running programs from writing over each other's intermediate file
    // in a shared folder.
    const std::string temporario = pasta + ".ordem_compra." + std::to_string(::getpid()) + ".pdf";
    report::writePdf(documento, temporario);
    std::ifstream arquivo(temporario, std::ios::binary);
    // Stream buffer iterators copy the bytes unformatted, so white space and zero bytes of the PDF
    // survive.
    std::string conteudo{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
    // Closed before the file is removed; the content is already in memory.
    arquivo.close();
    std::filesystem::remove(temporario);
    return conteudo;
}

// The default preview: a preview window; printing from it (button or menu) counts as printed.
bool enviarVisualiza(ui::TComponent& dono, report::Report& relatorio) {
    auto* janela = ui::createForm<forms::TCF_PreviewXE>(dono);
    bool impresso = false;
    // The window's own print handler is kept and called first, so impresso turns true only if that
    // handler returns without an exception.
    auto imprime = janela->B_Imprime->OnClick;
    janela->B_Imprime->OnClick = [imprime, &impresso](ui::TComponent* s) {
        if (imprime) imprime(s);
        impresso = true;
    };
    try {
        janela->Execute(relatorio);
    } catch (...) {
        // The window is released by hand on both paths. The handler above refers to the local
        // impresso, so the window must not outlive this call.
        ui::freeComponent(janela);
        throw;
    }
    ui::freeComponent(janela);
    return impresso;
}

// Q_PagamentoCompra for the order of the report's current row, in the row's payment-form format.
void enviarAbreParcelas(data::TDataSet& relatorio, data::TFDQuery& parcelas) {
    // The query is closed before its parameters change and opened again, since an open result
    // would still show the previous order's installments.
    parcelas.Close();
    parcelas.ParamByName("ANO_ORDEM_COMPRA").setValue(relatorio.FieldByName("ANO_ORDEM_COMPRA").Value());
    parcelas.ParamByName("NUMERO_ORDEM_COMPRA")
        .setValue(relatorio.FieldByName("NUMERO_ORDEM_COMPRA").Value());
    parcelas.ParamByName("FORMATO_CONDICAO_PAGAMENTO")
        .setAsFloat(relatorio.FieldByName("FORMATO_CONDICAO_PAGAMENTO").AsFloat());
    parcelas.Open();
}

// Q_Solicitacao for the material of the report's current row.
void enviarAbreSolicitacoes(data::TDataSet& relatorio, data::TFDQuery& solicitacoes) {
    solicitacoes.Close();
    // The report's fields and the query's parameters have the same names, so one list serves both
    // sides.
    for (const char* campo : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_MATERIAL"})
        solicitacoes.ParamByName(campo).setValue(relatorio.FieldByName(campo).Value());
    solicitacoes.Open();
}

// Both conditions of supply for the company (the special ones also for the order) of the report's
// current row.
void enviarAbreCondicoes(data::TDataSet& relatorio, data::TFDQuery& especiais, data::TFDQuery& gerais) {
    for (data::TFDQuery* condicoes : {&especiais, &gerais}) {
        // Both are closed before the report is tested, so a report without rows leaves no
        // conditions of an earlier order open.
        condicoes->Close();
        if (!relatorio.Active() || relatorio.IsEmpty()) continue;
        condicoes->ParamByName("CODIGO_EMPRESA").setValue(relatorio.FieldByName("CODIGO_EMPRESA").Value());
        // Only the special conditions take the order's year and number; the general ones depend on
        // the company alone.
        if (condicoes == &especiais)
            for (const char* campo : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
                condicoes->ParamByName(campo).setValue(relatorio.FieldByName(campo).Value());
        condicoes->Open();
    }
}

// The purchase requests are printed except in the companies of country 5860.
void enviarMostraSolicitacoes(RelatorioOrdemCompra& r) {
    const rtl::Variant pais = frame::ValorConfiguracaoXE("codigo_pais_empresa");
    // A country that is not configured counts as any other, so the requests are shown; only 5860
    // hides them.
    r.ppSubReportSolicitacao->visible = pais.isNull() || pais.asDouble() != 5860;
}

// The supplier's and the company's tax numbers are shown with the configured mask.
void enviarMascaraCnpj(data::TDataSet& relatorio) {
    const rtl::Variant mascara = frame::ValorConfiguracaoXE("mascara_cnpj");
    const std::string texto = mascara.isNull() ? std::string() : mascara.asString();
    // The mask is set on the fields of an opened dataset, which is why the callers hook this to
    // AfterOpen.
    for (const char* campo : {"FOR_CGC", "EMP_CNPJ"})
        relatorio.FieldByName(campo).setEditMask(texto);
}

// The company's logo; none when it has none or it cannot be read.
report::PictureRef enviarLogotipo() {
    try {
        std::unique_ptr<ui::TPicture> imagem = frame::LogotipoEmpresaXE();
        return imagem ? report::makePicture(std::move(imagem->data)) : nullptr;
    } catch (const std::exception&) {
        // A logo that cannot be read costs only the picture: the report is still produced.
        return nullptr;
    }
}

} // namespace

// Gives each query its connection and SQL and wires the events, but opens nothing: the sender
// query opens in FormShow and the supplier queries in EnviaOrdensCompra. The list window is only
// kept as a pointer, and AtualizarOrdemCompra copes with a null one.
TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(TF_OrdemCompraDireta* janela) : lista(janela) {
    setName("F_OrdemCompraDiretaEnviar");
    setCaption("Enviar Orden(s) de Compra");
    data::TFDConnection& conexao = frame::DBXConnection();
    const std::pair<data::TFDQuery*, std::string> consultas[] = {
        {Q_FornecedorGrid.get(), SelectFornecedorGrid()},
        {Q_Fornecedor.get(), SelectFornecedor()},
        {qryRemetente.get(), SelectRemetente()},
        {Q_Dados_Empresa.get(), SelectDadosEmpresa()},
        {qryDadosEmail.get(), SelectDadosEmail()},
        {qryEntidade.get(), SelectEmailsEntidade()},
        {Q_Relatorio.get(), SelectRelatorio()},
        {Q_PagamentoCompra.get(), SelectPagamentoCompra()},
        {Q_Solicitacao.get(), SelectSolicitacao()},
        {Q_CondicaoFE.get(), SelectCondicaoFE()},
        {Q_CondicaoF.get(), SelectCondicaoF()}};
    for (const auto& [consulta, sql] : consultas) {
        consulta->setConnection(&conexao);
        consulta->SQL().setText(sql);
    }
    // With cached updates, the marks and sending forms posted to these two queries stay in memory.
    // No method here applies them to the database.
    Q_FornecedorGrid->setCachedUpdates(true);
    Q_Fornecedor->setCachedUpdates(true);
    // Kept for later too: relatorio uses it when it is called with language 0.
    idioma_ = enviarIdioma();
    const bool espanhol = idioma_ == 2;
    B_Sair->setCaption(espanhol ? "&Salir" : "&Sair");
    b_Enviar->setCaption("&Enviar");
    b_Enviar->setHint("Enviar a(s) orden(s) de compra");
    b_SelecionarTodos->setCaption(espanhol ? "Se&leccionar Todo" : "Se&lecionar Todos");
    b_SelecionarTodos->setHint("Selecionar todos os fornecedores");
    montaGrade();
    cmbRemetente->setListSource(dsRemetente.get());
    cmbRemetente->setListField("REMETENTE_DEFAULT");
    cmbRemetente->setKeyField("REMETENTE_DEFAULT");
    // Moves the query to the chosen sender, because EnviarEmailOrdemCompra takes the sender from
    // the query's current row and not from the combo.
    cmbRemetente->OnClick = [this](ui::TComponent*) {
        if (qryRemetente->Active()) qryRemetente->Locate("REMETENTE_DEFAULT", cmbRemetente->keyVariant());
    };
    // The folder and the preview are called through these two members, so either can be replaced
    // without touching arquivoOrdem or b_EnviarClick.
    pastaArquivos = [] { return os::userFilesFolder(); };
    visualiza = [this](report::Report& r) { return enviarVisualiza(*this, r); };

    OnShow = [this](ui::TComponent* s) { FormShow(s); };
    // Opening the grid's query opens Q_Fornecedor as well, so callers need to open only the first.
    Q_FornecedorGrid->AfterOpen = [this](data::TDataSet& d) { Q_FornecedorGridAfterOpen(d); };
    Q_Relatorio->AfterOpen = [](data::TDataSet& d) { enviarMascaraCnpj(d); };
    B_Sair->OnClick = [this](ui::TComponent*) { close(); };
    b_Enviar->OnClick = [this](ui::TComponent* s) { b_EnviarClick(s); };
    b_SelecionarTodos->OnClick = [this](ui::TComponent* s) { b_SelecionarTodosClick(s); };
    desenha();
}

TF_OrdemCompraDiretaEnviar::~TF_OrdemCompraDiretaEnviar() = default;

void TF_OrdemCompraDiretaEnviar::FormShow(ui::TComponent*) {
    B_Sair->setHint("Fechar a tela");
    DBTVFornecedorFORMATO_ENVIO->setCaption("Formato Envio");
    qryRemetente->Close();
    qryRemetente->ParamByName("ID_PROCESSO").setAsFloat(2);
    qryRemetente->ParamByName("USUARIO").setAsString(rtl::Trim(frame::UsuarioBancoXE()));
    qryRemetente->Open();
    // Preselects the row the query stands on, so the combo and the query agree from the start.
    // With no sender registered the combo stays unset, and the e-mail is refused later.
    if (!qryRemetente->IsEmpty())
        cmbRemetente->setKeyVariant(qryRemetente->FieldByName("REMETENTE_DEFAULT").Value());
}

// Reopening both queries together drops the marks held in either, so the grid and the sending list
// start equal.
void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterOpen(data::TDataSet&) {
    Q_Fornecedor->Close();
    Q_Fornecedor->Open();
}

void TF_OrdemCompraDiretaEnviar::b_SelecionarTodosClick(ui::TComponent*) {
    // Both queries are marked: the grid shows one, and b_EnviarClick reads the other.
    for (data::TFDQuery* consulta : {Q_Fornecedor.get(), Q_FornecedorGrid.get()}) {
        if (!consulta->Active()) continue;
        // Holds for one turn of the loop, so the bound controls do not follow the cursor through
        // each row.
        data::DisabledControls semControles(*consulta);
        for (consulta->First(); !consulta->Eof(); consulta->Next()) {
            consulta->Edit();
            consulta->FieldByName("ENVIAR_ORDEM").setAsFloat(1);
            consulta->Post();
        }
        consulta->First();
    }
}

// Writes the mark to the grid's current row and then copies it to the sending list. The supplier's
// code links the two queries.
void TF_OrdemCompraDiretaEnviar::DBTVFornecedorENVIAR_ORDEMPropertiesValidate(bool marcado) {
    Q_FornecedorGrid->Edit();
    Q_FornecedorGrid->FieldByName("ENVIAR_ORDEM").setAsFloat(marcado ? 1 : 0);
    Q_FornecedorGrid->Post();
    const rtl::Variant fornecedor = Q_FornecedorGrid->FieldByName("CODIGO_FORNECEDOR").Value();
    // The loop does not stop at the first match, because a supplier can have several rows here:
    // with three orders, all three take the mark. The cursor is left at the end, which is harmless
    // to b_EnviarClick since it starts again from the first row.
    for (Q_Fornecedor->First(); !Q_Fornecedor->Eof(); Q_Fornecedor->Next())
        if (Q_Fornecedor->FieldByName("CODIGO_FORNECEDOR").AsFloat() == fornecedor.asDouble()) {
            Q_Fornecedor->Edit();
            Q_Fornecedor->FieldByName("ENVIAR_ORDEM").setAsFloat(marcado ? 1 : 0);
            Q_Fornecedor->Post();
        }
}

// Same path as the mark, for the sending form. The text matters later: b_EnviarClick prints the
// orders whose form is exactly "Impresso" and mails those with any other.
void TF_OrdemCompraDiretaEnviar::DBTVFornecedorFORMATO_ENVIOPropertiesValidate(const std::string& forma) {
    Q_FornecedorGrid->Edit();
    Q_FornecedorGrid->FieldByName("FORMA_ENVIO").setAsString(forma);
    Q_FornecedorGrid->Post();
    const rtl::Variant fornecedor = Q_FornecedorGrid->FieldByName("CODIGO_FORNECEDOR").Value();
    for (Q_Fornecedor->First(); !Q_Fornecedor->Eof(); Q_Fornecedor->Next())
        if (Q_Fornecedor->FieldByName("CODIGO_FORNECEDOR").AsFloat() == fornecedor.asDouble()) {
            Q_Fornecedor->Edit();
            Q_Fornecedor->FieldByName("FORMA_ENVIO").setAsString(forma);
            Q_Fornecedor->Post();
        }
}

// Ends by raising the silent abort, so control does not come back; the checks that call it need no
// return of their own.
void TF_OrdemCompraDiretaEnviar::recusa(const std::string& texto, ui::TMsgDlgType tipo) {
    requireApplication().messageDlg(texto, tipo, ui::mbOKOnly);
    rtl::abort();
}

// Opens the report data for the orders filed under the key. An empty ordem sends null, as the
// print stage does for its whole group; a filled one names a single order, as arquivoOrdem does
// for each e-mail.
void TF_OrdemCompraDiretaEnviar::abreRelatorio(int chave, const std::string& ordem) {
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("CHAVE").setAsFloat(chave);
    if (ordem.empty())
        Q_Relatorio->ParamByName("ORDEM").Clear();
    else
        Q_Relatorio->ParamByName("ORDEM").setAsString(ordem);
    Q_Relatorio->Open();
}

// Builds a report over this window's queries; language 0 stands for the window's own. The report
// holds references to the queries, and its callbacks capture this, so it must not outlive the
// window.
std::unique_ptr<RelatorioOrdemCompra> TF_OrdemCompraDiretaEnviar::relatorio(int idioma) {
    auto r = std::make_unique<RelatorioOrdemCompra>(
        *Q_Relatorio, *Q_PagamentoCompra, idioma == 0 ? idioma_ : idioma,
        [this] { enviarAbreParcelas(*Q_Relatorio, *Q_PagamentoCompra); }, *Q_Solicitacao,
        [this] { enviarAbreSolicitacoes(*Q_Relatorio, *Q_Solicitacao); });
    enviarMostraSolicitacoes(*r);
    r->condicoes(*Q_CondicaoFE, *Q_CondicaoF,
                 [this] { enviarAbreCondicoes(*Q_Relatorio, *Q_CondicaoFE, *Q_CondicaoF); });
    // The logo is read once per window. A separate flag is needed because a null picture is a
    // valid result, and testing the picture would read it again for each report.
    if (!logotipoLido_) {
        logotipo_ = enviarLogotipo();
        logotipoLido_ = true;
    }
    r->ppImageLogo->picture = logotipo_;
    return r;
}

// Writes the current Q_Fornecedor order's report as ORDEM_COMPRA.PDF in the user's folder.
std::string TF_OrdemCompraDiretaEnviar::arquivoOrdem() {
    // Relies on b_EnviarClick having filed this order under the e-mail key, and on Q_Fornecedor
    // standing on its row.
    abreRelatorio(ChaveOrdensEmail, Q_Fornecedor->FieldByName("ORDEM_COMPRA_FORNECEDOR").AsString());
    auto r = relatorio();
    const report::Document documento = report::produce(r->ppReport1);
    const os::PrivateFolder pasta = pastaArquivos();
    // The PDF is built under an intermediate name and then written under its final one; the result
    // is used as the attachment's path.
    return pasta.writeFile(kArquivoOrdem, enviarPdf(documento, pasta.path()));
}

// Works in three stages: files the marked orders under their keys, queues one e-mail per order
// once the user agrees, then previews the printed ones together. An order is marked as sent only
// after its own stage succeeded.
void TF_OrdemCompraDiretaEnviar::b_EnviarClick(ui::TComponent*) {
    // Both keys are emptied first, or orders left from an earlier sending would be included again.
    frame::LimpaClausulaInXE(ChaveOrdensImpressas);
    frame::LimpaClausulaInXE(ChaveOrdensEmail);
    int quantidade = 0;
    bool email = false;
    data::TFDQuery& f = *Q_Fornecedor;
    for (f.First(); !f.Eof(); f.Next()) {
        if (f.FieldByName("ENVIAR_ORDEM").AsInteger() != 1) continue;
        ++quantidade;
        // Any form other than "Impresso", an empty one included, goes by e-mail. With one
        // "Impresso" row and two others marked, quantidade ends at 3, one order is filed for print
        // and two for e-mail, and email is true.
        const bool impresso = f.FieldByName("FORMA_ENVIO").AsString() == "Impresso";
        email = email || !impresso;
        frame::InsereClausulaInXE(impresso ? ChaveOrdensImpressas : ChaveOrdensEmail,
                                  f.FieldByName("ORDEM_COMPRA_FORNECEDOR").AsString());
    }
    // The refusal aborts, so nothing below runs without at least one marked row.
    if (quantidade == 0)
        recusa("É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !");
    // Answering no skips only the e-mails; the printed orders still go to the preview.
    if (email &&
        requireApplication().messageDlg("Deseja enviar o E-Mail para todos os fornecedores selecionados ?",
                                        ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) == ui::mrYes) {
        // The row has to stay current through the whole turn: arquivoOrdem and
        // EnviarEmailOrdemCompra both read Q_Fornecedor where it stands.
        for (f.First(); !f.Eof(); f.Next()) {
            if (f.FieldByName("ENVIAR_ORDEM").AsInteger() != 1 ||
                f.FieldByName("FORMA_ENVIO").AsString() == "Impresso")
                continue;
            // Reopened for each row, since the marked orders may belong to different companies.
            Q_Dados_Empresa->Close();
            Q_Dados_Empresa->ParamByName("CODIGO_EMPRESA").setValue(f.FieldByName("CODIGO_EMPRESA").Value());
            Q_Dados_Empresa->Open();
            const std::string arquivo = arquivoOrdem();
            auto entidade = std::make_unique<frame::TEntidade>();
            entidade->idEntidade = f.FieldByName("ID_ENTIDADE").Value();
            auto empresa = [this](const char* campo) {
                return Q_Dados_Empresa->FieldByName(campo).AsString();
            };
            // The same constant names the file that arquivoOrdem writes, so the text and the
            // attachment agree.
            entidade->adicionarTag("<LISTA_ANEXO>", kArquivoOrdem);
            entidade->adicionarTag("<NUMERO_ORDEM_COMPRA>",
                                   f.FieldByName("ORDEM_COMPRA_FORNECEDOR").AsString());
            entidade->adicionarTag("<LINK_COTACAO>", empresa("LINK_COTACAO_WEB"));
            entidade->adicionarTag("<NOME_COMPRADOR>", empresa("NOME_COMPRADOR"));
            entidade->adicionarTag("<E_MAIL_COMPRADOR>", empresa("E_MAIL_COMPRADOR"));
            entidade->adicionarTag("<RAZAO_SOCIAL_EMPRESA>", empresa("RAZAO_SOCIAL_EMPRESA"));
            entidade->adicionarTag("<ENDERECO_EMPRESA>", empresa("ENDERECO_EMPRESA"));
            entidade->adicionarTag("<FONE_EMPRESA>", empresa("FONE_EMPRESA"));
            entidade->adicionarTag("<RAZAO_SOCIAL_FORNECEDOR>",
                                   f.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString());
            entidade->adicionarTag("<NOME_VENDEDOR>", f.FieldByName("NOME_VENDEDOR").AsString());
            // A false result leaves the order unmarked and the loop goes on. A refusal inside the
            // call aborts the whole sending instead, the print stage included, while orders
            // already handled keep their mark.
            if (EnviarEmailOrdemCompra(std::move(entidade), arquivo))
                AtualizarOrdemCompra(f.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat(),
                                     f.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
        }
    }
    abreRelatorio(ChaveOrdensImpressas, {});
    if (Q_Relatorio->IsEmpty()) return;
    // The report can return several rows for one order, and the set reduces them to one pair each:
    // three rows of order 15 and two of order 16 in one year give two pairs. They are collected
    // before the preview, whose report works on the same query.
    std::set<std::pair<double, double>> impressas;
    for (Q_Relatorio->First(); !Q_Relatorio->Eof(); Q_Relatorio->Next())
        impressas.emplace(Q_Relatorio->FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
                          Q_Relatorio->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    // The loop above left the query at its end, and the report needs it on the first row.
    Q_Relatorio->First();
    auto r = relatorio();
    r->ppReport1.deviceType = report::DeviceType::screen;
    // Closing the preview without printing leaves the orders unmarked.
    if (!visualiza(r->ppReport1)) return;
    // The pairs hold the year first, while AtualizarOrdemCompra takes the number first.
    for (const auto& [ano, numero] : impressas)
        AtualizarOrdemCompra(numero, ano);
}

// Joins the entity's addresses with a semicolon before each one but the first: rows a and b give
// "a;b". An entity without rows gives an empty text.
std::string TF_OrdemCompraDiretaEnviar::RetornaEmailsEntidade(const rtl::Variant& idEntidade) {
    qryEntidade->Close();
    qryEntidade->ParamByName("id_entidade").setValue(idEntidade);
    qryEntidade->Open();
    std::string emails;
    for (qryEntidade->First(); !qryEntidade->Eof(); qryEntidade->Next())
        emails += (emails.empty() ? "" : ";") + qryEntidade->FieldByName("EMAIL").AsString();
    return emails;
}

// Checks the settings the e-mail needs, fills a notification and hands it to the queue; true means
// it was queued. It takes over the entity and depends on the current rows of Q_Fornecedor and
// qryRemetente.
bool TF_OrdemCompraDiretaEnviar::EnviarEmailOrdemCompra(std::unique_ptr<frame::TEntidade> entidade,
                                                        const std::string& arquivo) {
    data::TFDQuery& f = *Q_Fornecedor;
    qryDadosEmail->Close();
    qryDadosEmail->ParamByName("CODIGO_EMPRESA").setValue(f.FieldByName("CODIGO_EMPRESA").Value());
    qryDadosEmail->ParamByName("ID_ENTIDADE").setValue(entidade->idEntidade);
    qryDadosEmail->ParamByName("ANO_ORDEM_COMPRA").setValue(f.FieldByName("ANO_ORDEM_COMPRA").Value());
    qryDadosEmail->ParamByName("NUMERO_ORDEM_COMPRA").setValue(f.FieldByName("NUMERO_ORDEM_COMPRA").Value());
    qryDadosEmail->Open();
    const rtl::Variant empresa = f.FieldByName("CODIGO_EMPRESA").Value();
    // No row means some setting is absent, so two more queries look for the cause. Each refusal
    // aborts, which makes the general warning at the end the answer when neither cause is found.
    if (qryDadosEmail->IsEmpty()) {
        data::TFDQuery porque("qryPorque");
        porque.setConnection(&frame::DBXConnection());
        porque.SQL().setText(SelectAutoTextoEmpresa());
        porque.ParamByName("CODIGO_EMPRESA").setValue(empresa);
        porque.Open();
        // Fires only for a row whose value is null; a company without a row falls through to the
        // next question.
        if (!porque.IsEmpty() && porque.Fields()[0].IsNull())
            recusa(
                "ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros "
                "Materiais. Por favor verifique.");
        // Closed before its SQL is exchanged, because the same query object serves the second
        // question.
        porque.Close();
        porque.SQL().setText(SelectProcessoAutoTexto());
        porque.ParamByName("CODIGO_EMPRESA").setValue(empresa);
        porque.Open();
        if (!porque.IsEmpty() && porque.Fields()[0].IsNull())
            recusa("ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique.");
        recusa("ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no "
               "Cadastro de "
               "Empresa.",
               ui::TMsgDlgType::mtWarning);
    }
    // The sender is trimmed, so a blank one counts as not informed, just as a closed or empty
    // query does.
    const std::string remetente = qryRemetente->Active() && !qryRemetente->IsEmpty()
                                      ? rtl::Trim(qryRemetente->FieldByName("REMETENTE_DEFAULT").AsString())
                                      : std::string();
    if (remetente.empty())
        recusa("ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor "
               "verifique.");
    if (qryDadosEmail->FieldByName("ID_AUTO_TEXTO_ORDEM_COMPRA").AsFloat() <= 0)
        recusa("ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por "
               "favor "
               "verifique.");
    // In megabytes, both for the comparison below and for the warning text.
    const double limite = qryDadosEmail->FieldByName("TAMANHO_MAXIMO_ANEXO").AsFloat();

    frame::TNotificacoes notificacao;
    notificacao.chave = qryDadosEmail->FieldByName("ID_ORDEM_COMPRA").Value();
    notificacao.tabela = "NOVRA_MAT.ORDEM_COMPRA";
    notificacao.remetente = remetente;
    notificacao.destinatario = RetornaEmailsEntidade(entidade->idEntidade);
    notificacao.assunto = qryDadosEmail->FieldByName("ASSUNTO").Value();
    notificacao.mensagem = qryDadosEmail->FieldByName("MENSAGEM").Value();
    notificacao.nome = qryDadosEmail->FieldByName("RAZAO_SOCIAL").Value();
    notificacao.codigoEmpresa = qryDadosEmail->FieldByName("CODIGO_EMPRESA").Value();
    notificacao.idProcesso = qryDadosEmail->FieldByName("ID_PROCESSO_NOTIFICACAO").Value();
    // Moved only now because the entity's id is read above for the recipients; entidade is null
    // from here on.
    notificacao.Entidade = std::move(entidade);
    // Stays empty unless the file is too large. An oversized file does not stop the e-mail: it
    // goes without the attachment, after a warning.
    std::string retido;
    if (!arquivo.empty()) {
        frame::TAnexo anexo;
        const std::string nome = std::filesystem::path(arquivo).filename().string();
        anexo.caminhoArquivo = arquivo;
        anexo.nomeArquivo = nome;
        anexo.tamanhoArquivo = frame::TF_NotifyXE::getTamanhoArquivoFormatado(arquivo);
        // The limit is turned into bytes at 1048576 per megabyte: a limit of 5 gives 5242880, so a
        // file of exactly that size is attached and one byte more is withheld.
        if (static_cast<double>(frame::TF_NotifyXE::TamanhoArquivoBytes(arquivo)) > limite * 1048576.0)
            retido = "Arquivo: " + nome + " Ordem Compra: " + f.FieldByName("NUMERO_ORDEM_COMPRA").AsString();
        else
            notificacao.ListaAnexos.emplace_back(nome, anexo);
    }
    if (!retido.empty())
        requireApplication().messageDlg("ATENÇÃO: Cada arquivo anexado deverá ter no máximo " +
                                            rtl::FloatToStr(limite) +
                                            " Mb.\rOs Arquivos abaixo não serão anexados.\r" + retido,
                                        ui::TMsgDlgType::mtWarning, ui::mbOKOnly);
    auto* fila = ui::createForm<frame::TF_NotifyXE>(requireApplication());
    bool enfileirada = false;
    try {
        // The notification is passed by address and stays owned by this method.
        enfileirada = fila->notificar({&notificacao});
    } catch (...) {
        ui::freeComponent(fila);
        throw;
    }
    ui::freeComponent(fila);
    // The failure is reported here, so the caller only has to leave the order unmarked.
    if (!enfileirada)
        requireApplication().messageDlg(
            "ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.",
            ui::TMsgDlgType::mtError, ui::mbOKOnly);
    return enfileirada;
}

// Updates the order in the database first and then its row in the list window, if that window is
// given and its table is open. The number comes before the year in the arguments.
void TF_OrdemCompraDiretaEnviar::AtualizarOrdemCompra(double Numero, double Ano) {
    data::TFDQuery marca("qryAtualizaOrdem");
    marca.setConnection(&frame::DBXConnection());
    marca.SQL().setText(UpdateOrdemEnviada());
    marca.ParamByName("ano_ordem_compra").setAsFloat(Ano);
    marca.ParamByName("numero_ordem_compra").setAsFloat(Numero);
    marca.ExecSQL();
    if (lista == nullptr || !lista->MainTable->Active()) return;
    // The list shows the new situation on the row of this order only.
    data::TFDQuery& tabela = *lista->MainTable;
    // Locate moves the list's cursor, so the position is kept and restored at the end.
    const int atual = tabela.RecNo();
    // Only an order shown as "Aprovado" changes its text; sending one again in another situation
    // leaves the row as it is.
    if (tabela.Locate("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA", std::vector<rtl::Variant>{Ano, Numero}) &&
        tabela.FieldByName("SITUACAO_COMPRA").AsString() == "Aprovado") {
        tabela.Edit();
        tabela.FieldByName("SITUACAO_COMPRA").setAsString("Aguardando Recebimento");
        tabela.Post();
    }
    // A position of zero or less is no row to return to, as with an empty list.
    if (atual > 0) tabela.setRecNo(atual);
}

void EnviaOrdensCompra(TF_OrdemCompraDireta& lista) {
    auto* janela = ui::createForm<TF_OrdemCompraDiretaEnviar>(lista, &lista);
    try {
        janela->Q_FornecedorGrid->Close();
        // Loads both supplier queries, through the AfterOpen set in the constructor, before the
        // window appears.
        janela->Q_FornecedorGrid->Open();
        janela->showModal();
    } catch (...) {
        ui::freeComponent(janela);
        throw;
    }
    ui::freeComponent(janela);
}

// Writes the given orders, as pairs of year and number, into one PDF. It sets up its own queries
// the way the window does, but passes the language on unchanged, so 0 is not replaced here.
void GravaOrdensCompraPdf(const std::vector<std::pair<double, double>>& ordens,
                          const std::filesystem::path& arquivo, int idioma) {
    // Uses the same key as the window's print stage, so what that key held before is discarded.
    frame::LimpaClausulaInXE(ChaveOrdensImpressas);
    for (const auto& [ano, numero] : ordens)
        frame::InsereClausulaInXE(ChaveOrdensImpressas, ChaveOrdemCompra(ano, numero));
    // Declared before the report so that they are destroyed after it: the report and its callbacks
    // hold references to these locals.
    data::TFDQuery relatorio("Q_Relatorio"), parcelas("Q_PagamentoCompra"), solicitacoes("Q_Solicitacao");
    data::TFDQuery especiais("Q_CondicaoFE"), gerais("Q_CondicaoF");
    for (auto* consulta : {&relatorio, &parcelas, &solicitacoes, &especiais, &gerais})
        consulta->setConnection(&frame::DBXConnection());
    especiais.SQL().setText(SelectCondicaoFE());
    gerais.SQL().setText(SelectCondicaoF());
    relatorio.SQL().setText(SelectRelatorio());
    parcelas.SQL().setText(SelectPagamentoCompra());
    solicitacoes.SQL().setText(SelectSolicitacao());
    relatorio.ParamByName("CHAVE").setAsFloat(ChaveOrdensImpressas);
    relatorio.ParamByName("ORDEM").Clear();
    // Has to be set before Open, or the tax numbers would be printed without the mask.
    relatorio.AfterOpen = [](data::TDataSet& d) { enviarMascaraCnpj(d); };
    relatorio.Open();
    RelatorioOrdemCompra r(
        relatorio, parcelas, idioma, [&relatorio, &parcelas] { enviarAbreParcelas(relatorio, parcelas); },
        solicitacoes, [&relatorio, &solicitacoes] { enviarAbreSolicitacoes(relatorio, solicitacoes); });
    enviarMostraSolicitacoes(r);
    r.condicoes(especiais, gerais,
                [&relatorio, &especiais, &gerais] { enviarAbreCondicoes(relatorio, especiais, gerais); });
    r.ppImageLogo->picture = enviarLogotipo();
    report::writePdf(report::produce(r.ppReport1), arquivo);
    // The keys may go only once the PDF is written. If an exception skips this, the next call
    // clears them at its start.
    frame::LimpaClausulaInXE(ChaveOrdensImpressas);
}

} // namespace exportsettings
