// An earlier season's imported files: which seasons the files downloaded from the server hold,
// loading them, the text of one earlier booking, and the rows of the imported bookings list.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include "../Foundation/PathsTestFolder.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevEmbeddedVersionManager_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevServerVersionLocalJSONFileNames_Unit.h"
#include "CacheDeiDatiSulServer/ImportedBooking_ListView_Model_Unit.h"
#include "ImportedPrevSeason_TestSupport.h"
#include "CacheDeiDatiSulServer/ImportedProjectAndBookings_Data_Unit.h"
#include "CryptographyAndDigitalSignature/JSONFileCryptoHelper_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportedPrevSeason_Test_detail {

using namespace prenotazione_test;

TEST(PrevSeasonsFromServer, EachFileTellsItsKindAndYearByItsName) {
    // The variable is not named again, but its lifetime matters: while it exists the path helper
    // answers with folders inside the temporary one. It must therefore come before the first path
    // is asked for.
    TTempDocumentsFolder docs;
    const QString cartella = TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer();
    // An empty folder: no file, no year.
    auto d = TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles();
    // An empty folder is a normal answer and no error; year 0 stands for "none found".
    EXPECT_FALSE(d.GetErrorExists());
    EXPECT_EQ(d.GetMostRecentYear(), 0);

    // The content "{}" is the same throughout, so the name alone decides. Letter case does not
    // matter (Topologia_2021.JSON), nor does a missing underscore (stagioni2021.json). A
    // hexadecimal year is read too: 7E5 is 7*256 + 14*16 + 5 = 2021. Four of the nine names are
    // skipped, which leaves five.
    for (const char* nome : {"topologia_2023.json", "prenotazioni_2022.json", "Topologia_2021.JSON", "stagioni2021.json",
                             "risorse_2023.json.bak", "convenzioni_x.json", "foto.png", "note.txt", "pacchetti_$7E5.json"})
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(QDir(cartella).filePath(QString::fromLatin1(nome)), "{}"));
    // The result is a snapshot of the folder, so the detection has to run again to see the files
    // just written.
    d = TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles();
    ASSERT_FALSE(d.GetErrorExists());
    // The newest year comes first, and 2021 appears once although three files carry it.
    EXPECT_EQ(d.GetYears(), (QList<int32_t>{2023, 2022, 2021}));
    EXPECT_EQ(d.GetMostRecentYear(), 2023);
    EXPECT_EQ(d.GetFiles().size(), 5);  // the backup, the unknown year and the others skipped; "$7E5" is 2021
    // The getters without a year look at the most recent one, 2023. The bookings found are of
    // 2022, so this is empty and the year has to be given to reach them.
    EXPECT_TRUE(d.GetBookingsFilePathAndName().isEmpty());
    EXPECT_EQ(QFileInfo(d.GetProjectTopologyFilePathAndName()).fileName(), u"topologia_2023.json"_s);
    QString file;
    ASSERT_TRUE(d.GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_Bookings, 2022, file));
    EXPECT_EQ(QFileInfo(file).fileName(), u"prenotazioni_2022.json"_s);
    EXPECT_TRUE(d.GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_ProjectSeasons, 2021, file));
    EXPECT_TRUE(d.GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_ProjectPackets, 2021, file));
    // A name with an unreadable year is dropped and not filed under year 0. The failed search also
    // empties the output, which still held the path of the 2021 packages.
    EXPECT_FALSE(d.GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_ProjectConventions, 0, file));
    EXPECT_TRUE(file.isEmpty());

    // An empty path and a folder that does not exist are both reported inside the result, with no
    // exception, and leave no year behind. A caller has to look at the error flag, since year 0
    // alone also means an empty folder.
    const auto vuoto = TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles(QString());
    EXPECT_TRUE(vuoto.GetErrorExists());
    EXPECT_EQ(vuoto.GetErrorMessage(), u"Argument is null: DownloadPath."_s);
    const auto manca = TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles(cartella + u"/manca"_s);
    EXPECT_EQ(manca.GetErrorMessage(), u"La cartella \"%1/manca\" non esiste."_s.arg(cartella));
    EXPECT_EQ(manca.GetMostRecentYear(), 0);

    // These names are built, not searched for: no bookings file of 2023 was written here, and its
    // path is given all the same.
    const TImportPrevServerVersionLocalJSONFileNames nomi(2023);
    EXPECT_EQ(nomi.GetFilePathAndName_DatiJSON(), QDir(cartella).filePath(u"prenotazioni_2023.json"_s));
    EXPECT_EQ(nomi.GetFilePathAndName_ConvenzioniJSON(), QDir(cartella).filePath(u"convenzioni_2023.json"_s));
}

TEST(PrevSeasonsFromServer, TwoSpellingsOfOneFileAreBothDetectedAndTheFirstListedIsGiven) {
    TTempDocumentsFolder docs;
    const QString cartella = TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer();
    for (const char* nome : {"prenotazioni_2023.json", "prenotazioni_2023.JSON", "risorse_2021.json", "risorse_2022.json"})
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(QDir(cartella).filePath(QString::fromLatin1(nome)), "{}"));
    const auto d = TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles(cartella);
    // Four entries need a file system that tells letter case apart. Where it does not, the second
    // spelling would land in the first file.
    ASSERT_EQ(d.GetFiles().size(), 4);
    EXPECT_EQ(d.GetYears(), (QList<int32_t>{2023, 2022, 2021}));  // each year once
    QStringList prenotazioni;
    for (const auto& f : d.GetFiles())
        if (f.FileID == TPrevSeasonFileDownloadedFromServerID::pssid_Bookings) prenotazioni << f.FilePathAndName;
    ASSERT_EQ(prenotazioni.size(), 2);
    QString file;
    ASSERT_TRUE(d.GetFilePathAndName(TPrevSeasonFileDownloadedFromServerID::pssid_Bookings, 2023, file));
    // The order of the two spellings is the folder listing's affair, so the expected one is taken
    // from the detected files and not written out. Both getters must agree on it.
    EXPECT_EQ(file, prenotazioni.first());
    EXPECT_EQ(d.GetBookingsFilePathAndName(), prenotazioni.first());

    // The year passed in is kept even though newer files lie in the folder. The names use the
    // underscore form, and stagioni_2021.json need not exist.
    const TImportPrevServerVersionLocalJSONFileNames nomi(2021);
    EXPECT_EQ(nomi.GetCurrentSeasonYear(), 2024);
    EXPECT_EQ(nomi.GetPrevSeasonYear(), 2021);
    EXPECT_EQ(nomi.GetFilePathAndName_SeasonsJSON(), QDir(cartella).filePath(u"stagioni_2021.json"_s));
    EXPECT_EQ(nomi.GetFilePathAndName_RisorseJSON(), QDir(cartella).filePath(u"risorse_2021.json"_s));
    EXPECT_THROW(TImportPrevServerVersionLocalJSONFileNames(0), Exception);
}

// The earlier season the add-booking wizard reads in embedded mode is the one chosen for the import.
TEST(PrevSeasonsFromServer, ThePreviousSeasonYearIsTheStoredChoice) {
    TTempDocumentsFolder docs;
    EXPECT_EQ(TCurrentSeasonYearHelper::GetCurrentSeasonYear(), 2024);
    EXPECT_EQ(TCurrentSeasonYearHelper::GetPrevSeasonYear(), 0);  // nothing chosen yet
    TCfgImportPrevData cfg;
    cfg.SetVersion(1);
    cfg.SetPrevSeasonYear(2021);
    QString err;
    ASSERT_TRUE(TCfgImportPrevDataFileRepositoryFactory::CreateRepository()->Save(&cfg, err, false)) << err.toStdString();
    EXPECT_EQ(TCurrentSeasonYearHelper::GetPrevSeasonYear(), 2021);
}

// The empty subclass adds nothing to the shared setup; it gives these tests a suite name of their
// own.
class ImportedData : public PrenotazioneTest {};

TEST_F(ImportedData, EachPartLoadsWithItsOwnReason) {
    auto nomi = std::make_shared<TImportPrevEmbeddedVersionLocalJSONFileNames>(2023);
    {
        // Without file names the load fails with a text of its own and does not dereference the
        // null pointer.
        TImportedProjectAndBookings_Data data(nullptr);
        EXPECT_FALSE(data.Bookings_Load());
        EXPECT_EQ(data.FBookingList_ErrorText, u"Nome del file non esiste."_s);
    }
    TImportedProjectAndBookings_Data data(nomi);
    EXPECT_FALSE(data.Bookings_Load());
    EXPECT_EQ(data.FBookingList_ErrorText, u"Il file \"%1\" non esiste."_s.arg(nomi->GetFilePathAndName_DatiJSON()));

    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(*nomi));
    ASSERT_TRUE(QFile::remove(nomi->GetFilePathAndName_PacchettiJSON()));
    // The result is true although the packages are missing, so it does not promise that each part
    // is there. A caller has to check the part it wants, or that part's error text, before using
    // it.
    EXPECT_TRUE(data.Project_Load());
    EXPECT_TRUE(data.Topology());
    EXPECT_FALSE(data.Packets());
    EXPECT_TRUE(data.FPackets_ErrorText.startsWith(u"Il file \""_s));
    EXPECT_TRUE(data.FTopology_ErrorText.isEmpty());
    EXPECT_TRUE(data.FResources_ErrorText.isEmpty());
    EXPECT_TRUE(data.Conventions());
    // Bookings are loaded apart from the project. This is the same object whose first attempt
    // failed, and the success has to clear the reason kept from then.
    ASSERT_TRUE(data.Bookings_Load());
    EXPECT_EQ(data.Bookings()->Count(), 4);
    EXPECT_TRUE(data.FBookingList_ErrorText.isEmpty());

    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(nomi->GetFilePathAndName_DatiJSON(), "non json"));
    EXPECT_FALSE(data.Bookings_Load());
    EXPECT_FALSE(data.FBookingList_ErrorText.isEmpty());
}

TEST_F(ImportedData, TheTextOfAnEarlierBooking) {
    // Without project data: the guest, the period and the totals.
    auto po = Prenotazione(D(7, 10, 2023), D(7, 12, 2023));
    po->TotaleDaPagare = C("100");
    po->TotalePagato = C("40");
    po->TotaleResiduo = C("60");
    // The booking already holds one spot, listed as the first of two further down, but without
    // project data the text leaves the spots out and keeps to what needs no lookup. A null booking
    // gives an empty text.
    EXPECT_EQ(TImportedBooking_DisplayTextHelper::GetText(nullptr, po.get()),
              u"Nome ospite non specificato\n\nDa 10/07/2023 a 12/07/2023\n\nTOTALI\n  Totale: 100,00 €\n  Pagato: 40,00 €\n"
              u"  Residuo: 60,00 €\n  Pagato: No.\n"_s);
    EXPECT_EQ(TImportedBooking_DisplayTextHelper::GetText(nullptr, nullptr), QString());

    // With the earlier project: the spot found in its topology, a spot no longer there, the
    // package, a resource added by hand that the earlier project no longer has, the agreement.
    auto nomi = std::make_shared<TImportPrevEmbeddedVersionLocalJSONFileNames>(2023);
    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(*nomi));
    TImportedProjectAndBookings_Data data(nomi);
    ASSERT_TRUE(data.Project_Load());
    po->OspiteNome = u"Rossi Mario"_s;
    po->SetOspiteTelefono(u"333 1"_s);
    // These two ids exist in the earlier project, and the text shows the names found through them,
    // "Standard" and "Hotel".
    po->PacchettoId = u"{PK}"_s;
    po->SetListinoId(u"{CV}"_s);
    // The flag and the amounts are printed independently: the last line of the totals turns to
    // "Si" while the residue stays at 60,00.
    po->Pagato = true;
    // This id is not in the earlier topology, so the spot is described from what the booking
    // itself stored, sector B and row 4. The spot that is found gets its code, number and kind
    // from the topology. The move hands the object to the booking, so perso must not be used
    // afterwards.
    auto perso = Posto(u"{ZZ}", 0, 0);
    perso->SettoreCodice = u"B"_s;
    perso->Riga = 4;
    po->PosizioniSullaSpiaggia()->Add(std::move(perso));
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    // The project has no such resource, and the name stored in the booking is printed in its
    // place.
    r->RisorsaId = u"{GONE}"_s;
    r->RisorsaNome = u"Sedia"_s;
    r->QtaTotale = 2;
    r->Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Manuale;
    po->Risorse()->Add_JSONReader(std::move(r));
    const QString t = TImportedBooking_DisplayTextHelper::GetText(&data, po.get());
    // The kind's label is taken from the function and not written out, so a change in its wording
    // does not break this test. With an agreement the text ends without a line break, unlike the
    // shorter text above.
    EXPECT_EQ(t, u"Rossi Mario\n333 1\n\nDa 10/07/2023 a 12/07/2023\n"
                 u"\nPOSTI\nPosto 1 di 2)   Da 10/07/2023 a 12/07/2023 Codice: A1, Numero: 1, Numero: 1, Fila listino: 2\n"
                 u"  Tipo: "_s + ElementoSpiaggia_KindToText(11) +
                     u"\n\nPosto 2 di 2)   Da 10/07/2023 a 12/07/2023 Settore: B, Fila: 4\n"
                     u"\nPACCHETTO\nStandard\n"
                     u"\nRISORSE\n  2 x Sedia (ulteriore)\n"
                     u"\nTOTALI\n  Totale: 100,00 €\n  Pagato: 40,00 €\n  Residuo: 60,00 €\n  Pagato: Si.\n"
                     u"\nCONVENZIONE\n   Hotel"_s);
}

// Files an earlier installation enciphered load like plain ones; a broken one is told by name.
TEST_F(ImportedData, EncipheredFilesLoadAndALaterLoadClearsTheEarlierReasons) {
    auto nomi = std::make_shared<TImportPrevEmbeddedVersionLocalJSONFileNames>(2023);
    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(*nomi));
    // The missing packages leave a reason behind on purpose: the second load has to have something
    // to clear.
    ASSERT_TRUE(QFile::remove(nomi->GetFilePathAndName_PacchettiJSON()));
    TImportedProjectAndBookings_Data data(nomi);
    EXPECT_TRUE(data.Project_Load());
    EXPECT_FALSE(data.FPackets_ErrorText.isEmpty());

    // Topology and bookings enciphered, the packages back in plain text.
    for (const QString& file : {nomi->GetFilePathAndName_TopologiaJSON(), nomi->GetFilePathAndName_DatiJSON()}) {
        QString text, err;
        ASSERT_TRUE(TJSONFileCryptoHelper::LoadJSONTextFromFile(file, text, err)) << err.toStdString();
        // The argument true asks for enciphering, and the file is rewritten under its own name, so
        // the loader is given no hint beyond the content.
        ASSERT_TRUE(TJSONFileCryptoHelper::SaveJSONTextToFile(text, file, true, err)) << err.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The raw bytes have to start with the preamble. If the files had stayed plain, the load
        // below would succeed and prove nothing.
        EXPECT_TRUE(TJSONFileCryptoHelper::IsSecurePreamble(f.readAll()));
    }
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(nomi->GetFilePathAndName_PacchettiJSON(),
                                                TCalvexa_Pacchetti_JsonWriter::Scrivi(TCalvexa::Instance().Pacchetti()).toUtf8()));
    // The same object loads again, so a reason left over from the first load would still show in
    // the checks that follow.
    EXPECT_TRUE(data.Project_Load());
    ASSERT_TRUE(data.Topology());
    EXPECT_TRUE(data.Packets());
    EXPECT_TRUE(data.FTopology_ErrorText.isEmpty());
    EXPECT_TRUE(data.FPackets_ErrorText.isEmpty()) << data.FPackets_ErrorText.toStdString();
    ASSERT_TRUE(data.Bookings_Load()) << data.FBookingList_ErrorText.toStdString();
    EXPECT_EQ(data.Bookings()->Count(), 4);

    // A file with the cipher's preamble that does not decipher.
    QByteArray rotto = TJSONFileCryptoHelper::GetSecurePreambleBytes() + QByteArray(40, '\x07');
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(nomi->GetFilePathAndName_RisorseJSON(), rotto));
    EXPECT_TRUE(data.Project_Load());
    EXPECT_FALSE(data.Resources());
    EXPECT_TRUE(data.FResources_ErrorText.startsWith(u"Il file \"%1\""_s.arg(nomi->GetFilePathAndName_RisorseJSON())))
        << data.FResources_ErrorText.toStdString();
}

// Resources in their ordinal order, with the package's and the added ones told apart.
TEST_F(ImportedData, TheResourcesOfAnEarlierBookingInTheirOrder) {
    auto po = Prenotazione(D(7, 10, 2023), D(7, 12, 2023));
    auto nomi = std::make_shared<TImportPrevEmbeddedVersionLocalJSONFileNames>(2023);
    ASSERT_TRUE(imported_test::ScriviFilePrecedenti(*nomi));
    TImportedProjectAndBookings_Data data(nomi);
    ASSERT_TRUE(data.Project_Load());
    // The ordinals 3, 1, 2 differ from the order of insertion, so the text has to sort: Lettino,
    // Sdraio, Ombrellone. Of the three sources, the package's own is labelled "pacchetto"; the
    // other two come out as "ulteriore", as the resource added by hand does above.
    const struct {
        const char16_t* nome;
        int qta, ordine;
        TSorgenteDellaRisorsa_Enum sorgente;
    } righe[] = {
        {u"Ombrellone", 1, 3, TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Spostamento},
        {u"Lettino", 2, 1, TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Pacchetto},
        {u"Sdraio", 3, 2, TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_PO},
    };
    for (const auto& r : righe) {
        auto x = std::make_unique<TPrenotazione_Risorsa>();
        // The ids are made up so that the lookup in the project fails and the names come from the
        // booking.
        x->RisorsaId = u"{MISSING-"_s + QString::fromUtf16(r.nome) + u"}"_s;
        x->RisorsaNome = QString::fromUtf16(r.nome);
        x->QtaTotale = r.qta;
        x->PosizioneOrdinale = r.ordine;
        x->Sorgente = r.sorgente;
        po->Risorse()->Add_JSONReader(std::move(x));
    }
    const QString t = TImportedBooking_DisplayTextHelper::GetText(&data, po.get());
    // The searched text runs from the section's title to the title of the totals, so an extra row
    // or another order would fail.
    EXPECT_TRUE(t.contains(u"\nRISORSE\n  2 x Lettino (pacchetto)\n  3 x Sdraio (ulteriore)\n  1 x Ombrellone (ulteriore)\n\nTOTALI\n"_s))
        << t.toStdString();
}

TEST(ImportedBookingRows, TheGuestsAndTheFilters) {
    TClock::SetFixedNow(kNow);
    struct TCaso {
        int Adulti, Minori, Bambini;
        QString Testo;
    };
    // At most two groups are named. Minors take precedence over children: 2 adults, 1 minor and 3
    // children give "2 adulti + 1 minore", without the children. Adults are left out when they are
    // 0, and "minore" keeps its singular form even for 3.
    for (const TCaso& c : QList<TCaso>{{2, 0, 3, u"Rossi, 2 adulti + 3 bambini"_s},
                                       {2, 1, 3, u"Rossi, 2 adulti + 1 minore"_s},
                                       {1, 0, 0, u"Rossi, 1 adulto"_s},
                                       {0, 3, 0, u"Rossi, 3 minore"_s},
                                       {0, 0, 1, u"Rossi, 1 bambino"_s},
                                       {0, 0, 0, u"Rossi, (numero di ospiti non specificato)"_s}}) {
        TPrenotazione po;
        po.OspiteNome = u"Rossi"_s;
        po.TotaleAdulti = c.Adulti;
        po.TotaleMinori = c.Minori;
        po.TotaleBambini = c.Bambini;
        EXPECT_EQ(TListViewBookingRowViewModelFactory::RowText(&po), c.Testo);
    }
    TPrenotazione senzaNome;
    EXPECT_EQ(TListViewBookingRowViewModelFactory::RowText(&senzaNome), u"(nome ospite non specificato), (numero di ospiti non specificato)"_s);

    const auto list = imported_test::PrenotazioniPrecedenti();
    // The filter works on the bookings held by list, so list has to outlive each call of this
    // lambda; the ids are gathered in the order of the rows.
    const auto ids = [&](const TBookingsFilter& a_f) {
        QStringList r;
        for (const TListViewBookingRowViewModel& row :
             TListViewBookingRowViewModelFactory::CreateRowsViewModels(TBookingsFilterHelper::GetVisibleBookings(a_f, list.get())))
            r << row.FBookingID;
        return r;
    };
    // In guest-name order; a stay within one day is one day long.
    EXPECT_EQ(ids({2023, true, true}), QStringList{u"{P1}"_s});
    // Each of the two flags holds something back when true: turning the first off lets {P3} in,
    // turning the second off lets {P2} in. Year 0 lifts the limit on the year, so {P1} of 2023 and
    // {P4} of 2024 come together.
    EXPECT_EQ(ids({2023, false, true}), (QStringList{u"{P3}"_s, u"{P1}"_s}));
    EXPECT_EQ(ids({2023, true, false}), (QStringList{u"{P2}"_s, u"{P1}"_s}));
    EXPECT_EQ(ids({0, true, true}), (QStringList{u"{P1}"_s, u"{P4}"_s}));
    EXPECT_EQ(ids({2024, true, true}), QStringList{u"{P4}"_s});
    const auto rows = TListViewBookingRowViewModelFactory::CreateRowsViewModels({list->Find(u"{P1}"_s)});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].FFirstLine, u"Rossi Mario, 2 adulti + 3 bambini"_s);
    // Both lines of a row carry the same text.
    EXPECT_EQ(rows[0].FSecondLine, rows[0].FFirstLine);
    // A stay that begins and ends on the same day counts as 1 and not 0.
    EXPECT_EQ(TBookingsFilterHelper::DaysOfStay(list->Find(u"{P3}"_s)), 1);
    EXPECT_EQ(TBookingsFilterHelper::DaysOfStay(list->Find(u"{P2}"_s)), 2);
    TClock::SetFixedNow(0);
}

}  // namespace ImportedPrevSeason_Test_detail
