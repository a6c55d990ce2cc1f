/*
 * Draws the tableau page by hand and turns clicks on its runs into addresses. TTableau_Disegno::Da
 * flattens the model into lines and runs; Mostra takes that drawing and Disponi computes the line
 * tops in FY, from which scrolling, hit testing and painting all work. CellaDisposta is the common
 * source of a cell's box and text, so what is painted and what is clicked agree. A new drawing or
 * font must go through Disponi before FY is used.
 */
#include "UI/Tableau/Tableau_Vista_Unit.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Tableau_Vista_Unit_detail {

using TL = TTableau_Disegno::TTipoLinea;

// The page's box model as the text view laid it out: the document's margin, a pixel of room
// before a cell's text, and the runs' one-pixel borders, collapsed (a line's top border is the
// bottom border of the line above).
constexpr int kMargine = 4;
constexpr int kPadding = 1;
// Side of a spot's icon; it is also the least text height of a row with an icon and the indent of
// its label.
constexpr int kIcona = 32;

const QColor kSfondo(0xF8, 0xF8, 0xF8);
const QColor kMese(0x1F, 0x52, 0xA1);
const QColor kTestoMese(0xFF, 0xFF, 0xFF);
const QColor kTestoPosto(0x22, 0x22, 0x22);
const QColor kRigaDispari(0xCC, 0xCC, 0xCC);
const QColor kRigaPari(0xFF, 0xFF, 0xFF);

// Sundays and Saturdays have their own colour; other class names give white.
QColor SfondoGiorno(const QString& a_classe) {
    if (a_classe == u"headerDay_Domenica"_s) return QColor(0xFE, 0xEE, 0x85);
    if (a_classe == u"headerDay_Sabato"_s) return QColor(0xF9, 0xEC, 0xC0);
    return QColor(0xFF, 0xFF, 0xFF);
}

// The style sheet's background and text colour of a run's class.
void ColoriCorsa(const QString& a_classe, QColor& a_sfondo, QColor& a_testo) {
    // The last branch also takes class names not listed here, so both colours are set in every
    // case.
    if (a_classe == u"libero"_s) {
        a_sfondo = QColor(0x69, 0xFF, 0x87);
        a_testo = QColor(0x00, 0x44, 0x00);
    } else if (a_classe == u"occupato"_s) {
        a_sfondo = QColor(0xFF, 0x84, 0x00);
        a_testo = QColor(0x44, 0x00, 0x00);
    } else if (a_classe == u"occupato_attesa"_s) {
        a_sfondo = QColor(0xFF, 0xFF, 0x77);
        a_testo = QColor(0x44, 0x00, 0x00);
    } else {  // occupatoAlt
        a_sfondo = QColor(0xFF, 0x4B, 0x09);
        a_testo = QColor(0x00, 0x00, 0x00);
    }
}

// The first run of a_l whose last day is on or after day index a_giorno; a_l.FineCorse when none.
int32_t CorsaAlGiorno(const TTableau_Disegno& a_d, const TTableau_Disegno::TLinea& a_l, int64_t a_giorno) {
    // Needs the line's runs in date order. With PrimoGiorno 100 and runs 100-102 and 105-107,
    // index 3 is day 103 and finds the second run, though it starts later: a caller that wants the
    // run on that very day must also check Da. The result is an index into the whole of Corse, not
    // into the line.
    const auto b = a_d.Corse.begin() + a_l.PrimaCorsa, e = a_d.Corse.begin() + a_l.FineCorse;
    const int64_t day = a_d.PrimoGiorno + a_giorno;
    return int32_t(std::lower_bound(b, e, day, [](const TTableau_Corsa& c, int64_t v) { return c.A < v; }) -
                   a_d.Corse.begin());
}

}  // namespace Tableau_Vista_Unit_detail

using namespace Tableau_Vista_Unit_detail;

// Runs on the build's worker task, so it works with QImage and touches no widget. The lines keep
// the model's own rows, so the model has to live as long as the drawing is used.
std::shared_ptr<const TTableau_Disegno> TTableau_Disegno::Da(const TTableau_Costruito& a_built) {
    const TTableau_GeneraJSON* m = a_built.Model.get();
    // The frame shows a null drawing as a failed build.
    if (!m) return nullptr;
    auto d = std::make_shared<TTableau_Disegno>();
    TBeachTableauCfg cfg;
    const std::vector<TTableau_RigaPagina> rows = TTableau_Pagina::Righe(m, cfg);
    d->Mesi = TTableau_Pagina::Mesi(m);
    // The fraction of a day is cut off and both ends count: 100.5 to 102.2 gives days 100, 101 and
    // 102, three columns.
    d->PrimoGiorno = int64_t(std::trunc(m->FOsservazione_DataMin));
    const int64_t last = int64_t(std::trunc(m->FOsservazione_DataMax));
    for (int64_t g = d->PrimoGiorno; g <= last; ++g) {
        d->ClassiGiorni.push_back(TTableau_Pagina::ClasseGiorno(g));
        d->NumeriGiorni.push_back(DateTimeCore::ToQDate(TDateTime(g)).day());
    }
    // Adds a heading, months above days; one repeated further down the page gets an empty line
    // before it.
    const auto testa = [&](bool a_vuota) {
        if (a_vuota) d->Linee.push_back({TL::Vuota});
        d->Linee.push_back({TL::Mesi});
        d->Linee.push_back({TL::Giorni});
    };
    // The extra 64 is room for headings; more of them just make the vector grow.
    d->Linee.reserve(rows.size() + 64);
    testa(false);
    QHash<int, bool> kinds;
    for (const TTableau_RigaPagina& r : rows) {
        if (r.TestaPrima) testa(true);
        TLinea l;
        l.Tipo = TL::Posto;
        l.Riga = r.Riga;
        l.Numero = r.Numero;
        // Marks the line's part of the shared Corse, end excluded: a first row with 3 runs has 0
        // to 3, a second with 2 runs has 3 to 5. A row without runs has equal ends.
        l.PrimaCorsa = int32_t(d->Corse.size());
        const std::vector<TTableau_Corsa> runs = TTableau_Pagina::Corse(m, r.Riga);
        d->Corse.insert(d->Corse.end(), runs.begin(), runs.end());
        l.FineCorse = int32_t(d->Corse.size());
        // One line more than there are breaks, so an empty label still counts as one.
        l.RigheEtichetta = int32_t(r.Riga->FCellaCodice.count(u'\n')) + 1;
        d->Linee.push_back(l);
        // Used as a set, so each kind's icon is loaded once however many spots have it.
        kinds.insert(int(r.Riga->FCellaTipo), true);
    }
    // The icon of each kind as the page's image shows it, 32 x 32, where its file exists.
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        const QString icon =
            TIconeAreaHelper::Insieme_to_FilePathAndName(TIconeArea_Insieme_Enum(it.key()), u"Libero.png"_s, true);
        // A kind without a readable file is left out of Icone, and its rows then get neither the
        // indent nor the icon's height.
        if (icon.isEmpty() || !QFileInfo(icon).isFile()) continue;
        QImage img(icon);
        if (img.isNull()) continue;
        // Scaled and converted once here, so that painting just copies the pixels.
        d->Icone.insert(it.key(), img.scaled(kIcona, kIcona, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return d;
}

TTableau_Vista::TTableau_Vista(QWidget* a_parent) : QAbstractScrollArea(a_parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, mouseMoveEvent would come only with a button held down and the hand cursor
    // would not appear on hover.
    viewport()->setMouseTracking(true);
    // paintEvent fills the area itself, so a background drawn before it would be wasted.
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(TTableau_Pagina::kLarghezzaGiorno);
    FAltezzaTesto = QFontMetrics(font()).height();
}

TTableau_Vista::~TTableau_Vista() = default;

void TTableau_Vista::Mostra(std::shared_ptr<const TTableau_Costruito> a_built,
                            std::shared_ptr<const TTableau_Disegno> a_disegno) {
    // Both are held together, because the lines of the drawing refer to rows of the model in
    // a_built.
    FBuilt = std::move(a_built);
    FDisegno = std::move(a_disegno);
    // A button pressed on the old page must not follow a link on the new one.
    FPremuto.clear();
    // Comes before the scroll bars are set to zero, since it gives them their new ranges.
    Disponi();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TTableau_Vista::Svuota() { Mostra(nullptr, nullptr); }

// With a font height of 16, a heading is 17 high, a one-line label with an icon 33 and a
// three-line label 49. The added pixel is the line's top border.
int TTableau_Vista::AltezzaLinea(const TTableau_Disegno::TLinea& a_l) const {
    int h = FAltezzaTesto;
    if (a_l.Tipo == TL::Posto) {
        h = a_l.RigheEtichetta * FAltezzaTesto;
        if (FDisegno->Icone.contains(int(a_l.Riga->FCellaTipo))) h = std::max(h, kIcona);
    }
    return h + 1;
}

// FY gets one entry more than there are lines, the last being the page's end, so FY[i + 1] - FY[i]
// is the height of any line. Heights 17, 17 and 33 give 0, 17, 34, 67. Without a drawing it stays
// empty.
void TTableau_Vista::Disponi() {
    FAltezzaTesto = QFontMetrics(font()).height();
    FY.clear();
    if (FDisegno) {
        FY.reserve(FDisegno->Linee.size() + 1);
        int y = 0;
        for (const auto& l : FDisegno->Linee) {
            FY.push_back(y);
            y += AltezzaLinea(l);
        }
        FY.push_back(y);
    }
    AggiornaBarre();
}

int TTableau_Vista::Colonne() const { return FDisegno ? 1 + int(FDisegno->NumeriGiorni.size()) : 0; }

// Left edge of a column in page coordinates. Column 0 is the spot column and day columns count
// from 1; passing Colonne() gives the right end of the page.
int TTableau_Vista::XColonna(int a_colonna) const {
    return a_colonna <= 0
               ? 0
               : TTableau_Pagina::kLarghezzaColonnaPosto + (a_colonna - 1) * TTableau_Pagina::kLarghezzaGiorno;
}

void TTableau_Vista::AggiornaBarre() {
    const int w = FDisegno ? XColonna(Colonne()) + 2 * kMargine : 0;
    const int h = FY.empty() ? 0 : FY.back() + 2 * kMargine;
    const QSize vp = viewport()->size();
    // A page smaller than the viewport gets the range 0 to 0 instead of a negative end.
    horizontalScrollBar()->setRange(0, std::max(0, w - vp.width()));
    horizontalScrollBar()->setPageStep(vp.width());
    verticalScrollBar()->setRange(0, std::max(0, h - vp.height()));
    verticalScrollBar()->setPageStep(vp.height());
    verticalScrollBar()->setSingleStep(std::max(1, FAltezzaTesto + 1));
}

// Where the page's top left corner falls in the viewport. Scrolled down by 100, y is 4 - 100 =
// -96. Added to a page position it gives a viewport position; PuntoACella subtracts it for the way
// back.
QPoint TTableau_Vista::Origine() const {
    return {kMargine - horizontalScrollBar()->value(), kMargine - verticalScrollBar()->value()};
}

int TTableau_Vista::LineaAllaY(int a_y) const {
    // Points above the first line or below the last give -1, as does an empty page.
    if (FY.size() < 2 || a_y < 0 || a_y >= FY.back()) return -1;
    return int(std::upper_bound(FY.begin(), FY.end(), a_y) - FY.begin()) - 1;
}

int TTableau_Vista::NumeroLinee() const { return FDisegno ? int(FDisegno->Linee.size()) : 0; }

void TTableau_Vista::ScorriARiga(int32_t a_numero) {
    if (!FDisegno) return;
    for (size_t i = 0; i < FDisegno->Linee.size(); ++i)
        if (FDisegno->Linee[i].Tipo == TL::Posto && FDisegno->Linee[i].Numero == a_numero) {
            // Adding the margin cancels the one in Origine, so the row lands exactly at the top.
            // Near the end of the page the scroll bar holds the value at its maximum.
            verticalScrollBar()->setValue(FY[i] + kMargine);
            return;
        }
}

// The outputs count only when the result is true; the margins around the page give false. A point
// two and a half day widths past the spot column is in column 1 + 2 = 3.
bool TTableau_Vista::PuntoACella(QPoint a_p, int& a_linea, int& a_colonna) const {
    if (!FDisegno) return false;
    const QPoint t = a_p - Origine();
    a_linea = LineaAllaY(t.y());
    if (a_linea < 0 || t.x() < 0 || t.x() >= XColonna(Colonne())) return false;
    a_colonna = t.x() < TTableau_Pagina::kLarghezzaColonnaPosto
                    ? 0
                    : 1 + (t.x() - TTableau_Pagina::kLarghezzaColonnaPosto) / TTableau_Pagina::kLarghezzaGiorno;
    return true;
}

std::optional<TTableau_Vista::TCellaVista> TTableau_Vista::Cella(int a_linea, int a_colonna) const {
    return CellaDisposta(a_linea, a_colonna, true);
}

// Gives the box and text of the whole cell that covers a column, so for a month or a run Colonna
// may lie before a_colonna. Nothing is returned for a position without a cell, such as a day
// between two runs. Painting passes false for a_conAltro and saves making the tooltip and the
// address.
std::optional<TTableau_Vista::TCellaVista> TTableau_Vista::CellaDisposta(int a_linea, int a_colonna,
                                                                         bool a_conAltro) const {
    if (!FDisegno || a_linea < 0 || a_linea >= NumeroLinee() || a_colonna < 0 || a_colonna >= Colonne())
        return std::nullopt;
    const TTableau_Disegno& d = *FDisegno;
    const TTableau_Disegno::TLinea& l = d.Linee[size_t(a_linea)];
    TCellaVista c;
    bool centrato = false;
    int rientro = 0;  // the icon's room before a spot's label
    QFont f = font();
    if (a_colonna == 0) {
        c.Colonna = 0;
        if (l.Tipo == TL::Posto) {
            c.Testo = l.Riga->FCellaCodice;
            if (d.Icone.contains(int(l.Riga->FCellaTipo))) rientro = kIcona;
        } else if (l.Tipo == TL::Vuota) {
            c.Testo = QString(QChar(0xA0));
        }
    } else {
        switch (l.Tipo) {
            case TL::Vuota:
                return std::nullopt;
            case TL::Mesi: {
                // Walks the months by their first column. With months of 30 and 31 days, column 35
                // is past the first (35 < 31 fails), col becomes 31 and 35 < 62 holds: the box
                // starts at column 31 and spans 31.
                int col = 1;
                bool found = false;
                for (const TTableau_MeseTesta& m : d.Mesi) {
                    if (a_colonna < col + m.Giorni) {
                        c.Colonna = col;
                        c.Estensione = m.Giorni;
                        c.Testo = m.Etichetta.toUpper();
                        found = true;
                        break;
                    }
                    col += m.Giorni;
                }
                if (!found) return std::nullopt;
                f.setBold(true);
                break;
            }
            case TL::Giorni:
                c.Colonna = a_colonna;
                c.Testo = QString::number(d.NumeriGiorni[size_t(a_colonna - 1)]);
                f.setBold(true);
                centrato = true;
                break;
            case TL::Posto: {
                const int32_t i = CorsaAlGiorno(d, l, a_colonna - 1);
                // The search gives the first run ending on or after the day; if that run begins
                // later, the day lies in a gap.
                if (i >= l.FineCorse || d.Corse[size_t(i)].Da > d.PrimoGiorno + a_colonna - 1) return std::nullopt;
                const TTableau_Corsa& run = d.Corse[size_t(i)];
                // The box takes the run's first day, not the day asked for, so any day of a run
                // gives the same rectangle and address.
                c.Colonna = 1 + int(run.Da - d.PrimoGiorno);
                c.Estensione = run.Giorni();
                c.Testo = TTableau_Pagina::Testo(run);
                if (a_conAltro) {
                    c.Suggerimento = TTableau_Pagina::Suggerimento(l.Riga, run);
                    c.Indirizzo = TTableau_Pagina::Indirizzo(l.Riga, run);
                }
                break;
            }
        }
    }
    const QPoint o = Origine();
    const int x0 = XColonna(c.Colonna), x1 = XColonna(c.Colonna + c.Estensione);
    c.Rect = QRect(o.x() + x0, o.y() + FY[size_t(a_linea)], x1 - x0, FY[size_t(a_linea) + 1] - FY[size_t(a_linea)]);
    // Leaves out the one-pixel border, the padding and, for a spot, the icon's room.
    const QRect inner = c.Rect.adjusted(1 + kPadding + rientro, 1, -kPadding, 0);
    const QFontMetrics fm(f);
    int w = 0;
    for (const QString& line : c.Testo.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
    // Wider text is cut to the cell here, so RectTesto does not reach into the neighbour.
    w = std::min(w, inner.width());
    const int x = centrato ? inner.left() + (inner.width() - w) / 2 : inner.left();
    c.RectTesto = QRect(x, inner.top(), w, inner.height());
    return c;
}

// Paints the part asked for: the first and last day and line in sight are worked out from the
// clip, cells are filled and written, and the run borders follow in a second pass.
void TTableau_Vista::paintEvent(QPaintEvent* a_e) {
    QPainter p(viewport());
    const QRect clip = a_e->rect();
    p.fillRect(clip, kSfondo);
    if (!FDisegno || FY.size() < 2) return;
    const TTableau_Disegno& d = *FDisegno;
    const QPoint o = Origine();
    const QFont normale = font();
    QFont grassetto = font();
    grassetto.setBold(true);
    // A run's text is its link, drawn as the page's links are.
    QFont link = font();
    link.setUnderline(true);
    const QColor coloreLink = palette().color(QPalette::Link);
    // The columns in sight.
    const int xa = clip.left() - o.x(), xb = clip.right() - o.x();
    const int giorni = int(d.NumeriGiorni.size());
    // Day indexes from 0, one less than the column number. The upper bound is kept at 0 or more,
    // so that clamp stays valid for a page without days.
    const int primoG =
        std::clamp(xa < TTableau_Pagina::kLarghezzaColonnaPosto
                       ? 0
                       : (xa - TTableau_Pagina::kLarghezzaColonnaPosto) / TTableau_Pagina::kLarghezzaGiorno,
                   0, std::max(0, giorni - 1));
    // Can be -1, and then the loops over days draw nothing.
    const int ultimoG =
        std::clamp((xb - TTableau_Pagina::kLarghezzaColonnaPosto) / TTableau_Pagina::kLarghezzaGiorno, -1, giorni - 1);
    const bool colonnaPosti = xa < TTableau_Pagina::kLarghezzaColonnaPosto;
    const auto testo = [&](const TCellaVista& a_c, const QFont& a_f, const QColor& a_col, Qt::Alignment a_al) {
        p.setFont(a_f);
        p.setPen(a_col);
        p.save();
        // Narrows the clip of the paint event instead of replacing it; the inner box keeps text
        // off the border.
        p.setClipRect(a_c.Rect.adjusted(1, 1, -kPadding, 0), Qt::IntersectClip);
        // Left-aligned text gets 1000 pixels more, so the clip cuts it instead of the layout.
        // Centred text must keep its rectangle, or its middle would move.
        p.drawText(a_c.RectTesto.adjusted(0, 0, a_al & Qt::AlignHCenter ? 0 : 1000, 0),
                   int(a_al | Qt::AlignVCenter) | Qt::TextDontClip, a_c.Testo);
        p.restore();
    };
    const int primaLinea = std::max(0, LineaAllaY(std::max(0, clip.top() - o.y())));
    int fineLinee = primaLinea;
    while (fineLinee < int(d.Linee.size()) && o.y() + FY[size_t(fineLinee)] <= clip.bottom()) ++fineLinee;
    // The runs in sight of a line, by index in Corse.
    const auto corse = [&](const TTableau_Disegno::TLinea& a_l,
                           const std::function<void(const TTableau_Corsa&, const TCellaVista&)>& a_fn, int a_i) {
        // Starts with the run that reaches into the first visible day, even if it began earlier,
        // and stops at the first one beginning after the last visible day. This relies on the date
        // order of the runs.
        for (int32_t r = CorsaAlGiorno(d, a_l, primoG);
             r < a_l.FineCorse && d.Corse[size_t(r)].Da - d.PrimoGiorno <= ultimoG; ++r) {
            const TTableau_Corsa& run = d.Corse[size_t(r)];
            if (const auto c = CellaDisposta(a_i, 1 + int(run.Da - d.PrimoGiorno), false)) a_fn(run, *c);
        }
    };
    for (int i = primaLinea; i < fineLinee; ++i) {
        const TTableau_Disegno::TLinea& l = d.Linee[size_t(i)];
        switch (l.Tipo) {
            case TL::Vuota:
                break;
            case TL::Mesi: {
                int col = 1;
                for (const TTableau_MeseTesta& m : d.Mesi) {
                    // Draws a month if its days overlap the visible ones: a month of 30 days at
                    // column 31 covers indexes 30 to 59.
                    if (col - 1 <= ultimoG && col - 1 + m.Giorni - 1 >= primoG)
                        if (const auto c = CellaDisposta(i, col, false)) {
                            p.fillRect(c->Rect, kMese);
                            testo(*c, grassetto, kTestoMese, Qt::AlignLeft);
                        }
                    col += m.Giorni;
                }
                break;
            }
            case TL::Giorni:
                for (int g = primoG; g <= ultimoG; ++g)
                    if (const auto c = CellaDisposta(i, g + 1, false)) {
                        p.fillRect(c->Rect, SfondoGiorno(d.ClassiGiorni[size_t(g)]));
                        testo(*c, grassetto, Qt::black, Qt::AlignHCenter);
                    }
                break;
            case TL::Posto: {
                if (colonnaPosti)
                    if (const auto c = CellaDisposta(i, 0, false)) {
                        // Striped by the row's number, not by its line index, so repeated headings
                        // do not upset the alternation.
                        p.fillRect(c->Rect, l.Numero % 2 == 1 ? kRigaDispari : kRigaPari);
                        const auto icon = d.Icone.constFind(int(l.Riga->FCellaTipo));
                        if (icon != d.Icone.constEnd())
                            p.drawImage(QPoint(c->Rect.left() + 1 + kPadding, c->Rect.top() + 1), *icon);
                        testo(*c, normale, kTestoPosto, Qt::AlignLeft);
                    }
                corse(
                    l,
                    [&](const TTableau_Corsa& a_run, const TCellaVista& a_c) {
                        QColor sfondo, colore;
                        ColoriCorsa(TTableau_Pagina::Classe(a_run), sfondo, colore);
                        p.fillRect(a_c.Rect, sfondo);
                        // A free run is drawn as a link; a taken one only if it has a booking id
                        // to open.
                        const bool conLink = a_run.Voce->Occupata ? !a_run.Voce->OccupataDa_POId.isEmpty() : true;
                        testo(a_c, conLink ? link : normale, conLink ? coloreLink : colore, Qt::AlignLeft);
                    },
                    i);
                break;
            }
        }
    }
    // The runs' borders last, each on its box's edges and on the first pixel past them, so that
    // neighbours share one line.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A second pass over the same lines: drawn in the first, a run's bottom edge would be covered
    // by the fill of the line below.
    for (int i = primaLinea; i < fineLinee; ++i)
        if (d.Linee[size_t(i)].Tipo == TL::Posto)
            corse(
                d.Linee[size_t(i)], [&](const TTableau_Corsa&, const TCellaVista& a_c) { p.drawRect(a_c.Rect); }, i);
}

void TTableau_Vista::resizeEvent(QResizeEvent* a_e) {
    QAbstractScrollArea::resizeEvent(a_e);
    // The size changes just the scroll ranges; line heights depend on the font and the drawing, so
    // FY stays valid.
    AggiornaBarre();
}

void TTableau_Vista::changeEvent(QEvent* a_e) {
    QAbstractScrollArea::changeEvent(a_e);
    // A new font changes the text height, so FY and the scroll ranges have to be computed again.
    if (a_e->type() == QEvent::FontChange) Disponi();
}

bool TTableau_Vista::viewportEvent(QEvent* a_e) {
    if (a_e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(a_e);
        int linea = 0, colonna = 0;
        if (PuntoACella(he->pos(), linea, colonna))
            if (const auto c = Cella(linea, colonna); c && !c->Suggerimento.isEmpty()) {
                // As text: a guest's name with markup in it shows as written.
                QToolTip::showText(he->globalPos(), Qt::convertFromPlainText(c->Suggerimento, Qt::WhiteSpacePre),
                                   viewport(), c->Rect);
                return true;
            }
        // Over a place without a tooltip the previous one is taken down. The event counts as
        // handled in both cases, so the base class does not see it.
        QToolTip::hideText();
        a_e->ignore();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(a_e);
}

// Keeps the address under the pointer for the release to compare. Another button, an empty place
// or a cell without an address leaves FPremuto empty, and the release then does nothing.
void TTableau_Vista::mousePressEvent(QMouseEvent* a_e) {
    FPremuto.clear();
    int linea = 0, colonna = 0;
    if (a_e->button() == Qt::LeftButton && PuntoACella(a_e->position().toPoint(), linea, colonna))
        if (const auto c = Cella(linea, colonna)) FPremuto = c->Indirizzo;
    a_e->accept();
}

void TTableau_Vista::mouseReleaseEvent(QMouseEvent* a_e) {
    // Copied and cleared first, so nothing is left pressed on any way out, even if FOnLink empties
    // the view.
    const QString premuto = FPremuto;
    FPremuto.clear();
    a_e->accept();
    if (a_e->button() != Qt::LeftButton || premuto.isEmpty()) return;
    int linea = 0, colonna = 0;
    if (!PuntoACella(a_e->position().toPoint(), linea, colonna)) return;
    const auto c = Cella(linea, colonna);
    // Only a press and release on the same run follow it, as a link does.
    if (c && c->Indirizzo == premuto && FOnLink) FOnLink(premuto);
}

void TTableau_Vista::mouseMoveEvent(QMouseEvent* a_e) {
    // Starts as false, so the arrow comes back over headings, gaps and the margin. The cell is
    // built in full here, because its address decides the cursor.
    int linea = 0, colonna = 0;
    bool link = false;
    if (PuntoACella(a_e->position().toPoint(), linea, colonna))
        if (const auto c = Cella(linea, colonna)) link = !c->Indirizzo.isEmpty();
    viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(a_e);
}
