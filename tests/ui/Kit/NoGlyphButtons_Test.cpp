// The menu buttons that once showed a text glyph: each shows one of our pictures and no text,
// and the picture draws. Each screen is grabbed to /tmp/h11_<name>.png to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "TestSupport.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_Unit.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

using namespace Qt::StringLiterals;

namespace NoGlyphButtons_Test_detail {

// Just enough window for the bottom bar's show button.
class TFinestraMinima final : public IStatoSpiaggia_BarraInferiore_Finestra {
public:
    // The widget is borrowed: FW is a plain pointer, so the caller must keep it alive at least as
    // long as this object.
    explicit TFinestraMinima(QWidget* a_w) : FW(a_w) {}
    QWidget* Finestra() override { return FW; }
    void Log(const QString&) override {}
    void Messaggio(const QString&) override {}
    // A caller gets only a weak reference to FVivo, which expires when this object is destroyed,
    // so a delayed callback can find out that the window has gone.
    std::weak_ptr<bool> Vivo() const override { return FVivo; }
    void Attesa_Mostra() override {}
    void Attesa_Nascondi() override {}
    // Refuses each command. The item is taken by value, so it is destroyed on return and nothing
    // is ever run.
    bool CmdQueue_EnqueueCmd(std::unique_ptr<TCmdQueueItemBase>) override { return false; }
    void CmdQueue_CloseCmdState(int32_t&) override {}
    std::shared_ptr<std::recursive_mutex> LetturaLock() const override { return FLock; }
    QString SpiaggiaId() const override { return QString(); }
    const TSpiaggia* Spiaggia() const override { return nullptr; }
    float Zoom() const override { return 1.0f; }
    TBeachView_Options_Cfg_Item* DisegnoOpzioni() const override { return nullptr; }
    QScrollArea* MappaViewer() const override { return nullptr; }

private:
    QWidget* FW;
    std::shared_ptr<bool> FVivo = std::make_shared<bool>(true);
    std::shared_ptr<std::recursive_mutex> FLock = std::make_shared<std::recursive_mutex>();
};

// One screen on show: what to grab, the button, the picture it shows and its text.
struct TSchermo {
    std::shared_ptr<void> Vita;  // keeps the screen (and what it needs) alive
    QWidget* DaCatturare = nullptr;
    QWidget* Pulsante = nullptr;
    // Stays null when a builder finds no button or no picture. The test asserts on that, so
    // builders need not report failure themselves.
    QPixmap Immagine;
    QString Testo;
};

// Renders the icon at the size the button draws it, or at 24 x 24 when the button has no valid
// icon size. An icon with no picture gives a null pixmap.
QPixmap IconaDi(const QAbstractButton* a_b) {
    return a_b->icon().pixmap(a_b->iconSize().isValid() ? a_b->iconSize() : QSize(24, 24));
}

TSchermo PriceList() {
    auto w = std::make_shared<TFrame_PriceList_Main>();
    w->resize(1280, 760);
    TSchermo s;
    s.DaCatturare = w.get();
    // The top bar's buttons in their order: close, instructions, menu.
    const auto top = w->findChildren<QPushButton*>(u"topBtn"_s);
    // With any count other than three, Pulsante stays null and the test stops on its null check
    // instead of indexing past the list.
    if (top.size() == 3) {
        s.Pulsante = top[2];
        s.Immagine = IconaDi(top[2]);
        s.Testo = top[2]->text();
    }
    // The shared_ptr<void> still deletes the frame through its real type. Without it the frame
    // would die on return and leave DaCatturare and Pulsante dangling.
    s.Vita = w;
    return s;
}

TSchermo GrigliaDateSpeciali() {
    auto w = std::make_shared<TFrame_Listino_AddEdit_GrigliaFileXDateSpeciali>(
        nullptr, TListino_GrigliaQuale_Enum::lgq_FileXDateSpeciali);
    w->resize(800, 300);
    TSchermo s;
    s.DaCatturare = w.get();
    s.Pulsante = w->SbtnMenu();
    s.Immagine = IconaDi(w->SbtnMenu());
    s.Testo = w->SbtnMenu()->text();
    s.Vita = w;
    return s;
}

TSchermo BarraInferiore() {
    // Member order matters: F takes the address of Finestra and Barra is built on F, so they are
    // built in that order and destroyed in reverse, the bar first and the window last.
    struct TVita {
        QWidget Finestra;
        TFinestraMinima F{&Finestra};
        std::unique_ptr<TStatoSpiaggia_BarraInferiore> Barra;
    };
    auto v = std::make_shared<TVita>();
    v->Finestra.resize(200, 200);
    v->Barra = std::make_unique<TStatoSpiaggia_BarraInferiore>(v->F, TStatoSpiaggia_BarraInferiore::TDipendenze{
                                                                          [](const QString&) {}, [](const QString&, bool) {}});
    v->Barra->Crea_PulsanteMostra(&v->Finestra);
    v->Barra->PulsanteMostra()->show();
    TSchermo s;
    s.DaCatturare = v->Barra->PulsanteMostra();
    // The search is by type alone, so b is null if the panel holds no tool button. The null then
    // reaches the test through Pulsante.
    auto* b = v->Barra->PulsanteMostra()->findChild<QToolButton*>();
    s.Pulsante = b;
    if (b) {
        s.Immagine = IconaDi(b);
        s.Testo = b->text();
    }
    s.Vita = v;
    return s;
}

// The side-menu button of a top bar: the picture sits in the control over it.
TSchermo MenuLaterale(std::shared_ptr<QWidget> a_barra) {
    a_barra->resize(900, 105);
    TSchermo s;
    s.DaCatturare = a_barra.get();
    auto* b = a_barra->findChild<QToolButton*>(u"sbtnMenuLaterale"_s);
    auto* img = a_barra->findChild<QLabel*>(u"imgMenuLaterale"_s);
    s.Pulsante = b;
    // isHidden tells whether the label itself was hidden. isVisible would be false here in any
    // case, because the bar has not been shown yet.
    if (b && img && !img->isHidden()) s.Immagine = img->pixmap();
    if (b) s.Testo = b->text();
    // Moved last, after the raw pointers were taken. Moving the shared_ptr does not move the
    // widget, so they stay valid.
    s.Vita = std::move(a_barra);
    return s;
}

TSchermo SchedaPrenotazione() {
    auto w = std::make_shared<TFrame_StatoCella_GiornoOPorzione_Elemento_PO>();
    TSchermo s;
    s.DaCatturare = w.get();
    // The only picture on the card is the open-booking command's.
    for (auto* l : w->findChildren<QLabel*>()) {
        // Labels without a picture are skipped. If none has one, Pulsante stays null and the test
        // fails on it.
        if (l->pixmap().isNull()) continue;
        s.Pulsante = l;
        s.Immagine = l->pixmap();
        s.Testo = l->text();
    }
    s.Vita = w;
    return s;
}

// Counts the pixels that are not fully transparent. A pixmap can be non-null and still draw
// nothing, and such a one gives 0 here.
int PixelVisibili(const QPixmap& a_p) {
    const QImage img = a_p.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++n;
    return n;
}

// Crea is a function and not a ready screen, so each screen is built only when its turn comes,
// after EnsureApp has run.
struct TCaso {
    const char* Nome;
    std::function<TSchermo()> Crea;
};

}  // namespace NoGlyphButtons_Test_detail

using namespace NoGlyphButtons_Test_detail;

TEST(NoGlyphButtons, EachMenuButtonShowsADrawingPictureAndNoText) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const TCaso casi[] = {
        {"listino_barra", PriceList},
        {"listino_griglia_date_speciali", GrigliaDateSpeciali},
        {"spiaggia_barra_inferiore", BarraInferiore},
        {"spiaggia_barra_superiore_portrait",
         [] { return MenuLaterale(std::make_shared<TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Portrait>()); }},
        {"spiaggia_barra_superiore_landscape",
         [] { return MenuLaterale(std::make_shared<TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape>()); }},
        {"spiaggia_scheda_prenotazione", SchedaPrenotazione},
    };
    for (const TCaso& c : casi) {
        // Adds the case name to any failure below, since all the cases share the same lines.
        SCOPED_TRACE(c.Nome);
        TSchermo s = c.Crea();
        // A fatal check, because later lines use what the builder found. It leaves the whole test,
        // so the cases after a failing one do not run.
        ASSERT_NE(s.Pulsante, nullptr);
        EXPECT_TRUE(s.Testo.isEmpty()) << s.Testo.toStdString();
        ASSERT_FALSE(s.Immagine.isNull());
        // For scale, a 24 x 24 icon has 576 pixels, so more than 20 visible ones rules out a blank
        // picture without fixing its shape.
        EXPECT_GT(PixelVisibili(s.Immagine), 20);
        // Text and picture were read by Crea before this show, so whatever showing changes does
        // not enter the checks above.
        s.DaCatturare->show();
        // Runs the event loop briefly, so that pending layout and paint events are handled before
        // the grab.
        QTest::qWait(10);
        s.DaCatturare->grab().save(u"/tmp/h11_"_s + QString::fromLatin1(c.Nome) + u".png"_s);
    }
}

// Once the landscape bar is shown its side-menu button says "MENU": the picture makes way.
TEST(NoGlyphButtons, TheLandscapeSideMenuPictureMakesWayForItsTextOnShow) {
    calvexa_test::EnsureApp();
    TFrame_StatoSpiaggia_BarraComandiSuperiore_Phone_Landscape barra;
    barra.resize(900, 52);
    // This call brings in the text. MenuLaterale never makes it, which is why the first test can
    // expect the picture and an empty text on the same bar.
    barra.Mostra(false);
    const auto* img = barra.findChild<QLabel*>(u"imgMenuLaterale"_s);
    ASSERT_NE(img, nullptr);
    EXPECT_TRUE(img->isHidden());
    EXPECT_EQ(barra.findChild<QToolButton*>(u"sbtnMenuLaterale"_s)->text(), u"MENU"_s);
    barra.grab().save(u"/tmp/h11_spiaggia_barra_superiore_landscape_mostrata.png"_s);
}
