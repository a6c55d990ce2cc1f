/*
 * Tests what becomes of the bookings when beaches are deleted from the grid. The spots of the
 * deleted beaches are first collected from the topology into a set, and the bookings in a real
 * test database are then compared with that set. A booking goes when all its spots are in the set,
 * is kept whole when it also has a spot elsewhere, and is reported with a reason when the
 * controller refuses to delete it. A forwarding controller provides that refusal for one chosen
 * booking.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include "../../Data/BookingDbTestSupport.h"
#include "../../Modelli/GridEditor/GridEditorFixture.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "App/GridEditor/TGridEditor_EliminaSpiagge_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using booking_db_test::Booking;
using booking_db_test::D;

// A controller that refuses to delete one booking and passes everything else on.
class TRifiutaUna final : public IBookingRepositoryController {
public:
    // Shares ownership of the wrapped controller, so the one of the fixture stays usable beside
    // this one and both work on the same bookings.
    TRifiutaUna(std::shared_ptr<IBookingRepositoryController> a_vero, QString a_id) : F(std::move(a_vero)), FId(std::move(a_id)) {}
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& a, QString& e) override { return F->LeggiPODalRepository_Copia(a, e); }
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& a, QString& e) override { return F->LeggiPODalRepository_Copia_Retry(a, e); }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override { return F->CreateSaveBookingParamsBuilder(); }
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& p) override { return F->SaveBooking(p); }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateUpdateBookingParamsBuilder() override { return F->CreateUpdateBookingParamsBuilder(); }
    std::shared_ptr<ISaveBookingResult> UpdateBooking(const std::shared_ptr<ISaveBookingParams>& p) override { return F->UpdateBooking(p); }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_TrasformaInOccupazione(const QString& a) override { return F->ModificaPONelRepository_TrasformaInOccupazione(a); }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_Set_CheckOut(const QString& a) override { return F->ModificaPONelRepository_Set_CheckOut(a); }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(const QString& a) override {
        return F->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(a);
    }
    std::shared_ptr<ISaveBookingResult> Repository_ChangeState(const QString& a, TPOTipo_Enum s, bool sp, bool p) override { return F->Repository_ChangeState(a, s, sp, p); }
    std::shared_ptr<ISaveBookingResult> Repository_SetPagato(const QString& a, bool p, const QString& d) override { return F->Repository_SetPagato(a, p, d); }
    std::shared_ptr<ISaveBookingResult> Repository_ToggleIsSettled(const QString& a, const QString& d) override { return F->Repository_ToggleIsSettled(a, d); }
    std::shared_ptr<ISaveBookingResult> UpdateBooking_Set_NoShow(const QString& a, const QString& s, const QString& d, TDateTime o) override {
        return F->UpdateBooking_Set_NoShow(a, s, d, o);
    }
    bool ExecuteBookingActionMessage(TBookingActionMessage* m) override { return F->ExecuteBookingActionMessage(m); }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString& a, int32_t n) override {
        return F->ModificaPONelRepository_SpotDisplacement_Done(a, n);
    }
    bool Repository_Delete(const QString& a, QString& e) override {
        // The refusal happens before the real controller is called, so the booking is still in the
        // database afterwards and the test can look for it there. Other ids are really deleted.
        if (a == FId) {
            e = u"La prenotazione è bloccata."_s;
            return false;
        }
        return F->Repository_Delete(a, e);
    }

private:
    std::shared_ptr<IBookingRepositoryController> F;
    QString FId;
};

class EliminaSpiagge : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The database fixture is a member and so is already set up when these services are asked
        // for.
        Ctrl = AppServices().CreateBookingRepositoryController();
        Repo = AppServices().CreateClientSideRepository();
        Topologia = GridEditorFixture::CreaTopologia();
    }
    // A booking on the given spots.
    QString Store(const QString& a_codice, const QStringList& a_celle) {
        // The list must hold at least one spot, as the first one makes the booking. Two ids give
        // one booking with two positions, both from 1 to 3 July.
        auto b = Booking(a_codice, D(7, 1), D(7, 3), a_celle.first());
        for (int i = 1; i < a_celle.size(); ++i) {
            // A further spot is a deep copy of the first position with another cell id, so it
            // keeps the same dates and the other data.
            auto p = b->PosizioniSullaSpiaggia()->List().front()->DeepClone();
            p->CellaId = a_celle[i];
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
        }
        auto builder = Ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(b));
        auto result = Ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(result->GetSuccess()) << result->GetErrorMessage().toStdString();
        // The id is taken from the saved booking, since the tests look bookings up by id and not
        // by code. An empty id marks a failed save, which has been reported by then.
        return result->GetSuccess() ? result->GetSavedBookingRef()->Id : QString();
    }
    bool Esiste(const QString& a_id) {
        // The error text is dropped: a null result is answer enough for these tests.
        QString e;
        return Ctrl->LeggiPODalRepository_Copia(a_id, e) != nullptr;
    }
    // Declared first so that it is destroyed last, after the controller and the repository that
    // work on its database.
    booking_db_test::TBookingDbFixture Db;
    std::shared_ptr<IBookingRepositoryController> Ctrl;
    std::shared_ptr<IClientSideRepository> Repo;
    std::unique_ptr<TTopologia> Topologia;
};

TEST_F(EliminaSpiagge, BookingsOnlyOnTheDeletedBeachGoAndOnesAlsoOnAKeptBeachStayWhole) {
    const QSet<QString> celle = TGridEditor_EliminaSpiagge::CelleDelleSpiagge(Topologia.get(), {GridEditorFixture::kSpiaggiaId});
    ASSERT_TRUE(celle.contains(GridEditorFixture::SpotId(1)));
    ASSERT_TRUE(celle.contains(GridEditorFixture::SpotId(2)));  // hidden spots too
    // Both spots lie on the deleted beach, so nothing is left to keep this booking for.
    const QString soloQui = Store(u"C1"_s, {GridEditorFixture::SpotId(1), GridEditorFixture::SpotId(3)});
    // The second id belongs to no beach of the topology. It counts as a spot that stays just
    // because it is not in the set.
    const QString dueSpiagge = Store(u"C2"_s, {GridEditorFixture::SpotId(11), u"{ALTRA-SPIAGGIA-1}"_s});
    const QString altrove = Store(u"C3"_s, {u"{ALTRA-SPIAGGIA-2}"_s});

    const auto esito = TGridEditor_EliminaSpiagge::EliminaPrenotazioni(*Repo, *Ctrl, celle);
    EXPECT_TRUE(esito.Ok()) << esito.Messaggio().toStdString();
    EXPECT_TRUE(esito.Messaggio().isEmpty());
    // The lists hold ids. The booking that lies wholly elsewhere appears in neither list, as it
    // has nothing to do with the deletion.
    EXPECT_EQ(esito.Eliminate, QStringList{soloQui});
    EXPECT_EQ(esito.Mantenute, QStringList{dueSpiagge});
    EXPECT_FALSE(Esiste(soloQui));
    EXPECT_TRUE(Esiste(dueSpiagge));
    EXPECT_TRUE(Esiste(altrove));
    QString e;
    // The kept booking still has its spot on the deleted beach; it is not cut down to the spots
    // that remain.
    EXPECT_EQ(Ctrl->LeggiPODalRepository_Copia(dueSpiagge, e)->PosizioniSullaSpiaggia()->List().size(), 2u);
}

TEST_F(EliminaSpiagge, ABookingTheRepositoryRefusesIsReportedWithItsReason) {
    const QSet<QString> celle = TGridEditor_EliminaSpiagge::CelleDelleSpiagge(Topologia.get(), {GridEditorFixture::kSpiaggiaId});
    const QString bloccata = Store(u"C7"_s, {GridEditorFixture::SpotId(1)});
    const QString libera = Store(u"C8"_s, {GridEditorFixture::SpotId(3)});
    // The deletion gets this wrapper, while Esiste goes on asking the real controller.
    TRifiutaUna ctrl(Ctrl, bloccata);
    const auto esito = TGridEditor_EliminaSpiagge::EliminaPrenotazioni(*Repo, ctrl, celle);
    EXPECT_FALSE(esito.Ok());
    // One refusal does not stop the run: the other booking is deleted all the same.
    EXPECT_EQ(esito.Eliminate, QStringList{libera});
    // A refused booking is listed by its code, followed by the controller's reason, and not by its
    // id as in the other lists.
    EXPECT_EQ(esito.Rifiutate, QStringList{u"C7: La prenotazione è bloccata."_s});
    EXPECT_TRUE(esito.Messaggio().contains(u"C7: La prenotazione è bloccata."_s));
    EXPECT_TRUE(Esiste(bloccata));
    EXPECT_FALSE(Esiste(libera));
}

TEST_F(EliminaSpiagge, TheTopologyFileAfterwardsHoldsOnlyTheBeachesThatStay) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"topologia.json"_s);
    // The spots must be collected before the beach is deleted, because the topology no longer
    // knows them afterwards.
    const QSet<QString> celle = TGridEditor_EliminaSpiagge::CelleDelleSpiagge(Topologia.get(), {GridEditorFixture::kSpiaggiaId});
    const int prima = Topologia->Spiagge()->Count();
    Topologia->Spiagge()->Delete(GridEditorFixture::kSpiaggiaId);
    ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(Topologia.get(), file));
    const QString id = Store(u"C9"_s, {GridEditorFixture::SpotId(4)});
    // The beach has already gone from the topology, so the deletion works from the set alone.
    const auto esito = TGridEditor_EliminaSpiagge::EliminaPrenotazioni(*Repo, *Ctrl, celle);
    EXPECT_EQ(esito.Eliminate, QStringList{id});
    const auto letta = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(file);
    ASSERT_NE(letta, nullptr);
    // Reading the file back shows that one beach is missing from what was saved, not merely from
    // the topology in memory.
    EXPECT_EQ(letta->Spiagge()->Count(), prima - 1);
    EXPECT_EQ(letta->Spiagge()->Find(GridEditorFixture::kSpiaggiaId), nullptr);
    // Nothing to delete for no spots: nothing read, nothing reported.
    const auto vuoto = TGridEditor_EliminaSpiagge::EliminaPrenotazioni(*Repo, *Ctrl, {});
    EXPECT_TRUE(vuoto.Ok());
    EXPECT_TRUE(vuoto.Eliminate.isEmpty());
}

}  // namespace
