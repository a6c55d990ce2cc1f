#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using Q = TClientiElenco_Filtro_Trackbar_Quale;

namespace Frame_ClientiElenco_Filtro_Trackbar_Unit_detail {
// Nested programmatic updates: no OnModificato while one runs.
class TUIDisable {
public:
    explicit TUIDisable(int& a_count) : FCount(a_count) { ++FCount; }
    ~TUIDisable() { --FCount; }

private:
    int& FCount;
};
}  // namespace Frame_ClientiElenco_Filtro_Trackbar_Unit_detail

using namespace Frame_ClientiElenco_Filtro_Trackbar_Unit_detail;

TFrame_ClientiElenco_Filtro_Trackbar::TFrame_ClientiElenco_Filtro_Trackbar(QWidget* AOwner) : QWidget(AOwner) {
    resize(320, 120);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    txtAcquistiValore = new QLabel(this);
    txtAcquistiValore->setFixedHeight(41);
    txtAcquistiValore->setAlignment(Qt::AlignCenter);
    txtAcquistiValore->setWordWrap(true);
    v->addWidget(txtAcquistiValore);
    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(32, 12, 32, 0);
    TrackBar_ValoreAcquisti = new QSlider(Qt::Horizontal, this);
    TrackBar_ValoreAcquisti->setSingleStep(1);
    TrackBar_ValoreAcquisti->setPageStep(1);
    TrackBar_ValoreAcquisti->setEnabled(false);
    barRow->addWidget(TrackBar_ValoreAcquisti);
    v->addLayout(barRow);
    auto* ends = new QHBoxLayout();
    ends->setContentsMargins(8, 0, 8, 0);
    txtMinValoreAcquisti = new QLabel(this);
    txtMaxValoreAcquisti = new QLabel(this);
    txtMaxValoreAcquisti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ends->addWidget(txtMinValoreAcquisti);
    ends->addStretch(1);
    ends->addWidget(txtMaxValoreAcquisti);
    v->addLayout(ends);
    v->addStretch(1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(TrackBar_ValoreAcquisti, &QSlider::valueChanged, this, [this] { TrackBar_ValoreAcquistiTracking(); });
    AggiornaValoreAcquisti();
}

TFrame_ClientiElenco_Filtro_Trackbar::~TFrame_ClientiElenco_Filtro_Trackbar() {
    OnModificato = nullptr;
    Timer1->stop();
}

void TFrame_ClientiElenco_Filtro_Trackbar::Prepara(Q a_quale, const TPO_Array_Controller* a_poArray_Controller,
                                                   Currency a_max) {
    TUIDisable guard(FUIDisableCount);
    FPO_Array_Controller_Weak = a_poArray_Controller;
    FQuale = a_quale;
    FMax = a_max;
    TrackBar_ValoreAcquisti->setEnabled(a_max > Currency());
    const int top = int(std::max<int64_t>(0, a_max.Trunc()));
    if (a_quale == Q::ce_ft_q_QuantiGiorniAncora) {
        const QString unit = TTraduci::Id(2526);
        txtMinValoreAcquisti->setText(u"0 "_s + unit);
        txtMaxValoreAcquisti->setText(Format(u"%d %s"_s, {top, unit}));
    } else {
        txtMinValoreAcquisti->setText(Format(u"%m"_s, {Currency()}));
        txtMaxValoreAcquisti->setText(Format(u"%m"_s, {a_max}));
    }
    if (TrackBar_ValoreAcquisti->value() > top) TrackBar_ValoreAcquisti->setValue(0);
    TrackBar_ValoreAcquisti->setRange(0, top);
    AggiornaValoreAcquisti();
}

Currency TFrame_ClientiElenco_Filtro_Trackbar::Value() const { return Currency(TrackBar_ValoreAcquisti->value()); }

void TFrame_ClientiElenco_Filtro_Trackbar::SetValue(Currency a_value) {
    TUIDisable guard(FUIDisableCount);
    TrackBar_ValoreAcquisti->setValue(int(a_value.Trunc()));
    AggiornaValoreAcquisti();
}

void TFrame_ClientiElenco_Filtro_Trackbar::SetMostraNumeroDiRisultatiDelFiltro(bool a_value) {
    FMostraNumeroDiRisultatiDelFiltro = a_value;
    AggiornaValoreAcquisti();
}

void TFrame_ClientiElenco_Filtro_Trackbar::AggiornaValoreAcquisti() {
    const int pos = TrackBar_ValoreAcquisti->value();
    const Currency amount(pos);
    if (pos == 0) {
        const int id = FQuale == Q::ce_ft_q_ImportoAcquisti ? 1761 : FQuale == Q::ce_ft_q_ImportoResiduo ? 1763 : 1765;
        txtAcquistiValore->setText(TTraduci::Id(id));
        txtAcquistiValore->setStyleSheet(u"color: #A9A9A9;"_s);
        return;
    }
    QString text;
    int count = 0;
    switch (FQuale) {
        case Q::ce_ft_q_ImportoAcquisti:
            text = TTraduci::Id(1762) + u'\n' + Format(u"%m"_s, {amount});
            if (FPO_Array_Controller_Weak) count = FPO_Array_Controller_Weak->GetNumeroDiPO_ValoreAcquisti_UgualeOMaggioreDi(amount);
            break;
        case Q::ce_ft_q_ImportoResiduo:
            text = TTraduci::Id(1764) + u'\n' + Format(u"%m"_s, {amount});
            if (FPO_Array_Controller_Weak) count = FPO_Array_Controller_Weak->GetNumeroDiPO_ValoreResiduo_UgualeOMaggioreDi(amount);
            break;
        case Q::ce_ft_q_QuantiGiorniAncora:
            text = TTraduci::Id(1766) + u'\n' + (pos == 1 ? TTraduci::Id(1767) : Format(TTraduci::Id(1768), {pos}));
            if (FPO_Array_Controller_Weak) count = FPO_Array_Controller_Weak->GetNumeroDiPO_GG_UgualeOMaggioreDi(pos);
            break;
    }
    if (FMostraNumeroDiRisultatiDelFiltro && FPO_Array_Controller_Weak && count > 0)
        text += count == 1 ? TTraduci::Id(1769) : Format(TTraduci::Id(1770), {count});
    txtAcquistiValore->setText(text);
    txtAcquistiValore->setStyleSheet(u"color: #1E90FF;"_s);
}

void TFrame_ClientiElenco_Filtro_Trackbar::TrackBar_ValoreAcquistiTracking() {
    if (FUIDisableCount > 0) return;
    AggiornaValoreAcquisti();
    Timer1->stop();
    Timer1->start();
}

void TFrame_ClientiElenco_Filtro_Trackbar::Timer1Timer() {
    Timer1->stop();
    if (FUIDisableCount > 0) return;
    TTimerOneShot::Start(40, this, [this] {
        if (OnModificato) OnModificato();
    });
}
