/*
 * Shows lists of customers and spots for a day or a period as HTML pages in a text browser, with
 * buttons to choose, save, export and print them. Prepara stores the models and gives a one-thread
 * pool its own references; the pool task writes the page files, PagineFatte takes their paths back
 * on the main thread, and CaricaPagina loads the page that FMostra names. FPreparaToken and
 * FLoadToken grow at each start, so a result from an older run is recognised and dropped. Closing
 * passes through a blank page and ends in FOnCloseProc.
 */
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextOption>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Elenchi/BusySlot_Resources_Customer_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Elenchi/ElencoDelGiorno_Pagina_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Elenchi/GuestList_inObservedDate_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/CSVSaveDialog_Widgets_Unit.h"
#include "UI/ClientiElenco/CelleLibereOccupate_Stampa_Elenco_Fmx_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ElencoClienti_HtmlBrowser_Unit {

using M = TFrame_ElencoClienti_HtmlBrowser::TMostraEnum;

// Fixed data of one page: its file name in the private folder, the text, width and hint of its
// option button, and the name suggested when it is saved, without extension.
struct TPagina {
    const char16_t* File;
    const char16_t* Testo;
    int32_t Larghezza;
    const char16_t* Hint;
    const char16_t* NomeSalva;
};

// The row order must follow the page numbers, since the enum value is the index: 0 guests by name,
// 1 customers by spot, 2 spots table, 3 grid with names, 4 grid with furnishings. There is no
// range check here; HTMLList refuses other values before they reach FMostra.
const TPagina& Pagina(M a_page) {
    static const TPagina kPagine[5] = {
        {u"Table.html", u"Elenco Ospiti", 129,
         u"Tocca per visualizzare l'elenco dei clienti presenti.\nL'elenco è ordinato per Nome del cliente.",
         u"Tabella clienti"},
        {u"CustomerList_OrderBySpot.html", u"Elenco Posti occupati", 176,
         u"Tocca per visualizzare l'elenco dei clienti presenti.\nL'elenco è ordinato per Codice del posto e Fila listino.",
         u"Tabella clienti ordinati per posto"},
        {u"Places.html", u"Tabella posti", 129, u"Tocca per visualizzare l'elenco dei posti liberi e occupati.",
         u"Celle libere e occupate"},
        {u"Grid_Sposts.html", u"Griglia", 128, u"Tocca per visualizzare la griglia dei posti liberi e occupati.",
         u"Griglia"},
        {u"", u"Arredi", 128, u"Tocca per visualizzare la griglia dei posti liberi e occupati, con arredi.", u"Arredi"},
    };
    return kPagine[int(a_page)];
}

// Builds the string from a zero-terminated UTF-16 literal, so the table can hold plain pointers.
QString S(const char16_t* a_t) { return QString::fromUtf16(a_t); }

QToolButton* Pulsante(QWidget* a_parent, const QString& a_name, int a_larghezza, bool a_iconaStampante) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedWidth(a_larghezza);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setStyleSheet(u"QToolButton { color: #087CBA; font-size: 13px; } QToolButton:disabled { color: #A0A0A0; }"_s);
    if (a_iconaStampante) {
        // A picture that cannot be loaded is no error: the button then shows its text alone.
        QImage img;
        if (TKitImageLibrary::LoadImage(61, img) && !img.isNull()) {
            b->setIcon(QIcon(QPixmap::fromImage(img)));
            b->setIconSize(QSize(32, 32));
        }
    }
    return b;
}

// A file of the private folder; empty with the reason when there is no folder.
QString FilePrivato(const QString& a_nome, QString& a_errore) {
    // On success a_errore is left untouched, so callers must judge by the returned path and not by
    // the error text.
    const QString p = TCartellaTemporaneaPrivata::FilePath(a_nome);
    if (p.isEmpty()) a_errore = u"Cartella temporanea non disponibile: "_s + TCartellaTemporaneaPrivata::Errore();
    return p;
}

}  // namespace Frame_ElencoClienti_HtmlBrowser_Unit

using namespace Frame_ElencoClienti_HtmlBrowser_Unit;
using P = TElencoDelGiorno_Pagina;

// What the page task made: the files of the pages and the spots model they came from.
struct TFrame_ElencoClienti_HtmlBrowser::TPagineFatte {
    // Indexed by page number. An empty entry means that the page was not made, and CaricaPagina
    // then shows a blank view for it.
    std::array<QString, 5> File;
    std::shared_ptr<const TTabellaCelleLibereOccupate_Model> Modello;
    QStringList Errori;
};

TFrame_ElencoClienti_HtmlBrowser::TFrame_ElencoClienti_HtmlBrowser(QWidget* a_owner)
    : TFrame_ElencoClienti_HtmlBrowser(TDipendenze{}, a_owner) {}

// Each dependency the caller leaves empty gets a default here, before the widgets are built, so a
// caller can replace the save dialog, the print or the messages one by one. StampaPostiLiberi is
// later called from a worker thread, so a replacement must not touch widgets.
TFrame_ElencoClienti_HtmlBrowser::TFrame_ElencoClienti_HtmlBrowser(TDipendenze a_dip, QWidget* a_owner)
    : QWidget(a_owner), FDip(std::move(a_dip)), FPool(std::make_unique<QThreadPool>()),
      FVivo(std::make_shared<bool>(true)) {
    // One thread makes preparations run one after another. They write to the same fixed file
    // names, so two at once could mix their pages.
    FPool->setMaxThreadCount(1);
    if (!FDip.Dialogo) FDip.Dialogo = std::make_shared<TCSVSaveDialog_Widgets>(this);
    if (!FDip.StampaPostiLiberi)
        FDip.StampaPostiLiberi = [](const QString& t, const QList<const TTabellaCelleLibereOccupate_Model_Item*>& i,
                                    QString& e) { return TCelleLibereOccupate_Stampa_Elenco_Fmx::Print_UseCfg(t, i, e); };
    if (!FDip.Messaggio)
        FDip.Messaggio = [](const QString& t) {
            // Without a dialog service the text is dropped and the caller goes on.
            if (auto d = TDialogService::Get()) d->MostraMessaggio(t);
        };
    setObjectName(u"Frame_ElencoClienti_HtmlBrowser"_s);
    Costruisci();
    SelectPageButtonsInit(false);
    txtToolbarTopTitle->clear();
}

// After the wait no page task is running. A result it has already queued for the main thread finds
// its QPointer null and does nothing, so the destructor need not wait for it.
TFrame_ElencoClienti_HtmlBrowser::~TFrame_ElencoClienti_HtmlBrowser() {
    PrimaDiChiamareFree();
    // The page task holds its own models; it only needs the pool to finish.
    FPool->waitForDone();
}

// Stacks the bars from top to bottom: title, page options, grid note, page area and print bar. The
// page area alone has a stretch factor, so it takes the spare height. The browser itself is not
// made here but at the first CaricaPagina, which is why other methods test FWB for null.
void TFrame_ElencoClienti_HtmlBrowser::Costruisci() {
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    rToolbarTop = new QWidget(this);
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setFixedHeight(50);
    rToolbarTop->setStyleSheet(u"#rToolbarTop { background: #F6F6F6; }"_s);
    auto* ht = new QHBoxLayout(rToolbarTop);
    ht->setContentsMargins(12, 4, 12, 4);
    txtToolbarTopTitle = new QLabel(rToolbarTop);
    txtToolbarTopTitle->setObjectName(u"txtToolbarTopTitle"_s);
    txtToolbarTopTitle->setStyleSheet(u"font-size: 16px; color: #404040;"_s);
    txtToolbarTopTitle->setToolTip(u"I dati visualizzati riguardano il periodo indicato.\nPer modificare il periodo, "
                                   "utilizzare il calendario spiaggia."_s);
    sbtnToolbarCancel = Pulsante(rToolbarTop, u"sbtnToolbarCancel"_s, 129, false);
    sbtnToolbarCancel->setText(TTraduci::Id(2570));
    sbtnToolbarCancel->setToolTip(u"Tocca per chiudere questa finestra."_s);
    ht->addWidget(txtToolbarTopTitle, 1);
    ht->addWidget(sbtnToolbarCancel);
    v->addWidget(rToolbarTop);

    rOptions = new QWidget(this);
    rOptions->setObjectName(u"rOptions"_s);
    rOptions->setFixedHeight(50);
    rOptions->setStyleSheet(u"#rOptions { background: white; }"_s);
    auto* ho = new QHBoxLayout(rOptions);
    ho->setContentsMargins(0, 0, 0, 0);
    FViewOptionButtons = new TFrameTwoOptionButtons(rOptions);
    FViewOptionButtons->HideBackground();
    FViewOptionButtons->OnOptionButtonsClickProc = [this](int32_t n) { OptionButtonsClick(n); };
    ho->addWidget(FViewOptionButtons);
    v->addWidget(rOptions);

    rMultiPageGrid_Info_Back = new QWidget(this);
    rMultiPageGrid_Info_Back->setObjectName(u"rMultiPageGrid_Info_Back"_s);
    rMultiPageGrid_Info_Back->setStyleSheet(u"#rMultiPageGrid_Info_Back { background: #C0CCC0; }"_s);
    // One pixel high while the note is hidden; AggiornaPulsanti raises it to 100 to make room for
    // the 83 pixel panel and its 8 pixel margins.
    rMultiPageGrid_Info_Back->setFixedHeight(1);
    auto* hi = new QHBoxLayout(rMultiPageGrid_Info_Back);
    hi->setContentsMargins(0, 8, 0, 8);
    rMultiPageGridInfo = new QWidget(rMultiPageGrid_Info_Back);
    rMultiPageGridInfo->setObjectName(u"rMultiPageGridInfo"_s);
    rMultiPageGridInfo->setFixedSize(863, 83);
    rMultiPageGridInfo->setStyleSheet(
        u"#rMultiPageGridInfo { background: #E8FCE8; border-left: 8px solid #A8E0A8; }"_s);
    auto* hb = new QHBoxLayout(rMultiPageGridInfo);
    hb->setContentsMargins(16, 4, 8, 4);
    txtMultiPageGrid_Info = new QLabel(rMultiPageGridInfo);
    txtMultiPageGrid_Info->setStyleSheet(u"font-size: 13px; color: #3BA43B;"_s);
    txtMultiPageGrid_Info->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    txtMultiPageGrid_Info->setWordWrap(true);
    hb->addWidget(txtMultiPageGrid_Info);
    hi->addStretch();
    hi->addWidget(rMultiPageGridInfo);
    hi->addStretch();
    rMultiPageGridInfo->hide();
    v->addWidget(rMultiPageGrid_Info_Back);

    rBack = new QWidget(this);
    rBack->setObjectName(u"rBack"_s);
    rBack->setStyleSheet(u"#rBack { background: #3C3338; }"_s);
    auto* hbk = new QVBoxLayout(rBack);
    hbk->setContentsMargins(0, 0, 0, 0);
    v->addWidget(rBack, 1);

    rToolbarStampa = new QWidget(this);
    rToolbarStampa->setObjectName(u"rToolbarStampa"_s);
    rToolbarStampa->setFixedHeight(70);
    rToolbarStampa->setStyleSheet(u"#rToolbarStampa { background: white; }"_s);
    auto* hs = new QHBoxLayout(rToolbarStampa);
    hs->setContentsMargins(8, 0, 8, 0);
    tcPrint = new QStackedWidget(rToolbarStampa);
    auto* tiPrint_Default = new QWidget(tcPrint);
    auto* hd = new QHBoxLayout(tiPrint_Default);
    hd->setContentsMargins(0, 0, 0, 0);
    sbtnStampaPostiLiberi = Pulsante(tiPrint_Default, u"sbtnStampaPostiLiberi"_s, 250, true);
    sbtnCmd_CustomerList_Print = Pulsante(tiPrint_Default, u"sbtnCmd_CustomerList_Print"_s, 230, true);
    sbtnCmd_ExportAsCSV = Pulsante(tiPrint_Default, u"sbtnCmd_ExportAsCSV"_s, 170, false);
    hd->addWidget(sbtnStampaPostiLiberi);
    hd->addStretch();
    hd->addWidget(sbtnCmd_CustomerList_Print);
    hd->addWidget(sbtnCmd_ExportAsCSV);
    auto* tiPrint_Tabella = new QWidget(tcPrint);
    auto* htb = new QHBoxLayout(tiPrint_Tabella);
    htb->setContentsMargins(0, 0, 0, 0);
    sbtn_TabellaPosti_StampaLiberi = Pulsante(tiPrint_Tabella, u"sbtn_TabellaPosti_StampaLiberi"_s, 290, true);
    sbtn_TabellaPosti_StampaLiberi->setText(u"Stampa tabella posti\nsolo liberi"_s);
    sbtn_TabellaPosti_StampaLiberi->setToolTip(
        u"Tocca per stampare l'elenco dei posti ordinato per Codice posto.\nLa stampa include solo i posti liberi."_s);
    htb->addStretch();
    htb->addWidget(sbtn_TabellaPosti_StampaLiberi);
    // The order of these two calls fixes the indexes that HTMLList selects: 0 for the general
    // commands, 1 for those of the spots table.
    tcPrint->addWidget(tiPrint_Default);
    tcPrint->addWidget(tiPrint_Tabella);
    hs->addWidget(tcPrint);
    v->addWidget(rToolbarStampa);

    // Taps reach the handlers through a guard: an exception never leaves a slot.
    auto collega = [this](QToolButton* b, void (TFrame_ElencoClienti_HtmlBrowser::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] {
            try {
                (this->*h)();
            } catch (const std::exception& e) {
                Mostra_Messaggio(ExceptionMessageText(e));
            }
        });
    };
    collega(sbtnToolbarCancel, &TFrame_ElencoClienti_HtmlBrowser::sbtnToolbarCancelClick);
    collega(sbtnCmd_CustomerList_Print, &TFrame_ElencoClienti_HtmlBrowser::sbtnCmd_CustomerList_PrintClick);
    collega(sbtnCmd_ExportAsCSV, &TFrame_ElencoClienti_HtmlBrowser::sbtnCmd_ExportAsCSVClick);
    collega(sbtnStampaPostiLiberi, &TFrame_ElencoClienti_HtmlBrowser::sbtnStampaPostiLiberiClick);
    collega(sbtn_TabellaPosti_StampaLiberi, &TFrame_ElencoClienti_HtmlBrowser::sbtn_TabellaPosti_StampaLiberiClick);
}

// Rebuilds the option buttons and notes the number that each page's button receives. It must run
// before HTMLList, which looks that number up to mark the chosen button.
void TFrame_ElencoClienti_HtmlBrowser::SelectPageButtonsInit(bool a_conGriglie) {
    // -100 marks a page without a button. Real numbers are taken to be positive, so PagineOfferte
    // leaves such a page out and a tap never matches it.
    FShowGuestListButtonNumber = FShowBusySpotsListButtonNumber = FShowGridButtonNumber = FShowEquipmentsButtonNumber =
        FShowSpotsTableButtonNumber = -100;
    FViewOptionButtons->BeginAddButtons();
    auto aggiungi = [this](M a_page) {
        const TPagina& p = Pagina(a_page);
        const int32_t n = FViewOptionButtons->AddButton(S(p.Testo));
        FViewOptionButtons->SetButtonWidth(n, p.Larghezza);
        FViewOptionButtons->SetButtonHint(n, S(p.Hint));
        return n;
    };
    FShowGuestListButtonNumber = aggiungi(M::vid_GuestList_withBookingSlotsRows);
    FShowBusySpotsListButtonNumber = aggiungi(M::TabellaHtml_Clienti_OrdinatiPerPosto);
    // The grids are added before the spots table, so the buttons follow the page order 0, 1, 3, 4,
    // 2. A button's number therefore cannot stand in for the page number, and ButtonNumber does
    // the mapping.
    if (a_conGriglie) {
        FShowGridButtonNumber = aggiungi(M::TabellaHtml_GrigliaConNomiDeiClienti);
        FShowEquipmentsButtonNumber = aggiungi(M::TabellaHtml_GrigliaConAssets);
    }
    FShowSpotsTableButtonNumber = aggiungi(M::TabellaHtml_CelleLibereOccupate);
    FViewOptionButtons->EndAddButtons();
}

int32_t TFrame_ElencoClienti_HtmlBrowser::ButtonNumber(TMostraEnum a_page) const {
    switch (a_page) {
        case M::vid_GuestList_withBookingSlotsRows: return FShowGuestListButtonNumber;
        case M::TabellaHtml_Clienti_OrdinatiPerPosto: return FShowBusySpotsListButtonNumber;
        case M::TabellaHtml_CelleLibereOccupate: return FShowSpotsTableButtonNumber;
        case M::TabellaHtml_GrigliaConNomiDeiClienti: return FShowGridButtonNumber;
        case M::TabellaHtml_GrigliaConAssets: return FShowEquipmentsButtonNumber;
    }
    return -100;
}

// Lists the pages that have a button now, sorted by button number and not by enum value.
QList<TFrame_ElencoClienti_HtmlBrowser::TMostraEnum> TFrame_ElencoClienti_HtmlBrowser::PagineOfferte() const {
    QList<std::pair<int32_t, M>> l;
    for (int i = 0; i < 5; ++i)
        if (ButtonNumber(M(i)) > 0) l << std::pair{ButtonNumber(M(i)), M(i)};
    std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<M> r;
    for (const auto& [n, m] : l) r << m;
    return r;
}

// The path is empty until PagineFatte has stored one, and stays empty for a page that was not
// made.
QString TFrame_ElencoClienti_HtmlBrowser::FileDiPagina(TMostraEnum a_page) const {
    switch (a_page) {
        case M::vid_GuestList_withBookingSlotsRows: return FTabellaClienti_FilePathAndName;
        case M::TabellaHtml_Clienti_OrdinatiPerPosto: return FTabellaClienti_OrdinatiPerPosto_FilePathAndName;
        case M::TabellaHtml_CelleLibereOccupate: return FTabellaPosti_FilePathAndName;
        case M::TabellaHtml_GrigliaConNomiDeiClienti: return FGridSpots_FilePathAndName;
        case M::TabellaHtml_GrigliaConAssets: return FGridAssets_FilePathAndName;
    }
    return {};
}

QString TFrame_ElencoClienti_HtmlBrowser::Titolo() const { return txtToolbarTopTitle->text(); }

int32_t TFrame_ElencoClienti_HtmlBrowser::PaginaComandi() const { return tcPrint->currentIndex(); }

// Starts a new preparation and returns before its pages exist. The fields are set on the main
// thread, the files are written in FPool, and the view is filled when PagineFatte receives the
// result. Calling it again while a task runs is allowed: the newer token makes the older result
// void.
void TFrame_ElencoClienti_HtmlBrowser::Prepara(
    TDateTime a_dataDa, TDateTime a_dataA,
    std::shared_ptr<const IBusySlot_Resources_Customer_List> ABusySlot_Resources_Customer_ListModel,
    std::shared_ptr<const IGuestList_inObservedDate> AGuestList_inObservedDate,
    std::shared_ptr<const TTabellaCelleLibereOccupate_Model> a_tabellaCelleLibereOccupate_model,
    const QString& a_spiaggiaPng_filePathAndName, const QString& a_grigliaConNomiClienti,
    const QString& a_grigliaConNomiClienti_CSV, std::shared_ptr<const IElencoClienti_GrigliaArredi> a_grigliaArrediModel) {
    CheckMainThread();
    FDataDa = a_dataDa;
    FDataA = a_dataA;
    FBusySlot_Resources_Customer_ListModel = std::move(ABusySlot_Resources_Customer_ListModel);
    FGuestList_inObservedDate = std::move(AGuestList_inObservedDate);
    FTabellaClienti_OrdinatiPerPosto_FilePathAndName.clear();
    FSpiaggiaPng_filePathAndName = a_spiaggiaPng_filePathAndName;
    FGrigliaConNomiClienti_CSV = a_grigliaConNomiClienti_CSV;
    // An owning pointer in spite of its name: it is used with -> directly and keeps the model
    // alive until it is reset.
    FGrigliaArrediModel_Weak = std::move(a_grigliaArrediModel);
    const bool unGiorno = DateTimeCore::DateOf(a_dataDa) == DateTimeCore::DateOf(a_dataA);
    // The two grid pages are offered only when both dates fall on the same day and the grid model
    // has content. From 3 May 10:00 to 3 May 18:00 counts as one day, because the time is cut off.
    SelectPageButtonsInit(unGiorno && FGrigliaArrediModel_Weak && !FGrigliaArrediModel_Weak->IsEmpty());
    HTMLList(M::vid_GuestList_withBookingSlotsRows);
    sbtnToolbarCancel->setText(TTraduci::Id(2570));
    // Both marks are cleared so that a frame closed earlier can be used again; with
    // FChiusuraInCorso still set, PagineFatte would drop the new pages and the close button would
    // not react.
    FChiusuraInCorso = false;
    FWB_LoadInCorso = false;
    txtToolbarTopTitle->setText(unGiorno ? P::DataLunga(a_dataDa) : P::PeriodoLungo(a_dataDa, a_dataA));
    if (FWB) FWB->hide();

    // The task gets its own references: nothing it reads can be freed under it.
    const int64_t token = ++FPreparaToken;
    ++FPreparazioniInCorso;
    auto ospiti = FGuestList_inObservedDate;
    auto occupati = FBusySlot_Resources_Customer_ListModel;
    auto posti = std::move(a_tabellaCelleLibereOccupate_model);
    auto griglia = FGrigliaArrediModel_Weak;
    const QString grigliaHtml = a_grigliaConNomiClienti;
    // The task only carries this pointer along. It is tested and used on the main thread, where
    // the frame is also destroyed, so the frame cannot vanish between the test and the call.
    QPointer<TFrame_ElencoClienti_HtmlBrowser> self(this);
    FPool->start([self, token, ospiti, occupati, posti, griglia, grigliaHtml] {
        TPagineFatte fatte;
        fatte.Modello = posti;
        // Writes one page and records the outcome under its number: the path on success, or a line
        // with file name and reason on failure. One failed write does not stop the pages after it.
        auto scrivi = [&](int a_i, const QString& a_testo) {
            QString errore;
            const QString path = FilePrivato(S(Pagina(M(a_i)).File), errore);
            if (!path.isEmpty() && P::ScriviUtf8(path, a_testo, false, &errore)) fatte.File[a_i] = path;
            else fatte.Errori << S(Pagina(M(a_i)).File) + u": "_s + errore;
        };
        try {
            TGuestList_inObservedDate_HTMLHelper g;
            scrivi(0, g.Genera(ospiti.get()));
            TBusySlot_Resources_Customer_HTMLHelper o;
            scrivi(1, o.ToHTML(occupati.get()));
            // Without a spots model there is no file for page 2, and that is not reported as an
            // error. The same goes for an empty grid text and page 3.
            if (posti) {
                TabellaCelleLibereOccupate_HtmlFactory f;
                (void)f.Genera(posti.get(), TTabellaCelleLibereOccupate_Quale_Enum::tcloq_Libere_e_Occupate);
                scrivi(2, f.Testo());
            }
            if (!grigliaHtml.isEmpty()) scrivi(3, grigliaHtml);
            if (griglia && !griglia->IsEmpty()) {
                QString errore;
                // This page is written by the model, which returns the path of its file, so it
                // does not go through scrivi.
                fatte.File[4] = griglia->SaveHtml(errore);
                if (fatte.File[4].isEmpty()) fatte.Errori << S(Pagina(M(4)).Testo) + u": "_s + errore;
            }
        } catch (const std::exception& e) {
            // An exception skips the pages still to come, but the files already written are kept
            // and the result is still posted. That matters because PagineFatte must run to bring
            // FPreparazioniInCorso down again.
            fatte.Errori << ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, token, fatte] {
                if (self) self->PagineFatte(token, fatte);
            },
            Qt::QueuedConnection);
    });
}

// Runs on the main thread, once for each finished task while the frame lives, and is the only
// place where the page paths are filled in.
void TFrame_ElencoClienti_HtmlBrowser::PagineFatte(int64_t a_token, const TPagineFatte& a_fatte) {
    // Counted down before the token test, so dropped results count too. With two preparations
    // started in quick succession the counter goes 2, 1, 0, though only the second one's pages are
    // used.
    --FPreparazioniInCorso;
    // A later preparation's pages take over; this one's are dropped.
    if (a_token != FPreparaToken || FChiusuraInCorso) return;
    FTabellaClienti_FilePathAndName = a_fatte.File[0];
    FTabellaClienti_OrdinatiPerPosto_FilePathAndName = a_fatte.File[1];
    FTabellaPostiLiberiOccupati_Model = a_fatte.Modello;
    FTabellaPosti_FilePathAndName = a_fatte.File[2];
    FGridSpots_FilePathAndName = a_fatte.File[3];
    FGridAssets_FilePathAndName = a_fatte.File[4];
    // The buttons are refreshed first, then the page in FMostra is loaded, which may no longer be
    // the first one if the user chose another meanwhile.
    AggiornaPulsanti();
    CaricaPagina();
    if (!a_fatte.Errori.isEmpty())
        Mostra_Messaggio(u"Non è stato possibile preparare le pagine:\n"_s + a_fatte.Errori.join(u'\n'));
}

void TFrame_ElencoClienti_HtmlBrowser::PreparaPrimaDiVisualizzare() { HTMLList(M::vid_GuestList_withBookingSlotsRows); }

// Turns a button number back into a page by asking ButtonNumber for each of the five pages. Zero
// and negative numbers are ignored; a positive number that belongs to no page ends in a message,
// as the exception is caught in this same method.
void TFrame_ElencoClienti_HtmlBrowser::OptionButtonsClick(int32_t a_buttonNumber) {
    try {
        if (a_buttonNumber <= 0) return;
        for (int i = 0; i < 5; ++i)
            if (ButtonNumber(M(i)) == a_buttonNumber) {
                MostraPagina(M(i));
                return;
            }
        throw Exception(Format(u"Not implemented. ButtonNumberB1: %d."_s, {int(a_buttonNumber)}));
    } catch (const std::exception& e) {
        Mostra_Messaggio(ExceptionMessageText(e));
    }
}

// Switches page and then holds the option buttons for 400 ms. A call within that time is ignored,
// so rapid taps do not start a load each.
void TFrame_ElencoClienti_HtmlBrowser::MostraPagina(TMostraEnum a_page) {
    if (FPulsanteMostra_InCorso) return;
    FPulsanteMostra_InCorso = true;
    FViewOptionButtons->SetButtonsEnable(false);
    HTMLList(a_page);
    CaricaPagina();
    TTimerOneShot::Start(400, this, [this] {
        FViewOptionButtons->SetButtonsEnable(true);
        FPulsanteMostra_InCorso = false;
    });
}

void TFrame_ElencoClienti_HtmlBrowser::HTMLList(TMostraEnum a_page) {
    // Checked before anything changes, because FMostra later serves as an index into the page
    // table.
    if (int(a_page) < 0 || int(a_page) > 4)
        throw Exception(Format(u"[HTMLList] PageID: %d not implemented."_s, {int(a_page)}));
    // Must be set before AggiornaPulsanti, which reads it to decide which commands the page has.
    FMostra = a_page;
    FViewOptionButtons->SelectOptionButton(ButtonNumber(a_page), false);
    AggiornaPulsanti();
    tcPrint->setCurrentIndex(a_page == M::TabellaHtml_CelleLibereOccupate ? 1 : 0);
}

// Loads the file of the current page into the browser, creating the browser the first time. The
// path is read now and the file at the next turn of the event loop, so a page chosen in between
// starts a load of its own.
void TFrame_ElencoClienti_HtmlBrowser::CaricaPagina() {
    if (!FWB) {
        FWB = new QTextBrowser(rBack);
        FWB->setObjectName(u"FWB"_s);
        // With this off the browser does not follow a link by itself, so a tap cannot replace the
        // page on show.
        FWB->setOpenLinks(false);
        FWB->setOpenExternalLinks(false);
        FWB->setFrameShape(QFrame::NoFrame);
        // A cell's words stay whole: a column is as wide as its longest word and the page scrolls
        // sideways when the table is wider than the view.
        FWB->setWordWrapMode(QTextOption::WordWrap);
        rBack->layout()->addWidget(FWB);
    }
    // Until FineCaricamento clears this mark, sbtnToolbarCancelClick ignores the close button.
    FWB_LoadInCorso = true;
    FDebug_OnEndCount = 0;
    const int64_t token = ++FLoadToken;
    const QString file = FileDiPagina(FMostra);
    FWB->hide();
    // The page comes in at the next turn of the event loop; its end clears the mark.
    QTimer::singleShot(0, this, [this, token, file] {
        // If two loads are queued, with tokens 4 and 5, the first finds 5 in FLoadToken and stops.
        // It leaves the mark set, because the second load is still to come and will clear it.
        if (token != FLoadToken || !FWB) return;
        QString testo;
        if (!file.isEmpty()) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) testo = QString::fromUtf8(f.readAll());
        }
        // With no path, or a file that cannot be opened, the text is empty and the view turns
        // blank instead of keeping the previous page.
        FWB->setHtml(testo);
        FineCaricamento();
    });
}

void TFrame_ElencoClienti_HtmlBrowser::FineCaricamento() {
    ++FDebug_OnEndCount;
    FWB->show();
    FWB->update();
    FWB_LoadInCorso = false;
}

// Gives the second line of the grid print button. With fixed sheets, 2 down and 3 across, it reads
// "Usa 6 fogli (2 x 3)". Without fixed sheets, or with 1 x 1, it says one sheet, and without a
// model or its settings it says that the configuration is absent.
QString TFrame_ElencoClienti_HtmlBrowser::RigaFogli() const {
    bool fissi = false;
    int32_t giu = 0, attraverso = 0;
    if (!FGrigliaArrediModel_Weak || !FGrigliaArrediModel_Weak->Cfg(fissi, giu, attraverso))
        return u"CONFIGURAZIONE ASSENTE!"_s;
    if (fissi && (giu > 1 || attraverso > 1))
        return Format(u"Usa %d fogli (%d x %d)"_s, {int(giu * attraverso), int(giu), int(attraverso)});
    return u"Usa 1 foglio"_s;
}

// Sets text, hint and visibility of the three general commands from FMostra and the models held
// now. It has to run again whenever either changes, which HTMLList and PagineFatte see to. On page
// 2 all three are hidden, as the spots table has its own command in the second page of tcPrint.
void TFrame_ElencoClienti_HtmlBrowser::AggiornaPulsanti() {
    const int p = int(FMostra);
    auto imposta = [](QToolButton* b, bool a_disponibile, const QString& a_testo, const QString& a_hint) {
        b->setText(a_testo);
        b->setToolTip(a_disponibile ? a_hint : QString());
        b->setEnabled(a_disponibile);
        b->setVisible(a_disponibile);
    };
    // Save as HTML
    if (p == 0)
        imposta(sbtnCmd_CustomerList_Print, true, u"Stampa elenco clienti\nOrdinati per nome"_s,
                u"Tocca per stampare l'elenco clienti (ordinato per Nome cliente)."_s);
    else if (p == 1)
        imposta(sbtnCmd_CustomerList_Print, true, u"Stampa elenco clienti\nOrdinati per posto"_s,
                u"Tocca per stampare l'elenco clienti (ordinato per Codice posto)."_s);
    else
        imposta(sbtnCmd_CustomerList_Print, false, TestoNonDisponibile(), QString());
    // CSV
    if (p == 0)
        imposta(sbtnCmd_ExportAsCSV, bool(FGuestList_inObservedDate), FGuestList_inObservedDate ? TestoCSV() : u"Modello assente!"_s,
                u"Tocca per salvare un file contenente i dati degli ospiti presenti e attesi."_s);
    else if (p == 1)
        imposta(sbtnCmd_ExportAsCSV, bool(FBusySlot_Resources_Customer_ListModel),
                FBusySlot_Resources_Customer_ListModel ? TestoCSV() : u"Modello assente!"_s,
                u"Tocca per salvare un file contenente i dati dei posti occupati."_s);
    else if (p == 3)
        imposta(sbtnCmd_ExportAsCSV, !FGrigliaConNomiClienti_CSV.isEmpty(),
                !FGrigliaConNomiClienti_CSV.isEmpty() ? TestoCSV() : u"Modello assente!"_s,
                u"Tocca per salvare un file contenente i dati dei clienti presenti."_s);
    else
        imposta(sbtnCmd_ExportAsCSV, false, TestoNonDisponibile(), QString());
    // Grid print
    const bool griglia = (p == 3 || p == 4);
    // Read at each call, because closing resets this model; the grid command and the note then go
    // away together at the next refresh.
    const bool modello = bool(FGrigliaArrediModel_Weak);
    const QString hintBase =
        u"Per modificare il numero di fogli in orizzontale e verticale, usare la configurazione \"Formato stampa per Griglia arredi.\""_s;
    if (griglia && modello)
        imposta(sbtnStampaPostiLiberi, true,
                (p == 3 ? u"Stampa griglia posti liberi"_s : u"Stampa griglia arredi"_s) + u'\n' + RigaFogli(),
                p == 3 ? hintBase + u"\nPer modificare il titolo delle colonne, usare la configurazione \"Opzioni di stampa per Griglia occupanti.\""_s
                       : hintBase);
    else
        imposta(sbtnStampaPostiLiberi, false, griglia ? u"Modello assente!"_s : TestoNonDisponibile(), QString());
    // The note goes with the grid print command: both need a grid page and a model.
    const bool info = griglia && modello;
    rMultiPageGrid_Info_Back->setFixedHeight(info ? 100 : 1);
    rMultiPageGridInfo->setVisible(info);
    if (info)
        txtMultiPageGrid_Info->setText(
            p == 3 ? u"La stampa di questa griglia può essere personalizzata.\nPer modificare il numero di fogli in orizzontale e "
                     "verticale, la dimensione dei caratteri, oppure l'uso del colore, usare la configurazione \"Formato stampa per "
                     "Griglia arredi.\"\nPer modificare il titolo delle colonne, usare la configurazione \"Opzioni di stampa per "
                     "Griglia occupanti.\""_s
                   : u"La stampa di questa griglia può essere personalizzata.\n\nPer modificare il numero di fogli in orizzontale e "
                     "verticale, la dimensione dei caratteri, oppure l'uso del colore, usare la configurazione \"Formato stampa per "
                     "Griglia arredi.\""_s);
}

// Called after a save dialog or a background job, when another window may have come to the front.
void TFrame_ElencoClienti_HtmlBrowser::PortaInPrimoPiano() {
    if (QWidget* w = window()) {
        w->raise();
        w->activateWindow();
    }
}

void TFrame_ElencoClienti_HtmlBrowser::Mostra_Messaggio(const QString& a_testo) {
    if (FDip.Messaggio) FDip.Messaggio(a_testo);
}

// Saves the page on show as an HTML file chosen by the user; nothing is sent to a printer here.
// Cancelling the dialog gives no message.
void TFrame_ElencoClienti_HtmlBrowser::sbtnCmd_CustomerList_PrintClick() {
    const int p = int(FMostra);
    TSaveFileDialogSettings s = TCSVSaveDialogHelper::GetDialog();
    s.Title = u"Salva come html"_s;
    s.FileName = S(Pagina(FMostra).NomeSalva) + u".html"_s;
    s.DefaultExt = u"html"_s;
    s.Filter = u"html|*.html"_s;
    s.FilterIndex = 1;
    QString destinazione;
    // Taken before the dialog opens, so the page saved is the one that gave the suggested name,
    // even if another is chosen meanwhile.
    const QString sorgente = FileDiPagina(FMostra);
    (void)p;
    if (FDip.Dialogo && FDip.Dialogo->Execute(s, destinazione) && !destinazione.isEmpty()) {
        // The page on show, copied whole over the chosen file.
        QString errore;
        QFile f(sorgente);
        if (sorgente.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            errore = sorgente.isEmpty() ? u"La pagina non è ancora pronta."_s : f.errorString();
        } else {
            // Read completely before the destination is written, so the copy does not depend on
            // reading and writing in step.
            const QByteArray bytes = f.readAll();
            if (!P::ScriviUtf8(destinazione, QString::fromUtf8(bytes), false, &errore)) {
                // errore holds the file system's reason
            } else {
                errore.clear();
            }
        }
        if (!errore.isEmpty())
            Mostra_Messaggio(u"Non è stato possibile salvare la pagina in \""_s + QDir::toNativeSeparators(destinazione) +
                             u"\":\n"_s + errore);
    }
    PortaInPrimoPiano();
}

// Exports the data behind the page, not its HTML. The work starts 80 ms after the tap; further
// taps are ignored until the dialog is done and the export has been started. The flag is shared
// with the grid print, so neither command starts while the other holds it.
void TFrame_ElencoClienti_HtmlBrowser::sbtnCmd_ExportAsCSVClick() {
    if (FButtonClickTimerExecuting) return;
    FButtonClickTimerExecuting = true;
    TTimerOneShot::Start(80, this, [this] {
        // Fixed before the dialog, so that the suggested file name and the data written belong to
        // the same page.
        const M page = FMostra;
        auto fine = [this] { FButtonClickTimerExecuting = false; };
        TSaveFileDialogSettings s = TCSVSaveDialogHelper::GetDialog();
        s.Title = u"Esporta dati"_s;
        s.Filter = u"csv|*.csv"_s;
        s.FilterIndex = 1;
        s.DefaultExt = u"csv"_s;
        s.FileName = page == M::vid_GuestList_withBookingSlotsRows       ? u"Ospiti presenti e attesi.csv"_s
                     : page == M::TabellaHtml_Clienti_OrdinatiPerPosto ? u"Posti occupati.csv"_s
                                                                        : u"PostiLiberi.csv"_s;
        QString path;
        if (!FDip.Dialogo || !FDip.Dialogo->Execute(s, path) || path.isEmpty()) {
            PortaInPrimoPiano();
            fine();
            return;
        }
        QPointer<TFrame_ElencoClienti_HtmlBrowser> self(this);
        // Brings the outcome from the worker to the main thread, where widgets may be used.
        // Success only raises the window; failure also shows the reason, if there is one. If the
        // frame has gone in the meantime, nothing happens.
        auto riporta = [self](bool a_ok, QString a_errore) {
            QMetaObject::invokeMethod(
                qApp,
                [self, a_ok, a_errore] {
                    if (!self) return;
                    self->PortaInPrimoPiano();
                    if (!a_ok)
                        self->Mostra_Messaggio(u"Si è verificato un errore: Esportazione non riuscita."_s +
                                               (a_errore.isEmpty() ? QString() : u"\n\n"_s + a_errore));
                },
                Qt::QueuedConnection);
        };
        if (page == M::vid_GuestList_withBookingSlotsRows) {
            // The copied pointer keeps the list alive for the worker, even if Prepara replaces the
            // field during the export.
            auto lista = FGuestList_inObservedDate;
            QThreadPool::globalInstance()->start([lista, path, riporta] {
                QString errore;
                TGuestList_inObservedDate_CSVHelper h;
                const bool ok = h.SaveToFile(path, lista.get(), nullptr, &errore);
                riporta(ok, errore);
            });
        } else if (page == M::TabellaHtml_Clienti_OrdinatiPerPosto) {
            auto lista = FBusySlot_Resources_Customer_ListModel;
            QThreadPool::globalInstance()->start([lista, path, riporta] {
                QString errore;
                TBusySlot_Resources_Customer_CSV_Helper h;
                const bool ok = h.SaveToFile(path, lista.get(), nullptr, &errore);
                riporta(ok, errore);
            });
        } else if (page == M::TabellaHtml_GrigliaConNomiDeiClienti) {
            QString errore;
            // The text is ready in memory, so it is written here on the main thread and the
            // outcome is reported without riporta.
            if (!P::ScriviUtf16LE(path, FGrigliaConNomiClienti_CSV, &errore))
                Mostra_Messaggio(u"Si è verificato un errore: Esportazione non riuscita.\n\n"_s + errore);
            PortaInPrimoPiano();
        }
        fine();
    });
}

// Prints the free spots of the table in a worker thread and does nothing while there is no spots
// model, as before the first result arrives or after closing.
void TFrame_ElencoClienti_HtmlBrowser::sbtn_TabellaPosti_StampaLiberiClick() {
    auto modello = FTabellaPostiLiberiOccupati_Model;
    if (!modello) return;
    // A copy of the function, so the worker does not have to reach into the frame, which may be
    // destroyed while it prints.
    auto stampa = FDip.StampaPostiLiberi;
    QPointer<TFrame_ElencoClienti_HtmlBrowser> self(this);
    // The print keeps its own model: a new preparation meanwhile does not free it.
    QThreadPool::globalInstance()->start([self, modello, stampa] {
        QString errore;
        bool ok = false;
        try {
            ok = stampa && stampa(modello->GetTitle_OneLine(),
                                  modello->ToArray(TTabellaCelleLibereOccupate_Quale_Enum::tcloq_SoloLibere), errore);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, ok, errore] {
                if (!self) return;
                self->PortaInPrimoPiano();
                // A print cancelled by the user also comes back as not ok, so it is told apart by
                // its error text and passes without a message.
                if (!ok && !TPrinterLayer::IsCancelled(errore)) self->Mostra_Messaggio(u"Errore di stampa.\n\n"_s + errore);
            },
            Qt::QueuedConnection);
    });
}

// Prints the grid in a worker thread with the configured sheets. Unlike the CSV export, it holds
// the click flag until the outcome is back on the main thread, so a second print or an export
// cannot start during the print.
void TFrame_ElencoClienti_HtmlBrowser::sbtnStampaPostiLiberiClick() {
    if (FButtonClickTimerExecuting) return;
    FButtonClickTimerExecuting = true;
    auto griglia = FGrigliaArrediModel_Weak;
    // On page 3 this is true and the print is limited to free spots; on page 4 it is false. It is
    // read here because the worker must not read FMostra while the user changes page.
    const bool soloLiberi = FMostra != M::TabellaHtml_GrigliaConAssets;
    QPointer<TFrame_ElencoClienti_HtmlBrowser> self(this);
    QThreadPool::globalInstance()->start([self, griglia, soloLiberi] {
        QString errore;
        bool ok = false;
        try {
            if (!griglia) errore = u"Non è possibile stampare: modello assente."_s;
            else ok = griglia->Print_UseCfg(soloLiberi, errore);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, ok, errore] {
                if (!self) return;
                self->PortaInPrimoPiano();
                if (!ok && !TPrinterLayer::IsCancelled(errore)) self->Mostra_Messaggio(u"Errore di stampa.\n\n"_s + errore);
                // Released only when the message call has returned, and reached after exceptions
                // too, since the worker catches standard ones and still posts its outcome.
                self->FButtonClickTimerExecuting = false;
            },
            Qt::QueuedConnection);
    });
}

// The parent window's close button takes the same path, so it obeys the same two conditions.
void TFrame_ElencoClienti_HtmlBrowser::PremutoPulsanteChiudiNellaFormParent() { sbtnToolbarCancelClick(); }

// First step of closing: a tap is ignored while a page loads or a close is already under way. The
// next step follows after 120 ms in Chiudi_Passo, and Chiudi_Fine ends the sequence.
void TFrame_ElencoClienti_HtmlBrowser::sbtnToolbarCancelClick() {
    if (FWB_LoadInCorso || FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    TTimerOneShot::Start(120, this, [this] { Chiudi_Passo(); });
}

void TFrame_ElencoClienti_HtmlBrowser::Chiudi_Passo() {
    // Only the frame's own references go. A page task or print still running holds its copies, so
    // the models live until it ends.
    FGrigliaArrediModel_Weak.reset();
    FTabellaPostiLiberiOccupati_Model.reset();
    // No page was ever loaded, so there is nothing to blank and the close can end at once.
    if (!FWB) {
        Chiudi_Fine();
        return;
    }
    try {
        QString errore;
        const QString vuota = FilePrivato(u"Empty.html"_s, errore);
        // Written only if it is not there yet. A failed write is ignored, since a file that cannot
        // be opened below also gives a blank view.
        if (!vuota.isEmpty() && !QFileInfo::exists(vuota)) (void)P::ScriviUtf8(vuota, u"<html></html>"_s, false);
        FWB_LoadInCorso = true;
        // A new token also stops a page load that is still queued, which could otherwise fill the
        // view again during the close.
        const int64_t token = ++FLoadToken;
        // The blank page loads at the next turn; the close goes on when it has, or after the
        // longest wait, whichever comes first (the token makes the second a no-op).
        QTimer::singleShot(0, this, [this, token, vuota] {
            if (token != FLoadToken || !FWB) return;
            QFile f(vuota);
            FWB->setHtml(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
            // Moves the token on so that the waiting timer finds a different number. If the close
            // took token 7, it is 8 from here, and the timer, still holding 7, returns without
            // calling Chiudi_Fine again.
            ++FLoadToken;
            ++FDebug_OnEndCount;
            Chiudi_Fine();
        });
        // The wait is at least 1 ms. The lower limit comes before the conversion to unsigned,
        // where -5 would turn into 4294967291 ms and the fallback would practically never come.
        TTimerOneShot::Start(uint32_t(std::max(1, FDip.AttesaChiusura_ms)), this, [this, token] {
            if (token != FLoadToken) return;
            ++FLoadToken;
            Chiudi_Fine();
        });
    } catch (...) {
        // The close must end even when the blank page fails, otherwise the owner would never be
        // told and the frame would stay open.
        Chiudi_Fine();
    }
}

// Last step of closing. FChiusuraInCorso stays set, so more taps on close and late page results
// are ignored until Prepara clears it.
void TFrame_ElencoClienti_HtmlBrowser::Chiudi_Fine() {
    FWB_LoadInCorso = false;
    txtToolbarTopTitle->clear();
    // The callback comes last, after the frame's own state is settled, and no member is used once
    // it returns.
    if (FOnCloseProc) FOnCloseProc();
}

// Releases the close callback and models ahead of destruction; the destructor calls it as well,
// and a second call changes nothing. With the callback gone, a close step still pending can no
// longer call into the owner.
void TFrame_ElencoClienti_HtmlBrowser::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    FBusySlot_Resources_Customer_ListModel.reset();
    FTabellaPostiLiberiOccupati_Model.reset();
    FGrigliaArrediModel_Weak.reset();
}
