/*
 * Holds one beach's fields, its sectors and a helper with its background picture, and answers
 * questions about the spots by walking each sector's cells in stored order. Searches for a single
 * spot or sector are handed to the sector list, while boxes and sorted lists are worked out here
 * on every call, with nothing kept between calls. Spot pointers handed out still belong to the
 * sectors, so replacing the sector list, as DeepCopy does, makes earlier ones invalid. The sorts
 * go through a chain of criteria that ends on an id, because equal codes and labels are expected.
 */
#include "Modelli/Topologia/TSpiaggia_Unit.h"

#include <QCollator>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <exception>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A whole number written with decimal digits and an optional sign.
bool IsWholeNumber(const QString& a_text, qint64& a_value) {
    if (a_text.isEmpty()) return false;
    // A leading sign moves the start to 1, so a lone "-" has no digits left and is refused below.
    qsizetype i = (a_text.at(0) == QLatin1Char('-') || a_text.at(0) == QLatin1Char('+')) ? 1 : 0;
    if (i >= a_text.size()) return false;
    for (qsizetype k = i; k < a_text.size(); ++k)
        if (a_text.at(k) < QLatin1Char('0') || a_text.at(k) > QLatin1Char('9')) return false;
    bool ok = false;
    // The digit check has already ruled out the spaces that toLongLong would accept. A run too
    // long for 64 bits still fails here, so such a code is treated as text and not as a number.
    a_value = a_text.toLongLong(&ok);
    return ok;
}

// Only the ASCII digits count; digits of other scripts are handled as text, which keeps the
// digit-by-digit comparison in CompareNatural valid.
bool IsDigit(QChar a_c) { return a_c >= QLatin1Char('0') && a_c <= QLatin1Char('9'); }

// Natural order of two labels: runs of digits compare by their value, other runs without
// regard to case in the user's locale, digits before other text. A total preorder, so that it
// can drive std::sort ("A2" < "A10", "12" < "100").
int CompareNatural(const QString& a, const QString& b, const QCollator& a_collator) {
    // Both labels are cut into alternating runs of digits and text, compared pair by pair. For
    // "A2" and "A10" the runs "A" tie, then "2" is shorter than "10" and comes first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = IsDigit(a.at(i)), db = IsDigit(b.at(j));
        qsizetype ei = i, ej = j;
        while (ei < a.size() && IsDigit(a.at(ei)) == da) ++ei;
        while (ej < b.size() && IsDigit(b.at(ej)) == db) ++ej;
        if (da != db) return da ? -1 : 1;
        const QStringView ra = QStringView(a).mid(i, ei - i), rb = QStringView(b).mid(j, ej - j);
        int c = 0;
        if (da) {
            // Leading zeros are skipped but the last digit stays, so "000" becomes "0" and "007"
            // ties with "7". Callers need a further criterion for such ties.
            qsizetype za = 0, zb = 0;
            while (za < ra.size() - 1 && ra.at(za) == QLatin1Char('0')) ++za;
            while (zb < rb.size() - 1 && rb.at(zb) == QLatin1Char('0')) ++zb;
            const QStringView na = ra.mid(za), nb = rb.mid(zb);
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // order as text. Nothing is converted, so a digit run of any length cannot overflow.
            if (na.size() != nb.size())
                c = na.size() < nb.size() ? -1 : 1;
            else
                c = na.compare(nb);
        } else {
            // Whether case matters is decided by the collator the caller passes in;
            // SpotIds_Sort_byCode sets it to ignore case.
            c = a_collator.compare(ra, rb);
        }
        if (c != 0) return c < 0 ? -1 : 1;
        i = ei;
        j = ej;
    }
    // All shared runs tied, so the label with something left goes after: "A" comes before "A1".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// Values of 0 or less are "not set" and all count as 0.
int32_t SoloPositivi(int32_t a_value) { return a_value > 0 ? a_value : 0; }

// The whole part of a position above 0, else 0 (also for values no integer can hold).
int32_t TroncaPositivo(float a_value) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(a_value >= 1.0f)) return 0;
    // Clamped before the cast, because converting a float outside the int32_t range is undefined
    // behaviour. Below the limit the fraction is dropped: 3.9 gives 3.
    if (a_value >= 2147483647.0f) return 2147483647;
    return int32_t(a_value);
}

}  // namespace

// Both members exist from construction on, and the methods dereference them without a null check,
// so neither may ever be left null.
TSpiaggia::TSpiaggia()
    : FBackgroundBitmapHelper(std::make_shared<TModelBitmapHelper>()),
      FSettori(std::make_unique<TElencoDi_Settore>()) {}

TSpiaggia::~TSpiaggia() = default;

// The clone keeps the same Id as its source; a caller who wants a distinct beach has to assign a
// new one.
std::unique_ptr<TSpiaggia> TSpiaggia::DeepClone() const {
    auto clone = std::make_unique<TSpiaggia>();
    clone->DeepCopy(this);
    return clone;
}

void TSpiaggia::DeepCopy(const TSpiaggia* ASource) {
    // A null source or a copy onto itself leaves this beach as it is.
    if (!ASource || ASource == this) return;
    Id = ASource->Id;
    Nome = ASource->Nome;
    Codice = ASource->Codice;
    PosizioneOrdinale = ASource->PosizioneOrdinale;
    BackgroundColor = ASource->BackgroundColor;
    BackgroundImageMode = ASource->BackgroundImageMode;
    ImmagineDiSfondoPercorsoENome = ASource->ImmagineDiSfondoPercorsoENome;
    // The picture travels as its encoded bytes: nothing is decoded for a copy.
    if (ASource->FBackgroundBitmapHelper->IsBitmapLoaded())
        FBackgroundBitmapHelper->SetBitmapAsBytes(ASource->FBackgroundBitmapHelper->SerializeBitmapToBytes());
    else
        FBackgroundBitmapHelper->DisposeBitmap();
    Colore = ASource->Colore;
    Larghezza = ASource->Larghezza;
    Altezza = ASource->Altezza;
    VersioneEditor = ASource->VersioneEditor;
    Rows = ASource->Rows;
    Columns = ASource->Columns;
    GridFirstRow = ASource->GridFirstRow;
    GridFirstColumn = ASource->GridFirstColumn;
    GridRows = ASource->GridRows;
    GridColumns = ASource->GridColumns;
    // The assignment destroys the previous sectors with their ownership, so sector pointers
    // obtained from this beach before the copy must not be used afterwards.
    FSettori = ASource->FSettori->DeepClone();
}

QString TSpiaggia::GeneraNomeImmaginePerCartellaDocumenti(const QString& a_spiaggiaId) {
    const QString operazione = u"GeneraNomeImmaginePerCartellaDocumenti()"_s;
    if (a_spiaggiaId.isEmpty())
        throw Exception(Format(u"[%s].%s ERR! spiaggiaId: null."_s, {u"TSpiaggia"_s, operazione}));
    const QString nome = TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Spiaggia(a_spiaggiaId);
    if (nome.isEmpty())
        throw Exception(Format(u"[%s].%s ERR! spiaggiaId: \"%s\"."_s, {u"TSpiaggia"_s, operazione, a_spiaggiaId}));
    return nome;
}

QString TSpiaggia::GetNomeModello() { return TTraduci::Id(661); }

QString TSpiaggia::GetCodiceENome() const {
    if (!Codice.isEmpty() && !Nome.isEmpty()) return Format(u"%s | %s"_s, {Codice, Nome});
    if (!Nome.isEmpty()) return Nome;
    // Reached with Nome empty, so the result is Codice alone, or an empty text when neither is
    // set.
    return Codice;
}

QString TSpiaggia::GetNome_o_Codice() const { return Nome.isEmpty() ? Codice : Nome; }

// Being const does not stop this call from loading the picture: constness covers the pointer to
// the helper, not the helper's own state.
const QImage* TSpiaggia::SfondoBitmap() const {
    return GetOrLoadModelBitmap(FBackgroundBitmapHelper, ImmagineDiSfondoPercorsoENome);
}

void TSpiaggia::SetBackgroundBitmapAsBytes(const QByteArray& a_bytes) {
    FBackgroundBitmapHelper->SetBitmapAsBytes(a_bytes);
}

QByteArray TSpiaggia::GetBackgroundBitmapAsBytes() const { return FBackgroundBitmapHelper->SerializeBitmapToBytes(); }

bool TSpiaggia::ImmagineDiSfondo_BitmapEsiste() const { return FBackgroundBitmapHelper->IsBitmapLoaded(); }

void TSpiaggia::ImmagineDiSfondo_Dealloca() { FBackgroundBitmapHelper->DisposeBitmap(); }

void TSpiaggia::ImmagineDiSfondo_CopiaDa(const QImage* a_bitmap) {
    if (!a_bitmap) {
        FBackgroundBitmapHelper->DisposeBitmap();
        return;
    }
    FBackgroundBitmapHelper->CopyBitmapFrom(a_bitmap);
}

bool TSpiaggia::ImmagineDiSfondo_Carica() {
    try {
        // The old picture goes first, so any failure below leaves the beach without one instead of
        // showing a picture that no longer matches the path.
        FBackgroundBitmapHelper->DisposeBitmap();
        if (ImmagineDiSfondoPercorsoENome.isEmpty()) return false;
        // The resolved path is used for this load alone; the stored one keeps its macros.
        const QString percorso = TQBX_PathHelper::RisolviPercorso(ImmagineDiSfondoPercorsoENome);
        if (!TDOSHelper::FileExists(percorso)) return false;
        return FBackgroundBitmapHelper->LoadBitmap(percorso);
    } catch (const std::exception&) {
        // A standard exception from resolving or reading counts as "no picture", so a damaged file
        // does not interrupt the caller.
        return false;
    }
}

// Drops the outcome; ImmagineDiSfondo_BitmapEsiste tells afterwards whether a picture is held.
void TSpiaggia::CaricaBitmap() { (void)ImmagineDiSfondo_Carica(); }

bool TSpiaggia::DeallocaBitmapNonNecessarie() {
    // A picture without a path, for instance one set from bytes, has no file to come back from and
    // is therefore kept.
    if (!FBackgroundBitmapHelper->IsBitmapLoaded() || ImmagineDiSfondoPercorsoENome.isEmpty()) return false;
    if (!TDOSHelper::FileExists(ImmagineDiSfondoPercorsoENome)) return false;
    FBackgroundBitmapHelper->DisposeBitmap();
    return true;
}

bool TSpiaggia::DeterminaColonneXRighe(int32_t& a_colonne, int32_t& a_righe) const {
    if (VersioneEditor > 1) return DeterminaColonneXRighe_Versione2(a_colonne, a_righe);
    a_colonne = 0;
    a_righe = 0;
    return false;
}

bool TSpiaggia::DeterminaColonneXRighe_Versione2(int32_t& a_colonne, int32_t& a_righe) const {
    a_colonne = 0;
    a_righe = 0;
    bool any = false;
    for (const auto& settore : FSettori->ReadOnlyList()) {
        for (const auto& cella : settore->Celle()->List()) {
            any = true;
            // The maxima start at 0, so negative coordinates cannot lower them. A beach whose
            // spots all sit at 0 or below returns true with 0 and 0, which is why the result, not
            // the numbers, tells whether spots exist.
            a_colonne = std::max(a_colonne, cella->Colonna);
            a_righe = std::max(a_righe, cella->RigaFisica);
        }
    }
    return any;
}

TContaCelle_Risultato TSpiaggia::ContaCelle() const { return FSettori->ContaCelle(); }

int32_t TSpiaggia::NumeroTotaleDiCelleVisibili() const { return ContaCelle().TotaleCelle_Visibili; }

std::unique_ptr<TTopologia_ContaElementiNellaSpiaggia_PerIcona_List> TSpiaggia::ContaElementi() const {
    auto lista = std::make_unique<TTopologia_ContaElementiNellaSpiaggia_PerIcona_List>();
    for (const auto& settore : FSettori->ReadOnlyList())
        for (const auto& cella : settore->Celle()->List()) lista->Add(cella->TipoCella);
    return lista;
}

// AEntity is compared with the kind derived from the spot's icon set, not with TipoCella itself.
int32_t TSpiaggia::GetSpotCount_byEntity(int32_t AEntity) const {
    int32_t count = 0;
    for (const auto& settore : FSettori->ReadOnlyList())
        for (const auto& cella : settore->Celle()->List())
            if (int32_t(TIconeAreaHelper::Insieme_to_Tipo(cella->TipoCella)) == AEntity) ++count;
    return count;
}

TSettore* TSpiaggia::TrovaSettore_perSettoreCodice(const QString& a_settoreCodice) const {
    return FSettori->TrovaSettore_perSettoreCodice(a_settoreCodice);
}

bool TSpiaggia::TrovaCella_perId(const QString& a_cellaId, TSettore*& a_settore, TCellaNelSettore*& a_cella) const {
    return FSettori->TrovaCella_perId(a_cellaId, a_settore, a_cella);
}

TCellaNelSettore* TSpiaggia::TrovaCella_perId(const QString& a_cellaId) const {
    return FSettori->TrovaCella_perId(a_cellaId);
}

TCellaNelSettore* TSpiaggia::TrovaCella_perCodice(const QString& a_codice) const {
    return FSettori->TrovaCella_perCodice(a_codice);
}

TCellaNelSettore* TSpiaggia::TrovaCella_perRigaColonna(const QString& a_settoreCodice, int32_t a_rigaBase1,
                                                       int32_t a_colonnaBase1) const {
    return FSettori->TrovaCella_perRigaColonna(a_settoreCodice, a_rigaBase1, a_colonnaBase1);
}

TCellaNelSettore* TSpiaggia::TrovaCella_perPosizione(bool AAumentaDimensioneCella, const QPointF& a_point,
                                                     bool a_includiCelleNonVisibili, bool a_aggiungiMargini) const {
    // The beach passes itself along, which the other searches forwarded to the sector list do not
    // do.
    return FSettori->TrovaCella_perPosizione(this, AAumentaDimensioneCella, a_point, a_includiCelleNonVisibili,
                                             a_aggiungiMargini);
}

TElencoDi_CellaNelSettore_CalcolaDimensioni_Result TSpiaggia::CalcolaDimensioneNellaCanvas() const {
    TElencoDi_CellaNelSettore_CalcolaDimensioni_Result r;
    for (const auto& settore : FSettori->ReadOnlyList()) {
        const auto box = settore->Celle()->CalcolaDimensioneNellaCanvas();
        if (!box.Valido) continue;
        // The first valid box is taken whole, because minima started from 0 would stretch the
        // result to the origin. Boxes spanning X 10 to 40 and 60 to 90 give 10 to 90.
        if (!r.Valido) {
            r = box;
            continue;
        }
        r.MinX = std::min(r.MinX, box.MinX);
        r.MinY = std::min(r.MinY, box.MinY);
        r.MaxX = std::max(r.MaxX, box.MaxX);
        r.MaxY = std::max(r.MaxY, box.MaxY);
    }
    return r;
}

QSizeF TSpiaggia::CalcolaDimensioneSpiaggiaMinima() const {
    const auto box = CalcolaDimensioneNellaCanvas();
    // Without a valid box the stored size is returned untouched, even when it is 0.
    if (!box.Valido) return QSizeF(Larghezza, Altezza);
    // With the rightmost spot ending at 300, a stored width of 100 stays 100, while a stored 500
    // or 0 gives 302. MinX plays no part, so the width is measured from the origin; the height
    // follows the same rule.
    float w = (Larghezza > 0 && (box.MaxX <= 0 || Larghezza < box.MaxX)) ? Larghezza : box.MaxX + 2;
    float h = (Altezza > 0 && (box.MaxY <= 0 || Altezza < box.MaxY)) ? Altezza : box.MaxY + 2;
    // The extra unit needs both sides under 50: 40 by 30 becomes 41 by 31, but 40 by 60 stays.
    if (w < 50 && h < 50) {
        w += 1;
        h += 1;
    }
    return QSizeF(w, h);
}

QList<TCellaNelSettore*> TSpiaggia::Select_byPriceListRow(int32_t APriceListRow) const {
    QList<TCellaNelSettore*> out;
    // The stored FilaPerListino is compared directly, whereas GetCelleNelleFileLogiche asks each
    // spot to resolve its row through its sector.
    for (const auto& settore : FSettori->ReadOnlyList())
        for (const auto& cella : settore->Celle()->List())
            if (cella->FilaPerListino == APriceListRow) out.append(cella.get());
    SortSpots_by_Kind_Code_Colum(out);
    return out;
}

void TSpiaggia::SortSpots_by_Kind_Code_Colum(QList<TCellaNelSettore*>& ASpots) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Numeric codes come before the others, so that the mixed order stays transitive.
    std::stable_sort(ASpots.begin(), ASpots.end(), [&](const TCellaNelSettore* a, const TCellaNelSettore* b) {
        // The pointers are dereferenced unchecked, so the list must hold no null entry.
        if (a->TipoCella != b->TipoCella) return a->TipoCella < b->TipoCella;
        qint64 na = 0, nb = 0;
        const bool ia = IsWholeNumber(a->Codice, na), ib = IsWholeNumber(b->Codice, nb);
        if (ia != ib) return ia;
        // "9" goes before "10" by value. "07" and "7" have the same value and fall through to the
        // text comparison.
        if (ia && na != nb) return na < nb;
        const int c = collator.compare(a->Codice, b->Codice);
        if (c != 0) return c < 0;
        if (a->Colonna != b->Colonna) return a->Colonna < b->Colonna;
        // The collator may treat differing codes as equal, so plain text order separates them once
        // the column has tied, and the id settles the rest.
        if (a->Codice != b->Codice) return a->Codice < b->Codice;
        return a->CellaId < b->CellaId;
    });
}

int32_t TSpiaggia::GetMaxPriceListRow() const {
    // Starting at 0 makes 0 the answer for a beach without spots or without any positive row.
    int32_t max = 0;
    for (const auto& settore : FSettori->ReadOnlyList())
        for (const auto& cella : settore->Celle()->List()) max = std::max(max, cella->FilaPerListino);
    return max;
}

std::unique_ptr<TElencoDiIdStringa> TSpiaggia::GetCelleNelleFileLogiche(int32_t a_filaDa, int32_t a_filaA,
                                                                        bool a_includiSoloPostiSpiaggia) const {
    if (a_filaDa <= 0) return nullptr;
    auto ids = std::make_unique<TElencoDiIdStringa>();
    for (const auto& settore : FSettori->ReadOnlyList())
        for (const auto& cella : settore->Celle()->List()) {
            // The filter runs before the row is resolved, so a spot left out here cannot void the
            // whole result for lack of a row.
            if (a_includiSoloPostiSpiaggia && !TIconeAreaHelper::IsPostoSpiaggia(cella->TipoCella)) continue;
            int32_t fila = 0;
            if (!cella->FilaPerListino_Risolvi(fila, settore.get())) return nullptr;
            // From 3 to 5 takes rows 3, 4 and 5, and from 3 to 0 takes everything from 3 on. From
            // 5 to 3 matches nothing and gives an empty list, not null.
            if (fila >= a_filaDa && (a_filaA <= 0 || fila <= a_filaA)) ids->Add(cella->CellaId);
        }
    return ids;
}

QList<TCellaNelSettore*> TSpiaggia::GeneraArrayCelle_Visibili_OrdinatePerXY() const {
    // A separate list of pointers is sorted, so the stored order of the sectors does not change.
    QList<TSettore*> settori = FSettori->ToArray();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Sectors whose positions round to the same whole number (halves to even) share a band.
    std::stable_sort(settori.begin(), settori.end(), [&](const TSettore* a, const TSettore* b) {
        // Comparing rounded values keeps ties transitive, which a tolerance would not, and
        // std::stable_sort needs that. Sectors at Y 9.6 and 10.4 both count as 10 and are then
        // ordered by X.
        const double ya = std::nearbyint(double(a->PosizioneY)), yb = std::nearbyint(double(b->PosizioneY));
        if (ya != yb) return ya < yb;
        const double xa = std::nearbyint(double(a->PosizioneX)), xb = std::nearbyint(double(b->PosizioneX));
        if (xa != xb) return xa < xb;
        int c = collator.compare(a->SettoreCodice, b->SettoreCodice);
        if (c != 0) return c < 0;
        c = collator.compare(a->SettoreNome, b->SettoreNome);
        if (c != 0) return c < 0;
        return a->SettoreId < b->SettoreId;
    });
    QList<TCellaNelSettore*> out;
    // Sectors are listed one after another and never interleaved, even where their areas overlap.
    for (const TSettore* settore : settori)
        for (TCellaNelSettore* cella : settore->Celle()->ToArray(TElencoDi_CellaNelSettore_SortBy_Enum::Riga_e_Colonna))
            if (cella->Visibile) out.append(cella);
    return out;
}

QStringList TSpiaggia::ToCellaIdArray(bool AIncludiGiochi, bool AIncludiPasserelle) const {
    QStringList out;
    for (const auto& settore : FSettori->ReadOnlyList()) {
        for (const auto& cella : settore->Celle()->List()) {
            if (!AIncludiPasserelle && TIconeAreaHelper::Insieme_IsPasserella(cella->TipoCella)) continue;
            // This test covers walkways as well, so with AIncludiGiochi false they stay out even
            // when AIncludiPasserelle is true.
            if (!AIncludiGiochi && TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(cella->TipoCella)) continue;
            out.append(cella->CellaId);
        }
    }
    return out;
}

QStringList TSpiaggia::GetSpotIds_Sorted() const {
    QStringList ids = ToCellaIdArray(false, false);
    SpotIds_Sort_byCode(ids);
    return ids;
}

void TSpiaggia::SpotIds_Sort_byCode(QStringList& ASpotIds) const {
    // Nothing to order, so the index over all the beach's spots is not built.
    if (ASpotIds.size() < 2) return;
    // What the comparison needs for one id, worked out ahead of the sort. A null cella marks an id
    // that is not on this beach.
    struct TChiave {
        const TCellaNelSettore* cella = nullptr;
        int32_t kindRank = 0;
        QString label;
    };
    // The beach's cells indexed once (the first of an id wins, as a search by id finds it), and
    // each spot looked up once, not at every comparison: a search per spot grows with the square.
    QHash<QString, const TCellaNelSettore*> celle;
    for (const auto& settore : FSettori->ReadOnlyList())
        for (const auto& cella : settore->Celle()->List())
            if (!celle.contains(cella->CellaId)) celle.insert(cella->CellaId, cella.get());
    QHash<QString, TChiave> chiavi;
    chiavi.reserve(ASpotIds.size());
    for (const QString& id : ASpotIds) {
        // A repeated id shares one key; its copies compare as equal and end up side by side.
        if (chiavi.contains(id)) continue;
        TChiave k;
        k.cella = celle.value(id, nullptr);
        if (k.cella) {
            k.kindRank = IconeArea_TipoToOrder(TIconeAreaHelper::Insieme_to_Tipo(k.cella->TipoCella));
            k.label = k.cella->Get_Code_or_Number_or_SectorNumber_asString();
        }
        chiavi.insert(id, k);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(ASpotIds.begin(), ASpotIds.end(), [&](const QString& ida, const QString& idb) {
        if (ida == idb) return false;
        // No check for a missing key is needed: the loop above inserted one for every id in the
        // list, and the hash does not change during the sort.
        const TChiave& ka = *chiavi.constFind(ida);
        const TChiave& kb = *chiavi.constFind(idb);
        if (!ka.cella || !kb.cella) {
            if (ka.cella || kb.cella) return ka.cella != nullptr;  // the unknown one after
            return ida < idb;
        }
        const TCellaNelSettore* a = ka.cella;
        const TCellaNelSettore* b = kb.cella;
        // The row is compared as stored, so spots with row 0 come before those with row 1.
        if (a->FilaPerListino != b->FilaPerListino) return a->FilaPerListino < b->FilaPerListino;
        if (ka.kindRank != kb.kindRank) return ka.kindRank < kb.kindRank;
        const int c = CompareNatural(ka.label, kb.label, collator);
        if (c != 0) return c < 0;
        // Unset places of 0 and -1 must tie here, or they would be ordered by a difference without
        // meaning.
        if (SoloPositivi(a->RigaFisica) != SoloPositivi(b->RigaFisica))
            return SoloPositivi(a->RigaFisica) < SoloPositivi(b->RigaFisica);
        if (SoloPositivi(a->Colonna) != SoloPositivi(b->Colonna))
            return SoloPositivi(a->Colonna) < SoloPositivi(b->Colonna);
        // Positions 12.3 and 12.9 both count as 12 and pass on to the id. That last step separates
        // any two different ids, so the result does not depend on the order the list came in.
        const int32_t ya = TroncaPositivo(a->Layout_PosY), yb = TroncaPositivo(b->Layout_PosY);
        if (ya != yb) return ya < yb;
        return ida < idb;
    });
}
