#pragma once
// The texts and states of the panel that shows one booking under the totals per customer: its
// header, the guest's contact data, which booking commands apply, and the payments grid's cells,
// totals and differences. Read-only over a copy of the booking.

#include <QList>
#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

class TContoMovimento;
class TPrenotazione;

struct TPayments_Grid_Totali {
    int32_t Righe = 0;
    Currency Dare;   // purchases
    Currency Avere;  // payments
    QString TotaleRighe;  // "Righe: %d"
    QString TotaleDare;
    QString TotaleAvere;
    // Shown under the purchases when more was paid, under the payments when more is due.
    bool DiffPurchasesVisibile = false;
    QString DiffPurchases;
    bool DiffPaymentsVisibile = false;
    QString DiffPayments;
};

struct TBooking_Commands_Stato {
    bool PagatoAbilitato = false;
    QString PagatoCaption = QStringLiteral("Imposta come\nPAGATO");
    bool CheckOutAbilitato = true;
    bool AnnullaAbilitato = true;
    bool EliminaAbilitato = true;
};

struct TBooking_Details_Testi {
    QString Ospite;
    QString Telefono;
    QString Email;
    QString Indirizzo;
};

struct TPayments_OneBooking_Testi {
    TPayments_OneBooking_Testi() = delete;
    // "TITLE: code, 3gg: 01/07/2024 - 03/07/2024, guest" or "(nessuna prenotazione selezionata)".
    static QString HeaderText(const QString& a_title, const TPrenotazione* a_booking);
    static TBooking_Details_Testi Dettagli(const TPrenotazione* a_booking);
    // Without a booking every command is enabled (the bar is cleared).
    static TBooking_Commands_Stato Comandi(const TPrenotazione* a_booking);
    // Columns 0 to 3: date and time (no time at midnight), text, purchases, payments ("%m",
    // empty for 0).
    static QString CellText(const TContoMovimento* a_m, int a_col);
    static TPayments_Grid_Totali Totali(const QList<const TContoMovimento*>& a_movimenti);
    // The placeholders' subtitles by kind; empty for an unknown kind (the previous one stays).
    static QString SottotitoloGriglia(int32_t a_kind);
    static QString SottotitoloPannello(int32_t a_kind);
    static QString TitoloPlaceholder();
};
