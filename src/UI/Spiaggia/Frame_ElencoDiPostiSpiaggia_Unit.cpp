/*
 * Shows beach spots as a scrolling column of rows, one for each distinct spot id. The frame passes
 * spots to a list, which creates a holder per spot; the holder builds the row widget, places it
 * inside the scroll content and fills it. No layout manages the rows: the list computes their y,
 * the content widget stretches them to its width, and Riallinea gives the content its height.
 * Holders own their rows although the scroll content is their Qt parent, so the list must be
 * emptied before the scroll area is destroyed.
 */
#include "UI/Spiaggia/Frame_ElencoDiPostiSpiaggia_Unit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ElencoDiPostiSpiaggia_Unit_detail {

constexpr int EP_kRigaLarghezza = 344;
constexpr int EP_kRigaAltezza = 61;

// Splits an ARGB value into a style sheet colour, with alpha scaled to 0..1: 0x80FF0000 gives
// rgba(255,0,0,0.502), and 0 is fully transparent.
QString EP_ColoreCss(uint32_t a_argb) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg((a_argb >> 16) & 0xFF)
        .arg((a_argb >> 8) & 0xFF)
        .arg(a_argb & 0xFF)
        .arg(((a_argb >> 24) & 0xFF) / 255.0, 0, 'f', 3);
}

// The scroll box's content: the rows follow its width.
class EP_Contenuto : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The rows sit in no layout, so without this they would keep the width they had when created.
    // Their height stays as it is.
    void resizeEvent(QResizeEvent* a_event) override {
        QWidget::resizeEvent(a_event);
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o)) w->resize(width(), w->height());
    }
};

}  // namespace Frame_ElencoDiPostiSpiaggia_Unit_detail

using namespace Frame_ElencoDiPostiSpiaggia_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Row

TFrame_ElencoDiPostiSpiaggia_Item::TFrame_ElencoDiPostiSpiaggia_Item(QWidget* a_parent) : QWidget(a_parent) {
    resize(EP_kRigaLarghezza, EP_kRigaAltezza);
    auto* esterno = new QHBoxLayout(this);
    esterno->setContentsMargins(8, 2, 7, 2);
    auto* lyCella = new QWidget(this);
    lyCella->setObjectName(u"lyCella"_s);
    lyCella->setAttribute(Qt::WA_StyledBackground);
    lyCella->setStyleSheet(u"#lyCella{background:white;border-radius:6px;}"_s);
    esterno->addWidget(lyCella);
    auto* h = new QHBoxLayout(lyCella);
    h->setContentsMargins(12, 12, 6, 12);
    h->setSpacing(6);
    rectangleSezioneColore = new QWidget(lyCella);
    rectangleSezioneColore->setObjectName(u"rectangleSezioneColore"_s);
    rectangleSezioneColore->setAttribute(Qt::WA_StyledBackground);
    rectangleSezioneColore->setFixedWidth(17);
    h->addWidget(rectangleSezioneColore);
    txtCellaNumero = new QLabel(lyCella);
    txtCellaNumero->setFixedWidth(57);
    txtCellaNumero->setStyleSheet(u"color:#444444;font-size:24pt;"_s);
    h->addWidget(txtCellaNumero);
    auto* Layout3 = new QVBoxLayout();
    Layout3->setSpacing(0);
    txtDetails1 = new QLabel(lyCella);
    txtDetails2 = new QLabel(lyCella);
    for (QLabel* l : {txtDetails1, txtDetails2}) {
        l->setStyleSheet(u"color:gray;"_s);
        l->setWordWrap(false);
        // Lets the layout make the label narrower than its text, so a long description is cut
        // instead of claiming more room; Riempi puts the full text of the first label in its
        // tooltip.
        l->setMinimumWidth(1);
        Layout3->addWidget(l);
    }
    h->addLayout(Layout3, 1);
}

TFrame_ElencoDiPostiSpiaggia_Item::~TFrame_ElencoDiPostiSpiaggia_Item() = default;

void TFrame_ElencoDiPostiSpiaggia_Item::ImpostaDati(const TInformazioniTopologia_UnaCella* a_cellaInfo) {
    if (!FInformazioniCella) FInformazioniCella = std::make_unique<TInformazioniTopologia_UnaCella>();
    // The row keeps its own deep copy, so the caller's object need not outlive the call.
    FInformazioniCella->DeepCopyFrom(a_cellaInfo);
    Riempi();
}

void TFrame_ElencoDiPostiSpiaggia_Item::ImpostaDati(const TTopologia* a_topologia, const TSpiaggia* a_spiaggia,
                                                    const TSettore* a_settore, const TCellaNelSettore* a_cella,
                                                    const QString& a_spiaggiaId, const QString& a_settoreId,
                                                    const QString& a_cellaId) {
    // The result replaces the earlier data and may be null, which Riempi shows as an empty row.
    FInformazioniCella = TInformazioniTopologia_UnaCella::Risolvi(a_topologia, a_spiaggia, a_settore, a_cella, a_spiaggiaId,
                                                                  a_settoreId, a_cellaId);
    Riempi();
}

void TFrame_ElencoDiPostiSpiaggia_Item::Riempi() {
    FColoreSezione = 0;
    rectangleSezioneColore->setStyleSheet(u"#rectangleSezioneColore{background:%1;border-radius:4px;}"_s.arg(EP_ColoreCss(FColoreSezione)));
    // A spot the topology does not hold shows an empty row.
    txtCellaNumero->setText(FInformazioniCella ? FInformazioniCella->SpotCode() : QString());
    const QString tipo = FInformazioniCella ? FInformazioniCella->SpotKindAsText() : QString();
    txtDetails1->setText(tipo);
    txtDetails1->setToolTip(tipo);
    txtDetails2->clear();
}

// ---------------------------------------------------------------------------------------------
// Row holder

TElencoDiPostiSpiaggia_ViewItem::TElencoDiPostiSpiaggia_ViewItem(const TTopologia* a_topologia, const QString& a_cellaId,
                                                                 QScrollArea* a_vsb, int32_t a_startY)
    : FCellaId(a_cellaId), FVSB(a_vsb), FStartY(a_startY) {
    // The view must exist before it is filled. Just the topology and the spot id are passed on;
    // finding the rest is left to Risolvi.
    CreaView();
    FView->ImpostaDati(a_topologia, nullptr, nullptr, nullptr, QString(), QString(), a_cellaId);
}

TElencoDiPostiSpiaggia_ViewItem::TElencoDiPostiSpiaggia_ViewItem(const TInformazioniTopologia_UnaCella* a_cellaInfo,
                                                                 QScrollArea* a_vsb, int32_t a_startY)
    : FCellaId(a_cellaInfo ? a_cellaInfo->CellaId() : QString()), FVSB(a_vsb), FStartY(a_startY) {
    CreaView();
    FView->ImpostaDati(a_cellaInfo);
}

TElencoDiPostiSpiaggia_ViewItem::~TElencoDiPostiSpiaggia_ViewItem() { DeallocaView(); }

void TElencoDiPostiSpiaggia_ViewItem::CreaView() {
    FView = std::make_unique<TFrame_ElencoDiPostiSpiaggia_Item>();
    QWidget* contenuto = FVSB ? FVSB->widget() : nullptr;
    if (contenuto) {
        // setParent hides a widget, hence the show at the end. The width is the content's present
        // one, at least 1; later changes arrive through EP_Contenuto::resizeEvent.
        FView->setParent(contenuto);
        FView->resize(std::max(contenuto->width(), 1), FView->height());
    }
    FView->move(0, FStartY);
    FView->show();
}

int32_t TElencoDiPostiSpiaggia_ViewItem::GetViewHeight() const { return FView ? int32_t(std::lround(FView->height())) : 0; }

// Repeated calls are harmless: Clear calls it, then the holder's destructor does so again. The row
// is detached from its Qt parent before the unique_ptr deletes it, so it has one owner at that
// point.
void TElencoDiPostiSpiaggia_ViewItem::DeallocaView() {
    if (!FView) return;
    FView->hide();
    FView->setParent(nullptr);
    FView.reset();
}

// ---------------------------------------------------------------------------------------------
// Rows

TElencoDiPostiSpiaggia_ViewItem_List::TElencoDiPostiSpiaggia_ViewItem_List(QScrollArea* a_vsb) : FVSB(a_vsb) {}

TElencoDiPostiSpiaggia_ViewItem_List::~TElencoDiPostiSpiaggia_ViewItem_List() { Clear(); }

// Rows are released from last to first. FPosY returns to 0, which Riallinea reads as an empty
// list.
void TElencoDiPostiSpiaggia_ViewItem_List::Clear() {
    for (auto it = FList.rbegin(); it != FList.rend(); ++it) (*it)->DeallocaView();
    FPosY = 0;
    FList.clear();
}

TElencoDiPostiSpiaggia_ViewItem* TElencoDiPostiSpiaggia_ViewItem_List::Find(const QString& a_cellaId) const {
    for (const auto& i : FList)
        if (i->CellaId() == a_cellaId) return i.get();
    return nullptr;
}

// The first row starts at MargineSuperiore. With rows 61 px high, the second starts at
// MargineSuperiore + 61 + MargineTraRighe.
int32_t TElencoDiPostiSpiaggia_ViewItem_List::ProssimaY() const {
    return FList.empty() ? MargineSuperiore : FPosY + MargineTraRighe;
}

TElencoDiPostiSpiaggia_ViewItem* TElencoDiPostiSpiaggia_ViewItem_List::Appendi(std::unique_ptr<TElencoDiPostiSpiaggia_ViewItem> a_item) {
    // FPosY is the bottom edge of the last row. It is read from the item before the move, which
    // leaves a_item null.
    FPosY = a_item->StartY() + a_item->GetViewHeight();
    FList.push_back(std::move(a_item));
    return FList.back().get();
}

// An empty id is turned away before the topology is checked, so it does not throw; any other id
// without a topology does, even one already listed. A duplicate returns the existing holder, which
// the list still owns.
TElencoDiPostiSpiaggia_ViewItem* TElencoDiPostiSpiaggia_ViewItem_List::Add(const QString& a_cellaId) {
    if (a_cellaId.isEmpty()) return nullptr;
    if (!FTopologia) throw Exception(u"Error Message"_s);
    if (TElencoDiPostiSpiaggia_ViewItem* c = Find(a_cellaId)) return c;
    return Appendi(std::make_unique<TElencoDiPostiSpiaggia_ViewItem>(FTopologia, a_cellaId, FVSB, ProssimaY()));
}

// Needs no topology, as the data comes with the call. If the id is already listed, the existing
// row is returned and is not refilled with the new data.
TElencoDiPostiSpiaggia_ViewItem* TElencoDiPostiSpiaggia_ViewItem_List::Add(const TInformazioniTopologia_UnaCella* a_cellaInfo) {
    if (!a_cellaInfo) return nullptr;
    if (TElencoDiPostiSpiaggia_ViewItem* c = Find(a_cellaInfo->CellaId())) return c;
    return Appendi(std::make_unique<TElencoDiPostiSpiaggia_ViewItem>(a_cellaInfo, FVSB, ProssimaY()));
}

// ---------------------------------------------------------------------------------------------
// List frame

TFrame_ElencoDiPostiSpiaggia::TFrame_ElencoDiPostiSpiaggia(QWidget* a_parent) : QWidget(a_parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    vsb = new QScrollArea(this);
    vsb->setObjectName(u"vsb"_s);
    vsb->setFrameShape(QFrame::NoFrame);
    vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the viewport's width, which in turn resizes the rows, but does not
    // shrink below the minimum height set by Riallinea; beyond that the area scrolls.
    vsb->setWidgetResizable(true);
    auto* contenuto = new EP_Contenuto();
    contenuto->setObjectName(u"vsbContenuto"_s);
    // The rows lie on the owner's background.
    vsb->setStyleSheet(u"#vsb, #vsbContenuto{background:transparent;}"_s);
    vsb->viewport()->setAutoFillBackground(false);
    vsb->setWidget(contenuto);
    l->addWidget(vsb);
    FViewItemList = std::make_unique<TElencoDiPostiSpiaggia_ViewItem_List>(vsb);
}

TFrame_ElencoDiPostiSpiaggia::~TFrame_ElencoDiPostiSpiaggia() { PrimaDiChiamareFree(); }

// Destroys the rows while the scroll content still exists. Afterwards the list is null and the
// filling methods do nothing. Detaching means a former Qt parent no longer deletes this frame, so
// whoever calls this must.
void TFrame_ElencoDiPostiSpiaggia::PrimaDiChiamareFree() {
    FViewItemList.reset();
    setParent(nullptr);
}

// The pointer is kept, not owned, and must stay valid while spots are added by id. Rows already
// present are not rebuilt.
void TFrame_ElencoDiPostiSpiaggia::SetTopologia(const TTopologia* a_value) {
    FTopologia = a_value;
    if (FViewItemList) FViewItemList->SetTopologia(a_value);
}

void TFrame_ElencoDiPostiSpiaggia::Riallinea() {
    if (!FViewItemList) return;
    // The scroll area cannot learn the height of rows placed by hand, so it is set here: the last
    // row's bottom plus a margin equal to the top one, or 0 with no rows.
    const int fondo = FViewItemList->PosY() > 0 ? FViewItemList->PosY() + FViewItemList->MargineSuperiore : 0;
    vsb->widget()->setMinimumHeight(fondo);
}

void TFrame_ElencoDiPostiSpiaggia::Clear() {
    if (!FViewItemList) return;
    FViewItemList->Clear();
    Riallinea();
}

// The content height is not updated here, so Riallinea has to follow the last addition, as
// Aggiorna does.
void TFrame_ElencoDiPostiSpiaggia::Aggiungi(const QString& a_cellaId) {
    if (FViewItemList) (void)FViewItemList->Add(a_cellaId);
}

void TFrame_ElencoDiPostiSpiaggia::Aggiungi(const TInformazioniTopologia_UnaCella* a_cellaInfo) {
    if (FViewItemList) (void)FViewItemList->Add(a_cellaInfo);
}

// Rebuilds the list from scratch: null leaves it empty, null entries are skipped and repeated ids
// give one row. Painting is held back meanwhile so the half-built list is not seen, and the view
// then returns to the top.
void TFrame_ElencoDiPostiSpiaggia::Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_Topologia) {
    if (!FViewItemList) return;
    vsb->setUpdatesEnabled(false);
    Clear();
    if (a_celleSelezionate_Topologia)
        for (const TInformazioniTopologia_UnaCella* c : a_celleSelezionate_Topologia->ToArray())
            if (c) Aggiungi(c);
    Riallinea();
    vsb->setUpdatesEnabled(true);
    vsb->verticalScrollBar()->setValue(0);
    vsb->horizontalScrollBar()->setValue(0);
}
