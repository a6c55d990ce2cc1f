/*
 * Rebuilds every beach whose VersioneEditor is 1 or lower as a grid beach with one regular sector.
 * The visible spots are walked twice: the first pass measures their right and bottom extent and
 * groups them in X and Y bands, the second clones each spot and gives it a code, a row, a column
 * and a place. All of it goes into a separate beach that is copied over the old one last, so an
 * exception in between leaves the old beach as it was.
 */
#include "Modelli/Topologia/Progetto_Import_v2019_v2020_Helper_Unit.h"

#include <QSet>
#include <algorithm>

#include "Foundation/Exception_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Progetto_Import_v2019_v2020_Helper_Unit_detail {

// Linear search with both ends included; the bounds come in as member pointers, so the X and Y
// bands share it. Bands may overlap, and then the one added first wins. The result stays owned by
// a_items.
template <class TItem, class TStart, class TEnd>
TItem* Trova(const std::vector<std::unique_ptr<TItem>>& a_items, float a_v, TStart a_start, TEnd a_end) {
    for (const auto& i : a_items)
        if ((*i).*a_start <= a_v && a_v <= (*i).*a_end) return i.get();
    return nullptr;
}

template <class TItem>
int MaxCount(const std::vector<std::unique_ptr<TItem>>& a_items) {
    int m = 0;
    for (const auto& i : a_items) m = std::max(m, i->Count);
    return m;
}

// The cell sizes and gaps of the converted layout.
constexpr float kCella = 2;
constexpr float kDistanzaRighe = 2;
constexpr float kDistanzaColonne = 1;

}  // namespace Progetto_Import_v2019_v2020_Helper_Unit_detail

namespace PIH_D = Progetto_Import_v2019_v2020_Helper_Unit_detail;

// The left edge is tried before the right one, and a band keeps the limits of the spot that opened
// it. With a band from 4 to 6, a spot from 5 to 7 raises its count; one from 2 to 9 has neither
// edge inside and opens a band of its own.
void TCellXW_List::AddSpot(const TCellaNelSettore* Cell) {
    if (!Cell) return;
    const float a = Cell->Layout_PosX;
    const float b = Cell->Layout_PosX + Cell->Layout_Larghezza;
    TCellXW_Item* i = FindX(a);
    if (!i) i = FindX(b);
    if (i) {
        ++i->Count;
        return;
    }
    auto n = std::make_unique<TCellXW_Item>();
    n->StartX = a;
    n->EndX = b;
    n->Count = 1;
    FItems.push_back(std::move(n));
}

TCellXW_Item* TCellXW_List::FindX(float X) { return PIH_D::Trova(FItems, X, &TCellXW_Item::StartX, &TCellXW_Item::EndX); }

int TCellXW_List::GetMaxCount() const { return PIH_D::MaxCount(FItems); }

// Answers whether AddSpot would count the spot in a band already there, without counting it.
bool TCellXW_List::IsXWCompatible(const TCellaNelSettore* Cell) {
    if (!Cell) return false;
    return FindX(Cell->Layout_PosX) || FindX(Cell->Layout_PosX + Cell->Layout_Larghezza);
}

void TCellYH_List::AddSpot(const TCellaNelSettore* Cell) {
    if (!Cell) return;
    const float a = Cell->Layout_PosY;
    const float b = Cell->Layout_PosY + Cell->Layout_Altezza;
    TCellYH_Item* i = FindY(a);
    if (!i) i = FindY(b);
    if (i) {
        ++i->Count;
        return;
    }
    auto n = std::make_unique<TCellYH_Item>();
    n->StartY = a;
    n->EndY = b;
    n->Count = 1;
    FItems.push_back(std::move(n));
}

TCellYH_Item* TCellYH_List::FindY(float Y) { return PIH_D::Trova(FItems, Y, &TCellYH_Item::StartY, &TCellYH_Item::EndY); }

int TCellYH_List::GetMaxCount() const { return PIH_D::MaxCount(FItems); }

bool TCellYH_List::IsYHCompatible(const TCellaNelSettore* Cell) {
    if (!Cell) return false;
    return FindY(Cell->Layout_PosY) || FindY(Cell->Layout_PosY + Cell->Layout_Altezza);
}

void TRowColExists_List::Add_Raise(int Row, int Column) {
    for (const auto& i : FItems)
        if (i->Row == Row && i->Column == Column) throw Exception(u"Error Message"_s);
    auto n = std::make_unique<TRowColExists_Item>();
    n->Row = Row;
    n->Column = Column;
    FItems.push_back(std::move(n));
}

void TProgetto_Import_v2019_v2020_Helper::Topology_v1_to_v2(TTopologia* Topologia) {
    if (!Topologia || !Topologia->Spiagge()) return;
    TRowColExists_List used;
    QSet<QString> codes;
    for (const auto& beach : Topologia->Spiagge()->List()) {
        TSpiaggia* B = beach.get();
        if (!B || B->VersioneEditor > 1) continue;
        used.Clear();
        codes.clear();

        const QList<TCellaNelSettore*> spots = B->GeneraArrayCelle_Visibili_OrdinatePerXY();
        float R = 0;
        float D = 0;
        TCellXW_List xs;
        TCellYH_List ys;
        for (const TCellaNelSettore* p : spots) {
            R = std::max(R, p->Layout_PosX + p->Layout_Larghezza);
            D = std::max(D, p->Layout_PosY + p->Layout_Altezza);
            xs.AddSpot(p);
            ys.AddSpot(p);
        }
        int NR = ys.GetMaxCount();
        // Without visible spots the greatest count is 0; the defaults stand in until the final
        // sizes are set after the loop.
        if (NR < 1) NR = 100;
        int NC = xs.GetMaxCount();
        if (NC < 1) NC = 200;

        auto N = std::make_unique<TSpiaggia>();
        N->Id = B->Id;
        N->Nome = B->Nome;
        N->Codice = B->Codice;
        N->PosizioneOrdinale = B->PosizioneOrdinale;
        N->Larghezza = B->Larghezza;
        N->Altezza = B->Altezza;
        N->Colore = 0;
        N->VersioneEditor = 2;
        N->Rows = N->GridRows = NR;
        N->Columns = N->GridColumns = NC;
        N->GridFirstRow = N->GridFirstColumn = 0;

        auto sector = std::make_unique<TSettore>();
        TSettore* S = sector.get();
        S->SettoreId = TQBX_GUIDHelper::NewGUID_AsString();
        S->SettoreNome.clear();
        S->SettoreCodice.clear();
        S->SettoreColore = 0;
        S->TipoCella = 3;
        S->PosizioneTestoNellaCella = 4;
        TSettore_LayoutRegolare* L = S->LayoutRegolare();
        L->Clear();
        L->CalcolaAutomaticamente = false;
        L->Colonne = NC;
        L->Righe = NR;
        L->DimensioniDellaCellaFissate = true;
        L->Cella_Larghezza = PIH_D::kCella;
        L->Cella_Altezza = PIH_D::kCella;
        L->DistanzaTraLeRighe = PIH_D::kDistanzaRighe;
        L->DistanzaTraLeColonne = PIH_D::kDistanzaColonne;
        // NC cells with NC - 1 gaps between them: 10 columns give 10 * 2 + 9 * 1 = 29, and 5 rows
        // give 5 * 2 + 4 * 2 = 18.
        L->Larghezza = float(NC) * PIH_D::kCella + float(NC - 1) * PIH_D::kDistanzaColonne;
        L->Altezza = float(NR) * PIH_D::kCella + float(NR - 1) * PIH_D::kDistanzaRighe;
        // S and L go on pointing at the sector after the hand-over, and the loop below fills it
        // through them.
        N->Settori()->Add(std::move(sector));

        int k = 0;
        int r = 1;
        int c = 0;
        float lastY = -1;
        int maxRow = 0;
        int maxCol = 0;
        for (const TCellaNelSettore* P : spots) {
            ++k;
            const TSettore* origin = B->Settori() ? B->Settori()->TrovaSettore_perCellaId(P->CellaId) : nullptr;
            std::unique_ptr<TCellaNelSettore> Q = P->DeepClone();
            if (Q->CellaId.isEmpty()) Q->CellaId = TQBX_GUIDHelper::NewGUID_AsString();
            // The spot's own type comes first, then its old sector's; 12 when neither is above 10.
            if (Q->TipoCella <= 10) {
                if (origin) Q->TipoCella = origin->TipoCella;
                if (Q->TipoCella <= 10) Q->TipoCella = 12;
            }
            // A spot without a code is named by its number, the one in the sector before the
            // absolute one, after the old sector's code: sector A and number 5 give A5.
            if (Q->Codice.isEmpty()) {
                const int32_t n = Q->NumeroNelSettore >= 1 ? Q->NumeroNelSettore : (Q->Numero >= 1 ? Q->Numero : 0);
                if (n >= 1) Q->Codice = origin ? origin->SettoreCodice + QString::number(n) : QString::number(n);
            }
            // The counter k replaces a missing code and sets repeated ones apart: a seventh spot
            // with neither code nor number becomes 7_, a ninth one repeating A5 becomes 9_A5.
            // Codes are compared in upper case, so a5 repeats A5.
            if (Q->Codice.isEmpty())
                Q->Codice = QString::number(k) + u'_';
            else if (codes.contains(Q->Codice.toUpper()))
                Q->Codice = QString::number(k) + u'_' + Q->Codice;
            codes.insert(Q->Codice.toUpper());

            // A Y greater than the last row's opens a new row, 2 further on; any other Y stays in
            // the row and takes the next column. As lastY starts at -1, spots at Y 10, 10 and 14
            // get the cells (3,1), (3,2) and (5,1).
            if (P->Layout_PosY > lastY) {
                lastY = P->Layout_PosY;
                c = 1;
                r += 2;
            } else {
                ++c;
            }
            Q->Colonna = c;
            Q->RigaFisica = r;
            maxRow = std::max(maxRow, r);
            maxCol = std::max(maxCol, c);
            used.Add_Raise(r, c);
            Q->Layout_PosX = R / float(NC) * float(c);
            Q->Layout_PosY = D / float(NR) * float(r);
            Q->Layout_Larghezza = L->Cella_Larghezza;
            Q->Layout_Altezza = L->Cella_Altezza;
            S->Add(std::move(Q));
        }
        // The greatest row and column given replace the first estimate: spots in rows 3, 5 and 7
        // make 7 rows. This is done before the minimum size is asked for.
        N->Rows = N->GridRows = L->Righe = maxRow;
        N->Columns = N->GridColumns = L->Colonne = maxCol;
        N->GridFirstRow = N->GridFirstColumn = 0;
        const QSizeF min = N->CalcolaDimensioneSpiaggiaMinima();
        N->Larghezza = float(min.width());
        N->Altezza = float(min.height());
        B->DeepCopy(N.get());
    }
}
