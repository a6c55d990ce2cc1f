/*
 * Builds the rows of the rentals list and turns taps on them into commands. Prepare clones the
 * booking, and Ricostruisci makes FRighe from the clone and list items from FRighe. A row's button
 * goes through PremiAzioni and a one-shot timer to one of two popups laid over the list. A popup's
 * button goes through another timer, after which the popups close and FOnCmdProc gets the command.
 * Each timer carries the number or position as it was at the tap, so a rebuild in between cannot
 * change it.
 */
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CX_SchedaPrenotazione_Affitti_Elenco_detail {

const QString kOrigine_AffittiElenco = u"[View: Booking] Affitti"_s;

// a_colore is the text colour of the normal state only; the disabled and pressed rules replace it.
QPushButton* AffittiElenco_Pulsante(const QString& a_testo, const QString& a_colore, QWidget* a_parent) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setFixedHeight(48);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton{background:#FFFFFF;border:1px solid #DDDDDD;border-radius:4px;color:%1;font-size:15px;"
                     u"text-align:left;padding-left:14px;}QPushButton:disabled{color:#BBBBBB;}"
                     u"QPushButton:pressed{background:#1E90FF;color:#FFFFFF;}"_s.arg(a_colore));
    return b;
}

// a_nome is both the object name and the style's selector: the two must agree for the frame to
// show, and the selector keeps the border off the child widgets. It starts hidden.
QWidget* AffittiElenco_Callout(QWidget* a_parent, const QString& a_nome) {
    auto* c = new QWidget(a_parent);
    c->setObjectName(a_nome);
    c->setAttribute(Qt::WA_StyledBackground, true);
    c->setStyleSheet(u"#%1{background:#FFFFFF;border:1px solid #C0C0C0;border-radius:4px;}"_s.arg(a_nome));
    c->hide();
    return c;
}

void AffittiElenco_MostraErrore(const QString& a_messaggio) {
    // Recorded first, so the error leaves a trace even when there is no dialog service to show it.
    TUIExceptionGuard::Registra(kOrigine_AffittiElenco, a_messaggio);
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_messaggio);
}

}  // namespace Frame_CX_SchedaPrenotazione_Affitti_Elenco_detail

using namespace Frame_CX_SchedaPrenotazione_Affitti_Elenco_detail;
using TAffittiElenco_Kind = TCX_Affitti_Elenco_RowVmKind_Enum;

// --- spot popup ---

TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup::TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup(QWidget* a_owner)
    : QWidget(a_owner) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 6, 10, 10);
    v->setSpacing(6);
    lblTitolo = new QLabel(u"Posto selezionato"_s, this);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(u"color:#639713;font-size:15px;font-weight:bold;background:#F5F5F5;padding:6px;"_s);
    v->addWidget(lblTitolo);
    rPopup_Btn_ModificaDate = AffittiElenco_Pulsante(u"Modifica date"_s, u"#1E90FF"_s, this);
    rPopup_Btn_Sposta = AffittiElenco_Pulsante(u"Sposta"_s, u"#1E90FF"_s, this);
    rPopup_Btn_Elimina = AffittiElenco_Pulsante(u"Elimina posto"_s, u"#FF4500"_s, this);
    v->addWidget(rPopup_Btn_ModificaDate);
    v->addWidget(rPopup_Btn_Sposta);
    v->addWidget(rPopup_Btn_Elimina);
    connect(rPopup_Btn_ModificaDate, &QPushButton::clicked, this, [this] { EseguiCmd(TCX_Affitti_Cmd_Enum::cxacmd_PSS_ModificaDate); });
    connect(rPopup_Btn_Sposta, &QPushButton::clicked, this, [this] { EseguiCmd(TCX_Affitti_Cmd_Enum::cxacmd_PSS_Sposta); });
    connect(rPopup_Btn_Elimina, &QPushButton::clicked, this, [this] { EseguiCmd(TCX_Affitti_Cmd_Enum::cxacmd_PSS_EliminaPosto); });
}

void TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup::Prepare(const TPrenotazione* a_po, int32_t a_num) {
    FOnCmdProc_Timer_Running = false;
    FPSS_NumeroProgressivo = a_num;
    rPopup_Btn_ModificaDate->setText(u"Modifica date"_s);
    rPopup_Btn_ModificaDate->setEnabled(true);
    // A booking with one counted spot disables the button, one with two enables it; without a
    // booking there is nothing to count and it stays enabled.
    rPopup_Btn_Elimina->setEnabled(!a_po || a_po->PosizioniSullaSpiaggia()->Count(false) > 1);
}

// One command for each opening: the first tap raises the flag and only the next Prepare lowers it,
// so a double tap, or a tap on another button while the timer runs, sends nothing more.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup::EseguiCmd(TCX_Affitti_Cmd_Enum a_cmd) {
    if (FOnCmdProc_Timer_Running) return;
    FOnCmdProc_Timer_Running = true;
    const int32_t num = FPSS_NumeroProgressivo;
    // The command leaves from the timer, once the button's click has been dealt with, and with the
    // number read at the tap, even if Prepare has since set another.
    TTimerOneShot::Start(80, this, [this, a_cmd, num] {
        if (FOnCmdProc) FOnCmdProc(a_cmd, num);
    });
}

// --- list ---

TFrame_CX_SchedaPrenotazione_Affitti_Elenco::TFrame_CX_SchedaPrenotazione_Affitti_Elenco(QWidget* a_owner) : QWidget(a_owner) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    lv = new QListWidget(this);
    lv->setSelectionMode(QAbstractItemView::NoSelection);
    lv->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lv->setStyleSheet(u"QListWidget{background:#FFFFFF;border:none;}"_s);
    v->addWidget(lv);

    // The veil and the two popups are children left out of the layout, so they can lie over the
    // list; resizeEvent and the opening methods must place them by hand. An alpha of 51 out of 255
    // darkens the list by 20 percent.
    lyPopupOpaque = new QWidget(this);
    lyPopupOpaque->setObjectName(u"rPopupOpaque"_s);
    lyPopupOpaque->setAttribute(Qt::WA_StyledBackground, true);
    lyPopupOpaque->setStyleSheet(u"#rPopupOpaque{background:rgba(0,0,0,51);}"_s);
    lyPopupOpaque->hide();

    crPopup_Row_PSS = AffittiElenco_Callout(this, u"crPopup_Row_PSS"_s);
    auto* vp = new QVBoxLayout(crPopup_Row_PSS);
    vp->setContentsMargins(2, 2, 2, 2);
    auto* chiudiPosto = new QPushButton(u"✕"_s, crPopup_Row_PSS);
    chiudiPosto->setFlat(true);
    chiudiPosto->setFixedSize(32, 28);
    vp->addWidget(chiudiPosto, 0, Qt::AlignRight);
    FView_PSS_PopupContent = new TFrame_CX_SchedaPrenotazione_Affitti_Elenco_PostoPopup(crPopup_Row_PSS);
    vp->addWidget(FView_PSS_PopupContent);
    crPopup_Row_PSS->resize(360, 296);
    // A spot command fills the second argument and passes 0 as the third; an equipment command
    // does the reverse. The popups close first, so the receiver finds none of them on show.
    FView_PSS_PopupContent->FOnCmdProc = [this](TCX_Affitti_Cmd_Enum a_cmd, int32_t a_num) {
        ChiudiTuttiIPopup();
        if (FOnCmdProc) FOnCmdProc(a_cmd, a_num, 0);
    };

    crPopupRisorsa = AffittiElenco_Callout(this, u"crPopupRisorsa"_s);
    auto* vr = new QVBoxLayout(crPopupRisorsa);
    vr->setContentsMargins(10, 2, 10, 10);
    auto* chiudiRisorsa = new QPushButton(u"✕"_s, crPopupRisorsa);
    chiudiRisorsa->setFlat(true);
    chiudiRisorsa->setFixedSize(32, 28);
    vr->addWidget(chiudiRisorsa, 0, Qt::AlignRight);
    sbtnModificaDate = AffittiElenco_Pulsante(u"Modifica date"_s, u"#1E90FF"_s, crPopupRisorsa);
    sbtnResourceRow_Delete = AffittiElenco_Pulsante(u"Elimina risorsa"_s, u"#FF4500"_s, crPopupRisorsa);
    vr->addWidget(sbtnModificaDate);
    vr->addWidget(sbtnResourceRow_Delete);
    crPopupRisorsa->resize(300, 160);

    connect(chiudiPosto, &QPushButton::clicked, this, [this] { ChiudiTuttiIPopup(); });
    connect(chiudiRisorsa, &QPushButton::clicked, this, [this] { ChiudiTuttiIPopup(); });
    // Esc closes the pop-up on show as its cross does, and leaves the card open.
    for (QPushButton* chiudi : {chiudiPosto, chiudiRisorsa}) {
        chiudi->setToolTip(u"Chiudi"_s);
        TKitTastiera::SegnaChiusura(chiudi);
    }
    // Shared by both equipment buttons; the connections below hold copies of it, so it outlives
    // the constructor. The position comes from the field PremiAzioni filled and is fixed here,
    // before the timer starts. Further taps are dropped until the timer fires.
    const auto risorsaCmd = [this](TCX_Affitti_Cmd_Enum a_cmd) {
        if (FRisorsa_Cmd_InCorso) return;
        FRisorsa_Cmd_InCorso = true;
        const int32_t pos = FPrenotazioneRisorsa_PosOrd_Popup;
        TTimerOneShot::Start(80, this, [this, a_cmd, pos] {
            // Unlike the spot popup, nothing lowers this flag on opening, so it is done here,
            // ahead of the command: the buttons work again even if the receiver throws.
            FRisorsa_Cmd_InCorso = false;
            ChiudiTuttiIPopup();
            if (FOnCmdProc) FOnCmdProc(a_cmd, 0, pos);
        });
    };
    connect(sbtnModificaDate, &QPushButton::clicked, this, [risorsaCmd] { risorsaCmd(TCX_Affitti_Cmd_Enum::cxacmd_RISORSA_ModificaDate); });
    connect(sbtnResourceRow_Delete, &QPushButton::clicked, this, [risorsaCmd] { risorsaCmd(TCX_Affitti_Cmd_Enum::cxacmd_RISORSA_Elimina); });
}

TFrame_CX_SchedaPrenotazione_Affitti_Elenco::~TFrame_CX_SchedaPrenotazione_Affitti_Elenco() = default;

void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    lyPopupOpaque->setGeometry(rect());
    // A hidden popup needs no move: it is centred when it opens.
    if (crPopup_Row_PSS->isVisible()) Posiziona(crPopup_Row_PSS);
    if (crPopupRisorsa->isVisible()) Posiziona(crPopupRisorsa);
}

// The clone keeps the rows independent of later changes to a_po, which show only after another
// Prepare. The day list is just pointed to, so it must live until the next Prepare or Clear.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::Prepare(const TPrenotazione* a_po, const TAggiungiGG_Day_List* a_dayList) {
    FBookingCopy = a_po ? a_po->DeepClone() : nullptr;
    FDayList_Weak = a_dayList;
    ChiudiTuttiIPopup();
    FPrepared = true;
    FView_PSS_Popup_Show_Executing = false;
    Ricostruisci();
}

// Unlike Prepare, it takes no new copy and leaves an open popup on show.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::UpdateFromPO() {
    FView_PSS_Popup_Show_Executing = false;
    Ricostruisci();
}

// With the rows gone PremiAzioni finds no id, and with the copy gone a spot popup still waiting on
// its timer does not open.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::Clear() {
    FBookingCopy.reset();
    FDayList_Weak = nullptr;
    FRighe.clear();
    lv->clear();
}

void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::ChiudiTuttiIPopup() {
    crPopup_Row_PSS->hide();
    crPopupRisorsa->hide();
    lyPopupOpaque->hide();
}

void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::Ricostruisci() {
    // Painting is held back while the rows are replaced one by one. It must be switched on again
    // at the end, which a failed build also reaches, since both handlers fall through to a loop
    // over no rows.
    lv->setUpdatesEnabled(false);
    lv->clear();
    FRighe.clear();
    // A booking the rows cannot be made of is reported; the list stays empty and usable.
    try {
        // FRighe was emptied above and is assigned only if the build succeeds, so after an
        // exception no half-made rows remain.
        FRighe = TCX_Affitti_Elenco_Righe::Costruisci(FBookingCopy.get(), FDayList_Weak);
    } catch (const Exception& e) {
        AffittiElenco_MostraErrore(e.Message());
    } catch (const std::exception& e) {
        AffittiElenco_MostraErrore(QString::fromUtf8(e.what()));
    }
    for (const TCX_Affitti_Elenco_Riga& r : FRighe) {
        // Creating the item with lv as parent appends it. The list owns the item and the widget
        // set on it, so lv->clear() disposes of both at the next rebuild.
        auto* item = new QListWidgetItem(lv);
        if (r.IsHeader()) {
            // A separator is a header without text: a white gap 12 high, where a titled header is
            // a band 28 high. The height must be fixed before the size hint reads it back.
            auto* l = new QLabel(r.Separatore ? QString() : r.Text);
            l->setAlignment(r.Centrato ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            l->setStyleSheet(r.Separatore ? u"background:#FFFFFF;"_s
                                          : u"background:#EEF2FE;color:#3A3A3A;font-weight:bold;padding:4px 8px;"_s);
            l->setFixedHeight(r.Separatore ? 12 : 28);
            item->setSizeHint(QSize(10, l->height()));
            lv->setItemWidget(item, l);
            continue;
        }
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(6, 4, 6, 4);
        auto* img = new QLabel(w);
        img->setFixedSize(48, 48);
        // With no name, no file or an unreadable picture the label stays blank but keeps its 48 by
        // 48, so the texts of all rows start at the same place.
        if (!r.ImageName.isEmpty() && QFileInfo::exists(r.ImageName)) {
            QPixmap p(r.ImageName);
            if (!p.isNull()) img->setPixmap(p.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        h->addWidget(img);
        auto* testi = new QVBoxLayout;
        auto* t = new QLabel(r.Text, w);
        t->setStyleSheet(u"font-size:14px;font-weight:bold;color:#202020;"_s);
        auto* d = new QLabel(r.Detail, w);
        d->setStyleSheet(u"font-size:12px;color:#606060;"_s);
        d->setWordWrap(true);
        testi->addWidget(t);
        testi->addWidget(d);
        h->addLayout(testi, 1);
        if (r.AzioniVisibili) {
            auto* b = new QPushButton(u"AZIONI ▽"_s, w);
            b->setFixedWidth(130);
            b->setCursor(Qt::PointingHandCursor);
            b->setStyleSheet(u"QPushButton{color:#1E90FF;border:1px solid #1E90FF;border-radius:4px;padding:6px;background:#FFFFFF;}"_s);
            // The id is copied, not the row: r lives in FRighe, which the next rebuild empties,
            // while the button looks its row up again at the tap.
            const int32_t id = r.ViewModelId;
            connect(b, &QPushButton::clicked, this, [this, id] { PremiAzioni(id); });
            h->addWidget(b);
        }
        item->setSizeHint(QSize(10, 80));
        lv->setItemWidget(item, w);
    }
    lv->setUpdatesEnabled(true);
}

// Ids of zero or less are ignored, and so is an id with no row. The first matching row that is not
// a header decides alone, and its flags are checked here too, since a call need not come from a
// visible button.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::PremiAzioni(int32_t a_viewModelId) {
    if (a_viewModelId <= 0) return;
    for (const TCX_Affitti_Elenco_Riga& r : FRighe) {
        if (r.IsHeader() || r.ViewModelId != a_viewModelId) continue;
        if (!r.AzioniVisibili) return;
        if (r.RowKind == TAffittiElenco_Kind::rvmk_PSS) {
            const int32_t num = r.PSS_NumeroProgressivo;
            // Opened from the timer, after the tap is over; ApriPopupPosto then checks that the
            // spot is in the copy.
            TTimerOneShot::Start(80, this, [this, num] { ApriPopupPosto(num); });
        } else if (r.RowKind == TAffittiElenco_Kind::rvmk_PR && r.RisorsaNelPacchetto_PuoiAprirePopupAzioni) {
            // The equipment callout shows no data of its own, so this field is what ties its two
            // buttons to the row: they read it when tapped.
            FPrenotazioneRisorsa_PosOrd_Popup = r.RisorsaNelPacchetto_PosizioneOrdinale;
            const int32_t pos = r.RisorsaNelPacchetto_PosizioneOrdinale;
            TTimerOneShot::Start(80, this, [this, pos] { ApriPopupRisorsa(pos); });
        }
        return;
    }
}

// Centres the popup, but never left of or above the list's corner. In a list of 800 by 600 a popup
// of 360 by 296 goes to 220, 152; in one 300 wide the -30 becomes 0, so its left edge and not its
// middle stays in view.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::Posiziona(QWidget* a_popup) {
    a_popup->move(qMax(0, (width() - a_popup->width()) / 2), qMax(0, (height() - a_popup->height()) / 2));
}

void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::ApriPopupPosto(int32_t a_num) {
    // Stops a second opening from starting inside the first; Prepare and UpdateFromPO lower the
    // flag as well.
    if (FView_PSS_Popup_Show_Executing) return;
    FView_PSS_Popup_Show_Executing = true;
    crPopup_Row_PSS->hide();
    // The number comes from a tap made before the timer, and the copy may have been replaced
    // since: a spot no longer in it opens nothing.
    if (FBookingCopy && FBookingCopy->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_num)) {
        FView_PSS_PopupContent->Prepare(FBookingCopy.get(), a_num);
        lyPopupOpaque->setGeometry(rect());
        // The order of raising matters: the veil goes over the list first, then the popup over the
        // veil. The other way round the veil would cover the popup and take its taps.
        lyPopupOpaque->raise();
        lyPopupOpaque->show();
        Posiziona(crPopup_Row_PSS);
        crPopup_Row_PSS->raise();
        crPopup_Row_PSS->show();
        crPopupRisorsa->hide();
    }
    FView_PSS_Popup_Show_Executing = false;
}

// The argument is not needed, as PremiAzioni has already stored the position for the buttons. The
// veil is raised before the callout, and the spot popup is hidden so that only one of the two is
// on show.
void TFrame_CX_SchedaPrenotazione_Affitti_Elenco::ApriPopupRisorsa(int32_t) {
    crPopupRisorsa->hide();
    lyPopupOpaque->setGeometry(rect());
    lyPopupOpaque->raise();
    lyPopupOpaque->show();
    Posiziona(crPopupRisorsa);
    crPopupRisorsa->raise();
    crPopupRisorsa->show();
    crPopup_Row_PSS->hide();
}
