// Scaffolding of the Morvit, Morvit Norte and Quandel guide tests: the Morvit shipment fixture with a
// company that has its plant number, order 1 in key 0, and the body rows of a page as letters.
#pragma once

#include "tests/printing/CertificadoMorvitTest.h"

#include <string>

namespace printingtest {

class GuiaMorvitFixture : public MorvitFixture {
protected:
    GuiaMorvitFixture() {
        exec("DROP TABLE NOVRA_FIS.EMPRESA");
        exec("CREATE TABLE NOVRA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) NOT NULL, RAZAO_SOCIAL VARCHAR2(60), "
             "ENDERECO VARCHAR2(60), NUMERO VARCHAR2(10), CIDADE VARCHAR2(40), UF VARCHAR2(2), "
             "ESTABELECIMENTO_ORIGEM VARCHAR2(60), SIF NUMBER(6))");
        exec("INSERT INTO NOVRA_FIS.EMPRESA VALUES (1, 'FRIGO NORTE', 'RUA A', '10', 'CHAPECO', 'SC', NULL, "
             "1234)");
        exec("INSERT INTO NOVRA_FIS.EMPRESA VALUES (3, 'VELQUERIA ALIMENTOS', NULL, NULL, 'XAXIM', 'SC', "
             "NULL, "
             "99)");
        pedido(1);
        pedidoSelecionado(1);
    }

    // Rows `de` to `ate` of a page as the first non-blank character of columns `coluna` to
    // `coluna` + 4 ('.' for none).
    std::string corpo(int numero, int de, int ate, int coluna) const {
        const auto p = pagina(numero);
        std::string letras;
        for (int row = de; row <= ate; ++row) {
            const std::string& t = p[static_cast<std::size_t>(row)];
            char letra = '.';
            for (std::size_t i = static_cast<std::size_t>(coluna - 1);
                 i < t.size() && i < static_cast<std::size_t>(coluna + 4); ++i)
                if (t[i] != ' ') {
                    letra = t[i];
                    break;
                }
            letras += letra;
        }
        return letras;
    }
};

inline std::string vezes(int n, char c) {
    return std::string(static_cast<std::size_t>(n), c);
}

} // namespace printingtest
