#pragma once
// The cell editor of a price grid by days: twelve big keys (or the computer keyboard) type the
// price of one cell; for a column of N days the operator may type the total for those days,
// which is divided into the price per day. It never changes the grid: its result goes to the
// close callback 60 ms after the tap.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"
#include "UI/Listino/PriceList_Rinvio_Unit.h"

class QLabel;
class QPushButton;
class QWidget;

struct TView_PriceList_Grid_CellEdit_CloseEventArgs {
    bool Accept = false;
    int32_t RowIndexB1 = 0;
    int32_t ColumnIndexB1 = 0;
    TPriceList_Grid_CellValueMode ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
    bool ValueIsNull = true;
    Currency Value;

    void Clear() { *this = TView_PriceList_Grid_CellEdit_CloseEventArgs(); }
};
using TView_PriceList_Grid_CellEdit_CloseProc = std::function<void(const TView_PriceList_Grid_CellEdit_CloseEventArgs&)>;

class TFrame_PriceList_Grid_CellEdit : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_PriceList_Grid_CellEdit(QWidget* a_owner = nullptr);
    ~TFrame_PriceList_Grid_CellEdit() override;

    void Prepare(const QString& ARowText, const QString& AColumnText, const TPriceList_Grid_ColumnViewModel* AColumnVM,
                 const TPriceList_Grid_CellViewModel* ACellVM);
    // The host forwards the parent form's key-up events while the editor is open.
    void ParentForm_KeyUp(int AKey, QChar AKeyChar);

    void rClose_CancelClick();
    void rClose_SaveClick();
    void sbtnUnValore_DividiAClick();
    // A key of the twelve (0..9, -1 back, 99 separator).
    void KeyInput(int a_code);

    TView_PriceList_Grid_CellEdit_CloseProc FOnCloseProc;
    // Told when the editor is saved or cancelled, as its answer sets off.
    std::function<void()> FOnChiusuraAvviata;
    // Saved or cancelled, its answer on the way: it takes no key until the answer has gone, and
    // a press that lands on its host meanwhile is meant for what lies under it.
    bool ChiusuraInCorso() const { return FChiusuraInCorso; }
    // The answer on its way is given now (its timer then does nothing); nothing when none is.
    void RispondiOra();
    // How the answer and the messages are deferred (empty: a one-shot timer).
    void SetRinvio(TPriceList_Rinvio a_rinvio) { FRinvio = std::move(a_rinvio); }
    // The cell being edited (from the last Prepare).
    int32_t CellRowIndexB1() const { return FCell_RowIndexB1; }
    int32_t CellColumnIndexB1() const { return FCell_ColumnIndexB1; }

    // What the operator sees, for the tests.
    QString TitleText() const;
    QString VisorText() const;
    QString HintText() const;
    const QString& NumberText() const { return FInput.Text(); }
    bool TotalModeVisible() const;
    bool TotalMode() const { return FPriceMode_ButtonIsPressed; }
    QString TotalModeButtonText() const;
    QPushButton* Key(int a_code) const;
    QPushButton* SaveButton() const { return FSave; }
    QPushButton* CancelButton() const { return FCancel; }
    QPushButton* TotalModeButton() const { return FTotalMode; }

private:
    void RedrawVisor();
    void SetVisorText(const QString& a_text);
    void RedrawTotalMode();
    void Report(const TView_PriceList_Grid_CellEdit_CloseEventArgs& a_args);
    void ShowMessage(const QString& a_text);
    void Rinvia(uint32_t a_ms, std::function<void()> a_proc, const QString& a_etichetta);

    TPriceList_NumberText_Input FInput{TPriceList_CellEdit_Logic::kMaxLength};
    int32_t FCell_RowIndexB1 = 0;
    int32_t FCell_ColumnIndexB1 = 0;
    TPriceList_Grid_CellValueMode FCell_ValueMode = TPriceList_Grid_CellValueMode::cvm_Abs;
    bool FCell_ValueIsNull = true;
    Currency FCell_Value;
    QChar FDotChar;
    bool FValoreDigitatoNellaCella_DividiPerGG = false;
    int32_t FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG = 1;
    bool FPriceMode_ButtonIsPressed = false;
    QString FDisplayTextDivideByNumberOfDays;
    bool FChiusuraInCorso = false;
    // The answer on its way while closing, and which one the timer carries.
    TView_PriceList_Grid_CellEdit_CloseEventArgs FRisposta;
    uint32_t FRisposta_Numero = 0;
    TPriceList_Rinvio FRinvio;

    QLabel* FTitle = nullptr;
    QLabel* FHint = nullptr;
    QLabel* FVisor = nullptr;
    QWidget* FTotalModeArea = nullptr;
    QPushButton* FTotalMode = nullptr;
    QPushButton* FSave = nullptr;
    QPushButton* FCancel = nullptr;
    QPushButton* FKeys[12] = {};
};
