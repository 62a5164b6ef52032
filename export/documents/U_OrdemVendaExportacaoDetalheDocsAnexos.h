// The attachment window of an export order: one attached document of the order window's attached-
// document dataset, its remark, and for a new row the file whose name and content it stores.
#pragma once

#include "forms/base/C_DetailGrid5.h"
#include "platform/data/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBEdits.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/OpenDialog.h"

#include <memory>
#include <optional>
#include <string>

namespace exportorders {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheDocsAnexos
    : public ui::Derive<"TF_OrdemVendaExportacaoDetalheDocsAnexos", forms::TF_DetailGrid5> {
public:
    // The order window owns this window and outlives it; its attached-document dataset is the main
    // table, whose rules give the keys and refuse a row without a file.
    explicit TF_OrdemVendaExportacaoDetalheDocsAnexos(TF_OrdemVendaExportacaoDetalhe& ordem);

private:
    template <class T> T* cria(const char* nome) { return ui::create<T>(*this, this, nome); }

public:
    TF_OrdemVendaExportacaoDetalhe& ordem;

    ui::TLabel* Label1 = cria<ui::TLabel>("Label1");
    ui::TDBEdit* edtArquivo = cria<ui::TDBEdit>("edtArquivo");
    ui::TLabel* Label2 = cria<ui::TLabel>("Label2");
    ui::TDBMemo* mmObservacao = cria<ui::TDBMemo>("mmObservacao");
    ui::TSpeedButton* btnAnexarDocumento = cria<ui::TSpeedButton>("btnAnexarDocumento");
    ui::TOpenDialog* opdDocAnexo = ui::create<ui::TOpenDialog>(*this, "opdDocAnexo");
    std::unique_ptr<data::TQuery> qryInserirAnexo = std::make_unique<data::TQuery>("qryInserirAnexo");

    // The base step, then the attach button enabled only for a new row.
    void FormShow(ui::TComponent* sender);
    // Chooses a file and stores it with the row (GravaAnexo); the row is left in edit.
    void btnAnexarDocumentoClick(ui::TComponent* sender);
    // Saves the row and writes the chosen file's content into it in the same transaction: both are
    // stored or neither. A failed content write shows "Erro ao anexar o documento. Erro: " with the
    // database's message; any failure keeps the row's values and the file for the retry.
    void GravaAnexo();
    // The base save; while a chosen file is not yet stored, its content is written inside the save's
    // transaction.
    void Grava() override;

    // Places, sizes, labels and tab order of the controls (its own file); once, as creation ends.
    void desenha();

private:
    // The content chosen for the row, until a save stores it.
    std::optional<std::string> conteudoPendente;
    bool falhouConteudo = false;
    void escreveConteudo();
};

} // namespace exportorders
