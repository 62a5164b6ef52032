// Scaffolding of the shipping documents window's tests: order 11 with three invoices and four chosen
// models (a report and a word-processor letter in a folder granted to the user, a second report in
// another granted folder, a letter in a folder of a group not granted), the user's private folder and
// configuration folder in a fresh temporary folder, and the window shown on the order.
#pragma once

#include "tests/export_orders/OrdemVendaFixture.h"

#include "export/documents/U_OrdemVendaExportacaoDocumentos.h"
#include "export/documents/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "platform/data/Field.h"
#include "platform/office/ZipPackage.h"
#include "platform/os/Environment.h"
#include "platform/os/PrivateFolder.h"
#include "platform/os/Registry.h"
#include "refdb/DemoDocumentos.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace orderstest {

using exportorders::TF_OrdemVendaExportacaoDocumentos;
using exportorders::TF_OrdemVendaExportacaoDocumentosEmail;

// A fresh folder removed with its content at the end.
struct PastaTemporariaDocumentos {
    std::string path;
    // mkdtemp writes the six final characters over the X's in place, so it needs the string's own
    // writable buffer. Path is taken from that buffer afterwards. When the call fails the
    // constructor throws, the destructor does not run and nothing is left to remove.
    PastaTemporariaDocumentos() {
        std::string modelo = std::filesystem::temp_directory_path().string() + "/orvalis-docs-XXXXXX";
        if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = modelo;
    }
    // The overload with an error code does not throw when an entry cannot be removed; an exception
    // leaving a destructor would end the whole test program.
    ~PastaTemporariaDocumentos() {
        std::error_code ignorado;
        std::filesystem::remove_all(path, ignorado);
    }
};

// The text of the paragraphs of an OpenDocument text, one per line.
inline std::string textoOdtDocumentos(const std::string& bytes) {
    // The bytes must be a package with a content.xml entry, since the entry found is dereferenced
    // at once.
    office::ZipPackage zip = office::ZipPackage::read(bytes);
    const std::string xml = zip.find("content.xml")->data;
    std::string texto;
    // Only the bare tag is matched, so a paragraph whose tag carries attributes is not collected.
    // Searching on from at + 1 moves past the tag just read.
    for (std::size_t at = xml.find("<text:p>"); at != std::string::npos; at = xml.find("<text:p>", at + 1)) {
        const std::size_t fim = xml.find("</text:p>", at);
        // The 8 is the length of the opening tag. With the tag at 0 and the text "Oi", the closing
        // tag is at 10, so 10 - 0 - 8 = 2 characters are taken from position 8. Markup inside a
        // paragraph is kept as it stands.
        texto += xml.substr(at + 8, fim - at - 8) + "\n";
    }
    return texto;
}

// Reads in binary mode, so the bytes come back unchanged. A file that cannot be opened gives an
// empty string instead of an exception, which makes a comparison of its first bytes fail in the
// test.
inline std::string leArquivoDocumentos(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream texto;
    texto << in.rdbuf();
    return texto.str();
}

class OrdemVendaDocumentosFixture : public OrdemVendaFixture {
protected:
    // With `demo`, on the reference demo data (order 801) instead of these rows.
    explicit OrdemVendaDocumentosFixture(bool demo = false) : OrdemVendaFixture(demo) {
        // The folder has to exist first, because an ofstream creates a file but not the folders
        // above it.
        std::filesystem::create_directories(pasta.path + "/bin");
        editor = pasta.path + "/bin/editor";
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before its permissions change. The script has no commands: running it ends at
        // once.
        std::ofstream(editor) << "#!/bin/sh\n";
        std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
        // The demo data brings its own rows, so neither the rows below nor the letter's text is
        // stored. The editor stub above exists in both cases.
        if (demo) return;
        // Rows go in from parent to child: invoices, groups, folders, grants, models, the letter's
        // query, then the models chosen for order 11. Group 2 is granted to OUTRO and not to
        // NOVRA, which puts model 4, in folder 30, out of the user's reach. Model 2 keeps a whole
        // Windows path as its file name, unlike the other three.
        for (
            const char* linha : {
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (101, "
                "'EXP-101', 11)",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (102, "
                "'EXP-102', 11)",
                "INSERT INTO NOVRA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (103, "
                "'EXP-103', 11)",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, 'Exportação')",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (2, 'Diretoria')",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO, "
                "DESCRICAO) VALUES (10, 1, 'Embarque')",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO, "
                "DESCRICAO) VALUES (20, 1, 'Bancários')",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO, "
                "DESCRICAO) VALUES (30, 2, 'Reservados')",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, 'NOVRA')",
                "INSERT INTO NOVRA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (2, 'OUTRO')",
                "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                "ID_GRUPO_DOCUMENTO_PASTA, NOME_ARQUIVO) VALUES (1, 'Packing List', 'R', 10, 'packing.rtm')",
                "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                "ID_GRUPO_DOCUMENTO_PASTA, NOME_ARQUIVO) VALUES (2, 'Carta', 'D', 10, "
                "'C:\\modelos\\carta.odt')",
                "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                "ID_GRUPO_DOCUMENTO_PASTA, NOME_ARQUIVO) VALUES (3, 'Saque', 'R', 20, 'saque.rtm')",
                "INSERT INTO NOVRA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, "
                "ID_GRUPO_DOCUMENTO_PASTA, NOME_ARQUIVO) VALUES (4, 'Parecer', 'D', 30, 'parecer.odt')",
                "INSERT INTO NOVRA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, "
                "NOME, COMANDO_SQL) VALUES (21, 2, 'CARTA', 'SELECT NUMERO_INVOICE, ID_INVOICE, "
                "ID_ORDEM_VENDA \"Ordem\" FROM NOVRA_VEN.INVOICE WHERE ID_INVOICE = :id_invoice')",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
                "ID_MODELO_DOCUMENTO) VALUES (1, 11, 1)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
                "ID_MODELO_DOCUMENTO) VALUES (2, 11, 2)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
                "ID_MODELO_DOCUMENTO) VALUES (3, 11, 3)",
                "INSERT INTO NOVRA_VEN.ORDEM_VENDA_DOCUMENTO (ID_ORDEM_VENDA_DOCUMENTO, ID_ORDEM_VENDA, "
                "ID_MODELO_DOCUMENTO) VALUES (4, 11, 4)",
            })
            exec(linha);
        // The text goes with query 21, which gives NUMERO_INVOICE EXP-101 and Ordem 11 for invoice
        // 101. The second paragraph repeats one mark to cover several on a line, and the third has
        // a mark that no column of the query matches. The alias "Ordem" is quoted in the SQL to
        // keep its mixed case.
        guardaModelo(
            2, refdb::openDocumentText({"Invoice <<NUMERO_INVOICE>> da ordem <<Ordem>>",
                                        "<<NUMERO_INVOICE>> / <<NUMERO_INVOICE>>", "<<SEM_COLUNA>> fica"}));
    }
    // This body runs before the members and the base are destroyed, so the list is freed while the
    // temporary folder and the overrides are still in place. The global pointer is cleared before
    // the list it points to is freed, and lista is nulled so that nothing later follows it.
    ~OrdemVendaDocumentosFixture() override {
        conexao().clearStatementFailure();
        exportorders::F_OrdemVendaExportacao = nullptr;
        if (lista != nullptr) ui::freeComponent(lista);
        lista = nullptr;
    }

    db::Connection& conexao() { return frame::DataModule_Library->Database1().connection(); }

    // Binds the model's bytes as a parameter, so they need no quoting. It is an update: the row
    // must have been inserted before, and an unknown id changes nothing.
    void guardaModelo(int id, const db::Bytes& bytes) {
        db::Params p{{"m", db::Value(bytes)}, {"id", db::Value(id)}};
        connection->execute("UPDATE NOVRA.MODELO_DOCUMENTO SET MODELO = :m WHERE ID_MODELO_DOCUMENTO = :id",
                            p);
    }
    // The id is the key of the query row, not of the model: the letter is model 2 but its query is
    // 21.
    void consultaDoModelo(int idConsulta, const std::string& comando) {
        db::Params p{{"c", db::Value(comando)}, {"id", db::Value(idConsulta)}};
        connection->execute("UPDATE NOVRA.MODELO_DOCUMENTO_QUERY SET COMANDO_SQL = :c "
                            "WHERE ID_MODELO_DOCUMENTO_QUERY = :id",
                            p);
    }
    // The word processor named in the user's ABRE.INI.
    void configuraEditor(const std::string& programa) {
        // The object is discarded at once and is wanted only for the folder, which the stream
        // below needs in place. Opening the stream truncates the file, so a second call replaces
        // the program named by the first.
        os::PrivateFolder(pasta.path + "/config/orvalis");
        std::ofstream(arquivoAbre()) << "[Editor]\nWinWord=" << programa << "\n";
    }
    std::string arquivoAbre() const { return pasta.path + "/config/orvalis/ABRE.INI"; }
    // Lies under the runtime folder that the member `runtime` sets. The trailing slash lets tests
    // append a file name directly.
    std::string pastaArquivos() const { return pasta.path + "/run/orvalis/files/"; }

    // Shows the window on order `id` and runs `acao` in it; the window is closed after unless `acao`
    // closed it.
    void janela(int id, const std::function<void(TF_OrdemVendaExportacaoDocumentos&)>& acao) {
        // The order list is opened on the first call and reused by later ones in the same test.
        if (lista == nullptr) abre();
        exportorders::F_OrdemVendaExportacao = lista;
        // A failed ASSERT returns from this method only, before the window is created; the calling
        // test goes on.
        ASSERT_TRUE(tabela().Locate("ID_ORDEM_VENDA", id));
        auto* w = ui::createForm<TF_OrdemVendaExportacaoDocumentos>(*lista);
        // The step is queued before showModal, which does not return until the window closes, so
        // acao runs from inside that call. Capturing by reference is enough because the queued
        // step runs before this method ends.
        script.window("TF_OrdemVendaExportacaoDocumentos", [&](ui::TCustomForm&) {
            acao(*w);
            // A result of 0 means that acao left the window open, and showModal would then not
            // return. An ASSERT that fails inside acao leaves only acao, so this close still takes
            // place.
            if (w->modalResult() == 0) w->close();
        });
        w->showModal();
        ui::freeComponent(w);
        script.verifyDone();
    }
    // The e-mail dialog's run: its attachment recorded, reported sent or not.
    void emailDialogo(bool enviou) {
        // Each call queues one dialog, so a test calls this once per e-mail expected, before it
        // clicks the send button. The flag is captured by value because the step runs after this
        // method has returned. The dialog ends with mrOk either way; only Enviou tells sent from
        // not sent.
        script.window("TF_OrdemVendaExportacaoDocumentosEmail", [this, enviou](ui::TCustomForm& f) {
            auto& d = dynamic_cast<TF_OrdemVendaExportacaoDocumentosEmail&>(f);
            anexos.push_back(d.arquivo);
            d.Enviou = enviou;
            d.setModalResult(ui::mrOk);
        });
    }
    // The documents listed: "folder/model envio usuario forma tick" each.
    static std::string documentos(TF_OrdemVendaExportacaoDocumentos& w) {
        data::TQuery& q = *w.Q_Documentos;
        std::string texto;
        // The fields come out in the order PASTA/DESCRICAO, USUARIO, DESCRICAO_FORMA_ENVIO,
        // ENVIAR. The walk moves the window's own cursor, which is left on the first row. An empty
        // list gives an empty string.
        for (q.First(); !q.Eof(); q.Next())
            texto += (texto.empty() ? "" : "; ") + q.FieldByName("PASTA").AsString() + "/" +
                     q.FieldByName("DESCRICAO").AsString() + " " + q.FieldByName("USUARIO").AsString() + " " +
                     q.FieldByName("DESCRICAO_FORMA_ENVIO").AsString() + " " +
                     q.FieldByName("ENVIAR").AsString();
        q.First();
        return texto;
    }
    // The invoices' ticks, read as the window reads them while it moves through them itself (the
    // documents are not reloaded).
    static std::string invoices(TF_OrdemVendaExportacaoDocumentos& w) {
        data::TQuery& q = *w.Q_Invoices;
        std::string texto;
        // The flag is saved and put back rather than set to false, so the method also works when
        // called while the window is already running.
        const bool executando = w.executando;
        w.executando = true;
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next())
            texto += (texto.empty() ? "" : " ") + q.FieldByName("NUMERO_INVOICE").AsString() + "=" +
                     q.FieldByName("ENVIAR").AsString();
        // The cursor goes back before the flag does; in the other order this last move would
        // reload the documents and drop their ticks.
        q.setRecNo(atual);
        w.executando = executando;
        return texto;
    }
    // Ticks only the documents whose descriptions are given.
    static void marcaSo(TF_OrdemVendaExportacaoDocumentos& w, data::TQuery& q, const char* campo,
                        const std::vector<std::string>& valores) {
        // Works on invoices as well as documents, through the query and field given. Rows not
        // named are set to 0, so earlier ticks are cleared: with EXP-101 and EXP-103 the three
        // invoices become 1, 0, 1. The flag executando is left alone here, so tick the invoices
        // before the documents, since moving through invoices can reload the document list.
        for (q.First(); !q.Eof(); q.Next()) {
            bool tick = false;
            for (const std::string& v : valores)
                tick = tick || q.FieldByName(campo).AsString() == v;
            q.Edit();
            q.FieldByName("ENVIAR").setValue(tick ? 1 : 0);
            q.Post();
        }
        q.First();
        (void)w;
    }
    // The log rows: "invoice forma usuario" each, by key.
    std::string logs() {
        // The columns are joined in SQL, so each row has a single value such as "102 I NOVRA".
        // Without rows the method returns an empty string.
        const db::Result r = connection->execute("SELECT ID_INVOICE || ' ' || FORMA_ENVIO || ' ' || USUARIO "
                                                 "FROM NOVRA_VEN.LOG_IMPRESSAO_DOC_INVOICE "
                                                 "ORDER BY ID_LOG_IMPRESSAO_DOC_INVOICE");
        std::string texto;
        for (const auto& row : r.rows)
            texto += (texto.empty() ? "" : "; ") + row[0].asText();
        return texto;
    }

    // Declared before the two overrides because their initializers read its path. Members are
    // destroyed in reverse, so the overrides end before the folder is removed. The base class is
    // constructed earlier still, before either override is in force.
    PastaTemporariaDocumentos pasta;
    os::EnvOverride runtime{"XDG_RUNTIME_DIR", pasta.path + "/run"};
    os::PreferencesFileOverride preferencias{pasta.path + "/config/orvalis/preferences.ini"};
    std::string editor;
    // The attachment paths in the order in which the e-mail dialogs came up, recorded whether or
    // not the sending was reported as done.
    std::vector<std::string> anexos;
};

} // namespace orderstest
