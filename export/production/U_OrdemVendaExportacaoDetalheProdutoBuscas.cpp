// The order item window's lookups: the product, layout, print image and technical sheet searches with
// their exits, and the product's export template copied into a new item.
#include "export/orders/CamposBusca.h"
#include "export/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "export/production/ConsultasProdutoJanela.h"
#include "export/production/U_OrdemVendaExportacaoDetalheProduto.h"

#include "forms/base/FluxoRegistro.h"
#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/RotinasBanco.h"
#include "platform/data/Field.h"
#include "platform/rtl/StrConv.h"

#include <memory>

namespace exportorders {

namespace janelaitem {

// The detail columns a template gives an item as they are, empty values included.
constexpr const char* kColunasTemplate[] = {
    "DESCRICAO_PRODUTO", "EMBALAGEM_PRIMARIA", "EMBALAGEM_SECUNDARIA",
    "ETIQUETA_INTERNA",  "ETIQUETA_EXTERNA",   "TESTEIRA",
    "SIF_DIPOA",         "QUANTIDADE_PECAS",   "TARA",
    "VALIDADE",          "PADRAO_LIMPEZA",     "PREVISAO_INICIO_PRODUCAO",
    "PESO_PADRAO",       "PREVISAO_EMBARQUE",
};

// A reference of the template with the descriptions that show it.
struct ReferenciaTemplate {
    // Column of the reference itself, read from the template and written to the item under the
    // same name. An empty or zero value here leaves the descriptions empty too.
    const char* chave;
    // Up to two description columns; nullptr marks an unused slot and the loops skip it. A
    // reference with three descriptions needs a larger array.
    const char* descricoes[2];
};
constexpr ReferenciaTemplate kReferenciasTemplate[] = {
    {"ID_FICHA_TECNICA", {"CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA"}},
    {"LAYOUT_TESTEIRA", {"DESCRICAO_LAYOUT_TESTEIRA", nullptr}},
    {"LAYOUT_INTERNA", {"DESCRICAO_LAYOUT_INTERNA", nullptr}},
    {"ID_IMAGEM_ETIQUETA", {"DESC_IMAGEM_ETIQUETA", nullptr}},
};

// Clears only a field that holds something, so a field already null is not written again.
void limpa(data::TQuery& itens, const char* campo) {
    data::TField& f = itens.FieldByName(campo);
    if (!f.IsNull()) f.Clear();
}

} // namespace janelaitem

// Returns true only when a row was picked and its value stored in the item. The callers run the
// field's exit handler on true, because the description is filled there and not here.
bool TF_OrdemVendaExportacaoDetalheProduto::pesquisa(Edit& edit, const std::string& sql, const char* campo) {
    if (edit.canFocus()) edit.setFocus();
    // The technical sheets show their description first and return the code, their second column.
    const int coluna = campo == std::string("CODIGO_FICHA_TECNICA") ? 2 : 1;
    const rtl::Variant escolhido = forms::F_PesquisaGlobal5->Open(sql, coluna, 1, 3, forms::pgWordSearch, "");
    // A closed search ends before itemEmEdicao is called, so the item is left as it was.
    if (escolhido.isNull()) return false;
    itemEmEdicao().FieldByName(campo).setValue(escolhido);
    return true;
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton1Click(ui::TComponent*) {
    // The exit handler is called directly so that a picked code goes through the same check,
    // description and template as a typed one.
    if (pesquisa(*DBEdit1, SelectPesquisaProdutoJanelaItem(), "CODIGO_PRODUTO")) DBEdit1Exit(SpeedButton1);
}

void TF_OrdemVendaExportacaoDetalheProduto::btnEtqTesteiraClick(ui::TComponent*) {
    if (pesquisa(*edtEtqTesteira, SelectPesquisaLayoutJanelaItem(), "LAYOUT_TESTEIRA"))
        edtEtqTesteiraExit(btnEtqTesteira);
}

void TF_OrdemVendaExportacaoDetalheProduto::btnEtqInternaClick(ui::TComponent*) {
    if (pesquisa(*edtEtqInterna, SelectPesquisaLayoutJanelaItem(), "LAYOUT_INTERNA"))
        edtEtqInternaExit(btnEtqInterna);
}

void TF_OrdemVendaExportacaoDetalheProduto::btnImagEtiquetaClick(ui::TComponent*) {
    if (pesquisa(*edtImagEtiqueta, SelectPesquisaImagemJanelaItem(), "ID_IMAGEM_ETIQUETA"))
        edtImagEtiquetaExit(btnImagEtiqueta);
}

void TF_OrdemVendaExportacaoDetalheProduto::btnFichaTecnicaClick(ui::TComponent*) {
    if (pesquisa(*edtFichaTecnica, SelectPesquisaFichaJanelaItem(), "CODIGO_FICHA_TECNICA"))
        edtFichaTecnicaExit(btnFichaTecnica);
}

// An empty code just empties the description. An unknown code empties it, gives the focus back and
// is refused. A known code sets the description and, on a new item, brings in the product's
// template.
void TF_OrdemVendaExportacaoDetalheProduto::DBEdit1Exit(ui::TComponent*) {
    data::TQuery& itens = item();
    const rtl::Variant codigo = cabcampos::valor(itens, "CODIGO_PRODUTO");
    if (cabcampos::vazio(codigo)) {
        cabcampos::atribui(itens, "DESC_PRODUTO", rtl::Null());
        return;
    }
    const rtl::Variant descricao =
        frame::BuscaCampo("NOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", "", codigo);
    if (descricao.isNull()) {
        cabcampos::atribui(itens, "DESC_PRODUTO", rtl::Null());
        if (DBEdit1->canFocus()) DBEdit1->setFocus();
        cabcampos::recusa("Produto inválido ou não cadastrado.", ui::TMsgDlgType::mtWarning);
    }
    cabcampos::atribui(itens, "DESC_PRODUTO", descricao);
    // Only an item being inserted takes the template; changing the product of a stored item keeps
    // the details already entered. A code that is no number is passed on as 0.
    if (itens.State() == data::dsInsert) AplicaTemplateProduto(rtl::StrToFloatDef(codigo.asString(), 0));
}

void TF_OrdemVendaExportacaoDetalheProduto::edtEtqTesteiraExit(ui::TComponent*) {
    cabcampos::descreve(item(), "LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA", "NOVRA_VEN.LAYOUT_EXP",
                        "DESCRICAO", "ID_LAYOUT_EXP");
}

// Same table and key as the header label's layout: both references point to LAYOUT_EXP and differ
// only in the item's columns.
void TF_OrdemVendaExportacaoDetalheProduto::edtEtqInternaExit(ui::TComponent*) {
    cabcampos::descreve(item(), "LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA", "NOVRA_VEN.LAYOUT_EXP",
                        "DESCRICAO", "ID_LAYOUT_EXP");
}

void TF_OrdemVendaExportacaoDetalheProduto::edtImagEtiquetaExit(ui::TComponent*) {
    cabcampos::descreve(item(), "ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA", "NOVRA_VEN.IMAGEM_ETIQUETA",
                        "DESCRICAO", "ID_IMAGEM_ETIQUETA");
}

// Resolves by the sheet's code and fills only the description. ID_FICHA_TECNICA is not touched
// here; Q_ProdutoBeforePost derives it from the code when the item is posted.
void TF_OrdemVendaExportacaoDetalheProduto::edtFichaTecnicaExit(ui::TComponent*) {
    cabcampos::descreve(item(), "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA", "NOVRA_PCP.FICHA_TECNICA",
                        "DESCRICAO", "CODIGO_FICHA_TECNICA");
}

void TF_OrdemVendaExportacaoDetalheProduto::AplicaTemplateProduto(double codigoProduto) {
    // Leaving the field again with the same product must not overwrite details changed by hand
    // since the template was applied.
    if (codigoProduto == codigoProdutoAntes) return;
    codigoProdutoAntes = codigoProduto;
    auto qryTemplateExp = std::make_unique<data::TQuery>("qryTemplateExp");
    qryTemplateExp->setDatabaseName("Data_Base");
    qryTemplateExp->SQL().setText(SelectTemplateJanelaItem());
    qryTemplateExp->ParamByName("CODIGO_PRODUTO").setAsFloat(codigoProduto);
    qryTemplateExp->Open();
    data::TQuery& itens = itemEmEdicao();
    // A file still waiting belongs to the former product's details or to an earlier choice. It is
    // dropped before both branches, so only a template that names a file sets a new one.
    descartaArquivoPendente();
    // Without a template all the columns it would fill are emptied; otherwise the details of the
    // product typed before would stay on the new one.
    if (qryTemplateExp->IsEmpty()) {
        for (const char* coluna : janelaitem::kColunasTemplate)
            janelaitem::limpa(itens, coluna);
        for (const auto& ref : janelaitem::kReferenciasTemplate) {
            janelaitem::limpa(itens, ref.chave);
            for (const char* descricao : ref.descricoes)
                if (descricao != nullptr) janelaitem::limpa(itens, descricao);
        }
        janelaitem::limpa(itens, "NOME_ARQUIVO_ETIQUETA");
        janelaitem::limpa(itens, "ARQUIVO");
        habilitaBotoesArquivo();
        return;
    }
    const data::TQuery& t = *qryTemplateExp;
    for (const char* coluna : janelaitem::kColunasTemplate)
        itens.FieldByName(coluna).setValue(t.FieldValues(coluna));
    for (const auto& ref : janelaitem::kReferenciasTemplate) {
        // The key decides for its descriptions as well. With LAYOUT_INTERNA 0 in the template,
        // both it and DESCRICAO_LAYOUT_INTERNA become null; with 12, both are copied.
        const bool copia = !cabcampos::vazioOuZero(t.FieldValues(ref.chave));
        itens.FieldByName(ref.chave).setValue(copia ? t.FieldValues(ref.chave) : rtl::Null());
        for (const char* descricao : ref.descricoes)
            if (descricao != nullptr)
                itens.FieldByName(descricao).setValue(copia ? t.FieldValues(descricao) : rtl::Null());
    }
    // The file's name decides whether the template has a label file. The row receives the name
    // columns, while the content is held in arquivoPendente until the item is saved.
    if (!cabcampos::vazio(t.FieldValues("NOME_ARQUIVO_ETIQUETA"))) {
        itens.FieldByName("NOME_ARQUIVO_ETIQUETA").setValue(t.FieldValues("NOME_ARQUIVO_ETIQUETA"));
        itens.FieldByName("ARQUIVO").setValue(t.FieldValues("ARQUIVO"));
        const data::TField& conteudo = t.FieldByName("ARQUIVO_ETIQUETA");
        // The content is tied to this item's key and this showing of the window;
        // gravaArquivoPendente and aposGravarItem compare them, so the file cannot land on another
        // item. A null content is kept as nullopt, which escreveArquivoPendente stores as a null
        // blob.
        arquivoPendente = ArquivoPendente{
            itens.FieldValues("ID_ORDEM_VENDA_ITEM"),
            conteudo.IsNull() ? std::nullopt : std::optional<db::Bytes>(conteudo.AsBytes()), exibicao};
        // Set together with arquivoPendente, since the writing methods return at once when either
        // is missing.
        gravaArquivoEtiqueta = true;
    } else {
        janelaitem::limpa(itens, "NOME_ARQUIVO_ETIQUETA");
        janelaitem::limpa(itens, "ARQUIVO");
    }
    // Comes after the name is set or cleared, because the buttons are enabled by whether
    // NOME_ARQUIVO_ETIQUETA is null.
    habilitaBotoesArquivo();
}

} // namespace exportorders
