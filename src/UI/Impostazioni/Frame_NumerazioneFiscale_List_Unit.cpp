/*
 * Shows a two-row menu of numberings and moves to the editor of the row tapped. The list and the
 * editors sit on two pages of FTc: lvItemClick turns a row's tag into ApriRicevute or
 * ApriNumeroSeriale, and Ritorna brings the list page back. The two editors share FContent, one
 * shown while the other is hidden. The receipts editor depends on this frame's toolbar for cancel
 * and save, while the serial number editor brings its own and reports through its FOnCloseProc.
 * Clicks act from short timers, with FClickInCorso and FSalvaInCorso holding off repeats.
 */
#include "UI/Impostazioni/Frame_NumerazioneFiscale_List_Unit.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Impostazioni/Frame_Numeration_Edit_BookingCodeSerialNumber_Unit.h"
#include "UI/Impostazioni/Frame_StampaRicevuta_Numerazione_Cfg_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_NumerazioneFiscale_List::TFrame_NumerazioneFiscale_List(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_NumerazioneFiscale_List"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_NumerazioneFiscale_List { background: #F4F4F4; }"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FTc = new TImpostazioni_Pagine(this);
    l->addWidget(FTc);

    FTiList = new QWidget(FTc);
    auto* ll = new QVBoxLayout(FTiList);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    FToolbarList = new TKitToolbar(FTiList);
    FToolbarList->Titolo()->setText(u"Numerazione"_s);
    QToolButton* chiudi = FToolbarList->CreaPulsante(u"sbtnToolbarTopListClose"_s, 0xFF1E90FF);
    chiudi->setText(u"Chiudi"_s);
    chiudi->setToolTip(u"Chiude la finestra prenotazione e torna alla finestra principale"_s);
    FToolbarList->SetPulsanteSinistro(chiudi);
    ll->addWidget(FToolbarList);
    FLv = new TQBX_ListView(FTiList);
    FLv->setObjectName(u"lv"_s);
    FLv->SetItemHeight(60);
    FLv->SetImageSize(QSizeF(48, 48));
    ll->addWidget(FLv, 1);
    FTc->addWidget(FTiList);

    FTiAddEdit = new QWidget(FTc);
    auto* le = new QVBoxLayout(FTiAddEdit);
    le->setContentsMargins(0, 0, 0, 0);
    le->setSpacing(0);
    FToolbarEdit = new TKitToolbar(FTiAddEdit);
    FToolbarEdit->setObjectName(u"rEditToolbar"_s);
    FToolbarEdit->Titolo()->setText(u"Modifica"_s);
    QToolButton* annulla = FToolbarEdit->CreaPulsante(u"sbtnAddEdit_Cancel"_s, 0xFF1E90FF);
    annulla->setText(u"Annulla"_s);
    FSave = FToolbarEdit->CreaPulsante(u"sbtnAddEdit_Save"_s, 0xFF1E90FF);
    FSave->setText(u"SALVA"_s);
    FToolbarEdit->SetPulsanteSinistro(annulla);
    FToolbarEdit->SetPulsanteDestro(FSave);
    le->addWidget(FToolbarEdit);
    FContent = new QWidget(FTiAddEdit);
    FContent->setObjectName(u"rAddEdit_Content"_s);
    // Passing FContent to the constructor installs the layout on it, so the pointer need not be
    // kept.
    new QVBoxLayout(FContent);
    FContent->layout()->setContentsMargins(0, 0, 0, 0);
    le->addWidget(FContent, 1);
    FTc->addWidget(FTiAddEdit);

    // The receipts editor is built here and kept hidden; the serial number editor waits for the
    // first ApriNumeroSeriale.
    FView_NumerazionePerRicevuta = new TFrame_StampaRicevuta_Numerazione_Cfg(FContent);
    FContent->layout()->addWidget(FView_NumerazionePerRicevuta);
    FView_NumerazionePerRicevuta->hide();

    connect(chiudi, &QToolButton::clicked, this, [this] { sbtnToolbarTopListCloseClick(); });
    connect(annulla, &QToolButton::clicked, this, [this] { sbtnAddEdit_CancelClick(); });
    connect(FSave, &QToolButton::clicked, this, [this] { sbtnAddEdit_SaveClick(); });
    connect(FLv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) { lvItemClick(a_item); });
}

TFrame_NumerazioneFiscale_List::~TFrame_NumerazioneFiscale_List() = default;

QWidget* TFrame_NumerazioneFiscale_List::rEditToolbar() const { return FToolbarEdit; }

// Each editor is told first, then deleted, then set to null. The null lets ApriRicevute and
// ApriNumeroSeriale see that an editor is gone, and a second call here passes over it.
void TFrame_NumerazioneFiscale_List::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    if (FView_NumerazionePerRicevuta) FView_NumerazionePerRicevuta->PrimaDiChiamareFree();
    delete FView_NumerazionePerRicevuta;
    FView_NumerazionePerRicevuta = nullptr;
    if (FView_BookingCodeSerialNumber) FView_BookingCodeSerialNumber->PrimaDiChiamareFree();
    delete FView_BookingCodeSerialNumber;
    FView_BookingCodeSerialNumber = nullptr;
}

// Returns to the list page and releases both guards, whatever state the previous showing ended in.
void TFrame_NumerazioneFiscale_List::Animation_In_Start() {
    FTc->VaiA(FTiList, false);
    FClickInCorso = false;
    FSalvaInCorso = false;
}

void TFrame_NumerazioneFiscale_List::Animation_In_End() { RiempiLista(); }

void TFrame_NumerazioneFiscale_List::RiempiLista() {
    FLv->BeginUpdate();
    FLv->Items()->Clear();
    auto header = [this](const QString& a_text) {
        TQBX_ListViewItem* h = FLv->Items()->Add();
        h->SetPurpose(TQBX_ListItemPurpose::Header);
        h->SetText(a_text);
        // With a negative tag lvItemClick ignores the row even apart from its header test.
        h->SetTag(-1);
    };
    auto riga = [this](const QString& a_text, const QString& a_img, int a_tag) {
        TQBX_ListViewItem* r = FLv->Items()->Add();
        r->SetText(a_text);
        r->SetDetail(u"Tocca per modificare la numerazione."_s);
        r->SetTag(a_tag);
        r->SetAccessory(TQBX_ListItemAccessory::More);
        QImage img;
        // A picture that fails to load leaves the row without one; the row can still be tapped.
        if (TKitImageLibrary::LoadImage(a_img, img)) r->SetBitmap(img);
    };
    header(u"Prenotazioni"_s);
    // The tag picks the editor in lvItemClick, 2 for the serial number and 1 for the receipts, so
    // the values must agree in both places.
    riga(u"Numerazione prenotazioni"_s, u"img_receipt_BA68C8"_s, 2);
    header(u"Documenti"_s);
    riga(u"Numerazione ricevute"_s, u"img_format_list_numbers_BA68C8"_s, 1);
    FLv->EndUpdate();
    FLv->SetItemIndex(-1);
}

// Empties the rows at once and closes from a timer; Animation_In_End fills them again at the next
// showing.
void TFrame_NumerazioneFiscale_List::sbtnToolbarTopListCloseClick() {
    FLv->BeginUpdate();
    FLv->Items()->Clear();
    FLv->EndUpdate();
    TTimerOneShot::Start(60, this, [this] {
        if (FOnCloseProc) FOnCloseProc();
    });
}

void TFrame_NumerazioneFiscale_List::lvItemClick(TQBX_ListViewItem* a_item) {
    if (FClickInCorso || !a_item || FLv->EditMode() || a_item->IsHeaderOrFooter() || a_item->Tag() <= 0) return;
    // The tag is copied because the list may be cleared or refilled before the timer fires, and
    // a_item might then no longer exist.
    const int64_t tag = a_item->Tag();
    FClickInCorso = true;
    TTimerOneShot::Start(60, this, [this, tag] {
        FClickInCorso = false;
        if (tag == 1) ApriRicevute();
        if (tag == 2) ApriNumeroSeriale();
    });
}

void TFrame_NumerazioneFiscale_List::ApriRicevute() {
    // ApriNumeroSeriale hides this toolbar, so it has to be shown again here.
    FToolbarEdit->show();
    if (!FView_NumerazionePerRicevuta) {
        FView_NumerazionePerRicevuta = new TFrame_StampaRicevuta_Numerazione_Cfg(FContent);
        FContent->layout()->addWidget(FView_NumerazionePerRicevuta);
    }
    if (FView_BookingCodeSerialNumber) FView_BookingCodeSerialNumber->hide();
    FView_NumerazionePerRicevuta->show();
    FView_NumerazionePerRicevuta->raise();
    // The editor is kept between uses, so it is loaded again at each opening.
    FView_NumerazionePerRicevuta->Load();
    FTc->VaiA(FTiAddEdit, true);
}

void TFrame_NumerazioneFiscale_List::ApriNumeroSeriale() {
    // The serial number editor has its own toolbar. Leaving the shared one visible would offer a
    // second Cancel and Save, bound to the receipts editor.
    FToolbarEdit->hide();
    if (!FView_BookingCodeSerialNumber) {
        FView_BookingCodeSerialNumber = new TFrame_Numeration_Edit_BookingCodeSerialNumber(FContent);
        FContent->layout()->addWidget(FView_BookingCodeSerialNumber);
        // The list shows no number, so it looks the same after a save or a cancel and the flag is
        // ignored.
        FView_BookingCodeSerialNumber->FOnCloseProc = [this](bool) { Ritorna(FView_BookingCodeSerialNumber); };
    }
    if (FView_NumerazionePerRicevuta) FView_NumerazionePerRicevuta->hide();
    FView_BookingCodeSerialNumber->show();
    FView_BookingCodeSerialNumber->raise();
    // Animation_In_Start comes before the page change so that the old number is already gone;
    // Animation_In_End then begins the read.
    FView_BookingCodeSerialNumber->Animation_In_Start();
    FTc->VaiA(FTiAddEdit, true);
    FView_BookingCodeSerialNumber->Animation_In_End();
}

void TFrame_NumerazioneFiscale_List::Ritorna(QWidget* a_editor) {
    // The null test matters: when a_editor and the member are both null, the comparison alone
    // would be true and the call would go through a null pointer.
    if (a_editor == FView_BookingCodeSerialNumber && FView_BookingCodeSerialNumber)
        FView_BookingCodeSerialNumber->Animation_Out_Start();
    FTc->VaiA(FTiList, true, true);
    if (a_editor) a_editor->hide();
    if (a_editor == FView_BookingCodeSerialNumber && FView_BookingCodeSerialNumber)
        FView_BookingCodeSerialNumber->Animation_Out_End();
    FLv->SetItemIndex(-1);
}

void TFrame_NumerazioneFiscale_List::sbtnAddEdit_CancelClick() {
    // The shared toolbar is hidden for the serial number editor, so Cancel here concerns the
    // receipts editor.
    TTimerOneShot::Start(60, this, [this] { Ritorna(FView_NumerazionePerRicevuta); });
}

void TFrame_NumerazioneFiscale_List::sbtnAddEdit_SaveClick() {
    if (FSalvaInCorso) return;
    if (!FView_NumerazionePerRicevuta) {
        TTimerOneShot::Start(60, this, [this] {
            Ritorna(nullptr);
            RiempiLista();
        });
        return;
    }
    QString messaggio;
    FSalvaInCorso = true;
    FSave->setEnabled(false);
    // A false result means that the save did not start, with the reason in messaggio; a later
    // failure reaches the callback in a_msg. Both ways release FSalvaInCorso and the button and
    // keep the editor open.
    const bool avviato = FView_NumerazionePerRicevuta->Save(messaggio, [this](bool a_ok, const QString& a_msg) {
        FSalvaInCorso = false;
        FSave->setEnabled(true);
        if (!a_ok) {
            TImpostazioni_Ui::Messaggio(a_msg);
            return;
        }
        TTimerOneShot::Start(60, this, [this] {
            Ritorna(FView_NumerazionePerRicevuta);
            RiempiLista();
        });
    });
    if (!avviato) {
        FSalvaInCorso = false;
        FSave->setEnabled(true);
        TImpostazioni_Ui::Messaggio(messaggio);
    }
}
