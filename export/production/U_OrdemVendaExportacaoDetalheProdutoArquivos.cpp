// The order item window's files: the label file (loaded, viewed, cleared, and stored into the one
// item whose window accepted it), the print image's view and the technical sheet's preview.
#include "export/documents/FichaTecnicaOrdem.h"
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProdutoJanela.h"
#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"

#include "forms/base/FluxoRegistro.h"
#include "frame/Application.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/os/FileReplace.h"
#include "platform/os/Programs.h"
#include "platform/os/UserFiles.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/TextCase.h"

#include <memory>

namespace exportorders {

namespace janelaitemarquivo {

db::Bytes leArquivoEtiqueta(const std::string& nome) {
    std::string conteudo;
    if (!os::readWholeFile(nome, conteudo))
        throw rtl::Error("Não foi possível abrir o arquivo \"" + nome + "\".");
    return db::Bytes(conteudo.begin(), conteudo.end());
}

// The extension as typed, from the last dot of the last component; empty without one.
std::string extensao(const std::string& nome) {
    const std::size_t barra = nome.find_last_of("/\\");
    const std::size_t ponto = nome.find_last_of('.');
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) return {};
    return nome.substr(ponto);
}

bool extensaoEtiquetaAceita(const std::string& nome) {
    const std::string e = extensao(nome);
    return e == ".bmp" || e == ".jpg" || e == ".BMP" || e == ".JPG";
}

// The stored image name reduced to its last component, with ".jpg" added unless it already ends in
// an image extension, so that the opener takes it as an image.
std::string nomeImagem(const std::string& armazenado) {
    std::string nome = os::fileNameOf(armazenado);
    const std::string e = rtl::LowerCase(extensao(nome));
    if (e != ".jpg" && e != ".jpeg" && e != ".bmp" && e != ".png") nome += ".jpg";
    return nome;
}

void abre(const std::string& nome, const data::TField& conteudo) {
    const std::string caminho = os::writeUserFile(nome, conteudo.AsString());
    if (!os::openWithAssociatedProgram(caminho))
        throw rtl::Error("Não foi possível abrir o arquivo " + caminho + " com o programa associado.");
}

std::unique_ptr<data::TQuery> consulta(const char* nome, const std::string& sql) {
    auto q = std::make_unique<data::TQuery>(nome);
    q->setDatabaseName("Data_Base");
    q->SQL().setText(sql);
    return q;
}

} // namespace janelaitemarquivo

void TF_OrdemVendaExportacaoDetalheProduto::habilitaBotoesArquivo() {
    const bool temArquivo = MainTable != nullptr && MainTable->Active() &&
                            !MainTable->FieldByName("NOME_ARQUIVO_ETIQUETA").IsNull();
    SpeedButton3->setEnabled(temArquivo);
    SpeedButton4->setEnabled(temArquivo);
}

void TF_OrdemVendaExportacaoDetalheProduto::descartaArquivoPendente() {
    arquivoPendente.reset();
    gravaArquivoEtiqueta = false;
    arquivoGravadoNaEscrita = false;
}

bool TF_OrdemVendaExportacaoDetalheProduto::escreveArquivoPendente() {
    auto atualiza = janelaitemarquivo::consulta("Q_GravaArquivoEtiqueta", UpdateArquivoEtiquetaJanelaItem());
    data::TParam& arquivo = atualiza->ParamByName("ARQUIVO");
    if (arquivoPendente->conteudo)
        arquivo.setAsBlob(*arquivoPendente->conteudo);
    else {
        arquivo.setDataType(data::TFieldType::ftBlob);
        arquivo.setValue(rtl::Null());
    }
    atualiza->ParamByName("ID_ORDEM_VENDA_ITEM").setValue(arquivoPendente->idItem);
    atualiza->ExecSQL();
    return atualiza->RowsAffected() == 1;
}

void TF_OrdemVendaExportacaoDetalheProduto::gravaArquivoPendente() {
    if (!gravaArquivoEtiqueta || !arquivoPendente) return;
    // A file of another showing, or held while the window is closed, belongs to no item being saved.
    if (arquivoPendente->exibicao != exibicao || !visible()) return;
    if (escreveArquivoPendente()) arquivoGravadoNaEscrita = true;
}

void TF_OrdemVendaExportacaoDetalheProduto::aposGravarItem() {
    if (!gravaArquivoEtiqueta || !arquivoPendente) return;
    if (arquivoPendente->exibicao != exibicao || !visible()) {
        descartaArquivoPendente();
        return;
    }
    // Another item posted meanwhile never receives the file: it stays for the item it belongs to.
    const data::TQuery& itens = item();
    if (!itens.Active() ||
        itens.FieldValues("ID_ORDEM_VENDA_ITEM").asString() != arquivoPendente->idItem.asString())
        return;
    // The item's write stored it already, unless the post wrote nothing of the row.
    if (!arquivoGravadoNaEscrita) escreveArquivoPendente();
    descartaArquivoPendente();
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton2Click(ui::TComponent*) {
    if (!OpenDialog1->execute()) return;
    const std::string escolhido = OpenDialog1->fileName();
    if (!janelaitemarquivo::extensaoEtiquetaAceita(escolhido))
        cabcampos::recusa(" Tipo de Arquivo inválido! ");
    const std::string nome = os::fileNameOf(escolhido);
    db::Bytes conteudo = janelaitemarquivo::leArquivoEtiqueta(escolhido);
    data::TQuery& itens = itemEmEdicao();
    // The name and the content are written with the item in one save: both stored or neither, and
    // a failed save keeps them for the retry.
    itens.FieldByName("NOME_ARQUIVO_ETIQUETA").setValue(nome);
    itens.FieldByName("ARQUIVO").setValue(nome);
    arquivoPendente =
        ArquivoPendente{itens.FieldValues("ID_ORDEM_VENDA_ITEM"), std::move(conteudo), exibicao};
    gravaArquivoEtiqueta = true;
    habilitaBotoesArquivo();
    ExecutaOnExit();
    Grava();
    if (!forms::EmEdicao(itens)) itens.Edit();
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton3Click(ui::TComponent*) {
    auto Q_ArquivoEtiqueta =
        janelaitemarquivo::consulta("Q_ArquivoEtiqueta", SelectArquivoEtiquetaJanelaItem());
    Q_ArquivoEtiqueta->ParamByName("ID_ORDEM_VENDA_ITEM").setValue(item().FieldValues("ID_ORDEM_VENDA_ITEM"));
    Q_ArquivoEtiqueta->Open();
    if (Q_ArquivoEtiqueta->IsEmpty()) return;
    janelaitemarquivo::abre(
        os::fileNameOf(Q_ArquivoEtiqueta->FieldByName("NOME_ARQUIVO_ETIQUETA").AsString()),
        Q_ArquivoEtiqueta->FieldByName("ARQUIVO_ETIQUETA"));
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton4Click(ui::TComponent*) {
    if (!SpeedButton4->enabled()) return;
    data::TQuery& itens = itemEmEdicao();
    itens.FieldByName("NOME_ARQUIVO_ETIQUETA").Clear();
    itens.FieldByName("ARQUIVO").Clear();
    habilitaBotoesArquivo();
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton5Click(ui::TComponent*) {
    const rtl::Variant imagem = item().FieldValues("ID_IMAGEM_ETIQUETA");
    if (cabcampos::vazio(imagem)) return;
    auto q = janelaitemarquivo::consulta("Q_ArquivoImagem", SelectArquivoImagemJanelaItem());
    q->ParamByName("ID_IMAGEM_ETIQUETA").setValue(imagem);
    q->Open();
    if (q->IsEmpty()) return;
    janelaitemarquivo::abre(
        janelaitemarquivo::nomeImagem(q->FieldByName("DESCRICAO_ARQUIVO_IMAGEM_JPG").AsString()),
        q->FieldByName("ARQUIVO_IMAGEM_JPG"));
}

void TF_OrdemVendaExportacaoDetalheProduto::lblVisualizarFichaTecnicaClick(ui::TComponent*) {
    const rtl::Variant codigo = item().FieldValues("CODIGO_PRODUTO");
    ExecutaFichaTecnicaExportacao(cabcampos::vazio(codigo) ? rtl::Variant(0) : codigo, true);
}

} // namespace exportorders
