/*
 * Builds the menu's widgets, fills them from a definition and runs the exchange between a shown
 * menu and its screen. Mostra creates a frame, lets OnCreateMenu fill the definition and hands the
 * frame to the blurred-background menu; gaining a parent makes the frame lay itself out. A click
 * on a button travels as a TMenuInferioreAScomparsa_Message through the default TMessageManager to
 * SuMessaggio, which compares menu ids, hides the menu and calls OnCmd. A tap on the background
 * skips the message manager and calls OnCmd from a lambda set in Mostra.
 */
#include "UI/Kit/Frame_MenuInferioreAScomparsa_Unit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_BlurBackground_Menu_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kAltezzaSezione = 50;
constexpr int kAltezzaSeparatore = 11;
// Shared by the controllers, so two menus of different screens never get the same generated
// number.
std::atomic<int32_t> g_menuCounter{0};

// The fixed height takes effect at once, before any layout runs, so Prepara can add up the
// sections' height() while the frame is still hidden.
QWidget* NuovaSezione(QWidget* a_parent, const QString& a_name, int a_h) {
    auto* s = new QWidget(a_parent);
    s->setObjectName(a_name);
    s->setFixedHeight(a_h);
    return s;
}

// Installs the section's layout itself, so the section passed in must not have one yet. The
// margins leave the button 50 - 4 - 4 = 42 units of height.
QToolButton* NuovoPulsante(QWidget* a_section, const QString& a_name) {
    auto* b = new QToolButton(a_section);
    b->setObjectName(a_name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setCursor(Qt::PointingHandCursor);
    auto* l = new QHBoxLayout(a_section);
    l->setContentsMargins(12, 4, 12, 4);
    l->addWidget(b);
    return b;
}
}  // namespace

TFrame_MenuInferioreAScomparsa::TFrame_MenuInferioreAScomparsa(QWidget* a_parent)
    : QWidget(a_parent), FDefinizione(std::make_unique<TMenuInferioreAScomparsa_Definizione>()) {
    setObjectName(u"Frame_MenuInferioreAScomparsa"_s);
    resize(220, 276);
    // A QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(TKitStyle::FoglioDiStile_MenuInferioreAScomparsa());
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    lySezioneTitolo = NuovaSezione(this, u"lySezioneTitolo"_s, kAltezzaSezione);
    auto* rctTitolo = new QWidget(lySezioneTitolo);
    rctTitolo->setObjectName(u"rctTitolo"_s);
    rctTitolo->setAttribute(Qt::WA_StyledBackground);
    lblTitolo = new QLabel(rctTitolo);
    lblTitolo->setObjectName(u"lblTitolo"_s);
    lblTitolo->setAlignment(Qt::AlignCenter);
    auto* lt = new QVBoxLayout(lySezioneTitolo);
    // The 8 units at the bottom leave the title band 42 of the section's 50.
    lt->setContentsMargins(0, 0, 0, 8);
    lt->addWidget(rctTitolo);
    auto* lr = new QVBoxLayout(rctTitolo);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addWidget(lblTitolo);
    v->addWidget(lySezioneTitolo);

    for (int i = 0; i < 3; ++i) {
        lyCmd[i] = NuovaSezione(this, Format(u"lyCmd%d"_s, {i + 1}), kAltezzaSezione);
        sbtnComando[i] = NuovoPulsante(lyCmd[i], Format(u"sbtnComando%d"_s, {i + 1}));
        v->addWidget(lyCmd[i]);
    }

    lySezioneSeparatoreAnnulla = NuovaSezione(this, u"lySezioneSeparatoreAnnulla"_s, kAltezzaSeparatore);
    auto* line = new QWidget(lySezioneSeparatoreAnnulla);
    line->setObjectName(u"Line1"_s);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedHeight(1);
    auto* ls = new QVBoxLayout(lySezioneSeparatoreAnnulla);
    ls->setContentsMargins(12, 0, 12, 0);
    ls->addWidget(line);
    // Pushes the one-unit line to the top of the 11-unit section; the rest stays empty below it.
    ls->addStretch();
    v->addWidget(lySezioneSeparatoreAnnulla);

    lySezioneAnnulla = NuovaSezione(this, u"lySezioneAnnulla"_s, kAltezzaSezione);
    sbtnAnnulla = NuovoPulsante(lySezioneAnnulla, u"sbtnAnnulla"_s);
    v->addWidget(lySezioneAnnulla);
    // Takes up spare height, so the visible sections stay packed at the top when others are
    // hidden.
    v->addStretch();

    // The four buttons share one handler, which tells them apart by the tag that Prepara stores on
    // them.
    for (QAbstractButton* b : {sbtnComando[0], sbtnComando[1], sbtnComando[2], sbtnAnnulla})
        QObject::connect(b, &QAbstractButton::clicked, this, [this, b] { InviaComando(b); });
}

TFrame_MenuInferioreAScomparsa::~TFrame_MenuInferioreAScomparsa() = default;

QWidget* TFrame_MenuInferioreAScomparsa::SezioneComando(int a_n) const {
    return a_n >= 1 && a_n <= 3 ? lyCmd[a_n - 1] : nullptr;
}

QAbstractButton* TFrame_MenuInferioreAScomparsa::PulsanteComando(int a_n) const {
    return a_n >= 1 && a_n <= 3 ? sbtnComando[a_n - 1] : nullptr;
}

// The definition has to be filled before the frame gets its parent, because this event triggers
// the one layout pass. The parent test skips the event sent when the frame is taken out of a
// parent. A parent given to the constructor does not arrive here, since this override is not yet
// active while the QWidget base is being built; such a frame needs a direct call of Prepara.
void TFrame_MenuInferioreAScomparsa::changeEvent(QEvent* a_event) {
    QWidget::changeEvent(a_event);
    if (a_event->type() == QEvent::ParentChange && parentWidget()) Prepara();
}

void TFrame_MenuInferioreAScomparsa::Prepara() {
    if (FPreparato) return;
    // Changes made to the definition after this point no longer reach the widgets.
    FPreparato = true;
    const TMenuInferioreAScomparsa_Definizione& d = *FDefinizione;
    lySezioneTitolo->setVisible(!d.Title().isEmpty());
    lblTitolo->setText(d.Title());
    const TMenuInferioreAScomparsa_Definizione_Item* items[3] = {d.MenuItem1(), d.MenuItem2(), d.MenuItem3()};
    for (int i = 0; i < 3; ++i) {
        lyCmd[i]->setVisible(items[i]->Visible());
        // A hidden command gets neither text nor tag; it cannot be clicked, so InviaComando never
        // reads them.
        if (!items[i]->Visible()) continue;
        sbtnComando[i]->setText(items[i]->Text());
        TKitControlHelper::SetTag(sbtnComando[i], items[i]->MenuItemId());
    }
    const bool annulla = d.MenuItemCancel()->Visible();
    lySezioneSeparatoreAnnulla->setVisible(annulla);
    lySezioneAnnulla->setVisible(annulla);
    sbtnAnnulla->setText(d.MenuItemCancel()->Text());
    TKitControlHelper::SetTag(sbtnAnnulla, d.MenuItemCancel()->MenuItemId());

    // Sections have no margins of their own: the height is the visible sections' heights plus 10.
    int h = 10;
    // isVisibleTo ignores that the frame itself is not on screen yet; isVisible would be false for
    // each section and leave a height of 10. With a title, two commands and cancel the sum is 10 +
    // 50 + 2 * 50 + 11 + 50 = 221.
    for (const QWidget* s :
         {lySezioneTitolo, lyCmd[0], lyCmd[1], lyCmd[2], lySezioneSeparatoreAnnulla, lySezioneAnnulla})
        if (s->isVisibleTo(this)) h += s->height();
    resize(width(), h);
}

// Turns a click into a message: the button's tag is the command id, and the menu id lets a
// controller recognise its own current menu.
void TFrame_MenuInferioreAScomparsa::InviaComando(QAbstractButton* a_button) {
    (void)TUIExceptionGuard::Esegui(u"TFrame_MenuInferioreAScomparsa"_s, [&] {
        const TMenuInferioreAScomparsa_Message msg(FDefinizione->MenuId(), int32_t(TKitControlHelper::Tag(a_button)),
                                                   FDefinizione->UserData_Int());
        TMessageManager::DefaultManager().SendMessage(this, msg);
    });
}

// --- controller ---

void TMenuInferioreAScomparsa_Controller::TDatiLocali_Record::Inizializza() {
    FInizializzato = true;
    FMenuInferioreAScomparsaController.reset();
}

void TMenuInferioreAScomparsa_Controller::TDatiLocali_Record::Deinizializza() {
    // After a first call the pointer is null, so a second call ends here.
    if (!FMenuInferioreAScomparsaController) return;
    FInizializzato = false;
    // Drops the callbacks and the subscription while the controller is still whole, before it is
    // destroyed.
    FMenuInferioreAScomparsaController->PrimaDiChiamareFree();
    FMenuInferioreAScomparsaController.reset();
}

TMenuInferioreAScomparsa_Controller::TMenuInferioreAScomparsa_Controller() = default;

TMenuInferioreAScomparsa_Controller::~TMenuInferioreAScomparsa_Controller() {
    // The subscribed lambda holds this, so it must be gone from the message manager before the
    // object is.
    Disiscrivi();
    FMenuInferioreAScomparsaController.reset();
}

// An id of -1 means not subscribed, which lets the hide, teardown and error paths call this in any
// order and more than once.
void TMenuInferioreAScomparsa_Controller::Disiscrivi() {
    if (FMenuInferioreAScomparsa_MessageSId == -1) return;
    TMessageManager::DefaultManager().Unsubscribe<TMenuInferioreAScomparsa_Message>(
        FMenuInferioreAScomparsa_MessageSId);
    FMenuInferioreAScomparsa_MessageSId = -1;
}

void TMenuInferioreAScomparsa_Controller::Mostra(QObject* a_parentView, int32_t a_userData_int,
                                                 const QString& a_title) {
    CheckMainThread();
    const QString title = a_title.left(40);
    // Nascondi ends the subscription, so a show after a hide subscribes again; a show on top of a
    // menu still listening keeps the one it has.
    if (FMenuInferioreAScomparsa_MessageSId == -1)
        FMenuInferioreAScomparsa_MessageSId =
            TMessageManager::DefaultManager().SubscribeToMessage<TMenuInferioreAScomparsa_Message>(
                [this](const void*, const TMenuInferioreAScomparsa_Message& a_msg) { SuMessaggio(a_msg); });

    // Held by a unique_ptr until the hand-over, so the frame is freed if OnCreateMenu throws.
    auto frame = std::make_unique<TFrame_MenuInferioreAScomparsa>();
    TMenuInferioreAScomparsa_Definizione* d = frame->Definizione();
    d->SetMenuId(Format(u"MIS_MenuId_%d"_s, {++g_menuCounter}));
    d->SetUserData_Int(a_userData_int);
    d->SetTitle(title);
    if (FOnCreateMenu) FOnCreateMenu(d);
    // Read back after OnCreateMenu, which can change the id through the definition; SuMessaggio
    // must compare with the id the frame will really send.
    FSaveMenuId = d->MenuId();
    FSaveUserData = a_userData_int;

    // Made at the first show and reused by later ones. Its callback therefore reads the FSave
    // fields at the time of the tap, not the values of the show that created it.
    if (!FMenuInferioreAScomparsaController) {
        FMenuInferioreAScomparsaController = std::make_unique<TQBX_BlurBackground_Menu>();
        // A tap on the background is the cancel command, delivered by the controller itself.
        FMenuInferioreAScomparsaController->SetOnConfermaChiusura([this](TQBX_BlurBackground_Menu*, bool& a_chiudi) {
            // The menu is told not to close by itself, because Nascondi below does it and also
            // ends the subscription.
            a_chiudi = false;
            // Copies are taken before the hide: code run from here on, such as a new Mostra, can
            // overwrite these fields.
            const QString menuId = FSaveMenuId;
            const int32_t userData = FSaveUserData;
            const TOnCmd onCmd = FOnCmd;
            Nascondi(true);
            if (onCmd) onCmd(TMenuInferioreAScomparsa_Message(menuId, MenuInferioreAScomparsa_Cmd::Annulla, userData));
        });
    }
    // The menu frees the frame when it goes.
    TFrame_MenuInferioreAScomparsa* raw = frame.release();
    try {
        FMenuInferioreAScomparsaController->MostraMenu_TrovaForm(a_parentView, nullptr, raw, true, FOnShow);
    } catch (...) {
        // Ownership depends on how far the call got: if the menu already holds the frame as its
        // content, the menu frees it; if not, it is deleted here. Deleting it in both cases would
        // free it twice.
        if (FMenuInferioreAScomparsaController->Content() != raw) delete raw;
        Disiscrivi();
        throw;
    }
}

// The menu is sent away before OnCmd runs, so the handler may open another menu straight away. In
// the opposite order, Nascondi would hide that new menu and end its subscription.
void TMenuInferioreAScomparsa_Controller::SuMessaggio(const TMenuInferioreAScomparsa_Message& a_msg) {
    if (a_msg.MenuId() != FSaveMenuId) return;  // an older menu of this screen
    // A copy keeps the function alive while it runs, even if the handler replaces or clears
    // FOnCmd.
    const TOnCmd onCmd = FOnCmd;
    Nascondi(true);
    if (onCmd) onCmd(a_msg);
}

// Unsubscribing comes first, so a button clicked while the menu slides out no longer reaches this
// controller. Before the first Mostra there is no menu and nothing to hide.
void TMenuInferioreAScomparsa_Controller::Nascondi(bool) {
    Disiscrivi();
    if (FMenuInferioreAScomparsaController) FMenuInferioreAScomparsaController->NascondiMenu(FOnHide);
}

// Empties the callbacks first, so a tap or message handled during the teardown finds no FOnCmd to
// call. The menu object itself stays until the destructor frees it.
void TMenuInferioreAScomparsa_Controller::PrimaDiChiamareFree() {
    FOnCreateMenu = nullptr;
    FOnShow = nullptr;
    FOnHide = nullptr;
    FOnCmd = nullptr;
    if (FMenuInferioreAScomparsaController) FMenuInferioreAScomparsaController->PrimaDiChiamareFree();
    Disiscrivi();
}
