/*
 * Builds a list row whose two buttons change one number by 1. Both buttons go through Premi, which
 * waits 60 ms, tests the bounds, changes FQuantita, refreshes the row with Aggiorna and then calls
 * OnModificato. ImpostaQta and SetMinimo write the same fields directly and refresh without that
 * callback. Pictures from a file, an image or a colour are shown through SetBitmap, and paintEvent
 * fills the background with the colour that SetIndiceBase0 picks.
 */
#include "UI/Kit/TFrame_Immagine_Testo_Numero_PiuMeno_Unit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Immagine_Testo_Numero_PiuMeno::TFrame_Immagine_Testo_Numero_PiuMeno(QWidget* a_owner)
    : QWidget(a_owner),
      imgSinistra(new QLabel(this)),
      txtTesto(new QLabel(this)),
      txtQta(new QLabel(this)),
      sbtnMeno(new QToolButton(this)),
      sbtnPiu(new QToolButton(this)),
      Line1(new QWidget(this)) {
    setObjectName(u"Frame_Immagine_Testo_Numero_PiuMeno"_s);
    setStyleSheet(TKitStyle::FoglioDiStile_QuantitaRiga());
    resize(301, 45);
    setMinimumHeight(45);
    imgSinistra->setObjectName(u"imgSinistra"_s);
    imgSinistra->setFixedSize(50, 40);
    imgSinistra->setScaledContents(false);
    imgSinistra->setAlignment(Qt::AlignCenter);
    txtTesto->setObjectName(u"txtTesto"_s);
    txtTesto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtTesto->setWordWrap(false);
    txtQta->setObjectName(u"txtQta"_s);
    txtQta->setFixedWidth(32);
    txtQta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sbtnMeno->setObjectName(u"sbtnMeno"_s);
    sbtnMeno->setText(u"−"_s);
    sbtnPiu->setObjectName(u"sbtnPiu"_s);
    sbtnPiu->setText(u"+"_s);
    for (QToolButton* b : {sbtnMeno, sbtnPiu}) {
        b->setFixedSize(56, 36);
        // A held button keeps emitting clicked; clicks that arrive while a step is pending are
        // dropped in Premi.
        b->setAutoRepeat(true);
        b->setCursor(Qt::PointingHandCursor);
    }
    Line1->setObjectName(u"Line1"_s);
    Line1->setAttribute(Qt::WA_StyledBackground, true);
    Line1->setStyleSheet(u"background: %1;"_s.arg(TKitStyle::ColoreCss(TKitStyle::kDarkGray)));
    Line1->setFixedHeight(1);
    // The line stays out of the layout below and is aligned on its own, so it takes no width from
    // the row's items.
    TKitControlHelper::ImpostaAllineamento(Line1, TKitAllineamento::Bottom);

    auto* l = new QHBoxLayout(this);
    l->setObjectName(u"Layout1"_s);
    l->setContentsMargins(12, 2, 12, 2);
    l->setSpacing(0);
    l->addWidget(imgSinistra);
    l->addSpacing(8);
    // Only the text stretches. At the initial width of 301 with the image hidden it gets 301 - 24
    // - 8 - 32 - 20 - 112 = 105 pixels; a visible image takes 50 of them.
    l->addWidget(txtTesto, 1);
    l->addWidget(txtQta);
    l->addSpacing(20);
    l->addWidget(sbtnMeno);
    l->addWidget(sbtnPiu);

    connect(sbtnMeno, &QToolButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(objectName(), [this] { sbtnMenoClick(); }); });
    connect(sbtnPiu, &QToolButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(objectName(), [this] { sbtnPiuClick(); }); });
    // Called although the field is already false, because it also hides the label and gives the
    // text its left margin.
    SetImmagineVisibile(false);
    Aggiorna();
}

TFrame_Immagine_Testo_Numero_PiuMeno::~TFrame_Immagine_Testo_Numero_PiuMeno() {
    OnModificato = nullptr;
    // The label still exists here: QWidget deletes its children in its own destructor, which runs
    // after this body.
    imgSinistra->clear();
}

void TFrame_Immagine_Testo_Numero_PiuMeno::PrimaDiChiamareFree() {
    // A step still pending may change the number after this, but it no longer reports it.
    OnModificato = nullptr;
    if (parentWidget()) setParent(nullptr);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), TKitStyle::Colore(FColoreSfondo));
}

void TFrame_Immagine_Testo_Numero_PiuMeno::Aggiorna() {
    // With quantity 3, minimum -5 and maximum 3, minus is enabled (3 > 0) and plus is disabled.
    sbtnMeno->setEnabled(FQuantita > MinimoEffettivo());
    sbtnPiu->setEnabled(FQuantita < FQuantitaMassima);
    txtQta->setText(QString::number(FQuantita));
}

// The quantity is stored as given, without clamping: ImpostaQta(12, 0, 10) shows 12 with plus
// disabled, and minus can bring it down. The original follows it, so QuantitaModificata becomes
// false.
void TFrame_Immagine_Testo_Numero_PiuMeno::ImpostaQta(int32_t a_quantita, int32_t a_minimo, int32_t a_massimo) {
    FQuantitaOriginale = a_quantita;
    FQuantita = a_quantita;
    FQuantitaMinima = a_minimo;
    FQuantitaMassima = a_massimo;
    Aggiorna();
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetMinimo(int32_t a_value) {
    FQuantitaMinima = a_value;
    // The original quantity stays, so raising 1 to a minimum of 2 makes QuantitaModificata true.
    if (FQuantita < a_value) FQuantita = a_value;
    Aggiorna();
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetPulsantiMenoPiuVisibile(bool a_value) {
    FPulsantiMenoPiuVisibile = a_value;
    sbtnMeno->setVisible(a_value);
    sbtnPiu->setVisible(a_value);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetImmagineVisibile(bool a_value) {
    FImmagineVisibile = a_value;
    imgSinistra->setVisible(a_value);
    txtTesto->setContentsMargins(a_value ? 0 : 8, 0, 0, 0);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetImmagineFilePathAndName(const QString& a_value) {
    // The path is kept even when nothing can be loaded from it, so the getter may return a path
    // while the image is empty.
    FImmagineFilePathAndName = a_value;
    imgSinistra->clear();
    if (a_value.isEmpty() || !QFileInfo::exists(a_value)) return;
    QImage img;
    if (!img.load(a_value)) return;  // an unreadable file leaves the image empty
    SetBitmap(&img);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetTestoVisibile(bool a_value) {
    FTestoVisibile = a_value;
    txtTesto->setVisible(a_value);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetTesto(const QString& a_value) {
    FTesto = a_value;
    txtTesto->setText(a_value);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetTestoBold(bool a_value) {
    FTestoBold = a_value;
    QFont f = txtTesto->font();
    f.setBold(a_value);
    txtTesto->setFont(f);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetLineaInferioreVisibile(bool a_value) {
    FLineaInferioreVisibile = a_value;
    Line1->setVisible(a_value);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetIndiceBase0(int32_t a_value) {
    FIndiceBase0 = a_value;
    // The test is against 0 because -1 % 2 is -1 in C++; a negative odd index still counts as odd.
    FColoreSfondo = (a_value % 2 != 0) ? 0xFFCCCCF2 : 0xFFEEEEF2;
    update();
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetBitmap(const QImage* a_bitmap) {
    imgSinistra->clear();
    if (!a_bitmap || a_bitmap->isNull()) return;
    // The label does not scale its contents, so the picture is fitted here with its proportions
    // kept: 64 x 64 becomes 40 x 40, centred in the 50 x 40 label.
    imgSinistra->setPixmap(QPixmap::fromImage(
        a_bitmap->scaled(imgSinistra->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFrame_Immagine_Testo_Numero_PiuMeno::SetBitmapColor(uint32_t a_color) {
    imgSinistra->clear();
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(TKitStyle::Colore(a_color));
    SetBitmap(&img);
}

void TFrame_Immagine_Testo_Numero_PiuMeno::ApplicaStili() {
    for (QToolButton* b : {sbtnMeno, sbtnPiu}) {
        // Unpolish and polish make the style work out the button's look again, which update()
        // alone would not do.
        b->style()->unpolish(b);
        b->style()->polish(b);
        b->update();
    }
}

void TFrame_Immagine_Testo_Numero_PiuMeno::Premi(int32_t a_delta) {
    // A press during the wait is dropped, not queued. The flag stays set while OnModificato runs,
    // so a press made from inside the callback is dropped too.
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(60, this, [this, a_delta] {
        // OnModificato may delete the row; this pointer then turns null and the flag is not
        // written into freed memory.
        const QPointer<TFrame_Immagine_Testo_Numero_PiuMeno> vivo(this);
        (void)TUIExceptionGuard::Esegui(objectName(), [this, a_delta] {
            // The bounds are read when the step runs, since ImpostaQta or SetMinimo may have
            // changed them during the wait.
            if (a_delta < 0 ? FQuantita > MinimoEffettivo() : FQuantita < FQuantitaMassima) {
                FQuantita += a_delta;
                Aggiorna();
                // The copy keeps the function alive if the callback replaces or clears
                // OnModificato while running.
                if (const TOnModificatoProc proc = OnModificato) proc(this, FQuantita);
            }
        });
        if (vivo) FButtonTimerExecuting = false;
    });
}

void TFrame_Immagine_Testo_Numero_PiuMeno::sbtnMenoClick() { Premi(-1); }

void TFrame_Immagine_Testo_Numero_PiuMeno::sbtnPiuClick() { Premi(+1); }
