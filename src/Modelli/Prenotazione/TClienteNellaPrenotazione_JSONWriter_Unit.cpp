/*
 * Writes the customer of a booking as JSON, the counterpart of
 * TClienteNellaPrenotazione_JSONReader. Write puts the fields under short keys that must match the
 * reader's letter for letter; AddPairTo wraps its result in a "cliente" member, and ModelToString
 * gives either shape as text. The constructor sets what is left out, and the const methods work
 * under those options.
 */
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONWriter_Unit.h"

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

// Leaving these values out loses nothing, since the reader gives "", 0 and false for a missing
// member.
TClienteNellaPrenotazione_JSONWriter::TClienteNellaPrenotazione_JSONWriter() {
    SetScriviStringaAncheSeVuota(false);
    SetScriviBoolAncheSeFalse(false);
    SetScriviIntegerAncheSeZero(false);
}

TClienteNellaPrenotazione_JSONWriter::~TClienteNellaPrenotazione_JSONWriter() = default;

TClienteNellaPrenotazione_JSONWriter* TClienteNellaPrenotazione_JSONWriter::GetInstance() {
    static TClienteNellaPrenotazione_JSONWriter instance;  // thread-safe first creation
    return &instance;
}

bool TClienteNellaPrenotazione_JSONWriter::AddPairTo(TJSONObject* a_jo, const TCliente_NellaPrenotazione* a_model) const {
    if (!a_jo) return true;
    // Built apart and handed over by the move, so a_jo owns it. A null model makes Write return at
    // once, and "cliente" is then added empty.
    auto jo = std::make_unique<TJSONObject>();
    (void)Write(jo.get(), a_model);
    a_jo->AddPair(u"cliente"_s, std::move(jo));
    return true;
}

bool TClienteNellaPrenotazione_JSONWriter::Write(TJSONObject* a_jo, const TCliente_NellaPrenotazione* a_model) const {
    if (!a_jo || !a_model) return true;
    const TCliente_NellaPrenotazione& c = *a_model;
    AddString(a_jo, u"nv"_s, c.NomeVisualizzato);
    AddString(a_jo, u"iti"_s, c.Titolo);
    AddString(a_jo, u"ico"_s, c.Cognome);
    AddString(a_jo, u"ino"_s, c.Nome);
    AddString(a_jo, u"isn"_s, c.SecondoNome);
    AddString(a_jo, u"com"_s, c.Compleanni);
    AddString(a_jo, u"pro"_s, c.Professione);
    AddString(a_jo, u"ric"_s, c.Richieste);
    AddString(a_jo, u"tar"_s, c.Targhe);
    // The eight flags travel as one number from 0 to 255: FlagLeale and FlagAnimali alone give 2 +
    // 16 = 18. With no flag set, the mask is 0 and fgm is left out.
    AddInteger(a_jo, u"fgm"_s, int32_t(c.Flags_to_Mask()));
    AddInteger(a_jo, u"imp"_s, c.Importanza);
    AddBoolean(a_jo, u"cpp"_s, c.ContattaPerPubblicita);
    AddString(a_jo, u"tel"_s, c.Telefono);
    AddString(a_jo, u"eml"_s, c.Email);
    AddBoolean(a_jo, u"twa"_s, c.WhatsApp);
    AddString(a_jo, u"idp"_s, c.DomiciliatoPresso);
    AddString(a_jo, u"dr2"_s, c.DomiciliatoPresso_Row2);
    AddString(a_jo, u"dte"_s, c.DomiciliatoPresso_Tel);
    AddString(a_jo, u"la1"_s, c.IndirizzoLocaleR1);
    AddString(a_jo, u"la2"_s, c.IndirizzoLocaleR2);
    AddString(a_jo, u"la3"_s, c.IndirizzoLocaleR3);
    AddString(a_jo, u"ir1"_s, c.IndirizzoR1);
    AddString(a_jo, u"ir2"_s, c.IndirizzoR2);
    AddString(a_jo, u"ir3"_s, c.IndirizzoR3);
    AddString(a_jo, u"nns"_s, c.Note);
    AddString(a_jo, u"cf"_s, c.CodiceFiscale);
    AddString(a_jo, u"pi"_s, c.PartitaIVA);
    AddString(a_jo, u"idd"_s, c.Documento);
    AddString(a_jo, u"ai2"_s, c.Targhe2);
    AddString(a_jo, u"ogm"_s, c.AltriNomiNelGruppo);
    return true;
}

QString TClienteNellaPrenotazione_JSONWriter::ModelToString(const TCliente_NellaPrenotazione* a_model,
                                                            bool a_sub) const {
    TJSONObject jo;
    if (a_sub)
        (void)AddPairTo(&jo, a_model);
    else
        (void)Write(&jo, a_model);
    return jo.ToJSON();
}
