/*
 * Lets the user find a spot of one beach and returns its id. Aggiorna fills the list and two
 * dictionaries keyed by the row's tag; a click looks the tag up, keeps the spot id and has
 * AggiornaQuadratini draw the day squares from the shared reading. Both buttons end in Return,
 * which calls FOnCloseProc after a short delay. The state column shows either the not-selected
 * panel or the calendar, and the list must be filled before a click can find anything.
 */
#include "UI/Tableau/Frame_Tableau_CercaPosto_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Kit/DisegnaCerchiHelper_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Tableau_CercaPosto_Unit_detail {

// The same value goes into the style sheet and into the bitmap of the squares; if they differed,
// the picture would stand out as a box.
constexpr uint32_t kStatoSfondo = 0xFFF4F7F2u;  // the calendar's background, the fill of rStato
// Qt::UserRole holds the spot id, this next role the tag that both dictionaries are keyed by.
constexpr int kItemRole_Tag = Qt::UserRole + 1;

// The free picture of a kind as a 48 x 48 item icon; a null pixmap when the kind has none.
QPixmap IconaLibera(QLabel* a_temp, int32_t a_kind) {
    QPixmap icona;
    if (TDisegnaCerchiHelper::CaricaImg_Libero(a_temp, a_kind) && !a_temp->pixmap().isNull()) {
        icona = QPixmap(48, 48);
        icona.fill(Qt::transparent);
        QPainter p(&icona);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap src = a_temp->pixmap();
        // Keeps the proportions and centres the rest: a 100 x 50 picture becomes 48 x 24 and is
        // drawn at (0, 12), with transparent bands above and below.
        const QSize s = src.size().scaled(48, 48, Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((48 - s.width()) / 2, (48 - s.height()) / 2), s), src);
    }
    // The label is just a place to load into, so it is emptied whether or not a picture was found.
    a_temp->clear();
    return icona;
}

}  // namespace Frame_Tableau_CercaPosto_Unit_detail

using namespace Frame_Tableau_CercaPosto_Unit_detail;

TFrame_Tabeau_CercaPosto::TFrame_Tabeau_CercaPosto(QWidget* a_parent) : QWidget(a_parent) {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"rToolbarTop"_s);
    bar->setStyleSheet(u"#rToolbarTop { background: #1F52A1; } #rToolbarTop QLabel { color: white; font-weight: bold; }"_s);
    auto* barLayout = new QHBoxLayout(bar);
    sbtnToolbarTopSelect = new QPushButton(u"Visualizza il posto nel Tableau"_s, bar);
    sbtnToolbarTopSelect->setToolTip(u"Chiude questa finestra e visualizza nel Tableau il posto selezionato"_s);
    sbtnToolbarTop_Close = new QPushButton(u"Chiudi"_s, bar);
    sbtnToolbarTop_Close->setToolTip(u"Chiude questa finestra"_s);
    auto* title = new QLabel(u"CERCA POSTO"_s, bar);
    title->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(sbtnToolbarTopSelect);
    barLayout->addWidget(title, 1);
    barLayout->addWidget(sbtnToolbarTop_Close);
    layout->addWidget(bar);
    auto* info = new QLabel(u"1) Cerca il posto desiderato digitando il codice\n"_s +
                                Format(u"2) Tocca il pulsante [%s] posto in alto per chiudere questa finestra e visualizzare il posto nel Tableau"_s,
                                       {sbtnToolbarTopSelect->text()}),
                            this);
    info->setWordWrap(true);
    layout->addWidget(info);

    auto* body = new QHBoxLayout();
    layout->addLayout(body, 1);
    auto* left = new QVBoxLayout();
    body->addLayout(left, 1);
    edtSearch = new QLineEdit(this);
    edtSearch->setPlaceholderText(u"Cerca"_s);
    edtSearch->setClearButtonEnabled(true);
    left->addWidget(edtSearch);
    lvPostiLiberi = new QListWidget(this);
    lvPostiLiberi->setIconSize(QSize(48, 48));
    lvPostiLiberi->setSpacing(1);
    left->addWidget(lvPostiLiberi, 1);
    // Kept hidden: CaricaImg_Libero loads its picture into a label, and the pixmap is then taken
    // from this one for the rows and for the state header.
    ImageTemp = new QLabel(this);
    ImageTemp->hide();

    // The state area: the not-selected panel, or the selected spot's title and day squares.
    lyState = new QWidget(this);
    // AggiornaQuadratini takes the 30 off again, which leaves 250 for the day squares.
    lyState->setFixedWidth(250 + 30);
    auto* ls = new QVBoxLayout(lyState);
    ls->setContentsMargins(0, 0, 0, 0);
    lyState_Calendar = new QWidget(lyState);
    auto* lc = new QVBoxLayout(lyState_Calendar);
    lc->setContentsMargins(0, 0, 0, 0);
    auto* rStatoDelPosto = new QWidget(lyState_Calendar);
    auto* lh = new QHBoxLayout(rStatoDelPosto);
    lh->setContentsMargins(4, 4, 4, 4);
    imgStateHeader = new QLabel(rStatoDelPosto);
    imgStateHeader->setFixedSize(44, 44);
    imgStateHeader->setScaledContents(true);
    lh->addWidget(imgStateHeader);
    txtStatoDelPosto = new QLabel(rStatoDelPosto);
    txtStatoDelPosto->setWordWrap(true);
    txtStatoDelPosto->setMinimumHeight(44);
    lh->addWidget(txtStatoDelPosto, 1);
    lc->addWidget(rStatoDelPosto);
    vsbCalendar = new QScrollArea(lyState_Calendar);
    vsbCalendar->setFrameShape(QFrame::NoFrame);
    vsbCalendar->setWidgetResizable(true);
    vsbCalendar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    rStato = new QWidget();
    rStato->setObjectName(u"rStato"_s);
    // Put together from the middle outwards, giving "#rStato { background: #f4f7f2; }". The name
    // selector keeps the colour from the child widgets.
    rStato->setStyleSheet(QColor::fromRgba(kStatoSfondo).name(QColor::HexRgb).prepend(u"#rStato { background: "_s) + u"; }"_s);
    auto* lq = new QVBoxLayout(rStato);
    lq->setContentsMargins(0, 8, 0, 0);
    imgQuadratini = new QLabel(rStato);
    imgQuadratini->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lq->addWidget(imgQuadratini, 0, Qt::AlignHCenter | Qt::AlignTop);
    lq->addStretch(1);
    vsbCalendar->setWidget(rStato);
    lc->addWidget(vsbCalendar, 1);
    ls->addWidget(lyState_Calendar);
    body->addWidget(lyState);
    resize(650, 520);

    connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& a_text) {
        // Rows are hidden, not removed, so their tags stay valid and an empty search brings all of
        // them back. The match runs over the row's whole text, so a package name or a kind finds
        // spots too.
        for (int i = 0; i < lvPostiLiberi->count(); ++i) {
            QListWidgetItem* item = lvPostiLiberi->item(i);
            item->setHidden(!a_text.isEmpty() && !item->text().contains(a_text, Qt::CaseInsensitive));
        }
        StateArea_Clear();  // the selection stays
    });
    connect(lvPostiLiberi, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        TUIExceptionGuard::Esegui(u"CercaPosto.ItemClick"_s, [this, a_item] { lvPostiLiberiItemClick(a_item); });
    });
    connect(sbtnToolbarTopSelect, &QPushButton::clicked, this, [this] {
        // Without a selection the panel stays open; an empty id would tell the caller that it was
        // closed with no choice.
        if (FSelectedCellId.isEmpty()) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Seleziona un rigo."_s);
            return;
        }
        Return(FSelectedCellId);
    });
    connect(sbtnToolbarTop_Close, &QPushButton::clicked, this, [this] { Return(QString()); });
    NotSelected_Show();
}

TFrame_Tabeau_CercaPosto::~TFrame_Tabeau_CercaPosto() { FOnCloseProc = nullptr; }

// Code "A12" in row 3 gives "A12 @3 (...)" with the kind's display text in the brackets. It has to
// stay on one line, because the click handler takes the row's first line as the title.
QString TFrame_Tabeau_CercaPosto::RowText(const QString& a_code, int32_t a_row, int32_t a_kind) {
    return Format(u"%s @%d (%s)"_s, {a_code, a_row, TIconeAreaHelper::Insieme_to_TipoDisplayText(a_kind)});
}

// Tells a spot without a default package from one whose package is not in the list; a null list
// counts as not found.
QString TFrame_Tabeau_CercaPosto::RowDetail(const QString& a_packageId, const TElencoDi_Pacchetto* a_packages) {
    if (a_packageId.isEmpty()) return u"(Pacchetto predefinito non impostato)"_s;
    const TPacchetto* p = a_packages ? a_packages->Find(a_packageId) : nullptr;
    return p ? p->Nome() : u"(Pacchetto predefinito non trovato!)"_s;
}

void TFrame_Tabeau_CercaPosto::NotSelected_Show() {
    // Made at the first call, which comes from the constructor, and then shown and hidden in turn
    // with the calendar in the same layout.
    if (!FView_NotSelected) {
        FView_NotSelected = new TFrame_PriceList_PacketNotSelected(lyState);
        FView_NotSelected->SetIconId(134);
        FView_NotSelected->SetTitle(u"Stato del posto selezionato"_s);
        FView_NotSelected->SetSubTitle(u"Quando verrà selezionato un posto, lo stato verrà visualizzato qui"_s);
        FView_NotSelected->ImpostaLayoutLarghezzaMoltoPiccola();
        lyState->layout()->addWidget(FView_NotSelected);
    }
    lyState_Calendar->hide();
    FView_NotSelected->raise();
    FView_NotSelected->show();
}

// Empties the contents but leaves the visible panel and FSelectedCellId as they are, so a search
// can clear the picture without losing the choice.
void TFrame_Tabeau_CercaPosto::StateArea_Clear() {
    txtStatoDelPosto->clear();
    imgStateHeader->clear();
    imgQuadratini->clear();
    imgQuadratini->setFixedSize(0, 0);
    FQuadratiniAltezza = 0;
}

void TFrame_Tabeau_CercaPosto::Clear() {
    lvPostiLiberi->setUpdatesEnabled(false);
    lvPostiLiberi->clear();
    lvPostiLiberi->setUpdatesEnabled(true);
    // The dictionaries go together with the rows, or a tag of the previous beach could still find
    // a spot.
    FDict_VMID_CellaId.clear();
    FDict_RowVMId_SpotKind.clear();
    StateArea_Clear();
    FSelectedCellId.clear();
}

// Without loaded data, or with an unknown id, the other overload gets a null beach and leaves the
// list empty. The id is stored afterwards in every case, and AggiornaQuadratini looks the beach up
// by it again.
void TFrame_Tabeau_CercaPosto::Aggiorna(const QString& a_spiaggiaId) {
    const auto dati = TCalvexa_TieniDati::Dati();
    const TSpiaggia* beach = dati && dati->Topologia ? dati->Topologia->Spiagge()->Find(a_spiaggiaId) : nullptr;
    Aggiorna(beach, dati ? dati->Pacchetti.get() : nullptr);
    FSpiaggiaId = a_spiaggiaId;
}

void TFrame_Tabeau_CercaPosto::Aggiorna(const TSpiaggia* a_beach, const TElencoDi_Pacchetto* a_packages) {
    // Lets the panel answer again, even if the previous Return has not fired yet.
    FOnCloseProc_TimerExecuting = false;
    NotSelected_Show();
    Clear();
    {
        // Clearing the field would otherwise fire textChanged and run the filter while the list is
        // being rebuilt.
        const QSignalBlocker b(edtSearch);
        edtSearch->clear();
    }
    if (!a_beach) return;
    FSpiaggiaId = a_beach->Id;
    lvPostiLiberi->setUpdatesEnabled(false);
    for (const TCellaNelSettore* spot : a_beach->GeneraArrayCelle_Visibili_OrdinatePerXY()) {
        // Which kinds are left out is asked of the tableau generator, so the rule is not repeated
        // here.
        if (!spot || TTableau_GeneraJSON::EscludiDalTableau(spot->TipoCella)) continue;
        // Two lines of text, spot above and package below. Passing the list as parent appends the
        // item and makes the list its owner.
        auto* item = new QListWidgetItem(RowText(spot->Codice, spot->FilaPerListino, spot->TipoCella) + u"\n"_s +
                                             RowDetail(spot->PacchettoPredefinitoId, a_packages),
                                         lvPostiLiberi);
        // Must be above zero for the row to react: the click handler takes 0 or less as a row
        // without a tag.
        const int32_t tag = spot->ViewModelId();
        item->setData(Qt::UserRole, spot->CellaId);
        item->setData(kItemRole_Tag, tag);
        // Leaves 10 pixels of height beyond the 48 of the icon.
        item->setSizeHint(QSize(0, 58));
        FDict_VMID_CellaId.insert(tag, spot->CellaId);
        FDict_RowVMId_SpotKind.insert(tag, spot->TipoCella);
        const QPixmap icona = IconaLibera(ImageTemp, spot->TipoCella);
        if (!icona.isNull()) item->setIcon(QIcon(icona));
    }
    lvPostiLiberi->setUpdatesEnabled(true);
    lvPostiLiberi->scrollToTop();
    // The tableau frame calls show() after this method, so the focus is set a little later, and
    // just if the field is on screen by then.
    QTimer::singleShot(80, this, [this] {
        if (edtSearch->isVisible()) edtSearch->setFocus();
    });
}

void TFrame_Tabeau_CercaPosto::lvPostiLiberiItemClick(QListWidgetItem* a_item) {
    // An item without the role gives 0 as well, so it is ignored like a null item.
    const int32_t tag = a_item ? a_item->data(kItemRole_Tag).toInt() : 0;
    if (tag <= 0) return;
    const auto it = FDict_VMID_CellaId.constFind(tag);
    // A tag without a spot takes the panel back to its unselected state, so that the select button
    // cannot return the earlier spot.
    if (it == FDict_VMID_CellaId.constEnd()) {
        NotSelected_Show();
        FSelectedCellId.clear();
        StateArea_Clear();
        return;
    }
    FSelectedCellId = it.value();
    if (FView_NotSelected) {
        FView_NotSelected->lower();
        FView_NotSelected->hide();
    }
    lyState_Calendar->show();
    StateArea_Clear();
    // A first title taken from the row itself; AggiornaQuadratini replaces it with one from the
    // topology once it has a reading.
    txtStatoDelPosto->setText(u"Stato del posto \n"_s + a_item->text().section(u'\n', 0, 0));
    AggiornaQuadratini(tag, FSelectedCellId);
}

// Turns the reading into a state for this single spot and has it drawn as day squares. An unknown
// beach leaves the title and removes the squares; a missing or failed reading empties the whole
// area.
void TFrame_Tabeau_CercaPosto::AggiornaQuadratini(int32_t a_tag, const QString& a_spotId) {
    const auto dati = TCalvexa_TieniDati::Dati();
    const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;
    TSpiaggia* beach = topologia ? topologia->Spiagge()->Find(FSpiaggiaId) : nullptr;
    if (a_spotId.isEmpty() || !beach) {
        imgQuadratini->clear();
        imgQuadratini->setFixedSize(0, 0);
        return;
    }
    TBeachView_SharedState* ss = FSharedState ? FSharedState : TBeachView_SharedState::Instance();
    // Stays in scope to the end of the method, past the last use of the reading and of the state
    // taken from it.
    const TBeachView_SharedState_Uso uso(ss, u"TFrame_Tabeau_CercaPosto AggiornaQuadratini"_s);
    const TBeachView_ReadResult* lettura = uso.Result();
    const IStatoSpiaggia_PerSelezione* sel = lettura && lettura->FLetturaOK ? lettura->StatoPerSelezione() : nullptr;
    if (!sel) {
        StateArea_Clear();
        return;
    }
    TStatoPO_PiuCelle_UnGiorno stato;
    stato.Crea(QStringList{a_spotId}, sel, topologia, beach);
    stato.SetCellaCorrenteId(a_spotId);

    // Filled by TrovaCella; of the three, just the cell is used, and a spot not found leaves the
    // title empty.
    TSpiaggia* s = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    txtStatoDelPosto->setText(topologia->TrovaCella(a_spotId, s, settore, cella) && cella
                                  ? u"Stato del posto \n"_s + RowText(cella->Codice, cella->FilaPerListino, cella->TipoCella)
                                  : QString());
    imgStateHeader->clear();
    if (const auto k = FDict_RowVMId_SpotKind.constFind(a_tag); k != FDict_RowVMId_SpotKind.constEnd()) {
        if (TDisegnaCerchiHelper::CaricaImg_Libero(ImageTemp, k.value())) imgStateHeader->setPixmap(ImageTemp->pixmap());
        ImageTemp->clear();
    }

    TBitmapQuadratiniGiorni q;
    q.FColoreSfondo = kStatoSfondo;
    q.ImpostaDaStato(&stato, true);
    QImage img;
    // The usual 280 wide column gives 250; a narrower one is drawn at no less than 220.
    const int32_t larghezza = std::max(220, lyState->width() - 30);
    const int32_t h = q.Disegna(img, larghezza, true, nullptr);
    if (img.isNull() || h <= 0) {
        imgQuadratini->clear();
        imgQuadratini->setFixedSize(0, 0);
        return;
    }
    QPixmap pm = QPixmap::fromImage(img);
    // The image may have more pixels than the logical width: 500 pixels for a width of 250 give a
    // ratio of 2, so it shows sharp at 250.
    pm.setDevicePixelRatio(qreal(img.width()) / qreal(larghezza));
    imgQuadratini->setPixmap(pm);
    // The picture is aligned to the top, so the extra 50 is empty room below the last squares.
    imgQuadratini->setFixedSize(larghezza, h + 50);
    // The minimum height is what makes the scroll area scroll instead of squeezing the calendar.
    rStato->setMinimumHeight(h + 50);
    FQuadratiniAltezza = h;
    vsbCalendar->verticalScrollBar()->setValue(0);
}

// The first call wins: a second click within the 60 ms is ignored, so the caller gets one answer.
// The timer belongs to the panel and is dropped if the panel is deleted.
void TFrame_Tabeau_CercaPosto::Return(const QString& a_value) {
    if (FOnCloseProc_TimerExecuting) return;
    FOnCloseProc_TimerExecuting = true;
    QTimer::singleShot(60, this, [this, a_value] {
        if (QWidget* f = focusWidget()) f->clearFocus();
        StateArea_Clear();
        // Cleared before the callback, so the panel is ready to answer again if the callback
        // reopens it.
        FOnCloseProc_TimerExecuting = false;
        if (FOnCloseProc) FOnCloseProc(a_value);
    });
}
