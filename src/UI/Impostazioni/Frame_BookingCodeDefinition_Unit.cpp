/*
 * Builds the editing window and keeps one definition object, FModel, in step with the cards, the
 * example and the repository. Cards change FModel and report through OnCmd, which moves or deletes
 * sections, rebuilds the cards where needed and remakes the example. Toolbar and menu clicks,
 * apart from adding a section and refreshing the example, pass through Comando, which runs one
 * delayed action at a time. Carica copies the stored definition into FModel and Salva writes it
 * back, so edits stay in memory until a save. The owner calls Animation_In_Start and then
 * Animation_In_End, which does the loading, and PrimaDiChiamareFree before deleting the frame.
 */
#include "UI/Impostazioni/Frame_BookingCodeDefinition_Unit.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "UI/Impostazioni/Frame_BookingCodeDefinition_SectionItem_Unit.h"
#include "UI/Impostazioni/Frame_Numeration_Edit_BookingCodeSerialNumber_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_BookingCodeDefinition_Unit_detail {

// The parent owns the button. The object name lets it be found by name, and the grey disabled
// colour shows while Animation_In_End holds buttons back.
QToolButton* Bottone(QWidget* a_parent, const QString& a_nome, const QString& a_testo, const QString& a_hint = QString()) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setToolTip(a_hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setStyleSheet(u"QToolButton { color: #1E90FF; font-weight: bold; padding: 4px 8px; }"
                     u"QToolButton:disabled { color: #A9A9A9; }"_s);
    return b;
}

// A shadow band: dark at its edge, fading towards the list.
QWidget* Ombra(QWidget* a_parent, bool a_alto) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_alto ? u"img_shadow_top"_s : u"img_shadow_bottom"_s);
    // The band lies over the cards, so without this it would swallow clicks meant for the card
    // beneath.
    w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    w->setAttribute(Qt::WA_StyledBackground, true);
    w->setStyleSheet(a_alto ? u"background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0,0,0,70), stop:1 rgba(0,0,0,0));"_s
                            : u"background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 rgba(0,0,0,70), stop:1 rgba(0,0,0,0));"_s);
    // The same 40 pixels are used in resizeEvent to place the bands and in OpacitaPer as the
    // fading distance; change them together.
    w->setFixedHeight(40);
    // The widget takes ownership of the effect. It starts invisible until AggiornaOmbre works out
    // what is scrolled out of view.
    auto* e = new QGraphicsOpacityEffect(w);
    e->setOpacity(0);
    w->setGraphicsEffect(e);
    return w;
}

// The cast gives null for a widget without an opacity effect, and the call then does nothing.
void ImpostaOpacitaOmbra(QWidget* a_w, qreal a_v) {
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect())) e->setOpacity(a_v);
}

// Turns the pixels hidden beyond an edge into an opacity: 10 gives 0.25, 40 or more gives 1. Zero
// and negative values, which occur when the content is shorter than the viewport, give 0. Dividing
// by 40.0 avoids integer division, which would give 0 all the way up to 39.
qreal OpacitaPer(int a_v) { return a_v <= 0 ? 0.0 : a_v < 40 ? a_v / 40.0 : 1.0; }

const QString kNonValido = u"Il codice deve contenere almeno una sezione di tipo numero progressivo o codice casuale."_s;

}  // namespace Frame_BookingCodeDefinition_Unit_detail

namespace BCDef_D = Frame_BookingCodeDefinition_Unit_detail;
using TCmdBC = TView_BookingCodeDefinition_SectionItem_Cmd;

// Only builds and connects the widgets; the stored definition is not read until Animation_In_End.
TFrame_BookingCodeDefinition::TFrame_BookingCodeDefinition(QWidget* a_owner)
    : QWidget(a_owner), FModel(std::make_unique<TBookingCodeDefinition>()) {
    setObjectName(u"Frame_BookingCodeDefinition"_s);
    resize(548, 732);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_BookingCodeDefinition { background: qradialgradient(cx:0.5, cy:0.5, radius:0.8, fx:0.5, fy:0.5, "
                  u"stop:0 #F6F6F6, stop:1 #DAFF78); }"_s);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* col = new QWidget(this);
    col->setMaximumWidth(600);
    root->addWidget(col);
    auto* l = new QVBoxLayout(col);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    auto* top = new QWidget(col);
    top->setObjectName(u"ToolbarTop"_s);
    top->setAttribute(Qt::WA_StyledBackground, true);
    top->setStyleSheet(u"#ToolbarTop { background: white; }"_s);
    top->setFixedHeight(50);
    auto* lt = new QHBoxLayout(top);
    lt->setContentsMargins(6, 0, 6, 0);
    QToolButton* annulla = BCDef_D::Bottone(top, u"sbtnToolbarTop_CancelAndClose"_s, u"Annulla"_s,
                                            u"Annulla le modifiche e chiude questa finestra"_s);
    auto* titolo = new QLabel(u"Codice della prenotazione"_s, top);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(u"font-weight: bold; font-size: 15px;"_s);
    FMenu = BCDef_D::Bottone(top, u"sbtnToolbarTop_Menu"_s, u"Menu"_s, u"Apre il menu per salvare e altri comandi"_s);
    QToolButton* salva = BCDef_D::Bottone(top, u"sbtnToolbarTop_SaveAndClose"_s, u"Salva"_s,
                                          u"Salva le modifiche e chiude questa finestra"_s);
    lt->addWidget(annulla);
    lt->addWidget(titolo, 1);
    lt->addWidget(FMenu);
    lt->addWidget(salva);
    l->addWidget(top);

    auto* barra = new QWidget(col);
    auto* lb = new QHBoxLayout(barra);
    lb->setContentsMargins(12, 4, 12, 4);
    auto* parti = new QLabel(u"Parti del codice"_s, barra);
    parti->setStyleSheet(u"font-weight: bold; color: #4A4731;"_s);
    FAdd = BCDef_D::Bottone(barra, u"sbtnAddSection"_s, u"+ Aggiungi"_s,
                            u"Aggiunge una sezione al codice\nLa sezione può essere personalizzata"_s);
    lb->addWidget(parti, 1);
    lb->addWidget(FAdd);
    l->addWidget(barra);

    // Hidden until Carica receives a damage text; a hidden widget takes no room in the layout.
    FDamage = new QLabel(col);
    FDamage->setObjectName(u"txtDamage"_s);
    FDamage->setWordWrap(true);
    FDamage->setStyleSheet(u"background: #FDECEA; color: #B71C1C; border: 1px solid #E57373; border-radius: 6px; padding: 8px;"_s);
    FDamage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FDamage->setVisible(false);
    l->addWidget(FDamage);

    auto* zona = new QWidget(col);
    auto* lz = new QVBoxLayout(zona);
    lz->setContentsMargins(0, 0, 0, 0);
    FScroll = new QScrollArea(zona);
    FScroll->setObjectName(u"vsbSections"_s);
    FScroll->setFrameShape(QFrame::NoFrame);
    // RicostruisciCard sizes the content itself, so the scroll area must not stretch it to the
    // viewport.
    FScroll->setWidgetResizable(false);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    FContent = new QWidget();
    FContent->setObjectName(u"lyVSBContent"_s);
    FContent->setAttribute(Qt::WA_StyledBackground, true);
    FContent->setStyleSheet(u"#lyVSBContent { background: transparent; }"_s);
    // FContent is created without a parent; the scroll area takes ownership of it here.
    FScroll->setWidget(FContent);
    // Lets the frame's gradient show through behind the cards.
    FScroll->viewport()->setAutoFillBackground(false);
    lz->addWidget(FScroll);
    l->addWidget(zona, 1);
    // The bands are children of zona but not in its layout, since they must overlap the list.
    // resizeEvent places them.
    FShadowTop = BCDef_D::Ombra(zona, true);
    FShadowBottom = BCDef_D::Ombra(zona, false);

    auto* barraEs = new QWidget(col);
    auto* le = new QHBoxLayout(barraEs);
    le->setContentsMargins(12, 4, 12, 4);
    auto* esempio = new QLabel(u"ESEMPIO"_s, barraEs);
    esempio->setStyleSheet(u"font-weight: bold; color: #4A4731;"_s);
    FRefreshDemo = BCDef_D::Bottone(barraEs, u"sbtnRefreshDemoCode"_s, u"↻"_s, u"Mostra un nuovo codice demo"_s);
    le->addWidget(esempio, 1);
    le->addWidget(FRefreshDemo);
    l->addWidget(barraEs);
    FDemo = new QLabel(col);
    FDemo->setObjectName(u"txtCodeDemo"_s);
    FDemo->setAlignment(Qt::AlignCenter);
    FDemo->setMinimumHeight(60);
    FDemo->setStyleSheet(u"font-size: 28px; color: #4A4731;"_s);
    FDemo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(FDemo);

    // The pop-up menu under the Menu button.
    FPopup = new QWidget(this);
    // An ordinary child widget outside the layout, not a Qt popup window, so a click elsewhere
    // does not close it by itself. It is hidden by the Menu button, by a command run through
    // Comando with a_chiudiMenu, or by Animation_In_Start.
    FPopup->setObjectName(u"PopupMenu"_s);
    FPopup->setAttribute(Qt::WA_StyledBackground, true);
    FPopup->setStyleSheet(u"#PopupMenu { background: white; border: 1px solid #C0C0C0; border-radius: 8px; }"_s);
    auto* lp = new QVBoxLayout(FPopup);
    lp->setContentsMargins(8, 8, 8, 8);
    auto gruppo = [this, lp](const QString& a_t) {
        auto* g = new QLabel(a_t, FPopup);
        g->setStyleSheet(u"color: #808080; font-size: 11px;"_s);
        lp->addWidget(g);
    };
    gruppo(u"COMANDI PRINCIPALI"_s);
    QToolButton* mSalvaChiudi = BCDef_D::Bottone(FPopup, u"sbtnMenu_SaveAndClose"_s, u"Salva e chiudi"_s);
    QToolButton* mAnnullaChiudi = BCDef_D::Bottone(FPopup, u"sbtnMenu_CancelAndClose"_s, u"Annulla e chiudi"_s);
    lp->addWidget(mSalvaChiudi);
    lp->addWidget(mAnnullaChiudi);
    gruppo(u"ALTRI COMANDI"_s);
    QToolButton* mSalva = BCDef_D::Bottone(FPopup, u"sbtnMenu_Save"_s, u"Salva"_s);
    // This entry reads the stored definition again, while the next one puts the factory default
    // into FModel. Neither writes to the repository.
    QToolButton* mCarica = BCDef_D::Bottone(FPopup, u"sbtnMenu_Load"_s, u"Ripristina"_s);
    QToolButton* mDefault = BCDef_D::Bottone(FPopup, u"sbtnMenu_Default"_s, u"Ripristina predefinito"_s);
    lp->addWidget(mSalva);
    lp->addWidget(mCarica);
    lp->addWidget(mDefault);
    FPopup->adjustSize();
    FPopup->hide();

    // The modal layer of the serial number editor.
    FModal = new QWidget(this);
    FModal->setObjectName(u"lyModal"_s);
    FModal->setAttribute(Qt::WA_StyledBackground, true);
    FModal->setStyleSheet(u"#lyModal { background: rgba(0, 0, 0, 102); }"_s);
    FModalForm = new QWidget(FModal);
    FModalForm->setObjectName(u"rModalForm"_s);
    // Fixed size; View_BookingCodeSerialNumber_Show and resizeEvent centre it in the frame.
    FModalForm->resize(465, 529);
    // The layout stays empty until View_BookingCodeSerialNumber_Init adds the editor on first use.
    new QVBoxLayout(FModalForm);
    FModalForm->layout()->setContentsMargins(0, 0, 0, 0);
    FModal->hide();
    FModal->lower();

    connect(annulla, &QToolButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    connect(FMenu, &QToolButton::clicked, this, [this] { sbtnToolbarTop_MenuClick(); });
    connect(salva, &QToolButton::clicked, this, [this] { sbtnToolbarTop_SaveAndCloseClick(); });
    connect(FAdd, &QToolButton::clicked, this, [this] { sbtnAddSectionClick(); });
    connect(FRefreshDemo, &QToolButton::clicked, this, [this] { sbtnRefreshDemoCodeClick(); });
    connect(mSalvaChiudi, &QToolButton::clicked, this, [this] { sbtnMenu_SaveAndCloseClick(); });
    connect(mAnnullaChiudi, &QToolButton::clicked, this, [this] { sbtnMenu_CancelAndCloseClick(); });
    connect(mSalva, &QToolButton::clicked, this, [this] { sbtnMenu_SaveClick(); });
    connect(mCarica, &QToolButton::clicked, this, [this] { sbtnMenu_LoadClick(); });
    connect(mDefault, &QToolButton::clicked, this, [this] { sbtnMenu_DefaultClick(); });
    // Keeps the shadows right while the user scrolls; RicostruisciCard updates them itself,
    // because a change of content need not change the scroll value.
    connect(FScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { vsbSectionsViewportPositionChange(); });
}

// Defined here, where TBookingCodeDefinition is complete, because the header only forward-declares
// the type that FModel deletes.
TFrame_BookingCodeDefinition::~TFrame_BookingCodeDefinition() = default;

// Cuts the callbacks before the frame is deleted, so that nothing calls back into it during
// teardown. The serial number editor gets its own PrimaDiChiamareFree before the delete, and the
// null pointer makes a second call skip it. The cards themselves remain, owned by FContent.
void TFrame_BookingCodeDefinition::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    if (FView_BookingCodeSerialNumber) {
        FView_BookingCodeSerialNumber->PrimaDiChiamareFree();
        delete FView_BookingCodeSerialNumber;
        FView_BookingCodeSerialNumber = nullptr;
    }
    for (TFrame_BookingCodeDefinition_SectionItem* c : std::as_const(FDict_Tag_View)) c->FOnCmd = nullptr;
}

void TFrame_BookingCodeDefinition::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (QWidget* zona = FScroll->parentWidget()) {
        FShadowTop->setGeometry(0, 0, zona->width(), 40);
        FShadowBottom->setGeometry(0, zona->height() - 40, zona->width(), 40);
        FShadowTop->raise();
        FShadowBottom->raise();
    }
    // While hidden, the layer stays parked at one pixel, and Show sizes it again.
    if (FModal->isVisible()) {
        FModal->setGeometry(rect());
        FModalForm->move((width() - FModalForm->width()) / 2, std::max(0, (height() - FModalForm->height()) / 2));
    }
    // Cards have fixed geometry and need the new width. Position 0 means that no card is scrolled
    // to.
    RicostruisciCard(0);
}

// Tests isHidden, not isVisible, so cards still count while the frame itself is not on screen.
// QMap iterates by ascending key, which gives the order of the list.
QList<TFrame_BookingCodeDefinition_SectionItem*> TFrame_BookingCodeDefinition::CardVisibili() const {
    QList<TFrame_BookingCodeDefinition_SectionItem*> r;
    for (auto it = FDict_Tag_View.cbegin(); it != FDict_Tag_View.cend(); ++it)
        if (!it.value()->isHidden()) r.append(it.value());
    return r;
}

// Clears the guard as well, so that a frame shown again accepts commands from the start.
void TFrame_BookingCodeDefinition::Animation_In_Start() {
    FButtonTimerExecuting = false;
    FPopup->hide();
}

void TFrame_BookingCodeDefinition::Animation_In_End() {
    // Adding and the menu stay off until the load is due: a section added before Carica runs would
    // be overwritten by the stored definition.
    FAdd->setEnabled(false);
    FMenu->setEnabled(false);
    TTimerOneShot::Start(200, this, [this] {
        FAdd->setEnabled(true);
        FMenu->setEnabled(true);
        Carica();
    });
}

// Runs an action 100 ms after the click. A click that comes while another action is pending or
// running is dropped, not queued.
void TFrame_BookingCodeDefinition::Comando(std::function<void()> a_azione, bool a_chiudiMenu) {
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this, a_azione, a_chiudiMenu] {
        if (a_chiudiMenu) {
            // Taking the focus away gives a field that is being edited its focus-out event before
            // the action reads or replaces the definition.
            if (QWidget* f = focusWidget()) f->clearFocus();
            FPopup->hide();
        }
        const bool ok = TUIExceptionGuard::Esegui(u"BookingCodeDefinition.Comando"_s, a_azione);
        // Released only after the action has ended, so clicks arriving while it still runs are
        // dropped too.
        FButtonTimerExecuting = false;
        (void)ok;
    });
}

void TFrame_BookingCodeDefinition::sbtnToolbarTop_MenuClick() {
    Comando(
        [this] {
            // This is why Comando gets false below: if it hid the menu first, the menu would never
            // be found open here, and the button could not close it.
            if (FPopup->isVisible()) {
                FPopup->hide();
                return;
            }
            // The button's bottom right corner in frame coordinates. The menu's right edge is
            // aligned to it: with the corner at x = 480 and a menu 180 wide, it starts at 300. The
            // lower bound of 0 stops it from starting left of the frame.
            const QPoint p = FMenu->mapTo(this, QPoint(FMenu->width(), FMenu->height()));
            FPopup->adjustSize();
            FPopup->move(std::max(0, p.x() - FPopup->width()), p.y() + 2);
            FPopup->show();
            FPopup->raise();
        },
        false);
}

// Undoes nothing: unsaved edits are just never written, and the next successful Carica copies over
// them.
void TFrame_BookingCodeDefinition::sbtnToolbarTop_CancelAndCloseClick() {
    Comando([this] {
        if (FOnCloseProc) FOnCloseProc();
    });
}

void TFrame_BookingCodeDefinition::sbtnMenu_CancelAndCloseClick() { sbtnToolbarTop_CancelAndCloseClick(); }

// On an error the window stays open with the edits intact, so the user can correct them and save
// again.
void TFrame_BookingCodeDefinition::sbtnMenu_SaveAndCloseClick() {
    Comando([this] {
        const QString err = Salva();
        if (!err.isEmpty()) {
            TImpostazioni_Ui::Messaggio(err);
            return;
        }
        if (FOnCloseProc) FOnCloseProc();
    });
}

void TFrame_BookingCodeDefinition::sbtnToolbarTop_SaveAndCloseClick() { sbtnMenu_SaveAndCloseClick(); }

void TFrame_BookingCodeDefinition::sbtnMenu_SaveClick() {
    Comando([this] {
        const QString err = Salva();
        if (!err.isEmpty()) TImpostazioni_Ui::Messaggio(err);
    });
}

void TFrame_BookingCodeDefinition::sbtnMenu_LoadClick() {
    Comando([this] { Carica(); });
}

void TFrame_BookingCodeDefinition::sbtnMenu_DefaultClick() {
    Comando([this] {
        auto def = TBookingCodeDefinitionFactory::CreateDefault();
        // Copies into the existing object instead of replacing it, because each card keeps a raw
        // pointer to FModel's definition.
        FModel->DeepCopy(def.get());
        RicostruisciCard(0);
        // The demo serial state belongs to the class, not to an instance, so it outlives the
        // repository objects that AggiornaEsempio creates. It is cleared before the new example is
        // made.
        TBookingCodeRepositoryDemo::SerialNumber_Clear();
        AggiornaEsempio();
    });
}

// Returns the text to show rather than showing it, so callers decide what follows. Validity is
// checked first, and a definition that is refused never reaches the repository.
QString TFrame_BookingCodeDefinition::Salva() {
    if (!FModel->CanGenerateValidCode()) return BCDef_D::kNonValido;
    std::shared_ptr<IBookingCodeDefinition_Repository> repo;
    try {
        repo = TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeDefinitionRepository();
    } catch (const Exception& e) {
        // A factory that throws Exception gives the same message as one that returns null. Other
        // exception types pass on to the caller.
        return u"Errore: Repository assente."_s;
    }
    if (!repo) return u"Errore: Repository assente."_s;
    if (!repo->BookingCodeDefinition_Write(FModel.get())) return u"Errore: Salvataggio non riuscito."_s;
    FDamage->setVisible(false);  // the damaged file is replaced; its copy stays
    return QString();
}

void TFrame_BookingCodeDefinition::Carica() {
    std::shared_ptr<IBookingCodeDefinition_Repository> repo =
        TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeDefinitionRepository();
    // Without a repository, the model, the cards and the damage text stay as they are.
    if (!repo) return;
    QString danno;
    // The damage text and the result are handled separately: a non-empty text shows the banner,
    // while a null result is replaced by the default definition. An empty text hides a banner left
    // from an earlier load.
    std::unique_ptr<TBookingCodeDefinition> letta = repo->BookingCodeDefinition_Read_WithDamage(danno);
    FDamage->setText(danno);
    FDamage->setVisible(!danno.isEmpty());
    // The default exists only in memory until the user saves.
    if (!letta) letta = TBookingCodeDefinitionFactory::CreateDefault();
    FModel->DeepCopy(letta.get());
    RicostruisciCard(0);
    TBookingCodeRepositoryDemo::SerialNumber_Clear();
    AggiornaEsempio();
}

void TFrame_BookingCodeDefinition::sbtnAddSectionClick() {
    auto s = std::make_unique<TBookingCode_SectionItem>();
    s->Section = TBookingCode_Section::bcs_Text;
    // The first numbering section is offered before any text, because Salva refuses a definition
    // that cannot make a valid code. So the first click on an empty definition adds a sequential
    // number of length 6, and the next one adds a text section.
    if (!FModel->Sections()->KindExists_Enumeration()) {
        s->Section = TBookingCode_Section::bcs_SequentialNumber;
        s->Length = 6;
    }
    s->Position = 0;
    // The unique_ptr is empty after the move, so the raw pointer is kept to read the section's
    // Position once the list owns it. A Position still at 0 would scroll to nothing.
    TBookingCode_SectionItem* raw = s.get();
    FModel->Sections()->Add(std::move(s));
    RicostruisciCard(raw->Position);
    AggiornaEsempio();
}

void TFrame_BookingCodeDefinition::sbtnRefreshDemoCodeClick() { AggiornaEsempio(); }

void TFrame_BookingCodeDefinition::AggiornaEsempio() {
    QString code;
    try {
        // Uses the demo repository, not the one that stores the definition, and follows unsaved
        // edits because it reads FModel.
        code = TBookingCodeFactory::CreateCode(FModel.get(), TCreateBookingCode_EnvironmentDataFactory::CreateClient(),
                                               std::make_shared<TBookingCodeRepositoryDemo>());
    } catch (const std::exception&) {
        // A definition that makes the factory throw is normal while editing, for example halfway
        // through a change, so it ends like an empty code: the label shows "Errore".
        code.clear();
    }
    FDemo->setText(code.isEmpty() ? u"Errore"_s : code);
    // With no sections there is nothing to generate again, so the button goes away.
    FRefreshDemo->setVisible(FModel->Sections()->Count() > 0);
}

TFrame_BookingCodeDefinition_SectionItem* TFrame_BookingCodeDefinition::CreateViewItem(int a_n) {
    // FContent owns the card; the map only refers to it.
    auto* c = new TFrame_BookingCodeDefinition_SectionItem(FContent);
    c->setProperty("tag", a_n);
    // Commands arrive from the card's event handlers, and Qt does not support exceptions thrown
    // through those, hence the guard around OnCmd.
    c->FOnCmd = [this](const TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs& a) {
        TUIExceptionGuard::Esegui(u"BookingCodeDefinition.OnCmd"_s, [&] { OnCmd(a); });
    };
    FDict_Tag_View.insert(a_n, c);
    return c;
}

// Matches the cards to the model's sections, reusing cards by their number from 1 up. Going from
// five sections to three refills cards 1 to 3 and hides 4 and 5 for later. Cards are not deleted
// here, which matters because this often runs inside a callback of the very card that sent the
// command.
void TFrame_BookingCodeDefinition::RicostruisciCard(int32_t a_posizioneDaMostrare) {
    const QList<TBookingCode_SectionItem*> sezioni = FModel->Sections()->ToArray();
    const int larghezza = std::max(100, FScroll->viewport()->width());
    int altezza = 0;
    int bersaglio = -1;
    int n = 0;
    for (TBookingCode_SectionItem* s : sezioni) {
        ++n;
        TFrame_BookingCodeDefinition_SectionItem* c = FDict_Tag_View.value(n, nullptr);
        if (!c) c = CreateViewItem(n);
        c->show();
        // Notes the top edge of the wanted card before its height is added: the third card gives
        // 286. It stays -1 when no section matches, and the scroll position is then left alone.
        if (a_posizioneDaMostrare > 0 && s->Position == a_posizioneDaMostrare) bersaglio = altezza;
        c->Prepare(FModel.get(), s);
        c->SetIsSelected(false);
        // Leaves 12 pixels free on the right: a viewport 540 wide gives cards of 528.
        c->setGeometry(0, altezza, larghezza - 12, c->GetDesiredHeight());
        altezza += c->GetDesiredHeight();
    }
    for (auto it = FDict_Tag_View.begin(); it != FDict_Tag_View.end(); ++it) {
        if (it.key() <= n) continue;
        it.value()->hide();
        it.value()->setGeometry(0, 0, 1, 1);
    }
    // Done before scrolling, because the scroll bar clamps its value to a range that follows from
    // the content's height.
    FContent->resize(larghezza, std::max(1, altezza));
    if (bersaglio >= 0) FScroll->verticalScrollBar()->setValue(bersaglio);
    AggiornaOmbre();
}

// The edit helper does the move or deletion and puts the position to show in nuova. When it
// returns false, the cards are not rebuilt.
void TFrame_BookingCodeDefinition::OnCmd(const TView_BookingCodeDefinition_SectionItem_Cmd_EventArgs& a) {
    int32_t nuova = 0;
    switch (a.Cmd) {
        case TCmdBC::vbcdsic_Up:
            if (TBookingCodeDefinition_EditHelper::MoveUp(FModel.get(), a.SectionPosition, nuova)) RicostruisciCard(nuova);
            break;
        case TCmdBC::vbcdsic_Down:
            if (TBookingCodeDefinition_EditHelper::MoveDown(FModel.get(), a.SectionPosition, nuova)) RicostruisciCard(nuova);
            break;
        case TCmdBC::vbcdsic_Delete:
            if (TBookingCodeDefinition_EditHelper::Delete(FModel.get(), a.SectionPosition, nuova)) RicostruisciCard(nuova);
            break;
        case TCmdBC::vbcdsic_Change_Section:
            // Another kind needs another setting on the card, so the cards are prepared again.
            RicostruisciCard(a.SectionPosition);
            break;
        case TCmdBC::vbcdsic_Change_YearLength:
        case TCmdBC::vbcdsic_Change_Length:
        case TCmdBC::vbcdsic_Change_FreeText:
            // The card has already changed the definition, so only the example below is remade. A
            // rebuild here would call Prepare on the card the user is typing in.
            break;
        case TCmdBC::vbcdsic_Button_SerialNumber:
            View_BookingCodeSerialNumber_Show();
            break;
        default:
            throw Exception(u"Error Message"_s);
    }
    AggiornaEsempio();
}

// Creates the editor on first use and returns true only then, which tells Show to wait. Closing
// the editor only hides it, so the same instance serves the next opening.
bool TFrame_BookingCodeDefinition::View_BookingCodeSerialNumber_Init() {
    if (FView_BookingCodeSerialNumber) return false;
    FView_BookingCodeSerialNumber = new TFrame_Numeration_Edit_BookingCodeSerialNumber(FModalForm);
    FModalForm->layout()->addWidget(FView_BookingCodeSerialNumber);
    FView_BookingCodeSerialNumber->FOnCloseProc = [this](bool) { View_BookingCodeSerialNumber_Hide(); };
    return true;
}

void TFrame_BookingCodeDefinition::View_BookingCodeSerialNumber_Show() {
    auto mostra = [this] {
        FView_BookingCodeSerialNumber->show();
        FView_BookingCodeSerialNumber->Animation_In_Start();
        FModal->setGeometry(rect());
        // In a frame of 548 by 732 the form lands at x = 41, y = 101. In a frame only 500 high, y
        // would be -14 and is raised to 0 to keep the top of the form in view.
        FModalForm->move((width() - FModalForm->width()) / 2, std::max(0, (height() - FModalForm->height()) / 2));
        FModal->raise();
        FModal->show();
        FView_BookingCodeSerialNumber->Animation_In_End();
    };
    // A newly created editor is shown 40 ms later, from the event loop; an existing one is shown
    // at once.
    if (View_BookingCodeSerialNumber_Init())
        TTimerOneShot::Start(40, this, mostra);
    else
        mostra();
}

void TFrame_BookingCodeDefinition::View_BookingCodeSerialNumber_Hide() {
    if (!FView_BookingCodeSerialNumber) return;
    FView_BookingCodeSerialNumber->Animation_Out_Start();
    FModal->hide();
    FModal->lower();
    FView_BookingCodeSerialNumber->Animation_Out_End();
    FView_BookingCodeSerialNumber->hide();
    // Parks the hidden layer as one pixel outside the frame's corner; Show restores its full size.
    FModal->setGeometry(-2, -2, 1, 1);
}

void TFrame_BookingCodeDefinition::vsbSectionsViewportPositionChange() { AggiornaOmbre(); }

void TFrame_BookingCodeDefinition::AggiornaOmbre() {
    const int y = FScroll->verticalScrollBar()->value();
    // Pixels of content below the viewport. Five cards are 715 high; with a viewport of 400
    // scrolled to 300, 15 remain and the bottom shadow gets 0.375, while the top one is at 1.
    const int r = FContent->height() - (y + FScroll->viewport()->height());
    BCDef_D::ImpostaOpacitaOmbra(FShadowTop, BCDef_D::OpacitaPer(y));
    BCDef_D::ImpostaOpacitaOmbra(FShadowBottom, BCDef_D::OpacitaPer(r));
}
