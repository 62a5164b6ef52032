// The financial distribution window's statements.
#include "export/purchases/ConsultasDistribuicao.h"

namespace exportsettings {

// Builds the SQL that finds, lists and checks the accounts and cost objects over which a purchase
// item is distributed. The account checks wrap the search lists in an outer query on :empenho, so
// a typed account is judged by the rules of the search; the material check alone leaves out the
// account-group condition and so also accepts groups other than D and I. The methods only return
// text, with its named parameters still to be bound.
std::string SelectContaContabil() {
    // The linked cost object is filled in only when the account has exactly one: with 0 or 2 links
    // DECODE yields null and only the count in POSSUI_OBJETO_CUSTO tells them apart. MAX and the
    // repeated COUNT = 1 keep the scalar subqueries to a single row, as Oracle raises an error
    // when one returns more. CONTA is compared as text, hence TO_CHAR: 3101 matches '3101'.
    return "/*PRG #7575*/\n"
           "SELECT :codigo_empenho CODIGO_EMPENHO, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
           "       (SELECT COUNT(*) FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
           "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
           "       DECODE((SELECT COUNT(*) FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
           "                WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), 1,\n"
           "              (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
           "                WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), NULL) "
           "CODIGO_OBJETO_CUSTO,\n"
           "       C.CODIGO_CONTA_CONTABIL, C.CONTA,\n"
           "       (SELECT OC.DESCRICAO FROM NOVRA_GER.OBJETO_CUSTO OC, "
           "NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
           "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
           "           AND OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO\n"
           "           AND (SELECT COUNT(*) FROM NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
           "                 WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1) DESCRICAO\n"
           "  FROM NOVRA_FIS.CONTA_CONTABIL C\n"
           " WHERE C.CONTA = TO_CHAR(:codigo_empenho)\n"
           "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
           "        OR C.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM NOVRA_FIS.FILIAL E\n"
           "                                 WHERE E.CODIGO_EMPRESA_FILIAL = :codigo_empresa))";
}

namespace {

// The accounts allowed for the material :codigo_material: the account its group names, the accounts
// listed for the group when it names none, or every active account when the group allows them all.
// `grupoConta` adds the account-group tables and conditions of the search to each of the three.
std::string distribuicaoContasMaterial(bool grupoConta) {
    // Table and condition must be added together: GE without its condition would pair each account
    // with every group, and UNION would hide the repeated rows.
    const std::string tabelaGrupo = grupoConta ? ", NOVRA_GER.GRUPO_EMPENHO GE" : "";
    const std::string condicaoGrupo =
        grupoConta ? "   AND p.codigo_grupo_empenho = ge.codigo_grupo_empenho AND ge.tipo in ('D','I')\n"
                   : "";
    const std::string material =
        " WHERE G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
        "   AND M.CODIGO_MATERIAL = :codigo_material\n";
    // The three parts exclude one another. A group with permite_todas_contas_consumo 0 or null and
    // an account of its own gives that account; without one, the accounts listed in
    // GRUPO_OBJETO_EMPENHO; with the flag at 1, every active account, whatever the group names.
    // For that reason the third part leaves EMPENHO unjoined to the group.
    return "/*PRG# 5049*/\n"
           "SELECT X.DESCRICAO \"Descrição\", X.CODIGO_EMPENHO \"Conta Contábil\" FROM (\n"
           "SELECT P.DESCRICAO, P.CODIGO_EMPENHO FROM NOVRA_MAT.GRUPO G, NOVRA_MAT.MATERIAL M, "
           "NOVRA_GER.EMPENHO P" +
           tabelaGrupo + "\n" + material +
           "   AND g.codigo_empenho = p.codigo_empenho AND g.codigo_empenho IS NOT NULL\n"
           "   AND NVL(g.permite_todas_contas_consumo, 0) = 0 AND p.ativo = 1\n" +
           condicaoGrupo +
           "UNION\n"
           "SELECT P.DESCRICAO, P.CODIGO_EMPENHO FROM NOVRA_MAT.GRUPO G, NOVRA_MAT.MATERIAL M, "
           "NOVRA_GER.EMPENHO P,\n"
           "       NOVRA_MAT.GRUPO_OBJETO_EMPENHO GOE" +
           tabelaGrupo + "\n" + material +
           "   AND g.codigo_empenho IS NULL\n"
           "   AND GOE.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GOE.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
           "   AND GOE.CODIGO_EMPENHO = P.CODIGO_EMPENHO\n"
           "   AND NVL(g.permite_todas_contas_consumo, 0) = 0 AND p.ativo = 1\n" +
           condicaoGrupo +
           "UNION\n"
           "SELECT P.DESCRICAO, P.CODIGO_EMPENHO FROM NOVRA_MAT.GRUPO G, NOVRA_MAT.MATERIAL M, "
           "NOVRA_GER.EMPENHO P" +
           tabelaGrupo + "\n" + material + "   AND g.permite_todas_contas_consumo = 1 AND p.ativo = 1\n" +
           condicaoGrupo + ") X";
}

} // namespace

std::string ListaEmpenhoMaterial() {
    return distribuicaoContasMaterial(true);
}

std::string ListaEmpenhoContaUnificada() {
    // An account may belong to the company itself or to the one it is a branch of: if FILIAL links
    // company 1 to branch 5, :empresa = 5 finds the accounts of both 1 and 5.
    return "/*PRG# 5049*/\n"
           "SELECT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\"\n"
           "  FROM NOVRA_GER.EMPENHO P, NOVRA_GER.GRUPO_EMPENHO G, NOVRA_FIS.CONTA_CONTABIL CC\n"
           " WHERE CC.CONTA = TO_CHAR(P.CODIGO_EMPENHO)\n"
           "   AND G.CODIGO_GRUPO_EMPENHO (+) = P.CODIGO_GRUPO_EMPENHO\n"
           "   AND G.TIPO IN ('D','I')\n"
           "   AND P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1\n"
           "   AND (CC.CODIGO_EMPRESA = :empresa OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
           "NOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n"
           "   AND NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
}

std::string ListaEmpenhoUsuario() {
    // USER is the Oracle login of the session, so the result depends on who is connected. DISTINCT
    // is needed because one commitment may be reached through several cost objects of the same
    // employee.
    return "/*PRG# 5049*/\n"
           "SELECT DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código Empenho\"\n"
           "  FROM NOVRA_GER.OBJETO_CUSTO_FUNCIONARIO O, NOVRA_GER.EMPENHO_CONTA E, NOVRA_RH.FUNCIONARIO F,\n"
           "       NOVRA_GER.EMPENHO P, NOVRA_GER.GRUPO_EMPENHO G\n"
           " WHERE O.ID_FUNCIONARIO = F.ID_FUNCIONARIO AND f.username = user\n"
           "   AND E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND e.codigo_empresa = :empresa\n"
           "   AND P.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND p.tipo_empenho_financeiro = 1 AND P.ATIVO = 1\n"
           "   AND G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D','I')";
}

namespace {

std::string distribuicaoDaConta(const std::string& lista, const char* coluna) {
    // The column is matched as a quoted identifier, so coluna must equal the alias in the list
    // letter by letter, accents and case included. The parameters of the inner list remain and
    // must be bound along with :empenho.
    return "SELECT * FROM (" + lista + ") L WHERE L.\"" + coluna + "\" = :empenho";
}

} // namespace

std::string SelectEmpenhoMaterial() {
    return distribuicaoDaConta(distribuicaoContasMaterial(false), "Conta Contábil");
}

std::string SelectEmpenhoContaUnificada() {
    return distribuicaoDaConta(ListaEmpenhoContaUnificada(), "Conta Contábil");
}

std::string SelectEmpenhoUsuario() {
    return distribuicaoDaConta(ListaEmpenhoUsuario(), "Código Empenho");
}

std::string ListaObjetosDaConta() {
    return "SELECT T.CODIGO_OBJETO_CUSTO \"Objeto Custo\", T.DESCRICAO \"Descrição\"\n"
           "  FROM NOVRA_GER.OBJETO_CUSTO T, NOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C\n"
           " WHERE C.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO AND T.ATIVO = 1\n"
           "   AND C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil";
}

std::string ListaObjetosAtivos() {
    return "SELECT T.CODIGO_OBJETO_CUSTO \"Código\", T.DESCRICAO \"Descrição\" FROM NOVRA_GER.OBJETO_CUSTO "
           "T\n"
           " WHERE T.ATIVO = 1 ORDER BY T.CODIGO_OBJETO_CUSTO";
}

std::string SelectObjetoCusto() {
    // Inactive objects are returned too, so a row alone does not mean that the object is active;
    // ATIVO tells.
    return "/*PRG #7575*/\n"
           "SELECT T.CODIGO_OBJETO_CUSTO, T.DESCRICAO, T.ATIVO FROM NOVRA_GER.OBJETO_CUSTO T\n"
           " WHERE T.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO";
}

std::string SelectObjetoDaConta() {
    // EXISTS tests the link without joining it, so a link recorded twice does not repeat the
    // object. No row means the object is inactive, unlinked or unknown.
    return "SELECT /*PRG #1507*/ O.CODIGO_OBJETO_CUSTO\n"
           "  FROM NOVRA_GER.OBJETO_CUSTO O\n"
           " WHERE O.ATIVO = 1\n"
           "   AND O.codigo_objeto_custo = :codigo_objeto_custo\n"
           "   AND EXISTS (SELECT 1 FROM novra_fis.conta_contabil_objeto_custo C\n"
           "                WHERE C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil\n"
           "                  AND C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
}

std::string SelectContaFinanceiraEmpresa() {
    // Puts the conditions of ListaEmpenhoContaUnificada on one commitment: a row means that they
    // all hold, no row that at least one fails.
    return "SELECT /*PRG #1754*/ E.CODIGO_EMPENHO\n"
           "  FROM NOVRA_GER.EMPENHO E, NOVRA_GER.GRUPO_EMPENHO G, novra_fis.conta_contabil cc\n"
           " WHERE E.ATIVO = 1\n"
           "   AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
           "   AND G.TIPO IN ('D','I')\n"
           "   AND cc.conta = TO_CHAR(e.codigo_empenho)\n"
           "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
           "   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
           "   AND (cc.codigo_empresa = :empresa\n"
           "        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM novra_fis.filial f\n"
           "                                  WHERE f.codigo_empresa_filial = :empresa))\n"
           "   AND NOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
}

std::string DeleteDistribuicaoItem() {
    // There is no COMMIT here, so the deletion lasts or is undone with the transaction it runs in.
    return "DELETE FROM NOVRA_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA";
}

} // namespace exportsettings
