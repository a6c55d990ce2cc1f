/*
 * Drives the data export from end to end and reads the finished archive back with outside tools,
 * so a fault in the writer cannot be hidden by a matching fault in a reader of the program's own.
 * The database tests share a fixture that makes a fresh database, stores bookings through the
 * repository controller, exports to a second folder and then looks at both that folder and the
 * temporary one for leftovers. CSV entries are checked in two ways: parsed into fields, which
 * gives readable failures, and compared byte for byte, which also pins the encoding and the
 * quoting. The remaining tests call the row, file name, quoting and zip functions directly, or
 * send a project archive through its own loader.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../Data/DbTestSupport.h"
#include "../Modelli/RootTestSupport.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "App/Esporta_Dati_Unit.h"
#include "Data/PO_SelectCountResult_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "App/ZipArchiveWriter_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::EncodeDate;

namespace Esporta_Dati_Test_detail {
namespace {
// Both members count: with the same first value and a lesser role the export answers that the user
// is not an administrator, while a default-made requester gets the answer that this cannot be
// determined.
const TEsporta_Richiedente kAdmin{true, TUtenteRoleEnum::ur_Amministratore};

// Runs a tool; the exit code and what it printed.
int RunTool(const QString& a_program, const QStringList& a_args, QString* a_out = nullptr) {
    // When the wait runs out, the QProcess destructor kills the child, so a stuck tool does not
    // outlive the call.
    QProcess p;
    p.start(a_program, a_args);
    // The wait also fails when the program could not be started, so a machine without python3 or
    // unzip gives -1 here rather than an empty but successful result. The output string is then
    // left as it was.
    if (!p.waitForFinished(calvexa_test::kHangMs)) return -1;
    if (a_out) *a_out = QString::fromUtf8(p.readAllStandardOutput());
    // The exit code of a crashed process means nothing, so a crash is folded into -1 and cannot
    // pass for 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Python's zipfile: the entry names in order, then the comment.
QStringList ZipNames(const QString& a_zip) {
    QString out;
    // The checks run inside Python: testzip reads every entry and compares its CRC, and an entry
    // that is not deflated trips the assert. A failed assert ends Python with a non-zero code,
    // which this expectation reports. EXPECT is used because ASSERT cannot return from a function
    // that has a result.
    EXPECT_EQ(RunTool(u"python3"_s, {u"-c"_s,
                                 u"import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                                 u"for i in z.infolist(): assert i.compress_type==zipfile.ZIP_DEFLATED; print(i.filename)\n"_s,
                                 a_zip},
                  &out),
              0);
    // Each print ends in a line feed, so a plain split would add an empty name at the end.
    return out.split(u'\n', Qt::SkipEmptyParts);
}

// An entry decoded by Python from UTF-16 (the byte-order mark required) and handed back as UTF-8.
QString Utf16Entry(const QString& a_zip, const QString& a_name) {
    QString out;
    // The script writes to the raw byte stream of stdout, because a text print would depend on the
    // encoding of Python's locale and could change or refuse accented letters.
    EXPECT_EQ(RunTool(u"python3"_s, {u"-c"_s,
                                 u"import sys,zipfile\nb=zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])\n"
                                 u"assert b[:2]==b'\\xff\\xfe'\nsys.stdout.buffer.write(b[2:].decode('utf-16-le').encode('utf-8'))\n"_s,
                                 a_zip, a_name},
                  &out),
              0);
    return out;
}

// Hands the entry's bytes on without looking for a byte-order mark, so a mark at the start would
// stay in the text and break an exact comparison.
QString Utf8Entry(const QString& a_zip, const QString& a_name) {
    QString out;
    EXPECT_EQ(RunTool(u"python3"_s, {u"-c"_s,
                                 u"import sys,zipfile\nsys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))\n"_s,
                                 a_zip, a_name},
                  &out),
              0);
    return out;
}

// Python compares the entry's bytes with the byte-order mark and the UTF-16LE of the expected
// text; on a difference it prints the first differing offset.
QString SameUtf16Bytes(const QString& a_zip, const QString& a_name, const QString& a_expected) {
    QString out;
    // The expected text travels as the hex of its UTF-8 bytes, so quotes, line feeds and the euro
    // sign reach Python whatever the locale: € goes as e282ac. The exit code is not checked here;
    // if the script fails, the answer is not "same" and the caller's comparison fails. When one
    // text is the start of the other, the offset printed is the shorter length.
    RunTool(u"python3"_s, {u"-c"_s,
                           u"import sys,zipfile\nb=zipfile.ZipFile(sys.argv[1]).read(sys.argv[2])\n"
                           u"e=b'\\xff\\xfe'+bytes.fromhex(sys.argv[3]).decode('utf-8').encode('utf-16-le')\n"
                           u"print('same' if b==e else 'differ at %d of %d/%d' % (next((i for i in range(min(len(b),len(e))) if b[i]!=e[i]), min(len(b),len(e))), len(b), len(e)))\n"_s,
                           a_zip, a_name, QString::fromLatin1(a_expected.toUtf8().toHex())},
            &out);
    return out.trimmed();
}

// The quoted header row of the column names, a line feed at its end.
QString Header(const QStringList& a_names) {
    // The names A and B give "A","B" and a line feed. Quotes inside a name are not doubled, which
    // holds for the three lists below because none of their names has one.
    QStringList q;
    for (const QString& n : a_names) q << u'"' + n + u'"';
    return q.join(u',') + u'\n';
}

// The order is part of what is tested, since the header is compared byte for byte. The tests also
// pick fields by position counted from 0: 11 is Prenotazione_si_no, 20 Data_arrivato, 24
// Cliente_Cognome, 44 Cliente_Note and 56 Pacchetto_principale. A column put in the middle shifts
// the later positions, and the count of 59 changes too.
const QStringList kClienti{
    u"Numero_progressivo_prenotazione"_s, u"Codice_prenotazione"_s, u"PrenotazioneId"_s, u"Data_creazione"_s,
    u"Creato_da"_s, u"Data_ultima_modifica"_s, u"Modificato_da"_s, u"Numero_di_modifiche"_s, u"CLOUD_SYNC_DTUTC"_s,
    u"CLOUD_SYNC_ROWSTATE"_s, u"Stato_della_prenotazione"_s, u"Prenotazione_si_no"_s, u"Occupazione_si_no"_s,
    u"DaConfermare_si_no"_s, u"Stagione"_s, u"Data_iniziale_prenotazione"_s, u"Data_finale_prenotazione"_s,
    u"Arrivo_previsto_al_mattino_si_no"_s, u"Arrivo_previsto_al_pomeriggio_si_no"_s, u"Numero_di_giorni"_s,
    u"Data_arrivato"_s, u"Data_partito"_s, u"Cliente_NomeVisualizzato"_s, u"Cliente_Titolo"_s, u"Cliente_Cognome"_s,
    u"Cliente_Nome"_s, u"Cliente_SecondoNome"_s, u"Cliente_Compleanni"_s, u"Cliente_Professione"_s,
    u"Cliente_Richieste"_s, u"Cliente_Targhe"_s, u"Cliente_Leale"_s, u"Cliente_VIP"_s, u"Cliente_Disabilita"_s,
    u"Cliente_Animali"_s, u"Cliente_Segnalato"_s, u"Cliente_ContattoPubblicitario"_s, u"Cliente_Telefono"_s,
    u"Cliente_WhatsApp"_s, u"Cliente_Email"_s, u"Cliente_DomiciliatoPresso"_s, u"Cliente_Indirizzo_riga1"_s,
    u"Cliente_Indirizzo_riga2"_s, u"Cliente_Indirizzo_riga3"_s, u"Cliente_Note"_s, u"Cliente_CodiceFiscale"_s,
    u"Cliente_PartitaIVA"_s, u"Totale_adulti"_s, u"Totale_minori"_s, u"Totale_bambini"_s, u"Pagato_si_no"_s,
    u"Totale_da_pagare"_s, u"Totale_pagato"_s, u"Totale_residuo"_s, u"Modalita_di_pagamento"_s, u"Contratto_tipo"_s,
    u"Pacchetto_principale"_s, u"Convenzione"_s, u"Dati_ulteriori"_s};
// Positions 3 to 10 match those of the payments list below, as both files repeat the booking's own
// data before their details. The tests read 12 as Spiaggia, 16 and 17 as the topology answer and
// its error, 19 as Stato and 20 as Posto_identificazione.
const QStringList kPosti{
    u"Numero_progressivo_prenotazione"_s, u"Affitto_numero"_s, u"Numero_progressivo_prenotazione_e_Affitto_numero"_s,
    u"Codice_prenotazione"_s, u"Cliente"_s, u"Adulti_piu_Minori_piu_Bambini"_s, u"Pagato_si_no"_s,
    u"Totale_da_pagare"_s, u"Totale_pagato"_s, u"Totale_residuo"_s, u"Modalita_di_pagamento"_s,
    u"Posizione_ordinale"_s, u"Spiaggia"_s, u"Stagione"_s, u"DataDa"_s, u"DataA"_s, u"TopologiaEsiste_si_no"_s,
    u"TopologiaCodiceDiErrore"_s, u"Descrizione_posto"_s, u"Stato"_s, u"Posto_identificazione"_s,
    u"Condiviso_si_no"_s};
const QStringList kPagamenti{
    u"Numero_progressivo_prenotazione"_s, u"Pagamento_numero"_s,
    u"Numero_progressivo_prenotazione_e_Pagamento_numero"_s, u"Codice_prenotazione"_s, u"Cliente"_s,
    u"Adulti_piu_Minori_piu_Bambini"_s, u"Pagato_si_no"_s, u"Totale_da_pagare"_s, u"Totale_pagato"_s,
    u"Totale_residuo"_s, u"Modalita_di_pagamento"_s, u"Pagamento_posizione_ordinale"_s, u"Pagamento_data_e_ora"_s,
    u"Pagamento_importo"_s, u"Pagamento_descrizione"_s};

// Row 0 is the header, so an export without bookings has one row. The last row must end in a line
// feed as well, and an empty text fails that check.
QStringList Rows(const QString& a_csv) {
    EXPECT_TRUE(a_csv.endsWith(u'\n'));
    return a_csv.split(u'\n', Qt::SkipEmptyParts);
}

// The quoted fields of a row (our own rows hold no line feed).
QStringList Fields(const QString& a_row) {
    // A small state machine in which commas separate fields just outside quotes. The row "a""b",""
    // is read as a"b and an empty field.
    QStringList out;
    QString cur;
    bool in = false;
    for (qsizetype i = 0; i < a_row.size(); ++i) {
        const QChar c = a_row[i];
        if (in) {
            // The doubled quote has to be tested before the single one, otherwise the first of the
            // pair would close the field and the rest of the value would be read outside quotes.
            if (c == u'"' && i + 1 < a_row.size() && a_row[i + 1] == u'"') {
                cur += u'"';
                ++i;
            } else if (c == u'"') {
                in = false;
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            in = true;
        } else if (c == u',') {
            out << cur;
            cur.clear();
        }
    }
    // No comma follows the last field, so it is added here; a row therefore gives one field more
    // than it has separating commas, even when the last one is empty.
    out << cur;
    return out;
}

// The stay and its spots run from the given day of July 2024 to three days later, so the day may
// be 28 at most to stay within the month. The full price of 120 is still open, which is why the
// rows show 0,00 € paid.
std::unique_ptr<TPrenotazione> Booking(const QString& a_codice, int a_giorno, int a_posti) {
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = a_codice;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->ImpostaPermanenza(EncodeDate(2024, 7, a_giorno), true, EncodeDate(2024, 7, a_giorno + 3), true);
    b->OspiteNome = u"Rossi Mario"_s;
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = 2;
    b->TotaleDaPagare = Currency(120);
    b->TotaleResiduo = Currency(120);
    for (int i = 1; i <= a_posti; ++i) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        // Gives {GONE1}, {GONE2} and so on, ids that no topology of these tests holds. A test that
        // wants a spot to be found replaces the id afterwards.
        p->CellaId = u"{GONE%1}"_s.arg(i);
        p->SpiaggiaId = u"{S1}"_s;
        p->SettoreCodice = u"A"_s;
        p->DataDa = EncodeDate(2024, 7, a_giorno);
        p->DataA = EncodeDate(2024, 7, a_giorno + 3);
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    }
    return b;
}

// Gives each test its own database, its own destination folder and its own TMPDIR. The variable
// belongs to the whole process, so the old value is kept and put back when the test ends.
class DataExport : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The export's own temporary files go under a folder the test can look into.
        FOldTmp = qgetenv("TMPDIR");
        // The old TMPDIR is read before this first check that can stop the set-up. GoogleTest runs
        // TearDown even after a failed SetUp, and it then has the right value to restore.
        ASSERT_TRUE(FTmp.isValid());
        // On Unix, Qt looks up TMPDIR when a temporary path is asked for, so the change takes
        // effect at once. FTmp and FOut were created earlier, together with the fixture, and so do
        // not lie inside the redirected folder or show up in TmpLeft.
        qputenv("TMPDIR", FTmp.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(DbFolder()));
        // The database file is created from the schema first, and the connection manager is then
        // started on that same path.
        TQBX_DbLocalController::CreaDatabaseDaSchema(DbFolder() + u"/cx2.sdb"_s);
        FDb.StartManager(DbFolder() + u"/cx2.sdb"_s);
        ASSERT_TRUE(FOut.isValid());
    }
    void TearDown() override {
        TClock::SetFixedNow(0);
        // A null value means the variable was not set at all, and it must be removed again: an
        // empty TMPDIR is not the same as a missing one.
        if (FOldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FOldTmp);
    }
    // Nothing of the export stays in the temporary folder.
    QStringList TmpLeft() const { return QDir(FTmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    // The export packs the files of this folder under Db/, so a file put here by a test becomes a
    // candidate entry of the archive.
    QString DbFolder() const { return FDb.Docs().Path() + u"/Db"_s; }
    QString Dest() const { return FOut.filePath(u"export.zip"_s); }
    // The booking is handed over to the builder, so the caller must finish changing it first. A
    // failed ASSERT returns from this helper alone; the test itself goes on, with the failure
    // recorded.
    static void Store(std::unique_ptr<TPrenotazione> a_b) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_b));
        ASSERT_TRUE(ctrl->SaveBooking(builder->Build())->GetSuccess());
    }

    QTemporaryDir FTmp;
    // Null when TMPDIR was not set before the test.
    QByteArray FOldTmp;
    db_test::TDbFixture FDb;
    // Kept apart from the database and the temporary files, so that a listing of it shows just
    // what the export left beside its destination.
    QTemporaryDir FOut;
};

TEST_F(DataExport, WithoutBookingsTheArchiveHoldsHeaderOnlyFilesTheDescriptionsZerosAndTheDatabase) {
    // Half a day added to the date is noon, which the description must show as 15/07/2024
    // 12:00:00.
    TClock::SetFixedNow(EncodeDate(2024, 7, 15) + 0.5);
    const TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, Dest(), kAdmin);
    ASSERT_TRUE(r.Ok) << r.Testo.toStdString();
    EXPECT_EQ(RunTool(u"unzip"_s, {u"-tq"_s, Dest()}), 0);
    const QStringList names = ZipNames(Dest());
    // Four fixed entries and at least one database file. The check is fatal because the slices
    // below rely on that length.
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(0, 4), (QStringList{u"DESCRIZIONE.txt"_s, u"Clienti.csv"_s, u"Posti.csv"_s, u"Pagamenti.csv"_s}));
    EXPECT_TRUE(names.contains(u"Db/cx2.sdb"_s));
    // The database folder may hold more than cx2.sdb, so the later entries are checked by their
    // prefix and not by an exact list.
    for (const QString& n : names.mid(4)) EXPECT_TRUE(n.startsWith(u"Db/"_s)) << n.toStdString();

    const QString clienti = Utf16Entry(Dest(), u"Clienti.csv"_s);
    ASSERT_EQ(Rows(clienti).size(), 1);
    EXPECT_EQ(Fields(Rows(clienti)[0]).size(), 59);
    EXPECT_TRUE(clienti.startsWith(u"\"Numero_progressivo_prenotazione\",\"Codice_prenotazione\",\"PrenotazioneId\","_s));
    EXPECT_TRUE(clienti.endsWith(u"\"Convenzione\",\"Dati_ulteriori\"\n"_s));
    const QString posti = Utf16Entry(Dest(), u"Posti.csv"_s);
    ASSERT_EQ(Rows(posti).size(), 1);
    EXPECT_EQ(Fields(Rows(posti)[0]).size(), 22);
    const QString pagamenti = Utf16Entry(Dest(), u"Pagamenti.csv"_s);
    ASSERT_EQ(Rows(pagamenti).size(), 1);
    EXPECT_EQ(Fields(Rows(pagamenti)[0]).size(), 15);

    // The three files byte for byte: the mark, then the header row in UTF-16LE.
    EXPECT_EQ(SameUtf16Bytes(Dest(), u"Clienti.csv"_s, Header(kClienti)), u"same"_s);
    EXPECT_EQ(SameUtf16Bytes(Dest(), u"Posti.csv"_s, Header(kPosti)), u"same"_s);
    EXPECT_EQ(SameUtf16Bytes(Dest(), u"Pagamenti.csv"_s, Header(kPagamenti)), u"same"_s);

    QString stati;
    // The description has one line for every state from 1 to 5 in numeric order, including those
    // without bookings.
    for (int s = 1; s <= 5; ++s) stati += TPOTipo_Helper::ToDisplayText(TPOTipo_Enum(s)) + u": 0.\n"_s;
    // The whole text is compared, blank lines included. In the separator line the comma is the
    // separator and the full stop ends the sentence.
    EXPECT_EQ(Utf8Entry(Dest(), u"DESCRIZIONE.txt"_s),
              u"Calvexa\nEsportazione dei dati alla data: 15/07/2024 12:00:00.\n\n"
              u"Dati estratti dal database nel dispositivo.\n\nTotale schede: 0.\n"_s +
                  stati +
                  u"\n\nSeparatori tra i campi: ,.\nDelimitatore del campo: \" (doppie apici).\n\n"
                  u"Codifica del testo: Unicode (UTF-16LE).\nCode Page: 1200.\n\n---\n"_s);
    EXPECT_EQ(TmpLeft(), QStringList());
}

// The first booking has two spots and no payment, the second one spot and one payment. This shows
// that the leading number belongs to the booking and not to the row: the sole payment row starts
// with 2, not 1.
TEST_F(DataExport, BookingsAreNumberedAcrossTheThreeFilesAndAQuoteInAValueIsDoubled) {
    auto first = Booking(u"B1"_s, 10, 2);
    first->ClienteNellaPO()->Note = u"Vuole l'ombrellone \"vicino\" al mare"_s;
    // The customer's surname fills the Cliente column of the spots file. The second booking has
    // none and leaves that column empty, although both carry the same OspiteNome.
    first->ClienteNellaPO()->Cognome = u"Bianchi"_s;
    Store(std::move(first));
    auto second = Booking(u"B2"_s, 20, 1);
    auto pay = std::make_unique<TPrenotazione_Pagamento>();
    pay->Importo = Currency(50);
    pay->Descrizione = u"\""_s;
    pay->DataOraOperazione = EncodeDate(2024, 7, 20);  // midnight: no time shown
    second->PagamentiList()->Add(std::move(pay));
    Store(std::move(second));

    const TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, Dest(), kAdmin);
    ASSERT_TRUE(r.Ok) << r.Testo.toStdString();
    EXPECT_EQ(RunTool(u"unzip"_s, {u"-tq"_s, Dest()}), 0);

    const QStringList clienti = Rows(Utf16Entry(Dest(), u"Clienti.csv"_s));
    ASSERT_EQ(clienti.size(), 3);
    const QStringList c1 = Fields(clienti[1]);
    ASSERT_EQ(c1.size(), 59);
    EXPECT_EQ(c1[0], u"1"_s);
    EXPECT_EQ(c1[1], u"B1"_s);
    EXPECT_EQ(c1[24], u"Bianchi"_s);
    EXPECT_EQ(c1[44], u"Vuole l'ombrellone \"vicino\" al mare"_s);
    // Looks at the raw row, because the parsed field above has already had its doubled quotes
    // turned back into single ones.
    EXPECT_TRUE(clienti[1].contains(u",\"Vuole l'ombrellone \"\"vicino\"\" al mare\","_s));
    EXPECT_EQ(c1[11], u"Si"_s);  // a booking
    EXPECT_EQ(c1[12], u"No"_s);
    EXPECT_EQ(c1[20], QString());  // never arrived: an empty date
    EXPECT_EQ(c1[56], TTraduci::Id(407));  // no package
    EXPECT_EQ(Fields(clienti[2])[0], u"2"_s);
    EXPECT_EQ(Fields(clienti[2])[1], u"B2"_s);

    const QStringList posti = Rows(Utf16Entry(Dest(), u"Posti.csv"_s));
    ASSERT_EQ(posti.size(), 4);
    // The third field joins the booking's number and the spot's number within it. The second
    // number starts again at 1 for the next booking, giving 1.1, 1.2 and 2.1.
    EXPECT_EQ(Fields(posti[1]).mid(0, 4), (QStringList{u"1"_s, u"1"_s, u"1.1"_s, u"B1"_s}));
    EXPECT_EQ(Fields(posti[2]).mid(0, 4), (QStringList{u"1"_s, u"2"_s, u"1.2"_s, u"B1"_s}));
    EXPECT_EQ(Fields(posti[3]).mid(0, 4), (QStringList{u"2"_s, u"1"_s, u"2.1"_s, u"B2"_s}));
    // No topology holds these spots: a deleted cell.
    const QStringList p1 = Fields(posti[1]);
    // Adults, minors and children are kept as a written sum, here the two adults set by Booking.
    EXPECT_EQ(p1[5], u"2 + 0 + 0"_s);
    EXPECT_EQ(p1[16], u"No"_s);
    EXPECT_EQ(p1[17], u"ERRORE: Topologia assente!"_s);
    EXPECT_EQ(p1[18], QString());
    EXPECT_EQ(p1[20], u"Posto cancellato o Spiaggia cancellata!"_s);

    // The rows without ids or clock times, byte for byte.
    const QString righePosti =
        u"\"1\",\"%1\",\"1.%1\",\"B1\",\"Bianchi\",\"2 + 0 + 0\",\"No\",\"120,00 €\",\"0,00 €\",\"120,00 €\",\"\",\"%1\",\"\","
        u"\"Stagione non identificata\",\"10/07/2024\",\"13/07/2024\",\"No\",\"ERRORE: Topologia assente!\",\"\",\"\","
        u"\"Posto cancellato o Spiaggia cancellata!\",\"No\"\n"_s;
    // One arg call replaces all three %1 of the template: the spot's number, the end of 1.%1 and
    // the ordinal position.
    EXPECT_EQ(SameUtf16Bytes(Dest(), u"Posti.csv"_s,
                             Header(kPosti) + righePosti.arg(1) + righePosti.arg(2) +
                                 u"\"2\",\"1\",\"2.1\",\"B2\",\"\",\"2 + 0 + 0\",\"No\",\"120,00 €\",\"0,00 €\",\"120,00 €\",\"\",\"1\",\"\","
                                 u"\"Stagione non identificata\",\"20/07/2024\",\"23/07/2024\",\"No\",\"ERRORE: Topologia assente!\","
                                 u"\"\",\"\",\"Posto cancellato o Spiaggia cancellata!\",\"No\"\n"_s),
              u"same"_s);
    // The money columns repeat the totals stored in the booking. They stay at 0,00 € paid and
    // 120,00 € open beside a payment of 50,00 €, so they are not summed from the payment rows.
    EXPECT_EQ(SameUtf16Bytes(Dest(), u"Pagamenti.csv"_s,
                             Header(kPagamenti) +
                                 u"\"2\",\"1\",\"2.1\",\"B2\",\"\",\"2 + 0 + 0\",\"No\",\"120,00 €\",\"0,00 €\",\"120,00 €\",\"\",\"1\","
                                 u"\"20/07/2024\",\"50,00 €\",\"\"\"\"\n"_s),
              u"same"_s);

    const QString pagamentiText = Utf16Entry(Dest(), u"Pagamenti.csv"_s);
    const QStringList pagamenti = Rows(pagamentiText);
    ASSERT_EQ(pagamenti.size(), 2);  // the first booking has none
    const QStringList g = Fields(pagamenti[1]);
    EXPECT_EQ(g.mid(0, 4), (QStringList{u"2"_s, u"1"_s, u"2.1"_s, u"B2"_s}));
    EXPECT_EQ(g[14], u"\""_s);
    EXPECT_TRUE(pagamenti[1].endsWith(u",\"\"\"\""_s));  // one quote: four quote characters in all
    EXPECT_FALSE(g[12].contains(u':'));  // midnight: the date alone

    const QString d = Utf8Entry(Dest(), u"DESCRIZIONE.txt"_s);
    // Both lines are searched as one text, so the count of this state has to follow the total
    // directly.
    EXPECT_TRUE(d.contains(u"Totale schede: 2.\n"_s + TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione) + u": 2.\n"_s));
}

// The archive may replace an earlier one just after it has been completed. A source that fails
// midway must leave the old file, both folders and the database connections as they were.
TEST_F(DataExport, AFileOfTheDatabaseFolderThatCannotBeReadFailsTheExportByNameAndLeavesTheEarlierFileWhole) {
    const QByteArray earlier = "an earlier export the administrator keeps";
    {
        QFile f(Dest());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    // A link to nothing cannot be read, even by the superuser.
    ASSERT_TRUE(QFile::link(DbFolder() + u"/missing-target"_s, DbFolder() + u"/cx2.sdb-journal"_s));
    const TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, Dest(), kAdmin);
    EXPECT_FALSE(r.Ok);
    // The message gives the name inside the archive, not the path on disk.
    EXPECT_TRUE(r.Testo.contains(u"Db/cx2.sdb-journal"_s)) << r.Testo.toStdString();
    EXPECT_TRUE(r.Testo.endsWith(u"Passo: Creazione archivio compresso."_s)) << r.Testo.toStdString();
    QFile f(Dest());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);
    // Hidden files are listed too, so a half-written archive under a dot name would be noticed.
    EXPECT_EQ(QDir(FOut.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"export.zip"_s});  // no temporary file left
    EXPECT_EQ(TmpLeft(), QStringList());  // nor the customers' CSV files
    // The connections are open again after the failed copy: the next export reads the bookings.
    ASSERT_TRUE(QFile::remove(DbFolder() + u"/cx2.sdb-journal"_s));
    const TEsporta_Risultato again = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, Dest(), kAdmin);
    EXPECT_TRUE(again.Ok) << again.Testo.toStdString();
    EXPECT_EQ(ZipNames(Dest()).value(0), u"DESCRIZIONE.txt"_s);  // the new archive took the earlier file's place
}

TEST_F(DataExport, ANonAdministratorIsRefusedBeforeAnythingIsWritten) {
    // A known user with a lesser role. The second call below has no known user and asks for the
    // project, so the refusal is seen for both kinds of export.
    TEsporta_Richiedente limitato{true, TUtenteRoleEnum::ur_LimiteA};
    TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecDati, Dest(), limitato);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Testo, u"L'utente connesso non è Amministratore."_s);
    r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecProgetto, Dest(), TEsporta_Richiedente{});
    EXPECT_EQ(r.Testo, u"Non è possibile determinare se l'utente connesso è Amministratore."_s);
    EXPECT_FALSE(QFile::exists(Dest()));
}

// Calls the row builder directly with a topology made in memory, so no database or archive is
// needed. One spot is found and the other has a known beach but an unknown cell, which separates
// the two lookups.
TEST(DataExportRows, ASpotFoundInTheTopologyIsDescribedWithItsBeachKindAndIdentification) {
    auto topo = std::make_shared<TTopologia>();
    auto settore = root_test::Settore(u"{SA}"_s, 11);
    auto cella = root_test::Cella(u"{A1}"_s, 0, 4, 1, 2);
    cella->NumeroNelSettore = 3;
    // The topology is built from the inside out, cell to sector to beach, because each Add takes
    // over the object and the local pointer is empty afterwards.
    settore->Add(std::move(cella));
    auto spiaggia = root_test::Spiaggia(u"{S1}"_s, u"Lido"_s);
    spiaggia->Settori()->Add(std::move(settore));
    ASSERT_TRUE(topo->Spiagge()->Add(std::move(spiaggia)));
    TCalvexa_Dati dati;
    // The data shares the topology with the test, which asks it for the beach's name further down.
    dati.Topologia = topo;

    auto b = Booking(u"B1"_s, 10, 1);
    // Replaces {GONE1} with the id of the cell built above, which makes this the spot that is
    // found.
    b->PosizioniSullaSpiaggia()->List()[0]->CellaId = u"{A1}"_s;
    auto gone = std::make_unique<TPosizioneSullaSpiaggia>();
    gone->CellaId = u"{GONE}"_s;
    gone->SpiaggiaId = u"{S1}"_s;
    gone->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    b->PosizioniSullaSpiaggia()->Add(std::move(gone));
    // The list holds plain pointers, so the booking must live until the rows have been made.
    const QList<TPrenotazione*> list{b.get()};
    const QStringList rows = Rows(TEsporta_Dati::CreaPosti(list, dati));
    ASSERT_EQ(rows.size(), 3);
    const QStringList found = Fields(rows[1]);
    EXPECT_EQ(found[16], u"Si"_s);
    EXPECT_EQ(found[17], QString());
    EXPECT_FALSE(found[18].isEmpty());  // the sector's kind
    EXPECT_TRUE(found[20].contains(u" ("_s)) << found[20].toStdString();
    EXPECT_TRUE(found[20].endsWith(u" - Fila listino: 4"_s)) << found[20].toStdString();
    EXPECT_EQ(found[12], topo->Spiagge()->Find(u"{S1}"_s)->GetCodiceENome());
    const QStringList missing = Fields(rows[2]);
    EXPECT_EQ(missing[12], topo->Spiagge()->Find(u"{S1}"_s)->GetCodiceENome());  // the beach of its own id
    EXPECT_EQ(missing[16], u"No"_s);
    EXPECT_EQ(missing[19], u"ELIMINATA"_s);
    // Its days come from the booking when the spot has none.
    EXPECT_FALSE(missing[14].isEmpty());
}

TEST(DataExportDestination, TheArchiveGetsItsExtensionOnlyWhenItsNameLacksIt) {
    struct TCaso {
        TEsportaCosa_Enum Cosa;
        QString Dato, Atteso;
    };
    // The expected ending is compared without regard to case. A dot at the end is used rather than
    // doubled, and another ending counts as part of the name: luglio.2024 becomes luglio.2024.zip.
    const TCaso casi[] = {
        {TEsportaCosa_Enum::ecDati, u"/tmp/dati"_s, u"/tmp/dati.zip"_s},
        {TEsportaCosa_Enum::ecDati, u"/tmp/dati.zip"_s, u"/tmp/dati.zip"_s},
        {TEsportaCosa_Enum::ecDati, u"/tmp/dati.ZIP"_s, u"/tmp/dati.ZIP"_s},
        {TEsportaCosa_Enum::ecDati, u"/tmp/dati."_s, u"/tmp/dati.zip"_s},
        {TEsportaCosa_Enum::ecDati, u"/tmp/luglio.2024"_s, u"/tmp/luglio.2024.zip"_s},
        {TEsportaCosa_Enum::ecDati, u"/tmp/progetto.cxp"_s, u"/tmp/progetto.cxp.zip"_s},
        {TEsportaCosa_Enum::ecProgetto, u"/tmp/progetto"_s, u"/tmp/progetto.cxp"_s},
        {TEsportaCosa_Enum::ecProgetto, u"/tmp/progetto.cxp"_s, u"/tmp/progetto.cxp"_s},
        // A folder stays as given: the export then fails naming it.
        {TEsportaCosa_Enum::ecDati, u"/tmp/"_s, u"/tmp/"_s},
    };
    for (const TCaso& c : casi)
        EXPECT_EQ(TEsporta_Dati::ConEstensione(c.Dato, c.Cosa), c.Atteso) << c.Dato.toStdString();
}

TEST(DataExportRows, CSVQuotingAndUtf16Bytes) {
    EXPECT_EQ(TEsporta_CSV::Quota(u"a\"b"_s), u"\"a\"\"b\""_s);
    EXPECT_EQ(TEsporta_CSV::Quota(QString()), u"\"\""_s);
    // The literal is split after \xFE because the letter A is a hex digit and would be read as
    // part of that escape. The length of 6 is given because the zero bytes would otherwise end the
    // text early: FF FE, then 41 00 and E8 00.
    EXPECT_EQ(TEsporta_CSV::ToUtf16LE(u"Aè"_s), QByteArray("\xFF\xFE" "A\0\xE8\0", 6));
    // The value 0.75 is a time of day, 18:00, on day 0, and day 0 stands for no date.
    EXPECT_TRUE(TEsporta_CSV::TestoData(0.75).isEmpty());  // a day part of 0
}

class ProjectExport : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        // The bundle has to be unpacked before CaricaDati runs, as the test needs loaded project
        // data to export.
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
    }
};

TEST_F(ProjectExport, TheProjectArchiveReadsBackWithItsLoader) {
    QTemporaryDir out;
    const QString dest = out.filePath(u"progetto.cxp"_s);
    const TEsporta_Risultato r = TEsporta_Dati::Esegui(TEsportaCosa_Enum::ecProgetto, dest, kAdmin);
    ASSERT_TRUE(r.Ok) << r.Testo.toStdString();
    QString err;
    // Reading the archive with the project loader ties the two sides together: a change of layout
    // in the writer alone fails here.
    const auto back = TProjectLoadFromZIPFileController().LoadFromZipFile(dest, err);
    ASSERT_TRUE(back) << err.toStdString();
    EXPECT_FALSE(back->TopologiaJSON.isEmpty());
}

TEST(ZipArchiveWriter, AMissingSourceLeavesNoArchiveAndNoTemporaryFile) {
    QTemporaryDir out;
    // Creates an empty file; the temporary QFile closes it at the end of the statement. With a.txt
    // present and b.txt missing, the writer fails at the second entry, when the first could
    // already have been written.
    QFile(out.filePath(u"a.txt"_s)).open(QIODevice::WriteOnly);
    QString err;
    EXPECT_FALSE(TZipArchiveWriter::Write(out.filePath(u"x.zip"_s),
                                          {{u"a.txt"_s, out.filePath(u"a.txt"_s), {}}, {u"b.txt"_s, out.filePath(u"b.txt"_s), {}}},
                                          QString(), err));
    EXPECT_TRUE(err.contains(u"\"b.txt\""_s)) << err.toStdString();
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.txt"_s});
}
}  // namespace
}  // namespace Esporta_Dati_Test_detail
