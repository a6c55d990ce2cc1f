// A row of the bookings table made a booking by a selection of many rows (one stock for all of
// them) gives the booking the plain conversion gives, text for text: its own texts (id, code,
// guest name) laid in blocks shared with the stock's next bookings and the repeated ones (users,
// package, customer, account, price list) shared among the stock's bookings, each text still a
// string of its own.
#include <gtest/gtest.h>

#include <QUuid>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingRowSharedTexts_Test_detail {

TDateTime DTm(int y, int mo, int d, int h = 0, int mi = 0) { return DateTimeCore::EncodeDateTime(y, mo, d, h, mi, 0, 0); }

QUuid Guid(int a_n) { return QUuid(u"{00000000-0000-4000-8000-%1}"_s.arg(a_n, 12, 10, QLatin1Char('0'))); }

// The row of a booking with the given texts (a null QString: a NULL column) and GUIDs.
std::unique_ptr<TDBRec_PO> Row(int a_n, const QString& a_codice, const QString& a_nome, const QString& a_utente,
                               int a_cliente, int a_pacchetto) {
    TPrenotazione b;
    b.Id = Guid(100000 + a_n).toString(QUuid::WithBraces).toUpper();
    b.ImpostaPermanenza(DTm(2024, 7, 1), true, DTm(2024, 7, 3), true);
    auto spot = std::make_unique<TPosizioneSullaSpiaggia>();
    spot->CellaId = u"{SPOT-%1}"_s.arg(a_n % 3);
    spot->DataDa = DTm(2024, 7, 1);
    spot->DataA = DTm(2024, 7, 3);
    b.PosizioniSullaSpiaggia()->Add(std::move(spot));
    auto r = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(b);
    r->Codice = a_codice;
    r->OspiteNome = a_nome;
    r->CreataDa = a_utente;
    r->ModificatoDa = a_utente;
    r->ClienteId = a_cliente ? Guid(a_cliente) : QUuid();
    r->PacchettoId = a_pacchetto ? Guid(a_pacchetto) : QUuid();
    r->ContoId = a_cliente ? Guid(50000 + a_cliente) : QUuid();
    r->ListinoId = a_pacchetto ? Guid(60000 + a_pacchetto) : QUuid();
    return r;
}

std::unique_ptr<TPrenotazione> ThroughTheStock(const TDBRec_PO& a_row, TCalvexa_Prenotazione_JsonReader_Scorta& a_scorta) {
    return TPrenotazione_RepEmbedded_Conversione::Record_to_Model_Tolerant(a_row, a_row.Dati.toUtf8(), &a_scorta);
}

void ExpectSameTexts(const TPrenotazione& a_plain, const TPrenotazione& a_stock) {
    EXPECT_EQ(TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(&a_stock, true),
              TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(&a_plain, true));
    for (auto field : {&TPrenotazione::Id, &TPrenotazione::Codice, &TPrenotazione::OspiteNome, &TPrenotazione::PacchettoId}) {
        EXPECT_EQ(a_stock.*field, a_plain.*field);
        EXPECT_EQ((a_stock.*field).isNull(), (a_plain.*field).isNull());
    }
    EXPECT_EQ(a_stock.CreatoDa(), a_plain.CreatoDa());
    EXPECT_EQ(a_stock.ModificatoDa(), a_plain.ModificatoDa());
    EXPECT_EQ(a_stock.OspiteId(), a_plain.OspiteId());
    EXPECT_EQ(a_stock.ContoId(), a_plain.ContoId());
    EXPECT_EQ(a_stock.ListinoId(), a_plain.ListinoId());
    EXPECT_EQ(a_stock.DanniDiLettura(), a_plain.DanniDiLettura());
}

class BookingRowSharedTexts : public testing::Test {
protected:
    void SetUp() override { TClock::SetFixedNow(DTm(2024, 7, 10, 10, 30)); }
    void TearDown() override { TClock::SetFixedNow(0); }
};

// Empty and NULL columns among full ones: each booking as the plain conversion gives it.
TEST_F(BookingRowSharedTexts, EveryRowReadsAsThePlainConversion) {
    struct TCase {
        QString Codice, Nome, Utente;
        int Cliente, Pacchetto;
    };
    const std::vector<TCase> cases = {
        {u"B000001"_s, u"Rossi Mario"_s, u"operatore"_s, 1, 1},
        {u"B000002"_s, QString(), QString(), 0, 0},
        {QString(), u"Bianchi"_s, u""_s, 2, 0},
        {u""_s, u""_s, u"operatore"_s, 0, 2},
        {u"B000005"_s, u"Àlvaro Ñúñez 😀"_s, u"cassa"_s, 1, 2},
    };
    TCalvexa_Prenotazione_JsonReader_Scorta scorta;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const TCase& c = cases[i];
        const auto row = Row(int(i), c.Codice, c.Nome, c.Utente, c.Cliente, c.Pacchetto);
        ExpectSameTexts(*TPrenotazione_RepEmbedded_Conversione::Record_to_Model(*row), *ThroughTheStock(*row, scorta));
    }
}

// The texts of one booking lie in one block: changing one, or letting the booking go while copies
// of its texts are still held, leaves every other text as it was.
TEST_F(BookingRowSharedTexts, TextsOfOneBookingChangeAndOutliveItOneByOne) {
    TCalvexa_Prenotazione_JsonReader_Scorta scorta;
    const auto row = Row(7, u"B000007"_s, u"Verdi Anna"_s, u"operatore"_s, 3, 4);
    const QString id = row->POId.toString(QUuid::WithBraces).toUpper();
    auto b = ThroughTheStock(*row, scorta);
    ASSERT_EQ(b->Id, id);
    b->Codice.append(u"-X"_s);
    b->OspiteNome.prepend(u"Sig.ra "_s);
    b->Id.replace(1, 8, u"FFFFFFFF"_s);
    EXPECT_EQ(b->Codice, u"B000007-X"_s);
    EXPECT_EQ(b->OspiteNome, u"Sig.ra Verdi Anna"_s);
    EXPECT_EQ(b->Id, u"{FFFFFFFF"_s + id.mid(9));

    auto again = ThroughTheStock(*row, scorta);
    const QString codice = again->Codice;
    QString nome = again->OspiteNome;
    again.reset();
    EXPECT_EQ(codice, u"B000007"_s);
    EXPECT_EQ(nome, u"Verdi Anna"_s);
    // The last holder of the block grows in place or moves out: either way the text is whole.
    nome.append(QString(200, u'z'));
    EXPECT_EQ(nome.left(11), u"Verdi Annaz"_s);
    EXPECT_EQ(nome.size(), 210);
    EXPECT_EQ(codice, u"B000007"_s);
}

// Many bookings of one stock, their texts laid one after the other: letting them go in any order
// while copies of some of their texts are held, and changing texts of those still there, leaves
// every other text as it was.
TEST_F(BookingRowSharedTexts, ManyBookingsOfOneStockGoInAnyOrderAndKeepEveryText) {
    TCalvexa_Prenotazione_JsonReader_Scorta scorta;
    std::mt19937 rng(9);
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    for (int i = 0; i < 300; ++i) {
        const QString nome = i % 5 == 0 ? QString() : u"Ospite %1 %2"_s.arg(i).arg(QString(int(rng() % 40), u'x'));
        bookings.push_back(ThroughTheStock(*Row(i, u"B%1"_s.arg(i), nome, QString(), 0, 0), scorta));
    }
    auto expected = [](const TPrenotazione& a_b, int a_i) {
        return a_b.Id == Guid(100000 + a_i).toString(QUuid::WithBraces).toUpper() && a_b.Codice == u"B%1"_s.arg(a_i);
    };
    std::vector<std::pair<int, QString>> codici;
    std::vector<int> order(bookings.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::shuffle(order.begin(), order.end(), rng);
    for (size_t k = 0; k < order.size(); ++k) {
        const int i = order[k];
        ASSERT_TRUE(expected(*bookings[size_t(i)], i)) << i;
        if (k % 3 == 0) codici.emplace_back(i, bookings[size_t(i)]->Codice);
        if (k % 4 == 1) {
            bookings[size_t(i)]->Codice.append(u"-bis"_s);
            ASSERT_EQ(bookings[size_t(i)]->Codice, u"B%1-bis"_s.arg(i));
            continue;
        }
        bookings[size_t(i)].reset();
    }
    for (size_t i = 0; i < bookings.size(); ++i)
        if (bookings[i]) {
            EXPECT_EQ(bookings[i]->Codice, u"B%1-bis"_s.arg(i));
            EXPECT_EQ(bookings[i]->Id, Guid(100000 + int(i)).toString(QUuid::WithBraces).toUpper());
        }
    bookings.clear();
    for (auto& [i, codice] : codici) {
        EXPECT_EQ(codice.left(codice.indexOf(u'-') < 0 ? codice.size() : codice.indexOf(u'-')), u"B%1"_s.arg(i));
        codice.append(QString(100, u'y'));
        EXPECT_TRUE(codice.startsWith(u"B%1"_s.arg(i)));
    }
}

// Bookings of one stock naming the same user, customer or package hold one text for it; the
// booking's own texts are its own.
TEST_F(BookingRowSharedTexts, RepeatedColumnTextsAreOneTextForTheStock) {
    TCalvexa_Prenotazione_JsonReader_Scorta scorta;
    const auto a = ThroughTheStock(*Row(1, u"B1"_s, u"Uno"_s, u"operatore"_s, 5, 6), scorta);
    const auto b = ThroughTheStock(*Row(2, u"B2"_s, u"Due"_s, u"operatore"_s, 5, 6), scorta);
    const auto c = ThroughTheStock(*Row(3, u"B3"_s, u"Tre"_s, u"cassa"_s, 8, 9), scorta);
    EXPECT_EQ(a->OspiteId().constData(), b->OspiteId().constData());
    EXPECT_EQ(a->PacchettoId.constData(), b->PacchettoId.constData());
    EXPECT_EQ(a->ContoId().constData(), b->ContoId().constData());
    EXPECT_EQ(a->ListinoId().constData(), b->ListinoId().constData());
    EXPECT_EQ(a->CreatoDa().constData(), b->ModificatoDa().constData());
    EXPECT_NE(a->OspiteId(), c->OspiteId());
    EXPECT_NE(a->PacchettoId, c->PacchettoId);
    EXPECT_EQ(c->CreatoDa(), u"cassa"_s);
    EXPECT_NE(a->Id, b->Id);
    EXPECT_EQ(a->OspiteNome, u"Uno"_s);
    EXPECT_EQ(b->OspiteNome, u"Due"_s);
}

}  // namespace BookingRowSharedTexts_Test_detail
