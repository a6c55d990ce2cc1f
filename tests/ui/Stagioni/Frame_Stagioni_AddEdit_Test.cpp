// The season card: its checks before saving, the live check of the dates with its red row, the
// coupling of the two dates, the calendar, the close; and the seasons combo box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "UI/Stagioni/Frame_Stagioni_AddEdit_Unit.h"
#include "UI/Stagioni/TComboBoxController_Stagioni_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_Stagioni_AddEdit_Test_detail {

using kit_test::AttendiFinche;

// Days are plain numbers, so the tests reach other days by adding to them: + 359 is 359 days
// later, and + 0.5 is noon of the same day.
TDateTime D(int y, int m, int d) { return DateTimeCore::EncodeDate(y, m, d); }

// The caller owns the season. The card tests keep it and hand the card a bare pointer, so they can
// look at it after the close, while the lists take it over in Add.
std::unique_ptr<TStagione> Season(const QString& id, const QString& name, TDateTime da, TDateTime a, uint32_t colour) {
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(id);
    s->SetNome(name);
    s->SetDataDa(da);
    s->SetDataA(a);
    s->SetColore(colour);
    return s;
}

// Every test starts from three stored seasons: Bassa 1 May - 30 June, Media 1 - 31 July and Alta
// 10 - 31 August 2025. The days from 1 to 9 August and those outside May - August 2025 are free,
// and the tests choose their dates on this. A change to these spans shifts the expected results of
// nearly every test below.
class SeasonCard : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The default locale is set before any widget is built, because a widget without a parent
        // takes it at creation.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A failed ASSERT in SetUp makes gtest skip the test body, while TearDown still runs.
        // Without a valid temporary folder no season is therefore saved.
        ASSERT_TRUE(FDocs.IsValid());
        TServicesRegistrationHelper::InizializzaUnit();
        // The fixture keeps its own reference to the installed dialog, so the tests can read the
        // messages it collects.
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        TStagioni list;
        ASSERT_TRUE(list.Add(Season(u"{B}"_s, u"Bassa"_s, D(2025, 5, 1), D(2025, 6, 30), 0xFF90EE90)));
        ASSERT_TRUE(list.Add(Season(u"{M}"_s, u"Media"_s, D(2025, 7, 1), D(2025, 7, 31), 0xFFFFA500)));
        ASSERT_TRUE(list.Add(Season(u"{A}"_s, u"Alta"_s, D(2025, 8, 10), D(2025, 8, 31), 0xFFFF0000)));
        TStagioni_ViewRepository repo;
        // The seasons are stored before any card is opened, since they are what the overlap and
        // name checks must find.
        ASSERT_TRUE(repo.SaveAll(&list));
    }
    void TearDown() override {
        // The card goes first, while the dialog is still installed. Closes is declared after Card
        // and would be destroyed before it, so this reset also keeps the close callback's target
        // alive as long as the card.
        Card.reset();
        TDialogService::Install(nullptr);
    }
    // Opens the card on a season as the hosts do.
    void Open(TStagione* a_season) {
        // A test may open several cards in turn. The assignment destroys the previous card once
        // the new one is built.
        Card = std::make_unique<TFrame_Stagione_AddEdit>();
        Card->resize(480, 900);
        // One entry is kept per close, true for saved and false for cancelled. Comparing the whole
        // vector with {true} or {false} therefore proves both the outcome and that there was just
        // one close.
        Card->FOnCloseProc = [this](bool a_saved) { Closes.push_back(a_saved); };
        Card->ImpostaModello(a_season);
        Card->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        Card->show();
        Card->AnimazioneDiAperturaTerminata();
    }
    static void SetDate(QDateEdit* a_edit, TDateTime a_day) { a_edit->setDate(DateTimeCore::ToQDate(a_day)); }
    static TDateTime Date(QDateEdit* a_edit) { return DateTimeCore::FromQDate(a_edit->date()); }
    // The row counts as shown only when its three signs agree: the "!" text, the height of 32 and
    // the error button. isHidden looks at the button's own flag, so it doesn't depend on whether
    // the parents are on screen.
    bool RedRowShown() const {
        return Card->TxtValidazioneDate()->text() == u"!"_s && Card->TxtValidazioneDate()->height() == 32 &&
               !Card->SbtnDatesError()->isHidden();
    }

    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_Stagione_AddEdit> Card;
    std::vector<bool> Closes;
};


TEST_F(SeasonCard, ShowsTheSeasonAndSavesTheEditedCopyIntoIt) {
    auto media = Season(u"{M}"_s, u"Media"_s, D(2025, 7, 1), D(2025, 7, 31), 0xFFFFA500);
    Open(media.get());
    EXPECT_EQ(Card->EdtNome()->text(), u"Media"_s);
    EXPECT_EQ(Date(Card->DateEditDA()), D(2025, 7, 1));
    EXPECT_EQ(Date(Card->DateEditA()), D(2025, 7, 31));
    // Both ends count: 1 July to 31 July is 31 days, not 30.
    EXPECT_EQ(Card->TxtGGValue()->text(), u"31 giorni"_s);
    // The store already holds {M} with these same days, so a red row here would mean that the
    // season is being compared with itself.
    EXPECT_FALSE(RedRowShown());
    EXPECT_GT(Card->AltezzaCalendario(), 1);
    kit_test::Attendi(50);  // the layout settles as on screen
    kit_test::SalvaPng(Card.get(), u"stagione_addedit"_s);

    Card->EdtNome()->setText(u"Media estate"_s);
    // 5 August falls in the free days before Alta starts on the 10th, so the longer season can
    // still be saved.
    SetDate(Card->DateEditA(), D(2025, 8, 5));
    EXPECT_EQ(media->Nome(), u"Media"_s);  // the season changes only on a saved close
    Card->sbtnIndietroClick();
    // The close is reported some time after the press, so the test waits for it before it reads
    // the season.
    ASSERT_TRUE(AttendiFinche([&] { return !Closes.empty(); }));
    EXPECT_EQ(Closes, std::vector<bool>{true});
    EXPECT_EQ(media->Nome(), u"Media estate"_s);
    EXPECT_EQ(media->DataA(), D(2025, 8, 5));
    EXPECT_EQ(media->StagioneId(), u"{M}"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
}

TEST_F(SeasonCard, CancelLeavesTheSeasonUntouchedAndClosesOnce) {
    auto media = Season(u"{M}"_s, u"Media"_s, D(2025, 7, 1), D(2025, 7, 31), 0xFFFFA500);
    Open(media.get());
    Card->EdtNome()->setText(u"Altro"_s);
    Card->sbtnAnnullaClick();
    Card->sbtnAnnullaClick();
    Card->sbtnIndietroClick();
    // The test proves that nothing more happens, so there is no condition to wait for, and a fixed
    // time gives a second close the chance to show up.
    kit_test::Attendi(300);
    // The first press decides: neither the second "Annulla" nor the save pressed after it adds a
    // close or turns the result into true.
    EXPECT_EQ(Closes, std::vector<bool>{false});
    EXPECT_EQ(media->Nome(), u"Media"_s);
}

// Each row of the table opens a new card on an empty season. A refused save must show its message,
// leave the card open and the season unchanged, and accept another press.
TEST_F(SeasonCard, SaveChecksTheNameAndTheDatesAndAFailedSaveKeepsTheCardOpen) {
    struct Case {
        const char* what;
        const char16_t* name;
        TDateTime da, a;
        const char16_t* message;  // a part of the message shown; empty: saved
    } cases[] = {
        {"empty name", u"", D(2026, 1, 10), D(2026, 1, 20), u"Il nome della stagione è obbligatorio"},
        {"name of another season, other case", u"ALTA", D(2026, 1, 10), D(2026, 1, 20), u"Il nome della stagione è già utilizzato."},
        {"start inside Bassa", u"Nuova", D(2025, 6, 20), D(2025, 6, 30) + 0, u"Le date sono già utilizzate. La data iniziale 20/06/2025"},
        {"free days: saved", u"Nuova", D(2026, 1, 1), D(2026, 1, 2), u""},
    };
    for (const Case& c : cases) {
        // Messages and closes start from empty in each case, because the checks below count them:
        // two messages must mean two presses of this case.
        FDialogo->Messaggi.clear();
        Closes.clear();
        // The season starts without a name, so a name found in it later can only have come from a
        // save.
        auto fresh = Season(QString(), QString(), 0, 0, 0xFF00FF00);
        fresh->SetStagioneId(u"{NEW}"_s);
        Open(fresh.get());
        Card->EdtNome()->setText(QString::fromUtf16(c.name));
        // The start is set before the end. A start later than the current end drags the end along,
        // and the end set last then stays as the case asks: 10 January, then 20 January.
        SetDate(Card->DateEditDA(), c.da);
        SetDate(Card->DateEditA(), c.a);
        const QString expected = QString::fromUtf16(c.message);
        Card->sbtnIndietroClick();
        if (expected.isEmpty()) {
            ASSERT_TRUE(AttendiFinche([&] { return !Closes.empty(); })) << c.what;
            EXPECT_EQ(fresh->Nome(), u"Nuova"_s) << c.what;
            continue;
        }
        ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); })) << c.what;
        EXPECT_TRUE(FDialogo->Messaggi.constFirst().contains(expected)) << c.what << " " << FDialogo->Messaggi.constFirst();
        EXPECT_TRUE(Closes.empty()) << c.what;
        // The button must be free again after the refusal, or the second press below would be
        // ignored.
        EXPECT_FALSE(Card->PulsanteIndietroInCorso()) << c.what;
        // A second press runs the checks again.
        Card->sbtnIndietroClick();
        ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Messaggi.size() == 2; })) << c.what;
        // The typed name stays in the card: after the "ALTA" case the season's own name is still
        // empty.
        EXPECT_TRUE(fresh->Nome().isEmpty()) << c.what;
    }
}

TEST_F(SeasonCard, ASpanThatHoldsAnotherSeasonIsRefusedNamingIt) {
    auto fresh = Season(u"{NEW}"_s, u"Lunga"_s, D(2025, 9, 1), D(2025, 9, 30), 0xFF00FF00);
    Open(fresh.get());
    EXPECT_FALSE(RedRowShown());
    // The end stays at 30 September, so this span also covers the whole of Media and Alta, besides
    // starting inside Bassa.
    SetDate(Card->DateEditDA(), D(2025, 7, 2) - 40);  // 23 May: inside Bassa
    EXPECT_TRUE(RedRowShown());
    // Now both ends lie on free days, 1 August and 30 September. Testing only whether an end falls
    // inside a season would miss Alta, which lies between them.
    SetDate(Card->DateEditDA(), D(2025, 8, 1));
    SetDate(Card->DateEditA(), D(2025, 9, 30));  // holds Alta (10 - 31 August) wholly
    EXPECT_TRUE(RedRowShown());
    EXPECT_EQ(Card->TestoValidazioneDate(),
              u"Le date sono già utilizzate.\n\nLa date sono già utilizzate dalla stagione \"Alta 10/08/2025-31/08/2025\".\n"_s);
    // The button in the red row opens a dialog with the same text that the row holds.
    Card->sbtnDatesErrorClick();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi.constFirst(), Card->TestoValidazioneDate());
    kit_test::SalvaPng(Card.get(), u"stagione_addedit_errore"_s);
    Card->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Messaggi.size() == 2; }));
    // The message on saving has a space between the two sentences where the row's text has a blank
    // line, so the two are compared with different strings.
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"Le date sono già utilizzate. La date sono già utilizzate dalla stagione \"Alta"_s));
    // Moved into the free days the row goes away.
    SetDate(Card->DateEditDA(), D(2025, 8, 1));
    // 1 - 9 August fits exactly between Media, which ends on 31 July, and Alta, which starts on
    // the 10th. Neighbouring seasons that share no day don't collide.
    SetDate(Card->DateEditA(), D(2025, 8, 9));
    EXPECT_FALSE(RedRowShown());
    EXPECT_TRUE(Card->TestoValidazioneDate().isEmpty());
    // The row at rest is 1 high, not 0.
    EXPECT_EQ(Card->TxtValidazioneDate()->height(), 1);
}

TEST_F(SeasonCard, TheTwoDatesFollowEachOtherAndTheDaysAreCounted) {
    auto fresh = Season(u"{NEW}"_s, u"Nuova"_s, D(2026, 3, 10), D(2026, 3, 20), 0xFF00FF00);
    Open(fresh.get());
    // The start passes the old end of 20 March and pulls it to the 25th, which leaves a season of
    // one day and the singular "giorno".
    SetDate(Card->DateEditDA(), D(2026, 3, 25));
    EXPECT_EQ(Date(Card->DateEditA()), D(2026, 3, 25));
    EXPECT_EQ(Card->TxtGGValue()->text(), u"1 giorno"_s);
    // The same rule the other way round: an end before the start takes the start back with it.
    SetDate(Card->DateEditA(), D(2026, 3, 5));
    EXPECT_EQ(Date(Card->DateEditDA()), D(2026, 3, 5));
    // An end after the start moves nothing else: 5 to 14 March is 10 days with both ends counted.
    SetDate(Card->DateEditA(), D(2026, 3, 14));
    EXPECT_EQ(Date(Card->DateEditDA()), D(2026, 3, 5));
    EXPECT_EQ(Card->TxtGGValue()->text(), u"10 giorni"_s);
    EXPECT_FALSE(RedRowShown());
}

TEST_F(SeasonCard, TheCalendarIsDrawnUpTo360DaysAndLeftEmptyBeyond) {
    // Both ends count, so 359 days after 1 January makes a season of 360 days, the last length
    // that is drawn.
    auto fresh = Season(u"{NEW}"_s, u"Anno"_s, D(2026, 1, 1), D(2026, 1, 1) + 359, 0xFF00FF00);
    Open(fresh.get());
    EXPECT_EQ(Card->TxtGGValue()->text(), u"360 giorni"_s);
    EXPECT_GT(Card->AltezzaCalendario(), 1);
    EXPECT_GT(Card->ImgQuadratini()->height(), 1);
    SetDate(Card->DateEditA(), D(2026, 1, 1) + 360);
    EXPECT_EQ(Card->TxtGGValue()->text(), u"361 giorni"_s);
    // One day more and the calendar's height falls to 0, for both the computed height and the
    // image.
    EXPECT_EQ(Card->AltezzaCalendario(), 0);
    EXPECT_EQ(Card->ImgQuadratini()->height(), 0);
}

TEST_F(SeasonCard, TheSeasonsComboListsItsFixedEntriesBeforeTheSeasons) {
    auto seasons = std::make_shared<TStagioni>();
    // Alta is added first but expected second, which tells the combo's order from both the order
    // of adding and the alphabet: the season that starts earlier comes first.
    ASSERT_TRUE(seasons->Add(Season(u"{A}"_s, u"Alta"_s, D(2025, 8, 10), D(2025, 8, 31), 0)));
    ASSERT_TRUE(seasons->Add(Season(u"{B}"_s, u"Bassa"_s, D(2025, 5, 1), D(2025, 6, 30), 0)));
    // The accessor holds a shared pointer of its own, so the list lives at least as long as the
    // accessor.
    TStagioniApplicazione::SetAccessor([seasons] { return std::shared_ptr<const TStagioni>(seasons); });
    // Noon of 15 August 2025 lies inside Alta, which is why only that entry ends with "(Questa
    // stagione)".
    TClock::SetFixedNow(D(2025, 8, 15) + 0.5);
    {
        // The combo box is declared before its controller, so it is destroyed after it.
        QComboBox cb;
        TComboBoxController_Stagioni all(&cb, true, true, true);
        // Three fixed entries and two seasons make five.
        ASSERT_EQ(cb.count(), 5);
        EXPECT_EQ(cb.itemText(0), u"Non specificato"_s);
        EXPECT_EQ(cb.itemText(1), u"Tutte le stagioni"_s);
        EXPECT_EQ(cb.itemText(2), u"Listino base"_s);
        EXPECT_EQ(cb.itemText(3), u"Bassa  01/05/2025 - 30/06/2025"_s);
        EXPECT_EQ(cb.itemText(4), u"Alta  10/08/2025 - 31/08/2025 (Questa stagione)"_s);
        // The first id is that of the first season. The fixed entries above it are passed over.
        EXPECT_EQ(all.LeggiPrimoId(), u"{B}"_s);
        std::vector<std::pair<TStagione_SelezioneTipo_Enum, QString>> picks;
        all.FOnUserSelect = [&](TStagione_SelezioneTipo_Enum t, const QString& id) { picks.emplace_back(t, id); };
        EXPECT_TRUE(all.Seleziona(TStagione_SelezioneTipo_Enum::sst_ItemSelezionato_ListinoBase, QString()));
        QString id;
        EXPECT_TRUE(all.LeggiSelezionato_SoloId(id));
        // The base price list has an id of its own and can be read as a single id, unlike the
        // choice of all seasons below, which stands for no single season and throws.
        EXPECT_EQ(id, kListinoBase_Id);
        EXPECT_TRUE(all.Seleziona(TStagione_SelezioneTipo_Enum::sst_ItemSelezionato_Stagione, u"{A}"_s));
        EXPECT_TRUE(all.LeggiSelezionato_SoloId(id));
        EXPECT_EQ(id, u"{A}"_s);
        EXPECT_TRUE(all.Seleziona(TStagione_SelezioneTipo_Enum::sst_ItemSelezionato_TutteLeStagioni, QString()));
        EXPECT_THROW((void)all.LeggiSelezionato_SoloId(id), Exception);
        EXPECT_TRUE(picks.empty());  // selections by program are not the user's
    }
    {
        QComboBox cb;
        TComboBoxController_Stagioni seasonsOnly(&cb, false, false, false);
        EXPECT_EQ(cb.count(), 2);
        // Without its fixed entry in the list the base price list can't be selected, and the call
        // answers false.
        EXPECT_FALSE(seasonsOnly.Seleziona(TStagione_SelezioneTipo_Enum::sst_ItemSelezionato_ListinoBase, QString()));
        TStagione_SelezioneTipo_Enum t;
        QString id;
        EXPECT_FALSE(seasonsOnly.LeggiSelezionato(t, id));
        // The variable is declared without a value, so the reading must fill it in even when it
        // returns false.
        EXPECT_EQ(t, TStagione_SelezioneTipo_Enum::sst_ItemNonSelezionato);
    }
    // Without an accessor there are no seasons to list: the one fixed entry asked for below
    // remains, and the first id is empty.
    TStagioniApplicazione::SetAccessor(nullptr);
    {
        QComboBox cb;
        TComboBoxController_Stagioni none(&cb, false, true, false);
        EXPECT_EQ(cb.count(), 1);
        EXPECT_TRUE(none.LeggiPrimoId().isEmpty());
    }
    // The clock is shared by the whole process, so the fixed noon must not reach the tests that
    // follow.
    TClock::SetFixedNow(0);
}

}  // namespace Frame_Stagioni_AddEdit_Test_detail
