#pragma once
// The margins of two receipt copies on one sheet and the divider between them. Copy 2 has only
// its left and right margins on screen: it takes copy 1's top and bottom when saved.

#include <QWidget>
#include <functional>

#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie(QWidget* AOwner);
    ~TFrame_Stampa_Ricevuta_Opzioni_Margini_DueCopie() override;

    // The layout is not owned; without one every edit is emptied.
    void PreparaDaModello(TCfgPrint_PageLayout* a_layout);
    void PreparaDaQuale(TStampaRicevutaComeEnum a_mode);
    float GetMarginLeft() const;
    float GetMarginRight() const;
    float GetMarginTop() const;
    float GetMarginBottom() const;
    [[nodiscard]] bool CanSave(QString& a_message) const;
    // On success the layout (when given) is filled.
    [[nodiscard]] bool Save(TCfgPrint_PageLayout* a_layout, QString& a_message) const;
    void SpeedButton1Click();
    void PrimaDiChiamareFree();
    TStampaRicevutaComeEnum Quale() const { return FQuale; }

    std::function<void()> FOnChanged;

    QLabel* txtCopy1_Title = nullptr;
    QLabel* txtCopy1_PageSize = nullptr;
    QLabel* txtCopy2_Title = nullptr;
    QLabel* txtCopy2_PageSize = nullptr;
    QLineEdit* edtTop = nullptr;
    QLineEdit* edtLeft = nullptr;
    QLineEdit* edtRight = nullptr;
    QLineEdit* edtBottom = nullptr;
    QLineEdit* edtCopy2_Top = nullptr;
    QLineEdit* edtCopy2_Left = nullptr;
    QLineEdit* edtCopy2_Right = nullptr;
    QLineEdit* edtCopy2_Bottom = nullptr;
    QLineEdit* edtDivisore = nullptr;
    QPushButton* sbtnImpostaCentro = nullptr;
    QWidget* layCopy2 = nullptr;
    QWidget* layDivisore = nullptr;

private:
    void Carica(const TCfgPrint_PageLayout* a_layout);
    TMargini_DueCopie_Testi Testi() const;
    TCfgPrint_PageLayout* FModel_Weak = nullptr;
    TStampaRicevutaComeEnum FQuale = TStampaRicevutaComeEnum::src_NonStampare;
};
