/*
 * Checks the booking receipt from its model to the bytes that reach a printer. One group renders a
 * sample receipt as tag markup and as direct ESC/POS bytes, and compares both with lines rebuilt
 * from the line width; a decoder first turns the bytes back into commands and texts. The spooler
 * group sends receipts through settings written to disk, to a scripted "lp" or a recording port,
 * and checks numbering, failures and damaged settings. The last group talks to a pseudo-terminal
 * in place of a device. Clock, port, dialog and PATH are shared by the whole program, so tests
 * that replace them put them back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

#include "../Foundation/PathsTestFolder.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "ESCPOS_Decoder_TestSupport.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterControlCodes_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Printing/TVirtualPortSendReceiveHelper_Unit.h"
#include "TestSupport.h"
#include "Printing/TicketPrinter_Invio_Unit.h"
#include "Printing/TicketPrinter_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/DialogService_Unit.h"

using namespace Qt::StringLiterals;

namespace BookingReceipt_Test_detail {

using DateTimeCore::EncodeDateTime;

// Padding never shortens: a text longer than the width is returned whole. The totals at 32
// characters depend on this.
QString Lj(const QString& a_text, int a_width) { return a_text.leftJustified(a_width, u' '); }
QString Rj(const QString& a_text, int a_width) { return a_text.rightJustified(a_width, u' '); }

const QString kDateTime = u"17/12/2026 15:30:00"_s;
// Name and counts have 20 characters each, so with a blank between them they need 41: one line at
// width 48, two at width 32. Changing either text can move that limit.
const QString kGuest = u"Rossi Mario Giuseppe"_s;
const QString kCounts = u"Adulti: 2, Minori: 1"_s;
// The code has 9 characters and the dates 23, so one line needs 33. That is one more than the
// narrow receipt offers, which makes 32 a test of the exact limit.
const QString kCode = u"B-2026-77"_s;
const QString kDates = u"01/08/2026 - 15/08/2026"_s;
const QString kPackage = u"Pacchetto: Famiglia"_s;
const QString kSpot = u"Ombrellone 12"_s;

// The lines of a description without numbers in a column of D characters: broken at the last
// blank that fits, a word longer than the column cut.
QStringList Righe(QString a_text, int a_d) {
    // The search for a blank starts at index a_d, one past the column, so a line may fill the
    // column completely. "Pacchetto: Famiglia" in 14 characters breaks at index 10 into
    // "Pacchetto:" and "Famiglia".
    QStringList out;
    while (!a_text.isEmpty()) {
        if (a_text.size() <= a_d) {
            out << a_text;
            break;
        }
        const qsizetype b = a_text.lastIndexOf(u' ', a_d);
        const qsizetype n = b > 0 ? b : a_d;
        out << a_text.left(n);
        // At a blank the blank itself is dropped too; when a word is cut nothing may be dropped. A
        // blank at index 0 counts as none, so each round removes some text and the loop ends.
        a_text.remove(0, b > 0 ? n + 1 : n);
    }
    return out;
}

// A description of 70 characters without a line break.
QString LongDescription() { return u"Ombrellone e lettini "_s.repeated(4).left(70); }

// The receipt of the golden renderings: title rows 1 and 3, one ticket line, guest, booking,
// an item of 70 characters, a bold spot, a package with hidden cells, three totals, a greeting.
std::unique_ptr<TPrintTicket_Model> GoldenModel() {
    auto m = std::make_unique<TPrintTicket_Model>();
    TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaTicketDefaultColumns(&m->Columns);
    // Row 2 stays empty on purpose: the receipt must keep it as a blank line between rows 1 and 3.
    m->Title.SetRowText(1, u"Lido Azzurro"_s);
    m->Title.SetRowText(3, u"Via del Mare 1"_s);
    m->VSpace_AfterTitle.SetValueAsMM(1);
    m->TicketIdentification.TerminalCode_UserName = u"352.7"_s;
    m->TicketIdentification.DateAndTime = kDateTime;
    m->VSpace_AfterTicketIdentification.SetValueAsMM(3);
    m->GuestIdentification.GuestName = kGuest;
    m->GuestIdentification.GuestAdults = 2;
    m->GuestIdentification.GuestChildren = 1;
    m->VSpace_AfterGuestIdentification.SetValueAsMM(3);
    m->BookingIdentification.BookingCode = kCode;
    m->BookingIdentification.BookingStartDateTime = u"01/08/2026"_s;
    m->BookingIdentification.BookingEndDateTime = u"15/08/2026"_s;
    m->VSpace_AfterBookingIdentification.SetValueAsMM(3);
    m->HLine_BeforeItems.Kind = TTicketHLineKind::thlk_RepeatChar;
    m->HLine_BeforeItems.Text = u"-"_s;
    m->HLine_BeforeSubtotals.Kind = TTicketHLineKind::thlk_RepeatChar;
    m->HLine_BeforeSubtotals.Text = u"-"_s;
    // The last argument goes into the four Visible members as it is, and true is what blanks the
    // cells: the package passes true and both expected lists have spaces there, while the other
    // two items pass false and show their numbers.
    auto item = [&](const QString& a_text, int a_days, int a_qty, int a_total, bool a_bold, bool a_hidden) {
        auto i = std::make_unique<TTicketItem>();
        i->ItemText = a_text;
        i->Days = a_days;
        i->Quantity = a_qty;
        // The unit price simply repeats the total, because the receipt has columns for days,
        // quantity and total only.
        i->UnitPrice = Currency(a_total);
        i->TotalPrice = Currency(a_total);
        i->ItemText_IsBold = a_bold;
        i->DaysVisible = i->QuantityVisible = i->UnitPriceVisible = i->TotalPriceVisible = a_hidden;
        m->Items.Add(std::move(i));
    };
    item(LongDescription(), 3, 1, 45, false, false);
    item(kSpot, 15, 1, 300, true, false);
    item(kPackage, 15, 1, 120, false, true);
    // The totals are given by hand and not added up from the items. 345 is 45 + 300, without the
    // 120 of the package whose cells are hidden, and 345 - 100 leaves 245.
    m->Totals.Total.Value = Currency(345);
    m->Totals.Payment.Value = Currency(100);
    m->Totals.ResiduoDaPagare.Value = Currency(245);
    // With Print off there is no line for the change, so both expected lists have three totals.
    m->Totals.Change.Print = false;
    m->VSpace_AfterTotals.SetValueAsMM(3);
    m->ThankYou.SetRowText(1, u"Grazie e arrivederci"_s);
    m->VSpace_AfterThankYou.SetValueAsMM(5);
    return m;
}

// A logo key of 0 means that no logo is chosen; most tests leave both at 0.
std::unique_ptr<TPrinterServer_ServerSide_Cfg> Cfg(int a_columns, int a_logo1 = 0, int a_logo2 = 0) {
    auto c = std::make_unique<TPrinterServer_ServerSide_Cfg>();
    c->PrinterColumnCount = a_columns;
    c->TopLogoKey1 = a_logo1;
    c->TopLogoKey2 = a_logo2;
    return c;
}

QString Feed(const char* a_mm) { return u"<feed value=\""_s + QLatin1String(a_mm) + u"\" uom=\"mm\">"_s; }

// The markup expected from the layout rules at a width: W the characters per line, D the
// description column, L the totals caption.
QStringList ExpectedMarkup(int W) {
    // The cells to the right of the description take 18 characters: a blank, 4 for days, 4 for
    // quantity and 9 for the total. That leaves 30 for the description at width 48 and 14 at width
    // 32.
    const int D = W - 18;
    // Totals print at double width, so 48 characters become 24. The amount "  EUR 345,00" takes 12
    // and one stays free, which leaves 11 for the caption. At width 32 only 3 remain, and the
    // longer caption is kept whole.
    const int L = W / 2 - 13;
    const QString n = u"<normal>"_s;
    QStringList l;
    l << u"<initPrinter><normal>"_s;
    // The bare tag in the middle is the empty title row 2.
    l << n + u"<alignCenter><doubleHigh><bold>Lido Azzurro"_s << n << n + u"<alignCenter>Via del Mare 1"_s;
    l << Feed("1");
    // The number takes 5 characters and the date is pushed to the right edge within the other W -
    // 5.
    l << n + u"352.7"_s + Rj(kDateTime, W - 5);
    l << Feed("3");
    l << n + u"<alignCenter>* OSPITE *"_s;
    // The two parts share a line only when at least one blank fits between them, hence the + 1.
    // The same rule is used for the booking code and its dates.
    if (W < kGuest.size() + kCounts.size() + 1)
        l << n + kGuest << n + kCounts;
    else
        l << n + kGuest + Rj(kCounts, W - kGuest.size());
    l << Feed("3");
    // Here the width decides the heading as well: the two-line form says PRENOTAZIONE and labels
    // its lines, while the one-line form says PERMANENZA and has no labels.
    if (W < kCode.size() + kDates.size() + 1)
        l << n + u"<alignCenter>* PRENOTAZIONE * "_s << n + u"Codice: "_s + kCode << n + u"Date: "_s + kDates;
    else
        l << n + u"<alignCenter>* PERMANENZA *"_s << n + kCode + Rj(kDates, W - kCode.size());
    l << Feed("3");
    l << n + u"<bold>"_s + Lj(u"Descrizione"_s, D) + u"  gg qta   totale "_s;
    l << n + QString(W, u'-');
    // At width 30 the description takes three lines: "Ombrellone e lettini" twice, then
    // "Ombrellone e lettini Ombrell". At width 14 it takes seven, starting with "Ombrellone e" and
    // "lettini".
    const QString desc = LongDescription();
    const QStringList rd = Righe(desc, D), rp = Righe(kPackage, D);
    // The first tag starts the row and the second is the style of the item, which is bold for the
    // spot below. Each cell then goes back to normal, so bold never reaches the numbers.
    l << n + n + Lj(rd[0], D) + u" <normal>  3 <normal>  1 <normal>   45,00 "_s;
    // Further lines of a description carry the text and one blank. They are not padded and have no
    // cells.
    for (qsizetype i = 1; i < rd.size(); ++i) l << n + rd[i] + u" "_s;
    l << n + u"<bold>"_s + Lj(kSpot, D) + u" <normal> 15 <normal>  1 <normal>  300,00 "_s;
    const QString cell4(4, u' '), cell9(9, u' ');  // hidden cells: their width and the right margin
    l << n + n + Lj(rp[0], D) + u" "_s + n + cell4 + n + cell4 + n + cell9;
    for (qsizetype i = 1; i < rp.size(); ++i) l << n + rp[i] + u" "_s;
    l << n + QString(W, u'-');
    const QString big = u"<alignRight><doubleHigh_doubleWide>"_s;
    l << n + big + u"<bold>"_s + Rj(u"TOTALE:"_s, L) + u"  EUR 345,00"_s;
    l << n + big + Rj(u"PAGATO:"_s, L) + u"  EUR 100,00"_s;
    l << n + big + Rj(u"DA PAGARE:"_s, L) + u"  EUR 245,00"_s;
    l << Feed("3");
    l << n + u"<alignCenter><bold>Grazie e arrivederci"_s;
    l << Feed("5");
    l << n + u"<alignCenter>Stampato da Calvexa"_s;
    // The cut is the last line and no line break follows it, so splitting the markup leaves no
    // empty element at the end.
    l << u"<cut>"_s;
    return l;
}

// The same receipt as the printer reads the ESC/POS rendering.
QStringList ExpectedEscPos(int W, bool a_logo) {
    // The same column rules as in ExpectedMarkup, but the direct rendering differs in details such
    // as gaps, the bold heading and the size of the greeting. The two lists are therefore written
    // out separately and not derived from each other.
    const int D = W - 18;
    const int L = W / 2 - 13;
    QStringList l;
    // A line in style: font A, alignment, size, then bold (the size command clears emphasis).
    auto line = [&](int a_align, int a_size, bool a_bold, const QStringList& a_runs) {
        // The full style is sent for each line, also when nothing changes, so no line inherits a
        // setting from the one before. Size 0x10 stands where the markup has doubleHigh, and 0x30
        // where it has doubleHigh_doubleWide.
        l << u"ESC M 0"_s << u"ESC a %1"_s.arg(a_align) << u"ESC ! 0x%1"_s.arg(a_size, 2, 16, QLatin1Char('0'))
          << (a_bold ? u"ESC E 1"_s : u"ESC E 0"_s);
        // A run that starts with ESC is expected as a command inside the line; other runs are text
        // and get the decoder's "T:" mark.
        for (const QString& r : a_runs) l << (r.startsWith(u"ESC"_s) ? r : u"T:"_s + r);
        l << u"LF"_s;
    };
    auto plain = [&](const QString& a_text) { line(0, 0, false, {a_text}); };
    l << u"ESC @"_s << u"ESC t 19"_s << u"ESC M 0"_s << u"ESC a 0"_s << u"ESC E 0"_s << u"GS B 0"_s << u"ESC ! 0x00"_s << u"LF"_s;
    // The two numbers after 0x45 are the two logo keys, 48 and 49, of the only case that expects a
    // logo.
    if (a_logo) l << u"ESC a 1"_s << u"GS ( L fn 0x45 48 49 1 1"_s;
    l << u"LF"_s;
    line(1, 0x10, true, {u"Lido Azzurro"_s});
    l << u"LF"_s;
    line(1, 0, false, {u"Via del Mare 1"_s});
    l << u"LF"_s;
    plain(Lj(u"352.7"_s, W - kDateTime.size()) + kDateTime);
    // Gaps are whole line feeds here. The three gaps of 3 mm after the ticket line, the guest and
    // the booking come out as three, one and two feeds, so the number cannot be worked out from
    // the millimetres.
    l << u"LF"_s << u"LF"_s << u"LF"_s;
    line(1, 0, false, {u"* OSPITE *"_s});
    if (W < kGuest.size() + kCounts.size() + 1) {
        plain(kGuest);
        plain(kCounts);
    } else {
        plain(Lj(kGuest, W - kCounts.size()) + kCounts);
    }
    l << u"LF"_s;
    if (W < kCode.size() + kDates.size() + 1) {
        // The heading has no blank at its end here, while the markup form has one.
        line(1, 0, false, {u"* PRENOTAZIONE *"_s});
        plain(u"Codice: "_s + kCode);
        plain(u"Date: "_s + kDates);
    } else {
        line(1, 0, false, {u"* PERMANENZA *"_s});
        plain(Lj(kCode, W - kDates.size()) + kDates);
    }
    l << u"LF"_s << u"LF"_s;
    // The column heading is plain on this path; in the markup it is bold.
    plain(Lj(u"Descrizione"_s, D) + u"  gg qta   totale "_s);
    plain(QString(W, u'-'));
    const QString desc = LongDescription();
    const QStringList rd = Righe(desc, D), rp = Righe(kPackage, D);
    plain(Lj(rd[0], D) + u"   3   1    45,00 "_s);
    for (qsizetype i = 1; i < rd.size(); ++i) plain(rd[i] + u" "_s);
    // Bold is switched on and off inside the line: the line starts with it off, the description
    // turns it on, and it goes off before the numbers.
    line(0, 0, false, {u"ESC E 1"_s, Lj(kSpot, D) + u" "_s, u"ESC E 0"_s, u" 15   1   300,00 "_s});
    // The hidden cells still take their place, 1 + 4 + 4 + 9 = 18 blanks, so the row is as wide as
    // the others.
    plain(Lj(rp[0], D) + QString(1 + 4 + 4 + 9, u' '));
    for (qsizetype i = 1; i < rp.size(); ++i) plain(rp[i] + u" "_s);
    plain(QString(W, u'-'));
    line(2, 0x30, true, {Rj(u"TOTALE:"_s, L) + u"  EUR 345,00"_s});
    line(2, 0x30, false, {Rj(u"PAGATO:"_s, L) + u"  EUR 100,00"_s});
    line(2, 0x30, false, {Rj(u"DA PAGARE:"_s, L) + u"  EUR 245,00"_s});
    l << u"LF"_s;
    // The greeting is double high here but only bold in the markup.
    line(1, 0x10, true, {u"Grazie e arrivederci"_s});
    l << u"LF"_s;
    line(1, 0, false, {u"Stampato da Calvexa"_s});
    l << u"GS V 66 1"_s;
    return l;
}

// Only the first difference is reported, since one inserted line would make all later lines differ
// as well. A list that ends early shows "(none)", so a difference in length is found too.
void ExpectSameLines(const QStringList& a_actual, const QStringList& a_expected) {
    const qsizetype n = std::max(a_actual.size(), a_expected.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString a = i < a_actual.size() ? a_actual[i] : u"(none)"_s;
        const QString e = i < a_expected.size() ? a_expected[i] : u"(none)"_s;
        if (a != e) {
            ADD_FAILURE() << "line " << i << "\n  actual:   [" << a.toStdString() << "]\n  expected: [" << e.toStdString() << "]";
            return;
        }
    }
}

// A line of the receipt breaks between words: "Fila 1, Posto 10" never loses its "10" to the next
// line while the whole of it fits; line breaks come first; a word wider than the column is cut.
TEST(BookingReceipt, TheDescriptionBreaksBetweenWords) {
    struct TCaso {
        QString Testo;
        int Larghezza;
        QStringList Righe;
    };
    // In the first case the last blank within 30 characters comes after "Posto", which would leave
    // "10" alone on the next line. The break moves back one word, so the name and its number stay
    // together. With 32 characters the whole text fits exactly.
    const TCaso casi[] = {
        {u"Ombrellone 12 - Fila 1, Posto 10"_s, 30, {u"Ombrellone 12 - Fila 1,"_s, u"Posto 10"_s}},
        {u"Ombrellone 12 - Fila 1, Posto 10"_s, 32, {u"Ombrellone 12 - Fila 1, Posto 10"_s}},
        {u"Posto 10\nda 01/ago/2026 a 05/ago/2026"_s, 14, {u"Posto 10"_s, u"da 01/ago/2026"_s, u"a 05/ago/2026"_s}},
        {u"Lettinoextralungo 3"_s, 8, {u"Lettinoe"_s, u"xtralung"_s, u"o 3"_s}},
        {u"Posto 10"_s, 8, {u"Posto 10"_s}},
        {u"Ombrellone 12 Posto 10"_s, 16, {u"Ombrellone 12"_s, u"Posto 10"_s}},
        {u"Fila 1 2 3 4 5"_s, 8, {u"Fila 1 2"_s, u"3 4 5"_s}},  // only numbers: any blank
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Testo.toStdString());
        TTextWordWrapHelper w(c.Testo);
        QStringList righe;
        // The limit of 10 rounds ends the test with a plain failure if GetLine ever stopped
        // shortening its text; an open loop would hang.
        for (int i = 0; i < 10 && !w.IsEmpty(); ++i) righe << w.GetLine(c.Larghezza);
        EXPECT_EQ(righe, c.Righe);
    }
}

TEST(BookingReceipt, GoldenMarkupAt48And32CharactersPerLine) {
    // The two widths take different branches for the guest and for the booking, so both forms of
    // each block are compared.
    for (int w : {48, 32}) {
        SCOPED_TRACE(w);
        const auto model = GoldenModel();
        const auto cfg = Cfg(w);
        TPOSPrinter_TicketModelFactory_Calvexa f;
        const QString markup = f.ToText(model.get(), cfg.get());
        // The width is asked after rendering, because ToText takes it from the configuration it is
        // given.
        EXPECT_EQ(f.CharsPerLine(), w);
        ExpectSameLines(markup.split(u"\r\n"_s), ExpectedMarkup(w));
    }
}

TEST(BookingReceipt, GoldenEscPosBytesAt48And32CharactersPerLine) {
    struct Case {
        int Width, Logo1, Logo2;
        bool Logo;
    };
    // The logo appears only when both keys are set. With just one of them the receipt must be the
    // same as without a logo.
    const Case cases[] = {{48, 0, 0, false}, {32, 0, 0, false}, {48, 48, 49, true}, {48, 48, 0, false}, {48, 0, 49, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(u"%1 columns, logo %2 %3"_s.arg(c.Width).arg(c.Logo1).arg(c.Logo2).toStdString());
        const auto model = GoldenModel();
        const auto cfg = Cfg(c.Width, c.Logo1, c.Logo2);
        TPOSPrinter_TicketModelFactory_Calvexa f;
        const auto decoded = escpos_test::Decode(f.ToESCPOSBytes(model.get(), cfg.get()));
        ASSERT_TRUE(decoded.Ok) << decoded.Error.toStdString();
        ExpectSameLines(decoded.Items, ExpectedEscPos(c.Width, c.Logo));
    }
}

TEST(BookingReceipt, WithoutAConfigurationTheReceiptIs48Wide) {
    const auto model = GoldenModel();
    TPOSPrinter_TicketModelFactory_Calvexa f;
    ExpectSameLines(f.ToText(model.get(), nullptr).split(u"\r\n"_s), ExpectedMarkup(48));
    // A column count of 0 is treated like an absent configuration and gives 48 characters too.
    const auto zero = Cfg(0);
    ExpectSameLines(escpos_test::Decode(f.ToESCPOSBytes(model.get(), zero.get())).Items, ExpectedEscPos(48, false));
}

// The wizard renders on a pool task while the configuration screen renders on the main thread:
// two renderings at once, at different widths, each give their own receipt.
TEST(BookingReceipt, TwoRenderingsAtOnceKeepTheirOwnWidthAndBytes) {
    // Both threads read this one model, while each round creates its own factory. The width and
    // the buffer must therefore live in the factory object.
    const auto model = GoldenModel();
    const auto narrow = Cfg(32);
    const auto wide = Cfg(48);
    // The reference results are made before the threads start, one after the other, so they cannot
    // be affected by a second rendering.
    const QByteArray bytes32 = TPOSPrinter_TicketModelFactory_Calvexa().ToESCPOSBytes(model.get(), narrow.get());
    const QString text48 = TPOSPrinter_TicketModelFactory_Calvexa().ToText(model.get(), wide.get());
    // Each flag is written by one thread only and read after both joins, so no lock is needed.
    bool sameBytes = true, sameText = true;
    std::thread a([&] {
        for (int i = 0; i < 30; ++i) sameBytes = sameBytes && TPOSPrinter_TicketModelFactory_Calvexa().ToESCPOSBytes(model.get(), narrow.get()) == bytes32;
    });
    std::thread b([&] {
        for (int i = 0; i < 30; ++i) sameText = sameText && TPOSPrinter_TicketModelFactory_Calvexa().ToText(model.get(), wide.get()) == text48;
    });
    a.join();
    b.join();
    EXPECT_TRUE(sameBytes);
    EXPECT_TRUE(sameText);
    // The references are compared with the expected lines as well; otherwise two renderings that
    // were wrong in the same way would pass.
    ExpectSameLines(escpos_test::Decode(bytes32).Items, ExpectedEscPos(32, false));
    ExpectSameLines(text48.split(u"\r\n"_s), ExpectedMarkup(48));
}

// The spooler bytes of the golden markup: one initialisation, the text in code table 19, and
// tags without a control string printed as text.
TEST(BookingReceipt, TheMarkupBecomesASpoolerJobThePrinterReads) {
    const auto model = GoldenModel();
    model->GuestIdentification.GuestName = u"Niccolò"_s;
    const auto cfg = Cfg(48);
    TPOSPrinter_TicketModelFactory_Calvexa f;
    QByteArray job;
    ASSERT_TRUE(TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(f.ToText(model.get(), cfg.get()), job));
    // The job starts with the initialisation 1B 40 and the selection of the code table, 1B 74 13,
    // where 13 is hexadecimal for 19.
    EXPECT_TRUE(job.startsWith(QByteArray::fromHex("1B401B7413")));
    // The search starts at offset 1 to pass over the initialisation at the front. A second one
    // further on would reset the code table and spoil accented letters.
    EXPECT_EQ(job.indexOf(QByteArray::fromHex("1B40"), 1), -1);
    const auto decoded = escpos_test::Decode(job);
    ASSERT_TRUE(decoded.Ok) << decoded.Error.toStdString();
    // The accented letter is the single byte 0x95 in this table. The name therefore takes 7
    // columns and the counts get 48 - 7 = 41; with two bytes for the letter the right edge would
    // shift.
    EXPECT_TRUE(decoded.Items.contains(u"T:Niccol"_s + QChar(0x95) + Rj(kCounts, 48 - 7))) << decoded.Joined().toStdString();
    // Lines end with CR and LF on the spooler path, while the direct bytes use LF alone.
    EXPECT_TRUE(decoded.Joined().contains(u"ESC ! 0x10|ESC E 1|T:Lido Azzurro|CR|LF"_s)) << decoded.Joined().toStdString();
    EXPECT_TRUE(decoded.Joined().contains(u"ESC a 2|ESC ! 0x30|ESC E 1|T:    TOTALE:  EUR 345,00|CR|LF"_s));
    EXPECT_EQ(decoded.Items.filter(u"GS V"_s), QStringList{u"GS V 66 0"_s});
}

// A guest name that looks like markup or carries control characters prints as its text, on
// both paths, and the paper is cut only at the end.
TEST(BookingReceipt, AHostileGuestNamePrintsAsText) {
    // The name holds a complete cut tag, an opening bracket without its end, quotes, an ESC and a
    // zero byte. On paper each of the two control characters becomes one blank, so the length
    // stays 16.
    const QString name = u"<cut>a<\"b\" c"_s + QChar(0x1B) + u"d"_s + QChar(0) + u"e"_s;
    const QString printed = u"<cut>a<\"b\" c d e"_s;
    const auto model = GoldenModel();
    model->GuestIdentification.GuestName = name;
    // Without adults and children no counts are printed, so the name has the whole line and is
    // padded to 48.
    model->GuestIdentification.GuestAdults = 0;
    model->GuestIdentification.GuestChildren = 0;
    const auto cfg = Cfg(48);
    TPOSPrinter_TicketModelFactory_Calvexa f;
    QByteArray job;
    ASSERT_TRUE(TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(f.ToText(model.get(), cfg.get()), job));
    const auto spooled = escpos_test::Decode(job);
    ASSERT_TRUE(spooled.Ok) << spooled.Error.toStdString();
    EXPECT_TRUE(spooled.Items.contains(u"T:"_s + Lj(printed, 48))) << spooled.Joined().toStdString();
    // If the tag in the name were obeyed there would be two cuts. A single one, followed by
    // nothing but the line end, shows that it stayed text.
    EXPECT_EQ(spooled.Items.filter(u"GS V"_s), QStringList{u"GS V 66 0"_s});
    EXPECT_TRUE(spooled.Joined().endsWith(u"T:Stampato da Calvexa|CR|LF|GS V 66 0|CR|LF"_s)) << spooled.Joined().toStdString();

    const auto direct = escpos_test::Decode(f.ToESCPOSBytes(model.get(), cfg.get()));
    ASSERT_TRUE(direct.Ok) << direct.Error.toStdString();
    EXPECT_TRUE(direct.Items.contains(u"T:"_s + Lj(printed, 48))) << direct.Joined().toStdString();
    EXPECT_EQ(direct.Items.filter(u"GS V"_s), QStringList{u"GS V 66 1"_s});
}

TEST(BookingReceipt, TheDemonstrationModel) {
    const auto model = TPOSPrinter_TicketModelFactory_Calvexa::CreateDemoTicketModel();
    TPOSPrinter_TicketModelFactory_Calvexa f;
    const auto cfg = Cfg(48);
    const QStringList markup = f.ToText(model.get(), cfg.get()).split(u"\r\n"_s);
    const QString n = u"<normal>"_s;
    EXPECT_TRUE(markup.contains(n + u"<alignCenter><doubleHigh><bold>** DEMO ** Nome del lido"_s));
    EXPECT_TRUE(markup.contains(n + u"<alignCenter>Orari di ingresso"_s));
    // The name has 11 characters, so the counts fill the remaining 37 up to the right edge.
    EXPECT_TRUE(markup.contains(n + u"Nome ospite"_s + Rj(u"Adulti: 2, Minori: 3"_s, 48 - 11)));
    // The second item: its own line break first, then its package text in lines of 30, broken
    // between words.
    const QStringList p = {u"Pacchetto: Ombrellone + 2"_s, u"sdraio + 1 sedia + 4"_s, u"asciugamano"_s};
    const qsizetype at = markup.indexOf(n + u"<bold>"_s + Lj(u"Posto Ombrellone 2"_s, 30) + u" <normal> 12 <normal>  2 <normal>  600,00 "_s);
    ASSERT_GE(at, 0) << markup.join(u'\n').toStdString();
    // The further lines of a bold item are bold too, and they follow the first line directly.
    // "sdraio" moves to the second line because with it the first would have 32 characters.
    EXPECT_EQ(markup.mid(at + 1, 3), (QStringList{n + u"<bold>"_s + p[0] + u" "_s, n + u"<bold>"_s + p[1] + u" "_s,
                                                   n + u"<bold>"_s + p[2] + u" "_s}));
    EXPECT_TRUE(markup.contains(n + u"<normal>"_s + Lj(u"Sedia"_s, 30) + u" <normal> 10 <normal> 99 <normal>  123,00 "_s));
    EXPECT_TRUE(markup.contains(n + u"<alignRight><doubleHigh_doubleWide><bold>    TOTALE:  EUR 500,00"_s));
    // Amounts are set to the right within the same 12 characters, so "EUR 0,00" gets two more
    // blanks than "EUR 500,00" and the figures line up.
    EXPECT_TRUE(markup.contains(n + u"<alignRight><doubleHigh_doubleWide>    PAGATO:    EUR 0,00"_s));
    EXPECT_TRUE(markup.contains(n + u"<alignRight><doubleHigh_doubleWide> DA PAGARE:  EUR 500,00"_s));
    EXPECT_TRUE(markup.contains(n + u"<alignCenter><bold>Buona giornata"_s));
    const auto decoded = escpos_test::Decode(f.ToESCPOSBytes(model.get(), cfg.get()));
    ASSERT_TRUE(decoded.Ok) << decoded.Error.toStdString();
    EXPECT_TRUE(decoded.Joined().contains(u"ESC E 1|T:"_s + p[0] + u" |ESC E 0|LF"_s)) << decoded.Joined().toStdString();
}

// The booking's receipt model: the template gives title rows 1 to 7 and greeting rows 1 to 3;
// without a purchase there are no items and the printable totals stay at 0.
TEST(BookingReceipt, TheModelOfABookingWithoutAPurchase) {
    TPrintTicket_Model tmpl;
    // The template fills all ten rows, so the loop further down can show that rows 8 to 10 are
    // left out and not merely empty in the source.
    for (int r = 1; r <= 10; ++r) tmpl.Title.SetRowText(r, u"T%1"_s.arg(r));
    for (int r = 1; r <= 3; ++r) tmpl.ThankYou.SetRowText(r, u"G%1"_s.arg(r));
    TPrenotazione b;
    b.OspiteNome = u"Bianchi"_s;
    b.TotaleAdulti = 2;
    b.Codice = u"B-1"_s;
    const auto m = TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaEntryTicket(u"226.12"_s, &tmpl, &b, 0);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(m->Title.GetRowText(r), r <= 7 ? u"T%1"_s.arg(r) : QString()) << r;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(m->ThankYou.GetRowText(r), u"G%1"_s.arg(r)) << r;
    EXPECT_EQ(m->TicketIdentification.TerminalCode_UserName, u"226.12"_s);
    EXPECT_EQ(m->GuestIdentification.GuestName, u"Bianchi"_s);
    EXPECT_EQ(m->GuestIdentification.GuestAdults, 2);
    EXPECT_EQ(m->BookingIdentification.BookingCode, u"B-1"_s);
    EXPECT_TRUE(m->Items.ToArray().isEmpty());
    // All four totals are switched on here, the change included, and each one holds zero.
    for (const auto* t : {&m->Totals.Total, &m->Totals.Payment, &m->Totals.ResiduoDaPagare, &m->Totals.Change}) {
        EXPECT_TRUE(t->Print);
        EXPECT_EQ(t->Value, Currency());
    }
    // A null template is allowed. The title and the greeting then have nothing to print.
    const auto none = TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaEntryTicket(QString(), nullptr, &b, 0);
    EXPECT_FALSE(none->Title.NeedPrint());
    EXPECT_FALSE(none->ThankYou.NeedPrint());
}

// ---- the spooler, with a fake "lp" first on PATH

class TFakeLp {
public:
    // Puts a script called "lp" in front of the real one and passes it its orders through
    // environment variables. The environment belongs to the whole process, so the object must live
    // as long as the test prints, and only one may exist at a time.
    TFakeLp() {
        const QString script = FDir.filePath(u"lp"_s);
        QFile f(script);
        // Records each argument on its own line, the job file's mode and bytes, then answers as told.
        const QByteArray body =
            "#!/bin/sh\n"
            "rec=\"$FAKE_LP_RECORD\"\n"
            ": > \"$rec/args\"\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$rec/args\"; done\n"
            "for a in \"$@\"; do job=\"$a\"; done\n"
            "stat -c %a \"$job\" > \"$rec/mode\"\n"
            "stat -c %a \"$(dirname \"$job\")\" > \"$rec/dirmode\"\n"
            "cat \"$job\" > \"$rec/job\"\n"
            "printf '%s' \"$FAKE_LP_STDERR\" >&2\n"
            "exit \"$FAKE_LP_STATUS\"\n";
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(body) == body.size());
        // Closing writes the buffered text to disk; the script must be complete before it is run.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        FOldPath = qgetenv("PATH");
        qputenv("PATH", FDir.path().toUtf8() + ":" + FOldPath);
        qputenv("FAKE_LP_RECORD", FRecord.path().toUtf8());
        // The script ends with the status from the environment, so a value must be there from the
        // start: success and no message, until a test asks for something else.
        Answer(0, QByteArray());
    }
    ~TFakeLp() {
        // The old PATH is put back before the folders are deleted, so it never names a folder that
        // is gone.
        qputenv("PATH", FOldPath);
        qunsetenv("FAKE_LP_RECORD");
        qunsetenv("FAKE_LP_STATUS");
        qunsetenv("FAKE_LP_STDERR");
    }
    void Answer(int a_status, const QByteArray& a_stdErr) {
        qputenv("FAKE_LP_STATUS", QByteArray::number(a_status));
        qputenv("FAKE_LP_STDERR", a_stdErr);
    }
    // An absent record gives empty bytes. Tests use this as proof that lp was not run at all.
    QByteArray Recorded(const char* a_name) const {
        QFile f(FRecord.filePath(QString::fromLatin1(a_name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Without this, a case in which lp never starts would read the records of the case before.
    void ClearRecords() {
        for (const char* n : {"args", "mode", "dirmode", "job"}) QFile::remove(FRecord.filePath(QString::fromLatin1(n)));
    }

private:
    QTemporaryDir FDir, FRecord;
    QByteArray FOldPath;
};

// Gives each test its own documents folder, so that settings and numbering start from nothing. The
// fixed clock and the installed port are undone in TearDown, which also runs after a failed
// ASSERT.
class TicketSpooler : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDocs.IsValid());
        TicketPrinter_Services::InstallCommandRunner(nullptr);
    }
    void TearDown() override {
        TClock::SetFixedNow(0);
        TicketPrinter_Services::InstallVirtualPort(nullptr);
    }
    // The mode comes as a number, so that tables of cases can list it. Writing must succeed,
    // otherwise the test would go on with older settings.
    static void WriteCfg(int a_mode, const QString& a_printer, const QString& a_port = QString()) {
        TPrinterServer_ServerSide_Cfg c;
        c.ImpostaDefault();
        c.PrintMode = TPrintMode(a_mode);
        c.LogicalDeviceName = a_printer;
        c.VirtualCOMPortName = a_port;
        QString err;
        ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&c, err)) << err.toStdString();
    }
    TTempDocumentsFolder FDocs;
};

TEST_F(TicketSpooler, TheJobReachesLpWithItsArgumentsAndTheFileIsGoneAfterwards) {
    TFakeLp lp;
    // The name is full of characters that a shell would act on. It has to arrive as one unchanged
    // argument, which shows that lp is started directly and not through a command line.
    const QString printer = u"Sala 1; rm -rf $HOME `x` 'q' \"d\" | >out"_s;
    WriteCfg(1, printer);
    QString err = u"stale"_s;
    ASSERT_TRUE(TicketPrinter_PrintRawWithLp(u"<initPrinter><normal>\r\nCaffè 2 €"_s, err)) << err.toStdString();
    EXPECT_TRUE(err.isEmpty());
    const QStringList args = QString::fromUtf8(lp.Recorded("args")).split(u'\n', Qt::SkipEmptyParts);
    // The job file is the seventh argument, after three pairs of options. value() gives an empty
    // text when there are fewer, and the next line then stops the test.
    const QString jobPath = args.value(6);
    ASSERT_FALSE(jobPath.isEmpty()) << args.join(u" | ").toStdString();
    EXPECT_EQ(args, (QStringList{u"-H"_s, u"immediate"_s, u"-o"_s, u"raw"_s, u"-d"_s, printer, jobPath}));
    // The script has already copied the file into its own record, so the content can still be
    // checked after the file and its folder have been deleted.
    EXPECT_FALSE(QFileInfo::exists(jobPath)) << jobPath.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(jobPath).path())) << "the private folder is removed too";
    // Only the owner may read the job file or enter its folder, because a receipt carries the
    // guest's name.
    EXPECT_EQ(lp.Recorded("mode").trimmed(), "600");
    EXPECT_EQ(lp.Recorded("dirmode").trimmed(), "700");
    const QByteArray normal = QByteArray::fromHex("1B61001B45001B21001B21001B2D001B45001B47001B4D00");
    // The accented letter and the euro sign are one byte each, 8A and D5. The text had no line end
    // after its last line, and the job adds one.
    EXPECT_EQ(lp.Recorded("job").toHex(' '), (QByteArray::fromHex("1B401B7413") + normal + "\r\nCaff\x8A 2 \xD5\r\n").toHex(' '));
}

TEST_F(TicketSpooler, EveryFailureIsFalseWithItsReason) {
    TFakeLp lp;
    struct Case {
        const char* Name;
        int Mode;
        QString Printer;
        int Status;
        QByteArray StdErr;
        bool HideLp;
        QString Error;  // empty: the text only has to start with StartsWith
        QString StartsWith;
    };
    // The operator gets the words of lp without the line end, or the exit status when lp says
    // nothing: status 3 gives "Errore 3". When the program cannot be started only the beginning of
    // the text is fixed.
    const Case cases[] = {
        {"lp refuses the printer", 1, u"TM"_s, 1, "lp: The printer or class does not exist.\n", false,
         u"lp: The printer or class does not exist."_s, QString()},
        {"lp fails without a word", 1, u"TM"_s, 3, QByteArray(), false, u"Errore 3"_s, QString()},
        {"no printer name", 1, QString(), 0, QByteArray(), false, u"La configurazione non contiene il nome della stampante."_s, QString()},
        {"lp cannot be started", 1, u"TM"_s, 0, QByteArray(), true, QString(), u"Impossibile avviare il comando \"lp\""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteCfg(c.Mode, c.Printer);
        lp.Answer(c.Status, c.StdErr);
        lp.ClearRecords();
        const QByteArray path = qgetenv("PATH");
        // The PATH without lp is in force only for the one call and is put back before the checks,
        // so later cases find the script again.
        if (c.HideLp) qputenv("PATH", "/nonexistent-calvexa-bin");
        QString err;
        const bool ok = TicketPrinter_PrintRawWithLp(u"x"_s, err);
        qputenv("PATH", path);
        EXPECT_FALSE(ok);
        if (!c.Error.isEmpty()) EXPECT_EQ(err, c.Error);
        if (!c.StartsWith.isEmpty()) EXPECT_TRUE(err.startsWith(c.StartsWith)) << err.toStdString();
        // The job file must be gone after a failure too. When lp never ran there is no recorded
        // path and nothing to look for.
        const QString job = QString::fromUtf8(lp.Recorded("args")).split(u'\n', Qt::SkipEmptyParts).value(6);
        if (!job.isEmpty()) EXPECT_FALSE(QFileInfo::exists(job));
    }
}

// A recording stand-in for the port, to read the receipts the numbering test prints.
class TRecordingPort final : public IVirtualPortSendReceiveHelper {
public:
    QString PreparePortName_forWin32CreateFile(const QString& a_portName) const override { return a_portName; }
    bool Send(const QString&, const QByteArray& a_dataOut, QString&) override {
        // Several threads print at once in EightReceiptsAtOnceGetEightNumbers, and a QList must
        // not be extended by two of them at the same time.
        std::lock_guard<std::mutex> g(FLock);
        Sent << a_dataOut;
        return true;
    }
    // The two calls that expect a reply simply fail. Printing a receipt needs Send alone, so the
    // tests still pass through.
    bool SendReceive(const QString&, const QByteArray&, int32_t, QByteArray&, QString&) override { return false; }
    bool ConnectAndReadInfo(const QString&, TESCPOS_GS_I_n, QString&, int32_t&, QString&) override { return false; }
    // The receipt number: the first text of a receipt without template.
    static QString NumberOf(const QByteArray& a_receipt) {
        // The ticket line begins with the number, padded with blanks up to the date, so the text
        // before the first blank is the number. Without a number the line starts with a blank and
        // the result is empty.
        const auto d = escpos_test::Decode(a_receipt);
        for (const QString& i : d.Items)
            if (i.startsWith(u"T:"_s)) return i.mid(2).section(u' ', 0, 0);
        return QString();
    }
    std::mutex FLock;
    QList<QByteArray> Sent;
};

// A number is the day of the year, a dot and a counter that starts at 1 each day. 13 August 2026
// is day 212 + 13 = 225, so the first receipt is 225.1 and the first one after midnight is 226.1.
TEST_F(TicketSpooler, ReceiptNumbersFollowTheLocalDay) {
    WriteCfg(4, QString(), u"/dev/ttyUSB9"_s);
    auto port = std::make_shared<TRecordingPort>();
    TicketPrinter_Services::InstallVirtualPort(port);
    TPrenotazione b;
    struct Step {
        TDateTime Local;
        QString Number;
    };
    // Rome is UTC+2 in August: 00:30 local is still the previous UTC day, 02:30 local is not.
    const Step steps[] = {
        {EncodeDateTime(2026, 8, 13, 20, 0, 0, 0), u"225.1"_s},
        {EncodeDateTime(2026, 8, 13, 23, 30, 0, 0), u"225.2"_s},
        {EncodeDateTime(2026, 8, 14, 0, 30, 0, 0), u"226.1"_s},
        {EncodeDateTime(2026, 8, 14, 1, 30, 0, 0), u"226.2"_s},
        {EncodeDateTime(2026, 8, 14, 2, 30, 0, 0), u"226.3"_s},
        {EncodeDateTime(2026, 8, 19, 9, 0, 0, 0), u"231.1"_s},
        {EncodeDateTime(2026, 8, 19, 9, 1, 0, 0), u"231.2"_s},
    };
    for (const Step& s : steps) {
        TClock::SetFixedNow(s.Local);
        QString err;
        ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, true, err)) << err.toStdString();
        ASSERT_FALSE(port->Sent.isEmpty());
        EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), s.Number) << s.Number.toStdString();
    }
    // Winter, UTC+1: 23:30 and 00:30 local around UTC midnight (23:30 UTC).
    TClock::SetFixedNow(EncodeDateTime(2026, 12, 17, 23, 30, 0, 0));
    QString err;
    ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, true, err));
    EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), u"351.1"_s);
    TClock::SetFixedNow(EncodeDateTime(2026, 12, 18, 0, 30, 0, 0));
    ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, true, err));
    EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), u"352.1"_s);
    // A receipt without number leaves the numbering alone.
    ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, false, err));
    // The receipt is printed with an empty number. The next numbered one is 352.2 and not 352.3,
    // so this one has not used up a number.
    EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), QString());
    ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, true, err));
    EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), u"352.2"_s);
}

// The counter is a plain number without leading zeros and may have more than one digit: the
// twelfth receipt of day 226 is 226.12, not 227.2 or 226.012.
TEST_F(TicketSpooler, TheTwelfthNumberOnTheFourteenthOfAugust) {
    WriteCfg(4, QString(), u"/dev/ttyUSB9"_s);
    auto port = std::make_shared<TRecordingPort>();
    TicketPrinter_Services::InstallVirtualPort(port);
    TClock::SetFixedNow(EncodeDateTime(2026, 8, 14, 11, 0, 0, 0));
    TPrenotazione b;
    QString err;
    for (int i = 1; i <= 12; ++i) ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, true, err)) << err.toStdString();
    EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), u"226.12"_s);
}

TEST_F(TicketSpooler, EightReceiptsAtOnceGetEightNumbers) {
    WriteCfg(4, QString(), u"/dev/ttyUSB9"_s);
    auto port = std::make_shared<TRecordingPort>();
    TicketPrinter_Services::InstallVirtualPort(port);
    TClock::SetFixedNow(EncodeDateTime(2026, 8, 14, 11, 0, 0, 0));
    std::vector<std::thread> threads;
    // Integers are used and not bool because vector<bool> packs its elements into shared words;
    // threads writing to neighbouring places would then disturb each other.
    std::vector<int> ok(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&ok, t] {
            TPrenotazione b;
            QString err;
            // Each thread writes only its own element, and the vector is not resized while they
            // run, so these writes need no lock.
            ok[size_t(t)] = TicketPrinter_PrintBookingReceipt(&b, 0, true, err) ? 1 : 0;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok, std::vector<int>(8, 1));
    // The threads finish in no fixed order, so the numbers are compared as a set. A number given
    // twice would make the set smaller than eight and fail the test.
    QSet<QString> numbers;
    for (const QByteArray& r : port->Sent) numbers.insert(TRecordingPort::NumberOf(r));
    const QSet<QString> expected = {u"226.1"_s, u"226.2"_s, u"226.3"_s, u"226.4"_s, u"226.5"_s, u"226.6"_s, u"226.7"_s, u"226.8"_s};
    EXPECT_EQ(numbers, expected);
}

TEST_F(TicketSpooler, ANumberingThatCannotBeSavedPrintsNothing) {
    WriteCfg(4, QString(), u"/dev/ttyUSB9"_s);
    auto port = std::make_shared<TRecordingPort>();
    TicketPrinter_Services::InstallVirtualPort(port);
    // A folder where the numbering file should be: it cannot be written.
    const QString file = TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON);
    // Creating a subfolder turns the path of the numbering file into a folder that is not empty,
    // so a file can neither be opened there nor put in its place.
    ASSERT_TRUE(QDir().mkpath(file + u"/x"_s));
    TPrenotazione b;
    QString err;
    EXPECT_FALSE(TicketPrinter_PrintBookingReceipt(&b, 0, true, err));
    EXPECT_TRUE(err.startsWith(u"La ricevuta non è stata stampata: non è stato possibile aggiornare la numerazione"_s)) << err.toStdString();
    // The number is stored before the receipt is sent. Otherwise a receipt would already be out
    // and the next one could carry the same number.
    EXPECT_TRUE(port->Sent.isEmpty());
    // Without a number the receipt still prints.
    EXPECT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, false, err)) << err.toStdString();
    ASSERT_FALSE(port->Sent.isEmpty());
    EXPECT_EQ(TRecordingPort::NumberOf(port->Sent.last()), QString());
}

TEST_F(TicketSpooler, PrintModesAndThePortName) {
    struct Case {
        int Mode;
        QString Printer, Port;
        bool Ok;
        int ReportedMode;
        QString Device;
        QString PrintError;
    };
    const Case cases[] = {
        {0, u"TM-T20"_s, QString(), true, 1, u"TM-T20"_s, QString()},
        {1, QString(), QString(), true, 1, QString(), QString()},
        {4, QString(), u"/dev/ttyUSB0"_s, true, 4, u"/dev/ttyUSB0"_s, QString()},
        {4, QString(), QString(), true, 4, QString(),
         u"Non è possibile stampare, perché nella configurazione ESC/POS manca il nome della porta virtuale, ad esempio COM1."_s},
        // A raw TCP printer without its address: the mode and no device, and the reason on printing.
        {2, u"x"_s, u"y"_s, true, 2, QString(),
         u"La configurazione della stampante POS non contiene l'indirizzo di rete della stampante."_s},
    };
    auto port = std::make_shared<TRecordingPort>();
    TicketPrinter_Services::InstallVirtualPort(port);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        WriteCfg(c.Mode, c.Printer, c.Port);
        // The values 99 and "stale" cannot come from any case, so the checks also show that both
        // results are written, even when the device is empty.
        uint8_t mode = 99;
        QString device = u"stale"_s;
        EXPECT_EQ(TicketPrinter_GetPrintModeAndDevice(mode, device), c.Ok);
        // Mode 0 is reported as 1, the spooler. An empty name or port is not an error at this
        // point; it only comes up when something is printed.
        EXPECT_EQ(int(mode), c.ReportedMode);
        EXPECT_EQ(device, c.Device);
        // Cases without an error text are not printed: there is no scripted lp in this test, and
        // the spooler modes would call the real one.
        if (!c.PrintError.isEmpty()) {
            TPrenotazione b;
            QString err = u"stale"_s;
            EXPECT_FALSE(TicketPrinter_PrintBookingReceipt(&b, 0, false, err));
            EXPECT_EQ(err, c.PrintError);
        }
    }
}

// A settings file with a print mode this program does not know and a printer named (a file
// from another version, or damaged): the operator is told with the file, the member and its
// value, the file is kept as it is (and beside as ".bak"), and nothing reaches the spooler nor
// takes a receipt number, until a mode is chosen.
TEST_F(TicketSpooler, AnUnknownPrintModeIsToldAndPrintsNothing) {
    TFakeLp lp;
    auto dialog = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialog);
    const QString path = TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName();
    const QString numbering = TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON);
    struct Case {
        QByteArray Value;
        int Mode;  // as printing names it
        QString Why;
    };
    // Mode 5 fits in a byte and is reported as 5; the values outside a byte and the one that is no
    // number are reported as 255. Keeping just the low byte would turn 260 into 4, the virtual
    // port, and 256 into 0, and both would print.
    const Case cases[] = {
        {"5", 5, u"\"printMode\": valore 5 fuori dai limiti (da 0 a 4)."_s},
        {"260", 255, u"\"printMode\": valore 260 fuori dai limiti (da 0 a 4)."_s},  // never its low byte, 4
        {"256", 255, u"\"printMode\": valore 256 fuori dai limiti (da 0 a 4)."_s},  // nor 0, the spooler
        {"-1", 255, u"\"printMode\": valore -1 fuori dai limiti (da 0 a 4)."_s},
        {"true", 255, u"\"printMode\": valore non valido (true)."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value.toStdString());
        dialog->Messaggi.clear();
        lp.ClearRecords();
        // The backup of the previous case is removed, so each case starts with the damaged file
        // alone.
        QFile::remove(TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName());
        const QByteArray text = R"({"printer_service_cfg":{"id":"{A}","logicalDeviceName":"TM-T20","printMode":)" + c.Value + "}}";
        {
            // The inner block closes the file before printing reads it; until then the text may
            // still be in the buffer.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(text), text.size());
        }
        TPrenotazione b;
        // Both kinds of receipt are tried, since the numbered one could fail over its number
        // before it ever looked at the mode.
        for (const bool numbered : {true, false}) {
            QString err;
            EXPECT_FALSE(TicketPrinter_PrintBookingReceipt(&b, 0, numbered, err));
            EXPECT_EQ(err, TTicketPrinter_Invio::TestoModalitaNonImplementata(c.Mode));
        }
        uint8_t mode = 99;
        QString device;
        EXPECT_FALSE(TicketPrinter_GetPrintModeAndDevice(mode, device));
        EXPECT_TRUE(lp.Recorded("args").isEmpty()) << "nothing reached the spooler";
        EXPECT_FALSE(QFile::exists(numbering)) << "no receipt number taken";
        // Told once, with the file, the value and what to do; the file left as it was.
        ASSERT_EQ(dialog->Messaggi.size(), 1) << dialog->Messaggi.join(u" | "_s).toStdString();
        // Two print attempts and one query have read the file by now, yet the operator has seen a
        // single message.
        const QString told = dialog->Messaggi[0];
        for (const QString& part : {u"\""_s + path + u"\""_s, c.Why, u"Config Stampante ESC/POS"_s, path + u".bak"_s})
            EXPECT_TRUE(told.contains(part)) << told.toStdString() << " / " << part.toStdString();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The file is compared byte for byte, so the program may neither repair nor reformat it on
        // its own.
        EXPECT_EQ(kept.readAll(), text);
        // Such settings are never written back (the screen's save chooses a mode first).
        QString err;
        // Reading still returns a configuration that can be passed on, but it remembers the bad
        // mode, and the writer refuses it and names the member.
        const auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
        EXPECT_FALSE(TPrinterServer_ServerSide_Cfg_Repository::Write(cfg.get(), err));
        EXPECT_TRUE(err.startsWith(u"Valori non validi: \"printMode\""_s)) << err.toStdString();
    }
    // A mode chosen: the receipt reaches the spooler.
    WriteCfg(1, u"TM-T20"_s);
    TPrenotazione b;
    QString err;
    EXPECT_TRUE(TicketPrinter_PrintBookingReceipt(&b, 0, false, err)) << err.toStdString();
    // This shows that the refusals above came from the mode: with the same printer and mode 1 the
    // job arrives at lp.
    EXPECT_FALSE(lp.Recorded("args").isEmpty());
    TDialogService::Install(nullptr);
}

// A retry count the program never writes is damage like any other number out of bounds, and the
// writer refuses it.
TEST_F(TicketSpooler, ARetryCountBeyondItsBoundsIsToldAndNeverWritten) {
    TPrinterServer_ServerSide_Cfg c;
    c.ImpostaDefault();
    QString err;
    // Both ends of the allowed range are included, 0 and the largest count, which is 10 according
    // to the error text. Each value must come back unchanged from the file.
    for (const int32_t n : {0, 1, TPrinterServer_ServerSide_Cfg::kMaxRetryCount}) {
        c.PrintRetryCount = n;
        EXPECT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&c, err)) << n << " " << err.toStdString();
        EXPECT_EQ(TPrinterServer_ServerSide_Cfg_Repository::Read(err)->PrintRetryCount, n);
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
    // One below the range, one above it and the largest 32-bit number. Each is refused, and the
    // message repeats the number itself, so it was not cut down before the check.
    for (const int32_t n : {-1, TPrinterServer_ServerSide_Cfg::kMaxRetryCount + 1, INT32_MAX}) {
        c.PrintRetryCount = n;
        EXPECT_FALSE(TPrinterServer_ServerSide_Cfg_Repository::Write(&c, err)) << n;
        EXPECT_TRUE(err.contains(u"\"retryCount\": valore "_s + QString::number(n) + u" fuori dai limiti (da 0 a 10)"_s))
            << err.toStdString();
    }
}

// ---- the virtual port, with a pseudo-terminal standing for the printer

class TPseudoPrinter {
public:
    // openpty gives two connected ends. The code under test opens the slave by its name, as it
    // would a device, while the test reads and writes the master as the printer. Ok must be
    // checked first, because without the pair there is no name to open.
    TPseudoPrinter() {
        char name[256] = {};
        Ok = openpty(&Master, &Slave, name, nullptr, nullptr) == 0;
        // The object keeps its own slave end open as well. On Linux the master reports an error
        // once the last slave end is closed, and bytes already sent could then be missed.
        Name = QString::fromLocal8Bit(name);
    }
    ~TPseudoPrinter() {
        if (Ok) {
            ::close(Master);
            ::close(Slave);
        }
    }
    // Reads until a_count bytes came or nothing came for a while.
    QByteArray ReadMaster(qsizetype a_count, int a_quietMs = 2000) const {
        QByteArray out;
        while (out.size() < a_count) {
            pollfd p{Master, POLLIN, 0};
            // The waiting time applies to each pause and not to the whole transfer, so a long job
            // is read to its end as long as bytes keep coming.
            if (::poll(&p, 1, a_quietMs) <= 0) break;
            char buf[4096];
            const ssize_t n = ::read(Master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, n);
        }
        return out;
    }
    // Printer replies in these tests are a few bytes, so one write is enough. The odd cast only
    // silences the warning about the unused result.
    void WriteMaster(const QByteArray& a_bytes) const { (void)!::write(Master, a_bytes.constData(), size_t(a_bytes.size())); }
    bool Ok = false;
    int Master = -1, Slave = -1;
    QString Name;
};

TEST(VirtualPort, SendWritesEveryByteUnchanged) {
    TPseudoPrinter printer;
    ASSERT_TRUE(printer.Ok);
    QByteArray data;
    // 20000 bytes contain each byte value at least 78 times, including the control characters that
    // a terminal would normally convert or act on. One changed line end is enough to fail the
    // comparison.
    for (int i = 0; i < 20000; ++i) data.append(char(i % 256));  // line feeds and CRs included, more than the buffer
    QByteArray received;
    // The reader must run beside Send: the terminal holds only part of the data, so without
    // someone emptying it the sender would wait.
    std::thread reader([&] { received = printer.ReadMaster(data.size()); });
    TVirtualPortSendReceiveHelper port;
    QString err;
    const bool ok = port.Send(printer.Name, data, err);
    reader.join();
    EXPECT_TRUE(ok) << err.toStdString();
    // Comparing inside EXPECT_TRUE prints just the received length on failure, not 20000 bytes.
    EXPECT_TRUE(received == data) << received.size();
}

TEST(VirtualPort, ThePrinterNameComesFromItsReply) {
    TPseudoPrinter printer;
    ASSERT_TRUE(printer.Ok);
    QByteArray request;
    std::thread fake([&] {
        request = printer.ReadMaster(3);
        // The reply is sent only to the exact request. It has a leading byte 5F, the name and a
        // zero byte; what follows the zero must not become part of the name.
        if (request == QByteArray::fromHex("1D4943")) printer.WriteMaster(QByteArray::fromHex("5F") + "TM-T20III" + QByteArray(1, '\0') + "junk");
    });
    TVirtualPortSendReceiveHelper port;
    QString name, err;
    int32_t io = -1;
    const bool ok = port.ConnectAndReadInfo(printer.Name, TESCPOS_GS_I_n::gs_i_PrinterName, name, io, err);
    // The thread writes to request, so it is joined before request is compared.
    fake.join();
    EXPECT_EQ(request.toHex(' '), "1d 49 43");
    EXPECT_TRUE(ok) << err.toStdString();
    EXPECT_EQ(name, u"TM-T20III"_s);
    EXPECT_EQ(io, 0);
}

TEST(VirtualPort, FailuresAreFalseWithTheirTexts) {
    TPseudoPrinter silent;
    ASSERT_TRUE(silent.Ok);
    TVirtualPortSendReceiveHelper port;
    struct Case {
        const char* Name;
        QString Port;
        int32_t Errno;
        QString Text;
    };
    // The error number tells the cases apart: a device that opens but stays silent runs into the
    // time limit, a missing one cannot be opened, and a blank name is refused with 0 and its own
    // text.
    const Case cases[] = {
        {"a printer that never answers", silent.Name, ETIMEDOUT, TVirtualPortSendReceiveHelper::IOErrorText()},
        {"a missing device", u"/dev/calvexa-no-such-printer"_s, ENOENT, TVirtualPortSendReceiveHelper::IOErrorText()},
        {"no name", u"  "_s, 0, TVirtualPortSendReceiveHelper::PortNameText(u"  "_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The old text must be cleared on failure, so a caller cannot take an earlier printer name
        // for the answer.
        QString info = u"stale"_s, err;
        int32_t io = -1;
        EXPECT_FALSE(port.ConnectAndReadInfo(c.Port, TESCPOS_GS_I_n::gs_i_PrinterName, info, io, err));
        EXPECT_EQ(io, c.Errno);
        EXPECT_EQ(err, c.Text);
        EXPECT_TRUE(info.isEmpty());
    }
    EXPECT_TRUE(TVirtualPortSendReceiveHelper::IOErrorText().startsWith(u"Non è possibile stampare; verificare"_s));
    QString err;
    EXPECT_FALSE(port.Send(u"/dev/calvexa-no-such-printer"_s, "x", err));
    EXPECT_EQ(err, TVirtualPortSendReceiveHelper::IOErrorText());
    // The buffer starts with old content, and a reply that never comes must leave it empty.
    QByteArray in = "stale";
    EXPECT_FALSE(port.SendReceive(silent.Name, "x", -1, in, err));
    EXPECT_EQ(err, TVirtualPortSendReceiveHelper::IOErrorText());
    EXPECT_TRUE(in.isEmpty());
}

}  // namespace BookingReceipt_Test_detail
