/*
 * Checks the controller that lends one shared booking view to one owner at a time. The
 * controller's state is static, so the fixture disposes of the view before and after each test and
 * installs a factory that counts the views it makes. The tests follow the cycle of lending,
 * releasing and disposing, and compare the messages of the exceptions thrown when a request is
 * refused. Releasing keeps the view for the next owner in the same window; only disposal lets
 * another window have one.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_SharedViewController_Test_detail {

namespace {

using C = TPOS_SharedViewController;

class TVistaDiProva : public IStatoSpiaggia_VistaAggiungiPO {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)>) override {}
    void PrimaDiChiamareFree() override { ++FLiberazioni; }
    void ImpostaDati(const TAggiungiPO_ImpostaDati&, const TInformazioniTopologia_PiuCelle*,
                     const TStatoPO_PiuCelle_UnGiorno*, const QString&, bool) override {}
    void ImpostaDati_UsaCOPIA(const QString&, const TStatoPO_PiuCelle_UnGiorno*,
                              const TInformazioniTopologia_PiuCelle*) override {}
    std::unique_ptr<TPrenotazione> TakeSavedBooking() override { return nullptr; }
    QWidget FWidget;
    int FLiberazioni = 0;
};

class VistaCondivisa : public testing::Test {
protected:
    void SetUp() override {
        C::ViewDispose();
        // The factory captures the fixture, so TearDown replaces it with null before the fixture
        // goes.
        C::ImpostaCreaVista([this](QWidget*) {
            ++FCreate;
            auto v = std::make_shared<TVistaDiProva>();
            FUltima = v;
            return v;
        });
    }
    void TearDown() override {
        C::ViewDispose();
        C::ImpostaCreaVista(nullptr);
    }
    // Returns the message of the Exception thrown, or an empty string if none was, so a missing
    // refusal shows up as a mismatch. Exceptions of other types pass through.
    static QString Errore(const std::function<void()>& a_fn) {
        try {
            a_fn();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
    QWidget FFinestra;
    int FCreate = 0;
    std::weak_ptr<TVistaDiProva> FUltima;
};

TEST_F(VistaCondivisa, OneOwnerAtATimeAndOnlyTheHolderReleases) {
    QWidget figlio(&FFinestra);
    const auto v = C::GetOrCreatePOSView(&figlio, C::Owner_StatoSpiaggia);
    ASSERT_TRUE(v);
    // The view is placed under the top window, not under the child widget that was passed, and it
    // is not shown yet.
    EXPECT_EQ(v->Widget()->parentWidget(), &FFinestra);
    EXPECT_FALSE(v->Widget()->isVisible());
    EXPECT_EQ(C::OwnerId(), C::Owner_StatoSpiaggia);

    EXPECT_EQ(Errore([&] { (void)C::GetOrCreatePOSView(&figlio, C::Owner_SchedaPrenotazione); }),
              u"[TPOS_SharedViewController] Owner: 2."_s);
    // Even the current holder cannot borrow the view a second time without releasing it first.
    EXPECT_EQ(Errore([&] { (void)C::GetOrCreatePOSView(&figlio, C::Owner_StatoSpiaggia); }),
              u"[TPOS_SharedViewController] Owner: 2."_s);

    C::ReleaseOwner(C::Owner_SchedaPrenotazione);  // not the holder: still lent
    EXPECT_EQ(C::OwnerId(), C::Owner_StatoSpiaggia);
    C::ReleaseOwner(C::Owner_StatoSpiaggia);
    EXPECT_EQ(C::OwnerId(), C::Owner_Nessuno);

    const auto again = C::GetOrCreatePOSView(&FFinestra, C::Owner_SchedaPrenotazione);
    EXPECT_EQ(again, v);  // the same view, made once
    EXPECT_EQ(FCreate, 1);
    C::ReleaseOwner(C::Owner_SchedaPrenotazione);
}

// Three requests fail in turn: a null object, an object without a window and a factory that
// returns no view. None of them may leave an owner or a view behind.
TEST_F(VistaCondivisa, FailuresLeaveTheOwnerAsItWas) {
    EXPECT_EQ(Errore([] { (void)C::GetOrCreatePOSView(nullptr, C::Owner_StatoSpiaggia); }), u"Error Message"_s);
    QObject senzaFinestra;
    EXPECT_EQ(Errore([&] { (void)C::GetOrCreatePOSView(&senzaFinestra, C::Owner_StatoSpiaggia); }),
              u"GetOrCreatePOSView() ParentForm is null!"_s);
    C::ImpostaCreaVista([](QWidget*) { return std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO>(); });
    EXPECT_EQ(Errore([&] { (void)C::GetOrCreatePOSView(&FFinestra, C::Owner_StatoSpiaggia); }),
              u"GetOrCreatePOSView() POSView is null!"_s);
    EXPECT_EQ(C::OwnerId(), C::Owner_Nessuno);
    EXPECT_FALSE(C::ViewExists());
}

TEST_F(VistaCondivisa, TheViewBelongsToOneWindowUntilDisposed) {
    const auto v = C::GetOrCreatePOSView(&FFinestra, C::Owner_StatoSpiaggia);
    C::ReleaseOwner(C::Owner_StatoSpiaggia);
    QWidget altra;
    EXPECT_EQ(Errore([&] { (void)C::GetOrCreatePOSView(&altra, C::Owner_SchedaPrenotazione); }),
              u"SharedViewController.GetOrCreatePOSView"_s);
    EXPECT_EQ(C::OwnerId(), C::Owner_Nessuno);

    (void)C::GetOrCreatePOSView(&FFinestra, C::Owner_StatoSpiaggia);
    // Disposal works while the view is still lent and clears the owner too.
    C::ViewDispose();
    EXPECT_EQ(C::OwnerId(), C::Owner_Nessuno);
    EXPECT_FALSE(C::ViewExists());
    // The local pointer keeps the disposed view alive, so its counter and its detached widget can
    // still be read.
    EXPECT_EQ(static_cast<TVistaDiProva*>(v.get())->FLiberazioni, 1);
    EXPECT_EQ(v->Widget()->parentWidget(), nullptr);

    const auto nuova = C::GetOrCreatePOSView(&altra, C::Owner_SchedaPrenotazione);
    EXPECT_NE(nuova, v);
    EXPECT_EQ(nuova->Widget()->parentWidget(), &altra);
    // One view for each window: the second loan in the first window reused the existing one.
    EXPECT_EQ(FCreate, 2);
    C::ViewDispose();  // before its window goes
}

}  // namespace

}  // namespace POS_SharedViewController_Test_detail
