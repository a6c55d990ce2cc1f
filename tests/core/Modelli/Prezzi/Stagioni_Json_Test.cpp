/*
 * Checks how the list of seasons travels between memory, JSON text and the project's
 * stagioni.json. The first group calls the writer and reader directly and fixes the text format:
 * member order, colours, dates, escapes, pictures and the shapes that are refused. The second
 * group works in a temporary documents folder and goes through the services, from the file reader
 * and writer up to the repository and the view repository. Edits there load the whole list, change
 * it and write it back, so a file that cannot be read blocks them. Each repository write also
 * marks the server cache information as changed, if that file exists.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "../../Foundation/PathsTestFolder.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/SeasonJSONServices_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "../StagioniTestSupport.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonReader_Unit.h"
#include "Modelli/Prezzi/TCalvexa_Stagioni_JsonWriter_Unit.h"
#include "Modelli/Prezzi/TDatiDemo_Stagioni_Unit.h"

using namespace Qt::StringLiterals;

namespace Stagioni_Json_Test_detail {
using namespace stagioni_test;
using OrderBy = TStagioni_OrderBy_Enum;

// Encodes a small picture in memory, so no picture file is needed. The unusual 5 by 2 size lets a
// later check recognise the decoded image.
QByteArray Stagioni_Json_Test_PngBytes() {
    QImage image(5, 2, QImage::Format_ARGB32);
    image.fill(0xFF996633u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device open for writing; the buffer then puts the encoded data straight
    // into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A file that cannot be opened and an empty file both give an empty array, so a test that must
// tell them apart has to check existence as well.
QByteArray ReadBytes(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the names in the list's own order, because the unspecified ordering is asked for; the
// tests use this to see where an edited season ends up.
QStringList Names(const TStagioni* a_list) {
    QStringList out;
    for (const TStagione* s : a_list->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO)) out.append(s->Nome());
    return out;
}

// Turns a thrown Exception into its message so that it can be compared like any text. Exceptions
// of other types are not caught here and reach the test framework, and a call that throws nothing
// gives a marker text instead.
QString Stagioni_Json_Test_ExceptionMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<no exception>"_s;
}

template <class I>
std::shared_ptr<I> Service(const QUuid& a_iid) {
    // The template type and the identifier are passed separately, so the caller must pair an
    // interface with its own identifier.
    return TServicesDiscovery::CreateValidService<I>(a_iid);
}

// One season object's text with the given members in place of the defaults.
QString Season(const QString& a_members) {
    // The extra members go straight after the name's closing quote, so a non-empty argument must
    // begin with a comma, as in ,"stagioneColore":"".
    return u"{\"stagioneId\":\"{S}\",\"stagioneNome\":\"S\""_s + a_members + u"}"_s;
}

// ---- The JSON text --------------------------------------------------------------------------

class StagioniJson : public FixedClockTest {};  // 15 June 2024: the demo year is 2024

TEST_F(StagioniJson, DemoSeasonsAreWrittenMemberByMemberAndReadBack) {
    const auto demo = TDatiDemo_Stagioni::CreaStagioniDEMO();
    const QString text = TCalvexa_Stagioni_JsonWriter::Scrivi(demo.get());
    const QList<TStagione*> items = demo->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO);
    // The id is taken from the list and the rest is fixed text, so this pins the member order, the
    // colour written as a quoted decimal number and the dates written as UTC midnight. The closing
    // brace and comma show that nothing follows the image name.
    EXPECT_TRUE(text.startsWith(u"[{\"stagioneId\":\""_s + items[0]->StagioneId() +
                                u"\",\"stagioneNome\":\"Bassa stagione\",\"stagioneCodice\":\"\","
                                u"\"stagioneDescrizione\":\"\",\"stagioneColore\":\"4287688336\","
                                u"\"stagioneDataDa\":\"2024-05-01T00:00:00.000Z\","
                                u"\"stagioneDataA\":\"2024-06-30T00:00:00.000Z\",\"stagioneImageName\":\"\"},"_s))
        << text.toStdString();
    // The picture member is left out altogether when a season has no picture, which is why each
    // object below has 8 members and not 9.
    EXPECT_FALSE(text.contains(u"stagioneImageBmp"_s));

    const auto jv = TJSONValue::ParseJSONValue(text);
    ASSERT_TRUE(jv && jv->IsArray());
    // The array and the objects taken from it are plain pointers into the parsed value, so jv must
    // outlive them.
    const TJSONArray* ja = jv->AsArray();
    ASSERT_EQ(ja->Count(), 4);
    const char16_t* colours[] = {u"4287688336", u"4294944000", u"4294901760", u"4278190335"};
    for (int i = 0; i < 4; ++i) {
        const TJSONObject* jo = ja->Items(i)->AsObject();
        ASSERT_NE(jo, nullptr);
        // A fatal check, because the lines below address the colour by position: index 4 is the
        // fifth of the eight members.
        ASSERT_EQ(jo->Count(), 8);
        EXPECT_EQ(jo->Pairs(4).Name(), u"stagioneColore"_s);
        EXPECT_TRUE(jo->Pairs(4).JsonValue()->IsString());
        EXPECT_EQ(jo->Pairs(4).JsonValue()->Value(), QString::fromUtf16(colours[i]));
    }

    const auto back = TCalvexa_Stagioni_JsonReader::Leggi(text);
    ASSERT_NE(back, nullptr);
    // Filling a list from text must not count as an edit, or a list just loaded would look
    // unsaved.
    EXPECT_FALSE(back->Modificato());
    ASSERT_EQ(back->Count(), 4);
    const QList<TStagione*> read = back->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read[i]->StagioneId(), items[i]->StagioneId());
        EXPECT_EQ(read[i]->Nome(), items[i]->Nome());
        EXPECT_EQ(read[i]->Colore(), items[i]->Colore());
        EXPECT_EQ(read[i]->DataDa(), items[i]->DataDa());
        EXPECT_EQ(read[i]->DataA(), items[i]->DataA());
        EXPECT_TRUE(read[i]->Codice().isEmpty() && read[i]->Descrizione().isEmpty() && read[i]->ImageName().isEmpty());
        EXPECT_FALSE(read[i]->BitmapEsiste());
    }
    // Writing the list that was read gives the same text character for character, so repeated
    // loading and saving does not alter the data.
    EXPECT_EQ(TCalvexa_Stagioni_JsonWriter::Scrivi(back.get()), text);
}

// A date of 0 stands for no date. It is written as an empty string and read back as 0, both for
// the open end of Coda and for the missing start of the added season.
TEST_F(StagioniJson, ProjectWithOpenEndAndEmptyIdRoundTrips) {
    auto progetto = Progetto();
    ASSERT_TRUE(progetto->Add(Stagione(QString(), u"Senza id"_s, 0, D24(4, 30), 0)));
    const QString text = TCalvexa_Stagioni_JsonWriter::Scrivi(progetto.get());
    EXPECT_TRUE(
        text.contains(u"\"stagioneNome\":\"Coda\",\"stagioneCodice\":\"\",\"stagioneDescrizione\":\"\","
                      u"\"stagioneColore\":\"4278190335\",\"stagioneDataDa\":\"2024-09-01T00:00:00.000Z\","
                      u"\"stagioneDataA\":\"\""_s));
    const auto back = TCalvexa_Stagioni_JsonReader::Leggi(text);
    ASSERT_NE(back, nullptr);
    // The four seasons of the project keep their order and the added one stays last; its empty id
    // does not make the reader drop it.
    EXPECT_EQ(Names(back.get()), (QStringList{u"Bassa"_s, u"Media"_s, u"Alta"_s, u"Coda"_s, u"Senza id"_s}));
    const TStagione* coda = back->Find(u"{C}"_s);
    ASSERT_NE(coda, nullptr);
    EXPECT_EQ(coda->DataA(), 0);
    const TStagione* senzaId = back->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO).last();
    EXPECT_EQ(senzaId->StagioneId(), QString());  // no id is made on reading
    EXPECT_EQ(senzaId->DataDa(), 0);
    EXPECT_EQ(senzaId->Colore(), 0u);
    // The lookups of the read list are the project's.
    EXPECT_EQ(back->DeterminaStagionePerLaData(D24(8, 5)), nullptr);
    // Coda starts on 1 September 2024 and has no end, so a day in 2026 still belongs to it.
    EXPECT_EQ(back->DeterminaStagionePerLaData(D(2026, 1, 1))->Nome(), u"Coda"_s);
}

TEST_F(StagioniJson, AccentedNameIsEscapedAndReadBackUnchanged) {
    TStagioni list;
    ASSERT_TRUE(list.Add(Stagione(u"{S}"_s, u"Stagione più calda – agosto"_s, D24(8, 1), D24(8, 31))));
    const QString text = TCalvexa_Stagioni_JsonWriter::Scrivi(&list);
    EXPECT_TRUE(text.contains(u"Stagione pi\\u00F9 calda \\u2013 agosto"_s)) << text.toStdString();
    // Since the whole text is plain ASCII, the file test further down can decode its bytes as
    // Latin-1 without loss.
    for (const QChar ch : text) EXPECT_LT(ch.unicode(), 128);
    const auto back = TCalvexa_Stagioni_JsonReader::Leggi(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Find(u"{S}"_s)->Nome(), u"Stagione più calda – agosto"_s);
}

// isList tells a null result from a list. When it is false, count is not looked at.
struct ReadCase {
    const char* what;
    const char16_t* json;
    bool isList;
    int count;
};

// A root that is not an array gives null, while an empty array gives an empty list. Inside an
// array, elements that are not objects are skipped: of {A}, 12, {B}, null and "x" two seasons
// remain.
TEST_F(StagioniJson, WrongShapesReadAsNothingOrSkipTheElement) {
    const ReadCase cases[] = {
        {"empty text", u"", false, 0},
        {"not JSON", u"[{\"stagioneId\":", false, 0},
        {"root object", u"{\"stagioneId\":\"{S}\"}", false, 0},
        {"root string", u"\"[]\"", false, 0},
        {"empty array", u"[]", true, 0},
        {"a number among objects", u"[{\"stagioneId\":\"{A}\"},12,{\"stagioneId\":\"{B}\"},null,\"x\"]", true, 2},
        {"byte-order mark", u"\uFEFF[{\"stagioneId\":\"{A}\"}]", true, 1},
    };
    for (const ReadCase& c : cases) {
        const auto list = TCalvexa_Stagioni_JsonReader::Leggi(QString::fromUtf16(c.json));
        // Fatal, so a wrong null result stops the test here with the name of the case.
        ASSERT_EQ(list != nullptr, c.isList) << c.what;
        if (list) {
            EXPECT_EQ(list->Count(), c.count) << c.what;
            EXPECT_FALSE(list->Modificato()) << c.what;
        }
    }
}

// For a case that must fail, isList is false and the expected colour and date are ignored.
struct ValueCase {
    const char* what;
    const char16_t* members;
    bool isList;
    uint32_t colore;
    TDateTime dataDa;
};

// Missing or empty values become 0, but text that cannot be converted makes the reader return null
// for the whole list. 8589934591 is 0x1FFFFFFFF and keeps its low 32 bits, 0xFFFFFFFF. 23:30 on 1
// July at offset -02:00 is 01:30 UTC on 2 July, so the day stored is the 2nd.
TEST_F(StagioniJson, ColourAndDateValuesConvertOrFailTheWholeFile) {
    const ValueCase cases[] = {
        {"colour missing", u"", true, 0, 0},
        {"colour empty", u",\"stagioneColore\":\"\"", true, 0, 0},
        {"colour as text", u",\"stagioneColore\":\"4294944000\"", true, 0xFFFFA500u, 0},
        {"colour as number", u",\"stagioneColore\":4294901760", true, 0xFFFF0000u, 0},
        {"colour beyond 32 bits is cut", u",\"stagioneColore\":\"8589934591\"", true, 0xFFFFFFFFu, 0},
        {"colour a word", u",\"stagioneColore\":\"rosso\"", false, 0, 0},
        {"colour negative", u",\"stagioneColore\":\"-1\"", false, 0, 0},
        {"date written by the writer", u",\"stagioneDataDa\":\"2024-07-01T00:00:00.000Z\"", true, 0, D24(7, 1)},
        {"date with a time keeps the day", u",\"stagioneDataDa\":\"2024-07-01T22:30:00.000Z\"", true, 0, D24(7, 1)},
        {"date with an offset is taken in UTC", u",\"stagioneDataDa\":\"2024-07-01T23:30:00-02:00\"", true, 0,
         D24(7, 2)},
        {"date empty", u",\"stagioneDataDa\":\"\"", true, 0, 0},
        {"date null text", u",\"stagioneDataDa\":\"null\"", true, 0, 0},
        {"date JSON null", u",\"stagioneDataDa\":null", true, 0, 0},
        {"date a number", u",\"stagioneDataDa\":45000", true, 0, 0},
        {"date malformed", u",\"stagioneDataDa\":\"1 luglio\"", false, 0, 0},
    };
    for (const ValueCase& c : cases) {
        // A valid season goes ahead of the one under test, so a null result proves that one bad
        // value rejects the good season too.
        const QString json = u"[{\"stagioneId\":\"{OK}\"},"_s + Season(QString::fromUtf16(c.members)) + u"]"_s;
        const auto list = TCalvexa_Stagioni_JsonReader::Leggi(json);
        ASSERT_EQ(list != nullptr, c.isList) << c.what;
        if (!list) continue;
        const TStagione* s = list->Find(u"{S}"_s);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(s->Colore(), c.colore) << c.what;
        EXPECT_EQ(s->DataDa(), c.dataDa) << c.what;
    }
}

TEST_F(StagioniJson, PictureBytesAndImagePathRoundTrip) {
    // Declared first so that the temporary folders exist before any path is built from them; both
    // the writer and the reader map paths against them.
    const TTempDocumentsFolder docs;
    TStagioni list;
    auto withImage = Stagione(u"{I}"_s, u"Con immagine"_s, D24(7, 1), D24(7, 31));
    withImage->SetImageName(docs.Season() + u"/Dati/Immagini/Stagioni/sta_i.png"_s);
    const QByteArray png = Stagioni_Json_Test_PngBytes();
    withImage->SetBackgroundBitmapAsBytes(png);
    // The move hands the season over to the list, so the name and the picture must be set before
    // this line.
    ASSERT_TRUE(list.Add(std::move(withImage)));
    auto inBundle = Stagione(u"{B}"_s, u"Bundle"_s, D24(8, 1), D24(8, 31));
    inBundle->SetImageName(docs.Bundle() + u"/Immagini/Stagioni/alta.png"_s);
    ASSERT_TRUE(list.Add(std::move(inBundle)));
    auto elsewhere = Stagione(u"{E}"_s, u"Altrove"_s, D24(9, 1), D24(9, 30));
    elsewhere->SetImageName(u"/srv/immagini/x.png"_s);
    ASSERT_TRUE(list.Add(std::move(elsewhere)));

    const QString text = TCalvexa_Stagioni_JsonWriter::Scrivi(&list);
    // The start of the path is replaced by a placeholder, [Documents] or [BUNDLE], so the text
    // does not depend on where those folders are. A path outside both, such as the /srv one, is
    // written as it is.
    EXPECT_TRUE(
        text.contains(u"\"stagioneImageName\":\"[Documents]/Calvexa2024/Dati/Immagini/Stagioni/sta_i.png\","
                      u"\"stagioneImageBmp\":\""_s))
        << text.toStdString();
    // The brace right after the image name shows that a season with only a path gets no picture
    // member.
    EXPECT_TRUE(text.contains(u"\"stagioneImageName\":\"[BUNDLE]/Immagini/Stagioni/alta.png\"}"_s));
    EXPECT_TRUE(text.contains(u"\"stagioneImageName\":\"/srv/immagini/x.png\"}"_s));

    const auto back = TCalvexa_Stagioni_JsonReader::Leggi(text);
    ASSERT_NE(back, nullptr);
    TStagione* read = back->Find(u"{I}"_s);
    EXPECT_EQ(read->ImageName(), docs.Season() + u"/Dati/Immagini/Stagioni/sta_i.png"_s);
    ASSERT_TRUE(read->BitmapEsiste());
    // The bytes come back identical, so the picture is carried as stored and not encoded again.
    EXPECT_EQ(read->GetBackgroundBitmapAsBytes(), png);
    ASSERT_NE(read->Bitmap(), nullptr);
    EXPECT_EQ(read->Bitmap()->size(), QSize(5, 2));
    EXPECT_EQ(back->Find(u"{B}"_s)->ImageName(), docs.Bundle() + u"/Immagini/Stagioni/alta.png"_s);
    // An image path alone does not make a picture: BitmapEsiste depends on the embedded bytes.
    EXPECT_FALSE(back->Find(u"{B}"_s)->BitmapEsiste());

    // Undecodable picture text: the season is read without a picture.
    const auto broken =
        TCalvexa_Stagioni_JsonReader::Leggi(u"["_s + Season(u",\"stagioneImageBmp\":\"@@@\""_s) + u"]"_s);
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->Find(u"{S}"_s)->BitmapEsiste());
}

// ---- The services and the file --------------------------------------------------------------

class SeasonsRepository : public FixedClockTest {
protected:
    // The framework builds a new fixture for each test, so each one starts with its own folder and
    // no seasons file.
    TTempDocumentsFolder FDocs;
    QString SeasonsFile() const { return FDocs.Season() + u"/Dati/stagioni.json"_s; }
    QString CacheInfoFile() const { return FDocs.Season() + u"/ServerCache/sc_info.json"_s; }
    // Looks the service up on each call, so the tests do not depend on one repository object being
    // kept between a write and the next read.
    std::shared_ptr<ISeasonsRepository_LocalJSONFile> Repository() const {
        return Service<ISeasonsRepository_LocalJSONFile>(ServiceIID::ISeasonsRepository_LocalJSONFile);
    }
    // Writes the four seasons Bassa, Media, Alta and Coda as a starting point. The assertion
    // leaves only this helper when it fails; the calling test carries on.
    void SaveProject() const {
        auto progetto = Progetto();
        ASSERT_TRUE(Repository()->SaveAll(progetto.get()));
    }
};

TEST_F(SeasonsRepository, EveryLookupMakesANewServiceObject) {
    const auto a = Service<ISeasonJSONWriter>(ServiceIID::ISeasonJSONWriter);
    const auto b = Service<ISeasonJSONWriter>(ServiceIID::ISeasonJSONWriter);
    // Both objects are still alive at this point, so different addresses really mean two objects
    // and not one address used twice.
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<TSeasonsJSONWriter*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSeasonJSONReader*>(Service<ISeasonJSONReader>(ServiceIID::ISeasonJSONReader).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<TSeasonJSONFileWriter*>(Service<ISeasonJSONFileWriter>(ServiceIID::ISeasonJSONFileWriter).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<TSeasonJSONFileReader*>(Service<ISeasonJSONFileReader>(ServiceIID::ISeasonJSONFileReader).get()),
        nullptr);
    EXPECT_NE(dynamic_cast<TSeasonsRepository_LocalJSONFile*>(Repository().get()), nullptr);
}

TEST_F(SeasonsRepository, FileIsTheDataFoldersStagioniJsonWithByteOrderMark) {
    EXPECT_EQ(Repository()->GetFilePathAndName(), SeasonsFile());
    EXPECT_FALSE(QFileInfo::exists(FDocs.Season() + u"/Dati"_s));  // asking creates no folder
    // A missing file gives null, not an empty list; the insert and delete tests below build on
    // that difference.
    EXPECT_EQ(Repository()->SelectAll(), nullptr);

    auto demo = TDatiDemo_Stagioni::CreaStagioniDEMO();
    // Set by hand so that the check after the save can show that a successful write clears the
    // flag.
    demo->SetModificato(true);
    EXPECT_TRUE(Repository()->SaveAll(demo.get()));
    EXPECT_FALSE(demo->Modificato());
    const QByteArray bytes = ReadBytes(SeasonsFile());
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF["));
    // The first three bytes are the byte-order mark, and what follows must be exactly the writer's
    // text.
    EXPECT_EQ(QString::fromLatin1(bytes.mid(3)), TCalvexa_Stagioni_JsonWriter::Scrivi(demo.get()));

    const auto reader = Service<ISeasonJSONFileReader>(ServiceIID::ISeasonJSONFileReader);
    // The reader strips the byte-order mark: the text it returns starts directly with the bracket.
    EXPECT_TRUE(reader->LoadSeasonsJSONFromFile(SeasonsFile()).startsWith(u"[{\"stagioneId\""_s));
    // For a missing file the text form answers with an empty string and the list form, below, with
    // null.
    EXPECT_EQ(reader->LoadSeasonsJSONFromFile(FDocs.Path() + u"/missing.json"_s), QString());
    EXPECT_EQ(reader->LoadSeasonsFromFile(FDocs.Path() + u"/missing.json"_s), nullptr);
    const auto all = Repository()->SelectAll();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(Names(all.get()), Names(demo.get()));
    EXPECT_FALSE(all->Modificato());
}

TEST_F(SeasonsRepository, FileWriterCreatesFoldersAndRefusesNoList) {
    const auto writer = Service<ISeasonJSONFileWriter>(ServiceIID::ISeasonJSONFileWriter);
    const QString path = FDocs.Path() + u"/a/b/stagioni.json"_s;
    const auto progetto = Progetto();
    // The folders a and b do not exist yet, so a successful write means the writer created both.
    EXPECT_TRUE(writer->SaveSeasonsToFile(progetto.get(), path));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(writer->SaveSeasonsToFile(nullptr, path));
    EXPECT_TRUE(writer->SaveSeasonsJSONToFile(u"[]"_s, path));
    // The earlier, longer text is replaced entirely: only the mark and the two brackets are left.
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF[]"));
    EXPECT_FALSE(writer->SaveSeasonsJSONToFile(u"[]"_s, QString()));
}

TEST_F(SeasonsRepository, AnUnreadableFileGivesNothingAndIsNeverRewritten) {
    // One colour that is not a number makes the whole file unreadable. Insert and delete need the
    // loaded list, so they must return false and leave these bytes alone; writing a new list here
    // would destroy data the user could still repair.
    const QByteArray broken = "[{\"stagioneId\":\"{S}\",\"stagioneColore\":\"rosso\"}]";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(SeasonsFile(), broken));
    EXPECT_EQ(Repository()->SelectAll(), nullptr);
    TStagione s;
    s.SetStagioneId(u"{S}"_s);
    EXPECT_FALSE(Repository()->InsertOrUpdate(&s));
    EXPECT_FALSE(Repository()->Delete(u"{S}"_s));
    EXPECT_EQ(ReadBytes(SeasonsFile()), broken);
}

TEST_F(SeasonsRepository, EditedSeasonMovesToTheEndAndStaysTheCallers) {
    SaveProject();
    auto edited = Stagione(u"{B}"_s, u"Bassa rivista"_s, D24(5, 2), D24(6, 29));
    // The season is passed as a plain pointer and stays owned by the test, so the repository has
    // to store a copy. The old {B} goes away and the new one is appended, which moves it from
    // first to last place.
    EXPECT_TRUE(Repository()->InsertOrUpdate(edited.get()));
    EXPECT_EQ(edited->Nome(), u"Bassa rivista"_s);  // still the caller's, still whole
    auto all = Repository()->SelectAll();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(Names(all.get()), (QStringList{u"Media"_s, u"Alta"_s, u"Coda"_s, u"Bassa rivista"_s}));
    EXPECT_EQ(all->Find(u"{B}"_s)->DataDa(), D24(5, 2));

    // A season without id is appended as it is.
    TStagione nuova;
    nuova.SetNome(u"Nuova"_s);
    // An empty id matches none of the stored seasons, so the count grows from 4 to 5 and no id is
    // made up.
    EXPECT_TRUE(Repository()->InsertOrUpdate(&nuova));
    all = Repository()->SelectAll();
    EXPECT_EQ(all->Count(), 5);
    EXPECT_EQ(all->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO).last()->StagioneId(), QString());

    // An id not yet in the file is added at the end.
    auto other = Stagione(u"{X}"_s, u"Extra"_s, D24(10, 1), D24(10, 31));
    EXPECT_TRUE(Repository()->InsertOrUpdate(other.get()));
    // Six seasons: the four of the project, the one without id and {X}.
    EXPECT_EQ(Repository()->SelectAll()->Count(), 6);
    EXPECT_FALSE(Repository()->InsertOrUpdate(nullptr));
}

TEST_F(SeasonsRepository, InsertWithoutFileWritesNothing) {
    auto s = Stagione(u"{S}"_s, u"S"_s, D24(7, 1), D24(7, 2));
    // Without a file there is no list to add to, so the insert is refused; a first file is created
    // through SaveAll, and not even the data folder may appear here.
    EXPECT_FALSE(Repository()->InsertOrUpdate(s.get()));
    EXPECT_FALSE(QFileInfo::exists(SeasonsFile()));
    EXPECT_FALSE(QFileInfo::exists(FDocs.Season() + u"/Dati"_s));
}

TEST_F(SeasonsRepository, DeleteOnlyAKnownSeason) {
    SaveProject();
    const QByteArray before = ReadBytes(SeasonsFile());
    EXPECT_FALSE(Repository()->Delete(u"{UNKNOWN}"_s));
    EXPECT_FALSE(Repository()->Delete(QString()));
    EXPECT_FALSE(Repository()->Delete(u"{m}"_s));  // ids are compared exactly
    // Refused deletions must leave the file byte for byte as it was.
    EXPECT_EQ(ReadBytes(SeasonsFile()), before);
    EXPECT_TRUE(Repository()->Delete(u"{M}"_s));
    EXPECT_EQ(Names(Repository()->SelectAll().get()), (QStringList{u"Bassa"_s, u"Alta"_s, u"Coda"_s}));
}

TEST_F(SeasonsRepository, FailedWriteKeepsTheListModified) {
    // A folder with the file's name makes opening it for writing fail, which provokes a write
    // error without touching permissions.
    ASSERT_TRUE(QDir().mkpath(SeasonsFile()));  // a folder where the file should be
    auto progetto = Progetto();
    progetto->SetModificato(true);
    EXPECT_FALSE(Repository()->SaveAll(progetto.get()));
    // The flag is cleared only after a successful write, so a failed save still shows as unsaved
    // changes.
    EXPECT_TRUE(progetto->Modificato());
    EXPECT_FALSE(Repository()->SaveAll(nullptr));
}

TEST_F(SeasonsRepository, EveryWriteMarksTheLocalCopyOfTheServerProjectChanged) {
    // Without the cache-information file nothing is created.
    SaveProject();
    EXPECT_FALSE(QFileInfo::exists(FDocs.Season() + u"/ServerCache"_s));

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(
        CacheInfoFile(),
        "\xEF\xBB\xBF{\"lcinfo\":{\"cacheCreateDateTime\":\"2024-06-01T08:00:00.000Z\",\"invDate\":\"\","
        "\"invCount\":0,\"projectName\":\"Lido\"}}"));
    // With the information file in place this save takes invCount from 0 to 1, and the deletion
    // below takes it to 2. The save made before the file existed is not counted.
    SaveProject();
    auto progetto = Progetto();
    EXPECT_TRUE(Repository()->Delete(u"{A}"_s));
    const auto info = TJSONObject::ParseJSONObject(ReadBytes(CacheInfoFile()));
    ASSERT_NE(info, nullptr);
    const TJSONObject* lcinfo = info->GetObject(u"lcinfo"_s);
    ASSERT_NE(lcinfo, nullptr);
    EXPECT_EQ(lcinfo->GetValue(u"inv"_s)->Value(), u"1"_s);
    EXPECT_EQ(lcinfo->GetValue(u"invCount"_s)->Value(), u"2"_s);
    // The time comes from the fixture's fixed clock and is written in UTC, which is why an exact
    // text can be expected.
    EXPECT_EQ(lcinfo->GetValue(u"invDate"_s)->Value(), u"2024-06-15T08:00:00.000Z"_s);
    // Marking the cache changes only its own members; the project name and the creation time must
    // survive the rewrite.
    EXPECT_EQ(lcinfo->GetValue(u"projectName"_s)->Value(), u"Lido"_s);
    EXPECT_EQ(lcinfo->GetValue(u"cacheCreateDateTime"_s)->Value(), u"2024-06-01T08:00:00.000Z"_s);

    // A failed write invalidates all the same.
    ASSERT_TRUE(QFile::remove(SeasonsFile()));
    ASSERT_TRUE(QDir().mkpath(SeasonsFile()));
    EXPECT_FALSE(Repository()->SaveAll(progetto.get()));
    const auto after = TJSONObject::ParseJSONObject(ReadBytes(CacheInfoFile()));
    // The third write fails because a folder blocks the file, yet the count goes from 2 to 3, so
    // the mark does not depend on the result of the write.
    EXPECT_EQ(after->GetObject(u"lcinfo"_s)->GetValue(u"invCount"_s)->Value(), u"3"_s);
}

TEST_F(SeasonsRepository, LogSinkHearsTheFileAndTheCacheMark) {
    auto logger = std::make_shared<TRecordingLogger>();
    TSeasonsRepository_LocalJSONFile repository(logger);
    // Guards the call to first() below, which needs a non-empty list. The line is already there
    // because the constructor logs the path.
    ASSERT_FALSE(logger->Lines.isEmpty());
    EXPECT_EQ(logger->Lines.first(), u"[ProjectLocalCache_Seasons] File: \""_s + SeasonsFile() + u"\"."_s);
    auto progetto = Progetto();
    EXPECT_TRUE(repository.SaveAll(progetto.get()));
    EXPECT_TRUE(
        logger->Lines.contains(u"[ProjectLocalCacheInfoController] [Invalidate] File does not exist. File: \""_s +
                               CacheInfoFile() + u"\"."_s));
    // Text that is not JSON makes loading the cache information fail. The error is logged, the
    // save still succeeds, and the damaged file is left as it is.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(CacheInfoFile(), "not json"));
    EXPECT_TRUE(repository.SaveAll(progetto.get()));  // the write's result, not the mark's
    EXPECT_TRUE(logger->Lines.contains(u"[ProjectLocalCacheInfoController] [Invalidate] ERROR! Load error. File: \""_s +
                                       CacheInfoFile() + u"\"."_s));
    EXPECT_EQ(ReadBytes(CacheInfoFile()), QByteArray("not json"));
}

TEST_F(SeasonsRepository, ViewRepositoryForwardsToTheLocalRepository) {
    TStagioni_ViewRepository view;
    // The null for a missing file passes through the view unchanged.
    EXPECT_EQ(view.SelectAll(), nullptr);
    auto progetto = Progetto();
    EXPECT_TRUE(view.SaveAll(progetto.get()));
    std::unique_ptr<TModelList_Base> all = view.SelectAll();
    ASSERT_NE(dynamic_cast<TStagioni*>(all.get()), nullptr);
    EXPECT_EQ(all->Count(), 4);

    auto nuova = Stagione(u"{N}"_s, u"Nuova"_s, D24(10, 1), D24(10, 31));
    EXPECT_TRUE(view.Insert(nuova.get()));
    nuova->SetNome(u"Nuova rivista"_s);
    // Only the name changes and the id stays {N}, so the update replaces the stored season. It was
    // already last, so its place does not change.
    EXPECT_TRUE(view.Update(nuova.get()));
    // OwnedCast takes a TObject pointer, so ownership is released from the list's base type and
    // wrapped again at once; the result is null if the object is not a TStagioni.
    auto list = OwnedCast<TStagioni>(std::unique_ptr<TObject>(view.SelectAll().release()));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Names(list.get()), (QStringList{u"Bassa"_s, u"Media"_s, u"Alta"_s, u"Coda"_s, u"Nuova rivista"_s}));
    EXPECT_TRUE(view.Delete(u"{N}"_s));
    // The second deletion finds no such id any more and returns false.
    EXPECT_FALSE(view.Delete(u"{N}"_s));
    EXPECT_FALSE(view.Insert(nullptr));
    EXPECT_FALSE(view.SaveAll(nullptr));

    // Another list type with the same base; only its class matters, not its contents.
    class TAltraLista : public TModelList_Base {
    public:
        std::unique_ptr<TModel_Base> CreateModel() const override { return nullptr; }
    } other;
    // A null list is refused with false, but a list of the wrong class raises an exception, so
    // callers have to treat the two cases differently.
    EXPECT_EQ(Stagioni_Json_Test_ExceptionMessage([&] { (void)view.SaveAll(&other); }), u"Invalid class typecast"_s);
}

}  // namespace
