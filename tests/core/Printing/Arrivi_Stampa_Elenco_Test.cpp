// The printed arrivals list, printed to PDF and read back: a heading per arrival state, the marks
// of an amount still due only for an operator who may see amounts, the padded spot lines and the
// requests line.
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../Modelli/PrenotazioneTestSupport.h"
#include "Printing/Arrivi_Stampa_Elenco_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"

using namespace Qt::StringLiterals;

namespace Arrivi_Stampa_Elenco_Test_detail {
namespace {

using prenotazione_test::C;
using prenotazione_test::D;

// Returns the text of a PDF. The -layout option keeps the pieces of a printed row on one line, and
// the final "-" sends the text to standard output. The result is empty if the tool cannot start,
// so the caller looks for it first.
QString PdfText(const QString& a_pdf) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, a_pdf, u"-"_s});
    p.waitForFinished(calvexa_test::kHangMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Two bookings seen on 10 July: Anna arrives that day and Paolo leaves. The situation and the
// totals are both built from them, and the model and the printed pages draw on the two together.
class StampaArrivi : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FArriva = Booking(u"{A}", u"Arrivo Anna", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}", u"{A3}"});
        // The line feed and the outer blanks are there on purpose: the list must bring the
        // requests onto one line.
        FArriva->ClienteNellaPO()->Richieste = u"Vicino al mare\n  ombra "_s;
        FParte = Booking(u"{P}", u"Partenza Paolo", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 10), {u"{A2}"});
        FParte->TotaleDaPagare = C("1500");
        // 1200 still due is the amount that earns three stars; Anna's booking gets no such amount
        // and stays unmarked.
        FParte->TotaleResiduo = C("1200");
        // With no phone number, the contact column has to fall back on the e-mail address.
        FParte->SetOspiteTelefono(QString());
        FParte->SetOspiteEmail(u"paolo@example.it"_s);
        FSituazione.Prepara(D(7, 10), 0, QString(), true, true, false, {FArriva.get(), FParte.get()});
        TRiepilogoTotaliPerCliente_Filter f;
        // The same day that FSituazione was prepared for, so arrival states and totals describe
        // one date.
        f.SetObservedDateStart(D(7, 10));
        f.SetObservedDateEnd(0);
        f.SetObservedDayForSlots(D(7, 10));
        FTotali.CreaRiepilogoPrenotazione({FArriva.get(), FParte.get()}, nullptr, &f, nullptr);
    }
    // Uses one text for both Id and Codice, so a test can look a booking up by the id it was made
    // with. Every booking gets a phone number here; Paolo's is cleared afterwards.
    static std::unique_ptr<TPrenotazione> Booking(const char16_t* a_id, const char16_t* a_nome, TPOTipo_Enum a_stato,
                                                  TDateTime a_da, TDateTime a_a, std::initializer_list<const char16_t*> a_celle) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, a_celle);
        b->Id = QString::fromUtf16(a_id);
        b->Codice = QString::fromUtf16(a_id);
        b->OspiteNome = QString::fromUtf16(a_nome);
        b->ClienteNellaPO()->NomeVisualizzato = b->OspiteNome;
        b->SetOspiteTelefono(u"333 111"_s);
        b->ImpostaStato_Force(a_stato);
        return b;
    }
    // Each call replaces the printer and destroys the previous one, so a pointer from an earlier
    // call must not be used again. The finished jobs stay in FLayer, which the printers share.
    TPrinter* Printer() {
        FPrinter = std::make_unique<TPrinter>(FLayer);
        QString e;
        EXPECT_TRUE(TPrinterHelper::SelectDefaultPrinter(FPrinter.get(), e));
        return FPrinter.get();
    }
    QString Stampa(bool a_puoVedereImporti) {
        TArrivi_Stampa_Elenco_Fmx s;
        QString err;
        EXPECT_TRUE(s.Print_UseCfg(u"Arrivi"_s, u"Arrivi e partenze"_s, &FSituazione, &FTotali, TVista_Enum::vq_NoFilter,
                                   TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName, a_puoVedereImporti, &err,
                                   Printer()))
            << qPrintable(err);
        // Jobs pile up in the layer, so the last one is the print just made, even on a second call
        // in the same test.
        return PdfText(FLayer->Jobs().last().FilePath);
    }

    // Declared before FSituazione and FTotali, which were given raw pointers to these bookings, so
    // the bookings are destroyed after them.
    std::unique_ptr<TPrenotazione> FArriva, FParte;
    TSituazioneArriviEPartenze FSituazione;
    TRiepilogoTotaliPerCliente_List FTotali;
    // Must stay above FLayer, whose initialiser takes its path; members are built in the order of
    // declaration.
    QTemporaryDir FDir;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer =
        std::make_shared<TPrinterLayer_Pdf>(FDir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    std::unique_ptr<TPrinter> FPrinter;
};

TEST_F(StampaArrivi, TheRowsOfTheModelFollowTheStatesSpotsAndRequests) {
    ASSERT_EQ(FSituazione.GetArrivalState(u"{P}"_s), TBookingsArrivalState::bas_Departure);
    TArrivi_PrintList_Model m;
    m.Prepare(&FSituazione, &FTotali, TVista_Enum::vq_NoFilter, TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName, true);
    QStringList tipi;
    // Kind 0 is a heading, 1 a guest, 2 a text line below the guest; spots and requests share kind
    // 2. The eight rows are numbered 0 to 7, so Anna is row 1, her requests row 4 and Paolo row 6.
    for (int i = 0; i < m.FRowsCount; ++i) tipi << QString::number(int(m.GetRow(i)->FKind));
    // Heading, Anna with her two spots and the requests; heading, Paolo with his spot.
    EXPECT_EQ(tipi.join(u','), u"0,1,2,2,2,0,1,2"_s);
    const auto* h = m.GetRow(0);
    EXPECT_EQ(h->FText, TBookingsArrivalStateHelper::ToDisplayText_Plural(FSituazione.GetArrivalState(u"{A}"_s)) +
                            u" per il giorno "_s + FSituazione.GetDatesText());
    const auto* anna = m.GetRow(1);
    EXPECT_EQ(anna->FOspiteNome, u"Arrivo Anna"_s);
    EXPECT_TRUE(anna->FOspiteNome_UseBold);
    EXPECT_EQ(anna->FStato, u"pren"_s);
    const QString posto = m.GetRow(2)->FText;
    EXPECT_TRUE(posto.startsWith(QString(10, u' ') + u"Ombrellone A1"_s)) << qPrintable(posto);
    // Ten blanks of indent, thirty places for the spot and one more blank put the period at index
    // 41, counted from 0.
    EXPECT_EQ(posto.indexOf(u"10/7 - 12/7"_s), 10 + 30 + 1) << qPrintable(u'[' + posto + u']');  // one day: no day prefix
    EXPECT_TRUE(m.GetRow(2)->FText_UseBold);
    // The line feed turns into a blank and the two blanks after it stay, which makes three before
    // "ombra"; the trailing blank is cut.
    EXPECT_EQ(m.GetRow(4)->FText, QString(10, u' ') + u"Richieste: Vicino al mare   ombra"_s);
    const auto* paolo = m.GetRow(6);
    EXPECT_EQ(paolo->FOspiteNome, u"***  Partenza Paolo"_s);
    EXPECT_EQ(paolo->FOspiteTel, u"paolo@example.it"_s);
    // One past the last row gives null and not an error.
    EXPECT_EQ(m.GetRow(8), nullptr);

    // The marks need the right to see amounts; sorted by name there are no headings.
    m.Prepare(&FSituazione, &FTotali, TVista_Enum::vq_NoFilter, TBookingsArrivalState_OrderBy::basob_GuestName, false);
    // The eight rows less the two headings. Anna and her three lines take rows 0 to 3, which puts
    // Paolo at row 4.
    EXPECT_EQ(m.FRowsCount, 6);
    EXPECT_EQ(m.GetRow(4)->FOspiteNome, u"Partenza Paolo"_s);
    // A sort order outside the enumeration is refused with an exception and does not fall back on
    // some default.
    EXPECT_THROW(m.Prepare(&FSituazione, &FTotali, TVista_Enum::vq_NoFilter, static_cast<TBookingsArrivalState_OrderBy>(7), true),
                 Exception);
    // The amount's thresholds.
    for (const auto& [due, mark] : std::vector<std::pair<const char*, QString>>{{"700", u"**  "_s}, {"80", u"*  "_s}}) {
        // The totals are built again after the amount changes. FSituazione still knows both
        // bookings, but this list holds Paolo alone, so the model gives two rows, guest and spot:
        // the guests come from the totals. basob_None adds no heading.
        FParte->TotaleResiduo = C(due);
        TRiepilogoTotaliPerCliente_List t;
        TRiepilogoTotaliPerCliente_Filter f;
        f.SetObservedDateStart(D(7, 10));
        f.SetObservedDayForSlots(D(7, 10));
        t.CreaRiepilogoPrenotazione({FParte.get()}, nullptr, &f, nullptr);
        m.Prepare(&FSituazione, &t, TVista_Enum::vq_NoFilter, TBookingsArrivalState_OrderBy::basob_None, true);
        ASSERT_EQ(m.FRowsCount, 2);
        EXPECT_EQ(m.GetRow(0)->FOspiteNome, mark + u"Partenza Paolo"_s);
    }
}

TEST_F(StampaArrivi, ThePrintedPagesCarryHeadingsMarksAndSpotLines) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    const QString conDiritto = Stampa(true);
    EXPECT_TRUE(conDiritto.contains(u"Arrivi e partenze"_s));
    EXPECT_TRUE(conDiritto.contains(u"Ospite"_s) && conDiritto.contains(u"Tipo giorno"_s));
    EXPECT_TRUE(conDiritto.contains(u"per il giorno"_s)) << qPrintable(conDiritto);
    // The two blanks after the stars may come back as one, since pdftotext works out spacing from
    // positions on the page.
    EXPECT_TRUE(conDiritto.contains(u"*** Partenza Paolo"_s) || conDiritto.contains(u"***  Partenza Paolo"_s))
        << qPrintable(conDiritto);
    EXPECT_TRUE(conDiritto.contains(u"Richieste: Vicino al mare"_s));
    EXPECT_TRUE(conDiritto.contains(u"10/7 - 12/7"_s));
    const QString senza = Stampa(false);
    EXPECT_FALSE(senza.contains(u"*"_s)) << qPrintable(senza);
    // Finding the name shows that the page was read, so the absence of stars above is not due to
    // an empty text.
    EXPECT_TRUE(senza.contains(u"Partenza Paolo"_s));
    TArrivi_Stampa_Elenco_Fmx s;
    // Without a situation the print returns false, even with null in the place of the error text.
    EXPECT_FALSE(s.Print(QString(), QString(), nullptr, &FTotali, TVista_Enum::vq_NoFilter,
                         TBookingsArrivalState_OrderBy::basob_None, true, nullptr, Printer()));
}

}  // namespace
}  // namespace Arrivi_Stampa_Elenco_Test_detail
