/*
 * Implements spots, the lists that own them, sectors, and the list of sectors. Searches return
 * plain pointers that stay valid while the element remains in its list; the sector list asks its
 * sectors in insertion order, so the first match wins. Spots build their texts through per-thread
 * caches and ask one process-wide resolver, guarded by a mutex, for a row they do not hold
 * themselves. Deep clones keep the ids but give each spot a new view-model number. A sector can
 * also generate its spots from its regular layout, which replaces those it had.
 */
#include "Modelli/Topologia/TSettore_Unit.h"

#include <QCollator>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Incremented before use, so the first spot gets 1; atomic, so spots made on different threads get
// distinct numbers.
std::atomic<int32_t> g_cellaViewModelId{0};

// Guards g_risolutore, which one thread may replace while others copy it.
std::mutex g_risolutoreLock;
TCellaNelSettore::TRisolutoreFilaPerListino g_risolutore;

// A null beach follows the rules for versions below 2, so callers may pass none.
bool IsEditorV2(const TSpiaggia* a_spiaggia) { return a_spiaggia && a_spiaggia->VersioneEditor >= 2; }

// The spots' texts repeat a few numbers and rows over thousands of spots: each distinct text is
// made once per thread and shared (a copy costs no allocation). The key is everything the text
// is made of, so a spot whose numbers change simply finds another text.
QString NumeroCondiviso(int32_t a_n) {
    constexpr int32_t kQuanti = 1024;
    // The index must stay within 0 to 1023: 1023 is cached, while 1024 and negative numbers are
    // formatted on each call.
    if (a_n < 0 || a_n >= kQuanti) return QString::number(a_n);
    thread_local std::vector<QString> numeri = std::vector<QString>(size_t(kQuanti));
    QString& t = numeri[size_t(a_n)];
    // A null QString marks a slot not filled yet; a formatted number is never null, so a slot is
    // filled once per thread.
    if (t.isNull()) t = QString::number(a_n);
    return t;
}

// Format(TTraduci::Id(a_testoId), args) of the row and place texts (the text table is fixed for
// the run).
QString FilaPostoCondiviso(int a_testoId, int32_t a_fila, int32_t a_posto, bool a_conPosto) {
    // a_conPosto is not part of the key, so a text number must always be used with the same flag:
    // 657, 658 and 660 with a place, 659 without.
    struct TChiave {
        int TestoId;
        int32_t Fila;
        int32_t Posto;
        bool operator==(const TChiave&) const = default;
    };
    // The row takes the upper 32 bits and the place the lower ones, with the text number mixed in
    // from bit 20. Casting through uint32_t keeps a negative number from spreading its sign bits
    // over the other half. A collision costs only time, because equality compares all three
    // fields.
    struct THash {
        size_t operator()(const TChiave& k) const noexcept {
            return std::hash<uint64_t>{}((uint64_t(uint32_t(k.Fila)) << 32) ^ uint64_t(uint32_t(k.Posto)) ^
                                         (uint64_t(uint32_t(k.TestoId)) << 20));
        }
    };
    thread_local std::unordered_map<TChiave, QString, THash> testi;
    const TChiave k{a_testoId, a_fila, a_posto};
    if (const auto it = testi.find(k); it != testi.end()) return it->second;
    // Rows and places of a beach are few; a bound keeps an odd run from growing it.
    if (testi.size() >= 65536) testi.clear();
    // A row of 0 means that the text takes the place alone: 660 with row 0 and place 7 receives
    // {7}, while 658 with row 3 and place 7 receives {3, 7}.
    QString t = a_conPosto ? (a_fila > 0 ? Format(TTraduci::Id(a_testoId), {a_fila, a_posto})
                                         : Format(TTraduci::Id(a_testoId), {a_posto}))
                           : Format(TTraduci::Id(a_testoId), {a_fila});
    testi.emplace(k, t);
    return t;
}

// Left and top edges belong to the area, right and bottom edges do not.
bool AreaContiene(float a_left, float a_top, float a_width, float a_height, float a_x, float a_y) {
    // Half-open on both axes, so two touching areas do not both claim their common edge: with left
    // 2 and width 3, x = 2 is inside and x = 5 is not.
    return a_x >= a_left && a_x < a_left + a_width && a_y >= a_top && a_y < a_top + a_height;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// TCellaNelSettore

TCellaNelSettore::TCellaNelSettore() : FViewModelId(++g_cellaViewModelId) {}
TCellaNelSettore::~TCellaNelSettore() = default;

std::unique_ptr<TCellaNelSettore> TCellaNelSettore::DeepClone() const {
    // The constructor gives the clone its own view-model number and DeepCopyFrom leaves it alone,
    // so the clone shares the CellaId but not that number.
    auto clone = std::make_unique<TCellaNelSettore>();
    clone->DeepCopyFrom(this);
    return clone;
}

void TCellaNelSettore::DeepCopyFrom(const TCellaNelSettore* a_source) {
    // A null source leaves the spot as it is rather than clearing it. The fields below are copied
    // one by one, so a new field has to be added here or clones lose it.
    if (!a_source || a_source == this) return;
    CellaId = a_source->CellaId;
    Numero = a_source->Numero;
    NumeroNelSettore = a_source->NumeroNelSettore;
    FilaPerListino = a_source->FilaPerListino;
    RigaFisica = a_source->RigaFisica;
    Colonna = a_source->Colonna;
    PostoNellaFila = a_source->PostoNellaFila;
    Visibile = a_source->Visibile;
    Layout_PosX = a_source->Layout_PosX;
    Layout_PosY = a_source->Layout_PosY;
    Layout_Larghezza = a_source->Layout_Larghezza;
    Layout_Altezza = a_source->Layout_Altezza;
    Layout_Angolo = a_source->Layout_Angolo;
    Codice = a_source->Codice;
    RisorsaId = a_source->RisorsaId;
    TipoCella = a_source->TipoCella;
    Descrizione = a_source->Descrizione;
    PacchettoPredefinitoId = a_source->PacchettoPredefinitoId;
    SogliaOccupazione = a_source->SogliaOccupazione;
    // The list is duplicated, so adding to one spot later does not change the other; a source
    // without a list drops the one held here.
    FAggiungiAnche = a_source->FAggiungiAnche ? std::make_unique<QStringList>(*a_source->FAggiungiAnche) : nullptr;
}

void TCellaNelSettore::ApplicaSpostamentoRelativo(float a_dx, float a_dy) {
    Layout_PosX += a_dx;
    Layout_PosY += a_dy;
}

QString TCellaNelSettore::Get_Code_or_Number_or_SectorNumber_asString() const {
    // The code wins, then Numero, then NumeroNelSettore; numbers of 0 or less count as not set.
    // With no code, Numero 0 and NumeroNelSettore 12 the text is "12".
    if (!Codice.isEmpty()) return Codice;
    if (Numero > 0) return QString::number(Numero);
    if (NumeroNelSettore > 0) return QString::number(NumeroNelSettore);
    return QString();
}

void TCellaNelSettore::ImpostaRisolutoreFilaPerListino(TRisolutoreFilaPerListino a_risolutore) {
    std::lock_guard lock(g_risolutoreLock);
    // An empty function is accepted: FilaPerListino_Risolvi then gives 0 for spots without a row
    // of their own.
    g_risolutore = std::move(a_risolutore);
}

bool TCellaNelSettore::FilaPerListino_Risolvi(int32_t& a_filaPerListino, const TSettore*) const {
    if (FilaPerListino > 0) {
        a_filaPerListino = FilaPerListino;
    } else {
        TRisolutoreFilaPerListino risolutore;
        {
            // Only the copy is made under the lock. The resolver runs after its release, so a slow
            // one does not hold up other threads, and one that comes back into this class does not
            // lock the same std::mutex twice.
            std::lock_guard lock(g_risolutoreLock);
            risolutore = g_risolutore;
        }
        a_filaPerListino = risolutore ? risolutore(CellaId) : 0;
    }
    return a_filaPerListino > 0;
}

bool TCellaNelSettore::ColonnaLogica_Risolvi(const TSpiaggia* a_spiaggia, const TSettore* a_settore,
                                             int32_t& a_colonnaNumero) const {
    // Written before any return, so even a false result leaves the physical column here;
    // Riga_e_Colonna_ToString ignores the result and relies on this when it has no sector.
    a_colonnaNumero = Colonna;
    if (IsEditorV2(a_spiaggia) && PostoNellaFila > 0) {
        a_colonnaNumero = PostoNellaFila;
        return true;
    }
    if (!a_settore) return false;
    if (a_settore->ColonnaLogica_Offset > 0) {
        if (Colonna <= 0) return false;
        // The offset is the logical number of column 1: with offset 5, column 1 gives 5 and column
        // 3 gives 3 + 5 - 1 = 7.
        a_colonnaNumero = Colonna + a_settore->ColonnaLogica_Offset - 1;
        return true;
    }
    return a_colonnaNumero > 0;
}

QString TCellaNelSettore::Riga_e_Colonna_ToString(const TSpiaggia* a_spiaggia, const TSettore* a_settore,
                                                  bool a_separaConVirgola) const {
    int32_t fila = 0;
    if (!FilaPerListino_Risolvi(fila, a_settore)) fila = -1;
    int32_t posto = 0;
    // From version 2 the place comes from PostoNellaFila alone. ColonnaLogica_Risolvi would fall
    // back to the column when it is not set; here -1 drops the place from the text instead.
    if (IsEditorV2(a_spiaggia))
        posto = PostoNellaFila > 0 ? PostoNellaFila : -1;
    else
        (void)ColonnaLogica_Risolvi(a_spiaggia, a_settore, posto);

    // Row 3 with place 7 takes text 657 or 658, row 3 alone 659, place 7 alone 660; with neither,
    // the result is empty.
    if (fila > 0 && posto > 0) return FilaPostoCondiviso(a_separaConVirgola ? 657 : 658, fila, posto, true);
    if (fila > 0) return FilaPostoCondiviso(659, fila, 0, false);
    if (posto > 0) return FilaPostoCondiviso(660, 0, posto, true);
    return QString();
}

QString TCellaNelSettore::GetDisplayText_CodiceSettore_e_NumeroNelSettore(const TSpiaggia* a_spiaggia,
                                                                          const TSettore* a_settore) const {
    // The spot's own code replaces its number only from version 2 on. With sector code "A" and
    // number 12 the text is "A 12"; with spot code "VIP" it is "A VIP" from version 2 and still "A
    // 12" below it.
    const bool haCodiceSettore = a_settore && !a_settore->SettoreCodice.isEmpty();
    // "%d", "%s %s" and "%s %d" of the editor's rules, written out: the number alone is shared.
    if (IsEditorV2(a_spiaggia)) {
        if (!haCodiceSettore) return Codice.isEmpty() ? NumeroCondiviso(NumeroNelSettore) : Codice;
        if (!Codice.isEmpty()) return a_settore->SettoreCodice + QLatin1Char(' ') + Codice;
        return a_settore->SettoreCodice + QLatin1Char(' ') + QString::number(NumeroNelSettore);
    }
    if (!haCodiceSettore) return NumeroCondiviso(NumeroNelSettore);
    return a_settore->SettoreCodice + QLatin1Char(' ') + QString::number(NumeroNelSettore);
}

int TCellaNelSettore::AggiungiAnche_Count() const { return FAggiungiAnche ? int(FAggiungiAnche->size()) : 0; }

void TCellaNelSettore::AggiungiAnche_Add(const QString& ASpotId) {
    if (ASpotId.isEmpty()) return;
    // The list is made on first use, so a spot without such ids holds only a null pointer. The
    // check below ignores case: after "ab1", "AB1" is not added.
    if (!FAggiungiAnche) FAggiungiAnche = std::make_unique<QStringList>();
    if (FAggiungiAnche->contains(ASpotId, Qt::CaseInsensitive)) return;
    FAggiungiAnche->append(ASpotId);
}

void TCellaNelSettore::AggiungiAnche_Assign(const QStringList* ASL) {
    if (!ASL || ASL->isEmpty()) return;
    if (!FAggiungiAnche) FAggiungiAnche = std::make_unique<QStringList>();
    *FAggiungiAnche = *ASL;
}

// -------------------------------------------------------------------------------------------------
// TElencoDi_CellaNelSettore

TElencoDi_CellaNelSettore::TElencoDi_CellaNelSettore() = default;
TElencoDi_CellaNelSettore::~TElencoDi_CellaNelSettore() = default;

void TElencoDi_CellaNelSettore::Clear() { FList.clear(); }

std::unique_ptr<TElencoDi_CellaNelSettore> TElencoDi_CellaNelSettore::DeepClone() const {
    auto clone = std::make_unique<TElencoDi_CellaNelSettore>();
    clone->FList.reserve(FList.size());
    for (const auto& cella : FList) clone->FList.push_back(cella->DeepClone());
    return clone;
}

void TElencoDi_CellaNelSettore::Add(std::unique_ptr<TCellaNelSettore> a_cella) {
    // Null is refused here, which lets the loops of this class use their elements without a check.
    if (a_cella) FList.push_back(std::move(a_cella));
}

TContaCelle_Risultato TElencoDi_CellaNelSettore::ContaCelle() const {
    TContaCelle_Risultato risultato;
    ContaCelle(risultato);
    return risultato;
}

void TElencoDi_CellaNelSettore::ContaCelle(TContaCelle_Risultato& a_sommaRisultato) const {
    // Hidden spots enter the total alone, and a minimum of 0 means none found yet, so only numbers
    // above 0 take part. Visible spots numbered 5, 3 and 0 plus a hidden 9 give total 4, visible
    // 3, minimum 3 and maximum 5.
    int32_t totale = 0, visibili = 0, numeroMin = 0, numeroMax = 0;
    for (const auto& cella : FList) {
        ++totale;
        if (!cella->Visibile) continue;
        ++visibili;
        if (cella->Numero > 0) {
            if (numeroMin == 0 || cella->Numero < numeroMin) numeroMin = cella->Numero;
            if (cella->Numero > numeroMax) numeroMax = cella->Numero;
        }
    }
    a_sommaRisultato.TotaleCelle += totale;
    a_sommaRisultato.TotaleCelle_Visibili += visibili;
    a_sommaRisultato.NumeroMin = numeroMin;
    a_sommaRisultato.NumeroMax = numeroMax;
}

TElencoDi_CellaNelSettore_CalcolaDimensioni_Result TElencoDi_CellaNelSettore::CalcolaDimensioneNellaCanvas() const {
    TElencoDi_CellaNelSettore_CalcolaDimensioni_Result r;
    for (const auto& cella : FList) {
        if (!cella->Visibile) continue;
        const float right = cella->Layout_PosX + cella->Layout_Larghezza;
        const float bottom = cella->Layout_PosY + cella->Layout_Altezza;
        // The first visible spot sets all four edges; starting from 0 would stretch the box to the
        // origin. Spots at x 2 with width 1 and x 5 with width 2 give MinX 2 and MaxX 7. Callers
        // must test Valido before using the edges.
        if (!r.Valido) {
            r.Valido = true;
            r.MinX = cella->Layout_PosX;
            r.MinY = cella->Layout_PosY;
            r.MaxX = right;
            r.MaxY = bottom;
            continue;
        }
        r.MinX = std::min(r.MinX, cella->Layout_PosX);
        r.MinY = std::min(r.MinY, cella->Layout_PosY);
        r.MaxX = std::max(r.MaxX, right);
        r.MaxY = std::max(r.MaxY, bottom);
    }
    return r;
}

void TElencoDi_CellaNelSettore::DeterminaNumeroDiRigheEColonne_SoloCelleVisibili(int32_t& a_righe,
                                                                                 int32_t& a_colonne) const {
    a_righe = 0;
    a_colonne = 0;
    for (const auto& cella : FList) {
        if (!cella->Visibile) continue;
        // The size comes from the highest indices, not from a count: visible spots at row 1 column
        // 4 and row 3 column 2 give 3 rows and 4 columns.
        a_righe = std::max(a_righe, cella->RigaFisica);
        a_colonne = std::max(a_colonne, cella->Colonna);
    }
}

TCellaNelSettore* TElencoDi_CellaNelSettore::TrovaCella(const QString& a_cellaId) const {
    for (const auto& cella : FList)
        if (cella->CellaId == a_cellaId) return cella.get();
    return nullptr;
}

TCellaNelSettore* TElencoDi_CellaNelSettore::TrovaCella_per_CellaViewModelId(int32_t a_spot_viewModelId) const {
    for (const auto& cella : FList)
        if (cella->ViewModelId() == a_spot_viewModelId) return cella.get();
    return nullptr;
}

TCellaNelSettore* TElencoDi_CellaNelSettore::TrovaCella_perCodice(const QString& a_codice) const {
    // Without this, an empty search text would match the first spot that has no code.
    if (a_codice.isEmpty()) return nullptr;
    for (const auto& cella : FList)
        if (cella->Codice == a_codice) return cella.get();
    return nullptr;
}

TCellaNelSettore* TElencoDi_CellaNelSettore::TrovaCella_perRigaColonna(int32_t a_rigaBase1,
                                                                       int32_t a_colonnaBase1) const {
    // Compares the physical row and column, without the sector's logical offset, and finds hidden
    // spots too.
    for (const auto& cella : FList)
        if (cella->RigaFisica == a_rigaBase1 && cella->Colonna == a_colonnaBase1) return cella.get();
    return nullptr;
}

TCellaNelSettore* TElencoDi_CellaNelSettore::TrovaCella_perPosizione(const TSpiaggia* a_spiaggia,
                                                                     bool AAumentaDimensioneCella,
                                                                     const TSettore* a_settore, const QPointF& a_point,
                                                                     bool a_includiCelleNonVisibili,
                                                                     bool a_aggiungiMargini) const {
    // Giving a beach adds 1.5 to the height, and three of the text positions add 0.4 more, 1.9
    // together. Without a beach, AAumentaDimensioneCella has no effect.
    float extraAltezza = 0;
    bool aumenta = false;
    if (a_spiaggia) {
        aumenta = AAumentaDimensioneCella;
        extraAltezza = 1.5f;
    }
    if (a_settore) {
        const TPosizioneTestoNellaCella_Enum pos = a_settore->PosizioneTestoNellaCella;
        if (pos == 0 || pos == 1 || pos == 5) extraAltezza += 0.4f;
    }
    const float px = float(a_point.x()), py = float(a_point.y());
    for (const auto& cella : FList) {
        if (!cella->Visibile && !a_includiCelleNonVisibili) continue;
        const float x = cella->Layout_PosX, y = cella->Layout_PosY;
        const float w = cella->Layout_Larghezza, h = cella->Layout_Altezza;
        bool hit;
        // The enlarged area takes precedence over the margins. For a 2 by 2 spot at 0, 0 with an
        // extra height of 1.5, it covers x from -0.5 to 2.5 and y from -0.5 to 3.
        if (aumenta)
            hit = AreaContiene(x - 0.5f, y - 0.5f, w + 1, h + extraAltezza, px, py);
        else if (a_aggiungiMargini)
            hit = AreaContiene(x - w / 2, y - h / 2, w + w / 2, h + h / 2, px, py);
        else
            hit = AreaContiene(x, y, w, h + extraAltezza, px, py);
        // The first hit in list order is returned, so where enlarged areas overlap the earlier
        // spot gets the point.
        if (hit) return cella.get();
    }
    return nullptr;
}

void TElencoDi_CellaNelSettore::ApplicaSpostamentoRelativo(float a_dx, float a_dy) {
    for (const auto& cella : FList) cella->ApplicaSpostamentoRelativo(a_dx, a_dy);
}

QList<TCellaNelSettore*> TElencoDi_CellaNelSettore::ToArray(TElencoDi_CellaNelSettore_SortBy_Enum a_orderBy) const {
    QList<TCellaNelSettore*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& cella : FList) out.append(cella.get());

    using SortBy = TElencoDi_CellaNelSettore_SortBy_Enum;
    // Any other order value keeps the insertion order.
    if (a_orderBy != SortBy::NumeroNelSettore && a_orderBy != SortBy::Riga_e_Colonna) return out;

    // Made only when two spots tie on every number: most sorts never reach the codes.
    std::optional<QCollator> collator;
    // Every key ascending; the exact code and the id close the order, so that equal keys never
    // make the sort misbehave.
    const auto codiceEId = [&](const TCellaNelSettore* a, const TCellaNelSettore* b) {
        if (!collator) {
            collator.emplace();
            collator->setCaseSensitivity(Qt::CaseSensitive);
        }
        const int c = collator->compare(a->Codice, b->Codice);
        if (c != 0) return c < 0;
        // The collator may treat two different codes as equal; the plain comparison then separates
        // them, and the id decides between identical codes.
        if (a->Codice != b->Codice) return a->Codice < b->Codice;
        return a->CellaId < b->CellaId;
    };
    if (a_orderBy == SortBy::NumeroNelSettore) {
        std::stable_sort(out.begin(), out.end(), [&](const TCellaNelSettore* a, const TCellaNelSettore* b) {
            if (a->NumeroNelSettore != b->NumeroNelSettore) return a->NumeroNelSettore < b->NumeroNelSettore;
            if (a->Numero != b->Numero) return a->Numero < b->Numero;
            return codiceEId(a, b);
        });
    } else {
        std::stable_sort(out.begin(), out.end(), [&](const TCellaNelSettore* a, const TCellaNelSettore* b) {
            if (a->RigaFisica != b->RigaFisica) return a->RigaFisica < b->RigaFisica;
            if (a->Colonna != b->Colonna) return a->Colonna < b->Colonna;
            if (a->NumeroNelSettore != b->NumeroNelSettore) return a->NumeroNelSettore < b->NumeroNelSettore;
            if (a->Numero != b->Numero) return a->Numero < b->Numero;
            return codiceEId(a, b);
        });
    }
    return out;
}

// -------------------------------------------------------------------------------------------------
// TSettore_LayoutRegolare, TSettore_Layout_Factory

void TSettore_LayoutRegolare::Clear() { *this = TSettore_LayoutRegolare(); }

std::unique_ptr<TElencoDi_CellaNelSettore> TSettore_Layout_Factory::GeneraCelle(
    const TSettore* a_settore, const TSettore_LayoutRegolare* a_layout) {
    auto celle = std::make_unique<TElencoDi_CellaNelSettore>();
    // Missing input or a layout without rows or columns gives an empty list, not null, so the
    // caller can store the result as it is.
    if (!a_settore || !a_layout || a_layout->Righe <= 0 || a_layout->Colonne <= 0) return celle;
    const float w = a_layout->Cella_Larghezza, h = a_layout->Cella_Altezza;
    const float gx = a_layout->DistanzaTraLeColonne, gy = a_layout->DistanzaTraLeRighe;
    // The first spot starts half a spot in from the sector's position. With PosizioneX 10, width 2
    // and gap 1, the columns stand at x = 11, 14, 17.
    const float x0 = a_settore->PosizioneX + w / 2;
    float y = a_settore->PosizioneY + h / 2;
    int32_t numero = 0;
    for (int32_t r = 1; r <= a_layout->Righe; ++r) {
        float x = x0;
        for (int32_t c = 1; c <= a_layout->Colonne; ++c) {
            auto cella = std::make_unique<TCellaNelSettore>();
            cella->CellaId = TQBX_GUIDHelper::NewGUID_AsString();
            // Numbers run on from row to row: with 2 rows of 3 columns, the first spot of row 2 is
            // number 4.
            cella->NumeroNelSettore = ++numero;
            cella->RigaFisica = r;
            cella->Colonna = c;
            cella->Visibile = true;
            cella->Layout_PosX = x;
            cella->Layout_PosY = y;
            cella->Layout_Larghezza = w;
            cella->Layout_Altezza = h;
            celle->Add(std::move(cella));
            x += w + gx;
        }
        y += h + gy;
    }
    return celle;
}

// -------------------------------------------------------------------------------------------------
// TSettore

TSettore::TSettore()
    : FLayoutRegolare(std::make_unique<TSettore_LayoutRegolare>()),
      FCelle(std::make_unique<TElencoDi_CellaNelSettore>()) {}

TSettore::~TSettore() = default;

std::unique_ptr<TSettore> TSettore::CreaPerAggiungi() {
    auto settore = std::make_unique<TSettore>();
    settore->Clear();
    settore->SettoreId = TQBX_GUIDHelper::NewGUID_AsString();
    settore->SettoreNome.clear();
    settore->SettoreCodice.clear();
    settore->SettoreColore = 0;
    settore->FLayoutRegolare->Clear();
    settore->FLayoutRegolare->CalcolaAutomaticamente = true;
    // This has to follow Clear, which puts TipoCella back to 0. In the icon-set table 12 is the
    // red umbrella.
    settore->TipoCella = 12;
    settore->PosizioneTestoNellaCella = 4;
    return settore;
}

void TSettore::Clear() {
    SettoreId.clear();
    SettoreNome.clear();
    SettoreCodice.clear();
    TipoCella = 0;
    PerimeterVisible = false;
    BackgroundVisible = false;
    BackgroundOpacity = 1.0f;
    FilaLogica_Offset = 0;
    ColonnaLogica_Offset = 0;
    // Empties the list but keeps the object, so Add and the other methods can go on using FCelle
    // without a null check.
    FCelle->Clear();
}

std::unique_ptr<TSettore> TSettore::DeepClone() const {
    auto clone = std::make_unique<TSettore>();
    clone->SettoreId = SettoreId;
    clone->SettoreNome = SettoreNome;
    clone->SettoreCodice = SettoreCodice;
    clone->SettoreColore = SettoreColore;
    clone->TipoCella = TipoCella;
    clone->PosizioneTestoNellaCella = PosizioneTestoNellaCella;
    clone->PerimeterVisible = PerimeterVisible;
    clone->BackgroundVisible = BackgroundVisible;
    clone->BackgroundOpacity = BackgroundOpacity;
    clone->FilaLogica_Offset = FilaLogica_Offset;
    clone->ColonnaLogica_Offset = ColonnaLogica_Offset;
    clone->PosizioneX = PosizioneX;
    clone->PosizioneY = PosizioneY;
    // Sector and spots keep their ids. If the clone joined the same list as its source, id
    // searches would stop at whichever comes first.
    clone->FCelle = FCelle->DeepClone();
    return clone;
}

void TSettore::Add(std::unique_ptr<TCellaNelSettore> a_cella) { FCelle->Add(std::move(a_cella)); }

bool TSettore::GeneraCelle() {
    // The former spots are destroyed once the new list is complete, and the new ones have fresh
    // ids: pointers and ids kept elsewhere for the old spots no longer lead to any spot here. A
    // layout without rows or columns leaves the sector empty.
    FCelle = TSettore_Layout_Factory::GeneraCelle(this, FLayoutRegolare.get());
    return true;
}

bool TSettore::LayoutEsiste() const { return FLayoutRegolare && !FLayoutRegolare->IsEmpty(); }

QString TSettore::Get_Nome_o_Codice_o_Empty() const {
    if (!SettoreNome.isEmpty()) return SettoreNome;
    return SettoreCodice;
}

void TSettore::ApplicaSpostamentoRelativo(float a_dx, float a_dy) {
    // Spots store absolute positions, not offsets from the sector, so both have to move by the
    // same amount.
    PosizioneX += a_dx;
    PosizioneY += a_dy;
    FCelle->ApplicaSpostamentoRelativo(a_dx, a_dy);
}

// -------------------------------------------------------------------------------------------------
// TElencoDi_Settore

TElencoDi_Settore::TElencoDi_Settore() = default;
TElencoDi_Settore::~TElencoDi_Settore() = default;

void TElencoDi_Settore::Clear() { FList.clear(); }

std::unique_ptr<TElencoDi_Settore> TElencoDi_Settore::DeepClone() const {
    auto clone = std::make_unique<TElencoDi_Settore>();
    clone->FList.reserve(FList.size());
    for (const auto& settore : FList) clone->FList.push_back(settore->DeepClone());
    return clone;
}

void TElencoDi_Settore::Add(std::unique_ptr<TSettore> a_settore) {
    // Dropping null here lets the loops below use their sectors directly.
    if (a_settore) FList.push_back(std::move(a_settore));
}

bool TElencoDi_Settore::Delete(const QString& a_settoreId) {
    for (auto it = FList.begin(); it != FList.end(); ++it) {
        if ((*it)->SettoreId == a_settoreId) {
            // Destroys the sector together with its spots, so pointers to them dangle afterwards.
            // It also invalidates the iterator, hence the return straight away.
            FList.erase(it);
            return true;
        }
    }
    return false;
}

TContaCelle_Risultato TElencoDi_Settore::ContaCelle() const {
    TContaCelle_Risultato risultato;
    for (const auto& settore : FList) settore->Celle()->ContaCelle(risultato);
    return risultato;
}

TSettore* TElencoDi_Settore::Find(const QString& a_settoreId) const {
    for (const auto& settore : FList)
        if (settore->SettoreId == a_settoreId) return settore.get();
    return nullptr;
}

TSettore* TElencoDi_Settore::TrovaSettore_perSettoreCodice(const QString& a_settoreCodice) const {
    // Compares with exact case, and an empty code finds the first sector that has none.
    for (const auto& settore : FList)
        if (settore->SettoreCodice == a_settoreCodice) return settore.get();
    return nullptr;
}

TSettore* TElencoDi_Settore::TrovaSettore_perCellaId(const QString& a_cellaId) const {
    for (const auto& settore : FList)
        if (settore->Celle()->TrovaCella(a_cellaId)) return settore.get();
    return nullptr;
}

TSettore* TElencoDi_Settore::TrovaSettore_perPosizioneInMetri(const QPointF& a_posInMetri) const {
    const float px = float(a_posInMetri.x()), py = float(a_posInMetri.y());
    for (const auto& settore : FList) {
        // The box encloses the visible spots and is worked out anew for each call. A point in a
        // gap between spots still hits the sector, while a sector with no visible spot cannot be
        // hit.
        const auto box = settore->Celle()->CalcolaDimensioneNellaCanvas();
        if (!box.Valido) continue;
        if (AreaContiene(box.MinX, box.MinY, box.MaxX - box.MinX, box.MaxY - box.MinY, px, py)) return settore.get();
    }
    return nullptr;
}

bool TElencoDi_Settore::TrovaCella_perId(const QString& a_cellaId, TSettore*& a_topologiaSettore,
                                         TCellaNelSettore*& a_topologiaCella) const {
    // Cleared first, so after a false result the caller holds null and not pointers from an
    // earlier search.
    a_topologiaSettore = nullptr;
    a_topologiaCella = nullptr;
    for (const auto& settore : FList) {
        if (TCellaNelSettore* cella = settore->Celle()->TrovaCella(a_cellaId)) {
            a_topologiaSettore = settore.get();
            a_topologiaCella = cella;
            return true;
        }
    }
    return false;
}

TCellaNelSettore* TElencoDi_Settore::TrovaCella_perId(const QString& a_cellaId) const {
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    return TrovaCella_perId(a_cellaId, settore, cella) ? cella : nullptr;
}

bool TElencoDi_Settore::TrovaCella_per_CellaViewModelId(int32_t a_spot_viewModelId, TSettore*& a_settore,
                                                        TCellaNelSettore*& a_cella) const {
    a_settore = nullptr;
    a_cella = nullptr;
    for (const auto& settore : FList) {
        if (TCellaNelSettore* cella = settore->Celle()->TrovaCella_per_CellaViewModelId(a_spot_viewModelId)) {
            a_settore = settore.get();
            a_cella = cella;
            return true;
        }
    }
    return false;
}

TCellaNelSettore* TElencoDi_Settore::TrovaCella_perCodice(const QString& a_codice) const {
    if (a_codice.isEmpty()) return nullptr;
    for (const auto& settore : FList)
        if (TCellaNelSettore* cella = settore->Celle()->TrovaCella_perCodice(a_codice)) return cella;
    return nullptr;
}

TCellaNelSettore* TElencoDi_Settore::TrovaCella_perPosizione(const TSpiaggia* a_spiaggia, bool AAumentaDimensioneCella,
                                                             const QPointF& a_point, bool a_includiCelleNonVisibili,
                                                             bool a_aggiungiMargini) const {
    for (const auto& settore : FList) {
        // Sectors are asked in list order, so an enlarged spot of an earlier sector takes the
        // point even when a later sector has a spot right under it.
        if (TCellaNelSettore* cella =
                settore->Celle()->TrovaCella_perPosizione(a_spiaggia, AAumentaDimensioneCella, settore.get(), a_point,
                                                          a_includiCelleNonVisibili, a_aggiungiMargini))
            return cella;
    }
    return nullptr;
}

TCellaNelSettore* TElencoDi_Settore::TrovaCella_perRigaColonna(const QString& a_settoreCodice, int32_t a_rigaBase1,
                                                               int32_t a_colonnaBase1) const {
    // A code that no sector has gives null and does not widen the search. Only an empty code
    // searches all sectors, and since generated rows and columns restart at 1 in each sector, the
    // first sector holding that pair answers.
    if (!a_settoreCodice.isEmpty()) {
        const TSettore* settore = TrovaSettore_perSettoreCodice(a_settoreCodice);
        return settore ? settore->Celle()->TrovaCella_perRigaColonna(a_rigaBase1, a_colonnaBase1) : nullptr;
    }
    for (const auto& settore : FList)
        if (TCellaNelSettore* cella = settore->Celle()->TrovaCella_perRigaColonna(a_rigaBase1, a_colonnaBase1))
            return cella;
    return nullptr;
}

QList<TSettore*> TElencoDi_Settore::ToArray() const {
    QList<TSettore*> out;
    out.reserve(qsizetype(FList.size()));
    // The sectors stay owned by the list: after Clear or Delete, pointers to removed ones in the
    // array must not be used.
    for (const auto& settore : FList) out.append(settore.get());
    return out;
}

bool TElencoDi_Settore::DeterminaSeCodiceGiaUtilizzato(const QString& a_codice,
                                                       const QString& a_ignoraSettoreId) const {
    // Lower case on both sides makes "a1" and "A1" the same code. The sector named by
    // a_ignoraSettoreId is skipped, so one being edited can keep its own code. An empty code
    // counts as used once another sector has none.
    const QString codice = a_codice.toLower();
    for (const auto& settore : FList) {
        if (settore->SettoreId == a_ignoraSettoreId) continue;
        if (settore->SettoreCodice.toLower() == codice) return true;
    }
    return false;
}

bool TElencoDi_Settore::DeterminaSeNomeGiaUtilizzato(const QString& a_nome, const QString& a_ignoraSettoreId) const {
    // Follows the same rule as the code check: case is ignored, and an empty name matches another
    // unnamed sector.
    const QString nome = a_nome.toLower();
    for (const auto& settore : FList) {
        if (settore->SettoreId == a_ignoraSettoreId) continue;
        if (settore->SettoreNome.toLower() == nome) return true;
    }
    return false;
}

// -------------------------------------------------------------------------------------------------
// TTopologiaParser

TTopologia_Text_to_SettoreENumero_Result TTopologiaParser::Text_to_SettoreENumero(const TTopologia*, const QString&) {
    throw Exception(ErrorMessageText());
}
