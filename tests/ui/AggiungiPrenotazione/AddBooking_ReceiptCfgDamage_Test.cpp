// The add-booking wizard's receipt print against a receipt print configuration that does not
// read: the press names the file and the reason instead of "the printer must be configured",
// stores nothing, and the file is kept as ".bak".

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "AggiungiPrenotazione_TestSupport.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "Prezzi/TInformazioniTopologia_Unit.h"
#include "Printing/AggiungiPO_Stampa_Unit.h"
#include "Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_ReceiptCfgDamage_Test_detail {

using namespace prenotazione_test;

constexpr int kAttesa = 60000;  // only to catch a hang

// Opens a real wizard whose storage and booking codes are in-memory fakes. The fixture keeps a
// shared pointer to both, so a test can count the calls that reached them.
class ReceiptCfgDamageInTheWizard : public PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        // The default locale is set before the wizard is built, so that its widgets start with
        // Italian formats whatever the machine uses.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        FCelle.AddArray(nullptr, {u"{A1}"_s});
        TPrenotazione_Aggiungi_Salva_Dipendenze dip;
        // Both factories return the fixture's own object instead of a new one; otherwise the
        // counters checked at the end would belong to objects the wizard never used.
        dip.CreaController = [c = FCtrl] { return c; };
        dip.CreaBookingCodeRepository = [c = FCodici] { return c; };
        FFrame = std::make_unique<TFrame_Prenotazione_Aggiungi_Phone>(dip, nullptr);
        FFrame->resize(1000, 760);
        FFrame->show();
        FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 12),
                            D(7, 14), &FCelle);
        FFrame->EdtGuestName()->setText(u"Neri"_s);
    }
    void TearDown() override {
        // The order matters: first the pool's jobs end, then the event loop runs for a while to
        // deliver what they posted, and only then is the frame destroyed. The dialog goes last, so
        // the frame has one to speak through until its end.
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(260);
        FFrame.reset();
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<aggiungi_test::TControllerInMemoria> FCtrl = std::make_shared<aggiungi_test::TControllerInMemoria>();
    std::shared_ptr<aggiungi_test::TCodiciFrame> FCodici = std::make_shared<aggiungi_test::TCodiciFrame>();
    // The wizard receives this object's address. It is declared before the frame and so outlives
    // it.
    TInformazioniTopologia_PiuCelle FCelle;
    std::unique_ptr<TFrame_Prenotazione_Aggiungi_Phone> FFrame;
};

TEST_F(ReceiptCfgDamageInTheWizard, AnEmptyConfigurationIsNamedWithItsReasonAndNothingIsStored) {
    const QString path = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    // The file exists and holds an object without settings, which the message must report as an
    // empty file.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{}"));
    QPushButton* stampa = FFrame->BtnStampaRicevuta_NoNum();
    ASSERT_TRUE(stampa->isVisible() && stampa->isEnabled());
    stampa->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, kAttesa));
    const QString detto = FDialogo->Messaggi.last();
    EXPECT_TRUE(detto.startsWith(u"La prenotazione non è stata registrata.\n\n"_s)) << detto;
    // Two parts are looked for: the full path with the reason, and the path of the copy, which is
    // the same path with ".bak" added.
    for (const QString& parte : {u"\""_s + path + u"\" non si legge: il file è vuoto."_s, u"conservato come \""_s + path + u".bak\""_s})
        EXPECT_TRUE(detto.contains(parte)) << detto << "\nwithout " << parte;
    EXPECT_FALSE(detto.contains(u"la stampante non è stata configurata"_s)) << detto;
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), "{}");
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), "{}");  // "do not print", as the empty text reads, not replaced
    // A save started by mistake could arrive late, so the counters are read after a short pause.
    // Zero codes means that not even a booking number was used up.
    QTest::qWait(100);
    EXPECT_EQ(FCtrl->Salvataggi, 0);
    EXPECT_EQ(FCodici->Chiamate, 0);
}

}  // namespace AddBooking_ReceiptCfgDamage_Test_detail
