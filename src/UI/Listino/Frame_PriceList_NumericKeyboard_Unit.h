#pragma once
// The numeric keyboard of the duplicate/alter view: a signed amount or percentage typed on twelve
// keys, "Aggiungi" or "Sottrai" for the sign; the result goes to the close callback after 60 ms.

#include <QString>
#include <QWidget>
#include <functional>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"

class QLabel;
class QPushButton;

using TFrame_PriceList_NumericKeyboard_CloseProc = std::function<void(bool a_accepted, Currency a_value)>;

class TFrame_PriceList_NumericKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_NumericKeyboard(QWidget* a_owner = nullptr);

    void Prepare(int AUserTag, const QString& ATitle, Currency AValue, bool AIsPercent);
    void ParentForm_KeyUp(int AKey, QChar AKeyChar);
    void sbtnMode_AddClick();
    void sbtnMode_SubClick();
    void KeyInput(int a_code);
    void SaveClick();
    void CancelClick();

    int UserTag() const { return FUserTag; }
    TFrame_PriceList_NumericKeyboard_CloseProc FOnCloseProc;

    QString VisorText() const;
    QString TitleText() const;
    bool IsPositive() const { return FIsPositiveNumber; }
    QPushButton* Key(int a_code) const;
    QPushButton* AddButton() const { return FAdd; }
    QPushButton* SubButton() const { return FSub; }

private:
    void Redraw();

    TPriceList_NumberText_Input FInput{0};
    QChar FDotChar;
    bool FIsPositiveNumber = true;
    int FUserTag = 0;
    Currency FInput_Value;
    bool FInput_IsPercent = false;

    QLabel* FTitle = nullptr;
    QLabel* FVisor = nullptr;
    QPushButton* FAdd = nullptr;
    QPushButton* FSub = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
    QPushButton* FKeys[12] = {};
};
