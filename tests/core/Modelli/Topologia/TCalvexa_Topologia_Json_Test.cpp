/*
 * Checks the JSON form of a beach topology in both directions: models built in memory are written
 * and compared as text, texts are read and compared as model values, and round trips require the
 * second writing to equal the first. The static calls of Reader return the result alone, while an
 * instance also keeps the messages saying what was refused or skipped. Unreadable content gives a
 * null topology; file errors raise from the plain load and save, but become an outcome in the
 * _ConEsito load. Tests that use files or picture paths create a TCartellaDocumenti first and
 * build their paths from its folders.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include "Foundation/Exception_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TCalvexa_Topologia_Json_Test_detail {
using Reader = TCalvexa_Topologia_JsonReader;
using Writer = TCalvexa_Topologia_JsonWriter;

// Keeps the log in memory so that a test can count its lines. Empty lines are dropped, so the size
// of Lines counts only lines written with WriteLine.
class TRecordingLog : public ILogFileController {
public:
    void WriteLine(const QString& AText) override { Lines.append(AText); }
    void WriteEmptyLine() override {}
    QStringList Lines;
};

// One beach "A" with one sector "R" and no spots.
std::unique_ptr<TTopologia> Piccola() {
    // The fields not set here matter as much as the others: kPiccolaJSON spells out which of them
    // are still written and, by their absence, which are left out.
    auto t = std::make_unique<TTopologia>();
    t->ProgettoUID = u"{P}"_s;
    auto b = topologia_test::Spiaggia(u"{B}"_s, u"A"_s);
    b->Larghezza = 180;
    b->Altezza = 100;
    auto s = topologia_test::Settore(u"{S}"_s, u"R"_s);
    // Appears in the text as the decimal 4294901760, that is 0xFFFF0000 read as an unsigned
    // number.
    s->SettoreColore = 0xFFFF0000u;
    s->TipoCella = 12;
    s->PosizioneTestoNellaCella = 4;
    s->PosizioneX = 2;
    s->PosizioneY = 1;
    // The move leaves s null, so the sector has to be complete before this line. The same holds
    // for b just below.
    b->Settori()->Add(std::move(s));
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
    // used in a function that returns the model.
    EXPECT_TRUE(t->Spiagge()->Add(std::move(b)));
    return t;
}

// Compared character by character, so the order of the members and the style of the numbers count
// too: whole measures carry ".0", colours are decimal text, and an unset date is an empty string.
// The beach's empty "Nome" is written, while the sector's is left out.
const QString kPiccolaJSON =
    uR"({"ProgettoUID":"{P}","RevisioneUID":"","Nome":"","Descrizione":"","CreatoDa":"","DataOraDiCreazione":"",)"
    uR"("ModificatoDa":"","DataOraDiUltimaModifica":"","NumeroDiModifiche":0,"Spiagge":{"count":1,"items":[{"Id":"{B}",)"
    uR"("Nome":"","Codice":"A","posizioneOrdinale":0,"BackgroundImageMode":0,"Colore":"0","Larghezza":180.0,)"
    uR"("Altezza":100.0,"Settori":{"count":1,"items":[{"Id":"{S}","Codice":"R","Colore":"4294901760","tipoCella":12,)"
    uR"("posizioneTestoNellaCella":4,"backgroundOpacity":1.0,"PosX":2.0,"PosY":1.0,"LayoutRegolare":{"larghezza":0.0,)"
    uR"("altezza":0.0,"cellaLarghezza":0.0,"cellaAltezza":0.0,"cellaDistTraRighe":0.0,"cellaDistTraColonne":0.0},)"
    uR"("Celle":{"count":0,"items":[]}}]}}]}})"_s;

TEST(TCalvexa_Topologia_Json, SmallTopologyIsWrittenMemberByMember) {
    const auto t = Piccola();
    EXPECT_EQ(Writer::ScriviTopologia(t.get()), kPiccolaJSON);
}

TEST(TCalvexa_Topologia_Json, SmallTopologyReadsBackToTheSameModel) {
    const auto t = Reader::LeggiTopologia(kPiccolaJSON);
    ASSERT_NE(t, nullptr);
    // The size is asserted before each use of index 0, since a failed EXPECT would go on and read
    // past the end of the list.
    ASSERT_EQ(t->Spiagge()->Count(), 1);
    const TSpiaggia* b = t->Spiagge()->List()[0].get();
    EXPECT_EQ(b->Id, u"{B}"_s);
    EXPECT_EQ(b->Nome, QString());
    EXPECT_FLOAT_EQ(b->Larghezza, 180);
    ASSERT_EQ(b->Settori()->Count(), 1);
    const TSettore* s = b->Settori()->ReadOnlyList()[0].get();
    EXPECT_EQ(s->SettoreColore, 0xFFFF0000u);
    EXPECT_EQ(s->TipoCella, 12);
    // The sector has no "Nome" in the text. QString() compares equal to any empty string, so this
    // does not tell a null string from an empty one.
    EXPECT_EQ(s->SettoreNome, QString());
    EXPECT_FLOAT_EQ(s->BackgroundOpacity, 1.0f);
    EXPECT_EQ(s->Celle()->Count(), 0);
    // Writing the model again covers the members not compared above, among them the order number,
    // the layout and the position.
    EXPECT_EQ(Writer::ScriviTopologia(t.get()), kPiccolaJSON);
}

TEST(TCalvexa_Topologia_Json, FieldsLeftOutAndFlagsAndNonAsciiText) {
    topologia_test::TCartellaDocumenti docs;
    auto t = Piccola();
    TSpiaggia* b = t->Spiagge()->List()[0].get();
    b->Nome = u"Lido \u00C0\u00E8"_s;
    // Written as "4278255360": 0xFF00FF00 is 4278190080 for the top byte plus 65280 for the third.
    b->BackgroundColor = 0xFF00FF00u;
    b->VersioneEditor = 2;
    b->Rows = 5;
    b->GridFirstRow = 1;
    TSettore* s = b->Settori()->ReadOnlyList()[0].get();
    s->PerimeterVisible = true;
    s->FilaLogica_Offset = 3;
    s->LayoutRegolare()->Righe = 2;
    s->LayoutRegolare()->Colonne = 3;
    s->LayoutRegolare()->CalcolaAutomaticamente = true;
    // The last two numbers are row 1 and column 4, as "riga" and "colonna" show in the expected
    // text. Without a fifth argument the spot is visible.
    auto c = topologia_test::Cella(u"{C}"_s, 1, 4);
    c->Codice = u"A1"_s;
    c->Numero = 3;
    c->FilaPerListino = 2;
    // These fractions are exact in binary, so they appear in the text just as they are typed here.
    c->Layout_PosX = 1.5f;
    c->Layout_PosY = 2.25f;
    c->Layout_Larghezza = 2.5f;
    c->Layout_Altezza = 2;
    c->PacchettoPredefinitoId = u"{K}"_s;
    c->AggiungiAnche_Add(u"{X}"_s);
    c->AggiungiAnche_Add(u"{Y}"_s);
    s->Add(std::move(c));
    // Row 0, column 0 and not visible: all three members must be missing from this spot's text.
    auto hidden = topologia_test::Cella(u"{H}"_s, 0, 0, false);
    // The list has two entries but both are empty strings, so it must count as no list at all: no
    // "add_spotIds" in the text and a null pointer after reading.
    const QStringList soloVuoti = {QString(), QString()};
    hidden->AggiungiAnche_Assign(&soloVuoti);
    s->Add(std::move(hidden));

    const QString text = Writer::ScriviTopologia(t.get());
    EXPECT_TRUE(
        text.contains(uR"("Nome":"Lido \u00C0\u00E8","Codice":"A","posizioneOrdinale":0,)"
                      uR"("BackgroundImageMode":0,"backgroundColor":"4278255360","Colore":"0","Larghezza":180.0,)"
                      uR"("Altezza":100.0,"VersioneEditor":2,"Rows":5,"GridFirstRow":1,"Settori")"_s))
        << text.toStdString();
    // Flags are written as the number 1 and only when set: "backgroundVisible" does not show up
    // between the perimeter and the opacity. The same goes for zero counts and offsets, such as
    // the sector's column offset.
    EXPECT_TRUE(
        text.contains(uR"({"Id":"{S}","Codice":"R","Colore":"4294901760","tipoCella":12,)"
                      uR"("posizioneTestoNellaCella":4,"perimeterVisible":1,"backgroundOpacity":1.0,"filaLOffs":3,)"
                      uR"("PosX":2.0,"PosY":1.0,"LayoutRegolare":{"righe":2,"colonne":3,"auto":1,"larghezza":0.0,)"_s))
        << text.toStdString();
    // The match runs from the opening to the closing brace of the spot, so an extra member written
    // for an unset field would break it. The two additional ids keep the order in which they were
    // added.
    EXPECT_TRUE(text.contains(
        uR"({"cellaId":"{C}","codice":"A1","num":3,"filaPL":2,"riga":1,"colonna":4,"visibile":1,)"
        uR"("px":1.5,"py":2.25,"sw":2.5,"sh":2.0,"la":0.0,"ppreid":"{K}","add_spotIds":["{X}","{Y}"]})"_s))
        << text.toStdString();
    // Position, size and angle are written even when they are zero, unlike the row, the column and
    // the flag.
    EXPECT_TRUE(text.contains(uR"({"cellaId":"{H}","px":0.0,"py":0.0,"sw":0.0,"sh":0.0,"la":0.0})"_s))
        << text.toStdString();
    // Covers the whole text, not just the name matched above: one unescaped letter anywhere fails
    // it.
    for (QChar ch : text) EXPECT_LT(ch.unicode(), 128);

    const auto back = Reader::LeggiTopologia(text);
    ASSERT_NE(back, nullptr);
    const TSpiaggia* b2 = back->Spiagge()->List()[0].get();
    EXPECT_EQ(b2->Nome, u"Lido \u00C0\u00E8"_s);
    const TSettore* s2 = b2->Settori()->ReadOnlyList()[0].get();
    EXPECT_TRUE(s2->PerimeterVisible);
    // BackgroundVisible was never set and has no member in the text, so absence has to read as
    // false.
    EXPECT_FALSE(s2->BackgroundVisible);
    ASSERT_EQ(s2->Celle()->Count(), 2);
    EXPECT_TRUE(s2->Celle()->List()[0]->Visibile);
    EXPECT_FALSE(s2->Celle()->List()[1]->Visibile);
    // Having no additional ids is a null pointer and not an empty list, so callers must test the
    // pointer before they use it.
    EXPECT_EQ(s2->Celle()->List()[1]->AggiungiAnche(), nullptr);
    EXPECT_EQ(*s2->Celle()->List()[0]->AggiungiAnche(), (QStringList{u"{X}"_s, u"{Y}"_s}));
    EXPECT_EQ(Writer::ScriviTopologia(back.get()), text);
}

// Encodes a small picture in memory. The full round trip calls this twice, once to fill the model
// and once for the expected value, so it relies on the same picture giving the same bytes each
// time.
QByteArray TCalvexa_Topologia_Json_Test_PngBytes() {
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before save, because QImage writes to a device that is
    // already open.
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

TEST(TCalvexa_Topologia_Json, FullTopologyRoundTripsUnchanged) {
    topologia_test::TCartellaDocumenti docs;
    auto t = std::make_unique<TTopologia>();
    t->ProgettoUID = u"{P}"_s;
    t->RevisioneUID = u"{R}"_s;
    t->Nome = u"Progetto"_s;
    t->Descrizione = u"Riga 1\nRiga 2 \"citata\""_s;
    t->CreatoDa = u"admin"_s;
    // Date and time are added into one number, with the time as the fraction of a day. The 250
    // milliseconds must survive as ".250Z" in the text and come back in the same double.
    t->DataOraDiCreazione = DateTimeCore::EncodeDate(2024, 5, 3) + DateTimeCore::EncodeTime(9, 5, 31, 250);
    t->ModificatoDa = u"op"_s;
    t->DataOraDiUltimaModifica = DateTimeCore::EncodeDate(2024, 6, 1);
    t->NumeroDiModifiche = 7;
    for (int n = 0; n < 2; ++n) {
        // The ids carry the loop counters, so the checks at the end can pick one object: {B1} is
        // the second beach and {C112} is beach 1, sector 1, spot 2.
        auto b = topologia_test::Spiaggia(u"{B%1}"_s.arg(n), u"B%1"_s.arg(n), u"Spiaggia %1"_s.arg(n));
        b->PosizioneOrdinale = n + 1;
        b->BackgroundImageMode = 2;
        b->BackgroundColor = 0x80FFFFFFu;
        // The model holds the full path inside the bundle folder; the placeholder exists only in
        // the text.
        b->ImmagineDiSfondoPercorsoENome = docs.Bundle() + u"/Immagini/Spiagge/sfondo.png"_s;
        b->SetBackgroundBitmapAsBytes(TCalvexa_Topologia_Json_Test_PngBytes());
        b->Colore = 0xFF0000FFu;
        // 22/7, 0.001 and the 0.3 further down have no exact binary value, so the writer must give
        // enough digits for the reader to get the same float. If it did not, the second writing
        // could differ from the first.
        b->Larghezza = 22.0f / 7.0f;
        b->Altezza = 1e-3f;
        b->VersioneEditor = 2;
        b->Rows = 10;
        b->Columns = 12;
        b->GridFirstRow = 2;
        b->GridFirstColumn = 3;
        b->GridRows = 4;
        b->GridColumns = 5;
        for (int k = 0; k < 2; ++k) {
            auto s = topologia_test::Settore(u"{S%1%2}"_s.arg(n).arg(k), u"C%1"_s.arg(k));
            s->SettoreNome = u"Settore %1"_s.arg(k);
            s->SettoreColore = 0xFFFFFF00u;
            s->TipoCella = 16;
            s->PosizioneTestoNellaCella = 5;
            s->PerimeterVisible = true;
            s->BackgroundVisible = true;
            s->BackgroundOpacity = 0.3f;
            // Negative offsets and positions are valid and must keep their sign.
            s->FilaLogica_Offset = -2;
            s->ColonnaLogica_Offset = 4;
            s->PosizioneX = -1.25f;
            s->PosizioneY = 80;
            TSettore_LayoutRegolare* l = s->LayoutRegolare();
            l->Larghezza = 25;
            l->Altezza = 22;
            l->CalcolaAutomaticamente = true;
            l->Righe = 14;
            l->Colonne = 10;
            l->DimensioniDellaCellaFissate = true;
            l->Cella_Larghezza = 2.5f;
            l->Cella_Altezza = 22.0f / 14.0f;
            l->DistanzaTraLeRighe = 22.0f / 14.0f;
            l->DistanzaTraLeColonne = 1;
            for (int i = 0; i < 3; ++i) {
                // i != 1 hides the middle spot of each sector, so visible and hidden spots
                // alternate in the same list.
                auto c = topologia_test::Cella(u"{C%1%2%3}"_s.arg(n).arg(k).arg(i), i + 1, i + 2, i != 1);
                c->Numero = 100 + i;
                c->NumeroNelSettore = i + 1;
                c->FilaPerListino = i;
                c->PostoNellaFila = i + 3;
                c->Layout_PosX = 0.1f * float(i);
                c->Layout_PosY = -3.75f;
                c->Layout_Larghezza = 2.5f;
                c->Layout_Altezza = 1.75f;
                c->Layout_Angolo = 45;
                c->Codice = u"C%1"_s.arg(i);
                c->RisorsaId = u"{R%1}"_s.arg(i);
                c->TipoCella = 401;
                // The accented letter and the tab both need escaping in JSON; the check on {C112}
                // reads them back as real characters.
                c->Descrizione = u"d\u00E9sc \t%1"_s.arg(i);
                c->PacchettoPredefinitoId = u"{K}"_s;
                c->SogliaOccupazione = 2;
                c->AggiungiAnche_Add(u"{Z}"_s);
                s->Add(std::move(c));
            }
            // The sector is handed over only once its spots are in, because s is null after the
            // move.
            b->Settori()->Add(std::move(s));
        }
        ASSERT_TRUE(t->Spiagge()->Add(std::move(b)));
    }
    const QString first = Writer::ScriviTopologia(t.get());
    // The folder's real location is replaced by [BUNDLE] in the text, and reading puts it back, as
    // the path check on {B1} shows.
    EXPECT_TRUE(first.contains(uR"("ImmagineDiSfondoPercorsoENome":"[BUNDLE]/Immagini/Spiagge/sfondo.png")"_s));
    EXPECT_TRUE(first.contains(uR"("DataOraDiCreazione":"2024-05-03T09:05:31.250Z")"_s));
    const auto back = Reader::LeggiTopologia(first);
    ASSERT_NE(back, nullptr);
    // Equal texts cover the members that are written. One that the writer forgot would be missing
    // from both, which is why some values are also compared with the model below.
    EXPECT_EQ(Writer::ScriviTopologia(back.get()), first);
    EXPECT_DOUBLE_EQ(back->DataOraDiCreazione, t->DataOraDiCreazione);
    const TSpiaggia* b = back->Spiagge()->Find(u"{B1}"_s);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetBackgroundBitmapAsBytes(), TCalvexa_Topologia_Json_Test_PngBytes());
    EXPECT_EQ(b->ImmagineDiSfondoPercorsoENome, docs.Bundle() + u"/Immagini/Spiagge/sfondo.png"_s);
    EXPECT_FLOAT_EQ(b->Larghezza, 22.0f / 7.0f);
    const TCellaNelSettore* c = back->TrovaCella_SoloCella(u"{C112}"_s);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Descrizione, u"d\u00E9sc \t2"_s);
    // Spot 2 was given 0.1f * 2, hence 0.2. The comparison allows a few units of rounding in the
    // last place.
    EXPECT_FLOAT_EQ(c->Layout_PosX, 0.2f);
}

TEST(TCalvexa_Topologia_Json, VisibleFlagReadsOnlyTrueOrTheNumberOne) {
    struct Case {
        const char16_t* member;
        bool visible;
    };
    // The number is judged by value, so 1.0 counts as 1. A 2, the text "1", null and an absent
    // member all mean hidden, and none of them makes the topology unreadable.
    const Case cases[] = {
        {u"", false},
        {uR"(,"visibile":true)", true},
        {uR"(,"visibile":1)", true},
        {uR"(,"visibile":1.0)", true},
        {uR"(,"visibile":2)", false},
        {uR"(,"visibile":"1")", false},
        {uR"(,"visibile":false)", false},
        {uR"(,"visibile":null)", false},
        {uR"(,"visibile":0)", false},
    };
    for (const Case& c : cases) {
        // Each row brings its own leading comma, so the empty row still leaves valid JSON.
        const QString text =
            uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":1,"items":[{"Id":"{S}",)"
            uR"("Celle":{"count":1,"items":[{"cellaId":"{C}"%1}]}}]}}]}})"_s.arg(QString::fromUtf16(c.member));
        const auto t = Reader::LeggiTopologia(text);
        ASSERT_NE(t, nullptr) << text.toStdString();
        EXPECT_EQ(t->TrovaCella_SoloCella(u"{C}"_s)->Visibile, c.visible) << text.toStdString();
    }
}

TEST(TCalvexa_Topologia_Json, ColoursReadFromTextOrNumber) {
    struct Case {
        const char16_t* member;
        uint32_t colour;
    };
    // Empty, blank, null and absent all give 0. "-1" wraps to all 32 bits set, and 16711680 keeps
    // a zero top byte instead of becoming opaque. 4294901760 is above the largest signed 32-bit
    // number, so it has to be read in a wider or unsigned type.
    const Case cases[] = {
        {u"", 0u},
        {uR"(,"Colore":"")", 0u},
        {uR"(,"Colore":"  ")", 0u},
        {uR"(,"Colore":null)", 0u},
        {uR"(,"Colore":"4294901760")", 0xFFFF0000u},
        {uR"(,"Colore":4294901760)", 0xFFFF0000u},
        {uR"(,"Colore":"-1")", 0xFFFFFFFFu},
        {uR"(,"Colore":"16711680")", 0x00FF0000u},
    };
    for (const Case& c : cases) {
        const QString text =
            uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":1,"items":[{"Id":"{S}"%1}]}}]}})"_s.arg(
                QString::fromUtf16(c.member));
        const auto t = Reader::LeggiTopologia(text);
        ASSERT_NE(t, nullptr) << text.toStdString();
        EXPECT_EQ(t->Spiagge()->List()[0]->Settori()->ReadOnlyList()[0]->SettoreColore, c.colour) << text.toStdString();
    }
}

TEST(TCalvexa_Topologia_Json, RepeatedExtraSpotIdsAreReadOnce) {
    const QString text =
        uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":1,"items":[{"Id":"{S}","Celle":{"count":2,)"
        uR"("items":[{"cellaId":"{C}","add_spotIds":["a","A","a","","b"]},{"cellaId":"{D}","add_spotIds":"a"}]}}]}}]}})"_s;
    const auto t = Reader::LeggiTopologia(text);
    ASSERT_NE(t, nullptr);
    // Ids are compared without regard to case and the first spelling stays: "a" is kept, "A" and
    // the second "a" are repeats, "" is skipped and "b" is added.
    EXPECT_EQ(*t->TrovaCella_SoloCella(u"{C}"_s)->AggiungiAnche(), (QStringList{u"a"_s, u"b"_s}));
    // A plain string in place of the array is ignored: the spot is still read, with no list.
    EXPECT_EQ(t->TrovaCella_SoloCella(u"{D}"_s)->AggiungiAnche(), nullptr);
}

// Texts that are not a readable topology: nothing is read, the reader says why, nothing raises.
TEST(TCalvexa_Topologia_Json, DamagedTextsGiveNoTopologyAndAMessage) {
    // The three helpers nest: cell fills sector, which fills beach. Each case can thus damage one
    // part while everything around it stays well formed, so the refusal comes from that part.
    const auto beach = [](const QString& settori) {
        return uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Codice":"A","Settori":%1}]}})"_s.arg(settori);
    };
    const auto sector = [&](const QString& celle, const QString& extra = QString()) {
        // Both values go in with one arg call, which replaces %1 and %2 in a single pass, so a
        // percent sign inside one of them is not taken for a place marker.
        return beach(uR"({"count":1,"items":[{"Id":"{S}","Codice":"R"%1,"Celle":%2}]})"_s.arg(extra, celle));
    };
    const auto cell = [&](const QString& members) {
        return sector(uR"({"count":1,"items":[{"cellaId":"{C}"%1}]})"_s.arg(members));
    };
    // The rows go from the whole text down to single spot members. Lists of sectors and spots may
    // not hold fewer items than "count" says, as with 3 against 2. Numbers must fit their type:
    // 4294967296 is one more than 32 bits hold, 3000000000 is over 2147483647, 1.5 is not whole,
    // and 1e300 is a valid double but too large for a float.
    const QString cases[] = {
        u""_s,
        u"   "_s,
        u"{}"_s,
        u"null"_s,
        u"[1,2]"_s,
        uR"({"Spiagge":)"_s,
        uR"({"ProgettoUID":"{P}"})"_s,
        uR"({"Spiagge":"x"})"_s,
        uR"({"Spiagge":[]})"_s,
        uR"({"Spiagge":{"count":1}})"_s,
        uR"({"Spiagge":{"count":1,"items":{}}})"_s,
        uR"({"DataOraDiCreazione":"ieri","Spiagge":{"count":0,"items":[]}})"_s,
        uR"({"NumeroDiModifiche":"x","Spiagge":{"count":0,"items":[]}})"_s,
        uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","backgroundColor":"blu"}]}})"_s,
        uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Larghezza":"largo"}]}})"_s,
        beach(uR"({"count":0})"_s),
        beach(uR"({"count":1,"items":[1]})"_s),
        beach(uR"({"count":3,"items":[{"Id":"{S1}"},{"Id":"{S2}"}]})"_s),
        beach(uR"({"count":"due","items":[]})"_s),
        sector(uR"({"count":0,"items":"x"})"_s),
        sector(uR"({"count":1,"items":["x"]})"_s),
        sector(uR"({"count":2,"items":[{"cellaId":"{C}"}]})"_s),
        sector(uR"({"count":0,"items":[]})"_s, uR"(,"Colore":"rosso")"_s),
        sector(uR"({"count":0,"items":[]})"_s, uR"(,"Colore":"4294967296")"_s),
        sector(uR"({"count":0,"items":[]})"_s, uR"(,"Colore":{})"_s),
        sector(uR"({"count":0,"items":[]})"_s, uR"(,"tipoCella":[12])"_s),
        sector(uR"({"count":0,"items":[]})"_s, uR"(,"LayoutRegolare":{"righe":"tre"})"_s),
        cell(uR"(,"num":"abc")"_s),
        cell(uR"(,"num":{})"_s),
        cell(uR"(,"num":3000000000)"_s),
        cell(uR"(,"num":1.5)"_s),
        cell(uR"(,"px":"x")"_s),
        cell(uR"(,"px":1e300)"_s),
        cell(uR"(,"tipo":true)"_s),
    };
    for (const QString& text : cases) {
        // A new reader for each text, so the messages checked below cannot be left over from the
        // row before.
        Reader reader;
        EXPECT_EQ(reader.CreaTopologiaDaStringa(text), nullptr) << text.toStdString();
        EXPECT_FALSE(reader.Messages().isEmpty()) << text.toStdString();
        // The static call gives up in the same way, with null and no exception, though its caller
        // gets no messages.
        EXPECT_EQ(Reader::LeggiTopologia(text), nullptr) << text.toStdString();
    }
}

TEST(TCalvexa_Topologia_Json, ADamagedSpotIsNamedInTheMessages) {
    Reader reader;
    const QString text =
        uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":1,"items":[{"Id":"{S}","Codice":"R",)"
        uR"("Celle":{"count":2,"items":[{"cellaId":"{C1}"},{"cellaId":"{C2}","riga":"prima"}]}}]}}]}})"_s;
    EXPECT_EQ(reader.CreaTopologiaDaStringa(text), nullptr);
    const QStringList messages = reader.Messages();
    // Guards the two index accesses below.
    ASSERT_GE(messages.size(), 2);
    // The messages go from the inside out: first the spot's member with the wrong value, then the
    // sector that contains it. The intact spot {C1} adds nothing in front of them.
    EXPECT_TRUE(messages[0].startsWith(u"[Cella] \"riga\""_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(u"[Settore] "_s)) << messages[1].toStdString();
}

// Irregularities the file allows: the rest is read.
TEST(TCalvexa_Topologia_Json, BeachLevelIrregularitiesAreTolerated) {
    // The message flag is part of the rule: some irregularities are reported and others pass in
    // silence.
    struct Case {
        QString text;
        int beaches;
        int sectors;  // of the first beach
        bool message;
    };
    const QString b = uR"({"Id":"{B}","Settori":{"count":1,"items":[{"Id":"{S}"}]}})"_s;
    // A beach count of 5 with one item passes, although the same mismatch among sectors or spots
    // refuses the file. Items that are not objects are skipped with a message, and so is a
    // "Settori" that is an array. A missing "Settori", or a "LayoutRegolare" or "Celle" of the
    // wrong kind, counts as absent without a message.
    const Case cases[] = {
        {uR"({"Spiagge":{"count":5,"items":[%1]}})"_s.arg(b), 1, 1, false},
        {uR"({"Spiagge":{"items":[1,"x",%1,null]}})"_s.arg(b), 1, 1, true},
        {uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":[1]}]}})"_s, 1, 0, true},
        {uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}"}]}})"_s, 1, 0, false},
        {uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":1,"items":[{"Id":"{S}","LayoutRegolare":[1],"Celle":"x"}]}}]}})"_s,
         1, 1, false},
    };
    for (const Case& c : cases) {
        Reader reader;
        const auto t = reader.CreaTopologiaDaStringa(c.text);
        ASSERT_NE(t, nullptr) << c.text.toStdString();
        ASSERT_EQ(t->Spiagge()->Count(), c.beaches) << c.text.toStdString();
        EXPECT_EQ(t->Spiagge()->List()[0]->Settori()->Count(), c.sectors) << c.text.toStdString();
        EXPECT_EQ(!reader.Messages().isEmpty(), c.message) << c.text.toStdString();
    }
}

TEST(TCalvexa_Topologia_Json, MissingMembersReadAsEmptyValues) {
    const QString text =
        uR"({"Spiagge":{"items":[{"Settori":{"items":[{"Celle":{"items":[{}],"count":1},"count":1}],"count":1}}]}})"_s;
    // "count" after "items" is fine: members are found by name.
    const auto t = Reader::LeggiTopologia(text);
    ASSERT_NE(t, nullptr);
    const TSettore* s = t->Spiagge()->List()[0]->Settori()->ReadOnlyList()[0].get();
    EXPECT_EQ(s->SettoreId, QString());
    EXPECT_FLOAT_EQ(s->BackgroundOpacity, 0.0f);  // a stored member: missing reads as 0
    // No layout object in the text means none in the model, which is different from a layout full
    // of zeros.
    EXPECT_FALSE(s->LayoutEsiste());
    const TCellaNelSettore* c = s->Celle()->List()[0].get();
    EXPECT_EQ(c->CellaId, QString());
    EXPECT_FALSE(c->Visibile);
    EXPECT_EQ(c->TipoCella, 0);
    EXPECT_EQ(c->AggiungiAnche(), nullptr);
    // A date of 0 stands for no date; an absent member and the empty text in kPiccolaJSON both
    // lead here.
    EXPECT_DOUBLE_EQ(t->DataOraDiCreazione, 0);
}

// The grid numbers size the editor's grid and the daily grids: only what the grid editor can make
// (80 columns by 40 rows, or 40 by 80) is read; anything else leaves the whole file unread.
QString TCalvexa_Topologia_Json_Test_Griglia(int a_versione, const QString& a_spiaggia, const QString& a_cella) {
    // The members come without a comma, and one is put in front only when there is something to
    // add. The version replaces %1 first; the other two then go in together.
    return uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Codice":"A","VersioneEditor":%1%2,"Settori":{"count":1,)"
           uR"("items":[{"Id":"{S}","Codice":"R","Celle":{"count":1,"items":[{"cellaId":"{C}","visibile":1%3}]}}]}}]}})"_s
        .arg(a_versione)
        .arg(a_spiaggia.isEmpty() ? QString() : u","_s + a_spiaggia, a_cella.isEmpty() ? QString() : u","_s + a_cella);
}

TEST(TCalvexa_Topologia_Json, GridNumbersOnlyAsLargeAsTheGridEditorMakesThem) {
    struct Case {
        int versione;
        QString spiaggia;
        QString cella;
        QString messaggio;  // empty: read
    };
    // Two checks are at work. Each number has its own range: 0 to 80 for sizes, rows and columns
    // of spots, 0 to 79 for the first row and column. The pair of sizes is then checked together:
    // 80 by 41 and 41 by 80 fail although each number is in range. A size given alone passes, as
    // 80 columns without rows does.
    const Case cases[] = {
        {2, uR"("GridColumns":80,"GridRows":40)"_s, {}, {}},
        {2, uR"("GridColumns":40,"GridRows":80)"_s, {}, {}},
        {2, uR"("GridColumns":80)"_s, {}, {}},
        {2, uR"("GridFirstColumn":79,"GridFirstRow":79)"_s, {}, {}},
        {2, {}, uR"("riga":80,"colonna":80)"_s, {}},
        {2, uR"("GridColumns":80,"GridRows":41)"_s, {},
         uR"([Spiaggia] "A": "GridColumns" 80 e "GridRows" 41: )"
         uR"(la griglia è al massimo di 80 colonne per 40 file o di 40 colonne per 80 file)"_s},
        {2, uR"("GridColumns":41,"GridRows":80)"_s, {}, uR"("GridColumns" 41 e "GridRows" 80)"_s},
        {2, uR"("GridColumns":81)"_s, {}, uR"([Spiaggia] "A": "GridColumns": valore 81 fuori dai limiti (da 0 a 80))"_s},
        {2, uR"("GridRows":2000000000)"_s, {}, uR"("GridRows": valore 2000000000 fuori dai limiti (da 0 a 80))"_s},
        {2, uR"("GridRows":-1)"_s, {}, uR"("GridRows": valore -1 fuori dai limiti (da 0 a 80))"_s},
        {2, uR"("GridFirstRow":80)"_s, {}, uR"("GridFirstRow": valore 80 fuori dai limiti (da 0 a 79))"_s},
        {2, uR"("GridFirstColumn":2147483647)"_s, {},
         uR"("GridFirstColumn": valore 2147483647 fuori dai limiti (da 0 a 79))"_s},
        {2, {}, uR"("riga":81)"_s, uR"([Cella] "riga": valore 81 fuori dai limiti (da 0 a 80))"_s},
        {2, {}, uR"("colonna":2000000000)"_s, uR"([Cella] "colonna": valore 2000000000 fuori dai limiti (da 0 a 80))"_s},
        {2, {}, uR"("riga":-5)"_s, uR"([Cella] "riga": valore -5 fuori dai limiti (da 0 a 80))"_s},
        // A free editor's beach has no grid: its spots' rows and columns drive nothing.
        {1, {}, uR"("riga":2000000000,"colonna":2000000000)"_s, {}},
    };
    for (const Case& c : cases) {
        const QString text = TCalvexa_Topologia_Json_Test_Griglia(c.versione, c.spiaggia, c.cella);
        Reader reader;
        const auto t = reader.CreaTopologiaDaStringa(text);
        if (c.messaggio.isEmpty()) {
            ASSERT_NE(t, nullptr) << text.toStdString() << "\n" << reader.Messages().join(u'\n').toStdString();
            // An accepted grid must leave no message at all, so a warning on a value at the limit
            // would fail here.
            EXPECT_TRUE(reader.Messages().isEmpty()) << text.toStdString();
            ASSERT_NE(t->TrovaCella_SoloCella(u"{C}"_s), nullptr);
            // What was accepted must also be readable after being written, or saving a good
            // topology would produce a file that cannot be opened again.
            EXPECT_NE(Reader::LeggiTopologia(Writer::ScriviTopologia(t.get())), nullptr) << text.toStdString();
        } else {
            EXPECT_EQ(t, nullptr) << text.toStdString();
            const QString all = reader.Messages().join(u'\n');
            // Searches all the messages joined together, because the levels around the damaged one
            // may add their own.
            EXPECT_TRUE(all.contains(c.messaggio)) << all.toStdString();
        }
    }
}

TEST(TCalvexa_Topologia_Json, AGridBeyondTheEditorsNamesTheFileAndLeavesItAsItIs) {
    topologia_test::TCartellaDocumenti docs;
    auto log = std::make_shared<TRecordingLog>();
    const QString file = docs.Stagione() + u"/Topologia/topologia.json"_s;
    const QByteArray bytes =
        TCalvexa_Topologia_Json_Test_Griglia(2, uR"("GridColumns":200000000,"GridRows":200000000)"_s, {}).toUtf8();
    ASSERT_TRUE(topologia_test::ScriviFile(file, bytes));
    // The load with outcome does not raise for unreadable content: it returns a null topology, an
    // outcome with its message, and writes to the log it was given.
    const auto r = Reader::CaricaTopologiaDaFile_ConEsito(file, log);
    EXPECT_TRUE(r.Esito.FileNonLeggibile());
    EXPECT_EQ(r.Topologia, nullptr);
    // The message has to name the file, in quotes, as well as the value that was refused.
    EXPECT_TRUE(r.Esito.Messaggio.contains(u"\"%1\""_s.arg(file))) << r.Esito.Messaggio.toStdString();
    EXPECT_TRUE(r.Esito.Messaggio.contains(u"\"GridRows\": valore 200000000 fuori dai limiti (da 0 a 80)"_s))
        << r.Esito.Messaggio.toStdString();
    // One line in the log for the whole load, however many members are wrong: here both grid sizes
    // are.
    ASSERT_EQ(log->Lines.size(), 1);
    // A refused load must not rewrite, empty or replace the file, which may be the only copy of
    // the data.
    EXPECT_EQ(topologia_test::LeggiFile(file), bytes);
}

TEST(TCalvexa_Topologia_Json, BeyondTenBeachesTheRestIsIgnoredWithAMessage) {
    QStringList items;
    // One arg call replaces both %1 in the string, so the id and the code share the number. The
    // ids run from {B0} to {B10}.
    for (int i = 0; i < 11; ++i) items.append(uR"({"Id":"{B%1}","Codice":"C%1"})"_s.arg(i));
    Reader reader;
    const auto t = reader.CreaTopologiaDaStringa(uR"({"Spiagge":{"count":11,"items":[%1]}})"_s.arg(items.join(u',')));
    ASSERT_NE(t, nullptr);
    // The first ten in file order are kept, so {B10} is the one left out. Too many beaches is not
    // a reason to refuse the file, only to report it.
    EXPECT_EQ(t->Spiagge()->Count(), 10);
    EXPECT_EQ(t->Spiagge()->Find(u"{B10}"_s), nullptr);
    EXPECT_FALSE(reader.Messages().isEmpty());
}

TEST(TCalvexa_Topologia_Json, RepeatedIdsAreKeptAndReported) {
    Reader reader;
    const QString text =
        uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":2,"items":[)"
        uR"({"Id":"{S1}","Celle":{"count":1,"items":[{"cellaId":"{C}","tipo":12}]}},)"
        uR"({"Id":"{S2}","Celle":{"count":1,"items":[{"cellaId":"{C}","tipo":401}]}}]}}]}})"_s;
    const auto t = reader.CreaTopologiaDaStringa(text);
    ASSERT_NE(t, nullptr);
    // Both spots stay in the model, and the search by id stops at the first in file order: 12 and
    // not 401. Changing the order of the search would change which type is returned.
    EXPECT_EQ(t->GetTipoCella(u"{C}"_s), 12);
    // One message for the pair, not one for each spot.
    ASSERT_EQ(reader.Messages().size(), 1);
    EXPECT_TRUE(reader.Messages()[0].contains(u"{C}"_s));
}

TEST(TCalvexa_Topologia_Json, PicturePathsOnlyInsideTheSeasonFolderOrTheBundle) {
    topologia_test::TCartellaDocumenti docs;
    struct Case {
        QString stored;
        QString resolved;  // empty: refused
    };
    // Accepted paths come back complete and with forward slashes, whether they were stored with a
    // placeholder, in the %BUNDLE% form with backslashes, or in full inside the season's folder.
    // Refused are those that climb with "..", name another season's folder, point elsewhere or are
    // relative.
    const Case cases[] = {
        {u"[BUNDLE]/Immagini/Spiagge/a.png"_s, docs.Bundle() + u"/Immagini/Spiagge/a.png"_s},
        {u"%BUNDLE%\\Immagini\\b.png"_s, docs.Bundle() + u"/Immagini/b.png"_s},
        {u"[Documents]/Calvexa2024/Dati/Immagini/Spiagge/spi_a.png"_s,
         docs.Stagione() + u"/Dati/Immagini/Spiagge/spi_a.png"_s},
        {u"[Documents]/../../etc/passwd"_s, QString()},
        {u"[Documents]/Calvexa2024/../Altro/x.png"_s, QString()},
        {u"[Documents]/Calvexa2023/Dati/x.png"_s, QString()},
        {u"/etc/passwd"_s, QString()},
        {u"immagine.png"_s, QString()},
        {docs.Stagione() + u"/Dati/x.png"_s, docs.Stagione() + u"/Dati/x.png"_s},
    };
    for (const Case& c : cases) {
        Reader reader;
        // The path goes through TJSONString because the backslashes of the second row must be
        // escaped; put in raw, they would damage the JSON and the test would fail for the wrong
        // reason.
        const QString text =
            uR"({"Spiagge":{"count":1,"items":[{"Id":"{B}","ImmagineDiSfondoPercorsoENome":%1}]}})"_s.arg(
                TJSONString(c.stored).ToJSON());
        const auto t = reader.CreaTopologiaDaStringa(text);
        // A refused picture costs only the picture: the path becomes empty, a message is left, and
        // the topology is still read.
        ASSERT_NE(t, nullptr) << text.toStdString();
        EXPECT_EQ(t->Spiagge()->List()[0]->ImmagineDiSfondoPercorsoENome, c.resolved) << c.stored.toStdString();
        EXPECT_EQ(reader.Messages().isEmpty(), !c.resolved.isEmpty()) << c.stored.toStdString();
    }
}

TEST(TCalvexa_Topologia_Json, FilesAreWrittenAsPlainUtf8AndReadWithOrWithoutAByteOrderMark) {
    topologia_test::TCartellaDocumenti docs;
    // Nothing in this test creates the "nuova" folder before the save.
    const QString file = docs.Stagione() + u"/Topologia/nuova/topologia.json"_s;
    const auto t = Piccola();
    ASSERT_TRUE(Writer::SalvaTopologiaInFile(t.get(), file));
    const QByteArray bytes = topologia_test::LeggiFile(file);
    // Byte for byte the same text: no byte order mark in front and no line end after it.
    EXPECT_EQ(bytes, kPiccolaJSON.toUtf8());
    EXPECT_NE(Reader::CaricaTopologiaDaFile(file), nullptr);

    // EF BB BF is the UTF-8 byte order mark. The reader has to drop it, since it is not part of
    // the JSON text.
    ASSERT_TRUE(topologia_test::ScriviFile(file, QByteArray("\xEF\xBB\xBF") + bytes));
    const auto withBom = Reader::CaricaTopologiaDaFile(file);
    ASSERT_NE(withBom, nullptr);
    EXPECT_EQ(Writer::ScriviTopologia(withBom.get()), kPiccolaJSON);

    // With no topology the save answers false and the text is empty; neither raises, unlike the
    // real file errors in the next test.
    EXPECT_FALSE(Writer::SalvaTopologiaInFile(nullptr, file));
    EXPECT_EQ(Writer::ScriviTopologia(nullptr), QString());
}

TEST(TCalvexa_Topologia_Json, FileErrorsReachTheCaller) {
    topologia_test::TCartellaDocumenti docs;
    // An ordinary file used below as if it were a folder, so a path under it can be neither
    // created nor opened.
    const QString blocker = docs.Documenti() + u"/file.txt"_s;
    ASSERT_TRUE(topologia_test::ScriviFile(blocker, "x"));
    const auto t = Piccola();
    EXPECT_THROW((void)Writer::SalvaTopologiaInFile(t.get(), blocker + u"/topologia.json"_s), Exception);
    // The plain load raises for a missing file. The load with outcome, in the next test, reports
    // the same case as FileMancante.
    EXPECT_THROW((void)Reader::CaricaTopologiaDaFile(docs.Documenti() + u"/missing.json"_s), Exception);
}

// The three steps share one path and depend on their order: no file yet, then a damaged one, then
// a good one written over it.
TEST(TCalvexa_Topologia_Json, LoadWithOutcomeTellsMissingUnreadableAndRead) {
    topologia_test::TCartellaDocumenti docs;
    auto log = std::make_shared<TRecordingLog>();
    const QString file = docs.Stagione() + u"/Topologia/topologia.json"_s;

    auto missing = Reader::CaricaTopologiaDaFile_ConEsito(file, log);
    EXPECT_TRUE(missing.Esito.FileMancante());
    EXPECT_FALSE(missing.Letta());
    EXPECT_EQ(missing.Topologia, nullptr);
    EXPECT_TRUE(log->Lines.isEmpty());  // a first start is not an error

    // Two sectors are announced and none is present, which is enough to make the whole file
    // unreadable.
    const QByteArray damaged = R"({"Spiagge":{"count":1,"items":[{"Id":"{B}","Settori":{"count":2,"items":[]}}]}})";
    ASSERT_TRUE(topologia_test::ScriviFile(file, damaged));
    auto unreadable = Reader::CaricaTopologiaDaFile_ConEsito(file, log);
    EXPECT_TRUE(unreadable.Esito.FileNonLeggibile());
    EXPECT_EQ(unreadable.Topologia, nullptr);
    EXPECT_TRUE(unreadable.Esito.Messaggio.contains(file));
    EXPECT_FALSE(unreadable.Messaggi.isEmpty());
    ASSERT_EQ(log->Lines.size(), 1);
    EXPECT_TRUE(log->Lines[0].contains(u"ERR!"_s));
    EXPECT_EQ(topologia_test::LeggiFile(file), damaged);  // left as it is

    // The temporary topology lives until the end of the full expression, so the pointer stays
    // valid during the save.
    ASSERT_TRUE(Writer::SalvaTopologiaInFile(Piccola().get(), file));
    // Removes the line left by the damaged file, so the last check speaks only of the successful
    // load.
    log->Lines.clear();
    auto read = Reader::CaricaTopologiaDaFile_ConEsito(file, log);
    EXPECT_TRUE(read.Letta());
    ASSERT_NE(read.Topologia, nullptr);
    EXPECT_EQ(read.Topologia->Spiagge()->Count(), 1);
    // A good load leaves both the outcome's message and the log empty.
    EXPECT_TRUE(read.Esito.Messaggio.isEmpty());
    EXPECT_TRUE(log->Lines.isEmpty());
}

}  // namespace
