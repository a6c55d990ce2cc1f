#pragma once
// The prints that follow a save in the add-booking wizard: whether the receipt page can be
// printed, whether the ticket printer is usable, the messages when it is not, and the ticket or
// page print of the stored booking on a pool task (a failure never undoes the save). The ticket
// printer is a service: the ESC/POS receipt printer unless a test installs another.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class TPrenotazione;

// Ordinals are the wizard's requests: never reorder.
enum class TStampaRicevuteCome : uint8_t {
    src_NonStampare = 0,
    src_Ticket_Num = 1,
    src_Ticket_NoNum = 2,
    src_Page_Num = 3,
    src_Page_NoNum = 4,
};

class ITicketPrinterService {
public:
    virtual ~ITicketPrinterService() = default;
    // False when no ticket printer is configured.
    virtual bool GetPrintModeAndDevice(int32_t& a_mode, QString& a_device) = 0;
    virtual bool PrintBookingReceipt(const TPrenotazione* a_po, int32_t a_acquisto, bool a_numerata, QString& a_errore) = 0;
};

// The ticket printer of the configuration file: the print mode and device it names, and the
// booking receipt printed through the spooler or the virtual port.
class TTicketPrinterService_ESCPOS final : public ITicketPrinterService {
public:
    bool GetPrintModeAndDevice(int32_t& a_mode, QString& a_device) override;
    bool PrintBookingReceipt(const TPrenotazione* a_po, int32_t a_acquisto, bool a_numerata, QString& a_errore) override;
};

struct TTicketPrinterService {
    TTicketPrinterService() = delete;
    // The installed service; the ESC/POS ticket printer when none is.
    static std::shared_ptr<ITicketPrinterService> Get();
    static void Install(std::shared_ptr<ITicketPrinterService> a_service);
};

struct TAggiungiPO_Stampa_Disponibilita {
    bool Disponibile = false;
    QString Perche;  // empty when available
    QString Hint_Num;
    QString Hint_NoNum;
};

struct TAggiungiPO_Stampa {
    TAggiungiPO_Stampa() = delete;
    static TAggiungiPO_Stampa_Disponibilita Stampa_AggiornaDisponibilita();
    // Whether the ticket printer can be used, with the text that says which or why not.
    [[nodiscard]] static bool StampanteTicket_Verifica(QString& a_testo);
    // The message box of a ticket button when the printer is not usable.
    static QString MessaggioTicketNonUsabile(const QString& a_testoVerifica);
    // The message box of a page button when the configuration does not allow printing.
    static QString MessaggioPaginaNonUsabile();
    static QString MessaggioStampaNonRiuscita(const QString& a_errore);
    // The ticket or page print of a copy of the stored booking on a pool task; a_onFine comes back
    // on the main thread (dropped without context) with the message to show ("" when printed).
    static void Stampa(const TPrenotazione* a_po, TStampaRicevuteCome a_richiesta, QObject* a_context,
                       std::function<void(bool a_stampata, const QString& a_messaggio)> a_onFine);
};
