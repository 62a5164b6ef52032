// The invoice window's lookups: the search buttons, F3 in the code edits, and the exits that fill the
// names, refuse inactive partners and billing companies the user may not use.
#include "export/invoices/ConsultasInvoiceJanela.h"
#include "export/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/ConsultasCamposCabecalho.h"

#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"

namespace exportorders {

// Ties each code edit to its search button and its two handlers through one table. A search that
// picks a code calls the field's exit handler itself, so a picked code and a typed one are named
// and checked by the same code.
void TF_OrdemVendaExportacaoDetalheInvoice::ligaBuscas() {
    using T = TF_OrdemVendaExportacaoDetalheInvoice;
    // Each row must hold the controls and handlers of one field. The handlers share one signature,
    // so a row that mixes two fields would still compile. DBEdit10 and SpeedButton4 belong to the
    // billing company.
    const cabcampos::CampoBusca<T> campos[] = {
        {edtCompanhia, btnCompanhia, &T::btnCompanhiaClick, &T::edtCompanhiaExit},
        {edtPortoOrigem, btnPortoOrigem, &T::btnPortoOrigemClick, &T::edtPortoOrigemExit},
        {edtPortoDestino, btnPortoDestino, &T::btnPortoDestinoClick, &T::edtPortoDestinoExit},
        {edtDespachante, btnDespachante, &T::btnDespachanteClick, &T::edtDespachanteExit},
        {DBEdit10, SpeedButton4, &T::SpeedButton4Click, &T::DBEdit10Exit},
        {edtAgente, btnAgente, &T::btnAgenteClick, &T::edtAgenteExit},
    };
    cabcampos::ligaCamposBusca(*this, campos);
}

// Searches.

void TF_OrdemVendaExportacaoDetalheInvoice::btnCompanhiaClick(ui::TComponent*) {
    // The mode is read at the moment of the click, so the list follows the mode the invoice has
    // now.
    const forms::TParametrosPesquisa modo = {
        {"MODO_TRANSPORTE", cabcampos::valor(invoice(), "MODO_TRANSPORTE")}};
    // The exit handler runs only if the search returns true; otherwise no name is looked up.
    if (cabcampos::pesquisa(*edtCompanhia, invoice(), SelectPesquisaCompanhiaTransporteModo(),
                            "ID_COMPANHIA_TRANSPORTE", modo))
        edtCompanhiaExit(btnCompanhia);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnPortoOrigemClick(ui::TComponent*) {
    // The handler can also be reached by F3 in the edit, without a click on the button, so a
    // disabled button has to be honoured here too.
    if (!btnPortoOrigem->enabled()) return;
    const forms::TParametrosPesquisa modo = {
        {"MODO_TRANSPORTE", cabcampos::valor(invoice(), "MODO_TRANSPORTE")}};
    if (cabcampos::pesquisa(*edtPortoOrigem, invoice(), SelectPesquisaPortoModo(), "PORTO_ORIGEM", modo))
        edtPortoOrigemExit(btnPortoOrigem);
}

// Uses the same port search as the origin and differs in the column that receives the code; the
// two ports therefore obey the same mode restriction.
void TF_OrdemVendaExportacaoDetalheInvoice::btnPortoDestinoClick(ui::TComponent*) {
    if (!btnPortoDestino->enabled()) return;
    const forms::TParametrosPesquisa modo = {
        {"MODO_TRANSPORTE", cabcampos::valor(invoice(), "MODO_TRANSPORTE")}};
    if (cabcampos::pesquisa(*edtPortoDestino, invoice(), SelectPesquisaPortoModo(), "PORTO_DESTINO", modo))
        edtPortoDestinoExit(btnPortoDestino);
}

// No transport mode is passed, unlike the carrier and port searches: this list does not depend on
// how the goods travel.
void TF_OrdemVendaExportacaoDetalheInvoice::btnDespachanteClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*edtDespachante, invoice(), SelectPesquisaDespachante(), "CODIGO_DESPACHANTE"))
        edtDespachanteExit(btnDespachante);
}

void TF_OrdemVendaExportacaoDetalheInvoice::SpeedButton4Click(ui::TComponent*) {
    if (cabcampos::pesquisa(*DBEdit10, invoice(), SelectPesquisaEmpresaFaturamento(),
                            "CODIGO_EMPRESA_FATURAMENTO"))
        DBEdit10Exit(SpeedButton4);
}

void TF_OrdemVendaExportacaoDetalheInvoice::btnAgenteClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*edtAgente, invoice(), SelectPesquisaAgente(), "CODIGO_AGENTE"))
        edtAgenteExit(btnAgente);
}

// Exits. The transport lookups take the invoice's mode as a bound value.

void TF_OrdemVendaExportacaoDetalheInvoice::edtCompanhiaExit(ui::TComponent*) {
    // Without a code there is nothing to look up, so the method ends before the query; the port
    // exits do the same.
    if (cabcampos::vazio(cabcampos::valor(invoice(), "ID_COMPANHIA_TRANSPORTE"))) return;
    // The lookup takes the code from the invoice, finds it by key under the mode condition and
    // puts the description in the name column. A carrier that exists but fails the condition is
    // treated as not found.
    cabcampos::descreve(invoice(), "ID_COMPANHIA_TRANSPORTE", "COMPANHIA_TRANSPORTE",
                        "NOVRA_VEN.COMPANHIA_TRANSPORTE", "DESCRICAO", "ID_COMPANHIA_TRANSPORTE",
                        CondicaoCompanhiaTransporteModo(), parametroModo());
}

void TF_OrdemVendaExportacaoDetalheInvoice::edtPortoOrigemExit(ui::TComponent*) {
    if (cabcampos::vazio(cabcampos::valor(invoice(), "PORTO_ORIGEM"))) return;
    // The invoice column and the key of the port table have different names, so both are passed;
    // the destination exit uses the same key.
    cabcampos::descreve(invoice(), "PORTO_ORIGEM", "DESC_PORTO_ORIGEM", "NOVRA_VEN.PORTO", "DESCRICAO",
                        "SEQUENCIAL_PORTO", CondicaoPortoModo(), parametroModo());
}

void TF_OrdemVendaExportacaoDetalheInvoice::edtPortoDestinoExit(ui::TComponent*) {
    if (cabcampos::vazio(cabcampos::valor(invoice(), "PORTO_DESTINO"))) return;
    cabcampos::descreve(invoice(), "PORTO_DESTINO", "DESC_PORTO_DESTINO", "NOVRA_VEN.PORTO", "DESCRICAO",
                        "SEQUENCIAL_PORTO", CondicaoPortoModo(), parametroModo());
}

void TF_OrdemVendaExportacaoDetalheInvoice::edtDespachanteExit(ui::TComponent*) {
    cabcampos::saidaDespachante(invoice(), "CODIGO_DESPACHANTE", "RAZAO_SOCIAL_DESPACHANTE");
}

// The same rule as the search: only companies the user may use are named.
void TF_OrdemVendaExportacaoDetalheInvoice::DBEdit10Exit(ui::TComponent*) {
    data::TQuery& inv = invoice();
    // The code is kept apart from the name because the refusal further down needs to tell an empty
    // code from one that found no name.
    const rtl::Variant codigo = cabcampos::valor(inv, "CODIGO_EMPRESA_FATURAMENTO");
    const rtl::Variant nome = cabcampos::descreve(
        inv, "CODIGO_EMPRESA_FATURAMENTO", "DESC_EMPRESA_FATURAMENTO", "NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL",
        "CODIGO_EMPRESA", CondicaoEmpresaPermitida());
    // Ends here for an empty code or a company that was found under the permission condition. What
    // remains is a code without a name, which is either unknown or forbidden.
    if (cabcampos::vazio(codigo) || !cabcampos::vazio(nome)) return;
    // The second lookup drops the permission condition to separate those two cases. If code 7
    // exists but is not permitted, the first lookup gives nothing and this one gives a name, so
    // the refusal below is reached; a code that is not in the table returns here without that
    // message.
    if (cabcampos::vazio(
            frame::BuscaCampo("NOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", codigo)))
        return;
    cabcampos::recusa("Usuário sem permissão para a Empresa de Faturamento " + codigo.asString() + "!");
}

// Looks the agent up without a condition, so an inactive one is still named, and then leaves the
// active check to verificaAtivo.
void TF_OrdemVendaExportacaoDetalheInvoice::edtAgenteExit(ui::TComponent*) {
    data::TQuery& inv = invoice();
    const rtl::Variant nome =
        cabcampos::descreve(inv, "CODIGO_AGENTE", "RAZAO_SOCIAL", "NOVRA_FIN.REPRESENTANTE", "RAZAO_SOCIAL",
                            "CODIGO_REPRESENTANTE");
    // The name found above is handed over with the code, so this check has to come after the
    // lookup.
    cabcampos::verificaAtivo("NOVRA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
                             cabcampos::valor(inv, "CODIGO_AGENTE"), nome,
                             "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de "
                             "Entidades! ");
}

} // namespace exportorders
