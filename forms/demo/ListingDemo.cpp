// Writes the grid listing of a demo list (the entities of a reference database) as OUTDIR/listagem.pdf
// and its first page as OUTDIR/listagem-1.png, and prints both paths.
#include "forms/base/U_Listagem5.h"
#include "frame/Application.h"
#include "frame/DataModule.h"
#include "frame/DataModule_Library.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/report/Output.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "refdb/RefDb.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
};

int listagem(const std::string& banco, const std::filesystem::path& saida) {
    if (!std::filesystem::exists(banco)) {
        std::cerr << "Banco de dados não encontrado: " << banco << "\n";
        return 1;
    }
    refdb::registerRoutines(*db::Server::shared());
    std::unique_ptr<db::Connection> conexao = db::Connection::open(banco);
    try {
        // The logo is the current company's; without one the listing prints without a logo.
        conexao->execute("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
    } catch (const std::exception&) {
    }

    ui::TApplication app;
    app.setTitle("Orvalis");
    frame::SetApplication(&app);
    frame::CreateDataModule(app, frame::DataModule_Library, std::string("/nonexistent/"));
    frame::DataModule_Library->Database1().attach(*conexao);

    int resultado = 0;
    {
        data::TQuery entidades("Q_Entidade");
        entidades.setDatabase(&frame::Database1());
        entidades.SQL().Add("SELECT E.CODIGO_ENTIDADE, E.NOME, E.NOME_FANTASIA, E.TIPO_PESSOA, E.ATIVA,");
        entidades.SQL().Add("       E.DATA_CADASTRO");
        entidades.SQL().Add("  FROM NOVRA_VEN.ENTIDADE E");
        entidades.SQL().Add(" ORDER BY E.NOME");
        entidades.Open();
        data::TDataSource fonte(entidades);

        ui::TForm* janela = ui::createForm<ui::TForm>(app);
        janela->setCaption("Entidades");
        auto* grade = ui::create<ui::TDBGrid>(*janela, janela, "Grid");
        grade->setDataSource(&fonte);
        for (const Coluna& c :
             {Coluna{"CODIGO_ENTIDADE", "Código", 60}, Coluna{"NOME", "Razão Social", 260},
              Coluna{"NOME_FANTASIA", "Nome Fantasia", 180}, Coluna{"TIPO_PESSOA", "Tipo", 40},
              Coluna{"ATIVA", "Ativa", 40}, Coluna{"DATA_CADASTRO", "Cadastro", 80}}) {
            ui::TColumn& coluna = grade->columns().add();
            coluna.setFieldName(c.campo);
            coluna.setCaption(c.titulo);
            coluna.setWidth(c.largura);
        }

        forms::TF_Listagem5 relatorio;
        relatorio.CriaRelatorio(*grade);
        relatorio.QRLabel1.text = "Listagem " + janela->caption();
        const report::Document documento = report::produce(relatorio);
        std::filesystem::create_directories(saida);
        const auto pdf = saida / "listagem.pdf";
        const auto png = saida / "listagem-1.png";
        report::writePdf(documento, pdf);
        report::writePng(documento, 0, png);
        std::cout << pdf.string() << "\n" << png.string() << "\n";
        ui::freeComponent(grade);
        ui::freeComponent(janela);
    }
    frame::FreeGlobal(frame::DataModule_Library);
    frame::SetApplication(nullptr);
    return resultado;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: orvalis-listing-demo BANCO PASTA_SAIDA\n";
        return 2;
    }
    try {
        return listagem(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "orvalis-listing-demo: " << e.what() << "\n";
        return 1;
    }
}
