// The grid listing.
#include "forms/base/U_Listagem5.h"

#include "forms/base/U_Preview.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGrid.h"

#include <algorithm>

namespace forms {

namespace {

bool numerico(const data::TField* field) {
    if (!field) return false;
    switch (field->DataType()) {
    case data::TFieldType::ftSmallint:
    case data::TFieldType::ftInteger:
    case data::TFieldType::ftWord:
    case data::TFieldType::ftFloat:
    case data::TFieldType::ftCurrency:
    case data::TFieldType::ftBCD:
    case data::TFieldType::ftLargeint:
        return true;
    default:
        return false;
    }
}

// Where the next printable of the band goes: 10 pixels right of the right-most one, the first at 1.
report::Length proximaPosicao(const report::Band& band) {
    report::Length direita = -1;
    bool algum = false;
    for (const auto& item : band.items()) {
        direita = algum ? std::max(direita, item->right()) : item->right();
        algum = true;
    }
    return algum ? direita + report::pixels(TF_Listagem5::espacamento) : report::pixels(1);
}

} // namespace

TF_Listagem5::TF_Listagem5()
    : ColumnHeaderBand1(addBand(report::BandKind::columnHeader, report::pixels(20))),
      DetailBand1(addBand(report::BandKind::detail, report::pixels(17))) {
    name = "F_Listagem5";
    QRBand2.height = report::pixels(66);
    QRLabel1.top = report::pixels(40);
    QRImage1.height = report::pixels(61);
    QRShape2.visible = false;

    QRBand4.frame.top = true;
    ShapeRodape.visible = false;
    for (report::Item* texto : {&QRLabel4, &QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2})
        texto->font.size = 10;
    QRLabel5.left = report::pixels(393);
    QRSysData1.left = report::pixels(451);

    ColumnHeaderBand1.name = "ColumnHeaderBand1";
    ColumnHeaderBand1.color = report::colors::silver;
    ColumnHeaderBand1.transparent = false;
    DetailBand1.name = "DetailBand1";
    DetailBand1.color = report::colors::white;
    DetailBand1.transparent = false;
}

void TF_Listagem5::CriaRelatorio(ui::TCustomDBGrid& grid) {
    data::TDataSource* source = grid.dataSource();
    data::TDataSet* dataSet = source ? source->DataSet() : nullptr;
    if (!dataSet) return;
    dados_ = std::make_unique<report::DataSetPipeline>(*dataSet);
    pipeline = dados_.get();

    const ui::TDBGridColumns& colunas = grid.columns();
    for (int i = 0; i < colunas.count(); ++i) {
        const ui::TColumn& coluna = colunas[i];
        const data::TField* field = coluna.field() ? coluna.field() : dataSet->FindField(coluna.fieldName());
        const report::Alignment alinhamento =
            numerico(field) ? report::Alignment::right : report::Alignment::left;

        const report::Length esquerda = proximaPosicao(ColumnHeaderBand1);
        report::Item& titulo = ColumnHeaderBand1.add(report::ItemKind::label);
        titulo.autoSize = false;
        titulo.text = coluna.caption();
        titulo.width = report::pixels(coluna.width());
        titulo.left = esquerda;
        titulo.top = report::pixels(3);
        titulo.height = report::pixels(15);
        titulo.font.bold = true;
        titulo.alignment = alinhamento;
        titulo.transparent = true;

        report::Item& valor = DetailBand1.add(report::ItemKind::dbText);
        valor.autoSize = false;
        valor.pipeline = dados_.get();
        valor.field = coluna.fieldName();
        valor.width = titulo.width;
        valor.left = titulo.left;
        valor.top = report::pixels(1);
        valor.height = report::pixels(15);
        valor.alignment = alinhamento;

        if (valor.right() > bandWidth() && !page.landscape()) {
            page.orientation = report::Orientation::landscape;
            for (report::Item* rodape : {&QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2})
                rodape->left += report::pixels(deslocamentoPaisagem);
        }
        if (valor.right() > bandWidth()) {
            ColumnHeaderBand1.remove(titulo);
            DetailBand1.remove(valor);
        }
    }
}

void ImprimeGrade(ui::TComponent& owner, ui::TCustomDBGrid& grid, const std::string& titulo) {
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(grid);
    listagem.QRLabel1.text = titulo;
    std::unique_ptr<TF_Preview, void (*)(TF_Preview*)> janela(
        ui::createForm<TF_Preview>(owner), [](TF_Preview* form) { ui::freeComponent(form); });
    janela->Execute(listagem);
}

} // namespace forms
