// The e-mail notification queue on the purchase connection: a notification with its entity's tags and
// its attachments becomes one row of NOVRA.NOTIFICACAO and one row of NOVRA.NOTIFICACAO_ANEXO per
// attachment, which the mail service sends later.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frame {

// One file to attach. An unset (null) idEntidade counts as 0: the file goes with every entity.
struct TAnexo {
    rtl::Variant nomeArquivo;
    rtl::Variant caminhoArquivo;
    rtl::Variant tamanhoArquivo;
    rtl::Variant idEntidade;
};

// The entity a notification is for, with the tags whose values replace their names in the texts.
class TEntidade {
public:
    rtl::Variant idEntidade;

    void adicionarTag(const std::string& nome, const std::string& valor);
    // Null when the entity has no tag of that name (matched without regard to case).
    std::string* tag(const std::string& nome);
    const std::vector<std::pair<std::string, std::string>>& tags() const { return tags_; }

private:
    std::vector<std::pair<std::string, std::string>> tags_; // in the order added
};

struct TNotificacoes {
    rtl::Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    // Attachment names with their files, in the order added.
    std::vector<std::pair<std::string, TAnexo>> ListaAnexos;
    std::unique_ptr<TEntidade> Entidade = std::make_unique<TEntidade>();
};

// Every occurrence of `nome` in `texto`, matched without regard to case, replaced by `valor`.
std::string SubstituiTag(const std::string& texto, const std::string& nome, const std::string& valor);

class TF_NotifyXE : public ui::Derive<"TF_NotifyXE", ui::TForm> {
public:
    TF_NotifyXE();

    // Queues each notification: a new id, the tags replaced in subject and message ("<LISTA_ANEXO>"
    // holding the names of the attachments for the entity), the notification row and its attachment
    // rows written and committed together, so that a queued notification always has every file it
    // names. A failure rolls that notification back whole, shows "Erro ao gerar Notificação. Erro: "
    // (or "Erro ao gerar Anexo Notificação. Erro: " when an attachment failed) with the error, and
    // makes the result false; the other notifications are still tried. True when every one was
    // queued.
    bool notificar(const std::vector<TNotificacoes*>& notificacoes);

    // "#.## Gb" above 1 GiB, "#.## Mb" above 1 MiB, "#.## bytes" up to 1024, else "#.## Kb".
    static std::string getTamanhoArquivoFormatado(const std::string& arquivo);
    // The size in bytes; -1 when there is no such file.
    static std::int64_t TamanhoArquivoBytes(const std::string& arquivo);

private:
    void grava(TNotificacoes& notificacao);
};

} // namespace frame
