/*
 * Turns the scanner's states and the outcome of a pass check into a coloured strip of text. A
 * scanned text first goes through CodiceDelPass, which extracts the booking code; Verifica then
 * loads the booking, asks it whether entry is allowed now and lets Esito choose colours and
 * wording. No state is kept between calls.
 */
#include "App/PassReader/Form_QRCodeScan_Logic_Unit.h"

#include "Data/IBookingRepository_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Model/QRCode_CalendarEvent_Calvexa_Data_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Form_QRCodeScan_Logic_Unit_detail {
// Background first, then text colour. Both are plain uint32_t, so swapping them still compiles.
TPassReader_Messaggio M(uint32_t a_bg, uint32_t a_fg, const QString& a_text) { return {a_bg, a_fg, a_text}; }
}  // namespace Form_QRCodeScan_Logic_Unit_detail

using namespace Form_QRCodeScan_Logic_Unit_detail;

TPassReader_Messaggio TForm_QRCodeScan_Logic::Stato(TViewBarcodeScan_Stato_Enum a_stato) {
    // Only the running video has its own strip; the stopped video and both kinds of pause share
    // the one below.
    if (a_stato == TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso) return M(0xFFFFB6C1, 0xFFFF4500, TTraduci::Id(469));
    return M(0xFFADD8E6, 0xFF000000, TTraduci::Id(468));
}

TPassReader_Messaggio TForm_QRCodeScan_Logic::ScattaFoto() { return M(0xFFC0C0C0, 0xFF808080, TTraduci::Id(475)); }
TPassReader_Messaggio TForm_QRCodeScan_Logic::FotoScattata() { return M(0xFFC0C0C0, 0xFF808080, u".."_s); }
TPassReader_Messaggio TForm_QRCodeScan_Logic::FotoAnnullata() { return Errore(TTraduci::Id(476)); }
TPassReader_Messaggio TForm_QRCodeScan_Logic::LetturaInCorso() { return M(0xFF90EE90, 0xFF008000, TTraduci::Id(470)); }
TPassReader_Messaggio TForm_QRCodeScan_Logic::Errore(const QString& a_text) { return M(0xFFFFB6C1, 0xFFFF0000, a_text); }

TPassReader_Messaggio TForm_QRCodeScan_Logic::Esito(TPassReader_Esito a_esito, const TPrenotazione* a_po) {
    // Without a booking only the verdict is shown; with one, the name follows on the same line and
    // the short stay text on the next.
    const auto withGuest = [&](int a_id) {
        if (!a_po) return TTraduci::Id(a_id);
        // A blank between the verdict and the name, none where the booking has no name.
        const QString name = a_po->OspiteNome.isEmpty() ? QString() : u" "_s + a_po->OspiteNome;
        return TTraduci::Id(a_id) + name + u"\n"_s + a_po->PermanenzaToText_Breve();
    };
    switch (a_esito) {
        case TPassReader_Esito::Consentito: return M(0xFF90EE90, 0xFF008000, withGuest(472));
        case TPassReader_Esito::NonConsentito: return M(0xFFFF0000, 0xFF000000, withGuest(473));
        case TPassReader_Esito::NonIdentificato: return M(0xFFFF0000, 0xFF000000, TTraduci::Id(474));
        // Leaves the switch for the general error strip below, which also catches a value outside
        // the enum.
        case TPassReader_Esito::LetturaNonRiuscita: break;
    }
    return Errore(TTraduci::Id(471));
}

bool TForm_QRCodeScan_Logic::CodiceDelPass(const QString& a_text, QString& a_codice) {
    a_codice.clear();
    TQRCode_CalendarEvent_Calvexa_Data pass;
    if (!pass.FromQRCodeString(a_text)) return false;
    a_codice = pass.FCodice;
    return true;
}

TPassReader_Messaggio TForm_QRCodeScan_Logic::Verifica(const std::shared_ptr<IBookingRepository>& a_repository,
                                                       const QString& a_codice) {
    std::unique_ptr<TPrenotazione> po;
    // A missing repository, an empty code, a code with no booking and a raised error all end with
    // a null booking, and so with NonIdentificato: entry is never granted without a booking in
    // hand.
    try {
        QString error;
        if (a_repository && !a_codice.isEmpty()) po = a_repository->Select_Codice(a_codice, error);
    } catch (...) {
        po.reset();
    }
    if (!po) return Esito(TPassReader_Esito::NonIdentificato);
    // The booking is only lent to Esito. The strip carries its own text, so the booking can be
    // freed on return.
    return Esito(po->DeterminaSePuoEntrareOra() ? TPassReader_Esito::Consentito : TPassReader_Esito::NonConsentito, po.get());
}
