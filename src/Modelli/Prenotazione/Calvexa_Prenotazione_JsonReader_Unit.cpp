/*
 * Turns JSON bookings into TPrenotazione objects, from the document model or from the flat view
 * form, through one set of templates that serves both. FromBytes parses into the flat form and can
 * borrow a stock of parse buffers and shared texts; FromString and the list loaders use the
 * document model and go through GetPrenotazione. Both ways meet in Leggi, which runs ReadInto,
 * catches what it throws and hands the messages of that one read to the booking. ReadInto takes
 * the plain values first, then the customer, the purchases and the lists. A stock has no lock of
 * its own, so one thread at a time may use it; several stocks can share one ScortaComune, whose
 * table is locked.
 */
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/HashDeiByte_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSONView_Unit.h"
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TClienteNellaPrenotazione_JSONReader_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_JSONReader_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Prenotazione_JsonReader_Unit_detail {

// The reader runs over either form of a document: the document model (TJSONObject...) or the
// flat form of QBX_JSONView_Unit.h, which a reader of many documents in a row uses. These pick
// the form's own way for what the two spell differently; the member rules are
// TBookingJsonValues' overloads for both.
inline const TJSONObject* AsObject(const TJSONValue* a_value) { return a_value->AsObject(); }
// Anything but an object becomes a default view, the counterpart of the null pointer in the model
// form, so that one Exists test after AsObject serves both.
inline TJSONView AsObject(const TJSONView& a_value) { return a_value.IsObject() ? a_value : TJSONView(); }
inline QString ClassNameOf(const TJSONValue* a_value) { return a_value->ClassName(); }
inline QString ClassNameOf(const TJSONView& a_value) { return a_value.ClassName(); }
// Gives the range-for loops something to iterate in either form. The pointer is dereferenced
// unchecked, so callers test Exists on the array first.
inline const TJSONArray& Elements(const TJSONArray* a_ja) { return *a_ja; }
inline const TJSONView& Elements(const TJSONView& a_ja) { return a_ja; }
inline bool Exists(const TJSONObject* a_jo) { return a_jo != nullptr; }
inline bool Exists(const TJSONArray* a_ja) { return a_ja != nullptr; }
inline bool Exists(const TJSONView& a_value) { return a_value.Exists(); }
// Tells only whether the member is there; the kind of its value is not looked at. The object
// itself has to exist, since the model form dereferences it.
inline bool HasMember(const TJSONObject* a_jo, const QString& a_name) { return a_jo->GetValue(a_name) != nullptr; }
inline bool HasMember(const TJSONView& a_jo, const QString& a_name) { return a_jo.GetValue(a_name).Exists(); }
// The member is an object without members.
inline bool SoloOggettoVuoto(const TJSONObject* a_jo, const QString& a_name) {
    // A missing member and one of another kind both give false, so "{}" is told apart from either.
    const TJSONValue* v = a_jo->GetValue(a_name);
    const TJSONObject* o = v ? v->AsObject() : nullptr;
    return o && o->Count() == 0;
}
inline bool SoloOggettoVuoto(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    return v.IsObject() && v.Count() == 0;
}
// The member is an array without elements.
inline bool SoloArrayVuoto(const TJSONObject* a_jo, const QString& a_name) {
    // A missing member is not an empty array, and ReadInto depends on the difference: without
    // "posA" the booking keeps its spots, while "posA": [] clears them.
    const TJSONValue* v = a_jo->GetValue(a_name);
    const TJSONArray* a = v ? v->AsArray() : nullptr;
    return a && a->Count() == 0;
}
inline bool SoloArrayVuoto(const TJSONView& a_jo, const QString& a_name) {
    const TJSONView v = a_jo.GetValue(a_name);
    return v.IsArray() && v.Count() == 0;
}
// Stands in for the customer of a booking that has none, so that its flags can be worked out
// without making one. The local static is built at the first call, which the language makes safe
// between threads.
inline const TCliente_NellaPrenotazione& ClienteVuoto() {
    static const TCliente_NellaPrenotazione kVuoto;
    return kVuoto;
}
// The object holding only the first member of that name, for the readers that take the model.
inline const TJSONObject* WithMember(const TJSONObject* a_jo, const QString&, std::unique_ptr<TJSONObject>&) {
    // The model form already is what those readers take, so the object is passed through and the
    // last argument stays unused.
    return a_jo;
}
// Converts this one member to the document model and leaves the rest of the booking flat. The
// result belongs to a_keep, so the caller's a_keep has to outlive every use of the returned
// pointer.
inline const TJSONObject* WithMember(const TJSONView& a_jo, const QString& a_name, std::unique_ptr<TJSONObject>& a_keep) {
    a_keep = std::make_unique<TJSONObject>();
    a_keep->AddPair(a_name, a_jo.GetValue(a_name).ToJSONValue());
    return a_keep.get();
}

}  // namespace Calvexa_Prenotazione_JsonReader_Unit_detail

// The texts that repeat from booking to booking of one reading (beach, spot, package and user
// ids), made once and shared; the parse buffers of the flat form.
struct TCalvexa_Prenotazione_JsonReader_Scorta::TDati {
    // Past this many different texts the new ones are no longer kept (each is still read).
    static constexpr size_t kMaxTesti = 1 << 17;
    // An open-addressing table over one buffer of the texts' bytes: a hit costs one probe and
    // one compare, with no node or key string of its own.
    struct TVoce {
        // The full hash is kept, not just the slot: Cresci places the entry again without reading
        // its bytes, and a lookup rejects most other texts before comparing them.
        uint64_t Hash = 0;
        // An offset into Chiavi rather than a pointer, because Chiavi moves its bytes when it
        // grows.
        uint32_t At = 0;
        uint32_t Len = UINT32_MAX;  // UINT32_MAX: a free slot
        QString Text;
    };
    // Empty or a power of two in size (1024, then doubled), as the "size - 1" masks need. At most
    // half the slots are taken once Testo returns, so a probe always reaches a free one.
    std::vector<TVoce> Voci;
    std::vector<char> Chiavi;
    size_t Usate = 0;
    // Kept between readings so that its buffers can be used again; FromBytes clears it after each
    // booking.
    TJSONViewDocument Documento;
    // True while FromBytes reads from Documento. A second read with the same stock in that time
    // must not parse into it.
    bool InUso = false;
    // Not owned, so it has to outlive this stock. It is null in the table that a ScortaComune
    // holds for itself, which is what ends the chain of Testo calls there.
    TCalvexa_Prenotazione_JsonReader_ScortaComune* Comune = nullptr;
    // The columns' repeated texts and GUIDs (as many as the texts above at most).
    QSet<QString> Colonne;
    QHash<QUuid, QString> Guid;
    // The block the next booking's own texts go into (this stock holds one count of it), and
    // what is left of it.
    QTypedArrayData<char16_t>* Blocco = nullptr;
    // Where the next text is written inside Blocco; Resto counts the char16_t places from here to
    // the end of the block. The two move together.
    char16_t* Libero = nullptr;
    qsizetype Resto = 0;
    static constexpr qsizetype kCaratteriDelBlocco = 1024;

    TDati() = default;
    // A copy would hold Blocco without a count of its own, and the two destructors would then give
    // back the same count twice.
    TDati(const TDati&) = delete;
    TDati& operator=(const TDati&) = delete;
    ~TDati() { LasciaIlBlocco(); }
    // Gives back only the stock's own count. Texts that still point into the block keep it alive
    // and the last of them frees it; if there are none, deref returns false and it is freed here.
    // Clearing the three fields makes the next TestiPropri with any characters allocate a new
    // block.
    void LasciaIlBlocco() {
        if (Blocco && !Blocco->deref()) QTypedArrayData<char16_t>::deallocate(Blocco);
        Blocco = nullptr;
        Libero = nullptr;
        Resto = 0;
    }

    static uint64_t HashOf(std::string_view a_utf8) { return HashDeiByte(a_utf8); }

    // Doubles the table and places every entry again, since the slot depends on the mask. Example:
    // with 1024 slots the 513th text makes 513 * 2 = 1026 > 1024, so the table goes to 2048.
    // Chiavi is not touched and the offsets stay valid.
    void Cresci() {
        std::vector<TVoce> vecchie = std::move(Voci);
        Voci.assign(vecchie.empty() ? 1024 : vecchie.size() * 2, TVoce());
        const size_t mask = Voci.size() - 1;
        for (TVoce& v : vecchie) {
            if (v.Len == UINT32_MAX) continue;
            size_t i = size_t(v.Hash) & mask;
            while (Voci[i].Len != UINT32_MAX) i = (i + 1) & mask;
            // Entries are known to differ from one another, so the first free slot is right
            // without comparing texts.
            Voci[i] = std::move(v);
        }
    }

    // a_traLeLetture: a spot id, one text for every thread of the reading; any other text is this
    // thread's own copy (a text every thread copies at every booking would have its count
    // passed from processor to processor).
    QString Testo(std::string_view a_utf8, bool a_traLeLetture = true) {
        // The first call makes the 1024 slots. With an empty table the mask below would wrap round
        // to all ones and the probe would read outside the vector.
        if (Voci.empty()) Cresci();
        const uint64_t h = HashOf(a_utf8);
        const size_t mask = Voci.size() - 1;
        size_t i = size_t(h) & mask;
        // Linear probing: from the hash's slot onward until the text or a free slot is found. On a
        // miss i stays on the free slot, which is the one filled further down.
        for (; Voci[i].Len != UINT32_MAX; i = (i + 1) & mask) {
            const TVoce& v = Voci[i];
            // The bytes are compared only when hash and length agree. An empty text skips memcmp,
            // whose pointers must not be null even for a length of zero.
            if (v.Hash == h && v.Len == a_utf8.size() &&
                (a_utf8.empty() || std::memcmp(Chiavi.data() + v.At, a_utf8.data(), a_utf8.size()) == 0))
                return v.Text;
        }
        // A listed spot id is the index's own text, found there each time: kept here too it would
        // fill this table with every spot of the beach.
        if (Comune && Comune->FCelle) {
            // A negative position means that the id is not listed; any other is an index into
            // Ids().
            const int32_t posto = Comune->FCelle->PosizioneUtf8(a_utf8);
            if (posto >= 0) return Comune->FCelle->Ids()[posto];
        }
        // The shared table is asked only for texts marked as common to all readings, and only when
        // this stock has not kept them yet, so its lock is not taken again for a text already held
        // here. Other texts are decoded into a buffer of this stock's own.
        QString text = Comune && a_traLeLetture ? Comune->Testo(a_utf8) : JSONView_TestoUtf8(a_utf8);
        // Offsets and lengths are 32 bits wide and UINT32_MAX as a length marks a free slot, so
        // the key bytes must stay below it. Past either limit the text is still returned, just not
        // remembered, and the next request for it decodes it again.
        if (Usate >= kMaxTesti || Chiavi.size() + a_utf8.size() > UINT32_MAX - 1) return text;
        TVoce& v = Voci[i];
        v.Hash = h;
        v.At = uint32_t(Chiavi.size());
        v.Len = uint32_t(a_utf8.size());
        v.Text = text;
        Chiavi.insert(Chiavi.end(), a_utf8.begin(), a_utf8.end());
        // Growing comes after the entry is complete, so that Cresci moves it along with the
        // others. It replaces the vector and leaves v dangling, which is why the local text is
        // returned and not v.Text. With kMaxTesti at 131072 the table stops at 262144 slots.
        if (++Usate * 2 > Voci.size()) Cresci();
        return text;
    }
};

// The pointer to the common stock is kept without ownership, and null is allowed: every text is
// then this stock's own.
TCalvexa_Prenotazione_JsonReader_Scorta::TCalvexa_Prenotazione_JsonReader_Scorta(
    TCalvexa_Prenotazione_JsonReader_ScortaComune* a_comune)
    : FDati(std::make_unique<TDati>()) {
    FDati->Comune = a_comune;
}
// Defined here because the unique_ptr can delete TDati only where that type is complete.
TCalvexa_Prenotazione_JsonReader_Scorta::~TCalvexa_Prenotazione_JsonReader_Scorta() = default;

// Returns the copy kept from the first time this text was seen, so equal texts from many bookings
// share one buffer through QString's implicit sharing. An empty text is handed back without a
// lookup. Once kMaxTesti texts are held a new one comes back as it is, while the known ones are
// still shared.
QString TCalvexa_Prenotazione_JsonReader_Scorta::Condiviso(const QString& a_testo) {
    if (a_testo.isEmpty()) return a_testo;
    QSet<QString>& colonne = FDati->Colonne;
    if (const auto it = colonne.constFind(a_testo); it != colonne.cend()) return *it;
    if (size_t(colonne.size()) < TDati::kMaxTesti) colonne.insert(a_testo);
    return a_testo;
}

// Copies a booking's own texts side by side into one block, so that a group of them costs at most
// one allocation instead of one for each. Every resulting QString holds a count of the block, and
// the whole block stays in memory until the last of those texts is gone or changed and the stock
// has moved on to another.
void TCalvexa_Prenotazione_JsonReader_Scorta::TestiPropri(std::initializer_list<std::pair<QString*, const QString*>> a_testi) {
    qsizetype totale = 0;
    // Each text that is not empty takes its length plus one place for the terminator: texts of 5
    // and 8 characters need 6 + 9 = 15.
    for (const auto& [dove, testo] : a_testi)
        if (!testo->isEmpty()) totale += testo->size() + 1;
    TDati& d = *FDati;
    // The whole group has to fit, so the texts of one call never straddle two blocks and no space
    // check is needed while copying. Example: after 15 places of a fresh 1024, Resto is 1009; a
    // group of 1010 drops the block and takes a new one of 1024, and a group of 3000 gets a block
    // of exactly 3000.
    if (totale > d.Resto) {
        d.LasciaIlBlocco();
        const qsizetype n = std::max(totale, TDati::kCaratteriDelBlocco);
        auto [blocco, inizio] = QTypedArrayData<char16_t>::allocate(n);
        // allocate reports failure by a null pointer and does not throw. The old block has been
        // let go by then and the fields are cleared, so the stock can still be used or destroyed.
        if (!blocco) throw std::bad_alloc();
        d.Blocco = blocco;
        d.Libero = inizio;
        d.Resto = n;
    }
    for (const auto& [dove, testo] : a_testi) {
        const qsizetype n = testo->size();
        // An empty text takes no place in the block; plain assignment also keeps the difference
        // between a null and an empty QString.
        if (n == 0) {
            *dove = *testo;
            continue;
        }
        std::memcpy(d.Libero, testo->constData(), size_t(n) * sizeof(char16_t));
        // QString users expect constData() to end in a zero. The place was counted in totale.
        d.Libero[n] = u'\0';
        // The DataPointer built next takes over a count without adding one, so it has to be added
        // first. Without it the block would be freed while texts or this stock still use it.
        d.Blocco->ref();
        *dove = QString(QString::DataPointer(d.Blocco, d.Libero, n));
        d.Libero += n + 1;
        d.Resto -= n + 1;
    }
}

// Turns a GUID into text once and returns the same shared text from then on. The null GUID gives
// an empty text, not a row of zeros. The same limit holds as for the texts: beyond it a new GUID
// is converted each time.
QString TCalvexa_Prenotazione_JsonReader_Scorta::Condiviso(const QUuid& a_guid) {
    if (a_guid.isNull()) return QString();
    QHash<QUuid, QString>& guid = FDati->Guid;
    if (const auto it = guid.constFind(a_guid); it != guid.cend()) return *it;
    QString testo = TQBX_GUIDHelper::GUIDToString(a_guid);
    if (size_t(guid.size()) < TDati::kMaxTesti) guid.insert(a_guid, testo);
    return testo;
}

// The inner TDati is made without a common stock, so its Testo decodes a new text itself and does
// not come back here for the lock. The index of spots may be null; then every text goes through
// the locked table.
TCalvexa_Prenotazione_JsonReader_ScortaComune::TCalvexa_Prenotazione_JsonReader_ScortaComune(
    std::shared_ptr<const TTopologia_IndiceCelle> a_celle)
    : FCelle(std::move(a_celle)), FDati(std::make_unique<TCalvexa_Prenotazione_JsonReader_Scorta::TDati>()) {}
TCalvexa_Prenotazione_JsonReader_ScortaComune::~TCalvexa_Prenotazione_JsonReader_ScortaComune() = default;

// Called by the stocks of several threads. The index is const and is searched before the lock is
// taken, so a listed spot id costs no waiting. The lock covers lookup and insertion in FDati, and
// the returned copy is made while it is still held.
QString TCalvexa_Prenotazione_JsonReader_ScortaComune::Testo(std::string_view a_utf8) {
    if (FCelle) {
        const int32_t posto = FCelle->PosizioneUtf8(a_utf8);
        if (posto >= 0) return FCelle->Ids()[posto];
    }
    std::lock_guard lock(FLock);
    return FDati->Testo(a_utf8);
}

namespace Calvexa_Prenotazione_JsonReader_Unit_detail {

// An id of a nested object: as ReadText, shared with the same id read before when a stock is given
// (a_cella: a spot id, the same text for every thread of the reading).
inline QString IdText(const TJSONObject* a_jo, const QString& a_name, TCalvexa_Prenotazione_JsonReader_Scorta::TDati*,
                      bool = false) {
    // The model form holds its texts as QString already, so the stock and the spot mark are
    // ignored and nothing is shared.
    return TBookingJsonValues::ReadText(a_jo, a_name);
}
// Only a JSON string goes to the stock, straight from its UTF-8 bytes and without a QString for a
// text already known. A member of another kind, or a read without a stock, takes the plain way
// through Value().
inline QString IdText(const TJSONView& a_jo, const QString& a_name, TCalvexa_Prenotazione_JsonReader_Scorta::TDati* a_scorta,
                      bool a_cella = false) {
    const TJSONView v = a_jo.GetValue(a_name);
    if (a_scorta && v.IsString()) return a_scorta->Testo(v.Utf8(), a_cella);
    return v.Value();
}

// One nested element: the item, or null with "[tag] error" in the reader's messages.
template <class T, class O, class Fill>
std::unique_ptr<T> ReadElement(TQBX_JsonRWBase& a_reader, const QString& a_tag, const O& a_jo, Fill&& a_fill) {
    // The item is handed over only when a_fill has run to its end; if a value raises, the
    // half-filled item is destroyed and the caller gets null. Exceptions not derived from
    // std::exception pass through.
    try {
        // Thrown inside the try on purpose: a missing object takes the same way as an unreadable
        // value, to a message and null.
        if (!Exists(a_jo)) throw EConvertError(u"The element is no object"_s);
        auto item = std::make_unique<T>();
        a_fill(*item);
        return item;
    } catch (const std::exception& e) {
        a_reader.AddMessage(Format(u"[%s] %s"_s, {a_tag, ExceptionMessageText(e)}));
        return nullptr;
    }
}

// Gives texts such as "[Risorsa] An element is ...", ending in the class name of the value found,
// in either form.
template <class V>
QString NotAnObjectText(const QString& a_tag, const V& a_value) {
    return Format(u"[%s] %s"_s, {a_tag, Format(u"An element is %s"_s, {ClassNameOf(a_value)})});
}

// Every element of the array that can be read, in order; one that cannot (or that is no object)
// is left out, with its message.
template <class T, class A, class ReadOne>
void ReadElements(TQBX_JsonRWBase& a_reader, const QString& a_tag, const A& a_ja, ReadOne&& a_readOne,
                  std::vector<std::unique_ptr<T>>& a_out) {
    for (const auto& el : Elements(a_ja)) {
        const auto jo = AsObject(el);
        if (!Exists(jo)) {
            a_reader.AddMessage(NotAnObjectText(a_tag, el));
            continue;
        }
        // Null means that a_readOne has already left its message, so nothing is added to it here.
        if (std::unique_ptr<T> item = a_readOne(jo)) a_out.push_back(std::move(item));
    }
}

// The history list of a booking, made when missing. The booking makes it only with a first
// event: a placeholder with a time (so that nothing stamps it) is added and removed again.
TPrenotazione_Storia_List* StoriaList_CreaSeNecessario(TPrenotazione& a_model) {
    // EventiAccaduti() is null until the booking has had an event, and StoriaList needs a list to
    // fill. Clear removes the placeholder but leaves the list object, whose pointer is then
    // returned.
    if (!a_model.EventiAccaduti()) {
        auto placeholder = std::make_unique<TPrenotazione_Storia_Item>();
        placeholder->DataOra = 1;
        a_model.EventiAccaduti_AddItem(std::move(placeholder));
        a_model.EventiAccaduti()->Clear();
    }
    return a_model.EventiAccaduti();
}

using TScortaDati = TCalvexa_Prenotazione_JsonReader_Scorta::TDati;

// ---- nested objects

template <class O>
std::unique_ptr<TPosizioneSullaSpiaggia> Posizione(TQBX_JsonRWBase& a_reader, const O& a_jo, TScortaDati* a_scorta) {
    // Texts that recur between bookings go through IdText and may be shared; the spot id alone
    // carries the mark that shares it between threads. The spot's own "id" and "mfid" are read
    // plainly and take up no room in the stock.
    return ReadElement<TPosizioneSullaSpiaggia>(a_reader, u"Posizione"_s, a_jo, [&a_jo, a_scorta](TPosizioneSullaSpiaggia& p) {
        p.SpiaggiaId = IdText(a_jo, u"aI"_s, a_scorta);
        p.CellaId = IdText(a_jo, u"cI"_s, a_scorta, true);
        p.SettoreCodice = IdText(a_jo, u"s"_s, a_scorta);
        p.Riga = TBookingJsonValues::ReadInteger(a_jo, u"r"_s);
        p.Colonna = TBookingJsonValues::ReadInteger(a_jo, u"c"_s);
        p.FilaPerListino = TBookingJsonValues::ReadInteger(a_jo, u"fl"_s);
        p.Numero_RelativoAlSettore = TBookingJsonValues::ReadInteger(a_jo, u"nR"_s);
        p.Numero_RelativoAllaSpiaggia = TBookingJsonValues::ReadInteger(a_jo, u"nA"_s);
        p.SetOspiteDescrizione(TBookingJsonValues::ReadText(a_jo, u"p"_s));
        p.NumeroDiAdulti = TBookingJsonValues::ReadInteger(a_jo, u"pa"_s);
        p.NumeroDiMinori = TBookingJsonValues::ReadInteger(a_jo, u"pm"_s);
        p.NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"n"_s);
        p.Condivisa = TBookingJsonValues::ReadBoolean(a_jo, u"cd"_s);
        p.DataDa = TBookingJsonValues::ReadDateTime(a_jo, u"sd"_s);
        p.DataA = TBookingJsonValues::ReadDateTime(a_jo, u"ed"_s);
        p.Stato = TBookingJsonValues::ReadEnum<TPosizioneNellaPO_StatoEnum>(a_jo, u"st"_s);
        p.DeletedDate = TBookingJsonValues::ReadDateTime(a_jo, u"dd"_s);
        p.PacchettoId = IdText(a_jo, u"lpid"_s, a_scorta);
        p.SpostamentoFlag = TBookingJsonValues::ReadInteger(a_jo, u"sf"_s);
        p.Acquisto_NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"anp"_s);
        p.AcquistoRiga_NumeroProgressivoDiInserimento = TBookingJsonValues::ReadInteger(a_jo, u"arnp"_s);
        p.Id = TBookingJsonValues::ReadText(a_jo, u"id"_s);
        p.SetCreatoDateTime(TBookingJsonValues::ReadDateTime(a_jo, u"cdt"_s));
        p.SetCreatoDaUserId(IdText(a_jo, u"cui"_s, a_scorta));
        p.SetModificatoDateTime(TBookingJsonValues::ReadDateTime(a_jo, u"mdt"_s));
        p.SetModificatoDaUserId(IdText(a_jo, u"mui"_s, a_scorta));
        p.SetSpostamentoDaId(TBookingJsonValues::ReadText(a_jo, u"mfid"_s));
        p.DeleteReason = TBookingJsonValues::ReadEnum<TBooking_Spot_DeleteReason>(a_jo, u"dr"_s);
        p.GroupNum = TBookingJsonValues::ReadInteger(a_jo, u"gn"_s);
        p.GroupNumRef = TBookingJsonValues::ReadInteger(a_jo, u"gr"_s);
    });
}

template <class O>
std::unique_ptr<TPrenotazione_Risorsa> Risorsa(TQBX_JsonRWBase& a_reader, const O& a_jo, TScortaDati* a_scorta) {
    // The resource name goes through the stock like the ids do. "cid" is a spot id and is marked
    // as such, so it shares its text with the "cI" of the positions.
    return ReadElement<TPrenotazione_Risorsa>(a_reader, u"Risorsa"_s, a_jo, [&a_jo, a_scorta](TPrenotazione_Risorsa& r) {
        r.PosizioneOrdinale = TBookingJsonValues::ReadInteger(a_jo, u"po"_s);
        r.Sorgente = TBookingJsonValues::ReadEnum<TSorgenteDellaRisorsa_Enum>(a_jo, u"s"_s);
        r.RisorsaId = IdText(a_jo, u"rsI"_s, a_scorta);
        r.RisorsaNome = IdText(a_jo, u"rsN"_s, a_scorta);
        r.QtaTotale = TBookingJsonValues::ReadInteger(a_jo, u"qtt"_s);
        r.QtaInclusa = TBookingJsonValues::ReadInteger(a_jo, u"qti"_s);
        r.QtaExtra = TBookingJsonValues::ReadInteger(a_jo, u"qte"_s);
        r.PrezzoExtra = TBookingJsonValues::ReadCurrency(a_jo, u"pte"_s);
        r.AggiuntaDT = TBookingJsonValues::ReadDateTime(a_jo, u"adt"_s);
        r.ModificataDT = TBookingJsonValues::ReadDateTime(a_jo, u"mdt"_s);
        r.RimossaDT = TBookingJsonValues::ReadDateTime(a_jo, u"rdt"_s);
        r.TempoGG = TBookingJsonValues::ReadInteger(a_jo, u"tgg"_s);
        r.TempoOre = TBookingJsonValues::ReadInteger(a_jo, u"tho"_s);
        const TDateTime da = TBookingJsonValues::ReadDateTime(a_jo, u"dts"_s);
        const TDateTime a = TBookingJsonValues::ReadDateTime(a_jo, u"dte"_s);
        // Both dates are read before either is set, because the resource takes them as a pair.
        r.ImpostaDataDa_DataA(da, a);
        r.Gruppo = TBookingJsonValues::ReadInteger(a_jo, u"g"_s);
        r.PacchettoId = IdText(a_jo, u"pid"_s, a_scorta);
        r.CellaId = IdText(a_jo, u"cid"_s, a_scorta, true);
        r.AcquistoNumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"aid"_s);
        r.AcquistoRiga_NumeroProgressivoDiInserimento = TBookingJsonValues::ReadInteger(a_jo, u"arnp"_s);
        r.Acquisto_RowCella_NumProgr = TBookingJsonValues::ReadInteger(a_jo, u"anp"_s);
        r.PostoNellaPrenotazione_NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"pssn"_s);
    });
}

// A spot move raises for a value it cannot read.
template <class O>
std::unique_ptr<TBooking_Spot_Displacement> SpotDisplacement(const O& a_jo) {
    // There is no ReadElement here, so neither a null object nor an unreadable value is turned
    // into a message: the exception goes to the caller. SpotDisplacementList relies on that to
    // refuse the whole list.
    if (!Exists(a_jo)) throw EConvertError(u"The element is no object"_s);
    auto m = std::make_unique<TBooking_Spot_Displacement>();
    m->ID = TBookingJsonValues::ReadText(a_jo, u"id"_s);
    m->CreateDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"createDt"_s);
    m->CreateDate = TBookingJsonValues::ReadDateTime(a_jo, u"c"_s);
    m->CreateUserId = TBookingJsonValues::ReadText(a_jo, u"u"_s);
    m->BookingId = TBookingJsonValues::ReadText(a_jo, u"bid"_s);
    m->SpostamentoNum = TBookingJsonValues::ReadInteger(a_jo, u"i"_s);
    m->GroupNumber = TBookingJsonValues::ReadInteger(a_jo, u"g"_s);
    m->SourceBookingSpotId = TBookingJsonValues::ReadText(a_jo, u"sourceBookingSpotId"_s);
    m->Da_PSS_Num = TBookingJsonValues::ReadInteger(a_jo, u"fn"_s);
    m->Da_SpotId = TBookingJsonValues::ReadText(a_jo, u"fs"_s);
    m->Da_LastDate = TBookingJsonValues::ReadDateTime(a_jo, u"fd"_s);
    m->DestinationBookingSpotId = TBookingJsonValues::ReadText(a_jo, u"destBookingSpotId"_s);
    m->A_PSS_Num = TBookingJsonValues::ReadInteger(a_jo, u"tn"_s);
    m->A_SpotId = TBookingJsonValues::ReadText(a_jo, u"ts"_s);
    m->A_FirstDate = TBookingJsonValues::ReadDateTime(a_jo, u"td"_s);
    m->Hide = TBookingJsonValues::ReadBoolean(a_jo, u"h"_s);
    m->ClosedDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"closedDt"_s);
    m->ClosedByUserId = TBookingJsonValues::ReadText(a_jo, u"closedByUserId"_s);
    return m;
}

template <class O>
std::unique_ptr<TPrenotazione_NoShow_Item> NoShow(TQBX_JsonRWBase& a_reader, const O& a_jo) {
    return ReadElement<TPrenotazione_NoShow_Item>(a_reader, u"NoShow"_s, a_jo, [&a_jo](TPrenotazione_NoShow_Item& n) {
        n.Id = TBookingJsonValues::ReadInteger(a_jo, u"i"_s);
        n.CellaId = TBookingJsonValues::ReadText(a_jo, u"c"_s);
        n.DataDa = TBookingJsonValues::ReadDateTime(a_jo, u"s"_s);
        n.DataA = TBookingJsonValues::ReadDateTime(a_jo, u"e"_s);
        n.Descrizione = TBookingJsonValues::ReadText(a_jo, u"d"_s);
        n.PSS_ID = TBookingJsonValues::ReadInteger(a_jo, u"p"_s);
        n.EventId = TBookingJsonValues::ReadText(a_jo, u"euid"_s);
        n.DateTimeStart = TBookingJsonValues::ReadDateTime(a_jo, u"dts"_s);
        n.DateTimeEnd = TBookingJsonValues::ReadDateTime(a_jo, u"dte"_s);
        n.DateTimeCreated = TBookingJsonValues::ReadDateTime(a_jo, u"dtc"_s);
        n.DateTimeDeleted = TBookingJsonValues::ReadDateTime(a_jo, u"dtd"_s);
    });
}

template <class O>
std::unique_ptr<TPrenotazione_Pagamento> Pagamento(TQBX_JsonRWBase& a_reader, const O& a_jo) {
    return ReadElement<TPrenotazione_Pagamento>(a_reader, u"Pagamento"_s, a_jo, [&a_jo](TPrenotazione_Pagamento& p) {
        p.Id = TBookingJsonValues::ReadText(a_jo, u"id"_s);
        p.DataOraRegistrazione = TBookingJsonValues::ReadDateTime(a_jo, u"cdt"_s);
        p.PosizioneOrdinale = TBookingJsonValues::ReadInteger(a_jo, u"pp"_s);
        p.DataOraOperazione = TBookingJsonValues::ReadDateTime(a_jo, u"pdt"_s);
        p.Causale = TBookingJsonValues::ReadInteger(a_jo, u"pc"_s);
        p.Descrizione = TBookingJsonValues::ReadText(a_jo, u"pd"_s);
        p.Importo = TBookingJsonValues::ReadCurrency(a_jo, u"pi"_s);
        p.Sorgente_POSAcquisto_NumeroProgressivo = TBookingJsonValues::ReadInteger(a_jo, u"anp"_s);
    });
}

template <class O>
std::unique_ptr<TPrenotazione_Storia_Item> Evento(TQBX_JsonRWBase& a_reader, const O& a_jo) {
    return ReadElement<TPrenotazione_Storia_Item>(a_reader, u"Evento"_s, a_jo, [&a_jo](TPrenotazione_Storia_Item& e) {
        e.CreateDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"createDt"_s);
        e.DataOra = TBookingJsonValues::ReadDateTime(a_jo, u"edt"_s);
        e.CreatedByUserId = TBookingJsonValues::ReadText(a_jo, u"createdByUserId"_s);
        e.EventsGroupNumber = TBookingJsonValues::ReadInteger(a_jo, u"groupNum"_s);
        e.EventoTipo = TBookingJsonValues::ReadEnum<TPrenotazione_Storia_EventoTipo_Enum>(a_jo, u"ety"_s);
        e.Descrizione = TBookingJsonValues::ReadText(a_jo, u"ede"_s);
        e.GroupId = TBookingJsonValues::ReadText(a_jo, u"egid"_s);
        e.DataJSON = TBookingJsonValues::ReadText(a_jo, u"ejd"_s);
    });
}

// ---- arrays into lists

template <class A>
bool PosizioniList(TQBX_JsonRWBase& a_reader, const A& a_ja, TElencoDi_PosizioneSullaSpiaggia* a_list,
                   TScortaDati* a_scorta) {
    // A missing list or array gives false with no message. An element left out does not: the
    // result is still true, and the message left by ReadElements is the only sign of it.
    if (!a_list || !Exists(a_ja)) return false;
    std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>> items;
    ReadElements<TPosizioneSullaSpiaggia>(
        a_reader, u"Posizione"_s, a_ja, [&](const auto& jo) { return Posizione(a_reader, jo, a_scorta); }, items);
    // The old spots go only after the whole array has been read aside. Reading twice into the same
    // list therefore replaces its content and does not append to it.
    a_list->Clear();
    for (auto& p : items) a_list->Add(std::move(p));
    return true;
}

template <class A>
bool RisorseList(TQBX_JsonRWBase& a_reader, const A& a_ja, TPrenotazione_Risorsa_Elenco* a_list, TScortaDati* a_scorta) {
    // Goes over the array twice. The first pass only checks that every element is an object and
    // stops at the first that is not, before the list is touched; the second reads. With [{...},
    // 5] the result is false and the old resources stay, while an object with a bad value costs
    // just that resource.
    if (!a_list || !Exists(a_ja)) return false;
    // An element that is no object fails the whole list; one that cannot be read is left out.
    for (const auto& el : Elements(a_ja))
        if (!Exists(AsObject(el))) {
            a_reader.AddMessage(NotAnObjectText(u"Risorsa"_s, el));
            return false;
        }
    std::vector<std::unique_ptr<TPrenotazione_Risorsa>> items;
    ReadElements<TPrenotazione_Risorsa>(
        a_reader, u"Risorsa"_s, a_ja, [&](const auto& jo) { return Risorsa(a_reader, jo, a_scorta); }, items);
    a_list->Clear();
    for (auto& r : items) a_list->Add_JSONReader(std::move(r));
    return true;
}

template <class A>
bool SpotDisplacementList(TQBX_JsonRWBase& a_reader, const A& a_ja, TBooking_Spot_Displacement_List* a_list) {
    // All or nothing: if the third of five moves raises, the two already read are dropped with the
    // vector, one message is left and a_list keeps what it had. An element that is no object ends
    // the same way, because SpotDisplacement raises for it.
    if (!a_list || !Exists(a_ja)) return false;
    std::vector<std::unique_ptr<TBooking_Spot_Displacement>> items;
    try {
        for (const auto& el : Elements(a_ja)) items.push_back(SpotDisplacement(AsObject(el)));
    } catch (const std::exception& e) {
        a_reader.AddMessage(Format(u"[%s] %s"_s, {u"Spostamento"_s, ExceptionMessageText(e)}));
        return false;
    }
    a_list->Clear();
    for (auto& m : items) a_list->Add(std::move(m));
    return true;
}

template <class A>
bool NoShowList(TQBX_JsonRWBase& a_reader, const A& a_ja, TPrenotazione_NoShow_List* a_list) {
    if (!a_list || !Exists(a_ja)) return false;
    std::vector<std::unique_ptr<TPrenotazione_NoShow_Item>> items;
    ReadElements<TPrenotazione_NoShow_Item>(
        a_reader, u"NoShow"_s, a_ja, [&](const auto& jo) { return NoShow(a_reader, jo); }, items);
    a_list->Clear();
    for (auto& n : items) a_list->Add(std::move(n));
    // Set after the adds, so that a list just read counts as unmodified whatever Clear and Add did
    // to the mark.
    a_list->SetElencoModificato(false);
    return true;
}

template <class A>
bool PagamentiList(TQBX_JsonRWBase& a_reader, const A& a_ja, TPrenotazione_Pagamento_Elenco* a_list) {
    if (!a_list || !Exists(a_ja)) return false;
    std::vector<std::unique_ptr<TPrenotazione_Pagamento>> items;
    ReadElements<TPrenotazione_Pagamento>(
        a_reader, u"Pagamento"_s, a_ja, [&](const auto& jo) { return Pagamento(a_reader, jo); }, items);
    a_list->Clear();
    for (auto& p : items) a_list->Add(std::move(p));
    // As with the no-shows, the mark is reset last, so that loading payments does not look like a
    // change to them.
    a_list->SetElencoModificato(false);
    return true;
}

template <class A>
bool StoriaList(TQBX_JsonRWBase& a_reader, const A& a_ja, TPrenotazione_Storia_List* a_list) {
    // Events that cannot be read are left out with a message, and the others keep their order in
    // the array. The old history is replaced only after the reading.
    if (!a_list || !Exists(a_ja)) return false;
    std::vector<std::unique_ptr<TPrenotazione_Storia_Item>> items;
    ReadElements<TPrenotazione_Storia_Item>(
        a_reader, u"Evento"_s, a_ja, [&](const auto& jo) { return Evento(a_reader, jo); }, items);
    a_list->Clear();
    for (auto& e : items) a_list->AddFromDeserializer(std::move(e));
    return true;
}

// ---- one booking

// False when a part could not be read (its message left).
template <class O>
bool ReadInto(TQBX_JsonRWBase& a_reader, const O& a_jo, TPrenotazione& b, TScortaDati* a_scorta) {
    // Each part is read on its own: one that cannot be read leaves its message and the others
    // are still read, so the booking keeps everything the document still says (its spots above
    // all). A part that fails makes the whole read fail.
    bool complete = true;
    // Runs one part and notes its failure in complete, whether it returns false or throws a
    // std::exception. The parts after it run in any case.
    const auto part = [&](auto&& a_read) {
        try {
            if (!a_read()) complete = false;
        } catch (const std::exception& e) {
            a_reader.AddMessage(Format(u"[%s] %s"_s, {u"Prenotazione"_s, ExceptionMessageText(e)}));
            complete = false;
        }
    };
    // A text ending in "db", such as "3db", leaves out the whole first part: the id, state, stay,
    // guest and totals stay as the booking already holds them, so the caller must have set them.
    // Any other text, such as "3", reads them from the document.
    const QString v = TBookingJsonValues::ReadText(a_jo, u"v"_s);
    if (!v.endsWith(u"db"_s))
        part([&] {
            // The block is a single part: a value that raises leaves the members after it as they
            // were, and the reading goes on with the next part.
            b.Id = TBookingJsonValues::ReadText(a_jo, u"id"_s);
            b.Codice = TBookingJsonValues::ReadText(a_jo, u"codice"_s);
            b.ImpostaStato_Force(TBookingJsonValues::ReadEnum<TPOTipo_Enum>(a_jo, u"stato"_s));
            b.DataOraDiCreazione = TBookingJsonValues::ReadDateTime(a_jo, u"creato"_s);
            b.CreataSorgente = TBookingJsonValues::ReadEnum<TPO_Sorgente_Enum>(a_jo, u"creatoSorgente"_s);
            b.SetCreatoDa(TBookingJsonValues::ReadText(a_jo, u"creatoDa"_s));
            b.DataOraUltimaModifica = TBookingJsonValues::ReadDateTime(a_jo, u"modificato"_s);
            b.NumeroDiModifiche = TBookingJsonValues::ReadInteger(a_jo, u"modificatoNumero"_s);
            b.SetModificatoDa(TBookingJsonValues::ReadText(a_jo, u"modificatoDa"_s));
            const bool usaA = TBookingJsonValues::ReadBoolean(a_jo, u"dataUsaA"_s);
            const TDateTime da = TBookingJsonValues::ReadDateTime(a_jo, u"dtDa"_s);
            const bool mattina = TBookingJsonValues::ReadBoolean(a_jo, u"dtDaMat"_s);
            const TDateTime a = TBookingJsonValues::ReadDateTime(a_jo, u"dtA"_s);
            const bool pomeriggio = TBookingJsonValues::ReadBoolean(a_jo, u"dtAPom"_s);
            // The five values are gathered in locals and set together, so an unreadable one leaves
            // the booking's stay untouched and not half changed.
            b.Ripristina_Permanenza(usaA, da, mattina, a, pomeriggio);
            b.ConfirmedDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"confirmedDateTime"_s);
            b.ConfirmedDateTimeLocal = TBookingJsonValues::ReadDateTime(a_jo, u"confirmedDateTimeLocal"_s);
            b.CheckInDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"checkInDateTimeUTC"_s);
            b.ArrivatoDataOra = TBookingJsonValues::ReadDateTime(a_jo, u"dtCheckIn"_s);
            b.ConcludedDateTimeUTC = TBookingJsonValues::ReadDateTime(a_jo, u"concludedDateTimeUTC"_s);
            b.ConclusoDataOra = TBookingJsonValues::ReadDateTime(a_jo, u"dtCheckOut"_s);
            b.SetOspiteId(TBookingJsonValues::ReadText(a_jo, u"ospiteId"_s));
            b.OspiteNome = TBookingJsonValues::ReadText(a_jo, u"ospiteNome"_s);
            b.OspiteTipo = TBookingJsonValues::ReadEnum<TOspiteTipo_Enum>(a_jo, u"ospiteTipo"_s);
            b.TotaleAdulti = TBookingJsonValues::ReadInteger(a_jo, u"totAdulti"_s);
            b.TotaleMinori = TBookingJsonValues::ReadInteger(a_jo, u"totMinori"_s);
            b.PacchettoId = TBookingJsonValues::ReadText(a_jo, u"pacchettoId"_s);
            b.SetContoId(TBookingJsonValues::ReadText(a_jo, u"contoId"_s));
            b.SetListinoId(TBookingJsonValues::ReadText(a_jo, u"listId"_s));
            b.TotaleDaPagare = TBookingJsonValues::ReadCurrency(a_jo, u"totDaPagare"_s);
            b.TotalePagato = TBookingJsonValues::ReadCurrency(a_jo, u"totPagato"_s);
            b.TotaleResiduo = TBookingJsonValues::ReadCurrency(a_jo, u"totResiduo"_s);
            b.Pagato = TBookingJsonValues::ReadBoolean(a_jo, u"pagato"_s);
            return true;
        });
    // Read for every document, also for those marked "db".
    part([&] {
        b.TotaleRimborsi = TBookingJsonValues::ReadCurrency(a_jo, u"tRmb"_s);
        b.ColorId = TBookingJsonValues::ReadInteger(a_jo, u"colorId"_s);
        b.SetOspiteTelefono(TBookingJsonValues::ReadText(a_jo, u"ospTel"_s));
        b.SetOspiteEmail(TBookingJsonValues::ReadText(a_jo, u"ospEmail"_s));
        b.SetModalitaDiPagamento(TBookingJsonValues::ReadText(a_jo, u"modpag"_s));
        b.TotaleBambini = TBookingJsonValues::ReadInteger(a_jo, u"numB"_s);
        b.ClientRowState = TBookingJsonValues::ReadInteger(a_jo, u"clientRowState"_s);
        b.ContractType = TBookingJsonValues::ReadEnum<TBookingContractKind>(a_jo, u"contractType"_s);
        b.TotGG = TBookingJsonValues::ReadInteger(a_jo, u"totdays"_s);
        b.SetDatiUlteriori(TBookingJsonValues::ReadText(a_jo, u"ultdat"_s));
        return true;
    });

    // A customer that cannot be read is kept as far as it read; the rest of the booking is read.
    // An empty one read over details never made leaves them empty: they are not made.
    if (HasMember(a_jo, u"cliente"_s) && !(SoloOggettoVuoto(a_jo, u"cliente"_s) && !b.ClienteNellaPO_SeCreato())) {
        QString error;
        // Holds the converted customer in the flat form and has to live until ReadSub_in_Model
        // returns. A failure there adds its message, and so marks the booking as damaged, but does
        // not set complete to false.
        std::unique_ptr<TJSONObject> keep;
        if (!TClienteNellaPrenotazione_JSONReader::GetInstance()->ReadSub_in_Model(WithMember(a_jo, u"cliente"_s, keep),
                                                                                  b.ClienteNellaPO(), &error) &&
            !error.isEmpty())
            a_reader.AddMessage(error);
    }
    // Asks for the customer without making one. It has to come after the customer was read, since
    // the flags mask is worked out from those details; a booking without a customer gets the mask
    // of an empty one.
    const TCliente_NellaPrenotazione* cliente = b.ClienteNellaPO_SeCreato();
    b.OspiteFlag = (cliente ? *cliente : ClienteVuoto()).Flags_to_Mask();

    // Purchases come whole or not at all (the purchases reader adds none when one fails).
    part([&] {
        // Nothing to add (the list is made only for purchases: most bookings hold none).
        if (!HasMember(a_jo, u"acquisti"_s) || SoloArrayVuoto(a_jo, u"acquisti"_s)) return true;
        // In the flat form only this member is converted for the purchases reader, which takes the
        // document model.
        std::unique_ptr<TJSONObject> keep;
        (void)TPOS_Acquisti_JSONReader::GetInstance()->ReadArray(WithMember(a_jo, u"acquisti"_s, keep), b.POS_Acquisti());
        return true;
    });
    part([&] {
        const auto ja = TBookingJsonValues::ReadArray(a_jo, u"risA"_s);
        // An empty list read over none made leaves it unmade.
        if (!Exists(ja) || (SoloArrayVuoto(a_jo, u"risA"_s) && !b.Risorse_DaLeggere().Count())) return true;
        // An empty array still gets here when the booking already holds resources, and then clears
        // them. Risorse() is called only now, because it makes the list.
        return RisorseList(a_reader, ja, b.Risorse(), a_scorta);
    });
    part([&] {
        const auto ja = TBookingJsonValues::ReadArray(a_jo, u"posA"_s);
        // Without "posA" the part succeeds and the spots stay as they are; an empty array removes
        // them all.
        return !Exists(ja) || PosizioniList(a_reader, ja, b.PosizioniSullaSpiaggia(), a_scorta);
    });
    part([&] {
        const auto ja = TBookingJsonValues::ReadArray(a_jo, u"eventi"_s);
        // The short circuit matters: the history list is made only when the document has an
        // "eventi" array.
        return !Exists(ja) || StoriaList(a_reader, ja, StoriaList_CreaSeNecessario(b));
    });
    part([&] {
        const auto ja = TBookingJsonValues::ReadArray(a_jo, u"pagamenti"_s);
        if (!Exists(ja)) return true;
        // The list has to be made first: PagamentiList gives false for a null list, and this part
        // would then count as failed.
        b.PagamentiList_CreaSeNecessario();
        return PagamentiList(a_reader, ja, b.PagamentiList_SeEsiste());
    });
    part([&] {
        const auto ja = TBookingJsonValues::ReadArray(a_jo, u"noshow"_s);
        if (!Exists(ja)) return true;
        b.NoShowList_CreaSeNecessario();
        return NoShowList(a_reader, ja, b.NowShowList());
    });
    part([&] {
        const auto ja = TBookingJsonValues::ReadArray(a_jo, u"sdispl"_s);
        // An empty array makes the list too, unlike the resources above; without the member
        // nothing is made.
        return !Exists(ja) || SpotDisplacementList(a_reader, ja, b.SpotDisplacementList_CreateIfNecessary());
    });
    return complete;
}

}  // namespace Calvexa_Prenotazione_JsonReader_Unit_detail

TCalvexa_Prenotazione_JsonReader::TCalvexa_Prenotazione_JsonReader() = default;
TCalvexa_Prenotazione_JsonReader::~TCalvexa_Prenotazione_JsonReader() = default;

// -------------------------------------------------------------------------------------------------
// One booking

bool TCalvexa_Prenotazione_JsonReader::GetPrenotazione(const TJSONObject* a_jo_prenotazione, TPrenotazione* a_model) {
    // A null argument gives false with no message and leaves the booking as it was.
    if (!a_jo_prenotazione || !a_model) return false;
    return Leggi([&] { return ReadInto(a_jo_prenotazione, *a_model); }, *a_model);
}

template <class Read>
bool TCalvexa_Prenotazione_JsonReader::Leggi(Read&& a_read, TPrenotazione& a_model) {
    // A reader can read many bookings in a row and its messages pile up, so the count at the start
    // marks where this booking's own begin. Example: with 3 messages from earlier bookings and 2
    // from this one, mid(3) gives just those 2.
    const qsizetype first = Messages().size();
    bool complete = false;
    try {
        complete = a_read();
    } catch (const std::exception& e) {
        AddMessage(Format(u"[%s] %s"_s, {u"Prenotazione"_s, ExceptionMessageText(e)}));
    } catch (...) {
        // With this last catch no exception of the read leaves Leggi, so the damage mark is set
        // and FromBytes gets to release its stock afterwards.
        AddMessage(u"[Prenotazione] ?"_s);
    }
    // What this read could not take is the booking's damage mark.
    a_model.ImpostaDanniDiLettura(Messages().mid(first));
    // True does not mean that there are no messages: an element left out or a customer read in
    // part shows only in the damage mark.
    return complete;
}

// The name in full is needed: a plain ReadInto would find this member and not the template. No
// stock is used for the model form.
bool TCalvexa_Prenotazione_JsonReader::ReadInto(const TJSONObject* a_jo, TPrenotazione& b) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadInto(*this, a_jo, b, nullptr);
}

QString TCalvexa_Prenotazione_JsonReader::Testo_NonUnDocumento() {
    return u"[Prenotazione] Il documento della prenotazione non è un oggetto JSON."_s;
}

// Always returns false, so that callers can pass its result on as their own. The text goes to the
// reader's messages and also to the booking, since Leggi, which normally sets the mark, is not
// reached.
bool TCalvexa_Prenotazione_JsonReader::NotADocument(TPrenotazione* a_model) {
    const QString message = Testo_NonUnDocumento();
    AddMessage(message);
    if (a_model) a_model->ImpostaDanniDiLettura({message});
    return false;
}

bool TCalvexa_Prenotazione_JsonReader::FromBytes(const QByteArray& a_bytesArray, TPrenotazione* a_model,
                                                 TCalvexa_Prenotazione_JsonReader_Scorta* a_scorta) {
    if (!a_model) return false;
    // Read once into the flat form, straight into the booking; a stock in use (a read inside
    // a read) is not shared.
    TCalvexa_Prenotazione_JsonReader_Scorta::TDati* scorta = a_scorta ? a_scorta->FDati.get() : nullptr;
    // A nested read with the same stock would parse over the document the outer read is still
    // using, so it falls back to the local document and to texts of its own. With scorta null it
    // also leaves the outer read's mark alone.
    if (scorta && scorta->InUso) scorta = nullptr;
    TJSONViewDocument local;
    TJSONViewDocument& doc = scorta ? scorta->Documento : local;
    if (scorta) scorta->InUso = true;
    bool ok = false;
    // Text that does not parse and a root that is no object, such as an array, end the same way.
    if (!doc.Parse(a_bytesArray) || !doc.Root().IsObject()) {
        ok = NotADocument(a_model);
    } else {
        const TJSONView root = doc.Root();
        ok = Leggi([&] { return Calvexa_Prenotazione_JsonReader_Unit_detail::ReadInto(*this, root, *a_model, scorta); },
                   *a_model);
    }
    if (scorta) {
        scorta->InUso = false;
        // Only after Leggi has returned, because root and the views taken from it refer to this
        // document. The texts in the booking are QStrings and do not depend on it.
        scorta->Documento.Clear();
    }
    return ok;
}

// Goes through the document model and without a stock. A null result from the parse counts as "not
// a document", which marks the booking too.
bool TCalvexa_Prenotazione_JsonReader::FromString(const QString& a_text, TPrenotazione* a_model) {
    if (!a_model) return false;
    std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
    return jo ? GetPrenotazione(jo.get(), a_model) : NotADocument(a_model);
}

// The reader and its messages end with this call; what could not be read remains available through
// the booking's damage mark.
bool TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(const QString& a_text, TPrenotazione* a_model) {
    TCalvexa_Prenotazione_JsonReader reader;
    return reader.FromString(a_text, a_model);
}

// -------------------------------------------------------------------------------------------------
// Bookings files

std::unique_ptr<TElencoDi_Prenotazione> TCalvexa_Prenotazione_JsonReader::ValueToList(const TJSONValue* a_root) {
    // Accepts either an array of bookings or an object whose "bookings" member is that array. Any
    // other root gives null, while an empty array gives an empty list, so callers can tell the two
    // apart.
    if (!a_root) return nullptr;
    const TJSONArray* ja = a_root->AsArray();
    if (!ja) {
        const TJSONObject* jo = a_root->AsObject();
        const TJSONValue* bookings = jo ? jo->GetValue(u"bookings"_s) : nullptr;
        ja = bookings ? bookings->AsArray() : nullptr;
    }
    if (!ja) return nullptr;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    // One reader serves all the bookings; Leggi separates their messages.
    TCalvexa_Prenotazione_JsonReader reader;
    for (const TJSONValue* el : *ja) {
        const TJSONObject* jo = el->AsObject();
        // An element that is no object is passed over without a message.
        if (!jo) continue;
        auto booking = std::make_unique<TPrenotazione>();
        // Only bookings whose parts all succeeded enter the list. One that merely lost an element,
        // for instance an unreadable payment, still returns true and enters with its damage mark.
        if (reader.GetPrenotazione(jo, booking.get())) list->Add(std::move(booking));
    }
    return list;
}

std::unique_ptr<TElencoDi_Prenotazione> TCalvexa_Prenotazione_JsonReader::List_LoadFromFile(
    const QString& a_filePathAndName) {
    // A file that cannot be read, text that does not parse and a root without bookings all come
    // back as null; the cause is not reported.
    try {
        std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_filePathAndName);
        return ValueToList(jv.get());
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TElencoDi_Prenotazione> TCalvexa_Prenotazione_JsonReader::JSONTextPlain_to_ModelList(
    const QString& AJSONTextPlain, QString& AErrorMessage) {
    // Cleared first, so that no message of an earlier call remains. Null does not always come with
    // a message: an empty text, or valid JSON without a bookings array, gives null and an empty
    // message, so callers should test the list and not the text.
    AErrorMessage.clear();
    if (AJSONTextPlain.isEmpty()) return nullptr;
    try {
        std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(AJSONTextPlain);
        if (!jv) {
            AErrorMessage = u"Parse."_s;
            return nullptr;
        }
        return ValueToList(jv.get());
    } catch (const std::exception& e) {
        AErrorMessage = ExceptionMessageText(e);
        return nullptr;
    }
}

// -------------------------------------------------------------------------------------------------
// Nested objects

std::unique_ptr<TPosizioneSullaSpiaggia> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Posizione(
    const TJSONObject* a_jo) {
    // Without a stock the ids are plain texts. A null or unreadable object gives null, with the
    // reason in this reader's messages.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::Posizione(*this, a_jo, nullptr);
}

std::unique_ptr<TPrenotazione_Risorsa> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Risorsa(const TJSONObject* a_jo) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::Risorsa(*this, a_jo, nullptr);
}

std::unique_ptr<TBooking_Spot_Displacement> TCalvexa_Prenotazione_JsonReader::JsonObject_to_SpotDisplacement(
    const TJSONObject* a_jo) {
    // Unlike the other single-object readers this one raises for a null object or an unreadable
    // value and leaves no message, so callers have to catch.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::SpotDisplacement(a_jo);
}

std::unique_ptr<TPrenotazione_NoShow_Item> TCalvexa_Prenotazione_JsonReader::JsonObject_to_NoShow(
    const TJSONObject* a_jo) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::NoShow(*this, a_jo);
}

std::unique_ptr<TPrenotazione_Pagamento> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Pagamento(
    const TJSONObject* a_jo) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::Pagamento(*this, a_jo);
}

std::unique_ptr<TPrenotazione_Storia_Item> TCalvexa_Prenotazione_JsonReader::JsonObject_to_Evento(
    const TJSONObject* a_jo) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::Evento(*this, a_jo);
}

// -------------------------------------------------------------------------------------------------
// Arrays into lists

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_PosizioniList(const TJSONArray* a_ja,
                                                                  TElencoDi_PosizioneSullaSpiaggia* a_list) {
    // False means that the array or the list was missing. Otherwise the list's former content has
    // been replaced, even if some elements were left out.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::PosizioniList(*this, a_ja, a_list, nullptr);
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_RisorseList(const TJSONArray* a_ja,
                                                                TPrenotazione_Risorsa_Elenco* a_list) {
    // False also when one element is no object; the list then keeps its former content.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::RisorseList(*this, a_ja, a_list, nullptr);
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_SpotDisplacementList(const TJSONArray* a_ja,
                                                                         TBooking_Spot_Displacement_List* a_list) {
    // A single unreadable move gives false with a message here, instead of the exception that
    // JsonObject_to_SpotDisplacement lets through.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::SpotDisplacementList(*this, a_ja, a_list);
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_NoShowList(const TJSONArray* a_ja, TPrenotazione_NoShow_List* a_list) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::NoShowList(*this, a_ja, a_list);
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_PagamentiList(const TJSONArray* a_ja,
                                                                  TPrenotazione_Pagamento_Elenco* a_list) {
    return Calvexa_Prenotazione_JsonReader_Unit_detail::PagamentiList(*this, a_ja, a_list);
}

bool TCalvexa_Prenotazione_JsonReader::JsonArray_to_StoriaList(const TJSONArray* a_ja, TPrenotazione_Storia_List* a_list) {
    // The list has to exist already; making one for a booking without history is left to ReadInto.
    return Calvexa_Prenotazione_JsonReader_Unit_detail::StoriaList(*this, a_ja, a_list);
}
