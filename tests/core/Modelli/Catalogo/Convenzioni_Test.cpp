/*
 * Checks how agreements are dated, read, written, sorted, copied and loaded at start-up. A fixture
 * fixes the clock at one known moment and gives each test its own temporary documents folder, so
 * day states and file paths are predictable. Reading tests pass JSON text straight to the reader.
 * File tests save through the writer to the path the helper gives and load it back from there. The
 * reader returns null for refused input and a list, possibly empty, for accepted input, so tests
 * assert the pointer before they use it.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QImage>

#include "../../Foundation/PathsTestFolder.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonReader_Unit.h"
#include "Modelli/Catalogo/TCalvexa_Convenzioni_JsonWriter_Unit.h"
#include "Modelli/Catalogo/TDatiDemo_Convenzioni_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Convenzioni_Test_detail {

namespace {

// 2024-07-10 10:30 local time.
const TDateTime kNow = DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 30, 0, 0);
// Midnight of the fixed day. Dates count in days, so kToday + 1 is 11 July and kToday + 0.75 is 10
// July at 18:00. The tests use such fractions to show that the time of day is ignored.
const TDateTime kToday = DateTimeCore::DateOf(kNow);

// googletest builds a new fixture for each test, so no test sees files or lists left by another.
class Convenzioni : public testing::Test {
protected:
    // The clock is fixed before the test body runs, because states and default dates are judged
    // against the current day.
    void SetUp() override { TClock::SetFixedNow(kNow); }
    // The fixed moment is set through a static call and would outlive the fixture, so it is reset
    // here for the tests that run next.
    void TearDown() override { TClock::SetFixedNow(0); }

    // Gives the raw bytes, so callers can check encoding and escapes. A file that cannot be opened
    // gives an empty array, the same result as an empty file.
    static QByteArray ReadAll(const QString& a_path) {
        QFile f(a_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Wraps the given members in one object inside an array, so a case lists only its members,
    // separated by commas and without braces. The result is null when the reader refuses the text.
    static std::unique_ptr<TConvenzioni> ReadOne(const QString& a_members) {
        return TCalvexa_Convenzioni_JsonReader::Leggi(u"[{"_s + a_members + u"}]"_s);
    }

    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so the
    // folder exists for the whole test body.
    TTempDocumentsFolder FDocs;
};

}  // namespace

// A bound of 0 means no limit on that side. Both bounds are compared as days: a last day of 10
// July is still running on 10 July, while 9 July has expired.
TEST_F(Convenzioni, TemporalStateFollowsTheWholeDaysOfTheBoundsBothInclusive) {
    struct Case {
        const char* what;
        TDateTime da;
        TDateTime a;
        TConvenzioneStatoTemporale_Enum expected;
    };
    // The row with a first day of 13 July and a last day of 7 July fixes the precedence: a start
    // in the future decides before an end in the past. The 0.99 row starts at about 23:45 today,
    // later than the fixed 10:30, yet counts as running.
    const Case cases[] = {
        {"no dates", 0, 0, TConvenzioneStatoTemporale_Enum::cstInCorso},
        {"today to today", kToday, kToday + 0.9, TConvenzioneStatoTemporale_Enum::cstInCorso},
        {"first day today late in the evening", kToday + 0.99, 0, TConvenzioneStatoTemporale_Enum::cstInCorso},
        {"from tomorrow", kToday + 1, 0, TConvenzioneStatoTemporale_Enum::cstFuturo},
        {"from tomorrow to next week", kToday + 1, kToday + 7, TConvenzioneStatoTemporale_Enum::cstFuturo},
        {"only a last day of yesterday", 0, kToday - 1, TConvenzioneStatoTemporale_Enum::cstScaduta},
        {"last day today", 0, kToday, TConvenzioneStatoTemporale_Enum::cstInCorso},
        {"first day in the future, last in the past", kToday + 3, kToday - 3,
         TConvenzioneStatoTemporale_Enum::cstFuturo},
        {"last week to yesterday", kToday - 7, kToday - 1, TConvenzioneStatoTemporale_Enum::cstScaduta},
    };
    for (const Case& c : cases) {
        TConvenzione conv;
        conv.SetDataDa(c.da);
        conv.SetDataA(c.a);
        // The row's label is streamed into the failure message, since the loop would otherwise not
        // show which case failed.
        EXPECT_EQ(conv.DeterminaStatoTemporale(), c.expected) << c.what;
    }
}

// PreparaPerAggiungi sets the dates, the state and a new id and clears the name, but leaves the
// percentage alone. The percentage and the name are filled in first so that both effects show.
TEST_F(Convenzioni, ANewAgreementCoversTodayAndTomorrow) {
    TConvenzione conv;
    conv.SetPerc(Currency(15));
    conv.SetNome(u"x"_s);
    conv.PreparaPerAggiungi();
    EXPECT_EQ(conv.DeterminaStatoTemporale(), TConvenzioneStatoTemporale_Enum::cstInCorso);
    // Both bounds count, so 10 to 11 July is 11 - 10 + 1 = 2 days.
    EXPECT_EQ(conv.DataDaA_ToDisplayText(true), u"Da 10/07/2024 a 11/07/2024 (2 giorni)"_s);
    EXPECT_EQ(conv.Stato(), kConvenzione_Stato_Attiva);
    EXPECT_EQ(conv.Perc(), Currency(15));  // not touched
    EXPECT_TRUE(conv.Nome().isEmpty());
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(conv.ConvenzioneId().size(), 38);
}

// Goes through the four combinations of bounds on one object, so the order of the setters matters:
// none, first day only, both, last day only.
TEST_F(Convenzioni, ValidityTextNamesTheBoundsThatAreSet) {
    TConvenzione conv;
    // With no dates at all, the flag chooses between two wordings.
    EXPECT_EQ(conv.DataDaA_ToDisplayText(true), u"Convenzione non limitata"_s);
    EXPECT_EQ(conv.DataDaA_ToDisplayText(false), u"Date non specificate"_s);
    conv.SetDataDa(kToday + 0.75);
    EXPECT_EQ(conv.DataDaA_ToDisplayText(false), u"Da 10/07/2024"_s);
    // The end is at about 02:24 and the start at 18:00 of the same day. Subtracting the raw values
    // would give a negative span, but whole days give 10 - 10 + 1 = 1.
    conv.SetDataA(kToday + 0.1);
    EXPECT_EQ(conv.DataDaA_ToDisplayText(false), u"Da 10/07/2024 a 10/07/2024 (1 giorno)"_s);
    // Starts at -1 so that the 1 expected below can only come from the call.
    int32_t gg = -1;
    EXPECT_TRUE(conv.GetNumeroDiGiorni(gg));
    EXPECT_EQ(gg, 1);
    conv.SetDataDa(0);
    EXPECT_EQ(conv.DataDaA_ToDisplayText(true), u"Fino a 10/07/2024"_s);
    // A day count needs both bounds. Without the first day the call returns false and also
    // overwrites the earlier 1 with 0, so callers never keep a stale count.
    EXPECT_FALSE(conv.GetNumeroDiGiorni(gg));
    EXPECT_EQ(gg, 0);
}

// The move happens when the description holds nothing but a usable percentage and no percentage is
// already set; the description is then emptied. Otherwise both values stay as read.
TEST_F(Convenzioni, ADiscountWrittenOnlyInTheDescriptionMovesToThePercentage) {
    struct Case {
        QString members;
        Currency perc;
        QString descrizione;
    };
    // The second row accepts spaces and a decimal comma: 12,5 is stored as raw 125000, four
    // implied decimals. 150% and 0% are not taken as discounts and remain as text. In the last row
    // the explicit 5 wins and the description keeps its 10%.
    const Case cases[] = {
        {u"\"ConvenzioneDescrizione\":\"10%\""_s, Currency(10), QString()},
        {u"\"ConvenzioneDescrizione\":\" 12,5 % \""_s, Currency::FromRaw(125000), QString()},
        {u"\"ConvenzioneDescrizione\":\"150%\""_s, Currency(0), u"150%"_s},
        {u"\"ConvenzioneDescrizione\":\"Hotel\""_s, Currency(0), u"Hotel"_s},
        {u"\"ConvenzioneDescrizione\":\"0%\""_s, Currency(0), u"0%"_s},
        {u"\"convenzionePerc\":5.0,\"ConvenzioneDescrizione\":\"10%\""_s, Currency(5), u"10%"_s},
    };
    for (const Case& c : cases) {
        const auto list = ReadOne(c.members);
        ASSERT_TRUE(list) << c.members.toStdString();
        // The array holds plain pointers to items of the list, so the list must stay alive while
        // conv is used.
        const TConvenzione* conv = list->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO)[0];
        EXPECT_EQ(conv->Perc(), c.perc) << c.members.toStdString();
        EXPECT_EQ(conv->Descrizione(), c.descrizione) << c.members.toStdString();
    }
}

// One bad element or member makes the reader refuse the whole text: no partial list is returned.
TEST_F(Convenzioni, ReadingRefusesWhatIsNotAnArrayOfAgreements) {
    // The later rows each hold one value of the wrong form: a colour that is not a number, a date
    // that cannot be read, a percentage given as a word and a state with a fraction.
    const QString texts[] = {
        u"{\"convenzioni\":[{\"ConvenzioneNome\":\"A\"}]}"_s,  // an object root, even holding an array
        u"not json"_s,
        u"[{\"ConvenzioneNome\":\"A\"}, 3]"_s,  // an element that is not an object
        u"[{\"ConvenzioneColore\":\"red\"}]"_s,
        u"[{\"ConvenzioneDataDa\":\"yesterday\"}]"_s,
        u"[{\"convenzionePerc\":\"ten\"}]"_s,
        u"[{\"ConvenzioneStato\":1.5}]"_s,
    };
    for (const QString& t : texts) EXPECT_EQ(TCalvexa_Convenzioni_JsonReader::Leggi(t), nullptr) << t.toStdString();
    // An empty array is valid and gives a list of zero items, which keeps "no agreements" distinct
    // from the null of a failed read.
    const auto empty = TCalvexa_Convenzioni_JsonReader::Leggi(u"[]"_s);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
}

// CreaDaFile is called on a reader object because the reason for a failure is kept in that
// object's messages.
TEST_F(Convenzioni, AMissingFileGivesNullWithItsMessage) {
    const QString path = FDocs.Path() + u"/none/convenzioni.json"_s;
    TCalvexa_Convenzioni_JsonReader reader;
    EXPECT_EQ(reader.CreaDaFile(path), nullptr);
    // An ASSERT, not an EXPECT, since the next line indexes the first message.
    ASSERT_EQ(reader.Messages().size(), 1);
    EXPECT_EQ(reader.Messages()[0], u"Il file \"Convenzioni\" \""_s + path + u"\" non esiste."_s);
}

// The comparison covers the complete text, so it fixes the order of the members and their spelling
// as well as their values; convenzionePerc starts with a small letter, unlike the others.
TEST_F(Convenzioni, AnEmptyAgreementIsWrittenWithEveryMemberButThePicture) {
    TConvenzioni list;
    auto conv = std::make_unique<TConvenzione>();
    // A fixed id makes the whole expected text predictable.
    conv->SetConvenzioneId(u"{11111111-2222-3333-4444-555555555555}"_s);
    (void)list.Add(std::move(conv));
    // Unset values are written rather than left out: dates as empty strings, the percentage as 0.0
    // and the colour as a number inside a string. Only the picture member is absent.
    EXPECT_EQ(TCalvexa_Convenzioni_JsonWriter::Scrivi(&list),
              u"[{\"ConvenzioneId\":\"{11111111-2222-3333-4444-555555555555}\",\"ConvenzioneNome\":\"\","
              u"\"ConvenzioneCodice\":\"\",\"ConvenzioneDescrizione\":\"\",\"convenzionePerc\":0.0,"
              u"\"ConvenzioneTelefono\":\"\",\"ConvenzioneEMail\":\"\",\"ConvenzioneColore\":\"0\","
              u"\"ConvenzioneDataDa\":\"\",\"ConvenzioneDataA\":\"\",\"ConvenzioneImageName\":\"\","
              u"\"ConvenzioneStato\":0,\"ConvenzionePartitaIVA\":\"\",\"ConvenzioneCodiceFiscale\":\"\","
              u"\"ConvenzioneNote\":\"\"}]"_s);
}

// Fills the fields with values that are hard to carry through a file, saves, inspects the raw
// bytes, loads and compares field by field. The closing check writes the loaded list again and
// expects the bytes of the file.
TEST_F(Convenzioni, AFullAgreementSurvivesTheFileUnchanged) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    TConvenzioni list;
    auto conv = std::make_unique<TConvenzione>();
    conv->SetConvenzioneId(u"{A0000000-0000-0000-0000-000000000001}"_s);
    // Accents and guillemets lie outside ASCII, and the description below holds a line feed, so
    // both must be escaped for the byte check to pass.
    conv->SetNome(u"Hôtel «Mare»"_s);
    conv->SetCodice(u"H1"_s);
    conv->SetDescrizione(u"Sconto clienti\nhotel"_s);
    conv->SetPerc(Currency::FromRaw(125000));
    conv->SetTelefono(u"+39 0541 000"_s);
    conv->SetEMail(u"a@b.it"_s);
    // As an unsigned number this is 4279312947, above the largest signed 32-bit value, 2147483647,
    // so a signed conversion on the way would show.
    conv->SetColore(0xFF112233u);
    conv->SetDataDa(kToday - 3);
    conv->SetDataA(kToday + 30);
    // The path begins with the documents folder. The file must hold the [Documents] placeholder in
    // place of that part, and reading must put the current folder back.
    conv->SetImageName(FDocs.Path() + u"/Calvexa2024/Dati/img/c.png"_s);
    conv->ModelBitmapHelper()->CopyBitmapFrom(&picture);
    conv->SetStato(kConvenzione_Stato_Sospesa);
    conv->SetPartitaIVA(u"01234567890"_s);
    conv->SetCodiceFiscale(u"RSSMRA"_s);
    conv->SetNote(u"note"_s);
    (void)list.Add(std::move(conv));
    (void)list.Add(std::make_unique<TConvenzione>());

    EXPECT_TRUE(TCalvexa_Convenzioni_JsonWriter::Salva(&list));
    // Salva and Carica take no path, so the test asks the helper for the same location in order to
    // read the bytes itself.
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false);
    const QByteArray bytes = ReadAll(path);
    // The file must not begin with the UTF-8 byte order mark.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // Rejects control characters and bytes of 128 and above. The cast is needed because char may
    // be signed, and a byte such as 0xC3 would then compare as negative.
    for (char ch : bytes) EXPECT_TRUE(uchar(ch) >= 32 && uchar(ch) < 128);
    EXPECT_TRUE(bytes.contains("\"ConvenzioneImageName\":\"[Documents]/Calvexa2024/Dati/img/c.png\""));
    EXPECT_TRUE(bytes.contains("\"ConvenzioneColore\":\"4279312947\""));
    EXPECT_TRUE(bytes.contains("\"convenzionePerc\":12.5,"));

    // Loads from disk rather than from the list still in memory, so the checks below cover both
    // writing and reading.
    const auto read = TCalvexa_Convenzioni_JsonReader::Carica();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Count(), 2);
    const TConvenzione* r = read->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO)[0];
    EXPECT_EQ(r->ConvenzioneId(), u"{A0000000-0000-0000-0000-000000000001}"_s);
    EXPECT_EQ(r->Nome(), u"Hôtel «Mare»"_s);
    EXPECT_EQ(r->Codice(), u"H1"_s);
    EXPECT_EQ(r->Descrizione(), u"Sconto clienti\nhotel"_s);
    EXPECT_EQ(r->Perc(), Currency::FromRaw(125000));
    EXPECT_EQ(r->Telefono(), u"+39 0541 000"_s);
    EXPECT_EQ(r->EMail(), u"a@b.it"_s);
    EXPECT_EQ(r->Colore(), 0xFF112233u);
    EXPECT_EQ(r->DataDa(), kToday - 3);
    EXPECT_EQ(r->DataA(), kToday + 30);
    EXPECT_EQ(r->ImageName(), FDocs.Path() + u"/Calvexa2024/Dati/img/c.png"_s);
    EXPECT_EQ(r->Stato(), kConvenzione_Stato_Sospesa);
    EXPECT_EQ(r->PartitaIVA(), u"01234567890"_s);
    EXPECT_EQ(r->CodiceFiscale(), u"RSSMRA"_s);
    EXPECT_EQ(r->Note(), u"note"_s);
    ASSERT_TRUE(r->BitmapEsiste());
    const QImage* back = r->Bitmap();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), QSize(3, 2));
    // Comparing the full rgba value checks the alpha along with the colour.
    EXPECT_EQ(back->pixel(1, 1), QColor(Qt::red).rgba());
    // A second writing gives the same text.
    EXPECT_EQ(TCalvexa_Convenzioni_JsonWriter::Scrivi(read.get()).toUtf8(), bytes);
}

// The time 15:20 is dropped, leaving 1 July. An empty date string reads as 0, the value for no
// date, and a null picture is accepted as no picture instead of making the read fail.
TEST_F(Convenzioni, DatesAreReadAsWholeDaysAndAnEmptyDateAsNone) {
    const auto list = ReadOne(
        u"\"ConvenzioneDataDa\":\"2024-07-01T15:20:00.000Z\",\"ConvenzioneDataA\":\"\",\"ConvenzioneImageBmp\":null"_s);
    ASSERT_TRUE(list);
    const TConvenzione* c = list->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO)[0];
    EXPECT_EQ(c->DataDa(), DateTimeCore::EncodeDate(2024, 7, 1));
    EXPECT_EQ(c->DataA(), 0);
    EXPECT_FALSE(c->BitmapEsiste());
}

// The second argument is the id of the agreement being edited. Its own name must not count as a
// duplicate, or saving it under an unchanged name would be refused.
TEST_F(Convenzioni, NameUniquenessIgnoresCaseAndTheEditedAgreement) {
    const auto demo = TDatiDemo_Convenzioni::CreaConvenzioniDEMO();
    const QList<TConvenzione*> items = demo->ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_NON_SPECIFICATO);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->Nome(), u"Albergo 1"_s);
    EXPECT_EQ(items[1]->Nome(), u"Azienda 2"_s);
    EXPECT_EQ(items[2]->Nome(), u"Associazione 1"_s);
    EXPECT_FALSE(demo->DeterminaSeNomeUnivoco(u"albergo 1"_s, QString()));
    // The same name that was refused above is accepted here because its only holder is the
    // excluded agreement.
    EXPECT_TRUE(demo->DeterminaSeNomeUnivoco(u"albergo 1"_s, items[0]->ConvenzioneId()));
    EXPECT_TRUE(demo->DeterminaSeNomeUnivoco(u"Albergo 2"_s, QString()));
}

// Two agreements clash when both their first and last days are equal. Overlap alone is no clash:
// 10-16 July is accepted beside 10-15 July.
TEST_F(Convenzioni, DatesUniquenessComparesWholeDays) {
    TConvenzioni list;
    auto c = std::make_unique<TConvenzione>();
    c->SetConvenzioneId(u"A"_s);
    // The fractions make the stored values differ from the whole days asked for below, so a
    // comparison of raw values would miss the match.
    c->SetDataDa(kToday + 0.2);
    c->SetDataA(kToday + 5.7);
    (void)list.Add(std::move(c));
    EXPECT_FALSE(list.DeterminaSeDateUnivoche(kToday, kToday + 5, QString()));
    EXPECT_TRUE(list.DeterminaSeDateUnivoche(kToday, kToday + 5, u"A"_s));
    EXPECT_TRUE(list.DeterminaSeDateUnivoche(kToday, kToday + 6, QString()));
}

// The return value tells whether a new id was made. A kept id must come back unchanged, since an
// agreement is recognised by it.
TEST_F(Convenzioni, AnIdOfZerosIsReplacedAndAnyOtherIdIsKept) {
    const QString missing[] = {QString(), u"{00000000-0000-0000-0000-000000000000}"_s, u"0-0"_s, u"{}"_s};
    for (const QString& id : missing) {
        TConvenzione c;
        c.SetConvenzioneId(id);
        EXPECT_TRUE(c.CreaPrimaryKey_SeNecessario()) << id.toStdString();
        EXPECT_EQ(c.ConvenzioneId().size(), 38);
        EXPECT_NE(c.ConvenzioneId(), id);
    }
    TConvenzione kept;
    // A single digit other than zero, the final A, is enough for the id to be kept.
    kept.SetConvenzioneId(u"{00000000-0000-0000-0000-00000000000A}"_s);
    EXPECT_FALSE(kept.CreaPrimaryKey_SeNecessario());
    EXPECT_EQ(kept.ConvenzioneId(), u"{00000000-0000-0000-0000-00000000000A}"_s);
}

// Items go in unsorted, with one name used twice and one agreement without a first day, so both
// the tie-break and the place of undated items show.
TEST_F(Convenzioni, ListsSortByNameOrByFirstDay) {
    TConvenzioni list;
    const auto add = [&](const QString& nome, TDateTime da) {
        auto c = std::make_unique<TConvenzione>();
        c->SetNome(nome);
        c->SetDataDa(da);
        (void)list.Add(std::move(c));
    };
    add(u"Bagni"_s, kToday + 2);
    add(u"Alba"_s, kToday + 5);
    add(u"Alba"_s, kToday + 1);
    add(u"Cala"_s, 0);
    // Turns a list into one line of name@offset, the offset being days from today: Alba starting
    // on 11 July becomes Alba@1.
    const auto names = [](const QList<TConvenzione*>& items) {
        QStringList out;
        for (const TConvenzione* c : items)
            out << c->Nome() + u"@"_s + QString::number(c->GiornoDa() - int64_t(kToday));
        return out.join(u","_s);
    };
    // An agreement without a first day has day 0, so its offset is minus the day number of today.
    const int64_t none = -int64_t(kToday);
    // Equal names are ordered by first day: Alba@1 comes before Alba@5 although it was added after
    // it.
    EXPECT_EQ(names(list.ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_Nome)),
              u"Alba@1,Alba@5,Bagni@2,Cala@"_s + QString::number(none));
    // Day 0 is the smallest, so the agreement without a first day leads the ascending order.
    EXPECT_EQ(names(list.ToArray(TConvenzioni_OrderBy_Enum::Convenzioni_OrderBy_DataDa_ASC)),
              u"Cala@"_s + QString::number(none) + u",Alba@1,Bagni@2,Alba@5"_s);
    // A value outside the enumeration must throw rather than return some default order. FAIL is
    // reached only if the call returns.
    try {
        (void)list.ToArray(TConvenzioni_OrderBy_Enum(7));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

// The copy keeps the percentage and the dates, but gets its own id so that it does not stand for
// the source.
TEST_F(Convenzioni, ACopyForAddingHasANewIdAndTheCopyPrefixBeforeTheName) {
    TConvenzione source;
    source.SetConvenzioneId(u"{A0000000-0000-0000-0000-000000000001}"_s);
    source.SetNome(u"Albergo 1"_s);
    source.SetPerc(Currency(7));
    source.SetDataDa(kToday);
    const auto copy = source.CreaCopiaPerAggiungi(nullptr, &source);
    // The copy is returned through a more general type, so the cast both checks the real type and
    // gives access to the agreement's fields.
    const auto* c = dynamic_cast<const TConvenzione*>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Nome(), u"COPIA DIAlbergo 1"_s);
    EXPECT_NE(c->ConvenzioneId(), source.ConvenzioneId());
    EXPECT_EQ(c->ConvenzioneId().size(), 38);
    EXPECT_EQ(c->Perc(), Currency(7));
    EXPECT_EQ(c->DataDa(), kToday);

    // The content comes from the second argument, not from the object the call is made on: with
    // null the result is a blank new agreement, although source has a name.
    const auto fresh = source.CreaCopiaPerAggiungi(nullptr, nullptr);
    const auto* f = dynamic_cast<const TConvenzione*>(fresh.get());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Nome().isEmpty());
    EXPECT_EQ(f->Stato(), kConvenzione_Stato_Attiva);
}

// Three agreements come back in both situations, so the count alone cannot tell them apart; the
// flag, the message and the state of the file do.
TEST_F(Convenzioni, TheStartUpLoadWritesTheDemoAgreementsOnlyWhereThereIsNoFile) {
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(false);
    // Starts as true so that the false expected below proves the call sets it.
    bool unreadable = true;
    auto list = TCalvexa_Convenzioni_JsonReader::CaricaPerAvvio(&unreadable);
    EXPECT_FALSE(unreadable);
    ASSERT_EQ(list->Count(), 3);
    // A separate load from disk shows that the demo agreements were really written, not just
    // returned.
    const auto stored = TCalvexa_Convenzioni_JsonReader::Carica();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Count(), 3);

    // A damaged file stays as it is; the demo agreements stand in for it in memory only.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "[{\"ConvenzioneNome\": broken"));
    QString message;
    list = TCalvexa_Convenzioni_JsonReader::CaricaPerAvvio(&unreadable, &message);
    EXPECT_TRUE(unreadable);
    EXPECT_TRUE(message.contains(path));
    EXPECT_EQ(list->Count(), 3);
    // Comparing the exact bytes shows that the load did not replace the damaged text, so its
    // content can still be recovered by hand.
    EXPECT_EQ(ReadAll(path), QByteArray("[{\"ConvenzioneNome\": broken"));
}

}  // namespace Convenzioni_Test_detail
