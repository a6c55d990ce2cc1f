/*
 * Turns the JSON of a booking's customer back into its model, field by field through
 * TBookingJsonValues. String_in_Model parses a text and tries ReadSub_in_Model for the nested
 * shape, then Read_in_Model for the bare one. Read_in_Model reports a bad value by raising; the
 * two callers turn that into false, and ReadSub_in_Model also records the message. The message
 * list is shared by all users of the instance, so AddMessageLocked and MessagesSnapshot both take
 * FLock around it.
 */
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONReader_Unit.h"

#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

TClienteNellaPrenotazione_JSONReader::TClienteNellaPrenotazione_JSONReader() = default;
TClienteNellaPrenotazione_JSONReader::~TClienteNellaPrenotazione_JSONReader() = default;

TClienteNellaPrenotazione_JSONReader* TClienteNellaPrenotazione_JSONReader::GetInstance() {
    static TClienteNellaPrenotazione_JSONReader instance;  // thread-safe first creation
    return &instance;
}

void TClienteNellaPrenotazione_JSONReader::AddMessageLocked(const QString& a_text) {
    std::lock_guard<std::mutex> lock(FLock);
    AddMessage(a_text);
}

QStringList TClienteNellaPrenotazione_JSONReader::MessagesSnapshot() const {
    std::lock_guard<std::mutex> lock(FLock);
    return Messages();
}

bool TClienteNellaPrenotazione_JSONReader::ReadSub_in_Model(const TJSONObject* a_jo,
                                                            TCliente_NellaPrenotazione* a_model, QString* a_errore) {
    if (a_errore) a_errore->clear();
    if (!a_jo || !a_model) return false;
    // Checked before ReadObject, which answers null for a missing member: Read_in_Model would then
    // be handed no object at all.
    if (!a_jo->GetValue(u"cliente"_s)) return false;
    try {
        return Read_in_Model(TBookingJsonValues::ReadObject(a_jo, u"cliente"_s), a_model);
    } catch (const std::exception& e) {
        // Some fields may be filled by now, since Read_in_Model raises only after its last key;
        // nothing is rolled back here.
        const QString message =
            Format(u"[%s] %s"_s, {u"TClienteNellaPrenotazione_JSONReader"_s, ExceptionMessageText(e)});
        AddMessageLocked(message);
        if (a_errore) *a_errore = message;
        return false;
    }
}

bool TClienteNellaPrenotazione_JSONReader::Read_in_Model(const TJSONObject* a_jo, TCliente_NellaPrenotazione* a_model) {
    if (!a_model) return false;
    using V = TBookingJsonValues;
    TCliente_NellaPrenotazione& c = *a_model;
    // Every key that can be read is kept: a number that cannot be read leaves its own field as it
    // was and the others are still read; the first such failure is raised at the end.
    std::exception_ptr failure;
    // Runs one read that may raise and keeps only the first exception: with both imp and cpp
    // unreadable, the error raised at the end is that of imp. Text reads go without it because
    // ReadText has an answer for every kind of value.
    const auto number = [&](auto&& a_read) {
        try {
            a_read();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    c.NomeVisualizzato = V::ReadText(a_jo, u"nv"_s);
    c.Titolo = V::ReadText(a_jo, u"iti"_s);
    c.Cognome = V::ReadText(a_jo, u"ico"_s);
    c.Nome = V::ReadText(a_jo, u"ino"_s);
    c.SecondoNome = V::ReadText(a_jo, u"isn"_s);
    c.Compleanni = V::ReadText(a_jo, u"com"_s);
    c.Professione = V::ReadText(a_jo, u"pro"_s);
    c.Richieste = V::ReadText(a_jo, u"ric"_s);
    c.Targhe = V::ReadText(a_jo, u"tar"_s);
    // A missing fgm reads as 0 and so lowers all eight flags, which matches a writer that leaves a
    // zero mask out. The cast keeps the low 16 bits.
    number([&] { c.Mask_to_Flasg(uint16_t(V::ReadInteger(a_jo, u"fgm"_s))); });
    number([&] { c.Importanza = V::ReadInteger(a_jo, u"imp"_s); });
    number([&] { c.ContattaPerPubblicita = V::ReadBoolean(a_jo, u"cpp"_s); });
    c.Telefono = V::ReadText(a_jo, u"tel"_s);
    c.Email = V::ReadText(a_jo, u"eml"_s);
    number([&] { c.WhatsApp = V::ReadBoolean(a_jo, u"twa"_s); });
    c.DomiciliatoPresso = V::ReadText(a_jo, u"idp"_s);
    c.DomiciliatoPresso_Row2 = V::ReadText(a_jo, u"dr2"_s);
    c.DomiciliatoPresso_Tel = V::ReadText(a_jo, u"dte"_s);
    c.IndirizzoLocaleR1 = V::ReadText(a_jo, u"la1"_s);
    c.IndirizzoLocaleR2 = V::ReadText(a_jo, u"la2"_s);
    c.IndirizzoLocaleR3 = V::ReadText(a_jo, u"la3"_s);
    c.IndirizzoR1 = V::ReadText(a_jo, u"ir1"_s);
    c.IndirizzoR2 = V::ReadText(a_jo, u"ir2"_s);
    c.IndirizzoR3 = V::ReadText(a_jo, u"ir3"_s);
    c.Note = V::ReadText(a_jo, u"nns"_s);
    c.CodiceFiscale = V::ReadText(a_jo, u"cf"_s);
    c.PartitaIVA = V::ReadText(a_jo, u"pi"_s);
    c.Documento = V::ReadText(a_jo, u"idd"_s);
    c.Targhe2 = V::ReadText(a_jo, u"ai2"_s);
    c.AltriNomiNelGruppo = V::ReadText(a_jo, u"ogm"_s);
    if (failure) std::rethrow_exception(failure);
    return true;
}

bool TClienteNellaPrenotazione_JSONReader::String_in_Model(const QString& a_text, TCliente_NellaPrenotazione* a_model) {
    if (!a_model) return false;
    try {
        // jv owns the whole tree and root only points into it, so jv must live until both reads
        // are done.
        std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        if (!jv) return false;
        const TJSONObject* root = jv->AsObject();
        bool ok = root && ReadSub_in_Model(root, a_model);
        // The bare shape only when there is no "cliente": a "cliente" that cannot be read is not
        // taken for an empty customer.
        if (!ok && root && !root->GetValue(u"cliente"_s)) {
            try {
                ok = Read_in_Model(root, a_model);
            } catch (...) {
                ok = false;
            }
        }
        // A text that parsed but could not be read leaves no half-filled customer; Clear still
        // keeps the pin, flag and star marks.
        if (!ok) a_model->Clear();
        return ok;
    } catch (...) {
        return false;
    }
}
