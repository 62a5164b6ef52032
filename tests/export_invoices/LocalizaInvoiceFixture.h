// Scaffolding of the invoice locator's tests: the order list's test rows plus proformas, invoices and
// containers of company 1's orders, and a preferences store of the test's own.
#pragma once

#include "tests/common/TempFolder.h"
#include "tests/export_orders/OrdemVendaFixture.h"

#include "platform/os/Registry.h"

#include <string>
#include <vector>

namespace orderstest {

// Fills the order list's test database with the rows the locator reads and gives each test its own
// preferences file. The constructor runs the statements in sequence after the base fixture has
// been built. Tests write a starting preference with gravaPreferencia before the locator opens and
// read what it left with preferencia after it closes. The row numbers are repeated as literals in
// the tests' expected texts, so a changed or added row changes those results.
class LocalizaInvoiceFixture : public OrdemVendaFixture {
protected:
    LocalizaInvoiceFixture() {
        // The statements run one by one in list order, so the UPDATE of order 11 relies on the
        // base fixture having inserted that order already.
        for (const char* linha : linhasLocalizador())
            exec(linha);
    }

    // Order 11 (open, with a contract) is linked to proformas PF-A and PF-B and has invoices 901 to 903;
    // 904 belongs to the closed order 12, 905 to the open order 13 without a contract, 906 to
    // company 2. Containers: 77 (negotiated rate, its own declaration numbers) on 901; 78 (index rate,
    // billed) and 79 (index rate, not billed) on 902.
    static std::vector<const char*> linhasLocalizador() {
        // Some values are chosen to tell rules apart. The links to order 11 are numbered against
        // the proformas' order (link 1 is PF-B), yet PF-A is expected first. 'abc-902' and
        // 'ABC-903' differ in case for the search. Order 11 has currency 2 and shipping order 61
        // was billed on 10/03/2024, the key of the index row 4.9876 that container 78 must show;
        // shipping order 62 has no billing date, so container 79 has no rate.
        return {
            "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA) VALUES (501, 1, "
            "'PF-A')",
            "INSERT INTO NOVRA_VEN.PROFORMA (ID_PROFORMA, CODIGO_EMPRESA, NUMERO_PROFORMA) VALUES (502, 1, "
            "'PF-B')",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_PROFORMA (ID_ORDEM_VENDA_PROFORMA, ID_ORDEM_VENDA, "
            "ID_PROFORMA) "
            "VALUES (1, 11, 502)",
            "INSERT INTO NOVRA_VEN.ORDEM_VENDA_PROFORMA (ID_ORDEM_VENDA_PROFORMA, ID_ORDEM_VENDA, "
            "ID_PROFORMA) "
            "VALUES (2, 11, 501)",
            "UPDATE NOVRA_VEN.ORDEM_VENDA SET CODIGO_MOEDA = 2 WHERE ID_ORDEM_VENDA = 11",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "NUMERO_SD, "
            "NUMERO_RE, DATA_BL) VALUES (901, 'X-901', 11, 'M', 'SD-I', 'RE-I', TO_DATE('05/03/2024', "
            "'DD/MM/YYYY'))",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE, "
            "NUMERO_SD) "
            "VALUES (902, 'abc-902', 11, 'A', 'SD-902')",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA, MODO_TRANSPORTE) "
            "VALUES (903, 'ABC-903', 11, 'R')",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (904, "
            "'abc-904', 12)",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (905, "
            "'abc-905', 13)",
            "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (906, "
            "'abc-906', 21)",
            "INSERT INTO NOVRA_VEN.PROFORMA_INVOICE (ID_PROFORMA_INVOICE, ID_INVOICE, ID_PROFORMA) "
            "VALUES (1, 901, 501)",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, CAMBIO, "
            "VALOR_TAXA_CAMBIO, SD_RE_DIFERENTE_INVOICE, NUMERO_SD, NUMERO_RE, TIPO_ESTUFAGEM) "
            "VALUES (77, 901, 'CONT-77', 'N', 5.25, 1, 'SD-C', 'RE-C', 'L')",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_FATURAMENTO, "
            "SEQUENCIAL_ROMANEIO) VALUES (61, 1, TO_DATE('10/03/2024', 'DD/MM/YYYY'), 71)",
            "INSERT INTO NOVRA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (62, 1)",
            "INSERT INTO NOVRA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_MOTORISTA) VALUES (71, 81)",
            "INSERT INTO NOVRA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME) VALUES (81, 'JOAO')",
            "INSERT INTO NOVRA_FIN.MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) "
            "VALUES (2, TO_DATE('10/03/2024', 'DD/MM/YYYY'), 4.9876)",
            "INSERT INTO NOVRA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) "
            "VALUES (3301, 61, 3301)",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, CAMBIO, "
            "SEQUENCIAL_PEDIDO, TIPO_ESTUFAGEM) VALUES (78, 902, 'CONT-78', 'M', 61, 'T')",
            "INSERT INTO NOVRA_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, NUMERO_CONTAINER, CAMBIO, "
            "SEQUENCIAL_PEDIDO) VALUES (79, 902, 'CONT-79', 'M', 62)",
        };
    }

    // The stored preference, "~" when there is none.
    static std::string preferencia() {
        // Opened without creating the key, so reading never changes the store. A missing key and a
        // missing value both give "~", which keeps them apart from a stored empty text.
        os::TRegistry registro;
        if (!registro.OpenKey("\\Software\\Tolvarin\\Preferencias\\OrdemVendaExportacao", false)) return "~";
        return registro.ValueExists("localizadorPrincipal") ? registro.ReadString("localizadorPrincipal")
                                                            : "~";
    }
    // Creates the key when needed and writes the text as given. Quotation marks are part of the
    // stored value, so a caller who wants them must pass them.
    static void gravaPreferencia(const std::string& valor) {
        os::TRegistry registro;
        registro.OpenKey("\\Software\\Tolvarin\\Preferencias\\OrdemVendaExportacao", true);
        registro.WriteString("localizadorPrincipal", valor);
    }

    // Must stay above preferencias: the override is built from this folder's path and has to end
    // before the folder is removed.
    testfiles::TempFolder pasta{"localiza-invoice-"};
    // Keeps the tests away from the preferences of whoever runs them; a test may put another
    // override on top for a narrower scope.
    os::PreferencesFileOverride preferencias{(pasta.path() / "preferencias.ini").string()};
};

} // namespace orderstest
