/*
 * Builds list box rows from description records and reads back what the helper stored in them:
 * text, height, style name, accessory and picture. The picture cases run through the sources one
 * after another: none, a missing file with and without a colour, a readable file, and an image
 * held in memory. The rows pile up in one list box, so the tag search and the total height at the
 * end depend on the rows added before.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/TQBX_ListBox_Helper_Unit.h"
#include "ListComboTestSupport.h"

using namespace Qt::StringLiterals;

namespace TQBX_ListBox_Helper_Test_detail {
using namespace listcombo_test;
using TQBX_ListBox_Helper_Test_H = TQBX_ListBox_Helper;

// The row keeps its picture as a QImage under the decoration role; any stored type that cannot
// convert would come back as a null image.
QImage Immagine(const QListWidgetItem* a_lbi) { return a_lbi->data(Qt::DecorationRole).value<QImage>(); }

TEST(TQBX_ListBox_Helper, MissingListBoxOrRowRaises) {
    TListBoxItemDescription d;
    // Caught by hand because the message text is compared too; FAIL is reached when nothing was
    // thrown.
    try {
        (void)TQBX_ListBox_Helper_Test_H::AddListBoxItem(nullptr, d);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Parametro: lb!"_s);
    }
    try {
        TQBX_ListBox_Helper_Test_H::UpdateListBoxItem(nullptr, d);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Parametro: lbi!"_s);
    }
}

TEST(TQBX_ListBox_Helper, RowsFromDescriptions) {
    TQBX_ListBox lb;
    // An empty list still measures 10, the fixed part that is added to the row heights in the
    // total further down.
    EXPECT_EQ(TQBX_ListBox_Helper_Test_H::CalcolaAltezza(&lb), 10);
    TListBoxItemDescription a;
    a.Text = u"Impostazioni"_s;
    a.TagValue = 5;
    a.SimboloADestra = TListBoxItemAccessory::aMore;
    a.TextColor = 0xFF000000;
    QListWidgetItem* ra = TQBX_ListBox_Helper_Test_H::AddListBoxItem(&lb, a);
    ASSERT_NE(ra, nullptr);
    EXPECT_EQ(ra->text(), u"Impostazioni"_s);
    EXPECT_EQ(ra->sizeHint().height(), 44);
    EXPECT_EQ(ra->data(TQBX_ListBox::StyleNameRole).toString(), u"listboxitemnodetail"_s);
    EXPECT_EQ(ra->data(TQBX_ListBox::AccessoryRole).toInt(), int(TListBoxItemAccessory::aMore));
    EXPECT_EQ(QColor(Immagine(ra).pixel(3, 3)), QColor(Qt::white));  // no picture at all: white

    TListBoxItemDescription b;
    b.Text = u"Stampanti"_s;
    b.DetailText = u"2 configurate"_s;
    b.TagValue = 9;
    b.Immagine_PercorsoENome = u"/nonexistent/x.png"_s;
    b.Color = 0xFF1E90FF;  // a missing file: the colour swatch instead
    QListWidgetItem* rb = TQBX_ListBox_Helper_Test_H::AddListBoxItem(&lb, b);
    // A detail text makes the row 64 high instead of 44 and switches it to the style with the
    // detail line.
    EXPECT_EQ(rb->sizeHint().height(), 64);
    EXPECT_EQ(rb->data(TQBX_ListBox::StyleNameRole).toString(), u"listboxitembottomdetail"_s);
    EXPECT_EQ(QColor(Immagine(rb).pixel(3, 3)), QColor(0x1E, 0x90, 0xFF));

    TListBoxItemDescription c;
    c.Immagine_PercorsoENome = u"/nonexistent/y.png"_s;  // missing, no colour: transparent
    QListWidgetItem* rc = TQBX_ListBox_Helper_Test_H::AddListBoxItem(&lb, c);
    EXPECT_EQ(qAlpha(Immagine(rc).pixel(3, 3)), 0);

    QTemporaryDir dir;
    QImage pic(5, 5, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(dir.path() + u"/p.png"_s));
    TListBoxItemDescription d;
    d.Immagine_PercorsoENome = dir.path() + u"/p.png"_s;
    d.Color = 0xFF00FF00;  // a picture was set: no swatch
    QListWidgetItem* rd = TQBX_ListBox_Helper_Test_H::AddListBoxItem(&lb, d);
    EXPECT_EQ(QColor(Immagine(rd).pixel(2, 2)), QColor(Qt::red));

    TListBoxItemDescription e;
    // The description owns its own copy of pic, and the row shows it at its natural 5 by 5 size.
    e.Immagine = std::make_unique<QImage>(pic);
    QListWidgetItem* re = TQBX_ListBox_Helper_Test_H::AddListBoxItem(&lb, e);
    EXPECT_EQ(Immagine(re).size(), QSize(5, 5));

    EXPECT_EQ(TQBX_ListBox_Helper_Test_H::TrovaTag(&lb, 9), rb);
    EXPECT_EQ(TQBX_ListBox_Helper_Test_H::TrovaTag(&lb, 77), nullptr);
    EXPECT_EQ(TQBX_ListBox_Helper_Test_H::TrovaTag(nullptr, 9), nullptr);
    // The second row has a detail text and counts 64, the other four 44: 240, plus the fixed 10,
    // makes 250.
    EXPECT_EQ(TQBX_ListBox_Helper_Test_H::CalcolaAltezza(&lb), 44 + 64 + 44 + 44 + 44 + 10);

    lb.resize(260, 280);
    lb.show();
    Attendi(20);
    Istantanea(&lb, u"uikitb_listbox"_s);
}

}  // namespace
