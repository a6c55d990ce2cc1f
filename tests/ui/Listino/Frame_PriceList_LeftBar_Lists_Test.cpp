/*
 * Exercises the two lists of the price-list side bar, packages with resources and seasons, over
 * view models built in memory. Helper functions fill the models, Prepare hands one to a list
 * together with the row to select, and callbacks record what the list reports. Commands are
 * carried out after the press, so tests wait for the callback or question, or for a fixed time
 * when nothing should happen. The clock is fixed because the season list derives its years from
 * the current date.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "TestSupport.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Packets_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_LeftBar_Lists_Test_detail {

using K = TPriceList_GridVM_ModelKind;
using SK = TPriceList_LeftBar_List_Seasons_RowVM_Kind;

// Builds a model with two beaches, Lido and Ponente, and up to three rows. Both packages belong to
// Lido, so choosing Ponente shows a beach without packages.
std::unique_ptr<TPriceList_LeftBar_List_Packets_ViewModel> PacketsVM(bool a_packets, bool a_resources) {
    auto vm = std::make_unique<TPriceList_LeftBar_List_Packets_ViewModel>();
    auto beaches = std::make_unique<TElencoDi_Spiaggia>();
    auto b = std::make_unique<TSpiaggia>();
    b->Id = u"{B1}"_s;
    b->Nome = u"Lido"_s;
    EXPECT_TRUE(beaches->Add(std::move(b)));
    auto b2 = std::make_unique<TSpiaggia>();
    b2->Id = u"{B2}"_s;
    b2->Nome = u"Ponente"_s;
    // Places Ponente after Lido, whose position is left at its default. Tests rely on this order
    // when they choose a beach by index.
    b2->PosizioneOrdinale = 1;
    EXPECT_TRUE(beaches->Add(std::move(b2)));
    // Ownership of the beaches passes to the view model; the local pointer is empty afterwards.
    vm->SetBeachList(std::move(beaches));
    auto add = [&](K a_kind, const QString& a_id, const QString& a_name, const QString& a_beach) {
        auto r = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
        r->ModelKind = a_kind;
        r->ModelId = a_id;
        r->PacketName = a_name;
        r->Text = a_name;
        r->BeachId = a_beach;
        vm->Add(std::move(r));
    };
    if (a_packets) {
        add(K::plmk_Packet, u"P1"_s, u"Giornaliero"_s, u"{B1}"_s);
        add(K::plmk_Packet, u"P2"_s, u"Settimanale"_s, u"{B1}"_s);
    }
    // The resource has no beach id, which is why it stays in the list whichever beach is chosen.
    if (a_resources) add(K::plmk_Resource, u"R1"_s, u"Lettino"_s, QString());
    return vm;
}

// Builds a season row that the caller moves into a model, filling SeasonName and Text alike so
// that a test can look for one name.
std::unique_ptr<TPriceList_LeftBar_List_Seasons_RowViewModel> SeasonRow(SK a_kind, const QString& a_id, const QString& a_name,
                                                                       TDateTime a_from, TDateTime a_to) {
    auto r = std::make_unique<TPriceList_LeftBar_List_Seasons_RowViewModel>();
    r->Kind = a_kind;
    r->ModelId = a_id;
    r->SeasonName = a_name;
    r->Text = a_name;
    r->DateStart = a_from;
    r->DateEnd = a_to;
    return r;
}

TDateTime D(int y, int m, int d) { return DateTimeCore::EncodeDate(y, m, d); }

// Base for the tests of both lists: it installs a scripted dialog for the delete questions and
// fixes the time, and clears both afterwards.
class PriceListLeftBar : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        // 15 June 2025 falls in season year 2025, the first year the season tests expect in the
        // selector.
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2025, 6, 15, 10, 0, 0, 0));
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
};

TEST_F(PriceListLeftBar, PacketsListsHeadersPackagesFooterAndResources) {
    auto vm = PacketsVM(true, true);
    TFrame_PriceList_LeftBar_List_Packets f;
    QList<int32_t> selected;
    // Receives the id of the selected row; 0 means that no row is selected, and it is reported
    // too.
    f.FOnSelectRowProc = [&](int32_t a_id) { selected << a_id; };
    f.Prepare(vm.get(), 0);
    EXPECT_EQ(f.ComboBeach()->count(), 2);
    EXPECT_EQ(f.ComboBeach()->currentText(), u"Lido"_s);
    // Six entries from three rows: a heading and the two packages, an empty separator, then a
    // heading and the resource.
    EXPECT_EQ(f.ItemTexts(), (QStringList{u"Pacchetti per \"Lido\""_s, u"Giornaliero"_s, u"Settimanale"_s, QString(),
                                          u"Risorse"_s, u"Lettino"_s}));
    EXPECT_FALSE(f.PlaceholderShown());
    EXPECT_FALSE(f.DeleteButton()->isEnabled());
    EXPECT_EQ(selected, QList<int32_t>{0});

    // Another beach: no packages there, the resources stay.
    f.ComboBeach()->setCurrentIndex(1);
    // value(0) gives an empty string when the list has no entries, so the condition can be polled
    // while the list is being rebuilt.
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return f.ItemTexts().value(0).contains(u"Ponente"_s); }));
    EXPECT_EQ(f.ItemTexts(), (QStringList{u"Nessun pacchetto per \"Ponente\""_s, QString(), u"Risorse"_s, u"Lettino"_s}));

    // Resources alone; pressing twice quickly changes the filter once.
    f.ComboBeach()->setCurrentIndex(0);
    // The return to the first beach must be complete before the filter is pressed, or its delayed
    // work could overlap with the filter change.
    kit_test::Attendi(150);
    f.sbtnMode_ResourcesClick();
    f.sbtnMode_ResourcesClick();
    ASSERT_TRUE(
        kit_test::AttendiFinche([&] { return f.ViewMode() == TPriceList_PacketList_ViewMode::plplvm_Resources; }));
    EXPECT_EQ(f.ItemTexts(), (QStringList{u"Risorse"_s, u"Lettino"_s}));
}

// With no rows at all, the placeholder takes the place of the list, and its title depends on the
// filter: everything, packages only or resources only.
TEST_F(PriceListLeftBar, PacketsPlaceholderTextsByFilter) {
    auto vm = PacketsVM(false, false);
    TFrame_PriceList_LeftBar_List_Packets f;
    f.resize(320, 500);
    f.Prepare(vm.get(), 0);
    ASSERT_TRUE(f.PlaceholderShown());
    EXPECT_EQ(f.ViewEmpty()->TxtTitle()->text(), u"L'ELENCO DEI PACCHETTI È VUOTO"_s);
    EXPECT_EQ(f.ViewEmpty()->TxtSubTitle()->text(), u"Aggiungi un pacchetto o una risorsa per preparare il listino."_s);
    f.sbtnMode_PacketsClick();
    ASSERT_TRUE(
        kit_test::AttendiFinche([&] { return f.ViewMode() == TPriceList_PacketList_ViewMode::plplvm_Packets; }));
    EXPECT_EQ(f.ViewEmpty()->TxtTitle()->text(), u"I PACCHETTI VERRANNO VISUALIZZATI QUI"_s);
    f.sbtnMode_ResourcesClick();
    ASSERT_TRUE(
        kit_test::AttendiFinche([&] { return f.ViewMode() == TPriceList_PacketList_ViewMode::plplvm_Resources; }));
    EXPECT_EQ(f.ViewEmpty()->TxtTitle()->text(), u"LE RISORSE VERRANNO VISUALIZZATE QUI"_s);
}

TEST_F(PriceListLeftBar, PacketsDeleteAsksAndReportsOnlyOnYes) {
    auto vm = PacketsVM(true, true);
    TFrame_PriceList_LeftBar_List_Packets f;
    QList<QString> deleted;
    // The prefix records the kind along with the id, so a deletion reported with the wrong kind
    // would not match P:P1.
    f.FOnDeletedProc = [&](int32_t, K a_kind, const QString& a_id) {
        deleted << (a_kind == K::plmk_Packet ? u"P:"_s : u"R:"_s) + a_id;
    };
    // Row ids belong to the view model and differ from model ids, so tests look them up and never
    // assume a number.
    const int32_t p1 = vm->ModelId_to_RowVMId(K::plmk_Packet, u"P1"_s);
    f.Prepare(vm.get(), p1);
    EXPECT_EQ(f.SelectedRowVMId(), p1);
    EXPECT_TRUE(f.DeleteButton()->isEnabled());
    Dialogo->Risposta = false;
    f.sbtnToolbarBottom_DeleteClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return Dialogo->Domande.size() == 1; }));
    EXPECT_EQ(Dialogo->Domande.first(), u"Eliminare il pacchetto \"Giornaliero\" ?\n\nL'operazione non può essere annullata."_s);
    // After a refusal nothing should follow, so there is no event to wait for; the model must
    // still hold P1, P2 and R1.
    kit_test::Attendi(50);
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(vm->Count(), 3);

    Dialogo->Risposta = true;
    f.sbtnToolbarBottom_DeleteClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !deleted.isEmpty(); }));
    EXPECT_EQ(deleted, QList<QString>{u"P:P1"_s});
    // The list removes the row from the view model as part of the deletion; the test's callback
    // only records it.
    EXPECT_EQ(vm->Count(), 2);
    // The next row is selected.
    EXPECT_EQ(f.SelectedRowVMId(), vm->ModelId_to_RowVMId(K::plmk_Packet, u"P2"_s));
    EXPECT_EQ(f.ToolbarFillCss(), TKitStyle::ColoreCss(TFrame_PriceList_LeftBar_List_Packets::kToolbarFill));
}

// Adding and editing share one callback. Adding passes row 0 and an empty id, even though a row is
// selected; editing passes the selected row and its id.
TEST_F(PriceListLeftBar, PacketsAddPopupAndEdit) {
    auto vm = PacketsVM(true, true);
    TFrame_PriceList_LeftBar_List_Packets f;
    f.resize(320, 500);
    f.show();
    QStringList calls;
    f.FOnAddPacketProc = [&](int32_t a_row, K a_kind, const QString& a_id) {
        // A positive row id is written as a word because its number is up to the model. The kind
        // is written as its number, 2 for a resource, so adding gives 0/2/ and editing R1 gives
        // row/2/R1.
        calls << u"%1/%2/%3"_s.arg(a_row > 0 ? u"row"_s : u"0"_s).arg(int(a_kind)).arg(a_id);
    };
    f.Prepare(vm.get(), vm->ModelId_to_RowVMId(K::plmk_Resource, u"R1"_s));
    f.sbtnToolbarBottom_AddClick();
    // The popup must be open before one of its buttons is pressed; choosing an entry closes it
    // again.
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return f.PopupAdd()->isVisible(); }));
    f.btnPopup_AddResourceClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return calls.size() == 1; }));
    EXPECT_FALSE(f.PopupAdd()->isVisible());
    f.sbtnToolbarBottom_EditClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (QStringList{u"0/2/"_s, u"row/2/R1"_s}));
}

// What the two lists share, on each: a row's detail on a second line and its picture only from a
// file that loads; a second press of a command while the first is pending is ignored; the
// Delete key released on the focused list asks as the delete button does.
TEST_F(PriceListLeftBar, BothListsShowRowsKeepOneCommandInFlightAndTakeTheDeleteKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(u"buona.png"_s);
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(good));
    const QString bad = dir.filePath(u"rotta.png"_s);
    // Has the name of a picture but holds plain text, so it exists and can be opened yet does not
    // decode. Checking for the file alone would not tell it from a good one.
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("non un'immagine") > 0);
    // Closing writes the buffered text to disk before a list tries to load the file.
    f.close();

    auto vmP = PacketsVM(true, false);
    // An empty beach id selects the packages of every beach. The rows returned are the model's
    // own, so the changes made here are what the list shows later.
    for (auto* r : vmP->Select(QString(), K::plmk_Packet, TPriceList_LeftBar_List_Packets_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text)) {
        r->Detail = u"dettaglio"_s;
        r->ImageFilePathAndName = r->ModelId == u"P1"_s ? good : bad;
    }
    auto vmS = std::make_unique<TPriceList_LeftBar_List_Seasons_ViewModel>();
    // The seasons take the names of the packages on purpose, so that one loop can look for the
    // same texts in both lists. Both lie in 2025, the year shown at first.
    auto s1 = SeasonRow(SK::srvmk_Season, u"{A25}"_s, u"Giornaliero"_s, D(2025, 7, 1), D(2025, 8, 31));
    s1->Detail = u"dettaglio"_s;
    s1->ImageFilePathAndName = good;
    vmS->Add(std::move(s1));
    auto s2 = SeasonRow(SK::srvmk_Season, u"{B25}"_s, u"Settimanale"_s, D(2025, 9, 1), D(2025, 9, 30));
    s2->Detail = u"dettaglio"_s;
    s2->ImageFilePathAndName = bad;
    vmS->Add(std::move(s2));

    TFrame_PriceList_LeftBar_List_Packets packets;
    int packetEdits = 0;
    // Counts edits only: the comparison adds 1 for a real row and 0 for an addition, which comes
    // with row 0.
    packets.FOnAddPacketProc = [&](int32_t a_row, K, const QString&) { packetEdits += a_row > 0; };
    packets.Prepare(vmP.get(), vmP->ModelId_to_RowVMId(K::plmk_Packet, u"P1"_s));
    TFrame_PriceList_LeftBar_List_Seasons seasons;
    int seasonEdits = 0;
    // Here an edit is recognised by its id, since this callback gets no row number.
    seasons.FOnAddSeasonProc = [&](const QString& a_id) { seasonEdits += !a_id.isEmpty(); };
    seasons.Prepare(vmS.get(), vmS->ModelId_to_RowVMId(u"{A25}"_s));

    // Points at the lists and counters declared above, which outlive the table; only the expected
    // question differs in kind between the two cases.
    struct TCaso {
        const char* Nome;
        TFrame_PriceList_LeftBar_List_Base* Lista;
        const int* Modifiche;
        QString Domanda;
    };
    const TCaso casi[] = {
        {"packages", &packets, &packetEdits, u"Eliminare il pacchetto \"Giornaliero\" ?\n\nL'operazione non può essere annullata."_s},
        {"seasons", &seasons, &seasonEdits,
         u"Eliminare la stagione \"Giornaliero\" ?\n\nSi noti che la stagione viene eliminata per tutti i pacchetti.\n"
         "L'operazione non può essere annullata."_s},
    };
    for (const TCaso& c : casi) {
        // Adds the list's name to each failure message, as both cases run through the same lines.
        SCOPED_TRACE(c.Nome);
        // Both lists use the same scripted dialog, so the first list's question must be removed or
        // it would be taken for the second's. The refusal keeps the rows in place.
        Dialogo->Domande.clear();
        Dialogo->Risposta = false;
        QListWidget* lv = c.Lista->List();
        QListWidgetItem* withPicture = nullptr;
        QListWidgetItem* withoutPicture = nullptr;
        for (int i = 0; i < lv->count(); ++i) {
            // The detail follows the name after a line break within the item's own text.
            if (lv->item(i)->text() == u"Giornaliero\ndettaglio"_s) withPicture = lv->item(i);
            if (lv->item(i)->text() == u"Settimanale\ndettaglio"_s) withoutPicture = lv->item(i);
        }
        // On failure prints the rows found, because the pointers alone would not say what was
        // different. It also guards the icon checks below against a null item.
        ASSERT_TRUE(withPicture && withoutPicture) << c.Lista->ItemTexts().join(u"|"_s).toStdString();
        EXPECT_FALSE(withPicture->icon().isNull());
        EXPECT_TRUE(withoutPicture->icon().isNull());

        c.Lista->resize(320, 500);
        c.Lista->show();
        c.Lista->activateWindow();
        // A widget gets keyboard focus only in an active window, so without this the focus wait
        // further down could not succeed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.Lista));
        ASSERT_TRUE(strada_banco_test::Premi(c.Lista->EditButton()));
        // Pressed again with no wait between, while the first command is still pending.
        ASSERT_TRUE(strada_banco_test::Premi(c.Lista->EditButton()));
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return *c.Modifiche > 0; }));
        // The first edit has arrived; this gives a wrongly accepted second one time to arrive
        // before the count is compared with exactly 1.
        kit_test::Attendi(150);
        EXPECT_EQ(*c.Modifiche, 1);

        lv->setFocus();
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return lv->hasFocus(); }));
        kit_test::Attendi(40);
        // Only the release is sent, without a press, as it is the release that the list answers.
        // The question must name the row selected by Prepare.
        QTest::keyRelease(lv, Qt::Key_Delete);
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Domande.isEmpty(); }));
        EXPECT_EQ(Dialogo->Domande.first(), c.Domanda);
        kit_test::Attendi(100);
        // Hidden so that the next list's window can become the active one.
        c.Lista->hide();
    }
}

// Adds season models to the common fixture: a fixed row without dates, one season in 2024 and one
// across the turn of the year, with a 2025 season on request.
class SeasonsYears : public PriceListLeftBar {
protected:
    std::unique_ptr<TPriceList_LeftBar_List_Seasons_ViewModel> VM(bool a_current) {
        auto vm = std::make_unique<TPriceList_LeftBar_List_Seasons_ViewModel>();
        // The fixed row for all seasons has zero dates and belongs to no year, so the year filter
        // never hides it.
        vm->Add(SeasonRow(SK::srvmk_AllSeasons, PriceList_SeasonId_AllSeasons, u"Stagionale e Maggiorazioni"_s, 0, 0));
        vm->Add(SeasonRow(SK::srvmk_Season, u"{A24}"_s, u"Alta 2024"_s, D(2024, 7, 1), D(2024, 8, 31)));
        // Runs from December 2024 to January 2025. A season is listed under a year only if it lies
        // wholly in it, so this one appears only when no year is chosen.
        vm->Add(SeasonRow(SK::srvmk_Season, u"{X}"_s, u"Inverno"_s, D(2024, 12, 1), D(2025, 1, 31)));
        // Leaving this season out makes 2025 an empty year, the condition in which the list offers
        // to copy the previous year's seasons.
        if (a_current) vm->Add(SeasonRow(SK::srvmk_Season, u"{A25}"_s, u"Alta 2025"_s, D(2025, 7, 1), D(2025, 8, 31)));
        return vm;
    }
};

TEST_F(SeasonsYears, YearSelectorStartsAtTheSeasonYearAndOctoberMovesIt) {
    TFrame_PriceList_LeftBar_List_Seasons f;
    auto vm = VM(true);
    f.Prepare(vm.get(), 0);
    // Five years, newest first: entry 0 is 2025 and entry 4 is 2025 - 4 = 2021.
    ASSERT_EQ(f.ComboYear()->count(), 5);
    EXPECT_EQ(f.ComboYear()->itemText(0), u"Stagione 2025"_s);
    EXPECT_EQ(f.ComboYear()->itemText(4), u"Stagione 2021"_s);
    // The seasonal row for every year; the season across two years in neither.
    EXPECT_EQ(f.ItemTexts(), (QStringList{u"Stagionale e Maggiorazioni"_s, u"Stagionale e Maggiorazioni"_s, u"Stagione"_s,
                                          u"Alta 2025"_s}));
    // On 1 October 2025 the season year is already 2026, whereas on the fixture's date in June it
    // is the calendar year. TearDown clears this time too.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2025, 10, 1, 9, 0, 0, 0));
    EXPECT_EQ(TFrame_PriceList_LeftBar_List_Seasons::CurrentSeasonYear(), 2026);
}

TEST_F(SeasonsYears, CopyButtonOffersThePreviousYear) {
    TFrame_PriceList_LeftBar_List_Seasons f;
    QList<QPair<int, int>> copies;
    // The first number is the year copied from and the second the year copied into.
    f.FOnCopySeasons = [&](int32_t a, int32_t b) { copies << qMakePair(a, b); };
    auto vm = VM(false);
    f.Prepare(vm.get(), 0);
    EXPECT_TRUE(f.CopyButton()->isEnabled());
    EXPECT_EQ(f.CopyButton()->text(), u"Copia da configurazione 2024"_s);
    f.sbtnCopySeasonsClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !copies.isEmpty(); }));
    EXPECT_EQ(copies.first(), qMakePair(2024, 2025));
    // An earlier year chosen: the offer is from it, still into the season year.
    f.ComboYear()->setCurrentIndex(1);
    kit_test::Attendi(200);
    EXPECT_EQ(f.CopyButton()->text(), u"Copia da configurazione 2024"_s);
    // Entry 2 is 2023. The model has no season in that year, so there is nothing to copy and the
    // button is disabled.
    f.ComboYear()->setCurrentIndex(2);
    kit_test::Attendi(200);
    EXPECT_FALSE(f.CopyButton()->isEnabled());

    // With Alta 2025 present the season year is no longer empty, so the button loses both its
    // offer and its text.
    auto full = VM(true);
    f.Prepare(full.get(), 0);
    EXPECT_FALSE(f.CopyButton()->isEnabled());
    EXPECT_TRUE(f.CopyButton()->text().isEmpty());
}

TEST_F(SeasonsYears, FixedRowCannotBeEditedOrDeletedAndDeleteAsks) {
    TFrame_PriceList_LeftBar_List_Seasons f;
    auto vm = VM(true);
    QStringList log;
    f.FOnDeletedProc = [&](int32_t, const QString& a_id) { log << u"del "_s + a_id; };
    // Turns any positive row id into 1, so the log does not depend on the numbers the model gives
    // out.
    f.FOnSeasonClickProc = [&](int32_t a_id) { log << u"click "_s + QString::number(a_id > 0 ? 1 : a_id); };
    const int32_t fixed = vm->ModelId_to_RowVMId(PriceList_SeasonId_AllSeasons);
    f.Prepare(vm.get(), fixed);
    EXPECT_EQ(f.SelectedRowVMId(), fixed);
    EXPECT_FALSE(f.EditButton()->isEnabled());
    EXPECT_FALSE(f.DeleteButton()->isEnabled());
    // Calls the handler directly, past the disabled button: the handler must refuse the fixed row
    // by itself, with a message and no question.
    f.sbtnToolbarBottom_DeleteClick();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Dialogo->Messaggi.isEmpty(); }));
    EXPECT_EQ(Dialogo->Messaggi.first(), u"Questa scheda non può essere eliminata."_s);

    const int32_t s25 = vm->ModelId_to_RowVMId(u"{A25}"_s);
    // Moving to an ordinary season enables the delete button again, so its state follows the
    // selection and not the row given to Prepare.
    f.SelectRow(s25);
    EXPECT_TRUE(f.DeleteButton()->isEnabled());
    Dialogo->Risposta = true;
    f.sbtnToolbarBottom_DeleteClick();
    // Waits for two entries because a deletion is followed by a new selection, which is reported
    // as well. The deletion must come first in the log.
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return log.size() >= 2; }));
    EXPECT_EQ(Dialogo->Domande.first(),
              u"Eliminare la stagione \"Alta 2025\" ?\n\nSi noti che la stagione viene eliminata per tutti i pacchetti.\n"
              "L'operazione non può essere annullata."_s);
    EXPECT_EQ(log.first(), u"del {A25}"_s);
    EXPECT_EQ(vm->Find_byModelId(u"{A25}"_s), nullptr);
}

TEST_F(SeasonsYears, PreparingWithARowOutsideTheFiveYearsShowsEveryYear) {
    TFrame_PriceList_LeftBar_List_Seasons f;
    // A copy handler is set so that its absence cannot be the reason why the button is disabled at
    // the end.
    f.FOnCopySeasons = [](int32_t, int32_t) {};
    auto vm = VM(true);
    // July 2010 is outside the selector's years, 2021 to 2025, so no entry of the selector could
    // show this row.
    vm->Add(SeasonRow(SK::srvmk_Season, u"{OLD}"_s, u"Antica"_s, D(2010, 7, 1), D(2010, 7, 31)));
    f.Prepare(vm.get(), vm->ModelId_to_RowVMId(u"{OLD}"_s));
    // An index of -1 means that no year is chosen. The list is then unfiltered, so the requested
    // row appears, and so does Inverno, which no single year shows.
    EXPECT_EQ(f.ComboYear()->currentIndex(), -1);
    EXPECT_TRUE(f.ItemTexts().contains(u"Antica"_s));
    EXPECT_TRUE(f.ItemTexts().contains(u"Inverno"_s));
    EXPECT_FALSE(f.CopyButton()->isEnabled());
}

}  // namespace Frame_PriceList_LeftBar_Lists_Test_detail
