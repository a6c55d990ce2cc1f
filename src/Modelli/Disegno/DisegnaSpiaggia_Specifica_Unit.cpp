/*
 * Gets a picture of the beach for printing and returns its file path. The work goes to a generator
 * function installed for the whole process, or, when none is installed, to the renderer called
 * here, which ends in a PNG. Both ways draw with a private clone of the options and with editing
 * mode off. The generator sits in one static slot that a mutex guards. Failures come back as an
 * empty path, with the reason in a_errore when the caller passed one.
 */
#include "Modelli/Disegno/DisegnaSpiaggia_Specifica_Unit.h"

#include <QImage>
#include <mutex>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/DosUtils_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace DisegnaSpiaggia_Specifica_Unit_detail {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
TDisegnaSpiaggia_Specifica::TGeneratore& Generatore() {
    static TDisegnaSpiaggia_Specifica::TGeneratore g;
    return g;
}
}  // namespace DisegnaSpiaggia_Specifica_Unit_detail

void TDisegnaSpiaggia_Specifica::InstallaGeneratore(TGeneratore a_generatore) {
    std::lock_guard l(DisegnaSpiaggia_Specifica_Unit_detail::Lock());
    DisegnaSpiaggia_Specifica_Unit_detail::Generatore() = std::move(a_generatore);
}

bool TDisegnaSpiaggia_Specifica::GeneratoreInstallato() {
    std::lock_guard l(DisegnaSpiaggia_Specifica_Unit_detail::Lock());
    return bool(DisegnaSpiaggia_Specifica_Unit_detail::Generatore());
}

QString TDisegnaSpiaggia_Specifica::GeneraBitmap_SalvaPng(const TSpiaggia* a_spiaggia, const TDisegnaInfo* a_disegnaInfo,
                                                          const QString& a_titolo, const TPeriodoDiOsservazione* a_periodo,
                                                          const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                                                          const TElencoDi_Prenotazione* a_bookings, QString* a_errore) {
    // Returns a null string so that each failure is a single return statement; a_errore is written
    // only here and keeps its old text on success.
    auto fail = [&](const QString& m) {
        if (a_errore) *a_errore = m;
        return QString();
    };
    if (!a_spiaggia) return fail(u"Spiaggia assente."_s);
    TGeneratore generatore;
    {
        // Only the copy is made under the lock. The drawing runs outside it, so a generator may
        // itself call InstallaGeneratore without deadlock, and one replaced meanwhile still
        // finishes this picture.
        std::lock_guard l(DisegnaSpiaggia_Specifica_Unit_detail::Lock());
        generatore = DisegnaSpiaggia_Specifica_Unit_detail::Generatore();
    }
    try {
        if (generatore) {
            // The overrides are set on a private copy: the window's options stay as they are.
            TDisegnaInfo info;
            if (a_disegnaInfo && a_disegnaInfo->FCfg) info.FCfg = a_disegnaInfo->FCfg->DeepClone();
            info.FInModalitaEditazione = false;
            QString errore;
            // info lives on this stack frame, so the generator must not keep its address after
            // returning. a_bookings is not passed on; only the drawing below uses it.
            const QString path = generatore(a_spiaggia, &info, a_titolo, a_periodo, a_statoOccupazioneCelle, &errore);
            if (path.isEmpty()) return fail(errore.isEmpty() ? u"Non è stato possibile disegnare la spiaggia."_s : errore);
            return path;
        }
        TDisegnaInfo info;
        if (a_disegnaInfo && a_disegnaInfo->FCfg) info.FCfg = a_disegnaInfo->FCfg->DeepClone();
        info.FInModalitaEditazione = false;
        info.FStaiDisegnandoPerStampare = true;
        info.FTitolo = a_titolo;
        // Gives 2, the smaller of 2 and 7; it must be set before PreparaBitmap receives info.
        info.FConvertitoreMetriPixels->FDeviceScale = std::min(2.0f, kFattoreDiScalaMassimo);
        QImage mappa;
        TDisegnaSpiaggia::PreparaBitmap(&info, a_spiaggia, &mappa);
        if (mappa.isNull()) return fail(u"La spiaggia non ha dimensioni da disegnare."_s);
        mappa.fill(Qt::white);
        TDisegnaSpiaggia d;
        if (!d.DisegnaSpiaggia(&info, a_periodo, a_statoOccupazioneCelle, a_bookings, a_spiaggia, &mappa))
            return fail(u"Non è stato possibile disegnare la spiaggia."_s);
        // The name is fixed, so a later picture drawn here replaces this one at the same path.
        const QString path = TCartellaTemporaneaPrivata::FilePath(u"spiaggia.png"_s);
        if (path.isEmpty()) return fail(TCartellaTemporaneaPrivata::Errore());
        (void)TDOSHelper::DeleteFile(path);
        if (!mappa.save(path, "PNG")) return fail(u"Non è stato possibile salvare l'immagine della spiaggia."_s);
        return path;
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
