// The visible bookings' test of the payments totals answers as the ids' set does, whether a
// booking's id shares its storage with the set's key or only its text.
#include <gtest/gtest.h>

#include <QHash>
#include <QString>

#include "Modelli/Pagamenti/RiepilogoPagamenti_Visibili_Unit.h"

using namespace Qt::StringLiterals;

TEST(RiepilogoPagamenti_Visibili, AnswersAsTheSetOfIdsDoes) {
    const QString a = u"{B1}"_s, b = u"{B22}"_s, vuota;
    QHash<QString, int32_t> ids;
    ids.insert(a, 0);
    ids.insert(b, 0);
    const TRiepilogoPagamenti_Visibili v(&ids);
    const QString bParziale = QString::fromRawData(b.constData(), b.size() - 1);  // "{B22" in b's storage
    const struct {
        const char* Caso;
        QString Id;
        bool Visibile;
    } casi[] = {
        {"the very id inserted", a, true},
        {"a copy sharing its storage", QString(b), true},
        {"the same text elsewhere", QString::fromUtf16(u"{B1}"), true},
        {"a text in a key's storage but shorter", bParziale, false},
        {"another id", u"{B3}"_s, false},
        {"an empty id", vuota, false},
    };
    for (const auto& c : casi) EXPECT_EQ(v.Contiene(c.Id), c.Visibile) << c.Caso;

    ids.insert(QString(), 0);
    EXPECT_TRUE(TRiepilogoPagamenti_Visibili(&ids).Contiene(QString()));
    EXPECT_TRUE(TRiepilogoPagamenti_Visibili(nullptr).Contiene(u"{B3}"_s));  // no set: all visible
    const QHash<QString, int32_t> nessuno;
    EXPECT_FALSE(TRiepilogoPagamenti_Visibili(&nessuno).Contiene(a));
}
