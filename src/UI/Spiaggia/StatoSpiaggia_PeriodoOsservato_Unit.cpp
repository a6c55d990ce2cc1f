/*
 * Holds the observed days, the part of the day and the whole-season flag, and mirrors them to the
 * top bar. A new period comes in two ways: the day, season and from-to setters clear the selection
 * and queue a command, while PeriodoDiOsservazione_Applica writes the fields at once, redraws the
 * bar and, when asked, starts the reading. An edit made in the bar is read back from its controls
 * and takes that second way. PeriodoDiOsservazione_DaBarraSuperiore goes the other way, from the
 * fields to a period object. Before Crea there is no bar, and the methods that need it do nothing
 * or give null.
 */
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "App/BeachView_CmdQueueItems_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

TStatoSpiaggia_PeriodoOsservato::TStatoSpiaggia_PeriodoOsservato(IStatoSpiaggia_Periodo_Finestra& a_finestra)
    : FFinestra(a_finestra) {}

// Defined here and not in the header, where the bar's controller is only forward declared:
// unique_ptr needs the complete type to delete it.
TStatoSpiaggia_PeriodoOsservato::~TStatoSpiaggia_PeriodoOsservato() = default;

void TStatoSpiaggia_PeriodoOsservato::Crea(QVBoxLayout* a_root) {
    // Top bar: the observed period, the selection, the menus; the reading bar in its place while reading.
    rectangleBarraSuperiore = new QWidget(FFinestra.Finestra());
    rectangleBarraSuperiore->setAutoFillBackground(true);
    // The style sheet selects by this name, so the background applies to this area and not to the
    // widgets inside it.
    rectangleBarraSuperiore->setObjectName(u"rectangleBarraSuperiore"_s);
    rectangleBarraSuperiore->setStyleSheet(u"#rectangleBarraSuperiore{background:#F2F2F2;}"_s);
    // Its content never widens the window: only the operator's resize does.
    rectangleBarraSuperiore->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Its entries are made with the views (each disabled until its view exists).
    FBarraSuperiore = std::make_unique<TStatoSpiaggia_BarraComandiSuperiore_Controller>();
    FBarraSuperiore->ImpostaParent(rectangleBarraSuperiore);
    a_root->addWidget(rectangleBarraSuperiore);
    BarraSuperiore_Layout();
}

void TStatoSpiaggia_PeriodoOsservato::PrimaDiChiamareFree() {
    if (FBarraSuperiore) FBarraSuperiore->PrimaDiChiamareFree();
}

// Reads the bar's controls, not the stored fields, and leaves the fields as they are.
std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_DallaBarra() const {
    return FBarraSuperiore ? FBarraSuperiore->PeriodoDiOsservazione_CreaDaUI() : nullptr;
}

// The part passed is the whole day whatever the hour. It is stored as a fixed day and not as
// P::Oggi, so PeriodoDiOsservazione_DaBarraSuperiore does not move it on after midnight.
void TStatoSpiaggia_PeriodoOsservato::Imposta_Oggi_MattinaOPomeriggio(bool a_avviaLettura) {
    ImpostaPeriodoDiOsservazione(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, a_avviaLettura,
                                 u"Imposta_Oggi_MattinaOPomeriggio"_s, TClock::Now());
}

void TStatoSpiaggia_PeriodoOsservato::ImpostaPeriodoDiOsservazione(TSingoloGiorno_Porzione_Enum a_porzione, bool a_avviaLettura,
                                                       const QString& a_motivo, TDateTime a_giorno) {
    PeriodoDiOsservazione_Applica(a_giorno, a_giorno, a_porzione, a_avviaLettura, a_motivo);
}

void TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data) {
    // The fields do not change here: only the queued item carries the new day.
    FFinestra.CelleSelezionate_Deseleziona(true);
    PeriodoDiOsservazione_Accoda(
        TSelezionaDataDaCalendarioModelFactory::Prepare_Date(a_data, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno));
}

void TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_Imposta_Stagione() {
    FFinestra.CelleSelezionate_Deseleziona(true);
    PeriodoDiOsservazione_Accoda(TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale());
}

void TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a) {
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> selezione = TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale();
    // Only the dates count: with a season from 1 May to 30 September, 1 May 10:00 to 30 September
    // 18:00 is still the season. If either end differs, a plain period is queued.
    if (selezione->GetDataDa() != DateOf(a_da) || selezione->GetDataA() != DateOf(a_a))
        selezione = TSelezionaDataDaCalendarioModelFactory::Prepare_Period(a_da, a_a);
    FFinestra.CelleSelezionate_Deseleziona(true);
    PeriodoDiOsservazione_Accoda(std::move(selezione));
}

// Gives back the queue's own answer; the three setters above do not look at it.
bool TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_Accoda(std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_selezione) {
    return FFinestra.CmdQueue_EnqueueCmd(std::make_unique<TCmdQueueItem_SetObservationPeriod>(0, std::move(a_selezione)));
}

void TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_Applica(const ISelezionaDataDaCalendarioModel& a_selezione,
                                                        bool a_avviaLettura, const QString& a_motivo) {
    PeriodoDiOsservazione_Applica(a_selezione.GetDataDa(), a_selezione.GetDataA(), a_selezione.GetPorzioneSingoloGiorno(),
                                  a_avviaLettura, a_motivo, a_selezione.GetIsTuttaLaStagione());
}

void TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_Applica(TDateTime a_da, TDateTime a_a,
                                                        TSingoloGiorno_Porzione_Enum a_porzione, bool a_avviaLettura,
                                                        const QString& a_motivo, bool a_tuttaLaStagione) {
    // DateOf drops the time, so differences between the fields are whole days.
    FOsservatoDa = DateOf(a_da);
    // Tested on the start just stored, so this line must follow it: without a real start day the
    // flag stays false.
    FOsservatoTuttaLaStagione = a_tuttaLaStagione && FOsservatoDa > 0;
    FOsservatoA = DateOf(a_a);
    FOsservatoPorzione = a_porzione;
    BarraSuperiore_Mostra();
    // Last, so that whatever the reading asks of this object is already the new period.
    if (a_avviaLettura) FFinestra.Periodo_AvviaLettura(a_motivo);
}

void TStatoSpiaggia_PeriodoOsservato::BarraSuperiore_Mostra() {
    // A start of 0 means that no period was set yet: the bar keeps what it shows.
    if (!FBarraSuperiore || FOsservatoDa <= 0) return;
    // An end before the start is shown as the start day alone.
    const TDateTime a = std::max(FOsservatoDa, FOsservatoA);
    // Both ends count: from 45000 to 45002 is 3 days, and the same day twice is 1.
    const int32_t giorni = int32_t(a - FOsservatoDa) + 1;
    // The part of the day is passed on for a single day only; two days or more go as whole days.
    // The model is a local, so the pointer given to the bar is good for this call only.
    const TSelezionaDataDaCalendarioModel modello(FOsservatoDa, a, giorni,
                                                  giorni < 2 ? FOsservatoPorzione : TSingoloGiorno_Porzione_Enum::TuttoIlGiorno,
                                                  true, true, FOsservatoTuttaLaStagione);
    FBarraSuperiore->PeriodoDiOsservazione_Imposta(&modello);
}

void TStatoSpiaggia_PeriodoOsservato::BarraSuperiore_Layout() {
    if (!FBarraSuperiore) return;
    // A square window gets the landscape bar. Nothing here listens for resizes, so the window's
    // owner calls this again when its shape changes.
    if (FFinestra.Finestra()->width() < FFinestra.Finestra()->height()) {
        FBarraSuperiore->ImpostaUI_Portrait();
        rectangleBarraSuperiore->setFixedHeight(105);
    } else {
        rectangleBarraSuperiore->setFixedHeight(52);
        FBarraSuperiore->ImpostaUI_Landscape();
    }
}

void TStatoSpiaggia_PeriodoOsservato::BarraSuperiore_StatoInfo_Aggiorna() {
    if (!FBarraSuperiore) return;
    FBarraSuperiore->ImpostaStatoPulsanteInfo(FFinestra.CelleSelezionate_Count(), FFinestra.CalloutCellaSelezionata_Aperto());
}

void TStatoSpiaggia_PeriodoOsservato::BarraSuperiore_PeriodoModificato() {
    const std::unique_ptr<TPeriodoDiOsservazione> p = FBarraSuperiore ? FBarraSuperiore->PeriodoDiOsservazione_CreaDaUI() : nullptr;
    // A half-composed period leaves the observed one and the selection alone.
    if (!p || !p->IsValid()) return;
    // The casts look into the object that p owns, so g and s must not outlive this method. A
    // period of neither kind is ignored.
    if (const auto* g = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(p.get())) {
        FFinestra.CelleSelezionate_Deseleziona(true);
        PeriodoDiOsservazione_Applica(g->Data(), g->Data(), g->Porzione(), true, u"MSG_Utente_Modifica_PdO_UI"_s);
    } else if (const auto* s = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(p.get())) {
        // Checked before the selection is cleared, so a refused range costs the operator nothing.
        if (s->DataDa() <= 0 || s->DataA() < s->DataDa()) return;
        FFinestra.CelleSelezionate_Deseleziona(true);
        // The last argument is left at its default, so the whole-season flag goes off.
        PeriodoDiOsservazione_Applica(s->DataDa(), s->DataA(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, true,
                                      u"MSG_Utente_Modifica_PdO_UI"_s);
    }
}

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_PeriodoOsservato::PeriodoDiOsservazione_DaBarraSuperiore() {
    using P = TSingoloGiorno_Porzione_Enum;
    // Today, the week and the season follow the calendar: the bar is brought up to date first.
    std::shared_ptr<ISelezionaDataDaCalendarioModel> fresca;
    // These three are recomputed at each call: P::Oggi set on the 10th and asked for on the 11th
    // gives the 11th. Other values keep the stored days.
    switch (FOsservatoPorzione) {
        case P::Oggi: fresca = TSelezionaDataDaCalendarioModelFactory::Prepare_Today(); break;
        case P::Settimanale: fresca = TSelezionaDataDaCalendarioModelFactory::Prepare_Week(); break;
        case P::Stagionale: fresca = TSelezionaDataDaCalendarioModelFactory::Prepare_Stagionale(); break;
        default: break;
    }
    if (fresca) {
        // FOsservatoPorzione is left as it is, so the next call finds the same relative period and
        // recomputes it again.
        FOsservatoDa = fresca->GetDataDa();
        FOsservatoA = fresca->GetDataA();
        FOsservatoTuttaLaStagione = fresca->GetIsTuttaLaStagione();
        BarraSuperiore_Mostra();
        // Today is a single day with its part; the week and the season are ranges that also say
        // whether the first morning and the last afternoon are in.
        if (FOsservatoPorzione == P::Oggi)
            return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(fresca->GetDataDa(),
                                                                           fresca->GetPorzioneSingoloGiorno());
        return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(fresca->GetDataDa(), fresca->GetDataDaIncludeMattina(),
                                                                  fresca->GetDataA(), fresca->GetDataAIncludepomeriggio());
    }
    if (FOsservatoDa <= 0) return nullptr;
    return TBeachView_Lettura::Periodo(FOsservatoDa, FOsservatoA, FOsservatoPorzione);
}
