// The global database routines on either connection.
#include "frame/Consultas.h"

#include "platform/data/FDQuery.h"
#include "platform/data/Names.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextEdit.h"
#include "platform/rtl/VariantConvert.h"

namespace frame::consultas {

std::unique_ptr<data::TQuery> consulta(const Banco& banco, std::initializer_list<std::string> linhas) {
    std::unique_ptr<data::TQuery> query;
    if (banco.compras)
        query = std::make_unique<data::TFDQuery>();
    else
        query = std::make_unique<data::TQuery>();
    query->setDatabase(&banco.database);
    query->SQL().BeginUpdate();
    for (const auto& linha : linhas)
        query->SQL().Add(linha);
    query->SQL().EndUpdate();
    return query;
}

namespace {

[[noreturn]] void nomeInvalido(const std::string& rotina, const char* oQue, const std::string& nome) {
    throw rtl::Error(rotina + ": \"" + nome + "\" is not " + oQue);
}

// Names that code hands over to be pasted into a statement: identifiers ("SCHEMA.NAME" allowed).
void confereNome(const std::string& rotina, const char* oQue, const std::string& nome) {
    if (!data::isIdentifier(rtl::Trim(nome), true)) nomeInvalido(rotina, oQue, nome);
}

// A column list: identifiers or "*", separated by commas.
void confereColunas(const std::string& rotina, const std::string& colunas) {
    std::string_view resto = colunas;
    while (true) {
        const auto virgula = resto.find(',');
        const std::string coluna = rtl::Trim(resto.substr(0, virgula));
        if (coluna != "*" && !data::isIdentifier(coluna, true))
            nomeInvalido(rotina, "a column list", colunas);
        if (virgula == std::string_view::npos) return;
        resto.remove_prefix(virgula + 1);
    }
}

void atribui(data::TParam& param, const db::Value& valor) {
    switch (valor.kind()) {
    case db::Value::Kind::Null:
        param.setValue(rtl::Null());
        break;
    case db::Value::Kind::Integer:
        param.setAsLargeInt(valor.asInteger());
        break;
    case db::Value::Kind::Real:
        param.setAsFloat(valor.asReal());
        break;
    case db::Value::Kind::Text:
        param.setAsString(valor.asText());
        break;
    case db::Value::Kind::Blob:
        param.setAsBlob(valor.asBytes());
        break;
    }
}

std::unique_ptr<data::TQuery> consultaBusca(const Banco& banco, const std::string& rotina,
                                            const std::string& tabela, const std::string& colunas,
                                            const std::string& colunaChave, const std::string& condicao,
                                            const rtl::Variant& valor, bool valorComoTexto,
                                            const db::Params& parametros) {
    confereNome(rotina, "a table name", tabela);
    confereColunas(rotina, colunas);
    confereNome(rotina, "a column name", colunaChave);
    auto query =
        consulta(banco, {"SELECT " + colunas + " FROM " + tabela + " WHERE " + colunaChave + " = :1"});
    if (!condicao.empty()) query->SQL().Add("AND (" + condicao + ")");
    if (valorComoTexto)
        query->ParamByName("1").setAsString(rtl::VarToStr(valor));
    else
        query->ParamByName("1").setValue(valor);
    for (const auto& parametro : parametros) {
        if (parametro.name == "1")
            throw rtl::Error(rotina + ": the condition's parameters may not be named \"1\"");
        atribui(query->ParamByName(parametro.name), parametro.value);
    }
    query->Open();
    return query;
}

} // namespace

rtl::Variant buscaCampo(const Banco& banco, const std::string& tabela, const std::string& coluna,
                        const std::string& colunaChave, const std::string& condicao,
                        const rtl::Variant& valor, ModoBusca modo, const db::Params& parametros) {
    auto query = consultaBusca(banco, "BuscaCampo", tabela, coluna, colunaChave, condicao, valor,
                               modo.valorComoTexto, parametros);
    if (query->IsEmpty()) return rtl::Null();
    const data::TField& campo = query->Fields()[0];
    return modo.resultadoComoTexto ? rtl::Variant(campo.AsString()) : campo.Value();
}

std::unique_ptr<data::TParams> buscaRegistro(const Banco& banco, const std::string& tabela,
                                             const std::string& colunas, const std::string& colunaChave,
                                             const std::string& condicao, const rtl::Variant& valor,
                                             const db::Params& parametros) {
    auto query = consultaBusca(banco, "BuscaRegistro", tabela, colunas, colunaChave, condicao, valor, false,
                               parametros);
    if (query->IsEmpty()) return nullptr;
    auto registro = std::make_unique<data::TParams>();
    for (const data::TField* campo : query->Fields())
        registro->CreateParam(campo->DataType(), campo->FieldName(), data::ptInputOutput)
            .setValue(rtl::Variant(campo->AsString()));
    return registro;
}

std::string usuarioBanco(const Banco& banco) {
    auto query = consulta(banco, {"select user \"USER\" from dual"});
    query->Open();
    return query->FieldByName("USER").AsString();
}

rtl::Variant valorConfiguracao(const Banco& banco, const std::string& coluna) {
    confereNome("ValorConfiguracao", "a column name", coluna);
    auto query = consulta(banco, {"SELECT " + coluna + " FROM NOVRA.CONFIG_NOVRA"});
    query->Open();
    if (query->IsEmpty()) return rtl::Null();
    return query->Fields()[0].Value();
}

rtl::Variant empresaAtual(const Banco& banco) {
    auto query = consulta(banco, {"select NOVRA.PKG_NOVRA.Get_Empresa EMPRESA from dual"});
    query->Open();
    return rtl::Variant(query->FieldByName("EMPRESA").AsInteger());
}

double proximoSequencial(const Banco& banco, std::string_view sequencia) {
    const std::string nome = rtl::Trim(sequencia);
    try {
        if (!data::isIdentifier(nome, true)) throw rtl::Error("not a sequence name");
        auto query = consulta(banco, {"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"});
        query->Open();
        return query->FieldByName("SEQUENCIAL").AsFloat();
    } catch (const std::exception&) {
        throw rtl::Error("Sequence " + nome + " não existe!");
    }
}

rtl::TDateTime dataHoraServidor(const Banco& banco) {
    auto query = consulta(banco, {"SELECT SYSDATE \"Data\" FROM DUAL"});
    query->Open();
    return query->FieldByName("Data").AsDateTime();
}

std::unique_ptr<ui::TPicture> logotipoEmpresa(const Banco& banco) {
    try {
        auto query = consulta(banco, {"SELECT LOGOTIPO FROM NOVRA_FIS.EMPRESA",
                                      " WHERE CODIGO_EMPRESA = NOVRA.PKG_NOVRA.GET_EMPRESA"});
        query->Open();
        if (query->IsEmpty() || query->Fields()[0].IsNull()) return nullptr;
        db::Bytes bytes = query->Fields()[0].AsBytes();
        // A bitmap file starts with "BM"; anything else does not load as one.
        if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return nullptr;
        auto bitmap = std::make_unique<ui::TPicture>();
        bitmap->loadFromBytes(std::move(bytes));
        return bitmap;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void limpaClausulaIn(const Banco& banco, int chave) {
    auto query = consulta(banco, {"DELETE NOVRA.CLAUSULA_IN WHERE CHAVE = :Chave"});
    query->ParamByName("Chave").setAsInteger(chave);
    query->ExecSQL();
}

namespace {

// The column a value of this kind goes to, with the spacing the statement has always had.
const char* linhaColuna(rtl::VarKind kind) {
    switch (kind) {
    case rtl::VarKind::SmallInt:
    case rtl::VarKind::Integer:
    case rtl::VarKind::Single:
    case rtl::VarKind::Double:
    case rtl::VarKind::Currency:
    case rtl::VarKind::Byte:
        return "NUMERO ) ";
    case rtl::VarKind::Date:
        return "DATA )";
    case rtl::VarKind::String:
    case rtl::VarKind::UString:
        return "CARACTER ) ";
    default:
        throw rtl::Error("Tipo de dado inválido!");
    }
}

} // namespace

void insereClausulaIn(const Banco& banco, int chave, const rtl::Variant& valor) {
    auto query = consulta(banco, {"INSERT INTO NOVRA.CLAUSULA_IN ( CHAVE , ", linhaColuna(valor.kind()),
                                  "VALUES ( :CHAVE , :DADOS )"});
    query->ParamByName("CHAVE").setAsInteger(chave);
    query->ParamByName("DADOS").setAsString(rtl::VarToStr(valor));
    query->ExecSQL();
}

} // namespace frame::consultas
