/*
 * Checks the in-memory tree of beaches, sectors and spots: lookups, counts, sorting, suggested
 * names, cloning and handing over the list. Lookup tests start from a two-beach layout built
 * afresh on each call, so an edit in one test can't reach another; the tests of limits,
 * suggestions and sorting fill a bare beach list instead. Expected values lean on the order in
 * which beaches, sectors and spots were added, because the first match wins. Changing an id,
 * number, row or icon set in the shared layout therefore shifts results in several tests at once.
 */
#include <gtest/gtest.h>

#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TTopologia_Test_detail {
using topologia_test::Cella;
using topologia_test::Settore;
using topologia_test::Spiaggia;
using TTopologia_Test_OrderBy = TElencoDiSpiagge_OrderBy_Enum;

// Reduces beaches to their ids in list order, so a sorting check compares plain strings instead of
// pointers.
QStringList Ids(const QList<TSpiaggia*>& a_spiagge) {
    QStringList out;
    for (const TSpiaggia* s : a_spiagge) out.append(s->Id);
    return out;
}

// Two beaches: A with sectors R (spots r1 visible, r2 hidden) and V (v1, own icon set 1);
// B with sector R too (spot b1).
std::unique_ptr<TTopologia> TTopologia_Test_DueSpiagge() {
    auto topologia = std::make_unique<TTopologia>();
    topologia->ProgettoUID = u"{P}"_s;
    auto a = Spiaggia(u"{A}"_s, u"A"_s, u"Alfa"_s);
    auto r = Settore(u"{SR}"_s, u"R"_s);
    r->SettoreNome = u"Rosso"_s;
    r->TipoCella = 12;
    auto r1 = Cella(u"{r1}"_s, 1, 1);
    r1->Numero = 1;
    // The absolute and the in-sector number are separate fields. Searching for 2 must hit r2
    // through Numero and v1 through NumeroNelSettore, which is why r2 carries 2 and 5.
    r1->NumeroNelSettore = 1;
    r1->TipoCella = 12;
    auto r2 = Cella(u"{r2}"_s, 2, 1, false);
    r2->Numero = 2;
    r2->NumeroNelSettore = 5;
    // Spots go into the sector before the sector goes into the beach: after std::move the local
    // pointer is null and can't be used to add more.
    r->Add(std::move(r1));
    r->Add(std::move(r2));
    auto v = Settore(u"{SV}"_s, u"V"_s);
    v->TipoCella = 11;
    auto v1 = Cella(u"{v1}"_s, 1, 1);
    v1->TipoCella = 1;
    v1->NumeroNelSettore = 2;
    v->Add(std::move(v1));
    a->Settori()->Add(std::move(r));
    a->Settori()->Add(std::move(v));
    auto b = Spiaggia(u"{B}"_s, u"B"_s, u"Beta"_s);
    // Marks B as made with editor version 2 while A keeps its default, so the editor counts
    // further down can tell the two apart.
    b->VersioneEditor = 2;
    // Same code as A's first sector under a different id, so a search by code alone is ambiguous
    // and beach order decides.
    auto br = Settore(u"{SBR}"_s, u"R"_s);
    br->Add(Cella(u"{b1}"_s, 2, 3));
    b->Settori()->Add(std::move(br));
    // EXPECT rather than ASSERT, since the fatal gtest macros return without a value and won't
    // compile in a function that returns one.
    EXPECT_TRUE(topologia->Spiagge()->Add(std::move(a)));
    EXPECT_TRUE(topologia->Spiagge()->Add(std::move(b)));
    return topologia;
}

TEST(TTopologia, EmptyTopology) {
    TTopologia topologia;
    EXPECT_EQ(topologia.GetSpiaggiaDaSelezionareAllAvvio(), nullptr);
    EXPECT_EQ(topologia.GetSpiaggiaIdDaSelezionareAllAvvio(), QString());
    EXPECT_EQ(topologia.NumeroTotaleDiCelle({}), 0);
    // Filled with junk first, so the checks below prove that both outputs were overwritten.
    QString codice = u"x"_s, nome = u"y"_s;
    EXPECT_TRUE(topologia.Spiagge()->SuggerisciNomePerNuovaSpiaggia(codice, nome));
    EXPECT_EQ(codice, u"A"_s);
    EXPECT_EQ(nome, u"Spiaggia principale"_s);
    EXPECT_FALSE(topologia.EsisteAlmenoUnaSpiaggiaCreataConEditorV1());
    EXPECT_EQ(topologia.GetTipoCella(u"{x}"_s), 0);
}

TEST(TTopologia, StartUpBeachFallsBackOnTheFirst) {
    auto topologia = TTopologia_Test_DueSpiagge();
    EXPECT_EQ(topologia->GetSpiaggiaIdDaSelezionareAllAvvio(), u"{A}"_s);
    topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{B}"_s;
    EXPECT_EQ(topologia->GetSpiaggiaIdDaSelezionareAllAvvio(), u"{B}"_s);
    // A start-up id that matches no beach is treated like an unset one: the first beach answers,
    // not null.
    topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{unknown}"_s;
    EXPECT_EQ(topologia->GetSpiaggiaIdDaSelezionareAllAvvio(), u"{A}"_s);
}

TEST(TTopologia, AtMostTenBeachesAndTheCallerKeepsTheRest) {
    TElencoDi_Spiaggia list;
    for (int i = 0; i < 10; ++i) {
        // Asked before each add: with nine beaches in the list there is still room, and the answer
        // turns false after the tenth.
        EXPECT_TRUE(list.PuoiAggiungere());
        EXPECT_TRUE(list.Add(Spiaggia(QString::number(i))));
    }
    EXPECT_FALSE(list.PuoiAggiungere());
    auto undicesima = Spiaggia(u"{11}"_s);
    // std::move is just a cast here. A refused Add must leave the pointer with the caller, so
    // reading undicesima afterwards is intended; a parameter taken by value would leave it null.
    EXPECT_FALSE(list.Add(std::move(undicesima)));
    ASSERT_NE(undicesima, nullptr);
    EXPECT_EQ(undicesima->Id, u"{11}"_s);
    EXPECT_EQ(list.Count(), 10);
    std::unique_ptr<TSpiaggia> nulla;
    EXPECT_FALSE(list.Add(std::move(nulla)));
    list.Delete(u"3"_s);
    EXPECT_EQ(list.Count(), 9);
    EXPECT_EQ(list.Find(u"3"_s), nullptr);
}

TEST(TTopologia, FindsSpotsByIdViewModelIdCodeRowAndColumn) {
    auto topologia = TTopologia_Test_DueSpiagge();
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    // ASSERT, because the pointers are dereferenced right after.
    ASSERT_TRUE(topologia->TrovaCella(u"{r2}"_s, spiaggia, settore, cella));  // hidden spots are found too
    EXPECT_EQ(spiaggia->Id, u"{A}"_s);
    EXPECT_EQ(settore->SettoreId, u"{SR}"_s);
    EXPECT_EQ(cella->CellaId, u"{r2}"_s);
    // Ids compare case-sensitively. The three pointers still hold r2's results from the call
    // above, so the null checks prove that a failed search resets them.
    EXPECT_FALSE(topologia->TrovaCella(u"{R2}"_s, spiaggia, settore, cella));
    EXPECT_EQ(spiaggia, nullptr);
    EXPECT_EQ(settore, nullptr);
    EXPECT_EQ(cella, nullptr);
    EXPECT_FALSE(topologia->TrovaCella(QString(), spiaggia, settore, cella));
    EXPECT_TRUE(topologia->IsCella(u"{b1}"_s));
    EXPECT_EQ(topologia->CellaId_to_SpiaggiaId(u"{b1}"_s), u"{B}"_s);
    EXPECT_EQ(topologia->CellaId_to_SpiaggiaId(u"{none}"_s), QString());

    // Read from the spot itself, as the layout never assigns a view model id.
    const int32_t vm = topologia->TrovaCella_SoloCella(u"{b1}"_s)->ViewModelId();
    ASSERT_TRUE(topologia->TrovaCella_per_CellaViewModelId(vm, spiaggia, settore, cella));
    EXPECT_EQ(spiaggia->Id, u"{B}"_s);
    EXPECT_EQ(cella->CellaId, u"{b1}"_s);
    EXPECT_FALSE(topologia->TrovaCella_per_CellaViewModelId(-1, spiaggia, settore, cella));

    const TSpiaggia* b = topologia->Spiagge()->Find(u"{B}"_s);
    EXPECT_EQ(b->TrovaCella_perRigaColonna(u"R"_s, 2, 3)->CellaId, u"{b1}"_s);
    // An empty sector code searches across the beach's sectors: row 2, column 1 is r2 in sector R.
    EXPECT_EQ(topologia->Spiagge()->Find(u"{A}"_s)->TrovaCella_perRigaColonna(QString(), 2, 1)->CellaId, u"{r2}"_s);
}

TEST(TTopologia, SectorsAreSearchedInTheStartUpBeachFirst) {
    auto topologia = TTopologia_Test_DueSpiagge();
    EXPECT_EQ(topologia->TrovaSettore_perSettoreCodice(u"R"_s)->SettoreId, u"{SR}"_s);
    // Both beaches have a sector coded R. Making B the start-up beach moves it ahead of A in the
    // search, so the answer changes from {SR} to {SBR}.
    topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{B}"_s;
    EXPECT_EQ(topologia->TrovaSettore_perSettoreCodice(u"R"_s)->SettoreId, u"{SBR}"_s);
    EXPECT_EQ(topologia->SettoreId_to_SpiaggiaId(u"{SV}"_s), u"{A}"_s);
    EXPECT_EQ(topologia->SettoreId_to_SpiaggiaId(u"{none}"_s), QString());
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    EXPECT_TRUE(topologia->TrovaSettore(u"{SBR}"_s, spiaggia, settore));
    EXPECT_EQ(spiaggia->Id, u"{B}"_s);
    EXPECT_FALSE(topologia->TrovaSettore(u"{none}"_s, spiaggia, settore));
    EXPECT_EQ(settore, nullptr);
}

TEST(TTopologia, IconSetFallsBackOnTheSector) {
    auto topologia = TTopologia_Test_DueSpiagge();
    // An own set of 1 gives way to the sector's, just as 0 does for r2.
    EXPECT_EQ(topologia->GetTipoCella(u"{v1}"_s), 11);  // own set 1, sector 11
    EXPECT_EQ(topologia->GetTipoCella(u"{r1}"_s), 12);
    EXPECT_EQ(topologia->GetTipoCella(u"{r2}"_s), 12);  // own set 0, sector 12
    EXPECT_EQ(topologia->GetTipoCella(u"{unknown}"_s), 0);
    EXPECT_TRUE(topologia->Is_TipoCella_Bitmap(u"{v1}"_s));
    EXPECT_FALSE(topologia->Is_TipoCella_Bitmap(u"{b1}"_s));  // sector without a set
    // The dictionary holds raw values without the sector fallback: v1 is 1 here but 11 through
    // GetTipoCella. Hidden r2 counts towards the four entries.
    const auto dict = topologia->CreateDict_CellaId_TipoCella();
    EXPECT_EQ(dict.size(), 4);
    EXPECT_EQ(dict.value(u"{v1}"_s), 1);  // the spot's own set
}

TEST(TTopologia, RepeatedSpotIdsDoNotBreakTheDictionary) {
    auto topologia = TTopologia_Test_DueSpiagge();
    auto extra = Cella(u"{r1}"_s);
    extra->TipoCella = 401;
    // The duplicate sits in the second beach, so the walk meets it last; a fill that let later
    // entries overwrite earlier ones would give 401.
    topologia->Spiagge()->Find(u"{B}"_s)->Settori()->Find(u"{SBR}"_s)->Add(std::move(extra));
    const auto dict = topologia->CreateDict_CellaId_TipoCella();
    EXPECT_EQ(dict.value(u"{r1}"_s), 12);  // the first spot of the id, as the finders answer
    EXPECT_EQ(topologia->GetTipoCella(u"{r1}"_s), 12);
}

TEST(TTopologia, SpotsByNumberAndByRows) {
    auto topologia = TTopologia_Test_DueSpiagge();
    EXPECT_EQ(topologia->TrovaCelle_CercaPerNumero_RelativoEAssoluto(QString(), 2),
              (QStringList{u"{r2}"_s, u"{v1}"_s}));
    // The filter ignores case and matches the sector's code, which drops v1; the next check
    // matches the sector's name and the in-sector number 5.
    EXPECT_EQ(topologia->TrovaCelle_CercaPerNumero_RelativoEAssoluto(u"r"_s, 2), QStringList{u"{r2}"_s});
    EXPECT_EQ(topologia->TrovaCelle_CercaPerNumero_RelativoEAssoluto(u"ROSSO"_s, 5), QStringList{u"{r2}"_s});
    // Zero finds nothing, even though b1 was never given a number.
    EXPECT_TRUE(topologia->TrovaCelle_CercaPerNumero_RelativoEAssoluto(QString(), 0).isEmpty());

    // Row 2 is listed twice and 0 matches nothing, so two spots times two entries make four.
    // Results are grouped by spot, not by entry.
    const auto inRows = topologia->EstraiCelle_CheSiTrovanoNelleRighe(u"r"_s, {2, 0, 2});
    ASSERT_EQ(inRows.size(), 4);  // r2 and b1, each once per matching entry
    EXPECT_EQ(inRows[0]->CellaId, u"{r2}"_s);
    EXPECT_EQ(inRows[1]->CellaId, u"{r2}"_s);
    EXPECT_EQ(inRows[2]->CellaId, u"{b1}"_s);
    EXPECT_TRUE(topologia->EstraiCelle_CheSiTrovanoNelleRighe(QString(), {0, -1}).isEmpty());
}

TEST(TTopologia, SectorCodesAndNames) {
    auto topologia = TTopologia_Test_DueSpiagge();
    // An empty beach id means all beaches, and the R they share is listed once.
    EXPECT_EQ(topologia->EstraiCodiciDeiSettori(QString(), true, false), (QStringList{u"R"_s, u"V"_s}));
    // With names included the result is sorted, codes and names mixed. The empty string comes from
    // sector V, which has no name.
    EXPECT_EQ(topologia->EstraiCodiciDeiSettori(u"{A}"_s, true, true),
              (QStringList{QString(), u"R"_s, u"Rosso"_s, u"V"_s}));
    // An unknown beach id yields nothing, unlike an empty one, which selects all.
    EXPECT_TRUE(topologia->EstraiCodiciDeiSettori(u"{none}"_s, true, true).isEmpty());
}

TEST(TTopologia, CountsAndIdLists) {
    auto topologia = TTopologia_Test_DueSpiagge();
    int32_t totale = 0, visibili = 0;
    topologia->ContaCella(totale, visibili);
    EXPECT_EQ(totale, 4);
    EXPECT_EQ(visibili, 3);
    // An empty list of beaches means no filter, whereas a list holding just an unknown id counts
    // 0.
    EXPECT_EQ(topologia->NumeroTotaleDiCelle({}), 4);
    EXPECT_EQ(topologia->NumeroTotaleDiCelle({u"{B}"_s}), 1);
    EXPECT_EQ(topologia->NumeroTotaleDiCelle({u"{none}"_s}), 0);
    EXPECT_EQ(topologia->ToCellaIdArray(QString())->ToArray(),
              (QStringList{u"{r1}"_s, u"{r2}"_s, u"{v1}"_s, u"{b1}"_s}));
    EXPECT_EQ(topologia->ToCellaIdArray(u"{B}"_s)->ToArray(), QStringList{u"{b1}"_s});

    TElencoDiIdStringa spots;
    // The first spot belongs to B, yet A leads the result: the order of the spots isn't kept,
    // unknown ids are skipped, and r1 and r2 give A once.
    spots.DeepCopyFrom(QStringList{u"{b1}"_s, u"{none}"_s, u"{r1}"_s, u"{r2}"_s});
    EXPECT_EQ(topologia->Spiagge()->SpotIDs_ToUniqueBeachIDs(&spots)->ToArray(), (QStringList{u"{A}"_s, u"{B}"_s}));
    // A null list is accepted and gives an empty result, not a null one.
    EXPECT_EQ(topologia->Spiagge()->SpotIDs_ToUniqueBeachIDs(nullptr)->Count(), 0);

    QString first;
    EXPECT_EQ(topologia->Spiagge()->GetCount_NumeroDiSpiaggia_v2_enabled(first), 1);
    EXPECT_EQ(first, u"{B}"_s);
    EXPECT_TRUE(topologia->EsisteAlmenoUnaSpiaggiaCreataConEditorV1());
    EXPECT_EQ(topologia->Spiagge()->GetName(u"{B}"_s), u"Beta"_s);
    EXPECT_EQ(topologia->Spiagge()->GetName(QString()), QString());
}

TEST(TTopologia, SuggestedCodeAndNameSkipThoseInUse) {
    TElencoDi_Spiaggia list;
    ASSERT_TRUE(list.Add(Spiaggia(u"{1}"_s, u"A"_s, u"Spiaggia principale"_s)));
    QString codice, nome;
    EXPECT_TRUE(list.SuggerisciNomePerNuovaSpiaggia(codice, nome));
    EXPECT_EQ(codice, u"B"_s);
    EXPECT_EQ(nome, u"Spiaggia 1"_s);
    ASSERT_TRUE(list.Add(Spiaggia(u"{2}"_s, u"b"_s, u"spiaggia 3"_s)));
    ASSERT_TRUE(list.Add(Spiaggia(u"{3}"_s, u"D"_s, u"Spiaggia 4"_s)));
    // Codes A, b and D are taken, as are the names numbered 3 and 4. C and the numbers 1 and 2 are
    // free but aren't offered: gaps are not filled. Taken entries count regardless of case.
    EXPECT_TRUE(list.SuggerisciNomePerNuovaSpiaggia(codice, nome));
    EXPECT_EQ(codice, u"E"_s);
    EXPECT_EQ(nome, u"Spiaggia 5"_s);
    EXPECT_TRUE(list.DeterminaSeCodiceGiaUtilizzato(u"d"_s, QString()));
    // The second argument is a beach to leave out of the check: {3} itself owns D, so keeping its
    // own code is no clash.
    EXPECT_FALSE(list.DeterminaSeCodiceGiaUtilizzato(u"d"_s, u"{3}"_s));
    EXPECT_TRUE(list.DeterminaSeNomeGiaUtilizzato(u"SPIAGGIA 3"_s, QString()));
}

TEST(TTopologia, BeachOrders) {
    TElencoDi_Spiaggia list;
    // Returns void, which lets it use ASSERT_TRUE. The last argument is how many visible spots the
    // beach gets, the key of one of the orders.
    const auto add = [&](const char16_t* id, const char16_t* codice, const char16_t* nome, int pos, int visibili) {
        auto s = Spiaggia(QString::fromUtf16(id), QString::fromUtf16(codice), QString::fromUtf16(nome));
        s->PosizioneOrdinale = pos;
        auto settore = Settore(QString::fromUtf16(id) + u"s"_s);
        for (int i = 0; i < visibili; ++i) settore->Add(Cella(QString::fromUtf16(id) + QString::number(i)));
        s->Settori()->Add(std::move(settore));
        ASSERT_TRUE(list.Add(std::move(s)));
    };
    add(u"{1}", u"C", u"Mare", 2, 3);
    add(u"{2}", u"A", u"Lido", 3, 1);
    add(u"{3}", u"B", u"Mare", 1, 2);
    add(u"{4}", u"B", u"Mare", 1, 2);  // equal to {3} on every key
    EXPECT_EQ(Ids(list.ToArray(TTopologia_Test_OrderBy::eds_ob_NonOrdinare)), (QStringList{u"{1}"_s, u"{2}"_s, u"{3}"_s, u"{4}"_s}));
    // Lido comes first, then the three named Mare by code: B, B, C. {3} and {4} tie completely and
    // keep the order in which they were added.
    EXPECT_EQ(Ids(list.ToArray(TTopologia_Test_OrderBy::eds_ob_NomeSpiaggia)), (QStringList{u"{2}"_s, u"{3}"_s, u"{4}"_s, u"{1}"_s}));
    EXPECT_EQ(Ids(list.ToArray(TTopologia_Test_OrderBy::eds_ob_CodiceSpiaggia)), (QStringList{u"{2}"_s, u"{3}"_s, u"{4}"_s, u"{1}"_s}));
    EXPECT_EQ(Ids(list.ToArray(TTopologia_Test_OrderBy::eds_ob_NumeroDiCelleVisibiliNellaSpiaggia)),
              (QStringList{u"{2}"_s, u"{3}"_s, u"{4}"_s, u"{1}"_s}));
    // Positions 1, 1, 2, 3 give an order unlike the three sorts above, so mixing up the keys would
    // show.
    EXPECT_EQ(Ids(list.ToArray(TTopologia_Test_OrderBy::eds_ob_PosizioneOrdinale)),
              (QStringList{u"{3}"_s, u"{4}"_s, u"{1}"_s, u"{2}"_s}));

    QStringList ids = {u"{x}"_s, u"{1}"_s, u"{y}"_s, u"{2}"_s, u"{3}"_s};
    QStringList untouched = ids;
    list.Sort_BeachIdArray(untouched, TTopologia_Test_OrderBy::eds_ob_NonOrdinare);
    EXPECT_EQ(untouched, ids);
    // Known beaches sort by position (1, 2, 3 for {3}, {1}, {2}); ids not in the list go to the
    // end in their original order.
    list.Sort_BeachIdArray(ids, TTopologia_Test_OrderBy::eds_ob_PosizioneOrdinale);
    EXPECT_EQ(ids, (QStringList{u"{3}"_s, u"{1}"_s, u"{2}"_s, u"{x}"_s, u"{y}"_s}));
    QStringList byName = {u"{1}"_s, u"{2}"_s, u"{3}"_s};
    list.Sort_BeachIdArray(byName, TTopologia_Test_OrderBy::eds_ob_NomeSpiaggia);
    EXPECT_EQ(byName, (QStringList{u"{2}"_s, u"{3}"_s, u"{1}"_s}));  // Mare B before Mare C
}

TEST(TTopologia, DeepCloneClearAndTakeOwnership) {
    auto topologia = TTopologia_Test_DueSpiagge();
    topologia->Spiagge()->SpiaggiaId_DaSelezionareAllAvvio = u"{B}"_s;
    const auto clone = topologia->Spiagge()->DeepClone();
    EXPECT_EQ(clone->Count(), 2);
    EXPECT_EQ(clone->SpiaggiaId_DaSelezionareAllAvvio, u"{B}"_s);
    // Different pointers for the same id show that the beaches were copied, not shared; the next
    // check shows that the spots came along.
    EXPECT_NE(clone->Find(u"{A}"_s), topologia->Spiagge()->Find(u"{A}"_s));
    EXPECT_NE(clone->Find(u"{A}"_s)->TrovaCella_perId(u"{r1}"_s), nullptr);

    // Moves the list out: the caller now owns it, and Spiagge() returns null from here on.
    const auto taken = topologia->TakeOwnership();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Count(), 2);
    EXPECT_EQ(topologia->Spiagge(), nullptr);
    // A topology without its list answers nothing, and never crashes.
    EXPECT_EQ(topologia->TrovaCella_SoloCella(u"{r1}"_s), nullptr);
    EXPECT_EQ(topologia->NumeroTotaleDiCelle({}), 0);
    EXPECT_EQ(topologia->ToCellaIdArray(QString())->Count(), 0);
    // No check follows: it is enough that clearing a topology without a list runs through.
    topologia->Clear();

    auto other = TTopologia_Test_DueSpiagge();
    // Unlike TakeOwnership, Clear keeps the list object and just empties it, so Spiagge() can
    // still be used.
    other->Clear();
    EXPECT_EQ(other->Spiagge()->Count(), 0);
    EXPECT_EQ(other->ProgettoUID, u"{P}"_s);  // the header stays
}

}  // namespace
