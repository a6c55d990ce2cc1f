#pragma once
// The four guest flags (pin, bookmark, flag, star) as four square buttons: in edit mode each
// toggles on its own; in filter mode at most one is on. A click is handled 60 ms later, and a
// second click while one waits is ignored, so a double tap toggles once.

#include <array>
#include <atomic>
#include <functional>

#include "UI/ClientiElenco/Frame_QuattroPulsanti_Sfumati_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

using TCustomer_GuestFlags_Edit_OnChangeProc = std::function<void(TCustomer_Flag AFlag, bool AIsOn)>;

class TFrame_Customer_GuestFlags_Edit : public TFrame_QuattroPulsanti_Sfumati {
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

    // The parts (index 0 = pin ... 3 = star) come from TFrame_QuattroPulsanti_Sfumati.

protected:
    // The button's index: 0 = pin ... 3 = star.
    void ButtonReleased(int AIndex) override;
    void Handle(int AIndex) override;

private:
    void RefreshImage(int AIndex);
    void RefreshImages();
    bool& Current(int AIndex);
    bool Current(int AIndex) const;

    bool FInModalitaFiltro = false;
    bool FIsPrepared = false;
    std::array<bool, 4> FPrepared{};
    std::array<bool, 4> FCurrent{};
    static std::atomic<int> FCreationCounter;
};
