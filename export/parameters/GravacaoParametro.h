// The save checks of an export parameter row, run by the list's before-post step in a fixed order:
// a failing check shows its box, moves the focus to the record window's control and aborts silently,
// so the post stops and the row stays in editing. Checks also fill keys behind displayed codes.
#pragma once

#include "export/parameters/U_ParametroExportacao.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace exportsettings {

class GravacaoParametro {
public:
    GravacaoParametro(data::TDataSet& linha, const TDetalheParametro& detalhe, data::TQuery& validaConta);

    // Every check, in order.
    void executa();

private:
    void categoriaPedido();
    void chavesPorCodigo();
    void notificacaoEmail();
    void seguroContainer();
    void controleFinanceiroOrdemPagamento();
    void empenho();
    void objetoCusto();
    void instrucoesCobranca();
    void planoContasUnificado();
    void tiposBaixaContrato();
    void contasVariacaoCambial();
    void processoWeb();
    void integracaoOsgt();
    void historicosLiberacao();

    enum class Caixa { Erro, Aviso };
    // The box, then the focus on the named control (with its tab sheets when `comAba`), then the
    // silent abort. An empty name moves no focus.
    [[noreturn]] void falha(Caixa caixa, const std::string& texto, const std::string& controle = "",
                            bool comAba = false);
    ui::TControl* controle(const std::string& nome) const;
    int plano() const;
    // Whether the record window's box of the trade integration is ticked; a window without it counts
    // as unticked.
    bool caixaOsgtMarcada() const;
    data::TField& campo(const char* nome) const { return linha_.FieldByName(nome); }
    // Null, or a text of blanks only.
    bool vazio(const char* nome) const;
    bool zeroOuNulo(const char* nome) const;

    using Parametros = std::vector<std::pair<std::string, rtl::Variant>>;
    // Runs one statement made for the check (freed when done) and says whether it found a row.
    static bool encontra(const std::vector<std::string>& linhas, const Parametros& parametros);
    // The same, giving the query open on its rows.
    static std::unique_ptr<data::TQuery> abre(const std::vector<std::string>& linhas,
                                              const Parametros& parametros);

    data::TDataSet& linha_;
    const TDetalheParametro& detalhe_;
    data::TQuery& validaConta_;
};

} // namespace exportsettings
