/*
 * Checks small helpers for measuring and stacking text, converting the keyboard rectangle, picking
 * a photo, following screen rotation and loading pictures into labels. Text heights are compared
 * with values worked out from the same font at run time, because they differ between machines. The
 * photo tests replace the platform with a fake that stores the callbacks, so the test itself
 * decides when a pick ends. The factory for that fake is static and must be taken away again, or
 * the test that expects no platform would find one.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/FMX_SomeUtil_Unit.h"
#include "UI/Kit/LoadBitmapHelper_Widgets_Unit.h"
#include "UI/Kit/TQBX_TakePhotoFromLibrary_Helper_Unit.h"
#include "UI/Kit/TQBX_TextSizeHelper_Unit.h"
#include "UI/Kit/TScreenOrientationChangedHelper_Unit.h"
#include "ListComboTestSupport.h"

using namespace Qt::StringLiterals;

namespace SmallUIUtilities_Test_detail {
using namespace listcombo_test;
using H = TQBX_TextSizeHelper;
using Stato = TTakePhotoFromLibraryStatoEsecuzioneEnum;

// Measures one laid-out line of the font. The tests round it up with ceil before comparing, as the
// helper returns whole heights.
qreal AltezzaRiga(const QFont& a_font) {
    QTextLayout layout(u"P|y"_s, a_font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.height();
}

TEST(TQBX_TextSizeHelper, SnappingUpToDevicePixels) {
    // 10.2 x 2 = 20.4 device pixels, rounded up to 21, and 21 / 2 = 10.5.
    EXPECT_DOUBLE_EQ(H::ArrotondaAPixelDispositivo(10.2, 2), 10.5);
    EXPECT_DOUBLE_EQ(H::ArrotondaAPixelDispositivo(10.2, 1), 11);
    // A scale of 0 gives the same result as 1, so it is never used as a divisor.
    EXPECT_DOUBLE_EQ(H::ArrotondaAPixelDispositivo(10.2, 0), 11);
    // A value already on a device pixel stays as it is: 20 / 2 = 10.
    EXPECT_DOUBLE_EQ(H::ArrotondaAPixelDispositivo(10.0, 2), 10);
}

TEST(TQBX_TextSizeHelper, AnEmptyTextHasNoWidthAndTheHeightOfALine) {
    QFont font;
    font.setPixelSize(14);
    // Starts at 5 x 5 to show that the call overwrites the size and does not add to it.
    QSizeF size(5, 5);
    ASSERT_TRUE(H::CalcTextSize(1, nullptr, QString(), font, false, 0, size));
    EXPECT_EQ(size.width(), 0);
    EXPECT_EQ(size.height(), std::ceil(AltezzaRiga(font)));
    // Padding is added around.
    const QMarginsF padding(2, 3, 4, 5);
    ASSERT_TRUE(H::CalcTextSize(1, &padding, QString(), font, false, 0, size));
    // Left 2 and right 4 make 6, as the text itself has no width. Top 3 and bottom 5 add 8 to the
    // height below.
    EXPECT_EQ(size.width(), 6);
    EXPECT_EQ(size.height(), std::ceil(AltezzaRiga(font)) + 8);
}

TEST(TQBX_TextSizeHelper, WordWrapBreaksAtTheMaximumWidth) {
    QFont font;
    font.setPixelSize(14);
    const QString text = u"una frase abbastanza lunga da andare a capo"_s;
    QSizeF oneLine, wrapped;
    // Without wrapping the limit of 80 is not applied: the text stays on one line and comes out
    // wider.
    ASSERT_TRUE(H::CalcTextSize(1, nullptr, text, font, false, 80, oneLine));
    ASSERT_TRUE(H::CalcTextSize(1, nullptr, text, font, true, 80, wrapped));
    EXPECT_GT(oneLine.width(), 80);
    // More than twice the height of one line means at least three lines.
    EXPECT_GT(wrapped.height(), oneLine.height() * 2);
    EXPECT_EQ(oneLine.height(), std::ceil(AltezzaRiga(font)));
}

// A text broken into lines that fit: at its blanks only, a word wider than the room kept whole on
// a line of its own, its own line breaks kept, a line that fits left as it is.
TEST(TQBX_TextSizeHelper, ACapoBreaksAtBlanksAndNeverInsideAWord) {
    QFont font;
    font.setPixelSize(14);
    const QFontMetricsF fm(font);
    // Just enough room for these words, with one unit to spare so that rounding does not break the
    // line. Adding "16" no longer fits, so "16 lug" goes to the next line.
    const qreal stretto = fm.horizontalAdvance(u"Primo g libero:"_s) + 1;
    struct TCaso {
        QString Testo;
        qreal Spazio;
        QStringList Righe;
    };
    // The double blanks of the first text must survive, since the line fits. In the fourth, "a b"
    // alone would fit, but the long word between them forces three lines. An empty text gives one
    // empty line, not an empty list.
    const TCaso casi[] = {
        {u"lun 09/07  -  mar 16/07"_s, 1000, {u"lun 09/07  -  mar 16/07"_s}},
        {u"PRENOTA\nPrimo g libero: 16 lug"_s, stretto, {u"PRENOTA"_s, u"Primo g libero:"_s, u"16 lug"_s}},
        {u"Ombrellone"_s, 10, {u"Ombrellone"_s}},
        {u"a Ombrellone b"_s, fm.horizontalAdvance(u"a b"_s), {u"a"_s, u"Ombrellone"_s, u"b"_s}},
        {QString(), 50, {QString()}},
    };
    for (const TCaso& c : casi) {
        EXPECT_EQ(H::ACapo(font, c.Testo, c.Spazio), c.Righe) << c.Testo.toStdString();
        // Only lines with a blank are measured, because a single word may be wider than the room.
        for (const QString& r : H::ACapo(font, c.Testo, c.Spazio))
            if (r.contains(u' ')) EXPECT_LE(fm.horizontalAdvance(r), c.Spazio) << r.toStdString();
    }
}

TEST(TQBX_TextSizeHelper, AutosizeHeightOfLabels) {
    // The cast chooses the label overload, as a bare null pointer would not say which one is
    // meant.
    EXPECT_THROW(H::AutosizeHeight(static_cast<QLabel*>(nullptr)), Exception);
    QLabel label(u"testo"_s);
    // A dynamic property, read by the helper: a label marked as sizing itself is refused with an
    // exception.
    label.setProperty("AutoSize", true);
    try {
        H::AutosizeHeight(&label);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[AutosizeHeight] ERR! textControl.AutoSize == True!"_s);
    }
    label.setProperty("AutoSize", false);
    label.resize(200, 5);
    const int32_t h = H::AutosizeHeight(&label);
    // The height returned is also the one applied to the label, which started at 5.
    EXPECT_EQ(h, label.height());
    EXPECT_GT(h, 5);
    QPushButton button(u"Salva"_s);
    EXPECT_GT(H::AutosizeHeight(&button), 0);
    try {
        H::AutosizeHeight(static_cast<QAbstractButton*>(nullptr));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument null: \"textControl\"!"_s);
    }
}

TEST(TQBX_TextSizeHelper, StackingAColumnOfLabels) {
    QWidget parent;
    parent.resize(300, 10);
    auto* a = new QLabel(u"Primo"_s, &parent);
    auto* b = new QLabel(u"Secondo"_s, &parent);
    QFont small;
    small.setPixelSize(12);
    QFont big;
    big.setPixelSize(24);
    a->setFont(small);
    b->setFont(big);
    TQBX_FlowControlLayoutParameters p;
    p.DistanzaTraGliElementi = 8;
    const qreal ha = std::ceil(AltezzaRiga(small));
    const qreal hb = std::ceil(AltezzaRiga(big));
    // The null entry is skipped and takes no gap: the total is ha + 8 + hb, with a single distance
    // of 8.
    const int32_t h = H::AutoSizeHeight(p, &parent, {a, nullptr, b});
    EXPECT_EQ(h, int32_t(std::lround(ha + 8 + hb)));
    EXPECT_EQ(parent.height(), h);
    // Without padding each label takes the parent's full width of 300.
    EXPECT_EQ(a->geometry(), QRect(0, 0, 300, int(ha)));
    EXPECT_EQ(b->y(), int(ha + 8));

    p.PaddingTop = 5;
    p.PaddingBottom = 7;
    p.PaddingLeft = 10;
    p.PaddingRight = 20;
    // Margins in the order left 3, top 2, right 0, bottom 1. They belong to b alone and come on
    // top of the padding and the gap.
    b->setProperty("qbx_margins", QVariant::fromValue(QMargins(3, 2, 0, 1)));
    // This overload takes x 4, y 6 and width 200 in place of a parent. The returned height covers
    // padding, labels, gap and margins, but not the starting y.
    const int32_t h2 = H::AutoSizeHeight(4, 6, 200, p, {a, b});
    EXPECT_EQ(h2, int32_t(std::lround(5 + ha + 8 + 2 + hb + 1 + 7)));
    // x is 4 + 10 = 14, y is 6 + 5 = 11, and the width is 200 - 10 - 20 = 170.
    EXPECT_EQ(a->geometry(), QRect(14, 11, 170, int(ha)));
    // 4 + 10 of padding + 3 of its own left margin = 17.
    EXPECT_EQ(b->x(), 17);
    // What remains is the padding, 5 + 7.
    EXPECT_EQ(H::AutoSizeHeight(p, &parent, {}), 12);  // no element: no gap taken away
}

TEST(TQBX_TextSizeHelper, WidthsOfTexts) {
    QLabel label;
    EXPECT_EQ(H::CalcMaxWidth(&label, {}), 0);
    const int32_t shortW = H::CalcWidth(&label, u"ab"_s);
    const int32_t longW = H::CalcWidth(&label, u"abcdefgh"_s);
    EXPECT_GT(longW, shortW);
    // The widest text decides, wherever it stands in the list.
    EXPECT_EQ(H::CalcMaxWidth(&label, {u"ab"_s, u"abcdefgh"_s, u"a"_s}), longW);
    EXPECT_EQ(H::CalcWidth(&label, QString()), 0);
}

TEST(TFMXUtil, KeyboardRectangleInWindowCoordinates) {
    QWidget w;
    w.move(100, 50);
    w.resize(200, 200);
    w.show();
    // Asked from the widget and not assumed to be (100, 50), because the window system may place
    // the window elsewhere.
    const QPoint origin = w.mapToGlobal(QPoint(0, 0));
    const QRectF r = TFMXUtil::VirtualKeyboardRectToAbsoluteRect(QRectF(origin + QPoint(10, 20), QSizeF(30, 40)), &w);
    EXPECT_EQ(r, QRectF(10, 20, 30, 40));
    // With no widget there is nothing to convert against, and the rectangle comes back unchanged.
    EXPECT_EQ(TFMXUtil::VirtualKeyboardRectToAbsoluteRect(QRectF(1, 2, 3, 4), nullptr), QRectF(1, 2, 3, 4));
    TScreenInfo info;
    ASSERT_TRUE(GetScreenInfo(info));
    EXPECT_EQ(TFMXUtil::GetScreenOrientation(), info.Orientation);
}

class TPiattaformaFinta : public ITakePhotoFromLibraryPlatform {
public:
    bool IsSupported() const override { return true; }
    // Only stores the two callbacks and returns, so the pick stays in progress until the test
    // calls one of them.
    void Esegui(uint32_t, uint32_t, QWidget*, std::function<void(const QImage&)> a_onFinish,
                std::function<void()> a_onCancel) override {
        Finish = std::move(a_onFinish);
        Cancel = std::move(a_onCancel);
    }
    // Static because the factory hands the instance over and the test keeps no pointer to it. They
    // also outlive the instance, which lets the test call Cancel after the release.
    static inline std::function<void(const QImage&)> Finish;
    static inline std::function<void()> Cancel;
};

TEST(TQBX_TakePhotoFromLibrary_Helper, WithoutThePlatformActionNothingStarts) {
    TQBX_TakePhotoFromLibrary_Helper helper;
    QList<Stato> stati;
    helper.Callback = [&](Stato a_s, const QImage* a_bmp) {
        stati.append(a_s);
        EXPECT_EQ(a_bmp, nullptr);
    };
    EXPECT_FALSE(helper.IsSupported());
    // The refusal is both returned and reported: the callback runs once, with the state for not
    // started and no image.
    EXPECT_FALSE(helper.TakeImageFromLibrary(100, 100, nullptr));
    EXPECT_EQ(stati, QList<Stato>{Stato::TakePhotoFromLibrary_StatoEsecuzione_NonAvviato});
    EXPECT_EQ(helper.Stato(), Stato::TakePhotoFromLibrary_StatoEsecuzione_NonAvviato);
}

TEST(TQBX_TakePhotoFromLibrary_Helper, ProgressOfAPick) {
    TQBX_TakePhotoFromLibrary_Helper::SetPlatformFactory([] { return std::make_unique<TPiattaformaFinta>(); });
    TQBX_TakePhotoFromLibrary_Helper helper;
    QList<Stato> stati;
    QSize picked;
    helper.Callback = [&](Stato a_s, const QImage* a_bmp) {
        stati.append(a_s);
        // The image pointer is null in the states that carry no picture, so it is tested before
        // use.
        if (a_bmp) picked = a_bmp->size();
    };
    ASSERT_TRUE(helper.TakeImageFromLibrary(100, 100, nullptr));
    EXPECT_EQ(helper.Stato(), Stato::TakePhotoFromLibrary_StatoEsecuzione_InCorso);
    EXPECT_GT(helper.IniziatoDT(), 0);
    TPiattaformaFinta::Finish(QImage(3, 2, QImage::Format_ARGB32));
    EXPECT_EQ(helper.Stato(), Stato::TakePhotoFromLibrary_StatoEsecuzione_Terminato);
    EXPECT_EQ(picked, QSize(3, 2));
    // A finished helper can be used again, and the second pick reports its own start.
    ASSERT_TRUE(helper.TakeImageFromLibrary(100, 100, nullptr));
    TPiattaformaFinta::Cancel();
    // Two picks give four reports: start and end for the first, start and cancel for the second.
    EXPECT_EQ(stati, (QList<Stato>{Stato::TakePhotoFromLibrary_StatoEsecuzione_InCorso,
                                   Stato::TakePhotoFromLibrary_StatoEsecuzione_Terminato,
                                   Stato::TakePhotoFromLibrary_StatoEsecuzione_InCorso,
                                   Stato::TakePhotoFromLibrary_StatoEsecuzione_Annullato}));
    helper.PrimaDiChiamareFree();
    TPiattaformaFinta::Cancel();  // after release: dropped
    EXPECT_EQ(stati.size(), 4);
    // Takes away the static factory, which would otherwise stay set for later tests.
    TQBX_TakePhotoFromLibrary_Helper::SetPlatformFactory(nullptr);
}

TEST(TScreenOrientationChangedHelper, DisablingStopsTheCallbacks) {
    TScreenOrientationChangedHelper helper;
    // The constructor subscribes. An id of -1 stands for no subscription.
    EXPECT_NE(helper.OrientationChangedSubscribeId(), -1);
    int calls = 0;
    helper.OnOrientationChanged = [&](const TQBX_GetScreenSize_Result& a_info) {
        ++calls;
        EXPECT_TRUE(a_info.DatiValidi);
    };
    // Called directly, in place of a real rotation of the screen.
    helper.OrientamentoCambiato();
    EXPECT_EQ(calls, 1);
    helper.SetIsEnabled(false);
    EXPECT_EQ(helper.OrientationChangedSubscribeId(), -1);
    // While disabled, even a direct call must not reach the callback, so the count stays at 1.
    helper.OrientamentoCambiato();
    EXPECT_EQ(calls, 1);
    helper.SetIsEnabled(true);
    EXPECT_NE(helper.OrientationChangedSubscribeId(), -1);
    helper.OrientamentoCambiato();
    EXPECT_EQ(calls, 2);
    helper.PrimaDiChiamareFree();
    // After the release the callback is cut off as well, although the helper was still enabled.
    helper.OrientamentoCambiato();
    EXPECT_EQ(calls, 2);
}

TEST(TQBX_ImageLoaderHelper, ImageControlsLoadOrClear) {
    QTemporaryDir dir;
    QImage pic(4, 3, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(dir.path() + u"/p.png"_s));
    QLabel image;
    // No label to fill gives false, even though the file is good.
    EXPECT_FALSE(TQBX_ImageLoaderHelper::LoadLocalImage(dir.path() + u"/p.png"_s, nullptr));
    EXPECT_TRUE(TQBX_ImageLoaderHelper::LoadLocalImage(dir.path() + u"/p.png"_s, &image));
    EXPECT_EQ(image.pixmap().size(), QSize(4, 3));
    // An empty path returns false but still acts: the picture loaded just before is removed.
    EXPECT_FALSE(TQBX_ImageLoaderHelper::LoadLocalImage_or_Clear(QString(), &image));
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_TRUE(TQBX_ImageLoaderHelper::LoadLocalImage_or_Clear(dir.path() + u"/p.png"_s, &image));
    // Failing to load also clears the label, which held the picture from the line above, so an old
    // image never stays on show for a missing file.
    EXPECT_FALSE(TQBX_ImageLoaderHelper::LoadLocalImage(dir.path() + u"/none.png"_s, &image));
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_FALSE(TQBX_ImageLoaderHelper::LoadLocalImage_or_Clear(u"x"_s, nullptr));
}

}  // namespace
