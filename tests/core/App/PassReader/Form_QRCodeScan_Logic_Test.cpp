// The pass reader's check at the entrance: a stay including today may enter, a cancelled booking
// may not, an unknown code is not identified, and a text that is not a pass is a failed reading.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "Foundation/DateTimeCore_Unit.h"
#include "../../../support/BookingRepositoryStub.h"
#include "App/PassReader/Form_QRCodeScan_Logic_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Model/QRCode_CalendarEvent_Calvexa_Data_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Draw_Helper_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Form_QRCodeScan_Logic_Test_detail {
namespace {

// Bookings by code; every other operation unused.
class TFakeBookings final : public TBookingRepository_Stub {
public:
    // Holds factories instead of bookings, because Select_Codice hands ownership to its caller:
    // each lookup builds a new booking, so the same code can be asked more than once.
    QHash<QString, std::function<std::unique_ptr<TPrenotazione>()>> ByCode;
    QStringList Asked;
    std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString&) override {
        // Recorded before the lookup, so codes that are not found appear in Asked as well.
        Asked << a_codice;
        // The contains check has to come first: operator[] on a missing key would insert an empty
        // std::function, and calling that throws.
        return ByCode.contains(a_codice) ? ByCode[a_codice]() : nullptr;
    }
};

// Holds the clock still for one scope. The destructor also runs when an ASSERT leaves the test
// early, so the fixed date does not carry over into the tests that follow.
struct FixedClock {
    explicit FixedClock(TDateTime a_local) { TClock::SetFixedNow(a_local); }
    ~FixedClock() { TClock::SetFixedNow(0); }
};

// Makes a booking for 1 to 5 July 2024 in the given state. The Id is the code in braces, so B-17
// gets {B-17}.
std::unique_ptr<TPrenotazione> Stay(const QString& a_code, TPOTipo_Enum a_state) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{"_s + a_code + u"}"_s;
    b->Codice = a_code;
    b->OspiteNome = u"Anna Rossi"_s;
    b->ImpostaPermanenza(EncodeDate(2024, 7, 1), true, EncodeDate(2024, 7, 5), true);
    b->ImpostaStato_Force(a_state);
    return b;
}

// Gives the text a pass carries, made by the drawing side itself, so the reader is checked against
// what is really written into the QR code.
QString PassOf(const TPrenotazione& a_po) { return TQRCode_Draw_Helper::ConAcapo(TQRCode_Draw_Helper::CreateContentData(&a_po)); }

TEST(PassReader, OutcomesAgainstTheBookings) {
    // 3 July lies inside the stay of 1 to 5 July, so the date never decides between the cases
    // below, just the code and the state.
    FixedClock clock(EncodeDateTime(2024, 7, 3, 10, 0, 0, 0));
    auto repo = std::make_shared<TFakeBookings>();
    repo->ByCode[u"B-17"_s] = [] { return Stay(u"B-17"_s, TPOTipo_Enum::POTipo_Prenotazione); };
    repo->ByCode[u"B-18"_s] = [] { return Stay(u"B-18"_s, TPOTipo_Enum::POTipo_Prenotazione_Annullata); };
    const struct {
        const char* Name;
        QString Code;
        uint32_t Background;
        QString Starts;
    } cases[] = {
        {"a stay including today", u"B-17"_s, 0xFF90EE90, u"CONSENTITO Anna Rossi\n"_s},
        {"a cancelled booking", u"B-18"_s, 0xFFFF0000, u"NON CONSENTITO Anna Rossi\n"_s},
        {"an unknown code", u"Z-1"_s, 0xFFFF0000, u"NON IDENTIFICATO"_s},
    };
    for (const auto& c : cases) {
        // The pass is made from a normal booking in every case, also for the cancelled B-18: the
        // refusal must come from the booking in the repository, not from the pass.
        const auto po = Stay(c.Code, TPOTipo_Enum::POTipo_Prenotazione);
        QString code;
        ASSERT_TRUE(TForm_QRCodeScan_Logic::CodiceDelPass(PassOf(*po), code)) << c.Name;
        EXPECT_EQ(code, c.Code);
        const TPassReader_Messaggio m = TForm_QRCodeScan_Logic::Verifica(repo, code);
        EXPECT_EQ(m.Background, c.Background) << c.Name;
        EXPECT_TRUE(m.Text.startsWith(c.Starts)) << c.Name << m.Text.toStdString();
    }
    // One lookup per verdict, in the order of the cases; the call without a repository comes after
    // this check.
    EXPECT_EQ(repo->Asked, (QStringList{u"B-17"_s, u"B-18"_s, u"Z-1"_s}));
    // Without a repository the code cannot be looked up, and the answer is the one for an unknown
    // code.
    EXPECT_EQ(TForm_QRCodeScan_Logic::Verifica(nullptr, u"B-17"_s).Text, u"NON IDENTIFICATO"_s);

    // A booking without a guest's name: the verdict, then the stay on its line, no blank.
    const auto nameless = Stay(u"B-19"_s, TPOTipo_Enum::POTipo_Prenotazione);
    nameless->OspiteNome.clear();
    EXPECT_TRUE(TForm_QRCodeScan_Logic::Esito(TPassReader_Esito::Consentito, nameless.get()).Text.startsWith(u"CONSENTITO\n"_s));
}

TEST(PassReader, ATextThatIsNotAPassIsAFailedReading) {
    // Starts with a value so that the isEmpty check shows that a failed reading clears the code
    // and leaves no earlier one behind.
    QString code = u"old"_s;
    EXPECT_FALSE(TForm_QRCodeScan_Logic::CodiceDelPass(u"WIFI:S:beach;T:WPA;P:secret;;"_s, code));
    EXPECT_TRUE(code.isEmpty());
    const auto m = TForm_QRCodeScan_Logic::Esito(TPassReader_Esito::LetturaNonRiuscita);
    EXPECT_EQ(m.Text, u"Lettura non riuscita!"_s);
    EXPECT_EQ(m.Background, 0xFFFFB6C1u);
    EXPECT_EQ(m.TextColor, 0xFFFF0000u);
    EXPECT_EQ(TForm_QRCodeScan_Logic::FotoAnnullata().Text, u"Foto annullata"_s);
    EXPECT_EQ(TForm_QRCodeScan_Logic::Stato(TViewBarcodeScan_Stato_Enum::vbss_VideoFermo).Text,
              u"Toccare lo schermo per avviare"_s);
    EXPECT_EQ(TForm_QRCodeScan_Logic::Stato(TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso).Background, 0xFFFFB6C1u);
}

TEST(PassReader, APictureFileOfAPassIsDecodedAndChecked) {
    FixedClock clock(EncodeDateTime(2024, 7, 3, 10, 0, 0, 0));
    const auto po = Stay(u"B-17"_s, TPOTipo_Enum::POTipo_Prenotazione);
    auto d = TQRCode_Description::CreateDescription(PassOf(*po));
    TQRCode_Encoder_Controller_ZXing controller;
    controller.DrawQRCode(d.get(), nullptr);
    // A photo: the code smaller, on a grey background, saved and opened again.
    QImage photo(900, 700, QImage::Format_RGB32);
    photo.fill(QColor(120, 120, 120));
    {
        // The painter lives in its own block because it must have finished with the image before
        // the image is saved.
        QPainter p(&photo);
        // 400 by 400 at (250, 150) in a picture of 900 by 700 leaves grey margins of 250 at the
        // sides and 150 above and below.
        p.drawImage(QRect(250, 150, 400, 400), controller.GetBitmap());
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(u"pass.png"_s);
    ASSERT_TRUE(photo.save(file));
    const QStringList texts = TQRCode_Decoder::Decode(QImage(file));
    // Fatal on purpose, since first() below needs an element.
    ASSERT_EQ(texts.size(), 1);
    QString code;
    ASSERT_TRUE(TForm_QRCodeScan_Logic::CodiceDelPass(texts.first(), code));
    auto repo = std::make_shared<TFakeBookings>();
    repo->ByCode[u"B-17"_s] = [] { return Stay(u"B-17"_s, TPOTipo_Enum::POTipo_Prenotazione); };
    EXPECT_TRUE(TForm_QRCodeScan_Logic::Verifica(repo, code).Text.startsWith(u"CONSENTITO"_s));
}

}  // namespace
}  // namespace Form_QRCodeScan_Logic_Test_detail
