/*
 * Exercises the model behind a combo box: filling it with items and headers, finding them again,
 * and turning them into plans for the rows to draw. A plan combines what the item has, such as a
 * detail text or a picture, with the display modes and minimum height set on the model, and yields
 * style, height, tag and whether the row can be selected. The tests work on the models alone and
 * create no widget.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "Foundation/TQBX_ComboBoxViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_ComboBoxViewModel_Test_detail {
using Tipo = TQBX_ComboBoxItem_Tipo_Enum;

TEST(TQBX_ComboBoxViewModel, ItemsTakeConsecutiveIdsAcrossViewModels) {
    TQBX_ComboBoxViewModel a;
    TQBX_ComboBoxViewModel b;
    EXPECT_EQ(b.ViewModelId(), a.ViewModelId() + 1);
    // Item ids run across both models, so the one added to b falls between the two of a. The
    // checks are relative, since other tests in the same process may have taken ids already.
    const int32_t first = a.Add(u"Uno"_s, 1);
    const int32_t second = b.Add(u"Due"_s, 2);
    const int32_t third = a.AddHeader(u"Intestazione"_s);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    EXPECT_GT(first, 0);
}

TEST(TQBX_ComboBoxViewModel, NewItemsStartEmpty) {
    TQBX_ComboBoxItemViewModel item(Tipo::cbi_type_Item);
    EXPECT_TRUE(item.PuoiModificareAltezza());
    EXPECT_TRUE(item.Text().isEmpty());
    EXPECT_FALSE(item.DetailTextExists());
    EXPECT_FALSE(item.BitmapExists());
    EXPECT_FALSE(item.IsSelected());
    EXPECT_FALSE(item.IsChecked());
    EXPECT_EQ(item.Tag(), 0);
    EXPECT_TRUE(item.TagString().isEmpty());
}

TEST(TQBX_ComboBoxViewModel, FindsItemsByTagViewModelIdAndTagString) {
    TQBX_ComboBoxViewModel vm;
    vm.AddHeader(u"Spiagge"_s);  // tag 0
    const int32_t nord = vm.Add(u"Nord"_s, 10);
    const int32_t sud = vm.Add(u"Sud"_s, 20);
    vm.Add(u"Sud bis"_s, 20);
    // Index 1 is Nord, since the header sits at 0.
    vm.Items()[1]->SetTagString(u"{ABC}"_s);

    ASSERT_NE(vm.FindTag(20), nullptr);
    EXPECT_EQ(vm.FindTag(20)->ViewModelId(), sud);  // the first in insertion order
    EXPECT_EQ(vm.FindTag(10)->ViewModelId(), nord);
    EXPECT_EQ(vm.FindTag(30), nullptr);
    // A header added without a tag has 0, so looking for 0 finds it.
    EXPECT_EQ(vm.FindTag(0)->ItemType(), Tipo::cbi_type_Header_NonSelezionabile);
    EXPECT_EQ(vm.FindViewModelId(sud)->Text(), u"Sud"_s);
    EXPECT_EQ(vm.FindViewModelId(-1), nullptr);
    EXPECT_EQ(vm.FindTagString(u"{ABC}"_s)->ViewModelId(), nord);
    EXPECT_EQ(vm.FindTagString(u"{abc}"_s), nullptr);

    // A 64-bit tag beyond 32 bits is not matched by its truncated value.
    vm.Add(u"Grande"_s, (int64_t(1) << 32) + 5);
    // The stored tag is 2^32 + 5, whose low 32 bits are 5; a lookup that narrowed it would find
    // this item.
    EXPECT_EQ(vm.FindTag(5), nullptr);

    // A null item is refused and not counted: the header, Nord, Sud, Sud bis and Grande make 5.
    EXPECT_EQ(vm.AddItem(nullptr), nullptr);
    EXPECT_EQ(vm.Count(), 5);
    vm.Clear();
    EXPECT_EQ(vm.Count(), 0);
    EXPECT_EQ(vm.FindTag(10), nullptr);
}

TEST(TQBX_ComboBoxViewModel, PictureIsReadOnlyFromAnExistingFile) {
    QTemporaryDir dir;
    const QString png = dir.path() + u"/p.png"_s;
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    const QString bad = dir.path() + u"/bad.png"_s;
    {
        // The inner scope closes the file, so its bytes are written out before Add reads it.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // A missing file, a file that is no image and a blank path each still add their item, only
    // without a picture.
    TQBX_ComboBoxViewModel vm;
    const int32_t withPicture = vm.Add(u"A"_s, u"dettaglio"_s, png, 1);
    const int32_t missing = vm.Add(u"B"_s, QString(), dir.path() + u"/none.png"_s, 2);
    const int32_t unreadable = vm.Add(u"C"_s, QString(), bad, 3);
    const int32_t blank = vm.Add(u"D"_s, QString(), u"   "_s, 4);
    EXPECT_TRUE(vm.FindViewModelId(withPicture)->BitmapExists());
    EXPECT_EQ(vm.FindViewModelId(withPicture)->DetailText(), u"dettaglio"_s);
    for (int32_t id : {missing, unreadable, blank}) EXPECT_FALSE(vm.FindViewModelId(id)->BitmapExists()) << id;
}

TEST(TQBX_ComboBoxViewModel, NativeListUnlessAnItemHasADetailOrAPicture) {
    TQBX_ComboBoxViewModel vm;
    vm.Add(u"A"_s, 1);
    vm.Add(u"B"_s, 2);
    EXPECT_FALSE(vm.UsaListaPersonalizzata());
    // Headers do not count.
    auto header = std::make_unique<TQBX_ComboBoxItemViewModel>(Tipo::cbi_type_Header_NonSelezionabile);
    header->SetDetailText(u"x"_s);
    vm.AddItem(std::move(header));
    EXPECT_FALSE(vm.UsaListaPersonalizzata());
    vm.Add(u"C"_s, u"con dettaglio"_s, QString(), 3);
    EXPECT_TRUE(vm.UsaListaPersonalizzata());

    TQBX_ComboBoxViewModel conImmagine;
    conImmagine.Add(u"A"_s, 1);
    // Bitmap returns a reference into the item, so the assignment below gives the item its
    // picture.
    QImage& bmp = conImmagine.Items()[0]->Bitmap();
    bmp = QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(conImmagine.UsaListaPersonalizzata());
}

TEST(TQBX_ComboBoxViewModel, RowStyleAndHeightFollowTheTable) {
    TQBX_ComboBoxViewModel vm;
    QImage picture(3, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    // The detail alone decides the height, 44 with it and 22 without. The picture matters to the
    // style only when there is no detail, where it picks listboxitemnodetail over
    // listboxitemstyle.
    struct {
        bool Immagine;
        bool Dettaglio;
        const char16_t* Stile;
        int32_t Altezza;
    } const casi[] = {
        {true, true, u"listboxitembottomdetail", 44},
        {true, false, u"listboxitemnodetail", 22},
        {false, true, u"listboxitembottomdetail", 44},
        {false, false, u"listboxitemstyle", 22},
    };
    for (const auto& c : casi) {
        TQBX_ComboBoxItemViewModel item(Tipo::cbi_type_Item);
        if (c.Immagine) item.Bitmap() = picture;
        if (c.Dettaglio) item.SetDetailText(u"d"_s);
        const TQBX_ComboBoxRigaPiano p = vm.PianoDellaRiga(item, false);
        EXPECT_EQ(p.StyleName, QString::fromUtf16(c.Stile));
        EXPECT_EQ(p.Height, c.Altezza);
        EXPECT_TRUE(p.Selezionabile);
    }
    // The modes "never" and "always" override what the item has.
    TQBX_ComboBoxItemViewModel plain(Tipo::cbi_type_Item);
    vm.SetMostraImmagineModo(TQBX_ComboBox_MostraImmagine_Enum::cb_img_Sempre);
    vm.SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Mai);
    TQBX_ComboBoxItemViewModel detailed(Tipo::cbi_type_Item);
    detailed.SetDetailText(u"d"_s);
    // The item has a detail but the mode hides it, and the picture mode makes the row count as
    // having a picture, which gives the style of a picture without detail.
    EXPECT_EQ(vm.PianoDellaRiga(detailed, false).StyleName, u"listboxitemnodetail"_s);
    EXPECT_TRUE(vm.PianoDellaRiga(plain, false).MostraImmagine);
    vm.SetDetailTextMode(TQBX_ComboBox_MostraDetailText_Enum::cb_detail_Sempre);
    // Always showing the detail gives even an item without one the two-line height.
    EXPECT_EQ(vm.PianoDellaRiga(plain, false).Height, 44);
}

TEST(TQBX_ComboBoxViewModel, MinimumHeightRaisesPlainRowsOnly) {
    TQBX_ComboBoxViewModel vm;
    vm.SetItemMinHeight(30);
    TQBX_ComboBoxItemViewModel plain(Tipo::cbi_type_Item);
    TQBX_ComboBoxItemViewModel twoLines(Tipo::cbi_type_Item);
    twoLines.SetDetailText(u"d"_s);
    TQBX_ComboBoxItemViewModel fixed(Tipo::cbi_type_Item);
    fixed.SetPuoiModificareAltezza(false);
    // The minimum of 30 lifts 22 to 30 and leaves 44 alone. A row whose height may not be changed
    // ignores it and reports -1.
    EXPECT_EQ(vm.PianoDellaRiga(plain, false).Height, 30);
    EXPECT_EQ(vm.PianoDellaRiga(twoLines, false).Height, 44);
    EXPECT_EQ(vm.PianoDellaRiga(fixed, false).Height, -1);  // the combo box's own height
}

TEST(TQBX_ComboBoxViewModel, RowTagIsTheViewModelIdOrTheItemsTag) {
    TQBX_ComboBoxViewModel vm;
    const int32_t id = vm.Add(u"A"_s, 77);
    const TQBX_ComboBoxItemViewModel& item = *vm.FindViewModelId(id);
    // The flag picks the tag: the item's view model id when true, its own 77 when false.
    EXPECT_EQ(vm.PianoDellaRiga(item, true).Tag, id);
    EXPECT_EQ(vm.PianoDellaRiga(item, false).Tag, 77);
    const int32_t h = vm.AddHeader(u"H"_s);
    const TQBX_ComboBoxRigaPiano ph = vm.PianoDellaRiga(*vm.FindViewModelId(h), true);
    // Headers take the id in the same way but cannot be selected, and their text is centred.
    EXPECT_FALSE(ph.Selezionabile);
    EXPECT_TRUE(ph.TestoCentrato);
    EXPECT_EQ(ph.Tag, h);
}

}  // namespace
