/*
 * Checks the text carried by a beach spot's QR code, from the record that fills it to the signed
 * lines and back. The helpers supply one sample spot and its text under the default keys at a
 * fixed time; tests then hand that text, intact or altered, to Parse, which answers true or false
 * and fills a record. Calls without keys appear where the clock or the settings file matters.
 * Further tests cover the caption under the symbol, unique file names and the kinds that get no
 * code.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/IniFile_Unit.h"
#include "Model/QRCode_PostoSpiaggia_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"

using namespace Qt::StringLiterals;

namespace QRCode_PostoSpiaggia_Test_detail {
namespace {
const TQRCode_PostoSpiaggia_Chiavi kChiavi = TQRCode_PostoSpiaggia_Chiavi::Predefinite();

// Location and Description stay unset. The id mixes lower and upper case, so a change of case on
// the way through would show.
TQRCode_PostoSpiaggia_Data Dati() {
    TQRCode_PostoSpiaggia_Data d;
    d.Host = u"Bagno Aurora"_s;
    d.CellId = u"{d67b9769-0795-4CE9-A6E6-E09AF77C3A15}"_s;
    return d;
}

QString Testo() { return TQRCode_PostoSpiaggia_Parser::CreateContentData(Dati(), kChiavi, 1719999999); }
}  // namespace

TEST(SpotQRText, HasTheEightLinesWithNormalisedFieldsAndAnHMACOfTwentyEightCharacters) {
    const QStringList righe = Testo().split(u'\n');
    ASSERT_EQ(righe.size(), 9);  // eight lines, each ended by a line feed
    EXPECT_EQ(righe[0], u"CALVEXA"_s);
    EXPECT_EQ(righe[1], u"HOST:Bagno Aurora"_s);
    EXPECT_EQ(righe[2], u"LOCATION:"_s);
    EXPECT_EQ(righe[3], u"DESCR:"_s);
    EXPECT_EQ(righe[4], u"S:d67b976907954CE9A6E6E09AF77C3A15"_s);
    EXPECT_EQ(righe[5], u"T:1719999999"_s);
    // The digest is 20 bytes long, which Base64 writes as 27 characters and one = of padding, 28
    // in all.
    EXPECT_TRUE(QRegularExpression(u"^H:[A-Za-z0-9+/]{27}=$"_s).match(righe[6]).hasMatch()) << righe[6].toStdString();
    EXPECT_EQ(righe[7], u"END"_s);
    EXPECT_TRUE(righe[8].isEmpty());
}

TEST(SpotQRText, ReadsBackValidWithTheSpotIdInItsBracedFormAndLetterCase) {
    TQRCode_PostoSpiaggia_Data d;
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(Testo(), &d, kChiavi));
    EXPECT_EQ(d.Host, u"Bagno Aurora"_s);
    EXPECT_EQ(d.CellId, u"{d67b9769-0795-4CE9-A6E6-E09AF77C3A15}"_s);
    EXPECT_EQ(d.TimeStampText, u"1719999999"_s);
    // The current time form too, read from the program's clock.
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 3) + 0.5);
    const QString adesso = TQRCode_PostoSpiaggia_Parser::CreateContentData(Dati());
    // Must be read while the clock is still fixed; after SetFixedNow(0) the seconds would no
    // longer match those in the text.
    const int64_t secondi = DateTimeCore::DateTimeToUnix(TClock::NowUTC());
    TClock::SetFixedNow(0);
    EXPECT_TRUE(adesso.contains(u"\nT:"_s + QString::number(secondi) + u'\n')) << adesso.toStdString();
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(adesso, &d));
}

TEST(SpotQRText, AnyChangeOrMalformedLineIsRefused) {
    const QString ok = Testo();
    struct Caso {
        const char* nome;
        QString testo;
    };
    QString senzaEnd = ok;
    senzaEnd.replace(u"END\n"_s, QString());
    // Apart from the empty hash, each entry keeps the H line of the genuine text. A replacement
    // that found nothing would leave a code that Parse accepts, so a mistyped pattern makes the
    // test fail. The second HOST line repeats the same value, so it is the extra line itself that
    // is refused.
    const Caso casi[] = {
        {"host", QString(ok).replace(u"HOST:Bagno Aurora"_s, u"HOST:Bagno Aurorb"_s)},
        {"location", QString(ok).replace(u"LOCATION:"_s, u"LOCATION:x"_s)},
        {"description", QString(ok).replace(u"DESCR:"_s, u"DESCR:x"_s)},
        {"spot id", QString(ok).replace(u"S:d67b"_s, u"S:d68b"_s)},
        {"spot id letter case", QString(ok).replace(u"S:d67b"_s, u"S:D67B"_s)},
        {"time", QString(ok).replace(u"T:1719999999"_s, u"T:1719999998"_s)},
        {"second host", QString(ok).replace(u"END\n"_s, u"HOST:Bagno Aurora\nEND\n"_s)},
        {"no END", senzaEnd},
        {"time of 0", QString(ok).replace(u"T:1719999999"_s, u"T:0"_s)},
        {"time as a date", QString(ok).replace(u"T:1719999999"_s, u"T:2024-07-03"_s)},
        {"empty hash", QString(ok).replace(QRegularExpression(u"H:[^\n]*"_s), u"H:"_s)},
        {"short spot id", QString(ok).replace(u"S:d67b"_s, u"S:67b"_s)},
        {"header case", QString(ok).replace(u"CALVEXA"_s, u"Calvexa"_s)},
    };
    for (const Caso& c : casi) {
        TQRCode_PostoSpiaggia_Data d;
        EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(c.testo, &d, kChiavi)) << c.nome;
    }
    EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(ok, nullptr, kChiavi));
}

// The fields of a spot code, as its lines hold them.
struct TCampi {
    QString Host, Location, Descr, S, T;
};

// Builds a code around any hash, matching or not. The multi-argument arg fills all placeholders in
// one pass, so a percent sign inside a field is not expanded again.
QString TestoDi(const TCampi& a_c, const QString& a_hash) {
    return u"CALVEXA\nHOST:%1\nLOCATION:%2\nDESCR:%3\nS:%4\nT:%5\nH:%6\nEND\n"_s.arg(a_c.Host, a_c.Location, a_c.Descr, a_c.S, a_c.T,
                                                                                     a_hash);
}

// The digest of the codes printed before the fields were separated: the fields joined with
// nothing between them.
QString HashSenzaSeparatori(const TCampi& a_c) {
    return Signature_HMAC_Base64(kChiavi.Costante1 + a_c.Host + a_c.Location + a_c.Descr + a_c.S + a_c.T + kChiavi.Costante2,
                                 kChiavi.Chiave);
}

// Uses ToHash, so it follows the digest of the codes written now. S has no braces, hence
// SetNormalizedCellId instead of a plain assignment to CellId.
QString HashSeparato(const TCampi& a_c) {
    TQRCode_PostoSpiaggia_Data d;
    d.Host = a_c.Host;
    d.Location = a_c.Location;
    d.Description = a_c.Descr;
    (void)d.SetNormalizedCellId(a_c.S);
    d.TimeStampText = a_c.T;
    return TQRCode_PostoSpiaggia_Parser::ToHash(d, kChiavi);
}

// A character moved from one field to its neighbour: refused in the codes written now (each
// field is followed by a separator in the digest) and in the codes printed before (there only
// the form this program wrote reads, in which nothing can move); among them a code naming
// another spot. A time of 18 digits is refused too.
TEST(SpotQRText, ACharacterMovedBetweenNeighbouringFieldsIsRefusedInNewAndOldCodes) {
    const TCampi genuino{u"Bagno Aurora"_s, QString(), QString(), u"d67b976907954CE9A6E6E09AF77C3A15"_s, u"1719999999"_s};
    // Each entry joins to the same characters as genuino. In the third, the d of the id becomes
    // the description and the leading 1 of the time ends the id, leaving 719999999. The id still
    // has 32 characters, so its length does not reveal the shift.
    const struct {
        const char* Nome;
        TCampi Campi;
    } spostati[] = {
        {"host to location", {u"Bagno Auror"_s, u"a"_s, QString(), genuino.S, genuino.T}},
        {"host to description", {u"Bagno Auror"_s, QString(), u"a"_s, genuino.S, genuino.T}},
        {"description to spot id, spot id to time: another spot",
         {u"Bagno Aurora"_s, QString(), u"d"_s, u"67b976907954CE9A6E6E09AF77C3A151"_s, u"719999999"_s}},
        {"host to spot id, spot id to time: another spot",
         {u"Bagno Auror"_s, QString(), QString(), u"ad67b976907954CE9A6E6E09AF77C3A1"_s, u"51719999999"_s}},
    };
    TQRCode_PostoSpiaggia_Data d;
    // Written now.
    const QString nuovo = TQRCode_PostoSpiaggia_Parser::CreateContentData(Dati(), kChiavi, 1719999999);
    // Shows that the helpers rebuild the program's text exactly; otherwise the refusals below
    // could come from a badly laid out text.
    ASSERT_EQ(nuovo, TestoDi(genuino, HashSeparato(genuino)));
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(nuovo, &d, kChiavi));
    // Printed before: still read, as the spot it names.
    const QString vecchio = TestoDi(genuino, HashSenzaSeparatori(genuino));
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(vecchio, &d, kChiavi));
    EXPECT_EQ(d.CellId, u"{d67b9769-0795-4CE9-A6E6-E09AF77C3A15}"_s);
    for (const auto& m : spostati) {
        SCOPED_TRACE(m.Nome);
        EXPECT_EQ(HashSenzaSeparatori(m.Campi), HashSenzaSeparatori(genuino));  // the old digest kept
        // The old digest matches these fields, as the check above proves, so Parse has to refuse
        // them on other grounds than the digest.
        EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(TestoDi(m.Campi, HashSenzaSeparatori(genuino)), &d, kChiavi));
        // Here the digest itself differs, because the separators mark where each field ends.
        EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(TestoDi(m.Campi, HashSeparato(genuino)), &d, kChiavi));
    }
    // Both hashes below are made from the changed time, so the digest matches and only the time
    // can cause the refusal. Its 18 digits would still fit in a 64-bit integer.
    TCampi lungo = genuino;
    lungo.T = u"999999999999999999"_s;
    EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(TestoDi(lungo, HashSeparato(lungo)), &d, kChiavi));
    EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(TestoDi(lungo, HashSenzaSeparatori(lungo)), &d, kChiavi));
}

TEST(SpotQRText, ALongHostIsCutToThirtyCharactersAndALineBreakBecomesAFullStop) {
    TQRCode_PostoSpiaggia_Data d;
    // Aurora ends at character 28 and two blanks follow, so the cut at 30 falls just before
    // Riccione.
    d.Host = u"Stabilimento Balneare Aurora  Riccione 1"_s;
    ASSERT_EQ(d.Host.size(), 40);
    EXPECT_EQ(d.GetNormalizedHost(), u"Stabilimento Balneare Aurora"_s);  // 30 kept, the trailing blank trimmed
    // A raw line feed would end the HOST line early and make the rest look like a line of its own.
    d.Host = u"Bagno\nAurora"_s;
    EXPECT_EQ(d.GetNormalizedHost(), u"Bagno.Aurora"_s);
    d.Host = u"Stabilimento Balneare Aurora  Riccione 1"_s;
    d.CellId = u"{D67B9769-0795-4CE9-A6E6-E09AF77C3A15}"_s;
    TQRCode_PostoSpiaggia_Data letto;
    // A time of 5 is accepted where 0 is refused. The host read back is the shortened one, not the
    // original.
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(TQRCode_PostoSpiaggia_Parser::CreateContentData(d, kChiavi, 5), &letto, kChiavi));
    EXPECT_EQ(letto.Host, u"Stabilimento Balneare Aurora"_s);
}

TEST(SpotQRText, GuidRestoreNeedsExactlyThirtyTwoCharacters) {
    // The hyphens go in after characters 8, 12, 16 and 20, and the letter case is left alone.
    EXPECT_EQ(TQRCode_PostoSpiaggia_Data::GUID_Restore(u"d67b976907954CE9A6E6E09AF77C3A15"_s),
              u"{d67b9769-0795-4CE9-A6E6-E09AF77C3A15}"_s);
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Data::GUID_Restore(u"d67b976907954CE9A6E6E09AF77C3A1"_s).isEmpty());
    EXPECT_EQ(TQRCode_PostoSpiaggia_Data::GUID_Normalize(u" {A-B} "_s), u"AB"_s);
}

TEST(SpotQRText, TheKeyComesFromTheSettingsFile) {
    TTempDocumentsFolder docs;
    TQRCode_PostoSpiaggia_Data d = Dati();
    EXPECT_EQ(TQRCode_PostoSpiaggia_Chiavi::Leggi().Chiave, kChiavi.Chiave);  // no file: the defaults
    ASSERT_TRUE(QDir().mkpath(QFileInfo(TCfgRepository::GetFilePathAndName()).absolutePath()));
    {
        TIniFile ini(TCfgRepository::GetFilePathAndName());
        ini.WriteString(TQRCode_PostoSpiaggia_Chiavi::Sezione(), u"Chiave"_s, u"00112233445566778899AABBCCDDEEFF"_s);
        ini.WriteString(TQRCode_PostoSpiaggia_Chiavi::Sezione(), u"Costante1"_s, u"not a key"_s);  // malformed: default
    }
    // Each key is judged by itself: the malformed Costante1 falls back to its default while Chiave
    // from the same file is kept.
    const TQRCode_PostoSpiaggia_Chiavi letti = TQRCode_PostoSpiaggia_Chiavi::Leggi();
    EXPECT_EQ(letti.Chiave, u"00112233445566778899AABBCCDDEEFF"_s);
    EXPECT_EQ(letti.Costante1, kChiavi.Costante1);
    // With no key argument, writing and reading both take the keys of the settings file and so
    // agree.
    const QString testo = TQRCode_PostoSpiaggia_Parser::CreateContentData(d);
    TQRCode_PostoSpiaggia_Data letto;
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(testo, &letto));
    EXPECT_FALSE(TQRCode_PostoSpiaggia_Parser::Parse(testo, &letto, kChiavi));  // the build's key no longer matches
}

TEST(SpotQRText, ReadableTextAndImageNames) {
    TCellaNelSettore c;
    c.CellaId = u"{D67B9769-0795-4CE9-A6E6-E09AF77C3A15}"_s;
    c.Codice = u"A12"_s;
    c.NumeroNelSettore = 7;
    c.Numero = 40;
    TQRCode_Draw_PostiSpiaggia_Personalizzazione p;
    p.NomeDelLido = u"Aurora"_s;
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(&c, p).isEmpty());  // off: nothing under the symbol
    // The caption is the first of Codice, NumeroNelSettore and Numero that is set, and a number of
    // 0 counts as not set. The steps below remove them one at a time, giving A12, 7, 40 and then
    // nothing.
    p.EmettiTestoInBasso = true;
    EXPECT_EQ(TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(&c, p), u"A12"_s);
    c.Codice.clear();
    EXPECT_EQ(TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(&c, p), u"7"_s);
    c.NumeroNelSettore = 0;
    EXPECT_EQ(TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(&c, p), u"40"_s);
    c.Numero = 0;
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Helper::GetQRCodeReadableText(&c, p).isEmpty());
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Helper::ToFileName(&c).endsWith(u"_SENZACODICE_SENZANUMERO"_s));
    EXPECT_TRUE(TQRCode_PostoSpiaggia_Helper::ToFileName(nullptr).isEmpty());

    TQRCode_PostoSpiaggia_Data d;
    ASSERT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(TQRCode_PostoSpiaggia_Helper::GetQRCodeRawText(&c, p, kChiavi), &d, kChiavi));
    EXPECT_EQ(d.Host, u"Aurora"_s);
    EXPECT_EQ(d.CellId, c.CellaId);
    EXPECT_TRUE(d.Location.isEmpty());

    // The number at the end is replaced; no second suffix is added.
    EXPECT_EQ(TQRCode_PostoSpiaggia_Helper::CreateUniqueFileName(u"X_NOMEDUPLICATO_1"_s, 2), u"X_NOMEDUPLICATO_2"_s);
    TQRCode_NomiUnici nomi;
    EXPECT_EQ(nomi.RendiUnico(u"Ombrellone_A"_s), u"Ombrellone_A"_s);
    EXPECT_EQ(nomi.RendiUnico(u"ombrellone_a"_s), u"ombrellone_a_NOMEDUPLICATO_1"_s);  // case ignored
    // This is the second repeat of the name, hence 2. Repeats are counted across letter cases,
    // while the returned name keeps the case that was asked for.
    EXPECT_EQ(nomi.RendiUnico(u"Ombrellone_A"_s), u"Ombrellone_A_NOMEDUPLICATO_2"_s);
}

TEST(SpotQRText, GamesWalkwaysAndPoolsGetNoCode) {
    for (int t : {601, 604, 651, 654, 751, 752, 761, 771, 774}) EXPECT_FALSE(TQRCode_PostoSpiaggia_Helper::GetsCode(t)) << t;
    // Neighbours of refused values, such as 600 and 605 beside 601 and 604, pin the edges. 0 gets
    // a code too.
    for (int t : {0, 11, 401, 600, 605, 650, 655, 753, 760, 762, 770, 775}) EXPECT_TRUE(TQRCode_PostoSpiaggia_Helper::GetsCode(t)) << t;
}
}  // namespace QRCode_PostoSpiaggia_Test_detail
