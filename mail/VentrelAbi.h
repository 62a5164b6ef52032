// The C calls of the mail library libVentrel.so, shared by the library and its loader.
#pragma once

#include <cwchar>

extern "C" {

// A short string: a length byte and at most 255 bytes of text, not terminated.
struct VentrelShortString {
    unsigned char length;
    char text[255];
};

// Sends one e-mail; 1 when the server accepted it, 0 otherwise (UltimoErro then tells why). The
// POP3 server (1, 2) and its login (3, 4) are not used: the library authenticates on the SMTP
// server (5, 6) with its login (7, 8) when `usaAutenticacao` is 1. `remetente` (9) is the sender's
// address and `nomeRemetente` (10) the sender's name (may be empty); `destinatario` (11) one address.
// `anexo` (13) is the file attached, none when empty. `corpo` (14) is the body, may be null.
// `tipoConteudo` (17) is the body's type, "text/plain" or "text/html". The last two (18, 19) are
// accepted for the callers' sake and do not change how the library sends: the server's certificate
// and name are always verified.
int Enviar(const VentrelShortString* hostPop3, int portaPop3, const VentrelShortString* usuarioPop3,
           const VentrelShortString* senhaPop3, const VentrelShortString* hostSmtp, int portaSmtp,
           const VentrelShortString* usuarioSmtp, const VentrelShortString* senhaSmtp,
           const VentrelShortString* remetente, const VentrelShortString* nomeRemetente,
           const VentrelShortString* destinatario, const VentrelShortString* assunto,
           const VentrelShortString* anexo, const wchar_t* corpo, int usaAutenticacao, int conexaoSegura,
           const VentrelShortString* tipoConteudo, int reservado1, int reservado2);

// Enviar with every text whole: the same 19 arguments, each text (the body included) NUL-terminated
// UTF-8 of any length; a null pointer is an empty text. What callers use when a subject or a path may
// be longer than a short string holds.
int EnviarTexto(const char* hostPop3, int portaPop3, const char* usuarioPop3, const char* senhaPop3,
                const char* hostSmtp, int portaSmtp, const char* usuarioSmtp, const char* senhaSmtp,
                const char* remetente, const char* nomeRemetente, const char* destinatario,
                const char* assunto, const char* anexo, const char* corpo, int usaAutenticacao,
                int conexaoSegura, const char* tipoConteudo, int reservado1, int reservado2);

// Enciphers a password for storage; empty for an empty password and on failure.
VentrelShortString Encrypt(const VentrelShortString* texto);
// The password `Encrypt` enciphered; empty for an empty text and on failure (an altered text, another
// installation's key).
VentrelShortString Decrypt(const VentrelShortString* texto);
// Why the calling thread's last call failed (UTF-8, never holds a secret); empty after a success.
const char* UltimoErro();
}
