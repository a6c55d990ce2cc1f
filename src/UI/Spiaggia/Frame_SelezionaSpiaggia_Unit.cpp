/*
 * Shows the beaches as a grid of clickable tiles, centred line by line, and announces the one
 * picked. Aggiorna matches the topology's beaches with the tiles by id, reusing those that remain,
 * then Disponi places them and AltezzaDaElenco fixes the frame's height to fit. A tile knows
 * nothing of its neighbours: a click or key press goes through FOnClickProc to OnSpiaggiaClick,
 * which moves the selection mark and sends the message. A change of width repeats the placing and
 * the height, in that order, because the height is read from the tiles' positions.
 */
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaSpiaggia_Unit_detail {
// Tile side and gap in pixels, giving a step of 120 from one tile to the next. GetElencoHeight
// uses the gap too, for the space under the last line.
constexpr int SS_kLato = 100;
constexpr int SS_kGap = 20;
}  // namespace Frame_SelezionaSpiaggia_Unit_detail

using namespace Frame_SelezionaSpiaggia_Unit_detail;

TFrame_SelezionaSpiaggia_Item::TFrame_SelezionaSpiaggia_Item(QWidget* a_parent) : QWidget(a_parent) {
    resize(SS_kLato, SS_kLato);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    txtTitolo = new QLabel(this);
    txtTitolo->setFixedHeight(25);
    txtTitolo->setAlignment(Qt::AlignCenter);
    v->addWidget(txtTitolo);
    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    Rectangle1->setAttribute(Qt::WA_StyledBackground);
    Rectangle1->setCursor(Qt::PointingHandCursor);
    auto* r = new QVBoxLayout(Rectangle1);
    r->setContentsMargins(8, 8, 8, 8);
    txtDettagli = new QLabel(Rectangle1);
    txtDettagli->setWordWrap(true);
    txtDettagli->setAlignment(Qt::AlignCenter);
    // Both labels let the mouse through, so that a click on the text or on the circle reaches
    // Rectangle1, where the event filter waits for it.
    txtDettagli->setAttribute(Qt::WA_TransparentForMouseEvents);
    Circle1 = new QLabel(Rectangle1);
    Circle1->setAlignment(Qt::AlignCenter);
    // Half of 52 is the 26 px radius written in SetSelezionata; the label looks round only while
    // the two agree.
    Circle1->setFixedSize(52, 52);
    Circle1->setAttribute(Qt::WA_TransparentForMouseEvents);
    r->addWidget(txtDettagli);
    r->addWidget(Circle1, 0, Qt::AlignCenter);
    v->addWidget(Rectangle1, 1);
    Rectangle1->installEventFilter(this);
    // The tile is the stop, framed whole with its name: the keyboard's road to its tap.
    setFocusPolicy(Qt::StrongFocus);
    // Must come last, as it touches the labels and the rectangle created above.
    ClearView();
}

// The release on the rectangle is the tap, and it is consumed here. The title above is not
// watched, so clicking the name does not open the beach.
bool TFrame_SelezionaSpiaggia_Item::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == Rectangle1 && a_event->type() == QEvent::MouseButtonRelease) {
        Rectangle1Click();
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_SelezionaSpiaggia_Item::keyPressEvent(QKeyEvent* a_event) {
    if (!TKitTastiera::TastoCheLoPreme(a_event)) {
        QWidget::keyPressEvent(a_event);
        return;
    }
    a_event->accept();
    // A held key is accepted but acts once: its repeats are swallowed, otherwise they would select
    // the beach over and over.
    if (!a_event->isAutoRepeat()) Rectangle1Click();
}

void TFrame_SelezionaSpiaggia_Item::Rectangle1Click() {
    if (FOnClickProc) FOnClickProc(FSpiaggiaId);
}

void TFrame_SelezionaSpiaggia_Item::ClearView() {
    FSpiaggiaId.clear();
    txtTitolo->clear();
    txtDettagli->clear();
    Circle1->hide();
    SetSelezionata(false);
}

// Rewrites the look of frame, title and circle together, for either state, so it can be called
// again with the same value.
void TFrame_SelezionaSpiaggia_Item::SetSelezionata(bool a_value) {
    FSelezionata = a_value;
    Rectangle1->setStyleSheet(a_value ? u"#Rectangle1{background:white;border:1px solid #1E90FF;border-radius:4px;}"_s
                                      : u"#Rectangle1{background:white;border:1px solid #D3D3D3;border-radius:4px;}"_s);
    txtTitolo->setStyleSheet(a_value ? u"color:#1E90FF;"_s : u"color:#444444;"_s);
    Circle1->setStyleSheet(a_value ? u"background:#1E90FF;border-radius:26px;color:#FFFFD6;font-size:24pt;font-weight:bold;"_s
                                   : u"background:#4FA8FF;border-radius:26px;color:#E5E5E5;font-size:24pt;font-weight:bold;"_s);
}

// Fills the tile from a beach, or empties it when a_model is null. A reused tile may have shown
// the other form before, so each branch sets the visibility of both the circle and the details.
void TFrame_SelezionaSpiaggia_Item::ModelToView(const TSpiaggia* a_model, bool a_selezionata) {
    if (!a_model) {
        ClearView();
        return;
    }
    FSpiaggiaId = a_model->Id;
    SetSelezionata(a_selezionata);
    // A beach without a sector list counts as 0 sectors and 0 cells.
    const int32_t settori = a_model->Settori() ? a_model->Settori()->Count() : 0;
    const int32_t celle = a_model->Settori() ? a_model->Settori()->ContaCelle().TotaleCelle_Visibili : 0;
    if (a_model->VersioneEditor >= 2) {
        // From editor version 2 on, a code shows as its first character in the circle, so "B12"
        // gives "B". Without a code the element counts take its place, or an empty text if there
        // are none to be had.
        if (!a_model->Codice.isEmpty()) {
            Circle1->setText(a_model->Codice.left(1));
            Circle1->show();
            txtDettagli->hide();
        } else {
            Circle1->hide();
            const auto conta = a_model->ContaElementi();
            txtDettagli->setText(conta ? conta->ToString_PerInsiemeTipo() : QString());
            txtDettagli->show();
        }
    } else {
        Circle1->hide();
        // Separate texts for none, one and many. With 3 sectors and 1 visible cell, the first line
        // is text 878 filled with 3 and the second is text 879. The second line is left out when
        // no cell is visible.
        QString t = settori == 0 ? TTraduci::Id(876) : settori == 1 ? TTraduci::Id(877) : Format(TTraduci::Id(878), {settori});
        if (settori > 0 && celle > 0) t += u'\n' + (celle == 1 ? TTraduci::Id(879) : Format(TTraduci::Id(880), {celle}));
        txtDettagli->setText(t);
        txtDettagli->show();
    }
    txtTitolo->setText(a_model->Nome);
}

// ---------------------------------------------------------------------------------------------

TFrame_SelezionaSpiaggia::TFrame_SelezionaSpiaggia(QWidget* a_parent) : QWidget(a_parent) {
    FlowLayoutSpazi_SettoriOccupati = new QWidget(this);
    FlowLayoutSpazi_SettoriOccupati->setObjectName(u"FlowLayoutSpazi_SettoriOccupati"_s);
    resize(452, 172);
}

// The tiles are told first, while the whole frame still exists. They are children of the container
// but belong to FViewList, which is destroyed before the base class deletes the child widgets, so
// none is deleted twice.
TFrame_SelezionaSpiaggia::~TFrame_SelezionaSpiaggia() {
    for (auto& t : FViewList) t->PrimaDiChiamareFree();
}

// Takes topology and selection from the application. With no beach selected the id is empty.
void TFrame_SelezionaSpiaggia::Aggiorna() {
    const TCalvexa& c = TCalvexa::Instance();
    const QString sel = c.ControllerDelModelloSpiaggiaSelezionata() ? c.ControllerDelModelloSpiaggiaSelezionata()->SpiaggiaId()
                                                                   : QString();
    Aggiorna(c.Topologia(), sel);
}

void TFrame_SelezionaSpiaggia::Aggiorna(const TTopologia* a_topologia, const QString& a_spiaggiaSelezionataId) {
    // Made again after every change of beach: a tile that stays keeps the focus the keyboard
    // gave it (Enter on it opened its beach), and is the door the focus goes back to.
    std::vector<std::unique_ptr<TFrame_SelezionaSpiaggia_Item>> vecchi = std::move(FViewList);
    FViewList.clear();
    if (a_topologia && a_topologia->Spiagge()) {
        for (TSpiaggia* s : a_topologia->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia)) {
            // Tiles already taken over leave a null pointer in vecchi, hence the test on a_t
            // before its id is read.
            auto v = std::find_if(vecchi.begin(), vecchi.end(), [s](const auto& a_t) { return a_t && a_t->SpiaggiaId() == s->Id; });
            std::unique_ptr<TFrame_SelezionaSpiaggia_Item> t;
            if (v != vecchi.end()) {
                t = std::move(*v);
            } else {
                t = std::make_unique<TFrame_SelezionaSpiaggia_Item>();
                t->FOnClickProc = [this](const QString& a_id) { OnSpiaggiaClick(a_id); };
                t->setParent(FlowLayoutSpazi_SettoriOccupati);
                t->setFixedSize(SS_kLato, SS_kLato);
            }
            t->ModelToView(s, s->Id == a_spiaggiaSelezionataId);
            // setParent leaves a widget hidden, so a new tile would stay invisible without this
            // call.
            t->show();
            FViewList.push_back(std::move(t));
        }
    }
    // What is left here are tiles of beaches no longer listed; the null entries were reused. They
    // are detached and told before clear() deletes them.
    for (auto& t : vecchi) {
        if (!t) continue;
        t->setParent(nullptr);
        t->PrimaDiChiamareFree();
    }
    vecchi.clear();
    // Qt's own Tab order follows the lines too.
    for (size_t i = 1; i < FViewList.size(); ++i) QWidget::setTabOrder(FViewList[i - 1].get(), FViewList[i].get());
    // Places the tiles first, because AltezzaDaElenco measures where they ended up.
    Disponi();
    AltezzaDaElenco();
}

// The lines hold as many tiles as the width takes: a narrower width (the side menu's layout
// gives its own after filling) puts tiles onto more lines, and the list grows to show them whole.
void TFrame_SelezionaSpiaggia::AltezzaDaElenco() {
    const int32_t h = GetElencoHeight();
    // Nothing to do when the height is already fixed at this value. The listener is thus told only
    // of real changes, and a listener that lays things out again does not start an endless round.
    if (h == height() && minimumHeight() == h && maximumHeight() == h) return;
    setFixedHeight(h);
    if (OnElencoHeightChanged) OnElencoHeightChanged(h);
}

// Lines left to right, each centred, gaps of 20.
void TFrame_SelezionaSpiaggia::Disponi() {
    const int w = std::max(width(), SS_kLato);
    // The last tile needs no gap after it, so one gap is added to the width before dividing. At
    // 452 the result is 472 / 120 = 3 tiles; a fourth fits from 460 on. A frame narrower than a
    // tile still gets one per line.
    const int perRiga = std::max(1, (w + SS_kGap) / (SS_kLato + SS_kGap));
    const int n = int(FViewList.size());
    int altezza = 0;
    for (int i = 0; i < n; i += perRiga) {
        const int inRiga = std::min(perRiga, n - i);
        const int larghezza = inRiga * SS_kLato + (inRiga - 1) * SS_kGap;
        // Each line is centred by its own width. With 5 tiles at 452, the first line is 340 wide
        // and starts at 56, the second holds 2 tiles, is 220 wide and starts at 116.
        const int x0 = (w - larghezza) / 2;
        const int y = (i / perRiga) * (SS_kLato + SS_kGap);
        for (int k = 0; k < inRiga; ++k) FViewList[size_t(i + k)]->move(x0 + k * (SS_kLato + SS_kGap), y);
        altezza = y + SS_kLato;
    }
    FlowLayoutSpazi_SettoriOccupati->setGeometry(0, 0, w, std::max(altezza, SS_kLato));
}

// The lowest tile edge plus two gaps. Two lines end at 220 and give 260; an empty list would give
// 40 and is raised to 100.
int32_t TFrame_SelezionaSpiaggia::GetElencoHeight() const {
    int fondo = 0;
    for (const auto& t : FViewList) fondo = std::max(fondo, int(std::lround(t->y() + t->height())));
    return std::max(100, int(std::lround(fondo + 2.0 * SS_kGap)));
}

void TFrame_SelezionaSpiaggia::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Changes of height alone are ignored, since they don't move the tiles and AltezzaDaElenco
    // itself causes them.
    if (a_event->oldSize().width() == a_event->size().width()) return;
    Disponi();
    AltezzaDaElenco();
}

void TFrame_SelezionaSpiaggia::OnSpiaggiaClick(const QString& a_id) {
    // The mark moves at once on the tiles, clearing the previous one, before the message tells the
    // rest of the program.
    for (auto& t : FViewList) t->SetSelezionata(t->SpiaggiaId() == a_id);
    TStatoSpiaggia_MessageFactory::SendMessage_SpiaggiaSelezionata(a_id);
}
