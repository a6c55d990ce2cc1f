/*
 * Builds the quote view and keeps its sliders, labels and price text in step with FModello, which
 * does the checking and the arithmetic. A slider move or a step button ends in one of three
 * setters: the model accepts or refuses the value, MostraValori writes the model back to the
 * controls and AggiornaPrezzo renews the price. Prepara has to run first, because the price stays
 * locked until it ends. Mode changes, the opening of the packages list and closing run shortly
 * after the tap through one-shot timers, with flags that drop repeated taps.
 */
#include "UI/Listino/Frame_Listino_Preventivo_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "UI/Catalogo/SelezionaPacchetto_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Listino_Preventivo_Unit_detail {
constexpr uint32_t kSfondoSezione = 0xFFF5F9FF;
constexpr uint32_t kBlu = 0xFF1452A2;
}  // namespace Frame_Listino_Preventivo_Unit_detail

using namespace Frame_Listino_Preventivo_Unit_detail;

// The sections appear as package, row, first day, days, while the index into FMeno and FPiu is 0
// first day, 1 days, 2 row. Stepper's last argument has to match the index of its buttons, or a
// tap would move another value.
TFrame_Listino_Preventivo::TFrame_Listino_Preventivo(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Listino_Preventivo"_s);
    setAutoFillBackground(true);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->Titolo()->setText(TTraduci::Id(2278));
    tbSuperiore->SetTitoloGrassetto();
    sbtnToolbarSave = tbSuperiore->CreaPulsante(u"sbtnToolbarSave"_s, TKitStyle::kDodgerBlue);
    sbtnToolbarSave->setText(TTraduci::Id(1567));
    tbSuperiore->SetPulsanteSinistro(sbtnToolbarSave);
    sbtnToolbarCancel = tbSuperiore->CreaPulsante(u"sbtnToolbarCancel"_s, TKitStyle::kDodgerBlue);
    tbSuperiore->SetPulsanteDestro(sbtnToolbarCancel);
    sbtnToolbarCancel->setVisible(false);
    colonna->addWidget(tbSuperiore);

    auto* corpo = new QWidget(this);
    auto* lay = new QVBoxLayout(corpo);
    lay->setContentsMargins(10, 8, 10, 8);
    lay->setSpacing(8);
    colonna->addWidget(corpo, 1);

    QLabel* corner = nullptr;
    QWidget* c = nullptr;
    // The package.
    lay->addWidget(Sezione(TTraduci::Id(2279), corner, c));
    // The package name stands in the body, so this corner stays unused; the other sections keep
    // theirs as the label of the current value.
    corner->setVisible(false);
    {
        auto* h = new QHBoxLayout(c);
        h->setContentsMargins(0, 0, 0, 0);
        txtPacchetto = new QLabel(c);
        txtPacchetto->setObjectName(u"txtPacchetto"_s);
        QFont f = txtPacchetto->font();
        f.setPointSizeF(f.pointSizeF() + 2);
        f.setBold(true);
        txtPacchetto->setFont(f);
        sbtnSelezionaPacchetto = new QToolButton(c);
        sbtnSelezionaPacchetto->setObjectName(u"sbtnSelezionaPacchetto"_s);
        sbtnSelezionaPacchetto->setText(u"…"_s);
        sbtnSelezionaPacchetto->setMinimumSize(44, 36);
        h->addWidget(txtPacchetto, 1);
        h->addWidget(sbtnSelezionaPacchetto);
    }
    // The row.
    lay->addWidget(Sezione(TTraduci::Id(2280), txtFilaCurrent, c));
    Stepper(c, FMeno[2], tbFila, FPiu[2], 2);
    // The first day.
    lay->addWidget(Sezione(TTraduci::Id(2281), txtDataInizialeCurrent, c));
    Stepper(c, FMeno[0], tbDataIniziale, FPiu[0], 0);
    // The days, with the period modes.
    lay->addWidget(Sezione(TTraduci::Id(2282), txtGiorniCurrent, c));
    {
        auto* v = new QVBoxLayout(c);
        v->setContentsMargins(0, 0, 0, 0);
        auto* modi = new QHBoxLayout();
        modi->setSpacing(0);
        // The position here is also the TButtonPeriodId value, in the cast on click and in
        // MostraPeriodo's comparison, so the order has to follow the enum.
        const QString testi[3] = {u"1"_s, u"2+"_s, u"Stagionale"_s};
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(testi[i], c);
            b->setObjectName(QStringList{u"sbtnPeriod_OnDay"_s, u"sbtnPeriod_Days"_s, u"sbtnPeriod_Season"_s}[i]);
            b->setCheckable(true);
            b->setMinimumHeight(32);
            connect(b, &QPushButton::clicked, this, [this, i] { sbtnPeriodClick(TButtonPeriodId(i)); });
            FPeriodo[i] = b;
            modi->addWidget(b, 1);
        }
        v->addLayout(modi);
        // c already has the vertical layout and a widget holds just one, so Stepper gets a row
        // widget of its own.
        auto* riga = new QWidget(c);
        v->addWidget(riga);
        Stepper(riga, FMeno[1], tbGiorni, FPiu[1], 1);
    }

    sbPrezzo = new QScrollArea(corpo);
    sbPrezzo->setObjectName(u"sbPrezzo"_s);
    sbPrezzo->setWidgetResizable(true);
    lblPrezzo = new QLabel(sbPrezzo);
    lblPrezzo->setObjectName(u"lblPrezzo"_s);
    lblPrezzo->setWordWrap(true);
    lblPrezzo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPrezzo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPrezzo->setMargin(8);
    sbPrezzo->setWidget(lblPrezzo);
    lay->addWidget(sbPrezzo, 1);

    connect(sbtnToolbarSave, &QToolButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
    connect(sbtnToolbarCancel, &QToolButton::clicked, this, [this] { sbtnToolbarCancelClick(); });
    connect(sbtnSelezionaPacchetto, &QToolButton::clicked, this, [this] { sbtnSelezionaPacchettoClick(); });
}

// Defined here because the unique_ptr needs the complete TSelezionaPacchetto, which the header
// only forward declares. The explicit reset releases the list owner while the child widgets still
// exist.
TFrame_Listino_Preventivo::~TFrame_Listino_Preventivo() { FViewSelectOne.reset(); }

// Returns the section and hands back its corner label and body through the references, overwriting
// what they held. The body comes without a layout, so the caller fills it before reusing the same
// variable.
QWidget* TFrame_Listino_Preventivo::Sezione(const QString& a_titolo, QLabel*& a_corner, QWidget*& a_corpo) {
    auto* s = new QWidget(this);
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, TKitStyle::Colore(kSfondoSezione));
    s->setPalette(pal);
    auto* v = new QVBoxLayout(s);
    v->setContentsMargins(10, 6, 10, 6);
    auto* testa = new QHBoxLayout();
    auto* titolo = new QLabel(a_titolo, s);
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    titolo->setStyleSheet(u"color: %1;"_s.arg(TKitStyle::ColoreCss(kBlu)));
    a_corner = new QLabel(s);
    a_corner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a_corner->setFont(f);
    testa->addWidget(titolo, 1);
    testa->addWidget(a_corner);
    v->addLayout(testa);
    a_corpo = new QWidget(s);
    v->addWidget(a_corpo);
    return s;
}

void TFrame_Listino_Preventivo::Stepper(QWidget* a_corpo, QToolButton*& a_meno, QSlider*& a_track, QToolButton*& a_piu,
                                        int a_sezione) {
    auto* h = new QHBoxLayout(a_corpo);
    h->setContentsMargins(0, 0, 0, 0);
    a_meno = new QToolButton(a_corpo);
    a_meno->setText(u"-"_s);
    a_piu = new QToolButton(a_corpo);
    a_piu->setText(u"+"_s);
    for (QToolButton* b : {a_meno, a_piu}) {
        b->setMinimumSize(40, 32);
        // Holding a button emits clicked repeatedly, and each repeat moves the value one step.
        b->setAutoRepeat(true);
    }
    a_track = new QSlider(Qt::Horizontal, a_corpo);
    h->addWidget(a_meno);
    h->addWidget(a_track, 1);
    h->addWidget(a_piu);
    connect(a_meno, &QToolButton::clicked, this, [this, a_sezione] {
        a_sezione == 0 ? sbtnDataInizialeMenoClick() : a_sezione == 1 ? sbtnGiorniMenoClick() : sbtnFilaMenoClick();
    });
    connect(a_piu, &QToolButton::clicked, this, [this, a_sezione] {
        a_sezione == 0 ? sbtnDataInizialePiuClick() : a_sezione == 1 ? sbtnGiorniPiuClick() : sbtnFilaPiuClick();
    });
    connect(a_track, &QSlider::valueChanged, this, [this, a_sezione](int a_v) {
        a_sezione == 0 ? SetDataIniziale(a_v) : a_sezione == 1 ? SetGiorni(a_v) : SetFila(a_v);
    });
}

QToolButton* TFrame_Listino_Preventivo::Piu(int a_sezione) const { return FPiu[a_sezione]; }
QToolButton* TFrame_Listino_Preventivo::Meno(int a_sezione) const { return FMeno[a_sezione]; }

// The id is made on the first request and then kept, so the close message carries the one a host
// has already read.
QString TFrame_Listino_Preventivo::GetUniqueViewId() {
    if (FViewUniqueId.isEmpty()) FViewUniqueId = TQBX_GUIDHelper::NewGUID_AsString();
    return FViewUniqueId;
}

// The price is locked while the model and the controls are being filled, then computed once at the
// end. Clearing FChiusuraInCorso lets a view that was closed before be closed again.
void TFrame_Listino_Preventivo::Prepara() {
    FChiusuraInCorso = false;
    FPuoiAggiornareIlPrezzo = false;
    FModello.Prepara(TStagioniApplicazione::Get(), TClock::Today());
    MostraPeriodo();
    MostraValori();
    txtPacchetto->setText(FModello.TestoPacchetto());
    FPuoiAggiornareIlPrezzo = true;
    AggiornaPrezzo();
}

// Signals are blocked because setRange and setValue emit valueChanged, which would re-enter the
// setters. With a slider at 90 and a new maximum of 60, setRange alone would move it to 60 and
// push that into the model. The range goes first because setValue clamps: in Qt's default range of
// 0 to 99, a value of 120 would end at 99.
void TFrame_Listino_Preventivo::MostraValori() {
    {
        const QSignalBlocker b(tbDataIniziale);
        tbDataIniziale->setRange(FModello.Giorni_Min(), FModello.Giorni_Max());
        tbDataIniziale->setValue(FModello.DataIniziale_GGOffset());
    }
    {
        const QSignalBlocker b(tbGiorni);
        tbGiorni->setRange(FModello.Giorni_Min(), FModello.Giorni_Max());
        tbGiorni->setValue(FModello.Giorni());
    }
    {
        const QSignalBlocker b(tbFila);
        tbFila->setRange(TListino_Preventivo::kFila_Min, TListino_Preventivo::kFila_Max);
        tbFila->setValue(FModello.Fila());
    }
    txtDataInizialeCurrent->setText(TListino_Preventivo::TestoData(FModello.DataIniziale()));
    txtGiorniCurrent->setText(TListino_Preventivo::TestoGiorni(FModello.Giorni()));
    txtFilaCurrent->setText(TListino_Preventivo::TestoFila(FModello.Fila()));
}

// Redraws the mode buttons from the model, not from their own checked state. setChecked does not
// emit clicked, so this cannot start another mode change.
void TFrame_Listino_Preventivo::MostraPeriodo() {
    for (int i = 0; i < 3; ++i) {
        const bool premuto = i == int(FModello.Periodo());
        FPeriodo[i]->setChecked(premuto);
        FPeriodo[i]->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(
            premuto ? TKitStyle::kDodgerBlue : TKitStyle::kBianco, premuto ? TKitStyle::kBianco : TKitStyle::kDodgerBlue,
            premuto));
    }
    const bool giorni = FModello.GiorniModificabili();
    tbGiorni->setEnabled(giorni);
    FMeno[1]->setEnabled(giorni);
    FPiu[1]->setEnabled(giorni);
}

void TFrame_Listino_Preventivo::SetDataIniziale(int32_t a_value) {
    if (!FModello.SetDataIniziale_GGOffset(a_value)) {
        MostraValori();  // a track bar past its range goes back
        return;
    }
    MostraValori();
    AggiornaPrezzo();
}

// Serves the slider and the step buttons alike. With 4 days, a tap on + calls this with 5; if the
// model accepts, MostraValori moves the slider to 5 silently, so the setter does not run twice. A
// refused value puts the slider back and leaves the price text alone.
void TFrame_Listino_Preventivo::SetGiorni(int32_t a_value) {
    if (!FModello.SetGiorni(a_value)) {
        MostraValori();
        return;
    }
    MostraValori();
    AggiornaPrezzo();
}

void TFrame_Listino_Preventivo::SetFila(int32_t a_value) {
    if (!FModello.SetFila(a_value)) {
        MostraValori();
        return;
    }
    MostraValori();
    AggiornaPrezzo();
}

void TFrame_Listino_Preventivo::AggiornaPrezzo() {
    if (!FPuoiAggiornareIlPrezzo) return;
    lblPrezzo->setText(FModello.TestoPrezzo());
}

// Qt has already toggled the checkable button when clicked arrives, so MostraPeriodo first
// restores the current mode, even for a tap that is then dropped. During the 60 ms wait a tap on
// another mode is dropped too, and the first one wins.
void TFrame_Listino_Preventivo::sbtnPeriodClick(TButtonPeriodId a_periodo) {
    // The button's own toggle waits for the mode to be applied.
    MostraPeriodo();
    if (FButtonPeriodClickedTimerExecuting) return;
    FButtonPeriodClickedTimerExecuting = true;
    TTimerOneShot::Start(60, this, [this, a_periodo] {
        (void)TUIExceptionGuard::Esegui(u"Preventivo"_s, [&] {
            FModello.SetPeriodo(a_periodo);
            MostraPeriodo();
            AggiornaPrezzo();
        });
        // Stands outside the guarded block, so a failure handled there does not leave the mode
        // buttons blocked.
        FButtonPeriodClickedTimerExecuting = false;
    });
}

// The flag goes up before the 120 ms delay, so a second tap cannot open the list twice. It comes
// down when the list widget is destroyed, when no widget was shown, or when opening failed.
void TFrame_Listino_Preventivo::sbtnSelezionaPacchettoClick() {
    if (FViewSelectOne_IsOpen) return;
    FViewSelectOne_IsOpen = true;
    TTimerOneShot::Start(120, this, [this] {
        const bool ok = TUIExceptionGuard::Esegui(u"Preventivo"_s, [&] {
            // Created at the first opening and reused by later ones, until PrimaDiChiamareFree or
            // the destructor releases it.
            if (!FViewSelectOne) FViewSelectOne = std::make_unique<TSelezionaPacchetto>();
            FViewSelectOne->Apri(this, [this](const QString& a_id) { PacchettoScelto(a_id); });
            if (QWidget* lista = FViewSelectOne->Vista()) {
                connect(lista, &QObject::destroyed, this, [this] { FViewSelectOne_IsOpen = false; });
            } else {
                FViewSelectOne_IsOpen = false;
            }
        });
        if (!ok) FViewSelectOne_IsOpen = false;
    });
}

// The id is captured by copy because the reference may not outlive the call. It is looked up in
// the packages as they are 220 ms later; if the model refuses it, the name and the price stay as
// they were.
void TFrame_Listino_Preventivo::PacchettoScelto(const QString& a_pacchettoId) {
    TTimerOneShot::Start(220, this, [this, a_pacchettoId] {
        (void)TUIExceptionGuard::Esegui(u"Preventivo"_s, [&] {
            if (!FModello.ScegliPacchetto(a_pacchettoId, TCalvexa::Instance().Pacchetti())) return;
            txtPacchetto->setText(FModello.TestoPacchetto());
            AggiornaPrezzo();
        });
    });
}

// Runs once until Prepara clears the flag. Nothing is stored here: a_salvato just travels with the
// message. The lambda holds its own copy of the id and uses no member.
void TFrame_Listino_Preventivo::Chiudi(bool a_salvato) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    const QString id = GetUniqueViewId();
    TTimerOneShot::Start(200, this, [id, a_salvato] { SendViewCloseMessage(id, a_salvato); });
}

// Lets go of the package and the list before the view is freed. The flag is cleared by hand,
// without relying on the list's destroyed signal.
void TFrame_Listino_Preventivo::PrimaDiChiamareFree() {
    FModello.DimenticaPacchetto();
    FViewSelectOne.reset();
    FViewSelectOne_IsOpen = false;
}
