/*
 * Runs the CSV export of the payments list from the option checks to the bytes on disk and the
 * outcome callback. The fixture builds a season with one added payment and computes the list anew
 * for each test; controllers receive it as a shared const pointer through Prepare, and options are
 * set or read after that. The static Esporta is called directly where the file, the message and
 * the close flag are the subject. Execute is used where the save dialog, the task and the thread
 * of the callback matter, so those checks need an installed fake dialog and a wait.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTemporaryDir>
#include <memory>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "CSVTestParser.h"
#include "App/Pagamenti/ElencoPagamenti_EsportaComeCSV_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "RiepilogoPagamentiTestSupport.h"
#include "Foundation/TCfgRepository_Unit.h"

using namespace Qt::StringLiterals;
using namespace riepilogo_pagamenti_test;

namespace ElencoPagamenti_EsportaComeCSV_Test_detail {

// Returns a marker instead of an empty array when the file cannot be opened, so a comparison tells
// an absent file from one that exists with no bytes.
QByteArray LeggiFile(const QString& a_path) {
    QFile f(a_path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves only this helper, not the
// calling test. The QFile destructor closes the file, so the bytes are on disk before an export
// opens the same path.
void ScriviFile(const QString& a_path, const QByteArray& a_bytes) {
    QFile f(a_path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(a_bytes);
}

class ElencoPagamentiEsporta : public RiepilogoPagamentiTest {
protected:
    void SetUp() override {
        RiepilogoPagamentiTest::SetUp();
        FStagione = Stagione();
        // A description holding a quote and the separator, to be read back whole.
        Pagamento(FStagione->Find(u"{B8}"_s), 2, DT(7, 31, 18, 0), "5", u"Saldo; \"ok\""_s);
        // Collected after the extra payment is added, since the list is computed from the payments
        // the bookings hold at that moment.
        QList<const TPrenotazione*> all;
        for (const TPrenotazione* b : FStagione->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO))
            all << b;
        auto elenco = std::make_shared<TElencoPagamenti>();
        // True takes cancelled bookings into the list as well. Leaving them out is then up to each
        // export, through IncludiAnnullate.
        elenco->CreaRiepilogoPrenotazione(all, true);
        FElenco = elenco;
        // A fatal failure in SetUp keeps the test body from running, so no export gets a path
        // built on an invalid folder.
        ASSERT_TRUE(FDir.isValid());
    }
    // Sets the two bounds only and leaves cancelled bookings and grouping to the caller. The end
    // is midnight of 31 July, yet the payment at 18:00 that day is expected in the export, because
    // bounds count whole days.
    void Luglio(TElencoPagamenti_EsportaComeCSV_Opzioni& a_o) const {
        a_o.FiltroDataIniziale = true;
        a_o.DataIniziale = D(7, 1);
        a_o.FiltroDataFinale = true;
        a_o.DataFinale = D(7, 31);
    }

    // Declared before the list so that it is destroyed after it: list items point to payments
    // owned by these bookings.
    std::unique_ptr<TElencoDi_Prenotazione> FStagione;
    std::shared_ptr<const TElencoPagamenti> FElenco;
    QTemporaryDir FDir;
};

struct TCasoNome {
    bool Start, End;
    const char16_t* Expected;
};

TEST_F(ElencoPagamentiEsporta, SuggestedNamesForEachPairOfBounds) {
    // Both days are filled in for each row, so the flags alone decide the name. With {true, false}
    // the end day of 31 July is set but must not appear, and the 15:20 of the start never shows.
    const TCasoNome casi[] = {
        {true, true, u"Pagamenti_01072024_31072024.csv"},
        {true, false, u"Pagamenti_APartireDa_01072024.csv"},
        {false, true, u"Pagamenti_FinoA_31072024.csv"},
        {false, false, u"Pagamenti.csv"},
    };
    for (const TCasoNome& c : casi) {
        TElencoPagamenti_EsportaComeCSV_Controller ctrl;
        ctrl.Prepare(FElenco);
        ctrl.Opzioni() = {c.Start, DT(7, 1, 15, 20), c.End, D(7, 31), false, 0};
        EXPECT_EQ(ctrl.SuggestedFileName(), QString::fromUtf16(c.Expected)) << c.Start << c.End;
    }
}

struct TCasoVerifica {
    const char* Nome;
    bool Start;
    TDateTime From;
    bool End;
    TDateTime To;
    const char16_t* Messaggio;  // empty: accepted
    TElencoPagamenti_EsportaComeCSV_Fuoco Fuoco;
};

TEST_F(ElencoPagamentiEsporta, BoundsAreCheckedBeforeAnyFileIsChosen) {
    using F = TElencoPagamenti_EsportaComeCSV_Fuoco;
    // A day of 0 means none was chosen. A bound is looked at only when its flag is on: start 20
    // July with end 1 July passes while the start is off. In the same day row the start is 18:00
    // and the end midnight, so it passes only if days are compared without their time.
    const TCasoVerifica casi[] = {
        {"no bounds", false, 0, false, 0, u"", F::eef_Nessuno},
        {"start without a day", true, 0, false, D(7, 1), u"Selezionare la data iniziale.", F::eef_DataIniziale},
        {"end without a day", false, D(7, 1), true, 0, u"Selezionare la data finale.", F::eef_DataFinale},
        {"start after end", true, D(7, 2), true, D(7, 1), u"Selezionare la data finale.", F::eef_DataFinale},
        {"same day", true, DT(7, 1, 18, 0), true, D(7, 1), u"", F::eef_Nessuno},
        {"end before an unused start", false, D(7, 20), true, D(7, 1), u"", F::eef_Nessuno},
    };
    for (const TCasoVerifica& c : casi) {
        TElencoPagamenti_EsportaComeCSV_Controller ctrl;
        ctrl.Prepare(FElenco);
        ctrl.Opzioni() = {c.Start, c.From, c.End, c.To, false, 0};
        QString msg;
        F fuoco = F::eef_Nessuno;
        const bool ok = ctrl.Verifica(msg, fuoco);
        // The expected verdict is derived from the message column: an empty text means accepted,
        // so a row cannot ask for a refusal without a reason.
        EXPECT_EQ(ok, QString::fromUtf16(c.Messaggio).isEmpty()) << c.Nome;
        EXPECT_EQ(msg, QString::fromUtf16(c.Messaggio)) << c.Nome;
        EXPECT_EQ(fuoco, c.Fuoco) << c.Nome;
    }
    // A refused export never reaches the save dialog.
    auto dialog = std::make_shared<TSalvaFileFinto>(FDir.filePath(u"x.csv"_s));
    // The fake holds a usable path, so if the dialog were reached the export would go ahead and
    // both the counter and the file would show it.
    TCSVSaveDialogHelper::Install(dialog);
    TElencoPagamenti_EsportaComeCSV_Controller ctrl;
    ctrl.Prepare(FElenco);
    ctrl.Opzioni() = {true, D(7, 2), true, D(7, 1), false, 0};
    QObject context;
    QString msg;
    F fuoco = F::eef_Nessuno;
    // A refusal comes back at once through the return value, msg and fuoco, so the callback has
    // nothing to do.
    EXPECT_FALSE(ctrl.Execute(&context, [](bool, const QString&) {}, msg, fuoco));
    EXPECT_EQ(dialog->FVolte, 0);
    EXPECT_FALSE(QFile::exists(FDir.filePath(u"x.csv"_s)));
}

TEST_F(ElencoPagamentiEsporta, OptionsComeBackThroughCfgIniWithDaysAsUnixTime) {
    {
        // This controller is gone before the next one is prepared, so what the next one shows must
        // come from the stored options and not from this object.
        TElencoPagamenti_EsportaComeCSV_Controller ctrl;
        ctrl.Prepare(FElenco);
        ctrl.Opzioni() = {true, DT(7, 1, 15, 20), true, D(7, 31), true, 1};
        ASSERT_TRUE(ctrl.SaveOptions());
    }
    const QByteArray ini = LeggiFile(TCfgRepository::GetFilePathAndName());
    EXPECT_TRUE(ini.contains("[PaymentsExportOptions]")) << ini.constData();
    // Midnight of 1 and 31 July 2024 as seconds from 1970, the time of day dropped.
    EXPECT_TRUE(ini.contains("DateStart=1719792000\n")) << ini.constData();
    // 31 July is 30 days after the start: 1719792000 + 30 * 86400 = 1722384000. Both values are
    // exact multiples of 86400, so no time zone offset enters.
    EXPECT_TRUE(ini.contains("DateEnd=1722384000\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("IncludeCanceledReservations=true\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("GroupBy=1\n")) << ini.constData();

    TElencoPagamenti_EsportaComeCSV_Controller back;
    back.Prepare(FElenco);
    EXPECT_TRUE(back.Opzioni().FiltroDataIniziale);
    EXPECT_EQ(back.Opzioni().DataIniziale, D(7, 1));
    EXPECT_TRUE(back.Opzioni().FiltroDataFinale);
    EXPECT_EQ(back.Opzioni().DataFinale, D(7, 31));
    EXPECT_TRUE(back.Opzioni().IncludiAnnullate);
    EXPECT_EQ(back.Opzioni().GroupBy, 1);

    // Without bounds the days are stored as nothing and come back as today, without a bound.
    back.Opzioni() = {false, D(7, 1), false, D(7, 31), false, 0};
    ASSERT_TRUE(back.SaveOptions());
    const QByteArray ini2 = LeggiFile(TCfgRepository::GetFilePathAndName());
    EXPECT_TRUE(ini2.contains("DateStart=\n")) << ini2.constData();
    EXPECT_TRUE(ini2.contains("DateEnd=\n")) << ini2.constData();
    TElencoPagamenti_EsportaComeCSV_Controller again;
    again.Prepare(FElenco);
    EXPECT_FALSE(again.Opzioni().FiltroDataIniziale);
    // 10 July is what counts as today here, so this holds only while the test day stays fixed. The
    // days set before saving, 1 and 31 July, must not come back once their flags are off.
    EXPECT_EQ(again.Opzioni().DataIniziale, D(7, 10));
    EXPECT_FALSE(again.Opzioni().FiltroDataFinale);
    EXPECT_EQ(again.Opzioni().DataFinale, D(7, 10));
    EXPECT_FALSE(again.Opzioni().IncludiAnnullate);
    EXPECT_EQ(again.Opzioni().GroupBy, 0);
}

TEST_F(ElencoPagamentiEsporta, TheFileIsUtf8WithBomCrLfAndReadsBack) {
    const QString path = FDir.filePath(u"Pagamenti_01072024_31072024.csv"_s);
    // Older content checks that the export replaces the file: text left over at either end would
    // break the comparison below.
    ScriviFile(path, "an older export that is replaced");
    TElencoPagamenti_EsportaComeCSV_Opzioni o;
    Luglio(o);
    o.IncludiAnnullate = false;
    // Starts at the opposite of the expected result, so the call has to set it. The failing
    // exports below start from true for the same reason.
    bool chiudi = false;
    QString msg;
    TElencoPagamenti_EsportaComeCSV_Controller::Esporta(FElenco.get(), o, path, chiudi, msg);
    EXPECT_TRUE(chiudi);
    EXPECT_EQ(msg, QString());

    const QByteArray bytes = LeggiFile(path);
    // Fatal, because the next step cuts off exactly three bytes as the byte order mark.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    // Ties the file to the helper's text for the same filter, grouping and bounds; nothing may be
    // added or lost on the way to disk.
    EXPECT_EQ(text, TElencoPagamenti_CSVHelper::CSVText(FElenco->ToSortedArray(false, TElencoPagamentiSortGroupBy::plgb_Date,
                                                                               D(7, 1), D(7, 31))));
    EXPECT_TRUE(text.endsWith(u"\"\r\n"_s));
    // Looks for a line feed with something other than a carriage return before it, so a single
    // bare one in the text is enough to fail.
    EXPECT_FALSE(text.contains(QRegularExpression(u"[^\r]\n"_s)));

    QList<QStringList> rows;
    ASSERT_TRUE(csv_test::Leggi(text, u';', rows));
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].first(), u"DataEOraRegistrazione"_s);
    QStringList days, codes, descriptions;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].size(), rows[0].size());
        // The first ten characters of the date and time are the day: "01/07/2024 10:00:00" gives
        // "01/07/2024". Columns 6 and 2 are the booking code and the description.
        days << rows[i][0].left(10);
        codes << rows[i][6];
        descriptions << rows[i][2];
    }
    // July only, by operation date; the cancelled booking and the other months left out.
    EXPECT_EQ(days, (QStringList{u"01/07/2024"_s, u"01/07/2024"_s, u"05/07/2024"_s, u"09/07/2024"_s, u"09/07/2024"_s,
                                 u"10/07/2024"_s, u"10/07/2024"_s, u"11/07/2024"_s, u"11/07/2024"_s, u"31/07/2024"_s,
                                 u"31/07/2024"_s}));
    EXPECT_FALSE(codes.contains(u"24.4"_s));
    EXPECT_FALSE(codes.contains(u"24.6"_s));
    EXPECT_TRUE(descriptions.contains(u"Saldo; \"ok\""_s));
}

TEST_F(ElencoPagamentiEsporta, APeriodWithoutPaymentsLeavesAnEmptyFileAndSaysSo) {
    const QString path = FDir.filePath(u"vuoto.csv"_s);
    ScriviFile(path, "old");
    // Cancelled bookings are included, so only the December period can leave the result empty.
    TElencoPagamenti_EsportaComeCSV_Opzioni o{true, D(12, 1), true, D(12, 31), true, 1};
    bool chiudi = true;
    QString msg;
    TElencoPagamenti_EsportaComeCSV_Controller::Esporta(FElenco.get(), o, path, chiudi, msg);
    EXPECT_FALSE(chiudi);
    EXPECT_EQ(msg, u"Esportazione non eseguita perché la tabella è vuota."_s);
    // Just the three bytes of the mark remain: the file is opened and its old text dropped even
    // though no row follows.
    EXPECT_EQ(LeggiFile(path), QByteArray("\xEF\xBB\xBF"));
}

TEST_F(ElencoPagamentiEsporta, WithoutAComputedListNothingIsTouched) {
    const QString path = FDir.filePath(u"scelto.csv"_s);
    ScriviFile(path, "keep me");
    TElencoPagamenti_EsportaComeCSV_Opzioni o;
    bool chiudi = true;
    QString msg;
    // Without a list the message is the same as for an empty period, but the return comes before
    // the file is opened, so its old content stays.
    TElencoPagamenti_EsportaComeCSV_Controller::Esporta(nullptr, o, path, chiudi, msg);
    EXPECT_FALSE(chiudi);
    EXPECT_EQ(msg, u"Esportazione non eseguita perché la tabella è vuota."_s);
    EXPECT_EQ(LeggiFile(path), QByteArray("keep me"));
}

TEST_F(ElencoPagamentiEsporta, AFolderThatCannotBeWrittenIsReported) {
    TElencoPagamenti_EsportaComeCSV_Opzioni o;
    bool chiudi = true;
    QString msg;
    // On Linux no ordinary file can be created in /proc, even by root, whereas permission bits on
    // a temporary folder would not stop root.
    TElencoPagamenti_EsportaComeCSV_Controller::Esporta(FElenco.get(), o, u"/proc/Pagamenti.csv"_s, chiudi, msg);
    EXPECT_FALSE(chiudi);
    EXPECT_TRUE(msg.startsWith(u"Impossibile scrivere il file \"/proc/Pagamenti.csv\": "_s)) << msg.toStdString();
    // Some reason must follow the fixed prefix; its wording is left open.
    EXPECT_GT(msg.size(), QString(u"Impossibile scrivere il file \"/proc/Pagamenti.csv\": "_s).size());
}

TEST_F(ElencoPagamentiEsporta, TheSaveDialogThenTheTaskThenTheOutcomeOnTheMainThread) {
    const QString path = FDir.filePath(u"scelta.csv"_s);
    auto dialog = std::make_shared<TSalvaFileFinto>(path);
    TCSVSaveDialogHelper::Install(dialog);
    TElencoPagamenti_EsportaComeCSV_Controller ctrl;
    ctrl.Prepare(FElenco);
    Luglio(ctrl.Opzioni());
    auto context = std::make_unique<QObject>();
    bool done = false, chiudi = false;
    QString outcome = u"none"_s;
    Qt::HANDLE thread = nullptr;
    QString msg;
    auto fuoco = TElencoPagamenti_EsportaComeCSV_Fuoco::eef_Nessuno;
    // True means only that the export was started. The callback writes to these locals by
    // reference, and the wait below has to see it run before the outcome is read.
    ASSERT_TRUE(ctrl.Execute(
        context.get(),
        [&](bool a_chiudi, const QString& a_msg) {
            done = true;
            chiudi = a_chiudi;
            outcome = a_msg;
            thread = QThread::currentThreadId();
        },
        msg, fuoco));
    EXPECT_EQ(dialog->FChiesto.Title, u"Selezionare il file di destinazione"_s);
    EXPECT_EQ(dialog->FChiesto.FileName, u"Pagamenti_01072024_31072024.csv"_s);
    ASSERT_TRUE(Attendi([&] { return done; }));
    EXPECT_TRUE(chiudi);
    EXPECT_EQ(outcome, QString());
    // The id was taken inside the callback, so equality shows that it ran on the thread that
    // called Execute.
    EXPECT_EQ(thread, QThread::currentThreadId());
    EXPECT_TRUE(LeggiFile(path).startsWith("\xEF\xBB\xBF\"DataEOraRegistrazione\""));

    // Cancelled dialog: nothing written, the view stays.
    dialog->FPath.clear();
    // Removes the file of the first run, otherwise the check below would find that one.
    QFile::remove(path);
    EXPECT_FALSE(ctrl.Execute(context.get(), [](bool, const QString&) {}, msg, fuoco));
    // An empty message tells a cancelled dialog from a refused option check, which also returns
    // false but gives a text.
    EXPECT_EQ(msg, QString());
    EXPECT_FALSE(QFile::exists(path));

    // A context gone before the task ends drops the outcome.
    dialog->FPath = path;
    bool late = false;
    ASSERT_TRUE(ctrl.Execute(context.get(), [&](bool, const QString&) { late = true; }, msg, fuoco));
    // Destroyed before this thread waits again, so an outcome that is delivered here finds no
    // context left.
    context.reset();
    ASSERT_TRUE(Attendi([&] { return QFile::exists(path); }));
    // The file shows that the task has got as far as writing; the extra time lets a late callback
    // arrive if one is still sent.
    QTest::qWait(100);
    EXPECT_FALSE(late);
}

}  // namespace ElencoPagamenti_EsportaComeCSV_Test_detail
