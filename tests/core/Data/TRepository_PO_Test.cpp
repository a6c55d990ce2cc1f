/*
 * Runs the bookings table PO and its table of booked spots PO_POSS through their static
 * repositories, on a SQLite file made for each test. Most tests store rows, build a
 * TDBRec_PO_SelectArgs and compare the codes it finds; the arguments produce the SQL text and bind
 * their own parameters. Once AggiornaDatabase has run, the repository may swap that text for one
 * that uses an index, and the arguments' own text then serves as the reference. The error hook and
 * the memory map setting outlast a single call, so the tests reset or recheck them.
 */
#include <gtest/gtest.h>

#include <QThread>
#include "Foundation/DateTimeCore_Unit.h"

#include "Data/AggiornaDatabase_Unit.h"
#include "BookingDbTestSupport.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Data/TRepository_PO_Posizione_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"

using namespace Qt::StringLiterals;

namespace TRepository_PO_Test_detail {
using namespace booking_db_test;

class BookingsTable : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so FDb has its file ready when the
    // connection opens, and the connection is closed before FDb goes.
    BookingsTable() : FConn(db_test::Open(FDb.DbFile())) {}
    // The hook is static and a test may leave in it a lambda that refers to its local list.
    // Clearing it here also covers a test that a failed ASSERT ended early.
    ~BookingsTable() override { TRepository_PO::SetErrorHook({}); }

    TBookingDbFixture FDb;
    std::unique_ptr<TSQLiteConnection> FConn;

    // The codes the selection finds, sorted.
    QStringList Codes(std::unique_ptr<TDBRec_PO_SelectArgs> a_args) {
        // The arguments are handed over to the call; a null pointer selects the whole table.
        auto rows = TRepository_PO::SelectAll(*FConn, std::move(a_args));
        EXPECT_NE(rows, nullptr);
        QStringList codes;
        if (rows)
            for (const auto& r : *rows) codes << r->Codice;
        // The selections name no order, so the codes are sorted to make the comparison independent
        // of how SQLite walks the table.
        codes.sort();
        return codes;
    }
    void Store(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_ospite = u"Rossi"_s) {
        TDBRec_PO r = Row(a_codice, a_da, a_a);
        r.OspiteNome = a_ospite;
        // ASSERT needs a function returning void. On failure it leaves Store alone, and the test
        // that called it goes on.
        ASSERT_TRUE(TRepository_PO::Insert(*FConn, r));
    }
};

TEST_F(BookingsTable, SelectionTextsOfEmptyPeriodAndStateArguments) {
    TDBRec_PO_SelectArgs empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetSQLSelectWhere(), u"SELECT * FROM PO"_s);
    TSQLiteQuery q(*FConn);
    q.SetSQL(empty.GetSQLSelectWhere());
    // False means that nothing was bound, in step with a text that has no WHERE and no parameters.
    EXPECT_FALSE(empty.AddParams(q));

    TDBRec_PO_SelectArgs period;
    period.FDataOraDa = D(7, 12);
    period.FDataOraA = D(7, 20);
    // Two stays overlap when each begins no later than the other ends. Both comparisons include
    // equality, so a stay that ends on the first day of the period counts.
    EXPECT_EQ(period.GetSQLSelectWhere(),
              u"SELECT * FROM PO WHERE  ((:DataOraA >= DataOraDa) AND (:DataOraDa <= DataOraA))"_s);
    period.FStato = 1;
    EXPECT_EQ(period.GetSQLSelectWhere(),
              u"SELECT * FROM PO WHERE  ((:DataOraA >= DataOraDa) AND (:DataOraDa <= DataOraA)) AND (Stato = :Stato)"_s);
    TDBRec_PO_SelectArgs from;
    // With the start alone the meaning changes from overlap to beginning on or after that day: a
    // stay from 10 to 15 July would not be found from 12 July.
    from.FDataOraDa = D(7, 12);
    EXPECT_EQ(from.GetSQLSelectWhere(), u"SELECT * FROM PO WHERE  (DataOraDa >= :DataOraDa)"_s);
}

TEST_F(BookingsTable, PeriodSelectionFindsOverlappingStays) {
    Store(u"P1"_s, D(7, 10), D(7, 12));
    Store(u"P2"_s, D(7, 13), D(7, 15));
    Store(u"P3"_s, D(6, 1), D(9, 30));
    auto args = [](TDateTime a_da, TDateTime a_a) {
        auto a = std::make_unique<TDBRec_PO_SelectArgs>();
        a->FDataOraDa = a_da;
        a->FDataOraA = a_a;
        return a;
    };
    // P1 ends exactly where the period begins and is still found. Moving the start to the 13th, on
    // the next line, drops it, while P3 encloses each of the periods tried.
    EXPECT_EQ(Codes(args(D(7, 12), D(7, 20))), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s}));
    EXPECT_EQ(Codes(args(D(7, 13), D(7, 20))), (QStringList{u"P2"_s, u"P3"_s}));
    EXPECT_EQ(Codes(args(D(7, 11), D(7, 11))), (QStringList{u"P1"_s, u"P3"_s}));
    EXPECT_EQ(Codes(nullptr), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s}));
}

// A selection of a period walks the (end, start) index once the upgrade made it, and finds the
// rows the selection's own text finds; without that index (a file the upgrade has not reached)
// the text is the selection's own.
TEST_F(BookingsTable, PeriodSelectionWalksTheEndStartIndexAndFindsTheSameRows) {
    // Stays start one day apart from 1 June and last from 0 to 8 days: S10 runs from 11 to 12
    // June. The last end is 4 August, so the cases in May and in late August find nothing.
    for (int i = 0; i < 60; ++i) Store(u"S%1"_s.arg(i, 2, 10, QLatin1Char('0')), D(6, 1) + i, D(6, 1) + i + i % 9);
    auto plan = [&](const QString& a_sql, const TDBRec_PO_SelectArgs& a_args) {
        TSQLiteQuery q(*FConn);
        // SQLite answers with its plan instead of the rows. The fourth column holds the readable
        // step, which names the index when one is used.
        q.SetSQL(u"EXPLAIN QUERY PLAN "_s + a_sql);
        (void)a_args.AddParams(q);
        q.Open();
        QString text;
        for (; !q.Eof(); q.Next()) text += q.Fields(3).AsString() + u'\n';
        return text;
    };
    // Runs a given text directly, so that the repository's text and the arguments' own one can be
    // compared with the same parameters.
    auto codes = [&](const QString& a_sql, const TDBRec_PO_SelectArgs& a_args) {
        TSQLiteQuery q(*FConn);
        q.SetSQL(a_sql);
        (void)a_args.AddParams(q);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) out << q.FieldByName(u"Codice"_s).AsString();
        out.sort();
        return out;
    };
    struct TCase {
        TDateTime Da, A;
        int Stato;
    };
    // A single day, the whole season, a week with a state filter, then a period before the stays
    // and one after them.
    const TCase cases[] = {{D(6, 20), D(6, 20), 0}, {D(6, 1), D(9, 30), 0}, {D(7, 5), D(7, 12), 1},
                           {D(5, 1), D(5, 2), 0},   {D(8, 20), D(8, 25), 0}};
    // The pass without the index has to come first, since AggiornaDatabase creates it in the same
    // file and nothing removes it again.
    for (bool indexed : {false, true}) {
        if (indexed) ASSERT_TRUE(AggiornaDatabase());
        for (const TCase& c : cases) {
            SCOPED_TRACE(u"%1 %2 %3"_s.arg(c.Da).arg(c.A).arg(indexed).toStdString());
            TDBRec_PO_SelectArgs args;
            args.FDataOraDa = c.Da;
            args.FDataOraA = c.A;
            args.FStato = c.Stato;
            const QString sql = TRepository_PO::SQLSelectAll(*FConn, &args);
            EXPECT_EQ(plan(sql, args).contains(u"po_a_da_idx"_s), indexed) << plan(sql, args).toStdString();
            // The two texts must be equal exactly when the index is missing. This also proves that
            // the row comparison below sets two different queries side by side in the second pass.
            EXPECT_EQ(sql == args.GetSQLSelectWhere(), !indexed);
            EXPECT_EQ(codes(sql, args), codes(args.GetSQLSelectWhere(), args));
        }
    }
    // One end alone, or no period: the selection's own text.
    TDBRec_PO_SelectArgs from;
    from.FDataOraDa = D(6, 20);
    EXPECT_EQ(TRepository_PO::SQLSelectAll(*FConn, &from), from.GetSQLSelectWhere());
    TDBRec_PO_SelectArgs code;
    code.FCodice = u"S1"_s;
    EXPECT_EQ(TRepository_PO::SQLSelectAll(*FConn, &code), code.GetSQLSelectWhere());
    // No arguments at all give the plain selection, even though the index exists by now.
    EXPECT_EQ(TRepository_PO::SQLSelectAll(*FConn, nullptr), u"SELECT * FROM PO"_s);
}

// The indexed selection compares a stay's start as stored, whatever a row holds there (a number,
// bytes, a day without its time, a day and time written with a "T"): the rows are those the
// selection's own text finds.
TEST_F(BookingsTable, PeriodSelectionOnTheIndexFindsTheSameRowsWhateverAStartHolds) {
    // The upgrade comes first, so each period below is answered by the indexed text.
    ASSERT_TRUE(AggiornaDatabase());
    const struct {
        const char16_t* Codice;
        // The values cover different storage classes. SQLite does not fail when it compares them
        // but ranks numbers before text and text before blobs, so a rewritten condition could
        // easily treat such rows differently.
        const char16_t* Inizio;  // SQL of the stored start; null: as written
    } rows[] = {{u"T0", nullptr},         {u"T1", u"45000.5"},   {u"T2", u"x'00'"},
                {u"T3", u"'2024-06-20'"}, {u"T4", u"'2024-06-20T10:00:00'"}, {u"T5", u"-1"}};
    for (const auto& r : rows) {
        // The row goes in with a proper stay from 18 to 22 June, and its start is then overwritten
        // in SQL, because a record's date field could not carry a blob or a text of another shape.
        Store(QString::fromUtf16(r.Codice), D(6, 18), D(6, 22));
        if (r.Inizio)
            FConn->ExecSQL(u"UPDATE PO SET DataOraDa = %1 WHERE Codice = '%2'"_s.arg(QString::fromUtf16(r.Inizio),
                                                                                     QString::fromUtf16(r.Codice)));
    }
    auto codes = [&](const QString& a_sql, const TDBRec_PO_SelectArgs& a_args) {
        TSQLiteQuery q(*FConn);
        q.SetSQL(a_sql);
        (void)a_args.AddParams(q);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) out << q.FieldByName(u"Codice"_s).AsString();
        out.sort();
        return out;
    };
    // Against 18 to 22 June these lie inside it, inside it, across its start, across its end, and
    // wholly after it.
    const std::pair<TDateTime, TDateTime> periods[] = {
        {D(6, 20), D(6, 20)}, {D(6, 19), D(6, 21)}, {D(6, 1), D(6, 19)}, {D(6, 21), D(6, 30)}, {D(6, 23), D(6, 30)}};
    for (const auto& [da, a] : periods) {
        SCOPED_TRACE(u"%1 %2"_s.arg(da).arg(a).toStdString());
        TDBRec_PO_SelectArgs args;
        args.FDataOraDa = da;
        args.FDataOraA = a;
        const QString sql = TRepository_PO::SQLSelectAll(*FConn, &args);
        // Without a different text the comparison below would set a query against itself and prove
        // nothing.
        ASSERT_NE(sql, args.GetSQLSelectWhere());
        const QStringList found = codes(sql, args);
        EXPECT_EQ(found, codes(args.GetSQLSelectWhere(), args));
        // T0 has an ordinary start, so its presence is worked out here from the dates alone. That
        // catches an error which both texts would share.
        EXPECT_EQ(found.contains(u"T0"_s), a >= D(6, 18) && da <= D(6, 22));
    }
}

// A read of many rows (made beside the statement, in batches) gives the bookings in the order of
// the rows, each as the row read alone gives it: documents good and bad, an empty one, and bytes
// that are no UTF-8.
// A selection of a few days reads its pages mapped, a longer one or none copied; the setting is
// made for each selection, so a pooled connection never carries a short reading's map into a
// season's. The rows are the same either way.
TEST_F(BookingsTable, ShortPeriodsReadMappedLongerOnesCopiedSameRows) {
    Store(u"P1"_s, D(7, 10), D(7, 12));
    Store(u"P2"_s, D(7, 13), D(7, 15));
    Store(u"P3"_s, D(6, 1), D(9, 30));
    const auto mmap = [&] {
        TSQLiteQuery q(*FConn);
        q.SetSQL(u"PRAGMA mmap_size"_s);
        q.Open();
        return q.Eof() ? int64_t(-1) : q.Fields(0).AsLargeInt();
    };
    struct TCase {
        TDateTime Da, A;
        bool Mapped;
        QStringList Codes;
    };
    // The limit lies between seven and eight calendar days: 12 July to late on the 18th touches
    // seven, 12 to 19 July touches eight. The order matters too, since the last case must switch
    // the mapping on again after two copied reads.
    const TCase cases[] = {
        {D(7, 11) + 0.25, D(7, 11) + 0.75, true, {u"P1"_s, u"P3"_s}},         // one day, within it
        {D(7, 12), D(7, 18) + 0.99, true, {u"P1"_s, u"P2"_s, u"P3"_s}},       // seven days
        {D(7, 12), D(7, 19), false, {u"P1"_s, u"P2"_s, u"P3"_s}},             // eight days
        {D(6, 1), D(9, 30), false, {u"P1"_s, u"P2"_s, u"P3"_s}},              // the season
        {D(7, 14), D(7, 14), true, {u"P2"_s, u"P3"_s}},                       // mapped again
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(u"%1 %2"_s.arg(c.Da).arg(c.A).toStdString());
        auto args = std::make_unique<TDBRec_PO_SelectArgs>();
        args->FDataOraDa = c.Da;
        args->FDataOraA = c.A;
        EXPECT_EQ(TRepository_PO::MemoriaMappataPer(args.get()) > 0, c.Mapped);
        EXPECT_EQ(Codes(std::move(args)), c.Codes);
        EXPECT_EQ(mmap() > 0, c.Mapped);
    }
    // One end alone, or no selection: copied.
    TDBRec_PO_SelectArgs from;
    from.FDataOraDa = D(7, 12);
    EXPECT_EQ(TRepository_PO::MemoriaMappataPer(&from), 0);
    EXPECT_EQ(TRepository_PO::MemoriaMappataPer(nullptr), 0);
    TSQLiteQuery q(*FConn);
    // The last case left the connection mapped, so a 0 here means that preparing the query, even
    // without running it, has reset the setting.
    ASSERT_TRUE(TRepository_PO::PrepareQuery_SelectAll(q, nullptr));
    EXPECT_EQ(mmap(), 0);
}

TEST_F(BookingsTable, ManyRowsToBookingsInRowOrderEachAsReadAlone) {
    for (int i = 0; i < 700; ++i) {
        // The padded number makes ordering by code the same as the order of insertion, so a
        // booking that lands in the wrong place shows at once.
        TDBRec_PO r = Row(u"M%1"_s.arg(i, 4, 10, QLatin1Char('0')), D(6, 1) + i % 50, D(6, 1) + i % 50 + i % 7);
        r.OspiteNome = u"Ospite %1"_s.arg(i);
        // Rows 3, 100, 197 and so on carry a text that is no document, rows 5, 94 and so on an
        // empty object, and the rest one booked spot. Damaged rows thus lie scattered among good
        // ones.
        r.Dati = i % 97 == 3  ? u"not a document"_s
                 : i % 89 == 5 ? u"{}"_s
                               : u"{\"v\":\"1db\",\"posA\":[{\"aI\":\"{B}\",\"cI\":\"{S%1}\",\"n\":1}]}"_s.arg(i % 40);
        ASSERT_TRUE(TRepository_PO::Insert(*FConn, r));
    }
    {
        TSQLiteQuery q(*FConn);
        // Given as bytes and cast to text inside SQLite, because a QString could not carry them
        // unchanged to the database.
        q.SetSQL(u"UPDATE PO SET Dati = CAST(X'7B2276223A2231646222FF7D' AS TEXT) WHERE Codice = 'M0010'"_s);
        ASSERT_EQ(q.ExecSQL(), 1);
        // Validate counts a missing Dati as an error, so the empty document is put in by an UPDATE
        // after the insert. Checking for one changed row makes sure that the code was found.
        q.SetSQL(u"UPDATE PO SET Dati = '' WHERE Codice = 'M0005'"_s);
        ASSERT_EQ(q.ExecSQL(), 1);
    }
    const QString sql = u"SELECT * FROM PO ORDER BY Codice"_s;
    // Taken before the read as the baseline for the checks at the end.
    const size_t blocchiPrima = BlocchiDellaLettura::BlocchiTenuti();
    TElencoDi_Prenotazione bookings;
    {
        TSQLiteQuery q(*FConn);
        q.SetSQL(sql);
        q.Open();
        ASSERT_TRUE(TRepository_PO::Read_ToModel(q, &bookings));
    }
    TSQLiteQuery q(*FConn);
    q.SetSQL(sql);
    q.Open();
    // The reference path: plain records in the same order, each turned into a booking by itself in
    // the loop below.
    auto rows = TRepository_PO::Read(q);
    ASSERT_TRUE(rows);
    ASSERT_EQ(bookings.List().size(), rows->size());
    ASSERT_EQ(rows->size(), 700u);
    for (size_t i = 0; i < rows->size(); ++i) {
        const auto alone = TPrenotazione_RepEmbedded_Conversione::Record_to_Model((*rows)[i].operator*());
        const TPrenotazione& read = *bookings.List()[i];
        // Stops at the first code out of place, since the remaining comparisons would then set
        // different bookings against each other.
        ASSERT_EQ(read.Codice, alone->Codice) << i;
        // Comparing the written documents covers the content of the booking in one step. The
        // damage noted while reading is compared separately below.
        EXPECT_EQ(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(&read, true),
                  TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(alone.get(), true))
            << i;
        EXPECT_EQ(read.DanniDiLettura(), alone->DanniDiLettura()) << i;
    }
    // Read on several threads, the bookings and their booked spots lie in blocks of their own,
    // which go with the bookings.
    if (BlocchiDellaLettura::Attivi() && QThread::idealThreadCount() > 1) {
        EXPECT_GT(BlocchiDellaLettura::BlocchiTenuti(), blocchiPrima);
        // Counts the bookings and spots that lie outside the blocks: each negated test adds 1 for
        // an object that was allocated elsewhere.
        size_t fuori = 0;
        for (const auto& b : bookings.List()) {
            fuori += !BlocchiDellaLettura::InUnBlocco(b.get());
            for (const auto& p : b->PosizioniSullaSpiaggia()->List()) fuori += !BlocchiDellaLettura::InUnBlocco(p.get());
        }
        EXPECT_EQ(fuori, 0u);
        // The blocks must live as long as the bookings in them. Clearing the list has to bring the
        // count back to the baseline, otherwise a block would have been kept.
        bookings.Clear();
        EXPECT_EQ(BlocchiDellaLettura::BlocchiTenuti(), blocchiPrima);
    }
}

TEST_F(BookingsTable, CodeAndNameFiltersUsePatternsOfTheirOwnText) {
    Store(u"AB12"_s, D(7, 1), D(7, 2), u"Bianchi"_s);
    Store(u"XAB"_s, D(7, 1), D(7, 2), u"Verdi"_s);
    Store(u"ROSS7"_s, D(7, 1), D(7, 2), u"Neri"_s);
    Store(u"C1"_s, D(7, 1), D(7, 2), u"Rossi"_s);
    Store(u"C2"_s, D(7, 1), D(7, 2), u"100% Rossi_x"_s);
    Store(u"C3"_s, D(7, 1), D(7, 2), u"100 Rossiax"_s);

    auto code = std::make_unique<TDBRec_PO_SelectArgs>();
    // The code filter matches from the beginning: AB12 is found, XAB is not.
    code->FCodice = u"AB"_s;
    EXPECT_EQ(Codes(std::move(code)), QStringList{u"AB12"_s});

    auto name = std::make_unique<TDBRec_PO_SelectArgs>();
    // The name filter ignores case and also looks at the code: the guest of ROSS7 is Neri, so that
    // row is found by its code.
    name->FOspiteNome = u"ross"_s;
    EXPECT_EQ(Codes(std::move(name)), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s, u"ROSS7"_s}));

    // "%" and "_" typed by the user are plain characters, not wildcards.
    auto literal = std::make_unique<TDBRec_PO_SelectArgs>();
    // C3 is the bait. Were "%" and "_" wildcards, "0% Rossi_" would also fit "100 Rossiax".
    literal->FOspiteNome = u"0% Rossi_"_s;
    EXPECT_EQ(Codes(std::move(literal)), QStringList{u"C2"_s});
    auto wildcard = std::make_unique<TDBRec_PO_SelectArgs>();
    // No stored code contains a percent sign, so nothing is found. As a wildcard it would match
    // all six rows.
    wildcard->FCodice = u"%"_s;
    EXPECT_TRUE(Codes(std::move(wildcard)).isEmpty());
}

TEST_F(BookingsTable, StateSettlementCustomerAndAccountFilters) {
    TDBRec_PO a = Row(u"A"_s, D(7, 1), D(7, 2));
    a.Pagato = true;
    a.ClienteId = QUuid::createUuid();
    TDBRec_PO b = Row(u"B"_s, D(7, 1), D(7, 2));
    b.Stato = 3;
    b.ContoId = QUuid::createUuid();
    ASSERT_TRUE(TRepository_PO::Insert(*FConn, a));
    ASSERT_TRUE(TRepository_PO::Insert(*FConn, b));
    auto args = std::make_unique<TDBRec_PO_SelectArgs>();
    // False is a value worth filtering for, so a separate flag says whether the payment state
    // takes part in the selection at all.
    args->FPagatoUsa = true;
    args->FPagato = false;
    EXPECT_EQ(Codes(std::move(args)), QStringList{u"B"_s});
    args = std::make_unique<TDBRec_PO_SelectArgs>();
    args->FStato = 3;
    EXPECT_EQ(Codes(std::move(args)), QStringList{u"B"_s});
    args = std::make_unique<TDBRec_PO_SelectArgs>();
    args->FClienteId = a.ClienteId;
    EXPECT_EQ(Codes(std::move(args)), QStringList{u"A"_s});
    args = std::make_unique<TDBRec_PO_SelectArgs>();
    args->FContoId = b.ContoId;
    EXPECT_EQ(Codes(std::move(args)), QStringList{u"B"_s});

    // Row leaves A in state 1, and B was set to 3, so each of the two states counts one booking.
    auto counts = TRepository_PO::SelectCount_Stato(*FConn);
    EXPECT_EQ(counts->GetNumero(1), 1);
    EXPECT_EQ(counts->GetNumero(3), 1);
}

TEST_F(BookingsTable, InsertFillsIdAndModificationFieldsAndReadsBackEveryColumn) {
    TDBRec_PO r = Row(u"X1"_s, D(7, 10), D(7, 12));
    // Insert owns these two fields: whatever the caller put there, a new row starts with 0
    // modifications and no modification time, as checked below.
    r.NumeroDiModifiche = 5;
    r.DataOraUltimaModifica = D(7, 1);
    r.CreataDa = u"Anna"_s;
    r.DOIn = D(7, 10) + 0.4;
    r.TotDaPagare = Currency::FromRaw(1234567);
    r.TotGG = 3;
    r.DatiUlteriori = u"più"_s;
    ASSERT_TRUE(TRepository_PO::Insert(*FConn, r));
    // The key was left null and is made by Insert, which writes it into the record together with
    // the creation time and the row state.
    EXPECT_FALSE(r.POId.isNull());
    EXPECT_NE(r.DataOraCreazione, 0);
    EXPECT_EQ(r.NumeroDiModifiche, 0);
    EXPECT_EQ(r.ClientRowState, 1);
    EXPECT_EQ(db_test::Scalar(FDb.DbFile(), u"SELECT COUNT(*) FROM PO WHERE DataOraUltimaModifica IS NULL"_s), 1);
    // A text and a date that were never set are stored as NULL, not as an empty text or a zero
    // date.
    EXPECT_EQ(db_test::Scalar(FDb.DbFile(), u"SELECT COUNT(*) FROM PO WHERE ModificatoDa IS NULL AND DOOut IS NULL"_s),
              1);

    auto back = TRepository_PO::Select(*FConn, r.POId);
    ASSERT_NE(back, nullptr);
    // The comparison needs the record as Insert changed it; the 5 and the date set at the start
    // are no longer in it.
    EXPECT_TRUE(back->IsEqual(r)) << TRepository_PO::Count(*FConn);
    EXPECT_TRUE(TRepository_PO::Exists(*FConn, r.POId));
    auto byCode = TRepository_PO::Select_Codice(*FConn, u"X1"_s);
    ASSERT_NE(byCode, nullptr);
    EXPECT_EQ(byCode->POId, r.POId);
    // A null key or a null code matches no row and gives a null pointer.
    EXPECT_EQ(TRepository_PO::Select(*FConn, QUuid()), nullptr);
    EXPECT_EQ(TRepository_PO::Select_Codice(*FConn, QString()), nullptr);
}

TEST_F(BookingsTable, InvalidRowsAreRefusedBeforeAnythingIsWritten) {
    TDBRec_PO noCode = Row(QString(), D(7, 1), D(7, 2));
    // The missing field is reported by an exception whose message names the operation and the
    // field, before SQLite is asked.
    EXPECT_EQ(db_test::MessageOf([&] { (void)TRepository_PO::Insert(*FConn, noCode); }),
              u"Prenotazione Insert Codice\n"_s);
    TDBRec_PO state0 = Row(u"S0"_s, D(7, 1), D(7, 2));
    state0.Stato = 0;
    EXPECT_EQ(db_test::MessageOf([&] { (void)TRepository_PO::Insert(*FConn, state0); }),
              u"Prenotazione Insert Stato\n"_s);
    TDBRec_PO empty;
    // A default record fails on the key and creation time too. The two cases above do not mention
    // them, since Insert fills those in before it validates.
    EXPECT_EQ(empty.Validate(), u"POId\nDataOraCreazione\nCodice\nStato\nDataOraDa\nDataOraA\nDati\n"_s);
    EXPECT_EQ(TRepository_PO::Count(*FConn), 0);
}

TEST_F(BookingsTable, DuplicateKeyFailsAndReportsToTheHook) {
    QStringList reports;
    TRepository_PO::SetErrorHook([&](const QString& t) { reports << t; });
    TDBRec_PO a = Row(u"A"_s, D(7, 1), D(7, 2));
    ASSERT_TRUE(TRepository_PO::Insert(*FConn, a));
    TDBRec_PO b = Row(u"B"_s, D(7, 1), D(7, 2));
    // Insert makes a key when there is none but keeps one already set, so the second row runs into
    // the primary key.
    b.POId = a.POId;
    // A failure reported by SQLite returns false and goes to the hook, unlike an invalid record,
    // which throws.
    EXPECT_FALSE(TRepository_PO::Insert(*FConn, b));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(u"[PO] Insert() ERR! "_s)) << reports[0].toStdString();
    EXPECT_EQ(TRepository_PO::Count(*FConn), 1);
}

TEST_F(BookingsTable, UpdateCountsModificationsAndRefusesAStaleCount) {
    TDBRec_PO r = Row(u"U"_s, D(7, 1), D(7, 2));
    ASSERT_TRUE(TRepository_PO::Insert(*FConn, r));
    TDBRec_PO stale = r;  // a second writer that read the same row
    r.Codice = u"U2"_s;
    // The stored stamp is in UTC, so the local time is converted. One second, 1/86400 of a day, is
    // taken off to allow for rounding.
    const TDateTime before = TCalvexa_Date_Helper::Local_to_UCT(TClock::Now()) - 1.0 / 86400;
    ASSERT_TRUE(TRepository_PO::Update(*FConn, r));
    EXPECT_EQ(r.NumeroDiModifiche, 1);
    EXPECT_GE(r.DataOraUltimaModifica, before);
    auto back = TRepository_PO::Select(*FConn, r.POId);
    EXPECT_EQ(back->Codice, u"U2"_s);
    EXPECT_EQ(back->NumeroDiModifiche, 1);

    stale.Codice = u"OLD"_s;
    // The copy still holds modification count 0 while the row is at 1. Update compares the two and
    // writes nothing, so the slower writer cannot overwrite a change it has not seen.
    EXPECT_FALSE(TRepository_PO::Update(*FConn, stale));
    EXPECT_EQ(stale.NumeroDiModifiche, 0);  // left as it was
    EXPECT_EQ(TRepository_PO::Select(*FConn, r.POId)->Codice, u"U2"_s);

    TDBRec_PO missing = Row(u"M"_s, D(7, 1), D(7, 2));
    missing.POId = QUuid::createUuid();
    // A key that is not in the table gives the same false as a stale count; the result does not
    // tell the two apart.
    EXPECT_FALSE(TRepository_PO::Update(*FConn, missing));
}

TEST_F(BookingsTable, DeleteAndDeleteAllCountRows) {
    QList<QUuid> ids;
    for (int i = 0; i < 7; ++i) {
        TDBRec_PO r = Row(u"D%1"_s.arg(i), D(7, 1), D(7, 2));
        ASSERT_TRUE(TRepository_PO::Insert(*FConn, r));
        ids << r.POId;
    }
    EXPECT_TRUE(TRepository_PO::Delete(*FConn, ids[0]));
    EXPECT_FALSE(TRepository_PO::Delete(*FConn, ids[0]));
    // Unlike Delete, this returns how many rows went: 7 stored less the 1 removed above.
    EXPECT_EQ(TRepository_PO::DeleteAll(*FConn), 6);
    EXPECT_EQ(TRepository_PO::Count(*FConn), 0);
}

TEST_F(BookingsTable, DropThenCreateGivesAnEmptyTable) {
    EXPECT_TRUE(TRepository_PO::TableExists(*FConn));
    EXPECT_TRUE(TRepository_PO::AlterTable(*FConn));
    // PO_POSS refers to PO through a foreign key, so the table of spots is dropped before the one
    // it depends on.
    EXPECT_TRUE(TRepository_PO_Posizione::DropTable(*FConn, true));
    EXPECT_TRUE(TRepository_PO::DropTable(*FConn, true));
    EXPECT_FALSE(TRepository_PO::TableExists(*FConn));
    EXPECT_TRUE(TRepository_PO::CreateTable(*FConn, true));
    EXPECT_EQ(TRepository_PO::Count(*FConn), 0);
}

// ---------------------------------------------------------------- PO_POSS

TDBRec_PO_Posizione Spot(const QUuid& a_parent) {
    // A spot that passes validation. Its own key stays null for Insert to fill, and the four
    // numbers differ so that swapped columns would show when the record is read back.
    TDBRec_PO_Posizione s;
    s.ParentPOId = a_parent;
    s.AreaId = QUuid::createUuid();
    s.CellaId = QUuid::createUuid();
    s.SCod = u"A1"_s;
    s.Riga = 1;
    s.Colonna = 2;
    s.NumR = 3;
    s.NumA = 4;
    return s;
}

TEST_F(BookingsTable, BookedSpotsValidateStoreAndGoWithTheirBooking) {
    TDBRec_PO po = Row(u"P"_s, D(7, 1), D(7, 2));
    ASSERT_TRUE(TRepository_PO::Insert(*FConn, po));
    TDBRec_PO_Posizione bad = Spot(po.POId);
    // A row of 0 and a negative number are both refused, and one message lists them together
    // instead of stopping at the first.
    bad.Riga = 0;
    bad.NumR = -1;
    const QString message = db_test::MessageOf([&] { (void)TRepository_PO_Posizione::Insert(*FConn, bad); });
    EXPECT_TRUE(message.contains(u"Riga\n"_s));
    EXPECT_TRUE(message.contains(u"NumR\n"_s));

    // A booking without spots gives an empty list and not a null pointer.
    EXPECT_EQ(TRepository_PO_Posizione::SelectAll(*FConn, po.POId)->size(), 0u);
    TDBRec_PO_Posizione s = Spot(po.POId);
    ASSERT_TRUE(TRepository_PO_Posizione::Insert(*FConn, s));
    EXPECT_FALSE(s.PO_POSS_Id.isNull());
    EXPECT_TRUE(TRepository_PO_Posizione::Exists(*FConn, s.PO_POSS_Id));
    auto back = TRepository_PO_Posizione::Select(*FConn, s.PO_POSS_Id);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEqual(s));

    // Zeros are stored as NULL and read back as 0.
    s.NumAdulti = 0;
    s.NumMinori = 0;
    s.Colonna = 0;
    ASSERT_TRUE(TRepository_PO_Posizione::Update(*FConn, s));
    EXPECT_EQ(db_test::Scalar(FDb.DbFile(),
                              u"SELECT COUNT(*) FROM PO_POSS WHERE Colonna IS NULL AND NumAdulti IS NULL"_s),
              1);
    EXPECT_TRUE(TRepository_PO_Posizione::Select(*FConn, s.PO_POSS_Id)->IsEqual(s));

    // A spot of a booking that does not exist is refused; deleting the booking takes its spots.
    TDBRec_PO_Posizione orphan = Spot(QUuid::createUuid());
    // The parent key is freshly made and belongs to no booking. SQLite checks foreign keys per
    // connection and only when that is switched on, so this refusal and the cascade below also
    // show that the connection has it on.
    EXPECT_FALSE(TRepository_PO_Posizione::Insert(*FConn, orphan));
    ASSERT_TRUE(TRepository_PO::Delete(*FConn, po.POId));
    EXPECT_EQ(TRepository_PO_Posizione::Count(*FConn), 0);
}

TEST_F(BookingsTable, CreationStatementsAreExactlyTheTablesOfTheFormat) {
    // Compared letter by letter, padding included, so a change to the schema has to be made here
    // too. The index po_a_da_idx is not part of this text; the upgrade adds it, which is why a new
    // table starts with the slower selection.
    EXPECT_EQ(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO),
        u"CREATE TABLE PO (POId                   GUID      NOT NULL  PRIMARY KEY,DataOraCreazione       DATET"
        u"IME  NOT NULL,CreataSorgente         INTEGER   NOT NULL,CreataDa               NVARCHAR2(120),DataOr"
        u"aUltimaModifica  DATETIME,NumeroDiModifiche      INTEGER   NOT NULL,ModificatoDa           NVARCHAR2"
        u"(120),ClientRowState         INTEGER   NOT NULL,Codice                 NVARCHAR2(120) NOT NULL,Stato"
        u"                  INTEGER   NOT NULL,DataOraU               BOOLEAN   NOT NULL,DataOraDaM           "
        u"  BOOLEAN   NOT NULL,DataOraAP              BOOLEAN   NOT NULL,DataOraDa              DATETIME  NOT "
        u"NULL,DataOraA               DATETIME  NOT NULL,ContractType           INTEGER   NOT NULL,TotGG      "
        u"            INTEGER   NOT NULL,DOIn                   DATETIME,DOOut                  DATETIME,Pacch"
        u"ettoId            GUID,ClienteId              GUID,OspiteNome             NVARCHAR2(120),OspiteTipo "
        u"            INTEGER   NOT NULL,TotAdulti              INTEGER   NOT NULL,TotMinori              INTE"
        u"GER   NOT NULL,TotBambini             INTEGER   NOT NULL,OspiteFlag             INTEGER   NOT NULL,C"
        u"ontoId                GUID,ListinoId              GUID,TotDaPagare            CURRENCY  NOT NULL,Tot"
        u"Pagato              CURRENCY  NOT NULL,TotResiduo             CURRENCY  NOT NULL,Pagato             "
        u"    BOOLEAN   NOT NULL,Dati                   WTEXT NOT NULL,DatiUlteriori          WTEXT NOT NULL);"
        u"CREATE INDEX IF NOT EXISTS po_codice_idx ON PO (Codice);CREATE INDEX IF NOT EXISTS po_stato_idx ON P"
        u"O (Stato);CREATE INDEX IF NOT EXISTS po_da_idx ON PO (DataOraDa);CREATE INDEX IF NOT EXISTS po_a_idx"
        u"  ON PO (DataOraA);CREATE INDEX IF NOT EXISTS po_clienteId_idx  ON PO (ClienteId);CREATE INDEX IF NO"
        u"T EXISTS po_pagato_idx ON PO (Pagato);"_s);
    // The cascade on ParentPOId is what removes the spots along with their booking. The other
    // columns that may be NULL are the ones where the repository stores a zero as NULL.
    EXPECT_EQ(TQBX_DbSchema::CreateStatement(TQBX_DbTabella::PO_POSS),
        u"CREATE TABLE IF NOT EXISTS PO_POSS (PO_POSS_Id             GUID      NOT NULL  PRIMARY KEY,ParentPOI"
        u"d             GUID      NOT NULL,AreaId                 GUID      NOT NULL,CellaId                GU"
        u"ID      NOT NULL,SCod                   NVARCHAR2(40),Riga                   INTEGER,Colonna        "
        u"        INTEGER,NumR                   INTEGER,NumA                   INTEGER,DtIn                  "
        u" DATETIME,DtOut                  DATETIME,Ospite                 NVARCHAR2(255),NumAdulti           "
        u"   INTEGER,NumMinori              INTEGER,FOREIGN KEY(ParentPOId) REFERENCES PO(POId) ON DELETE CASC"
        u"ADE);"_s);
}

}  // namespace
