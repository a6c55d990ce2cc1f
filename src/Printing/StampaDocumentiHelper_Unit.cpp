/*
 * Prints the receipt of one payment or purchase of a booking, either directly from a booking in
 * memory or by id in the background. The two direct calls check their arguments, pass the work to
 * TStampaRicevute_Copie and make sure that a failed print has a message. StampaRigaAsync reads the
 * booking on a pool thread, calls one of those two, and posts one message back through a_ritorno;
 * an empty message means there is nothing to report.
 */
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/StampaDocumentiHelper_Unit.h"

#include <QThreadPool>

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Printing/StampaRicevute_Copie_Unit.h"

using namespace Qt::StringLiterals;

bool TStampaDocumentiHelper::StampaRicevutaDiPagamento(const TPrenotazione* a_po, int32_t a_num,
                                                       TPrintPaymentReceipt_Mode a_mode, QString& a_errore) {
    a_errore.clear();
    if (!a_po || a_num <= 0) return false;
    const bool ok = TStampaRicevute_Copie::StampaRicevutaDiPagamento(a_po, a_num, int32_t(a_mode), a_errore);
    if (!ok && a_errore.isEmpty()) a_errore = u"Stampa non riuscita."_s;
    return ok;
}

bool TStampaDocumentiHelper::StampaRicevutaDiAcquisto(const TPrenotazione* a_po, int32_t a_num,
                                                      TPrintPaymentReceipt_Mode a_mode, QString& a_errore) {
    a_errore.clear();
    if (!a_po || a_num <= 0) return false;
    // The purchase print takes a yes or no for numbering, so PrintNum and PrintNum_Totals give the
    // same receipt here.
    const bool numerata =
        a_mode == TPrintPaymentReceipt_Mode::pprm_PrintNum || a_mode == TPrintPaymentReceipt_Mode::pprm_PrintNum_Totals;
    const bool ok = TStampaRicevute_Copie::StampaRicevutaDiAcquisto(a_po, a_num, numerata, a_errore);
    if (!ok && a_errore.isEmpty()) a_errore = u"Stampa non riuscita."_s;
    return ok;
}

void TStampaDocumentiHelper::StampaRigaAsync(const QString& a_bookingId, bool a_pagamento, int32_t a_num,
                                             TPrintPaymentReceipt_Mode a_mode, TRepositoryFactory a_repository,
                                             TRitornoAlMainThread::THandle a_ritorno,
                                             std::function<void(const QString&)> a_done) {
    // Everything is captured by value or moved in, because the caller's arguments may be gone when
    // the task runs.
    QThreadPool::globalInstance()->start([a_bookingId, a_pagamento, a_num, a_mode, repository = std::move(a_repository),
                                          a_ritorno, done = std::move(a_done)] {
        QString messaggio;
        // An exception must not leave a pool task, since that would end the program; its text
        // becomes the message instead.
        try {
            // The factory is called inside the task, so the controller is created on the pool
            // thread. Without a factory the application's services supply it.
            auto ctrl = repository ? repository() : AppServices().CreateBookingRepositoryController();
            QString lettura;
            std::unique_ptr<TPrenotazione> po = ctrl ? ctrl->LeggiPODalRepository_Copia_Retry(a_bookingId, lettura) : nullptr;
            if (!po) {
                messaggio = u"Errore."_s;
            } else {
                QString errore;
                const bool ok = a_pagamento ? StampaRicevutaDiPagamento(po.get(), a_num, a_mode, errore)
                                            : StampaRicevutaDiAcquisto(po.get(), a_num, a_mode, errore);
                // A print the user cancelled is not an error and leaves the message empty. A row
                // number of 0 or less fails without a text, so it gets the general message.
                if (!ok && !TPrinterLayer::IsCancelled(errore)) messaggio = errore.isEmpty() ? u"Stampa non riuscita."_s : errore;
            }
        } catch (const std::exception& e) {
            messaggio = QString::fromUtf8(e.what());
        }
        a_ritorno.Posta(u"StampaDocumenti.Riga"_s, [done, messaggio] {
            if (done) done(messaggio);
        });
    });
}
