#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "UI/Tableau/Frame_Tableau_CercaPosto_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Tableau_Browser_Unit_detail {

// The page's own column widths, set on its tables: the text view ignores widths on the cells'
// divs and would pack the day numbers side by side.
void FissaLarghezzeColonne(QTextDocument* a_doc) {
    for (QTextFrame* f : a_doc->rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(f);
        if (!t || t->columns() < 1) continue;
        QList<QTextLength> larghezze;
        larghezze.reserve(t->columns());
        larghezze.append(QTextLength(QTextLength::FixedLength, TTableau_Pagina::kLarghezzaColonnaPosto));
        for (int c = 1; c < t->columns(); ++c) larghezze.append(QTextLength(QTextLength::FixedLength, TTableau_Pagina::kLarghezzaGiorno));
        QTextTableFormat fmt = t->format();
        fmt.setColumnWidthConstraints(larghezze);
        t->setFormat(fmt);
    }
}

// The page parsed into a document for the browser, on any thread, and handed to the main thread.
// The browser lays it out when it takes it (a new page size always lays a document out anew).
std::shared_ptr<std::unique_ptr<QTextDocument>> DocumentoDellaPagina(const QString& a_page, const QFont& a_font, const QTextOption& a_option) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(a_font);
    doc->setDefaultTextOption(a_option);
    doc->setUndoRedoEnabled(false);
    doc->setHtml(a_page);
    FissaLarghezzeColonne(doc.get());
    doc->moveToThread(qApp->thread());
    return std::make_shared<std::unique_ptr<QTextDocument>>(std::move(doc));
}

}  // namespace Frame_Tableau_Browser_Unit_detail

TFrame_Tableau_Browser::TFrame_Tableau_Browser(QWidget* a_parent, TBuilder a_builder)
    : QWidget(a_parent), FBuilder(a_builder ? std::move(a_builder) : TBuilder(&TTableau_Costruzione::Costruisci)) {
    // The frame lies over the whole beach window: opaque and without gaps, or the window's own
    // top bar shows through between the tool bar and the page.
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xF8, 0xF8, 0xF8));
    setPalette(fondo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"rToolbarTop"_s);
    bar->setStyleSheet(u"#rToolbarTop { background: #1F52A1; } QLabel { color: white; font-weight: bold; }"_s);
    auto* barLayout = new QHBoxLayout(bar);
    sbtnToolbarTop_FindSpot = new QPushButton(u"Cerca posto"_s, bar);
    sbtnToolbarTop_FindSpot->setToolTip(u"Tocca per cercare il posto"_s);
    txtToolbarTop_Title = new QLabel(bar);
    txtToolbarTop_Title->setAlignment(Qt::AlignCenter);
    sbtnToolbarCancel = new QPushButton(TTraduci::Id(2570), bar);
    barLayout->addWidget(sbtnToolbarTop_FindSpot);
    barLayout->addWidget(txtToolbarTop_Title, 1);
    barLayout->addWidget(sbtnToolbarCancel);
    layout->addWidget(bar);
    FWB = new QTextBrowser(this);
    FWB->setOpenLinks(false);
    FWB->setOpenExternalLinks(false);
    FWB->hide();
    layout->addWidget(FWB, 1);
    FView_NotSelected = new QLabel(this);
    FView_NotSelected->setAlignment(Qt::AlignCenter);
    FView_NotSelected->setWordWrap(true);
    layout->addWidget(FView_NotSelected, 1);
    TimerClose = new QTimer(this);
    TimerClose->setSingleShot(true);
    TimerClose->setInterval(60);
    connect(TimerClose, &QTimer::timeout, this, [this] { QTimer::singleShot(10, this, [this] { Chiudi(); }); });
    connect(FWB, &QTextBrowser::anchorClicked, this, [this](const QUrl& a_url) {
        try {
            GestisciLink(a_url.toString(QUrl::FullyEncoded));
        } catch (...) {
        }
    });
    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { Chiudi(); });
    connect(sbtnToolbarTop_FindSpot, &QPushButton::clicked, this, [this] {
        QPointer<TFrame_Tableau_Browser> self(this);
        if (!FOnFindSpot) {
            // The panel over the page, made once.
            if (!FView_CercaPosto) {
                FView_CercaPosto = new TFrame_Tabeau_CercaPosto(this);
                FView_CercaPosto->setWindowFlag(Qt::Tool, true);
                FView_CercaPosto->FOnCloseProc = [self](const QString& a_spotId) {
                    if (!self) return;
                    self->FView_CercaPosto->hide();
                    if (!a_spotId.isEmpty()) self->ScrollToSpot(a_spotId);
                };
            }
            FView_CercaPosto->Aggiorna(FBeachId);
            FView_CercaPosto->show();
            FView_CercaPosto->raise();
            return;
        }
        FOnFindSpot(FBeachId, [self](const QString& a_spotId) {
            if (self && !a_spotId.isEmpty()) self->ScrollToSpot(a_spotId);
        });
    });
}

TFrame_Tableau_Browser::~TFrame_Tableau_Browser() { PrimaDiChiamareFree(); }

void TFrame_Tableau_Browser::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    ++FGeneration;  // a build still running is dropped when it ends
    FShown.reset();
}

void TFrame_Tableau_Browser::Prepara(const QString& ABeachId) {
    FBeachId = ABeachId;
    FChiusuraInCorso = false;
    FLastURL.clear();
    FAddBookingData = TTableau_AddBooking_Data();
    FShowBookingData = TTableau_ShowBooking_Data();
    txtToolbarTop_Title->setText(u"Tableau - Attendere.."_s);
    MostraMessaggio(u"Tableau in preparazione - Attendere alcuni momenti"_s,
                    u"Quando il tableau sarà pronto, verrà visualizzato qui"_s);
    const uint64_t generation = ++FGeneration;
    QPointer<TFrame_Tableau_Browser> self(this);
    TBuilder builder = FBuilder;
    // The page of a large beach is hundreds of thousands of cells: parsing it takes far longer than
    // a frame, so the document is made on the task and only handed over here.
    const QFont font = FWB->document()->defaultFont();
    const QTextOption option = FWB->document()->defaultTextOption();
    (void)QtConcurrent::run([self, generation, builder, ABeachId, font, option] {
        std::shared_ptr<TTableau_Costruito> built;
        std::shared_ptr<std::unique_ptr<QTextDocument>> doc;
        try {
            built = builder(ABeachId);
            if (built && built->Error.isEmpty() && !built->Page.isEmpty())
                doc = Frame_Tableau_Browser_Unit_detail::DocumentoDellaPagina(built->Page, font, option);
        } catch (...) {
            built.reset();
            doc.reset();
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, built, doc] {
                if (!self || self->FGeneration != generation) return;  // a newer Prepara owns the frame
                self->Mostra(built, doc);
            },
            Qt::QueuedConnection);
    });
}

void TFrame_Tableau_Browser::Mostra(const std::shared_ptr<TTableau_Costruito>& a_built,
                                    const std::shared_ptr<std::unique_ptr<QTextDocument>>& a_doc) {
    if (!a_built || !a_built->Error.isEmpty() || a_built->Page.isEmpty() || !a_doc || !*a_doc) {
        txtToolbarTop_Title->setText(u"Tableau - Errore"_s);
        MostraMessaggio(u"Errore"_s, a_built && !a_built->Error.isEmpty() ? a_built->Error
                                                                          : u"Errore: Impossibile generare il modello."_s);
        return;
    }
    FShown = a_built;
    // The browser owns the document from now on (its child), and drops the previous page's.
    QTextDocument* doc = a_doc->release();
    doc->setParent(FWB);
    FWB->setDocument(doc);
    txtToolbarTop_Title->setText(a_built->Title);
    FView_NotSelected->hide();
    FWB->show();
}

void TFrame_Tableau_Browser::MostraMessaggio(const QString& a_title, const QString& a_subtitle) {
    FWB->hide();
    FView_NotSelected->setText(u"<b>"_s + a_title.toHtmlEscaped() + u"</b><br>"_s + a_subtitle.toHtmlEscaped());
    FView_NotSelected->show();
}

void TFrame_Tableau_Browser::GestisciLink(const QString& a_address) {
    switch (TTableau_Link::Interpreta(a_address, FLastURL, FAddBookingData, FShowBookingData)) {
        case TTableau_LinkEsito::Mostra:
        case TTableau_LinkEsito::Aggiungi:
        case TTableau_LinkEsito::Ripetuto:
            TimerClose->start();
            break;
        case TTableau_LinkEsito::NonNostro:
        case TTableau_LinkEsito::Ignorato:
            break;
    }
}

void TFrame_Tableau_Browser::ScrollToSpot(const QString& a_spotId) {
    if (!FShown) return;
    const int32_t n = FShown->RowNumbers.value(a_spotId);
    if (n > 0) FWB->scrollToAnchor(u"tdc"_s + QString::number(n));
}

void TFrame_Tableau_Browser::Chiudi() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    QTimer::singleShot(60, this, [this] {
        FWB->clear();
        txtToolbarTop_Title->clear();
        QTimer::singleShot(60, this, [this] {
            if (FOnCloseProc) FOnCloseProc();
        });
    });
}

QString TFrame_Tableau_Browser::Title() const { return txtToolbarTop_Title->text(); }
QString TFrame_Tableau_Browser::PageText() const { return FShown ? FShown->Page : QString(); }
bool TFrame_Tableau_Browser::IsShowingPage() const { return !FWB->isHidden(); }
QString TFrame_Tableau_Browser::MessageText() const { return FView_NotSelected->isHidden() ? QString() : FView_NotSelected->text(); }
