/*
 * Checks the list of receipt images, namely which kind it offers next and how it finds, deletes
 * and refuses entries, and then the texts of the width modes and image kinds. Each list test fills
 * its own list through AddImage and goes on from the entries added so far, so the order of its
 * steps matters.
 */
#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <memory>

#include "ReceiptLayout_TestSupport.h"
#include "Printing/TOPOS_ImageFile_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptImageFiles_Test_detail {

using K = TOPOS_ImageNameKind;

// The list takes ownership of the image. The name stays empty except for custom images, which the
// look-ups below depend on.
void AddImage(TOPOS_ImageFile_List& a_list, const QString& a_id, K a_kind, const QString& a_name = QString()) {
    auto f = std::make_unique<TOPOS_ImageFile>();
    f->ID = a_id;
    f->ImageNameKind = a_kind;
    f->ImageName = a_name;
    a_list.Add(std::move(f));
}

TEST(ReceiptImageFiles, TheNextFreeKindFollowsLogosThenStampsThenCustom) {
    TOPOS_ImageFile_List list;
    EXPECT_EQ(list.GetNextAvailableImageKind(QString()), K::ink_logo);
    AddImage(list, u"1"_s, K::ink_logo);
    AddImage(list, u"2"_s, K::ink_logo2);
    EXPECT_EQ(list.GetNextAvailableImageKind(u"any"_s), K::ink_logo3);
    // 1 and 2 are taken, so the remaining logos and stamps get the ids 3 to 8.
    int id = 3;
    for (K k : {K::ink_logo3, K::ink_logo4, K::ink_logo5, K::ink_stamp, K::ink_stamp2, K::ink_stamp3})
        AddImage(list, QString::number(id++), k);
    EXPECT_EQ(list.GetNextAvailableImageKind(QString()), K::ink_Custom);
    AddImage(list, u"c"_s, K::ink_Custom, u"mare"_s);
    // With the logos, the stamps and a custom image present, no kind is left to offer for an empty
    // name.
    EXPECT_EQ(list.GetNextAvailableImageKind(QString()), K::ink_NotSpecified);
}

TEST(ReceiptImageFiles, LookUpsByNameKindAndId) {
    TOPOS_ImageFile_List list;
    AddImage(list, u"logo"_s, K::ink_logo);
    AddImage(list, u"s"_s, K::ink_stamp);
    // "logo" is the id of this image, while its ImageName is empty; kind and name must both match.
    EXPECT_EQ(list.Find_byImageNameKind(K::ink_logo, u"logo"_s), nullptr);
    EXPECT_EQ(list.Find_byImageNameKind(K::ink_logo, QString()), list.Find(u"logo"_s));
    // Found through the name of its kind, whatever the case of the letters: neither its id "s" nor
    // its empty ImageName would match.
    EXPECT_EQ(list.FindByName(u"Stamp"_s), list.Find(u"s"_s));
    AddImage(list, u"c"_s, K::ink_Custom, u"stamp"_s);
    EXPECT_EQ(list.FindByName(u"Stamp"_s), list.Find(u"c"_s)) << "a custom image of that name wins";
    // An unknown id is ignored, as is a null image further down; the counts show it.
    list.Delete(u"none"_s);
    EXPECT_EQ(list.Count(), 3);
    list.Delete(u"s"_s);
    EXPECT_EQ(list.Count(), 2);
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 2);
}

TEST(ReceiptImageFiles, DisplayTexts) {
    EXPECT_EQ(TPOSPrinterImage_WidthModeHelper::WidthMode_to_DisplayText(99), u"Nessuna trasformazione"_s);
    // 99 has a text of its own, but 7 is no known mode and ends in an error.
    EXPECT_EQ(ReceiptLayout_TestSupport::MessageOf([] { TPOSPrinterImage_WidthModeHelper::WidthMode_to_DisplayText(7); }),
              u"Error Message"_s);
    EXPECT_EQ(TOPOS_ImageNameKindHelper::ImageNameKind_to_ImageName(K::ink_stamp2), u"stamp2"_s);
    EXPECT_EQ(ReceiptLayout_TestSupport::MessageOf([] { TOPOS_ImageNameKindHelper::ImageNameKind_to_DisplayText(static_cast<K>(10)); }),
              u"Error Message"_s);
}

}  // namespace ReceiptImageFiles_Test_detail
