/*
 * Builds the filter menu in code and turns its widgets' state into a TClientiElenco_Filtro.
 * Prepara loads start values and limits while FUIDisableCount is raised, which silences the
 * handlers. An operator's change passes through OrderByClick, SwitchClick or a control's callback
 * to Modificato, which waits 40 ms and then hands the result of CreaFiltro to OnModificato. The
 * sort key lives in FOrderBy; the other choices are read from the controls each time a filter is
 * built. Call Prepara before relying on the track bars, because the constructor gives them no
 * controller.
 */
#include "UI/ClientiElenco/Frame_ClientiElenco_MenuLaterale_Unit.h"

#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "App/PermessiOperatore_Unit.h"
#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElenco_MenuLaterale_Unit_detail {
// Adds the caption to the layout at once, so the place of the call decides where the caption
// stands in the column. The text is left empty until Traduci fills it.
QLabel* Didascalia(QWidget* a_parent, QVBoxLayout* a_v) {
    auto* l = new QLabel(a_parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(u"color:#656565;"_s);
    a_v->addWidget(l);
    return l;
}
}  // namespace Frame_ClientiElenco_MenuLaterale_Unit_detail
namespace FCEML_D = Frame_ClientiElenco_MenuLaterale_Unit_detail;

// A negative a_puoiMostrareImporti asks TPermessiOperatore, 0 hides the amount bars and a positive
// value shows them. The default of -1 therefore follows the operator's right.
TFrame_ClientiElenco_MenuLaterale::TFrame_ClientiElenco_MenuLaterale(QWidget* AOwner, int a_puoiMostrareImporti)
    : QWidget(AOwner), FContesto(std::make_unique<QObject>()) {
    setObjectName(u"Frame_ClientiElenco_MenuLaterale"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_ClientiElenco_MenuLaterale{background:white;}"_s);
    resize(372, 880);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setFixedHeight(50);
    auto* bh = new QHBoxLayout(bar);
    lblTitolo = new QLabel(bar);
    QFont tf = lblTitolo->font();
    tf.setBold(true);
    tf.setPointSize(14);
    lblTitolo->setFont(tf);
    sbtnChiudi = new QPushButton(bar);
    sbtnChiudi->setFlat(true);
    sbtnChiudi->setStyleSheet(u"color:#52C7F3;"_s);
    bh->addWidget(lblTitolo, 1);
    bh->addWidget(sbtnChiudi);
    v->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(u"body"_s);
    body->setAttribute(Qt::WA_StyledBackground, true);
    body->setStyleSheet(u"#body{background:white;}"_s);
    auto* bv = new QVBoxLayout(body);
    bv->setContentsMargins(16, 8, 16, 8);
    FCaptions[0] = FCEML_D::Didascalia(body, bv);  // "Ordina per"
    auto* sort = new QGridLayout();
    rOrderBy_Nome = new QPushButton(body);
    rOrderBy_Data = new QPushButton(body);
    rOrderBy_Acquisti = new QPushButton(body);
    rOrderBy_DaPagare = new QPushButton(body);
    QPushButton* sortButtons[] = {rOrderBy_Nome, rOrderBy_Data, rOrderBy_Acquisti, rOrderBy_DaPagare};
    // Button i stands for sort key i + 1, and Evidenzia counts the same way. For i = 2 the
    // purchases button lands in row 1, column 0 and sends key 3. A change in the order of
    // sortButtons has to be matched in Evidenzia and in the enum.
    for (int i = 0; i < 4; ++i) {
        sortButtons[i]->setFixedSize(113, 41);
        sortButtons[i]->setProperty("tag", i + 1);
        sort->addWidget(sortButtons[i], i / 2, i % 2);
        connect(sortButtons[i], &QPushButton::clicked, this, [this, i] { OrderByClick(TClientiElenco_OrderBy_Enum(i + 1)); });
    }
    bv->addLayout(sort);
    FCaptions[1] = FCEML_D::Didascalia(body, bv);  // "Attributi"
    // A shadow with offset 0 spreads evenly on all sides and so looks like a glow. The widget
    // takes ownership of the effect; the marker controller only receives the pointer.
    const auto glow = [](QWidget* a_w, const QColor& a_c) {
        auto* e = new QGraphicsDropShadowEffect(a_w);
        e->setColor(a_c);
        e->setOffset(0);
        e->setBlurRadius(12);
        a_w->setGraphicsEffect(e);
        return e;
    };
    auto* markers = new QGridLayout();
    bv->addLayout(markers);
    // The order here fixes the index used by Marcatore and by CreaFiltro, which reads index 0 as
    // loyal and index 4 as reported. Moving an entry would silently swap flags in the filter.
    const TPulsanteFlagController_QualeEnum kinds[] = {
        TPulsanteFlagController_QualeEnum::pfc_q_Leale, TPulsanteFlagController_QualeEnum::pfc_q_Importante,
        TPulsanteFlagController_QualeEnum::pfc_q_Disabile, TPulsanteFlagController_QualeEnum::pfc_q_Animali,
        TPulsanteFlagController_QualeEnum::pfc_q_Segnalato};
    QGridLayout* other = nullptr;
    for (int i = 0; i < 5; ++i) {
        // The fifth marker opens the second section. Its caption joins the column here, after the
        // markers grid, while the grid called other is added after the loop, so it ends up below
        // the caption.
        if (i == 4) {
            FCaptions[2] = FCEML_D::Didascalia(body, bv);  // "Altro"
            other = new QGridLayout();
        }
        QGridLayout* g = i < 4 ? markers : other;
        auto* img = new QLabel(body);
        img->setFixedSize(49, 49);
        img->setAlignment(Qt::AlignCenter);
        img->setCursor(Qt::PointingHandCursor);
        auto* txt = new QLabel(body);
        txt->setAlignment(Qt::AlignHCenter);
        g->addWidget(img, 0, i < 4 ? i : 0, Qt::AlignHCenter);
        g->addWidget(txt, 1, i < 4 ? i : 0, Qt::AlignHCenter);
        FMarcatori[i] = std::make_unique<TPulsanteFlagController>();
        FMarcatori[i]->Imposta(img, txt, glow(img, i < 4 ? QColor(0xFF, 0xD7, 0x00) : QColor(0xFF, 0xA5, 0x00)), kinds[i]);
        FMarcatori[i]->OnChange = [this](TPulsanteFlagController_QualeEnum, bool) { Modificato(); };
    }
    SwitchMostraAncheGiornalieri = new QCheckBox(body);
    txtMostraAncheGiornalieri = new QLabel(body);
    // The switch shares the grid with the fifth marker, which takes column 0. Column 3 is empty
    // and stretches, pushing the three to the left.
    other->addWidget(SwitchMostraAncheGiornalieri, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    other->addWidget(txtMostraAncheGiornalieri, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
    other->setColumnStretch(3, 1);
    bv->addLayout(other);
    connect(SwitchMostraAncheGiornalieri, &QCheckBox::toggled, this, [this](bool a_on) { SwitchClick(a_on); });

    const bool importi = a_puoiMostrareImporti < 0 ? TPermessiOperatore::PuoiMostrareImporti() : a_puoiMostrareImporti != 0;
    lySezioneFiltroTrackbarImportoAcquisti = new QWidget(body);
    lySezioneFiltroTrackbarImportoResiduo = new QWidget(body);
    lySezioneFiltroTrackbarQuantiGGAncora = new QWidget(body);
    const char16_t* names[] = {u"filtroTb_Acquisti", u"filtroTb_Residuo", u"filtroTb_GGAllaFine"};
    QWidget* layouts[] = {lySezioneFiltroTrackbarImportoAcquisti, lySezioneFiltroTrackbarImportoResiduo,
                          lySezioneFiltroTrackbarQuantiGGAncora};
    // Pointers to the member pointers let the loop fill the three fields. This array, names,
    // layouts and quale must keep the same order.
    TFrame_ClientiElenco_Filtro_Trackbar** bars[] = {&FView_FiltroTrackbar_ImportoAcquisti, &FView_FiltroTrackbar_ImportoResiduo,
                                                     &FView_FiltroTrackbar_QuantiGGAncora};
    const TClientiElenco_Filtro_Trackbar_Quale quale[] = {TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoAcquisti,
                                                          TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoResiduo,
                                                          TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_QuantiGiorniAncora};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QVBoxLayout(layouts[i]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* tb = new TFrame_ClientiElenco_Filtro_Trackbar(layouts[i]);
        tb->setObjectName(QString::fromUtf16(names[i]));
        // Real limits come later with Prepara. OnModificato is attached only after this first
        // call, so nothing is reported from it.
        tb->Prepara(quale[i], nullptr, Currency());
        tb->OnModificato = [this] { Modificato(); };
        l->addWidget(tb);
        *bars[i] = tb;
        // The days bar, i = 2, is shown to everyone. The amount bars are created even when hidden,
        // so Prepara and CreaFiltro can use all three without null checks.
        const bool shown = i == 2 || importi;
        layouts[i]->setFixedHeight(shown ? 140 : 1);
        layouts[i]->setVisible(shown);
        bv->addWidget(layouts[i]);
    }
    bv->addStretch();
    scroll->setWidget(body);
    v->addWidget(scroll, 1);
    connect(sbtnChiudi, &QPushButton::clicked, this, [this] {
        if (OnChiudi) OnChiudi();
    });
    // Traduci writes to captions, buttons and the switch label, so it has to come after all of
    // them exist. Evidenzia then marks the default key, the name.
    Traduci();
    Evidenzia();
}

// The callbacks go first so that nothing is reported during teardown. The markers are released
// while the labels and effects they were given still exist, since Qt deletes child widgets later,
// in the base destructor.
TFrame_ClientiElenco_MenuLaterale::~TFrame_ClientiElenco_MenuLaterale() {
    OnModificato = nullptr;
    OnChiudi = nullptr;
    FContesto.reset();
    for (auto& m : FMarcatori) m.reset();
}

// Returns null for an index outside 0 to 4. The frame keeps ownership.
TPulsanteFlagController* TFrame_ClientiElenco_MenuLaterale::Marcatore(int a_index) const {
    return a_index >= 0 && a_index < 5 ? FMarcatori[a_index].get() : nullptr;
}

void TFrame_ClientiElenco_MenuLaterale::Traduci() {
    lblTitolo->setText(TTraduci::Id(1749));
    sbtnChiudi->setText(TTraduci::Id(1750));
    FCaptions[0]->setText(TTraduci::Id(1751));
    rOrderBy_Nome->setText(TTraduci::Id(1752));
    rOrderBy_Data->setText(TTraduci::Id(1753));
    rOrderBy_Acquisti->setText(TTraduci::Id(1754));
    rOrderBy_DaPagare->setText(TTraduci::Id(1755));
    FCaptions[1]->setText(TTraduci::Id(1756));
    FCaptions[2]->setText(TTraduci::Id(1757));
    TestoSwitch();
}

// The label's wording depends on the switch, so it is refreshed after a toggle as well as after a
// change of language.
void TFrame_ClientiElenco_MenuLaterale::TestoSwitch() {
    txtMostraAncheGiornalieri->setText(TTraduci::Id(SwitchMostraAncheGiornalieri->isChecked() ? 1758 : 1759));
}

// Restyles all four buttons, which also clears the previous highlight. A key outside 1 to 4 leaves
// them all plain.
void TFrame_ClientiElenco_MenuLaterale::Evidenzia() {
    QPushButton* buttons[] = {rOrderBy_Nome, rOrderBy_Data, rOrderBy_Acquisti, rOrderBy_DaPagare};
    for (int i = 0; i < 4; ++i) {
        const bool on = int(FOrderBy) == i + 1;
        buttons[i]->setStyleSheet(on ? u"QPushButton{background:#1DA1FF;border:1px solid #1E90FF;border-radius:8px;color:white;}"_s
                                     : u"QPushButton{background:transparent;border:1px solid #A6A6A6;border-radius:8px;color:#656565;}"_s);
    }
}

void TFrame_ClientiElenco_MenuLaterale::Prepara(const TClientiElenco_Filtro_Input& a_params,
                                                const TPO_Array_Controller* a_poArray_Controller) {
    // While the counter is above zero OrderByClick, SwitchClick and Modificato return at once, so
    // values set by this method are not taken for the operator's choices. A counter, unlike a
    // flag, also stands nested use.
    ++FUIDisableCount;
    FParams = a_params;
    FPO_Array_Controller_Weak = a_poArray_Controller;
    SwitchMostraAncheGiornalieri->setChecked(a_params.MostraAncheGiornalieri);
    // SwitchClick is silenced here, so the label has to be updated directly.
    TestoSwitch();
    // An unspecified order becomes the name order, so that a button is highlighted and the filter
    // carries a real key.
    FOrderBy = a_params.OrderBy == TClientiElenco_OrderBy_Enum::ce_ob_NonSpecificato ? TClientiElenco_OrderBy_Enum::ce_ob_Nome
                                                                                    : a_params.OrderBy;
    Evidenzia();
    FView_FiltroTrackbar_ImportoAcquisti->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoAcquisti,
                                                  a_poArray_Controller, a_params.MassimoValoreAcquisti);
    FView_FiltroTrackbar_ImportoResiduo->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_ImportoResiduo,
                                                 a_poArray_Controller, a_params.MassimoValoreDaPagare);
    // The bars work in Currency, so the number of days is converted here and turned back into an
    // integer in CreaFiltro.
    FView_FiltroTrackbar_QuantiGGAncora->Prepara(TClientiElenco_Filtro_Trackbar_Quale::ce_ft_q_QuantiGiorniAncora,
                                                 a_poArray_Controller, Currency(a_params.MassimoNumeroDiGGPO));
    // The parameters carry no marker states, so each preparation starts with all markers released.
    for (auto& m : FMarcatori) m->SetIsPressed(false);
    Traduci();
    --FUIDisableCount;
}

// Reads the controls as they are now and changes nothing, so it can be called at any time after
// construction. Clear comes first to give a defined value to the fields not set below.
TClientiElenco_Filtro TFrame_ClientiElenco_MenuLaterale::CreaFiltro() const {
    TClientiElenco_Filtro f;
    f.Clear();
    f.MostraAncheGiornalieri = SwitchMostraAncheGiornalieri->isChecked();
    f.OrderBy = FOrderBy;
    f.FlagLeale = FMarcatori[0]->IsPressed();
    f.FlagImportante = FMarcatori[1]->IsPressed();
    f.FlagDisabile = FMarcatori[2]->IsPressed();
    f.FlagAnimali = FMarcatori[3]->IsPressed();
    f.FlagSegnalato = FMarcatori[4]->IsPressed();
    f.Acquisti = FView_FiltroTrackbar_ImportoAcquisti->Value();
    f.DaPagare = FView_FiltroTrackbar_ImportoResiduo->Value();
    // The fraction is cut, not rounded: a bar value of 7.5 gives 7 days.
    f.Giorni = int32_t(FView_FiltroTrackbar_QuantiGGAncora->Value().Trunc());
    return f;
}

// The highlight changes at once, while the report follows later through Modificato.
void TFrame_ClientiElenco_MenuLaterale::OrderByClick(TClientiElenco_OrderBy_Enum a_key) {
    if (FUIDisableCount > 0) return;
    FOrderBy = a_key;
    Evidenzia();
    Modificato();
}

void TFrame_ClientiElenco_MenuLaterale::SwitchClick(bool) {
    if (FUIDisableCount > 0) return;
    TestoSwitch();
    Modificato();
}

// The filter is built when the timer fires, not when the change happens, so it also includes
// choices made during the 40 ms. FContesto is the timer's context object and is destroyed with the
// frame.
void TFrame_ClientiElenco_MenuLaterale::Modificato() {
    if (FUIDisableCount > 0) return;
    TTimerOneShot::Start(40, FContesto.get(), [this] {
        if (OnModificato) OnModificato(CreaFiltro());
    });
}
