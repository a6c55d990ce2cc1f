/*
 * Checks how a block of spots is numbered and coded in a chosen direction, first on bare grids and
 * then on sectors. The grid tests generate a sequence from direction, rows, columns and start, and
 * compare it place by place with hand-written tables. The sector tests build small sectors in
 * memory, let the helpers write numbers and codes into the spots, and read the spots back. Grid
 * indexes count from 0, while the rows and columns of spots count from 1.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/OrdinamentoCelle_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"

using namespace Qt::StringLiterals;

namespace OrdinamentoCelle_Test_detail {

using O = TOrdinamentoElementiInGriglia;
using H = TOrdinamentoElementiInGrigliaHelper;

// The numbers of a whole sequence, row by row.
QList<int> Numeri(O a_o, int a_r, int a_c, int a_start) {
    // The result is dereferenced without a null check, so pass a direction that yields a sequence;
    // NonSpecificato and Manuale yield nullptr.
    const auto s = H::GeneraSequenzaDiOrdinamento(a_o, a_r, a_c, a_start);
    QList<int> l;
    for (const auto& it : s->FSequenzaArray) l << it.SequenzaNumeroBase1;
    return l;
}
QStringList Codici(O a_o, int a_r, int a_c, int a_start) {
    const auto s = H::GeneraSequenzaDiOrdinamento(a_o, a_r, a_c, a_start);
    QStringList l;
    for (const auto& it : s->FSequenzaArray) l << it.SequenzaCodice;
    return l;
}

TEST(OrdinamentoCelle, ColumnLabelsRunFromAToZThenAA) {
    // The second argument selects lower case and the third ascending order. Of 28 labels, indexes
    // 0 to 25 are A to Z, so mid(24) starts at Y and crosses into AA at index 26.
    const QStringList l = H::GeneraElencoDiPrefissoAlfanumericoAZ(28, false, true);
    EXPECT_EQ(l.mid(24), (QStringList{u"Y"_s, u"Z"_s, u"AA"_s, u"AB"_s}));
    EXPECT_EQ(H::GeneraElencoDiPrefissoAlfanumericoAZ(3, false, false), (QStringList{u"C"_s, u"B"_s, u"A"_s}));
    EXPECT_EQ(H::GeneraElencoDiPrefissoAlfanumericoAZ(2, true, true), (QStringList{u"a"_s, u"b"_s}));
    // 703 is the smallest count that reaches three letters: 26 single letters fill indexes 0 to
    // 25, 26 * 26 = 676 pairs fill 26 to 701, and AAA lands on 702.
    const QStringList lunga = H::GeneraElencoDiPrefissoAlfanumericoAZ(703, false, true);
    EXPECT_EQ(lunga[51], u"AZ"_s);
    EXPECT_EQ(lunga[52], u"BA"_s);
    EXPECT_EQ(lunga[701], u"ZZ"_s);
    EXPECT_EQ(lunga[702], u"AAA"_s);
    EXPECT_TRUE(H::GeneraElencoDiPrefissoAlfanumericoAZ(0, false, true).isEmpty());
    EXPECT_THROW(H::GeneraElencoDiPrefissoAlfanumericoAZ(-1, false, true), Exception);
}

TEST(OrdinamentoCelle, EveryDirectionVisitsTheBlockInItsOrder) {
    // The list is indexed by place, not by visiting order: entry r * 3 + c holds the number given
    // to row r, column c. So {1, 4, 7, 2, 5, 8, 3, 6, 9} means that the count runs down the first
    // column before it moves right.
    struct Caso {
        O o;
        QList<int> numeri;  // 3 x 3, row by row
    };
    const Caso casi[] = {
        {O::ColonneAZ_Righe19, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {O::ColonneZA_Righe19, {3, 2, 1, 6, 5, 4, 9, 8, 7}},
        {O::FilaListino_PostoNellaFila, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {O::PerRighe_IniziaAltoSinistra_TerminaBassoDestra, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {O::PerRighe_IniziaAltoDestra_TerminaBassoSinistra, {3, 2, 1, 6, 5, 4, 9, 8, 7}},
        {O::PerRighe_IniziaBassoSinistra_TerminaAltoDestra, {7, 8, 9, 4, 5, 6, 1, 2, 3}},
        {O::PerRighe_IniziaBassoDestra_TerminaAltoSinistra, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {O::PerColonne_IniziaAltoSinistra_TerminaBassoDestra, {1, 4, 7, 2, 5, 8, 3, 6, 9}},
        {O::PerColonne_IniziaAltoDestra_TerminaBassoSinistra, {7, 4, 1, 8, 5, 2, 9, 6, 3}},
        // 11 starts bottom-left, 12 bottom-right, whatever their names say.
        {O::PerColonne_IniziaBassoDestra_TerminaAltoSinistra, {3, 6, 9, 2, 5, 8, 1, 4, 7}},
        {O::PerColonne_IniziaBassoSinistra_TerminaAltoDestra, {9, 6, 3, 8, 5, 2, 7, 4, 1}},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Numeri(c.o, 3, 3, 1), c.numeri) << int(c.o);
        // The example text shows the same pattern.
        if (int(c.o) >= 5) {
            // From value 5 on, the example text consists of plain numbers, so it can be rebuilt
            // from the same table. The lower directions show letters or row-and-place codes and
            // are compared with literals after the loop.
            QStringList righe;
            for (int r = 0; r < 3; ++r)
                righe << u"%1   %2   %3"_s.arg(c.numeri[r * 3]).arg(c.numeri[r * 3 + 1]).arg(c.numeri[r * 3 + 2]);
            EXPECT_EQ(H::ToMultilineExampleText(c.o), righe.join(u'\n')) << int(c.o);
        }
    }
    EXPECT_EQ(H::ToMultilineExampleText(O::ColonneAZ_Righe19), u"A1  B1  C1\nA2  B2  C2\nA3  B3  C3"_s);
    EXPECT_EQ(H::ToMultilineExampleText(O::ColonneZA_Righe19), u"C1  B1  A1\nC2  B2  A2\nC3  B3  A3"_s);
    EXPECT_EQ(H::ToMultilineExampleText(O::FilaListino_PostoNellaFila), u"11  12  13\n21  22  23\n31  32  33"_s);
    EXPECT_EQ(H::ToMultilineExampleText(O::NonSpecificato), QString());
    EXPECT_EQ(H::ToMultilineExampleText(O(13)), QString());
    // With a prefix, the entries are padded so that columns start 6 characters apart: "SA1" is
    // followed by 3 spaces, "S1" by 4 and "X-31" by 2. Changing the padding breaks all three
    // expectations.
    EXPECT_EQ(H::ToMultilineExampleText_Prefisso(O::ColonneAZ_Righe19, u"S"_s).section(u'\n', 0, 0), u"SA1   SB1   SC1"_s);
    EXPECT_EQ(H::ToMultilineExampleText_Prefisso(O::PerRighe_IniziaAltoSinistra_TerminaBassoDestra, u"S"_s).section(u'\n', 0, 0),
              u"S1    S2    S3"_s);
    EXPECT_EQ(H::ToMultilineExampleText_Prefisso(O::FilaListino_PostoNellaFila, u"X-"_s).section(u'\n', 2, 2),
              u"X-31  X-32  X-33"_s);
}

TEST(OrdinamentoCelle, CodesAndStartsOfTheEdgeCases) {
    // Direction 3 on 2 x 3: C1 B1 A1 on top, 1 at the top right; start 5 numbers from 5.
    EXPECT_EQ(Codici(O::ColonneZA_Righe19, 2, 3, 1), (QStringList{u"C1"_s, u"B1"_s, u"A1"_s, u"C2"_s, u"B2"_s, u"A2"_s}));
    // The start shifts the row part of the code, so the top row is labelled 5 instead of 1.
    // NumeroProgressivoBase1 ignores the right-to-left direction: (1, 2) has five places before it
    // in row order, giving 5 + 5 = 10, whereas counting from the right would give 5 + 3 = 8.
    const auto s5 = H::GeneraSequenzaDiOrdinamento(O::ColonneZA_Righe19, 2, 3, 5);
    EXPECT_EQ(s5->GetItemAt(0, 0).SequenzaCodice, u"C5"_s);
    EXPECT_EQ(s5->GetItemAt(0, 2).SequenzaCodice, u"A5"_s);
    EXPECT_EQ(s5->GetSequenzaNumeroAt(0, 2), 5);
    EXPECT_EQ(s5->GetItemAt(1, 2).NumeroProgressivoBase1, 10);
    EXPECT_EQ(H::GeneraSequenzaDiOrdinamento(O::ColonneZA_Righe19, 2, 3, 1)->GetSequenzaNumeroAt(0, 2), 1);
    // Direction 4 gives its example's codes whatever the start.
    EXPECT_EQ(Codici(O::FilaListino_PostoNellaFila, 3, 3, 7),
              (QStringList{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"22"_s, u"23"_s, u"31"_s, u"32"_s, u"33"_s}));
    // Starts 0, 1 and -3 number from 1; the numbered directions have no codes.
    for (int start : {0, 1, -3}) EXPECT_EQ(Numeri(O::PerRighe_IniziaAltoSinistra_TerminaBassoDestra, 1, 3, start), (QList<int>{1, 2, 3}));
    const auto s = H::GeneraSequenzaDiOrdinamento(O::PerRighe_IniziaAltoSinistra_TerminaBassoDestra, 2, 2, 1);
    // This direction leaves the code empty, so the getter falls back to the number, 4 for the last
    // place of a 2 x 2 block.
    EXPECT_EQ(s->GetSequenzaCodiceOrSequenzaNumeroAt(1, 1), u"4"_s);
    // Three outcomes must stay apart: a known direction without an automatic order returns
    // nullptr, an unknown value throws, and a negative size returns a sequence object with no
    // items.
    EXPECT_EQ(H::GeneraSequenzaDiOrdinamento(O::NonSpecificato, 3, 3, 1), nullptr);
    EXPECT_EQ(H::GeneraSequenzaDiOrdinamento(O::Manuale, 3, 3, 1), nullptr);
    EXPECT_THROW(H::GeneraSequenzaDiOrdinamento(O(13), 3, 3, 1), Exception);
    EXPECT_TRUE(H::GeneraSequenzaDiOrdinamento(O::ColonneAZ_Righe19, -2, 3, 1)->FSequenzaArray.empty());
    // Outside the block.
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        // The block is 2 x 2, so valid indexes are 0 and 1; the four pairs step just past each
        // edge in turn.
        EXPECT_THROW(s->GetItemAt(r, c), Exception);
        EXPECT_THROW(s->GetSequenzaNumeroAt(r, c), Exception);
    }
}

TEST(OrdinamentoCelle, DisplayTextsAndDirections) {
    EXPECT_EQ(H::ToDisplayText(O::FilaListino_PostoNellaFila), u"Fila e Posto nella fila"_s);
    EXPECT_EQ(H::ToDisplayText(O::NonSpecificato), u"Non specificato"_s);
    EXPECT_EQ(H::ToDisplayText(O::PerColonne_IniziaBassoSinistra_TerminaAltoDestra), u"Per colonne inverso, senso antiorario"_s);
    // For both enums an unknown value gives an empty text, while DaDestraASinistra throws on one.
    EXPECT_EQ(H::ToDisplayText(O(13)), QString());
    using M = TOrdinamento_ImpostaNumero_Modo;
    EXPECT_EQ(TOrdinamento_ImpostaNumero_Modo_Helper::ToDisplayText(M::oinm_NonSpecificato), QString());
    EXPECT_EQ(TOrdinamento_ImpostaNumero_Modo_Helper::ToDisplayText(M::oinm_No), u"No"_s);
    EXPECT_EQ(TOrdinamento_ImpostaNumero_Modo_Helper::ToDisplayText(M::oinm_Si_NumeroAbs), u"Assoluto"_s);
    EXPECT_EQ(TOrdinamento_ImpostaNumero_Modo_Helper::ToDisplayText(M::oinm_Si_NumeroRel), u"Relativo"_s);
    EXPECT_EQ(TOrdinamento_ImpostaNumero_Modo_Helper::ToDisplayText(M(9)), QString());
    // The expected values are the directions whose 3 x 3 table has its 1 in the right-hand column.
    // Value 12 belongs here because it starts at the bottom right.
    QList<int> destraSinistra;
    for (int v = 0; v <= 12; ++v)
        if (H::DaDestraASinistra(O(v))) destraSinistra << v;
    EXPECT_EQ(destraSinistra, (QList<int>{3, 6, 8, 10, 12}));
    EXPECT_THROW(H::DaDestraASinistra(O(13)), Exception);
    EXPECT_TRUE(H::ContieneCodiceAlfanumerico(O::ColonneAZ_Righe19));
    EXPECT_TRUE(H::ContieneCodiceAlfanumerico(O::ColonneZA_Righe19));
    EXPECT_FALSE(H::ContieneCodiceAlfanumerico(O::FilaListino_PostoNellaFila));
}

// Builds a sector from (row, column, visible) triples, with ids {1}, {2} and so on in list order.
// The code "old" is a marker: a spot that still has it afterwards was not written to.
std::unique_ptr<TSettore> Settore(std::initializer_list<std::tuple<int, int, bool>> a_celle) {
    auto s = std::make_unique<TSettore>();
    int n = 0;
    for (auto [r, c, v] : a_celle) {
        auto cella = std::make_unique<TCellaNelSettore>();
        cella->CellaId = u"{%1}"_s.arg(++n);
        cella->RigaFisica = r;
        cella->Colonna = c;
        cella->Visibile = v;
        cella->Codice = u"old"_s;
        s->Add(std::move(cella));
    }
    return s;
}

TEST(OrdinamentoCelle, ASectorIsNumberedAsTheBlockOfItsVisibleSpots) {
    // Visible spots on rows 1-2 and columns 2-4: a block of 2 by 4, column 1 consumes numbers.
    auto s = Settore({{1, 2, true}, {1, 3, false}, {1, 4, true}, {2, 2, true}, {2, 4, true}});
    // Each row of the block takes 4 numbers, so row 1 holds 1 to 4 and row 2 holds 5 to 8. Spot
    // (2, 2) therefore gets 4 + 2 = 6, and the hidden (1, 3) uses up 3 without receiving it.
    ASSERT_TRUE(TOrdinamentoUnSettore_Helper::CreaSequenza_ImpostaOrdinamento(
        s.get(), O::PerRighe_IniziaAltoSinistra_TerminaBassoDestra, 1, TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroAbs, true));
    QList<int> numeri;
    QStringList codici;
    for (const auto* c : s->Celle()->ToArray(TElencoDi_CellaNelSettore_SortBy_Enum::NonOrdinare)) {
        numeri << c->Numero;
        codici << c->Codice;
    }
    EXPECT_EQ(numeri, (QList<int>{2, 0, 4, 6, 8}));  // the hidden spot gets 0 and no code
    EXPECT_EQ(codici, (QStringList{u"2"_s, QString(), u"4"_s, u"6"_s, u"8"_s}));
    // The second pass runs on the sector already numbered above. Spot (2, 4) is again the eighth
    // place, (2 - 1) * 4 + 4, but relative mode writes that to NumeroNelSettore.
    ASSERT_TRUE(TOrdinamentoUnSettore_Helper::CreaSequenza_ImpostaOrdinamento(
        s.get(), O::ColonneAZ_Righe19, 1, TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroRel, false));
    EXPECT_EQ(s->Celle()->TrovaCella_perRigaColonna(2, 4)->NumeroNelSettore, 8);
    EXPECT_EQ(s->Celle()->TrovaCella_perRigaColonna(2, 4)->Numero, 8);  // mode 3 leaves the absolute number
    // Without a visible spot there is no block to number: the call returns false and the spot
    // keeps its code, unlike a hidden spot in a numbered sector, whose code is cleared.
    auto vuoto = Settore({{1, 1, false}});
    EXPECT_FALSE(TOrdinamentoUnSettore_Helper::CreaSequenza_ImpostaOrdinamento(
        vuoto.get(), O::ColonneAZ_Righe19, 1, TOrdinamento_ImpostaNumero_Modo::oinm_Si_NumeroAbs, true));
    EXPECT_EQ(vuoto->Celle()->TrovaCella_perRigaColonna(1, 1)->Codice, u"old"_s);
}

TEST(OrdinamentoCelle, SectorsSideBySideShareOneSequence) {
    // Two sectors of 2 x 2 side by side, the second with a hidden spot that consumes no column.
    auto a = Settore({{1, 1, true}, {1, 2, true}, {2, 1, true}, {2, 2, true}});
    auto b = Settore({{1, 1, false}, {1, 2, true}, {2, 1, true}, {2, 2, true}});
    // The description gets raw pointers while a and b keep ownership, so both sectors must live as
    // long as it is used.
    TOrdinamentoPiuSettori_DescrizioneGriglia d;
    d.Add(0, 0, a.get());
    d.Add(0, 1, b.get());
    // The size follows from the zero-based positions: a sector at (0, 1) makes 1 row and 2 columns
    // of sectors, not of spots.
    EXPECT_EQ(d.FRighe, 1);
    EXPECT_EQ(d.FColonne, 2);
    EXPECT_EQ(d.TrovaSettore(0, 1), b.get());
    EXPECT_EQ(d.TrovaSettore(1, 0), nullptr);
    // The sequence has to cover the sectors together: 2 rows and 2 + 2 columns. Sector b continues
    // at column C, so its (2, 2) becomes D2 with number 4 + 4 = 8.
    const auto seq = H::GeneraSequenzaDiOrdinamento(O::ColonneAZ_Righe19, 2, 4, 1);
    TOrdinamentoPiuSettori_Helper::ApplicaOrdinamentoACelle(&d, seq.get());
    EXPECT_EQ(a->Celle()->TrovaCella_perRigaColonna(2, 2)->Codice, u"B2"_s);
    EXPECT_EQ(b->Celle()->TrovaCella_perRigaColonna(1, 2)->Codice, u"C1"_s);  // the hidden (1,1) took no column
    EXPECT_EQ(b->Celle()->TrovaCella_perRigaColonna(1, 1)->Codice, u"old"_s);
    EXPECT_EQ(b->Celle()->TrovaCella_perRigaColonna(2, 2)->Codice, u"D2"_s);
    EXPECT_EQ(b->Celle()->TrovaCella_perRigaColonna(2, 2)->Numero, 8);
    TOrdinamentoPiuSettori_Helper::ApplicaOrdinamentoACelle(&d, nullptr);  // nothing happens
}

}  // namespace OrdinamentoCelle_Test_detail
