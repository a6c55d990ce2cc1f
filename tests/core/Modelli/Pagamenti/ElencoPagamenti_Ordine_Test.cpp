// The payments list sorted by date or by guest: guests and booking codes in the locale's order
// (accents, case, blanks, empty names), as a plain comparison of every pair with the collator
// puts them.
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <tuple>

#include "../PrenotazioneTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoPagamenti_Ordine_Test_detail {

using prenotazione_test::D;

// Pairs differ by accent, case, blank, apostrophe or leading digits only, where a plain comparison
// of code units and a collator disagree.
const char16_t* const kNomi[] = {u"Rossi",  u"rossi",   u"Rössi",  u"Élodie", u"Eva",     u"elena", u"Zeta",
                                 u"Ñandu",  u"Nandu",   u"",       u"de Luca", u"De Luca", u"Dè Luca", u"D'Amico",
                                 u"Amico",  u"ömer",    u"Omer",   u"Z",      u"a",       u"A",     u"10 Rossi",
                                 u"2 Rossi", u"Niccolò", u"Niccolo"};

// The sort keys of one list row, copied out so that the expected order can be built without the
// list's own comparison.
struct TRiga {
    int64_t Giorno;
    QString Ospite;
    QString Codice;
    int32_t Posizione;
};

class ElencoPagamenti_Ordine : public prenotazione_test::PrenotazioneTest,
                               public testing::WithParamInterface<QLocale::Language> {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // Set before the list is sorted and before the test makes its own collator, which takes
        // the default locale when constructed.
        QLocale::setDefault(GetParam() == QLocale::C ? QLocale::c() : QLocale(GetParam()));
        const int n = int(std::size(kNomi));
        // 24 names give 72 bookings. The step of 5 shares no factor with 24, so each name is used
        // exactly three times, in scattered order. For i = 5 the name is entry 25 % 24 = 1 and the
        // code is "24.9", from 35 % 13.
        for (int i = 0; i < 3 * n; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{O%1}"_s.arg(i);
            b->Codice = u"24.%1"_s.arg((i * 7) % 13);  // codes repeat across guests
            b->OspiteNome = QString::fromUtf16(kNomi[(i * 5) % n]);
            b->ImpostaPermanenza(D(7, 1), true, D(7, 3), true);
            for (int k = 0; k < 2; ++k) {
                auto p = std::make_unique<TPrenotazione_Pagamento>();
                p->Id = b->Id + u"-"_s + QString::number(k);
                p->PosizioneOrdinale = (i + k) % 3 + 1;
                // Days run from 1 to 4 July at 06:00, out of step with the numbers. For i = 3 the
                // first payment has number 1 on 4 July and the second number 2 on 1 July, so day
                // and number pull in different directions.
                p->DataOraRegistrazione = D(7, 1) + (i + k) % 4 + 0.25;
                p->DataOraOperazione = p->DataOraRegistrazione;
                p->Importo = Currency(10 + k);
                p->Causale = 1;
                b->GetPagamentiList()->Add(std::move(p));
            }
            FPrenotazioni.push_back(std::move(b));
        }
    }
    void TearDown() override {
        // The default locale belongs to the whole process and would otherwise carry over into
        // later tests.
        QLocale::setDefault(FDefault);
        PrenotazioneTest::TearDown();
    }
    QList<const TPrenotazione*> Tutte() const {
        QList<const TPrenotazione*> out;
        for (const auto& b : FPrenotazioni) out << b.get();
        return out;
    }
    // The time is cut off because the list is expected to order by day and then by the next key,
    // not by the hour.
    static QList<TRiga> Righe(const QList<TElencoPagamenti_Item*>& a_items) {
        QList<TRiga> out;
        for (const TElencoPagamenti_Item* i : a_items)
            out.append({int64_t(DateTimeCore::DateOf(i->PaymentDataOraRegistrazione)), i->GuestName, i->BookingCode,
                        i->FBookingPayment->PosizioneOrdinale});
        return out;
    }
    static QStringList Testo(const QList<TRiga>& a_righe) {
        QStringList out;
        for (const TRiga& r : a_righe)
            out << u"%1|%2|%3|%4"_s.arg(r.Giorno).arg(r.Ospite, r.Codice).arg(r.Posizione);
        return out;
    }
    // Takes the default locale when the fixture is constructed, before SetUp changes it.
    const QLocale FDefault;
    std::vector<std::unique_ptr<TPrenotazione>> FPrenotazioni;
};

TEST_P(ElencoPagamenti_Ordine, ByDateAndByGuestAsThePairwiseCollatorOrder) {
    TElencoPagamenti list;
    list.CreaRiepilogoPrenotazione(Tutte(), false);
    QCollator collator;
    // Keeps "Rossi" and "rossi" from comparing as equal, so their relative order is checked too.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto cmp = [&](const QString& a, const QString& b) { return collator.compare(a, b); };

    QList<TRiga> perData = Righe(list.ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Date, 0, 0));
    // 72 bookings with two payments each make 144 rows; bounds of 0 filter nothing out.
    ASSERT_EQ(perData.size(), qsizetype(FPrenotazioni.size() * 2));
    QList<TRiga> attesa = perData;
    // The sort starts from the list's own output and is stable, so rows with equal keys keep their
    // places. The two texts therefore differ only if the output breaks the order of day, guest and
    // number, and full ties are not held against it.
    std::stable_sort(attesa.begin(), attesa.end(), [&](const TRiga& x, const TRiga& y) {
        if (x.Giorno != y.Giorno) return x.Giorno < y.Giorno;
        if (const int c = cmp(x.Ospite, y.Ospite); c != 0) return c < 0;
        return x.Posizione < y.Posizione;
    });
    EXPECT_EQ(Testo(perData), Testo(attesa));

    QList<TRiga> perOspite = Righe(list.ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Guest, 0, 0));
    attesa = perOspite;
    // By guest the booking code comes before the day, and it goes through the collator like the
    // name.
    std::stable_sort(attesa.begin(), attesa.end(), [&](const TRiga& x, const TRiga& y) {
        if (const int c = cmp(x.Ospite, y.Ospite); c != 0) return c < 0;
        if (const int c = cmp(x.Codice, y.Codice); c != 0) return c < 0;
        if (x.Giorno != y.Giorno) return x.Giorno < y.Giorno;
        return x.Posizione < y.Posizione;
    });
    EXPECT_EQ(Testo(perOspite), Testo(attesa));
    // Every guest's rows together, the empty name first.
    ASSERT_FALSE(perOspite.isEmpty());
    EXPECT_TRUE(perOspite.first().Ospite.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locali, ElencoPagamenti_Ordine,
                         testing::Values(QLocale::Italian, QLocale::English, QLocale::German, QLocale::C),
                         [](const testing::TestParamInfo<QLocale::Language>& a_info) {
                             // The suffix becomes part of the test name, where googletest takes
                             // only letters, digits and underscores; these four languages give
                             // plain words.
                             return QLocale::languageToString(a_info.param).toStdString();
                         });

}  // namespace ElencoPagamenti_Ordine_Test_detail
