/*
 * Lets the user edit a package's prices on a deep copy and writes the price list back only when
 * saving succeeds. ImpostaModello makes the copy; the end of the opening animation creates the
 * price-list frame if there is none yet and loads it from that copy. Both buttons work through
 * short timers and share one busy flag, so a second tap is ignored while the first is handled. A
 * successful save or a confirmed cancel ends in Chiudi, which tells the host through whichever of
 * the two callbacks are set.
 */
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Prezzo_Unit.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Pacchetto_AddEdit_Elemento_Prezzo::TFrame_Pacchetto_AddEdit_Elemento_Prezzo(QWidget* a_owner) : QWidget(a_owner) {
    static int s_contatore = 0;
    // The counter is shared by the instances, so the first page gets the suffix 1, the next one 2,
    // and a number is not reused after a page is destroyed.
    setObjectName(u"Frame_Pacchetto_AddEdit_Elemento_Prezzo_%1"_s.arg(++s_contatore));
    QVBoxLayout* lay = nullptr;
    tbSuperiore = TKitToolbar::CreaInCima(this, 40, lay, sbtnIndietro, sbtnAnnulla);
    sbtnIndietro->setText(u"Salva"_s);
    sbtnAnnulla->setText(u"Annulla"_s);
    tbSuperiore->Titolo()->setText(u"Prezzo"_s);
    // Rectangle1 starts as an empty container with a layout; the price-list frame goes into it
    // once the opening animation has ended.
    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    auto* rl = new QVBoxLayout(Rectangle1);
    rl->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Rectangle1, 1);
    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
}

TFrame_Pacchetto_AddEdit_Elemento_Prezzo::~TFrame_Pacchetto_AddEdit_Elemento_Prezzo() {
    if (!FPrimaDiChiamareFreeFatto) PrimaDiChiamareFree();
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::ImpostaModello(TObject* a_modello) {
    // An object of another type becomes null in the cast and is then handled like no package.
    ImpostaModello_30gen2017(dynamic_cast<TPacchetto*>(a_modello));
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::ImpostaModello_30gen2017(TPacchetto* a_pacchetto) {
    FPacchettoOriginale_Weak = a_pacchetto;
    // The price-list frame may show grids of the old copy: it lets go first.
    if (FView_PrezzoDelPacchetto) FView_PrezzoDelPacchetto->Clear();
    // With a null package an empty one is edited, so the page can still open, but
    // PuoiSalvareViewNelModello stays false because there is no original to write to.
    FPacchettoInEditazione = a_pacchetto ? a_pacchetto->DeepClone() : std::make_unique<TPacchetto>();
    FPulsanteIndietro_InCorso = false;
    sbtnIndietro->setText(u"Salva"_s);
    sbtnAnnulla->setText(u"Annulla"_s);
    tbSuperiore->Titolo()->setText(u"Prezzo"_s);
}

bool TFrame_Pacchetto_AddEdit_Elemento_Prezzo::PuoiSalvareViewNelModello() {
    return FPacchettoInEditazione && FPacchettoOriginale_Weak;
}

bool TFrame_Pacchetto_AddEdit_Elemento_Prezzo::SalvaViewNelModello() {
    // The tests run left to right, so ViewToModel is reached only with a copy, an original and a
    // created frame.
    return PuoiSalvareViewNelModello() && FView_PrezzoDelPacchetto && FView_PrezzoDelPacchetto->ViewToModel();
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args& a_args) {
    tbSuperiore->update();
    if (FView_PrezzoDelPacchetto) FView_PrezzoDelPacchetto->PreparaPerAnimazioneDiIngresso(a_args);
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::AnimazioneDiAperturaTerminata() {
    if (FView_PrezzoDelPacchetto) FView_PrezzoDelPacchetto->AnimazioneDiAperturaTerminata();
    TTimerOneShot::Start(20, this, [this] {
        // The copy is tested here and not before the timer, because PrimaDiChiamareFree may drop
        // it during the 20 ms.
        if (!FPacchettoInEditazione) return;
        if (!FView_PrezzoDelPacchetto) {
            FView_PrezzoDelPacchetto = new TFrame_Listino_AddEdit(Rectangle1);
            Rectangle1->layout()->addWidget(FView_PrezzoDelPacchetto);
            FView_PrezzoDelPacchetto->NascondiToolbar();
            FView_PrezzoDelPacchetto->show();
        }
        // This also runs when the frame already exists, since ImpostaModello has cleared it and
        // replaced the copy it was showing.
        FView_PrezzoDelPacchetto->ModelToView(FPacchettoInEditazione->SpiaggiaId(), FPacchettoInEditazione->PacchettoId(),
                                              FPacchettoInEditazione->PrezzoNuovo());
    }, u"Pacchetto_Prezzo.Apertura"_s);
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::PreparaPerAnimazioneDiUscita() {
    if (FView_PrezzoDelPacchetto) FView_PrezzoDelPacchetto->PreparaPerAnimazioneDiUscita();
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::AnimazioneDiUscitaTerminata() {
    if (FView_PrezzoDelPacchetto) FView_PrezzoDelPacchetto->AnimazioneDiUscitaTerminata();
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::sbtnIndietroClick() {
    if (FPulsanteIndietro_InCorso || FPrimaDiChiamareFreeFatto) return;
    FPulsanteIndietro_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        // An editor that commits its text on losing focus must do so before SalvaViewNelModello
        // reads the fields.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
        if (SalvaViewNelModello()) {
            // Only the price list reaches the host's package.
            FPacchettoOriginale_Weak->PrezzoNuovo()->DeepCopyFrom(FPacchettoInEditazione->PrezzoNuovo());
            Chiudi(true);
        } else {
            // A failed save frees the buttons at once. After a good one the flag stays set until
            // the timer in Chiudi fires, so no tap gets in between.
            FPulsanteIndietro_InCorso = false;
        }
    }, u"Pacchetto_Prezzo.Salva"_s);
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::sbtnAnnullaClick() {
    if (FPulsanteIndietro_InCorso || FPrimaDiChiamareFreeFatto) return;
    FPulsanteIndietro_InCorso = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
        auto d = TDialogService::Get();
        // Without a dialog service the question can't be asked, which counts as a no: the page
        // stays open and its buttons work again.
        if (d && d->ChiediSiNo(u"Si desidera chiudere la scheda senza salvare ?"_s)) Chiudi(false);
        else FPulsanteIndietro_InCorso = false;
    }, u"Pacchetto_Prezzo.Annulla"_s);
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::Chiudi(bool a_salvato) {
    // On a save the host is told at the earliest 50 + 20 = 70 ms after the tap. The result is
    // captured by value because Chiudi has returned by then.
    TTimerOneShot::Start(kRitardoChiusuraMs, this, [this, a_salvato] {
        FPulsanteIndietro_InCorso = false;
        if (FOnCloseProc) FOnCloseProc(0, a_salvato);
        if (FOnCloseProc_30gen2017) FOnCloseProc_30gen2017(a_salvato);
    }, u"Pacchetto_Prezzo.Chiudi"_s);
}

void TFrame_Pacchetto_AddEdit_Elemento_Prezzo::PrimaDiChiamareFree() {
    if (FPrimaDiChiamareFreeFatto) return;
    FPrimaDiChiamareFreeFatto = true;
    // A close still waiting on its timer finds these empty and calls nobody.
    FOnCloseProc = nullptr;
    FOnCloseProc_30gen2017 = nullptr;
    if (FView_PrezzoDelPacchetto) {
        // The frame was loaded from the working copy's price list, so it is released before the
        // copy is.
        FView_PrezzoDelPacchetto->PrimaDiChiamareFree();
        delete FView_PrezzoDelPacchetto;
        FView_PrezzoDelPacchetto = nullptr;
    }
    FPacchettoInEditazione.reset();
    FPacchettoOriginale_Weak = nullptr;
    if (parentWidget()) setParent(nullptr);
}
