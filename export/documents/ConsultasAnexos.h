// The statements of the order's image attachments, document models and attached documents in the
// Oracle dialect: their rows and writes, the content updates, and the model search and check.
#pragma once

#include <string>

namespace exportorders {

// Q_Anexos: every column of the image attachments of :ID_ORDEM_VENDA, by key.
std::string SelectAnexosOrdem();
// Upd_Anexos: the insert (key, order, DESCRICAO, NOME_ARQUIVO), the update of DESCRICAO and
// NOME_ARQUIVO by the old key, and the delete by the old key; none carries the content.
std::string InsertAnexoOrdem();
std::string UpdateAnexoOrdem();
std::string DeleteAnexoOrdem();
// ARQUIVO := :ARQUIVO for attachment :ID_ORDEM_VENDA_ANEXO.
std::string UpdateArquivoAnexoOrdem();
// Q_LocalizaAnexo: one attachment with its content by :ID_ORDEM_VENDA_ANEXO.
std::string SelectLocalizaAnexoOrdem();

// Q_OrdemVendaDocumento: the document models of :ID_ORDEM_VENDA with MODELO (the model's DESCRICAO)
// and TIPO ("Relatório" for 'R', "Documento" for 'D'), by key.
std::string SelectDocumentosOrdem();
// Upd_OrdemVendaDocumento: the insert of the three stored columns, the update of ID_MODELO_DOCUMENTO
// by the old key, and the delete by the old key.
std::string InsertDocumentoOrdem();
std::string UpdateDocumentoOrdem();
std::string DeleteDocumentoOrdem();
// The search window's statement: "Código", "Modelo", "Tipo" of the models of the groups granted to
// :USUARIO that order :ID_ORDEM_VENDA has not chosen yet.
std::string SelectPesquisaModeloDocumento();
// Model :ID_MODELO_DOCUMENTO: DESCRICAO, TIPO, CONCEDIDO (its group is granted to :USUARIO, 0 or 1)
// and ESCOLHIDO (a model row of :ID_ORDEM_VENDA other than :ID_ORDEM_VENDA_DOCUMENTO names it, 0 or
// 1); no row for an unknown model.
std::string SelectModeloDocumentoOrdem();

// qryDocsAnexos: every column of the attached documents of :ID_ORDEM_VENDA, by key.
std::string SelectDocsAnexosOrdem();
// updDocsAnexos: the insert (key, order, OBSERVACAO, NOME_ARQUIVO), the update of key, order and
// OBSERVACAO by the old key (the stored name never changes), and the delete by the old key.
std::string InsertDocAnexoOrdem();
std::string UpdateDocAnexoOrdem();
std::string DeleteDocAnexoOrdem();
// qryInserirAnexo: ANEXO := :ANEXO for the row :ID_ORDEM_VENDA, :ID_ORDEM_VENDA_DOCUMENTO_ANEXO.
std::string UpdateConteudoDocAnexo();

} // namespace exportorders
