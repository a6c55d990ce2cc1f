#pragma once
// The settings page on which the operator sees the language of the interface and chooses
// Italian or English; the choice goes into "cfg.ini" and takes effect at the next start.

#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class QLabel;
class QPushButton;

class TFrame_CfgLingua final : public QWidget, public IPrimaDiChiamareFree {
public:
    explicit TFrame_CfgLingua(QWidget* a_owner = nullptr);
    ~TFrame_CfgLingua() override;

    void Prepara();
    void PrimaDiChiamareFree() override;

    void sbtnList_ToolbarBackClick();
    void sbtnImpostaItalianoClick() { ImpostaLingua(1); }
    void sbtnImpostaIngleseClick() { ImpostaLingua(2); }

    std::function<void()> FOnBackButtonClick;

    QLabel* txtLinguaCorrenteValore = nullptr;
    QPushButton* sbtnImpostaItaliano = nullptr;
    QPushButton* sbtnImpostaInglese = nullptr;

private:
    void Traduci();
    void ImpostaLingua(int a_id);

    bool FOnClosing = false;
    QPushButton* sbtnList_ToolbarBack = nullptr;
    QLabel* lblToolarTitle = nullptr;
    QLabel* lblLinguaCorrente = nullptr;
    QLabel* lblSelezionaLingua = nullptr;
};
