// The e-mail notification queue: notifications and their attachments written on the purchase
// connection.
#include "frame/U_NotifyXE.h"

#include "frame/Application.h"
#include "frame/Global_Library.h"
#include "platform/data/FDQuery.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/ui/MessageBox.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace frame {
namespace {

bool notifyMesmaLetra(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The position of `nome` in `texto` from `inicio`, ignoring ASCII case; npos when absent.
std::size_t notifyProcura(const std::string& texto, const std::string& nome, std::size_t inicio) {
    if (nome.empty() || nome.size() > texto.size()) return std::string::npos;
    for (std::size_t i = inicio; i + nome.size() <= texto.size(); ++i) {
        std::size_t j = 0;
        while (j < nome.size() && notifyMesmaLetra(texto[i + j], nome[j]))
            ++j;
        if (j == nome.size()) return i;
    }
    return std::string::npos;
}

// The whole file; raises rtl::Error naming it when it cannot be read.
db::Bytes notifyLeArquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw rtl::Error("Arquivo não encontrado: " + caminho);
    db::Bytes conteudo{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
    if (arquivo.bad()) throw rtl::Error("Erro ao ler o arquivo: " + caminho);
    return conteudo;
}

bool notifyDaEntidade(const TAnexo& anexo, const TEntidade& entidade) {
    if (anexo.idEntidade.isNull() || anexo.idEntidade.asDouble() == 0) return true;
    return !entidade.idEntidade.isNull() && anexo.idEntidade.asDouble() == entidade.idEntidade.asDouble();
}

} // namespace

void TEntidade::adicionarTag(const std::string& nome, const std::string& valor) {
    tags_.emplace_back(nome, valor);
}

std::string* TEntidade::tag(const std::string& nome) {
    for (auto& [chave, valor] : tags_)
        if (chave.size() == nome.size() && notifyProcura(chave, nome, 0) == 0) return &valor;
    return nullptr;
}

std::string SubstituiTag(const std::string& texto, const std::string& nome, const std::string& valor) {
    std::string saida;
    std::size_t inicio = 0;
    for (std::size_t achou; (achou = notifyProcura(texto, nome, inicio)) != std::string::npos;
         inicio = achou + nome.size())
        saida += texto.substr(inicio, achou - inicio) + valor;
    return saida + texto.substr(inicio);
}

TF_NotifyXE::TF_NotifyXE() {
    setName("F_NotifyXE");
}

void TF_NotifyXE::grava(TNotificacoes& notificacao) {
    TEntidade& entidade = *notificacao.Entidade;
    std::vector<const TAnexo*> anexos;
    std::string nomes;
    for (const auto& [nome, anexo] : notificacao.ListaAnexos) {
        if (!notifyDaEntidade(anexo, entidade)) continue;
        anexos.push_back(&anexo);
        nomes += (nomes.empty() ? "" : "; ") + anexo.nomeArquivo.asString();
    }
    if (std::string* lista = entidade.tag("<LISTA_ANEXO>")) *lista = nomes;
    std::string assunto = notificacao.assunto.asString();
    std::string mensagem = notificacao.mensagem.asString();
    for (const auto& [nome, valor] : entidade.tags()) {
        assunto = SubstituiTag(assunto, nome, valor);
        mensagem = SubstituiTag(mensagem, nome, valor);
    }

    data::TFDConnection& conexao = DBXConnection();
    data::TFDQuery comando("qryNotificacao");
    comando.setConnection(&conexao);
    comando.SQL().setText("SELECT NOVRA.SQ_NOTIFICACAO.NEXTVAL ID FROM DUAL");
    comando.Open();
    const double id = comando.FieldByName("ID").AsFloat();
    comando.Close();
    comando.SQL().setText(
        "INSERT INTO NOVRA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, "
        "USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, "
        "CODIGO_EMPRESA)\n"
        "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE, USER, 'E', :REMETENTE, :DESTINATARIO, "
        ":ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)");
    comando.ParamByName("ID_NOTIFICACAO").setAsFloat(id);
    comando.ParamByName("ID_PROCESSO_NOTIFICACAO").setValue(notificacao.idProcesso);
    comando.ParamByName("REMETENTE").setValue(notificacao.remetente);
    comando.ParamByName("DESTINATARIO").setValue(notificacao.destinatario);
    comando.ParamByName("ASSUNTO").setAsString(assunto);
    comando.ParamByName("MENSAGEM").setAsString(mensagem);
    comando.ParamByName("TABELA").setValue(notificacao.tabela);
    comando.ParamByName("CHAVE").setValue(notificacao.chave);
    comando.ParamByName("CODIGO_EMPRESA").setValue(notificacao.codigoEmpresa);
    comando.ExecSQL();

    for (const TAnexo* anexo : anexos) {
        try {
            const db::Bytes conteudo = notifyLeArquivo(anexo->caminhoArquivo.asString());
            data::TFDQuery insere("qryNotificacaoAnexo");
            insere.setConnection(&conexao);
            insere.SQL().setText("INSERT INTO NOVRA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, "
                                 "ANEXO, NOME_ARQUIVO)\n"
                                 "VALUES (NOVRA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, "
                                 ":NOME_ARQUIVO)");
            insere.ParamByName("ID_NOTIFICACAO").setAsFloat(id);
            insere.ParamByName("ANEXO").setAsBlob(conteudo);
            insere.ParamByName("NOME_ARQUIVO").setValue(anexo->nomeArquivo);
            insere.ExecSQL();
        } catch (const rtl::Error& erro) {
            throw rtl::Error("Erro ao gerar Anexo Notificação. Erro: " + std::string(erro.what()));
        }
    }
}

bool TF_NotifyXE::notificar(const std::vector<TNotificacoes*>& notificacoes) {
    bool todas = true;
    data::TFDConnection& conexao = DBXConnection();
    for (TNotificacoes* notificacao : notificacoes) {
        try {
            conexao.StartTransaction();
            grava(*notificacao);
            conexao.Commit();
        } catch (const rtl::Error& erro) {
            if (conexao.InTransaction()) conexao.Rollback();
            todas = false;
            const std::string texto = erro.what();
            const bool doAnexo = texto.rfind("Erro ao gerar Anexo Notificação. Erro: ", 0) == 0;
            Application().messageDlg(doAnexo ? texto : "Erro ao gerar Notificação. Erro: " + texto,
                                     ui::TMsgDlgType::mtError, ui::mbOKOnly);
        }
    }
    return todas;
}

std::int64_t TF_NotifyXE::TamanhoArquivoBytes(const std::string& arquivo) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(arquivo, erro)) return -1;
    const auto tamanho = std::filesystem::file_size(arquivo, erro);
    return erro ? -1 : static_cast<std::int64_t>(tamanho);
}

std::string TF_NotifyXE::getTamanhoArquivoFormatado(const std::string& arquivo) {
    const double bytes = static_cast<double>(TamanhoArquivoBytes(arquivo));
    if (bytes > 1073741824.0) return rtl::FormatFloat("#.##", bytes / 1073741824.0) + " Gb";
    if (bytes > 1048576.0) return rtl::FormatFloat("#.##", bytes / 1048576.0) + " Mb";
    if (bytes <= 1024.0) return rtl::FormatFloat("#.##", bytes) + " bytes";
    return rtl::FormatFloat("#.##", bytes / 1024.0) + " Kb";
}

} // namespace frame
