#pragma once
// The booking code serial number editor: the number the next booking will receive, read from the
// data location's booking-code repository and written back. It shows only a number it has read;
// the read and the write run on pool tasks while the card is disabled, and their outcome comes
// back only while the frame lives.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/IView_Unit.h"

class QLabel;
class QLineEdit;
class QToolButton;
class TKitToolbar;

class TFrame_Numeration_Edit_BookingCodeSerialNumber : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_Numeration_Edit_BookingCodeSerialNumber(QWidget* a_owner = nullptr);
    ~TFrame_Numeration_Edit_BookingCodeSerialNumber() override;

    // Called with true after a save, false on cancel.
    std::function<void(bool a_salvato)> FOnCloseProc;

    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_Start() {}
    void Animation_Out_End() {}
    void PrimaDiChiamareFree() override;

    void sbtnRefreshClick();
    void sbtnToolbarTop_SaveAndCloseClick();
    void sbtnToolbarTop_CancelAndCloseClick();

    QLineEdit* edtSerialNumber() const { return FEdit; }
    QToolButton* sbtnRefresh() const { return FRefresh; }
    QToolButton* sbtnSave() const { return FSave; }
    QToolButton* sbtnCancel() const { return FCancel; }
    QLabel* txtInformation() const { return FInfo; }
    // A read or a write is under way.
    bool Occupato() const { return FOccupato; }

private:
    void LetturaAvvia();
    void Salva();
    void Annulla();
    void ImpostaOccupato(bool a_occupato);

    TKitToolbar* FToolbar = nullptr;
    QToolButton* FCancel = nullptr;
    QToolButton* FSave = nullptr;
    QLineEdit* FEdit = nullptr;
    QToolButton* FRefresh = nullptr;
    QLabel* FInfo = nullptr;
    bool FButtonTimerExecuting = false;
    bool FOccupato = false;
    bool FNumeroLetto = false;
    int32_t FGenerazione = 0;  // a read started before the last one is ignored
};
