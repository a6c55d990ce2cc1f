// Same-season bookings of an earlier installation copied into this season's database: the checks
// as a table, the fallback codes, a spot never booked twice, a failed run that says so, and the
// earlier database left byte for byte as it was.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "../../core/CacheDeiDatiSulServer/PrevInstallation_TestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedSameSeasonBookingsInLocalDBController_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportSameSeasonBookings_Test_detail {

using booking_db_test::Booking;
using booking_db_test::D;

TDateTime D23(int a_month, int a_day) { return DateTimeCore::EncodeDate(2023, a_month, a_day); }

class ImportSameSeason : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FPrev = std::make_unique<prev_installation_test::TPrevInstallation>(FDb.Docs().Path());
    }
    std::unique_ptr<TImportPrevEmbeddedSameSeasonBookingsInLocalDBController> Controller() const {
        auto c = std::make_unique<TImportPrevEmbeddedSameSeasonBookingsInLocalDBController>(2023);
        c->SetCurrentSeasonYear(2024);
        c->SetBookingCodeRepositorySource([] { return std::shared_ptr<IBookingCode_Repository>(); });
        return c;
    }
    // An earlier booking created on a_created, on spot a_spot.
    std::unique_ptr<TPrenotazione> Earlier(const QString& a_code, TDateTime a_created, TDateTime a_from, TDateTime a_to,
                                           const QString& a_spot = u"{A1}"_s) const {
        auto b = Booking(a_code, a_from, a_to, a_spot);
        b->DataOraDiCreazione = a_created + 0.5;
        return b;
    }
    static std::unique_ptr<TPrenotazione> Here(const QString& a_id) {
        QString err;
        return TBooking_RepositoryEmbedded().Select(a_id, err);
    }

    booking_db_test::TBookingDbFixture FDb;
    std::unique_ptr<prev_installation_test::TPrevInstallation> FPrev;
};

TEST_F(ImportSameSeason, EachCheckRefusesWithItsReason) {
    // Held here: spot {B1} on 3 June.
    auto held = Booking(u"QUI-1"_s, D(6, 3), D(6, 3), u"{B1}"_s);
    ASSERT_TRUE(TBooking_RepositoryEmbedded().Insert(held.get(), 1, nullptr, nullptr));
    auto sameId = Booking(u"QUI-2"_s, D(8, 1), D(8, 2), u"{C1}"_s);
    ASSERT_TRUE(TBooking_RepositoryEmbedded().Insert(sameId.get(), 1, nullptr, nullptr));

    struct TCaso {
        const char* Nome;
        std::unique_ptr<TPrenotazione> B;
        QString Motivo;  // "" importable
    };
    std::vector<TCaso> casi;
    casi.push_back({"valid", Earlier(u"V1"_s, D23(9, 1), D(6, 1), D(6, 5), u"{A1}"_s), QString()});
    casi.push_back({"created 2022", Earlier(u"V2"_s, DateTimeCore::EncodeDate(2022, 9, 1), D(6, 1), D(6, 5), u"{A2}"_s),
                    u"Data di inserimento della prenotazione non compatibile."_s});
    casi.push_back({"starts 2023", Earlier(u"V3"_s, D23(5, 1), D23(7, 1), D23(7, 5), u"{A3}"_s),
                    u"Data di inizio della prenotazione non compatibile."_s});
    auto cancelled = Earlier(u"V4"_s, D23(9, 1), D(6, 1), D(6, 5), u"{A4}"_s);
    cancelled->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    casi.push_back({"cancelled", std::move(cancelled), u"Stato: Annullata"_s});
    auto same = Earlier(u"V5"_s, D23(9, 1), D(6, 1), D(6, 5), u"{A5}"_s);
    same->Id = sameId->Id;
    casi.push_back({"same id", std::move(same),
                    u"Esiste già una prenotazione con lo stesso identificatore (ID: "_s + sameId->Id +
                        u").  Prenotazione esistente: Codice \"QUI-2\", Date 01/08/24 - 02/08/24."_s});
    casi.push_back({"spot held one day", Earlier(u"V6"_s, D23(9, 1), D(6, 1), D(6, 5), u"{B1}"_s), u"*"_s});
    auto noShow = Earlier(u"V7"_s, D23(9, 1), D(6, 3), D(6, 3), u"{B1}"_s);
    noShow->NoShowList_CreaSeNecessario();
    auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
    ns->Id = 1;
    ns->CellaId = u"{B1}"_s;
    ns->DataDa = D(6, 3);
    ns->DataA = D(6, 3);
    noShow->NowShowList()->Add(std::move(ns));
    casi.push_back({"no-show day frees it", std::move(noShow), QString()});
    for (TCaso& c : casi) FPrev->Add(*c.B);
    const QByteArray hash = FPrev->Hash();
    const QStringList files = FPrev->Files();

    auto ctl = Controller();
    ASSERT_TRUE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB()) << ctl->GetProcedureDescription().toStdString();
    const QString report = ctl->GetProcedureDescription();
    for (const TCaso& c : casi) {
        const auto here = Here(c.B->Id);
        if (c.Motivo.isEmpty()) {
            ASSERT_TRUE(here) << c.Nome;
            EXPECT_EQ(here->Codice, c.B->Codice) << c.Nome;
        } else if (c.Motivo == u"*"_s) {
            EXPECT_FALSE(here) << c.Nome;
        } else {
            // In the CSV table, as every value: quoted, inner quotes doubled.
            QString quoted = c.Motivo;
            quoted.replace(u"\""_s, u"\"\""_s);
            EXPECT_TRUE(report.contains(u"\""_s + quoted + u"\""_s)) << c.Nome << "\n" << report.toStdString();
        }
    }
    EXPECT_TRUE(report.contains(u"Codice: QUI-1"_s) || report.contains(u"QUI-1"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"  numero di prenotazioni presenti nella versione precedente: 7;\n"
                                u"  numero di prenotazioni importabili: 2;\n  numero di prenotazioni non importabili: 5;\n"_s));
    EXPECT_TRUE(report.contains(u"Tabella delle prenotazioni importabili:\n\n\"Numero progressivo\";\"Data di inserimento della prenotazione\""_s));
    EXPECT_TRUE(report.contains(u"\"Descrizione non importata\"\r\n\"1\";\"01/09/23\";\"V1\";\"No\";\"V1\";"_s)) << report.toStdString();
    EXPECT_TRUE(report.endsWith(u"\r\n\n\n"_s));
    EXPECT_TRUE(report.startsWith(u"Procedura di importazione delle prenotazioni da una versione locale precedente.\n\n"
                                  u"Per \"versione locale precedente\" si intende il programma Calvexa stagione 2023"_s));
    // The earlier installation: byte for byte as it was, no journal beside it.
    EXPECT_EQ(FPrev->Hash(), hash);
    EXPECT_EQ(FPrev->Files(), files);
}

TEST_F(ImportSameSeason, FallbackCodesSkipCodesHeldHereAndCodesChangedShowSi) {
    auto existing = Booking(u"2024I_1"_s, D(9, 1), D(9, 2), u"{Z9}"_s);
    ASSERT_TRUE(TBooking_RepositoryEmbedded().Insert(existing.get(), 1, nullptr, nullptr));
    auto a = Earlier(QString(), D23(9, 1), D(6, 1), D(6, 2), u"{A1}"_s);
    auto b = Earlier(QString(), D23(9, 1), D(6, 1), D(6, 2), u"{A2}"_s);
    FPrev->Add(*a);
    FPrev->Add(*b);
    auto ctl = Controller();
    ASSERT_TRUE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB());
    QStringList codes{Here(a->Id)->Codice, Here(b->Id)->Codice};
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"2024I_2"_s, u"2024I_3"_s}));
    EXPECT_TRUE(ctl->GetProcedureDescription().contains(u"\"\";\"Si\";\"2024I_"_s));
}

TEST_F(ImportSameSeason, OneSpotIsNeverBookedTwiceAndAFailedRunSaysSo) {
    // Two earlier bookings on the same spot and day: only the first goes in.
    auto first = Earlier(u"E1"_s, D23(9, 1), D(7, 1), D(7, 3), u"{A1}"_s);
    auto second = Earlier(u"E2"_s, D23(9, 2), D(7, 3), D(7, 4), u"{A1}"_s);
    FPrev->Add(*first);
    FPrev->Add(*second);
    auto ctl = Controller();
    EXPECT_FALSE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB());
    const int inserted = (Here(first->Id) ? 1 : 0) + (Here(second->Id) ? 1 : 0);
    EXPECT_EQ(inserted, 1);
    EXPECT_TRUE(ctl->GetProcedureDescription().contains(u"  numero di prenotazioni non importate a causa di errori: 1;"_s));
    const int32_t count = TBooking_RepositoryEmbedded().Count();

    // Run again: nothing is inserted twice, and nothing fails.
    EXPECT_TRUE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB()) << ctl->GetProcedureDescription().toStdString();
    EXPECT_EQ(TBooking_RepositoryEmbedded().Count(), count);
    EXPECT_TRUE(ctl->GetProcedureDescription().contains(u"  numero di prenotazioni importate: 0;"_s));
    EXPECT_TRUE(ctl->GetProcedureDescription().contains(u"Esiste già una prenotazione con lo stesso identificatore"_s));
}

TEST_F(ImportSameSeason, ABatchWhoseCommitFailsCountsEachOfItsBookingsAsNotInserted) {
    // 501 earlier bookings on spots of their own: the first 500 go in under one commit, the last
    // under the next. This database refuses the row of E3: the statement alone, or the whole
    // transaction with it.
    const struct {
        const char* Refusal;
        int Inserted;
        int Failed;
    } cases[] = {{"ABORT", 500, 1}, {"ROLLBACK", 1, 500}};
    std::vector<std::unique_ptr<TPrenotazione>> earlier;
    for (int i = 1; i <= 501; ++i)
        earlier.push_back(Earlier(u"E%1"_s.arg(i), D23(9, 1), D(6, 1), D(6, 2), u"{S%1}"_s.arg(i)));
    FPrev->AddAll(earlier);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Refusal);
        {
            TSQLiteConnection here({u"Database="_s + GetDbConnectionManager().GetDbPathAndName()});
            here.Open();
            here.ExecSQL(u"DELETE FROM PO; DROP TRIGGER IF EXISTS refuse; CREATE TRIGGER refuse BEFORE INSERT ON PO "
                         u"WHEN NEW.Codice = 'E3' BEGIN SELECT RAISE(%1, 'refused'); END"_s.arg(QString::fromLatin1(c.Refusal)));
            here.Close();
        }
        auto ctl = Controller();
        EXPECT_FALSE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB());
        const QString report = ctl->GetProcedureDescription();
        EXPECT_TRUE(report.contains(u"  numero di prenotazioni importate: %1;"_s.arg(c.Inserted))) << report.left(3000).toStdString();
        EXPECT_TRUE(report.contains(u"  numero di prenotazioni non importate a causa di errori: %1;"_s.arg(c.Failed)));
        EXPECT_EQ(TBooking_RepositoryEmbedded().Count(), c.Inserted);
        EXPECT_FALSE(Here(earlier[2]->Id));
        EXPECT_TRUE(Here(earlier[500]->Id));
        EXPECT_EQ(bool(Here(earlier[0]->Id)), c.Inserted == 500);
    }
}

// When the run ends, what it inserted is in the database file itself, not only in its log: a
// copy of the file alone (a backup taken then, a log lost) holds every imported booking.
TEST_F(ImportSameSeason, WhenTheRunEndsTheFileAloneHoldsEveryImportedBooking) {
    std::vector<std::unique_ptr<TPrenotazione>> earlier;
    for (int i = 1; i <= 30; ++i)
        earlier.push_back(Earlier(u"F%1"_s.arg(i), D23(9, 1), D(6, 1), D(6, 3), u"{F%1}"_s.arg(i)));
    FPrev->AddAll(earlier);
    auto ctl = Controller();
    ASSERT_TRUE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB()) << ctl->GetProcedureDescription().toStdString();
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"copy.sdb"_s);
    ASSERT_TRUE(QFile::copy(GetDbConnectionManager().GetDbPathAndName(), copy));
    TSQLiteConnection c({u"Database="_s + copy});
    c.Open();
    TSQLiteQuery q(c);
    q.SetSQL(u"SELECT count(*) FROM PO"_s);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 30);
}

TEST_F(ImportSameSeason, EarlyFailuresEndTheRunWithTheirSections) {
    QFile::remove(FPrev->DbFile());
    auto ctl = Controller();
    EXPECT_FALSE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB());
    EXPECT_TRUE(ctl->GetProcedureDescription().contains(u"Il database precedente non esiste.\n  Database: \""_s +
                                                       FPrev->DbFile() + u"\" ("_s))
        << ctl->GetProcedureDescription().toStdString();
    EXPECT_TRUE(ctl->GetProcedureDescription().endsWith(
        u"\nLa procedura di importazione dei dati precedenti è terminata.\nI dati precedenti non sono stati importati.\n"_s));
    // Opening read-only never creates the missing file.
    EXPECT_FALSE(QFileInfo::exists(FPrev->DbFile()));
    EXPECT_THROW(TImportPrevEmbeddedSameSeasonBookingsInLocalDBController(0), Exception);
}

// An earlier database whose bookings cannot all be read ends the run as a failed reading: no
// booking is imported and the run is not taken as one of an earlier season without bookings.
TEST_F(ImportSameSeason, AnEarlierDatabaseThatCannotBeReadToItsEndImportsNothingAndSaysSo) {
    std::vector<std::unique_ptr<TPrenotazione>> earlier;
    for (int i = 1; i <= 300; ++i)
        earlier.push_back(Earlier(u"G%1"_s.arg(i), D23(9, 1), D(6, 1), D(6, 2), u"{G%1}"_s.arg(i)));
    FPrev->AddAll(earlier);
    FPrev->DamageLastTablePage();
    auto ctl = Controller();
    EXPECT_FALSE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB());
    const QString r = ctl->GetProcedureDescription();
    EXPECT_TRUE(r.contains(u"Errore: La lettura delle prenotazioni dal database precedente non è riuscita.\n"_s)) << r.toStdString();
    EXPECT_TRUE(r.contains(u"Impossibile leggere le prenotazioni del database: "_s)) << r.toStdString();
    EXPECT_FALSE(r.contains(u"Nessuna prenotazione"_s));
    EXPECT_FALSE(ctl->GetEsito().Completa);
    EXPECT_EQ(TBooking_RepositoryEmbedded().Count(), 0);
}

TEST_F(ImportSameSeason, AnEmptyEarlierDatabaseGivesAnEmptyTable) {
    auto ctl = Controller();
    EXPECT_TRUE(ctl->ImportSameSeasonBookingsInCurrentEmbeddedDB());
    const QString r = ctl->GetProcedureDescription();
    EXPECT_TRUE(r.contains(u"  Numero di prenotazioni lette dal database precedente: 0.\n"_s));
    EXPECT_TRUE(r.endsWith(u"Tabella delle prenotazioni importabili:\n\n\n\n"_s)) << r.toStdString();
}

}  // namespace ImportSameSeasonBookings_Test_detail
