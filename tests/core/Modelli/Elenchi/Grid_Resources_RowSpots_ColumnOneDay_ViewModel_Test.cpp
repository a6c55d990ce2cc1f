// The one-day grid of a booking's spots: the rows of a day from the booking's summary (kind of
// day, package, booking's code and guest, dates), spots left out, and the CSV export (fields
// quoted with their quotes doubled, a filter by beach numbering its rows from 1, the file name of
// the day, the UTF-16 file with its byte-order mark).
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <memory>
#include <vector>

#include "../../Foundation/PathsTestFolder.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"

using namespace Qt::StringLiterals;

namespace Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Test_detail {
namespace {

using prenotazione_test::D;
using TItem = TGrid_Resources_RowSpots_ColumnOneDay_ViewModelItem;
using TList = TGrid_Resources_RowSpots_ColumnOneDay_ViewModelList;
using TCsv = TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_ExportAsCSV;

// Each test gets its own booking, rebuilt in SetUp, so a test may change or destroy FPO without
// touching the others.
class GrigliaUnGiorno : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        // The expected texts hold Italian month names and date forms, as in "05 ago 2024", so the
        // default locale is fixed before a grid is built.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // 9 to 12 July: A1 all along with the package, A3 on the 10th and 11th, A2 on the 12th.
        FPO = prenotazione_test::Prenotazione(D(7, 9), D(7, 12), {u"{A1}"});
        FPO->Codice = u"24.7.B"_s;
        FPO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        FPO->OspiteNome = u"Rossi Anna"_s;
        FPO->SetOspiteTelefono(u"333 1234567"_s);
        // At this point {A1} is the booking's single spot, so front() is that one. The package has
        // to be set before the others come: {A3} and {A2}, added next, stay without one and show
        // "(non selezionato)".
        FPO->PosizioniSullaSpiaggia()->ToArray().front()->PacchettoId = u"{PK}"_s;
        FPO->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"{A3}", D(7, 10), D(7, 11)));
        FPO->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"{A2}", D(7, 12), D(7, 12)));
    }
    // Builds the day's summary from the fixture's booking and turns it into a grid for the spots
    // asked. The summary is destroyed on return while the tests go on reading the rows, so the
    // grid has to keep what it shows.
    std::unique_ptr<TList> Giorno(TDateTime a_giorno, const QStringList& a_posti = {u"{A1}"_s, u"{A3}"_s, u"{A2}"_s}) {
        TSummary_All summary;
        summary.CreaRiepilogoDifferenze(a_giorno, {FPO.get()});
        return TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory::CreateVM(summary, a_posti);
    }
    std::unique_ptr<TPrenotazione> FPO;
};

// Walks the stay day by day with all three spots asked each time; a spot not held on that day
// gives no row. The day's number counts both ends: for {A1} on 10 July, 10 - 9 + 1 = 2 of 12 - 9 +
// 1 = 4. {A2} starts and ends on the 12th, so its kind of day joins both words and its dates
// shrink to one.
TEST_F(GrigliaUnGiorno, EachDayHasARowPerSpotInUseWithItsKindOfDay) {
    struct TRiga {
        QString Posto, Tipo, Pacchetto, Date;
    };
    struct TCaso {
        const char* Nome;
        TDateTime Giorno;
        std::vector<TRiga> Righe;
    };
    const QString standard = u"Standard"_s, nessuno = u"(non selezionato)"_s;
    const std::vector<TCaso> casi = {
        {"First", D(7, 9), {{u"{A1}"_s, u"Arrivo"_s, standard, u"09/07-12/07"_s}}},
        {"Second", D(7, 10),
         {{u"{A1}"_s, u"Giorno 2 di 4"_s, standard, u"09/07-12/07"_s}, {u"{A3}"_s, u"Arrivo"_s, nessuno, u"10/07-11/07"_s}}},
        {"Third", D(7, 11),
         {{u"{A1}"_s, u"Giorno 3 di 4"_s, standard, u"09/07-12/07"_s}, {u"{A3}"_s, u"Partenza"_s, nessuno, u"10/07-11/07"_s}}},
        {"Last", D(7, 12),
         {{u"{A1}"_s, u"Partenza"_s, standard, u"09/07-12/07"_s}, {u"{A2}"_s, u"Arrivo e Partenza"_s, nessuno, u"12/07"_s}}},
        {"AfterTheStay", D(7, 13), {}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const std::unique_ptr<TList> vm = Giorno(c.Giorno);
        EXPECT_EQ(vm->FObservedDate, c.Giorno);
        // A mismatch must stop the test here, since the loop below indexes the grid by the number
        // of expected rows.
        ASSERT_EQ(vm->Items().size(), c.Righe.size());
        for (size_t i = 0; i < c.Righe.size(); ++i) {
            const TItem& r = *vm->Items()[i];
            EXPECT_EQ(r.SpotId, c.Righe[i].Posto) << i;
            EXPECT_EQ(r.Today_DateKind, c.Righe[i].Tipo) << i;
            EXPECT_EQ(r.PacchettoDisplayText, c.Righe[i].Pacchetto) << i;
            EXPECT_EQ(r.GetDates_ShortText(), c.Righe[i].Date) << i;
            EXPECT_EQ(r.Spot_BeachId, u"{S1}"_s) << i;
            EXPECT_EQ(r.Today_BookingInfo.FBookingCode, u"24.7.B"_s) << i;
            EXPECT_EQ(r.Today_BookingInfo.FGuestName, u"Rossi Anna"_s) << i;
            EXPECT_EQ(r.Today_BookingInfo.FGuestTel, u"333 1234567"_s) << i;
        }
    }
    // The package's resources are written out on its spot's row: each count, a blank and the
    // resource's short list name.
    const std::unique_ptr<TList> vm = Giorno(D(7, 10));
    EXPECT_TRUE(vm->Items()[0]->Today_ResourcesText.contains(u"1 OM"_s)) << vm->Items()[0]->Today_ResourcesText.toStdString();
    EXPECT_TRUE(vm->Items()[0]->Today_ResourcesText.contains(u"2 LE"_s)) << vm->Items()[0]->Today_ResourcesText.toStdString();
    // Each row has its own id.
    EXPECT_NE(vm->Items()[0]->FViewModelId, vm->Items()[1]->FViewModelId);
}

TEST_F(GrigliaUnGiorno, RowsFollowTheOrderAskedAndLeaveOutUnknownSpots) {
    // Four spots are asked and two rows come back: the empty id and {ZZ}, which the booking does
    // not hold, are passed over without an error or a blank row. {A3} comes first because it was
    // asked first, though {A1} is first in the booking.
    const std::unique_ptr<TList> vm = Giorno(D(7, 10), {u"{A3}"_s, QString(), u"{ZZ}"_s, u"{A1}"_s});
    ASSERT_EQ(vm->Items().size(), 2u);
    EXPECT_EQ(vm->Items()[0]->SpotId, u"{A3}"_s);
    EXPECT_EQ(vm->Items()[1]->SpotId, u"{A1}"_s);
    // An empty beach id counts the whole grid; a beach with no rows gives 0.
    EXPECT_EQ(vm->GetRowsCount(QString()), 2);
    EXPECT_EQ(vm->GetRowsCount(u"{S1}"_s), 2);
    EXPECT_EQ(vm->GetRowsCount(u"{S2}"_s), 0);
    // The booking's contacts are the summary's own copy: the booking may go meanwhile.
    TSummary_All summary;
    summary.CreaRiepilogoDifferenze(D(7, 10), {FPO.get()});
    // Destroyed after the summary is made and before CreateVM runs: a row that still read the
    // booking would touch freed memory here.
    FPO.reset();
    const std::unique_ptr<TList> copia = TGrid_Resources_RowSpots_ColumnOneDay_ViewModel_Factory::CreateVM(summary, {u"{A1}"_s});
    ASSERT_EQ(copia->Items().size(), 1u);
    EXPECT_EQ(copia->Items()[0]->Today_BookingInfo.FGuestName, u"Rossi Anna"_s);
    EXPECT_EQ(copia->Items()[0]->Today_BookingInfo.FBookingCode, u"24.7.B"_s);
}

// Makes a row by hand, with no booking or summary behind it. The telephone and the changes to the
// resources are left unset, which is why those two columns come out as empty quoted fields in the
// CSV.
std::unique_ptr<TItem> Riga(const QString& a_spiaggia, const QString& a_posto, const QString& a_ospite) {
    auto r = std::make_unique<TItem>();
    r->Spot_BeachId = a_spiaggia;
    r->SpotDisplayText = a_posto;
    r->Today_DateKind = u"Arrivo"_s;
    r->PacchettoDisplayText = u"Standard"_s;
    r->Today_ResourcesText = u"[1 OMB]"_s;
    r->Today_BookingInfo.FBookingCode = u"24.7.B"_s;
    r->Today_BookingInfo.FGuestName = a_ospite;
    r->Today_BookingInfo.FGuestEmail = u"a@b.it"_s;
    return r;
}

TEST_F(GrigliaUnGiorno, TheCsvQuotesEveryFieldAndNumbersTheRowsItKeeps) {
    TList vm;
    vm.FObservedDate = D(8, 5);
    vm.Add(Riga(u"{S1}"_s, u"A1"_s, u"Rossi \"Anna\""_s));
    vm.Add(Riga(u"{S2}"_s, u"B7"_s, u"Verdi; Carla"_s));
    vm.Add(Riga(u"{S1}"_s, u"A2"_s, u"Neri"_s));
    // A null row is accepted, but it neither shows in the CSV nor counts: GetRowsCount gives 3
    // below.
    vm.Add(nullptr);
    const QString giorno = FormatDateTime(u"ddddd"_s, D(8, 5));
    const QString testata = u"\"#\";\"Posto\";\""_s + giorno + u" (Giorno nella prenotazione)\";\"Pacchetto\";\"Risorse\";"
                                                              u"\"Modifiche alle risorse\";\"Codice della prenotazione\";\""_s +
                            giorno + u" (Ospite)\";\"Telefono\";\"Email\"\n"_s;
    struct TCaso {
        const char* Nome;
        QString Spiaggia;
        QString Righe;
    };
    // The number is given after the filter: with {S1} kept, A2 goes from 3 to 2. The semicolon in
    // "Verdi; Carla" does not split the field because it lies inside the quotes. A beach with no
    // rows leaves the header alone.
    const std::vector<TCaso> casi = {
        {"EveryBeach", {},
         u"\"1\";\"A1\";\"Arrivo\";\"Standard\";\"[1 OMB]\";\"\";\"24.7.B\";\"Rossi \"\"Anna\"\"\";\"\";\"a@b.it\"\n"
         u"\"2\";\"B7\";\"Arrivo\";\"Standard\";\"[1 OMB]\";\"\";\"24.7.B\";\"Verdi; Carla\";\"\";\"a@b.it\"\n"
         u"\"3\";\"A2\";\"Arrivo\";\"Standard\";\"[1 OMB]\";\"\";\"24.7.B\";\"Neri\";\"\";\"a@b.it\"\n"_s},
        {"OneBeach", u"{S1}"_s,
         u"\"1\";\"A1\";\"Arrivo\";\"Standard\";\"[1 OMB]\";\"\";\"24.7.B\";\"Rossi \"\"Anna\"\"\";\"\";\"a@b.it\"\n"
         u"\"2\";\"A2\";\"Arrivo\";\"Standard\";\"[1 OMB]\";\"\";\"24.7.B\";\"Neri\";\"\";\"a@b.it\"\n"_s},
        {"NoRows", u"{S9}"_s, {}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TCsv csv;
        csv.CreateCSV(&vm, {c.Spiaggia});
        EXPECT_EQ(csv.CSV(), testata + c.Righe);
    }
    EXPECT_EQ(vm.GetRowsCount(QString()), 3);
    EXPECT_EQ(TCsv::SuggestFileName(vm), u"Stato 05 ago 2024.csv"_s);
}

TEST_F(GrigliaUnGiorno, TheFileIsUtf16WithItsByteOrderMarkAndAPathThatCannotBeWrittenRaises) {
    TList vm;
    vm.FObservedDate = D(8, 5);
    // The accented letter lies outside ASCII, so reading it back tests the encoding as well as the
    // text.
    vm.Add(Riga(u"{S1}"_s, u"A1"_s, u"Niccolò"_s));
    TCsv csv;
    csv.CreateCSV(&vm, {});
    const QString path = FDocs.Path() + u"/stato.csv"_s;
    csv.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    const QByteArray corpo = bytes.mid(2);
    // Each UTF-16 unit takes two bytes, hence half the size. The units are read in the machine's
    // own byte order, which agrees with the mark FF FE on a little-endian machine.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(corpo.constData()), corpo.size() / 2), csv.CSV());
    // The folders do not exist, and SaveToFile is expected to raise rather than create them or
    // return quietly.
    EXPECT_THROW(csv.SaveToFile(FDocs.Path() + u"/nessuna/cartella/stato.csv"_s), Exception);
}

}  // namespace
}  // namespace Grid_Resources_RowSpots_ColumnOneDay_ViewModel_Test_detail
