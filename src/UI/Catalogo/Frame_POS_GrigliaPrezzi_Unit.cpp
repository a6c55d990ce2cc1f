/*
 * Shows a price grid as one custom-painted widget and edits it by tapping. DisegnaGriglia flattens
 * the model into a list of view models with rectangle, text and hint; painting, hit testing and
 * refreshes read that list, so its order is a contract. A tap runs through TapInTabella and
 * TapElemento to a callout for cells and row headers, or to an embedded frame for column headers.
 * Saving writes to the model, then refreshes one text or, after the column editor, rebuilds the
 * list. PreparaDa supplies the model first, and PrimaDiChiamareFree drops it before the frame is
 * freed.
 */
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValidator>
#include <atomic>

#include "Foundation/CodiceColonnaListino_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/FMX_Utilita_Unit.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_EditazioneColonna_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_GrigliaPrezzi_detail {

// Source of the view model ids, shared by the grids of the whole process. The pre-increment makes
// 1 the first id, so zero and negative values can stand for "no element". Since the counter keeps
// growing across redraws, an id kept from an earlier drawing finds nothing in the new list instead
// of hitting another cell.
std::atomic<int32_t> g_viewModelId{0};
// Last position of the divide button, shared by the frames of the process: a choice made in one
// cell is offered again in the next one, even in another grid.
bool g_ultimoStatoDividi = false;

using Cella_UdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;

// An unspecified unit counts as a price here, so such cells get the currency character filter and
// may offer the divide button.
bool UdMPrezzo(Cella_UdM a_u) {
    return a_u == Cella_UdM::l_gp_cella_udm_NonSpecificato || a_u == Cella_UdM::l_gp_cella_udm_PrezzoConIVA ||
           a_u == Cella_UdM::l_gp_cella_udm_PrezzoSenzaIVA;
}

// Accepts a text made only of the given characters (all characters when none are given).
class TValidatoreCaratteri final : public QValidator {
public:
    explicit TValidatoreCaratteri(QObject* a_parent) : QValidator(a_parent) {}
    // Changed by ApriEditorCella at each opening; the validator object itself stays the same for
    // the life of the edit.
    QString FAmmessi;
    // Judges single characters, not the number they form: a text of permitted characters in a
    // senseless order passes here and is refused by ControllaTestoEditor on saving. An empty text
    // is acceptable whatever the list, which lets the user clear a cell. Returning Invalid makes
    // QLineEdit refuse the keystroke.
    State validate(QString& a_input, int&) const override {
        if (FAmmessi.isEmpty()) return Acceptable;
        for (QChar c : a_input)
            if (!FAmmessi.contains(c)) return Invalid;
        return Acceptable;
    }
};

}  // namespace Frame_POS_GrigliaPrezzi_detail
using namespace Frame_POS_GrigliaPrezzi_detail;

// ---- the drawn table: one widget for every header and cell
class TGrigliaPrezzi_Tabella final : public QWidget {
public:
    explicit TGrigliaPrezzi_Tabella(TFrame_POS_GrigliaPrezzi* a_frame, QWidget* a_parent)
        : QWidget(a_parent), FFrame(a_frame) {
        setObjectName(u"rCelle_Sfondo1"_s);
        // Qt does not erase the background of an opaque widget, so DisegnaTabella has to fill the
        // whole requested area before it draws anything else.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent* a_ev) override {
        QPainter p(this);
        FFrame->DisegnaTabella(p, a_ev->rect());
    }
    void mousePressEvent(QMouseEvent* a_ev) override {
        // Remembered so that the release can tell a tap from a drag.
        FPress = a_ev->position().toPoint();
        a_ev->accept();
    }
    void mouseReleaseEvent(QMouseEvent* a_ev) override {
        const QPoint pos = a_ev->position().toPoint();
        // The press and release points may differ by less than 8 pixels, horizontal and vertical
        // added together: 5 across and 2 down makes 7 and is a tap, 4 and 4 makes 8 and is not.
        if (a_ev->button() == Qt::LeftButton && (pos - FPress).manhattanLength() < 8)
            TUIExceptionGuard::Esegui(u"POS_GrigliaPrezzi.Tap"_s, [&] { FFrame->TapInTabella(pos); });
        a_ev->accept();
    }
    bool event(QEvent* a_ev) override {
        // The cells are not widgets, so the hint is looked up by position in the view model list.
        // Passing the cell's rectangle to showText makes Qt hide the tip when the mouse leaves
        // that cell. Where there is no hint, a tip left from a neighbour is hidden.
        if (a_ev->type() == QEvent::ToolTip) {
            auto* he = static_cast<QHelpEvent*>(a_ev);
            for (const auto& e : FFrame->Elementi().Items())
                if (e->FRect.contains(he->pos())) {
                    if (!e->FHint.isEmpty()) QToolTip::showText(he->globalPos(), e->FHint, this, e->FRect);
                    else QToolTip::hideText();
                    return true;
                }
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(a_ev);
    }

private:
    TFrame_POS_GrigliaPrezzi* FFrame;
    QPoint FPress;
};

// ---- the editor callout: a rounded panel with a pointer at the bottom
class TGrigliaPrezzi_Callout final : public QWidget {
public:
    static constexpr int kPunta = 12;
    explicit TGrigliaPrezzi_Callout(QWidget* a_parent) : QWidget(a_parent) {
        setObjectName(u"crEditorCella"_s);
        // Internal_ApriPopupEditazione places the callout from this fixed size, before it is
        // shown.
        setFixedSize(280, 169);
    }
    // Horizontal position of the pointer inside the callout; Internal_ApriPopupEditazione sets it
    // so that the tip stays near the edited element when the panel has been pushed sideways.
    int FPuntaX = 140;
    bool FGradiente = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The body leaves kPunta pixels free below for the pointer: with a height of 169 it is 169
        // - 12 - 1 = 156 high. The half pixel offsets put the one pixel outline on pixel centres,
        // which keeps it sharp with antialiasing.
        const QRectF body(0.5, 0.5, width() - 1.0, height() - kPunta - 1.0);
        QPainterPath path;
        path.addRoundedRect(body, 8, 8);
        QPolygonF punta;
        // The base of the pointer starts one pixel inside the body, so the two shapes overlap.
        punta << QPointF(FPuntaX - 10, body.bottom() - 1) << QPointF(FPuntaX, height() - 1.0)
              << QPointF(FPuntaX + 10, body.bottom() - 1);
        path.addPolygon(punta);
        // Merges body and pointer into one outline; otherwise the border would also be drawn
        // across the base of the pointer.
        path = path.simplified();
        if (FGradiente) {
            QLinearGradient g(0, 0, 0, height());
            g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
            g.setColorAt(1, QColor(0xE4, 0xEE, 0xF8));
            p.fillPath(path, g);
        } else {
            p.fillPath(path, QColor(0xFA, 0xFA, 0xFA));
        }
        p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
        p.drawPath(path);
    }
};

// ---- view models

TCellaViewModel::TCellaViewModel(TCellaVM_Tipo a_tipo, int32_t a_row, int32_t a_column, const QRect& a_rect,
                                 QString a_text)
    : FViewModelId(++g_viewModelId), FCellaTipo(a_tipo), FRowIndexBase0(a_row), FColumnIndexBase0(a_column),
      FRect(a_rect), FText(std::move(a_text)) {}

// The list owns the element and hands back a plain pointer. That pointer survives further
// additions, because the vector moves the unique_ptr and not the object, but it dies with Clear.
TCellaViewModel* TCellaViewModelList::Add(std::unique_ptr<TCellaViewModel> a_item) {
    FItems.push_back(std::move(a_item));
    return FItems.back().get();
}

// A row header carries column -1 and a column header carries row -1. Trova by row and column can
// therefore find headers too, through its final scan, without mixing them up with cells.
TCellaViewModel* TCellaViewModelList::Add_InstestazioneDiRiga_Rectangle(const QRect& a_rect, const QString& a_text,
                                                                       int32_t a_row) {
    return Add(std::make_unique<TCellaViewModel>(TCellaVM_Tipo::cvmt_IntestazioneDiRiga, a_row, -1, a_rect, a_text));
}

TCellaViewModel* TCellaViewModelList::Add_InstestazioneDiColonna_Rectangle(const QRect& a_rect, const QString& a_text,
                                                                          int32_t a_column) {
    return Add(std::make_unique<TCellaViewModel>(TCellaVM_Tipo::cvmt_IntestazioneDiColonna, -1, a_column, a_rect, a_text));
}

// Takes the column before the row, while the TCellaViewModel constructor takes the row first:
// swapping them compiles without a word.
TCellaViewModel* TCellaViewModelList::Add_Cella_Rectangle(const QRect& a_rect, const QString& a_text, int32_t a_column,
                                                         int32_t a_row) {
    return Add(std::make_unique<TCellaViewModel>(TCellaVM_Tipo::cvmt_Cella, a_row, a_column, a_rect, a_text));
}

// Finds an element by id, or gives nullptr for an id that is not positive or belongs to a drawing
// already cleared. If the first element has id 41, id 44 is tried at index 3.
TCellaViewModel* TCellaViewModelList::Trova(int32_t a_viewModelId) const {
    if (a_viewModelId <= 0 || FItems.empty()) return nullptr;
    // Ids of one drawing are consecutive: look there first.
    const int64_t i = int64_t(a_viewModelId) - FItems.front()->FViewModelId;
    // The id at the computed index is compared again, so a gap in the numbering costs a scan and
    // cannot return the wrong element.
    if (i >= 0 && i < int64_t(FItems.size()) && FItems[size_t(i)]->FViewModelId == a_viewModelId) return FItems[size_t(i)].get();
    for (const auto& e : FItems)
        if (e->FViewModelId == a_viewModelId) return e.get();
    return nullptr;
}

// Computes the index from the order in which DisegnaGriglia adds the elements, and falls back to a
// scan for headers or for a list that does not match. With 3 row headers, 3 rows and a search for
// row 1, column 2, the index is 3 + 2 * (3 + 1) + 1 + 1 = 13.
TCellaViewModel* TCellaViewModelList::Trova(int32_t a_row, int32_t a_column) const {
    // The frame adds the row headers first, then each column's header followed by its cells.
    if (a_row >= 0 && a_column >= 0 && !FItems.empty()) {
        int32_t righe = 0, intestazioni = 0;
        for (const auto& e : FItems) {
            if (e->FCellaTipo == TCellaVM_Tipo::cvmt_IntestazioneDiRiga) ++intestazioni;
            else break;
        }
        // The row headers are a run at the front, possibly of length zero, so their count is also
        // the index of the first column header.
        const size_t primo = size_t(intestazioni);
        if (primo < FItems.size() && FItems[primo]->FCellaTipo == TCellaVM_Tipo::cvmt_IntestazioneDiColonna) {
            // The number of rows is taken from the list itself, by counting the cells after the
            // first column header; the list does not know the model.
            for (size_t i = primo + 1; i < FItems.size() && FItems[i]->FCellaTipo == TCellaVM_Tipo::cvmt_Cella; ++i) ++righe;
            const size_t i = primo + size_t(a_column) * size_t(righe + 1) + 1 + size_t(a_row);
            // Without the limit on the row, a row number past the end would land on an element of
            // the next column. The comparison of row and column then confirms the computed place.
            if (a_row < righe && i < FItems.size() && FItems[i]->FRowIndexBase0 == a_row &&
                FItems[i]->FColumnIndexBase0 == a_column)
                return FItems[i].get();
        }
    }
    for (const auto& e : FItems)
        if (e->FRowIndexBase0 == a_row && e->FColumnIndexBase0 == a_column) return e.get();
    return nullptr;
}

// Frees the view models: pointers obtained from Add or Trova must be dropped before this call or
// not used after it.
void TCellaViewModelList::Clear() { FItems.clear(); }

// Turns the outcome of ControllaTestoEditor into the text shown to the user. The switch has no
// default, so a compiler with that warning enabled points out a new enumerator left without a
// message; the last return covers a value outside the enumeration.
QString PopupEditazioneCella_PuoiSalvare_Result_ToMessage(TPopupEditazioneCella_PuoiSalvare_Result a_r) {
    using R = TPopupEditazioneCella_PuoiSalvare_Result;
    switch (a_r) {
    case R::ec_saveResult_OK: return QString();
    case R::ec_saveResult_ERR_NoViewModel: return u"Errore: Modello assente."_s;
    case R::ec_saveResult_ERR_RowHeader_Empty: return u"E' necessario digitare una legenda per identificare la riga."_s;
    case R::ec_saveResult_ERR_RowHeader_DisplayTextExists:
        return u"La legenda è già utilizzata per identificare un riga diversa."_s;
    case R::ec_saveResult_ERR_ColumnHeader_Empty:
        return u"E' necessario digitare una legenda per identificare la colonna."_s;
    case R::ec_saveResult_ERR_ColumnHeader_DisplayTextExists:
        return u"La legenda è già utilizzata per identificare un colonna diversa."_s;
    case R::ec_saveResult_ERR_CellValueParseError: return u"E' necessario digitare un valore numerico valido."_s;
    }
    return u"Errore: Non è possibile salvare."_s;
}

// ---- the frame

bool TFrame_POS_GrigliaPrezzi::UltimoStatoDividi() { return g_ultimoStatoDividi; }
// Changes just the remembered state: a callout already open keeps its button as it is, and the
// next opening picks the value up.
void TFrame_POS_GrigliaPrezzi::ImpostaUltimoStatoDividi(bool a_premuto) { g_ultimoStatoDividi = a_premuto; }

TFrame_POS_GrigliaPrezzi::TFrame_POS_GrigliaPrezzi(QWidget* a_owner, TListino_GrigliaQuale_Enum a_quale)
    : QWidget(a_owner), FGrigliaPrezzi_Quale(a_quale) {
    static int s_contatore = 0;
    // The running number gives each frame of the process its own object name, so lookups by name
    // can tell several grids apart.
    setObjectName(u"POS_GrigliaPrezzi_%1"_s.arg(++s_contatore));
    FSW.start();
    // A subclass of QWidget paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_POS_GrigliaPrezzi { background: #ECEFEC; }"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    scCelle = new QScrollArea(this);
    scCelle->setObjectName(u"scCelle"_s);
    scCelle->setFrameShape(QFrame::NoFrame);
    // The table keeps the size that DisegnaGriglia gives it, and the scroll bars appear when it
    // exceeds the viewport.
    scCelle->setWidgetResizable(false);
    scCelle->setStyleSheet(u"QScrollArea#scCelle, QScrollArea#scCelle > QWidget > QWidget { background: #ECEFEC; }"_s);
    // Created without a parent because setWidget below hands its ownership to the scroll area.
    rCelle_Sfondo1 = new TGrigliaPrezzi_Tabella(this, nullptr);
    rCelle_Sfondo1->resize(1, 1);
    scCelle->setWidget(rCelle_Sfondo1);
    rCelle_Sfondo1->hide();
    lay->addWidget(scCelle);
    // Stores the moment of the last scroll, which TapElemento compares with the present to discard
    // taps. It also fires when ClearView brings a scrolled grid back to the start.
    auto segnaScroll = [this] { FLastViewportPositionChangeMs = FSW.elapsed(); };
    connect(scCelle->horizontalScrollBar(), &QScrollBar::valueChanged, this, segnaScroll);
    connect(scCelle->verticalScrollBar(), &QScrollBar::valueChanged, this, segnaScroll);

    // The dimming sheet is kept out of the layout because it must cover other widgets. Its parent
    // changes with use: the top-level window for the cell callout, this frame for the column
    // editor.
    FRettangoloOpaco = new QWidget(this);
    FRettangoloOpaco->setObjectName(u"RettangoloOpaco"_s);
    FRettangoloOpaco->setAttribute(Qt::WA_StyledBackground, true);
    FRettangoloOpaco->setStyleSheet(u"background: rgba(0, 0, 0, 38);"_s);
    FRettangoloOpaco->setGeometry(0, 0, 1, 1);
    FRettangoloOpaco->hide();

    crEditorCella = new TGrigliaPrezzi_Callout(this);
    auto* cl = new QVBoxLayout(crEditorCella);
    // The bottom margin adds the height of the pointer, 8 + 12 = 20, so that the buttons stay
    // inside the rounded body.
    cl->setContentsMargins(12, 8, 12, 8 + TGrigliaPrezzi_Callout::kPunta);
    cl->setSpacing(6);
    txtEditorCella_Titolo = new QLabel(crEditorCella);
    txtEditorCella_Titolo->setObjectName(u"txtEditorCella_Titolo"_s);
    txtEditorCella_Titolo->setWordWrap(true);
    txtEditorCella_Titolo->setStyleSheet(u"font-size: 12px; font-weight: bold; color: #303030;"_s);
    cl->addWidget(txtEditorCella_Titolo, 1);
    auto* er = new QHBoxLayout();
    edtEditorCella = new QLineEdit(crEditorCella);
    edtEditorCella->setObjectName(u"edtEditorCella"_s);
    edtEditorCella->setMaxLength(80);
    edtEditorCella->setMinimumHeight(32);
    // ApriEditorCella casts this validator back to TValidatoreCaratteri without a check, so
    // another validator type must not be installed here.
    edtEditorCella->setValidator(new TValidatoreCaratteri(edtEditorCella));
    edtEditorCella->setStyleSheet(u"QLineEdit { border: 1px solid #C8C8C8; border-radius: 4px; padding: 2px 6px;"
                                  u" font-size: 15px; background: white; }"
                                  u"QLineEdit[glow=\"true\"] { border: 2px solid #E53935; }"_s);
    // Routes Enter and Escape of the edit through eventFilter.
    edtEditorCella->installEventFilter(this);
    er->addWidget(edtEditorCella, 1);
    sbtnUnValore_Dividi = new QPushButton(crEditorCella);
    sbtnUnValore_Dividi->setObjectName(u"sbtnUnValore_Dividi"_s);
    sbtnUnValore_Dividi->setCheckable(true);
    // None of the three callout buttons takes the focus, so the caret stays in the edit while the
    // user presses them.
    sbtnUnValore_Dividi->setFocusPolicy(Qt::NoFocus);
    sbtnUnValore_Dividi->setFixedSize(52, 32);
    er->addWidget(sbtnUnValore_Dividi);
    cl->addLayout(er);
    auto* br = new QHBoxLayout();
    sbtnEditorCella_Annulla = new QPushButton(u"Annulla"_s, crEditorCella);
    sbtnEditorCella_Annulla->setObjectName(u"sbtnEditorCella_Annulla"_s);
    sbtnEditorCella_Annulla->setFocusPolicy(Qt::NoFocus);
    sbtnEditorCella_Salva = new QPushButton(u"Salva"_s, crEditorCella);
    sbtnEditorCella_Salva->setObjectName(u"sbtnEditorCella_Salva"_s);
    sbtnEditorCella_Salva->setFocusPolicy(Qt::NoFocus);
    sbtnEditorCella_Salva->setStyleSheet(u"color: #008000; font-weight: bold;"_s);
    br->addWidget(sbtnEditorCella_Annulla);
    br->addWidget(sbtnEditorCella_Salva);
    cl->addLayout(br);
    crEditorCella->hide();

    rColumnEditor_Container = new QWidget(this);
    rColumnEditor_Container->setObjectName(u"rColumnEditor_Container"_s);
    rColumnEditor_Container->resize(360, 280);
    rColumnEditor_Container->hide();

    connect(sbtnEditorCella_Salva, &QPushButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"POS_GrigliaPrezzi.Salva"_s, [this] { sbtnEditorCella_SalvaClick(); }); });
    connect(sbtnEditorCella_Annulla, &QPushButton::clicked, this, [this] { sbtnEditorCella_AnnullaClick(); });
    // The clicked signal comes from the user's press and not from setChecked, so when
    // ApriEditorCella sets the button the remembered state is left alone.
    connect(sbtnUnValore_Dividi, &QPushButton::clicked, this, [this] { sbtnUnValore_DividiClick(); });
}

// When the owner has already called PrimaDiChiamareFree nothing is repeated. Otherwise the
// callout, if its parent is still the window, would outlive the frame together with connections
// and pointers meant for it.
TFrame_POS_GrigliaPrezzi::~TFrame_POS_GrigliaPrezzi() {
    // The callout and the dimming may sit on the window while open: take them back.
    if (!FPrimaDiChiamareFreeFatto) PrimaDiChiamareFree();
}

QWidget* TFrame_POS_GrigliaPrezzi::Tabella() const { return rCelle_Sfondo1; }
QWidget* TFrame_POS_GrigliaPrezzi::EditorCallout() const { return crEditorCella; }
// Tests isHidden and not isVisible: the answer concerns the callout's own state and stays the same
// when the window around it is not on screen.
bool TFrame_POS_GrigliaPrezzi::EditorAperto() const { return crEditorCella && !crEditorCella->isHidden(); }
bool TFrame_POS_GrigliaPrezzi::EditorColonnaAperto() const { return !rColumnEditor_Container->isHidden(); }
bool TFrame_POS_GrigliaPrezzi::OpacoVisibile() const { return FRettangoloOpaco && !FRettangoloOpaco->isHidden(); }
bool TFrame_POS_GrigliaPrezzi::GlowEditor() const { return edtEditorCella->property("glow").toBool(); }

// Keeps a plain pointer, so the grid must live until PrimaDiChiamareFree or until another one is
// set. With null the view is emptied and the taps do nothing.
void TFrame_POS_GrigliaPrezzi::PreparaDa(TListino_GrigliaPrezzi* a_griglia) {
    FModelWeak = a_griglia;
    DisegnaGriglia();
}

void TFrame_POS_GrigliaPrezzi::ClearView() {
    // The callout is closed first, because it refers to an element of the list that is about to be
    // freed.
    if (EditorAperto()) ChiudiEditor();
    FCellaVm_InEditazione_Weak = nullptr;
    FCellaVMList.Clear();
    rCelle_Sfondo1->hide();
    rCelle_Sfondo1->resize(1, 1);
    scCelle->horizontalScrollBar()->setValue(0);
    scCelle->verticalScrollBar()->setValue(0);
}

// Rebuilds the list from the model and returns the scroll to the top left corner. It is needed
// when rows, columns or titles change; for new amounts in the same layout AggiornaValori is enough
// and keeps position and ids. Pointers to the old elements are invalid afterwards.
void TFrame_POS_GrigliaPrezzi::DisegnaGriglia() {
    ClearView();
    if (!FModelWeak) return;
    const TListino_GrigliaPrezzi& g = *FModelWeak;
    const int32_t righe = g.Righe_Numero();
    const int32_t colonne = g.Colonne_Numero();
    // A grid with a single row whose value is empty has nothing to tell rows apart, so the header
    // column disappears and FOffset moves the columns to the left.
    FIntestazioniRighe = !(righe == 1 && g.Riga_IsValueEmpty(0));
    FOffset = FIntestazioniRighe ? kOffsetConIntestazioni : kOffsetSenzaIntestazioni;

    std::vector<QString> titoliRiga(static_cast<size_t>(std::max(righe, 0)));
    for (int32_t r = 0; r < righe; ++r) titoliRiga[size_t(r)] = g.GetTitoloPerRiga_InFunzioneDiUdM(r, false);
    // Row headers must all come before the first column: DisegnaTabella reads row r at index r,
    // and Trova counts them as a leading run.
    if (FIntestazioniRighe)
        for (int32_t r = 0; r < righe; ++r)
            FCellaVMList.Add_InstestazioneDiRiga_Rectangle(QRect(0, 56 + kRigaAltezza * r, kIntestazioneRigaLarghezza, kRigaAltezza),
                                                           g.GetTitoloPerRiga_InFunzioneDiUdM(r, true), r);
    std::vector<TCellaViewModel*> celle;
    celle.reserve(size_t(righe) * size_t(colonne));
    for (int32_t c = 0; c < colonne; ++c) {
        const int x = FOffset + kColonnaLarghezza * c;
        const QString titolo = g.GetTitoloPerColonna(c);
        // Each column adds its header and then its cells from the top down. This gives blocks of
        // righe + 1 elements, the step used by Trova and DisegnaTabella to compute an index.
        FCellaVMList.Add_InstestazioneDiColonna_Rectangle(QRect(x, 12, kColonnaLarghezza, kRigaAltezza), titolo, c);
        for (int32_t r = 0; r < righe; ++r) {
            // The cell is 4 pixels inside its grid square on the left and at the top. The strip
            // left between cells shows the background and does not answer to taps.
            auto* e = FCellaVMList.Add_Cella_Rectangle(QRect(x + 4, 60 + kRigaAltezza * r, 72, 32),
                                                       g.FmtValoreCella(r, c, FScriviVuoto_oppure_Empty, true), c, r);
            e->SetHint(Format(u"Tocca per modificare il valore per %s, \"%s\"."_s, {titolo, titoliRiga[size_t(r)]}));
        }
    }
    // The 56 pixels are the strip above the first row, which holds the column headers; the rows
    // start from the same value in the header rectangles above.
    rCelle_Sfondo1->resize(kColonnaLarghezza * colonne + FOffset, kRigaAltezza * righe + 56);
    rCelle_Sfondo1->show();
    rCelle_Sfondo1->update();
}

void TFrame_POS_GrigliaPrezzi::PulisciValori() {
    if (!FModelWeak) return;
    FModelWeak->PulisciValori();
    AggiornaValori();
}

// Reads the texts of the cells again without touching headers or rectangles, so rows and columns
// must be the same as at the last DisegnaGriglia.
void TFrame_POS_GrigliaPrezzi::AggiornaValori() {
    if (!FModelWeak) return;
    for (const auto& e : FCellaVMList.Items())
        if (e->FCellaTipo == TCellaVM_Tipo::cvmt_Cella) AggiornaValore(e.get());
}

void TFrame_POS_GrigliaPrezzi::AggiornaValore(int32_t a_row, int32_t a_column) {
    AggiornaValore(FCellaVMList.Trova(a_row, a_column));
}

void TFrame_POS_GrigliaPrezzi::AggiornaValore(TCellaViewModel* a_e) {
    // A null element is normal here: Trova returns it for coordinates outside the grid, and the
    // call then does nothing.
    if (!a_e || !FModelWeak || a_e->FCellaTipo != TCellaVM_Tipo::cvmt_Cella) return;
    a_e->SetText(FModelWeak->FmtValoreCella(a_e->FRowIndexBase0, a_e->FColumnIndexBase0, FScriviVuoto_oppure_Empty, true));
    // Repaints just this rectangle; DisegnaTabella limits its loops to the rows and columns near
    // it.
    rCelle_Sfondo1->update(a_e->FRect);
}

// Detaches the frame from everything outside it and may be called more than once: the flag makes
// later calls return at once. The model pointer goes first, so whatever still arrives during the
// teardown finds no grid to read or write.
void TFrame_POS_GrigliaPrezzi::PrimaDiChiamareFree() {
    if (FPrimaDiChiamareFreeFatto) return;
    FPrimaDiChiamareFreeFatto = true;
    FModelWeak = nullptr;
    FCellaVm_InEditazione_Weak = nullptr;
    FSW.invalidate();
    if (FView_ContenutoDelPopup_EditazioneColonna) {
        // The column editor gets its own teardown call before the delete.
        FView_ContenutoDelPopup_EditazioneColonna->PrimaDiChiamareFree();
        delete FView_ContenutoDelPopup_EditazioneColonna;
        FView_ContenutoDelPopup_EditazioneColonna = nullptr;
    }
    FCellaVMList.Clear();
    if (crEditorCella) {
        crEditorCella->hide();
        // Back under the frame, the callout is destroyed with it by Qt's parent ownership. Left
        // under the window it would remain there, with a pointer to an edit session that has
        // ended.
        if (crEditorCella->parentWidget() != this) crEditorCella->setParent(this);
    }
    if (FRettangoloOpaco) {
        // The sheet may still be a child of the window, since NascondiOpaco hides it without
        // changing its parent; deleting it removes it from there. The other methods that can run
        // later test the pointer for null.
        delete FRettangoloOpaco;
        FRettangoloOpaco = nullptr;
    }
    if (parentWidget()) setParent(nullptr);
}

// The tint of the columns wins over the stripes of the rows. The indexes are zero based, so 6, 13,
// 20 and 27 are the seventh, fourteenth, twenty-first and twenty-eighth column; odd indexes give
// the darker rows.
QColor TFrame_POS_GrigliaPrezzi::ColoreCella(int32_t a_row, int32_t a_column) const {
    if (FGrigliaPrezzi_Quale == TListino_GrigliaQuale_Enum::lgq_FileXGiorni &&
        (a_column == 6 || a_column == 13 || a_column == 20 || a_column == 27))
        return QColor(0xF2, 0xF2, 0xF6);
    if (a_row % 2 == 1) return QColor(0xFA, 0xF8, 0xF8);
    return Qt::white;
}

// Paints from the list and uses the model just for the number of rows and columns. The index of a
// column header is the row headers plus c * (righe + 1): with 3 rows and headers shown, column 2
// is at 3 + 2 * 4 = 11 and its cells at 12, 13 and 14.
void TFrame_POS_GrigliaPrezzi::DisegnaTabella(QPainter& p, const QRect& a_area) const {
    p.fillRect(a_area, QColor(0xEC, 0xEF, 0xEC));
    QFont base = p.font();
    QFont fRiga = base;
    fRiga.setPixelSize(11);
    QFont fBold = base;
    fBold.setBold(true);
    fBold.setPixelSize(13);
    const QPen bordo(QColor(0xC0, 0xC0, 0xC0), 1);
    const QPen testo(QColor(0x20, 0x20, 0x20));
    // Only the rows and columns the area touches.
    const int32_t righe = FModelWeak ? FModelWeak->Righe_Numero() : 0;
    const int32_t colonne = FModelWeak ? FModelWeak->Colonne_Numero() : 0;
    // Number of elements before the first column: zero when the row headers are hidden.
    const int32_t base0 = FIntestazioniRighe ? righe : 0;
    auto clampI = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
    // Integer division rounds towards zero and the rectangles do not start exactly on the grid
    // lines, so one row more is taken on each side. Painting an extra row is harmless, a missing
    // one would leave a hole in the repainted area.
    const int r0 = clampI((a_area.top() - 56) / kRigaAltezza - 1, 0, righe);
    int r1 = clampI((a_area.bottom() - 56) / kRigaAltezza + 1, 0, righe - 1);
    const int c0 = clampI((a_area.left() - FOffset) / kColonnaLarghezza - 1, 0, colonne);
    int c1 = clampI((a_area.right() - FOffset) / kColonnaLarghezza + 1, 0, colonne - 1);
    // With no columns the clamp has a lower limit of 0 and an upper one of -1, and a negative
    // value would come out as 0. Setting -1 makes the loop empty; the rows below need the same.
    if (colonne <= 0) c1 = -1;
    if (righe <= 0) r1 = -1;
    const auto& items = FCellaVMList.Items();
    if (FIntestazioniRighe && a_area.left() < kIntestazioneRigaLarghezza) {
        p.setFont(fRiga);
        // The list can be shorter than the model suggests while the column editor is open, because
        // that editor works directly on the grid and the list is rebuilt when it closes. The size
        // checks here and below keep the indexes inside the list in the meantime.
        for (int r = r0; r <= r1 && size_t(r) < items.size(); ++r) {
            const TCellaViewModel* e = items[size_t(r)].get();
            p.fillRect(e->FRect, QColor(0xD4, 0xD9, 0xD4));
            p.setPen(bordo);
            p.drawRect(e->FRect.adjusted(0, 0, -1, -1));
            p.setPen(testo);
            p.drawText(e->FRect.adjusted(6, 2, -6, -2), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, e->FText);
        }
    }
    p.setFont(fBold);
    for (int c = c0; c <= c1; ++c) {
        const size_t iHeader = size_t(base0) + size_t(c) * size_t(righe + 1);
        if (iHeader >= items.size()) break;
        const TCellaViewModel* h = items[iHeader].get();
        if (h->FRect.intersects(a_area)) {
            p.fillRect(h->FRect, QColor(0xB4, 0xE9, 0xB4));
            p.setPen(bordo);
            p.drawRect(h->FRect.adjusted(0, 0, -1, -1));
            p.setPen(testo);
            // A long title ("Pomeriggio") takes a smaller type rather than losing letters.
            if (p.fontMetrics().horizontalAdvance(h->FText) > h->FRect.width() - 6) {
                QFont piccolo = fBold;
                piccolo.setPixelSize(10);
                p.setFont(piccolo);
                p.drawText(h->FRect.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, h->FText);
                // The bold type is put back for the cells and the next headers, which assume it is
                // the current font.
                p.setFont(fBold);
            } else {
                p.drawText(h->FRect.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, h->FText);
            }
        }
        for (int r = r0; r <= r1; ++r) {
            const size_t i = iHeader + 1 + size_t(r);
            if (i >= items.size()) break;
            const TCellaViewModel* e = items[i].get();
            p.fillRect(e->FRect, ColoreCella(r, c));
            if (!e->FText.isEmpty()) {
                p.setPen(testo);
                // Seven characters always fit; a longer amount ("12345,6789") takes a smaller
                // type rather than spilling over its neighbours.
                if (e->FText.size() > 7 && p.fontMetrics().horizontalAdvance(e->FText) > e->FRect.width() - 4) {
                    QFont piccolo = fBold;
                    // Tries 12, 11, 10 and 9 pixels and stops at the first size that fits in the
                    // cell, 72 - 4 = 68 pixels wide. If none does, the text is drawn at 9.
                    for (int px = 12; px >= 9; --px) {
                        piccolo.setPixelSize(px);
                        if (QFontMetrics(piccolo).horizontalAdvance(e->FText) <= e->FRect.width() - 4) break;
                    }
                    p.setFont(piccolo);
                    p.drawText(e->FRect.adjusted(1, 0, -1, 0), Qt::AlignCenter | Qt::TextSingleLine, e->FText);
                    p.setFont(fBold);
                } else {
                    p.drawText(e->FRect, Qt::AlignCenter, e->FText);
                }
            }
        }
    }
}

void TFrame_POS_GrigliaPrezzi::TapInTabella(const QPoint& a_pos) {
    for (const auto& e : FCellaVMList.Items())
        if (e->FRect.contains(a_pos)) {
            // The id is passed rather than the element, and the loop ends right after: whatever
            // the tap sets off, the list is not read again from here.
            TapElemento(e->FViewModelId);
            return;
        }
}

// Decides what a tap opens. Cells are always editable, headers depend on the two consent flags;
// when a header is locked the user gets a message, or nothing if no dialog service is available.
void TFrame_POS_GrigliaPrezzi::TapElemento(int32_t a_viewModelId) {
    // A tap just after a movement of the scroll bars is taken as the end of the scrolling and
    // ignored. This includes the short time after a redraw that brought a scrolled grid back to
    // the start.
    if (FSW.isValid() && FSW.elapsed() - FLastViewportPositionChangeMs < kMsDopoScroll) return;
    if (a_viewModelId <= 0) return;
    TCellaViewModel* e = FCellaVMList.Trova(a_viewModelId);
    if (!e || !FModelWeak) return;
    auto d = TDialogService::Get();
    switch (e->FCellaTipo) {
    case TCellaVM_Tipo::cvmt_IntestazioneDiRiga: {
        if (FConsentiEditazioneRiga) {
            QString id, testo;
            int32_t vmin = 0, vmax = 0;
            (void)FModelWeak->LeggiRiga(e->FRowIndexBase0, id, vmin, vmax, testo);
            ApriEditorCella(e, FModelWeak->GetTitoloPerRiga(e->FRowIndexBase0), testo);
        } else if (d) {
            d->MostraMessaggio(FModelWeak->GetTitoloPerRiga_InFunzioneDiUdM(e->FRowIndexBase0, true) + u"\n"_s +
                               (FModificaRighe_Text.isEmpty() ? u"Modifica non consentita."_s : FModificaRighe_Text));
        }
        break;
    }
    case TCellaVM_Tipo::cvmt_IntestazioneDiColonna: {
        if (FConsentiEditazioneColonna) {
            ApriEditorColonna(e);
        } else if (d) {
            int32_t v = 0, vb = 0;
            QString t;
            (void)FModelWeak->LeggiColonna_RINOMINA(e->FColumnIndexBase0, v, vb, t);
            d->MostraMessaggio(CodiceColonnaListino_GetTitolo(v) + u"\n"_s + u"Modifica non consentita."_s);
        }
        break;
    }
    case TCellaVM_Tipo::cvmt_Cella:
        ApriEditorCella(e, FModelWeak->GetTitoloPerCella(e->FRowIndexBase0, e->FColumnIndexBase0),
                        FModelWeak->FmtValoreCella(e->FRowIndexBase0, e->FColumnIndexBase0, false, true));
        break;
    }
}

// Prepares the callout for a cell or a row header, then shows it. What the edit accepts, whether
// the divide button appears and the starting text are all set again at each opening, because the
// same widgets serve every element. The element must belong to the current list and the model must
// be set.
void TFrame_POS_GrigliaPrezzi::ApriEditorCella(TCellaViewModel* a_e, const QString& a_titolo, const QString& a_valore) {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    txtEditorCella_Titolo->setText(a_titolo);
    edtEditorCella->clear();
    auto* val = static_cast<TValidatoreCaratteri*>(const_cast<QValidator*>(edtEditorCella->validator()));
    const bool cella = a_e->FCellaTipo == TCellaVM_Tipo::cvmt_Cella;
    crEditorCella->FGradiente = cella;
    const Cella_UdM udm = FModelWeak->Celle_UdM();
    if (!cella) {
        // A legend is free text: an empty list of characters switches the filter off. Quantities
        // below are also left unfiltered, and their parsing on saving decides.
        val->FAmmessi.clear();
        edtEditorCella->setInputMethodHints(Qt::ImhNone);
    } else {
        edtEditorCella->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        if (UdMPrezzo(udm)) val->FAmmessi = POS_Calcoli_Helper::CaratteriAmmessi_Valuta();
        else if (udm == Cella_UdM::l_gp_cella_udm_Percentuale) val->FAmmessi = POS_Calcoli_Helper::CaratteriAmmessi_Percentuale();
        else val->FAmmessi.clear();
    }
    // Reset before the test, so the divisor of the column edited before cannot affect this value.
    FValoreDigitatoNellaCella_DividiPerGG = false;
    FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG = 0;
    if (cella && UdMPrezzo(udm) && FGrigliaPrezzi_Quale == TListino_GrigliaQuale_Enum::lgq_FileXGiorni) {
        int32_t v = 0, vb = 0;
        QString t;
        (void)FModelWeak->LeggiColonna_RINOMINA(a_e->FColumnIndexBase0, v, vb, t);
        // A number of days, not a column code.
        if (v > 0 && v <= TListino_GrigliaPrezzi_Codici::kMassimoNumero && (vb == v || vb <= 0)) {
            FValoreDigitatoNellaCella_DividiPerGG = true;
            FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG = v;
        }
    }
    if (FValoreDigitatoNellaCella_DividiPerGG) {
        sbtnUnValore_Dividi->setText(u"/"_s + QString::number(FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG));
        sbtnUnValore_Dividi->setChecked(g_ultimoStatoDividi);
        sbtnUnValore_Dividi->show();
    } else {
        sbtnUnValore_Dividi->hide();
        sbtnUnValore_Dividi->setText(QString());
        // ControllaTestoEditor also reads the checked state, so a hidden button is left unchecked.
        sbtnUnValore_Dividi->setChecked(false);
    }
    ColoraDividi();
    QString valore = a_valore;
    const QLocale loc;
    // ControllaTestoEditor reads a thousands separator as a decimal point. With Italian settings
    // an amount shown as "1.234" would come back as 1,234 after an unchanged save, so the
    // separator is removed when the text has no decimals.
    if (!valore.contains(loc.decimalPoint())) valore.remove(loc.groupSeparator());
    // The same limit as the maximum length of the edit.
    edtEditorCella->setText(valore.left(80));
    FCellaVm_InEditazione_Weak = a_e;
    // Clears the red border that a refused save may have left.
    ImpostaGlowEditor(false);
    Internal_ApriPopupEditazione(a_e);
    TFMX_Utilita::SetFocus(100, edtEditorCella);
}

void TFrame_POS_GrigliaPrezzi::ColoraDividi() {
    if (sbtnUnValore_Dividi->isChecked())
        sbtnUnValore_Dividi->setStyleSheet(u"color: #242402; font-weight: bold; background: #F6E27A; border: 1px solid #B8A030;"
                                           u" border-radius: 4px;"_s);
    else
        sbtnUnValore_Dividi->setStyleSheet(u"color: #7E7E5E; font-weight: normal; background: #F2F2EC; border: 1px solid #C8C8B8;"
                                           u" border-radius: 4px;"_s);
}

// Just remembers the choice and recolours the button; the typed amount stays as it is and the
// division is done in ControllaTestoEditor when saving.
void TFrame_POS_GrigliaPrezzi::sbtnUnValore_DividiClick() {
    g_ultimoStatoDividi = sbtnUnValore_Dividi->isChecked();
    ColoraDividi();
}

// The mapping takes the current scroll into account, so the result holds until the next scroll.
// Without an element the rectangle is empty.
QRect TFrame_POS_GrigliaPrezzi::RettangoloNelFrame(const TCellaViewModel* a_e) const {
    if (!a_e) return {};
    return QRect(rCelle_Sfondo1->mapTo(this, a_e->FRect.topLeft()), a_e->FRect.size());
}

// Puts the callout above the element, in the coordinates of the window. Both the sheet and the
// callout become children of the window, because inside the frame they would be clipped at its
// edges.
void TFrame_POS_GrigliaPrezzi::Internal_ApriPopupEditazione(const TCellaViewModel* a_e) {
    QWidget* form = window();
    const QRect ctrl(rCelle_Sfondo1->mapTo(form, a_e->FRect.topLeft()), a_e->FRect.size());
    const int w = crEditorCella->width(), h = crEditorCella->height();
    int x = std::max(0, ctrl.center().x() - w / 2);
    const int y = std::max(0, ctrl.top() - h);
    // Example with a window 400 wide and an element centred at 350: x starts at 350 - 140 = 210,
    // the panel would end at 490, beyond 360, so x becomes 400 - 40 - 280 = 80.
    if (x + w > form->width() - 40) x = std::max(0, form->width() - 40 - w);
    // The limits keep the base of the pointer, 10 pixels on each side, clear of the rounded
    // corners. In the same example the tip would be at 350 - 80 = 270 and is held at 250.
    crEditorCella->FPuntaX = std::clamp(ctrl.center().x() - x, 20, w - 30);
    FRettangoloOpaco->setParent(form);
    FRettangoloOpaco->setGeometry(form->rect());
    FRettangoloOpaco->show();
    // The sheet is raised before the callout: the later raise puts the callout on top, where it
    // can receive the input.
    FRettangoloOpaco->raise();
    crEditorCella->setParent(form);
    crEditorCella->move(x, y);
    // Changing the parent of a widget hides it in Qt, so show is needed after setParent.
    crEditorCella->show();
    crEditorCella->raise();
}

void TFrame_POS_GrigliaPrezzi::ImpostaGlowEditor(bool a_on) {
    if (edtEditorCella->property("glow").toBool() == a_on) return;
    edtEditorCella->setProperty("glow", a_on);
    // Qt does not evaluate the style sheet again when a dynamic property changes; removing and
    // applying the style makes the glow selector take effect. The early return avoids this work
    // when nothing changes.
    edtEditorCella->style()->unpolish(edtEditorCella);
    edtEditorCella->style()->polish(edtEditorCella);
}

// Checks and converts the typed text without writing to the model or to the widgets; the caller
// shows the error. For headers the result is a trimmed text, for cells an amount together with the
// flag that says whether a value exists.
TFrame_POS_GrigliaPrezzi::TControlloTesto TFrame_POS_GrigliaPrezzi::ControllaTestoEditor() const {
    using R = TPopupEditazioneCella_PuoiSalvare_Result;
    TControlloTesto r;
    const TCellaViewModel* e = FCellaVm_InEditazione_Weak;
    if (!FModelWeak || !e) return r;
    const QLocale loc;
    QString t = edtEditorCella->text();
    // Lets the user type either separator for the decimals: with Italian settings "12.5" becomes
    // "12,5" before it is parsed.
    t.replace(loc.groupSeparator(), loc.decimalPoint());
    const bool vuoto = t.trimmed().isEmpty();
    switch (e->FCellaTipo) {
    case TCellaVM_Tipo::cvmt_IntestazioneDiRiga:
        if (vuoto) r.Risultato = R::ec_saveResult_ERR_RowHeader_Empty;
        else {
            r.Testo = t.trimmed();
            // The row's own index is passed along with the text, so that the row being edited can
            // be told from the others.
            r.Risultato = FModelWeak->RowHeader_DisplayTextExists(r.Testo, e->FRowIndexBase0)
                              ? R::ec_saveResult_ERR_RowHeader_DisplayTextExists
                              : R::ec_saveResult_OK;
        }
        return r;
    case TCellaVM_Tipo::cvmt_IntestazioneDiColonna:
        if (vuoto) r.Risultato = R::ec_saveResult_ERR_ColumnHeader_Empty;
        else {
            r.Testo = t.trimmed();
            r.Risultato = FModelWeak->ColumnHeader_DisplayTextExists(r.Testo, e->FColumnIndexBase0)
                              ? R::ec_saveResult_ERR_ColumnHeader_DisplayTextExists
                              : R::ec_saveResult_OK;
        }
        return r;
    case TCellaVM_Tipo::cvmt_Cella: break;
    }
    if (vuoto) {
        // An empty cell is a valid entry and differs from zero: Esiste set to false tells
        // ScriviCella that there is no value.
        r.Risultato = R::ec_saveResult_OK;
        r.Esiste = false;
        return r;
    }
    r.Esiste = true;
    r.Testo = t;
    const Cella_UdM udm = FModelWeak->Celle_UdM();
    bool ok = false;
    if (udm == Cella_UdM::l_gp_cella_udm_Percentuale) ok = POS_Calcoli_Helper::TryTextToPercentuale(t, r.Importo);
    else if (udm == Cella_UdM::l_gp_cella_udm_Quantita) ok = POS_Calcoli_Helper::TryTrimmedTextToCurrency(t, r.Importo);
    else ok = POS_Calcoli_Helper::TryTextToCurrency(t, r.Importo);
    if (!ok) {
        r.Risultato = R::ec_saveResult_ERR_CellValueParseError;
        return r;
    }
    // The user typed the total for the days of the column and the grid stores the price of one
    // day: 50 typed in the 5 day column with the button pressed is saved as 10.
    if (UdMPrezzo(udm) && FValoreDigitatoNellaCella_DividiPerGG && sbtnUnValore_Dividi->isChecked() &&
        r.Importo != Currency() && FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG > 0) {
        r.Importo = r.Importo / Currency::FromInt64(FValoreDigitatoNellaCella_DividiPerGG_NumeroDiGG);
        r.Testo = POS_Calcoli_Helper::CurrencyToDisplayText(r.Importo);
    }
    r.Risultato = R::ec_saveResult_OK;
    return r;
}

// Saves and closes, or keeps the callout open with the red border and a message, so the typed text
// is not lost. Reached from the button and from Enter.
void TFrame_POS_GrigliaPrezzi::sbtnEditorCella_SalvaClick() {
    const TControlloTesto c = ControllaTestoEditor();
    if (c.Risultato != TPopupEditazioneCella_PuoiSalvare_Result::ec_saveResult_OK) {
        ImpostaGlowEditor(true);
        const QString m = PopupEditazioneCella_PuoiSalvare_Result_ToMessage(c.Risultato);
        if (!m.isEmpty())
            if (auto d = TDialogService::Get()) d->MostraMessaggio(m);
        return;
    }
    ImpostaGlowEditor(false);
    TCellaViewModel* e = FCellaVm_InEditazione_Weak;
    switch (e->FCellaTipo) {
    case TCellaVM_Tipo::cvmt_IntestazioneDiRiga:
        FModelWeak->ImpostaRiga_DisplayText(e->FRowIndexBase0, c.Testo);
        // The shown text is read back from the model and not copied from the edit, so it has the
        // same form as after a full redraw.
        e->SetText(FModelWeak->GetTitoloPerRiga_InFunzioneDiUdM(e->FRowIndexBase0, true));
        break;
    case TCellaVM_Tipo::cvmt_IntestazioneDiColonna:
        FModelWeak->ImpostaColonna_DisplayText(e->FColumnIndexBase0, c.Testo);
        e->SetText(FModelWeak->GetTitoloPerColonna(e->FColumnIndexBase0));
        break;
    case TCellaVM_Tipo::cvmt_Cella:
        (void)FModelWeak->ScriviCella(e->FRowIndexBase0, e->FColumnIndexBase0, c.Esiste, c.Importo);
        e->SetText(FModelWeak->FmtValoreCella(e->FRowIndexBase0, e->FColumnIndexBase0, FScriviVuoto_oppure_Empty, true));
        break;
    }
    // Must come before ChiudiEditor, which forgets the edited element.
    rCelle_Sfondo1->update(e->FRect);
    ChiudiEditor();
}

void TFrame_POS_GrigliaPrezzi::sbtnEditorCella_AnnullaClick() { ChiudiEditor(); }

// Shared end of saving and cancelling; it writes nothing to the model. The callout goes back under
// the frame, so that between two edits it follows the frame's lifetime and not the window's.
void TFrame_POS_GrigliaPrezzi::ChiudiEditor() {
    ImpostaGlowEditor(false);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    crEditorCella->hide();
    if (crEditorCella->parentWidget() != this) crEditorCella->setParent(this);
    edtEditorCella->clear();
    NascondiOpaco();
    FCellaVm_InEditazione_Weak = nullptr;
}

void TFrame_POS_GrigliaPrezzi::NascondiOpaco() {
    if (!FRettangoloOpaco) return;
    FRettangoloOpaco->hide();
    FRettangoloOpaco->lower();
    // Reduced to one pixel, the sheet no longer covers the widgets beneath it; the methods that
    // open an editor set its geometry again.
    FRettangoloOpaco->setGeometry(0, 0, 1, 1);
}

// Opens the column editor centred in the frame. The editor is built at the first use and then
// kept, so Prepara must run at each opening to bind it to the present model and column.
void TFrame_POS_GrigliaPrezzi::ApriEditorColonna(TCellaViewModel* a_e) {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    FCellaVm_InEditazione_Weak = a_e;
    if (!FView_ContenutoDelPopup_EditazioneColonna) {
        FView_ContenutoDelPopup_EditazioneColonna = new TFrame_POS_GrigliaPrezzi_EditazioneColonna(nullptr);
        FView_ContenutoDelPopup_EditazioneColonna->setParent(rColumnEditor_Container);
        auto* l = new QVBoxLayout(rColumnEditor_Container);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(FView_ContenutoDelPopup_EditazioneColonna);
        // Capturing this is valid because the frame deletes the editor in its own teardown, before
        // it goes away itself.
        FView_ContenutoDelPopup_EditazioneColonna->FOnChiudi = [this](bool a_salvato) {
            TUIExceptionGuard::Esegui(u"POS_GrigliaPrezzi.EditorColonnaChiuso"_s, [&] { EditorColonnaChiuso(a_salvato); });
        };
    }
    FView_ContenutoDelPopup_EditazioneColonna->Prepara(FModelWeak, a_e->FColumnIndexBase0);
    FRettangoloOpaco->setParent(this);
    FRettangoloOpaco->setGeometry(rect());
    // As for the callout, the sheet is shown and raised first and the container after it, which
    // leaves the editor above the dimming.
    FRettangoloOpaco->show();
    FRettangoloOpaco->raise();
    rColumnEditor_Container->move(std::max(0, (width() - rColumnEditor_Container->width()) / 2),
                                  std::max(0, (height() - rColumnEditor_Container->height()) / 2));
    rColumnEditor_Container->show();
    rColumnEditor_Container->raise();
    // Called last, when the container is on screen and can take the focus.
    FView_ContenutoDelPopup_EditazioneColonna->ImpostaFocusIniziale();
}

// Ends the edit of a column. The grid is rebuilt even when nothing was saved, because the second
// page of the editor can insert or delete columns, and the list would no longer match the model.
void TFrame_POS_GrigliaPrezzi::EditorColonnaChiuso(bool a_salvato) {
    rColumnEditor_Container->hide();
    rColumnEditor_Container->lower();
    TCellaViewModel* e = FCellaVm_InEditazione_Weak;
    if (FModelWeak && e) {
        if (a_salvato && e->FColumnIndexBase0 >= 0) e->SetText(FModelWeak->GetTitoloPerColonna(e->FColumnIndexBase0));
        // A header: titles, hints and maybe the columns themselves changed.
        if (e->FCellaTipo == TCellaVM_Tipo::cvmt_Cella) AggiornaValore(e);
        else DisegnaGriglia();
    }
    // DisegnaGriglia has freed the edited element by now, so from here on it must not be read.
    FCellaVm_InEditazione_Weak = nullptr;
    NascondiOpaco();
}

void TFrame_POS_GrigliaPrezzi::resizeEvent(QResizeEvent* a_ev) {
    QWidget::resizeEvent(a_ev);
    // Keeps an open column editor centred; a closed one needs nothing, since ApriEditorColonna
    // computes the position again.
    if (!rColumnEditor_Container->isHidden())
        rColumnEditor_Container->move(std::max(0, (width() - rColumnEditor_Container->width()) / 2),
                                      std::max(0, (height() - rColumnEditor_Container->height()) / 2));
}

// Handles the keys of the callout's edit. Returning true consumes them, so Escape closes the
// callout without also reaching a dialog that contains the grid, and Enter does not trigger its
// default button.
bool TFrame_POS_GrigliaPrezzi::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_obj == edtEditorCella && a_ev->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(a_ev);
        if (ke->key() == Qt::Key_Escape) {
            ChiudiEditor();
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            TUIExceptionGuard::Esegui(u"POS_GrigliaPrezzi.Invio"_s, [this] { sbtnEditorCella_SalvaClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(a_obj, a_ev);
}
