/*
 * Ties a card to its editor through two things: a borrowed pointer to the editor's definition and
 * the FOnCmd callback. The editor creates the card, sets FOnCmd, and calls Prepare each time the
 * list is rebuilt, so one card can show different sections over its life. Clicks and edits end in
 * a TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs that names the command and the section's
 * position. Moving, deleting and opening the serial number editor are carried out by the editor,
 * not by the card.
 */
#pragma once
// One section of the booking code definition as a card: its position, its kind, the one setting
// that kind has (free text, year format, number of digits, this device's code) and the buttons
// that move or delete it or open the serial number editor. The card changes the editor's
// definition itself and reports each change as a command, 100 ms later for the buttons.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class TBookingCodeDefinition_SectionKind_ComboBoxController;

// In the editor, Up, Down, Delete and Change_Section lead to a rebuild of the cards, while the
// year, length and text changes only remake the example. A value that its switch does not list
// makes it throw.
enum class TView_BookingCodeDefinition_SectionItem_Cmd : uint8_t {
    vbcdsic_Up = 0,
    vbcdsic_Down = 1,
    vbcdsic_Delete = 2,
    vbcdsic_Change_Section = 3,
    vbcdsic_Change_YearLength = 4,
    vbcdsic_Change_Length = 5,
    vbcdsic_Change_FreeText = 6,
    vbcdsic_Button_SerialNumber = 7,
};

// One record serves all commands. The editor reads only Cmd and SectionPosition, because the
// definition already holds the new kind, length or text when the command arrives. A default record
// means Up at position 0, so a sender must set Cmd explicitly.
struct TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs {
    int32_t SectionPosition = 0;
    TView_BookingCodeDefinition_SectionItem_Cmd Cmd = TView_BookingCodeDefinition_SectionItem_Cmd::vbcdsic_Up;
    TBookingCode_Section NewSection = TBookingCode_Section::bcs_NotSpecified;
    int32_t NewLength = 0;
    QString NewText;
    void Clear() { *this = TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs(); }
};

class TFrame_BookingCodeDefinition_SectionItem : public QWidget {
    Q_OBJECT
public:
    using TOnCmd = std::function<void(const TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs&)>;

    explicit TFrame_BookingCodeDefinition_SectionItem(QWidget* a_owner = nullptr);
    // Defined out of line because the combo controller is only forward-declared here, and
    // unique_ptr needs the complete type to delete it.
    ~TFrame_BookingCodeDefinition_SectionItem() override;

    // Reset to null by the editor before it is freed. Calling an empty std::function throws, so
    // test it first.
    TOnCmd FOnCmd;

    // The editor's definition (not owned) and the section shown, or null.
    void Prepare(TBookingCodeDefinition* a_definition, const TBookingCode_SectionItem* a_section);
    // Does nothing, though the editor calls it with false on each rebuild.
    void SetIsSelected(bool) {}
    // The editor stacks cards by this height: the third card starts at 2 * 143 = 286.
    int GetDesiredHeight() const { return 143; }

    void sbtnUpClick();
    void sbtnDownClick();
    void sbtnDeleteClick();
    void sbtnYear4Click() { Anno(4); }
    void sbtnYear2Click() { Anno(2); }
    void sbtnYear1Click() { Anno(1); }
    void sbtnLength_DecClick() { Length_UI_Diff_Timer(-1); }
    void sbtnLength_IncClick() { Length_UI_Diff_Timer(+1); }
    void edtTextChangeTracking();
    void sbtn_EditSerialNumberClick();
    // The operator's choice of a kind (what the combo controller reports).
    void TipoScelto(TBookingCode_Section a_kind);

    QLabel* txtPosition() const { return FPosition; }
    QComboBox* cbSectionKind() const { return FCombo; }
    TBookingCodeDefinition_SectionKind_ComboBoxController* KindController() const { return FSectionKindCBB.get(); }
    QToolButton* sbtnUp() const { return FUp; }
    QToolButton* sbtnDown() const { return FDown; }
    QToolButton* sbtnDelete() const { return FDelete; }
    QToolButton* sbtnLength_Dec() const { return FDec; }
    QToolButton* sbtnLength_Inc() const { return FInc; }
    QToolButton* sbtnYear(int a_len) const;
    QToolButton* sbtn_EditSerialNumber() const { return FSerial; }
    QLabel* txtLength() const { return FLength; }
    QLineEdit* edtText() const { return FText; }
    QLineEdit* edtDeviceBookingCode() const { return FDevice; }
    QWidget* lyFreeText() const { return FLyText; }
    QWidget* lyYear() const { return FLyYear; }
    QWidget* lyLength() const { return FLyLength; }
    QWidget* lyDevice() const { return FLyDevice; }
    int32_t SectionPosition() const { return FSectionPosition; }

private:
    void AggiornaCard();
    void AggiornaPulsantiLunghezza();
    void Anno(int32_t a_len);
    void Length_UI_Diff_Timer(int32_t a_step);
    void DoSendCmd_Timer(const TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs& a_args);
    TBookingCode_SectionItem* SezioneNelModello() const;

    // Stays valid when the editor reloads or restores the default, because the editor copies into
    // the same object instead of replacing it.
    TBookingCodeDefinition* FDefinition_Weak = nullptr;
    // Sent with commands so that the editor knows which section to move, delete or scroll to.
    int32_t FSectionPosition = 0;
    std::unique_ptr<TBookingCodeDefinition_SectionKind_ComboBoxController> FSectionKindCBB;
    std::unique_ptr<TBookingCode_SectionItem> FItemCopy;
    TBookingCode_Section FLastValidKind = TBookingCode_Section::bcs_NotSpecified;
    bool FCmdTimerExecuting = false;
    bool FFreeTextEditIgnoreChange = false;
    bool FDeviceCodeLetto = false;
    QString FDeviceBookingCode;

    QWidget* FBack = nullptr;
    QLabel* FPosition = nullptr;
    QComboBox* FCombo = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
    QToolButton* FDelete = nullptr;
    QWidget* FLyText = nullptr;
    QLineEdit* FText = nullptr;
    QWidget* FLyYear = nullptr;
    QToolButton* FYear4 = nullptr;
    QToolButton* FYear2 = nullptr;
    QToolButton* FYear1 = nullptr;
    QButtonGroup* FYearGroup = nullptr;
    QWidget* FLyLength = nullptr;
    QToolButton* FDec = nullptr;
    QLabel* FLength = nullptr;
    QToolButton* FInc = nullptr;
    QToolButton* FSerial = nullptr;
    QWidget* FLyDevice = nullptr;
    QLineEdit* FDevice = nullptr;
};
