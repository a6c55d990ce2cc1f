/*
 * Takes a package's picture name and colour to a page with an image picker and back. CopiaDatiDa
 * fills the model, ImpostaModello gives it to the page, AnimazioneDiAperturaTerminata shows it,
 * SalvaViewNelModello stores the picture and updates the model, and SalvaSeNecessario writes the
 * package. The page only points to the model, so the model must live until the page is released or
 * given another. FPulsanteIndietro_InCorso is shared by both buttons and lets one closing run at a
 * time.
 */
#include "UI/Catalogo/Frame_ElementoAddEdit_SelezionaImmagineOColore_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TView_SelezionaImmagineOColore_Modello::~TView_SelezionaImmagineOColore_Modello() = default;

// FModificato and the thumbnail size are left as they are; CopiaDatiDa resets the flag itself.
void TView_SelezionaImmagineOColore_Modello::Clear() {
    FModelId.clear();
    FImageName.clear();
    FBitmap.reset();
    FColore = 0;
}

TView_SelezionaImmagineOColore_Modello_Pacchetto::TView_SelezionaImmagineOColore_Modello_Pacchetto() {
    FThumbailWidth = 256;
    FThumbnailHeight = 256;
}

// The id is empty after Clear or after CopiaDatiDa with a null package. A save started by the
// button then throws inside the guard of sbtnIndietroClick, and the page is not closed.
QString TView_SelezionaImmagineOColore_Modello_Pacchetto::GetPercorsoENomeImmagine() const {
    if (FModelId.isEmpty()) throw Exception(u"Error Message"_s);
    return TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(FModelId);
}

// The bitmap is not copied: the page gets a null one and finds the picture by its name.
void TView_SelezionaImmagineOColore_Modello_Pacchetto::CopiaDatiDa(const TPacchetto* a_pacchetto) {
    Clear();
    if (a_pacchetto) {
        FModelId = a_pacchetto->GetModelId();
        FImageName = a_pacchetto->ImageName();
        FColore = a_pacchetto->Colore();
    }
    FModificato = false;
}

bool TView_SelezionaImmagineOColore_Modello_Pacchetto::SalvaSeNecessario(TPacchetto* a_pacchetto) const {
    if (!FModificato || !a_pacchetto) return false;
    // FModificato stays true once the page has set it, so the values decide too. A package of
    // colour 5, saved on the page as 7 and then as 5 again, comes here with the flag on but equal,
    // and is not written.
    if (a_pacchetto->ImageName() == FImageName && a_pacchetto->Colore() == FColore) return false;
    // The package's loaded bitmap belongs to the old name and must not outlive it.
    a_pacchetto->DeallocaBitmap();
    a_pacchetto->SetImageName(FImageName);
    a_pacchetto->SetColore(FColore);
    return true;
}

// -------------------------------------------------------------------------------------------------

TFrame_ElementoAddEdit_SelezionaImmagineOColore::TFrame_ElementoAddEdit_SelezionaImmagineOColore(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"Frame_ElementoAddEdit_SelezionaImmagineOColore"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_ElementoAddEdit_SelezionaImmagineOColore { background: #E6E6E6; }"_s);
    QVBoxLayout* lay = nullptr;
    tbSuperiore = TKitToolbar::CreaInCima(this, 40, lay, sbtnIndietro, sbtnAnnulla);
    auto* rBack = new QWidget(this);
    rBack->setObjectName(u"rBack"_s);
    auto* bl = new QHBoxLayout(rBack);
    bl->setContentsMargins(16, 16, 16, 16);
    auto* lySelezionaImmagine = new QWidget(rBack);
    lySelezionaImmagine->setObjectName(u"lySelezionaImmagine"_s);
    lySelezionaImmagine->setMaximumWidth(600);
    lySelezionaImmagine->setFixedHeight(TFrame_SelezionaImmagine::DeterminaAltezza());
    auto* il = new QVBoxLayout(lySelezionaImmagine);
    il->setContentsMargins(0, 0, 0, 0);
    FViewSelezionaImmagine = new TFrame_SelezionaImmagine(lySelezionaImmagine);
    FViewSelezionaImmagine->SetConsentiSelezionaImmagineLongTap(true);
    FViewSelezionaImmagine->SetSelezionaImmagineLongTap_Percorso(TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti_Visibili());
    il->addWidget(FViewSelezionaImmagine);
    bl->addWidget(lySelezionaImmagine, 0, Qt::AlignTop);
    lay->addWidget(rBack, 1);
    sbtnIndietro->setText(u"Salva"_s);
    sbtnAnnulla->setText(u"Annulla"_s);
    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnAnnullaClick(); });
}

TFrame_ElementoAddEdit_SelezionaImmagineOColore::~TFrame_ElementoAddEdit_SelezionaImmagineOColore() { PrimaDiChiamareFree(); }

void TFrame_ElementoAddEdit_SelezionaImmagineOColore::SetTitolo(const QString& a_titolo) {
    FTitolo = a_titolo;
    tbSuperiore->Titolo()->setText(a_titolo);
}

// An object of another type gives a null FModel: PuoiSalvareViewNelModello then answers false and
// the page opens empty. Nothing is drawn here; the picker is filled once the opening animation
// ends.
void TFrame_ElementoAddEdit_SelezionaImmagineOColore::ImpostaModello(TObject* a_modello) {
    FModel = dynamic_cast<TView_SelezionaImmagineOColore_Modello*>(a_modello);
    FPulsanteIndietro_InCorso = false;
}

void TFrame_ElementoAddEdit_SelezionaImmagineOColore::AnimazioneDiAperturaTerminata() {
    ++FUIDisableCount;
    if (FModel) {
        const QString file = FModel->FImageName.isEmpty() ? QString() : TRisorseNote_Helper::RisolviImageName(FModel->FImageName);
        FViewSelezionaImmagine->ImpostaEsistente(file, FModel->FBitmap.get(), FModel->FColore);
    } else {
        FViewSelezionaImmagine->RimuoviImmagineSenzaConferma();
    }
    --FUIDisableCount;
}

bool TFrame_ElementoAddEdit_SelezionaImmagineOColore::SalvaViewNelModello() {
    if (!FModel) return false;
    QString nome;
    uint32_t colore = 0;
    if (!FViewSelezionaImmagine->Salva_o_Elimina_Immagine(FModel->GetPercorsoENomeImmagine(), FModel->FThumbailWidth,
                                                         FModel->FThumbnailHeight, nome, colore))
        return false;
    FModel->DeallocaBitmap();
    // The flag is only ever raised here, so a second save without changes does not hide an earlier
    // one from the host.
    if (nome != FModel->FImageName || colore != FModel->FColore) {
        FModel->FImageName = nome;
        FModel->FColore = colore;
        FModel->FModificato = true;
    }
    return true;
}

// A failed or throwing save clears the flag so that the button can be tried again; a good one
// leaves that to Chiudi.
void TFrame_ElementoAddEdit_SelezionaImmagineOColore::sbtnIndietroClick() {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    FPulsanteIndietro_InCorso = true;
    bool ok = false;
    if (!TUIExceptionGuard::Esegui(u"Pacchetto.Immagine.Salva"_s, [&] { ok = SalvaViewNelModello(); }) || !ok) {
        FPulsanteIndietro_InCorso = false;
        return;
    }
    Chiudi(true);
}

void TFrame_ElementoAddEdit_SelezionaImmagineOColore::sbtnAnnullaClick() {
    if (FPulsanteIndietro_InCorso || FLiberato) return;
    FPulsanteIndietro_InCorso = true;
    Chiudi(false);
}

// The flag is written after the callback, so the callback must not delete the page on the spot.
void TFrame_ElementoAddEdit_SelezionaImmagineOColore::Chiudi(bool a_salvato) {
    TUIExceptionGuard::Esegui(u"Pacchetto.Immagine.Chiudi"_s, [&] {
        if (FOnCloseProc) FOnCloseProc(0, a_salvato);
    });
    FPulsanteIndietro_InCorso = false;
}

void TFrame_ElementoAddEdit_SelezionaImmagineOColore::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnCloseProc = nullptr;
    FModel = nullptr;
    if (FViewSelezionaImmagine) {
        FViewSelezionaImmagine->PrimaDiChiamareFree();  // it leaves its parent
        // Having left its parent, the picker would no longer be deleted by Qt along with the page.
        delete FViewSelezionaImmagine;
        FViewSelezionaImmagine = nullptr;
    }
}
