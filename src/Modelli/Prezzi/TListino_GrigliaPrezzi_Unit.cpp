/*
 * Keeps a price grid as row headers, column headers and cells stored row by row, and finds prices
 * in it. Sizing, inserting and removing a column rebuild the cells so that their number stays rows
 * times columns, on which the index arithmetic of Cella rests. A price search turns a model id or
 * row number, and a quantity or column code, into header indexes, and from an empty cell falls
 * back to neighbouring ones. The search by quantity expects column values in increasing order,
 * which the PuoiRegistrare methods let a caller check before storing. Titles can draw on a
 * process-wide source guarded by a mutex.
 */
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

#include <algorithm>
#include <mutex>

#include "Foundation/CodiceColonnaListino_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaStagioniPerGiorni_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using RigaUdM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using CellaUdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;
namespace Codici = TListino_GrigliaPrezzi_Codici;

namespace {

const QChar TListino_GrigliaPrezzi_kLF = QLatin1Char('\n');

// A null text and an empty one also compare as equal.
bool SameTextIgnoreCase(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// The days text of a number of days or a column code, as the explanations name it.
QString TListino_GrigliaPrezzi_GiorniText(int32_t a_gg) {
    if (a_gg > 2100) return CodiceColonnaListino_ToDisplayText(a_gg);
    return NumeroGiorni_ToDisplayText(a_gg);
}

// Columns whose empty cell takes the price of the row above rather than the column on the left.
bool FallbackVersoLAlto(int32_t a_valore) {
    // The second test is a closed range, so a code numbered between those two limits falls back
    // upwards too.
    return a_valore == Codici::kStagionale ||
           (a_valore >= Codici::kMaggiorazionePrefestivi && a_valore <= Codici::kMaggiorazioneDomenica);
}

// The boundary between plain numbers and column codes. The price search applies it to two
// neighbouring columns, to avoid using a price per day for a period or the reverse.
bool IsCodice(int32_t a_valore) { return a_valore > Codici::kMassimoNumero; }

// Whether the column at i may hold the values from a_primo to a_ultimo with the columns staying
// strictly increasing: a_primo above the previous column's last value (else text
// a_testoPrima), a_ultimo below the next column's first value (else text a_testoDopo).
bool ColonnaTraLeVicine(const std::vector<TListino_GrigliaPrezzi_Colonna>& a_colonne, size_t i, int32_t a_primo,
                        int32_t a_ultimo, int a_testoPrima, int a_testoDopo, QString& a_errorText) {
    if (i > 0) {
        const TListino_GrigliaPrezzi_Colonna& prev = a_colonne[i - 1];
        // A column with ValoreB above 0 covers a range, so its upper end is what counts: after a
        // column 3-5, a first value of 5 is refused and 6 is accepted.
        const int32_t limite = prev.ValoreB > 0 ? prev.ValoreB : prev.Valore;
        if (limite >= a_primo) {
            a_errorText = Format(TTraduci::Id(a_testoPrima), {limite});
            return false;
        }
    }
    if (i + 1 < a_colonne.size()) {
        const int32_t successivo = a_colonne[i + 1].Valore;
        if (a_ultimo < successivo) return true;
        a_errorText = Format(TTraduci::Id(a_testoDopo), {successivo});
        return false;
    }
    // Reached by the last column, which has no neighbour on the right. A grid with a single column
    // accepts any value.
    return true;
}

// Local statics are created on first use, so the mutex and the slot below exist even when another
// unit asks for them during its own static initialisation.
std::mutex& FonteTitoliMutex() {
    static std::mutex m;
    return m;
}

// Hands out the slot itself, so callers must hold FonteTitoliMutex for as long as they touch it,
// as ImpostaFonteTitoli and FonteTitoli do.
std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli>& FonteTitoliSlot() {
    static std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli> fonte;
    return fonte;
}

}  // namespace

IListino_GrigliaPrezzi_FonteTitoli::~IListino_GrigliaPrezzi_FonteTitoli() = default;

// The stored position takes part, so two rows with the same contents at different indexes are not
// equal.
bool TListino_GrigliaPrezzi_Riga::IsEqualTo(const TListino_GrigliaPrezzi_Riga& a_other) const {
    return RowIndexBase0 == a_other.RowIndexBase0 && ValoreMin == a_other.ValoreMin && ValoreMax == a_other.ValoreMax &&
           SameTextIgnoreCase(ModelId, a_other.ModelId) && SameTextIgnoreCase(DisplayText, a_other.DisplayText);
}

bool TListino_GrigliaPrezzi_Colonna::IsEqualTo(const TListino_GrigliaPrezzi_Colonna& a_other) const {
    return ColumnIndexBase0 == a_other.ColumnIndexBase0 && Valore == a_other.Valore && ValoreB == a_other.ValoreB &&
           SameTextIgnoreCase(DisplayText, a_other.DisplayText);
}

// -------------------------------------------------------------------------------------------------
// Life cycle

TListino_GrigliaPrezzi::TListino_GrigliaPrezzi() = default;
TListino_GrigliaPrezzi::~TListino_GrigliaPrezzi() = default;

void TListino_GrigliaPrezzi::Clear() {
    FGrigliaPrezziId.clear();
    FDescrizione.clear();
    FPrezzo_IVAId.clear();
    FSpiaggiaId.clear();
    FRighe_UdM = RigaUdM::l_gp_r_udm_NonSpecificato;
    FColonne_UdM = ColonnaUdM::l_gp_c_udm_NonSpecificato;
    FCelle_UdM = CellaUdM::l_gp_cella_udm_NonSpecificato;
    FRighe.clear();
    FColonne.clear();
    FCelle.clear();
}

void TListino_GrigliaPrezzi::DeepCopyFrom(const TListino_GrigliaPrezzi* a_source) {
    // Comes before Clear, which would otherwise empty the source. A null source leaves the grid
    // cleared.
    if (a_source == this) return;
    Clear();
    // Assigns the whole object, whereas Clear and IsEqualTo name their fields one by one and have
    // to be extended by hand when a field is added.
    if (a_source) *this = *a_source;
}

bool TListino_GrigliaPrezzi::IsEqualTo(const TListino_GrigliaPrezzi* a_other) const {
    if (!a_other) return false;
    // The beach id is compared with its letter case; the other three texts are not.
    if (!SameTextIgnoreCase(FGrigliaPrezziId, a_other->FGrigliaPrezziId) ||
        !SameTextIgnoreCase(FDescrizione, a_other->FDescrizione) ||
        !SameTextIgnoreCase(FPrezzo_IVAId, a_other->FPrezzo_IVAId) || FSpiaggiaId != a_other->FSpiaggiaId)
        return false;
    if (FRighe_UdM != a_other->FRighe_UdM || FColonne_UdM != a_other->FColonne_UdM || FCelle_UdM != a_other->FCelle_UdM)
        return false;
    // Equal sizes are established first, so the loops below can use one index for both grids.
    if (FRighe.size() != a_other->FRighe.size() || FColonne.size() != a_other->FColonne.size() ||
        FCelle.size() != a_other->FCelle.size())
        return false;
    for (size_t i = 0; i < FRighe.size(); ++i)
        if (!FRighe[i].IsEqualTo(a_other->FRighe[i])) return false;
    for (size_t i = 0; i < FColonne.size(); ++i)
        if (!FColonne[i].IsEqualTo(a_other->FColonne[i])) return false;
    for (size_t i = 0; i < FCelle.size(); ++i)
        if (!FCelle[i].IsEqualTo(a_other->FCelle[i])) return false;
    return true;
}

// Rows and columns without an id still count as empty. With an id, one row or one column is enough
// to be non-empty, even though there is no cell yet.
bool TListino_GrigliaPrezzi::IsEmpty() const {
    return FGrigliaPrezziId.isEmpty() || (FRighe.empty() && FColonne.empty());
}

// -------------------------------------------------------------------------------------------------
// Size and values

void TListino_GrigliaPrezzi::ImpostaNumeroDiColonneRighe(int32_t a_columnsCount, int32_t a_rowsCount) {
    // Sizes outside the limits are adjusted in silence: a negative one becomes 0, an excessive one
    // the maximum. A caller that has to report them must test first, as the JSON reader does.
    const int32_t colonne = std::clamp(a_columnsCount, 0, kMaxColonne);
    const int32_t righe = std::clamp(a_rowsCount, 0, kMaxRighe);

    FColonne.resize(size_t(colonne));
    for (int32_t i = 0; i < colonne; ++i) {
        TListino_GrigliaPrezzi_Colonna& c = FColonne[size_t(i)];
        c.ColumnIndexBase0 = i;
        c.Valore = 0;
        c.DisplayText.clear();
    }
    FRighe.resize(size_t(righe));
    for (int32_t i = 0; i < righe; ++i) {
        TListino_GrigliaPrezzi_Riga& r = FRighe[size_t(i)];
        r.RowIndexBase0 = i;
        r.ModelId.clear();
        r.DisplayText.clear();
    }
    // The old prices are dropped even when the size does not change. They could not stay where
    // they are in general, since a cell's place depends on the number of columns: (1,2) is element
    // 5 with 3 columns but element 6 with 4. The loop below numbers the cells in the order that
    // Cella relies on.
    FCelle.assign(size_t(righe) * size_t(colonne), TListino_GrigliaPrezzi_ItemRec());
    size_t k = 0;
    for (int32_t r = 0; r < righe; ++r)
        for (int32_t c = 0; c < colonne; ++c, ++k) {
            FCelle[k].RigaBase0 = r;
            FCelle[k].ColonnaBase0 = c;
        }
}

// Empties the prices but keeps the size, the headers and the coordinates of each cell.
void TListino_GrigliaPrezzi::PulisciValori() {
    for (TListino_GrigliaPrezzi_ItemRec& c : FCelle) {
        c.Esiste = false;
        c.Prezzo = Currency();
    }
}

// -------------------------------------------------------------------------------------------------
// Rows

void TListino_GrigliaPrezzi::ImpostaRiga(int32_t a_rowIndexBase0, const QString& a_modelId, int32_t a_valoreMin,
                                         int32_t a_valoreMax, const QString& a_displayText) {
    // An invalid index is ignored without notice, so a caller that must not lose a row checks the
    // index beforehand.
    if (!RigaValida(a_rowIndexBase0)) return;
    TListino_GrigliaPrezzi_Riga& r = FRighe[size_t(a_rowIndexBase0)];
    r.ModelId = a_modelId;
    r.ValoreMin = a_valoreMin;
    r.ValoreMax = a_valoreMax;
    r.DisplayText = a_displayText;
}

void TListino_GrigliaPrezzi::ImpostaRiga_DisplayText(int32_t a_rowIndexBase0, const QString& a_displayText) {
    if (RigaValida(a_rowIndexBase0)) FRighe[size_t(a_rowIndexBase0)].DisplayText = a_displayText;
}

bool TListino_GrigliaPrezzi::LeggiRiga(int32_t a_rowIndexBase0, QString& a_modelId, int32_t& a_valoreMin,
                                       int32_t& a_valoreMax, QString& a_displayText) const {
    // The outputs are reset on failure, so a caller that overlooks the result does not go on with
    // values from an earlier call.
    if (!RigaValida(a_rowIndexBase0)) {
        a_modelId.clear();
        a_valoreMin = 0;
        a_valoreMax = 0;
        a_displayText.clear();
        return false;
    }
    const TListino_GrigliaPrezzi_Riga& r = FRighe[size_t(a_rowIndexBase0)];
    a_modelId = r.ModelId;
    a_valoreMin = r.ValoreMin;
    a_valoreMax = r.ValoreMax;
    a_displayText = r.DisplayText;
    return true;
}

// A row outside the grid counts as empty, so callers need no separate index test.
bool TListino_GrigliaPrezzi::Riga_IsValueEmpty(int32_t a_rowIndexBase0) const {
    return !RigaValida(a_rowIndexBase0) || FRighe[size_t(a_rowIndexBase0)].IsValueEmpty();
}

// a_ignoraIndex leaves out the row being edited, whose own text would otherwise count as a
// duplicate. A negative index compares all the rows.
bool TListino_GrigliaPrezzi::RowHeader_DisplayTextExists(const QString& a_displayText, int32_t a_ignoraIndex) const {
    for (int32_t i = 0; i < Righe_Numero(); ++i)
        if (i != a_ignoraIndex && SameTextIgnoreCase(FRighe[size_t(i)].DisplayText, a_displayText)) return true;
    return false;
}

// The index is not checked; the number shown is one higher, so row 0 is titled 1.
QString TListino_GrigliaPrezzi::GetTitoloPerRiga(int32_t a_rowIndexBase0) const {
    return Format(TTraduci::Id(1475), {a_rowIndexBase0 + 1});  // "Riga %d"
}

// Takes the first title available. A row without values shows its own text. With the flag set, a
// seasonal row gives the season's name and dates, ahead of any text of its own. Then come the
// row's text, the sector text for seasonal rows or the from-to text for file, and at the end the
// plain row number.
QString TListino_GrigliaPrezzi::GetTitoloPerRiga_InFunzioneDiUdM(
    int32_t a_rowIndexBase0, bool AEmettiTestoStagionePerRigaNellaGrigliaEditazionePrezzi) const {
    if (!RigaValida(a_rowIndexBase0)) return QString();
    const TListino_GrigliaPrezzi_Riga& r = FRighe[size_t(a_rowIndexBase0)];
    if (r.IsValueEmpty()) return r.DisplayText;

    if (AEmettiTestoStagionePerRigaNellaGrigliaEditazionePrezzi && FRighe_UdM == RigaUdM::l_gp_r_udm_Stagioni) {
        // The shared pointer keeps the source alive during the call, even if another thread
        // replaces it meanwhile.
        if (const auto fonte = FonteTitoli()) {
            QString nome, dataDaA;
            // When the source does not know the season, the search for a title goes on with the
            // row's own text.
            if (fonte->TrovaStagione(r.ModelId, nome, dataDaA)) return nome + TListino_GrigliaPrezzi_kLF + dataDaA;
        }
    }
    if (!r.DisplayText.isEmpty()) return r.DisplayText;

    if (FRighe_UdM == RigaUdM::l_gp_r_udm_Stagioni) {
        if (const auto fonte = FonteTitoli()) {
            QString testo;
            if (fonte->TrovaSettore(r.ModelId, testo) && !testo.isEmpty()) return testo;
        }
    } else if (FRighe_UdM == RigaUdM::l_gp_r_udm_Fila) {
        return FilaDaA_ToDisplayText(r.ValoreMin, r.ValoreMax);
    }
    return GetTitoloPerRiga(a_rowIndexBase0);
}

// -------------------------------------------------------------------------------------------------
// Columns

void TListino_GrigliaPrezzi::ImpostaColonna_RINOMINA(int32_t a_columnIndexBase0, int32_t a_valore, int32_t a_valoreB,
                                                     const QString& a_displayText) {
    // Neighbouring values are not compared here. The JSON reader fills the columns one at a time,
    // next to others still at 0, so the order check is a separate question put to
    // PuoiRegistrareColonna.
    if (!ColonnaValida(a_columnIndexBase0)) return;
    TListino_GrigliaPrezzi_Colonna& c = FColonne[size_t(a_columnIndexBase0)];
    c.Valore = a_valore;
    c.ValoreB = a_valoreB;
    c.DisplayText = a_displayText;
}

void TListino_GrigliaPrezzi::ImpostaColonna_DisplayText(int32_t a_columnIndexBase0, const QString& a_displayText) {
    if (ColonnaValida(a_columnIndexBase0)) FColonne[size_t(a_columnIndexBase0)].DisplayText = a_displayText;
}

bool TListino_GrigliaPrezzi::LeggiColonna_RINOMINA(int32_t a_columnIndexBase0, int32_t& a_valore, int32_t& a_valoreB,
                                                   QString& a_displayText) const {
    if (!ColonnaValida(a_columnIndexBase0)) {
        a_valore = 0;
        a_valoreB = 0;
        a_displayText.clear();
        return false;
    }
    const TListino_GrigliaPrezzi_Colonna& c = FColonne[size_t(a_columnIndexBase0)];
    a_valore = c.Valore;
    a_valoreB = c.ValoreB;
    a_displayText = c.DisplayText;
    return true;
}

bool TListino_GrigliaPrezzi::PuoiRegistrareColonna(int32_t a_columnIndexBase0, int32_t a_valore,
                                                   QString& a_errorText) const {
    a_errorText.clear();
    // An invalid index gives false with an empty error text, while a conflict with a neighbour
    // gives false with a message.
    if (!ColonnaValida(a_columnIndexBase0)) return false;
    // A single value is both the first and the last of its column, so it is passed twice.
    return ColonnaTraLeVicine(FColonne, size_t(a_columnIndexBase0), a_valore, a_valore, 2469, 2470, a_errorText);
}

bool TListino_GrigliaPrezzi::PuoiRegistrareColonna_DueValori(int32_t a_columnIndexBase0, int32_t a_valore,
                                                             int32_t a_valoreB, QString& a_errorText) const {
    a_errorText.clear();
    if (!ColonnaValida(a_columnIndexBase0)) return false;
    // The first value is checked against the column on the left and the second against the one on
    // the right. Between a column 1-3 and a column 10, the range 4-9 passes, 3-9 fails on the left
    // and 4-10 on the right.
    return ColonnaTraLeVicine(FColonne, size_t(a_columnIndexBase0), a_valore, a_valoreB, 2467, 2468, a_errorText);
}

bool TListino_GrigliaPrezzi::ColumnHeader_DisplayTextExists(const QString& a_displayText, int32_t a_ignoraIndex) const {
    for (int32_t i = 0; i < Colonne_Numero(); ++i)
        if (i != a_ignoraIndex && SameTextIgnoreCase(FColonne[size_t(i)].DisplayText, a_displayText)) return true;
    return false;
}

QString TListino_GrigliaPrezzi::GetTitoloPerColonna(int32_t a_columnIndexBase0) const {
    if (!ColonnaValida(a_columnIndexBase0)) return QString();
    const TListino_GrigliaPrezzi_Colonna& c = FColonne[size_t(a_columnIndexBase0)];
    // A text set by the user of the grid wins over any title derived from the values.
    if (!c.DisplayText.isEmpty()) return c.DisplayText;
    if (FColonne_UdM == ColonnaUdM::l_gp_c_udm_Speciale) return CodiceColonnaListino_ToDisplayText(c.Valore);

    QString u;
    switch (FColonne_UdM) {
        case ColonnaUdM::l_gp_c_udm_NonSpecificato:
            u = TTraduci::Id(1462);
            break;
        case ColonnaUdM::l_gp_c_udm_Quantita:
            u = TTraduci::Id(1465);  // "pz"
            break;
        case ColonnaUdM::l_gp_c_udm_TempoInOre:
            u = TTraduci::Id(1468);  // "h"
            break;
        case ColonnaUdM::l_gp_c_udm_TempoInGiorni:
            u = TTraduci::Id(1471);  // "gg"
            break;
        default:  // a unit read from a file that this program does not know
            return Format(u"Err: UdM %d non implementata."_s, {int(FColonne_UdM)});
    }
    // Put together plainly: a price's explanation names a column per season of every stay.
    if (c.ValoreB > 0) return QString::number(c.Valore) + QLatin1Char('-') + QString::number(c.ValoreB) + QLatin1Char(' ') + u;
    // A code is just a large number, so it has to be caught before the two numeric forms below,
    // which would print the bare code.
    if (IsCodice(c.Valore)) return CodiceColonnaListino_ToDisplayText(c.Valore);
    // The last column also serves larger quantities in GetColumnIndexBase0_UgualeOMinore, hence
    // the plus sign: day columns 1, 3 and 7 are titled "1 gg", "3 gg" and "7+ gg".
    if (a_columnIndexBase0 == Colonne_Numero() - 1) return QString::number(c.Valore) + u"+ "_s + u;
    return QString::number(c.Valore) + QLatin1Char(' ') + u;
}

// Needed after each insertion or removal, so that the stored index agrees with the position in the
// vector.
void TListino_GrigliaPrezzi::RinumeraColonne() {
    for (size_t i = 0; i < FColonne.size(); ++i) FColonne[i].ColumnIndexBase0 = int32_t(i);
}

// The new column takes exactly this position, and the columns from there on move right. A negative
// value counts as 0, and the current number of columns appends at the end.
int32_t TListino_GrigliaPrezzi::AggiungiColonna(int32_t a_dopoLaColonnaBase0) {
    const int32_t p = std::max(a_dopoLaColonnaBase0, 0);
    const int32_t colonne = Colonne_Numero();
    // Raises before anything is changed, so a refused call leaves the grid intact.
    if (p > colonne || colonne >= kMaxColonne) throw Exception(ErrorMessageText());

    FColonne.insert(FColonne.begin() + p, TListino_GrigliaPrezzi_Colonna());
    RinumeraColonne();

    const int32_t nuoveColonne = colonne + 1;
    // The cells are rebuilt in a second vector because a new column shifts the start of each row.
    // With 2 rows, 2 columns and p = 1, old elements 0, 1, 2, 3 become 0, new, 1, 2, new, 3.
    std::vector<TListino_GrigliaPrezzi_ItemRec> celle(size_t(Righe_Numero()) * size_t(nuoveColonne));
    size_t k = 0;
    for (int32_t r = 0; r < Righe_Numero(); ++r)
        for (int32_t c = 0; c < nuoveColonne; ++c, ++k) {
            // The row length used on the source is the old count, although FColonne is already one
            // longer; its current size would pick cells from the wrong place.
            if (c != p) celle[k] = FCelle[size_t(r) * size_t(colonne) + size_t(c < p ? c : c - 1)];
            // A copied cell still carries its old coordinates, so both are written again, for the
            // new cells as well.
            celle[k].RigaBase0 = r;
            celle[k].ColonnaBase0 = c;
        }
    // Replaced once the loop is done, since the loop reads from the old vector.
    FCelle = std::move(celle);
    return p;
}

void TListino_GrigliaPrezzi::EliminaColonna(int32_t a_colonnaIndiceBase0) {
    if (FColonne.empty() || !ColonnaValida(a_colonnaIndiceBase0)) throw Exception(ErrorMessageText());
    const int32_t p = a_colonnaIndiceBase0;
    const int32_t colonne = Colonne_Numero();

    FColonne.erase(FColonne.begin() + p);
    // The remaining columns close the gap, so those after the removed one get an index one lower.
    RinumeraColonne();

    const int32_t nuoveColonne = colonne - 1;
    std::vector<TListino_GrigliaPrezzi_ItemRec> celle(size_t(Righe_Numero()) * size_t(nuoveColonne));
    size_t k = 0;
    for (int32_t r = 0; r < Righe_Numero(); ++r)
        for (int32_t c = 0; c < nuoveColonne; ++c, ++k) {
            // Columns from p on are taken one further right, which skips the removed one. Removing
            // column 1 of 3 in a grid of 2 rows keeps old elements 0, 2, 3 and 5.
            celle[k] = FCelle[size_t(r) * size_t(colonne) + size_t(c < p ? c : c + 1)];
            celle[k].RigaBase0 = r;
            celle[k].ColonnaBase0 = c;
        }
    FCelle = std::move(celle);
}

// -------------------------------------------------------------------------------------------------
// Cells

const TListino_GrigliaPrezzi_ItemRec* TListino_GrigliaPrezzi::Cella(int32_t a_row, int32_t a_column) const {
    // Null stands for a position outside the grid, so callers test the pointer instead of both
    // indexes.
    if (!RigaValida(a_row) || !ColonnaValida(a_column)) return nullptr;
    // Row by row: with 3 columns, row 1 and column 2 give element 5. The pointer goes into FCelle
    // and is invalid once the grid is resized or a column is added or removed.
    return &FCelle[size_t(a_row) * FColonne.size() + size_t(a_column)];
}

bool TListino_GrigliaPrezzi::ScriviCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, bool a_valoreEsiste,
                                         Currency a_value) {
    // Reuses the bounds test of the const lookup. Casting const away is legal because this method
    // is not const, so the cell belongs to a modifiable grid.
    auto* cella = const_cast<TListino_GrigliaPrezzi_ItemRec*>(Cella(a_rowIndexBase0, a_columnIndexBase0));
    if (!cella) return false;
    // Price and flag are stored independently: a cell marked as not existing still keeps the
    // amount passed in.
    cella->Esiste = a_valoreEsiste;
    cella->Prezzo = a_value;
    return true;
}

bool TListino_GrigliaPrezzi::LeggiCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, bool& a_valueExists,
                                        Currency& a_value) const {
    const TListino_GrigliaPrezzi_ItemRec* cella = Cella(a_rowIndexBase0, a_columnIndexBase0);
    if (!cella) {
        a_valueExists = false;
        a_value = Currency();
        return false;
    }
    a_valueExists = cella->Esiste;
    a_value = cella->Prezzo;
    return true;
}

QString TListino_GrigliaPrezzi::GetTitoloPerCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0) const {
    QString titolo = GetTitoloPerColonna(a_columnIndexBase0);
    // Asks for the season's name and dates, which are separated by a line feed, so the title of a
    // cell can span two lines. An invalid row leaves the column title alone.
    const QString riga = GetTitoloPerRiga_InFunzioneDiUdM(a_rowIndexBase0, true);
    if (!riga.isEmpty()) titolo += u"  |  "_s + riga;
    return titolo;
}

QString TListino_GrigliaPrezzi::GetLegendaContenutoCella() const {
    QString legenda;
    switch (FColonne_UdM) {
        case ColonnaUdM::l_gp_c_udm_Quantita:
            // Returns at once, so with quantity columns the unit of the cells has no influence on
            // the legend.
            return TTraduci::Id(1479);  // "Quantità"
        case ColonnaUdM::l_gp_c_udm_TempoInOre:
            legenda = TTraduci::Id(1480);  // "Prezzo per ora"
            break;
        case ColonnaUdM::l_gp_c_udm_Speciale:
            legenda = TTraduci::Id(1483);  // "Prezzo per il periodo specificato"
            break;
        case ColonnaUdM::l_gp_c_udm_NonSpecificato:
        case ColonnaUdM::l_gp_c_udm_TempoInGiorni:
            legenda = TTraduci::Id(1482);  // "Prezzo al giorno"
            break;
        default:
            // An unknown column unit gives no legend at all, even if the cells hold percentages.
            return QString();
    }
    // Reached for time, special and unspecified columns: a percentage or quantity in the cells
    // replaces the price legend chosen above.
    if (FCelle_UdM == CellaUdM::l_gp_cella_udm_Percentuale) return TTraduci::Id(1481);  // "Percentuale"
    if (FCelle_UdM == CellaUdM::l_gp_cella_udm_Quantita) return TTraduci::Id(1479);
    return legenda;
}

QString TListino_GrigliaPrezzi::FmtValoreCella(int32_t a_rowIndexBase0, int32_t a_columnIndexBase0, bool a_scriviVuoto,
                                               bool a_perEditazione) const {
    bool esiste = false;
    Currency valore;
    // Outside the grid the text is empty even with a_scriviVuoto set; the word for an empty cell
    // is kept for cells that are there but hold no value.
    if (!LeggiCella(a_rowIndexBase0, a_columnIndexBase0, esiste, valore)) return QString();
    return FmtValoreCella(esiste, valore, a_scriviVuoto, a_perEditazione);
}

QString TListino_GrigliaPrezzi::FmtValoreCella(bool a_valueExists, Currency a_value, bool a_scriviVuoto,
                                               bool a_perEditazione) const {
    if (!a_valueExists) return a_scriviVuoto ? TTraduci::Id(1484) : QString();  // "vuoto"
    switch (FCelle_UdM) {
        case CellaUdM::l_gp_cella_udm_Percentuale:
            return POS_Calcoli_Helper::Percentuale_ToDisplayText(a_value);
        case CellaUdM::l_gp_cella_udm_Quantita:
            return POS_Calcoli_Helper::CurrencyToNumberText(a_value);
        // Takes in every other unit, including one without a name read from a file, and shows the
        // value as an amount.
        default:
            return a_perEditazione ? POS_Calcoli_Helper::CurrencyToDisplayText(a_value)
                                   : POS_Calcoli_Helper::CurrencyToMoneyText(a_value);
    }
}

bool TListino_GrigliaPrezzi::DeterminaSeTutteLeCelleNellaColonnaSonoVuote(int32_t a_columnIndexBase0) const {
    // With no rows the loop does not run and the column counts as empty. With rows, an index
    // outside the grid gives false at the first one.
    for (int32_t r = 0; r < Righe_Numero(); ++r) {
        bool esiste = false;
        Currency valore;
        if (!LeggiCella(r, a_columnIndexBase0, esiste, valore)) return false;
        // A price of 0 is treated like an empty cell here, unlike in the price searches, where it
        // is a valid price.
        if (esiste && !valore.IsZero()) return false;
    }
    return true;
}

void TListino_GrigliaPrezzi::DeterminaNumeroDiColonneVuote(int32_t& a_numeroDiColonneUsate,
                                                           int32_t& a_numeroDiColonneVuote) const {
    a_numeroDiColonneUsate = 0;
    a_numeroDiColonneVuote = 0;
    // Each column adds to one of the two counters, so together they give the number of columns.
    for (int32_t c = 0; c < Colonne_Numero(); ++c) {
        if (DeterminaSeTutteLeCelleNellaColonnaSonoVuote(c))
            ++a_numeroDiColonneVuote;
        else
            ++a_numeroDiColonneUsate;
    }
}

// -------------------------------------------------------------------------------------------------
// Lookups and price determination

int32_t TListino_GrigliaPrezzi::GetColumnIndexBase0_UgualeOMinore(int32_t a_qta, QString* ASB_Log) const {
    Q_UNUSED(ASB_Log);
    const int32_t n = Colonne_Numero();
    // An exact match is looked for in all the columns first. With values 1, 3 and 7, a quantity of
    // 3 gives index 1 here; 5 finds no match and goes on to the next loop.
    for (int32_t i = 0; i < n; ++i)
        if (FColonne[size_t(i)].Valore == a_qta) return i;
    // Stops at the first larger value and steps back one, which is the nearest smaller column as
    // long as the values increase: for 1, 3 and 7, a quantity of 5 stops at 7 and gives index 1.
    for (int32_t i = 0; i < n; ++i)
        if (FColonne[size_t(i)].Valore > a_qta) return i - 1;  // -1 when every column exceeds it
    // No column is larger, so the last one serves: 9 gives index 2 for 1, 3 and 7. A grid without
    // columns gives -1 here.
    return n - 1;
}

// Meant for column codes, where the nearest smaller value would be a different period and not an
// approximation.
int32_t TListino_GrigliaPrezzi::GetColumnIndexBase0_FindByValueFrom_Exact(int32_t a_value) const {
    for (int32_t i = 0; i < Colonne_Numero(); ++i)
        if (FColonne[size_t(i)].Valore == a_value) return i;
    return -1;
}

int32_t TListino_GrigliaPrezzi::GetRowIndexBase0_FindByModelId(const QString& a_modelId) const {
    // Runs from the end, so of several rows with the same id the last one wins. Unlike in
    // IsEqualTo, letter case matters.
    for (int32_t i = Righe_Numero() - 1; i >= 0; --i)
        if (FRighe[size_t(i)].ModelId == a_modelId) return FRighe[size_t(i)].RowIndexBase0;
    return -1;
}

int32_t TListino_GrigliaPrezzi::GetRowIndexBase0_FindByValue(int32_t a_value, bool a_accettaLastRow) const {
    const int32_t n = Righe_Numero();
    for (int32_t i = 0; i < n; ++i) {
        const TListino_GrigliaPrezzi_Riga& r = FRighe[size_t(i)];
        // ValoreMax above 0 makes the row a range with both ends included; otherwise the row
        // stands for ValoreMin alone. With rows 1-2, 3 and 4-6, value 3 gives row 1 and value 5
        // gives row 2.
        if (r.ValoreMax > 0) {
            if (r.ValoreMin <= a_value && a_value <= r.ValoreMax) return r.RowIndexBase0;
        } else if (a_value == r.ValoreMin) {
            return r.RowIndexBase0;
        }
        // Extends the last row upwards: if it ends at 6, value 9 is given to it. A value below the
        // first row or in a gap between two rows still gives -1.
        if (a_accettaLastRow && i == n - 1) {
            const int32_t limite = r.ValoreMax > 0 ? r.ValoreMax : r.ValoreMin;
            if (a_value > limite) return r.RowIndexBase0;
        }
    }
    return -1;
}

QString TListino_GrigliaPrezzi::DescrizionePerMessaggi() const {
    return FDescrizione.isEmpty() ? TTraduci::Id(1485) : FDescrizione;  // "Senza nome"
}

bool TListino_GrigliaPrezzi::DeterminaPrezzo(const QString& a_modelId, int32_t a_qta, QString* a_sbUserText,
                                             Currency& a_prezzo) const {
    // Set to 0 before any exit, so the result, not the amount, tells a missing price from a price
    // of 0.
    a_prezzo = Currency();
    const int32_t r = GetRowIndexBase0_FindByModelId(a_modelId);
    if (r == -1) {
        if (a_sbUserText) *a_sbUserText += Format(TTraduci::Id(1486), {DescrizionePerMessaggi()}) + TListino_GrigliaPrezzi_kLF;
        return false;
    }
    // Rounds down to a column of the grid, and -1 remains for a quantity below the first one or
    // for a grid without columns.
    int32_t c = GetColumnIndexBase0_UgualeOMinore(a_qta);
    if (c == -1) {
        if (a_sbUserText) *a_sbUserText += Format(TTraduci::Id(1487), {a_qta, DescrizionePerMessaggi()}) + TListino_GrigliaPrezzi_kLF;
        return false;
    }
    // An empty cell takes the price of the nearest column on the left that holds one.
    const TListino_GrigliaPrezzi_ItemRec* cella = Cella(r, c);
    while (!(cella && cella->Esiste) && c > 0) cella = Cella(r, --c);
    // A row without any value at or left of the column has no price: answering with whatever
    // column 0 stores would bill an empty cell as a price of 0.
    if (cella && cella->Esiste) {
        a_prezzo = cella->Prezzo;
        return true;
    }
    if (a_sbUserText) *a_sbUserText += Format(TTraduci::Id(1488), {DescrizionePerMessaggi()}) + TListino_GrigliaPrezzi_kLF;
    return false;
}

bool TListino_GrigliaPrezzi::DeterminaPrezzo_File_X_Giorni1_31(int32_t a_fila, int32_t a_gg, QString* a_sbUserText,
                                                               Currency& a_prezzo) const {
    a_prezzo = Currency();
    // The row and column values are read below as file and days, so a grid with other units would
    // give a price that means something else. The message shows the actual and the expected unit
    // numbers.
    if (FRighe_UdM != RigaUdM::l_gp_r_udm_Fila || FColonne_UdM != ColonnaUdM::l_gp_c_udm_TempoInGiorni) {
        if (a_sbUserText) {
            *a_sbUserText += Format(TTraduci::Id(2471), {DescrizionePerMessaggi()}) + TListino_GrigliaPrezzi_kLF;
            *a_sbUserText += Format(TTraduci::Id(2472), {int(FRighe_UdM), int(RigaUdM::l_gp_r_udm_Fila)}) + TListino_GrigliaPrezzi_kLF;
            *a_sbUserText +=
                Format(TTraduci::Id(2473), {int(FColonne_UdM), int(ColonnaUdM::l_gp_c_udm_TempoInGiorni)}) + TListino_GrigliaPrezzi_kLF;
        }
        return false;
    }
    // Without this test a value of 0 would match a row whose limits are both still 0.
    if (a_fila <= 0) {
        if (a_sbUserText) *a_sbUserText += u"Non è possibile determinare il prezzo perché manca FILA LISTINO."_s;
        return false;
    }
    // The last row also serves higher numbers, so -1 means a value below the first row, one in a
    // gap, or a grid without rows.
    int32_t r = GetRowIndexBase0_FindByValue(a_fila, true);
    if (r == -1) {
        if (a_sbUserText) {
            *a_sbUserText += Format(
                                 u"Il prezzo non è stato determinato perché la Griglia prezzi non contiene il rigo "
                                 "che rappresenta \"Fila listino %d\"."_s,
                                 {a_fila}) +
                             TListino_GrigliaPrezzi_kLF;
            *a_sbUserText += u"Per risolvere:\n"_s;
            *a_sbUserText += u"  1) Attribuire una \"Fila listino\" a ciascun posto spiaggia;\n"_s;
            *a_sbUserText += u"  2) Nel pacchetto, generare una Griglia prezzi e impostare i prezzi.\n"_s;
        }
        return false;
    }
    // A column code must match exactly; a number of days takes its column or the nearest shorter one.
    int32_t c = a_gg < 1001 ? GetColumnIndexBase0_UgualeOMinore(a_gg) : GetColumnIndexBase0_FindByValueFrom_Exact(a_gg);
    if (c == -1) {
        if (a_sbUserText) {
            const QString colonna = CodiceColonnaListino_ToDisplayText(a_gg);
            *a_sbUserText +=
                Format(u"Il prezzo non è stato determinato perché la Griglia prezzi non contiene la colonna \"%s\"."_s,
                       {colonna}) +
                TListino_GrigliaPrezzi_kLF;
            *a_sbUserText += Format(
                u"Per risolvere: Creare la colonna \"%s\" nella Griglia prezzi, e impostare i "
                "prezzi per tale colonna."_s,
                {colonna});
        }
        return false;
    }

    // The starting cell is remembered so that the explanation can name the empty cell the user
    // ought to fill.
    const int32_t r0 = r;
    const int32_t c0 = c;
    bool trovato = false;
    // Each turn moves one cell up or left and stops at the edge, so the loop ends. The direction
    // is chosen anew from the column reached. With day columns 1, 3 and 7 and a value only under
    // 1, a stay of 7 days goes from index 2 to 1 to 0 and finds it there.
    for (;;) {
        const TListino_GrigliaPrezzi_ItemRec* cella = Cella(r, c);
        if (cella && cella->Esiste) {
            a_prezzo = cella->Prezzo;
            trovato = true;
            break;
        }
        const int32_t valore = FColonne[size_t(c)].Valore;
        if (FallbackVersoLAlto(valore)) {
            // A seasonal or surcharge price missing for a row is the one of the row above.
            if (r == 0) break;
            // Stays in the same column, so a seasonal price missing in row 2 can come from row 1
            // or, failing that, row 0.
            --r;
        } else {
            // A column code holds the price of that period, never a price per day (nor the other
            // way round): the fall-back to the left stays on the same side of the code boundary.
            if (c == 0 || IsCodice(valore) != IsCodice(FColonne[size_t(c) - 1].Valore)) break;
            --c;
        }
    }

    if (a_sbUserText) {
        // The titles and the hint are made only for the lines that show them: the common case is
        // a price found at its own cell.
        const bool spostato = r != r0 || c != c0;
        const QString titolo = trovato ? GetTitoloPerCella(r, c) : QString();
        // When no price was found, this names the cell where the search began, not the one where
        // it gave up. A price found in place reuses the title already made.
        const QString titolo0 = trovato && !spostato ? titolo : GetTitoloPerCella(r0, c0);
        const auto perRisolvere = [&] {
            return Format(u"  Per risolvere: impostare un prezzo nella Griglia prezzi all'indice \"%s\"."_s, {titolo0}) +
                   TListino_GrigliaPrezzi_kLF;
        };
        if (trovato) {
            *a_sbUserText += u"  Il prezzo è stato determinato utilizzando l'indice: \""_s;
            *a_sbUserText += titolo;
            *a_sbUserText += u"\";"_s;
            *a_sbUserText += TListino_GrigliaPrezzi_kLF;
            // The price came from another cell, so the user is told which one was empty and how to
            // set it.
            if (spostato) {
                *a_sbUserText += Format(u"  Si noti che l'indice corretto per %s nella fila %d è: \"%s\""_s,
                                        {TListino_GrigliaPrezzi_GiorniText(a_gg), a_fila, titolo0});
                *a_sbUserText += u", ma non è stato utilizzato perché vuoto."_s + TListino_GrigliaPrezzi_kLF;
                *a_sbUserText += perRisolvere();
            }
            *a_sbUserText += TListino_GrigliaPrezzi_kLF;
        } else {
            *a_sbUserText += Format(
                                 u"Il prezzo non è stato determinato perché l'indice \"%s\" nella Griglia prezzi è "
                                 "vuoto o assente."_s,
                                 {titolo0}) +
                             TListino_GrigliaPrezzi_kLF;
            *a_sbUserText += perRisolvere();
        }
    }
    return trovato;
}

bool TListino_GrigliaPrezzi::IsGriglia_Stagioni_x_Giorni1_31() const {
    return FRighe_UdM == RigaUdM::l_gp_r_udm_Stagioni && FColonne_UdM == ColonnaUdM::l_gp_c_udm_TempoInGiorni;
}

bool TListino_GrigliaPrezzi::DeterminaPrezzo_Stagioni_x_Giorni1_31(TDateTime a_dataIniziale, int32_t a_gg,
                                                                   Currency& a_prezzoTotale) const {
    a_prezzoTotale = Currency();
    // Any other pair of units is refused before the calculation, with the total already at 0.
    if (!IsGriglia_Stagioni_x_Giorni1_31()) return false;
    const TListino_Calcoli_GrigliaStagioniPerGiorni_DeterminaPrezzo_Risultato r =
        TListino_Calcoli_GrigliaStagioniPerGiorni::DeterminaPrezzo(this, a_dataIniziale, a_gg);
    // Copied for a valid result alone, so that a failed calculation leaves the total at 0 whatever
    // the result structure holds.
    if (r.RisultatoValido) a_prezzoTotale = r.Prezzo;
    return r.RisultatoValido;
}

bool TListino_GrigliaPrezzi::DeterminaPrezzoMinMax(QString* a_sbUserText, int32_t& a_numeroDiRighe,
                                                   Currency& a_prezzoMin, Currency& a_prezzoMax) const {
    Q_UNUSED(a_sbUserText);
    a_numeroDiRighe = 0;
    a_prezzoMin = Currency();
    a_prezzoMax = Currency();
    // Rows are compared in one and the same column, that of quantity 1 or the nearest smaller
    // value. If all the columns start higher, there is nothing to compare and the answer is false.
    const int32_t c = GetColumnIndexBase0_UgualeOMinore(1);
    if (c == -1) return false;
    for (int32_t r = 0; r < Righe_Numero(); ++r) {
        const TListino_GrigliaPrezzi_ItemRec* cella = Cella(r, c);
        // Empty cells are left out of the count and take no price from a neighbour, unlike in
        // DeterminaPrezzo.
        if (!cella || !cella->Esiste) continue;
        // The first price found starts both limits; starting from 0 would hold the minimum at 0.
        // Prices 12, 8, empty and 20 give 8 and 20 over 3 rows.
        if (a_numeroDiRighe == 0) {
            a_prezzoMin = cella->Prezzo;
            a_prezzoMax = cella->Prezzo;
        } else {
            a_prezzoMin = std::min(a_prezzoMin, cella->Prezzo);
            a_prezzoMax = std::max(a_prezzoMax, cella->Prezzo);
        }
        ++a_numeroDiRighe;
    }
    return a_numeroDiRighe > 0;
}

void TListino_GrigliaPrezzi::ImpostaFonteTitoli(std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli> a_fonte) {
    std::lock_guard<std::mutex> lock(FonteTitoliMutex());
    // Null removes the source, and titles then come from the grid itself. If this was the last
    // reference, the old source is destroyed while the lock is held, so its destructor must not
    // call back into this function or FonteTitoli.
    FonteTitoliSlot() = std::move(a_fonte);
}

std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli> TListino_GrigliaPrezzi::FonteTitoli() {
    std::lock_guard<std::mutex> lock(FonteTitoliMutex());
    // Returns a copy of the pointer, so the lock lasts just for the copy. Calls on the source run
    // without it, and a source used by several threads has to handle that itself.
    return FonteTitoliSlot();
}

// -------------------------------------------------------------------------------------------------
// Unit names

QString GrigliaPrezzi_RigaUdM_ToDisplayText(TListino_GrigliaPrezzi_Riga_UdM_Enum a_udm) {
    switch (a_udm) {
        case RigaUdM::l_gp_r_udm_NonSpecificato:
            return TTraduci::Id(1447);
        case RigaUdM::l_gp_r_udm_Stagioni:
            return TTraduci::Id(1448);
        case RigaUdM::l_gp_r_udm_Fila:
            return TTraduci::Id(1449);
    }
    // Reached by a value that has no enumerator, such as 200 read from a file, which is then shown
    // by its number.
    return Format(TTraduci::Id(1455), {int(a_udm)});  // "RigaUdM %d"
}

QString GrigliaPrezzi_ColonnaUdM_ToDisplayText(TListino_GrigliaPrezzi_Colonna_UdM_Enum a_udm) {
    switch (a_udm) {
        case ColonnaUdM::l_gp_c_udm_NonSpecificato:
            return TTraduci::Id(1442);
        case ColonnaUdM::l_gp_c_udm_Quantita:
            return TTraduci::Id(1443);
        case ColonnaUdM::l_gp_c_udm_TempoInOre:
            return TTraduci::Id(1444);
        case ColonnaUdM::l_gp_c_udm_TempoInGiorni:
            return TTraduci::Id(1445);
        case ColonnaUdM::l_gp_c_udm_Speciale:
            return TTraduci::Id(1446);
    }
    // The same fallback for columns: a unit kept from a file but unknown here still gets a
    // readable text.
    return Format(TTraduci::Id(1456), {int(a_udm)});  // "ColonnaUdM %d"
}
