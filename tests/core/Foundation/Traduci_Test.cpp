/*
 * Checks the fixed table of texts and the two lookups over it, comparing raw entries of kTesti
 * with what TTraduci::Id and Id_ConCRLF return. Ids count from 1, and entry 0 exists as well.
 * Texts 1132, 1143 and 2862 are completed at lookup from the address settings, so their stored and
 * returned forms differ. The language id and the addresses are shared by the whole process, so
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <climits>

#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/Traduci_Testi_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Traduci_Test_detail {

// Read during static initialisation, before any test can change the language.
const int g_linguaIdAllAvvio = TTraduci::LinguaId();

// Reads the stored entry without going through Id, which shows a text before an address setting is
// added to it. The index is not checked: a_id must lie between 0 and kNumeroTesti.
QString TestoGrezzo(int a_id) {
    const Traduci_Testi::TTesto& t = Traduci_Testi::kTesti[a_id];
    return QString::fromUtf16(t.Testo, t.Lunghezza);
}

// Returns ids in ascending order, so results can be compared with a sorted list. The condition
// sees what Id returns, not the stored text: 1143 is stored empty but is answered from a setting,
// so it is not among the empty ids. A plain function pointer accepts only lambdas without
// captures.
QList<int> IdDoveIlTesto(bool (*a_condizione)(const QString&)) {
    QList<int> ids;
    for (int id = 1; id <= Traduci_Testi::kNumeroTesti; ++id)
        if (a_condizione(TTraduci::Id(id))) ids.append(id);
    return ids;
}

// Puts the default addresses back whatever a test set.
class TraduciIndirizzi : public ::testing::Test {
protected:
    // Also reset before the test, because the tests assert the default addresses before they set
    // their own.
    void SetUp() override { TIndirizziProduttore::RipristinaPredefiniti(); }
    void TearDown() override { TIndirizziProduttore::RipristinaPredefiniti(); }
};


TEST(Traduci, TableHasOneTextPerIdFrom1To2911) {
    EXPECT_EQ(Traduci_Testi::kNumeroTesti, 2911);
    EXPECT_EQ(TTraduci::Id(1), u"Azienda"_s);
    EXPECT_EQ(TTraduci::Id(2911), u"Fila e Posto nella fila"_s);
    // Starts at 0 because the table has one entry more than it has texts, and that entry must be
    // readable too.
    for (int id = 0; id <= Traduci_Testi::kNumeroTesti; ++id) {
        const Traduci_Testi::TTesto& t = Traduci_Testi::kTesti[id];
        // Stops the test on a null pointer before the next line reads through it.
        ASSERT_NE(t.Testo, nullptr) << id;
        // The length counts UTF-16 units without the terminator, so the unit at that index must be
        // the closing zero; a length that is too short would hit a character of the text.
        EXPECT_EQ(t.Testo[t.Lunghezza], u'\0') << "length of text " << id;
    }
}

TEST(Traduci, IdWrapsTheConstantTableWithoutCopying) {
    const QString s = TTraduci::Id(550);
    // Equal addresses show that the string points into the table itself. The casts are needed
    // because constData gives QChar pointers and the table holds char16_t.
    EXPECT_EQ(static_cast<const void*>(s.constData()), static_cast<const void*>(Traduci_Testi::kTesti[550].Testo));
}

// A damaged transcription (a lost blank, a changed accent, a swapped line) changes this digest:
// SHA-256 of every stored text 1..2911 in UTF-8, each followed by U+001F.
TEST(Traduci, WholeTableMatchesItsChecksum) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int id = 1; id <= Traduci_Testi::kNumeroTesti; ++id) {
        // The raw text is hashed, so the address settings cannot change the digest.
        hash.addData(TestoGrezzo(id).toUtf8());
        // The separator marks where a text ends: without it "ab" followed by "c" would hash like
        // "a" followed by "bc". The explicit length keeps the literal's terminator out.
        hash.addData(QByteArrayView("\x1f", 1));
    }
    EXPECT_EQ(hash.result().toHex(), QByteArray("90a292fff6eab0a1c50f0157d89ca3ddc9ac9636d2b9b621be3b4fa8a67b8198"));
}

TEST(Traduci, ExactlyNineteenIdsHoldTheEmptyText) {
    const QList<int> attesi = {22,   54,   439,  445,  1187, 1191, 1196, 1363, 1365, 1367,
                               1369, 1371, 1384, 1460, 1461, 1462, 1505, 1507, 2669};
    EXPECT_EQ(IdDoveIlTesto([](const QString& s) { return s.isEmpty(); }), attesi);
    EXPECT_TRUE(TTraduci::Id(22).isEmpty());
}

TEST(Traduci, TellingRowsHoldTheirTexts) {
    // Many of these rows differ only slightly, such as 541 "mattina" and 547 "Mattina", or 567 and
    // 568, so a row moved by one place shows up here.
    const struct {
        int Id;
        const char16_t* Testo;
    } casi[] = {
        {70, u"Da"},
        {71, u"A"},
        {541, u"mattina"},
        {542, u"pomeriggio"},
        {543, u"Solo mattina"},
        {544, u"Solo pomeriggio"},
        {545, u"Tutto il giorno"},
        {546, u"%d gg"},
        {547, u"Mattina"},
        {548, u"Pomeriggio"},
        {549, u"Intero"},
        {550, u"COPIA DI"},
        {552, u"Date non specificate"},
        {553, u"1 giorno"},
        {554, u"%d giorni"},
        {555, u"Da %s a %s (%s)"},
        {556, u"Da %s"},
        {557, u"Fino a %s"},
        {558, u"SENZA NOME"},
        {559, u"1 gg"},
        {560, u"0 gg"},
        {561, u"½ gg"},
        {562, u"%d gg"},
        {563, u"%d gg e ½"},
        {564, u"1 giorno"},
        {565, u"0 giorni"},
        {566, u"Mezza giornata"},
        {567, u"%d giorni"},
        {568, u"%d giorni e mezzo"},
        {569, u" e"},
        {540, u"Il numero di giorni deve essere incluso tra %d e %d."},
        {2442, u"Sconto "},
        {2525, u"g"},
        {2526, u"gg"},
        {2570, u"Chiudi"},
        {2361, u"Calvexa - Stagione %YEAR%"},
    };
    for (const auto& c : casi) EXPECT_EQ(TTraduci::Id(c.Id), QString::fromUtf16(c.Testo)) << c.Id;
}

// Id returns texts untrimmed: 2442 ends with exactly one blank and 569 begins with one.
TEST(Traduci, BlanksAtTheEndsArePartOfTheText) {
    EXPECT_FALSE(TTraduci::Id(550).endsWith(QLatin1Char(' ')));
    EXPECT_TRUE(TTraduci::Id(2442).endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(TTraduci::Id(2442).endsWith(u"  "_s));
    EXPECT_TRUE(TTraduci::Id(569).startsWith(QLatin1Char(' ')));
}

TEST(Traduci, ThreeTextsHoldRealCarriageReturnLineFeeds) {
    // The parentheses around the expected list keep its commas from splitting the macro arguments.
    EXPECT_EQ(
        IdDoveIlTesto([](const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }),
        (QList<int>{272, 469, 470}));
    EXPECT_EQ(TTraduci::Id(469), u"Inquadrare il Pass al centro dello schermo.\r\nToccare lo schermo per ripetere."_s);
    EXPECT_EQ(TTraduci::Id(470), u"Lettura riuscita.\r\nAttendere..."_s);
    EXPECT_EQ(TTraduci::Id(272),
              u"Esempio:\r\n 1   Prima fila in tutti i gruppi\r\nR1   Prima fila del gruppo rosso\r\n"
              u"R1-2 Prima e seconda file del gruppo rosso."_s);
    // Id_ConCRLF only touches the written escapes: real breaks stay CR LF.
    EXPECT_EQ(TTraduci::Id_ConCRLF(469), TTraduci::Id(469));
}

TEST(Traduci, FiveTextsHoldWrittenBackslashEscapes) {
    EXPECT_EQ(IdDoveIlTesto([](const QString& s) { return s.contains(QLatin1Char('\\')); }),
              (QList<int>{953, 1039, 1063, 1132, 1140}));
    // In these literals a doubled backslash is one stored backslash, so the text holds a backslash
    // and a letter n, not a line feed.
    EXPECT_EQ(TTraduci::Id(1063), u"Ospite: %s\\nTelefono: %s"_s);
    EXPECT_EQ(TTraduci::Id(953), u"Numero di file e posti non valido.\\r\\nFile: %d-%d, Posti: %d-%d."_s);
}

TEST(Traduci, IdConCRLFTurnsWrittenEscapesIntoLineFeeds) {
    const struct {
        int Id;
        const char16_t* Atteso;
    } casi[] = {
        {1063, u"Ospite: %s\nTelefono: %s"},
        // backslash-r-backslash-n is one line feed, not two breaks and not CR LF
        {953, u"Numero di file e posti non valido.\nFile: %d-%d, Posti: %d-%d."},
        {1039,
         u"La generazione del layout è completata.\nChiudere questa scheda e spostare il gruppo nella posizione "
         u"desiderata."},
        {1140,
         u"Per utilizzare Calvexa è necessario scegliere se usare solo questo dispositivo o un Server.\nChiudere ?"},
        {550, u"COPIA DI"},
        {22, u""},
    };
    // Texts without escapes, such as 550 and the empty 22, must come back unchanged.
    for (const auto& c : casi) EXPECT_EQ(TTraduci::Id_ConCRLF(c.Id), QString::fromUtf16(c.Atteso)) << c.Id;
}

TEST(Traduci, IdsOutsideTheTableAnswerTheEmptyText) {
    // Covers both neighbours of the valid range, 0 and 2912, and the extremes of int, where
    // arithmetic on the id before the range check could overflow.
    for (int id : {0, -1, 2912, 100000, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(TTraduci::Id(id).isEmpty()) << id;
        EXPECT_TRUE(TTraduci::Id_ConCRLF(id).isEmpty()) << id;
    }
}

TEST_F(TraduciIndirizzi, SupportEMailTextIsTheSetting) {
    // The table holds nothing for this id; Id answers with the setting as it stands at each call,
    // so the change below shows at once.
    EXPECT_TRUE(TestoGrezzo(1143).isEmpty());
    EXPECT_EQ(TTraduci::Id(1143), u"support@example.com"_s);
    TIndirizziProduttore::SetEMailAssistenza(u"assistenza@lido.it"_s);
    EXPECT_EQ(TTraduci::Id(1143), u"assistenza@lido.it"_s);
}

TEST_F(TraduciIndirizzi, ServerTextsEndWithTheWebSiteSetting) {
    EXPECT_EQ(TTraduci::Id(2862), u"Scarica \"Calvexa Server\" per PC dal sito https://www.example.com"_s);
    // The stored part of 1132, with its escapes still written out; the address follows directly
    // after the last one.
    const QString inizio1132 =
        u"Questa App è in grado di connettersi ad un server, per utilizzare più dispositivi contemporaneamente."
        u"\\n\\nPer informazioni su come collegarsi ad un server è necessario seguire le istruzioni disponibili su\\n"_s;
    EXPECT_EQ(TTraduci::Id(1132), inizio1132 + u"https://www.example.com"_s);

    TIndirizziProduttore::SetSitoWeb(u"https://lido.example.org"_s);
    EXPECT_TRUE(TTraduci::Id(2862).endsWith(u"dal sito https://lido.example.org"_s));
    // The escape just before the address becomes a line feed, which puts the address on its own
    // line.
    EXPECT_TRUE(TTraduci::Id_ConCRLF(1132).endsWith(u"disponibili su\nhttps://lido.example.org"_s));
    EXPECT_TRUE(TTraduci::Id_ConCRLF(1132).contains(u"contemporaneamente.\n\nPer informazioni"_s));
}

TEST_F(TraduciIndirizzi, AddressSettingsHaveNeutralDefaults) {
    EXPECT_EQ(TIndirizziProduttore::SitoWeb(), u"https://www.example.com"_s);
    EXPECT_EQ(TIndirizziProduttore::EMailAssistenza(), u"support@example.com"_s);
    EXPECT_EQ(TIndirizziProduttore::GuidaInLinea(), u"https://www.example.com/guida"_s);
    EXPECT_EQ(TIndirizziProduttore::ControlloAggiornamenti(), u"https://www.example.com/aggiornamenti"_s);
    TIndirizziProduttore::SetGuidaInLinea(u"https://g.example.org"_s);
    TIndirizziProduttore::SetControlloAggiornamenti(u"https://u.example.org"_s);
    EXPECT_EQ(TIndirizziProduttore::GuidaInLinea(), u"https://g.example.org"_s);
    EXPECT_EQ(TIndirizziProduttore::ControlloAggiornamenti(), u"https://u.example.org"_s);
    TIndirizziProduttore::RipristinaPredefiniti();
    EXPECT_EQ(TIndirizziProduttore::GuidaInLinea(), TIndirizziProduttore::GuidaInLinea_Predefinito());
}

TEST(Traduci, LanguageIdStartsUnsetAndChangingItKeepsTheItalianTexts) {
    // Uses the value saved at start-up, because another test may have changed the language before
    // this one runs.
    EXPECT_EQ(g_linguaIdAllAvvio, -1);
    const int prima = TTraduci::LinguaId();
    EXPECT_TRUE(TTraduci::CambiaLingua(2));
    EXPECT_EQ(TTraduci::LinguaId(), 2);
    EXPECT_EQ(TTraduci::Id(2570), u"Chiudi"_s);
    EXPECT_TRUE(TTraduci::CambiaLingua(7));  // no range check
    EXPECT_EQ(TTraduci::LinguaId(), 7);
    // Restores the language for the tests that follow in the same process.
    TTraduci::CambiaLingua(prima);
}

TEST(Traduci, LanguageNames) {
    EXPECT_EQ(TTraduci::LinguaId_ToDisplayText(1), u"Italiano"_s);
    EXPECT_EQ(TTraduci::LinguaId_ToDisplayText(2), u"English"_s);
    for (int id : {3, 0, -1}) EXPECT_TRUE(TTraduci::LinguaId_ToDisplayText(id).isEmpty()) << id;
    // Ties the named constants to the ids that the function knows; the constant for no choice has
    // no name.
    EXPECT_EQ(TTraduci::LinguaId_ToDisplayText(kLinguaId_Italiano), u"Italiano"_s);
    EXPECT_EQ(TTraduci::LinguaId_ToDisplayText(kLinguaId_English), u"English"_s);
    EXPECT_TRUE(TTraduci::LinguaId_ToDisplayText(kLinguaId_NonScelta).isEmpty());
}

}  // namespace Traduci_Test_detail
