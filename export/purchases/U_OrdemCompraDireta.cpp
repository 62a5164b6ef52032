// The direct purchase-order list: connection, list query, defaults, numbering and header checks.
#include "export/purchases/U_OrdemCompraDireta.h"

#include "export/purchases/ExecucaoCompra.h"
#include "export/purchases/U_OrdemCompraDiretaAcoes.h"

#include "frame/Application.h"
#include "frame/Global_Library.h"
#include "frame/RotinasBancoXE.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/ui/MessageBox.h"

#include <cmath>
#include <vector>

namespace exportsettings {

TF_OrdemCompraDireta* F_OrdemCompraDireta = nullptr;

namespace {

const char* const SequenciaOrdem = "NOVRA_MAT.SQ_NUMERO_ORDEM_COMPRA";

// Year 2019 and number 10 give "2019/10", the text stored in NUMERO_ORDEM.
std::string numeroOrdem(double ano, double numero) {
    return rtl::FloatToStr(ano) + "/" + rtl::FloatToStr(numero);
}

} // namespace

// The function-local static is built at the first call, so a unit can install its maker at any
// moment of start-up without depending on initialization order. Assigning through the reference
// changes the maker for lists constructed afterwards; a list that exists keeps its own copy in
// CriaDetalhe.
TFabricaDetalheOrdemCompra& FabricaDetalheOrdemCompra() {
    static TFabricaDetalheOrdemCompra fabrica;
    return fabrica;
}

// Takes the year first and then the number, while possuiItens takes them the other way round. Both
// are doubles, so the compiler does not notice swapped arguments.
bool ExisteOrdemCompra(double ano, double numero) {
    return compra::TemLinha(
        "SELECT 1 FROM NOVRA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND "
        "NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA",
        {{"ANO_ORDEM_COMPRA", ano}, {"NUMERO_ORDEM_COMPRA", numero}});
}

// Only sets texts, sources and handlers; the queries are opened later, by FormShow and
// B_LocalizaClick. The purchase connection must exist because Q_Parametros is attached to it here.
TF_OrdemCompraDireta::TF_OrdemCompraDireta(bool destroiConexao)
    : CriaDetalhe(FabricaDetalheOrdemCompra()), destroyGlobalLibrary(destroiConexao) {
    setName("F_OrdemCompraDireta");
    setCaption("Ordem de Compra Direta");
    // The rows are read from a view, so the table that receives the changes has to be named.
    MainTable->setUpdateTableName("novra_mat.ordem_compra");
    // Two searches share this text, chosen by :ORIGEM. With 'C' the company and the issue period
    // filter the rows; company 0 makes DECODE compare the column with itself, so 0 means every
    // company, while 3 keeps company 3. With 'O' only the sales order counts, because AND binds
    // tighter than OR and leaves company and period in the first branch. SELECIONADO is the
    // constant 0, so each opening starts with no order ticked.
    MainTable->SQL().setText(
        "SELECT 0 SELECIONADO,\n"
        "       V.*,\n"
        "       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,\n"
        "       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA\n"
        "  FROM NOVRA_MAT.V_ORDEM_COMPRA_DIRETA V\n"
        " WHERE V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
        "   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ORIGEM = 'C'\n"
        "    OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA,0),0,V.ID_ORDEM_VENDA,:ID_ORDEM_VENDA) AND "
        ":ORIGEM = "
        "'O')\n"
        "ORDER BY V.ANO_ORDEM_COMPRA DESC,\n"
        "         V.NUMERO_ORDEM_COMPRA DESC");
    // Only companies in EMPRESAS_PERMITIDAS are offered. ORDER BY 2 sorts by the displayed text,
    // which starts with the code padded to two digits; company 2 (02) therefore comes before
    // company 10.
    qryEmpresa->SQL().setText(
        "SELECT E.CODIGO_EMPRESA,\n"
        "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
        "       E.SMTP, E.PORTA, E.E_MAIL_COMPRADOR, E.CODIGO_INDICE,\n"
        "       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO_EMPRESA\n"
        "  FROM NOVRA_FIS.EMPRESA E\n"
        " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM NOVRA.EMPRESAS_PERMITIDAS P)\n"
        " ORDER BY 2");
    // The outer join keeps a company's material parameters when it has no row in
    // NOTA_ENTRADA_PARAMETROS, and NVL then reads both switches as 0.
    Q_Parametros->SQL().setText(
        "SELECT PM.*,\n"
        "       NVL(NEP.UTILIZA_CONSOLE_DIVERGENCIA, 0) UTILIZA_CONSOLE_DIVERGENCIA,\n"
        "       NVL(NEP.ATIVA_VALIDACAO_PAGAMENTO_OC, 0) ATIVA_VALIDACAO_PAGAMENTO_OC\n"
        "  FROM NOVRA_MAT.PARAMETRO_MATERIAIS PM, NOVRA_MAT.NOTA_ENTRADA_PARAMETROS NEP\n"
        " WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND NEP.CODIGO_EMPRESA (+) = PM.CODIGO_EMPRESA");
    Q_Parametros->setConnection(&frame::DBXConnection());
    cmbEmpresa->setListSource(dsEmpresa.get());
    cmbEmpresa->setListField("RAZAO_SOCIAL");
    cmbEmpresa->setKeyField("CODIGO_EMPRESA");
    // A click only moves the company; the list keeps its rows until the next search.
    cmbEmpresa->OnClick = [this](ui::TComponent*) { selecionaEmpresa(cmbEmpresa->keyVariant()); };

    OnCreate = [this](ui::TComponent* sender) { FormCreate(sender); };
    OnShow = [this](ui::TComponent* sender) { FormShow(sender); };
    OnDestroy = [this](ui::TComponent* sender) { FormDestroy(sender); };
    btnLocaliza->OnClick = [this](ui::TComponent* sender) { B_LocalizaClick(sender); };
    MainTable->AfterInsert = [this](data::TDataSet& dataSet) { MainTableAfterInsert(dataSet); };
    MainTable->BeforePost = [this](data::TDataSet& dataSet) { MainTableBeforePost(dataSet); };
    MainTable->AfterOpen = [this](data::TDataSet& dataSet) { MainTableAfterOpen(dataSet); };
    // The actions object keeps a reference to this window and binds its toolbar buttons, so it is
    // built once the rest of the window is set up.
    Acoes = std::make_unique<TAcoesOrdemCompraDireta>(*this);
}

TF_OrdemCompraDireta::~TF_OrdemCompraDireta() {
    // The global is cleared only when it points to this window, so destroying another instance
    // leaves it alone.
    if (F_OrdemCompraDireta == this) F_OrdemCompraDireta = nullptr;
}

TF_OrdemCompraDireta* TF_OrdemCompraDireta::Create(ui::TComponent& AOwner, const std::string& AServerName,
                                                   const std::string& AUserName, const std::string& APassword,
                                                   const std::string& ADefaultCompany) {
    // The purchase search dialog takes DBXConnection by itself at its first search when it has none.
    frame::CriaGlobalLibrary(AOwner, AServerName, AUserName, APassword, ADefaultCompany);
    // The window's constructor uses the purchase connection, so the library is made first. The
    // true becomes destroiConexao, which lets FormDestroy release the library.
    return ui::createForm<TF_OrdemCompraDireta>(AOwner, true);
}

// Resets the origin to "C" and clears the sales order and company, so a caller that wants "O" must
// set its values after this handler and before FormShow reads them. The record window is optional:
// with an empty maker its pointer stays null and moedaExit stays empty.
void TF_OrdemCompraDireta::FormCreate(ui::TComponent* sender) {
    TCF_EntryGridXE::FormCreate(sender);
    if (CriaDetalhe) F_OrdemCompraDiretaDetalhe = CriaDetalhe(*this);
    OrigemOrdemCompra = "C";
    IdOrdemVenda = 0;
    vCodEmpresa = 0;
}

void TF_OrdemCompraDireta::FormShow(ui::TComponent*) {
    // The server's clock sets the period, so a wrong workstation date does not shift it. The start
    // is 30 days back: on 31 March the search runs from 1 March to 31 March.
    const rtl::TDateTime agora = frame::DataHoraServidorXE();
    edtDateFinal->setDate(rtl::DateOf(agora));
    edtDateInicial->setDate(rtl::DateOf(agora) - 30);
    qryEmpresa->Close();
    qryEmpresa->Open();
    // The caller's company is used only for a sales-order list that has a code above 0; otherwise
    // the current company is chosen.
    if (vCodEmpresa > 0 && OrigemOrdemCompra == "O")
        selecionaEmpresa(vCodEmpresa);
    else
        selecionaEmpresa(frame::EmpresaAtualXE());
    // The first search comes last because it reads the dates and the company row set above.
    B_LocalizaClick(nullptr);
}

void TF_OrdemCompraDireta::FormDestroy(ui::TComponent*) {
    // The pointer is copied and the structure emptied before the window is freed, so nothing that
    // runs during its destruction can reach it or its moedaExit through the list. The table is
    // closed before the library that holds the connection is released.
    forms::TCF_DetailGridXE* detalhe = F_OrdemCompraDiretaDetalhe.janela;
    F_OrdemCompraDiretaDetalhe = {};
    if (detalhe != nullptr) ui::freeComponent(detalhe);
    MainTable->Close();
    if (destroyGlobalLibrary) frame::LiberaGlobalLibrary();
}

// Keeps the combo and the current row of qryEmpresa together. The search and a new order's
// defaults take the company from that row and not from the combo, so setting the combo alone would
// leave them on the former company.
void TF_OrdemCompraDireta::selecionaEmpresa(const rtl::Variant& codigo) {
    cmbEmpresa->setKeyVariant(codigo);
    if (qryEmpresa->Active() && !codigo.isNull()) qryEmpresa->Locate("CODIGO_EMPRESA", codigo);
}

void TF_OrdemCompraDireta::B_LocalizaClick(ui::TComponent*) {
    // The table is closed so that the new parameter values take effect when it opens again.
    MainTable->Close();
    const bool comEmpresa = qryEmpresa->Active() && !qryEmpresa->IsEmpty();
    MainTable->ParamByName("CODIGO_EMPRESA")
        .setAsFloat(comEmpresa ? qryEmpresa->FieldByName("CODIGO_EMPRESA").AsFloat() : 0.0);
    MainTable->ParamByName("DATA_INICIAL").setAsDateTime(edtDateInicial->date());
    // New orders get an issue date without a time, so a final date at midnight still includes the
    // orders of that day.
    MainTable->ParamByName("DATA_FINAL").setAsDateTime(edtDateFinal->date());
    MainTable->ParamByName("ORIGEM").setAsString(OrigemOrdemCompra);
    MainTable->ParamByName("ID_ORDEM_VENDA").setAsFloat(IdOrdemVenda);
    MainTable->Open();
}

// Number first and year second, the reverse of ExisteOrdemCompra. The answer comes from the
// database, so items not yet saved do not count.
bool TF_OrdemCompraDireta::possuiItens(double numeroOrdemCompra, double anoOrdemCompra) {
    return compra::TemLinha(
        "SELECT 1 \n"
        "  FROM NOVRA_MAT.ITEM_COMPRA IC \n"
        " WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA \n"
        "   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA ",
        {{"ANO_ORDEM_COMPRA", anoOrdemCompra}, {"NUMERO_ORDEM_COMPRA", numeroOrdemCompra}});
}

// Draws the next number of the sequence, with the server clock's year.
void TF_OrdemCompraDireta::numera(data::TDataSet& DataSet) {
    // The same number fills SEQUENCIAL_ORDEM_COMPRA and NUMERO_ORDEM_COMPRA. A sequence does not
    // take numbers back, so cancelling a new order leaves a gap.
    const double numero = frame::ProximoSequencialXE(SequenciaOrdem);
    const double ano = rtl::YearOf(frame::DataHoraServidorXE());
    DataSet.FieldByName("SEQUENCIAL_ORDEM_COMPRA").setAsFloat(numero);
    DataSet.FieldByName("NUMERO_ORDEM_COMPRA").setAsFloat(numero);
    DataSet.FieldByName("ANO_ORDEM_COMPRA").setAsFloat(ano);
    // The text is rebuilt with every draw; otherwise a renumbered order would keep showing its
    // former number.
    DataSet.FieldByName("NUMERO_ORDEM").setAsString(numeroOrdem(ano, numero));
}

// Fills a new row before the user sees it. Company, its description and CODIGO_INDICE come from
// the current row of qryEmpresa, and the number is provisional: MainTableBeforePost draws another
// one if it has been taken by the time of posting.
void TF_OrdemCompraDireta::MainTableAfterInsert(data::TDataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> data::TField& { return DataSet.FieldByName(nome); };
    const rtl::TDateTime agora = frame::DataHoraServidorXE();
    campo("SELECIONADO").setAsFloat(0);
    numera(DataSet);
    campo("DIRETA").setAsFloat(1);
    campo("WORKFLOW").setAsFloat(0);
    campo("ENVIADA").setAsFloat(0);
    campo("TIPO_ACRESCIMO").setAsString("P");
    campo("TIPO_DESCONTO").setAsString("P");
    campo("TIPO_FRETE").setAsString("C");
    campo("CODIGO_INDICE").setValue(qryEmpresa->FieldByName("CODIGO_INDICE").Value());
    // "Pendente" is one of the situations that TAcoesOrdemCompraDireta refuses to tick, so a new
    // order cannot be selected for sending while it stays there.
    campo("SITUACAO_COMPRA").setAsString("Pendente");
    campo("USUARIO_CRIACAO").setAsString(frame::UsuarioBancoXE());
    campo("DATA_CRIACAO").setAsDateTime(agora);
    campo("DATA_EMISSAO").setAsDateTime(rtl::DateOf(agora));
    campo("CODIGO_EMPRESA").setValue(qryEmpresa->FieldByName("CODIGO_EMPRESA").Value());
    campo("DESCRICAO_EMPRESA").setValue(qryEmpresa->FieldByName("DESCRICAO_EMPRESA").Value());
    for (const char* nome : {"ACRESCIMOS", "DESCONTO", "DESCONTO2", "IPI", "FRETE"})
        campo(nome).setAsFloat(0);
    campo("ORIGEM").setAsString(OrigemOrdemCompra);
    // Only an order with origin "O" carries the sales order's id, which the list's second search
    // needs to find it again.
    if (OrigemOrdemCompra == "O") {
        campo("ID_ORDEM_VENDA").setAsFloat(IdOrdemVenda);
        campo("ORIGEM_DESCRICAO").setAsString("Ordem Venda");
    } else {
        campo("ORIGEM_DESCRICAO").setAsString("Cadastro");
    }
    data::TFDQuery consulta;
    consulta.setConnection(&frame::DBXConnection());
    // Category 2 is proposed only if it exists. Without that row the field stays null, and
    // MainTableBeforePost refuses the order until a category is chosen, unless WORKFLOW is not 0.
    consulta.SQL().setText(
        "SELECT ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO FROM NOVRA_MAT.CATEGORIA_COMPRA_DIRETA "
        "WHERE ID_CATEGORIA_COMPRA_DIRETA = 2");
    consulta.Open();
    if (!consulta.IsEmpty()) {
        campo("ID_CATEGORIA_COMPRA_DIRETA").setAsFloat(2);
        campo("CODIGO_CATEGORIA").setValue(consulta.FieldByName("CODIGO").Value());
        campo("DESCRICAO_CATEGORIA").setValue(consulta.FieldByName("DESCRICAO").Value());
    }
    consulta.Close();
    // When several places are marked as default, the one with the lowest sequence number is taken.
    // With none the field stays empty, which the post accepts.
    consulta.SQL().setText("SELECT SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL FROM NOVRA_MAT.LOCAL_ENTREGA "
                           "WHERE LOCAL_DEFAULT = 1 ORDER BY SEQUENCIAL_LOCAL_ENTREGA");
    consulta.Open();
    if (!consulta.IsEmpty()) {
        campo("SEQUENCIAL_LOCAL_ENTREGA").setValue(consulta.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").Value());
        campo("LOCAL_ENTREGA").setValue(consulta.FieldByName("DESCRICAO_LOCAL").Value());
    }
    campo("REDESPACHO").setAsFloat(0);
    // Calling an empty std::function throws, so it is tested first: a list without a record window
    // has no handler.
    if (F_OrdemCompraDiretaDetalhe.moedaExit) F_OrdemCompraDiretaDetalhe.moedaExit();
}

// The abort raises an exception, so control does not come back to the check that called this. That
// is why the checks need no return after it.
void TF_OrdemCompraDireta::recusa(const std::string& texto) {
    frame::Application().messageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOKOnly);
    rtl::abort();
}

// Runs on each post of the table, including the one that only stores a tick from
// TAcoesOrdemCompraDireta.
void TF_OrdemCompraDireta::MainTableBeforePost(data::TDataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> data::TField& { return DataSet.FieldByName(nome); };
    if (DataSet.State() == data::TDataSetState::dsInsert) {
        // Another user may have stored the same number since the row was created. If 2019/10
        // exists, numera draws a new one and the loop tests again until a pair is free. It is done
        // only on insert, as an order already stored would find itself.
        while (ExisteOrdemCompra(campo("ANO_ORDEM_COMPRA").AsFloat(), campo("NUMERO_ORDEM_COMPRA").AsFloat()))
            numera(DataSet);
    }
    // Orders in a workflow skip all the checks below, but not the numbering above.
    if (campo("WORKFLOW").AsFloat() != 0) return;
    if (campo("ID_CATEGORIA_COMPRA_DIRETA").IsNull())
        recusa("ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique.");
    if (campo("DATA_EMISSAO").IsNull() || campo("DATA_EMISSAO").AsFloat() < 0)
        recusa("ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique.");
    data::TField& previsao = campo("PREVISAO_ENTREGA");
    // The forecast may be missing when the header is posted; ticking and sending an order do
    // require it.
    if (!previsao.IsNull() && previsao.AsFloat() >= 0) {
        // The same day passes: only an issue date later than the forecast is refused.
        if (campo("DATA_EMISSAO").AsFloat() > previsao.AsFloat())
            recusa("ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por "
                   "favor "
                   "verifique.");
        // The term is in whole days from now, with the fraction cut off: a forecast for the 10th
        // at midnight, posted on the 5th at 18:00, is 4.25 days away and gives 4.
        campo("PRAZO_ENTREGA")
            .setAsFloat(std::trunc(std::fabs(previsao.AsFloat() - frame::DataHoraServidorXE())));
    }
    // Null or 0 means that no place was chosen and is accepted; any positive code must exist in
    // the table.
    data::TField& local = campo("SEQUENCIAL_LOCAL_ENTREGA");
    if (!local.IsNull() && local.AsFloat() > 0 &&
        !compra::TemLinha(
            "SELECT 1 FROM NOVRA_MAT.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL",
            {{"SEQUENCIAL", local.AsFloat()}})) {
        // The description is cleared before the refusal because recusa does not return.
        campo("LOCAL_ENTREGA").Clear();
        recusa("ATENÇÃO! Local de Entrega não localizado. Por favor verifique.");
    }
}

// The base class's handler runs first, and the flags and formats are then set on the opened
// fields.
void TF_OrdemCompraDireta::MainTableAfterOpen(data::TDataSet& DataSet) {
    TCF_EntryGridXE::MainTableAfterOpen(DataSet);
    // Year and number together identify an order, the same pair that ExisteOrdemCompra looks up.
    SetFlagKey(DataSet, {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"});
    // SELECIONADO, DESCRICAO_EMPRESA and DESCRICAO_MOEDA_CIFRA are expressions of the list query
    // itself. A column added there as an expression needs a place in this list too.
    SetFlagField(DataSet,
                 {"ORIGEM_DESCRICAO", "SITUACAO_COMPRA", "RAZAO_SOCIAL_FORNECEDOR", "CODIGO_CATEGORIA",
                  "DESCRICAO_CATEGORIA", "APLICACAO", "SOLICITA_JUSTIFICATIVA", "DESCRICAO_MOEDA", "CIFRA",
                  "RAZAO_SOCIAL_EMPRESA", "LOCAL_ENTREGA", "RAZAO_SOCIAL_TRANSPORTADORA", "REDESPACHO",
                  "SELECIONADO", "DESCRICAO_EMPRESA", "DESCRICAO_MOEDA_CIFRA"},
                 {});
    for (const char* nome : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
        DataSet.FieldByName(nome).setDisplayFormat("###,###,##0.00");
}

} // namespace exportsettings
