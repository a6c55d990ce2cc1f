/*
 * Exercises the logic behind the large-screen customer list without creating a widget: cell texts,
 * headers with the sort arrow, image indexes, the delete question and the CSV export. One helper
 * builds the customers, and the tests pass them to static functions and compare plain values. The
 * export tests write into temporary folders; the successful one is checked on its raw bytes and
 * then parsed again by Python.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "App/ClientiElenco/CustomerList_LargeScreen_Logic_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace CustomerList_LargeScreen_Logic_Test_detail {
using T = TCustomerList_LargeScreen_Testi;
using Col = TCustomerList_LargeScreen_Colonna;
using SortBy = TCustomerModelList::TCustomerSortBy;

TCustomerModel Customer(const QString& a_first, const QString& a_last, const QString& a_p1, const QString& a_p2,
                        const QString& a_mail = QString()) {
    TCustomerModel c;
    // The ID comes from the last name, so "Rossi" gives "{Rossi}", and two customers with the same
    // last name would share an ID.
    c.ID = u"{"_s + a_last + u"}"_s;
    c.FirstName = a_first;
    c.LastName = a_last;
    c.Phone1 = a_p1;
    c.Phone2 = a_p2;
    c.Email = a_mail;
    return c;
}

TEST(CustomerListLargeScreen, PhonesAreJoinedOnlyWhenBothAreThere) {
    struct Case {
        const char16_t* P1;
        const char16_t* P2;
        const char16_t* Shown;
    };
    const Case cases[] = {
        {u"333 1", u"0541 2", u"333 1, 0541 2"},
        {u"", u"0541 2", u"0541 2"},
        {u"333 1", u"", u"333 1"},
        {u"", u"", u""},
    };
    // Each pair goes through Telefoni and through the phones cell, so the two must keep giving the
    // same text.
    for (const Case& c : cases) {
        const TCustomerModel m = Customer(u"A"_s, u"B"_s, QString::fromUtf16(c.P1), QString::fromUtf16(c.P2));
        EXPECT_EQ(T::Telefoni(m), QString::fromUtf16(c.Shown));
        EXPECT_EQ(T::TestoCella(m, int(Col::scPhones)), QString::fromUtf16(c.Shown));
    }
}

TEST(CustomerListLargeScreen, TheSortColumnCarriesItsArrow) {
    // Builds the whole header row for one sort state, so a comparison also proves that the other
    // columns carry no arrow.
    auto headers = [](SortBy a_by, bool a_asc) {
        QStringList h;
        for (int c = 0; c < kCustomerList_LargeScreen_NumeroColonne; ++c) h << T::Intestazione(c, a_by, a_asc);
        return h;
    };
    EXPECT_EQ(headers(SortBy::csb_LastName, true),
              (QStringList{u"Eliminato"_s, u"Nome"_s, u"Cognome \u25BC"_s, u"Email"_s, u"Telefono"_s, QString(), QString(),
                           QString(), QString()}));
    EXPECT_EQ(headers(SortBy::csb_LastName, false)[2], u"Cognome \u25B2"_s);
    const QStringList byFirst = headers(SortBy::csb_FirstName, true);
    EXPECT_EQ(byFirst[1], u"Nome \u25BC"_s);
    EXPECT_EQ(byFirst[2], u"Cognome"_s);
    // A column that cannot be sorted maps to csb_NoSort rather than to some default order.
    EXPECT_EQ(T::OrdinePerColonna(int(Col::scEMail)), SortBy::csb_NoSort);
    EXPECT_EQ(T::OrdinePerColonna(int(Col::scLastName)), SortBy::csb_LastName);
}

TEST(CustomerListLargeScreen, GlyphsOfTheDeletedMarkAndTheFlags) {
    TCustomerModel c = Customer(u"A"_s, u"B"_s, {}, {});
    c.IsDeleted = true;
    c.CustomerFlag_Bookmark_IsOn = true;
    c.CustomerFlag_Star_IsOn = true;
    QList<int> idx;
    for (int k = 0; k < kCustomerList_LargeScreen_NumeroColonne; ++k) idx << T::IndiceImmagine(c, k);
    // One index per column, in column order, with -1 where no image is drawn: the deleted mark
    // gives 8 in column 0, and the two flags fill columns 6 and 8.
    EXPECT_EQ(idx, (QList<int>{8, -1, -1, -1, -1, -1, 5, -1, 7}));
    EXPECT_EQ(T::DomandaElimina(c), u"Eliminare la scheda cliente selezionata (B) ?"_s);
}

TEST(CustomerListLargeScreen, ExportReadsBackThroughPythonsCsvModule) {
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Clienti.txt"_s);
    const TCustomerModel a = Customer(u"Anna \"Nina\""_s, u"Rossi, jr"_s, u"333 1"_s, u"0541 2"_s, u"a@x.it"_s);
    const TCustomerModel b = Customer(u"Lucà"_s, u"Bianchi"_s, {}, u"0541 9"_s);
    QString msg;
    // The null entry is passed over and not counted: three pointers give 2, and the header line is
    // not part of the number either.
    ASSERT_EQ(T::SaveCSVFile(path, {&a, nullptr, &b}, msg), 2) << msg;

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Nome\",\"Cognome\",\"e-mail\",\"Telefono\"\r\n"));

    QProcess p;
    p.start(python, {u"-c"_s, u"import csv,sys,json\n"
                              "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                              "print(json.dumps(rows))"_s,
                     path});
    ASSERT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    EXPECT_EQ(out, u"[[\"Nome\", \"Cognome\", \"e-mail\", \"Telefono\"], "
                   "[\"Anna \\\"Nina\\\"\", \"Rossi, jr\", \"a@x.it\", \"333 1, 0541 2\"], "
                   "[\"Luc\\u00e0\", \"Bianchi\", \"\", \"0541 9\"]]"_s);
}

TEST(CustomerListLargeScreen, AnExportWithoutAFileOrIntoAMissingFolderSaysWhy) {
    QString msg;
    const TCustomerModel a = Customer(u"A"_s, u"B"_s, {}, {});
    EXPECT_EQ(T::SaveCSVFile(QString(), {&a}, msg), -1);
    EXPECT_EQ(msg, u"File di destinazione non specificato."_s);
    QTemporaryDir dir;
    // msg still holds the text of the previous call, so the check below also proves that a new
    // failure replaces it.
    EXPECT_EQ(T::SaveCSVFile(dir.filePath(u"no/such/x.txt"_s), {&a}, msg), -1);
    EXPECT_TRUE(msg.startsWith(u"Impossibile scrivere il file"_s)) << msg;
}

}  // namespace CustomerList_LargeScreen_Logic_Test_detail
