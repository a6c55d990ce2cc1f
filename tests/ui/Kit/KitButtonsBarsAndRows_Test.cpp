/*
 * Exercises the kit's small controls one group at a time: the big button, the dot indicator, the
 * back/save bar, the list command bar, row buttons, the list search box, the quantity row, the
 * empty-state panel, edit styles and the shared image store. Mouse events are sent to the big
 * button's shape, while the bars and rows are driven through their click handlers or buttons, and
 * callbacks append to local lists that the checks compare. Several controls hold back or drop
 * repeated presses, so the tests wait until a result appears, or for a fixed time when nothing
 * should happen. The scripted dialog and the image store are shared through static access, so a
 * test that installs a dialog has to remove it again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato_TestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/FMX_ListView_UpDownButtons_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/ListView_SearchEdit_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "UI/Kit/TEdit_StyleHelper_Unit.h"
#include "UI/Kit/TFrame_Immagine_Testo_Numero_PiuMeno_Unit.h"
#include "UI/Kit/TPuntoViewController_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/MessageManager_Unit.h"

using namespace Qt::StringLiterals;

namespace KitButtonsBarsAndRows_Test_detail {

using namespace kit_test;

namespace {

// A big button in a scroll box, with its messages recorded.
class PulsanteGrandeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Area = std::make_unique<QScrollArea>();
        Area->resize(300, 200);
        auto* content = new QWidget();
        // Far taller than the 200-unit scroll area, so there is room for the scroll positions the
        // tests set, such as 60, 100 and 105.
        content->resize(280, 1000);
        // Owned by the content widget, which the scroll area takes over in setWidget; the fixture
        // keeps a plain pointer.
        Shape = new TKitRettangoloArrotondato(content);
        Shape->setGeometry(20, 20, 200, 120);
        // The hover and safety timer tests expect exactly these two colours back once a highlight
        // ends.
        Shape->SetFillColor(0xFFFFFFFF);
        Shape->SetStrokeColor(0xFF808080);
        Area->setWidget(content);
        Area->show();
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TMainView_PulsanteGrandeController_Message>(
            [this](const void*, const TMainView_PulsanteGrandeController_Message& m) {
                // Recorded as tag, @ and destination, so tag 7 sent to MainView reads 7@MainView.
                Messaggi.append(QString::number(m.PulsanteId()) + u'@' + m.DestinatarioMessaggio());
            });
    }
    void TearDown() override {
        // The controller works on Shape, so it is destroyed here while the scroll area still holds
        // it.
        C.reset();
        TMessageManager::DefaultManager().Unsubscribe<TMainView_PulsanteGrandeController_Message>(FSub);
    }
    void Crea(int32_t a_tag) {
        C = std::make_unique<TMainView_PulsanteGrandeController>(Shape, a_tag, u"MainView"_s);
        C->OnClick = [this] { ++Click; };
    }
    // Both points are in the shape's own coordinates; their distance decides between a click and a
    // slide.
    void Premi(QPointF a_down, QPointF a_up) {
        Mouse(Shape, QEvent::MouseButtonPress, a_down);
        Mouse(Shape, QEvent::MouseButtonRelease, a_up);
    }

    std::unique_ptr<QScrollArea> Area;
    TKitRettangoloArrotondato* Shape = nullptr;
    std::unique_ptr<TMainView_PulsanteGrandeController> C;
    QStringList Messaggi;
    int Click = 0;
    int32_t FSub = -1;
};

}  // namespace

TEST_F(PulsanteGrandeTest, AReleaseWithinEightUnitsSendsTheMessage20msLater) {
    Crea(7);
    C->SetUsaClickQuandoMouseUp(true);
    // 58 - 50 = 8 units, the largest horizontal movement that still counts. The callback runs
    // during the release, while the message is still pending on the next check.
    Premi(QPointF(50, 50), QPointF(58, 50));
    EXPECT_EQ(Click, 1);
    EXPECT_TRUE(Messaggi.isEmpty());
    ASSERT_TRUE(AttendiFinche([&] { return !Messaggi.isEmpty(); }));
    EXPECT_EQ(Messaggi, QStringList{u"7@MainView"_s});
    Premi(QPointF(50, 50), QPointF(59, 50));  // 9 units: a slide, not a click
    // Twice the message delay, so a message sent by mistake would have been recorded by now.
    Attendi(40);
    EXPECT_EQ(Click, 1);
    EXPECT_EQ(Messaggi.size(), 1);
}

TEST_F(PulsanteGrandeTest, ScrollingDownUnderThePressRefusesTheClickScrollingUpDoesNot) {
    Crea(3);
    Area->verticalScrollBar()->setValue(100);
    Mouse(Shape, QEvent::MouseButtonPress, QPointF(50, 50));
    // The scroll value grows by 5 between press and release, and that alone refuses the click,
    // since the pointer stays at the same point of the shape.
    Area->verticalScrollBar()->setValue(105);
    Mouse(Shape, QEvent::MouseButtonRelease, QPointF(50, 50));
    EXPECT_EQ(Click, 0);
    Mouse(Shape, QEvent::MouseButtonPress, QPointF(50, 50));
    // From 105 to 60 the value falls by 45, a much larger move than before, yet the click is
    // accepted: the direction matters, not the distance.
    Area->verticalScrollBar()->setValue(60);
    Mouse(Shape, QEvent::MouseButtonRelease, QPointF(50, 50));
    EXPECT_EQ(Click, 1);
}

TEST_F(PulsanteGrandeTest, ALongTapCallsTheLongTapProcOnceAndTheReleaseSendsNothing) {
    Crea(11);
    C->SetUseLongTap(true);
    // Shortened to keep the test quick. The release is sent after the long tap has fired, so it
    // must not count as a click as well.
    C->SetLongTapInterval_MSec(120);
    QList<int32_t> lunghi;
    C->OnLongTapProc = [&](int32_t t) { lunghi.append(t); };
    Mouse(Shape, QEvent::MouseButtonPress, QPointF(50, 50));
    ASSERT_TRUE(AttendiFinche([&] { return !lunghi.isEmpty(); }));
    Mouse(Shape, QEvent::MouseButtonRelease, QPointF(50, 50));
    Attendi(40);
    // The callback receives the controller's tag, and one entry shows it did not repeat while the
    // button stayed down.
    EXPECT_EQ(lunghi, QList<int32_t>{11});
    EXPECT_EQ(Click, 0);
    EXPECT_TRUE(Messaggi.isEmpty());
}

TEST_F(PulsanteGrandeTest, ANegativeTagRunsTheCallbacksButSendsNoMessage) {
    Crea(-1);
    QList<int32_t> tags;
    // This tag is independent of the controller's own: the callback gets 42 although the
    // controller was created with -1.
    C->SetTagForOnClickProc(42);
    C->OnClickTagProc = [&](int32_t t) { tags.append(t); };
    Premi(QPointF(50, 50), QPointF(50, 50));
    Attendi(40);
    EXPECT_EQ(Click, 1);
    EXPECT_EQ(tags, QList<int32_t>{42});
    EXPECT_TRUE(Messaggi.isEmpty());
}

TEST_F(PulsanteGrandeTest, HoverAndPressColoursAreRestoredAndADisabledButtonIgnoresPresses) {
    Crea(5);
    QStringList trace;
    C->DebugProc = [&](const QString& l) { trace.append(l); };
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(Shape, &enter);
    EXPECT_EQ(Shape->Fill().color(), QColor::fromRgba(0xFF1E90FF));
    Mouse(Shape, QEvent::MouseButtonPress, QPointF(50, 50));
    EXPECT_EQ(Shape->Stroke().color(), QColor::fromRgba(0xFF87CEFA));
    // Leaving while the button is still down has to undo both the hover fill and the press stroke,
    // and also cancels the press, so the release that follows is no click.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Shape, &leave);
    EXPECT_EQ(Shape->Fill().color(), QColor(Qt::white));
    EXPECT_EQ(Shape->Stroke().color(), QColor::fromRgba(0xFF808080));
    Mouse(Shape, QEvent::MouseButtonRelease, QPointF(50, 50));
    EXPECT_EQ(Click, 0);  // the pointer left the shape
    // The refused press is reported through DebugProc, which is how the test tells a deliberate
    // refusal from an event that never arrived.
    C->SetEnabled(false);
    Premi(QPointF(50, 50), QPointF(50, 50));
    EXPECT_EQ(Click, 0);
    EXPECT_TRUE(trace.contains(u"[Click] Not enabled."_s));
}

TEST_F(PulsanteGrandeTest, APressWithoutReleaseIsUndoneByTheSafetyTimer) {
    Crea(5);
    Mouse(Shape, QEvent::MouseButtonPress, QPointF(50, 50));
    // The timer is started by the press. No release is ever sent, so the timer is what brings the
    // stroke colour back.
    EXPECT_TRUE(C->TimerControlloAttivo());
    EXPECT_NE(Shape->Stroke().color(), QColor::fromRgba(0xFF808080));
    ASSERT_TRUE(AttendiFinche([&] { return !C->TimerControlloAttivo(); }));
    EXPECT_EQ(Shape->Stroke().color(), QColor::fromRgba(0xFF808080));
}

// --- dot page indicator ---

TEST(TPuntoViewController, FourDotsAreCentredNearTheBottomAndOneIsSelected) {
    QWidget parent;
    parent.resize(300, 200);
    TPuntoViewController c;
    c.GeneraPunti(&parent, 4);
    ASSERT_EQ(c.Count(), 4);
    // In a parent 300 wide the four dots start at x = 115, 135, 155 and 175, and y = 180 is 20
    // above the bottom edge.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Item(i)->CircleControl()->pos(), QPoint(115 + 20 * i, 180)) << i;
    // Selection counts from 1 while Item counts from 0, so 2 selects Item(1).
    c.SetSelectedIndexBase1(2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Item(i)->Selected(), i == 1);
    EXPECT_EQ(c.Item(1)->CircleControl()->Opacita(), 0.5);
    EXPECT_EQ(c.Item(0)->CircleControl()->Opacita(), 0.3);
    // One past the last of four dots: no error, the selection is simply cleared.
    c.SetSelectedIndexBase1(5);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(c.Item(i)->Selected());
    // A QPointer turns null when its widget is deleted. Checking it right after the second call
    // shows that the old circles are deleted at once, so the parent holds 2 circles and not 6.
    QPointer<QWidget> vecchio = c.Item(0)->CircleControl();
    c.GeneraPunti(&parent, 2);
    EXPECT_TRUE(vecchio.isNull());
    EXPECT_EQ(parent.findChildren<TPuntoViewCircle*>().size(), 2);
    c.GeneraPunti(&parent, 0);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_TRUE(parent.findChildren<TPuntoViewCircle*>().isEmpty());
}

// --- back/save tool bar ---

TEST(TFrame_Toolbar_BackSave, OnePressIsReportedUntilTheBarIsReArmed) {
    TFrame_Toolbar_BackSave tb;
    QList<TToolbar_BackSave_ButtonEnum> premuti;
    tb.OnButtonClick = [&](TToolbar_BackSave_ButtonEnum b) { premuti.append(b); };
    TToolbar_BackSave_Params p;
    p.Title = u"Ospiti"_s;
    tb.SetParams(p);
    tb.show();
    EXPECT_EQ(tb.Title(), u"Ospiti"_s);
    EXPECT_GT(tb.height(), 0);
    EXPECT_EQ(tb.SbtnAnnullaEChiudi()->text(), u"Annulla"_s);
    EXPECT_EQ(tb.SbtnSalvaEChiudi()->text(), u"Salva"_s);
    // After the first press both buttons stay mute, not just the pressed one: the second save and
    // the cancel add nothing until RipristinaPulsanti is called.
    tb.SbtnSalvaEChiudi()->click();  // no keyboard on a desk: reported during the press
    tb.SbtnSalvaEChiudi()->click();
    tb.SbtnAnnullaEChiudi()->click();
    EXPECT_EQ(premuti, QList<TToolbar_BackSave_ButtonEnum>{TToolbar_BackSave_ButtonEnum::tbSalva});
    tb.RipristinaPulsanti();
    tb.SbtnAnnullaEChiudi()->click();
    EXPECT_EQ(premuti.size(), 2);
    EXPECT_EQ(premuti.last(), TToolbar_BackSave_ButtonEnum::tbAnnulla);
    SalvaPng(&tb, u"kit2-toolbar"_s);
}

// --- list command bar ---

TEST(TFrame_BarraInferioreComandi_PerElenco, ButtonsSendTheirCodesOnlyInTheirMode) {
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    TFrame_BarraInferioreComandi_PerElenco bar;
    bar.resize(320, 50);
    bar.show();
    QList<int> codici;
    bar.OnPulsanteClick = [&](uint8_t c) { codici.append(c); };
    // The code arrives after a delay, hence the wait below. Of the four calls here a single 0
    // results: the repeat is merged and the two delete-mode commands are ignored.
    bar.sbtnAggiungiClick();
    bar.sbtnAggiungiClick();  // within 70 ms: once
    bar.sbtnModalitaEliminazione_ConfermaEliminaClick();  // not in the normal mode
    bar.sbtnModalitaEliminazione_AnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !codici.isEmpty(); }));
    EXPECT_EQ(codici, QList<int>{0});
    // Entering the delete mode recolours the bar and shows the box during the call itself, so no
    // wait is needed before checking them.
    bar.sbtnAvviaModalitaEliminazioneClick();
    EXPECT_EQ(bar.ColoreBarra(), TFrame_BarraInferioreComandi_PerElenco::kColoreEliminazione);
    EXPECT_EQ(dialog->Messaggi.size(), 1);  // the instructions box
    SalvaPng(&bar, u"kit2-barra-eliminazione"_s);
    // Neither this repeat nor the add that follows produces a code. Confirming sends its code but
    // stays in the delete mode; cancelling is what leaves it.
    bar.sbtnAvviaModalitaEliminazioneClick();  // already in the delete mode
    bar.sbtnAggiungiClick();
    bar.sbtnModalitaEliminazione_ConfermaEliminaClick();
    EXPECT_EQ(bar.Modalita(), TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_ModalitaEliminazione);
    bar.sbtnModalitaEliminazione_AnnullaClick();
    Attendi(90);
    // In order: add 0, start deleting 1, confirm 2, cancel 3.
    EXPECT_EQ(codici, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(bar.ColoreBarra(), TFrame_BarraInferioreComandi_PerElenco::kColoreNormale);
    bar.sbtnAvviaModalitaEliminazioneClick();
    // The fifth code comes from starting the delete mode again. Closing it from code restores the
    // normal buttons without reporting a cancel.
    bar.ChiudiModalitaEliminazione();  // no callback
    EXPECT_EQ(codici.size(), 5);
    EXPECT_TRUE(bar.SbtnAggiungi()->isVisible());
    EXPECT_FALSE(bar.SbtnConfermaElimina()->isVisible());
    // A zero leaves the button's tooltip empty; the second argument belongs to the button that
    // starts the delete mode.
    bar.ImpostaTooltip(0, 2888, 0, 0);
    EXPECT_TRUE(bar.SbtnAggiungi()->toolTip().isEmpty());
    EXPECT_EQ(bar.SbtnAvviaModalitaEliminazione()->toolTip(), u"Seleziona le scheda da eliminare"_s);
    // Removes the scripted dialog so that later tests do not write into it.
    TDialogService::Install(nullptr);
}

// --- row buttons and the search box ---

TEST(TListView_UpDownButtons_Helper, TheButtonsShowByPositionAndAreToldApart) {
    TQBX_ListView lv;
    for (int i = 0; i < 3; ++i) lv.Items()->Add()->SetTag(i + 1);
    TListView_UpDownButtons_Layout layout;
    layout.ButtonWidth = 40;
    layout.ButtonHeight = 30;
    layout.ButtonDown_ButtonUp_HDistance = 4;
    layout.ButtonUp_MarginRight = 8;
    // Two buttons, the gap between them and the right margin: 40 + 40 + 4 + 8 = 92.
    EXPECT_EQ(layout.Get_MouseDown_IgnoreSpace_Right(), 92);
    // Gives false both for a hidden button and for one that was never created, so the checks below
    // do not tell these apart.
    const auto visibile = [&](int a_i, const QString& a_nome) {
        const TQBX_ListItemText* b = TListView_Button_Helper::FindButton(lv.Item(a_i), a_nome);
        return b && b->Visible;
    };
    // The position passed in counts from 1. Row 1 of 3 cannot go up and row 3 of 3 cannot go down.
    for (int i = 0; i < 3; ++i) TListView_UpDownButtons_Helper::UpdateButtons(lv.Item(i), layout, i + 1, 3);
    EXPECT_FALSE(visibile(0, u"btn_up"_s));
    EXPECT_TRUE(visibile(0, u"btn_down"_s));
    EXPECT_TRUE(visibile(1, u"btn_up"_s));
    EXPECT_TRUE(visibile(1, u"btn_down"_s));
    EXPECT_TRUE(visibile(2, u"btn_up"_s));
    EXPECT_FALSE(visibile(2, u"btn_down"_s));
    // The same row updated again as 1 of 1 is first and last at once, so its down button, visible
    // until now, must be hidden.
    TListView_UpDownButtons_Helper::UpdateButtons(lv.Item(0), layout, 1, 1);
    EXPECT_FALSE(visibile(0, u"btn_up"_s));
    EXPECT_FALSE(visibile(0, u"btn_down"_s));
    EXPECT_EQ(TListView_UpDownButtons_Helper::ListItemObject_to_ButtonId(
                  TListView_Button_Helper::FindButton(lv.Item(1), u"btn_up"_s)),
              TButtonUpDown_Id_Enum::bupid_Up);
    EXPECT_EQ(TListView_UpDownButtons_Helper::ListItemObject_to_ButtonId(
                  TListView_Button_Helper::FindButton(lv.Item(1), u"btn_down"_s)),
              TButtonUpDown_Id_Enum::bupid_Down);
    // A delete button on the same row, like a null object, must not be mistaken for one of the
    // move buttons.
    const TQBX_ListItemText* del = TListView_DeleteButton_Helper::CreateDeleteButton(lv.Item(1), 60, 30, u"Elimina"_s, -4, 0);
    EXPECT_EQ(TListView_UpDownButtons_Helper::ListItemObject_to_ButtonId(del), TButtonUpDown_Id_Enum::bupid_None);
    EXPECT_EQ(TListView_UpDownButtons_Helper::ListItemObject_to_ButtonId(nullptr), TButtonUpDown_Id_Enum::bupid_None);
    // A header row gets no buttons.
    TQBX_ListViewItem* h = lv.Items()->Add();
    h->SetPurpose(TQBX_ListItemPurpose::Header);
    TListView_UpDownButtons_Helper::UpdateButtons(h, layout, 4, 4);
    EXPECT_EQ(TListView_Button_Helper::FindButton(h, u"btn_up"_s), nullptr);
}

TEST(ListViewSearchEdit, TheSearchBoxIsReachedStyledAndFilledOnlyWhereItExists) {
    TQBX_ListView lv;
    lv.Items()->Add()->SetText(u"Ombrellone"_s);
    lv.Items()->Add()->SetText(u"Lettino"_s);
    lv.SetSearchVisible(true);
    // Succeeds only when the list has a search box; the length limit checked next is read from
    // that box after styling.
    ASSERT_TRUE(StyleListViewSearchEdit(&lv));
    EXPECT_EQ(GetListViewSearchEdit(&lv)->maxLength(), 12);
    // Lower-case lett still matches Lettino, so filtering ignores case and hides just the
    // Ombrellone row.
    SetListViewSearchEditFilter(&lv, u"lett"_s);
    EXPECT_TRUE(lv.isRowHidden(0));
    EXPECT_FALSE(lv.isRowHidden(1));
    // A plain QListView has no search box, so styling reports false and the getter returns null.
    // With a null list the filter call has nothing to check but that it returns.
    QListView plain;
    EXPECT_FALSE(StyleListViewSearchEdit(&plain));
    EXPECT_EQ(GetListViewSearchEdit(&plain), nullptr);
    EXPECT_FALSE(StyleListViewSearchEdit(nullptr));
    SetListViewSearchEditFilter(nullptr, u"x"_s);
}

// --- quantity row and empty-state panel ---

TEST(TFrame_Immagine_Testo_Numero_PiuMeno, MinusAndPlusStayWithinTheBoundsAndReport) {
    TFrame_Immagine_Testo_Numero_PiuMeno r;
    QList<int32_t> cambi;
    r.OnModificato = [&](TFrame_Immagine_Testo_Numero_PiuMeno*, int32_t q) { cambi.append(q); };
    // Quantity, minimum, maximum. Setting the quantity from code is not a user change and is not
    // reported; at the minimum the minus button is disabled.
    r.ImpostaQta(0, 0, 100);
    EXPECT_FALSE(r.SbtnMeno()->isEnabled());
    EXPECT_TRUE(r.SbtnPiu()->isEnabled());
    EXPECT_TRUE(cambi.isEmpty());
    r.sbtnPiuClick();
    r.sbtnPiuClick();  // within 60 ms: once
    ASSERT_TRUE(AttendiFinche([&] { return !cambi.isEmpty(); }));
    Attendi(20);
    EXPECT_EQ(cambi, QList<int32_t>{1});
    EXPECT_EQ(r.TxtQta()->text(), u"1"_s);
    EXPECT_TRUE(r.QuantitaModificata());
    // One press takes 99 to the maximum of 100, which must be reported and must disable the plus
    // button.
    r.ImpostaQta(99, -5, 100);
    r.sbtnPiuClick();
    ASSERT_TRUE(AttendiFinche([&] { return cambi.size() == 2; }));
    EXPECT_FALSE(r.SbtnPiu()->isEnabled());
    r.ImpostaQta(0, -5, 100);
    r.sbtnMenoClick();
    // Longer than the press delay: a step down to -1 would have been reported by now as a third
    // change.
    Attendi(100);
    EXPECT_EQ(r.Quantita(), 0);  // a negative minimum counts as 0
    EXPECT_EQ(cambi.size(), 2);
    r.ImpostaQta(1, 0, 100);
    // Raising the minimum above the current quantity lifts 1 to 3, again without a report.
    r.SetMinimo(3);
    EXPECT_EQ(r.Quantita(), 3);
    EXPECT_EQ(cambi.size(), 2);
    // A file that cannot be loaded leaves the picture empty instead of raising.
    r.SetImmagineFilePathAndName(u"/non/esiste.png"_s);
    EXPECT_TRUE(r.ImgSinistra()->pixmap().isNull());
    r.SetTesto(u"Lettino"_s);
    r.SetImmagineVisibile(true);
    r.SetBitmapColor(0xFF1E90FF);
    r.resize(301, 45);
    r.show();
    SalvaPng(&r, u"kit2-quantita"_s);
}

TEST(TFrame_PriceList_PacketNotSelected, ShowsTitleAndSubtitleAndAnEmptyIconForNone) {
    TFrame_PriceList_PacketNotSelected p;
    p.resize(320, 325);
    p.SetTitle(u"Nessun pacchetto"_s);
    p.SetSubTitle(u"Seleziona un pacchetto dall'elenco"_s);
    p.SetIconId(0);
    // Either form of no icon is accepted. The null test comes first so that no pixel is read from
    // a null image.
    EXPECT_TRUE(p.Icona().isNull() || p.Icona().pixelColor(0, 0).alpha() == 0);
    EXPECT_EQ(p.TxtTitle()->text(), u"Nessun pacchetto"_s);
    p.show();
    SalvaPng(&p, u"kit2-vuoto"_s);
    p.ImpostaLayoutLarghezzaMoltoPiccola();
    EXPECT_EQ(p.LyCenter()->x(), 8);
}

TEST(TFrame_PriceList_PacketNotSelected, TheEmptyListPicturesAreDrawnInTheEllipse) {
    // Without a kit loader the application's own pictures fill the ellipse; each differs.
    struct TCaso {
        int32_t Id;
        const char* Png;
    };
    const TCaso casi[] = {{128, "kit2-vuoto-aggiorna"}, {126, "kit2-vuoto-ospiti"}, {127, "kit2-vuoto-filtro"}};
    QList<QImage> viste;
    // A new panel for each picture, so nothing drawn for the previous id can make the next one
    // pass.
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Png);
        TFrame_PriceList_PacketNotSelected p;
        p.resize(320, 325);
        p.SetTitle(u"Arrivi"_s);
        p.SetSubTitle(u"Qui verranno visualizzati gli arrivi"_s);
        p.SetIconId(c.Id);
        ASSERT_FALSE(p.Icona().isNull());
        // Counts pixels that are more than half opaque. Over a twentieth of the area must be
        // covered, which an empty or nearly empty picture fails.
        int pieni = 0;
        for (int y = 0; y < p.Icona().height(); ++y)
            for (int x = 0; x < p.Icona().width(); ++x) pieni += p.Icona().pixelColor(x, y).alpha() > 128 ? 1 : 0;
        EXPECT_GT(pieni, p.Icona().width() * p.Icona().height() / 20);
        // The picture's colour, the pale yellow of its name.
        QColor colore;
        // Takes the first fully opaque pixel, because half-transparent edge pixels are not a
        // reliable sample of the drawing colour. The break leaves the inner loop, and the valid
        // colour then stops the outer one.
        for (int y = 0; y < p.Icona().height() && !colore.isValid(); ++y)
            for (int x = 0; x < p.Icona().width(); ++x)
                if (p.Icona().pixelColor(x, y).alpha() == 255) {
                    colore = p.Icona().pixelColor(x, y);
                    break;
                }
        EXPECT_EQ(colore.rgb(), QColor(0xFF, 0xF5, 0x9D).rgb());
        // Images are compared by content with those already seen, so two ids giving the same
        // picture are caught.
        EXPECT_FALSE(viste.contains(p.Icona()));
        viste.append(p.Icona());
        p.show();
        SalvaPng(&p, QString::fromLatin1(c.Png));
    }
}

// --- edit styles ---

TEST(TEdit_StyleHelper, OneLookPerKindIsBuiltAndFocusSwitchesItsColours) {
    // A value outside the known kinds raises instead of falling back to some default look.
    EXPECT_THROW((void)TEdit_StyleInfo::CreateKind(TEdit_StyleInfoKind(7)), Exception);
    QLineEdit mai;
    const QString prima = mai.styleSheet();
    // This edit was never given a style, so the focus switch has no look to apply and must leave
    // its style sheet alone.
    TEdit_StyleHelper::SetStyle_Enter(&mai);
    EXPECT_EQ(mai.styleSheet(), prima);
    TEdit_StyleHelper::SetStyle(nullptr, TEdit_StyleInfoKind::esik_Search);

    // The count belongs to the class, not to an edit, and another test in the same process may
    // already have built this look. So the first use may add one or none, while the second use of
    // the same kind must add none.
    const int costruiti = TEdit_StyleHelper::NumeroLookCostruiti();
    QLineEdit a, b;
    TEdit_StyleHelper::SetStyle(&a, TEdit_StyleInfoKind::esik_GreenEmerald);
    const int dopoUno = TEdit_StyleHelper::NumeroLookCostruiti();
    EXPECT_LE(dopoUno, costruiti + 1);
    TEdit_StyleHelper::SetStyle(&b, TEdit_StyleInfoKind::esik_GreenEmerald);
    EXPECT_EQ(TEdit_StyleHelper::NumeroLookCostruiti(), dopoUno);
    EXPECT_EQ(a.height(), 32);
    // The look without focus, kept to show that leaving the edit restores exactly the same style
    // sheet.
    const QString fuori = a.styleSheet();
    TEdit_StyleHelper::SetStyle_Enter(&a);
    EXPECT_NE(a.styleSheet(), fuori);
    EXPECT_TRUE(a.styleSheet().contains(u"rgba(0, 204, 106, 255)"_s)) << a.styleSheet().toStdString();
    TEdit_StyleHelper::SetStyle_Exit(&a);
    EXPECT_EQ(a.styleSheet(), fuori);
}

// --- the shared image store ---

TEST(TFrame_Images2, OneStoreHoldsTheNamedIconsAtTheirSizes) {
    TFrame_Images2& s = TFrame_Images2::GetInstance();
    // Comparing addresses proves that both calls return the same object, not equal copies.
    EXPECT_EQ(&s, &TFrame_Images2::GetInstance());
    EXPECT_EQ(s.Bitmap(u"imgOspiteFlagSi"_s).size(), QSize(72, 72));
    EXPECT_EQ(s.Bitmap(u"img_email_3D5AFE"_s).size(), QSize(48, 48));
    EXPECT_EQ(s.Bitmap(u"img_shadow_top_500_80"_s).size(), QSize(500, 80));
    // An unknown name gives a null image, so callers can test for it.
    EXPECT_TRUE(s.Bitmap(u"non_esiste"_s).isNull());
    // Adding or removing a named image changes this count, so the number has to be updated along
    // with the store.
    EXPECT_EQ(s.Nomi().size(), 38);
}

}  // namespace KitButtonsBarsAndRows_Test_detail
