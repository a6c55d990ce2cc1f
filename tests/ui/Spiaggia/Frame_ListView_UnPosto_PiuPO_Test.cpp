#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <atomic>

#include "../../core/Data/BookingDbTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ListView_UnPosto_PiuPO_Test_detail {

using namespace DateTimeCore;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);  // a Wednesday of ISO week 28
const QString kPosto = u"{C1}"_s;

std::unique_ptr<TPrenotazione> PO(const QString& a_id, TDateTime a_da, TDateTime a_a, const QString& a_cella = kPosto,
                                  TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
    auto b = booking_db_test::Booking(a_id, a_da, a_a, a_cella, u"Ospite "_s + a_id);
    b->Id = a_id;
    b->SetOspiteTelefono(u"333 "_s + a_id);
    b->ImpostaStato_Force(a_stato);
    return b;
}

// The bookings of one spot in every group of time, and one of another spot.
std::unique_ptr<TElencoDi_Prenotazione> Elenco() {
    auto l = std::make_unique<TElencoDi_Prenotazione>();
    l->Add(PO(u"CUR"_s, kOggi - 1, kOggi + 1));
    l->Add(PO(u"F1"_s, kOggi + 2, kOggi + 3));
    l->Add(PO(u"F2"_s, kOggi + 6, kOggi + 6));
    l->Add(PO(u"P1"_s, kOggi - 10, kOggi - 8));
    l->Add(PO(u"X1"_s, kOggi + 20, kOggi + 21, kPosto, TPOTipo_Enum::POTipo_Prenotazione_Annullata));
    l->Add(PO(u"O1"_s, kOggi, kOggi, u"{C2}"_s));
    return l;
}

QStringList Righe(TFrame_ListView_UnPosto_PiuPO& a_f) {
    QStringList r;
    TQBX_ListView* lv = a_f.ListView();
    for (int i = 0; i < lv->Count(); ++i) {
        TQBX_ListViewItem* it = lv->Item(i);
        r << (it->IsHeaderOrFooter() ? u"# "_s + it->Text() : it->Text().section(u'\n', 0, 0));
    }
    return r;
}

// The selection's state as the window hands it: the spots' own states over a period.
class TStatoFinto final : public IStatoSpiaggia_PerSelezione {
public:
    explicit TStatoFinto(const TElencoDi_Prenotazione* a_l) : FList(a_l), FPeriodo(kOggi - 15, true, kOggi + 30, true) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_spiaggia,
                                                                            const QString&) const override {
        return TStatoPO_UnaCella_PiuGiorni::CreaStato(&FPeriodo, a_cellaId, FList, a_spiaggia, QString(), QString());
    }

private:
    const TElencoDi_Prenotazione* FList;
    TPeriodoDiOsservazione_PiuGiorni FPeriodo;
};

// With CALVEXA_SCREENSHOT_DIR set, the widget as the operator sees it.
void Foto(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

class BookingsOfOneSpotTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.0 / 24);
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        TClock::SetFixedNow(0);
    }
};

}  // namespace

// Today as reference: each group of time under its header, the larger ones split by week, and
// the circles numbered in row order, red and orange in turn.
TEST_F(BookingsOfOneSpotTest, GroupsHeadersWeeksAndCirclesForToday) {
    TFrame_ListView_UnPosto_PiuPO f;
    f.resize(320, 600);
    auto l = Elenco();
    f.Aggiorna2(l->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO), kPosto);
    EXPECT_EQ(f.DataDiRiferimento(), kOggi);
    const QStringList atteso = {u"# Oggi mer 10 lug 2024"_s,
                                u"Ospite CUR"_s,
                                u"# Futuro (dopo 10 lug 2024)"_s,
                                u"# luglio 2024 - Settimana 28"_s,
                                u"Ospite F1"_s,
                                u"# luglio 2024 - Settimana 29"_s,
                                u"Ospite F2"_s,
                                u"# Concluso (prima di 10 lug 2024)"_s,
                                u"Ospite P1"_s,
                                u"# Annullate"_s,
                                u"Ospite X1"_s,
                                u"# Altri posti"_s,
                                u"Ospite O1"_s};
    EXPECT_EQ(Righe(f), atteso);
    f.resize(360, 1400);
    f.show();
    Foto(&f, u"bookings_of_one_spot"_s);
    // Circles 1, 2, 3 ... in row order, red, orange, red ...
    const int righe[] = {1, 4, 6, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.NumeroCerchio(righe[i]), i + 1);
        EXPECT_EQ(f.ColoreCerchio(righe[i]), i % 2 == 0 ? 0xFFFF0000u : 0xFFFFA500u);
    }
    // The rows' texts: contact line, code and state with the stay, the dates.
    TQBX_ListViewItem* cur = f.ListView()->Item(1);
    EXPECT_EQ(cur->Text(), u"Ospite CUR\n333 CUR"_s);
    EXPECT_TRUE(cur->Detail().startsWith(u"CUR, Prenotazione 3 gg permanenza totale\n"_s)) << cur->Detail().toStdString();
    EXPECT_TRUE(f.ListView()->Item(4)->Detail().contains(u"arriva in 2 giorni: "_s)) << f.ListView()->Item(4)->Detail().toStdString();
    EXPECT_TRUE(f.ListView()->Item(10)->Detail().startsWith(u"X1, Annullata"_s));

    // A three-day booking has three day entries; a day selects its row.
    QList<TDateTime> giorni;
    f.GetDateList_forBookingId(u"CUR"_s, giorni);
    EXPECT_EQ(giorni, (QList<TDateTime>{kOggi - 1, kOggi, kOggi + 1}));
    QString id;
    f.SelectRow_byDate(kOggi + 0.7, id);
    EXPECT_EQ(id, u"CUR"_s);
    EXPECT_EQ(f.ListView()->ItemIndex(), 1);
    f.SelectRow_byDate(kOggi + 6, id);
    EXPECT_EQ(id, u"F2"_s);
    EXPECT_EQ(f.ListView()->ItemIndex(), 6);
    f.SelectRow_byDate(kOggi + 40, id);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(f.ListView()->ItemIndex(), -1);
    // A booking of another spot books no day of this one.
    f.GetDateList_forBookingId(u"O1"_s, giorni);
    EXPECT_TRUE(giorni.isEmpty());
}

// Another reference day through the background load: "In corso" instead of "Oggi", the numbers of
// the calendar beside the list (+1, -1 for a booking it does not know), the ids of the state.
TEST_F(BookingsOfOneSpotTest, AnotherReferenceDayWithTheCalendarsNumbers) {
    auto l = Elenco();
    TStatoFinto finto(l.get());
    TStatoPO_PiuCelle_UnGiorno stato;
    stato.Crea({kPosto}, &finto, nullptr, nullptr);
    stato.SetCellaCorrenteId(kPosto);
    TFrame_ListView_UnPosto_PiuPO f;
    f.resize(320, 600);
    QStringList chiesti;
    f.FCaricaPrenotazioni = [&](const QStringList& a_ids) {
        chiesti = a_ids;
        return l->DeepClone();
    };
    const QHash<QString, int32_t> numeri{{u"F1"_s, 4}};
    f.Aggiorna(nullptr, &stato, &numeri, kOggi + 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.CaricamentiPresi() == 1; }, calvexa_test::kHangMs));
    EXPECT_FALSE(f.AttesaVisibile());
    EXPECT_EQ(QSet<QString>(chiesti.begin(), chiesti.end()), (QSet<QString>{u"CUR"_s, u"F1"_s, u"F2"_s, u"P1"_s}));
    const QStringList r = Righe(f);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.front(), u"# In corso ven 12 lug 2024"_s);
    EXPECT_EQ(r[1], u"Ospite F1"_s);
    EXPECT_EQ(f.NumeroCerchio(1), 5);
    EXPECT_EQ(f.NumeroCerchio(r.indexOf(u"Ospite F2"_s)), -1);
    // Not today: no "arriva in" before the dates.
    EXPECT_FALSE(f.ListView()->Item(r.indexOf(u"Ospite F2"_s))->Detail().contains(u"arriva in"_s));
    EXPECT_EQ(f.BookingList()->Count(), l->Count());
}

// Two quick refreshes: only the newest load is taken, each task with its own list; a frame freed
// while both still load is never touched (AddressSanitizer watches).
TEST_F(BookingsOfOneSpotTest, TwoQuickRefreshesThenTheFrameFreed) {
    auto l = Elenco();
    TStatoPO_PiuCelle_UnGiorno stato;
    stato.SetCellaCorrenteId(kPosto);
    for (const bool libera : {false, true}) {
        QSemaphore via;
        std::atomic<int> chiamate{0};
        auto f = std::make_unique<TFrame_ListView_UnPosto_PiuPO>();
        f->resize(320, 600);
        f->show();
        // Each refresh takes the load set when it starts: the first finds one booking, the second all.
        auto carica = [&](bool a_tutte) {
            return [&, a_tutte](const QStringList&) {
                ++chiamate;
                via.acquire();
                auto r = std::make_unique<TElencoDi_Prenotazione>();
                if (a_tutte) r = l->DeepClone();
                else r->Add(l->Find(u"CUR"_s)->DeepClone());
                return r;
            };
        };
        f->FCaricaPrenotazioni = carica(false);
        f->Aggiorna(nullptr, &stato, nullptr, 0);
        f->FCaricaPrenotazioni = carica(true);
        f->Aggiorna(nullptr, &stato, nullptr, 0);
        EXPECT_TRUE(f->AttesaVisibile());
        ASSERT_TRUE(QTest::qWaitFor([&] { return chiamate.load() == 2; }, calvexa_test::kHangMs));
        if (libera) f.reset();
        via.release(2);
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(30);
        if (libera) continue;
        EXPECT_EQ(f->CaricamentiAvviati(), 2);
        EXPECT_EQ(f->CaricamentiPresi(), 1);
        EXPECT_FALSE(f->AttesaVisibile());
        EXPECT_EQ(f->BookingList()->Count(), l->Count());
        EXPECT_EQ(Righe(*f).front(), u"# Oggi mer 10 lug 2024"_s);
    }
}

// A touch on a row reports its booking and spot after the click; one on the empty part below the
// last row clears the selection and reports nothing.
TEST_F(BookingsOfOneSpotTest, TouchingARowReportsItsBookingAndTheEmptyPartNothing) {
    TFrame_ListView_UnPosto_PiuPO f;
    f.resize(320, 700);
    f.show();
    auto l = std::make_unique<TElencoDi_Prenotazione>();
    l->Add(PO(u"CUR"_s, kOggi - 1, kOggi + 1));
    f.Aggiorna2(l->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO), kPosto);
    QStringList riportati;
    f.OnSelectRow = [&](const QString& a_id, const QString& a_cella) { riportati << a_id + u"@"_s + a_cella; };
    TQBX_ListView* lv = f.ListView();
    ASSERT_EQ(lv->Count(), 2);
    const QRect riga = lv->visualRect(lv->Items()->index(1));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, riga.center());
    EXPECT_TRUE(riportati.isEmpty());  // queued after the click
    ASSERT_TRUE(QTest::qWaitFor([&] { return !riportati.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(riportati, QStringList{u"CUR@{C1}"_s});
    EXPECT_EQ(f.Selezionata_POId(), u"CUR"_s);

    riportati.clear();
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(riga.center().x(), riga.bottom() + 100));
    QTest::qWait(30);
    EXPECT_TRUE(riportati.isEmpty());
    EXPECT_EQ(lv->ItemIndex(), -1);
    // A header reports nothing either.
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->Items()->index(0)).center());
    QTest::qWait(30);
    EXPECT_TRUE(riportati.isEmpty());
}

// Without bookings the list stays empty; a reference day of 0 is today.
TEST_F(BookingsOfOneSpotTest, NoBookingsNoRowsAndDayZeroIsToday) {
    TFrame_ListView_UnPosto_PiuPO f;
    f.FCaricaPrenotazioni = [](const QStringList&) { return std::make_unique<TElencoDi_Prenotazione>(); };
    f.Aggiorna(nullptr, nullptr, nullptr, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.CaricamentiPresi() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(f.DataDiRiferimento(), kOggi);
    EXPECT_EQ(f.ListView()->Count(), 0);
    EXPECT_EQ(f.ContentHeight(), 0);
    // A load that fails says so in the list.
    f.FCaricaPrenotazioni = [](const QStringList&) -> std::unique_ptr<TElencoDi_Prenotazione> { throw Exception(u"rete assente"_s); };
    f.Aggiorna(nullptr, nullptr, nullptr, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.CaricamentiPresi() == 2; }, calvexa_test::kHangMs));
    ASSERT_EQ(f.ListView()->Count(), 1);
    EXPECT_TRUE(f.ListView()->Item(0)->Text().endsWith(u"rete assente"_s));
}

}  // namespace Frame_ListView_UnPosto_PiuPO_Test_detail
