// The beach window's map frames drawn by the process-wide renderer on its own thread: after a
// peer's merge in the background, the frame the window takes equals a whole drawing of the same
// state; frames go on from the one before that was not taken; a frame drawn for a bitmap the window
// no longer has, or one that gave up because the window waited for the renderer while holding its
// lock, is not taken and the window's next frame shows the merged state; the next frame after a
// merge is drawn on the bitmap the window let go. The copy of the drawing parameters draws as the
// original does. While a peer's many changes go in by steps on another thread, the window's frames
// show the state before the merge or after it, never part of it, and nothing is left stale.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "../Modelli/DisegnaSpiaggiaTestSupport.h"
#include "../Modelli/DisegnaSpiaggia_Progetto_TestSupport.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "App/BeachView_DisegnoDellaMappa_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "BeachViewTestSupport.h"
#include "Foundation/TFiloDiLavoro_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace BeachView_DisegnoDellaMappa_Test_detail {

using prenotazione_test::D;
using TPreso = TBeachView_DisegnoDellaMappa::TPreso;

constexpr int kPosti = 30;  // 6 rows of 5
constexpr int kBande = 6;
// The booking the peer moves: first on kSuo, then to kPrimo, then to kSecondo, then to kTerzo,
// each a spot nobody else books, each in another row.
constexpr int kSuo = 7, kPrimo = 20, kSecondo = 27, kTerzo = 2;
const QString kMossa = u"{MOSSA}"_s;
const QString kSpiaggiaId = u"{SPF}"_s;

QString IdPosto(int a_n) { return u"{MF%1}"_s.arg(a_n, 2, 10, QChar(u'0')); }

// A beach of one sector of umbrellas 2 x 2 metres, 3 metres apart, in rows of PerRiga.
struct TSpiaggiaInFile {
    QString Id, Nome, SettoreId, SettoreCodice;
    float Larghezza, Altezza;
    int Posti, PerRiga;
    QString (*IdPosto)(int);
};

std::unique_ptr<TTopologia> Topologia(const TSpiaggiaInFile& a_s) {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = a_s.Id;
    beach->Nome = a_s.Nome;
    beach->Larghezza = a_s.Larghezza;
    beach->Altezza = a_s.Altezza;
    beach->BackgroundColor = 0xFF2A5F7A;
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = a_s.SettoreId;
    sector->SettoreCodice = a_s.SettoreCodice;
    sector->TipoCella = 11;
    sector->SettoreColore = 0xFF88CC88;
    for (int n = 0; n < a_s.Posti; ++n)
        sector->Add(disegno_test::PostoNumerato(a_s.IdPosto(n), 1 + float(n % a_s.PerRiga) * 3,
                                                2 + float(n / a_s.PerRiga) * 3, n + 1, n + 1));
    beach->Settori()->Add(std::move(sector));
    auto topology = std::make_unique<TTopologia>();
    (void)topology->Spiagge()->Add(std::move(beach));
    return topology;
}

std::unique_ptr<TTopologia> TopologiaDelleMappe() {
    return Topologia({kSpiaggiaId, u"Lido"_s, u"{MFS}"_s, u"A"_s, 16, 20, kPosti, 5, IdPosto});
}

std::unique_ptr<TPrenotazione> PrenotazioneSul(const QString& a_id, TDateTime a_da, TDateTime a_a, int a_posto) {
    return prenotazione_test::PrenotazioneSulPosto(a_id, a_da, a_a, IdPosto(a_posto), kSpiaggiaId);
}

// A July of bookings on the other spots, some arrived, some unpaid; the moved one from 8 to 12 July.
std::unique_ptr<TElencoDi_Prenotazione> PrenotazioniDelleMappe() {
    std::mt19937 rng(11);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < 40; ++i) {
        int posto = uni(0, kPosti - 1);
        while (posto == kSuo || posto == kPrimo || posto == kSecondo || posto == kTerzo) posto = (posto + 1) % kPosti;
        const TDateTime da = D(7, 1) + uni(0, 20);
        auto b = PrenotazioneSul(u"{MFB%1}"_s.arg(i), da, da + uni(0, 6), posto);
        disegno_test::OspiteACaso(*b, i, rng);
        list->Add(std::move(b));
    }
    auto mossa = PrenotazioneSul(kMossa, D(7, 8), D(7, 12), kSuo);
    mossa->OspiteNome = u"Bianchi"_s;
    mossa->TotaleResiduo = Currency(40);
    list->Add(std::move(mossa));
    return list;
}

// Rows where two pictures differ (every row when their sizes do).
int RigheDiverse(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return std::max(a.height(), b.height()) + 1;
    int diverse = 0;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * size_t(a.depth() / 8)) != 0) ++diverse;
    return diverse;
}

// Where two pictures of the same size differ: inside each of two rectangles, and outside both.
struct TDove {
    int InA = 0, InB = 0, Fuori = 0;
};
TDove DoveDiverse(const QImage& a, const QImage& b, const QRect& a_ra, const QRect& a_rb) {
    TDove d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            if (x.pixel(c, r) != y.pixel(c, r)) {
                const bool inA = a_ra.contains(c, r), inB = a_rb.contains(c, r);
                d.InA += inA;
                d.InB += inB;
                d.Fuori += !inA && !inB;
            }
    return d;
}

// The beach window's map on the project's: its drawing parameters, its lock, the frames the
// process-wide renderer draws for it, and the state on show drawn whole to compare them with.
class TMappaDellaFinestraTest : public disegno_test::TMappaDelProgettoTest {
protected:
    // The project's map as ImpostaMappa makes it, drawn in kBande bands.
    void ImpostaFinestra(std::unique_ptr<TTopologia> a_topologia, const QString& a_spiaggia) {
        TDisegnaSpiaggia::ImpostaBande(kBande);
        ASSERT_NO_FATAL_FAILURE(ImpostaMappa(std::move(a_topologia), a_spiaggia));
        FInfo = InfoDellaFinestra();
    }
    void TearDown() override {
        FMappa.reset();  // waits for its frames
        GetBeachDrawerThread().Attendi();
        TMappaDelProgettoTest::TearDown();
    }

    // As the window draws its map: every mark but the free-days bar (one day observed has none),
    // codes on free spots, the bitmap the renderer's own.
    static std::unique_ptr<TDisegnaInfo> InfoDellaFinestra() {
        auto info = disegno_test::Info();
        info->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
        disegno_test::OgniSegno(*info->FCfg);
        info->FCfg->FCella_MostraBarraGiorniLiberi = false;
        info->FCfg->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
        info->FPulisciBitmap = true;
        info->FBitmapSoloDelRenderer = true;
        return info;
    }

    // The frame after a merge given to the renderer's thread over the window's bitmap; returns
    // once its callback ran (a_prima runs between giving it and waiting, on this thread).
    void DopoUnaFusione(const QImage& a_bitmap, const std::function<void()>& a_prima = nullptr) {
        auto fatto = std::make_shared<std::promise<void>>();
        std::future<void> f = fatto->get_future();
        FMappa->DisegnaDopoUnaFusione(FInfo->CopiaPerDisegno(), FTopologia, FSpiaggia->Id, a_bitmap, 1, FFinestra,
                                      [fatto] { fatto->set_value(); });
        if (a_prima) a_prima();
        ASSERT_EQ(f.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)), std::future_status::ready);
    }

    // The state on show drawn whole by a new renderer on a new bitmap; the places of the given
    // spots on it.
    QImage Intero(const QStringList& a_posti = {}, std::vector<QRect>* a_rettangoli = nullptr) {
        TDisegnaSpiaggia nuovo;
        nuovo.SetQualiColori(1);
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test whole"_s);
        TBeachView_ReadResult* res = uso.Result();
        EXPECT_TRUE(res);
        if (!res) return QImage();
        std::lock_guard lb(res->BookingsLock());
        QImage bitmap;
        TDisegnaSpiaggia::PreparaBitmap(FInfo.get(), FSpiaggia, &bitmap);
        EXPECT_TRUE(nuovo.DisegnaSpiaggia(FInfo.get(), res->PeriodoDisegno(), res->StatoCelle(), res->Bookings(), FSpiaggia,
                                          &bitmap, res->GiorniLiberi()));
        if (a_posti.empty()) return bitmap;
        // The spots' places are kept by a drawing that draws spot moves (none here) too.
        const std::unique_ptr<TDisegnaInfo> conPosti = FInfo->CopiaPerDisegno();
        conPosti->FDraw_SpotDisplacements = true;
        QImage altra;
        TDisegnaSpiaggia::PreparaBitmap(conPosti.get(), FSpiaggia, &altra);
        EXPECT_TRUE(nuovo.DisegnaSpiaggia(conPosti.get(), res->PeriodoDisegno(), res->StatoCelle(), res->Bookings(), FSpiaggia,
                                          &altra, res->GiorniLiberi()));
        for (const QString& id : a_posti) {
            const TSlotPosition* p = nuovo.SlotPositionList()->Find_bySlotId_AsInt(TSlotIdAsNumberDict::Instance()->Get(id));
            EXPECT_TRUE(p) << id;
            // With the marks drawn around it (the booking's letter above, the unpaid symbol at a
            // corner), short of its neighbours.
            const QRect r = p ? p->Bounds.toAlignedRect() : QRect();
            const int m = r.width() / 2;
            if (a_rettangoli) a_rettangoli->push_back(r.adjusted(-m, -m, m, m));
        }
        return bitmap;
    }

    std::unique_ptr<TDisegnaInfo> FInfo;
    std::shared_ptr<std::recursive_mutex> FFinestra = std::make_shared<std::recursive_mutex>();
    std::unique_ptr<TBeachView_DisegnoDellaMappa> FMappa = std::make_unique<TBeachView_DisegnoDellaMappa>();
};

class MappaSulFiloDelRenderer : public TMappaDellaFinestraTest {
protected:
    void SetUp() override {
        TDisegnoTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(ImpostaFinestra(TopologiaDelleMappe(), kSpiaggiaId));

        auto bookings = PrenotazioniDelleMappe();
        FMossa = bookings->Find(kMossa)->DeepClone();
        const auto r = Stagione(D(7, 1), D(7, 31), std::move(bookings), FOsservato, kPosti);
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(r, kPosti), false);
    }

    // The window's own frame, drawn while it waits, under its lock and the bookings' lock.
    void Finestra(QImage& a_bitmap) {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test frame"_s);
        std::lock_guard lf(*FFinestra);
        TBeachView_ReadResult* res = uso.Result();
        ASSERT_TRUE(res);
        std::lock_guard lb(res->BookingsLock());
        if (a_bitmap.isNull()) TDisegnaSpiaggia::PreparaBitmap(FInfo.get(), FSpiaggia, &a_bitmap);
        TBeachView_Fotogramma esito;
        EXPECT_TRUE(FMappa->Disegna(FInfo.get(), res, FSpiaggia, &a_bitmap, 1, esito));
        EXPECT_TRUE(esito.Disegnato);
        EXPECT_TRUE(esito.Conti);
    }

    // The peer moved the booking to a_posto: its answer merged into the state on show.
    void Fusione(int a_posto, int64_t a_lastId) {
        std::vector<std::unique_ptr<TPrenotazione>> cambiate;
        cambiate.push_back(FMossa->DeepClone());
        for (TPosizioneSullaSpiaggia* p : cambiate.front()->PosizioniSullaSpiaggia()->ToArray()) p->CellaId = IdPosto(a_posto);
        const auto parsed = beach_view_test::RispostaEventi(cambiate, a_lastId);
        ASSERT_TRUE(parsed->GetSuccess());
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test merge"_s);
        auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
        ASSERT_TRUE(rl);
        ASSERT_EQ(rl->UnisciModificate(*parsed, &FOsservato, FFinestra.get()), 1);
        EXPECT_EQ(beach_view_test::StatoCella(*rl, IdPosto(a_posto)), TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero);
    }

    // The bands the renderer's last drawing drew again.
    static int BandeDelRenderer() {
        int bande = -1;
        GetBeachDrawerThread().Esegui([&] { bande = GetBeachDrawer()->BandeDelUltimoDisegno(); });
        return bande;
    }

    std::unique_ptr<TPrenotazione> FMossa;
    const TPeriodoDiOsservazione_SingoloGiorno FOsservato{D(7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno};
};

}  // namespace BeachView_DisegnoDellaMappa_Test_detail

using namespace BeachView_DisegnoDellaMappa_Test_detail;

TEST_F(MappaSulFiloDelRenderer, TheFrameAfterAMergeEqualsAWholeDrawingAndChangesOnlyTheMovedBookingsSpots) {
    QImage bitmap;
    Finestra(bitmap);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);
    const QImage prima = bitmap.copy();

    Fusione(kPrimo, 50);
    DopoUnaFusione(bitmap);
    // The window's bitmap is left alone until the window takes the frame.
    EXPECT_EQ(RigheDiverse(bitmap, prima), 0);
    TBeachView_Fotogramma esito;
    ASSERT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Fotogramma);
    EXPECT_TRUE(esito.Disegnato);
    EXPECT_TRUE(esito.Conti);
    EXPECT_EQ(FMappa->DisegnatiDopoUnaFusione(), 1);
    EXPECT_EQ(FMappa->Rinunce(), 0);
    // Only the bands of the two spots were drawn again.
    EXPECT_GT(BandeDelRenderer(), 0);
    EXPECT_LT(BandeDelRenderer(), kBande);

    std::vector<QRect> posti;
    const QImage intero = Intero({IdPosto(kSuo), IdPosto(kPrimo)}, &posti);
    EXPECT_EQ(RigheDiverse(bitmap, intero), 0);
    const TDove dove = DoveDiverse(prima, bitmap, posti[0], posti[1]);
    EXPECT_GT(dove.InA, 0);
    EXPECT_GT(dove.InB, 0);
    EXPECT_EQ(dove.Fuori, 0);
    // Taken once: nothing new afterwards.
    TBeachView_Fotogramma ancora;
    EXPECT_EQ(FMappa->Prendi(bitmap, ancora), TPreso::Niente);
    EXPECT_FALSE(ancora.Disegnato);
}

TEST_F(MappaSulFiloDelRenderer, AFrameNotTakenIsWhereTheNextOneGoesOnWhetherInTheBackgroundOrWhileTheWindowWaits) {
    QImage bitmap;
    Finestra(bitmap);
    const QImage prima = bitmap.copy();

    // Two merges, the first frame not taken: the second goes on from it, over the window's bitmap
    // that still shows the booking on its first spot, and draws only the bands of the second move.
    Fusione(kPrimo, 50);
    DopoUnaFusione(bitmap);
    Fusione(kSecondo, 51);
    DopoUnaFusione(bitmap);
    EXPECT_EQ(RigheDiverse(bitmap, prima), 0);
    TBeachView_Fotogramma esito;
    ASSERT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Fotogramma);
    EXPECT_EQ(FMappa->DisegnatiDopoUnaFusione(), 2);
    EXPECT_LT(BandeDelRenderer(), kBande);
    EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);
    EXPECT_GT(RigheDiverse(bitmap, prima), 0);

    // A third merge drawn in the background and not taken: the window's own frame draws on it,
    // with nothing left to draw again, and it is then no longer there to take.
    Fusione(kTerzo, 52);
    DopoUnaFusione(bitmap);
    const QImage primaDellaFinestra = bitmap.copy();
    Finestra(bitmap);
    EXPECT_EQ(BandeDelRenderer(), 0);
    EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);
    EXPECT_GT(RigheDiverse(bitmap, primaDellaFinestra), 0);
    TBeachView_Fotogramma dopo;
    EXPECT_EQ(FMappa->Prendi(bitmap, dopo), TPreso::Niente);
    EXPECT_EQ(FMappa->Rinunce(), 0);
}

// Once the window takes the frame after a merge, the bitmap it lets go is where the next frame
// after a merge is drawn (the rows changed since brought over), not on a new copy of the whole
// bitmap; each equals a whole drawing, also after the window's own frames in between, one of them
// drawn whole.
TEST_F(MappaSulFiloDelRenderer, TheNextFrameAfterAMergeIsDrawnOnTheBitmapTheWindowLetGo) {
    QImage bitmap;
    Finestra(bitmap);
    const qint64 primaBitmap = bitmap.cacheKey() >> 32;
    Fusione(kPrimo, 50);
    DopoUnaFusione(bitmap);
    TBeachView_Fotogramma esito;
    ASSERT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Fotogramma);
    const qint64 secondaBitmap = bitmap.cacheKey() >> 32;
    EXPECT_NE(secondaBitmap, primaBitmap);
    EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);

    struct TPasso {
        const char* Nome;
        int Posto;
        bool Intero;  // the window's own frame before the merge drawn whole
    };
    const TPasso passi[] = {{"a second move", kSecondo, false}, {"a third, after a whole frame", kTerzo, true},
                            {"back to its spot", kSuo, false}};
    qint64 lasciata = primaBitmap, tenuta = secondaBitmap;
    int64_t lastId = 51;
    for (const TPasso& p : passi) {
        SCOPED_TRACE(p.Nome);
        if (p.Intero) GetBeachDrawerThread().Esegui([] { GetBeachDrawer()->RidisegnaTutto(); });
        Finestra(bitmap);
        EXPECT_EQ(bitmap.cacheKey() >> 32, tenuta);
        Fusione(p.Posto, lastId++);
        DopoUnaFusione(bitmap);
        ASSERT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Fotogramma);
        EXPECT_EQ(bitmap.cacheKey() >> 32, lasciata);
        EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);
        std::swap(lasciata, tenuta);
    }
    EXPECT_EQ(FMappa->Rinunce(), 0);
}

TEST_F(MappaSulFiloDelRenderer, AFrameDrawnForABitmapTheWindowReplacedIsNotTaken) {
    QImage bitmap;
    Finestra(bitmap);
    Fusione(kPrimo, 50);
    DopoUnaFusione(bitmap);
    // The window made itself a new bitmap of the same size meanwhile.
    bitmap = QImage(bitmap.size(), bitmap.format());
    bitmap.fill(Qt::red);
    const qint64 chiave = bitmap.cacheKey();
    TBeachView_Fotogramma esito;
    EXPECT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Rinuncia);
    EXPECT_EQ(bitmap.cacheKey(), chiave);
    EXPECT_FALSE(esito.Disegnato);
    EXPECT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Niente);
    // The window's own frame then shows the merged state on its new bitmap.
    Finestra(bitmap);
    EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);
}

// The window holds its lock and then waits for the renderer's thread (as a frame of its own or a
// print does): the frame after the merge, waiting for that lock, gives up rather than hang both.
TEST_F(MappaSulFiloDelRenderer, AFrameWaitingForTheLockOfAWindowThatWaitsForTheRendererGivesUp) {
    struct TCaso {
        const char* Nome;
        void (*Aspetta)();
    };
    const TCaso casi[] = {
        {"Esegui", [] { GetBeachDrawerThread().Esegui([] {}); }},
        {"Attendi", [] { GetBeachDrawerThread().Attendi(); }},
    };
    QImage bitmap;
    Finestra(bitmap);
    int posto = kSuo;
    int64_t lastId = 50;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const QImage prima = bitmap.copy();
        const int rinunce = FMappa->Rinunce(), disegnati = FMappa->DisegnatiDopoUnaFusione();
        posto = posto == kPrimo ? kSecondo : kPrimo;
        Fusione(posto, ++lastId);
        // On a thread of its own, so that a hang shows as one here rather than as the suite's
        // time-out.
        std::promise<void> finito;
        std::future<void> fine = finito.get_future();
        std::thread finestra([&] {
            {
                std::lock_guard lf(*FFinestra);
                DopoUnaFusione(bitmap, c.Aspetta);
            }
            finito.set_value();
        });
        if (fine.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)) != std::future_status::ready) {
            ADD_FAILURE() << "the window and the renderer's thread wait for each other";
            std::abort();  // both threads are stuck: nothing after this could run
        }
        finestra.join();
        TBeachView_Fotogramma esito;
        EXPECT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Rinuncia);
        EXPECT_FALSE(esito.Disegnato);
        EXPECT_EQ(FMappa->Rinunce(), rinunce + 1);
        EXPECT_EQ(FMappa->DisegnatiDopoUnaFusione(), disegnati);
        EXPECT_EQ(RigheDiverse(bitmap, prima), 0);
        // The window draws the frame itself: the merged state.
        Finestra(bitmap);
        EXPECT_EQ(RigheDiverse(bitmap, Intero()), 0);
        EXPECT_GT(RigheDiverse(bitmap, prima), 0);
        EXPECT_EQ(FMappa->Prendi(bitmap, esito), TPreso::Niente);
    }
}

// The copy draws what the original draws, and keeps its selection, options and converter when the
// original changes afterwards.
TEST_F(MappaSulFiloDelRenderer, TheCopyForADrawingDrawsAsTheOriginalAndIsItsOwn) {
    struct TCaso {
        const char* Nome;
        std::function<void(TDisegnaInfo&)> Cambia;
    };
    const TCaso casi[] = {
        {"selection", [](TDisegnaInfo& i) { i.FCelleSelezionate->Add(QStringList{IdPosto(3), IdPosto(kSuo)}); }},
        {"options",
         [](TDisegnaInfo& i) {
             i.FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
             i.FCfg->FMostraSimboloDaPagare = false;
         }},
        {"converter",
         [](TDisegnaInfo& i) {
             i.FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels = 20;
             i.FConvertitoreMetriPixels->FDeviceScale = 2;
         }},
    };
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test copy"_s);
    TBeachView_ReadResult* res = uso.Result();
    ASSERT_TRUE(res);
    const auto disegna = [&](TDisegnaInfo& a_info) {
        TDisegnaSpiaggia renderer;
        renderer.SetQualiColori(1);
        std::lock_guard lb(res->BookingsLock());
        return disegno_test::Disegna(renderer, &a_info, FSpiaggia, res->StatoCelle(), res->PeriodoDisegno(), res->Bookings(),
                                     res->GiorniLiberi());
    };
    const QImage base = disegna(*InfoDellaFinestra());
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto originale = InfoDellaFinestra();
        c.Cambia(*originale);
        const QImage suo = disegna(*originale);
        EXPECT_GT(RigheDiverse(suo, base), 0);
        const std::unique_ptr<TDisegnaInfo> copia = originale->CopiaPerDisegno();
        EXPECT_EQ(RigheDiverse(disegna(*copia), suo), 0);
        // The original changed back, then gone: the copy still draws the change.
        const auto comEra = InfoDellaFinestra();
        *originale->FCfg = *comEra->FCfg;
        *originale->FConvertitoreMetriPixels = *comEra->FConvertitoreMetriPixels;
        originale->FCelleSelezionate->Clear();
        EXPECT_EQ(RigheDiverse(disegna(*originale), base), 0);
        originale.reset();
        EXPECT_EQ(RigheDiverse(disegna(*copia), suo), 0);
    }
}

namespace BeachView_DisegnoDellaMappa_Test_detail {

// A beach of 200 spots with a season of 10,000 bookings of one to three days (about one on each
// spot on any day), one day observed in its middle: enough bookings that a peer's 1,000 changes
// are put in step by step. The window draws frames of its own as it does (the bookings lock held
// while each reads) while the peer's answers are merged.
constexpr int kPostiGrandi = 200;  // 10 rows of 20
constexpr int kPrenotazioniGrandi = 10000;
const QString kSpiaggiaGrande = u"{SPG}"_s;

QString IdGrande(int a_n) { return u"{MG%1}"_s.arg(a_n, 3, 10, QChar(u'0')); }

class MappaDuranteLaFusione : public TMappaDellaFinestraTest {
protected:
    void SetUp() override {
        TDisegnoTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(ImpostaFinestra(
            Topologia({kSpiaggiaGrande, u"Lido grande"_s, u"{MGS}"_s, u"G"_s, 62, 34, kPostiGrandi, 20, IdGrande}),
            kSpiaggiaGrande));

        std::mt19937 rng(29);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        auto bookings = std::make_unique<TElencoDi_Prenotazione>();
        for (int i = 0; i < kPrenotazioniGrandi; ++i) {
            const TDateTime da = D(6, 1) + uni(0, 110), a = da + uni(0, 2);
            auto b = prenotazione_test::PrenotazioneSulPosto(u"{MGB%1}"_s.arg(i, 5, 10, QChar(u'0')), da, a,
                                                             IdGrande(uni(0, kPostiGrandi - 1)), kSpiaggiaGrande);
            disegno_test::OspiteACaso(*b, i, rng);
            // On the observed day first: the peer changes what the map shows.
            (da <= FGiorno && a >= FGiorno ? FDelGiorno : FAltre).push_back(b->Id);
            bookings->Add(std::move(b));
        }
        std::shuffle(FAltre.begin(), FAltre.end(), rng);
        for (const QString& id : FDelGiorno) FInOrdine.push_back(id);
        for (const QString& id : FAltre) FInOrdine.push_back(id);
        const auto r = Stagione(D(6, 1), D(9, 30), std::move(bookings), FOsservato, kPostiGrandi);
        r->PreparaIndiciPerISalvataggi();
        TBeachView_SharedState::Instance()->DataFromRep_Set(
            std::make_shared<TBeachView_ReadResult_Lettura>(r, kPostiGrandi), false);
    }

    // The window's own frame as it draws one: the frame takes the bookings lock while it reads.
    TBeachView_Fotogramma Finestra(QImage& a_bitmap) {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test frame"_s);
        TBeachView_ReadResult* res = uso.Result();
        TBeachView_Fotogramma esito;
        EXPECT_TRUE(res);
        if (!res) return esito;
        if (a_bitmap.isNull()) TDisegnaSpiaggia::PreparaBitmap(FInfo.get(), FSpiaggia, &a_bitmap);
        EXPECT_TRUE(FMappa->Disegna(FInfo.get(), res, FSpiaggia, &a_bitmap, 1, esito));
        return esito;
    }

    // The peer's answer: the first a_quante bookings (those of the observed day first), each moved
    // to another spot (one free on the observed day, while there are), the a_giro-th time.
    std::shared_ptr<IParseBookingEventsResult> Risposta(int a_quante, int a_giro) {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test answer"_s);
        std::lock_guard lb(uso.Result()->BookingsLock());
        QStringList libere;
        for (int n = 0; n < kPostiGrandi; ++n)
            if (beach_view_test::StatoCella(*uso.Result(), IdGrande(n)) ==
                TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera)
                libere << IdGrande(n);
        std::vector<std::unique_ptr<TPrenotazione>> cambiate;
        for (int k = 0; k < a_quante; ++k) {
            auto b = uso.Result()->Bookings()->Find(FInOrdine[size_t(k)])->DeepClone();
            const QString verso = k < libere.size() ? libere[(k + a_giro * 7) % libere.size()]
                                                    : IdGrande((k * 7 + 13 + a_giro * 31) % kPostiGrandi);
            for (TPosizioneSullaSpiaggia* p : b->PosizioniSullaSpiaggia()->ToArray()) p->CellaId = verso;
            cambiate.push_back(std::move(b));
        }
        return beach_view_test::RispostaEventi(cambiate, 100 + a_giro);
    }
    int32_t Unisci(IParseBookingEventsResult& a_risposta) {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test merge"_s);
        auto* rl = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
        return rl ? rl->UnisciModificate(a_risposta, &FOsservato, FFinestra.get()) : -1;
    }

    // The frame after the merge, given and taken as the window does.
    void DopoLaFusione(QImage& a_bitmap) {
        ASSERT_NO_FATAL_FAILURE(DopoUnaFusione(a_bitmap));
        TBeachView_Fotogramma esito;
        ASSERT_EQ(FMappa->Prendi(a_bitmap, esito), TPreso::Fotogramma);
    }

    const TDateTime FGiorno = D(7, 20);
    const TPeriodoDiOsservazione_SingoloGiorno FOsservato{D(7, 20), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno};
    QStringList FDelGiorno, FAltre, FInOrdine;
};

}  // namespace BeachView_DisegnoDellaMappa_Test_detail

// A peer's 1, 50 or 1,000 changes merged on another thread while the window draws frames of its
// own: each of those shows the state before the merge or after it, never part of it, and the frame
// after the merge equals, pixel for pixel, the same state drawn whole from the sources.
TEST_F(MappaDuranteLaFusione, FramesDuringAMergeShowItWholeOrNotAtAllAndTheFrameAfterItEqualsAWholeDrawing) {
    ASSERT_GE(FDelGiorno.size(), 50);
    QImage bitmap;
    (void)Finestra(bitmap);
    int giro = 0;
    for (const int quante : {1, 50, 1000}) {
        SCOPED_TRACE(quante);
        const std::shared_ptr<IParseBookingEventsResult> risposta = Risposta(quante, ++giro);
        ASSERT_TRUE(risposta->GetSuccess());
        const QImage prima = Intero();
        ASSERT_EQ(RigheDiverse(bitmap, prima), 0);
        std::atomic<bool> finita{false};
        int32_t unite = -1;
        std::thread coda([&] {
            unite = Unisci(*risposta);
            finita = true;
        });
        std::vector<QImage> durante;
        while (!finita) {
            (void)Finestra(bitmap);
            durante.push_back(bitmap.copy());
        }
        coda.join();
        ASSERT_EQ(unite, quante);
        const QImage dopo = Intero();
        EXPECT_GT(RigheDiverse(dopo, prima), 0);
        for (size_t i = 0; i < durante.size(); ++i)
            EXPECT_TRUE(RigheDiverse(durante[i], prima) == 0 || RigheDiverse(durante[i], dopo) == 0)
                << "frame " << i << " of " << durante.size() << " shows part of the merge";
        DopoLaFusione(bitmap);
        EXPECT_EQ(RigheDiverse(bitmap, dopo), 0);
        // And the window's next frame, with nothing left to read.
        (void)Finestra(bitmap);
        EXPECT_EQ(RigheDiverse(bitmap, dopo), 0);
    }
}

// Merges after merges on the queue's thread, each followed by the frame after it, while the window's
// thread draws without a pause (under the sanitizers: nothing read after it was freed): once they
// end, no spot shows a state older than the last merge.
TEST_F(MappaDuranteLaFusione, MergesAndFramesOnTwoThreadsLeaveNoStaleSpot) {
    QImage bitmap;
    (void)Finestra(bitmap);
    constexpr int kFusioni = 6;
    std::vector<std::shared_ptr<IParseBookingEventsResult>> risposte;
    for (int k = 0; k < kFusioni; ++k) risposte.push_back(Risposta(k % 2 ? 50 : 200, k % 3));
    std::atomic<int> fuse{0};
    std::atomic<bool> errore{false};
    std::thread coda([&] {
        for (auto& r : risposte) {
            if (Unisci(*r) <= 0) errore = true;
            ++fuse;
        }
    });
    int chieste = 0;
    std::shared_ptr<std::atomic<bool>> pronta;
    while (fuse < kFusioni || pronta) {
        (void)Finestra(bitmap);
        if (pronta && *pronta) {
            TBeachView_Fotogramma esito;
            QImage presa = bitmap;
            if (FMappa->Prendi(presa, esito) == TPreso::Fotogramma) bitmap = std::move(presa);
            pronta.reset();
        }
        if (!pronta && chieste < fuse) {
            chieste = fuse;
            pronta = std::make_shared<std::atomic<bool>>(false);
            FMappa->DisegnaDopoUnaFusione(FInfo->CopiaPerDisegno(), FTopologia, kSpiaggiaGrande, bitmap, 1, FFinestra,
                                          [p = pronta] { *p = true; });
        }
    }
    coda.join();
    EXPECT_FALSE(errore);
    const QImage dopo = Intero();
    DopoLaFusione(bitmap);
    EXPECT_EQ(RigheDiverse(bitmap, dopo), 0);
    (void)Finestra(bitmap);
    EXPECT_EQ(RigheDiverse(bitmap, dopo), 0);
}
