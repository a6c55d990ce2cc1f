/*
 * Drives the QR scan form, the first-information view and the network settings page by calling
 * their click handlers directly, without mouse events. Questions and messages the screens raise
 * land in the fixture's Dialogs recorder, whose Answer has to be set before the call that asks.
 * Outcomes arrive through callbacks that append to a local list, so a test checks both the value
 * and how often it was reported. Steps that finish later are awaited with AttendiFinche before
 * their result is read. The settings test also compares the page with the configuration file on
 * disk.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPainter>

#include "UI/ServerLink/Form_QRCode_Scan_Unit.h"
#include "UI/ServerLink/Frame_Client_DbLocation_FirstInfo_Unit.h"
#include "UI/ServerLink/Frame_DbLocation_RuoloIndirizzo_Unit.h"
#include "UI/ServerLink/Frame_Stato_DbLocation_Unit.h"
#include <QLineEdit>
#include "ServerLinkUiTestSupport.h"
#include "RESTClient/TQRCode_ConnessioneAlServer_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Image_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ServerLinkMoreScreens_Test_detail {

using kit_test::AttendiFinche;

namespace {
using MoreScreensTest = serverlink_test::TServerLinkUiTest;

// A connection code as the LAN server writes it, for 192.168.1.10.
QString ConnectionCode() {
    // The text comes from the parser class's own writer, so the string drawn into the QR picture
    // and the one the scan test expects back are built the same way.
    TQRCode_IpAddress_Info info;
    info.ServerUID = u"{5B1E2C3D-4A5F-4E6D-8C7B-9A0B1C2D3E4F}"_s;
    info.TimeStampText = u"1700000000"_s;
    info.Role = 2;
    info.AuthCodeNum = u"12345678"_s;
    info.IPArray = {u"192.168.1.10"_s};
    return TQRCode_ConnessioneAlServer_Parser::CreateContentData(info);
}

// A camera picture of the code on white.
QImage FrameShowing(const QString& a_text) {
    // The frame is 80 pixels larger than the code, which leaves a 40 pixel white border on each
    // side: a 200 pixel code gives a 280 pixel frame. QR codes need such a light margin to be
    // located.
    const QImage code = TQRCode_Image::Create(a_text, 5);
    QImage frame(code.width() + 80, code.height() + 80, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white has to be filled in before the code is
    // drawn.
    frame.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned.
    QPainter(&frame).drawImage(40, 40, code);
    return frame;
}

// An ASSERT inside a helper leaves only the helper. If saving fails, the failure is recorded but
// the calling test runs on.
void SaveCfg(TDbLocation_Enum a_location, TDbRole_Enum a_role, const QString& a_address) {
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = a_location;
    cfg.FDBRole = a_role;
    cfg.FLAN_Address = a_address;
    QString error;
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error;
}
}  // namespace

TEST_F(MoreScreensTest, ScanScreenWithoutACameraSaysSoAndReadsACodeShownToIt) {
    TForm_QRCode_Scan_Android form;
    QList<std::pair<bool, QString>> results;
    form.PreparaPer(TQRCodeQualeEnum::qrcConnessioneDelClient,
                    [&](bool a_ok, const QString& a_text) { results.append({a_ok, a_text}); });
    form.resize(420, 760);
    form.show();
    // The first start of the camera fails here (no camera); a loaded machine may take a while.
    ASSERT_TRUE(AttendiFinche([&] { return form.PictureFill() == 0xFF1E90FFu; }));
    EXPECT_FALSE(form.CameraAccesa());
    EXPECT_EQ(form.Instruction(), u"La fotocamera è spenta.\n"_s + TTraduci::Id(2344));
    EXPECT_EQ(form.PictureFill(), 0xFF1E90FFu);
    kit_test::SalvaPng(&form, u"qr_scan"_s);
    // The placeholder picture is itself a readable QR code, so it is checked by decoding it rather
    // than by comparing pixels.
    EXPECT_EQ(TQRCode_Decoder::Decode(form.DemoPicture().toImage()), QStringList{u"Calvexa Server"_s});

    const QString text = ConnectionCode();
    // Has to come before the frame is handed in: the recorder answers No by default, and a No
    // would end the scan without a code.
    Dialogs->Answer = true;
    form.ElaboraFotogramma(FrameShowing(text));
    // The report may come after ElaboraFotogramma has returned, so it is awaited. Stopping here on
    // a time-out also keeps results[0] below from reading an empty list.
    ASSERT_TRUE(AttendiFinche([&] { return !results.isEmpty(); }));
    EXPECT_TRUE(results[0].first);
    EXPECT_EQ(results[0].second, text);
    EXPECT_EQ(form.ParseResult()->AuthCodeNum, u"12345678"_s);
    ASSERT_EQ(Dialogs->Questions.size(), 1);
    EXPECT_TRUE(Dialogs->Questions[0].contains(u"192.168.1.10"_s)) << Dialogs->Questions[0].toStdString();
}

// A code read is reported only once the operator has seen the server's address and said Yes:
// a No reports no code, and the camera is off while the question is open.
TEST_F(MoreScreensTest, ScanScreenReportsNoCodeWhenTheOperatorRefusesTheServersAddress) {
    TForm_QRCode_Scan_Android form;
    QList<std::pair<bool, QString>> results;
    form.PreparaPer(TQRCodeQualeEnum::qrcConnessioneDelClient,
                    [&](bool a_ok, const QString& a_text) { results.append({a_ok, a_text}); });
    // The form is never shown in this test; handing it a frame is enough to reach the question.
    Dialogs->Answer = false;
    form.ElaboraFotogramma(FrameShowing(ConnectionCode()));
    ASSERT_TRUE(AttendiFinche([&] { return !results.isEmpty(); }));
    // Comparing the whole list also proves that there was exactly one report. The outer
    // parentheses are needed because the preprocessor would otherwise split the macro argument at
    // the commas inside the braces.
    EXPECT_EQ(results, (QList<std::pair<bool, QString>>{{false, QString()}}));
    ASSERT_EQ(Dialogs->Questions.size(), 1);
    EXPECT_EQ(Dialogs->Questions[0], u"Il codice inquadrato collega questo dispositivo al server all'indirizzo 192.168.1.10.\n\n"
                                     u"Collegarsi a questo server?"_s);
    EXPECT_FALSE(form.CameraAccesa());
}

TEST_F(MoreScreensTest, ScanScreenCancelReportsOnceWithoutAText) {
    TForm_QRCode_Scan_Android form;
    QList<bool> results;
    form.PreparaPer(TQRCodeQualeEnum::qrcConnessioneDelClient, [&](bool a_ok, const QString&) { results.append(a_ok); });
    form.sbtnAnnullaEChiudiClick();
    form.sbtnAnnullaEChiudiClick();
    ASSERT_TRUE(AttendiFinche([&] { return !results.isEmpty(); }));
    // The first report has already arrived; these 200 ms give a wrongly sent second one time to
    // show up before the list is compared.
    kit_test::Attendi(200);
    EXPECT_EQ(results, QList<bool>{false});
    EXPECT_FALSE(TQRCode_Scan_ViewHelper::Show(TQRCodeQualeEnum::qrcConnessioneDelClient, nullptr));
    // The controller is one instance for the whole process, so a server left running here would
    // carry over into later tests.
    EXPECT_FALSE(TAppTetheringServerController::GetInstance().IsRunning());
}

TEST_F(MoreScreensTest, FirstInformationReportsThisDeviceOnceAndNoKeepsItOpen) {
    TFrame_Client_DbLocation_FirstInfo view;
    view.resize(480, 600);
    QList<uint8_t> outcomes;
    view.FOnViewClose = [&](uint8_t a_outcome) { outcomes.append(a_outcome); };
    view.show();
    kit_test::SalvaPng(&view, u"first_info"_s);
    view.sbtnCloseServerClick();
    ASSERT_TRUE(AttendiFinche([&] { return view.CurrentPage() == 1; }));
    // The question on leaving the parameters is answered No, so the view must ask once and report
    // no outcome.
    Dialogs->Answer = false;
    view.sbtnParametriLAN_AnnullaClick();
    EXPECT_EQ(Dialogs->Questions, QStringList{TTraduci::Id_ConCRLF(1140)});
    EXPECT_TRUE(outcomes.isEmpty());
    // Saving without an address says the parameters are not valid.
    view.SalvaParametri();
    EXPECT_EQ(Dialogs->LastMessage(), TTraduci::Id(1141));
    view.sbtnParametriLAN_IndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return view.CurrentPage() == 0; }));
    view.sbtnCloseEmbeddedClick();
    // The second click must add nothing: outcomes stays at a single 2 until the view is shown
    // again.
    view.sbtnCloseEmbeddedClick();
    EXPECT_EQ(outcomes, QList<uint8_t>{2});
    // Shown again, it closes again, once.
    view.hide();
    // Showing the view again re-arms the single report, so two more clicks add one more entry and
    // the list becomes {2, 2}.
    view.show();
    view.sbtnCloseEmbeddedClick();
    view.sbtnCloseEmbeddedClick();
    EXPECT_EQ(outcomes, (QList<uint8_t>{2, 2}));
    view.PrimaDiChiamareFree();
}

TEST_F(MoreScreensTest, NetworkSettingsListOneRowOnThisDeviceAndRefuseTheServerWithoutAuthorisation) {
    TFrame_Stato_DbLocation page;
    page.resize(480, 600);
    bool admin = false;
    // The callback captures the local by reference, so changing admin further down changes the
    // page's answer without setting the callback again.
    page.FIsAdmin = [&] { return admin; };
    page.Prepara();
    page.show();
    EXPECT_EQ(page.RowTitles(), QStringList{TTraduci::Id(2024)});
    EXPECT_EQ(page.RowDetails(), QStringList{TTraduci::Id(2023)});

    // Without administrator rights the tap is ignored and the page stays on the list, page 0. The
    // same tap opens page 1 once admin is true.
    page.lvItemClickEx(0);
    EXPECT_EQ(page.CurrentPage(), 0);

    admin = true;
    page.lvItemClickEx(0);
    ASSERT_EQ(page.CurrentPage(), 1);
    auto* editor = page.LocationEditor();
    ASSERT_TRUE(editor);
    // The row is looked up by its stored role value, not by its position, so reordering the combo
    // would not break the test.
    editor->cbDbRole->setCurrentIndex(editor->cbDbRole->findData(2));
    EXPECT_EQ(editor->CurrentPage(), 2);
    kit_test::SalvaPng(&page, u"network_settings_location"_s);
    page.sbtnDetail_ToolbarSaveClick();
    EXPECT_TRUE(Dialogs->LastMessage().contains(u"Utilizzare la procedura di autorizzazione nella App \"Calvexa Server\"."_s))
        << Dialogs->LastMessage();
    // The refused save must leave the editor open, so the operator's choice is still on screen.
    EXPECT_EQ(page.CurrentPage(), 1);

    page.sbtnDetail_ToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return page.CurrentPage() == 0; }));

    // The file is written behind the page's back, so Prepara has to follow before the list can
    // show it. With a LAN configuration the list grows from one row to three.
    SaveCfg(TDbLocation_Enum::dbl_LAN, TDbRole_Enum::dbr_Secondario, u"192.168.1.10"_s);
    page.Prepara();
    EXPECT_EQ(page.RowTitles(), (QStringList{TTraduci::Id(2024), TTraduci::Id(2025), TTraduci::Id(2026)}));
    // value(2) gives an empty string when the row is missing, so a short list fails the comparison
    // instead of stopping the program.
    EXPECT_EQ(page.RowDetails().value(2), u"192.168.1.10"_s);
    kit_test::SalvaPng(&page, u"network_settings"_s);

    // The address editor saves "dbLoc.json"; a second save tap closes once.
    page.lvItemClickEx(2);
    ASSERT_EQ(page.TabVisualizzato(), TDbLocation_View_Tab_Enum::dbl_vt_IndirizzoDelServer);
    page.AddressEditor()->edtLAN_ServerAddress->setText(u"192.168.1.11"_s);
    page.sbtnDetail_ToolbarSaveClick();
    page.sbtnDetail_ToolbarSaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return page.CurrentPage() == 0; }));
    EXPECT_EQ(StoredCfg()->FLAN_Address, u"192.168.1.11"_s);
    // Prepara is not called again here: closing the editor has to refresh the row by itself.
    EXPECT_EQ(page.RowDetails().value(2), u"192.168.1.11"_s);

    Dialogs->Answer = true;
    // Answer is true, so the deletion goes ahead: the file is gone when the call returns and the
    // list falls back to its single row.
    page.sbtnList_DeleteClick();
    EXPECT_FALSE(QFile::exists(TDbLocationCfg_Factory::FilePathAndName()));
    EXPECT_EQ(page.RowTitles().size(), 1);
    page.PrimaDiChiamareFree();
}

}  // namespace ServerLinkMoreScreens_Test_detail
