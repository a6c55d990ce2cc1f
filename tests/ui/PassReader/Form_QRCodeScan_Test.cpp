// The pass reader window: a picture of a pass gives the outcome strip, a picture of another code
// gives "Lettura non riuscita!", a tap stops and starts the preview state.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>

#include "Foundation/DateTimeCore_Unit.h"
#include "../../support/BookingRepositoryStub.h"
#include "UI/PassReader/Form_QRCodeScan_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Model/TQRCode_Description_Unit.h"
#include "Model/TQRCode_Draw_Helper_Unit.h"
#include "Model/TQRCode_Encoder_Controller_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace Form_QRCodeScan_Test_detail {
namespace {

// A repository that holds one booking, B-17, so the search started by a read pass has one code
// that is found and any other that is not. The test hands it to the window through a factory.
class TOneBooking final : public TBookingRepository_Stub {
public:
    int32_t Count() override { return 1; }
    std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString&) override {
        // A null result stands for an unknown booking: the pass for Z-9 takes this path and ends
        // as "NON IDENTIFICATO".
        if (a_codice != u"B-17"_s) return nullptr;
        auto b = std::make_unique<TPrenotazione>();
        b->Codice = a_codice;
        b->OspiteNome = u"Anna Rossi"_s;
        // The stay runs from 1 to 5 July 2024, so the clock fixed at 3 July, 10:00 falls inside it
        // and the pass can be allowed.
        b->ImpostaPermanenza(EncodeDate(2024, 7, 1), true, EncodeDate(2024, 7, 5), true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        return b;
    }
};

QImage Code(const QString& a_text) {
    auto d = TQRCode_Description::CreateDescription(a_text);
    TQRCode_Encoder_Controller_ZXing c;
    c.DrawQRCode(d.get(), nullptr);
    return c.GetBitmap();
}

// The booking here is local and never reaches the repository, so a well-formed pass can be made
// for a code that no booking has, such as Z-9.
QString PassText(const QString& a_code) {
    TPrenotazione b;
    b.Codice = a_code;
    b.ImpostaPermanenza(EncodeDate(2024, 7, 1), true, EncodeDate(2024, 7, 5), true);
    return TQRCode_Draw_Helper::ConAcapo(TQRCode_Draw_Helper::CreateContentData(&b));
}

// The destructor puts the clock back even when a failed ASSERT leaves the test early, so the fixed
// time does not leak into later tests.
struct FixedClock {
    explicit FixedClock(TDateTime a_local) { TClock::SetFixedNow(a_local); }
    ~FixedClock() { TClock::SetFixedNow(0); }
};

TEST(PassReaderForm, PicturesOfPassesAndOfOtherCodes) {
    FixedClock clock(EncodeDateTime(2024, 7, 3, 10, 0, 0, 0));
    TForm_BarcodeScan form(nullptr, [] { return std::make_shared<TOneBooking>(); });
    form.show();
    EXPECT_EQ(form.windowTitle(), u"Lettura Pass"_s);
    EXPECT_EQ(form.Stato(), TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso);

    form.LeggiImmagine(Code(PassText(u"B-17"_s)));
    // Checked before the event loop runs again: the search outcome later replaces this first text.
    EXPECT_TRUE(form.RisultatoTesto().startsWith(u"Lettura riuscita."_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.RicercaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(form.RisultatoTesto().startsWith(u"CONSENTITO Anna Rossi\n"_s)) << form.RisultatoTesto().toStdString();
    EXPECT_EQ(form.RisultatoColore(), 0xFF90EE90u);
    form.grab().save(QDir::temp().filePath(u"pass_reader_allowed.png"_s));

    form.LeggiImmagine(Code(PassText(u"Z-9"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.RicercaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(form.RisultatoTesto(), u"NON IDENTIFICATO"_s);

    // A code that is not a pass is refused within the call, so there is no search to wait for.
    form.LeggiImmagine(Code(u"https://example.com/menu"_s));
    EXPECT_EQ(form.RisultatoTesto(), u"Lettura non riuscita!"_s);
    EXPECT_EQ(form.RisultatoColore(), 0xFFFFB6C1u);
    form.LeggiImmagine(QImage());
    EXPECT_EQ(form.RisultatoTesto(), u"Lettura non riuscita!"_s);

    // The window opened with the preview running, so the first tap stops it and the second starts
    // it again.
    form.RectangleCentraleClick();
    EXPECT_EQ(form.Stato(), TViewBarcodeScan_Stato_Enum::vbss_VideoFermo);
    EXPECT_EQ(form.RisultatoTesto(), u"Toccare lo schermo per avviare"_s);
    form.RectangleCentraleClick();
    EXPECT_EQ(form.Stato(), TViewBarcodeScan_Stato_Enum::vbss_VideoInCorso);
}

}  // namespace
}  // namespace Form_QRCodeScan_Test_detail
