#pragma once
// Receipts printed to PDF files of a private folder, one file per print, and read back as text
// with pdftotext (Debian poppler-utils): the text, every word with its box, the fonts, and the
// pages as pictures.

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>

#include "Printing/PrintListModel_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "TestSupport.h"

namespace pdf_test {

class TPdfPrinter {
public:
    // a_fail: the provider answers no printer with this reason.
    explicit TPdfPrinter(const QString& a_fail = QString()) {
        auto state = FState;
        state->Dir = FDir.path();
        state->Fail = a_fail;
        TStampa_Dispositivo::Install([state](const QString&, QString& a_errore) -> std::unique_ptr<QPagedPaintDevice> {
            if (!state->Fail.isEmpty()) {
                a_errore = state->Fail;
                return nullptr;
            }
            std::lock_guard lock(state->Lock);
            const QString path = state->Dir + QStringLiteral("/print%1.pdf").arg(state->Files.size() + 1);
            state->Files.append(path);
            auto w = std::make_unique<QPdfWriter>(path);
            w->setResolution(150);
            return w;
        });
    }
    ~TPdfPrinter() { TStampa_Dispositivo::Install({}); }

    QStringList Files() const {
        std::lock_guard lock(FState->Lock);
        return FState->Files;
    }
    static bool HaveTool() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }
    static QString Text(const QString& a_pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), a_pdf, QStringLiteral("-")});
        if (!p.waitForFinished(calvexa_test::kHangMs)) return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    struct TState {
        std::mutex Lock;
        QString Dir;
        QString Fail;
        QStringList Files;
    };
    QTemporaryDir FDir;
    std::shared_ptr<TState> FState = std::make_shared<TState>();
};

// A word as pdftotext boxes it, in points from the page's top-left corner. A word of an upright
// line (text turned by a quarter) has its font's height across its box.
struct TWord {
    QString Text;
    QRectF Box;
    bool Upright = false;
    double FontBoxHeight() const { return Upright ? Box.width() : Box.height(); }
};

struct TPage {
    QSizeF Size;  // points
    QList<TWord> Words;
};

// a_model's list of a_adapter's rows printed to the PDF file a_pdf, A4 at 150 dpi; false with the
// printer's reason.
inline bool StampaElenco(const TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter, const QString& a_pdf,
                         QString& a_errore) {
    QPdfWriter pdf(a_pdf);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(150);
    return TPrintList_Printer::Print(a_model, a_adapter, &pdf, a_errore);
}

inline bool HaveTools() {
    for (const char16_t* t : {u"pdftotext", u"pdftoppm", u"pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromUtf16(t)).isEmpty()) return false;
    return true;
}

inline QString Run(const QString& a_tool, const QStringList& a_args) {
    QProcess p;
    p.start(a_tool, a_args);
    if (!p.waitForFinished(calvexa_test::kHangMs)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every page with its words (pdftotext -bbox-layout), line by line in reading order.
inline QList<TPage> Pages(const QString& a_pdf) {
    const QString xml = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), a_pdf, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression line(
        QStringLiteral(R"re(<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</line>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const auto box = [](const QRegularExpressionMatch& m) {
        return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()), QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    };
    QList<TPage> pages;
    auto it = page.globalMatch(xml);
    QList<qsizetype> starts;
    while (it.hasNext()) {
        const auto m = it.next();
        pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        starts.append(m.capturedEnd());
    }
    for (int i = 0; i < pages.size(); ++i) {
        const QString chunk = xml.mid(starts[i], i + 1 < starts.size() ? starts[i + 1] - starts[i] : -1);
        auto l = line.globalMatch(chunk);
        while (l.hasNext()) {
            const auto lm = l.next();
            const QRectF lineBox = box(lm);
            QList<TWord> words;
            auto w = word.globalMatch(lm.captured(5));
            int letters = 0;
            while (w.hasNext()) {
                const auto m = w.next();
                QString t = m.captured(5);
                t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
                t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                letters += int(t.size());
                words.append({t, box(m)});
            }
            const bool upright = letters > 1 && lineBox.height() > 1.5 * lineBox.width();
            for (TWord& x : words) x.Upright = upright;
            pages[i].Words.append(words);
        }
    }
    return pages;
}

// The names of the fonts the file uses (pdffonts), without their subset prefix.
inline QStringList Fonts(const QString& a_pdf) {
    QStringList r;
    const QStringList lines = Run(QStringLiteral("pdffonts"), {a_pdf}).split(u'\n');
    for (const QString& l : lines.mid(2)) {
        QString name = l.section(u' ', 0, 0);
        if (name.isEmpty()) continue;
        if (name.size() > 7 && name[6] == u'+') name = name.mid(7);
        r.append(name);
    }
    return r;
}

// The pages as pictures at that resolution, in colour or in greys, kept in a_dir (as netpbm
// files, which pdftoppm writes far sooner than PNG).
inline QList<QImage> Render(const QString& a_pdf, int a_dpi, const QString& a_dir, bool a_colour = true) {
    QStringList args{QStringLiteral("-r"), QString::number(a_dpi)};
    if (!a_colour) args << QStringLiteral("-gray");
    Run(QStringLiteral("pdftoppm"), args << a_pdf << a_dir + QStringLiteral("/p"));
    QList<QImage> r;
    for (const QString& f : QDir(a_dir).entryList({QStringLiteral("p*.ppm"), QStringLiteral("p*.pgm")}, QDir::Files, QDir::Name))
        r.append(QImage(a_dir + u'/' + f).convertToFormat(QImage::Format_RGB32));
    return r;
}

}  // namespace pdf_test
