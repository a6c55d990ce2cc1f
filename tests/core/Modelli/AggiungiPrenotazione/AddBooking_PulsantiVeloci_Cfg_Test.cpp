/*
 * Checks the settings of the quick buttons for packages and prices, which are grouped by beach,
 * from the model to JSON and to the file. A model built in code is written, compared byte for byte
 * and read back; other tests give the reader hand-made documents to fix its rules on positions,
 * merging and rejection. A load gives a usable model even when the file is rejected and tells of
 * it in a result, whose ReadFailed value is passed to the next write so that the rejected file is
 * kept. Failed writes return false with a reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <unistd.h>

#include "../../Foundation/PathsTestFolder.h"
#include "Modelli/Scheda/AddBooking_PulsantiVeloci_Cfg_Unit.h"
#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_PulsantiVeloci_Cfg_Test_detail {

using TCfg = TAddBooking_PulsantiVeloci_Cfg;
using TFile = TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper;

// The file starts with these bytes, but the text from the JSON writer does not, so they are added
// just for comparisons with the file.
const QByteArray kBom("\xEF\xBB\xBF");

// Two beaches: packages on both, prices on the first.
std::unique_ptr<TCfg> DueSpiagge() {
    auto cfg = std::make_unique<TCfg>();
    auto p1 = std::make_unique<TPacchetto_SelezioneVeloce_Item>();
    p1->PacchettoId = u"{PK1}"_s;
    p1->PosizioneOrdinaleB1 = 1;
    p1->DisplayText = u"Città"_s;
    cfg->PacketCfg()->Add(u"{B1}"_s, std::move(p1));
    // The item has no position of its own: Add gives it the next one. Empty items are kept and
    // written too, so a button's place is not lost.
    cfg->PacketCfg()->Add(u"{B1}"_s, std::make_unique<TPacchetto_SelezioneVeloce_Item>());  // position 2, unused
    auto p2 = std::make_unique<TPacchetto_SelezioneVeloce_Item>();
    p2->PacchettoId = u"{PK2}"_s;
    // As the first item of its beach it becomes position 1, because positions are counted beach by
    // beach.
    cfg->PacketCfg()->Add(u"{B2}"_s, std::move(p2));
    auto v1 = std::make_unique<TPrezzo_SelezioneVeloce_Item>();
    v1->Value = Currency(5);
    cfg->PricesCfg()->Add(u"{B1}"_s, std::move(v1));
    auto v2 = std::make_unique<TPrezzo_SelezioneVeloce_Item>();
    // One price has a value and mode 0, the other a mode and value 0, so a mix-up of the two
    // fields would show.
    v2->ValueMode = 3;
    cfg->PricesCfg()->Add(u"{B1}"_s, std::move(v2));
    return cfg;
}

// The accented letter is written as an escape, and a raw string keeps it as six plain characters.
// The text is therefore ASCII, which allows the Latin-1 conversion used below. The second beach
// has no prices and so does not appear in the price section.
const char kAtteso[] =
    R"({"add_booking_fast_cfg":{"add_booking_fast_packets_cfg":{"items":[)"
    R"({"beach_id":"{B1}","buttons":[{"package_id":"{PK1}","position":1,"display_text":"Citt\u00E0"},)"
    R"({"package_id":"","position":2,"display_text":""}]},)"
    R"({"beach_id":"{B2}","buttons":[{"package_id":"{PK2}","position":1,"display_text":""}]}]},)"
    R"("add_booking_fast_prices_cfg":{"items":[{"beach_id":"{B1}","buttons":[)"
    R"({"position":1,"value":5.0,"value_mode":0},{"position":2,"value":0.0,"value_mode":3}]}]}}})";

// a_priceSection must bring its own leading comma, so an empty string removes the whole section.
// Both texts are filled in by one arg call, so a percent sign in the first cannot be taken for a
// placeholder.
QString Documento(const QString& a_packetButtons, const QString& a_priceSection) {
    return uR"({"add_booking_fast_cfg":{"add_booking_fast_packets_cfg":{"items":[{"beach_id":"{B1}","buttons":[%1]}]}%2}})"_s
        .arg(a_packetButtons, a_priceSection);
}
const QString kPrezziVuoti = uR"(,"add_booking_fast_prices_cfg":{"items":[]})"_s;

class PulsantiVeloci : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each starts with its own folder.
    TTempDocumentsFolder FDocs;
};

TEST_F(PulsantiVeloci, TwoBeachesAreWrittenByteForByteAndReadBackEqual) {
    auto cfg = DueSpiagge();
    QString err;
    // The false says that no failed read came before, so there is no rejected file to keep.
    ASSERT_TRUE(TAddBooking_PulsantiVeloci_Cfg_Factory::WriteToLocalFile(cfg.get(), false, err)) << err.toStdString();
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TFile::FilePathAndName()), kBom + QByteArray(kAtteso));
    EXPECT_TRUE(TFile::FilePathAndName().endsWith(u"/Cfg/fast_buttons_cfg.json"_s));

    TAddBooking_PulsantiVeloci_Cfg_LoadResult r;
    auto back = TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default(r);
    EXPECT_TRUE(r.FileExists);
    EXPECT_FALSE(r.ReadFailed);
    // Writing the loaded model again compares the whole content at once; the checks after it look
    // at single fields.
    EXPECT_EQ(TAddBooking_PulsantiVeloci_Cfg_JSONWriter().Obj_to_String(back.get()), QString::fromLatin1(kAtteso));
    const auto b1 = back->PacketCfg()->FindList(u"{B1}"_s)->ToArray();
    ASSERT_EQ(b1.size(), 2);
    EXPECT_EQ(b1[0]->DisplayText, u"Città"_s);
    const auto prezzi = back->PricesCfg()->FindList(u"{B1}"_s)->ToArray();
    EXPECT_EQ(prezzi[0]->Value, Currency(5));
    EXPECT_EQ(prezzi[1]->ValueMode, 3);
}

TEST_F(PulsantiVeloci, ReadRulesPositionsMergingCaseAndRejectedFiles) {
    // The same reader and model are used for several texts below, which works because each read
    // replaces what the model held.
    TAddBooking_PulsantiVeloci_Cfg_JSONReader reader;
    TCfg cfg;
    // Positions 0, 0, 7 become 1, 2, 7; a value is rounded to four decimals.
    ASSERT_TRUE(reader.String_in_Obj(
        Documento(uR"({"package_id":"a","position":0},{"package_id":"b"},{"package_id":"c","position":7})"_s,
                  uR"(,"add_booking_fast_prices_cfg":{"items":[{"beach_id":"{B1}","buttons":[{"value":1.23456}]}]})"_s),
        &cfg));
    const auto l = cfg.PacketCfg()->FindList(u"{B1}"_s)->ToArray();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0]->PosizioneOrdinaleB1, 1);
    EXPECT_EQ(l[1]->PosizioneOrdinaleB1, 2);
    EXPECT_EQ(l[2]->PosizioneOrdinaleB1, 7);
    // 1.23456 becomes 12345.6 ten-thousandths, which rounds to 12346.
    EXPECT_EQ(cfg.PricesCfg()->FindList(u"{B1}"_s)->ToArray()[0]->Value, Currency::FromRaw(12346));

    // Two items of one beach merge; ids that differ in case stay two beaches.
    const QString merge =
        uR"({"add_booking_fast_cfg":{"add_booking_fast_packets_cfg":{"items":[{"beach_id":"{b1}","buttons":[{"position":1}]},)"
        uR"({"beach_id":"{B1}","buttons":[{"position":1}]},{"beach_id":"{b1}","buttons":[{"position":2}]}]},)"
        uR"("add_booking_fast_prices_cfg":{"items":[]}}})"_s;
    ASSERT_TRUE(reader.String_in_Obj(merge, &cfg));
    ASSERT_EQ(cfg.PacketCfg()->ToArray().size(), 2);
    // The two "{b1}" items are not next to each other, so merging goes by identifier and not by
    // neighbouring entries.
    EXPECT_EQ(cfg.PacketCfg()->FindList(u"{b1}"_s)->Count(), 2);
    // The first document left three buttons on "{B1}". Finding one shows that the earlier content
    // is gone.
    EXPECT_EQ(cfg.PacketCfg()->FindList(u"{B1}"_s)->Count(), 1);

    struct TRifiuto {
        const char* Nome;
        QString Testo;
    };
    // A position written as 3.0 is refused although it equals a whole number, and a missing price
    // section is refused although an empty one is accepted.
    const QList<TRifiuto> rifiuti = {
        {"position 3.0", Documento(uR"({"package_id":"a","position":3.0})"_s, kPrezziVuoti)},
        {"empty beach id",
         uR"({"add_booking_fast_cfg":{"add_booking_fast_packets_cfg":{"items":[{"beach_id":"","buttons":[{"position":1}]}]},"add_booking_fast_prices_cfg":{"items":[]}}})"_s},
        {"no price section", Documento(uR"({"package_id":"a","position":1})"_s, QString())},
        {"not JSON", u"{add_booking"_s},
    };
    for (const TRifiuto& c : rifiuti) {
        // A new reader for each case, so the messages can come from this text alone.
        TAddBooking_PulsantiVeloci_Cfg_JSONReader r;
        EXPECT_FALSE(r.String_in_Obj(c.Testo, &cfg)) << c.Nome;
        EXPECT_FALSE(r.Messages().isEmpty()) << c.Nome;
        EXPECT_TRUE(r.Messages().first().startsWith(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] "_s)) << c.Nome;
    }
    // An empty text is not an error: it succeeds and empties the model.
    EXPECT_TRUE(reader.String_in_Obj(QString(), &cfg));
    EXPECT_TRUE(cfg.PacketCfg()->ToArray().isEmpty());
}

TEST_F(PulsantiVeloci, EveryBeachGetsAtLeastThreeButtons) {
    TCfg cfg;
    // The answer is the number of buttons after filling up: a beach not yet in the model is
    // created with positions 1 to 3.
    EXPECT_EQ(cfg.PacketCfg()->AssicuraPulsantiPerSpiaggia(u"{B1}"_s), 3);
    const auto l = cfg.PacketCfg()->FindList(u"{B1}"_s)->ToArray();
    EXPECT_EQ(l[0]->PosizioneOrdinaleB1, 1);
    EXPECT_EQ(l[2]->PosizioneOrdinaleB1, 3);
    EXPECT_EQ(l[0]->RisolviDisplayText(), u"Pacchetto non trovato!"_s);
    for (int i = 0; i < 2; ++i) cfg.PacketCfg()->Add(u"{B1}"_s, std::make_unique<TPacchetto_SelezioneVeloce_Item>());
    // Three is a minimum: with 3 + 2 = 5 buttons nothing is added or removed.
    EXPECT_EQ(cfg.PacketCfg()->AssicuraPulsantiPerSpiaggia(u"{B1}"_s), 5);
    EXPECT_THROW(cfg.PacketCfg()->Add(QString(), std::make_unique<TPacchetto_SelezioneVeloce_Item>()), Exception);
}

TEST_F(PulsantiVeloci, ATextThatCannotBeBuiltLeavesTheFileAsItWas) {
    auto cfg = DueSpiagge();
    QString err;
    ASSERT_TRUE(TFile::SaveToFile(cfg.get(), false, err));
    const QByteArray prima = TTempDocumentsFolder::ReadFile(TFile::FilePathAndName());
    // The text builder is replaced by one that throws. The exception must not leave SaveToFile but
    // come back as false with a message.
    EXPECT_FALSE(TFile::SaveToFile(cfg.get(), false, err, [](const TCfg*) -> QString { throw Exception(u"x"_s); }));
    EXPECT_FALSE(err.isEmpty());
    // An empty text counts as a failure too; writing it would wipe out the settings.
    EXPECT_FALSE(TFile::SaveToFile(cfg.get(), false, err, [](const TCfg*) { return QString(); }));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TFile::FilePathAndName()), prima);
}

TEST_F(PulsantiVeloci, ARejectedFileIsReportedAndKeptAsBakBeforeTheNextSave) {
    const QByteArray rifiutato = Documento(uR"({"package_id":"a","position":3.0})"_s, kPrezziVuoti).toUtf8();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TFile::FilePathAndName(), rifiutato));
    TAddBooking_PulsantiVeloci_Cfg_LoadResult r;
    auto cfg = TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default(r);
    ASSERT_TRUE(cfg);
    // A rejected file gives an empty model, not a null one and not the part read before the fault.
    EXPECT_TRUE(cfg->PacketCfg()->ToArray().isEmpty());
    EXPECT_TRUE(r.FileExists);
    EXPECT_TRUE(r.ReadFailed);
    EXPECT_TRUE(r.Message.contains(u"3.0"_s)) << r.Message.toStdString();
    QString err;
    // Passing r.ReadFailed is what makes this save copy the rejected file first; the new content
    // then takes its place.
    ASSERT_TRUE(TAddBooking_PulsantiVeloci_Cfg_Factory::WriteToLocalFile(cfg.get(), r.ReadFailed, err)) << err.toStdString();
    EXPECT_TRUE(TFile::BackupFilePathAndName().endsWith(u"fast_buttons_cfg.json.bak"_s));
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TFile::BackupFilePathAndName()), rifiutato);
    TAddBooking_PulsantiVeloci_Cfg_LoadResult r2;
    (void)TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default(r2);
    // The file now on disk is the new one, so the failure is not reported a second time.
    EXPECT_FALSE(r2.ReadFailed);
}

TEST_F(PulsantiVeloci, AWriteThatFailsIsReportedWithTheReason) {
    const QString path = TFile::FilePathAndName();
    const QString cartella = QFileInfo(path).path();
    // A read-only folder, or (run as the superuser, who writes anywhere) a folder in place of the file.
    if (geteuid() == 0)
        ASSERT_TRUE(QDir().mkpath(path + u"/x"_s));
    else
        ASSERT_TRUE(QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString err;
    // The temporary model lives until the whole call has ended, so the plain pointer stays valid
    // during the write.
    EXPECT_FALSE(TAddBooking_PulsantiVeloci_Cfg_Factory::WriteToLocalFile(DueSpiagge().get(), false, err));
    EXPECT_TRUE(err.startsWith(u"Impossibile scrivere il file"_s)) << err.toStdString();
    EXPECT_TRUE(err.contains(u"fast_buttons_cfg.json"_s));
    // The write permission is given back so that the temporary folder can be deleted afterwards.
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace AddBooking_PulsantiVeloci_Cfg_Test_detail
