/*
 * Checks two path helpers with tables of inputs and expected results: one resolves folder macros
 * and tidies separators, the other makes sure that a path ends with a slash.
 */
#include <gtest/gtest.h>

#include "PathsTestFolder.h"
#include "Foundation/TQBX_DosUtils_Unit.h"

using namespace Qt::StringLiterals;

namespace TQBX_DosUtils_Test_detail {

TEST(QBXDosUtils, OlderMacrosAndSeparatorsAreResolved) {
    TTempDocumentsFolder docs;
    const QString bundle = docs.Bundle();
    struct Case {
        QString path, expected;
    };
    // Pairs of slashes shrink in one pass without a second look: a///b is a pair and a single
    // slash, a////b is two pairs, and both end as a//b.
    const Case cases[] = {
        {u"$(DOC)\\Db\\a.sdb"_s, docs.Path() + u"/Db/a.sdb"_s},
        {u"$(DOC)/Calvexa2024/Db/cx2.sdb"_s, docs.Path() + u"/Calvexa2024/Db/cx2.sdb"_s},
        {u"$(BUNDLE)\\cxTemplate.sdb"_s, bundle + u"/cxTemplate.sdb"_s},
        {u"%BUNDLE%/cxTemplate.sdb"_s, bundle + u"/cxTemplate.sdb"_s},
        // The doubled separator between the two is tidied away.
        {u"$(BUNDLE)/a/$(BUNDLE)"_s, bundle + u"/a"_s + bundle},
        // Letter case is exact: other spellings stay as they are.
        {u"$(doc)/a"_s, u"$(doc)/a"_s},
        {u"%bundle%/a"_s, u"%bundle%/a"_s},
        {u"[BUNDLE]/a"_s, u"[BUNDLE]/a"_s},
        {u"a///b"_s, u"a//b"_s},
        {u"a////b"_s, u"a//b"_s},
        {u"a\\\\b"_s, u"a/b"_s},
        {u"a\\b"_s, u"a/b"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) EXPECT_EQ(TQBX_DosUtils::RisolviMacro(c.path), c.expected) << c.path.toStdString();
}

TEST(QBXDosUtils, TrailingSlashIsAddedOnce) {
    struct Case {
        QString path, expected;
    };
    // An empty path turns into the root folder, so a caller for whom empty means "none" has to
    // test for it first.
    const Case cases[] = {
        {u""_s, u"/"_s}, {u"/x/"_s, u"/x/"_s}, {u"/x"_s, u"/x/"_s}, {u"x"_s, u"x/"_s}, {u"/"_s, u"/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQBX_DosUtils::AssicuraSlashFinale(c.path), c.expected) << c.path.toStdString();
}

}  // namespace
