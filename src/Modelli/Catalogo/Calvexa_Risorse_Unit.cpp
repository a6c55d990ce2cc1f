/*
 * Couples a fixed table of built-in resource kinds with editable resource objects and the list
 * that holds them. A resource's id links the two: if it matches a table row, that row supplies the
 * display text, bundled picture and sort rank, otherwise fallbacks apply. Each resource owns its
 * picture helper and its price list, so copies go through CopyFrom rather than sharing them. The
 * list side hands out its entries sorted or keyed by id, and a static sort orders bare ids by rank
 * first and short label second.
 */
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"

#include <QCollator>
#include <QImage>
#include <algorithm>
#include <array>

#include "Foundation/Exception_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The views own no text, so a row may only refer to storage that outlives the table, such as
// string literals.
struct TRigaRisorsaNota {
    QStringView Id;
    int TestoId;
    QStringView Immagine;
    // Starts at 1, because ListPriority answers 0 for an id that has no row. The values are
    // distinct; two rows sharing one would compare as equal in the id sort, leaving their relative
    // order unspecified.
    int32_t Priorita;
};

// Fixed table; its order is the order of the default list.
constexpr std::array<TRigaRisorsaNota, 15> kRisorseNote = {{
    {kRisorsaId_Ombrellone, 622, u"Ombrellone.png", 6},
    {kRisorsaId_Sedia, 623, u"Sedia.png", 1},
    {kRisorsaId_Sdraio, 624, u"Sdraio.png", 2},
    {kRisorsaId_Lettino, 625, u"Lettino.png", 3},
    {u"{E5CF96FD-4B1D-4932-873D-357F5BB010C8}", 1719, u"Cabina.jpg", 9},
    {u"{1E0AB233-AD23-411F-BC68-2B8C4B049FC5}", 1720, u"Immersioni.jpg", 13},
    {u"{974029AD-CA4B-42B3-A6D5-70663E1148F9}", 1721, u"Lettino_batt.jpg", 4},
    {u"{E293F8D1-B7CA-4584-975A-8AB097DD43F0}", 1722, u"Materassino.jpg", 5},
    {u"{B414717A-829B-4949-84A3-743EA30D332F}", 1723, u"Nuoto.jpg", 14},
    {u"{5E966A42-22D2-4D62-AEFA-B6297D3AD51F}", 1724, u"Ombrellone_Paglia.jpg", 7},
    {u"{060976A7-F879-49FD-97FD-E75868D0BA79}", 1725, u"Pedalo.jpg", 15},
    {u"{A67B3C51-F177-4568-9566-6C20D8BE8921}", 1726, u"secchiello.png", 12},
    {u"{153E3996-FA12-468E-A3F5-D1C667D6319C}", 1727, u"Telo.jpg", 10},
    {u"{E9D2734A-8E0D-4C1C-AC63-31D3343D8714}", 1728, u"Tenda.jpg", 8},
    {u"{2DFA82D4-EE52-448C-972F-2A91DBEEEBB7}", 1729, u"Vasca.jpg", 11},
}};

// Exact, case-sensitive match, braces included. The pointer refers to the constant table, so it
// stays valid and must not be freed; nullptr means the id is not built in.
const TRigaRisorsaNota* TrovaRiga(const QString& a_risorsaId) {
    for (const TRigaRisorsaNota& riga : kRisorseNote)
        if (riga.Id == a_risorsaId) return &riga;
    return nullptr;
}

// Built on first use (thread-safe static initialisation), read-only afterwards.
const QHash<QString, int32_t>& TabellaPriorita() {
    static const QHash<QString, int32_t> table = [] {
        QHash<QString, int32_t> t;
        for (const TRigaRisorsaNota& riga : kRisorseNote) t.insert(riga.Id.toString(), riga.Priorita);
        return t;
    }();
    return table;
}

// The first n characters, never splitting a surrogate pair.
QString Inizio(const QString& a_text, int a_n) {
    // Needs a_n of at least 1, since the unit at n - 1 is read. With n = 2, "A" followed by an
    // emoji and "B" has a high surrogate at index 1, so n becomes 3 and the emoji stays whole.
    qsizetype n = a_n;
    if (n < a_text.size() && a_text.at(n - 1).isHighSurrogate()) ++n;
    return a_text.left(n);
}

}  // namespace

// --- TRisorseNote_Helper ---

QString TRisorseNote_Helper::ToDisplayText(const QString& a_risorsaId) {
    const TRigaRisorsaNota* riga = TrovaRiga(a_risorsaId);
    return TTraduci::Id(riga ? riga->TestoId : 626);
}

QString TRisorseNote_Helper::ToImageName(const QString& a_risorsaId) {
    const TRigaRisorsaNota* riga = TrovaRiga(a_risorsaId);
    return riga ? riga->Immagine.toString() : QString();
}

// The argument may be a resource id or a picture path. An id from the table wins and gives the
// bundled file; anything else is handed to the path resolver. A blank name gives an empty string.
QString TRisorseNote_Helper::RisolviImageName(const QString& a_imageName) {
    if (a_imageName.trimmed().isEmpty()) return QString();
    const QString bundlePicture = ToPathAndImageName(a_imageName);
    if (!bundlePicture.isEmpty()) return bundlePicture;
    return TQBX_PathHelper::RisolviPercorso(a_imageName);
}

QString TRisorseNote_Helper::ToPathAndImageName(const QString& a_risorsaId) {
    const QString name = ToImageName(a_risorsaId);
    // Stops before the join, so that an unknown id gives an empty result; RisolviImageName relies
    // on that to move on to the path resolver.
    if (name.isEmpty()) return QString();
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Bundle_Immagini_Risorse(), name);
}

// Table order, not priority order: Ombrellone comes first here although its priority is 6 and
// Sedia has 1.
QStringList TRisorseNote_Helper::Ids() {
    QStringList ids;
    for (const TRigaRisorsaNota& riga : kRisorseNote) ids.append(riga.Id.toString());
    return ids;
}

int32_t TRisorseNote_Helper::ListPriority(const QString& a_risorsaId) {
    return TabellaPriorita().value(a_risorsaId, 0);
}

// --- TRisorsa ---

TRisorsa::TRisorsa()
    : FModelBitmapHelper(std::make_unique<TModelBitmapHelper>()), FPrezzoNuovo(std::make_unique<TListino_List>()) {}

TRisorsa::~TRisorsa() { FModelBitmapHelper->DisposeBitmap(); }

std::unique_ptr<TModel_Base> TRisorsa::CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                            const TModel_Base* a_copiaDa) const {
    Q_UNUSED(a_list);
    // The cast also yields null for a null argument, so both "no source" and "a source of another
    // type" fall through to a fresh resource.
    if (const auto* source = dynamic_cast<const TRisorsa*>(a_copiaDa)) {
        std::unique_ptr<TRisorsa> copy = source->DeepClone();
        // DeepClone keeps the source's id, so a new one is needed before the copy can stand beside
        // the original; GetDict throws on equal ids.
        copy->FRisorsaId = TQBX_GUIDHelper::NewGUID_AsString();
        copy->FNome = TTraduci::Id(550) + source->FNome;
        return copy;
    }
    auto created = std::make_unique<TRisorsa>();
    created->PreparaPerAggiungi();
    return created;
}

void TRisorsa::PreparaPerAggiungi() {
    FRisorsaId = TQBX_GUIDHelper::NewGUID_AsString();
    FNome.clear();
    FNomePlurale.clear();
    FCodice.clear();
    FDescrizione.clear();
    FCategoria.clear();
    SetImageName(QString());
    FColore = 0;
    FQuantita = 0;
    // The price list object is emptied and reused, not replaced, then given its own new id and
    // enabled.
    FPrezzoNuovo->Clear();
    FPrezzoNuovo->SetListinoId(TQBX_GUIDHelper::NewGUID_AsString());
    FPrezzoNuovo->SetAbilitato(true);
}

std::unique_ptr<TRisorsa> TRisorsa::DeepClone() const {
    auto copy = std::make_unique<TRisorsa>();
    copy->CopyFrom(this);
    return copy;
}

// Copies identity as well as content, so afterwards both objects carry the same RisorsaId. A null
// source or the object itself leaves everything unchanged.
void TRisorsa::CopyFrom(const TRisorsa* a_source) {
    if (!a_source || a_source == this) return;
    FRisorsaId = a_source->FRisorsaId;
    FNome = a_source->FNome;
    FNomePlurale = a_source->FNomePlurale;
    FCodice = a_source->FCodice;
    FDescrizione = a_source->FDescrizione;
    FCategoria = a_source->FCategoria;
    FColore = a_source->FColore;
    FQuantita = a_source->FQuantita;
    FImageName = a_source->FImageName;
    FImageNameNonAmmesso = a_source->FImageNameNonAmmesso;
    // The encoded picture travels as it is: nothing is decoded for a copy. A source that holds
    // none but has a file gives the copy the same ImageName, which loads it when drawn.
    CopyModelBitmapBytes(FModelBitmapHelper.get(), a_source->FModelBitmapHelper.get());
    FPrezzoNuovo->DeepCopyFrom(a_source->FPrezzoNuovo.get());
    FNomeMoltoCortoPerElenco = a_source->FNomeMoltoCortoPerElenco;
}

// Never returns an empty path: an empty id or a path that cannot be built throws instead.
QString TRisorsa::GeneraNomeImmaginePerCartellaDocumenti(const QString& a_risorsaId) {
    if (a_risorsaId.isEmpty()) throw Exception(ErrorMessageText());
    const QString path = TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Risorsa(a_risorsaId);
    if (path.isEmpty()) throw Exception(ErrorMessageText());
    return path;
}

QString TRisorsa::GetNomePluraleOSingolare() const { return FNomePlurale.isEmpty() ? FNome : FNomePlurale; }

QString TRisorsa::DeterminaNome() const {
    if (!FNomePlurale.isEmpty()) return FNomePlurale;
    if (!FNome.isEmpty()) return FNome;
    if (!FCodice.isEmpty()) return FCodice;
    return TTraduci::Id(627);
}

// An explicit short name is returned at full length. Otherwise the first non-empty text is cut to
// two characters, with the code preferred over the names, unlike in DeterminaNome: code "OM1"
// gives "OM", code "A" stays "A". With nothing filled in, the result is empty.
QString TRisorsa::GetOrCreate_ListShortName() const {
    if (!FNomeMoltoCortoPerElenco.isEmpty()) return FNomeMoltoCortoPerElenco;
    for (const QString* text : {&FCodice, &FNome, &FNomePlurale}) {
        if (text->isEmpty()) continue;
        return text->size() < 3 ? *text : Inizio(*text, 2);
    }
    return QString();
}

QString TRisorsa::RisolviImageName() const { return TRisorseNote_Helper::RisolviImageName(FImageName); }

const QImage* TRisorsa::Bitmap() const { return GetOrLoadModelBitmap(FModelBitmapHelper.get(), FImageName); }

bool TRisorsa::CaricaBitmap() {
    return LoadModelBitmap_KeepingHeldOnFailure(FModelBitmapHelper.get(), RisolviImageName());
}

bool TRisorsa::BitmapEsiste() const { return FModelBitmapHelper->IsBitmapLoaded(); }

void TRisorsa::DeallocaBitmap() { FModelBitmapHelper->DisposeBitmap(); }

void TRisorsa::SetBackgroundBitmapAsBytes(const QByteArray& ABytes) {
    (void)FModelBitmapHelper->SetBitmapAsBytes(ABytes);
}

QByteArray TRisorsa::GetBackgroundBitmapAsBytes() const { return FModelBitmapHelper->SerializeBitmapToBytes(); }

// --- TRisorse ---

TRisorse::TRisorse() = default;
TRisorse::~TRisorse() = default;

QList<TModel_Base*> TRisorse::Select(const TModelList_Select_Args_Base* a_args) const {
    Q_UNUSED(a_args);
    return {};
}

// The new resource is not added to this list; the caller receives ownership.
std::unique_ptr<TModel_Base> TRisorse::CreateModel() const {
    auto created = std::make_unique<TRisorsa>();
    created->PreparaPerAggiungi();
    return created;
}

// Any other order value leaves the entries in the sequence EntriesAs delivers. The pointers are
// the list's entries, not clones.
QList<TRisorsa*> TRisorse::ToArray(TRisorse_OrderBy_Enum a_orderBy) const {
    QList<TRisorsa*> items = EntriesAs<TRisorsa>();
    if (a_orderBy == TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome) {
        QCollator collator;  // the default locale, letter case counts
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::sort(items.begin(), items.end(), [&](const TRisorsa* a, const TRisorsa* b) {
            const int c = collator.compare(a->Nome(), b->Nome());
            if (c != 0) return c < 0;
            // Equal names are settled by id, because std::sort does not keep the original order of
            // equal elements.
            return a->RisorsaId() < b->RisorsaId();
        });
    }
    return items;
}

TDict_ResourceId_Resource TRisorse::GetDict() const {
    TDict_ResourceId_Resource dict;
    for (TRisorsa* item : EntriesAs<TRisorsa>()) {
        // Checked before inserting, since insert would silently replace the earlier entry.
        if (dict.contains(item->RisorsaId())) throw Exception(u"Duplicates not allowed"_s);
        dict.insert(item->RisorsaId(), item);
    }
    return dict;
}

void TRisorse::CaricaBitmap() {
    // The result is dropped so that one picture failing to load does not keep the rest from being
    // tried.
    for (TRisorsa* item : EntriesAs<TRisorsa>()) (void)item->CaricaBitmap();
}

// Sorts in place: built-in ids by priority, then the others by label, ignoring case. Custom ids
// labelled "Be" and "al" mixed with Ombrellone (6) and Sedia (1) end up as Sedia, Ombrellone, al,
// Be.
void TRisorse::Sort_Ids_ByListPriorityToArray(QStringList& AEquipmentIdArray,
                                              const TDict_ResourceId_Resource* ADict_ResourceId_Resource) {
    // Each label is computed once, before sorting, so that the comparison looks nothing up.
    QHash<QString, QString> labels;
    // Without a dictionary the labels stay empty, so ids outside the table compare equal by label
    // and are ordered by id alone.
    if (ADict_ResourceId_Resource) {
        for (const QString& id : AEquipmentIdArray) {
            if (labels.contains(id)) continue;
            const TRisorsa* resource = ADict_ResourceId_Resource->value(id, nullptr);
            labels.insert(id, resource ? resource->GetOrCreate_ListShortName() : u"(Attrezzatura non trovata)"_s);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(AEquipmentIdArray.begin(), AEquipmentIdArray.end(), [&](const QString& a, const QString& b) {
        const int32_t rankA = TRisorseNote_Helper::ListPriority(a);
        const int32_t rankB = TRisorseNote_Helper::ListPriority(b);
        if (rankA > 0 && rankB > 0) return rankA < rankB;
        // Exactly one of the two is built in here, and it goes first.
        if (rankA > 0 || rankB > 0) return rankA > 0;
        const int c = collator.compare(labels.value(a), labels.value(b));
        if (c != 0) return c < 0;
        // Makes the result repeatable when labels coincide, which is common with two-character
        // labels and with ids that share the not-found text.
        return a < b;
    });
}
