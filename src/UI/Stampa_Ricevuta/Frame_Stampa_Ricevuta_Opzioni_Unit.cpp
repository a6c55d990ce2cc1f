/*
 * Shows the receipt print settings as a list: one row for the default format, a heading, and one
 * row for each of three page layouts. Prepara loads the configuration and fills the rows, and it
 * has to run before anything else can be opened. A tap on a row starts a short timer that opens
 * either the default-format popup or the detail view, while a flag holds back further taps until
 * the opening is done. Both ways of editing end alike: the configuration in memory is changed,
 * saved to file, and the affected row is rebuilt.
 */
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Stampa_Cfg/PrintCfg_Kit_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_StampaRicevuta_Detail_CfgPages_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stampa_Ricevuta_Opzioni_Unit_detail {

using M = TStampaRicevutaComeEnum;
// Row tags share one number space: these two are special rows, while 1, 2 and 3 are cast directly
// to the print mode. A new special tag must not collide with a mode value.
constexpr int kTagFormato = -1;
constexpr int kTagIntestazione = 0;
// The tag itself sits in Qt::UserRole. These two roles keep a copy of the row's texts on the item,
// because the visible labels live in a separate widget.
constexpr int kRuoloTesto = Qt::UserRole + 1;
constexpr int kRuoloDettaglio = Qt::UserRole + 2;

QString NomeDelModo(M a_mode) {
    switch (a_mode) {
        case M::src_NonStampare: return u"Non specificato"_s;
        case M::src_UnaCopia_A4portrait: return u"Stampa due copie A4"_s;
        case M::src_DueCopie_A5portrait_In_A4landscape: return u"Stampa due copie A5 (in foglio A4)"_s;
        case M::src_DueCopie_A6portrait_In_A5landscape: return u"Stampa due copie A6 (in foglio A5)"_s;
    }
    // Reached for a number outside the enum, which a cast from a row tag could produce.
    return QString();
}

QString SceltaDelModo(M a_mode) {
    switch (a_mode) {
        case M::src_NonStampare: return u"Non stampare."_s;
        case M::src_UnaCopia_A4portrait: return u"Stampa due copie A4."_s;
        case M::src_DueCopie_A5portrait_In_A4landscape: return u"Stampa due copie A5 (in foglio A4)."_s;
        case M::src_DueCopie_A6portrait_In_A5landscape: return u"Stampa due copie A6 (in foglio A5)."_s;
    }
    return QString();
}

// Whatever is neither of the first two modes gives A6, src_NonStampare included.
QString Carta(M a_mode) {
    return a_mode == M::src_UnaCopia_A4portrait ? u"A4"_s : a_mode == M::src_DueCopie_A5portrait_In_A4landscape ? u"A5"_s : u"A6"_s;
}

// A filled circle with the copy's paper size in white.
QPixmap Cerchio(uint32_t a_colore, const QString& a_testo) {
    QPixmap pm(42, 42);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgba(a_colore));
    p.setPen(Qt::NoPen);
    // The one-pixel gap around the circle leaves room for its smoothed edge inside the 42-pixel
    // picture.
    p.drawEllipse(1, 1, 40, 40);
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 42, 42), Qt::AlignCenter, a_testo);
    return pm;
}

// The printer picture of the default-mode row.
QPixmap Stampante() {
    QPixmap pm(42, 42);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xFF76FF03));
    p.setPen(QPen(QColor(0xFF2F722F), 2));
    p.drawRoundedRect(4, 14, 34, 16, 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(11, 5, 20, 9);
    p.drawRect(11, 30, 20, 8);
    return pm;
}

// A tile of the default-mode popup: the print picture over its paper sizes.
QPixmap Tile(const QString& a_testo) {
    QPixmap pm(130, 110);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 42-pixel picture is scaled to 48 and centred: (130 - 48) / 2 = 41. It ends at y 52, and
    // the text below starts at 56.
    p.drawPixmap(QRect(41, 4, 48, 48), Stampante());
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0xFF353746));
    p.drawText(QRect(0, 56, 130, 50), Qt::AlignHCenter | Qt::AlignTop, a_testo);
    return pm;
}

}  // namespace Frame_Stampa_Ricevuta_Opzioni_Unit_detail

namespace FSRO_D = Frame_Stampa_Ricevuta_Opzioni_Unit_detail;

// Ties a popup button to the mode it selects. The button belongs to the popup widget, so
// destroying a tile does not delete it.
struct TFrame_Stampa_Ricevuta_Opzioni::TTile {
    TStampaRicevutaComeEnum Mode;
    QPushButton* Button = nullptr;
};

// Builds the empty screen. The rows come with Prepara, and the popup's content is made when it is
// first opened.
TFrame_Stampa_Ricevuta_Opzioni::TFrame_Stampa_Ricevuta_Opzioni(QWidget* AOwner) : QWidget(AOwner) {
    const PrintCfg_Kit::TSchermo schermo = PrintCfg_Kit::Schermo(this);
    QVBoxLayout* v = schermo.Colonna;
    QWidget* bar = schermo.Barra;
    QHBoxLayout* hb = schermo.RigaBarra;
    txtTitolo = PrintCfg_Kit::TitoloBarra(bar, u"Configurazione ricevuta fiscale"_s);
    sbtnToolbarClose = new QPushButton(u"Chiudi"_s, bar);
    sbtnToolbarClose->setToolTip(u"Chiude questa finestra"_s);
    hb->addWidget(sbtnToolbarClose);
    hb->addWidget(txtTitolo, 1);
    // An empty space as wide as the close button balances it on the other side, so the title stays
    // centred in the bar.
    hb->addSpacing(sbtnToolbarClose->sizeHint().width());
    v->addWidget(bar);
    auto* nota = new QLabel(
        u"Per modificare la numerazione, utilizzare il nuovo comando presente nella Finestra principale | Varie | Numerazione."_s, this);
    nota->setWordWrap(true);
    nota->setStyleSheet(u"background:#E0FFAD;border-left:4px solid #A0F516;padding:8px;margin:8px;"_s);
    v->addWidget(nota);
    lv = new QListWidget(this);
    lv->setStyleSheet(u"QListWidget{background:#FFFFFF;border:none;}QListWidget::item{border-bottom:1px solid #EEEEEE;}"_s);
    v->addWidget(lv, 1);
    connect(sbtnToolbarClose, &QPushButton::clicked, this, [this] { sbtnToolbarCloseClick(); });
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { lvItemClick(it->data(Qt::UserRole).toInt()); });

    // The popup is a child of this frame outside its layout, so it floats over the list and
    // ApriPopup has to place it by hand.
    popFormato = new QFrame(this);
    popFormato->setObjectName(u"popFormato"_s);
    popFormato->setStyleSheet(u"#popFormato{background:#FFFFFF;border:1px solid #999999;border-radius:8px;}"_s);
    popFormato->hide();
}

// Defined here, where TTile is a complete type, because deleting the tiles through unique_ptr
// requires that.
TFrame_Stampa_Ricevuta_Opzioni::~TFrame_Stampa_Ricevuta_Opzioni() = default;

void TFrame_Stampa_Ricevuta_Opzioni::Prepara() {
    // Lets the close button work again when the same frame is shown a second time.
    FOnCloseProc_TimerExecuting = false;
    FCfg = TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default();
    lv->setUpdatesEnabled(false);
    // New rows are appended, so this order is the order on screen. On a later call the rows are
    // found by tag and refilled in place.
    for (int tag : {FSRO_D::kTagFormato, FSRO_D::kTagIntestazione, 1, 2, 3}) RiempiRiga(tag);
    lv->setUpdatesEnabled(true);
}

QListWidgetItem* TFrame_Stampa_Ricevuta_Opzioni::TrovaRiga(int a_tag) const {
    for (int i = 0; i < lv->count(); ++i)
        if (lv->item(i)->data(Qt::UserRole).toInt() == a_tag) return lv->item(i);
    return nullptr;
}

// Creates the row if its tag is missing and otherwise refreshes it. It reads FCfg without a check,
// so the configuration must be loaded first.
void TFrame_Stampa_Ricevuta_Opzioni::RiempiRiga(int a_tag) {
    using M = FSRO_D::M;
    QListWidgetItem* it = TrovaRiga(a_tag);
    if (!it) {
        it = new QListWidgetItem(lv);
        it->setData(Qt::UserRole, a_tag);
        // An ordinary row needs 42 pixels for its picture plus 4 above and 4 below, 50 in all,
        // which fits in 54.
        it->setSizeHint(QSize(100, a_tag == FSRO_D::kTagIntestazione ? 32 : 54));
    }
    QString testo, dettaglio;
    QPixmap img;
    bool accessorio = false;
    if (a_tag == FSRO_D::kTagFormato) {
        testo = FSRO_D::NomeDelModo(FCfg->GetPrintAs());
        dettaglio = u"Formato predefinito"_s;
        img = FSRO_D::Stampante();
    } else if (a_tag == FSRO_D::kTagIntestazione) {
        testo = u"Formati di stampa disponibili"_s;
        // Keeps the heading from being highlighted. A click on it still arrives and is turned away
        // in lvItemClick.
        it->setFlags(it->flags() & ~Qt::ItemIsSelectable);
    } else {
        const auto mode = M(a_tag);
        accessorio = true;
        // No stored layout means that the mode is not in use; the row then invites the user to set
        // it up.
        const TCfgPrint_PageLayout* l = FCfg->FindLayout(mode);
        if (l) {
            testo = u"Usato"_s;
            dettaglio = l->FDeviceName.isEmpty() ? u"(Usa la stampante default)"_s : l->FDeviceName;
            // This mode alone has its printer checked, and the check runs again at each refill of
            // the row, so a changed printer shows up then.
            if (mode == M::src_DueCopie_A6portrait_In_A5landscape) {
                auto pr = TPrinter::Create();
                QString spiegazione;
                // This suffix also acts as a marker: the label below turns red when the text ends
                // with it. Change the wording in both places.
                if (!A5_DiagnosticaStampante(pr.get(), l->FDeviceName, l->FPrinterOrientation, spiegazione)) testo += u" Errore!"_s;
            }
        } else {
            testo = u"Non usato"_s;
            dettaglio = u"Tocca per impostare il layout di stampa"_s;
        }
        // Light green marks a mode with a layout, purple one without.
        img = FSRO_D::Cerchio(l ? 0xFF90EE90 : 0xFF800080, FSRO_D::Carta(mode));
    }
    it->setData(FSRO_D::kRuoloTesto, testo);
    it->setData(FSRO_D::kRuoloDettaglio, dettaglio);

    auto* w = new QWidget(lv);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(8, 4, 8, 4);
    if (a_tag == FSRO_D::kTagIntestazione) {
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(u"background:#EEEEEE;"_s);
        auto* l = new QLabel(testo, w);
        l->setStyleSheet(u"font-weight:bold;color:#555555;"_s);
        h->addWidget(l);
    } else {
        auto* li = new QLabel(w);
        li->setFixedSize(42, 42);
        li->setPixmap(img);
        h->addWidget(li);
        auto* vv = new QVBoxLayout();
        vv->setSpacing(0);
        auto* lt = new QLabel(testo, w);
        lt->setStyleSheet(testo.endsWith(u" Errore!"_s) ? u"font-size:15px;color:#FF0000;"_s : u"font-size:15px;"_s);
        auto* ld = new QLabel(dettaglio, w);
        ld->setStyleSheet(u"color:#777777;"_s);
        vv->addWidget(lt);
        vv->addWidget(ld);
        h->addLayout(vv, 1);
        if (a_tag == FSRO_D::kTagFormato) {
            auto* b = new QPushButton(u"Modifica.."_s, w);
            b->setFixedSize(115, 40);
            b->setStyleSheet(u"color:#0877E2;"_s);
            connect(b, &QPushButton::clicked, this, [this] { lvButtonClick(); });
            h->addWidget(b);
        } else if (accessorio) {
            auto* a = new QLabel(u"›"_s, w);
            a->setStyleSheet(u"font-size:22px;color:#AAAAAA;"_s);
            h->addWidget(a);
        }
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // The labels let the mouse through, so a tap on the picture or the text can reach the list
        // as a row click. The button is not a label and keeps its own clicks.
        for (QLabel* l : w->findChildren<QLabel*>()) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The list takes ownership of the widget and disposes of the one it replaces, so refilling a
    // row leaves no old widget behind.
    lv->setItemWidget(it, w);
}

// Reads the text stored on the item, so it needs no access to the row's labels. A row not built
// yet gives an empty string.
QString TFrame_Stampa_Ricevuta_Opzioni::RigaTesto(int a_tag) const {
    const QListWidgetItem* it = TrovaRiga(a_tag);
    return it ? it->data(FSRO_D::kRuoloTesto).toString() : QString();
}

QString TFrame_Stampa_Ricevuta_Opzioni::RigaDettaglio(int a_tag) const {
    const QListWidgetItem* it = TrovaRiga(a_tag);
    return it ? it->data(FSRO_D::kRuoloDettaglio).toString() : QString();
}

// Ends the action begun by a tap. Every path that sets the flag has to arrive here, or the list
// would ignore later taps.
void TFrame_Stampa_Ricevuta_Opzioni::FineAzione() {
    FLV_RowClick_TimerExecuting = false;
    lv->clearSelection();
}

void TFrame_Stampa_Ricevuta_Opzioni::lvItemClick(int a_tag) {
    // Taps during a running action, on the heading, or before Prepara open nothing, but the
    // highlight they may leave is removed shortly after.
    if (FLV_RowClick_TimerExecuting || a_tag == FSRO_D::kTagIntestazione || !FCfg) {
        TTimerOneShot::Start(40, this, [this] { lv->clearSelection(); });
        return;
    }
    FLV_RowClick_TimerExecuting = true;
    if (a_tag == FSRO_D::kTagFormato) {
        // The timer lets this click handler return, so the highlighted row can be painted before
        // the popup appears.
        TTimerOneShot::Start(80, this, [this] {
            ApriPopup();
            FineAzione();
        });
    } else {
        // FineAzione is not called here, because ApriDetail may itself wait for a second timer and
        // releases the flag when the view is up.
        TTimerOneShot::Start(40, this, [this, a_tag] { ApriDetail(TStampaRicevutaComeEnum(a_tag)); });
    }
}

// The button inside the first row opens the same popup as a tap on the row and obeys the same
// flag.
void TFrame_Stampa_Ricevuta_Opzioni::lvButtonClick() {
    if (FLV_RowClick_TimerExecuting || !FCfg) return;
    FLV_RowClick_TimerExecuting = true;
    TTimerOneShot::Start(40, this, [this] {
        ApriPopup();
        FineAzione();
    });
}

// Fills the popup once, at its first opening. The flag matters because a second run would try to
// give the popup another layout and would add the tiles again.
void TFrame_Stampa_Ricevuta_Opzioni::InitPopup() {
    using M = FSRO_D::M;
    FPopup_FormatoPredefinito_InitExecuted = true;
    auto* v = new QVBoxLayout(popFormato);
    auto* top = new QHBoxLayout();
    auto* t = new QLabel(u"Formato predefinito"_s, popFormato);
    t->setStyleSheet(u"font-size:15pt;"_s);
    auto* chiudi = new QPushButton(u"Chiudi"_s, popFormato);
    connect(chiudi, &QPushButton::clicked, this, [this] { sbtnPopupCloseClick(); });
    top->addWidget(t, 1);
    top->addWidget(chiudi);
    v->addLayout(top);
    auto* h = new QHBoxLayout();
    const std::pair<M, QString> tiles[] = {{M::src_UnaCopia_A4portrait, u"Una copia\nA4"_s},
                                           {M::src_DueCopie_A5portrait_In_A4landscape, u"Due copie A5\nin foglio A4"_s},
                                           {M::src_DueCopie_A6portrait_In_A5landscape, u"Due copie A6\nin foglio A5"_s}};
    for (const auto& [mode, testo] : tiles) {
        auto tile = std::make_unique<TTile>();
        tile->Mode = mode;
        tile->Button = new QPushButton(popFormato);
        tile->Button->setFixedSize(140, 120);
        tile->Button->setIcon(QIcon(FSRO_D::Tile(testo)));
        tile->Button->setIconSize(QSize(130, 110));
        // The caption is painted into the icon, so the button has no text of its own for screen
        // readers. "Una copia\nA4" becomes "Una copia A4".
        tile->Button->setAccessibleName(QString(testo).replace(u'\n', u' '));
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const M m = mode;
        connect(tile->Button, &QPushButton::clicked, this, [this, m] { TileClick(m); });
        h->addWidget(tile->Button);
        FTiles.push_back(std::move(tile));
    }
    v->addLayout(h);
    auto* hint = new QLabel(u"Tocca uno dei formati disponibili per impostarlo come formato predefinito"_s, popFormato);
    hint->setWordWrap(true);
    hint->setStyleSheet(u"color:#666666;"_s);
    v->addWidget(hint);
    txtPopupScelta = new QLabel(popFormato);
    txtPopupScelta->setStyleSheet(u"font-weight:bold;"_s);
    v->addWidget(txtPopupScelta);
}

void TFrame_Stampa_Ricevuta_Opzioni::AggiornaPopup() {
    // Without a configuration the mode is src_NonStampare, which matches no tile, so all of them
    // are faded.
    const auto corrente = FCfg ? FCfg->GetPrintAs() : TStampaRicevutaComeEnum::src_NonStampare;
    for (const auto& t : FTiles) {
        const bool sel = t->Mode == corrente;
        // The current tile in full colour, the others faded; hover as the kit's big buttons.
        t->Button->setStyleSheet(
            sel ? u"QPushButton{background:#DDF2DD;border:2px solid #2F722F;border-radius:6px;color:#0877E2;}"
                  u"QPushButton:hover{background:#D1E9F6;border-color:#1E90FF;}"_s
                : u"QPushButton{background:rgba(221,242,221,68);border:2px solid rgba(47,114,47,68);border-radius:6px;}"
                  u"QPushButton:hover{background:#D1E9F6;border-color:#1E90FF;}"_s);
    }
    // The label does not exist until InitPopup has run.
    if (txtPopupScelta) txtPopupScelta->setText(FSRO_D::SceltaDelModo(corrente));
}

// Opens the popup near the mouse pointer and keeps it inside the frame where there is room.
void TFrame_Stampa_Ricevuta_Opzioni::ApriPopup() {
    if (!FPopup_FormatoPredefinito_InitExecuted) InitPopup();
    AggiornaPopup();
    // Must come before the clamping below, which uses the popup's final width and height.
    popFormato->adjustSize();
    QPoint pos = mapFromGlobal(QCursor::pos());
    // Centres the popup on the pointer with 8 pixels to spare at the sides. In a frame 1000 wide
    // with a popup of 480, a pointer at 900 gives 660, cut to 512. The inner max keeps the upper
    // limit from falling below the lower one, which std::clamp does not allow: a 400-wide frame
    // would give -108 and uses 8 instead.
    pos.setX(std::clamp(pos.x() - popFormato->width() / 2, 8, std::max(8, width() - popFormato->width() - 8)));
    // The top of the list is the upper limit, so the popup does not cover the title bar or the
    // note.
    pos.setY(std::clamp(pos.y(), lv->y(), std::max(lv->y(), height() - popFormato->height() - 8)));
    popFormato->move(pos);
    popFormato->raise();
    popFormato->show();
}

bool TFrame_Stampa_Ricevuta_Opzioni::PopupVisibile() const { return popFormato->isVisible(); }
QString TFrame_Stampa_Ricevuta_Opzioni::PopupScelta() const { return txtPopupScelta ? txtPopupScelta->text() : QString(); }

void TFrame_Stampa_Ricevuta_Opzioni::TileClick(TStampaRicevutaComeEnum a_mode) {
    if (!FCfg || a_mode == TStampaRicevutaComeEnum::src_NonStampare) return;
    // Choosing the current format again writes no file and just closes the popup.
    if (FCfg->GetPrintAs() != a_mode) {
        FCfg->SetPrintAs(a_mode);
        // If saving fails, the user is told, but the new format stays in memory and the row shows
        // it.
        if (!TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(FCfg.get()))
            TDialogService::Get()->MostraMessaggio(u"Errore: Configurazione non salvata."_s);
        RiempiRiga(FSRO_D::kTagFormato);
    }
    // Runs before the delayed hide, so the new choice is seen highlighted for a moment.
    AggiornaPopup();
    TTimerOneShot::Start(80, this, [this] { popFormato->hide(); });
}

void TFrame_Stampa_Ricevuta_Opzioni::sbtnPopupCloseClick() {
    TTimerOneShot::Start(80, this, [this] { popFormato->hide(); });
}

void TFrame_Stampa_Ricevuta_Opzioni::sbtnToolbarCloseClick() {
    // The flag is cleared in Prepara and not after the callback, so repeated taps on the button
    // ask for closing once.
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    TTimerOneShot::Start(120, this, [this] {
        if (FOnCloseProc) FOnCloseProc(nullptr, false);
    });
}

// Opens the page settings of one mode on a private copy, so that edits reach the configuration
// only if DetailChiuso is told they were accepted.
void TFrame_Stampa_Ricevuta_Opzioni::ApriDetail(TStampaRicevutaComeEnum a_mode) {
    // Captures by value, because on the first opening it runs from a timer after this method has
    // returned.
    auto continua = [this, a_mode] {
        FView_Detail_Model_EditCopy.reset();
        if (const TCfgPrint_PageLayout* l = FCfg->FindLayout(a_mode))
            FView_Detail_Model_EditCopy = l->DeepClone();
        else
            FView_Detail_Model_EditCopy = TCfgPrint_PageLayout_Factory::CreateDefault(a_mode);
        FView_Detail->Prepare(FView_Detail_Model_EditCopy.get());
        // The view covers the whole frame, so the list beneath cannot be tapped while it is open.
        FView_Detail->setGeometry(rect());
        FView_Detail->raise();
        FView_Detail->show();
        FView_Detail->AnimationIn_Begin();
        FView_Detail->AnimationIn_End();
        FineAzione();
    };
    // The view is built at the first opening and kept. That opening waits 40 ms after the
    // construction; later ones go on at once.
    if (!FView_Detail) {
        FView_Detail = new TFrame_StampaRicevuta_Detail_CfgPages(this);
        FView_Detail->hide();
        FView_Detail->SetOnClose([this](QWidget*, bool a_accepted) { DetailChiuso(a_accepted); });
        TTimerOneShot::Start(40, this, continua);
    } else {
        continua();
    }
}

// With a_accepted false the copy is dropped, and neither the configuration nor the file changes.
void TFrame_Stampa_Ricevuta_Opzioni::DetailChiuso(bool a_accepted) {
    if (a_accepted && FView_Detail_Model_EditCopy && FCfg) {
        const auto mode = FView_Detail_Model_EditCopy->FQuale;
        // An existing layout is overwritten in place. A new one goes in as a clone, because the
        // edit copy is discarded below.
        if (TCfgPrint_PageLayout* l = FCfg->FindLayout(mode))
            l->CopyFrom(FView_Detail_Model_EditCopy.get());
        else
            FCfg->AddLayout(FView_Detail_Model_EditCopy->DeepClone());
        if (!TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(FCfg.get()))
            TDialogService::Get()->MostraMessaggio(u"Errore: Configurazione non salvata."_s);
        // The row's tag is the mode's number, so a mode saved for the first time changes from "Non
        // usato" to "Usato" here.
        RiempiRiga(int(mode));
    }
    FView_Detail_Model_EditCopy.reset();
    TTimerOneShot::Start(40, this, [this] {
        // The view may have been deleted by PrimaDiChiamareFree while the timer was waiting.
        if (!FView_Detail) return;
        FView_Detail->hide();
        FView_Detail->lower();
    });
}

bool TFrame_Stampa_Ricevuta_Opzioni::DetailVisibile() const { return FView_Detail && FView_Detail->isVisible(); }

// Takes the frame apart before its owner frees it. The detail view does its own cleanup before it
// is deleted, and its pointer is then cleared because DetailVisibile and the delayed hide test it.
// Leaving the parent comes last, and from there the caller is responsible for the frame.
void TFrame_Stampa_Ricevuta_Opzioni::PrimaDiChiamareFree() {
    FTiles.clear();
    if (FView_Detail) FView_Detail->PrimaDiChiamareFree();
    delete FView_Detail;
    FView_Detail = nullptr;
    setParent(nullptr);
}
