/*
 * Removes semicolons and double quotes from a text, or in place from a booking's code, guest name,
 * phone, email and listed customer fields.
 */
#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

namespace {
constexpr QChar kPuntoEVirgola = u';';
constexpr QChar kVirgolette = u'"';

void NormalizzaCampo(QString& a_campo) { a_campo = TCharsNotUsedHelper::Normalize(a_campo); }
}  // namespace

bool TCharsNotUsedHelper::ContieneCharsNotConsentiti(const QString& a_text) {
    return a_text.contains(kPuntoEVirgola) || a_text.contains(kVirgolette);
}

QString TCharsNotUsedHelper::Normalize(const QString& a_text) {
    // A text with neither character comes back as it is, sharing its data instead of being
    // rebuilt.
    if (!ContieneCharsNotConsentiti(a_text)) return a_text;
    QString out;
    out.reserve(a_text.size());
    // Characters are dropped, not replaced by a space: AB;12 becomes AB12.
    for (const QChar c : a_text)
        if (c != kPuntoEVirgola && c != kVirgolette) out.append(c);
    return out;
}

void TCharsNotUsedHelper::NormalizeBooking(TPrenotazione* a_booking) {
    if (!a_booking) return;
    NormalizzaCampo(a_booking->Codice);
    NormalizzaCampo(a_booking->OspiteNome);
    // These two are readable only through const references, so copies are cleaned and then set
    // back.
    QString telefono = a_booking->OspiteTelefono(), email = a_booking->OspiteEmail();
    NormalizzaCampo(telefono);
    NormalizzaCampo(email);
    a_booking->SetOspiteTelefono(telefono);
    a_booking->SetOspiteEmail(email);
    // ClienteNellaPO() makes the details on first use, so a booking without them has them
    // afterwards.
    if (TCliente_NellaPrenotazione* c = a_booking->ClienteNellaPO()) {
        // Pointers let the loop change the fields themselves; a field not listed keeps its
        // characters.
        for (QString* campo : {&c->NomeVisualizzato, &c->Titolo, &c->Cognome, &c->Nome, &c->SecondoNome,
                               &c->Compleanni, &c->Professione, &c->Richieste, &c->Targhe, &c->Telefono, &c->Email})
            NormalizzaCampo(*campo);
    }
}
