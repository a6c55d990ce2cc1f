/*
 * Checks a beach object built in memory: how it finds, orders, counts and filters its spots, what
 * size and names it reports, and how its background picture is loaded, released and copied. The
 * tests that need spots put them in a sector first, then move that sector into the beach, so a
 * spot is set up before it is handed over. Orders are compared as lists of spot ids. The picture
 * tests share one small PNG made on the fly, and those working with paths keep a documents folder
 * object alive for as long as they run.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <random>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TSpiaggia_Test_detail {
using topologia_test::Cella;
using topologia_test::Settore;

// Encodes a plain red picture through an in-memory buffer, so no picture file has to come with the
// tests. The default width of 4 is what the loading test later reads back.
QByteArray PngBytes(int a_w = 4, int a_h = 3) {
    QImage img(a_w, a_h, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// A spot with a label and the keys the code order looks at.
std::unique_ptr<TCellaNelSettore> Etichettata(const QString& a_id, const QString& a_codice, int a_fila = 0,
                                              TIconeArea_Insieme_Enum a_tipo = 11) {
    // The label, price list row and type are set here because the orders and counts below depend
    // on them; the default type 11 is counted as an umbrella.
    auto c = Cella(a_id);
    c->Codice = a_codice;
    c->FilaPerListino = a_fila;
    c->TipoCella = a_tipo;
    return c;
}

TEST(TSpiaggia, FindsHiddenSpotsButDrawingOrderLeavesThemOut) {
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    s->Add(Cella(u"{visible}"_s, 1, 1));
    s->Add(Cella(u"{hidden}"_s, 1, 2, false));
    spiaggia.Settori()->Add(std::move(s));
    // Lookup by id ignores visibility, so code holding the id of a hidden spot still reaches it.
    EXPECT_NE(spiaggia.TrovaCella_perId(u"{hidden}"_s), nullptr);
    const auto drawn = spiaggia.GeneraArrayCelle_Visibili_OrdinatePerXY();
    // Stops the test on a wrong size, since the next line reads the first element.
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0]->CellaId, u"{visible}"_s);
}

TEST(TSpiaggia, DrawingOrderTakesSectorsByBandsOfYThenX) {
    TSpiaggia spiaggia;
    const auto add = [&](const char16_t* id, float x, float y) {
        auto s = Settore(QString::fromUtf16(id), QString::fromUtf16(id));
        s->PosizioneX = x;
        s->PosizioneY = y;
        // Column 2 goes in before column 1, so an answer in plain insertion order would fail.
        s->Add(Cella(QString::fromUtf16(id) + u"-2"_s, 1, 2));
        s->Add(Cella(QString::fromUtf16(id) + u"-1"_s, 1, 1));
        spiaggia.Settori()->Add(std::move(s));
    };
    // The sectors are added in the reverse of the expected order. All the spots of one sector come
    // out before those of the next, sorted by column within it.
    add(u"low", 0, 10);
    add(u"right", 20, 0.4f);  // same band as y = 0.2
    add(u"left", 5, 0.2f);
    QStringList ids;
    for (const auto* c : spiaggia.GeneraArrayCelle_Visibili_OrdinatePerXY()) ids.append(c->CellaId);
    EXPECT_EQ(ids, (QStringList{u"left-1"_s, u"left-2"_s, u"right-1"_s, u"right-2"_s, u"low-1"_s, u"low-2"_s}));
}

TEST(TSpiaggia, MinimumDrawingArea) {
    TSpiaggia vuota;
    // With no spots to measure, the beach's own width and height come back unchanged.
    vuota.Larghezza = 70;
    vuota.Altezza = 40;
    EXPECT_EQ(vuota.CalcolaDimensioneSpiaggiaMinima(), QSizeF(70, 40));

    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    auto c = Cella(u"{C}"_s);
    c->Layout_PosX = 28;
    c->Layout_Larghezza = 2;  // right edge at 30
    c->Layout_PosY = 5;
    c->Layout_Altezza = 5;  // bottom at 10
    s->Add(std::move(c));
    spiaggia.Settori()->Add(std::move(s));
    // The spots reach 30 across and 10 down, and the answer leaves 3 more on each axis: 33 by 13.
    EXPECT_EQ(spiaggia.CalcolaDimensioneSpiaggiaMinima(), QSizeF(33, 13));
    spiaggia.Larghezza = 20;  // smaller than the spots: kept
    spiaggia.Altezza = 60;    // larger: the spots decide
    // Each axis is decided separately. The numbers fit the smaller of spot edge plus 3 and own
    // size plus 1: 21 out of 33 and 21 for the width, 13 out of 13 and 61 for the height.
    EXPECT_EQ(spiaggia.CalcolaDimensioneSpiaggiaMinima(), QSizeF(21, 13));
}

TEST(TSpiaggia, SpotIdsInCodeOrder) {
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    s->Add(Etichettata(u"{A10}"_s, u"A10"_s, 1));
    s->Add(Etichettata(u"{100}"_s, u"100"_s, 1));
    s->Add(Etichettata(u"{A2}"_s, u"A2"_s, 1));
    s->Add(Etichettata(u"{12}"_s, u"12"_s, 1));
    // Row 0 comes first although its label Z would be last, so the price list row outranks the
    // label.
    s->Add(Etichettata(u"{row0}"_s, u"Z"_s, 0));
    s->Add(Etichettata(u"{tent}"_s, u"1"_s, 1, 201));  // tents after umbrellas of the same row
    spiaggia.Settori()->Add(std::move(s));
    // One id belongs to no spot of this beach. It must stay in the list and end up last, not be
    // dropped.
    QStringList ids = {u"{A10}"_s, u"{other-beach}"_s, u"{100}"_s, u"{tent}"_s, u"{A2}"_s, u"{12}"_s, u"{row0}"_s};
    spiaggia.SpotIds_Sort_byCode(ids);
    // Within row 1 the umbrellas run 12, 100, A2, A10: numbers before letters, and digits inside a
    // label compared by value, so A2 precedes A10. The tent labelled 1 follows them because kind
    // is compared before label.
    EXPECT_EQ(
        ids, (QStringList{u"{row0}"_s, u"{12}"_s, u"{100}"_s, u"{A2}"_s, u"{A10}"_s, u"{tent}"_s, u"{other-beach}"_s}));
}

TEST(TSpiaggia, CodeOrderIsConsistentWhateverTheInputOrder) {
    // Labels that a pairwise "numbers if both are numbers" rule would put in a cycle.
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    // An example of such a cycle: 9 comes before 10 as numbers, 10 before 1x as text, and 1x
    // before 9 as text. A sort given such a rule has no valid order to reach.
    const QStringList labels = {u"9"_s, u"10"_s, u"1x"_s, u"A1B"_s, u"A10"_s, u"a2"_s,   u"A2"_s,
                                u"B"_s, u"b"_s,  u"01"_s, u"1"_s,   u"x-3"_s, u"x-12"_s, u""_s};
    QStringList ids;
    for (int i = 0; i < labels.size(); ++i) {
        const QString id = u"{%1}"_s.arg(i);
        auto c = Etichettata(id, labels[i], 1);
        // Row and column vary so that labels close to each other, such as 01 and 1, still differ
        // in place: index 9 gets row 0 and column 3, index 10 gets row 2 and column 2.
        c->RigaFisica = (i * 5) % 3;
        c->Colonna = (i * 7) % 4;
        s->Add(std::move(c));
        ids.append(id);
    }
    spiaggia.Settori()->Add(std::move(s));
    // Sorted once from insertion order, this list is the reference. No literal order is spelled
    // out, because what matters here is that each shuffle leads to the same result.
    QStringList first = ids;
    spiaggia.SpotIds_Sort_byCode(first);
    // The fixed seed repeats the same random sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 rng(42);
    for (int round = 0; round < 20; ++round) {
        // Each round starts from the unsorted ids, so it doesn't depend on the previous round's
        // result.
        QStringList shuffled = ids;
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        spiaggia.SpotIds_Sort_byCode(shuffled);
        EXPECT_EQ(shuffled, first);
    }
}

TEST(TSpiaggia, SpotsOfAPriceListRowByKindCodeAndColumn) {
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    s->Add(Etichettata(u"{b}"_s, u"B"_s, 2, 11));
    s->Add(Etichettata(u"{10}"_s, u"10"_s, 2, 11));
    s->Add(Etichettata(u"{9}"_s, u"9"_s, 2, 11));
    s->Add(Etichettata(u"{tent}"_s, u"1"_s, 2, 201));
    // Label 5 would come first by number, yet type 12 places it after all the type 11 spots, even
    // B. The tent labelled 1 is last for the same reason.
    s->Add(Etichettata(u"{red}"_s, u"5"_s, 2, 12));
    s->Add(Etichettata(u"{row3}"_s, u"1"_s, 3, 11));
    spiaggia.Settori()->Add(std::move(s));
    QStringList ids;
    for (const auto* c : spiaggia.Select_byPriceListRow(2)) ids.append(c->CellaId);
    EXPECT_EQ(ids, (QStringList{u"{9}"_s, u"{10}"_s, u"{b}"_s, u"{red}"_s, u"{tent}"_s}));
    EXPECT_EQ(spiaggia.GetMaxPriceListRow(), 3);
    EXPECT_TRUE(spiaggia.Select_byPriceListRow(7).isEmpty());
}

TEST(TSpiaggia, IdsLeaveOutWalkwaysAndGamesUnlessAsked) {
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    s->Add(Etichettata(u"{u}"_s, QString(), 0, 11));
    s->Add(Etichettata(u"{walk}"_s, QString(), 0, 651));
    s->Add(Etichettata(u"{game}"_s, QString(), 0, 602));
    s->Add(Etichettata(u"{pool}"_s, QString(), 0, 761));
    spiaggia.Settori()->Add(std::move(s));
    EXPECT_EQ(spiaggia.ToCellaIdArray(false, false), QStringList{u"{u}"_s});
    // The second flag adds walkways only together with the first: alone it changes nothing, while
    // the first alone adds the game and the pool.
    EXPECT_EQ(spiaggia.ToCellaIdArray(false, true), QStringList{u"{u}"_s});
    EXPECT_EQ(spiaggia.ToCellaIdArray(true, false), (QStringList{u"{u}"_s, u"{game}"_s, u"{pool}"_s}));
    EXPECT_EQ(spiaggia.ToCellaIdArray(true, true), (QStringList{u"{u}"_s, u"{walk}"_s, u"{game}"_s, u"{pool}"_s}));
    // The sorted list leaves out the same spots as both flags off.
    EXPECT_EQ(spiaggia.GetSpotIds_Sorted(), QStringList{u"{u}"_s});
}

TEST(TSpiaggia, CountsByIconSetAndKind) {
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    s->Add(Etichettata(u"{1}"_s, QString(), 0, 11));
    s->Add(Etichettata(u"{2}"_s, QString(), 0, 12));
    auto hidden = Etichettata(u"{3}"_s, QString(), 0, 12);
    // Hidden before the move, because afterwards the local pointer no longer owns the spot.
    hidden->Visibile = false;
    s->Add(std::move(hidden));
    s->Add(Etichettata(u"{4}"_s, QString(), 0, 401));
    spiaggia.Settori()->Add(std::move(s));
    const auto conta = spiaggia.ContaElementi();
    EXPECT_EQ(conta->Find(12)->Count(), 2);
    EXPECT_EQ(conta->ToString_PerInsiemeTipo(), u"3 x Ombrellone, 1 x Lettino"_s);
    // Both totals are 3 but cover different spots: the umbrella count includes the hidden {3},
    // while the visible count drops it and includes {4}.
    EXPECT_EQ(spiaggia.GetSpotCount_byEntity(int32_t(TIconeArea_Insieme_TipoEnum::iait_Ombrellone)), 3);
    EXPECT_EQ(spiaggia.GetSpotCount_byEntity(int32_t(TIconeArea_Insieme_TipoEnum::iait_Tenda)), 0);
    EXPECT_EQ(spiaggia.NumeroTotaleDiCelleVisibili(), 3);
}

TEST(TSpiaggia, ColumnsAndRowsOnlyForTheSecondEditor) {
    TSpiaggia spiaggia;
    auto s = Settore(u"{S}"_s);
    s->Add(Cella(u"{1}"_s, 4, 9, false));
    s->Add(Cella(u"{2}"_s, 6, 2));
    spiaggia.Settori()->Add(std::move(s));
    // Starting from -1 shows that the refused call still writes both outputs, setting them to 0.
    int32_t colonne = -1, righe = -1;
    spiaggia.VersioneEditor = 1;
    EXPECT_FALSE(spiaggia.DeterminaColonneXRighe(colonne, righe));
    EXPECT_EQ(colonne, 0);
    EXPECT_EQ(righe, 0);
    spiaggia.VersioneEditor = 2;
    EXPECT_TRUE(spiaggia.DeterminaColonneXRighe(colonne, righe));
    // The two maxima are taken independently and include hidden spots: column 9 comes from the
    // hidden {1}, row 6 from {2}.
    EXPECT_EQ(colonne, 9);
    EXPECT_EQ(righe, 6);
}

TEST(TSpiaggia, NamesAndCodes) {
    TSpiaggia spiaggia;
    EXPECT_EQ(spiaggia.GetCodiceENome(), QString());
    spiaggia.Nome = u"Lido"_s;
    EXPECT_EQ(spiaggia.GetCodiceENome(), u"Lido"_s);
    EXPECT_EQ(spiaggia.GetNome_o_Codice(), u"Lido"_s);
    spiaggia.Codice = u"A"_s;
    // The separator appears when both parts are present; with one of them empty, the other stands
    // alone.
    EXPECT_EQ(spiaggia.GetCodiceENome(), u"A | Lido"_s);
    spiaggia.Nome.clear();
    EXPECT_EQ(spiaggia.GetCodiceENome(), u"A"_s);
    EXPECT_EQ(spiaggia.GetNome_o_Codice(), u"A"_s);
    EXPECT_EQ(TSpiaggia::GetNomeModello(), u"Spiaggia"_s);
}

TEST(TSpiaggia, BackgroundPictureNameInTheUsersData) {
    topologia_test::TCartellaDocumenti docs;
    try {
        (void)TSpiaggia::GeneraNomeImmaginePerCartellaDocumenti(QString());
        // Reached if the call returns normally, so a missing exception fails the test. The catch
        // is written out because the message is checked too.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TSpiaggia].GeneraNomeImmaginePerCartellaDocumenti() ERR! spiaggiaId: null."_s);
    }
    const QString name = TSpiaggia::GeneraNomeImmaginePerCartellaDocumenti(u"{7B3904B0-062C-49F1-9D23-CD5386D221E5}"_s);
    EXPECT_TRUE(name.startsWith(docs.Stagione() + u"/Dati/Immagini/Spiagge/spi_"_s)) << name.toStdString();
    EXPECT_TRUE(name.endsWith(u".png"_s));
}

TEST(TSpiaggia, BackgroundPictureIsLoadedAndReleasedOnDemand) {
    topologia_test::TCartellaDocumenti docs;
    TSpiaggia spiaggia;
    EXPECT_FALSE(spiaggia.ImmagineDiSfondo_Carica());  // no path
    EXPECT_EQ(spiaggia.SfondoBitmap(), nullptr);
    spiaggia.ImmagineDiSfondoPercorsoENome = docs.Stagione() + u"/Dati/Immagini/Spiagge/none.png"_s;
    EXPECT_FALSE(spiaggia.ImmagineDiSfondo_Carica());  // no file

    const QString file = docs.Stagione() + u"/Dati/Immagini/Spiagge/spi_a.png"_s;
    ASSERT_TRUE(topologia_test::ScriviFile(file, PngBytes()));
    spiaggia.ImmagineDiSfondoPercorsoENome = file;
    EXPECT_TRUE(spiaggia.ImmagineDiSfondo_Carica());
    EXPECT_TRUE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
    ASSERT_NE(spiaggia.SfondoBitmap(), nullptr);
    EXPECT_EQ(spiaggia.SfondoBitmap()->width(), 4);
    // Its file can load it again: released.
    EXPECT_TRUE(spiaggia.DeallocaBitmapNonNecessarie());
    // Asking whether the picture exists doesn't load it, whereas reading it through SfondoBitmap
    // does. This check therefore has to come before that read.
    EXPECT_FALSE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
    // Loaded on demand through the property.
    ASSERT_NE(spiaggia.SfondoBitmap(), nullptr);

    // A stored path with a macro names no file as it is: the picture is kept.
    spiaggia.ImmagineDiSfondoPercorsoENome = u"[Documents]/Calvexa2024/Dati/Immagini/Spiagge/spi_a.png"_s;
    EXPECT_TRUE(spiaggia.ImmagineDiSfondo_Carica());
    EXPECT_FALSE(spiaggia.DeallocaBitmapNonNecessarie());
    EXPECT_TRUE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
    // The explicit release drops the picture even where the release of unneeded ones has just
    // refused to.
    spiaggia.ImmagineDiSfondo_Dealloca();
    EXPECT_FALSE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
}

TEST(TSpiaggia, PictureBytesStayEncodedAndTravelWithACopy) {
    TSpiaggia spiaggia;
    spiaggia.Id = u"{B}"_s;
    spiaggia.Larghezza = 12.5f;
    spiaggia.VersioneEditor = 2;
    spiaggia.GridColumns = 7;
    auto s = Settore(u"{S}"_s);
    s->Add(Cella(u"{C}"_s));
    spiaggia.Settori()->Add(std::move(s));
    const QByteArray bytes = PngBytes();
    spiaggia.SetBackgroundBitmapAsBytes(bytes);
    EXPECT_TRUE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
    // Byte equality shows that the encoded data is handed back as given, not produced again from a
    // decoded picture.
    EXPECT_EQ(spiaggia.GetBackgroundBitmapAsBytes(), bytes);

    const auto clone = spiaggia.DeepClone();
    EXPECT_EQ(clone->Id, u"{B}"_s);
    EXPECT_FLOAT_EQ(clone->Larghezza, 12.5f);
    EXPECT_EQ(clone->GridColumns, 7);
    EXPECT_EQ(clone->GetBackgroundBitmapAsBytes(), bytes);
    // Must hold before the pointers are compared, since a null result would also differ from the
    // original spot. The clone has to own a separate spot with the same id.
    ASSERT_NE(clone->TrovaCella_perId(u"{C}"_s), nullptr);
    EXPECT_NE(clone->TrovaCella_perId(u"{C}"_s), spiaggia.TrovaCella_perId(u"{C}"_s));

    TSpiaggia senza;
    // The argument is the source and the clone is the target. Copying an empty beach replaces the
    // content, so the picture and the sectors it had are gone.
    clone->DeepCopy(&senza);
    EXPECT_FALSE(clone->ImmagineDiSfondo_BitmapEsiste());
    EXPECT_EQ(clone->Settori()->Count(), 0);

    // A null source clears the current picture.
    spiaggia.ImmagineDiSfondo_CopiaDa(nullptr);
    EXPECT_FALSE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
    QImage img(2, 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::blue);
    spiaggia.ImmagineDiSfondo_CopiaDa(&img);
    EXPECT_TRUE(spiaggia.ImmagineDiSfondo_BitmapEsiste());
}

}  // namespace
