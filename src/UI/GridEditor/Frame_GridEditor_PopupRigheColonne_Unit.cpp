/*
 * Builds popups that stay hidden inside their parent until MostraSopra places and shows them. The
 * base constructor makes the close button, an empty content widget and the help text; each derived
 * constructor then fills the content and sets the text. A click goes from a button to a
 * std::function member that is tested at click time, so the owner can assign it after construction
 * and an unassigned one does nothing. Closing hides a popup rather than destroying it, so one
 * instance serves repeated openings.
 */
#include "UI/GridEditor/Frame_GridEditor_PopupRigheColonne_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Frame_GridEditor_PopupRigheColonne_Unit_detail {

QPushButton* Pulsante(QWidget* a_parent, const QString& a_testo, const QString& a_nome) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setObjectName(a_nome);
    b->setMinimumSize(44, 36);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* Titolo(QWidget* a_parent, const QString& a_testo) {
    auto* l = new QLabel(a_testo, a_parent);
    l->setStyleSheet(u"font-weight:bold; color:#1452A2;"_s);
    return l;
}

// The up arrow, and the diagonal ones turned from it.
QPixmap Freccia(int a_gradi) {
    // The outline is symmetrical about x = 14, the middle of the 28-pixel square, so a turned
    // arrow stays centred.
    QImage img(28, 28, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(14, 3);
    path.lineTo(24, 15);
    path.lineTo(17, 15);
    path.lineTo(17, 25);
    path.lineTo(11, 25);
    path.lineTo(11, 15);
    path.lineTo(4, 15);
    path.closeSubpath();
    p.fillPath(path, QColor(0x1E, 0x90, 0xFF));
    // The painter must let go of the image before it is converted or turned below.
    p.end();
    if (a_gradi == 0) return QPixmap::fromImage(img);
    // Positive angles turn clockwise on screen, so 90 points right. A 45 degree turn widens the
    // square to about 28 x 1.41, roughly 40 pixels, and the cut then starts near (40 - 28) / 2 = 6
    // on both axes.
    const QImage r = img.transformed(QTransform().rotate(a_gradi), Qt::SmoothTransformation);
    // Back to the arrow's own size, centred.
    return QPixmap::fromImage(r.copy((r.width() - 28) / 2, (r.height() - 28) / 2, 28, 28));
}

}  // namespace Frame_GridEditor_PopupRigheColonne_Unit_detail
namespace PRC_D = Frame_GridEditor_PopupRigheColonne_Unit_detail;

TFrame_GridEditor_PopupBase::TFrame_GridEditor_PopupBase(QWidget* a_parent, const QString& a_nome) : QFrame(a_parent) {
    setObjectName(a_nome);
    setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name limits the border to this frame; without it the rule would reach
    // the child labels and buttons too.
    setStyleSheet(u"#%1{background:white; border:1px solid #9A9A9A; border-radius:6px;}"_s.arg(a_nome));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 6, 10, 10);
    auto* chiudi = new QPushButton(u"✕"_s, this);
    chiudi->setObjectName(u"sbtnChiudi"_s);
    chiudi->setFlat(true);
    chiudi->setFixedSize(24, 24);
    chiudi->setFocusPolicy(Qt::NoFocus);
    chiudi->setToolTip(u"Chiudi"_s);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(chiudi);
    v->addLayout(h);
    // Left without a layout here: each derived constructor installs its own.
    FContenuto = new QWidget(this);
    v->addWidget(FContenuto);
    txtIstruzioni = new QLabel(this);
    txtIstruzioni->setWordWrap(true);
    txtIstruzioni->setStyleSheet(u"color:#505050;"_s);
    txtIstruzioni->setFixedWidth(300);
    v->addWidget(txtIstruzioni);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::hide);
    // An explicit hide keeps the popup closed when its parent is shown later.
    hide();
}

void TFrame_GridEditor_PopupBase::MostraSopra(const QWidget* a_pulsante) {
    // Sizes the popup to its contents first, because the placement below reads width() and
    // height().
    adjustSize();
    QWidget* p = parentWidget();
    if (!p) return;
    // Fallback anchor, the middle of the parent's bottom edge, for a null or invisible button.
    QPoint sopra(p->width() / 2, p->height());
    // mapTo needs the popup's parent to be an ancestor of the button.
    if (a_pulsante && a_pulsante->isVisible()) sopra = a_pulsante->mapTo(p, QPoint(a_pulsante->width() / 2, 0));
    // The upper bound is held at 0 or more because std::clamp needs low <= high, which a popup
    // wider than its parent would break. With a parent of 800 and a popup of 320, a button centred
    // at 760 gives 600, clamped to 480; one centred at 50 gives -110, clamped to 0.
    const int x = std::clamp(sopra.x() - width() / 2, 0, std::max(0, p->width() - width()));
    const int y = std::clamp(sopra.y() - height() - 4, 0, std::max(0, p->height() - height()));
    move(x, y);
    raise();
    show();
}

TFrame_GridEditor_PopupAggiungi::TFrame_GridEditor_PopupAggiungi(QWidget* a_parent)
    : TFrame_GridEditor_PopupBase(a_parent, u"PopupAggiungiRigaColonna"_s) {
    auto* g = new QGridLayout(FContenuto);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(PRC_D::Titolo(FContenuto, u"Aggiungi colonna"_s), 0, 0, 1, 2);
    sbtnColonnaSinistra = PRC_D::Pulsante(FContenuto, u"◀ Sinistra"_s, u"sbtnAggiungiColonna_Sinistra"_s);
    sbtnColonnaDestra = PRC_D::Pulsante(FContenuto, u"Destra ▶"_s, u"sbtnAggiungiColonna_Destra"_s);
    g->addWidget(sbtnColonnaSinistra, 1, 0);
    g->addWidget(sbtnColonnaDestra, 1, 1);
    g->addWidget(PRC_D::Titolo(FContenuto, u"Aggiungi riga"_s), 2, 0, 1, 2);
    sbtnRigaSopra = PRC_D::Pulsante(FContenuto, u"▲ Sopra"_s, u"sbtnAggiungiRiga_Sopra"_s);
    sbtnRigaSotto = PRC_D::Pulsante(FContenuto, u"▼ Sotto"_s, u"sbtnAggiungiRiga_Sotto"_s);
    g->addWidget(sbtnRigaSopra, 3, 0);
    g->addWidget(sbtnRigaSotto, 3, 1);
    txtIstruzioni->setText(
        u"Tocca i pulsanti per aumentare lo spazio disponibile nella spiaggia. Una spiaggia più grande può contenere ulteriori posti."_s);
    // In both callbacks true stands for left or top, false for right or bottom.
    connect(sbtnColonnaSinistra, &QPushButton::clicked, this, [this] { if (FOnAggiungiColonna) FOnAggiungiColonna(true); });
    connect(sbtnColonnaDestra, &QPushButton::clicked, this, [this] { if (FOnAggiungiColonna) FOnAggiungiColonna(false); });
    connect(sbtnRigaSopra, &QPushButton::clicked, this, [this] { if (FOnAggiungiRiga) FOnAggiungiRiga(true); });
    connect(sbtnRigaSotto, &QPushButton::clicked, this, [this] { if (FOnAggiungiRiga) FOnAggiungiRiga(false); });
}

TFrame_GridEditor_PopupRimuovi::TFrame_GridEditor_PopupRimuovi(QWidget* a_parent)
    : TFrame_GridEditor_PopupBase(a_parent, u"PopupRimuoviRigaColonna"_s) {
    auto* h = new QHBoxLayout(FContenuto);
    h->setContentsMargins(0, 0, 0, 0);
    sbtnRimuoviColonna = PRC_D::Pulsante(FContenuto, u"Rimuovi colonna"_s, u"sbtnRimuoviColonna"_s);
    sbtnRimuoviRiga = PRC_D::Pulsante(FContenuto, u"Rimuovi riga"_s, u"sbtnRimuoviRiga"_s);
    h->addWidget(sbtnRimuoviColonna);
    h->addWidget(sbtnRimuoviRiga);
    txtIstruzioni->setText(
        u"Tocca i pulsanti per diminuire lo spazio disponibile nella spiaggia. Una spiaggia più piccola può contenere meno posti."_s);
    connect(sbtnRimuoviColonna, &QPushButton::clicked, this, [this] { if (FOnRimuoviColonna) FOnRimuoviColonna(); });
    connect(sbtnRimuoviRiga, &QPushButton::clicked, this, [this] { if (FOnRimuoviRiga) FOnRimuoviRiga(); });
}

// A disabled button emits no click, so its callback cannot run. Both buttons are enabled until
// this is first called.
void TFrame_GridEditor_PopupRimuovi::AbilitaPulsanti(bool a_colonna, bool a_riga) {
    sbtnRimuoviColonna->setEnabled(a_colonna);
    sbtnRimuoviRiga->setEnabled(a_riga);
}

TFrame_GridEditor_PopupSposta::TFrame_GridEditor_PopupSposta(QWidget* a_parent)
    : TFrame_GridEditor_PopupBase(a_parent, u"PopupSpostaElemento"_s) {
    auto* g = new QGridLayout(FContenuto);
    g->setContentsMargins(60, 0, 60, 0);
    // Directions run clockwise from up, with gradi = (dir - 1) * 45: direction 4 is turned 135
    // degrees and sits at row 2, column 2.
    struct D {
        int dir, riga, col, gradi;
        const char16_t* nome;
    };
    for (const D& d : {D{1, 0, 1, 0, u"sbtnMoveCell_UP"}, D{2, 0, 2, 45, u"sbtnMoveCell_TOP_RIGHT"},
                       D{3, 1, 2, 90, u"sbtnMoveCell_RIGHT"}, D{4, 2, 2, 135, u"sbtnMoveCell_DOWN_RIGHT"},
                       D{5, 2, 1, 180, u"sbtnMoveCell_DOWN"}, D{6, 2, 0, 225, u"sbtnMoveCell_DOWN_LEFT"},
                       D{7, 1, 0, 270, u"sbtnMoveCell_LEFT"}, D{8, 0, 0, 315, u"sbtnMoveCell_TOP_LEFT"}}) {
        QPushButton* b = PRC_D::Pulsante(FContenuto, QString(), QString::fromUtf16(d.nome));
        b->setIcon(QIcon(PRC_D::Freccia(d.gradi)));
        b->setIconSize(QSize(28, 28));
        b->setFixedSize(48, 48);
        b->setProperty("direzione", d.dir);
        // One handler for all eight, reading the direction the button carries.
        connect(b, &QPushButton::clicked, this, [this, b] {
            if (FOnSposta) FOnSposta(b->property("direzione").toInt());
        });
        // Indexed by the direction itself, so slot 0 stays null.
        FPulsanti[d.dir] = b;
        g->addWidget(b, d.riga, d.col);
    }
    imgElemento = new QLabel(FContenuto);
    imgElemento->setObjectName(u"imgElemento"_s);
    imgElemento->setFixedSize(48, 48);
    imgElemento->setAlignment(Qt::AlignCenter);
    g->addWidget(imgElemento, 1, 1);
    txtIstruzioni->setText(
        u"Tocca le frecce per spostare il posto selezionato in un'altra posizione nella griglia. Puoi spostare solo in una posizione vuota."_s);
}

void TFrame_GridEditor_PopupSposta::ImpostaImmagine(const QImage* a_bitmap) {
    if (!a_bitmap || a_bitmap->isNull()) {
        imgElemento->clear();
        return;
    }
    // Fits the picture within 44 x 44 without distortion: a 96 x 48 one becomes 44 x 22.
    imgElemento->setPixmap(QPixmap::fromImage(a_bitmap->scaled(44, 44, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// The range test keeps the index inside the array; 0 gives null, as does anything past 8.
QPushButton* TFrame_GridEditor_PopupSposta::Pulsante(int a_direzione) const {
    return a_direzione >= 1 && a_direzione <= 8 ? FPulsanti[a_direzione] : nullptr;
}
