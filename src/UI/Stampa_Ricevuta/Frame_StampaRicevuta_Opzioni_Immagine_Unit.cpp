/*
 * Edits the header picture of a receipt layout: its file, the height of its band and the indents
 * around it, with a scaled preview beside the fields. PreparaDaModello or PreparaDaQuale loads the
 * values through Carica, and SetPageMargins may then replace the page margins used by the drawing.
 * The preview and the two save checks take the same raw texts from Testi, so what is drawn and
 * what is checked come from one source. Picture changes pass through SetImmagine, which loads the
 * file, shows an error or none, and repaints. The layout receives the band only through Save.
 */
#include "UI/Stampa_Ricevuta/Frame_StampaRicevuta_Opzioni_Immagine_Unit.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

// The copy's page with the picture's band, drawn to scale.
class TStampaRicevuta_Opzioni_Anteprima final : public QWidget {
public:
    // The frame is both the Qt parent, which deletes this widget, and the source of the data it
    // paints, so FFrame needs no cleanup here.
    explicit TStampaRicevuta_Opzioni_Anteprima(TFrame_StampaRicevuta_Opzioni_Immagine* a_frame)
        : QWidget(a_frame), FFrame(a_frame) {
        setMinimumSize(220, 300);
        setCursor(Qt::PointingHandCursor);
        setToolTip(u"Fare clic qui per selezionare una immagine da utilizzare come intestazione"_s);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) FFrame->imgAnteprimaClick();
    }
    // Nothing is cached: each paint reads the frame's mode, margins, texts and picture afresh, so
    // a change only needs update() to become visible.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QSizeF cm = TMargini_Ricevuta_ViewModelHelper::Copia_Cm(FFrame->FQuale);
        // Without a copy size there is no page to draw, and the scale below would divide by zero.
        if (cm.isEmpty()) return;
        // Pixels per cm, taking the tighter direction so that the whole page fits with 10 px to
        // spare. For a 21 x 29.7 cm copy in a 220 x 300 px widget it is min(210 / 21, 290 / 29.7)
        // = 9.76, which gives a page of about 205 x 290 px.
        const double s = std::min((width() - 10) / cm.width(), (height() - 10) / cm.height());
        const QRectF pagina((width() - cm.width() * s) / 2, (height() - cm.height() * s) / 2, cm.width() * s, cm.height() * s);
        p.fillRect(pagina, Qt::white);
        p.setPen(QColor(0xFF999999));
        p.drawRect(pagina);
        // Only the label depends on this choice; the proportions come from the copy size. Modes
        // other than the two tested here are labelled A6.
        const QString carta = FFrame->FQuale == TStampaRicevutaComeEnum::src_UnaCopia_A4portrait ? u"A4"_s
                              : FFrame->FQuale == TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape
                                  ? u"A5"_s
                                  : u"A6"_s;
        p.setPen(QColor(0xFF888888));
        p.drawText(pagina.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, carta + u"\nFare clic qui per selezionare l'immagine"_s);
        // The layout's own margins are the fallback; values received through SetPageMargins take
        // precedence until the next load resets the flag.
        float ml = FFrame->FMarginiLayout.MarginLeft_cm, mr = FFrame->FMarginiLayout.MarginRight_cm,
              mt = FFrame->FMarginiLayout.MarginTop_cm;
        if (FFrame->FPageMargin_Set) {
            ml = FFrame->FPageMarginLeft_Value;
            mr = FFrame->FPageMarginRight_Value;
            mt = FFrame->FPageMarginTop_Value;
        }
        const TImmagine_Testi t = FFrame->Testi();
        const auto mode = FFrame->FQuale;
        using H = TMargini_Ricevuta_ViewModelHelper;
        const TMarginUIValue a = H::LeggiAltezza(t.Altezza, mode), l = H::LeggiRientroSinistro(t.Left, mode),
                             r = H::LeggiRientroDestro(t.Right, mode), b = H::LeggiRientroInferiore(t.Bottom, mode);
        // While a field holds an invalid value the band and picture are left out, but the page and
        // its caption are already drawn, so the preview does not go blank during typing.
        if (!(a.IsValid && l.IsValid && r.IsValid && b.IsValid)) return;
        // The band starts at the top margin and spans the full page width. At 10 px per cm, a top
        // margin of 1 cm and a height of 5 cm give a band 50 px tall, 10 px below the page's top
        // edge.
        const QRectF banda(pagina.left(), pagina.top() + mt * s, pagina.width(), a.Value * s);
        p.setPen(QPen(QColor(0xFF1E90FF), 1, Qt::DashLine));
        p.drawRect(banda);
        // The picture's room inside the band: the side indents add to the page margins, and the
        // bottom indent shortens the height. With 1 cm margins and 0.5 cm indents on both sides, a
        // 21 cm page leaves 21 - 3 = 18 cm.
        const QRectF dentro(pagina.left() + (ml + l.Value) * s, banda.top(),
                            pagina.width() - (ml + l.Value + mr + r.Value) * s, banda.height() - b.Value * s);
        // Large margins or indents can make this rectangle zero or negative, in which case the
        // picture is skipped.
        if (FFrame->FImmaginePresente && dentro.width() > 0 && dentro.height() > 0) {
            // Keeps the proportions, so one direction may stay partly empty: a 400 x 100 picture
            // in 180 x 50 px becomes 180 x 45. It is then centred horizontally and held against
            // the top of the band.
            const QImage img = FFrame->FImmagine.scaled(dentro.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(QPointF(dentro.left() + (dentro.width() - img.width()) / 2, dentro.top()), img);
        }
    }

private:
    TFrame_StampaRicevuta_Opzioni_Immagine* FFrame;
};

namespace Frame_StampaRicevuta_Opzioni_Immagine_Unit_detail {

// Builds one labelled row with minus and plus buttons and returns its edit. The widgets belong to
// a_parent; a_widgets is overwritten with this row's four, not appended to.
QLineEdit* Campo(QWidget* a_parent, QGridLayout* a_g, int a_row, const QString& a_label,
                 TFrame_StampaRicevuta_Opzioni_Immagine* a_frame, QList<QWidget*>& a_widgets) {
    auto* l = new QLabel(a_label, a_parent);
    auto* e = new QLineEdit(a_parent);
    e->setFixedWidth(70);
    e->setAlignment(Qt::AlignRight);
    auto* meno = new QPushButton(u"-"_s, a_parent);
    auto* piu = new QPushButton(u"+"_s, a_parent);
    for (QPushButton* b : {meno, piu}) {
        b->setFixedSize(32, 28);
        // Holding a button down emits clicked repeatedly, so Passo runs once for each repeat.
        b->setAutoRepeat(true);
    }
    QObject::connect(meno, &QPushButton::clicked, a_frame, [a_frame, e] { a_frame->Passo(e, TDirEnum::dMinus); });
    QObject::connect(piu, &QPushButton::clicked, a_frame, [a_frame, e] { a_frame->Passo(e, TDirEnum::dPlus); });
    QObject::connect(e, &QLineEdit::textEdited, a_frame, [a_frame] { a_frame->findChild<TStampaRicevuta_Opzioni_Anteprima*>()->update(); });
    a_g->addWidget(l, a_row, 0);
    a_g->addWidget(meno, a_row, 1);
    a_g->addWidget(e, a_row, 2);
    a_g->addWidget(piu, a_row, 3);
    a_widgets = {l, meno, e, piu};
    return e;
}

}  // namespace Frame_StampaRicevuta_Opzioni_Immagine_Unit_detail

namespace FSROI_D = Frame_StampaRicevuta_Opzioni_Immagine_Unit_detail;

TFrame_StampaRicevuta_Opzioni_Immagine::TFrame_StampaRicevuta_Opzioni_Immagine(QWidget* AOwner) : QWidget(AOwner) {
    auto* v = new QVBoxLayout(this);
    txtTitolo = new QLabel(u"Immagine intestazione"_s, this);
    txtTitolo->setStyleSheet(u"font-weight:bold;font-size:14px;"_s);
    v->addWidget(txtTitolo);
    auto* h = new QHBoxLayout();
    auto* colonna = new QVBoxLayout();
    recPagina = new TStampaRicevuta_Opzioni_Anteprima(this);
    colonna->addWidget(recPagina);
    txtErrore = new QLabel(this);
    txtErrore->setStyleSheet(u"color:#FF0000;"_s);
    txtErrore->setWordWrap(true);
    txtErrore->hide();
    colonna->addWidget(txtErrore);
    h->addLayout(colonna, 1);
    auto* g = new QGridLayout();
    QList<QWidget*> w;
    edtAltezza = FSROI_D::Campo(this, g, 0, u"Altezza"_s, this, w);
    edtMargineLeft = FSROI_D::Campo(this, g, 1, u"Rientro\nsinistro"_s, this, w);
    edtMargineRight = FSROI_D::Campo(this, g, 2, u"Rientro\ndestro"_s, this, w);
    edtMargineTop = FSROI_D::Campo(this, g, 3, u"Rientro\nsuperiore"_s, this, w);
    // The list holds just the row built last, the top indent, because Campo replaces its content
    // on each call. Moving this loop below another Campo call would hide the wrong row.
    for (QWidget* x : w) x->hide();  // the band starts at the page's top margin
    edtMargineBottom = FSROI_D::Campo(this, g, 4, u"Rientro\ninferiore"_s, this, w);
    sbtnImmagine_Scegli = new QPushButton(u"Seleziona.."_s, this);
    sbtnImmagine_Scegli->setToolTip(u"Seleziona una immagine da utilizzare come intestazione"_s);
    sbtnImmagine_Elimina = new QPushButton(u"Elimina"_s, this);
    sbtnImmagine_Elimina->setToolTip(u"Rimuove l'immagine utilizzata come instazione"_s);
    g->addWidget(sbtnImmagine_Scegli, 5, 0, 1, 4);
    g->addWidget(sbtnImmagine_Elimina, 6, 0, 1, 4);
    g->setRowStretch(7, 1);
    h->addLayout(g);
    v->addLayout(h);
    connect(sbtnImmagine_Scegli, &QPushButton::clicked, this, [this] { imgAnteprimaClick(); });
    connect(sbtnImmagine_Elimina, &QPushButton::clicked, this, [this] { sbtnImmagine_EliminaClick(); });
}

TFrame_StampaRicevuta_Opzioni_Immagine::~TFrame_StampaRicevuta_Opzioni_Immagine() = default;

// A null layout gives the non-printing mode, which makes Carica empty the fields. Margins set
// earlier are dropped, so SetPageMargins has to be called after this method, not before.
void TFrame_StampaRicevuta_Opzioni_Immagine::PreparaDaModello(TCfgPrint_PageLayout* a_layout) {
    FModel_Weak = a_layout;
    FQuale = a_layout ? a_layout->FQuale : TStampaRicevutaComeEnum::src_NonStampare;
    FPageMargin_Set = false;
    Carica(a_layout);
}

// Loads the defaults of a mode instead of a stored layout. The preset may go away on return
// because Carica copies its values into the fields and members.
void TFrame_StampaRicevuta_Opzioni_Immagine::PreparaDaQuale(TStampaRicevutaComeEnum a_mode) {
    FQuale = a_mode;
    FPageMargin_Set = false;
    const auto preset = TCfgPrint_PageLayout_Factory::CreateDefault(a_mode);
    Carica(preset.get());
}

// Fills the fields, the fallback margins and the picture. FQuale must be set before the call,
// since the non-printing mode clears everything even when a layout is given.
void TFrame_StampaRicevuta_Opzioni_Immagine::Carica(const TCfgPrint_PageLayout* a_layout) {
    if (!a_layout || FQuale == TStampaRicevutaComeEnum::src_NonStampare) {
        for (QLineEdit* e : {edtAltezza, edtMargineLeft, edtMargineRight, edtMargineTop, edtMargineBottom}) e->clear();
        FMarginiLayout = TGrigliaArredi_Stampa_Margin();
        SetImmagine(QString());
        return;
    }
    using H = TMargini_ViewModelHelper;
    const TCfgPrint_ImageBand& b = a_layout->FImageBand;
    edtAltezza->setText(H::ValueToDisplayText(b.BandHeight_cm));
    edtMargineLeft->setText(H::ValueToDisplayText(b.MarginLeft_cm));
    edtMargineRight->setText(H::ValueToDisplayText(b.MarginRight_cm));
    // The top indent has no part in the band: it is kept blank and Testi leaves it out.
    edtMargineTop->clear();
    edtMargineBottom->setText(H::ValueToDisplayText(b.MarginBottom_cm));
    FMarginiLayout = a_layout->FMarginA;
    // Also repaints the preview, by way of Mostra, so the texts and margins set above need no
    // separate update().
    SetImmagine(b.ImagePathAndFileName);
}

// Takes values in cm and shows them at once in the preview. They do not alter the layout.
void TFrame_StampaRicevuta_Opzioni_Immagine::SetPageMargins(float a_left, float a_right, float a_top, float a_bottom) {
    FPageMarginLeft_Value = a_left;
    FPageMarginRight_Value = a_right;
    FPageMarginTop_Value = a_top;
    FPageMarginBottom_Value = a_bottom;
    FPageMargin_Set = true;
    recPagina->update();
}

// Returns the texts as typed, unchecked. The values are matched by position, so their order must
// follow the fields of TImmagine_Testi.
TImmagine_Testi TFrame_StampaRicevuta_Opzioni_Immagine::Testi() const {
    return {edtAltezza->text(), edtMargineLeft->text(), edtMargineRight->text(), edtMargineBottom->text()};
}

// The same check as Save with a null destination, so it tells whether saving would be accepted
// without writing a band.
bool TFrame_StampaRicevuta_Opzioni_Immagine::CanSave(QString& a_message) const {
    return TMargini_Ricevuta_ViewModelHelper::Controlla_Immagine(Testi(), FQuale, FImmagineSelezionataDallUtente_Nome, nullptr,
                                                                 a_message);
}

// A null layout is accepted and turns the call into a check alone.
bool TFrame_StampaRicevuta_Opzioni_Immagine::Save(TCfgPrint_PageLayout* a_layout, QString& a_message) const {
    return TMargini_Ricevuta_ViewModelHelper::Controlla_Immagine(Testi(), FQuale, FImmagineSelezionataDallUtente_Nome,
                                                                 a_layout ? &a_layout->FImageBand : nullptr, a_message);
}

// Reached both from the button and from a click on the preview.
void TFrame_StampaRicevuta_Opzioni_Immagine::imgAnteprimaClick() {
    float h = 0;
    // A height of 0 would leave no room to show the picture, so it becomes 5 cm; other heights are
    // kept. This happens before the dialog opens, so the 5 remains even if the user cancels.
    if (TMargini_ViewModelHelper::DisplayTextToValue(edtAltezza->text(), h) && h == 0 &&
        FQuale != TStampaRicevutaComeEnum::src_NonStampare) {
        edtAltezza->setText(TMargini_ViewModelHelper::ValueToDisplayText(5));
        recPagina->update();
    }
    // Created on first use and then reused, which keeps the signal connected once; connecting at
    // each click would run FileScelto several times for one choice.
    if (!FOpenDialog) {
        FOpenDialog = new QFileDialog(this, u"Selezionare una immagine"_s);
        FOpenDialog->setDefaultSuffix(u"png"_s);
        FOpenDialog->setFileMode(QFileDialog::ExistingFile);
        FOpenDialog->setNameFilter(u"Immagini (*.png *.jpg *.jpeg *.bmp)"_s);
        connect(FOpenDialog, &QFileDialog::fileSelected, this, [this](const QString& f) { FileScelto(f); });
    }
    // Returns at once without waiting for the user. The choice arrives later through fileSelected,
    // and cancelling does not emit it.
    FOpenDialog->open();
}

void TFrame_StampaRicevuta_Opzioni_Immagine::FileScelto(const QString& a_file) {
    if (a_file.isEmpty()) return;
    QString dest, errore;
    // The frame goes on with the path given back in dest, not with the chosen file's path. If the
    // copy fails, the message is shown and the previous picture stays in place.
    if (!TStampaRicevuta_ImmagineIntestazione_Helper::CopiaImmagine(a_file, dest, errore)) {
        TDialogService::Get()->MostraMessaggio(u"Errore:\n"_s + errore);
        return;
    }
    SetImmagine(dest);
}

// Clears the choice and the preview only: no file is deleted here, and the layout keeps its
// picture until Save.
void TFrame_StampaRicevuta_Opzioni_Immagine::sbtnImmagine_EliminaClick() { SetImmagine(QString()); }

void TFrame_StampaRicevuta_Opzioni_Immagine::Passo(QLineEdit* a_edit, TDirEnum a_dir) {
    QString nuovo;
    // When no new value can be worked out, the text stays as the user left it.
    if (!TMargini_Ricevuta_ViewModelHelper::Passo(a_edit->text(), a_dir, nuovo)) return;
    a_edit->setText(nuovo);
    // setText does not emit textEdited, so the repaint has to be requested here.
    recPagina->update();
}

// An empty name means no picture and is not an error. The old image and its flag are reset first,
// so a failed load cannot leave the previous picture on show under the new name.
void TFrame_StampaRicevuta_Opzioni_Immagine::SetImmagine(const QString& a_nome) {
    // The name is kept even if the file turns out to be missing or unreadable, so CanSave and Save
    // still pass it on.
    FImmagineSelezionataDallUtente_Nome = a_nome;
    FImmagine = QImage();
    FImmaginePresente = false;
    QString errore;
    if (!a_nome.isEmpty()) {
        if (!QFile::exists(a_nome)) {
            errore = u"File non presente!"_s;
        } else {
            QImageReader r(a_nome);
            FImmagine = r.read();
            if (FImmagine.isNull())
                errore = u"Errore di lettura del file!\n"_s + r.errorString() + u"\nFile: "_s + a_nome;
            else
                FImmaginePresente = true;
        }
    }
    Mostra(errore);
}

// An empty text hides the label, which also removes the error of an earlier load.
void TFrame_StampaRicevuta_Opzioni_Immagine::Mostra(const QString& a_errore) {
    txtErrore->setText(a_errore);
    txtErrore->setVisible(!a_errore.isEmpty());
    recPagina->update();
}

// Takes the frame out of its parent's ownership. The parent will no longer delete it, so the
// caller has to.
void TFrame_StampaRicevuta_Opzioni_Immagine::PrimaDiChiamareFree() { setParent(nullptr); }
