#pragma once
// The receipt of one row of a booking's payments grid on the printer the settings choose (the
// ticket printer or the system printer, StampaRicevute_Copie_Unit): a payment's receipt or a
// purchase's, with or without numbering and totals. The booking is read through
// the booking repository (which may be the LAN server) and printed on a pool task; the outcome
// comes back on the main thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Printing/StampaRicevuta_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"

class IBookingRepositoryController;
class TPrenotazione;

struct TStampaDocumentiHelper {
    TStampaDocumentiHelper() = delete;
    using TRepositoryFactory = std::function<std::shared_ptr<IBookingRepositoryController>()>;
    // False at once (text empty) without a booking or for a number of 0 or less; a failed print
    // without a reason says "Stampa non riuscita.".
    [[nodiscard]] static bool StampaRicevutaDiPagamento(const TPrenotazione* a_po, int32_t a_num,
                                                        TPrintPaymentReceipt_Mode a_mode, QString& a_errore);
    // The totals choice does not apply to a purchase receipt.
    [[nodiscard]] static bool StampaRicevutaDiAcquisto(const TPrenotazione* a_po, int32_t a_num,
                                                       TPrintPaymentReceipt_Mode a_mode, QString& a_errore);
    // Reads the booking and prints the receipt of the row on a pool task; a_done gets the message
    // to show (empty on success): "Errore." when the booking cannot be read, else the printer's.
    static void StampaRigaAsync(const QString& a_bookingId, bool a_pagamento, int32_t a_num, TPrintPaymentReceipt_Mode a_mode,
                                TRepositoryFactory a_repository, TRitornoAlMainThread::THandle a_ritorno,
                                std::function<void(const QString& a_messaggio)> a_done);
};
