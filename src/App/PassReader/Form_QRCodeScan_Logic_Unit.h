#pragma once
// What the pass reader at the entrance shows: the result strip for each state and outcome, and
// the check of a pass against the bookings (the booking looked up by its code, which reaches
// the repository only as a bound value). A text that is not a pass never raises.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class IBookingRepository;
class TPrenotazione;

enum class TViewBarcodeScan_Stato_Enum : int32_t {
    vbss_VideoFermo = 0,
    vbss_VideoInCorso = 1,
    vbss_VideoInPausa_CausaAppEvent = 2,
    vbss_VideoInPausa_CausaFoto = 3,
};

enum class TPassReader_Esito { Consentito, NonConsentito, NonIdentificato, LetturaNonRiuscita };

struct TPassReader_Messaggio {
    uint32_t Background = 0;
    uint32_t TextColor = 0;
    QString Text;
};

struct TForm_QRCodeScan_Logic {
    TForm_QRCodeScan_Logic() = delete;

    static TPassReader_Messaggio Stato(TViewBarcodeScan_Stato_Enum a_stato);
    static TPassReader_Messaggio ScattaFoto();
    static TPassReader_Messaggio FotoScattata();
    static TPassReader_Messaggio FotoAnnullata();
    static TPassReader_Messaggio LetturaInCorso();
    // A failure message of its own (light pink, red text).
    static TPassReader_Messaggio Errore(const QString& a_text);
    static TPassReader_Messaggio Esito(TPassReader_Esito a_esito, const TPrenotazione* a_po = nullptr);

    // The booking code of a pass text, or false (and "") when the text is not a pass.
    [[nodiscard]] static bool CodiceDelPass(const QString& a_text, QString& a_codice);
    // Looks the code up and says whether the guest may enter now; for a worker task.
    static TPassReader_Messaggio Verifica(const std::shared_ptr<IBookingRepository>& a_repository, const QString& a_codice);
};
