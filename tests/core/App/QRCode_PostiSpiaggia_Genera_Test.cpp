/*
 * Builds small beaches in memory, has the generator write its zip of QR codes into a temporary
 * folder, and judges the archive from outside. Python and unzip must be on the path, because entry
 * names, compression, archive comment and texts are read with them and not with the program's own
 * code. The images go back through the decoder, so the whole path from spot to picture to text is
 * checked. The remaining tests cover a beach with no codes to draw, a run with the text under the
 * symbol turned off, and two failing calls.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "../Modelli/RootTestSupport.h"
#include "App/QRCode_PostiSpiaggia_Genera_Unit.h"
#include "Model/QRCode_PostoSpiaggia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace QRCode_PostiSpiaggia_Genera_Test_detail {
namespace {
// Runs a program to its end and gives its exit code. A program that does not finish within the
// time limit, or that crashes, gives -1, so comparing with 0 covers these cases too. The list must
// not be empty: its first item is the program, the rest are its arguments. a_out is left as it was
// when the wait fails.
int RunTool(const QStringList& a_args, QString* a_out = nullptr) {
    QProcess p;
    p.start(a_args.first(), a_args.mid(1));
    if (!p.waitForFinished(calvexa_test::kHangMs)) return -1;
    if (a_out) *a_out = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Entry names in order, then a line with the archive's comment.
QStringList NamesAndComment(const QString& a_zip) {
    QString out;
    // The checks sit inside the script: a failed assert ends Python with a non-zero code, which
    // fails this expectation. testzip reads every entry and compares its checksum, and each entry
    // must be stored deflated.
    EXPECT_EQ(RunTool({u"python3"_s, u"-c"_s,
                   u"import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                   u"for i in z.infolist(): assert i.compress_type==zipfile.ZIP_DEFLATED; print(i.filename)\n"
                   u"print('comment=' + z.comment.decode())\n"_s,
                   a_zip},
                  &out),
              0);
    return out.split(u'\n', Qt::SkipEmptyParts);
}

// Gives one text entry without its byte order mark. The script insists on the mark FF FE, then
// writes UTF-8 straight to the byte buffer of stdout, so the console's encoding plays no part in
// what comes back.
QString Utf16Entry(const QString& a_zip, const QString& a_name) {
    QString out;
    EXPECT_EQ(RunTool({u"python3"_s, u"-c"_s,
                   u"import sys,zipfile\nb=zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])\n"
                   u"assert b[:2]==b'\\xff\\xfe'\nsys.stdout.buffer.write(b[2:].decode('utf-16-le').encode('utf-8'))\n"_s,
                   a_zip, a_name},
                  &out),
              0);
    return out;
}

// The layout position follows from the grid, 40 units to a cell: row 2, column 4 lands at x 160, y
// 80. Without a_codice the spot has an empty code, the case in which the generator has to make up
// a name.
std::unique_ptr<TCellaNelSettore> Posto(const QString& a_id, TIconeArea_Insieme_Enum a_tipo, int a_riga, int a_colonna,
                                        const QString& a_codice = QString()) {
    auto c = root_test::Cella(a_id, a_tipo, 0, a_riga, a_colonna);
    c->Codice = a_codice;
    c->Layout_PosX = float(a_colonna * 40);
    c->Layout_PosY = float(a_riga * 40);
    return c;
}

// Takes the spots over and moves them down the chain of owners: sector, beach, topology. The beach
// has code B1 and an empty name, which is why the expected texts speak of a beach without a name.
std::unique_ptr<TTopologia> Topologia(std::vector<std::unique_ptr<TCellaNelSettore>> a_posti) {
    auto settore = root_test::Settore(u"{SA}"_s, 11);
    for (auto& p : a_posti) settore->Add(std::move(p));
    auto spiaggia = root_test::Spiaggia(u"{S1}"_s, QString());
    spiaggia->Codice = u"B1"_s;
    spiaggia->VersioneEditor = 2;
    spiaggia->Settori()->Add(std::move(settore));
    auto topo = std::make_unique<TTopologia>();
    // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and so cannot
    // be used in a function that returns one.
    EXPECT_TRUE(topo->Spiagge()->Add(std::move(spiaggia)));
    return topo;
}

class SpotCodesZip : public testing::Test {
protected:
    void SetUp() override { calvexa_test::EnsureApp(); }
    // Both the target and its folder belong to one test: GoogleTest makes a new fixture object for
    // each, so no archive is left over from the test before.
    QString Dest() const { return FOut.filePath(u"codes.zip"_s); }
    TTempDocumentsFolder FDocs;
    QTemporaryDir FOut;
};

TEST_F(SpotCodesZip, ThreeSpotsWithoutCodeOrNumberGetUniqueNamesAndEveryImageDecodesToItsText) {
    std::vector<std::unique_ptr<TCellaNelSettore>> posti;
    posti.push_back(Posto(u"{11111111-2222-3333-4444-555555555501}"_s, 0, 1, 1));
    posti.push_back(Posto(u"{11111111-2222-3333-4444-555555555502}"_s, 0, 1, 2));
    posti.push_back(Posto(u"{11111111-2222-3333-4444-555555555503}"_s, 0, 1, 3));
    posti.push_back(Posto(u"{11111111-2222-3333-4444-555555555504}"_s, 651, 2, 1, u"P1"_s));  // a walkway: no code
    const auto topo = Topologia(std::move(posti));
    // Points into topo, which has to stay alive as long as s is used.
    const TSpiaggia* s = topo->Spiagge()->Find(u"{S1}"_s);
    EXPECT_EQ(TQRCode_PostiSpiaggia_Genera::NomeFileProposto(s), u"QRCode_per_Spiaggia_codice_B1_nome_SENZANOME.zip"_s);

    TQRCode_Draw_PostiSpiaggia_Personalizzazione scelte;
    scelte.NomeDelLido = u"Bagno \"Aurora\""_s;
    scelte.EmettiTestoInBasso = true;
    // A fixed clock: every code's text is known in advance, to the second.
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 15) + 0.5);
    // Puts the clock back when the test is left, also when an ASSERT returns halfway. Without it
    // the fixed noon would leak into tests run later in the same process.
    struct TFine {
        ~TFine() { TClock::SetFixedNow(0); }
    } fine;
    // Taken while the clock stands still, so it is the same second that the generator sees. The
    // expected contents further down are built from it.
    const int64_t secondi = DateTimeCore::DateTimeToUnix(TClock::NowUTC());
    QList<int> progresso;
    // The last argument, given as 300 in the other tests, is left out here, so the images come in
    // the default size that the width check below relies on.
    const auto r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, u"{S1}"_s, scelte, Dest(),
                                                        [&](int a_fatti, int a_totale) { progresso << a_fatti * 10 + a_totale; });
    ASSERT_TRUE(r.Ok) << r.Messaggio.toStdString();
    EXPECT_EQ(r.Immagini, 3);
    // Each call is packed as done times ten plus total: 13 is 1 of 3, 33 is 3 of 3. The total is 3
    // although the beach has four cells, so the walkway is not counted.
    EXPECT_EQ(progresso, (QList<int>{13, 23, 33}));
    EXPECT_EQ(r.Messaggio, u"Le immagini sono state generate.\n\nIl file è stato registrato qui:\n"_s + Dest());
    EXPECT_EQ(RunTool({u"unzip"_s, u"-tq"_s, Dest()}), 0);

    const QString base = TIconeAreaHelper::Insieme_to_TipoDisplayText(0) + u"_SENZACODICE_SENZANUMERO"_s;
    // All three spots would get the same file name. The first keeps it, the second gets the suffix
    // 1 and the third the suffix 2. The images come before the two texts, and the order is part of
    // what is checked.
    EXPECT_EQ(NamesAndComment(Dest()),
              (QStringList{u"QRCode/"_s + base + u".png"_s, u"QRCode/"_s + base + u"_NOMEDUPLICATO_1.png"_s,
                           u"QRCode/"_s + base + u"_NOMEDUPLICATO_2.png"_s, u"Informazioni.txt"_s,
                           u"Nomi_delle_immagini.txt"_s, u"comment=Generato da Calvexa."_s}));

    const QString info = Utf16Entry(Dest(), u"Informazioni.txt"_s);
    // The quotes inside the name are written as they are and count as characters: 5 for Bagno, 1
    // for the space, 8 for the quoted word, 14 in all.
    EXPECT_TRUE(info.startsWith(u"Calvexa\nGenerazione dei codici di identificazione (QR-Code) dei posti spiaggia.\n\n"
                                u"I codici identificano i posti nella spiaggia:\n  Spiaggia codice: B1, nome: SENZA NOME.\n\n"
                                u"Personalizzazione:\n  Nome del lido: \"Bagno \"Aurora\"\" (14 caratteri)\n  Emetti codice: Si\n"_s))
        << info.toStdString();
    EXPECT_TRUE(info.endsWith(u"3 immagini generate.\n\nFine del documento.\n"_s)) << info.toStdString();
    const QStringList righe = Utf16Entry(Dest(), u"Nomi_delle_immagini.txt"_s).split(u'\n', Qt::SkipEmptyParts);
    // One heading and three spots. It is an ASSERT because the lines are indexed right after.
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0], u"\"Numero di linea\";\"Nome del file\";\"Codice del posto\";\"Numero del posto\";\"Tipo di posto\";"
                        u"\"Posizione nella griglia\";\"Testo nel codice\""_s);
    // Index 0 is the heading, so index 2 is the second spot, at row 1, column 2. The last field is
    // empty even with the text switched on, because this spot has no code to print.
    EXPECT_EQ(righe[2], u"\"2\";\""_s + base + u"_NOMEDUPLICATO_1\";\"Senza codice\";\"Senza numero\";\""_s +
                            TIconeAreaHelper::Insieme_to_TipoDisplayText(0) + u"\";\"Riga 1 x Colonna 2\";\"\""_s);

    QTemporaryDir x;
    ASSERT_EQ(RunTool({u"unzip"_s, u"-q"_s, Dest(), u"-d"_s, x.path()}), 0);
    const QStringList pngs = QDir(x.filePath(u"QRCode"_s)).entryList({u"*.png"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(pngs.size(), 3);
    // In grid order the n-th image is the n-th spot: ZBar reads back exactly the text of its code.
    const QStringList files{base + u".png"_s, base + u"_NOMEDUPLICATO_1.png"_s, base + u"_NOMEDUPLICATO_2.png"_s};
    // The names are listed by hand in spot order, and the ids end in 501, 502 and 503. Image i
    // must therefore carry id i + 1, which would show two images swapped under each other's names.
    for (int i = 0; i < 3; ++i) {
        const QImage img(x.filePath(u"QRCode/"_s + files[i]));
        ASSERT_FALSE(img.isNull()) << files[i].toStdString();
        EXPECT_GE(img.width(), 2000);  // the large size
        TQRCode_PostoSpiaggia_Data atteso;
        atteso.Host = scelte.NomeDelLido;
        atteso.CellId = u"{11111111-2222-3333-4444-55555555550%1}"_s.arg(i + 1);
        const QStringList decoded = TQRCode_Decoder::Decode(img);
        ASSERT_EQ(decoded.size(), 1) << files[i].toStdString();
        EXPECT_EQ(decoded.first(), TQRCode_PostoSpiaggia_Parser::CreateContentData(
                                       atteso, TQRCode_PostoSpiaggia_Chiavi::Predefinite(), secondi))
            << files[i].toStdString();
        // Parsing the text is a second check: equal text proves that writer and decoder agree,
        // while this proves that the id can be got back out of it.
        TQRCode_PostoSpiaggia_Data d;
        EXPECT_TRUE(TQRCode_PostoSpiaggia_Parser::Parse(decoded.first(), &d)) << decoded.first().toStdString();
        EXPECT_EQ(d.CellId, atteso.CellId);
    }
}

TEST_F(SpotCodesZip, ABeachOfWalkwaysAndPoolsOnlyGivesTheTwoTextsAndNoImage) {
    std::vector<std::unique_ptr<TCellaNelSettore>> posti;
    posti.push_back(Posto(u"{W1}"_s, 651, 1, 1, u"W1"_s));
    posti.push_back(Posto(u"{P1}"_s, 771, 1, 2, u"P1"_s));
    const auto topo = Topologia(std::move(posti));
    TQRCode_Draw_PostiSpiaggia_Personalizzazione scelte;
    // The progress callback may be empty. Having nothing to draw is a success: the archive is
    // still written, with its two texts.
    const auto r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, u"{S1}"_s, scelte, Dest(), {}, 300);
    ASSERT_TRUE(r.Ok) << r.Messaggio.toStdString();
    EXPECT_EQ(NamesAndComment(Dest()),
              (QStringList{u"Informazioni.txt"_s, u"Nomi_delle_immagini.txt"_s, u"comment=Generato da Calvexa."_s}));
    const QString info = Utf16Entry(Dest(), u"Informazioni.txt"_s);
    // The options were left at their defaults, so this also pins down that the text under the
    // symbol is off unless asked for.
    EXPECT_TRUE(info.contains(u"  Emetti codice: No\n"_s));
    EXPECT_TRUE(info.endsWith(u"\nNessuna immagine generata.\n\nFine del documento.\n"_s)) << info.toStdString();
}

TEST_F(SpotCodesZip, WithoutTheCodeUnderTheSymbolTheListsLastFieldIsEmptyAndTheDescriptionSaysNo) {
    std::vector<std::unique_ptr<TCellaNelSettore>> posti;
    posti.push_back(Posto(u"{11111111-2222-3333-4444-555555555501}"_s, 0, 2, 4, u"A1"_s));
    const auto topo = Topologia(std::move(posti));
    TQRCode_Draw_PostiSpiaggia_Personalizzazione scelte;
    scelte.NomeDelLido = u"Aurora"_s;
    scelte.EmettiTestoInBasso = false;
    const auto r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, u"{S1}"_s, scelte, Dest(), {}, 300);
    ASSERT_TRUE(r.Ok) << r.Messaggio.toStdString();
    const QString tipo = TIconeAreaHelper::Insieme_to_TipoDisplayText(0);
    const QStringList righe = Utf16Entry(Dest(), u"Nomi_delle_immagini.txt"_s).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 2);
    // The spot has code A1, which shows up in the file name and in the code column. Only the last
    // field is empty, as it holds the text printed under the symbol and that is switched off.
    EXPECT_EQ(righe[1], u"\"1\";\""_s + tipo + u"_A1_SENZANUMERO\";\"A1\";\"Senza numero\";\""_s + tipo +
                            u"\";\"Riga 2 x Colonna 4\";\"\""_s);
    const QString info = Utf16Entry(Dest(), u"Informazioni.txt"_s);
    EXPECT_TRUE(info.contains(u"  Nome del lido: \"Aurora\" (6 caratteri)\n  Emetti codice: No\n"_s)) << info.toStdString();
    // One image takes the singular wording, unlike the 3 and the none of the tests above.
    EXPECT_TRUE(info.endsWith(u"\n1 immagine generata.\n\nFine del documento.\n"_s)) << info.toStdString();
}

TEST_F(SpotCodesZip, AnUnknownBeachOrATargetInAMissingFolderReportsAnErrorAndWritesNothing) {
    std::vector<std::unique_ptr<TCellaNelSettore>> posti;
    posti.push_back(Posto(u"{A1}"_s, 0, 1, 1, u"A1"_s));
    const auto topo = Topologia(std::move(posti));
    TQRCode_Draw_PostiSpiaggia_Personalizzazione scelte;
    // The target is valid here, so the failure comes from the beach id alone. The next call turns
    // this round: a known beach and a folder that does not exist.
    auto r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, u"{NONE}"_s, scelte, Dest(), {}, 300);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Messaggio.startsWith(u"Errore:\n"_s));
    r = TQRCode_PostiSpiaggia_Genera::Genera(*topo, u"{S1}"_s, scelte, FOut.filePath(u"no/such/folder/x.zip"_s), {}, 300);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Messaggio.startsWith(u"Errore:\n"_s));
    // Checked once after both calls: neither an unfinished archive nor the missing folders may
    // have been left behind.
    EXPECT_TRUE(QDir(FOut.path()).isEmpty());
}
}  // namespace
}  // namespace QRCode_PostiSpiaggia_Genera_Test_detail
