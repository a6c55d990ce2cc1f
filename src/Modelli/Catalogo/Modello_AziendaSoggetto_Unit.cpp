/*
 * Builds and looks after the tree of company data that the JSON reader fills and the writer walks:
 * a root with the list of companies, each holding a public identity and its own lists. The
 * containers are created in the constructors and owned through unique_ptr, so the getters hand out
 * plain pointers that are valid only as long as the owner keeps the object. The lists make their
 * items through CreateModel, take them in through Add and give typed views through ToArray.
 */
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"

#include <QImage>
#include <QPainter>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A transparent copy of the source at its size, the source drawn over it.
std::unique_ptr<QImage> TransparentCopy(const QImage& a_source) {
    // The format has an alpha channel whatever the source has. A new QImage starts with undefined
    // pixels, so the fill must come before the drawing, or half-transparent parts of the source
    // would blend with leftovers.
    auto copy = std::make_unique<QImage>(a_source.size(), QImage::Format_ARGB32_Premultiplied);
    copy->fill(Qt::transparent);
    QPainter p(copy.get());
    p.drawImage(0, 0, a_source);
    // Painting is ended explicitly before the image is handed on.
    p.end();
    return copy;
}

// A new item of the list's class with a new GUID as id.
template <class T>
std::unique_ptr<TModel_Base> NuovoConId() {
    // T must derive from TAziendaSoggetto_Record, which supplies SetId. The fresh id lets a list
    // tell the new item from the others, since lists find records by it.
    auto item = std::make_unique<T>();
    item->SetId(TQBX_GUIDHelper::NewGUID_AsString());
    return item;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Records and items

TAziendaSoggetto_Record::TAziendaSoggetto_Record(const QString& a_copiaNonSupportata)
    : FCopiaNonSupportata(a_copiaNonSupportata) {}
TAziendaSoggetto_Record::~TAziendaSoggetto_Record() = default;

// Both arguments are ignored: the call always raises, with the text that the derived class gave to
// the constructor.
std::unique_ptr<TModel_Base> TAziendaSoggetto_Record::CreaCopiaPerAggiungi(TModelList_Base*, const TModel_Base*) const {
    throw Exception(FCopiaNonSupportata);
}

TAziendaSoggetto_Elemento::~TAziendaSoggetto_Elemento() = default;
TAziendaSoggetto_ElementoGeo::~TAziendaSoggetto_ElementoGeo() = default;

TPosizioneGeograficaItem::TPosizioneGeograficaItem()
    : TAziendaSoggetto_ElementoGeo(u"TPosizioneGeograficaItem.CreaCopiaPerAggiungi"_s) {}
TPosizioneGeograficaItem::~TPosizioneGeograficaItem() = default;

// One zero is enough to make the position invalid: 45.5 and 0 fails, 45.5 and 9.2 passes.
bool TPosizioneGeograficaItem::PosizioneValida() const {
    // A NaN compares unequal to 0, so it counts as set.
    return !(Latitudine() == 0) && !(Longitudine() == 0);
}

TImmagine::TImmagine() : TAziendaSoggetto_ElementoGeo(u"TImmagine.CreaCopiaPerAggiungi"_s) {}
TImmagine::~TImmagine() = default;

TRecapitoItem::TRecapitoItem() : TAziendaSoggetto_Elemento(u"TRecapitoItem.CreaCopiaPerAggiungi"_s) {}
TRecapitoItem::~TRecapitoItem() = default;

TIndirizzo::TIndirizzo() : TAziendaSoggetto_Elemento(ErrorMessageText()) {}
TIndirizzo::~TIndirizzo() = default;

// -------------------------------------------------------------------------------------------------
// TPosizioniGeografiche

TPosizioniGeografiche::TPosizioniGeografiche() = default;

// Defined here and not in the header, where QImage is only declared: destroying the unique_ptr
// needs the complete type.
TPosizioniGeografiche::~TPosizioniGeografiche() { SnapshotBitmap_Dealloca(); }

// Unlike the other lists of this file, this one gives no id; a caller that needs to find the
// position by id must set one.
std::unique_ptr<TModel_Base> TPosizioniGeografiche::CreateModel() const {
    return std::make_unique<TPosizioneGeograficaItem>();
}

QList<TPosizioneGeograficaItem*> TPosizioniGeografiche::ToArray() const {
    return EntriesAs<TPosizioneGeograficaItem>();
}

int32_t TPosizioniGeografiche::DeterminaNumeroDiPosizioniGeograficheValide() const {
    int32_t count = 0;
    for (const TPosizioneGeograficaItem* p : ToArray())
        if (p->PosizioneValida()) ++count;
    return count;
}

// The second test covers a held image without pixels, which is what QImage leaves when its memory
// cannot be allocated.
bool TPosizioniGeografiche::SnapshotBitmap_Exists() const { return FSnapshotBitmap && !FSnapshotBitmap->isNull(); }

bool TPosizioniGeografiche::SnapshotBitmap_CopyTo(QImage* a_destinationBitmap) const {
    // On false the destination is left untouched. Otherwise it receives an image of its own, and
    // painting on it does not alter the snapshot.
    if (!a_destinationBitmap || !SnapshotBitmap_Exists()) return false;
    *a_destinationBitmap = *TransparentCopy(*FSnapshotBitmap);
    return true;
}

void TPosizioniGeografiche::SnapshotBitmap_CopyFrom(const QImage* a_sourceBitmap) {
    // The old snapshot goes first, whatever the source is, so a null pointer or a null image
    // simply leaves the list without one.
    SnapshotBitmap_Dealloca();
    if (a_sourceBitmap && !a_sourceBitmap->isNull()) FSnapshotBitmap = TransparentCopy(*a_sourceBitmap);
}

void TPosizioniGeografiche::SnapshotBitmap_Dealloca() { FSnapshotBitmap.reset(); }

// -------------------------------------------------------------------------------------------------
// TImmagini

TImmagini::TImmagini() = default;
TImmagini::~TImmagini() = default;

std::unique_ptr<TModel_Base> TImmagini::CreateModel() const { return NuovoConId<TImmagine>(); }

QList<TImmagine*> TImmagini::ToArray() const { return EntriesAs<TImmagine>(); }

QString TImmagini::GetFilePathAndName() const {
    const QList<TImmagine*> items = ToArray();
    return items.isEmpty() ? QString() : items.first()->PercorsoENome();
}

// CreateModel makes a TImmagine, which is what allows the static_cast below. The path is set
// before Add takes ownership, because the local pointer is empty after the move; the result of Add
// is the answer.
bool TImmagini::SetFilePathAndName(const QString& a_filePathAndName) {
    const QList<TImmagine*> items = ToArray();
    if (items.size() > 1) return false;
    if (items.size() == 1) {
        items.first()->SetPercorsoENome(a_filePathAndName);
        return true;
    }
    std::unique_ptr<TModel_Base> model = CreateModel();
    static_cast<TImmagine*>(model.get())->SetPercorsoENome(a_filePathAndName);
    return Add(std::move(model));
}

// -------------------------------------------------------------------------------------------------
// TRecapiti

TRecapiti::TRecapiti() = default;
TRecapiti::~TRecapiti() = default;

std::unique_ptr<TModel_Base> TRecapiti::CreateModel() const { return NuovoConId<TRecapitoItem>(); }

QList<TRecapitoItem*> TRecapiti::ToArray(TRecapitoTipo_Enum a_tipo) const {
    QList<TRecapitoItem*> out;
    // The list is walked twice, first to count and then to collect. Count_PerTipo repeats the
    // condition of the loop below, and the two must be changed together. With contacts of kinds 1,
    // 4 and 4, asking for 4 gives two and asking for 0 gives all three.
    out.reserve(Count_PerTipo(a_tipo));
    for (TRecapitoItem* r : EntriesAs<TRecapitoItem>())
        if (a_tipo == TRecapitoTipo_Enum::rtNonSpecificato || r->Tipo() == a_tipo) out.append(r);
    return out;
}

int32_t TRecapiti::Count_PerTipo(TRecapitoTipo_Enum a_tipo) const {
    int32_t count = 0;
    for (const TRecapitoItem* r : EntriesAs<TRecapitoItem>())
        if (a_tipo == TRecapitoTipo_Enum::rtNonSpecificato || r->Tipo() == a_tipo) ++count;
    return count;
}

QString TRecapiti::GetValue_PerTipo(TRecapitoTipo_Enum a_tipo) const {
    const QList<TRecapitoItem*> items = ToArray(a_tipo);
    return items.isEmpty() ? QString() : items.first()->Recapito();
}

// Kind 0 matches every contact here too: if the list holds a single telephone, its value is
// replaced and its kind stays rtTelefono. In an empty list, kind 0 adds a contact of kind 0.
bool TRecapiti::SetValue_PerTipo(TRecapitoTipo_Enum a_tipo, const QString& a_value) {
    const QList<TRecapitoItem*> items = ToArray(a_tipo);
    if (items.size() > 1) return false;  // several of one kind: no choice is made among them
    if (items.size() == 1) {
        items.first()->SetRecapito(a_value);
        return true;
    }
    if (!CanAdd()) return false;
    std::unique_ptr<TModel_Base> model = CreateModel();
    auto* item = static_cast<TRecapitoItem*>(model.get());
    // Kind and value are set while the contact is still outside the list, so the list never
    // receives a half-filled one.
    item->SetTipo(a_tipo);
    item->SetRecapito(a_value);
    return Add(std::move(model));
}

// -------------------------------------------------------------------------------------------------
// TIndirizzi

TIndirizzi::TIndirizzi() = default;
TIndirizzi::~TIndirizzi() = default;

std::unique_ptr<TModel_Base> TIndirizzi::CreateModel() const { return NuovoConId<TIndirizzo>(); }

QList<TIndirizzo*> TIndirizzi::ToArray() const { return EntriesAs<TIndirizzo>(); }

// -------------------------------------------------------------------------------------------------
// TAziendaIndentificazionePubblica

TAziendaIndentificazionePubblica::TAziendaIndentificazionePubblica()
    : FImmagini(std::make_unique<TImmagini>()),
      FPosizioni(std::make_unique<TPosizioniGeografiche>()),
      FRecapiti(std::make_unique<TRecapiti>()) {}

TAziendaIndentificazionePubblica::~TAziendaIndentificazionePubblica() = default;

// The three lists are emptied, not replaced, so list pointers obtained earlier from the getters
// remain valid; pointers to their items do not.
void TAziendaIndentificazionePubblica::Clear() {
    FNomeBreve.clear();
    FMotto.clear();
    FNomeRiga1.clear();
    FNomeRiga2.clear();
    FNomeRiga3.clear();
    FIndirizzoRiga1.clear();
    FIndirizzoRiga2.clear();
    FIndirizzoRiga3.clear();
    FImmagini->Clear();
    FPosizioni->Clear();
    FRecapiti->Clear();
}

// -------------------------------------------------------------------------------------------------
// TAzienda

TAzienda::TAzienda()
    : TAziendaSoggetto_Record(u"TAzienda.CreaCopiaPerAggiungi"_s),
      FIdentificazionePubblica(std::make_unique<TAziendaIndentificazionePubblica>()),
      FIndirizzi(std::make_unique<TIndirizzi>()),
      FPosizioniGeografiche(std::make_unique<TPosizioniGeografiche>()),
      FRecapiti(std::make_unique<TRecapiti>()),
      FImmagini(std::make_unique<TImmagini>()) {}

TAzienda::~TAzienda() = default;

// A null argument is turned into a new empty list, which keeps the result of Indirizzi() from ever
// being null. The previous list is destroyed, and pointers to it or to its addresses must no
// longer be used.
void TAzienda::SetIndirizzi(std::unique_ptr<TIndirizzi> a_value) {
    FIndirizzi = a_value ? std::move(a_value) : std::make_unique<TIndirizzi>();
}

// -------------------------------------------------------------------------------------------------
// TAziendaList, TAziendeSoggetto

TAziendaList::TAziendaList() = default;
TAziendaList::~TAziendaList() = default;

std::unique_ptr<TModel_Base> TAziendaList::CreateModel() const { return NuovoConId<TAzienda>(); }

QList<TAzienda*> TAziendaList::ToArray() const { return EntriesAs<TAzienda>(); }

void TAziendaList::CaricaBitmap() {}

// The list is created once and never exchanged, so Aziende() can be used without a null test, as
// CaricaPerAvvio does.
TAziendeSoggetto::TAziendeSoggetto() : FAziende(std::make_unique<TAziendaList>()) {}
TAziendeSoggetto::~TAziendeSoggetto() = default;

void TAziendeSoggetto::Clear() { FAziende->Clear(); }

// The choice rests on list order alone, so reordering the companies changes the current one. The
// list keeps ownership, and the pointer is no longer valid after Clear.
TAzienda* TAziendeSoggetto::GetAziendaCorrente() const {
    const QList<TAzienda*> items = FAziende->ToArray();
    return items.isEmpty() ? nullptr : items.first();
}

void TAziendeSoggetto::CaricaBitmap() { FAziende->CaricaBitmap(); }
