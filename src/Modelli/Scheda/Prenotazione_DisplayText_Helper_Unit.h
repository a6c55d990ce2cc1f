#pragma once
// The short texts the booking card shows beside its headings: number and origin, the expected
// and the actual stay, the guests, the package, the check-in, the payment state, the booked
// spots, the customer account and the number of history entries. No state: each operation takes
// the booking (never null) and builds a new text. Dates in the short date form of the locale,
// amounts with "%m"; "today" from TClock.

#include <QString>
#include <cstdint>

class TPrenotazione;

struct TPrenotazione_DisplayText_Helper {
    TPrenotazione_DisplayText_Helper() = delete;

    static QString GetText_PrenotazioneNumero(const TPrenotazione& a_po);
    static QString GetText_PermanenzaPrevista(const TPrenotazione& a_po);
    static QString GetText_PermanenzaPrevista_UsaDateOccupazione(const TPrenotazione& a_po);
    static QString GetText_PermanenzaEffettiva(const TPrenotazione& a_po);
    static QString GetText_OspiteTipo_e_NumeroAdultiEMinori(const TPrenotazione& a_po);
    static QString GetText_Pacchetto(const TPrenotazione& a_po, bool a_conPrefisso);
    static QString GetText_DataDiCheckIn(const TPrenotazione& a_po);
    static QString GetText_Pagamenti(const TPrenotazione& a_po);
    static QString GetText_PostiSpiaggia(const TPrenotazione& a_po);
    static QString GetText_ContoCC(const TPrenotazione& a_po);
    static QString GetText_StoriaModifiche_Count(const TPrenotazione& a_po);
    // "%d %s": the singular word only when a_n is exactly 1.
    static QString GetText_Conteggio(int32_t a_n, const QString& a_singolare, const QString& a_plurale);
};
