/*
 * Draws the beach grid and runs the editing screen around it: modes, sliding command bars, popups
 * and full-size overlays. A tap goes from the grid widget to Internal_SelectCell; the model
 * decides what it meant and the frame turns the answer into a card, a question or another bar.
 * Painting reads FModel directly, so a change needs update(), or AggiornaDimensioni if the size
 * changed too. Most views are built on first use and then kept. An opening calls
 * PreparaPerAnimazioneDiIngresso, then AnimazioneDiAperturaTerminata, since closing is refused
 * while FUIDisableCount is above zero.
 */
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_PopupRigheColonne_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_WizNumerazione_Unit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QGraphicsOpacityEffect>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Pannelli_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_SchedaCella_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_SchedaSpiaggia_Unit.h"
#include "Modelli/GridEditor/SchedaSpiaggia_Verifica_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// fromRgba keeps the alpha byte of 0xAARRGGBB, which the QColor(QRgb) constructor drops:
// 0x99F4A460 gives sand at 153 of 255, so the white below shows through.
QColor Argb(uint32_t a_c) { return QColor::fromRgba(a_c); }

// Asks the shared cache for one of two pictures, taken for the whole day or free. The result can
// be null, at least when there is no cache, so callers test it before drawing.
const QImage* IconaBitmap(TIconeArea_Insieme_Enum a_insieme, bool a_occupato) {
    TIconeArea_Insieme_List_BitmapsCache* cache = TCalvexa::Instance().IconaInsieme_BmpCache();
    if (!cache) return nullptr;
    return cache->GetBitmap(a_insieme, a_occupato ? TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Occupata_GiornoIntero
                                                  : TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera);
}

QPushButton* Pulsante(const QString& a_text, const QString& a_hint, QWidget* a_parent) {
    auto* b = new QPushButton(a_text, a_parent);
    if (!a_hint.isEmpty()) b->setToolTip(a_hint);
    b->setMinimumHeight(36);
    return b;
}
}  // namespace

// -------------------------------------------------------------------------------------------------
// TCursorHelper

int TCursorHelper::PushWaitCursor() {
    const int before = QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return before;
}

// Override cursors form a stack in Qt, so one restore would undo only one push. The loop empties
// the stack, which also removes override cursors pushed by other code.
void TCursorHelper::Pop() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// -------------------------------------------------------------------------------------------------
// TGridEditor_GrigliaWidget

TGridEditor_GrigliaWidget::TGridEditor_GrigliaWidget(TFrame_Layout_GridEditor* a_frame, QWidget* a_parent)
    : QWidget(a_parent), FFrame(a_frame) {
    // Qt no longer clears the background before a paint, so paintEvent must cover the whole dirty
    // rectangle itself; its first fill with white does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(false);
}

int TGridEditor_GrigliaWidget::ColWidth(int32_t a_col) const { return FFrame->FModel.Griglia().ColWidth(a_col); }

int TGridEditor_GrigliaWidget::ColLeft(int32_t a_col) const { return FFrame->FModel.Griglia().ColLeft(a_col); }

// At least 1, because CellaInPunto and paintEvent divide by it.
int TGridEditor_GrigliaWidget::RowHeight() const { return std::max(1, FFrame->FModel.Griglia().RowHeight()); }

// The widget has the full size of the grid and the scroll area moves it, so a change to the
// columns, the rows or the zoom must pass here, or the scroll range and the drawing no longer
// match the model.
void TGridEditor_GrigliaWidget::AggiornaDimensioni() {
    const auto& g = FFrame->FModel.Griglia();
    setFixedSize(g.TotalWidth(), kHeaderHeight + g.RowCount() * RowHeight());
    update();
}

// Maps a point of the widget to a cell. The header strip and negative x are refused first, since a
// y just above the cells would be cut to row 0 by the integer division. With rows 30 high, a point
// 65 below the header is in row 2. The outputs may be written even when the result is false.
bool TGridEditor_GrigliaWidget::CellaInPunto(QPoint a_p, int32_t& a_col, int32_t& a_row) const {
    if (a_p.y() < kHeaderHeight || a_p.x() < 0) return false;
    a_col = FFrame->FModel.Griglia().ColAt(a_p.x());
    a_row = (a_p.y() - kHeaderHeight) / RowHeight();
    return FFrame->FModel.Griglia().CellExists(a_col, a_row);
}

// The press only notes its place: the selection waits for the release, when it is known whether
// the finger stayed in one cell.
void TGridEditor_GrigliaWidget::mousePressEvent(QMouseEvent* a_event) {
    if (a_event->button() != Qt::LeftButton) return;
    FGrid_MouseDown = true;
    FGrid_MouseDown_Pos = a_event->position().toPoint();
}

void TGridEditor_GrigliaWidget::mouseReleaseEvent(QMouseEvent* a_event) {
    if (!FGrid_MouseDown || a_event->button() != Qt::LeftButton) return;
    FGrid_MouseDown = false;
    int32_t c0 = -1, r0 = -1, c1 = -1, r1 = -1;
    // A finger dragged to another cell is a scroll: it selects nothing.
    if (!CellaInPunto(FGrid_MouseDown_Pos, c0, r0) || !CellaInPunto(a_event->position().toPoint(), c1, r1)) return;
    if (c0 != c1 || r0 != r1) return;
    FFrame->Internal_SelectCell(c1, r1);
}

void TGridEditor_GrigliaWidget::leaveEvent(QEvent*) { FGrid_MouseDown = false; }

void TGridEditor_GrigliaWidget::paintEvent(QPaintEvent* a_event) {
    QPainter p(this);
    const QRect dirty = a_event->rect();
    const auto& g = FFrame->FModel.Griglia();
    const int rh = RowHeight();
    p.fillRect(dirty, Qt::white);
    // Column headers "#n" with lines between columns.
    p.setPen(QColor(0xFF606060));
    // x is advanced by the width of the current column before c goes up, so columns of different
    // widths line up. Columns outside the dirty rectangle are skipped but still counted in x.
    for (int c = 0, x = 0; c < g.ColCount(); x += g.ColWidth(c), ++c) {
        const QRect h(x, 0, g.ColWidth(c), kHeaderHeight);
        if (!h.intersects(dirty)) continue;
        p.fillRect(h, QColor(0xFFF3F3F3));
        p.drawText(h, Qt::AlignCenter, Format(u"#%d"_s, {c + 1}));
        p.drawLine(h.topRight(), h.bottomRight());
    }
    // Only the rows touched by the dirty rectangle are drawn. With rows 30 high and a rectangle
    // from 70 to 130 below the header, 70 / 30 and 130 / 30 give rows 2 to 4; the limits keep the
    // range inside the grid.
    const int r0 = std::max(0, (dirty.top() - kHeaderHeight) / rh);
    const int r1 = std::min(g.RowCount() - 1, (dirty.bottom() - kHeaderHeight) / rh);
    for (int c = 0, x = 0; c < g.ColCount() && x <= dirty.right(); x += g.ColWidth(c), ++c) {
        const int cw = g.ColWidth(c);
        if (x + cw <= dirty.left()) continue;
        for (int r = r0; r <= r1; ++r) DisegnaCella(p, c, r, QRect(x, kHeaderHeight + r * rh, cw, rh));
    }
    p.setPen(QColor(0x40000000));
    for (int c = 0, x = 0; c <= g.ColCount(); x += g.ColWidth(c), ++c)
        if (x >= dirty.left() - 1 && x <= dirty.right() + 1) p.drawLine(x, kHeaderHeight, x, height());
}

// Draws one cell from bottom to top: background, icon with the marks of the mode, row and column
// caption, label. The order matters because each layer paints over the one before.
void TGridEditor_GrigliaWidget::DisegnaCella(QPainter& a_p, int32_t a_col, int32_t a_row, const QRect& a_bounds) {
    const TGridEditor_Model& m = FFrame->FModel;
    const TGridController& gc = m.GridController();
    const TGridEditMode_Enum mode = m.EditMode();
    const QRectF bounds(a_bounds);
    const QRectF iconRect = bounds.adjusted(2, 1, -2, -1);
    const QRectF back = bounds.adjusted(1, 1, -1, -1);
    const TCellVM* vm = m.CellVM_At(a_col, a_row);
    const bool occupato = FFrame->FOnOff_ImageState;

    // Background: sand, or the shore in row 0.
    if (a_row != 0) {
        // A cell with an element gets the translucent sand, so it looks lighter than an empty one
        // over the white fill.
        a_p.fillRect(back, Argb(vm ? 0x99F4A460 : 0xFFF4A460));
    } else {
        const QImage* riva = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"imgRow0"_s);
        if (!riva || riva->isNull()) {
            a_p.fillRect(back, Argb(0xFFADD8E6));
        } else {
            a_p.fillRect(back, Argb(0xFFF4A460));
            const int cw = int(std::nearbyint(bounds.width()));
            int x = 0;
            // Each column takes the next slice of the shore picture, so that neighbouring cells
            // join up. With a picture 500 wide and cells of 40, column 11 starts at 440 and column
            // 12 at 480 % 460 = 20. The width test keeps the divisor above zero; a picture no
            // wider than the cell starts at 0.
            if (riva->width() > cw) x = int(std::nearbyint(a_col * bounds.width())) % (riva->width() - cw);
            a_p.drawImage(back, *riva, QRectF(x, 0, cw, riva->height()));
        }
    }
    // Draws nothing for an empty cell or a set without a bitmap. The picture of the taken state is
    // inset by 4 on each side, the free one by 2 above and below only.
    const auto disegnaIcona = [&] {
        if (!vm) return;
        const QImage* bmp = IconaBitmap(vm->FIconaInsieme, occupato);
        if (!bmp) return;
        const QRectF r = occupato ? iconRect.adjusted(4, 4, -4, -4) : iconRect.adjusted(0, 2, 0, -2);
        a_p.drawImage(r, *bmp);
    };
    const bool selezionata = gc.IsSelected_ByColAndRow(a_col, a_row);
    bool didascalia = FFrame->FOnOff_ColRow;
    if (mode == TGridEditMode_Enum::gem_Edit) {
        const int fc = gc.EditFocus_Col(), fr = gc.EditFocus_Row();
        if (gc.IsEditFocus_ByColAndRow(a_col, a_row)) {
            const bool vuota = !vm;
            QPainterPath path;
            path.addRoundedRect(back, 3, 3);
            // Orange with a red border marks a focus on an empty cell whose column or row is empty
            // too; any other focus keeps its icon, if it has one, and gets a blue border.
            if (vuota && (m.Griglia().IsColumnEmpty(a_col) || m.Griglia().IsRowEmpty(a_row))) {
                a_p.fillPath(path, Argb(0xFFFFA500));
                a_p.setPen(QPen(Argb(0xFFFF0000), 2.5));
            } else {
                disegnaIcona();
                a_p.setPen(QPen(Argb(0xFF1E90FF), 2.5));
            }
            a_p.drawPath(path);
            didascalia = true;
        } else {
            disegnaIcona();
            // The focus is drawn as a cross through its row and column. The focused cell itself
            // was handled above, so a cell here lies on one arm at most, and an arm turns red when
            // its whole row or column is empty.
            if (gc.HasEditFocus() && a_row == fr) {
                a_p.setPen(QPen(Argb(m.Griglia().IsRowEmpty(fr) ? 0xFFFF0000 : 0xFF1E90FF), 1));
                a_p.drawLine(QPointF(bounds.left(), bounds.center().y()), QPointF(bounds.right(), bounds.center().y()));
            } else if (gc.HasEditFocus() && a_col == fc) {
                a_p.setPen(QPen(Argb(m.Griglia().IsColumnEmpty(fc) ? 0xFFFF0000 : 0xFF1E90FF), 1));
                a_p.drawLine(QPointF(bounds.center().x(), bounds.top()), QPointF(bounds.center().x(), bounds.bottom()));
            }
        }
    } else {
        if (selezionata) {
            a_p.fillRect(back, Argb(0xFF16BEF1));
            a_p.setPen(QPen(Argb(0xFF1E90FF), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            a_p.drawRect(back);
        }
        disegnaIcona();
    }
    if (didascalia) {
        a_p.setPen(Argb(0xFF00008B));
        QFont f = font();
        f.setBold(false);
        a_p.setFont(f);
        // The caption sits in the lowest part of the cell and counts from 1: column 4 of row 2
        // reads "R3 5". The focused cell shows it even when the switch is off.
        const QRectF box(bounds.left() + 2, bounds.top() + bounds.height() * 0.7, bounds.width(), bounds.height() / 3);
        a_p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, Format(u"R%d %d"_s, {a_row + 1, a_col + 1}));
    }
    // In insert mode the codes appear only with the switch on; in the other modes they are shown
    // in any case.
    const bool mostraEtichetta = mode != TGridEditMode_Enum::gem_Add || FFrame->FOnOff_Number;
    if (vm && mostraEtichetta) {
        const QString label = TGridEditor_Model::EtichettaElemento(vm);
        if (label.isEmpty()) return;
        QFont f = font();
        // Starts at 1.6 times the widget's font and shrinks a point at a time until the label fits
        // the cell. From 9 points it starts at floor(14.4) = 14; the test on size ends the loop at
        // 7, so a very long label may still be wider than its cell.
        int size = int(std::floor(1.6 * f.pointSizeF()));
        f.setBold(selezionata);
        f.setPointSize(size);
        QFontMetrics fm(f);
        while (fm.horizontalAdvance(label) > bounds.width() && size >= 8) {
            f.setPointSize(--size);
            fm = QFontMetrics(f);
        }
        a_p.setFont(f);
        const QSizeF ts(fm.horizontalAdvance(label), fm.height());
        const QRectF tr(QPointF(std::round(bounds.center().x() - ts.width() / 2), std::round(bounds.center().y() - ts.height() / 2)), ts);
        a_p.fillRect(tr, Argb(0xCCDEB887));
        a_p.setPen(Argb(0xFFFFFFFF));
        // A white copy one pixel lower, drawn first, gives the label a light edge against the
        // background.
        a_p.drawText(bounds.translated(0, 1), Qt::AlignCenter, label);
        const uint32_t colore = mode == TGridEditMode_Enum::gem_Add    ? 0xFF000000
                                : mode == TGridEditMode_Enum::gem_Edit ? 0xFF00008B
                                                                       : 0xFFFF8844;
        a_p.setPen(Argb(colore));
        a_p.drawText(bounds, Qt::AlignCenter, label);
    }
}

// -------------------------------------------------------------------------------------------------
// TFrame_Layout_GridEditor

TFrame_Layout_GridEditor::TFrame_Layout_GridEditor(QWidget* AOwner) : QWidget(AOwner) {
    // The order matters: the controls exist before anything writes to them, and the insert bar is
    // placed without sliding before ImpostaModalitaEditazione asks for a bar with animation,
    // because a request for the bar already on show does nothing.
    setObjectName(u"Frame_Layout_GridEditor"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Frame_Layout_GridEditor{background:#FFFFFF;}"_s);
    if (TIconeArea_Insieme_List_BitmapsCache* cache = TCalvexa::Instance().IconaInsieme_BmpCache())
        cache->CaricaTuttiGliInsiemi_SeNecessario();
    CreaControlli();
    MostraBarraComandi(TBarraComandiEnum::bcAdd, false);
    FModel.ImpostaIconaInsiemeSelezionata(11);
    ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    FGriglia->AggiornaDimensioni();
    AggiornaPulsanteIcona();
    PacchettoPredefinito_AggiornaVista();
}

// Runs before QWidget deletes the children, so the views are still alive when PrimaDiChiamareFree
// detaches them.
TFrame_Layout_GridEditor::~TFrame_Layout_GridEditor() { PrimaDiChiamareFree(); }

void TFrame_Layout_GridEditor::CreaControlli() {
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* left = new QWidget(this);
    auto* v = new QVBoxLayout(left);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    root->addWidget(left, 1);
    // The card's section shares the row with the editor instead of lying over it: it starts with
    // width 0 and no opacity, and when it opens it takes its width from the grid.
    lySezioneDestra = new QWidget(this);
    lySezioneDestra->setFixedWidth(0);
    Opacita(lySezioneDestra)->setOpacity(0.0);
    auto* dl = new QVBoxLayout(lySezioneDestra);
    dl->setContentsMargins(0, 0, 0, 0);
    root->addWidget(lySezioneDestra);

    // Tool bar: back, title (opens the beach card), save.
    auto* toolbar = new QWidget(left);
    toolbar->setObjectName(u"toolbar"_s);
    toolbar->setAttribute(Qt::WA_StyledBackground);
    toolbar->setStyleSheet(u"#toolbar{background:#1E90FF;} QPushButton{color:white;border:none;font-weight:bold;}"_s);
    toolbar->setFixedHeight(50);
    auto* th = new QHBoxLayout(toolbar);
    sbtnToolbarBack = new QPushButton(TTraduci::Id(2687), toolbar);
    sbtnToolbarTitle = new QPushButton(toolbar);
    sbtnToolbarSave = new QPushButton(TTraduci::Id(2686), toolbar);
    th->addWidget(sbtnToolbarBack);
    th->addWidget(sbtnToolbarTitle, 1);
    th->addWidget(sbtnToolbarSave);
    v->addWidget(toolbar);

    rEditor = new QWidget(left);
    auto* ev = new QVBoxLayout(rEditor);
    ev->setContentsMargins(0, 0, 0, 0);
    ev->setSpacing(0);
    v->addWidget(rEditor, 1);

    auto* cmd = new QWidget(rEditor);
    rEditorCmd = cmd;
    cmd->setObjectName(u"rEditorCmd"_s);
    cmd->setAttribute(Qt::WA_StyledBackground);
    cmd->setStyleSheet(u"#rEditorCmd{background:#F3F3F3;} QPushButton:checked{background:#1E90FF;color:white;}"_s);
    auto* ch = new QHBoxLayout(cmd);
    sbtnModeAdd = Pulsante(u"Inserisci"_s, TTraduci::Id(2689), cmd);
    sbtnModeDelete = Pulsante(u"Elimina"_s, u"Modalità eliminazione"_s, cmd);
    sbtnModeEdit = Pulsante(u"Modifica"_s, TTraduci::Id(2690), cmd);
    auto* group = new QButtonGroup(this);
    for (QPushButton* b : {sbtnModeAdd, sbtnModeDelete, sbtnModeEdit}) {
        b->setCheckable(true);
        group->addButton(b);
        ch->addWidget(b);
    }
    ch->addSpacing(12);
    auto* zoomIn = Pulsante(u"Riduci"_s, TTraduci::Id(2693), cmd);
    auto* zoomOut = Pulsante(u"Aumenta"_s, TTraduci::Id(2692), cmd);
    auto* numerazione = Pulsante(u"Numerazione"_s, TTraduci::Id(2694), cmd);
    sbtnPopup_SelezionaIconaInsieme = Pulsante(u"Seleziona"_s, TTraduci::Id(2691), cmd);
    sbtnPopup_SelezionaIconaInsieme->setIconSize(QSize(32, 32));
    auto* anteprima = Pulsante(u"Anteprima"_s, TTraduci::Id(2695), cmd);
    auto* conta = Pulsante(u"Conta"_s, TTraduci::Id(2697), cmd);
    for (QPushButton* b : {zoomIn, zoomOut, numerazione, sbtnPopup_SelezionaIconaInsieme, anteprima, conta}) ch->addWidget(b);
    ch->addStretch(1);
    ev->addWidget(cmd);

    rAddSpot = new QWidget(rEditor);
    auto* ah = new QHBoxLayout(rAddSpot);
    rPacchettoPredefinito_btn = new QPushButton(rAddSpot);
    rPacchettoPredefinito_btn->setToolTip(u"Aggiungi il posto con il pacchetto predefinito"_s);
    rPacchettoPredefinito_btn->setMinimumWidth(220);
    rPacchettoPredefinito_btn->setIconSize(QSize(48, 32));
    ah->addWidget(new QLabel(u"Pacchetto predefinito"_s, rAddSpot));
    ah->addWidget(rPacchettoPredefinito_btn);
    ah->addSpacing(16);
    ah->addWidget(new QLabel(u"Fila per listino prezzi"_s, rAddSpot));
    cbAdd_FilaPerListino = new QComboBox(rAddSpot);
    cbAdd_FilaPerListino->setToolTip(u"Aggiungi il posto con il fila per listino"_s);
    for (int i = 1; i <= 20; ++i) cbAdd_FilaPerListino->addItem(QString::number(i), i);
    ah->addWidget(cbAdd_FilaPerListino);
    ah->addStretch(1);
    ev->addWidget(rAddSpot);

    FScroll = new QScrollArea(rEditor);
    FScroll->setWidgetResizable(false);
    FScroll->setAcceptDrops(false);
    FGriglia = new TGridEditor_GrigliaWidget(this, FScroll);
    FScroll->setWidget(FGriglia);
    ev->addWidget(FScroll, 1);

    auto* arrows = new QWidget(rEditor);
    arrows->setFixedHeight(50);
    auto* arh = new QHBoxLayout(arrows);
    auto* istruzioni = Pulsante(u"ISTRUZIONI"_s, QString(), arrows);
    arh->addWidget(istruzioni);
    arh->addStretch(1);
    struct A {
        const char* t;
        int id;
        int dx, dy;
    };
    for (const A& a : {A{"▲", 2702, 0, -40}, A{"▼", 2703, 0, 40}, A{"◀", 2704, -40, 0}, A{"▶", 2705, 40, 0}}) {
        auto* b = Pulsante(QString::fromUtf8(a.t), TTraduci::Id(a.id), arrows);
        // Holding an arrow repeats its click, and Scorri drops the repeats that come while a step
        // is running. The lambda copies a, whose text is a string literal, so nothing refers to
        // the temporary list after the loop.
        b->setAutoRepeat(true);
        arh->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, a] { Scorri(a.dx, a.dy); });
        if (a.dx != 0) FPulsantiComando.append(b);
    }
    arh->addStretch(1);
    ev->addWidget(arrows);

    rInferiore = new QWidget(rEditor);
    rInferiore->setObjectName(u"rInferiore"_s);
    rInferiore->setAttribute(Qt::WA_StyledBackground);
    rInferiore->setStyleSheet(u"#rInferiore{background:#E8E8E8;} QPushButton:checked{background:#1E90FF;color:white;}"_s);
    rInferiore->setFixedHeight(50);
    // No layout: the bar's buttons are placed (and slid in and out) by hand.
    rInferiore->installEventFilter(this);
    FBtnCodice = Pulsante(u"Codice"_s, u"Visualizza o nascondi il codice del posto"_s, rInferiore);
    FBtnGriglia = Pulsante(u"Griglia"_s, TTraduci::Id(2700), rInferiore);
    FBtnModo = Pulsante(u"Modo"_s, TTraduci::Id(2701), rInferiore);
    FBtnAggiungi = Pulsante(u"Aggiungi"_s, TTraduci::Id(2706), rInferiore);
    FBtnRimuovi = Pulsante(u"Rimuovi"_s, TTraduci::Id(2707), rInferiore);
    FBtnIngrandisci = Pulsante(u"Ingrandisci"_s, TTraduci::Id(2706), rInferiore);
    FBtnSposta = Pulsante(u"Sposta"_s, TTraduci::Id(2708), rInferiore);
    FBtnModifica = Pulsante(u"Modifica"_s, TTraduci::Id(2710), rInferiore);
    FBtnElimina = Pulsante(u"Elimina"_s, TTraduci::Id(2709), rInferiore);
    FBtnPulisci = Pulsante(u"Pulisci tutto"_s, TTraduci::Id(2711), rInferiore);
    for (QPushButton* b : {FBtnCodice, FBtnGriglia, FBtnModo, FBtnAggiungi, FBtnRimuovi, FBtnIngrandisci, FBtnSposta,
                           FBtnModifica, FBtnElimina, FBtnPulisci}) {
        // Without a layout nothing else gives the buttons a size, and PosizioniBarra reads their
        // width and height.
        b->adjustSize();
        b->hide();
    }
    for (QPushButton* b : {FBtnCodice, FBtnGriglia, FBtnModo}) b->setCheckable(true);
    ev->addWidget(rInferiore);

    FPulsantiComando << sbtnModeAdd << sbtnModeEdit << sbtnPopup_SelezionaIconaInsieme << zoomIn << zoomOut
                     << numerazione << anteprima << conta << FBtnCodice << FBtnGriglia << FBtnModo << FBtnAggiungi
                     << FBtnIngrandisci << FBtnRimuovi << FBtnSposta << FBtnElimina << FBtnModifica << FBtnPulisci;

    // Every reaction later, from a one-shot timer on the main thread.
    const auto dopo = [this](QPushButton* a_b, uint32_t a_ms, std::function<void()> a_fn) {
        // The click signal returns before a_fn runs, so a_fn may open a blocking question or hide
        // the button's own bar without doing it inside the click.
        connect(a_b, &QPushButton::clicked, this, [this, a_ms, a_fn] { TTimerOneShot::Start(a_ms, this, a_fn); });
    };
    dopo(sbtnToolbarBack, 30, [this] { Internal_AvviaChiusura(false); });
    dopo(sbtnToolbarSave, 30, [this] { Internal_AvviaChiusura(true); });
    dopo(sbtnToolbarTitle, 60, [this] { SchedaSpiaggia_Show(); });
    dopo(sbtnModeAdd, 60, [this] { ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add); });
    dopo(sbtnModeDelete, 60, [this] { ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Delete); });
    dopo(sbtnModeEdit, 60, [this] { ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Edit); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { ZoomGriglia(-0.1); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { ZoomGriglia(0.1); });
    dopo(sbtnPopup_SelezionaIconaInsieme, 30, [this] { Popup_SelezionaIconaInsieme_Show(); });
    dopo(conta, 80, [this] { ContaElementi_Show(); });
    dopo(anteprima, 60, [this] { Anteprima_Show(); });
    dopo(numerazione, 80, [this] { Numerazione_Show(); });
    connect(FBtnCodice, &QPushButton::clicked, this, [this] { sbtnOnOff_NumberClick(); });
    connect(FBtnGriglia, &QPushButton::clicked, this, [this] { sbtnOnOff_ColRowClick(); });
    connect(FBtnModo, &QPushButton::clicked, this, [this] { sbtnOnOff_ImageStateClick(); });
    dopo(FBtnModifica, 80, [this] { ViewSchedaCella_Show(); });
    dopo(FBtnElimina, 80, [this] { ClearCell_Confirm(QString()); });
    dopo(FBtnPulisci, 60, [this] { Clear_Confirm(); });
    dopo(FBtnAggiungi, 60, [this] { AggiungiRigaColonna_Popup(FBtnAggiungi); });
    dopo(FBtnIngrandisci, 60, [this] { AggiungiRigaColonna_Popup(FBtnIngrandisci); });
    dopo(FBtnRimuovi, 60, [this] { RimuoviRigaColonna_Popup(); });
    dopo(FBtnSposta, 10, [this] { Sposta_Popup(); });
    dopo(istruzioni, 10, [] {
        TDialogService::Get()->MostraMessaggio(QStringList{
            u"Per aumentare gli spazi disponibili nella spiaggia:"_s,
            u"  1) Premere il pulsante [Modifica], posto in alto a sinistra nella finestra (Simbolo: Penna);"_s,
            u"  2) Premere il pulsante [Aggiungi], posto in basso nella finestra (Simbolo: Righe più)."_s, QString(),
            u"La nuova colonna viene aggiunta a sinistra oppure a destra della posizione corrente (visualizzata in blu nella griglia)."_s,
            u"Ad esempio, per \"allungare\" orizzontalmente la spiaggia, toccare l'ultima colonna per selezionarla, premere il pulsante [Aggiungi] e aggiungere una colonna a destra."_s,
            QString(), u"Il nuovo rigo viene aggiunto in alto oppure in basso della posizione corrente."_s,
            u"Ad esempio, per aumentare l'altezza della spiaggia, toccare l'ultimo rigo per selezionarlo, premere il pulsante [Aggiungi] e aggiungere un rigo in basso."_s,
            QString(), u"Calvexa dispone di un manuale di istruzioni completo."_s}
                                                  .join(u'\n'));
    });
    dopo(rPacchettoPredefinito_btn, 10, [this] { View_Popup_SelectedRow_Pacchetto_Show(); });
    connect(cbAdd_FilaPerListino, &QComboBox::currentIndexChanged, this, [this](int a_i) {
        // The index counts from 0 and the price row from 1, so index 4 selects row 5; an index of
        // -1, no choice, is passed on as 0.
        FModel.ImpostaFilaListinoSelezionata(a_i >= 0 ? a_i + 1 : 0);
    });
}

QList<QPushButton*> TFrame_Layout_GridEditor::PulsantiDellaBarra(TBarraComandiEnum a_bar) const {
    // The order in each list is the order on the strip from left to right and the order of the
    // sliding. Some buttons belong to several bars, FBtnPulisci to three of them, so a change of
    // bar may have to bring back a button that is just leaving.
    switch (a_bar) {
        case TBarraComandiEnum::bcNone: return {};
        case TBarraComandiEnum::bcAdd: return {FBtnCodice, FBtnGriglia, FBtnModo};
        case TBarraComandiEnum::bcRowAndColEmpty: return {FBtnAggiungi, FBtnRimuovi, FBtnPulisci};
        case TBarraComandiEnum::bcMoveCell: return {FBtnIngrandisci, FBtnSposta, FBtnModifica, FBtnElimina, FBtnPulisci};
        case TBarraComandiEnum::bc_CellaVuota_MaRigaOColonnaPiena: return {FBtnIngrandisci, FBtnPulisci};
    }
    return {};
}

QList<QPushButton*> TFrame_Layout_GridEditor::PulsantiBarra() const { return PulsantiDellaBarra(FBarraComandiVisualizzata); }

QGraphicsOpacityEffect* TFrame_Layout_GridEditor::Opacita(QWidget* a_w) {
    // Gives the widget's opacity effect and creates it at full opacity on first use. The widget
    // owns the effect, so a caller must not delete it, and setGraphicsEffect would delete an
    // effect of another kind already in place.
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(a_w);
        e->setOpacity(1.0);
        a_w->setGraphicsEffect(e);
    }
    return e;
}

void TFrame_Layout_GridEditor::Anima(QObject* a_chiave, QAbstractAnimation* a_anim) {
    // A new animation of the same control takes over from where the old one stopped.
    if (QPointer<QAbstractAnimation> vecchia = FAnimazioni.value(a_chiave); vecchia) vecchia->stop();
    // The map holds guarded pointers: an animation deletes itself when it stops, and its entry
    // then reads as null instead of dangling. Stopping one half-way does not emit finished, so the
    // hide() of a button that was leaving is not carried out when the button is called back.
    FAnimazioni.insert(a_chiave, a_anim);
    a_anim->start(QAbstractAnimation::DeleteWhenStopped);
}

int TFrame_Layout_GridEditor::AnimazioniInCorso() const {
    int n = 0;
    for (const QPointer<QAbstractAnimation>& a : FAnimazioni)
        if (a && a->state() == QAbstractAnimation::Running) ++n;
    return n;
}

void TFrame_Layout_GridEditor::TerminaAnimazioni() {
    // Works on a copy of the list, because reaching the end runs finished handlers, which could
    // touch the map. Setting the time to the total duration applies the end values and stops the
    // animation, unlike stop(), which would leave the control half-way.
    const QList<QPointer<QAbstractAnimation>> tutte = FAnimazioni.values();
    for (const QPointer<QAbstractAnimation>& a : tutte)
        if (a && a->state() != QAbstractAnimation::Stopped) a->setCurrentTime(a->totalDuration());
}

QList<QPoint> TFrame_Layout_GridEditor::PosizioniBarra(const QList<QPushButton*>& a_buttons) const {
    // The group is centred with gaps of 12. Buttons of 80, 100 and 60 take 240 + 24 = 264; on a
    // strip 600 wide they start at 168, 260 and 372. No buttons means no gap and an empty list.
    int totale = 0;
    for (QPushButton* b : a_buttons) totale += b->width();
    totale += 12 * std::max<qsizetype>(0, a_buttons.size() - 1);
    QList<QPoint> out;
    int x = (rInferiore->width() - totale) / 2;
    for (QPushButton* b : a_buttons) {
        out.append(QPoint(x, (rInferiore->height() - b->height()) / 2));
        x += b->width() + 12;
    }
    return out;
}

bool TFrame_Layout_GridEditor::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == rInferiore && a_event->type() == QEvent::Resize) {
        // The bar on show stays centred: sliding buttons land at once, in the new place.
        for (QPushButton* b : {FBtnCodice, FBtnGriglia, FBtnModo, FBtnAggiungi, FBtnRimuovi, FBtnIngrandisci, FBtnSposta,
                               FBtnModifica, FBtnElimina, FBtnPulisci})
            if (QPointer<QAbstractAnimation> a = FAnimazioni.value(b); a && a->state() != QAbstractAnimation::Stopped)
                a->setCurrentTime(a->totalDuration());
        const QList<QPushButton*> bar = PulsantiBarra();
        const QList<QPoint> pos = PosizioniBarra(bar);
        for (qsizetype i = 0; i < bar.size(); ++i) bar[i]->move(pos[i]);
    }
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_Layout_GridEditor::NascondiBarraComandi(bool a_animated) {
    // Read before the field changes, because PulsantiBarra answers for the bar on show; after the
    // next line it would be empty.
    const QList<QPushButton*> bar = PulsantiBarra();
    FBarraComandiVisualizzata = TBarraComandiEnum::bcNone;
    for (qsizetype i = 0; i < bar.size(); ++i) {
        QPushButton* b = bar[i];
        // A button that is sliding out is still on the screen, so it is made deaf to taps until
        // MostraBarraComandi shows it again.
        b->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (!a_animated || b->isHidden()) {
            if (QPointer<QAbstractAnimation> a = FAnimazioni.value(b); a) a->stop();
            b->hide();
            continue;
        }
        auto* gruppo = new QSequentialAnimationGroup(this);
        // Buttons leave one after the other: the third one, with i = 2, waits 200 ms. The position
        // and the opacity have no start value, so Qt takes the current ones and a button caught
        // half-way goes on from there.
        gruppo->addPause(int(100 * i));
        auto* insieme = new QParallelAnimationGroup(gruppo);
        auto* pos = new QPropertyAnimation(b, "pos", insieme);
        pos->setDuration(kDurataBarra);
        pos->setEndValue(QPoint(b->x(), -b->height() - 1));
        pos->setEasingCurve(QEasingCurve(QEasingCurve::InBack));
        auto* fade = new QPropertyAnimation(Opacita(b), "opacity", insieme);
        fade->setDuration(kDurataBarra);
        fade->setEndValue(0.0);
        gruppo->addAnimation(insieme);
        connect(gruppo, &QAbstractAnimation::finished, b, [b] { b->hide(); });
        Anima(b, gruppo);
    }
}

void TFrame_Layout_GridEditor::MostraBarraComandi(TBarraComandiEnum a_bar, bool a_animated) {
    // Asking for the bar on show costs nothing, which lets AggiornaBarraComandi run after each
    // change without restarting the slide. Otherwise the old bar leaves first and the field is set
    // only afterwards, because NascondiBarraComandi reads it and then sets it to bcNone.
    if (a_bar == FBarraComandiVisualizzata) return;
    NascondiBarraComandi(a_animated);
    FBarraComandiVisualizzata = a_bar;
    const QList<QPushButton*> bar = PulsantiBarra();
    const QList<QPoint> arrivo = PosizioniBarra(bar);
    for (qsizetype i = 0; i < bar.size(); ++i) {
        QPushButton* b = bar[i];
        // A button shared by both bars has just been sent away by NascondiBarraComandi; its
        // leaving animation must stop, or the button would slide out of the new bar and hide.
        if (QPointer<QAbstractAnimation> a = FAnimazioni.value(b); a) a->stop();
        b->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        b->raise();
        b->show();
        if (!a_animated) {
            Opacita(b)->setOpacity(1.0);
            b->move(arrivo[i]);
            continue;
        }
        // From just below the strip up to its middle, one after the other, fading in.
        b->move(arrivo[i].x(), rInferiore->height());
        Opacita(b)->setOpacity(0.0);
        auto* gruppo = new QSequentialAnimationGroup(this);
        gruppo->addPause(int(100 * i));
        auto* insieme = new QParallelAnimationGroup(gruppo);
        auto* pos = new QPropertyAnimation(b, "pos", insieme);
        pos->setDuration(kDurataBarra);
        pos->setEndValue(arrivo[i]);
        QEasingCurve curva(QEasingCurve::OutBack);
        curva.setOvershoot(0.8);
        pos->setEasingCurve(curva);
        auto* fade = new QPropertyAnimation(Opacita(b), "opacity", insieme);
        fade->setDuration(kDurataBarra);
        fade->setEndValue(1.0);
        gruppo->addAnimation(insieme);
        Anima(b, gruppo);
    }
}

void TFrame_Layout_GridEditor::AggiornaBarraComandi() {
    MostraBarraComandi(FModel.DeterminaBarraComandi(), true);
    if (FModel.EditMode() == TGridEditMode_Enum::gem_Edit) {
        int32_t c = 0, r = 0;
        // Edit mode without an element at the focus leaves the card on the right with nothing to
        // show, so it closes.
        if (!FModel.CellVM_Corrente(c, r)) ViewSchedaCellaADestra_Chiudi();
    }
}

void TFrame_Layout_GridEditor::AbilitaComandi(bool a_on) {
    // Remembered because the switches disable their button for a moment and then restore it to
    // this state, not simply to enabled.
    FComandiAbilitati = a_on;
    for (QPushButton* b : FPulsantiComando) b->setEnabled(a_on);
}

// Opens another beach in the same frame. Popups, the preview's topology and the card are let go
// before the model changes, since they may refer to the beach being left. Mode, title, commands,
// icon and grid size then follow the new model, the scroll goes back to the corner, and the
// message comes last, over a screen that is already up to date.
TGridEditor_AperturaEsito TFrame_Layout_GridEditor::ImpostaSpiaggiaId(TTopologia* a_topologia, const QString& a_spiaggiaId) {
    if (FPopupIcona) FPopupIcona->hide();
    if (FPopupPacchetto) FPopupPacchetto->hide();
    FTopologia_perAnteprima.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{FPopupAggiungi, FPopupRimuovi, FPopupSposta})
        if (w) w->hide();
    ViewSchedaCellaADestra_Chiudi();
    const TGridEditor_AperturaEsito esito = FModel.ImpostaSpiaggiaId(a_topologia, a_spiaggiaId);
    // The bar goes at once, and the insert bar comes back without sliding.
    NascondiBarraComandi(false);
    MostraBarraComandi(TBarraComandiEnum::bcAdd, false);
    ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    AggiornaTitolo();
    AbilitaComandi(esito.ComandiAbilitati());
    AggiornaPulsanteIcona();
    FGriglia->AggiornaDimensioni();
    FScroll->horizontalScrollBar()->setValue(0);
    FScroll->verticalScrollBar()->setValue(0);
    if (!esito.Messaggio.isEmpty()) TDialogService::Get()->MostraMessaggio(esito.Messaggio);
    return esito;
}

void TFrame_Layout_GridEditor::PreparaPerAnimazioneDiIngresso() {
    // Set to 1, not raised: a finished closing leaves the count at 1 and FChiusuraInCorso true,
    // and the frame must be usable again. AnimazioneDiAperturaTerminata then brings the count to
    // 0; until that call closing is refused.
    FUIDisableCount = 1;
    FChiusuraInCorso = false;
    rEditor->hide();
    // Each opening starts without a default package, so the choice made for one beach is not
    // carried over to the next.
    FModel.ImpostaPacchettoId_Predefinito(QString());
    PacchettoPredefinito_AggiornaVista();
}

void TFrame_Layout_GridEditor::AnimazioneDiAperturaTerminata() {
    if (FUIDisableCount > 0) --FUIDisableCount;
    rEditor->show();
    // The command strip fades in.
    QGraphicsOpacityEffect* e = Opacita(rEditorCmd);
    e->setOpacity(0.0);
    auto* fade = new QPropertyAnimation(e, "opacity", this);
    fade->setDuration(kDurataDissolvenza);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    Anima(rEditorCmd, fade);
}

void TFrame_Layout_GridEditor::SezioneDestra_Anima(bool a_apri) {
    // The flag holds the state being moved to, not the one reached, so callers can drop a second
    // request in the same direction at once. Both values start from where they are, so a section
    // turned round half-way goes back without a jump.
    FSezioneDestraAperta = a_apri;
    auto* insieme = new QParallelAnimationGroup(this);
    auto* larghezza = new QVariantAnimation(insieme);
    larghezza->setDuration(kDurataDissolvenza);
    larghezza->setStartValue(lySezioneDestra->width());
    larghezza->setEndValue(a_apri ? kLarghezzaSezioneDestra : 0);
    QWidget* sezione = lySezioneDestra;
    connect(larghezza, &QVariantAnimation::valueChanged, sezione,
            [sezione](const QVariant& a_v) { sezione->setFixedWidth(a_v.toInt()); });
    auto* fade = new QPropertyAnimation(Opacita(lySezioneDestra), "opacity", insieme);
    fade->setDuration(kDurataDissolvenza);
    fade->setEndValue(a_apri ? 1.0 : 0.0);
    insieme->addAnimation(larghezza);
    insieme->addAnimation(fade);
    Anima(lySezioneDestra, insieme);
}

bool TFrame_Layout_GridEditor::AndroidHKKey(int) {
    // Any key given here acts like the back button: it closes without saving, through the same
    // guard as the toolbar.
    Internal_AvviaChiusura(false);
    return false;
}

void TFrame_Layout_GridEditor::PrimaDiChiamareFree() {
    // The destructor calls this too, so it must bear a second call: pointers are tested and
    // FView_Preview is set to null after its deletion. Callbacks are cleared so that a view cannot
    // report to a frame that is being taken apart. The preview is deleted before the frame drops
    // its own reference to the topology it shows.
    FOnViewClose = nullptr;
    for (TFrame_GridEditor_SchedaCella* c : {FView_SchedaCella, FView_SchedaCella_ADestra})
        if (c) c->PrimaDiChiamareFree();
    if (FView_ContaElementi) FView_ContaElementi->FOnCloseProc = nullptr;
    if (FView_WizNumerazione) FView_WizNumerazione->PrimaDiChiamareFree();
    if (FView_Preview) {
        FView_Preview->PrimaDiChiamareFree();
        delete FView_Preview;
        FView_Preview = nullptr;
    }
    if (FView_SchedaSpiaggia) FView_SchedaSpiaggia->PrimaDiChiamareFree();
    if (FView_SelezionaIconaInsieme) FView_SelezionaIconaInsieme->FOnSelect = nullptr;
    if (FView_SelezionePacchetto) FView_SelezionePacchetto->PrimaDiChiamareFree();
    FTopologia_perAnteprima.reset();
}

QString TFrame_Layout_GridEditor::TitoloTesto() const { return sbtnToolbarTitle->text(); }

void TFrame_Layout_GridEditor::AggiornaTitolo() { sbtnToolbarTitle->setText(FModel.TitoloTesto()); }

void TFrame_Layout_GridEditor::UpdateUI_RedrawGrid() { FGriglia->update(); }

void TFrame_Layout_GridEditor::ImpostaModalitaEditazione(TGridEditMode_Enum a_mode) {
    // The model changes first, because AggiornaBarraComandi reads the bar from it. setChecked does
    // not emit clicked, so setting the buttons does not start another change of mode.
    FModel.ImpostaModalitaEditazione(a_mode);
    sbtnModeAdd->setChecked(a_mode == TGridEditMode_Enum::gem_Add);
    sbtnModeDelete->setChecked(a_mode == TGridEditMode_Enum::gem_Delete);
    sbtnModeEdit->setChecked(a_mode == TGridEditMode_Enum::gem_Edit);
    sbtnPopup_SelezionaIconaInsieme->setEnabled(a_mode == TGridEditMode_Enum::gem_Add);
    rAddSpot->setVisible(a_mode == TGridEditMode_Enum::gem_Add);
    if (a_mode == TGridEditMode_Enum::gem_Add && cbAdd_FilaPerListino->currentIndex() < 0)
        cbAdd_FilaPerListino->setCurrentIndex(0);
    if (a_mode == TGridEditMode_Enum::gem_Delete) ViewSchedaCellaADestra_Chiudi();
    AggiornaBarraComandi();
    FGriglia->update();
}

void TFrame_Layout_GridEditor::Internal_SelectCell(int32_t a_col, int32_t a_row) {
    // The model decides what a tap means in the current mode and the frame only shows the result.
    // A null CellVM closes the card; ViewSchedaCellaADestra_Show tests for it as well.
    const TGridEditor_ToccoEsito e = FModel.Internal_SelectCell(a_col, a_row);
    switch (e.Esito) {
        case TGridEditor_Tocco_Enum::get_FocusSpostato:
            AggiornaBarraComandi();
            if (e.CellVM) ViewSchedaCellaADestra_Show(a_col, a_row, e.CellVM);
            else ViewSchedaCellaADestra_Chiudi();
            break;
        case TGridEditor_Tocco_Enum::get_ChiediConferma:
            // The question blocks until it is answered, so it waits 120 ms: the mouse release ends
            // first and the grid can be redrawn behind the dialog.
            TTimerOneShot::Start(120, this, [this] {
                ClearCell_Confirm(u"Questa richiesta di conferma non verrà visualizzata ulteriormente."_s);
            });
            break;
        case TGridEditor_Tocco_Enum::get_Eliminato:
        case TGridEditor_Tocco_Enum::get_Ripreso: ViewSchedaCellaADestra_Chiudi(); break;
        case TGridEditor_Tocco_Enum::get_Selezionato:
        case TGridEditor_Tocco_Enum::get_Deselezionato:
        case TGridEditor_Tocco_Enum::get_Inserito: ViewSchedaCellaADestra_Show(a_col, a_row, e.CellVM); break;
        case TGridEditor_Tocco_Enum::get_Nessuno: break;
    }
    FGriglia->update();
}

void TFrame_Layout_GridEditor::ZoomGriglia(double a_step) {
    // The frame keeps the factor returned by the model, not the sum of its own steps, and passes
    // it back as the base of the next one.
    FGridZoomFactor = FModel.ApplicaZoomGriglia(FGridZoomFactor, a_step);
    FGriglia->AggiornaDimensioni();
}

void TFrame_Layout_GridEditor::Scorri(int a_dx, int a_dy) {
    // One step at a time: after 20 ms the bars move by the given step, and after a further 70 or
    // 80 ms the next one is accepted. A value of 25 with a step of -40 stops at 0, and the upper
    // end is kept by QScrollBar itself.
    if (FScrollInCorso) return;
    FScrollInCorso = true;
    TTimerOneShot::Start(20, this, [this, a_dx, a_dy] {
        QScrollBar* h = FScroll->horizontalScrollBar();
        QScrollBar* v = FScroll->verticalScrollBar();
        h->setValue(std::max(0, h->value() + a_dx));
        v->setValue(std::max(0, v->value() + a_dy));
        TTimerOneShot::Start(a_dy < 0 ? 70 : 80, this, [this] { FScrollInCorso = false; });
    });
}

void TFrame_Layout_GridEditor::ImpostaToggle_Codice(bool a_on) {
    FOnOff_Number = a_on;
    FBtnCodice->setChecked(a_on);
    FGriglia->update();
}

void TFrame_Layout_GridEditor::ImpostaToggle_Griglia(bool a_on) {
    FOnOff_ColRow = a_on;
    FBtnGriglia->setChecked(a_on);
    FGriglia->update();
}

void TFrame_Layout_GridEditor::ImpostaToggle_Modo(bool a_on) {
    FOnOff_ImageState = a_on;
    FBtnModo->setChecked(a_on);
    AggiornaPulsanteIcona();
    FGriglia->update();
}

void TFrame_Layout_GridEditor::sbtnOnOff_NumberClick() {
    Toggle_Click(FBtnCodice, [this](bool a_on) { ImpostaToggle_Codice(a_on); });
}

void TFrame_Layout_GridEditor::sbtnOnOff_ColRowClick() {
    Toggle_Click(FBtnGriglia, [this](bool a_on) { ImpostaToggle_Griglia(a_on); });
}

// The button rests a moment, so that quick taps do not pile up repaints of the whole grid.
void TFrame_Layout_GridEditor::Toggle_Click(QPushButton* a_btn, const std::function<void(bool)>& a_imposta) {
    a_btn->setEnabled(false);
    a_imposta(a_btn->isChecked());
    TTimerOneShot::Start(250, this, [this, a_btn] { a_btn->setEnabled(FComandiAbilitati); });
}

namespace {
// One switch of the icons at a time, in the whole program.
bool g_modoOccupato = false;
bool g_modoSalvato = false;
}  // namespace

void TFrame_Layout_GridEditor::sbtnOnOff_ImageStateClick() {
    if (g_modoOccupato) {
        // The click has already flipped the button, so it is set back to the state that is being
        // applied.
        FBtnModo->setChecked(g_modoSalvato);
        return;
    }
    g_modoOccupato = true;
    g_modoSalvato = FBtnModo->isChecked();
    (void)TCursorHelper::PushWaitCursor();
    // The flag and the cursor are the program's: they are given back even when the frame is gone.
    const QPointer<TFrame_Layout_GridEditor> frame(this);
    const auto fine = [frame] {
        TTimerOneShot::Start(250, [frame] {
            if (frame) frame->FBtnModo->setEnabled(frame->FComandiAbilitati);
            TCursorHelper::Pop();
            g_modoOccupato = false;
        });
    };
    // The work goes through the event queue of qApp and not of the frame, so it still arrives when
    // the frame has been destroyed, and fine() can give back the flag and the cursor. fine() is
    // called outside the guarded block, so that an error caught there does not leave the switch
    // locked.
    QMetaObject::invokeMethod(
        qApp,
        [frame, fine] {
            (void)TUIExceptionGuard::Esegui(u"Frame_Layout_GridEditor"_s, [&] {
                if (frame) {
                    frame->FBtnModo->setEnabled(false);
                    frame->ImpostaToggle_Modo(g_modoSalvato);
                }
            });
            fine();
        },
        Qt::QueuedConnection);
}

void TFrame_Layout_GridEditor::AggiungiColonna(bool a_aSinistra) {
    // A refusal is shown only if the model gives a text for it. The grid and the bar are refreshed
    // in both cases, since a new column can change which bar fits the focus.
    const TGridEditor_Esito e = FModel.AggiungiColonna(a_aSinistra);
    if (!e.Ok && !e.Messaggio.isEmpty()) TDialogService::Get()->MostraMessaggio(e.Messaggio);
    FGriglia->AggiornaDimensioni();
    AggiornaBarraComandi();
}

void TFrame_Layout_GridEditor::AggiungiRiga(bool a_sopra) {
    const TGridEditor_Esito e = FModel.AggiungiRiga(a_sopra);
    if (!e.Ok && !e.Messaggio.isEmpty()) TDialogService::Get()->MostraMessaggio(e.Messaggio);
    FGriglia->AggiornaDimensioni();
    AggiornaBarraComandi();
}

void TFrame_Layout_GridEditor::AggiornaPulsanteIcona() {
    const TIconeArea_Insieme_Enum i = FModel.IconaInsiemeSelezionata();
    // Walkways and games have no taken state here, so they keep the free picture when the switch
    // is on.
    const bool occupato = FOnOff_ImageState && !TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(i);
    const QImage* bmp = IconaBitmap(i, occupato);
    QPixmap pm(32, 32);
    // Scaled inside 32 x 32 with its proportions: 64 x 32 becomes 32 x 16. A red square stands for
    // a set without a bitmap.
    if (bmp) pm = QPixmap::fromImage(bmp->scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else pm.fill(Argb(0xFFFF0000));
    sbtnPopup_SelezionaIconaInsieme->setIcon(QIcon(pm));
}

void TFrame_Layout_GridEditor::IconaInsieme_Scelta(TIconeArea_Insieme_Enum a_insieme) {
    FModel.ImpostaIconaInsiemeSelezionata(a_insieme);
    AggiornaPulsanteIcona();
    if (FPopupIcona) FPopupIcona->hide();
}

void TFrame_Layout_GridEditor::Popup_SelezionaIconaInsieme_Show() {
    if (!FPopupIcona) {
        FPopupIcona = new QWidget(this);
        FPopupIcona->setFixedSize(289, 297);
        auto* l = new QVBoxLayout(FPopupIcona);
        l->setContentsMargins(0, 0, 0, 0);
        FView_SelezionaIconaInsieme = new TFrame_GridEditor_SelezioneIconaInsieme(FPopupIcona);
        l->addWidget(FView_SelezionaIconaInsieme);
        // Set number 0 means closed without a choice; the model then keeps its current set.
        FView_SelezionaIconaInsieme->FOnSelect = [this](TIconeArea_Insieme_Enum a_insieme) {
            if (a_insieme != 0) IconaInsieme_Scelta(a_insieme);
            else FPopupIcona->hide();
        };
    }
    const QPoint below = sbtnPopup_SelezionaIconaInsieme->mapTo(this, QPoint(sbtnPopup_SelezionaIconaInsieme->width() / 2,
                                                                               sbtnPopup_SelezionaIconaInsieme->height()));
    // Centred under the button, but not past the left edge: with the button's middle at 100 the
    // popup, 289 wide, would start at 100 - 144 = -44 and is put at 0.
    FPopupIcona->move(std::max(0, below.x() - FPopupIcona->width() / 2), below.y());
    FPopupIcona->raise();
    FPopupIcona->show();
    FView_SelezionaIconaInsieme->Aggiorna(FModel.IconaInsiemeSelezionata());
    FView_SelezionaIconaInsieme->StartOpenTimer();
}

void TFrame_Layout_GridEditor::PacchettoPredefinito_AggiornaVista() {
    const QString id = FModel.PacchettoId_Predefinito();
    // Three outcomes: no id leaves this text, an id that is not found shows ERRORE!, and a known
    // one shows its name, with its picture if the file exists and can be read.
    QString testo = u"Nessun pacchetto"_s;
    QPixmap immagine;
    if (!id.isEmpty()) {
        const TElencoDi_Pacchetto* pacchetti = TCalvexa::Instance().Pacchetti();
        const TPacchetto* p = pacchetti ? pacchetti->Find(id) : nullptr;
        testo = p ? p->Nome() : u"ERRORE!"_s;
        // A picture that cannot be read leaves the button without one.
        const QString percorso = p ? p->RisolviImageName() : QString();
        if (!percorso.isEmpty() && QFileInfo(percorso).isFile()) (void)immagine.load(percorso);
    }
    rPacchettoPredefinito_btn->setText(testo);
    rPacchettoPredefinito_btn->setIcon(immagine.isNull() ? QIcon() : QIcon(immagine));
}

bool TFrame_Layout_GridEditor::PacchettoPredefinito_ImmagineVisibile() const { return !rPacchettoPredefinito_btn->icon().isNull(); }

QString TFrame_Layout_GridEditor::PacchettoPredefinito_Testo() const { return rPacchettoPredefinito_btn->text(); }

void TFrame_Layout_GridEditor::View_Popup_SelectedRow_Pacchetto_Content_Init() {
    try {
        // A popup window: it closes on a tap outside it, as the platform's popups do.
        FPopupPacchetto = new QWidget(this, Qt::Popup);
        FPopupPacchetto->setObjectName(u"Popup_SelectedRow_Pacchetto"_s);
        FPopupPacchetto->setFixedSize(400, 470);
        FPopupPacchetto->setAttribute(Qt::WA_StyledBackground);
        FPopupPacchetto->setStyleSheet(u"#Popup_SelectedRow_Pacchetto{background:white;border:1px solid #B0B0B0;}"_s);
        auto* l = new QVBoxLayout(FPopupPacchetto);
        l->setContentsMargins(1, 1, 1, 1);
        FView_SelezionePacchetto = new TFrame_Prenotazione_Passo_SelezionaPacchetto(FPopupPacchetto);
        l->addWidget(FView_SelezionePacchetto);
        FView_SelezionePacchetto->NascondiSearchBox();
        FView_SelezionePacchetto->NascondiFiltriInAlto();
        FView_SelezionePacchetto->FOnPacchettoSelezionato = [this](const QString& a_id) {
            (void)TUIExceptionGuard::Esegui(objectName(), [&] { PacchettoPredefinito_Scelto(a_id); });
        };
    } catch (const std::exception& e) {
        TDialogService::Get()->MostraMessaggio(u"Errore: View_Popup_SelectedRow_Pacchetto_Content_Init() "_s +
                                               QString::fromUtf8(e.what()));
    }
}

void TFrame_Layout_GridEditor::View_Popup_SelectedRow_Pacchetto_Show() {
    // Counts the steps so that the error message can say where it stopped: a failure in
    // ImpostaParametri reports 4.
    int passo = 1;
    try {
        if (FPopupPacchetto && FPopupPacchetto->isVisible()) FPopupPacchetto->hide();
        passo = 2;
        if (!FView_SelezionePacchetto) View_Popup_SelectedRow_Pacchetto_Content_Init();
        // View_Popup_SelectedRow_Pacchetto_Content_Init catches its own errors and may leave no
        // view, so the pointer is tested again.
        if (!FView_SelezionePacchetto) return;
        passo = 3;
        auto richiesta = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
        richiesta->SpiaggiaId_List()->Add(FModel.SpiaggiaId());
        passo = 4;
        FView_SelezionePacchetto->ImpostaParametri(std::move(richiesta), true, nullptr, 0, QString());
        passo = 5;
        FView_SelezionePacchetto->MostraBarraInferiore(!FModel.PacchettoId_Predefinito().isEmpty());
        passo = 6;
        FView_SelezionePacchetto->PreparaPerAnimazioneDiIngresso();
        // No animation runs around this popup, so both ends of it are called in a row to bring the
        // view to its open state.
        FView_SelezionePacchetto->AnimazioneDiAperturaTerminata();
    } catch (const std::exception& e) {
        TDialogService::Get()->MostraMessaggio(Format(u"Errore: View_Popup_SelectedRow_Pacchetto_Show() %d EXP: %s"_s,
                                                      {passo, QString::fromUtf8(e.what())}));
    }
    if (!FPopupPacchetto) return;
    TTimerOneShot::Start(70, this, [this] {
        // Under the button and centred on it, inside the frame's screen.
        const QPoint sotto = rPacchettoPredefinito_btn->mapToGlobal(
            QPoint(rPacchettoPredefinito_btn->width() / 2, rPacchettoPredefinito_btn->height()));
        const QRect finestra(mapToGlobal(QPoint(0, 0)), size());
        int x = sotto.x() - FPopupPacchetto->width() / 2;
        // std::clamp needs an upper bound not below the lower one, which the inner std::max
        // guarantees in a frame narrower than the popup. In a frame from 0 to 999 the popup, 400
        // wide, may start at 599 at most, so a button centred at 900 gives 700 and then 599.
        x = std::clamp(x, finestra.left(), std::max(finestra.left(), finestra.right() - FPopupPacchetto->width()));
        FPopupPacchetto->move(x, sotto.y());
        FPopupPacchetto->show();
        FPopupPacchetto->raise();
    });
}

void TFrame_Layout_GridEditor::PacchettoPredefinito_Scelto(const QString& a_pacchettoId) {
    // An empty id keeps the package in use and only closes the popup.
    if (!a_pacchettoId.isEmpty()) {
        FModel.ImpostaPacchettoId_Predefinito(a_pacchettoId);
        PacchettoPredefinito_AggiornaVista();
    }
    if (FView_SelezionePacchetto) {
        FView_SelezionePacchetto->PreparaPerAnimazioneDiUscita();
        FView_SelezionePacchetto->AnimazioneDiUscitaTerminata();
    }
    if (FPopupPacchetto) FPopupPacchetto->hide();
}

void TFrame_Layout_GridEditor::ViewSchedaCellaADestra_Show(int32_t a_col, int32_t a_row, TCellVM* a_cellVM) {
    if (!a_cellVM) {
        ViewSchedaCellaADestra_Chiudi();
        return;
    }
    // The card opening over the tapped cell: the grid moves it out from under the card.
    bool scorri = false;
    // Checked only while the section is not at its full width, because once it is open the grid
    // already ends beside it. The edge is measured in the visible part: the column's right end
    // less what is scrolled away.
    if (lySezioneDestra->width() != kLarghezzaSezioneDestra) {
        const int bordoDestro = FGriglia->ColLeft(a_col) + FGriglia->ColWidth(a_col) - FScroll->horizontalScrollBar()->value();
        scorri = SchedaADestra_CopreCella(bordoDestro, FScroll->viewport()->width());
    }
    if (!FView_SchedaCella_ADestra) {
        FView_SchedaCella_ADestra = new TFrame_GridEditor_SchedaCella(lySezioneDestra);
        lySezioneDestra->layout()->addWidget(FView_SchedaCella_ADestra);
        FView_SchedaCella_ADestra->ImpostaModalitaADestra();
        FView_SchedaCella_ADestra->FOnSaveProc = [this] { FGriglia->update(); };
        FView_SchedaCella_ADestra->FOnRedrawGridProc = [this] { FGriglia->update(); };
        FView_SchedaCella_ADestra->FOnCloseProc = [](bool) {};
    }
    FView_SchedaCella_ADestra->Aggiorna(FModel.SpiaggiaId(), a_col, a_row, &FModel, a_cellVM,
                                        TGridEditor_Model::IsBookable_SchedaADestra(a_cellVM->FIconaInsieme));
    // The flag is tested and not the width, so going from cell to cell does not restart an opening
    // that is still running.
    if (!FSezioneDestraAperta) SezioneDestra_Anima(true);
    // The scroll range grows as the section takes width from the grid, so the move waits: made at
    // once, it could stop at the old maximum of the scroll bar.
    if (scorri)
        TTimerOneShot::Start(220, this, [this] {
            QScrollBar* h = FScroll->horizontalScrollBar();
            h->setValue(h->value() + kLarghezzaSezioneDestra);
        });
}

bool TFrame_Layout_GridEditor::SchedaADestra_CopreCella(int a_bordoDestroInVista, int a_larghezzaGriglia) {
    // True when the cell's right end lies in the strip that the card will take. With a view 800
    // wide and a card of, say, 300 the limit is 500: an edge at 520 is covered, one at exactly 500
    // is not.
    return a_bordoDestroInVista > a_larghezzaGriglia - kLarghezzaSezioneDestra;
}

void TFrame_Layout_GridEditor::ViewSchedaCellaADestra_Chiudi() {
    if (!FView_SchedaCella_ADestra) return;
    // The card prepares to close while it still has its model, and the link is cut last. The
    // widget itself is kept for the next cell.
    FView_SchedaCella_ADestra->PreparaPerChiusura();
    FView_SchedaCella_ADestra->clearFocus();
    if (FSezioneDestraAperta) SezioneDestra_Anima(false);
    FView_SchedaCella_ADestra->DeassociaModel();
}

void TFrame_Layout_GridEditor::MostraOverlay(QWidget* a_view) {
    // The editor is hidden and not just covered, so that no control under the overlay can take the
    // focus or a tap.
    rEditor->hide();
    a_view->setGeometry(rect());
    a_view->raise();
    a_view->show();
}

void TFrame_Layout_GridEditor::NascondiOverlay(QWidget* a_view) {
    a_view->hide();
    // Parked beyond the longer side, so it stays outside also when width and height swap: in a
    // frame of 1280 x 800 it goes to x = 1281.
    a_view->move(std::max(width(), height()) + 1, 0);
    rEditor->show();
}

void TFrame_Layout_GridEditor::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    // Only overlays on show are resized; a hidden one gets its size from MostraOverlay, and
    // resizing it here would bring it back inside from its parking place.
    for (QWidget* w : std::initializer_list<QWidget*>{FView_SchedaCella, FView_ContaElementi, FView_Preview, FView_SchedaSpiaggia,
                                                      FView_WizNumerazione})
        if (w && w->isVisible()) w->setGeometry(rect());
}

void TFrame_Layout_GridEditor::ViewSchedaCella_Show() {
    int32_t c = 0, r = 0;
    TCellVM* vm = FModel.CellVM_Corrente(c, r);
    if (!vm) return;
    if (!FView_SchedaCella) {
        FView_SchedaCella = new TFrame_GridEditor_SchedaCella(this);
        FView_SchedaCella->hide();
        // The card asks to close and the frame does the hiding. The grid is redrawn whatever the
        // result, since the element's look may have changed.
        FView_SchedaCella->FOnCloseProc = [this](bool) {
            FView_SchedaCella->PreparaPerChiusura();
            NascondiOverlay(FView_SchedaCella);
            FGriglia->update();
        };
        FView_SchedaCella->FOnRedrawGridProc = [this] { FGriglia->update(); };
    }
    MostraOverlay(FView_SchedaCella);
    FView_SchedaCella->Aggiorna(FModel.SpiaggiaId(), c, r, &FModel, vm,
                                TGridEditor_Model::IsBookable_SchedaCompleta(vm->FIconaInsieme));
}

void TFrame_Layout_GridEditor::ContaElementi_Show() {
    if (!FModel.HaElementi()) {
        TDialogService::Get()->MostraMessaggio(TTraduci::Id(2724));
        return;
    }
    if (!FView_ContaElementi) {
        FView_ContaElementi = new TFrame_GridEditor_ContaElementi(this);
        FView_ContaElementi->hide();
        FView_ContaElementi->ImpostaModalita_ToolbarTop();
        FView_ContaElementi->FOnCloseProc = [this] { NascondiOverlay(FView_ContaElementi); };
    }
    MostraOverlay(FView_ContaElementi);
    FView_ContaElementi->Aggiorna(&FModel.GridController());
}

void TFrame_Layout_GridEditor::Anteprima_Show() {
    if (!FModel.HaElementi()) {
        TDialogService::Get()->MostraMessaggio(TTraduci::Id(2724));
        return;
    }
    QString id;
    std::unique_ptr<TTopologia> t = FModel.CreaTopologiaPerAnteprima(id);
    if (!t) return;
    // The preview works on a topology built for it, not on the one being edited. The view shares
    // its ownership, and assigning here lets go of the frame's reference to the previous one.
    FTopologia_perAnteprima = std::shared_ptr<TTopologia>(std::move(t));
    if (!FView_Preview) {
        FView_Preview = new TFrame_GridEditor_Preview(this);
        FView_Preview->hide();
        FView_Preview->FOnCloseProc = [this] { NascondiOverlay(FView_Preview); };
    }
    MostraOverlay(FView_Preview);
    FView_Preview->Aggiorna(FTopologia_perAnteprima, id);
}

void TFrame_Layout_GridEditor::SchedaSpiaggia_Show() {
    if (!FModel.Topologia()) return;
    if (!FView_SchedaSpiaggia) {
        FView_SchedaSpiaggia = new TFrame_Layout_GridEditor_SchedaSpiaggia(this);
        FView_SchedaSpiaggia->hide();
        FView_SchedaSpiaggia->SetOnClose([this](QWidget*, bool) {
            AggiornaTitolo();
            FView_SchedaSpiaggia->AnimazioneDiUscitaTerminata();
            NascondiOverlay(FView_SchedaSpiaggia);
        });
    }
    MostraOverlay(FView_SchedaSpiaggia);
    // No animation runs here, so both steps follow at once: the first hides the card's fields and
    // the second shows them.
    FView_SchedaSpiaggia->PreparaPerAnimazioneDiIngresso();
    FView_SchedaSpiaggia->AnimazioneDiApertureTerminata();
    // Must come before SpiaggiaPerScheda(), which gives out the beach prepared here. p can be a
    // local because ImpostaModello copies only its two pointers.
    FModel.PreparaSpiaggiaPerScheda();
    TEditazioneSpiaggiaParametri p;
    p.TopologiaModel = FModel.Topologia();
    p.SpiaggiaModel = FModel.SpiaggiaPerScheda();
    FView_SchedaSpiaggia->ImpostaModello(&p);
}

void TFrame_Layout_GridEditor::ClearCell_Confirm(const QString& a_extra) {
    const bool si = TDialogService::Get()->ChiediSiNo(FModel.ClearCell_Domanda(a_extra));
    try {
        if (si) {
            if (FModel.ClearCell()) ViewSchedaCellaADestra_Chiudi();
        } else {
            (void)FModel.RispostaConfermaEliminazione(false);
            // After a No the model may be in insert mode; running the change again brings the mode
            // buttons and the bar into line with it.
            if (FModel.EditMode() == TGridEditMode_Enum::gem_Add) ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
        }
    } catch (const std::exception& e) {
        TDialogService::Get()->MostraMessaggio(QString::fromUtf8(e.what()));
    }
    AggiornaBarraComandi();
    FGriglia->update();
}

void TFrame_Layout_GridEditor::Clear_Confirm() {
    const QString q = FModel.Clear_Domanda();
    // An empty question means that nothing needs confirming, and the clearing goes ahead without
    // one.
    if (!q.isEmpty() && !TDialogService::Get()->ChiediSiNo(q)) return;
    FModel.PulisciTutto();
    ImpostaModalitaEditazione(TGridEditMode_Enum::gem_Add);
    AggiornaPulsanteIcona();
    ViewSchedaCellaADestra_Chiudi();
    FGriglia->update();
}

void TFrame_Layout_GridEditor::AggiungiRigaColonna_Popup(QWidget* a_pulsante) {
    if (!FPopupAggiungi) {
        FPopupAggiungi = new TFrame_GridEditor_PopupAggiungi(this);
        // The adds run 100 ms after their click; the popup stays open.
        FPopupAggiungi->FOnAggiungiColonna = [this](bool a_sx) {
            TTimerOneShot::Start(100, this, [this, a_sx] {
                // Tested again when the timer fires, because the mode or the focus may have
                // changed in the 100 ms after the click.
                if (FModel.EditMode() == TGridEditMode_Enum::gem_Edit && FModel.GridController().EditFocus_Col() >= 0)
                    AggiungiColonna(a_sx);
            });
        };
        FPopupAggiungi->FOnAggiungiRiga = [this](bool a_su) {
            TTimerOneShot::Start(100, this, [this, a_su] {
                if (FModel.EditMode() == TGridEditMode_Enum::gem_Edit && FModel.GridController().EditFocus_Row() >= 0)
                    AggiungiRiga(a_su);
            });
        };
    }
    // Only one of the three popups is open at a time, as each one hides the other two before
    // showing itself.
    if (FPopupRimuovi) FPopupRimuovi->hide();
    if (FPopupSposta) FPopupSposta->hide();
    FPopupAggiungi->MostraSopra(a_pulsante ? a_pulsante : FBtnAggiungi);
}

void TFrame_Layout_GridEditor::RimuoviRigaColonna_Popup() {
    if (!FPopupRimuovi) {
        FPopupRimuovi = new TFrame_GridEditor_PopupRimuovi(this);
        // Shared by both buttons and run with the model's answer. The popup stays open, so its
        // buttons are judged again for the new grid and focus; without that a button could offer a
        // removal that is no longer possible.
        const auto esegui = [this](TGridEditor_Esito a_e) {
            if (!a_e.Ok && !a_e.Messaggio.isEmpty()) TDialogService::Get()->MostraMessaggio(a_e.Messaggio);
            FGriglia->AggiornaDimensioni();
            AggiornaBarraComandi();
            if (FPopupRimuovi)
                FPopupRimuovi->AbilitaPulsanti(FModel.PuoiRimuovereColonnaAlFocus(), FModel.PuoiRimuovereRigaAlFocus());
        };
        FPopupRimuovi->FOnRimuoviColonna = [this, esegui] { esegui(FModel.RimuoviColonna()); };
        FPopupRimuovi->FOnRimuoviRiga = [this, esegui] { esegui(FModel.RimuoviRiga()); };
    }
    FPopupRimuovi->AbilitaPulsanti(FModel.PuoiRimuovereColonnaAlFocus(), FModel.PuoiRimuovereRigaAlFocus());
    if (FPopupAggiungi) FPopupAggiungi->hide();
    if (FPopupSposta) FPopupSposta->hide();
    FPopupRimuovi->MostraSopra(FBtnRimuovi);
}

void TFrame_Layout_GridEditor::AggiornaPulsantiSpostamento() {
    if (!FPopupSposta) return;
    const TGridController& gc = FModel.GridController();
    const bool attivo = FModel.EditMode() == TGridEditMode_Enum::gem_Edit && gc.HasEditFocus();
    // Each of the 8 directions is tried with the last argument false, which only asks if the move
    // is possible; the same call with true, in Sposta_Popup, carries it out. Without a focus
    // nothing is asked and the buttons are all disabled.
    for (int d = 1; d <= 8; ++d)
        FPopupSposta->Pulsante(d)->setEnabled(
            attivo && FModel.SpostaElemento(gc.EditFocus_Col(), gc.EditFocus_Row(), TMoveElement_Direction_Enum(d), false));
}

void TFrame_Layout_GridEditor::Sposta_Popup() {
    if (!FPopupSposta) {
        FPopupSposta = new TFrame_GridEditor_PopupSposta(this);
        FPopupSposta->FOnSposta = [this](int a_dir) {
            const TGridController& gc = FModel.GridController();
            if (gc.HasEditFocus())
                (void)FModel.SpostaElemento(gc.EditFocus_Col(), gc.EditFocus_Row(), TMoveElement_Direction_Enum(a_dir), true);
            // The element may have a new place, so the directions open to it must be worked out
            // again for the next tap.
            AggiornaPulsantiSpostamento();
            AggiornaBarraComandi();
            FGriglia->update();
        };
    }
    int32_t c = 0, r = 0;
    const TCellVM* vm = FModel.CellVM_Corrente(c, r);
    const bool occupato = vm && FOnOff_ImageState && !TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(vm->FIconaInsieme);
    FPopupSposta->ImpostaImmagine(vm ? IconaBitmap(vm->FIconaInsieme, occupato) : nullptr);
    AggiornaPulsantiSpostamento();
    if (FPopupAggiungi) FPopupAggiungi->hide();
    if (FPopupRimuovi) FPopupRimuovi->hide();
    FPopupSposta->MostraSopra(FBtnSposta);
}

void TFrame_Layout_GridEditor::Numerazione_Show() {
    if (!FModel.HaElementi()) {
        TDialogService::Get()->MostraMessaggio(TTraduci::Id(2724));
        return;
    }
    const bool nuovo = !FView_WizNumerazione;
    if (nuovo) {
        FView_WizNumerazione = new TFrame_GridEditor_WizNumerazione(this);
        FView_WizNumerazione->hide();
        FView_WizNumerazione->FOnCloseProc = [this](bool a_ok, const QList<TIconeArea_Insieme_Enum>& a_insiemi,
                                                    TOrdinamentoElementiInGriglia a_dir, const QString& a_prefisso,
                                                    int32_t a_inizio) {
            // An error in Numera is shown and the wizard still closes. The card is closed first,
            // since it may be showing an element whose code is about to change.
            if (a_ok) {
                ViewSchedaCellaADestra_Chiudi();
                try {
                    (void)FModel.Numera(a_dir, a_prefisso, a_insiemi, a_inizio);
                } catch (const std::exception& e) {
                    TDialogService::Get()->MostraMessaggio(QString::fromUtf8(e.what()));
                }
            }
            FView_WizNumerazione->PreparaPerChiusura();
            NascondiOverlay(FView_WizNumerazione);
            // The new codes are visible, also after a cancel.
            if (!FOnOff_Number) ImpostaToggle_Codice(true);
            FGriglia->update();
        };
    }
    const auto mostra = [this] {
        if (!FView_WizNumerazione) return;
        MostraOverlay(FView_WizNumerazione);
        FView_WizNumerazione->Prepara(&FModel.GridController());
    };
    // A wizard just created gets 120 ms before it is shown and filled; one that exists is shown at
    // once.
    if (nuovo)
        TTimerOneShot::Start(120, this, mostra);
    else
        mostra();
}

void TFrame_Layout_GridEditor::Internal_AvviaChiusura(bool a_salva) {
    // Refused while an opening is pending or another closing is under way, so a double tap saves
    // once. After a failed save both marks are undone and the editor can be used; after a
    // successful one they stay until PreparaPerAnimazioneDiIngresso.
    if (FUIDisableCount > 0 || FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    ++FUIDisableCount;
    clearFocus();
    if (a_salva) {
        TGridEditor_SalvaEsito esito;
        try {
            esito = TGridEditor_Salvataggio::Salva(FModel);
        } catch (const std::exception& e) {
            esito.Messaggio = QString::fromUtf8(e.what());
        }
        if (!esito.Ok) {
            --FUIDisableCount;
            FChiusuraInCorso = false;
            // The editor stays open with the operator's grid, and says why.
            TDialogService::Get()->MostraMessaggio(esito.Messaggio);
            return;
        }
    }
    // The owner is told last and after a pause; FOnViewClose is tested when the timer fires,
    // because PrimaDiChiamareFree may have cleared it meanwhile.
    TTimerOneShot::Start(100, this, [this, a_salva] {
        if (FOnViewClose) FOnViewClose(a_salva);
    });
}
