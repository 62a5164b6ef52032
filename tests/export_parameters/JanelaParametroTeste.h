// The export parameter list window on the demo database with its own record window: opening the
// record window on company 1's row (or on a new row) runs a step while it shows; searches are
// scripted and summed up as text.
#pragma once

#include "export/parameters/U_ParametroExportacao.h"
#include "export/parameters/U_ParametroExportacaoDetalhe.h"
#include "tests/common/RefDbWindows.h"

#include "forms/base/U_PesquisaGlobal5.h"
#include "frame/Application.h"
#include "platform/data/Field.h"
#include "platform/ui/PageControl.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace parametrotest {

using exportsettings::TF_ParametroExportacao;
using exportsettings::TF_ParametroExportacaoDetalhe;
using ui::TCustomForm;

class JanelaParametro : public refdbtest::RefDbWindows {
public:
    JanelaParametro() {
        exec("BEGIN NOVRA.PKG_NOVRA.SET_EMPRESA(1); END;");
        exec("UPDATE NOVRA.CONFIG_NOVRA SET PLANO_CONTAS_UNIFICADO = 0");
        exportsettings::InstalaParametroExportacaoDetalhe();
        app.createForm(forms::F_PesquisaGlobal5);
        lista = ui::createForm<TF_ParametroExportacao>(app);
        lista->show();
        janela = dynamic_cast<TF_ParametroExportacaoDetalhe*>(lista->F_ParametroExportacaoDetalhe.janela);
    }
    ~JanelaParametro() {
        ui::freeComponent(lista);
        exportsettings::FabricaDetalheParametro() = nullptr;
        frame::FreeGlobal(forms::F_PesquisaGlobal5);
    }
    JanelaParametro(const JanelaParametro&) = delete;
    JanelaParametro& operator=(const JanelaParametro&) = delete;

    void exec(const std::string& sql) { connection->execute(sql); }
    // The first column of the statement's first row; "~" for null or no row.
    std::string consulta(const std::string& sql) {
        const db::Result r = connection->execute(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? "~" : r.rows[0][0].asText();
    }
    // Reads the list's rows again after the database changed under them.
    void reabre() {
        lista->MainTable->Close();
        lista->MainTable->Open();
    }
    // The row's fields, "NOME=valor" each, "~" for null.
    std::string campos(const std::vector<std::string>& nomes) const {
        std::string texto;
        for (const std::string& nome : nomes) {
            const data::TField& f = lista->MainTable->FieldByName(nome);
            texto += (texto.empty() ? "" : " ") + nome + "=" + (f.IsNull() ? "~" : f.AsString());
        }
        return texto;
    }

    // Shows the record window on company 1's row (or a new row) and runs `passo` in it; unless the
    // step closed it, the row's changes are then dropped and the window left with "&Sair".
    void abre(const std::function<void(TCustomForm&)>& passo, bool novo = false) {
        script.window("TF_ParametroExportacaoDetalhe", [&](TCustomForm& f) {
            passo(f);
            if (!f.visible()) return;
            lista->MainTable->Cancel();
            f.clickControl(*janela->B_Sair);
        });
        if (novo)
            janela->NovoRegistro(*lista->MainTable);
        else
            janela->AlteraRegistro(*lista->MainTable);
        script.verifyDone();
    }

    // The search window's column titles, the preselected column and operator, and the first column of
    // every row: "A;B; [B] Contendo: x y".
    static std::string resumo(forms::TF_PesquisaGlobal5& pesquisa) {
        std::string texto;
        for (const std::string& titulo : pesquisa.ComboBox1->items())
            texto += titulo + ";";
        texto += " [" + pesquisa.ComboBox1->text() + "] " + pesquisa.ComboBox2->text() + ":";
        data::TQuery& linhas = pesquisa.Query;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            texto += " " + linhas.Fields()[0].AsString();
        linhas.First();
        return texto;
    }
    // Expects the search window: its summary goes to `visto`; then the row whose column `coluna`
    // (0-based) reads `escolha` is confirmed, or the search is cancelled when there is no choice.
    void pesquisa(std::string& visto, std::optional<std::string> escolha, int coluna) {
        script.window("TF_PesquisaGlobal5", [&visto, escolha, coluna](TCustomForm& f) {
            auto& p = *forms::F_PesquisaGlobal5;
            visto = resumo(p);
            if (!escolha) {
                f.sendKey(ui::VK_ESCAPE);
                return;
            }
            int linha = 0;
            for (p.Query.First(); !p.Query.Eof() && p.Query.Fields()[coluna].AsString() != *escolha;
                 p.Query.Next())
                ++linha;
            p.DBGrid1->clickCell(linha, 0);
            f.sendKey(ui::VK_RETURN);
        });
    }
    // Brings the control's tab sheets to the front and clicks it, as a person does.
    void clica(TCustomForm& f, ui::TControl& controle) {
        std::vector<ui::TTabSheet*> folhas;
        for (ui::TWinControl* p = controle.parent(); p != nullptr; p = p->parent())
            if (auto* folha = dynamic_cast<ui::TTabSheet*>(p)) folhas.insert(folhas.begin(), folha);
        for (ui::TTabSheet* folha : folhas)
            folha->pageControl()->selectTab(*folha);
        f.clickControl(controle);
    }

    TF_ParametroExportacao* lista = nullptr;
    TF_ParametroExportacaoDetalhe* janela = nullptr;
};

} // namespace parametrotest
