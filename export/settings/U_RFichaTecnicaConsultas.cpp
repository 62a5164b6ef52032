// The technical sheet's statements on "Data_Base", in the Oracle dialect, and their parameters.
#include "export/settings/U_RFichaTecnicaConsultas.h"

#include <initializer_list>
#include <string>

namespace exportsettings {
namespace {

// Builds a closed query; opening it and giving values is left to the caller. The SQL goes in
// before the loop because ParamByName looks up names that come from that text, so each listed name
// must occur in the statement.
std::unique_ptr<data::TQuery>
consultaU_RFichaTecnicaConsultas(const char* nome, const std::string& sql,
                                 std::initializer_list<const char*> parametros) {
    auto query = std::make_unique<data::TQuery>(nome);
    query->setDatabaseName("Data_Base");
    query->SQL().Add(sql);
    for (const char* parametro : parametros) {
        data::TParam& param = query->ParamByName(parametro);
        // Each listed parameter is typed as a floating-point input, keys included, so the type is
        // fixed before a value is set.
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

// Gives a scalar subquery to be placed in a column list. MIN keeps it to one value when a product
// has several codes of the same standard, and yields null when it has none. The text refers to the
// outer alias P and to :CODIGO_EMPRESA, so a statement that uses it must have both; that is why
// the two product queries list that parameter. The standard is joined into the SQL as text, so
// pass literals such as "13".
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
    " NVL((SELECT MAX(R.DATA_REVISAO) FROM NOVRA_PCP.REVISAO_FICHA_TECNICA R"
    " WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), NVL(P.DATA_CRIACAO, P.DATA_ALTERACAO)) "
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

// The image type is joined in as a literal and the product stays a parameter. Sorting by the image
// key keeps the pictures in the same order on each run.
std::string imagens(const char* tipo) {
    return "SELECT I.ARQUIVO, I.DESCRICAO, I.NOME_ARQUIVO FROM NOVRA_PCP.IMAGENS_FICHA_TECNICA I"
           " WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND I.TIPO_IMAGEM = '" +
           std::string(tipo) + "' ORDER BY I.ID_IMAGEM_FICHA_TECNICA";
}

// Here P is the standards table, not the product table that the alias names in kColunasProduto.
// The two texts are never combined, so the aliases do not clash.
std::string padrao(const char* tipo) {
    return "SELECT P.DESCRICAO, P.REFERENCIA FROM NOVRA_PCP.PADRAO_PRODUTO P"
           " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND P.TIPO_PADRAO = '" +
           std::string(tipo) + "' ORDER BY P.ID_PADRAO_PRODUTO";
}

} // namespace

// The SQL constants above are set up when the program starts, in the order they are written, so
// kHistorico must stay ahead of kColunasProduto, and no object of this class may be built by a
// global in another source file. Q_ProdutoPrincipal takes the keys stored under CHAVE 1 plus the
// one in its parameter; as they feed an IN, a stored list of 10 and 20 with parameter 10 gives two
// rows, not three. TO_CHAR with '000' leaves a blank for the sign, so revision 7 reads " 007".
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
                                                                    imagens("ES"), {"SEQUENCIAL_PRODUTO"})) {}

// Finds a query by the exact name given to it in the constructor, case included. The result is
// still owned by this object and is null for an unknown name, so callers must test it.
data::TQuery* ConsultasFichaTecnica::lista(std::string_view nome) const {
    for (data::TQuery* q : porProduto())
        if (q != Q_Produto.get() && q->Name() == nome) return q;
    return nullptr;
}

// These are the queries that depend on one product and can be closed together when the product
// changes. Q_ProdutoPrincipal stays out because its current row tells which product is being
// printed, and closing it would lose that row. A new list query must be added here, or lista()
// will not find it. The pointers are valid only as long as this object lives.
std::vector<data::TQuery*> ConsultasFichaTecnica::porProduto() const {
    return {Q_DescricaoIdiomas.get(), Q_PadraoMicrobiologico.get(),     Q_PadraoQualidade.get(),
            Q_ImagensProduto.get(),   Q_ImagensEmbalagemPrimaria.get(), Q_ImagensEmbalagemSecundaria.get(),
            Q_Produto.get()};
}

} // namespace exportsettings
