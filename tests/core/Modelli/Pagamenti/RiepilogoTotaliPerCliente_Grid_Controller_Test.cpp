/*
 * Tests the grid of totals per customer: its rows, filters, sorting, totals text, CSV export, and
 * the commands it sends to the repository for the selected booking. The fixture loads one season
 * into a fake repository and into a shared list, then records each callback of the controller.
 * Loading, rebuilding and commands finish later on the event loop, so a test starts one, waits for
 * the busy flag or a callback, and then compares. Row filling works on lists already loaded, so a
 * filter or sort change is followed by a rebuild before the rows are read. The last test checks
 * the shared list alone, which holds changes back while somebody reads it.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "CSVTestParser.h"
#include "Modelli/Pagamenti/ElencoDi_Prenotazione_Condiviso_Unit.h"
#include "App/Pagamenti/RiepilogoTotaliPerCliente_Grid_Controller_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "RiepilogoPagamentiTestSupport.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"

using namespace Qt::StringLiterals;
using namespace riepilogo_pagamenti_test;

namespace RiepilogoTotaliPerCliente_Grid_Controller_Test_detail {

using SB = TRiepilogoTotaliPerCliente_SortBy_Enum;

// Booking ids and codes run in parallel in the season: {B1} has code 24.1, {B2} has 24.2 and so
// on. Commands and selections use the id, while Codici() gives the codes.
class TotaliPerCliente : public RiepilogoPagamentiTest {
protected:
    void SetUp() override {
        RiepilogoPagamentiTest::SetUp();
        auto stagione = Stagione();
        FRepo = std::make_shared<TControllerPrenotazioniFinto>();
        // The repository is filled before the season is moved into the shared list two statements
        // below; after that move the local pointer is empty.
        for (const TPrenotazione* b : stagione->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO))
            FRepo->Metti(*b);
        FElenco = std::make_shared<TElencoDi_Prenotazione_Condiviso>(std::move(stagione));
        FCtrl = std::make_unique<TRiepilogoTotaliPerCliente_Grid_Controller>([repo = FRepo] { return repo; });
        FCtrl->OnRighe = [this](const QString& a_id) { FRighe << a_id; };
        // The id is noted before the booking is moved away; the other way round, a_b would be null
        // when read.
        FCtrl->OnMostraPrenotazione = [this](std::unique_ptr<TPrenotazione> a_b) { FMostrate << a_b->Id; FUltima = std::move(a_b); };
        FCtrl->OnPulisciPrenotazione = [this](int32_t a_kind) { FPulizie << a_kind; };
        FCtrl->OnTrackbars = [this](Currency a_res, int32_t a_gg) {
            FMaxResiduo = a_res;
            FMaxGG = a_gg;
        };
        FCtrl->OnDopoEliminazione = [this](int32_t a_row) { FDopoEliminazione << a_row; };
        // Hands back FUI as it stands at the time of the call.
        FCtrl->LeggiFiltroUI = [this] { return FUI; };
    }
    void TearDown() override {
        // The controller goes first, while the members that its callbacks write to still exist.
        FCtrl.reset();
        RiepilogoPagamentiTest::TearDown();
    }
    // A full load: gives the controller the list and the visible ids, then waits until the rows
    // are built. With a null set no booking is held back.
    void Carica(std::shared_ptr<const QHash<QString, int32_t>> a_visible = nullptr) {
        FCtrl->Aggiorna(FElenco, std::move(a_visible));
        ASSERT_TRUE(Attendi([&] { return !FCtrl->BuildInCorso(); }));
    }
    // Rebuilds the rows from what is already loaded, after a change of filter or order. The empty
    // id asks for no row to be selected.
    void Riempi() {
        FCtrl->Internal_AggiornaGriglia(QString());
        ASSERT_TRUE(Attendi([&] { return !FCtrl->BuildInCorso(); }));
    }
    // Keeps the order of the rows, so comparisons check the sorting as well as the filter.
    QStringList Codici() const {
        QStringList out;
        for (const TRiepilogoTotaliPerCliente_Item* i : FCtrl->Items()) out << i->BookingCode;
        return out;
    }
    const TPrenotazione* NellElenco(const QString& a_id) const { return FElenco->Elenco()->Find(a_id); }

    std::shared_ptr<TControllerPrenotazioniFinto> FRepo;
    std::shared_ptr<TElencoDi_Prenotazione_Condiviso> FElenco;
    std::unique_ptr<TRiepilogoTotaliPerCliente_Grid_Controller> FCtrl;
    TRiepilogoTotaliPerCliente_FiltroUI FUI;
    QStringList FRighe, FMostrate;
    QList<int32_t> FPulizie, FDopoEliminazione;
    // The last booking shown, owned here so that a test can look at its state after the callback
    // has returned.
    std::unique_ptr<TPrenotazione> FUltima;
    Currency FMaxResiduo;
    // Starts at -1, which no test expects, so a missing OnTrackbars call does not pass for a
    // maximum of 0.
    int32_t FMaxGG = -1;
};

TEST_F(TotaliPerCliente, AReloadGivesTheRowsByFirstDayAndTheTrackBarMaxima) {
    Carica();
    // 24.6 starts on 15 June, 24.7 on 25 June and 24.2 on 1 July, so the order follows the first
    // day and not the code.
    EXPECT_EQ(Codici(), (QStringList{u"24.6"_s, u"24.7"_s, u"24.2"_s, u"24.4"_s, u"24.1"_s, u"24.3"_s, u"24.5"_s,
                                     u"24.8"_s, u"24.9"_s}));
    EXPECT_TRUE(FCtrl->ItemsValid());
    // The largest residue of an open booking and the most days still to go.
    EXPECT_EQ(FMaxResiduo, C("600"));
    // This is 24.6, which ends on 15 August: 36 days after 10 July, the day these tests take as
    // today.
    EXPECT_EQ(FMaxGG, 36);
    // The bookings that passed the filter are what the track bars count.
    EXPECT_EQ(FCtrl->ArrayController()->PO_Array().size(), 9);
    // The range runs from the first day of 24.6 to the latest day of the season.
    EXPECT_EQ(FCtrl->DateMin(), D(6, 15));
    EXPECT_EQ(FCtrl->DateMax(), D(9, 5));
    // A reload clears the booking shown with kind 0; a missing or empty selection uses kind 1.
    EXPECT_EQ(FPulizie.value(0), 0);
    EXPECT_EQ(FRighe, QStringList{QString()});
    EXPECT_EQ(FCtrl->OrderBy(), SB::rtpc_sb_DateStart);
    EXPECT_TRUE(FCtrl->OrderDirectionAZ());
}

// The earliest booking starts on 1 August 2023, yet DateMin() gives 1 January 2024: days of an
// earlier year do not stretch the range backwards. The end is not affected.
TEST_F(TotaliPerCliente, AListStartingInAnEarlierYearStartsOnTheFirstOfJanuary) {
    auto vecchia = Booking(u"{B0}", u"23.1", u"Antichi", DateTimeCore::EncodeDate(2023, 8, 1),
                           DateTimeCore::EncodeDate(2023, 8, 3), TPOTipo_Enum::POTipo_Occupazione_Terminata, "10", "10", true);
    FElenco->Elenco()->Add(std::move(vecchia));
    Carica();
    EXPECT_EQ(FCtrl->DateMin(), D(1, 1));
    EXPECT_EQ(FCtrl->DateMax(), D(9, 5));
}

struct TCasoFiltro {
    const char* Nome;
    TRiepilogoTotaliPerCliente_FiltroUI UI;
    QStringList Codici;
};

// The defaults let every row through: no text, no minimum amount or days, all four states on and
// closed-only off. A case names just what it restricts.
TRiepilogoTotaliPerCliente_FiltroUI Ui(QString a_text = {}, const char* a_importo = "0", int a_gg = 0, bool a_inCorso = true,
                                      bool a_futuro = true, bool a_terminato = true, bool a_annullato = true,
                                      bool a_chiusi = false) {
    // The order must match the fields of the struct, since they are filled by position. The days
    // left travel as a Currency, like the amount.
    return {std::move(a_text), C(a_importo), Currency(a_gg), a_inCorso, a_futuro, a_terminato, a_annullato, a_chiusi};
}

TEST_F(TotaliPerCliente, EveryFilterOfTheControls) {
    // Both minimums include their own value. 24.2 has 130 due and 4 days to go, so it stays at 130
    // and at 4 and goes at 5; 24.4, with 120 due, passes from 100 but not from 130. The text is
    // looked for in the guest's name and in the code, and the conditions add up.
    const TCasoFiltro casi[] = {
        {"none", Ui(), {u"24.6"_s, u"24.7"_s, u"24.2"_s, u"24.4"_s, u"24.1"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.9"_s}},
        {"name, trimmed, any case", Ui(u"  ROSSI "_s), {u"24.1"_s}},
        {"part of a name", Ui(u"bi"_s), {u"24.2"_s}},
        {"code", Ui(u"24.9"_s), {u"24.9"_s}},
        {"no match", Ui(u"Zeta"_s), {}},
        {"not in progress", Ui({}, "0", 0, false), {u"24.7"_s, u"24.4"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.9"_s}},
        {"not future", Ui({}, "0", 0, true, false), {u"24.6"_s, u"24.7"_s, u"24.2"_s, u"24.4"_s, u"24.1"_s}},
        {"not ended", Ui({}, "0", 0, true, true, false),
         {u"24.6"_s, u"24.2"_s, u"24.4"_s, u"24.1"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.9"_s}},
        {"not cancelled", Ui({}, "0", 0, true, true, true, false),
         {u"24.6"_s, u"24.7"_s, u"24.2"_s, u"24.1"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.9"_s}},
        {"closed only", Ui({}, "0", 0, true, true, true, true, true), {u"24.7"_s, u"24.1"_s}},
        {"still due from 100", Ui({}, "100"), {u"24.6"_s, u"24.2"_s, u"24.4"_s, u"24.5"_s}},
        {"still due from 130", Ui({}, "130"), {u"24.6"_s, u"24.2"_s, u"24.5"_s}},
        {"four days to go", Ui({}, "0", 4), {u"24.6"_s, u"24.2"_s}},
        {"five days to go", Ui({}, "0", 5), {u"24.6"_s}},
        {"due and named", Ui(u"gialli"_s, "100"), {u"24.6"_s}},
    };
    Carica();
    for (const TCasoFiltro& c : casi) {
        // Replaces the whole filter, so nothing of one case is carried into the next.
        FCtrl->FiltroDaUI(c.UI);
        Riempi();
        EXPECT_EQ(Codici(), c.Codici) << c.Nome;
        // The controls show back what was read, the search text trimmed.
        const TRiepilogoTotaliPerCliente_FiltroUI back = FCtrl->FiltroInUI();
        EXPECT_EQ(back.Testo, c.UI.Testo.trimmed()) << c.Nome;
        EXPECT_EQ(back.ImportoDaPagare, c.UI.ImportoDaPagare) << c.Nome;
        EXPECT_EQ(back.GGResidui, c.UI.GGResidui) << c.Nome;
        EXPECT_EQ(back.SoloChiusi, c.UI.SoloChiusi) << c.Nome;
    }
    // "Pulisci" clears everything but the search text.
    FCtrl->FiltroDaUI(Ui(u"24"_s, "100", 4, false, false, true, true, true));
    FCtrl->PulisciFiltro(u" 24.1 "_s);
    Riempi();
    // 24.1 is in progress and owes nothing, so the filter set before would have hidden it for its
    // state and its amount. That it shows proves those conditions were cleared.
    EXPECT_EQ(Codici(), QStringList{u"24.1"_s});
    const TRiepilogoTotaliPerCliente_FiltroUI pulito = FCtrl->FiltroInUI();
    EXPECT_EQ(pulito.Testo, u"24.1"_s);
    EXPECT_TRUE(pulito.InCorso && pulito.Futuro && pulito.Terminato && pulito.Annullato);
    EXPECT_FALSE(pulito.SoloChiusi);
    EXPECT_EQ(pulito.ImportoDaPagare, Currency());
}

// The maxima follow the visible bookings too: without 24.6 they fall from 600 and 36 to the 130
// and 4 of 24.2.
TEST_F(TotaliPerCliente, OnlyTheVisibleBookingsAreShown) {
    auto visible = std::make_shared<QHash<QString, int32_t>>();
    visible->insert(u"{B1}"_s, 0);
    visible->insert(u"{B2}"_s, 0);
    Carica(visible);
    EXPECT_EQ(Codici(), (QStringList{u"24.2"_s, u"24.1"_s}));
    EXPECT_EQ(FMaxResiduo, C("130"));
    EXPECT_EQ(FMaxGG, 4);
}

// One header click. Tag is the column's number, and an empty Ascending means that no particular
// order is checked.
struct TCasoOrdine {
    int32_t Tag;
    SB Key;  // rtpc_sb_NonOrdinare: the column does not sort
    QStringList Ascending;
};

// Ties fall back to the guest's name; the nameless booking 24.3 sorts by its stand-in name.
TEST_F(TotaliPerCliente, EverySortKeyOfTheHeaders) {
    const TCasoOrdine casi[] = {
        {1, SB::rtpc_sb_TemporalState,
         {u"24.9"_s, u"24.5"_s, u"24.3"_s, u"24.8"_s, u"24.6"_s, u"24.1"_s, u"24.2"_s, u"24.7"_s, u"24.4"_s}},
        {7, SB::rtpc_sb_OspiteNome,
         {u"24.2"_s, u"24.7"_s, u"24.6"_s, u"24.9"_s, u"24.5"_s, u"24.3"_s, u"24.1"_s, u"24.4"_s, u"24.8"_s}},
        {11, SB::rtpc_sb_TotaleAcquisti,
         {u"24.1"_s, u"24.9"_s, u"24.8"_s, u"24.7"_s, u"24.4"_s, u"24.3"_s, u"24.5"_s, u"24.2"_s, u"24.6"_s}},
        {12, SB::rtpc_sb_TotalePagamenti,
         {u"24.4"_s, u"24.5"_s, u"24.9"_s, u"24.1"_s, u"24.8"_s, u"24.3"_s, u"24.7"_s, u"24.2"_s, u"24.6"_s}},
        {13, SB::rtpc_sb_TotaleResiduo,
         {u"24.7"_s, u"24.1"_s, u"24.9"_s, u"24.8"_s, u"24.3"_s, u"24.4"_s, u"24.2"_s, u"24.5"_s, u"24.6"_s}},
        {10, SB::rtpc_sb_Chiuso,
         {u"24.1"_s, u"24.7"_s, u"24.9"_s, u"24.8"_s, u"24.4"_s, u"24.3"_s, u"24.5"_s, u"24.2"_s, u"24.6"_s}},
        {14, SB::rtpc_sb_BookingCode,
         {u"24.1"_s, u"24.2"_s, u"24.3"_s, u"24.4"_s, u"24.5"_s, u"24.6"_s, u"24.7"_s, u"24.8"_s, u"24.9"_s}},
        {2, SB::rtpc_sb_DateStart,
         {u"24.6"_s, u"24.7"_s, u"24.2"_s, u"24.4"_s, u"24.1"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.9"_s}},
        {3, SB::rtpc_sb_DateEnd,
         {u"24.7"_s, u"24.4"_s, u"24.1"_s, u"24.2"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.6"_s, u"24.9"_s}},
        {4, SB::rtpc_sb_GG,
         {u"24.1"_s, u"24.4"_s, u"24.8"_s, u"24.9"_s, u"24.3"_s, u"24.7"_s, u"24.5"_s, u"24.2"_s, u"24.6"_s}},
        {5, SB::rtpc_sb_GGResidui,
         {u"24.7"_s, u"24.4"_s, u"24.1"_s, u"24.8"_s, u"24.2"_s, u"24.9"_s, u"24.3"_s, u"24.5"_s, u"24.6"_s}},
        {6, SB::rtpc_sb_CodicePosto, {}},
        {8, SB::rtpc_sb_NonOrdinare, {}},
        {9, SB::rtpc_sb_NonOrdinare, {}},
    };
    Carica();
    for (const TCasoOrdine& c : casi) {
        EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::OrdinePerColonna(c.Tag), c.Key) << c.Tag;
        // Taken before the click, since its effect depends on the order in force: a new column
        // starts ascending, the same one turns round.
        const SB before = FCtrl->OrderBy();
        const bool beforeAZ = FCtrl->OrderDirectionAZ();
        if (c.Key == SB::rtpc_sb_NonOrdinare) {
            // "Tel." and "Email" leave the order as it is.
            EXPECT_FALSE(FCtrl->ImpostaOrdinePerColonna(c.Tag)) << c.Tag;
            EXPECT_EQ(FCtrl->OrderBy(), before);
            EXPECT_EQ(FCtrl->OrderDirectionAZ(), beforeAZ);
            // A column that does not sort has no arrow and no second click to check.
            continue;
        }
        ASSERT_TRUE(FCtrl->ImpostaOrdinePerColonna(c.Tag));
        if (before != c.Key) EXPECT_TRUE(FCtrl->OrderDirectionAZ()) << c.Tag;  // another column starts ascending
        // If this column was already the active one, the click above turned it to descending;
        // another click brings it back, so the comparison starts from ascending in either case.
        if (!FCtrl->OrderDirectionAZ()) ASSERT_TRUE(FCtrl->ImpostaOrdinePerColonna(c.Tag));
        Riempi();
        if (!c.Ascending.isEmpty()) EXPECT_EQ(Codici(), c.Ascending) << c.Tag;
        const QStringList asc = Codici();
        // Ascending is marked by the triangle pointing down and descending by the one pointing up.
        EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::IntestazioneConOrdine(c.Tag, FCtrl->OrderBy(), true),
                  TRiepilogoTotaliPerCliente_Testi::Intestazione(c.Tag) + u" \u25BC"_s);
        // The same column again: descending.
        ASSERT_TRUE(FCtrl->ImpostaOrdinePerColonna(c.Tag));
        EXPECT_FALSE(FCtrl->OrderDirectionAZ()) << c.Tag;
        Riempi();
        // For most keys just the number of rows is compared when descending, because rows with
        // equal keys need not come out in exactly the opposite order.
        EXPECT_EQ(Codici().size(), asc.size());
        EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::IntestazioneConOrdine(c.Tag, FCtrl->OrderBy(), false),
                  TRiepilogoTotaliPerCliente_Testi::Intestazione(c.Tag) + u" \u25B2"_s);
        // For these two keys the season's rows are expected to reverse completely.
        if (c.Key == SB::rtpc_sb_BookingCode || c.Key == SB::rtpc_sb_DateStart) {
            QStringList reversed(asc.rbegin(), asc.rend());
            EXPECT_EQ(Codici(), reversed) << c.Tag;
        }
    }
    // Only the column of the key carries the arrow.
    EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::IntestazioneConOrdine(7, SB::rtpc_sb_GG, true), u"Ospite"_s);
    // Here the active key equals the one this column maps to, and still no arrow appears:
    // rtpc_sb_NonOrdinare never counts as an order.
    EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::IntestazioneConOrdine(8, SB::rtpc_sb_NonOrdinare, true), u"Tel."_s);
}

TEST_F(TotaliPerCliente, ColumnsInDisplayOrderWithTheirCells) {
    QStringList headers;
    // The tags come in display order, which is not numeric: the guest, tag 7, is the second
    // column. Headers and cells below go through the same list and so stay aligned.
    for (int32_t tag : TRiepilogoTotaliPerCliente_Testi::ColonneInOrdine()) headers << TRiepilogoTotaliPerCliente_Testi::Intestazione(tag);
    EXPECT_EQ(headers, (QStringList{u"Stato"_s, u"Ospite"_s, u"Tel."_s, u"Email"_s, u"Tot. Acquisti"_s, u"Tot. pagato"_s,
                                    u"Tot. residuo"_s, u"Chiuso"_s, u"Codice"_s, u"Data da"_s, u"Data a"_s, u"GG"_s,
                                    u"GG residui"_s, u"Posto"_s}));
    Carica();
    struct TCasoRiga {
        const char16_t* Codice;
        QStringList Celle;
    };
    // An amount of zero shows as empty text. Days count both ends, so 25 June to 1 July is 7 and a
    // stay within one day is 1. The days left are empty for an ended stay but "0" for one on its
    // last day.
    const TCasoRiga righe[] = {
        {u"24.7", {u"Terminato"_s, u"Blu"_s, u"333 111"_s, u""_s, u"90,00 \u20AC"_s, u"90,00 \u20AC"_s, u""_s, u"Si"_s,
                   u"24.7"_s, u"25/06/2024"_s, u"01/07/2024"_s, u"7"_s, u""_s, u""_s}},
        {u"24.2", {u"In corso (senza registrazione)"_s, u"Bianchi"_s, u"333 111"_s, u""_s, u"400,00 \u20AC"_s,
                   u"270,00 \u20AC"_s, u"130,00 \u20AC"_s, u"No"_s, u"24.2"_s, u"01/07/2024"_s, u"14/07/2024"_s, u"14"_s,
                   u"4"_s, u"Ombre A1 @2"_s}},
        {u"24.1", {u"In corso"_s, u"Rossi"_s, u"333 111"_s, u""_s, u"20,00 \u20AC"_s, u"20,00 \u20AC"_s, u""_s, u"Si"_s,
                   u"24.1"_s, u"10/07/2024"_s, u"10/07/2024"_s, u"1"_s, u"0"_s, u"Ombre A1 @2"_s}},
    };
    for (const TCasoRiga& r : righe) {
        const TRiepilogoTotaliPerCliente_Item* item = nullptr;
        for (const auto* i : FCtrl->Items())
            if (i->BookingCode == QString::fromUtf16(r.Codice)) item = i;
        // Stops here if the code has no row, since the cells below are read through this pointer.
        ASSERT_NE(item, nullptr);
        QStringList celle;
        for (int32_t tag : TRiepilogoTotaliPerCliente_Testi::ColonneInOrdine())
            celle << TRiepilogoTotaliPerCliente_Testi::TestoCella(item, tag);
        EXPECT_EQ(celle, r.Celle) << QString::fromUtf16(r.Codice).toStdString();
    }
}

// ---- totals

TRiepilogoTotaliPerCliente_Item* Riga(std::vector<std::unique_ptr<TRiepilogoTotaliPerCliente_Item>>& a_keep,
                                      TPrenotazioneStatoTemporale_Enum a_state, bool a_closed, const char* a_acq,
                                      const char* a_paid, const char* a_res) {
    // Builds a row with just the fields that the totals use. The vector owns it; the bare pointer
    // returned stays good when the vector grows, because the row itself does not move.
    auto i = std::make_unique<TRiepilogoTotaliPerCliente_Item>(TRiepilogoTotaliPerCliente_ItemKind::rtpcik_Booking);
    i->PO_TemporalState = a_state;
    i->Chiuso = a_closed;
    i->TotaleAcquistato = C(a_acq);
    i->TotalePagato = C(a_paid);
    i->TotaleResiduo = C(a_res);
    a_keep.push_back(std::move(i));
    return a_keep.back().get();
}

// Valid false stands for rows that no longer match the data; they must then count as no rows at
// all.
struct TCasoTotali {
    const char* Nome;
    QList<TRiepilogoTotaliPerCliente_Item*> Items;
    bool Valid;
    QString Testo;
};

TEST_F(TotaliPerCliente, TheTotalsTextOfTheRowsShown) {
    using T = TPrenotazioneStatoTemporale_Enum;
    // Owns the rows that the lists below point to, so it has to live until the last comparison.
    std::vector<std::unique_ptr<TRiepilogoTotaliPerCliente_Item>> keep;
    const QList<TRiepilogoTotaliPerCliente_Item*> abbuono = {
        Riga(keep, T::pstTerminato, true, "100", "90.5", "9.5"), Riga(keep, T::pstInCorso, false, "0.0001", "0", "0.0001"),
        nullptr};
    const QString vuoto =
        u"RIEPILOGO\n\nOPERAZIONI CHIUSE (N. complessivo 0)\n  Totale acquisti: \n  Totale pagato: \n\n"
        u"OPERAZIONI APERTE (N. complessivo: 0)\n  Totale acquisti: \n  Totale pagato: \n  Totale residuo: \n\n\n"
        u"SOMMANO (N. 0 chiuse + N. 0 aperte, pari a N. 0 operazioni)\n  NOMINALE ACQUISTI: \n  TOTALE PAGATO: \n"
        u"  TOTALE RESIDUO: \n\n  STIMA INCASSI: \n"_s;
    // The null entry in the rows is passed over: two operations are counted. The closed one was
    // paid 90.50 out of 100, which brings in the sentence about discounts, and its remaining 9.50
    // is left out of the residue. 0.0001 still prints as 0,00, while an exact zero prints nothing.
    const TCasoTotali casi[] = {
        {"no rows", {}, true, vuoto},
        {"stale rows", abbuono, false, vuoto},
        {"a discount on a closed one", abbuono, true,
         u"RIEPILOGO\n\nOPERAZIONI CHIUSE (N. complessivo 1)\n  Totale acquisti: 100,00 \u20AC\n  Totale pagato: 90,50 \u20AC\n"
         u"\n  La differenza è dovuta ad esempio ad abbuoni.\n\n\n"
         u"OPERAZIONI APERTE (N. complessivo: 1)\n  Totale acquisti: 0,00 \u20AC\n  Totale pagato: \n  Totale residuo: 0,00 \u20AC\n\n\n"
         u"SOMMANO (N. 1 chiuse + N. 1 aperte, pari a N. 2 operazioni)\n  NOMINALE ACQUISTI: 100,00 \u20AC\n"
         u"  TOTALE PAGATO: 90,50 \u20AC\n  TOTALE RESIDUO: 0,00 \u20AC\n\n  STIMA INCASSI: 90,50 \u20AC\n"_s},
    };
    for (const TCasoTotali& c : casi) {
        const TCalcolaTotaliResult r = TRiepilogoTotaliPerCliente_Testi::CalcolaTotali(c.Items, c.Valid);
        EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::TestoTotali(r), c.Testo) << c.Nome;
    }
    const TCalcolaTotaliResult none = TRiepilogoTotaliPerCliente_Testi::CalcolaTotali({}, true);
    // Rows declared valid are not enough: with no rows the result is still not valid.
    EXPECT_FALSE(none.Valido);

    // The whole season: two closed, six open, one cancelled, exact to the cent.
    Carica();
    const TCalcolaTotaliResult r = FCtrl->CalcolaTotali();
    EXPECT_TRUE(r.Valido);
    // These are 24.1 and 24.7, paid in full with 20 and 90, which makes the 110 below.
    EXPECT_EQ(r.Chiuso_count, 2);
    EXPECT_EQ(r.Aperto_count, 6);
    // Closed plus open, 2 + 6; the cancelled booking is counted apart and enters none of these
    // sums.
    EXPECT_EQ(r.Count, 8);
    EXPECT_EQ(r.Annullati_Count, 1);
    EXPECT_EQ(r.Chiuso_totale_acquistato, C("110"));
    EXPECT_EQ(r.Chiuso_totale_pagato, C("110"));
    EXPECT_EQ(r.Aperto_totale_acquistato, C("1780"));
    EXPECT_EQ(r.Aperto_totale_pagato, C("675"));
    // The open bookings bought 1780 and paid 675, which leaves 1105.
    EXPECT_EQ(r.Aperto_totale_residuo, C("1105"));
    EXPECT_EQ(r.Annullati_totale_acquistato, C("120"));
    EXPECT_EQ(r.Annullati_totale_pagato, C("0"));
    EXPECT_EQ(r.Annullati_totale_residuo, C("120"));
    // The purchases are 110 + 1780 = 1890 and the payments 110 + 675 = 785. The expected takings
    // are the payments plus the open residue, 785 + 1105 = 1890. The section on cancelled
    // operations appears here because there is one; the texts above, without any, do not have it.
    EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::TestoTotali(r),
              u"RIEPILOGO\n\nOPERAZIONI CHIUSE (N. complessivo 2)\n  Totale acquisti: 110,00 \u20AC\n"
              u"  Totale pagato: 110,00 \u20AC\n\n"
              u"OPERAZIONI APERTE (N. complessivo: 6)\n  Totale acquisti: 1.780,00 \u20AC\n  Totale pagato: 675,00 \u20AC\n"
              u"  Totale residuo: 1.105,00 \u20AC\n\n\n"
              u"SOMMANO (N. 2 chiuse + N. 6 aperte, pari a N. 8 operazioni)\n  NOMINALE ACQUISTI: 1.890,00 \u20AC\n"
              u"  TOTALE PAGATO: 785,00 \u20AC\n  TOTALE RESIDUO: 1.105,00 \u20AC\n\n  STIMA INCASSI: 1.890,00 \u20AC\n\n\n"
              u"OPERAZIONI ANNULLATE (N. complessivo: 1)\n  Totale acquisti: 120,00 \u20AC\n  Totale pagato: \n"
              u"  Totale residuo: 120,00 \u20AC\n"_s);
}

// ---- CSV

TEST_F(TotaliPerCliente, TheCSVByteForByteWhateverTheGridOrder) {
    // Quotes in a name must be doubled in the file. The name is changed before the load, so the
    // rows are built with it.
    FElenco->Elenco()->Find(u"{B6}"_s)->OspiteNome = u"Gialli \"Il Bagnino\""_s;
    auto visible = std::make_shared<QHash<QString, int32_t>>();
    for (const char16_t* id : {u"{B1}", u"{B6}", u"{B7}"}) visible->insert(QString::fromUtf16(id), 0);
    Carica(visible);
    ASSERT_TRUE(FCtrl->ImpostaOrdinePerColonna(7));
    // The second click on the guest column turns the grid to descending: Rossi, Gialli, Blu. The
    // file is expected by first day all the same, 24.6, 24.7, 24.1.
    ASSERT_TRUE(FCtrl->ImpostaOrdinePerColonna(7));
    Riempi();
    ASSERT_EQ(Codici(), (QStringList{u"24.1"_s, u"24.6"_s, u"24.7"_s}));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Totali.csv"_s);
    QString errore;
    ASSERT_TRUE(FCtrl->EsportaCSV(path, errore)) << errore.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Each field is quoted, empty ones included, and each line ends with a bare line feed. The
    // days left of an ended stay are written "-" here, where the grid cell is empty.
    const QString expected =
        u"\"Numero progressivo\",\"Stato temporale\",\"Data iniziale\",\"Data finale\",\"Numero di giorni rimanenti\","
        u"\"Codice prenotazione\",\"Posti riservati\",\"Nome ospite\",\"Telefono\",\"Email\",\"Chiuso\","
        u"\"TotaleAcquistato\",\"TotalePagato\",\"TotaleResiduo\"\n"
        u"\"1\",\"In corso\",\"15/06/2024\",\"15/08/2024\",\"36\",\"24.6\",\"Letti A3 @1\",\"Gialli \"\"Il Bagnino\"\"\","
        u"\"333 111\",\"\",\"No\",\"900,00 \u20AC\",\"300,00 \u20AC\",\"600,00 \u20AC\"\n"
        u"\"2\",\"Terminato\",\"25/06/2024\",\"01/07/2024\",\"-\",\"24.7\",\"\",\"Blu\",\"333 111\",\"\",\"Si\","
        u"\"90,00 \u20AC\",\"90,00 \u20AC\",\"\"\n"
        u"\"3\",\"In corso\",\"10/07/2024\",\"10/07/2024\",\"0\",\"24.1\",\"Ombre A1 @2\",\"Rossi\",\"333 111\",\"\",\"Si\","
        u"\"20,00 \u20AC\",\"20,00 \u20AC\",\"\"\n"_s;
    // The byte order mark of little-endian UTF-16. The length is passed explicitly because these
    // two bytes are data and not text.
    QByteArray expectedBytes("\xFF\xFE", 2);
    // Appends the string as it lies in memory, two bytes per UTF-16 unit, so it matches the file
    // on a little-endian machine.
    expectedBytes.append(reinterpret_cast<const char*>(expected.utf16()), expected.size() * 2);
    EXPECT_EQ(bytes, expectedBytes);

    QList<QStringList> rows;
    // Reads the file back without its two mark bytes, to show that a CSV parser recovers the
    // fields and the quotes inside the name.
    ASSERT_TRUE(csv_test::Leggi(csv_test::DaUtf16Le(bytes.mid(2)), u',', rows));
    // The header and three bookings.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1][7], u"Gialli \"Il Bagnino\""_s);
    EXPECT_EQ(rows[2][4], u"-"_s);
    EXPECT_EQ(rows[2][13], QString());

    // No summary list: an empty text; a folder that cannot be written names the file and why.
    TRiepilogoTotaliPerCliente_Grid_Controller none;
    EXPECT_EQ(TRiepilogoTotaliPerCliente_Testi::CreaTestoCSV(nullptr), QString());
    // Files cannot be created under /proc, so opening this one fails whatever rights the user has.
    EXPECT_FALSE(FCtrl->EsportaCSV(u"/proc/Totali.csv"_s, errore));
    EXPECT_TRUE(errore.startsWith(u"Impossibile scrivere il file \"/proc/Totali.csv\": "_s)) << errore.toStdString();
}

// ---- selection and booking commands

TEST_F(TotaliPerCliente, ASelectedRowShowsItsBookingFromTheCacheOrFromTheRepositoryOnATask) {
    Carica();
    // A clone goes into the cache, which takes ownership, while the list keeps its own booking.
    GetBookingCacheInRAM().AddBooking_TakeOwnership(NellElenco(u"{B1}"_s)->DeepClone());
    FCtrl->SelezioneCambiata(u"{B1}"_s);
    EXPECT_EQ(FMostrate, QStringList{u"{B1}"_s});  // at once, from the cache
    // The cache answered, so the repository has recorded no call.
    EXPECT_EQ(FRepo->Chiamate(), QStringList());

    FCtrl->SelezioneCambiata(u"{B2}"_s);
    // {B2} is not in the cache, so it arrives later, once the task has read it.
    ASSERT_TRUE(Attendi([&] { return FMostrate.size() == 2; }));
    EXPECT_EQ(FMostrate.last(), u"{B2}"_s);
    EXPECT_EQ(FRepo->Chiamate(), QStringList{u"Leggi {B2}"_s});
    EXPECT_TRUE(FRepo->TuttoFuoriDalMainThread());
    // What was read is also put into the cache, so selecting it later need not go to the
    // repository.
    EXPECT_NE(GetBookingCacheInRAM().GetCopy_by_IdString(u"{B2}"_s), nullptr);
    EXPECT_EQ(FCtrl->LastBookingId(), u"{B2}"_s);

    // The same row again: nothing new.
    FCtrl->SelezioneCambiata(u"{B2}"_s);
    // {B2} is already the last booking selected, so no second showing is started.
    EXPECT_EQ(FMostrate.size(), 2);

    // A booking found nowhere, and no selection: cleared with kind 1.
    FPulizie.clear();
    FCtrl->SelezioneCambiata(u"{NESSUNA}"_s);
    ASSERT_TRUE(Attendi([&] { return !FPulizie.isEmpty(); }));
    EXPECT_EQ(FPulizie, QList<int32_t>{1});
    FCtrl->SelezioneCambiata(QString());
    // No selection needs no read, so the clearing is there as soon as the call returns.
    EXPECT_EQ(FPulizie, (QList<int32_t>{1, 1}));
}

TEST_F(TotaliPerCliente, ASecondSelectionWhileTheFirstIsReadWins) {
    Carica();
    FCtrl->SelezioneCambiata(u"{B2}"_s);
    FCtrl->SelezioneCambiata(u"{B3}"_s);
    // Waits for both reads to have been asked for; with {B3} alone, the read of {B2} might still
    // be on its way.
    ASSERT_TRUE(Attendi([&] { return FRepo->Chiamate().size() == 2 && FMostrate.contains(u"{B3}"_s); }));
    // Leaves time for a late result of {B2}, which must be dropped because it is no longer the
    // booking selected.
    QTest::qWait(50);
    EXPECT_EQ(FMostrate, QStringList{u"{B3}"_s});
}

// Chiamata is the call as the fake repository writes it down, and Dopo tells whether a booking
// shows the command's effect.
struct TCasoComando {
    const char* Nome;
    TBookingCmdID Cmd;
    const char16_t* Id;
    QString Chiamata;
    std::function<bool(const TPrenotazione&)> Dopo;
};

TEST_F(TotaliPerCliente, EveryBookingCommandGoesThroughTheRepositoryAndReloads) {
    using C = TBookingCmdID;
    // The cases run on one season and build on each other: {B1} is first set as not paid, then as
    // departed.
    const TCasoComando casi[] = {
        {"paid", C::bcmdid_Payed_SetTrue, u"{B2}", u"SetPagato {B2} 1 \"\""_s, [](const TPrenotazione& b) { return b.Pagato; }},
        {"not paid", C::bcmdid_Payed_SetFalse, u"{B1}", u"SetPagato {B1} 0 \"\""_s,
         [](const TPrenotazione& b) { return !b.Pagato; }},
        {"toggle", C::bcmdid_Payed_Toggle, u"{B7}", u"Toggle {B7} \"\""_s, [](const TPrenotazione& b) { return !b.Pagato; }},
        {"departed", C::bcmdid_SetState_CheckOut, u"{B1}",
         u"ChangeState {B1} %1 0 0"_s.arg(int(TPOTipo_Enum::POTipo_Occupazione_Terminata)),
         [](const TPrenotazione& b) { return b.Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata; }},
        {"cancelled", C::bcmdid_SetState_Canceled, u"{B3}",
         u"ChangeState {B3} %1 0 0"_s.arg(int(TPOTipo_Enum::POTipo_Prenotazione_Annullata)),
         [](const TPrenotazione& b) { return b.Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata; }},
    };
    Carica();
    for (const TCasoComando& c : casi) {
        const QString id = QString::fromUtf16(c.Id);
        const int before = int(FRepo->Chiamate().size());
        // Emptied so that the wait below is met by this command's reload and not by an earlier
        // one.
        FRighe.clear();
        FCtrl->EseguiComandoPrenotazione(c.Cmd, id, 0);
        // True as soon as the call returns, before the repository has answered.
        EXPECT_TRUE(FCtrl->ComandoInCorso());
        // All three are needed: the command's end comes before the reload, and the rows count as
        // ready once they have been announced and no build is running.
        ASSERT_TRUE(Attendi([&] { return !FCtrl->ComandoInCorso() && !FRighe.isEmpty() && !FCtrl->BuildInCorso(); })) << c.Nome;
        // Just the calls added since the start of the case; there must be exactly one.
        EXPECT_EQ(FRepo->Chiamate().mid(before), QStringList{c.Chiamata}) << c.Nome;
        // Shown, put into the list and the cache, and selected again after the reload.
        ASSERT_NE(NellElenco(id), nullptr);
        // The same test is made on the list, on the booking shown and on the cached copy, because
        // the command has to update all three.
        EXPECT_TRUE(c.Dopo(*NellElenco(id))) << c.Nome;
        ASSERT_NE(FUltima, nullptr);
        EXPECT_EQ(FUltima->Id, id);
        EXPECT_TRUE(c.Dopo(*FUltima)) << c.Nome;
        auto cached = GetBookingCacheInRAM().GetCopy_by_IdString(id);
        ASSERT_NE(cached, nullptr);
        EXPECT_TRUE(c.Dopo(*cached)) << c.Nome;
        // The reload names the booking, so the view can go back to its row.
        EXPECT_EQ(FRighe.last(), id) << c.Nome;
        EXPECT_EQ(FCtrl->LastBookingId(), QString()) << c.Nome;  // the reload shows it again once selected
    }
    EXPECT_TRUE(FRepo->TuttoFuoriDalMainThread());
    EXPECT_EQ(FDialoghi->Messaggi(), QStringList());

    // Nothing for no command or no booking; the others are refused by number.
    const int before = int(FRepo->Chiamate().size());
    FCtrl->EseguiComandoPrenotazione(C::bcmdid_NotSpecified, u"{B2}"_s, 0);
    FCtrl->EseguiComandoPrenotazione(C::bcmdid_Payed_SetTrue, QString(), 0);
    // These commands throw in the caller's own thread before any task starts, so the exception can
    // be caught right here.
    for (const auto& [cmd, text] : {std::pair{C::bcmdid_Confirm, u"Not implemented. CmdId: 4."_s},
                                    std::pair{C::bcmdid_SetState_CheckIn, u"Not implemented. CmdId: 5."_s}}) {
        try {
            FCtrl->EseguiComandoPrenotazione(cmd, u"{B2}"_s, 0);
            ADD_FAILURE() << text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), text);
        }
    }
    // A refused command must not leave the controller marked as busy, or the ones after it would
    // be affected.
    EXPECT_FALSE(FCtrl->ComandoInCorso());
    EXPECT_EQ(FRepo->Chiamate().size(), before);
}

// Esito makes the fake repository either refuse the call or raise an exception; both have to reach
// the user as the same kind of message.
struct TCasoFallito {
    const char* Nome;
    TControllerPrenotazioniFinto::TEsito Esito;
    TBookingCmdID Cmd;
    QString Messaggio;
};

TEST_F(TotaliPerCliente, AFailedCommandSaysErrorAndLeavesTheListAlone) {
    using E = TControllerPrenotazioniFinto::TEsito;
    const TCasoFallito casi[] = {
        {"refused save", E::Rifiuta, TBookingCmdID::bcmdid_Payed_SetTrue, u"Errore:\nPosto occupato"_s},
        {"raised save", E::Eccezione, TBookingCmdID::bcmdid_SetState_Canceled, u"Errore:\nDisco pieno"_s},
        {"refused delete", E::Rifiuta, TBookingCmdID::bcmdid_Delete, u"Errore:\nPosto occupato"_s},
        {"raised delete", E::Eccezione, TBookingCmdID::bcmdid_Delete, u"Errore:\nDisco pieno"_s},
    };
    // Answers yes to the question before a delete; with a no, the delete cases would never reach
    // the repository.
    FDialoghi->FRisposta = true;
    Carica();
    const QStringList rows = Codici();
    for (const TCasoFallito& c : casi) {
        FRepo->Esito = c.Esito;
        // The dialogs keep all earlier messages, so the wait looks for one more than there were.
        const int shown = int(FDialoghi->Messaggi().size());
        FRighe.clear();
        FCtrl->EseguiComandoPrenotazione(c.Cmd, u"{B2}"_s, 2);
        ASSERT_TRUE(Attendi([&] { return FDialoghi->Messaggi().size() > shown; })) << c.Nome;
        EXPECT_EQ(FDialoghi->Messaggi().last(), c.Messaggio) << c.Nome;
        EXPECT_FALSE(FCtrl->ComandoInCorso());
        EXPECT_FALSE(FCtrl->BuildInCorso());
        // No rows were announced, so the failure led to no rebuild.
        EXPECT_EQ(FRighe, QStringList()) << c.Nome;
        EXPECT_EQ(Codici(), rows) << c.Nome;
        ASSERT_NE(NellElenco(u"{B2}"_s), nullptr);
        // {B2} was neither paid nor cancelled at the start, so a change applied ahead of the
        // repository's answer would show here.
        EXPECT_FALSE(NellElenco(u"{B2}"_s)->Pagato);
        EXPECT_EQ(NellElenco(u"{B2}"_s)->Stato(), TPOTipo_Enum::POTipo_Prenotazione);
    }
}

TEST_F(TotaliPerCliente, ADeleteAsksFirstAndKeepsTheListOnNo) {
    Carica();
    // Puts {B2} into the cache, so its removal after the confirmed delete can be seen.
    GetBookingCacheInRAM().AddBooking_TakeOwnership(NellElenco(u"{B2}"_s)->DeepClone());
    const QStringList rows = Codici();
    FDialoghi->FRisposta = false;
    FCtrl->EseguiComandoPrenotazione(TBookingCmdID::bcmdid_Delete, u"{B2}"_s, 2);
    // The question names the code and the guest, taken from the booking in the list.
    EXPECT_EQ(FDialoghi->Domande(),
              QStringList{u"Si desidera eliminare la prenotazione 24.2 \"Bianchi\" ?\n\nL'operazione non può essere annullata."_s});
    // Gives a delete started in spite of the no the time to show itself.
    QTest::qWait(50);
    EXPECT_EQ(FRepo->Chiamate(), QStringList());
    EXPECT_EQ(Codici(), rows);
    EXPECT_NE(NellElenco(u"{B2}"_s), nullptr);

    // A booking that is not in the list is not asked about.
    FCtrl->EseguiComandoPrenotazione(TBookingCmdID::bcmdid_Delete, u"{NESSUNA}"_s, 2);
    // Still the one question from before.
    EXPECT_EQ(FDialoghi->Domande().size(), 1);

    // Yes: deleted in the repository, the cache and the list; the rows built again.
    FDialoghi->FRisposta = true;
    FPulizie.clear();
    FCtrl->EseguiComandoPrenotazione(TBookingCmdID::bcmdid_Delete, u"{B2}"_s, 2);
    // This callback comes at the end of a delete, so the list, the cache and the rows can all be
    // checked after it.
    ASSERT_TRUE(Attendi([&] { return !FDopoEliminazione.isEmpty(); }));
    EXPECT_EQ(FRepo->Chiamate(), QStringList{u"Delete {B2}"_s});
    EXPECT_EQ(NellElenco(u"{B2}"_s), nullptr);
    EXPECT_EQ(GetBookingCacheInRAM().GetCopy_by_IdString(u"{B2}"_s), nullptr);
    EXPECT_EQ(FPulizie.value(0), 1);
    EXPECT_EQ(Codici(), (QStringList{u"24.6"_s, u"24.7"_s, u"24.4"_s, u"24.1"_s, u"24.3"_s, u"24.5"_s, u"24.8"_s, u"24.9"_s}));
    // The row number passed with the command comes back unchanged, so the view can choose a row
    // near the one removed. 2 is where 24.2 stood, counting from 0.
    EXPECT_EQ(FDopoEliminazione, QList<int32_t>{2});
    EXPECT_EQ(FDialoghi->Messaggi(), QStringList());
}

TEST_F(TotaliPerCliente, RequestsDuringAReloadWaitForIt) {
    FCtrl->Aggiorna(FElenco, nullptr);
    ASSERT_TRUE(FCtrl->BuildInCorso());
    // A header click and a filter while the reload runs: taken in turn, on the new lists.
    ASSERT_TRUE(FCtrl->ImpostaOrdinePerColonna(14));
    // Waits its turn behind the reload and carries an id that must come back in its own notice.
    FCtrl->Internal_AggiornaGriglia(u"{B3}"_s);
    FCtrl->FiltroDaUI(Ui({}, "0", 0, true, true, true, false));
    bool done = false;
    // The callback marks the end of the last request, which is why the wait tests it as well as
    // the build flag.
    FCtrl->Internal_AggiornaGriglia(QString(), [&] { done = true; });
    ASSERT_TRUE(Attendi([&] { return done && !FCtrl->BuildInCorso(); }));
    // One notice for each request, in the order they were made: the reload, the one with {B3}, the
    // last.
    EXPECT_EQ(FRighe, (QStringList{QString(), u"{B3}"_s, QString()}));
    // Sorted by code and without the cancelled 24.4, so both the header click and the filter took
    // effect.
    EXPECT_EQ(Codici(), (QStringList{u"24.1"_s, u"24.2"_s, u"24.3"_s, u"24.5"_s, u"24.6"_s, u"24.7"_s, u"24.8"_s, u"24.9"_s}));
    // Each build has given up its reading of the shared list; otherwise changes waiting for it
    // would be held for good.
    EXPECT_FALSE(FElenco->InLettura());
}

TEST_F(TotaliPerCliente, AFreedControllerDropsWhatComesBack) {
    FCtrl->Aggiorna(FElenco, nullptr);
    FCtrl->SelezioneCambiata(u"{B2}"_s);
    // Freed with a build and a booking read both under way.
    FCtrl.reset();
    // Runs the event loop so that late results would be delivered; the callbacks write to the
    // fixture, where they would be seen.
    QTest::qWait(100);
    EXPECT_EQ(FRighe, QStringList());
    EXPECT_EQ(FMostrate, QStringList());
}

TEST(ElencoCondiviso, ChangesWaitForTheLastReader) {
    TElencoDi_Prenotazione_Condiviso list(std::make_unique<TElencoDi_Prenotazione>());
    QStringList done;
    // With no reader the change runs at once, inside the call.
    list.QuandoLibero([&] { done << u"now"_s; });
    EXPECT_EQ(done, QStringList{u"now"_s});
    list.LetturaAvviata();
    // Readings are counted, so two starts need two ends.
    list.LetturaAvviata();
    list.QuandoLibero([&] { done << u"a"_s; });
    list.QuandoLibero([&] { done << u"b"_s; });
    list.LetturaTerminata();
    // One reader is left, so both changes are still waiting.
    EXPECT_EQ(done, QStringList{u"now"_s});
    list.LetturaTerminata();
    // The last end runs the waiting changes before it returns, in the order they were asked for.
    EXPECT_EQ(done, (QStringList{u"now"_s, u"a"_s, u"b"_s}));
    EXPECT_FALSE(list.InLettura());
}

}  // namespace RiepilogoTotaliPerCliente_Grid_Controller_Test_detail
