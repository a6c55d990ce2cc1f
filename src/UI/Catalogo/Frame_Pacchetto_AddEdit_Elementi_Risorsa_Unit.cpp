/*
 * Lets the user bind one resource and its included quantity to a package. ImpostaModello only
 * stores the package, the element and the id; the controls are filled when the opening animation
 * ends, so the model has to be set before that. Each combo box item carries a 1-based tag that
 * leads back to a resource id through FIdsNelCombo, which is rebuilt together with the items. Save
 * and Cancel run from a timer after the click, share one busy flag and end in Chiudi, which
 * reports the outcome. FUIDisableCount mutes the combo box handler while code changes the
 * controls.
 */
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elementi_Risorsa_Unit.h"
#include "UI/Catalogo/Catalogo_Intestazione_Unit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TFrame_Immagine_Testo_Numero_PiuMeno_Unit.h"
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"
#include "UI/Kit/TQBX_ComboBoxController_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "App/Pacchetto_AddEdit_Logic_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TQBX_ComboBoxViewModel_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Pacchetto_AddEdit_Elementi_Risorsa::TFrame_Pacchetto_AddEdit_Elementi_Risorsa(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Pacchetto_AddEdit_Elementi_Risorsa"_s);
    FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    // A plain QWidget subclass paints a style sheet background only with this attribute; the
    // selector below matches the object name set above, so the two strings must stay equal.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Pacchetto_AddEdit_Elementi_Risorsa { background: #E6E6E6; }"
                  u"QComboBox#comboBoxRisorse { border: 1px solid #C8C8C8; border-radius: 4px; padding: 2px 8px; font-size: 15px;"
                  u" background: white; min-height: 30px; }"
                  u"QLabel#imageAnteprima { border: 1px solid #C8C8C8; border-radius: 4px; background: white; }"
                  u"QLabel#lblLegendaInclusa { color: #505050; font-size: 13px; }"_s);
    QVBoxLayout* lay = nullptr;
    // CreaInCima fills lay and both button pointers through its reference parameters, so nothing
    // may use them before this call.
    tbSuperiore = TKitToolbar::CreaInCima(this, 44, lay, sbtnIndietro, sbtnAnnulla);

    VertScrollBox1 = new QScrollArea(this);
    VertScrollBox1->setObjectName(u"VertScrollBox1"_s);
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setFrameShape(QFrame::NoFrame);
    VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rBack = new QWidget(VertScrollBox1);
    rBack->setObjectName(u"rBack"_s);
    auto* bl = new QHBoxLayout(rBack);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* rBackCenter = new QWidget(rBack);
    rBackCenter->setObjectName(u"rBackCenter"_s);
    rBackCenter->setMaximumWidth(600);
    bl->addWidget(rBackCenter);
    auto* cl = new QVBoxLayout(rBackCenter);
    cl->setContentsMargins(16, 12, 16, 16);
    cl->setSpacing(8);
    FView_Intestazione_Identificazione = Catalogo_CreaIntestazione(rBackCenter, TTraduci::Id(277));
    cl->addWidget(FView_Intestazione_Identificazione);
    comboBoxRisorse = new QComboBox(rBackCenter);
    comboBoxRisorse->setObjectName(u"comboBoxRisorse"_s);
    cl->addWidget(comboBoxRisorse);
    imageAnteprima = new QLabel(rBackCenter);
    imageAnteprima->setObjectName(u"imageAnteprima"_s);
    imageAnteprima->setFixedSize(73, 37);
    imageAnteprima->setAlignment(Qt::AlignCenter);
    cl->addWidget(imageAnteprima);
    FView_Intestazione_QtaInclusa = Catalogo_CreaIntestazione(rBackCenter, TTraduci::Id(278));
    cl->addWidget(FView_Intestazione_QtaInclusa);
    lblLegendaInclusa = new QLabel(TTraduci::Id(280), rBackCenter);
    lblLegendaInclusa->setObjectName(u"lblLegendaInclusa"_s);
    cl->addWidget(lblLegendaInclusa);
    FView_QuantitaInclusa = new TFrame_Immagine_Testo_Numero_PiuMeno(rBackCenter);
    FView_QuantitaInclusa->setObjectName(u"lyQtaInclusa"_s);
    FView_QuantitaInclusa->SetImmagineVisibile(false);
    FView_QuantitaInclusa->SetLineaInferioreVisibile(false);
    cl->addWidget(FView_QuantitaInclusa);
    cl->addStretch(1);
    VertScrollBox1->setWidget(rBack);
    lay->addWidget(VertScrollBox1, 1);
    // The form stays hidden until AnimazioneDiAperturaTerminata shows and fills it, so unfilled
    // controls are not seen during the animation.
    VertScrollBox1->hide();

    FComboBoxElencoRisorseViewModel = std::make_unique<TQBX_ComboBoxViewModel>();
    FComboBoxElencoRisorseController = std::make_unique<TQBX_ComboBoxController>();
    FComboBoxElencoRisorseController->Associa(comboBoxRisorse);
    // The index only tells whether something was picked; ComboRisorse_Scelta reads the tag back
    // from the controller to find the resource.
    FComboBoxElencoRisorseController->OnNuovoElementoSelezionatoProc = [this](TQBX_ComboBoxController*, int32_t a_index, int64_t) {
        TUIExceptionGuard::Esegui(u"Pacchetto.Elemento.Risorsa"_s, [&] { ComboRisorse_Scelta(a_index); });
    };
    sbtnIndietro->setText(TTraduci::Id(273));
    sbtnAnnulla->setText(TTraduci::Id(274));
    tbSuperiore->Titolo()->setText(TTraduci::Id(275));
    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
}

// The count is raised and not lowered again, so a selection callback that arrives during teardown
// returns at once in ComboRisorse_Scelta, before it reaches the quantity view that
// PrimaDiChiamareFree deletes.
TFrame_Pacchetto_AddEdit_Elementi_Risorsa::~TFrame_Pacchetto_AddEdit_Elementi_Risorsa() {
    ++FUIDisableCount;
    PrimaDiChiamareFree();
}

// Resets the page for a new model and clears the busy flag that a completed Save or Cancel leaves
// set. A null model, or one that is not a TSetModelArgs, leaves the package and the element null
// and the id empty, and RiempiControlli then fills nothing. The args object is read only during
// this call, but the package it points to must outlive the page's use of it.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::ImpostaModello(TObject* a_modello) {
    FPulsanteIndietro_InCorso = false;
    FPacchetto_Weak = nullptr;
    FRisorsaNelPacchetto_Weak = nullptr;
    FRisorsaId.clear();
    if (const auto* args = dynamic_cast<const TSetModelArgs*>(a_modello)) {
        FPacchetto_Weak = args->FPacchetto;
        FRisorsaId = args->FRisorsaId;
        if (FPacchetto_Weak && !FRisorsaId.isEmpty()) FRisorsaNelPacchetto_Weak = FPacchetto_Weak->RisorsaTrova(FRisorsaId);
    }
    sbtnIndietro->setText(TTraduci::Id(273));
    sbtnAnnulla->setText(TTraduci::Id(274));
    tbSuperiore->Titolo()->setText(TTraduci::Id(275));
}

// Rebuilds the combo box items and FIdsNelCombo in step, between BeginUpdate and EndUpdate. The
// argument is the id the edited element already holds, empty for a new element. Selecting an item
// is left to the caller, which has to do it after this call because the old positions no longer
// count.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::RiempiCombo(const QString& a_risorsaCorrente) {
    FComboBoxElencoRisorseController->BeginUpdate();
    FComboBoxElencoRisorseViewModel->Clear();
    FComboBoxElencoRisorseViewModel->SetMostraImmagineModo(TQBX_ComboBox_MostraImmagine_Enum::cb_img_Mai);
    FComboBoxElencoRisorseViewModel->SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Mai);
    FComboBoxElencoRisorseViewModel->SetItemMinHeight(0);
    FIdsNelCombo.clear();
    for (const TRisorsa* r : TPacchetto_ElementoRisorsa_Logic::RisorseOfferte(FPacchetto_Weak, a_risorsaCorrente, TCalvexa::Instance().Risorse())) {
        // The id goes in before the item is added, so the size used as tag is the item's own
        // place: the first resource gets tag 1 and is read back with at(0).
        FIdsNelCombo << r->RisorsaId();
        (void)FComboBoxElencoRisorseViewModel->Add(r->Nome(), FIdsNelCombo.size());  // tag: 1-based place in FIdsNelCombo
    }
    TQBX_ComboBoxViewModel_Widgets::PreparaComboBox(*FComboBoxElencoRisorseViewModel, comboBoxRisorse, false);
    FComboBoxElencoRisorseController->EndUpdate();
}

// Shows the picture of a resource. An empty id, an unknown resource or one without an image name
// clears the preview, and so does a file that exists but can't be decoded.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::CaricaAnteprima(const QString& a_risorsaId) {
    const TRisorse* risorse = TCalvexa::Instance().Risorse();
    const TRisorsa* r = risorse && !a_risorsaId.isEmpty() ? risorse->Find(a_risorsaId) : nullptr;
    const QString nome = r ? r->RisolviImageName() : QString();
    if (nome.isEmpty()) {
        imageAnteprima->setPixmap(QPixmap());
        return;
    }
    if (!QFileInfo::exists(nome)) return;  // a missing file leaves the preview as it is
    const QImage img(nome);
    // The label is 73 x 37 with a 1 px border on each side, which leaves 71 x 35 for the picture.
    // The aspect ratio is kept: a 200 x 100 image becomes 70 x 35.
    imageAnteprima->setPixmap(img.isNull() ? QPixmap()
                                           : QPixmap::fromImage(img.scaled(71, 35, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Fills the form for one of two cases: a new element (nothing selected, quantity 1) or an existing
// one (its resource, picture and quantity). An id that is neither found in the package nor a
// marker for a new element matches no case, and the controls keep what they show. The handler is
// muted throughout, because a selection made here must not set the quantity back to 1.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::RiempiControlli() {
    ++FUIDisableCount;
    const bool nuovo = !FRisorsaNelPacchetto_Weak && TPacchetto_ElementoRisorsa_Logic::IsIdNuovoElemento(FRisorsaId);
    if (FPacchetto_Weak && nuovo) {
        RiempiCombo(QString());
        FComboBoxElencoRisorseController->Deseleziona();
        imageAnteprima->setPixmap(QPixmap());
        FView_QuantitaInclusa->SetTesto(TTraduci::Id(286));
        FView_QuantitaInclusa->ImpostaQta(1, TPacchetto_ElementoRisorsa_Logic::kQtaMinima, TPacchetto_ElementoRisorsa_Logic::kQtaMassima);
    } else if (FRisorsaNelPacchetto_Weak) {
        const QString id = FRisorsaNelPacchetto_Weak->RisorsaId();
        RiempiCombo(id);
        const int pos = int(FIdsNelCombo.indexOf(id));
        // Tags are one higher than list positions: an id at position 2 is selected through tag 3.
        // An id missing from the list gives -1 and ends with no selection.
        if (pos < 0 || !FComboBoxElencoRisorseController->SelectItem_SearchByTag(pos + 1)) FComboBoxElencoRisorseController->Deseleziona();
        // Cleared first because CaricaAnteprima returns without touching the label when the file
        // is missing, which would leave the previous element's picture on show.
        imageAnteprima->setPixmap(QPixmap());
        CaricaAnteprima(id);
        FView_QuantitaInclusa->SetTesto(TTraduci::Id(286));
        FView_QuantitaInclusa->ImpostaQta(FRisorsaNelPacchetto_Weak->Qta(), TPacchetto_ElementoRisorsa_Logic::kQtaMinima,
                                          TPacchetto_ElementoRisorsa_Logic::kQtaMassima);
    }
    --FUIDisableCount;
}

// Reacts to the user's pick by updating the preview and, for an existing element, the quantity. It
// writes nothing to the package; the pick is read again from the combo box at Save.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::ComboRisorse_Scelta(int a_index) {
    if (FUIDisableCount > 0 || a_index < 0) return;
    int64_t tag = 0;
    // The range check protects the at() below, which requires a valid position: with 4 items, tags
    // 1 to 4 pass and become positions 0 to 3.
    if (!FComboBoxElencoRisorseController->GetSelectedTag(tag) || tag < 1 || tag > FIdsNelCombo.size()) return;
    const QString scelto = FIdsNelCombo.at(int(tag - 1));
    if (scelto.isEmpty()) return;
    CaricaAnteprima(scelto);
    // Another resource for an existing element: only the page changes; the element takes it at Save.
    if (FRisorsaNelPacchetto_Weak && FRisorsaNelPacchetto_Weak->RisorsaId() != scelto) {
        ++FUIDisableCount;
        FView_QuantitaInclusa->ImpostaQta(1, TPacchetto_ElementoRisorsa_Logic::kQtaMinima, TPacchetto_ElementoRisorsa_Logic::kQtaMassima);
        --FUIDisableCount;
    }
}

// Returns the id behind the selected item. a_scelta tells whether anything is selected at all, so
// the validation can tell "no choice" from a choice whose tag leads to no id, which also gives an
// empty string.
QString TFrame_Pacchetto_AddEdit_Elementi_Risorsa::RisorsaIdScelta(bool& a_scelta) const {
    int64_t tag = 0;
    a_scelta = FComboBoxElencoRisorseController->GetSelectedTag(tag);
    if (!a_scelta || tag < 1 || tag > FIdsNelCombo.size()) return QString();
    return FIdsNelCombo.at(int(tag - 1));
}

bool TFrame_Pacchetto_AddEdit_Elementi_Risorsa::PuoiSalvareViewNelModello() {
    return TPacchetto_ElementoRisorsa_Logic::PuoiSalvare(FPacchetto_Weak, FRisorsaNelPacchetto_Weak, FRisorsaId, *FValidazioneEditazione);
}

// Saves in three steps that each can refuse: the state of the model, then the values in the
// controls, then the write itself. The first two report into FValidazioneEditazione, which
// sbtnIndietroClick shows when this returns false. A null element tells Salva that there is no
// existing one to change.
bool TFrame_Pacchetto_AddEdit_Elementi_Risorsa::SalvaViewNelModello() {
    // Focus is taken away before the quantity is read below, so the read happens with no editor of
    // this page still active.
    TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
    if (!PuoiSalvareViewNelModello()) return false;
    bool scelta = false;
    const QString id = RisorsaIdScelta(scelta);
    const int32_t qta = FView_QuantitaInclusa->Quantita();
    if (!TPacchetto_ElementoRisorsa_Logic::ValidaControlli(scelta, id, qta, *FValidazioneEditazione)) return false;
    return TPacchetto_ElementoRisorsa_Logic::Salva(FPacchetto_Weak, FRisorsaNelPacchetto_Weak, id, qta, TCalvexa::Instance().Risorse());
}

void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::sbtnIndietroClick() {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    // Set at the click rather than in the timer, so a second click on either button during the 60
    // ms wait is ignored.
    FPulsanteIndietro_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        if (!TUIExceptionGuard::Esegui(u"Pacchetto.Elemento.Salva"_s, [this] {
                TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
                if (SalvaViewNelModello()) {
                    Chiudi(true);
                    // The busy flag stays set after a successful save, so the buttons do nothing
                    // more until ImpostaModello clears it for the next model.
                    return;
                }
                QString testo = u"Errore: Impossibile salvare."_s;
                if (FValidazioneEditazione->Count() > 0) testo += u"\n"_s + FValidazioneEditazione->GetShowMessageText();
                // Cleared before the message is shown, so the user can correct the values and
                // press Save again.
                FPulsanteIndietro_InCorso = false;
                if (auto d = TDialogService::Get()) d->MostraMessaggio(testo);
            }))
            FPulsanteIndietro_InCorso = false;
    });
}

// Asks for confirmation every time, whether or not something was changed. Without a dialog service
// the answer counts as no and the page stays open.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::sbtnAnnullaClick() {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    FPulsanteIndietro_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        if (!TUIExceptionGuard::Esegui(u"Pacchetto.Elemento.Annulla"_s, [this] {
                TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
                TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
                auto d = TDialogService::Get();
                if (!d || !d->ChiediSiNo(TTraduci::Id(276))) {
                    FPulsanteIndietro_InCorso = false;
                    return;
                }
                // The close waits another 40 ms after the answer, so it comes at least 100 ms
                // after the click. The busy flag stays set over both waits.
                TTimerOneShot::Start(kRitardoChiusuraMs, this, [this] {
                    // This lambda runs from its own timer, after the outer guard has returned, so
                    // it needs a guard of its own to catch exceptions and free the buttons.
                    if (!TUIExceptionGuard::Esegui(u"Pacchetto.Elemento.Chiudi"_s, [this] { Chiudi(false); }))
                        FPulsanteIndietro_InCorso = false;
                });
            }))
            FPulsanteIndietro_InCorso = false;
    });
}

// Drops the model pointers before the callback runs, so the page holds no pointer to a package
// that the callback's owner may go on to discard.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::Chiudi(bool a_salvato) {
    FPacchetto_Weak = nullptr;
    FRisorsaNelPacchetto_Weak = nullptr;
    if (FOnCloseProc) FOnCloseProc(0, a_salvato);
}

void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    VertScrollBox1->hide();
}

// The only place that fills the controls, so the model must already be set by the time the
// animation ends.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::AnimazioneDiAperturaTerminata() {
    VertScrollBox1->show();
    RiempiControlli();
}

void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::AnimazioneDiUscitaTerminata() { VertScrollBox1->hide(); }

// Cuts the page loose from its callback, model and helpers. It may be called explicitly and runs
// again from the destructor; FLiberato turns the second call into a no-op, and also makes later
// clicks return early.
void TFrame_Pacchetto_AddEdit_Elementi_Risorsa::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    FPacchetto_Weak = nullptr;
    FRisorsaNelPacchetto_Weak = nullptr;
    if (FComboBoxElencoRisorseController) FComboBoxElencoRisorseController->PrimaDiChiamareFree();
    // The kit's frames leave their parent here, so they are freed here.
    for (TFrame_Separatore_TestoELineaOrizzontale** h : {&FView_Intestazione_Identificazione, &FView_Intestazione_QtaInclusa}) {
        if (!*h) continue;
        (*h)->PrimaDiChiamareFree();
        // Deleted and then set to null, so no stale pointer to a freed frame remains in the
        // members.
        delete *h;
        *h = nullptr;
    }
    if (FView_QuantitaInclusa) {
        FView_QuantitaInclusa->PrimaDiChiamareFree();
        delete FView_QuantitaInclusa;
        FView_QuantitaInclusa = nullptr;
    }
}
