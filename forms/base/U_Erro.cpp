// The error window.
#include "forms/base/U_Erro.h"

#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/Application.h"
#include "frame/DataModule_Library.h"
#include "platform/data/Query.h"
#include "platform/os/Clipboard.h"

namespace forms {

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro() {
    setName("F_Erro");
    setCaption("Mensagem");
    setBorderStyle(ui::TBorderStyle::bsNone);
    setPosition(ui::TPosition::poScreenCenter);
    setColor(ui::clWhite);
    setBounds(0, 0, 479, 208);
    Image1->setAlign(ui::TAlign::alClient);
    Image2->setBounds(16, 16, 48, 48);
    Memo1->setBounds(80, 16, 383, 130);
    Memo1->setReadOnly(true);
    Memo1->setFontColor(ui::clNavy);
    Memo1->setPopupMenu(PopupMenu1);
    SpeedButton1->setCaption("&OK");
    SpeedButton1->setBounds(192, 164, 95, 30);
    SpeedButton1->OnClick = [this](ui::TComponent* sender) { SpeedButton1Click(sender); };
    Fechar1->OnClick = [this](ui::TComponent* sender) { Fechar1Click(sender); };
    CopiarInformacoesTecnicas1->OnClick = [this](ui::TComponent* sender) {
        CopiarInformacoesTecnicas1Click(sender);
    };
}

void TF_Erro::Translate(ui::TComponent*, const std::exception& error) {
    const std::string mensagem = error.what();
    if (mensagem.find("CTB_ONLINE") != std::string::npos)
        listaInconsistencias();
    else
        mostraMensagem(mensagem);
}

void TF_Erro::mostraMensagem(const std::string& mensagem) {
    sMensagemTecnica = mensagem;
    auto query = std::make_unique<data::TQuery>();
    query->setDatabase(&frame::Database1());
    query->SQL().Add("select novra.pkg_erro.mensagem_erro(:1) mensagem from dual");
    query->ParamByName("1").setAsString(mensagem);
    query->Open();
    Memo1->setLinesText(query->FieldByName("mensagem").AsString());
    query.reset();
    showModal();
}

namespace {

void executa(const std::string& bloco) {
    auto query = std::make_unique<data::TQuery>();
    query->setDatabase(&frame::Database1());
    query->SQL().Add(bloco);
    query->ExecSQL();
}

} // namespace

void TF_Erro::listaInconsistencias() {
    executa(std::string("BEGIN") + "  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");
    // The inconsistencies are cleared whatever happens to their window.
    const auto limpa = [] {
        frame::FreeGlobal(F_ProcessarContabilizacaoInconsistencia);
        executa(std::string("BEGIN") + "  NOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
                "  DELETE NOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
    };
    try {
        frame::Application().createForm(F_ProcessarContabilizacaoInconsistencia);
        data::TQuery& inconsistencias = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        inconsistencias.Close();
        inconsistencias.Open();
        if (!inconsistencias.IsEmpty()) F_ProcessarContabilizacaoInconsistencia->showModal();
    } catch (...) {
        limpa();
        throw;
    }
    limpa();
}

void TraduzErro(ui::TComponent* sender, const std::exception& error) {
    if (F_Erro != nullptr)
        F_Erro->Translate(sender, error);
    else
        frame::Application().showException(error);
}

void TF_Erro::SpeedButton1Click(ui::TComponent*) {
    close();
}

void TF_Erro::Fechar1Click(ui::TComponent*) {
    close();
}

void TF_Erro::CopiarInformacoesTecnicas1Click(ui::TComponent*) {
    os::clipboard().setText("****** Mensagem Exibida ******\r\n" + Memo1->text() +
                            "\r\n\r\n****** Mensagem Técnica ******\r\n" + sMensagemTecnica);
}

} // namespace forms
