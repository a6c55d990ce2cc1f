// The guest card of the day's all-spots grid against a fake customer-list repository: a save
// stores only the name and the flags into the booking as stored now (a payment made meanwhile
// survives), an empty name is refused, a failed store is told with the repository's reason, the
// mail body's lines, and the links handed to the system.
#include <gtest/gtest.h>

#include <QLocale>
#include <map>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "App/ArriviEPartenze/GuestCard_Controller_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"

using namespace Qt::StringLiterals;

namespace GuestCard_Controller_Test_detail {
namespace {

using prenotazione_test::C;
using prenotazione_test::D;

// The stored bookings, with switches to make an update fail. It is held by shared pointer so that
// the test and the repositories made for the controller work on the same data.
struct TArchivio {
    std::map<QString, std::unique_ptr<TPrenotazione>> Bookings;
    bool UpdateOk = true;
    QString UpdateMessage;
    // Counts the attempts, refused ones included, so 0 proves that the repository was not asked to
    // store.
    int Updates = 0;
};

// Bookings are cloned on the way in and on the way out, as with a real store: a change to the
// controller's copy reaches the archive only through UpdateBooking, and a change in the archive
// reaches the controller only by reading again.
class TFakeRepository : public IRepository_CustomerList {
public:
    explicit TFakeRepository(std::shared_ptr<TArchivio> a) : A(std::move(a)) {}
    // This and the next method are stubs that the interface requires.
    std::unique_ptr<TCustomerRowVM_List> SelectAll_AsRowViewModel(TDateTime) override { return nullptr; }
    bool Update_RowVM(const TCustomerRowVM*, QString&) override { return false; }
    // An unknown id gives null, which is how a deleted booking looks to the controller.
    std::unique_ptr<TPrenotazione> SelecteBooking(const QString& id) override {
        auto it = A->Bookings.find(id);
        return it == A->Bookings.end() ? nullptr : it->second->DeepClone();
    }
    bool UpdateBooking(TPrenotazione* b, QString& m) override {
        ++A->Updates;
        // A refusal gives the reason and leaves the archive as it was.
        if (!A->UpdateOk) {
            m = A->UpdateMessage;
            return false;
        }
        // Replaces the booking with the same id, or adds it if there is none. The caller keeps its
        // own object.
        A->Bookings[b->Id] = b->DeepClone();
        return true;
    }
    std::shared_ptr<TArchivio> A;
};

class SchedaOspite : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A stay from 10 to 12 July with 80 still due, which the tests below start from.
        auto b = prenotazione_test::Prenotazione(D(7, 10), D(7, 12));
        b->Id = u"{B}"_s;
        b->Codice = u"P-17"_s;
        b->OspiteNome = u"Rossi"_s;
        b->SetOspiteTelefono(u"+39 333 1"_s);
        b->SetOspiteEmail(u"rossi@example.it"_s);
        b->TotaleResiduo = C("80");
        b->ClienteNellaPO()->DomiciliatoPresso = u"Hotel Mare"_s;
        b->ClienteNellaPO()->CustomerFlag_Star = true;
        // The id can still be read for the key, as std::move by itself moves nothing. After the
        // assignment the archive owns the booking and b is null.
        FArchivio->Bookings[b->Id] = std::move(b);
    }
    // The first function makes a new repository over the same archive whenever the controller asks
    // for one. The second records the link in place of opening it and reports success. It holds
    // this, so the controller must not outlive the fixture.
    TGuestCard_Controller Card() {
        return TGuestCard_Controller([a = FArchivio] { return std::make_shared<TFakeRepository>(a); },
                                     [this](const QString& l) {
                                         FLinks << l;
                                         return true;
                                     });
    }
    std::shared_ptr<TArchivio> FArchivio = std::make_shared<TArchivio>();
    QStringList FLinks;
};

TEST_F(SchedaOspite, ASaveKeepsWhatWasStoredSinceTheCardWasLoaded) {
    TGuestCard_Controller c = Card();
    ASSERT_TRUE(c.Load(u"{B}"_s));
    const TGuestCard_View v = c.View();
    EXPECT_EQ(v.Name, u"Rossi"_s);
    EXPECT_EQ(v.Lodging, u"Hotel Mare"_s);
    EXPECT_EQ(v.Dates, u"10/07/2024 - 12/07/2024"_s);
    EXPECT_TRUE(v.Flags.Star);
    EXPECT_FALSE(v.Flags.Pin);
    // Meanwhile the desk takes a payment on the same booking.
    FArchivio->Bookings[u"{B}"_s]->TotalePagato = C("80");
    // Paid in the archive only: the card still has its clone with 80 due, and storing that clone
    // whole would undo the payment.
    FArchivio->Bookings[u"{B}"_s]->TotaleResiduo = C("0");
    QString err;
    // The four flags replace the stored ones and are not added to them: the star set in SetUp is
    // cleared, while the pin and the report flag are set.
    ASSERT_TRUE(c.Save(u"Rossi Mario"_s, {true, true, false, false}, err)) << qPrintable(err);
    const TPrenotazione& s = *FArchivio->Bookings[u"{B}"_s];
    EXPECT_EQ(s.TotalePagato, C("80"));
    EXPECT_EQ(s.TotaleResiduo, C("0"));
    EXPECT_EQ(s.OspiteNome, u"Rossi Mario"_s);
    // The name is kept in two places, and a save has to write both.
    EXPECT_EQ(s.ClienteNellaPO()->NomeVisualizzato, u"Rossi Mario"_s);
    EXPECT_TRUE(s.ClienteNellaPO()->CustomerFlag_Pin);
    EXPECT_TRUE(s.ClienteNellaPO()->FlagSegnalato);
    EXPECT_FALSE(s.ClienteNellaPO()->CustomerFlag_Star);
    // The mask on the booking repeats the customer's flags, so it has to be made again after they
    // change.
    EXPECT_EQ(s.OspiteFlag, int32_t(s.ClienteNellaPO()->Flags_to_Mask()));
    EXPECT_EQ(c.Booking()->TotalePagato, C("80"));  // the card shows the stored booking now
}

TEST_F(SchedaOspite, AnEmptyNameOrAFailedStoreIsRefusedWithItsMessage) {
    TGuestCard_Controller c = Card();
    ASSERT_TRUE(c.Load(u"{B}"_s));
    QString err;
    // Refused before the repository is asked to store anything, as the count of 0 shows.
    EXPECT_FALSE(c.Save(QString(), {}, err));
    EXPECT_EQ(err, u"Nome ospite obbligatorio."_s);
    EXPECT_EQ(FArchivio->Updates, 0);
    FArchivio->UpdateOk = false;
    FArchivio->UpdateMessage = u"Database bloccato"_s;
    EXPECT_FALSE(c.Save(u"Neri"_s, {}, err));
    // The repository's reason follows the fixed heading on a line of its own.
    EXPECT_EQ(err, u"Errore durante l'aggiornamento della scheda cliente.\nDatabase bloccato"_s);
    EXPECT_EQ(FArchivio->Bookings[u"{B}"_s]->OspiteNome, u"Rossi"_s);
    // Deleted meanwhile: nothing stored, the reason told.
    FArchivio->UpdateOk = true;
    // The fake would accept an update and add the booking again, so the refusal has to come from
    // reading it first and finding nothing.
    FArchivio->Bookings.clear();
    EXPECT_FALSE(c.Save(u"Neri"_s, {}, err));
    EXPECT_TRUE(err.startsWith(u"Errore durante l'aggiornamento della scheda cliente.\n"_s));
    EXPECT_FALSE(c.Load(u"{B}"_s));
    EXPECT_FALSE(c.Load(QString()));
}

TEST_F(SchedaOspite, TheSaveQuestionNamesTheGuest) {
    EXPECT_EQ(TGuestCard_Controller::SaveQuestion(u"Rossi"_s),
              u"La scheda ospite \"Rossi\" è stata modificata.\n\nSalvare le modifiche apportate ?"_s);
    // Without a name the question shows a placeholder between the quotes.
    EXPECT_EQ(TGuestCard_Controller::SaveQuestion(QString()),
              u"La scheda ospite \"(nome non specificato)\" è stata modificata.\n\nSalvare le modifiche apportate ?"_s);
}

TEST_F(SchedaOspite, TheMailBodyTellsTheStayAndWhatIsDueOnlyToWhoMaySeeAmounts) {
    TPrenotazione& b = *FArchivio->Bookings[u"{B}"_s];
    // Prepara changes a copy of the booking, and Atteso is the whole body expected for it, blank
    // lines included.
    struct TCaso {
        const char* Nome;
        std::function<void(TPrenotazione&)> Prepara;
        bool PuoVedere;
        QString Atteso;
    };
    const QString testa = u"Spett. Rossi\n\nTelefono: +39 333 1\n\nPrenotazione P-17\n\n"_s;
    const QString soggiorno = u"  arrivo: 10/07/2024, partenza: 12/07/2024\n\n"_s;
    // The amount is told only when the reader may see it, the booking is not paid and something is
    // due. "Paid" sets just the flag and leaves 80 due, so the flag alone is enough to drop the
    // line. A stay that starts and ends on the same day gets one "giorno" line, and a missing
    // phone takes its blank line away with it.
    const std::vector<TCaso> casi = {
        {"Due", [](TPrenotazione&) {}, true, testa + soggiorno + u"  da pagare: "_s + Format(u"%m"_s, {C("80")}) + u"\n\n"_s},
        {"DueButNoRight", [](TPrenotazione&) {}, false, testa + soggiorno},
        {"Paid", [](TPrenotazione& p) { p.Pagato = true; }, true, testa + soggiorno},
        {"OneDay", [](TPrenotazione& p) { p.ImpostaPermanenza(D(7, 10), true, D(7, 10), true); p.TotaleResiduo = C("0"); },
         true, testa + u"  giorno: 10/07/2024\n\n"_s},
        {"NoPhone", [](TPrenotazione& p) { p.SetOspiteTelefono(QString()); p.TotaleResiduo = C("0"); }, true,
         u"Spett. Rossi\n\nPrenotazione P-17\n\n"_s + soggiorno},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // A fresh clone for each case, so the changes of one don't reach the next.
        auto copia = b.DeepClone();
        c.Prepara(*copia);
        EXPECT_EQ(TGuestCard_Controller::MailBody(*copia, c.PuoVedere), c.Atteso);
    }
}

TEST_F(SchedaOspite, TheLinksGoToTheSystemAndAMissingAddressOrNumberIsTold) {
    TGuestCard_Controller c = Card();
    QString msg;
    c.Call(msg);  // nothing loaded: nothing happens
    EXPECT_TRUE(FLinks.isEmpty());
    ASSERT_TRUE(c.Load(u"{B}"_s));
    c.Call(msg);
    EXPECT_TRUE(msg.isEmpty());
    // False withholds the amounts: 80 is due, yet the body must not mention it.
    c.WriteMail(false, msg);
    EXPECT_TRUE(msg.isEmpty());
    ASSERT_EQ(FLinks.size(), 2);
    EXPECT_EQ(FLinks[0], u"skype:+39 333 1?call"_s);
    // The body is percent-encoded, a space as %20 and a line break as %0A, while the number in the
    // call link above keeps its spaces.
    EXPECT_TRUE(FLinks[1].startsWith(u"mailto:rossi@example.it?subject=&body=Spett.%20Rossi%0A%0A"_s)) << qPrintable(FLinks[1]);
    EXPECT_FALSE(FLinks[1].contains(u"pagare"_s));

    FArchivio->Bookings[u"{B}"_s]->SetOspiteEmail(QString());
    FArchivio->Bookings[u"{B}"_s]->SetOspiteTelefono(QString());
    // The card has its own copy, so it must be loaded again to see the contacts removed from the
    // archive.
    ASSERT_TRUE(c.Load(u"{B}"_s));
    c.Call(msg);
    EXPECT_EQ(msg, u"Numero di telefono assente."_s);
    // Without a number no link is opened, so the count stays at 2.
    EXPECT_EQ(FLinks.size(), 2);
    c.WriteMail(true, msg);
    EXPECT_EQ(msg, u"Indirizzo e-mail assente."_s);
    ASSERT_EQ(FLinks.size(), 3);  // the draft opens all the same, without a recipient
    EXPECT_TRUE(FLinks[2].startsWith(u"mailto:?subject=&body="_s)) << qPrintable(FLinks[2]);
    // This time the amounts may be seen, and the 80 still due brings the line back.
    EXPECT_TRUE(FLinks[2].contains(u"da%20pagare"_s));
}

}  // namespace
}  // namespace GuestCard_Controller_Test_detail
