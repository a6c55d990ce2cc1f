/*
 * Declares a frame that pairs a list page with an editor page, both held by FTc. The owner calls
 * Animation_In_Start and then Animation_In_End at each showing, and learns through FOnCloseProc
 * that the user is leaving. PrimaDiChiamareFree deletes both editors and belongs just before the
 * frame's own deletion.
 */
#pragma once
// "Numerazione": the list of the two numberings (booking serial number, receipts) with their
// editors on a second page that slides in. Created once by the main window and shown again at
// every command; each showing fills the list afresh.

#include <QWidget>
#include <functional>

#include "Foundation/IView_Unit.h"

class QToolButton;
class QWidget;
class TFrame_Numeration_Edit_BookingCodeSerialNumber;
class TFrame_StampaRicevuta_Numerazione_Cfg;
class TImpostazioni_Pagine;
class TKitToolbar;
class TQBX_ListView;
class TQBX_ListViewItem;

class TFrame_NumerazioneFiscale_List : public QWidget, public IPrimaDiChiamareFree {
    Q_OBJECT
public:
    explicit TFrame_NumerazioneFiscale_List(QWidget* a_owner = nullptr);
    ~TFrame_NumerazioneFiscale_List() override;

    // Called shortly after the list has been emptied; it may be left unset.
    std::function<void()> FOnCloseProc;

    void Animation_In_Start();
    void Animation_In_End();
    void Animation_Out_Start() {}
    void Animation_Out_End() {}
    void PrimaDiChiamareFree() override;

    void sbtnToolbarTopListCloseClick();
    void lvItemClick(TQBX_ListViewItem* a_item);
    void sbtnAddEdit_CancelClick();
    void sbtnAddEdit_SaveClick();

    TQBX_ListView* lv() const { return FLv; }
    TImpostazioni_Pagine* tc() const { return FTc; }
    QWidget* tiList() const { return FTiList; }
    QWidget* tiAddEdit() const { return FTiAddEdit; }
    QWidget* rEditToolbar() const;
    TFrame_StampaRicevuta_Numerazione_Cfg* ViewNumerazionePerRicevuta() const { return FView_NumerazionePerRicevuta; }
    TFrame_Numeration_Edit_BookingCodeSerialNumber* ViewBookingCodeSerialNumber() const {
        return FView_BookingCodeSerialNumber;
    }

private:
    void RiempiLista();
    void ApriRicevute();
    void ApriNumeroSeriale();
    // Accepts null, which brings the list back without hiding an editor.
    void Ritorna(QWidget* a_editor);

    TImpostazioni_Pagine* FTc = nullptr;
    QWidget* FTiList = nullptr;
    QWidget* FTiAddEdit = nullptr;
    TKitToolbar* FToolbarList = nullptr;
    TKitToolbar* FToolbarEdit = nullptr;
    QToolButton* FSave = nullptr;
    TQBX_ListView* FLv = nullptr;
    QWidget* FContent = nullptr;
    TFrame_StampaRicevuta_Numerazione_Cfg* FView_NumerazionePerRicevuta = nullptr;
    // Null until the serial number is first opened, so ViewBookingCodeSerialNumber can return
    // null.
    TFrame_Numeration_Edit_BookingCodeSerialNumber* FView_BookingCodeSerialNumber = nullptr;
    // Set from a row tap until its timer fires.
    bool FClickInCorso = false;
    // Set while a receipts save is running, to refuse a second one.
    bool FSalvaInCorso = false;
};
