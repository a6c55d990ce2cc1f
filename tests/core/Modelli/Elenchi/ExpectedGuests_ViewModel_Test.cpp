// The rows of the arrivals, departures and history lists: which list takes a booking in each
// state, the commands it offers, the two display texts, the day's spots and the totals.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "../ElenchiDelGiorno_Fixture.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/TInParti_Unit.h"
#include "Modelli/Elenchi/ElenchiDelGiorno_InParti_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

namespace ExpectedGuests_ViewModel_Test_detail {

using namespace Qt::StringLiterals;
using namespace prenotazione_test;
using ElenchiDelGiorno_Fixture::Booking;
using ElenchiDelGiorno_Fixture::ElenchiTest;
using ElenchiDelGiorno_Fixture::NoShow;
using M = TExpectedGuests_Mode;
using T = TPOTipo_Enum;
using C = TBookingCmdId;

// Checks how bookings become list rows: a small booking list is filled, rows are made from it, and
// their texts, commands, spots and order are compared with written-out values. Rows come in two
// ways, through the factory's whole list for a mode and a day, or singly for one booking whatever
// the mode would say. Both read the same booking list, so a test adds and edits its bookings first
// and asks for rows afterwards. Two tests also set the number of threads and parts, and put both
// back to 0 at the end.
class ExpectedGuestsRows : public ElenchiTest {
protected:
    // The booking is stored under the id made of its code in braces, so code S1 is found later as
    // {S1}. The returned pointer does not own it: FGiorno does, and the pointer holds until the
    // list drops that booking.
    TPrenotazione* Aggiungi(const QString& a_codice, T a_stato, TDateTime a_da, TDateTime a_a, const QStringList& a_celle = {u"{A1}"_s}) {
        auto b = Booking(a_codice, u"Ospite "_s + a_codice, a_da, a_a, a_celle);
        // The state is forced on directly, so a test can start from a cancelled or finished
        // booking without walking through the steps that lead there.
        b->ImpostaStato_Force(a_stato);
        // The pointer has to be read before the move below, which leaves b empty. The booking
        // itself stays at the same address when its owner changes.
        TPrenotazione* p = b.get();
        FGiorno.Add(std::move(b));
        return p;
    }
    // Builds the list anew on each call and keeps just the booking codes, in row order, so that
    // one comparison checks both membership and order. The rows die with the list on return, which
    // is why the codes are copied out.
    QStringList Codici(M a_mode, TDateTime a_day = 0) {
        QStringList out;
        auto list = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&FGiorno, a_mode, a_day);
        for (const TExpectedGuests_ListView_RowViewModel* r : list->ToArray()) out << r->BookingCode();
        return out;
    }
    // Makes the row without asking whether a list would take the booking, so cancelled or finished
    // bookings get one too. The day decides which spots the row shows, not whether it exists.
    std::unique_ptr<TExpectedGuests_ListView_RowViewModel> Riga(const TPrenotazione* a_b, TDateTime a_day = D(7, 10)) {
        return TExpectedGuests_ListView_ViewModel_Factory::Internal_Create_RowVM(a_b, a_day);
    }
    // Owner of the bookings that the pointers from Aggiungi refer to. Each test gets a fresh
    // fixture object, so nothing added here reaches the next test.
    TElencoDi_Prenotazione FGiorno;
};

TEST_F(ExpectedGuestsRows, EachStateGoesToItsListsWithItsCommandsAndStateWord) {
    // One booking and what is expected of it on 10 July: the three lists, the two permissions, the
    // state word in the details and the check command in arrivals and in departures.
    struct TCaso {
        const char16_t* Codice;
        T Stato;
        TDateTime Da, A;
        bool Arrivi, Cronologia, Partenze, CheckIn, CheckOut;
        const char16_t* Parola;
        C ComandoArrivi, ComandoPartenze;
    };
    // Arrivals go by the first day and departures by the last, so the one-day PRE is in both.
    // State matters too: ATT-FINE ends on the 10th but, still unconfirmed, is not a departure, and
    // OCC-INIZIO, already present, is in the history instead of the arrivals. DOMANI has the right
    // state and the wrong day.
    const TCaso casi[] = {
        {u"ATT", T::POTipo_Prenotazione_InAttesa, D(7, 10), D(7, 12), true, false, false, true, false, u"DA CONFERMARE", C::bcid_CheckIn,
         C::bcid_CheckIn},
        {u"ATT-FINE", T::POTipo_Prenotazione_InAttesa, D(7, 8), D(7, 10), false, false, false, true, false, u"DA CONFERMARE",
         C::bcid_CheckIn, C::bcid_CheckIn},
        {u"PRE", T::POTipo_Prenotazione, D(7, 10), D(7, 10), true, false, true, true, true, u"Prenotazione", C::bcid_CheckIn,
         C::bcid_CheckOut},
        {u"NS", T::POTipo_NON_SPECIFICATO, D(7, 10), D(7, 11), true, false, false, true, true, u"Prenotazione", C::bcid_CheckIn,
         C::bcid_CheckOut},
        {u"OCC-INIZIO", T::POTipo_Occupazione, D(7, 10), D(7, 13), false, true, false, false, true, u"Presenza", C::bcid_CheckOut,
         C::bcid_CheckOut},
        {u"OCC-FINE", T::POTipo_Occupazione, D(7, 7), D(7, 10), false, false, true, false, true, u"Presenza", C::bcid_CheckOut,
         C::bcid_CheckOut},
        {u"OCC-UNGIORNO", T::POTipo_Occupazione, D(7, 10), D(7, 10), false, true, true, false, true, u"Presenza", C::bcid_CheckOut,
         C::bcid_CheckOut},
        {u"ANN", T::POTipo_Prenotazione_Annullata, D(7, 10), D(7, 10), false, false, false, false, false, u"Annullata", C::bcid_None,
         C::bcid_None},
        {u"TER", T::POTipo_Occupazione_Terminata, D(7, 8), D(7, 10), false, false, false, false, false, u"Terminata", C::bcid_None,
         C::bcid_None},
        {u"DOMANI", T::POTipo_Prenotazione, D(7, 11), D(7, 12), false, false, false, true, true, u"Prenotazione", C::bcid_CheckIn,
         C::bcid_CheckOut},
    };
    // The ten bookings go in together before a list is read, so each list has to pick its own out
    // of the mixture.
    for (const TCaso& c : casi) Aggiungi(QString::fromUtf16(c.Codice), c.Stato, c.Da, c.A);
    const QStringList arrivi = Codici(M::egm_ExpectedGuests, D(7, 10));
    const QStringList cronologia = Codici(M::egm_Arrivati, D(7, 10));
    const QStringList partenze = Codici(M::egm_InPartenza, D(7, 10));
    for (const TCaso& c : casi) {
        const QString codice = QString::fromUtf16(c.Codice);
        SCOPED_TRACE(codice.toStdString());
        EXPECT_EQ(arrivi.contains(codice), c.Arrivi);
        EXPECT_EQ(cronologia.contains(codice), c.Cronologia);
        EXPECT_EQ(partenze.contains(codice), c.Partenze);
        // The row is made singly because ANN, TER and others are in none of the three lists, yet
        // their permissions and texts are still checked.
        auto r = Riga(FGiorno.Find(u'{' + codice + u'}'));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->CanCheckIn(), c.CheckIn);
        EXPECT_EQ(r->CanCheckOut(), c.CheckOut);
        EXPECT_EQ(r->IsReservationState_ToBeConfirmed(), c.Stato == T::POTipo_Prenotazione_InAttesa);
        // The line break at the end of the expected start proves that the first line holds nothing
        // after the state word.
        EXPECT_TRUE(r->Detail_3Lines().startsWith(codice + u' ' + QString::fromUtf16(c.Parola) + u'\n'));
        // The mode decides when both commands are allowed: PRE gives check-in among the arrivals
        // and check-out among the departures. When one alone is allowed it is given in both modes,
        // as ATT gives check-in even in departures. The history offers none.
        EXPECT_EQ(TExpectedGuests_Testi::ComandoCheck(M::egm_ExpectedGuests, *r), c.ComandoArrivi);
        EXPECT_EQ(TExpectedGuests_Testi::ComandoCheck(M::egm_InPartenza, *r), c.ComandoPartenze);
        EXPECT_EQ(TExpectedGuests_Testi::ComandoCheck(M::egm_Arrivati, *r), C::bcid_None);
    }
    // The list keeps the booking list's order; a day of 0 is today (10 July).
    EXPECT_EQ(arrivi, (QStringList{u"ATT"_s, u"PRE"_s, u"NS"_s}));
    EXPECT_EQ(Codici(M::egm_ExpectedGuests, 0), arrivi);
    // ATT and OCC-INIZIO are still staying on the 11th, but they began on the 10th, so DOMANI
    // stands alone.
    EXPECT_EQ(Codici(M::egm_ExpectedGuests, D(7, 11)), QStringList{u"DOMANI"_s});
}

TEST_F(ExpectedGuestsRows, StayGuestsNamesAndRequestsMakeTheTwoTexts) {
    // Input fields come first, then the expected values: the whole first text, and the second and
    // third lines of the details.
    struct TCaso {
        const char16_t* Nome;
        int32_t Adulti, Minori, Bambini;
        TDateTime Da, A;
        const char16_t* Richieste;
        const char16_t* Targhe;
        const char16_t* Testo1;
        const char16_t* Stay;
        const char16_t* RigaRichieste;
    };
    const QString quaranta = u"Abcdefghij Klmnopqrst Uvwxyzabcd Efghijklm"_s;  // 42 characters
    ASSERT_GT(quaranta.size(), 40);
    // Days are counted with both ends, so 8 to 10 July is 3 days. Counts of zero are left out, and
    // with no guests the brackets go too. In the Verdi row the requests are trimmed, each line
    // break (also \r\n) becomes one space, and the result is cut to 30 characters, which here
    // leaves a space at the end. The first text keeps its line break even without plates.
    const TCaso casi[] = {
        {u"Rossi Mario", 2, 0, 1, D(7, 10), D(7, 10), u"", u"", u"Rossi Mario (2a, 1b)\n", u"1 giorno, mer 10/07/2024",
         u"(nessuna richiesta)"},
        {u"Verdi", 0, 2, 1, D(7, 8), D(7, 10), u"  ombrellone\r\nvicino al mare\nper favore  ", u"AB123CD",
         u"Verdi (2m, 1b)\nAB123CD", u"3 giorni, Da lun 08/07/2024 a mer 10/07/2024", u"** ombrellone vicino al mare per "},
        {u"", 1, 0, 0, D(7, 10), D(7, 11), u"x", u"", u"(nome ospite non specificato) (1a)\n", u"2 giorni, Da mer 10/07/2024 a gio 11/07/2024",
         u"** x"},
        {u"Solo", 0, 0, 0, D(7, 10), D(7, 10), u"", u"", u"Solo\n", u"1 giorno, mer 10/07/2024", u"(nessuna richiesta)"},
    };
    int n = 0;
    for (const TCaso& c : casi) {
        // A new code for each case, T1 to T4, keeps the ids apart in the shared list.
        TPrenotazione* b = Aggiungi(u"T"_s + QString::number(++n), T::POTipo_Prenotazione, c.Da, c.A);
        b->OspiteNome = QString::fromUtf16(c.Nome);
        b->TotaleAdulti = c.Adulti;
        b->TotaleMinori = c.Minori;
        b->TotaleBambini = c.Bambini;
        b->ClienteNellaPO()->Richieste = QString::fromUtf16(c.Richieste);
        b->ClienteNellaPO()->Targhe = QString::fromUtf16(c.Targhe);
        // The row is made after the fields are set, since it takes its texts from the booking as
        // it stands now.
        auto r = Riga(b);
        SCOPED_TRACE(n);
        EXPECT_EQ(r->Text_2Lines(), QString::fromUtf16(c.Testo1));
        const QStringList righe = r->Detail_3Lines().split(u'\n');
        // Three lines exactly: a break left inside the requests would add a fourth. The assertion
        // also guards the two indexes used below.
        ASSERT_EQ(righe.size(), 3);
        EXPECT_EQ(righe[1], QString::fromUtf16(c.Stay));
        EXPECT_EQ(righe[2], QString::fromUtf16(c.RigaRichieste));
        EXPECT_EQ(r->Text_2Lines_ToLower(), r->Text_2Lines().toLower());
    }
    // A long name is cut to 30 characters only when the booking has guests.
    TPrenotazione* lungo = Aggiungi(u"L1"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 10));
    lungo->OspiteNome = quaranta;
    lungo->TotaleAdulti = 2;
    // The first 30 characters are "Abcdefghij Klmnopqrst Uvwxyzab"; the guest counts follow the
    // cut and are not part of the 30.
    EXPECT_EQ(Riga(lungo)->Text_2Lines(), quaranta.left(30) + u" (2a)\n"_s);
    lungo->TotaleAdulti = 0;
    EXPECT_EQ(Riga(lungo)->Text_2Lines(), quaranta + u'\n');
    // No code: the placeholder.
    lungo->Codice.clear();
    EXPECT_TRUE(Riga(lungo)->Detail_3Lines().startsWith(u"(codice prenotazione assente) Prenotazione\n"_s));
}

TEST_F(ExpectedGuestsRows, SpotsOfTheDayCarryPackageAndEquipmentAndSkipNoShows) {
    TPrenotazione* b = Aggiungi(u"S1"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s});
    // These indexes start at 0, while GetSpot_bySpotIndexB1 starts at 1: posti[0] is the row's
    // spot 1.
    const auto& posti = b->PosizioniSullaSpiaggia()->List();
    // Three package cases side by side: A1 has a known package, A2 is left without one, and A3
    // names an id that cannot be found.
    posti[0]->PacchettoId = u"{PK}"_s;
    posti[2]->PacchettoId = u"{NONE}"_s;
    // The absence covers one spot on one day, so A4 drops out of the row for the 10th and the
    // other three remain.
    NoShow(b, u"{A4}"_s, D(7, 10), D(7, 10));
    auto r = Riga(b);
    ASSERT_EQ(r->GetSpotsCount(), 3);
    // The first line of a spot's text is its package. A missing id and an unknown id give
    // different texts, so the two can be told apart on screen.
    const QStringList pacchetti = {r->GetSpot_bySpotIndexB1(1)->Text_2Lines.section(u'\n', 0, 0),
                                   r->GetSpot_bySpotIndexB1(2)->Text_2Lines.section(u'\n', 0, 0),
                                   r->GetSpot_bySpotIndexB1(3)->Text_2Lines.section(u'\n', 0, 0)};
    EXPECT_EQ(pacchetti, (QStringList{u"Standard"_s, u"(pacchetto non specificato)"_s, u"(ERRORE: Non trovato)"_s}));
    // The package's equipment is the spot's second line.
    EXPECT_EQ(r->GetSpot_bySpotIndexB1(1)->Text_2Lines.section(u'\n', 1), b->Resources_GetShortText(D(7, 10), u"{A1}"_s, posti[0].get()));
    // Without this check the comparison above would also pass if both sides were blank.
    EXPECT_FALSE(r->GetSpot_bySpotIndexB1(1)->Text_2Lines.section(u'\n', 1).isEmpty());
    EXPECT_EQ(r->GetSpot_bySpotIndexB1(1)->SpotId, u"{A1}"_s);
    EXPECT_EQ(r->GetSpot_bySpotIndexB1(1)->SpotCode, u"1"_s);
    EXPECT_FALSE(r->GetSpot_bySpotIndexB1(1)->ImagePathAndName.isEmpty());
    EXPECT_TRUE(r->ContainsSpotCode(u"3"_s));
    EXPECT_FALSE(r->ContainsSpotCode(u"4"_s));  // the no-show spot is not shown
    // The whole stay a no-show: a row without spots.
    NoShow(b, u"{A1}"_s, D(7, 11), D(7, 11));
    // Every spot needs its own mark for the 11th, A4 included, because its earlier mark covers the
    // 10th alone.
    NoShow(b, u"{A2}"_s, D(7, 11), D(7, 11));
    NoShow(b, u"{A3}"_s, D(7, 11), D(7, 11));
    NoShow(b, u"{A4}"_s, D(7, 11), D(7, 11));
    // The booking still gets its row on the 11th; just the spots are gone, so code that reads spot
    // 1 has to ask HasSpots first.
    EXPECT_FALSE(Riga(b, D(7, 11))->HasSpots());
    // A spot without an icon set of its own shows its sector's, as the map draws it.
    TPrenotazione* b2 = Aggiungi(u"SB"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 10), {u"{B1}"_s});
    EXPECT_EQ(Riga(b2)->GetSpot_bySpotIndexB1(1)->ImagePathAndName, TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(401, true));
    // The two spots must differ, otherwise one icon used for everything could satisfy the checks.
    EXPECT_NE(r->GetSpot_bySpotIndexB1(1)->ImagePathAndName, Riga(b2)->GetSpot_bySpotIndexB1(1)->ImagePathAndName);
}

TEST_F(ExpectedGuestsRows, TotalsAndPlaceholdersSpeakThePartsTexts) {
    TBookingListSumHelper s;
    // Each call counts one booking and takes spots, adults, minors and children in that order. The
    // three calls give 3 bookings, 2 + 1 + 1 = 4 spots, 2 + 2 + 1 = 5 adults, 0 minors and 1 + 0 +
    // 1 = 2 children.
    s.Add(2, 2, 0, 1);
    s.Add(1, 2, 0, 0);
    s.Add(1, 1, 0, 1);
    EXPECT_EQ(TExpectedGuests_Testi::Totale_Prenotazioni(s.FBookingsCount), u"3 prenotazioni"_s);
    EXPECT_EQ(TExpectedGuests_Testi::Totale_Posti(s.FSpotsCount), u"4 posti"_s);
    // A group with a count of zero is left out of the sentence, here the minors.
    EXPECT_EQ(TExpectedGuests_Testi::Totale_Persone(s.FAdultsCount, s.FMinorsCount, s.FChildrenCount), u"5 adulti, 2 bambini"_s);
    // A count of 1 takes the singular, for bookings as for people below.
    EXPECT_EQ(TExpectedGuests_Testi::Totale_Prenotazioni(1), u"1 prenotazione"_s);
    EXPECT_EQ(TExpectedGuests_Testi::Totale_Persone(1, 1, 0), u"1 adulto, 1 minore"_s);
    s.Clear();
    EXPECT_EQ(s.FBookingsCount + s.FSpotsCount + s.FAdultsCount + s.FMinorsCount + s.FChildrenCount, 0);

    EXPECT_EQ(TExpectedGuests_Testi::TitoloTotali(M::egm_ExpectedGuests, D(7, 10)), u"Attesi il 10/07/2024"_s);
    EXPECT_EQ(TExpectedGuests_Testi::TitoloTotali(M::egm_Arrivati, D(7, 10)), u"Arrivati il 10/07/2024"_s);
    EXPECT_EQ(TExpectedGuests_Testi::TitoloTotali(M::egm_InPartenza, D(7, 10)), u"In partenza il 10/07/2024"_s);

    using P = TExpectedGuests_Placeholder;
    // With no rows in both cases, the first argument separates a list not loaded yet from one that
    // is loaded and empty.
    EXPECT_EQ(TExpectedGuests_Testi::Segnaposto(false, 0, QString()), P::NotLoaded);
    EXPECT_EQ(TExpectedGuests_Testi::Segnaposto(true, 0, QString()), P::Empty);
    EXPECT_EQ(TExpectedGuests_Testi::Segnaposto(true, 3, u"zz"_s), P::NoMatch);
    EXPECT_EQ(TExpectedGuests_Testi::Segnaposto_Sottotitolo(M::egm_ExpectedGuests, P::Empty, 0),
              u"L'elenco degli arrivi è vuoto.\n\nQui verranno visualizzati gli ospiti attesi."_s);
    EXPECT_EQ(TExpectedGuests_Testi::Segnaposto_Sottotitolo(M::egm_ExpectedGuests, P::NoMatch, 3),
              u"Nessuna scheda corrisponde ai criteri di ricerca.\n\n"_s);
    EXPECT_EQ(TExpectedGuests_Testi::AltezzaRiga(0), 200);
    // Going from 0 to 2 adds 95, and so does going from 2 to 7: the height climbs in steps and not
    // in proportion to the argument.
    EXPECT_EQ(TExpectedGuests_Testi::AltezzaRiga(2), 295);
    EXPECT_EQ(TExpectedGuests_Testi::AltezzaRiga(7), 390);
}

TEST_F(ExpectedGuestsRows, TheFilterFindsNamesDetailsAndSpotCodes) {
    TPrenotazione* b = Aggiungi(u"F1"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 10), {u"{A7}"_s});
    b->OspiteNome = u"Àlvaro Bianchi"_s;
    auto r = Riga(b);
    struct TCaso {
        const char16_t* Testo;
        bool Trovato;
    };
    // An empty filter takes the row. Outer spaces and capitals do not count, accented letters
    // included. "f1 prenot" runs across the code and the state word, which stand next to each
    // other in the details as "F1 Prenotazione".
    const TCaso casi[] = {{u"", true}, {u"  ÀLVARO ", true}, {u"bianchi", true}, {u"f1 prenot", true}, {u"7", true}, {u"verdi", false}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.Testo).toStdString());
        // The typed text goes through Filtro first, and the row is matched against that result,
        // not against the raw input.
        EXPECT_EQ(TExpectedGuests_Testi::RigaCorrisponde(*r, TExpectedGuests_Testi::Filtro(QString::fromUtf16(c.Testo))), c.Trovato);
    }
}

// The filter's lowered texts are the locale's own lower case, plain ASCII too where the locale
// lowers it otherwise (Turkish: I to dotless i).
TEST_F(ExpectedGuestsRows, LoweredTextsAreTheLocalesLowerCase) {
    // A default-built QLocale takes the current default, so this keeps it for putting back at the
    // end.
    const QLocale prima;
    struct TCaso {
        QLocale::Language Lingua;
        QLocale::Territory Paese;
        const char16_t* Nome;
    };
    const TCaso casi[] = {{QLocale::Italian, QLocale::Italy, u"ROSSI Mario"},
                          {QLocale::Italian, QLocale::Italy, u"ÀLVARO ÑANDÙ"},
                          {QLocale::Turkish, QLocale::Turkey, u"ISTANBUL"},
                          {QLocale::Turkish, QLocale::Turkey, u"İZMİR Irmak"}};
    int n = 0;
    for (const TCaso& c : casi) {
        // The default changes before the row is made and stays until both comparisons are done, so
        // the row and the expected text use the same locale whenever the row lowers its texts.
        QLocale::setDefault(QLocale(c.Lingua, c.Paese));
        TPrenotazione* b = Aggiungi(u"K"_s + QString::number(++n), T::POTipo_Prenotazione, D(7, 10), D(7, 10));
        b->OspiteNome = QString::fromUtf16(c.Nome);
        auto r = Riga(b);
        SCOPED_TRACE(n);
        // The expected text is asked of QLocale and not written out, so the test follows the rules
        // of the Qt it runs with.
        EXPECT_EQ(r->Text_2Lines_ToLower(), QLocale().toLower(r->Text_2Lines()));
        EXPECT_EQ(r->Detail_3Lines_ToLower(), QLocale().toLower(r->Detail_3Lines()));
    }
    // The default locale belongs to the whole process; left Turkish, it would change the texts of
    // later tests.
    QLocale::setDefault(prima);
}

// The lists make their rows in parts on several threads, sharing the icon paths and keeping their
// own day texts; every row must be the very row made alone for its booking: the two texts and
// their lower case, every spot with its code, icon and package line, in order. Ten icon sets,
// more than the parts share, and stays across months and years.
TEST_F(ExpectedGuestsRows, RowsMadeInPartsAreTheRowsMadeAlone) {
    const QStringList celle = {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{A4}"_s,  u"{A5}"_s,  u"{B1}"_s,  u"{B6}"_s,
                               u"{B7}"_s, u"{B8}"_s, u"{B9}"_s, u"{B10}"_s, u"{B11}"_s, u"{A14}"_s, u"{B2}"_s};
    struct TOspite {
        const char16_t* Nome;
        int32_t Adulti, Minori, Bambini;
        const char16_t* Richieste;
        const char16_t* Targhe;
    };
    const TOspite ospiti[] = {
        {u"Rossi Mario", 2, 0, 1, u"", u""},
        {u"Città Ñoño ÀÈ", 1, 1, 0, u"Vicino Al MARE\r\nper favore", u"AB123CD"},
        {u"", 0, 0, 0, u"", u"ZZ 999"},
        {u"bianchi già minuscolo", 3, 12, 10, u"x", u""},
        {u"Abcdefghij Klmnopqrst Uvwxyzabcd Efghijklm", 2, 0, 0, u"", u""},
        {u"İstanbul ıı", 0, 0, 4, u"  ", u""},
    };
    const TDateTime giorno = D(7, 10);
    // Departures from up to 200 days before, arrivals to up to 200 days after (the next year).
    const int durate[] = {0, 1, 2, 6, 13, 21, 40, 59, 200};
    int n = 0;
    for (const int durata : durate)
        for (const bool partenza : {false, true})
            for (const TOspite& o : ospiti) {
                // Every fifth booking has no code, so the placeholder is tested in the parts too.
                const QString codice = (n % 5 == 4 ? QString() : u"PT-"_s + QString::number(n));
                // The first spot walks through the 14 in turn; the second is index 3 for an even n
                // and 10 for an odd one. So n = 0 has A1 and A4, and n = 1 has A2 and B10.
                const QStringList posti = {celle[n % celle.size()], celle[(n * 7 + 3) % celle.size()]};
                TPrenotazione* b =
                    Aggiungi(u"K"_s + QString::number(n), n % 3 == 2 ? T::POTipo_Occupazione : T::POTipo_Prenotazione,
                             partenza ? giorno - durata : giorno, partenza ? giorno : giorno + durata,
                             posti[0] == posti[1] ? QStringList{posti[0]} : posti);
                // The code is replaced after adding, while the id made from K and the number
                // stays. Bookings without a code can therefore still be found by id below.
                b->Codice = codice;
                b->OspiteNome = QString::fromUtf16(o.Nome);
                b->TotaleAdulti = o.Adulti;
                b->TotaleMinori = o.Minori;
                b->TotaleBambini = o.Bambini;
                // A first character of zero means an empty text. The customer part is touched only
                // when there is something to write in it.
                if (*o.Richieste || *o.Targhe) {
                    b->ClienteNellaPO()->Richieste = QString::fromUtf16(o.Richieste);
                    b->ClienteNellaPO()->Targhe = QString::fromUtf16(o.Targhe);
                }
                if (n % 4 == 1) b->PosizioniSullaSpiaggia()->List()[0]->PacchettoId = u"{PK}"_s;
                ++n;
            }
    TInParti_ImpostaThread(4);
    // Four parts, with one row enough to make a part, so that even a short list is divided.
    ElenchiDelGiorno_ImpostaParti(4, 1);
    for (const M modo : {M::egm_ExpectedGuests, M::egm_InPartenza, M::egm_Arrivati}) {
        SCOPED_TRACE(int(modo));
        const auto list = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&FGiorno, modo, giorno);
        int attese = 0;
        for (const auto& b : FGiorno.List())
            attese += TExpectedGuests_ListView_ViewModel_Factory::ModoPrende(modo, b.get(), giorno);
        ASSERT_EQ(list->Count(), attese);
        // A list with few rows would say little about joining parts, so more than ten are
        // required.
        ASSERT_GT(attese, 10);
        for (const TExpectedGuests_ListView_RowViewModel* r : list->ToArray()) {
            SCOPED_TRACE(r->BookingId().toStdString());
            // The row's id leads back to its booking, from which the single row is made on this
            // thread for comparison.
            const auto solo = Riga(FGiorno.Find(r->BookingId()), giorno);
            EXPECT_EQ(r->Text_2Lines(), solo->Text_2Lines());
            EXPECT_EQ(r->Text_2Lines_ToLower(), solo->Text_2Lines_ToLower());
            EXPECT_EQ(r->Detail_3Lines(), solo->Detail_3Lines());
            EXPECT_EQ(r->Detail_3Lines_ToLower(), solo->Detail_3Lines_ToLower());
            // An assertion, since the loop below uses this count to index the spots of both rows.
            ASSERT_EQ(r->GetSpotsCount(), solo->GetSpotsCount());
            for (int k = 1; k <= r->GetSpotsCount(); ++k) {
                EXPECT_EQ(r->GetSpot_bySpotIndexB1(k)->SpotCode, solo->GetSpot_bySpotIndexB1(k)->SpotCode);
                EXPECT_EQ(r->GetSpot_bySpotIndexB1(k)->ImagePathAndName,
                          solo->GetSpot_bySpotIndexB1(k)->ImagePathAndName);
                EXPECT_FALSE(r->GetSpot_bySpotIndexB1(k)->ImagePathAndName.isEmpty());
            }
            EXPECT_TRUE(r->IsEqualTo(solo.get()));
        }
    }
    ElenchiDelGiorno_ImpostaParti(0, 0);
    // The thread and part settings are not held by the fixture, so they have to be put back here
    // before anything else runs.
    TInParti_ImpostaThread(0);
    // The day texts of the rows are the formatter's, through a year's end and a leap day.
    for (const TDateTime g : {D(12, 31), D(1, 1, 2025), D(2, 29), D(3, 1), D(1, 1, 2000), D(10, 5, 1999)}) {
        TPrenotazione* b = Aggiungi(u"Y"_s + QString::number(++n), T::POTipo_Prenotazione, g, g);
        const auto list =
            TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&FGiorno, M::egm_ExpectedGuests, g);
        // Asserted because the next check dereferences the result, and a booking that is not found
        // gives null.
        ASSERT_NE(list->Find_byBookingId(b->Id), nullptr);
        EXPECT_EQ(list->Find_byBookingId(b->Id)->Detail_3Lines().section(u'\n', 1, 1),
                  u"1 giorno, "_s + FormatDateTime(u"ddd dd/mm/yyyy"_s, g));
    }
}

TEST_F(ExpectedGuestsRows, ReplacingARowChangesOnlyThatBookingsRow) {
    Aggiungi(u"R1"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 10));
    TPrenotazione* b2 = Aggiungi(u"R2"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 11));
    auto list = TExpectedGuests_ListView_ViewModel_Factory::CreateFromBookingList(&FGiorno, M::egm_ExpectedGuests, D(7, 10));
    ASSERT_EQ(list->Count(), 2);
    // The address is kept, not the text, so the later check shows that the first row is the same
    // object and was not made again.
    const TExpectedGuests_ListView_RowViewModel* primo = list->ToArray()[0];
    b2->OspiteNome = u"Cambiato"_s;
    auto nuova = Riga(b2);
    // The row in the list keeps the texts it was made with; changing the booking does not reach it
    // until a new row takes its place.
    EXPECT_FALSE(nuova->IsEqualTo(list->Find_byBookingId(u"{R2}"_s)));
    // The list takes ownership of the new row and finds the place by booking id, so R2 stays
    // second.
    EXPECT_TRUE(list->Replace(std::move(nuova)));
    EXPECT_EQ(list->ToArray()[0], primo);
    EXPECT_TRUE(list->ToArray()[1]->Text_2Lines().startsWith(u"Cambiato"_s));
    auto estranea = std::make_unique<TExpectedGuests_ListView_RowViewModel>();
    estranea->SetBookingId(u"{X}"_s);
    // A row whose id is not in the list is refused with false, and is not appended.
    EXPECT_FALSE(list->Replace(std::move(estranea)));
    EXPECT_EQ(list->Find_byBookingId(QString()), nullptr);
    // Equality goes by content: two rows made separately from the same booking are equal.
    EXPECT_TRUE(Riga(b2)->IsEqualTo(Riga(b2).get()));
}

TEST_F(ExpectedGuestsRows, ArrivalsAndDeparturesFollowEveryChangeOfTheList) {
    using L = TElencoDi_Prenotazione;
    // Makes a booking that is not in any list yet, so that a change can hand it over in its own
    // way.
    const auto nuova = [](const char16_t* a_codice, TDateTime a_da, TDateTime a_a, T a_stato = T::POTipo_Prenotazione) {
        auto b = Booking(QString::fromUtf16(a_codice), u"Ospite"_s, a_da, a_a, {u"{A1}"_s});
        b->ImpostaStato_Force(a_stato);
        return b;
    };
    // The elements of an initializer list are const, so the unique_ptrs cannot be moved out; each
    // booking is cloned and the vector owns the clones.
    const auto copie = [&](std::initializer_list<std::unique_ptr<TPrenotazione>> a_init) {
        std::vector<std::unique_ptr<TPrenotazione>> v;
        for (const auto& b : a_init) v.push_back(b->DeepClone());
        return v;
    };
    // A named change to the list, and the codes expected in the three lists on 10 July once it is
    // done.
    struct TCaso {
        const char* Cambio;
        std::function<void(L&)> Fai;
        QStringList Arrivi, Cronologia, Partenze;
    };
    // On 10 July the list starts with arrivals A and C, departures B and C, and E the next day.
    const TCaso casi[] = {
        {"nothing", [](L&) {}, {u"A"_s, u"C"_s}, {}, {u"B"_s, u"C"_s}},
        {"add", [&](L& l) { l.Add(nuova(u"F", D(7, 10), D(7, 15))); }, {u"A"_s, u"C"_s, u"F"_s}, {}, {u"B"_s, u"C"_s}},
        {"delete", [](L& l) { EXPECT_TRUE(l.Delete(u"{A}"_s)); }, {u"C"_s}, {}, {u"B"_s, u"C"_s}},
        {"replace in place",
         [&](L& l) {
             // The change goes through the booking's pointer and past the list's own methods, so
             // SegnaModificata has to follow it. E moves from 11-13 July to the 10th alone and
             // joins both arrivals and departures.
             l.Find(u"{E}"_s)->DeepCopyFrom(nuova(u"E", D(7, 10), D(7, 10)).get());
             l.SegnaModificata();
         },
         {u"A"_s, u"C"_s, u"E"_s}, {}, {u"B"_s, u"C"_s, u"E"_s}},
        {"check-in in place",
         [](L& l) {
             // Only the state changes: A leaves the arrivals for the history, while the departures
             // stay as they were because A ends on the 12th.
             l.Find(u"{A}"_s)->ImpostaStato_Force(T::POTipo_Occupazione);
             l.SegnaModificata();
         },
         {u"C"_s}, {u"A"_s}, {u"B"_s, u"C"_s}},
        {"a peer's merge",
         [&](L& l) {
             (void)l.Sostituisci_TakeOwnership(copie({nuova(u"B", D(7, 9), D(7, 11)), nuova(u"G", D(7, 5), D(7, 10))}), nullptr);
         },
         {u"A"_s, u"C"_s}, {}, {u"C"_s, u"G"_s}},
        {"a reading's plan",
         [&](L& l) {
             // The vector needs a name because the plan is worked out from it and then applied
             // with the same bookings. A moves to the 11th and leaves the arrivals; H comes in
             // already present, for one day, so it is in the history and the departures.
             auto c = copie({nuova(u"A", D(7, 11), D(7, 12)), nuova(u"H", D(7, 10), D(7, 10), T::POTipo_Occupazione)});
             (void)l.ApplicaPiano(l.PianoSostituzione(c), c);
         },
         {u"C"_s}, {u"H"_s}, {u"B"_s, u"C"_s, u"H"_s}},
        {"taken out and queued",
         [&](L& l) {
             // C comes back beginning on the 9th, so it is no longer an arrival but still departs
             // on the 10th.
             auto c = copie({nuova(u"C", D(7, 9), D(7, 10))});
             (void)l.TogliEAccoda({l.Find(u"{C}"_s)}, c);
         },
         {u"A"_s}, {}, {u"B"_s, u"C"_s}},
        {"read again",
         [&](L& l) {
             // Same ids, new order: the arrivals come out as C, A, following the refilled list and
             // not the order found before. B is not put back and so leaves the departures.
             l.Clear();
             l.Add(nuova(u"E", D(7, 11), D(7, 12)));
             l.Add(nuova(u"C", D(7, 10), D(7, 10)));
             l.Add(nuova(u"A", D(7, 10), D(7, 12)));
         },
         {u"C"_s, u"A"_s}, {}, {u"C"_s}},
        {"copied from another list",
         [&](L& l) {
             // This list is destroyed when the change returns, so the rows made afterwards rest on
             // copies held by the target list.
             L altra;
             altra.Add(nuova(u"B", D(7, 8), D(7, 10)));
             altra.Add(nuova(u"A", D(7, 10), D(7, 12)));
             l.DeepCopyFrom(&altra);
         },
         {u"A"_s}, {}, {u"B"_s}},
        {"all handed over", [](L& l) { (void)l.TakeAll(); }, {}, {}, {}},
    };
    // On one thread, and in parts of one row on four.
    TInParti_ImpostaThread(4);
    // The same changes run undivided and then divided, since both ways must notice that the
    // bookings have changed.
    for (const size_t parti : {size_t(1), size_t(4)}) {
        ElenchiDelGiorno_ImpostaParti(parti, 1);
        for (const TCaso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.Cambio << ", parts " << parti);
            (void)FGiorno.TakeAll();
            // The four bookings are set up again for each change, because the one before left the
            // list in its own state.
            Aggiungi(u"A"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 12));
            Aggiungi(u"B"_s, T::POTipo_Prenotazione, D(7, 8), D(7, 10));
            Aggiungi(u"C"_s, T::POTipo_Prenotazione, D(7, 10), D(7, 10));
            Aggiungi(u"E"_s, T::POTipo_Prenotazione, D(7, 11), D(7, 13));
            // The lists made before the change, so that what they found stands kept.
            ASSERT_EQ(Codici(M::egm_ExpectedGuests, D(7, 10)), (QStringList{u"A"_s, u"C"_s}));
            ASSERT_EQ(Codici(M::egm_InPartenza, D(7, 10)), (QStringList{u"B"_s, u"C"_s}));
            c.Fai(FGiorno);
            // An answer kept from before the change would show here: after "add" it would still be
            // A, C without F.
            EXPECT_EQ(Codici(M::egm_ExpectedGuests, D(7, 10)), c.Arrivi);
            EXPECT_EQ(Codici(M::egm_Arrivati, D(7, 10)), c.Cronologia);
            EXPECT_EQ(Codici(M::egm_InPartenza, D(7, 10)), c.Partenze);
        }
    }
    ElenchiDelGiorno_ImpostaParti(0, 0);
    TInParti_ImpostaThread(0);
}

}  // namespace ExpectedGuests_ViewModel_Test_detail
