#pragma once
// "Codice della prenotazione": the settings screen on which the booking code definition is
// composed from sections shown as cards, with a live example, loaded from and saved to the data
// location's definition repository. A definition that cannot make a valid code (no section, or
// none that numbers bookings) is never saved: every booking after it would fail or be given a
// code of the default definition without anyone being told.

#include <QMap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/IView_Unit.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;
class TBookingCodeDefinition;
class TFrame_BookingCodeDefinition_SectionItem;
class TFrame_Numeration_Edit_BookingCodeSerialNumber;
struct TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs;

class TFrame_BookingCodeDefinition : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_BookingCodeDefinition(QWidget* a_owner = nullptr);
    ~TFrame_BookingCodeDefinition() override;

    std::function<void()> FOnCloseProc;

    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_Start() {}
    void Animation_Out_End() {}
    void PrimaDiChiamareFree() override;

    void sbtnAddSectionClick();
    void sbtnToolbarTop_MenuClick();
    void sbtnMenu_SaveClick();
    void sbtnMenu_DefaultClick();
    void sbtnMenu_LoadClick();
    void sbtnToolbarTop_CancelAndCloseClick();
    void sbtnMenu_CancelAndCloseClick();
    void sbtnRefreshDemoCodeClick();
    void sbtnMenu_SaveAndCloseClick();
    void sbtnToolbarTop_SaveAndCloseClick();
    void vsbSectionsViewportPositionChange();

    TBookingCodeDefinition* Model() const { return FModel.get(); }
    // The cards on show, in position order.
    QList<TFrame_BookingCodeDefinition_SectionItem*> CardVisibili() const;
    QLabel* txtCodeDemo() const { return FDemo; }
    // Shown while the stored definition could not be read (the damage and the kept copy).
    QLabel* txtDamage() const { return FDamage; }
    QToolButton* sbtnRefreshDemoCode() const { return FRefreshDemo; }
    QToolButton* sbtnAddSection() const { return FAdd; }
    QToolButton* sbtnToolbarTop_Menu() const { return FMenu; }
    QWidget* PopupMenu() const { return FPopup; }
    QWidget* lyModal() const { return FModal; }
    QScrollArea* vsbSections() const { return FScroll; }
    TFrame_Numeration_Edit_BookingCodeSerialNumber* ViewBookingCodeSerialNumber() const {
        return FView_BookingCodeSerialNumber;
    }
    // The error text of a save ("" when it succeeded).
    [[nodiscard]] QString Salva();

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void Comando(std::function<void()> a_azione, bool a_chiudiMenu = true);
    void Carica();
    void RicostruisciCard(int32_t a_posizioneDaMostrare);
    void AggiornaEsempio();
    void OnCmd(const TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs& a_args);
    TFrame_BookingCodeDefinition_SectionItem* CreateViewItem(int a_n);
    bool View_BookingCodeSerialNumber_Init();
    void View_BookingCodeSerialNumber_Show();
    void View_BookingCodeSerialNumber_Hide();
    void AggiornaOmbre();

    std::unique_ptr<TBookingCodeDefinition> FModel;
    QMap<int, TFrame_BookingCodeDefinition_SectionItem*> FDict_Tag_View;
    bool FButtonTimerExecuting = false;
    TFrame_Numeration_Edit_BookingCodeSerialNumber* FView_BookingCodeSerialNumber = nullptr;

    QToolButton* FAdd = nullptr;
    QToolButton* FMenu = nullptr;
    QToolButton* FRefreshDemo = nullptr;
    QScrollArea* FScroll = nullptr;
    QWidget* FContent = nullptr;
    QWidget* FShadowTop = nullptr;
    QWidget* FShadowBottom = nullptr;
    QLabel* FDemo = nullptr;
    QLabel* FDamage = nullptr;
    QWidget* FPopup = nullptr;
    QWidget* FModal = nullptr;
    QWidget* FModalForm = nullptr;
};
