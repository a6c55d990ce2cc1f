#pragma once
// The four guest flags (pin, bookmark, flag, star) as four square buttons: in edit mode each
// toggles on its own; in filter mode at most one is on. A click is handled 60 ms later, and a
// second click while one waits is ignored, so a double tap toggles once.

#include <QWidget>
#include <array>
#include <atomic>
#include <functional>

#include "Elenchi/CustomerRowVM_Unit.h"

class QLabel;
class QTimer;
class QVariantAnimation;

using TCustomer_GuestFlags_Edit_OnChangeProc = std::function<void(TCustomer_Flag AFlag, bool AIsOn)>;

class TFrame_Customer_GuestFlags_Edit : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Customer_GuestFlags_Edit(QWidget* AOwner = nullptr);
    ~TFrame_Customer_GuestFlags_Edit() override;

    void ImpostaModalitaFiltro();
    bool InModalitaFiltro() const { return FInModalitaFiltro; }
    void SetIsEnabled(bool AValue);
    // Empty and disabled; a click waiting is dropped.
    void Clear();
    // Shows and enables the flags; a click waiting is dropped.
    void Prepare(bool APin, bool ABookmark, bool AFlag, bool AStar);
    void Save(bool& APin, bool& ABookmark, bool& AFlag, bool& AStar) const;
    // Prepared, and a flag differs from what Prepare gave.
    bool IsModified() const;

    // Called after each toggle with the flag and its new state.
    TCustomer_GuestFlags_Edit_OnChangeProc FOnChanged;

    // The parts, for tests and for owners that style them (index 0 = pin ... 3 = star).
    QWidget* Layout3 = nullptr;
    std::array<QWidget*, 4> Buttons{};
    std::array<QWidget*, 4> Backgrounds{};
    std::array<QLabel*, 4> Images{};
    std::array<QTimer*, 4> Timers{};
    QWidget* rCustomerFlag_Feedback = nullptr;
    bool ClickPending() const { return FOnBtnClickTimerExecuting; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BtnClick(int AIndex);
    void Handle(int AIndex);
    void RefreshImage(int AIndex);
    void RefreshImages();
    void FadeBackground(int AIndex, double ATo);
    bool& Current(int AIndex);
    bool Current(int AIndex) const;

    bool FOnBtnClickTimerExecuting = false;
    bool FInModalitaFiltro = false;
    bool FIsPrepared = false;
    std::array<bool, 4> FPrepared{};
    std::array<bool, 4> FCurrent{};
    // Raised by Clear and Prepare, so that a click scheduled before is dropped.
    int FClickGeneration = 0;
    std::array<QVariantAnimation*, 4> FBackgroundAnimations{};
    static std::atomic<int> FCreationCounter;
};
