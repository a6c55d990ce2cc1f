/*
 * Edits the guest type of a booking and its numbers of adults, minors and children, each from 0 to
 * 20. Index 0, 1 and 2 stand for these counts in that order in every array and method. Setting a
 * booking fills the combos at once, and saving writes them back only if a guest type is selected.
 * While code changes the combos a counter above zero silences their handlers, and the plus and
 * minus buttons are refreshed afterwards. The toolbar saves first and reports the close from a
 * timer.
 */
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/Kit/Frame_Toolbar_BackSave_Unit.h"
#include "UI/Kit/TComboBoxController_NumeroIntero_Unit.h"
#include "UI/Kit/TComboBoxController_OspiteTipo_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Prenotazione_Aggiungi_Phone_NumPersone::TFrame_Prenotazione_Aggiungi_Phone_NumPersone(QWidget* a_owner)
    : QWidget(a_owner) {
    setObjectName(u"Frame_Prenotazione_Aggiungi_Phone_NumPersone"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Prenotazione_Aggiungi_Phone_NumPersone { background: #F4F4F4; }"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FCentro = new QWidget(this);
    FCentro->setObjectName(u"lyCentro"_s);
    FCentro->setMaximumWidth(420);
    // Hidden while the frame slides in: the toolbar stays at the top meanwhile.
    QSizePolicy centro = FCentro->sizePolicy();
    centro.setRetainSizeWhenHidden(true);
    FCentro->setSizePolicy(centro);
    root->addWidget(FCentro, 1, Qt::AlignHCenter | Qt::AlignTop);
    auto* l = new QVBoxLayout(FCentro);
    l->setContentsMargins(16, 16, 16, 16);
    l->setSpacing(8);
    auto* t1 = new QLabel(TTraduci::Id(1041), FCentro);
    t1->setObjectName(u"lblTuttiICampiSonoOpzionali"_s);
    t1->setStyleSheet(u"font-weight: bold;"_s);
    auto* t2 = new QLabel(TTraduci::Id(1042), FCentro);
    t2->setObjectName(u"lblCampiPerStat"_s);
    t2->setStyleSheet(u"color: #808080;"_s);
    l->addWidget(t1);
    l->addWidget(t2);
    auto* g = new QGridLayout();
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    g->addWidget(new QLabel(TTraduci::Id(425), FCentro), 0, 0);
    FCbTipo = new QComboBox(FCentro);
    FCbTipo->setObjectName(u"ComboBoxOspiteTipo"_s);
    FCbTipo->setMinimumWidth(180);
    g->addWidget(FCbTipo, 0, 1, 1, 3);
    // Captions and name parts run in the order of the count index. Index 0 yields sbtnAdultiMeno,
    // ComboBoxNumeroDiAdulti and sbtnAdultiPiu on grid row 1, as row 0 holds the guest type.
    const int testi[3] = {423, 424, 2405};
    const QString nomi[3] = {u"Adulti"_s, u"Minori"_s, u"Bambini"_s};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(TTraduci::Id(testi[i]), FCentro), i + 1, 0);
        FMeno[i] = new QToolButton(FCentro);
        FMeno[i]->setObjectName(u"sbtn"_s + nomi[i] + u"Meno"_s);
        FMeno[i]->setText(u"−"_s);
        FMeno[i]->setMinimumSize(36, 32);
        FCb[i] = new QComboBox(FCentro);
        FCb[i]->setObjectName(u"ComboBoxNumeroDi"_s + nomi[i]);
        FPiu[i] = new QToolButton(FCentro);
        FPiu[i]->setObjectName(u"sbtn"_s + nomi[i] + u"Piu"_s);
        FPiu[i]->setText(u"+"_s);
        FPiu[i]->setMinimumSize(36, 32);
        g->addWidget(FMeno[i], i + 1, 1);
        g->addWidget(FCb[i], i + 1, 2);
        g->addWidget(FPiu[i], i + 1, 3);
    }
    l->addLayout(g);
    l->addStretch(1);

    FComboBoxController_OspiteTipo = std::make_unique<TComboBoxController_OspiteTipo>(FCbTipo, true, TTraduci::Id(428));
    for (int i = 0; i < 3; ++i) {
        // The range 0 to 20 is repeated in Carica, Passo and AggiornaPulsanti; a new limit has to
        // be changed in all of them.
        FCount[i] = std::make_unique<TComboBoxController_NumeroIntero>(FCb[i], 0, 20);
        FCount[i]->OnUserSelect = [this, i](int32_t) {
            if (FUIDisableCount == 0) AggiornaPulsanti(i);
        };
        // The index is captured by value, because the loop variable is gone when the button is
        // clicked.
        connect(FMeno[i], &QToolButton::clicked, this, [this, i] { Passo(i, -1); });
        connect(FPiu[i], &QToolButton::clicked, this, [this, i] { Passo(i, +1); });
        // currentIndexChanged also fires for changes made by code, so the counter must be checked
        // here, or buttons would be refreshed halfway through a load.
        connect(FCb[i], &QComboBox::currentIndexChanged, this, [this, i] {
            if (FUIDisableCount == 0) AggiornaPulsanti(i);
        });
    }
}

// The owner may already have made this call; the null checks inside make a second one harmless.
TFrame_Prenotazione_Aggiungi_Phone_NumPersone::~TFrame_Prenotazione_Aggiungi_Phone_NumPersone() { PrimaDiChiamareFree(); }

// Releases the controllers while the combos they work on still exist, since Qt deletes the combos
// later, in the base destructor. No booking may be set after this, because Carica uses the
// controllers without checking them.
void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::PrimaDiChiamareFree() {
    FOnModalButtonPressed = nullptr;
    if (FComboBoxController_OspiteTipo) FComboBoxController_OspiteTipo->PrimaDiChiamareFree();
    FComboBoxController_OspiteTipo.reset();
    for (auto& c : FCount) {
        if (c) c->PrimaDiChiamareFree();
        c.reset();
    }
    FPO = nullptr;
}

// These accessors do not check the index: it must be 0, 1 or 2.
QComboBox* TFrame_Prenotazione_Aggiungi_Phone_NumPersone::ComboCount(int a_count) const { return FCb[a_count]; }
QToolButton* TFrame_Prenotazione_Aggiungi_Phone_NumPersone::Meno(int a_count) const { return FMeno[a_count]; }
QToolButton* TFrame_Prenotazione_Aggiungi_Phone_NumPersone::Piu(int a_count) const { return FPiu[a_count]; }
TComboBoxController_NumeroIntero* TFrame_Prenotazione_Aggiungi_Phone_NumPersone::ControllerCount(int a_count) const {
    return FCount[a_count].get();
}

QString TFrame_Prenotazione_Aggiungi_Phone_NumPersone::GetUniqueViewId() {
    if (FUniqueViewId.isEmpty()) FUniqueViewId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    return FUniqueViewId;
}

// Must be followed by AnimazioneDiAperturaTerminata, which is what shows the form again.
void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FCentro->hide();
}

void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::AnimazioneDiAperturaTerminata() { FCentro->show(); }

// The booking is not owned and must outlive its use here. Unlike the guest card, the values are
// loaded immediately, while the form may still be hidden.
void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::ImpostaModello(TPrenotazione* a_po) {
    FPO = a_po;
    Carica();
}

// An empty combo and a released controller both count as 0, so a count left unselected is saved as
// 0.
int TFrame_Prenotazione_Aggiungi_Phone_NumPersone::Valore(int a_count) const {
    int32_t v = 0;
    if (!FCount[a_count] || !FCount[a_count]->ComboBoxOspiteTipo_LeggiSelezionato(v)) return 0;
    return v;
}

void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::Carica() {
    // A counter and not a flag, so that nested silent sections end only with the outermost one.
    ++FUIDisableCount;
    if (!FPO) {
        FComboBoxController_OspiteTipo->Deseleziona();
        for (auto& c : FCount) c->Deseleziona();
    } else {
        (void)FComboBoxController_OspiteTipo->ComboBoxOspiteTipo_Seleziona(FPO->OspiteTipo);
        const int32_t valori[3] = {FPO->TotaleAdulti, FPO->TotaleMinori, FPO->TotaleBambini};
        // Three zeros are taken as "not filled in" and leave the combos empty. With 2, 0, 0 the
        // combos show 2, 0 and 0 instead.
        const bool qualcuno = valori[0] != 0 || valori[1] != 0 || valori[2] != 0;
        for (int i = 0; i < 3; ++i) {
            // Values outside the range are clamped for display: a stored 25 shows as 20, and a
            // later save writes 20.
            if (qualcuno)
                (void)FCount[i]->ComboBoxOspiteTipo_Seleziona(std::clamp(valori[i], 0, 20));
            else
                FCount[i]->Deseleziona();
        }
    }
    --FUIDisableCount;
    // The handlers were silent during the load, so the buttons are brought in line here.
    for (int i = 0; i < 3; ++i) AggiornaPulsanti(i);
}

// Only the guest type is required; the counts may stay unselected.
bool TFrame_Prenotazione_Aggiungi_Phone_NumPersone::PuoiSalvareViewNelModello() const {
    TOspiteTipo_Enum t{};
    return FPO && FComboBoxController_OspiteTipo && FComboBoxController_OspiteTipo->ComboBoxOspiteTipo_LeggiSelezionato(t);
}

bool TFrame_Prenotazione_Aggiungi_Phone_NumPersone::SalvaViewNelModello() {
    // Checked before the first write, so a refused save leaves the booking untouched.
    if (!PuoiSalvareViewNelModello()) return false;
    TOspiteTipo_Enum t{};
    (void)FComboBoxController_OspiteTipo->ComboBoxOspiteTipo_LeggiSelezionato(t);
    FPO->OspiteTipo = t;
    FPO->TotaleAdulti = Valore(0);
    FPO->TotaleMinori = Valore(1);
    FPO->TotaleBambini = Valore(2);
    return true;
}

void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::Passo(int a_count, int a_step) {
    // Starts from 0 when nothing is selected: plus gives 1. At 20, plus stays at 20.
    const int v = std::clamp(Valore(a_count) + a_step, 0, 20);
    ++FUIDisableCount;
    (void)FCount[a_count]->ComboBoxOspiteTipo_Seleziona(v);
    --FUIDisableCount;
    AggiornaPulsanti(a_count);
}

// Minus is off at 0, and so also for an empty combo; plus is off at 20.
void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::AggiornaPulsanti(int a_count) {
    const int v = Valore(a_count);
    FMeno[a_count]->setEnabled(v > 0);
    FPiu[a_count]->setEnabled(v < 20);
}

void TFrame_Prenotazione_Aggiungi_Phone_NumPersone::MostraToolbarBackSave(const TToolbar_BackSave_Params& a_params) {
    // Once the toolbar exists further calls change nothing, so the title and parameters of the
    // first call remain.
    if (FView_Toolbar_BackSave) return;
    FView_Toolbar_BackSave = new TFrame_Toolbar_BackSave(this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, FView_Toolbar_BackSave);
    TToolbar_BackSave_Params p = a_params;
    if (p.Title.isEmpty()) p.Title = u"Ospiti"_s;
    FView_Toolbar_BackSave->SetParams(p);
    FView_Toolbar_BackSave->OnButtonClick = [this](TToolbar_BackSave_ButtonEnum a_b) {
        const bool salva = a_b == TToolbar_BackSave_ButtonEnum::tbSalva;
        // Without a guest type the save is refused: the buttons are restored and the form stays
        // open.
        if (salva && !SalvaViewNelModello()) {
            FView_Toolbar_BackSave->RipristinaPulsanti();
            return;
        }
        // The owner is told 50 ms later, outside the toolbar's click handler, so it can react by
        // removing this form.
        TTimerOneShot::Start(50, this, [this, salva] {
            if (FOnModalButtonPressed)
                FOnModalButtonPressed(salva);
            else
                SendViewCloseMessage(GetUniqueViewId(), salva);
        });
    };
}
