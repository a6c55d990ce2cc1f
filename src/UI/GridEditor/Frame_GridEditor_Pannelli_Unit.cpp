/*
 * Provides three panels around the beach grid: one to choose an icon set, one that lists how many
 * elements of each set a grid holds, and a read-only drawing of a beach. They share a cycle: the
 * owner calls Aggiorna, which fills the panel and lifts its closing flag; a choice or a close
 * raises the flag, so repeated clicks are dropped, and a timer calls the owner back after the
 * click has returned. PrimaDiChiamareFree clears that callback, so a timer still running finds
 * nothing to call. The first two panels build their rows with the same helper.
 */
#include "UI/GridEditor/Frame_GridEditor_Pannelli_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QFileInfo>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "Modelli/GridEditor/GridEditor_ViewModel_Unit.h"
#include "UI/Kit/DisegnaCerchiHelper_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
const QString kBarra = u"background:#1E90FF;color:white;font-weight:bold;"_s;

// Hands the label and the button back through the reference parameters; the caller sets the title
// and connects the button. The widgets belong to the bar, and the bar to a_parent.
QWidget* BarraTitolo(QWidget* a_parent, QLabel*& a_title, QPushButton*& a_close) {
    auto* bar = new QWidget(a_parent);
    bar->setFixedHeight(50);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(u"QWidget{background:#1E90FF;} QLabel{color:white;font-weight:bold;font-size:14px;}"
                       u"QPushButton{color:white;border:none;font-size:18px;}"_s);
    auto* h = new QHBoxLayout(bar);
    a_title = new QLabel(bar);
    a_title->setAlignment(Qt::AlignCenter);
    a_close = new QPushButton(u"✕"_s, bar);
    a_close->setFixedWidth(44);
    // The stretch gives the title all the width that the 44 pixel button leaves.
    h->addWidget(a_title, 1);
    h->addWidget(a_close);
    return bar;
}

// The set number is stored under UserRole, where the selection panel reads it back on a click and
// when it looks for the row to select; the text is only for display. The list takes ownership of
// the item.
QListWidgetItem* RigaElemento(QListWidget* a_lv, TIconeArea_Insieme_Enum a_insieme, const QString& a_testo) {
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(GridEditor_ImmagineLiberoOccupato(a_insieme))), a_testo);
    item->setData(Qt::UserRole, a_insieme);
    item->setSizeHint(QSize(0, 58));
    a_lv->addItem(item);
    return item;
}
}  // namespace

// Free picture in the left 48 pixels, busy picture in the right 48. The size equals the icon size
// of both lists, 96 x 48, so the rows show it unscaled.
QImage GridEditor_ImmagineLiberoOccupato(TIconeArea_Insieme_Enum a_insieme) {
    QImage bmp(96, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Cleared first, a half whose picture does not load stays
    // transparent.
    bmp.fill(Qt::transparent);
    QPainter p(&bmp);
    QLabel tmp;  // the hidden helper image the loader draws into
    if (TDisegnaCerchiHelper::CaricaImg_Libero(&tmp, a_insieme))
        p.drawPixmap(QRect(0, 0, 48, 48), tmp.pixmap());
    // The same label is loaded again, which works because the free picture has already been
    // painted.
    if (TDisegnaCerchiHelper::CaricaImg_Occupato(&tmp, a_insieme))
        p.drawPixmap(QRect(48, 0, 48, 48), tmp.pixmap());
    return bmp;
}

// -------------------------------------------------------------------------------------------------
// TFrame_GridEditor_SelezioneIconaInsieme

TFrame_GridEditor_SelezioneIconaInsieme::TFrame_GridEditor_SelezioneIconaInsieme(QWidget* AOwner) : QWidget(AOwner) {
    // The list starts empty: its rows come with the first Aggiorna. A choice and a cancel both
    // leave through Scegli, so the owner has one callback to handle.
    setObjectName(u"Frame_GridEditor_SelezioneIconaInsieme"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"TFrame_GridEditor_SelezioneIconaInsieme,#rBack{background:white;border:1px solid #1E90FF;"
                  u"border-radius:4px;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    lv = new QListWidget(this);
    lv->setIconSize(QSize(96, 48));
    v->addWidget(lv, 1);
    sbtnCancel = new QPushButton(TTraduci::Id(2687), this);
    v->addWidget(sbtnCancel);
    connect(lv, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        if (a_item) Scegli(a_item->data(Qt::UserRole).toInt());
    });
    // 0 is the answer for a cancel: it is not among the numbers in InsiemiOfferti, so it cannot be
    // taken for a choice.
    connect(sbtnCancel, &QPushButton::clicked, this, [this] { Scegli(0); });
}

TFrame_GridEditor_SelezioneIconaInsieme::~TFrame_GridEditor_SelezioneIconaInsieme() = default;

// The order written here is the order of the rows, so 774 comes before 773. A new set needs its
// number in this list as well as its picture.
QList<TIconeArea_Insieme_Enum> TFrame_GridEditor_SelezioneIconaInsieme::InsiemiOfferti() {
    QList<TIconeArea_Insieme_Enum> all = {11, 12, 13, 14, 15, 16, 17, 18, 19, 201, 202, 203, 204, 205, 401, 402, 501,
                                          101, 102, 103, 104, 105, 601, 602, 603, 604, 651, 652, 653, 654, 751, 752,
                                          761, 771, 772, 774, 773};
    QList<TIconeArea_Insieme_Enum> out;
    for (TIconeArea_Insieme_Enum i : all) {
        // The set's picture in the bundle; a set without one is not offered.
        const QString path = TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(i, true);
        if (!path.isEmpty() && QFileInfo::exists(path)) out.append(i);
    }
    return out;
}

// Reopens the panel for a new choice and selects the row of a_select. If 11 and 12 both have their
// picture, Aggiorna(12) selects row 1. A number that is not listed leaves the current row as it
// was.
void TFrame_GridEditor_SelezioneIconaInsieme::Aggiorna(TIconeArea_Insieme_Enum a_select) {
    lv->setEnabled(true);
    sbtnCancel->setEnabled(true);
    FChiusuraInCorso = false;
    // The rows are built once, since each loads two pictures; later calls only move the selection.
    // Repainting is off meanwhile, so up to 37 insertions cost one repaint.
    if (!FAggiornato) {
        FAggiornato = true;
        lv->setUpdatesEnabled(false);
        lv->clear();
        for (TIconeArea_Insieme_Enum i : InsiemiOfferti()) RigaElemento(lv, i, u"   "_s + ElementoSpiaggia_KindToText(i));
        lv->setUpdatesEnabled(true);
    }
    for (int r = 0; r < lv->count(); ++r)
        if (lv->item(r)->data(Qt::UserRole).toInt() == a_select) {
            lv->setCurrentRow(r);
            lv->scrollToItem(lv->item(r));
            break;
        }
}

// Visibility is tested when the timer fires, because the panel may have been hidden during the 100
// ms.
void TFrame_GridEditor_SelezioneIconaInsieme::StartOpenTimer() {
    TTimerOneShot::Start(100, this, [this] {
        if (lv->isVisible()) lv->setFocus();
    });
}

// The choice is kept in FSelected while two timers run, 30 ms and then 270 ms, so the owner hears
// of it about 300 ms after the click. The flag is not lowered here: until the next Aggiorna
// further clicks have no effect.
void TFrame_GridEditor_SelezioneIconaInsieme::Scegli(TIconeArea_Insieme_Enum a_insieme) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    FSelected = a_insieme;
    TTimerOneShot::Start(30, this, [this] {
        clearFocus();
        TTimerOneShot::Start(270, this, [this] {
            if (FOnSelect) FOnSelect(FSelected);
        });
    });
}

// After setParent(nullptr) the old parent no longer deletes the panel, so whoever calls this has
// to do it.
void TFrame_GridEditor_SelezioneIconaInsieme::PrimaDiChiamareFree() {
    FOnSelect = nullptr;
    setParent(nullptr);
}

// -------------------------------------------------------------------------------------------------
// TFrame_GridEditor_ContaElementi

TFrame_GridEditor_ContaElementi::TFrame_GridEditor_ContaElementi(QWidget* AOwner) : QWidget(AOwner) {
    // Both bars are built and both close buttons lead to Chiudi, but only the bottom bar starts
    // visible. ImpostaModalita_ToolbarTop swaps them.
    setObjectName(u"Frame_GridEditor_ContaElementi"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Frame_GridEditor_ContaElementi{background:white;border:1px solid #00BFFF;border-radius:4px;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    QPushButton* close = nullptr;
    tToolbarTop = BarraTitolo(this, lblTitle, close);
    v->addWidget(tToolbarTop);
    lv = new QListWidget(this);
    lv->setIconSize(QSize(96, 48));
    v->addWidget(lv, 1);
    lyToolbarBottom = new QWidget(this);
    auto* h = new QHBoxLayout(lyToolbarBottom);
    sbtnCancel = new QPushButton(TTraduci::Id(2755), lyToolbarBottom);
    h->addWidget(sbtnCancel);
    v->addWidget(lyToolbarBottom);
    tToolbarTop->hide();
    lblTitle->setText(TTraduci::Id(2754));
    connect(close, &QPushButton::clicked, this, [this] { Chiudi(); });
    connect(sbtnCancel, &QPushButton::clicked, this, [this] { Chiudi(); });
}

TFrame_GridEditor_ContaElementi::~TFrame_GridEditor_ContaElementi() = default;

// Also removes the border and the rounded corners set by the constructor.
void TFrame_GridEditor_ContaElementi::ImpostaModalita_ToolbarTop() {
    tToolbarTop->show();
    lyToolbarBottom->hide();
    setStyleSheet(u"#Frame_GridEditor_ContaElementi{background:white;border:none;}"_s);
}

// Rebuilds the rows at each call, because the counts follow the grid; a null controller gives an
// empty list. A header is added whenever the type changes, so elements of one type must be
// adjacent in ToArray: types T1, T1, T2 give a header with two rows and a header with one, while
// T1, T2, T1 would give two headers for T1.
void TFrame_GridEditor_ContaElementi::Aggiorna(const TGridController* a_gridController) {
    lv->setEnabled(true);
    sbtnCancel->setEnabled(true);
    FChiusuraInCorso = false;
    lv->setUpdatesEnabled(false);
    lv->clear();
    if (a_gridController) {
        const auto conta = a_gridController->ContaElementi();
        // -1 stands for no type yet, so the first element listed gets its header.
        int tipoPrecedente = -1;
        for (const auto* item : conta->ToArray()) {
            const TIconeArea_Insieme_Enum insieme = item->IconaInsieme();
            // Skipped before the header test, so these sets add no row and cannot start a header
            // with nothing under it.
            if (TIconeAreaHelper::Insieme_IsPasserella(insieme)) continue;
            const auto tipo = TIconeAreaHelper::Insieme_to_Tipo(insieme);
            if (int(tipo) != tipoPrecedente) {
                tipoPrecedente = int(tipo);
                auto* header = new QListWidgetItem(
                    Format(u"%s (%d)"_s, {TIconeAreaHelper::Tipo_to_DisplayText(tipo), conta->Sum(tipo)}));
                QFont f = header->font();
                f.setBold(true);
                header->setFont(f);
                // Enabled but not selectable: the header is drawn in normal colours and a click
                // does not select it.
                header->setFlags(Qt::ItemIsEnabled);
                header->setBackground(QColor(0xFFEFEFEF));
                header->setSizeHint(QSize(0, 36));
                lv->addItem(header);
            }
            RigaElemento(lv, insieme,
                         u"   "_s + Format(u"%d x "_s, {item->Count()}) + ElementoSpiaggia_KindToText(insieme));
        }
    }
    lv->setUpdatesEnabled(true);
    TTimerOneShot::Start(100, this, [this] {
        if (lv->isVisible()) lv->setFocus();
    });
}

void TFrame_GridEditor_ContaElementi::ClearView() { lv->clear(); }

// The list is emptied and disabled at once, and the owner is told 220 ms later. The flag drops
// after the callback, so a Chiudi made from within it is ignored. List and cancel button stay
// disabled until the next Aggiorna.
void TFrame_GridEditor_ContaElementi::Chiudi() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    lv->clear();
    lv->setEnabled(false);
    sbtnCancel->setEnabled(false);
    TTimerOneShot::Start(220, this, [this] {
        if (FOnCloseProc) FOnCloseProc();
        FChiusuraInCorso = false;
    });
}

// As in the selection panel, the parent is left, and deleting the panel is up to the caller.
void TFrame_GridEditor_ContaElementi::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    setParent(nullptr);
}

// -------------------------------------------------------------------------------------------------
// TFrame_GridEditor_Preview

TFrame_GridEditor_Preview::TFrame_GridEditor_Preview(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_GridEditor_Preview"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Frame_GridEditor_Preview{background:white;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    QPushButton* close = nullptr;
    v->addWidget(BarraTitolo(this, lblTitle, close));
    auto* lySpiaggia = new QWidget(this);
    auto* lv = new QVBoxLayout(lySpiaggia);
    lv->setContentsMargins(0, 0, 0, 0);
    v->addWidget(lySpiaggia, 1);

    // The drawing parameters and the controller state are created before the view, which receives
    // plain pointers to them and so must be deleted before them. The settings make it a picture to
    // look at: no editing grid, no edit mode, no selecting of cells.
    FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FDisegnoInfo->FCelleSelezionate->Clear();
    FDisegnoInfo->FMostraGrigliaEditazione = false;
    FDisegnoInfo->FInModalitaEditazione = false;
    FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::PiuCelle;
    FDisegnoInfo->FDeselezionaCelleQuandoClickSuSfondo = false;
    FEditorCS = std::make_unique<TEditor_ControllerState>();
    FViewSpiaggia = new TFrame_Layout_Disegno(lySpiaggia);
    lv->addWidget(FViewSpiaggia);
    FViewSpiaggia->FPuoiSelezionareCelle = false;
    FViewSpiaggia->SetEditorControllerState(FEditorCS.get());
    FViewSpiaggia->ImpostaDati(FDisegnoInfo.get());
    lblTitle->setText(TTraduci::Id(2759));
    connect(close, &QPushButton::clicked, this, [this] { Chiudi(); });
}

// Needed although the view is a child widget: the unique_ptr members are destroyed before the
// QWidget base deletes its children, so the view would outlive the objects it points at.
TFrame_GridEditor_Preview::~TFrame_GridEditor_Preview() { PrimaDiChiamareFree(); }

// Shows one beach of the topology, which the panel shares for as long as it shows it. An empty id
// means the beach selected at startup. With no topology or an id that is not found, the beach id
// is cleared and the title carries no name.
void TFrame_GridEditor_Preview::Aggiorna(std::shared_ptr<const TTopologia> a_topologia, const QString& a_spiaggiaId) {
    FOnClose_InCorso = false;
    FTopologia = std::move(a_topologia);
    FSpiaggiaId = a_spiaggiaId;
    if (!FViewSpiaggia) return;
    QString id = a_spiaggiaId;
    if (id.isEmpty() && FTopologia) id = FTopologia->GetSpiaggiaIdDaSelezionareAllAvvio();
    const TSpiaggia* spiaggia = FTopologia && !id.isEmpty() ? FTopologia->Spiagge()->Find(id) : nullptr;
    FEditorCS->SetTopologia(FTopologia);
    FViewSpiaggia->DeallocaEPulisciImmagine();
    if (spiaggia) {
        // The drawing options kept for this beach are copied into the panel's own FCfg. The two
        // spot texts are set further down, after the copy, which would otherwise overwrite them.
        TBeachView_SharedState::Instance()->DrawOptions_CopyIn(id, FDisegnoInfo->FCfg.get());
        FEditorCS->SetSpiaggiaId(id);
        // Name, then code, then a fixed text: an empty Nome with Codice "A1" gives a title whose
        // second line is "A1".
        QString nome = spiaggia->Nome.isEmpty() ? spiaggia->Codice : spiaggia->Nome;
        if (nome.isEmpty()) nome = TTraduci::Id(1673);
        lblTitle->setText(TTraduci::Id(2759) + u"\n"_s + nome);
        FDisegnoInfo->Clear();
        FDisegnoInfo->FCfg->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
        FDisegnoInfo->FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Codice;
    } else {
        FEditorCS->SetSpiaggiaId(QString());
        lblTitle->setText(TTraduci::Id(2759));
    }
    // Hidden during the two drawings, so the first is not seen. The selection is emptied between
    // them, and the second is made with no cell selected.
    FViewSpiaggia->hide();
    FViewSpiaggia->Disegna();
    FDisegnoInfo->FCelleSelezionate->Clear();
    FViewSpiaggia->Disegna();
    FViewSpiaggia->show();
}

void TFrame_GridEditor_Preview::Pulisci() {
    if (FViewSpiaggia) FViewSpiaggia->DeallocaEPulisciImmagine();
}

// The image is released at once, and the owner hears of the close 160 ms later. The next Aggiorna
// draws it anew.
void TFrame_GridEditor_Preview::Chiudi() {
    if (FOnClose_InCorso) return;
    FOnClose_InCorso = true;
    Pulisci();
    TTimerOneShot::Start(160, this, [this] {
        if (FOnCloseProc) FOnCloseProc();
        FOnClose_InCorso = false;
    });
}

// Runs from the owner and again from the destructor; the null pointer makes the second run skip
// the view, and makes Aggiorna and Pulisci leave it alone too.
void TFrame_GridEditor_Preview::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    if (FViewSpiaggia) {
        FViewSpiaggia->PrimaDiChiamareFree();
        // Before the drawing parameters it points at go.
        delete FViewSpiaggia;
        FViewSpiaggia = nullptr;
    }
}
