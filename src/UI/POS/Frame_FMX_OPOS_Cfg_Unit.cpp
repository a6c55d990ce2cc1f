/*
 * Edits the receipt printer's configuration and the fixed text rows of the ticket on four tabbed
 * pages. The constructor builds the widgets; Prepare then empties them, reads both stored models
 * on a pool task and lets ShowModels fill the fields. Saving and the demo print go the other way:
 * ViewToModel checks the fields on the main thread, a pool task writes them over the stored
 * configuration, and the outcome returns to the main thread. FBusy counts the tasks under way, and
 * the command buttons do nothing until it is back to zero.
 */
#include "UI/POS/Frame_FMX_OPOS_Cfg_Unit.h"

#include <QFontMetrics>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/POS/Frame_ESCPOS_Images_Unit.h"
#include "UI/POS/TRectangleButtonController_Unit.h"
#include "Printing/TOPOSDeviceInfo_Unit.h"
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Printing/TePOS_Print_Unit.h"
#include "Printing/TicketPrinter_Invio_Unit.h"
#include "Printing/TicketPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLayoutInfo = u"Verranno stampati soltanto i campi compilati.\n\nDigitare il solo carattere SPAZIO per stampare un rigo vuoto."_s;
// The general text, shown for the OPOS driver, the virtual port and no choice at all; the two
// network kinds have their own texts below.
const QString kPrinterInfo =
    u"Utilizzare il software di configurazione della stampante per l'abbinamento della porta virtuale verso l'ingresso effettivo, ad esempio "
    u"USB o indirizzo IP della stampante.\n\nConsultare il manuale illustrato per istruzioni passo-passo."_s;
const QString kPrinterInfo_TCP =
    u"La ricevuta viene inviata direttamente alla stampante di rete, sulla sua porta TCP (di solito 9100).\n\n"
    u"Assegnare alla stampante un indirizzo IP fisso, ad esempio con il software di configurazione della stampante."_s;
const QString kPrinterInfo_EPOS =
    u"La ricevuta viene inviata al servizio ePOS-Print della stampante Epson di rete.\n\n"
    u"Il servizio deve essere attivo nella configurazione web della stampante; il Device ID è di solito \"local_printer\"."_s;

QLabel* Label(const QString& a_text, QWidget* a_parent, int a_size = 14, bool a_wrap = false) {
    // The label's own font is copied and only its pixel size changed, so the family and weight
    // stay those of the application.
    auto* l = new QLabel(a_text, a_parent);
    QFont f = l->font();
    f.setPixelSize(a_size);
    l->setFont(f);
    l->setWordWrap(a_wrap);
    return l;
}

QFrame* Panel(QWidget* a_parent) {
    auto* p = new QFrame(a_parent);
    p->setObjectName(u"panel"_s);
    // The rule is tied to the object name because QLabel derives from QFrame: a plain QFrame rule
    // would also paint each label inside the panel.
    p->setStyleSheet(u"QFrame#panel { background: rgba(0, 176, 240, 9); border-radius: 4px; }"_s);
    return p;
}

// Runs a_work on a pool task and a_done with its result on the main thread, while a_self lives.
template <typename R>
void RunOnPool(QObject* a_self, std::function<R()> a_work, std::function<void(R)> a_done) {
    // A guarded pointer, since the frame may be closed while the task is running; it turns null
    // when the object is destroyed and a_done is then dropped.
    QPointer<QObject> self(a_self);
    QThreadPool::globalInstance()->start([self, work = std::move(a_work), done = std::move(a_done)]() mutable {
        // The result starts as a default R and stays so when a_work throws. a_done runs all the
        // same, which the callers need in order to count FBusy down. For the demo print this means
        // Ok false and an empty Error: the text says it was not sent and no dialog opens.
        auto result = std::make_shared<R>();
        try {
            *result = work();
        } catch (...) {
        }
        if (!self) return;
        // The call is queued to the frame's thread, so a_done may touch widgets, which a_work must
        // not do.
        QMetaObject::invokeMethod(
            self.data(), [self, result, done = std::move(done)]() mutable {
                if (!self) return;
                try {
                    // An exception from a_done becomes a message here, because it must not travel
                    // into Qt's event loop.
                    done(std::move(*result));
                } catch (const std::exception& e) {
                    TDialogService::Get()->MostraMessaggio(QString::fromUtf8(e.what()));
                }
            },
            Qt::QueuedConnection);
    });
}

// What Prepare's task brings back. Either pointer may be null, and ShowModels copes with each one
// being absent on its own.
struct TLoaded {
    std::shared_ptr<TPrintTicket_Model> Model;
    std::shared_ptr<TPrinterServer_ServerSide_Cfg> Cfg;
};

// The outcome of a demo print. Ok stays false on every early return, and Error then holds the
// complete text for the dialog, its heading included.
struct TSaved {
    bool Ok = false;
    QString Error;
    bool Validation = false;
    QString Destinazione;  // where the demo went, as the operator wrote it
};

// The printer, address or port a configuration prints to.
QString DestinazioneDi(const TPrinterServer_ServerSide_Cfg& a_cfg) {
    switch (a_cfg.PrintMode) {
        case TPrintModes::kSpooler: return a_cfg.LogicalDeviceName;
        case TPrintModes::kRawTCP:
            return a_cfg.NetworkPort > 0 ? a_cfg.NetworkAddress + u':' + QString::number(a_cfg.NetworkPort) : a_cfg.NetworkAddress;
        case TPrintModes::kEPOSPrint: return a_cfg.NetworkAddress;
        case TPrintModes::kVirtualPort: return a_cfg.VirtualCOMPortName;
        default: return QString();
    }
}

// Writes the screen's fields over the stored configuration, read again here so that what the screen
// does not show is kept. Runs on the pool task.
bool WriteViewCfgOverStored(const TPrinterServer_ServerSide_Cfg& a_view, QString& a_error) {
    // When no stored configuration can be read, the fields go over a newly made one. A field added
    // to this screen must also be added to the copies below, or its new value is lost on saving.
    QString readErr;
    auto fresh = TPrinterServer_ServerSide_Cfg_Repository::Read(readErr);
    if (!fresh) fresh = std::make_unique<TPrinterServer_ServerSide_Cfg>();
    fresh->PrintMode = a_view.PrintMode;
    fresh->LogicalDeviceName = a_view.LogicalDeviceName;
    fresh->VirtualCOMPortName = a_view.VirtualCOMPortName;
    fresh->NetworkAddress = a_view.NetworkAddress;
    fresh->NetworkPort = a_view.NetworkPort;
    fresh->EPOSDeviceId = a_view.EPOSDeviceId;
    fresh->ReceiptCopies_SystemPrinter = a_view.ReceiptCopies_SystemPrinter;
    fresh->PrinterColumnCount = a_view.PrinterColumnCount;
    fresh->UsaSimboloEuro = a_view.UsaSimboloEuro;
    fresh->TopLogoKey1 = a_view.TopLogoKey1;
    fresh->TopLogoKey2 = a_view.TopLogoKey2;
    return TPrinterServer_ServerSide_Cfg_Repository::Write(fresh.get(), a_error);
}

}  // namespace

// Builds the pages, fills the logo combos and connects the signals, but reads no file. The print
// mode combo stays empty until Prepare fills it, so Prepare has to run before the frame can be
// used.
TFrame_FMX_OPOS_Cfg::TFrame_FMX_OPOS_Cfg(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_FMX_OPOS_Cfg"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_FMX_OPOS_Cfg { background: white; }"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header band.
    auto* header = new QWidget(this);
    header->setFixedHeight(64);
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(u"background: #00B0F0;"_s);
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(12, 0, 12, 0);
    auto* pic = new QLabel(header);
    // The picture comes from the shared frame, which is created here if no screen has asked for it
    // before. An unknown name gives a null image, and the label is then just empty.
    pic->setPixmap(QPixmap::fromImage(TFrame_ESCPOS_Images::Instance()->Bitmap(u"img_printer_black_48dp"_s)));
    pic->setStyleSheet(u"background: white; border-radius: 6px; padding: 2px;"_s);
    auto* title = Label(u"Configura stampante ESC/POS"_s, header, 18);
    title->setStyleSheet(u"color: white; background: transparent;"_s);
    hl->addWidget(pic);
    hl->addSpacing(12);
    hl->addWidget(title, 1);
    root->addWidget(header);

    // Tab bar.
    auto* tabBand = new QWidget(this);
    tabBand->setFixedHeight(57);
    tabBand->setAttribute(Qt::WA_StyledBackground, true);
    tabBand->setObjectName(u"TabBand"_s);
    tabBand->setStyleSheet(u"#TabBand { background: #F0FCFF; }"_s);
    auto* tbl = new QHBoxLayout(tabBand);
    tbl->setContentsMargins(0, 4, 0, 4);
    pbTabs = new QWidget(tabBand);
    pbTabs->setObjectName(u"pbTabs"_s);
    pbTabs->setFixedSize(584, 49);
    tbl->addStretch();
    tbl->addWidget(pbTabs);
    tbl->addStretch();
    root->addWidget(tabBand);

    tc = new QStackedWidget(this);
    root->addWidget(tc, 1);

    // Page: printer.
    tiSelectPrinter = new QWidget(tc);
    {
        auto* pl = new QHBoxLayout(tiSelectPrinter);
        pl->setContentsMargins(16, 16, 16, 16);
        pl->setSpacing(16);
        auto* left = Panel(tiSelectPrinter);
        auto* ll = new QVBoxLayout(left);
        ll->addWidget(Label(u"Connessione"_s, left, 16));
        cbPrintMode = new QComboBox(left);
        cbPrintMode->setObjectName(u"cbPrintMode"_s);
        ll->addWidget(cbPrintMode);
        txtPrinterInfo = Label(QString(), left, 12, true);
        ll->addWidget(txtPrinterInfo);
        txtPrinterNameHeader = Label(u"Stampante da utilizzare"_s, left, 14);
        ll->addWidget(txtPrinterNameHeader);
        auto* nameRow = new QHBoxLayout();
        edtPrinterName_or_VirtualPort = new QLineEdit(left);
        edtPrinterName_or_VirtualPort->setMaxLength(60);
        sbtnPrinterNameSearch = new QToolButton(left);
        sbtnPrinterNameSearch->setText(u"…"_s);
        nameRow->addWidget(edtPrinterName_or_VirtualPort, 1);
        nameRow->addWidget(sbtnPrinterNameSearch);
        ll->addLayout(nameRow);
        txtPrinterPortHeader = Label(u"Porta TCP:"_s, left, 14);
        ll->addWidget(txtPrinterPortHeader);
        edtPrinterPort = new QLineEdit(left);
        edtPrinterPort->setObjectName(u"edtPrinterPort"_s);
        edtPrinterPort->setMaxLength(5);
        edtPrinterPort->setPlaceholderText(u"9100"_s);
        // The pattern admits digits only but still lets 0 or 99999 through; ViewToModel checks the
        // range 1 to 65535.
        edtPrinterPort->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,5}"_s), edtPrinterPort));
        ll->addWidget(edtPrinterPort);
        txtEposDeviceIdHeader = Label(u"Device ID ePOS-Print:"_s, left, 14);
        ll->addWidget(txtEposDeviceIdHeader);
        edtEposDeviceId = new QLineEdit(left);
        edtEposDeviceId->setObjectName(u"edtEposDeviceId"_s);
        edtEposDeviceId->setMaxLength(60);
        // The placeholder is also the meaning of an empty field: ViewToModel stores this name as
        // an empty string, and ShowModels then shows the placeholder again.
        edtEposDeviceId->setPlaceholderText(u"local_printer"_s);
        ll->addWidget(edtEposDeviceId);
        ll->addStretch();
        auto* right = Panel(tiSelectPrinter);
        auto* rl = new QVBoxLayout(right);
        rl->addWidget(Label(u"Lunghezza del foglio in caratteri"_s, right, 16));
        edtPrintLen = new QLineEdit(right);
        edtPrintLen->setMaxLength(4);
        edtPrintLen->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), edtPrintLen));
        rl->addWidget(edtPrintLen);
        TKitRettangoloArrotondato* r = nullptr;
        QLabel* t = nullptr;
        // MakeButton fills r and t with the button's rectangle and caption, so it has to come
        // before the Add call that hands them to the controller. The button starts as a child of
        // the frame and is moved to its panel on the next line; its rectangle and caption move
        // with it.
        btnStampaDemo = MakeButton(u"Stampa demo"_s, 160, 44, r, t);
        btnStampaDemo->setParent(right);
        rl->addWidget(btnStampaDemo, 0, Qt::AlignLeft);
        // What became of the last demo print: on its way, sent, or not sent.
        txtEsitoStampaDemo = Label(QString(), right, 13, true);
        txtEsitoStampaDemo->setObjectName(u"txtEsitoStampaDemo"_s);
        rl->addWidget(txtEsitoStampaDemo);
        txtInfoNomeStampante = Label(QString(), right, 12, true);
        txtInfoNomeStampante->setStyleSheet(u"color: red;"_s);
        rl->addWidget(txtInfoNomeStampante);
        chkUsaEuro = new QCheckBox(u"Usa simbolo € (Euro)"_s, right);
        // Hidden, yet still loaded by ShowModels and read by ViewToModel, so the stored choice
        // passes through a save unchanged.
        chkUsaEuro->hide();
        rl->addWidget(chkUsaEuro);
        rl->addSpacing(12);
        chkCopieSuStampanteDiSistema = new QCheckBox(u"Ricevute della scheda e dei pagamenti\nsulla stampante di sistema"_s, right);
        chkCopieSuStampanteDiSistema->setObjectName(u"chkCopieSuStampanteDiSistema"_s);
        chkCopieSuStampanteDiSistema->setToolTip(
            u"Non selezionato: le ricevute stampate dalla scheda della prenotazione e dai pagamenti escono su questa stampante.\n"
            u"Selezionato: escono come pagine sulla stampante di sistema."_s);
        rl->addWidget(chkCopieSuStampanteDiSistema);
        rl->addStretch();
        pl->addWidget(left, 1);
        pl->addWidget(right, 1);
        // The controller is made with the first page because the demo button is the first one
        // added; the click handler and the two bottom buttons follow once the bottom band exists.
        FButtonsController = std::make_unique<TRectangleButtonControllers>();
        // The returned button is kept so that SaveAndPrintDemo can disable it while the demo is on
        // its way.
        FDemoButton = FButtonsController->Add(int32_t(TButtonId::bid_SaveAndPrintDemo),
                                TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId::csfrb_Gray), btnStampaDemo, r, t);
    }
    tc->addWidget(tiSelectPrinter);

    // Page: logo.
    tiTopLogo = new QWidget(tc);
    {
        auto* g = new QGridLayout(tiTopLogo);
        g->setContentsMargins(16, 16, 16, 16);
        g->addWidget(Label(u"Stampa immagine Logo"_s, tiTopLogo, 16), 0, 0, 1, 2);
        g->addWidget(Label(u"Codice 1"_s, tiTopLogo), 1, 0);
        g->addWidget(Label(u"Codice 2"_s, tiTopLogo), 1, 1);
        cbTopLogoK1 = new QComboBox(tiTopLogo);
        cbTopLogoK2 = new QComboBox(tiTopLogo);
        g->addWidget(cbTopLogoK1, 2, 0);
        g->addWidget(cbTopLogoK2, 2, 1);
        txtTopLogoInfo = Label(QString(), tiTopLogo, 12, true);
        g->addWidget(txtTopLogoInfo, 3, 0, 1, 2);
        // The empty fifth row takes all the spare height and keeps the logo controls at the top of
        // the page.
        g->setRowStretch(4, 1);
    }
    tc->addWidget(tiTopLogo);

    // Page: rows at the top.
    tiLayoutTop = new QWidget(tc);
    {
        auto* v = new QVBoxLayout(tiLayoutTop);
        v->setContentsMargins(16, 12, 16, 12);
        const QStringList prompts = {u"Esempio: Nome azienda"_s,  u"Esempio: Nome azienda rigo 2"_s, u"Esempio: Via"_s,
                                     u"Esempio: CAP Città Prov"_s, u"Esempio: Tel, Cell"_s,           u"Esempio: email"_s,
                                     u"Esempio: indirizzo web"_s,  u"Esempio: Partita IVA"_s};
        // Eight rows, matching both the prompts above and the title rows that ShowModels reads and
        // SaveAndClose writes by index; all these loops must change together.
        for (int i = 0; i < 8; ++i) {
            edtTitleRow[size_t(i)] = new QLineEdit(tiLayoutTop);
            edtTitleRow[size_t(i)]->setPlaceholderText(prompts[i]);
            v->addWidget(edtTitleRow[size_t(i)]);
        }
        txtLayoutTop_Info = Label(QString(), tiLayoutTop, 12, true);
        v->addWidget(txtLayoutTop_Info);
        v->addStretch();
    }
    tc->addWidget(tiLayoutTop);

    // Page: rows at the bottom.
    tiLayoutBottom = new QWidget(tc);
    {
        auto* v = new QVBoxLayout(tiLayoutBottom);
        v->setContentsMargins(16, 12, 16, 12);
        for (int i = 0; i < 3; ++i) {
            edtSalutiRow[size_t(i)] = new QLineEdit(tiLayoutBottom);
            v->addWidget(edtSalutiRow[size_t(i)]);
        }
        edtSalutiRow[0]->setPlaceholderText(u"Esempio: Grazie per averci preferito"_s);
        txtLayoutBottom_Info = Label(QString(), tiLayoutBottom, 12, true);
        v->addWidget(txtLayoutBottom_Info);
        v->addStretch();
    }
    tc->addWidget(tiLayoutBottom);

    // Bottom band.
    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(60);
    bottom->setAttribute(Qt::WA_StyledBackground, true);
    // The band's own colour only: a plain rule would also paint the buttons inside it.
    bottom->setObjectName(u"BottomBand"_s);
    bottom->setStyleSheet(u"#BottomBand { background: #F2F6F0; }"_s);
    auto* bl = new QHBoxLayout(bottom);
    bl->setContentsMargins(0, 8, 0, 8);
    auto* group = new QWidget(bottom);
    // 361 pixels for two buttons of 140 leave 81 between them, and the stretches on both sides
    // keep the pair centred in the band.
    group->setFixedSize(361, 44);
    auto* gl = new QHBoxLayout(group);
    gl->setContentsMargins(0, 0, 0, 0);
    TKitRettangoloArrotondato* rA = nullptr;
    QLabel* tA = nullptr;
    TKitRettangoloArrotondato* rS = nullptr;
    QLabel* tS = nullptr;
    btnAnnulla = MakeButton(u"Annulla"_s, 140, 44, rA, tA);
    btnSalva = MakeButton(u"Salva"_s, 140, 44, rS, tS);
    btnAnnulla->setParent(group);
    btnSalva->setParent(group);
    gl->addWidget(btnAnnulla);
    gl->addStretch();
    gl->addWidget(btnSalva);
    bl->addStretch();
    bl->addWidget(group);
    bl->addStretch();
    root->addWidget(bottom);

    // The OPOS search pop-up; never offered on this system (no OPOS devices).
    PopupOPOSPrinters = new QFrame(this);
    PopupOPOSPrinters->setFrameShape(QFrame::StyledPanel);
    PopupOPOSPrinters->setFixedSize(281, 385);
    PopupOPOSPrinters->setAutoFillBackground(true);
    {
        auto* v = new QVBoxLayout(PopupOPOSPrinters);
        v->addWidget(Label(u"Seleziona una Stampante OPOS"_s, PopupOPOSPrinters, 14));
        lvOPOSPrinters = new QListWidget(PopupOPOSPrinters);
        v->addWidget(lvOPOSPrinters, 1);
        // The state text is a child of the list itself, so it lies over the rows and needs no
        // place in the layout.
        txtOPOSPrintersListStateText = Label(QString(), lvOPOSPrinters, 12, true);
    }
    // The pop-up is a child outside the main layout. Without this call it would appear together
    // with the frame.
    PopupOPOSPrinters->hide();

    // 1. Help texts.
    txtPrinterInfo->setText(kPrinterInfo);
    txtTopLogoInfo->setText(
        u"Il Logo viene stampato come primo elemento del biglietto.\n\nIl Logo deve essere prima memorizzato nella stampante, tramite l'apposito "
        u"programma fornito dal produttore della stampante."_s);
    txtLayoutTop_Info->setText(kLayoutInfo);
    txtLayoutBottom_Info->setText(txtLayoutTop_Info->text());

    // 2. Tab bar.
    FTabButtonsController = std::make_unique<TButtons_PaintBoxController>(pbTabs, TButtons_PaintBoxController_ButtonStyle::bpbcbs_Toolbar);
    // Pages are found by the index that Add returned, not by their position in the stack. The
    // handler reads those members when it runs, which is why it can be installed before they are
    // assigned.
    FTabButtonsController->SetOnSelectionChangedProc([this](int32_t a_index) {
        if (a_index == FTabIndex_Printer) tc->setCurrentWidget(tiSelectPrinter);
        else if (a_index == FTabIndex_TopLogo) tc->setCurrentWidget(tiTopLogo);
        else if (a_index == FTabIndex_LayoutTop) tc->setCurrentWidget(tiLayoutTop);
        else if (a_index == FTabIndex_LayoutBottom) tc->setCurrentWidget(tiLayoutBottom);
    });
    FTabIndex_Printer = FTabButtonsController->Add(u"Stampante da utilizzare"_s, 0, 0);
    FTabIndex_TopLogo = FTabButtonsController->Add(u"Personalizza Logo"_s, 0, 0);
    FTabIndex_LayoutTop = FTabButtonsController->Add(u"Personalizza in alto"_s, 0, 0);
    FTabIndex_LayoutBottom = FTabButtonsController->Add(u"Personalizza in basso"_s, 0, 0);
    {
        // Wide enough for four equal tabs holding the longest title in the tabs' font (14 pixels),
        // 584 pixels at least.
        QFont f = pbTabs->font();
        f.setPixelSize(14);
        const QFontMetricsF fm(f);
        qreal longest = 0;
        for (const QString& title : {u"Stampante da utilizzare"_s, u"Personalizza Logo"_s, u"Personalizza in alto"_s, u"Personalizza in basso"_s})
            longest = qMax(longest, fm.horizontalAdvance(title));
        // Each tab gets the longest title plus 18 pixels, and 2 are added for the whole bar. A
        // title of 120 gives 4 * 138 + 2 = 554, so the minimum of 584 holds; one of 150 gives 674.
        pbTabs->setFixedWidth(qMax(584, int(4 * (longest + 18)) + 2));
    }
    FTabButtonsController->PrepareViewItems();

    // 3. Command buttons: the action runs after the click has been handled.
    FButtonsController->OnClick = [this](int32_t a_tag) {
        QMetaObject::invokeMethod(this, [this, a_tag] { OnButton(a_tag); }, Qt::QueuedConnection);
    };
    FButtonsController->Add(int32_t(TButtonId::bid_CancelAndClose),
                            TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId::csfrb_Orange_ChiaroPerPulsanteCancel),
                            btnAnnulla, rA, tA);
    FButtonsController->Add(int32_t(TButtonId::bid_SaveAndClose), TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId::csfrb_Blue),
                            btnSalva, rS, tS);

    // 4. Logo key combos: "Non stampare" then 32..126.
    auto fillKeys = [](QComboBox* a_cb, QMap<int, int32_t>& a_rowToValue, QMap<int32_t, int>& a_valueToRow) {
        const QSignalBlocker block(a_cb);
        a_cb->clear();
        a_rowToValue.clear();
        a_valueToRow.clear();
        a_cb->addItem(u"Non stampare"_s);
        a_rowToValue.insert(0, 0);
        a_valueToRow.insert(0, 0);
        for (int k = 32; k <= 126; ++k) {
            const int row = a_cb->count();
            a_cb->addItem(QString::number(k));
            a_rowToValue.insert(row, k);
            a_valueToRow.insert(k, row);
        }
    };
    fillKeys(cbTopLogoK1, FDict_TopLogoK1_RowIndex_Value, FDict_TopLogoK1_Value_RowIndex);
    fillKeys(cbTopLogoK2, FDict_TopLogoK2_RowIndex_Value, FDict_TopLogoK2_Value_RowIndex);

    // The update is queued, so it runs after the combo has finished its own change, and it reads
    // the selection current at that moment. Code that blocks the combo's signals has to call
    // UpdatePrinterNameHeader itself.
    auto queuedHeader = [this] { QMetaObject::invokeMethod(this, [this] { UpdatePrinterNameHeader(); }, Qt::QueuedConnection); };
    connect(cbPrintMode, &QComboBox::currentIndexChanged, this, queuedHeader);
    connect(cbTopLogoK1, &QComboBox::currentIndexChanged, this, queuedHeader);
    connect(cbTopLogoK2, &QComboBox::currentIndexChanged, this, queuedHeader);
    connect(edtPrinterName_or_VirtualPort, &QLineEdit::textChanged, this, [this] { OnPrinterNameChanged(); });
    connect(sbtnPrinterNameSearch, &QToolButton::clicked, this, [this] { OpenSearch(); });
    connect(lvOPOSPrinters, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        // The name is copied before queueing, since the list item may have been deleted by the
        // time the queued call runs, for instance by a clear of the list.
        const QString name = a_item ? a_item->text() : QString();
        QMetaObject::invokeMethod(
            this, [this, name] {
                edtPrinterName_or_VirtualPort->setText(name);
                PopupOPOSPrinters->hide();
            },
            Qt::QueuedConnection);
    });
    resize(800, 560);
}

TFrame_FMX_OPOS_Cfg::~TFrame_FMX_OPOS_Cfg() {
    // Both controllers were given child widgets of this frame, so they are released here, before
    // the QWidget base deletes the children.
    FButtonsController.reset();
    FTabButtonsController.reset();
}

// Makes a button out of a plain container with a rounded rectangle and a caption. It reacts to
// clicks only once the caller has passed all three to the buttons controller.
QWidget* TFrame_FMX_OPOS_Cfg::MakeButton(const QString& a_text, int a_w, int a_h, TKitRettangoloArrotondato*& a_rect, QLabel*& a_label) {
    auto* container = new QWidget(this);
    container->setFixedSize(a_w, a_h);
    container->setCursor(Qt::PointingHandCursor);
    a_rect = new TKitRettangoloArrotondato(container);
    a_rect->setGeometry(0, 0, a_w, a_h);
    // Created after the rectangle, so it is stacked above it and the caption stays readable.
    a_label = new QLabel(a_text, container);
    a_label->setGeometry(0, 0, a_w, a_h);
    a_label->setAlignment(Qt::AlignCenter);
    QFont f = a_label->font();
    f.setPixelSize(18);
    a_label->setFont(f);
    return container;
}

// Brings the frame to its opening state and starts the load. It may be called again on the same
// frame: everything shown is cleared first, and a load from an earlier call is ignored when it
// arrives.
void TFrame_FMX_OPOS_Cfg::Prepare() {
    FTabButtonsController->SetSelectedIndex(FTabIndex_Printer);
    tc->setCurrentWidget(tiSelectPrinter);
    {
        // Without the blocker, clearing and refilling the combo would queue header updates for
        // choices the operator never made.
        const QSignalBlocker b1(cbPrintMode);
        cbPrintMode->clear();
        FDict_RowIndex_PrintMode.clear();
        FDict_PrintMode_RowIndex.clear();
        cbPrintMode->addItem(u"Driver OPOS"_s);
        // The two maps must stay inverse to each other, because rows do not follow the mode
        // numbers: rows 0, 1, 2, 3 are modes 1, 4, 2, 3. The second row, the virtual port, is
        // therefore mode 4.
        FDict_RowIndex_PrintMode.insert(0, 1);
        FDict_PrintMode_RowIndex.insert(1, 0);
        cbPrintMode->addItem(u"Porta virtuale"_s);
        FDict_RowIndex_PrintMode.insert(1, 4);
        FDict_PrintMode_RowIndex.insert(4, 1);
        cbPrintMode->addItem(u"Rete TCP (porta 9100)"_s);
        FDict_RowIndex_PrintMode.insert(2, 2);
        FDict_PrintMode_RowIndex.insert(2, 2);
        cbPrintMode->addItem(u"ePOS-Print (Epson di rete)"_s);
        FDict_RowIndex_PrintMode.insert(3, 3);
        FDict_PrintMode_RowIndex.insert(3, 3);
        // Adding an item to an empty combo selects it, so the choice is taken back: no mode may
        // look chosen before the stored one is known.
        cbPrintMode->setCurrentIndex(-1);
    }
    // Kept disabled until ShowModels has a configuration to show.
    cbPrintMode->setEnabled(false);
    edtPrinterName_or_VirtualPort->clear();
    edtPrinterPort->clear();
    edtEposDeviceId->clear();
    edtPrintLen->clear();
    chkUsaEuro->setChecked(false);
    chkCopieSuStampanteDiSistema->setChecked(false);
    for (QLineEdit* e : edtTitleRow) e->clear();
    for (QLineEdit* e : edtSalutiRow) e->clear();
    PopupOPOSPrinters->hide();
    txtInfoNomeStampante->clear();
    txtEsitoStampaDemo->clear();
    FButtonsController->Reset();
    FDeviceInfoList.reset();
    ++FBusy;
    // Each call takes the next number. If Prepare runs twice, the first task carries 1 while the
    // member already holds 2, so its result is dropped and cannot overwrite the newer one.
    const int generation = ++FLoadGeneration;
    RunOnPool<TLoaded>(
        this,
        [] {
            TLoaded l;
            // Reading both files belongs to the pool task; the widgets are not touched until the
            // second function runs on the main thread.
            l.Model = std::shared_ptr<TPrintTicket_Model>(TicketModel_LoadFromFile().release());
            QString err;
            l.Cfg = std::shared_ptr<TPrinterServer_ServerSide_Cfg>(TPrinterServer_ServerSide_Cfg_Repository::Read(err).release());
            return l;
        },
        [this, generation](TLoaded a_loaded) {
            // Counted down before the generation check, since a dropped load was counted too;
            // otherwise the command buttons would stay dead.
            --FBusy;
            if (generation != FLoadGeneration) return;
            // The frame keeps its own deep copies. A model that could not be loaded leaves a null
            // member, which ShowModels accepts.
            FTicketModel = a_loaded.Model ? a_loaded.Model->DeepClone() : nullptr;
            FCfgModel = a_loaded.Cfg ? a_loaded.Cfg->DeepClone() : nullptr;
            ShowModels();
        });
}

void TFrame_FMX_OPOS_Cfg::ShowModels() {
    // With no ticket model the rows are emptied, not left with earlier text.
    for (int i = 0; i < 8; ++i) edtTitleRow[size_t(i)]->setText(FTicketModel ? FTicketModel->Title.Rows[size_t(i)] : QString());
    for (int i = 0; i < 3; ++i) edtSalutiRow[size_t(i)]->setText(FTicketModel ? FTicketModel->ThankYou.Rows[size_t(i)] : QString());
    {
        const QSignalBlocker b1(cbPrintMode), b2(cbTopLogoK1), b3(cbTopLogoK2);
        if (FCfgModel) {
            // The mode is set before the printer name further down, because setting that text
            // fires OnPrinterNameChanged, which asks for the selected mode. A stored mode or key
            // missing from the maps gives row -1, a blank combo, which reads back as 0.
            cbPrintMode->setCurrentIndex(FDict_PrintMode_RowIndex.value(FCfgModel->PrintMode, -1));
            cbTopLogoK1->setCurrentIndex(FDict_TopLogoK1_Value_RowIndex.value(FCfgModel->TopLogoKey1, -1));
            cbTopLogoK2->setCurrentIndex(FDict_TopLogoK2_Value_RowIndex.value(FCfgModel->TopLogoKey2, -1));
        } else {
            cbPrintMode->setCurrentIndex(-1);
            cbTopLogoK1->setCurrentIndex(0);
            cbTopLogoK2->setCurrentIndex(0);
        }
    }
    // Called directly, because the blocker above kept the combo's own signal from queueing it.
    UpdatePrinterNameHeader();
    if (FCfgModel) {
        // Without a configuration the combo stays disabled on row -1. SelectedPrintMode is then 0,
        // so ViewToModel refuses both saving and the demo print.
        cbPrintMode->setEnabled(true);
        chkUsaEuro->setChecked(FCfgModel->UsaSimboloEuro);
        chkCopieSuStampanteDiSistema->setChecked(FCfgModel->ReceiptCopies_SystemPrinter);
        const int mode = FCfgModel->PrintMode;
        // One edit field serves every kind, so the stored mode decides which value fills it: the
        // logical name for 0 and 1, the port name for 4, the network address for 2 and 3.
        edtPrinterName_or_VirtualPort->setText(mode == 0 || mode == 1 ? FCfgModel->LogicalDeviceName
                                               : mode == 4            ? FCfgModel->VirtualCOMPortName
                                               : mode == 2 || mode == 3 ? FCfgModel->NetworkAddress
                                                                        : QString());
        // A stored 0 is shown as an empty field, where the placeholder reads 9100.
        edtPrinterPort->setText(FCfgModel->NetworkPort > 0 ? QString::number(FCfgModel->NetworkPort) : QString());
        edtEposDeviceId->setText(FCfgModel->EPOSDeviceId);
        edtPrintLen->setText(FCfgModel->PrinterColumnCount > 0 ? QString::number(FCfgModel->PrinterColumnCount) : QString());
    }
    // A width of 0 or a missing configuration shows 48. That is real text, not a placeholder, so
    // saving without touching it stores 48.
    if (edtPrintLen->text().isEmpty()) edtPrintLen->setText(u"48"_s);
}

// 0 means that nothing is chosen: with no current row the index is -1, which is not in the map.
int32_t TFrame_FMX_OPOS_Cfg::SelectedPrintMode() const { return FDict_RowIndex_PrintMode.value(cbPrintMode->currentIndex(), 0); }

int32_t TFrame_FMX_OPOS_Cfg::SelectedKey(const QComboBox* a_combo) {
    const int row = a_combo->currentIndex();
    // Row 0 is "Non stampare" and -1 is no selection; both mean no key. Otherwise row 1 gives 32
    // and row 95 gives 126.
    if (row <= 0) return 0;
    return 31 + row;
}

// Adapts the shared name field and the fields around it to the selected mode. It never changes
// what was typed, so text entered under one mode is still there after switching to another.
void TFrame_FMX_OPOS_Cfg::UpdatePrinterNameHeader() {
    switch (SelectedPrintMode()) {
        case 1:
            txtPrinterNameHeader->setText(u"Nome della stampante:"_s);
            edtPrinterName_or_VirtualPort->setEnabled(true);
            edtPrinterName_or_VirtualPort->setPlaceholderText(u"Digitare nome LDN"_s);
            break;
        case 4:
            txtPrinterNameHeader->setText(u"Nome della porta virtuale:"_s);
            edtPrinterName_or_VirtualPort->setEnabled(true);
            edtPrinterName_or_VirtualPort->setPlaceholderText(u"Digitare ad esempio COM1"_s);
            break;
        case 2:
            txtPrinterNameHeader->setText(u"Indirizzo IP o nome di rete della stampante:"_s);
            edtPrinterName_or_VirtualPort->setEnabled(true);
            edtPrinterName_or_VirtualPort->setPlaceholderText(u"Digitare ad esempio 192.168.1.50"_s);
            break;
        case 3:
            txtPrinterNameHeader->setText(u"Indirizzo della stampante ePOS-Print:"_s);
            edtPrinterName_or_VirtualPort->setEnabled(true);
            edtPrinterName_or_VirtualPort->setPlaceholderText(u"Digitare ad esempio 192.168.1.50"_s);
            break;
        default:
            // With no mode chosen the name field is disabled, so the operator has to pick the
            // connection first.
            txtPrinterNameHeader->setText(u"Selezionare la modalità di stampa!"_s);
            edtPrinterName_or_VirtualPort->setEnabled(false);
            edtPrinterName_or_VirtualPort->setPlaceholderText(QString());
            break;
    }
    const int32_t mode = SelectedPrintMode();
    // The port belongs to raw TCP alone and the device id to ePOS-Print alone. A hidden field
    // keeps its text, and ViewToModel reads each one's value into the configuration only in its
    // own mode.
    txtPrinterPortHeader->setVisible(mode == 2);
    edtPrinterPort->setVisible(mode == 2);
    txtEposDeviceIdHeader->setVisible(mode == 3);
    edtEposDeviceId->setVisible(mode == 3);
    txtPrinterInfo->setText(mode == 2 ? kPrinterInfo_TCP : mode == 3 ? kPrinterInfo_EPOS : kPrinterInfo);
    // No OPOS devices on this system: the search is never offered.
    sbtnPrinterNameSearch->hide();
    sbtnPrinterNameSearch->setEnabled(false);
    txtPrinterInfo->show();
}

void TFrame_FMX_OPOS_Cfg::OnPrinterNameChanged() {
    // The spooler's renaming does not touch a network address.
    const int32_t mode = SelectedPrintMode();
    // A name such as "cassa-1" shows the hint for the OPOS driver or a virtual port; the same text
    // as a network host name does not. It is advice only and does not stop a save.
    if (mode != 2 && mode != 3 && edtPrinterName_or_VirtualPort->text().contains(u'-'))
        txtInfoNomeStampante->setText(
            u"Il nome della stampante contiene il carattere \"-\" (trattino).\nSe la stampa non riesce, verificare se il sistema di stampa ha "
            u"modificato il nome della stampante sostituendo il carattere \"-\" (trattino) con il carattere \"_\" (simbolo di sottolineatura).\n"_s);
    else
        txtInfoNomeStampante->clear();
}

void TFrame_FMX_OPOS_Cfg::OpenSearch() {
    if (SelectedPrintMode() != 1) return;
    lvOPOSPrinters->clear();
    FDict_RowIndex_LDN.clear();
    FDict_LDN_RowIndex.clear();
    txtOPOSPrintersListStateText->setText(u"Ricerca delle stampanti OPOS in corso.."_s);
    txtOPOSPrintersListStateText->show();
    // The offset is half of the pop-up's 281 x 385 pixels, so it opens centred on the search
    // button.
    PopupOPOSPrinters->move(sbtnPrinterNameSearch->mapTo(this, sbtnPrinterNameSearch->rect().center()) - QPoint(140, 192));
    PopupOPOSPrinters->show();
    PopupOPOSPrinters->raise();
    // This system enumerates no OPOS device: the list stays empty.
    FDeviceInfoList.reset();
    txtOPOSPrintersListStateText->clear();
    txtOPOSPrintersListStateText->hide();
}

// Reads the fields into a_cfg and stops at the first one that is not valid, with its message in
// a_errorText. The fields are written along the way, so after false a_cfg may be half filled and
// has to be thrown away; both callers pass a new object for that reason. A null a_cfg gives false
// with no message.
bool TFrame_FMX_OPOS_Cfg::ViewToModel(TPrinterServer_ServerSide_Cfg* a_cfg, QString& a_errorText) const {
    a_errorText.clear();
    if (!a_cfg) return false;
    const int32_t mode = SelectedPrintMode();
    if (mode == 0) {
        a_errorText = u"Selezionare la Modalità di stampa."_s;
        return false;
    }
    // The number from the combo's map is cast as it is, so the numbers in Prepare have to remain
    // those of TPrintMode.
    a_cfg->PrintMode = TPrintMode(mode);
    const QString name = edtPrinterName_or_VirtualPort->text();
    // The text is tested before trimming, so " COM1" is refused, not corrected, and a field of
    // spaces alone gets this message and not the one for an empty field.
    if (name.contains(u' ')) {
        a_errorText = u"Il nome della stampante non deve contenere caratteri SPAZIO."_s;
        return false;
    }
    const QString trimmed = name.trimmed();
    const bool network = mode == 2 || mode == 3;
    if (trimmed.isEmpty()) {
        a_errorText = mode == 1  ? u"Digitare il nome logico OPOS (LDN) della stampante da utilizzare."_s
                      : network ? u"Digitare l'indirizzo di rete della stampante da utilizzare, ad esempio 192.168.1.50."_s
                                : u"Digitare il nome della porta virtuale della stampante da utilizzare, ad esempio COM1."_s;
        return false;
    }
    // Each branch fills its own destination and clears the others, so a saved configuration never
    // names two printers at once.
    if (mode == 1) {
        a_cfg->LogicalDeviceName = trimmed;
        a_cfg->VirtualCOMPortName.clear();
        a_cfg->NetworkAddress.clear();
    } else if (mode == 4) {
        a_cfg->LogicalDeviceName.clear();
        a_cfg->VirtualCOMPortName = trimmed;
        a_cfg->NetworkAddress.clear();
    } else if (network) {
        // A host name or an IP address, with a port only where the kind takes one.
        QString hostAndPort, why;
        if (!TePOS_ServiceEndPointHelper::CheckAddress(trimmed, hostAndPort, why)) {
            a_errorText = u"L'indirizzo di rete della stampante non è valido: "_s + why;
            return false;
        }
        QString host = hostAndPort;
        int32_t port = 0;
        const QString portText = edtPrinterPort->text().trimmed();
        // An empty port field is allowed and leaves port at 0. The field is checked even when the
        // address brings its own port, so a typed 0 is refused in either case.
        if (mode == 2 && !portText.isEmpty()) {
            bool ok = false;
            port = portText.toInt(&ok);
            if (!ok || port < 1 || port > 65535) {
                a_errorText = u"Errore: Il campo \"Porta TCP\" non è valido."_s;
                return false;
            }
        }
        // "host:port" typed in the address of a raw TCP printer: the port goes to its own field.
        const qsizetype colon = host.lastIndexOf(u':');
        if (mode == 2 && colon > 0 && host.count(u':') == 1) {
            bool ok = false;
            const int typed = host.mid(colon + 1).toInt(&ok);
            if (!ok || typed < 1 || typed > 65535) {
                a_errorText = u"Errore: Il campo \"Porta TCP\" non è valido."_s;
                return false;
            }
            port = typed;
            host = host.left(colon);
        }
        const QString device = edtEposDeviceId->text().trimmed();
        if (mode == 3 && device.contains(u' ')) {
            a_errorText = u"Il Device ID non deve contenere caratteri SPAZIO."_s;
            return false;
        }
        a_cfg->LogicalDeviceName.clear();
        a_cfg->VirtualCOMPortName.clear();
        a_cfg->NetworkAddress = host;
        // The default port is stored as 0, the same as an empty field, so 9100 typed by hand and
        // nothing typed save the same value; 9101 is stored as it is.
        if (mode == 2) a_cfg->NetworkPort = port == 9100 ? 0 : port;
        // The usual name is stored as an empty string, in the same way as the default port.
        if (mode == 3) a_cfg->EPOSDeviceId = device == u"local_printer"_s ? QString() : device;
    }
    const QString len = edtPrintLen->text().trimmed();
    if (len.isEmpty()) {
        // An emptied field is accepted and stored as 0; ShowModels will offer 48 for it the next
        // time.
        a_cfg->PrinterColumnCount = 0;
    } else {
        bool ok = false;
        const int n = len.toInt(&ok);
        // The field's validator lets four digits through, so 0 or 200 can be typed and is refused
        // here.
        if (!ok || n < 1 || n > 160) {
            a_errorText = u"Errore: Il campo \"Lunghezza in caratteri\" non è valido."_s;
            return false;
        }
        a_cfg->PrinterColumnCount = n;
    }
    a_cfg->UsaSimboloEuro = chkUsaEuro->isChecked();
    a_cfg->ReceiptCopies_SystemPrinter = chkCopieSuStampanteDiSistema->isChecked();
    int32_t k1 = std::max(0, SelectedKey(cbTopLogoK1));
    int32_t k2 = std::max(0, SelectedKey(cbTopLogoK2));
    // The logo needs both codes. With 65 in the first and "Non stampare" in the second, both are
    // stored as 0 and no half key is left behind.
    if (k1 < 1 || k2 < 1) k1 = k2 = 0;
    a_cfg->TopLogoKey1 = k1;
    a_cfg->TopLogoKey2 = k2;
    return true;
}

void TFrame_FMX_OPOS_Cfg::ShowMessage(const QString& a_text) { TDialogService::Get()->MostraMessaggio(a_text); }

void TFrame_FMX_OPOS_Cfg::OnButton(int32_t a_tag) {
    // While a load, a save or a demo is under way, all three buttons are ignored, Cancel included,
    // so two tasks started from here never write the configuration at the same time.
    if (FBusy > 0) return;
    switch (TButtonId(a_tag)) {
        case TButtonId::bid_CancelAndClose: CancelAndClose(); break;
        case TButtonId::bid_SaveAndClose: SaveAndClose(); break;
        case TButtonId::bid_SaveAndPrintDemo: SaveAndPrintDemo(); break;
    }
}

void TFrame_FMX_OPOS_Cfg::Close() {
    // The close is reported 60 ms later, and the frame may be gone by then, hence the guarded
    // pointer. The frame does not close itself: without an OnCloseProc nothing happens.
    QPointer<TFrame_FMX_OPOS_Cfg> self(this);
    TTimerOneShot::Start(60, this, [self] {
        if (self && self->OnCloseProc) self->OnCloseProc();
    });
}

// Nothing is written, but a configuration already stored by a demo print stays stored.
void TFrame_FMX_OPOS_Cfg::CancelAndClose() { Close(); }

void TFrame_FMX_OPOS_Cfg::SaveAndClose() {
    // The view is read here, on the main thread; the files are read and written on the task.
    auto viewCfg = std::make_shared<TPrinterServer_ServerSide_Cfg>();
    QString validation;
    const bool viewOk = ViewToModel(viewCfg.get(), validation);
    // A field that is not valid ends the save before any task starts: the frame stays open with
    // the operator's text in it.
    if (!viewOk) {
        ShowMessage(validation);
        return;
    }
    // Shared, because the pool task and the function after it both hold the model, and
    // std::function needs captures that can be copied.
    auto model = std::make_shared<TPrintTicket_Model>();
    // The loaded model is copied first and only the rows on show are replaced, so the rest of the
    // ticket is kept.
    if (FTicketModel) model->DeepCopy(FTicketModel.get());
    for (int i = 0; i < 8; ++i) model->Title.Rows[size_t(i)] = edtTitleRow[size_t(i)]->text();
    for (int i = 0; i < 3; ++i) model->ThankYou.Rows[size_t(i)] = edtSalutiRow[size_t(i)]->text();
    ++FBusy;
    struct TResult {
        bool CfgOk = false;
        QString CfgError;
        bool ModelOk = false;
    };
    RunOnPool<TResult>(
        this,
        [viewCfg, model] {
            TResult r;
            r.CfgOk = WriteViewCfgOverStored(*viewCfg, r.CfgError);
            // The ticket file is written only after the configuration was, so a failed
            // configuration leaves both stored files as they were before the save, as far as this
            // step is concerned.
            if (r.CfgOk) r.ModelOk = TicketModel_SaveToFile(model.get());
            return r;
        },
        [this, model](TResult r) {
            --FBusy;
            if (!r.CfgOk) {
                ShowMessage(u"Impossibile salvare la configurazione della stampante: "_s + r.CfgError);
                // The frame stays open, so the operator can correct the cause and press Save
                // again.
                return;
            }
            if (!r.ModelOk) ShowMessage(u"Errore"_s);
            else {
                FTicketModel = model->DeepClone();
            }
            Close();
        });
}

// Stores the printer configuration and then prints a demo ticket with it, leaving the frame open.
// The text rows typed on the other pages are neither saved nor passed to the demo.
void TFrame_FMX_OPOS_Cfg::SaveAndPrintDemo() {
    auto viewCfg = std::make_shared<TPrinterServer_ServerSide_Cfg>();
    QString validation;
    if (!ViewToModel(viewCfg.get(), validation)) {
        ShowMessage(validation);
        return;
    }
    ++FBusy;
    // The press is seen at once: the button waits and the text says the demo is on its way.
    if (FDemoButton) FDemoButton->SetIsEnabled(false);
    EsitoStampaDemo(u"Invio della stampa demo in corso..."_s, 0xFF555555);
    RunOnPool<TSaved>(
        this,
        [viewCfg] {
            TSaved r;
            QString err;
            // Saving comes first, and a failure ends the task here, so a demo never goes out with
            // settings that were not stored.
            if (!WriteViewCfgOverStored(*viewCfg, r.Error)) {
                r.Error = u"Impossibile salvare la configurazione della stampante: "_s + r.Error;
                return r;
            }
            // Read back after the write, so the demo uses the whole stored configuration,
            // including what this screen does not show.
            auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
            if (!cfg) {
                r.Error = u"Errore di stampa.\n\n"_s + err;
                return r;
            }
            if (cfg->PrintMode == TPrintModes::kNone) {
                r.Error = u"Selezionare la Modalità di stampa."_s;
                return r;
            }
            const auto demo = TPOSPrinter_TicketModelFactory_Calvexa::CreateDemoTicketModel();
            QString printErr;
            const bool ok = TTicketPrinter_Invio::StampaModello(demo.get(), cfg.get(), u"Stampa demo"_s, printErr);
            r.Ok = ok;
            // Taken from the configuration just used, not from the fields, so the text names the
            // printer that was really addressed.
            r.Destinazione = DestinazioneDi(*cfg);
            if (!ok) r.Error = u"Errore di stampa.\n\n"_s + printErr;
            return r;
        },
        [this](TSaved r) {
            --FBusy;
            // Enabled again on success and failure alike, in step with the disabling before the
            // task started.
            if (FDemoButton) FDemoButton->SetIsEnabled(true);
            if (r.Ok)
                EsitoStampaDemo(r.Destinazione.isEmpty() ? u"Stampa demo inviata."_s : u"Stampa demo inviata a %1."_s.arg(r.Destinazione),
                                0xFF228B22);
            else
                EsitoStampaDemo(u"Stampa demo non inviata."_s, 0xFFFF0000);
            // The line on the page says only that the demo was not sent; the reason goes to the
            // dialog. It is opened last, when the button and the text already show the final
            // state.
            if (!r.Ok && !r.Error.isEmpty()) ShowMessage(r.Error);
        });
}

void TFrame_FMX_OPOS_Cfg::EsitoStampaDemo(const QString& a_testo, uint32_t a_colore) {
    txtEsitoStampaDemo->setText(a_testo);
    // The mask drops the alpha byte and the rest is padded to six hexadecimal digits: 0xFF228B22
    // gives "#228b22", and 0xFF0000FF would give "#0000ff" with its leading zeros kept.
    txtEsitoStampaDemo->setStyleSheet(u"color: #%1;"_s.arg(a_colore & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}
