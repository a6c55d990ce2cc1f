#pragma once
// Picking a picture from the photo library through the platform's action, with progress told
// through one callback. Desktop platforms have no photo-library action: IsSupported is false
// there unless one is installed (SetPlatformFactory).

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QWidget;

enum class TTakePhotoFromLibraryStatoEsecuzioneEnum {
    TakePhotoFromLibrary_StatoEsecuzione_NonAvviato,
    TakePhotoFromLibrary_StatoEsecuzione_InCorso,
    TakePhotoFromLibrary_StatoEsecuzione_Terminato,
    TakePhotoFromLibrary_StatoEsecuzione_Annullato
};

// The platform's take-photo-from-library action.
class ITakePhotoFromLibraryPlatform {
public:
    virtual ~ITakePhotoFromLibraryPlatform() = default;
    virtual bool IsSupported() const = 0;
    // Starts the pick; the action later calls the finish or the cancel hook given here.
    virtual void Esegui(uint32_t a_maxWidth, uint32_t a_maxHeight, QWidget* a_target,
                        std::function<void(const QImage&)> a_onFinish, std::function<void()> a_onCancel) = 0;
};

class TQBX_TakePhotoFromLibrary_Helper {
public:
    using TCallback = std::function<void(TTakePhotoFromLibraryStatoEsecuzioneEnum a_stato, const QImage* a_bitmap)>;
    using TPlatformFactory = std::function<std::unique_ptr<ITakePhotoFromLibraryPlatform>()>;
    // The action every helper creates (null: the platform has none).
    static void SetPlatformFactory(TPlatformFactory a_factory);

    TQBX_TakePhotoFromLibrary_Helper();
    ~TQBX_TakePhotoFromLibrary_Helper();
    TQBX_TakePhotoFromLibrary_Helper(const TQBX_TakePhotoFromLibrary_Helper&) = delete;
    TQBX_TakePhotoFromLibrary_Helper& operator=(const TQBX_TakePhotoFromLibrary_Helper&) = delete;

    // The picked bitmap belongs to the call; a callback that keeps it copies it.
    TCallback Callback;
    TTakePhotoFromLibraryStatoEsecuzioneEnum Stato() const { return FStato; }
    TDateTime IniziatoDT() const { return FIniziatoDT; }
    TDateTime TerminatoDT() const { return FTerminatoDT; }

    [[nodiscard]] bool IsSupported();
    [[nodiscard]] bool TakeImageFromLibrary(uint32_t a_maxWidth, uint32_t a_maxHeight, QWidget* a_targetControl);
    void PrimaDiChiamareFree();

private:
    void CreaPiattaforma();
    void Avvisa(TTakePhotoFromLibraryStatoEsecuzioneEnum a_stato, const QImage* a_bitmap);

    std::unique_ptr<ITakePhotoFromLibraryPlatform> FPlatformObj;
    bool FPlatformCreata = false;
    TTakePhotoFromLibraryStatoEsecuzioneEnum FStato =
        TTakePhotoFromLibraryStatoEsecuzioneEnum::TakePhotoFromLibrary_StatoEsecuzione_NonAvviato;
    TDateTime FIniziatoDT = 0;
    TDateTime FTerminatoDT = 0;
    std::shared_ptr<bool> FVivo = std::make_shared<bool>(true);
};
