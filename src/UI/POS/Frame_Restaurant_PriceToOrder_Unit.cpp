/*
 * Runs an amount keypad with a title bar, a display and a grid of keys. Digits, separator, sign
 * and back-space go through TastoPremuto into the key list, from which the display and the enabled
 * keys are then refreshed. OK, Enter, the close circle and Escape meet in Chiudi, which reports to
 * the host through FOnCloseProc after a short delay; hiding the frame is left to the host. One of
 * the Prepare methods has to run before each use, because it sets the initial amount, arms its
 * overwriting and hides the sign key.
 */
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <atomic>

#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Numbers the instances so that each gets its own object name, starting at FramePriceToOrder1;
// Chiudi passes that name to the exception guard.
std::atomic<int> g_PriceToOrder_Istanze{0};

constexpr uint32_t kPriceToOrder_PressedFill = 0xFFA9A9A9;
constexpr uint32_t kPriceToOrder_TestoTasto = 0xFF202020;
constexpr uint32_t kPriceToOrder_TestoDisabilitato = 0xFFBBBBBB;
constexpr uint32_t kPriceToOrder_Blu = 0xFF06326F;

QLabel* PriceToOrder_Etichetta(QWidget* a_parent, const QString& a_testo, int a_pt, bool a_bold) {
    auto* l = new QLabel(a_testo, a_parent);
    QFont f = l->font();
    f.setPointSize(a_pt);
    f.setBold(a_bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

TKitRettangoloArrotondato* PriceToOrder_Tasto(QWidget* a_parent, const QString& a_testo) {
    auto* t = new TKitRettangoloArrotondato(a_parent);
    t->SetRadius(8);
    t->SetFillColor(0);
    t->SetStrokeColor(0xFFDDDDDD);
    t->setMinimumSize(64, 52);
    auto* lay = new QHBoxLayout(t);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* l = PriceToOrder_Etichetta(t, a_testo, 20, false);
    l->setObjectName(u"caption"_s);
    lay->addWidget(l);
    return t;
}

// The back-space picture: an arrow-shaped outline pointing left with a cross inside.
QPixmap PriceToOrder_BackspacePixmap(uint32_t a_argb) {
    const qreal dpr = 2;
    // This makes 72 x 48 real pixels at ratio 2. The painter below works in logical units, so the
    // coordinates of the outline stay within 36 x 24.
    QPixmap px(QSize(36, 24) * dpr);
    px.setDevicePixelRatio(dpr);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgba(a_argb), 2);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(2, 12);
    path.lineTo(11, 3);
    path.lineTo(33, 3);
    path.lineTo(33, 21);
    path.lineTo(11, 21);
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(17, 8), QPointF(25, 16));
    p.drawLine(QPointF(25, 8), QPointF(17, 16));
    return px;
}

// Serves text and picture keys alike: a label holding a pixmap gets the picture drawn again in the
// new colour, the others a style sheet. The mask drops the alpha byte and the padding to six
// digits keeps leading zeros: 0xFF202020 becomes #202020.
void PriceToOrder_ColoreCaption(TKitRettangoloArrotondato* a_tasto, bool a_abilitato) {
    if (!a_tasto) return;
    const uint32_t c = a_abilitato ? kPriceToOrder_TestoTasto : kPriceToOrder_TestoDisabilitato;
    if (auto* l = a_tasto->findChild<QLabel*>(u"caption"_s)) {
        if (l->pixmap().isNull())
            l->setStyleSheet(u"color: #%1;"_s.arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')));
        else
            l->setPixmap(PriceToOrder_BackspacePixmap(c));
    }
}

}  // namespace

TFrame_Restaurant_PriceToOrder::TFrame_Restaurant_PriceToOrder(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"FramePriceToOrder"_s + QString::number(++g_PriceToOrder_Istanze));
    FKeyList.SetMostraDisplayTextQta(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    rTitle = new TKitRettangoloArrotondato(this);
    rTitle->SetFillColor(kPriceToOrder_Blu);
    rTitle->setFixedHeight(48);
    auto* titleLay = new QHBoxLayout(rTitle);
    titleLay->setContentsMargins(16, 0, 8, 0);
    txtTitle = PriceToOrder_Etichetta(rTitle, QString(), 15, true);
    txtTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtTitle->setStyleSheet(u"color: white;"_s);
    titleLay->addWidget(txtTitle, 1);
    CircleClose = new TKitRettangoloArrotondato(rTitle);
    CircleClose->setFixedSize(34, 34);
    CircleClose->SetRadius(17);
    CircleClose->SetFillColor(0xFFFFFFFF);
    auto* closeLay = new QHBoxLayout(CircleClose);
    closeLay->setContentsMargins(0, 0, 0, 0);
    auto* x = PriceToOrder_Etichetta(CircleClose, u"X"_s, 13, true);
    x->setStyleSheet(u"color: #06326F;"_s);
    closeLay->addWidget(x);
    titleLay->addWidget(CircleClose);
    main->addWidget(rTitle);

    rVisore = new TKitRettangoloArrotondato(this);
    rVisore->SetFillColor(0xFFF2F4F7);
    rVisore->SetStrokeColor(0xFFD0D5DD);
    rVisore->SetRadius(6);
    rVisore->setFixedHeight(76);
    auto* visLay = new QVBoxLayout(rVisore);
    visLay->setContentsMargins(14, 4, 14, 4);
    visLay->setSpacing(0);
    txtImporto_TestoPiccolo = PriceToOrder_Etichetta(rVisore, QString(), 10, false);
    txtImporto_TestoPiccolo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtImporto_TestoPiccolo->setStyleSheet(u"color: #667085;"_s);
    txtImporto_TestoGrande = PriceToOrder_Etichetta(rVisore, QString(), 26, true);
    txtImporto_TestoGrande->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its own dark text: a host with light text (a dark panel) would leave it unreadable.
    txtImporto_TestoGrande->setStyleSheet(u"color: #101828;"_s);
    visLay->addWidget(txtImporto_TestoPiccolo);
    visLay->addWidget(txtImporto_TestoGrande, 1);
    auto* visWrap = new QVBoxLayout();
    visWrap->setContentsMargins(12, 12, 12, 6);
    visWrap->addWidget(rVisore);
    main->addLayout(visWrap);

    auto* keys = new QWidget(this);
    FGriglia = new QGridLayout(keys);
    FGriglia->setContentsMargins(12, 6, 12, 12);
    FGriglia->setSpacing(6);
    for (int i = 0; i <= 9; ++i) r[size_t(i)] = PriceToOrder_Tasto(keys, QString::number(i));
    // Digit 1 lands at row 2, column 0, digit 5 at row 1, column 1 and digit 9 at row 0, column 2;
    // the 0 is placed separately in row 3.
    for (int i = 1; i <= 9; ++i) FGriglia->addWidget(r[size_t(i)], 2 - (i - 1) / 3, (i - 1) % 3);
    rDecimalSeparator = PriceToOrder_Tasto(keys, QString(TPOS_Key_List::DecimalSeparator()));
    rBackspace = PriceToOrder_Tasto(keys, QString());
    // The pixmap must be in place before the first AggiornaTasti, since a label without one is
    // taken for a text key.
    if (auto* l = rBackspace->findChild<QLabel*>(u"caption"_s)) l->setPixmap(PriceToOrder_BackspacePixmap(kPriceToOrder_TestoTasto));
    rNegate = PriceToOrder_Tasto(keys, u"+/-"_s);
    FGriglia->addWidget(rDecimalSeparator, 3, 0);
    FGriglia->addWidget(r[0], 3, 1);
    FGriglia->addWidget(rBackspace, 3, 2);
    rOK = new TKitRettangoloArrotondato(keys);
    rOK->SetRadius(8);
    rOK->SetFillColor(0xFF1E88E5);
    rOK->setMinimumHeight(52);
    auto* okLay = new QHBoxLayout(rOK);
    okLay->setContentsMargins(0, 0, 0, 0);
    txtOK = PriceToOrder_Etichetta(rOK, u"OK"_s, 17, true);
    txtOK->setStyleSheet(u"color: white;"_s);
    okLay->addWidget(txtOK);
    main->addWidget(keys, 1);
    rNegate->setVisible(false);
    SistemaUltimaRiga();

    // Controllers come after the shapes have their colours, because CreaController copies fill and
    // stroke as the hover colours.
    FBtnCtrl_Close.reset(CreaController(CircleClose, false));
    FBtnCtrl_Close->SetColorePerimetro_MouseDown(0xFFD3D3D3);
    FBtnCtrl_Close->OnClick = [this] { Chiudi(false); };
    for (int i = 0; i <= 9; ++i) {
        FBtnCtrl_Num[size_t(i)].reset(CreaController(r[size_t(i)], true));
        FBtnCtrl_Num[size_t(i)]->OnClick = [this, i] { TastoPremuto(TPulsanteEnum(i)); };
    }
    FBtnCtrl_DecimalSeparator.reset(CreaController(rDecimalSeparator, true));
    FBtnCtrl_DecimalSeparator->OnClick = [this] { TastoPremuto(TPulsanteEnum::pos_key_DecimalSeparator); };
    FBtnCtrl_Negate.reset(CreaController(rNegate, true));
    FBtnCtrl_Negate->OnClick = [this] { TastoPremuto(TPulsanteEnum::pos_key_Sign); };
    FBtnCtrl_Backspace.reset(CreaController(rBackspace, true));
    FBtnCtrl_Backspace->OnClick = [this] { TastoPremuto(TPulsanteEnum::pos_key_Backspace); };
    // A press on back-space held for 600 ms puts the initial amount back.
    FBtnCtrl_Backspace->SetUseLongTap(true);
    FBtnCtrl_Backspace->SetLongTapInterval_MSec(600);
    FBtnCtrl_Backspace->OnLongTapProc = [this](int32_t) { RipristinaValoreIniziale(); };
    FBtnCtrl_Enter.reset(CreaController(rOK, false));
    FBtnCtrl_Enter->SetColorePerimetro_MouseDown(0);
    FBtnCtrl_Enter->OnClick = [this] { Chiudi(true); };

    AggiornaTasti();
    // Clicks on the keys (which take no focus) give it to the keypad, so typing goes on working.
    setFocusPolicy(Qt::StrongFocus);
}

void TFrame_Restaurant_PriceToOrder::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    setFocus(Qt::OtherFocusReason);
}

void TFrame_Restaurant_PriceToOrder::keyPressEvent(QKeyEvent* a_event) {
    const int k = a_event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Enter is accepted even when Chiudi stays open for lack of a valid amount, so it does not
        // travel on to the parent.
        Chiudi(true);
        return a_event->accept();
    }
    if (k == Qt::Key_Escape) {
        Chiudi(false);
        return a_event->accept();
    }
    TPulsanteEnum key;
    if (!TPulsanteEnum_Helper::DaTastiera(k, a_event->text(), key)) return QWidget::keyPressEvent(a_event);
    // Only what the keypad offers: no sign while its key is hidden, no clear key here.
    if (key == TPulsanteEnum::pos_key_Cancel || (key == TPulsanteEnum::pos_key_Sign && rNegate->isHidden()))
        return QWidget::keyPressEvent(a_event);
    TastoPremuto(key);
    a_event->accept();
}

// The base class destroys the child widgets after this, so the controllers are gone before their
// shapes.
TFrame_Restaurant_PriceToOrder::~TFrame_Restaurant_PriceToOrder() { PrimaDiChiamareFree(); }

// The caller owns the controller returned. Clearing the fill for a_trasparente has to come before
// the hover colours are read below, and a later colour change on the shape would not reach them.
TMainView_PulsanteGrandeController* TFrame_Restaurant_PriceToOrder::CreaController(TKitRettangoloArrotondato* a_shape,
                                                                                   bool a_trasparente) {
    if (a_trasparente) a_shape->SetFillColor(0);
    auto* c = new TMainView_PulsanteGrandeController(a_shape, -1, QString());
    c->SetPuoiInviareMessaggio(false);
    c->SetUsaClickQuandoMouseUp(true);
    c->SetColoreSfondo_MouseDown(kPriceToOrder_PressedFill);
    c->SetColorePerimetro_MouseDown(0);
    // Hovering keeps the key as it is: the keypad is for touch.
    c->SetBackgroundColor_MouseHover(a_shape->ColoreDi(a_shape->Fill()));
    c->SetPerimeterColor_MouseHover(a_shape->ColoreDi(a_shape->Stroke()));
    return c;
}

// Both widgets are taken out first, so that neither keeps its old cell or span when the row
// changes. With the sign key, OK covers columns 1 and 2; without it, all three.
void TFrame_Restaurant_PriceToOrder::SistemaUltimaRiga() {
    FGriglia->removeWidget(rOK);
    FGriglia->removeWidget(rNegate);
    // isHidden tells the key's own state; isVisible would be false for every key while the frame
    // itself is not shown.
    if (!rNegate->isHidden()) {
        FGriglia->addWidget(rNegate, 4, 0);
        FGriglia->addWidget(rOK, 4, 1, 1, 2);
    } else {
        FGriglia->addWidget(rOK, 4, 0, 1, 3);
    }
}

// Call it after Prepare, which hides the sign key again.
void TFrame_Restaurant_PriceToOrder::MostraCambioSegno(bool a_visible) {
    rNegate->setVisible(a_visible);
    SistemaUltimaRiga();
}

TKitRettangoloArrotondato* TFrame_Restaurant_PriceToOrder::Tasto(TPulsanteEnum a_key) const {
    if (uint8_t(a_key) <= 9) return r[uint8_t(a_key)];
    switch (a_key) {
        case TPulsanteEnum::pos_key_DecimalSeparator: return rDecimalSeparator;
        case TPulsanteEnum::pos_key_Backspace: return rBackspace;
        case TPulsanteEnum::pos_key_Sign: return rNegate;
        default: return nullptr;
    }
}

// Restarts the keypad for a new amount, which is also kept for RipristinaValoreIniziale.
// ImpostaValore comes last because it calls FOnModificato, and the host then finds the title, the
// kind and the flags of the new use already in place.
void TFrame_Restaurant_PriceToOrder::Prepare(TView_ModalKeyboard_Kind_Enum a_kind, const QString& a_title,
                                             const QString& a_okText, Currency a_initialValue) {
    FKind = a_kind;
    FCloseTimerExecuting = false;
    FSovrascriviValoreIniziale = true;
    FSovrascriviValoreIniziale_Eseguito = false;
    FInitialValue_Exists = true;
    FInitialValue = a_initialValue;
    rDecimalSeparator->setVisible(a_kind != TView_ModalKeyboard_Kind_Enum::vmkk_NumeroDiPersone);
    rNegate->setVisible(false);
    SistemaUltimaRiga();
    txtTitle->setText(a_title);
    txtOK->setText(a_okText);
    ImpostaValore(a_initialValue);
}

void TFrame_Restaurant_PriceToOrder::Prepare_PriceToOrder(Currency a_value) {
    Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_PriceToOrder, u"Price to Order"_s, u"OK"_s, a_value);
}

void TFrame_Restaurant_PriceToOrder::Prepare_AmountToOrder(Currency a_value) {
    Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_AmountToOrder, u"Amount to Order"_s, u"OK"_s, a_value);
    // Prepare shows the separator for this kind, so hiding it has to come afterwards.
    rDecimalSeparator->setVisible(false);
}

void TFrame_Restaurant_PriceToOrder::Prepare_ChangePrice(const QString& a_title, Currency a_value) {
    Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_ChangePrice, a_title.isEmpty() ? u"Change Unit Price"_s : a_title,
            u"OK"_s, a_value);
}

void TFrame_Restaurant_PriceToOrder::Prepare_NumeroDiPersone(int32_t a_persone) {
    Prepare(TView_ModalKeyboard_Kind_Enum::vmkk_NumeroDiPersone, u"Numero di persone"_s, u"OK"_s,
            Currency::FromInt64(a_persone));
}

// A negative amount is loaded as well; only zero leaves the list empty. The overwrite flags are
// not touched here: Prepare arms them, and the long press on back-space restores the amount
// without arming them again.
void TFrame_Restaurant_PriceToOrder::ImpostaValore(Currency a_value) {
    txtImporto_TestoPiccolo->clear();
    txtImporto_TestoGrande->clear();
    FKeyList.Clear();
    if (a_value != Currency()) FKeyList.ImpostaValore(a_value);
    AggiornaTasti();
    AggiornaDisplay();
    if (FOnModificato) FOnModificato();
}

void TFrame_Restaurant_PriceToOrder::Clear() {
    FKeyList.Clear();
    AggiornaTasti();
    AggiornaDisplay();
    if (FOnModificato) FOnModificato();
}

void TFrame_Restaurant_PriceToOrder::RipristinaValoreIniziale() {
    if (!FInitialValue_Exists) return;
    ImpostaValore(FInitialValue);
}

// With 12 on show, a first 3 leaves just the 3. If back-space or the sign comes first, it works on
// the 12, and from then on digits are added, because the first key uses up the overwriting
// whatever it is.
void TFrame_Restaurant_PriceToOrder::TastoPremuto(TPulsanteEnum a_key) {
    if (FSovrascriviValoreIniziale && !FSovrascriviValoreIniziale_Eseguito) {
        // The first digit replaces the value shown; other keys work on it.
        if (TPulsanteEnum_Helper::IsNumber(a_key)) FKeyList.Clear();
        FSovrascriviValoreIniziale_Eseguito = true;
    }
    const bool accettato = FKeyList.Add(a_key);
    AggiornaTasti();
    AggiornaDisplay();
    if (accettato && FOnModificato) FOnModificato();
}

// The answers of the key list go to the controllers and, as colours, to the captions; both must
// come from the same value, or a key could look active and not respond. The null checks cover
// controllers already released by PrimaDiChiamareFree.
void TFrame_Restaurant_PriceToOrder::AggiornaTasti() {
    const bool sep = FKeyList.CanInsertDecimalSeparator();
    const bool bs = FKeyList.CanBackSpace();
    const bool num = FKeyList.CanAddNumber();
    if (FBtnCtrl_DecimalSeparator) FBtnCtrl_DecimalSeparator->SetEnabled(sep);
    if (FBtnCtrl_Backspace) FBtnCtrl_Backspace->SetEnabled(bs);
    PriceToOrder_ColoreCaption(rDecimalSeparator, sep);
    PriceToOrder_ColoreCaption(rBackspace, bs);
    PriceToOrder_ColoreCaption(rNegate, true);  // the sign can always change
    for (size_t i = 0; i < r.size(); ++i) {
        if (FBtnCtrl_Num[i]) FBtnCtrl_Num[i]->SetEnabled(num);
        PriceToOrder_ColoreCaption(r[i], num);
    }
}

void TFrame_Restaurant_PriceToOrder::AggiornaDisplay() { txtImporto_TestoGrande->setText(FKeyList.ToDisplayText()); }

void TFrame_Restaurant_PriceToOrder::Chiudi(bool a_confermato) {
    // During the 80 ms a second click, Enter or Escape is ignored, so the host hears of one close
    // only and the first choice stands.
    if (FCloseTimerExecuting) return;
    Currency valore;
    if (a_confermato) {
        Currency prezzo;
        bool valido = false, prezzoValido = false;
        FKeyList.GetValues(valore, valido, prezzo, prezzoValido);
        if (!valido) return;  // nothing typed, or not a number: stay open
    }
    FCloseTimerExecuting = true;
    // The amount is captured now, so keys pressed during the delay do not alter what the host
    // gets. On cancel it is a default Currency, and a_confermato tells the two cases apart.
    TTimerOneShot::Start(80, this, [this, a_confermato, valore] {
        // Released before the host is called, so that the callback can prepare the keypad again
        // and find it ready to close.
        FCloseTimerExecuting = false;
        if (!FOnCloseProc) return;
        // The callback may replace or clear FOnCloseProc, for instance through
        // PrimaDiChiamareFree; the copy keeps the running function alive.
        const auto proc = FOnCloseProc;
        (void)TUIExceptionGuard::Esegui(objectName(), [&] { proc(a_confermato, valore); });
    });
}

// With FOnCloseProc cleared first, a close timer still pending finds no callback and ends. The
// helper notifies and deletes each controller and skips empty pointers, so the destructor can run
// it all again.
void TFrame_Restaurant_PriceToOrder::PrimaDiChiamareFree() {
    FOnModificato = nullptr;
    FOnCloseProc = nullptr;
    auto libera = [](std::unique_ptr<TMainView_PulsanteGrandeController>& a_c) {
        if (a_c) a_c->PrimaDiChiamareFree();
        a_c.reset();
    };
    libera(FBtnCtrl_Close);
    for (auto& c : FBtnCtrl_Num) libera(c);
    libera(FBtnCtrl_DecimalSeparator);
    libera(FBtnCtrl_Backspace);
    libera(FBtnCtrl_Enter);
    libera(FBtnCtrl_Negate);
}
