// Earlier bookings read from the earlier installation's database into the local JSON file: the
// year filter, every report section, and the earlier database left as it was.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QLocale>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "PrevInstallation_TestSupport.h"

using namespace Qt::StringLiterals;

namespace ImportPrevBookingsToLocalFile_Test_detail {

using booking_db_test::Booking;
TDateTime Y(int y, int m, int d) { return DateTimeCore::EncodeDate(y, m, d); }

class ImportPrevBookingsToLocalFile : public ::testing::Test {
protected:
    // The default locale is process-wide and normally follows the machine. Fixing it to Italian
    // keeps locale-dependent text the same everywhere, as the report is compared literally,
    // including a date such as 02/01/23.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    // The earlier installation is built under this folder, so the tests stay away from real data.
    TTempDocumentsFolder FDocs;
};

// The first day of a booking decides its year. OLD runs from 30/12/2022 to 5/1/2023 and is left
// out although it ends in 2023, while JAN, starting on 1/1/2023, is just inside. The cancelled
// booking and the one in 2024 are accepted too, which gives 4 read, 3 importable and 1 not.
TEST_F(ImportPrevBookingsToLocalFile, TheYearFilterAndTheSections) {
    prev_installation_test::TPrevInstallation prev(FDocs.Path());
    auto old = Booking(u"OLD"_s, Y(2022, 12, 30), Y(2023, 1, 5));
    auto jan = Booking(u"JAN"_s, Y(2023, 1, 1), Y(2023, 1, 2));
    auto cancelled = Booking(u"CAN"_s, Y(2023, 7, 1), Y(2023, 7, 2));
    cancelled->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    auto next = Booking(u"NEXT"_s, Y(2024, 6, 1), Y(2024, 6, 2));
    // Plain pointers are enough here: the four owners above keep the bookings alive while they are
    // added.
    for (TPrenotazione* b : {old.get(), jan.get(), cancelled.get(), next.get()}) prev.Add(*b);
    // Taken after the last booking is added and before the import, so an equal hash at the end
    // shows that the import did not alter the earlier database.
    const QByteArray hash = prev.Hash();

    TImportaDati_Da_2019_A_2020 c(2023);
    ASSERT_TRUE(c.ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile()) << c.GetProcedureDescription().toStdString();
    const QString r = c.GetProcedureDescription();
    EXPECT_TRUE(r.startsWith(u"Procedura di importazione delle prenotazioni da una versione precedente.\nData e ora locale: "_s));
    EXPECT_TRUE(r.contains(u"Sorgente dell'importazione:\n  Applicazione: Calvexa Stagione 2023 (Embedded Databatase);\n  Database: \""_s +
                           prev.DbFile() + u"\" ("_s));
    EXPECT_TRUE(r.contains(u"  Numero di prenotazioni lette dal database precedente: 4.\n"_s));
    EXPECT_TRUE(r.contains(u"  Prenotazioni valutate: 4;\n  importabili: 3\n  non importabili: 1\n"_s)) << r.toStdString();
    EXPECT_TRUE(r.contains(u"causa esclusione: \"Anno prenotazione (2022) non supportato. Questa procedura importa le prenotazioni a partire dall'anno 2023.\";"_s));
    // The three importable entries on one line, each right after the ";" of the one before.
    EXPECT_TRUE(r.contains(u"data finale: 02/01/23;Prenotazione id: "_s)) << r.toStdString();
    EXPECT_TRUE(r.endsWith(u"La procedura di importazione è terminata.\nLe prenotazioni precedenti sono disponibili in un file locale.\n"_s));
    // The report alone would not prove what was written, so the file is searched as well: NEXT
    // must be there and the excluded OLD must not.
    const QByteArray file = TTempDocumentsFolder::ReadFile(c.GetImportPrevEmbeddedDataLocalFiles().GetFilePathAndName_DatiJSON());
    EXPECT_TRUE(file.contains("\"bookings\""));
    EXPECT_TRUE(file.contains("NEXT"));
    EXPECT_FALSE(file.contains("OLD"));
    EXPECT_EQ(prev.Hash(), hash);
}

// An empty database is a successful import with zero counts and no list of bookings, while a
// missing one is a failure that has its own closing text.
TEST_F(ImportPrevBookingsToLocalFile, AnEmptyDatabaseAndAMissingOne) {
    {
        prev_installation_test::TPrevInstallation prev(FDocs.Path());
        TImportaDati_Da_2019_A_2020 c(2023);
        ASSERT_TRUE(c.ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile());
        EXPECT_TRUE(c.GetProcedureDescription().contains(u"  Prenotazioni valutate: 0;\n  importabili: 0\n  non importabili: 0\n\n"_s));
        EXPECT_FALSE(c.GetProcedureDescription().contains(u"Elenco delle prenotazioni"_s));
        // Removed while prev is still in scope, because prev supplies the path. The folder belongs
        // to the fixture and outlives the block.
        ASSERT_TRUE(QFile::remove(prev.DbFile()));
    }
    const QString local = TImportPrevEmbeddedVersionLocalJSONFileNames(2023).GetFilePathAndName_DatiJSON();
    // The import of the empty database did leave a local file, or this removal would fail. With it
    // gone, the last check can prove that a failed import creates none.
    ASSERT_TRUE(QFile::remove(local));
    TImportaDati_Da_2019_A_2020 c(2023);
    EXPECT_FALSE(c.ImportPrevSeasonAndCurrentSeasonBookingsInJSONFile());
    EXPECT_TRUE(c.GetProcedureDescription().contains(
        u"Il database precedente non esiste.\n  Database: \""_s));
    EXPECT_TRUE(c.GetProcedureDescription().endsWith(u"I dati precedenti non sono stati importati.\n"_s));
    EXPECT_FALSE(QFile::exists(local));
}

}  // namespace ImportPrevBookingsToLocalFile_Test_detail
