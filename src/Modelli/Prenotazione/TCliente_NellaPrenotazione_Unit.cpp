/*
 * Holds the behaviour of the customer stored in a booking: clearing, copying, comparing, composing
 * a display name and packing the flags into a mask. Copies take every field, while Clear and
 * IsEqual treat the pin, flag and star marks apart: the first keeps them, the second ignores them.
 * Mask_to_Flasg and Flags_to_Mask are inverses over bits 0 to 7, and the JSON reader and writer of
 * the customer rely on that.
 */
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

void TCliente_NellaPrenotazione::Clear() {
    // Saved first because the assignment below resets every field. DeepCopyFrom with null comes
    // through here, so it keeps the marks as well.
    const bool pin = CustomerFlag_Pin;
    const bool flag = CustomerFlag_Flag;
    const bool star = CustomerFlag_Star;
    *this = TCliente_NellaPrenotazione();
    CustomerFlag_Pin = pin;
    CustomerFlag_Flag = flag;
    CustomerFlag_Star = star;
}

void TCliente_NellaPrenotazione::DeepCopyFrom(const TCliente_NellaPrenotazione* a_source) {
    if (a_source == this) return;
    if (a_source)
        *this = *a_source;
    else
        Clear();
}

std::unique_ptr<TCliente_NellaPrenotazione> TCliente_NellaPrenotazione::DeepClone() const {
    return std::make_unique<TCliente_NellaPrenotazione>(*this);
}

bool TCliente_NellaPrenotazione::IsEqual(const TCliente_NellaPrenotazione* a_source) const {
    if (!a_source) return false;
    const TCliente_NellaPrenotazione& o = *a_source;
    // Fields are listed by hand, so a new one is compared only once added here, whereas copying
    // picks it up by itself. Two customers whose masks differ only by 32, 64 or 128 can still be
    // equal.
    return NomeVisualizzato == o.NomeVisualizzato && Titolo == o.Titolo && Cognome == o.Cognome && Nome == o.Nome &&
           SecondoNome == o.SecondoNome && Compleanni == o.Compleanni && Professione == o.Professione &&
           Richieste == o.Richieste && Targhe == o.Targhe && FlagLeale == o.FlagLeale &&
           FlagImportante == o.FlagImportante && FlagDisabile == o.FlagDisabile && FlagAnimali == o.FlagAnimali &&
           FlagSegnalato == o.FlagSegnalato && Importanza == o.Importanza &&
           ContattaPerPubblicita == o.ContattaPerPubblicita && Telefono == o.Telefono && Email == o.Email &&
           WhatsApp == o.WhatsApp && DomiciliatoPresso == o.DomiciliatoPresso &&
           DomiciliatoPresso_Row2 == o.DomiciliatoPresso_Row2 && DomiciliatoPresso_Tel == o.DomiciliatoPresso_Tel &&
           IndirizzoLocaleR1 == o.IndirizzoLocaleR1 && IndirizzoLocaleR2 == o.IndirizzoLocaleR2 &&
           IndirizzoLocaleR3 == o.IndirizzoLocaleR3 && IndirizzoR1 == o.IndirizzoR1 && IndirizzoR2 == o.IndirizzoR2 &&
           IndirizzoR3 == o.IndirizzoR3 && Note == o.Note && CodiceFiscale == o.CodiceFiscale &&
           PartitaIVA == o.PartitaIVA && Documento == o.Documento && Targhe2 == o.Targhe2 &&
           AltriNomiNelGruppo == o.AltriNomiNelGruppo;
}

QString TCliente_NellaPrenotazione::GetTitoloENome_Lungo() const {
    QString text = Titolo;
    bool nameWritten = false;
    for (const QString* part : {&Nome, &SecondoNome}) {
        if (part->isEmpty()) continue;
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += *part;
        nameWritten = true;
    }
    if (!Cognome.isEmpty()) {
        // The comma appears only after a first or second name: "Dott." with "Neri" gives "Dott.
        // Neri", with "Anna" between them "Dott. Anna, Neri".
        if (nameWritten)
            text += u", "_s;
        else if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += Cognome;
    }
    return text;
}

QString TCliente_NellaPrenotazione::GetNomeVisualizzato_oppure_TitoloENome_Lungo() const {
    return NomeVisualizzato.isEmpty() ? GetTitoloENome_Lungo() : NomeVisualizzato;
}

void TCliente_NellaPrenotazione::Mask_to_Flasg(uint16_t a_mask) {
    // Every flag is set or lowered, none is left as it was, and bits above 7 are ignored: 5 is 1 +
    // 4, so only FlagSegnalato and FlagImportante end up true.
    FlagSegnalato = (a_mask & 1) != 0;
    FlagLeale = (a_mask & 2) != 0;
    FlagImportante = (a_mask & 4) != 0;
    FlagDisabile = (a_mask & 8) != 0;
    FlagAnimali = (a_mask & 16) != 0;
    CustomerFlag_Pin = (a_mask & 32) != 0;
    CustomerFlag_Flag = (a_mask & 64) != 0;
    CustomerFlag_Star = (a_mask & 128) != 0;
}

uint16_t TCliente_NellaPrenotazione::Flags_to_Mask() const {
    uint16_t mask = 0;
    if (FlagSegnalato) mask |= 1;
    if (FlagLeale) mask |= 2;
    if (FlagImportante) mask |= 4;
    if (FlagDisabile) mask |= 8;
    if (FlagAnimali) mask |= 16;
    if (CustomerFlag_Pin) mask |= 32;
    if (CustomerFlag_Flag) mask |= 64;
    if (CustomerFlag_Star) mask |= 128;
    return mask;
}
