/*
 * Builds a two-page picker on a stacked widget: a list filled from the root model's resources, and
 * a detail page created afresh for the tapped row. A tap stores the resource id and queues the
 * detail page, which is given that id and sets the quantity back to 1. Confirming writes id and
 * quantity into one process-wide record and then, after a short delay, sends the view-close
 * message with true. Going back returns to the list and releases the detail page. Page changes and
 * releases are queued on the event loop, so no widget is torn down inside its own signal or
 * callback.
 */
#include "UI/Catalogo/Frame_SelezionaRisorsaDaElenco_PerPacchetto_Unit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TComboBoxController_NumeroIntero_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TRisorsaSceltaPerPacchetto& RisorsaSceltaPerPacchetto() {
    // One instance serves the whole process and is handed out by reference, so the detail page
    // writes straight into what the opener reads.
    static TRisorsaSceltaPerPacchetto s;
    return s;
}

namespace Frame_SelezionaRisorsaDaElenco_PerPacchetto_Unit_detail {

// Gives a null pixmap for a null resource, an empty file name, a missing file or an unreadable
// image, so callers need only one test. The picture fits inside a square of side a_lato and keeps
// its proportions: 200x100 with a_lato 40 becomes 40x20.
QPixmap ImmagineRisorsa(const TRisorsa* a_r, int a_lato) {
    const QString file = a_r ? a_r->RisolviImageName() : QString();
    if (file.isEmpty() || !QFileInfo::exists(file)) return {};
    const QImage img(file);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img.scaled(a_lato, a_lato, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace Frame_SelezionaRisorsaDaElenco_PerPacchetto_Unit_detail

namespace Frame_SelezionaRisorsaDaElenco_D = Frame_SelezionaRisorsaDaElenco_PerPacchetto_Unit_detail;

TFrame_RisorsaNelPacchetto_Proprieta::TFrame_RisorsaNelPacchetto_Proprieta(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_RisorsaNelPacchetto_Proprieta"_s);
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the grey would not appear. The selector by object name keeps the colour off the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_RisorsaNelPacchetto_Proprieta { background: #E6E6E6; }"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tbToolbar = new TKitToolbar(this, 44);
    sbtnToolbarBack = tbToolbar->CreaPulsante(u"sbtnToolbarBack"_s, 0xFF2E8B57);
    sbtnToolbarSave = tbToolbar->CreaPulsante(u"sbtnToolbarSave"_s, TKitStyle::kDodgerBlue);
    tbToolbar->SetPulsanteSinistro(sbtnToolbarBack);
    tbToolbar->SetPulsanteDestro(sbtnToolbarSave);
    tbToolbar->Titolo()->setText(u"Risorsa"_s);
    lay->addWidget(tbToolbar);
    auto* corpo = new QVBoxLayout();
    corpo->setContentsMargins(16, 16, 16, 16);
    corpo->setSpacing(10);
    imgRisorsa = new QLabel(this);
    imgRisorsa->setObjectName(u"imgRisorsa"_s);
    imgRisorsa->setFixedSize(96, 96);
    imgRisorsa->setAlignment(Qt::AlignCenter);
    corpo->addWidget(imgRisorsa, 0, Qt::AlignHCenter);
    lblRisorsaNome = new QLabel(this);
    lblRisorsaNome->setObjectName(u"lblRisorsaNome"_s);
    lblRisorsaNome->setAlignment(Qt::AlignCenter);
    lblRisorsaNome->setStyleSheet(u"font-size: 18px; font-weight: bold; color: #303030;"_s);
    corpo->addWidget(lblRisorsaNome);
    auto* card = new QWidget(this);
    card->setObjectName(u"rCard"_s);
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(u"#rCard { background: white; border-radius: 6px; }"_s);
    auto* cl = new QVBoxLayout(card);
    auto* lbl = new QLabel(u"Q.tà inclusa nel prezzo del pacchetto"_s, card);
    lbl->setStyleSheet(u"color: #505050; font-size: 13px;"_s);
    cl->addWidget(lbl);
    auto* riga = new QHBoxLayout();
    sbtnQtaMeno = new QToolButton(card);
    sbtnQtaMeno->setObjectName(u"sbtnQtaMeno"_s);
    sbtnQtaMeno->setText(u"−"_s);
    // The combo stays empty until Prepara attaches its controller; until then the two step buttons
    // do nothing.
    cbQta = new QComboBox(card);
    cbQta->setObjectName(u"cbQta"_s);
    sbtnQtaPiu = new QToolButton(card);
    sbtnQtaPiu->setObjectName(u"sbtnQtaPiu"_s);
    sbtnQtaPiu->setText(u"+"_s);
    riga->addWidget(sbtnQtaMeno);
    riga->addWidget(cbQta, 1);
    riga->addWidget(sbtnQtaPiu);
    cl->addLayout(riga);
    corpo->addWidget(card);
    corpo->addStretch(1);
    lay->addLayout(corpo, 1);
    connect(sbtnToolbarSave, &QToolButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
    connect(sbtnToolbarBack, &QToolButton::clicked, this, [this] { sbtnToolbarBackClick(); });
    connect(sbtnQtaMeno, &QToolButton::clicked, this, [this] { sbtnQtaMenoClick(); });
    connect(sbtnQtaPiu, &QToolButton::clicked, this, [this] { sbtnQtaPiuClick(); });
}

// Covers a page deleted without an explicit release. The controller goes here while the combo it
// works on still exists, since Qt deletes the child widgets later, in the base destructor.
TFrame_RisorsaNelPacchetto_Proprieta::~TFrame_RisorsaNelPacchetto_Proprieta() { PrimaDiChiamareFree(); }

void TFrame_RisorsaNelPacchetto_Proprieta::Prepara(bool a_mostraIndietro, const QString& a_testoIndietro, const QString& a_testoConferma,
                                                  const QString& a_risorsaId) {
    // Opening a resource empties the previous choice, so leaving this page with the back button
    // leaves an empty id and quantity 0.
    RisorsaSceltaPerPacchetto() = {};
    FChiusuraInCorso = false;
    sbtnToolbarBack->setVisible(a_mostraIndietro);
    sbtnToolbarBack->setText(a_testoIndietro);
    sbtnToolbarSave->setText(a_testoConferma);
    FRisorsaId = a_risorsaId;
    // The controller is created on the first call and kept for later ones; its values run from 1
    // to kQtaMassima.
    if (!FComboBoxController_Qta) FComboBoxController_Qta = std::make_unique<TComboBoxController_NumeroIntero>(cbQta, 1, kQtaMassima);
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    // An id that is not found leaves the name and the picture blank instead of failing.
    const TRisorsa* r = risorse ? risorse->Find(a_risorsaId) : nullptr;
    lblRisorsaNome->setText(r ? r->Nome() : QString());
    (void)FComboBoxController_Qta->ComboBoxOspiteTipo_Seleziona(1);
    imgRisorsa->setPixmap(Frame_SelezionaRisorsaDaElenco_D::ImmagineRisorsa(r, 96));
}

// 0 stands both for no selection and for no controller, which is the state before Prepara and
// after the release. It lies outside the combo's range, so it cannot be mistaken for a real
// quantity.
int32_t TFrame_RisorsaNelPacchetto_Proprieta::QtaSelezionata() const {
    int32_t q = 0;
    if (!FComboBoxController_Qta || !FComboBoxController_Qta->ComboBoxOspiteTipo_LeggiSelezionato(q)) return 0;
    return q;
}

void TFrame_RisorsaNelPacchetto_Proprieta::sbtnQtaMenoClick() {
    if (!FComboBoxController_Qta) return;
    const int32_t q = QtaSelezionata();
    // With nothing selected the step lands on 1. Otherwise it goes down by one and stops at 1: 5
    // gives 4, while 1 gives 0, clamped back to 1, and the combo is left alone.
    const int32_t nuova = q == 0 ? 1 : std::clamp(q - 1, 1, kQtaMassima);
    if (nuova != q) (void)FComboBoxController_Qta->ComboBoxOspiteTipo_Seleziona(nuova);
}

void TFrame_RisorsaNelPacchetto_Proprieta::sbtnQtaPiuClick() {
    if (!FComboBoxController_Qta) return;
    const int32_t q = QtaSelezionata();
    // The same rule upwards: 49 gives 50, while 50 gives 51, clamped back to 50, so nothing is
    // selected again.
    const int32_t nuova = q == 0 ? 1 : std::clamp(q + 1, 1, kQtaMassima);
    if (nuova != q) (void)FComboBoxController_Qta->ComboBoxOspiteTipo_Seleziona(nuova);
}

void TFrame_RisorsaNelPacchetto_Proprieta::sbtnToolbarSaveClick() {
    if (FChiusuraInCorso || FLiberato) return;
    // Save and back share this flag, so only the first press counts while the delayed close is
    // pending. Prepara clears it.
    FChiusuraInCorso = true;
    // The choice is stored before the close starts, so it is in place when the callback runs.
    // Reading the quantity later could give 0, because the release drops the controller.
    RisorsaSceltaPerPacchetto() = {FRisorsaId, QtaSelezionata()};
    Chiudi(true);
}

void TFrame_RisorsaNelPacchetto_Proprieta::sbtnToolbarBackClick() {
    if (FChiusuraInCorso || FLiberato) return;
    FChiusuraInCorso = true;
    Chiudi(false);
}

// The callback is looked up when the timer fires, not when it starts: a page released during the
// delay has lost its callback and reports nothing.
void TFrame_RisorsaNelPacchetto_Proprieta::Chiudi(bool a_ok) {
    TTimerOneShot::Start(kRitardoChiusuraMs, this, [this, a_ok] {
        TUIExceptionGuard::Esegui(u"RisorsaNelPacchetto.Chiudi"_s, [&] {
            if (FOnCloseButtonClick) FOnCloseButtonClick(a_ok);
        });
    });
}

// May run twice, once from the owner and once from the destructor; the flag makes the second pass
// do nothing. Clearing the callback matters because it captures the picker, which a late close
// must not reach.
void TFrame_RisorsaNelPacchetto_Proprieta::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseButtonClick = nullptr;
    FComboBoxController_Qta.reset();
}

// -------------------------------------------------------------------------------------------------

TFrame_SelezionaRisorsaDaElenco_PerPacchetto::TFrame_SelezionaRisorsaDaElenco_PerPacchetto(QWidget* a_owner)
    : QWidget(a_owner), FViewUID(TQBX_GUIDHelper::NewGUID_AsString()) {
    setObjectName(u"Frame_SelezionaRisorsaDaElenco_PerPacchetto"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    tc->setObjectName(u"tc"_s);
    lay->addWidget(tc);
    tiList = new QWidget(tc);
    tiList->setObjectName(u"tiList"_s);
    auto* ll = new QVBoxLayout(tiList);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    tbList = new TKitToolbar(tiList, 44);
    tbList->SetColoreSfondo(0xFFEEEEEE);
    tbList->SetColoreLinea(0xFFC8C8C8);
    tbList->Titolo()->setText(u"Aggiungi risorsa"_s);
    sbtnToolbar_Back = tbList->CreaPulsante(u"sbtnToolbar_Back"_s, 0xFF2E8B57);
    sbtnToolbar_Back->setText(u"Annulla"_s);
    tbList->SetPulsanteDestro(sbtnToolbar_Back);
    ll->addWidget(tbList);
    lvEquipments = new QListWidget(tiList);
    lvEquipments->setObjectName(u"lvEquipments"_s);
    lvEquipments->setIconSize(QSize(40, 40));
    lvEquipments->setStyleSheet(u"QListWidget { border: none; font-size: 15px; } QListWidget::item { min-height: 48px; }"_s);
    ll->addWidget(lvEquipments, 1);
    tc->addWidget(tiList);
    tiDetail = new QWidget(tc);
    tiDetail->setObjectName(u"tiDetail"_s);
    // This page starts with an empty layout; MostraProprieta puts the detail view into it.
    auto* dl = new QVBoxLayout(tiDetail);
    dl->setContentsMargins(0, 0, 0, 0);
    tc->addWidget(tiDetail);
    tc->setCurrentWidget(tiList);
    connect(lvEquipments, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_i) {
        TUIExceptionGuard::Esegui(u"SelezionaRisorsa.Tap"_s, [&] { lvEquipmentsItemClick(lvEquipments->row(a_i)); });
    });
    connect(sbtnToolbar_Back, &QToolButton::clicked, this, [this] { sbtnToolbar_BackClick(); });
}

TFrame_SelezionaRisorsaDaElenco_PerPacchetto::~TFrame_SelezionaRisorsaDaElenco_PerPacchetto() { PrimaDiChiamareFree(); }

void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    // Each showing starts from the list, even if the detail page was the last one visible.
    tc->setCurrentWidget(tiList);
}

void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::AnimazioneDiAperturaTerminata() {
    // Queued so that the fill, which loads pictures from disk, starts after this notification has
    // returned. Qt drops the call if the view is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { TUIExceptionGuard::Esegui(u"SelezionaRisorsa.Riempi"_s, [this] { Riempi(); }); }, Qt::QueuedConnection);
}

// Rebuilds the list from nothing and forgets the tapped resource. Without a resources' repository
// the list is simply empty.
void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::Riempi() {
    FRisorsaId.clear();
    FDict_RowIndex_ModelId.clear();
    lvEquipments->setUpdatesEnabled(false);
    lvEquipments->clear();
    if (const TRisorse* risorse = TCalvexa::Instance().Risorse())
        for (const TRisorsa* r : risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)) {
            auto* item = new QListWidgetItem(r->Nome(), lvEquipments);
            const QPixmap img = Frame_SelezionaRisorsaDaElenco_D::ImmagineRisorsa(r, 40);
            if (!img.isNull()) item->setIcon(QIcon(img));
            // The row number is the key back to the id, so the rows must keep the order in which
            // they were added; sorting or removing rows afterwards would make a tap open the wrong
            // resource.
            FDict_RowIndex_ModelId.insert(lvEquipments->row(item), r->RisorsaId());
        }
    lvEquipments->setUpdatesEnabled(true);
}

void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::lvEquipmentsItemClick(int a_row) {
    // An unknown row gives an empty id. The resource is also looked up again, because it may have
    // left the project since the list was filled.
    const QString id = FDict_RowIndex_ModelId.value(a_row);
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    if (id.isEmpty() || !risorse || !risorse->Find(id)) return;
    FRisorsaId = id;
    // The page is built after the list's click handler has finished. Two quick taps queue two
    // builds; the second replaces the first page and both use the last id.
    QMetaObject::invokeMethod(
        this, [this] { TUIExceptionGuard::Esegui(u"SelezionaRisorsa.Proprieta"_s, [this] { MostraProprieta(); }); }, Qt::QueuedConnection);
}

void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::MostraProprieta() {
    if (FView_Edit) {
        // The old page is released first, so a close still waiting on its timer cannot call back,
        // and then deleted by the event loop rather than on the spot.
        FView_Edit->PrimaDiChiamareFree();
        FView_Edit->deleteLater();
        FView_Edit = nullptr;
    }
    FView_Edit = new TFrame_RisorsaNelPacchetto_Proprieta(tiDetail);
    tiDetail->layout()->addWidget(FView_Edit);
    // The callback remembers which page it belongs to, so a late answer from a replaced page
    // cannot free its successor.
    TFrame_RisorsaNelPacchetto_Proprieta* pagina = FView_Edit;
    FView_Edit->FOnCloseButtonClick = [this, pagina](bool a_ok) {
        if (a_ok) {
            // On confirmation the detail page is left in place; it goes when the whole picker is
            // released.
            SendViewCloseMessage(FViewUID, true);
            return;
        }
        // The release clears the very callback that is running now, captures included, so it has
        // to wait until the callback has returned.
        QMetaObject::invokeMethod(
            this,
            [this, pagina] {
                tc->setCurrentWidget(tiList);
                if (FView_Edit == pagina) {
                    FView_Edit->PrimaDiChiamareFree();
                    FView_Edit->deleteLater();
                    FView_Edit = nullptr;
                }
            },
            Qt::QueuedConnection);
    };
    FView_Edit->show();
    FView_Edit->Prepara(true, u"Elenco risorse"_s, u"Aggiungi"_s, FRisorsaId);
    // The page is already prepared when the stack turns to it.
    QMetaObject::invokeMethod(this, [this] { tc->setCurrentWidget(tiDetail); }, Qt::QueuedConnection);
}

bool TFrame_SelezionaRisorsaDaElenco_PerPacchetto::DettaglioVisibile() const { return tc->currentWidget() == tiDetail; }

void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::sbtnToolbar_BackClick() { SendViewCloseMessage(FViewUID, false); }

void TFrame_SelezionaRisorsaDaElenco_PerPacchetto::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    // The detail page is released too, because its callback holds a pointer to this view and its
    // close may still be pending.
    if (FView_Edit) FView_Edit->PrimaDiChiamareFree();
    FDict_RowIndex_ModelId.clear();
}

void TView_SelezionaUnRisorsa_PerPacchetto_Controller::Show(QWidget* a_form, std::function<void()> a_onAfterOpen,
                                                           TChiudiBoolProc a_onBeforeClose, TChiudiBoolProc a_onAfterClose) {
    // The factory is handed over to the form, so f must not be used after the move.
    auto f = std::make_unique<TView_SelezionaUnRisorsa_PerPacchetto_Factory>();
    f->TitoloPerWindows = u"Seleziona risorsa"_s;
    TFormPerTksFormTransition::ShowForm(a_form, std::move(f), std::move(a_onAfterOpen), std::move(a_onBeforeClose),
                                        std::move(a_onAfterClose));
}
