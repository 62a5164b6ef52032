// The technical sheet's statements on "Data_Base", in the Oracle dialect, and their parameters.
#include "export/technical_sheet/U_RFichaTecnicaConsultas.h"

#include <initializer_list>
#include <string>

namespace exportsettings {
namespace {

// Builds the SQL of the technical sheet's queries and ties each query to "Data_Base" with typed
// input parameters that hold no value yet. The texts are put together from shared fragments: one
// column list serves both the main rows and the single product, and small builders vary one
// literal for bar codes, standards, images and packaging. The query maker adds the text first and
// then looks each parameter up by name, so a listed name has to occur as :NAME in that text. The
// constructor makes all the queries and opens none; users set the values, open them, and reach the
// per-product lists by name or as a group.
std::unique_ptr<data::TQuery>
consultaU_RFichaTecnicaConsultas(const char* nome, const std::string& sql,
                                 std::initializer_list<const char*> parametros) {
    auto query = std::make_unique<data::TQuery>(nome);
    query->setDatabaseName("Data_Base");
    query->SQL().Add(sql);
    for (const char* parametro : parametros) {
        // Every listed parameter is declared as a numeric input, which suits the keys used here; a
        // statement filtered by a text or a date would need its type set differently.
        data::TParam& param = query->ParamByName(parametro);
        param.setDataType(data::ftFloat);
        param.setParamType(data::ptInput);
    }
    return query;
}

// The latest blocking-history row of the product's material.
const std::string kHistorico =
    "(SELECT MAX(H.ID_HISTORICO_BLOQUEIO_MATERIAL) FROM NOVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"
    " WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND H.DATA = (SELECT MAX(H2.DATA)"
    " FROM NOVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2 WHERE H2.CODIGO_MATERIAL = P.CODIGO_MATERIAL))";

// A scalar subquery for the column list, tied to the outer product row P. MIN keeps it to one
// value when a product has several codes of the same standard, and gives null when it has none. It
// brings :CODIGO_EMPRESA into the text, so every query built on kColunasProduto has to list that
// parameter besides its product key.
std::string ean(const char* padrao) {
    return "(SELECT MIN(E.CODIGO_EAN) FROM NOVRA_VEN.PRODUTO_EAN E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
           " AND E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND E.PADRAO = '" +
           std::string(padrao) + "')";
}

// The sheet's product columns, from the product table P.
const std::string kColunasProduto =
    "SELECT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.SIF, P.REGISTRO_ROTULO, P.DESCRICAO, "
    "P.DESCRICAO_MINISTERIO,"
    " P.QUANTIDADE_MINIMA_PECAS || ' à ' || P.QUANTIDADE_MAXIMA_PECAS || ' pças' QTDE_PECAS_CAIXA,"
    " P.QUANTIDADE_MINIMA_PECAS, P.QUANTIDADE_MAXIMA_PECAS,"
    " P.LIMITE_PESO_MINIMO || ' kg à ' || P.LIMITE_PESO_MAXIMO || ' kg' CLASSIFICACAO_PESO_PECA,"
    " P.LIMITE_PESO_MINIMO, P.LIMITE_PESO_MAXIMO, P.DIAS_VALIDADE, P.ID_FICHA_TECNICA, P.PESO_BRUTO,"
    " P.PESO_BRUTO || ' kg' PESO_MEDIO_CAIXA, 'N/A' CONTRA_MARCA_CLIENTE, 'N/A' INFORMACOES_ADICIONAIS,"
    " P.TIPO_EMBALAGEM_PRIMARIA, P.CARACTERISTICA_PRODUTO, P.DESCRITIVO_EMBALAGEM_PRIMARIA,"
    " P.OBS_ADIC_EMBALAGEM_PRIMARIA, P.DESCRITIVO_EMB_SECUNDARIA, P.OBS_ADIC_EMB_SECUNDARIA,"
    " P.INF_ADICIONAIS_FICHA, P.TEMPERATURA_CONSERVACAO, " +
    ean("13") + " GTIM_13, " + ean("14") +
    " GTIM_14, TRUNC(SYSDATE) DATA_EMISSAO,"
    " TO_CHAR(NVL((SELECT MAX(R.NUMERO_REVISAO) FROM NOVRA_PCP.REVISAO_FICHA_TECNICA R"
    " WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0), '000') NUMERO_REVISAO,"
    // TRUNC(..., 'DD') keeps the column a date (the dates have no time of day): the greatest of a
    // date column alone would reach the dataset as a plain number.
    " TRUNC(NVL((SELECT MAX(R.DATA_REVISAO) FROM NOVRA_PCP.REVISAO_FICHA_TECNICA R"
    " WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), NVL(P.DATA_CRIACAO, P.DATA_ALTERACAO)), 'DD') "
    "DATA_REVISAO,"
    " (SELECT MAX(F.NOME) FROM NOVRA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = UPPER(P.USUARIO_CRIACAO))"
    " NOME_USUARIO_PD, " +
    kHistorico +
    " ID_HISTORICO_BLOQUEIO_MATERIAL,"
    " (SELECT MAX(F.NOME) FROM NOVRA_RH.FUNCIONARIO F, NOVRA_MAT.HISTORICO_BLOQUEIO_MATERIAL H"
    " WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = " +
    kHistorico +
    " AND H.SITUACAO_APROVACAO = 'A' AND H.TIPO = 'D' AND UPPER(F.USERNAME) = UPPER(H.USUARIO_APROVACAO))"
    " NOME_USUARIO_APROVA"
    " FROM NOVRA_VEN.PRODUTO P";

// The image type is written into the text as a literal, not passed as a parameter, so the three
// image lists differ only by 'PR', 'EP' or 'ES' and share the single parameter SEQUENCIAL_PRODUTO.
// Callers pass constants; a value containing a quote would break the statement. Ordering by the
// image key keeps the pictures in the same order on each printout.
std::string imagens(const char* tipo) {
    return "SELECT I.ARQUIVO, I.DESCRICAO, I.NOME_ARQUIVO FROM NOVRA_PCP.IMAGENS_FICHA_TECNICA I"
           " WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND I.TIPO_IMAGEM = '" +
           std::string(tipo) + "' ORDER BY I.ID_IMAGEM_FICHA_TECNICA";
}

// Same scheme as imagens: the literal 'M' or 'Q' picks the microbiological or the quality list,
// and the rows come in key order.
std::string padrao(const char* tipo) {
    return "SELECT P.DESCRICAO, P.REFERENCIA FROM NOVRA_PCP.PADRAO_PRODUTO P"
           " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND P.TIPO_PADRAO = '" +
           std::string(tipo) + "' ORDER BY P.ID_PADRAO_PRODUTO";
}

const std::string kInformacaoNutricional =
    "SELECT TMP2.LINHA, MAX(TMP2.DESCRICAO_1) DESCRICAO_1, MAX(TMP2.QUANTIDADE_1) QUANTIDADE_1,"
    " MAX(TMP2.PERCENTUAL_DIARIO_1) PERCENTUAL_DIARIO_1, MAX(TMP2.DESCRICAO_2) DESCRICAO_2,"
    " MAX(TMP2.QUANTIDADE_2) QUANTIDADE_2, MAX(TMP2.PERCENTUAL_DIARIO_2) PERCENTUAL_DIARIO_2"
    " FROM (SELECT CASE WHEN TMP.LINHA <= TMP.TOTAL_LINHA THEN TMP.LINHA ELSE TMP.LINHA - TMP.TOTAL_LINHA END"
    " LINHA,"
    " CASE WHEN TMP.LINHA <= TMP.TOTAL_LINHA THEN TMP.DESCRICAO END DESCRICAO_1,"
    " CASE WHEN TMP.LINHA <= TMP.TOTAL_LINHA THEN TMP.QUANTIDADE END QUANTIDADE_1,"
    " CASE WHEN TMP.LINHA <= TMP.TOTAL_LINHA THEN TMP.PERCENTUAL_DIARIO END PERCENTUAL_DIARIO_1,"
    " CASE WHEN TMP.LINHA > TMP.TOTAL_LINHA THEN TMP.DESCRICAO END DESCRICAO_2,"
    " CASE WHEN TMP.LINHA > TMP.TOTAL_LINHA THEN TMP.QUANTIDADE END QUANTIDADE_2,"
    " CASE WHEN TMP.LINHA > TMP.TOTAL_LINHA THEN TMP.PERCENTUAL_DIARIO END PERCENTUAL_DIARIO_2"
    " FROM (SELECT TN.DESCRICAO, TN.QUANTIDADE, TN.PERCENTUAL_DIARIO,"
    " ROW_NUMBER() OVER (ORDER BY TN.ID_TABELA_NUTRICIONAL) LINHA,"
    " ROUND((COUNT(*) OVER()) / 2) TOTAL_LINHA"
    " FROM NOVRA_VEN.TABELA_NUTRICIONAL TN WHERE TN.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) TMP) TMP2"
    " GROUP BY TMP2.LINHA ORDER BY TMP2.LINHA";

// The materials of the sheet tree of packaging kind `tipo`; the tree is walked on its own table and
// the materials joined to it afterwards.
std::string embalagem(const char* tipo) {
    // The walk starts at the items of the given sheet and goes down wherever an item's component
    // sheet has items of its own; a null component ends the branch. The tests on ESPECIE and
    // TIPO_EMBALAGEM stand outside the walk on purpose: inside CONNECT BY, an item of another kind
    // would cut off the packaging below it. There is no DISTINCT, so a material reached through
    // two branches is listed twice. Oracle raises an error if the sheets form a loop.
    return "SELECT M.CODIGO_MATERIAL, M.NOME FROM NOVRA_MAT.MATERIAL M,"
           " (SELECT FTI.CODIGO_MATERIAL, FTI.ESPECIE, FTI.TIPO_EMBALAGEM FROM NOVRA_PCP.FICHA_TECNICA_ITEM "
           "FTI"
           " START WITH FTI.ID_FICHA_TECNICA = :ID_FICHA_TECNICA"
           " CONNECT BY PRIOR FTI.ID_FICHA_TECNICA_COMPONENTE = FTI.ID_FICHA_TECNICA) FTI"
           " WHERE M.CODIGO_MATERIAL = FTI.CODIGO_MATERIAL AND FTI.ESPECIE = 'E' AND FTI.TIPO_EMBALAGEM = '" +
           std::string(tipo) + "' ORDER BY M.CODIGO_MATERIAL";
}

// The constant '000' row makes the list non-empty even for a product without revisions. WM_CONCAT
// joins the texts of one revision with commas, which become semicolons, and a doubled one is then
// reduced: 'A;' and 'B' give 'A;,B', then 'A;;B', then 'A;B'. Commas inside a text turn into
// semicolons too. The 'fm' drops the sign blank that TO_CHAR would put in front, so revision 7
// reads '007' and lines up with '000'; sorting goes back to the number.
const std::string kRevisao =
    "SELECT TMP.NUMERO_REVISAO, TMP.DESCRITIVO FROM (SELECT '000' NUMERO_REVISAO, 'INCLUSÃO' DESCRITIVO FROM "
    "DUAL"
    " UNION ALL SELECT TO_CHAR(RFT.NUMERO_REVISAO, 'fm000') NUMERO_REVISAO,"
    " REPLACE(REPLACE(TO_CHAR(WM_CONCAT(RFT.DESCRITIVO)), ',', ';'), ';;', ';') DESCRITIVO"
    " FROM NOVRA_PCP.REVISAO_FICHA_TECNICA RFT WHERE RFT.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"
    " AND RFT.NUMERO_REVISAO IS NOT NULL GROUP BY RFT.NUMERO_REVISAO) TMP"
    " ORDER BY TO_NUMBER(TMP.NUMERO_REVISAO) ASC";

// Gives one "code - description" column with its leading blank and trailing comma, so calls can be
// chained but a further column has to follow the last one. For "GRUPO_ICMS" it yields "
// V.CODIGO_GRUPO_ICMS || ' - ' || V.DESCRICAO_GRUPO_ICMS GRUPO_ICMS,". Oracle treats null as empty
// text in a concatenation, so a product with neither value shows just the dash.
std::string codigoDescricao(const char* prefixo, const char* nome) {
    return " V.CODIGO_" + std::string(prefixo) + " || ' - ' || V.DESCRICAO_" + prefixo + " " + nome + ",";
}

// The fiscal layout binds its values and marks to these column names and aliases as plain strings;
// renaming one here means renaming it there as well, and the compiler will not tell.
const std::string kProdutoFiscal =
    "SELECT V.SEQUENCIAL_PRODUTO, V.CODIGO_PRODUTO || ' - ' || V.DESCRICAO PRODUTO," +
    codigoDescricao("CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL") +
    codigoDescricao("GRUPO_ICMS", "GRUPO_ICMS") + codigoDescricao("TIPO_EFD", "TIPO_EFD") +
    codigoDescricao("GENERO_EFD", "GENERO_EFD") + codigoDescricao("CLASSIFICACAO_EFD", "CLASSIFICACAO_EFD") +
    " V.DESTACA_IPI_BASE_CALCULO_ICMS, V.DESCONTA_DIFERENCA_ICMS, V.SUBSTITUICAO_PIS_COFINS,"
    " V.SUBSTITUICAO_RETENCAO, V.PAPEL_IMUNE, V.NUMERO_RECOPI, V.DESCRICAO_FATURAMENTO, "
    "V.DESCRICAO_MINISTERIO,"
    " V.TIPO_FRETE, V.NBM, V.CODIGO_INAC, V.HAM, V.CREDITO_PRESUMIDO, V.COMESTIVEL, V.UTILIZA_PAGAMENTO_ICMS,"
    " V.PRINCIPAL, V.CODIGO_EX_IPI, V.CODIGO_LST, V.ALIQUOTA_ICMS_INTERNO, V.CODIGO_PRODUTO_ANP,"
    " V.DESCRICAO_PRODUTO_ANP, V.ANP_PERCENTUAL_MIXGN"
    " FROM NOVRA_VEN.V_PRODUTO V WHERE V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";

} // namespace

// In the main query the key-list rows and the single product meet inside an IN, so a product
// present in both still gives one row. The packaging lists take ID_FICHA_TECNICA, a value that
// comes from the product row, so that row has to be read before they can be opened. In the fiscal
// log a null approval state counts as 'A' and is left out; only rows marked 'P' remain. The SQL
// constants are initialised at start-up, so an instance with static storage in another source file
// could be built before they are.
ConsultasFichaTecnica::ConsultasFichaTecnica()
    : Q_ProdutoPrincipal(consultaU_RFichaTecnicaConsultas(
          "Q_ProdutoPrincipal",
          "SELECT TMP.* FROM (" + kColunasProduto +
              " WHERE P.SEQUENCIAL_PRODUTO IN (SELECT C.NUMERO FROM NOVRA.CLAUSULA_IN C"
              " WHERE C.CHAVE = 1 UNION ALL SELECT :SEQUENCIAL_PRODUTO FROM DUAL)) TMP"
              " ORDER BY TMP.CODIGO_PRODUTO",
          {"CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})),
      Q_Produto(consultaU_RFichaTecnicaConsultas(
          "Q_Produto", kColunasProduto + " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
          {"CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})),
      Q_DescricaoIdiomas(consultaU_RFichaTecnicaConsultas(
          "Q_DescricaoIdiomas",
          "SELECT InitCap('Descrição ' || I.DESCRICAO) NOME_COLUNA, P.DESCRICAO_MINISTERIO"
          " FROM NOVRA_VEN.PRODUTO_PCP P, NOVRA_PCP.IDIOMA I"
          " WHERE P.ID_IDIOMA = I.ID_IDIOMA AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"
          " ORDER BY I.ID_IDIOMA",
          {"SEQUENCIAL_PRODUTO"})),
      Q_PadraoMicrobiologico(
          consultaU_RFichaTecnicaConsultas("Q_PadraoMicrobiologico", padrao("M"), {"SEQUENCIAL_PRODUTO"})),
      Q_PadraoQualidade(
          consultaU_RFichaTecnicaConsultas("Q_PadraoQualidade", padrao("Q"), {"SEQUENCIAL_PRODUTO"})),
      Q_ImagensProduto(
          consultaU_RFichaTecnicaConsultas("Q_ImagensProduto", imagens("PR"), {"SEQUENCIAL_PRODUTO"})),
      Q_ImagensEmbalagemPrimaria(consultaU_RFichaTecnicaConsultas("Q_ImagensEmbalagemPrimaria", imagens("EP"),
                                                                  {"SEQUENCIAL_PRODUTO"})),
      Q_ImagensEmbalagemSecundaria(consultaU_RFichaTecnicaConsultas("Q_ImagensEmbalagemSecundaria",
                                                                    imagens("ES"), {"SEQUENCIAL_PRODUTO"})),
      Q_InformacaoNutricional(consultaU_RFichaTecnicaConsultas(
          "Q_InformacaoNutricional", kInformacaoNutricional, {"SEQUENCIAL_PRODUTO"})),
      Q_EmbalagemPrimaria(
          consultaU_RFichaTecnicaConsultas("Q_EmbalagemPrimaria", embalagem("P"), {"ID_FICHA_TECNICA"})),
      Q_EmbalagemSecundaria(
          consultaU_RFichaTecnicaConsultas("Q_EmbalagemSecundaria", embalagem("S"), {"ID_FICHA_TECNICA"})),
      Q_Revisao(consultaU_RFichaTecnicaConsultas("Q_Revisao", kRevisao, {"SEQUENCIAL_PRODUTO"})),
      Q_ProdutoFiscal(
          consultaU_RFichaTecnicaConsultas("Q_ProdutoFiscal", kProdutoFiscal, {"SEQUENCIAL_PRODUTO"})),
      Q_ProdutoFiscalLog(consultaU_RFichaTecnicaConsultas(
          "Q_ProdutoFiscalLog",
          "SELECT LPF.* FROM NOVRA_VEN.LOG_PRODUTO_FISCAL LPF WHERE LPF.SEQUENCIAL_PRODUTO = "
          ":SEQUENCIAL_PRODUTO"
          " AND NVL(LPF.SITUACAO_APROVACAO, 'A') = 'P' ORDER BY LPF.ID_LOG_PRODUTO_FISCAL",
          {"SEQUENCIAL_PRODUTO"})) {}

// Searches porProduto by component name and skips Q_Produto, which is a product row and not a
// list. The pointer stays owned by this object.
data::TQuery* ConsultasFichaTecnica::lista(std::string_view nome) const {
    for (data::TQuery* q : porProduto())
        if (q != Q_Produto.get() && q->Name() == nome) return q;
    // Also the answer for the main and the fiscal queries, which porProduto leaves out.
    return nullptr;
}

// The one register of per-product queries: a new list has to be added here, or lista will not find
// it and a caller closing the group will leave it open on the previous product. The lists come
// first and Q_Produto last.
std::vector<data::TQuery*> ConsultasFichaTecnica::porProduto() const {
    return {Q_DescricaoIdiomas.get(),
            Q_PadraoMicrobiologico.get(),
            Q_PadraoQualidade.get(),
            Q_InformacaoNutricional.get(),
            Q_ImagensProduto.get(),
            Q_ImagensEmbalagemPrimaria.get(),
            Q_ImagensEmbalagemSecundaria.get(),
            Q_EmbalagemPrimaria.get(),
            Q_EmbalagemSecundaria.get(),
            Q_Revisao.get(),
            Q_Produto.get()};
}

} // namespace exportsettings
