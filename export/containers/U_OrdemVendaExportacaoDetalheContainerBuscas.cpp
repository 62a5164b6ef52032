// The container window's lookups: the warehouse, the carrier and the indirect export's supplier, by
// their search buttons or F3, and the exits that name them and refuse inactive partners.
#include "export/containers/ConsultasContainerJanela.h"
#include "export/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export/orders/CamposBusca.h"

#include "platform/data/Field.h"

namespace exportorders {

// Lets the user fill three codes on the container record and shows the name behind each. Every row
// of the table ties an edit and its button to a click handler and an exit handler. A click handler
// runs pesquisa with its own statement and key column and, when that returns true, calls the exit
// handler itself, so a picked code takes the same path as a typed one. The exit handlers read the
// code from the container() dataset, not from the edit.
void TF_OrdemVendaExportacaoDetalheContainer::ligaBuscasContainer() {
    using T = TF_OrdemVendaExportacaoDetalheContainer;
    const cabcampos::CampoBusca<T> campos[] = {
        {edtArmazem, btnArmazem, &T::btnArmazemClick, &T::edtArmazemExit},
        {edtTransportadora, btnTransportadora, &T::btnTransportadoraClick, &T::edtTransportadoraExit},
        {edtFornecedor, btnFornecedor, &T::btnFornecedorClick, &T::edtFornecedorExit},
    };
    cabcampos::ligaCamposBusca(*this, campos);
}

void TF_OrdemVendaExportacaoDetalheContainer::btnArmazemClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*edtArmazem, container(), SelectPesquisaArmazemContainerJanela(),
                            "ID_ARMAZEM_EXPORTACAO"))
        edtArmazemExit(btnArmazem);
}

void TF_OrdemVendaExportacaoDetalheContainer::edtArmazemExit(ui::TComponent*) {
    // With no code there is nothing to look up. The warehouse is only named; it has no active
    // check like the carrier's and the supplier's.
    if (cabcampos::vazio(cabcampos::valor(container(), "ID_ARMAZEM_EXPORTACAO"))) return;
    cabcampos::descreve(container(), "ID_ARMAZEM_EXPORTACAO", "DESCRICAO_ARMAZEM",
                        "NOVRA_VEN.ARMAZEM_EXPORTACAO", "NOME", "ID_ARMAZEM_EXPORTACAO");
}

void TF_OrdemVendaExportacaoDetalheContainer::btnTransportadoraClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*edtTransportadora, container(), SelectPesquisaTransportadoraContainerJanela(),
                            "SEQUENCIAL_TRANSPORTADORA"))
        edtTransportadoraExit(btnTransportadora);
}

void TF_OrdemVendaExportacaoDetalheContainer::edtTransportadoraExit(ui::TComponent*) {
    data::TQuery& c = container();
    const rtl::Variant codigo = cabcampos::valor(c, "SEQUENCIAL_TRANSPORTADORA");
    // A blank code ends here, so neither the name lookup nor the active check runs on it.
    if (cabcampos::vazio(codigo)) return;
    const rtl::Variant nome =
        cabcampos::descreve(c, "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA",
                            "NOVRA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA");
    // Has to follow descreve, because the name found there is handed on together with the code.
    cabcampos::verificaAtivo("NOVRA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", codigo, nome,
                             "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                             "Cadastro de Entidades! ");
}

void TF_OrdemVendaExportacaoDetalheContainer::btnFornecedorClick(ui::TComponent*) {
    if (cabcampos::pesquisa(*edtFornecedor, container(), SelectPesquisaFornecedorContainerJanela(),
                            "CODIGO_FORNECEDOR_IND"))
        edtFornecedorExit(btnFornecedor);
}

void TF_OrdemVendaExportacaoDetalheContainer::edtFornecedorExit(ui::TComponent*) {
    data::TQuery& c = container();
    // The supplier's key has two names, CODIGO_FORNECEDOR_IND on the container and
    // CODIGO_FORNECEDOR in its own table, so both are passed.
    const rtl::Variant nome =
        cabcampos::descreve(c, "CODIGO_FORNECEDOR_IND", "RAZAO_FORNECEDOR_IND", "NOVRA_MAT.FORNECEDOR",
                            "RAZAO_SOCIAL", "CODIGO_FORNECEDOR");
    cabcampos::verificaAtivo(
        "NOVRA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", cabcampos::valor(c, "CODIGO_FORNECEDOR_IND"), nome,
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ");
}

} // namespace exportorders
