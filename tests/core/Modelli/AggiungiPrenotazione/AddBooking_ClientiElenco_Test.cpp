/*
 * Checks the list of earlier guests offered when a booking is added, and the texts and file search
 * for data of previous seasons. Bookings go from the fixture's list through the name selection,
 * which also counts the unnamed ones, then into an array controller, and a filter turns that into
 * sorted rows. The rows and the selection text are compared exactly, spaces included. The season
 * tests compare diagnostic lines by position and look for season files in a temporary documents
 * folder. The last test reads a serial number with no database started.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"

#include <QDir>
#include <QLocale>

#include "../../Data/DbTestSupport.h"
#include "Modelli/Scheda/AddBooking_ClientiElenco_Unit.h"
#include "App/AddBooking_PrevSeason_Unit.h"
#include "Modelli/Prenotazione/ClientiElenco_Filtro_Unit.h"
#include "CacheDeiDatiSulServer/ImportPrevServerVersionLocalJSONFileNames_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_ClientiElenco_Test_detail {

using namespace prenotazione_test;

// Sorting by name follows the default locale, so it is fixed to Italian here and the result does
// not depend on the machine.
class ElencoClientiWizard : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // The list owns the booking; the returned pointer is for changing it afterwards and is valid
    // while the list keeps it. The name goes to both the guest and the client record, which a test
    // can then make differ.
    TPrenotazione* Aggiungi(const QString& a_nome, TDateTime a_da, TDateTime a_a, const QString& a_tel = {},
                            const QString& a_mail = {}) {
        auto b = Prenotazione(a_da, a_a);
        // The count is taken before the booking is added, so the first one gets "{ID-0}".
        b->Id = u"{ID-%1}"_s.arg(FList.Count());
        b->OspiteNome = a_nome;
        b->ClienteNellaPO()->NomeVisualizzato = a_nome;
        b->ClienteNellaPO()->Telefono = a_tel;
        b->ClienteNellaPO()->Email = a_mail;
        TPrenotazione* raw = b.get();
        FList.Add(std::move(b));
        return raw;
    }
    TElencoDi_Prenotazione FList;
};

TEST_F(ElencoClientiWizard, OnlyNamedBookingsAreOfferedSortedByNameAndFilteredByTheGuestName) {
    Aggiungi(u"Rossi Mario"_s, D(7, 10), D(7, 12), u"333 1234"_s);
    Aggiungi(QString(), D(7, 10), D(7, 10));
    Aggiungi(u"Bianchi Anna"_s, D(7, 10), D(7, 10), u"0541 22"_s, u"anna@example.it"_s);
    Aggiungi(u"Àlvaro Zeta"_s, D(7, 1), D(7, 2), QString(), u"a@example.it"_s);
    int senzaNome = 0;
    // Unnamed bookings are left out of the result but counted in senzaNome, so 4 bookings give 3
    // and 1.
    const QList<TPrenotazione*> conNome = TAddBooking_ClientiElenco_Helper::ConNomeOspite(&FList, senzaNome);
    EXPECT_EQ(senzaNome, 1);
    ASSERT_EQ(conNome.size(), 3);
    TPO_Array_Controller array;
    // The array works on plain pointers, so the bookings must stay in FList while the array is
    // used.
    array.SetArray(conNome);
    TClientiElenco_Filtro filtro;
    filtro.Clear();
    QList<TAddBooking_ClientiElenco_Riga> righe = TAddBooking_ClientiElenco_Helper::CreaRighe(array, filtro);
    ASSERT_EQ(righe.size(), 3);
    // The locale's collation: the accented initial sorts with the plain letter.
    EXPECT_EQ(righe[0].Testo, u"Àlvaro Zeta"_s);
    EXPECT_EQ(righe[1].Testo, u"Bianchi Anna"_s);
    EXPECT_EQ(righe[2].Testo, u"Rossi Mario"_s);
    // One day shows one date; two dates are joined; telephone, e-mail and the separator.
    EXPECT_EQ(righe[1].Dettaglio, u"10/07/2024\n0541 22  |  anna@example.it"_s);
    // The space after the telephone stays when there is no e-mail, and likewise the space before
    // an e-mail with no telephone; the "|" appears when both are present.
    EXPECT_EQ(righe[2].Dettaglio, u"10/07/2024 - 12/07/2024\n333 1234 "_s);
    EXPECT_EQ(righe[0].Dettaglio, u"01/07/2024 - 02/07/2024\n a@example.it"_s);

    // Lower-case "ros" finds "Rossi", so the match ignores case.
    filtro.Testo = u"ros"_s;
    righe = TAddBooking_ClientiElenco_Helper::CreaRighe(array, filtro);
    ASSERT_EQ(righe.size(), 1);
    EXPECT_EQ(righe[0].Testo, u"Rossi Mario"_s);
    EXPECT_EQ(righe[0].POId, u"{ID-0}"_s);
}

TEST_F(ElencoClientiWizard, TheRowNamesTheKindAndTheMissingName) {
    TPrenotazione* b = Aggiungi(u"Verdi"_s, D(7, 10), D(7, 10));
    // Only the client's display name is emptied. The row then says the name is missing, while the
    // selection text below still shows "Verdi", so the two read different fields.
    b->ClienteNellaPO()->NomeVisualizzato.clear();
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Famiglia;
    const TAddBooking_ClientiElenco_Riga r = TAddBooking_ClientiElenco_Helper::CreaRiga(b);
    EXPECT_TRUE(r.Testo.startsWith(u"NOME ASSENTE  |  "_s)) << r.Testo.toStdString();
    b->SetOspiteTelefono(u"333"_s);
    b->ClienteNellaPO()->Targhe = u"AB123CD "_s;
    // Each part ends with a line break, and the space after the number plate is kept as it was
    // entered.
    EXPECT_EQ(TAddBooking_ClientiElenco_Helper::TestoSelezione(b), u"Verdi\n333\nAB123CD \n"_s);
    EXPECT_EQ(TAddBooking_ClientiElenco_Helper::TestoSelezione(nullptr), u"(non selezionato)"_s);
}

TEST(PrevSeasonTexts, TheDiagnosticLinesTellWhatFailedAndWhere) {
    TTempDocumentsFolder docs;
    const TPrevSeason_FileNames files = TPrevSeason_FileNames::Server(2023);
    EXPECT_TRUE(files.DatiJSON.endsWith(u"/PrevDataCS/prenotazioni_2023.json"_s)) << files.DatiJSON.toStdString();
    EXPECT_TRUE(files.TopologiaJSON.endsWith(u"/PrevDataCS/topologia_2023.json"_s));
    // Apart from the message, the result keeps its initial state, which the text describes as a
    // read that failed or was not tried.
    TPrevSeason_ServerImportResult r;
    r.RequestMessage = u"Connessione rifiutata"_s;
    const QStringList righe = TAddBooking_PrevSeason_Texts::DiagnosticaServer(r, &files).split(u'\n');
    // Guards the fixed positions read below; without it a shorter text would make the indexing
    // fail.
    ASSERT_GE(righe.size(), 16);
    EXPECT_EQ(righe[0], u"Si è verificato un errore. Riprovare."_s);
    EXPECT_EQ(righe[2], QString());
    EXPECT_EQ(righe[3], u"Informazioni per il supporto tecnico:"_s);
    EXPECT_EQ(righe[4], u"Si è verificato un errore durante la richiesta di informazioni relative ai dati della versione precedente."_s);
    EXPECT_EQ(righe[5], u"Messaggio di errore:"_s);
    EXPECT_EQ(righe[6], u"Connessione rifiutata"_s);
    EXPECT_EQ(righe[8], u"La lettura dei dati della versione precedente non è riuscita o non è stata tentata."_s);
    EXPECT_EQ(righe[10], u"Percorso e nome del file contenente i dati della versione precedente:"_s);
    EXPECT_EQ(righe[11], u"Stagione precedente: 2023"_s);
    // No file has been written yet, so the last line reports the bookings file as absent.
    EXPECT_EQ(righe.last(), u"Il file \"prenotazioni\" non esiste."_s);

    TPrevSeason_EmbeddedImportResult e;
    e.Year = 2023;
    e.Description = u"Database precedente non trovato."_s;
    // No file names are passed here: the text must be built from the result alone.
    const QStringList emb = TAddBooking_PrevSeason_Texts::DiagnosticaEmbedded(e, nullptr).split(u'\n');
    EXPECT_EQ(emb[3], u"Anno precedente: 2023."_s);
    EXPECT_EQ(emb[4], u"I dati della versione precedente non sono stati importati."_s);
    EXPECT_EQ(emb[5], u"I dati della versione precedente non sono individuabili."_s);
    EXPECT_EQ(emb.last(), u"Database precedente non trovato."_s);

    // The seasons downloaded from the server: the most recent bookings file.
    EXPECT_EQ(TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles().GetMostRecentYear(), 0);
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(files.DatiJSON, "[]"));
    // The older season is written second, so an answer of 2023 shows that the year decides, not
    // the order of writing.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TPrevSeason_FileNames::Server(2021).DatiJSON, "[]"));
    EXPECT_EQ(TDetectedPrevSeasonsFilesDownloadedFromServerFactory::DetectFiles().GetMostRecentYear(), 2023);
    EXPECT_THROW(TImportPrevServerVersionLocalJSONFileNames(0), Exception);
}

TEST(LocalSerialNumber, AReadThatFailsAnswersMinusOneWithTheReason) {
    db_test::TDbFixture db;  // no database started: the table cannot be read
    TBookingCode_RepositoryEmbedded repo;
    QString error;
    // The failure is given as -1 with a reason, not as an exception, so callers must test for it
    // before using the number.
    EXPECT_EQ(repo.BookingCode_SerialNumber_Peek(error), -1);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace AddBooking_ClientiElenco_Test_detail
