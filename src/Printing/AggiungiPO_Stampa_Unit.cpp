/*
 * Tells whether a booking receipt can be printed, builds the Italian texts shown to the user, and
 * runs the print on a pool thread. The checks and the print are separate calls: Stampa does not
 * repeat the checks, so a caller asks first and prints afterwards. Ticket requests go through a
 * process-wide service slot guarded by a mutex, page requests through TStampaRicevuta. Both routes
 * end in the same place, a flag and a message posted to the application object's event loop.
 */
#include "Printing/AggiungiPO_Stampa_Unit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <mutex>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Printing/TicketPrinter_Invio_Unit.h"
#include "Printing/TicketPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiPO_Stampa_Unit_detail {
// The function-local static is built on first use, so the lock is ready even if Get or Install
// runs while other static objects are still being initialised.
std::mutex& ServiceLock() {
    static std::mutex m;
    return m;
}
// Returns the slot itself, not a copy, so hold ServiceLock for as long as the reference is used.
// An empty slot means that no service is installed.
std::shared_ptr<ITicketPrinterService>& Service() {
    static std::shared_ptr<ITicketPrinterService> s;
    return s;
}
const QString kNessunaTicket =
    u"Non è possibile stampare utilizzando la stampante ESC/POS perché nessuna stampante ESC/POS è stata configurata.\n"
    u"Per rimediare, configurare una stampante ESC/POS nelle opzioni di configurazione."_s;
}  // namespace AggiungiPO_Stampa_Unit_detail

// The mode is read into an 8-bit local and then widened to the interface's int32_t. a_mode is
// written on failure too, so look at the result before using it.
bool TTicketPrinterService_ESCPOS::GetPrintModeAndDevice(int32_t& a_mode, QString& a_device) {
    uint8_t mode = 0;
    const bool ok = TicketPrinter_GetPrintModeAndDevice(mode, a_device);
    a_mode = mode;
    return ok;
}

bool TTicketPrinterService_ESCPOS::PrintBookingReceipt(const TPrenotazione* a_po, int32_t a_acquisto, bool a_numerata, QString& a_errore) {
    return TicketPrinter_PrintBookingReceipt(a_po, a_acquisto, a_numerata, a_errore);
}

std::shared_ptr<ITicketPrinterService> TTicketPrinterService::Get() {
    std::lock_guard lock(AggiungiPO_Stampa_Unit_detail::ServiceLock());
    auto& s = AggiungiPO_Stampa_Unit_detail::Service();
    // The fallback is not stored: the slot stays empty and each call makes a new object, which is
    // harmless because the class has no fields. The returned shared_ptr keeps a service alive for
    // its user even if Install replaces it during a print.
    if (!s) return std::make_shared<TTicketPrinterService_ESCPOS>();
    return s;
}

// Installing null brings back the ESC/POS fallback. Code that already holds a service from Get
// goes on using the old one.
void TTicketPrinterService::Install(std::shared_ptr<ITicketPrinterService> a_service) {
    std::lock_guard lock(AggiungiPO_Stampa_Unit_detail::ServiceLock());
    AggiungiPO_Stampa_Unit_detail::Service() = std::move(a_service);
}

// A missing file is tested first so that it gets its own advice. When printing is refused, both
// hints repeat Perche; when it is allowed, Perche stays empty.
TAggiungiPO_Stampa_Disponibilita TAggiungiPO_Stampa::Stampa_AggiornaDisponibilita() {
    TAggiungiPO_Stampa_Disponibilita d;
    if (!TStampaRicevuta_Cfg_LocalFileHelper::FileExists()) {
        d.Perche = u"Non è possibile stampare perché è necessario creare una configurazione di stampa. "
                   u"Usa il pulsante [Configurazione] posto in alto a destra."_s;
        d.Hint_Num = d.Hint_NoNum = d.Perche;
    } else if (TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare()) {
        d.Disponibile = true;
        d.Hint_Num = u"Salva e stampa la ricevuta fiscale con numerazione."_s;
        d.Hint_NoNum = u"Salva e stampa il modello \"ricevuta fiscale\" senza numerazione."_s;
    } else {
        d.Perche = u"Non è possibile stampare: modificare la configurazione di stampa. "
                   u"Usa il pulsante [Configurazione] posto in alto a destra."_s;
        d.Hint_Num = d.Hint_NoNum = d.Perche;
    }
    return d;
}

bool TAggiungiPO_Stampa::StampanteTicket_Verifica(QString& a_testo) {
    using namespace AggiungiPO_Stampa_Unit_detail;
    int32_t mode = 0;
    QString device;
    if (!TTicketPrinterService::Get()->GetPrintModeAndDevice(mode, device)) {
        a_testo = kNessunaTicket;
        return false;
    }
    // Modes 0 to 4 also need a device name. Mode 4 shows the device alone, while 0 to 3 add the
    // printer type; mode 7 would reach the last message, with 7 in its text. The range test also
    // makes the later cast to uint8_t lossless.
    if (mode >= 0 && mode <= 4) {
        if (device.isEmpty()) {
            a_testo = kNessunaTicket;
            return false;
        }
        a_testo = mode == 4 ? Format(u"Stampante: %s\nPer modificare la stampante utilizzare le opzioni di configurazione"_s, {device})
                            : Format(u"Stampante: %s, %s\nPer modificare la stampante utilizzare le opzioni di configurazione"_s,
                                     {device, TTicketPrinter_Invio::TipoDiStampante(uint8_t(mode))});
        return true;
    }
    a_testo = Format(u"Non è possibile stampare utilizzando la stampante ESC/POS perché la modalità di stampa %d non è "
                     u"implementata.\nPer rimediare, configurare una stampante ESC/POS nelle opzioni di configurazione."_s,
                     {mode});
    return false;
}

QString TAggiungiPO_Stampa::MessaggioTicketNonUsabile(const QString& a_testoVerifica) {
    QString s = u"La prenotazione non è stata registrata.\n"
                u"Per registrare la prenotazione utilizzando questo pulsante è prima necessario configurare la stampante.\n"
                u"Per registrare la prenotazione senza stampare la ricevuta, premere il pulsante di colore blu posto in alto a destra.\n"
                u"\n\n"_s;
    if (!a_testoVerifica.isEmpty()) s += a_testoVerifica + u"\n"_s;
    s += u"\n\nNon è possibile stampare la ricevuta della prenotazione perché la stampante non è stata configurata, oppure "
         u"perché il driver della stampante è assente.\n"
         u"\n"
         u"Per risolvere:\n"
         u"1) Accertarsi che il driver della stampante, fornito dal produttore della stampante, sia stato installato.\n"
         u"2) Dopo aver installato il driver della stampante, avviare Calvexa, e, nella finestra iniziale di Calvexa, premere "
         u"il pulsante \"Config Stampante ESC/POS\" della pagina \"Altro\".\n"_s;
    return s;
}

QString TAggiungiPO_Stampa::MessaggioPaginaNonUsabile() {
    return u"La prenotazione non è stata registrata.\n"
           u"Per registrare la prenotazione utilizzando questo pulsante è prima necessario configurare la stampante.\n"
           u"Per registrare la prenotazione senza stampare la ricevuta, premere il pulsante di colore blu posto in alto a destra.\n"
           u"\n\n"
           u"Non è possibile stampare la ricevuta della prenotazione perché la stampante non è stata configurata."
           u"\n\n"
           u"Per risolvere:\n"
           u"Nella finestra iniziale di Calvexa, premere il pulsante \"Formato Stampa Ricevuta Fiscale\".\n"_s;
}

QString TAggiungiPO_Stampa::MessaggioStampaNonRiuscita(const QString& a_errore) {
    return u"La prenotazione è stata registrata, ma la ricevuta della prenotazione non è stata stampata.\n\nMessaggio di errore: "_s +
           a_errore;
}

void TAggiungiPO_Stampa::Stampa(const TPrenotazione* a_po, TStampaRicevuteCome a_richiesta, QObject* a_context,
                                std::function<void(bool, const QString&)> a_onFine) {
    // Whatever is not a ticket takes the page route, so src_NonStampare has to be handled before
    // this call. src_Ticket_Num gives true and true, src_Page_NoNum false and false.
    const bool ticket = a_richiesta == TStampaRicevuteCome::src_Ticket_Num || a_richiesta == TStampaRicevuteCome::src_Ticket_NoNum;
    const bool numerata = a_richiesta == TStampaRicevuteCome::src_Ticket_Num || a_richiesta == TStampaRicevuteCome::src_Page_Num;
    // The clone is made on the calling thread, before the task starts, so the task never reads the
    // caller's object. The task's captured shared_ptr then owns it. A null booking stays null and
    // is passed on as such.
    std::shared_ptr<const TPrenotazione> copia(a_po ? a_po->DeepClone().release() : nullptr);
    QPointer<QObject> context(a_context);
    QThreadPool::globalInstance()->start([copia, ticket, numerata, context, a_onFine] {
        bool ok = false;
        QString errore;
        // A standard exception becomes an ordinary failed print here, inside the task, so the
        // callback is still posted with a message.
        try {
            ok = ticket ? TTicketPrinterService::Get()->PrintBookingReceipt(copia.get(), -1, numerata, errore)
                        : TStampaRicevuta::Instance().Stampa(copia.get(), -1, numerata, false, errore);
        } catch (const std::exception& e) {
            ok = false;
            errore = u"Errore: "_s + QString::fromUtf8(e.what());
        }
        const QString msg = ok ? QString() : MessaggioStampaNonRiuscita(errore);
        // The queued call moves the result from the pool thread to the application object's
        // thread. The context is tested there, just before use, because it may have been destroyed
        // while the print was running.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, ok, msg, a_onFine] {
                if (context && a_onFine) a_onFine(ok, msg);
            },
            Qt::QueuedConnection);
    });
}
