/*
 * Runs a photo pick through a platform action that is created on first need from a factory shared
 * by the whole process, and turns the action's finish and cancel hooks into state changes told
 * through Callback.
 */
#include "UI/Kit/TQBX_TakePhotoFromLibrary_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QMutex>

using TStatoE = TTakePhotoFromLibraryStatoEsecuzioneEnum;

namespace {
QMutex g_factoryLock;
TQBX_TakePhotoFromLibrary_Helper::TPlatformFactory g_factory;
}  // namespace

void TQBX_TakePhotoFromLibrary_Helper::SetPlatformFactory(TPlatformFactory a_factory) {
    QMutexLocker lock(&g_factoryLock);
    g_factory = std::move(a_factory);
}

TQBX_TakePhotoFromLibrary_Helper::TQBX_TakePhotoFromLibrary_Helper() = default;

TQBX_TakePhotoFromLibrary_Helper::~TQBX_TakePhotoFromLibrary_Helper() { PrimaDiChiamareFree(); }

void TQBX_TakePhotoFromLibrary_Helper::CreaPiattaforma() {
    if (FPlatformCreata) return;
    // Set before the factory is asked, so a missing factory or a null answer is remembered too: a
    // factory installed later reaches this helper only after PrimaDiChiamareFree.
    FPlatformCreata = true;
    TPlatformFactory factory;
    {
        // Only the copy is made under the lock; a factory that itself calls SetPlatformFactory
        // would otherwise deadlock.
        QMutexLocker lock(&g_factoryLock);
        factory = g_factory;
    }
    if (factory) FPlatformObj = factory();
}

bool TQBX_TakePhotoFromLibrary_Helper::IsSupported() {
    CreaPiattaforma();
    return FPlatformObj && FPlatformObj->IsSupported();
}

void TQBX_TakePhotoFromLibrary_Helper::Avvisa(TStatoE a_stato, const QImage* a_bitmap) {
    if (Callback) Callback(a_stato, a_bitmap);
}

bool TQBX_TakePhotoFromLibrary_Helper::TakeImageFromLibrary(uint32_t a_maxWidth, uint32_t a_maxHeight,
                                                            QWidget* a_targetControl) {
    if (!IsSupported()) {
        Avvisa(TStatoE::TakePhotoFromLibrary_StatoEsecuzione_NonAvviato, nullptr);
        return false;
    }
    FStato = TStatoE::TakePhotoFromLibrary_StatoEsecuzione_InCorso;
    FIniziatoDT = TClock::Now();
    Avvisa(FStato, nullptr);
    // The hooks hold a weak token and test it before touching this, because the action may call
    // them after the helper is gone.
    const std::weak_ptr<bool> vivo = FVivo;
    FPlatformObj->Esegui(
        a_maxWidth, a_maxHeight, a_targetControl,
        [this, vivo](const QImage& a_bitmap) {
            if (vivo.expired()) return;
            FStato = TStatoE::TakePhotoFromLibrary_StatoEsecuzione_Terminato;
            FTerminatoDT = TClock::Now();
            Avvisa(FStato, &a_bitmap);
        },
        [this, vivo] {
            if (vivo.expired()) return;
            FStato = TStatoE::TakePhotoFromLibrary_StatoEsecuzione_Annullato;
            FTerminatoDT = TClock::Now();
            Avvisa(FStato, nullptr);
        });
    return true;
}

// Replacing the token comes first, so a hook called while the action is being destroyed is already
// ignored. Callback has to be set again before the helper is reused.
void TQBX_TakePhotoFromLibrary_Helper::PrimaDiChiamareFree() {
    FVivo = std::make_shared<bool>(true);  // hooks of the old action are dropped
    FPlatformObj.reset();
    FPlatformCreata = false;
    Callback = nullptr;
}
