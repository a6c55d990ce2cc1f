/*
 * Shows one booking in a panel over the map and runs the cancel and delete commands on it. Prepare
 * empties the panel and loads the booking on a pool task; the result returns through the
 * main-thread queue, fills the labels and enables the controls. A menu choice passes through a 50
 * ms timer to Azione_Esegui, which checks the operator's right, works on a pool task and ends by
 * queuing a close request to the owner. The pool tasks never touch the panel's members: FVivo
 * tells their queued replies whether the panel still exists, and FCaricamento discards the replies
 * of superseded loadings.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_BookingDirectCmd_Unit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "App/BeachView_BookingDirectCmd_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_BookingDirectCmd_Unit_detail {

// The small grey caption above a value; the parent owns it, so callers only place it in a layout.
QLabel* Didascalia(QWidget* a_p, const QString& a_t) {
    auto* l = new QLabel(a_t, a_p);
    l->setStyleSheet(u"color:#555555;font-size:12px;"_s);
    return l;
}

// Builds a menu entry as a button that carries its own labels, because a QToolButton's text cannot
// combine a title with a smaller, wrapped note. An empty a_nota gives a title-only entry.
QToolButton* VoceMenu(QWidget* a_p, const QString& a_t, const QString& a_nota) {
    // The entry and its note below it, wrapped within the menu's width.
    auto* b = new QToolButton(a_p);
    // A tool button computes its size from its own text and icon, not from the labels laid out
    // inside it, so the height is set by hand: 44 for the title alone, 72 with a note.
    b->setMinimumHeight(a_nota.isEmpty() ? 44 : 72);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setStyleSheet(u"QToolButton{border:none;border-bottom:1px solid #E0E0E0;}"
                     u"QLabel{color:#1E90FF;font-size:14px;} QLabel#nota{color:#666666;font-size:11px;}"
                     u"QLabel:disabled{color:#AAAAAA;}"_s);
    auto* l = new QVBoxLayout(b);
    l->setContentsMargins(8, 4, 8, 4);
    l->setSpacing(2);
    auto* t = new QLabel(a_t, b);
    // Mouse events pass through the label, so a press on the text reaches the button.
    t->setAttribute(Qt::WA_TransparentForMouseEvents);
    t->setAlignment(Qt::AlignCenter);
    l->addWidget(t);
    if (!a_nota.isEmpty()) {
        auto* n = new QLabel(a_nota, b);
        // This object name is what the QLabel#nota rule of the button's style sheet matches.
        n->setObjectName(u"nota"_s);
        n->setWordWrap(true);
        n->setAlignment(Qt::AlignCenter);
        n->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->addWidget(n);
    }
    // The button itself has no text, so assistive tools get the title from here.
    b->setAccessibleName(a_t);
    return b;
}

}  // namespace Frame_StatoSpiaggia_BookingDirectCmd_Unit_detail

using namespace Frame_StatoSpiaggia_BookingDirectCmd_Unit_detail;

// Fills in the dependencies the caller left empty, builds the widgets and leaves the controls
// disabled until a loading ends. The initial command is not the delete one, so nothing opens the
// menu unless Prepare asks for it.
TFrame_StatoSpiaggia_BookingDirectCmd::TFrame_StatoSpiaggia_BookingDirectCmd(QWidget* a_parent, TDipendenze a_dip)
    : QWidget(a_parent), FDip(std::move(a_dip)), FBookingCmdId(TBeachView_SharedState_MsgID::bvssmid_Booking_Tel),
      FVivo(std::make_shared<bool>(true)) {
    // The factory is called on a pool thread, once for each loading or action, so a replacement
    // must be callable there. The right check and the link opener run on the main thread.
    if (!FDip.RepositoryController) FDip.RepositoryController = [] { return AppServices().CreateBookingRepositoryController(); };
    if (!FDip.PuoModificarePrenotazioni)
        FDip.PuoModificarePrenotazioni = [] {
            // Without a password controller the right is denied.
            const TPassword_Controller* pc = TPassword_Controller::Instance();
            return pc && pc->UltimoAccesso_PuoModificarePrenotazioni();
        };
    if (!FDip.ApriLink) FDip.ApriLink = [](const QUrl& u) { return TDefaultBrowser::Open(u); };
    setObjectName(u"BookingDirectCmd"_s);
    // A plain QWidget subclass paints its style-sheet background only with this attribute. The
    // "#name" selectors keep each background from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#BookingDirectCmd{background:#F2F2F2;}"_s);
    // The panel is still hidden, so Qt holds the resize event back until it is shown. By then the
    // overlay and the popup that resizeEvent uses exist.
    resize(352, 544);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* header = new QWidget(this);
    header->setObjectName(u"rDetailHeaderName"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"#rDetailHeaderName{background:#B4BEC0;}"_s);
    auto* hl = new QGridLayout(header);
    hl->addWidget(new QLabel(u"Ospite"_s, header), 0, 0);
    edtCustomerName = new QLineEdit(header);
    edtCustomerName->setPlaceholderText(u"Nome ospite visualizzato e stampato"_s);
    edtCustomerName->setClearButtonEnabled(true);
    // The name is only displayed here; no code reads an edited value back.
    edtCustomerName->setReadOnly(true);
    sbtnMenu = new QToolButton(header);
    sbtnMenu->setText(u"Menu"_s);
    hl->addWidget(edtCustomerName, 1, 0);
    hl->addWidget(sbtnMenu, 1, 1);
    v->addWidget(header);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->setContentsMargins(14, 12, 14, 12);
    g->setVerticalSpacing(4);
    txtTelValue = new QLabel(corpo);
    txtEmailValue = new QLabel(corpo);
    txtDomiciliatoPressoValue = new QLabel(corpo);
    txtDetailBookingState = new QLabel(corpo);
    for (QLabel* l : {txtTelValue, txtEmailValue, txtDomiciliatoPressoValue, txtDetailBookingState})
        l->setStyleSheet(u"font-size:15px;"_s);
    sbtnDetail_Skype = new QToolButton(corpo);
    sbtnDetail_Skype->setText(u"Telefona"_s);
    sbtnDetail_email = new QToolButton(corpo);
    sbtnDetail_email->setText(u"Scrivi"_s);
    g->addWidget(Didascalia(corpo, u"Cellulare"_s), 0, 0);
    g->addWidget(txtTelValue, 1, 0);
    g->addWidget(sbtnDetail_Skype, 1, 1);
    g->addWidget(Didascalia(corpo, u"e-mail"_s), 2, 0);
    g->addWidget(txtEmailValue, 3, 0);
    g->addWidget(sbtnDetail_email, 3, 1);
    g->addWidget(Didascalia(corpo, u"Alloggia presso"_s), 4, 0);
    g->addWidget(txtDomiciliatoPressoValue, 5, 0);
    g->addWidget(Didascalia(corpo, u"Stato"_s), 6, 0);
    g->addWidget(txtDetailBookingState, 7, 0);
    // The empty last row takes the spare height and keeps the captions and values together at the
    // top.
    g->setRowStretch(8, 1);
    v->addWidget(corpo, 1);
    auto* bottom = new QWidget(this);
    auto* bl = new QHBoxLayout(bottom);
    bl->addStretch(1);
    btnDetailCancel = new QToolButton(bottom);
    btnDetailCancel->setText(u"Chiudi"_s);
    btnDetailCancel->setMinimumSize(100, 36);
    bl->addWidget(btnDetailCancel);
    v->addWidget(bottom);

    // The overlay and the popup belong to no layout, since they must lie over the other controls.
    // resizeEvent and Menu_Mostra place them by hand.
    rOpaqueScreen = new QWidget(this);
    rOpaqueScreen->setObjectName(u"rOpaqueScreenDC"_s);
    rOpaqueScreen->setAttribute(Qt::WA_StyledBackground);
    rOpaqueScreen->setStyleSheet(u"#rOpaqueScreenDC{background:rgba(0,0,0,51);}"_s);
    rOpaqueScreen->hide();
    PopupAdd = new QWidget(this);
    PopupAdd->setObjectName(u"PopupAdd"_s);
    PopupAdd->setAttribute(Qt::WA_StyledBackground);
    PopupAdd->setStyleSheet(u"#PopupAdd{background:white;border:1px solid silver;border-radius:6px;}"_s);
    PopupAdd->setFixedSize(235, 355);
    auto* pl = new QVBoxLayout(PopupAdd);
    pl->setContentsMargins(6, 6, 6, 6);
    auto* conferma = new QLabel(u"Conferma"_s, PopupAdd);
    conferma->setAlignment(Qt::AlignCenter);
    conferma->setStyleSheet(u"font-weight:bold;font-size:15px;"_s);
    pl->addWidget(conferma);
    sbtnPopup_Annulla = VoceMenu(PopupAdd, u"Annulla la prenotazione"_s, u"Conserva i dati del cliente e i pagamenti."_s);
    sbtnPopup_Delete = VoceMenu(PopupAdd, u"Elimina la prenotazione"_s, u"Elimina anche i dati del cliente e i pagamenti."_s);
    sbtnPopupAdd_Cancel = VoceMenu(PopupAdd, u"Chiudi questo menu"_s, QString());
    pl->addWidget(sbtnPopup_Annulla);
    pl->addWidget(sbtnPopup_Delete);
    // The stretch pushes the closing entry to the bottom, away from the two actions on the
    // booking.
    pl->addStretch(1);
    pl->addWidget(sbtnPopupAdd_Cancel);
    PopupAdd->hide();

    connect(btnDetailCancel, &QToolButton::clicked, this, [this] { btnDetailCancelClick(); });
    connect(sbtnMenu, &QToolButton::clicked, this, [this] { Menu_Mostra(); });
    connect(sbtnDetail_Skype, &QToolButton::clicked, this, [this] { sbtnDetail_SkypeClick(); });
    connect(sbtnDetail_email, &QToolButton::clicked, this, [this] { sbtnDetail_emailClick(); });
    connect(sbtnPopup_Annulla, &QToolButton::clicked, this, [this] { sbtnPopup_AnnullaClick(); });
    connect(sbtnPopup_Delete, &QToolButton::clicked, this, [this] { sbtnPopup_DeleteClick(); });
    connect(sbtnPopupAdd_Cancel, &QToolButton::clicked, this, [this] { sbtnPopupAdd_CancelClick(); });
    AbilitaControlli(false);
}

// Clears the shared flag first, so a reply that finds it during destruction stops; afterwards its
// weak pointer no longer locks.
TFrame_StatoSpiaggia_BookingDirectCmd::~TFrame_StatoSpiaggia_BookingDirectCmd() {
    *FVivo = false;
    FOnCloseProc = nullptr;
    FOnSaveProc = nullptr;
}

// Keeps the overlay over the whole panel and the popup centred, 20 pixels above the middle. At 352
// x 544 the 235 x 355 popup goes to x = 58, y = 94 - 20 = 74; in a low panel y stops at 0.
void TFrame_StatoSpiaggia_BookingDirectCmd::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    rOpaqueScreen->setGeometry(rect());
    PopupAdd->move((width() - PopupAdd->width()) / 2, std::max(0, (height() - PopupAdd->height()) / 2 - 20));
}

// The injected callback wins over the dialog service; with neither, the text is dropped.
void TFrame_StatoSpiaggia_BookingDirectCmd::Messaggio(const QString& a_testo) {
    if (FDip.MostraMessaggio) FDip.MostraMessaggio(a_testo);
    else if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// Creates the wait animation at its first use, with the form that holds the panel at that moment.
// Later calls reuse it until Chiudi_Accoda releases it.
void TFrame_StatoSpiaggia_BookingDirectCmd::Attesa_Mostra(const QString& a_testo) {
    if (!FWaitAniController)
        FWaitAniController = std::make_unique<TWaitCenterAnimationController>(TGetParentFormHelper::GetParentForm(this));
    FWaitAniController->Show(a_testo);
}

void TFrame_StatoSpiaggia_BookingDirectCmd::Attesa_Nascondi() {
    if (FWaitAniController) FWaitAniController->Hide();
}

// The name and "Chiudi" follow a_on alone. The menu also needs a loaded booking, and the call and
// e-mail buttons a non-empty number or address. It must therefore be called again whenever
// FBooking changes.
void TFrame_StatoSpiaggia_BookingDirectCmd::AbilitaControlli(bool a_on) {
    edtCustomerName->setEnabled(a_on);
    btnDetailCancel->setEnabled(a_on);
    sbtnMenu->setEnabled(a_on && FBooking);
    sbtnDetail_Skype->setEnabled(a_on && FBooking && !FBooking->OspiteTelefono().isEmpty());
    sbtnDetail_email->setEnabled(a_on && FBooking && !FBooking->OspiteEmail().isEmpty());
}

// Copies FBooking to the labels; with no booking it clears them, so the previous guest's data does
// not stay on view.
void TFrame_StatoSpiaggia_BookingDirectCmd::MostraBooking() {
    if (!FBooking) {
        for (QLabel* l : {txtTelValue, txtEmailValue, txtDomiciliatoPressoValue, txtDetailBookingState}) l->clear();
        edtCustomerName->clear();
        return;
    }
    edtCustomerName->setText(FBooking->OspiteNome);
    txtTelValue->setText(FBooking->OspiteTelefono());
    txtEmailValue->setText(FBooking->OspiteEmail());
    // A booking may have no customer record; the lodging is then left empty.
    txtDomiciliatoPressoValue->setText(FBooking->ClienteNellaPO() ? FBooking->ClienteNellaPO()->DomiciliatoPresso : QString());
    txtDetailBookingState->setText(TBookingDirectCmd::StatoTesto(FBooking->Stato()));
}

QString TFrame_StatoSpiaggia_BookingDirectCmd::TestoStato() const { return txtDetailBookingState->text(); }
QString TFrame_StatoSpiaggia_BookingDirectCmd::TestoNome() const { return edtCustomerName->text(); }

// May be called again while an earlier loading runs: the earlier task goes on, but its result is
// ignored.
void TFrame_StatoSpiaggia_BookingDirectCmd::Prepare(const QString& a_bookingId, TBeachView_SharedState_MsgID a_bookingCmdId) {
    FBookingId = a_bookingId;
    FBookingCmdId = a_bookingCmdId;
    FBooking.reset();
    MostraBooking();
    AbilitaControlli(false);
    Menu_Nascondi();
    Attesa_Mostra(u"Attendere.."_s);
    FCaricamento_InCorso = true;
    // Each loading takes the next number. If a second Prepare raises the counter from 1 to 2, the
    // reply carrying 1 no longer matches and is discarded.
    const int32_t caricamento = ++FCaricamento;
    // The task works on copies of the factory and the id, because reading the members from the
    // pool thread would race with the main thread or outlive the panel.
    auto factory = FDip.RepositoryController;
    const QString id = a_bookingId;
    std::weak_ptr<bool> vivo = FVivo;
    QThreadPool::globalInstance()->start([this, factory, id, vivo, caricamento] {
        std::shared_ptr<TPrenotazione> b;
        try {
            auto ctrl = factory ? factory() : nullptr;
            QString errore;
            if (ctrl) b = TBookingDirectCmd::Carica(*ctrl, id, errore);
        } catch (const std::exception&) {
            b.reset();  // the panel stays empty with only "Chiudi"
        }
        // Posted to the application object, not to the panel, which may already be gone when the
        // task ends. The captured pointer is used only after the checks below, on the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, caricamento, b] {
                auto v = vivo.lock();
                if (!v || !*v || caricamento != FCaricamento) return;
                FCaricamento_InCorso = false;
                Attesa_Nascondi();
                // The panel keeps its own deep copy, or null when the loading failed or found
                // nothing.
                FBooking = b ? b->DeepClone() : nullptr;
                MostraBooking();
                AbilitaControlli(FBooking != nullptr);
                // AbilitaControlli(false) also disables "Chiudi"; after a failed loading the user
                // must still be able to leave.
                btnDetailCancel->setEnabled(true);
                if (FBooking && FBookingCmdId == TBeachView_SharedState_MsgID::bvssmid_Booking_Delete) Menu_Mostra();
            },
            Qt::QueuedConnection);
    });
}

// Asks the owner to close the panel, from the event loop. The animation is released before the
// owner's callback runs.
void TFrame_StatoSpiaggia_BookingDirectCmd::Chiudi_Accoda() {
    std::weak_ptr<bool> vivo = FVivo;
    // Never inside the panel's own handler: it may be freed by the close.
    QMetaObject::invokeMethod(
        this,
        [this, vivo] {
            auto v = vivo.lock();
            if (!v || !*v) return;
            FWaitAniController.reset();
            if (FOnCloseProc) FOnCloseProc();
        },
        Qt::QueuedConnection);
}

void TFrame_StatoSpiaggia_BookingDirectCmd::btnDetailCancelClick() { Chiudi_Accoda(); }

// Builds the number from the digits, plus a "+" met before any digit: "+39 (055) 12-34" becomes
// "+390551234". A text without digits or "+" gives the message instead of a call.
void TFrame_StatoSpiaggia_BookingDirectCmd::sbtnDetail_SkypeClick() {
    if (!FBooking) return;
    QString numero;
    for (QChar c : FBooking->OspiteTelefono())
        if (c.isDigit() || (c == u'+' && numero.isEmpty())) numero += c;
    if (numero.isEmpty()) {
        Messaggio(u"Numero di telefono assente."_s);
        return;
    }
    QUrl u;
    u.setScheme(u"skype"_s);
    u.setPath(numero);
    u.setQuery(u"call"_s);
    if (FDip.ApriLink) (void)FDip.ApriLink(u);
}

// Opens a message with a prepared body. When the address is missing or gives no valid link, the
// message still opens, with no recipient.
void TFrame_StatoSpiaggia_BookingDirectCmd::sbtnDetail_emailClick() {
    if (!FBooking) return;
    QUrl u;
    if (FBooking->OspiteEmail().isEmpty()) {
        Messaggio(u"Indirizzo e-mail assente."_s);
        u.setScheme(u"mailto"_s);
    } else {
        u = TDefaultBrowser::MailtoUrl(FBooking->OspiteEmail());
        if (!u.isValid()) {
            u = QUrl();
            u.setScheme(u"mailto"_s);
        }
    }
    QUrlQuery q;
    // QUrlQuery takes values in percent-encoded form, so the body is encoded first. Otherwise a
    // "&" or "%" in the text could be read as URL syntax.
    q.addQueryItem(u"body"_s, QString::fromLatin1(QUrl::toPercentEncoding(TBookingDirectCmd::EmailTesto(*FBooking))));
    u.setQuery(q);
    if (FDip.ApriLink) (void)FDip.ApriLink(u);
}

bool TFrame_StatoSpiaggia_BookingDirectCmd::Menu_Visibile() const { return PopupAdd->isVisible(); }

// Does nothing when the menu is already open. The two actions are enabled afresh at each opening,
// from the booking's present state.
void TFrame_StatoSpiaggia_BookingDirectCmd::Menu_Mostra() {
    if (PopupAdd->isVisible()) return;
    rOpaqueScreen->setGeometry(rect());
    // The overlay is raised before the popup: it covers the panel's controls and keeps clicks off
    // them, while the popup ends up on top of it.
    rOpaqueScreen->raise();
    rOpaqueScreen->show();
    sbtnPopup_Annulla->setEnabled(TBookingDirectCmd::PuoiAnnullare(FBooking.get()));
    sbtnPopup_Delete->setEnabled(TBookingDirectCmd::PuoiEliminare(FBooking.get()));
    PopupAdd->move((width() - PopupAdd->width()) / 2, std::max(0, (height() - PopupAdd->height()) / 2 - 20));
    PopupAdd->raise();
    PopupAdd->show();
}

void TFrame_StatoSpiaggia_BookingDirectCmd::Menu_Nascondi() {
    PopupAdd->hide();
    rOpaqueScreen->hide();
}

// The flag is set at the click, not when the timer fires, so a second click on any menu entry
// within the 50 ms starts nothing. Azione_Esegui clears it on each of its exits.
void TFrame_StatoSpiaggia_BookingDirectCmd::sbtnPopup_AnnullaClick() {
    if (FAnnullaPrenotazione_InCorso) return;
    FAnnullaPrenotazione_InCorso = true;
    TTimerOneShot::Start(50, this, [this] { Azione_Esegui(false); });
}

void TFrame_StatoSpiaggia_BookingDirectCmd::sbtnPopup_DeleteClick() {
    if (FAnnullaPrenotazione_InCorso) return;
    FAnnullaPrenotazione_InCorso = true;
    TTimerOneShot::Start(50, this, [this] { Azione_Esegui(true); });
}

// Shares the same flag, so closing the menu and acting on the booking exclude each other.
void TFrame_StatoSpiaggia_BookingDirectCmd::sbtnPopupAdd_CancelClick() {
    if (FAnnullaPrenotazione_InCorso) return;
    FAnnullaPrenotazione_InCorso = true;
    TTimerOneShot::Start(50, this, [this] {
        Menu_Nascondi();
        FAnnullaPrenotazione_InCorso = false;
        // When the panel was opened for a deletion, leaving the menu closes the panel too; for the
        // other commands the details stay on view.
        if (FBookingCmdId == TBeachView_SharedState_MsgID::bvssmid_Booking_Delete) Chiudi_Accoda();
    });
}

void TFrame_StatoSpiaggia_BookingDirectCmd::Azione_Esegui(bool a_elimina) {
    Menu_Nascondi();
    if (!FBooking) {
        FAnnullaPrenotazione_InCorso = false;
        return;
    }
    // The right is checked when the action runs, not when the menu opens. A refusal leaves the
    // panel open and usable.
    if (!FDip.PuoModificarePrenotazioni || !FDip.PuoModificarePrenotazioni()) {
        Messaggio(TBookingDirectCmd::TestoNonAutorizzato());
        FAnnullaPrenotazione_InCorso = false;
        return;
    }
    Attesa_Mostra(u"Attendere.."_s);
    AbilitaControlli(false);
    auto factory = FDip.RepositoryController;
    // The task gets its own copy, so a later change of FBooking cannot reach it. The cancellation
    // needs the whole booking, the deletion only the id.
    std::shared_ptr<const TPrenotazione> booking(FBooking->DeepClone());
    const QString id = FBookingId;
    std::weak_ptr<bool> vivo = FVivo;
    QThreadPool::globalInstance()->start([this, factory, booking, id, a_elimina, vivo] {
        TBookingDirectCmd_Esito esito;
        try {
            auto ctrl = factory ? factory() : nullptr;
            // Thrown inside the try, so a missing repository reaches the user by the same path as
            // a failed action: as the outcome's message.
            if (!ctrl) throw Exception(u"Archivio prenotazioni non disponibile."_s);
            esito = a_elimina ? TBookingDirectCmd::Elimina(*ctrl, id) : TBookingDirectCmd::Annulla(*ctrl, *booking);
        } catch (const std::exception& e) {
            esito.Ok = false;
            esito.Messaggio = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(
            qApp,
            [this, vivo, esito, a_elimina] {
                auto v = vivo.lock();
                if (!v || !*v) return;
                Attesa_Nascondi();
                if (esito.Ok) {
                    // Runs directly, and the lines below still use the panel: the owner must not
                    // destroy it here, but wait for FOnCloseProc.
                    if (FOnSaveProc) FOnSaveProc(a_elimina);
                } else {
                    Messaggio(esito.Messaggio);
                }
                MostraBooking();
                FAnnullaPrenotazione_InCorso = false;
                // After either action the panel asks to be closed, whatever the outcome.
                Chiudi_Accoda();
            },
            Qt::QueuedConnection);
    });
}
