#include "Printing/TPrinterHelper_Unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QThread>
#include <cmath>
#include <mutex>
#include <numbers>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrinterHelper_Unit_detail {

// Guards the statics returned by the functions below. It is not recursive: code that holds it must
// not call another function here that locks, and a dialog is run after its pointer has been copied
// out and the lock released.
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IPrinterLayer>& Layer() {
    static std::shared_ptr<IPrinterLayer> l;
    return l;
}
std::shared_ptr<IPrintDialog>& Dialog() {
    static std::shared_ptr<IPrintDialog> d;
    return d;
}
// Works as a set: a lookup asks whether the key is there and never reads the value.
QHash<QString, bool>& FakeDPI() {
    static QHash<QString, bool> h;
    return h;
}
std::shared_ptr<ISaveFileDialog>& PdfDialog() {
    static std::shared_ptr<ISaveFileDialog> d;
    return d;
}
// The folder of the last PDF file chosen in this run.
QString& PdfFolder() {
    static QString f;
    return f;
}

// The title as a file name: the characters no file name may hold become blanks.
QString PdfFileName(const QString& a_title) {
    QString n = a_title;
    for (QChar& c : n)
        if (c < u' ' || QStringView(u"\\/:*?\"<>|").contains(c)) c = u' ';
    // Joins the runs of blanks left by the replacement and trims the ends: "Conto 12/3: bozza"
    // becomes "Conto 12 3 bozza.pdf". A title made just of forbidden characters ends up empty and
    // gives "Stampa.pdf".
    n = n.simplified();
    return (n.isEmpty() ? u"Stampa"_s : n) + u".pdf"_s;
}

// Returns after a_fn has run, whichever thread runs it, so callers can pass lambdas that capture
// their locals by reference. From another thread this waits for the main event loop, so the caller
// must not hold anything the main thread needs, the mutex above included.
void Run_OnMainThread(const std::function<void()>& a_fn) {
    QCoreApplication* app = QCoreApplication::instance();
    // On the main thread the function is called directly, because a blocking queued call to the
    // thread one is already on would wait for itself forever. With no application object there is
    // no event loop to post to either.
    if (!app || QThread::currentThread() == app->thread()) {
        a_fn();
        return;
    }
    QMetaObject::invokeMethod(app, a_fn, Qt::BlockingQueuedConnection);
}

// A size without a case of its own, pps_NotSpecified included, prints as A4.
QPageSize::PageSizeId PageId(TPrinterPageSize a_size) {
    switch (a_size) {
        case TPrinterPageSize::pps_A3: return QPageSize::A3;
        case TPrinterPageSize::pps_A5: return QPageSize::A5;
        case TPrinterPageSize::pps_A6: return QPageSize::A6;
        default: return QPageSize::A4;
    }
}

// A job on the device of the page provider of TStampa_Dispositivo.
class TJob_Provider final : public IPrintJob {
public:
    // The device must not be null, since NewPage uses it unchecked; TLayer_Provider tests it
    // before building the job.
    explicit TJob_Provider(std::unique_ptr<QPagedPaintDevice> a_device) : FDevice(std::move(a_device)) {}
    QPagedPaintDevice* Device() override { return FDevice.get(); }
    bool NewPage() override { return FDevice->newPage(); }
    // Ending the job, here or in Abort, does nothing to the device, which lives until TPrinter
    // drops the job.
    bool Finish(QString&) override { return true; }
    void Abort() override {}

private:
    std::unique_ptr<QPagedPaintDevice> FDevice;
};

// A document written to a PDF file: beside it first, in its place once complete, so that a print
// that fails leaves the file that was there.
class TJob_PdfFile final : public IPrintJob {
public:
    // Touches no file yet. Until Open succeeds, Device() is null and NewPage() returns false.
    explicit TJob_PdfFile(const QString& a_path) : FFile(a_path) {}
    bool Open(const TPrintJobRequest& r, QString& AErrorText) {
        if (!FFile.open(QIODevice::WriteOnly)) {
            AErrorText = Format(u"Non è possibile scrivere il file \"%s\": %s."_s, {Nome(), FFile.errorString()});
            return false;
        }
        FWriter = std::make_unique<QPdfWriter>(&FFile);
        // The writer has a single resolution, so the horizontal one stands for both axes, and 300
        // is used when the request carries none.
        FWriter->setResolution(r.Resolution.X > 0 ? r.Resolution.X : 300);
        FWriter->setTitle(r.Title);
        FWriter->setCreator(u"Calvexa"_s);
        // With zero margins the device's width and height are those of the whole sheet, in line
        // with what PageWidth and PageHeight work out from the paper size when no job is open.
        FWriter->setPageLayout(QPageLayout(QPageSize(PageId(r.PaperSize)),
                                           r.Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                           : QPageLayout::Portrait,
                                           QMarginsF()));
        return true;
    }
    // Finish and Abort both drop the writer, so one still present means that neither ran and the
    // half-written document has to be discarded.
    ~TJob_PdfFile() override {
        if (FWriter) Abort();
    }
    QPagedPaintDevice* Device() override { return FWriter.get(); }
    bool NewPage() override { return FWriter && FWriter->newPage(); }
    bool Finish(QString& AErrorText) override {
        // The writer writes into FFile, so it has to be gone before the size is read and the file
        // committed; nothing can be added after that.
        FWriter.reset();
        // Committing an empty result would replace an existing document with a file of zero bytes,
        // so it is cancelled and reported as a failure.
        if (FFile.size() <= 0) {
            FFile.cancelWriting();
            AErrorText = Format(u"La stampa non ha scritto niente nel file \"%s\"."_s, {Nome()});
            return false;
        }
        if (!FFile.commit()) {
            AErrorText = Format(u"Non è possibile scrivere il file \"%s\": %s."_s, {Nome(), FFile.errorString()});
            return false;
        }
        return true;
    }
    void Abort() override {
        FWriter.reset();
        FFile.cancelWriting();
    }

private:
    // QSaveFile gives the final path here, not that of its temporary file, so the messages show
    // the name the user chose.
    QString Nome() const { return QDir::toNativeSeparators(FFile.fileName()); }
    // Declared before FWriter, which holds a pointer to it: members are destroyed in reverse
    // order, so the writer goes first.
    QSaveFile FFile;
    std::unique_ptr<QPdfWriter> FWriter;
};

// Without a layer, the page provider stands for one default printer.
class TLayer_Provider final : public IPrinterLayer {
public:
    // Sets no resolution on the printer. When the device's list is empty, SelectFirstDPIIndex puts
    // in 300 x 300, and TPrinter::OpenJob later replaces that choice with what the device really
    // reports.
    QList<TPrinterLayer_Printer> Printers() override {
        TPrinterLayer_Printer d;
        d.Name = u"Stampante di sistema"_s;
        d.IsDefault = true;
        return {d};
    }
    std::unique_ptr<IPrintJob> OpenJob(const TPrintJobRequest& r, QString& AErrorText) override {
        // Of the request, the title, the paper size and the orientation are used; the device name,
        // resolution and copies are not passed on. On null, AErrorText is left as the provider set
        // it.
        std::unique_ptr<QPagedPaintDevice> dev = TStampa_Dispositivo::Crea(r.Title, AErrorText);
        if (!dev) return nullptr;
        QPageLayout pl(QPageSize(PageId(r.PaperSize)),
                       r.Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
        // Set before a painter begins on the device, so that the first page already has this size
        // and orientation.
        dev->setPageLayout(pl);
        return std::make_unique<TJob_Provider>(std::move(dev));
    }
};

}  // namespace TPrinterHelper_Unit_detail

using namespace TPrinterHelper_Unit_detail;

// ---- layer and dialog

void TPrinterLayer::Install(std::shared_ptr<IPrinterLayer> ALayer) {
    // Passing null removes the layer, and TPrinter::Create then turns to the page provider. The
    // previous layer loses this reference while the mutex is held, so its destructor must not call
    // anything that locks it.
    std::lock_guard l(Lock());
    Layer() = std::move(ALayer);
}

// Returns a shared copy, so a printer already created keeps its layer alive after another one is
// installed.
std::shared_ptr<IPrinterLayer> TPrinterLayer::Get() {
    std::lock_guard l(Lock());
    return Layer();
}

void TPrinterLayer::InstallDialog(std::shared_ptr<IPrintDialog> ADialog) {
    std::lock_guard l(Lock());
    Dialog() = std::move(ADialog);
}

std::shared_ptr<IPrintDialog> TPrinterLayer::GetDialog() {
    std::lock_guard l(Lock());
    return Dialog();
}

bool TPrinterLayer::ExecuteDialog(TPrinter& APrinter) {
    const std::shared_ptr<IPrintDialog> d = GetDialog();
    // Without a dialog the print goes ahead with the settings already on APrinter, as if the user
    // had confirmed them.
    if (!d) return true;
    bool ok = false;
    Run_OnMainThread([&] {
        // The exception is caught inside the lambda because this may run in the main thread's
        // event loop, from where it could not reach the waiting caller. A dialog that throws
        // counts as cancelled.
        try {
            ok = d->Execute(APrinter);
        } catch (const std::exception&) {
            ok = false;
        }
    });
    return ok;
}

QString TPrinterLayer::CancelledText() { return u"La stampa è stata annullata."_s; }

// Cancelling travels as an ordinary error text and is recognised by comparison, so code in between
// must pass the text on unchanged. Blanks or a line end around it do no harm, but a prefix makes
// it look like a real error.
bool TPrinterLayer::IsCancelled(const QString& AErrorText) { return AErrorText.trimmed() == CancelledText(); }

QString TPrinterLayer::PdfFileDeviceName() { return u"Stampa su file (PDF)"_s; }

// The PdfFile flag, not the name, is what makes TPrinter::OpenJob ask for a path when none is set.
// With a single resolution, the DPI choice can fall on nothing but 300 x 300.
TPrinterLayer_Printer TPrinterLayer::PdfFilePrinter(bool AIsDefault) {
    TPrinterLayer_Printer p;
    p.Name = PdfFileDeviceName();
    p.IsDefault = AIsDefault;
    p.Resolutions = {{300, 300}};
    p.Description = p.Name;
    p.PdfFile = true;
    return p;
}

void TPrinterLayer::InstallPdfFileDialog(std::shared_ptr<ISaveFileDialog> ADialog) {
    std::lock_guard l(Lock());
    PdfDialog() = std::move(ADialog);
}

// Joins the last chosen folder, or the documents folder before any choice, with a name made from
// the title. It creates nothing and does not check whether such a file exists.
QString TPrinterLayer::SuggestedPdfFile(const QString& ATitle) {
    QString folder;
    {
        std::lock_guard l(Lock());
        folder = PdfFolder();
    }
    if (folder.isEmpty()) folder = TCalvexaPathHelper::GetFolder_Documents();
    return QDir(folder).filePath(PdfFileName(ATitle));
}

bool TPrinterLayer::AskPdfFile(const QString& ATitle, QString& APath) {
    // Emptied first and filled just before the successful return, so on false the caller never
    // finds an old path in it.
    APath.clear();
    std::shared_ptr<ISaveFileDialog> d;
    {
        // The pointer is copied and the lock released before going on, because SuggestedPdfFile
        // and RememberPdfFile lock the same mutex and the dialog may stay open for a long time.
        std::lock_guard l(Lock());
        d = PdfDialog();
    }
    // OpenJob cannot tell a missing dialog from a refusal by the user: both give false and are
    // reported as a cancelled print.
    if (!d) return false;
    const QFileInfo proposta(SuggestedPdfFile(ATitle));
    TSaveFileDialogSettings s;
    s.Title = PdfFileDeviceName();
    s.InitialDir = proposta.absolutePath();
    s.FileName = proposta.fileName();
    s.DefaultExt = u"pdf"_s;
    s.Filter = u"File PDF (*.pdf)|*.pdf"_s;
    QString chosen;
    bool ok = false;
    Run_OnMainThread([&] {
        try {
            ok = d->Execute(s, chosen);
        } catch (const std::exception&) {
            ok = false;
        }
    });
    if (!ok || chosen.trimmed().isEmpty()) return false;
    // The extension is added when the name has none: "Ricevuta" becomes "Ricevuta.pdf", while
    // "Ricevuta.txt" stays as typed.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += u".pdf"_s;
    APath = QFileInfo(chosen).absoluteFilePath();
    // The folder is remembered at the moment of the choice, so it is proposed again even if the
    // print then fails.
    RememberPdfFile(APath);
    return true;
}

void TPrinterLayer::RememberPdfFile(const QString& APath) {
    if (APath.isEmpty()) return;
    std::lock_guard l(Lock());
    PdfFolder() = QFileInfo(APath).absolutePath();
}

// An empty result means that no obstacle was found. The reason is a fragment that callers put
// after a colon, hence no capital letter and no full stop.
QString TPrinterLayer::PdfFile_WhyNotWritable(const QString& APath) {
    const QFileInfo f(APath);
    if (f.isDir()) return u"al suo posto c'è una cartella"_s;
    // The folder must accept new files even when the target already exists, because the document
    // is first written beside it and then moved into place.
    const QString cartella = Cartella_MotivoNonScrivibile(f.absolutePath());
    if (!cartella.isEmpty()) return Format(u"la cartella \"%s\": %s"_s, {QDir::toNativeSeparators(f.absolutePath()), cartella});
    // QFileInfo also calls a missing file not writable, so existence is tested first; otherwise
    // each new file would be refused as read-only.
    if (f.exists() && !f.isWritable()) return u"il file è di sola lettura"_s;
    return QString();
}

// ---- printer object

void TPrinterDevice::SelectDPI(int32_t AX, int32_t AY) {
    // An empty list leaves DPIIndex as it was, so callers must still check the index.
    if (DPIList.isEmpty()) return;
    int best = 0;
    int64_t bestScore = -1;
    for (int i = 0; i < DPIList.size(); ++i) {
        // The score is the product of the distances on the two axes. Asking for 1200 x 1200 from
        // 300 x 300 and 600 x 600 gives 900 * 900 = 810000 and 600 * 600 = 360000, so the second
        // wins. An exact match on one axis already scores 0. The product is taken in 64 bits so
        // that large values do not overflow.
        const int64_t score = int64_t(std::abs(DPIList[i].X - AX)) * int64_t(std::abs(DPIList[i].Y - AY));
        // A negative bestScore means nothing has been scored yet. The strict comparison keeps the
        // earlier entry on a tie.
        if (bestScore < 0 || score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    DPIIndex = best;
}

// An installed layer comes before the page provider. Null means that neither is there, which
// CreateAndChoose reports as a missing print driver.
std::unique_ptr<TPrinter> TPrinter::Create() {
    std::shared_ptr<IPrinterLayer> layer = TPrinterLayer::Get();
    if (!layer) {
        // Only a page provider that is installed stands for a printer.
        if (!TStampa_Dispositivo::Installato()) return nullptr;
        layer = std::make_shared<TLayer_Provider>();
    }
    return std::make_unique<TPrinter>(std::move(layer));
}

// The device list is filled at once, but no printer is active until one is selected.
TPrinter::TPrinter(std::shared_ptr<IPrinterLayer> ALayer) : FLayer(std::move(ALayer)) { Refresh(); }

// A document that was never ended is dropped, not completed.
TPrinter::~TPrinter() {
    if (FJob) Abort();
}

// Destroys the TPrinterDevice objects, so each pointer taken from Devices() or ActivePrinter()
// before this call is dangling afterwards. The selected printer and its DPI choice are lost as
// well and must be set again.
void TPrinter::Refresh() {
    FActive = nullptr;
    FDevices.clear();
    if (!FLayer) return;
    for (const TPrinterLayer_Printer& i : FLayer->Printers()) {
        auto d = std::make_unique<TPrinterDevice>();
        d->Device = i.Name;
        d->Title = i.Description;
        d->Driver = i.MakeAndModel;
        d->IsDefault = i.IsDefault;
        d->PdfFile = i.PdfFile;
        d->DPIList = i.Resolutions;
        // Each device sits in its own allocation, so its address holds while the vector grows.
        FDevices.push_back(std::move(d));
    }
}

// During a job the open device is asked, since it knows its true size; otherwise the width follows
// from paper size, DPI and orientation. Without an active printer or a valid DPI index the result
// is 0, which callers take as unknown.
int32_t TPrinter::PageWidth() const {
    if (FJob && FJob->Device()) return FJob->Device()->width();
    if (!FActive || FActive->DPIIndex < 0 || FActive->DPIIndex >= FActive->DPIList.size()) return 0;
    // Both sides of the sheet are measured with the horizontal DPI, so that its height, taken as
    // the width in landscape, is still in horizontal pixels. A4 at 300 DPI is about 2480 wide in
    // portrait and 3508 in landscape.
    const QSize s = QPageSize(PageId(PaperSize)).sizePixels(FActive->DPIList[FActive->DPIIndex].X);
    return Orientation == TPrinterOrientation::poLandscape ? s.height() : s.width();
}

int32_t TPrinter::PageHeight() const {
    if (FJob && FJob->Device()) return FJob->Device()->height();
    if (!FActive || FActive->DPIIndex < 0 || FActive->DPIIndex >= FActive->DPIList.size()) return 0;
    // The same with the vertical DPI and the sides exchanged: A4 at 300 DPI is about 3508 high in
    // portrait and 2480 in landscape.
    const QSize s = QPageSize(PageId(PaperSize)).sizePixels(FActive->DPIList[FActive->DPIIndex].Y);
    return Orientation == TPrinterOrientation::poLandscape ? s.width() : s.height();
}

QPagedPaintDevice* TPrinter::OpenJob(QString& AErrorText) {
    AErrorText.clear();
    // A job still open is left untouched. In this case, and without a layer, the caller gets null
    // with an empty error text.
    if (FJob || !FLayer) return nullptr;
    if (!FActive) {
        AErrorText = u"Stampante non selezionata."_s;
        return nullptr;
    }
    // The order of the tests matters: the user is asked just when the device is the PDF one and no
    // path was set beforehand. AskPdfFile writes the answer straight into OutputFileName.
    if (FActive->PdfFile && OutputFileName.isEmpty() && !TPrinterLayer::AskPdfFile(Title, OutputFileName)) {
        AErrorText = TPrinterLayer::CancelledText();
        return nullptr;
    }
    // A file that cannot be written is told before anything is drawn, with its path.
    if (!OutputFileName.isEmpty()) {
        const QString motivo = TPrinterLayer::PdfFile_WhyNotWritable(OutputFileName);
        if (!motivo.isEmpty()) {
            AErrorText = Format(u"Non è possibile scrivere il file \"%s\": %s."_s, {QDir::toNativeSeparators(OutputFileName), motivo});
            // The path serves one job. It is cleared on each failure from here on and when the job
            // ends, otherwise the next print would go to the same file without asking.
            OutputFileName.clear();
            return nullptr;
        }
    }
    TPrintJobRequest r;
    r.DeviceName = FActive->Device;
    // With no valid index the request keeps its default resolution, and the job decides what to
    // use.
    if (FActive->DPIIndex >= 0 && FActive->DPIIndex < FActive->DPIList.size()) r.Resolution = FActive->DPIList[FActive->DPIIndex];
    r.Orientation = Orientation;
    r.PaperSize = PaperSize;
    r.Copies = Copies;
    r.Title = Title;
    try {
        // The path decides, not the kind of printer: if OutputFileName is set, the document goes
        // to a PDF file even with an ordinary printer selected, and the layer is not called.
        if (OutputFileName.isEmpty()) {
            FJob = FLayer->OpenJob(r, AErrorText);
        } else {
            auto pdf = std::make_unique<TJob_PdfFile>(OutputFileName);
            // If Open fails, FJob stays null and the text it wrote in AErrorText reaches the
            // caller.
            if (pdf->Open(r, AErrorText)) FJob = std::move(pdf);
        }
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        FJob.reset();
    }
    // A job without a device is as useless as none. Both end here, with whatever text the layer
    // left in AErrorText.
    if (!FJob || !FJob->Device()) {
        FJob.reset();
        OutputFileName.clear();
        return nullptr;
    }
    // The resolution the device really prints at is the one the layout works with.
    const TPrinterResolution actual{FJob->Device()->logicalDpiX(), FJob->Device()->logicalDpiY()};
    // PageWidth and PageHeight now come from the device, so the DPI read from the list must match
    // it or lengths in centimetres would be scaled wrongly. If 300 was asked and the device works
    // at 1200, a 1200 entry is added and selected; it stays there after the job, until Refresh.
    if (actual.X > 0 && actual.Y > 0 && actual != r.Resolution) {
        FActive->DPIList.append(actual);
        FActive->DPIIndex = int32_t(FActive->DPIList.size() - 1);
    }
    return FJob->Device();
}

bool TPrinter::BeginDoc(QString& AErrorText) {
    QPagedPaintDevice* device = OpenJob(AErrorText);
    if (!device) return false;
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(device)) {
        // The painter goes before the job, because aborting can destroy the device it refers to.
        FPainter.reset();
        FJob->Abort();
        FJob.reset();
        // The message is put together while OutputFileName still holds the path; it is cleared
        // right after.
        AErrorText = OutputFileName.isEmpty()
                         ? Format(u"Non è possibile iniziare la stampa su \"%s\"."_s, {FActive->Device})
                         : Format(u"Non è possibile scrivere il file \"%s\"."_s, {QDir::toNativeSeparators(OutputFileName)});
        OutputFileName.clear();
        return false;
    }
    return true;
}

// No painter is made here. The caller paints with its own and must end it before EndDoc or Abort,
// which destroy the device.
QPagedPaintDevice* TPrinter::BeginDocOnDevice(QString& AErrorText) { return OpenJob(AErrorText); }

bool TPrinter::NewPage() { return FJob && FJob->NewPage(); }

// False with an empty text means that no job was open; after a failed Finish the reason is in
// AErrorText, which may be null if the caller does not want it.
bool TPrinter::EndDoc(QString* AErrorText) {
    if (AErrorText) AErrorText->clear();
    if (!FJob) return false;
    // Painting has to end before Finish, which for a PDF file destroys the writer being painted
    // on.
    if (FPainter) FPainter->end();
    FPainter.reset();
    QString motivo;
    const bool ok = FJob->Finish(motivo);
    // The job is released whatever Finish answered, so a failed EndDoc cannot be tried again: the
    // document must be printed anew.
    FJob.reset();
    OutputFileName.clear();
    if (AErrorText) *AErrorText = motivo;
    return ok;
}

void TPrinter::Abort() {
    // Without a job this does nothing, so it can be called twice or after EndDoc.
    if (!FJob) return;
    if (FPainter) FPainter->end();
    FPainter.reset();
    FJob->Abort();
    FJob.reset();
    OutputFileName.clear();
}

// ---- helper

bool TPrinterHelper::IsActivePrinterNil(const TPrinter* APrinter) { return !APrinter || !APrinter->ActivePrinter(); }

void TPrinterHelper::SelectFirstDPIIndex(TPrinter* APrinter) {
    if (IsActivePrinterNil(APrinter)) return;
    TPrinterDevice* d = APrinter->ActivePrinter();
    if (d->DPIList.isEmpty()) {
        // The device offers no resolution, so 300 x 300 is made up to allow the layout to be
        // calculated. The mark lets PrinterDevice_IsFakeDPI tell it from a real one.
        PrinterDevice_SetIsFakeDPI(d);
        d->DPIList.append({300, 300});
        d->DPIIndex = 0;
        return;
    }
    // An index already chosen is kept. Otherwise SelectDPI, given a list that is not empty, sets
    // one on the first pass, so the entry nearest to 1200 wins: from 300 and 600, the 600 one.
    for (int32_t v : {1200, 600, 300, 150, 75}) {
        if (d->DPIIndex >= 0) break;
        d->SelectDPI(v, v);
    }
}

namespace TPrinterHelper_Unit_detail {
// Moves v by t, rounds it to a whole device pixel at scale s and converts it back: 10.3 with s = 2
// and t = 0 is 20.6, rounded to 21, hence 10.5. The 0.0001 pushes exact halves upwards, since
// nearbyint normally rounds them to even: 2.5 at scale 1 gives 3, not 2. The scale must not be
// zero.
double AlignValue(double v, double s, double t) { return std::nearbyint((v + t) * s + 0.0001) / s - t; }
}  // namespace TPrinterHelper_Unit_detail

QRectF TPrinterHelper::RectF_AlignToPixel(const TPrinter* APrinter, const QRectF& ARect) {
    const QPainter* c = APrinter ? APrinter->Canvas() : nullptr;
    if (!c) return ARect;
    const QTransform m = c->worldTransform();
    const double s = APrinter->CanvasScale();
    double tx = 0, ty = 0;
    // With the identity both offsets stay 0. A pure translation has to be counted in, because it
    // is the final position that must fall on a pixel: left 10.3 with an offset of 0.5 at scale 1
    // becomes 10.5, which lands on 11.
    if (m.isIdentity()) {
    } else if (m.type() == QTransform::TxTranslate) {
        tx = m.dx();
        ty = m.dy();
    } else {
        // Under rotation or scaling, rounding these coordinates would not bring the edges onto
        // pixels, so the rectangle is returned as it is.
        return ARect;
    }
    return QRectF(AlignValue(ARect.left(), s, tx), AlignValue(ARect.top(), s, ty), AlignValue(ARect.width(), s, tx),
                  AlignValue(ARect.height(), s, ty));
}

// Any other value of AOrientation leaves the printer's orientation unchanged.
void TPrinterHelper::SetPrinterOrientarion(TPrinter* APrinter, TGrigliaArredi_Stampa_PrinterOrientationEnum AOrientation) {
    if (!APrinter) return;
    if (AOrientation == TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait)
        APrinter->Orientation = TPrinterOrientation::poPortrait;
    else if (AOrientation == TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape)
        APrinter->Orientation = TPrinterOrientation::poLandscape;
}

QString TPrinterHelper::GetActivePrinter_DeviceName(const TPrinter* APrinter) {
    return IsActivePrinterNil(APrinter) ? QString() : APrinter->ActivePrinter()->Device;
}

bool TPrinterHelper::IsActivePrinter(const TPrinter* APrinter, const QString& ADeviceName) {
    // An empty name asks for no printer in particular, so the answer is true even without a
    // printer. A given name must match to the letter, case included, unlike in the searches below.
    if (ADeviceName.isEmpty()) return true;
    return !IsActivePrinterNil(APrinter) && APrinter->ActivePrinter()->Device == ADeviceName;
}

// Outer blanks and case are ignored: "Ufficio " and "ufficio" are the same printer.
bool TPrinterHelper::Printers_CompareDevicesName(const QString& ANameA, const QString& ANameB) {
    return ANameA.trimmed().compare(ANameB.trimmed(), Qt::CaseInsensitive) == 0;
}

TPrinterDevice* TPrinterHelper::Printers_Find_byDeviceName(const TPrinter* APrinter, const QString& ADevice) {
    if (!APrinter) return nullptr;
    for (int i = 0; i < APrinter->Count(); ++i)
        if (Printers_CompareDevicesName(APrinter->Devices(i)->Device, ADevice)) return APrinter->Devices(i);
    return nullptr;
}

TPrinterDevice* TPrinterHelper::Find_PdfFileDevice(const TPrinter* APrinter) {
    if (!APrinter) return nullptr;
    for (int i = 0; i < APrinter->Count(); ++i)
        if (APrinter->Devices(i)->PdfFile) return APrinter->Devices(i);
    return nullptr;
}

// Outside the exact mode the name is a prefix: "cassa" finds "Cassa 2". The first match in list
// order wins, and an empty prefix matches the first device. Neither mode trims the names.
TPrinterDevice* TPrinterHelper::Find_PrinterDevice_byDeviceName(const TPrinter* APrinter, const QString& ADeviceName,
                                                                TPrinterDeviceNameSearchMode ASearchMode) {
    if (!APrinter) return nullptr;
    for (int i = 0; i < APrinter->Count(); ++i) {
        const QString& n = APrinter->Devices(i)->Device;
        const bool match = ASearchMode == TPrinterDeviceNameSearchMode::pdnsm_Exact
                               ? n.compare(ADeviceName, Qt::CaseInsensitive) == 0
                               : n.toLower().startsWith(ADeviceName.toLower());
        if (match) return APrinter->Devices(i);
    }
    return nullptr;
}

bool TPrinterHelper::SetActivePrinter_ByDeviceName(TPrinter* APrinter, const QString& ADeviceName, QString& AErrorText) {
    return SetActivePrinter_ByDeviceName(APrinter, ADeviceName, TPrinterDeviceNameSearchMode::pdnsm_Exact, AErrorText);
}

bool TPrinterHelper::SetActivePrinter_ByDeviceName(TPrinter* APrinter, const QString& ADeviceName,
                                                   TPrinterDeviceNameSearchMode ASearchMode, QString& AErrorText) {
    AErrorText.clear();
    // An empty name stands for the default printer.
    if (ADeviceName.isEmpty()) return SelectDefaultPrinter(APrinter, AErrorText);
    try {
        TPrinterDevice* found = Find_PrinterDevice_byDeviceName(APrinter, ADeviceName, ASearchMode);
        if (!found) {
            AErrorText = Format(u"La stampante \"%s\" non è stata trovata."_s, {ADeviceName});
            return false;
        }
        // APrinter can be used here unchecked, because a device is found just when the printer is
        // not null. The comparison goes by name, not by pointer.
        auto same = [&] {
            return APrinter->ActivePrinter() &&
                   APrinter->ActivePrinter()->Device.compare(found->Device, Qt::CaseInsensitive) == 0;
        };
        if (same()) return true;
        APrinter->SetActivePrinter(found);
        // The selection is read back instead of being taken for granted, and if another printer
        // turns out to be active the message names both.
        if (same()) return true;
        if (APrinter->ActivePrinter())
            AErrorText = Format(u"Non è stato possibile selezionare la stampante \"%s\", risulta selezionata la stampante \"%s\"."_s,
                                {ADeviceName, APrinter->ActivePrinter()->Device});
        else
            AErrorText = Format(u"Non è stato possibile selezionare la stampante \"%s\"."_s, {ADeviceName});
        return false;
    } catch (const std::exception& e) {
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TPrinterHelper::SelectDefaultPrinter(TPrinter* APrinter, QString& AErrorText) {
    AErrorText.clear();
    if (!APrinter) {
        AErrorText = u"Classe stampante non disponibile."_s;
        return false;
    }
    for (int i = 0; i < APrinter->Count(); ++i)
        if (APrinter->Devices(i)->IsDefault) {
            APrinter->SetActivePrinter(APrinter->Devices(i));
            break;
        }
    // When no device is marked as default, a printer already active stays selected and counts as
    // success.
    if (APrinter->ActivePrinter()) return true;
    AErrorText = u"Stampante non selezionata."_s;
    return false;
}

bool TPrinterHelper::SetPageSize_Temporary(TPrinter* APrinter, TPrinterPageSize APaperSize) {
    // An unspecified size is a request to change nothing, so it succeeds even without a printer.
    if (APaperSize == TPrinterPageSize::pps_NotSpecified) return true;
    // Called for its exception alone: a size the paper table rejects is refused before it reaches
    // the printer.
    try {
        (void)TPaperSizeHelper::PaperSizeEnum_to_NSSize_inches_dpi(APaperSize);
    } catch (const std::exception&) {
        return false;
    }
    if (!APrinter) return false;
    // The former size is not stored; a caller who wants it back must have kept it.
    APrinter->PaperSize = APaperSize;
    return true;
}

bool TPrinterHelper::ActivePrinter_ReadDPI(TPrinter* APrinter, TPrinterPageSize APaperSize, int32_t& AX, int32_t& AY) {
    AX = 0;
    AY = 0;
    if (IsActivePrinterNil(APrinter)) return false;
    TPrinterDevice* d = APrinter->ActivePrinter();
    // May change the device: a missing choice is made here, and an empty list gets the made-up 300
    // x 300 entry.
    if (d->DPIIndex < 0) SelectFirstDPIIndex(APrinter);
    if (d->DPIIndex < 0 && !d->DPIList.isEmpty()) d->DPIIndex = 0;
    if (d->DPIIndex >= 0 && d->DPIIndex < d->DPIList.size()) {
        AX = d->DPIList[d->DPIIndex].X;
        AY = d->DPIList[d->DPIIndex].Y;
        return true;
    }
    // Reached when the index points outside the list. The DPI then follows from pixels over
    // inches: 2480 pixels over 8.27 inches is about 300. The pixels come from the open job;
    // without one they are 0.
    const QPointF in =
        TPaperSizeHelper::PaperSizeEnum_to_inches(APaperSize, APrinter->Orientation == TPrinterOrientation::poPortrait);
    AX = PrintRound(APrinter->PageWidth() / in.x());
    AY = PrintRound(APrinter->PageHeight() / in.y());
    return true;
}

// The key is built from the name and not from the object, so a mark still holds after Refresh has
// replaced the devices.
QString TPrinterHelper::PrinterDevice_CreateIsFakeDPIKey(const TPrinterDevice* ADevice) {
    return ADevice ? u"Device: "_s + ADevice->Device : QString();
}

bool TPrinterHelper::PrinterDevice_IsFakeDPI(const TPrinterDevice* ADevice) {
    std::lock_guard l(Lock());
    return FakeDPI().contains(PrinterDevice_CreateIsFakeDPIKey(ADevice));
}

void TPrinterHelper::PrinterDevice_SetIsFakeDPI(const TPrinterDevice* ADevice) {
    const QString key = PrinterDevice_CreateIsFakeDPIKey(ADevice);
    std::lock_guard l(Lock());
    FakeDPI().insert(key, true);
}

// Builds the transform that lets content laid out H wide and W high fill a page W wide and H high,
// turned by 90 or -90 degrees.
QTransform TPrinterHelper::RotationMatrix(int32_t AAngleDegree, double W, double H, double s) {
    const double d = AAngleDegree == -90 ? (H - W) / 2 : (W - H) / 2;
    QTransform r;
    r.rotateRadians(AAngleDegree * std::numbers::pi / 180.0);
    // Qt applies the factors from left to right: the centre goes to the origin, the page turns,
    // the centre goes back, and d moves the corner into place. With W = 200, H = 100, s = 1 and 90
    // degrees, d is 50: the point (0,0) goes to (150,-50) and then to (200,0), and (0,200) ends at
    // (0,0).
    return QTransform::fromTranslate(-W * s / 2, -H * s / 2) * r * QTransform::fromTranslate(W * s / 2, H * s / 2) *
           QTransform::fromTranslate(d, d);
}

void TPrinterHelper::Rotate(TPrinter* APrinter, int32_t AAngleDegree) {
    if (AAngleDegree == 0 || !APrinter || !APrinter->Canvas()) return;
    // Replaces the transform on the canvas instead of adding to it, so a second call does not
    // accumulate.
    APrinter->Canvas()->setWorldTransform(
        RotationMatrix(AAngleDegree, APrinter->PageWidth(), APrinter->PageHeight(), APrinter->CanvasScale()));
}

bool TPrinterHelper::GetPrinterMinMargins(TPrinter* APrinter, const QString& ADeviceName, float& ATop, float& ABottom,
                                          float& ALeft, float& ARight) {
    // If another printer was active, the named one stays selected afterwards. The outcome of the
    // selection is not looked at.
    if (!IsActivePrinter(APrinter, ADeviceName)) {
        QString e;
        (void)(ADeviceName.isEmpty() ? SelectDefaultPrinter(APrinter, e) : SetActivePrinter_ByDeviceName(APrinter, ADeviceName, e));
    }
    return GetPrinterMinMargins_CurrentDevice(ATop, ABottom, ALeft, ARight);
}

bool TPrinterHelper::GetPrinterMinMargins_CurrentDevice(float& ATop, float& ABottom, float& ALeft, float& ARight) {
    // The figures are the defaults of TPrinterMargins, whichever printer is active.
    const TPrinterMargins m;
    ATop = float(m.Top);
    ABottom = float(m.Bottom);
    ALeft = float(m.Left);
    ARight = float(m.Right);
    return true;
}

QString TPrinterHelper::GetDefaultPrinterDeviceName() { throw Exception(u"Not implemented."_s); }

std::unique_ptr<TPrinter> TPrinterHelper::CreateAndChoose(const QString& ATitle, QString& AErrorText) {
    AErrorText.clear();
    std::unique_ptr<TPrinter> p = TPrinter::Create();
    if (!p) {
        AErrorText = u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s;
        return nullptr;
    }
    // These values and the default printer are set before the dialog opens, so that it starts from
    // them and the user's choices prevail.
    p->Title = ATitle;
    p->Copies = 1;
    p->Orientation = TPrinterOrientation::poPortrait;
    p->PaperSize = TPrinterPageSize::pps_A4;
    // No default printer is not an error yet, because one can still be picked in the dialog; the
    // check comes afterwards.
    QString ignorato;
    (void)SelectDefaultPrinter(p.get(), ignorato);
    if (!TPrinterLayer::ExecuteDialog(*p)) {
        AErrorText = TPrinterLayer::CancelledText();
        return nullptr;
    }
    if (!p->ActivePrinter()) {
        AErrorText = u"Non è possibile stampare perché non è stata trovata una stampante."_s;
        return nullptr;
    }
    // Done after the dialog, which may have changed the printer and with it the list of
    // resolutions.
    SelectFirstDPIIndex(p.get());
    return p;
}

// ---- printer information

std::unique_ptr<TPrinterInfo> TPrinterInfo::CreateFromActivePrinter(TPrinter* APrinter, TPrinterPageSize APaperSize) {
    if (!APrinter) throw Exception(u"CreatePrinterInfo(): Printer == null."_s);
    if (!APrinter->ActivePrinter()) throw Exception(u"CreatePrinterInfo(): Printer.ActivePrinter == null."_s);
    int32_t x = 0, y = 0;
    // Must come before the page is measured: it selects the DPI if none is chosen yet, and without
    // that the width and height would be 0.
    if (!TPrinterHelper::ActivePrinter_ReadDPI(APrinter, APaperSize, x, y))
        throw Exception(u"CreatePrinterInfo(): ActivePrinter_ReadDPI() failed"_s);
    return std::make_unique<TPrinterInfo>(APrinter->Orientation, APrinter->PageWidth(), APrinter->PageHeight(), x, y);
}

// Inches are pixels over DPI: 2480 at 300 is about 8.27 inches, or 21 cm. With a DPI of 0 the
// pixel count itself is taken as inches, which avoids a division by zero.
TPrinterInfo::TPrinterInfo(TPrinterOrientation a_printer_orientation, int32_t a_printer_width, int32_t a_printer_height,
                           int32_t a_printer_dpi_x, int32_t a_printer_dpi_y)
    : FPrinterOrientation(a_printer_orientation),
      FPageWidth_pixels(a_printer_width),
      FPageHeight_pixels(a_printer_height),
      FPageWidth_inches(a_printer_dpi_x != 0 ? float(a_printer_width) / float(a_printer_dpi_x) : float(a_printer_width)),
      FPageHeight_inches(a_printer_dpi_y != 0 ? float(a_printer_height) / float(a_printer_dpi_y) : float(a_printer_height)) {}

float TPrinterInfo::GetPageWidthCm() const { return FPageWidth_inches * 2.54f; }
float TPrinterInfo::GetPageHeightCm() const { return FPageHeight_inches * 2.54f; }

int32_t TPrinterInfo::H_Cm_to_Pixels(float a_cm) const {
    const long double cm = GetPageWidthCm();
    // A page without width has no scale to convert with, so each length becomes 0.
    if (cm == 0) return 0;
    // Scales by the page's own ratio of pixels to centimetres, then rounds: at 300 DPI 5 cm is
    // 590.55, hence 591 pixels.
    return int32_t(std::nearbyint((long double)a_cm * FPageWidth_pixels / cm));
}

// Kept apart from the horizontal conversion because the two resolutions may differ: at 600 x 1200
// DPI, 1 cm is 236 pixels across and 472 down.
int32_t TPrinterInfo::V_Cm_to_Pixels(float a_cm) const {
    const long double cm = GetPageHeightCm();
    if (cm == 0) return 0;
    return int32_t(std::nearbyint((long double)a_cm * FPageHeight_pixels / cm));
}

QRectF TPrinterInfo::RectCm_to_RectPixels(const QRectF& a_rect_cm) const {
    // Position and size are rounded separately, so the right edge can differ by a pixel from that
    // edge converted by itself. At 300 DPI, left and width of 0.13 cm give 15 + 15 = 30, while
    // 0.26 cm gives 31.
    return QRectF(H_Cm_to_Pixels(float(a_rect_cm.left())), V_Cm_to_Pixels(float(a_rect_cm.top())),
                  H_Cm_to_Pixels(float(a_rect_cm.width())), V_Cm_to_Pixels(float(a_rect_cm.height())));
}

// ---- drawing

void TFmxPrinting_Draw_Helper::DrawBackground(QPainter* ACanvas, uint32_t a_bg, const QRectF& a_rect_pixels) {
    // The colour carries its alpha in the top byte. Zero means no background at all, while opaque
    // black is 0xFF000000.
    if (!ACanvas || a_bg == 0) return;
    ACanvas->fillRect(a_rect_pixels, QColor::fromRgba(a_bg));
}

void TFmxPrinting_Draw_Helper::DrawBox(QPainter* ACanvas, uint32_t a_color, const QRectF& a_rect_pixels) {
    if (!ACanvas || a_color == 0) return;
    ACanvas->save();
    // A pen of width 0 is cosmetic in Qt: the line stays one pixel thick under any transform. The
    // pen and brush of the caller come back with restore().
    ACanvas->setPen(QPen(QColor::fromRgba(a_color), 0));
    ACanvas->setBrush(Qt::NoBrush);
    ACanvas->drawRect(a_rect_pixels);
    ACanvas->restore();
}

QFont TFmxPrinting_Draw_Helper::Font(const QString& a_fontFamily, float a_fontSize, bool a_bold, bool a_strikeOut) {
    QFont f(a_fontFamily.isEmpty() ? u"Arial"_s : a_fontFamily);
    f.setPointSizeF(a_fontSize > 0 ? a_fontSize : 14);
    f.setStrikeOut(a_strikeOut);
    // Strike-out excludes bold: asking for both gives plain struck-out text.
    f.setBold(!a_strikeOut && a_bold);
    return f;
}

// Returns the size to use and sets a_wrap to true when the text must be wrapped to fit. It also
// changes a_font while trying sizes, so the caller should set the returned size itself.
double TFmxPrinting_Draw_Helper::FittingSize(QFont& a_font, const QPaintDevice* a_device, const QRectF& a_rect, const QString& a_text,
                                             int a_flags, bool& a_wrap) {
    const double asked = a_font.pointSizeF() > 0 ? a_font.pointSizeF() : 14;
    if (a_text.isEmpty() || !a_device || a_rect.width() <= 0 || a_rect.height() <= 0) return asked;
    // Measures with the metrics of the target device, so that the text and a_rect are both in its
    // pixels. The wrap flag is set afresh on each try, whatever a_flags holds.
    const auto fits = [&](double a_size, bool a_aCapo) {
        a_font.setPointSizeF(a_size);
        const QFontMetricsF fm(a_font, a_device);
        const int flags = (a_flags & ~int(Qt::TextWordWrap)) | (a_aCapo ? int(Qt::TextWordWrap) : 0);
        const QRectF b = fm.boundingRect(QRectF(QPointF(0, 0), a_rect.size()), flags, a_text);
        // Half a pixel of rounding: the box is snapped to whole pixels.
        return b.width() <= a_rect.width() + 0.5 && b.height() <= a_rect.height() + 0.5;
    };
    // The largest size at which it fits, on its own lines where it can, else word-wrapped.
    const bool wrapped = a_wrap;
    constexpr double kStep = 0.5;
    // At each size the text is tried unwrapped and then wrapped before going half a point down, so
    // wrapping is preferred to shrinking: from 10 the order is 10, 10 wrapped, 9.5, 9.5 wrapped.
    // The tiny tolerance keeps a rounding error from skipping the smallest size.
    for (double s = asked; s > kSmallestFontSize - 1e-9; s -= kStep) {
        if (fits(s, wrapped)) return s;
        if (!wrapped && fits(s, true)) {
            a_wrap = true;
            return s;
        }
    }
    // Nothing fitted, so the smallest size is used with wrapping, even if the text is still larger
    // than the box. A size asked below that minimum also ends here and is raised to it.
    a_wrap = true;
    a_font.setPointSizeF(kSmallestFontSize);
    return kSmallestFontSize;
}

void TFmxPrinting_Draw_Helper::DrawText(TPrinter* APrinter, TPrinterPageSize APaperSize, const QRectF& a_rect_pixels,
                                        const QString& a_text, uint32_t a_perimeterColor, uint32_t a_backgroundColor,
                                        uint32_t a_foregroundColor, const QString& a_fontFamily, float a_fontSize,
                                        bool a_bold, bool a_strikeOut, bool a_wordWrap, TTextAlign a_h_align,
                                        TTextAlign a_v_align) {
    QPainter* c = APrinter ? APrinter->Canvas() : nullptr;
    if (!c) return;
    // The order is that of the layers: the background would cover the frame and the text if it
    // came later.
    DrawBackground(c, a_backgroundColor, a_rect_pixels);
    DrawBox(c, a_perimeterColor, a_rect_pixels);
    QFont f = Font(a_fontFamily, AdjustFontSize(APaperSize, a_fontSize > 0 ? a_fontSize : 14), a_bold, a_strikeOut);
    int flags = a_h_align == TTextAlign::Leading ? Qt::AlignLeft : a_h_align == TTextAlign::Trailing ? Qt::AlignRight : Qt::AlignHCenter;
    flags |= a_v_align == TTextAlign::Leading ? Qt::AlignTop : a_v_align == TTextAlign::Trailing ? Qt::AlignBottom : Qt::AlignVCenter;
    // A text that does not fit its box is made smaller, or spread over more lines, never cut.
    bool wrap = a_wordWrap;
    // Measured on the device the canvas paints on, after the size has been adjusted to the paper;
    // on another device the pixels would not match the box.
    f.setPointSizeF(FittingSize(f, c->device(), a_rect_pixels, a_text, flags, wrap));
    if (wrap) flags |= Qt::TextWordWrap;
    c->setFont(f);
    // For text a colour of 0 means black, whereas for the background and the frame it means not
    // drawn.
    c->setPen(QColor::fromRgba(a_foregroundColor ? a_foregroundColor : 0xFF000000u));
    c->drawText(a_rect_pixels, flags, a_text);
}

// ---- A5

void A5_DescriviStampante(TPrinter* APrinter, QString* ASB) {
    if (!ASB) return;
    try {
        if (!TPrinterHelper::IsActivePrinterNil(APrinter)) {
            const TPrinterDevice* d = APrinter->ActivePrinter();
            QStringList parts;
            if (!d->Title.isEmpty()) parts << d->Title;
            // The device name is left out when it repeats the title, as it does for the PDF file
            // printer.
            if (!d->Device.isEmpty() && !(!d->Title.isEmpty() && d->Title == d->Device)) parts << d->Device;
            if (!d->Driver.isEmpty()) parts << d->Driver;
            if (!d->Port.isEmpty()) parts << d->Port;
            if (!parts.isEmpty()) *ASB += parts.join(u", "_s) + u'\n';
        }
        const QString o = !APrinter ? u"Non determinato"_s
                          : APrinter->Orientation == TPrinterOrientation::poPortrait ? u"Verticale (Portrait)"_s
                                                                                    : u"Orizzontale (Landscape)"_s;
        *ASB += Format(u"Orientamento: %s, Pagina: %d x %d"_s,
                       {o, APrinter ? APrinter->PageWidth() : 0, APrinter ? APrinter->PageHeight() : 0}) +
                u'\n';
    } catch (const std::exception&) {
    }
}

namespace TPrinterHelper_Unit_detail {
// Drops the outcome and the error text. A name that is not found leaves the active printer as it
// was, so callers that care must check it themselves.
void Seleziona(TPrinter* APrinter, const QString& a_name) {
    QString e;
    (void)(a_name.isEmpty() ? TPrinterHelper::SelectDefaultPrinter(APrinter, e)
                            : TPrinterHelper::SetActivePrinter_ByDeviceName(APrinter, a_name, e));
}
}  // namespace TPrinterHelper_Unit_detail

TCfgPrinter_A5_Enum A5_DeterminaFormatoFoglio(TPrinter* APrinter, const QString& ADeviceName) {
    // The name is kept so that the earlier printer can be selected again at the end. If none was
    // active it is empty, and the default printer is selected instead.
    const QString prima = TPrinterHelper::GetActivePrinter_DeviceName(APrinter);
    Seleziona(APrinter, ADeviceName);
    TPrinterHelper::SelectFirstDPIIndex(APrinter);
    // The answer when there is no printer to measure.
    TCfgPrinter_A5_Enum r = TCfgPrinter_A5_Enum::PageSize_A5;
    if (APrinter) {
        const TPrinterOrientation o = APrinter->Orientation;
        // Compares the shape of the page with the declared orientation: agreement means plain A5,
        // disagreement means the rotated sheet. A page of 1748 x 2480 pixels gives PageSize_A5 in
        // portrait and PageSize_A5_Rotated in landscape.
        if (APrinter->PageHeight() < APrinter->PageWidth())
            r = o != TPrinterOrientation::poLandscape ? TCfgPrinter_A5_Enum::PageSize_A5_Rotated : TCfgPrinter_A5_Enum::PageSize_A5;
        else
            r = o != TPrinterOrientation::poPortrait ? TCfgPrinter_A5_Enum::PageSize_A5_Rotated : TCfgPrinter_A5_Enum::PageSize_A5;
    }
    Seleziona(APrinter, prima);
    return r;
}

bool A5_OrientamentoNonCompatibile(TPrinter* APrinter, const QString& ADeviceName, QString* ASB) {
    const TCfgPrinter_A5_Enum k = A5_DeterminaFormatoFoglio(APrinter, ADeviceName);
    if (!APrinter) return false;
    const bool a5 = k == TCfgPrinter_A5_Enum::PageSize_A5;
    // Plain A5 needs landscape and the rotated sheet needs portrait, so the other pairing is the
    // bad one. The explanation is added just when the caller passes ASB.
    const bool bad = a5 ? APrinter->Orientation == TPrinterOrientation::poPortrait
                        : APrinter->Orientation == TPrinterOrientation::poLandscape;
    if (bad && ASB) {
        *ASB += u"Problema:\n"_s;
        *ASB += u"  \"A5\" funziona con orientamento Orizzontale (Landscape), oppure\n"_s;
        *ASB += u"  \"A5 ruotato\" funziona con orientamento Verticale (Portrait).\n"_s;
        if (a5) {
            *ASB += u"  Si sta tentando di stampare \"A5\" con orientamento Verticale (Portrait):\n"_s;
            *ASB += u"  Per risolvere: modificare l'orientamento in Orizzontale (Landscape), oppure utilizzare \"A5 ruotato\".\n"_s;
        } else {
            *ASB += u"  Si sta tentando di stampare \"A5 ruotato\" con orientamento Orizzontale (Landscape):\n"_s;
            *ASB += u"  Per risolvere: modificare l'orientamento in Verticale (Portrait), oppure utilizzare \"A5\".\n"_s;
        }
        *ASB += u'\n';
    }
    return bad;
}

bool A5_DiagnosticaStampante(TPrinter* APrinter, const QString& ADeviceName, TCfgPrint_PrinterOrientationEnum AOrientation,
                             QString& AText) {
    QString sb;
    bool result = false;
    try {
        // Re-reads the printers, which also drops the selection and the DPI; that is why both are
        // set again below.
        if (APrinter) APrinter->Refresh();
        Seleziona(APrinter, ADeviceName);
        // The two fixed orientations are imposed on the printer; the automatic ones leave it as it
        // is.
        if (APrinter && AOrientation == TCfgPrint_PrinterOrientationEnum::cp_po_Portrait)
            APrinter->Orientation = TPrinterOrientation::poPortrait;
        if (APrinter && AOrientation == TCfgPrint_PrinterOrientationEnum::cp_po_Landscape)
            APrinter->Orientation = TPrinterOrientation::poLandscape;
        if (TPrinterHelper::IsActivePrinterNil(APrinter)) {
            sb += u"Non è possibile stampare perché non esiste una stampante predefinita.\n"_s;
            sb += u"Selezionare una stampante nel pannello di controllo del sistema operativo."_s;
        } else {
            // Without a selected DPI the page would measure 0 x 0 and be taken for a printer of
            // unknown resolution.
            TPrinterHelper::SelectFirstDPIIndex(APrinter);
            if (APrinter->PageWidth() < 1 || APrinter->PageHeight() < 1) {
                sb += u"Non è possibile stampare perché la risoluzione della stampante è ignota."_s;
            } else {
                sb += u"Impostazioni della stampante selezionata (si tratta di informazioni lette dal sistema operativo):\n"_s;
                A5_DescriviStampante(APrinter, &sb);
                sb += u'\n';
                if (A5_OrientamentoNonCompatibile(APrinter, ADeviceName, &sb)) {
                    // In the automatic modes the print can go ahead with rotated text, but the
                    // result stays false, so the recommended settings are still appended.
                    if (AOrientation == TCfgPrint_PrinterOrientationEnum::cp_po_Automatico_RuotaASinistra ||
                        AOrientation == TCfgPrint_PrinterOrientationEnum::cp_po_Automatico_RuotaADestra)
                        sb += u"E' possibile stampare, tuttavia il testo verrà ruotato perché il formato pagina o l'orientamento del foglio non sono compatibili.\n"_s;
                } else {
                    sb += u"E' possibile stampare.\n\nSe il cassetto della stampante è dotato di uno spaziatore, allineare il foglio al lato e non al centro.\n"_s;
                    result = true;
                }
            }
        }
    } catch (const std::exception& e) {
        sb += u"\nSi è verificato un errore:\n"_s + QString::fromUtf8(e.what());
        result = false;
    }
    if (!result) {
        sb += u"\n\n"_s;
        sb += u"Impostazioni consigliate per la configurazione della stampante:\n"_s;
        sb += u"  Foglio \"A5\", orientamento \"Orizzontale\", oppure\n"_s;
        sb += u"  Foglio \"A5 ruotato\", orientamento \"Verticale\".\n"_s;
        sb += u"Inoltre deselezionare ogni trasformazione del foglio nella configurazione stampante del sistema operativo.\n"_s;
    }
    // Replaces what AText held, on success as well as on failure, so the caller always has a text
    // to show.
    AText = sb;
    return result;
}
