// The booking card's short texts and the guests' colour codes: each text as the operator reads
// it, for the cases where the words or their order change.
#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "Modelli/Catalogo/Calvexa_Ospiti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Guest_ColorCode_Unit.h"
#include "Modelli/Scheda/Prenotazione_DisplayText_Helper_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_DisplayText_Helper_Test_detail {

using namespace prenotazione_test;
using H = TPrenotazione_DisplayText_Helper;

// Fixture for the card texts. The Italian default locale applies to the whole process and is set
// before the base SetUp, so anything the base prepares and the texts read afterwards work with the
// same day and number formats.
class DisplayTexts : public PrenotazioneTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        PrenotazioneTest::SetUp();
    }
};

// A stay of one day gets a word relative to today and the name of its half; a stay of several days
// shows only its two dates. A missing half takes ½ off the count: 10 to 12 July without the first
// morning is 3 - ½, written "2 gg e ½", while one day with neither half counts 0.
TEST_F(DisplayTexts, TheExpectedStayNamesTheDayAgainstTodayAndItsHalves) {
    struct Case {
        const char* what;
        TDateTime da, a;
        bool mattina, pomeriggio;
        const char16_t* atteso;
    };
    // Today is Wednesday 10 July 2024.
    const Case cases[] = {
        {"today, whole day", D(7, 10), D(7, 10), true, true, u"Oggi giorno intero  10/07/2024  |  1 gg"},
        {"tomorrow", D(7, 11), D(7, 11), true, true, u"Domani giorno intero  11/07/2024  |  1 gg"},
        {"the day after tomorrow", D(7, 12), D(7, 12), true, true, u"Dopodomani giorno intero  12/07/2024  |  1 gg"},
        {"yesterday", D(7, 9), D(7, 9), true, true, u"Ieri giorno intero  09/07/2024  |  1 gg"},
        {"three days ahead: no word", D(7, 13), D(7, 13), true, true, u"giorno intero  13/07/2024  |  1 gg"},
        {"morning only", D(7, 10), D(7, 10), true, false, u"Oggi mattina  10/07/2024  |  ½ gg"},
        {"afternoon only", D(7, 13), D(7, 13), false, true, u"pomeriggio  13/07/2024  |  ½ gg"},
        {"neither half", D(7, 13), D(7, 13), false, false, u"13/07/2024  |  0 gg"},
        {"several days", D(7, 10), D(7, 12), true, true, u"da 10/07/2024  a 12/07/2024  |  3 gg"},
        {"several days, half a day off", D(7, 10), D(7, 12), false, true, u"da 10/07/2024  a 12/07/2024  |  2 gg e ½"},
    };
    // The two flags follow their own dates in the call: the morning belongs to the first day and
    // the afternoon to the last. On a one-day stay both describe the same day, which is how
    // "mattina" and "pomeriggio" alone come about.
    for (const Case& c : cases) {
        TPrenotazione b;
        b.Ripristina_Permanenza(true, c.da, c.mattina, c.a, c.pomeriggio);
        EXPECT_EQ(H::GetText_PermanenzaPrevista(b), QString::fromUtf16(c.atteso)) << c.what;
    }
}

// The text is built from three optional pieces: the web mark, the code and the creation day. An
// empty code and a date of 0 mean the piece is absent; "SENZA CODICE" appears only when both are
// missing, so a web booking with a date but no code reads " WEB del 10/07/2024".
TEST_F(DisplayTexts, TheBookingNumberShowsTheWebMarkTheCodeAndTheLocalCreationDay) {
    struct Case {
        const char* what;
        TPO_Sorgente_Enum sorgente;
        const char16_t* codice;
        TDateTime creataUTC;
        const char16_t* atteso;
    };
    // 23:30 UTC of the 9th is the 10th in Rome.
    const TDateTime creata = DT(7, 9, 23, 30);
    // The leading blank of " WEB" and " SENZA CODICE" is part of the expected text, and "Num."
    // turns to lower case after the web mark. In July Rome is two hours ahead of UTC, so 23:30 on
    // the 9th is 01:30 on the 10th.
    const Case cases[] = {
        {"local", TPO_Sorgente_Enum::PO_Sorgente_Locale, u"A12", creata, u"Num. A12 del 10/07/2024"},
        {"web", TPO_Sorgente_Enum::PO_Sorgente_WEB, u"A12", creata, u" WEB num. A12 del 10/07/2024"},
        {"web without code", TPO_Sorgente_Enum::PO_Sorgente_WEB, u"", creata, u" WEB del 10/07/2024"},
        {"no code, no date", TPO_Sorgente_Enum::PO_Sorgente_Locale, u"", 0, u" SENZA CODICE"},
        {"web, no code, no date", TPO_Sorgente_Enum::PO_Sorgente_WEB, u"", 0, u" WEB SENZA CODICE"},
        {"code without date", TPO_Sorgente_Enum::PO_Sorgente_Locale, u"A12", 0, u"Num. A12"},
    };
    for (const Case& c : cases) {
        TPrenotazione b;
        b.CreataSorgente = c.sorgente;
        b.Codice = QString::fromUtf16(c.codice);
        b.DataOraDiCreazione = c.creataUTC;
        EXPECT_EQ(H::GetText_PrenotazioneNumero(b), QString::fromUtf16(c.atteso)) << c.what;
    }
}

// Counts of zero are left out together with their comma, and each word agrees with its own number.
// When all three are zero a fixed sentence takes their place.
TEST_F(DisplayTexts, TheGuestsAreCountedWithSingularAndPluralWords) {
    struct Case {
        const char* what;
        TOspiteTipo_Enum tipo;
        int adulti, minori, bambini;
        QString atteso;
    };
    // The couple's word comes from the same helper the application uses, so these cases check the
    // order and the separator and do not depend on the word itself. The numbers after it come from
    // the booking's counts: a couple with no counts is not taken for two adults.
    const QString coppia = TOspiteTipo_Helper::ToDisplayText(TOspiteTipo_Enum::OspiteTipo_Coppia);
    const Case cases[] = {
        {"one adult, two minors", TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO, 1, 2, 0, u"1 adulto, 2 minori"_s},
        {"a child alone: no leading comma", TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO, 0, 0, 1, u"1 bambino"_s},
        {"all three", TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO, 2, 1, 3, u"2 adulti, 1 minore, 3 bambini"_s},
        {"nobody", TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO, 0, 0, 0, u"numero di persone non specificato."_s},
        {"a couple", TOspiteTipo_Enum::OspiteTipo_Coppia, 2, 0, 0, coppia + u"  |  2 adulti"_s},
        {"a couple of nobody", TOspiteTipo_Enum::OspiteTipo_Coppia, 0, 0, 0, coppia + u"  |  numero di persone non specificato."_s},
    };
    for (const Case& c : cases) {
        TPrenotazione b;
        b.OspiteTipo = c.tipo;
        b.TotaleAdulti = c.adulti;
        b.TotaleMinori = c.minori;
        b.TotaleBambini = c.bambini;
        EXPECT_EQ(H::GetText_OspiteTipo_e_NumeroAdultiEMinori(b), c.atteso) << c.what;
    }
}

// Each case pairs a function that fills an empty booking with the function whose text is read from
// it, so texts with different signatures fit in one table.
TEST_F(DisplayTexts, ThePackagePaymentsSpotsAccountAndHistoryTexts) {
    // The package belongs to the shared project and a booking refers to it by id, so its price has
    // to be set before the case loop reads any text.
    TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s)->SetPrezzo_ConIVA(C("12.5"));
    // Expected amounts go through the same "%m" format as the application, so the cases do not
    // depend on how a currency amount is written.
    const QString prezzo = Format(u"%m"_s, {C("12.5")});
    struct Case {
        const char* what;
        std::function<void(TPrenotazione&)> prepara;
        std::function<QString(const TPrenotazione&)> testo;
        QString atteso;
    };
    const auto pacchetto = [](const TPrenotazione& b) { return H::GetText_Pacchetto(b, true); };
    const auto risorsa = [](TPrenotazione& b) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->RisorsaId = u"{SDR}"_s;
        b.Risorse()->Add_JSONReader(std::move(r));
    };
    // The deletion is marked before the spot is added, because the move into the list leaves p
    // empty.
    const auto posto = [](TPrenotazione& b, bool a_eliminato) {
        auto p = Posto(u"{A1}", D(7, 10), D(7, 12));
        if (a_eliminato) p->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 0);
        b.PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    const auto evento = [](TPrenotazione& b) {
        b.EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Altro, 0, u"x"_s, QString());
    };
    // The amount due is dropped only at zero: a credit of -5 still reads "Deve" with its sign. A
    // resource counts as "Ad-hoc." only when no package is set, and an arrival at exactly midnight
    // is shown as a date without a time.
    const Case cases[] = {
        {"a package of the project", [](TPrenotazione& b) { b.PacchettoId = u"{PK}"_s; }, pacchetto,
         u"Pacchetto: Standard | Prezzo: "_s + prezzo},
        {"without prefix", [](TPrenotazione& b) { b.PacchettoId = u"{PK}"_s; },
         [](const TPrenotazione& b) { return H::GetText_Pacchetto(b, false); }, u"Standard | Prezzo: "_s + prezzo},
        {"a package not in the project", [](TPrenotazione& b) { b.PacchettoId = u"{NO}"_s; }, pacchetto,
         u"Pacchetto: -Pacchetto non trovato!-"_s},
        {"resources without package", risorsa, pacchetto, u"Ad-hoc."_s},
        {"neither", [](TPrenotazione&) {}, pacchetto, u"Pacchetto non specificato."_s},
        {"paid, still due", [](TPrenotazione& b) { b.Pagato = true; b.TotaleResiduo = C("10"); }, H::GetText_Pagamenti,
         u"Pagato  |  Deve "_s + Format(u"%m"_s, {C("10")})},
        {"not paid, nothing due", [](TPrenotazione&) {}, H::GetText_Pagamenti, u"NON PAGATO"_s},
        {"credit", [](TPrenotazione& b) { b.TotaleResiduo = C("-5"); }, H::GetText_Pagamenti,
         u"NON PAGATO  |  Deve "_s + Format(u"%m"_s, {C("-5")})},
        {"only spot deleted", [&](TPrenotazione& b) { posto(b, true); }, H::GetText_PostiSpiaggia, u"Nessun posto prenotato."_s},
        {"no account", [](TPrenotazione&) {}, H::GetText_ContoCC, u"L'ospite non dispone di un conto"_s},
        {"an account", [](TPrenotazione& b) { b.SetContoId(u"{C}"_s); }, H::GetText_ContoCC, QString()},
        {"no history", [](TPrenotazione&) {}, H::GetText_StoriaModifiche_Count, u"Nessuna registrazione"_s},
        {"one event", evento, H::GetText_StoriaModifiche_Count, u"1 registrazione"_s},
        {"two events", [&](TPrenotazione& b) { evento(b); evento(b); }, H::GetText_StoriaModifiche_Count, u"2 registrazioni"_s},
        {"arrival with time", [](TPrenotazione& b) { b.ArrivatoDataOra = DT(7, 10, 9, 15); }, H::GetText_DataDiCheckIn,
         u"Ingresso 10/07/2024 09:15:00"_s},
        {"arrival at midnight", [](TPrenotazione& b) { b.ArrivatoDataOra = D(7, 10); }, H::GetText_DataDiCheckIn,
         u"Ingresso 10/07/2024"_s},
        {"the actual stay",
         [](TPrenotazione& b) {
             // The planned stay of 8 to 12 July is five days. The dates shown are those of arrival
             // and conclusion, 9 and 11, while the number in brackets remains the five planned
             // days.
             b.Ripristina_Permanenza(true, D(7, 8), true, D(7, 12), true);
             b.ArrivatoDataOra = DT(7, 9, 9, 0);
             b.ConclusoDataOra = DT(7, 11, 18, 0);
         },
         H::GetText_PermanenzaEffettiva, u"da 09/07/2024  a 11/07/2024 (5 gg)"_s},
        {"the stay from the arrival",
         [](TPrenotazione& b) {
             // With an arrival but no conclusion only the first date is replaced: 9 July comes
             // from the arrival, 12 July and the five days from the plan.
             b.Ripristina_Permanenza(true, D(7, 8), true, D(7, 12), true);
             b.ArrivatoDataOra = DT(7, 9, 9, 0);
         },
         H::GetText_PermanenzaPrevista_UsaDateOccupazione, u"da 09/07/2024  a 12/07/2024 (5 gg)"_s},
    };
    // Every case starts from a new booking, so nothing that one preparation sets can reach the
    // next text.
    for (const Case& c : cases) {
        TPrenotazione b;
        c.prepara(b);
        EXPECT_EQ(c.testo(b), c.atteso) << c.what;
    }
    // One live and one deleted booking of the same spot: the count must be 1, which shows that
    // deleted spots are left out of the number as well as of the "Nessun posto" decision.
    TPrenotazione uno;
    posto(uno, false);
    posto(uno, true);
    EXPECT_EQ(H::GetText_PostiSpiaggia(uno),
              u"1 posto  |  "_s + uno.PosizioniSullaSpiaggia()->ToShortText(nullptr, false, false, false));
    // The comparison above takes its right side from ToShortText and would also hold if that were
    // empty; this line makes sure the spot's code is really there.
    EXPECT_TRUE(H::GetText_PostiSpiaggia(uno).contains(u"A1"_s)) << H::GetText_PostiSpiaggia(uno).toStdString();
}

}  // namespace Prenotazione_DisplayText_Helper_Test_detail
